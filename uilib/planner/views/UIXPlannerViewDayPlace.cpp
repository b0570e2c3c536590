// UIXPlannerViewDayPlace.cpp - where the day view puts its appointments: timed ones in overlap columns of the
// time grid, long ones in stacked rows of the all-day area; which of them show, the up and down icons for the
// others, and scrolling to one of them.
#include "UIXPlannerViewDay.h"

#include "UIXAppointmentDrawStructEx.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

typedef CArray<CUIXAppointment*, CUIXAppointment*> XAppArray;

// Rectangles that only touch do not overlap, because IntersectRect reports FALSE for an empty
// result. An appointment whose bottom is 419 and another whose top is 419 can therefore share a
// column.
BOOL Overlap(const CRect& rect1, const CRect& rect2)
{
    CRect rect;
    return rect.IntersectRect(rect1, rect2);
}

// A long appointment is met once for each day it covers but must be listed once.
// PlaceAllDayAppointments compares every entry with the earlier ones, and a duplicate would keep
// colliding with itself, so its stacking loop would never end.
void AddOnce(XAppArray& arApps, CUIXAppointment* pApp)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        if (arApps[i] == pApp)
            return;
    arApps.Add(pApp);
}

// The first drawing record of a laid-out appointment, or NULL when it has a single rectangle.
CUIXAppointmentDrawStructEx* FirstPart(const CUIXAppointment& rApp)
{
    return rApp.GetDrawParts().IsEmpty() ? NULL : rApp.GetDrawParts().GetPart(0);
}

// Stacking in the all-day area reads positions through this, so an appointment with several
// drawing records is represented by its first one.
CRect FirstRect(const CUIXAppointment& rApp)
{
    const CUIXAppointmentDrawStructEx* pPart = FirstPart(rApp);
    return pPart != NULL ? pPart->GetRect() : rApp.GetDrawRect();
}

} // namespace

// Lays out from scratch, in a fixed order: old drawing data is reset, timed appointments are
// placed day by day, long ones are collected and placed afterwards, then visibility is computed
// and finally the icons. Each stage reads what the one before it stored.
void CUIXPlannerViewDay::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    // The loops below index m_arDayRects by day, so there must be a rectangle for each day of the
    // view. Otherwise the layout is skipped and icons from an earlier layout are removed.
    if (!HasAppointmentsToShow() || m_arDayRects.GetSize() < nDays) {
        ClearUpDownIcons();
        return;
    }
    const XUIXAppointmentArray* pQueried = GetQueriedAppointments();
    const XUIXAppointmentArray* arPasses[] = {pQueried, IsDragOverlayShown() ? &m_arDragAppointments : NULL};
    for (const XUIXAppointmentArray* pApps : arPasses)
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++)
            if (pApps->GetAt(i) != NULL)
                pApps->GetAt(i)->ResetDraw();

    // Appointments are stored in scrolled coordinates. With 16 as the first visible row and rows
    // of 20 pixels, each day's origin moves up by 320 pixels, so the layout has to be redone when
    // the position changes.
    const int nScrollOffset = GetFirstVisibleRow() * m_nRowHeight;
    XAppArray arAllDay;
    for (int nDay = 0; nDay < nDays; nDay++) {
        const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
        CRect rectDay = m_arDayRects[nDay];
        rectDay.top -= nScrollOffset;
        if ((GetDrawFlags() & kDrawNoDayStrips) && nDay > 0)
            rectDay.left++;
        XAppArray arDay;
        for (const XUIXAppointmentArray* pApps : arPasses) {
            for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
                CUIXAppointment* pApp = pApps->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, day))
                    continue;
                if (IsLongAppointment(*pApp)) {
                    // Long appointments wait until all days have been walked, since their rows
                    // depend on each other across days.
                    AddOnce(arAllDay, pApp);
                    continue;
                }
                CRect rect;
                if (!PlaceTimed(pApp, day, rectDay, rect))
                    continue;
                pApp->SetDrawRect(rect, day);
                arDay.Add(pApp);
            }
        }
        if (arDay.GetSize() > 1)
            PlaceOverlapColumns(arDay, day, rectDay);
    }
    if (!arAllDay.IsEmpty())
        PlaceAllDayAppointments(arAllDay);

    // Visibility can be judged only now, when the timed and the all-day rectangles are final.
    // CheckVisibleAppointments then reads these flags, so it must come after this loop.
    for (int nDay = 0; nDay < nDays; nDay++)
        UpdateAppointmentsVisibility(UIXAddDays(m_dtFirst, nDay), m_rectView, FALSE);
    CheckVisibleAppointments(FALSE);
    m_bToolTipsDirty = TRUE;
}

