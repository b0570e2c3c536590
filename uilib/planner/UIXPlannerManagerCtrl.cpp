/*
 * Builds the planner window and keeps it running: storage and clock icons come with the
 * constructor, the views with PreCreateWindow, the child windows with OnCreate, and OnDestroy
 * takes the views down again. Layout, hit tests, scrolling and painting go to the current view, so
 * they answer empty values while there is none. Printing runs through a separate printout object
 * that lives for one job. Selection changes and change operations are reported to the owner, whose
 * answer can refuse some of them.
 */
#include "UIXPlannerManagerCtrl.h"
#include "UIXDrawManager.h"

#include "UIXAppointmentMultiStorage.h"
#include "UIXAppointmentOrder.h"
#include "UIXAppointmentStorage.h"
#include "UIXGlobalData.h"
#include "UIXPlannerClockIcons.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerView.h"
#include "UIXPlannerPrint.h"
#include "UIXPlannerPrintDay.h"
#include "UIXPlannerPrintDual.h"
#include "UIXPlannerPrintMonth.h"
#include "UIXPlannerPrintWeek.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPlannerViewMulti.h"
#include "UIXPlannerViewWeek.h"
#include "UIXPlannerViewWorkWeek.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXRecurrenceRuleRegistrator.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "UIXRecurrenceRuleYearly.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <ctime>

IMPLEMENT_DYNCREATE(CUIXPlannerManagerCtrl, CUIXWnd)

