// A page of tools in a tool box: a grid of icons (labels in tooltips) or a list of icons with labels. A click
// selects a tool and tells the container, which posts a command to its owner. The program that uses the tool
// box fills the page (buttons, images, mode, container) and makes it a tab of the tool box's bar or the window
// of a group's first task in the extended tool box.
//   CUIXToolBoxButton
//   CUIXToolBoxPage
#pragma once
#include "UIXControlBar.h"
#include "UIXToolBarImages.h"

#include <afxcmn.h>
#include <afxtempl.h>

class CUIXToolBox;
class CUIXToolBoxEx;

// One tool of a page; the page lays it out and owns it.
class CUIXToolBoxButton
{
public:
    CUIXToolBoxButton() : highlighted(FALSE), selected(FALSE), rect(0, 0, 0, 0), toolId(0), imageIndex(-1), page(NULL) {}
    virtual ~CUIXToolBoxButton() {}

    // Draws the tool in its rectangle: the image at the left (or centred in a grid), the label beside it in a
    // list; the page has prepared the DC (font, text colour, images begun).
    virtual void OnDraw(CDC* pDC);

    CString label;
    BOOL highlighted;
    BOOL selected;
    CRect rect;     // page client coordinates; empty while scrolled out of view
    int toolId;     // the id of its tooltip tool
    int imageIndex; // in the page's images; -1: none
    class CUIXToolBoxPage* page;
};

class CUIXToolBoxPage : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXToolBoxPage)
public:
    enum { modeList = 0, modeGrid = 1 };
    // The tooltip kind of tool-box pages.
    static constexpr UINT tooltipKind = 0x80;

    CUIXToolBoxPage();
    virtual ~CUIXToolBoxPage();

    // The index of the first button holding the client point; -1 when another window lies under it or none does.
    virtual int HitTest(CPoint point);
    // Selects the button and tells the container; FALSE (old selection kept) for an index out of range.
    virtual BOOL SelectButton(int nButton);

    void RecalcLayout() override;
    void DoPaint(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsAccessibilitySupported() override { return TRUE; }
    BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    BOOL ShowOptionsMenu(CPoint /*point*/) override { return FALSE; }
    BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    void HighlightButton(int nButton);
    // Selects without telling the container; -1 clears the selection. FALSE for an index past the last.
    BOOL SetSelected(int nButton);
    void RedrawButton(int nButton);
    CUIXToolBoxButton* FindButtonByToolId(int nToolId) const;
    // The height that shows every tool at the page's present width.
    int GetRequiredHeight();
    void SetPixelOffset(int nPixels) { pixelOffset = nPixels; }
    CUIXToolBoxButton* GetButtonByChildId(int nChildId) const;

    // Appends a tool (the page owns it); answers its index. Its tool id is its index + 1 unless already set.
    int AddButton(CUIXToolBoxButton* pButton);
    int GetButtonCount() const { return (int)buttons.GetSize(); }
    CUIXToolBoxButton* GetButton(int nButton) const
    {
        return nButton >= 0 && nButton < buttons.GetSize() ? buttons[nButton] : NULL;
    }
    int GetSelected() const { return selectedButton; }
    int GetHighlighted() const { return highlightedButton; }
    CToolTipCtrl* GetToolTip() const { return toolTip; }
    // The size of one cell: a grid cell around the image, or a full-width list row.
    CSize GetButtonSize() const;
    // Places the buttons at the present scroll position (no reset to the top) and redraws.
    void PlaceButtons();
    // In a tool box: the bar's scroll buttons for this page's scroll position.
    void UpdateScrollButtons();

    CArray<CUIXToolBoxButton*, CUIXToolBoxButton*> buttons;
    CSize imageSize;
    int selectedButton;
    int highlightedButton;
    CUIXToolBox* toolBox;
    CUIXToolBoxEx* toolBoxEx;
    int firstVisibleRow;
    int rowsBelow;
    int pixelOffset;
    BOOL buttonFlag;
    CUIXToolBarImages images;
    UINT bitmapId;
    int mode;
    CToolTipCtrl* toolTip;
    int buttonValue;
    // The images are ready to draw (between BeginDraw and EndDraw of a paint).
    BOOL imagesBegun;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {}
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
    afx_msg BOOL OnNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The button a child id names (VT_I4, 1-based); NULL for the page itself or a missing one.
    CUIXToolBoxButton* ChildButton(const VARIANT& varChild) const;

    COLORREF preparedFaceColor;
    static CString tipText;
};
