// The central group: its markers' images and regions inside the group, the diamond, the group window and its
// drawing in each marker style.
#include "UIXSDCentralGroup.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXSmartDockingParams.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXSDCentralGroup, CObject)

namespace {

const int kFirstCentral = 4;
const int kMiddle = 8;
// How far the central markers of styles 3 and 4 are drawn toward the centre.
const int kInwardShift = 2;
// The width of the part of a style-1 central marker that the open frame leaves toward the centre.
const int kOpenSide = 7;

// One row per marker style, found with style - 1: style 3 reads the third row, size 114 and inset
// 5. A baseId of 0, as in style 1, loads no base image, and Draw then paints the diamond instead.
struct GroupLook
{
    int size;
    int inset;
    UINT baseId;
};

// Group size, inset and base image by style 1 to 4.
const GroupLook kGroupLooks[] = {{88, 9, 0}, {110, 5, IDB_UIX_SD2_BASE}, {114, 5, IDB_UIX_SD3_BASE},
                                 {114, 5, IDB_UIX_SD4_BASE}};

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Central markers

CUIXSDCentralGroupMarker::CUIXSDCentralGroupMarker()
    : group(NULL), borderColor((COLORREF)-1), posInGroup(0, 0), visible(TRUE)
{
}

CUIXSDCentralGroupMarker::~CUIXSDCentralGroupMarker() = default;

// Prepares one marker for the current look and can run again on the same object, as Create calls
// it at each rebuild. The images come first, since the position and the region depend on their
// size.
void CUIXSDCentralGroupMarker::InitInGroup(int nMarker, CUIXSDCentralGroup* pGroup)
{
    number = nMarker;
    group = pGroup;
    highlighted = FALSE;
    visible = TRUE;
    CUIXSmartDockingParams& params = CUIXSmartDockingParams::Get();
    InitImages(params);
    const int nStyle = GetMarkerStyle();
    // Only built-in images overwrite the shared group size and inset; custom ones use the values
    // already in the parameters. The range check keeps the table index within 0 to 3.
    if (defaultImages && nStyle >= 1 && nStyle <= 4) {
        params.centralGroupWidth = params.centralGroupHeight = kGroupLooks[nStyle - 1].size;
        params.centralGroupInset = kGroupLooks[nStyle - 1].inset;
    }
    COLORREF colorBase = 0;
    CUIXVisualManager::GetInstance()->GetSmartDockingMarkerColors(colorBase, borderColor);
    // A CPen that still holds a handle can't be created again, so the pens of an earlier call go
    // first.
    if (borderPen.GetSafeHandle() != NULL)
        borderPen.DeleteObject();
    if (highlightPen.GetSafeHandle() != NULL)
        highlightPen.DeleteObject();
    borderPen.CreatePen(PS_SOLID, 1, borderColor);
    highlightPen.CreatePen(PS_SOLID, 1, CUIXMarkerBmpWnd::kHighlightFrameColor);
    const int W = params.centralGroupWidth, H = params.centralGroupHeight;
    const CSize size = image.GetImageWell() != NULL ? image.GetImageSize() : CSize(0, 0);
    const int w = size.cx, h = size.cy;
    // Each outer marker touches one edge of the group and is centred along it. With a group of 88
    // and 30 x 30 images, marker 4 lies at (0, 29), 5 at (58, 29), 6 at (29, 0), 7 at (29, 58) and
    // the middle one at (29, 29).
    switch (nMarker) {
    case 4: posInGroup = CPoint(0, (H - h) / 2); break;
    case 5: posInGroup = CPoint(W - w, (H - h) / 2); break;
    case 6: posInGroup = CPoint((W - w) / 2, 0); break;
    case 7: posInGroup = CPoint((W - w) / 2, H - h); break;
    default: posInGroup = CPoint((W - w) / 2, (H - h) / 2); break;
    }
    DestroyRegion();
    if (image.GetImageWell() != NULL) {
        // The region comes in bitmap coordinates. Moving it by posInGroup puts it in the group
        // window's client coordinates, which IsPtIn and the joined window shape rely on.
        region = CUIXToolBarImages::CreateRegionFromBitmap(image.GetImageWell(), params.transparentColor);
        if (region != NULL)
            ::OffsetRgn(region, posInGroup.x, posInGroup.y);
    }
    width = w;
    height = h;
}

void CUIXSDCentralGroupMarker::DestroyRegion()
{
    if (region != NULL)
        ::DeleteObject(region);
    region = NULL;
}

void CUIXSDCentralGroupMarker::Highlight(BOOL bOn)
{
    if (highlighted == bOn)
        return;
    highlighted = bOn;
    // Markers have no windows of their own, so a changed state is shown by redrawing the group's
    // window.
    if (group != NULL)
        group->GetWnd().Redraw();
}

// Tests the marker's real outline, not its rectangle, so a point on a transparent corner is a
// miss. A hidden marker or group window is never hit.
BOOL CUIXSDCentralGroupMarker::IsPtIn(CPoint ptScreen) const
{
    if (!visible || group == NULL || group->GetWnd().GetSafeHwnd() == NULL ||
        !group->GetWnd().IsWindowVisible() || region == NULL)
        return FALSE;
    CPoint pt = ptScreen;
    group->GetWnd().ScreenToClient(&pt);
    return ::PtInRegion(region, pt.x, pt.y);
}

void CUIXSDCentralGroupMarker::SetVisible(BOOL bVisible, BOOL bRedraw)
{
    if (visible == bVisible)
        return;
    visible = bVisible;
    // With bRedraw FALSE the caller must redraw the window itself, as AdjustPos does after
    // switching the middle marker.
    if (bRedraw && group != NULL)
        group->GetWnd().Redraw();
}

void CUIXSDCentralGroupMarker::Draw(CDC* pDC, BOOL bAlpha)
{
    const BOOL bHasHighlighted = highlightedImage.GetImageWell() != NULL;
    // Without a highlighted image, both states use the normal one.
    CUIXToolBarImages& shown = highlighted && bHasHighlighted ? highlightedImage : image;
    if (shown.GetImageWell() == NULL)
        return;
    const int nStyle = GetMarkerStyle();
    CPoint pt = posInGroup;
    if (nStyle == 3 || nStyle == 4) {
        static const CSize shifts[] = {CSize(kInwardShift, 0), CSize(-kInwardShift, 0), CSize(0, kInwardShift),
                                       CSize(0, -kInwardShift), CSize(0, 0)};
        // Markers 4 to 7 map to entries 0 to 3: the left one moves 2 pixels right, the right one 2
        // left, the top one down and the bottom one up. Only the picture moves; the hit region
        // stays where InitInGroup put it.
        pt += shifts[number == kMiddle ? 4 : number - kFirstCentral];
    }
    const CSize size = shown.GetImageSize();
    if (bAlpha) {
        CRect rectDest(pt, size);
        CRect rectSource(CPoint(0, 0), size);
        // Cutting the same border off both rectangles keeps the image at its own scale and place.
        // With no inset, an empty source rectangle is passed instead.
        rectDest.DeflateRect(imageInset, imageInset);
        rectSource.DeflateRect(imageInset, imageInset);
        shown.DrawInRect(pDC, rectDest, 0, 0, 0, imageInset != 0 ? rectSource : CRect(0, 0, 0, 0),
                         highlighted ? kHighlightedAlpha : kNormalAlpha);
        return;
    }
    UIX_IMAGE_DRAW_STATE state;
    if (shown.BeginDraw(state)) {
        // When both states share one image, the flag before the 255 is all that differs between
        // their calls: it is set for the state without highlight.
        shown.DrawImage(pDC, pt.x, pt.y, 0, FALSE, FALSE, FALSE, FALSE, !highlighted && !bHasHighlighted, 255);
        shown.EndDraw(state);
    }
    // The open frame and its shading belong to the built-in style 1 images alone.
    if (!defaultImages || nStyle != 1 || region == NULL)
        return;
    CRect r;
    ::GetRgnBox(region, r);
    CPen* pOld = pDC->SelectObject(highlighted ? &highlightPen : &borderPen);
    BOOL bVertical = FALSE;
    switch (number) {
    case 4:
        // Each frame has three sides and is open toward the group's centre. A left marker whose
        // box spans x 0 to 30 gets its lines from x 23 to x 0 and back, leaving 7 pixels without a
        // frame.
        r.right -= kOpenSide;
        pDC->MoveTo(r.right, r.top); pDC->LineTo(r.left, r.top); pDC->LineTo(r.left, r.bottom);
        pDC->LineTo(r.right, r.bottom);
        break;
    case 5:
        r.left += kOpenSide;
        // The right edge of a region box is exclusive, so the last column inside it is r.right -
        // 1.
        pDC->MoveTo(r.left, r.top); pDC->LineTo(r.right - 1, r.top); pDC->LineTo(r.right - 1, r.bottom);
        pDC->LineTo(r.left, r.bottom);
        break;
    case 6:
        r.bottom -= kOpenSide;
        pDC->MoveTo(r.left, r.bottom); pDC->LineTo(r.left, r.top); pDC->LineTo(r.right, r.top);
        pDC->LineTo(r.right, r.bottom);
        bVertical = TRUE;
        break;
    case 7:
        r.top += kOpenSide;
        pDC->MoveTo(r.left, r.top); pDC->LineTo(r.left, r.bottom - 1); pDC->LineTo(r.right, r.bottom - 1);
        pDC->LineTo(r.right, r.top);
        bVertical = TRUE;
        break;
    default:
        // The middle marker gets no open frame, but the pen selected above must still be put back.
        pDC->SelectObject(pOld);
        return;
    }
    // The marker's pens must not stay selected in the device context, because InitInGroup deletes
    // them when the look is rebuilt.
    pDC->SelectObject(pOld);
    DrawMarkerShading(pDC, r, bVertical);
}

//////////////////////////////////////////////////////////////////////////////
// The group window

BEGIN_MESSAGE_MAP(CUIXCentralGroupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUIXCentralGroupWnd::CUIXCentralGroupWnd() : group(NULL), shownPicture(NULL)
{
}

CUIXCentralGroupWnd::~CUIXCentralGroupWnd()
{
    DropPictures();
}

// The cache owns its bitmaps as raw handles, so they are deleted here. shownPicture is one of
// those handles and must be cleared with them.
void CUIXCentralGroupWnd::DropPictures()
{
    for (const Drawn& drawn : pictures)
        ::DeleteObject(drawn.bitmap);
    pictures.clear();
    shownPicture = NULL;
}

// The result points into the vector and is valid only until Picture or DropPictures changes it.
const CUIXCentralGroupWnd::Drawn* CUIXCentralGroupWnd::FindPicture(HBITMAP hPicture) const
{
    for (const Drawn& drawn : pictures)
        if (drawn.bitmap == hPicture)
            return &drawn;
    return NULL;
}

// Finds the smallest rectangle holding every pixel that differs. Both pictures must have the
// current client size, because the rows are stepped by its width.
CRect CUIXCentralGroupWnd::ChangedArea(const Drawn& before, const Drawn& after) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int cx = rectClient.Width(), cy = rectClient.Height();
    // Starts inside out so that the first differing pixel sets all four sides. In a client 88
    // high, a single difference at x 10 in row 0 gives (10, 87, 11, 88).
    CRect rectChanged(cx, cy, 0, 0);
    // The sections' rows run bottom-up.
    for (int row = 0; row < cy; row++) {
        const DWORD* pBefore = before.pixels + (size_t)row * cx;
        const DWORD* pAfter = after.pixels + (size_t)row * cx;
        for (int x = 0; x < cx; x++) {
            if (pBefore[x] == pAfter[x])
                continue;
            const int y = cy - 1 - row;
            rectChanged.left = std::min<int>(rectChanged.left, x);
            rectChanged.right = std::max<int>(rectChanged.right, x + 1);
            rectChanged.top = std::min<int>(rectChanged.top, y);
            rectChanged.bottom = std::max<int>(rectChanged.bottom, y + 1);
        }
    }
    // With no difference the rectangle is still inside out, so it is replaced by a plain empty
    // one.
    return rectChanged.IsRectEmpty() ? CRect(0, 0, 0, 0) : rectChanged;
}

HBITMAP CUIXCentralGroupWnd::Picture(BOOL bAlpha)
{
    // The top bit keeps alpha pictures apart from the others; GetDrawState uses only the low 11
    // bits.
    const DWORD state = group->GetDrawState() | (bAlpha ? 0x80000000 : 0);
    // The key holds neither the window size nor the colours, so the cache must be emptied when
    // either changes; Create does this through TakeBrushes.
    for (const Drawn& drawn : pictures)
        if (drawn.state == state)
            return drawn.bitmap;
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.IsRectEmpty())
        return NULL;
    LPBYTE pBits = NULL;
    HBITMAP hPicture = CUIXDrawManager::CreateDibSection32(rectClient.Size(), &pBits);
    if (hPicture == NULL || pBits == NULL) {
        if (hPicture != NULL)
            ::DeleteObject(hPicture);
        return NULL;
    }
    CDC dcMem;
    dcMem.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hPicture);
    if (!bAlpha && CUIXSmartDockingMarker::LayeredWindowsAvailable())
        dcMem.FillSolidRect(rectClient, CUIXSmartDockingParams::Get().transparentColor);
    // GDI may batch its calls, so the flush after this drawing is needed before ChangedArea reads
    // the pixels straight from memory.
    group->Draw(&dcMem, &backgroundBrush, &borderBrush, rectClient);
    ::GdiFlush();
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    // A handful of states occur in a drag; past that the oldest goes.
    const size_t kMaxPictures = 16;
    // If the oldest picture is the one on screen, shownPicture is cleared, and the next Redraw,
    // having nothing to compare with, repaints the whole window.
    if (pictures.size() == kMaxPictures) {
        if (pictures.front().bitmap == shownPicture)
            shownPicture = NULL;
        ::DeleteObject(pictures.front().bitmap);
        pictures.erase(pictures.begin());
    }
    pictures.push_back(Drawn{state, hPicture, reinterpret_cast<const DWORD*>(pBits)});
    return hPicture;
}

