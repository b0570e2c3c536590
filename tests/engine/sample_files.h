// The sample files in the shared folder beside the repository, and the version their boot page records.
#pragma once
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "testing_support.h"

inline const std::vector<std::wstring>& SampleMdfFiles()
{
    static const std::vector<std::wstring> files = {
        L"2000_pubs.mdf",
        L"2000_northwnd.mdf",
        L"2000_model.mdf",
        L"2005_pubs.mdf",
        L"2005_aspnetdb.mdf",
        L"2005_pubs_upgraded_from2000.mdf",
        L"2005ctp_ProSSEAppsCh07.mdf",
        L"2008_northwnd.mdf",
        L"2008R2_Bookshop.mdf",
        L"2012_MvcMusicStore.mdf",
        L"2012_pubs_upgraded_from2000.mdf",
        L"2014_pubs.mdf",
        L"2016_db_Examination_upgraded_from2000.mdf",
        L"2017_dnn_Database_upgraded_from2005.mdf",
        L"2019_Alloy_upgraded_from2012.mdf",
    };
    return files;
}

// The database version the boot page records (page 9, byte 100), read straight from the file; -1 when the
// file is too short to hold it.
inline int BootPageVersion(const std::wstring& fileName)
{
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(fileName.c_str()));
    size_t offset = 9 * kPageSize + 100;
    if (bytes.size() < offset + 2)
        return -1;
    return (short)(bytes[offset] | (bytes[offset + 1] << 8));
}