// Works out the rectangle of one appointment on one day, rounding the start down and the finish up
// to whole rows. With 30 minutes and 20 pixels to a row, 9:15 to 10:10 runs from row 18 to row 21,
// that is from 359 to 419 below the day's top. Returns FALSE when nothing is to be drawn on that
// day.
BOOL CUIXPlannerViewDay::PlaceTimed(CUIXAppointment* pApp, const COleDateTime& day, const CRect& rectDay,
                                    CRect& rect)
{
    const int nDelta = GetTimeDelta();
    const COleDateTime& dtStart = pApp->GetStart();
    const COleDateTime& dtFinish = pApp->GetFinish();
    const BOOL bStartsHere = IsOneDay(dtStart, day);
    rect.left = rectDay.left;
    rect.right = rectDay.right - 6;
    rect.top = rectDay.top + (dtStart.GetHour() * 60 + dtStart.GetMinute()) / nDelta * m_nRowHeight - 1;
    // An appointment without duration gets one full row. When it starts exactly on a row boundary,
    // the general formula would give it equal top and bottom.
    if (dtStart == dtFinish) {
        rect.bottom = rect.top + m_nRowHeight;
        return TRUE;
    }
    int nMinutes = dtFinish.GetHour() * 60 + dtFinish.GetMinute();
    if (!IsOneDay(dtStart, dtFinish)) {
        const BOOL bMidnight = nMinutes == 0 && dtFinish.GetSecond() == 0;
        // On its first day, an appointment that runs past midnight extends to the end of the day,
        // 1440 minutes, which is 48 rows at 30 minutes each.
        if (bStartsHere)
            nMinutes = 24 * 60;
        else if (bMidnight)
            return FALSE; // the part of the day before finishes at this midnight
        else
            rect.top = rectDay.top - 1;
    }
    rect.bottom = rectDay.top + (int)std::ceil((double)nMinutes / nDelta) * m_nRowHeight - 1;
    return TRUE;
}

// Overlapping appointments move to further columns; each then spreads right over the columns where nothing
// overlaps it.
void CUIXPlannerViewDay::PlaceOverlapColumns(XAppArray& arDay, const COleDateTime& day, const CRect& rectDay)
{
    // All appointments start in the first column, and each pass pushes the colliding ones into a
    // new column that a later pass examines. The first entry is kept every time, so the lists
    // shrink and the loop ends.
    std::vector<std::vector<CUIXAppointment*>> columns(1);
    columns[0].assign(arDay.GetData(), arDay.GetData() + arDay.GetSize());
    for (size_t nColumn = 0; nColumn < columns.size(); nColumn++) {
        std::vector<CUIXAppointment*>& column = columns[nColumn];
        std::vector<CUIXAppointment*> kept, moved;
        kept.push_back(column[0]);
        // The reference is the last appointment kept. For 9-11, 10-12 and 11-13, the second
        // collides with the first and moves on, while the third only touches the first and stays,
        // giving two columns.
        CUIXAppointment* pReference = column[0];
        for (size_t i = 1; i < column.size(); i++) {
            if (Overlap(column[i]->GetDrawRect(day), pReference->GetDrawRect(day))) {
                moved.push_back(column[i]);
            } else {
                kept.push_back(column[i]);
                pReference = column[i];
            }
        }
        // The swap has to precede the push_back below, which may reallocate the outer vector and
        // leave the column reference dangling.
        column.swap(kept);
        if (!moved.empty())
            columns.push_back(moved);
    }
    const int nColumns = (int)columns.size();
    if (nColumns < 2)
        return;
    const int nWidth = rectDay.Width() / nColumns;
    // Only left edges change here, and right edges still reach the full day width. That way the
    // overlap test in the next loop depends on the times alone, so all left edges must be set
    // before any right edge is trimmed.
    for (int c = 0; c < nColumns; c++) {
        for (CUIXAppointment* pApp : columns[c]) {
            CRect rect = pApp->GetDrawRect(day);
            rect.left = rectDay.left + c * nWidth;
            pApp->SetDrawRect(rect, day);
        }
    }
    for (int c = 0; c < nColumns; c++) {
        for (CUIXAppointment* pApp : columns[c]) {
            CRect rect = pApp->GetDrawRect(day);
            for (int c2 = c + 1; c2 < nColumns; c2++) {
                const auto overlaps = [&](CUIXAppointment* p) { return Overlap(p->GetDrawRect(day), rect); };
                const bool bOverlapped = std::any_of(columns[c2].begin(), columns[c2].end(), overlaps);
                if (bOverlapped) {
                    // The appointment stops 3 pixels before the nearest column holding something
                    // that overlaps it. With the day at 100 and columns 100 wide, a first-column
                    // appointment blocked only in the third column ends at 297 and spreads over
                    // the second.
                    rect.right = rectDay.left + c2 * nWidth - 3;
                    pApp->SetDrawRect(rect, day);
                    break;
                }
            }
        }
    }
}