// Takes the colours of the current look. A group colour in the parameters wins unless it is -1;
// otherwise the visual manager's colour is used, with white as the background in styles 3 and 4.
void CUIXCentralGroupWnd::TakeBrushes()
{
    COLORREF colorBase = 0, colorBorder = 0;
    CUIXVisualManager::GetInstance()->GetSmartDockingMarkerColors(colorBase, colorBorder);
    const int nStyle = CUIXSmartDockingMarker::GetMarkerStyle();
    if (nStyle == 3 || nStyle == 4)
        colorBase = RGB(255, 255, 255);
    const CUIXSmartDockingParams& params = CUIXSmartDockingParams::Get();
    // The cached pictures were drawn with the old brushes, so they go together with them.
    DropPictures();
    if (backgroundBrush.GetSafeHandle() != NULL)
        backgroundBrush.DeleteObject();
    if (borderBrush.GetSafeHandle() != NULL)
        borderBrush.DeleteObject();
    backgroundBrush.CreateSolidBrush(params.centralGroupBackgroundColor != (COLORREF)-1
                                         ? params.centralGroupBackgroundColor
                                         : colorBase);
    borderBrush.CreateSolidBrush(params.centralGroupBorderColor != (COLORREF)-1 ? params.centralGroupBorderColor
                                                                                 : colorBorder);
}

