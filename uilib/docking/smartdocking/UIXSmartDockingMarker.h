// One side marker of smart docking: a small top-most pop-up window shaped like its bitmap (colour key, window
// region or per-pixel alpha), in the look of the marker style, placed 16 pixels inside one side of the dock site.
//   CUIXMarkerBmpWnd, CUIXSmartDockingMarker
#pragma once
#include "UIXToolBarImages.h"

#include <functional>

class CUIXSmartDockingParams;

// The marker's window: shows one bitmap, in style 1 with a frame and shading lines, in alpha styles through a
// per-pixel-alpha layered image.
class CUIXMarkerBmpWnd : public CWnd
{
public:
    CUIXMarkerBmpWnd();

    // The frame colour of a highlighted built-in style-1 marker.
    static constexpr COLORREF kHighlightFrameColor = RGB(65, 112, 202);

    // Made top-most, and layered when asked: a window made with its extended style at once is built only once.
    BOOL Create(const CRect& rect, HBITMAP hBitmap, HRGN hRgn, CWnd* pOwner, BOOL bDefaultImages, BOOL bVertical,
                BOOL bLayered);
    // The window made already takes a new look: its size, bitmap and shape, unhighlighted. Only its picture is
    // drawn again (or, per-pixel alpha, rendered by the caller).
    void Restyle(const CRect& rect, HBITMAP hBitmap, HRGN hRgn, BOOL bDefaultImages, BOOL bVertical);
    void SetBitmap(HBITMAP hBitmap, BOOL bErase);
    void Highlight(BOOL bOn);
    // The highlight and the bitmap changed together and shown once.
    void SetHighlightAndBitmap(BOOL bOn, HBITMAP hBitmap);
    // Refreshes the per-pixel-alpha image (alpha markers and styles 2 to 4 only).
    void UpdateLayered();
    // Draws the window's picture into a 32-bit DIB section and shows it as a per-pixel-alpha layered window with
    // the constant alpha.
    static void UpdateLayeredImage(CWnd* pWnd, BYTE nAlpha,
                                   const std::function<void(CDC*, DWORD*, const CRect&)>& draw);
    // Makes the colour the window's transparent key unless it is so already (the last key set is kept in
    // keySet, (COLORREF)-1 for none).
    static void SetColorKey(CWnd* pWnd, COLORREF& keySet, COLORREF key);
    // Shows the 32-bit picture selected in the DC, of the window's client size, as the window's per-pixel-alpha
    // image with the constant alpha.
    static void ShowLayeredImage(CWnd* pWnd, BYTE nAlpha, CDC* pDCPicture);
    HBITMAP GetBitmap() const { return bitmap; }

    // The transparent colour key set on the window, (COLORREF)-1 for none.
    COLORREF colorKey;

protected:
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    void Draw(CDC* pDC, const CRect& rectClient);
    void TakeLook(HBITMAP hBitmap, BOOL bDefaultImages, BOOL bVertical);

    HBITMAP bitmap;
    BOOL defaultImages;
    BOOL highlighted;
    COLORREF borderColor;
    BOOL vertical;
};

class CUIXSmartDockingMarker : public CObject
{
    DECLARE_DYNCREATE(CUIXSmartDockingMarker)
public:
    CUIXSmartDockingMarker();
    virtual ~CUIXSmartDockingMarker();

    virtual void Create(int nMarker, CWnd* pOwner);
    virtual void Destroy();
    virtual void Show(BOOL bShow);
    virtual void AdjustPos(CRect rectFrame);
    virtual void Highlight(BOOL bOn);
    virtual BOOL IsPtIn(CPoint ptScreen) const;
    virtual void InitImages(CUIXSmartDockingParams& params);

    // 0 for the application's images; else the look stored with the smart docking mode, else the visual
    // manager's.
    static int GetMarkerStyle();
    // Styles 2 to 4, or the alpha switch: the markers are per-pixel-alpha windows.
    static BOOL IsAlphaStyle();
    // The built-in bitmap of the style for image index 0 left, 1 right, 2 top, 3 bottom, 4 middle; 0 for none.
    static UINT BuiltInBitmapId(int nStyle, int nImage, BOOL bHighlighted);
    // Layered windows with colour keys and per-pixel alpha are bound.
    static BOOL LayeredWindowsAvailable();

    // The constant alpha of a highlighted and of a plain marker in the alpha looks.
    static constexpr BYTE kHighlightedAlpha = 255;
    static constexpr BYTE kNormalAlpha = 192;

    int GetNumber() const { return number; }
    BOOL IsHighlighted() const { return highlighted; }
    CSize GetSize() const { return CSize(width, height); }
    CUIXMarkerBmpWnd& GetMarkerWnd() { return window; }
    CUIXToolBarImages& GetImage() { return image; }
    BOOL HasDefaultImages() const { return defaultImages; }

protected:
    // Image index for a marker number: 0 and 4 left, 1 and 5 right, 2 and 6 top, 3 and 7 bottom, 8 middle.
    static int ImageIndex(int nMarker);

    int number;
    CUIXMarkerBmpWnd window;
    CUIXToolBarImages image;
    CUIXToolBarImages highlightedImage;
    HRGN region;
    int width;
    int height;
    int imageInset;
    BOOL highlighted;
    BOOL layered;
    // The window shows a per-pixel-alpha image (else a colour key or its region): a window cannot change between
    // the two, so a new look of the other kind makes a new window.
    BOOL alphaWindow;
    BOOL defaultImages;
};

// The two shading lines inside a built-in style-1 marker, vertical for top and bottom markers.
void DrawMarkerShading(CDC* pDC, CRect rect, BOOL bVertical);
