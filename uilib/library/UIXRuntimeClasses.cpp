// The table of the library's run-time classes.
#include "UIXRuntimeClasses.h"
#include "UIXCalculator.h"
#include "UIXDialogBar.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOutlookBarPane.h"
#include "UIXOutlookButton.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

namespace {

CRuntimeClass* const kLibraryClasses[] = {
    RUNTIME_CLASS(CUIXPopupMenu),
    RUNTIME_CLASS(CUIXToolBar),
    RUNTIME_CLASS(CUIXDialogBar),
    RUNTIME_CLASS(CUIXPopupMenuBar),
    RUNTIME_CLASS(CUIXMiniFrameWnd),
    RUNTIME_CLASS(CUIXOutlookBarPane),
    RUNTIME_CLASS(CUIXOutlookButton),
    RUNTIME_CLASS(CUIXToolbarMenuButton),
    RUNTIME_CLASS(CCalculatorButton),
    RUNTIME_CLASS(CCalculatorDisplay),
    RUNTIME_CLASS(CUIXCalculator),
    RUNTIME_CLASS(CUIXDockingControlBar),
    RUNTIME_CLASS(CUIXToolbarButton),
};

} // namespace

CRuntimeClass* const* UIXGetLibraryRuntimeClasses(int& count)
{
    count = (int)(sizeof(kLibraryClasses) / sizeof(kLibraryClasses[0]));
    return kLibraryClasses;
}
