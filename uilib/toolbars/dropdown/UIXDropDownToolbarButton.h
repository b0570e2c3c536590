// A toolbar button that stands for a group of commands: it shows the command chosen last with a small triangle;
// a short click runs it, and holding the mouse button down opens the group in a drop-down frame.
//   CUIXDropDownToolbarButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXDropDownFrame;

class CUIXDropDownToolbarButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXDropDownToolbarButton)
public:
    CUIXDropDownToolbarButton();
    virtual ~CUIXDropDownToolbarButton();

    // Makes the command the button's own: its image and caption come from the template bar.
    void SetDefaultCommand(UINT uiCmd);
    // Opens the group beside the button; FALSE without a template bar, with a frame open or without a window.
    BOOL DropDownToolbar(CWnd* pWnd);
    // The open-delay timer of the waiting button.
    static void CALLBACK TimerProc(HWND hWnd, UINT uiMsg, UINT_PTR idEvent, DWORD dwTime);

    // After the base fields: the template bar's resource id, the group's name and the selected image.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    virtual BOOL OnClickUp() override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    virtual BOOL ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const override;
    virtual void OnCancelClick() override;
    virtual void OnCancelMode() override;
    virtual BOOL OnContextHelp(CWnd* pWnd) override { return OnClick(pWnd, FALSE); }
    virtual BOOL EnableCustomizeMenuItems(CMenu* pMenu) override;
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual BOOL IsExtraSizeAllowed() const override { return ExtraSize && !InDraw; }

    // The arrow's base size at the display's scale.
    static int GetArrowBase();

    CUIXToolBar* DropDownBar;
    CString Name;
    CUIXDropDownFrame* Frame;
    UINT_PTR TimerId;
    int SelectedImage;
    CString SelectedText;
    BOOL InDraw;
    BOOL SelectedUserImage;

    static UINT OpenDelay;
    static CUIXDropDownToolbarButton* CurrentButton;

private:
    // Stops the open-delay timer of this button; the pending button is forgotten when it is this one.
    void KillOpenTimer();
    // Closes the open frame.
    void CloseFrame();
    void DrawInnerImage(CDC* pDC, const CRect& rect, const CRect& rectImage, BOOL bHorz, BOOL bCustomizeMode,
                        BOOL bHighlight, BOOL bGrayDisabledButtons);
};
