// MDI documents as taskbar tabs: each document in the tabbed look registers an invisible proxy window with the
// taskbar, whose title follows the document, which draws the document's view as the thumbnail, and which turns
// closing and system commands on the tab into actions on the document. The taskbar and the desktop window
// manager are reached through the global data's bound entry points; here they are answered by a recorder.
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMDITabProxyWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXRegisteredMessages.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <afxview_.h>
#include <dwmapi.h>
#include <shobjidl.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One call into the taskbar or the desktop window manager, with the window handles it named.
struct Call
{
    // Name of the entry point called. It is the key CallsNamed and CallsFrom search by.
    std::string what;
    HWND hWnd;
    // The second window of the call, such as the frame a tab belongs to or the tab to insert
    // before; NULL where the call has none.
    HWND hOther;
    // Flags or other number of the call, 0 where there is none. SetWindowAttribute packs both the
    // attribute and its value in here.
    DWORD value;
    // All four fields take part, so an expected call must spell out NULL and 0 for what the real
    // call does not carry.
    bool operator==(const Call& other) const
    {
        return what == other.what && hWnd == other.hWnd && hOther == other.hOther && value == other.value;
    }
};

// GoogleTest finds this overload through the namespace of Call, so it has to stay in the same
// namespace as the struct.
void PrintTo(const Call& call, std::ostream* os)
{
    *os << call.what << "(" << call.hWnd << ", " << call.hOther << ", " << call.value << ")";
}

// A picture handed to the desktop window manager, read back before the caller deletes it.
struct Picture
{
    // Both sizes stay 0 when the bitmap could not be read, so a test has to check them before it
    // asks for a pixel.
    int width = 0;
    int height = 0;
    // Rows run from the top down without padding, each pixel as 0xAARRGGBB.
    std::vector<DWORD> pixels;
    // There is no range check. In a picture 100 wide, At(2, 25) reads index 25 * 100 + 2 = 2502.
    DWORD At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

Picture ReadPicture(HBITMAP hBitmap)
{
    Picture picture;
    BITMAP bm = {};
    // GetObject answers 0 for a null or invalid handle; the empty picture then fails the size
    // checks of the test.
    if (::GetObject(hBitmap, sizeof(bm), &bm) == 0)
        return picture;
    picture.width = bm.bmWidth;
    picture.height = bm.bmHeight;
    // At 32 bits a row always ends on a DWORD boundary, so width times height entries hold exactly
    // what GetDIBits writes.
    picture.pixels.resize((size_t)bm.bmWidth * bm.bmHeight);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks for the rows from the top down. With a positive one row 0 would be
    // the bottom of the picture.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    // 32 bits per pixel keep a fourth byte beside the colours, which the opacity check of the
    // thumbnail test reads.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC hDC = ::GetDC(NULL);
    ::GetDIBits(hDC, hBitmap, 0, bm.bmHeight, picture.pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hDC);
    return picture;
}

// The taskbar list as the system offers it, recording each call.
class CTaskbarRecorder : public ITaskbarList4
{
public:
    // Calls in the order they arrive. Tests clear the list in mid-course to look only at what a
    // single step causes.
    std::vector<Call> calls;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        // The interfaces derive from each other in one line, so one pointer serves all five
        // identifiers. No reference is added, in keeping with AddRef and Release below.
        if (riid == IID_IUnknown || riid == IID_ITaskbarList || riid == IID_ITaskbarList2 ||
            riid == IID_ITaskbarList3 || riid == IID_ITaskbarList4) {
            *ppv = static_cast<ITaskbarList4*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    // Lives on the test's stack: references are not counted.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    // The answer is never 0, so a caller that balances its references does not take the object for
    // gone.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // The methods that only answer S_OK leave no trace in calls; a test cannot tell whether they
    // were used.
    HRESULT STDMETHODCALLTYPE HrInit() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND hwndTab, HWND hwndMDI) override
    {
        // Recorded before the answer is chosen, so a refused registration still shows which proxy
        // window was offered.
        Add("RegisterTab", hwndTab, hwndMDI, 0);
        return refuseTabs ? E_FAIL : S_OK;
    }
    // The taskbar refuses new tabs.
    bool refuseTabs = false;
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND hwndTab) override { return Add("UnregisterTab", hwndTab, NULL, 0); }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hwndTab, HWND hwndInsertBefore) override
    {
        // The window to insert before goes into hOther; NULL there puts the tab at the end.
        return Add("SetTabOrder", hwndTab, hwndInsertBefore, 0);
    }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved) override
    {
        return Add("SetTabActive", hwndTab, hwndMDI, dwReserved);
    }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hwnd, RECT* prcClip) override
    {
        // The rectangle itself is not kept. A null one takes the clip away and is recorded under a
        // name of its own, so that tests can tell setting from removing.
        return Add(prcClip != NULL ? "SetThumbnailClip" : "RemoveThumbnailClip", hwnd, NULL, 0);
    }
    HRESULT STDMETHODCALLTYPE SetTabProperties(HWND hwndTab, STPFLAG stpFlags) override
    {
        return Add("SetTabProperties", hwndTab, NULL, (DWORD)stpFlags);
    }

