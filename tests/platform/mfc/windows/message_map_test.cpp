// Message maps: window messages reach the mapped handler with the right arguments, commands and
// notifications are routed by id and code, and a control's own object gets its notifications first.
#include "windows_test_support.h"

namespace {

// Sends messages to small window classes and compares what their handlers recorded with what was
// sent. SendMessage on the same thread returns only after the handler has run, so results can be
// read straight away. The fixture owns one parent window; a child's notification goes to the
// child's own object first and reaches the parent's map only if the child has no entry for it or
// declines it. Other classes cover a throwing creation, class templates, COM interface maps,
// tooltips and accessibility, and one long table checks how message parameters are unpacked.
const UINT kCustomMessage = WM_APP + 7;
// The system picks this number at run time, so it cannot be a constant or stand in an ordinary
// ON_MESSAGE entry; the map names the variable instead.
UINT g_registeredMessage = ::RegisterWindowMessage(_T("WindowTests_Registered"));

// The three button ids must stay consecutive and in this order, because one ON_CONTROL_RANGE entry
// in the parent covers them from the first to the last.
const UINT kReflectButtonId = 1001;   // handles BN_CLICKED itself
const UINT kPlainButtonId = 1002;     // no object: the parent handles it
const UINT kPassOnButtonId = 1003;    // handles BN_CLICKED and lets the parent see it too
const UINT kNotifyChildId = 1004;     // handles its WM_NOTIFY code kReflectedCode itself
const UINT kColorChildId = 1005;      // chooses its own colours
// The codes are negative while NMHDR stores them unsigned, so they are cast on the way in and
// again when the parent records them.
const int kReflectedCode = -2000;
const int kPassOnCode = -2001;
const int kParentOnlyCode = -2002;

class ReflectingButton : public CWnd
{
public:
    int m_clicks = 0;
    BOOL m_bPassOn = FALSE;

protected:
    // TRUE keeps the click and FALSE lets the parent see it as well, hence the negation of
    // m_bPassOn.
    BOOL OnClickedEx()
    {
        ++m_clicks;
        return !m_bPassOn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &ReflectingButton::OnClickedEx)
END_MESSAGE_MAP()

class NotifyingChild : public CWnd
{
public:
    int m_reflected = 0;
    int m_passedOn = 0;
    // Not owned: the test lends a stock brush, so nothing here deletes it.
    HBRUSH m_hBrush = NULL;

protected:
    // A plain reflect entry has no way to decline: once this runs the parent is not asked, and the
    // value in pResult becomes the answer to the sender.
    void OnReflected(NMHDR*, LRESULT* pResult)
    {
        ++m_reflected;
        *pResult = 55;
    }
    BOOL OnPassOn(NMHDR*, LRESULT*)
    {
        ++m_passedOn;
        return FALSE;   // the parent handles it as well
    }
    // A null brush means no answer, so the search for a colour goes on as if the child had no
    // handler.
    HBRUSH CtlColor(CDC*, UINT nCtlColor)
    {
        return nCtlColor == CTLCOLOR_STATIC ? m_hBrush : NULL;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifyingChild, CWnd)
    ON_NOTIFY_REFLECT(kReflectedCode, &NotifyingChild::OnReflected)
    ON_NOTIFY_REFLECT_EX(kPassOnCode, &NotifyingChild::OnPassOn)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class ParentWnd : public CWnd
{
public:
    // One record of everything the parent's handlers saw. Sizes and the mouse position start at
    // -1, so a handler that never ran cannot be mistaken for one that was given 0.
    struct Calls {
        int create = 0;
        HWND hWndAtCreate = NULL;
        UINT sizeType = 0;
        int cx = -1;
        int cy = -1;
        UINT keyChar = 0;
        UINT keyRepeat = 0;
        UINT keyFlags = 0;
        CPoint mouse{ -1, -1 };
        UINT mouseFlags = 0;
        short wheelDelta = 0;
        WPARAM customW = 0;
        LPARAM customL = 0;
        WPARAM registeredW = 0;
        std::vector<UINT> clicked;
        std::vector<UINT> rangeCommands;
        std::vector<std::pair<UINT, int>> notifications;
        LRESULT notifyResult = 0;
        int destroy = 0;
        int postNcDestroy = 0;
    } m_calls;

    BOOL CreateTop()
    {
        return CreateEx(0, TestWndClass(), _T("parent"), WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, NULL, NULL);
    }

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        ++m_calls.create;
        m_calls.hWndAtCreate = m_hWnd;
        // The base result must be passed on: -1 from this handler would make the creation fail.
        return CWnd::OnCreate(lpcs);
    }
    // Keeps only the last call. Creation may send WM_SIZE too, so tests rely on the values after
    // their own message and not on how often this ran.
    void OnSize(UINT nType, int cx, int cy)
    {
        m_calls.sizeType = nType;
        m_calls.cx = cx;
        m_calls.cy = cy;
    }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_calls.keyChar = nChar;
        m_calls.keyRepeat = nRepCnt;
        m_calls.keyFlags = nFlags;
    }
    void OnLButtonDown(UINT nFlags, CPoint point)
    {
        m_calls.mouseFlags = nFlags;
        m_calls.mouse = point;
    }
    BOOL OnMouseWheel(UINT, short zDelta, CPoint)
    {
        m_calls.wheelDelta = zDelta;
        return TRUE;
    }
    // 77 here and 88 below are values that default processing would not give, so a test sees that
    // the handler's own result came back.
    LRESULT OnCustom(WPARAM wParam, LPARAM lParam)
    {
        m_calls.customW = wParam;
        m_calls.customL = lParam;
        return 77;
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        m_calls.registeredW = wParam;
        return 88;
    }
    void OnClicked(UINT nID) { m_calls.clicked.push_back(nID); }
    void OnRange(UINT nID) { m_calls.rangeCommands.push_back(nID); }
    // Answers 66 where the child answers 55, so the result alone tells which of the two had the
    // last word.
    void OnNotifyAny(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_calls.notifications.push_back({ nID, (int)pNMHDR->code });
        *pResult = 66;
    }
    void OnDestroy()
    {
        ++m_calls.destroy;
        CWnd::OnDestroy();
    }
    // Counts only. The window object is a member of the fixture, so it must not delete itself here
    // as heap-allocated windows often do.
    void PostNcDestroy() override { ++m_calls.postNcDestroy; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_DESTROY()
    ON_MESSAGE(kCustomMessage, &ParentWnd::OnCustom)
    ON_REGISTERED_MESSAGE(g_registeredMessage, &ParentWnd::OnRegistered)
    ON_CONTROL_RANGE(BN_CLICKED, kReflectButtonId, kPassOnButtonId, &ParentWnd::OnClicked)
    ON_COMMAND_RANGE(2001, 2003, &ParentWnd::OnRange)
    ON_NOTIFY_RANGE(kReflectedCode, kNotifyChildId, kNotifyChildId, &ParentWnd::OnNotifyAny)
    ON_NOTIFY_RANGE(kPassOnCode, kNotifyChildId, kNotifyChildId, &ParentWnd::OnNotifyAny)
    ON_NOTIFY_RANGE(kParentOnlyCode, kNotifyChildId, kNotifyChildId, &ParentWnd::OnNotifyAny)
END_MESSAGE_MAP()

class MessageMapTest : public AppFixture
{
protected:
    // The base fixture goes first, as the library's application has to be in place before a window
    // is made. TearDown runs in the opposite order.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_parent.CreateTop());
    }
    void TearDown() override
    {
        // One test destroys the window itself, which leaves a null handle here.
        if (m_parent.m_hWnd != NULL)
            m_parent.DestroyWindow();
        AppFixture::TearDown();
    }

    // The header can live on the stack because the message is sent and not posted: it is finished
    // with before this returns. The result is whatever the answering handler stored through
    // pResult.
    LRESULT SendNotify(HWND hWndFrom, UINT_PTR idFrom, int code)
    {
        NMHDR hdr = { hWndFrom, idFrom, (UINT)code };
        return m_parent.SendMessage(WM_NOTIFY, idFrom, (LPARAM)&hdr);
    }

    ParentWnd m_parent;
};

TEST_F(MessageMapTest, CreateHandlerRunsWithTheHandleAlreadyAttached)
{
    EXPECT_EQ(1, m_parent.m_calls.create);
    EXPECT_EQ(m_parent.m_hWnd, m_parent.m_calls.hWndAtCreate);
    // Looks only at the permanent map and makes no temporary object, so it finds the parent only
    // if the handle was really attached to it.
    EXPECT_EQ(&m_parent, CWnd::FromHandlePermanent(m_parent.m_hWnd));
}

TEST_F(MessageMapTest, WindowMessagesAreCrackedIntoHandlerArguments)
{
    // The window isn't resized; the message alone carries the numbers, the width in the low word
    // and the height in the high word.
    m_parent.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
    EXPECT_EQ((UINT)SIZE_MAXIMIZED, m_parent.m_calls.sizeType);
    EXPECT_EQ(640, m_parent.m_calls.cx);
    EXPECT_EQ(480, m_parent.m_calls.cy);

    // Repeat count in the low word, scan code and flags in the high word.
    m_parent.SendMessage(WM_KEYDOWN, VK_F5, MAKELPARAM(3, 0x413F));
    EXPECT_EQ((UINT)VK_F5, m_parent.m_calls.keyChar);
    EXPECT_EQ(3u, m_parent.m_calls.keyRepeat);
    EXPECT_EQ(0x413Fu, m_parent.m_calls.keyFlags);

    // Mouse coordinates are signed.
    m_parent.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 12));
    EXPECT_EQ((UINT)(MK_LBUTTON | MK_SHIFT), m_parent.m_calls.mouseFlags);
    // -5 travels as the word 0xFFFB and has to be sign-extended; read as unsigned it would become
    // 65531.
    EXPECT_EQ(CPoint(-5, 12), m_parent.m_calls.mouse);