namespace {

// Marks the transparent pixels of the library's own bitmaps; the image lists turn them into a
// mask.
const COLORREF kMagenta = RGB(255, 0, 255);
const int kAppointmentImageWidth = 16;

// The view class of each type, in type order.
CRuntimeClass* ViewClass(int nType)
{
    // The case numbers are the UIX_PLANNER_TYPE_ values. A type added to the enum needs a case
    // here too, as PreCreateWindow refuses to create the window when a type yields no view.
    switch (nType) {
    case 0: return RUNTIME_CLASS(CUIXPlannerViewDay);
    case 1: return RUNTIME_CLASS(CUIXPlannerViewWorkWeek);
    case 2: return RUNTIME_CLASS(CUIXPlannerViewWeek);
    case 3: return RUNTIME_CLASS(CUIXPlannerViewMonth);
    case 4: return RUNTIME_CLASS(CUIXPlannerViewMulti);
    default: return NULL;
    }
}

// The image-list flags for a bitmap of the given depth: a mask with a transparent colour, 32-bit images always
// with one beside their alpha.
UINT ImageListFlags(int nBitsPixel, COLORREF clrTransparent)
{
    // The value -1 stands for no transparent colour. A 24-bit bitmap with magenta gives ILC_MASK |
    // ILC_COLOR24, without a colour just ILC_COLOR24.
    UINT nFlags = clrTransparent != (COLORREF)-1 ? ILC_MASK : 0;
    switch (nBitsPixel) {
    case 4: return nFlags | ILC_COLOR4;
    case 8: return nFlags | ILC_COLOR8;
    case 16: return nFlags | ILC_COLOR16;
    case 24: return nFlags | ILC_COLOR24;
    case 32: return nFlags | ILC_COLOR32 | ILC_MASK;
    default: return nFlags;
    }
}

// Loads a bitmap as a DIB section into a new list of images cx wide; FALSE (the list left empty) when the
// bitmap does not load.
BOOL LoadImageStrip(CImageList& list, HINSTANCE hInstance, LPCTSTR lpszName, int cx, COLORREF clrTransparent,
                    CSize& sizeImage)
{
    // As a DIB section the bitmap keeps its own colour depth, so the depth read below is the
    // image's and not the screen's.
    HBITMAP hBitmap = (HBITMAP)::LoadImage(hInstance, lpszName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (hBitmap == NULL)
        return FALSE;
    BITMAP bm = {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    // Comes after the load check, so a bitmap that does not load leaves the list as it was.
    list.DeleteImageList();
    // Without a width the strip is taken as two images side by side: a bitmap 32 pixels wide gives
    // images of 16.
    if (cx <= 0)
        cx = bm.bmWidth / 2;
    sizeImage = CSize(cx, bm.bmHeight);
    // The test of cx also guards the division: a bitmap one pixel wide would give a cx of 0. The
    // quotient is the initial number of images.
    if (cx > 0 && bm.bmHeight > 0 &&
        list.Create(cx, bm.bmHeight, ImageListFlags(bm.bmBitsPixel, clrTransparent), bm.bmWidth / cx, 0)) {
        // The list copies the pixels, and the CBitmap deletes the handle at the end of this block.
        // When the list is not created, the handle is deleted below instead.
        CBitmap bitmap;
        bitmap.Attach(hBitmap);
        // A 32-bit image without a transparent colour goes in with no mask bitmap, so its alpha
        // channel decides what shows.
        if (bm.bmBitsPixel == 32 && clrTransparent == (COLORREF)-1)
            list.Add(&bitmap, (CBitmap*)NULL);
        else
            list.Add(&bitmap, clrTransparent);
        return TRUE;
    }
    ::DeleteObject(hBitmap);
    return TRUE;
}

} // namespace

// No window exists yet. The storage and icon pointers start as NULL so that CreateStorage and
// CreateClockIcons find nothing to delete. The 10 given to the selection list is its allocation
// block, not a limit on the selection.
CUIXPlannerManagerCtrl::CUIXPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass)
    : m_bReadOnly(FALSE), m_bScrollBar(TRUE), m_bHeaderScrollBar(TRUE), m_dblFirstWorkingHour(9.0),
      m_dblLastWorkingHour(18.0), m_dblFirstViewHour(0.0), m_dblLastViewHour(23.0), m_dblFirstPrintHour(0.0),
      m_dblLastPrintHour(23.0), m_nWorkWeekDays(5), m_Type(UIX_PLANNER_TYPE_DAY), m_nChangeOperation(0),
      m_lsSelectedApps(10), m_TimeScale(0), m_sizeUpDownImage(0, 0), m_pCurrentView(NULL), m_bCaptured(FALSE),
      m_pWndPrevCapture(NULL), m_ptCaptureStart(0, 0), m_ptCaptureCurrent(0, 0), m_bDragDrop(FALSE),
      m_DropEffect(DROPEFFECT_NONE), m_sizePaint(0, 0), m_bDropRefused(FALSE), m_bNotifyParent(TRUE),
      m_pWndNotify(NULL),
      m_pAppsStorage(NULL), m_bMultiStorage(FALSE), m_pClockIcons(NULL), m_pPrinter(NULL), m_pWndCalendar(NULL),
      m_pToolTip(NULL), m_nToolTipCount(0), m_bShowToolTip(TRUE), m_bToolTipAlways(FALSE),
      m_bUseDefaultDrawFlags(TRUE), m_dwDrawFlags(0), m_bNoWeekTypeSwitch(FALSE), m_bDefaultMultiStorage(FALSE),
      m_clrBackground(CLR_DEFAULT), m_nFillStyle(0)
{
    // The views are made in PreCreateWindow; until then NULL keeps GetView and the destructor
    // correct.
    for (CUIXPlannerView*& pView : m_pViews)
        pView = NULL;
    // The format is shared by all planners of the process. Registering returns 0 on failure, so
    // the next planner tries again.
    if (m_ClipboardFormat == 0)
        m_ClipboardFormat = ::RegisterClipboardFormat(g_uixPlannerClipboardFormatName);
    // The default multi-storage option is still off here, so a NULL class gives the plain storage.
    // Turning the option on later takes effect with the next CreateStorage(NULL).
    CreateStorage(pStorageClass, TRUE);
    CreateClockIcons(pClockIconsClass, TRUE);
    // The four rule kinds join the process's registry with the first planner only: every later one would add the
    // same four again under new ids, and the registry would grow with each planner made.
    static bool bRulesRegistered = false;
    if (!bRulesRegistered) {
        for (CRuntimeClass* pRule : {RUNTIME_CLASS(CUIXRecurrenceRuleDaily), RUNTIME_CLASS(CUIXRecurrenceRuleWeekly),
                                     RUNTIME_CLASS(CUIXRecurrenceRuleMonthly), RUNTIME_CLASS(CUIXRecurrenceRuleYearly)})
            g_RecurrenceRuleRegistrator.RegisterRule(pRule);
        bRulesRegistered = true;
    }
    SetImages(0, kMagenta);
    // Stored as 1 Sunday to 7 Saturday, one more than GetFirstDayOfWeek answers. For a Monday
    // locale the call gives 1 and 2 is stored. The field is static, so each new planner sets it
    // again for all.
    m_nFirstDayOfWeek = GetLocaleFirstDayOfWeek(TRUE) + 1;
    m_wndScrollVert.SetVisualStyle(0, TRUE);
    m_wndScrollHeader.SetVisualStyle(0, TRUE);
}

// The query is cleared before the storage is deleted. ClearQuery is virtual, but inside a
// destructor this class's version runs, so an override in a derived planner is not reached from
// here.
CUIXPlannerManagerCtrl::~CUIXPlannerManagerCtrl()
{
    // A window still alive goes now, while this class still handles its WM_DESTROY (views, query, storage).
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    ClearQuery();
    delete m_pAppsStorage;
    delete m_pClockIcons;
    delete m_pPrinter;
    // OnDestroy has already deleted and cleared the views of a planner that had a window. This
    // loop covers views made by PreCreateWindow when no window followed.
    for (CUIXPlannerView*& pView : m_pViews) {
        delete pView;
        pView = NULL;
    }
}

// The UIXM_ messages get their numbers at run time, so they need ON_REGISTERED_MESSAGE, which
// reads a variable; ON_MESSAGE takes the fixed ones.
BEGIN_MESSAGE_MAP(CUIXPlannerManagerCtrl, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_TIMECHANGE()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETFONT, &CUIXPlannerManagerCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXPlannerManagerCtrl::OnGetFont)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CUIXPlannerManagerCtrl::OnNeedToolTipText)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXPlannerManagerCtrl::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXPlannerManagerCtrl::OnChangeVisualManager)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXPlannerManagerCtrl::OnPrintClient)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// Process-wide data

