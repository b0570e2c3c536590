// CFile, CStdioFile, CMemFile, CSharedFile and CFileFind against real files: exception causes and messages,
// 64-bit positions, text-mode bytes, memory-file growth and detaching, searches.
#include <afx.h>

#include <gtest/gtest.h>

#include "afx_testing.h"
#include "testing_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Holds file contents as raw byte values, so that expectations containing zero bytes, such as
// UTF-16 text, can be compared exactly with the result of ReadWholeFile.
typedef std::vector<unsigned char> Bytes;

// Keeps the parts of a CFileException the tests look at, copied out because the exception object
// is deleted before they are checked. A cause of -1 means nothing was thrown: the causes start at
// 0, so an expected cause can't match it by accident.
struct FileFailure
{
    int cause = -1;
    LONG osError = 0;
    CString fileName;
};

// Runs the action and turns a thrown CFileException into a plain value. MFC throws these by
// pointer, so the handler has to copy the fields first and then call Delete. Exceptions of other
// types are not caught here and reach the test itself.
FileFailure FailureOf(const std::function<void()>& action)
{
    FileFailure failure;
    try {
        action();
    } catch (CFileException* e) {
        failure.cause = e->m_cause;
        failure.osError = e->m_lOsError;
        failure.fileName = e->m_strFileName;
        e->Delete();
    }
    return failure;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CFile

TEST(CFileTest, OpenFailuresGiveTheirCauses)
{
    ScratchDir dir;
    const CString existing = dir.File(L"locked.bin").c_str();
    WriteWholeFile(std::wstring(existing), "abc", 3);
    const CString missing = dir.File(L"missing.txt").c_str();
    const CString badPath = dir.File(L"no such folder\\file.txt").c_str();

    // Has to stay open for the whole loop, since the "held exclusively" case fails only while this
    // handle exists. It is declared after dir, so it is closed before dir is destroyed.
    CFile holder;
    ASSERT_TRUE(holder.Open(existing, CFile::modeRead | CFile::shareExclusive));

    struct Case
    {
        const char* name;
        CString path;
        UINT flags;
        int cause;
        LONG osError;
    };
    // The two "missing folder" rows differ only in their flags: modeCreate can create a file but
    // not the folder above it, so both end in badPath. The empty name has to report
    // ERROR_BAD_PATHNAME along with badPath.
    const Case cases[] = {
        {"missing file", missing, CFile::modeRead, CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
        {"missing folder", badPath, CFile::modeRead, CFileException::badPath, ERROR_PATH_NOT_FOUND},
        {"missing folder, create", badPath, CFile::modeCreate | CFile::modeWrite, CFileException::badPath,
         ERROR_PATH_NOT_FOUND},
        {"held exclusively", existing, CFile::modeRead | CFile::shareDenyNone, CFileException::sharingViolation,
         ERROR_SHARING_VIOLATION},
        {"empty name", CString(), CFile::modeRead, CFileException::badPath, ERROR_BAD_PATHNAME},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException e;
        // Given an exception object, Open reports through it and returns FALSE instead of
        // throwing. The handle must be left at hFileNull, so the destructor has nothing to close.
        EXPECT_FALSE(file.Open(c.path, c.flags, &e)) << c.name;
        EXPECT_EQ(c.cause, e.m_cause) << c.name;
        EXPECT_EQ(c.osError, e.m_lOsError) << c.name;
        EXPECT_EQ(c.path, e.m_strFileName) << c.name;
        EXPECT_EQ(CFile::hFileNull, file.m_hFile) << c.name;

        // The constructor throws the same.
        FileFailure failure = FailureOf([&] { CFile thrown(c.path, c.flags); });
        // This also catches a constructor that fails to throw, because the cause would then still
        // be -1.
        EXPECT_EQ(c.cause, failure.cause) << c.name;
        EXPECT_EQ(c.path, failure.fileName) << c.name;
    }
}

TEST(CFileTest, ShareModesDecideWhoElseMayOpen)
{
    ScratchDir dir;
    const CString path = dir.File(L"shared.bin").c_str();
    WriteWholeFile(std::wstring(path), "x", 1);

    CFile reader;
    // Lets other readers in but refuses writers, so of the two opens by second that follow, the
    // one for reading succeeds and the one for writing is a sharing violation.
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CFile second;
    // Sharing is checked in both directions: second must itself tolerate the read access that
    // reader already holds, hence shareDenyNone. Any refusal below is then due to reader's share
    // mode alone.
    EXPECT_TRUE(second.Open(path, CFile::modeRead | CFile::shareDenyNone));
    second.Close();
    CFileException e;
    EXPECT_FALSE(second.Open(path, CFile::modeWrite | CFile::shareDenyNone, &e));
    EXPECT_EQ(CFileException::sharingViolation, e.m_cause);
    reader.Close();

    // No share flag at all means exclusive.
    ASSERT_TRUE(reader.Open(path, CFile::modeRead));
    EXPECT_FALSE(second.Open(path, CFile::modeRead | CFile::shareDenyNone));
}

TEST(CFileTest, WriteReadSeekAndLengthWithSixtyFourBitPositions)
{
    ScratchDir dir;
    const CString path = dir.File(L"data.bin").c_str();
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_EQ(path, file.GetFilePath());
    EXPECT_EQ(CString(_T("data.bin")), file.GetFileName());
    EXPECT_EQ(CString(_T("data")), file.GetFileTitle());

    file.Write("hello world", 11);
    EXPECT_EQ(11u, file.GetLength());
    EXPECT_EQ(11u, file.GetPosition());
    file.SeekToBegin();
    char buffer[32] = {};
    EXPECT_EQ(5u, file.Read(buffer, 5));
    EXPECT_EQ(std::string("hello"), std::string(buffer, 5));
    // Moves from 5 back to 3, which leaves 11 - 3 = 8 bytes for the next read although it asks for
    // 32.
    EXPECT_EQ(3u, file.Seek(-2, CFile::current));
    EXPECT_EQ(8u, file.Read(buffer, 32));  // short read at the end
    EXPECT_EQ(0u, file.Read(buffer, 32));

    // Positions past 4 GiB need no data behind them.
    const ULONGLONG kFar = 5ull << 30;
    // 5 << 30 is 5368709120, which does not fit in 32 bits; cut to 32 bits it would come back as
    // 1073741824 and the comparison would fail.
    EXPECT_EQ(kFar, file.Seek((LONGLONG)kFar, CFile::begin));
    EXPECT_EQ(kFar, file.GetPosition());
    EXPECT_EQ(kFar + 10, file.Seek(10, CFile::current));
    // The end is still at 11: seeking far past it moved the position but did not lengthen the
    // file.
    EXPECT_EQ(11u, file.SeekToEnd());

    file.SetLength(4);
    EXPECT_EQ(4u, file.GetLength());
    // The file was opened without a share flag and is therefore exclusive, so it must be closed
    // before ReadWholeFile can open the same path.
    file.Close();
    EXPECT_EQ(AsciiBytes("hell"), ReadWholeFile(std::wstring(path)));

    // A negative position is refused by the system.
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    // The exception has to carry the path as well as the cause, so the file object must pass its
    // own name on when a seek fails.
    FileFailure failure = FailureOf([&] { file.Seek(-10, CFile::begin); });
    EXPECT_EQ(CFileException::badSeek, failure.cause);
    EXPECT_EQ(ERROR_NEGATIVE_SEEK, failure.osError);
    EXPECT_EQ(path, failure.fileName);
}

TEST(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    ScratchDir dir;
    const CString path = dir.File(L"keep.bin").c_str();
    WriteWholeFile(std::wstring(path), "12345", 5);
    {
        // The five old bytes stay and writing starts at position 0, so "ab" replaces "12" and
        // "345" survives. The enclosing block closes the file before it is read back.
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.Write("ab", 2);
    }
    EXPECT_EQ(AsciiBytes("ab345"), ReadWholeFile(std::wstring(path)));
    {
        // Without modeNoTruncate the old contents are dropped at open, so nothing of "ab345"
        // follows the "z".
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("z", 1);
    }
    EXPECT_EQ(AsciiBytes("z"), ReadWholeFile(std::wstring(path)));
}

TEST(CFileTest, WritingToAReadOnlyHandleThrowsAccessDenied)
{
    ScratchDir dir;
    const CString path = dir.File(L"ro.bin").c_str();
    WriteWholeFile(std::wstring(path), "x", 1);
    CFile file(path, CFile::modeRead);
    // Opening for reading succeeds; the refusal comes only when the system is asked to write
    // through that handle.
    FileFailure failure = FailureOf([&] { file.Write("y", 1); });
    EXPECT_EQ(CFileException::accessDenied, failure.cause);
    EXPECT_EQ(ERROR_ACCESS_DENIED, failure.osError);
    EXPECT_EQ(path, failure.fileName);
}

TEST(CFileTest, StaticRemoveRenameAndStatus)
{
    ScratchDir dir;
    const CString a = dir.File(L"a.txt").c_str();
    const CString b = dir.File(L"b.txt").c_str();
    WriteWholeFile(std::wstring(a), "1234", 4);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(a, status));
    EXPECT_EQ(4u, status.m_size);
    EXPECT_EQ(0, status.m_attribute & CFile::directory);
    EXPECT_STREQ(a, status.m_szFullName);
    EXPECT_GT(status.m_mtime.GetTime(), 0);
    // A missing file is an ordinary FALSE here, unlike Rename and Remove below, which throw.
    EXPECT_FALSE(CFile::GetStatus(b, status));

    CFile::Rename(a, b);
    EXPECT_FALSE(CFile::GetStatus(a, status));
    // The same call that just succeeded now fails, because its source name no longer exists.
    EXPECT_EQ(CFileException::fileNotFound, FailureOf([&] { CFile::Rename(a, b); }).cause);
    CFile::Remove(b);
    FileFailure failure = FailureOf([&] { CFile::Remove(b); });
    EXPECT_EQ(CFileException::fileNotFound, failure.cause);
    EXPECT_EQ(b, failure.fileName);
}

TEST(CFileTest, SetStatusTimesReadBackThroughGetStatus)
{
    ScratchDir dir;
    const CString path = dir.File(L"dated.txt").c_str();
    WriteWholeFile(std::wstring(path), "x", 1);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    // 2011-03-09 07:05:03 UTC, and a day later.
    status.m_ctime = CTime(1299654303);
    // Keeping the modification time a day away from the creation time makes a mix-up of the two
    // visible: the checks below would read 1299654303 instead of 1299740703.
    status.m_mtime = CTime(1299654303 + 86400);
    status.m_atime = status.m_mtime;
    CFile::SetStatus(path, status);

    CFileStatus back;
    ASSERT_TRUE(CFile::GetStatus(path, back));
    EXPECT_EQ(1299654303 + 86400, back.m_mtime.GetTime());
    // The time is read a second time through an open handle, since the static GetStatus works from
    // a path and the member one from the open file; both must agree.
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    ASSERT_TRUE(file.GetStatus(back));
    EXPECT_EQ(1299654303 + 86400, back.m_mtime.GetTime());
    EXPECT_EQ(1u, back.m_size);
}

TEST(CFileExceptionTest, OsErrorsMapToCauses)
{
    struct Case
    {
        LONG osError;
        int cause;
    };
    // The mapping is not one to one: both disk-full codes give diskFull, and ERROR_INVALID_HANDLE
    // gives fileNotFound, not invalidFile. ERROR_NOT_ENOUGH_MEMORY has no file cause of its own
    // and ends as genericException.
    const Case cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::fileNotFound},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_DIR_NOT_EMPTY, CFileException::removeCurrentDir},
        {ERROR_NO_SPOOL_SPACE, CFileException::directoryFull},
        {ERROR_BAD_FORMAT, CFileException::invalidFile},
        {ERROR_NOT_ENOUGH_MEMORY, CFileException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.osError)) << c.osError;
}

