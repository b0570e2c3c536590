// The colour dialog run modally: each case posts itself a script that runs inside the dialog's own message loop
// and drives the dialog with the real mouse and keyboard or with posted messages, then reads back the colours,
// the page fields, the clipboard and the dialog's result.
#include "UIXColorDialog.h"
#include "UIXColorPage1.h"
#include "UIXColorPage2.h"
#include "UIXGlobalData.h"
#include "UIXPropertySheetCtrl.h"
#include "uilib_res.h"

#include "controls_testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A case builds a CScriptedColorDialog on its stack, stores a lambda in it and calls DoModal,
// which comes back after the script or its input has closed the dialog. OnInitDialog posts
// kRunScript, and WindowProc runs the lambda when the modal loop delivers that message. What a
// script finds out goes into locals captured by reference, to be compared after DoModal. The
// screen picker blocks the script itself, so those cases start a thread timer first and let
// PickStep act from within the picker's loop. The case for low colour depths changes global state
// and uses a thread hook instead, because there the scripted window does not appear.
const UINT kRunScript = WM_APP + 40;

class CScriptedColorDialog : public CUIXColorDialog
{
public:
    // Without a palette from the caller the dialog makes its own and sets ownPalette; the palette
    // case checks both ways.
    CScriptedColorDialog(COLORREF clr, HPALETTE hPalette = NULL) : CUIXColorDialog(clr, 0, NULL, hPalette) {}

    std::function<void(CScriptedColorDialog&)> script;

    CUIXColorPickerCtrl& Hexagon() { return page1->hexagon; }
    CUIXColorPickerCtrl& Grey() { return page1->grey; }
    // Cell centres are client coordinates while the mouse helpers take screen ones. The point is
    // passed by value, so converting it leaves the caller's copy alone.
    CPoint ScreenPoint(CWnd& wnd, CPoint pt)
    {
        wnd.ClientToScreen(&pt);
        return pt;
    }
    void ShowCustomPage()
    {
        sheet->SetActivePage(1);
        Pump(30);
    }
    // Looks the field up by its id, so page2 must already have its window; the cases call
    // ShowCustomPage first.
    CString FieldText(UINT nId)
    {
        CString str;
        page2->GetDlgItem(nId)->GetWindowText(str);
        return str;
    }

protected:
    BOOL OnInitDialog() override
    {
        BOOL bResult = CUIXColorDialog::OnInitDialog();
        // A fixed place on top of other windows, so that real clicks land on the dialog.
        SetWindowPos(&CWnd::wndTopMost, 200, 150, 0, 0, SWP_NOSIZE);
        // Posted rather than sent: a sent message would run the script inside OnInitDialog, before
        // the modal loop is there to deliver its input.
        PostMessage(kRunScript);
        return bResult;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRunScript) {
            SetForegroundWindow();
            Pump(30);
            // Calling an empty std::function throws, so a dialog without a script simply stays
            // open.
            if (script)
                script(*this);
            return 0;
        }
        return CUIXColorDialog::WindowProc(message, wParam, lParam);
    }
};

class ColorDialogTest : public testing::Test
{
protected:
    // Parks the cursor outside the dialog's place at (200, 150), so the next dialog does not open
    // under it.
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }
};

