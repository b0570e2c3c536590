// Active Accessibility of the library's window base, read back through IAccessible as a client gets it
// (AccessibleObjectFromWindow), and of windowless elements through their interface map; WM_GETOBJECT, the
// font messages, the control-mode messages and the right-to-left notification of the window base.
#include "UIXBaseAccessibleObject.h"
#include "UIXDialog.h"
#include "UIXDialogBar.h"
#include "UIXGlobalData.h"
#include "UIXPropertyPage.h"
#include "UIXRegisteredMessages.h"
#include "UIXWnd.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

// Builds the VT_I4 id that IAccessible methods take: CHILDID_SELF (0) means the object itself,
// other numbers its children.
VARIANT ChildId(long lId)
{
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_I4;
    var.lVal = lId;
    return var;
}

// An id of the wrong type, for the error paths. Its string is NULL, so there is nothing to free.
VARIANT TextId()
{
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_BSTR;
    var.bstrVal = NULL;
    return var;
}

// Takes ownership of the string: it is copied, then freed, so the caller's pointer must not be
// used again until a getter overwrites it. NULL also comes back as an empty CString, which is why
// tests that care about NULL compare the pointer itself.
CString Take(BSTR bstr)
{
    CString str(bstr);
    ::SysFreeString(bstr);
    return str;
}

// A window with three items in a row, 20 pixels wide each, that it describes to accessibility clients.
class CItemsWnd : public CUIXWnd
{
public:
    int rtlChanges = 0;
    BOOL lastRTL = FALSE;
    int paints = 0;

    // Serves two kinds of argument: an item number from 1 to 3, or a screen point packed into an
    // int. Another small number takes the point path as well: 7 unpacks to (7, 0), which is on no
    // item while the window lies at (710, 610), so accData.valid is not set.
    BOOL FillAccChildData(int nChildId) override
    {
        if (nChildId >= 1 && nChildId <= 3) {
            accData.name.Format(_T("Item %d"), nChildId);
            accData.role = ROLE_SYSTEM_PUSHBUTTON;
            accData.state = nChildId == 2 ? STATE_SYSTEM_PRESSED : 0;
            accData.help = nChildId == 1 ? _T("first") : _T("");
            accData.defaultAction = _T("Press");
            // Items are laid out in client coordinates, but the location is reported in screen
            // coordinates, as LocationsAndHitTesting checks.
            CRect rect = ItemRect(nChildId);
            ClientToScreen(rect);
            accData.location = rect;
            accData.valid = TRUE;
            return TRUE;
        }
        // A packed screen point while hit testing: valid over an item.
        CPoint pt((short)LOWORD(nChildId), (short)HIWORD(nChildId));
        ScreenToClient(&pt);
        for (int i = 1; i <= 3; i++)
            if (ItemRect(i).PtInRect(pt))
                accData.valid = TRUE;
        // Even over an item the result is FALSE; a hit shows only in accData.valid.
        return FALSE;
    }
    void OnRTLChanged(BOOL bIsRTL) override
    {
        rtlChanges++;
        lastRTL = bIsRTL;
    }
    // Right and bottom edges are exclusive: item 2 covers x from 20 to 39. The three items end at
    // 60 in a window 100 pixels wide, which leaves an empty stretch for hit tests that must miss.
    static CRect ItemRect(int nItem) { return CRect(20 * (nItem - 1), 0, 20 * nItem, 20); }

protected:
    afx_msg void OnPaint()
    {
        // Constructing the CPaintDC validates the update region. Without it WM_PAINT would keep
        // coming back and the count would mean nothing.
        CPaintDC dc(this);
        paints++;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CItemsWnd, CUIXWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class WindowAccessibility : public testing::Test
{
protected:
    // Creates a visible parent with the items window inside it and fetches the window's
    // IAccessible through the system, which sends WM_GETOBJECT to the window. COM is initialised
    // first because the interface is obtained and used under it.
    void SetUp() override
    {
        ::CoInitialize(NULL);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("Parent"), WS_POPUP, CRect(700, 600, 1000, 800),
                                    NULL, 0));
        parent.ShowWindow(SW_SHOWNOACTIVATE);   // beside other programs: no activation taken from them
        // The caption doubles as the accessible name that the tests expect. The child has no
        // border, so its client area and window rectangle coincide at (710, 610) on the screen.
        ASSERT_TRUE(wnd.Create(AfxRegisterWndClass(0), _T("Items bar"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30),
                               &parent, 5));
        void* pv = NULL;
        ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(wnd.m_hWnd, (DWORD)OBJID_CLIENT, IID_IAccessible, &pv));
        // The call returned an owned reference, which TearDown releases.
        acc = static_cast<IAccessible*>(pv);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT ended SetUp early, and acc is still NULL then. The
        // interface is released before its window is destroyed and before COM is shut down.
        if (acc != NULL)
            acc->Release();
        wnd.DestroyWindow();
        parent.DestroyWindow();
        ::CoUninitialize();
    }

    CWnd parent;
    CItemsWnd wnd;
    IAccessible* acc = NULL;
};

} // namespace

