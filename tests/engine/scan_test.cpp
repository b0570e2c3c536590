// The scan driver on the sample files and on made-up cases: version detection, the catalog rows of both scan
// modes, the page map, progress, abort, chunking, read failures, the code page and the object lists.
#include <gtest/gtest.h>
#include <afxcmn.h>

#include <algorithm>
#include <map>
#include <set>

#include "DataConversion.h"
#include "catalog_rows_support.h"
#include "scan_test_support.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace scan_test {

namespace {

const wchar_t kVersionText[] =
    L"SQL database version was not identified using \"Auto detect\" process. \r\n"
    L"Please select the correct SQL version manually and click recover.";
// The start of the text of a file that cannot be opened: its name and the system's cause follow.
const wchar_t kOpenFailedText[] = L"Unable to open source file ";
const wchar_t kChunkSizeText[] = L"The chunk size should me in multiple of 8192";
const wchar_t kNoCatalogText[] =
    L"No system catalog was found in the file: it is damaged beyond recovery or it is no SQL Server database file.";
const wchar_t kNoCatalogOfChosenVersionText[] =
    L"No system catalog of the selected SQL Server version was found in the file. \r\n"
    L"Please select another SQL version and click recover.";

bool IsAcceptedType(BYTE nType)
{
    return nType == 1 || nType == 2 || nType == 3 || nType == 4 || nType == 8 || nType == 9 || nType == 10;
}

// The catalog tables every sample file of a version has rows in.
std::vector<const wchar_t*> TablesWithRows(int nVersion)
{
    if (nVersion == kSqlVersion2000)
        return {L"SysObjects", L"SysColumns", L"SysIndexes", L"SysTypes", L"SysUsers", L"SysComments"};
    std::vector<const wchar_t*> tables = {L"SysSchObjs",   L"SysColPars",    L"SysIdxStats",      L"SysRowSets",
                                          L"SysAllocUnits", L"SysIsCols",    L"SysScalarTypes",   L"SysObjValues",
                                          L"SysSingleObjRefs", L"SysOwners", L"SysClsObjs"};
    if (nVersion == kSqlVersion2005) {
        tables.push_back(L"SysRowSetcolumns");
        tables.push_back(L"SysHobtcolumns");
    } else {
        tables.push_back(L"SysRSCols");
    }
    return tables;
}

// The object id whose data pages carry a catalog table's rows, and whether only index id 1 counts.
UINT ObjectIdOfCatalogTable(int nVersion, ST_TableDefinition* pTable, CCorvaneSQLParser& engine, bool& bClusteredOnly)
{
    bClusteredOnly = false;
    if (nVersion == kSqlVersion2000) {
        for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++) {
            if (engine.m_SysTables2000.GetTable(i) == pTable)
                return CCorvaneSysTables2000::ObjectIdOfTable(i + 1);
        }
        return 0;
    }
    if (pTable == &engine.m_SysTables2008.m_SysRSCols)
        return CCorvaneSysTables2008::kRSColsObjectId;
    for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++) {
        if (engine.m_SysTables2008.GetTable(n) == pTable) {
            UINT nObjectId = CCorvaneSysTables2005::ObjectIdOfTable(n);
            bClusteredOnly = nObjectId > 13;
            return nObjectId;
        }
    }
    return 0;
}

std::vector<UINT> PageMapOf(CCorvaneSQLParser& engine)
{
    std::vector<UINT> pages;
    pages.assign(engine.m_PageMapPages.begin(), engine.m_PageMapPages.end());
    return pages;
}

int VersionOfScan(const ScanSample& sample, int nScanMode)
{
    bool bManual = nScanMode == kScanModeStandard ? sample.bManualStandard : sample.bManualAdvanced;
    return bManual ? sample.nExpectedVersion : kSqlVersionAutoDetect;
}

class SampleScan : public ::testing::TestWithParam<ScanSample>
{
};

