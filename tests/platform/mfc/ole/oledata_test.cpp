// OLE data transfer: a custom format through the clipboard (to OLE and to plain readers), data rendered on
// demand in the medium asked for, a drag from one window to another through a replaced drag loop, the start
// rectangle, drop-effect rules and a view scrolled at its edge during a drag.
#include "../windows/windows_test_support.h"
#include <afxole.h>

#include <memory>
#include <string>

namespace {

// Checks OLE data transfer by putting short texts into a COleDataSource and comparing what a
// COleDataObject or a drop target gets out. The clipboard tests need only OleTest, which starts
// OLE and clears the clipboard afterwards. DragTest adds two windows, a registered RecordingTarget
// and TestDragLoop, a plain function installed in place of the system's drag loop. That function
// has no parameter for test state, so it reads its path and target from the global g_path, which
// SetUp resets before a drag runs. The scroll test skips the loop and calls the target's COM
// interface directly.
const CLIPFORMAT kRowsFormat = (CLIPFORMAT)::RegisterClipboardFormat(_T("MDF Recovery Test Rows"));

// Returns a new movable block that the caller must free or hand on; CacheGlobalData and the
// OnRenderGlobalData result both take it over, so those callers do not free it.
HGLOBAL GlobalText(const char* text)
{
    // The terminating null is copied too: "row 1\nrow 2" has 11 characters and takes 12 bytes.
    size_t cb = strlen(text) + 1;
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, cb);
    memcpy(::GlobalLock(hGlobal), text, cb);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

// Copies the text out and leaves the block with the caller, who may own it (GetGlobalData) or not
// (GetClipboardData).
std::string GlobalString(HGLOBAL hGlobal)
{
    if (hGlobal == NULL)
        return "(none)";
    // The length stops at the first null or at the block's size, whichever comes first, since
    // GlobalSize may be larger than the size requested. The expression locks the block twice, so
    // two unlocks follow.
    std::string text((const char*)::GlobalLock(hGlobal), strnlen((const char*)::GlobalLock(hGlobal), ::GlobalSize(hGlobal)));
    ::GlobalUnlock(hGlobal);
    ::GlobalUnlock(hGlobal);
    return text;
}

// Reads at most 255 bytes and cuts at the first null, so a terminator or padding stored with the
// data does not show up in the comparison.
std::string FileString(CFile* pFile)
{
    if (pFile == NULL)
        return "(none)";
    char buffer[256] = {};
    UINT nRead = pFile->Read(buffer, sizeof(buffer) - 1);
    return std::string(buffer, strnlen(buffer, nRead));
}

void EmptyClipboard()
{
    if (::OpenClipboard(NULL)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}

class OleTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(AfxOleInit());
    }
    void TearDown() override
    {
        // Flushing first makes OLE let go of a data source that a test left as clipboard owner;
        // emptying then removes the rendered data, so the next test does not find it.
        COleDataSource::FlushClipboard();
        EmptyClipboard();
        AppFixture::TearDown();
    }
};

// Renders on demand: the rows format as memory, text as a file.
class LazySource : public COleDataSource
{
public:
    int m_renders = 0;

protected:
    // Returning FALSE tells the base class that this route cannot supply the format, so it can try
    // another or fail the request.
    BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal) override
    {
        if (lpFormatEtc->cfFormat != kRowsFormat)
            return FALSE;
        ++m_renders;
        *phGlobal = GlobalText("rendered rows");
        return TRUE;
    }
    // MFC calls this for a stream and also for global memory, where it passes a memory file and
    // hands over the block behind it. One override therefore serves both media.
    BOOL OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile) override
    {
        if (lpFormatEtc->cfFormat != CF_TEXT)
            return FALSE;
        ++m_renders;
        // Ten bytes are the nine characters plus the terminating null, at which FileString stops.
        pFile->Write("file text", 10);
        return TRUE;
    }
};

