// The undo button: a gallery whose drop-down lists the actions that can be undone, one text row per action
// (most recent first), with a label row under the list. Moving down the list highlights every row from the first
// to the one under the cursor and the label counts them; a click on a row runs the command with that many
// actions chosen (the handler reads chosenCount); a click on the label row only closes the drop-down.
//   CUIXRibbonUndoButton, CUIXRibbonUndoLabel
#pragma once
#include "UIXRibbonGallery.h"

class CUIXRibbonPanel;

// The label row under the undo list.
class CUIXRibbonUndoLabel : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonUndoLabel)

public:
    CUIXRibbonUndoLabel();
    explicit CUIXRibbonUndoLabel(LPCTSTR lpszText);
    virtual ~CUIXRibbonUndoLabel();

    virtual BOOL IsTabStop() const override { return FALSE; }
    virtual void OnDraw(CDC* pDC) override;

    // The text sits this far in from either side.
    static constexpr int kTextIndent = 5;
};

class CUIXRibbonUndoButton : public CUIXRibbonPaletteButton
{
    DECLARE_DYNCREATE(CUIXRibbonUndoButton)

public:
    CUIXRibbonUndoButton();
    CUIXRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1);
    virtual ~CUIXRibbonUndoButton();

    // ---- Overrides, in slot order -------------------------------------------------------------------------
    virtual BOOL HasMenu() const override { return TRUE; }
    virtual void OnShowPopupMenu() override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual LRESULT NotifyHighlightListItem(int nIndex) override;
    virtual void OnClick(CPoint point) override;
    virtual CSize GetIconSize() const override { return rowSize; }
    virtual BOOL OnClickPaletteSubItem(CUIXRibbonButton* pButton, CUIXRibbonPanelMenuBar* pMenuBar) override;
    virtual void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CUIXRibbonPaletteIcon* pIcon,
                                   COLORREF clrText) override;

    // The label for the current chosen count: the cancel text, the one-action text or the counted format.
    CString GetLabelText() const;
    // Measures the rows on the host window's client DC in its font; kept once measured.
    void CalcRowSize();

    // A row is this much wider than its widest text.
    static constexpr int kRowExtraWidth = 10;

    CString cancelText;
    CString oneActionText;
    CString actionsFormat;
    int chosenCount;              // rows highlighted from the first down; -1 when none
    CStringArray actionLabels;    // first = most recent
    CSize rowSize;                // 0 x 0 until the drop-down first opens

private:
    void CommonInit();
    // Repaints the drop-down's rows whose highlight changed since the highlighted count was nOldCount.
    void RedrawChangedRows(CUIXRibbonPanel& panel, int nOldCount);
};
