// The mini toolbar over a library MDI frame: its opacity by the cursor's distance before and after the mouse
// entered it, closing beyond the limit, applying a new opacity only when it changed, staying opaque while an
// element's popup is open, its accessible name and the popup chain finding it.
#include "UIXRibbonFloaty.h"
#include "UIXRibbonPanel.h"

#include "ribbon_testing.h"

#include <oleacc.h>

namespace {

class CTestFloaty : public CUIXRibbonFloaty
{
public:
    using CUIXRibbonFloaty::get_accName;
};

class FloatyTest : public RibbonHost
{
protected:
    void TearDown() override
    {
        CloseFloaty();
        CUIXPopupMenu::ActivePopupMenu = NULL;
        RibbonHost::TearDown();
    }
    // A shown floaty with one button, active, registered as the current one.
    CTestFloaty* Open()
    {
        CTestFloaty* pFloaty = new CTestFloaty;
        pFloaty->bar.panel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        EXPECT_TRUE(pFloaty->Create(&frame, 200, 200, NULL));
        pFloaty->ModifyStyleEx(0, WS_EX_LAYERED);
        floatyWnd = pFloaty->GetSafeHwnd();
        CUIXPopupMenu::ActivePopupMenu = pFloaty;
        CUIXRibbonFloaty::Current = pFloaty;
        pFloaty->GetWindowRect(rectFloaty);
        return pFloaty;
    }
    void CloseFloaty()
    {
        if (::IsWindow(floatyWnd))
            ::DestroyWindow(floatyWnd);
        floatyWnd = NULL;
        Pump();
    }
    BOOL ClosedAfterPumping()
    {
        for (int i = 0; i < 200 && ::IsWindow(floatyWnd); i++)
            Pump();
        return !::IsWindow(floatyWnd);
    }
    // A point this far right of the window and level with its middle.
    CPoint Right(int nDistance) const { return CPoint(rectFloaty.right + nDistance, rectFloaty.CenterPoint().y); }

    HWND floatyWnd = NULL;
    CRect rectFloaty;
};

} // namespace