private:
    // Answers S_OK so that the methods above can record and return in one statement; RegisterTab
    // ignores the answer because it may refuse.
    HRESULT Add(const char* what, HWND hWnd, HWND hOther, DWORD value)
    {
        calls.push_back(Call{what, hWnd, hOther, value});
        return S_OK;
    }
};

// The desktop window manager's entry points, bound in the global data, answered here.
struct DwmRecorder
{
    // The entry points are plain function pointers without an object, so the records have to be
    // static. They outlive a test, which is why SetUp empties them.
    static std::vector<Call> calls;
    static std::vector<Picture> thumbnails;
    static std::vector<Picture> livePreviews;
    static std::vector<POINT> livePreviewPositions;

    static HRESULT WINAPI SetWindowAttribute(HWND hWnd, DWORD dwAttribute, LPCVOID pValue, DWORD cbAttribute)
    {
        // Attribute and BOOL share one number: attribute 7 set to TRUE becomes 7 * 10 + 1 = 71. A
        // value of another size is not read and is recorded as 0xFFFF.
        calls.push_back(Call{"SetWindowAttribute", hWnd, NULL,
                             cbAttribute == sizeof(BOOL) ? dwAttribute * 10 + *(const BOOL*)pValue : 0xFFFF});
        return S_OK;
    }
    static HRESULT WINAPI SetIconicThumbnail(HWND hWnd, HBITMAP hBitmap, DWORD dwFlags)
    {
        calls.push_back(Call{"SetIconicThumbnail", hWnd, NULL, dwFlags});
        // The pixels are copied during the call, since the handle is only good until the caller
        // deletes the bitmap.
        thumbnails.push_back(ReadPicture(hBitmap));
        return S_OK;
    }
    static HRESULT WINAPI SetIconicLivePreviewBitmap(HWND hWnd, HBITMAP hBitmap, POINT* pptClient, DWORD dwFlags)
    {
        calls.push_back(Call{"SetIconicLivePreviewBitmap", hWnd, NULL, dwFlags});
        livePreviews.push_back(ReadPicture(hBitmap));
        // One entry is added for each live preview, so the same index fits livePreviews. A missing
        // position is stored as (-1, -1).
        livePreviewPositions.push_back(pptClient != NULL ? *pptClient : POINT{-1, -1});
        return S_OK;
    }
    static HRESULT WINAPI InvalidateIconicBitmaps(HWND hWnd)
    {
        calls.push_back(Call{"InvalidateIconicBitmaps", hWnd, NULL, 0});
        return S_OK;
    }
};
std::vector<Call> DwmRecorder::calls;
std::vector<Picture> DwmRecorder::thumbnails;
std::vector<Picture> DwmRecorder::livePreviews;
std::vector<POINT> DwmRecorder::livePreviewPositions;

// Red and blue mirror each other in the two colours, so a picture with swapped channels or swapped
// halves fails the pixel checks.
const COLORREF kLeft = RGB(200, 30, 30);
const COLORREF kRight = RGB(30, 30, 200);

DWORD Pixel(COLORREF color)
{
    // A COLORREF holds red in its lowest byte, a 32-bit bitmap holds blue there, so the channels
    // are reordered and full opacity is added. kLeft, RGB(200, 30, 30), becomes 0xFFC81E1E.
    return 0xFF000000 | ((DWORD)GetRValue(color) << 16) | ((DWORD)GetGValue(color) << 8) | GetBValue(color);
}

// A view whose left half is red and right half blue, in its client area.
class CHalvesView : public CView
{
public:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(rect);
        CRect rectLeft = rect, rectRight = rect;
        // The client rectangle starts at 0, so half the width is also the dividing coordinate: 200
        // in a view 400 wide. An odd width gives the spare pixel to the right, so 3 splits into 1
        // and 2.
        rectLeft.right = rectRight.left = rect.Width() / 2;
        pDC->FillSolidRect(rectLeft, kLeft);
        pDC->FillSolidRect(rectRight, kRight);
    }
};

