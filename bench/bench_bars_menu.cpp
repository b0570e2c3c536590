// Part o of bench_docking: the bars at the edge of the docking framework.
//
//   o. captionbar  a caption bar 1280 pixels wide whose message holds 40 marked-up pieces (plain, hyperlink and
//                  bold in turn): one layout and one paint into a memory DC (goal: 2 ms)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "UIXCaptionBar.h"
#include "UIXDrawManager.h"

#include <string>

namespace {

const CSize kFrameSize(1280, 400);
const int kPieces = 40;

class CaptionBench
{
public:
    CaptionBench()
    {
        frame.CreateWithClient(_T("Caption bar"), kFrameSize);
        bar.Create(WS_CHILD | WS_VISIBLE | CBRS_TOP, &frame, 0xE950);
        frame.AddControlBar(&bar);
        CString strMessage;
        for (int i = 0; i < kPieces; i++) {
            CString strWord;
            strWord.Format(_T("piece %d "), i);
            switch (i % 3) {
            case 0:
                strMessage += strWord;
                break;
            case 1:
                strMessage += _T("\b") + strWord + _T("\b");
                break;
            default:
                strMessage += _T("\b\b") + strWord + _T("\b\b");
                break;
            }
        }
        bar.SetText(strMessage);
        bar.SetButton(_T("Details"), 0x8123, CUIXCaptionBar::ALIGN_RIGHT, TRUE);
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        frame.RecalcLayout();

        CRect rectClient;
        bar.GetClientRect(rectClient);
        bitmap = CUIXDrawManager::CreateDibSection32(rectClient.Size());
        dc.CreateCompatibleDC(NULL);
        oldBitmap = ::SelectObject(dc.GetSafeHdc(), bitmap);
    }
    ~CaptionBench()
    {
        ::SelectObject(dc.GetSafeHdc(), oldBitmap);
        ::DeleteObject(bitmap);
    }

    double LayoutAndPaint()
    {
        const int kRepeats = 50;
        Stopwatch watch;
        for (int i = 0; i < kRepeats; i++) {
            bar.AdjustLayout();
            bar.DoPaint(&dc);
        }
        ::GdiFlush();
        return watch.Seconds() * 1000.0 / kRepeats;
    }

private:
    CBenchDockFrame frame;
    CUIXCaptionBar bar;
    CDC dc;
    HBITMAP bitmap = NULL;
    HGDIOBJ oldBitmap = NULL;
};

} // namespace

void RunBarsMenuParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("o") == std::string::npos)
        return;
    CaptionBench bench;
    printf("caption bar: 1280 wide, %d marked-up pieces; best of %d rounds of 50\n", kPieces, nRounds);
    using Part = BenchPart<CaptionBench>;
    const Part all[] = {
        {'o', "captionbar", 2.0, &CaptionBench::LayoutAndPaint},
    };
    RunParts(bench, all, parts, nRounds);
}
