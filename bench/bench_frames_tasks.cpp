// The tasks-pane parts of bench_frames: a pane 260 x 800 of one page with 40 groups of 25 tasks each, the
// scroll buttons on, in a visible frame.
//
//   f. taskslay   one layout: the scroll state with its measuring pass, then the groups and tasks
//                 (goal: 5 ms at most)
//   g. taskspaint one full paint of the pane into a 32-bit DIB (goal: 15 ms at most)
//   h. tasksrow   one row scrolled by WM_VSCROLL, with its layout and its repaint on the screen
//                 (goal: 3 ms at most)
//   i. taskstog   one group collapsed or expanded without animation, laid out and repainted (goal: 5 ms at most)
#include "BenchParts.h"
#include "UIXDrawManager.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"

#include <string>

namespace {

const int kTaskGroups = 40;
const int kTasks = 25;
const int kTaskSteps = 50;

// A frame the bench owns.
class CTasksHost : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
};

struct TasksBench
{
    CTasksHost host;
    CUIXTasksPane pane;
    HBITMAP dib = NULL;
    CDC dc;

    BOOL Build()
    {
        if (!host.Create(NULL, _T("bench_frames tasks"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 860)))
            return FALSE;
        if (!pane.Create(_T("Tasks"), &host, CRect(0, 0, 260, 800), 1))
            return FALSE;
        pane.EnableAnimation(FALSE);
        for (int g = 0; g < kTaskGroups; g++) {
            CString strGroup;
            strGroup.Format(_T("Group %d"), g + 1);
            const int nGroup = pane.AddGroup(0, strGroup);
            for (int t = 0; t < kTasks; t++) {
                CString strTask;
                strTask.Format(_T("Task %d of group %d"), t + 1, g + 1);
                pane.AddTask(nGroup, strTask, -1, 1000 + g * kTasks + t);
            }
        }
        pane.RebuildPane();
        CRect rect;
        pane.GetClientRect(rect);
        dc.CreateCompatibleDC(NULL);
        dib = CUIXDrawManager::CreateDibSection32(rect.Size());
        ::SelectObject(dc.GetSafeHdc(), dib);
        return dib != NULL && pane.GetScrollRange() > 0;
    }
    void Close()
    {
        dc.DeleteDC();
        if (dib != NULL)
            ::DeleteObject(dib);
        pane.DestroyWindow();
        host.DestroyWindow();
    }

    double Layout()
    {
        Stopwatch watch;
        for (int i = 0; i < kTaskSteps; i++) {
            pane.AdjustLayoutRects();
            pane.RecalcLayout(FALSE);
        }
        return watch.Seconds() * 1000.0 / kTaskSteps;
    }
    double Paint()
    {
        Stopwatch watch;
        for (int i = 0; i < kTaskSteps; i++)
            pane.DoPaint(&dc);
        ::GdiFlush();
        return watch.Seconds() * 1000.0 / kTaskSteps;
    }
    // Down row by row, then back to the top (the return is not timed).
    double ScrollRow()
    {
        pane.SendMessage(WM_VSCROLL, SB_TOP);
        Stopwatch watch;
        for (int i = 0; i < kTaskSteps; i++)
            pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
        const double ms = watch.Seconds() * 1000.0 / kTaskSteps;
        pane.SendMessage(WM_VSCROLL, SB_TOP);
        return ms;
    }
    // The first group, collapsed and expanded in turn.
    double Toggle()
    {
        Stopwatch watch;
        for (int i = 0; i < kTaskSteps; i++)
            pane.ToggleGroup(pane.GetGroup(0), TRUE);
        return watch.Seconds() * 1000.0 / kTaskSteps;
    }
};

} // namespace

int RunTasksPaneParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("fghi") == std::string::npos)
        return 0;
    TasksBench bench;
    if (!bench.Build()) {
        printf("bench_frames: the tasks pane could not be built\n");
        return 1;
    }
    printf("bench_frames: tasks pane 260 x 800, %d groups of %d tasks, scroll buttons\n", kTaskGroups, kTasks);
    using Part = BenchPart<TasksBench>;
    const Part taskParts[] = {
        {'f', "taskslay", 5.0, &TasksBench::Layout},
        {'g', "tskpaint", 15.0, &TasksBench::Paint},
        {'h', "tasksrow", 3.0, &TasksBench::ScrollRow},
        {'i', "taskstog", 5.0, &TasksBench::Toggle},
    };
    RunParts(bench, taskParts, parts, nRounds);
    bench.Close();
    return 0;
}
