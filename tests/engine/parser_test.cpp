// The engine object: initial state, last error, the pump, opening the source file (read-only and
// shared, missing and foreign files) and the version taken from the boot page.
#include "page_test_support.h"

#include "FileManager.h"

namespace {

// The text of a file another program holds open without sharing it.
const wchar_t kFileHeldText[] = L"Unable to open source file, Make sure that file is not shared";
const wchar_t kVersionNotIdentified[] =
    L"SQL database version was not identified using \"Auto detect\" process. \r\n"
    L"Please select the correct SQL version manually and click recover.";
const wchar_t kNoCatalogText[] =
    L"No system catalog was found in the file: it is damaged beyond recovery or it is no SQL Server database file.";

TEST(ParserObject, StartsEmptyWithTheDocumentedDefaults)
{
    CCorvaneSQLParser parser;
    EXPECT_EQ(kSqlVersion2000, parser.m_nSqlVersion);
    EXPECT_EQ(0x10000u, parser.m_nChunkSize);
    EXPECT_EQ(0u, parser.m_nChunkSize % kPageSize);
    EXPECT_TRUE(parser.m_bSkipPageIdCheck);
    EXPECT_EQ(kScanModeStandard, parser.m_nScanMode);
    EXPECT_FALSE(parser.m_bExportMode);
    EXPECT_FALSE(parser.m_bSystemPageSeen);
    EXPECT_FALSE(parser.m_bWithoutIdentity);
    EXPECT_EQ(nullptr, parser.m_pfnPump);
    EXPECT_EQ(nullptr, parser.m_pTargetDb);
    EXPECT_EQ(nullptr, parser.m_pCurrentTable);
    EXPECT_EQ(nullptr, parser.m_posPageHistory);
    EXPECT_FALSE(parser.m_File.IsOpen());
    EXPECT_TRUE(parser.GetLastErrorText().IsEmpty());
    EXPECT_EQ(0u, parser.m_PageMapPages.size());
    EXPECT_EQ(0u, parser.m_PageMapObjectIds.size());
    EXPECT_EQ(0, parser.m_ObjectNames.GetSize());
    EXPECT_EQ(0, parser.m_RowCounts.GetCount());
    EXPECT_EQ(0u, parser.m_nCurrentAllocUnit);
    // Both catalog sets are built with the object.
    EXPECT_EQ(CString(_T("SysObjects")), parser.m_SysTables2000.GetTable(0)->m_strName);
    EXPECT_EQ(CString(_T("SysRSCols")), parser.m_SysTables2008.m_SysRSCols.m_strName);
}

TEST(ParserObject, LastErrorIsACopy)
{
    CCorvaneSQLParser parser;
    CString text(_T("first"));
    parser.SetLastErrorText(text);
    text = _T("changed");
    EXPECT_EQ(CString(_T("first")), parser.GetLastErrorText());
    CString copy = parser.GetLastErrorText();
    copy += _T("!");
    EXPECT_EQ(CString(_T("first")), parser.GetLastErrorText());
}

struct PumpLog
{
    int nCalls = 0;
    int nLastReserved = -1;
    bool bAbort = false;
};

bool RecordingPump(int nReserved, void* pData)
{
    PumpLog* pLog = static_cast<PumpLog*>(pData);
    pLog->nCalls++;
    pLog->nLastReserved = nReserved;
    return pLog->bAbort;
}

TEST(ParserObject, PumpGetsZeroAndItsDataAndTellsAbort)
{
    CCorvaneSQLParser parser;
    EXPECT_FALSE(parser.PollPump());  // no pump: nothing to abort

    PumpLog log;
    parser.m_pfnPump = RecordingPump;
    parser.m_pPumpData = &log;
    EXPECT_FALSE(parser.PollPump());
    log.bAbort = true;
    EXPECT_TRUE(parser.PollPump());
    EXPECT_EQ(2, log.nCalls);
    EXPECT_EQ(0, log.nLastReserved);
}

// ---- Opening the source file ----------------------------------------------------------------------

class SourceFileTest : public ::testing::Test
{
protected:
    void SetUp() override { CFileManager::SetTempRoot(CString((m_root.Path() + L"\\").c_str())); }
    void TearDown() override { CFileManager::SetTempRoot(CString()); }

