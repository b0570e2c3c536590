/*
 * Extends the day view so that each shown day is divided into side-by-side columns, one per
 * resource of a multi-resource storage. UpdateResources copies the IDs, descriptions and working
 * hours into m_arResources, and AdjustRects then gives each entry one column rectangle per day.
 * Appointment placement, hit testing, tooltips and painting all read those rectangles, so the
 * resources must be loaded and the rectangles computed before them. m_nResourceID names the
 * current resource, which decides where the selection shows and which column a date maps to. The
 * header band is split into halves, dates above and resource descriptions below.
 */
#include "UIXPlannerViewMulti.h"

#include "UIXAppointmentBaseMultiStorage.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerResourceInfo.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXPlannerViewMulti, CUIXPlannerViewDay)

namespace {

// Space a description keeps from its caption cell's edges.
const int kCaptionTextMargin = 2;

// IntersectRect returns nonzero only when the common area is not empty, so rectangles that merely
// touch at an edge do not meet.
BOOL RectsMeet(const CRect& rect1, const CRect& rect2)
{
    CRect rect;
    return rect.IntersectRect(rect1, rect2);
}

} // namespace

// Starts with a single shown day and with resource ID 0, which GetToolTipText treats as no
// resource.
CUIXPlannerViewMulti::CUIXPlannerViewMulti() : m_nResourceID(0)
{
    m_dtLast = m_dtFirst + UIXEndOfDaySpan();
}

CUIXPlannerViewMulti::~CUIXPlannerViewMulti()
{
    StopTimer(FALSE);
}

// Returns NULL without a control and also when the storage is of another class, so callers test
// the result before using it.
CUIXAppointmentBaseMultiStorage* CUIXPlannerViewMulti::GetMultiStorage() const
{
    return m_pControl != NULL ? DYNAMIC_DOWNCAST(CUIXAppointmentBaseMultiStorage, m_pControl->GetStorage()) : NULL;
}

// Returns the first match, or -1 for an ID that is not in the list. Callers must test for -1
// before indexing m_arResources.
int CUIXPlannerViewMulti::GetResourceIndex(UINT nResourceID) const
{
    for (size_t i = 0; i < m_arResources.size(); i++)
        if (m_arResources[i].nResourceID == nResourceID)
            return (int)i;
    return -1;
}

// ---- Resources ----

BOOL CUIXPlannerViewMulti::SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify)
{
    // Selecting the current resource again causes neither a redraw nor a message. The new ID is
    // not compared with m_arResources; for one that is not listed, GetRectFromDate returns an
    // empty rectangle.
    if (nResourceID == m_nResourceID)
        return TRUE;
    m_nResourceID = nResourceID;
    CWnd* pWnd = GetPlannerWnd();
    // RDW_UPDATENOW repaints before the call returns, so the new selection is on screen before the
    // parent is told. The message carries no ID in its parameters, and SendMessage waits until the
    // parent has handled it.
    if (bRedraw && pWnd != NULL)
        pWnd->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
    // The parent hears of it even when the planner has a notify window of its own.
    if (bNotify && pWnd != NULL && m_pControl->IsNotifyParent() && pWnd->GetParent() != NULL)
        pWnd->GetParent()->SendMessage(UIX_PLANNER_RESOURCEID_CHANGED, 0, 0);
    return TRUE;
}

// Returns TRUE when the number, order, descriptions or working hours of the resources differ from
// the copy held here. It does not compute columns: a newly added entry has none until AdjustRects
// runs.
BOOL CUIXPlannerViewMulti::UpdateResources()
{
    CUIXAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    if (m_pControl == NULL)
        return FALSE;
    XUIXResourceIDArray arIDs;
    // Without a multi-resource storage the ID array stays empty. The list is then cleared, and the
    // loop below, which uses pStorage, does not run.
    if (pStorage != NULL)
        pStorage->GetResourceIDs(arIDs);
    BOOL bChanged = FALSE;
    if (m_arResources.size() != (size_t)arIDs.GetSize()) {
        m_arResources.resize(arIDs.GetSize());
        bChanged = TRUE;
    }
    for (INT_PTR i = 0; i < arIDs.GetSize(); i++) {
        XResource& resource = m_arResources[i];
        if (resource.nResourceID != arIDs[i]) {
            resource.nResourceID = arIDs[i];
            bChanged = TRUE;
        }
        const CUIXPlannerResourceInfo* pInfo =
            DYNAMIC_DOWNCAST(CUIXPlannerResourceInfo, pStorage->GetResourceInfo(arIDs[i]));
        if (pInfo == NULL)
            continue;
        const CString strDescription = pInfo->GetDescription();
        const COleDateTime dtStart = pInfo->GetWorkStart();
        const COleDateTime dtEnd = pInfo->GetWorkEnd();
        // The |= keeps a change that was found for an earlier resource or in the list of IDs.
        bChanged |= strDescription != resource.strDescription || dtStart != resource.dtWorkStart ||
                    dtEnd != resource.dtWorkEnd;
        resource.strDescription = strDescription;
        resource.dtWorkStart = dtStart;
        resource.dtWorkEnd = dtEnd;
    }
    return bChanged;
}

