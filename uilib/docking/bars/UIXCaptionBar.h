// The thin full-width bar, normally docked at the top of a frame, that shows a message: an optional image (a
// bitmap strip's first image or an icon), a text whose pieces may be bold or hyperlinks, and an optional button.
// In message-bar mode it takes the look of an information bar: margins around its content, a filled message area
// and a close button at the right. The button sends its command to the owner as WM_COMMAND, a click on a
// hyperlink sends UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK with the link's index, and the close button hides the bar.
// All drawing goes through the visual manager.
//   CUIXCaptionBar
//
// Markup of the message: backspace characters (code 8) delimit pieces. One backspace opens a hyperlink and the
// next one closes it; two backspaces open a bold piece and two more close it. Everything else is plain text, and
// the text shown is the message without its backspaces:
//   L"Updates are ready. \bInstall now\b or \b\blater\b\b."
#pragma once
#include "UIXControlBar.h"
#include "UIXToolBarImages.h"

class CUIXCaptionBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXCaptionBar)
public:
    // Alignments of the image, the text and the button.
    enum BarElementAlignment
    {
        ALIGN_INVALID = 0,
        ALIGN_LEFT = 1,
        ALIGN_RIGHT = 2,
        ALIGN_CENTER = 3
    };
    // Kinds of the message's pieces.
    enum PieceKind
    {
        PIECE_PLAIN = 0,
        PIECE_HYPERLINK = 1,
        PIECE_BOLD = 2
    };

    CUIXCaptionBar();
    virtual ~CUIXCaptionBar();

    // Creates the bar as a child of the parent, docked at the top (or bottom with CBRS_BOTTOM); a height of -1
    // lets the bar compute its own.
    virtual BOOL Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight = -1, BOOL bIsMessageBarMode = FALSE);
    using CUIXControlBar::Create;

    // ---- Setters: each stores its state, lays the bar out again and redraws it ----
    void SetText(const CString& strText, BarElementAlignment textAlignment = ALIGN_LEFT);
    void RemoveText() { SetText(CString()); }
    void SetButton(LPCTSTR lpszLabel, UINT uiCmdUI, BarElementAlignment btnAlignment = ALIGN_LEFT,
                   BOOL bIsDropDown = FALSE);
    void EnableButton(BOOL bEnable = TRUE);
    void SetButtonPressed(BOOL bPressed = TRUE) { Changed(m_bButtonLatched, bPressed); }
    void SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = NULL);
    void RemoveButton() { SetButton(_T(""), 0); }
    // The strip's first image is the bar's image; the strip is copied.
    void SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch = FALSE,
                   BarElementAlignment bmpAlignment = ALIGN_LEFT);
    void SetBitmap(UINT uiBmpResID, COLORREF clrTransparent, BOOL bStretch = FALSE,
                   BarElementAlignment bmpAlignment = ALIGN_LEFT);
    // The icon stays the caller's; the bar never destroys it.
    void SetIcon(HICON hIcon, BarElementAlignment iconAlignment = ALIGN_LEFT);
    void RemoveIcon() { SetIcon(NULL, (BarElementAlignment)m_nImageSide); }
    void RemoveBitmap();
    void SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = NULL);
    void SetTextColor(COLORREF clr) { Changed(m_crText, clr); }
    void SetBackgroundColor(COLORREF clr) { Changed(m_crBackground, clr); }
    void SetBorderColor(COLORREF clr) { Changed(m_crBorder, clr); }
    void SetFlatBorder(BOOL bFlat = TRUE) { Changed(m_bFlatFrame, bFlat); }
    void SetMessageBarMode(BOOL bIsMessageBarMode = TRUE);
    // -1: the bar computes its height.
    void SetFixedHeight(int nHeight) { Changed(m_nFixedHeight, nHeight); }
    void SetMargin(int nEdgeGap) { Changed(m_nEdgeGap, nEdgeGap); }

    // ---- Queries ----
    BOOL IsMessageBarMode() const { return m_bInfoBarLook; }
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    COLORREF GetBorderColor() const { return m_crBorder; }
    BOOL IsFlatBorder() const { return m_bFlatFrame; }
    int GetBarHeight() const { return m_nBarHeight; }
    const CString& GetText() const { return m_strMessage; }
    BOOL IsMessageCut() const { return m_bMessageCut; }
    int GetPieceCount() const { return (int)m_arMessagePieces.GetSize(); }
    CString GetPiece(int nIndex) const { return m_arMessagePieces[nIndex]; }
    int GetPieceKind(int nIndex) const { return (int)m_arPieceKinds[nIndex]; }
    // The client rectangles of the hyperlinks as last painted, in link order.
    int GetLinkAreaCount() const { return (int)m_arLinkAreas.GetSize(); }
    CRect GetLinkArea(int nIndex) const { return m_arLinkAreas[nIndex]; }
    int GetHotLink() const { return m_nHotLinkIndex; }
    BOOL IsButtonHot() const { return m_bButtonHot; }
    BOOL IsButtonDown() const { return m_bButtonDown; }
    BOOL IsCloseHot() const { return m_bCloseHot; }
    BOOL IsCloseDown() const { return m_bCloseDown; }
    // Places computed by the last layout (client coordinates).
    CRect GetImageRect() const { return m_rcImage; }
    CRect GetTextRect() const { return m_rcMessage; }
    CRect GetButtonRect() const { return m_rcButton; }
    CRect GetCloseButtonRect() const { return m_rcClose; }
    CToolTipCtrl* GetToolTip() const { return m_pTipCtrl; }

    // ---- New operations, in the order derived bars override them ----
    virtual void PaintBackground(CDC* pDC, CRect rect);
    virtual void PaintFrameBand(CDC* pDC, CRect rect);
    virtual void PaintMessage(CDC* pDC, CRect rect, const CString& strText);
    virtual void PaintImage(CDC* pDC, CRect rect);
    virtual void PaintButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled);
    virtual CSize MeasureMessage(CDC* pDC, const CString& strText);
    // TRUE: a click on the close button hides the bar.
    virtual BOOL CanCloseByButton() const { return TRUE; }

    // ---- Overrides ----
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL AllowsInsertBefore() const override { return FALSE; }
    virtual void RecalcLayout() override;
    virtual void AdjustLayout() override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoPaint(CDC* pDC) override;
    virtual void DoNcPaint(CDC* pDC) override;
    virtual BOOL ShowOptionsMenu(CPoint /*point*/) override { return FALSE; }

    // Cuts the message into pieces and their kinds by the backspace markup above.
    static void SplitMessage(const CString& strMessage, CStringArray& arPieces, CDWordArray& arKinds);