TEST(CFileExceptionTest, MessagesForEveryCause)
{
    // Indexed by cause, so the order must follow the values of the CFileException enumeration from
    // none to endOfFile. The first two entries are equal because none and genericException share
    // one message.
    const LPCTSTR expected[] = {
        _T("An unknown error occurred while accessing f.txt."),
        _T("An unknown error occurred while accessing f.txt."),
        _T("f.txt was not found."),
        _T("f.txt contains an invalid path."),
        _T("f.txt could not be opened because there are too many open files."),
        _T("Access to f.txt was denied."),
        _T("An invalid file handle was associated with f.txt."),
        _T("f.txt could not be removed because it is the current directory."),
        _T("f.txt could not be created because the directory is full."),
        _T("Seek failed on f.txt"),
        _T("A hardware I/O error was reported while accessing f.txt."),
        _T("A sharing violation occurred while accessing f.txt."),
        _T("A locking violation occurred while accessing f.txt."),
        _T("Disk full while accessing f.txt."),
        _T("An attempt was made to access f.txt past its end."),
    };
    for (int cause = 0; cause <= CFileException::endOfFile; cause++) {
        CFileException e(cause, -1, _T("f.txt"));
        TCHAR text[200];
        ASSERT_TRUE(e.GetErrorMessage(text, 200));
        EXPECT_STREQ(expected[cause], text) << cause;
    }
    CFileException unnamed(CFileException::fileNotFound);
    // Room for seven characters and the terminating null, which is exactly "an unna". That text is
    // the start of the wording used in place of a file name when the exception has none.
    TCHAR text[8];
    ASSERT_TRUE(unnamed.GetErrorMessage(text, 8));
    EXPECT_STREQ(_T("an unna"), text);  // cut to the buffer
    // With a size of 0 there is no room even for the null, so the call has to report failure.
    EXPECT_FALSE(unnamed.GetErrorMessage(text, 0));
}

