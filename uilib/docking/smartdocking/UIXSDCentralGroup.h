// The central group of smart docking: the cross of five markers shown over the pane under the cursor, drawn in one
// top-most window on a diamond (style 1) or on the style's base image. Its markers have regions but no windows.
//   CUIXSDCentralGroupMarker, CUIXCentralGroupWnd, CUIXSDCentralGroup
#pragma once
#include "UIXSmartDockingMarker.h"

#include <vector>

class CUIXSDCentralGroup;

class CUIXSDCentralGroupMarker : public CUIXSmartDockingMarker
{
public:
    CUIXSDCentralGroupMarker();
    virtual ~CUIXSDCentralGroupMarker();

    // The group's window stands for the markers' windows.
    virtual void Create(int, CWnd*) override {}
    virtual void Destroy() override {}
    virtual void Show(BOOL) override {}
    virtual void AdjustPos(CRect) override {}
    virtual void Highlight(BOOL bOn) override;
    virtual BOOL IsPtIn(CPoint ptScreen) const override;
    virtual void InitInGroup(int nMarker, CUIXSDCentralGroup* pGroup);
    virtual void DestroyRegion();
    virtual void Draw(CDC* pDC, BOOL bAlpha);

    void SetVisible(BOOL bVisible, BOOL bRedraw);
    BOOL IsVisible() const { return visible; }
    HRGN GetRegion() const { return region; }
    CPoint GetPosInGroup() const { return posInGroup; }

protected:
    CUIXSDCentralGroup* group;
    CPen borderPen;
    CPen highlightPen;
    COLORREF borderColor;
    CPoint posInGroup;
    BOOL visible;
};

class CUIXCentralGroupWnd : public CWnd
{
public:
    CUIXCentralGroupWnd();
    virtual ~CUIXCentralGroupWnd();

    void SetGroup(CUIXSDCentralGroup* pGroup) { group = pGroup; }
    // Draws again: through a per-pixel-alpha image in alpha mode, else by a repaint.
    void Redraw();
    // The colours of the central group, from the settings or the visual manager (white base in styles 3 and 4).
    void TakeBrushes();
    // Forgets the pictures drawn so far (new images, colours or size).
    void DropPictures();

    CBrush backgroundBrush;
    CBrush borderBrush;

protected:
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    // The group's picture in its present state, drawn once per state: a drag moving over and off the markers
    // shows the same few pictures again and again. NULL when no bitmap could be made.
    HBITMAP Picture(BOOL bAlpha);

    CUIXSDCentralGroup* group;
    // The pictures drawn, by the state they show.
    struct Drawn
    {
        DWORD state;
        HBITMAP bitmap;
        const DWORD* pixels;
    };
    std::vector<Drawn> pictures;
    // The picture last put on the screen, NULL for none known.
    HBITMAP shownPicture;

    const Drawn* FindPicture(HBITMAP hPicture) const;
    // The part of the window where two pictures differ; empty when they are the same.
    CRect ChangedArea(const Drawn& before, const Drawn& after) const;
};

class CUIXSDCentralGroup : public CObject
{
    DECLARE_DYNCREATE(CUIXSDCentralGroup)
public:
    CUIXSDCentralGroup();
    virtual ~CUIXSDCentralGroup();

    // Builds the group for the present look; a group built already takes the new look, keeping its window when
    // its kind (colour key, per-pixel alpha or shape) stays.
    virtual void Create(CWnd* pOwner);
    virtual void Destroy();
    virtual void Show(BOOL bShow);
    // Centres the group on the rectangle; middle 1 shows, 0 hides, -1 keeps the middle marker. TRUE when it moved.
    virtual BOOL AdjustPos(CRect rect, int nMiddle);
    virtual CUIXSmartDockingMarker* GetMarker(int nMarker);

    void GetWindowRect(CRect& rect) const;
    void SetMarkerVisible(int nMarker, BOOL bVisible, BOOL bRedraw);
    BOOL IsMarkerVisible(int nMarker) const;
    BOOL IsMiddleMarkerVisible() const { return middleVisible; }
    BOOL IsCreated() const { return created; }
    BOOL IsLayered() const { return layered; }
    CUIXCentralGroupWnd& GetWnd() { return window; }
    // Draws the group into the rectangle: the base or the diamond, then every visible marker.
    void Draw(CDC* pDC, CBrush* pBackground, CBrush* pBorder, CRect rect);
    // What the group's picture depends on besides its images and colours: the middle marker shown, each
    // marker's visibility and highlight.
    DWORD GetDrawState() const;

protected:
    CUIXCentralGroupWnd window;
    CUIXSDCentralGroupMarker centralMarkers[5];
    CUIXToolBarImages baseImage;
    CRgn diamond;
    BOOL created;
    BOOL middleVisible;
    BOOL layered;
    // The window shows a per-pixel-alpha image.
    BOOL alphaWindow;
    // The transparent colour key set on the window, (COLORREF)-1 for none.
    COLORREF colorKey;
};
