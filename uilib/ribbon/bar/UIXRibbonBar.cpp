#include "UIXRibbonBar.h"

#include "UIXBaseRibbonElement.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonBar, CUIXControlBar)

BEGIN_MESSAGE_MAP(CUIXRibbonBar, CUIXControlBar)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CUIXRibbonBar::CUIXRibbonBar()
    : hideFlags(0), captionOnGlass(FALSE), captionIconOffset(0), tabSqueeze(0), has2010Override(FALSE),
      own2010Look(FALSE), replaceFrameCaption(FALSE), blocking(FALSE), captionActive(TRUE), keyboardMode(FALSE),
      activeCategory(NULL), helpCommand(0), printPreviewMode(FALSE), backstageMode(FALSE), leavingBackstage(FALSE),
      captionHeight(0), applicationButton(NULL)
{
}

void CUIXRibbonBar::ResetApplicationButton()
{
    if (applicationButton == NULL)
        return;
    applicationButton->pressed = FALSE;
    applicationButton->droppedDown = FALSE;
    if (GetSafeHwnd() != NULL)
        RedrawWindow(applicationButton->GetRect(), NULL, RDW_INVALIDATE | RDW_ERASE);
}

void CUIXRibbonBar::ForceRecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    AdjustLayout();
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

CUIXRibbonBar::~CUIXRibbonBar() = default;

BOOL CUIXRibbonBar::Is2010Look() const
{
    return has2010Override ? own2010Look : CUIXVisualManager::GetInstance()->IsRibbon2010Look();
}

CUIXBaseRibbonElement* CUIXRibbonBar::GetDroppedDown()
{
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        if (CUIXBaseRibbonElement* pDropped = pElement->GetDroppedDown())
            return pDropped;
    }
    return activeCategory != NULL ? activeCategory->GetDroppedDown() : NULL;
}

IDispatch* CUIXRibbonBar::GetStdAccObject()
{
    IDispatch* pDispatch = NULL;
    if (GetSafeHwnd() == NULL ||
        FAILED(::CreateStdAccessibleObject(GetSafeHwnd(), OBJID_CLIENT, IID_IDispatch, (void**)&pDispatch)))
        return NULL;
    return pDispatch;
}

CUIXBaseRibbonElement* CUIXRibbonBar::HitTest(CPoint point)
{
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        if (pElement->GetRect().PtInRect(point))
            return pElement;
    }
    return NULL;
}

void CUIXRibbonBar::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    arElements.RemoveAll();
    if (activeCategory != NULL)
        for (int i = 0; i < activeCategory->GetPanelCount(); i++) {
            CUIXRibbonPanel* pPanel = activeCategory->GetPanel(i);
            for (int j = 0; j < pPanel->GetCount(); j++)
                pPanel->GetElement(j)->GetElementsByID(uiCmdID, arElements);
        }
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;)
        ((CUIXBaseRibbonElement*)elements.GetNext(pos))->GetElementsByID(uiCmdID, arElements);
}

BOOL CUIXRibbonBar::TranslateChar(UINT /*nChar*/)
{
    return FALSE;
}

void CUIXRibbonBar::SetCaptionActive(BOOL bActive)
{
    if (captionActive == bActive)
        return;
    captionActive = bActive;
    if (GetSafeHwnd() != NULL && replaceFrameCaption)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXRibbonBar::CheckFrameSize(int /*cx*/, int /*cy*/)
{
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXRibbonBar::OnChangeVisualManager()
{
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CUIXRibbonBar::DWMCompositionChanged()
{
    OnChangeVisualManager();
}

void CUIXRibbonBar::ToggleMinimizeState()
{
    if (blocking)
        return;
    hideFlags ^= hideElements;
    if (GetSafeHwnd() != NULL)
        AdjustLayout();
}

void CUIXRibbonBar::HideKeyTips()
{
}

void CUIXRibbonBar::CancelKeyboardMode(BOOL /*bKeepKeyTips*/)
{
    keyboardMode = FALSE;
}

BOOL CUIXRibbonBar::ProcessSysKey(CWnd* /*pFrame*/, UINT nVirtKey, LPARAM /*lKeyData*/)
{
    return blocking && (nVirtKey == VK_MENU || nVirtKey == VK_F10);
}

BOOL CUIXRibbonBar::ProcessSysKeyUp(CWnd* /*pFrame*/, UINT nVirtKey, LPARAM /*lKeyData*/)
{
    return blocking && (nVirtKey == VK_MENU || nVirtKey == VK_F10);
}

void CUIXRibbonBar::PopTooltip()
{
}

BOOL CUIXRibbonBar::DrawMenuImage(CDC* /*pDC*/, const CUIXToolbarMenuButton* /*pMenuButton*/,
                                  const CRect& /*rectImage*/)
{
    return FALSE;
}

void CUIXRibbonBar::OnCancelMode()
{
    CUIXControlBar::OnCancelMode();
    HideKeyTips();
    CancelKeyboardMode(FALSE);
}
