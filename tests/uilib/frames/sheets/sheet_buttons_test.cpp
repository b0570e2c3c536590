// The property sheet's buttons, painting and resizing, the page inside it, and the controls layout that keeps
// dialog controls anchored as their window grows.
#include "UIXControlsLayout.h"
#include "UIXDialogBar.h"
#include "UIXGlobalData.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "pump_testing.h"
#include "sheets_test_res.h"

#include <gtest/gtest.h>

#include <afxext.h>
#include <memory>
#include <vector>

namespace {

inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom << ")";
}

// All pages share one dialog template, so the caption given here is what tells them apart.
class CPlainPage : public CUIXPropertyPage
{
public:
    explicit CPlainPage(LPCTSTR lpszCaption) : CUIXPropertyPage(IDD_SHEET_PAGE) { m_strCaption = lpszCaption; }
};

// Tests call Build, change the sheet if they need to, call Create, and then measure. The sheet is
// made without an owner window, and the fixture owns both the sheet and its pages.
class SheetButtons : public testing::Test
{
protected:
    // The window goes first, then the sheet object, then the pages, because the sheet keeps plain
    // pointers to pages it does not own. Tests that loop over cases also call this by hand. A
    // second call finds a null sheet and an empty list and does no harm.
    void TearDown() override
    {
        if (sheet != nullptr && sheet->GetSafeHwnd() != NULL)
            sheet->DestroyWindow();
        sheet.reset();
        pages.clear();
        Pump();
    }
    // Makes the objects only; no window exists until Create. Flags, header height and layout
    // support are set between the two calls, so that the window is created with them.
    void Build(CUIXPropertySheet::SheetLook look, BOOL bVisualManager = FALSE, int nPages = 3)
    {
        sheet = std::make_unique<CUIXPropertySheet>(_T("Sheet"));
        if (bVisualManager)
            sheet->EnableVisualManagerStyle(TRUE);
        sheet->SetLook(look);
        for (int i = 0; i < nPages; i++) {
            CString str;
            str.Format(_T("Page %d"), i);
            // Holding pages by pointer keeps their addresses fixed when the vector grows. The
            // sheet has already been given the addresses of the earlier ones.
            pages.push_back(std::make_unique<CPlainPage>(str));
            sheet->AddPage(pages.back().get());
        }
    }
    // ASSERT_TRUE needs a function returning void. On failure it ends this helper, not the test
    // that called it.
    void Create(DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME)
    {
        ASSERT_TRUE(sheet->Create(NULL, dwStyle));
        // SWP_NOSIZE makes the two zeros after the position count for nothing: the sheet moves to
        // 30,30 and keeps the size it chose for itself.
        sheet->SetWindowPos(NULL, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
    }
    // Answers a window's rectangle in the sheet's client coordinates, so it can be compared
    // directly with Client(), whose corner is 0,0.
    CRect InSheet(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        sheet->ScreenToClient(rect);
        return rect;
    }
    CRect Client()
    {
        CRect rect;
        sheet->GetClientRect(rect);
        return rect;
    }

    std::unique_ptr<CUIXPropertySheet> sheet;
    std::vector<std::unique_ptr<CPlainPage>> pages;
};

// The rightmost button laid out ends 5 pixels from the right edge: Help when it is laid out, Apply when Help is
// not, Cancel without both.
TEST_F(SheetButtons, HelpIsLaidOutOnlyWithHasHelpAndApplyOnlyWithoutNoApplyNow)
{
    // Help takes the last place whenever it is present, so the last row expects it although Apply
    // is gone too. With PSH_NOAPPLYNOW alone the last place falls to Cancel.
    struct Case
    {
        DWORD flags;
        UINT rightmost;
    } cases[] = {{0, ID_APPLY_NOW}, {PSH_HASHELP, IDHELP}, {PSH_NOAPPLYNOW, IDCANCEL},
                 {PSH_HASHELP | PSH_NOAPPLYNOW, IDHELP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Build(CUIXPropertySheet::SheetLookList);
        // The flags go in before Create because the sheet's window is built from m_psh. They are
        // added with OR to keep those the look has already set.
        sheet->m_psh.dwFlags |= c.flags;
        Create();
        CWnd* pRightmost = sheet->GetDlgItem(c.rightmost);
        ASSERT_TRUE(pRightmost != NULL);
        EXPECT_EQ(Client().right - 5, InSheet(pRightmost).right);
        // The buttons checked share one bottom line, 5 pixels above the client edge. In the
        // PSH_NOAPPLYNOW row the rightmost button is Cancel itself, which is then simply checked
        // twice.
        for (UINT nID : {(UINT)IDOK, (UINT)IDCANCEL, c.rightmost})
            EXPECT_EQ(Client().bottom - 5, InSheet(sheet->GetDlgItem(nID)).bottom) << nID;
        // The next case builds a new sheet into the same members, so this one must be gone first.
        TearDown();
    }
}

TEST_F(SheetButtons, TheGlassWizardsBackButtonIsTheOwnerDrawnArrowWithTheTipBack)
{
    Build(CUIXPropertySheet::SheetLookGlassWizard);
    Create();
    CUIXPropSheetBtn& back = sheet->GetBackButton();
    ASSERT_TRUE(back.GetSafeHwnd() != NULL);
    // Button types are numbers inside BS_TYPEMASK, not separate bits. BS_OWNERDRAW is 0x0B and
    // contains the 0x01 of BS_DEFPUSHBUTTON, so the style must be masked and compared whole.
    EXPECT_EQ((DWORD)BS_OWNERDRAW, back.GetStyle() & BS_TYPEMASK);
    CToolTipCtrl* pTip = back.GetToolTipCtrl();
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL);
    CString strTip;
    // The tip is looked up with the button's own window as the tool, so this also shows that the
    // button was registered with its tooltip control.
    pTip->GetText(strTip, &back);
    EXPECT_EQ(_T("Back"), strTip);
    // The band holds it: its bottom stays above the band's bottom.
    EXPECT_LE(InSheet(&back).bottom, sheet->GetCaptionBandHeight());
}

TEST_F(SheetButtons, SettingTheWizardButtonsRestylesThemOwnerDrawn)
{
    Build(CUIXPropertySheet::SheetLookWizard, TRUE);
    Create();
    CWnd* pNext = sheet->GetDlgItem(ID_WIZNEXT);
    ASSERT_TRUE(pNext != NULL);
    // FromHandlePermanent answers only an object already attached to the handle and makes no
    // temporary wrapper. A CUIXButton here therefore means that the sheet has attached its own
    // button class to Next.
    ASSERT_TRUE(DYNAMIC_DOWNCAST(CUIXButton, CWnd::FromHandlePermanent(pNext->GetSafeHwnd())) != NULL);
    // Takes the owner-drawn type away on purpose. Without this the last check would pass even if
    // the message did nothing, and the assertion after it makes sure the change took hold.
    pNext->ModifyStyle(BS_TYPEMASK, BS_DEFPUSHBUTTON);
    ASSERT_EQ((DWORD)BS_DEFPUSHBUTTON, pNext->GetStyle() & BS_TYPEMASK);
    // The buttons to enable travel in lParam. The test looks at what handling the message does to
    // the type of Next, not at which buttons become enabled.
    DispatchAsLoop(sheet->GetSafeHwnd(), PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT | PSWIZB_BACK);
    Pump();
    EXPECT_EQ((DWORD)BS_OWNERDRAW, pNext->GetStyle() & BS_TYPEMASK);
}

// The page grows by the growth of the sheet's client area since it opened, whatever page is shown and however
// often it is shown again.
TEST_F(SheetButtons, AResizableWizardsPageFollowsTheSheetAfterNextBackAndResize)
{
    Build(CUIXPropertySheet::SheetLookWizard);
    // Layout support is switched on before the window exists, so the opening size is the one that
    // later growth is counted from.
    sheet->dlgImpl.EnableLayout(TRUE, RUNTIME_CLASS(CUIXStaticLayout), FALSE);
    // WS_THICKFRAME replaces the default dialog frame to give the sheet a sizing border.
    Create(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_THICKFRAME);
    // Both sizes are taken before the first resize. Each later expectation is this page size plus
    // the total growth, not the previous size plus a step.
    const CSize sizeClient0 = Client().Size();
    const CSize sizePage0 = InSheet(pages[0].get()).Size();

    CRect rectWindow;
    sheet->GetWindowRect(rectWindow);
    sheet->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 40, rectWindow.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // The frame keeps its thickness, so adding 40 x 30 to the window adds the same to the client
    // area. The assertion checks this before the page is measured against it.
    const CSize growth = Client().Size() - sizeClient0;
    ASSERT_EQ(CSize(40, 30), growth);
    EXPECT_EQ(sizePage0 + growth, InSheet(pages[0].get()).Size());

    // Next, Back, Next shows page 1, page 0 and page 1 again. Page 1 is first shown after the
    // sheet has grown, and page 0 returns after being hidden; both must have the grown size, with
    // the growth added once.
    for (UINT nButton : {(UINT)ID_WIZNEXT, (UINT)ID_WIZBACK, (UINT)ID_WIZNEXT}) {
        SCOPED_TRACE(nButton);
        // A button click reaches the sheet as WM_COMMAND with the id and BN_CLICKED in wParam and
        // the button's handle in lParam, so sending that stands in for the mouse.
        sheet->SendMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), (LPARAM)sheet->GetDlgItem(nButton)->GetSafeHwnd());
        Pump();
        CPropertyPage* pActive = sheet->GetActivePage();
        EXPECT_EQ(sizePage0 + growth, InSheet(pActive).Size());
    }
    // The width and height count from the opening rectangle, so the growth goes from 40 x 30 down
    // to 10 x 5. The page has to shrink, yet stay larger than it opened.
    sheet->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 10, rectWindow.Height() + 5, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(sizePage0 + CSize(10, 5), InSheet(sheet->GetActivePage()).Size());
}

