// A sample file scanned and saved the way the save command saves it:
//   SampleExport   - a copy of a sample .mdf scanned (Standard or Advanced scan) in a private temporary root,
//                    with its show and export driver
//   SaveList       - every object the tree offers for saving, in the order the save command hands them over
//   SaveAll        - hands every object of the list to the export
//   NormalisedOutput, AllDataScripts, CountOccurrences - an output folder read back
//   FailureLines   - what an error log says failed
//   GoldenDir, ExpectGoldenFolder - the golden folder of a sample, and an output folder compared with it
//   RowsTheEngineReads - a table's rows counted through the record pass, for comparison with the export
#pragma once
#include <afx.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CorvaneExporter.h"
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "export_test_support.h"

// The catalog version a sample is scanned with, from the database version of its boot page.
inline int SampleSqlVersion(const std::wstring& fileName)
{
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(fileName.c_str()));
    const size_t nOffset = 9 * 8192 + 100;
    if (bytes.size() < nOffset + 2)
        return kSqlVersion2000;
    int nVersion = static_cast<short>(bytes[nOffset] | (bytes[nOffset + 1] << 8));
    if (nVersion < 600)
        return kSqlVersion2000;
    return nVersion <= 612 ? kSqlVersion2005 : kSqlVersion2008;
}

// One object handed to the export: its id (a user data type: its type id), its kind and its table's id, and the
// text the tree shows for it.
struct SaveItem
{
    std::wstring strName;
    BYTE nKind;
    int nId;
    int nTableId = 0;
};

// The id of the object whose schema name, "." and name are the text given; -1 when none.
inline int ObjectIdOf(const CCorvaneSQLParser& engine, const wchar_t* pszName)
{
    ST_ObjectRef ref;
    FindObjectByName(engine, pszName, ref);
    return ref.nId;
}

// The type id of the user data type of that name; -1 when none.
inline int UserTypeIdOf(const CCorvaneSQLParser& engine, const wchar_t* pszName)
{
    POSITION pos = engine.m_UserTypeIds.GetHeadPosition();
    for (INT_PTR i = 0; i < engine.m_UserTypeNames.GetSize() && pos != nullptr; i++) {
        const UINT nId = engine.m_UserTypeIds.GetNext(pos);
        if (engine.m_UserTypeNames[i] == pszName)
            return static_cast<int>(nId);
    }
    return -1;
}

// The lines of an error log: what failed.
inline std::string FailureLines(const std::wstring& logPath)
{
    return Narrow(LogText(logPath));
}

class SampleExport
{
public:
    explicit SampleExport(const std::wstring& fileName, int nScanMode = kScanModeStandard)
        : m_Dir(L"exp"), m_Exporter(m_Engine)
    {
        std::wstring root = m_Dir.Path() + L"\\CorvaneTempData\\";
        CreateDirectoryW(root.c_str(), nullptr);
        CFileManager::SetTempRoot(CString(root.c_str()));
        // The source path as the user would name it: the copy keeps the sample's file name.
        std::wstring copyDir = m_Dir.Path() + L"\\source";
        CreateDirectoryW(copyDir.c_str(), nullptr);
        std::wstring path = CopyTestMdf(fileName.c_str(), copyDir);
        m_Engine.m_nSqlVersion = SampleSqlVersion(fileName);
        m_Engine.m_nScanMode = nScanMode;
        m_Engine.m_bRecordPageMap = true;
        m_bOpened = m_Engine.OpenDatabase(CString(path.c_str()));
    }

    ~SampleExport()
    {
        m_Engine.m_File.Close();
        CFileManager::SetTempRoot(CString());
    }

    bool Opened() const { return m_bOpened; }
    CCorvaneSQLParser& Engine() { return m_Engine; }
    CCorvaneExporter& Exporter() { return m_Exporter; }
    std::wstring Folder(const wchar_t* pszName)
    {
        std::wstring folder = m_Dir.Path() + L"\\" + pszName;
        CreateDirectoryW(folder.c_str(), nullptr);
        return folder;
    }
    std::wstring ErrorLog() const { return W(CCorvaneExporter::GetErrorLogPath()); }

