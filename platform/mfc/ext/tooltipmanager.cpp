// CTooltipManager: the tooltip class and look per kind of tooltip, and the making of tooltip controls.
#include "afxtooltipmanager.h"

// Keeps a runtime class and a set of look settings for each tooltip type, and builds tooltip
// controls from them. SetTooltipParams fills the table; CreateToolTip reads it through this
// pointer and falls back to a plain CToolTipCtrl while the pointer is NULL or the type has no
// class. A control made here is released through DeleteToolTip.
CTooltipManager* afxTooltipManager = NULL;

CTooltipManager::CTooltipManager()
{
    for (CRuntimeClass*& pRTC : m_pRTC)
        pRTC = NULL;
}

CTooltipManager::~CTooltipManager()
{
}

// Returns the position of the lowest set bit, so 6 gives 1. It returns -1 if no known type bit is
// set.
int CTooltipManager::TypeIndex(UINT nType)
{
    for (int i = 0; i < AFX_TOOLTIP_TYPES; i++) {
        if (nType & (1u << i))
            return i;
    }
    return -1;
}

void CTooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC, CMFCToolTipInfo* pParams)
{
    ASSERT(pRTC == NULL || pRTC->IsDerivedFrom(RUNTIME_CLASS(CToolTipCtrl)));
    for (int i = 0; i < AFX_TOOLTIP_TYPES; i++) {
        // nTypes is a mask: 5 sets entries 0 and 2 and leaves the others alone.
        if (!(nTypes & (1u << i)))
            continue;
        m_pRTC[i] = pRTC;
        m_Params[i] = pParams != NULL ? *pParams : CMFCToolTipInfo();
    }
}

CRuntimeClass* CTooltipManager::GetTooltipClass(UINT nType) const
{
    int i = TypeIndex(nType);
    return i >= 0 ? m_pRTC[i] : NULL;
}

const CMFCToolTipInfo& CTooltipManager::GetTooltipParams(UINT nType) const
{
    // The method returns a reference, so the fallback must outlive the call; hence static.
    static const CMFCToolTipInfo defaults;
    int i = TypeIndex(nType);
    return i >= 0 ? m_Params[i] : defaults;
}

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType)
{
    ASSERT(pToolTip == NULL && pWndParent != NULL);
    CRuntimeClass* pRTC = NULL;
    const CMFCToolTipInfo* pParams = NULL;
    if (afxTooltipManager != NULL) {
        pRTC = afxTooltipManager->GetTooltipClass(nType);
        pParams = &afxTooltipManager->GetTooltipParams(nType);
    }
    CToolTipCtrl* pNew = NULL;
    if (pRTC != NULL)
        pNew = DYNAMIC_DOWNCAST(CToolTipCtrl, pRTC->CreateObject());
    // Covers both a type without a class and a class whose object could not be created.
    if (pNew == NULL)
        pNew = new CToolTipCtrl;
    CMFCToolTipCtrl* pMFCToolTip = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, pNew);
    // Settings go in before the style is chosen, because the balloon flag is read back from them.
    // The cast is harmless as SetParams only copies from the pointer.
    if (pMFCToolTip != NULL && pParams != NULL)
        pMFCToolTip->SetParams(const_cast<CMFCToolTipInfo*>(pParams));
    DWORD dwStyle = TTS_ALWAYSTIP | TTS_NOPREFIX;
    if (pMFCToolTip != NULL && pMFCToolTip->GetParams().m_bBalloonTooltip)
        dwStyle |= TTS_BALLOON;
    // On failure the object is deleted and the caller's pointer stays as it was.
    if (!pNew->Create(pWndParent, dwStyle)) {
        delete pNew;
        return FALSE;
    }
    pToolTip = pNew;
    return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& pToolTip)
{
    if (pToolTip == NULL)
        return;
    // The window is destroyed while the object is still whole, before the delete.
    if (pToolTip->GetSafeHwnd() != NULL)
        pToolTip->DestroyWindow();
    delete pToolTip;
    // Clearing the caller's pointer makes a second call do nothing and lets the variable be passed
    // to CreateToolTip again.
    pToolTip = NULL;
}