// A scroll view 2000 pixels wide and lower than its window (no vertical scroll bar) whose logical left half is
// red and right half blue.
class CWideScrollView : public CScrollView
{
public:
    // CScrollView needs its mapping mode and sizes before it first draws, so they are set before
    // the window exists.
    CWideScrollView() { SetScrollSizes(MM_TEXT, CSize(2000, 120)); }
    void OnDraw(CDC* pDC) override
    {
        // These are logical coordinates and take no account of scrolling; the device context's
        // origin has to be shifted by the scroll position for the right part to appear.
        pDC->FillSolidRect(0, 0, 1000, 120, kLeft);
        pDC->FillSolidRect(1000, 0, 1000, 120, kRight);
    }
};

// Documents outlive the test's windows: the fixture owns them.
class CModifiableDocument : public CDocument
{
public:
    // A CDocument normally deletes itself once its last view is gone. These are members of the
    // fixture, so that would free memory that was never allocated on its own.
    CModifiableDocument() { m_bAutoDelete = FALSE; }
};

// A document window that records what reaches it; a close is recorded, not carried out.
class CRecordingChild : public CUIXMDIChildWnd
{
public:
    // Only WM_CLOSE is put in here; other messages go straight to the base class.
    std::vector<UINT> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE) {
            messages.push_back(message);
            // Returning without the base class keeps the window alive, so a test can send a close
            // to the same document again.
            return 0;
        }
        return CUIXMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};

// A frame that records the system commands it is sent without carrying them out.
class CTaskbarFrame : public CUIXMDIFrameWnd
{
public:
    ~CTaskbarFrame()
    {
        // The window has to go while the object is still a CTaskbarFrame, so that its last
        // messages find the overrides below.
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // The MFC frame would delete itself here. The fixture's unique_ptr owns this one, and it would
    // be deleted twice.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND) {
            // Windows uses the low four bits of the command for itself, so they are masked off
            // before comparing with the SC_ constants.
            sysCommands.push_back((UINT)wParam & 0xFFF0);
            // The command ends here, so the frame is not really minimized or maximized and the
            // next case starts from the same state.
            return 0;
        }
        return CUIXMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> sysCommands;
};

