/*
 * Joins an MFC view to the planner control that fills its client area. Window messages, edit
 * commands and the print sequence go down to the control that GetManagerCtrl yields. Registered
 * messages come back up to the handlers ending in Msg, which unpack WPARAM and LPARAM, call one
 * virtual method and turn its result into the answer. The defaults accept each change and claim no
 * click, so a derived view overrides just what it needs. OnCreate settles which control is used,
 * so m_pPlannerClass must be set before then.
 */
#include "UIXPlannerManagerView.h"

#include "UIXRegisteredMessages.h"

#include <afxres.h>

IMPLEMENT_DYNCREATE(CUIXPlannerManagerView, CView)

namespace {

// The cast checks nothing: the sender must have put a CUIXAppointment pointer into the LPARAM,
// since any other value would pass through unnoticed.
CUIXAppointment* AppointmentOf(LPARAM lParam)
{
    return reinterpret_cast<CUIXAppointment*>(lParam);
}

} // namespace

// With both pointers NULL, GetManagerCtrl yields the embedded control. A derived host that wants
// its own planner class can set m_pPlannerClass in its constructor, which runs after this one.
CUIXPlannerManagerView::CUIXPlannerManagerView() : m_pWndPlanner(NULL), m_pPlannerClass(NULL)
{
}

CUIXPlannerManagerView::~CUIXPlannerManagerView()
{
    // Windows destroys child windows before their parent finishes, and CView deletes itself only
    // after that, so the planner's window is already gone here. With the embedded control in use
    // the pointer is NULL and delete does nothing.
    delete m_pWndPlanner;
    m_pWndPlanner = NULL;
}

// The UIX_PLANNER_ messages get their numbers at run time, so they need ON_REGISTERED_MESSAGE,
// which reads the number from a variable; ON_MESSAGE is for constants. An overridable that is
// reached by message is called only while its handler is listed here.
BEGIN_MESSAGE_MAP(CUIXPlannerManagerView, CView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_WM_TIMECHANGE()
    ON_REGISTERED_MESSAGE(UIX_PLANNER_ADD_APPOINTMENT, OnAddAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, OnBeforeUpdateAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_UPDATE_APPOINTMENT, OnUpdateAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, OnUpdatedAllAppointmentsMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_REMOVE_APPOINTMENT, OnRemoveAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_REMOVE_ALL_APPOINTMENTS, OnRemoveAllAppointmentsMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, OnBeforeSelectAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_SELECT_APPOINTMENT, OnSelectAppointmentMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_TYPE_CHANGED, OnTypeChangedMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_DATE_CHANGED, OnDateChangedMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_RESOURCEID_CHANGED, OnResourceIDChangedMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_LBUTTONDBLCLK, OnLButtonDblClkMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_KEYDOWN, OnKeyDownMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_ICONUPDOWN_CLICK, OnIconUpDownClickMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_DAYCAPTION_CLICK, OnDayCaptionClickMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_WEEKCAPTION_CLICK, OnWeekCaptionClickMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_DROP_APPOINTMENTS, OnDropAppointmentsMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_DRAG_APPOINTMENTS, OnDragAppointmentsMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_BEGIN_CHANGE_OPERATION, OnBeginChangeOperationMsg)
    ON_REGISTERED_MESSAGE(UIX_PLANNER_END_CHANGE_OPERATION, OnEndChangeOperationMsg)
END_MESSAGE_MAP()

void CUIXPlannerManagerView::OnDraw(CDC* /*pDC*/)
{
}

// ---- The window ----

int CUIXPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A class that does not derive from CUIXPlannerManagerCtrl is passed over, and the embedded
    // control is used instead.
    if (m_pPlannerClass != NULL && m_pPlannerClass->IsDerivedFrom(RUNTIME_CLASS(CUIXPlannerManagerCtrl))) {
        m_pWndPlanner = DYNAMIC_DOWNCAST(CUIXPlannerManagerCtrl, m_pPlannerClass->CreateObject());
        // CreateObject gives NULL, for example, for a class without dynamic creation. The view's
        // creation then fails; it does not fall back to the embedded control.
        if (m_pWndPlanner == NULL)
            return -1;
    }
    // The planner starts with an empty rectangle and gets its real size from OnSize. Create's BOOL
    // becomes the 0 or -1 that WM_CREATE expects, and -1 makes Windows destroy the view.
    return GetManagerCtrl().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0) ? 0 : -1;
}

