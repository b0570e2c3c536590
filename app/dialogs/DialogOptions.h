// DialogOptions.h - "Options" (template 346): the two processing options of the main frame as check boxes, and the
// size up to which a save into scripts writes a value into its INSERT statement (at most the size with which one
// statement still fits a server's batch; the bound stands beside the box, and OK with a larger number says why and
// keeps the dialog open and the last good value).
//   CDialogOptions
#pragma once
#include "WhiteBackground.h"
#include "resource.h"

#include <afxwin.h>

class CDialogOptions : public CDialog
{
public:
    enum { IDD = IDD_OPTIONS };

    explicit CDialogOptions(CWnd* pParent = NULL);

    // "Consider all pages as corrupted": pages are taken even when their header names another page.
    int m_nAllPagesCorrupted;
    // "Save the tables without identity property".
    int m_nWithoutIdentity;
    // The largest value written into the scripts, in MiB (1 to kMaxLargestInlineMiB); larger ones go to bulk files.
    UINT m_nLargestInlineMiB;
    static const UINT kMaxLargestInlineMiB = 60;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CWhiteBackground m_background;
};