// Both scans of one file: the version found, the catalog rows (the same in both modes), every data page of each
// catalog table decoded, and the page map.
TEST_P(SampleScan, BothModesReadTheSameCatalog)
{
    const ScanSample& sample = GetParam();
    std::wstring path = TestMdfPath(sample.pszFile);
    SCOPED_TRACE(NarrowText(sample.pszFile));

    ScanEngine standard(kScanModeStandard, VersionOfScan(sample, kScanModeStandard));
    ASSERT_TRUE(standard.Scan(path)) << NarrowText(standard.Text(standard.Engine().m_strLastError));
    EXPECT_TRUE(standard.Engine().m_strLastError.IsEmpty());
    EXPECT_EQ(sample.nExpectedVersion, standard.Engine().m_nSqlVersion);
    int nStandardCodePage = g_textCodePage;

    ScanEngine advanced(kScanModeAdvanced, VersionOfScan(sample, kScanModeAdvanced));
    ASSERT_TRUE(advanced.Scan(path)) << NarrowText(advanced.Text(advanced.Engine().m_strLastError));
    EXPECT_EQ(sample.nExpectedVersion, advanced.Engine().m_nSqlVersion);
    EXPECT_EQ(nStandardCodePage, g_textCodePage);

    CCorvaneSQLParser& s = standard.Engine();
    CCorvaneSQLParser& a = advanced.Engine();
    // An undamaged file: nothing is counted as skipped or lost, and the error log stays empty.
    for (CCorvaneSQLParser* pEngine : {&s, &a}) {
        CStringArray lines;
        pEngine->GetScanDamage().FormatLogLines(L"scan", lines);
        EXPECT_EQ(0, lines.GetSize()) << (lines.GetSize() > 0 ? NarrowText((LPCWSTR)lines[lines.GetSize() - 1]) : std::string());
    }
    for (const wchar_t* pszTable : TablesWithRows(sample.nExpectedVersion)) {
        ST_TableDefinition* pTable = CatalogTableOf(s, pszTable);
        ASSERT_NE(nullptr, pTable) << NarrowText(pszTable);
        EXPECT_GT(pTable->m_Rows.GetCount(), 0) << NarrowText(pszTable);
    }

    std::vector<ST_TableDefinition*> standardTables = CatalogTables(s);
    std::vector<ST_TableDefinition*> advancedTables = CatalogTables(a);
    ASSERT_EQ(standardTables.size(), advancedTables.size());
    for (size_t t = 0; t < standardTables.size(); t++) {
        SCOPED_TRACE(NarrowText((LPCWSTR)standardTables[t]->m_strName));
        // Standard keeps the rows in memory, Advanced only in the spool.
        EXPECT_EQ(0, advancedTables[t]->m_Rows.GetCount());
        EXPECT_EQ(standardTables[t]->m_Rows.GetCount(), advancedTables[t]->m_Store.GetRowCount());
        EXPECT_TRUE(CatalogRows(s, *standardTables[t]) == CatalogRows(a, *advancedTables[t]));
        if (advancedTables[t]->m_Store.GetRowCount() > 0) {
            std::wstring spool = advanced.TempRoot() + L"SQLFile\\" +
                                 std::wstring((LPCWSTR)advancedTables[t]->m_strName) + L".Dat";
            EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(spool.c_str()));
        }
    }

    // Every data page of a catalog table was decoded for it, whether its chain was reached from the first page met
    // or not.
    MdfImage image(path);
    for (ST_TableDefinition* pTable : standardTables) {
        bool bClusteredOnly = false;
        UINT nObjectId = ObjectIdOfCatalogTable(s.m_nSqlVersion, pTable, s, bClusteredOnly);
        std::vector<UINT> pages = image.DataPagesOf(nObjectId, bClusteredOnly ? 1 : -1);
        std::set<UINT> read;
        for (POSITION pos = pTable->m_PagesRead.GetHeadPosition(); pos != nullptr;)
            read.insert(pTable->m_PagesRead.GetNext(pos));
        EXPECT_EQ(read.size(), (size_t)pTable->m_PagesRead.GetCount()) << "a page decoded twice";
        for (UINT nPage : pages)
            EXPECT_TRUE(read.count(nPage) == 1) << NarrowText((LPCWSTR)pTable->m_strName) << " page " << nPage;
    }

    // The page map: every page of an accepted type, in file order, with its header's object id.
    std::vector<UINT> expectedPages, expectedObjects;
    for (UINT n = 0; n < image.PageCount(); n++) {
        if (IsAcceptedType(image.Type(n))) {
            expectedPages.push_back(n);
            expectedObjects.push_back(image.ObjectId(n));
        }
    }
    for (CCorvaneSQLParser* pEngine : {&s, &a}) {
        std::vector<UINT> pages, objects;
        pages.assign(pEngine->m_PageMapPages.begin(), pEngine->m_PageMapPages.end());
        objects.assign(pEngine->m_PageMapObjectIds.begin(), pEngine->m_PageMapObjectIds.end());
        EXPECT_EQ(expectedPages, pages);
        EXPECT_EQ(expectedObjects, objects);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleScan, ::testing::ValuesIn(SampleScanCases()),
                         [](const ::testing::TestParamInfo<ScanSample>& info) {
                             std::string name = NarrowText(info.param.pszFile);
                             name = name.substr(0, name.find('.'));
                             std::replace_if(name.begin(), name.end(), [](char c) { return !isalnum((unsigned char)c); },
                                             '_');
                             return name;
                         });

// The version value of the boot page decides; both scan modes accept the same range, so a file gets one answer.
TEST(ScanVersion, AutomaticDetectionGivesOneAnswerInBothScanModes)
{
    struct Case
    {
        const wchar_t* pszFile;
        int nScanMode;
        bool bAccepted;
        int nVersion;
    };
    const Case cases[] = {
        {L"2000_pubs.mdf", kScanModeAdvanced, true, kSqlVersion2000},
        {L"2005_pubs.mdf", kScanModeAdvanced, true, kSqlVersion2005},
        {L"2016_db_Examination_upgraded_from2000.mdf", kScanModeAdvanced, true, kSqlVersion2008},  // 852
        {L"2017_dnn_Database_upgraded_from2005.mdf", kScanModeStandard, true, kSqlVersion2008},     // 869
        {L"2017_dnn_Database_upgraded_from2005.mdf", kScanModeAdvanced, true, kSqlVersion2008},
        {L"2019_Alloy_upgraded_from2012.mdf", kScanModeStandard, false, kSqlVersion2008},           // 904
        {L"2019_Alloy_upgraded_from2012.mdf", kScanModeAdvanced, false, kSqlVersion2008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NarrowText(c.pszFile) + (c.nScanMode == kScanModeStandard ? " standard" : " advanced"));
        ScanEngine scan(c.nScanMode);
        EXPECT_EQ(c.bAccepted, scan.Scan(TestMdfPath(c.pszFile)));
        // A failed detection reports no version.
        EXPECT_EQ(c.bAccepted ? c.nVersion : kSqlVersionAutoDetect, scan.Engine().m_nSqlVersion);
        EXPECT_EQ(c.bAccepted ? std::wstring() : std::wstring(kVersionText), scan.Text(scan.Engine().m_strLastError));
        if (!c.bAccepted) {
            EXPECT_EQ(0u, scan.Engine().m_PageMapPages.size());
        }
    }
}

// SQL Server 2000 chosen by hand for files of 2005 and later: the 2000 catalog is not there, and the scan fails
// with a text that says so instead of showing an empty database.
TEST(ScanVersion, AChosenVersionWithoutItsCatalogFails)
{
    for (const wchar_t* pszFile : {L"2005_pubs.mdf", L"2008_northwnd.mdf", L"2014_pubs.mdf"}) {
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            SCOPED_TRACE(NarrowText(pszFile) + (nMode == kScanModeStandard ? " standard" : " advanced"));
            ScanEngine scan(nMode, kSqlVersion2000);
            EXPECT_FALSE(scan.Scan(TestMdfPath(pszFile)));
            EXPECT_EQ(std::wstring(kNoCatalogOfChosenVersionText), scan.Text(scan.Engine().m_strLastError));
            EXPECT_EQ(0, scan.Engine().m_ObjectIds.GetCount());
        }
    }
}

