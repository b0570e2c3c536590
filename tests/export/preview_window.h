// The right-hand view as the preview fills it, for tests under Wine: a top-level window with a record list
// (report view) and a script pane (multi-line read-only edit) as children. The window keeps the paging messages
// the engine sends it (the list's parent receives them).
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "CorvaneMessages.h"

class PreviewWindow
{
public:
    struct Message
    {
        UINT nMessage;
        WPARAM wParam;
        LPARAM lParam;
    };

    PreviewWindow(int nWidth = 800, int nHeight = 600)
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&init);
        static const wchar_t kClassName[] = L"ExportTestPreview";
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass);
        // Shown without taking the activation: the program runs beside others that hold the foreground.
        m_hWnd = CreateWindowExW(0, kClassName, L"Preview", WS_POPUP, 0, 0, nWidth, nHeight, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_Parent.Attach(m_hWnd);
        CRect rect(0, 0, nWidth, nHeight);
        m_List.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | LVS_REPORT | LVS_SHOWSELALWAYS, rect, &m_Parent, 300);
        m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        m_Edit.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL |
                          ES_AUTOVSCROLL,
                      CRect(0, 20, nWidth, nHeight), &m_Parent, 301);
    }

    ~PreviewWindow()
    {
        m_Edit.DestroyWindow();
        m_List.DestroyWindow();
        m_Parent.Detach();
        DestroyWindow(m_hWnd);
    }

    CListCtrl& List() { return m_List; }
    CEdit& Edit() { return m_Edit; }
    HWND Handle() const { return m_hWnd; }

    std::vector<Message> messages;

    // The last message of a kind; null when none came.
    const Message* Last(UINT nMessage) const
    {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->nMessage == nMessage)
                return &*it;
        return nullptr;
    }

    std::wstring ItemText(int nItem, int nColumn) const
    {
        CString text = m_List.GetItemText(nItem, nColumn);
        return std::wstring(static_cast<LPCWSTR>(text));
    }

    std::wstring EditText() const
    {
        CString text;
        m_Edit.GetWindowText(text);
        return std::wstring(static_cast<LPCWSTR>(text));
    }

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        PreviewWindow* pWindow = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pWindow != nullptr && nMessage >= UWM_GET_TREE_CTRL && nMessage <= UWM_SAVING_STATE) {
            pWindow->messages.push_back({nMessage, wParam, lParam});
            return 0;
        }
        return DefWindowProcW(hWnd, nMessage, wParam, lParam);
    }

    HWND m_hWnd;
    CWnd m_Parent;
    CListCtrl m_List;
    CEdit m_Edit;
};