TEST_F(ColorDialogTest, HexagonAndGreyClicksChooseTheColourEverywhere)
{
    CScriptedColorDialog dlg(RGB(10, 20, 30));
    COLORREF clrHex = 0, clrGrey = 0;
    dlg.script = [&](CScriptedColorDialog& d) {
        ASSERT_EQ(127, d.Hexagon().GetCellCount());
        const CUIXCellObj* pCell = d.Hexagon().GetCell(30);
        clrHex = pCell->color;
        RealClick(d.ScreenPoint(d.Hexagon(), CPoint(pCell->centerX, pCell->centerY)));
        EXPECT_EQ(clrHex, d.newColor);
        EXPECT_EQ(clrHex, d.Grey().color);
        EXPECT_EQ(clrHex, d.preview.color);
        // The Custom page has not been opened yet, so this reads the page's member and not an edit
        // field.
        EXPECT_EQ(GetRValue(clrHex), d.page2->red);

        // Grey 240 - 15 x 4 = 180; white in the hexagon too.
        ASSERT_EQ(17, d.Grey().GetCellCount());
        // Cell 0 is white and the greys begin at cell 1, so cell 5 is the grey four steps down.
        const CUIXCellObj* pGrey = d.Grey().GetCell(5);
        clrGrey = pGrey->color;
        RealClick(d.ScreenPoint(d.Grey(), CPoint(pGrey->centerX, pGrey->centerY)));
        EXPECT_EQ(clrGrey, d.newColor);
        EXPECT_EQ(clrGrey, d.Hexagon().color);
        const CUIXCellObj* pWhite = d.Grey().GetCell(0);
        RealClick(d.ScreenPoint(d.Grey(), CPoint(pWhite->centerX, pWhite->centerY)));
        // FindCell gives an index: 0 is the white centre cell, not a failure.
        EXPECT_EQ(0, d.Hexagon().FindCell(RGB(255, 255, 255)));
        EXPECT_EQ(RGB(255, 255, 255), d.Hexagon().color);
        EXPECT_EQ(255, d.page2->luminance);

        SaveWindowPicture(&d, _T("color_dialog_standard"));
        // With the Custom page open, a hexagon colour stays exactly that colour.
        d.ShowCustomPage();
        SaveWindowPicture(&d, _T("color_dialog_custom"));
        d.sheet->SetActivePage(0);
        Pump(30);
        // The page's fields now exist, and a change in them can set the colour. Filling them from
        // the hexagon must not feed a rounded colour back into newColor. pCell is still the cell
        // fetched before the page switch.
        RealClick(d.ScreenPoint(d.Hexagon(), CPoint(pCell->centerX, pCell->centerY)));
        EXPECT_EQ(clrHex, d.newColor);
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // Cancel does not put the start colour back into newColor, so a caller has to look at
    // DoModal's result before using it.
    EXPECT_EQ(clrHex, dlg.newColor);
    // If both cells had the same colour, the checks after the clicks could not show that anything
    // changed.
    EXPECT_NE(clrGrey, clrHex);
}

TEST_F(ColorDialogTest, CustomPageTakesRedAbove255As255AndFollowsTheLuminanceDrag)
{
    CScriptedColorDialog dlg(RGB(0, 100, 200));
    dlg.script = [&](CScriptedColorDialog& d) {
        d.ShowCustomPage();
        ASSERT_TRUE(d.page2->initialised);
        EXPECT_EQ(_T("100"), d.FieldText(IDC_UIX_COLOR_GREEN));
        CEdit* pRed = (CEdit*)d.page2->GetDlgItem(IDC_UIX_COLOR_RED);
        pRed->SetFocus();
        // Selects the whole text, so the first digit replaces the old 0 instead of joining it.
        pRed->SetSel(0, -1);
        // The virtual-key codes of the digits equal their characters. The field passes through 3
        // and 30 before 300, which is cut to 255; pumping after each key lets the page handle that
        // step.
        for (WORD key : {'3', '0', '0'}) {
            RealKey(key, TRUE);
            RealKey(key, FALSE);
            Pump(20);
        }
        EXPECT_EQ(RGB(255, 100, 200), d.newColor);
        EXPECT_EQ(_T("255"), d.FieldText(IDC_UIX_COLOR_RED));
        EXPECT_EQ(RGB(255, 100, 200), d.Hexagon().color);

        // Dragging the luminance marker: luminance and RGB fields change, hue, saturation and the image do not.
        const CString strHue = d.FieldText(IDC_UIX_COLOR_HUE_EDIT), strSat = d.FieldText(IDC_UIX_COLOR_SAT_EDIT);
        const CString strLum = d.FieldText(IDC_UIX_COLOR_LUM_EDIT);
        // Forces the pending paint, so that the spectrum bitmap exists before its handle is noted.
        d.page2->spectrum.UpdateWindow();
        const HGDIOBJ hSpectrum = d.page2->spectrum.spectrum.GetSafeHandle();
        CRect rectBar;
        d.page2->luminanceBar.GetClientRect(rectBar);
        // Pressing at half height and moving up to a fifth raises the luminance. RGB(255, 100,
        // 200) has (255 + 100) / 2 / 255, about 0.70; on a bar 100 pixels high, row 20 would stand
        // for (95 - 20) / 90, about 0.83, so the field has to change.
        RealMouseAt(d.ScreenPoint(d.page2->luminanceBar, CPoint(5, rectBar.Height() / 2)));
        RealMouseButton(MOUSEEVENTF_LEFTDOWN);
        RealMouseAt(d.ScreenPoint(d.page2->luminanceBar, CPoint(5, rectBar.Height() / 5)));
        RealMouseButton(MOUSEEVENTF_LEFTUP);
        EXPECT_NE(strLum, d.FieldText(IDC_UIX_COLOR_LUM_EDIT));
        EXPECT_EQ(strHue, d.FieldText(IDC_UIX_COLOR_HUE_EDIT));
        EXPECT_EQ(strSat, d.FieldText(IDC_UIX_COLOR_SAT_EDIT));
        EXPECT_NE(RGB(255, 100, 200), d.newColor);
        EXPECT_EQ(d.newColor, RGB(d.page2->red, d.page2->green, d.page2->blue));
        // The same GDI handle means that the spectrum was not rendered again during the drag.
        EXPECT_EQ(hSpectrum, d.page2->spectrum.spectrum.GetSafeHandle());
        d.EndDialog(IDCANCEL);
    };
    dlg.DoModal();
}

TEST_F(ColorDialogTest, DoubleClickOnACellEndsWithOkAndCtrlInsertCopiesTheColour)
{
    CScriptedColorDialog dlg(RGB(255, 128, 0));
    CString strCopied;
    dlg.script = [&](CScriptedColorDialog& d) {
        // Ctrl held in the thread's key state (an injected key is undone by the X server's own key state), then
        // Insert as the loop hands it on.
        d.GetDlgItem(IDOK)->SetFocus();
        BYTE keys[256];
        ::GetKeyboardState(keys);
        const BYTE nCtrl = keys[VK_CONTROL];
        // The high bit of a key's state byte means that the key is down.
        keys[VK_CONTROL] |= 0x80;
        ::SetKeyboardState(keys);
        DispatchAsLoop(d.GetDlgItem(IDOK)->m_hWnd, WM_KEYDOWN, VK_INSERT, 0);
        // Put back before the clicks, so that Ctrl does not stay down for the rest of the thread's
        // input.
        keys[VK_CONTROL] = nCtrl;
        ::SetKeyboardState(keys);
        if (::OpenClipboard(NULL)) {
            // The handle belongs to the clipboard and is not freed here; the text is copied into
            // strCopied before the unlock and the close.
            if (HANDLE hText = ::GetClipboardData(CF_UNICODETEXT)) {
                strCopied = (LPCWSTR)::GlobalLock(hText);
                ::GlobalUnlock(hText);
            }
            ::CloseClipboard();
        }
        const CUIXCellObj* pCell = d.Hexagon().GetCell(12);
        const CPoint pt = d.ScreenPoint(d.Hexagon(), CPoint(pCell->centerX, pCell->centerY));
        RealMouseAt(pt);
        // Two presses at one point with no pause make a double click. The script does not call
        // EndDialog, so the IDOK below can come from the cell alone.
        for (int i = 0; i < 2; i++) {
            RealMouseButton(MOUSEEVENTF_LEFTDOWN);
            RealMouseButton(MOUSEEVENTF_LEFTUP);
        }
    };
    EXPECT_EQ(IDOK, dlg.DoModal());
    // The start colour, because the copy came before the click on the cell.
    EXPECT_EQ(_T("RGB (255, 128, 0)"), strCopied);
}

// The screen picker runs its own loop inside the select command: the steps come from a thread timer whose
// messages that loop dispatches.
struct PickStep
{
    // Static because a timer procedure gets no pointer of the caller's. The stored lambda refers
    // to locals of a running case, so it must not fire after that case has ended.
    static std::function<void()> step;
    // A thread timer repeats until it is killed. Killing it first makes the step run once, even if
    // the step pumps messages itself.
    static void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(NULL, id);
        if (step)
            step();
    }
};
std::function<void()> PickStep::step;

