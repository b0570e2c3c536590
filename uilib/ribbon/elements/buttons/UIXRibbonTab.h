// The tab of a ribbon category in the ribbon's tab row: it draws the category's name, makes the category active
// on a click, minimises or restores the ribbon on a double click, and shows a key tip that activates the
// category. Accessibility sees it as a page tab.
//   CUIXRibbonTab
#pragma once
#include "UIXBaseRibbonElement.h"

#include <ctime>

class CUIXRibbonTab : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonTab)
public:
    CUIXRibbonTab();
    virtual ~CUIXRibbonTab();

    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // A page tab, selected while its category is active; with the ribbon minimised it opens the page.
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // The category's name, only while the tab is too narrow for it.
    virtual CString GetToolTipText() const override;
    // The row of tabs lays the tab out.
    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(0, 0); }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    // The tab's rectangle and 10 pixels round it.
    virtual void Redraw() override;
    // Centred under the name, 2 pixels above the text's bottom.
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual BOOL HasNoRibbonBar() const override { return FALSE; }
    virtual void OnLButtonDown(CPoint point) override;
    // Minimises or restores the ribbon, unless the double click only completes the click that activated it.
    virtual void OnLButtonDblClk(CPoint point) override;
    virtual void OnAccDefaultAction() override;

    BOOL truncated;   // set by the tab row when the name does not fit
    int contextColor; // 0 for an ordinary tab, 1 to 7 for the context colours
    int reserved;

    // The clock activation times are read from (clock unless replaced).
    static clock_t (*ClockProc)();

private:
    // The extent DrawText gives the text in the tab.
    CRect MeasureText(CDC* pDC, const CString& strText) const;
    // The rectangle the name is drawn in; empty without a name.
    CRect GetTextRect(CDC* pDC, CString& strText) const;
};