/////////////////////////////////////////////////////////////////////////////
// CStdioFile

TEST(CStdioFileTest, TextModeWritesCrLfForEveryLf)
{
    ScratchDir dir;
    const CString path = dir.File(L"text.txt").c_str();
    {
        // Each LF gets a CR in front, even when one is already there: "a\r\n" becomes "a\r\r\n".
        // Write goes through the same translation as WriteString, so "d\n" is stored as three
        // bytes.
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(_T("a\r\n"));
        file.WriteString(_T("b\n\nc"));
        file.Write("d\n", 2);
    }
    EXPECT_EQ(AsciiBytes("a\r\r\nb\r\n\r\ncd\r\n"), ReadWholeFile(std::wstring(path)));

    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString(_T("a\r\nb\n"));
    }
    EXPECT_EQ(AsciiBytes("a\r\nb\n"), ReadWholeFile(std::wstring(path)));
}

TEST(CStdioFileTest, TextModeReadsLines)
{
    ScratchDir dir;
    const CString path = dir.File(L"in.txt").c_str();
    // Covers a CR LF end, a lone CR, which does not end a line, an empty line of each kind, and a
    // last line without any end.
    const char content[] = "first\r\nsecond\rstill\n\r\n\nlast";
    WriteWholeFile(std::wstring(path), content, sizeof(content) - 1);

    CStdioFile text(path, CFile::modeRead | CFile::typeText);
    const LPCTSTR expected[] = {_T("first"), _T("second\rstill"), _T(""), _T(""), _T("last")};
    CString line;
    for (LPCTSTR want : expected) {
        ASSERT_TRUE(text.ReadString(line));
        EXPECT_EQ(CString(want), line);
    }
    // At the end of the file the call returns FALSE and clears the string, so "last" must not
    // remain in it. The unterminated "last" itself still counted as a line.
    EXPECT_FALSE(text.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    text.Close();

    CStdioFile binary(path, CFile::modeRead | CFile::typeBinary);
    // Binary mode removes only the LF, so the CR stays as part of the line.
    ASSERT_TRUE(binary.ReadString(line));
    EXPECT_EQ(CString(_T("first\r")), line);

    // The buffer form keeps the line end and stops at nMax - 1 characters.
    binary.SeekToBegin();
    TCHAR buffer[5];
    // A size of 5 allows four characters and the null. The first call gives "firs"; the second
    // stops after "t\r\n" because it meets the line end before the limit.
    ASSERT_NE(nullptr, binary.ReadString(buffer, 5));
    EXPECT_STREQ(_T("firs"), buffer);
    ASSERT_NE(nullptr, binary.ReadString(buffer, 5));
    EXPECT_STREQ(_T("t\r\n"), buffer);
}

TEST(CStdioFileTest, CtrlZEndsATextFileAndLongLinesReadWhole)
{
    ScratchDir dir;
    const CString path = dir.File(L"z.txt").c_str();
    std::string content(10000, 'x');
    content += "\nafter\x1A" "hidden\n";
    WriteWholeFile(std::wstring(path), content.data(), content.size());

    // No type flag is given, and the file is still read as text, which is why 0x1A acts as its
    // end.
    CStdioFile file(path, CFile::modeRead);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(10000, line.GetLength());
    // The Ctrl-Z closes this line just as the end of the file would: "after" is returned whole,
    // and "hidden" is never reached.
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString(_T("after")), line);
    EXPECT_FALSE(file.ReadString(line));
}