    ScratchDir m_dir{L"parser"};
    ScratchDir m_root{L"root"};     // the Advanced scan spools below a temporary root

    std::wstring WriteFileOf(const wchar_t* name, size_t nSize, BYTE fill)
    {
        std::wstring path = m_dir.File(name);
        WriteWholeFile(path, std::vector<BYTE>(nSize, fill));
        return path;
    }

    // A file of 10 pages whose boot page records nVersion.
    std::wstring WriteFileWithVersion(short nVersion)
    {
        std::vector<BYTE> bytes(10 * kPageSize, 0);
        BYTE* pBoot = bytes.data() + 9 * kPageSize;
        pBoot[kHeaderVersionOffset] = kPageHeaderVersion;
        pBoot[kPageTypeOffset] = kPageTypeBoot;
        pBoot[kPageIdOffset] = 9;
        pBoot[kSlotCountOffset] = 1;
        bytes[9 * kPageSize + 100] = (BYTE)nVersion;
        bytes[9 * kPageSize + 101] = (BYTE)((WORD)nVersion >> 8);
        std::wstring path = m_dir.File(L"version.mdf");
        WriteWholeFile(path, bytes);
        return path;
    }

    // A scan of the file in the given mode with the version chosen (or detected: kSqlVersionAutoDetect).
    static bool Scan(CCorvaneSQLParser& parser, const std::wstring& path, bool bAdvanced, int nVersion)
    {
        parser.m_nScanMode = bAdvanced ? kScanModeAdvanced : kScanModeStandard;
        parser.m_nSqlVersion = nVersion;
        return parser.OpenDatabase(path.c_str());
    }
};

// A file that cannot be opened for another reason than a sharing conflict is named with the cause the system gives:
// before, every one of them said "Make sure that file is not shared". The system's words are its own (they differ
// between Windows and Wine); its error code is the one the case brings about.
TEST_F(SourceFileTest, AFileThatCannotBeOpenedIsNamedWithTheSystemsCause)
{
    const struct
    {
        std::wstring path;
        DWORD nError;
    } cases[] = {
        {m_dir.File(L"no such file.mdf"), ERROR_FILE_NOT_FOUND},
        {m_dir.File(L"no such folder\\file.mdf"), ERROR_PATH_NOT_FOUND},
        {m_dir.Path(), ERROR_ACCESS_DENIED},  // a folder is no file
        {L"\\\\?\\C:\\file<1>.mdf", ERROR_INVALID_NAME},  // characters no file name may hold
        {L"", ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.path));
        CCorvaneSQLParser parser;
        EXPECT_FALSE(parser.OpenDatabase(c.path.c_str()));
        EXPECT_EQ(CCorvaneSQLParser::kFailureOpen, parser.GetLastFailure());
        EXPECT_EQ(c.nError, parser.m_nOpenError);
        wchar_t szCause[512] = {};
        ASSERT_NE(0u, ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, c.nError, 0,
                                       szCause, _countof(szCause), nullptr));
        CString strCause(szCause);
        strCause.TrimRight();
        CString strExpected;
        if (c.path.empty())
            strExpected.Format(L"Unable to open source file: %s", (LPCWSTR)strCause);
        else
            strExpected.Format(L"Unable to open source file %s: %s", c.path.c_str(), (LPCWSTR)strCause);
        EXPECT_EQ(strExpected, parser.GetLastErrorText());
        EXPECT_EQ(-1, parser.GetLastErrorText().Find(L"not shared"));
        EXPECT_FALSE(parser.m_File.IsOpen());
        EXPECT_TRUE(parser.m_strSourcePath.IsEmpty());

