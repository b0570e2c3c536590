// The files of a save into a folder: the UTF-16 script writer, the output folder's name and creation, the text
// of commit.bat and the native bulk files of large values.
#include "export_test_support.h"

#include "BulkDataFile.h"
#include "ScriptFiles.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace scriptfiles_test {

namespace {

// The UTF-16LE byte order mark FF FE and one space as a two-byte unit. These four bytes are the
// "4u" in the length checks of the writer tests.
const std::vector<unsigned char> kScriptStart = {0xFF, 0xFE, 0x20, 0x00};

// Puts the low byte of a character before the high one and adds no terminator, so "first" becomes
// 10 bytes. It relies on the 16-bit wchar_t of Windows; higher bits would be dropped.
std::vector<unsigned char> Utf16Bytes(const std::wstring& text)
{
    std::vector<unsigned char> bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
    return bytes;
}

std::vector<unsigned char> Join(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Both calls ask for the mark, yet the second finds text in the file and adds none. nLength is the
// file's length after the append, not the bytes of one call: 4 + 10 = 14, then 14 + 16 = 30 for
// the eight characters of "\r\nsecond".
TEST(ScriptFileWriter, StartsANewFileWithTheByteOrderMarkAndASpaceOnlyOnce)
{
    ScratchDir dir;
    const std::wstring path = dir.File(L"Schema.sql");
    ST_ScriptAppendResult first = AppendScriptFileText(path.c_str(), L"first", true);
    ST_ScriptAppendResult second = AppendScriptFileText(path.c_str(), L"\r\nsecond", true);

    EXPECT_TRUE(first.Succeeded());
    EXPECT_EQ(4u + 10u, first.nLength);
    EXPECT_TRUE(second.Succeeded());
    EXPECT_EQ(4u + 10u + 16u, second.nLength);
    EXPECT_EQ(Join(Join(kScriptStart, Utf16Bytes(L"first")), Utf16Bytes(L"\r\nsecond")), ReadWholeFile(path));
}

TEST(ScriptFileWriter, WithoutTheMarkFlagAnEmptyFileGetsTheTextAlone)
{
    ScratchDir dir;
    const std::wstring path = dir.File(L"x.sql");
    EXPECT_TRUE(AppendScriptFileText(path.c_str(), L"GO", false).Succeeded());
    EXPECT_EQ(Utf16Bytes(L"GO"), ReadWholeFile(path));
}

TEST(ScriptFileWriter, WritesALongStatementWhole)
{
    ScratchDir dir;
    const std::wstring path = dir.File(L"Data0.sql");
    // Characters beyond ASCII stand at both ends, so a cut end or a lost high byte would show. The
    // 40000 units take 80000 bytes, after the four at the start.
    std::wstring statement(40000, L'x');
    statement[0] = L'\x00e9';
    statement[39999] = L'\x4e2d';
    ST_ScriptAppendResult result = AppendScriptFileText(path.c_str(), statement.c_str(), true);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(4u + 80000u, result.nLength);
    EXPECT_EQ(Join(kScriptStart, Utf16Bytes(statement)), ReadWholeFile(path));
}

TEST(ScriptFileWriter, AFileThatCannotBeOpenedIsReportedWithItsPath)
{
    ScratchDir dir;
    // A missing folder, and a file another handle holds without sharing.
    const std::wstring missing = dir.Path() + L"\\no such folder\\Schema.sql";
    ST_ScriptAppendResult result = AppendScriptFileText(missing.c_str(), L"x", true);
    EXPECT_EQ(kScriptNotOpened, result.nStatus);
    EXPECT_NE(std::wstring::npos, W(result.strError).find(missing)) << Narrow(W(result.strError));

    const std::wstring held = dir.File(L"Object.sql");
    // Share mode 0 makes any other open of the file fail while this handle lives, and
    // CREATE_ALWAYS leaves the file empty.
    HANDLE hHeld = CreateFileW(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    result = AppendScriptFileText(held.c_str(), L"x", true);
    // The handle has to go before ReadWholeFile, whose own open would be refused too. That read
    // shows that the refused append left neither mark nor text behind.
    CloseHandle(hHeld);
    EXPECT_EQ(kScriptNotOpened, result.nStatus);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(ReadWholeFile(held).empty());
}

TEST(ScriptFileNames, DataScriptsAreNumberedFromZero)
{
    EXPECT_EQ(L"Data0.sql", W(DataScriptName(0)));
    EXPECT_EQ(L"Data12.sql", W(DataScriptName(12)));
}

// The day keeps two digits ("07") while hour, minute and second are bare ("9.5.31"). Dots part the
// time because a Windows file name cannot hold a colon. The extension stays in the name.
TEST(OutputFolder, IsNamedAfterTheFileAndTheTimeWithoutLeadingZerosInTheTime)
{
    CTime time(2011, 3, 7, 9, 5, 31);
    EXPECT_EQ(L"Recovered Sales.mdf 07-Mar-11 9.5.31", W(OutputFolderName(L"C:\\data\\Sales.mdf", time)));
    EXPECT_EQ(L"Recovered Sales.mdf 07-Mar-11 9.5.31", W(OutputFolderName(L"Sales.mdf", time)));
    EXPECT_EQ(L"Recovered a b.mdf 31-Dec-09 23.59.59",
              W(OutputFolderName(L"Z:\\x\\a b.mdf", CTime(2009, 12, 31, 23, 59, 59))));
}

// A path may come typed the Linux way or mixed: the folder is named after the file whichever separator ends the
// folders, never after a path that could not be a folder's name.
TEST(OutputFolder, TakesTheFileNameAfterEitherSeparator)
{
    CTime time(2011, 3, 7, 9, 5, 31);
    // The last separator of either kind decides. A search for backslashes alone would take
    // "home/me/a b.mdf" from the second row, which cannot name a single folder.
    const struct { const wchar_t* pszPath; const wchar_t* pszName; } cases[] = {
        {L"/home/me/2000_pubs.mdf", L"Recovered 2000_pubs.mdf 07-Mar-11 9.5.31"},
        {L"Z:\\home/me/a b.mdf", L"Recovered a b.mdf 07-Mar-11 9.5.31"},
        {L"C:/data\\Sales.mdf", L"Recovered Sales.mdf 07-Mar-11 9.5.31"},
        {L"/Sales.mdf", L"Recovered Sales.mdf 07-Mar-11 9.5.31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszName, W(OutputFolderName(c.pszPath, time))) << c.pszPath;
}

// The folder's path stands in literals of the scripts, where sqlcmd would read "$(" as a variable: a file name
// never brings one in.
TEST(OutputFolder, NeverHoldsAVariableReferenceOfSqlcmd)
{
    CTime time(2011, 3, 7, 9, 5, 31);
    // An underscore goes between a "$" and a "(" right after it. In "$$((x)" that concerns the
    // second "$" alone, giving "$$_((x)"; "a$b(c)" stays as it is because a letter already parts
    // the two.
    EXPECT_EQ(L"Recovered shop $_(1).mdf 07-Mar-11 9.5.31", W(OutputFolderName(L"C:\\data\\shop $(1).mdf", time)));
    EXPECT_EQ(L"Recovered $$_((x).mdf 07-Mar-11 9.5.31", W(OutputFolderName(L"$$((x).mdf", time)));
    EXPECT_EQ(L"Recovered a$b(c).mdf 07-Mar-11 9.5.31", W(OutputFolderName(L"a$b(c).mdf", time)));
}

TEST(OutputFolder, ANameThatIsTakenGetsTheNextSuffix)
{
    ScratchDir dir;
    CString first, second, third, error;
    ASSERT_TRUE(CreateOutputFolder(dir.Path().c_str(), L"Recovered a.mdf 07-Mar-11 9.5.31", first, error));
    // The parent ends in a backslash here and not in the other two calls, yet the expected path
    // has one separator. Each call relies on the folders made before it, which is why a failed one
    // ends the test.
    ASSERT_TRUE(CreateOutputFolder((dir.Path() + L"\\").c_str(), L"Recovered a.mdf 07-Mar-11 9.5.31", second, error));
    ASSERT_TRUE(CreateOutputFolder(dir.Path().c_str(), L"Recovered a.mdf 07-Mar-11 9.5.31", third, error));
    const std::wstring base = dir.Path() + L"\\Recovered a.mdf 07-Mar-11 9.5.31";
    EXPECT_EQ(base, W(first));
    EXPECT_EQ(base + L"_1", W(second));
    EXPECT_EQ(base + L"_2", W(third));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((base + L"_2").c_str()));
}

TEST(OutputFolder, AFolderThatCannotBeMadeIsAnErrorWithItsPath)
{
    ScratchDir dir;
    CString folder, error;
    // The parent does not exist.
    EXPECT_FALSE(CreateOutputFolder((dir.Path() + L"\\missing").c_str(), L"Recovered a.mdf", folder, error));
    EXPECT_TRUE(folder.IsEmpty());
    EXPECT_NE(std::wstring::npos, W(error).find(L"missing\\Recovered a.mdf")) << Narrow(W(error));
    // The parent is a file.
    WriteWholeFile(dir.File(L"plain"), "x", 1);
    EXPECT_FALSE(CreateOutputFolder(dir.File(L"plain").c_str(), L"Recovered a.mdf", folder, error));
    EXPECT_FALSE(error.IsEmpty());
}

// The data scripts commit.bat runs.
std::vector<UINT> DataScripts(std::initializer_list<UINT> numbers)
{
    return std::vector<UINT>(numbers);
}

TEST(CommitBatch, RunsSchemaEveryDataScriptAndObjectQuotedAndStopsAtTheFirstFailure)
{
    // -I: names the server's tools wrote in double quotes (CREATE VIEW "Orders Qry") are names, not strings.
    const std::wstring osql = L"osql -S \"%~1\" -d \"%~2\" -U \"%~3\" -P \"%~4\" -I -b -i \"%~dp0";
    // With -b osql returns an error level when a script fails, and "if errorlevel 1" is true for 1
    // or more. The echo between the two tests leaves the level as it was, so the jump still sees
    // the failure.
    auto run = [&](const std::wstring& script) {
        return osql + script + L"\"\r\nif errorlevel 1 echo   Saving failed in " + script +
               L"\r\nif errorlevel 1 Goto Failed\r\n";
    };
    const std::wstring expected =
        L"@echo off\r\n\r\n"
        L"if \"%~1\" == \"\" Goto Usage\r\nif \"%~2\" == \"\" Goto Usage\r\n"
        L"if \"%~3\" == \"\" Goto Usage\r\nif \"%~4\" == \"\" Goto Usage\r\n\r\n" +
        run(L"Schema.sql") + run(L"Data0.sql") + run(L"Data1.sql") + run(L"Data2.sql") + run(L"Object.sql") +
        L"echo   Saving Done.....\r\n\r\nGoto Exit\r\n\r\n:Failed\r\nexit /b 1\r\n\r\n"
        L":Usage\r\necho Usage\r\necho   commit.bat Server_Name Database_Name User_Name Password\r\nexit /b 2\r\n"
        L"\r\n:Exit";
    EXPECT_EQ(expected, W(CommitBatchText(DataScripts({0, 1, 2}))));
}

TEST(CommitBatch, SaysWhichFolderTheServerMustReadBeforeItRunsBulkLoads)
{
    // In an echo line cmd would take "&" as the end of the command and "%" as part of a variable.
    // The folder is therefore written as "a^&b 100%%" and shown on the console as it was given.
    const std::wstring text = W(CommitBatchText(DataScripts({0}), L"C:\\Saves\\Recovered a&b 100%.mdf 1-Jan-20 9.5.3"));
    const size_t nNote = text.find(L"echo   The data scripts load large values from the bulk files in the folder\r\n"
                                   L"echo   C:\\Saves\\Recovered a^&b 100%%.mdf 1-Jan-20 9.5.3\r\n"
                                   L"echo   The server must be able to read that folder by this path.\r\n");
    ASSERT_NE(std::wstring::npos, nNote) << Narrow(text);
    EXPECT_LT(nNote, text.find(L"osql"));
    EXPECT_EQ(std::wstring::npos, W(CommitBatchText(DataScripts({0}))).find(L"bulk files"));
}

// cmd reads a batch line by line in the console's code page: a bulk folder named beyond ASCII is written in UTF-8,
// shown by lines that run with the console in UTF-8, its code page set back after them; every other line is ASCII.
TEST(CommitBatch, ShowsAFolderNamedBeyondAsciiInUtf8)
{
    ScratchDir dir;
    const std::wstring folder = L"C:\\Saves\\R\u00e9cup\u00e9r\u00e9 \u4e2d\u6587 & (x) !a! ^b";
    CString error;
    ASSERT_TRUE(WriteCommitBatchFile(dir.Path().c_str(), DataScripts({0}), folder.c_str(), error)) << Narrow(W(error));
    std::vector<unsigned char> bytes = ReadWholeFile(dir.File(L"commit.bat"));
    const std::string text(bytes.begin(), bytes.end());
    // The second token of chcp's output, split at ":" and ".", is the number of the current code
    // page; setlocal keeps the variable out of the caller's environment. "!" stays bare because
    // this setlocal does not turn on delayed expansion, while "&" and "^" get a caret. The literal
    // is broken after \xA9 because a hex escape runs on through hex digits and would swallow the
    // "c" of "cup".
    const std::string expected =
        "\r\n\r\nsetlocal\r\n"
        "for /f \"tokens=2 delims=:.\" %%c in ('chcp') do set commit_codepage=%%c\r\n"
        "chcp 65001 >nul\r\n"
        "echo   The data scripts load large values from the bulk files in the folder\r\n"
        "echo   C:\\Saves\\R\xC3\xA9" "cup\xC3\xA9r\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 ^& (x) !a! ^^b\r\n"
        "echo   The server must be able to read that folder by this path.\r\n"
        "if defined commit_codepage chcp %commit_codepage% >nul\r\n\r\nosql ";
    EXPECT_NE(std::string::npos, text.find(expected)) << text;
    // Position 0 also rules out a byte order mark, which cmd would read as part of its first
    // command.
    EXPECT_EQ(0u, text.find("@echo off\r\n"));
    // An ASCII folder keeps the console as it is.
    EXPECT_EQ(std::wstring::npos, W(CommitBatchText(DataScripts({0}), L"C:\\Saves\\a b")).find(L"chcp"));
}

TEST(CommitBatch, IsWrittenAsSingleByteTextReplacingAnOlderFile)
{
    ScratchDir dir;
    // The old file is longer than the new text, so a write without truncation would leave a tail
    // of "x" and miss the expected size.
    WriteWholeFile(dir.File(L"commit.bat"), std::vector<unsigned char>(100000, 'x'));
    CString error;
    ASSERT_TRUE(WriteCommitBatchFile(dir.Path().c_str(), DataScripts({0}), CString(), error)) << Narrow(W(error));
    std::vector<unsigned char> bytes = ReadWholeFile(dir.File(L"commit.bat"));
    std::wstring text = W(CommitBatchText(DataScripts({0})));
    // Unequal sizes must end the test here, since std::equal walks text by the length of bytes and
    // could run past its end. Byte and character compare one to one because this text is ASCII.
    ASSERT_EQ(text.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), text.begin()));

    EXPECT_FALSE(WriteCommitBatchFile((dir.Path() + L"\\missing").c_str(), DataScripts({0}), CString(), error));
    EXPECT_NE(std::wstring::npos, W(error).find(L"commit.bat"));
}

TEST(BulkDataFile, AThreeMebibyteImageGetsItsLengthThenItsBytes)
{
    ScratchDir dir;
    std::vector<unsigned char> value(3 * 1024 * 1024);
    SeededRandom random(7);
    for (unsigned char& b : value)
        b = static_cast<unsigned char>(random.Next());
    const std::wstring spill = dir.File(L"0A1B2C3D-0004-0E05-0F06-0708090A0B0C");
    WriteWholeFile(spill, value);

    const std::wstring bulk = dir.File(L"0A1B2C3D-0004-0E05-0F06-0708090A0B0C_Bulk");
    EXPECT_EQ(L"0A1B2C3D-0004-0E05-0F06-0708090A0B0C_Bulk", W(BulkFileNameOf(spill.c_str())));
    CString error;
    ASSERT_TRUE(WriteBulkDataFile(spill.c_str(), bulk.c_str(), error)) << Narrow(W(error));
    std::vector<unsigned char> bytes = ReadWholeFile(bulk);
    ASSERT_EQ(4u + 3145728u, bytes.size());
    // 3145728 is 0x00300000, which is stored low byte first as 00 00 30 00.
    EXPECT_EQ((std::vector<unsigned char>{0x00, 0x00, 0x30, 0x00}), std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4));
    EXPECT_TRUE(std::equal(value.begin(), value.end(), bytes.begin() + 4));
}

TEST(BulkDataFile, AnEmptyValueAndAnOlderFileOfTheSameName)
{
    ScratchDir dir;
    WriteWholeFile(dir.File(L"spill"), std::vector<unsigned char>());
    // None of these 50 bytes may remain: an empty value is four zero bytes of length and no data.
    WriteWholeFile(dir.File(L"spill_Bulk"), std::vector<unsigned char>(50, 0xAA));
    CString error;
    ASSERT_TRUE(WriteBulkDataFile(dir.File(L"spill").c_str(), dir.File(L"spill_Bulk").c_str(), error));
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0}), ReadWholeFile(dir.File(L"spill_Bulk")));
}

TEST(BulkDataFile, AMissingSpillFileOrAnUnwritableTargetIsAnError)
{
    ScratchDir dir;
    CString error;
    EXPECT_FALSE(WriteBulkDataFile(dir.File(L"gone").c_str(), dir.File(L"gone_Bulk").c_str(), error));
    EXPECT_NE(std::wstring::npos, W(error).find(L"gone"));
    // A failed read of the spill file must not leave a bulk file behind, where it could pass for a
    // value.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(dir.File(L"gone_Bulk").c_str()));

    WriteWholeFile(dir.File(L"spill"), "abc", 3);
    EXPECT_FALSE(WriteBulkDataFile(dir.File(L"spill").c_str(), (dir.Path() + L"\\missing\\spill_Bulk").c_str(), error));
    EXPECT_NE(std::wstring::npos, W(error).find(L"missing"));
}

} // namespace scriptfiles_test
