// The nine-part bitmap renderer.
#include "UIXControlRenderer.h"
#include "UIXGlobalData.h"
#include "UIXImageUtils.h"

#include <afxmt.h>

#include <algorithm>
#include <map>
#include <math.h>
#include <memory>
#include <string>
#include <tuple>

IMPLEMENT_DYNCREATE(CUIXControlRenderer, CObject)

namespace {

// The rectangle with left not right of right and top not below bottom.
CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

// The images of a resource as a renderer prepares them (loaded, flipped, keyed, tinted, mirrored), kept for the
// process: every renderer that asks for them again draws them without a copy. A look chosen again (dozens of
// renderers each) thus loads no image twice. A module's resources do not change while it is loaded.
class CLoadedImages
{
public:
    struct Entry
    {
        // The strip after Prepare has run on it; its image well stays NULL while loading has not
        // succeeded, and Get tests just that.
        CUIXToolBarImages images;
        BOOL mirrored = FALSE;
    };

    // The prepared images for these parameters, made on first use.
    Entry& Get(const CUIXControlRendererParams& params, BOOL bFlipVertical)
    {
        const HINSTANCE hModule = params.module != NULL ? params.module : AfxGetResourceHandle();
        // Strips with a transparent colour are left unmirrored; Create applies the same condition
        // to a bitmap given directly.
        const BOOL bMirror = CUIXToolBarImages::rightToLeft && params.m_clrTransparent == UIX_RENDERER_NO_TRANSPARENT;
        // Only a strip mapped to the 3D colours depends on them.
        std::tuple<COLORREF, COLORREF, COLORREF, COLORREF> colors{0, 0, 0, 0};
        if (params.m_bMapTo3D)
            colors = std::make_tuple(g_uixGlobalData.GetColor(COLOR_BTNTEXT), g_uixGlobalData.GetColor(COLOR_BTNSHADOW),
                                     g_uixGlobalData.GetColor(COLOR_BTNFACE),
                                     g_uixGlobalData.GetColor(COLOR_BTNHIGHLIGHT));
        // Whatever changes the prepared pixels belongs in this key, or two renderers would share a
        // strip that suits only one of them. Margins and the position of the image rectangle are
        // left out because they only matter when drawing. An id is written as text, 12 as "#12",
        // so that ids and names share one field, and a name wins over an id as in GetResourceID.
        const Key key{(UINT_PTR)hModule,
                      params.m_strResourceName.IsEmpty() ? std::wstring(L"#") + std::to_wstring(params.m_uiResourceID)
                                                         : std::wstring(params.m_strResourceName),
                      params.m_rectImage.Width(),
                      params.m_rectImage.Height(),
                      params.m_bPreMultiplyCheck != FALSE,
                      params.m_bMapTo3D != FALSE,
                      bFlipVertical != FALSE,
                      g_uixGlobalData.isHighContrastBlack != FALSE,
                      bMirror != FALSE,
                      params.m_clrTransparent,
                      params.m_clrBase,
                      params.m_clrTone,
                      colors};
        // Held through Prepare as well, so two threads asking for the same key cannot load it
        // twice or see it half made.
        CSingleLock lock(&m_lock, TRUE);
        std::unique_ptr<Entry>& pEntry = m_entries[key];
        if (pEntry == nullptr)
            pEntry = std::make_unique<Entry>();
        // A load that failed (the image decoder could not be had then) is tried again: kept, it would leave
        // every later look that names the image without it for the rest of the process.
        if (pEntry->images.GetImageWell() == NULL)
            Prepare(*pEntry, params, hModule, bFlipVertical, bMirror);
        // The reference stays good after the lock is released: entries are never erased, and the
        // map growing does not move them.
        return *pEntry;
    }

private:
    typedef std::tuple<UINT_PTR, std::wstring, int, int, bool, bool, bool, bool, bool, COLORREF, COLORREF, COLORREF,
                       std::tuple<COLORREF, COLORREF, COLORREF, COLORREF>>
        Key;