// Puts every long appointment in the top row on each of its days, then pushes colliding ones down.
// Scrolling is built into the top: each header scroll position lifts all rows by one row height
// plus the 2-pixel gap.
void CUIXPlannerViewDay::PlaceAllDayAppointments(XAppArray& arAllDay)
{
    const int nDays = GetViewDuration();
    const int nRowStep = m_nRowHeight + 2;
    const int nTop = m_nHeaderHeight + 1 - nRowStep * m_nHeaderScrollPos;
    for (INT_PTR i = 0; i < arAllDay.GetSize(); i++) {
        CUIXAppointment* pApp = arAllDay[i];
        for (int nDay = 0; nDay < nDays; nDay++) {
            const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
            if (!IsAppointmentInDate(*pApp, day))
                continue;
            const CRect& rectDay = m_arDayRects[nDay];
            pApp->SetDrawRect(CRect(rectDay.left, nTop, rectDay.right, nTop + m_nRowHeight), day);
        }
    }
    // Each appointment goes below the earlier ones it would cover.
    for (INT_PTR m = 1; m < arAllDay.GetSize(); m++) {
        CUIXAppointment* pApp = arAllDay[m];
        CRect rect = FirstRect(*pApp);
        for (INT_PTR i = 0; i < m;) {
            const CRect rectEarlier = FirstRect(*arAllDay[i]);
            if (!Overlap(rect, rectEarlier)) {
                i++;
                continue;
            }
            rect.top = rectEarlier.top + nRowStep;
            rect.bottom = rectEarlier.bottom + nRowStep;
            if (CUIXAppointmentDrawStructEx* pPart = FirstPart(*pApp))
                pPart->SetRect(rect);
            else
                pApp->SetDrawRect(rect, COleDateTime());
            // The new row may belong to an earlier appointment that was already passed, so the
            // comparison starts again. With a row step of 20 and three appointments on the same
            // day at 21, the third moves to 41 because of the first, then to 61 because of the
            // second.
            i = 0;
        }
    }
}

// The all-day area lies directly above the given rectangle. If it has no height, the result is
// empty and CheckVisibleAppointments skips it.
CRect CUIXPlannerViewDay::GetAllDayStrip(const CRect& rectDay) const
{
    return CRect(rectDay.left, rectDay.top - m_nHeaderAllDayHeight, rectDay.right, rectDay.top);
}

// A default-constructed date means no day filter, so every appointment is updated. Long
// appointments are judged against the strip above the rectangle and must fit entirely, whatever
// bWhole says.
void CUIXPlannerViewDay::UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bWhole)
{
    const BOOL bDate = date != COleDateTime();
    const XUIXAppointmentArray* arPasses[] = {IsDragOverlayShown() ? &m_arDragAppointments : NULL,
                                              GetQueriedAppointments()};
    for (const XUIXAppointmentArray* pApps : arPasses) {
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date)))
                continue;
            CRect rectClip = rect;
            BOOL bWholeApp = bWhole;
            if (IsLongAppointment(*pApp)) {
                rectClip = GetAllDayStrip(rect);
                bWholeApp = TRUE;
            }
            const CRect rectApp = pApp->GetDrawRect(date);
            CRect rectShown;
            rectShown.IntersectRect(rectApp, rectClip);
            // The partial test asks for more than one pixel because PlaceTimed starts rectangles
            // one pixel early: an appointment beginning right at a lower edge of 400 has its top
            // at 399 and must still count as hidden.
            const BOOL bVisible = bWholeApp
                                      ? rectShown.Height() == rectApp.Height() && rectShown.bottom < rectClip.bottom
                                      : rectShown.Height() > 1;
            pApp->SetDrawVisible(bVisible, date);
        }
    }
}