// Each test runs with the process-wide taskbar and window manager entry points replaced by the
// recorders. SetUp swaps them before the frame exists and TearDown puts them back after it is
// gone, so what the frame and its documents call in between lands in the records.
class TaskbarTabTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The previous values are kept first, since the global data is shared with the other tests
        // in the process.
        savedWin7 = g_uixGlobalData.isWin7OrLater;
        savedList = g_uixGlobalData.taskbarList;
        savedAttribute = g_uixGlobalData.pfnDwmSetWindowAttribute;
        savedThumbnail = g_uixGlobalData.pfnDwmSetIconicThumbnail;
        savedLivePreview = g_uixGlobalData.pfnDwmSetIconicLivePreviewBitmap;
        savedInvalidate = g_uixGlobalData.pfnDwmInvalidateIconicBitmaps;
        g_uixGlobalData.isWin7OrLater = TRUE;
        g_uixGlobalData.taskbarList = &taskbar;
        g_uixGlobalData.pfnDwmSetWindowAttribute = &DwmRecorder::SetWindowAttribute;
        g_uixGlobalData.pfnDwmSetIconicThumbnail = &DwmRecorder::SetIconicThumbnail;
        g_uixGlobalData.pfnDwmSetIconicLivePreviewBitmap = &DwmRecorder::SetIconicLivePreviewBitmap;
        g_uixGlobalData.pfnDwmInvalidateIconicBitmaps = &DwmRecorder::InvalidateIconicBitmaps;
        // The recorder's lists are static and may still hold the calls of an earlier test, its
        // teardown included.
        DwmRecorder::calls.clear();
        DwmRecorder::thumbnails.clear();
        DwmRecorder::livePreviews.clear();
        DwmRecorder::livePreviewPositions.clear();

        frame = std::make_unique<CTaskbarFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("App"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Pump();
    }
    void TearDown() override
    {
        // The frame goes first, with the recorders still bound, because closing its documents
        // unregisters their tabs. Restoring earlier would send those calls to the real taskbar.
        frame.reset();
        Pump();
        g_uixGlobalData.isWin7OrLater = savedWin7;
        // The recorder is a member of the fixture, so the global pointer to it must not outlive
        // the test.
        g_uixGlobalData.taskbarList = savedList;
        g_uixGlobalData.pfnDwmSetWindowAttribute = savedAttribute;
        g_uixGlobalData.pfnDwmSetIconicThumbnail = savedThumbnail;
        g_uixGlobalData.pfnDwmSetIconicLivePreviewBitmap = savedLivePreview;
        g_uixGlobalData.pfnDwmInvalidateIconicBitmaps = savedInvalidate;
    }

    // A document in the overlapped look (with a system menu), with a view when asked.
    CRecordingChild* AddChild(LPCTSTR lpszTitle, CView* pView = NULL, CDocument* pDocument = NULL)
    {
        CRecordingChild* pChild = new CRecordingChild;
        CCreateContext context;
        // The view takes its document from the context while it is created. With NULL it is left
        // without one.
        context.m_pCurrentDoc = pDocument;
        // WS_OVERLAPPEDWINDOW contains WS_SYSMENU, so a new child is not registered with the
        // taskbar until a test removes that style or turns on the tab groups.
        if (!pChild->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 410, 310),
                            frame.get(), &context))
            return NULL;
        if (pView != NULL) {
            // The identifier AFX_IDW_PANE_FIRST makes the frame's layout fit the view to its
            // client area; the rectangle given here is only a start.
            if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pChild, AFX_IDW_PANE_FIRST,
                               &context))
                return NULL;
            // GetActiveDocument finds the document through the active view, so without this call
            // it would answer NULL.
            pChild->SetActiveView(pView, FALSE);
        }
        Pump();
        return pChild;
    }
    // Tab groups take the documents' system menus: the tabbed look.
    void EnableTabs()
    {
        frame->GetClientArea().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
        Pump();
    }
    // Asks for the handle anew each time and gives NULL when the proxy has no window. A test that
    // needs it after unregistering has to keep it beforehand.
    HWND Proxy(CUIXMDIChildWnd* pChild) { return pChild->GetTabProxyWnd().GetSafeHwnd(); }
    // Keeps the order of the calls; a NULL window matches calls for any window.
    std::vector<Call> CallsNamed(const std::string& what, const std::vector<Call>& calls, HWND hWnd = NULL)
    {
        std::vector<Call> found;
        for (const Call& call : calls)
            if (call.what == what && (hWnd == NULL || call.hWnd == hWnd))
                found.push_back(call);
        return found;
    }
    // The calls from the first one that names the window on.
    std::vector<Call> CallsFrom(const std::string& what, HWND hWnd, const std::vector<Call>& calls)
    {
        for (size_t i = 0; i < calls.size(); i++)
            if (calls[i].what == what && calls[i].hWnd == hWnd)
                return std::vector<Call>(calls.begin() + i, calls.end());
        // An empty result stands for a call that never came. Tests compare the size before they
        // take iterators into it.
        return {};
    }

    // Members are destroyed in reverse order, so the frame goes before the documents and the
    // recorder that its windows may still refer to.
    CTaskbarRecorder taskbar;
    CModifiableDocument docA, docB;
    std::unique_ptr<CTaskbarFrame> frame;
    BOOL savedWin7 = FALSE;
    ITaskbarList3* savedList = NULL;
    UIX_DWMSETWINDOWATTRIBUTE savedAttribute = NULL;
    UIX_DWMSETICONICTHUMBNAIL savedThumbnail = NULL;
    UIX_DWMSETICONICLIVEPREVIEWBITMAP savedLivePreview = NULL;
    UIX_DWMINVALIDATEICONICBITMAPS savedInvalidate = NULL;
};

