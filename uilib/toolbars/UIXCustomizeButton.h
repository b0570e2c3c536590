// The customize (overflow) button at the end of a toolbar: it holds the buttons the bar's layout could not
// place and opens the bar's customization menu. The toolbar keeps it last in its list; no list operation moves
// or removes it, and the bar's layout fills its list of hidden buttons, sizes and places it.
//   CCustomizeButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXToolBar;

class CCustomizeButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CCustomizeButton)
public:
    CCustomizeButton();
    // iCustomizeCmd: the command of the customize dialog (0 none); strCustomizeText: its menu text.
    CCustomizeButton(int iCustomizeCmd, const CString& strCustomizeText);

    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // 0 x 0 while ZeroSize is set or on a bar that is not docked; else the glyph with the look's margins
    // along the bar and the default size across it.
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    // Kept out of archives and drags: the bar adds it itself.
    virtual BOOL CanBeStored() const override { return FALSE; }
    virtual BOOL IsEditable() const override { return FALSE; }

    // 0 or less: no customize item.
    int CustomizeCmdId;
    CString CustomizeText;
    CUIXToolBar* Toolbar;
    BOOL ZeroSize;
    // The part of the chevron a look paints past the bar's end, and whether it may.
    CSize ExtraFrameSize;
    BOOL ExtendedLook;
    // The parent toolbar's parent is a rebar.
    BOOL InReBar;
    // The bar's buttons that did not fit, in bar order; the bar owns them.
    CObList HiddenButtons;

    // Without it the glyph doubles in large-icons mode.
    static BOOL KeepGlyphSize;
};
