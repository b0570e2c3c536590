// The library dialog from templates: its children become library controls by window class, statics and buttons
// get their brushes, the background is filled from a brush, a bitmap, the visual manager or white, OK and Cancel
// follow backstage mode and popup hosts, the layout refuses foreign classes and sizes the dialog with a grip,
// the placement makes a round trip through the registry, glass bands reach the right children and are filled
// black, and a visual manager that draws captions gets the dialog's caption, border and buttons.
// With UIX_SCREENSHOT_DIR set, pictures of a library dialog are written there.
#include "UIXComboBox.h"
#include "UIXControlsLayout.h"
#include "UIXEdit.h"
#include "UIXGroup.h"
#include "UIXProgressCtrl.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXRegistryScope.h"
#include "UIXRibbonBackstageView.h"
#include "UIXScrollBar.h"
#include "UIXSliderCtrl.h"
#include "UIXSpinButtonCtrl.h"
#include "UIXStatic.h"
#include "UIXWorkspace.h"

#include "UIXClosePopupDialogImpl.h"
#include "canvas_testing.h"
#include "controls_testing.h"
#include "gdi_testing.h"
#include "library_dialog_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// MFC expects one CWinApp object in the program, and DECLARE_TEST_APPLICATION is given this one.
// It stands at file scope because the system-change test points its m_pMainWnd at a window of its
// own and puts NULL back at the end.
static CWinApp s_dialogApp(_T("LibraryDialogTests"));
DECLARE_TEST_APPLICATION(s_dialogApp);


namespace {

const CPoint kDialogOrigin(60, 60);

// Returns the raw handle, or NULL when the dialog has no such control. CWnd::GetDlgItem could make
// a temporary MFC object for the child, which would blur what Wrapper looks for.
HWND Item(CWnd& dialog, UINT nID)
{
    return ::GetDlgItem(dialog.GetSafeHwnd(), nID);
}

// FromHandlePermanent finds only objects that were really attached to the window and never makes a
// temporary one as FromHandle does. A NULL from here therefore means that the control was not
// wrapped.
CWnd* Wrapper(CWnd& dialog, UINT nID)
{
    return CWnd::FromHandlePermanent(Item(dialog, nID));
}

// The client area as WM_ERASEBKGND paints it, over a canvas filled with a colour no fill uses.
const COLORREF kUnpainted = RGB(255, 0, 255);

// The dialog erases into a memory canvas instead of the screen, so this works on a dialog that was
// never shown. A pixel that still has kUnpainted afterwards is one the handler did not touch.
std::unique_ptr<Canvas> Erase(CWnd& dialog)
{
    CRect rect;
    dialog.GetClientRect(rect);
    auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), kUnpainted);
    dialog.SendMessage(WM_ERASEBKGND, (WPARAM)canvas->dc.GetSafeHdc());
    return canvas;
}

// The caller gets the handle, and nothing here deletes the bitmap.
HBITMAP SolidBitmap(int cx, int cy, COLORREF color)
{
    CClientDC dcScreen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    // The bitmap is made compatible with the screen, not with the memory DC: a new memory DC holds
    // a monochrome bitmap, and a bitmap compatible with it would lose the colour.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(dcScreen.GetSafeHdc(), cx, cy);
    // The DC's first bitmap is kept and selected again before returning, because a bitmap can be
    // selected into only one DC at a time and the caller will want to draw this one.
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    dc.FillSolidRect(0, 0, cx, cy, color);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return hBitmap;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Child substitution

TEST(DialogSubstitution, EveryStandardClassGetsItsLibraryControl)
{
    ScopedRecordingManager manager;
    // The recorder has to exist before the dialog is created, as the checks below read messages
    // that were sent during creation.
    SentMessages sent;
    CTestDialog dialog(IDD_ALL_CONTROLS, TRUE);
    dialog.SetVisualManagerLook(TRUE);
    // Both exclusions, one by control ID and one by class name, are set before creation because
    // the children are wrapped while the dialog is being created. A list box would get no wrapper
    // anyway; for it the exclusion shows in the messages it does not receive.
    dialog.dlgImpl.excludedControlIds.AddTail(IDC_EXCLUDED);
    dialog.dlgImpl.excludedWindowClasses.AddTail(_T("ListBox"));
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));

    // A NULL wrapper in a row means that the control must have no permanent MFC object at all.
    struct Case { UINT id; CRuntimeClass* wrapper; };
    const Case cases[] = {
        {IDC_TEXT, RUNTIME_CLASS(CUIXStatic)},         {IDC_ICON_STATIC, RUNTIME_CLASS(CUIXStatic)},
        {IDC_GROUP, RUNTIME_CLASS(CUIXGroup)},         {IDC_DIALOG_CHECK, RUNTIME_CLASS(CUIXButton)},
        {IDC_RADIO, RUNTIME_CLASS(CUIXButton)},        {IDC_PUSH, RUNTIME_CLASS(CUIXButton)},
        {IDOK, RUNTIME_CLASS(CUIXButton)},             {IDC_DIALOG_PROGRESS, RUNTIME_CLASS(CUIXProgressCtrl)},
        {IDC_DIALOG_SLIDER, RUNTIME_CLASS(CUIXSliderCtrl)},   {IDC_EDIT, RUNTIME_CLASS(CUIXEdit)},
        {IDC_COMBO, RUNTIME_CLASS(CUIXComboBox)},      {IDC_SCROLL, RUNTIME_CLASS(CUIXScrollBar)},
        {IDC_SPIN, RUNTIME_CLASS(CUIXSpinButtonCtrl)}, {IDC_LIST, NULL},
        {IDC_EXCLUDED, NULL},
    };
    for (const Case& c : cases) {
        CWnd* pWrapper = Wrapper(dialog, c.id);
        if (c.wrapper == NULL)
            EXPECT_EQ(nullptr, pWrapper) << c.id;
        else {
            ASSERT_NE(nullptr, pWrapper) << c.id;
            // IsKindOf also accepts a class derived from the expected one, so a wrapper may become
            // more specialised without breaking this.
            EXPECT_TRUE(pWrapper->IsKindOf(c.wrapper)) << c.id << " " << c.wrapper->m_lpszClassName;
        }
    }

    // A template that names the class "edit" still gets the system's class, which reads back as "Edit": the
    // exact comparison of names is shown on the names themselves below.
    TCHAR szLower[64] = {};
    ::GetClassName(Item(dialog, IDC_EDIT_LOWER), szLower, 64);
    EXPECT_STREQ(_T("Edit"), szLower);
    EXPECT_TRUE(Wrapper(dialog, IDC_EDIT_LOWER)->IsKindOf(RUNTIME_CLASS(CUIXEdit)));
    // The member button stays the dialog's own object, with the look switched on and the message sent.
    EXPECT_EQ(&dialog.prewrapped, Wrapper(dialog, IDC_PREWRAPPED));
    EXPECT_TRUE(dialog.prewrapped.visualManagerMode);
    EXPECT_EQ(1, sent.LastParam(Item(dialog, IDC_PREWRAPPED), UIXM_ONSETCONTROLVMMODE));

    // Every other child hears of the look, wrapped or not; the excluded ones hear nothing.
    for (UINT nID : {IDC_TEXT, IDC_GROUP, IDC_EDIT, IDC_SPIN, IDC_EDIT_LOWER, IDOK})
        EXPECT_EQ(1, sent.LastParam(Item(dialog, nID), UIXM_ONSETCONTROLVMMODE)) << nID;
    // The excluded controls are checked by count, since a control that received nothing has no
    // last parameter to compare.
    EXPECT_EQ(0, sent.Count(Item(dialog, IDC_EXCLUDED), UIXM_ONSETCONTROLVMMODE));
    EXPECT_EQ(0, sent.Count(Item(dialog, IDC_LIST), UIXM_ONSETCONTROLVMMODE));

    // Switching the look off wraps nothing more and tells the children so.
    sent.Clear();
    // The record was cleared just before, so the counts below belong to this call alone. Unlike
    // the first call, it is made while the child windows already exist.
    dialog.SetVisualManagerLook(FALSE);
    EXPECT_EQ(0, sent.LastParam(Item(dialog, IDC_EDIT), UIXM_ONSETCONTROLVMMODE));
    EXPECT_FALSE(dialog.prewrapped.visualManagerMode);
    EXPECT_EQ(0, sent.Count(Item(dialog, IDC_EXCLUDED), UIXM_ONSETCONTROLVMMODE));
}