TEST_F(TaskbarTabTest, TabbedDocumentsRegisterInOrderAndTheLastToLeaveRemovesTheClip)
{
    CRecordingChild* pA = AddChild(_T("A"));
    ASSERT_NE(nullptr, pA);
    EXPECT_FALSE(pA->IsRegisteredWithTaskbarTabs()) << "the overlapped look has a system menu";
    EXPECT_TRUE(CallsNamed("RegisterTab", taskbar.calls).empty());

    // Taking the system menu away turns the document into a tabbed one. No messages are pumped
    // before the next check, so the registration has to happen within the style change.
    pA->ModifyStyle(WS_SYSMENU, 0);
    ASSERT_TRUE(pA->IsRegisteredWithTaskbarTabs());
    const HWND hProxy = Proxy(pA);
    const std::vector<Call> registration = {{"RegisterTab", hProxy, frame->GetSafeHwnd(), 0},
                                            {"SetTabOrder", hProxy, NULL, 0},
                                            {"SetTabProperties", hProxy, NULL, 10}};
    // Calls made earlier for other purposes are skipped; from the registration on, the first three
    // must follow each other without a gap, and more may come after them.
    const std::vector<Call> fromRegistration = CallsFrom("RegisterTab", hProxy, taskbar.calls);
    ASSERT_LE(registration.size(), fromRegistration.size());
    EXPECT_EQ(registration, std::vector<Call>(fromRegistration.begin(), fromRegistration.begin() + 3));
    const std::vector<Call> attributes = CallsNamed("SetWindowAttribute", DwmRecorder::calls, hProxy);
    EXPECT_EQ((std::vector<Call>{{"SetWindowAttribute", hProxy, NULL, DWMWA_HAS_ICONIC_BITMAP * 10 + 1},
                                 {"SetWindowAttribute", hProxy, NULL, DWMWA_FORCE_ICONIC_REPRESENTATION * 10 + 1}}),
              attributes);

    // An invisible, inactive top-level window far off the screen, of the library's taskbar-tab class.
    TCHAR szClass[128] = {};
    ::GetClassName(hProxy, szClass, 128);
    // Only the first 15 characters, the length of the literal, are compared, so the class name may
    // carry a suffix.
    EXPECT_EQ(0, _tcsncmp(szClass, _T("UIX_TASKBAR_TAB"), 15)) << szClass;
    EXPECT_EQ(NULL, ::GetParent(hProxy));
    EXPECT_FALSE(::IsWindowVisible(hProxy));
    EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE),
              (DWORD)::GetWindowLong(hProxy, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE));
    CRect rectProxy;
    ::GetWindowRect(hProxy, rectProxy);
    EXPECT_EQ(CPoint(-32000, -32000), rectProxy.TopLeft());

    // A second document registers too; showing the system menu again unregisters.
    CRecordingChild* pB = AddChild(_T("B"));
    pB->ModifyStyle(WS_SYSMENU, 0);
    ASSERT_TRUE(pB->IsRegisteredWithTaskbarTabs());
    EXPECT_EQ(2, frame->GetRegisteredWithTaskbarChildCount());
    taskbar.calls.clear();
    // The arguments are the styles to remove and to add, so this gives the system menu back.
    pA->ModifyStyle(0, WS_SYSMENU);
    EXPECT_FALSE(pA->IsRegisteredWithTaskbarTabs());
    EXPECT_FALSE(::IsWindow(hProxy));
    EXPECT_EQ((std::vector<Call>{{"UnregisterTab", hProxy, NULL, 0}}), CallsNamed("UnregisterTab", taskbar.calls));
    EXPECT_TRUE(CallsNamed("RemoveThumbnailClip", taskbar.calls).empty()) << "B still has a tab";

    // Read now, because neither the child nor its proxy can be asked once the window is destroyed.
    const HWND hProxyB = Proxy(pB);
    taskbar.calls.clear();
    pB->DestroyWindow();
    Pump();
    const std::vector<Call> last = {{"UnregisterTab", hProxyB, NULL, 0},
                                    {"RemoveThumbnailClip", frame->GetSafeHwnd(), NULL, 0}};
    ASSERT_LE(last.size(), taskbar.calls.size());
    // The two calls must be the very last, in this order: first the tab is unregistered, then the
    // clip is removed, and that on the frame's window and not on the proxy's.
    EXPECT_EQ(last, std::vector<Call>(taskbar.calls.end() - 2, taskbar.calls.end()));
}

TEST_F(TaskbarTabTest, ADocumentTheTaskbarRefusesKeepsNoProxyWindow)
{
    // Set before the style changes, since the change itself triggers the registration.
    taskbar.refuseTabs = true;
    CRecordingChild* pA = AddChild(_T("A"));
    pA->ModifyStyle(WS_SYSMENU, 0);
    const std::vector<Call> registered = CallsNamed("RegisterTab", taskbar.calls);
    ASSERT_EQ(1u, registered.size());
    // The recorded call is where the test gets the handle of the rejected proxy; that window must
    // already be destroyed.
    EXPECT_FALSE(::IsWindow(registered[0].hWnd));
    EXPECT_FALSE(pA->IsRegisteredWithTaskbarTabs());
    EXPECT_TRUE(CallsNamed("SetTabOrder", taskbar.calls).empty());
    EXPECT_EQ(0, frame->GetRegisteredWithTaskbarChildCount());
}

