// The error log's bytes and the time text of output folder names.
#include "LogManager.h"

#include <gtest/gtest.h>
#include <time.h>

#include <string>
#include <vector>

#include "afx_testing.h"
#include "testing_support.h"

namespace {

// The bytes are taken as they stand, so the byte order mark and each CR LF stay visible to the
// comparisons.
std::string FileText(const std::wstring& path)
{
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// What a log file starts with.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TEST(LogManager, LinesEndWithOneCarriageReturnLineFeed)
{
    struct Case
    {
        const char* name;
        std::vector<const wchar_t*> lines;
        const char* expected;
    };
    // A lone line feed becomes CR LF, while a CR LF already in the line must not turn into CR CR
    // LF. An empty line still writes its two end bytes.
    const Case cases[] = {
        {"one line", {L"dbo.T:  No column is present there in the table."},
         "dbo.T:  No column is present there in the table.\r\n"},
        {"two lines in order", {L"first", L"second"}, "first\r\nsecond\r\n"},
        {"empty line", {L""}, "\r\n"},
        {"line feed inside a line", {L"Code = 1\n\tSource = x"}, "Code = 1\r\n\tSource = x\r\n"},
        {"CR LF inside a line stays single", {L"a\r\nb"}, "a\r\nb\r\n"},
        {"Process aborted.", {L"Process aborted."}, "Process aborted.\r\n"},
    };
    // Each case has its own directory, so the file starts out missing and gets the mark. Each line
    // goes through a new CLogManager, so whether the mark is due must follow from the file: two
    // lines still give one mark.
    for (const Case& c : cases) {
        ScratchDir dir;
        std::wstring path = dir.File(L"ErrorLog.txt");
        for (const wchar_t* line : c.lines)
            CLogManager().AppendLine(path.c_str(), line);
        EXPECT_EQ(kByteOrderMark + c.expected, FileText(path)) << c.name;
    }
}

// Names in any script survive: the log is UTF-8 (its mark first), whatever the ANSI code page, and reads back as
// it was written.
TEST(LogManager, NamesBeyondTheAnsiCodePageSurvive)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ErrorLog.txt");
    const wchar_t kLine[] = L"dbo.p_\x4e2d\x6587 \x00e9\x0416$(n):  The definition holds a line GO";
    CLogManager().AppendLine(path.c_str(), kLine);
    // The surrogate pair is a single character, U+1F600, and must become the four bytes F0 9F 98
    // 80, not three bytes for each half.
    CLogManager().AppendLine(path.c_str(), L"\xD83D\xDE00 second");
    EXPECT_EQ(kByteOrderMark + "dbo.p_\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9\xD0\x96$(n):  The definition holds a line GO\r\n"
                               "\xF0\x9F\x98\x80 second\r\n",
              FileText(path));
    // Reading drops the mark but keeps the CR LF of each line.
    EXPECT_EQ(std::wstring(kLine) + L"\r\n\xD83D\xDE00 second\r\n", Wide(ReadLogText(path.c_str())));
}

TEST(LogManager, ReadsALogWithoutTheMarkInTheAnsiCodePage)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ErrorLog.txt");
    // The count 6 leaves out the literal's closing zero. The expected text holds where the ANSI
    // code page maps 0xE9 to U+00E9, as 1252 does.
    WriteWholeFile(path, "caf\xE9\r\n", 6);
    EXPECT_EQ(L"caf\x00e9\r\n", Wide(ReadLogText(path.c_str())));
    EXPECT_EQ(L"", Wide(ReadLogText(dir.File(L"missing.txt").c_str())));
}

TEST(LogManager, AppendsToAnExistingFileWithoutTruncating)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ErrorLog.txt");
    WriteWholeFile(path, "old\r\n", 5);
    CLogManager log;
    log.AppendLine(path.c_str(), L"new");
    // No mark appears: it belongs at the start of a file, and this one already has content.
    EXPECT_EQ("old\r\nnew\r\n", FileText(path));
}

TEST(LogManager, UnopenableFileLosesTheLineQuietly)
{
    ScratchDir dir;
    // The folder does not exist and the log does not create it, so the open fails; the call must
    // return normally.
    std::wstring path = dir.File(L"missing folder\\ErrorLog.txt");
    CLogManager().AppendLine(path.c_str(), L"lost");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

TEST(TimeText, FormatsDayMonthYearAndTimeWithoutLeadingZeros)
{
    struct Case
    {
        int year, month, day, hour, minute, second;
        const wchar_t* expected;
    };
    // The day keeps two digits and the year its last two, while hour, minute and second are
    // unpadded: 7:05:03 gives 7.5.3. The rows for 2038 and 2042 lie beyond what a signed 32-bit
    // time can hold.
    const Case cases[] = {
        {2011, 3, 9, 7, 5, 3, L"09-Mar-11 7.5.3"},
        {2010, 1, 1, 0, 0, 0, L"01-Jan-10 0.0.0"},
        {1999, 12, 31, 23, 59, 59, L"31-Dec-99 23.59.59"},
        {2005, 6, 15, 12, 30, 45, L"15-Jun-05 12.30.45"},
        {2038, 2, 1, 10, 0, 9, L"01-Feb-38 10.0.9"},
        {2042, 8, 20, 1, 2, 3, L"20-Aug-42 1.2.3"},
    };
    for (const Case& c : cases) {
        struct tm local = {};
        // struct tm counts years from 1900 and months from 0, so March 2011 goes in as 111 and 2.
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        // -1 lets the runtime decide whether daylight time applies. A fixed 0 would move the June
        // row by an hour in zones that have summer time.
        local.tm_isdst = -1;
        __time64_t seconds = _mktime64(&local);
        ASSERT_NE(-1, seconds);
        EXPECT_EQ(c.expected, Wide(FormatTimestamp64(seconds))) << c.year;
        EXPECT_EQ(c.expected, Wide(FormatTimestamp(CTime(seconds)))) << c.year;
    }
}
