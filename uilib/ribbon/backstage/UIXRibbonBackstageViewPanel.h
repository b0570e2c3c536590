// The panel of the backstage view: the commands down the left side and, right of them, the page of the selected
// command (a hosted dialog form). Choosing another command swaps the page, slid or faded when the ribbon asks
// for a transition; the panel keeps its host's two scroll bars in step with the commands and the page.
//   CUIXRibbonBackstageViewPanel
#pragma once
#include "UIXPageTransitionManager.h"
#include "UIXRibbonMainPanel.h"

class CUIXRibbonBackstageViewItemForm;
class CUIXRibbonButton;

class CUIXRibbonBackstageViewPanel : public CUIXRibbonMainPanel, public CUIXPageTransitionManager
{
    DECLARE_DYNCREATE(CUIXRibbonBackstageViewPanel)
public:
    CUIXRibbonBackstageViewPanel();
    virtual ~CUIXRibbonBackstageViewPanel();

    // Elements come only through AddCommand and AddView (and with a copy of the panel).
    virtual void Add(CUIXBaseRibbonElement* /*pElement*/) override {}
    // Appends a command that runs at once (Save, Exit): a button of the column with the image of the category's
    // small strip (-1: none). The panel owns it.
    CUIXRibbonButton* AddCommand(UINT uiCommandID, LPCTSTR lpszLabel, int nImageIndex = -1);
    // Appends a command whose page shows right of the column when it is chosen (Info, Recent); the panel owns
    // the button and its page. A NULL page makes an empty one.
    CUIXRibbonButton* AddView(UINT uiCommandID, LPCTSTR lpszLabel, CUIXRibbonBackstageViewItemForm* pPage = NULL,
                              int nImageIndex = -1);
    // Shows the command's page; nothing for a disabled command, the selected one or one without a page.
    virtual void SelectElement(CUIXBaseRibbonElement* pElement) override;
    // Right and Tab step into the highlighted command's form; other handled keys keep the focus on the view.
    virtual BOOL OnKey(UINT nChar) override;
    virtual BOOL IsBackstageView() const override { return TRUE; }
    virtual void DoPaint(CDC* pDC) override;
    virtual void Reposition(CDC* pDC, const CRect& rect) override;
    virtual CUIXBaseRibbonElement* MouseButtonDown(CPoint point) override;
    virtual int GetMenuElementsCount() const override { return GetCount(); }

    // Lays out the page of the pending command, else of the selected one.
    virtual void RepositionPage();
    BOOL HasSelection() const { return selectedElement != NULL; }
    CUIXBaseRibbonElement* GetSelected() const { return selectedElement; }
    // Shows, places or hides the host's scroll bars for the commands and the page.
    void AdjustScrollBars();

    virtual void OnPageTransitionFinished() override;

    CUIXBaseRibbonElement* selectedElement; // its checked flag is set; not owned
    CUIXBaseRibbonElement* pendingElement;  // being switched to while a transition runs; not owned
    CRect pageRect;                         // in the host window's client coordinates
    CSize pageSize;
    BOOL adjusting;
    BOOL animateNextSelection;              // set by a click: the next change may be animated

protected:
    // The ribbon bar of the application button that opened the view; NULL.
    CUIXRibbonBar* GetButtonRibbonBar() const;
    // Puts the command at the end of the column, in backstage mode.
    CUIXRibbonButton* AppendCommand(CUIXRibbonButton* pButton);
    // How far the application button, drawn over the view at its place on the ribbon, reaches below the panel's
    // top; 0 when it stands above the view.
    int GetMainButtonBottom(const CRect& rectPanel) const;
    // Selects the first command that may show first: the ribbon's first-page choice, else the first enabled
    // command with a page.
    void SelectFirstPage();
};
