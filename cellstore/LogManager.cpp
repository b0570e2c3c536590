#include "LogManager.h"

#include <string>

namespace {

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

void CLogManager::AppendLine(CString strPath, CString strLine)
{
    HANDLE hFile = CreateFileW(strPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return;

    CString text = WithWindowsLineEnds(strLine);
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    if (bytes > 0) {
        std::string encoded(static_cast<size_t>(bytes), '\0');
        WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), &encoded[0], bytes, nullptr, nullptr);

        LARGE_INTEGER zero;
        zero.QuadPart = 0;
        if (SetFilePointerEx(hFile, zero, nullptr, FILE_END)) {
            DWORD written = 0;
            WriteFile(hFile, encoded.data(), static_cast<DWORD>(bytes), &written, nullptr);
        }
    }
    CloseHandle(hFile);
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