// CreateWrapper is called here without any window: the class name and the style are all it has to
// choose from. The style matters for "Button", where BS_GROUPBOX leads to CUIXGroup and
// BS_AUTOCHECKBOX to CUIXButton. Names that differ only in case, such as "edit", give NULL.
TEST(DialogSubstitution, WindowClassNamesCompareExactly)
{
    struct Case { LPCTSTR name; DWORD style; CRuntimeClass* wrapper; };
    const Case cases[] = {
        {_T("Static"), SS_LEFT, RUNTIME_CLASS(CUIXStatic)},
        {_T("Button"), BS_GROUPBOX, RUNTIME_CLASS(CUIXGroup)},
        {_T("Button"), BS_AUTOCHECKBOX, RUNTIME_CLASS(CUIXButton)},
        {_T("msctls_progress32"), 0, RUNTIME_CLASS(CUIXProgressCtrl)},
        {_T("msctls_trackbar32"), 0, RUNTIME_CLASS(CUIXSliderCtrl)},
        {_T("Edit"), 0, RUNTIME_CLASS(CUIXEdit)},
        {_T("ComboBox"), 0, RUNTIME_CLASS(CUIXComboBox)},
        {_T("ScrollBar"), 0, RUNTIME_CLASS(CUIXScrollBar)},
        {_T("msctls_updown32"), 0, RUNTIME_CLASS(CUIXSpinButtonCtrl)},
        {_T("edit"), 0, NULL},
        {_T("STATIC"), 0, NULL},
        {_T("button"), 0, NULL},
        {_T("ListBox"), 0, NULL},
        {_T("SysListView32"), 0, NULL},
    };
    for (const Case& c : cases) {
        // The wrapper is not attached to a window, so the test owns it and the unique_ptr deletes
        // it after each row.
        std::unique_ptr<CWnd> pWrapper(CUIXDlgImpl::CreateWrapper(c.name, c.style));
        if (c.wrapper == NULL)
            EXPECT_EQ(nullptr, pWrapper.get()) << CStringA(c.name).GetString();
        else {
            // CStringA turns the name into narrow text for the failure message; a wide string
            // would be printed as an address by the narrow stream.
            ASSERT_NE(nullptr, pWrapper.get()) << CStringA(c.name).GetString();
            EXPECT_TRUE(pWrapper->IsKindOf(c.wrapper)) << CStringA(c.name).GetString();
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Colours

TEST(DialogColors, StaticsAndButtonsGetBrushesByClassAndStyle)
{
    ScopedRecordingManager manager;
    CTestDialog dialog(IDD_ALL_CONTROLS);
    dialog.SetVisualManagerLook(TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    // The brushes are compared by handle, not by colour. Another brush of the same colour would
    // fail, so the dialog has to return the manager's own brush object.
    HBRUSH hDialogBrush = (HBRUSH)CUIXVisualManager::GetInstance()->GetDialogBackgroundBrush(&dialog)->GetSafeHandle();
    // Stock objects are shared, so each request gives the same handle and the comparison by handle
    // holds for them too.
    const HBRUSH hNull = (HBRUSH)::GetStockObject(NULL_BRUSH);
    const HBRUSH hWhite = (HBRUSH)::GetStockObject(WHITE_BRUSH);

    // A row sends one message for one control, with the white background on or off. An expected
    // brush of NULL means that the answer must be none of the three known brushes.
    struct Case { UINT id; UINT message; BOOL white; HBRUSH expected; int bkMode; };
    const Case cases[] = {
        {IDC_TEXT, WM_CTLCOLORSTATIC, FALSE, hNull, TRANSPARENT},      // transparent statics
        {IDC_ICON_STATIC, WM_CTLCOLORSTATIC, FALSE, hDialogBrush, TRANSPARENT}, // an icon takes the dialog brush
        {IDC_ICON_STATIC, WM_CTLCOLORSTATIC, TRUE, hWhite, TRANSPARENT},
        {IDC_DIALOG_CHECK, WM_CTLCOLORSTATIC, FALSE, hDialogBrush, TRANSPARENT}, // check boxes and radios: the look's
        {IDC_RADIO, WM_CTLCOLORSTATIC, TRUE, hDialogBrush, TRANSPARENT},
        {IDC_GROUP, WM_CTLCOLORSTATIC, FALSE, hDialogBrush, TRANSPARENT},
        {IDC_PUSH, WM_CTLCOLORSTATIC, FALSE, hDialogBrush, TRANSPARENT}, // its wrapper draws it: owner-drawn
        {IDC_LIST, WM_CTLCOLORSTATIC, FALSE, NULL, OPAQUE},            // other classes: the default
    };
    for (const Case& c : cases) {
        // Each row sets the flag both ways, so no row depends on the one before it.
        dialog.SetWhiteBackground(c.white);
        Canvas canvas(4, 4);
        // The canvas starts as OPAQUE, so a TRANSPARENT mode found afterwards can only have been
        // set by the dialog's handler.
        canvas.dc.SetBkMode(OPAQUE);
        // The test plays the control's part: the DC goes in wParam and the control's handle in
        // lParam. That lets any control be paired with WM_CTLCOLORSTATIC, even the list box, which
        // would not send it by itself.
        HBRUSH hBrush = (HBRUSH)dialog.SendMessage(c.message, (WPARAM)canvas.dc.GetSafeHdc(), (LPARAM)Item(dialog, c.id));
        if (c.expected != NULL)
            EXPECT_EQ(c.expected, hBrush) << c.id << " white " << c.white;
        else
            EXPECT_TRUE(hBrush != hNull && hBrush != hWhite && hBrush != hDialogBrush) << c.id;
        EXPECT_EQ(c.bkMode, canvas.dc.GetBkMode()) << c.id;
    }
    // Statics take the bar-text colour in the look.
    Canvas canvas(4, 4);
    dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)canvas.dc.GetSafeHdc(), (LPARAM)Item(dialog, IDC_TEXT));
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.dc.GetTextColor());
}

TEST(DialogColors, WithoutTheLookABrushedDialogKeepsCheckBoxesOpaque)
{
    CTestDialog dialog(IDD_ALL_CONTROLS);
    // The colour gives the dialog a background brush while the visual manager's look stays off,
    // which is the combination under test.
    dialog.SetBackgroundColor(RGB(10, 200, 10));
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    Canvas canvas(4, 4);
    canvas.dc.SetBkMode(OPAQUE);
    HBRUSH hBrush =
        (HBRUSH)dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)canvas.dc.GetSafeHdc(), (LPARAM)Item(dialog, IDC_DIALOG_CHECK));
    EXPECT_EQ((HBRUSH)::GetStockObject(NULL_BRUSH), hBrush);
    // The check box gets the hollow brush although the background mode stays OPAQUE; with the look
    // on, the same control gets the dialog brush and TRANSPARENT.
    EXPECT_EQ(OPAQUE, canvas.dc.GetBkMode());
    // Plain push buttons: clear, or white on a white dialog.
    hBrush = (HBRUSH)dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)canvas.dc.GetSafeHdc(), (LPARAM)Item(dialog, IDC_PUSH));
    EXPECT_EQ((HBRUSH)::GetStockObject(NULL_BRUSH), hBrush);
    // The canvas was still OPAQUE after the check box, as the check above shows, so this mode was
    // set by the answer for the push button.
    EXPECT_EQ(TRANSPARENT, canvas.dc.GetBkMode());
    dialog.SetWhiteBackground(TRUE);
    hBrush = (HBRUSH)dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)canvas.dc.GetSafeHdc(), (LPARAM)Item(dialog, IDC_PUSH));
    EXPECT_EQ((HBRUSH)::GetStockObject(WHITE_BRUSH), hBrush);
}

