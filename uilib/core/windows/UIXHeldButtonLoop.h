// The modal loop of a gesture made with a mouse button held down on a window that holds the capture: the move of a
// torn-off bar, the resize of a popup. As the platform's own move loop does, it never waits for a release that
// cannot come: it ends when the button comes up (its release; a mouse message that says the button is up; or, when
// no message is waiting, the button found up, for a release that went to another window or program), when the
// capture goes to another window, on Escape or a press of another button, and when the application quits.
//   CUIXHeldButtonLoop
#pragma once
#include <afxwin.h>

class CUIXHeldButtonLoop
{
public:
    enum End {
        endNone,      // still held
        endReleased,  // the button came up: the gesture is done
        endCancelled, // capture lost, Escape, another button
        endQuit       // WM_QUIT (posted again for the loop that owns it)
    };

    // The loop of hWnd, which takes the capture unless it holds it already; nButton is VK_LBUTTON or VK_RBUTTON.
    explicit CUIXHeldButtonLoop(HWND hWnd, UINT nButton = VK_LBUTTON);
    // Gives the capture back if the window still holds it.
    ~CUIXHeldButtonLoop();
    CUIXHeldButtonLoop(const CUIXHeldButtonLoop&) = delete;
    CUIXHeldButtonLoop& operator=(const CUIXHeldButtonLoop&) = delete;

    // Waits for the next message the gesture's owner handles: a mouse move made with the button down, or any
    // message that is no mouse or key input, which the owner dispatches. FALSE once the loop has ended (GetEnd
    // says how); the message that ended it is taken by the loop.
    BOOL Next(MSG& msg);
    End GetEnd() const { return m_end; }

    // Paints the windows that wait for it (what a hidden popup uncovered) before a gesture starts, without
    // waiting for anything; FALSE when the application is quitting (the quit is posted again).
    static BOOL PaintPending();

    // Whether the mouse button (VK_LBUTTON or VK_RBUTTON, as the user has them, swapped or not) is down now.
    static BOOL IsButtonDown(UINT nButton);

private:
    BOOL Ends(End end)
    {
        m_end = end;
        return FALSE;
    }
    BOOL Take(const MSG& msg);

    HWND m_hWnd;
    UINT m_nButton;
    End m_end = endNone;
};
