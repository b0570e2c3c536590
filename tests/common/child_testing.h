// Running the test program again as a child process, for what only a whole run of a program shows (a crash, a
// hang, what happens at exit):
//   ScopedEnvironment - sets an environment variable while it lives (children started meanwhile inherit it)
//   RunSelf           - this program with the given arguments, its output read until it ends or a bound passes
// The child runs the test the arguments select (--gtest_filter=...), which skips itself unless a variable says it
// runs as the child.
#pragma once
#include <windows.h>

#include <string>

// Sets an environment variable while it lives (the child processes started meanwhile inherit it).
class ScopedEnvironment
{
public:
    ScopedEnvironment(const wchar_t* name, const wchar_t* value) : m_name(name)
    {
        wchar_t old[256];
        const DWORD length = GetEnvironmentVariableW(name, old, 256);
        m_had = length > 0 && length < 256;
        if (m_had)
            m_old = old;
        SetEnvironmentVariableW(name, value);
    }
    ~ScopedEnvironment() { SetEnvironmentVariableW(m_name, m_had ? m_old.c_str() : NULL); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const wchar_t* m_name;
    std::wstring m_old;
    bool m_had = false;
};

struct ChildResult {
    bool started = false;
    bool ended = false;
    DWORD exitCode = 0;
    std::string output; // standard output and error together
};

// Runs this program with the given arguments, reading what it writes until it ends (at most the bound).
inline ChildResult RunSelf(const std::wstring& arguments, DWORD dwMaxMilliseconds)
{
    ChildResult result;
    wchar_t self[MAX_PATH];
    if (GetModuleFileNameW(NULL, self, MAX_PATH) == 0)
        return result;
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), NULL, TRUE};
    HANDLE hRead = NULL, hWrite = NULL;
    if (!CreatePipe(&hRead, &hWrite, &inherit, 0))
        return result;
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup = {sizeof(startup)};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = hWrite;
    startup.hStdError = hWrite;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(self, &commandLine[0], NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process);
    CloseHandle(hWrite);
    if (!started) {
        CloseHandle(hRead);
        return result;
    }
    result.started = true;
    // The pipe is read on a thread of its own, so that a child that never ends cannot hold this one.
    struct Reader {
        HANDLE hPipe;
        std::string text;
        static DWORD WINAPI Run(LPVOID p)
        {
            auto* pReader = static_cast<Reader*>(p);
            char buffer[4096];
            DWORD got = 0;
            while (ReadFile(pReader->hPipe, buffer, sizeof(buffer), &got, NULL) && got > 0)
                pReader->text.append(buffer, got);
            return 0;
        }
    } reader{hRead, {}};
    HANDLE hThread = CreateThread(NULL, 0, Reader::Run, &reader, 0, NULL);
    result.ended = WaitForSingleObject(process.hProcess, dwMaxMilliseconds) == WAIT_OBJECT_0;
    if (!result.ended)
        TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.exitCode);
    if (hThread != NULL) {
        WaitForSingleObject(hThread, 10000);
        CloseHandle(hThread);
    }
    CloseHandle(hRead);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.output = reader.text;
    return result;
}

