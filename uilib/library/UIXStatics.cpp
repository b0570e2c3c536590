// The library's static objects, built before the application's entry function in the order below and
// destroyed at exit in reverse order. The registered window messages take their places among them, and so do
// the hooks through which core reaches each family (UIXHookList.h), added at the family's place.
//
// Order that matters: the face names before the global data (its constructor builds the fonts from the names);
// the global data before anything that reads it (the image strips' shared set-up reads its system flags); the
// image-drawing lock before the exit entry that releases the strips' shared DCs, so that exit releases the
// DCs first; every strip after the global data, which therefore outlives them all. The global data's first font
// build runs before the toolbars hook in, while no toolbar exists.
//
// This file sits above every family and may include any of them. Each later family adds its static objects,
// hooks and run-time class registrations at its place in this list.
#include "UIXBarContainer.h"
#include "UIXBaseControlBar.h"
#include "UIXBaseRibbonElement.h"
#include "UIXRibbonGallery.h"
#include "UIXCalculator.h"
#include "UIXCalendarMenuButton.h"
#include "UIXColorMenuButton.h"
#include "UIXColorPopup.h"
#include "UIXCommandManager.h"
#include "UIXCustomizeButton.h"
#include "UIXCustomizeMenuButton.h"
#include "UIXDialog.h"
#include "UIXDialogBar.h"
#include "UIXDockManager.h"
#include "UIXDropDownToolbarButton.h"
#include "UIXFontFaces.h"
#include "UIXFrameImpl.h"
#include "UIXGestureManager.h"
#include "UIXGlobalCleanUpExtras.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXGridCtrl.h"
#include "UIXGridColorItem.h"
#include "UIXGridItem.h"
#include "UIXGridSerializeManager.h"
#include "UIXKeyboardManager.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolbarCustomize.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXMenuPage.h"
#include "UIXMouseManager.h"
#include "UIXUserToolsManager.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOutlookBarPane.h"
#include "UIXPageTransitionManager.h"
#include "UIXPngImage.h"
#include "UIXPropertyPage.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXRecurrenceRuleRegistrator.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistrySections.h"
#include "UIXSmartDockingParams.h"
#include "UIXTabbedControlBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditBoxButton.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarFontCombo.h"
#include "UIXToolbarButton.h"
#include "UIXToolBarColorButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXWnd.h"
#include "UIXWorkspace.h"

#include <atlimage.h>
#include <shellapi.h>

namespace {

// An object whose destructor runs a clean-up step at exit, at its place in the reverse order.
class CUIXExitEntry
{
public:
    explicit CUIXExitEntry(void (*pfnCleanUp)()) : m_pfnCleanUp(pfnCleanUp) {}
    ~CUIXExitEntry() { m_pfnCleanUp(); }

private:
    void (*m_pfnCleanUp)();
};

// An object whose constructor runs a start-up step at its place in the order: here, a family's hooks.
class CUIXStartEntry
{
public:
    explicit CUIXStartEntry(void (*pfnStart)()) { pfnStart(); }
};

} // namespace

