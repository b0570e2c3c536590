// The application menu's search box: a ribbon edit in search mode whose every change searches the ribbon's
// commands, and which hands Enter, Up and Down to the results while they show.
//   CUIXRibbonSearchBox
#pragma once
#include "UIXRibbonEdit.h"

class CUIXRibbonSearchBox : public CUIXRibbonEdit
{
    DECLARE_DYNCREATE(CUIXRibbonSearchBox)
public:
    CUIXRibbonSearchBox();
    virtual ~CUIXRibbonSearchBox();

    virtual BOOL OnProcessKey(UINT nChar) override;
    virtual BOOL OnEditChange() override;
};
