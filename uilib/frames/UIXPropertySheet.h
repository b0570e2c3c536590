// A library property sheet. This first cut embeds the dialog implementation that library dialogs share (its
// caption, layout and placement rules know sheets apart from dialogs) and places itself through its own
// placement virtual.
//   CUIXPropertySheet
#pragma once
#include "UIXDlgImpl.h"

#include <afxdlgs.h>

class CUIXPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CUIXPropertySheet)
public:
    CUIXPropertySheet();
    explicit CUIXPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    // Restores a saved placement; the dialog implementation's rule unless a sheet needs its own.
    virtual BOOL SetPlacement(WINDOWPLACEMENT& placement) { return dlgImpl.SetPlacement(placement); }

    // The popup menu opened from the sheet (NULL: none), which its mouse hook closes on outside clicks.
    void SetActiveMenu(CUIXPopupMenu* pMenu) { dlgImpl.SetActivePopupMenu(pMenu); }

    CUIXDlgImpl dlgImpl;

protected:
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()
};
