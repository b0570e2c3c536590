// commit.bat run by Wine's cmd with a stand-in osql.exe that records its arguments: every argument reaches osql
// as one argument however many blanks and & | ^ characters it holds, the scripts run in order, and the first
// script that fails stops the batch with a failure line and a failing exit code.
#include "export_test_support.h"

#include "ScriptFiles.h"

namespace {

std::wstring WindowsPath(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::wstring FromUtf8(const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, (const char*)bytes.data(), (int)bytes.size(), nullptr, 0);
    std::wstring text(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, (const char*)bytes.data(), (int)bytes.size(), &text[0], n);
    return text;
}

// An output folder with blanks in its name, its scripts, commit.bat for three data scripts, and osql.exe on the
// PATH of the batch.
class BatchRun
{
public:
    // bBulkFiles: the batch names its own folder as the one the server must read.
    explicit BatchRun(const std::wstring& folderName = L"Recovered pubs.mdf 07-Mar-11 9.5.31", bool bBulkFiles = false)
        : m_dir(L"bat")
    {
        m_folder = m_dir.Path() + L"\\" + folderName;
        CreateDirectoryW(m_folder.c_str(), nullptr);
        m_bin = m_dir.Path() + L"\\bin";
        CreateDirectoryW(m_bin.c_str(), nullptr);
        EXPECT_TRUE(CopyFileW(WindowsPath(OSQL_STUB_EXE).c_str(), (m_bin + L"\\osql.exe").c_str(), FALSE));
        CString error;
        EXPECT_TRUE(WriteCommitBatchFile(m_folder.c_str(), {0, 1, 2}, bBulkFiles ? CString(m_folder.c_str()) : CString(),
                                         error))
            << Narrow(W(error));
        m_log = m_dir.File(L"osql.log");
    }

