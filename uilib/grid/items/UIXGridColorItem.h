// A grid cell that holds a colour: a swatch and the colour's hex text, typed as six hex digits or picked from a
// colour popup under the cell.
//   CUIXGridColorItem
#pragma once
#include "UIXGridItem.h"

#include <afxtempl.h>

class CColorPopup;
class CUIXGridCtrl;

class CUIXGridColorItem : public CUIXGridItem
{
    DECLARE_SERIAL(CUIXGridColorItem)
public:
    // Automatic (-1) until a colour is set.
    CUIXGridColorItem();
    explicit CUIXGridColorItem(COLORREF color, DWORD dwData = 0);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return colorValue; }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void SetColumnsNumber(int nColumns) { columns = nColumns; }

    // "rrggbb" in lower-case hex; automatic: the automatic text while the swatch is drawn, else nothing.
    virtual CString FormatValue() override;
    // Six hex digits make the colour; fewer than three numbers read make it automatic.
    virtual BOOL OnUpdateValue() override;
    virtual BOOL OnEdit(LPPOINT lpPoint) override;
    virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;
    virtual CRect GetRect() override;
    virtual void OnClickButton(CPoint point) override;
    virtual void OnDrawValue(CDC* pDC, CRect rect) override;
    virtual void OnPrintValue(CDC* pDC, CRect rect) override;
    // The base fields, then this kind's own.
    virtual BOOL ReadValue(CArchive& ar, BOOL bSkip) override;
    virtual void WriteValue(CArchive& ar) override;

    // The colour the text stands for: -1 for automatic; what a typed text commits.
    static COLORREF ParseColorText(const CString& strText);

    // Opens the colour popup for the item at a screen point, reporting to the grid; the popup or NULL. The popup
    // lives above the grid: its family sets this at start-up. NULL leaves the button without a popup.
    typedef CColorPopup* (*PopupFactory)(CUIXGridColorItem* pItem, CUIXGridCtrl* pGrid, CPoint ptScreen);
    static PopupFactory popupFactory;

    COLORREF colorValue;
    COLORREF automaticColor;
    CString automaticText;
    BOOL standardDialog;
    CString otherText;
    CColorPopup* popup;
    CArray<COLORREF, COLORREF> colors;
    int columns;
    BOOL drawingAutomatic;

protected:
    class AutomaticTextScope;
    // The swatch's colour: the automatic colour stands in for automatic.
    COLORREF SwatchColor() const { return colorValue == (COLORREF)-1 ? automaticColor : colorValue; }
};
