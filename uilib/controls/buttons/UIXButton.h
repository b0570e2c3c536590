// The library's themed push button: an owner-drawn button that paints every state through the visual manager,
// with an optional image beside or above the caption, a note text, a tooltip, a cursor of its own, flat and
// borderless looks, transparent drawing over the parent, check-box and radio-button behaviour and auto-repeat.
//   CUIXButton
#pragma once
#include "UIXToolBarImages.h"

#include <afxwin.h>

class CUIXButton : public CButton
{
    DECLARE_DYNCREATE(CUIXButton)
public:
    // Border looks.
    enum { LOOK_3D = 0, LOOK_FLAT = 1, LOOK_SEMIFLAT = 2, LOOK_NOBORDERS = 3 };
    // Caption alignments.
    enum { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };
    // The tooltip kind of push buttons.
    static const UINT kToolTipKind = 0x0040;
    // The timer of auto-repeat.
    static const UINT_PTR kAutoRepeatTimer = 1;

    CUIXButton();
    virtual ~CUIXButton();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void ReleaseAllImages();
    // The size that fits image and texts; unless bCalcOnly the window takes it, keeping its position.
    virtual CSize FitToContent(BOOL bCalcOnly = FALSE);
    virtual void FillParentBackground(CDC* pDC, const CRect& rect);
    // The whole paint: face, frame, content and focus mark. nState: the owner-draw item state.
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT nState);
    virtual void OnFillBackground(CDC* pDC, const CRect& rect);
    // Draws the frame and deflates rect by it.
    virtual void OnDrawBorder(CDC* pDC, CRect& rect, UINT nState);
    virtual void OnDrawFocusRect(CDC* pDC, const CRect& rect);
    virtual void OnDrawContent(CDC* pDC, CRect rect, UINT nState);
    virtual void OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT nState);
    // Selects the button's font (the stock GUI font when it has none) and answers the previous font.
    virtual CFont* SelectFont(CDC* pDC);
    virtual int GetImageHorzMargin() const { return 10; }
    virtual int GetVertMargin() const { return 5; }

    // Images. The bitmaps and icons given are copied; with bAutoDestroy they are destroyed afterwards.
    void SetImageFromIcons(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot = NULL, HICON hIconDisabled = NULL,
                           BOOL bAlphaBlend = FALSE);
    void SetImageFromIcons(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, BOOL bCheckedSet, HICON hIconDisabled,
                           BOOL bAlphaBlend);
    void SetImageFromBitmaps(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot = NULL,
                             BOOL bSilverTransparent = FALSE, HBITMAP hBitmapDisabled = NULL);
    void SetImageFromBitmaps(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot, BOOL bSilverTransparent,
                             BOOL bCheckedSet, HBITMAP hBitmapDisabled);
    // Resource ids of bitmaps (or PNG images); 0 means none.
    void SetImageFromResources(UINT uiNormalId, UINT uiHotId = 0, UINT uiDisabledId = 0);
    void SetImageFromResourcesEx(UINT uiNormalId, UINT uiHotId, BOOL bCheckedSet, UINT uiDisabledId);
    static HBITMAP LoadBitmapResource(UINT uiId);
    // A standard menu glyph instead of images; -1 for the disabled glyph or state keeps the normal one.
    void SetStdImage(int nGlyphId, int nGlyphState = 0, int nDisabledGlyphId = -1, int nDisabledGlyphState = -1);
    void ReleaseImageSet(BOOL bCheckedSet);
    void ScaleImagesForDPI();

    void ShowCaption(BOOL bShow = TRUE, BOOL bRedraw = TRUE);
    // Creates the tooltip on first use; a NULL text switches it off.
    void SetTooltipText(LPCTSTR lpszText);
    CToolTipCtrl* GetToolTipCtrl() const { return tooltip; }
    void SetCursorHandle(HCURSOR hCursor) { cursor = hCursor; }
    void SetHandCursor();
    void SetAutoRepeatInterval(int nMilliseconds) { autoRepeatPeriod = nMilliseconds; }
    static void EnableThemedLook(BOOL bOn = TRUE);
    static BOOL IsThemedLook() { return themedLook; }

    BOOL IsCheckLike() const;
    BOOL IsPressed() const { return pushed && hot; }

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // A check box or radio button reports its kind and its check state.
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

    int lookStyle;
    int textAlignment;
    BOOL imageOnRight;
    BOOL imageOnTop;
    BOOL transparent;
    BOOL drawFocusRect;
    BOOL highlightChecked;
    BOOL grayDisabled;
    BOOL respondOnButtonDown;
    BOOL disableThemedLook;
    BOOL visualManagerMode;
    BOOL onGlass;
    BOOL backstageMode;
    BOOL doubleClicked;
    BOOL pushed;
    BOOL pressStarted;
    BOOL hot;
    BOOL mouseCaptured;
    BOOL mouseInside;
    BOOL checked;
    BOOL indeterminate;
    BOOL isCheckBox;
    BOOL isThreeState;
    BOOL isRadio;
    BOOL isAuto;
    BOOL isDefault;
    BOOL textOnLeft;
    BOOL showCaption;
    CString noteText;
    BOOL autoScaleImages;
    CSize imageSize;
    CUIXToolBarImages images;
    CUIXToolBarImages imagesHot;
    CUIXToolBarImages imagesDisabled;
    CUIXToolBarImages imagesChecked;
    CUIXToolBarImages imagesCheckedHot;
    CUIXToolBarImages imagesCheckedDisabled;
    BOOL autoTooltip;
    BOOL autoTooltipPending;
    int stdImageId;
    int stdImageDisabledId;
    int stdImageState;
    int stdImageDisabledState;
    CToolTipCtrl* tooltip;
    HCURSOR cursor;
    CSize pushOffset;
    COLORREF textColor;
    COLORREF hotTextColor;
    COLORREF faceColor;
    COLORREF managerTextColor;
    HFONT font;
    int autoRepeatPeriod;