TEST_F(TaskbarTabTest, TabGroupsRegisterEveryDocumentAndActivationMarksTheTab)
{
    CRecordingChild* pA = AddChild(_T("A"));
    CRecordingChild* pB = AddChild(_T("B"));
    EnableTabs();
    ASSERT_TRUE(pA->IsRegisteredWithTaskbarTabs());
    ASSERT_TRUE(pB->IsRegisteredWithTaskbarTabs());
    // Drops the calls from registering both tabs, so what is found below comes from the
    // activation.
    taskbar.calls.clear();
    DwmRecorder::calls.clear();
    frame->MDIActivate(pA);
    Pump();
    const std::vector<Call> active = CallsNamed("SetTabActive", taskbar.calls);
    ASSERT_FALSE(active.empty());
    // Activation may mark tabs more than once; only the last mark decides which one stays active.
    EXPECT_EQ((Call{"SetTabActive", Proxy(pA), frame->GetSafeHwnd(), 0}), active.back());
    // Both documents' pictures are stale; the clip follows the active document.
    const std::vector<Call> invalidated = CallsNamed("InvalidateIconicBitmaps", DwmRecorder::calls);
    EXPECT_NE(invalidated.end(), std::find(invalidated.begin(), invalidated.end(),
                                           Call{"InvalidateIconicBitmaps", Proxy(pA), NULL, 0}));
    EXPECT_NE(invalidated.end(), std::find(invalidated.begin(), invalidated.end(),
                                           Call{"InvalidateIconicBitmaps", Proxy(pB), NULL, 0}));
    EXPECT_FALSE(CallsNamed("SetThumbnailClip", taskbar.calls).empty());
}

struct TitleCase
{
    DWORD frameStyle;
    LPCTSTR expected;
};

TEST_F(TaskbarTabTest, TheProxyTitleJoinsTheFrameTitleAsTheFrameStyleSays)
{
    const TitleCase cases[] = {
        {0, _T("Report.txt")},
        {FWS_ADDTOTITLE, _T("App - Report.txt")},
        {FWS_ADDTOTITLE | FWS_PREFIXTITLE, _T("Report.txt - App")},
    };
    CRecordingChild* pA = AddChild(_T("A"));
    pA->ModifyStyle(WS_SYSMENU, 0);
    ASSERT_TRUE(pA->IsRegisteredWithTaskbarTabs());
    frame->SetTitle(_T("App"));
    for (const TitleCase& c : cases) {
        // Both bits are removed before the case's own are added, so no case inherits the style of
        // the one before it.
        frame->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, c.frameStyle);
        // The text is set after the style, so that the title is joined under the style of this
        // case.
        pA->SetWindowText(_T("Report.txt"));
        CString strTitle;
        pA->GetTabProxyWnd().GetWindowText(strTitle);
        EXPECT_EQ(CString(c.expected), strTitle) << "frame style " << std::hex << c.frameStyle;
    }
}

TEST_F(TaskbarTabTest, ClosingTheTabOfAModifiedDocumentActivatesItBeforeItIsAskedToClose)
{
    CModifiableDocument* pDocA = &docA;
    CModifiableDocument* pDocB = &docB;
    CRecordingChild* pA = AddChild(_T("A"), new CHalvesView, pDocA);
    CRecordingChild* pB = AddChild(_T("B"), new CHalvesView, pDocB);
    EnableTabs();
    ASSERT_TRUE(pA->IsRegisteredWithTaskbarTabs());
    ASSERT_EQ((CDocument*)pDocA, pA->GetActiveDocument());

    // The unmodified round comes first; each round makes B active again, so a change to A can only
    // come from the close.
    for (BOOL bModified : {FALSE, TRUE}) {
        frame->MDIActivate(pB);
        Pump();
        ASSERT_EQ(pB, frame->MDIGetActive());
        pDocA->SetModifiedFlag(bModified);
        pA->messages.clear();
        pA->GetTabProxyWnd().SendMessage(WM_CLOSE);
        // Checked before any message is pumped: a modified document must be active by the time the
        // send returns, while an unmodified one leaves B in front.
        EXPECT_EQ(bModified ? (CWnd*)pA : (CWnd*)pB, frame->MDIGetActive()) << "modified " << bModified;
        EXPECT_TRUE(::IsWindow(Proxy(pA))) << "the proxy is not destroyed by the close";
        Pump();
        // The close may reach the document as a posted message, so it is only looked for after
        // pumping, and it must have come exactly once.
        EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, pA->messages) << "modified " << bModified;
    }

    // A disabled frame (a modal state) ignores the taskbar.
    frame->EnableWindow(FALSE);
    pA->messages.clear();
    pA->GetTabProxyWnd().SendMessage(WM_CLOSE);
    // Pumped before the check, so that a close that was merely posted would show up as well.
    Pump();
    frame->EnableWindow(TRUE);
    EXPECT_TRUE(pA->messages.empty());
    // The last round of the loop left the flag set; it is cleared before the windows are torn
    // down.
    pDocA->SetModifiedFlag(FALSE);
}

