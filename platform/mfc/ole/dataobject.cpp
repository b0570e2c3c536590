// COleDataObject: the receiving side of a data transfer, over a data object of a drop or of the clipboard.
#include "afxwinimpl_.h"
#include "afxole.h"

COleDataObject::COleDataObject()
    : m_lpDataObject(NULL), m_lpEnumerator(NULL), m_bAutoRelease(TRUE), m_bClipboard(FALSE)
{
}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    // Must come before the fields are set: Release decides by the old m_bAutoRelease whether to
    // release the old object.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
    m_bClipboard = FALSE;
}

LPDATAOBJECT COleDataObject::Detach()
{
    // The enumerator lists the formats of the object that is leaving, so it goes too;
    // GetNextFormat then returns FALSE until BeginEnumFormats is called again.
    if (m_lpEnumerator != NULL) {
        m_lpEnumerator->Release();
        m_lpEnumerator = NULL;
    }
    LPDATAOBJECT lpDataObject = m_lpDataObject;
    m_lpDataObject = NULL;
    m_bClipboard = FALSE;
    // No reference is released here. Whatever reference this object held passes to the caller.
    return lpDataObject;
}

void COleDataObject::Release()
{
    BOOL bAutoRelease = m_bAutoRelease;
    LPDATAOBJECT lpDataObject = Detach();
    if (lpDataObject != NULL && bAutoRelease)
        lpDataObject->Release();
}

BOOL COleDataObject::AttachClipboard()
{
    Release();
    LPDATAOBJECT lpDataObject = NULL;
    if (FAILED(::OleGetClipboard(&lpDataObject)) || lpDataObject == NULL)
        return FALSE;
    Attach(lpDataObject, TRUE);
    // Set after Attach, which resets the flag. OleGetClipboard returned a reference of its own,
    // hence the automatic release.
    m_bClipboard = TRUE;
    return TRUE;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef)
{
    if (m_lpDataObject != NULL && bAddRef)
        m_lpDataObject->AddRef();
    return m_lpDataObject;
}

// Starts the enumeration afresh and must precede GetNextFormat. Without a data object the
// enumerator stays NULL, and GetNextFormat reports the end at once.
void COleDataObject::BeginEnumFormats()
{
    if (m_lpEnumerator != NULL) {
        m_lpEnumerator->Release();
        m_lpEnumerator = NULL;
    }
    if (m_lpDataObject != NULL)
        m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator);
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc)
{
    if (m_lpEnumerator == NULL)
        return FALSE;
    ULONG nFetched = 0;
    if (m_lpEnumerator->Next(1, lpFormatEtc, &nFetched) != S_OK || nFetched != 1)
        return FALSE;
    // The target device is the enumerator's allocation: this layer has no use for it.
    if (lpFormatEtc->ptd != NULL) {
        ::CoTaskMemFree(lpFormatEtc->ptd);
        lpFormatEtc->ptd = NULL;
    }
    return TRUE;
}

namespace {

// Every medium there is.
const DWORD kAnyTymed = TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_GDI | TYMED_MFPICT |
                        TYMED_ENHMF;

// The request for a format: the caller's, or content in any medium.
FORMATETC RequestFor(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, DWORD dwDefaultTymed)
{
    // An lindex of -1 asks for the whole content. When the caller supplies a FORMATETC its medium
    // and aspect win over the defaults, but its cfFormat is always replaced by the argument.
    FORMATETC formatEtc = { cfFormat, NULL, DVASPECT_CONTENT, -1, dwDefaultTymed };
    if (lpFormatEtc != NULL) {
        formatEtc = *lpFormatEtc;
        formatEtc.cfFormat = cfFormat;
    }
    return formatEtc;
}

// A copy of a stream's whole content in a global memory block, NULL on failure.
HGLOBAL GlobalFromStream(LPSTREAM lpStream)
{
    STATSTG stat = {};
    // STATFLAG_NONAME spares an allocated name that would have to be freed. Sizes above 2 GB - 1
    // are refused before the cast to ULONG could cut them.
    if (FAILED(lpStream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.QuadPart > 0x7FFFFFFF)
        return NULL;
    ULONG cb = (ULONG)stat.cbSize.QuadPart;
    // A movable block of size 0 is created discarded and cannot be locked, so an empty stream
    // still gets one byte.
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, std::max(cb, 1UL));
    if (hGlobal == NULL)
        return NULL;
    LARGE_INTEGER zero = {};
    // The giver may hand over the stream positioned at its end, so reading starts from the
    // beginning. A short read then counts as failure, not as a partial result.
    lpStream->Seek(zero, STREAM_SEEK_SET, NULL);
    ULONG cbRead = 0;
    HRESULT hr = lpStream->Read(::GlobalLock(hGlobal), cb, &cbRead);
    ::GlobalUnlock(hGlobal);
    if (FAILED(hr) || cbRead != cb) {
        ::GlobalFree(hGlobal);
        return NULL;
    }
    return hGlobal;
}

} // namespace

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    // The clipboard answers without asking its data object.
    if (m_bClipboard && lpFormatEtc == NULL && ::IsClipboardFormatAvailable(cfFormat))
        return TRUE;
    FORMATETC formatEtc = RequestFor(cfFormat, lpFormatEtc, kAnyTymed);
    return m_lpDataObject->QueryGetData(&formatEtc) == S_OK;
}