// Printed into a DIB: white down to the separator, the separator's two lines, and the band's face above.
TEST_F(SheetButtons, TheGlassWizardWithoutTheLookIsWhiteDownToItsSeparator)
{
    Build(CUIXPropertySheet::SheetLookGlassWizard);
    Create();
    ASSERT_FALSE(sheet->IsGlassOn());
    const CRect rectClient = Client();
    const CRect rectPage = InSheet(pages[0].get());
    // The separator lies as far below the page as the page's top lies below the band. With a band
    // of 37 and a page from 47 to 300, the gap is 10 and the separator is at 310.
    const int y = rectPage.bottom + rectPage.top - sheet->GetCaptionBandHeight();
    // The canvas starts in a colour that no check expects, so a pixel the sheet failed to paint
    // cannot pass for a painted one.
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    // PRF_CHILDREN is left out, so the page and the buttons are not drawn and the pixels read
    // below are the sheet's own painting.
    sheet->SendMessage(WM_PRINT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
    const int x = rectClient.Width() - 3;
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(x, y - 3));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(2, sheet->GetCaptionBandHeight() + 4));
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, canvas.At(x, y));
    EXPECT_EQ(g_uixGlobalData.colorButtonHighlight, canvas.At(x, y + 1));
    // The band fills the rows above its height and the row at that height is its dark edge. The
    // white begins beneath it, which is why the check near the left edge looks 4 rows lower.
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, canvas.At(x, sheet->GetCaptionBandHeight()));
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, canvas.At(x, sheet->GetCaptionBandHeight() / 2));
    // Below the separator the sheet keeps its face.
    EXPECT_NE(RGB(255, 255, 255), canvas.At(x, y + 4));

    // The page itself is white too.
    const CRect rectInPage(CPoint(0, 0), rectPage.Size());
    // The page is printed separately because the sheet's print above did not include it. Two
    // opposite corners are read, to show that the white covers the whole page.
    Canvas page(rectInPage.Width(), rectInPage.Height(), RGB(1, 2, 3));
    pages[0]->SendMessage(WM_PRINT, (WPARAM)page.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(RGB(255, 255, 255), page.At(1, 1));
    EXPECT_EQ(RGB(255, 255, 255), page.At(rectInPage.right - 2, rectInPage.bottom - 2));
}