TEST(CStdioFileTest, NoTruncateAppendsAtTheEnd)
{
    ScratchDir dir;
    const CString path = dir.File(L"log.txt").c_str();
    WriteWholeFile(std::wstring(path), "old\r\n", 5);
    {
        // For CStdioFile this flag means appending, unlike CFile, where writing starts at 0. If
        // the seek below took effect, the five bytes of "new\r\n" would exactly cover "old\r\n".
        CStdioFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText);
        file.SeekToBegin();  // appending ignores the position
        file.WriteString(_T("new\n"));
    }
    EXPECT_EQ(AsciiBytes("old\r\nnew\r\n"), ReadWholeFile(std::wstring(path)));
}

TEST(CStdioFileTest, UnicodeTextIsUtf16WithCrLf)
{
    ScratchDir dir;
    const CString path = dir.File(L"u.txt").c_str();
    {
        // Text goes out as little-endian UTF-16 with no byte order mark in front; the LF still
        // becomes CR LF, each as a two-byte unit.
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText | CFile::typeUnicode);
        file.WriteString(L"\x00E9\n");
    }
    const Bytes expected = {0xE9, 0x00, 0x0D, 0x00, 0x0A, 0x00};
    EXPECT_EQ(expected, ReadWholeFile(std::wstring(path)));

    // Starts with a byte order mark, which reading has to skip: otherwise the first line would be
    // U+FEFF followed by "A". The final "B" has no line end.
    const Bytes withMark = {0xFF, 0xFE, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00};
    WriteWholeFile(std::wstring(path), withMark);
    CStdioFile file(path, CFile::modeRead | CFile::typeUnicode);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString(_T("A")), line);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString(_T("B")), line);
    EXPECT_FALSE(file.ReadString(line));
}

