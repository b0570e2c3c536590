// afxtooltipctrl.h - tooltips drawn by the extended library: a bold label, a description, the button's
// image, a separator, colours and corners as the tooltip info sets them.
//   CMFCToolTipInfo: the look of one kind of tooltip
//   CMFCToolTipCtrl: a tooltip control that paints and sizes itself from its CMFCToolTipInfo
#pragma once

#include "afxcmn.h"

class CMFCToolBar;

class CMFCToolTipInfo
{
public:
    CMFCToolTipInfo();
    CMFCToolTipInfo& operator=(const CMFCToolTipInfo& src);
    CMFCToolTipInfo(const CMFCToolTipInfo& src) { *this = src; }

    BOOL m_bBalloonTooltip;       // the system's balloon tooltip instead of this look
    BOOL m_bDrawIcon;             // the image of the tool (a toolbar button's) at the left
    BOOL m_bDrawDescription;      // the description under the label
    int m_nMaxDescrWidth;         // the description wraps at this width, pixels
    BOOL m_bRoundedCorners;
    BOOL m_bBoldLabel;
    COLORREF m_clrFill;           // -1: the default (the visual manager's, or the system's tooltip colour)
    COLORREF m_clrFillGradient;   // -1: a plain fill
    int m_nGradientAngle;         // -1: vertical; otherwise degrees, 0 left to right, 90 top to bottom
    COLORREF m_clrText;           // -1: the default
    COLORREF m_clrBorder;         // -1: the default
    BOOL m_bDrawSeparator;        // a line between the label and the description
    BOOL m_bVislManagerTheme;     // the visual manager fills the tooltip and chooses the colours
};

class CMFCToolTipCtrl : public CToolTipCtrl
{
    DECLARE_DYNCREATE(CMFCToolTipCtrl)
public:
    explicit CMFCToolTipCtrl(CMFCToolTipInfo* pParams = NULL);
    virtual ~CMFCToolTipCtrl();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0) override;
    void SetParams(CMFCToolTipInfo* pParams);
    const CMFCToolTipInfo& GetParams() const { return m_Params; }

    // The text under the label; the label is the tool's tip text.
    void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
    CString GetDescription() const { return m_strDescription; }

    // Margins inside the border and the gap between the parts, pixels.
    static const int kMargin = 4;
    static const int kGap = 4;

    // The parts' rectangles for the current label and description (client coordinates); the whole size is
    // rectAll.
    struct Layout
    {
        CRect rectAll;
        CRect rectIcon;
        CRect rectLabel;
        CRect rectSeparator;   // one pixel high; empty when no separator is drawn
        CRect rectDescription;
    };
    Layout CalcLayout(CDC* pDC);

protected:
    virtual CSize GetIconSize();
    virtual BOOL OnDrawIcon(CDC* pDC, CRect rectImage);
    virtual CSize OnDrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual CSize OnDrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual void OnDrawSeparator(CDC* pDC, int x1, int x2, int y);
    virtual void OnFillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine);
    virtual void OnDrawBorder(CDC* pDC, CRect rect, COLORREF clrLine);

    void Draw(CDC* pDC);
    CString GetLabel() const;
    // The toolbar button the tip is shown for, when the tool is one.
    CMFCToolBar* GetToolBar(int* piButton) const;
    BOOL DrawsItself() const { return !m_Params.m_bBalloonTooltip; }

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    CMFCToolTipInfo m_Params;
    CString m_strDescription;

    DECLARE_MESSAGE_MAP()
};