TEST_F(SheetButtons, WithTheLookTheGlassWizardsPageIsNotWhite)
{
    Build(CUIXPropertySheet::SheetLookGlassWizard, TRUE);
    Create();
    const CRect rectPage = InSheet(pages[0].get());
    Canvas page(rectPage.Width(), rectPage.Height(), RGB(1, 2, 3));
    pages[0]->SendMessage(WM_PRINT, (WPARAM)page.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_NE(RGB(255, 255, 255), page.At(1, 1));
    // Differing from white is not enough, since an unpainted canvas would do that too. This second
    // check shows that the page did paint its background.
    EXPECT_NE(RGB(1, 2, 3), page.At(1, 1));
}

TEST_F(SheetButtons, UnderAThirtyPixelHeaderThePagesControlsSitThirtyPixelsLower)
{
    for (CUIXPropertySheet::SheetLook look : {CUIXPropertySheet::SheetLookTabs, CUIXPropertySheet::SheetLookList}) {
        SCOPED_TRACE(look);
        Build(look);
        sheet->SetHeaderHeight(30);
        // Layout is enabled on the sheet only, yet the page is expected to have a layout of its
        // own further down.
        sheet->dlgImpl.EnableLayout(TRUE, RUNTIME_CLASS(CUIXStaticLayout), FALSE);
        Create();
        // MapDialogRect turns dialog units into pixels for the page's own font. Only the top is
        // used: it is where the template puts the label, so the expected place is that plus the 30
        // pixels of header.
        CRect rectUnits(7, 7, 8, 8);
        pages[0]->MapDialogRect(rectUnits);
        CWnd* pText = pages[0]->GetDlgItem(IDC_PAGE_TEXT);
        ASSERT_TRUE(pText != NULL);
        CRect rectText;
        pText->GetWindowRect(rectText);
        pages[0]->ScreenToClient(rectText);
        EXPECT_EQ(rectUnits.top + 30, rectText.top);
        ASSERT_TRUE(pages[0]->dlgImpl.layout != NULL);
        // The page's layout rectangle leaves the header out and starts at the corner.
        CRect rectHost;
        pages[0]->dlgImpl.layout->GetHostWndRect(rectHost);
        EXPECT_EQ(CPoint(0, 0), rectHost.TopLeft());
        TearDown();
    }
}

// ---- Controls layout ----

// A borderless owner whose client area is its window: sizes are exact.
class LayoutTest : public testing::Test
{
protected:
    // The owner opens at 300 x 200, the size the expected rectangles of several tests are worked
    // out from.
    void SetUp() override
    {
        owner.CreateEx(0, AfxRegisterWndClass(0), _T("Owner"), WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), NULL, 0);
        ASSERT_TRUE(layout.Create(&owner));
    }
    // The controls are destroyed while their parent still exists. Destroying the owner first would
    // take their windows with it.
    void TearDown() override
    {
        for (auto& control : controls)
            control->DestroyWindow();
        owner.DestroyWindow();
    }
    // The vector grows before the id is worked out, so ids run 101, 102 and so on. The fixture
    // keeps ownership, and the pointer returned stays good when more controls are added.
    CWnd* Control(const CRect& rect, LPCTSTR lpszClass = _T("STATIC"), DWORD dwStyle = 0)
    {
        controls.emplace_back(new CWnd);
        controls.back()->CreateEx(0, lpszClass, _T(""), WS_CHILD | WS_VISIBLE | dwStyle, rect, &owner, 100 + (UINT)controls.size());
        return controls.back().get();
    }
    // The owner is a plain window that knows nothing of the layout, so AdjustLayout has to be
    // called after each change of size.
    void Resize(int cx, int cy)
    {
        owner.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        layout.AdjustLayout();
    }
    CRect RectOf(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        owner.ScreenToClient(rect);
        return rect;
    }

    CWnd owner;
    CUIXStaticLayout layout;
    std::vector<std::unique_ptr<CWnd>> controls;
};