TEST_F(OleTest, CustomFormatMakesTheClipboardRoundTrip)
{
    // The source is reference counted and belongs to the clipboard after SetClipboard, so it is on
    // the heap and the test never deletes it.
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(kRowsFormat, GlobalText("row 1\nrow 2"));
    pSource->SetClipboard();
    EXPECT_EQ(pSource, COleDataSource::GetClipboardOwner());

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(kRowsFormat));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    // The handle from GetGlobalData is the caller's to free, unlike the one GetClipboardData
    // returns further down.
    HGLOBAL hGlobal = data.GetGlobalData(kRowsFormat);
    EXPECT_EQ("row 1\nrow 2", GlobalString(hGlobal));
    ::GlobalFree(hGlobal);
    // GetFileData returns a file object that the caller must delete, which the unique_ptr does.
    std::unique_ptr<CFile> pFile(data.GetFileData(kRowsFormat));
    EXPECT_EQ("row 1\nrow 2", FileString(pFile.get()));

    bool bEnumerated = false;
    FORMATETC formatEtc;
    data.BeginEnumFormats();
    while (data.GetNextFormat(&formatEtc))
        bEnumerated |= formatEtc.cfFormat == kRowsFormat;
    EXPECT_TRUE(bEnumerated);
    data.Release();

    // A reader of the plain clipboard gets the same data.
    ASSERT_TRUE(::OpenClipboard(NULL));
    // This handle still belongs to the clipboard, so it is read while the clipboard is open and
    // not freed.
    EXPECT_EQ("row 1\nrow 2", GlobalString(::GetClipboardData(kRowsFormat)));
    ::CloseClipboard();

    // Flushed, the data stays on the clipboard without its source.
    COleDataSource::FlushClipboard();
    // Flushing renders the data into the clipboard and drops the source, so there is no owner any
    // more although the format is still offered.
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner());
    EXPECT_TRUE(::IsClipboardFormatAvailable(kRowsFormat));
}

TEST_F(OleTest, DelayedDataIsRenderedInTheMediumAskedFor)
{
    LazySource* pSource = new LazySource;
    pSource->DelayRenderData(kRowsFormat);
    pSource->DelayRenderFileData(CF_TEXT);
    COleDataObject data;
    // GetInterface adds no reference, and FALSE tells the data object not to release one. The
    // reference from new stays with the test, which gives it up with InternalRelease at the end.
    data.Attach((LPDATAOBJECT)pSource->GetInterface(&IID_IDataObject), FALSE);
    // Promising a format renders nothing. The availability check that follows must not render
    // either, which is why the count is exactly 1 after the first GetGlobalData.
    EXPECT_EQ(0, pSource->m_renders);
    EXPECT_TRUE(data.IsDataAvailable(kRowsFormat));

    HGLOBAL hGlobal = data.GetGlobalData(kRowsFormat);
    EXPECT_EQ("rendered rows", GlobalString(hGlobal));
    ::GlobalFree(hGlobal);
    EXPECT_EQ(1, pSource->m_renders);

    // A request may name several media as a bit mask. DelayRenderFileData offers both memory and
    // stream, and when both are accepted, as in the third row, global memory is chosen.
    struct Case {
        DWORD dwTymed;
        DWORD dwExpected;
    } cases[] = {
        { TYMED_HGLOBAL, TYMED_HGLOBAL },
        { TYMED_ISTREAM, TYMED_ISTREAM },
        { TYMED_HGLOBAL | TYMED_ISTREAM, TYMED_HGLOBAL },
    };
    for (const Case& c : cases) {
        FORMATETC formatEtc = { CF_TEXT, NULL, DVASPECT_CONTENT, -1, c.dwTymed };
        STGMEDIUM stgMedium;
        ASSERT_TRUE(data.GetData(CF_TEXT, &stgMedium, &formatEtc)) << c.dwTymed;
        EXPECT_EQ(c.dwExpected, stgMedium.tymed);
        ::ReleaseStgMedium(&stgMedium);
    }
    std::unique_ptr<CFile> pFile(data.GetFileData(CF_TEXT));
    EXPECT_EQ("file text", FileString(pFile.get()));

    // A format offered in no medium the caller takes, and one not offered.
    FORMATETC formatGdi = { kRowsFormat, NULL, DVASPECT_CONTENT, -1, TYMED_GDI };
    // The rows were promised as global memory only, so a request for TYMED_GDI alone shares no
    // medium with the offer, although the format itself matches.
    EXPECT_FALSE(data.IsDataAvailable(kRowsFormat, &formatGdi));
    EXPECT_EQ(NULL, data.GetGlobalData((CLIPFORMAT)::RegisterClipboardFormat(_T("Nobody's"))));
    data.Release();
    pSource->InternalRelease();
}