// Grid control: the cells' format texts follow the cell and row classes (registered by their own sources and kept
// linked by the table of UIXRuntimeClasses.cpp).
const CString g_uixRegistrySectionGrids = _T("UIXGrids");
const CString CUIXGridCtrl::lineBreak = _T("\r\n");
const CString CUIXGridCtrl::blank = _T(" ");
UINT UIXM_FINDREPLACE = UIXRegisterMessage(L"commdlg_FindReplace");
CString CUIXGridItem::FormatShort = _T("%d");
CString CUIXGridItem::FormatLong = _T("%ld");
CString CUIXGridItem::FormatUShort = _T("%u");
CString CUIXGridItem::FormatULong = _T("%u");
CString CUIXGridItem::FormatFloat = _T("%.2f");
CString CUIXGridItem::FormatDouble = _T("%.2lf");
CString CUIXGridItem::ScanFormatFloat = _T("%f");
CString CUIXGridItem::ScanFormatDouble = _T("%lf");
// Grid colour cells: their popup comes from the toolbars family, above the grid.
CUIXGridColorItem::PopupFactory CUIXGridColorItem::popupFactory = NULL;
static CUIXStartEntry s_gridColorPopup([] { CUIXGridColorItem::popupFactory = CColorPopup::OpenForGridCell; });
// Grid in-place tooltips follow the toolbars' global tooltip switch.
const BOOL* CUIXGridCtrl::tooltipsShown = &CUIXToolBar::ShowTooltips;
// Grid find: the last search every grid repeats (text, forward, the cells' values row by row).
CString CUIXGridCtrl::lastFindText;
DWORD CUIXGridCtrl::lastFindFlags = 1;
DWORD CUIXGridCtrl::lastFindOptions = 0x10;
// Grid virtual mode: the request record is a function static; its value is cleared at exit.
static CUIXExitEntry s_clearVirtualRequest(CUIXGridCtrl::ReleaseVirtualRequest);
UINT UIXM_GRID_ITEM_CHANGED = UIXRegisterMessage(L"UIXM_GRID_ITEM_CHANGED");
UINT UIXM_GRID_ITEM_BEGININPLACEEDIT = UIXRegisterMessage(L"UIXM_GRID_ITEM_BEGININPLACEEDIT");
UINT UIXM_GRID_ITEM_ENDINPLACEEDIT = UIXRegisterMessage(L"UIXM_GRID_ITEM_ENDINPLACEEDIT");
UINT UIXM_GRID_SEL_CHANGED = UIXRegisterMessage(L"UIXM_GRID_SEL_CHANGED");
UINT UIXM_GRID_ITEM_DBLCLICK = UIXRegisterMessage(L"UIXM_GRID_ITEM_DBLCLICK");
UINT UIXM_GRID_ON_HIDE_COLUMNCHOOSER = UIXRegisterMessage(L"UIXM_GRID_ON_HIDE_COLUMNCHOOSER");
UINT UIXM_GRID_BEGINDRAG = UIXRegisterMessage(L"UIXM_GRID_BEGINDRAG");
UINT UIXM_GRID_COLUMN_CLICK = UIXRegisterMessage(L"UIXM_GRID_COLUMN_CLICK");
UINT UIXM_GRID_ADJUST_LAYOUT = UIXRegisterMessage(L"UIXM_GRID_ADJUST_LAYOUT");
UINT UIXM_GRID_FIND_RESULT = UIXRegisterMessage(L"UIXM_GRID_FIND_RESULT");
UINT UIXM_GRID_COLUMN_BTN_CLICK = UIXRegisterMessage(L"UIXM_GRID_COLUMN_BTN_CLICK");
UINT UIXM_GRID_SCALE_CHANGED = UIXRegisterMessage(L"UIXM_GRID_SCALE_CHANGED");

// Colour bars: the names of colours their cells show as tips (empty unless the host fills it).
CMap<COLORREF, COLORREF, CString, LPCTSTR> CUIXToolBarColorButton::ColorNames(10);

// Gestures: the manager binds the touch-gesture and panning-feedback entry points.
CUIXGestureManager CUIXGestureManager::theManager;

// Dialogs: the control-mode messages; library controls take the look of a library dialog they sit on.
UINT UIXM_ONSETCONTROLAERO = UIXRegisterMessage(L"UIXM_ONSETCONTROLAERO");
UINT UIXM_ONSETCONTROLVMMODE = UIXRegisterMessage(L"UIXM_ONSETCONTROLVMMODE");
UINT UIXM_ONSETCONTROBACKSTAGEMMODE = UIXRegisterMessage(L"UIXM_ONSETCONTROBACKSTAGEMMODE");
static CUIXStartEntry s_dialogHooks([] { CUIXWnd::parentLookQueries.Add(CUIXDialog::QueryVisualManagerLook); });

// Global data: the face names first, then the object that reads them.
const CString g_uixFaceTahoma = _T("Tahoma");
const CString g_uixFaceSegoeUI = _T("Segoe UI");
const CString g_uixFaceMSSansSerif = _T("MS Sans Serif");
const CString g_uixFaceArial = _T("Arial");
const CString g_uixFaceMarlett = _T("Marlett");
UIX_GLOBAL_DATA g_uixGlobalData;
UINT UIXM_CHANGEVISUALMANAGER = UIXRegisterMessage(L"UIXM_CHANGEVISUALMANAGER");
UINT UIXM_EDIT_ON_FILL_AUTOCOMPLETE_LIST = UIXRegisterMessage(L"UIXM_EDIT_ON_FILL_AUTOCOMPLETE_LIST");

// Global utilities.
CUIXGlobalUtils g_uixGlobalUtils;

// Image strips: the drawing lock, then the exit entry that releases the shared drawing resources first.
CCriticalSection CUIXToolBarImages::drawLock;
static CUIXExitEntry s_releaseImageStripResources(CUIXToolBarImages::ReleaseSharedResources);

// Menu glyphs: the glyph strip and its five recoloured copies, empty until first use.
CUIXToolBarImages CUIXMenuGlyphs::s_glyphs;
CUIXToolBarImages CUIXMenuGlyphs::s_glyphsGray;
CUIXToolBarImages CUIXMenuGlyphs::s_glyphsLightGray;
CUIXToolBarImages CUIXMenuGlyphs::s_glyphsWhite;
CUIXToolBarImages CUIXMenuGlyphs::s_glyphsDarkGray;
CUIXToolBarImages CUIXMenuGlyphs::s_glyphsBlack;
CUIXToolBarImages CUIXMenuGlyphs::s_source;
BOOL CUIXMenuGlyphs::s_initializing = FALSE;
BOOL CUIXMenuGlyphs::s_built = FALSE;

