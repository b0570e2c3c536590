// TarnwickView.h - the view of the single-document template. The template needs one, but the main frame fills its
// client area with its own splitter views, so this one is never created; it draws nothing and hands printing to
// the class library.
//   CTarnwickView
#pragma once
#include <afxwin.h>

class CTarnwickView : public CView
{
    DECLARE_DYNCREATE(CTarnwickView)
public:
    CTarnwickView();
    virtual ~CTarnwickView();

    virtual void OnDraw(CDC* pDC) override;

protected:
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    DECLARE_MESSAGE_MAP()
};
