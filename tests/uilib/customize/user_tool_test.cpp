// User tools: the archive, the icon a command gets (its file's, or one of the two shared ones), where the icon is
// drawn, starting through the shell and the copy to the clipboard, also when a step of it throws.
#include "UIXGlobalData.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "customize_archive.h"
#include "customize_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Gives the tests a way to put in an icon of known size and colour, which no command could
// promise.
class CTestTool : public CUIXUserTool
{
public:
    // The tool takes the icon over.
    void SetIcon(HICON hIcon)
    {
        // Must come before the assignment, as the handle held so far would otherwise be
        // overwritten and could no longer be released.
        ReleaseIcons();
        icon = hIcon;
    }
};

// A solid opaque icon of the colour.
HICON SolidIcon(int size, COLORREF colour)
{
    CClientDC dcScreen(NULL);
    CBitmap bmpColour, bmpMask;
    bmpColour.CreateCompatibleBitmap(&dcScreen, size, size);
    // The mask is a bitmap of one bit per pixel. Filled with black below it is all zeros, which
    // makes every pixel of the icon opaque, so the pixel counts in the drawing tests come out
    // exact.
    bmpMask.CreateBitmap(size, size, 1, 1, NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap* pOld = dc.SelectObject(&bmpColour);
    dc.FillSolidRect(0, 0, size, size, colour);
    dc.SelectObject(&bmpMask);
    dc.FillSolidRect(0, 0, size, size, RGB(0, 0, 0));
    // Both bitmaps have to be out of the device context before an icon is made from them, as a
    // bitmap still selected there should not be used elsewhere or deleted.
    dc.SelectObject(pOld);
    ICONINFO info = {TRUE, 0, 0, (HBITMAP)bmpMask.GetSafeHandle(), (HBITMAP)bmpColour.GetSafeHandle()};
    // The system copies both bitmaps into the icon, so the local ones may be deleted on return.
    // The icon belongs to the caller, who hands it on to SetIcon.
    return ::CreateIconIndirect(&info);
}

// The icon stays with the tool, so callers compare the handle and do not destroy it. One of the
// file's own is good only until the tool's command changes or its icons are released.
HICON IconFor(LPCTSTR lpszCommand, CUIXUserTool& tool)
{
    tool.SetCommand(lpszCommand);
    return tool.GetIcon();
}

struct ShellCall
{
    int calls = 0;
    CString file, parameters, directory;
    int show = 0;
    // ShellExecute reports success by a value above 32, so the default of 42 stands for a program
    // that was started.
    INT_PTR answer = 42;
};
// A global, because the shell procedure is a plain function pointer and has no argument through
// which a test could pass its own record.
ShellCall g_shell;

// Stands in for ShellExecute and starts nothing. A null string is recorded as an empty one, since
// assigning a null pointer to a CString empties it.
HINSTANCE WINAPI RecordShell(HWND, LPCWSTR, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory, INT nShow)
{
    g_shell.calls++;
    g_shell.file = lpFile;
    g_shell.parameters = lpParameters;
    g_shell.directory = lpDirectory;
    g_shell.show = nShow;
    return (HINSTANCE)g_shell.answer;
}

} // namespace

TEST(UserTool, ArchiveRoundTripReloadsTheIcon)
{
    CUIXUserTool tool;
    tool.label = _T("Notes");
    tool.SetCommand(_T("notepad.exe"));
    tool.arguments = _T("a.txt");
    tool.initialDirectory = _T("C:\\");
    tool.commandId = 33001;
    const std::vector<BYTE> bytes = Store(tool);
    // The fields follow each other as label, command, arguments, directory and id. The icon is not
    // among them, so the loaded tool has to find it again from its command.
    std::vector<BYTE> expected;
    PutString(expected, L"Notes");
    PutString(expected, L"notepad.exe");
    PutString(expected, L"a.txt");
    PutString(expected, L"C:\\");
    PutLong(expected, 33001);
    EXPECT_EQ(expected, bytes);

    CUIXUserTool loaded;
    Load(loaded, bytes);
    EXPECT_EQ(CString(_T("Notes")), loaded.label);
    EXPECT_EQ(CString(_T("notepad.exe")), loaded.GetCommand());
    EXPECT_EQ(CString(_T("a.txt")), loaded.arguments);
    EXPECT_EQ(CString(_T("C:\\")), loaded.initialDirectory);
    EXPECT_EQ(33001u, loaded.commandId);
    EXPECT_NE((HICON)NULL, loaded.GetIcon());
}