BOOL CUIXPlannerManagerView::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The planner covers the whole client area, so erasing beneath it would only add flicker. TRUE
    // tells Windows that the background is dealt with.
    return TRUE;
}

void CUIXPlannerManagerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message may come while the planner has no window yet, and MoveWindow needs one.
    if (HasPlannerWindow())
        GetManagerCtrl().MoveWindow(0, 0, cx, cy, TRUE);
}

void CUIXPlannerManagerView::OnSetFocus(CWnd* pOldWnd)
{
    // The frame gives the focus to the view, which has no input of its own; passing it on lets the
    // planner receive the keys.
    CView::OnSetFocus(pOldWnd);
    if (HasPlannerWindow())
        GetManagerCtrl().SetFocus();
}

void CUIXPlannerManagerView::OnTimeChange()
{
    // Windows sends WM_TIMECHANGE to top-level windows, so a child such as the planner learns of a
    // clock change only when it is forwarded.
    if (HasPlannerWindow())
        GetManagerCtrl().SendMessage(WM_TIMECHANGE, 0, 0);
}

// ---- Edit commands ----

void CUIXPlannerManagerView::OnEditCopy()
{
    // Makes the same test as the update handler, so the command does nothing in any state where
    // its menu item would be disabled. Cut and Paste follow the same pattern.
    if (HasPlannerWindow() && GetManagerCtrl().CanCopy())
        GetManagerCtrl().Copy();
}

void CUIXPlannerManagerView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetManagerCtrl().CanCopy());
}

void CUIXPlannerManagerView::OnEditCut()
{
    if (HasPlannerWindow() && GetManagerCtrl().CanCut())
        GetManagerCtrl().Cut();
}

void CUIXPlannerManagerView::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetManagerCtrl().CanCut());
}

// The empty date pastes at the start of the planner's selection.
void CUIXPlannerManagerView::OnEditPaste()
{
    if (HasPlannerWindow() && GetManagerCtrl().CanPaste())
        GetManagerCtrl().Paste(COleDateTime());
}

void CUIXPlannerManagerView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetManagerCtrl().CanPaste());
}

// ---- Printing ----

BOOL CUIXPlannerManagerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The planner gets the print info before DoPreparePrinting shows the print dialog, so whatever
    // it sets there, such as a page range, is in place in time. A FALSE from DoPreparePrinting, as
    // after Cancel, ends the job before OnBeginPrinting.
    if (HasPlannerWindow())
        GetManagerCtrl().CreatePrintout(pInfo, NULL);
    return DoPreparePrinting(pInfo);
}

void CUIXPlannerManagerView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (HasPlannerWindow())
        GetManagerCtrl().OnBeginPrinting(pDC, pInfo, NULL);
}

void CUIXPlannerManagerView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // This does not call CView::OnPrint, which would run the empty OnDraw; the page gets its
    // content from the planner alone.
    if (HasPlannerWindow())
        GetManagerCtrl().OnPrint(pDC, pInfo);
}

void CUIXPlannerManagerView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (HasPlannerWindow())
        GetManagerCtrl().OnEndPrinting(pDC, pInfo);
}

// ---- The overridables' defaults ----

int CUIXPlannerManagerView::HitTest(const CPoint& point) const
{
    // The point is passed on without an offset because OnSize keeps the planner at 0, 0 of the
    // view's client area.
    return GetManagerCtrl().HitTest(point);
}

void CUIXPlannerManagerView::OnAppointmentAdding(CUIXAppointment* /*pApp*/)
{
}

LRESULT CUIXPlannerManagerView::OnAddAppointment(CUIXAppointment* pApp)
{
    // This default is the only caller of OnAppointmentAdding here. An override of OnAddAppointment
    // that skips the base method must call it itself if a further derived class relies on it.
    OnAppointmentAdding(pApp);
    return 0;
}