    static void Prepare(Entry& entry, const CUIXControlRendererParams& params, HINSTANCE hModule, BOOL bFlipVertical,
                        BOOL bMirror)
    {
        CUIXToolBarImages& images = entry.images;
        // The image size and the two load flags are set before the load, which cuts and converts
        // the strip by them.
        images.SetImageSize(params.m_rectImage.Size());
        images.checkPremultiplied = params.m_bPreMultiplyCheck;
        images.mapTo3dColors = params.m_bMapTo3D;
        images.LoadFromResource(params.GetResourceID(), hModule, FALSE);
        // Returning with an empty well is what makes the next Get for this key try again.
        if (images.GetImageWell() == NULL)
            return;
        if (bFlipVertical)
            images.FlipImages();
        if (params.m_clrTransparent != UIX_RENDERER_NO_TRANSPARENT)
            images.SetTransparentColor(params.m_clrTransparent);
        if (params.m_clrBase != (COLORREF)-1 && params.m_clrTone != (COLORREF)-1)
            images.AdjustHueToColor(params.m_clrBase, params.m_clrTone, TRUE);
        // The flag records whether the mirroring was really done. Create copies it into the
        // renderer, whose drawing then takes its source pieces from the opposite ends.
        if (bMirror && images.GetBitsPerPixel() == 32)
            entry.mirrored = images.MirrorImages();
    }

    CCriticalSection m_lock;
    std::map<Key, std::unique_ptr<Entry>> m_entries;
};

CLoadedImages& LoadedImages()
{
    // Built on the first call, so no work is done at start-up and no other static object can meet
    // it unconstructed.
    static CLoadedImages loaded;
    return loaded;
}

} // namespace

void CUIXControlRendererParams::Rotate(BOOL bClockwise)
{
    // Clockwise, the old bottom becomes the left, the left the top, the top the right and the
    // right the bottom: margins (1, 2, 3, 4) turn into (4, 1, 2, 3).
    for (CRect* pRect : {&m_rectImage, &m_rectCorners, &m_rectSides, &m_rectInterior}) {
        CRect r = *pRect;
        *pRect = bClockwise ? CRect(r.bottom, r.left, r.top, r.right) : CRect(r.top, r.right, r.bottom, r.left);
    }
    // The true rectangles come out of the turn with edges swapped: an image of (0, 0, 10, 20)
    // turned clockwise gives (20, 0, 0, 10), put right here to (0, 0, 20, 10). Corners and sides
    // are four separate thicknesses, not rectangles, and normalizing them would exchange left with
    // right or top with bottom.
    m_rectImage = Normalized(m_rectImage);
    m_rectInterior = Normalized(m_rectInterior);
}

CUIXControlRenderer::~CUIXControlRenderer()
{
    // Called from a destructor, this runs the CleanUp of this class even when a derived class
    // overrides it.
    CleanUp();
}

void CUIXControlRenderer::ApplyTransparentColor()
{
    COLORREF clrTransparent = m_Params.m_clrTransparent;
    if (clrTransparent != UIX_RENDERER_NO_TRANSPARENT && clrTransparent != m_Images.GetTransparentColor())
        m_Images.SetTransparentColor(clrTransparent);
}

BOOL CUIXControlRenderer::Create(const CUIXControlRendererParams& params, BOOL bFlipVertical)
{
    CleanUp();
    m_Params = params;
    // With nothing to load the renderer stays empty and the answer is still TRUE. No path of
    // Create returns FALSE, so a caller that needs to know whether there is an image must ask
    // IsValid.
    if (m_Params.m_uiResourceID == 0 && m_Params.m_strResourceName.IsEmpty() && m_Params.m_hBitmap == NULL)
        return TRUE;
    m_Images.SetImageSize(m_Params.m_rectImage.Size());
    m_Images.checkPremultiplied = m_Params.m_bPreMultiplyCheck;
    m_Images.mapTo3dColors = m_Params.m_bMapTo3D;
    // A bitmap handle wins over a resource name or id. Its images belong to this renderer alone,
    // so they are prepared here in the same order as CLoadedImages::Prepare uses: flip,
    // transparent colour, hue, mirroring.
    if (m_Params.m_hBitmap != NULL) {
        m_Images.AddBitmap(m_Params.m_hBitmap, TRUE);
        if (bFlipVertical)
            m_Images.FlipImages();
        ApplyTransparentColor();
        if (m_Params.m_clrBase != (COLORREF)-1 && m_Params.m_clrTone != (COLORREF)-1)
            m_Images.AdjustHueToColor(m_Params.m_clrBase, m_Params.m_clrTone, TRUE);
        if (CUIXToolBarImages::rightToLeft && IsValid() && m_Images.GetBitsPerPixel() == 32 &&
            m_Params.m_clrTransparent == UIX_RENDERER_NO_TRANSPARENT)
            Mirror();
    } else {
        // A resource's images are prepared once for the process and drawn from there; a change to them (a
        // mirroring, a rotation, a resize) takes a copy first.
        CLoadedImages::Entry& entry = LoadedImages().Get(m_Params, bFlipVertical);
        entry.images.ShareInto(m_Images);
        ApplyTransparentColor();
        m_bMirrored = entry.mirrored;
    }

    // These refer to the renderer's own copy of the parameters, so the defaults and the flip below
    // do not reach the caller's record.
    CRect& corners = m_Params.m_rectCorners;
    CRect& sides = m_Params.m_rectSides;
    CRect& interior = m_Params.m_rectInterior;
    CSize sizeImage = m_Params.m_rectImage.Size();
    // All-zero sides mean "as thick as the corners", and an all-zero interior means what the
    // corner margins leave over: a 20 by 30 image with corners (3, 4, 5, 6) gets the interior (3,
    // 4, 15, 24).
    if (sides == CRect(0, 0, 0, 0))
        sides = corners;
    if (interior == CRect(0, 0, 0, 0))
        interior = CRect(corners.left, corners.top, sizeImage.cx - corners.right, sizeImage.cy - corners.bottom);
    // The flip comes after the defaults so that they are turned too. In the example above the
    // corners become (3, 6, 5, 4) and the interior (3, 6, 15, 26), which matches the strip turned
    // upside down.
    if (bFlipVertical) {
        std::swap(corners.top, corners.bottom);
        std::swap(sides.top, sides.bottom);
        interior = CRect(interior.left, sizeImage.cy - interior.bottom, interior.right, sizeImage.cy - interior.top);
    }
    return TRUE;
}

