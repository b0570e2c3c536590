// SaveSelection.h - what the save command collected from the tree: the checked tables, user data types and other
// objects by their ids (the tree's item data: object ids, type ids of the user data types), and the keys,
// constraints and table defaults checked under the checked tables, in the order the tree shows them, with the
// table each belongs to. Ids, not names: two objects may show the same text.
//   ST_TABLE_DEP_OBJECTS, CTableDepObjectList, ST_SaveSelection
#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

struct ST_TABLE_DEP_OBJECTS
{
    UINT nObjectId = 0; // the object id of the checked node
    BYTE nKind = 0;     // 1 primary key, 2 unique key, 3 constraint, 4 table default; 0 any other category
    UINT nTableId = 0;  // the object id of the table node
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
    CUIntArray tables;
    CUIntArray userTypes;
    CTableDepObjectList tableParts;
    // Views, stored procedures, defaults, rules, triggers and functions, in this order.
    CUIntArray otherObjects;
};