TEST(CStdioFileTest, PositionsCountFileBytesAcrossReadAndWrite)
{
    ScratchDir dir;
    const CString path = dir.File(L"rw.txt").c_str();
    WriteWholeFile(std::wstring(path), "ab\r\ncd\r\n", 8);
    CStdioFile file(path, CFile::modeReadWrite | CFile::typeText);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // The line holds two characters, but "ab\r\n" takes four bytes in the file. The position
    // counts those bytes and must not reveal any reading ahead.
    EXPECT_EQ(4u, file.GetPosition());
    // Written directly after a read, with no seek between, the X must land at offset 4, over the
    // "c". The length therefore stays 8.
    file.WriteString(_T("X"));
    EXPECT_EQ(5u, file.GetPosition());
    EXPECT_EQ(8u, file.GetLength());
    // Goes from 5 back to 4, so the next line begins with the X just written.
    file.Seek(-1, CFile::current);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString(_T("Xd")), line);
    file.Close();
    EXPECT_EQ(AsciiBytes("ab\r\nXd\r\n"), ReadWholeFile(std::wstring(path)));
}

/////////////////////////////////////////////////////////////////////////////
// CMemFile and CSharedFile

TEST(CMemFileTest, GrowsInStepsAndRoundTrips)
{
    CMemFile file(16);
    std::vector<BYTE> data(40);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = (BYTE)(i + 1);
    // Forty bytes need three steps of 16, that is 48 bytes of buffer, yet the length must report
    // the 40 written and not the capacity.
    file.Write(data.data(), (UINT)data.size());
    EXPECT_EQ(40u, file.GetLength());
    EXPECT_EQ(40u, file.GetPosition());

    file.Seek(10, CFile::begin);
    BYTE back[64] = {};
    // From position 10 there are 40 - 10 = 30 bytes left, and the first of them is data[10], which
    // holds 11.
    EXPECT_EQ(30u, file.Read(back, 64));
    EXPECT_EQ(11, back[0]);
    EXPECT_EQ(0u, file.Read(back, 1));

    // A seek past the end then a write leaves a zero gap.
    file.Seek(50, CFile::begin);
    file.Write("Z", 1);
    EXPECT_EQ(51u, file.GetLength());
    file.Seek(40, CFile::begin);
    // Reads bytes 40 to 50: ten zeros from the gap, then the Z at index 10.
    EXPECT_EQ(11u, file.Read(back, 64));
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(0, back[i]) << i;
    EXPECT_EQ('Z', back[10]);

    // The position was 51 after the last read; shortening the file must pull it back to the new
    // end.
    file.SetLength(5);
    EXPECT_EQ(5u, file.GetLength());
    EXPECT_EQ(5u, file.GetPosition());
    // The target is 5 - 6 = -1, before the start of the file.
    FileFailure failure = FailureOf([&] { file.Seek(-6, CFile::end); });
    EXPECT_EQ(CFileException::badSeek, failure.cause);

    // The caller now owns the block and must release it with free, while the file object goes back
    // to being empty.
    BYTE* p = file.Detach();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p[0]);
    EXPECT_EQ(5, p[4]);
    free(p);
    EXPECT_EQ(0u, file.GetLength());
}

