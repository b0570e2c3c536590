// The GDI objects the program makes and frees itself (gdi_count.h): its import entries that make or free an object
// are pointed at counting ones.
#include "gdi_count.h"

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace walk {

namespace {

// Keeps a running record of the GDI handles the program itself holds. PointImports swaps entries
// in the program's import table for counting functions. Each of these calls the system's function
// through its saved real_ pointer, then enters the handle with Made or removes it with Freed. All
// of them share one map of live handles, guarded by this mutex, and Live and LiveByKind read that
// map under the same lock. GdiCount::Start must run first: objects made earlier are not in the
// map, and freeing them changes nothing.
std::mutex g_lock;
// The live objects and their kinds.
std::unordered_map<HANDLE, const char*>& LiveObjects()
{
    // Built at the first call, so it exists however early a counting function runs. The reference
    // is handed out without a lock: the caller holds g_lock for as long as it uses the map.
    static std::unordered_map<HANDLE, const char*> live;
    return live;
}

// Asks the system what the handle is. The answers are string literals, so the map can keep the
// bare pointers for the life of the program.
const char* KindOf(HGDIOBJ hObject)
{
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return "pen";
    case OBJ_BRUSH:
        return "brush";
    case OBJ_FONT:
        return "font";
    case OBJ_BITMAP:
        return "bitmap";
    case OBJ_REGION:
        return "region";
    case OBJ_PAL:
        return "palette";
    case OBJ_MEMDC:
        return "memory DC";
    case OBJ_DC:
        return "DC";
    case OBJ_METADC:
    case OBJ_ENHMETADC:
        return "metafile DC";
    // Also reached for a handle the system does not recognise, for which GetObjectType returns 0.
    default:
        return "other";
    }
}

// Enters a handle as live. A caller names the kind only where the handle's type would not tell it:
// a window's DC would otherwise be filed as plain "DC".
void Made(HANDLE hObject, const char* lpszKind = NULL)
{
    // A maker that failed returns NULL, which must not count as an object.
    if (hObject == NULL)
        return;
    // The system is asked before the lock is taken, so the lock covers the map alone.
    const char* lpszNamed = lpszKind != NULL ? lpszKind : KindOf((HGDIOBJ)hObject);
    std::lock_guard<std::mutex> guard(g_lock);
    // Assigning by key means a handle already present is counted once: a window with a DC of its
    // own gives the same handle at every GetDC.
    LiveObjects()[hObject] = lpszNamed;
}

// Takes a handle out of the count. Erasing one that was never entered does nothing, so the count
// cannot fall below zero.
void Freed(HANDLE hObject)
{
    if (hObject == NULL)
        return;
    std::lock_guard<std::mutex> guard(g_lock);
    LiveObjects().erase(hObject);
}

// A counting entry for each system call that makes an object: it calls the system's and counts what it made.
#define WALK_MAKER(ret, name, params, args)                                                                            \
    decltype(&::name) real_##name = NULL;                                                                              \
    ret WINAPI counting_##name params                                                                                  \
    {                                                                                                                  \
        const ret hMade = real_##name args;                                                                            \
        Made(hMade);                                                                                                   \
        return hMade;                                                                                                  \
    }

// Each line here defines a pair, such as real_CreatePen and counting_CreatePen. The real pointer
// stays NULL until PointImports fills it, so the counting function may be reached only through a
// swapped import entry. Its parameters and WINAPI convention must match the system's function
// exactly, because callers were compiled against that one.
WALK_MAKER(HPEN, CreatePen, (int a, int b, COLORREF c), (a, b, c))
WALK_MAKER(HPEN, CreatePenIndirect, (const LOGPEN* a), (a))
WALK_MAKER(HPEN, ExtCreatePen, (DWORD a, DWORD b, const LOGBRUSH* c, DWORD d, const DWORD* e), (a, b, c, d, e))
WALK_MAKER(HBRUSH, CreateSolidBrush, (COLORREF a), (a))
WALK_MAKER(HBRUSH, CreateHatchBrush, (int a, COLORREF b), (a, b))
WALK_MAKER(HBRUSH, CreatePatternBrush, (HBITMAP a), (a))
WALK_MAKER(HBRUSH, CreateBrushIndirect, (const LOGBRUSH* a), (a))
WALK_MAKER(HBRUSH, CreateDIBPatternBrushPt, (const VOID* a, UINT b), (a, b))
WALK_MAKER(HFONT, CreateFontA,
           (int a, int b, int c, int d, int e, DWORD f, DWORD g, DWORD h, DWORD i, DWORD j, DWORD k, DWORD l, DWORD m,
            LPCSTR n),
           (a, b, c, d, e, f, g, h, i, j, k, l, m, n))
WALK_MAKER(HFONT, CreateFontW,
           (int a, int b, int c, int d, int e, DWORD f, DWORD g, DWORD h, DWORD i, DWORD j, DWORD k, DWORD l, DWORD m,
            LPCWSTR n),
           (a, b, c, d, e, f, g, h, i, j, k, l, m, n))
WALK_MAKER(HFONT, CreateFontIndirectA, (const LOGFONTA* a), (a))
WALK_MAKER(HFONT, CreateFontIndirectW, (const LOGFONTW* a), (a))
WALK_MAKER(HBITMAP, CreateBitmap, (int a, int b, UINT c, UINT d, const VOID* e), (a, b, c, d, e))
WALK_MAKER(HBITMAP, CreateBitmapIndirect, (const BITMAP* a), (a))
WALK_MAKER(HBITMAP, CreateCompatibleBitmap, (HDC a, int b, int c), (a, b, c))
WALK_MAKER(HBITMAP, CreateDiscardableBitmap, (HDC a, int b, int c), (a, b, c))
WALK_MAKER(HBITMAP, CreateDIBitmap,
           (HDC a, const BITMAPINFOHEADER* b, DWORD c, const VOID* d, const BITMAPINFO* e, UINT f), (a, b, c, d, e, f))
WALK_MAKER(HBITMAP, CreateDIBSection, (HDC a, const BITMAPINFO* b, UINT c, VOID** d, HANDLE e, DWORD f),
           (a, b, c, d, e, f))
WALK_MAKER(HRGN, CreateRectRgn, (int a, int b, int c, int d), (a, b, c, d))
WALK_MAKER(HRGN, CreateRectRgnIndirect, (const RECT* a), (a))
WALK_MAKER(HRGN, CreateEllipticRgn, (int a, int b, int c, int d), (a, b, c, d))
WALK_MAKER(HRGN, CreateEllipticRgnIndirect, (const RECT* a), (a))
WALK_MAKER(HRGN, CreateRoundRectRgn, (int a, int b, int c, int d, int e, int f), (a, b, c, d, e, f))
WALK_MAKER(HRGN, CreatePolygonRgn, (const POINT* a, int b, int c), (a, b, c))
WALK_MAKER(HRGN, CreatePolyPolygonRgn, (const POINT* a, const INT* b, int c, int d), (a, b, c, d))
WALK_MAKER(HRGN, ExtCreateRegion, (const XFORM* a, DWORD b, const RGNDATA* c), (a, b, c))
WALK_MAKER(HRGN, PathToRegion, (HDC a), (a))
WALK_MAKER(HPALETTE, CreatePalette, (const LOGPALETTE* a), (a))
WALK_MAKER(HPALETTE, CreateHalftonePalette, (HDC a), (a))
WALK_MAKER(HDC, CreateCompatibleDC, (HDC a), (a))
WALK_MAKER(HDC, CreateDCA, (LPCSTR a, LPCSTR b, LPCSTR c, const DEVMODEA* d), (a, b, c, d))
WALK_MAKER(HDC, CreateDCW, (LPCWSTR a, LPCWSTR b, LPCWSTR c, const DEVMODEW* d), (a, b, c, d))
WALK_MAKER(HDC, CreateICA, (LPCSTR a, LPCSTR b, LPCSTR c, const DEVMODEA* d), (a, b, c, d))
WALK_MAKER(HDC, CreateICW, (LPCWSTR a, LPCWSTR b, LPCWSTR c, const DEVMODEW* d), (a, b, c, d))
WALK_MAKER(HBITMAP, LoadBitmapA, (HINSTANCE a, LPCSTR b), (a, b))
WALK_MAKER(HBITMAP, LoadBitmapW, (HINSTANCE a, LPCWSTR b), (a, b))
WALK_MAKER(HBITMAP, CreateMappedBitmap, (HINSTANCE a, INT_PTR b, UINT c, LPCOLORMAP d, int e), (a, b, c, d, e))
#undef WALK_MAKER

// A DC of a window, from the window system: given back by ReleaseDC.
#define WALK_WINDOW_DC(name, params, args)                                                                             \
    decltype(&::name) real_##name = NULL;                                                                              \
    HDC WINAPI counting_##name params                                                                                  \
    {                                                                                                                  \
        const HDC hDC = real_##name args;                                                                              \
        Made(hDC, "window DC");                                                                                        \
        return hDC;                                                                                                    \
    }
WALK_WINDOW_DC(GetDC, (HWND a), (a))
WALK_WINDOW_DC(GetWindowDC, (HWND a), (a))
WALK_WINDOW_DC(GetDCEx, (HWND a, HRGN b, DWORD c), (a, b, c))
#undef WALK_WINDOW_DC

decltype(&::ReleaseDC) real_ReleaseDC = NULL;
// The DC leaves the count only when the system says it was released. After a refusal it is still
// held and stays counted.
int WINAPI counting_ReleaseDC(HWND hWnd, HDC hDC)
{
    const int nReleased = real_ReleaseDC(hWnd, hDC);
    if (nReleased)
        Freed(hDC);
    return nReleased;
}

decltype(&::DeleteObject) real_DeleteObject = NULL;
// Serves pens, brushes, fonts, bitmaps, regions and palettes alike, since the handle alone is the
// map's key. A deletion that fails leaves the object counted as live.
BOOL WINAPI counting_DeleteObject(HGDIOBJ hObject)
{
    const BOOL bDeleted = real_DeleteObject(hObject);
    if (bDeleted)
        Freed(hObject);
    return bDeleted;
}

decltype(&::DeleteDC) real_DeleteDC = NULL;
// Ends the DCs that the CreateCompatibleDC, CreateDC and CreateIC entries counted; those from
// GetDC and its kin go through counting_ReleaseDC.
BOOL WINAPI counting_DeleteDC(HDC hDC)
{
    const BOOL bDeleted = real_DeleteDC(hDC);
    if (bDeleted)
        Freed(hDC);
    return bDeleted;
}

// An image loaded as a bitmap is the program's, unless the system shares it (LR_SHARED).
#define WALK_LOAD_IMAGE(name, text)                                                                                    \
    decltype(&::name) real_##name = NULL;                                                                              \
    HANDLE WINAPI counting_##name(HINSTANCE a, text b, UINT c, int d, int e, UINT f)                                   \
    {                                                                                                                  \
        const HANDLE hImage = real_##name(a, b, c, d, e, f);                                                           \
        if (c == IMAGE_BITMAP && (f & LR_SHARED) == 0)                                                                 \
            Made(hImage);                                                                                              \
        return hImage;                                                                                                 \
    }
// The second argument is the type of the name parameter, the one difference between the two
// versions. Icons and cursors pass through uncounted.
WALK_LOAD_IMAGE(LoadImageA, LPCSTR)
WALK_LOAD_IMAGE(LoadImageW, LPCWSTR)
#undef WALK_LOAD_IMAGE

decltype(&::CopyImage) real_CopyImage = NULL;
// The flags decide whether the original survives the copy, so both handles may need their entries
// changed.
HANDLE WINAPI counting_CopyImage(HANDLE hImage, UINT nType, int cx, int cy, UINT nFlags)
{
    const HANDLE hCopy = real_CopyImage(hImage, nType, cx, cy, nFlags);
    if (nType == IMAGE_BITMAP && hCopy != NULL) {
        // With LR_COPYDELETEORG the system deletes the original itself, without a call to
        // counting_DeleteObject, so it is removed here. If the same handle came back, the original
        // is still alive and must stay.
        if ((nFlags & LR_COPYDELETEORG) != 0 && hCopy != hImage)
            Freed(hImage);
        Made(hCopy);
    }
    return hCopy;
}

// The icon's bitmaps come as copies the caller deletes.
decltype(&::GetIconInfo) real_GetIconInfo = NULL;
// A colour icon adds two bitmaps to the count. A black and white one has a NULL hbmColor, which
// Made ignores, and adds one.
BOOL WINAPI counting_GetIconInfo(HICON hIcon, PICONINFO pInfo)
{
    const BOOL bGot = real_GetIconInfo(hIcon, pInfo);
    if (bGot) {
        Made(pInfo->hbmMask);
        Made(pInfo->hbmColor);
    }
    return bGot;
}

// Handed to the system for good.
decltype(&::SetWindowRgn) real_SetWindowRgn = NULL;
// After success the system owns the region and the program must not delete it, so no DeleteObject
// will come to balance the count. After a failure the region is still the caller's. A NULL region,
// which clears the window's, is ignored by Freed.
int WINAPI counting_SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    const int nSet = real_SetWindowRgn(hWnd, hRgn, bRedraw);
    if (nSet)
        Freed(hRgn);
    return nSet;
}

