// The tasks pane's painting: background, group captions and areas, tasks and the scroll buttons, all through
// the visual manager, double-buffered.
#include "UIXTasksPane.h"

#include "UIXMemDC.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"
#include "UIXVisualManager.h"

namespace {

// Menu glyphs of the scroll buttons: up and down arrows.
const int kScrollUpGlyph = 7;
const int kScrollDownGlyph = 0;

} // namespace

void CUIXTasksPane::OnPaint()
{
    // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CUIXTasksPane::DoPaint(CDC* pDCPaint)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // Only the part being painted is buffered (after a scroll, the strip that came into view).
    CRect rectBuffer = rectClient;
    CRect rectClip;
    // With an empty clip box, or one outside the client area, the buffer covers the whole client
    // area.
    if (pDCPaint->GetClipBox(rectClip) != NULLREGION && rectClip.IntersectRect(rectClip, rectClient))
        rectBuffer = rectClip;
    CUIXMemDC memDC(*pDCPaint, rectBuffer, backBuffer);
    CDC* pDC = &memDC.GetDC();
    CRect rectBorder;
    rectBorder.SetRectEmpty();
    if (IsToolBox()) {
        rectBorder = rectClient;
        // The base OnDrawTasks ignores the rectangle passed to it and works from tasksArea, so
        // this inset matters only to an override.
        rectClient.DeflateRect(1, 1);
    }
    OnDrawTasks(pDC, rectClient);
    // The border comes last so that the background and the tasks cannot cover it.
    if (!rectBorder.IsRectEmpty())
        CUIXVisualManager::GetInstance()->OnDrawTasksPaneBorder(pDC, rectBorder);
}

void CUIXTasksPane::OnFillBackground(CDC* pDC, CRect rectFill)
{
    CUIXVisualManager::GetInstance()->OnFillTasksPaneBackground(pDC, rectFill);
}

void CUIXTasksPane::FillGroupArea(CDC* pDC, CUIXTasksPaneGroup* pGroup)
{
    // The background comes from the manager's OnDrawTasksSeparator, given the whole group
    // rectangle, so changing that method also changes group areas.
    CUIXVisualManager::GetInstance()->OnDrawTasksSeparator(pDC, pGroup, pGroup->rect, 0, FALSE, FALSE);
}

void CUIXTasksPane::DrawTaskFocusRect(CDC* pDC, CUIXTasksPaneTask* pTask)
{
    CUIXVisualManager::GetInstance()->OnDrawTasksFocusRect(pDC, pTask->rect);
}

void CUIXTasksPane::DrawGroupCaptionFocusRect(CDC* pDC, CUIXTasksPaneGroup* pGroup)
{
    CUIXVisualManager::GetInstance()->OnDrawTasksFocusRect(pDC, pGroup->captionRect);
}

void CUIXTasksPane::OnDrawTasks(CDC* pDC, CRect /*rectWorkArea*/)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The fill starts higher by the rows scrolled away, so a background that varies with height
    // moves with the content: at scrollPosition 3 and rowHeight 20 it starts 60 pixels above the
    // tasks area.
    OnFillBackground(pDC, CRect(tasksArea.left, tasksArea.top - scrollPosition * rowHeight, tasksArea.right,
                                tasksArea.bottom));
    CSize sizeBorder;
    GetGroupAreaBorderSize(sizeBorder);
    // Only what can be seen is drawn: a long page scrolled far has most of its groups out of view.
    CRect rectVisible;
    GetClientRect(rectVisible);
    CRect rectClip;
    if (pDC->GetClipBox(rectClip) != NULLREGION && rectClip.IntersectRect(rectClip, rectVisible))
        rectVisible = rectClip;
    auto isVisible = [&rectVisible](const CRect& rect) {
        // Only vertical overlap counts, and touching edges do not: with 100 to 200 visible, a task
        // at 80 to 100 is skipped and one at 199 to 219 is drawn.
        return rect.bottom > rectVisible.top && rect.top < rectVisible.bottom;
    };
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        CRect rectGroup;
        // UnionRect ignores an empty rectangle, so a group without a caption is tested by its task
        // area alone.
        rectGroup.UnionRect(pGroup->captionRect, pGroup->rect);
        if (!isVisible(rectGroup))
            continue;
        const BOOL bOpen = IsGroupShownOpen(pGroup);
        if (bOpen && !pGroup->rect.IsRectEmpty())
            FillGroupArea(pDC, pGroup);
        if (!pGroup->captionRect.IsRectEmpty())
            pManager->OnDrawTasksGroupCaption(pDC, pGroup, pGroup == hotGroup, FALSE, canCollapse);
        if (bOpen && !pGroup->rect.IsRectEmpty()) {
            if (sizeBorder.cx > 0 || sizeBorder.cy > 0)
                pManager->OnDrawTasksGroupAreaBorder(pDC, pGroup->rect, pGroup->isSpecial, pGroup->name.IsEmpty());
            for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
                CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask);
                // A task with a child window is left out because that window paints itself.
                if (pTask->window != NULL || !pTask->visible || !isVisible(pTask->rect))
                    continue;
                CRgn rgn;
                rgn.CreateRectRgnIndirect(pTask->rect);
                // The clip keeps long text inside the task's rectangle. GDI copies the region, so
                // the local one may be destroyed after each pass.
                pDC->SelectClipRgn(&rgn);
                const BOOL bFocused = active && pTask == focusedTask;
                pManager->OnDrawTask(pDC, pTask, &taskImages, pTask == hotTask, bFocused);
                pDC->SelectClipRgn(NULL);
                // The focus rectangle is drawn after the clip is lifted, and only while the pane
                // is active, even if focusedTask is set.
                if (bFocused)
                    DrawTaskFocusRect(pDC, pTask);
            }
        }
        if (active && pGroup == focusedGroup)
            DrawGroupCaptionFocusRect(pDC, pGroup);
    }
    if (useScrollButtons) {
        if (scrollPosition > 0)
            pManager->OnDrawTasksPaneScrollButton(pDC, scrollUpRect, 1, kScrollUpGlyph, scrollDirection == -1);
        // With scrollRange 10 and scrollPage 4, the down button shows at positions 0 to 6 and
        // disappears at 7.
        if (CanScrollDown())
            pManager->OnDrawTasksPaneScrollButton(pDC, scrollDownRect, 1, kScrollDownGlyph, scrollDirection == 1);
    }
}
