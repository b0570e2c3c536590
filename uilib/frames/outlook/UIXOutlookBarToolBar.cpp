/*
 * Places, checks and answers the page icons below an Outlook window's column of buttons, and draws
 * the chevron that ends the row. pageMap, which the Outlook window refills when it rebuilds the
 * bar, ties a button index to a tab index; OnUpdateCmdUI and HandleButtonClick both look a button
 * up there and pass over one that has no entry. AdjustLocations works out how many icons fit and
 * hands the others to the chevron's HiddenButtons. The commands that the chevron's menu adds are
 * carried out by the Outlook window, not here.
 */
#include "UIXOutlookBarToolBar.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXOutlookBarToolBar, CUIXToolBar)
IMPLEMENT_DYNCREATE(CUIXOutlookCustomizeButton, CCustomizeButton)

BEGIN_MESSAGE_MAP(CUIXOutlookBarToolBar, CUIXToolBar)
    ON_WM_SETCURSOR()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CUIXOutlookBarToolBar::CUIXOutlookBarToolBar(CUIXOutlookWnd* pOutlookWnd) : pageMap(10), outlookWnd(pOutlookWnd)
{
    // The icons and their sizes are the bar's own, never shared with ordinary toolbars.
    Locked = TRUE;
}

CUIXOutlookBarToolBar::~CUIXOutlookBarToolBar() = default;

void CUIXOutlookBarToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/)
{
    // Without an Outlook window the active page is -1, which equals no tab index in pageMap, so no
    // icon is checked.
    const int iActive = outlookWnd != NULL ? outlookWnd->GetActiveTab() : -1;
    for (int i = 0; i < GetCount(); i++) {
        int iPage = -1;
        if (!pageMap.Lookup(i, iPage))
            continue;
        UINT nStyle = GetButtonStyle(i) & ~(TBBS_CHECKED | 0x100000);
        if (iPage == iActive)
            nStyle |= TBBS_CHECKED;
        SetButtonStyle(i, nStyle | TBBS_CHECKBOX);
    }
}

void CUIXOutlookBarToolBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const double dblScale = g_uixGlobalData.GetDisplayScale();
    CSize sizeImage = GetImageSize();
    if (sizeImage == CSize(0, 0))
        sizeImage = CSize(16, 16);
    // A 16 by 16 image gives a button of 26 by 30; at a display scale of 1.5 it becomes 39 by 45,
    // the added 0.5 rounding to the nearest pixel.
    CSize sizeButton(sizeImage.cx + 10, sizeImage.cy + 14);
    if (dblScale != 1.0)
        sizeButton = CSize((int)(sizeButton.cx * dblScale + 0.5), (int)(sizeButton.cy * dblScale + 0.5));

    CSize sizeCustomize(0, 0);
    if (CustomizeButton != NULL) {
        const int nGlyphWidth = CUIXMenuGlyphs::GetGlyphSize().cx + 10;
        sizeCustomize = CSize(nGlyphWidth >= sizeButton.cx ? nGlyphWidth : sizeButton.cx, sizeButton.cy);
        // Every layout finds the overflow anew.
        CustomizeButton->HiddenButtons.RemoveAll();
    }
    const int nButtons = GetCount() - (CustomizeButton != NULL ? 1 : 0);
    // Neighbours overlap by 2 pixels, so a 26 pixel button advances x by 24. With a client width
    // of 200 and a chevron of 26, x starts at 176 and 176 / 24 leaves room for 7 icons; of 9 icons
    // nHidden is then 2. Zero or less hides nothing. The std::max keeps the divisor above zero.
    int x = rectClient.right - sizeCustomize.cx + 2;
    int nHidden = nButtons - (rectClient.Width() - sizeCustomize.cx + 2) / std::max(1, (int)sizeButton.cx - 2);

    // The walk starts at the tail because the row is filled from the right. A hidden icon gets an
    // empty rectangle and leaves x alone; AddHead undoes the backward order of the walk.
    for (POSITION pos = Buttons.GetTailPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetPrev(pos);
        const BOOL bCustomize = pButton == CustomizeButton;
        CRect rect;
        if (nHidden > 0 && !bCustomize) {
            CustomizeButton->HiddenButtons.AddHead(pButton);
            rect.SetRectEmpty();
            nHidden--;
        } else {
            const CSize size = bCustomize ? sizeCustomize : sizeButton;
            rect.SetRect(x, -1, x + size.cx, size.cy);
            x -= sizeButton.cx - 2;
        }
        if (CRect(pButton->Rect) != rect) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
    }
    UpdateTooltips();
}