// On TRUE the caller owns the medium and must pass it to ReleaseStgMedium. It is zeroed first, so
// the giver finds no stale handle or pUnkForRelease in it.
BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    FORMATETC formatEtc = RequestFor(cfFormat, lpFormatEtc, kAnyTymed);
    memset(lpStgMedium, 0, sizeof(STGMEDIUM));
    return m_lpDataObject->GetData(&formatEtc, lpStgMedium) == S_OK;
}

// Returns a block that the caller must free, or NULL. A stream is accepted as well and copied to
// memory; any other medium, possible when the caller's FORMATETC asks for it, is released and
// yields NULL.
HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    FORMATETC formatEtc = RequestFor(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_ISTREAM);
    STGMEDIUM stgMedium;
    if (!GetData(cfFormat, &stgMedium, &formatEtc))
        return NULL;
    HGLOBAL hGlobal = NULL;
    if (stgMedium.tymed == TYMED_HGLOBAL) {
        // A NULL pUnkForRelease means the receiver owns the handle. The early return skips
        // ReleaseStgMedium on purpose, as that would free the block being returned.
        if (stgMedium.pUnkForRelease == NULL)
            return stgMedium.hGlobal;   // ours to keep
        // Still the giver's: a copy of our own.
        hGlobal = (HGLOBAL)::OleDuplicateData(stgMedium.hGlobal, cfFormat, GMEM_MOVEABLE);
    } else if (stgMedium.tymed == TYMED_ISTREAM) {
        hGlobal = GlobalFromStream(stgMedium.pstm);
    }
    ::ReleaseStgMedium(&stgMedium);
    return hGlobal;
}

// Returns a CFile the caller must delete, or NULL when no medium fits or opening fails. Unlike
// GetGlobalData it duplicates global memory whoever owns it, so the medium can be released on
// every path.
CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    FORMATETC formatEtc = RequestFor(cfFormat, lpFormatEtc, TYMED_FILE | TYMED_HGLOBAL | TYMED_ISTREAM);
    STGMEDIUM stgMedium;
    if (!GetData(cfFormat, &stgMedium, &formatEtc))
        return NULL;
    CFile* pFile = NULL;
    if (stgMedium.tymed == TYMED_FILE) {
        // A file on disk, read from where it lies.
        CFile* pDiskFile = new CFile;
        if (pDiskFile->Open(CString(stgMedium.lpszFileName), CFile::modeRead | CFile::shareDenyWrite))
            pFile = pDiskFile;
        else
            delete pDiskFile;
    } else if (stgMedium.tymed == TYMED_HGLOBAL || stgMedium.tymed == TYMED_ISTREAM) {
        // Memory of our own, read through a shared-memory file that frees it.
        HGLOBAL hGlobal = stgMedium.tymed == TYMED_HGLOBAL
                              ? (HGLOBAL)::OleDuplicateData(stgMedium.hGlobal, cfFormat, GMEM_MOVEABLE)
                              : GlobalFromStream(stgMedium.pstm);
        if (hGlobal != NULL) {
            CSharedFile* pSharedFile = new CSharedFile;
            // From here the shared file owns the block, and FALSE keeps it from growing. A NULL
            // block never gets this far, so the result stays NULL.
            pSharedFile->SetHandle(hGlobal, FALSE);
            pFile = pSharedFile;
        }
    }
    ::ReleaseStgMedium(&stgMedium);
    return pFile;
}
