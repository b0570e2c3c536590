/*
 * Edits a small bitmap pixel by pixel in a dialog. The paint area shows each pixel as a cell,
 * turns mouse points into pixel positions and draws straight into the caller's bitmap; there is no
 * working copy. The dialog feeds it the tool and the colour from its two bars, paints the preview
 * from the same bitmap and offers clear, copy and paste. As a bitmap can be selected into one DC
 * at a time, each operation selects it only for its own scope. The grid depends on the window
 * size, so the bitmap is attached after the layout.
 */
#include "UIXImageEditDlg.h"

#include "UIXCursorResource.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxpriv.h>

#include <algorithm>

namespace {

// The tool each tool command selects, in the tool bar's command order.
struct ToolCommand
{
    UINT commandId;
    int tool;
};
const ToolCommand kToolCommands[] = {
    {ID_UIX_IMAGE_PENCIL, CImagePaintArea::ToolPencil},   {ID_UIX_IMAGE_FILL, CImagePaintArea::ToolFill},
    {ID_UIX_IMAGE_PICK_COLOR, CImagePaintArea::ToolPickColor}, {ID_UIX_IMAGE_LINE, CImagePaintArea::ToolLine},
    {ID_UIX_IMAGE_RECTANGLE, CImagePaintArea::ToolRectangle}, {ID_UIX_IMAGE_ELLIPSE, CImagePaintArea::ToolEllipse},
};

int ToolOfCommand(UINT nId)
{
    for (const ToolCommand& entry : kToolCommands) {
        if (entry.commandId == nId)
            return entry.tool;
    }
    return CImagePaintArea::ToolPencil;
}

const COLORREF kLightGrey = RGB(192, 192, 192);

// Selects a bitmap into a DC for the scope's length; Ok() is FALSE when it could not be selected.
class CSelectedBitmap
{
public:
    // A missing bitmap or DC, or a refused selection, leaves previous NULL, and the destructor
    // then does nothing. The DC has to outlive this object, as only a reference is kept.
    CSelectedBitmap(CDC& dc, CBitmap* pBitmap)
        : dc(dc), previous(pBitmap != NULL && dc.GetSafeHdc() != NULL ? dc.SelectObject(pBitmap) : NULL)
    {
    }
    ~CSelectedBitmap()
    {
        if (previous != NULL)
            dc.SelectObject(previous);
    }
    BOOL Ok() const { return previous != NULL; }

private:
    CDC& dc;
    CBitmap* previous;
};

} // namespace

// CImagePaintArea

BEGIN_MESSAGE_MAP(CImagePaintArea, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CImagePaintArea::CImagePaintArea(CUIXImageEditDlg* pDialog)
    : PreviewRect(0, 0, 0, 0), Color(RGB(0, 0, 0)), ImageWidth(0), ImageHeight(0), Bitmap(NULL),
      CurrentTool(ToolPencil), Cursors{}, CellWidth(0), CellHeight(0), Dialog(pDialog), DragRect(0, 0, 0, 0),
      MapKeyColors(TRUE)
{
    MemDC.CreateCompatibleDC(NULL);
    PaintPen.CreatePen(PS_SOLID, 1, Color);
}

CImagePaintArea::~CImagePaintArea()
{
    for (HCURSOR& hCursor : Cursors) {
        if (hCursor != NULL)
            ::DestroyCursor(hCursor);
        hCursor = NULL;
    }
}

void CImagePaintArea::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    CUIXLocalResource resourceScope;
    const HINSTANCE hInstance = AfxGetResourceHandle();
    // The order has to be that of the tool values, since OnSetCursor uses CurrentTool as the
    // index; a new tool needs its cursor at the matching place.
    const UINT kCursorIds[6] = {IDC_UIX_IMAGE_EDIT_PENCIL, IDC_UIX_IMAGE_EDIT_FILL, IDC_UIX_IMAGE_EDIT_LINE,
                                IDC_UIX_IMAGE_EDIT_RECTANGLE, IDC_UIX_IMAGE_EDIT_ELLIPSE,
                                IDC_UIX_COLOR_PICKER_CURSOR};
    for (int i = 0; i < 6; i++) {
        // A cursor already loaded is kept, so a second subclassing does not lose the first handle.
        if (Cursors[i] == NULL)
            Cursors[i] = UIXLoadCursorFromData(hInstance, kCursorIds[i]);
    }
}