decltype(&::SetClipboardData) real_SetClipboardData = NULL;
HANDLE WINAPI counting_SetClipboardData(UINT nFormat, HANDLE hData)
{
    const HANDLE hSet = real_SetClipboardData(nFormat, hData);
    // Of the formats, only these two are treated as GDI handles given away; text and the like are
    // memory handles that were never counted.
    if (hSet != NULL && (nFormat == CF_BITMAP || nFormat == CF_PALETTE))
        Freed(hData);
    return hSet;
}

// One import to redirect. The void pointers let functions of different signatures share a table.
struct Hook
{
    // Compared exactly with the name in the import table, including a final A or W.
    const char* name;
    // Where to save the system's address, which the counting function calls through.
    void** real;
    void* counting;
};

// For GetDC this gives {"GetDC", &real_GetDC, &counting_GetDC}, so the three parts cannot drift
// apart.
#define WALK_HOOK(name) {#name, (void**)&real_##name, (void*)&counting_##name}
// The tables are split by the library each function is imported from. PointImports looks only
// under the library it is given, so a hook listed in the wrong table is never matched.
const Hook kGdiHooks[] = {
    WALK_HOOK(CreatePen),          WALK_HOOK(CreatePenIndirect),     WALK_HOOK(ExtCreatePen),
    WALK_HOOK(CreateSolidBrush),   WALK_HOOK(CreateHatchBrush),      WALK_HOOK(CreatePatternBrush),
    WALK_HOOK(CreateBrushIndirect), WALK_HOOK(CreateDIBPatternBrushPt), WALK_HOOK(CreateFontA),
    WALK_HOOK(CreateFontW),        WALK_HOOK(CreateFontIndirectA),   WALK_HOOK(CreateFontIndirectW),
    WALK_HOOK(CreateBitmap),       WALK_HOOK(CreateBitmapIndirect),  WALK_HOOK(CreateCompatibleBitmap),
    WALK_HOOK(CreateDiscardableBitmap), WALK_HOOK(CreateDIBitmap),   WALK_HOOK(CreateDIBSection),
    WALK_HOOK(CreateRectRgn),      WALK_HOOK(CreateRectRgnIndirect), WALK_HOOK(CreateEllipticRgn),
    WALK_HOOK(CreateEllipticRgnIndirect), WALK_HOOK(CreateRoundRectRgn), WALK_HOOK(CreatePolygonRgn),
    WALK_HOOK(CreatePolyPolygonRgn), WALK_HOOK(ExtCreateRegion),     WALK_HOOK(PathToRegion),
    WALK_HOOK(CreatePalette),      WALK_HOOK(CreateHalftonePalette), WALK_HOOK(CreateCompatibleDC),
    WALK_HOOK(CreateDCA),          WALK_HOOK(CreateDCW),             WALK_HOOK(CreateICA),
    WALK_HOOK(CreateICW),          WALK_HOOK(DeleteObject),          WALK_HOOK(DeleteDC),
};
const Hook kUserHooks[] = {
    WALK_HOOK(GetDC),        WALK_HOOK(GetWindowDC),  WALK_HOOK(GetDCEx),       WALK_HOOK(ReleaseDC),
    WALK_HOOK(LoadBitmapA),  WALK_HOOK(LoadBitmapW),  WALK_HOOK(LoadImageA),    WALK_HOOK(LoadImageW),
    WALK_HOOK(CopyImage),    WALK_HOOK(GetIconInfo),  WALK_HOOK(SetWindowRgn),  WALK_HOOK(SetClipboardData),
};
const Hook kCommonControlHooks[] = {WALK_HOOK(CreateMappedBitmap)};
#undef WALK_HOOK

