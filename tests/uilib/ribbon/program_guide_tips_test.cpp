// The guide's ribbon program (program_guide_frame.h) driven with the real mouse and keyboard, as to its tips: a
// tooltip shows the text of what is under the cursor or nothing (never the text of a command shown before), and
// reads in every look; a minimised ribbon's page dropped by its key tip shows the tips of all its commands, one
// letter or two, and each runs its command.
#include "UIXAutoHideButton.h"
#include "UIXAutoHideToolBar.h"
#include "UIXDockManager.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXToolTipCtrl.h"

#include "canvas_testing.h"
#include "contrast_testing.h"
#include "menu_testing.h"
#include "program_guide_frame.h"
#include "ribbon_testing.h"
#include "test_entries.h"
#include "x_display_testing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

CWinApp s_guideTipsApp(_T("GuideTipsTests"));
DECLARE_TEST_APPLICATION(s_guideTipsApp);

using namespace program_guide_test;

// Every answer the ribbon bar gives its tooltip when the tooltip asks for a text, counted while it lives: a thread
// hook sees each request return.
class TipRequests
{
public:
    explicit TipRequests(HWND hRibbon)
    {
        s_hRibbon = hRibbon;
        s_nCount = 0;
        s_hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, &TipRequests::OnReturn, NULL, ::GetCurrentThreadId());
    }
    ~TipRequests()
    {
        if (s_hHook != NULL)
            ::UnhookWindowsHookEx(s_hHook);
        s_hHook = NULL;
    }
    bool Hooked() const { return s_hHook != NULL; }
    static int Count() { return s_nCount; }

private:
    static LRESULT CALLBACK OnReturn(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT* pCall = (const CWPRETSTRUCT*)lParam;
        if (nCode == HC_ACTION && pCall->hwnd == s_hRibbon && pCall->message == WM_NOTIFY) {
            const NMHDR* pHeader = (const NMHDR*)pCall->lParam;
            if (pHeader->code == TTN_GETDISPINFOW || pHeader->code == TTN_GETDISPINFOA)
                s_nCount++;
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static HHOOK s_hHook;
    static HWND s_hRibbon;
    static int s_nCount;
};
HHOOK TipRequests::s_hHook = NULL;
HWND TipRequests::s_hRibbon = NULL;
int TipRequests::s_nCount = 0;

// The cursor brought onto the point by two small moves, as a hand brings it, and left there.
void RestOn(const CPoint& ptScreen)
{
    MoveTo(ptScreen + CPoint(-3, 1));
    MoveTo(ptScreen);
}

// What the tooltip shows: its text while it is up, else nothing.
CString ShownTip(CUIXToolTipCtrl& tip)
{
    return tip.IsWindowVisible() ? tip.GetLabel() : CString();
}

} // namespace

