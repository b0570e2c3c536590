// A grid cell that holds a boolean, drawn as a check box with an optional label and toggled by a click on the
// box or by Space; it never opens an editor.
//   CUIXGridCheckItem
#pragma once
#include "UIXGridItem.h"

class CUIXGridCheckItem : public CUIXGridItem
{
    DECLARE_SERIAL(CUIXGridCheckItem)
public:
    CUIXGridCheckItem();
    explicit CUIXGridCheckItem(bool bChecked, DWORD dwData = 0, LPCTSTR lpszLabel = NULL);

    BOOL IsChecked() const;
    void SetLabel(LPCTSTR lpszLabel) { label = lpszLabel; }
    const CString& GetLabel() const { return label; }

    virtual CString FormatValue() override;
    virtual void OnDrawValue(CDC* pDC, CRect rect) override;
    virtual void OnPrintValue(CDC* pDC, CRect rect) override;
    virtual BOOL OnKeyChar(UINT nChar) override;
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point) override;
    virtual CString GetTooltipText() override;
    virtual CRect GetRect() override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    // The base fields, then this kind's own.
    virtual BOOL ReadValue(CArchive& ar, BOOL bSkip) override;
    virtual void WriteValue(CArchive& ar) override;

    CString label;

protected:
    void Toggle();
};
