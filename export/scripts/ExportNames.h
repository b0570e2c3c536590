// ExportNames.h - the names a save writes for tables and columns, each distinct on the server.
// Classes: CExportNames. Functions: MakeColumnNamesDistinct.
//
// A name is written as the server can take it (ServerName: a zero character as U+2400), and a nameless column gets
// a placeholder (Rec_Column##0 ...). Two names that differ in the file can then be written alike: a damaged table
// name z<NUL>x and a real table z<U+2400>x would both be [dbo].[z<U+2400>x], and the rows of both would go into one
// table. So the name that needed no such change keeps it, and the other gets its object id (a column: its column id)
// after it, with "_" before the id and a number more while that is taken too: [dbo].[z<U+2400>x_1977058079].
#pragma once
#include <afx.h>

#include <map>
#include <string>
#include <vector>

#include "TableScript.h"

class CCorvaneSQLParser;

class CExportNames
{
public:
    // The names of every user table of the engine's object lists, made once.
    explicit CExportNames(const CCorvaneSQLParser& engine);

    // The name the table nId is written under (its own name unless another table's takes that place); true when it
    // is another than its own.
    bool WrittenTableName(int nId, const CString& strName, CString& strWritten) const;

    // The key of a name as the server sees it: schema and name as written, apart.
    static std::wstring ServerKey(const CString& strSchema, const CString& strName);

private:
    std::map<int, CString> m_Renamed;   // table id -> the name written in place of its own
};

// Makes the columns' names distinct as the server sees them (ServerName): a name that needed no change keeps its
// place, a changed one (a zero character, a placeholder) that meets another gets "_" and its column id after it.
// renamed receives, for each column renamed, "[old] is written [new]".
void MakeColumnNamesDistinct(std::vector<ST_ScriptColumn>& columns, std::vector<CString>& renamed);

// The name with "_" and the number after it, and a further "_<n>" while taken(name) says it is taken.
template <class TAKEN>
CString DistinctName(const CString& strName, UINT nNumber, TAKEN taken)
{
    // Appended, never formatted: a zero character inside the name would end a formatted text there.
    CString strBase = strName;
    strBase.AppendFormat(_T("_%u"), nNumber);
    CString strCandidate = strBase;
    for (UINT nMore = 2; taken(strCandidate); nMore++) {
        strCandidate = strBase;
        strCandidate.AppendFormat(_T("_%u"), nMore);
    }
    return strCandidate;
}
