// A toolbar asks its library frame for a tip of its own before it uses the button's: the frame's answer is shown
// as it is; a frame that has none, or a frame of the platform, leaves the button's own tip.
#include "UIXDropDownFrame.h"
#include "UIXFrameWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const UINT kFirstCmd = 4700;

// A library frame that has its own tip for the second command only.
class CTipFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
    BOOL GetToolbarButtonTooltipText(CUIXToolbarButton* pButton, CString& strTTText) override
    {
        asked++;
        if (pButton->CommandId != kFirstCmd + 1)
            return FALSE;
        strTTText = _T("From the frame & its table");
        return TRUE;
    }
    int asked = 0;
};

// The tip of the button at the index, as the tooltip control would get it; empty when there is none.
CString TipOf(CUIXToolBar& bar, int iIndex)
{
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    const CPoint pt = CRect(bar.GetButton(iIndex)->Rect).CenterPoint();
    if (bar.OnToolHitTest(pt, &info) == -1 || info.lpszText == NULL)
        return CString();
    CString strTip = info.lpszText;
    free(info.lpszText);
    return strTip;
}

TEST(ToolbarTipText, TheLibraryFrameMaySupplyAButtonsTip)
{
    CTipFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Tips"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 540, 240)));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 302));
    // User-image buttons show their own text as the tip.
    for (int i = 0; i < 2; i++)
        bar.InsertButton(new CUIXToolbarButton(kFirstCmd + i, 0, i == 0 ? _T("&Own") : _T("Second"), TRUE));
    bar.SetWindowPos(NULL, 0, 0, 400, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    Pump();

    EXPECT_EQ(CString(_T("Own")), TipOf(bar, 0)) << "the frame has none: the button's text without its mnemonic";
    EXPECT_EQ(CString(_T("From the frame & its table")), TipOf(bar, 1)) << "the frame's text, as it is";
    EXPECT_EQ(2, frame.asked);
    bar.DestroyWindow();
    frame.DestroyWindow();
    Pump();
}

TEST(ToolbarTipText, TheAcceleratorFollowsTheTipWhileShortcutKeysShow)
{
    CTipFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Keys"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 540, 240)));
    ACCEL accel = {FVIRTKEY | FCONTROL, 'K', (WORD)kFirstCmd};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 303));
    bar.InsertButton(new CUIXToolbarButton(kFirstCmd, 0, _T("&Keyed"), TRUE));
    bar.InsertButton(new CUIXToolbarButton(kFirstCmd + 2, 0, _T("Plain"), TRUE));
    bar.SetWindowPos(NULL, 0, 0, 400, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    Pump();

    const BOOL bSaved = CUIXToolBar::ShowShortcutKeys;
    CUIXToolBar::ShowShortcutKeys = TRUE;
    // The key's name is the system's ("Ctrl" or "Control").
    CString strKey;
    ASSERT_TRUE(bar.GetButton(0)->GetHotKeyText(strKey));
    EXPECT_EQ(_T("+K"), strKey.Right(2));
    EXPECT_EQ(_T("Keyed (") + strKey + _T(")"), TipOf(bar, 0));
    EXPECT_EQ(CString(_T("Plain")), TipOf(bar, 1)) << "no accelerator, nothing appended";
    CUIXToolBar::ShowShortcutKeys = FALSE;
    EXPECT_EQ(CString(_T("Keyed")), TipOf(bar, 0));
    CUIXToolBar::ShowShortcutKeys = bSaved;
    bar.DestroyWindow();
    frame.DestroyWindow();
    Pump();
}

// A bar in a drop-down frame has no library frame of its own: it asks the frame that owns the drop-down.
TEST(ToolbarTipText, ABarInADropDownAsksTheFrameThatOwnsIt)
{
    CTipFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Drop"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 540, 240)));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 304));
    CUIXToolBar source;
    ASSERT_TRUE(source.Create(&frame, WS_CHILD | CBRS_TOP, 305));
    for (int i = 0; i < 2; i++)
        source.InsertButton(new CUIXToolbarButton(kFirstCmd + i, 0, _T("Item"), TRUE));
    CUIXDropDownFrame* pDrop = new CUIXDropDownFrame; // deletes itself with its window
    ASSERT_TRUE(pDrop->Create(&bar, 100, 100, &source));
    CString strTip;
    EXPECT_TRUE(pDrop->ToolBar.GetUserTooltipText(pDrop->ToolBar.GetButton(1), strTip));
    EXPECT_EQ(CString(_T("From the frame & its table")), strTip);
    EXPECT_EQ(1, frame.asked);
    pDrop->DestroyWindow();
    source.DestroyWindow();
    bar.DestroyWindow();
    frame.DestroyWindow();
    Pump();
}

// A user tool's command has no string of its own: its button's text is the command's text, taken as it is. A
// button with a standard image shows that command text; one that shows its own image (no standard image for the
// command) shows its text without the mnemonic, as any such button.
TEST(ToolbarTipText, AUserToolsButtonShowsItsText)
{
    CTipFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Tools"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 540, 240)));
    CUIXUserToolsManager tools(kFirstCmd + 50, kFirstCmd + 60, kFirstCmd + 69);
    ASSERT_EQ(&tools, CUIXUserToolsManager::GetInstance());
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 306));
    const struct
    {
        UINT command;
        int image;
        LPCTSTR tip;
    } cases[] = {{kFirstCmd + 61, 0, _T("Note&pad")}, {kFirstCmd + 62, -1, _T("Notepad")}};
    for (const auto& c : cases)
        bar.InsertButton(new CUIXToolbarButton(c.command, c.image, _T("Note&pad")));
    bar.SetWindowPos(NULL, 0, 0, 400, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    Pump();
    for (int i = 0; i < (int)_countof(cases); i++) {
        SCOPED_TRACE(cases[i].image);
        EXPECT_EQ(cases[i].image == -1, bar.GetButton(i)->IsUserImage);
        EXPECT_EQ(CString(cases[i].tip), TipOf(bar, i));
    }
    bar.DestroyWindow();
    frame.DestroyWindow();
    Pump();
}

} // namespace