// Workspace: a workspace the library owns is deleted at exit.
CUIXWorkspace* CUIXWorkspace::instance = NULL;
BOOL CUIXWorkspace::instanceOwned = FALSE;
static CUIXExitEntry s_deleteOwnedWorkspace(CUIXWorkspace::CleanUp);

// Scroll bar and tooltips.
UINT UIXM_ON_DRAW_SCROLLBAR = UIXRegisterMessage(L"UIXM_ON_DRAW_SCROLLBAR");
UINT UIXM_UPDATETOOLTIPS = UIXRegisterMessage(L"UIXM_UPDATETOOLTIPS");

// Toolbars.
const CString g_uixRegistrySectionToolBars = _T("VUZToolBars");
UINT UIXTOOLBAR_POPUPMENU = UIXRegisterMessage(L"UIXTOOLBAR_POPUPMENU");
UINT UIXTOOLBAR_CUSTOMIZE = UIXRegisterMessage(L"UIXTOOLBAR_CUSTOMIZE");
UINT UIXTOOLBAR_CREATE = UIXRegisterMessage(L"UIXTOOLBAR_CREATE");
UINT UIXTOOLBAR_DELETE = UIXRegisterMessage(L"UIXTOOLBAR_DELETE");
UINT UIXTOOLBAR_CUSTOMIZEHELP = UIXRegisterMessage(L"UIXTOOLBAR_CUSTOMIZEHELP");
UINT UIXTOOLBAR_RESETTOOLBAR = UIXRegisterMessage(L"UIXTOOLBAR_RESETTOOLBAR");
UINT UIXTOOLBAR_RESETMENU = UIXRegisterMessage(L"UIXTOOLBAR_RESETMENU");
UINT UIXTOOLBAR_SHOWREGULARMENU = UIXRegisterMessage(L"UIXTOOLBAR_SHOWREGULARMENU");
UINT UIXTOOLBAR_RESETCONTEXTMENU = UIXRegisterMessage(L"UIXTOOLBAR_RESETCONTEXTMENU");
UINT UIXTOOLBAR_RESETKEYBAORD = UIXRegisterMessage(L"UIXTOOLBAR_RESETKEYBAORD");
UINT UIXTOOLBAR_RESETRPROMPT = UIXRegisterMessage(L"UIXTOOLBAR_RESETRPROMPT");
BOOL CUIXToolBar::CustomizeMode = FALSE;
BOOL CUIXToolBar::AltCustomizing = FALSE;
BOOL CUIXToolBar::AltCustomization = FALSE;
BOOL CUIXToolBar::LargeIcons = FALSE;
CUIXToolBarImages* CUIXToolBar::UserImages = NULL;
BOOL CUIXToolBar::DontScaleImages = FALSE;
BOOL CUIXToolBar::TranslateAllKeys = FALSE;
HHOOK CUIXToolBar::HelpMode = NULL;
CUIXToolBar* CUIXToolBar::HelpHookToolBar = NULL;
COLORREF CUIXToolBar::DefaultTextColor = (COLORREF)-1;
BOOL CUIXToolBar::GrayInactiveImages = FALSE;
int CUIXToolBar::GrayInactivePercent = 0;
double CUIXToolBar::LargeIconFactor = 2.0;
CObList CUIXToolBar::AllToolbars(10);
CUIXToolbarDropSource CUIXToolBar::DropSource;
CUIXToolBarImages CUIXToolBar::Images;
CUIXToolBarImages CUIXToolBar::InactiveImages;
CUIXToolBarImages CUIXToolBar::MenuImages;
CUIXToolBarImages CUIXToolBar::DisabledImages;
CUIXToolBarImages CUIXToolBar::DisabledMenuImages;
CUIXToolBarImages CUIXToolBar::LargeImages;
CUIXToolBarImages CUIXToolBar::LargeInactiveImages;
CUIXToolBarImages CUIXToolBar::LargeDisabledImages;
CSize CUIXToolBar::DefaultButtonSize(23, 22);
CSize CUIXToolBar::DefaultImageSize(16, 15);
CSize CUIXToolBar::CurrentButtonSize(23, 22);
CSize CUIXToolBar::CurrentImageSize(16, 15);
CSize CUIXToolBar::MenuImageSize(-1, -1);
CSize CUIXToolBar::MenuButtonSize(-1, -1);
CMap<UINT, UINT, int, int> CUIXToolBar::DefaultImages;
CList<UINT, UINT> CUIXToolBar::NonPermittedCommands;
CList<UINT, UINT> CUIXToolBar::BasicCommands;
CCmdUsageCount CUIXToolBar::UsageCount;
UINT CCmdUsageCount::MinTotal = 0;
int CCmdUsageCount::FrequentPercent = 5;
CUIXToolBar* CUIXToolBar::SelectedToolBar = NULL;
BOOL CUIXToolBar::ShowTooltips = TRUE;
BOOL CUIXToolBar::ShowShortcutKeys = TRUE;
BOOL CUIXToolBar::TextEditingForbidden = FALSE;
const LPCTSTR CUIXToolBar::RegistryPostfix = _T("VUZToolBars");
BOOL CCustomizeButton::KeepGlyphSize = FALSE;
CUIXToolBar* CUIXCustomizeMenuButton::TargetToolbar = NULL;
// Combo and edit box buttons: the flat looks.
BOOL CUIXToolbarComboBoxButton::FlatMode = TRUE;
BOOL CUIXToolbarComboBoxButton::CenterVert = FALSE;
BOOL CUIXToolbarEditBoxButton::EditFlatMode = TRUE;
// Every toolbar measures again after a font change, follows a switch of look and is redrawn with the others.
static CUIXStartEntry s_toolbarHooks([] {
    UIX_GLOBAL_DATA::fontsHooks.Add(CUIXToolBar::OnGlobalFontsChangedAll);
    UIX_GLOBAL_DATA::cleanUpHooks.Add(UIXGlobalCleanUpExtras);
    CUIXVisualManager::toolbarNotifyHooks.Add(CUIXToolBar::OnChangeVisualManagerAll);
    CUIXVisualManager::barRedrawHooks.Add(CUIXToolBar::RedrawAll);
});

