// The customize (overflow) button at the end of a toolbar, the chevron: it holds the buttons the bar's layout
// could not place and opens a menu of them, followed by the customize command or, with the bar's quick-customize
// option, an "Add or Remove Buttons" submenu. A chosen item runs its hidden button as a click on the bar would.
// The toolbar keeps it last in its list; no list operation moves or removes it, and the bar's layout fills its
// list of hidden buttons, sizes and places it.
//   CCustomizeButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXPopupMenuBar;
class CUIXToolBar;

class CCustomizeButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CCustomizeButton)
public:
    CCustomizeButton();
    // iCustomizeCmd: the command of the customize dialog (0 none); strCustomizeText: its menu text.
    CCustomizeButton(int iCustomizeCmd, const CString& strCustomizeText);

    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // The customize arrow while there is a customize command, the more-buttons glyph while buttons are
    // hidden; white glyphs under a light text colour.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    // 0 x 0 while ZeroSize is set or on a bar that is not docked; else the glyph with the look's margins
    // along the bar and the default size across it.
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    // Kept out of archives and drags: the bar adds it itself.
    virtual BOOL CanBeStored() const override { return FALSE; }
    virtual BOOL IsEditable() const override { return FALSE; }
    virtual BOOL HasButtonBorder() const override { return FALSE; }
    virtual void OnCancelMode() override;
    // The hidden buttons, then the customize items; NULL in customize mode and during an Alt+drag.
    virtual CUIXPopupMenu* CreatePopupMenu() override;
    virtual BOOL OpensWithoutItems() const override { return TRUE; }
    // Runs the hidden button a chosen item stands for; FALSE for any other item, which the menu then carries out.
    virtual BOOL InvokeCommand(CUIXPopupMenuBar* pMenuBar, const CUIXToolbarButton* pItem);

    // 0 or less: no customize item.
    int CustomizeCmdId;
    CString CustomizeText;
    CUIXToolBar* Toolbar;
    BOOL ZeroSize;
    // The button paints its own glyphs: a look that paints the whole chevron while filling the face clears it.
    BOOL DefaultDraw;
    // The part of the chevron a look paints past the bar's end, and whether it may.
    CSize ExtraFrameSize;
    BOOL ExtendedLook;
    // The parent toolbar's parent is a rebar.
    BOOL InReBar;
    // The popup opens right-aligned under the button, unless the bar lays out right to left.
    BOOL MenuRightAlign;
    // The bar's buttons that did not fit, in bar order; the bar owns them.
    CObList HiddenButtons;

    // Without it the glyph doubles in large-icons mode.
    static BOOL KeepGlyphSize;

private:
    // The popup item of a hidden button, as a copy in the popup's bar.
    void AddHiddenButton(CUIXPopupMenu* pPopup, CUIXToolbarButton* pButton);
    // The "Add or Remove Buttons" submenu for the bars of the toolbar's dock row.
    HMENU BuildQuickCustomizeMenu();
};
