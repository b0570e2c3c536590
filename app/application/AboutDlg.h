// AboutDlg.h - the About box (template 100): the product name with its version and rights notice, a link to the
// product's web page and mail links to sales and support.
//   CAboutDlg
#pragma once
#include "MYUIXURLLinkButton.h"
#include "resource.h"

#include <afxwin.h>

class CAboutDlg : public CDialog
{
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnHomePageLink();
    afx_msg void OnSalesLink();
    afx_msg void OnSupportLink();
    DECLARE_MESSAGE_MAP()

private:
    CMYUIXURLLinkButton m_homePageLink;
    CMYUIXURLLinkButton m_salesLink;
    CMYUIXURLLinkButton m_supportLink;
};