TEST_F(TaskbarTabTest, SystemCommandsGoToTheFrameAndOnlyMinimizingLeavesTheActiveDocument)
{
    CRecordingChild* pA = AddChild(_T("A"));
    CRecordingChild* pB = AddChild(_T("B"));
    EnableTabs();
    // B is active before each command and the command is sent to A's tab, so activeAfter tells
    // whether A was brought forward.
    const struct
    {
        UINT command;
        CWnd* activeAfter;
    } cases[] = {{SC_MINIMIZE, pB}, {SC_MAXIMIZE, pA}, {SC_RESTORE, pA}};
    for (const auto& c : cases) {
        frame->MDIActivate(pB);
        Pump();
        frame->sysCommands.clear();
        pA->GetTabProxyWnd().SendMessage(WM_SYSCOMMAND, c.command);
        // The SC_ constants have their low four bits clear, so the recorder's mask leaves them as
        // they are. Comparing whole lists also shows that the command was passed on only once.
        EXPECT_EQ(std::vector<UINT>{c.command}, frame->sysCommands) << std::hex << c.command;
        EXPECT_EQ(c.activeAfter, frame->MDIGetActive()) << std::hex << c.command;
    }
}

struct ThumbnailCase
{
    CSize viewSize;
    CSize asked;
    CSize expected;
};

TEST_F(TaskbarTabTest, TheThumbnailIsTheViewScaledToItsAspectRatioAndOpaque)
{
    CHalvesView* pView = new CHalvesView;
    CRecordingChild* pA = AddChild(_T("A"), pView);
    EnableTabs();
    ASSERT_TRUE(pA->IsRegisteredWithTaskbarTabs());
    // The smaller of the two ratios scales both sides: 400x200 asked at 100x100 gives 0.25 and so
    // 100x50, and 300x300 asked at 600x450 is enlarged by 1.5 to 450x450. Neither side falls below
    // 5: 200x200 asked at 1x1 gives 5x5, and a 3x2 view counts as 5x5 and so fills 60x60.
    const ThumbnailCase cases[] = {
        {CSize(400, 200), CSize(100, 100), CSize(100, 50)},
        {CSize(200, 400), CSize(100, 100), CSize(50, 100)},
        {CSize(300, 300), CSize(600, 450), CSize(450, 450)},
        {CSize(200, 200), CSize(1, 1), CSize(5, 5)},
        {CSize(3, 2), CSize(60, 60), CSize(60, 60)},
    };
    for (const ThumbnailCase& c : cases) {
        // Sized here, without a layout of the document, which would fit the view to it again.
        pView->SetWindowPos(NULL, 0, 0, c.viewSize.cx, c.viewSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DwmRecorder::thumbnails.clear();
        DwmRecorder::calls.clear();
        // The message carries the height in the low word and the width in the high word, so cy
        // comes first.
        pA->GetTabProxyWnd().SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(c.asked.cy, c.asked.cx));
        ASSERT_EQ(1u, DwmRecorder::thumbnails.size()) << c.viewSize.cx << "x" << c.viewSize.cy;
        EXPECT_EQ((std::vector<Call>{{"SetIconicThumbnail", Proxy(pA), NULL, 0}}),
                  CallsNamed("SetIconicThumbnail", DwmRecorder::calls));
        const Picture& picture = DwmRecorder::thumbnails[0];
        EXPECT_EQ(c.expected, CSize(picture.width, picture.height)) << c.viewSize.cx << "x" << c.viewSize.cy;
        int nTransparent = 0;
        // The top byte is the alpha; any value but 0xFF would let the background show through the
        // thumbnail.
        for (DWORD pixel : picture.pixels)
            nTransparent += (pixel >> 24) != 0xFF;
        EXPECT_EQ(0, nTransparent);
        // In a picture 5 wide both samples below would fall on column 2, as 5 - 3 = 2, so the
        // small results are left out.
        if (c.viewSize.cx >= 100 && picture.width >= 20) {
            // The view's own pixels (a tiny view is padded to 5 pixels with the window colour).
            EXPECT_EQ(Pixel(kLeft), picture.At(2, picture.height / 2));
            EXPECT_EQ(Pixel(kRight), picture.At(picture.width - 3, picture.height / 2));
        }
    }
}

