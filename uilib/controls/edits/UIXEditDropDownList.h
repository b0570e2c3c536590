// The auto-complete drop-down of an edit: a drop-down list that writes the chosen item into its edit, and
// tells the edit when it goes.
//   CUIXEditDropDownList
#pragma once
#include "UIXDropDownList.h"

class CUIXEdit;

class CUIXEditDropDownList : public CUIXDropDownList
{
    DECLARE_DYNAMIC(CUIXEditDropDownList)
public:
    explicit CUIXEditDropDownList(CUIXEdit* pEdit);

    // The chosen item's text goes into the edit (starting no new lookup) and the caret to its end.
    virtual void OnChooseItem(UINT uiCmdId) override;
    virtual BOOL IsMenuMode() const override { return TRUE; }
    // TRUE when the list shows exactly these strings in this order (case-sensitive).
    BOOL IsSameList(const CStringList& strings) const;

    CUIXEdit* edit;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
