/*
 * Remembers where a docking bar last stood, with separate records for its docked and its floating
 * place beside the data on frame, row and slider. SetInfo carries over just the docked or the
 * floating half, while Copy takes both halves together with the dock bar and row. Neither touches
 * the owner, which comes from the constructor. The default slider is kept as a window handle and
 * turned back into an object on request.
 */
#include "UIXRecentDockInfo.h"

#include "UIXSlider.h"

namespace {

void CopyList(CList<HWND, HWND>& target, const CList<HWND, HWND>& source)
{
    target.RemoveAll();
    // AddTail takes a pointer to a non-const list though it only reads it, hence the cast.
    target.AddTail(const_cast<CList<HWND, HWND>*>(&source));
}

} // namespace

CUIXRecentContainerInfo::CUIXRecentContainerInfo() : rect(0, 0, 30, 30), percent(50), leftPart(TRUE), recentBars(10)
{
}

// Leaves leftPart as it was; Copy adds it.
void CUIXRecentContainerInfo::SetInfo(const CUIXRecentContainerInfo& other)
{
    rect = other.rect;
    percent = other.percent;
    CopyList(recentBars, other.recentBars);
}

void CUIXRecentContainerInfo::Copy(const CUIXRecentContainerInfo& other)
{
    SetInfo(other);
    leftPart = other.leftPart;
}

CUIXRecentDockInfo::CUIXRecentDockInfo(CUIXControlBar* pOwner)
    : recentFloatingRect(10, 10, 110, 110), recentFrameAlignment(CBRS_ALIGN_LEFT), recentRowIndex(0),
      recentDockBar(NULL), recentDockBarRow(NULL), recentDefaultSlider(NULL), recentMiniFrame(NULL), owner(pOwner)
{
}

void CUIXRecentDockInfo::SetInfo(BOOL bDocked, const CUIXRecentDockInfo& other)
{
    if (bDocked) {
        recentFrameAlignment = other.recentFrameAlignment;
        recentDefaultSlider = other.recentDefaultSlider;
        dockedInfo.SetInfo(other.dockedInfo);
    } else {
        recentFloatingRect = other.recentFloatingRect;
        recentMiniFrame = other.recentMiniFrame;
        floatingInfo.SetInfo(other.floatingInfo);
    }
}

void CUIXRecentDockInfo::Copy(const CUIXRecentDockInfo& other)
{
    recentFloatingRect = other.recentFloatingRect;
    recentFrameAlignment = other.recentFrameAlignment;
    recentRowIndex = other.recentRowIndex;
    recentDockBar = other.recentDockBar;
    recentDockBarRow = other.recentDockBarRow;
    recentDefaultSlider = other.recentDefaultSlider;
    recentMiniFrame = other.recentMiniFrame;
    dockedInfo.Copy(other.dockedInfo);
    floatingInfo.Copy(other.floatingInfo);
}

void CUIXRecentDockInfo::SaveListOfRecentBars(const CList<HWND, HWND>& lstBars, BOOL bDocked)
{
    CopyList(Record(bDocked).recentBars, lstBars);
}

CUIXSlider* CUIXRecentDockInfo::GetRecentDefaultSlider() const
{
    // A handle whose window is gone, or belongs to another class, gives NULL here instead of a
    // stale pointer.
    return DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(recentDefaultSlider));
}
