#include "DialogOptions.h"

#include "AppServices.h"
#include "CorvaneSQLParser.h"

static_assert(CDialogOptions::kMaxLargestInlineMiB == kLargestInlineValueBound >> 20,
              "the options bound the inline limit as the export does");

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
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, IDC_LARGEST_INLINE_VALUE, m_nLargestInlineMiB);
        return;
    }
    // The member keeps its last good value until the box holds a whole number within the bound; any other text, a
    // number of any length among them, gets the one message that names the bound.
    const HWND hEdit = pDX->PrepareEditCtrl(IDC_LARGEST_INLINE_VALUE);
    CString strText;
    CWnd::FromHandle(hEdit)->GetWindowText(strText);
    strText.Trim();
    UINT nMiB = 0;
    bool bValid = !strText.IsEmpty() && strText.GetLength() <= 4;
    for (int i = 0; bValid && i < strText.GetLength(); i++) {
        bValid = strText[i] >= _T('0') && strText[i] <= _T('9');
        nMiB = nMiB * 10 + static_cast<UINT>(strText[i] - _T('0'));
    }
    if (!bValid || nMiB < 1 || nMiB > kMaxLargestInlineMiB) {
        AppMessageBox(IDS_MSG_INLINE_LIMIT, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    m_nLargestInlineMiB = nMiB;
}

HBRUSH CDialogOptions::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Everything white, the check boxes' text drawn over it.
    m_background.ForDialogPart(pDC, nCtlColor);
    return m_background.Brush();
}