//////////////////////////////////////////////////////////////////////////////
// Background

TEST(DialogBackground, BrushBitmapLocationsTilesAndWhite)
{
    ScopedRecordingManager manager;
    const COLORREF kBrush = RGB(10, 200, 10);
    const COLORREF kBitmap = RGB(20, 20, 220);
    const int kSide = 16;
    CTestDialog dialog(IDD_PLAIN);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    CRect rect;
    dialog.GetClientRect(rect);
    // The right and bottom of a client rectangle lie just outside it, so the last pixel that can
    // be read is one less in each direction.
    const int r = rect.right - 1, b = rect.bottom - 1;

    // Without brush, bitmap or look the dialog erases as any dialog does.
    EXPECT_NE(kUnpainted, Erase(dialog)->At(5, 5));

    dialog.SetBackgroundColor(kBrush);
    // The far corner is read because a fill that is too small or starts in the wrong place would
    // miss it first.
    EXPECT_EQ(kBrush, Erase(dialog)->At(r, b));

    // Each row names a pixel the bitmap must cover and one next to it, or at the far corner, that
    // must keep the brush. With a side of 16, a bitmap at the top left covers 0 to 15, so (15, 15)
    // is bitmap and (16, 0) is brush. At the bottom right it covers r - 15 to r, so (r - 15, b -
    // 15) is bitmap and (r, b - 16) is brush. The location -1 draws at the origin.
    struct Case { int location; CPoint bitmapAt; CPoint brushAt; };
    const Case cases[] = {
        {-1, CPoint(0, 0), CPoint(r, b)},
        {CUIXDialog::BACKGR_TOPLEFT, CPoint(kSide - 1, kSide - 1), CPoint(kSide, 0)},
        {CUIXDialog::BACKGR_TOPRIGHT, CPoint(r, 0), CPoint(r - kSide, 0)},
        {CUIXDialog::BACKGR_BOTTOMLEFT, CPoint(0, b), CPoint(0, b - kSide)},
        {CUIXDialog::BACKGR_BOTTOMRIGHT, CPoint(r - kSide + 1, b - kSide + 1), CPoint(r, b - kSide)},
    };
    for (const Case& c : cases) {
        dialog.SetBackgroundImage(SolidBitmap(kSide, kSide, kBitmap), c.location);
        auto canvas = Erase(dialog);
        EXPECT_EQ(kBitmap, canvas->At(c.bitmapAt.x, c.bitmapAt.y)) << c.location;
        EXPECT_EQ(kBrush, canvas->At(c.brushAt.x, c.brushAt.y)) << c.location;
    }

    // Tiles cover everything, with no fill first.
    dialog.SetBackgroundImage(SolidBitmap(kSide, kSide, kBitmap), CUIXDialog::BACKGR_TILE);
    auto tiled = Erase(dialog);
    // The count equals the whole area, so neither the brush colour, still set at this point, nor
    // the unpainted colour shows anywhere between the tiles or at the cut-off edges.
    EXPECT_EQ(tiled->Width() * tiled->Height(), tiled->Count(kBitmap));

    // A stored size of 0 would never step: the bitmap's own size is used.
    dialog.backgroundBitmapSize = CSize(0, 0);
    EXPECT_EQ(tiled->Width() * tiled->Height(), Erase(dialog)->Count(kBitmap));

    // The look fills through the visual manager, or white when asked.
    dialog.SetBackgroundImage(NULL);
    // The value -1 takes the brush away, as NULL took the bitmap. With both gone, the pixels read
    // below can only come from the look or the white fill.
    dialog.SetBackgroundColor((COLORREF)-1);
    dialog.SetVisualManagerLook(TRUE);
    EXPECT_EQ(g_uixGlobalData.colorBarFace, Erase(dialog)->At(r, b));
    dialog.SetWhiteBackground(TRUE);
    EXPECT_EQ(RGB(255, 255, 255), Erase(dialog)->At(r, b));
}

namespace {

// A look that keeps, for each fill of a backstage page it is asked for, the rectangle asked and the part of it the
// device context lets through.
class CBackstageFillRecorder : public CUIXVisualManager
{
    // ScopedManager receives only the runtime class, so the object must be creatable from it.
    DECLARE_DYNCREATE(CBackstageFillRecorder)
public:
    struct Fill
    {
        CRect asked, through;
    };
    // Static, because the tests never hold the manager object itself. It outlives each manager, so
    // a test has to clear it before the repaint it wants to measure.
    static std::vector<Fill> fills;

    // The base class still does the fill after the entry is recorded, so the page looks as it
    // would without the recorder.
    void OnFillBackstageBackground(CDC* pDC, CWnd* pWnd, CRect rect) override
    {
        CRect rectThrough;
        // The clip box is what the device context would let through at this moment. If it does not
        // meet the requested rectangle, IntersectRect leaves an empty rectangle and that is what
        // gets recorded.
        pDC->GetClipBox(rectThrough);
        rectThrough.IntersectRect(rectThrough, rect);
        fills.push_back({rect, rectThrough});
        CUIXVisualManager::OnFillBackstageBackground(pDC, pWnd, rect);
    }
};
IMPLEMENT_DYNCREATE(CBackstageFillRecorder, CUIXVisualManager)
std::vector<CBackstageFillRecorder::Fill> CBackstageFillRecorder::fills;

} // namespace

// A static on a backstage page paints the page's fill under itself: the page is asked to fill its whole client area
// (a picture or a gradient keeps its place), but only the static's own part of it is made; the page's own erase
// makes all of it.
TEST(DialogBackground, AStaticOnABackstagePageHasOnlyItsOwnPartOfThePageFilled)
{
    ScopedManager look(RUNTIME_CLASS(CBackstageFillRecorder));
    CTestDialog page(IDD_PLAIN);
    page.EnableBackstageMode();
    ASSERT_TRUE(page.CreateAt(kDialogOrigin));
    page.SetVisualManagerLook(TRUE);
    page.ShowWindow(SW_SHOWNOACTIVATE);
    // The first paint is finished here, so that it cannot add fills to the ones recorded later.
    page.UpdateWindow();
    CRect rectClient, rectText;
    page.GetClientRect(rectClient);
    CWnd* pText = page.GetDlgItem(IDC_TEXT);
    ASSERT_NE(nullptr, pText);
    pText->GetWindowRect(rectText);
    // The recorded rectangles are compared with the page's client area, so the static's rectangle
    // is brought into the same coordinates.
    page.ScreenToClient(rectText);

    CBackstageFillRecorder::fills.clear();
    // RDW_UPDATENOW makes the static paint before the call returns, so the fills can be read
    // without pumping messages.
    pText->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_FALSE(CBackstageFillRecorder::fills.empty());
    for (const auto& fill : CBackstageFillRecorder::fills) {
        EXPECT_EQ(rectClient, fill.asked);
        CRect rectJoined;
        // The union stays equal to the static's rectangle only if the filled part lies inside it.
        // For a static at (10, 10) - (60, 20), a fill let through at (0, 0) - (200, 100) would
        // enlarge the union and fail. An empty part passes, because UnionRect ignores empty
        // rectangles.
        rectJoined.UnionRect(rectText, fill.through);
        EXPECT_EQ(rectText, rectJoined) << "made: " << fill.through.left << "," << fill.through.top << " - "
                                        << fill.through.right << "," << fill.through.bottom;
    }

    CBackstageFillRecorder::fills.clear();
    // RDW_NOCHILDREN keeps the static from repainting, so the first recorded fill is the page's
    // own erase.
    page.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    ASSERT_FALSE(CBackstageFillRecorder::fills.empty());
    EXPECT_EQ(rectClient, CBackstageFillRecorder::fills.front().asked);
    EXPECT_EQ(rectClient, CBackstageFillRecorder::fills.front().through);
}

