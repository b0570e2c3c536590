// A scope during which the library's drawing keeps alpha intact (drawing on a glass background).
//   CUIXDrawOnGlass
#pragma once
#include "UIXVisualManager.h"

class CUIXDrawOnGlass
{
public:
    explicit CUIXDrawOnGlass(BOOL bSet = TRUE) : m_bSaved(CUIXVisualManager::drawingOnGlass)
    {
        CUIXVisualManager::drawingOnGlass = bSet;
    }
    virtual ~CUIXDrawOnGlass() { CUIXVisualManager::drawingOnGlass = m_bSaved; }
    CUIXDrawOnGlass(const CUIXDrawOnGlass&) = delete;
    CUIXDrawOnGlass& operator=(const CUIXDrawOnGlass&) = delete;

private:
    BOOL m_bSaved;
};
