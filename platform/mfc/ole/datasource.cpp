// COleDataSource: the giving side of a data transfer. Each offered format is a cache entry: data held now,
// or marked for rendering when asked. Its IDataObject serves the clipboard and drags.
#include "afxwinimpl_.h"
#include "afxole.h"
#include <shlobj.h>

// Answers another program's requests for data from a list of offered formats. The caching and
// delay functions add entries through NewEntry; GetData finds one with Lookup, then either copies
// the medium it holds or has OnRenderData make one. Entries are marked DATADIR_GET or DATADIR_SET,
// and a lookup in one direction never finds the other. Offers are made first, then SetClipboard or
// DoDragDrop hands out the IDataObject. SetClipboard also gives away the creator's reference,
// while a pointer to the source on the clipboard is kept so that GetClipboardOwner can find it.
IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDataSource, CCmdTarget)
    INTERFACE_PART(COleDataSource, IID_IDataObject, DataObject)
END_INTERFACE_MAP()

namespace {

// Drags go through this pointer so that another loop can be put in; it is never NULL, because the
// setter turns NULL into ::DoDragDrop.
AFX_DODRAGDROP_PROC g_pfnDoDragDrop = ::DoDragDrop;

// The source that the clipboard holds now (NULL when another program's data is there).
COleDataSource* g_pClipboardSource = NULL;

// A copy of a medium for a receiver, who releases it: memory and GDI handles are duplicated, interfaces
// shared (with a reference of their own).
BOOL CopyStgMedium(CLIPFORMAT cfFormat, LPSTGMEDIUM lpDest, const STGMEDIUM* lpSource)
{
    *lpDest = *lpSource;
    // The assignment also copied the source's pUnkForRelease. Left in place, it would make the
    // receiver's ReleaseStgMedium release that owner instead of freeing the duplicate.
    lpDest->pUnkForRelease = NULL;
    switch (lpSource->tymed) {
    case TYMED_HGLOBAL:
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
        // The handles share a union, so hGlobal stands for bitmaps and metafiles too; cfFormat
        // tells OleDuplicateData which kind to duplicate.
        lpDest->hGlobal = (HGLOBAL)::OleDuplicateData(lpSource->hGlobal, cfFormat, GMEM_MOVEABLE);
        return lpDest->hGlobal != NULL;
    case TYMED_ISTREAM:
        lpDest->pstm->AddRef();
        return TRUE;
    case TYMED_ISTORAGE:
        lpDest->pstg->AddRef();
        return TRUE;
    default:
        // Other media, such as TYMED_FILE, are refused. Zeroing leaves TYMED_NULL, so the receiver
        // has no pointer that still belongs to the source.
        memset(lpDest, 0, sizeof(STGMEDIUM));
        return FALSE;
    }
}

} // namespace

AFX_DODRAGDROP_PROC AFXAPI AfxSetDoDragDropProc(AFX_DODRAGDROP_PROC pfnDoDragDrop)
{
    AFX_DODRAGDROP_PROC pfnOld = g_pfnDoDragDrop;
    g_pfnDoDragDrop = pfnDoDragDrop != NULL ? pfnDoDragDrop : ::DoDragDrop;
    return pfnOld;
}

COleDataSource::COleDataSource()
{
}

COleDataSource::~COleDataSource()
{
    // Without this, GetClipboardOwner would call into a destroyed object.
    if (g_pClipboardSource == this)
        g_pClipboardSource = NULL;
    Empty();
}

void COleDataSource::Empty()
{
    for (AFX_DATACACHE_ENTRY& entry : m_cache) {
        if (entry.m_formatEtc.ptd != NULL)
            ::CoTaskMemFree(entry.m_formatEtc.ptd);
        // A delayed entry holds TYMED_NULL and has nothing to release.
        if (entry.m_stgMedium.tymed != TYMED_NULL)
            ::ReleaseStgMedium(&entry.m_stgMedium);
    }
    m_cache.clear();
}

//////////////////////////////////////////////////////////////////////////////
// The cache

