// The check list with lockable checks: locks that follow their items through inserts, deletes and resets, and a
// locked box that neither the mouse nor Space changes (a beep instead), with the notifications the page reads.
#include "UIXExCheckList.h"
#include "UIXMessageBeep.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace ex_check_list_test {

namespace {

int g_beeps = 0;
BOOL WINAPI CountBeep(UINT)
{
    g_beeps++;
    return TRUE;
}

// The list's parent: records (code, selected item) of every notification from the list.
class CListHost : public CWnd
{
public:
    CListHost()
    {
        CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 340, 340),
                 NULL, 0);
    }
    ~CListHost() { DestroyWindow(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam != 0 && list != NULL)
            notifications.emplace_back(HIWORD(wParam), list->GetCurSel());
        return CWnd::OnCommand(wParam, lParam);
    }
    CUIXExCheckList* list = NULL;
    std::vector<std::pair<UINT, int>> notifications;
};

class ExCheckListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pfnBeep = UIXSetMessageBeepProc(CountBeep);
        g_beeps = 0;
        host.list = &list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(0, 0, 280, 260), &host, 100));
        for (LPCTSTR lpsz : {_T("Standard"), _T("Menu bar"), _T("Formatting")})
            list.AddString(lpsz);
    }
    void TearDown() override { UIXSetMessageBeepProc(pfnBeep); }

    CPoint BoxOf(int nIndex)
    {
        CRect rect;
        list.GetItemRect(nIndex, rect);
        return CPoint(rect.left + 7, rect.CenterPoint().y);
    }
    CPoint TextOf(int nIndex)
    {
        CRect rect;
        list.GetItemRect(nIndex, rect);
        return CPoint(rect.left + 60, rect.CenterPoint().y);
    }
    void Send(UINT message, CPoint point)
    {
        list.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point)
    {
        Send(WM_LBUTTONDOWN, point);
        Send(WM_LBUTTONUP, point);
    }

    UIX_MESSAGEBEEP_PROC pfnBeep = NULL;
    CListHost host;
    CUIXExCheckList list;
};

TEST_F(ExCheckListTest, LocksStayWithTheirItems)
{
    EXPECT_GE(list.GetItemHeight(0), 15);
    list.EnableCheck(1, FALSE);
    // An item put before the locked one: the lock moves down with its item, the new item's check is free.
    list.InsertString(0, _T("New"));
    EXPECT_TRUE(list.IsCheckEnabled(0));
    EXPECT_TRUE(list.IsCheckEnabled(1));
    EXPECT_FALSE(list.IsCheckEnabled(2));
    // A delete the list refuses changes nothing; a real one takes the entry away.
    EXPECT_EQ(LB_ERR, list.DeleteString(9));
    EXPECT_EQ(3, list.DeleteString(0));
    EXPECT_FALSE(list.IsCheckEnabled(1));
    EXPECT_THROW(list.IsCheckEnabled(3), CInvalidArgException*);
    EXPECT_THROW(list.EnableCheck(-1, TRUE), CInvalidArgException*);

    list.ResetContent();
    EXPECT_THROW(list.IsCheckEnabled(0), CInvalidArgException*);
    list.AddString(_T("A"));
    list.AddString(_T("B"));
    EXPECT_TRUE(list.IsCheckEnabled(0));
    EXPECT_TRUE(list.IsCheckEnabled(1));
}

TEST_F(ExCheckListTest, ALockedBoxBeepsAndChangesNothing)
{
    list.EnableCheck(1, FALSE);
    list.SetCurSel(0);
    Click(BoxOf(1));
    Send(WM_LBUTTONDBLCLK, BoxOf(1));
    EXPECT_EQ(0, list.GetCheck(1));
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_EQ(2, g_beeps);

    // Its text still selects it; Space on it beeps.
    Click(TextOf(1));
    EXPECT_EQ(1, list.GetCurSel());
    list.SetFocus();
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, list.GetCheck(1));
    EXPECT_EQ(3, g_beeps);
    EXPECT_TRUE(host.notifications.empty() ||
                std::none_of(host.notifications.begin(), host.notifications.end(),
                             [](const std::pair<UINT, int>& n) { return n.first == CLBN_CHKCHANGE; }));
}

TEST_F(ExCheckListTest, AFreeBoxIsSelectedBeforeItsChangeIsReported)
{
    list.SetCurSel(0);
    host.notifications.clear();
    Click(BoxOf(2));
    EXPECT_EQ(1, list.GetCheck(2));
    const auto change = std::find_if(host.notifications.begin(), host.notifications.end(),
                                     [](const std::pair<UINT, int>& n) { return n.first == CLBN_CHKCHANGE; });
    ASSERT_NE(host.notifications.end(), change);
    EXPECT_EQ(2, change->second);

    list.SetFocus();
    list.SetCaretIndex(2);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, list.GetCheck(2));
    EXPECT_EQ(0, g_beeps);
}

TEST_F(ExCheckListTest, ADoubleClickOnTheTextReportsTheDoubleClickThenACheckChange)
{
    Click(TextOf(0));
    host.notifications.clear();
    Send(WM_LBUTTONDBLCLK, TextOf(0));
    Send(WM_LBUTTONUP, TextOf(0));
    std::vector<UINT> codes;
    for (const auto& n : host.notifications) {
        if (n.first == LBN_DBLCLK || n.first == CLBN_CHKCHANGE)
            codes.push_back(n.first);
    }
    EXPECT_EQ((std::vector<UINT>{LBN_DBLCLK, CLBN_CHKCHANGE}), codes);
    EXPECT_EQ(0, list.GetCheck(0));
}

} // namespace

} // namespace ex_check_list_test
