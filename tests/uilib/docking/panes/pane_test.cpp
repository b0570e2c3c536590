// Docking panes on a real dock site: the caption the pane takes over from the window style, its height against
// the font, the caption and scroll buttons and where they stand, hit codes, the client area, the non-client
// painting (recorded and in pixels), the active look that follows the focus, and a tab renamed with its pane.
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXCaptionButton.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTabbedControlBar.h"

#include "canvas_testing.h"

#include <afxpriv.h>

namespace {

// The look the panes are painted in: it records the caption fills and texts and paints them in its own colours.
class CPaneLook : public CUIXVisualManager
{
    // Tests hand the runtime class to SetManagerClass and never hold the look object themselves,
    // so what it records lies in static members that they can read by class name.
    DECLARE_DYNCREATE(CPaneLook)
public:
    // The three colours differ from one another, so a single pixel tells which handler painted it:
    // the active caption, the inactive caption or the background.
    static constexpr COLORREF captionColor = RGB(30, 120, 200);
    static constexpr COLORREF activeColor = RGB(200, 60, 30);
    static constexpr COLORREF backColor = RGB(250, 240, 10);
    static std::vector<CRect> captions;
    static std::vector<CRect> texts;
    static std::vector<BOOL> actives;

    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar*, CRect rectClient, CRect, BOOL) override
    {
        // The whole client rectangle is filled and the clip rectangle ignored, so rows that no
        // caption fill covers show backColor.
        pDC->FillSolidRect(rectClient, backColor);
    }
    COLORREF OnFillBarCaption(CDC* pDC, CUIXDockingControlBar*, BOOL bActive, CRect rectCaption) override
    {
        // The rectangle and the active flag of one fill go in together, so captions[i] and
        // actives[i] belong to the same call.
        captions.push_back(rectCaption);
        actives.push_back(bActive);
        pDC->FillSolidRect(rectCaption, bActive ? activeColor : captionColor);
        return RGB(255, 255, 255);
    }
    void OnDrawBarCaptionText(CDC*, CUIXDockingControlBar*, BOOL, const CString&, CRect rectText) override
    {
        // Nothing is drawn here: glyphs on the caption could cover the pixels that the colour
        // checks read.
        texts.push_back(rectText);
    }
};
IMPLEMENT_DYNCREATE(CPaneLook, CUIXVisualManager)
std::vector<CRect> CPaneLook::captions;
std::vector<CRect> CPaneLook::texts;
std::vector<BOOL> CPaneLook::actives;

// Runs a pane test under CPaneLook: the look is chosen before the base fixture sets up and dropped
// after it has torn down.
class PaneLookFixture : public PaneFixture
{
protected:
    void SetUp() override
    {
        // The look is in place before PaneFixture::SetUp runs, so whatever the base fixture
        // creates is measured and painted by it from the start.
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CPaneLook));
        // The records are static and outlive a test; left uncleared, the rectangles of one test
        // would count in the next.
        CPaneLook::captions.clear();
        CPaneLook::texts.clear();
        CPaneLook::actives.clear();
        PaneFixture::SetUp();
    }
    void TearDown() override
    {
        // The base fixture goes first, while CPaneLook is still the manager; NULL then gives up
        // the look, so later tests do not inherit it.
        PaneFixture::TearDown();
        CUIXVisualManager::SetManagerClass(NULL);
    }
};

// Measures the font on a screen DC. tmHeight is ascent plus descent, without external leading, so
// it is the height of one line of text and not the distance between lines.
int FontHeight(CFont& font)
{
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The old font goes back before the DC is released, so the caller's font does not stay
    // selected in it.
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

// Button rectangles count from the window's top left corner, non-client area included, so adding
// that corner gives screen coordinates. The button must exist: the pointer found is used
// unchecked.
CRect ButtonOnScreen(CTestPane& pane, UINT nHit)
{
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    return pane.FindButtonByHitCode(nHit)->GetRect() + rectWindow.TopLeft();
}

} // namespace

