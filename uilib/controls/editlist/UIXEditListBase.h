// The abstract part of the edit list box: a caption strip with a row of small image buttons at its right (New,
// Delete, Move Item Up, Move Item Down and any the owner adds, each with an optional accelerator), the button
// commands, and the hooks through which derived classes keep their own objects in step with the list. The list
// itself and its in-place editing belong to the derived class. The control sends nothing to its owner.
//   CUIXEditListBase
#pragma once
#include "UIXButton.h"

#include <afxtempl.h>
#include <afxwin.h>

class CUIXEditListBase : public CStatic
{
    DECLARE_DYNAMIC(CUIXEditListBase)
public:
    // Standard buttons.
    enum { BUTTON_NEW = 1, BUTTON_DELETE = 2, BUTTON_UP = 4, BUTTON_DOWN = 8 };
    // Their command ids.
    enum { ID_NEW = -11, ID_DELETE = -12, ID_UP = -13, ID_DOWN = -14 };

    CUIXEditListBase();
    virtual ~CUIXEditListBase();

    BOOL SetStandardButtons(UINT uiBtns = BUTTON_NEW | BUTTON_DELETE | BUTTON_UP | BUTTON_DOWN);
    // A button with the bitmap's image; a key gives it an accelerator (modifiers FSHIFT, FCONTROL, FALT) shown in
    // its tooltip.
    BOOL AddButton(UINT uiImageId, LPCTSTR lpszTooltip = NULL, WORD wKeyAccelerator = 0, BYTE fVirt = 0,
                   int nButtonID = 0, LPCTSTR lpszName = NULL);
    int GetButtonID(int iButtonNum) const;
    int GetButtonCount() const { return (int)buttons.GetCount(); }
    CUIXButton* GetButton(int iButtonNum) const;
    void AdjustLayout();
    BOOL IsNewItem() const { return newItem; }
    CRect GetCaptionRect() const { return captionRect; }

    virtual int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) = 0;
    virtual BOOL RemoveItem(int iIndex) = 0;
    virtual int GetCount() const = 0;
    virtual int GetSelItem() const = 0;
    virtual BOOL SelectItem(int iItem) = 0;
    virtual CString GetItemText(int iIndex) const = 0;
    virtual void SetItemText(int iIndex, const CString& strText) = 0;
    virtual DWORD_PTR GetItemData(int iIndex) const = 0;
    virtual void SetItemData(int iIndex, DWORD_PTR dwData) = 0;
    virtual BOOL EditItem(int iIndex) = 0;
    virtual void OnClickButton(int iButton);
    // A key the buttons did not take: Space and F2 edit the selected item. Non-zero when handled.
    virtual int ProcessKey(UINT nChar, UINT nModifiers);
    // NULL when the edit was cancelled.
    virtual void OnEndEditLabel(LPCTSTR lpszLabel);
    virtual int OnGetImage(LV_ITEM* /*pItem*/) { return -1; }
    virtual void OnSelectionChanged() {}
    virtual BOOL OnBeforeRemoveItem(int /*iItem*/) { return TRUE; }
    virtual void OnAfterAddItem(int /*iItem*/) {}
    virtual void OnAfterRenameItem(int /*iItem*/) {}
    virtual void OnAfterMoveItemUp(int /*iItem*/) {}
    virtual void OnAfterMoveItemDown(int /*iItem*/) {}
    virtual void OnBrowse() {}
    virtual void CreateNewItem();
    virtual HWND GetListHwnd() const = 0;
    virtual CWnd* CreateList() = 0;
    virtual void OnSizeList() = 0;
    virtual void DrawFrame(CDC* pDC);

    CList<CUIXButton*, CUIXButton*> buttons;
    CList<DWORD, DWORD> buttonKeys;
    CMap<int, int, int, int> buttonIds;
    CSize buttonSize;
    CRect captionRect;
    UINT standardButtons;
    BOOL newItem;
    CFont font;
    BOOL notMoving;
    BOOL browseButton;
    BOOL grayButtons;
    CString captionText;
    BOOL useWindowText;
    BOOL visualManagerMode;

protected:
    // Between PreCreateWindow and WM_CREATE.
    BOOL creating;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void Init();
    // The first button whose accelerator is this key with exactly these modifiers runs; FALSE when none.
    BOOL RunButtonKey(UINT nChar, UINT nModifiers);
    void EnableButtons(BOOL bEnable);
    // Moves the selected item one place up (-1) or down (+1).
    void MoveSelected(int nDirection);
    CFont* GetCaptionFont();
    static UINT CurrentModifiers();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
