// A page of the Outlook bar: a vertical toolbar of large buttons, one per row and centred, each an image with
// its label below. The pane scrolls its buttons by whole buttons and paints the bar's background behind them.
//   CUIXOutlookBarPane
#pragma once
#include "UIXButton.h"
#include "UIXToolBar.h"

class CUIXOutlookButton;

class CUIXOutlookBarPane : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXOutlookBarPane)
public:
    CUIXOutlookBarPane();
    virtual ~CUIXOutlookBarPane();

    // A button with the icon as its image (the icon stays the caller's).
    BOOL AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt = -1, BOOL bAlphaBlend = FALSE);
    BOOL InternalAddButton(int iImage, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt = -1);
    // Adds the bitmap to the pane's strip; answers the first new image index.
    int AddBitmapImage(HBITMAP hBitmap);
    // The pane's buttons take their images from a strip of its own; only before the first button.
    void UseOwnImages(BOOL bUseOwnImages) { if (GetCount() == 0) ownImages = bUseOwnImages; }
    CUIXToolBarImages* GetImages() { return ownImages ? &ownImageStrip : &SharedImages(); }
    CSize GetStoredImageSize() const { return ownImages ? ownImageSize : sharedImageSize; }

    // Tiles the bitmap resource behind the buttons; 0 takes the background away.
    void SetBackImage(UINT uiImageID);
    UINT GetBackImageID() const { return backImageId; }
    // Replaces the destination's buttons by copies of the source's, placed on this pane.
    void CopyButtonList(const CObList& lstSrc, CObList& lstDst);

    void ScrollUp();
    void ScrollDown();
    void ScrollPageUp();
    void ScrollPageDown();
    // Moves the buttons by pixels (positive: towards the first button); the part that went past the first
    // button, or past the last when nothing more shows below, is the over-pan. FALSE when nothing moved.
    virtual BOOL ScrollByPixels(int nDelta, int& nOverPan);
    int GetScrollOffset() const { return scrollOffset; }
    CUIXButton& GetUpButton() { return upButton; }
    CUIXButton& GetDownButton() { return downButton; }
    int GetFirstVisible() const { return firstVisible; }
    BOOL CanScrollDown() const { return canScrollDown; }
    // Back to the first button (after a change of look).
    void ResetScroll()
    {
        scrollOffset = 0;
        firstVisible = 0;
    }
    // The Outlook window's page area.
    void SetPageSize(CSize size) { pageWidth = size.cx; }

    // ---- Overrides ----
    void AdjustLocations() override;
    void DoPaint(CDC* pDC) override;
    void RemoveAllButtons() override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL CanFloat() const override { return FALSE; }
    BOOL CanBeAttached() const override { return TRUE; }
    DWORD GetCurrentAlignment() const override { return GetBarStyle() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT); }
    BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    BOOL OnBeforeFloat(CRect& rectFloat, int nDockMethod) override;
    // A floating pane docks back as the last tab of an Outlook bar: the bar it came from (a double click), or
    // the bar it is dropped on (the mouse). FALSE without such a bar.
    BOOL DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL CanBeRestored() const override { return !OrigButtons.IsEmpty(); }
    BOOL RestoreOriginalState() override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    CUIXToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
    BOOL EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup) override;
    // No separators by dragging on a pane.
    void StartGroupByDrag(CUIXToolbarButton* /*pButton*/, CPoint /*ptStart*/, CPoint /*ptEnd*/) override {}
    BOOL UpdateFromOriginalItems(const CObList& lstOrigButtons) override;
    BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

    // ---- New virtual operations ----
    virtual BOOL OnCustomDrawButton(CDC* /*pDC*/, CUIXOutlookButton* /*pButton*/, CUIXToolBarImages* /*pImages*/,
                                    int /*nImage*/, CRect /*rectImage*/)
    {
        return FALSE;
    }
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0x50402808, UINT uiID = (UINT)-1,
                        DWORD dwControlBarStyle = 0);

    COLORREF textColor;        // -1: the visual manager's
    COLORREF transparentColor;
    COLORREF backgroundColor;  // -1: the visual manager's bar background
    int pageWidth;
    int buttonGap;
    BOOL adjustOnly;           // a resize only re-places the buttons
    BOOL deepBackground;       // a background image on a screen of more than 8 bits
    BOOL pageScroll;           // a scroll button moves by a page of buttons
    HWND dockTarget;           // the Outlook bar a floating pane docks back to
    BOOL HasBackImage() const { return backImage.GetCount() > 0; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnSysColorChange();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    void DrawBackground(CDC* pDC, const CRect& rectClient);
    void DrawCustomizeMarks(CDC* pDC);
    // One step of a held scroll button: a page in page-scroll mode, else one button.
    void ScrollStep(BOOL bDown);
    int PageButtonCount() const;

    // The repeat timers of the two scroll buttons.
    enum { timerScrollUp = 1, timerScrollDown = 2 };
    static constexpr UINT scrollRepeatPeriod = 200;

    int scrollOffset;
    int firstVisible;
    BOOL canScrollDown;
    BOOL ownImages;
    CSize ownImageSize;
    CUIXToolBarImages ownImageStrip;
    CUIXToolBarImages backImage;
    UINT backImageId;
    CUIXButton upButton;
    CUIXButton downButton;

    // The strip of every pane without images of its own and its image size, set by the first image added.
    static CUIXToolBarImages& SharedImages() { return sharedImages; }
    static CUIXToolBarImages sharedImages;
    static CSize sharedImageSize;
};
