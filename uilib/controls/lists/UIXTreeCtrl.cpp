/*
 * Colours a tree view from the visual manager in two layers. UpdateColors sets the control-wide
 * background, text and line colours, and runs at set-up, on a mode change and when the visual
 * manager changes; OnCustomDraw then refines the colours of each item by its state while the
 * control paints. Both depend on visualManagerMode, and without it the control draws with system
 * colours. The border is drawn after the control's own painting, through the static helpers shared
 * with CUIXListCtrl.
 */
#include "UIXTreeCtrl.h"

#include "UIXGlobalData.h"
#include "UIXListCtrl.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CUIXTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CUIXTreeCtrl::OnPrint)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CUIXTreeCtrl::OnCustomDraw)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXTreeCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXTreeCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

void CUIXTreeCtrl::UpdateColors()
{
    if (GetSafeHwnd() == NULL)
        return;
    // These defaults are the control's own reset values: -1 returns background and text to the
    // system colours, CLR_DEFAULT does so for the lines. Outside visual-manager mode they are sent
    // as they stand, which also drops colours a caller had set directly.
    COLORREF clrBack = (COLORREF)-1, clrText = (COLORREF)-1, clrLine = CLR_DEFAULT;
    if (visualManagerMode) {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        clrBack = pManager->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
        clrText = pManager->GetTreeControlTextColor(this, FALSE, FALSE, FALSE);
        clrLine = pManager->GetTreeControlLineColor(this, FALSE, FALSE, FALSE);
    }
    SendMessage(TVM_SETBKCOLOR, 0, (LPARAM)clrBack);
    SendMessage(TVM_SETTEXTCOLOR, 0, (LPARAM)clrText);
    SendMessage(TVM_SETLINECOLOR, 0, (LPARAM)clrLine);
    // RDW_FRAME includes the non-client area, so the border follows a change of mode as well.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void CUIXTreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
    // For an attached window this is where the colours are first applied. During creation MFC
    // calls it before the control has handled WM_CREATE, so OnCreate applies them again.
    if (visualManagerMode)
        UpdateColors();
}

int CUIXTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (visualManagerMode)
        UpdateColors();
    return 0;
}

LRESULT CUIXTreeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    UpdateColors();
    return 0;
}

LRESULT CUIXTreeCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    UpdateColors();
    return 0;
}

void CUIXTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = CDRF_DODEFAULT;
    if (!visualManagerMode)
        return;
    NMTVCUSTOMDRAW* pDraw = (NMTVCUSTOMDRAW*)pNMHDR;
    switch (pDraw->nmcd.dwDrawStage) {
    // Without CDRF_NOTIFYITEMDRAW the item stage below would not be reached.
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        break;
    case CDDS_ITEMPREPAINT: {
        BOOL bSelected = FALSE, bFocused = FALSE, bDisabled = FALSE;
        // A disabled window ignores selection and drop highlight: all its items get the disabled
        // colours.
        if (!IsWindowEnabled()) {
            bDisabled = TRUE;
        } else {
            const UINT nState = GetItemState((HTREEITEM)pDraw->nmcd.dwItemSpec, TVIS_DROPHILITED | TVIS_SELECTED);
            if (nState & (TVIS_SELECTED | TVIS_DROPHILITED)) {
                // A drop target is shown as focused even while another window has the focus, as is
                // usual during a drag.
                if (GetFocus() == this || (nState & TVIS_DROPHILITED)) {
                    bSelected = bFocused = TRUE;
                } else {
                    // Selected without focus: the item is marked only when the style asks for a
                    // lasting selection; otherwise it looks like an ordinary one.
                    bSelected = (GetStyle() & TVS_SHOWSELALWAYS) != 0;
                }
            }
        }
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        const COLORREF clrBack = pManager->GetTreeControlFillColor(this, bSelected, bFocused, bDisabled);
        const COLORREF clrText = pManager->GetTreeControlTextColor(this, bSelected, bFocused, bDisabled);
        // A colour of -1 means the visual manager has none for this state, and the control's own
        // choice stays.
        if (clrBack != (COLORREF)-1)
            pDraw->clrTextBk = clrBack;
        if (clrText != (COLORREF)-1)
            pDraw->clrText = clrText;
        break;
    }
    default:
        break;
    }
}

BOOL CUIXTreeCtrl::OnEraseBkgnd(CDC* pDC)
{
    // On these systems the background is filled by hand; elsewhere the control erases with the
    // colour UpdateColors gave it.
    if (visualManagerMode && (g_uixGlobalData.isWin9x || g_uixGlobalData.isWinNT4)) {
        const COLORREF clrBack = CUIXVisualManager::GetInstance()->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
        if (clrBack != (COLORREF)-1) {
            CRect rect;
            GetClientRect(rect);
            CBrush brush(clrBack);
            pDC->FillRect(rect, &brush);
            return TRUE;
        }
    }
    return (BOOL)Default();
}

void CUIXTreeCtrl::OnNcPaint()
{
    Default();
    if (visualManagerMode)
        CUIXListCtrl::DrawManagerBorderNC(this);
}

LRESULT CUIXTreeCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    if (!visualManagerMode || !CUIXListCtrl::PrintManagerBorder(this, CDC::FromHandle((HDC)wParam), lParam))
        return lResult;
    return 0;
}