TEST(CMemFileTest, AttachedFixedBufferCannotGrow)
{
    BYTE buffer[4] = {'a', 'b', 'c', 'd'};
    // No growth step is given, so the buffer is fixed and its four bytes count as existing
    // contents.
    CMemFile file(buffer, sizeof(buffer));
    EXPECT_EQ(4u, file.GetLength());
    char text[4];
    EXPECT_EQ(4u, file.Read(text, 4));
    file.SeekToBegin();
    file.Write("XY", 2);
    EXPECT_EQ('X', buffer[0]);
    // The position is 2, so three more bytes would need five in a buffer of four.
    EXPECT_TRUE(Throws<CMemoryException>([&] { file.Write("123", 3); }));
    // The file hands back the very array it was given, which it neither replaced nor owned.
    EXPECT_EQ(buffer, file.Detach());
}

TEST(CMemFileTest, AttachedGrowingBufferStartsEmpty)
{
    // Must come from malloc, because a memory file that grows reallocates its buffer with the C
    // runtime.
    BYTE* start = static_cast<BYTE*>(malloc(4));
    CMemFile file;
    // With a growth step the buffer counts as spare room, so the length starts at 0, not 4.
    // Writing ten bytes then takes one step, from 4 to 12.
    file.Attach(start, 4, 8);
    EXPECT_EQ(0u, file.GetLength());
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetLength());
    // From here on only this pointer may be used: growing may have moved the block and left start
    // dangling.
    BYTE* p = file.Detach();
    EXPECT_EQ(0, memcmp(p, "0123456789", 10));
    free(p);
}

