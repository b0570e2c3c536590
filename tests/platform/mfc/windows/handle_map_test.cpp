// Handle maps and subclassing: which C++ object a window handle stands for, and how long it lives.
#include "windows_test_support.h"

namespace {

// Taken from the WM_APP range, which Windows leaves to applications, so the edit control gives it
// no meaning of its own.
const UINT kPingMessage = WM_APP + 20;

class HandleMapTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Made with the plain Windows call, so no C++ object belongs to the handle when a test
        // starts.
        m_hWnd = ::CreateWindow(_T("EDIT"), _T("start"), WS_POPUP, 0, 0, 100, 20, NULL, NULL, NULL, NULL);
        ASSERT_NE(nullptr, m_hWnd);
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves.
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        AppFixture::TearDown();
    }

    HWND m_hWnd = NULL;
};

TEST_F(HandleMapTest, FromHandleGivesOneTemporaryObjectPerHandleUntilIdle)
{
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(m_hWnd));
    CWnd* pTemp = CWnd::FromHandle(m_hWnd);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(m_hWnd, pTemp->m_hWnd);
    // A second lookup returns the same object instead of making another.
    EXPECT_EQ(pTemp, CWnd::FromHandle(m_hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(m_hWnd));
    // Mark the object; a new temporary after the idle clean-up starts unmarked.
    pTemp->m_nFlags |= 0x8000;

    // The argument counts idle calls in a row: call 0 updates the user interface, call 1 deletes
    // the temporary objects. After that pTemp must not be used.
    EXPECT_TRUE(m_app.OnIdle(0));    // more idle work to do: the clean-up
    EXPECT_FALSE(m_app.OnIdle(1));   // done

    // Compared by the mark and not by address, since a new object may be placed where the deleted
    // one was.
    CWnd* pAfter = CWnd::FromHandle(m_hWnd);
    ASSERT_NE(nullptr, pAfter);
    EXPECT_EQ(0u, pAfter->m_nFlags & 0x8000);
    // The window itself was not touched by deleting its temporary object.
    EXPECT_TRUE(::IsWindow(m_hWnd));
}

TEST_F(HandleMapTest, TemporaryThatDestroyedItsWindowIsNotHandedOutAgain)
{
    // A copy to look up later; the window behind it is about to be destroyed.
    HWND hWnd = m_hWnd;
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_TRUE(pTemp->DestroyWindow());
    EXPECT_EQ(nullptr, pTemp->m_hWnd);
    // The handle value may come back for a new window: its object must refer to it, not be the old one.
    CWnd* pAgain = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pAgain);
    EXPECT_EQ(hWnd, pAgain->m_hWnd);
}

TEST_F(HandleMapTest, LockedTemporaryMapsSurviveIdle)
{
    CWnd* pTemp = CWnd::FromHandle(m_hWnd);
    pTemp->m_nFlags |= 0x8000;
    AfxLockTempMaps();
    // Would delete the temporary objects if the maps were not locked.
    m_app.OnIdle(1);
    EXPECT_EQ(pTemp, CWnd::FromHandle(m_hWnd));
    EXPECT_NE(0u, pTemp->m_nFlags & 0x8000);
    // Balances the lock above; TRUE also deletes the temporary objects, so pTemp ends here.
    AfxUnlockTempMaps(TRUE);
}

TEST_F(HandleMapTest, AttachMakesThePermanentObjectAndDetachReleasesIt)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(m_hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(m_hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(m_hWnd));
    // Detach has to come before wnd goes out of scope, because the destructor of an attached CWnd
    // destroys its window.
    EXPECT_EQ(m_hWnd, wnd.Detach());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(m_hWnd));
    EXPECT_TRUE(::IsWindow(m_hWnd));
}

