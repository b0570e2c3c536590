// The application menu's list of recent files: a caption row, then one button per file, pinned files first.
//   CUIXRibbonRecentFilesList - the buttons group that fills itself from the workspace's pins and the application's
//                               recent-file list, stacks its members and opens a file by its number key
//   CUIXRecentFileButton      - one file: the numbered name as label, the full path as tooltip, a pin part
//   CUIXRecentFileLabel       - the caption row, bold, with a line under it
#pragma once
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonLabel.h"

class CUIXRecentFileButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRecentFileButton)
public:
    // Command id of a pinned file: it opens by its path, not through the recent-file list.
    static constexpr UINT kPinnedFileCommand = (UINT)-2;

    CUIXRecentFileButton();
    virtual ~CUIXRecentFileButton();

    virtual CString GetToolTipText() const override;
    virtual BOOL IsDroppedDown() const override { return FALSE; }
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual BOOL HasPinButton() const override { return hasPin; }
    virtual BOOL CanBeAddedToQAT() const override { return FALSE; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnLButtonUp(CPoint point) override;
    virtual int GetDropDownImageWidth() const override;
    virtual int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                           COLORREF clrText = (COLORREF)-1) override;
    virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE) override;
    virtual COLORREF OnFillBackground(CDC* pDC) override;
    virtual void OnDrawBorder(CDC* pDC) override;
    // The drop-down part holds the pin.
    virtual void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) override;

    // The file the button opens (its tooltip).
    CString GetPath() const { return toolTip; }

    BOOL hasPin;
    BOOL pinned;
    BOOL darkFace; // the look says whether the face it filled wants a light pin
};

class CUIXRecentFileLabel : public CUIXRibbonLabel
{
    DECLARE_DYNCREATE(CUIXRecentFileLabel)
public:
    CUIXRecentFileLabel() = default;
    explicit CUIXRecentFileLabel(LPCTSTR lpszText) : CUIXRibbonLabel(lpszText, FALSE) {}
    virtual ~CUIXRecentFileLabel();

    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual void OnDraw(CDC* pDC) override;
};

class CUIXRibbonRecentFilesList : public CUIXRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CUIXRibbonRecentFilesList)
public:
    CUIXRibbonRecentFilesList();
    explicit CUIXRibbonRecentFilesList(LPCTSTR lpszCaption, BOOL bShowPins = FALSE);
    virtual ~CUIXRibbonRecentFilesList();

    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL OnMenuKey(UINT nUpperChar) override;

    // The caption row, the pinned files, then the application's recent files not pinned already.
    virtual void FillList();
    // "&1 name" ... "&9 name", "1&0 name", then the name alone.
    static CString NumberedName(int n, const CString& strName);

    BOOL showPins;
};
