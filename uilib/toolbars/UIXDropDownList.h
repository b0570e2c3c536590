// A popup list of text items for combo-like controls. Items are menu items whose command id encodes their
// index (item i has id -i - 200); the list scrolls with a scroll bar, keeps typing going to its owner edit,
// and passes the chosen item to the derived list.
//   CUIXDropDownList
#pragma once
#include "UIXPopupMenu.h"

class CUIXBaseRibbonElement;

class CUIXDropDownList : public CUIXPopupMenu
{
    DECLARE_DYNCREATE(CUIXDropDownList)
public:
    CUIXDropDownList();
    // The list of an edit (NULL: a list without one).
    explicit CUIXDropDownList(CWnd* pEditWnd);
    virtual ~CUIXDropDownList();

    // The command id of item i, and back.
    static UINT CommandOfIndex(int iIndex) { return (UINT)(-iIndex - 200); }
    static int IndexOfCommand(UINT uiCmd) { return -(int)uiCmd - 200; }

    void AddString(LPCTSTR lpszItem);
    int GetCount() const;
    // The highlighted item's index among the items, -1 when none.
    int GetCurSel();
    void SetCurSel(int iIndex) { CurSel = iIndex; }
    void GetItemText(int iIndex, CString& strText) const;
    // Opens the list at the screen point with the window that receives its messages.
    BOOL Track(int x, int y, CWnd* pWndOwner);
    // Highlights the item and scrolls it into view (a negative index does nothing).
    void SelectItem(int iIndex);

    virtual void OnDrawItem(CDC* pDC, CUIXToolbarMenuButton* pItem, BOOL bHighlight);
    virtual CSize OnGetItemSize(CDC* pDC, CSize sizeDefault, CUIXToolbarMenuButton* pItem);

    virtual BOOL IsMenuMode() const override { return FALSE; }
    virtual void OnChooseItem(UINT uiCmdId) override;
    virtual void OnChangeHot(int iHot) override;

    CMenu ItemMenu;
    int CurSel;
    CWnd* EditWnd;
    // A ribbon combo that would draw, measure and take the items; none here.
    CUIXBaseRibbonElement* OwnerElement;
    int MinListWidth;

protected:
    // The list as the active popup of the library dialog or page that holds its owner (NULL: none).
    void SetHostActiveMenu(CUIXPopupMenu* pPopup);

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Construct(CWnd* pEditWnd);
};