void CUIXOutlookBarToolBar::OnChangeVisualManager()
{
    CUIXToolBar::OnChangeVisualManager();
    CUIXOutlookWnd* pParent = DYNAMIC_DOWNCAST(CUIXOutlookWnd, GetParent());
    // The layout has to come first: RebuildToolbar makes icons for the visible pages whose tab
    // rectangles the layout left empty.
    if (pParent != NULL) {
        pParent->RecalcLayout();
        pParent->RebuildToolbar();
    }
}

BOOL CUIXOutlookBarToolBar::GetUserTooltipText(CUIXToolbarButton* pButton, CString& strText)
{
    strText = pButton->Text;
    return TRUE;
}

BOOL CUIXOutlookBarToolBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    const int iIndex = ButtonToIndex(pButton);
    int iPage = -1;
    if (iIndex == -1 || outlookWnd == NULL || !pageMap.Lookup(iIndex, iPage))
        return FALSE;
    // SetActiveTab also returns TRUE for the page that is already active, so the frame hears of
    // that click too. A refused switch sends nothing, but the click still counts as handled.
    if (outlookWnd->SetActiveTab(iPage)) {
        if (CFrameWnd* pFrame = outlookWnd->GetParentFrame())
            pFrame->SendMessage(UIXM_ONCHANGE_ACTIVE_TAB, (WPARAM)iPage, 0);
    }
    return TRUE;
}

void CUIXOutlookBarToolBar::OnCustomizeMode(BOOL bSet)
{
    CUIXToolBar::OnCustomizeMode(bSet);
    EnableWindow(!bSet);
}

BOOL CUIXOutlookBarToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (HitTest(point) >= 0) {
        ::SetCursor(g_uixGlobalData.GetHandCursor());
        return TRUE;
    }
    return CUIXToolBar::OnSetCursor(pWnd, nHitTest, message);
}

// Leaving the proposed rectangle as it is makes the client area cover the whole window, so
// OnNcPaint has no border to draw.
void CUIXOutlookBarToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
}

void CUIXOutlookBarToolBar::OnNcPaint()
{
}

//////////////////////////////////////////////////////////////////////////////
// The chevron

void CUIXOutlookCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                        BOOL /*bCustomizeMode*/, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                        BOOL /*bGrayDisabledButtons*/)
{
    const BOOL bOpen = IsDroppedDown();
    FillInterior(pDC, rect, bHighlight || bOpen);
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // The two glyphs are centred as one block, two glyph heights tall. On a face smaller than the
    // block, std::max starts them at its edge instead of outside it.
    const int x = rect.left + std::max(0, (rect.Width() - (int)sizeGlyph.cx) / 2);
    const int y = rect.top + std::max(0, (rect.Height() - 2 * (int)sizeGlyph.cy) / 2);
    const int nState = bOpen ? 1 : (bHighlight ? 2 : 0);
    const COLORREF color = CUIXVisualManager::GetInstance()->GetToolbarButtonTextColor(this, nState);
    const int nKind = CUIXMenuGlyphs::ChooseColorKind(color, FALSE);
    CUIXMenuGlyphs::DrawAt(pDC, 11, CPoint(x, y), nKind);
    CUIXMenuGlyphs::DrawAt(pDC, 0, CPoint(x, y + sizeGlyph.cy), nKind);
}

CUIXPopupMenu* CUIXOutlookCustomizeButton::CreatePopupMenu()
{
    CUIXPopupMenu* pPopup = CCustomizeButton::CreatePopupMenu();
    if (pPopup == NULL)
        return NULL;
    // The customize entry of the base menu goes before the items are counted, so that a menu with
    // no hidden icons does not begin with a separator.
    if (CustomizeCmdId != 0) {
        const int iCustomize = pPopup->GetMenuBar()->CommandToIndex((UINT)CustomizeCmdId, 0);
        if (iCustomize >= 0)
            pPopup->RemoveItem(iCustomize);
    }
    if (pPopup->GetMenuItemCount() > 0)
        pPopup->InsertSeparator();
    const struct
    {
        UINT command;
        UINT text;
    } items[] = {{CUIXOutlookWnd::idShowMoreButtons, IDS_UIX_SHOW_MORE_BUTTONS},
                 {CUIXOutlookWnd::idShowFewerButtons, IDS_UIX_SHOW_FEWER_BUTTONS},
                 {CUIXOutlookWnd::idNavigationOptions, IDS_UIX_NAVIGATION_OPTIONS}};
    CString strText;
    CUIXLocalResource scope;
    for (const auto& item : items) {
        // A string that cannot be found leaves the text of the item before it.
        CString strLoaded;
        if (strLoaded.LoadString(item.text))
            strText = strLoaded;
        pPopup->InsertItem(CUIXToolbarMenuButton(item.command, NULL, -1, strText));
    }
    return pPopup;
}