//////////////////////////////////////////////////////////////////////////////
// Dragging

// What a drop target saw of a drag.
class RecordingTarget : public COleDropTarget
{
public:
    // Callbacks in the order they arrived; a test that runs several drags has to clear it itself.
    std::vector<std::string> m_events;
    std::string m_dropped;
    // The effect this target asks for on entering and moving, before it is filtered against what
    // the source allows.
    DROPEFFECT m_wanted = DROPEFFECT_COPY;
    CPoint m_lastPoint;

    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD, CPoint point) override
    {
        m_events.push_back("enter");
        m_lastPoint = point;
        return pDataObject->IsDataAvailable(kRowsFormat) ? m_wanted : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint point) override
    {
        m_events.push_back("over");
        m_lastPoint = point;
        return pDataObject->IsDataAvailable(kRowsFormat) ? m_wanted : DROPEFFECT_NONE;
    }
    void OnDragLeave(CWnd*) override { m_events.push_back("leave"); }
    BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override
    {
        // Only an exact move is recorded as "drop move"; any other effect, a link included, is
        // recorded as "drop copy".
        m_events.push_back(dropEffect == DROPEFFECT_MOVE ? "drop move" : "drop copy");
        m_lastPoint = point;
        HGLOBAL hGlobal = pDataObject->GetGlobalData(kRowsFormat);
        m_dropped = GlobalString(hGlobal);
        ::GlobalFree(hGlobal);
        return TRUE;
    }
};

// The drag loop the system would run, over a path of screen points to one target.
struct DragPath {
    LPDROPTARGET pTarget = NULL;
    std::vector<POINT> points;
    BOOL bEscape = FALSE;           // Escape at the end instead of releasing the button
    std::vector<HRESULT> feedback;
};
DragPath g_path;

// Plays one drag: enter at the first point, move over the others, then drop or leave as
// QueryContinueDrag decides. It needs at least one point in g_path and a target set, and it
// returns the final effect through pdwEffect.
HRESULT STDAPICALLTYPE TestDragLoop(LPDATAOBJECT pDataObj, LPDROPSOURCE pDropSource, DWORD dwOKEffects, LPDWORD pdwEffect)
{
    DWORD dwEffect = dwOKEffects;
    POINTL pt = { g_path.points[0].x, g_path.points[0].y };
    g_path.pTarget->DragEnter(pDataObj, MK_LBUTTON, pt, &dwEffect);
    g_path.feedback.push_back(pDropSource->GiveFeedback(dwEffect));
    for (size_t i = 1; i < g_path.points.size(); i++) {
        // With the button still down the source must answer S_OK; any other answer ends the drag
        // as an error.
        if (pDropSource->QueryContinueDrag(FALSE, MK_LBUTTON) != S_OK)
            return E_UNEXPECTED;
        pt = { g_path.points[i].x, g_path.points[i].y };
        // The effect is passed in as what is allowed and comes back as what was chosen, so it is
        // reset before every call; otherwise one answer would narrow the next.
        dwEffect = dwOKEffects;
        g_path.pTarget->DragOver(MK_LBUTTON, pt, &dwEffect);
        g_path.feedback.push_back(pDropSource->GiveFeedback(dwEffect));
    }
    // Escape is reported with the button still held, so the cancel can only come from the key.
    // Without Escape the key state is 0, which the source takes as the release that drops.
    HRESULT hr = pDropSource->QueryContinueDrag(g_path.bEscape, g_path.bEscape ? MK_LBUTTON : 0);
    if (hr == DRAGDROP_S_CANCEL) {
        g_path.pTarget->DragLeave();
        *pdwEffect = DROPEFFECT_NONE;
        return DRAGDROP_S_CANCEL;
    }
    dwEffect = dwOKEffects;
    // pt still holds the last point of the path, so the drop lands where the last move ended.
    g_path.pTarget->Drop(pDataObj, 0, pt, &dwEffect);
    *pdwEffect = dwEffect;
    return DRAGDROP_S_DROP;
}