// Each way a scan fails leaves its own failure code, which the open command asks (through IsVersionNotIdentified and
// IsChosenVersionWithoutCatalog) to offer another version; the text shown is the one the code gives. A text another
// part of the program hands in is told apart from the scan's own even when it reads the same: before, the two
// predicates compared texts and took it for the version detection's.
TEST(ScanErrors, FailuresAreToldApartByTheirCodeNotTheirText)
{
    using Engine = CCorvaneSQLParser;
    struct Case
    {
        const wchar_t* pszFile;     // empty: a file that is not there
        int nVersion;
        Engine::EEngineFailure eFailure;
        const wchar_t* pszText;
    } cases[] = {
        {L"2019_Alloy_upgraded_from2012.mdf", kSqlVersionAutoDetect, Engine::kFailureVersionNotIdentified, kVersionText},
        {L"2008_northwnd.mdf", kSqlVersion2000, Engine::kFailureNoCatalogOfChosenVersion, kNoCatalogOfChosenVersionText},
        {L"", kSqlVersion2008, Engine::kFailureOpen, kOpenFailedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NarrowText(c.pszFile));
        ScanEngine scan(kScanModeStandard, c.nVersion);
        EXPECT_FALSE(scan.Scan(*c.pszFile != 0 ? TestMdfPath(c.pszFile) : scan.File(L"missing.mdf")));
        EXPECT_EQ(c.eFailure, scan.Engine().GetLastFailure());
        if (c.eFailure == Engine::kFailureOpen)
            EXPECT_EQ(0u, scan.Text(scan.Engine().m_strLastError).find(c.pszText + scan.File(L"missing.mdf") + L": "));
        else
            EXPECT_EQ(std::wstring(c.pszText), scan.Text(scan.Engine().m_strLastError));
        EXPECT_EQ(c.eFailure == Engine::kFailureVersionNotIdentified, scan.Engine().IsVersionNotIdentified());
        EXPECT_EQ(c.eFailure == Engine::kFailureNoCatalogOfChosenVersion, scan.Engine().IsChosenVersionWithoutCatalog());
        // The same words from elsewhere (a save that halts hands its reason in) are no scan failure.
        scan.Engine().SetLastErrorText(c.pszText);
        EXPECT_EQ(Engine::kFailureOther, scan.Engine().GetLastFailure());
        EXPECT_FALSE(scan.Engine().IsVersionNotIdentified());
        EXPECT_FALSE(scan.Engine().IsChosenVersionWithoutCatalog());
        scan.Engine().SetLastErrorText(CString());
        EXPECT_EQ(Engine::kFailureNone, scan.Engine().GetLastFailure());
        EXPECT_TRUE(scan.Engine().m_strLastError.IsEmpty());
    }
}

// A file too short to hold the boot page is scanned without detection; every version branch takes the 2005 side.
TEST(ScanVersion, ShortFileIsScannedWithoutDetection)
{
    ScanEngine scan(kScanModeStandard);
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    image.bytes.resize(9 * kPageSize);
    std::wstring path = scan.File(L"short.mdf");
    image.Save(path);
    // The nine pages hold no catalog: the scan runs to its end and says so.
    EXPECT_FALSE(scan.Scan(path));
    EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
    EXPECT_EQ(kSqlVersionAutoDetect, scan.Engine().m_nSqlVersion);
    EXPECT_EQ(kScanModeStandard, scan.Engine().m_nScanMode);
}

TEST(ScanErrors, FileThatCannotBeOpened)
{
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        ScanEngine scan(nMode, kSqlVersion2008);
        EXPECT_FALSE(scan.Scan(scan.File(L"missing.mdf")));
        EXPECT_EQ(0u, scan.Text(scan.Engine().m_strLastError).find(kOpenFailedText + scan.File(L"missing.mdf") + L": "))
            << NarrowText(scan.Text(scan.Engine().m_strLastError));
    }
}

TEST(ScanErrors, ChunkSizeMustBeAWholeNumberOfPages)
{
    for (ULONGLONG nChunk : {0ULL, 4096ULL, 8192ULL * 8 + 1, CCorvaneSQLParser::kMaxChunkSize + kPageSize}) {
        ScanEngine scan(kScanModeStandard);
        scan.Engine().m_nChunkSize = nChunk;
        EXPECT_FALSE(scan.Scan(TestMdfPath(L"2000_pubs.mdf"))) << nChunk;
        EXPECT_EQ(std::wstring(kChunkSizeText), scan.Text(scan.Engine().m_strLastError)) << nChunk;
        EXPECT_FALSE(scan.Engine().m_File.IsOpen());
    }
}

// Chunks of three pages: the page map is the same as with 64 KB chunks, and the pages of the remainder are read.
TEST(ScanChunks, OtherChunkSizesGiveTheSamePageMap)
{
    ScanEngine reference(kScanModeStandard);
    ASSERT_TRUE(reference.Scan(TestMdfPath(L"2008R2_Bookshop.mdf")));
    for (ULONGLONG nChunk : {8192ULL, 3 * 8192ULL, 1024 * 1024ULL}) {
        ScanEngine scan(kScanModeStandard);
        scan.Engine().m_nChunkSize = nChunk;
        ASSERT_TRUE(scan.Scan(TestMdfPath(L"2008R2_Bookshop.mdf")));
        EXPECT_EQ(PageMapOf(reference.Engine()), PageMapOf(scan.Engine())) << nChunk;
        EXPECT_EQ(reference.Engine().m_SysTables2008.GetTable(1)->m_nRowsHeld,
                  scan.Engine().m_SysTables2008.GetTable(1)->m_nRowsHeld);
    }
}