TEST(CSharedFileTest, DetachHandsOverGlobalMemoryInWholeSteps)
{
    CSharedFile file(GMEM_MOVEABLE, 4096);
    std::vector<BYTE> data(5000, 0x5A);
    file.Write(data.data(), (UINT)data.size());
    HGLOBAL hMem = file.Detach();
    ASSERT_NE(nullptr, hMem);
    // 5000 bytes need two steps of 4096. The handle carries no record of the length written, so
    // whoever receives it sees 8192.
    EXPECT_EQ(8192u, GlobalSize(hMem));
    BYTE* p = static_cast<BYTE*>(GlobalLock(hMem));
    EXPECT_EQ(0x5A, p[4999]);
    GlobalUnlock(hMem);
    EXPECT_EQ(0u, file.GetLength());

    CSharedFile reader;
    // FALSE forbids growing, and the whole block becomes the file's contents. Ownership passes to
    // reader, so the test must not free hMem itself.
    reader.SetHandle(hMem, FALSE);
    EXPECT_EQ(8192u, reader.GetLength());
    BYTE first[2];
    EXPECT_EQ(2u, reader.Read(first, 2));
    EXPECT_EQ(0x5A, first[1]);
    // At 8192, the end of the block, even a single byte would require growth.
    reader.SeekToEnd();
    EXPECT_TRUE(Throws<CMemoryException>([&] { reader.Write("x", 1); }));
    // Closing frees the memory it was handed.
}

TEST(CMemFileTest, ArchiveRoundTripThroughAMemoryFile)
{
    CMemFile file(1024);
    {
        // Kept in its own block so that it is destroyed before the length is checked; data still
        // in its 4096-byte buffer would otherwise be missing from the file.
        CArchive ar(&file, CArchive::store, 4096);
        for (int i = 0; i < 3000; i++)
            ar << (DWORD)i << CString(_T("x"));
    }  // the destructor flushes
    // Each round stores 4 bytes for the DWORD and 6 for the string: three bytes marking it as
    // Unicode, one for the length and two for the character. The total of 30000 makes the archive
    // empty its buffer several times.
    EXPECT_EQ(3000u * (4 + 6), file.GetLength());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 4096);
    for (int i = 0; i < 3000; i++) {
        DWORD value;
        CString text;
        ar >> value >> text;
        ASSERT_EQ((DWORD)i, value);
        ASSERT_EQ(CString(_T("x")), text);
    }
    EXPECT_TRUE(ar.IsBufferEmpty());
}

/////////////////////////////////////////////////////////////////////////////
// CFileFind