TEST(UserTool, CommandsGetTheirFilesIconOrTheSharedToolOrAddressIcon)
{
    CUIXUserTool reference;
    const HICON hToolIcon = IconFor(_T("uix_no_such_program_anywhere"), reference);
    ASSERT_NE((HICON)NULL, hToolIcon);
    // The same tool takes a second command here, and hToolIcon is still used afterwards. That
    // works because both icons are shared and do not go away with the tool's command.
    const HICON hAddressIcon = IconFor(_T("http://example.com"), reference);
    ASSERT_NE((HICON)NULL, hAddressIcon);
    EXPECT_NE(hToolIcon, hAddressIcon);
    ICONINFO info = {};
    // GetIconInfo makes new copies of both bitmaps on each call, which the caller has to delete.
    // The calls further down clean up in the same way.
    ASSERT_TRUE(::GetIconInfo(hToolIcon, &info));
    BITMAP bitmap = {};
    ::GetObject(info.hbmColor, sizeof(bitmap), &bitmap);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_EQ(g_uixGlobalData.smallIconWidth, bitmap.bmWidth);

    struct Case
    {
        LPCTSTR command;
        HICON expected; // NULL: an icon of the file's own
    } const cases[] = {
        {_T("notepad.exe"), NULL},
        {_T("uix_nowhere"), hToolIcon},
        {_T("HTTP://example.com"), hAddressIcon},
        {_T("Https://example.com"), hAddressIcon},
        {_T("fTp://example.com"), hAddressIcon},
        {_T("MAILTO:someone@example.com"), hAddressIcon},
        {_T("www.example.com"), hToolIcon},
        {_T("C:\\no\\such\\folder\\tool.exe"), hToolIcon},
    };
    for (const Case& c : cases) {
        CUIXUserTool tool;
        const HICON hIcon = IconFor(c.command, tool);
        if (c.expected != NULL) {
            EXPECT_EQ(c.expected, hIcon) << CStringA(c.command).GetString();
        } else {
            EXPECT_NE((HICON)NULL, hIcon) << CStringA(c.command).GetString();
            // An icon that is merely not null could still be one of the shared ones, so both are
            // ruled out.
            EXPECT_NE(hToolIcon, hIcon);
            EXPECT_NE(hAddressIcon, hIcon);
        }
    }

    // Equal commands keep the icon; a new one replaces it. Releasing shared icons leaves them usable.
    {
        CUIXUserTool tool;
        const HICON hFile = IconFor(_T("notepad.exe"), tool);
        EXPECT_EQ(hFile, IconFor(_T("notepad.exe"), tool));
        // The trailing underscore makes a name that is not found, so the file's icon has to give
        // way to the shared one. ReleaseIcons then runs on a tool that holds a shared icon.
        EXPECT_EQ(hToolIcon, IconFor(_T("Notepad.exe_"), tool));
        tool.ReleaseIcons();
    }
    // GetIconInfo fails for a destroyed icon, so its success shows that the shared icon outlived
    // both ReleaseIcons and the tool.
    ASSERT_TRUE(::GetIconInfo(hToolIcon, &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    {
        CUIXUserTool copy;
        CUIXUserTool source;
        source.SetCommand(_T("mailto:a@b"));
        copy.CopyFrom(source);
        // CopyFrom has to bring the icon along with the command. Both tools are destroyed at the
        // end of the block, and the check after it shows that the address icon is still alive.
        EXPECT_EQ(hAddressIcon, copy.GetIcon());
    }
    ASSERT_TRUE(::GetIconInfo(hAddressIcon, &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST(UserTool, ANameFoundOnlyAtAPathLongerThanTheSearchBufferIsNotFound)
{
    // A folder whose path is longer than MAX_PATH, on the search path, holding a copy of notepad.
    WCHAR szTemp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szTemp);
    // The prefix lifts the MAX_PATH limit for the wide file functions; without it the deep folders
    // could not be created. The backslash that ends the temporary path is cut off, as each round
    // of the loop adds its own.
    CStringW strFolder = CStringW(L"\\\\?\\") + szTemp;
    strFolder.TrimRight(L'\\');
    // Each round adds 32 characters until the path has at least 280: a start of 30 needs eight
    // rounds and ends at 286. The folders are not removed afterwards, so a later run finds them
    // and must accept that they exist.
    while (strFolder.GetLength() < MAX_PATH + 20) {
        strFolder += L"\\uix_long_folder_name_for_search";
        ASSERT_TRUE(::CreateDirectoryW(strFolder, NULL) || ::GetLastError() == ERROR_ALREADY_EXISTS)
            << ::GetLastError() << " " << CStringA(strFolder).GetString();
    }
    WCHAR szNotepad[MAX_PATH];
    ASSERT_NE(0u, ::SearchPathW(NULL, L"notepad.exe", NULL, MAX_PATH, szNotepad, NULL));
    ASSERT_TRUE(::CopyFileW(szNotepad, strFolder + L"\\uixlongtool.exe", FALSE)) << ::GetLastError();
    WCHAR szPath[32767];
    ::GetEnvironmentVariableW(L"PATH", szPath, 32767);
    // Kept to restore the variable at the end. In the new value Mid(4) drops the four characters
    // of the prefix, which leaves a plain folder path that is still longer than MAX_PATH, and puts
    // it in front of the old entries.
    const CStringW strSaved = szPath;
    ::SetEnvironmentVariableW(L"PATH", strFolder.Mid(4) + L";" + strSaved);

    CUIXUserTool reference;
    const HICON hToolIcon = IconFor(_T("uix_no_such_program_anywhere"), reference);
    CUIXUserTool tool;
    // The file exists and is on the path, but its full name does not fit the buffer. The tool must
    // get the same shared icon as for a missing program and not use a path that was never filled
    // in.
    EXPECT_EQ(hToolIcon, IconFor(_T("uixlongtool.exe"), tool));
    ::SetEnvironmentVariableW(L"PATH", strSaved);
    ::DeleteFileW(strFolder + L"\\uixlongtool.exe");
}

TEST(UserTool, TheIconIsCentredButNeverLeftOfOrAboveTheRectangle)
{
    // Half the spare space goes to the left and above. A rectangle 17 wide leaves (17 - 16) / 2 =
    // 0, so the icon starts at its edge. One 8 wide would give (8 - 16) / 2 = -4, which is held at
    // 0.
    struct Case
    {
        CRect rect;
        CPoint topLeft;
    } const cases[] = {
        {CRect(4, 4, 44, 44), CPoint(16, 16)},  // (40 - 16) / 2 = 12 inside
        {CRect(10, 6, 27, 23), CPoint(10, 6)},  // one spare pixel rounds towards zero
        {CRect(20, 20, 28, 28), CPoint(20, 20)}, // smaller than the icon
    };
    for (const Case& c : cases) {
        CTestTool tool;
        tool.SetIcon(SolidIcon(16, RGB(255, 0, 0)));
        Canvas canvas(64, 64);
        tool.DrawToolIcon(&canvas.dc, c.rect);
        // The two opposite corners must be red and the pixels just left of and above the icon
        // white, which fixes its place. The count of 256 shows that it is neither scaled nor
        // clipped, even where it reaches beyond the small rectangle.
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(c.topLeft.x, c.topLeft.y)) << c.rect.left;
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(c.topLeft.x + 15, c.topLeft.y + 15)) << c.rect.left;
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(c.topLeft.x - 1, c.topLeft.y)) << c.rect.left;
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(c.topLeft.x, c.topLeft.y - 1)) << c.rect.left;
        EXPECT_EQ(16 * 16, canvas.Count(RGB(255, 0, 0)));
    }
    // A tool without a command or an icon draws nothing, so the canvas stays white all over.
    CUIXUserTool empty;
    Canvas canvas(16, 16);
    empty.DrawToolIcon(&canvas.dc, CRect(0, 0, 16, 16));
    EXPECT_EQ(16 * 16, canvas.Count(RGB(255, 255, 255)));
}

