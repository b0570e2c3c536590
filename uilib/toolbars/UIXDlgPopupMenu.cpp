// The dialog popup: creation of the hosted dialog, its place in the popup, resizing and closing.
#include "UIXDlgPopupMenu.h"

#include "UIXDialog.h"
#include "UIXGlobalData.h"
#include "UIXParentEditPtr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXDlgPopupMenuBar, CUIXPopupMenuBar)
IMPLEMENT_DYNCREATE(CUIXDlgPopupMenu, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CUIXDlgPopupMenu, CUIXPopupMenu)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace {

// The logo strip that reserves the dialog's height lies at the bottom of the popup.
const int kLogoBottom = 3;
// Twice the height of a vertical resize gripper.
const int kTwoGrippers = 18;

} // namespace

CSize CUIXDlgPopupMenuBar::CalcSize(BOOL bVertDock)
{
    CSize size = CUIXPopupMenuBar::CalcSize(bVertDock);
    // The dialog's width is a lower bound here, so the popup's layout never comes out narrower
    // than the dialog.
    size.cx = std::max((int)size.cx, DialogWidth);
    return size;
}

CUIXDlgPopupMenu::CUIXDlgPopupMenu() : CloseNotification(NULL), Dialog(NULL), DialogTemplateId(0)
{
    SetLogoStrip(0, kLogoBottom, FALSE);
}

CUIXDlgPopupMenu::CUIXDlgPopupMenu(CUIXEdit* pEdit, CRuntimeClass* pDlgClass, UINT nDialogTemplateId)
    : CloseNotification(new CUIXParentEditPtr(pEdit)), Dialog(NULL), DialogTemplateId(nDialogTemplateId)
{
    // An object of the wrong class is deleted at once and Dialog stays NULL, which makes OnCreate
    // fail later.
    if (pDlgClass != NULL) {
        CObject* pObject = pDlgClass->CreateObject();
        Dialog = DYNAMIC_DOWNCAST(CUIXDialog, pObject);
        if (Dialog == NULL)
            delete pObject;
    }
    // The dialog's height is kept as the size of a bottom logo strip, so the popup reserves exactly that.
    SetLogoStrip(0, kLogoBottom, FALSE);
}

CUIXDlgPopupMenu::~CUIXDlgPopupMenu()
{
    // Frees the C++ objects only; the dialog's window is destroyed in OnDestroy. CloseNotification
    // is still set here only if OnDestroy has not run, for instance when the popup was never
    // opened.
    delete Dialog;
    delete CloseNotification;
}

int CUIXDlgPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes the creation of the popup's window fail.
    if (CUIXPopupMenu::OnCreate(lpCreateStruct) == -1 || Dialog == NULL)
        return -1;
    if (!Dialog->Create(DialogTemplateId, this))
        return -1;
    Dialog->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The font is set before the dialog is measured, so a size change made in response is counted.
    Dialog->SendMessage(WM_SETFONT, (WPARAM)(HFONT)g_uixGlobalData.fontRegular.GetSafeHandle(), TRUE);
    CRect rectDialog;
    Dialog->GetWindowRect(rectDialog);
    DialogBar.DialogWidth = rectDialog.Width();
    LogoSize = rectDialog.Height();
    if (Resizable) {
        // The bar's size already includes the dialog's width. With a bar height of 4 and a dialog
        // height of 150, the least height is 4 + 150 - 18 = 136.
        CSize sizePopup = DialogBar.CalcSize(TRUE);
        EnableResize(CSize(std::max(DialogBar.DialogWidth, (int)sizePopup.cx),
                           sizePopup.cy + LogoSize - kTwoGrippers));
    }
    // Has to follow the width and LogoSize set above, since the layout reserves the dialog's room
    // from them.
    RecalcLayout(TRUE);
    return 0;
}

CWnd* CUIXDlgPopupMenu::GetParentButtonRect(LPRECT lpRect) const
{
    // With a notification object the popup is placed by the edit's area, otherwise by the base
    // class's rule.
    if (CloseNotification == NULL)
        return CUIXPopupMenu::GetParentButtonRect(lpRect);
    CRect rect;
    CWnd* pWnd = CloseNotification->GetParentArea(rect);
    *lpRect = rect;
    return pWnd;
}

void CUIXDlgPopupMenu::RecalcLayout(BOOL bNotify)
{
    CUIXPopupMenu::RecalcLayout(bNotify);
    // Hidden after each base layout, because the dialog takes the bar's place.
    if (DialogBar.GetSafeHwnd() != NULL)
        DialogBar.ShowWindow(SW_HIDE);
    // A layout that runs before OnCreate has made the dialog's window ends here.
    if (Dialog == NULL || Dialog->GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    // The dialog gets what border, shadow and gripper leave. A client area of 210 x 180 with
    // border 2, shadow 4 and a gripper 9 high at the bottom gives 2, 2 to 204, 165.
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    rect.right -= ShadowDepth;
    rect.bottom -= ShadowDepth;
    if (!GripperRect.IsRectEmpty()) {
        if (GripperRect.top <= GetBorderSize())
            rect.top += GripperRect.Height();
        else
            rect.bottom -= GripperRect.Height();
    }
    Dialog->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXDlgPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    if (Resizing && !(lpwndpos->flags & SWP_NOSIZE)) {
        // The user's resizing goes to the dialog's part, so that later layouts keep it.
        CRect rect;
        GetWindowRect(rect);
        // The window still has its old size at this point, so the difference is the change: going
        // from 180 to 200 high adds 20 to the dialog's height.
        LogoSize += lpwndpos->cy - rect.Height();
        DialogBar.DialogWidth += lpwndpos->cx - rect.Width();
    }
    CUIXPopupMenu::OnWindowPosChanging(lpwndpos);
}

void CUIXDlgPopupMenu::OnDestroy()
{
    // The notification runs while the dialog's window still exists. The pointer is cleared so that
    // the destructor does not delete the object again.
    if (CloseNotification != NULL) {
        CloseNotification->OnDestroyPopupDialog();
        delete CloseNotification;
        CloseNotification = NULL;
    }
    if (Dialog != NULL && Dialog->GetSafeHwnd() != NULL)
        Dialog->DestroyWindow();
    CUIXPopupMenu::OnDestroy();
}