// Grid clipboard: the names of the formats of rows and of cells.
const CString CUIXGridSerializeManager::formatNameRows = _T("UIXGridCtrlFmt1");
const CString CUIXGridSerializeManager::formatNameCells = _T("UIXGridCtrlFmt2");

// Dialog bars: library controls take the look of a dialog bar they sit on.
static CUIXStartEntry s_dialogBarHooks([] {
    CUIXWnd::parentLookQueries.Add(CUIXDialogBar::QueryVisualManagerLook);
});

// PNG loader: the shared decoder and the resource type.
CImage g_uixPngDecoder;
const CString g_uixPngResourceType = _T("PNG");

// Frames: every frame follows a switch of look and is redrawn first; library controls take the look of a
// library property page they sit on.
CObList CUIXFrameImpl::allFrames(10);
CFrameWnd* g_pActiveIPFrame = NULL;
UINT UIXM_POSTSETPREVIEWFRAME = UIXRegisterMessage(L"UIXM_POSTSETPREVIEWFRAME");
UINT UIXM_ONAFTERUPDATECAPTION = UIXRegisterMessage(L"UIXM_ONAFTERUPDATECAPTION");
static CUIXStartEntry s_frameHooks([] {
    CUIXVisualManager::frameNotifyHooks.Add(CUIXFrameImpl::NotifyAllOfManagerChange);
    CUIXVisualManager::frameRedrawHooks.Add(CUIXFrameImpl::RedrawAll);
    CUIXWnd::parentLookQueries.Add(CUIXPropertyPage::QueryVisualManagerLook);
});

// Docking: a new visual manager resets the docking look, a switch of look selects the docking mode.
const CString g_uixRegistrySectionDockManagers = _T("UIXDockManagers");
static CUIXStartEntry s_dockingHooks([] {
    CUIXVisualManager::lookResetHooks.Add(CUIXDockManager::ResetLook);
    CUIXVisualManager::managerSwitchHooks.Add(CUIXDockManager::OnChangeVisualManager);
});
// Smart docking: the settings the guides are built from, and the flag that has them built again.
BOOL g_bRebuildSmartDocking = FALSE;
CUIXSmartDockingParams g_uixSmartDockingParams;

