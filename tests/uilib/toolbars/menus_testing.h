// Helpers of the menu tests:
//   CMenuFrame      - a frame that keeps the commands (WM_COMMAND and WM_SYSCOMMAND) its menus send it
//   LoadTestMenu    - the popup of one of the tests' menu resources, owned by a CMenu
//   MenuShowDelayScope - the class-wide submenu delay read afresh by the next bar, restored afterwards
//   SetCursorTo     - puts the real cursor on a window point (the menu code reads the cursor position)
//   CloseAllPopups  - closes whatever popup chain a test left open
//   MenuWindowTest  - a fixture with a shown frame, the cursor parked in the screen corner and no popup left after
#pragma once
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"

#include "pump_testing.h"

#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CMenuFrame : public CFrameWnd
{
public:
    CMenuFrame()
    {
        m_bAutoMenuEnable = FALSE;
        Create(NULL, _T("Menus"), WS_OVERLAPPEDWINDOW, CRect(100, 100, 700, 500));
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0)
            commands.push_back((UINT)LOWORD(wParam));
        if (message == WM_SYSCOMMAND && wParam >= 0xF000 && wParam < 0xF1F0 && wParam != (WPARAM)SC_KEYMENU)
            systemCommands.push_back((UINT)wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Every command counts as handled, so that no item is grayed for want of a handler.
        if (nCode == (int)CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            ((CCmdUI*)pExtra)->Enable(TRUE);
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    std::vector<UINT> commands;
    std::vector<UINT> systemCommands;
};

// The popup of a menu resource of the test program; the CMenu owns the whole menu.
inline HMENU LoadTestMenu(CMenu& menu, UINT uiId)
{
    menu.LoadMenu(uiId);
    return ::GetSubMenu(menu.GetSafeHmenu(), 0);
}

class MenuShowDelayScope
{
public:
    explicit MenuShowDelayScope(int nDelay = -1) : m_nSaved(CUIXPopupMenuBar::MenuShowDelay)
    {
        CUIXPopupMenuBar::MenuShowDelay = nDelay;
    }
    ~MenuShowDelayScope() { CUIXPopupMenuBar::MenuShowDelay = m_nSaved; }

private:
    int m_nSaved;
};

inline void SetCursorTo(CWnd* pWnd, CPoint ptClient)
{
    pWnd->ClientToScreen(&ptClient);
    ::SetCursorPos(ptClient.x, ptClient.y);
}

// Closes whatever popup chain a test left open.
inline void CloseAllPopups()
{
    for (int i = 0; i < 10; i++) {
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        if (pPopup == NULL)
            break;
        pPopup->DestroyWindow();
        Pump();
    }
}

class MenuWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CMenuFrame>();
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->UpdateWindow();
        // The cursor rests away from where the popups open.
        ::SetCursorPos(1, 1);
    }
    void TearDown() override
    {
        CloseAllPopups();
        frame->DestroyWindow();
        frame.release(); // a frame deletes itself with its window
    }
    void Key(CUIXPopupMenu* pPopup, UINT nKey) { DispatchAsLoop(pPopup->m_hWnd, WM_KEYDOWN, nKey, 0); }

    std::unique_ptr<CMenuFrame> frame;
    CMenu menu;
};
