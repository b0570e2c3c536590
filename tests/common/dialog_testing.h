// Finding the standard dialogs that other code shows, for tests that answer them as a user would:
//   ShownThreadDialog()  - the first visible standard dialog window ("#32770") of this thread, NULL when none
//   FirstEditOf(hDlg)    - the first visible edit control inside the window (at any depth), NULL when none
//   CutOffLabels(hDlg)   - the labels among the window's children whose text does not show whole in them
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace dialog_testing {

inline BOOL CALLBACK FindShownDialog(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    if (::IsWindowVisible(hWnd) && ::GetClassName(hWnd, cls, 32) && lstrcmp(cls, TEXT("#32770")) == 0) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

inline BOOL CALLBACK FindVisibleEdit(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    if (::GetClassName(hWnd, cls, 32) && lstrcmpi(cls, TEXT("Edit")) == 0 && ::IsWindowVisible(hWnd)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace dialog_testing

inline HWND ShownThreadDialog()
{
    HWND hDlg = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), dialog_testing::FindShownDialog, (LPARAM)&hDlg);
    return hDlg;
}

inline HWND FirstEditOf(HWND hDlg)
{
    HWND hEdit = NULL;
    ::EnumChildWindows(hDlg, dialog_testing::FindVisibleEdit, (LPARAM)&hEdit);
    return hEdit;
}

// The labels among a window's children (hidden ones too: they show in other modes) whose text does not show whole
// with the font each control draws with: statics wrap their words within their width as they draw (or keep one
// line), check boxes and radio buttons keep one line beside their box, group boxes one line in their top edge with
// a little room on either side. Each cut label comes back as "id \"text\": one line needs WxH, has WxH".
inline std::vector<std::wstring> CutOffLabels(HWND hDlg)
{
    std::vector<std::wstring> cut;
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        WCHAR cls[32] = {}, text[512] = {};
        ::GetClassNameW(hChild, cls, 32);
        if (::GetWindowTextW(hChild, text, 512) == 0)
            continue;
        const DWORD dwStyle = (DWORD)::GetWindowLongPtr(hChild, GWL_STYLE);
        RECT rectClient;
        ::GetClientRect(hChild, &rectClient);
        // Room the control keeps beside its text: the box of a check box or radio button with its gap, the edge
        // a group box's title stands clear of.
        RECT rectUnits = {12, 0, 4, 0};
        ::MapDialogRect(hDlg, &rectUnits);
        UINT uFormat = DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE;
        int nBeside = 0;
        if (lstrcmpiW(cls, L"Static") == 0) {
            const DWORD dwType = dwStyle & SS_TYPEMASK;
            if (dwType != SS_LEFT && dwType != SS_CENTER && dwType != SS_RIGHT && dwType != SS_LEFTNOWORDWRAP &&
                dwType != SS_SIMPLE)
                continue;
            if (dwType == SS_LEFT || dwType == SS_CENTER || dwType == SS_RIGHT)
                uFormat = DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK;
            if (dwStyle & SS_NOPREFIX)
                uFormat |= DT_NOPREFIX;
        } else if (lstrcmpiW(cls, L"Button") == 0) {
            const DWORD dwType = dwStyle & BS_TYPEMASK;
            if (dwType == BS_CHECKBOX || dwType == BS_AUTOCHECKBOX || dwType == BS_RADIOBUTTON ||
                dwType == BS_AUTORADIOBUTTON || dwType == BS_3STATE || dwType == BS_AUTO3STATE)
                nBeside = rectUnits.left;
            else if (dwType == BS_GROUPBOX)
                nBeside = 2 * rectUnits.right;
            else
                continue;
        } else {
            continue;
        }
        HDC hDC = ::GetDC(hChild);
        HFONT hFont = (HFONT)::SendMessage(hChild, WM_GETFONT, 0, 0);
        if (hFont == NULL)
            hFont = (HFONT)::SendMessage(hDlg, WM_GETFONT, 0, 0);
        HGDIOBJ hOldFont = ::SelectObject(hDC, hFont != NULL ? (HGDIOBJ)hFont : ::GetStockObject(SYSTEM_FONT));
        RECT rectText = {0, 0, rectClient.right - nBeside, 0};
        ::DrawTextW(hDC, text, -1, &rectText, uFormat);
        // What one line would take, for the report.
        RECT rectLine = {0, 0, 0, 0};
        ::DrawTextW(hDC, text, -1, &rectLine, (uFormat & ~DT_WORDBREAK) | DT_SINGLELINE);
        ::SelectObject(hDC, hOldFont);
        ::ReleaseDC(hChild, hDC);
        if (rectText.right + nBeside > rectClient.right || rectText.bottom > rectClient.bottom) {
            WCHAR line[640];
            wsprintfW(line, L"%d \"%s\": one line needs %dx%d, has %dx%d", ::GetDlgCtrlID(hChild), text,
                      (int)rectLine.right + nBeside, (int)rectLine.bottom, (int)rectClient.right,
                      (int)rectClient.bottom);
            cut.push_back(line);
        }
    }
    return cut;
}