// Keyboard: the separator of a command's keys; the cached accelerator tables are freed at exit.
BOOL CUIXKeyboardManager::AllAccelerators = FALSE;
BOOL CUIXKeyboardManager::ReassignAllowed = TRUE;
const CString CUIXKeyboardManager::KeysSeparator = _T("; ");
CUIXKeyboardManager::AccelCache CUIXKeyboardManager::caches[2] = {{NULL, 0, NULL}, {NULL, 0, NULL}};
CUIXKeyboardManager* g_pKeyboardManager = NULL;
CUIXTearOffIdManager* g_pTearOffIdManager = NULL;
// The customize sheet whose window exists.
CUIXToolbarCustomize* g_pCustomizeSheet = NULL;
CUIXMouseManager* g_pMouseManager = NULL;
const LPCTSTR CUIXMouseManager::RegistryEntry = _T("VUZMouseManager");
// User tools: the shared icons, loaded on first need, and the shell call that starts a tool's command.
HICON CUIXUserTool::sharedToolIcon = NULL;
HICON CUIXUserTool::sharedAddressIcon = NULL;
UIX_SHELLEXECUTE_PROC CUIXUserTool::ShellExecuteProc = ::ShellExecuteW;
// The menu page's context menus open where the last one did, from the screen's corner at first.
CPoint CUIXMenuPage::ContextMenuPosition(0, 0);
static CUIXExitEntry s_freeAcceleratorCaches(CUIXKeyboardManager::CleanUp);

// Commands: the command manager and the menu hash.
CUIXCommandManager CUIXCommandManager::theManager;
CUIXMenuHash CUIXMenuHash::theMenuHash;

// Quick customize: the commands already listed while a toolbar's add-or-remove-buttons menu is built.
CMap<UINT, UINT, UINT, UINT> CUIXFrameImpl::listedCommands;
CUIXToolBar* CUIXFrameImpl::quickCustomizeTarget = NULL;

// Mini frames: a colour change marks their colours stale; walks up to a frame pass through them to the window
// they float for; they are redrawn after the toolbars.
CList<HWND, HWND> CUIXMiniFrameWnd::allMiniFrames;
UINT UIXMSG_CHECKEMPTYMINIFRAME = UIXRegisterMessage(L"UIXMSG_CHECKEMPTYMINIFRAME");
static CUIXStartEntry s_miniFrameHooks([] {
    UIX_GLOBAL_DATA::sysColorsHooks.Add(CUIXMiniFrameWnd::MarkSysColorsChanged);
    UIX_GLOBAL_DATA::floatingFrameOwners.Add(CUIXMiniFrameWnd::FindFloatingOwner);
    CUIXVisualManager::barRedrawHooks.Add(CUIXMiniFrameWnd::RedrawAll);
});

// Tabbed panes: the colours of their strips when automatic colours are on (empty: the strips' own), the panes
// whose windows exist, and the docking-tab look a new visual manager gives every one of them.
CArray<COLORREF, COLORREF> CUIXTabbedControlBar::m_arAutoTabColorList;
CList<HWND, HWND> CUIXTabbedControlBar::m_lstLiveTabbedBars;
static CUIXStartEntry s_tabbedBarHooks([] {
    CUIXVisualManager::managerSwitchHooks.Add(CUIXTabbedControlBar::ApplyTabSettingsToAll);
});

const CString g_uixRegistrySectionControlBars = _T("VUZControlBars");
UINT UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK = UIXRegisterMessage(L"UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK");

// Outlook pages: the image strip of every page without images of its own, and its image size, set by the first
// icon added.
CUIXToolBarImages CUIXOutlookBarPane::sharedImages;
CSize CUIXOutlookBarPane::sharedImageSize(0, 0);

// Tab windows.
UINT UIXM_ON_RENAME_TAB = UIXRegisterMessage(L"UIXM_ON_RENAME_TAB");
UINT UIXM_ONCHANGE_ACTIVE_TAB = UIXRegisterMessage(L"UIXM_ONCHANGE_ACTIVE_TAB");
UINT UIXM_ON_MOVE_TAB = UIXRegisterMessage(L"UIXM_ON_MOVE_TAB");
UINT UIXM_ON_CHANGING_ACTIVE_TAB = UIXRegisterMessage(L"UIXM_ON_CHANGING_ACTIVE_TAB");
UINT UIXM_ON_GET_TAB_TOOLTIP = UIXRegisterMessage(L"UIXM_ON_GET_TAB_TOOLTIP");
UINT UIXM_NEW_TAB = UIXRegisterMessage(L"UIXM_NEW_TAB");

// Gantt chart.
UINT UIXM_GANTT_ITEM_CLICK = UIXRegisterMessage(L"UIXM_GANTT_ITEM_CLICK");
UINT UIXM_GANTT_HEADER_CLICK = UIXRegisterMessage(L"UIXM_GANTT_HEADER_CLICK");
UINT UIXM_GANTT_CHART_CLICK = UIXRegisterMessage(L"UIXM_GANTT_CHART_CLICK");
UINT UIXM_GANTT_ITEM_DBLCLICK = UIXRegisterMessage(L"UIXM_GANTT_ITEM_DBLCLICK");
UINT UIXM_GANTT_HEADER_DBLCLICK = UIXRegisterMessage(L"UIXM_GANTT_HEADER_DBLCLICK");
UINT UIXM_GANTT_CHART_DBLCLICK = UIXRegisterMessage(L"UIXM_GANTT_CHART_DBLCLICK");
UINT UIXM_GANTT_ITEM_MOVING = UIXRegisterMessage(L"UIXM_GANTT_ITEM_MOVING");
UINT UIXM_GANTT_SCALE_CHANGING = UIXRegisterMessage(L"UIXM_GANTT_SCALE_CHANGING");
UINT UIXM_GANTT_SCALE_CHANGED = UIXRegisterMessage(L"UIXM_GANTT_SCALE_CHANGED");

