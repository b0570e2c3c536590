#include "UIXDialog.h"

IMPLEMENT_DYNAMIC(CUIXDialog, CDialog)

CUIXDialog::CUIXDialog() = default;

CUIXDialog::CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}
