// Documents of OLE visual editing: items and their states, the documents that hold them, a server's
// document, and the hook an in-place item puts on the container's frame.
#include "afxwinimpl_.h"
#include "afxole.h"

// Keeps items and their document linked in both directions and tracks whether an item's object is
// loaded or in-place active. An item joins through AddItem and leaves through RemoveItem, which
// its destructor calls, so deleting items is enough to empty a document. The frame hook stands
// between a container's frame and the active object, passing on layout changes.
IMPLEMENT_DYNAMIC(CDocItem, CCmdTarget)
IMPLEMENT_DYNAMIC(COleClientItem, CDocItem)
IMPLEMENT_DYNAMIC(COleDocument, CDocument)
IMPLEMENT_DYNAMIC(COleLinkingDoc, COleDocument)
IMPLEMENT_DYNAMIC(COleServerDoc, COleLinkingDoc)
IMPLEMENT_DYNAMIC(COleFrameHook, CCmdTarget)

//////////////////////////////////////////////////////////////////////////////
// Items

CDocItem::CDocItem()
    : m_pDocument(NULL)
{
}

CDocItem::~CDocItem()
{
    if (m_pDocument != NULL)
        m_pDocument->RemoveItem(this);
}

CDocument* CDocItem::GetDocument() const
{
    return m_pDocument;
}

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
    : m_lpObject(NULL), m_nItemState(emptyState), m_pView(NULL), m_pInPlaceFrame(NULL), m_pInPlaceDoc(NULL),
      m_hWndServer(NULL)
{
    if (pContainerDoc != NULL)
        pContainerDoc->AddItem(this);
}

COleClientItem::~COleClientItem()
{
    // Changes in an object that is still open are discarded; a caller who wants them saved must
    // call Close with another option first.
    if (m_lpObject != NULL)
        Close(OLECLOSE_NOSAVE);
}

CWnd* COleClientItem::GetInPlaceWindow()
{
    if (!IsInPlaceActive() || m_hWndServer == NULL)
        return NULL;
    return CWnd::FromHandle(m_hWndServer);
}

void COleClientItem::Deactivate()
{
    if (!IsInPlaceActive())
        return;
    m_nItemState = loadedState;
    m_pView = NULL;
    m_hWndServer = NULL;
}

void COleClientItem::Close(OLECLOSE dwCloseOption)
{
    // Deactivate does nothing for an item that is not in-place active, so it needs no check here.
    Deactivate();
    if (m_lpObject != NULL) {
        m_lpObject->Close(dwCloseOption);
        m_lpObject->Release();
        // Clearing the pointer makes a second Close harmless, including the one from the
        // destructor.
        m_lpObject = NULL;
    }
    m_nItemState = emptyState;
}

//////////////////////////////////////////////////////////////////////////////
// Documents

COleDocument::COleDocument()
{
}

COleDocument::~COleDocument()
{
    // The items must go while m_docItemList still exists, because each one calls RemoveItem as it
    // is destroyed.
    DeleteContents();
}

void COleDocument::AddItem(CDocItem* pItem)
{
    // An item belongs to one document at most; it must be removed from the old one before it is
    // added to another.
    ASSERT(pItem != NULL && pItem->m_pDocument == NULL);
    m_docItemList.AddTail(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem)
{
    POSITION pos = m_docItemList.Find(pItem);
    if (pos != NULL)
        m_docItemList.RemoveAt(pos);
    pItem->m_pDocument = NULL;
}

COleClientItem* COleDocument::GetNextClientItem(POSITION& pos) const
{
    // The next item that holds an embedded object, skipping other kinds.
    while (pos != NULL) {
        CDocItem* pItem = GetNextItem(pos);
        if (COleClientItem* pClientItem = DYNAMIC_DOWNCAST(COleClientItem, pItem))
            return pClientItem;
    }
    return NULL;
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd)
{
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        COleClientItem* pItem = GetNextClientItem(pos);
        // pItem is NULL when only items of other kinds were left, even though pos was not NULL
        // before the call.
        if (pItem != NULL && pItem->IsInPlaceActive() && pItem->m_pView == pWnd)
            return pItem;
    }
    return NULL;
}

void COleDocument::DeleteContents()
{
    // The head is fetched anew each time because the deletion removes its node. The loop ends only
    // because AddItem set m_pDocument, through which the item finds this list.
    while (!m_docItemList.IsEmpty())
        delete (CDocItem*)m_docItemList.GetHead();   // each item takes itself off the list
    CDocument::DeleteContents();
}

COleLinkingDoc::COleLinkingDoc()
{
}

COleServerDoc::COleServerDoc()
    : m_pInPlaceFrame(NULL)
{
}

void COleServerDoc::OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL)
{
    if (m_pInPlaceFrame != NULL && m_pInPlaceFrame->m_hWnd != NULL)
        m_pInPlaceFrame->RecalcLayout();
}

//////////////////////////////////////////////////////////////////////////////
// The frame hook

COleFrameHook::COleFrameHook(CFrameWnd* pFrameWnd, COleClientItem* pItem)
    : m_pFrameWnd(pFrameWnd), m_hWnd(pFrameWnd->GetSafeHwnd()), m_pActiveItem(pItem), m_lpActiveObject(NULL)
{
    ASSERT(pFrameWnd->m_pNotifyHook == NULL);   // one in-place item at a time
    pFrameWnd->m_pNotifyHook = this;
}

COleFrameHook::~COleFrameHook()
{
    // The hook owns a reference to the active object, so whoever sets m_lpActiveObject must have
    // added one.
    if (m_lpActiveObject != NULL)
        m_lpActiveObject->Release();
    if (m_pFrameWnd != NULL && m_pFrameWnd->m_pNotifyHook == this)
        m_pFrameWnd->m_pNotifyHook = NULL;
}

void COleFrameHook::OnRecalcLayout()
{
    // Until an active object is set, layout changes are not passed on.
    if (m_lpActiveObject == NULL || m_pFrameWnd == NULL)
        return;
    CRect rectBorder;
    m_pFrameWnd->NegotiateBorderSpace(CFrameWnd::borderGet, &rectBorder);
    // TRUE says that the border is the frame window's, not a document window's.
    m_lpActiveObject->ResizeBorder(&rectBorder, NULL, TRUE);
}