// A popup host that closes nothing and only notes whether it was asked to close with OK or with
// Cancel. It writes into a vector that belongs to the test, which must outlive the host; the test
// declares that vector outside the dialog's block.
class CRecordingHost : public CUIXClosePopupDialogImpl
{
public:
    explicit CRecordingHost(std::vector<int>& closes) : results(closes) {}
    void ClosePopupDialog(LPCTSTR, BOOL bOK, DWORD_PTR) override { results.push_back(bOK); }
    void OnDestroyPopupDialog() override {}
    CWnd* GetParentArea(CRect&) override { return NULL; }
    void GetParentText(CString&) override {}

    std::vector<int>& results;
};

TEST(DialogButtons, OkAndCancelInBackstageAndInAPopupHost)
{
    // In a popup the host decides: the dialog stays.
    std::vector<int> closes;
    {
        CTestDialog dialog(IDD_PLAIN);
        ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
        dialog.ShowWindow(SW_SHOWNOACTIVATE);
        dialog.SetPopupHost(new CRecordingHost(closes));
        // These are the commands the dialog's buttons would send, with no control handle in
        // lParam. The order matters to the check below: OK first gives TRUE, then Cancel gives
        // FALSE.
        dialog.SendMessage(WM_COMMAND, IDOK);
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_EQ((std::vector<int>{TRUE, FALSE}), closes);
        EXPECT_TRUE(dialog.IsWindowVisible());
    }

    // In backstage OK does nothing and Cancel closes the view that holds the page.
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP, CRect(0, 0, 400, 300), NULL, 0));
    CUIXRibbonBackstageView view;
    // The qualified call goes to CWnd's own CreateEx and skips any creation function of the view,
    // so the view gets a bare window that is attached to the object and a child of the frame.
    ASSERT_TRUE(view.CWnd::CreateEx(0, AfxRegisterWndClass(0), NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                                    &frame, (UINT)-1));
    // The handle is copied now because the object loses it once the window is destroyed, and the
    // last check needs the old value.
    HWND hView = view.GetSafeHwnd();
    CTestDialog page(IDD_PLAIN);
    page.EnableBackstageMode();
    // A page is a child of the view.
    ASSERT_TRUE(page.Create(IDD_PLAIN, &view));
    // The template made a popup window with a caption. SetParent does not change these styles
    // itself, so they are exchanged for WS_CHILD before the page is moved into the view.
    page.ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
    ::SetParent(page.GetSafeHwnd(), hView);
    page.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(page.dlgImpl.backstageMode);
    EXPECT_FALSE(page.dlgImpl.transparentStatics);
    page.SendMessage(WM_COMMAND, IDOK);
    // The style bit is read directly: IsWindowVisible also looks at the ancestors, and the frame
    // is never shown, so it would be FALSE even for a page that stayed open.
    EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
    page.SendMessage(WM_COMMAND, IDCANCEL);
    // The view is already gone when SendMessage returns, and the page's window, being its child,
    // goes with it.
    EXPECT_FALSE(::IsWindow(hView));
    frame.DestroyWindow();
}

TEST(DialogButtons, EscapeInBackstageClosesTheView)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP, CRect(0, 0, 400, 300), NULL, 0));
    CUIXRibbonBackstageView view;
    ASSERT_TRUE(view.CWnd::CreateEx(0, AfxRegisterWndClass(0), NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                                    &frame, (UINT)-1));
    CTestDialog page(IDD_PLAIN);
    page.EnableBackstageMode();
    ASSERT_TRUE(page.Create(IDD_PLAIN, &view));
    page.ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
    ::SetParent(page.GetSafeHwnd(), view.GetSafeHwnd());

    // The message is built by hand and passed straight to PreTranslateMessage, as the message loop
    // would do for a key pressed while the push button has the focus. It never enters the queue.
    MSG msg = {::GetDlgItem(page.GetSafeHwnd(), IDC_PUSH), WM_KEYDOWN, 'A', 0};
    // An ordinary key may be handled or not; this fails only if it was reported as handled and the
    // view has disappeared.
    EXPECT_FALSE(page.PreTranslateMessage(&msg) && !::IsWindow(view.GetSafeHwnd()));
    msg.wParam = VK_ESCAPE;
    // TRUE tells the message loop not to dispatch the key any further, which matters here because
    // the window it was addressed to has just been destroyed.
    EXPECT_TRUE(page.PreTranslateMessage(&msg));
    EXPECT_FALSE(::IsWindow(view.GetSafeHwnd()));
    frame.DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Layout

namespace {

// A layout that passes the class check, being derived from a library layout, but then refuses to
// bind to its window. It needs DYNCREATE because EnableLayout is given a class, not an object.
class CUnboundLayout : public CUIXStaticLayout
{
    DECLARE_DYNCREATE(CUnboundLayout)
public:
    BOOL Create(CWnd*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CUnboundLayout, CUIXStaticLayout)

} // namespace

TEST(DialogLayout, ForeignAndFailingLayouts)
{
    CTestDialog dialog(IDD_PLAIN);
    // A class that is no layout is refused at once, and no layout object is left behind.
    EXPECT_FALSE(dialog.EnableLayout(TRUE, RUNTIME_CLASS(CUIXDialog)));
    EXPECT_EQ(nullptr, dialog.GetLayout());
    // Only the class is checked at this point. The layout's own failure appears later, when it is
    // bound during creation, and it makes the whole creation fail without leaving a window.
    EXPECT_TRUE(dialog.EnableLayout(TRUE, RUNTIME_CLASS(CUnboundLayout)));
    EXPECT_FALSE(dialog.CreateAt(kDialogOrigin));
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
    EXPECT_TRUE(dialog.EnableLayout(FALSE));
}

TEST(DialogLayout, ResizableDialogWithSizeGripAndMinimumSize)
{
    ScopedRecordingManager manager;
    CTestDialog dialog(IDD_PLAIN);
    ASSERT_TRUE(dialog.EnableLayout(TRUE));
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    EXPECT_TRUE(dialog.GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(dialog.dlgImpl.sizeGripRect.IsRectEmpty());
    CRect rectStart;
    dialog.GetWindowRect(rectStart);

    // No class was passed to EnableLayout, so this also checks that the default layout is a
    // CUIXStaticLayout, the type whose anchors are used below.
    CUIXStaticLayout* pLayout = DYNAMIC_DOWNCAST(CUIXStaticLayout, dialog.GetLayout());
    ASSERT_NE(nullptr, pLayout);
    CRect rectOK;
    ::GetWindowRect(Item(dialog, IDOK), rectOK);
    // Client coordinates, so that the comparison after resizing measures the button against the
    // dialog and not against the screen.
    dialog.ScreenToClient(rectOK);
    EXPECT_TRUE(pLayout->AddAnchorById(IDOK, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    // A control can be anchored only once; a second anchor for the same ID is refused.
    EXPECT_FALSE(pLayout->AddAnchorById(IDOK, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));

    MINMAXINFO info = {};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    // The structure was zeroed, so these values come from handling the message: the size the
    // dialog was created with is also the smallest one it can be dragged to.
    EXPECT_EQ(rectStart.Width(), info.ptMinTrackSize.x);
    EXPECT_EQ(rectStart.Height(), info.ptMinTrackSize.y);

    // The two amounts differ on purpose for the checks: a layout that mixed up width and height
    // would move the button by the wrong one.
    dialog.SetWindowPos(NULL, 0, 0, rectStart.Width() + 40, rectStart.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    CRect rectClient;
    dialog.GetClientRect(rectClient);
    // The grip is as large as the corner between two scroll bars. With bars of 17 pixels and a
    // client area of 300 by 200, it is (283, 183) - (300, 200).
    const CRect rectGrip(rectClient.right - ::GetSystemMetrics(SM_CXVSCROLL),
                         rectClient.bottom - ::GetSystemMetrics(SM_CYHSCROLL), rectClient.right, rectClient.bottom);
    EXPECT_EQ(rectGrip, dialog.dlgImpl.sizeGripRect);
    CPoint ptGrip = rectGrip.CenterPoint();
    dialog.ClientToScreen(&ptGrip);
    // WM_NCHITTEST carries screen coordinates, hence the conversion above. With HTBOTTOMRIGHT as
    // the answer, Windows itself resizes the dialog when the grip is dragged.
    EXPECT_EQ(HTBOTTOMRIGHT, dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptGrip.x, ptGrip.y)));

    // The anchored button kept its distance to the bottom-right corner.
    CRect rectMoved;
    ::GetWindowRect(Item(dialog, IDOK), rectMoved);
    dialog.ScreenToClient(rectMoved);
    // A button that started at (200, 150) must now be at (240, 180), with its size unchanged.
    EXPECT_EQ(rectOK.left + 40, rectMoved.left);
    EXPECT_EQ(rectOK.top + 30, rectMoved.top);
    EXPECT_EQ(rectOK.Size(), rectMoved.Size());
}

//////////////////////////////////////////////////////////////////////////////
// Placement

namespace {

const TCHAR kTestKey[] = _T("Software\\UIXDialogTests");

// Gives each test a workspace whose registry base is a key of its own under the current user. The
// workspace is a member, so it is there before a test creates its first dialog and still there
// when the last one closes and saves.
class PlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey);
        // The base ends with a backslash because the dialog's section name is appended directly to
        // it, as Section shows.
        workspace.registryBase = CString(kTestKey) + _T("\\");
    }
    // Deleting a key that does not exist returns an error, so this also checks that the test
    // really saved something. It runs after the test body, when the dialogs declared there are
    // already closed.
    void TearDown() override { EXPECT_EQ(ERROR_SUCCESS, ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey)); }