// Ribbon.
UINT UIXM_POSTRECALCLAYOUT = UIXRegisterMessage(L"UIXM_POSTRECALCLAYOUT");
UINT UIXM_ON_CHANGE_RIBBON_CATEGORY = UIXRegisterMessage(L"UIXM_ON_CHANGE_RIBBON_CATEGORY");
UINT UIXM_ON_RIBBON_CUSTOMIZE = UIXRegisterMessage(L"UIXM_ON_RIBBON_CUSTOMIZE");
UINT UIXM_ON_HIGHLIGHT_RIBBON_LIST_ITEM = UIXRegisterMessage(L"UIXM_ON_HIGHLIGHT_RIBBON_LIST_ITEM");
UINT UIXM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU = UIXRegisterMessage(L"UIXM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU");
UINT UIXM_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU = UIXRegisterMessage(L"UIXM_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU");
UINT UIXM_ON_BEFORE_RIBBON_BACKSTAGE_VIEW = UIXRegisterMessage(L"UIXM_ON_BEFORE_RIBBON_BACKSTAGE_VIEW");
// Ribbon elements: their own doubled-ampersand placeholder.
CString CUIXBaseRibbonElement::AmpersandPlaceholder = CString(_T("\x01\x01"));
// Galleries: the last picked item of each gallery key, shared by the copies of a gallery.
CMap<UINT, UINT, int, int> CUIXRibbonPaletteButton::SelectedItems(10);

// Bars: painting takes the lock while the bars' multithreading switch is on.
const CString g_uixRegistrySectionBaseControlBars = _T("UIXBaseControlBars");
CCriticalSection CUIXBaseControlBar::paintLock;
BOOL CUIXBaseControlBar::multiThreaded = FALSE;

// Calculator: the table of key captions, empty until the first keypad fills it.
CMap<UINT, UINT, CString, LPCTSTR> CUIXCalculator::captionMap;

// Docking panes.
UINT UIXM_ON_AFTER_SHELL_COMMAND = UIXRegisterMessage(L"UIXM_ON_AFTER_SHELL_COMMAND");
UINT UIXM_ON_PRESS_CLOSE_BUTTON = UIXRegisterMessage(L"UIXM_ON_PRESS_CLOSE_BUTTON");
UINT UIXM_ON_PREPARE_TASKBAR_PREVIEW = UIXRegisterMessage(L"UIXM_ON_PREPARE_TASKBAR_PREVIEW");
UINT UIXM_ON_AFTER_TASKBAR_ACTIVATE = UIXRegisterMessage(L"UIXM_ON_AFTER_TASKBAR_ACTIVATE");

// Calendar.
UINT UIXM_CALENDAR_ON_SELCHANGED = UIXRegisterMessage(L"UIXM_CALENDAR_ON_SELCHANGED");

// Toolbar buttons: the clipboard format, registered on first use under the generated name unless one is set;
// the placeholder of "&&" while mnemonics are removed; the commands whose buttons cannot be edited.
CLIPFORMAT CUIXToolbarButton::ClipboardFormat = 0;
CString CUIXToolbarButton::ClipboardFormatName;
CString CUIXToolbarButton::AmpersandPlaceholder = CString(_T("\x01\x01"));
BOOL CUIXToolbarButton::UpdateCommandImages = TRUE;
BOOL CUIXToolbarButton::WrapText = TRUE;

// Menu buttons: their own doubled-ampersand placeholder, and the frame is asked only for missing menu images.
CString CUIXToolbarMenuButton::AmpersandPlaceholder = CString(_T("\x01\x01"));
BOOL CUIXToolbarMenuButton::AlwaysAskFrameForMenuImage = FALSE;
// Menu bars: popup menus show the recently used commands until the user asks for all of them.
BOOL CUIXMenuBar::RecentlyUsedMenus = TRUE;
BOOL CUIXMenuBar::AllCommandsShown = FALSE;
const CString g_uixRegistrySectionMenuBar = _T("VUZMenuBar");
// Colour menu buttons: the last colour set for each command.
CMap<UINT, UINT, COLORREF, COLORREF> CUIXColorMenuButton::ColorByCommand(10);
UINT UIXTOOLBAR__GETDOCUMENTCOLORS = UIXRegisterMessage(L"UIXTOOLBAR__GETDOCUMENTCOLORS");

