// The collapsed panel's button: tooltip, image, accessibility, copies and list entries.
#include "UIXRibbonDefaultPanelButton.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonPanel.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CUIXRibbonDefaultPanelButton, CUIXRibbonButton)

CUIXRibbonDefaultPanelButton::CUIXRibbonDefaultPanelButton(CUIXRibbonPanel* pPanel)
    : ownerPanel(pPanel), images(NULL)
{
}

// The ribbon button destroys icons it was given with auto-destroy.
CUIXRibbonDefaultPanelButton::~CUIXRibbonDefaultPanelButton() = default;

void CUIXRibbonDefaultPanelButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base record comes first, because the lines below replace or extend its fields.
    CUIXRibbonButton::FillAccData(pOwner, pData);
    if (rect.Width() == 0 && rect.Height() == 0) {
        // The panel is expanded: the button speaks for the panel as a group.
        pData->role = ROLE_SYSTEM_TOOLBAR;
        pData->value = _T("group");
        pData->state = 0;
        pData->defaultAction.Empty();
        // The empty button has no place of its own to report, so the panel's rectangle is
        // converted to screen coordinates. Without a live owner window the location stays as the
        // base class left it.
        if (ownerPanel != NULL && pOwner != NULL && pOwner->GetSafeHwnd() != NULL) {
            CRect rectScreen = ownerPanel->rect;
            pOwner->ClientToScreen(&rectScreen);
            pData->location = rectScreen;
        }
        return;
    }
    pData->role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    // Flags are added to the base state, not put in its place, so what the ribbon button reported
    // survives.
    pData->state |= STATE_SYSTEM_HASPOPUP;
    pData->defaultAction = _T("Open");
    if (IsDroppedDown()) {
        pData->state |= STATE_SYSTEM_PRESSED;
        pData->defaultAction = _T("Close");
    }
}

CString CUIXRibbonDefaultPanelButton::GetToolTipText() const
{
    // An empty rectangle means the panel is shown expanded, so there is no button to give a tip
    // for.
    return rect.IsRectEmpty() ? CString() : text;
}

CSize CUIXRibbonDefaultPanelButton::GetImageSize(int /*nKind*/) const
{
    const double dScale = g_uixGlobalData.GetDisplayScale();
    const int nSize = dScale != 1.0 ? (int)std::lround(kSmallIconSize * dScale) : kSmallIconSize;
    return CSize(nSize, nSize);
}

// Picks the first source that applies: the original's drawing for a copy, then the shared image
// list, then the button's own small icon. With none of these an indicator dot is drawn, so the
// button is not left blank.
void CUIXRibbonDefaultPanelButton::DrawImage(CDC* pDC, int nKind, CRect rectImage)
{
    if (CUIXRibbonDefaultPanelButton* pSource = DYNAMIC_DOWNCAST(CUIXRibbonDefaultPanelButton, original)) {
        pSource->DrawImage(pDC, nKind, rectImage);
        return;
    }
    if (images != NULL && smallImageIndex >= 0) {
        images->DrawInRect(pDC, rectImage, smallImageIndex, 1, 1);
        return;
    }
    if (smallIcon == NULL) {
        CUIXVisualManager::GetInstance()->OnDrawRibbonIndicatorDot(pDC, rectImage, FALSE, FALSE, FALSE);
        return;
    }
    const CSize size = GetImageSize(imageSmall);
    // Centres the icon: in a rectangle from 0 to 32 a 16 pixel icon starts at 16 - 8 = 8.
    const int x = (rectImage.left + rectImage.right) / 2 - size.cx / 2;
    const int y = (rectImage.top + rectImage.bottom) / 2 - size.cy / 2;
    CWnd* pParent = GetParentWnd();
    const BOOL bRTL = pParent != NULL && pParent->GetSafeHwnd() != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL);
    // Only an unscaled icon in an unmirrored window takes this way. DrawIconEx handles the rest,
    // as it stretches the icon to the scaled size and, with DI_NOMIRROR, keeps it from being
    // flipped in a right-to-left window.
    if (size.cx == kSmallIconSize && !bRTL) {
        pDC->DrawState(CPoint(x, y), size, smallIcon, DSS_NORMAL, (HBRUSH)NULL);
        return;
    }
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, smallIcon, size.cx, size.cy, 0, NULL,
                 bRTL ? DI_NORMAL | DI_NOMIRROR : DI_NORMAL);
}