int CUIXPlannerManagerCtrl::GetLocaleFirstDayOfWeek(BOOL bSundayFirst)
{
    // The buffer starts zeroed, so a failed query reads as 0, Monday.
    TCHAR szDay[10] = {};
    ::GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, szDay, 10);
    // The locale counts from Monday as 0. Adding 8 modulo 7 moves the count to Sunday as 0: Monday
    // 0 gives 8 % 7 = 1, Sunday 6 gives 14 % 7 = 0.
    const int nDay = _ttoi(szDay);
    return bSundayFirst ? (nDay + 8) % 7 : nDay;
}

int CUIXPlannerManagerCtrl::GetFirstDayOfWeek()
{
    return m_nFirstDayOfWeek - 1;
}

UINT CUIXPlannerManagerCtrl::GetClipboardFormat()
{
    return m_ClipboardFormat;
}

LPCTSTR CUIXPlannerManagerCtrl::GetClipboardFormatName()
{
    return g_uixPlannerClipboardFormatName;
}

// Replaces the images shared by all planners. The list and the sizes are emptied first, so after a
// failed load the size is 0 by 0, which EnsureAppointmentImages takes as the sign to load the
// library's own. A cx of 0 or less loads nothing, since LoadImageStrip would read it as a request
// to halve the bitmap.
void CUIXPlannerManagerCtrl::LoadAppointmentImages(UINT nResID, int cx, COLORREF clrTransparent)
{
    m_AppointmentImages.DeleteImageList();
    m_nAppointmentImageWidth = m_nAppointmentImageHeight = 0;
    CSize size(0, 0);
    if (cx > 0 && LoadImageStrip(m_AppointmentImages, AfxGetResourceHandle(), MAKEINTRESOURCE(nResID), cx,
                                 clrTransparent, size)) {
        m_nAppointmentImageWidth = size.cx;
        m_nAppointmentImageHeight = size.cy;
    }
}

void CUIXPlannerManagerCtrl::EnsureAppointmentImages()
{
    // A size of 0 by 0 means nothing is loaded. If the library's bitmap fails as well, the next
    // call tries again.
    if (m_nAppointmentImageWidth == 0 && m_nAppointmentImageHeight == 0)
        LoadAppointmentImages(kAppointmentImagesID, kAppointmentImageWidth, kMagenta);
}

void CUIXPlannerManagerCtrl::DrawAppointmentImage(CDC* pDC, const CPoint& point, int nIndex)
{
    // Must come before the index test, which needs the number of loaded images. An index outside
    // the list draws nothing.
    EnsureAppointmentImages();
    if (pDC == NULL || nIndex < 0 || nIndex >= m_AppointmentImages.GetImageCount())
        return;
    ImageList_Draw(m_AppointmentImages.GetSafeHandle(), nIndex, pDC->GetSafeHdc(), point.x, point.y, ILD_NORMAL);
}

// Does not load anything: the size is 0 by 0 until images are there, so a caller that needs it
// before the first drawing calls EnsureAppointmentImages first.
CSize CUIXPlannerManagerCtrl::GetAppointmentImageSize()
{
    return CSize(m_nAppointmentImageWidth, m_nAppointmentImageHeight);
}

/////////////////////////////////////////////////////////////////////////////
// Storage, clock icons, views and images

void CUIXPlannerManagerCtrl::CreateStorage(CRuntimeClass* pStorageClass, BOOL bDeleteOld)
{
    // With bDeleteOld FALSE the planner just lets go of the old storage, and whoever else holds it
    // must delete it.
    if (m_pAppsStorage != NULL) {
        if (bDeleteOld)
            delete m_pAppsStorage;
        m_pAppsStorage = NULL;
        m_bMultiStorage = FALSE;
    }
    // The old storage is already gone at this point, so a class of another kind leaves the planner
    // with no storage and GetStorage answers NULL.
    if (pStorageClass != NULL && !pStorageClass->IsDerivedFrom(RUNTIME_CLASS(CUIXAppointmentBaseStorage)))
        return;
    if (pStorageClass == NULL)
        pStorageClass = m_bDefaultMultiStorage ? RUNTIME_CLASS(CUIXAppointmentMultiStorage)
                                               : RUNTIME_CLASS(CUIXAppointmentStorage);
    m_pAppsStorage = DYNAMIC_DOWNCAST(CUIXAppointmentBaseStorage, pStorageClass->CreateObject());
    // Remembers the kind of the new storage, on which the cast in GetMultiStorage rests.
    if (m_pAppsStorage != NULL)
        m_bMultiStorage = m_pAppsStorage->IsKindOf(RUNTIME_CLASS(CUIXAppointmentBaseMultiStorage));
}