// A file whose size is not a multiple of the chunk size: its last whole pages come from the remainder; a final
// fragment shorter than a page is ignored.
TEST(ScanChunks, RemainderPagesAreClassifiedAndAFragmentIsNot)
{
    ScanEngine scan(kScanModeStandard, kSqlVersion2008);
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    // Keep 3 pages past the last whole chunk and 100 bytes of a fourth.
    UINT nLastChunkPages = (UINT)(image.bytes.size() / 65536 - 1) * 8;
    UINT nPages = nLastChunkPages + 3;
    for (UINT n = nLastChunkPages; n < nPages; n++) {
        WritePageHeader(image.Page(n), kPageTypeIam, 5000 + n, 0, n, 0, 0, 0);
    }
    image.bytes.resize((size_t)nPages * kPageSize + 100);
    std::wstring path = scan.File(L"remainder.mdf");
    image.Save(path);
    scan.Pump().CreateProgressWindow();
    ASSERT_TRUE(scan.Scan(path));
    CCorvaneSQLParser& e = scan.Engine();
    ASSERT_GE(e.m_PageMapPages.size(), 3u);
    EXPECT_EQ(nPages - 1, e.m_PageMapPages.back());
    EXPECT_EQ(nPages - 1 + 5000, e.m_PageMapObjectIds.back());
    // Progress of the scan: the range is the whole chunks + 1, and one step per whole chunk.
    ASSERT_FALSE(scan.Pump().rangeMessages.empty());
    EXPECT_EQ((LPARAM)(nLastChunkPages / 8 + 1), scan.Pump().rangeMessages[0]);
}

TEST(ScanProgress, RangeOnceAndOneStepPerChunk)
{
    ScanEngine scan(kScanModeStandard);
    scan.Pump().CreateProgressWindow();
    // Without builds after it, only the scan's own messages would arrive; the column pass sends a second range.
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_model.mdf")));  // 786432 bytes: 12 chunks
    ASSERT_GE(scan.Pump().rangeMessages.size(), 1u);
    EXPECT_EQ(13, scan.Pump().rangeMessages[0]);
    EXPECT_GE(scan.Pump().nStepMessages, 12u);
}

TEST(ScanProgress, EmptyFileHasRangeOneAndNoPages)
{
    ScanEngine scan(kScanModeStandard, kSqlVersion2008);
    std::wstring path = scan.File(L"empty.mdf");
    WriteWholeFile(path, nullptr, 0);
    scan.Pump().CreateProgressWindow();
    // An empty file holds no catalog of any version: the scan fails saying it is too small to be a database, not
    // asking for another version.
    EXPECT_FALSE(scan.Scan(path));
    EXPECT_EQ(L"The file " + path + L" is too small to be a SQL Server database: it holds 0 byte(s), less than one page.",
              scan.Text(scan.Engine().m_strLastError));
    ASSERT_GE(scan.Pump().rangeMessages.size(), 1u);
    EXPECT_EQ(1, scan.Pump().rangeMessages[0]);
    EXPECT_EQ(0u, scan.Engine().m_PageMapPages.size());
    EXPECT_EQ(0, scan.Engine().m_ObjectIds.GetCount());
}

TEST(ScanAbort, AtTheFirstPollNothingIsOpened)
{
    ScanEngine scan(kScanModeStandard);
    scan.Pump().nAbortAtCall = 1;
    EXPECT_FALSE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    EXPECT_TRUE(scan.Engine().m_strLastError.IsEmpty());
    EXPECT_FALSE(scan.Engine().m_File.IsOpen());
    EXPECT_EQ(0u, scan.Engine().m_PageMapPages.size());
}

// The Advanced scan recreates its spool folder before the first poll: a spool of an earlier scan is gone.
TEST(ScanAbort, AdvancedScanRecreatesTheSpoolFolderFirst)
{
    ScanEngine scan(kScanModeAdvanced);
    std::wstring folder = scan.TempRoot() + L"SQLFile";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    WriteWholeFile(folder + L"\\SysObjects.Dat", "old", 3);
    scan.Pump().nAbortAtCall = 1;
    EXPECT_FALSE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    EXPECT_TRUE(scan.Engine().m_strLastError.IsEmpty());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder.c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((folder + L"\\SysObjects.Dat").c_str()));
}

// The Advanced scan keeps the catalog rows nowhere but in its spools: without them it must fail, never show an
// empty database.
TEST(ScanSpool, AdvancedScanWithoutTemporaryFolderFails)
{
    ScanEngine scan(kScanModeAdvanced);
    CFileManager::SetTempRoot(CString());
    EXPECT_FALSE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    EXPECT_EQ(std::wstring(L"No temporary folder is set"), scan.Text(scan.Engine().m_strLastError));
    EXPECT_TRUE(scan.Engine().m_ObjectNames.IsEmpty());
}

TEST(ScanSpool, AdvancedScanFailsWhenASpoolCannotBeWritten)
{
    for (const wchar_t* pszFile : {L"2000_pubs.mdf", L"2008_northwnd.mdf"}) {
        SCOPED_TRACE(testing::Message() << pszFile);
        ScanEngine scan(kScanModeAdvanced);
        // A plain file where the temporary root's folder should be: no spool folder can be made below it.
        std::wstring blocked = scan.File(L"blocked");
        WriteWholeFile(blocked, "x", 1);
        std::wstring root = blocked + L"\\CorvaneTempData\\";
        CFileManager::SetTempRoot(CString(root.c_str()));
        EXPECT_FALSE(scan.Scan(TestMdfPath(pszFile)));
        std::wstring text = scan.Text(scan.Engine().m_strLastError);
        std::wstring prefix = L"Unable to write temporary file " + root + L"SQLFile\\";
        EXPECT_EQ(prefix, text.substr(0, prefix.size()));
        EXPECT_EQ(std::wstring(L".Dat"), text.substr(text.size() - 4));
        EXPECT_TRUE(scan.Engine().m_ObjectNames.IsEmpty());
    }
}

