// The 2007 look's owner-drawn frames: the activation state each window is given (and the repaint it asks for),
// the window regions by kind of window, and the split of a frame's window text into title and document.
#include "UIXDialog.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

typedef CUIXVisualManager2007 VM;

// A top-level window that counts the non-client repaints it is sent.
class CNcLogWnd : public CWnd
{
public:
    int ncPaints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCPAINT)
            ncPaints++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

BOOL RegionHas(const CRgn& rgn, int x, int y)
{
    return rgn.PtInRegion(x, y);
}

} // namespace

typedef FullStyle2007Test Frame2007;

// Activation stores the state under the window and repaints its non-client area; a window kept active by its
// frame stays active, a disabled one counts as inactive.
TEST_F(Frame2007, ActivationStoresTheStateAndRepaints)
{
    const struct {
        const char* what;
        BOOL app;          // through the application's activation rather than the non-client one
        BOOL active, stayActive, disabled;
        BOOL stored;
    } cases[] = {
        {"activated", FALSE, TRUE, FALSE, FALSE, TRUE},
        {"deactivated", FALSE, FALSE, FALSE, FALSE, FALSE},
        {"deactivated but kept active", FALSE, FALSE, TRUE, FALSE, TRUE},
        {"activated while disabled", FALSE, TRUE, FALSE, TRUE, FALSE},
        {"application activated", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"application deactivated, kept-active flag ignored", TRUE, FALSE, TRUE, FALSE, FALSE},
        {"application activated while disabled", TRUE, TRUE, FALSE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CNcLogWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("Log"), WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                                 CRect(50, 50, 250, 200), NULL, 0));
        if (c.stayActive)
            wnd.m_nFlags |= WF_STAYACTIVE;
        wnd.EnableWindow(!c.disabled);
        wnd.ncPaints = 0;
        if (c.app)
            vm->OnActivateApp(&wnd, c.active);
        else
            EXPECT_TRUE(vm->OnNcActivate(&wnd, c.active)) << c.what;
        EXPECT_EQ(c.stored, vm->IsWindowActive(&wnd)) << c.what;
        EXPECT_EQ(1, wnd.ncPaints) << c.what;
        wnd.m_nFlags &= ~WF_STAYACTIVE;
        wnd.DestroyWindow();
    }
    // No window: nothing to do.
    CWnd none;
    EXPECT_FALSE(vm->OnNcActivate(&none, TRUE));
}

// Regions by kind of window: rounded frames, dialogs with a caption rounded at the top only, a rectangle one
// pixel larger for a dialog without caption, none for a zoomed window.
TEST_F(Frame2007, WindowRegions)
{
    const CSize size(300, 200);
    // A plain frame window: all four corners rounded.
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("Frame"), WS_POPUP | WS_CAPTION, CRect(0, 0, 300, 200),
                                 NULL, 0));
        EXPECT_TRUE(vm->OnSetWindowRegion(&wnd, size));
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, wnd.GetWindowRgn((HRGN)rgn.GetSafeHandle()));
        EXPECT_FALSE(RegionHas(rgn, 0, 0));
        EXPECT_TRUE(RegionHas(rgn, 4, 4));
        EXPECT_FALSE(RegionHas(rgn, 0, 199));
        EXPECT_FALSE(RegionHas(rgn, 299, 199));
        EXPECT_TRUE(RegionHas(rgn, 150, 199));
        wnd.DestroyWindow();
    }
    // A zoomed window loses its region.
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("Zoomed"), WS_POPUP | WS_CAPTION | WS_MAXIMIZE,
                                 CRect(0, 0, 300, 200), NULL, 0));
        CRgn old;
        old.CreateRectRgn(0, 0, 10, 10);
        wnd.SetWindowRgn((HRGN)old.Detach(), FALSE);
        ASSERT_TRUE(wnd.IsZoomed());
        EXPECT_TRUE(vm->OnSetWindowRegion(&wnd, size));
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(ERROR, wnd.GetWindowRgn((HRGN)rgn.GetSafeHandle()));
        wnd.DestroyWindow();
    }
    // Dialogs, with and without a caption.
    const struct {
        DWORD style;
        BOOL topLeftIn, bottomLeftIn;
        CRect box;   // null: not checked
    } dialogs[] = {
        {WS_POPUP | WS_CAPTION, FALSE, TRUE, CRect()},
        {WS_POPUP | WS_BORDER, TRUE, TRUE, CRect(0, 0, 301, 201)},
    };
    for (const auto& d : dialogs) {
        std::vector<WORD> words = EmptyDialogTemplate(d.style);
        CUIXDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(words.data()), NULL));
        EXPECT_TRUE(vm->OnSetWindowRegion(&dialog, size)) << d.style;
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, dialog.GetWindowRgn((HRGN)rgn.GetSafeHandle()));
        EXPECT_EQ(d.topLeftIn, RegionHas(rgn, 0, 0)) << d.style;
        EXPECT_TRUE(RegionHas(rgn, 150, 5)) << d.style;
        EXPECT_EQ(d.bottomLeftIn, RegionHas(rgn, 0, 199)) << d.style;
        CRect box;
        rgn.GetRgnBox(box);
        if (!d.box.IsRectNull()) {
            EXPECT_EQ(d.box, box) << d.style;
        }
        dialog.DestroyWindow();
    }
}

