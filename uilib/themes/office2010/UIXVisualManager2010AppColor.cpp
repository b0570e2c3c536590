// The Office 2010 look's application-button colour: the application button and the backstage buttons drawn from
// copies of their renderers recoloured to the colour the application chose.
#include "UIXVisualManager2010.h"

CUIXControlRenderer& CUIXVisualManager2010::GetAppColoredRenderer(CUIXControlRenderer& source,
                                                                  CUIXControlRenderer& colored)
{
    if (ribbonStyleValue == -1 || !source.IsValid())
        return source;
    if (!colored.IsValid()) {
        if (!source.CopyTo(colored))
            return source;
        colored.GetImages().AdjustHueToColor(kAppButtonStyleColor, (COLORREF)ribbonStyleValue, TRUE);
    }
    return colored;
}