int CUIXControlRenderer::GetImageCount() const
{
    BITMAP bmp = {};
    CSize sizeImage = m_Images.GetImageSize();
    if (!IsValid() || ::GetObject(m_Images.GetImageWell(), sizeof(bmp), &bmp) == 0 || sizeImage.cy <= 0)
        return 0;
    // A single list image as wide as the bitmap means stacked states, counted by height: a 20 by
    // 90 bitmap with 20 by 30 images holds 3. The list itself sees only one image there.
    if (m_Images.GetCount() == 1 && bmp.bmWidth == sizeImage.cx)
        return abs(bmp.bmHeight) / sizeImage.cy;
    return m_Images.GetCount();
}

int CUIXControlRenderer::SelectState(UINT nIndex, CRect& rectSource) const
{
    // Stacked states all live in list image 0, so the source moves down instead: state 2 of images
    // 30 high starts 60 lower. Side by side, the index picks the image and the source rectangle
    // stays as it is.
    if (m_Images.GetCount() == 1) {
        rectSource.OffsetRect(0, m_Images.GetImageSize().cy * (int)nIndex);
        return 0;
    }
    return (int)nIndex;
}

void CUIXControlRenderer::DrawPiece(CDC* pDC, const CRect& rectDest, int nHorzAlign, int nVertAlign,
                                    const CRect& rectSource, UINT nIndex, BYTE nAlpha)
{
    // A copy, because SelectState may move the rectangle.
    CRect rectState = rectSource;
    int nImage = SelectState(nIndex, rectState);
    m_Images.DrawInRect(pDC, rectDest, nImage, nHorzAlign, nVertAlign, rectState, nAlpha);
}

void CUIXControlRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    DrawFramePieces(pDC, rect, nIndex, nAlpha, pieceAll);
}

