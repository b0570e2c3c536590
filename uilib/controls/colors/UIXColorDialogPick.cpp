/*
 * Picks a colour off the screen with a nested message loop that runs inside PickScreenColor until
 * picking turns FALSE. The handlers below are dispatched from that loop and share the flag with
 * it: a mouse move makes the pixel under the cursor the new colour, and a left click or a change
 * of application activation clears the flag. The loop itself deals with keys and the other mouse
 * buttons.
 */
#include "UIXColorDialog.h"

#include "UIXScreenWnd.h"

void CUIXColorDialog::OnSelect()
{
    PickScreenColor();
}

void CUIXColorDialog::PickScreenColor()
{
    CWinThread* pThread = AfxGetThread();
    // A second call while picking would start another loop inside the running one.
    if (picking || pThread == NULL)
        return;
    picking = TRUE;
    ::SetCursor(pickerCursor);
    CUIXScreenWnd* pScreen = new CUIXScreenWnd;
    if (!pScreen->Create(this)) {
        delete pScreen;
        // Left TRUE, the flag would make every later call return at the guard above.
        picking = FALSE;
        return;
    }
    SetForegroundWindow();
    BringWindowToTop();
    SetCapture();
    // Taken before the first mouse move can overwrite newColor, so that Escape can bring it back.
    const COLORREF clrSaved = newColor;

    while (picking) {
        MSG msg;
        if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The application is closing: stop picking and leave the quit for the loop that owns it.
            picking = FALSE;
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        // Key presses end here and are not dispatched; otherwise Return or Escape could act on the
        // dialog's own buttons.
        if (msg.message == WM_KEYDOWN) {
            if (msg.wParam == VK_RETURN) {
                picking = FALSE;
            } else if (msg.wParam == VK_ESCAPE) {
                SetNewColor(clrSaved);
                picking = FALSE;
            }
            continue;
        }
        if (msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN) {
            picking = FALSE;
            continue;
        }
        if (!pThread->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        pThread->OnIdle(0);
    }

    ::ReleaseCapture();
    pScreen->DestroyWindow();
    delete pScreen;
    picking = FALSE;
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SetForegroundWindow();
}

BOOL CUIXColorDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (picking) {
        ::SetCursor(pickerCursor);
        return TRUE;
    }
    return CUIXDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CUIXColorDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (picking) {
        CPoint ptScreen = point;
        // GetDC(NULL) covers the whole screen, so GetPixel needs screen coordinates.
        ClientToScreen(&ptScreen);
        HDC hScreen = ::GetDC(NULL);
        const COLORREF clr = ::GetPixel(hScreen, ptScreen.x, ptScreen.y);
        ::ReleaseDC(NULL, hScreen);
        SetNewColor(clr);
    }
    CUIXDialog::OnMouseMove(nFlags, point);
}

void CUIXColorDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (picking) {
        picking = FALSE;
        SetPageOne(GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
        SetPageTwo(GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
    }
    CUIXDialog::OnLButtonDown(nFlags, point);
}

void CUIXColorDialog::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    picking = FALSE;
    CUIXDialog::OnActivateApp(bActive, dwThreadID);
}