    // The objects the tree lists for saving, in the save command's order: tables, user data types, the keys,
    // constraints and defaults of each table, then views, procedures, defaults, rules, triggers and functions;
    // everything a user would check, that is every user object (CCorvaneSQLParser::IsUserObject).
    std::vector<SaveItem> SaveList()
    {
        struct Entry
        {
            std::wstring strDisplay;
            std::wstring strType;
            UINT nId;
            UINT nParent;
        };
        std::vector<Entry> entries;
        POSITION posId = m_Engine.m_ObjectIds.GetHeadPosition();
        POSITION posSchema = m_Engine.m_ObjectSchemaIds.GetHeadPosition();
        POSITION posParent = m_Engine.m_ObjectParentIds.GetHeadPosition();
        for (INT_PTR i = 0; i < m_Engine.m_ObjectNames.GetSize(); i++) {
            Entry entry;
            entry.nId = m_Engine.m_ObjectIds.GetNext(posId);
            UINT nSchema = m_Engine.m_ObjectSchemaIds.GetNext(posSchema);
            entry.nParent = m_Engine.m_ObjectParentIds.GetNext(posParent);
            entry.strType = W(m_Engine.m_ObjectTypes[i]);
            const CString strSchema = m_Engine.GetSchemaNameOfId(nSchema);
            entry.strDisplay = W(strSchema) + L"." + W(m_Engine.m_ObjectNames[i]);
            if (m_Engine.IsUserObject(entry.nId, m_Engine.m_ObjectTypes[i], strSchema, m_Engine.m_ObjectNames[i]))
                entries.push_back(entry);
        }
        auto sorted = [](std::vector<Entry> list) {
            std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
                return _wcsicmp(a.strDisplay.c_str(), b.strDisplay.c_str()) < 0;
            });
            return list;
        };
        auto ofTypes = [&](std::initializer_list<const wchar_t*> types, bool bTopLevelOnly) {
            std::vector<Entry> list;
            for (const Entry& entry : entries) {
                bool bType = std::any_of(types.begin(), types.end(), [&](const wchar_t* t) { return entry.strType == t; });
                if (bType && (!bTopLevelOnly || entry.nParent == 0))
                    list.push_back(entry);
            }
            return list;
        };
        auto item = [](const Entry& entry, BYTE nKind, int nTableId) {
            return SaveItem{entry.strDisplay, nKind, static_cast<int>(entry.nId), nTableId};
        };

        std::vector<SaveItem> items;
        std::vector<Entry> tables = sorted(ofTypes({L"U "}, true));
        for (const Entry& table : tables)
            items.push_back(item(table, 6, 0));
        POSITION posType = m_Engine.m_UserTypeIds.GetHeadPosition();
        for (INT_PTR i = 0; i < m_Engine.m_UserTypeNames.GetSize() && posType != nullptr; i++)
            items.push_back({W(m_Engine.m_UserTypeNames[i]), 7, static_cast<int>(m_Engine.m_UserTypeIds.GetNext(posType))});
        const std::pair<BYTE, std::vector<const wchar_t*>> kTableChildren[] = {
            {1, {L"PK"}}, {2, {L"UQ"}}, {3, {L"C ", L"R "}}, {4, {L"D "}}};
        for (const Entry& table : tables) {
            for (const auto& category : kTableChildren) {
                for (const Entry& entry : entries) {
                    bool bType = std::any_of(category.second.begin(), category.second.end(),
                                             [&](const wchar_t* t) { return entry.strType == t; });
                    if (bType && entry.nParent == table.nId)
                        items.push_back(item(entry, category.first, static_cast<int>(table.nId)));
                }
            }
        }
        for (const Entry& entry : ofTypes({L"V "}, true))
            items.push_back(item(entry, 0, 0));
        for (const auto& group : std::vector<std::vector<Entry>>{
                 sorted(ofTypes({L"P ", L"RF", L"X "}, true)), sorted(ofTypes({L"D "}, true)),
                 sorted(ofTypes({L"C ", L"UQ", L"R "}, true)), sorted(ofTypes({L"TR"}, false)),
                 sorted(ofTypes({L"FN", L"IF", L"TF"}, true))}) {
            for (const Entry& entry : group)
                items.push_back(item(entry, 0, 0));
        }
        return items;
    }

    // Hands every object of the list to the export (export flag set, no list, no script pane).
    void SaveAll(const std::vector<SaveItem>& items)
    {
        for (const SaveItem& item : items)
            m_Exporter.ShowOrExportObject(item.nId, nullptr, nullptr, item.nKind, item.nTableId, true);
    }

    // Every object the tree offers saved into a folder (items receives them); the output folder's path. Nothing
    // may fail.
    std::wstring SaveEverything(std::vector<SaveItem>& items)
    {
        items = SaveList();
        std::wstring folder = SaveToFolder(items);
        EXPECT_EQ("", FailureLines(ErrorLog()));
        return folder;
    }

    // A save into a folder, as the save command makes it; the output folder's path.
    std::wstring SaveToFolder(const std::vector<SaveItem>& items)
    {
        DeleteFileW(ErrorLog().c_str());
        m_Engine.m_bScriptMode = true;
        m_Engine.m_nDataFileIndex = 0;
        EXPECT_TRUE(m_Exporter.SetOutputFolder(Folder(L"saves").c_str()));
        SaveAll(items);
        EXPECT_TRUE(m_Exporter.WriteCommitBatch());
        return W(m_Engine.m_strOutputFolder);
    }

private:
    ScratchDir m_Dir;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter;
    bool m_bOpened = false;
};

// ---- Reading a save back ----------------------------------------------------------------------------------

