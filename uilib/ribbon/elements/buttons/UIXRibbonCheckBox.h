// The ribbon's check box and radio button: buttons without an image that show a check or radio glyph before
// their label. The checked state comes from the command's update handler; a radio button clears no other.
//   CUIXRibbonCheckBox, CUIXRibbonRadioButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCheckBox : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCheckBox)
public:
    // Values of the checked field a check box shows.
    enum CheckState { unchecked = 0, checkedState = 1, indeterminate = 2 };

    CUIXRibbonCheckBox();
    CUIXRibbonCheckBox(UINT nID, LPCTSTR lpszText);
    virtual ~CUIXRibbonCheckBox();

    // Role 44 with "Check" or "Uncheck" as the default action.
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // One size in every mode: the glyph and the label.
    virtual CSize GetRegularSize(CDC* pDC) override { return GetCompactSize(pDC); }
    virtual CSize GetIntermediateSize(CDC* pDC) override { return GetCompactSize(pDC); }
    virtual CSize GetCompactSize(CDC* pDC) override;
    virtual BOOL DrawMenuImage(CDC* /*pDC*/, const CRect& /*rect*/) override { return FALSE; }
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL IsHotFilled() const override { return FALSE; }
    virtual BOOL CanShowImage() const override { return FALSE; }

    // The glyph for the current state in its rectangle.
    virtual void OnDrawCheckBox(CDC* pDC, CRect rectCheck);
    // The glyph in a customization list.
    virtual void OnDrawCheckBoxOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted);

protected:
    // Highlighted and pressed as the glyph shows them: never while disabled.
    BOOL IsGlyphHighlighted() const { return (highlighted || focused) && !disabled; }
    BOOL IsGlyphPressed() const { return pressed && IsGlyphHighlighted(); }
};

class CUIXRibbonRadioButton : public CUIXRibbonCheckBox
{
    DECLARE_DYNCREATE(CUIXRibbonRadioButton)
public:
    CUIXRibbonRadioButton();
    CUIXRibbonRadioButton(UINT nID, LPCTSTR lpszText);
    virtual ~CUIXRibbonRadioButton();

    // The check box's record with role 45.
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual void OnDrawCheckBox(CDC* pDC, CRect rectCheck) override;
    virtual void OnDrawCheckBoxOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted) override;
};