    // The full section for a dialog made from IDD_PLAIN. Without a workspace the same name comes
    // without the key in front, as SectionWithoutWorkspace shows.
    CString Section() const { return CString(kTestKey) + _T("\\UIXDialog-241"); }

    CUIXWorkspace workspace;
};

} // namespace

TEST(DialogPlacement, SectionWithoutWorkspace)
{
    CTestDialog dialog(IDD_PLAIN);
    CString strSection;
    ASSERT_TRUE(dialog.dlgImpl.GetRegistrySection(NULL, strSection));
    EXPECT_EQ(CString(_T("UIXDialog-241")), strSection);
    // A dialog built without a template has nothing to form a section name from, so the call fails
    // instead of returning a shared name.
    CUIXDialog unnamed;
    EXPECT_FALSE(unnamed.dlgImpl.GetRegistrySection(NULL, strSection));
}

// Three dialogs of the same template follow each other: the first saves its position, the second
// is restored from it and then saves one far off the screen, and the third must ignore that one.
TEST_F(PlacementTest, RoundTripAndOffScreenRectangleIgnored)
{
    {
        CTestDialog dialog(IDD_PLAIN);
        dialog.EnableSavePlacement();
        ASSERT_TRUE(dialog.CreateAt(CPoint(123, 77)));
        CString strSection;
        ASSERT_TRUE(dialog.dlgImpl.GetRegistrySection(NULL, strSection));
        EXPECT_EQ(Section(), strSection);
    } // saved as it closes

    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, TRUE);
    ASSERT_TRUE(registry.Open(Section()));
    CRect rectSaved;
    // The stored values are read directly, so a fault in saving can be told apart from one in
    // restoring.
    ASSERT_TRUE(registry.ReadRect(_T("WindowRect"), rectSaved));
    EXPECT_EQ(CPoint(123, 77), rectSaved.TopLeft());
    int nShow = 0;
    EXPECT_TRUE(registry.ReadNumber(_T("ShowCmd"), nShow));

    {
        CTestDialog dialog(IDD_PLAIN);
        dialog.EnableSavePlacement();
        // Create is used instead of CreateAt, so the position checked below cannot have come from
        // the test itself.
        ASSERT_TRUE(dialog.Create(IDD_PLAIN));
        dialog.ShowWindow(SW_SHOWNOACTIVATE);
        CRect rect;
        dialog.GetWindowRect(rect);
        EXPECT_EQ(CPoint(123, 77), rect.TopLeft());
        EXPECT_TRUE(dialog.dlgImpl.placementRestored);
        dialog.SetWindowPos(NULL, -3000, -3000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } // saved far off the screen

    CTestDialog dialog(IDD_PLAIN);
    dialog.EnableSavePlacement();
    ASSERT_TRUE(dialog.Create(IDD_PLAIN));
    CRect rectBefore;
    // The position is taken before and after showing, because the saved placement is applied when
    // the dialog is shown. A rejected rectangle must leave the dialog where its creation put it.
    dialog.GetWindowRect(rectBefore);
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    CRect rectAfter;
    dialog.GetWindowRect(rectAfter);
    EXPECT_EQ(rectBefore.TopLeft(), rectAfter.TopLeft());
    // Switched off so that this dialog does not write its placement again as it closes.
    dialog.EnableSavePlacement(FALSE);
}

namespace {

// For this process only, while it lives: a work area that does not start at the screen's corner, as a task bar
// along the top and left edges makes it.
class ScopedWorkArea
{
public:
    ScopedWorkArea()
    {
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &saved, 0);
        // A work area of (0, 0) - (1920, 1040) becomes (40, 30) - (1920, 1040). The last argument
        // of 0 means that the change is neither stored in the user's profile nor broadcast to
        // other windows.
        CRect rect(saved);
        rect.left += 40;
        rect.top += 30;
        EXPECT_TRUE(::SystemParametersInfo(SPI_SETWORKAREA, 0, &rect, 0));
    }
    // Done in the destructor so that the old work area also comes back when a failed ASSERT leaves
    // the test early.
    ~ScopedWorkArea() { ::SystemParametersInfo(SPI_SETWORKAREA, 0, &saved, 0); }

private:
    CRect saved;
};

WINDOWPLACEMENT PlacementOf(CWnd& wnd)
{
    // The first member is the structure's length, which Windows needs to be set; the others start
    // as zero.
    WINDOWPLACEMENT placement = {sizeof(placement)};
    EXPECT_TRUE(wnd.GetWindowPlacement(&placement));
    return placement;
}

// A dialog at (123, 77) that saves its placement, shown as given and closed: its placement as it closed.
WINDOWPLACEMENT ShowAndClose(int nShowCmd)
{
    CTestDialog dialog(IDD_PLAIN);
    dialog.EnableSavePlacement();
    EXPECT_TRUE(dialog.CreateAt(CPoint(123, 77)));
    // Shown normally first, so that the window has a normal rectangle to keep before it is
    // maximised or minimised.
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    dialog.ShowWindow(nShowCmd);
    // The placement is read while the window still exists; only then does the local dialog go out
    // of scope, close and save. The checks in this function are EXPECTs because a fatal assertion
    // needs a function that returns nothing.
    return PlacementOf(dialog);
}