protected:
    virtual void PreSubclassWindow() override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Sets the kind flags from the window style.
    void ReadButtonStyle(DWORD dwStyle);
    // The owner-drawn form of a style: push, default, check and automatic check and radio buttons are drawn
    // through WM_DRAWITEM; radio, three-state and automatic three-state buttons paint themselves.
    static DWORD OwnerDrawStyle(DWORD dwStyle);
    void UncheckOtherRadios();
    BOOL CheckNextRadioInGroup(BOOL bForward);
    BOOL IsBlockedByPopupMenu() const;
    // One step of an automatic button's click: the three-state cycle, a check toggle or a radio checked.
    void AdvanceCheck();
    void NotifyParentClicked();
    void ReleaseMouse();
    void Redraw();
    // The strip drawn for the current state (disabled, hot or normal of the normal or checked set), and
    // whether its disabled effect is to be applied.
    CUIXToolBarImages* ChooseImages(BOOL bDisabledLook, BOOL& bDisabledEffect);
    // Image placement in the content rectangle (rectImage empty without an image); the text rectangle keeps
    // what is left.
    void LayoutContent(const CRect& rect, const CString& strText, CRect& rectText, CRect& rectImage) const;
    void AddImage(CUIXToolBarImages& strip, HBITMAP hBitmap, BOOL bSilverTransparent);
    void AddIconImage(CUIXToolBarImages& strip, HICON hIcon, BOOL bAlphaBlend);
    BOOL IsThemedLookUsed() const { return themedLook && !disableThemedLook; }
    // The vertical placement of a multi-line text or a box by BS_VCENTER, BS_TOP and BS_BOTTOM.
    static int AlignVertically(DWORD dwStyle, const CRect& rect, int nHeight);
    CString CaptionText() const;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackStageMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    static BOOL themedLook;
    static BOOL themedLookSettled;
};