        CPageFile file;
        EXPECT_FALSE(file.OpenReadOnly(c.path.c_str()));
        EXPECT_FALSE(file.IsOpen());
    }
}

// A file another program holds open without letting it be read: the case the general text was written for, with the
// file's name after it, as every other failure to open names the file (before, the name was left out).
TEST_F(SourceFileTest, AFileHeldByAnotherProgramGetsTheSharingText)
{
    std::wstring path = WriteFileOf(L"held.mdf", 20 * kPageSize, 0);
    HANDLE hHeld = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    CCorvaneSQLParser parser;
    EXPECT_FALSE(parser.OpenDatabase(path.c_str()));
    ::CloseHandle(hHeld);
    EXPECT_EQ(CCorvaneSQLParser::kFailureFileHeld, parser.GetLastFailure());
    EXPECT_EQ(CString(kFileHeldText) + L": " + path.c_str(), parser.GetLastErrorText());
    EXPECT_FALSE(parser.m_File.IsOpen());
}

TEST_F(SourceFileTest, AFailedOpenClosesTheFileOpenBefore)
{
    std::wstring good = WriteFileOf(L"good.mdf", 2 * kPageSize, 0);
    CCorvaneSQLParser parser;
    Scan(parser, good, false, kSqlVersion2000);     // no catalog in it, but the file is opened
    EXPECT_TRUE(parser.m_File.IsOpen());
    EXPECT_EQ(CString(good.c_str()), parser.m_strSourcePath);
    EXPECT_EQ(2ULL * kPageSize, parser.m_nFileSize);
    EXPECT_FALSE(parser.OpenDatabase(m_dir.File(L"missing.mdf").c_str()));
    EXPECT_EQ(CCorvaneSQLParser::kFailureOpen, parser.GetLastFailure());
    EXPECT_FALSE(parser.m_File.IsOpen());
    UINT nNext = 5, nPrev = 5;
    EXPECT_FALSE(parser.ReadPageByNumber(0, nNext, nPrev));
    EXPECT_EQ(0u, nNext);
}

// A file that is no database: with automatic detection the boot page gives no version the engine knows, and no
// page of any version's catalog is in it, so choosing a version by hand would not help.
TEST_F(SourceFileTest, NonDatabaseFileIsSaidToBeNoDatabase)
{
    struct ForeignCase
    {
        const wchar_t* pszName;
        size_t nSize;
        BYTE fill;
    };
    const ForeignCase cases[] = {
        {L"text.txt", 80000, 'x'},     // version value 0x7878
        {L"zeros.bin", 80000, 0},      // version value 0
        {L"ones.bin", 200000, 0xFF},   // version value -1
    };
    for (const ForeignCase& c : cases) {
        for (bool bAdvanced : {false, true}) {
            SCOPED_TRACE(Narrow(c.pszName) + (bAdvanced ? " advanced" : " standard"));
            CCorvaneSQLParser parser;
            EXPECT_FALSE(Scan(parser, WriteFileOf(c.pszName, c.nSize, c.fill), bAdvanced, kSqlVersionAutoDetect));
            EXPECT_EQ(CString(kNoCatalogText), parser.GetLastErrorText());
            EXPECT_EQ(kSqlVersionAutoDetect, parser.m_nSqlVersion);
        }
    }
}

TEST_F(SourceFileTest, FileTooShortForTheBootPageIsNotDetected)
{
    EXPECT_FALSE(HoldsBootVersion(73830));
    EXPECT_TRUE(HoldsBootVersion(73831));
    for (size_t nSize : {(size_t)0, (size_t)8192, (size_t)73830}) {
        CCorvaneSQLParser parser;
        // Scanned without detection: no catalog is found, but no version is refused either.
        EXPECT_FALSE(Scan(parser, WriteFileOf(L"short.mdf", nSize, 'x'), false, kSqlVersionAutoDetect)) << nSize;
        EXPECT_EQ(kSqlVersionAutoDetect, parser.m_nSqlVersion) << nSize;
        EXPECT_NE(CString(kVersionNotIdentified), parser.GetLastErrorText()) << nSize;
    }
}