namespace program_guide_test {

// Rest on Copy until its tip shows, move into the document, rest on the Insert tab (which has no tip): when the tip
// asks the ribbon for the tab's text it gets none and shows nothing, never "Copy" again. Back on Copy, Copy's tip
// shows. Then, resting on Copy, the quick access toolbar's customize menu opened by a click: while it is up, no tip
// shows over it with Copy's text.
TEST_F(ProgramGuide, ATooltipShowsTheTextOfWhatIsUnderTheCursorOrNothing)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    CUIXToolTipCtrl* pTip = frame->ribbon.toolTip;
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL) << "the ribbon has no tooltip";
    TipRequests requests(frame->ribbon.GetSafeHwnd());
    ASSERT_TRUE(requests.Hooked());

    const CPoint ptCopy = OnScreen(Element(kCopy)).CenterPoint();
    RestOn(ptCopy);
    ASSERT_TRUE(PumpUntil([&] { return ShownTip(*pTip) == _T("Copy"); }, 5000)) << "no tip for Copy";
    MoveTo(Screen(frame->view).CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return !pTip->IsWindowVisible(); }, 5000)) << "the tip stays over the document";

    CRect rectInsert = frame->insert->tab.rect;
    frame->ribbon.ClientToScreen(rectInsert);
    const int nAsked = TipRequests::Count();
    RestOn(rectInsert.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return TipRequests::Count() > nAsked; }, 5000))
        << "the tooltip never asked for the tab's text";
    Pump();
    SaveScreenShot(*frame, _T("ribbon_guide_tip_on_insert_tab"));
    EXPECT_EQ(CString(), ShownTip(*pTip)) << "a tip shows over the Insert tab";
    // What the user sees: the display shows the frame's own pixels below the cursor, where a tip would stand.
    std::wstring why;
    if (XDisplayCapturable(&why)) {
        ScreenPicture display;
        ASSERT_TRUE(CaptureXDisplay(display, 10000, &why)) << CStringA(why.c_str()).GetString();
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        const CRect rectBelow(ptCursor.x - 20, ptCursor.y + 4, ptCursor.x + 160, ptCursor.y + 60);
        const int nDifferent =
            CountDifferentPixels(display, WindowPixels(frame->GetSafeHwnd()), &rectBelow, 8);
        SavePictureShot(display.Part(rectBelow), L"ribbon_guide_display_below_insert_tab");
        EXPECT_LT(nDifferent, rectBelow.Width() * rectBelow.Height() / 20) << "the display shows a tip there";
    }

    RestOn(ptCopy);
    EXPECT_TRUE(PumpUntil([&] { return ShownTip(*pTip) == _T("Copy"); }, 5000)) << "no tip for Copy again";

    // The customize button clicked at once after the cursor came onto it: its menu stays up until the tooltip has
    // asked for a text (its show timer ran inside the menu's loop) or a while has passed.
    CUIXRibbonQuickAccessCustomizeButton* pCustomize = frame->ribbon.quickAccessToolbar.GetCustomizeButton();
    ASSERT_TRUE(pCustomize != NULL && !pCustomize->rect.IsRectEmpty());
    static int s_nTicks;
    static int s_nAskedBefore;
    static CString s_strShownOverMenu;
    static CUIXToolTipCtrl* s_pTip;
    static bool s_bMenuSeen;
    s_nTicks = 0;
    s_nAskedBefore = 0;
    s_strShownOverMenu.Empty();
    s_pTip = pTip;
    s_bMenuSeen = false;
    const UINT_PTR idTimer = ::SetTimer(NULL, 0, 20, [](HWND, UINT, UINT_PTR idEvent, DWORD) {
        const HWND hMenuWnd = WaitForMenuWindow(idEvent, s_nTicks);
        if (hMenuWnd == NULL)
            return;
        if (!s_bMenuSeen)
            s_nAskedBefore = TipRequests::Count();
        s_bMenuSeen = true;
        if (s_pTip->IsWindowVisible() && s_strShownOverMenu.IsEmpty())
            s_strShownOverMenu = s_pTip->GetLabel();
        if (TipRequests::Count() > s_nAskedBefore || ++s_nTicks > 100) {
            ::KillTimer(NULL, idEvent);
            ::EndMenu();
        }
    });
    MoveTo(OnScreen(*pCustomize).CenterPoint());
    Click(OnScreen(*pCustomize).CenterPoint());
    ::KillTimer(NULL, idTimer);
    Pump();
    EXPECT_TRUE(s_bMenuSeen) << "the customize menu did not open";
    EXPECT_EQ(CString(), s_strShownOverMenu) << "a tip shows over the customize menu";
}

} // namespace program_guide_test