TEST_F(LayoutTest, AnchorsFollowTheirPercentagesOfTheGrowth)
{
    using L = CUIXStaticLayout;
    // In the last row the growth of 60 x 40 moves the control by 25 percent, 15 and 10, and
    // enlarges it by 50 percent, 30 and 20. So 10,10 50,30 becomes 25,20 95,60. A percentage on an
    // axis the rule does not name has no effect, as the HORZ row shows.
    struct Case
    {
        int move, size;
        CPoint movePercent, sizePercent;
        CRect expected; // after growing 300 x 200 by 60 x 40
    } cases[] = {
        {L::NONE, L::NONE, {100, 100}, {100, 100}, CRect(10, 10, 50, 30)},
        {L::BOTH, L::NONE, {100, 100}, {100, 100}, CRect(70, 50, 110, 70)},
        {L::BOTH, L::NONE, {50, 0}, {100, 100}, CRect(40, 10, 80, 30)},
        {L::HORZ, L::NONE, {100, 100}, {100, 100}, CRect(70, 10, 110, 30)},
        {L::VERT, L::NONE, {100, 50}, {100, 100}, CRect(10, 30, 50, 50)},
        {L::NONE, L::BOTH, {100, 100}, {100, 0}, CRect(10, 10, 110, 30)},
        {L::NONE, L::BOTH, {100, 100}, {50, 50}, CRect(10, 10, 80, 50)},
        {L::BOTH, L::BOTH, {25, 25}, {50, 50}, CRect(25, 20, 95, 60)},
    };
    // Keeps the controls in the order of the cases, so that one index finds both. They may all lie
    // on the same spot, because each is placed by its own record.
    std::vector<CWnd*> made;
    for (const Case& c : cases) {
        made.push_back(Control(CRect(10, 10, 50, 30)));
        ASSERT_TRUE(layout.AddAnchor(made.back()->GetSafeHwnd(), c.move, c.size, c.movePercent, c.sizePercent));
    }
    Resize(360, 240);
    for (size_t i = 0; i < made.size(); i++)
        EXPECT_EQ(cases[i].expected, RectOf(made[i])) << i;
    // Back to the first size: every control is back where it was anchored.
    Resize(300, 200);
    for (size_t i = 0; i < made.size(); i++)
        EXPECT_EQ(CRect(10, 10, 50, 30), RectOf(made[i])) << i;
    // The axes a rule does not use are dropped at registration.
    CUIXStaticLayout::XWndItem item;
    // This control was registered as BOTH with percentages 50 and 0. The zero removes the vertical
    // axis and leaves HORZ; the sixth control loses the same axis from its sizing rule.
    ASSERT_TRUE(layout.FindItem(made[2]->GetSafeHwnd(), item));
    EXPECT_EQ(L::HORZ, item.moveType);
    ASSERT_TRUE(layout.FindItem(made[5]->GetSafeHwnd(), item));
    EXPECT_EQ(L::HORZ, item.sizeType);
}