void CUIXPlannerViewDay::ClearUpDownIcons()
{
    CUIXPlannerView::ClearUpDownIcons();
    m_arUpAllDayIcons.RemoveAll();
    m_arDownAllDayIcons.RemoveAll();
}

// Handles the all-day strips first and the timed grid second. For each day, bit 1 collects
// appointments hidden above and bit 2 those hidden below; once both are set, the search stops
// early.
void CUIXPlannerViewDay::CheckVisibleAppointments(BOOL /*bBelowOnly*/)
{
    ClearUpDownIcons();
    if (m_pControl == NULL || m_pControl->GetUpDownImageSize() == CSize(0, 0) || !HasAppointmentsToShow())
        return;
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    const XUIXAppointmentArray* arSources[] = {GetQueriedAppointments(),
                                               IsDragOverlayShown() ? &m_arDragAppointments : NULL};
    const BOOL bOwnDrag = IsDragDrop();
    for (int nPass = 0; nPass < 2; nPass++) {
        const BOOL bAllDayPass = nPass == 0;
        for (int nDay = 0; nDay < nDays; nDay++) {
            const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
            const CRect rect = bAllDayPass ? GetAllDayStrip(m_arDayRects[nDay]) : CRect(m_arDayRects[nDay]);
            if (rect.IsRectEmpty())
                continue;
            BYTE nFlags = 0;
            for (int s = 0; s < 2 && nFlags != 3; s++) {
                const XUIXAppointmentArray* pApps = arSources[s];
                for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize() && nFlags != 3; i++) {
                    const CUIXAppointment* pApp = pApps->GetAt(i);
                    if (pApp == NULL || IsLongAppointment(*pApp) != bAllDayPass || !IsAppointmentInDate(*pApp, day) ||
                        pApp->IsDrawVisible(day))
                        continue;
                    // While this view's own drag is shown, the originals being moved are left out,
                    // as the overlay array is examined as the second source.
                    if (s == 0 && bOwnDrag && IsDragOverlayShown() && IsMovedByDrag(*pApp))
                        continue;
                    const CRect rectApp = pApp->GetDrawRect(day);
                    if (bAllDayPass)
                        nFlags |= rectApp.top < rect.top ? 1 : rectApp.bottom > rect.bottom ? 2 : 0;
                    else
                        nFlags |= HiddenSide(rectApp, rect, FALSE);
                }
            }
            if (nFlags == 0)
                continue;
            if (bAllDayPass)
                AdjustAllDayIcons(nFlags, rect);
            else
                AdjustDayIcons(nFlags, rect);
        }
    }
}

// With draw flag 0x2000 each cell gets its icons at its right edge; otherwise one pair serves the whole area, at
// the time bar's right edge, at the heights given.
void CUIXPlannerViewDay::AddAreaIcons(BYTE nFlags, const CRect& rect, XUIXRectArray& arUp, XUIXRectArray& arDown,
                                      int yAreaUp, int yAreaDown)
{
    if (m_pControl == NULL)
        return;
    const CSize size = m_pControl->GetUpDownImageSize();
    const BOOL bPerCell = (GetDrawFlags() & kDrawIconsPerDay) != 0;
    const int nInset = (GetDrawFlags() & kDrawIconsCentred) ? (m_nRowHeight - size.cy) / 2 : 0;
    const int xArea = m_rectTimeBar.right - size.cx;
    for (int nSide = 0; nSide < 2; nSide++) {
        XUIXRectArray& arIcons = nSide == 0 ? arUp : arDown;
        // The shared pair is added just once: after the first day supplies an icon, later days
        // find the array filled. This relies on ClearUpDownIcons having emptied the arrays
        // beforehand.
        if (!(nFlags & (1 << nSide)) || (!bPerCell && !arIcons.IsEmpty()))
            continue;
        CPoint point(xArea, nSide == 0 ? yAreaUp : yAreaDown);
        if (bPerCell)
            point = CPoint(rect.right - size.cx,
                           nSide == 0 ? rect.top + nInset : rect.bottom - size.cy - nInset - 1);
        CRect rectIcon(point, size);
        arIcons.Add(rectIcon);
    }
}

void CUIXPlannerViewDay::AdjustDayIcons(BYTE nFlags, const CRect& rectCell)
{
    const int cy = m_pControl != NULL ? m_pControl->GetUpDownImageSize().cy : 0;
    AddAreaIcons(nFlags, rectCell, m_arUpIcons, m_arDownIcons,
                 m_rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight + 1, m_rectTimeBar.bottom - cy - 1);
}

