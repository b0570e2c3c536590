// The table of the library's run-time classes.
#include "UIXRuntimeClasses.h"
#include "UIXAppBarWnd.h"
#include "UIXAppointment.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentPropertyImages.h"
#include "UIXAppointmentPropertyList.h"
#include "UIXCalculator.h"
#include "UIXCalendarBar.h"
#include "UIXCalendarMenuButton.h"
#include "UIXColorBar.h"
#include "UIXColorMenuButton.h"
#include "UIXCustomizeButton.h"
#include "UIXDialogBar.h"
#include "UIXDockingCBWrapper.h"
#include "UIXDockingControlBar.h"
#include "UIXDropDownFrame.h"
#include "UIXDropDownToolBar.h"
#include "UIXDropDownToolbarButton.h"
#include "UIXGanttItem.h"
#include "UIXGanttItemStorageBase.h"
#include "UIXGridCaptionRow.h"
#include "UIXGridCheckItem.h"
#include "UIXGridColorItem.h"
#include "UIXGridDateTimeItem.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXHelpComboBoxButton.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMouseManager.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXOutlookBar.h"
#include "UIXOutlookBarPane.h"
#include "UIXOutlookButton.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "UIXRecurrenceRuleYearly.h"
#include "UIXTabbedControlBar.h"
#include "UIXTabbedToolbar.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneHistoryButton.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneNavigateButton.h"
#include "UIXTasksPaneToolBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarFontCombo.h"
#include "UIXToolbarFontSizeCombo.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditBoxButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "UIXUserToolsManager.h"

namespace {

// Each entry is the address of the static CRuntimeClass object that MFC keeps for a class, so the
// table owns nothing and creates no instance. RUNTIME_CLASS compiles only for a class whose
// declaration is visible and carries one of MFC's run-time class macros, so a new entry needs its
// header included above. That header may bear another name, since several classes can share one.
// Being listed does not make a class creatable: CUIXReportRow, for instance, uses DECLARE_DYNAMIC,
// which gives CreateObject nothing to call, and it is not in the table. The array takes its length
// from this list.
CRuntimeClass* const kLibraryClasses[] = {
    RUNTIME_CLASS(CUIXGridItem),
    RUNTIME_CLASS(CUIXGridColorItem),
    RUNTIME_CLASS(CUIXGridDateTimeItem),
    RUNTIME_CLASS(CUIXGridCheckItem),
    RUNTIME_CLASS(CUIXGridRow),
    RUNTIME_CLASS(CUIXGridCaptionRow),
    RUNTIME_CLASS(CUIXToolbarComboBoxButton),
    RUNTIME_CLASS(CUIXToolBarColorButton),
    RUNTIME_CLASS(CUIXColorBar),
    RUNTIME_CLASS(CUIXPopupMenu),
    RUNTIME_CLASS(CUIXToolBar),
    RUNTIME_CLASS(CUIXDialogBar),
    RUNTIME_CLASS(CUIXPopupMenuBar),
    RUNTIME_CLASS(CUIXMiniFrameWnd),
    RUNTIME_CLASS(CUIXTabbedControlBar),
    RUNTIME_CLASS(CUIXMultiMiniFrameWnd),
    RUNTIME_CLASS(CUIXOutlookBarPane),
    RUNTIME_CLASS(CUIXOutlookButton),
    RUNTIME_CLASS(CUIXToolbarMenuButton),
    RUNTIME_CLASS(CCalculatorButton),
    RUNTIME_CLASS(CCalculatorDisplay),
    RUNTIME_CLASS(CUIXCalculator),
    RUNTIME_CLASS(CUIXCalendarBar),
    RUNTIME_CLASS(CUIXDockingControlBar),
    RUNTIME_CLASS(CUIXToolbarButton),
    RUNTIME_CLASS(CUIXHelpComboBoxButton),
    RUNTIME_CLASS(CUIXMenuBar),
    RUNTIME_CLASS(CUIXColorMenuButton),
    RUNTIME_CLASS(CUIXMouseManager),
    RUNTIME_CLASS(CUIXToolbarEditBoxButton),
    RUNTIME_CLASS(CCustomizeButton),
    RUNTIME_CLASS(CUIXTaskPaneMiniFrameWnd),
    RUNTIME_CLASS(CUIXDropDownToolBar),
    RUNTIME_CLASS(CUIXDropDownFrame),
    RUNTIME_CLASS(CUIXDropDownToolbarButton),
    RUNTIME_CLASS(CUIXToolbarSystemMenuButton),
    RUNTIME_CLASS(CUIXUserTool),
    RUNTIME_CLASS(CUIXOutlookBar),
    RUNTIME_CLASS(CUIXDockingCBWrapper),
    RUNTIME_CLASS(CUIXOutlookBarDockingPane),
    RUNTIME_CLASS(CUIXTasksPaneNavigateButton),
    RUNTIME_CLASS(CUIXTasksPaneHistoryButton),
    RUNTIME_CLASS(CUIXTasksPaneMenuButton),
    RUNTIME_CLASS(CUIXTasksPaneToolBar),
    RUNTIME_CLASS(CUIXTasksPane),
    RUNTIME_CLASS(CUIXCalendarMenuButton),
    RUNTIME_CLASS(CUIXAppointment),
    RUNTIME_CLASS(CUIXGanttItemStorageBase),
    RUNTIME_CLASS(CUIXGanttItem),
    RUNTIME_CLASS(CUIXAppointmentBaseProperty),
    RUNTIME_CLASS(CUIXAppointmentProperty),
    RUNTIME_CLASS(CUIXAppointmentPropertyImages),
    RUNTIME_CLASS(CUIXAppointmentPropertyList),
    RUNTIME_CLASS(CUIXRecurrenceRuleDaily),
    RUNTIME_CLASS(CUIXRecurrenceRuleWeekly),
    RUNTIME_CLASS(CUIXRecurrenceRuleMonthly),
    RUNTIME_CLASS(CUIXRecurrenceRuleYearly),
    RUNTIME_CLASS(CUIXRecurrenceBaseRule),
    RUNTIME_CLASS(CUIXRecurrence),
    RUNTIME_CLASS(CUIXAppBarWnd),
    RUNTIME_CLASS(CUIXToolbarFontCombo),
    RUNTIME_CLASS(CUIXToolbarFontSizeCombo),
    RUNTIME_CLASS(CUIXTabbedToolbar),
};

} // namespace

// Hands out the table itself, not a copy, together with its length. The array has static storage,
// so the pointer stays valid while the module is loaded and the caller must not free it. No null
// entry marks the end, so a caller has to walk from index 0 to count - 1. Whatever count held
// before is overwritten. The pointers in the table cannot be changed through the result, although
// the CRuntimeClass objects they lead to are not const.
CRuntimeClass* const* UIXGetLibraryRuntimeClasses(int& count)
{
    // Dividing the array's size by that of one entry keeps the count right when classes are added
    // or removed: three pointers of 8 bytes give 24 / 8 = 3. This works only here, where the array
    // type is known; the returned pointer no longer carries the length.
    count = (int)(sizeof(kLibraryClasses) / sizeof(kLibraryClasses[0]));
    return kLibraryClasses;
}