TEST_F(TaskbarTabTest, AScrolledViewShowsWhatItShowsOnTheScreen)
{
    CWideScrollView* pView = new CWideScrollView;
    CRecordingChild* pA = AddChild(_T("A"), pView);
    EnableTabs();
    pView->SetWindowPos(NULL, 0, 0, 400, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window shows 400 of the 2000 columns and the colours meet at 1000. Scrolled to 800 it
    // covers 800 to 1199, so the left edge is red and the right edge blue; the other two positions
    // lie wholly in one half.
    const struct
    {
        int scrollX;
        COLORREF leftEdge;
        COLORREF rightEdge;
    } cases[] = {{0, kLeft, kLeft}, {1200, kRight, kRight}, {800, kLeft, kRight}};
    for (const auto& c : cases) {
        pView->ScrollToPosition(CPoint(c.scrollX, 0));
        // The bitmap belongs to the caller, who has to delete it once its pixels are copied.
        HBITMAP hBitmap = pA->GetTabProxyWnd().GetChildWindowBitmap(400, 200, TRUE);
        ASSERT_NE(nullptr, hBitmap);
        const Picture picture = ReadPicture(hBitmap);
        ::DeleteObject(hBitmap);
        ASSERT_EQ(400, picture.width);
        // Row 50 lies within the 120 rows the view draws. Columns 1 and 398 are one pixel in from
        // the edges; scrolled to 800 they show the logical columns 801 and 1198.
        EXPECT_EQ(Pixel(c.leftEdge), picture.At(1, 50)) << "scrolled to " << c.scrollX;
        EXPECT_EQ(Pixel(c.rightEdge), picture.At(398, 50)) << "scrolled to " << c.scrollX;
    }
}

// A view that draws its own preview at the final size.
class CSelfDrawingView : public CHalvesView
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != UIXM_ON_PREPARE_TASKBAR_PREVIEW)
            return CHalvesView::WindowProc(message, wParam, lParam);
        // For this message wParam is the device context to draw into and lParam the description of
        // the picture, which the view also answers through.
        UIX_TASKBAR_PREVIEW_INFO* pInfo = (UIX_TASKBAR_PREVIEW_INFO*)lParam;
        // Copied before bAlreadySized is changed, so the record shows the request as it came.
        asked.push_back(*pInfo);
        CRect rect(CPoint(0, 0), pInfo->sizeTarget);
        ::SetBkColor((HDC)wParam, RGB(20, 160, 40));
        ::ExtTextOut((HDC)wParam, 0, 0, ETO_OPAQUE, rect, NULL, 0, NULL);
        // Tells the proxy that the drawing already has the target size and must not be scaled
        // again.
        pInfo->bAlreadySized = TRUE;
        return 1;
    }
    std::vector<UIX_TASKBAR_PREVIEW_INFO> asked;
};

TEST_F(TaskbarTabTest, AViewMayDrawItsOwnPreviewAtTheFinalSize)
{
    CSelfDrawingView* pView = new CSelfDrawingView;
    CRecordingChild* pA = AddChild(_T("A"), pView);
    EnableTabs();
    pView->SetWindowPos(NULL, 0, 0, 400, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pA->GetTabProxyWnd().SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(100, 100));
    ASSERT_EQ(1u, pView->asked.size());
    EXPECT_TRUE(pView->asked[0].bThumbnail);
    EXPECT_EQ(CRect(0, 0, 400, 200), CRect(pView->asked[0].rectWindow));
    // The 400x200 view fitted into 100x100 gives 100x50, and the view is told this size before it
    // draws.
    EXPECT_EQ(CSize(100, 50), CSize(pView->asked[0].sizeTarget));
    ASSERT_EQ(1u, DwmRecorder::thumbnails.size());
    const Picture& picture = DwmRecorder::thumbnails[0];
    ASSERT_EQ(CSize(100, 50), CSize(picture.width, picture.height));
    // Copied as drawn, not shrunk a second time.
    EXPECT_EQ(Pixel(RGB(20, 160, 40)), picture.At(99, 49));

    // The live preview asks with the view's own size and answers 0 once it was handed over.
    pView->asked.clear();
    EXPECT_EQ(0, pA->GetTabProxyWnd().SendMessage(WM_DWMSENDICONICLIVEPREVIEWBITMAP));
    ASSERT_EQ(1u, pView->asked.size());
    EXPECT_FALSE(pView->asked[0].bThumbnail);
    // A live preview is not reduced, so the target is the full 400x200 of the view.
    EXPECT_EQ(CSize(400, 200), CSize(pView->asked[0].sizeTarget));
    ASSERT_EQ(1u, DwmRecorder::livePreviews.size());
    EXPECT_EQ(400, DwmRecorder::livePreviews[0].width);
}

} // namespace