TEST_F(LayoutTest, DropDownCombosNeverStretchVertically)
{
    using L = CUIXStaticLayout;
    // The last member is the sizing rule expected to be stored. CBS_DROPDOWN turns BOTH into HORZ
    // and VERT into NONE, while the CBS_SIMPLE, CBS_DROPDOWNLIST and edit rows keep BOTH.
    struct Case
    {
        LPCTSTR cls;
        DWORD style;
        int size, kept;
    } cases[] = {
        {_T("COMBOBOX"), CBS_DROPDOWN, L::BOTH, L::HORZ},     {_T("COMBOBOX"), CBS_DROPDOWN, L::VERT, L::NONE},
        {_T("combobox"), CBS_DROPDOWN, L::HORZ, L::HORZ},     {_T("COMBOBOX"), CBS_SIMPLE, L::BOTH, L::BOTH},
        {_T("COMBOBOX"), CBS_DROPDOWNLIST, L::BOTH, L::BOTH}, {_T("ComboBoxEx32"), CBS_DROPDOWN, L::BOTH, L::HORZ},
        {_T("EDIT"), 0, L::BOTH, L::BOTH},
    };
    for (const Case& c : cases) {
        CWnd* pWnd = Control(CRect(10, 10, 100, 120), c.cls, c.style);
        // ComboBoxEx32 exists only once the common controls have registered it, so creation is
        // checked before the layout is blamed.
        ASSERT_TRUE(pWnd->GetSafeHwnd() != NULL) << c.cls;
        ASSERT_TRUE(layout.AddAnchor(pWnd->GetSafeHwnd(), L::NONE, c.size));
        CUIXStaticLayout::XWndItem item;
        ASSERT_TRUE(layout.FindItem(pWnd->GetSafeHwnd(), item));
        EXPECT_EQ(c.kept, item.sizeType) << c.cls << " " << c.style << " " << c.size;
    }
}

