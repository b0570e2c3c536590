// The visual manager's singleton and the values the drawing core reads.
#include "UIXVisualManager.h"
#include "UIXGlobalData.h"

IMPLEMENT_DYNCREATE(CUIXVisualManager, CObject)

BOOL CUIXVisualManager::drawingOnGlass = FALSE;
CUIXVisualManager* CUIXVisualManager::s_pInstance = NULL;

CUIXVisualManager::CUIXVisualManager(BOOL bTemporary)
    : embossDisabledImage(TRUE), shadowHighlightedImage(FALSE), lightImageFactor(1.0), m_bTemporary(bTemporary)
{
}

CUIXVisualManager::~CUIXVisualManager()
{
    if (s_pInstance == this)
        s_pInstance = NULL;
}

CUIXVisualManager* CUIXVisualManager::GetInstance()
{
    if (s_pInstance == NULL) {
        s_pInstance = new CUIXVisualManager(FALSE);
        s_pInstance->OnUpdateSystemColors();
    }
    return s_pInstance;
}

void CUIXVisualManager::OnUpdateSystemColors()
{
}

COLORREF CUIXVisualManager::GetImageFadeBaseColor() const
{
    return g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager::GetImageHighlightBlendColor() const
{
    return (COLORREF)-1;
}

double CUIXVisualManager::GetLightImageFactor() const
{
    return lightImageFactor;
}