LRESULT CUIXPlannerManagerView::OnBeforeUpdateAppointment(CUIXAppointment* /*pApp*/)
{
    return 0;
}

void CUIXPlannerManagerView::OnUpdateAppointment(CUIXAppointment* /*pApp*/)
{
}

void CUIXPlannerManagerView::OnUpdatedAllAppointments()
{
}

LRESULT CUIXPlannerManagerView::OnRemoveAppointment(CUIXAppointment* /*pApp*/)
{
    return 0;
}

void CUIXPlannerManagerView::OnRemoveAllAppointments()
{
}

BOOL CUIXPlannerManagerView::OnBeforeSelectAppointment(CUIXAppointment* /*pApp*/, BOOL /*bSelect*/)
{
    // TRUE allows the selection; OnBeforeSelectAppointmentMsg turns it into the 0 that the planner
    // receives.
    return TRUE;
}

void CUIXPlannerManagerView::OnSelectAppointment(CUIXAppointment* /*pApp*/, BOOL /*bSelected*/)
{
}

void CUIXPlannerManagerView::OnDropAppointments()
{
}

void CUIXPlannerManagerView::OnDragAppointments(DROPEFFECT /*dropEffect*/)
{
}

BOOL CUIXPlannerManagerView::OnBeginChangeOperation(int /*nOperation*/)
{
    return TRUE;
}

void CUIXPlannerManagerView::OnEndChangeOperation(int /*nOperation*/, BOOL /*bResult*/)
{
}

void CUIXPlannerManagerView::OnPlannerLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
}

void CUIXPlannerManagerView::OnPlannerKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
}

// No registered message in the map leads here, and the same holds for OnGetWorkingStatus; both are
// called directly as virtual methods.
void CUIXPlannerManagerView::OnSelectTimeInterval(COleDateTime /*dtStart*/, COleDateTime /*dtFinish*/)
{
}

BOOL CUIXPlannerManagerView::OnIconUpDownClick(BOOL /*bUp*/)
{
    // FALSE means not handled, so the planner carries on with its own reaction to the click. The
    // two caption clicks below work alike.
    return FALSE;
}

BOOL CUIXPlannerManagerView::OnDayCaptionClick()
{
    return FALSE;
}

BOOL CUIXPlannerManagerView::OnWeekCaptionClick()
{
    return FALSE;
}

void CUIXPlannerManagerView::OnTypeChanged(int /*nOldType*/, int /*nNewType*/)
{
}

void CUIXPlannerManagerView::OnDateChanged()
{
}

void CUIXPlannerManagerView::OnResourceIDChanged()
{
}

int CUIXPlannerManagerView::OnGetWorkingStatus(UINT /*nResourceID*/, const COleDateTime* /*pStart*/,
                                               const COleDateTime* /*pFinish*/,
                                               UIX_PLANNER_WORKING_STATUS* /*pStatus*/)
{
    // 0 leaves the decision to the planner's view, and the status record stays as it came in.
    return 0;
}

// ---- The planner's notifications ----

LRESULT CUIXPlannerManagerView::OnAddAppointmentMsg(WPARAM, LPARAM lParam)
{
    // The override's result goes back unchanged, so a -1 from the host reaches the planner. The
    // before-update and remove handlers do the same.
    return OnAddAppointment(AppointmentOf(lParam));
}

LRESULT CUIXPlannerManagerView::OnBeforeUpdateAppointmentMsg(WPARAM, LPARAM lParam)
{
    return OnBeforeUpdateAppointment(AppointmentOf(lParam));
}

LRESULT CUIXPlannerManagerView::OnUpdateAppointmentMsg(WPARAM, LPARAM lParam)
{
    OnUpdateAppointment(AppointmentOf(lParam));
    // OnUpdateAppointment returns nothing, so the host has no say at this point; a refusal belongs
    // in OnBeforeUpdateAppointment.
    return 0;
}

LRESULT CUIXPlannerManagerView::OnUpdatedAllAppointmentsMsg(WPARAM, LPARAM)
{
    OnUpdatedAllAppointments();
    return 0;
}