void CUIXPlannerViewDay::AdjustAllDayIcons(BYTE nFlags, const CRect& rect)
{
    const int cy = m_pControl != NULL ? m_pControl->GetUpDownImageSize().cy : 0;
    AddAreaIcons(nFlags, rect, m_arUpAllDayIcons, m_arDownAllDayIcons, m_rectTimeBar.top + m_nHeaderHeight + 1,
                 m_rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight - cy - 1);
}

// Scrolls just far enough to show the appointment, judging by its first drawing record. Returns
// TRUE when no scrolling is needed, FALSE when it has no usable rectangle or the position cannot
// change, and otherwise the result of the scroll handler.
BOOL CUIXPlannerViewDay::EnsureVisible(const CUIXAppointment* pApp, BOOL bPartial)
{
    if (pApp == NULL)
        return FALSE;
    const BOOL bAllDay = IsLongAppointment(*pApp);
    // Without a header scroll bar the all-day area cannot be scrolled, so the request counts as
    // fulfilled.
    if (bAllDay && (m_pControl == NULL || !m_pControl->IsHeaderScrollBar()))
        return TRUE;
    CRect rect = pApp->GetDrawRect();
    BOOL bVisible = pApp->IsDrawVisible();
    if (const CUIXAppointmentDrawStructEx* pPart = FirstPart(*pApp)) {
        rect = pPart->GetRect();
        bVisible = pPart->IsVisible();
        if (bPartial && !bVisible) {
            const CUIXAppointmentDSExMap& parts = pApp->GetDrawParts();
            for (INT_PTR i = 0; i < parts.GetCount(); i++)
                if (parts.GetPart(i)->IsVisible())
                    return TRUE;
        }
    }
    if (rect.IsRectEmpty() || m_arDayRects.IsEmpty())
        return FALSE;

    const int nGridTop = m_arDayRects[0].top;
    int nTop = nGridTop;
    int nBottom = m_arDayRects[0].bottom;
    int nStep = m_nRowHeight;
    // The pointer lets the same calculation serve both scroll positions; the all-day branch
    // redirects it together with the matching limits and step.
    int* pPos = &m_nScrollPos;
    int nMax = m_nScrollMax;
    int nPage = m_nScrollPage;
    if (bAllDay) {
        nTop = nGridTop - m_nHeaderAllDayHeight + 1;
        nBottom = nGridTop;
        nStep = m_nRowHeight + 2;
        pPos = &m_nHeaderScrollPos;
        nMax = m_nHeaderScrollMax;
        nPage = m_nHeaderScrollPage;
        rect.top--;
        rect.bottom += 2;
        bPartial = FALSE;
    }
    // Makes up for the one pixel PlaceTimed subtracts, so that an appointment in the first visible
    // row has its top exactly at nTop.
    rect.OffsetRect(0, 1);
    if (bVisible && (bPartial || (rect.top >= nTop && rect.bottom <= nBottom)))
        return TRUE;
    if (nStep <= 0)
        return FALSE;
    // Scrolling down brings the bottom edge to the end of the page. With nTop 100, steps of 20 and
    // a page of 10, a bottom at 340 gives 12 - 10, so two rows.
    int nChange = (rect.bottom - nTop) / nStep - nPage;
    // An appointment above the area, or taller than it, is aligned by its top instead, so its
    // beginning is what shows.
    if (rect.top < nTop || rect.Height() > nBottom - nTop)
        nChange = (rect.top - nTop) / nStep;
    // The highest position a Windows scroll bar reaches is its maximum less the page plus one.
    // Zero is applied last and wins when the page exceeds the range.
    const int nNew = std::max(0, std::min(*pPos + nChange, nMax - nPage + 1));
    if (nNew == *pPos)
        return FALSE;
    *pPos = nNew;
    CScrollBar* pBar = NULL;
    if (m_pControl != NULL)
        pBar = bAllDay ? m_pControl->GetHeaderScrollBarCtrl(SB_VERT) : m_pControl->GetScrollBarCtrl(SB_VERT);
    return CUIXPlannerView::OnVScroll(SB_THUMBPOSITION, nNew, pBar);
}

void CUIXPlannerViewDay::StartEditAppointment(CUIXAppointment* pApp)
{
    if (!PrepareEdit(pApp))
        return;
    // A timed appointment whose top is scrolled out of the grid is not edited.
    if (!IsLongAppointment(*pApp) && pApp->GetDrawRect().top < m_rectView.top)
        return;
    pApp->StartEdit(m_pControl);
}