// Follows the steps of CreateStorage: the old icons are deleted or let go first, NULL selects the
// library's class, and a class of another kind leaves the planner without clock icons.
void CUIXPlannerManagerCtrl::CreateClockIcons(CRuntimeClass* pClockIconsClass, BOOL bDeleteOld)
{
    if (m_pClockIcons != NULL) {
        if (bDeleteOld)
            delete m_pClockIcons;
        m_pClockIcons = NULL;
    }
    if (pClockIconsClass != NULL && !pClockIconsClass->IsDerivedFrom(RUNTIME_CLASS(CUIXPlannerClockIcons)))
        return;
    if (pClockIconsClass == NULL)
        pClockIconsClass = RUNTIME_CLASS(CUIXPlannerClockIcons);
    m_pClockIcons = DYNAMIC_DOWNCAST(CUIXPlannerClockIcons, pClockIconsClass->CreateObject());
}

// The static_cast is valid because CreateStorage sets the flag from IsKindOf. Code that changes
// the storage pointer must change the flag with it.
CUIXAppointmentBaseMultiStorage* CUIXPlannerManagerCtrl::GetMultiStorage() const
{
    return m_bMultiStorage ? static_cast<CUIXAppointmentBaseMultiStorage*>(m_pAppsStorage) : NULL;
}

// NULL is also the answer for a valid type before the window is created and after it is destroyed.
CUIXPlannerView* CUIXPlannerManagerCtrl::GetView(int nType) const
{
    return nType >= 0 && nType < UIX_PLANNER_TYPE_COUNT ? m_pViews[nType] : NULL;
}

CUIXPlannerView* CUIXPlannerManagerCtrl::CreateView(int nType)
{
    CRuntimeClass* pClass = ViewClass(nType);
    return pClass != NULL ? DYNAMIC_DOWNCAST(CUIXPlannerView, pClass->CreateObject()) : NULL;
}

// An id other than 0 is looked up in the application's current resources with the given colour.
// For id 0 the colour is ignored and magenta is used.
BOOL CUIXPlannerManagerCtrl::SetImages(UINT nResID, COLORREF clrTransparent)
{
    if (nResID != 0)
        return LoadImages(MAKEINTRESOURCE(nResID), clrTransparent);
    // The library's own bitmap, from the module that holds the library's resources.
    HINSTANCE hOld = AfxGetResourceHandle();
    // LoadImages finds the bitmap through the current resource handle, so the handle is switched
    // for this one call and put back before returning.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    const BOOL bLoaded = LoadImages(MAKEINTRESOURCE(kUpDownBitmapID), kMagenta);
    AfxSetResourceHandle(hOld);
    return bLoaded;
}

BOOL CUIXPlannerManagerCtrl::LoadImages(LPCTSTR lpszResourceName, COLORREF clrTransparent)
{
    if (lpszResourceName == NULL)
        return FALSE;
    CSize size(0, 0);
    // Width 0 asks for the split into two halves, the up and the down icon. The stored size
    // changes only when the bitmap has loaded, so it keeps matching the images.
    if (!LoadImageStrip(m_ImagesUpDown, AfxGetResourceHandle(), lpszResourceName, 0, clrTransparent, size))
        return FALSE;
    m_sizeUpDownImage = size;
    return TRUE;
}

// ImageList_GetIcon makes a new icon on every call; the caller owns it and must destroy it.
HICON CUIXPlannerManagerCtrl::GetUpDownIcon(int nIndex)
{
    return ImageList_GetIcon(m_ImagesUpDown.GetSafeHandle(), nIndex, 0);
}

DWORD CUIXPlannerManagerCtrl::GetDrawFlags() const
{
    // The look's slot keeps the name its other callers know; for a planner its answer is the draw flags.
    return m_bUseDefaultDrawFlags ? (DWORD)CUIXVisualManager::GetInstance()->GetPlannerClockIconsResourceID()
                                  : m_dwDrawFlags;
}

/////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXPlannerManagerCtrl"));
    return CWnd::Create(strClass, _T(""), dwStyle, rect, pParentWnd, nID);
}

BOOL CUIXPlannerManagerCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The views must exist before the window does, because its creation already sends messages
    // that are passed to the current view. CreateView can be overridden, so what it returns is
    // checked against the class of its type; one wrong view stops the creation, and the destructor
    // deletes those already made.
    for (int nType = 0; nType < UIX_PLANNER_TYPE_COUNT; nType++) {
        m_pViews[nType] = CreateView(nType);
        if (m_pViews[nType] == NULL || !m_pViews[nType]->IsKindOf(ViewClass(nType)))
            return FALSE;
    }
    // The order counts: the view is activated with its planner, then gets today's date, and the
    // first selectable time is worked out from that date.
    m_pCurrentView = m_pViews[m_Type];
    m_pCurrentView->OnActivate(this, NULL);
    m_pCurrentView->SetDate(COleDateTime((__time64_t)time(NULL)));
    const COleDateTime dtFirst = GetFirstSelectableTime(m_pCurrentView->GetDate());
    m_pCurrentView->SetSelection(dtFirst, dtFirst, TRUE);
    // The planner's painting leaves its children (the scroll bars, the in-place edit) alone: a planner no wider
    // than its bar paints its view straight onto the window, over the whole client area.
    cs.style |= WS_CLIPCHILDREN;
    return CUIXWnd::PreCreateWindow(cs);
}

int CUIXPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bars start with empty rectangles; the layout at the end of this method runs once both
    // exist.
    const DWORD dwBarStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;
    m_wndScrollVert.Create(dwBarStyle, CRect(0, 0, 0, 0), this, kScrollVertID);
    m_wndScrollHeader.Create(dwBarStyle, CRect(0, 0, 0, 0), this, kScrollHeaderID);
    // Appointments move by OLE drag and drop. A program that has not started OLE on this thread (AfxOleInit in its
    // InitInstance) has it started here: without it no drop target registers and every drag ends where it began.
    if (!AfxOleIsInitialized())
        AfxOleInit();
    // Needs the window and a running OLE. The result is not looked at, so a refused registration
    // does not stop the creation.
    m_DropTarget.Register(this);
    // The tooltip is optional: without it the planner is still created.
    if (CUIXToolTipFactory::CreateToolTip(m_pToolTip, this, kToolTipKind) && m_pToolTip->GetSafeHwnd() != NULL)
        SetUpToolTip();
    AdjustLayout(FALSE);
    return 0;
}

// Takes things down while the window handle is still valid. The appointments go first, while views
// and storage are still there; the current view is deactivated before it is deleted; the drop
// target is revoked and the calendar unlinked before the base class finishes.
void CUIXPlannerManagerCtrl::OnDestroy()
{
    CUIXToolTipFactory::DeleteToolTip(m_pToolTip);
    // PreTranslateMessage relays messages to the tooltip while it has tools, so the count must
    // fall to 0 with it.
    m_nToolTipCount = 0;
    RemoveAllAppointments(FALSE);
    if (m_pCurrentView != NULL)
        m_pCurrentView->OnDeactivate(NULL);
    for (CUIXPlannerView*& pView : m_pViews) {
        delete pView;
        pView = NULL;
    }
    // From here on the forwards meet NULL and answer empty values instead of reaching a deleted
    // view.
    m_pCurrentView = NULL;
    m_DropTarget.Revoke();
    SetCalendar(NULL);
    CUIXWnd::OnDestroy();
}

// A size given in a switch of the look (a pane's caption grew or shrank) is laid out without painting: every
// window is repainted right after, the view with them.
void CUIXPlannerManagerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CUIXWnd::OnSize(nType, cx, cy);
    AdjustLayout(!CUIXVisualManager::IsRedrawFollowing());
}

// The rows' height, the captions and the draw flags come from the look: a new look lays the view out again. A
// switch of the manager class repaints every window right after: the view is painted then, once.
LRESULT CUIXPlannerManagerCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    AdjustLayout(!CUIXVisualManager::IsRedrawFollowing());
    return 0;
}

/////////////////////////////////////////////////////////////////////////////
// Painting, fonts and scroll bars

BOOL CUIXPlannerManagerCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Says the background is done: the view is painted over it in one go, and erasing first would
    // flicker.
    return TRUE;
}

void CUIXPlannerManagerCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CUIXPlannerManagerCtrl::OnDraw(CDC* pDC)
{
    if (m_pCurrentView == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    // The drawing ends at the view's right edge; the rest of the client area is not touched.
    rect.right = m_pCurrentView->GetRect().right;
    CDC dcMem;
    CBitmap* pOldBitmap = NULL;
    CDC* pDrawDC = pDC;
    // Draws into the memory bitmap when both the DC and the bitmap can be had, else straight onto
    // the given DC, so a shortage of memory costs flicker and not the picture.
    if (dcMem.CreateCompatibleDC(pDC)) {
        if (rect.Width() > 0 && rect.Height() > 0 && EnsurePaintBitmap(rect.Size())) {
            pOldBitmap = dcMem.SelectObject(&m_bmpPaint);
            pDrawDC = &dcMem;
        } else {
            dcMem.DeleteDC();
        }
    }
    pDrawDC->SetBkMode(TRANSPARENT);
    // Selected only after the target DC is settled, since it must go into the DC that is drawn on.
    // The old font is put back below in that same DC.
    const HFONT hOldFont = m_pCurrentView->SelectFont(pDrawDC, FALSE);
    DrawView(pDrawDC);
    if (pDrawDC == &dcMem) {
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
        if (hOldFont != NULL)
            ::SelectObject(dcMem.GetSafeHdc(), hOldFont);
        // The bitmap outlives this DC and must be selected out of it: a bitmap can be selected
        // into one DC at a time, and the next paint uses a new one.
        dcMem.SelectObject(pOldBitmap);
    } else if (hOldFont != NULL) {
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    }
}

// The memory bitmap lives from paint to paint and is made again only for another size: a fresh one would cost
// its pages on every paint. It is a DIB section, so that what painters copy out and back stays in memory.
BOOL CUIXPlannerManagerCtrl::EnsurePaintBitmap(const CSize& size)
{
    if (m_bmpPaint.GetSafeHandle() != NULL && m_sizePaint == size)
        return TRUE;
    // The old handle must go before Attach takes a new one. The size is zeroed with it, so a
    // failed creation is not mistaken for a usable bitmap at the next paint.
    m_bmpPaint.DeleteObject();
    m_sizePaint = CSize(0, 0);
    if (!m_bmpPaint.Attach(CUIXDrawManager::CreateDibSection32(size)))
        return FALSE;
    m_sizePaint = size;
    return TRUE;
}

// Needs a current view, which OnDraw has checked; any other caller must do the same. An override
// gets the DC with font and background mode already set by OnDraw.
void CUIXPlannerManagerCtrl::DrawView(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    rect.right = m_pCurrentView->GetRect().right;
    m_pCurrentView->OnPaint(pDC, rect);
}

LRESULT CUIXPlannerManagerCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // Without PRF_CLIENT nothing is drawn. The CDC from FromHandle may be a temporary object and
    // is not kept beyond the call.
    if (lParam & PRF_CLIENT) {
        CDC* pDC = CDC::FromHandle((HDC)wParam);
        OnDraw(pDC);
    }
    return 0;
}

