// The grid through the system's accessibility interface: its name and role, its rows as children numbered from 1,
// the answers to bad or unknown children, no children in virtual mode, a hit on a row-header cell, and the focus
// event a change of the current cell raises (none without the system's entry point).
#include "grid_testing.h"

#include "UIXGlobalData.h"
#include "pump_testing.h"

#include <oleacc.h>

#include <vector>

namespace {

// One focus event as the hook reported it. The hook listens to the whole process, so the window
// and object are kept to pick out the grid's own events later.
struct FocusEvent
{
    HWND hwnd;
    LONG object;
    LONG child;
};
// Global because a WinEvent callback receives no user pointer. The test that reads it clears it
// before setting its hook.
std::vector<FocusEvent> g_events;

// With WINEVENT_OUTOFCONTEXT the system calls this on the thread that set the hook, while that
// thread pumps messages, so the list needs no lock.
void CALLBACK RecordFocus(HWINEVENTHOOK, DWORD dwEvent, HWND hwnd, LONG idObject, LONG idChild, DWORD, DWORD)
{
    if (dwEvent == EVENT_OBJECT_FOCUS)
        g_events.push_back({hwnd, idObject, idChild});
}

// RecordingNotify calls this without a null check, so it must be filled before RecordingNotify is
// installed.
UIX_NOTIFYWINEVENT g_pfnRealNotify = NULL;
LONG g_nRaisedChild = -1;
// The owner whose selection notifications are counted as each event is raised, and that count.
GridOwner* g_pCountingOwner = NULL;
// Stays -1 if no event was raised while an owner was being counted, which no real count can equal.
int g_nSelChangedAtEvent = -1;

// Keeps the child id the grid raises and passes the event on to the system.
void WINAPI RecordingNotify(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild)
{
    // Other events, such as a focus event for another object, pass through without disturbing the
    // recorded values.
    if (dwEvent == EVENT_OBJECT_FOCUS && idObject == OBJID_CLIENT) {
        g_nRaisedChild = idChild;
        // The count is taken inside the call, which shows whether the owner had been notified
        // before the event; a count read after SetCurSel could not tell the order.
        if (g_pCountingOwner != NULL)
            g_nSelChangedAtEvent = g_pCountingOwner->Count(UIXM_GRID_SEL_CHANGED);
    }
    // Passing the event on lets the WinEvent hook still receive it, so the test's event totals
    // include the intercepted ones.
    g_pfnRealNotify(dwEvent, hWnd, idObject, idChild);
}

VARIANT Child(LONG nId)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = nId;
    return v;
}

// Returns an empty string both for no name and for an empty one; pass phr to tell the cases apart
// by result code. The caller owns the returned BSTR, and SysFreeString accepts NULL.
CString NameOf(IAccessible* pAcc, LONG nId, HRESULT* phr = NULL)
{
    BSTR bstr = NULL;
    const HRESULT hr = pAcc->get_accName(Child(nId), &bstr);
    if (phr != NULL)
        *phr = hr;
    CString s = bstr != NULL ? CString(bstr) : CString();
    ::SysFreeString(bstr);
    return s;
}

class GridAccess : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        ::CoInitialize(NULL);
        CreateGrid();
        // Set before AdjustLayout below, so that the layout is computed with the row header
        // showing.
        grid.rowHeaderShown = TRUE;
        AddColumns({80, 80});
        for (int r = 0; r < 3; r++)
            grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
        grid.AdjustLayout();
        // Sends WM_GETOBJECT to the window, so the tests use the object the grid itself hands to
        // accessibility clients.
        ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(grid.GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                                     (void**)&acc));
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at its assertion, hence the null check. The
        // reference must be given back before CoUninitialize.
        if (acc != NULL)
            acc->Release();
        GridTest::TearDown();
        ::CoUninitialize();
    }
    IAccessible* acc = NULL;
};