TEST_F(ColorDialogTest, ScreenPickerEscapeRestoresEnterKeepsAndAClickUpdatesThePages)
{
    // Enter and a click both keep the picked colour in newColor, but the click alone passes it on
    // to the pages; Escape puts the start colour back.
    struct Case { UINT message; WPARAM wParam; BOOL keepsPicked, pagesUpdated; };
    const Case cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, FALSE, FALSE}, {WM_KEYDOWN, VK_RETURN, TRUE, FALSE}, {WM_LBUTTONDOWN, 0, TRUE, TRUE}};
    const COLORREF kStart = RGB(1, 2, 3);
    for (const Case& c : cases) {
        CScriptedColorDialog dlg(kStart);
        COLORREF clrPicked = CLR_INVALID;
        // CLR_INVALID also differs from kStart, so comparing clrPicked could not show that the
        // step ran; this flag does.
        BOOL bWasPicking = FALSE;
        dlg.script = [&](CScriptedColorDialog& d) {
            PickStep::step = [&] {
                bWasPicking = d.picking;
                // Over the dialog's own OK button, a colour that is not the start colour.
                const CPoint pt(20, 20);
                // Sent, so newColor is already the colour under the point when the next line reads
                // it.
                d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
                clrPicked = d.newColor;
                // Posted, because the picker's own loop has to fetch the message that ends the
                // picking.
                d.PostMessage(c.message, c.wParam, MAKELPARAM(pt.x, pt.y));
            };
            ::SetTimer(NULL, 0, 10, PickStep::Proc);
            // Returns when the picker's loop has ended, so the checks below see the final state.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_COLOR_SELECT, BN_CLICKED));
            EXPECT_FALSE(d.picking);
            EXPECT_EQ(c.keepsPicked ? clrPicked : kStart, d.newColor);
            EXPECT_EQ(c.pagesUpdated ? clrPicked : kStart, d.Grey().color);
            d.EndDialog(IDCANCEL);
        };
        dlg.DoModal();
        EXPECT_TRUE(bWasPicking);
        EXPECT_NE(kStart, clrPicked);
    }
}