namespace program_guide_test {

// In the Windows look and the 2010 blue look: Home double-clicked to minimise the ribbon, a click in the document,
// then Alt and H drop Home's page with the tips of all its commands, those of one letter (V, X, C, R) as well as
// the one of two (FD); and each tip's keys run its command.
TEST_F(ProgramGuide, AMinimisedRibbonsPageShowsEveryKeyTipAndEachRunsItsCommand)
{
    const struct Command {
        LPCTSTR keys;
        UINT id;
    } commands[] = {{_T("X"), kCut},
                    {_T("C"), kCopy},
                    {_T("FD"), kFind},
                    {_T("V"), ID_TEST_PASTE},
                    {_T("R"), kReplace}};
    for (const Look& look : {kLooks[0], kLooks[7]}) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXRibbonBar& ribbon = frame->ribbon;
        // A double click a while after the page came up (one right after it is the click that chose it).
        ASSERT_TRUE(PumpUntil([&] {
            return (clock() - frame->home->activationTime) * 1000 / CLOCKS_PER_SEC > (clock_t)::GetDoubleClickTime();
        }, 5000));
        CRect rectHome = frame->home->tab.rect;
        ribbon.ClientToScreen(rectHome);
        MoveTo(rectHome.CenterPoint());
        for (int n = 0; n < 2; n++) {
            Mouse(MOUSEEVENTF_LEFTDOWN);
            Mouse(MOUSEEVENTF_LEFTUP);
        }
        ASSERT_TRUE(PumpUntil([&] { return (ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0; }, 5000))
            << "the double click did not minimise the ribbon";
        Click(Screen(frame->view).CenterPoint());
        const auto idle = [] {
            for (LONG lCount = 0; lCount < 3; lCount++)
                AfxGetApp()->OnIdle(lCount);
        };
        for (const Command& command : commands) {
            SCOPED_TRACE(command.keys);
            frame->ran.clear();
            Tap(VK_MENU);
            ASSERT_TRUE(PumpUntil([&] { return ribbon.GetKeyTipLevel() == 0; }, 5000)) << "no key tips";
            Tap('H');
            ASSERT_TRUE(PumpUntil([&] {
                idle();
                return CUIXPopupMenu::GetActivePopupMenu() != NULL && ribbon.GetKeyTipLevel() == 1 &&
                       ShownKeyTips(ribbon) > 0;
            }, 5000)) << "Home's page shows no tips";
            std::set<CString> shown;
            for (int i = 0; i < ribbon.keyTips.GetSize(); i++) {
                CUIXRibbonKeyTip* pTip = ribbon.keyTips[i];
                if (pTip->GetSafeHwnd() != NULL && pTip->IsWindowVisible() && !pTip->IsMenuKey())
                    shown.insert(pTip->element->GetKeys());
            }
            for (const Command& other : commands)
                EXPECT_TRUE(shown.count(other.keys) == 1) << "no tip " << other.keys;
            if (command.id == kCut)
                SaveScreenShot(*frame, CString(_T("ribbon_guide_minimised_tips_")) + look.name);
            for (int i = 0; i < lstrlen(command.keys); i++)
                Tap((WORD)command.keys[i]);
            EXPECT_TRUE(PumpUntil([&] { return !frame->ran.empty(); }, 3000)) << "the keys ran nothing";
            EXPECT_EQ(std::vector<UINT>{command.id}, frame->ran);
            // The page closes with the command; whatever is left is closed before the next round.
            if (!PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 3000))
                Tap(VK_ESCAPE);
            if (ribbon.GetKeyTipLevel() >= 0)
                Tap(VK_ESCAPE);
            ASSERT_TRUE(PumpUntil([&] {
                return CUIXPopupMenu::GetActivePopupMenu() == NULL && ribbon.GetKeyTipLevel() < 0;
            }, 3000));
        }
        frame.reset();
        Pump();
    }
}

} // namespace program_guide_test

namespace {

// The contrast of the text in the area of a picture: each row's most frequent colour is its background, and the
// row's text is its pixel that differs most from it; the answer is the best such contrast over the rows (the
// letters' full colour, whatever their smoothed edges).
double TextContrast(const Canvas& canvas, const CRect& rect, COLORREF* pText = NULL, COLORREF* pBack = NULL)
{
    double dBest = 1.0;
    for (int y = rect.top; y < rect.bottom; y++) {
        std::map<COLORREF, int> counts;
        for (int x = rect.left; x < rect.right; x++)
            counts[canvas.At(x, y)]++;
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& count : counts) {
            const double dRatio = ContrastRatio(count.first, most->first);
            if (dRatio > dBest) {
                dBest = dRatio;
                if (pText != NULL)
                    *pText = count.first;
                if (pBack != NULL)
                    *pBack = most->first;
            }
        }
    }
    return dBest;
}

} // namespace