// Counts what reaches the object. It is used both to subclass an existing control and as a window
// built from a dialog template.
class PingEdit : public CWnd
{
public:
    int m_pings = 0;
    int m_chars = 0;
    int m_preSubclass = 0;

protected:
    // Called once the object is attached, just before the window procedure is replaced.
    void PreSubclassWindow() override { ++m_preSubclass; }
    LRESULT OnPing(WPARAM wParam, LPARAM)
    {
        ++m_pings;
        // One more than was sent, so the sender can see that the answer came from this handler: 41
        // gives 42.
        return (LRESULT)wParam + 1;
    }
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++m_chars;
        CWnd::OnChar(nChar, nRepCnt, nFlags);   // the edit control still gets its keys
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PingEdit, CWnd)
    ON_MESSAGE(kPingMessage, &PingEdit::OnPing)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(HandleMapTest, SubclassedControlSendsItsMessagesThroughTheObject)
{
    // Kept to prove that UnsubclassWindow puts the same procedure back.
    WNDPROC original = (WNDPROC)::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC);
    PingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(m_hWnd));
    EXPECT_EQ(1, edit.m_preSubclass);
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(m_hWnd));
    // The framework's window procedure answers 1 to this query, so the message now passes through
    // it.
    EXPECT_EQ(1, ::SendMessage(m_hWnd, WM_QUERYAFXWNDPROC, 0, 0));

    EXPECT_EQ(42, ::SendMessage(m_hWnd, kPingMessage, 41, 0));
    EXPECT_EQ(1, edit.m_pings);

    // The control's own behaviour is still there: typed characters land in the text.
    ::SendMessage(m_hWnd, WM_SETTEXT, 0, (LPARAM)_T(""));
    ::SendMessage(m_hWnd, WM_CHAR, 'x', 1);
    EXPECT_EQ(1, edit.m_chars);
    TCHAR szText[16] = {};
    ::GetWindowText(m_hWnd, szText, 16);
    EXPECT_STREQ(_T("x"), szText);

    // Releases the window before edit goes out of scope, leaving it for TearDown to destroy.
    EXPECT_EQ(m_hWnd, edit.UnsubclassWindow());
    EXPECT_EQ(original, (WNDPROC)::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(m_hWnd));
    // The edit control's own procedure does not know the message and answers 0.
    EXPECT_EQ(0, ::SendMessage(m_hWnd, kPingMessage, 41, 0));   // no longer reaches the object
    EXPECT_EQ(1, edit.m_pings);
}

TEST_F(HandleMapTest, SubclassDlgItemFindsTheChildById)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("p"), WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    HWND hChild = ::CreateWindow(_T("EDIT"), _T(""), WS_CHILD, 0, 0, 50, 20, parent.m_hWnd, (HMENU)(UINT_PTR)321,
                                 NULL, NULL);
    ASSERT_NE(nullptr, hChild);
    PingEdit edit;
    // An id without a child fails and leaves the object unattached, so it can be used for the next
    // call.
    EXPECT_FALSE(edit.SubclassDlgItem(999, &parent));
    ASSERT_TRUE(edit.SubclassDlgItem(321, &parent));
    EXPECT_EQ(hChild, edit.m_hWnd);
    EXPECT_EQ(&edit, parent.GetDlgItem(321));
    parent.DestroyWindow();
    // Destroying the parent destroyed the child and detached its object.
    EXPECT_EQ(nullptr, edit.m_hWnd);
}

TEST_F(HandleMapTest, ObjectDeletedWithItsWindowDestroysTheWindow)
{
    HWND hWnd = NULL;
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), _T("w"), WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        // Copied out, because wnd and its window both end at the closing brace.
        hWnd = wnd.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST_F(HandleMapTest, DescendantSearchPrefersAGrandchildWithTheSameId)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("p"), WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CWnd outer;
    CWnd inner;
    // Both windows get the same id at different depths. The search finds outer first, but looks
    // among its children before settling for it.
    ASSERT_TRUE(outer.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 50, 50), &parent, AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(inner.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 20, 20), &outer, AFX_IDW_PANE_FIRST));
    // TRUE accepts only windows with a permanent object, which both have.
    EXPECT_EQ(&inner, parent.GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
    EXPECT_EQ(nullptr, parent.GetDescendantWindow(12345, FALSE));
    parent.DestroyWindow();
}