    // The wheel distance is in the high word and signed: -240 is sent as 0xFF10. The two WORD
    // casts keep the sign bits out of the rest of the parameter.
    EXPECT_EQ(TRUE, m_parent.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-240), MAKELPARAM(50, 60)));
    EXPECT_EQ(-240, m_parent.m_calls.wheelDelta);
}

TEST_F(MessageMapTest, UserAndRegisteredMessagesReturnTheHandlersResult)
{
    EXPECT_EQ(77, m_parent.SendMessage(kCustomMessage, 12, 34));
    EXPECT_EQ(12u, m_parent.m_calls.customW);
    EXPECT_EQ(34, m_parent.m_calls.customL);

    EXPECT_EQ(88, m_parent.SendMessage(g_registeredMessage, 5, 0));
    EXPECT_EQ(5u, m_parent.m_calls.registeredW);
}

TEST_F(MessageMapTest, UnmappedMessagesGetTheDefaultProcessing)
{
    // The parent maps no handler for the text messages, so the text is stored and read back by the
    // system's default window procedure.
    m_parent.SetWindowText(_T("changed"));
    CString text;
    m_parent.GetWindowText(text);
    EXPECT_STREQ(_T("changed"), (LPCTSTR)text);
}

TEST_F(MessageMapTest, CommandRangeHandlersGetTheCommandId)
{
    // Tries both ends of the range 2001 to 2003 and the id just outside each. The ends belong to
    // the range, so 2001 and 2003 arrive while 2000 and 2004 go unhandled.
    for (UINT nID : { 2000u, 2001u, 2003u, 2004u })
        m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    EXPECT_EQ((std::vector<UINT>{ 2001, 2003 }), m_parent.m_calls.rangeCommands);
}

