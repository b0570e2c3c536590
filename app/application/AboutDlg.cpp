/*
 * Fills the dialog with a fixed text and sends each of three link buttons to the same opening
 * helper with its own address. CDialog::OnInitDialog runs DoDataExchange, which attaches the
 * button members to their controls, so it has to come before the loop that gives them their font.
 */
#include "AboutDlg.h"

#include "AppServices.h"
#include "ProductInfo.h"
#include "UIXGlobalData.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_ABOUT_HOMEPAGE, OnHomePageLink)
    ON_BN_CLICKED(IDC_ABOUT_SALES, OnSalesLink)
    ON_BN_CLICKED(IDC_ABOUT_SUPPORT, OnSupportLink)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_HOMEPAGE, m_homePageLink);
    DDX_Control(pDX, IDC_ABOUT_SALES, m_salesLink);
    DDX_Control(pDX, IDC_ABOUT_SUPPORT, m_supportLink);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_TEXT, kAboutText);
    // WM_SETFONT hands over the handle without copying the font, so g_uixGlobalData must keep the
    // font alive as long as the dialog is open.
    for (CMYUIXURLLinkButton* pLink : {&m_homePageLink, &m_salesLink, &m_supportLink})
        pLink->SendMessage(WM_SETFONT, (WPARAM)g_uixGlobalData.fontUnderline.GetSafeHandle(), TRUE);
    return TRUE;
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Every text, the links too, lies on the dialog's own background.
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_STATIC)
        pDC->SetBkMode(TRANSPARENT);
    return hBrush;
}

void CAboutDlg::OnHomePageLink()
{
    OpenLinkOrSay(kHomePageUrl, SW_SHOWNORMAL);
}

void CAboutDlg::OnSalesLink()
{
    OpenLinkOrSay(kSalesMailUrl, SW_SHOWNORMAL);
}

void CAboutDlg::OnSupportLink()
{
    OpenLinkOrSay(kSupportMailUrl, SW_SHOWNORMAL);
}