// The redraw flag that WM_SETFONT carries in lParam is not used: the layout is done with a repaint
// every time.
LRESULT CUIXPlannerManagerCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/)
{
    if (m_pCurrentView != NULL)
        m_pCurrentView->SetFont((HFONT)wParam);
    AdjustLayout(TRUE);
    return 0;
}

// The answer 0, given without a view, means the system font to the sender of WM_GETFONT.
LRESULT CUIXPlannerManagerCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return m_pCurrentView != NULL ? (LRESULT)m_pCurrentView->GetFontHandle(FALSE) : 0;
}

CScrollBar* CUIXPlannerManagerCtrl::GetScrollBarCtrl(int nBar) const
{
    // A bar of 0 is SB_HORZ, which the planner does not have, so NULL is returned for it. The
    // const_cast is needed because this const method hands out a control that callers may change.
    return nBar != 0 && m_wndScrollVert.GetSafeHwnd() != NULL ? const_cast<CUIXScrollBar*>(&m_wndScrollVert) : NULL;
}

CScrollBar* CUIXPlannerManagerCtrl::GetHeaderScrollBarCtrl(int nBar) const
{
    return nBar != 0 && m_wndScrollHeader.GetSafeHwnd() != NULL ? const_cast<CUIXScrollBar*>(&m_wndScrollHeader)
                                                                  : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// Forwards to the current view

void CUIXPlannerManagerCtrl::AdjustLayout(BOOL bRedraw)
{
    // There is no current view before PreCreateWindow and after OnDestroy, so this and the
    // forwards that follow test for it.
    if (m_pCurrentView != NULL)
        m_pCurrentView->AdjustLayout(bRedraw);
}

int CUIXPlannerManagerCtrl::HitTest(const CPoint& point) const
{
    return m_pCurrentView != NULL ? m_pCurrentView->HitTest(point) : 0;
}

int CUIXPlannerManagerCtrl::HitTestArea(const CPoint& point) const
{
    return m_pCurrentView != NULL ? m_pCurrentView->HitTestArea(point) : 0;
}

int CUIXPlannerManagerCtrl::HitTestAppointment(const CPoint& point) const
{
    return m_pCurrentView != NULL ? m_pCurrentView->HitTestAppointment(point) : 0;
}

CRect CUIXPlannerManagerCtrl::GetViewRect() const
{
    return m_pCurrentView != NULL ? m_pCurrentView->GetRect() : CRect(0, 0, 0, 0);
}

BOOL CUIXPlannerManagerCtrl::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    return m_pCurrentView != NULL && m_pCurrentView->OnScroll(nScrollCode, nPos, bDoScroll);
}

BOOL CUIXPlannerManagerCtrl::IsCompressWeekend() const
{
    return m_pCurrentView != NULL && m_pCurrentView->IsCompressWeekend();
}

COleDateTime CUIXPlannerManagerCtrl::GetDate() const
{
    // Without a view this is a default COleDateTime, 30 December 1899, whose status is valid.
    // Callers cannot recognise the missing view by the status; the same holds for the four getters
    // below.
    return m_pCurrentView != NULL ? m_pCurrentView->GetDate() : COleDateTime();
}

COleDateTime CUIXPlannerManagerCtrl::GetDateStart() const
{
    return m_pCurrentView != NULL ? m_pCurrentView->GetDateStart() : COleDateTime();
}

COleDateTime CUIXPlannerManagerCtrl::GetDateEnd() const
{
    return m_pCurrentView != NULL ? m_pCurrentView->GetDateEnd() : COleDateTime();
}