// Tab groups.
UINT UIXM_ON_CLOSEPOPUPWINDOW = UIXRegisterMessage(L"UIXM_ON_CLOSEPOPUPWINDOW");
UINT UIXM_ON_HSCROLL = UIXRegisterMessage(L"UIXM_ON_HSCROLL");
UINT UIXM_GETDRAGBOUNDS = UIXRegisterMessage(L"UIXM_GETDRAGBOUNDS");
UINT UIXM_ON_DRAGCOMPLETE = UIXRegisterMessage(L"UIXM_ON_DRAGCOMPLETE");
UINT UIXM_ON_TABGROUPMOUSEMOVE = UIXRegisterMessage(L"UIXM_ON_TABGROUPMOUSEMOVE");
UINT UIXM_ON_CANCELTABMOVE = UIXRegisterMessage(L"UIXM_ON_CANCELTABMOVE");
UINT UIXM_ON_MOVETABCOMPLETE = UIXRegisterMessage(L"UIXM_ON_MOVETABCOMPLETE");
const CString g_uixRegistrySectionMDIClientArea = _T("MDIClientArea");
UINT UIXM_ON_MOVETOTABGROUP = UIXRegisterMessage(L"UIXM_ON_MOVETOTABGROUP");

// Drop-down buttons: the open delay, and the one button in the process that waits for it.
UINT CUIXDropDownToolbarButton::OpenDelay = 500;
CUIXDropDownToolbarButton* CUIXDropDownToolbarButton::CurrentButton = NULL;

// List box.
UINT UIXM_ON_CLICK_LISTBOX_PIN = UIXRegisterMessage(L"UIXM_ON_CLICK_LISTBOX_PIN");

// Page transitions: the map from a timer to the transition it drives, and the lock every access to it takes.
CMap<UINT, UINT, CUIXPageTransitionManager*, CUIXPageTransitionManager*> CUIXPageTransitionManager::timers;
CCriticalSection CUIXPageTransitionManager::timersLock;

// Bar containers: the nodes collapsed out of their trees, which recent-dock records may still name; those still
// listed are deleted at exit.
CUIXBarContainer::CPendingList CUIXBarContainer::PendingDeletion;

// Outlook bar and tasks pane.
const CString g_uixRegistrySectionOutlookBars = _T("UIXOutlookBars");
const CString g_uixRegistrySectionOutlookCustomPages = _T("UIXOutlookCustomPages");
const CString g_uixRegistrySectionTasksPanes = _T("UIXTasksPanes");

// Calendar menu buttons: the last date given to each command.
CMap<UINT, UINT, COleDateTime, const COleDateTime&> CUIXCalendarMenuButton::commandDates;