// Starts the drag at once: the loop tests do not depend on where the mouse is.
class ImmediateDropSource : public COleDropSource
{
public:
    // The base version, which would wait for the mouse and set this flag, is not called. The flag
    // is set by hand because GiveFeedback asks for the default cursors only once the drag has
    // started.
    BOOL OnBeginDrag(CWnd*) override
    {
        m_bDragStarted = TRUE;
        return TRUE;
    }
};

class DragTest : public OleTest
{
protected:
    void SetUp() override
    {
        OleTest::SetUp();
        ASSERT_TRUE(m_source.CreateEx(0, TestWndClass(), _T("source"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), NULL, 0));
        ASSERT_TRUE(m_target.CreateEx(0, TestWndClass(), _T("target"), WS_POPUP | WS_VISIBLE, CRect(300, 0, 500, 200), NULL, 0));
        ASSERT_TRUE(m_dropTarget.Register(&m_target));
        m_pfnOldLoop = AfxSetDoDragDropProc(TestDragLoop);
        // g_path outlives a test, so the feedback and Escape flag of an earlier one are cleared
        // here before the target and points are filled in.
        g_path = DragPath();
        g_path.pTarget = (LPDROPTARGET)m_dropTarget.GetInterface(&IID_IDropTarget);
        // Screen coordinates inside the target window, whose left edge is at 300.
        g_path.points = { { 350, 50 }, { 360, 60 }, { 370, 70 } };
        m_data.CacheGlobalData(kRowsFormat, GlobalText("dragged rows"));
    }
    void TearDown() override
    {
        // The loop function is a setting outside this fixture, so the previous one is put back
        // before the windows go.
        AfxSetDoDragDropProc(m_pfnOldLoop);
        m_target.DestroyWindow();
        m_source.DestroyWindow();
        OleTest::TearDown();
    }

    CWnd m_source;
    CWnd m_target;
    RecordingTarget m_dropTarget;
    COleDataSource m_data;
    ImmediateDropSource m_dropSource;
    AFX_DODRAGDROP_PROC m_pfnOldLoop = NULL;
};

TEST_F(DragTest, DropCarriesTheDataToTheOtherWindow)
{
    EXPECT_EQ(DROPEFFECT_COPY, m_data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, NULL, &m_dropSource));
    // The path has one entry and two further points, which gives "enter" and two "over". The third
    // "over" comes from Drop, which asks OnDragOver once more for the effect before calling
    // OnDrop.
    std::vector<std::string> expected = { "enter", "over", "over", "over", "drop copy" };
    EXPECT_EQ(expected, m_dropTarget.m_events);
    EXPECT_EQ("dragged rows", m_dropTarget.m_dropped);
    // The borderless popup starts at (300, 0), so the screen point (370, 70) becomes (70, 70).
    EXPECT_EQ(CPoint(70, 70), m_dropTarget.m_lastPoint);   // client coordinates of the target
    for (HRESULT hr : g_path.feedback)
        EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, hr);
}

TEST_F(DragTest, EscapeCancelsAndTheTargetIsLeft)
{
    g_path.bEscape = TRUE;
    EXPECT_EQ(DROPEFFECT_NONE, m_data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, NULL, &m_dropSource));
    // A cancelled drag never reaches Drop, so the extra "over" of a completed drop is absent.
    std::vector<std::string> expected = { "enter", "over", "over", "leave" };
    EXPECT_EQ(expected, m_dropTarget.m_events);
    EXPECT_TRUE(m_dropTarget.m_dropped.empty());
}