namespace program_guide_test {

// In each of the ten looks: the tooltip of a ribbon command (Cut, resting under the cursor) shows its text at 4.5 to
// 1 or more against the tip's face, and so does the label of a pane pinned to the auto-hide strip against the
// strip's button; both read off the windows' pixels.
TEST_F(ProgramGuide, TheRibbonsTooltipAndTheAutoHideLabelReadInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXToolTipCtrl* pTip = frame->ribbon.toolTip;
        ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL);
        RestOn(OnScreen(Element(kCut)).CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return ShownTip(*pTip) == _T("Cut"); }, 5000)) << "no tip for Cut";
        pTip->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> tip = ClientPixels(*pTip);
        // The label stands right of the command's image.
        const int nTextLeft = pTip->IconSize.cx > 0 ? pTip->Margin.cx + pTip->IconSize.cx + pTip->Margin.cx : 2;
        const CRect rectText(nTextLeft, 2, tip->Width() - 2, tip->Height() - 2);
        COLORREF clrText = 0, clrBack = 0;
        const double dTip = TextContrast(*tip, rectText, &clrText, &clrBack);
        EXPECT_GE(dTip, 4.5) << "the tip's text " << std::hex << clrText << " on " << clrBack;
        SaveCanvasShot(*tip, CString(_T("ribbon_guide_tip_")) + look.name);
        MoveTo(Screen(frame->view).CenterPoint());

        ASSERT_NO_FATAL_FAILURE(PinPaneToTheLeft());
        CUIXDockingControlBar& pane = frame->pane;
        CUIXAutoHideToolBar* pStrip = pane.GetAutoHideToolBar();
        ASSERT_TRUE(pStrip != NULL);
        pStrip->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> strip = ClientPixels(*pStrip);
        // The label, below the mark the button may show at its top (its pane's icon, or the look's arrow).
        CRect rectButton = pane.GetAutoHideButton()->GetRect();
        rectButton.DeflateRect(3, 3);
        rectButton.top += g_uixGlobalData.smallIconHeight + 6;
        rectButton.IntersectRect(rectButton, CRect(0, 0, strip->Width(), strip->Height()));
        ASSERT_FALSE(rectButton.IsRectEmpty());
        // The label runs down the button: its rows are the button's columns.
        Canvas turned(rectButton.Height(), rectButton.Width());
        for (int x = 0; x < rectButton.Width(); x++)
            for (int y = 0; y < rectButton.Height(); y++)
                turned.dc.SetPixelV(y, x, strip->At(rectButton.left + x, rectButton.top + y));
        const double dLabel = TextContrast(turned, CRect(0, 0, turned.Width(), turned.Height()), &clrText, &clrBack);
        EXPECT_GE(dLabel, 4.5) << "the strip's label " << std::hex << clrText << " on " << clrBack;
        SaveCanvasShot(*strip, CString(_T("ribbon_guide_strip_")) + look.name);
        frame.reset();
        Pump();
    }
}

} // namespace program_guide_test

namespace program_guide_test {

// In each of the ten looks, the captions of Home's panels read on their bands: 4.5 to 1 or more, off the ribbon's
// pixels.
TEST_F(ProgramGuide, PanelCaptionsReadInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        MoveTo(Screen(frame->view).CenterPoint());
        frame->ribbon.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> ribbon = ClientPixels(frame->ribbon);
        for (int i = 0; i < frame->home->GetPanelCount(); i++) {
            CUIXRibbonPanel* pPanel = frame->home->GetPanel(i);
            CRect rectCaption = pPanel->captionRect;
            rectCaption.DeflateRect(3, 2);
            ASSERT_FALSE(rectCaption.IsRectEmpty());
            COLORREF clrText = 0, clrBack = 0;
            EXPECT_GE(TextContrast(*ribbon, rectCaption, &clrText, &clrBack), 4.5)
                << CStringA(pPanel->GetDisplayName()).GetString() << ": " << std::hex << clrText << " on " << clrBack;
        }
        frame.reset();
        Pump();
    }
}

} // namespace program_guide_test