TEST_F(ColorDialogTest, AQuitWhilePickingEndsThePickerAndComesBackOut)
{
    CScriptedColorDialog dlg(RGB(1, 2, 3));
    dlg.script = [&](CScriptedColorDialog& d) {
        PickStep::step = [] { ::PostQuitMessage(7); };
        ::SetTimer(NULL, 0, 10, PickStep::Proc);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_COLOR_SELECT, BN_CLICKED));
        EXPECT_FALSE(d.picking);
        MSG msg;
        // The picker must leave its loop on WM_QUIT and still hand it on with its exit code.
        // Taking it out of the queue here keeps it from ending the dialog's loop or a later
        // case's.
        EXPECT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(7, (int)msg.wParam);
        d.EndDialog(IDCANCEL);
    };
    dlg.DoModal();
}

TEST_F(ColorDialogTest, ACallersPaletteOutlivesTheDialog)
{
    CClientDC dc(NULL);
    CPalette palette;
    ASSERT_TRUE(palette.CreateHalftonePalette(&dc));
    {
        CScriptedColorDialog dlg(RGB(0, 0, 0), (HPALETTE)palette.GetSafeHandle());
        dlg.script = [](CScriptedColorDialog& d) {
            EXPECT_FALSE(d.ownPalette);
            d.EndDialog(IDOK);
        };
        dlg.DoModal();
    }
    // GetObjectType gives OBJ_PAL for a live palette and 0 for a deleted one.
    EXPECT_EQ((DWORD)OBJ_PAL, ::GetObjectType(palette.GetSafeHandle()));

    CScriptedColorDialog own(RGB(0, 0, 0));
    HPALETTE hOwn = NULL;
    own.script = [&](CScriptedColorDialog& d) {
        EXPECT_TRUE(d.ownPalette);
        hOwn = (HPALETTE)d.palette->GetSafeHandle();
        d.EndDialog(IDOK);
    };
    own.DoModal();
    // The object own still exists here, so its palette must be gone once DoModal returns, not
    // merely after the destructor.
    EXPECT_EQ(0u, ::GetObjectType(hOwn));
}

HHOOK g_hook = NULL;
HWND g_hStandard = NULL;

// On HCBT_ACTIVATE wParam is the window about to become active. The first one is taken for the
// standard dialog and gets a posted OK, which waits until its loop runs; later activations are
// ignored.
LRESULT CALLBACK CloseStandardDialog(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && g_hStandard == NULL) {
        g_hStandard = (HWND)wParam;
        ::PostMessage(g_hStandard, WM_COMMAND, IDOK, 0);
    }
    // A nonzero result would stop the activation, so the next hook's answer is passed back.
    return ::CallNextHookEx(g_hook, nCode, wParam, lParam);
}

TEST_F(ColorDialogTest, BelowEightBitsTheStandardDialogRunsInstead)
{
    const int nBits = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 4;
    g_hook = ::SetWindowsHookEx(WH_CBT, CloseStandardDialog, NULL, ::GetCurrentThreadId());
    CScriptedColorDialog dlg(RGB(0, 128, 0));
    BOOL bScriptRan = FALSE;
    dlg.script = [&](CScriptedColorDialog&) { bScriptRan = TRUE; };
    const INT_PTR nResult = dlg.DoModal();
    ::UnhookWindowsHookEx(g_hook);
    // Restored before the checks, since a failing ASSERT returns at once and would leave the low
    // depth to later cases.
    g_uixGlobalData.bitsPerPixel = nBits;
    EXPECT_EQ(IDOK, nResult);
    ASSERT_NE(nullptr, g_hStandard);
    EXPECT_NE(dlg.m_hWnd, g_hStandard);
    EXPECT_EQ(RGB(0, 128, 0), dlg.newColor);
    // No sheet was made, so the dialog's own window was never built.
    EXPECT_EQ(nullptr, dlg.sheet);
}

} // namespace