TEST(CFileFindTest, ListsFilesAndFolders)
{
    ScratchDir dir;
    WriteWholeFile(dir.File(L"one.txt"), "1", 1);
    WriteWholeFile(dir.File(L"two.dat"), "22", 2);
    ASSERT_TRUE(CreateDirectoryW(dir.File(L"sub").c_str(), NULL));

    CFileFind finder;
    BOOL bWorking = finder.FindFile(CString(dir.Path().c_str()) + _T("\\*.*"));
    ASSERT_TRUE(bWorking);
    EXPECT_EQ(CString(dir.Path().c_str()), finder.GetRoot());
    std::vector<std::wstring> names;
    int dots = 0;
    while (bWorking) {
        // Returns FALSE already for the last match while still loading it, so the entry must be
        // handled after this call and before the loop condition is tested. Leaving the loop on
        // FALSE here would lose one entry.
        bWorking = finder.FindNextFile();
        if (finder.IsDots()) {
            dots++;
            continue;
        }
        CString name = finder.GetFileName();
        names.push_back(std::wstring(name));
        EXPECT_EQ(CString(dir.Path().c_str()) + _T("\\") + name, finder.GetFilePath());
        if (name == _T("sub")) {
            EXPECT_TRUE(finder.IsDirectory());
        } else {
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_EQ(name == _T("one.txt") ? 1u : 2u, finder.GetLength());
        }
        if (name == _T("two.dat")) {
            EXPECT_EQ(CString(_T("two")), finder.GetFileTitle());
        }
    }
    // The order of a search depends on the file system, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::wstring>{L"one.txt", L"sub", L"two.dat"}), names);
    EXPECT_EQ(2, dots);
    finder.Close();

    EXPECT_FALSE(finder.FindFile(CString(dir.Path().c_str()) + _T("\\*.none")));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
    ASSERT_TRUE(finder.FindFile(CString(dir.File(L"one.txt").c_str())));
    EXPECT_FALSE(finder.FindNextFile());  // the one match is also the last
    EXPECT_EQ(CString(_T("one.txt")), finder.GetFileName());
}

TEST(CFileFindTest, TimesOfTheMatchAsFileTimesAndCTimes)
{
    ScratchDir dir;
    const CString path = dir.File(L"dated.txt").c_str();
    WriteWholeFile(std::wstring(path), "x", 1);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    status.m_mtime = CTime(1299654303);   // 2011-03-09 07:05:03 UTC
    CFile::SetStatus(path, status);

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(path));
    CTime time;
    FILETIME fileTime;
    EXPECT_FALSE(finder.GetLastWriteTime(time));       // no match before FindNextFile
    EXPECT_FALSE(finder.GetLastWriteTime(&fileTime));
    // The result is ignored on purpose: with a single match it is FALSE although the match has
    // been loaded.
    finder.FindNextFile();
    ASSERT_TRUE(finder.GetLastWriteTime(time));
    EXPECT_EQ(1299654303, time.GetTime());
    ASSERT_TRUE(finder.GetLastWriteTime(&fileTime));
    // A FILETIME counts 100 ns units from 1601, 11644473600 s before 1970.
    const ULONGLONG ticks = ((ULONGLONG)fileTime.dwHighDateTime << 32) | fileTime.dwLowDateTime;
    EXPECT_EQ((1299654303ULL + 11644473600ULL) * 10000000ULL, ticks);
    EXPECT_FALSE(finder.GetLastWriteTime(nullptr));

    // The creation and access times: each CTime is its FILETIME in seconds since 1970.
    const struct
    {
        // Both getters have the same name as their partner, so the type of each member pointer is
        // what selects the FILETIME or the CTime overload.
        BOOL (CFileFind::*asFileTime)(FILETIME*) const;
        BOOL (CFileFind::*asTime)(CTime&) const;
    } getters[] = {
        {&CFileFind::GetCreationTime, &CFileFind::GetCreationTime},
        {&CFileFind::GetLastAccessTime, &CFileFind::GetLastAccessTime},
    };
    for (const auto& getter : getters) {
        ASSERT_TRUE((finder.*getter.asFileTime)(&fileTime));
        ASSERT_TRUE((finder.*getter.asTime)(time));
        const ULONGLONG units = ((ULONGLONG)fileTime.dwHighDateTime << 32) | fileTime.dwLowDateTime;
        // These times may hold a fraction of a second that a CTime can't, so the division drops it
        // before the epochs are aligned.
        EXPECT_EQ((__time64_t)(units / 10000000ULL) - 11644473600LL, time.GetTime());
    }
}