// Planner.
UINT UIX_PLANNER_ADD_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_ADD_APPOINTMENT");
UINT UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT");
UINT UIX_PLANNER_UPDATE_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_UPDATE_APPOINTMENT");
UINT UIX_PLANNER_UPDATED_ALL_APPOINTMENTS = UIXRegisterMessage(L"UIX_PLANNER_UPDATED_ALL_APPOINTMENTS");
UINT UIX_PLANNER_REMOVE_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_REMOVE_APPOINTMENT");
UINT UIX_PLANNER_REMOVE_ALL_APPOINTMENTS = UIXRegisterMessage(L"UIX_PLANNER_REMOVE_ALL_APPOINTMENTS");
UINT UIX_PLANNER_BEFORE_SELECT_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_BEFORE_SELECT_APPOINTMENT");
UINT UIX_PLANNER_SELECT_APPOINTMENT = UIXRegisterMessage(L"UIX_PLANNER_SELECT_APPOINTMENT");
UINT UIX_PLANNER_TYPE_CHANGED = UIXRegisterMessage(L"UIX_PLANNER_TYPE_CHANGED");
UINT UIX_PLANNER_DATE_CHANGED = UIXRegisterMessage(L"UIX_PLANNER_DATE_CHANGED");
UINT UIX_PLANNER_RESOURCEID_CHANGED = UIXRegisterMessage(L"UIX_PLANNER_RESOURCEID_CHANGED");
UINT UIX_PLANNER_LBUTTONDBLCLK = UIXRegisterMessage(L"UIX_PLANNER_LBUTTONDBLCLK");
UINT UIX_PLANNER_KEYDOWN = UIXRegisterMessage(L"UIX_PLANNER_KEYDOWN");
UINT UIX_PLANNER_ICONUPDOWN_CLICK = UIXRegisterMessage(L"UIX_PLANNER_ICONUPDOWN_CLICK");
UINT UIX_PLANNER_DAYCAPTION_CLICK = UIXRegisterMessage(L"UIX_PLANNER_DAYCAPTION_CLICK");
UINT UIX_PLANNER_WEEKCAPTION_CLICK = UIXRegisterMessage(L"UIX_PLANNER_WEEKCAPTION_CLICK");
UINT UIX_PLANNER_DROP_APPOINTMENTS = UIXRegisterMessage(L"UIX_PLANNER_DROP_APPOINTMENTS");
UINT UIX_PLANNER_DRAG_APPOINTMENTS = UIXRegisterMessage(L"UIX_PLANNER_DRAG_APPOINTMENTS");
UINT UIX_PLANNER_BEGIN_CHANGE_OPERATION = UIXRegisterMessage(L"UIX_PLANNER_BEGIN_CHANGE_OPERATION");
UINT UIX_PLANNER_END_CHANGE_OPERATION = UIXRegisterMessage(L"UIX_PLANNER_END_CHANGE_OPERATION");
// The planner's clipboard format, registered by the first planner; its shared appointment images, loaded at
// first use.
const LPCTSTR g_uixPlannerClipboardFormatName = _T("UIXPlannerManagerClpFmt");
UINT CUIXPlannerManagerCtrl::m_ClipboardFormat = 0;
int CUIXPlannerManagerCtrl::m_nFirstDayOfWeek = 1;
int CUIXPlannerManagerCtrl::m_nAppointmentImageWidth = 0;
int CUIXPlannerManagerCtrl::m_nAppointmentImageHeight = 0;
CImageList CUIXPlannerManagerCtrl::m_AppointmentImages;
// The rule classes the planner knows: empty until the first planner control registers its four kinds.
CUIXRecurrenceRuleRegistrator g_RecurrenceRuleRegistrator;

// Font combos: the font descriptions every font combo lists, built by the first combo and freed by the last.
CObList CUIXToolbarFontCombo::sharedList;
int CUIXToolbarFontCombo::instanceCount = 0;

// Gantt storage.
UINT UIXM_NM_GANTT_STORAGECHANGED = UIXRegisterMessage(L"UIXM_NM_GANTT_STORAGECHANGED");
UINT UIXM_NM_GANTT_LINKADDED = UIXRegisterMessage(L"UIXM_NM_GANTT_LINKADDED");
UINT UIXM_NM_GANTT_LINKREMOVED = UIXRegisterMessage(L"UIXM_NM_GANTT_LINKREMOVED");
UINT UIXM_GANTT_CTRL_READITEMFROMGRID = UIXRegisterMessage(L"UIXM_GANTT_CTRL_READITEMFROMGRID");
UINT UIXM_GANTT_CTRL_WRITEITEMTOGRID = UIXRegisterMessage(L"UIXM_GANTT_CTRL_WRITEITEMTOGRID");
UINT UIXM_GANTT_CONTROL_CREATE_CHART = UIXRegisterMessage(L"UIXM_GANTT_CONTROL_CREATE_CHART");
UINT UIXM_GANTT_CONTROL_CREATE_GRID = UIXRegisterMessage(L"UIXM_GANTT_CONTROL_CREATE_GRID");

// Application bar.
UINT UIXM_WINDOW_HELP = UIXRegisterMessage(L"WINDOW_HELP");
UINT UIXM_APPBAR_CALLBACK = UIXRegisterMessage(L"UIXM_APPBAR_CALLBACK");
UINT UIX_APPBAR_SHELL_CALLBACK = UIXM_APPBAR_CALLBACK;
const CString g_uixRegistrySectionAppBars = _T("UIXAppBars");

// The 2007 look: the selected style, its module and image prefix (kept across managers) and the tone pair handed
// to the style reader; the resume reload selects the style again.
CUIXVisualManager2007::Style CUIXVisualManager2007::m_Style = CUIXVisualManager2007::VS2007_Blue;
HINSTANCE CUIXVisualManager2007::m_hinstRes = NULL;
CString CUIXVisualManager2007::m_strStylePrefix;
COLORREF CUIXVisualManager2007::m_clrBase = (COLORREF)-1;
COLORREF CUIXVisualManager2007::m_clrTarget = (COLORREF)-1;
// The 2010 look's selected style (its module, prefix and tone pair are the 2007 look's).
CUIXVisualManager2010::Style CUIXVisualManager2010::m_Style = CUIXVisualManager2010::VS2010_Silver;
static CUIXStartEntry s_styleResumeHook([] { UIX_GLOBAL_DATA::resumeHooks.Add(CUIXVisualManager2007::ReloadStyleAfterResume); });
