// DlgTempClean.h - "Cleaning Temp..." (template 347): the notice shown while the temporary folders are deleted at
// closing.
//   CDlgTempClean
#pragma once
#include "resource.h"

#include <afxwin.h>

class CDlgTempClean : public CDialog
{
public:
    enum { IDD = IDD_TEMP_CLEAN };

    explicit CDlgTempClean(CWnd* pParent = NULL) : CDialog(IDD, pParent) {}

    // Creates the window, hidden, owned by the frame.
    BOOL CreateHidden(CWnd* pFrame) { return Create(IDD, pFrame); }
};
