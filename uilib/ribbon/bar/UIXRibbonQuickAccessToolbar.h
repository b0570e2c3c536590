// The quick access toolbar: a row of copies of ribbon commands shown in the ribbon's caption or below the ribbon,
// ending with its customize button. The commands take the key tips 1 to 9, 09 to 01 and 0a to 0z in order. The
// commands that do not fit are hidden by the row's layout and gathered by the customize button, which then shows
// a chevron and opens a popup with them; otherwise it asks the ribbon bar for the toolbar's customize menu.
//   CUIXRibbonQuickAccessCustomizeButton, CUIXRibbonQuickAccessToolbar
#pragma once
#include "UIXRibbonButton.h"
#include "UIXRibbonButtonsGroup.h"

#include <afxtempl.h>

class CUIXRibbonQuickAccessCustomizeButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonQuickAccessCustomizeButton)
public:
    CUIXRibbonQuickAccessCustomizeButton();
    virtual ~CUIXRibbonQuickAccessCustomizeButton();

    virtual CString GetToolTipText() const override;
    virtual CSize GetIntermediateSize(CDC* pDC) override;
    virtual CSize GetImageSize(int nKind) const override;
    virtual BOOL HasMenu() const override { return TRUE; }
    virtual void OnShowPopupMenu() override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual void OnLButtonDown(CPoint point) override;

    // The menu glyph shown: the chevron while commands are hidden.
    int GetGlyph() const;

    CUIXRibbonElementArray hiddenElements; // not owned
    CString moreText;
};

class CUIXRibbonQuickAccessToolbar : public CUIXRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CUIXRibbonQuickAccessToolbar)
public:
    CUIXRibbonQuickAccessToolbar();
    virtual ~CUIXRibbonQuickAccessToolbar();

    // ---- Accessibility: the children are the visible members --------------------------------------------
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT accDoDefaultAction(VARIANT varChild) override;
    virtual void FillChildAccData(int nChildId) override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;

    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual BOOL IsQAToolbar() const override { return TRUE; }

    // Adds a copy of the element before the customize button, unless the element stays off the toolbar.
    void Add(CUIXBaseRibbonElement* pElement);
    // Deletes the command at the index (the customize button stays).
    void RemoveCommand(int nIndex);
    // The index of the first command with the id (a gallery's items count as their gallery); -1 when none.
    int FindCommand(UINT nID) const;
    // What the toolbar holds now becomes its default state: the commands its customize menu offers to show or
    // hide, whatever the user shows or hides later (the others it shows are offered while they show).
    void SetDefaultCommands();
    // The commands' key tips by position.
    void RebuildKeys();
    // The customize button gathers the commands the layout hid.
    void UpdateHiddenItems();
    int GetCommandCount() const { return GetCount() - 1; }
    CUIXRibbonQuickAccessCustomizeButton* GetCustomizeButton() const;
    // The toolbar sits in the ribbon's caption rather than below the ribbon.
    BOOL IsOnTop() const;

    // The commands the customize menu offers, in its order, and for each whether the toolbar showed it at first
    // (1) or only offers it (0); SetDefaultCommands fills it, or the program itself.
    struct DefaultState
    {
        CArray<UINT, UINT> commands;
        CArray<int, int> flags;
    } defaultState;
    CRect commandsRect; // the toolbar less its customize button
};