TEST_F(MessageMapTest, ControlNotificationsAreReflectedToTheControlsObject)
{
    ReflectingButton reflecting;
    ReflectingButton passOn;
    passOn.m_bPassOn = TRUE;
    ASSERT_TRUE(reflecting.Create(_T("BUTTON"), _T("a"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &m_parent,
                                  kReflectButtonId));
    ASSERT_TRUE(passOn.Create(_T("BUTTON"), _T("b"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 30, 50, 50), &m_parent,
                              kPassOnButtonId));
    // Made with the plain API so that no library object stands behind it and there is nothing to
    // reflect to. For a child window the menu argument carries the control id. With no object to
    // own it, the test destroys it itself.
    HWND hPlain = ::CreateWindow(_T("BUTTON"), _T("c"), WS_CHILD | BS_PUSHBUTTON, 0, 60, 50, 20, m_parent.m_hWnd,
                                 (HMENU)(UINT_PTR)kPlainButtonId, NULL, NULL);
    ASSERT_NE(nullptr, hPlain);

    // BM_CLICK makes each button send WM_COMMAND/BN_CLICKED to the parent.
    reflecting.SendMessage(BM_CLICK);
    ::SendMessage(hPlain, BM_CLICK, 0, 0);
    // Clicked last, so its id must come second in the parent's list, after the plain button's.
    passOn.SendMessage(BM_CLICK);

    EXPECT_EQ(1, reflecting.m_clicks);
    EXPECT_EQ(1, passOn.m_clicks);
    // The reflecting button kept its notification; the others reached the parent's map.
    EXPECT_EQ((std::vector<UINT>{ kPlainButtonId, kPassOnButtonId }), m_parent.m_calls.clicked);
    ::DestroyWindow(hPlain);
}

TEST_F(MessageMapTest, NotifyMessagesAreReflectedAndResultsReturned)
{
    NotifyingChild child;
    ASSERT_TRUE(child.Create(NULL, _T(""), WS_CHILD, CRect(0, 0, 10, 10), &m_parent, kNotifyChildId));

    // The expected counts add up over the rows, because neither the child nor the parent is reset
    // between them. The parent's count goes 0, 1, 2, and the last row leaves the child's two
    // counters at 1. New rows have to continue these numbers.
    struct Case {
        int code;
        LRESULT expectedResult;
        int reflected;
        int passedOn;
        size_t parentCalls;
    } cases[] = {
        { kReflectedCode, 55, 1, 0, 0 },   // the child's handler answers; the parent never sees it
        { kPassOnCode, 66, 1, 1, 1 },      // the child declines: the parent answers
        { kParentOnlyCode, 66, 1, 1, 2 },  // nothing in the child's map
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expectedResult, SendNotify(child.m_hWnd, kNotifyChildId, c.code)) << c.code;
        EXPECT_EQ(c.reflected, child.m_reflected) << c.code;
        EXPECT_EQ(c.passedOn, child.m_passedOn) << c.code;
        EXPECT_EQ(c.parentCalls, m_parent.m_calls.notifications.size()) << c.code;
    }
    // Must stop the test on failure, since the next lines index into the list.
    ASSERT_EQ(2u, m_parent.m_calls.notifications.size());
    EXPECT_EQ(kNotifyChildId, m_parent.m_calls.notifications[0].first);
    EXPECT_EQ(kPassOnCode, m_parent.m_calls.notifications[0].second);
}

