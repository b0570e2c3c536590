// A toolbar button that hosts a single-line edit window. The button keeps the text (Contents) while no window
// exists and puts it into each new edit; every change of the text goes to the toolbar as a command
// notification and into every other edit box button of the command, so that bars showing one command stay in
// step. The look draws the edit's frame; a grey prompt shows while the edit is empty.
//   CUIXToolbarEditBoxButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXToolbarEditCtrl;

class CUIXToolbarEditBoxButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolbarEditBoxButton)
public:
    CUIXToolbarEditBoxButton();
    virtual ~CUIXToolbarEditBoxButton();

    // Archive form after the base fields: Width, EditStyle, Contents (the edit's text when there is an edit,
    // else empty), then MenuResId, CalculatorMode, Prompt and PromptColor where the workspace's data version
    // carries them; storing and loading take the same conditions.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // A visible edit takes the click itself.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    virtual void OnMove() override;
    virtual void OnSize(int iSize) override;
    virtual HWND GetHwnd() override;
    virtual BOOL CanBeStretched() const override { return TRUE; }
    // EN_UPDATE only: the text goes to the other buttons of the command, and to the command target unless the
    // button put it in itself.
    virtual BOOL NotifyCommand(int iNotifyCode) override;
    virtual void OnAddToCustomizeList() override;
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    virtual BOOL HasButtonBorder() const override;
    virtual void OnGlobalFontsChanged() override;
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual void OnShow(BOOL bShow) override;
    virtual const CRect GetInvalidateRect() const override;
    virtual void SetStyle(UINT nStyle) override;
    virtual BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip,
                                 CString& str) override;
    virtual BOOL HasOwnTextColor() const override { return TRUE; }
    virtual BOOL FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data) override;

    virtual CUIXToolbarEditCtrl* CreateEdit(CWnd* pWndParent, const CRect& rect);
    // Nothing when the text is the current one; the edit's text is put in with ChangingText set.
    virtual void SetContents(const CString& strContents);
    // The edit's rectangle in its parent, widened by 1 pixel.
    virtual void GetEditBorder(CRect& rect);
    // The edit was shown or hidden by a size calculation or OnShow; nothing here.
    virtual void OnShowEdit(BOOL /*bShow*/) {}

    void SetHotEdit(BOOL bHot = TRUE);
    CUIXToolbarEditCtrl* GetEditBox() const { return Edit; }

    DWORD EditStyle;
    CUIXToolbarEditCtrl* Edit;
    CString Contents;
    // The button itself puts text into the edit: the change is not a command.
    BOOL ChangingText;
    int Width;
    BOOL SizeHorz;
    BOOL IsHot;
    UINT MenuResId;
    // The edit gets the calculator drop button.
    BOOL CalculatorMode;
    CString Prompt;
    COLORREF PromptColor;

    // With it the frame shows only while the edit is hot; without it always, around a 4 pixels taller edit.
    static BOOL EditFlatMode;

private:
    void PutTextIntoEdit(const CString& strText);
    BOOL IsEditShown() const;
    BOOL IsDisabledFor(BOOL bCustomizeMode) const;
};
