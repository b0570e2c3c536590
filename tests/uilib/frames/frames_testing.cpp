// The frame tests' look, frame, view and pictures.
#include "frames_testing.h"

// Gives the frame tests a look that paints captions in flat known colours and a frame that logs
// the messages it gets, so that a test can check both pixels and behaviour. The look's settings
// and records are static, so tests reach them without holding the manager that the library
// creates. AddView fills a frame with a view, and SaveScreenPicture keeps an optional picture of
// the result.
IMPLEMENT_DYNCREATE(CFramesLook, CUIXVisualManager)

BOOL CFramesLook::ownerDraw = TRUE;
BOOL CFramesLook::smallBorders = TRUE;
CSize CFramesLook::buttonSize(25, 22);
std::vector<CRect> CFramesLook::paints;
std::vector<CRect> CFramesLook::firstButtonAtPaint;
int CFramesLook::smallBorderQueries = 0;

BOOL CFramesLook::OnNcPaint(CWnd* pWnd, const CObList& buttons, CRect rectRedraw)
{
    paints.push_back(rectRedraw);
    // An empty list still adds an empty rectangle, so entry n here belongs to entry n of paints.
    firstButtonAtPaint.push_back(buttons.IsEmpty() ? CRect() : ((CUIXFrameCaptionButton*)buttons.GetHead())->GetRect());
    CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd);
    if (pFrame == NULL)
        return FALSE;
    CWindowDC dc(pWnd);
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    // A window DC starts at the window's own corner: a frame at (100,100)-(600,450) is filled as
    // (0,0)-(500,350).
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    if (!rectRedraw.IsRectEmpty())
        dc.IntersectClipRect(rectRedraw);

    // The frame border, then the caption band over it, then the buttons.
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    pWnd->ClientToScreen(rectClient);
    CRect rectFrame;
    pWnd->GetWindowRect(rectFrame);
    rectClient.OffsetRect(-rectFrame.TopLeft());
    // Without this the border fill, which covers the whole window, would wipe out the client area.
    dc.ExcludeClipRect(rectClient);
    dc.FillSolidRect(rectWindow, kFrameBorder);
    dc.FillSolidRect(pFrame->GetFrameImpl().GetCaptionRect(), kCaptionFace);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)buttons.GetNext(pos);
        CRect rect = pButton->GetRect();
        dc.FillSolidRect(rect, pButton->pushed ? kButtonPressed : pButton->focused ? kButtonHot : kButtonFace);
        pButton->OnDraw(&dc, TRUE);
    }
    return TRUE;
}

CPoint CTestFrame::CaptionToScreen(CPoint pt)
{
    // Caption coordinates are window coordinates: the window's top-left corner is their origin.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return pt + rectWindow.TopLeft();
}

LRESULT CTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system uses the low four bits itself, so 0xF012 is recorded as 0xF010. SC_KEYMENU passes
    // through unrecorded.
    if (message == WM_SYSCOMMAND && !runSysCommands && (wParam & 0xFFF0) != SC_KEYMENU) {
        sysCommands.push_back((UINT)(wParam & 0xFFF0));
        return 0;
    }
    if (message == WM_COMMAND)
        commands.push_back(LOWORD(wParam));
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
        // The system menu is being tracked: read it, then end the menu.
        CMenu* pMenu = GetSystemMenu(FALSE);
        // A missing item also yields -1, the value that stands for a menu never tracked.
        maximizeStateInMenu = (int)pMenu->GetMenuState(SC_MAXIMIZE, MF_BYCOMMAND);
        restoreStateInMenu = (int)pMenu->GetMenuState(SC_RESTORE, MF_BYCOMMAND);
        ::EndMenu();
    }
    return CUIXFrameWnd::WindowProc(message, wParam, lParam);
}

CTestView* AddView(CFrameWnd* pFrame)
{
    CTestView* pView = new CTestView;
    CRect rect;
    pFrame->GetClientRect(rect);
    // RecalcLayout gives the space left by the bars to the child with this id.
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, pFrame, AFX_IDW_PANE_FIRST)) {
        delete pView;
        return NULL;
    }
    pFrame->SetActiveView(pView);
    pFrame->RecalcLayout();
    return pView;
}

void SaveScreenPicture(const CRect& rect, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    HDC hScreen = ::GetDC(NULL);
    Canvas shot(rect.Width(), rect.Height());
    ::BitBlt(shot.dc, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    shot.Save(CString(szFolder) + _T("\\") + lpszName + _T(".bmp"));
}
