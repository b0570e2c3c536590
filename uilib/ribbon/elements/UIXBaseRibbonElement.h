// The base of everything that sits on a ribbon: buttons, tabs, edits, sliders, galleries, labels. An element is
// no window: it owns a rectangle in its host's client area and draws itself there. This first cut carries what
// the visual manager reads while it paints an element: the rectangle, the label, the interaction state, the size
// mode, whether the element shows as a menu item, and its category and ribbon bar.
//   CUIXBaseRibbonElement
#pragma once
#include "UIXBaseAccessibleObject.h"

class CUIXPopupMenu;
class CUIXRibbonBar;
class CUIXRibbonCategory;

class CUIXBaseRibbonElement : public CUIXBaseAccessibleObject
{
    DECLARE_DYNAMIC(CUIXBaseRibbonElement)
public:
    // Image kinds of GetImageSize and DrawImage.
    enum ImageKind { imageLarge = 0, imageSmall = 1 };

    virtual ~CUIXBaseRibbonElement();

    virtual BOOL IsHighlighted() const { return highlighted; }
    virtual BOOL IsFocused() const { return focused; }
    virtual BOOL IsPressed() const { return pressed; }
    virtual BOOL IsDisabled() const { return disabled; }
    virtual BOOL IsChecked() const { return checked; }
    virtual BOOL IsDroppedDown() const { return droppedDown; }
    // The element is shown as an item of a menu (the application menu, menu-style drop-downs).
    virtual BOOL IsMenuMode() const { return menuMode; }
    // A button shown inside a menu keeps its button look.
    virtual BOOL IsButtonLookInMenu() const { return FALSE; }

    virtual CSize GetImageSize(int nKind) const;
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage);

    // Draws text of the element in its colour (-1: the DC's) and answers the text height.
    int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                   COLORREF clrText = (COLORREF)-1);

    // The popup the element opened has closed: the element forgets it and is no longer dropped down.
    virtual void ClosePopupMenu();
    // The window hosting the element: its ribbon bar, else its category's, else the owner of its popup's bar.
    virtual CWnd* GetParentWnd() const;
    // The popup the element shows dropped down, NULL when none.
    virtual void SetDroppedDown(CUIXPopupMenu* pPopup);

    CRect GetRect() const { return rect; }
    const CString& GetText() const { return text; }
    UINT GetID() const { return id; }

    UINT id;
    CString text;
    CRect rect;                    // empty: the element is not shown
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonBar* ribbonBar;
    BOOL intermediateMode;         // shows its small image only
    BOOL menuMode;                 // set by the host that shows the element as a menu item
    BOOL highlighted;
    BOOL focused;
    BOOL pressed;
    BOOL disabled;
    BOOL checked;
    BOOL droppedDown;
    // The element's open popup (set by the popup itself), NULL while closed.
    CUIXPopupMenu* popupMenu;

protected:
    CUIXBaseRibbonElement();
};