TEST_F(WindowAccessibility, NamesOfTheWindowAndItsItems)
{
    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, acc->get_accName(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(_T("Items bar")), Take(bstr));
    EXPECT_EQ(S_OK, acc->get_accName(ChildId(2), &bstr));
    EXPECT_EQ(CString(_T("Item 2")), Take(bstr));
    // The window has no separate description, so its caption is expected here again.
    EXPECT_EQ(S_OK, acc->get_accDescription(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(_T("Items bar")), Take(bstr));
    // An item without a value or description answers S_FALSE and no string.
    bstr = (BSTR)0x1234;
    EXPECT_EQ(S_FALSE, acc->get_accValue(ChildId(1), &bstr));
    EXPECT_EQ(nullptr, bstr);
    EXPECT_EQ(S_FALSE, acc->get_accValue(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(S_FALSE, acc->get_accDescription(ChildId(3), &bstr));
}

TEST_F(WindowAccessibility, AnIdThatNamesNoItemIsAnErrorWithClearedOutputs)
{
    // The invalid pointer is a marker: finding NULL afterwards proves that the failing call wrote
    // its output. It must never reach Take, which would free it.
    BSTR bstr = (BSTR)0x1234;
    EXPECT_EQ(E_INVALIDARG, acc->get_accName(ChildId(7), &bstr));
    EXPECT_EQ(nullptr, bstr);
    bstr = (BSTR)0x1234;
    EXPECT_EQ(E_INVALIDARG, acc->get_accName(TextId(), &bstr));
    EXPECT_EQ(nullptr, bstr);
    // The nonzero start values serve the same purpose for the coordinates, which must come back as
    // 0.
    long x = 99, y = 99, cx = 99, cy = 99;
    EXPECT_EQ(E_INVALIDARG, acc->accLocation(&x, &y, &cx, &cy, ChildId(7)));
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, cy);
    // Deliberately not initialised here: the VT_EMPTY checked below has to be written by the
    // failing call.
    VARIANT var;
    EXPECT_EQ(E_INVALIDARG, acc->get_accState(ChildId(9), &var));
    EXPECT_EQ(VT_EMPTY, var.vt);
    EXPECT_EQ(E_INVALIDARG, acc->get_accHelp(TextId(), &bstr));
    EXPECT_EQ(E_INVALIDARG, acc->get_accKeyboardShortcut(TextId(), &bstr));
    EXPECT_EQ(E_INVALIDARG, acc->get_accDefaultAction(TextId(), &bstr));
}

TEST_F(WindowAccessibility, RolesStatesAndTexts)
{
    VARIANT var;
    EXPECT_EQ(S_OK, acc->get_accRole(ChildId(CHILDID_SELF), &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, var.lVal);
    EXPECT_EQ(S_OK, acc->get_accRole(ChildId(2), &var));
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, var.lVal);
    // Unlike name, location and state, the role is answered even for an id that names no item.
    // CItemsWnd sets no role for 9, and the expected value equals the one just read for item 2.
    EXPECT_EQ(S_OK, acc->get_accRole(ChildId(9), &var));
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, var.lVal);
    EXPECT_EQ(S_OK, acc->get_accState(ChildId(CHILDID_SELF), &var));
    EXPECT_EQ(STATE_SYSTEM_DEFAULT, var.lVal);
    EXPECT_EQ(S_OK, acc->get_accState(ChildId(2), &var));
    EXPECT_EQ(STATE_SYSTEM_PRESSED, var.lVal);

    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, acc->get_accHelp(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(_T("ControlPane")), Take(bstr));
    EXPECT_EQ(S_OK, acc->get_accHelp(ChildId(1), &bstr));
    EXPECT_EQ(CString(_T("first")), Take(bstr));
    // Item 1 has a help text but item 2 has an empty one, which is reported as S_FALSE rather than
    // as an empty string.
    EXPECT_EQ(S_FALSE, acc->get_accHelp(ChildId(2), &bstr));
    // For the window itself an empty shortcut is still S_OK, while the missing default action
    // below is S_FALSE.
    EXPECT_EQ(S_OK, acc->get_accKeyboardShortcut(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(), Take(bstr));
    EXPECT_EQ(S_FALSE, acc->get_accDefaultAction(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(S_OK, acc->get_accDefaultAction(ChildId(3), &bstr));
    EXPECT_EQ(CString(_T("Press")), Take(bstr));
    EXPECT_EQ(E_FAIL, acc->accSelect(SELFLAG_TAKEFOCUS, ChildId(1)));
    // Item 1 names its action "Press", yet performing it is not supported and answers S_FALSE.
    EXPECT_EQ(S_FALSE, acc->accDoDefaultAction(ChildId(1)));
}

TEST_F(WindowAccessibility, LocationsAndHitTesting)
{
    long x, y, cx, cy;
    EXPECT_EQ(S_OK, acc->accLocation(&x, &y, &cx, &cy, ChildId(CHILDID_SELF)));
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    // accLocation returns a width and a height, so the right and bottom edges have to be added up
    // before comparing.
    EXPECT_EQ(rectWindow, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(S_OK, acc->accLocation(&x, &y, &cx, &cy, ChildId(2)));
    // With the window at (710, 610), item 2 is expected at (730, 610) to (750, 630).
    EXPECT_EQ(CRect(rectWindow.left + 20, rectWindow.top, rectWindow.left + 40, rectWindow.top + 20),
              CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(E_INVALIDARG, acc->accLocation(NULL, &y, &cx, &cy, ChildId(CHILDID_SELF)));

    VARIANT var;
    // 25 pixels from the left edge is inside item 2, which spans 20 to 40.
    CPoint ptItem(rectWindow.left + 25, rectWindow.top + 5);
    EXPECT_EQ(S_OK, acc->accHitTest(ptItem.x, ptItem.y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    // A hit on an item returns the packed screen point, not the item number: (735, 615) gives 615
    // * 65536 + 735 = 40305375. That is the form FillAccChildData unpacks.
    EXPECT_EQ((long)MAKELONG(ptItem.x, ptItem.y), var.lVal);
    // 90 is past the last item, which ends at 60, so the window itself is the answer.
    EXPECT_EQ(S_OK, acc->accHitTest(rectWindow.left + 90, rectWindow.top + 5, &var));
    EXPECT_EQ(CHILDID_SELF, var.lVal);
}

TEST_F(WindowAccessibility, ParentAndChildObjects)
{
    IDispatch* pDisp = NULL;
    EXPECT_EQ(S_OK, acc->get_accParent(&pDisp));
    ASSERT_NE(nullptr, pDisp);
    // The parent comes back as IDispatch, and its name is read through IAccessible to prove that
    // it is the real parent window. Both references are owned here and released separately.
    IAccessible* pParent = NULL;
    ASSERT_EQ(S_OK, pDisp->QueryInterface(IID_IAccessible, (void**)&pParent));
    BSTR bstr = NULL;
    pParent->get_accName(ChildId(CHILDID_SELF), &bstr);
    EXPECT_EQ(CString(_T("Parent")), Take(bstr));
    pParent->Release();
    pDisp->Release();

    EXPECT_EQ(E_INVALIDARG, acc->get_accChild(ChildId(CHILDID_SELF), &pDisp));
    // The items are simple elements: no object of their own, and never the window standing in for them.
    for (const VARIANT& varChild : {ChildId(2), ChildId(7), TextId()}) {
        // Set again on each pass, so that the NULL checked below comes from this call and not from
        // the one before.
        pDisp = (IDispatch*)0x1234;
        EXPECT_EQ(S_FALSE, acc->get_accChild(varChild, &pDisp)) << varChild.vt;
        EXPECT_EQ(nullptr, pDisp);
    }
    EXPECT_EQ(E_INVALIDARG, acc->get_accChild(ChildId(2), NULL));
}

TEST_F(WindowAccessibility, GetObjectIsAnsweredOnlyWhileAccessibilityIsOn)
{
    EXPECT_NE(0, wnd.SendMessage(WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_CLIENT));
    // The flag is global to the process. The check that follows is an EXPECT, which does not leave
    // the test on failure, so the line that turns accessibility back on is still reached for later
    // tests.
    g_uixGlobalData.accessibilityOn = FALSE;
    EXPECT_EQ(0, wnd.SendMessage(WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_CLIENT));
    g_uixGlobalData.accessibilityOn = TRUE;
}

TEST_F(WindowAccessibility, FontAndModeMessages)
{
    HFONT hFont = (HFONT)::GetStockObject(ANSI_FIXED_FONT);
    // Flushes the paint left over from creation, so that the count taken next is a settled
    // baseline.
    wnd.UpdateWindow();
    int nPaints = wnd.paints;
    // lParam 0 asks for no redraw: even after UpdateWindow the count must not move.
    wnd.SendMessage(WM_SETFONT, (WPARAM)hFont, 0);
    wnd.UpdateWindow();
    EXPECT_EQ(nPaints, wnd.paints);
    EXPECT_EQ((LRESULT)hFont, wnd.SendMessage(WM_GETFONT));
    // With TRUE the repaint has to happen inside the message itself, since no UpdateWindow comes
    // before the check.
    wnd.SendMessage(WM_SETFONT, (WPARAM)hFont, TRUE);
    EXPECT_GT(wnd.paints, nPaints);

    EXPECT_FALSE(wnd.IsVisualManagerMode());
    wnd.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(wnd.IsVisualManagerMode());
    wnd.SendMessage(UIXM_ONSETCONTROLAERO, TRUE);
    EXPECT_TRUE(wnd.IsAeroMode());
    wnd.SendMessage(UIXM_ONSETCONTROLAERO, FALSE);
    EXPECT_FALSE(wnd.IsAeroMode());
}

TEST_F(WindowAccessibility, OnlyALayoutDirectionChangeIsReported)
{
    // An extended style without any bearing on layout direction must not raise OnRTLChanged.
    wnd.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    EXPECT_EQ(0, wnd.rtlChanges);
    wnd.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_EQ(1, wnd.rtlChanges);
    EXPECT_TRUE(wnd.lastRTL);
    // Removing the style counts as a change too, so the counter reaches 2 and the flag reported is
    // FALSE.
    wnd.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_EQ(2, wnd.rtlChanges);
    EXPECT_FALSE(wnd.lastRTL);
}

// The child never gets a window of its own: the mode is read from the parent passed in and stored
// in a field. Each kind of library parent is tried, after a plain CWnd, which gives FALSE.
TEST_F(WindowAccessibility, VisualManagerModeIsInheritedFromLibraryDialogsPagesAndDialogBars)
{
    CUIXWnd child;
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    child.InheritVisualManagerMode(&plain);
    EXPECT_FALSE(child.visualManagerMode);

    CUIXDialogBar dialogBar;
    ASSERT_TRUE(CreateTestBar(dialogBar, WS_CHILD, CRect(0, 0, 10, 10), &plain, 1, CBRS_LEFT));
    dialogBar.dlgImpl.visualManagerLook = TRUE;
    child.InheritVisualManagerMode(&dialogBar);
    EXPECT_TRUE(child.visualManagerMode);

    CWnd dialogWindow;
    ASSERT_TRUE(dialogWindow.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    // MFC allows a handle only one permanent CWnd. Detaching frees it for the dialog object, which
    // can then subclass an ordinary window instead of being created from a dialog template. The
    // page below is set up in the same way.
    HWND hDialog = dialogWindow.Detach();
    CUIXDialog dialog;
    ASSERT_TRUE(dialog.SubclassWindow(hDialog));
    dialog.SetVisualManagerLook(FALSE);
    // The child still holds TRUE from the dialog bar, so FALSE here proves that inheriting also
    // switches the mode off.
    child.InheritVisualManagerMode(&dialog);
    EXPECT_FALSE(child.visualManagerMode);
    dialog.SetVisualManagerLook(TRUE);
    child.visualManagerMode = FALSE;
    child.InheritVisualManagerMode(&dialog);
    EXPECT_TRUE(child.visualManagerMode);

    CWnd pageWindow;
    ASSERT_TRUE(pageWindow.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    HWND hPage = pageWindow.Detach();
    CUIXPropertyPage page;
    ASSERT_TRUE(page.SubclassWindow(hPage));
    page.dlgImpl.visualManagerLook = TRUE;
    // Cleared because the dialog left it TRUE; otherwise the check after the page would pass
    // without any effect of the call.
    child.visualManagerMode = FALSE;
    child.InheritVisualManagerMode(&page);
    EXPECT_TRUE(child.visualManagerMode);
    page.dlgImpl.visualManagerLook = FALSE;
    child.InheritVisualManagerMode(&page);
    EXPECT_FALSE(child.visualManagerMode);
    page.DestroyWindow();
    dialog.DestroyWindow();
    // The bar is a child of plain, so it is destroyed before its parent.
    dialogBar.DestroyWindow();
    plain.DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Windowless elements

namespace {

// An element without a window. FillAccData describes the element itself and FillChildAccData its
// one child, id 1.
class CElement : public CUIXBaseAccessibleObject
{
public:
    // Borrowed, and NULL until a test sets it; with no owner window the element cannot describe
    // itself.
    CWnd* owner = NULL;

    CWnd* GetOwnerWnd() override { return owner; }
    void FillAccData(CWnd*, UIX_ACCESSIBILITY_DATA* pData) override
    {
        // Value, help and the other texts stay empty after this, which the tests use to see how
        // empty texts are answered.
        pData->Clear();
        pData->name = _T("Element");
        pData->role = ROLE_SYSTEM_CELL;
        pData->state = STATE_SYSTEM_FOCUSED;
    }
    void FillChildAccData(int nChildId) override
    {
        // Cleared before the id is examined, so that an unknown id cannot return the texts of the
        // child asked for earlier.
        accData.Clear();
        if (nChildId == 1) {
            accData.name = _T("Child one");
            accData.keyboardShortcut = _T("Alt+1");
        }
    }
};

class ElementAccessibility : public testing::Test
{
protected:
    void SetUp() override
    {
        // On the heap because it is reference counted: it starts with one reference, and the last
        // release deletes it.
        element = new CElement;
        // GetInterface does not add a reference, hence the AddRef below that pairs with the
        // Release in TearDown.
        acc = (IAccessible*)element->GetInterface(&IID_IAccessible);
        ASSERT_NE(nullptr, acc);
        acc->AddRef();
    }
    void TearDown() override
    {
        acc->Release();
        // Gives up the reference from creation, which deletes the element; the test must not use
        // it afterwards.
        element->InternalRelease();
    }

    CElement* element = NULL;
    IAccessible* acc = NULL;
};

} // namespace

TEST_F(ElementAccessibility, SelfNeedsAnOwnerWindowWithAHandle)
{
    BSTR bstr = (BSTR)0x1234;
    // Without an owner the call still succeeds, but gives no string. The marker set above shows
    // that NULL was written.
    EXPECT_EQ(S_OK, acc->get_accName(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(nullptr, bstr);

    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    // The element keeps a raw pointer to this local window object, so it must not be queried once
    // the test has returned.
    element->owner = &owner;
    EXPECT_EQ(S_OK, acc->get_accName(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(_T("Element")), Take(bstr));
    // An empty text of the element itself is still an answer.
    EXPECT_EQ(S_OK, acc->get_accValue(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(), Take(bstr));
    VARIANT var;
    EXPECT_EQ(S_OK, acc->get_accRole(ChildId(CHILDID_SELF), &var));
    EXPECT_EQ(ROLE_SYSTEM_CELL, var.lVal);
    EXPECT_EQ(S_OK, acc->get_accState(ChildId(CHILDID_SELF), &var));
    EXPECT_EQ(STATE_SYSTEM_FOCUSED, var.lVal);
    owner.DestroyWindow();
}

TEST_F(ElementAccessibility, ChildrenAndIdsThatNameNothing)
{
    BSTR bstr = NULL;
    // No owner is set in this test: children are described without one, while the element itself
    // is not.
    EXPECT_EQ(S_OK, acc->get_accName(ChildId(1), &bstr));
    EXPECT_EQ(CString(_T("Child one")), Take(bstr));
    EXPECT_EQ(S_OK, acc->get_accKeyboardShortcut(ChildId(1), &bstr));
    EXPECT_EQ(CString(_T("Alt+1")), Take(bstr));
    // Id 2 is accepted but has no name, hence S_FALSE; the negative id below is refused as an
    // invalid argument.
    EXPECT_EQ(S_FALSE, acc->get_accName(ChildId(2), &bstr));
    bstr = (BSTR)0x1234;
    EXPECT_EQ(E_INVALIDARG, acc->get_accName(ChildId(-5), &bstr));
    EXPECT_EQ(nullptr, bstr);
    VARIANT var;
    EXPECT_EQ(E_INVALIDARG, acc->get_accRole(TextId(), &var));
    EXPECT_EQ(VT_EMPTY, var.vt);
    // Help of the ownerless element is S_FALSE, whereas its name in the test above is S_OK with a
    // NULL string.
    EXPECT_EQ(S_FALSE, acc->get_accHelp(ChildId(CHILDID_SELF), &bstr));
    EXPECT_EQ(E_INVALIDARG, acc->get_accHelp(TextId(), &bstr));
}

TEST_F(ElementAccessibility, BaseAnswersOfAnElementWithoutChildren)
{
    IDispatch* pDisp = (IDispatch*)0x1234;
    EXPECT_EQ(S_FALSE, acc->get_accChild(ChildId(2), &pDisp));
    EXPECT_EQ(nullptr, pDisp);
    // A text id is an invalid argument here, while the window base answers S_FALSE for it in
    // ParentAndChildObjects.
    EXPECT_EQ(E_INVALIDARG, acc->get_accChild(TextId(), &pDisp));
    EXPECT_EQ(E_INVALIDARG, acc->get_accChild(ChildId(1), NULL));
    EXPECT_EQ(E_INVALIDARG, acc->get_accFocus(NULL));
    VARIANT var;
    EXPECT_EQ(E_NOTIMPL, acc->get_accFocus(&var));
    EXPECT_EQ(E_NOTIMPL, acc->get_accSelection(&var));
    long nCount = 9;
    EXPECT_EQ(S_OK, acc->get_accChildCount(&nCount));
    EXPECT_EQ(0, nCount);
    // Having no parent is not an error: the call succeeds with a NULL pointer.
    EXPECT_EQ(S_OK, acc->get_accParent(&pDisp));
    EXPECT_EQ(nullptr, pDisp);
    EXPECT_EQ(S_FALSE, acc->accDoDefaultAction(ChildId(0)));
    EXPECT_EQ(S_FALSE, acc->put_accName(ChildId(0), NULL));

    // The interface answers for IDispatch and IUnknown as well.
    IDispatch* pAsDispatch = NULL;
    // QueryInterface adds a reference; without the Release below, the element would outlive
    // TearDown.
    ASSERT_EQ(S_OK, acc->QueryInterface(IID_IDispatch, (void**)&pAsDispatch));
    pAsDispatch->Release();
    UINT nInfo = 9;
    EXPECT_EQ(S_OK, acc->GetTypeInfoCount(&nInfo));
}
