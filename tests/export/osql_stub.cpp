// Stands in for osql.exe in the commit.bat tests: appends its arguments to the file named by OSQL_STUB_LOG, one
// call a line, the arguments separated by tabs (UTF-8), and exits with 1 when the script after -i ends with the
// name in OSQL_STUB_FAIL (0 otherwise).
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::wstring Env(const wchar_t* pszName)
{
    wchar_t buffer[1024] = {};
    DWORD n = GetEnvironmentVariableW(pszName, buffer, 1024);
    return n > 0 && n < 1024 ? std::wstring(buffer, n) : std::wstring();
}

bool EndsWith(const std::wstring& text, const std::wstring& tail)
{
    return !tail.empty() && text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring line;
    std::wstring script;
    for (int i = 1; i < argc; i++) {
        if (i > 1)
            line += L'\t';
        line += argv[i];
        if (std::wstring(argv[i - 1]) == L"-i")
            script = argv[i];
    }
    line += L"\n";
    LocalFree(argv);

    std::wstring log = Env(L"OSQL_STUB_LOG");
    // The previous call's process may still hold the log for a moment after it ended (seen under load): share it
    // and try again for a while rather than lose the line.
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; attempt++) {
        h = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE)
            Sleep(20);
    }
    if (h != INVALID_HANDLE_VALUE) {
        int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), (int)line.size(), nullptr, 0, nullptr, nullptr);
        std::string utf8(n, '\0');
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), (int)line.size(), &utf8[0], n, nullptr, nullptr);
        DWORD written = 0;
        WriteFile(h, utf8.data(), (DWORD)utf8.size(), &written, nullptr);
        CloseHandle(h);
    }
    return EndsWith(script, Env(L"OSQL_STUB_FAIL")) ? 1 : 0;
}
