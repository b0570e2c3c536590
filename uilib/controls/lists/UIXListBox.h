// The library's themed list box and check list box. Every item is painted by the list itself, double-buffered,
// through the visual manager in its mode. Beside the caller's item data each item may carry an image, a
// description, an enabled flag, a pin and a check state; caption rows group the rows below them (an empty
// caption is a separator) and are never selected.
//   UIX_LISTBOX_ITEM  - what one item carries, kept as the list box window's own item data
//   CUIXListBox       - the themed list box
//   CUIXCheckListBox  - the list box with a check box in front of every item
#pragma once
#include "UIXToolBarImages.h"

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

struct UIX_LISTBOX_ITEM
{
    int check = 0; // 0 unchecked, 1 checked, 2 indeterminate
    DWORD_PTR userData = 0;
    CString description;
    BOOL pinned = FALSE;
    BOOL enabled = TRUE;
    int image = -1;
};

class CUIXListBox : public CListBox
{
    DECLARE_DYNAMIC(CUIXListBox)
public:
    CUIXListBox();
    virtual ~CUIXListBox();

    // A caption row appended at the end (an empty text makes a separator); answers its row.
    int AddCaption(LPCTSTR lpszCaption);
    int AddSeparator() { return AddCaption(_T("")); }
    BOOL IsCaptionItem(int nIndex) const;
    BOOL IsSeparatorItem(int nIndex) const { return IsCaptionItem(nIndex); }

    // FALSE, and no images, when the handle is not an image list.
    BOOL SetImageList(HIMAGELIST hImageList, int nVertMargin = 2);
    void SetItemImage(int nIndex, int nImage);
    int GetItemImage(int nIndex) const;
    void SetItemDescription(int nIndex, LPCTSTR lpszDescription);
    CString GetItemDescription(int nIndex) const;
    void EnableItem(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    BOOL IsItemEnabled(int nIndex) const;
    void SetItemPinned(int nIndex, BOOL bPinned = TRUE, BOOL bRedraw = TRUE);
    BOOL IsItemPinned(int nIndex) const;
    void ResetPins();
    void EnablePins(BOOL bEnable = TRUE);
    void EnableDescriptions(int nLines);

    // The item under the point, -1 over a caption, with LBS_NOSEL or over no item.
    int HitTest(CPoint pt, BOOL* pbPin = NULL, BOOL* pbCheck = NULL);

    virtual int GetCheck(int nIndex) const;
    virtual void OnClickPin(int nIndex);
    virtual void OnClickItem(int nIndex);
    virtual BOOL OnReturnKey();
    virtual int GetDefaultItemHeight();
    virtual void OnDrawItem(CDC* pDC, CRect rect, int nIndex);
    // Draws the text (cut at tabs with LBS_USETABSTOPS); answers the height of the drawn text.
    virtual int OnDrawItemContent(CDC* pDC, int nXOrigin, CRect rect, int nIndex, const CString& strText,
                                  UINT nFormat);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override;

    BOOL onGlass;
    BOOL visualManagerMode;
    int hotItem;
    BOOL highlightHotItem;
    int pressedItem;
    BOOL tracking;
    HIMAGELIST imageList;
    CUIXToolBarImages images;
    CSize imageSize;
    BOOL backstageMode;
    BOOL navigationMode;
    BOOL pinHot;
    BOOL pinsShown;
    BOOL checkBoxHot;
    BOOL checkBoxesShown;
    BOOL descriptionsShown;
    int descriptionLines;
    HFONT font;
    int textHeight;
    BOOL addingCaption;
    CList<int, int> captionIndexes;
    CArray<int, int> tabStops;

protected:
    BOOL creating; // between PreCreateWindow and WM_CREATE

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void DoPaint(CDC* pDC);

    // The item's record, NULL without one; Ensure makes it when missing.
    UIX_LISTBOX_ITEM* FindItem(int nIndex) const;
    UIX_LISTBOX_ITEM* EnsureItem(int nIndex);
    void RedrawItem(int nIndex);
    int ScaledMargin() const;
    int CurrentTextHeight() const;
    int TabStopPixels(int nUnits) const;
    // Where the piece after tab nPiece starts, the piece before it starting at nX and nPieceWidth wide.
    int NextTabX(int nPiece, int nX, int nPieceWidth, int nXOrigin, const CRect& rect) const;
    void AdjustStyle(DWORD dwAdd);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSelChange();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CUIXCheckListBox : public CUIXListBox
{
    DECLARE_DYNAMIC(CUIXCheckListBox)
public:
    CUIXCheckListBox();

    // BS_AUTOCHECKBOX (default), BS_AUTO3STATE, or the manual BS_CHECKBOX and BS_3STATE.
    void SetCheckStyle(int nStyle) { checkStyle = nStyle; }
    int GetCheckStyle() const { return checkStyle; }
    void SetCheck(int nIndex, int nCheck, BOOL bRedraw = TRUE);
    virtual int GetCheck(int nIndex) const override;
    int GetCheckedCount() const;
    void SetSelectionCheck(int nCheck);

    int checkStyle;

protected:
    BOOL IsAutoStyle() const { return checkStyle == BS_AUTOCHECKBOX || checkStyle == BS_AUTO3STATE; }
    // The state after nCheck for one click or Space.
    int NextCheck(int nCheck) const;
    void NotifyCheckChange();

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