// ---- Layout ----

// The most long appointments any one resource has on one shown day.
int CUIXPlannerViewMulti::CountAllDayRows() const
{
    // A pass that is NULL is skipped below. The drag overlay is counted too, so the band has room
    // for what is being dragged.
    const XUIXAppointmentArray* arPasses[] = {IsDragOverlayShown() ? &m_arDragAppointments : NULL,
                                              GetQueriedAppointments()};
    int nMost = 0;
    // Resources stand side by side and share the height of the band, so their counts are compared
    // and not added. If one has 2 long appointments on Monday and another has 3 on Tuesday, the
    // result is 3.
    for (const XResource& resource : m_arResources) {
        std::vector<int> arCounts(GetViewDuration(), 0);
        for (const XUIXAppointmentArray* pApps : arPasses) {
            for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
                const CUIXAppointment* pApp = pApps->GetAt(i);
                if (pApp != NULL && pApp->GetResourceID() == resource.nResourceID)
                    AddAllDayCounts(*pApp, arCounts);
            }
        }
        // With no shown days there is no largest element, and the end iterator must not be
        // dereferenced.
        if (!arCounts.empty())
            nMost = std::max(nMost, *std::max_element(arCounts.begin(), arCounts.end()));
    }
    return nMost;
}

// Each day cell is shared out between the resources; the last one takes the rounding remainder.
void CUIXPlannerViewMulti::AdjustRects()
{
    // The base view has to run first, because the day rectangles divided below belong to its
    // layout.
    CUIXPlannerViewDay::AdjustRects();
    // Resources are loaded here only while the list is empty. A list that already has entries is
    // not refreshed by a new layout.
    if (m_arResources.empty())
        UpdateResources();
    const int n = (int)m_arResources.size();
    const int nDays = (int)m_arDayRects.GetSize();
    // Every resource gets one entry per day, empty at first, so all the column arrays have the
    // same length. Clearing bTooWide leaves it to AdjustCaptionFormat to test the descriptions
    // against the new widths.
    for (XResource& resource : m_arResources) {
        resource.bTooWide = FALSE;
        resource.arColumns.assign(nDays, CRect(0, 0, 0, 0));
    }
    if (n == 0)
        return;
    for (int p = 0; p < nDays; p++) {
        const CRect& rectCell = m_arDayRects[p];
        // For three resources, a cell 100 wide gives w = 33 and columns 0-33, 33-66 and 66-100. A
        // cell 101 wide gives w = 34, and the last column gets the 33 that are left.
        const int w = Round((double)rectCell.Width() / n);
        CRect rect(rectCell.left, rectCell.top, rectCell.left + w, rectCell.bottom);
        for (int j = 0; j < n; j++) {
            m_arResources[j].arColumns[p] = rect;
            rect.OffsetRect(w, 0);
            // At this point rect already describes column j + 1, which is the last one when j + 2
            // equals n. A single resource never gets here and does not need to, since w is then
            // the full width.
            if (j + 2 == n)
                rect.right = rectCell.right;
        }
    }
}

void CUIXPlannerViewMulti::AdjustCaptionFormat(CDC* pDC)
{
    CUIXPlannerViewDay::AdjustCaptionFormat(pDC);
    for (XResource& resource : m_arResources) {
        if (resource.arColumns.empty())
            continue;
        const CSize size = pDC->GetTextExtent(resource.strDescription);
        // The first day's column stands for all days. A description of 78 pixels in a column of 80
        // already counts as too wide, because 78 + 2 reaches the width.
        const BOOL bTooWide = size.cx + kCaptionTextMargin >= resource.arColumns[0].Width();
        // Tooltips are marked for renewal only when the state flips, since AddToolTipRects makes
        // areas just for the descriptions that are too wide.
        if (bTooWide != resource.bTooWide) {
            resource.bTooWide = bTooWide;
            m_bToolTipsDirty = TRUE;
        }
    }
}