COleDateTime CUIXPlannerManagerCtrl::GetSelectionStart() const
{
    return m_pCurrentView != NULL ? m_pCurrentView->GetSelectionStart() : COleDateTime();
}

COleDateTime CUIXPlannerManagerCtrl::GetSelectionEnd() const
{
    return m_pCurrentView != NULL ? m_pCurrentView->GetSelectionEnd() : COleDateTime();
}

/////////////////////////////////////////////////////////////////////////////
// Printing: the printout prints; the planner creates it and hands it the pages

void CUIXPlannerManagerCtrl::CreatePrintout(CPrintInfo* pInfo, CRuntimeClass* pPrinterClass)
{
    // The multi view has no printout, not even when the caller names a class.
    if (m_Type == UIX_PLANNER_TYPE_MULTI)
        return;
    if (pPrinterClass == NULL) {
        switch (m_Type) {
        case UIX_PLANNER_TYPE_DAY:
            // A day view showing one day prints with the day printout; with two or more days, or
            // with no view at all, the dual one is taken.
            pPrinterClass = m_pCurrentView != NULL && m_pCurrentView->GetViewDuration() == 1
                                ? RUNTIME_CLASS(CUIXPlannerPrintDay)
                                : RUNTIME_CLASS(CUIXPlannerPrintDual);
            break;
        case UIX_PLANNER_TYPE_WORK_WEEK:
        case UIX_PLANNER_TYPE_WEEK:
            pPrinterClass = RUNTIME_CLASS(CUIXPlannerPrintWeek);
            break;
        case UIX_PLANNER_TYPE_MONTH:
            pPrinterClass = RUNTIME_CLASS(CUIXPlannerPrintMonth);
            break;
        default:
            return;
        }
    }
    // A class of another kind changes nothing: an earlier printout stays. The old one is deleted
    // below only when the new one has been made.
    if (!pPrinterClass->IsDerivedFrom(RUNTIME_CLASS(CUIXPlannerPrint)))
        return;
    CUIXPlannerPrint* pPrinter = DYNAMIC_DOWNCAST(CUIXPlannerPrint, pPrinterClass->CreateObject());
    if (pPrinter == NULL)
        return;
    delete m_pPrinter;
    m_pPrinter = pPrinter;
    m_pPrinter->OnPreparePrinting(pInfo);
}

// A printout already made by CreatePrintout is kept, and pPrinterClass is then ignored. The order
// is CreatePrintout (optional), OnBeginPrinting, OnPrint, then OnEndPrinting; without a printout
// OnPrint does nothing.
void CUIXPlannerManagerCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrinterClass)
{
    if (m_pPrinter == NULL)
        CreatePrintout(pInfo, pPrinterClass);
    if (m_pPrinter != NULL)
        m_pPrinter->PrepareFromPlanner(pDC, pInfo, this);
}

void CUIXPlannerManagerCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pPrinter != NULL)
        m_pPrinter->OnPrint(pDC, pInfo);
}

void CUIXPlannerManagerCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    // Deleted and cleared so that the next job chooses its class afresh from the view type of that
    // time.
    delete m_pPrinter;
    m_pPrinter = NULL;
    AdjustLayout(TRUE);
}

/////////////////////////////////////////////////////////////////////////////
// The host view's questions: asked only of a parent that is a planner host view

int CUIXPlannerManagerCtrl::GetWorkingStatus(UINT nResourceID, const COleDateTime* pStart,
                                             const COleDateTime* pFinish, UIX_PLANNER_WORKING_STATUS* pStatus)
{
    CUIXPlannerManagerView* pHost = GetHostView();
    return pHost != NULL ? pHost->OnGetWorkingStatus(nResourceID, pStart, pFinish, pStatus) : 0;
}

void CUIXPlannerManagerCtrl::OnSelectTimeInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish)
{
    if (CUIXPlannerManagerView* pHost = GetHostView())
        pHost->OnSelectTimeInterval(dtStart, dtFinish);
}

CUIXPlannerManagerView* CUIXPlannerManagerCtrl::GetHostView() const
{
    const HWND hParent = GetSafeHwnd() != NULL ? ::GetParent(GetSafeHwnd()) : NULL;
    // FromHandlePermanent finds only windows that have a lasting MFC object, and the downcast
    // gives NULL for a parent of any other class.
    return hParent != NULL ? DYNAMIC_DOWNCAST(CUIXPlannerManagerView, CWnd::FromHandlePermanent(hParent)) : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// Notifications and change operations

LRESULT CUIXPlannerManagerCtrl::NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bPost)
{
    if (GetSafeHwnd() == NULL)
        return 0;
    // A notify window, when set, replaces the parent: the message goes to one of the two, not to
    // both.
    CWnd* pReceiver = m_pWndNotify != NULL ? m_pWndNotify : GetParent();
    if (pReceiver == NULL || pReceiver->GetSafeHwnd() == NULL)
        return 0;
    // The result of a post says whether the message was queued, not what the receiver answered, so
    // questions have to be sent. A pointer in a posted message must live until it is handled.
    if (bPost)
        return pReceiver->PostMessage(nMessage, wParam, lParam);
    return pReceiver->SendMessage(nMessage, wParam, lParam);
}