TEST_F(GridAccess, TheGridIsATableOfRows)
{
    // Without a window text the name is a fixed one; once a text is set, it becomes the name.
    EXPECT_EQ(CString(_T("GridControl")), NameOf(acc, CHILDID_SELF));
    grid.SetWindowText(_T("objects"));
    EXPECT_EQ(CString(_T("objects")), NameOf(acc, CHILDID_SELF));
    VARIANT role;
    ASSERT_EQ(S_OK, acc->get_accRole(Child(CHILDID_SELF), &role));
    EXPECT_EQ(ROLE_SYSTEM_TABLE, role.lVal);
    long nCount = 0;
    ASSERT_EQ(S_OK, acc->get_accChildCount(&nCount));
    EXPECT_EQ(3, nCount);
    EXPECT_EQ(CString(_T("Row 1")), NameOf(acc, 1));
    ASSERT_EQ(S_OK, acc->get_accRole(Child(2), &role));
    EXPECT_EQ(ROLE_SYSTEM_ROW, role.lVal);
    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, acc->accLocation(&x, &y, &cx, &cy, Child(2)));
    // Child ids start at 1 and row indexes at 0, so child 2 is GetRow(1). accLocation answers in
    // screen coordinates, so the row's client rectangle is converted before comparing.
    CRect rectRow = grid.GetRow(1)->GetRect();
    grid.ClientToScreen(rectRow);
    EXPECT_EQ(rectRow.top, y);
    EXPECT_EQ(rectRow.Height(), cy);
}

