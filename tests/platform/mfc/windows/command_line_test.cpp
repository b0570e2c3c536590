// The standard command-line switches and what the shell command does with them.
#include "windows_test_support.h"

namespace {

// One table row: the arguments, then what the parsed info must hold.
struct ParsedLine {
    std::vector<const TCHAR*> args;
    int shellCommand;
    const TCHAR* fileName;
    BOOL showSplash;
};

// Feeds the arguments to ParseParam one at a time. One leading '/' or '-' is cut off and reported
// as the flag, so "/p" goes in as "p" with TRUE, while "x.mdf" goes in unchanged with FALSE. The
// last argument is marked, since a file name turns the default FileNew into FileOpen only at that
// point. An empty list makes no call and leaves the constructor's defaults.
void Parse(CCommandLineInfo& info, const std::vector<const TCHAR*>& args)
{
    for (size_t i = 0; i < args.size(); i++) {
        const TCHAR* p = args[i];
        BOOL bFlag = p[0] == '/' || p[0] == '-';
        info.ParseParam(bFlag ? p + 1 : p, bFlag, i + 1 == args.size());
    }
}

TEST(CommandLineInfoTest, StandardSwitchesChooseTheShellCommand)
{
    // The last row shows that an unknown switch is ignored and the file name after it still
    // counts.
    const ParsedLine cases[] = {
        { {}, CCommandLineInfo::FileNew, _T(""), TRUE },
        { { _T("C:\\db.mdf") }, CCommandLineInfo::FileOpen, _T("C:\\db.mdf"), TRUE },
        { { _T("/p"), _T("x.mdf") }, CCommandLineInfo::FilePrint, _T("x.mdf"), TRUE },
        { { _T("/Embedding") }, CCommandLineInfo::FileNew, _T(""), FALSE },
        { { _T("-Unregserver") }, CCommandLineInfo::AppUnregister, _T(""), TRUE },
        { { _T("/dde") }, CCommandLineInfo::FileDDE, _T(""), TRUE },
        { { _T("/unknown"), _T("a") }, CCommandLineInfo::FileOpen, _T("a"), TRUE },
    };
    for (const ParsedLine& c : cases) {
        CCommandLineInfo info;
        Parse(info, c.args);
        EXPECT_EQ(c.shellCommand, (int)info.m_nShellCommand) << c.args.size();
        EXPECT_STREQ(c.fileName, (LPCTSTR)info.m_strFileName);
        // An empty command line never reaches ParseParam, so the splash flag is compared only for
        // rows with arguments.
        if (!c.args.empty()) {
            EXPECT_EQ(c.showSplash, info.m_bShowSplash);
        }
    }
}

TEST(CommandLineInfoTest, PrintToTakesPrinterDriverAndPort)
{
    CCommandLineInfo info;
    // After /pt the plain arguments are taken by position: file, printer, driver, port.
    Parse(info, { _T("/pt"), _T("doc.mdf"), _T("Printer"), _T("Driver"), _T("Port") });
    EXPECT_EQ(CCommandLineInfo::FilePrintTo, info.m_nShellCommand);
    EXPECT_STREQ(_T("doc.mdf"), (LPCTSTR)info.m_strFileName);
    EXPECT_STREQ(_T("Printer"), (LPCTSTR)info.m_strPrinterName);
    EXPECT_STREQ(_T("Driver"), (LPCTSTR)info.m_strDriverName);
    EXPECT_STREQ(_T("Port"), (LPCTSTR)info.m_strPortName);
}

class ShellCommandTest : public AppFixture
{
};

TEST_F(ShellCommandTest, FileNewWithoutTemplateFailsAndRegistrationEndsTheProgram)
{
    // The same object serves all three calls, with only the command changed. A FALSE result tells
    // the program to end, which is the normal outcome after registration.
    CCommandLineInfo info;
    EXPECT_FALSE(m_app.ProcessShellCommand(info));   // no template: no main window
    info.m_nShellCommand = CCommandLineInfo::AppRegister;
    EXPECT_FALSE(m_app.ProcessShellCommand(info));
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(m_app.ProcessShellCommand(info));
}

TEST(ExtractSubStringTest, LinesOfAResourceString)
{
    // Three newlines make four fields, 0 to 3. Fields 1 and 3 exist but are empty, which still
    // counts as success; only index 4 is past the end.
    CString s;
    EXPECT_TRUE(AfxExtractSubString(s, _T("Title\n\nDoc\n"), 0));
    EXPECT_STREQ(_T("Title"), (LPCTSTR)s);
    EXPECT_TRUE(AfxExtractSubString(s, _T("Title\n\nDoc\n"), 1));
    EXPECT_STREQ(_T(""), (LPCTSTR)s);
    EXPECT_TRUE(AfxExtractSubString(s, _T("Title\n\nDoc\n"), 2));
    EXPECT_STREQ(_T("Doc"), (LPCTSTR)s);
    EXPECT_TRUE(AfxExtractSubString(s, _T("Title\n\nDoc\n"), 3));
    EXPECT_STREQ(_T(""), (LPCTSTR)s);
    EXPECT_FALSE(AfxExtractSubString(s, _T("Title\n\nDoc\n"), 4));
    EXPECT_TRUE(AfxExtractSubString(s, _T("a;b"), 1, ';'));
    EXPECT_STREQ(_T("b"), (LPCTSTR)s);
}

} // namespace