TEST(UserTool, RunStartsTheCommandThroughTheShellAndAnswersItsSuccess)
{
    // The procedure is static, so it is put back at the end. The test uses only EXPECT checks,
    // which do not leave the function, so that line is reached even after a failure.
    const UIX_SHELLEXECUTE_PROC pfnSaved = CUIXUserTool::ShellExecuteProc;
    CUIXUserTool::ShellExecuteProc = RecordShell;
    g_shell = ShellCall();
    CUIXUserTool tool;
    EXPECT_FALSE(tool.Run());
    EXPECT_EQ(0, g_shell.calls) << "nothing to start";

    tool.SetCommand(_T("C:\\tools\\x.exe"));
    tool.arguments = _T("-v");
    struct Case
    {
        // 33 and 32 are the two sides of the limit: the shell's answer means success only when it
        // is greater than 32.
        INT_PTR answer;
        BOOL result;
    } const cases[] = {{42, TRUE}, {33, TRUE}, {32, FALSE}, {2, FALSE}};
    for (const Case& c : cases) {
        g_shell.answer = c.answer;
        EXPECT_EQ(c.result, tool.Run()) << c.answer;
    }
    EXPECT_EQ(4, g_shell.calls);
    EXPECT_EQ(CString(_T("C:\\tools\\x.exe")), g_shell.file);
    EXPECT_EQ(CString(_T("-v")), g_shell.parameters);
    EXPECT_EQ(CString(), g_shell.directory);
    EXPECT_EQ(SW_SHOWNORMAL, g_shell.show);
    CUIXUserTool::ShellExecuteProc = pfnSaved;
}

