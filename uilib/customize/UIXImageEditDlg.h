// The modal button image editor: an enlarged pixel grid the user paints in with a few tools, a colour bar, a tool
// bar and a preview at real size. The bitmap being edited belongs to the caller and changes with every stroke;
// the caller keeps the outcome on OK.
//   CUIXImageEditorPaletteBar, CImagePaintArea, CUIXImageEditDlg
#pragma once
#include "UIXColorBar.h"
#include "UIXDialog.h"
#include "UIXToolBar.h"

#include <afxwin.h>

class CUIXImageEditDlg;

// The editor's tool bar: rows as high as its buttons, no extra button size from the look.
class CUIXImageEditorPaletteBar : public CUIXToolBar
{
public:
    virtual int GetRowHeight() const override { return GetButtonSize().cy; }
    virtual BOOL AllowsExtraButtonSize() const override { return FALSE; }
};

// The enlarged grid, one cell per image pixel, inside a 1-pixel frame.
class CImagePaintArea : public CButton
{
public:
    enum Tool { ToolPencil = 0, ToolFill = 1, ToolLine = 2, ToolRectangle = 3, ToolEllipse = 4, ToolPickColor = 5 };

    explicit CImagePaintArea(CUIXImageEditDlg* pDialog);
    virtual ~CImagePaintArea();

    // The image (not owned) or NULL; the cells take the largest whole size that fits, at least 1 pixel.
    void AttachBitmap(CBitmap* pBitmap);
    void SetPaintColor(COLORREF color);
    // Paints the image pixel under the client point in the current colour.
    void PaintPixel(const CPoint& point);
    // Flood-fills the area of the colour found at the image pixel.
    void FillArea(const CPoint& pixel);
    // A client point becomes the image pixel under it, limited to the image.
    void ClientToPixel(CPoint& point) const;
    // Both corners of a rectangle of image pixels become the centres of their cells.
    void PixelToClient(CRect& rect) const;
    // The grid (client rectangle shrunk by 1) and the cells' rectangle from its corner.
    CRect GetGridRect() const;

    CRect PreviewRect;
    COLORREF Color;
    CDC MemDC;
    int ImageWidth;
    int ImageHeight;
    CBitmap* Bitmap;
    int CurrentTool;
    HCURSOR Cursors[6];
    int CellWidth;
    int CellHeight;
    CUIXImageEditDlg* Dialog;
    CPen PaintPen;
    CPen TrackingPen;
    CRect DragRect;
    // The pencil stores the system colours the four key colours stand for.
    BOOL MapKeyColors;

protected:
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void PreSubclassWindow() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    // Writes one image pixel, the key colours mapped to system colours when asked.
    void StorePixel(int x, int y, COLORREF color);
    // The rubber band of a line, rectangle or ellipse drag between the cells' centres.
    void DrawTracker(CDC& dc, const CRect& rectPixels);
    void InvalidatePreview();
};

class CUIXImageEditDlg : public CUIXDialog
{
public:
    // nBitsPerPixel -1: the bitmap's own depth decides the palette.
    CUIXImageEditDlg(CBitmap* pBitmap, CWnd* pParent = NULL, int nBitsPerPixel = -1);
    virtual ~CUIXImageEditDlg();

    // The colour becomes the bar's and the paint area's, and the pencil the tool.
    BOOL ApplyPickedColor(COLORREF color);
    // The 16 colours of the system's default palette without its four extra greys.
    static void BuildStandardPalette(CPalette& palette);

    CStatic ColorsFrame;
    CStatic ToolsFrame;
    CStatic PreviewFrame;
    CImagePaintArea PaintArea;
    CBitmap* Bitmap;
    CSize ImageSize;
    int BitsPerPixel;
    CRect PreviewFrameRect;
    CRect PreviewRect;
    CUIXImageEditorPaletteBar ToolBar;
    CUIXColorBar ColorBar;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnColor();
    afx_msg void OnTool(UINT nId);
    afx_msg void OnUpdateTool(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
    afx_msg void OnClear();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    DECLARE_MESSAGE_MAP()

    // Tells the user why a clipboard command failed; a test records it instead.
    virtual void ShowFailure(UINT uiMessageId);
};
