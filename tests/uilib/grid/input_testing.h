// Helpers of the grid's editing, keyboard and mouse tests:
//   KeyDown, Char     - a key or a character to the window that has the focus
//   HeldKey           - holds Ctrl, Shift or Alt down through SendInput while it lives
//   RealMoveTo, RealButton - the real cursor and left button through SendInput (controls_testing.h sends them)
//   InputTest         - a fixture: a grid in a top-level window in front, with rows of texts or numbers
#pragma once
#include "controls/controls_testing.h"
#include "grid_testing.h"
#include "pump_testing.h"

#include <string>

// A key press as the focused window receives it; answers that window.
inline HWND KeyDown(UINT nKey, UINT message = WM_KEYDOWN)
{
    HWND hFocus = ::GetFocus();
    DispatchAsLoop(hFocus, message, nKey, 1);
    return hFocus;
}

inline void Char(wchar_t ch)
{
    DispatchAsLoop(::GetFocus(), WM_CHAR, ch, 1);
}

// The key goes through the system's input as a user's would (GetAsyncKeyState reads it); its own messages are
// handled, except Alt's, which would start the owner's menu mode.
class HeldKey : public ScopedKey
{
public:
    explicit HeldKey(WORD wVk) : ScopedKey(wVk, wVk != VK_MENU) {}
};

// The cursor to a client point of the window, the move handled.
inline void RealMoveTo(CWnd* pWnd, CPoint point)
{
    pWnd->ClientToScreen(&point);
    RealMouseAt(point);
}

// The left button down or up where the cursor is, waited for until the window has handled it.
inline void RealButton(BOOL bDown)
{
    RealMouseButton(bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    PumpUntil([&] { return ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) == (bDown != FALSE); }, 2000);
    Pump(20);
}

class InputTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        owner.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        owner.SetForegroundWindow();
        // Gaining the focus resets the keyboard's state: that happens before any test sends a key.
        PumpUntil([&] { return ::GetForegroundWindow() == owner.GetSafeHwnd(); }, 2000);
        Pump(50);
    }
    void TearDown() override
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        GridTest::TearDown();
    }
    // nColumns columns of 80 pixels and nRows rows of texts "r<row>c<column>", laid out, with the focus.
    void MakeGrid(int nColumns, int nRows, const CRect& rect = CRect(0, 0, 400, 280))
    {
        CreateGrid(rect);
        for (int i = 0; i < nColumns; i++)
            AddColumns({80});
        for (int r = 0; r < nRows; r++) {
            CUIXGridRow* pRow = grid.CreateRow(0);
            for (int c = 0; c < nColumns; c++) {
                CString strText;
                strText.Format(_T("r%dc%d"), r, c);
                pRow->AddItem(new CUIXGridItem(_variant_t((LPCTSTR)strText)));
            }
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        grid.SetFocus();
    }
    CUIXGridItem* Item(int nRow, int nColumn) const { return grid.GetRow(nRow)->ItemAt(nColumn); }
    CPoint CellCenter(int nRow, int nColumn) const { return Item(nRow, nColumn)->GetRect().CenterPoint(); }
    void Select(int nRow, int nColumn)
    {
        grid.SetCurSel(CUIXGridCellId(nRow, nColumn), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    }
    CWnd* Editor() const
    {
        CUIXGridRow* pRow = grid.GetActiveRow();
        return pRow != NULL ? pRow->GetInPlaceEditWnd() : NULL;
    }
    std::wstring EditorText() const
    {
        CString strText;
        if (Editor() != NULL)
            Editor()->GetWindowText(strText);
        return (LPCTSTR)strText;
    }
    // A press and a release at a client point of the grid, each through the pre-translation.
    void Click(CPoint point)
    {
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
    }
};
