// afxhtml.h - the HTML view.
//   CHtmlView: a form view that would host the system's web browser control. This system ships no browser
//   engine: the view is created like any form view and its browser stays absent (m_pBrowserApp NULL), so
//   navigation does nothing and the document is NULL.
#pragma once

#include "afxext.h"
#include <exdisp.h>

class CHtmlView : public CFormView
{
    DECLARE_DYNCREATE(CHtmlView)
public:
    CHtmlView();
    virtual ~CHtmlView();

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = NULL,
                   LPCTSTR lpszHeaders = NULL, LPVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
    LPDISPATCH GetHtmlDocument() const;
    CString GetLocationURL() const;
    void Stop();
    void Refresh();

    virtual void OnDraw(CDC* pDC) override {}

    IWebBrowser2* m_pBrowserApp;
    CWnd m_wndBrowser;

protected:
    DECLARE_MESSAGE_MAP()
};