// An allowed effect is kept. Otherwise copy and move stand in for each other, or fall back to
// link, while a link request is not replaced and ends as none: link wanted with only copy allowed
// gives DROPEFFECT_NONE.
TEST_F(DragTest, EffectsTheSourceDoesNotAllowAreMapped)
{
    struct Case {
        DROPEFFECT wanted;
        DWORD allowed;
        DROPEFFECT expected;
    } cases[] = {
        { DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_COPY },
        { DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_MOVE },
        { DROPEFFECT_COPY, DROPEFFECT_LINK, DROPEFFECT_LINK },
        { DROPEFFECT_LINK, DROPEFFECT_COPY, DROPEFFECT_NONE },
        { DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_MOVE },
    };
    for (const Case& c : cases) {
        m_dropTarget.m_wanted = c.wanted;
        m_dropTarget.m_events.clear();
        EXPECT_EQ(c.expected, m_data.DoDragDrop(c.allowed, NULL, &m_dropSource)) << c.wanted << " " << c.allowed;
    }
}

TEST_F(DragTest, DragStartsOnlyOnceTheMouseLeavesTheStartRectangle)
{
    COleDropSource dropSource;
    dropSource.m_rectStartDrag.SetRect(90, 90, 110, 110);
    UINT nOldDelay = COleDropSource::nDragDelay;
    // The delay is a static member, so it is saved here and restored at the end for other tests.
    COleDropSource::nDragDelay = 10000;   // no start by waiting

    struct Case {
        std::vector<MSG> messages;   // posted to the source window (client coordinates)
        BOOL bStarts;
    } cases[] = {
        { { { m_source.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 100) },
            { m_source.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 100) } }, TRUE },
        { { { m_source.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(105, 95) },
            { m_source.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(105, 95) } }, FALSE },
        { { { m_source.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001 } }, FALSE },
    };
    for (const Case& c : cases) {
        for (const MSG& msg : c.messages)
            ::PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        // OnBeginDrag takes mouse and key messages from the queue itself until it can decide, so
        // they have to be posted before the call. (150, 100) lies outside the 90 to 110 square and
        // starts the drag; a release at (105, 95) is inside it and does not.
        EXPECT_EQ(c.bStarts, dropSource.OnBeginDrag(&m_source));
        // The mouse is captured while waiting and must be released whether or not the drag starts.
        EXPECT_EQ(NULL, ::GetCapture());
        // Messages left over from this case would otherwise decide the next one.
        DrainQueue();
    }
    // A drag that never starts runs no loop.
    // (The drag watches the mouse through the focus window; without one it starts at once.)
    m_source.SetFocus();
    // The window may not be given the focus, for example when another program is in front, so the
    // expectations below depend on what really happened.
    bool bWatched = ::GetFocus() == m_source.m_hWnd;
    ::PostMessage(m_source.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    CRect rectStart(90, 90, 110, 110);
    // No drop source is passed, so the default one does the waiting. The posted button release
    // ends that wait, and the target sees no event because the loop is not entered.
    EXPECT_EQ(bWatched ? DROPEFFECT_NONE : DROPEFFECT_COPY, m_data.DoDragDrop(DROPEFFECT_COPY, &rectStart));
    EXPECT_EQ(bWatched, m_dropTarget.m_events.empty());
    COleDropSource::nDragDelay = nOldDelay;
}

// Escape or the right button cancels even while the left button is held; only then does a released
// left button mean a drop.
TEST_F(DragTest, QueryContinueDragFollowsTheButtons)
{
    COleDropSource dropSource;
    struct Case {
        BOOL bEscape;
        DWORD dwKeyState;
        SCODE expected;
    } cases[] = {
        { FALSE, MK_LBUTTON, S_OK },
        { FALSE, 0, DRAGDROP_S_DROP },
        { TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL },
        { FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, dropSource.QueryContinueDrag(c.bEscape, c.dwKeyState));
}

TEST_F(DragTest, TargetIsRevokedWithItsWindow)
{
    EXPECT_EQ(m_target.m_hWnd, m_dropTarget.m_hWnd);
    EXPECT_EQ(&m_dropTarget, m_target.m_pDropTarget);
    // OLE's refusal of a second registration shows that the window really is registered, beyond
    // the two MFC pointers agreeing.
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(m_target.m_hWnd, g_path.pTarget));
    // Destroying the window revokes the target, so the test makes no Revoke call. TearDown's
    // second DestroyWindow finds no handle and does nothing.
    m_target.DestroyWindow();
    EXPECT_EQ(NULL, m_dropTarget.m_hWnd);
}