protected:
    COLORREF m_crText;
    COLORREF m_crBackground;
    COLORREF m_crBorder;
    BOOL m_bInfoBarLook;
    CToolTipCtrl* m_pTipCtrl;
    HICON m_hImageIcon;
    CUIXToolBarImages m_imgBitmap;
    BOOL m_bImageFillsHeight;
    int m_nImageSide;
    CRect m_rcImage;
    CString m_strImageTip;
    CString m_strImageTipDetail;
    HFONT m_hTextFont;
    CString m_strMessage;
    CStringArray m_arMessagePieces;
    CDWordArray m_arPieceKinds;
    CArray<CRect, CRect> m_arLinkAreas;
    int m_nMessageSide;
    CRect m_rcMessagePlanned;
    CRect m_rcMessage;
    BOOL m_bMessageCut;
    int m_nHotLinkIndex;
    int m_nDownLinkIndex;
    CString m_strButtonLabel;
    CString m_strButtonTip;
    CString m_strButtonTipDetail;
    UINT m_nButtonCommand;
    int m_nButtonSide;
    CRect m_rcButton;
    BOOL m_bButtonDown;
    BOOL m_bButtonHot;
    BOOL m_bButtonLatched;
    BOOL m_bLeaveTracking;
    BOOL m_bButtonActive;
    BOOL m_bButtonMenuArrow;
    int m_nFrameBand;
    int m_nEdgeGap;
    int m_nItemGap;
    int m_nFixedHeight;
    int m_nBarHeight;
    BOOL m_bFlatFrame;
    BOOL m_bCloseDown;
    BOOL m_bCloseHot;
    CRect m_rcClose;

    CSize GetImageSize() const;
    // The bar's height from its font (selected into the DC), image and mode (the fixed height when one is set).
    int ComputeBarHeight(CDC* pDC);
    // The window that hears the bar's notifications: its owner, else its parent.
    CWnd* GetNotifyTarget() const;
    BOOL ButtonReacts() const { return !m_strButtonLabel.IsEmpty() && m_nButtonCommand != 0 && m_bButtonActive; }
    int LinkFromPoint(CPoint point) const;
    void InvalidateLink(int nIndex);
    void SetUpToolTips();
    void UpdateToolTipRects();
    // Lays out again and redraws, after a setter.
    void Changed();
    template <class T>
    void Changed(T& member, T value)
    {
        member = value;
        Changed();
    }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