// Works out the grid for the window's present size, so it has to run again after a resize. Only
// the pointer is kept; the bitmap has to live as long as the area uses it.
void CImagePaintArea::AttachBitmap(CBitmap* pBitmap)
{
    Bitmap = pBitmap;
    BITMAP info = {};
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL || pBitmap->GetBitmap(&info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0) {
        // Zero cells mark an unusable bitmap: painting and grid drawing test for them, and
        // ClientToPixel answers 0, 0.
        ImageWidth = ImageHeight = CellWidth = CellHeight = 0;
        return;
    }
    ImageWidth = info.bmWidth;
    ImageHeight = info.bmHeight;
    // One pixel of frame is left on each side: 16 pixels in a client width of 165 give (165 - 2) /
    // 16 = 10 per cell, and the 3 left over stay empty.
    CRect rectClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
        GetClientRect(rectClient);
    // A bitmap larger than the area still gets cells of one pixel: the grid then runs past the area (and is
    // clipped), and no coordinate conversion divides by zero.
    CellWidth = std::max(1, (rectClient.Width() - 2) / ImageWidth);
    CellHeight = std::max(1, (rectClient.Height() - 2) / ImageHeight);
    // The tracker's pen is as wide as the cell's shorter side, so a one-pixel line shows about as
    // thick as it will be in the grid. The old pen is deleted first because CreatePen needs an
    // empty object.
    TrackingPen.DeleteObject();
    TrackingPen.CreatePen(PS_SOLID, std::min(CellWidth, CellHeight), ::GetSysColor(COLOR_BTNTEXT));
}

// Colour and pen have to change together: the pencil and fill tools use Color, the shapes use
// PaintPen. The pen is 1 wide because it draws on the image, not on the enlarged grid.
void CImagePaintArea::SetPaintColor(COLORREF color)
{
    Color = color;
    PaintPen.DeleteObject();
    PaintPen.CreatePen(PS_SOLID, 1, color);
}

// Covers whole cells only, so it can be smaller than the frame; OnLButtonDown ignores clicks in
// the rest.
CRect CImagePaintArea::GetGridRect() const
{
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(1, 1);
    return CRect(rect.TopLeft(), CSize(CellWidth * ImageWidth, CellHeight * ImageHeight));
}

// With cells of 10 and 16 pixels, x = 25 becomes (25 - 1) / 10 = 2 and x = 500 is held at 15. The
// clamp lets a drag that ends outside the grid land on the edge pixel.
void CImagePaintArea::ClientToPixel(CPoint& point) const
{
    if (CellWidth <= 0 || CellHeight <= 0) {
        point = CPoint(0, 0);
        return;
    }
    point.x = std::max(0L, std::min((LONG)ImageWidth - 1, (point.x - 1) / CellWidth));
    point.y = std::max(0L, std::min((LONG)ImageHeight - 1, (point.y - 1) / CellHeight));
}

// Maps to cell centres, not corners: pixel 2 with cells of 10 gives 20 + 1 + 5 = 26. Both ends are
// centred, so the wide tracker pen covers the first and last cells.
void CImagePaintArea::PixelToClient(CRect& rect) const
{
    rect.left = rect.left * CellWidth + 1 + CellWidth / 2;
    rect.right = rect.right * CellWidth + 1 + CellWidth / 2;
    rect.top = rect.top * CellHeight + 1 + CellHeight / 2;
    rect.bottom = rect.bottom * CellHeight + 1 + CellHeight / 2;
}

void CImagePaintArea::InvalidatePreview()
{
    if (CWnd* pParent = GetParent())
        pParent->InvalidateRect(PreviewRect);
}

// With MapKeyColors on, the colour goes through MapToSysColor here, and DrawItem passes what it
// reads through MapFromSysColor; the two mappings belong together.
void CImagePaintArea::StorePixel(int x, int y, COLORREF color)
{
    CSelectedBitmap selected(MemDC, Bitmap);
    if (selected.Ok())
        MemDC.SetPixel(x, y, MapKeyColors ? CUIXToolBarImages::MapToSysColor(color) : color);
}

