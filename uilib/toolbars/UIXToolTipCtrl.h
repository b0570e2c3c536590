// The library's owner-drawn tooltip over the common-control tooltip: a label, the icon of the toolbar button or
// ribbon element under the mouse, a description paragraph with an optional separator line, and a one-line help
// hint at the bottom, in the look of a tooltip record. A balloon record leaves sizing and painting to the common
// control.
//   CUIXToolTipCtrl
#pragma once
#include "UIXToolTipParams.h"

#include <afxcmn.h>

class CUIXBaseRibbonElement;
class CUIXToolBar;
class CUIXToolBarImages;
class CUIXToolbarButton;

class CUIXToolTipCtrl : public CToolTipCtrl
{
    DECLARE_DYNCREATE(CUIXToolTipCtrl)
public:
    // The look: the record's defaults, then the given record.
    explicit CUIXToolTipCtrl(const UIX_TOOLTIP_PARAMS* pParams = NULL);
    virtual ~CUIXToolTipCtrl();

    // A new look; NULL brings back the record's defaults. A change of the balloon word switches the style at once.
    void ApplyParams(const UIX_TOOLTIP_PARAMS* pParams);
    // The screen position of the next show.
    void SetFixedPosition(int x, int y) { FixedPosition = CPoint(x, y); }
    // The ribbon element of the next show, with its help hint when the element has a command.
    void SetRibbonElement(CUIXBaseRibbonElement* pElement, LPCTSTR lpszHint);
    // The element is about to be deleted: a tip shown for it is taken down, and the tip keeps no pointer to it
    // (its timeout would read the element).
    void ForgetRibbonElement(const CUIXBaseRibbonElement* pElement);
    // The owner toolbar's button under the cursor and the image list that holds its icon.
    void FindToolButton();
    // The width a description wraps at with an icon column beside it; 0 for none.
    int GetDescriptionWidth() const;

    virtual void SetDescription(const CString& strDescription);
    virtual CSize GetIconSize();
    virtual void FillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine);
    virtual CString GetLabel();
    virtual void DrawBorder(CDC* pDC, CRect rect, COLORREF clrLine);
    virtual BOOL DrawIcon(CDC* pDC, CRect rect);
    virtual CSize DrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual CSize DrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual void DrawSeparator(CDC* pDC, int x1, int x2, int y);
    virtual CSize DrawHelpHint(CDC* pDC, CRect rect, BOOL bCalcOnly);

    CUIXToolBar* OwnerToolBar;
    CUIXToolBarImages* ToolImages;
    CUIXToolbarButton* ToolButton;
    CUIXBaseRibbonElement* RibbonElement;
    CString HelpHint;
    int RibbonImageKind;
    CString Description;
    CSize IconSize;
    CSize CornerSize;
    CSize Margin;
    CPoint FixedPosition;
    int FixedWidth;
    int FixedWidthLargeImage;
    BOOL ResetDelays;
    UIX_TOOLTIP_PARAMS Params;

protected:
    // Sends the delays of the record (or the defaults after a reset) to the common control.
    void ApplyDelayTimes();
    // Sizes and, where it must, places the window for a show; answers whether it placed it.
    BOOL SizeAndPlace();
    BOOL HasDescription() const { return Params.drawDescription && !Description.IsEmpty(); }

    afx_msg void OnPaint();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnShow(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnPop(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