COleDataSource::AFX_DATACACHE_ENTRY& COleDataSource::NewEntry(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc,
                                                                DATADIR nDataDir, DWORD dwTymed)
{
    // These defaults mean the whole content (-1) in the media of dwTymed. When lpFormatEtc is
    // given, its own tymed counts and dwTymed is ignored.
    FORMATETC formatEtc = { cfFormat, NULL, DVASPECT_CONTENT, -1, dwTymed };
    if (lpFormatEtc != NULL) {
        formatEtc = *lpFormatEtc;
        formatEtc.cfFormat = cfFormat;
        // Keeping the caller's pointer would also make Empty free memory that is not the cache's
        // own.
        formatEtc.ptd = NULL;   // no target devices: the content is device independent
    }
    // A format offered again replaces the earlier offer.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        // One shared medium is enough for a replacement: a new TYMED_HGLOBAL offer (1) removes an
        // earlier TYMED_HGLOBAL | TYMED_ISTREAM one (5), since 5 & 1 is not 0. Offers for 1 and 4
        // stand side by side.
        if (it->m_formatEtc.cfFormat == cfFormat && it->m_nDataDir == nDataDir &&
            it->m_formatEtc.dwAspect == formatEtc.dwAspect && (it->m_formatEtc.tymed & formatEtc.tymed) != 0) {
            if (it->m_stgMedium.tymed != TYMED_NULL)
                ::ReleaseStgMedium(&it->m_stgMedium);
            m_cache.erase(it);
            break;
        }
    }
    AFX_DATACACHE_ENTRY entry;
    entry.m_formatEtc = formatEtc;
    // An all-zero medium is TYMED_NULL, which is how GetData recognizes an entry that must be
    // rendered.
    memset(&entry.m_stgMedium, 0, sizeof(STGMEDIUM));
    entry.m_nDataDir = nDataDir;
    m_cache.push_back(entry);
    // The reference points into m_cache, so callers must finish with it before the cache changes
    // again.
    return m_cache.back();
}

COleDataSource::AFX_DATACACHE_ENTRY* COleDataSource::Lookup(LPFORMATETC lpFormatEtc, DATADIR nDataDir)
{
    for (AFX_DATACACHE_ENTRY& entry : m_cache) {
        // The first match in the order of offering wins. A request may name several media and
        // aspects, and one common bit in each is enough; lindex and ptd are not compared.
        if (entry.m_nDataDir == nDataDir && entry.m_formatEtc.cfFormat == lpFormatEtc->cfFormat &&
            (entry.m_formatEtc.tymed & lpFormatEtc->tymed) != 0 &&
            (entry.m_formatEtc.dwAspect & lpFormatEtc->dwAspect) != 0)
            return &entry;
    }
    return NULL;
}

// The handle passes to the cache, which frees it when the entry is replaced or emptied; the caller
// must not free it afterwards.
void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    ASSERT(hGlobal != NULL);
    STGMEDIUM stgMedium = {};
    stgMedium.tymed = TYMED_HGLOBAL;
    stgMedium.hGlobal = hGlobal;
    CacheData(cfFormat, &stgMedium, lpFormatEtc);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    ASSERT(lpStgMedium != NULL && lpStgMedium->tymed != TYMED_NULL);
    AFX_DATACACHE_ENTRY& entry = NewEntry(cfFormat, lpFormatEtc, DATADIR_GET, lpStgMedium->tymed);
    // A given lpFormatEtc may name more media than this one. Narrowing keeps Lookup from promising
    // a medium that the held data cannot supply.
    entry.m_formatEtc.tymed = lpStgMedium->tymed;   // the medium it is held in
    entry.m_stgMedium = *lpStgMedium;
}

// Rendered data goes straight to the receiver and is not kept, so OnRenderData runs again for each
// GetData.
void COleDataSource::DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    NewEntry(cfFormat, lpFormatEtc, DATADIR_GET, TYMED_HGLOBAL);
}

void COleDataSource::DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    NewEntry(cfFormat, lpFormatEtc, DATADIR_GET, TYMED_HGLOBAL | TYMED_ISTREAM);
}

// The entry is only a permission: without it SetData refuses the format before OnSetData is
// reached.
void COleDataSource::DelaySetData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    NewEntry(cfFormat, lpFormatEtc, DATADIR_SET, TYMED_HGLOBAL);
}

//////////////////////////////////////////////////////////////////////////////
// Rendering on demand

BOOL COleDataSource::OnRenderGlobalData(LPFORMATETC, HGLOBAL*)
{
    return FALSE;
}

BOOL COleDataSource::OnRenderFileData(LPFORMATETC, CFile*)
{
    return FALSE;
}