TEST_F(LayoutTest, FractionsOfAPixelAreCutOff)
{
    // The owner is resized before the control is registered. Growth counts from the size at
    // registration, here 150, not from the size at which the layout was created.
    Resize(150, 100);
    CWnd* pWnd = Control(CRect(10, 10, 20, 20));
    ASSERT_TRUE(layout.AddAnchor(pWnd->GetSafeHwnd(), CUIXStaticLayout::HORZ, CUIXStaticLayout::NONE, CPoint(50, 0)));
    Resize(153, 100);
    // Half of 3 pixels is 1.5, cut to 1, so the left edge is at 11. One pixel more makes the half
    // exactly 2.
    EXPECT_EQ(11, RectOf(pWnd).left);
    Resize(154, 100);
    EXPECT_EQ(12, RectOf(pWnd).left);
}

TEST_F(LayoutTest, BelowTheMinimumSizeControlsStayAsAtTheMinimum)
{
    layout.SetMinSize(CSize(300, 200));
    CWnd* pWnd = Control(CRect(250, 150, 290, 190));
    ASSERT_TRUE(layout.AddAnchor(pWnd->GetSafeHwnd(), CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    // Both sides are under the minimum, so the layout reckons with 300 x 200, the size at
    // registration, and nothing moves. At 320 x 210 the growth is 20 x 10 and the control moves by
    // that.
    Resize(200, 120);
    EXPECT_EQ(CRect(250, 150, 290, 190), RectOf(pWnd));
    Resize(320, 210);
    EXPECT_EQ(CRect(270, 160, 310, 200), RectOf(pWnd));
}

TEST_F(LayoutTest, RegistrationRefusals)
{
    CWnd* pWnd = Control(CRect(10, 10, 20, 20));
    EXPECT_TRUE(layout.AddAnchor(pWnd->GetSafeHwnd(), CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    // Registered again: refused, the first record stays.
    EXPECT_FALSE(layout.AddAnchor(pWnd->GetSafeHwnd(), CUIXStaticLayout::NONE, CUIXStaticLayout::BOTH));
    CUIXStaticLayout::XWndItem item;
    ASSERT_TRUE(layout.FindItem(pWnd->GetSafeHwnd(), item));
    EXPECT_EQ(CUIXStaticLayout::BOTH, item.moveType);
    // Not the owner's child, no window, no such id.
    EXPECT_FALSE(layout.AddAnchor(owner.GetSafeHwnd(), CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    EXPECT_FALSE(layout.AddAnchor(NULL, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    EXPECT_FALSE(layout.AddAnchorById(999, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    EXPECT_FALSE(layout.ReservedQuery(0));

    // A control that cannot be measured (the owner has no size) is refused and not kept.
    Resize(0, 0);
    CWnd* pLate = Control(CRect(0, 0, 5, 5));
    EXPECT_FALSE(layout.AddAnchor(pLate->GetSafeHwnd(), CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE));
    // The item still holds the earlier control's record, so only the answer of FindItem counts
    // here.
    EXPECT_FALSE(layout.FindItem(pLate->GetSafeHwnd(), item));
}

// The pixels a full repaint of the owner and its controls changes: what a layout left stale.
int StalePixelsOf(CWnd& owner)
{
    // Paints that are still waiting are let through first, so that only what the layout really
    // left behind counts as stale.
    Pump();
    const std::unique_ptr<Canvas> shown = ClientPixels(owner);
    // Erasing, frames and children are all included and drawn at once, which makes the second
    // picture the reference. Any pixel that differs was wrong in the first.
    owner.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    Pump();
    return DifferentPixels(*shown, *ClientPixels(owner));
}

TEST(LayoutPictures, MovedControlsShowWhatAFullRepaintShows)
{
    // A white owner with black, grey and bordered blocks anchored every way: growing and shrinking moves them
    // over one another's old places and over places the owner had painted.
    CWnd owner;
    owner.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(WHITE_BRUSH)), _T("Owner"),
                   WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(40, 40, 340, 240), NULL, 0);
    CUIXStaticLayout layout;
    ASSERT_TRUE(layout.Create(&owner));
    using L = CUIXStaticLayout;
    struct Block
    {
        CRect rect;
        DWORD style;
        int move, size;
        CPoint movePercent, sizePercent;
    } blocks[] = {
        {CRect(10, 10, 60, 40), SS_BLACKRECT, L::BOTH, L::NONE, {100, 100}, {100, 100}},
        {CRect(70, 10, 120, 40), SS_GRAYRECT, L::HORZ, L::VERT, {50, 0}, {0, 50}},
        {CRect(10, 60, 60, 90), SS_BLACKFRAME, L::NONE, L::BOTH, {100, 100}, {100, 100}},
        {CRect(130, 100, 200, 150), SS_BLACKRECT, L::VERT, L::HORZ, {0, 100}, {25, 0}},
        {CRect(220, 20, 280, 180), SS_GRAYRECT, L::BOTH, L::BOTH, {30, 70}, {40, 10}},
    };
    std::vector<std::unique_ptr<CWnd>> controls;
    for (const Block& b : blocks) {
        controls.emplace_back(new CWnd);
        // Multiplying by the comparison gives the extended style or 0, so only the SS_BLACKFRAME
        // block gets a sunken edge, whose frame lies outside its client area.
        ASSERT_TRUE(controls.back()->CreateEx(WS_EX_CLIENTEDGE * (b.style == SS_BLACKFRAME), _T("STATIC"), _T(""),
                                              WS_CHILD | WS_VISIBLE | b.style, b.rect, &owner,
                                              200 + (UINT)controls.size()));
        ASSERT_TRUE(layout.AddAnchor(controls.back()->GetSafeHwnd(), b.move, b.size, b.movePercent, b.sizePercent));
    }
    EXPECT_EQ(0, StalePixelsOf(owner)) << "as made";
    // Starting from 300 x 200, the owner grows, shrinks below its first size, returns to it, and
    // then becomes wider and lower at once.
    const CSize sizes[] = {{380, 260}, {240, 150}, {300, 200}, {420, 180}};
    for (const CSize& size : sizes) {
        owner.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The owner paints at its new size while the controls still stand in their old places. The
        // layout then has to clean up those places itself.
        Pump();
        layout.AdjustLayout();
        EXPECT_EQ(0, StalePixelsOf(owner)) << size.cx << " x " << size.cy;
    }
    for (auto& control : controls)
        control->DestroyWindow();
    owner.DestroyWindow();
}

TEST(LayoutHost, AScrolledDialogBarsRectangleStartsAtMinusItsScrollPosition)
{
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0);
    CUIXDialogBar bar;
    ASSERT_TRUE(bar.CreateEx(0, _T("Bar"), &host, CRect(0, 0, 120, 80), FALSE, 5, WS_CHILD, UIX_CBRS_REGULAR_TABS, 0));
    CUIXStaticLayout layout;
    ASSERT_TRUE(layout.Create(&bar));
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // The position is written directly, without any scrolling, because only the layout's reading
    // of it is tested.
    bar.scrollPosition = CPoint(10, 20);
    CRect rect;
    layout.GetHostWndRect(rect);
    // Only the left and top move, by 10 and 20. The right and bottom stay those of the client
    // area, so the rectangle becomes larger, not shifted.
    EXPECT_EQ(CRect(-10, -20, rectClient.right, rectClient.bottom), rect);
    bar.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
