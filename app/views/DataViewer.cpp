/*
 * Turns the engine's flat, parallel object lists into a tree of categories, tables and table
 * parts. The lists are first joined into one vector, which is walked twice: the first pass inserts
 * the objects that stand alone and remembers each table's node by object id, and the second hangs
 * keys, constraints and defaults under those nodes. A helper that lives for one build caches what
 * each parent holds, so duplicates are dropped without walking the siblings again. Counts, sorting
 * and the expanding of the root come last, when the nodes are in place. The category handles stay
 * in the members after the build.
 */
#include "DataViewer.h"

#include "RedrawOff.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const TCHAR kRootFormat[] = _T("Sql MDF File(%s)");
const TCHAR kUnnamedTable[] = _T("Rec_Table##");
// A COLORREF is laid out as 0x00BBGGRR, so this is pure blue, not red.
const COLORREF kTreeLineColor = 0xFF0000;

// The object types the first pass shows.
const TCHAR* const kShownTypes[] = {_T("C "), _T("D "), _T("P "), _T("RF"), _T("S "), _T("TR"), _T("U "),
                                    _T("UQ"), _T("V "), _T("X "), _T("FN"), _T("IF"), _T("TF"), _T("R ")};
// The types the second pass places under their table.
const TCHAR* const kTableChildTypes[] = {_T("C "), _T("D "), _T("PK"), _T("UQ"), _T("R ")};

// The comparison is exact, padding included: type codes are two characters wide, so "U " matches
// and "U" does not. An empty type matches nothing in the lists used here.
bool IsOneOf(const CString& strType, const TCHAR* const* types, size_t nCount)
{
    for (size_t i = 0; i < nCount; i++) {
        if (strType == types[i])
            return true;
    }
    return false;
}

// The texts of the children of the nodes the build inserts under, so that "insert unless a child with that text
// exists" does not walk every sibling each time. A parent's existing children are read once, when it is first
// asked about. Objects are told apart by their ids, not by their texts: [a].[b.c] and [a.b].[c] both read
// "a.b.c".
class CChildTexts
{
public:
    // The caches are keyed by item handle and are not told of deletions, so an instance should
    // live no longer than one build and no cached parent should be deleted meanwhile.
    explicit CChildTexts(CTreeCtrl& tree) : m_tree(tree) {}

    // Inserts the object under the parent, with its id as item data, unless the parent holds it already; the new
    // item, or null.
    HTREEITEM InsertObject(HTREEITEM hParent, const CString& strText, int nImage, UINT nId)
    {
        // The set's insert tests and records the id in one step; second is false when this parent
        // has the id already. Ids are kept per parent, so the same number under another category
        // does not clash.
        if (!ObjectsOf(hParent).insert(nId).second)
            return NULL;
        HTREEITEM hItem = m_tree.InsertItem(strText, nImage, nImage, hParent, TVI_LAST);
        if (hItem != NULL)
            m_tree.SetItemData(hItem, nId);
        return hItem;
    }

    // Inserts the text under the parent unless a child with that exact text exists; the new item, or null.
    HTREEITEM InsertUnlessPresent(HTREEITEM hParent, const CString& strText, int nImage)
    {
        // The reference stays valid while other parents are added, because a std::map does not
        // move its elements.
        std::set<std::wstring>& texts = TextsOf(hParent);
        const std::wstring text(static_cast<LPCWSTR>(strText));
        if (texts.count(text) != 0)
            return NULL;
        HTREEITEM hItem = m_tree.InsertItem(strText, nImage, nImage, hParent != NULL ? hParent : TVI_ROOT, TVI_LAST);
        if (hItem != NULL)
            texts.insert(text);
        return hItem;
    }

    // The child with exactly this text, null when none.
    HTREEITEM FindChild(HTREEITEM hParent, const CString& strText)
    {
        // This walks the siblings through the control on each call, which suits parents with few
        // children, such as a table's four parts.
        for (HTREEITEM h = m_tree.GetChildItem(hParent != NULL ? hParent : TVI_ROOT); h != NULL;
             h = m_tree.GetNextSiblingItem(h)) {
            if (m_tree.GetItemText(h) == strText)
                return h;
        }
        return NULL;
    }

private:
    // Reads each child's item data as an id, so it is meant for parents whose children were given
    // one, not for the root or a table node, whose children are categories.
    std::set<UINT>& ObjectsOf(HTREEITEM hParent)
    {
        auto found = m_objects.find(hParent);
        if (found != m_objects.end())
            return found->second;
        std::set<UINT>& ids = m_objects[hParent];
        for (HTREEITEM h = m_tree.GetChildItem(hParent); h != NULL; h = m_tree.GetNextSiblingItem(h))
            ids.insert(static_cast<UINT>(m_tree.GetItemData(h)));
        return ids;
    }