// The same dialog opened and shown again, with its placement restored.
void Reopen(CTestDialog& dialog)
{
    // The caller owns the dialog, so it stays open for the checks that follow. A failed ASSERT
    // here ends only this helper, not the test.
    dialog.EnableSavePlacement();
    ASSERT_TRUE(dialog.Create(IDD_PLAIN));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(dialog.dlgImpl.placementRestored);
    // From here on the dialog must not overwrite the saved placement when it closes.
    dialog.EnableSavePlacement(FALSE);
}

} // namespace

TEST_F(PlacementTest, AMaximisedDialogComesBackWithItsNormalRectangleOverAnOffsetWorkArea)
{
    // WINDOWPLACEMENT holds its normal rectangle relative to the work area, while GetWindowRect
    // uses screen coordinates. Only with a work area that starts away from (0, 0) do the two
    // differ, here by (40, 30), so code that mixed them would be caught.
    ScopedWorkArea workArea;
    const WINDOWPLACEMENT closed = ShowAndClose(SW_SHOWMAXIMIZED);
    EXPECT_EQ((UINT)SW_SHOWMAXIMIZED, closed.showCmd);
    CTestDialog dialog(IDD_PLAIN);
    Reopen(dialog);
    EXPECT_TRUE(dialog.IsZoomed());
    // Both rectangles come from GetWindowPlacement and so use the same coordinates. They describe
    // where the dialog goes when it is no longer maximised.
    EXPECT_EQ(CRect(closed.rcNormalPosition), CRect(PlacementOf(dialog).rcNormalPosition));
}

TEST_F(PlacementTest, ADialogClosedMinimisedReopensNormalWhereItWas)
{
    // SW_SHOWMINNOACTIVE minimises without moving the activation; the placement of a minimised
    // window is still reported as SW_SHOWMINIMIZED.
    EXPECT_EQ((UINT)SW_SHOWMINIMIZED, ShowAndClose(SW_SHOWMINNOACTIVE).showCmd);
    CTestDialog dialog(IDD_PLAIN);
    Reopen(dialog);
    EXPECT_FALSE(dialog.IsIconic());
    CRect rect;
    dialog.GetWindowRect(rect);
    EXPECT_EQ(CPoint(123, 77), rect.TopLeft());
}

//////////////////////////////////////////////////////////////////////////////
// System changes

TEST(DialogSystemChanges, AnyTopLevelDialogRefreshesTheSharedDataAndRepaints)
{
    // The program's main window is another one.
    CHostWnd mainWnd(CRect(500, 500, 600, 600));
    // With another window as the main one, the dialog cannot rely on being the main window to
    // handle the system's messages.
    s_dialogApp.m_pMainWnd = &mainWnd;
    CTestDialog dialog(IDD_PLAIN);
    ASSERT_TRUE(dialog.CreateAt(CPoint(100, 100)));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    dialog.UpdateWindow();
    const HWND hPush = Item(dialog, IDC_PUSH);

    const COLORREF crFace = g_uixGlobalData.colorBarFace;
    // The real system colours do not change during the test, so a false value is planted; only a
    // refresh can bring the old one back.
    g_uixGlobalData.colorBarFace = RGB(1, 2, 3);
    // Both windows are marked as fully painted before the message, so any update region found
    // afterwards was caused by it. Nothing may pump messages in between, as painting would empty
    // the region again.
    dialog.RedrawWindow(NULL, NULL, RDW_VALIDATE | RDW_ALLCHILDREN);
    mainWnd.RedrawWindow(NULL, NULL, RDW_VALIDATE | RDW_ALLCHILDREN);
    dialog.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(crFace, g_uixGlobalData.colorBarFace);
    // With no rectangle and no erasing requested, the call only reports whether something is
    // waiting to be painted.
    EXPECT_TRUE(::GetUpdateRect(hPush, NULL, FALSE));
    // Another top-level window, which does not handle the change itself, repaints with the new colours too.
    EXPECT_TRUE(::GetUpdateRect(mainWnd, NULL, FALSE));

    // A change of the system's fonts rebuilds the library's; a child that showed one shows its new handle.
    ::SendMessage(hPush, WM_SETFONT, (WPARAM)g_uixGlobalData.fontBold.GetSafeHandle(), FALSE);
    const HFONT hBold = (HFONT)g_uixGlobalData.fontBold.GetSafeHandle();
    // Another planted value: the width must be read from the system again when the settings
    // change.
    g_uixGlobalData.smallIconWidth = 0;
    dialog.RedrawWindow(NULL, NULL, RDW_VALIDATE | RDW_ALLCHILDREN);
    ScopedMenuFontChange fontChange;
    ASSERT_TRUE(fontChange.Applied());
    // The message is sent as Windows sends it after a change of the non-client metrics, with the
    // action in wParam.
    dialog.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSMICON), g_uixGlobalData.smallIconWidth);
    // The handle must be a new one, and the next check then shows that the button was moved from
    // the old handle to it.
    EXPECT_NE(hBold, (HFONT)g_uixGlobalData.fontBold.GetSafeHandle());
    EXPECT_EQ((HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), (HFONT)::SendMessage(hPush, WM_GETFONT, 0, 0));
    EXPECT_TRUE(::GetUpdateRect(hPush, NULL, FALSE));
    // The system's fonts as they were: the library's are the first handles again, and the child shows them.
    fontChange.Restore();
    dialog.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS);
    EXPECT_EQ(hBold, (HFONT)g_uixGlobalData.fontBold.GetSafeHandle());
    EXPECT_EQ(hBold, (HFONT)::SendMessage(hPush, WM_GETFONT, 0, 0));
    // The main window is a local object here, so the application must not keep a pointer to it
    // after the test.
    s_dialogApp.m_pMainWnd = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Glass

TEST(DialogGlass, ChildrenOnTheBandsAreToldAndTheBandsAreBlack)
{
    ScopedDwm dwm;
    SentMessages sent;
    CTestDialog dialog(IDD_ALL_CONTROLS);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    CRect rectText;
    ::GetWindowRect(Item(dialog, IDC_TEXT), rectText);
    dialog.ScreenToClient(rectText);

    // The members of MARGINS are left, right, top and bottom, in this order, so the third one is
    // the height of the top band.
    MARGINS margins = {0, 0, rectText.bottom, 0}; // a top band that reaches the label only
    EXPECT_TRUE(dialog.SetGlassMargins(margins));
    ASSERT_EQ(1u, ScopedDwm::extended.size());
    EXPECT_EQ(dialog.GetSafeHwnd(), ScopedDwm::extended[0].hWnd);
    EXPECT_EQ(rectText.bottom, ScopedDwm::extended[0].margins.cyTopHeight);
    // Glass brings the look with it.
    EXPECT_TRUE(dialog.IsVisualManagerLook());

    EXPECT_EQ(1, sent.LastParam(Item(dialog, IDC_TEXT), UIXM_ONSETCONTROLAERO));
    // Children off the bands are told so with 0 instead of being left out, so a child can also
    // learn that it is no longer on glass.
    for (UINT nID : {IDC_GROUP, IDC_EDIT, IDOK, IDC_LIST})
        EXPECT_EQ(0, sent.LastParam(Item(dialog, nID), UIXM_ONSETCONTROLAERO)) << nID;

    auto canvas = Erase(dialog);
    // GDI writes black with an alpha of zero, which is what the window manager needs to show glass
    // there.
    EXPECT_EQ(RGB(0, 0, 0), canvas->At(canvas->Width() / 2, 0));
    EXPECT_EQ(RGB(0, 0, 0), canvas->At(canvas->Width() - 1, rectText.bottom - 1));
    // The first row below the band must have the normal background: a band as high as
    // rectText.bottom ends at the row above it.
    EXPECT_NE(RGB(0, 0, 0), canvas->At(canvas->Width() / 2, rectText.bottom));

    // A right band takes the controls along the right edge.
    sent.Clear();
    CRect rectClient, rectCancel;
    dialog.GetClientRect(rectClient);
    ::GetWindowRect(Item(dialog, IDCANCEL), rectCancel);
    dialog.ScreenToClient(rectCancel);
    // One pixel more than the gap beside the button, so that the band just touches it. With a
    // client width of 300 and a button ending at 290, the band is 11 wide and starts at 289, the
    // button's last column.
    MARGINS right = {0, rectClient.right - rectCancel.right + 1, 0, 0};
    dialog.SetGlassMargins(right);
    // The label was on the top band before; that band is gone with the new margins, so it is told
    // 0.
    EXPECT_EQ(0, sent.LastParam(Item(dialog, IDC_TEXT), UIXM_ONSETCONTROLAERO));
    EXPECT_EQ(1, sent.LastParam(Item(dialog, IDCANCEL), UIXM_ONSETCONTROLAERO));
}

