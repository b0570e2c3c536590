// afxoledoc_.h - documents and frames of OLE visual editing (included by afxole.h). This system embeds no
// OLE objects and serves none: the classes keep the platform's shapes and their plain behaviour (item lists
// and states, the frame hook, the in-place frame's placement and bar layout) for the code built on them.
//   CDocItem, COleClientItem: an item of a document, and an item holding an embedded object
//   COleDocument, COleLinkingDoc, COleServerDoc: documents holding items, and a server's document
//   COleFrameHook: an in-place item's hold on the container's frame (CFrameWnd::m_pNotifyHook)
//   COleIPFrameWnd, COleDocIPFrameWnd: a server's frame while an item is active in place
//   COleCntrFrameWnd: the container's frame, wrapped for the server's bars
#pragma once

class COleDocument;
class COleIPFrameWnd;
class COleCntrFrameWnd;

class CDocItem : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocItem)
public:
    CDocItem();
    virtual ~CDocItem();   // leaves its document

    CDocument* GetDocument() const;
    virtual BOOL IsBlank() const { return FALSE; }

protected:
    COleDocument* m_pDocument;
    friend class COleDocument;
};

class COleClientItem : public CDocItem
{
    DECLARE_DYNAMIC(COleClientItem)
public:
    explicit COleClientItem(COleDocument* pContainerDoc = NULL);
    virtual ~COleClientItem();

    enum ItemState { emptyState, loadedState, openState, activeState, activeUIState };
    UINT GetItemState() const { return m_nItemState; }
    BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
    CView* GetActiveView() const { return m_pView; }
    // The server's window of an item active in place, NULL otherwise.
    CWnd* GetInPlaceWindow();
    COleDocument* GetDocument() const { return m_pDocument; }

    // Leaves in-place activation: the item is loaded, no longer shown in a view.
    virtual void Deactivate();
    virtual void Close(OLECLOSE dwCloseOption = OLECLOSE_SAVEIFDIRTY);

    LPOLEOBJECT m_lpObject;        // the embedded object, NULL when there is none
    UINT m_nItemState;
    CView* m_pView;                // the view it is active in
    COleFrameHook* m_pInPlaceFrame;
    COleFrameHook* m_pInPlaceDoc;
    HWND m_hWndServer;
};

class COleDocument : public CDocument
{
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    virtual ~COleDocument();   // deletes its items

    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);
    virtual POSITION GetStartPosition() const { return m_docItemList.GetHeadPosition(); }
    virtual CDocItem* GetNextItem(POSITION& pos) const { return (CDocItem*)m_docItemList.GetNext(pos); }
    COleClientItem* GetNextClientItem(POSITION& pos) const;
    // The item active in place in pWnd (a view of this document), NULL when none.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);
    virtual void DeleteContents() override;

    CPtrList m_docItemList;
};

class COleLinkingDoc : public COleDocument
{
    DECLARE_DYNAMIC(COleLinkingDoc)
public:
    COleLinkingDoc();
};

class COleServerDoc : public COleLinkingDoc
{
    DECLARE_DYNAMIC(COleServerDoc)
public:
    COleServerDoc();

    BOOL IsInPlaceActive() const { return m_pInPlaceFrame != NULL; }
    // The container's border space changed: the in-place frame lays its bars out again.
    virtual void OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame);

    COleIPFrameWnd* m_pInPlaceFrame;   // the in-place frame while an item is active in place
};

class COleFrameHook : public CCmdTarget
{
    DECLARE_DYNAMIC(COleFrameHook)
public:
    // Hooks the frame (its m_pNotifyHook) for the item; the destructor unhooks it.
    COleFrameHook(CFrameWnd* pFrameWnd, COleClientItem* pItem);
    virtual ~COleFrameHook();

    // The frame was laid out again: the active object is asked to fit its bars to the new borders.
    virtual void OnRecalcLayout();

    CFrameWnd* m_pFrameWnd;
    HWND m_hWnd;
    COleClientItem* m_pActiveItem;
    LPOLEINPLACEACTIVEOBJECT m_lpActiveObject;   // NULL: no object is active in place
};

class COleIPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(COleIPFrameWnd)
public:
    COleIPFrameWnd();
    virtual ~COleIPFrameWnd();

    // The server's bars for in-place activation, made in the container's frame and document frame. The
    // default makes none.
    virtual BOOL OnCreateControlBars(CWnd* pWndFrame, CWnd* pWndDoc);
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);
    // Places the in-place window at lpPosRect, clipped to lpClipRect (the container window's client
    // coordinates).
    virtual void RepositionFrame(LPCRECT lpPosRect, LPCRECT lpClipRect);
    // The frame's own layout, then the server's bars in the container's frames.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    COleCntrFrameWnd* m_pMainFrame;   // the container's frame, while an item is active in place
    COleCntrFrameWnd* m_pDocFrame;    // its document frame (MDI), NULL when the same
    CRect m_rectPos;
    CRect m_rectClip;
    BOOL m_bUIActive;
};

class COleDocIPFrameWnd : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(COleDocIPFrameWnd)
public:
    COleDocIPFrameWnd();
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
};

class COleCntrFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(COleCntrFrameWnd)
public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    virtual ~COleCntrFrameWnd();   // the container's window is not ours: let go of, not destroyed

    // The server's bars on the container's frame take their sides.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void PostNcDestroy() override;   // nothing: the object belongs to the in-place frame

    COleIPFrameWnd* m_pInPlaceFrame;
};