    // A null parent stands for the top level and has a cache entry of its own. After the first
    // read only InsertUnlessPresent keeps the set up to date; InsertObject does not add its texts,
    // so a parent should be filled through one of the two methods.
    std::set<std::wstring>& TextsOf(HTREEITEM hParent)
    {
        auto found = m_texts.find(hParent);
        if (found != m_texts.end())
            return found->second;
        std::set<std::wstring>& texts = m_texts[hParent];
        for (HTREEITEM h = m_tree.GetChildItem(hParent != NULL ? hParent : TVI_ROOT); h != NULL;
             h = m_tree.GetNextSiblingItem(h))
            texts.insert(std::wstring(static_cast<LPCWSTR>(m_tree.GetItemText(h))));
        return texts;
    }

    CTreeCtrl& m_tree;
    std::map<HTREEITEM, std::set<std::wstring>> m_texts;
    std::map<HTREEITEM, std::set<UINT>> m_objects;
};

struct ST_ObjectEntry
{
    CString strName;
    CString strType;
    UINT nId;
    UINT nSchemaId;
    // Zero for an object that stands alone; otherwise the id looked up among the table nodes in
    // the second pass.
    UINT nParentId;
};

// The engine's parallel object lists, one entry per object.
std::vector<ST_ObjectEntry> ReadObjectLists(const CCorvaneSQLParser& engine)
{
    std::vector<ST_ObjectEntry> objects;
    POSITION posId = engine.m_ObjectIds.GetHeadPosition();
    POSITION posSchema = engine.m_ObjectSchemaIds.GetHeadPosition();
    POSITION posParent = engine.m_ObjectParentIds.GetHeadPosition();
    const INT_PTR nCount = engine.m_ObjectNames.GetSize();
    // The shortest of the name, id, schema and parent lists sets the end: 5 names with 4 ids give
    // 4 entries. A missing type becomes an empty string instead, and neither pass shows such an
    // entry.
    for (INT_PTR i = 0; i < nCount && posId != NULL && posSchema != NULL && posParent != NULL; i++) {
        ST_ObjectEntry entry;
        entry.strName = engine.m_ObjectNames[i];
        entry.strType = i < engine.m_ObjectTypes.GetSize() ? engine.m_ObjectTypes[i] : CString();
        // GetNext returns the element and moves the position on, so all three lists must advance
        // on every turn to stay in step with the index.
        entry.nId = engine.m_ObjectIds.GetNext(posId);
        entry.nSchemaId = engine.m_ObjectSchemaIds.GetNext(posSchema);
        entry.nParentId = engine.m_ObjectParentIds.GetNext(posParent);
        objects.push_back(entry);
    }
    return objects;
}

} // namespace

const TCHAR CDataViewer::kTables[] = _T("Tables");
const TCHAR CDataViewer::kUserDataTypes[] = _T("User Data Types");
const TCHAR CDataViewer::kViews[] = _T("Views");
const TCHAR CDataViewer::kStoredProcedures[] = _T("Stored Procedures");
const TCHAR CDataViewer::kDefaults[] = _T("Defaults");
const TCHAR CDataViewer::kRules[] = _T("Rules");
const TCHAR CDataViewer::kTriggers[] = _T("Triggers");
const TCHAR CDataViewer::kFunctions[] = _T("Functions");
const TCHAR CDataViewer::kSystemTables[] = _T("System Tables");
const TCHAR CDataViewer::kPrimaryKeys[] = _T("Primary Keys");
const TCHAR CDataViewer::kUniqueKeys[] = _T("Unique Keys");
const TCHAR CDataViewer::kConstraints[] = _T("Constraints");
const TCHAR CDataViewer::kTableDefaults[] = _T("Table Defaults");

CDataViewer::CDataViewer() : m_pfnPump(NULL), m_pPumpData(NULL)
{
    Reset();
}

CDataViewer::~CDataViewer() = default;

// Only the stored handles are cleared: no item is deleted from the tree, and the pump stays set.
void CDataViewer::Reset()
{
    m_hTables = m_hRules = m_hDefaults = m_hStoredProcedures = m_hSystemTables = NULL;
    m_hTriggers = m_hViews = m_hFunctions = m_hUserDataTypes = NULL;
}

// The data pointer is stored as it is and handed back at each poll, so it must stay valid for the
// builds that follow. A null function turns polling off.
void CDataViewer::SetPump(CORVANE_PUMP_FN pfnPump, void* pPumpData)
{
    m_pfnPump = pfnPump;
    m_pPumpData = pPumpData;
}