void CUIXPlannerViewMulti::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    // With nothing to show, or with fewer rectangles than days, nothing is placed, and up and down
    // icons left from an earlier layout are removed.
    if (!HasAppointmentsToShow() || m_arDayRects.GetSize() < nDays) {
        ClearUpDownIcons();
        return;
    }
    // Queried appointments come before the dragged ones. The order matters for long appointments,
    // because PlaceAllDayRows lets the earlier ones keep the upper rows.
    const XUIXAppointmentArray* arPasses[] = {GetQueriedAppointments(),
                                              IsDragOverlayShown() ? &m_arDragAppointments : NULL};
    // Every day and resource column gets a drawing record of its own, also for an appointment across days.
    for (const XUIXAppointmentArray* pApps : arPasses) {
        // All records are cleared before any placement starts. An appointment across several days
        // collects one record per day, and a reset inside the placement loop would lose those of
        // the earlier days.
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            if (CUIXAppointment* pApp = pApps->GetAt(i)) {
                pApp->ResetDraw();
                pApp->SetDrawMerge(FALSE);
            }
        }
    }
    for (const XResource& resource : m_arResources)
        for (int nDay = 0; nDay < nDays && nDay < (int)resource.arColumns.size(); nDay++)
            PlaceResourceDay(resource, nDay, arPasses);
    // Visibility is settled per day once all resources are placed, because a day's appointments
    // are spread over several resource columns.
    for (int nDay = 0; nDay < nDays; nDay++)
        UpdateAppointmentsVisibility(UIXAddDays(m_dtFirst, nDay), m_rectView, FALSE);
    CheckVisibleAppointments(FALSE);
    m_bToolTipsDirty = TRUE;
}

// One resource's appointments of one day: the timed ones in overlap columns of its column, the long ones in
// rows of its all-day cell.
void CUIXPlannerViewMulti::PlaceResourceDay(const XResource& resource, int nDay,
                                            const XUIXAppointmentArray* const* arPasses)
{
    const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
    CRect rectColumn = resource.arColumns[nDay];
    // Moves the column up by the rows scrolled out of sight: first visible row 16 at a row height
    // of 20 gives 320 pixels. This is done on a copy, since the long appointments below need the
    // unscrolled column.
    rectColumn.top -= GetFirstVisibleRow() * m_nRowHeight;
    // With this flag, the columns of every day after the first give up their leftmost pixel.
    if ((GetDrawFlags() & kDrawNoDayStrips) && nDay > 0)
        rectColumn.left++;
    std::vector<CUIXAppointment*> arAllDay;
    CArray<CUIXAppointment*, CUIXAppointment*> arTimed;
    for (int nPass = 0; nPass < 2; nPass++) {
        const XUIXAppointmentArray* pApps = arPasses[nPass];
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL || pApp->GetResourceID() != resource.nResourceID || !IsAppointmentInDate(*pApp, day))
                continue;
            if (IsLongAppointment(*pApp)) {
                // A long appointment that turns up in both passes must take one row only.
                if (std::find(arAllDay.begin(), arAllDay.end(), pApp) == arAllDay.end())
                    arAllDay.push_back(pApp);
                continue;
            }
            CRect rect;
            // PlaceTimed fills rect when it succeeds. Otherwise the appointment gets no record for
            // this day and takes no part in the overlap columns.
            if (!PlaceTimed(pApp, day, rectColumn, rect))
                continue;
            pApp->SetDrawRect(rect, day);
            arTimed.Add(pApp);
        }
    }
    // A single timed appointment has nothing to share the column with and keeps the rectangle from
    // PlaceTimed.
    if (arTimed.GetSize() > 1)
        PlaceOverlapColumns(arTimed, day, rectColumn);
    if (!arAllDay.empty())
        PlaceAllDayRows(arAllDay, resource.arColumns[nDay], day);
}

