// The root of every button a library toolbar, menu bar or popup menu holds. This first cut carries what the
// visual manager reads: the command, the style and state bits (TBBS_*), the caption, the rectangle and the
// window that holds the button.
//   CUIXToolbarButton
#pragma once
#include <afxext.h>

class CUIXToolbarButton : public CObject
{
    DECLARE_DYNCREATE(CUIXToolbarButton)
public:
    CUIXToolbarButton();
    CUIXToolbarButton(UINT uiCommandId, LPCTSTR lpszText = NULL);
    virtual ~CUIXToolbarButton();

    // TRUE while the button's popup is open.
    virtual BOOL IsDroppedDown() const;
    // FALSE for separators and buttons without a command: they cannot be customized.
    virtual BOOL IsEditable() const;

    UINT CommandId;
    UINT Style;
    CString Text;
    RECT Rect;
    CWnd* ParentWnd;
};
