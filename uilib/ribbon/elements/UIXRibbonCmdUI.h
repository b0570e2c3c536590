// The command UI through which update handlers reach ribbon elements: the element's owner points it at one
// element at a time (CUIXBaseRibbonElement::OnUpdateCmdUI); Enable, SetCheck, SetRadio and SetText change the
// element only when its state differs and then repaint just the element.
//   CUIXRibbonCmdUI
#pragma once
#include <afxwin.h>

class CUIXBaseRibbonElement;

class CUIXRibbonCmdUI : public CCmdUI
{
public:
    CUIXRibbonCmdUI() : element(NULL) {}

    virtual void Enable(BOOL bOn = TRUE) override;
    virtual void SetCheck(int nCheck = 1) override;
    virtual void SetRadio(BOOL bOn = TRUE) override;
    virtual void SetText(LPCTSTR lpszText) override;

    // The element being updated; NULL outside an update.
    CUIXBaseRibbonElement* element;
};
