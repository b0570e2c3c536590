/*
 * Prints, for six window styles, the frame thickness measured on a real window beside the one the
 * library computes; it asserts nothing, so the output has to be read.
 */
#include "frames_testing.h"
#include "UIXGlobalUtils.h"
TEST(Probe, Borders)
{
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the second style carries only half of
    // it.
    DWORD styles[] = {WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW & ~WS_BORDER, WS_POPUP | WS_THICKFRAME, WS_POPUP | WS_THICKFRAME | WS_DLGFRAME, WS_POPUP|WS_DLGFRAME, WS_POPUP|WS_BORDER};
    for (DWORD s : styles) {
        CWnd w;
        w.CreateEx(0, AfxRegisterWndClass(0), _T("x"), s, CRect(100,100,400,300), NULL, 0);
        // Both rectangles must be in screen coordinates before their edges are subtracted.
        CRect rw, rc; w.GetWindowRect(rw); w.GetClientRect(rc); w.ClientToScreen(rc);
        CSize b = CUIXGlobalUtils::GetFrameSizeForStyle(s);
        // The top inset includes any caption, so the bottom one is the fair match for the computed
        // height.
        printf("style %08lx: client inset l%ld t%ld r%ld b%ld  computed %ldx%ld  SM_CXFRAME %d DLG %d PAD %d BORDER %d CAP %d\n", s,
            rc.left-rw.left, rc.top-rw.top, rw.right-rc.right, rw.bottom-rc.bottom, b.cx, b.cy,
            GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CXPADDEDBORDER), GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYCAPTION));
        w.DestroyWindow();
    }
}
