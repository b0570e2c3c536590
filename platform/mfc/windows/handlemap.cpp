// Handle maps of the drawing objects, device contexts, menus and image lists: the object attached to a handle
// (permanent), and wrappers made on demand by FromHandle (temporary) that never own their handle and are deleted
// by DeleteTempMap.
//
// The maps are per thread, as the window map is. Each thread's maps are allocated on first use and never freed:
// objects with static storage (fonts and brushes of global data objects) are destroyed after the thread's own
// storage, and their destructors still look themselves up.
#include <afxwin.h>
#include <afxcmn.h>

#include <unordered_map>

namespace {

template <class TObject, class THandle>
class HandleMap
{
public:
    using Factory = TObject* (*)(THandle);       // makes a temporary wrapper of the right class
    using Release = void (*)(TObject*);          // makes a temporary forget its handle before deletion

    HandleMap(Factory factory, Release release) : m_factory(factory), m_release(release) {}

    TObject* FromHandle(THandle h)
    {
        if (h == NULL)
            return NULL;
        if (TObject* p = LookupPermanent(h))
            return p;
        auto t = m_temporary.find(h);
        if (t != m_temporary.end())
            return t->second;
        TObject* p = m_factory(h);
        if (p != NULL)
            m_temporary[h] = p;
        return p;
    }

    TObject* LookupPermanent(THandle h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? NULL : it->second;
    }

    void SetPermanent(THandle h, TObject* p)
    {
        // A temporary wrapper of the same handle may exist: it stays a non-owning view until DeleteTempMap,
        // while FromHandle answers the permanent object from now on.
        m_permanent[h] = p;
    }

    void RemovePermanent(THandle h, TObject* p)
    {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == p)
            m_permanent.erase(it);
    }

    void DeleteTemporaries()
    {
        // Deleting a wrapper must not reach this map again; take the entries out first.
        std::unordered_map<THandle, TObject*> doomed;
        doomed.swap(m_temporary);
        for (auto& entry : doomed) {
            m_release(entry.second);
            delete entry.second;
        }
    }

private:
    Factory m_factory;
    Release m_release;
    std::unordered_map<THandle, TObject*> m_permanent;
    std::unordered_map<THandle, TObject*> m_temporary;
};

CGdiObject* MakeTempGdiObject(HGDIOBJ h)
{
    CGdiObject* p;
    switch (::GetObjectType(h)) {
    case OBJ_PEN:
    case OBJ_EXTPEN: p = new CPen; break;
    case OBJ_BRUSH: p = new CBrush; break;
    case OBJ_FONT: p = new CFont; break;
    case OBJ_BITMAP: p = new CBitmap; break;
    case OBJ_REGION: p = new CRgn; break;
    case OBJ_PAL: p = new CPalette; break;
    default: p = new CGdiObject; break;
    }
    p->m_hObject = h;
    return p;
}
void ReleaseTempGdiObject(CGdiObject* p) { p->m_hObject = NULL; }

CDC* MakeTempDC(HDC h)
{
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = h;
    return p;
}
void ReleaseTempDC(CDC* p) { p->m_hDC = p->m_hAttribDC = NULL; }

CMenu* MakeTempMenu(HMENU h)
{
    CMenu* p = new CMenu;
    p->m_hMenu = h;
    return p;
}
void ReleaseTempMenu(CMenu* p) { p->m_hMenu = NULL; }

CImageList* MakeTempImageList(HIMAGELIST h)
{
    CImageList* p = new CImageList;
    p->m_hImageList = h;
    return p;
}
void ReleaseTempImageList(CImageList* p) { p->m_hImageList = NULL; }

using GdiMap = HandleMap<CGdiObject, HGDIOBJ>;
using DCMap = HandleMap<CDC, HDC>;
using MenuMap = HandleMap<CMenu, HMENU>;
using ImageListMap = HandleMap<CImageList, HIMAGELIST>;

thread_local GdiMap* t_gdiMap;
thread_local DCMap* t_dcMap;
thread_local MenuMap* t_menuMap;
thread_local ImageListMap* t_imageListMap;

GdiMap& GdiObjects()
{
    if (t_gdiMap == NULL)
        t_gdiMap = new GdiMap(MakeTempGdiObject, ReleaseTempGdiObject);
    return *t_gdiMap;
}
DCMap& DCs()
{
    if (t_dcMap == NULL)
        t_dcMap = new DCMap(MakeTempDC, ReleaseTempDC);
    return *t_dcMap;
}
MenuMap& Menus()
{
    if (t_menuMap == NULL)
        t_menuMap = new MenuMap(MakeTempMenu, ReleaseTempMenu);
    return *t_menuMap;
}
ImageListMap& ImageLists()
{
    if (t_imageListMap == NULL)
        t_imageListMap = new ImageListMap(MakeTempImageList, ReleaseTempImageList);
    return *t_imageListMap;
}

} // namespace

/////////////////////////////////////////////////////////////////////////////
// CGdiObject

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return GdiObjects().FromHandle(hObject); }
void PASCAL CGdiObject::DeleteTempMap()
{
    if (t_gdiMap != NULL)
        t_gdiMap->DeleteTemporaries();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return FALSE;
    if (m_hObject == hObject)
        return TRUE;
    if (m_hObject != NULL)
        DeleteObject();
    m_hObject = hObject;
    GdiObjects().SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL && t_gdiMap != NULL)
        t_gdiMap->RemovePermanent(hObject, this);
    m_hObject = NULL;
    return hObject;
}

/////////////////////////////////////////////////////////////////////////////
// CDC

CDC* PASCAL CDC::FromHandle(HDC hDC) { return DCs().FromHandle(hDC); }
void PASCAL CDC::DeleteTempMap()
{
    if (t_dcMap != NULL)
        t_dcMap->DeleteTemporaries();
}

BOOL CDC::Attach(HDC hDC)
{
    ASSERT(m_hDC == NULL);
    if (hDC == NULL)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    DCs().SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != NULL && t_dcMap != NULL)
        t_dcMap->RemovePermanent(hDC, this);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

/////////////////////////////////////////////////////////////////////////////
// CMenu

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) { return Menus().FromHandle(hMenu); }
CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return hMenu == NULL || t_menuMap == NULL ? NULL : t_menuMap->LookupPermanent(hMenu);
}
void PASCAL CMenu::DeleteTempMap()
{
    if (t_menuMap != NULL)
        t_menuMap->DeleteTemporaries();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL)
        return FALSE;
    if (m_hMenu == hMenu)
        return TRUE;
    if (m_hMenu != NULL)
        DestroyMenu();
    m_hMenu = hMenu;
    Menus().SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL && t_menuMap != NULL)
        t_menuMap->RemovePermanent(hMenu, this);
    m_hMenu = NULL;
    return hMenu;
}

/////////////////////////////////////////////////////////////////////////////
// CImageList

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) { return ImageLists().FromHandle(hImageList); }
CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return hImageList == NULL || t_imageListMap == NULL ? NULL : t_imageListMap->LookupPermanent(hImageList);
}
void PASCAL CImageList::DeleteTempMap()
{
    if (t_imageListMap != NULL)
        t_imageListMap->DeleteTemporaries();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return FALSE;
    if (m_hImageList == hImageList)
        return TRUE;
    if (m_hImageList != NULL)
        DeleteImageList();
    m_hImageList = hImageList;
    ImageLists().SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != NULL && t_imageListMap != NULL)
        t_imageListMap->RemovePermanent(hImageList, this);
    m_hImageList = NULL;
    return hImageList;
}
