// The library's status bar. This first cut holds the text of each pane by index, which print preview writes its
// page numbers into, and repaints when a text changes.
//   CUIXStatusBar
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXStatusPaneInfo.h"

#include <afxtempl.h>

class CUIXStatusBar : public CUIXBaseControlBar
{
    DECLARE_DYNCREATE(CUIXStatusBar)
public:
    // NULL clears the pane's text; bUpdate repaints the bar at once.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;

private:
    CMap<int, int, CString, LPCTSTR> paneTexts;
};
