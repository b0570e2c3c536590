// PellamUIXVisualManager2007.h - the main window's look: the Office 2007 manager with white bars, and the product's
// banner at the bottom-right of the main toolbar, and a sort mark that reads well.
//   CPellamUIXVisualManager2007
#pragma once
#include <afxvisualmanageroffice2007.h>

class CPellamUIXVisualManager2007 : public CMFCVisualManagerOffice2007
{
    DECLARE_DYNCREATE(CPellamUIXVisualManager2007)
public:
    static constexpr COLORREF kBarColor = 0xFFFFFD;
    // A toolbar this wide or narrower shows no banner; a wider one shows the banner's rightmost pixels.
    static constexpr int kNarrowToolBar = 400;
    static constexpr int kBannerShownWidth = 500;

    virtual void OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE) override;
    // The record list's sort mark: a triangle in the header's text colour, big enough to be seen at a glance on
    // the header's pale face.
    virtual void OnDrawHeaderCtrlSortArrow(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsUp) override;

private:
    void DrawBanner(CDC* pDC, const CRect& rectBar);

    CBitmap m_banner;
};
