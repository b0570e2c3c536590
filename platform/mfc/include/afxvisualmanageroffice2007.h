// afxvisualmanageroffice2007.h - the visual manager with the four Office 2007 colour schemes.
//   CMFCVisualManagerOffice2007: the plain look drawn in the colours of the chosen scheme (no style images)
#pragma once

#include "afxvisualmanager.h"

class CMFCVisualManagerOffice2007 : public CMFCVisualManager
{
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2007)
public:
    enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };

    CMFCVisualManagerOffice2007();
    virtual ~CMFCVisualManagerOffice2007();

    // The scheme every manager of this class draws with. lpszPath names a resource module of style images,
    // which this layer does not use: the scheme's colours stand for them.
    static BOOL SetStyle(Style style, LPCTSTR lpszPath = NULL);
    static Style GetStyle() { return m_Style; }

    virtual void OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE) override;
    virtual void OnFillButtonInterior(CDC* pDC, CMFCToolBarButton* pButton, CRect rect,
                                      AFX_BUTTON_STATE state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CMFCToolBarButton* pButton, CRect rect,
                                    AFX_BUTTON_STATE state) override;
    virtual void OnFillHeaderCtrlBackground(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect rect) override;

    // The scheme's colours: bar face, highlighted button, pressed button and button border.
    struct SchemeColors
    {
        COLORREF clrBarFace;
        COLORREF clrHighlight;
        COLORREF clrPressed;
        COLORREF clrBorder;
    };
    static const SchemeColors& GetSchemeColors(Style style);

protected:
    static Style m_Style;
};