int CUIXRibbonDefaultPanelButton::AddToListBox(CListBox* pListBox, BOOL bDeep)
{
    // The main panel's button is kept out of the list, and -1 reports that no row was added.
    if (ownerPanel != NULL && ownerPanel->IsMainPanel())
        return -1;
    return CUIXRibbonButton::AddToListBox(pListBox, bDeep);
}

void CUIXRibbonDefaultPanelButton::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXRibbonButton::CopyFrom(src);
    const CUIXRibbonDefaultPanelButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonDefaultPanelButton, (CObject*)&src);
    if (pSrc == NULL)
        return;
    // Panel, category and images are shared pointers, so a copy opens the same panel as its source
    // and must not outlive it.
    ownerPanel = pSrc->ownerPanel;
    parentCategory = pSrc->parentCategory;
    images = pSrc->images;
    // Taken from the panel last, so that its display name replaces a tooltip copied by the base
    // class.
    if (ownerPanel != NULL)
        toolTip = ownerPanel->GetDisplayName();
}

void CUIXRibbonDefaultPanelButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rectRow,
                                                BOOL bIsSelected, BOOL bHighlighted)
{
    const BOOL bDisabledSaved = disabled;
    disabled = FALSE;
    CRect rectText = rectRow;
    rectText.left += nTextOffset;
    rectText.DeflateRect(3, 0);
    // DT_NOPREFIX shows an ampersand as it stands instead of underlining the next letter. With an
    // offset of 20 in a row that starts at 0 the text begins at 23.
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    disabled = bDisabledSaved;
    CUIXVisualManager::GetInstance()->OnDrawRibbonDefaultPanelButtonImage(pDC, this, rectRow, bIsSelected,
                                                                          bHighlighted);
}

void CUIXRibbonDefaultPanelButton::OnDraw(CDC* pDC)
{
    CUIXVisualManager::GetInstance()->OnDrawRibbonDefaultPanelButton(pDC, this);
}

//////////////////////////////////////////////////////////////////////////////
// Dropping the panel down

void CUIXRibbonDefaultPanelButton::OnShowPopupMenu()
{
    // Mouse, click and key tip all open the panel through here. Without a panel, or in the
    // backstage view, nothing opens, so callers cannot count on a popup afterwards.
    if (ownerPanel == NULL || ownerPanel->IsBackstageView())
        return;
    // The button passes itself, so a copy opens the shared panel on its own behalf and not its
    // original's.
    ownerPanel->ShowPopup(this);
}

BOOL CUIXRibbonDefaultPanelButton::OnKeyTip(BOOL /*bIsMenuKey*/)
{
    if (IsDisabled() || ownerPanel == NULL)
        return FALSE;
    // A button in sight stands for a collapsed panel: the copy on the minimised ribbon's page is shown for its
    // own panel's state, while its owner is the ribbon's panel, laid out for another width.
    if (ownerPanel->rect.IsRectEmpty() || ownerPanel->IsCollapsed() || IsQATCopy() ||
        (parentMenuBar != NULL && !rect.IsRectEmpty())) {
        OnShowPopupMenu();
        // The simulated Down key hands the keyboard on to the popup, so a user who came by key tip
        // can go on from there. The test is needed because the call above may have opened nothing.
        if (popupMenu != NULL && popupMenu->GetSafeHwnd() != NULL)
            popupMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    }
    return FALSE;
}

// The panel drops on the press, without waiting for the button to be released.
void CUIXRibbonDefaultPanelButton::OnLButtonDown(CPoint point)
{
    CUIXBaseRibbonElement::OnLButtonDown(point);
    OnShowPopupMenu();
}

void CUIXRibbonDefaultPanelButton::OnClick(CPoint /*point*/)
{
    OnShowPopupMenu();
}
