// The faded and disabled copies of a ribbon element's image strip follow the button face colour:
//   RefreshRibbonDerivedImages
#pragma once
#include "UIXGlobalData.h"
#include "UIXToolBarImages.h"

// Rebuilds the strip's faded and disabled copies when the button face colour changed since they were made.
inline void RefreshRibbonDerivedImages(CUIXToolBarImages& images)
{
    if (images.derivedFaceColor == g_uixGlobalData.colorButtonFace || images.GetImageWell() == NULL)
        return;
    images.CreateDerivedImage(0);
    images.CreateDerivedImage(1);
    images.derivedFaceColor = g_uixGlobalData.colorButtonFace;
}