TEST_F(PaneFixture, TheCaptionStyleBecomesTheOwnCaptionMeasuredAgainstTheFont)
{
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME; a zero here means both are gone
    // and Windows draws no caption of its own, while HasCaption still answers TRUE.
    EXPECT_EQ(0u, pane.GetStyle() & WS_CAPTION);
    EXPECT_TRUE(pane.HasCaption());
    const int nFont = FontHeight(g_uixGlobalData.fontRegular);
    // With a font 16 high and a border of 3, for example, the height would be 16 + 3 + 2 * 3 = 25.
    EXPECT_EQ(nFont + 3 + 2 * CUIXDockingControlBar::captionButtonBorder, pane.captionHeight);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The captionHeight field holds the part that follows the font. GetCaptionHeight adds two
    // extras of the current visual manager, so the sum depends on the look in use.
    const int nExpected = pane.captionHeight + pManager->GetDockingBarCaptionExtraHeight() +
                          pManager->GetCaptionButtonExtraBorder().cy;
    EXPECT_EQ(nExpected, pane.GetCaptionHeight());

    // The client area starts below the caption band.
    CRect rectWindow, rectClient;
    pane.GetWindowRect(rectWindow);
    pane.GetClientRect(rectClient);
    pane.ClientToScreen(rectClient);
    // The band is taken from the top alone: the left and bottom edges of the client area stay on
    // those of the window.
    EXPECT_EQ(rectWindow.top + nExpected, rectClient.top);
    EXPECT_EQ(rectWindow.left, rectClient.left);
    EXPECT_EQ(rectWindow.bottom, rectClient.bottom);

    // Without the caption style or flag no band.
    CTestPane& plain = NewPane(2, CSize(100, 100), UIX_DEFAULT_PANE_STYLE);
    // This pane passes a window style without WS_CAPTION, while the one before it keeps the
    // default style of NewPane; both have the same bar style, so the window style makes the
    // difference.
    CTestPane bare;
    ASSERT_TRUE(bare.CreateIn(&frame, 3, CSize(100, 100), UIX_DEFAULT_PANE_STYLE, WS_CHILD | CBRS_LEFT));
    EXPECT_TRUE(plain.HasCaption());
    EXPECT_FALSE(bare.HasCaption());
    EXPECT_EQ(0, bare.GetCaptionHeight());
    // The object lives on the stack, so its window is destroyed by hand while the object is still
    // whole; in the CWnd destructor the overrides of the derived classes no longer run.
    bare.DestroyWindow();
}

TEST_F(PaneFixture, FloatingAndMDITabbedPanesHaveNoCaptionAndNoButtons)
{
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    // A caption and a shown close button to start with: without them the zero height and the
    // hidden buttons below would prove nothing.
    ASSERT_GT(pane.GetCaptionHeight(), 0);
    EXPECT_FALSE(pane.FindButtonByHitCode(UIX_HTCLOSE)->hidden);

    pane.SetMDITabbed(TRUE);
    // Position and size stay as they are; SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE all
    // the same, so the frame and its buttons are worked out again for the new flag.
    pane.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(0, pane.GetCaptionHeight());
    for (int i = 0; i < pane.GetCaptionButtons().GetSize(); i++)
        EXPECT_TRUE(pane.GetCaptionButtons()[i]->hidden);
    pane.SetMDITabbed(FALSE);

    CTestPane& floating = NewPane(2, CSize(150, 150));
    ASSERT_TRUE(floating.FloatBar(CRect(300, 300, 450, 450), UIX_DOCKMETHOD_UNKNOWN));
    // An assertion, because the mini frame is dereferenced at the end of the test.
    ASSERT_NE(nullptr, floating.GetParentMiniFrame());
    EXPECT_EQ(0, floating.GetCaptionHeight());
    for (int i = 0; i < floating.GetCaptionButtons().GetSize(); i++)
        EXPECT_TRUE(floating.GetCaptionButtons()[i]->hidden);
    floating.GetParentMiniFrame()->DestroyWindow();
}

