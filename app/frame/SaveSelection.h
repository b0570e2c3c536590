// SaveSelection.h - what the save command collected from the tree: the checked tables, user data types and other
// objects by name, and the keys, constraints and table defaults checked under the checked tables, in the order the
// tree shows them, with the table each belongs to.
//   ST_TABLE_DEP_OBJECTS, CTableDepObjectList, ST_SaveSelection
#pragma once
#include <afx.h>
#include <afxtempl.h>

struct ST_TABLE_DEP_OBJECTS
{
    CString strObject;  // the item text of the checked node ("schema.name")
    BYTE nKind = 0;     // 1 primary key, 2 unique key, 3 constraint, 4 table default; 0 any other category
    CString strTable;   // the item text of the table node
};

class CTableDepObjectList : public CList<ST_TABLE_DEP_OBJECTS, const ST_TABLE_DEP_OBJECTS&>
{
public:
    CTableDepObjectList() : CList<ST_TABLE_DEP_OBJECTS, const ST_TABLE_DEP_OBJECTS&>(10) {}
    void AppendValue(const ST_TABLE_DEP_OBJECTS& value) { AddTail(value); }
    void EmptyList() { RemoveAll(); }
};

struct ST_SaveSelection
{
    CStringArray tables;
    CStringArray userTypes;
    CTableDepObjectList tableParts;
    // Views, stored procedures, defaults, rules, triggers and functions, in this order.
    CStringArray otherObjects;
};