// Each long appointment goes below the earlier ones of the day and resource it would cover.
void CUIXPlannerViewMulti::PlaceAllDayRows(std::vector<CUIXAppointment*>& arAllDay, const CRect& rectColumn,
                                           const COleDateTime& day)
{
    // Rows lie two pixels apart and move up by whole rows when the band is scrolled. With a band
    // bottom of 40, a row height of 18 and a scroll position of 1, the first row starts at 40 - 20
    // + 1 = 21 and the second at 41.
    const int nRowStep = m_nRowHeight + 2;
    const int nTop = m_nHeaderHeight - m_nHeaderScrollPos * nRowStep + 1;
    for (CUIXAppointment* pApp : arAllDay)
        pApp->SetDrawRect(CRect(rectColumn.left, nTop, rectColumn.right, nTop + m_nRowHeight), day);
    // All start in the first row, and each one moves down a row whenever it meets an earlier one.
    // With a step of 20, three appointments starting at 41 end up at 41, 61 and 81. An earlier one
    // is already in its final place when it is compared, so only the later one moves.
    for (size_t m = 1; m < arAllDay.size(); m++) {
        CRect rect = arAllDay[m]->GetDrawRect(day);
        for (size_t i = 0; i < m;) {
            const CRect rectEarlier = arAllDay[i]->GetDrawRect(day);
            if (!RectsMeet(rect, rectEarlier)) {
                i++;
                continue;
            }
            rect.top = rectEarlier.top + nRowStep;
            rect.bottom = rectEarlier.bottom + nRowStep;
            arAllDay[m]->SetDrawRect(rect, day);
            // After a move the search starts again, because the new row may be taken by an
            // appointment that was already passed. It ends because each move goes further down and
            // the earlier ones are finite in number.
            i = 0;
        }
    }
}

// Gives the column of the appointment's own resource, not of the current one. An unlisted resource
// or a day past the end yields an empty rectangle; nDay must not be negative, which is not tested
// here.
CRect CUIXPlannerViewMulti::GetDurationColumn(const CUIXAppointment& rApp, int nDay) const
{
    const int nIndex = GetResourceIndex(rApp.GetResourceID());
    if (nIndex < 0 || nDay >= (int)m_arResources[nIndex].arColumns.size())
        return CRect(0, 0, 0, 0);
    return m_arResources[nIndex].arColumns[nDay];
}

// ---- Hit testing ----

int CUIXPlannerViewMulti::HitTestArea(const CPoint& point) const
{
    const int nArea = CUIXPlannerViewDay::HitTestArea(point);
    // The lower half of the band, where the descriptions are drawn, gets a code of its own, which
    // GetToolTipText tests for. In a band 40 high these are the y values 20 to 39.
    if (nArea == 3 && point.y >= m_nHeaderHeight / 2 && point.y < m_nHeaderHeight)
        return 5;
    return nArea;
}

// The current resource is the answer for the date half of the header and for any x outside the
// columns. Below that half only x is compared, so the all-day band and the time grid give the same
// result as the captions.
UINT CUIXPlannerViewMulti::GetResourceFromPoint(const CPoint& point) const
{
    UINT nResource = m_nResourceID;
    if (point.y < m_nHeaderHeight / 2)
        return nResource;
    for (const XResource& resource : m_arResources)
        for (const CRect& rect : resource.arColumns)
            if (point.x >= rect.left && point.x < rect.right)
                nResource = resource.nResourceID;
    return nResource;
}

// Returns the time row of the date in the current resource's column, or an empty rectangle when
// the date, the resource or the layout does not allow one.
CRect CUIXPlannerViewMulti::GetRectFromDate(const COleDateTime& date) const
{
    const int nDays = GetViewDuration();
    const int nIndex = GetResourceIndex(m_nResourceID);
    if (date < m_dtFirst || date > m_dtLast || nIndex < 0 || m_arDayRects.GetSize() != nDays)
        return CRect(0, 0, 0, 0);
    const int nDay = UIXWholeDays(UIXDateOnly(date) - m_dtFirst);
    const std::vector<CRect>& arColumns = m_arResources[nIndex].arColumns;
    if (nDay < 0 || nDay >= nDays || nDay >= (int)arColumns.size())
        return CRect(0, 0, 0, 0);
    CRect rect = arColumns[nDay];
    // Counts rows from midnight and subtracts those scrolled away. For 9:30 with 30-minute rows,
    // 570 / 30 = 19; with first visible row 16 and a row height of 20, the result lies 60 pixels
    // below the column's top. A row scrolled out above gives a negative offset.
    rect.top += ((date.GetHour() * 60 + date.GetMinute()) / GetTimeDelta() - GetFirstVisibleRow()) * m_nRowHeight;
    rect.bottom = rect.top + m_nRowHeight;
    return rect;
}