// The files of an output folder with what changes from save to save made neutral: the folder's own path
// becomes "<output folder>", and each bulk file's GUID name becomes "Bulk<n>" in the order the data scripts
// first name them. Script files stay UTF-16; the others are taken as they are.
inline std::map<std::wstring, std::vector<unsigned char>> NormalisedOutput(const std::wstring& folder)
{
    std::vector<std::wstring> names = ListFiles(folder);
    std::vector<std::wstring> dataScripts, bulkFiles;
    for (const std::wstring& name : names) {
        if (name.size() > 5 && name.compare(name.size() - 5, 5, L"_Bulk") == 0)
            bulkFiles.push_back(name.substr(0, name.size() - 5));
        else if (name.compare(0, 4, L"Data") == 0)
            dataScripts.push_back(name);
    }
    std::sort(dataScripts.begin(), dataScripts.end(), [](const std::wstring& a, const std::wstring& b) {
        return _wtoi(a.c_str() + 4) < _wtoi(b.c_str() + 4);
    });
    std::wstring allData;
    for (const std::wstring& name : dataScripts)
        allData += Utf16FileText(folder + L"\\" + name);
    std::sort(bulkFiles.begin(), bulkFiles.end(), [&](const std::wstring& a, const std::wstring& b) {
        return allData.find(a) < allData.find(b);
    });
    auto neutral = [&](std::wstring text) {
        auto replaceAll = [&text](const std::wstring& from, const std::wstring& to) {
            for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        };
        replaceAll(folder, L"<output folder>");
        for (size_t i = 0; i < bulkFiles.size(); i++)
            replaceAll(bulkFiles[i], L"Bulk" + std::to_wstring(i + 1));
        return text;
    };

    std::map<std::wstring, std::vector<unsigned char>> files;
    for (const std::wstring& name : names) {
        std::vector<unsigned char> bytes = ReadWholeFile(folder + L"\\" + name);
        bool bScript = name.size() > 4 && name.compare(name.size() - 4, 4, L".sql") == 0;
        if (bScript) {
            bool bStart = false;
            std::wstring text = neutral(Utf16FileText(folder + L"\\" + name, &bStart));
            bytes.clear();
            if (bStart)
                bytes = {0xFF, 0xFE, 0x20, 0x00};
            for (wchar_t c : text) {
                bytes.push_back(static_cast<unsigned char>(c & 0xFF));
                bytes.push_back(static_cast<unsigned char>(c >> 8));
            }
        }
        files[neutral(name)] = bytes;
    }
    return files;
}


// The text of every data script of the folder, in number order.
inline std::wstring AllDataScripts(const std::wstring& folder)
{
    std::wstring text;
    for (UINT n = 0;; n++) {
        std::wstring path = folder + L"\\Data" + std::to_wstring(n) + L".sql";
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return text;
        text += Utf16FileText(path);
    }
}

inline size_t CountOccurrences(const std::wstring& text, const std::wstring& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + what.size()))
        n++;
    return n;
}

// The rows the record pass reads for a table (Standard scan): its pages decoded by its column information.
inline size_t RowsTheEngineReads(CCorvaneSQLParser& engine, int nObjectId)
{
    ST_TableDefinition table;
    table.LoadColumnInfo(engine.GetColumnInfoFile(static_cast<UINT>(nObjectId)));
    CList<UINT, UINT> pages;
    engine.CollectObjectPages(static_cast<UINT>(nObjectId), table.m_nAllocUnitId, pages);
    bool bExport = engine.m_bExportMode;
    engine.m_bExportMode = false;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nNext = 0, nPrev = 0;
        engine.ProcessPage(pages.GetNext(pos), &table, static_cast<UINT>(nObjectId), table.m_nAllocUnitId, nullptr,
                           false, nNext, nPrev);
    }
    engine.m_bExportMode = bExport;
    return static_cast<size_t>(table.m_Rows.GetCount());
}

// ---- Golden folders ---------------------------------------------------------------------------------------------

// The golden folder of a sample ("2000_pubs.mdf" -> "<golden>\2000_pubs") under the folder the build names.
inline std::wstring GoldenDir(std::wstring dir, const std::wstring& sample)
{
    for (wchar_t& c : dir)
        if (c == L'/')
            c = L'\\';
    return dir + L"\\" + sample.substr(0, sample.rfind(L'.'));
}

// Every file of the golden folder, byte for byte, and no other, in a normalised output folder.
inline void ExpectGoldenFolder(const std::wstring& golden, const std::map<std::wstring, std::vector<unsigned char>>& output)
{
    std::map<std::wstring, std::vector<unsigned char>> expected;
    for (const std::wstring& name : ListFiles(golden))
        expected[name] = ReadWholeFile(golden + L"\\" + name);
    ASSERT_FALSE(expected.empty()) << "no golden folder " << Narrow(golden);
    std::vector<std::wstring> outputNames, expectedNames;
    for (const auto& file : output)
        outputNames.push_back(file.first);
    for (const auto& file : expected)
        expectedNames.push_back(file.first);
    EXPECT_EQ(expectedNames, outputNames);
    for (const auto& file : expected) {
        auto found = output.find(file.first);
        if (found == output.end() || found->second == file.second)
            continue;
        // The first difference, as text where the file is a script.
        size_t at = 0;
        while (at < file.second.size() && at < found->second.size() && file.second[at] == found->second[at])
            at++;
        ADD_FAILURE() << Narrow(file.first) << " differs from byte " << at << " on (golden " << file.second.size()
                      << " bytes, output " << found->second.size() << " bytes)";
    }
}