// Points the module's import entries from the library (by name) at the counting ones: the number pointed.
int PointImports(HMODULE hModule, const char* lpszLibrary, const Hook* pHooks, size_t nHooks)
{
    // A module handle is the address the image is loaded at. The offsets in its headers are
    // relative to it, hence the additions below.
    BYTE* pBase = (BYTE*)hModule;
    const IMAGE_DOS_HEADER* pDos = (const IMAGE_DOS_HEADER*)pBase;
    const IMAGE_NT_HEADERS* pNt = (const IMAGE_NT_HEADERS*)(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return 0;
    int nPointed = 0;
    for (const IMAGE_IMPORT_DESCRIPTOR* pImport = (const IMAGE_IMPORT_DESCRIPTOR*)(pBase + imports.VirtualAddress);
         pImport->Name != 0; pImport++) {
        // Library names are compared without regard to case, as linkers write them either way.
        // Without OriginalFirstThunk there is no list of names left to read, because the loader
        // has overwritten the other list with addresses.
        if (lstrcmpiA((const char*)(pBase + pImport->Name), lpszLibrary) != 0 || pImport->OriginalFirstThunk == 0)
            continue;
        const IMAGE_THUNK_DATA* pNames = (const IMAGE_THUNK_DATA*)(pBase + pImport->OriginalFirstThunk);
        IMAGE_THUNK_DATA* pEntries = (IMAGE_THUNK_DATA*)(pBase + pImport->FirstThunk);
        // The two arrays run in parallel: entry i of the names tells which function's address
        // entry i of the other holds. They must advance together, and a zero ends the list.
        for (; pNames->u1.AddressOfData != 0; pNames++, pEntries++) {
            // A function imported by number has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(pNames->u1.Ordinal))
                continue;
            const char* lpszName = (const char*)((const IMAGE_IMPORT_BY_NAME*)(pBase + pNames->u1.AddressOfData))->Name;
            for (size_t i = 0; i < nHooks; i++) {
                if (strcmp(lpszName, pHooks[i].name) != 0)
                    continue;
                DWORD dwOld = 0;
                // The import table may lie in read-only memory. If it cannot be opened for
                // writing, the entry stays as it was and is not counted as pointed.
                if (!::VirtualProtect(&pEntries->u1.Function, sizeof(pEntries->u1.Function), PAGE_READWRITE, &dwOld))
                    break;
                *pHooks[i].real = (void*)pEntries->u1.Function;
                // Written only after the system's address has been saved: from here on a call may
                // arrive in the counting function, which needs that address.
                pEntries->u1.Function = (ULONG_PTR)pHooks[i].counting;
                ::VirtualProtect(&pEntries->u1.Function, sizeof(pEntries->u1.Function), dwOld, &dwOld);
                nPointed++;
                break;
            }
        }
    }
    return nPointed;
}

} // namespace

