// The library's header control. This first cut holds the two flags the visual manager reads: whether its owner
// asked for the visual manager's bar colours, and whether it lives inside a dialog (then it keeps button
// colours).
//   CUIXHeaderCtrl
#pragma once
#include <afxcmn.h>

class CUIXHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CUIXHeaderCtrl)
public:
    CUIXHeaderCtrl() : visualManagerStyle(FALSE), inDialog(FALSE) {}

    // Bar colours apply: the owner asked for the visual manager's style and no dialog holds the header.
    BOOL IsBarColors() const { return visualManagerStyle && !inDialog; }

    BOOL visualManagerStyle;
    BOOL inDialog;

protected:
    virtual void PreSubclassWindow();
};