TEST_F(SourceFileTest, VersionFromTheBootPage)
{
    struct VersionCase
    {
        short nValue;
        bool bAccepted;
        int nVersion;
    };
    const VersionCase cases[] = {
        {539, true, kSqlVersion2000},
        {515, true, kSqlVersion2000},
        {607, true, kSqlVersion2005},   // pre-release builds of 2005 write their own catalog
        {540, true, kSqlVersion2005},
        {611, true, kSqlVersion2005},
        {612, true, kSqlVersion2005},
        {655, true, kSqlVersion2008},
        {661, true, kSqlVersion2008},
        {852, true, kSqlVersion2008},
        {853, true, kSqlVersion2008},
        {869, true, kSqlVersion2008},
        {896, true, kSqlVersion2008},
        {897, false, kSqlVersion2008},
        {904, false, kSqlVersion2008},
        {499, false, kSqlVersion2000},
        {-1, false, kSqlVersion2000},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.nValue);
        CPageFile file;
        ASSERT_TRUE(file.OpenReadOnly(WriteFileWithVersion(c.nValue).c_str()));
        EXPECT_EQ(c.nValue, ReadBootVersionValue(file));
        file.Close();
        int nVersion = 99;
        EXPECT_EQ(c.bAccepted, SqlVersionOfBootValue(c.nValue, nVersion));
        // A failed detection reports no version, not the one the value would have selected.
        EXPECT_EQ(c.bAccepted ? c.nVersion : kSqlVersionAutoDetect, nVersion);
    }
}

// The scan takes its version from the boot page only when the user left it to detection.
TEST_F(SourceFileTest, TheScanDetectsOrKeepsTheVersion)
{
    std::wstring path = WriteFileWithVersion(611);
    for (bool bAdvanced : {false, true}) {
        CCorvaneSQLParser detected;
        Scan(detected, path, bAdvanced, kSqlVersionAutoDetect);
        EXPECT_EQ(kSqlVersion2005, detected.m_nSqlVersion);
        EXPECT_NE(CString(kVersionNotIdentified), detected.GetLastErrorText());
        for (int nChosen : {kSqlVersion2000, kSqlVersion2005, kSqlVersion2008}) {
            CCorvaneSQLParser chosen;
            Scan(chosen, path, bAdvanced, nChosen);
            EXPECT_EQ(nChosen, chosen.m_nSqlVersion);
        }
    }
    // Both scans give one answer: 869 is detected by either, 904 by neither.
    for (short nValue : {869, 904}) {
        path = WriteFileWithVersion(nValue);
        CCorvaneSQLParser standard, advanced;
        Scan(standard, path, false, kSqlVersionAutoDetect);
        Scan(advanced, path, true, kSqlVersionAutoDetect);
        EXPECT_EQ(nValue == 869 ? kSqlVersion2008 : kSqlVersionAutoDetect, standard.m_nSqlVersion);
        EXPECT_EQ(standard.m_nSqlVersion, advanced.m_nSqlVersion);
        EXPECT_EQ(standard.IsVersionNotIdentified(), advanced.IsVersionNotIdentified());
    }
}

