// The documents and frames of OLE visual editing: run-time classes, items and the in-place active item of a
// view, the frame hook, the in-place frame's clipped placement and the container frame wrapper.
#include "../windows/windows_test_support.h"
#include <afxole.h>

namespace {

// Checks the MFC classes behind in-place editing without running a real OLE server. The first test
// needs only run-time class information. The others build real frames and put them into the wanted
// situation by hand: item states are assigned directly, and the in-place frame is created as a
// child of an ordinary window. Much of what they check is ownership, that is, which object deletes
// which and what survives. ItemView is there so that a frame can create a view by run-time class.
class ItemView : public CView
{
    DECLARE_DYNCREATE(ItemView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ItemView, CView)

TEST(OleDocuments, ClassesHaveThePlatformsHierarchy)
{
    struct Case {
        CRuntimeClass* pClass;
        CRuntimeClass* pBase;
    } cases[] = {
        { RUNTIME_CLASS(COleDocument), RUNTIME_CLASS(CDocument) },
        { RUNTIME_CLASS(COleLinkingDoc), RUNTIME_CLASS(COleDocument) },
        { RUNTIME_CLASS(COleServerDoc), RUNTIME_CLASS(COleLinkingDoc) },
        { RUNTIME_CLASS(COleClientItem), RUNTIME_CLASS(CDocItem) },
        { RUNTIME_CLASS(COleIPFrameWnd), RUNTIME_CLASS(CFrameWnd) },
        { RUNTIME_CLASS(COleDocIPFrameWnd), RUNTIME_CLASS(COleIPFrameWnd) },
        { RUNTIME_CLASS(COleCntrFrameWnd), RUNTIME_CLASS(CFrameWnd) },
        { RUNTIME_CLASS(COleDataSource), RUNTIME_CLASS(CCmdTarget) },
        { RUNTIME_CLASS(COleDropTarget), RUNTIME_CLASS(CCmdTarget) },
        { RUNTIME_CLASS(COleDropSource), RUNTIME_CLASS(CCmdTarget) },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.pClass->IsDerivedFrom(c.pBase)) << c.pClass->m_lpszClassName;
    // Creation through the run-time class works without naming a constructor, which is how a
    // framework creates a frame it knows only by its class. No window exists yet, so a plain
    // delete is enough.
    CObject* pFrame = RUNTIME_CLASS(COleDocIPFrameWnd)->CreateObject();
    EXPECT_TRUE(pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(COleIPFrameWnd)));
    delete pFrame;
}

class OleDocTest : public AppFixture
{
};

TEST_F(OleDocTest, InPlaceActiveItemIsTheOneActiveInTheView)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ItemView);
    COleDocument* pDoc = new COleDocument;
    context.m_pCurrentDoc = pDoc;
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("container"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), NULL, NULL, 0, &context));
    m_app.m_pMainWnd = pFrame;
    pFrame->InitialUpdateFrame(pDoc, FALSE);
    CView* pView = pFrame->GetActiveView();

    // Constructing an item with a document adds it to that document's list, which is why no
    // explicit add follows.
    COleClientItem* pLoaded = new COleClientItem(pDoc);
    COleClientItem* pActive = new COleClientItem(pDoc);
    // The states are set by hand because the items have no OLE object that could be activated.
    pLoaded->m_nItemState = COleClientItem::loadedState;
    pActive->m_nItemState = COleClientItem::activeUIState;
    pActive->m_pView = pView;
    EXPECT_EQ(pDoc, pActive->GetDocument());
    EXPECT_EQ(pActive, pDoc->GetInPlaceActiveItem(pView));
    // The item is looked up by the view it is active in; the frame around that view does not
    // count.
    EXPECT_EQ(nullptr, pDoc->GetInPlaceActiveItem(pFrame));

    POSITION pos = pDoc->GetStartPosition();
    // Items come back in the order they were created, and pos becomes NULL after the last one.
    EXPECT_EQ(pLoaded, pDoc->GetNextClientItem(pos));
    EXPECT_EQ(pActive, pDoc->GetNextClientItem(pos));
    EXPECT_EQ(NULL, pos);

    // The frame hook marks the container's frame while the item is active.
    {
        // The hook registers itself with the frame when constructed and removes itself when
        // destroyed; the inner block ends its life before the check that follows.
        COleFrameHook hook(pFrame, pActive);
        EXPECT_EQ(&hook, pFrame->m_pNotifyHook);
        hook.OnRecalcLayout();   // no object: nothing to ask
    }
    EXPECT_EQ(nullptr, pFrame->m_pNotifyHook);

    pActive->Deactivate();
    EXPECT_EQ((UINT)COleClientItem::loadedState, pActive->GetItemState());
    EXPECT_EQ(nullptr, pDoc->GetInPlaceActiveItem(pView));
    // A deleted item takes itself out of the document's list, so only pActive is left to find.
    delete pLoaded;
    pos = pDoc->GetStartPosition();
    EXPECT_EQ(pActive, pDoc->GetNextClientItem(pos));
    // Deletes the remaining item as well, so pActive must not be used or deleted after this.
    pDoc->DeleteContents();
    EXPECT_EQ(NULL, pDoc->GetStartPosition());
}