// Succeeds when two imports, one that makes and one that frees, have their real addresses saved.
// The other hooks may be absent, since a program imports only what it uses.
bool GdiCount::Start()
{
    static int nPointed = -1;
    // The pass must run only once. A second would save the counting functions as the real ones,
    // and each would then call itself without end. Any result from 0 up, even nothing pointed,
    // marks it as done.
    if (nPointed < 0) {
        // NULL means the program's own executable; the import tables of the DLLs it loads are left
        // alone.
        const HMODULE hProgram = ::GetModuleHandle(NULL);
        nPointed = PointImports(hProgram, "gdi32.dll", kGdiHooks, sizeof(kGdiHooks) / sizeof(kGdiHooks[0])) +
                   PointImports(hProgram, "user32.dll", kUserHooks, sizeof(kUserHooks) / sizeof(kUserHooks[0])) +
                   PointImports(hProgram, "comctl32.dll", kCommonControlHooks,
                                sizeof(kCommonControlHooks) / sizeof(kCommonControlHooks[0]));
    }
    // Every program that draws imports at least the object makers and DeleteObject.
    return real_DeleteObject != NULL && real_CreateSolidBrush != NULL;
}

int GdiCount::Live()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return (int)LiveObjects().size();
}

std::map<std::string, int> GdiCount::LiveByKind()
{
    std::map<std::string, int> kinds;
    std::lock_guard<std::mutex> guard(g_lock);
    // The kinds are gathered by their text: two pens and a brush give "brush" 1 and "pen" 2. A
    // kind with nothing live has no entry, and the numbers add up to what Live would return at
    // that moment.
    for (const auto& entry : LiveObjects())
        kinds[entry.second]++;
    return kinds;
}

} // namespace walk
