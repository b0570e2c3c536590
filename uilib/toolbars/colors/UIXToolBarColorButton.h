// One cell of a colour bar: a colour box, the automatic button, the other-colours button, the cell that shows
// the last colour picked outside the palette, or a label row above the document colours.
//   CUIXToolBarColorButton
#pragma once
#include "UIXToolbarButton.h"

#include <afxtempl.h>

class CUIXColorBar;

class CUIXToolBarColorButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolBarColorButton)
public:
    CUIXToolBarColorButton(COLORREF color = RGB(0, 0, 0), BOOL bAutomatic = FALSE, BOOL bOther = FALSE,
                           LPCTSTR lpszText = NULL, BOOL bHighlighted = FALSE, BOOL bDocument = FALSE,
                           BOOL bLastColor = FALSE);
    // A label row (colour -1) with its text.
    CUIXToolBarColorButton(LPCTSTR lpszLabel, BOOL bDocument);

    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    // The tip is the cell's text; a plain colour cell says its colour's name, else its hex triple.
    virtual BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) override;

    // A plain palette or document cell: neither automatic, other-colours nor a label.
    BOOL IsColorCell() const { return !IsAutomatic && !IsOther && !IsLabel; }
    // The tooltip text of the cell.
    CString GetTipText() const;

    COLORREF Color;
    BOOL IsHighlighted;
    BOOL IsAutomatic;
    BOOL IsOther;
    BOOL IsLabel;
    BOOL IsDocument;
    BOOL IsLastColor;
    CUIXColorBar* ParentBar;

    // Names of colours, shown as the tips of colour cells; empty unless the host fills it.
    static CMap<COLORREF, COLORREF, CString, LPCTSTR> ColorNames;

private:
    void DrawTextCell(CDC* pDC, const CRect& rect, const CRect& rectBox, BOOL bHorz, BOOL bDisabled);
};