LRESULT CUIXPlannerManagerView::OnRemoveAppointmentMsg(WPARAM, LPARAM lParam)
{
    return OnRemoveAppointment(AppointmentOf(lParam));
}

LRESULT CUIXPlannerManagerView::OnRemoveAllAppointmentsMsg(WPARAM, LPARAM)
{
    OnRemoveAllAppointments();
    return 0;
}

LRESULT CUIXPlannerManagerView::OnBeforeSelectAppointmentMsg(WPARAM wParam, LPARAM lParam)
{
    // The sense flips here: the host's TRUE becomes 0 and its FALSE becomes -1, the same refusal
    // value that the LRESULT overridables use. Returning the BOOL itself would report consent as 1
    // and refusal as 0.
    return OnBeforeSelectAppointment(AppointmentOf(lParam), (BOOL)wParam) ? 0 : -1;
}

LRESULT CUIXPlannerManagerView::OnSelectAppointmentMsg(WPARAM wParam, LPARAM lParam)
{
    OnSelectAppointment(AppointmentOf(lParam), (BOOL)wParam);
    return 0;
}

LRESULT CUIXPlannerManagerView::OnTypeChangedMsg(WPARAM wParam, LPARAM lParam)
{
    // WPARAM carries the old type and LPARAM the new one.
    OnTypeChanged((int)wParam, (int)lParam);
    return 0;
}

LRESULT CUIXPlannerManagerView::OnDateChangedMsg(WPARAM, LPARAM)
{
    OnDateChanged();
    return 0;
}

LRESULT CUIXPlannerManagerView::OnResourceIDChangedMsg(WPARAM, LPARAM)
{
    OnResourceIDChanged();
    return 0;
}

// Each coordinate is a signed 16-bit half of the LPARAM.
LRESULT CUIXPlannerManagerView::OnLButtonDblClkMsg(WPARAM wParam, LPARAM lParam)
{
    // The casts to short keep negative positions: a low word of 0xFFFB gives x = -5, where the
    // bare word would give 65531.
    OnPlannerLButtonDblClk((UINT)wParam, CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
    return 0;
}

LRESULT CUIXPlannerManagerView::OnKeyDownMsg(WPARAM wParam, LPARAM lParam)
{
    // The low word is the repeat count and the high word the key flags, the layout of WM_KEYDOWN's
    // own LPARAM.
    OnPlannerKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
    return 0;
}

// The hit code of the icon: 9 the up icon, 10 the down one.
LRESULT CUIXPlannerManagerView::OnIconUpDownClickMsg(WPARAM wParam, LPARAM)
{
    // Any code other than 9 reaches the host as FALSE, the down icon. The answer 1 means handled,
    // unlike the 0 or -1 of the refusal messages.
    return OnIconUpDownClick(wParam == 9) ? 1 : 0;
}

LRESULT CUIXPlannerManagerView::OnDayCaptionClickMsg(WPARAM, LPARAM)
{
    return OnDayCaptionClick() ? 1 : 0;
}

LRESULT CUIXPlannerManagerView::OnWeekCaptionClickMsg(WPARAM, LPARAM)
{
    return OnWeekCaptionClick() ? 1 : 0;
}

LRESULT CUIXPlannerManagerView::OnDropAppointmentsMsg(WPARAM, LPARAM)
{
    OnDropAppointments();
    return 0;
}

LRESULT CUIXPlannerManagerView::OnDragAppointmentsMsg(WPARAM wParam, LPARAM)
{
    OnDragAppointments((DROPEFFECT)wParam);
    return 0;
}

LRESULT CUIXPlannerManagerView::OnBeginChangeOperationMsg(WPARAM wParam, LPARAM)
{
    // FALSE from the host becomes -1, which refuses the operation, as in
    // OnBeforeSelectAppointmentMsg.
    return OnBeginChangeOperation((int)wParam) ? 0 : -1;
}

LRESULT CUIXPlannerManagerView::OnEndChangeOperationMsg(WPARAM wParam, LPARAM lParam)
{
    // WPARAM is the operation code, as in the begin message, and LPARAM tells whether it
    // succeeded.
    OnEndChangeOperation((int)wParam, (BOOL)lParam);
    return 0;
}