// ---- Tooltips and accessibility ----

void CUIXPlannerViewMulti::AddToolTipRects()
{
    // Only descriptions that do not fit get a tooltip area, one per shown day, over the same lower
    // half that OnDrawHeader gives to the resources.
    const int nHalf = m_nHeaderHeight / 2;
    for (const XResource& resource : m_arResources) {
        if (!resource.bTooWide)
            continue;
        for (const CRect& rect : resource.arColumns)
            AddToolTipArea(CRect(rect.left, nHalf, rect.right, nHalf * 2));
    }
}

CString CUIXPlannerViewMulti::GetToolTipText(const CPoint& point)
{
    if (HitTestArea(point) == 5) {
        const UINT nResource = GetResourceFromPoint(point);
        const int nIndex = GetResourceIndex(nResource);
        // A resource ID of 0 or one not in the list falls through to the base view's text.
        if (nResource != 0 && nIndex >= 0)
            return m_arResources[nIndex].strDescription;
    }
    return CUIXPlannerViewDay::GetToolTipText(point);
}

// Puts the current resource's description before the base name, as in "Room A. " and the name. It
// asks the storage directly and not the copy in m_arResources, and without a description the base
// name stands alone.
CString CUIXPlannerViewMulti::GetAccName() const
{
    const CString strName = CUIXPlannerViewDay::GetAccName();
    CUIXAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    const CUIXPlannerResourceInfo* pInfo =
        pStorage != NULL ? DYNAMIC_DOWNCAST(CUIXPlannerResourceInfo, pStorage->GetResourceInfo(m_nResourceID)) : NULL;
    if (pInfo == NULL || pInfo->GetDescription().IsEmpty())
        return strName;
    return pInfo->GetDescription() + _T(". ") + strName;
}

// ---- Painting ----

// Each resource column has its own working hours (the planner's when the resource's are missing or reversed);
// only the current resource's columns show the time selection.
void CUIXPlannerViewMulti::OnDrawClient(CDC* pDC, const CRect& rect)
{
    XGridPaint grid;
    // BeginGridPaint returns the pen that was selected before. Each way out has to select it again
    // before grid, which holds the drawing pens, goes out of scope.
    CPen* pOldPen = BeginGridPaint(pDC, rect, grid);
    if (m_nRowHeight <= 0 || m_pControl == NULL) {
        pDC->SelectObject(pOldPen);
        return;
    }
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    for (int nDay = 0; nDay < nDays; nDay++) {
        const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
        for (const XResource& resource : m_arResources) {
            int nStartHour = m_pControl->GetFirstWorkingHour(TRUE);
            int nStartMinute = m_pControl->GetFirstWorkingMinute(TRUE);
            int nEndHour = m_pControl->GetLastWorkingHour(TRUE);
            int nEndMinute = m_pControl->GetLastWorkingMinute(TRUE);
            // The resource's hours replace the planner's only when the start lies before the end,
            // so two equal times also leave the planner's hours in force.
            if (resource.dtWorkStart < resource.dtWorkEnd) {
                nStartHour = resource.dtWorkStart.GetHour();
                nStartMinute = resource.dtWorkStart.GetMinute();
                nEndHour = resource.dtWorkEnd.GetHour();
                nEndMinute = resource.dtWorkEnd.GetMinute();
            }
            // A resource may have fewer columns than there are days, for instance none between
            // UpdateResources and the next AdjustRects.
            if (nDay < (int)resource.arColumns.size())
                DrawTimeRows(pDC, grid, resource.arColumns[nDay], day, resource.nResourceID,
                             WorkingRow(nStartHour, nStartMinute), WorkingRow(nEndHour, nEndMinute),
                             grid.bPartial && resource.nResourceID == m_nResourceID);
        }
    }
    // The separators come after all the time rows, so that the rows of a neighbouring column
    // cannot paint over them. The last argument singles out the very first column of the view.
    pDC->SelectObject(&grid.penSeparator);
    for (int nDay = 0; nDay < nDays; nDay++)
        for (size_t j = 0; j < m_arResources.size(); j++)
            if (nDay < (int)m_arResources[j].arColumns.size())
                DrawColumnSeparator(pDC, m_arResources[j].arColumns[nDay], nDay == 0 && j == 0);
    pDC->SelectObject(pOldPen);
}