// Takes a client point, unlike FillArea, which takes a pixel. The cell is painted directly on the
// window, so a pencil drag needs no repaint of the whole grid.
void CImagePaintArea::PaintPixel(const CPoint& point)
{
    if (Bitmap == NULL || CellWidth <= 0)
        return;
    CPoint pixel = point;
    ClientToPixel(pixel);
    CRect rectCell(CPoint(1 + pixel.x * CellWidth, 1 + pixel.y * CellHeight), CSize(CellWidth, CellHeight));
    // Shrinking by 1 spares the grid lines: pixel 2 with cells of 10 spans 21 to 31 and is filled
    // from 22 to 30.
    rectCell.DeflateRect(1, 1);
    if (GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        dc.FillSolidRect(rectCell, Color);
    }
    StorePixel(pixel.x, pixel.y, Color);
    InvalidatePreview();
}

void CImagePaintArea::FillArea(const CPoint& pixel)
{
    {
        // The block ends before the repaint, so the bitmap and the brush are out of MemDC when
        // DrawItem selects the bitmap again.
        CSelectedBitmap selected(MemDC, Bitmap);
        if (!selected.Ok())
            return;
        CBrush brush(Color);
        CBrush* pOldBrush = MemDC.SelectObject(&brush);
        // FLOODFILLSURFACE spreads over neighbours that have the start pixel's own colour, so that
        // colour is read first.
        MemDC.ExtFloodFill(pixel.x, pixel.y, MemDC.GetPixel(pixel.x, pixel.y), FLOODFILLSURFACE);
        MemDC.SelectObject(pOldBrush);
    }
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
    InvalidatePreview();
}

void CImagePaintArea::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    g_uixGlobalData.PaintParentBackground(this, pDC);
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectFrame = rectClient;
    rectFrame.DeflateRect(1, 1);
    pDC->Draw3dRect(rectClient, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.color3DLight);

    const CRect rectGrid = rectFrame;
    CPen penGrid(PS_SOLID, 1, RGB(128, 128, 128));
    CPen* pOldPen = pDC->SelectObject(&penGrid);
    if (CellWidth > 0 && CellHeight > 0) {
        for (int x = rectGrid.left; x <= rectGrid.right - CellWidth; x += CellWidth) {
            pDC->MoveTo(x, rectGrid.top + 1);
            pDC->LineTo(x, rectGrid.bottom - 1);
        }
        for (int y = rectGrid.top; y <= rectGrid.bottom - CellHeight; y += CellHeight) {
            pDC->MoveTo(rectGrid.left + 1, y);
            pDC->LineTo(rectGrid.right - 1, y);
        }
    }
    pDC->SelectObject(pOldPen);

    CSelectedBitmap selected(MemDC, Bitmap);
    if (!selected.Ok() || CellWidth <= 0)
        return;
    for (int y = 0; y < ImageHeight; y++) {
        for (int x = 0; x < ImageWidth; x++) {
            const COLORREF color = MemDC.GetPixel(x, y);
            if (color == CLR_INVALID)
                continue;
            CRect rectCell(CPoint(1 + x * CellWidth, 1 + y * CellHeight), CSize(CellWidth, CellHeight));
            rectCell.DeflateRect(1, 1);
            pDC->FillSolidRect(rectCell, CUIXToolBarImages::MapFromSysColor(color));
        }
    }
}

// The caller sets pen, brush and raster mode. OnMouseMove relies on the same rectangle giving the
// same strokes, so that a second call removes the first.
void CImagePaintArea::DrawTracker(CDC& dc, const CRect& rectPixels)
{
    CRect rect = rectPixels;
    PixelToClient(rect);
    if (CurrentTool == ToolLine) {
        dc.MoveTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.bottom);
    } else if (CurrentTool == ToolRectangle) {
        dc.Rectangle(rect);
    } else {
        dc.Ellipse(rect);
    }
}

void CImagePaintArea::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (Bitmap == NULL || !GetGridRect().PtInRect(point))
        return;
    if (CurrentTool == ToolPencil) {
        PaintPixel(point);
    } else if (CurrentTool == ToolLine || CurrentTool == ToolRectangle || CurrentTool == ToolEllipse) {
        CPoint pixel = point;
        ClientToPixel(pixel);
        // The top left corner is the fixed start and the bottom right the moving end, so a drag up
        // or left leaves the rectangle unnormalized. Both being equal means there is no drag yet.
        DragRect = CRect(pixel, pixel);
    }
    // Capture keeps the moves and the release coming when the mouse leaves the window. Fill and
    // colour pick do nothing else here; they act on release.
    SetCapture();
}