void CUIXControlRenderer::DrawFramePieces(CDC* pDC, const CRect& rect, UINT nIndex, BYTE nAlpha, UINT nPieces)
{
    if (pDC == NULL || !IsValid())
        return;
    const CRect& s = m_Params.m_rectImage;
    const CRect& c = m_Params.m_rectCorners;
    const CRect& d = m_Params.m_rectSides;
    // Room must be left over, not just reached: with corner widths 3 and 5, a rectangle 8 wide has
    // no inner width. The top and bottom sides are then left out, but the corners are still drawn
    // if the height has room.
    const BOOL bInnerWidth = rect.Width() - c.left - c.right > 0;
    const BOOL bInnerHeight = rect.Height() - c.top - c.bottom > 0;
    if (!bInnerWidth && !bInnerHeight)
        return;
    const BOOL m = m_bMirrored;
    auto wanted = [nPieces](UINT nPiece) { return (nPieces & nPiece) != 0; };
    if (bInnerHeight) {
        // Mirroring reverses the pixels and leaves the margins alone, so the piece that was at the
        // left now lies at the right end of the state. For a state 20 wide and a left side of 3,
        // the source is columns 17 to 20 instead of 0 to 3, while the target stays at the left.
        if (wanted(pieceLeft) && d.left > 0)
            DrawPiece(pDC, CRect(rect.left, rect.top + c.top, rect.left + d.left, rect.bottom - c.bottom), kAlignNear,
                      kAlignStretch,
                      m ? CRect(s.right - d.left, s.top + c.top, s.right, s.bottom - c.bottom)
                        : CRect(s.left, s.top + c.top, s.left + d.left, s.bottom - c.bottom),
                      nIndex, nAlpha);
        if (wanted(pieceRight) && d.right > 0)
            DrawPiece(pDC, CRect(rect.right - d.right, rect.top + c.top, rect.right, rect.bottom - c.bottom),
                      kAlignFar, kAlignStretch,
                      m ? CRect(s.left, s.top + c.top, s.left + d.right, s.bottom - c.bottom)
                        : CRect(s.right - d.right, s.top + c.top, s.right, s.bottom - c.bottom),
                      nIndex, nAlpha);
    }
    if (bInnerWidth) {
        // Mirrored, the corner widths change ends along the top and bottom rows.
        int nLeft = m ? c.right : c.left, nRight = m ? c.left : c.right;
        // With corner widths 3 and 5 in a state 20 wide, the source runs from column 3 to 15, or
        // from 5 to 17 when mirrored.
        if (wanted(pieceTop) && d.top > 0)
            DrawPiece(pDC, CRect(rect.left + c.left, rect.top, rect.right - c.right, rect.top + d.top), kAlignStretch,
                      kAlignNear, CRect(s.left + nLeft, s.top, s.right - nRight, s.top + d.top), nIndex, nAlpha);
        if (wanted(pieceBottom) && d.bottom > 0)
            DrawPiece(pDC, CRect(rect.left + c.left, rect.bottom - d.bottom, rect.right - c.right, rect.bottom),
                      kAlignStretch, kAlignFar, CRect(s.left + nLeft, s.bottom - d.bottom, s.right - nRight, s.bottom),
                      nIndex, nAlpha);
    }
    // The corners are given the whole rectangle as target, and the near and far alignments place
    // them in it unstretched. A corner with no width or no height is skipped.
    if (wanted(pieceTopLeft) && c.left > 0 && c.top > 0)
        DrawPiece(pDC, rect, kAlignNear, kAlignNear,
                  m ? CRect(s.right - c.left, s.top, s.right, s.top + c.top)
                    : CRect(s.left, s.top, s.left + c.left, s.top + c.top),
                  nIndex, nAlpha);
    if (wanted(pieceTopRight) && c.right > 0 && c.top > 0)
        DrawPiece(pDC, rect, kAlignFar, kAlignNear,
                  m ? CRect(s.left, s.top, s.left + c.right, s.top + c.top)
                    : CRect(s.right - c.right, s.top, s.right, s.top + c.top),
                  nIndex, nAlpha);
    if (wanted(pieceBottomLeft) && c.left > 0 && c.bottom > 0)
        DrawPiece(pDC, rect, kAlignNear, kAlignFar,
                  m ? CRect(s.right - c.left, s.bottom - c.bottom, s.right, s.bottom)
                    : CRect(s.left, s.bottom - c.bottom, s.left + c.left, s.bottom),
                  nIndex, nAlpha);
    if (wanted(pieceBottomRight) && c.right > 0 && c.bottom > 0)
        DrawPiece(pDC, rect, kAlignFar, kAlignFar,
                  m ? CRect(s.left, s.bottom - c.bottom, s.left + c.right, s.bottom)
                    : CRect(s.right - c.right, s.bottom - c.bottom, s.right, s.bottom),
                  nIndex, nAlpha);
}

void CUIXControlRenderer::FillInterior(CDC* pDC, CRect rect, int nHorzAlign, int nVertAlign, UINT nIndex,
                                       BYTE nAlpha)
{
    CRect rectSource = m_Params.m_rectInterior;
    if (pDC == NULL || !IsValid() || rectSource.IsRectEmpty())
        return;
    // The interior is relative to the state, so it must be mirrored within the state's width
    // before the offset below moves it into the bitmap: columns 3 to 15 of 20 become 5 to 17.
    if (m_bMirrored) {
        int nWidth = m_Params.m_rectImage.Width();
        rectSource = CRect(nWidth - rectSource.right, rectSource.top, nWidth - rectSource.left, rectSource.bottom);
    }
    rectSource.OffsetRect(m_Params.m_rectImage.TopLeft());
    DrawPiece(pDC, rect, nHorzAlign, nVertAlign, rectSource, nIndex, nAlpha);
}

void CUIXControlRenderer::FillInteriorStretched(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    FillInterior(pDC, rect, kAlignStretch, kAlignStretch, nIndex, nAlpha);
}