// The window text splits into a title part that keeps the separator and the rest; only where the frame's title
// stands at the start (at the end with the prefix flag), and the separator shows once.
TEST(Frame2007Title, SplitFrameTitle)
{
    const struct {
        LPCTSTR text, frameTitle;
        BOOL prefix;
        LPCTSTR title, document;
    } cases[] = {
        {_T("App - Doc.txt"), _T("App"), FALSE, _T("App - "), _T("Doc.txt")},
        {_T("Doc.txt - App"), _T("App"), TRUE, _T(" - App"), _T("Doc.txt")},
        {_T("Doc.txt"), _T(""), FALSE, _T(""), _T("Doc.txt")},
        // The title elsewhere in the text: no split.
        {_T("My App - Doc"), _T("App"), FALSE, _T("My App - Doc"), _T("")},
        {_T("App - Doc - App2"), _T("App"), TRUE, _T("App - Doc - App2"), _T("")},
        // The title alone, or too short a text for a separator.
        {_T("App"), _T("App"), FALSE, _T("App"), _T("")},
        {_T("App -"), _T("App"), TRUE, _T("App -"), _T("")},
    };
    for (const auto& c : cases) {
        CString strTitle, strDocument;
        VM::SplitFrameTitle(c.text, c.frameTitle, c.prefix, strTitle, strDocument);
        EXPECT_STREQ(c.title, strTitle) << c.text;
        EXPECT_STREQ(c.document, strDocument) << c.text;
    }
}

// The non-client area painted into a shown window and read back through its window DC: the border in the
// active or inactive image, and none around a maximised frame, whose caption reaches over the frame's edges.
TEST_F(Frame2007, NonClientPixels)
{
    ASSERT_TRUE(vm->m_ctrlMainBorder.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm->m_ctrlMainBorderAppCaption.Create(FaceParams(IDB_TEST_RENDERER32)));
    const COLORREF kUnpainted = RGB(1, 2, 3);
    const struct {
        const char* what;
        DWORD extraStyle;
        BOOL active;
        COLORREF leftBorder;
    } cases[] = {
        {"active", 0, TRUE, FaceColor(partLeft, 0)},
        {"inactive", 0, FALSE, FaceColor(partLeft, 1)},
        {"maximised: no border", WS_MAXIMIZE, TRUE, kUnpainted},
    };
    for (const auto& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_CAPTION | WS_THICKFRAME | c.extraStyle,
                                 CRect(40, 40, 340, 240), NULL, 0));
        wnd.SetWindowPos(&CWnd::wndTopMost, 40, 40, 300, 200, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        wnd.UpdateWindow();
        vm->SetActive(&wnd, c.active);
        CRect rectWindow;
        wnd.GetWindowRect(rectWindow);
        CWindowDC dc(&wnd);
        dc.FillSolidRect(0, 0, rectWindow.Width(), rectWindow.Height(), kUnpainted);
        CObList buttons;
        EXPECT_TRUE(vm->OnNcPaint(&wnd, buttons, CRect())) << c.what;
        Canvas canvas(rectWindow.Width(), rectWindow.Height(), kCanvas);
        canvas.dc.BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dc, 0, 0, SRCCOPY);
        const int y = rectWindow.Height() / 2;
        EXPECT_EQ(c.leftBorder, canvas.At(0, y)) << c.what;
        // The client area is left alone.
        EXPECT_EQ(kUnpainted, canvas.At(rectWindow.Width() / 2, y)) << c.what;
        // The caption band's top-left corner, drawn from above the window when maximised.
        if (c.extraStyle == 0) {
            EXPECT_EQ(FaceColor(partTopLeft, c.active ? 0 : 1), canvas.At(1, 1)) << c.what;
        }
        wnd.DestroyWindow();
    }
}