    // Runs the batch through cmd with the arguments as a user types them; the exit code.
    DWORD Run(const std::wstring& arguments, const wchar_t* pszFailingScript)
    {
        SetEnvironmentVariableW(L"OSQL_STUB_LOG", m_log.c_str());
        SetEnvironmentVariableW(L"OSQL_STUB_FAIL", pszFailingScript);
        wchar_t path[8192] = {};
        GetEnvironmentVariableW(L"PATH", path, 8192);
        std::wstring oldPath = path;
        SetEnvironmentVariableW(L"PATH", (m_bin + L";" + oldPath).c_str());

        wchar_t system[MAX_PATH] = {};
        GetSystemDirectoryW(system, MAX_PATH);
        std::wstring cmd = std::wstring(system) + L"\\cmd.exe";
        std::wstring line = L"cmd.exe /s /c \"\"" + m_folder + L"\\commit.bat\" " + arguments + L"\"";
        // Input from an empty file, so that the interactive cmd of the usage branch ends at once; output into
        // a file the test reads.
        SECURITY_ATTRIBUTES inherit = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        WriteWholeFile(m_dir.File(L"stdin.txt"), std::vector<unsigned char>());
        HANDLE hInput = CreateFileW(m_dir.File(L"stdin.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                                    OPEN_EXISTING, 0, nullptr);
        HANDLE hOutput = CreateFileW(m_dir.File(L"stdout.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                     CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = hInput;
        si.hStdOutput = hOutput;
        si.hStdError = hOutput;
        PROCESS_INFORMATION pi = {};
        std::vector<wchar_t> buffer(line.begin(), line.end());
        buffer.push_back(0);
        DWORD code = 0xFFFFFFFF;
        // The batch runs in another folder than its own: it finds its scripts by its own path.
        // Wine now and then fails to start a process with ERROR_INTERNAL_ERROR when many start at once: try again.
        BOOL bStarted = FALSE;
        for (int attempt = 0; attempt < 5 && !bStarted; attempt++) {
            bStarted = CreateProcessW(cmd.c_str(), buffer.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                      m_dir.Path().c_str(), &si, &pi);
            if (!bStarted && GetLastError() != ERROR_INTERNAL_ERROR)
                break;
        }
        if (bStarted) {
            WaitForSingleObject(pi.hProcess, 60000);
            GetExitCodeProcess(pi.hProcess, &code);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        } else {
            ADD_FAILURE() << "cmd.exe did not start, error " << GetLastError();
        }
        CloseHandle(hInput);
        CloseHandle(hOutput);
        SetEnvironmentVariableW(L"PATH", oldPath.c_str());
        return code;
    }

    // What the batch printed.
    std::string Output() const
    {
        std::vector<unsigned char> bytes = ReadWholeFile(m_dir.File(L"stdout.txt"));
        return std::string(bytes.begin(), bytes.end());
    }

    // The calls osql received: their arguments, tab-separated.
    std::vector<std::wstring> Calls() { return SplitLines(FromUtf8(ReadWholeFile(m_log))); }

    std::wstring Script(const wchar_t* pszName) const { return m_folder + L"\\" + pszName; }
    const std::wstring& Folder() const { return m_folder; }

    // Writes a script into the output folder as the save does: UTF-16 after FF FE 20 00.
    void WriteScript(const wchar_t* pszName, const std::wstring& text)
    {
        std::vector<unsigned char> bytes = {0xFF, 0xFE, 0x20, 0x00};
        for (wchar_t c : text) {
            bytes.push_back(static_cast<unsigned char>(c));
            bytes.push_back(static_cast<unsigned char>(c >> 8));
        }
        WriteWholeFile(Script(pszName), bytes);
    }

private:
    ScratchDir m_dir;
    std::wstring m_folder;
    std::wstring m_bin;
    std::wstring m_log;
};

std::wstring OsqlCall(const std::wstring& server, const std::wstring& database, const std::wstring& user,
                      const std::wstring& password, const std::wstring& script)
{
    return L"-S\t" + server + L"\t-d\t" + database + L"\t-U\t" + user + L"\t-P\t" + password + L"\t-I\t-b\t-i\t" + script;
}

}  // namespace

TEST(CommitBatchUnderCmd, HandsEveryArgumentToOsqlWholeAndRunsTheScriptsInOrder)
{
    BatchRun run;
    DWORD code = run.Run(L"\"My Server\\SQL 2019\" pubs sa \"p&ss|w^rd <x>\"", L"");
    EXPECT_EQ(0u, code);
    EXPECT_NE(std::string::npos, run.Output().find("Saving Done.....")) << run.Output();
    std::vector<std::wstring> expected;
    for (const wchar_t* script : {L"Schema.sql", L"Data0.sql", L"Data1.sql", L"Data2.sql", L"Object.sql"})
        expected.push_back(OsqlCall(L"My Server\\SQL 2019", L"pubs", L"sa", L"p&ss|w^rd <x>", run.Script(script)));
    EXPECT_EQ(expected, run.Calls());
}

TEST(CommitBatchUnderCmd, StopsAtTheFirstScriptThatFails)
{
    BatchRun run;
    DWORD code = run.Run(L"srv db user pw", L"Data1.sql");
    EXPECT_NE(0u, code);
    EXPECT_NE(std::string::npos, run.Output().find("Saving failed in Data1.sql")) << run.Output();
    EXPECT_EQ(std::string::npos, run.Output().find("Saving Done")) << run.Output();
    std::vector<std::wstring> calls = run.Calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(OsqlCall(L"srv", L"db", L"user", L"pw", run.Script(L"Data1.sql")), calls[2]);
}

// The commit.bat of a stopped save runs no script, whatever its arguments, says why and fails with exit code 3.
TEST(CommitBatchUnderCmd, AStoppedSavesBatchRunsNothingAndSaysWhy)
{
    BatchRun run;
    CString error;
    ASSERT_TRUE(WriteStoppedCommitBatchFile(run.Folder().c_str(), error)) << Narrow(W(error));
    EXPECT_EQ(3u, run.Run(L"srv db user pw", L""));
    EXPECT_TRUE(run.Calls().empty());
    EXPECT_NE(std::string::npos, run.Output().find("This save was stopped before its end")) << run.Output();
    EXPECT_NE(std::string::npos, run.Output().find("ErrorLog.txt beside commit.bat names them")) << run.Output();
}

// A calling script must see a call without the four arguments fail: it runs nothing, says how to call it and
// ends with exit code 2, never waiting at a prompt.
TEST(CommitBatchUnderCmd, MissingArgumentsRunNothingAndFail)
{
    for (const wchar_t* pszArguments : {L"srv db user", L""}) {
        BatchRun run;
        EXPECT_EQ(2u, run.Run(pszArguments, L"")) << Narrow(pszArguments);
        EXPECT_TRUE(run.Calls().empty());
        EXPECT_NE(std::string::npos, run.Output().find("commit.bat Server_Name Database_Name User_Name Password"))
            << run.Output();
    }
}

// A folder named beyond ASCII: the batch is UTF-8 (its lines that show the folder run with the console in UTF-8,
// which Wine's cmd does not apply to the lines it reads) and runs every script in it, in order.
TEST(CommitBatchUnderCmd, RunsInAFolderNamedBeyondAscii)
{
    const std::wstring name = L"R\u00e9cup\u00e9r\u00e9 \u4e2d\u6587 & (x) !a! ^b";
    BatchRun run(name, true);
    EXPECT_EQ(0u, run.Run(L"srv db user pw", L""));
    EXPECT_NE(std::string::npos, run.Output().find("The server must be able to read that folder")) << run.Output();
    EXPECT_NE(std::string::npos, run.Output().find("Saving Done")) << run.Output();
    std::vector<std::wstring> expected;
    for (const wchar_t* script : {L"Schema.sql", L"Data0.sql", L"Data1.sql", L"Data2.sql", L"Object.sql"})
        expected.push_back(OsqlCall(L"srv", L"db", L"user", L"pw", run.Script(script)));
    EXPECT_EQ(expected, run.Calls());
}