TEST_F(FloatyTest, OpacityFollowsTheDistanceBeforeTheMouseEnteredAndFarEnoughCloses)
{
    CTestFloaty* pFloaty = Open();
    ASSERT_TRUE(::IsWindow(floatyWnd));
    EXPECT_EQ(0, pFloaty->alpha);
    const struct
    {
        CPoint at;
        BOOL changed;
        BYTE alpha;
    } cases[] = {
        {Right(5), TRUE, 200},
        {Right(6), FALSE, 200},
        {Right(15), TRUE, 100},
        {Right(25), TRUE, 50},
        // Diagonally the larger axis distance counts.
        {CPoint(rectFloaty.right + 3, rectFloaty.bottom + 25), FALSE, 50},
        {CPoint(rectFloaty.left - 40, rectFloaty.top - 2), TRUE, 0},
        {Right(44), FALSE, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.changed, pFloaty->UpdateTransparencyAt(c.at)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(c.alpha, pFloaty->alpha) << c.at.x << "," << c.at.y;
    }
    EXPECT_FALSE(pFloaty->mouseEntered);
    EXPECT_FALSE(pFloaty->UpdateTransparencyAt(Right(45)));
    EXPECT_TRUE(ClosedAfterPumping());
    EXPECT_EQ(nullptr, CUIXRibbonFloaty::Current) << "a closed floaty is no longer the current one";
}

TEST_F(FloatyTest, AfterTheMouseEnteredTheBandsWidenAndInactiveCloses)
{
    CTestFloaty* pFloaty = Open();
    EXPECT_TRUE(pFloaty->UpdateTransparencyAt(rectFloaty.CenterPoint()));
    EXPECT_EQ(255, pFloaty->alpha);
    EXPECT_TRUE(pFloaty->mouseEntered);
    const struct
    {
        int distance;
        BYTE alpha;
    } cases[] = {{30, 100}, {10, 200}, {50, 50}, {70, 0}, {176, 0}};
    for (const auto& c : cases) {
        pFloaty->UpdateTransparencyAt(Right(c.distance));
        EXPECT_EQ(c.alpha, pFloaty->alpha) << c.distance;
    }
    EXPECT_FALSE(pFloaty->UpdateTransparencyAt(Right(177)));
    EXPECT_TRUE(ClosedAfterPumping());

    // Another popup active: the floaty closes wherever the cursor is.
    pFloaty = Open();
    CUIXPopupMenu::ActivePopupMenu = NULL;
    EXPECT_FALSE(pFloaty->UpdateTransparencyAt(rectFloaty.CenterPoint()));
    EXPECT_TRUE(ClosedAfterPumping());
}

TEST_F(FloatyTest, TheTimerAppliesTheOpacityOnlyWhenItChangedAndStaysOpaqueForAnElementPopup)
{
    CTestFloaty* pFloaty = Open();
    ::SetCursorPos(rectFloaty.right + 5, rectFloaty.CenterPoint().y);
    CPoint ptCursor;
    for (int i = 0; i < 200 && (::GetCursorPos(&ptCursor), ptCursor != Right(5)); i++)
        Pump();
    ASSERT_EQ(Right(5), ptCursor);
    BYTE nAlpha = 0;
    DWORD dwFlags = 0;
    pFloaty->SendMessage(WM_TIMER, CUIXRibbonFloaty::kTransparencyTimer);
    ASSERT_TRUE(::GetLayeredWindowAttributes(floatyWnd, NULL, &nAlpha, &dwFlags));
    EXPECT_EQ(200, nAlpha);
    // Set from outside: an unchanged opacity is not applied again.
    ::SetLayeredWindowAttributes(floatyWnd, 0, 77, LWA_ALPHA);
    pFloaty->SendMessage(WM_TIMER, CUIXRibbonFloaty::kTransparencyTimer);
    ASSERT_TRUE(::GetLayeredWindowAttributes(floatyWnd, NULL, &nAlpha, &dwFlags));
    EXPECT_EQ(77, nAlpha);

    // An element's popup open: only remembered; opaque after it closed until the cursor was inside again.
    CUIXBaseRibbonElement* pButton = pFloaty->bar.panel->GetElement(0);
    pButton->droppedDown = TRUE;
    pFloaty->SendMessage(WM_TIMER, CUIXRibbonFloaty::kTransparencyTimer);
    EXPECT_TRUE(pFloaty->keepOpaque);
    EXPECT_EQ(200, pFloaty->alpha);
    EXPECT_TRUE(pFloaty->UpdateTransparencyAt(Right(40)));
    EXPECT_EQ(255, pFloaty->alpha) << "opaque while the element's popup is open";
    pButton->droppedDown = FALSE;
    pFloaty->UpdateTransparencyAt(Right(40));
    EXPECT_EQ(255, pFloaty->alpha);
    EXPECT_TRUE(pFloaty->keepOpaque);
    pFloaty->UpdateTransparencyAt(rectFloaty.CenterPoint());
    EXPECT_FALSE(pFloaty->keepOpaque);
    pFloaty->UpdateTransparencyAt(Right(40));
    EXPECT_EQ(100, pFloaty->alpha);
}

TEST_F(FloatyTest, ItNamesItselfAndThePopupChainFindsItWhileItIsCurrent)
{
    CTestFloaty* pFloaty = Open();
    EXPECT_TRUE(pFloaty->bar.floaty);
    EXPECT_TRUE(pFloaty->DisableAnimation);
    EXPECT_TRUE(pFloaty->UsesShadowWindow());
    VARIANT varSelf;
    varSelf.vt = VT_I4;
    varSelf.lVal = CHILDID_SELF;
    BSTR bstrName = NULL;
    ASSERT_EQ(S_OK, pFloaty->get_accName(varSelf, &bstrName));
    EXPECT_STREQ(L"RibbonMiniToolbar", bstrName);
    ::SysFreeString(bstrName);

    EXPECT_EQ(nullptr, CUIXPopupMenu::FindActiveFloaty()) << "not connected to a popup";
    pFloaty->CompanionWnd = frame.GetSafeHwnd();
    EXPECT_EQ(pFloaty, CUIXPopupMenu::FindActiveFloaty());
    CUIXRibbonFloaty::Current = NULL;
    EXPECT_EQ(nullptr, CUIXPopupMenu::FindActiveFloaty());
    CUIXRibbonFloaty::Current = pFloaty;

    // A new floaty closes the one shown before.
    CTestFloaty* pNext = new CTestFloaty;
    EXPECT_EQ(nullptr, CUIXRibbonFloaty::Current);
    EXPECT_TRUE(ClosedAfterPumping());
    delete pNext;
}