TEST_F(MessageMapTest, ControlColourIsReflectedToTheControl)
{
    NotifyingChild child;
    // An ordinary window, not a static control: the message, not the window's class, says which
    // kind of control is asking, and its lParam says which child gets the question.
    ASSERT_TRUE(child.Create(NULL, _T(""), WS_CHILD, CRect(0, 0, 10, 10), &m_parent, kColorChildId));
    child.m_hBrush = (HBRUSH)::GetStockObject(GRAY_BRUSH);
    HDC hdc = ::GetDC(m_parent.m_hWnd);
    EXPECT_EQ((LRESULT)child.m_hBrush, m_parent.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)child.m_hWnd));
    // For another kind of control the child answers NULL: the default colouring applies.
    EXPECT_NE((LRESULT)child.m_hBrush, m_parent.SendMessage(WM_CTLCOLOREDIT, (WPARAM)hdc, (LPARAM)child.m_hWnd));
    ::ReleaseDC(m_parent.m_hWnd, hdc);
}

TEST_F(MessageMapTest, DestroyingDetachesAndCallsPostNcDestroy)
{
    // Kept aside because DestroyWindow clears the member, and the last two checks need the old
    // handle.
    HWND hWnd = m_parent.m_hWnd;
    ASSERT_TRUE(m_parent.DestroyWindow());
    EXPECT_EQ(1, m_parent.m_calls.destroy);
    EXPECT_EQ(1, m_parent.m_calls.postNcDestroy);
    EXPECT_EQ(nullptr, m_parent.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_FALSE(::IsWindow(hWnd));
}

// A handler that throws a library exception does not take the program down: the window procedure
// catches it, and a throwing WM_CREATE fails the creation.
class ThrowingWnd : public CWnd
{
protected:
    // No return is needed, as AfxThrowUserException does not come back.
    int OnCreate(LPCREATESTRUCT) { AfxThrowUserException(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, ExceptionInCreateHandlerFailsTheCreation)
{
    ThrowingWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, TestWndClass(), _T("t"), WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    // With the handle cleared, the destructor finds no window to destroy.
    EXPECT_EQ(nullptr, wnd.m_hWnd);
}

// A class template with a message map of its own.
template <typename T>
class TemplateWnd : public CWnd
{
public:
    T m_last = T();

protected:
    LRESULT OnCustom(WPARAM wParam, LPARAM)
    {
        // Cuts the parameter down to T, which shows that the handler was compiled for the
        // template's own type.
        m_last = (T)wParam;
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

// Takes the class name and its type parameter separately, since the map's definitions have to be
// templates themselves.
BEGIN_TEMPLATE_MESSAGE_MAP(TemplateWnd, T, CWnd)
    ON_MESSAGE(kCustomMessage, &TemplateWnd::OnCustom)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, TemplateClassesHaveMessageMaps)
{
    TemplateWnd<short> wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), _T("t"), WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    // 0x12345 does not fit into a short; the cast keeps the low 16 bits, 0x2345.
    EXPECT_EQ(1, wnd.SendMessage(kCustomMessage, 0x12345, 0));
    EXPECT_EQ((short)0x2345, wnd.m_last);
    wnd.DestroyWindow();
}

// COM interfaces of a command target through its interface map.
class PersistTarget : public CCmdTarget
{
public:
    // Counts living objects, so that the test can tell when the last release has deleted the
    // target without touching freed memory.
    static int s_live;
    PersistTarget()
    {
        ++s_live;
        // Sets up the object's IDispatch; without it the test's GetIDispatch would have nothing to
        // give.
        EnableAutomation();
    }
    ~PersistTarget() override { --s_live; }

    // Declares a nested object, XPersist, that is the COM face of the target. The macro also
    // declares the three IUnknown methods, so each of them needs a definition below.
    BEGIN_INTERFACE_PART(Persist, IPersist)
        STDMETHOD(GetClassID)(CLSID* pClassID);
    END_INTERFACE_PART(Persist)
    DECLARE_INTERFACE_MAP()
};

int PersistTarget::s_live = 0;
const CLSID kTestClsid = { 0x12345678, 0x1234, 0x1234, { 1, 2, 3, 4, 5, 6, 7, 8 } };

BEGIN_INTERFACE_MAP(PersistTarget, CCmdTarget)
    INTERFACE_PART(PersistTarget, IID_IPersist, Persist)
END_INTERFACE_MAP()

STDMETHODIMP_(ULONG) PersistTarget::XPersist::AddRef()
{
    // Works back from the nested object's address to the target that contains it and calls it
    // pThis. AddRef and Release both forward to that target, so all its interfaces share one
    // reference count.
    METHOD_PROLOGUE(PersistTarget, Persist)
    return pThis->ExternalAddRef();
}

STDMETHODIMP_(ULONG) PersistTarget::XPersist::Release()
{
    METHOD_PROLOGUE(PersistTarget, Persist)
    return pThis->ExternalRelease();
}

// Forwards to the target as well, so every face looks in the same interface map and a client can
// get from any interface to any other.
STDMETHODIMP PersistTarget::XPersist::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(PersistTarget, Persist)
    return (HRESULT)pThis->ExternalQueryInterface(&iid, ppvObj);
}

STDMETHODIMP PersistTarget::XPersist::GetClassID(CLSID* pClassID)
{
    *pClassID = kTestClsid;
    return S_OK;
}

TEST(InterfaceMapTest, QueryInterfaceReachesThePartsAndTheLastReleaseDeletes)
{
    // Must be on the heap, because the last release deletes it. The count starts at 1, the
    // creator's reference.
    PersistTarget* pTarget = new PersistTarget;
    IPersist* pPersist = NULL;
    // A successful query adds a reference, which makes 2 with the creator's.
    ASSERT_EQ(S_OK, (HRESULT)pTarget->ExternalQueryInterface(&IID_IPersist, (void**)&pPersist));
    ASSERT_NE(nullptr, pPersist);
    CLSID clsid = {};
    EXPECT_EQ(S_OK, pPersist->GetClassID(&clsid));
    EXPECT_TRUE(IsEqualCLSID(kTestClsid, clsid));

    // The automation face answers for the object's other interfaces as well.
    IDispatch* pDispatch = pTarget->GetIDispatch(TRUE);
    ASSERT_NE(nullptr, pDispatch);
    IPersist* pPersist2 = NULL;
    EXPECT_EQ(S_OK, pDispatch->QueryInterface(IID_IPersist, (void**)&pPersist2));
    EXPECT_EQ(pPersist, pPersist2);
    IUnknown* pUnknown = NULL;
    EXPECT_EQ(S_OK, pPersist->QueryInterface(IID_IUnknown, (void**)&pUnknown));
    IStream* pStream = NULL;
    // A refused query must leave the pointer null and take no reference, so there is nothing to
    // release for it below.
    EXPECT_EQ(E_NOINTERFACE, pPersist->QueryInterface(IID_IStream, (void**)&pStream));
    EXPECT_EQ(nullptr, pStream);
    // Finds the target behind the interface without adding a reference; the releases below would
    // not come out even otherwise.
    EXPECT_EQ(pTarget, CCmdTarget::FromIDispatch(pDispatch));

    // The creator holds 1, and the two IPersist pointers, the dispatch and the unknown 1 each, so
    // the count stands at 5. These four releases bring it to 1 and the object must still be alive;
    // only the creator's own release deletes it.
    pUnknown->Release();
    pPersist2->Release();
    pDispatch->Release();
    pPersist->Release();
    EXPECT_EQ(1, PersistTarget::s_live);
    pTarget->ExternalRelease();   // the creator's reference
    EXPECT_EQ(0, PersistTarget::s_live);
}

// Tooltips of child windows: the hit test names the tool under the mouse.
class TipParent : public CWnd
{
public:
    int m_hitTests = 0;
    // The method is const in the base class, so counting needs the cast. The real hit test still
    // does the work.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        ++const_cast<TipParent*>(this)->m_hitTests;
        return CWnd::OnToolHitTest(point, pTI);
    }
};

TEST_F(MessageMapTest, ToolHitTestNamesTheChildUnderTheMouse)
{
    TipParent parent;
    // A borderless popup at (100, 100), so its client area starts at that screen point; the mouse
    // position further down depends on this.
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("tips"), WS_POPUP, 100, 100, 200, 100, NULL, NULL));
    CWnd child;
    ASSERT_TRUE(child.Create(_T("BUTTON"), _T("b"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 77));

    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    // The result is the child's id, 77, while the structure names the tool by window handle;
    // TTF_IDISHWND says that uId has to be read that way.
    EXPECT_EQ(77, parent.OnToolHitTest(CPoint(20, 20), &ti));
    EXPECT_EQ(parent.m_hWnd, ti.hwnd);
    EXPECT_EQ((UINT_PTR)child.m_hWnd, ti.uId);
    EXPECT_NE(0u, ti.uFlags & TTF_IDISHWND);
    EXPECT_EQ(LPSTR_TEXTCALLBACK, ti.lpszText);
    // Inside the parent but outside the child, which ends at (60, 40), so there is no tool. The
    // structure may be null when only the id is wanted.
    EXPECT_EQ(-1, parent.OnToolHitTest(CPoint(150, 80), NULL));

    // With tooltips on, a mouse move through the pre-translation registers the tool.
    ASSERT_TRUE(parent.EnableToolTips(TRUE));
    // The two direct calls above were counted too, so the count starts afresh.
    parent.m_hitTests = 0;
    MSG msg = {};
    msg.hwnd = child.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    // Message positions are in screen coordinates: the parent's origin plus 20 lies at (20, 20) in
    // its client area, over the child.
    msg.pt = CPoint(100 + 20, 100 + 20);
    // FALSE: the tooltip code only looks at the message, which must still be dispatched to the
    // window.
    EXPECT_FALSE(parent.PreTranslateMessage(&msg));
    EXPECT_EQ(1, parent.m_hitTests);
    HWND hToolTip = NULL;
    // The tooltip is a popup owned by the parent and not its child, so it has to be looked for
    // among the top-level windows. Comparing the owner skips tooltips that belong to others.
    for (HWND h = ::GetWindow(::GetDesktopWindow(), GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        TCHAR szClass[64] = {};
        ::GetClassName(h, szClass, 64);
        if (lstrcmpi(szClass, TOOLTIPS_CLASS) == 0 && ::GetWindow(h, GW_OWNER) == parent.m_hWnd)
            hToolTip = h;
    }
    ASSERT_NE(nullptr, hToolTip);
    EXPECT_EQ(1, ::SendMessage(hToolTip, TTM_GETTOOLCOUNT, 0, 0));
    // Destroying the owner takes its popups along, so the tooltip has to be gone right after.
    parent.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hToolTip));
}