void CImagePaintArea::OnMouseMove(UINT nFlags, CPoint point)
{
    if (Bitmap == NULL || (nFlags & MK_LBUTTON) == 0 || GetCapture() != this)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    point.x = std::max(rectClient.left, std::min(rectClient.right, point.x));
    point.y = std::max(rectClient.top, std::min(rectClient.bottom, point.y));
    if (CurrentTool == ToolPencil) {
        PaintPixel(point);
        return;
    }
    if (CurrentTool != ToolLine && CurrentTool != ToolRectangle && CurrentTool != ToolEllipse)
        return;
    CClientDC dc(this);
    CRgn clip;
    // The tracker's pen can be many pixels wide; clipping to the grid keeps its strokes off the
    // frame.
    clip.CreateRectRgnIndirect(GetGridRect());
    dc.SelectClipRgn(&clip);
    CPen* pOldPen = dc.SelectObject(&TrackingPen);
    CGdiObject* pOldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    // R2_NOT inverts the screen, so drawing a shape a second time restores what was below. The old
    // tracker is wiped that way before the new one is drawn; one that starts and ends in the same
    // pixel was not drawn, so it is skipped.
    const int nOldRop = dc.SetROP2(R2_NOT);
    if (DragRect.TopLeft() != DragRect.BottomRight())
        DrawTracker(dc, DragRect);
    CPoint pixel = point;
    ClientToPixel(pixel);
    DragRect.right = pixel.x;
    DragRect.bottom = pixel.y;
    if (DragRect.TopLeft() != DragRect.BottomRight())
        DrawTracker(dc, DragRect);
    // The old objects go back before the DC is destroyed, so AttachBitmap can delete TrackingPen
    // later.
    dc.SetROP2(nOldRop);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    dc.SelectClipRgn(NULL);
}

void CImagePaintArea::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (Bitmap == NULL || GetCapture() != this)
        return;
    ReleaseCapture();
    CRect rectShape = DragRect;
    // The larger coordinate grows, whichever way the drag went: 2 to 5 becomes 2 to 6, and 5 to 2
    // becomes 6 to 2, both covering pixels 2 to 5.
    if (CurrentTool == ToolRectangle || CurrentTool == ToolEllipse) {
        // GDI leaves out the right and bottom edges: widen so the end pixel is drawn.
        if (rectShape.left != rectShape.right) {
            (rectShape.left < rectShape.right ? rectShape.right : rectShape.left)++;
        }
        if (rectShape.top != rectShape.bottom) {
            (rectShape.top < rectShape.bottom ? rectShape.bottom : rectShape.top)++;
        }
    }
    switch (CurrentTool) {
    case ToolPencil:
        PaintPixel(point);
        break;
    case ToolFill: {
        CPoint pixel = point;
        ClientToPixel(pixel);
        FillArea(pixel);
        break;
    }
    case ToolLine:
    case ToolRectangle:
    case ToolEllipse:
        if (DragRect.TopLeft() == DragRect.BottomRight()) {
            PaintPixel(point);
            break;
        }
        {
            CSelectedBitmap selected(MemDC, Bitmap);
            if (selected.Ok()) {
                CPen* pOldPen = MemDC.SelectObject(&PaintPen);
                CGdiObject* pOldBrush = MemDC.SelectStockObject(HOLLOW_BRUSH);
                if (CurrentTool == ToolLine) {
                    MemDC.MoveTo(rectShape.left, rectShape.top);
                    MemDC.LineTo(rectShape.right, rectShape.bottom);
                } else if (CurrentTool == ToolRectangle) {
                    MemDC.Rectangle(rectShape);
                } else {
                    MemDC.Ellipse(rectShape);
                }
                MemDC.SelectObject(pOldBrush);
                MemDC.SelectObject(pOldPen);
            }
        }
        // LineTo stops short of its end point.
        if (CurrentTool == ToolLine)
            PaintPixel(point);
        // A full repaint removes the inverted tracker and shows the new pixels; it comes after the
        // bitmap has left MemDC.
        Invalidate();
        UpdateWindow();
        InvalidatePreview();
        break;
    case ToolPickColor: {
        CPoint pixel = point;
        ClientToPixel(pixel);
        // The bitmap is released before the dialog is told. CLR_INVALID stays when nothing could
        // be read, and the dialog then keeps its colour and tool.
        COLORREF color = CLR_INVALID;
        {
            CSelectedBitmap selected(MemDC, Bitmap);
            if (selected.Ok())
                color = MemDC.GetPixel(pixel.x, pixel.y);
        }
        if (color != CLR_INVALID && Dialog != NULL)
            Dialog->ApplyPickedColor(color);
        break;
    }
    default:
        break;
    }
    DragRect.SetRectEmpty();
}