void CUIXControlRenderer::Draw(CDC* pDC, CRect rect, UINT nIndex, BYTE nAlpha)
{
    const CRect& d = m_Params.m_rectSides;
    // The fill is reduced by the sides, not the corners. Where the sides are thinner than the
    // corners it runs under them, so the frame has to be drawn afterwards.
    FillInteriorStretched(pDC, CRect(rect.left + d.left, rect.top + d.top, rect.right - d.right, rect.bottom - d.bottom),
                          nIndex, nAlpha);
    DrawFrame(pDC, rect, nIndex, nAlpha);
}

void CUIXControlRenderer::ResetScale()
{
    if (IsValid())
        m_Images.ResetScaleAndReload();
}

BOOL CUIXControlRenderer::Mirror()
{
    if (!IsValid())
        return FALSE;
    // The strip may be shared with the process-wide store; mirrored in place, it would turn round
    // in other renderers that draw from it.
    m_Images.MakePrivate();
    if (!m_Images.MirrorImages())
        return FALSE;
    // Changed only after the pixels were mirrored, since the flag and the strip must agree for the
    // pieces to be cut from the right ends.
    m_bMirrored = !m_bMirrored;
    return TRUE;
}

void CUIXControlRenderer::Rotate(BOOL bClockwise)
{
    if (!IsValid())
        return;
    // (The rotated bitmap replaces the strip, shared or not.)
    HBITMAP hRotated = CUIXImageUtils::RotateBitmap90(m_Images.GetImageWell(), !bClockwise);
    // The turned bitmap is made before anything is given up, so a failure leaves the renderer as
    // it was.
    if (hRotated == NULL)
        return;
    // The parameters turn first because the new list takes its image size from the turned
    // rectangle.
    m_Params.Rotate(bClockwise);
    // The shared strip is let go before the list is emptied, so that the clearing concerns this
    // renderer only; CleanUp keeps the same order.
    m_Images.ReleaseShared();
    m_Images.Clear();
    m_Images.SetImageSize(m_Params.m_rectImage.Size());
    m_Images.checkPremultiplied = m_Params.m_bPreMultiplyCheck;
    m_Images.mapTo3dColors = m_Params.m_bMapTo3D;
    ApplyTransparentColor();
    m_Images.AddBitmap(hRotated, TRUE);
    ::DeleteObject(hRotated);
}

void CUIXControlRenderer::CleanUp()
{
    m_Images.ReleaseShared();
    m_Images.Clear();
    // Setting the colour rebuilds the copies derived from it, so it is done only when there is one
    // to remove.
    if (m_Images.GetTransparentColor() != (COLORREF)-1)
        m_Images.SetTransparentColor((COLORREF)-1);
    m_Params.Reset();
    m_bMirrored = FALSE;
    m_bResized = FALSE;
}

BOOL CUIXControlRenderer::CopyTo(CUIXControlRenderer& dest)
{
    // Without this test the CleanUp below would empty the very renderer that is to be copied.
    if (&dest == this)
        return FALSE;
    dest.CleanUp();
    // After a failed copy the target keeps the empty parameters CleanUp gave it, not its former
    // ones.
    if (!m_Images.CopyTo(dest.m_Images))
        return FALSE;
    dest.m_Params = m_Params;
    dest.m_bMirrored = m_bMirrored;
    dest.m_bResized = m_bResized;
    return TRUE;
}

BOOL CUIXControlRenderer::SmoothResize(double dblScale)
{
    // Refused before MakePrivate, so a call that does nothing costs no copy of a shared strip.
    if (dblScale <= 1.0)
        return FALSE;
    m_Images.MakePrivate();
    if (!m_Images.ScaleSmooth(dblScale))
        return FALSE;
    // Adding 0.5 rounds to the nearest pixel. The width and height are scaled themselves rather
    // than the right and bottom edges, so equal sizes stay equal wherever they start: at 1.5, (3,
    // 4, 15, 24) becomes (5, 6, 23, 36), exactly 18 by 30.
    auto scale = [dblScale](CRect& rect) {
        int nLeft = (int)(rect.left * dblScale + 0.5), nTop = (int)(rect.top * dblScale + 0.5);
        rect = CRect(nLeft, nTop, nLeft + (int)(rect.Width() * dblScale + 0.5),
                     nTop + (int)(rect.Height() * dblScale + 0.5));
    };
    // Reached only once the strip has been enlarged; these rectangles are source coordinates in it
    // and have to grow with it.
    scale(m_Params.m_rectImage);
    scale(m_Params.m_rectInterior);
    m_bResized = TRUE;
    return TRUE;
}