TEST_F(OleDocTest, InPlaceFrameShowsOnlyItsClippedPart)
{
    CWnd container;
    ASSERT_TRUE(container.CreateEx(0, TestWndClass(), _T("container"), WS_POPUP, CRect(0, 0, 400, 300), NULL, 0));
    container.ShowWindow(SW_SHOWNOACTIVATE);   // beside other programs: no activation taken from them
    COleIPFrameWnd* pInPlace = new COleIPFrameWnd;
    ASSERT_TRUE(pInPlace->Create(NULL, _T("server"), WS_CHILD | WS_VISIBLE | WS_CAPTION, CRect(0, 0, 10, 10),
                                 &container));
    // The caption asked for above is removed during creation, since the frame sits inside another
    // window.
    EXPECT_FALSE(pInPlace->GetStyle() & WS_CAPTION);
    CRect rectPos(50, 40, 250, 240);
    CRect rectClip(0, 0, 200, 150);
    pInPlace->RepositionFrame(&rectPos, &rectClip);
    CRect rect;
    pInPlace->GetWindowRect(&rect);
    container.ScreenToClient(&rect);
    // The window gets the overlap of the two rectangles: (50, 40, 250, 240) cut by (0, 0, 200,
    // 150) leaves (50, 40, 200, 150). m_rectPos keeps the full position, so a later change of the
    // clip can still be worked out from it.
    EXPECT_EQ(CRect(50, 40, 200, 150), rect);
    EXPECT_EQ(rectPos, pInPlace->m_rectPos);

    // The container's frame, wrapped: the wrapper lets go of the window without destroying it.
    CFrameWnd* pContainerFrame = new CFrameWnd;
    ASSERT_TRUE(pContainerFrame->Create(NULL, _T("container frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    // A window handle can belong to only one CWnd at a time, so the first object gives it up
    // before the wrapper attaches.
    HWND hWndContainer = pContainerFrame->Detach();
    COleCntrFrameWnd* pWrapper = new COleCntrFrameWnd(pInPlace);
    pWrapper->Attach(hWndContainer);
    // From here the in-place frame owns the wrapper.
    pInPlace->m_pMainFrame = pWrapper;
    EXPECT_TRUE(pInPlace->OnCreateControlBars((CFrameWnd*)pWrapper, (CFrameWnd*)NULL));
    pInPlace->RecalcLayout();
    pInPlace->DestroyWindow();   // deletes the in-place frame and with it the wrapper
    // The window outlives its wrapper, so the test destroys it through the raw handle.
    EXPECT_TRUE(::IsWindow(hWndContainer));
    ::DestroyWindow(hWndContainer);
    // The detached object gets no final window message that would make it delete itself, so it is
    // deleted here.
    delete pContainerFrame;
    container.DestroyWindow();
}

} // namespace