// An abort during the page loops ends them; the builds still run and the scan's result is theirs.
TEST(ScanAbort, DuringThePagesTheScanEndsEarly)
{
    ScanEngine full(kScanModeStandard);
    ASSERT_TRUE(full.Scan(TestMdfPath(L"2000_northwnd.mdf")));
    ScanEngine scan(kScanModeStandard);
    scan.Pump().nAbortAtCall = 40;
    EXPECT_TRUE(scan.Scan(TestMdfPath(L"2000_northwnd.mdf")));
    EXPECT_TRUE(scan.Engine().m_strLastError.IsEmpty());
    EXPECT_LT(scan.Engine().m_PageMapPages.size(), full.Engine().m_PageMapPages.size());
}

// ---------------------------------------------------------------------------------------------------------------
// The column information: gathered by the scan, each object's file written when it is first asked for

namespace {

// Every file of the ColumnInfo folder with its bytes.
std::map<std::wstring, std::vector<unsigned char>> ColumnInfoFolderFiles(ScanEngine& scan)
{
    std::map<std::wstring, std::vector<unsigned char>> files;
    for (const std::wstring& name : catalog_rows::ColumnInfoFiles())
        files[name] = ReadWholeFile(scan.Text(GetColumnInfoFolder()) + name);
    return files;
}

std::wstring FileNameOf(UINT nObjectId)
{
    return L"ColumnInfo_" + std::to_wstring(nObjectId) + L"_Temp";
}

}  // namespace

// The scan writes no file. Asked for one object, the engine writes that object's file alone; every file it writes so
// is the one the whole set written at once holds, byte for byte, and asking again writes nothing new.
TEST(ScanColumnInfo, EachFileIsWrittenWhenFirstAskedFor)
{
    struct Case
    {
        const wchar_t* pszFile;
        int nScanMode;
    };
    for (const Case& c : {Case{L"2000_pubs.mdf", kScanModeStandard}, Case{L"2005_pubs.mdf", kScanModeAdvanced},
                          Case{L"2008_northwnd.mdf", kScanModeStandard}}) {
        SCOPED_TRACE(NarrowText(c.pszFile));
        std::map<std::wstring, std::vector<unsigned char>> whole;
        {
            ScanEngine scan(kScanModeStandard);
            ASSERT_TRUE(scan.Scan(TestMdfPath(c.pszFile)));
            ASSERT_TRUE(scan.Engine().WriteColumnInfoFiles());
            whole = ColumnInfoFolderFiles(scan);
            ASSERT_FALSE(whole.empty());
        }
        ScanEngine scan(c.nScanMode);
        ASSERT_TRUE(scan.Scan(TestMdfPath(c.pszFile)));
        EXPECT_TRUE(ColumnInfoFolderFiles(scan).empty()) << "the scan wrote files";
        std::map<std::wstring, std::vector<unsigned char>> asked;
        for (POSITION pos = scan.Engine().m_ObjectIds.GetHeadPosition(); pos != nullptr;) {
            UINT nObjectId = scan.Engine().m_ObjectIds.GetNext(pos);
            bool bWhole = whole.count(FileNameOf(nObjectId)) != 0;
            EXPECT_EQ(bWhole, scan.Engine().HasColumnInfo(nObjectId)) << nObjectId;
            CString strPath = scan.Engine().GetColumnInfoFile(nObjectId);
            EXPECT_EQ(bWhole, !strPath.IsEmpty()) << nObjectId;
            if (strPath.IsEmpty())
                continue;
            EXPECT_EQ(scan.Text(GetColumnInfoFolder()) + FileNameOf(nObjectId), scan.Text(strPath));
            asked[FileNameOf(nObjectId)] = ReadWholeFile(scan.Text(strPath));
            if (asked.size() == 1) {
                EXPECT_EQ(1u, ColumnInfoFolderFiles(scan).size()) << "one file per object asked for";
            }
            EXPECT_EQ(strPath, scan.Engine().GetColumnInfoFile(nObjectId));
        }
        ASSERT_FALSE(asked.empty());
        for (const auto& file : asked)
            EXPECT_TRUE(whole.count(file.first) == 1 && whole.at(file.first) == file.second) << NarrowText(file.first);
        EXPECT_EQ(asked.size(), ColumnInfoFolderFiles(scan).size());
    }
}

// A file gone since it was written is written again; a file an earlier scan left belongs to another catalog and is
// written over.
TEST(ScanColumnInfo, AFileIsWrittenAgainWhenGoneOrLeftByAnEarlierScan)
{
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    UINT nObjectId = scan.Engine().m_ObjectIds.GetHead();
    for (POSITION pos = scan.Engine().m_ObjectIds.GetHeadPosition(); pos != nullptr;) {
        UINT nId = scan.Engine().m_ObjectIds.GetNext(pos);
        if (scan.Engine().HasColumnInfo(nId)) {
            nObjectId = nId;
            break;
        }
    }
    CString strPath = scan.Engine().GetColumnInfoFile(nObjectId);
    ASSERT_FALSE(strPath.IsEmpty());
    std::vector<unsigned char> bytes = ReadWholeFile(scan.Text(strPath));
    ASSERT_TRUE(DeleteFileW(strPath));
    EXPECT_EQ(strPath, scan.Engine().GetColumnInfoFile(nObjectId));
    EXPECT_EQ(bytes, ReadWholeFile(scan.Text(strPath)));

    WriteWholeFile(scan.Text(strPath), AsciiBytes("left by another scan"));
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    EXPECT_EQ(strPath, scan.Engine().GetColumnInfoFile(nObjectId));
    EXPECT_EQ(bytes, ReadWholeFile(scan.Text(strPath)));
}