// Every window message entry with a handler of the signature its macro checks; the handlers write what
// they were given, so the table below can compare the cracked arguments.
class CrackWnd : public CWnd
{
public:
    CString m_log;

protected:
    // Replaces the log and does not append, so m_log holds the last handled message only. A
    // message sent from within another would overwrite its entry.
    void Log(LPCTSTR lpszFormat, ...)
    {
        va_list args;
        va_start(args, lpszFormat);
        CString str;
        str.FormatV(lpszFormat, args);
        va_end(args);
        m_log = str;
    }
    // Accepts a null window and gives a null handle, so a handler can compare without checking
    // first.
    static HWND H(CWnd* pWnd) { return pWnd->GetSafeHwnd(); }

    void OnMove(int x, int y) { Log(_T("move %d %d"), x, y); }
    void OnSizing(UINT nSide, LPRECT lpRect) { Log(_T("sizing %u %ld"), nSide, lpRect->right); }
    // Pointers have no predictable value, so the log shows whether the other window is null: 1
    // means that none was given. The menu, scroll bar and capture handlers do the same.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        Log(_T("activate %u %d %d"), nState, pWndOther == NULL, bMinimized);
    }
    void OnActivateApp(BOOL bActive, DWORD dwThreadID) { Log(_T("activateapp %d %lu"), bActive, dwThreadID); }
    void OnContextMenu(CWnd* pWnd, CPoint pos) { Log(_T("context %d %ld %ld"), H(pWnd) == m_hWnd, pos.x, pos.y); }
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        Log(_T("setcursor %d %u %u"), H(pWnd) == m_hWnd, nHitTest, message);
        return TRUE;
    }
    int OnMouseActivate(CWnd*, UINT nHitTest, UINT message)
    {
        Log(_T("mouseactivate %u %u"), nHitTest, message);
        return MA_NOACTIVATE;
    }
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
    {
        Log(_T("menuselect %u %x %d"), nItemID, nFlags, hSysMenu == NULL);
    }
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
    {
        Log(_T("initmenupopup %d %u %d"), pPopupMenu == NULL, nIndex, bSysMenu);
    }
    void OnShowWindow(BOOL bShow, UINT nStatus) { Log(_T("show %d %u"), bShow, nStatus); }
    void OnSysCommand(UINT nID, LPARAM lParam) { Log(_T("syscommand %x %ld"), nID, (long)lParam); }
    void OnTimer(UINT_PTR nIDEvent) { Log(_T("timer %u"), (UINT)nIDEvent); }
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Log(_T("syskey %u %u %x"), nChar, nRepCnt, nFlags); }
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { Log(_T("char %u %u %x"), nChar, nRepCnt, nFlags); }
    void OnRButtonUp(UINT nFlags, CPoint point) { Log(_T("rbuttonup %u %ld %ld"), nFlags, point.x, point.y); }
    void OnNcLButtonDown(UINT nHitTest, CPoint point) { Log(_T("nclbutton %u %ld %ld"), nHitTest, point.x, point.y); }
    LRESULT OnNcHitTest(CPoint point)
    {
        Log(_T("nchittest %ld %ld"), point.x, point.y);
        return HTCAPTION;
    }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        Log(_T("hscroll %u %u %d"), nSBCode, nPos, pScrollBar == NULL);
    }
    // The section can be null, which the log shows as a dash, as a null must not reach the %s.
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
    {
        Log(_T("setting %u %s"), uFlags, lpszSection != NULL ? lpszSection : _T("-"));
    }
    // Writes through the pointer it was given; the test reads 950 from its own structure
    // afterwards, which proves that no copy was passed.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
    {
        lpMMI->ptMinTrackSize.x = 950;
        Log(_T("minmax"));
    }
    void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
    {
        Log(_T("stylechanged %d %lx"), nStyleType, lpStyleStruct->styleNew);
    }
    UINT OnGetDlgCode()
    {
        Log(_T("getdlgcode"));
        return DLGC_WANTALLKEYS;
    }
    // Width comes first here although the message packs it in the high word: MAKELPARAM(90, 160)
    // is logged as "thumb 160 90".
    void OnSendIconicThumbnail(int nWidth, int nHeight) { Log(_T("thumb %d %d"), nWidth, nHeight); }
    UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM) { Log(_T("power %u"), nPowerEvent); return TRUE; }
    void OnMouseHWheel(UINT nFlags, short zDelta, CPoint) { Log(_T("hwheel %u %d"), nFlags, zDelta); }
    void OnCaptureChanged(CWnd* pWnd) { Log(_T("capturechanged %d"), pWnd == NULL); }
    void OnEnable(BOOL bEnable) { Log(_T("enable %d"), bEnable); }
    // Default processing would answer TRUE, so the FALSE that comes back can only be this
    // handler's.
    BOOL OnQueryEndSession()
    {
        Log(_T("queryendsession"));
        return FALSE;
    }
    void OnEndSession(BOOL bEnding) { Log(_T("endsession %d"), bEnding); }
    void OnUpdateUIState(UINT nAction, UINT nUIElement) { Log(_T("uistate %u %u"), nAction, nUIElement); }
    void OnParentNotify(UINT message, LPARAM lParam) { Log(_T("parentnotify %x %ld"), message, (long)lParam); }
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS*) { Log(_T("nccalcsize %d"), bCalcValidRects); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CrackWnd, CWnd)
    ON_WM_MOVE()
    ON_WM_SIZING()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_CONTEXTMENU()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEACTIVATE()
    ON_WM_MENUSELECT()
    ON_WM_INITMENUPOPUP()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
    ON_WM_TIMER()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_WM_RBUTTONUP()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCHITTEST()
    ON_WM_HSCROLL()
    ON_WM_SETTINGCHANGE()
    ON_WM_GETMINMAXINFO()
    ON_WM_STYLECHANGED()
    ON_WM_GETDLGCODE()
    ON_WM_DWMSENDICONICTHUMBNAIL()
    ON_WM_POWERBROADCAST()
    ON_WM_MOUSEHWHEEL()
    ON_WM_CAPTURECHANGED()
    ON_WM_ENABLE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_WM_UPDATEUISTATE()
    ON_WM_PARENTNOTIFY()
    ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, HandlerArgumentsAreCrackedAsThePlatformDoes)
{
    CrackWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), _T("crack"), WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    HWND h = wnd.m_hWnd;
    // Only the right edge is logged, so 333 stands out from the other three sides.
    RECT rectSizing = { 1, 2, 333, 4 };
    MINMAXINFO mmi = {};
    STYLESTRUCT ss = { 0, WS_POPUP | WS_BORDER };
    NCCALCSIZE_PARAMS ncp = {};
    const TCHAR* kSection = _T("intl");
    // Each row is a raw message, the text its handler should log and the result the sender should
    // get. WM_ACTIVATE packs state 2 and the minimized flag 1 into one parameter, logged as
    // "activate 2 1 1", where the middle 1 means no other window. WM_PARENTNOTIFY hands its lParam
    // on whole: 4 * 65536 + 3 = 262147. WM_SIZING answers TRUE although its handler returns
    // nothing.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const TCHAR* expected;
        LRESULT result;
    } cases[] = {
        { WM_MOVE, 0, MAKELPARAM(-10, 20), _T("move -10 20"), 0 },
        { WM_SIZING, WMSZ_RIGHT, (LPARAM)&rectSizing, _T("sizing 2 333"), TRUE },
        { WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, _T("activate 2 1 1"), 0 },
        { WM_ACTIVATEAPP, TRUE, 1234, _T("activateapp 1 1234"), 0 },
        { WM_CONTEXTMENU, (WPARAM)h, MAKELPARAM(-1, -1), _T("context 1 -1 -1"), 0 },
        { WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), _T("setcursor 1 1 512"), TRUE },
        { WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), _T("mouseactivate 1 513"), MA_NOACTIVATE },
        { WM_MENUSELECT, MAKEWPARAM(32771, MF_HILITE | MF_STRING), 0, _T("menuselect 32771 80 1"), 0 },
        { WM_INITMENUPOPUP, 0, MAKELPARAM(3, TRUE), _T("initmenupopup 1 3 1"), 0 },
        { WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, _T("show 1 3"), 0 },
        { WM_SYSCOMMAND, SC_MINIMIZE, 77, _T("syscommand f020 77"), 0 },
        { WM_TIMER, 42, 0, _T("timer 42"), 0 },
        { WM_SYSKEYDOWN, VK_MENU, MAKELPARAM(2, 0x2038), _T("syskey 18 2 2038"), 0 },
        { WM_CHAR, 'a', MAKELPARAM(1, 0x1E), _T("char 97 1 1e"), 0 },
        { WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(5, -6), _T("rbuttonup 8 5 -6"), 0 },
        { WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(300, 400), _T("nclbutton 2 300 400"), 0 },
        { WM_NCHITTEST, 0, MAKELPARAM(-20, 30), _T("nchittest -20 30"), HTCAPTION },
        { WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 500), 0, _T("hscroll 5 500 1"), 0 },
        { WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, (LPARAM)kSection, _T("setting 42 intl"), 0 },
        { WM_GETMINMAXINFO, 0, (LPARAM)&mmi, _T("minmax"), 0 },
        { WM_STYLECHANGED, (WPARAM)GWL_STYLE, (LPARAM)&ss, _T("stylechanged -16 80800000"), 0 },
        { WM_GETDLGCODE, 0, 0, _T("getdlgcode"), DLGC_WANTALLKEYS },
        { WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(90, 160), _T("thumb 160 90"), 0 },
        { WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0, _T("power 18"), TRUE },
        { WM_MOUSEHWHEEL, MAKEWPARAM(0, (WORD)(short)120), 0, _T("hwheel 0 120"), 0 },
        { WM_CAPTURECHANGED, 0, 0, _T("capturechanged 1"), 0 },
        { WM_ENABLE, FALSE, 0, _T("enable 0"), 0 },
        { WM_QUERYENDSESSION, 0, 0, _T("queryendsession"), FALSE },
        { WM_ENDSESSION, TRUE, 0, _T("endsession 1"), 0 },
        { WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0, _T("uistate 1 1"), 0 },
        { WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 0), MAKELPARAM(3, 4), _T("parentnotify 201 262147"), 0 },
        { WM_NCCALCSIZE, TRUE, (LPARAM)&ncp, _T("nccalcsize 1"), 0 },
    };
    for (const Case& c : cases) {
        // Creation may already have sent some of these messages, and an entry left from the row
        // before could hide a handler that was not called.
        wnd.m_log.Empty();
        LRESULT lResult = wnd.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_STREQ(c.expected, (LPCTSTR)wnd.m_log) << std::hex << c.message;
        EXPECT_EQ(c.result, lResult) << std::hex << c.message;
    }
    EXPECT_EQ(950, mmi.ptMinTrackSize.x);
    wnd.DestroyWindow();
}