TEST(RealFilesVersion, EverySampleFileIsDetectedAsItsVersion)
{
    struct SampleVersion
    {
        const wchar_t* pszFile;
        int nVersion;
        bool bAccepted;
    };
    const SampleVersion cases[] = {
        {L"2000_pubs.mdf", kSqlVersion2000, true},
        {L"2000_northwnd.mdf", kSqlVersion2000, true},
        {L"2000_model.mdf", kSqlVersion2000, true},
        {L"2005_pubs.mdf", kSqlVersion2005, true},
        {L"2005_aspnetdb.mdf", kSqlVersion2005, true},
        {L"2005_pubs_upgraded_from2000.mdf", kSqlVersion2005, true},
        {L"2005ctp_ProSSEAppsCh07.mdf", kSqlVersion2005, true},
        {L"2008_northwnd.mdf", kSqlVersion2008, true},
        {L"2008R2_Bookshop.mdf", kSqlVersion2008, true},
        {L"2012_MvcMusicStore.mdf", kSqlVersion2008, true},
        {L"2012_pubs_upgraded_from2000.mdf", kSqlVersion2008, true},
        {L"2014_pubs.mdf", kSqlVersion2008, true},
        {L"2016_db_Examination_upgraded_from2000.mdf", kSqlVersion2008, true},
        {L"2017_dnn_Database_upgraded_from2005.mdf", kSqlVersion2008, true},
        {L"2019_Alloy_upgraded_from2012.mdf", kSqlVersion2008, false},
    };
    ASSERT_EQ(SampleMdfFiles().size(), sizeof(cases) / sizeof(cases[0]));
    for (const SampleVersion& c : cases) {
        SCOPED_TRACE(Narrow(c.pszFile));
        CPageFile file;
        OpenSample(file, c.pszFile);
        EXPECT_TRUE(HoldsBootVersion(file.GetLength()));
        int nVersion = 99;
        EXPECT_EQ(c.bAccepted, SqlVersionOfBootValue(ReadBootVersionValue(file), nVersion));
        EXPECT_EQ(c.bAccepted ? c.nVersion : kSqlVersionAutoDetect, nVersion);
    }
}

// ---- The engine never writes to the database file -------------------------------------------------

TEST_F(SourceFileTest, OpensReadOnlyAndSharedWithOthers)
{
    std::wstring path = CopyTestMdf(L"2000_model.mdf", m_dir.Path());
    std::vector<unsigned char> before = ReadWholeFile(path);

    // Another program (a server, a copy tool) holds the file open for writing.
    HANDLE hWriter = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hWriter);
    {
        CCorvaneSQLParser parser;
        ASSERT_TRUE(parser.m_File.OpenReadOnly(path.c_str()));

        // While the engine holds the file, others may still open it for writing ...
        HANDLE hSecondWriter = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, hSecondWriter);
        if (hSecondWriter != INVALID_HANDLE_VALUE)
            CloseHandle(hSecondWriter);
        CloseHandle(hWriter);
        hWriter = INVALID_HANDLE_VALUE;

        // ... and a reader that lets nobody write succeeds: the engine's handle has no write access.
        HANDLE hDenyWrite = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, hDenyWrite);
        if (hDenyWrite != INVALID_HANDLE_VALUE)
            CloseHandle(hDenyWrite);

        std::vector<BYTE> page(kPageSize);
        for (UINT nPage = 0; nPage < PageCountOf(parser.m_File); nPage++) {
            UINT nNext = 0, nPrev = 0;
            parser.ReadPageByNumber(nPage, nNext, nPrev);
            parser.m_File.ReadPage(nPage, page.data());
        }
    }
    // The engine object closed its handle: the file can be opened exclusively again.
    HANDLE hExclusive = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, hExclusive);
    if (hExclusive != INVALID_HANDLE_VALUE)
        CloseHandle(hExclusive);
    EXPECT_EQ(before, ReadWholeFile(path));
}

TEST(RealFilesOpen, ReadOnlySampleFilesOpen)
{
    // The shared sample files are read-only on disk; the engine asks for no more than reading.
    for (const std::wstring& file : SampleMdfFiles()) {
        CPageFile pages;
        EXPECT_TRUE(pages.OpenReadOnly(TestMdfPath(file.c_str()).c_str())) << Narrow(file);
        EXPECT_EQ(0u, pages.GetLength() % kPageSize) << Narrow(file);
    }
}

}  // namespace
