#include "LogManager.h"

#include <string>

namespace {

// What a log file starts with: the byte-order mark of UTF-8.
const char kUtf8ByteOrderMark[] = {'\xEF', '\xBB', '\xBF'};

// The line as it goes to disk: every line feed preceded by exactly one carriage return (what a
// text-mode write produces for a lone line feed), and the whole ended by one CR LF.
CString WithWindowsLineEnds(const CString& strLine)
{
    CString text;
    const int length = strLine.GetLength();
    for (int i = 0; i < length; ++i) {
        wchar_t c = strLine[i];
        if (c == L'\n' && (i == 0 || strLine[i - 1] != L'\r'))
            text += L'\r';
        text += c;
    }
    text += L"\r\n";
    return text;
}

} // namespace

bool CLogManager::AppendLine(CString strPath, CString strLine)
{
    if (strPath.IsEmpty())
        return false;
    HANDLE hFile = CreateFileW(strPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    bool bWritten = false;

    const CString text = WithWindowsLineEnds(strLine);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    LARGE_INTEGER size;
    if (bytes > 0 && GetFileSizeEx(hFile, &size)) {
        std::string encoded;
        if (size.QuadPart == 0)
            encoded.assign(kUtf8ByteOrderMark, sizeof(kUtf8ByteOrderMark));
        const size_t nStart = encoded.size();
        encoded.resize(nStart + static_cast<size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &encoded[nStart], bytes, nullptr, nullptr);

        LARGE_INTEGER zero;
        zero.QuadPart = 0;
        if (SetFilePointerEx(hFile, zero, nullptr, FILE_END)) {
            DWORD written = 0;
            bWritten = WriteFile(hFile, encoded.data(), static_cast<DWORD>(encoded.size()), &written, nullptr) &&
                       written == encoded.size();
        }
    }
    CloseHandle(hFile);
    return bWritten;
}

CString ReadLogText(const CString& strPath)
{
    HANDLE hFile = CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return CString();
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(hFile, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(hFile);

    UINT nCodePage = CP_ACP;
    size_t nStart = 0;
    if (bytes.compare(0, sizeof(kUtf8ByteOrderMark), kUtf8ByteOrderMark, sizeof(kUtf8ByteOrderMark)) == 0) {
        nCodePage = CP_UTF8;
        nStart = sizeof(kUtf8ByteOrderMark);
    }
    const int nBytes = static_cast<int>(bytes.size() - nStart);
    if (nBytes <= 0)
        return CString();
    const int nChars = MultiByteToWideChar(nCodePage, 0, bytes.data() + nStart, nBytes, nullptr, 0);
    CString text;
    if (nChars > 0) {
        MultiByteToWideChar(nCodePage, 0, bytes.data() + nStart, nBytes, text.GetBuffer(nChars), nChars);
        text.ReleaseBuffer(nChars);
    }
    return text;
}

CString FormatTimestamp64(__time64_t nTime)
{
    // CTime's formatter names the month in English whatever the user's locale; empty when the time cannot be
    // broken down.
    return CTime(nTime).Format(L"%d-%b-%y %#H.%#M.%#S");
}

CString FormatTimestamp(const CTime& time)
{
    return FormatTimestamp64(time.GetTime());
}
