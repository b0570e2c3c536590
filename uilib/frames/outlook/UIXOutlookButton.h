// A large button of an Outlook bar page: an image centred at the top, the label wrapped below it.
//   CUIXOutlookButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXOutlookBarPane;

class CUIXOutlookButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXOutlookButton)
public:
    CUIXOutlookButton();

    BOOL CanBeDropped(CUIXToolBar* pToolbar) override;
    void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnChangeParentWnd(CWnd* pWndParent) override;
    // Only the image index: the pane's images are not the command manager's.
    void SetImage(int iImage) override { ImageIndex = iImage; }

    CUIXOutlookBarPane* parentPane;
    int imageWidth;
    int imageHeight;
    BOOL labelFits;   // the label fits the button's width
};
