#include "DialogOptions.h"

BEGIN_MESSAGE_MAP(CDialogOptions, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDialogOptions::CDialogOptions(CWnd* pParent)
    : CDialog(IDD, pParent), m_nAllPagesCorrupted(1), m_nWithoutIdentity(0), m_nLargestInlineMiB(16)
{
}

void CDialogOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ALL_PAGES_CORRUPTED, m_nAllPagesCorrupted);
    DDX_Check(pDX, IDC_WITHOUT_IDENTITY, m_nWithoutIdentity);
    DDX_Text(pDX, IDC_LARGEST_INLINE_VALUE, m_nLargestInlineMiB);
    DDV_MinMaxUInt(pDX, m_nLargestInlineMiB, 1, kMaxLargestInlineMiB);
}

HBRUSH CDialogOptions::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Everything white, the check boxes' text drawn over it.
    m_background.ForDialogPart(pDC, nCtlColor);
    return m_background.Brush();
}
