// A sample file scanned and saved the way the save command saves it:
//   SampleExport   - a copy of a sample .mdf scanned (Standard or Advanced scan) in a private temporary root,
//                    with its show and export driver
//   SaveList       - every object the tree offers for saving, in the order the save command hands them over
//   SaveAll        - hands every object of the list to the export
#pragma once
#include <afx.h>

#include <algorithm>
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

// One object handed to the export: its name as the tree shows it, its kind and its table.
struct SaveItem
{
    std::wstring strName;
    BYTE nKind;
    std::wstring strTable;
};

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
    // constraints and defaults of each table, then views, procedures, defaults, rules, triggers and functions.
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
            entry.strDisplay = W(m_Engine.GetSchemaNameOfId(nSchema)) + L"." + W(m_Engine.m_ObjectNames[i]);
            if (W(m_Engine.m_ObjectNames[i]) != L"dtproperties")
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

        std::vector<SaveItem> items;
        std::vector<Entry> tables = sorted(ofTypes({L"U "}, true));
        for (const Entry& table : tables)
            items.push_back({table.strDisplay, 6, L""});
        for (INT_PTR i = 0; i < m_Engine.m_UserTypeNames.GetSize(); i++)
            items.push_back({W(m_Engine.m_UserTypeNames[i]), 7, L""});
        const std::pair<BYTE, std::vector<const wchar_t*>> kTableChildren[] = {
            {1, {L"PK"}}, {2, {L"UQ"}}, {3, {L"C ", L"R "}}, {4, {L"D "}}};
        for (const Entry& table : tables) {
            for (const auto& category : kTableChildren) {
                for (const Entry& entry : entries) {
                    bool bType = std::any_of(category.second.begin(), category.second.end(),
                                             [&](const wchar_t* t) { return entry.strType == t; });
                    if (bType && entry.nParent == table.nId)
                        items.push_back({entry.strDisplay, category.first, table.strDisplay});
                }
            }
        }
        for (const Entry& entry : ofTypes({L"V "}, true))
            items.push_back({entry.strDisplay, 0, L""});
        for (const auto& group : std::vector<std::vector<Entry>>{
                 sorted(ofTypes({L"P ", L"RF", L"X "}, true)), sorted(ofTypes({L"D "}, true)),
                 sorted(ofTypes({L"C ", L"UQ", L"R "}, true)), sorted(ofTypes({L"TR"}, false)),
                 sorted(ofTypes({L"FN", L"IF", L"TF"}, true))}) {
            for (const Entry& entry : group)
                items.push_back({entry.strDisplay, 0, L""});
        }
        return items;
    }

    // Hands every object of the list to the export (export flag set, no list, no script pane).
    void SaveAll(const std::vector<SaveItem>& items)
    {
        for (const SaveItem& item : items)
            m_Exporter.ShowOrExportObject(item.strName.c_str(), nullptr, nullptr, item.nKind, item.strTable.c_str(),
                                          true);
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
