// A nine-part bitmap renderer: each state image of its bitmap is cut into four corners drawn at their size, four
// sides stretched along their length and an interior stretched or aligned, so a face can be drawn at any size.
//   CUIXControlRenderer
#pragma once
#include "UIXControlRendererParams.h"
#include "UIXToolBarImages.h"

class CUIXControlRenderer : public CObject
{
    DECLARE_DYNCREATE(CUIXControlRenderer)
public:
    CUIXControlRenderer() {}
    virtual ~CUIXControlRenderer();

    // Loads the bitmap the parameters name. A missing bitmap is not an error: the renderer is then not valid and
    // draws nothing. With the flip the states are turned upside down, and the margins with them.
    virtual BOOL Create(const CUIXControlRendererParams& params, BOOL bFlipVertical = FALSE);
    // The interior stretched into the rectangle less the sides, then the frame over it.
    virtual void Draw(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255);
    // Corners and sides only; nothing when the rectangle leaves no room inside the corners.
    virtual void DrawFrame(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255);
    // Alignments as CUIXToolBarImages::DrawInRect: 0 left or top, 1 centre, 2 right or bottom, 3 stretch.
    virtual void FillInterior(CDC* pDC, CRect rect, int nHorzAlign, int nVertAlign, UINT nIndex = 0,
                              BYTE nAlpha = 255);
    virtual void FillInteriorStretched(CDC* pDC, CRect rect, UINT nIndex = 0, BYTE nAlpha = 255);
    virtual void ResetScale();
    // Mirrors the states left to right; mirroring twice restores them.
    virtual BOOL Mirror();
    virtual void Rotate(BOOL bClockwise);
    virtual void CleanUp();
    // Makes the other renderer an independent copy; FALSE onto itself.
    virtual BOOL CopyTo(CUIXControlRenderer& dest);

    const CUIXControlRendererParams& GetParams() const { return m_Params; }
    // Replaces the corner and side margins, for a drawing that cuts the same strip another way.
    void SetMargins(const CRect& rectCorners, const CRect& rectSides)
    {
        m_Params.m_rectCorners = rectCorners;
        m_Params.m_rectSides = rectSides;
    }
    CUIXToolBarImages& GetImages() { return m_Images; }
    BOOL IsValid() const { return m_Images.GetImageWell() != NULL; }
    BOOL IsMirrored() const { return m_bMirrored; }
    // The number of states: stacked when the bitmap is one state wide, else side by side.
    int GetImageCount() const;
    // Rescales the bitmap with a resampling filter; only enlarging (a scale above 1.0) is done.
    BOOL SmoothResize(double dblScale);
    // The images were enlarged to the display's scale by SmoothResize.
    BOOL IsResized() const { return m_bResized; }

protected:
    // Alignments of CUIXToolBarImages::DrawInRect.
    static constexpr int kAlignNear = 0;
    static constexpr int kAlignFar = 2;
    static constexpr int kAlignStretch = 3;

    // The pieces of a frame.
    enum FramePiece : UINT {
        pieceLeft = 0x01, pieceRight = 0x02, pieceTop = 0x04, pieceBottom = 0x08,
        pieceTopLeft = 0x10, pieceTopRight = 0x20, pieceBottomLeft = 0x40, pieceBottomRight = 0x80,
        pieceAll = 0xFF
    };
    // Draws the given pieces of the frame (sides only where the corners leave room along them; nothing when they
    // leave none either way). Mirrored, each piece comes from the other end of the state.
    void DrawFramePieces(CDC* pDC, const CRect& rect, UINT nIndex, BYTE nAlpha, UINT nPieces);
    // Applies the record's transparent colour to the strip, rebuilding its derived copies when it changes.
    void ApplyTransparentColor();
    // The strip image and the source rectangle (moved down for stacked states) of a state.
    int SelectState(UINT nIndex, CRect& rectSource) const;
    // One piece of a state: the source rectangle lies in the bitmap as loaded.
    void DrawPiece(CDC* pDC, const CRect& rectDest, int nHorzAlign, int nVertAlign, const CRect& rectSource,
                   UINT nIndex, BYTE nAlpha);

    CUIXToolBarImages m_Images;
    CUIXControlRendererParams m_Params;
    BOOL m_bMirrored = FALSE;
    BOOL m_bResized = FALSE;
};
