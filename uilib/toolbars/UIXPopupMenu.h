// The library's popup menu window. This first cut tracks the one popup menu that is open: library controls
// ignore keys while a popup menu of another window is open.
//   CUIXPopupMenu
#pragma once
#include <afxwin.h>

class CUIXPopupMenu : public CWnd
{
    DECLARE_DYNCREATE(CUIXPopupMenu)
public:
    CUIXPopupMenu();
    virtual ~CUIXPopupMenu();

    // The popup menu that is open while its window exists, else NULL.
    static CUIXPopupMenu* GetActivePopupMenu();

    // Read directly by controls that compare its window with their own ancestors.
    static CUIXPopupMenu* activePopupMenu;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