TEST_F(PaneFixture, CaptionButtonsStandFromTheRightAndHiddenOnesLeaveNoGap)
{
    // The pin shows on the sides where the frame lets panes auto-hide.
    ASSERT_TRUE(frame.Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    const CSize b = CUIXCaptionButton::GetSize();
    const int m = CUIXDockingControlBar::captionMargin;
    // Slots count from the right edge. In the fourth row the close button is missing and the pin
    // moves from slot 1 to slot 0; in the fifth the menu button follows it from slot 2 to slot 1.
    struct Case
    {
        DWORD barStyle;
        BOOL menuShown;
        int closeSlot; // 0 rightmost, -1 hidden
        int pinSlot;
        int menuSlot;
    } cases[] = {
        {UIX_DEFAULT_PANE_STYLE, FALSE, 0, 1, -1},
        {UIX_DEFAULT_PANE_STYLE, TRUE, 0, 1, 2},
        {UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_CLOSE, FALSE, 0, -1, -1},
        {UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_AUTOHIDE, FALSE, -1, 0, -1},
        {UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_AUTOHIDE, TRUE, -1, 0, 1},
        {UIX_BARSTYLE_FLOAT, FALSE, -1, -1, -1},
    };
    UINT nID = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.barStyle << " menu " << c.menuShown);
        // A static setting shared by the panes, so it is set before the pane of this row is
        // created and put back to FALSE after the loop.
        CUIXDockingControlBar::menuButtonShown = c.menuShown;
        CTestPane& pane = NewPane(nID++, CSize(200, 300), c.barStyle);
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
        CRect rectWindow;
        pane.GetWindowRect(rectWindow);
        const int h = pane.GetCaptionHeight();
        const struct
        {
            UINT hit;
            int slot;
        } buttons[] = {{UIX_HTCLOSE, c.closeSlot}, {UIX_HTAUTOHIDE, c.pinSlot}, {UIX_HTMENU, c.menuSlot}};
        for (const auto& button : buttons) {
            CUIXCaptionButton* pButton = pane.FindButtonByHitCode(button.hit);
            ASSERT_NE(nullptr, pButton);
            EXPECT_EQ(button.slot < 0, (bool)pButton->hidden) << button.hit;
            if (button.slot >= 0) {
                // A margin stands to the right of each button. With a window 200 wide, buttons 14
                // wide and a margin of 3, slot 0 starts at 200 - 17 = 183 and slot 1 at 200 - 34 =
                // 166.
                EXPECT_EQ(rectWindow.Width() - (button.slot + 1) * (b.cx + m), pButton->origin.x) << button.hit;
                // Centred in the band by integer division: a band of 25 and a button of 14 give 5,
                // and the odd pixel falls below the button.
                EXPECT_EQ((h - b.cy) / 2, pButton->origin.y) << button.hit;
            }
        }
        // The pane of this row stays docked but hidden, so it is out of sight when the next row
        // docks another on the same side.
        pane.ShowWindow(SW_HIDE);
    }
    CUIXDockingControlBar::menuButtonShown = FALSE;
}

