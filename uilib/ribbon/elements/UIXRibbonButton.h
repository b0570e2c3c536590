// A ribbon button: an image and a label, optionally split into a command part and a drop-down part. This first
// cut draws its small icon and carries the split state the visual manager reads.
//   CUIXRibbonButton
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonButton : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonButton)
public:
    CUIXRibbonButton();
    CUIXRibbonButton(UINT nID, LPCTSTR lpszText, HICON hSmallIcon = NULL);
    virtual ~CUIXRibbonButton();

    // The two parts of a split button under the mouse.
    virtual BOOL IsMenuAreaHighlighted() const { return menuAreaHighlighted; }
    virtual BOOL IsCommandAreaHighlighted() const { return commandAreaHighlighted; }

    // The small image is the icon at the system's small-icon size; there is no large image in this cut.
    virtual CSize GetImageSize(int nKind) const override;
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage) override;

    HICON smallIcon;            // not owned
    CRect menuRect;             // the drop-down part of a split button; empty for a plain button
    BOOL splitHorizontal;       // the drop-down part lies below the command part
    BOOL menuAreaHighlighted;
    BOOL commandAreaHighlighted;
};
