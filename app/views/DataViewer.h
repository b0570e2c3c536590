// DataViewer.h - the object tree's category nodes and the builder that fills the tree from a scanned database.
//   CDataViewer
//
// The tree: a root "Sql MDF File(<path>)" with nine categories in this order, each with its count: Tables, User
// Data Types, Views, Stored Procedures, Defaults, Rules, Triggers, Functions and System Tables (no count). Objects
// show as "schema.name" and carry their object id as item data (a user data type its type id): the commands find
// them by it, never by the text, which two objects may share. A table with rows is bold, and it has the categories
// Primary Keys, Unique Keys, Constraints and Table Defaults with the keys, constraints and defaults found for it.
// Only user objects are listed (CCorvaneSQLParser::IsUserObject), and the system tables under their own category.
#pragma once
#include "CorvaneSQLParser.h"

#include <afxcmn.h>

class CDataViewer
{
public:
    // Images of the tree's bitmap (323) for each kind of node.
    enum TreeImage
    {
        imagePrimaryKey = 0,
        imageProcedure = 4,
        imageFunction = 7,
        imageView = 9,
        imageDefault = 14,
        imageRule = 21,
        imageTrigger = 24,
        imageUniqueKey = 29,
        imageDatabase = 43,
        imageCategory = 48,
        imageTable = 57,
        imageUserType = 58,
    };

    // The category texts, before the build appends the counts.
    static const TCHAR kTables[];
    static const TCHAR kUserDataTypes[];
    static const TCHAR kViews[];
    static const TCHAR kStoredProcedures[];
    static const TCHAR kDefaults[];
    static const TCHAR kRules[];
    static const TCHAR kTriggers[];
    static const TCHAR kFunctions[];
    static const TCHAR kSystemTables[];
    static const TCHAR kPrimaryKeys[];
    static const TCHAR kUniqueKeys[];
    static const TCHAR kConstraints[];
    static const TCHAR kTableDefaults[];

    CDataViewer();
    virtual ~CDataViewer();

    // Fills the tree from the engine's object lists; nothing without an engine. The pump is polled once per
    // object of the first pass: Stop ends that pass, and the rest of the build still runs.
    void BuildObjectTree(CCorvaneSQLParser* pEngine, CTreeCtrl* pTree);
    // "No database": every category node null.
    void Reset();
    void SetPump(CORVANE_PUMP_FN pfnPump, void* pPumpData);

    HTREEITEM m_hTables;
    HTREEITEM m_hRules;
    HTREEITEM m_hDefaults;
    HTREEITEM m_hStoredProcedures;
    HTREEITEM m_hSystemTables;
    HTREEITEM m_hTriggers;
    HTREEITEM m_hViews;
    HTREEITEM m_hFunctions;
    HTREEITEM m_hUserDataTypes;

    CORVANE_PUMP_FN m_pfnPump;
    void* m_pPumpData;

private:
    // The build itself, while the tree does not repaint.
    void FillTree(CCorvaneSQLParser* pEngine, CTreeCtrl& tree);
};