// Global memory is tried before a stream. If the request allows both and the global attempts fail,
// OnRenderFileData is called a second time for the stream, so an override must be able to write
// its data again.
BOOL COleDataSource::OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (lpFormatEtc->tymed & TYMED_HGLOBAL) {
        HGLOBAL hGlobal = NULL;
        // TRUE with a NULL handle counts as not rendered, and the file route is tried next.
        if (OnRenderGlobalData(lpFormatEtc, &hGlobal) && hGlobal != NULL) {
            lpStgMedium->tymed = TYMED_HGLOBAL;
            lpStgMedium->hGlobal = hGlobal;
            return TRUE;
        }
        // Written as a file into shared memory.
        CSharedFile file;
        if (OnRenderFileData(lpFormatEtc, &file)) {
            lpStgMedium->tymed = TYMED_HGLOBAL;
            // Detach takes the memory away from the file, whose destructor would otherwise free
            // it; the receiver now owns it.
            lpStgMedium->hGlobal = file.Detach();
            return lpStgMedium->hGlobal != NULL;
        }
    }
    if (lpFormatEtc->tymed & TYMED_ISTREAM) {
        CSharedFile file;
        if (OnRenderFileData(lpFormatEtc, &file)) {
            HGLOBAL hGlobal = file.Detach();
            LPSTREAM lpStream = NULL;
            // TRUE makes the stream free the memory at its last release. If no stream is created,
            // the memory is still ours and is freed below.
            if (hGlobal != NULL && SUCCEEDED(::CreateStreamOnHGlobal(hGlobal, TRUE, &lpStream))) {
                lpStgMedium->tymed = TYMED_ISTREAM;
                lpStgMedium->pstm = lpStream;
                return TRUE;
            }
            if (hGlobal != NULL)
                ::GlobalFree(hGlobal);
        }
    }
    return FALSE;
}

BOOL COleDataSource::OnSetData(LPFORMATETC, LPSTGMEDIUM, BOOL)
{
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// The clipboard and dragging

void COleDataSource::SetClipboard()
{
    LPDATAOBJECT lpDataObject = (LPDATAOBJECT)GetInterface(&IID_IDataObject);
    HRESULT hr = ::OleSetClipboard(lpDataObject);
    // On failure the exception leaves before the creator's reference is given up, so the caller
    // still has to release the source.
    if (FAILED(hr))
        AfxThrowOleException(hr);
    g_pClipboardSource = this;
    // The clipboard holds its own reference: the creator's goes to it.
    InternalRelease();
}

// Nothing happens when the clipboard holds someone else's data. After a flush the source may be
// destroyed, so pointers to it must not be used unless the caller holds a reference.
void PASCAL COleDataSource::FlushClipboard()
{
    // The data stays on the clipboard as plain data; the source lets go of it.
    if (GetClipboardOwner() != NULL)
        ::OleFlushClipboard();
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner()
{
    if (g_pClipboardSource == NULL)
        return NULL;
    LPDATAOBJECT lpDataObject = (LPDATAOBJECT)g_pClipboardSource->GetInterface(&IID_IDataObject);
    // Another program may have replaced the data without notice, so the remembered pointer is
    // checked on each call and dropped once stale.
    if (::OleIsCurrentClipboard(lpDataObject) != S_OK) {
        g_pClipboardSource = NULL;
        return NULL;
    }
    return g_pClipboardSource;
}

// Returns only when the drag is over. By OLE convention, a result of DROPEFFECT_MOVE leaves it to
// the caller to remove the original data.
DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    COleDropSource dropSource;
    if (pDropSource == NULL)
        pDropSource = &dropSource;

    // Without a start rectangle, the drag starts once the mouse moves a little from where it is.
    if (lpRectStartDrag != NULL) {
        pDropSource->m_rectStartDrag = *lpRectStartDrag;
    } else {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // For example, with the cursor at (100, 100) and a distance of 2, the rectangle runs from
        // (98, 98) to (102, 102), in the screen coordinates that OnBeginDrag compares with.
        pDropSource->m_rectStartDrag.SetRect(ptCursor, ptCursor);
        pDropSource->m_rectStartDrag.InflateRect(COleDropSource::nDragMinDist, COleDropSource::nDragMinDist);
    }
    // The button held now drags; the other one cancels.
    pDropSource->m_dwButtonDrop = MK_LBUTTON;
    pDropSource->m_dwButtonCancel = MK_RBUTTON;
    // A negative key state means the button is down. With both down, the left one stays the drop
    // button, and the held right one cancels at the first query.
    if (::GetKeyState(VK_RBUTTON) < 0 && ::GetKeyState(VK_LBUTTON) >= 0) {
        pDropSource->m_dwButtonDrop = MK_RBUTTON;
        pDropSource->m_dwButtonCancel = MK_LBUTTON;
    }

    CWnd* pWnd = CWnd::FromHandle(::GetFocus());
    if (pWnd->GetSafeHwnd() == NULL)
        pWnd = CWnd::FromHandle(::GetActiveWindow());
    if (!pDropSource->OnBeginDrag(pWnd))
        return DROPEFFECT_NONE;

    DWORD dwResultEffect = DROPEFFECT_NONE;
    HRESULT hr = (*g_pfnDoDragDrop)((LPDATAOBJECT)GetInterface(&IID_IDataObject),
                                    (LPDROPSOURCE)pDropSource->GetInterface(&IID_IDropSource), dwEffects,
                                    &dwResultEffect);
    // After a cancel or a failure, the effect last written by a target is ignored.
    return hr == DRAGDROP_S_DROP ? dwResultEffect : DROPEFFECT_NONE;
}

//////////////////////////////////////////////////////////////////////////////
// IDataObject

STDMETHODIMP_(ULONG) COleDataSource::XDataObject::AddRef()
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return pThis->ExternalAddRef();
}