void CDataViewer::BuildObjectTree(CCorvaneSQLParser* pEngine, CTreeCtrl* pTree)
{
    if (pEngine == NULL || pTree == NULL || pTree->GetSafeHwnd() == NULL)
        return;
    // One repaint for the whole tree instead of one per node.
    CRedrawOff treeFill(pTree);
    FillTree(pEngine, *pTree);
}

void CDataViewer::FillTree(CCorvaneSQLParser* pEngine, CTreeCtrl& tree)
{
    CChildTexts children(tree);
    tree.SetLineColor(kTreeLineColor);

    CString strRoot;
    strRoot.Format(kRootFormat, (LPCTSTR)pEngine->m_strSourcePath);
    HTREEITEM hRoot = children.InsertUnlessPresent(NULL, strRoot, imageDatabase);
    m_hTables = children.InsertUnlessPresent(hRoot, kTables, imageCategory);
    m_hUserDataTypes = children.InsertUnlessPresent(hRoot, kUserDataTypes, imageCategory);
    m_hViews = children.InsertUnlessPresent(hRoot, kViews, imageCategory);
    m_hStoredProcedures = children.InsertUnlessPresent(hRoot, kStoredProcedures, imageCategory);
    m_hDefaults = children.InsertUnlessPresent(hRoot, kDefaults, imageCategory);
    m_hRules = children.InsertUnlessPresent(hRoot, kRules, imageCategory);
    m_hTriggers = children.InsertUnlessPresent(hRoot, kTriggers, imageCategory);
    m_hFunctions = children.InsertUnlessPresent(hRoot, kFunctions, imageCategory);
    m_hSystemTables = children.InsertUnlessPresent(hRoot, kSystemTables, imageCategory);

    const std::vector<ST_ObjectEntry> objects = ReadObjectLists(*pEngine);
    // Object id to tree item, for the user tables inserted in the first pass. The second pass
    // finds parents only here, so children of system tables or of tables not listed are left out.
    std::map<UINT, HTREEITEM> tableNodes;
    int nTables = 0, nViews = 0, nProcedures = 0, nFunctions = 0, nTriggers = 0, nDefaults = 0, nRules = 0;
    int nUnnamed = 0;

    // First pass: the objects of their own, and triggers.
    for (const ST_ObjectEntry& object : objects) {
        // Polled before the filters, so skipped objects count as well. A nonzero answer ends the
        // pass; the tables listed so far still get their children, and the counts tell what was
        // inserted.
        if (m_pfnPump != NULL && m_pfnPump(0, m_pPumpData))
            break;
        // Children wait for the second pass because their table may come later in the list.
        // Triggers are exempt: they have a parent too, but are shown in a category of their own.
        if (object.nParentId != 0 && object.strType != _T("TR"))
            continue;
        if (!IsOneOf(object.strType, kShownTypes, _countof(kShownTypes)))
            continue;
        const CString strSchema = pEngine->GetSchemaNameOfId(object.nSchemaId);
        const CString& t = object.strType;
        // The system tables have a category of their own; the server's other objects are not shown.
        if (t != _T("S ") && !pEngine->IsUserObject(object.nId, t, strSchema, object.strName))
            continue;
        CString strName = object.strName;
        // The number grows across all unnamed objects of this pass, whatever their type: the first
        // is "Rec_Table##0", the next "Rec_Table##1".
        if (strName.IsEmpty())
            strName.Format(_T("%s%d"), kUnnamedTable, nUnnamed++);
        const CString strDisplay = strSchema + _T(".") + strName;
        if (t == _T("U ")) {
            HTREEITEM hTable = children.InsertObject(m_hTables, strDisplay, imageTable, object.nId);
            // A repeated id gives null here, so the table is neither counted twice nor given a
            // second set of parts.
            if (hTable == NULL)
                continue;
            nTables++;
            tableNodes.emplace(object.nId, hTable);
            // All four parts are made even if they stay empty; the second pass looks them up by
            // these texts.
            for (LPCTSTR lpszPart : {kPrimaryKeys, kUniqueKeys, kConstraints, kTableDefaults})
                children.InsertUnlessPresent(hTable, lpszPart, imageCategory);
            ULONGLONG nRows = 0;
            // Lookup fails for a table without a recorded count, which then stays plain like one
            // with zero rows.
            if (pEngine->m_RowCounts.Lookup(object.nId, nRows) && nRows != 0)
                tree.SetItemState(hTable, TVIS_BOLD, TVIS_BOLD);
        } else if (t == _T("S ")) {
            children.InsertObject(m_hSystemTables, strDisplay, imageTable, object.nId);
        } else if (t == _T("V ")) {
            // The comparison is evaluated before the addition and adds 1 for a new item, 0 for
            // none.
            nViews += children.InsertObject(m_hViews, strDisplay, imageView, object.nId) != NULL;
        } else if (t == _T("P ") || t == _T("RF") || t == _T("X ")) {
            nProcedures += children.InsertObject(m_hStoredProcedures, strDisplay, imageProcedure, object.nId) != NULL;
        } else if (t == _T("FN") || t == _T("IF") || t == _T("TF")) {
            nFunctions += children.InsertObject(m_hFunctions, strDisplay, imageFunction, object.nId) != NULL;
        } else if (t == _T("TR")) {
            nTriggers += children.InsertObject(m_hTriggers, strDisplay, imageTrigger, object.nId) != NULL;
        } else if (t == _T("D ")) {
            nDefaults += children.InsertObject(m_hDefaults, strDisplay, imageDefault, object.nId) != NULL;
        } else {
            // Besides "R ", this takes "C " and "UQ" objects that have no parent.
            nRules += children.InsertObject(m_hRules, strDisplay, imageRule, object.nId) != NULL;
        }
    }

    // Second pass: keys, constraints and defaults under the table they belong to.
    for (const ST_ObjectEntry& object : objects) {
        if (object.nParentId == 0 || !IsOneOf(object.strType, kTableChildTypes, _countof(kTableChildTypes)))
            continue;
        auto table = tableNodes.find(object.nParentId);
        if (table == tableNodes.end())
            continue;
        const CString strDisplay = pEngine->GetSchemaNameOfId(object.nSchemaId) + _T(".") + object.strName;
        const CString& t = object.strType;
        // "C " and "R " both fall through to Constraints with the rule image. The image choice
        // below must follow the same order of cases.
        LPCTSTR lpszPart = t == _T("PK") ? kPrimaryKeys : t == _T("UQ") ? kUniqueKeys
                                         : t == _T("D ") ? kTableDefaults : kConstraints;
        const int nImage = t == _T("PK") ? imagePrimaryKey : t == _T("UQ") ? imageUniqueKey
                                         : t == _T("D ") ? imageDefault : imageRule;
        // The lookup by text works because a table's parts never get a count appended, unlike the
        // top categories.
        HTREEITEM hPart = children.FindChild(table->second, lpszPart);
        if (hPart != NULL)
            children.InsertObject(hPart, strDisplay, nImage, object.nId);
    }

    // A user data type's item data is its type id.
    POSITION posTypeId = pEngine->m_UserTypeIds.GetHeadPosition();
    for (INT_PTR i = 0; i < pEngine->m_UserTypeNames.GetSize() && posTypeId != NULL; i++)
        children.InsertObject(m_hUserDataTypes, pEngine->m_UserTypeNames[i], imageUserType,
                              pEngine->m_UserTypeIds.GetNext(posTypeId));

    // System Tables is absent, so its text stays without a number.
    const struct
    {
        HTREEITEM hNode;
        LPCTSTR lpszText;
        INT_PTR nCount;
    } counts[] = {
        {m_hTables, kTables, nTables},
        {m_hUserDataTypes, kUserDataTypes, pEngine->m_UserTypeNames.GetSize()},
        {m_hViews, kViews, nViews},
        {m_hStoredProcedures, kStoredProcedures, nProcedures},
        {m_hDefaults, kDefaults, nDefaults},
        {m_hRules, kRules, nRules},
        {m_hTriggers, kTriggers, nTriggers},
        {m_hFunctions, kFunctions, nFunctions},
    };
    for (const auto& count : counts) {
        if (count.hNode == NULL)
            continue;
        CString strText;
        // The cast is needed because %d reads an int, while INT_PTR is 64 bits wide in a 64-bit
        // build. Twelve tables give "Tables(12)".
        strText.Format(_T("%s(%d)"), count.lpszText, (int)count.nCount);
        tree.SetItemText(count.hNode, strText);
    }

    // Views and user data types keep the engine's order.
    for (HTREEITEM hNode : {m_hTables, m_hRules, m_hDefaults, m_hStoredProcedures, m_hSystemTables, m_hTriggers,
                            m_hFunctions}) {
        // Items were appended in list order, so sorting waits until all are in. It orders direct
        // children only: the parts under each table keep the order they were inserted in.
        if (hNode != NULL)
            tree.SortChildren(hNode);
    }
    if (hRoot != NULL)
        tree.Expand(hRoot, TVE_EXPAND);
}