TEST_F(PaneFixture, ScrollButtonsOnlyFromThreeButtonSizesOn)
{
    const int s = CUIXDockingControlBar::GetScrollButtonSize();
    const CSize glyph = CUIXMenuGlyphs::GetGlyphSize();
    EXPECT_EQ(std::max(glyph.cx, glyph.cy) + 2, s);
    // One pixel below the limit and exactly on it: with s = 18 the widths are 53 and 54.
    for (int nSize : {3 * s - 1, 3 * s}) {
        SCOPED_TRACE(nSize);
        CTestPane pane;
        // Both wishes are set before the window exists, so they hold from its first layout on.
        pane.scrollUp = pane.scrollDown = TRUE;
        ASSERT_TRUE(pane.CreateIn(&frame, 9, CSize(nSize, 200 + nSize), UIX_DEFAULT_PANE_STYLE,
                                  WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        // The size asked for is given once more with SWP_FRAMECHANGED, so the non-client layout
        // runs even when the window already has that size.
        pane.SetWindowPos(NULL, 0, 0, nSize, 200 + nSize, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
        const CRect rectUp = pane.GetScrollButton(0)->GetRect();
        const CRect rectDown = pane.GetScrollButton(1)->GetRect();
        if (nSize < 3 * s) {
            EXPECT_TRUE(rectUp.IsRectEmpty());
            EXPECT_TRUE(pane.GetScrollButton(0)->hidden);
        } else {
            // The window style has no WS_CAPTION, so the upper button starts at 0. With s = 18 and
            // a width of 54 the window is 254 high: the buttons take rows 0 to 18 and 236 to 254,
            // and 218 remain for the client area.
            EXPECT_EQ(CRect(0, 0, nSize, s), rectUp);
            EXPECT_EQ(CRect(0, 200 + nSize - s, nSize, 200 + nSize), rectDown);
            EXPECT_TRUE(pane.GetScrollButton(2)->GetRect().IsRectEmpty());
            // The client area lies between the two.
            CRect rectClient;
            pane.GetClientRect(rectClient);
            EXPECT_EQ(200 + nSize - 2 * s, rectClient.Height());
        }
        pane.DestroyWindow();
    }
}

TEST_F(PaneFixture, HitCodesOfButtonsCaptionClientAndOutside)
{
    // The pin shows on the sides where the frame lets panes auto-hide.
    ASSERT_TRUE(frame.Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    // Ten pixels from the left edge and halfway down the band, away from the buttons, which stand
    // at the right.
    const CPoint ptCaption(rectWindow.left + 10, rectWindow.top + pane.GetCaptionHeight() / 2);
    // The third and fourth rows share a point: it is HTCAPTION when the caption is asked for and
    // HTCLIENT when it is not. A button answers its own code in both modes.
    struct Case
    {
        CPoint point;
        BOOL detectCaption;
        int hit;
    } cases[] = {
        {ButtonOnScreen(pane, UIX_HTCLOSE).CenterPoint(), FALSE, UIX_HTCLOSE},
        {ButtonOnScreen(pane, UIX_HTAUTOHIDE).CenterPoint(), TRUE, UIX_HTAUTOHIDE},
        {ptCaption, TRUE, HTCAPTION},
        {ptCaption, FALSE, HTCLIENT},
        {rectWindow.CenterPoint(), TRUE, HTCLIENT},
        {CPoint(rectWindow.right + 5, rectWindow.top + 5), TRUE, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(c.hit, pane.HitTest(c.point, c.detectCaption));
    }
    // WM_NCHITTEST answers the button's code as the non-client code.
    EXPECT_EQ(UIX_HTCLOSE, (int)pane.SendMessage(WM_NCHITTEST, 0,
                                                 MAKELPARAM(ButtonOnScreen(pane, UIX_HTCLOSE).CenterPoint().x,
                                                            ButtonOnScreen(pane, UIX_HTCLOSE).CenterPoint().y)));
}

TEST_F(PaneLookFixture, TheCaptionIsPaintedBetweenTheButtonsAndShowsInTheWindow)
{
    // The pin shows on the sides where the frame lets panes auto-hide.
    ASSERT_TRUE(frame.Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    frame.RecalcLayout();
    // Painting that is still pending is done here, before the records are cleared, so it cannot
    // slip into them later.
    Pump();
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    const int h = pane.GetCaptionHeight();
    Canvas canvas(rectWindow.Width(), rectWindow.Height());
    // Docking and layout have painted captions already; from here on the records hold what the one
    // DoNcPaint call adds.
    CPaneLook::captions.clear();
    CPaneLook::texts.clear();
    pane.DoNcPaint(&canvas.dc);
    ASSERT_EQ(1u, CPaneLook::captions.size());
    // The bottom of a CRect is exclusive: with a band of 22 the caption fills rows 0 to 19, and
    // rows 20 and 21 keep the background. That is why row h - 1 is expected in backColor.
    EXPECT_EQ(CRect(0, 0, rectWindow.Width(), h - 2), CPaneLook::captions[0]);
    // The text runs from the left edge to the pin, inset by twice the margin on each side.
    const CRect rectPin = pane.FindButtonByHitCode(UIX_HTAUTOHIDE)->GetRect();
    const int m2 = 2 * CUIXDockingControlBar::captionMargin;
    ASSERT_EQ(1u, CPaneLook::texts.size());
    EXPECT_EQ(CRect(m2, 1, rectPin.left - m2, h - 2), CPaneLook::texts[0]);
    EXPECT_EQ(CPaneLook::captionColor, canvas.At(5, 2));
    EXPECT_EQ(CPaneLook::backColor, canvas.At(5, h - 1));

    // The same band in the window itself.
    pane.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    // A window DC has its origin at the window's corner, not the client area's, so the coordinates
    // used on the canvas hold here too. RDW_UPDATENOW above has painted before the pixels are
    // read.
    CWindowDC dc(&pane);
    EXPECT_EQ(CPaneLook::captionColor, dc.GetPixel(5, 2));
    EXPECT_EQ(CPaneLook::backColor, dc.GetPixel(5, h - 1));
}

TEST_F(PaneLookFixture, TheCaptionTurnsActiveWhenAChildHasTheFocus)
{
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    // The keyboard focus belongs to the active window's thread, so the frame is activated before a
    // child of the pane asks for it.
    frame.SetActiveWindow();
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &pane, 100));
    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    // Taking the focus does not by itself change the pane's state; the idle update below does.
    EXPECT_FALSE(pane.IsActive());
    CPaneLook::actives.clear();
    // Sent by hand in place of MFC's idle processing, so the moment of the update is fixed.
    pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pane.IsActive());
    ASSERT_FALSE(CPaneLook::actives.empty());
    EXPECT_TRUE(CPaneLook::actives.back());

    frame.SetFocus();
    pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(pane.IsActive());
    // The record was not cleared and its last entry was TRUE, so a FALSE at the end must come from
    // a new painting.
    EXPECT_FALSE(CPaneLook::actives.back());
}

TEST_F(PaneFixture, ANewTextRenamesThePanesTab)
{
    CTestPane& first = NewPane(1, CSize(200, 300));
    CTestPane& second = NewPane(2, CSize(200, 300));
    CUIXTabbedControlBar tabbed;
    ASSERT_TRUE(tabbed.Create(_T(""), &frame, CRect(0, 0, 200, 300), TRUE, (UINT)-1,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    ASSERT_TRUE(tabbed.AddTab(&first));
    ASSERT_TRUE(tabbed.AddTab(&second));
    ASSERT_TRUE(second.IsTabbed());
    second.SetWindowText(_T("Renamed"));
    CString strLabel;
    // Tabs are numbered in the order they were added, so index 1 is the second pane.
    ASSERT_TRUE(tabbed.GetTabWnd()->GetTabLabel(1, strLabel));
    EXPECT_EQ(CString(_T("Renamed")), strLabel);
    ASSERT_TRUE(tabbed.GetTabWnd()->GetTabLabel(0, strLabel));
    // The first pane keeps the text it was created with: the new name reaches the tab of the
    // renamed pane alone.
    EXPECT_EQ(CString(_T("Pane")), strLabel);
    // The tabbed pane is a local object; its window is destroyed before the object goes out of
    // scope.
    tabbed.DestroyWindow();
}