TEST(UserTool, CopiesItsImageToTheClipboardOrSaysItCannot)
{
    CTestTool tool;
    tool.SetIcon(SolidIcon(16, RGB(0, 0, 255)));
    ASSERT_TRUE(tool.CopyImageToClipboard());
    ASSERT_TRUE(::OpenClipboard(NULL));
    // The bitmap belongs to the clipboard: it may be used only until CloseClipboard and must not
    // be deleted here.
    HBITMAP hBitmap = (HBITMAP)::GetClipboardData(CF_BITMAP);
    ASSERT_NE((HBITMAP)NULL, hBitmap);
    BITMAP bitmap = {};
    ::GetObject(hBitmap, sizeof(bitmap), &bitmap);
    EXPECT_EQ(g_uixGlobalData.smallIconWidth, bitmap.bmWidth);
    // The image is copied onto a canvas so that its pixels can be read with At after the clipboard
    // has been closed.
    Canvas canvas(bitmap.bmWidth, bitmap.bmHeight);
    CDC dcSource;
    dcSource.CreateCompatibleDC(&canvas.dc);
    HGDIOBJ hOld = ::SelectObject(dcSource, hBitmap);
    canvas.dc.BitBlt(0, 0, bitmap.bmWidth, bitmap.bmHeight, &dcSource, 0, 0, SRCCOPY);
    ::SelectObject(dcSource, hOld);
    ::CloseClipboard();
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(bitmap.bmWidth / 2, bitmap.bmHeight / 2));

    // Another window holds the clipboard open: the copy fails and says so.
    CWnd holder;
    // The clipboard must be held by a real window, since opening it fails only while another
    // window has it open.
    ASSERT_TRUE(holder.CreateEx(0, AfxRegisterWndClass(0), _T("holder"), WS_POPUP, CRect(0, 0, 1, 1), NULL, 0));
    ASSERT_TRUE(::OpenClipboard(holder.GetSafeHwnd()));
    theApp.answer = IDOK;
    theApp.prompts.RemoveAll();
    EXPECT_FALSE(tool.CopyImageToClipboard());
    ::CloseClipboard();
    theApp.answer = 0;
    ASSERT_EQ(1, theApp.prompts.GetSize());
    EXPECT_EQ(CString(_T("Can't copy bitmap image into the clipboard!")), theApp.prompts[0]);
    holder.DestroyWindow();
}

namespace {

// A look whose light-image question runs out of memory, as a drawing step of the copy may.
class CFailingLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CFailingLook)
public:
    // Throws on every call, which takes the copy out of its normal path in the middle of drawing.
    BOOL IsLightImageMode() override { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(CFailingLook, CUIXVisualManager)

} // namespace

// An exception while the image is drawn is caught: the copy says "Toolbar internal error" and answers FALSE, and
// the clipboard is left free for the next copy.
TEST(UserTool, AnExceptionWhileCopyingTheImageIsReportedAndAnswersFalse)
{
    CTestTool tool;
    tool.SetIcon(SolidIcon(16, RGB(0, 0, 255)));
    // The look applies to the whole program, so the class in use is remembered and set again as
    // soon as the copy has been tried.
    CRuntimeClass* pSavedClass = CUIXVisualManager::GetManagerClass();
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFailingLook)));
    CUIXVisualManager::GetInstance();
    theApp.answer = IDOK;
    theApp.prompts.RemoveAll();
    // Kept in a variable so that the look and the prompt answer are restored before the checks,
    // one of which is an ASSERT that would leave the test early.
    const BOOL bCopied = tool.CopyImageToClipboard();
    CUIXVisualManager::SetManagerClass(pSavedClass);
    CUIXVisualManager::GetInstance();
    theApp.answer = 0;
    EXPECT_FALSE(bCopied);
    ASSERT_EQ(1, theApp.prompts.GetSize());
    EXPECT_EQ(CString(_T("Toolbar internal error. Please contact your application vendor.")), theApp.prompts[0]);
    // Runs with the former look again. It could not succeed if the failed attempt had left the
    // clipboard open.
    EXPECT_TRUE(tool.CopyImageToClipboard()) << "the clipboard is free again";
}
