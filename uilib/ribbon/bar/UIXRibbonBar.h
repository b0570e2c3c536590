// The ribbon: a bar of category tabs over the page of the active category, with the application button, the
// quick access toolbar and, when it replaces the frame's caption, the caption itself. This first cut carries
// what the visual manager reads when it paints the caption and the tabs.
//   CUIXRibbonBar
#pragma once
#include "UIXControlBar.h"

class CUIXRibbonBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXRibbonBar)
public:
    // Bits of the hide flags.
    enum HideFlags : DWORD
    {
        hideElements = 0x01, // the categories are minimised: only the tabs show
        hideAll = 0x02       // the ribbon is hidden, the application button with it
    };

    CUIXRibbonBar();
    virtual ~CUIXRibbonBar();

    // The set look, else the visual manager's answer.
    BOOL Is2010Look() const;
    void SetOwn2010Look(BOOL b2010) { has2010Override = TRUE; own2010Look = b2010; }

    DWORD hideFlags;
    BOOL captionOnGlass;   // the caption the bar draws lies on the glass frame
    int captionIconOffset; // room kept left of the caption icon, twice the icon's indent
    int tabSqueeze;        // how much the tabs are squeezed to fit; 0 when they are not
    BOOL has2010Override;
    BOOL own2010Look;
};