// TRUE comes back only for a granted begin; ending returns FALSE too. With operation 3 running, a
// call with 4 returns FALSE and 3 stays; a call with 0 clears it and posts the end notification
// with 3 and bResult.
BOOL CUIXPlannerManagerCtrl::SetChangeOperation(int nCode, BOOL bResult)
{
    if (nCode == m_nChangeOperation)
        return FALSE;
    if (m_nChangeOperation != 0) {
        if (nCode != 0)
            return FALSE;
        const int nEnding = m_nChangeOperation;
        m_nChangeOperation = 0;
        if (m_bNotifyParent)
            NotifyOwner(UIX_PLANNER_END_CHANGE_OPERATION, nEnding, bResult, TRUE);
        return FALSE;
    }
    // Set before the owner is asked, so that GetChangeOperation already answers the new code in
    // the owner's handler and a second begin from there is refused.
    m_nChangeOperation = nCode;
    // Without notifications nobody can refuse: the operation goes ahead.
    const BOOL bGranted = !m_bNotifyParent || NotifyOwner(UIX_PLANNER_BEGIN_CHANGE_OPERATION, nCode, 0) == 0;
    // An answer other than 0 is the owner's refusal, and the planner goes back to having no
    // operation.
    if (!bGranted)
        m_nChangeOperation = 0;
    return bGranted;
}

/////////////////////////////////////////////////////////////////////////////
// Selection of appointments

void CUIXPlannerManagerCtrl::RedrawNow()
{
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The owner is told of each appointment but not asked, unlike in SelectAppointment: clearing
// cannot be refused.
void CUIXPlannerManagerCtrl::ClearAppointmentSelection(BOOL bRedraw)
{
    if (m_lsSelectedApps.IsEmpty())
        return;
    // Each appointment leaves the list before the owner hears of it, and the loop asks for an
    // empty list instead of walking positions, so a handler that changes the selection does not
    // upset it.
    while (!m_lsSelectedApps.IsEmpty()) {
        CUIXAppointment* pApp = m_lsSelectedApps.RemoveHead();
        if (pApp != NULL)
            pApp->SetSelected(FALSE);
        if (m_bNotifyParent)
            NotifyOwner(UIX_PLANNER_SELECT_APPOINTMENT, FALSE, (LPARAM)pApp);
    }
    if (bRedraw)
        RedrawNow();
}

void CUIXPlannerManagerCtrl::SelectAppointment(CUIXAppointment* pApp, BOOL bSelect, BOOL bRedraw)
{
    const INT_PTR nBefore = m_lsSelectedApps.GetCount();
    // Selecting what is selected, or deselecting what is not, changes nothing and sends nothing,
    // so an appointment is in the list at most once.
    POSITION pos = m_lsSelectedApps.Find(pApp);
    BOOL bChange = bSelect ? pos == NULL : pos != NULL;
    // The owner is asked before anything changes; an answer other than 0 leaves the selection as
    // it is.
    if (bChange && m_bNotifyParent)
        bChange = NotifyOwner(UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, bSelect, (LPARAM)pApp) == 0;
    if (bChange) {
        if (pApp != NULL)
            pApp->SetSelected(bSelect);
        // Added at the end, so the list keeps the order of selection.
        if (bSelect)
            m_lsSelectedApps.AddTail(pApp);
        else
            m_lsSelectedApps.RemoveAt(pos);
        if (m_bNotifyParent)
            NotifyOwner(UIX_PLANNER_SELECT_APPOINTMENT, bSelect, (LPARAM)pApp);
    }
    if (m_lsSelectedApps.GetCount() != nBefore && bRedraw)
        RedrawNow();
}

void CUIXPlannerManagerCtrl::RestoreAppointmentSelection(const XUIXAppointmentList& lstApps, BOOL bRedraw)
{
    // Clears first, so lstApps must be a copy and not the planner's own selection list, which
    // would be empty by the next line.
    ClearAppointmentSelection(FALSE);
    if (lstApps.IsEmpty())
        return;
    // Walks the query and compares pointers. The pointers in lstApps are not followed, since some
    // may belong to occurrences deleted with an earlier query.
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arQueryApps[i];
        if (pApp != NULL && lstApps.Find(pApp) != NULL)
            SelectAppointment(pApp, TRUE, FALSE);
    }
    if (!m_lsSelectedApps.IsEmpty() && bRedraw)
        RedrawNow();
}

// The head is the appointment that has been selected longest, as new ones join at the tail.
CUIXAppointment* CUIXPlannerManagerCtrl::GetFirstSelectedAppointment() const
{
    return m_lsSelectedApps.IsEmpty() ? NULL : m_lsSelectedApps.GetHead();
}