// Giving up the capture ends the drag: OnMouseMove and OnLButtonUp both test for it, so nothing
// more is drawn into the bitmap.
void CImagePaintArea::OnCancelMode()
{
    CButton::OnCancelMode();
    if (GetCapture() == this)
        ReleaseCapture();
}

BOOL CImagePaintArea::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    const CRect rectCells(rectClient.TopLeft(), CSize(CellWidth * ImageWidth, CellHeight * ImageHeight));
    // Outside the cells, or with no cursor loaded for the tool, the button's usual cursor handling
    // applies.
    if (CurrentTool >= 0 && CurrentTool < 6 && Cursors[CurrentTool] != NULL && rectCells.PtInRect(point)) {
        ::SetCursor(Cursors[CurrentTool]);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

// CUIXImageEditDlg

BEGIN_MESSAGE_MAP(CUIXImageEditDlg, CUIXDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_KICKIDLE, &CUIXImageEditDlg::OnKickIdle)
    ON_COMMAND(IDC_UIX_IMAGE_EDIT_COLORS, &CUIXImageEditDlg::OnColor)
    ON_COMMAND_RANGE(ID_UIX_IMAGE_FILL, ID_UIX_IMAGE_ELLIPSE, &CUIXImageEditDlg::OnTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_UIX_IMAGE_FILL, ID_UIX_IMAGE_ELLIPSE, &CUIXImageEditDlg::OnUpdateTool)
    ON_UPDATE_COMMAND_UI(ID_UIX_IMAGE_PASTE, &CUIXImageEditDlg::OnUpdatePaste)
    ON_COMMAND(ID_UIX_IMAGE_CLEAR, &CUIXImageEditDlg::OnClear)
    ON_COMMAND(ID_UIX_IMAGE_COPY, &CUIXImageEditDlg::OnCopy)
    ON_COMMAND(ID_UIX_IMAGE_PASTE, &CUIXImageEditDlg::OnPaste)
END_MESSAGE_MAP()

CUIXImageEditDlg::CUIXImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CUIXDialog(IDD_UIX_IMAGE_EDIT, pParent), PaintArea(this), Bitmap(pBitmap), ImageSize(0, 0),
      BitsPerPixel(nBitsPerPixel), PreviewFrameRect(0, 0, 0, 0), PreviewRect(0, 0, 0, 0)
{
    SetLibraryResources(TRUE);
    BITMAP info = {};
    if (pBitmap != NULL && pBitmap->GetSafeHandle() != NULL && pBitmap->GetBitmap(&info) != 0) {
        ImageSize = CSize(info.bmWidth, info.bmHeight);
        // -1 asks for the bitmap's own depth, which OnInitDialog uses to choose the colours.
        if (BitsPerPixel == -1)
            BitsPerPixel = info.bmBitsPixel;
    }
    SetVisualManagerLook(g_uixGlobalData.dialogsInVisualManagerLook, TRUE);
}

CUIXImageEditDlg::~CUIXImageEditDlg() = default;

void CUIXImageEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CUIXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_IMAGE_EDIT_COLORS, ColorsFrame);
    DDX_Control(pDX, IDC_UIX_IMAGE_EDIT_TOOLS, ToolsFrame);
    DDX_Control(pDX, IDC_UIX_IMAGE_EDIT_PREVIEW, PreviewFrame);
    DDX_Control(pDX, IDC_UIX_IMAGE_EDIT_AREA, PaintArea);
}

// Picks 16 of the 20 default colours: entries 0 to 7 and 12 to 19. On failure the palette stays
// without a handle, which OnInitDialog tests before passing it on.
void CUIXImageEditDlg::BuildStandardPalette(CPalette& palette)
{
    HPALETTE hDefault = (HPALETTE)::GetStockObject(DEFAULT_PALETTE);
    PALETTEENTRY entries[20] = {};
    if (hDefault == NULL || ::GetPaletteEntries(hDefault, 0, 20, entries) != 20)
        return;
    // Laid out like LOGPALETTE, whose own array is declared with one entry, so the cast below
    // fits.
    struct
    {
        WORD version;
        WORD count;
        PALETTEENTRY entries[16];
    } logPalette = {0x300, 16, {}};
    // Entries 8 to 11 are the default palette's extra greys and pastels.
    std::copy(entries, entries + 8, logPalette.entries);
    std::copy(entries + 12, entries + 20, logPalette.entries + 8);
    palette.CreatePalette((LOGPALETTE*)&logPalette);
}

