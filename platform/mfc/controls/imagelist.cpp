// CImageList: an image list handle owned by its object. (Handle map, Attach and Detach are in handlemap.cpp.)
#include <afxcmn.h>

// Owns an image list handle: the Create overloads obtain a new list from the common controls
// library in different ways and pass it to Attach, whose result becomes their own.
// DeleteImageList, also called by the destructor, gives the handle up and destroys it. The drawing
// methods fill in a parameter structure around that handle and let the library draw.
IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::CImageList() : m_hImageList(NULL) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::DeleteImageList()
{
    // An empty object is no error for the destructor, which ignores this FALSE.
    if (m_hImageList == NULL)
        return FALSE;
    // Detach comes first, so the object no longer holds the handle once the list is destroyed, and
    // a second call ends at the test above.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    // The bitmap may sit in a module other than the executable, so the module that has it is
    // looked up first. The image count follows from the bitmap width: 64 pixels with a cx of 16
    // give 4 images. Pixels of colour crMask become transparent.
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    return Attach(ImageList_LoadBitmap(hInst, lpszBitmapID, cx, nGrow, crMask));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy)
{
    // Makes a new list holding the combined image, the second one offset by dx, dy from the first.
    // Both source lists keep their handles.
    return Attach(ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList, nImage2, dx, dy));
}

BOOL CImageList::Create(CImageList* pImageList)
{
    if (pImageList == NULL || pImageList->m_hImageList == NULL)
        return FALSE;
    // A real copy is needed: with a shared handle both objects would destroy the same list.
    return Attach(ImageList_Duplicate(pImageList->m_hImageList));
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
{
    // Size and list handle are set here whatever the caller put there, so the image drawn comes
    // from this object.
    pimldp->cbSize = sizeof(IMAGELISTDRAWPARAMS);
    pimldp->himl = m_hImageList;
    return ImageList_DrawIndirect(pimldp);
}

BOOL CImageList::DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle, DWORD dwRop,
                              COLORREF rgbBack, COLORREF rgbFore, DWORD fState, DWORD Frame, COLORREF crEffect)
{
    // Cleared first, so that fields not assigned below reach the library as 0.
    IMAGELISTDRAWPARAMS drawing;
    ::ZeroMemory(&drawing, sizeof(drawing));
    drawing.i = nImage;
    drawing.hdcDst = pDC->GetSafeHdc();
    drawing.x = pt.x;
    drawing.y = pt.y;
    drawing.cx = sz.cx;
    drawing.cy = sz.cy;
    // The point inside the image where drawing starts, as opposed to x and y, which place it on
    // the target.
    drawing.xBitmap = ptOrigin.x;
    drawing.yBitmap = ptOrigin.y;
    drawing.rgbBk = rgbBack;
    drawing.rgbFg = rgbFore;
    drawing.fStyle = fStyle;
    drawing.dwRop = dwRop;
    drawing.fState = fState;
    drawing.Frame = Frame;
    drawing.crEffect = crEffect;
    return DrawIndirect(&drawing);
}