STDMETHODIMP_(ULONG) COleDataSource::XDataObject::Release()
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return pThis->ExternalRelease();
}

STDMETHODIMP COleDataSource::XDataObject::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return (HRESULT)pThis->ExternalQueryInterface(&iid, ppvObj);
}

STDMETHODIMP COleDataSource::XDataObject::GetData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (lpFormatEtc == NULL || lpStgMedium == NULL)
        return E_INVALIDARG;
    AFX_DATACACHE_ENTRY* pEntry = pThis->Lookup(lpFormatEtc, DATADIR_GET);
    if (pEntry == NULL)
        return DV_E_FORMATETC;
    memset(lpStgMedium, 0, sizeof(STGMEDIUM));
    if (pEntry->m_stgMedium.tymed != TYMED_NULL)
        return CopyStgMedium(lpFormatEtc->cfFormat, lpStgMedium, &pEntry->m_stgMedium) ? S_OK : DV_E_FORMATETC;
    // Made now, in a medium the caller accepts and the offer allows.
    FORMATETC formatEtc = *lpFormatEtc;
    // An offer of 5 (global memory or stream) and a caller accepting 4 (stream) leave 4, so
    // OnRenderData skips its global memory part.
    formatEtc.tymed &= pEntry->m_formatEtc.tymed;
    // MFC exceptions must not cross the COM boundary, so they become an error code.
    try {
        return pThis->OnRenderData(&formatEtc, lpStgMedium) ? S_OK : DV_E_FORMATETC;
    } catch (CException* e) {
        e->Delete();
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COleDataSource::XDataObject::GetDataHere(LPFORMATETC, LPSTGMEDIUM)
{
    return DV_E_FORMATETC;
}

STDMETHODIMP COleDataSource::XDataObject::QueryGetData(LPFORMATETC lpFormatEtc)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (lpFormatEtc == NULL)
        return E_INVALIDARG;
    // Nothing is rendered here, so a delayed format accepted now can still fail in GetData.
    return pThis->Lookup(lpFormatEtc, DATADIR_GET) != NULL ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP COleDataSource::XDataObject::GetCanonicalFormatEtc(LPFORMATETC, LPFORMATETC lpFormatEtcOut)
{
    if (lpFormatEtcOut != NULL)
        lpFormatEtcOut->ptd = NULL;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::XDataObject::SetData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, BOOL bRelease)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (lpFormatEtc == NULL || lpStgMedium == NULL)
        return E_INVALIDARG;
    if (pThis->Lookup(lpFormatEtc, DATADIR_SET) == NULL)
        return DV_E_FORMATETC;
    try {
        return pThis->OnSetData(lpFormatEtc, lpStgMedium, bRelease) ? S_OK : E_FAIL;
    } catch (CException* e) {
        e->Delete();
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COleDataSource::XDataObject::EnumFormatEtc(DWORD dwDirection, LPENUMFORMATETC* ppenumFormatEtc)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (ppenumFormatEtc == NULL)
        return E_INVALIDARG;
    std::vector<FORMATETC> formats;
    // Formats are listed in the order they were offered, delayed ones included. Receivers commonly
    // take the first they can use, so the richest should be offered first.
    for (const AFX_DATACACHE_ENTRY& entry : pThis->m_cache) {
        if ((DWORD)entry.m_nDataDir == dwDirection)
            formats.push_back(entry.m_formatEtc);
    }
    return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppenumFormatEtc);
}

STDMETHODIMP COleDataSource::XDataObject::DAdvise(LPFORMATETC, DWORD, LPADVISESINK, LPDWORD)
{
    // With no notifications, a receiver that wants newer data has to call GetData again.
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::XDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::XDataObject::EnumDAdvise(LPENUMSTATDATA*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}