// A file that cannot be written: the scan is not affected; asking for that object's file gives no path and the
// reason, naming the file; writing every file fails the same way.
TEST(ScanColumnInfo, AFileThatCannotBeWrittenIsSaidWhenAskedFor)
{
    for (const wchar_t* pszFile : {L"2000_northwnd.mdf", L"2014_pubs.mdf"}) {
        SCOPED_TRACE(NarrowText(pszFile));
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(scan.Scan(TestMdfPath(pszFile)));
        std::vector<UINT> ids;
        for (POSITION pos = scan.Engine().m_ObjectIds.GetHeadPosition(); pos != nullptr;) {
            UINT nId = scan.Engine().m_ObjectIds.GetNext(pos);
            if (scan.Engine().HasColumnInfo(nId))
                ids.push_back(nId);
        }
        ASSERT_FALSE(ids.empty());
        UINT nBlocked = ids[ids.size() / 2];
        ASSERT_TRUE(CreateFolderTree(GetColumnInfoFolder() + FileNameOf(nBlocked).c_str() + L"\\"));
        scan.Engine().m_strLastError.Empty();
        EXPECT_TRUE(scan.Engine().GetColumnInfoFile(nBlocked).IsEmpty());
        EXPECT_NE(-1, scan.Engine().m_strLastError.Find(FileNameOf(nBlocked).c_str()));
        scan.Engine().m_strLastError.Empty();
        EXPECT_FALSE(scan.Engine().WriteColumnInfoFiles());
        EXPECT_NE(-1, scan.Engine().m_strLastError.Find(FileNameOf(nBlocked).c_str()));
    }
}

// An engine whose reads of the source file fail or come back short in a given range.
class FailingReadEngine : public CCorvaneSQLParser
{
public:
    ULONGLONG nFailFrom = 0;
    ULONGLONG nFailTo = 0;         // bytes [nFailFrom, nFailTo) cannot be read
    bool bShortReadsOnly = false;  // reads starting before the range stop at it; single pages still succeed
    UINT nReads = 0;

protected:
    DWORD ReadSourceBytes(ULONGLONG nOffset, BYTE* pBuffer, DWORD nCount) override
    {
        nReads++;
        bool bOverlaps = nOffset < nFailTo && nOffset + nCount > nFailFrom;
        if (!bOverlaps)
            return CCorvaneSQLParser::ReadSourceBytes(nOffset, pBuffer, nCount);
        if (bShortReadsOnly) {
            if (nCount == kPageSize)
                return CCorvaneSQLParser::ReadSourceBytes(nOffset, pBuffer, nCount);
            DWORD nShort = nOffset < nFailFrom ? (DWORD)(nFailFrom - nOffset) : 0;
            return nShort == 0 ? 0 : CCorvaneSQLParser::ReadSourceBytes(nOffset, pBuffer, nShort);
        }
        return 0;
    }
};