// Accessibility: the window's own answers reach a client, the rest comes from the standard object.
class AccessibleWnd : public CWnd
{
public:
    // Answers only for the window itself and leaves its children to the base class. The string is
    // allocated with SysAllocString because the caller takes it over and frees it.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override
    {
        if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
            *pszName = ::SysAllocString(L"Object tree");
            return S_OK;
        }
        return CWnd::get_accName(varChild, pszName);
    }
};

TEST_F(MessageMapTest, AccessibilityClientsReachTheWindowsOperations)
{
    // The inner block that follows makes sure the window object is gone before COM is shut down at
    // the end.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
    {
        AccessibleWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), _T("caption"), WS_POPUP, 0, 0, 50, 50, NULL, NULL));
        // Without this the client would get the system's standard object, and the override would
        // never be asked.
        wnd.EnableActiveAccessibility();
        IAccessible* pAcc = NULL;
        ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(wnd.m_hWnd, (DWORD)OBJID_CLIENT, IID_IAccessible, (void**)&pAcc));
        ASSERT_NE(nullptr, pAcc);
        VARIANT self;
        ::VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = NULL;
        EXPECT_EQ(S_OK, pAcc->get_accName(self, &name));
        // The window's text is "caption", so this name can only have come from the override.
        EXPECT_STREQ(L"Object tree", name);
        ::SysFreeString(name);
        VARIANT role;
        ::VariantInit(&role);
        // The class doesn't override the role, so this answer shows that what it leaves out still
        // comes from the standard object.
        EXPECT_EQ(S_OK, pAcc->get_accRole(self, &role));
        EXPECT_EQ(VT_I4, role.vt);
        EXPECT_EQ(ROLE_SYSTEM_CLIENT, role.lVal);

        // A client that keeps the object after the window is gone is told so instead of crashing.
        wnd.DestroyWindow();
        // The old string was freed above, so the pointer is cleared before it is handed out again.
        name = NULL;
        // The client's reference keeps the accessible object alive after its window, so the call
        // arrives but is answered with an error. The reference still has to be released
        // afterwards.
        EXPECT_EQ(RPC_E_DISCONNECTED, pAcc->get_accName(self, &name));
        pAcc->Release();
    }
    ::CoUninitialize();
}

} // namespace