TEST_F(GridAccess, BadAndUnknownChildren)
{
    HRESULT hr = S_OK;
    // The fixture has three rows, so 4 is the first id past the end.
    NameOf(acc, 4, &hr);
    EXPECT_EQ(S_FALSE, hr);
    VARIANT text;
    ::VariantInit(&text);
    // A child must be given as an integer id; a string variant is an invalid argument, not an
    // unknown child.
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    BSTR bstr = NULL;
    EXPECT_EQ(E_INVALIDARG, acc->get_accName(text, &bstr));
    VARIANT role;
    EXPECT_EQ(E_INVALIDARG, acc->get_accRole(text, &role));
    EXPECT_EQ(S_FALSE, acc->get_accValue(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(S_FALSE, acc->get_accDescription(Child(CHILDID_SELF), &bstr));
    // Unlike the name, the description of an unknown child succeeds and simply yields no string.
    EXPECT_EQ(S_OK, acc->get_accDescription(Child(9), &bstr));
    EXPECT_EQ(NULL, bstr);
    IDispatch* pDispatch = NULL;
    EXPECT_EQ(S_FALSE, acc->get_accChild(Child(4), &pDispatch));
    // The returned interface carries a reference that the caller must release.
    ASSERT_EQ(S_OK, acc->get_accChild(Child(1), &pDispatch));
    ASSERT_NE(nullptr, pDispatch);
    pDispatch->Release();
    VARIANT focus;
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, acc->get_accFocus(&focus));
}

TEST_F(GridAccess, VirtualModeHasNoChildren)
{
    // The fixture's three ordinary rows still exist, yet they are no longer offered as children.
    grid.virtualMode = TRUE;
    grid.virtualRowCount = 100;
    long nCount = -1;
    ASSERT_EQ(S_OK, acc->get_accChildCount(&nCount));
    EXPECT_EQ(0, nCount);
    HRESULT hr = S_OK;
    NameOf(acc, 1, &hr);
    EXPECT_EQ(S_FALSE, hr);
    grid.virtualMode = FALSE;
    grid.virtualRowCount = 0;
}

TEST_F(GridAccess, AHitOnARowHeaderCellGivesTheRow)
{
    const CRect rectHeader = grid.GetRowHeaderArea();
    const CRect rectRow = grid.GetRow(1)->GetRect();
    // Three pixels inside the header's left edge and halfway down the second row, well away from
    // the cells.
    CPoint point(rectHeader.left + 3, (rectRow.top + rectRow.bottom) / 2);
    grid.ClientToScreen(&point);
    VARIANT hit;
    ASSERT_EQ(S_OK, acc->accHitTest(point.x, point.y, &hit));
    // A row is returned as an object of its own, so CHILDID_SELF on it names the row, not the
    // grid.
    ASSERT_EQ(VT_DISPATCH, hit.vt);
    IAccessible* pRow = NULL;
    ASSERT_EQ(S_OK, hit.pdispVal->QueryInterface(IID_IAccessible, (void**)&pRow));
    EXPECT_EQ(CString(_T("Row 2")), NameOf(pRow, CHILDID_SELF));
    pRow->Release();
    hit.pdispVal->Release();
    // Outside the rows: the grid itself.
    CPoint corner(2, 2);
    grid.ClientToScreen(&corner);
    ASSERT_EQ(S_OK, acc->accHitTest(corner.x, corner.y, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
}

TEST_F(GridAccess, TheCurrentCellRaisesTheFocusEvent)
{
    g_events.clear();
    HWINEVENTHOOK hHook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, NULL, RecordFocus,
                                            ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE((HWINEVENTHOOK)NULL, hHook);
    // Counts only focus events for this grid's client object, as other windows of the process may
    // raise their own.
    const auto gridEvents = [&] {
        int n = 0;
        for (const FocusEvent& e : g_events)
            n += e.hwnd == grid.GetSafeHwnd() && e.object == OBJID_CLIENT;
        return n;
    };
    grid.SetCurSel(CUIXGridCellId(2, 1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    // Out-of-context events arrive only while messages are pumped, so the count is checked after
    // waiting.
    PumpUntil([&] { return gridEvents() > 0; }, 2000);
    ASSERT_EQ(1, gridEvents());
    // The system's out-of-context delivery here does not carry the child id through; the id the grid raised is
    // read at the entry point it calls.
    g_pfnRealNotify = g_uixGlobalData.pfnNotifyWinEvent;
    g_uixGlobalData.pfnNotifyWinEvent = RecordingNotify;
    grid.SetCurSel(CUIXGridCellId(1, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    g_uixGlobalData.pfnNotifyWinEvent = g_pfnRealNotify;
    CPoint expected = grid.GetRow(1)->ItemAt(0)->GetRect().TopLeft();
    grid.ClientToScreen(&expected);
    // The child id packs the cell's top-left screen point, y in the high word and x in the low:
    // (300, 200) gives 200 * 65536 + 300 = 13107500. The mask keeps a negative x from overwriting
    // y.
    EXPECT_EQ((LONG)(((DWORD)expected.y << 16) | ((DWORD)expected.x & 0xFFFF)), g_nRaisedChild);
    PumpUntil([&] { return gridEvents() > 1; }, 2000);
    EXPECT_EQ(2, gridEvents());

    // The same cell again: announced all the same, after the owner heard of the change.
    g_uixGlobalData.pfnNotifyWinEvent = RecordingNotify;
    g_pCountingOwner = &owner;
    g_nSelChangedAtEvent = -1;
    const int nNotified = owner.Count(UIXM_GRID_SEL_CHANGED);
    grid.SetCurSel(CUIXGridCellId(1, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    g_uixGlobalData.pfnNotifyWinEvent = g_pfnRealNotify;
    g_pCountingOwner = NULL;
    // One more than before the call means the owner was told first; an event raised earlier would
    // have seen nNotified.
    EXPECT_EQ(nNotified + 1, g_nSelChangedAtEvent);
    PumpUntil([&] { return gridEvents() > 2; }, 2000);
    EXPECT_EQ(3, gridEvents());

    // Without the system's entry point nothing is raised and the target stays.
    const UIX_NOTIFYWINEVENT pfnSaved = g_uixGlobalData.pfnNotifyWinEvent;
    g_uixGlobalData.pfnNotifyWinEvent = NULL;
    CUIXGridRow* pTarget = grid.accRow;
    grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    // Gives a wrongly raised event time to arrive before the count is checked.
    Pump(50);
    g_uixGlobalData.pfnNotifyWinEvent = pfnSaved;
    EXPECT_EQ(3, gridEvents());
    EXPECT_EQ(pTarget, grid.accRow);
    ::UnhookWinEvent(hHook);
}

} // namespace
