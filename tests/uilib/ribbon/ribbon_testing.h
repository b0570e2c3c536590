// Helpers of the ribbon tests:
//   RecordingFrame - a library MDI frame that records the commands, the before-show and the list-highlight
//                    messages it receives, with update handlers for two test commands
//   RibbonHost     - that frame shown with a ribbon bar child, a category and a menu-mode popup bar
//   LoadTestStrips - the category's strips of 16 x 16 and 32 x 32 test images
//   MeasuringHost  - a RibbonHost with the test strips, a recording look and a canvas in the regular font
//   SolidIcon      - an icon of one colour
//   ScopedValue    - a variable holds a value while it lives
//   FocusEvents    - records the accessibility events the library raises while it lives
//   FocusInFrame   - the focus is on the frame or a window in it other than the ribbon bar
//   ShownKeyTips   - how many of the ribbon bar's key tips show
#pragma once
#include "UIXMDIFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "ribbon_test_res.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

class RecordingFrame : public CUIXMDIFrameWnd
{
public:
    ~RecordingFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    std::vector<UINT> commands;
    // (wParam, element) of each message.
    std::vector<std::pair<WPARAM, LPARAM>> beforeShow;
    std::vector<std::pair<WPARAM, LPARAM>> highlights;
    // Hit-test codes of the non-client presses sent to the frame (taken here: no move loop runs).
    std::vector<WPARAM> ncPresses;
    // What the update handlers answer.
    BOOL newEnabled = TRUE;
    int newCheck = 0;
    BOOL findRadio = FALSE;
    CString newText = _T("New\nN");
    BOOL recordNcPresses = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0) {
            commands.push_back((UINT)wParam);
            return 0;
        }
        if (message == UIXM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU)
            beforeShow.emplace_back(wParam, lParam);
        if (message == UIXM_ON_HIGHLIGHT_RIBBON_LIST_ITEM)
            highlights.emplace_back(wParam, lParam);
        if (message == WM_NCLBUTTONDOWN && recordNcPresses) {
            ncPresses.push_back(wParam);
            return 0;
        }
        return CUIXMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    afx_msg void OnUpdateNew(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(newEnabled);
        pCmdUI->SetCheck(newCheck);
        pCmdUI->SetText(newText);
    }
    afx_msg void OnUpdateFind(CCmdUI* pCmdUI) { pCmdUI->SetRadio(findRadio); }
    DECLARE_MESSAGE_MAP()
};

class RibbonHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Ribbon"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
        ASSERT_TRUE(ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 120), &frame, 0xE8FF));
        frame.ShowWindow(SW_SHOWNORMAL);
        category.ribbonBar = &ribbon;
        ribbon.activeCategory = &category;
        menuBar.panel->menuMode = TRUE;
        Pump();
    }
    void TearDown() override
    {
        ribbon.activeCategory = NULL;
        ribbon.DestroyWindow();
        frame.DestroyWindow();
    }
    // Puts the element on the ribbon at a place of the bar.
    void Place(CUIXBaseRibbonElement& element, const CRect& rect)
    {
        element.SetParentRibbonBar(&ribbon);
        element.rect = rect;
    }

    RecordingFrame frame;
    CUIXRibbonBar ribbon;
    CUIXRibbonCategory category;
    CUIXRibbonPanelMenuBar menuBar;
};

inline bool FocusInFrame(const CWnd& frame, const CWnd& ribbon)
{
    const HWND hFocus = ::GetFocus();
    return hFocus != NULL && (hFocus == frame.m_hWnd || ::IsChild(frame.m_hWnd, hFocus)) && hFocus != ribbon.m_hWnd;
}

inline int ShownKeyTips(const CUIXRibbonBar& ribbon)
{
    int nShown = 0;
    for (int i = 0; i < ribbon.keyTips.GetSize(); i++)
        nShown += ribbon.keyTips[i]->GetSafeHwnd() != NULL && ribbon.keyTips[i]->IsWindowVisible();
    return nShown;
}

inline void LoadTestStrips(CUIXRibbonCategory& category)
{
    category.GetImages(FALSE).SetImageSize(CSize(16, 16));
    ASSERT_TRUE(category.GetImages(FALSE).LoadFromResourceId(IDB_TEST_SMALL));
    category.GetImages(TRUE).SetImageSize(CSize(32, 32));
    ASSERT_TRUE(category.GetImages(TRUE).LoadFromResourceId(IDB_TEST_LARGE));
}

class MeasuringHost : public RibbonHost
{
protected:
    // The look is a visual manager class.
    explicit MeasuringHost(CRuntimeClass* pLookClass) : lookClass(pLookClass) {}
    void SetUp() override
    {
        RibbonHost::SetUp();
        LoadTestStrips(category);
        CUIXVisualManager::SetManagerClass(lookClass);
        CUIXVisualManager::GetInstance();
        oldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    }
    void TearDown() override
    {
        canvas.dc.SelectObject(oldFont);
        CUIXVisualManager::SetManagerClass(NULL);
        RibbonHost::TearDown();
    }

    CRuntimeClass* lookClass;
    Canvas canvas{300, 200};
    CFont* oldFont = NULL;
};

inline HICON SolidIcon(int nSize, COLORREF clr)
{
    CClientDC dcScreen(NULL);
    CBitmap color, mask;
    color.CreateCompatibleBitmap(&dcScreen, nSize, nSize);
    mask.CreateBitmap(nSize, nSize, 1, 1, NULL);
    {
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap* pOld = dc.SelectObject(&color);
        dc.FillSolidRect(0, 0, nSize, nSize, clr);
        dc.SelectObject(&mask);
        dc.FillSolidRect(0, 0, nSize, nSize, RGB(0, 0, 0));
        dc.SelectObject(pOld);
    }
    ICONINFO info = {TRUE, 0, 0, (HBITMAP)mask.GetSafeHandle(), (HBITMAP)color.GetSafeHandle()};
    return ::CreateIconIndirect(&info);
}

template <class T>
class ScopedValue
{
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_saved(variable) { variable = value; }
    ~ScopedValue() { m_variable = m_saved; }

private:
    T& m_variable;
    T m_saved;
};

// Records the accessibility events the library raises, with the library's accessibility on, while it lives.
struct FocusEvents {
    struct Event {
        DWORD event;
        HWND hWnd;
        LONG object, child;
    };
    FocusEvents() : saved(g_uixGlobalData.pfnNotifyWinEvent), savedOn(g_uixGlobalData.accessibilityOn)
    {
        events().clear();
        g_uixGlobalData.pfnNotifyWinEvent = &Record;
        g_uixGlobalData.accessibilityOn = TRUE;
    }
    ~FocusEvents()
    {
        g_uixGlobalData.pfnNotifyWinEvent = saved;
        g_uixGlobalData.accessibilityOn = savedOn;
    }
    static std::vector<Event>& events()
    {
        static std::vector<Event> list;
        return list;
    }
    static void WINAPI Record(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild)
    {
        events().push_back({dwEvent, hWnd, idObject, idChild});
    }
    UIX_NOTIFYWINEVENT saved;
    BOOL savedOn;
};

// Failure messages show the text of a CString.
inline void PrintTo(const CString& str, std::ostream* os)
{
    *os << '"';
    for (int i = 0; i < str.GetLength(); i++)
        *os << (str[i] < 128 ? (char)str[i] : '?');
    *os << '"';
}
