// The minimize, restore and close buttons a menu bar shows at its far end while the frame's active MDI child is
// maximized. They are drawn through the look's caption-button drawing and carry the system command the bar sends
// to the child when one is clicked; they never go into archives.
//   CUIXToolbarMenuButtonsButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXToolbarMenuButtonsButton : public CUIXToolbarButton
{
    DECLARE_DYNCREATE(CUIXToolbarMenuButtonsButton)
public:
    CUIXToolbarMenuButtonsButton();
    // uiSystemCommand: SC_MINIMIZE, SC_RESTORE or SC_CLOSE.
    explicit CUIXToolbarMenuButtonsButton(UINT uiSystemCommand);

    // Writes and reads nothing, not even the base fields.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    // The system's menu-bar button size whatever the orientation.
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual BOOL CanBeStored() const override { return FALSE; }
    virtual BOOL HasButtonBorder() const override { return FALSE; }

    UINT SystemCommand;
};