BOOL CUIXImageEditDlg::OnInitDialog()
{
    CUIXDialog::OnInitDialog();
    // The dialog follows the main window's right-to-left layout; this comes first so that the bars
    // are placed in the mirrored coordinates.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CUIXLocalResource resourceScope;

    // The tool bar in its frame, three buttons a row.
    ToolsFrame.ShowWindow(SW_HIDE);
    // The hidden static frame marks the place for the bar; its rectangle is mapped to the dialog's
    // coordinates.
    CRect rectTools;
    ToolsFrame.GetClientRect(rectTools);
    ToolsFrame.MapWindowPoints(this, rectTools);
    rectTools.DeflateRect(1, 1);
    ToolBar.EnableLargeIcons(FALSE);
    ToolBar.Create(this, WS_CHILD | WS_VISIBLE | 0x50402808 /* align top, bottom border, hide in place, gripper */,
                   AFX_IDW_TOOLBAR);
    ToolBar.InheritVisualManagerMode(this);
    ToolBar.ModifyStyle(0, 0x8000);
    const BOOL bHotImages = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                            !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
    ToolBar.LoadToolBar(IDR_UIX_IMAGE_EDIT_TOOLBAR, 0, 0, TRUE, 0, 0, bHotImages ? IDB_UIX_IMAGE_EDIT_HOT : 0);
    ToolBar.SetBarStyle((ToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY) & 0xFFBFF0FF);
    ToolBar.SetBorders(10, 5, 10, 5, TRUE);
    ToolBar.WrapToolBar(3 * ToolBar.GetButtonSize().cx, 0x7FFF);
    const CSize sizeBar = ToolBar.CalcSize(FALSE);
    rectTools.bottom = rectTools.top + sizeBar.cy + 10;
    ToolBar.MoveWindow(rectTools);
    ToolBar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ToolBar.SetOwner(this);
    CRect rectToolsFrame;
    ToolsFrame.GetWindowRect(rectToolsFrame);
    ToolsFrame.SetWindowPos(NULL, 0, 0, rectToolsFrame.Width(), sizeBar.cy + 20,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The colour bar in its frame: 16 colours at 8 bits or fewer, the bar's own colours and "Other" above.
    ColorsFrame.ShowWindow(SW_HIDE);
    CRect rectColors;
    ColorsFrame.GetClientRect(rectColors);
    ColorsFrame.MapWindowPoints(this, rectColors);
    rectColors.DeflateRect(1, 1);
    ColorBar.EnabledInCustomizeMode = TRUE;
    CPalette palette;
    int nColumns = 5;
    if (BitsPerPixel <= 8) {
        nColumns = 4;
        BuildStandardPalette(palette);
    } else {
        ColorBar.EnableOtherButton(_T("Other"), TRUE, TRUE);
        ColorBar.SetHorzMargin(1);
        ColorBar.SetVertMargin(1);
    }
    ColorBar.CreateControl(this, rectColors, IDC_UIX_IMAGE_EDIT_COLORS, nColumns,
                           palette.GetSafeHandle() != NULL ? &palette : NULL);
    ColorBar.InheritVisualManagerMode(this);
    // Matches the black the paint area starts with.
    ColorBar.SetColor(RGB(0, 0, 0));

    // A square grid when the area is narrower than high and the square still leaves the bars clear.
    CRect rectArea;
    PaintArea.GetWindowRect(rectArea);
    ScreenToClient(rectArea);
    CRect rectBars;
    ToolBar.GetWindowRect(rectBars);
    ScreenToClient(rectBars);
    CRect rectColorBar;
    ColorBar.GetWindowRect(rectColorBar);
    ScreenToClient(rectColorBar);
    const int nBarsLeft = std::min(rectBars.left, rectColorBar.left);
    // An area 160 wide and 200 high at left 10 would reach 10 + 200 + 10 = 220; it becomes 200 by
    // 200 if the nearer bar starts beyond that.
    if (rectArea.Width() < rectArea.Height() && rectArea.left + rectArea.Height() + 10 < nBarsLeft)
        PaintArea.SetWindowPos(NULL, 0, 0, rectArea.Height(), rectArea.Height(),
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Comes after the resize, as the cell sizes are worked out from the final client area.
    PaintArea.AttachBitmap(Bitmap);

    CRect rectPreview;
    PreviewFrame.GetClientRect(rectPreview);
    PreviewFrame.MapWindowPoints(this, rectPreview);
    // Centred at real size: a frame from 20 to 120 and an image 16 wide give a left edge of (140 -
    // 16) / 2 = 62.
    PreviewRect = CRect(CPoint((rectPreview.left + rectPreview.right - ImageSize.cx) / 2,
                               (rectPreview.top + rectPreview.bottom - ImageSize.cy) / 2),
                        ImageSize);
    PreviewFrameRect = PreviewRect;
    PreviewFrameRect.InflateRect(4, 4);
    PaintArea.PreviewRect = PreviewRect;
    PaintArea.ModifyStyle(0, WS_TABSTOP);
    return TRUE;
}

// The preview reads the same bitmap the paint area draws into, so invalidating PreviewRect is
// enough to show an edit.
void CUIXImageEditDlg::OnPaint()
{
    CPaintDC dc(this);
    const BOOL bLook = IsVisualManagerLook();
    dc.FillRect(PreviewFrameRect, bLook ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
    if (Bitmap != NULL && Bitmap->GetSafeHandle() != NULL) {
        CDC dcImage;
        if (dcImage.CreateCompatibleDC(&dc)) {
            CBitmap* pOld = dcImage.SelectObject(Bitmap);
            if (pOld != NULL) {
                CUIXToolBarImages::BlitTransparent(dc.GetSafeHdc(), PreviewRect.left, PreviewRect.top,
                                                   ImageSize.cx, ImageSize.cy, &dcImage, 0, 0, kLightGrey);
                dcImage.SelectObject(pOld);
            }
        }
    }
    dc.Draw3dRect(PreviewFrameRect, bLook ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow,
                  bLook ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorButtonHighlight);
    const COLORREF colorBorder =
        bLook ? CUIXVisualManager::GetInstance()->GetToolTipBorderColor() : g_uixGlobalData.colorButtonShadow;
    // The border lies one pixel outside each bar, so the dialog draws it, not the bar.
    for (CWnd* pBar : {static_cast<CWnd*>(&ToolBar), static_cast<CWnd*>(&ColorBar)}) {
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        ScreenToClient(rect);
        rect.InflateRect(1, 1);
        dc.Draw3dRect(rect, colorBorder, colorBorder);
    }
}

LRESULT CUIXImageEditDlg::OnKickIdle(WPARAM, LPARAM)
{
    // A modal dialog gets no idle update from a frame window, so the buttons' state is refreshed
    // on WM_KICKIDLE.
    if (ToolBar.GetSafeHwnd() != NULL)
        ToolBar.OnUpdateCmdUI((CFrameWnd*)this, TRUE);
    return 0;
}

// Picking a colour is a one-off: the tool goes back to the pencil, so the next click draws with
// the new colour.
BOOL CUIXImageEditDlg::ApplyPickedColor(COLORREF color)
{
    if (ColorBar.GetSafeHwnd() != NULL)
        ColorBar.SetColor(color);
    PaintArea.SetPaintColor(color);
    PaintArea.CurrentTool = CImagePaintArea::ToolPencil;
    return TRUE;
}

void CUIXImageEditDlg::OnColor()
{
    PaintArea.SetPaintColor(ColorBar.GetColor());
}

void CUIXImageEditDlg::OnTool(UINT nId)
{
    PaintArea.CurrentTool = ToolOfCommand(nId);
}

void CUIXImageEditDlg::OnUpdateTool(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(PaintArea.CurrentTool == ToolOfCommand(pCmdUI->m_nID));
}

void CUIXImageEditDlg::OnUpdatePaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(::IsClipboardFormatAvailable(CF_BITMAP));
}

void CUIXImageEditDlg::ShowFailure(UINT uiMessageId)
{
    CUIXLocalResource resourceScope;
    CString strMessage;
    strMessage.LoadString(uiMessageId);
    AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
}

void CUIXImageEditDlg::OnClear()
{
    CDC dc;
    if (Bitmap != NULL && dc.CreateCompatibleDC(NULL)) {
        CSelectedBitmap selected(dc, Bitmap);
        if (selected.Ok())
            dc.FillSolidRect(CRect(CPoint(0, 0), ImageSize), ::GetSysColor(COLOR_BTNFACE));
    }
    InvalidateRect(PreviewRect);
    PaintArea.Invalidate();
}

// The clipboard gets a separate copy, because it takes ownership of the handle it is given.
void CUIXImageEditDlg::OnCopy()
{
    CUIXLocalResource resourceScope;
    if (Bitmap == NULL || Bitmap->GetSafeHandle() == NULL)
        return;
    try {
        CClientDC dcWindow(this);
        CDC dcSource;
        CDC dcCopy;
        CBitmap copy;
        BOOL bCopied = FALSE;
        if (dcSource.CreateCompatibleDC(&dcWindow) && dcCopy.CreateCompatibleDC(&dcWindow) &&
            copy.CreateCompatibleBitmap(&dcWindow, ImageSize.cx, ImageSize.cy)) {
            // Both selections end with this block: the copy must be out of its DC before it goes
            // to the clipboard.
            CSelectedBitmap source(dcSource, Bitmap);
            CSelectedBitmap target(dcCopy, &copy);
            bCopied = source.Ok() && target.Ok() &&
                      dcCopy.BitBlt(0, 0, ImageSize.cx, ImageSize.cy, &dcSource, 0, 0, SRCCOPY);
        }
        BOOL bOpened = FALSE;
        // The chain stops at the first failure; bOpened remembers whether the clipboard has to be
        // closed again.
        BOOL bDone = bCopied && (bOpened = OpenClipboard()) && ::EmptyClipboard() &&
                     ::SetClipboardData(CF_BITMAP, copy.GetSafeHandle()) != NULL;
        if (bDone)
            copy.Detach(); // the clipboard owns it now
        if (bOpened)
            ::CloseClipboard();
        if (!bDone)
            ShowFailure(IDS_UIX_CANT_COPY_BITMAP);
    } catch (CException* pException) {
        pException->Delete();
        ShowFailure(IDS_UIX_INTERNAL_ERROR);
    }
}

void CUIXImageEditDlg::OnPaste()
{
    CUIXLocalResource resourceScope;
    BOOL bPasted = FALSE;
    if (Bitmap != NULL && Bitmap->GetSafeHandle() != NULL && OpenClipboard()) {
        // The handle belongs to the clipboard: it is selected and read here but not deleted.
        HBITMAP hPasted = (HBITMAP)::GetClipboardData(CF_BITMAP);
        CDC dcSource;
        CDC dcImage;
        if (hPasted != NULL && dcSource.CreateCompatibleDC(NULL) && dcImage.CreateCompatibleDC(NULL)) {
            BITMAP info = {};
            ::GetObject(hPasted, sizeof(info), &info);
            const HGDIOBJ hOldSource = ::SelectObject(dcSource.GetSafeHdc(), hPasted);
            if (hOldSource != NULL) {
                CSelectedBitmap image(dcImage, Bitmap);
                if (image.Ok()) {
                    // Clears the old image first, as a smaller paste does not cover it.
                    dcImage.FillSolidRect(CRect(CPoint(0, 0), ImageSize), ::GetSysColor(COLOR_BTNFACE));
                    // A bitmap 10 wide in an image 16 wide starts at 3; one 32 wide gives -8, held
                    // at 0, and its left 16 columns are used.
                    const int x = std::max(0L, (ImageSize.cx - info.bmWidth) / 2);
                    const int y = std::max(0L, (ImageSize.cy - info.bmHeight) / 2);
                    // Only what the pasted bitmap holds: beyond its edges a copy would bring black.
                    const int nWidth = std::min((int)info.bmWidth, (int)ImageSize.cx - x);
                    const int nHeight = std::min((int)info.bmHeight, (int)ImageSize.cy - y);
                    CUIXToolBarImages::BlitTransparent(dcImage.GetSafeHdc(), x, y, nWidth, nHeight, &dcSource, 0,
                                                       0, kLightGrey);
                    bPasted = TRUE;
                }
                ::SelectObject(dcSource.GetSafeHdc(), hOldSource);
            }
        }
        ::CloseClipboard();
    }
    if (!bPasted) {
        ShowFailure(IDS_UIX_CANT_PASTE_BITMAP);
        return;
    }
    InvalidateRect(PreviewRect);
    PaintArea.Invalidate();
}