// A chunk that cannot be read costs its own pages only: the pages after it keep their numbers (their offset in
// the file / 8192), and their object ids are the ones their headers carry.
TEST(ScanReadFailures, AnUnreadableChunkDoesNotShiftLaterPages)
{
    ScanEngine reference(kScanModeStandard);
    ASSERT_TRUE(reference.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    std::vector<UINT> expected;
    for (UINT nPage : PageMapOf(reference.Engine())) {
        if (nPage < 16 || nPage >= 24)  // chunk 2 holds pages 16 ... 23
            expected.push_back(nPage);
    }

    ScanEngine scan(kScanModeStandard);  // for its temporary root
    FailingReadEngine engine;
    engine.m_nSqlVersion = kSqlVersion2008;
    engine.m_bRecordPageMap = true;
    engine.nFailFrom = 2 * 65536;
    engine.nFailTo = 3 * 65536;
    EXPECT_TRUE(engine.OpenDatabase(CString(TestMdfPath(L"2008_northwnd.mdf").c_str())));
    EXPECT_EQ(expected, PageMapOf(engine));
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(engine.m_PageMapPages.size(), engine.m_PageMapObjectIds.size());
    for (size_t nEntry = 0; nEntry < engine.m_PageMapPages.size(); nEntry++) {
        UINT nPage = engine.m_PageMapPages[nEntry];
        EXPECT_EQ(image.ObjectId(nPage), engine.m_PageMapObjectIds[nEntry]) << nPage;
    }
    engine.m_File.Close();
}

// A read that comes back short is completed page by page: nothing is lost.
TEST(ScanReadFailures, AShortReadIsCompletedPageByPage)
{
    ScanEngine reference(kScanModeStandard);
    ASSERT_TRUE(reference.Scan(TestMdfPath(L"2008_northwnd.mdf")));

    ScanEngine scan(kScanModeStandard);
    FailingReadEngine engine;
    engine.m_nSqlVersion = kSqlVersion2008;
    engine.m_bRecordPageMap = true;
    engine.nFailFrom = 65536 + 3 * kPageSize;
    engine.nFailTo = 65536 + 4 * kPageSize;
    engine.bShortReadsOnly = true;
    EXPECT_TRUE(engine.OpenDatabase(CString(TestMdfPath(L"2008_northwnd.mdf").c_str())));
    EXPECT_EQ(PageMapOf(reference.Engine()), PageMapOf(engine));
    engine.m_File.Close();
}

// A file none of whose pages can be read says so.
TEST(ScanReadFailures, AFileThatCannotBeReadAtAllHasAClearError)
{
    ScanEngine scan(kScanModeStandard);
    FailingReadEngine engine;
    engine.m_nSqlVersion = kSqlVersion2008;
    engine.m_bRecordPageMap = true;
    engine.nFailFrom = 0;
    engine.nFailTo = ~0ULL;
    EXPECT_FALSE(engine.OpenDatabase(CString(TestMdfPath(L"2008_northwnd.mdf").c_str())));
    EXPECT_EQ(std::wstring(L"Unable to read source file, no page of it could be read"),
              std::wstring((LPCWSTR)engine.m_strLastError));
    engine.m_File.Close();
}

// The database's own collation (its boot page) decides the code page of non-Unicode text, for previews and exports
// alike; it is set again by every scan. The 2000 files come from a server whose collation was Chinese_PRC_CI_AS.
TEST(ScanCodePage, TakenFromTheDatabasesCollationOfEachScan)
{
    struct Case
    {
        const wchar_t* pszFile;
        DWORD nCollation;
        int nCodePage;
    };
    const Case cases[] = {
        {L"2016_db_Examination_upgraded_from2000.mdf", 0xD024, 936},
        {L"2008_northwnd.mdf", 0xF008, 1252},
        {L"2000_pubs.mdf", 0xD024, 936},
        {L"2005_pubs.mdf", 0x3400D008, 1252},
        {L"2000_model.mdf", 0xD024, 936},
    };
    // (Both scan modes give the same code page: SampleScan.BothModesReadTheSameCatalog.)
    for (const Case& c : cases) {
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(scan.Scan(TestMdfPath(c.pszFile)));
        EXPECT_EQ(c.nCollation, scan.Engine().m_nDatabaseCollation) << NarrowText(c.pszFile);
        EXPECT_EQ(c.nCodePage, g_textCodePage) << NarrowText(c.pszFile);
    }
    // A file whose boot page names no collation known here: the varchar row of its type catalog (2005 and later).
    MdfImage image(TestMdfPath(L"2005_pubs.mdf"));
    image.SetDword(9, 488, 0);
    ScanEngine scan(kScanModeStandard);
    const std::wstring copy = scan.File(L"nocollation.mdf");
    WriteWholeFile(copy, image.bytes);
    ASSERT_TRUE(scan.Scan(copy));
    EXPECT_EQ(0u, scan.Engine().m_nDatabaseCollation);
    EXPECT_EQ(1252, g_textCodePage);
}

// Each character column carries its own collation into its column information: SQL Server 2000 keeps it in
// SysColumns, later versions in SysColPars; columns of other types have none.
TEST(ScanCodePage, EachColumnKeepsItsCollation)
{
    struct Case
    {
        const wchar_t* pszFile;
        const wchar_t* pszTable;
        std::vector<UINT> collations;
    };
    const Case cases[] = {
        // publishers: pub_id char(4), pub_name varchar(40), city varchar(20), state char(2), country varchar(30)
        {L"2000_pubs.mdf", L"dbo.publishers", {0xD024, 0xD024, 0xD024, 0xD024, 0xD024}},
        {L"2014_pubs.mdf", L"dbo.publishers", {0x3400D008, 0x3400D008, 0x3400D008, 0x3400D008, 0x3400D008}},
        // Categories: CategoryID int, CategoryName nvarchar(15), Description ntext, Picture image
        {L"2008_northwnd.mdf", L"dbo.Categories", {0, 0xF008, 0xF008, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NarrowText(c.pszFile));
        for (int nScanMode : {kScanModeStandard, kScanModeAdvanced}) {
            ScanEngine scan(nScanMode);
            ASSERT_TRUE(scan.Scan(TestMdfPath(c.pszFile)));
            INT_PTR nIndex = -1;
            for (INT_PTR i = 0; i < scan.Engine().m_ObjectNames.GetSize() && nIndex < 0; i++) {
                if (L"dbo." + std::wstring((LPCWSTR)scan.Engine().m_ObjectNames[i]) == c.pszTable)
                    nIndex = i;
            }
            ASSERT_GE(nIndex, 0);
            const UINT nId = scan.Engine().m_ObjectIds.GetAt(scan.Engine().m_ObjectIds.FindIndex(nIndex));
            ST_TableDefinition table;
            ASSERT_TRUE(table.LoadColumnInfo(scan.Engine().GetColumnInfoFile(nId)));
            std::vector<UINT> collations;
            for (INT_PTR i = 0; i < table.GetColumnCount(); i++)
                collations.push_back(table.GetCollationId(i));
            EXPECT_EQ(c.collations, collations);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Object lists and row counts against what is known of the samples

struct KnownTable
{
    const wchar_t* pszName;
    ULONGLONG nRows;
};

struct KnownFile
{
    const wchar_t* pszFile;
    std::vector<KnownTable> tables;
    bool bAdvancedToo;      // also through the Advanced scan's spools
};

const std::vector<KnownTable> kPubsTables = {
    {L"authors", 23}, {L"discounts", 3},  {L"employee", 43},  {L"jobs", 14},        {L"pub_info", 8}, {L"publishers", 8},
    {L"roysched", 86}, {L"sales", 21},    {L"stores", 6},     {L"titleauthor", 25}, {L"titles", 18},
};

std::vector<KnownTable> Pubs2014Tables()
{
    std::vector<KnownTable> tables = kPubsTables;
    tables[0].nRows = 22;  // one author deleted by the file's owner
    return tables;
}

std::vector<KnownTable> Pubs2005Tables()
{
    std::vector<KnownTable> tables = kPubsTables;
    tables[10].nRows = 19;  // the catalog of this copy counts one title more than the classic sample
    return tables;
}

const std::vector<KnownTable> kNorthwindTables = {
    {L"Categories", 8},          {L"CustomerCustomerDemo", 0}, {L"CustomerDemographics", 0}, {L"Customers", 91},
    {L"Employees", 9},           {L"EmployeeTerritories", 49}, {L"Order Details", 2155},     {L"Orders", 830},
    {L"Products", 77},           {L"Region", 4},               {L"Shippers", 3},             {L"Suppliers", 29},
    {L"Territories", 53},
};

class KnownObjects : public ::testing::TestWithParam<KnownFile>
{
};

// Every user table the sample is known to hold is listed as a user table of dbo, with its row count (absent from
// the row counts when it has no rows), in both scan modes.
TEST_P(KnownObjects, UserTablesAndRowCounts)
{
    const KnownFile& known = GetParam();
    int nVersion = kSqlVersionAutoDetect;
    for (const ScanSample& sample : SampleScanCases()) {
        if (std::wstring(sample.pszFile) == known.pszFile)
            nVersion = sample.bManualAdvanced ? sample.nExpectedVersion : kSqlVersionAutoDetect;
    }
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        if (nMode == kScanModeAdvanced && !known.bAdvancedToo)
            continue;
        SCOPED_TRACE(NarrowText(known.pszFile) + (nMode == kScanModeStandard ? " standard" : " advanced"));
        ScanEngine scan(nMode, nVersion);
        ASSERT_TRUE(scan.Scan(TestMdfPath(known.pszFile)));
        CCorvaneSQLParser& e = scan.Engine();
        ASSERT_EQ(e.m_ObjectNames.GetSize(), e.m_ObjectIds.GetCount());
        for (const KnownTable& table : known.tables) {
            SCOPED_TRACE(NarrowText(table.pszName));
            INT_PTR nFound = -1;
            for (INT_PTR i = 0; i < e.m_ObjectNames.GetSize(); i++) {
                if (e.m_ObjectNames[i] == table.pszName && e.m_ObjectTypes[i] == L"U ")
                    nFound = i;
            }
            ASSERT_GE(nFound, 0);
            UINT nObjectId = e.m_ObjectIds.GetAt(e.m_ObjectIds.FindIndex(nFound));
            UINT nSchemaId = e.m_ObjectSchemaIds.GetAt(e.m_ObjectSchemaIds.FindIndex(nFound));
            CString strSchema = L"dbo";
            e.m_SchemaNames.Lookup(nSchemaId, strSchema);
            EXPECT_EQ(std::wstring(L"dbo"), std::wstring((LPCWSTR)strSchema));
            ULONGLONG nRows = 0;
            bool bCounted = e.m_RowCounts.Lookup(nObjectId, nRows) != FALSE;
            EXPECT_EQ(table.nRows != 0, bCounted);
            EXPECT_EQ(table.nRows, nRows);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, KnownObjects,
    ::testing::Values(KnownFile{L"2000_pubs.mdf", kPubsTables, true}, KnownFile{L"2005_pubs.mdf", Pubs2005Tables(), false},
                      KnownFile{L"2014_pubs.mdf", Pubs2014Tables(), false},
                      KnownFile{L"2000_northwnd.mdf", kNorthwindTables, false},
                      KnownFile{L"2008_northwnd.mdf", kNorthwindTables, true},
                      KnownFile{L"2008R2_Bookshop.mdf", {{L"Author", 3}, {L"Book", 6}}, false},
                      KnownFile{L"2012_MvcMusicStore.mdf",
                                {{L"Albums", 246}, {L"Artists", 137}, {L"Genres", 10}, {L"__MigrationHistory", 1}},
                                false},
                      KnownFile{L"2016_db_Examination_upgraded_from2000.mdf",
                                {{L"dtproperties", 0},
                                 {L"tb_Administrator", 2},
                                 {L"tb_Lesson", 3},
                                 {L"tb_Profession", 3},
                                 {L"tb_Questions", 4},
                                 {L"tb_StuResult", 4},
                                 {L"tb_Student", 4},
                                 {L"tb_TaoTi", 3}},
                                true}),
    [](const ::testing::TestParamInfo<KnownFile>& info) {
        std::string name = NarrowText(info.param.pszFile);
        name = name.substr(0, name.find('.'));
        std::replace_if(name.begin(), name.end(), [](char c) { return !isalnum((unsigned char)c); }, '_');
        return name;
    });

}  // namespace

// Without the show and export driver's row sink installed, a row that reaches the preview or export sink is
// refused with a last error, never dropped behind a success.
TEST(RecordPassSinks, PreviewAndExportRefuseRowsWithALastError)
{
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2008R2_Bookshop.mdf")));
    CCorvaneSQLParser& e = scan.Engine();
    UINT nObjectId = 0;
    for (INT_PTR i = 0; i < e.m_ObjectNames.GetSize(); i++) {
        if (e.m_ObjectNames[i] == L"Author")
            nObjectId = e.m_ObjectIds.GetAt(e.m_ObjectIds.FindIndex(i));
    }
    ASSERT_NE(0u, nObjectId);
    ST_TableDefinition table;
    ASSERT_TRUE(table.LoadColumnInfo(e.GetColumnInfoFile(nObjectId)));
    CList<UINT, UINT> pages;
    e.BeginTableRead();
    e.CollectObjectPages(nObjectId, table.m_nAllocUnitId, pages);
    ASSERT_FALSE(pages.IsEmpty());

    CListCtrl list;
    struct Case
    {
        bool bExport;
        CListCtrl* pList;
        const wchar_t* pszText;
    };
    const Case cases[] = {
        {true, nullptr, L"No record list or export is attached to the record pass"},
        {false, &list, L"No record list or export is attached to the record pass"},
    };
    for (const Case& c : cases) {
        e.SetLastErrorText(CString());
        e.m_bExportMode = c.bExport;
        bool bRefused = false;
        for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
            UINT nNext = 0, nPrev = 0;
            e.ProcessPage(pages.GetNext(pos), &table, nObjectId, table.m_nAllocUnitId, c.pList, true, nNext, nPrev);
            bRefused = bRefused || !e.GetLastErrorText().IsEmpty();
        }
        EXPECT_TRUE(bRefused);
        EXPECT_EQ(std::wstring(c.pszText), scan.Text(e.GetLastErrorText()));
    }
    e.m_bExportMode = false;
}

} // namespace scan_test