void CUIXCentralGroupWnd::OnPaint()
{
    CPaintDC dc(this);
    if (group == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    HBITMAP hPicture = Picture(FALSE);
    // Records what the screen now shows, for Redraw to compare against. A failed picture stores
    // NULL, which makes the next Redraw repaint everything.
    shownPicture = hPicture;
    if (hPicture == NULL)
        return;
    CDC dcPicture;
    dcPicture.CreateCompatibleDC(&dc);
    HGDIOBJ hOld = ::SelectObject(dcPicture.GetSafeHdc(), hPicture);
    dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dcPicture, 0, 0, SRCCOPY);
    ::SelectObject(dcPicture.GetSafeHdc(), hOld);
}

// Brings the window up to date with the markers' state. Without alpha it invalidates the changed
// part and OnPaint copies the picture; with alpha it hands over the whole picture at once, without
// a paint message.
void CUIXCentralGroupWnd::Redraw()
{
    if (GetSafeHwnd() == NULL || group == NULL)
        return;
    if (!CUIXSmartDockingMarker::IsAlphaStyle()) {
        // A shown window is repainted where its picture changes only.
        const Drawn* pBefore = IsWindowVisible() ? FindPicture(shownPicture) : NULL;
        const Drawn* pAfter = pBefore != NULL ? FindPicture(Picture(FALSE)) : NULL;
        // Picture may have added an entry or dropped the oldest, which moves the vector's
        // elements, so the earlier pointer can't be used any more and is looked up again.
        pBefore = FindPicture(shownPicture);
        if (pBefore == NULL || pAfter == NULL) {
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return;
        }
        const CRect rectChanged = ChangedArea(*pBefore, *pAfter);
        // If nothing differs, shownPicture keeps naming the old state's bitmap, which holds the
        // same pixels as the new one.
        if (!rectChanged.IsRectEmpty())
            RedrawWindow(rectChanged, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    HBITMAP hPicture = Picture(TRUE);
    if (hPicture == NULL)
        return;
    CDC dcPicture;
    dcPicture.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(dcPicture.GetSafeHdc(), hPicture);
    CUIXMarkerBmpWnd::ShowLayeredImage(this, 255, &dcPicture);
    ::SelectObject(dcPicture.GetSafeHdc(), hOld);
}

// Swallows WM_CLOSE, whose default handling would destroy the window; the group alone decides when
// that happens.
void CUIXCentralGroupWnd::OnClose()
{
}

BOOL CUIXCentralGroupWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint covers the whole client area and erasing
    // first would only flicker.
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The group

CUIXSDCentralGroup::CUIXSDCentralGroup() : created(FALSE), middleVisible(FALSE), layered(FALSE), alphaWindow(FALSE),
      colorKey((COLORREF)-1)
{
    window.SetGroup(this);
    window.TakeBrushes();
}

CUIXSDCentralGroup::~CUIXSDCentralGroup()
{
    Destroy();
}

// Gives a pointer into the group's own array for numbers 4 to 8, and NULL for any other.
CUIXSmartDockingMarker* CUIXSDCentralGroup::GetMarker(int nMarker)
{
    return nMarker >= kFirstCentral && nMarker <= kMiddle ? &centralMarkers[nMarker - kFirstCentral] : NULL;
}

// Builds the group, or rebuilds it for a new look. The markers come first, because they set the
// shared group size and inset and their joined regions give the box from which the diamond and the
// window size are worked out.
void CUIXSDCentralGroup::Create(CWnd* pOwner)
{
    CUIXSmartDockingParams& params = CUIXSmartDockingParams::Get();
    CRgn joined;
    joined.CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < 5; i++) {
        centralMarkers[i].InitInGroup(kFirstCentral + i, this);
        if (centralMarkers[i].GetRegion() != NULL)
            ::CombineRgn((HRGN)joined.GetSafeHandle(), (HRGN)joined.GetSafeHandle(), centralMarkers[i].GetRegion(),
                         RGN_OR);
    }
    const int nStyle = CUIXSmartDockingMarker::GetMarkerStyle();
    // A base bitmap set in the parameters wins over the style's own.
    UINT nBaseID = params.centralGroupBaseBitmapId;
    if (nBaseID == 0 && nStyle >= 1 && nStyle <= 4)
        nBaseID = kGroupLooks[nStyle - 1].baseId;
    baseImage.Clear();
    if (nBaseID != 0) {
        baseImage.mapTo3dColors = FALSE;
        baseImage.alwaysUseFaded = TRUE;
        if (baseImage.LoadFromResourceId(nBaseID)) {
            baseImage.SetSingleImage();
            if (baseImage.GetTransparentColor() != params.transparentColor)
                baseImage.SetTransparentColor(params.transparentColor);
        }
    }
    CRect rectBox;
    joined.GetRgnBox(rectBox);
    CRect rectDiamond = rectBox;
    // For style 1 with markers reaching all edges of the 88 x 88 group, the inset of 9 gives a
    // rectangle from 9 to 79 with its middle at 44. The diamond's corners are then (9, 44), (44,
    // 79), (79, 44) and (44, 9).
    rectDiamond.DeflateRect(params.centralGroupInset, params.centralGroupInset);
    const int midX = (rectDiamond.left + rectDiamond.right) / 2, midY = (rectDiamond.top + rectDiamond.bottom) / 2;
    POINT points[] = {{rectDiamond.left, midY}, {midX, rectDiamond.bottom}, {rectDiamond.right, midY},
                      {midX, rectDiamond.top}};
    if (diamond.GetSafeHandle() != NULL)
        diamond.DeleteObject();
    diamond.CreatePolygonRgn(points, 4, ALTERNATE);
    // Markers and diamond together form the group's outline; its box gives the window's size.
    joined.CombineRgn(&joined, &diamond, RGN_OR);
    joined.GetRgnBox(rectBox);

    // Must run before anything is drawn below, or pictures of the previous look would be found in
    // the cache.
    window.TakeBrushes();
    const BOOL bLayered = CUIXSmartDockingMarker::LayeredWindowsAvailable();
    const BOOL bAlpha = CUIXSmartDockingMarker::IsAlphaStyle();
    // Draw leaves the middle marker out until AdjustPos is called with nMiddle 1.
    middleVisible = FALSE;
    // A group built again for a new look keeps a window of the same kind and draws its picture again.
    if (window.GetSafeHwnd() != NULL &&
        (layered != bLayered || (bLayered && alphaWindow != bAlpha)))
        window.DestroyWindow();
    if (window.GetSafeHwnd() == NULL) {
        // The remembered colour key belongs to one window: a new window starts from -1, while a
        // kept window keeps its value.
        colorKey = (COLORREF)-1;
        window.CreateEx(WS_EX_TOPMOST | (bLayered ? WS_EX_LAYERED : 0), AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC),
                        _T(""), WS_POPUP, rectBox, pOwner, 0);
    } else {
        CRect rectWindow;
        window.GetWindowRect(rectWindow);
        if (rectWindow.Size() != rectBox.Size())
            window.SetWindowPos(NULL, 0, 0, rectBox.Width(), rectBox.Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        // A hidden window is painted whole when it shows.
        if (window.IsWindowVisible())
            window.Invalidate(FALSE);
    }
    window.SetGroup(this);
    layered = bLayered;
    alphaWindow = bLayered && bAlpha;
    // The outline is made in one of three ways: an alpha window gets its picture with per-pixel
    // transparency, a plain layered window hides the transparent colour by a colour key, and
    // without layered windows the joined region clips the window.
    if (bLayered) {
        if (bAlpha)
            window.Redraw();
        else
            CUIXMarkerBmpWnd::SetColorKey(&window, colorKey, params.transparentColor);
    } else {
        // The window owns the region from here on.
        window.SetWindowRgn((HRGN)joined.Detach(), FALSE);
    }
    created = TRUE;
}

// Frees the regions, window, pictures and diamond. The created flag makes a second call, such as
// the destructor's after an explicit one, do nothing.
void CUIXSDCentralGroup::Destroy()
{
    if (!created)
        return;
    for (CUIXSDCentralGroupMarker& marker : centralMarkers)
        marker.DestroyRegion();
    if (window.GetSafeHwnd() != NULL)
        window.DestroyWindow();
    window.DropPictures();
    if (diamond.GetSafeHandle() != NULL)
        diamond.DeleteObject();
    created = FALSE;
}

void CUIXSDCentralGroup::Show(BOOL bShow)
{
    // Showing without activation leaves the focus and the active window as they are.
    if (window.GetSafeHwnd() != NULL)
        window.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CUIXSDCentralGroup::GetWindowRect(CRect& rect) const
{
    if (window.GetSafeHwnd() == NULL)
        rect.SetRectEmpty();
    else
        window.GetWindowRect(rect);
}

void CUIXSDCentralGroup::SetMarkerVisible(int nMarker, BOOL bVisible, BOOL bRedraw)
{
    if (nMarker < kFirstCentral || nMarker > kMiddle)
        return;
    centralMarkers[nMarker - kFirstCentral].SetVisible(bVisible, bRedraw);
}

BOOL CUIXSDCentralGroup::IsMarkerVisible(int nMarker) const
{
    return nMarker >= kFirstCentral && nMarker <= kMiddle && centralMarkers[nMarker - kFirstCentral].IsVisible();
}

// Centres the group over rect, given in screen coordinates. nMiddle is 1 to show the middle
// marker, 0 to hide it and -1 to leave it. Returns TRUE only if the window moved, so a change of
// the middle marker alone gives FALSE.
BOOL CUIXSDCentralGroup::AdjustPos(CRect rect, int nMiddle)
{
    if (window.GetSafeHwnd() == NULL)
        return FALSE;
    if (nMiddle != -1 && middleVisible != (nMiddle == 1)) {
        middleVisible = nMiddle == 1;
        // The marker's own redraw is held back so that the window is redrawn once, after both
        // flags agree.
        centralMarkers[kMiddle - kFirstCentral].SetVisible(middleVisible, FALSE);
        window.Redraw();
    }
    CRect rectClient, rectWindow;
    window.GetClientRect(rectClient);
    window.GetWindowRect(rectWindow);
    // Half the window size is taken off the centre of rect: for x from 100 to 500 and a client
    // width of 88, (100 + 500 - 88) >> 1 = 256, which puts the window's middle at 300.
    const CPoint pt((rect.left + rect.right + rectClient.left - rectClient.right) >> 1,
                    (rect.top + rect.bottom + rectClient.top - rectClient.bottom) >> 1);
    if (pt == rectWindow.TopLeft())
        return FALSE;
    window.SetWindowPos(&CWnd::wndTopMost, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    if (CUIXSmartDockingMarker::IsAlphaStyle())
        window.Redraw();
    return TRUE;
}

// Packs what can change between rebuilds into the picture cache's key: bit 0 for the middle, bits
// 1 to 5 for visible and 6 to 10 for highlighted markers. All five visible, the middle off and
// marker 5 highlighted give 0x3E | 0x80 = 0xBE. A new state that affects Draw must be added here,
// or Picture returns an outdated bitmap.
DWORD CUIXSDCentralGroup::GetDrawState() const
{
    DWORD state = middleVisible ? 1 : 0;
    for (int i = 0; i < 5; i++) {
        if (centralMarkers[i].IsVisible())
            state |= 2u << i;
        if (centralMarkers[i].IsHighlighted())
            state |= 0x40u << i;
    }
    return state;
}

// Paints from back to front: the transparent colour, the base image or diamond, then the markers.
// Alpha drawing skips the fill, since the colour would show up as real pixels.
void CUIXSDCentralGroup::Draw(CDC* pDC, CBrush* pBackground, CBrush* pBorder, CRect rect)
{
    const BOOL bAlpha = CUIXSmartDockingMarker::IsAlphaStyle();
    const CUIXSmartDockingParams& params = CUIXSmartDockingParams::Get();
    if (!bAlpha)
        pDC->FillSolidRect(rect, params.transparentColor);
    if (baseImage.GetImageWell() != NULL) {
        baseImage.DrawInRect(pDC, rect, 0, 1, 1, CRect(0, 0, 0, 0), bAlpha ? CUIXSmartDockingMarker::kNormalAlpha : 255);
    } else if (diamond.GetSafeHandle() != NULL) {
        pDC->FillRgn(&diamond, pBackground);
        const CUIXSDCentralGroupMarker& middle = centralMarkers[kMiddle - kFirstCentral];
        // A highlighted middle marker also lights the diamond's frame, but only while
        // markerBitmapIds[0] is 0.
        if (middleVisible && params.markerBitmapIds[0] == 0 && middle.IsVisible() && middle.IsHighlighted()) {
            CBrush highlight(CUIXMarkerBmpWnd::kHighlightFrameColor);
            pDC->FrameRgn(&diamond, &highlight, 1, 1);
        } else {
            pDC->FrameRgn(&diamond, pBorder, 1, 1);
        }
    }
    // The middle marker needs both middleVisible and its own visible flag to be drawn; without the
    // first, the loop ends at marker 7.
    const int nLast = middleVisible ? kMiddle : kMiddle - 1;
    for (int i = kFirstCentral; i <= nLast; i++)
        if (centralMarkers[i - kFirstCentral].IsVisible())
            centralMarkers[i - kFirstCentral].Draw(pDC, bAlpha);
}