TEST(DialogGlass, WithoutCompositionNoChildIsOnGlass)
{
    SentMessages sent;
    CTestDialog dialog(IDD_PLAIN);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    // The flag is shared by the whole library, so its old value is kept and put back for the tests
    // that follow.
    const BOOL bOldOff = g_uixGlobalData.compositionOff;
    g_uixGlobalData.compositionOff = TRUE;
    // Margins of -1 ask for glass over the whole client area, so without composition any black
    // pixel would show at once.
    MARGINS margins = {-1, -1, -1, -1};
    dialog.SetGlassMargins(margins);
    EXPECT_EQ(0, Erase(dialog)->Count(RGB(0, 0, 0)));
    g_uixGlobalData.compositionOff = bOldOff;
    EXPECT_EQ(0, sent.LastParam(Item(dialog, IDC_TEXT), UIXM_ONSETCONTROLAERO));
}

//////////////////////////////////////////////////////////////////////////////
// Owner-drawn caption

namespace {

class CaptionTest : public ::testing::Test
{
protected:
    // The caption-drawing manager is held by a member, so it is in place before a test creates its
    // dialog and goes only after that dialog is gone.
    CaptionTest() : manager(RUNTIME_CLASS(CCaptionManager)) {}

    // Collects the hit codes in list order, which the tests compare directly. GetNext moves the
    // position on, so the loop has no step of its own.
    static std::vector<UINT> Buttons(CTestDialog& dialog)
    {
        std::vector<UINT> hits;
        for (POSITION pos = dialog.dlgImpl.captionButtons.GetHeadPosition(); pos != NULL;)
            hits.push_back(((CUIXFrameCaptionButton*)dialog.dlgImpl.captionButtons.GetNext(pos))->GetHitCode());
        return hits;
    }

    // The centre of a button in screen coordinates, as hit tests and non-client mouse messages
    // need it. If the button is missing, the failure is recorded and (0, 0) is returned, so the
    // caller can go on without using a null pointer.
    static CPoint ButtonCenter(CTestDialog& dialog, UINT nHit)
    {
        CUIXFrameCaptionButton* pButton = dialog.dlgImpl.FindCaptionButton(nHit);
        EXPECT_NE(nullptr, pButton);
        return pButton != NULL ? CCaptionManager::CaptionToScreen(&dialog, pButton->GetRect().CenterPoint())
                               : CPoint(0, 0);
    }

    ScopedManager manager;
};

} // namespace

TEST_F(CaptionTest, BorderGoesAndComesBackOnlyWhenItWasThere)
{
    CTestDialog dialog(IDD_PLAIN);
    // The second argument asks for the manager to draw the caption as well, not only for the look
    // of the controls.
    dialog.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    EXPECT_TRUE(dialog.dlgImpl.IsOwnerDrawCaption());
    // WS_CAPTION contains WS_BORDER, so without this bit Windows no longer sees a captioned window
    // and leaves the caption to the manager.
    EXPECT_EQ(0u, dialog.GetStyle() & WS_BORDER);

    CTestDialog borderless(IDD_BORDERLESS);
    borderless.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(borderless.CreateAt(kDialogOrigin + CSize(300, 0)));

    // Puts the default manager, which does not draw captions, in place of the test's one. The
    // change is then announced to both dialogs by hand, so each has to give up its own caption
    // here.
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXVisualManager::GetInstance();
    dialog.SendMessage(UIXM_CHANGEVISUALMANAGER);
    borderless.SendMessage(UIXM_CHANGEVISUALMANAGER);
    EXPECT_FALSE(dialog.dlgImpl.IsOwnerDrawCaption());
    EXPECT_EQ((DWORD)WS_BORDER, dialog.GetStyle() & WS_BORDER);
    EXPECT_TRUE(dialog.dlgImpl.captionButtons.IsEmpty() || !dialog.dlgImpl.IsOwnerDrawCaption());
    // This dialog had no border in its template, so giving up the caption must not add one.
    EXPECT_EQ(0u, borderless.GetStyle() & WS_BORDER);
}

TEST_F(CaptionTest, ButtonsFollowTheStyles)
{
    struct Case { UINT id; std::vector<UINT> buttons; };
    const Case cases[] = {
        {IDD_PLAIN, {CUIXDlgImpl::HIT_CLOSE}},
        {IDD_BOXES, {CUIXDlgImpl::HIT_CLOSE, CUIXDlgImpl::HIT_MAXIMIZE, CUIXDlgImpl::HIT_MINIMIZE}},
        {IDD_HELP, {CUIXDlgImpl::HIT_CLOSE, CUIXDlgImpl::HIT_HELP}},
        {IDD_MENU, {}},
    };
    for (const Case& c : cases) {
        CTestDialog dialog(c.id);
        dialog.SetVisualManagerLook(TRUE, TRUE);
        ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
        EXPECT_EQ(c.buttons, Buttons(dialog)) << c.id;
        // Only the dialog with a menu keeps the system's caption although the manager offers to
        // draw it, which is why its list of buttons is empty.
        EXPECT_EQ(c.id != IDD_MENU, dialog.dlgImpl.IsOwnerDrawCaption()) << c.id;
    }
    // Buttons stand right to left from the caption's right edge, in list order.
    CTestDialog dialog(IDD_BOXES);
    dialog.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    CRect rectCaption;
    dialog.dlgImpl.GetCaptionRect(rectCaption);
    CRect rectClose = dialog.dlgImpl.FindCaptionButton(CUIXDlgImpl::HIT_CLOSE)->GetRect();
    CRect rectMin = dialog.dlgImpl.FindCaptionButton(CUIXDlgImpl::HIT_MINIMIZE)->GetRect();
    EXPECT_EQ(rectCaption.right, rectClose.right);
    // Close comes first at the right edge, then maximise, then minimise, each 18 wide. With the
    // caption ending at 300 they start at 282, 264 and 246, and 282 - 2 * 18 is 246.
    EXPECT_EQ(rectClose.left - 2 * 18, rectMin.left);
    EXPECT_EQ(CSize(18, 16), rectClose.Size());
}

TEST_F(CaptionTest, PropertySheetsNeverGetAHelpButton)
{
    CUIXPropertyPage page(IDD_BORDERLESS);
    CUIXPropertySheet sheet(_T("Sheet"));
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(NULL, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CONTEXTHELP));
    // The style is set again after creation and then asserted, because without it the missing help
    // button would prove nothing.
    sheet.ModifyStyle(0, DS_CONTEXTHELP);
    ASSERT_TRUE(sheet.GetStyle() & DS_CONTEXTHELP);
    // Called directly so that the caption buttons are chosen with the help style present; an
    // ordinary dialog with that style gets HIT_HELP, as ButtonsFollowTheStyles shows.
    sheet.dlgImpl.SubclassChildControls(TRUE, TRUE, NULL);
    ASSERT_TRUE(sheet.dlgImpl.IsOwnerDrawCaption());
    ASSERT_EQ(1, sheet.dlgImpl.captionButtons.GetCount());
    EXPECT_EQ((UINT)CUIXDlgImpl::HIT_CLOSE,
              ((CUIXFrameCaptionButton*)sheet.dlgImpl.captionButtons.GetHead())->GetHitCode());
    sheet.DestroyWindow();
}

