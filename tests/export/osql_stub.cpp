// Stands in for osql.exe in the commit.bat tests: appends its arguments to the file named by OSQL_STUB_LOG, one
// call a line, the arguments separated by tabs (UTF-8), and exits with 1 when the script after -i ends with the
// name in OSQL_STUB_FAIL (0 otherwise). It reads the script (UTF-16) line by line as osql does as far as the tests
// need: a line whose first word is EXIT or QUIT ends the run (exit code 0), and a line PRINT N'text' prints text.
#include <windows.h>
#include <shellapi.h>

#include <cwctype>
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

// Reads the UTF-16 script as osql would, printing what its PRINT lines print, up to a line EXIT or QUIT.
void RunScript(const std::wstring& script)
{
    HANDLE h = CreateFileW(script.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    std::wstring text;
    wchar_t buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &got, nullptr) && got >= sizeof(wchar_t))
        text.append(buffer, got / sizeof(wchar_t));
    CloseHandle(h);
    std::string output;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        size_t first = line.find_first_not_of(L" \t\r\xFEFF");
        if (first == std::wstring::npos)
            continue;
        line = line.substr(first);
        size_t word = 0;
        while (word < line.size() && iswalpha(line[word]))
            word++;
        if (_wcsicmp(line.substr(0, word).c_str(), L"EXIT") == 0 || _wcsicmp(line.substr(0, word).c_str(), L"QUIT") == 0)
            break;
        if (line.compare(0, 8, L"PRINT N'") == 0 && line.rfind(L'\'') > 7) {
            std::wstring printed = line.substr(8, line.rfind(L'\'') - 8);
            output.append(printed.begin(), printed.end());
            output += "\r\n";
        }
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), output.data(), (DWORD)output.size(), &written, nullptr);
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
    if (EndsWith(script, Env(L"OSQL_STUB_FAIL")))
        return 1;
    RunScript(script);
    return 0;
}