// Counts the message without passing it on, one counter per window.
class CountingWnd : public CWnd
{
public:
    int m_hits = 0;

protected:
    LRESULT OnPing(WPARAM, LPARAM)
    {
        ++m_hits;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
    ON_MESSAGE(kPingMessage, &CountingWnd::OnPing)
END_MESSAGE_MAP()

TEST_F(HandleMapTest, SendMessageToDescendantsReachesEveryLevel)
{
    CountingWnd parent;
    CountingWnd child;
    CountingWnd grandchild;
    // Three levels, parent over child over grandchild, so that a deep send and a shallow one give
    // different counts.
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("p"), WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    ASSERT_TRUE(child.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 50, 50), &parent, 1));
    ASSERT_TRUE(grandchild.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 20, 20), &child, 2));

    // The first TRUE goes down through all levels, the second limits the send to windows with
    // permanent objects.
    parent.SendMessageToDescendants(kPingMessage, 0, 0, TRUE, TRUE);
    // The window that sends is not among its own descendants.
    EXPECT_EQ(0, parent.m_hits);
    EXPECT_EQ(1, child.m_hits);
    EXPECT_EQ(1, grandchild.m_hits);

    // Without the deep flag only direct children are reached: the child goes to 2, the grandchild
    // stays at 1.
    parent.SendMessageToDescendants(kPingMessage, 0, 0, FALSE, FALSE);
    EXPECT_EQ(2, child.m_hits);
    EXPECT_EQ(1, grandchild.m_hits);
    parent.DestroyWindow();
}

// A window made from a dialog template in memory: one edit control with id 500.
std::vector<WORD> FormTemplate()
{
    // The template is a run of 16-bit words whose order is fixed by Windows: a header for the
    // window, then one entry per control.
    std::vector<WORD> t;
    // Splits a 32-bit field into two words, low word first, as it lies in memory.
    auto dword = [&t](DWORD d) { t.push_back(LOWORD(d)); t.push_back(HIWORD(d)); };
    // Without DS_SETFONT in the style, no font fields follow the title.
    dword(WS_CHILD | WS_VISIBLE | DS_CONTROL);   // style
    dword(0);                                     // extended style
    t.push_back(1);                               // one item
    // Position and size, in dialog units rather than pixels.
    t.push_back(0); t.push_back(0); t.push_back(100); t.push_back(50);
    t.push_back(0); t.push_back(0); t.push_back(0);   // no menu, default class, no title
    // The header comes to 2 + 2 + 1 + 4 + 3 = 12 words, so nothing is added as it stands. A title
    // or another change in length could make the padding necessary.
    if (t.size() % 2) t.push_back(0);                 // items start on a DWORD boundary
    dword(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL);
    dword(0);
    t.push_back(5); t.push_back(5); t.push_back(60); t.push_back(12);
    t.push_back(500);                                  // id
    // 0xFFFF says that a predefined class number follows instead of a class name.
    t.push_back(0xFFFF); t.push_back(0x0081);          // class: edit
    t.push_back(0);                                    // no text
    t.push_back(0);                                    // no creation data
    return t;
}

TEST_F(HandleMapTest, WindowFromDialogTemplateIsAttachedWithItsControls)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("p"), WS_POPUP, 0, 0, 300, 200, NULL, NULL));
    // Named, so the words stay in memory while CreateDlgIndirect reads them.
    std::vector<WORD> tmpl = FormTemplate();
    PingEdit form;   // any object with a message map
    ASSERT_TRUE(form.CreateDlgIndirect((LPCDLGTEMPLATE)tmpl.data(), &parent, NULL));
    EXPECT_EQ(&form, CWnd::FromHandlePermanent(form.m_hWnd));
    EXPECT_EQ(parent.m_hWnd, ::GetParent(form.m_hWnd));
    EXPECT_NE(nullptr, ::GetDlgItem(form.m_hWnd, 500));
    // The answer 7 + 1 shows that messages to the new window go through the object's message map.
    EXPECT_EQ(8, form.SendMessage(kPingMessage, 7));
    parent.DestroyWindow();
    // Destroying the parent took the form's window with it and detached the object, so nothing is
    // left for its destructor to destroy.
    EXPECT_EQ(nullptr, form.m_hWnd);
}

} // namespace