// Each row takes a button through the whole sequence: the hit test finds it, the mouse move makes
// it hot, pressing stores it, and releasing over it sends the command and clears the pressed
// state.
TEST_F(CaptionTest, ReleasingOnThePressedButtonPostsItsCommand)
{
    CTestDialog dialog(IDD_BOXES);
    dialog.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);

    struct Case { UINT hit; UINT command; };
    const Case cases[] = {
        {CUIXDlgImpl::HIT_CLOSE, SC_CLOSE},
        {CUIXDlgImpl::HIT_MAXIMIZE, SC_MAXIMIZE},
        {CUIXDlgImpl::HIT_MINIMIZE, SC_MINIMIZE},
    };
    for (const Case& c : cases) {
        dialog.sysCommands.clear();
        CPoint pt = ButtonCenter(dialog, c.hit);
        EXPECT_EQ((LRESULT)c.hit, dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
        dialog.SendMessage(WM_NCMOUSEMOVE, c.hit, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(c.hit, dialog.dlgImpl.hotCaptionButton);
        CPoint ptClient = pt;
        // Non-client messages and the hit test carry screen coordinates, while the button messages
        // carry client coordinates, so the same point is needed in both forms.
        dialog.ScreenToClient(&ptClient);
        dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
        EXPECT_EQ(c.hit, dialog.dlgImpl.pressedCaptionButton);
        dialog.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
        // The command is posted and not sent, so it reaches the dialog only when the queue is
        // emptied.
        Pump();
        EXPECT_EQ(std::vector<UINT>{c.command}, dialog.sysCommands) << c.hit;
        EXPECT_EQ(0u, dialog.dlgImpl.pressedCaptionButton);
    }

    // Pressed, then released elsewhere: no command.
    dialog.sysCommands.clear();
    CPoint pt = ButtonCenter(dialog, CUIXDlgImpl::HIT_CLOSE);
    dialog.SendMessage(WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(pt.x, pt.y));
    CPoint ptClient = pt;
    dialog.ScreenToClient(&ptClient);
    dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    // Moving off the button while it is held down takes away the hot state, and that is what keeps
    // the release below from counting as a click.
    dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 30));
    EXPECT_EQ(0u, dialog.dlgImpl.hotCaptionButton);
    dialog.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 30));
    Pump();
    EXPECT_TRUE(dialog.sysCommands.empty());
    // Every change of a button's state was painted by the manager.
    EXPECT_GT(CCaptionManager::paints, 0);
}

TEST_F(CaptionTest, MaximisedBorderlessStopsShortOfAutoHideEdges)
{
    CTestDialog dialog(IDD_PLAIN);
    dialog.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    // Without this the dialog would still have its system border, and the case of a borderless
    // maximised window would not be tested.
    ASSERT_EQ(0u, dialog.GetStyle() & WS_BORDER);

    CRect rectWindow;
    dialog.GetWindowRect(rectWindow);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(rectWindow.CenterPoint(), MONITOR_DEFAULTTONEAREST), &info));
    const CRect work(info.rcWork);

    const DWORD oldEdges = g_uixGlobalData.taskbarAutoHideEdges;
    const BOOL oldValid = g_uixGlobalData.taskbarAutoHideEdgesValid;
    // The expected rectangle is measured from the corner of the work area. Each edge with a hidden
    // task bar costs two pixels on its side: at the left the start moves to 2 while the right end
    // stays, at the right and bottom only the size shrinks.
    struct Case { DWORD edges; CRect expected; };
    const Case cases[] = {
        {0, CRect(0, 0, work.Width(), work.Height())},
        {UIX_AUTOHIDE_LEFT, CRect(2, 0, work.Width(), work.Height())},
        {UIX_AUTOHIDE_RIGHT | UIX_AUTOHIDE_BOTTOM, CRect(0, 0, work.Width() - 2, work.Height() - 2)},
        {UIX_AUTOHIDE_TOP, CRect(0, 2, work.Width(), work.Height())},
    };
    for (const Case& c : cases) {
        g_uixGlobalData.taskbarAutoHideEdges = c.edges;
        // The flag marks the stored edges as known, so the ones planted here are used.
        g_uixGlobalData.taskbarAutoHideEdgesValid = TRUE;
        MINMAXINFO mmi = {};
        dialog.SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
        // ptMaxPosition counts from the monitor's corner, so the distance from there to the work
        // area is taken off. If the work area starts 40 below the monitor's top, a hidden bar at
        // the top gives 42, which becomes 2 here.
        CRect rectMax(CPoint(mmi.ptMaxPosition) - (work.TopLeft() - CPoint(info.rcMonitor.left, info.rcMonitor.top)),
                      CSize(mmi.ptMaxSize.x, mmi.ptMaxSize.y));
        EXPECT_EQ(c.expected, rectMax) << c.edges;
    }
    // Both values are shared by the whole library and must not leak into later tests.
    g_uixGlobalData.taskbarAutoHideEdges = oldEdges;
    g_uixGlobalData.taskbarAutoHideEdgesValid = oldValid;
}

//////////////////////////////////////////////////////////////////////////////
// Pictures

namespace {

// The dialog as its window surface holds it (the screen may not show it yet), as name.bmp in the folder.
void SaveDialogPicture(CWnd& dialog, const CString& strFolder, LPCTSTR lpszName)
{
    // Everything is painted before the call returns, children and frame included, so the copy
    // below does not catch a half-drawn dialog.
    dialog.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Pump(100);
    CRect rect;
    dialog.GetWindowRect(rect);
    Canvas canvas(rect.Width(), rect.Height());
    {
        // A window DC starts at the corner of the whole window, so the caption and frame are in
        // the picture. The block releases it before the file is written.
        CWindowDC dc(&dialog);
        canvas.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    }
    canvas.Save(strFolder + _T("\\") + lpszName + _T(".bmp"));
}

} // namespace

TEST(DialogPicture, LibraryDialogWithEveryControl)
{
    TCHAR szFolder[MAX_PATH] = {};
    // Without the variable the test is skipped, not failed, so an ordinary run writes no files.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the dialog's pictures";
    {
        // The block ends the first dialog and its manager before the caption-drawing manager is
        // installed for the second picture.
        ScopedManager manager(RUNTIME_CLASS(CUIXVisualManager));
        CTestDialog dialog(IDD_ALL_CONTROLS);
        dialog.SetVisualManagerLook(TRUE);
        ASSERT_TRUE(dialog.EnableLayout(TRUE));
        ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
        ((CComboBox*)Wrapper(dialog, IDC_COMBO))->AddString(_T("First choice"));
        ((CComboBox*)Wrapper(dialog, IDC_COMBO))->SetCurSel(0);
        ((CProgressCtrl*)Wrapper(dialog, IDC_DIALOG_PROGRESS))->SetPos(60);
        dialog.ShowWindow(SW_SHOWNOACTIVATE);
        SaveDialogPicture(dialog, szFolder, _T("library_dialog"));
    }
    ScopedManager manager(RUNTIME_CLASS(CCaptionManager));
    CTestDialog dialog(IDD_BOXES);
    dialog.SetVisualManagerLook(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateAt(kDialogOrigin));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    SaveDialogPicture(dialog, szFolder, _T("library_dialog_caption"));
}