// The dates in the upper half of the band, the resources in the lower half.
void CUIXPlannerViewMulti::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    // Integer halves are used for both parts, as in AddToolTipRects: a band of 41 is drawn as 0-20
    // and 20-40.
    const int nHalf = m_nHeaderHeight / 2;
    CUIXPlannerViewDay::OnDrawHeader(pDC, CRect(rect.left, rect.top, rect.right, rect.top + nHalf));
    OnDrawHeaderResources(pDC, CRect(rect.left, rect.top + nHalf, rect.right, rect.top + 2 * nHalf));
}

void CUIXPlannerViewMulti::OnDrawHeaderResources(CDC* pDC, const CRect& rect)
{
    if (m_arResources.empty())
        return;
    const HFONT hOldFont = (GetDrawFlags() & kDrawBoldCaptions) ? SelectFont(pDC, TRUE) : NULL;
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    for (int nDay = 0; nDay < nDays; nDay++) {
        // Only the first resource is tested, because AdjustRects gives all of them the same number
        // of columns. It must therefore run between a change of the resource list and painting.
        if (m_arResources[0].arColumns.size() <= (size_t)nDay)
            break;
        const CRect& rectDay = m_arDayRects[nDay];
        OnDrawHeaderCells(pDC, CRect(rectDay.left, rect.top, rectDay.right, rect.bottom),
                          m_arResources[0].arColumns[nDay].Width());
        for (const XResource& resource : m_arResources) {
            const CRect& rectColumn = resource.arColumns[nDay];
            const CRect rectCell(rectColumn.left, rect.top, rectColumn.right, rect.bottom);
            pVM->SetPlannerDrawMode(1);
            const COLORREF clrText = FillCaption(pDC, rectCell, FALSE, FALSE, FALSE);
            DrawCaption(pDC, rectCell, resource.strDescription, clrText, resource.bTooWide ? 0 : 1, FALSE);
        }
    }
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CUIXPlannerViewMulti::OnDrawHeaderAllDay(CDC* pDC, const CRect& rect)
{
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    pVM->OnFillPlannerHeaderBand(pDC, this, rect);
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    const int n = (int)m_arResources.size();
    // A single column, or none, has no inner boundary, so no pen is needed.
    if (nDays * n > 1) {
        CPen pen(PS_SOLID, 0, pVM->GetPlannerSeparatorColor(this));
        CPen* pOldPen = pDC->SelectObject(&pen);
        for (int nDay = 0; nDay < nDays; nDay++) {
            if (nDay > 0)
                DrawSegment(pDC, m_arDayRects[nDay].left, rect.top, m_arDayRects[nDay].left, rect.bottom - 1);
            // Starts at 1 because the first resource's left edge is the day boundary, which is
            // drawn just above for every day but the first.
            for (int j = 1; j < n; j++) {
                const int x = m_arResources[j].arColumns[nDay].left;
                DrawSegment(pDC, x, rect.top, x, rect.bottom - 1);
            }
        }
        pDC->SelectObject(pOldPen);
    }
    const COleDateTime today = UIXDateOnly(GetPresentTime());
    for (int nDay = 0; nDay < nDays; nDay++) {
        // The selection array may be shorter than the number of shown days; a day beyond its end
        // counts as not selected.
        const BOOL bDaySelected = nDay < m_arDaySelected.GetSize() && m_arDaySelected[nDay];
        for (const XResource& resource : m_arResources) {
            const CRect& rectColumn = resource.arColumns[nDay];
            pVM->OnFillPlannerHeaderBandCell(pDC, this, CRect(rectColumn.left, rect.top, rectColumn.right,
                                                              rect.bottom - 1),
                                             FALSE, bDaySelected && resource.nResourceID == m_nResourceID);
        }
        // Today is marked once over the full width of the day, after the resource cells, since
        // their fills would otherwise cover the mark.
        if (UIXAddDays(m_dtFirst, nDay) == today)
            pVM->OnFillPlannerHeaderBandCell(pDC, this, CRect(m_arDayRects[nDay].left, rect.top,
                                                              m_arDayRects[nDay].right, rect.bottom - 1),
                                             TRUE, FALSE);
    }
}
