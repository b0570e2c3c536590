// afxoledata_.h - OLE data transfer (included by afxole.h).
//   COleDataObject: the receiving side: a data object of the clipboard or of a drop, asked for formats
//   COleDataSource: the giving side: formats cached or rendered on demand, put on the clipboard or dragged
//   COleDropSource: the drag's feedback and its start and end rules
//   COleDropTarget: a window's drop target, passing the drag on to overridables and scrolling views
//   AfxSetDoDragDropProc: the drag loop (::DoDragDrop), replaceable
#pragma once

#include <vector>

class COleDropSource;

//////////////////////////////////////////////////////////////////////////////
// COleDataObject

class COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();   // releases the data object when it was attached with bAutoRelease

    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    // The clipboard's current data object; FALSE when it cannot be had.
    BOOL AttachClipboard();
    LPDATAOBJECT GetIDataObject(BOOL bAddRef);

    void BeginEnumFormats();
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // The data in whatever medium it comes: the caller releases it (ReleaseStgMedium).
    BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
    // A global memory block (a copy when the data came in another medium): the caller frees it. NULL on failure.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // A file over the data, from its start: the caller deletes it. NULL on failure.
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);

    LPDATAOBJECT m_lpDataObject;
    LPENUMFORMATETC m_lpEnumerator;
    BOOL m_bAutoRelease;
    BOOL m_bClipboard;

private:
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
};

//////////////////////////////////////////////////////////////////////////////
// COleDataSource

// The system's drag loop, and the entry that replaces it (tests run a loop of their own; the system's needs
// a real mouse). Answers the previous entry.
typedef HRESULT (STDAPICALLTYPE* AFX_DODRAGDROP_PROC)(LPDATAOBJECT pDataObj, LPDROPSOURCE pDropSource,
                                                       DWORD dwOKEffects, LPDWORD pdwEffect);
AFX_DODRAGDROP_PROC AFXAPI AfxSetDoDragDropProc(AFX_DODRAGDROP_PROC pfnDoDragDrop);

class COleDataSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    virtual ~COleDataSource();

    // The data is the source's from now on (it is freed with the source or by the receiver's copy).
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
    // Offered now, made when asked for (OnRenderGlobalData, OnRenderFileData, OnRenderData).
    void DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    void DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // The receiver may give data in this format back (OnSetData).
    void DelaySetData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    void Empty();

    // The clipboard takes the source (and its reference): a source made with new is the clipboard's now.
    // Throws COleException when the clipboard refuses.
    void SetClipboard();
    static void PASCAL FlushClipboard();
    static COleDataSource* PASCAL GetClipboardOwner();

    // Drags the data: the drag starts once the mouse leaves lpRectStartDrag (or its drag delay passes);
    // answers the effect of the drop, DROPEFFECT_NONE when it was cancelled or never started.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = NULL, COleDropSource* pDropSource = NULL);

    virtual BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal);
    virtual BOOL OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile);
    virtual BOOL OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    virtual BOOL OnSetData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, BOOL bRelease);

    struct AFX_DATACACHE_ENTRY
    {
        FORMATETC m_formatEtc;
        STGMEDIUM m_stgMedium;     // TYMED_NULL for data rendered on demand
        DATADIR m_nDataDir;
    };

    // The entry for a request, NULL when the format is not offered that way.
    AFX_DATACACHE_ENTRY* Lookup(LPFORMATETC lpFormatEtc, DATADIR nDataDir);

    BEGIN_INTERFACE_PART(DataObject, IDataObject)
        STDMETHOD(GetData)(LPFORMATETC, LPSTGMEDIUM) override;
        STDMETHOD(GetDataHere)(LPFORMATETC, LPSTGMEDIUM) override;
        STDMETHOD(QueryGetData)(LPFORMATETC) override;
        STDMETHOD(GetCanonicalFormatEtc)(LPFORMATETC, LPFORMATETC) override;
        STDMETHOD(SetData)(LPFORMATETC, LPSTGMEDIUM, BOOL) override;
        STDMETHOD(EnumFormatEtc)(DWORD, LPENUMFORMATETC*) override;
        STDMETHOD(DAdvise)(LPFORMATETC, DWORD, LPADVISESINK, LPDWORD) override;
        STDMETHOD(DUnadvise)(DWORD) override;
        STDMETHOD(EnumDAdvise)(LPENUMSTATDATA*) override;
    END_INTERFACE_PART(DataObject)

protected:
    AFX_DATACACHE_ENTRY& NewEntry(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, DATADIR nDataDir, DWORD dwTymed);
    std::vector<AFX_DATACACHE_ENTRY> m_cache;

    DECLARE_INTERFACE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// COleDropSource

class COleDropSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropSource)
public:
    COleDropSource();

    // Escape or the other mouse button cancels, releasing the dragging button drops, else the drag goes on.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
    // Waits while the mouse stays in m_rectStartDrag: TRUE when it leaves (or the drag delay passes),
    // FALSE when the button is released or Escape pressed first.
    virtual BOOL OnBeginDrag(CWnd* pWnd);

    CRect m_rectStartDrag;
    BOOL m_bDragStarted;
    DWORD m_dwButtonCancel;
    DWORD m_dwButtonDrop;

    static UINT nDragMinDist;    // pixels the mouse moves before a drag starts
    static UINT nDragDelay;      // milliseconds after which a drag starts anyway

    BEGIN_INTERFACE_PART(DropSource, IDropSource)
        STDMETHOD(QueryContinueDrag)(BOOL, DWORD) override;
        STDMETHOD(GiveFeedback)(DWORD) override;
    END_INTERFACE_PART(DropSource)

protected:
    DECLARE_INTERFACE_MAP()
    friend class COleDataSource;
};

//////////////////////////////////////////////////////////////////////////////
// COleDropTarget

class COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    virtual ~COleDropTarget();   // revokes

    // The window takes drops through this target (OLE must be initialised); revoked with the window.
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    // A view gets these as its own drag overridables; other windows refuse the drop.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // (DROPEFFECT)-1: not handled, OnDrop runs with the default effect.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // Near the edge of a scrolling view the view scrolls (after nScrollDelay, then every nScrollInterval).
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    HWND m_hWnd;
    LPDATAOBJECT m_lpDataObject;   // the data of the drag over the window
    UINT m_nTimerID;               // the scroll direction (MAKEWORD of the horizontal and vertical codes)
    DWORD m_dwLastTick;
    UINT m_nScrollDelay;

    static int nScrollInset;
    static UINT nScrollDelay;
    static UINT nScrollInterval;

    BEGIN_INTERFACE_PART(DropTarget, IDropTarget)
        STDMETHOD(DragEnter)(LPDATAOBJECT, DWORD, POINTL, LPDWORD) override;
        STDMETHOD(DragOver)(DWORD, POINTL, LPDWORD) override;
        STDMETHOD(DragLeave)() override;
        STDMETHOD(Drop)(LPDATAOBJECT, DWORD, POINTL, LPDWORD) override;
    END_INTERFACE_PART(DropTarget)

protected:
    // The effect at a point of the drag over the window (bEnter: as it enters).
    DROPEFFECT DragEffect(CWnd* pWnd, DWORD dwKeyState, CPoint point, BOOL bEnter);
    DECLARE_INTERFACE_MAP()
};
