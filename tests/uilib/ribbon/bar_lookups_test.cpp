// What the ribbon answers about its elements: a page's elements on no panel found by name, the mini toolbar's
// copies among a command's elements, the application menu's own panel button kept out of lists, the application
// button leading accessibility clients to the quick access toolbar, a page shown in a popup naming the element
// that opened it, and a forced layout measuring the pages again.
#include "UIXRibbonFloaty.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"

#include "ribbon_testing.h"

#include <oleacc.h>

namespace {

class BarLookups : public RibbonHost
{
};

TEST_F(BarLookups, APagesElementsOnNoPanelAreFoundByName)
{
    CUIXRibbonCategory* pPage = new CUIXRibbonCategory(&ribbon, _T("Home"));
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Clipboard"));
    pPanel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    pPage->AddPanel(pPanel);
    pPage->extraElements.Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Find Next")));
    ribbon.AddCategory(pPage);
    CUIXRibbonElementArray found;
    ribbon.GetElementsByName(_T("Find"), found);
    ASSERT_EQ(2, found.GetSize());
    EXPECT_EQ(ID_TEST_FIND, (int)found[0]->id);
    EXPECT_EQ(ID_TEST_PASTE, (int)found[1]->id);
}

TEST_F(BarLookups, TheMiniToolbarsCopiesCountAmongACommandsElementsWhenAsked)
{
    CUIXRibbonButton onRibbon(ID_TEST_FIND, _T("Find"));
    ribbon.quickAccessToolbar.Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
    pFloaty->bar.panel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    ASSERT_TRUE(pFloaty->Create(&frame, 200, 200, NULL));
    CUIXRibbonFloaty::Current = pFloaty;
    const HWND hFloaty = pFloaty->GetSafeHwnd();

    CUIXRibbonElementArray found;
    ribbon.GetElementsByID(ID_TEST_FIND, found);
    EXPECT_EQ(1, found.GetSize()) << "the quick access toolbar's";
    ribbon.GetElementsByID(ID_TEST_FIND, found, TRUE);
    ASSERT_EQ(2, found.GetSize());
    EXPECT_EQ(pFloaty->bar.panel->GetElement(0), found[1]);

    ::DestroyWindow(hFloaty);
    Pump();
    CUIXRibbonFloaty::Current = NULL;
    ribbon.GetElementsByID(ID_TEST_FIND, found, TRUE);
    EXPECT_EQ(1, found.GetSize()) << "no floaty shown";
}

TEST_F(BarLookups, TheApplicationMenusPanelButtonStaysOutOfLists)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &frame, 1));
    CUIXRibbonMainPanel mainPanel;
    CUIXRibbonPanel plain(_T("Clipboard"));
    EXPECT_EQ(-1, mainPanel.GetDefaultButton().AddToListBox(&list, FALSE));
    EXPECT_EQ(0, list.GetCount());
    EXPECT_GE(plain.GetDefaultButton().AddToListBox(&list, FALSE), 0);
    EXPECT_EQ(1, list.GetCount());
}

TEST_F(BarLookups, TheApplicationButtonLeadsToTheQuickAccessToolbarWhenItShows)
{
    CUIXRibbonMainButton button;
    ribbon.SetApplicationButton(&button);
    VARIANT start;
    start.vt = VT_I4;
    start.lVal = CHILDID_SELF;
    VARIANT end;
    struct Case
    {
        long direction;
        BOOL shown;
        HRESULT result;
    } cases[] = {{NAVDIR_NEXT, TRUE, S_OK},     {NAVDIR_RIGHT, TRUE, S_OK}, {NAVDIR_LEFT, TRUE, S_FALSE},
                 {NAVDIR_NEXT, FALSE, S_FALSE}, {NAVDIR_DOWN, TRUE, S_FALSE}};
    for (const Case& c : cases) {
        ribbon.quickAccessToolbar.rect = c.shown ? CRect(50, 2, 120, 22) : CRect();
        EXPECT_EQ(c.result, button.accNavigate(c.direction, start, &end)) << c.direction << c.shown;
        if (c.result == S_OK) {
            ASSERT_EQ(VT_DISPATCH, end.vt);
            EXPECT_EQ(ribbon.quickAccessToolbar.GetIDispatch(FALSE), end.pdispVal);
            end.pdispVal->Release();
        } else {
            EXPECT_EQ(VT_EMPTY, end.vt);
        }
    }
    ribbon.SetApplicationButton(NULL);
}

// A forced layout measures every page again, whatever changed behind its measurements, and lays the frame out
// around the bar.
TEST_F(BarLookups, AForcedLayoutMeasuresThePagesAgainAndLaysTheFrameOut)
{
    CUIXRibbonCategory* pHome = new CUIXRibbonCategory(&ribbon, _T("Home"));
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Find"));
    CUIXRibbonButton* pFind = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"));
    pPanel->Add(pFind);
    pHome->AddPanel(pPanel);
    ribbon.AddCategory(pHome);
    ASSERT_TRUE(ribbon.SetActiveCategory(pHome));
    ribbon.RecalcLayout();
    const int nBefore = pFind->rect.Width();
    ASSERT_GT(nBefore, 0);
    // The label changes behind the page's measurements.
    pFind->text = _T("Find in every open document");
    ribbon.RecalcLayout();
    EXPECT_EQ(nBefore, pFind->rect.Width()) << "a plain layout keeps the page's measurements";

    ASSERT_NE((HWND)NULL, frame.m_hWndMDIClient);
    CWnd* pClient = CWnd::FromHandle(frame.m_hWndMDIClient);
    frame.RecalcLayout();
    CRect rectLaidOut, rectAfter;
    pClient->GetWindowRect(rectLaidOut);
    pClient->SetWindowPos(NULL, 0, 0, 5, 5, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.ForceRecalcLayout();
    pClient->GetWindowRect(rectAfter);
    EXPECT_GT(pFind->rect.Width(), nBefore) << "the page measured again";
    EXPECT_EQ(rectLaidOut, rectAfter) << "the frame laid out";
}

} // namespace