//////////////////////////////////////////////////////////////////////////////
// A view scrolled at its edge while a drag is over it

class TallView : public CScrollView
{
    DECLARE_DYNCREATE(TallView)
public:
    void OnInitialUpdate() override
    {
        // The mapping mode and size have to be set before the view is first laid out and drawn.
        // 3000 pixels in a frame 300 high leave plenty of room to scroll.
        SetScrollSizes(MM_TEXT, CSize(200, 3000));
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC*) override {}
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
};
IMPLEMENT_DYNCREATE(TallView, CScrollView)

TEST_F(OleTest, DragNearAViewsEdgeScrollsIt)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(TallView);
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("scroll"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), NULL, NULL, 0, &context));
    m_app.m_pMainWnd = pFrame;
    // This makes the new view the active one, so it must come before GetActiveView.
    pFrame->InitialUpdateFrame(NULL, TRUE);
    TallView* pView = (TallView*)pFrame->GetActiveView();
    COleDropTarget dropTarget;
    ASSERT_TRUE(dropTarget.Register(pView));
    UINT nOldDelay = COleDropTarget::nScrollDelay;
    // With no delay, the view may scroll as soon as the tick count has moved on.
    COleDropTarget::nScrollDelay = 0;

    COleDataSource data;
    data.CacheGlobalData(kRowsFormat, GlobalText("rows"));
    LPDROPTARGET pTarget = (LPDROPTARGET)dropTarget.GetInterface(&IID_IDropTarget);
    CRect client;
    pView->GetClientRect(&client);
    // Two pixels above the bottom edge falls in the narrow strip where a drag scrolls the view.
    CPoint ptEdge(client.CenterPoint().x, client.bottom - 2);
    pView->ClientToScreen(&ptEdge);
    POINTL pt = { ptEdge.x, ptEdge.y };
    DWORD dwEffect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, pTarget->DragEnter((LPDATAOBJECT)data.GetInterface(&IID_IDataObject), MK_LBUTTON, pt, &dwEffect));
    EXPECT_TRUE(dwEffect & DROPEFFECT_SCROLL);
    // The delay is measured in system ticks, which Wine advances in steps of its own: hover over the edge as a
    // user would, until the first step has passed.
    const DWORD dwStart = ::GetTickCount();
    int nScrolled = 0;
    // The unsigned difference stays right even if the tick count wraps. After five seconds the
    // loop gives up and the check below fails instead of hanging.
    while (nScrolled == 0 && ::GetTickCount() - dwStart < 5000) {
        ::Sleep(1);
        dwEffect = DROPEFFECT_COPY;
        pTarget->DragOver(MK_LBUTTON, pt, &dwEffect);
        EXPECT_TRUE(dwEffect & DROPEFFECT_SCROLL);
        nScrolled = pView->GetScrollPosition().y;
    }
    EXPECT_GT(nScrolled, 0);

    // Back in the middle: the view's own answer, no more scrolling.
    CPoint ptMiddle = client.CenterPoint();
    pView->ClientToScreen(&ptMiddle);
    pt = { ptMiddle.x, ptMiddle.y };
    dwEffect = DROPEFFECT_COPY;
    pTarget->DragOver(MK_LBUTTON, pt, &dwEffect);
    EXPECT_EQ(DROPEFFECT_COPY, dwEffect);
    EXPECT_EQ(nScrolled, pView->GetScrollPosition().y);
    // Ends the drag so that the target lets go of the data object before the local data source is
    // destroyed.
    pTarget->DragLeave();
    COleDropTarget::nScrollDelay = nOldDelay;
}

} // namespace
