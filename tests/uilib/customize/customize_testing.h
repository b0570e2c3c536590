// Answering the modal windows the customization code opens, as a user would, while the code waits for them:
//   AnswerDialog(idControl, script) - from inside the next modal loop, runs the script on the first visible
//                                     top-level dialog of this thread that holds a control with that id (a
//                                     message box holds IDYES, for instance); gives up after about ten seconds
//   ClickDialogButton(hDlg, id)     - a mouse click on one of a dialog's buttons
//   CCustomizeTestApp theApp        - the program's application; with an answer set, its message boxes are not
//                                     shown but recorded and answered
//   StaticTexts(hDlg)               - the texts of the dialog's static controls, joined
//   CloseCustomizeSheet()           - destroys the current customize sheet, if any, and stops answering boxes
#pragma once
#include <afxwin.h>

#include "UIXToolbarCustomize.h"
#include "pump_testing.h"

#include <functional>

class CCustomizeTestApp : public CWinApp
{
public:
    CCustomizeTestApp() : CWinApp(_T("CustomizeTests")) {}

    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        if (answer == 0)
            return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
        prompts.Add(lpszPrompt);
        types.Add(nType);
        return answer;
    }

    // Non-zero: message boxes answer this at once.
    int answer = 0;
    CStringArray prompts;
    // The buttons and icon of each box asked.
    CUIntArray types;
};

extern CCustomizeTestApp theApp;

namespace customize_testing {

struct PendingAnswer
{
    int idControl = 0;
    std::function<void(HWND)> script;
    int ticks = 0;
    UINT_PTR timer = 0;
};

inline PendingAnswer& Pending()
{
    static PendingAnswer pending;
    return pending;
}

inline BOOL CALLBACK FindDialogWith(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    if (::IsWindowVisible(hWnd) && ::GetClassName(hWnd, cls, 32) && lstrcmp(cls, TEXT("#32770")) == 0 &&
        ::GetDlgItem(hWnd, Pending().idControl) != NULL) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

inline void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    PendingAnswer& pending = Pending();
    HWND hDlg = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialogWith, (LPARAM)&hDlg);
    if (hDlg == NULL && ++pending.ticks < 500)
        return;
    ::KillTimer(NULL, idEvent);
    pending.timer = 0;
    // Taken out first: the script may answer a dialog it opens itself, which sets a new pending script.
    std::function<void(HWND)> script = std::move(pending.script);
    if (hDlg != NULL)
        script(hDlg);
}

} // namespace customize_testing

inline void AnswerDialog(int idControl, std::function<void(HWND)> script)
{
    customize_testing::PendingAnswer& pending = customize_testing::Pending();
    pending.idControl = idControl;
    pending.script = std::move(script);
    pending.ticks = 0;
    pending.timer = ::SetTimer(NULL, 0, 20, customize_testing::AnswerTimer);
}

// The texts of a dialog's static controls, one after the other (a message box's question is one of them).
inline CString StaticTexts(HWND hDlg)
{
    CString strTexts;
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        TCHAR cls[32];
        if (!::GetClassName(hChild, cls, 32) || lstrcmpi(cls, TEXT("Static")) != 0)
            continue;
        TCHAR text[512] = {};
        ::GetWindowText(hChild, text, 511);
        strTexts += text;
    }
    return strTexts;
}

// A mouse click on a dialog's button: it takes its check (a radio button) and tells its dialog.
inline void ClickDialogButton(HWND hDlg, int idButton)
{
    ::SendMessage(::GetDlgItem(hDlg, idButton), BM_CLICK, 0, 0);
}

inline void CloseCustomizeSheet()
{
    theApp.answer = 0;
    if (g_pCustomizeSheet != NULL)
        g_pCustomizeSheet->DestroyWindow();
    Pump();
}
