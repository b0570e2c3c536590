// Docking wrappers in a real dock site: the window they carry, what a wrapped bar hands over, the name kept in
// the registry, and the Outlook bar made when a pane is dropped on an Outlook docking pane.
#include "afx_testing.h"
#include "canvas_testing.h"
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXTabWnd.h"
#include "UIXDockingCBWrapper.h"
#include "UIXOutlookBar.h"

#include <memory>

namespace wrapper_test {

namespace {

const TCHAR kProfile[] = _T("Software\\UIXTests\\DockingWrapper\\");

CString ReadBarName(const CString& strKey)
{
    TCHAR szName[256] = {};
    DWORD nBytes = sizeof(szName);
    if (::RegGetValue(HKEY_CURRENT_USER, strKey, _T("BarName"), RRF_RT_REG_SZ, NULL, szName, &nBytes) !=
        ERROR_SUCCESS)
        return _T("<none>");
    return szName;
}

class WrapperTest : public RegistryPaneFixture
{
protected:
    WrapperTest() : RegistryPaneFixture(kProfile) {}
    // A wrapper made as a tab window makes one: in its initial rectangle with the wrapped window's id.
    CUIXDockingCBWrapper& NewWrapper(UINT nID, LPCTSTR lpszCaption = _T("Wrapped"))
    {
        wrappers.emplace_back(new CUIXDockingCBWrapper);
        CUIXDockingCBWrapper& wrapper = *wrappers.back();
        EXPECT_TRUE(wrapper.Create(lpszCaption, &frame, wrapper.m_rectInitial, TRUE, nID,
                                   WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT));
        return wrapper;
    }

    std::vector<std::unique_ptr<CUIXDockingCBWrapper>> wrappers;
};

} // namespace

TEST_F(WrapperTest, AWrappedEditDocksAnywhereAndFillsTheWrapper)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 60, 30), &frame, 0x7001));
    CUIXDockingCBWrapper& wrapper = NewWrapper(0x7001);
    EXPECT_FALSE(wrapper.AttachWrappedWindow(NULL));
    ASSERT_TRUE(wrapper.AttachWrappedWindow(&edit));
    EXPECT_EQ(&edit, wrapper.GetWrappedWindow());
    EXPECT_EQ(wrapper.GetSafeHwnd(), ::GetParent(edit.GetSafeHwnd()));
    EXPECT_EQ(0xF000u, wrapper.GetEnabledAlignment());

    // Give the wrapper a client area of 200 x 100.
    CRect rectWindow, rectClient;
    wrapper.GetWindowRect(rectWindow);
    wrapper.GetClientRect(rectClient);
    wrapper.SetWindowPos(NULL, 0, 0, rectWindow.Width() - rectClient.Width() + 200,
                         rectWindow.Height() - rectClient.Height() + 100, SWP_NOMOVE | SWP_NOZORDER);
    wrapper.GetClientRect(rectClient);
    ASSERT_EQ(CSize(200, 100), rectClient.Size());
    CRect rectEdit;
    edit.GetWindowRect(rectEdit);
    wrapper.ScreenToClient(rectEdit);
    EXPECT_EQ(CRect(0, 0, 200, 100), rectEdit);

    wrapper.DestroyWindow();
}

TEST_F(WrapperTest, AWrappedBarHandsOverItsAlignmentAndRecentDockedRectangle)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0x7002, CSize(80, 24)));
    bar.EnableDocking(CBRS_ALIGN_LEFT);
    bar.SetRecentDockedRect(CRect(3, 4, 83, 204));
    bar.SetRestoredFromRegistry(TRUE);
    CUIXDockingCBWrapper& wrapper = NewWrapper(0x7002);
    ASSERT_TRUE(wrapper.AttachWrappedWindow(&bar));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, wrapper.GetEnabledAlignment());
    EXPECT_EQ(CRect(3, 4, 83, 204), wrapper.GetRecentDockedRect());
    EXPECT_TRUE(wrapper.IsRestoredFromRegistry());
    EXPECT_EQ(bar.GetRecentVisibleState(), wrapper.GetRecentVisibleState());
}

TEST_F(WrapperTest, TheBarNameGoesToTheRegistryAndComesBack)
{
    CUIXDockingCBWrapper& wrapper = NewWrapper(0x7003, _T("Watch"));
    ASSERT_TRUE(wrapper.SaveState(kProfile, 12));
    EXPECT_EQ(Wide(CString(_T("Watch"))), Wide(ReadBarName(CString(kProfile) + _T("UIXDockingCBWrapper-12"))));
    wrapper.SetWindowText(_T("Changed"));
    EXPECT_TRUE(wrapper.LoadState(kProfile, 12));
    CString strText;
    wrapper.GetWindowText(strText);
    EXPECT_EQ(CString(_T("Watch")), strText);

    // With a second id the key ends in it, in hexadecimal; index -1 is the control id.
    ASSERT_TRUE(wrapper.SaveState(kProfile, -1, 0x2b));
    EXPECT_EQ(Wide(CString(_T("Watch"))), Wide(ReadBarName(CString(kProfile) + _T("UIXDockingCBWrapper-286752b"))));
}

TEST_F(WrapperTest, AnEmptyNameKeepsTheCaptionAndNoSavedKeyChangesNothing)
{
    CUIXDockingCBWrapper& wrapper = NewWrapper(0x7004, _T(""));
    ASSERT_TRUE(wrapper.SaveState(kProfile, 5));
    EXPECT_EQ(CString(), ReadBarName(CString(kProfile) + _T("UIXDockingCBWrapper-5")));
    wrapper.SetWindowText(_T("Locals"));
    EXPECT_TRUE(wrapper.LoadState(kProfile, 5));
    CString strText;
    wrapper.GetWindowText(strText);
    EXPECT_EQ(CString(_T("Locals")), strText);

    EXPECT_FALSE(wrapper.LoadState(kProfile, 6));
    wrapper.GetWindowText(strText);
    EXPECT_EQ(CString(_T("Locals")), strText);
}

TEST_F(WrapperTest, APaneDroppedOnAnOutlookDockingPaneMakesAnOutlookBar)
{
    CUIXOutlookBarDockingPane* pTarget = new CUIXOutlookBarDockingPane;
    ASSERT_TRUE(pTarget->Create(_T("Folders"), &frame, CRect(0, 0, 200, 300), TRUE, 0x7005,
                                WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT));
    pTarget->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(pTarget->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    frame.RecalcLayout();
    CRect rectTarget;
    pTarget->GetWindowRect(rectTarget);
    CTestPane& pane = NewPane(0x7006, CSize(100, 100));

    CUIXDockingControlBar* pTabbedOut = NULL;
    EXPECT_EQ(&pane, pane.AttachToTabWnd(pTarget, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbedOut));
    CUIXOutlookBar* pOutlook = DYNAMIC_DOWNCAST(CUIXOutlookBar, pTabbedOut);
    ASSERT_TRUE(pOutlook != NULL);
    ASSERT_EQ(2, pOutlook->GetTabsNum());
    EXPECT_EQ(pTarget, pOutlook->GetTabWnd()->GetTabWnd(0));
    EXPECT_EQ(&pane, pOutlook->GetTabWnd()->GetTabWnd(1));
    CRect rectOutlook;
    pOutlook->GetWindowRect(rectOutlook);
    EXPECT_EQ(rectTarget, rectOutlook) << "the Outlook bar took the pane's place";
    SaveWindowShot(frame, _T("outlook_docking_pane_drop"));

    // Both go with the frame: the Outlook bar and the Outlook docking pane delete themselves.
    pane.ShowWindow(SW_HIDE);
}

// A tab window that wraps: detachable windows that are not panes go into a wrapper of the tab window's wrapper
// class, with their control id; panes, windows added fixed and a tab window that does not wrap keep the window.
TEST_F(WrapperTest, ATabWindowWrapsDetachableWindowsThatAreNoPanes)
{
    struct Case
    {
        BOOL wrapping;
        BOOL detachable;
        CRuntimeClass* wrapperClass;
        CRuntimeClass* expected;  // NULL: the window itself is the tab
    };
    const Case cases[] = {
        {TRUE, TRUE, NULL, RUNTIME_CLASS(CUIXDockingCBWrapper)},
        {TRUE, TRUE, RUNTIME_CLASS(CUIXOutlookBarDockingPane), RUNTIME_CLASS(CUIXOutlookBarDockingPane)},
        {TRUE, FALSE, NULL, NULL},
        {FALSE, TRUE, NULL, NULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrapping " << c.wrapping << ", detachable " << c.detachable);
        CUIXTabWnd tabs;
        ASSERT_TRUE(tabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 300, 200), &frame, 0x7100));
        tabs.EnableWrapping(c.wrapping);
        tabs.SetWrapperClass(c.wrapperClass);
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &tabs, 0x7101));
        tabs.AddTab(&edit, _T("Notes"), (UINT)-1, c.detachable);
        ASSERT_EQ(1, tabs.GetTabsNum());
        CWnd* pTab = tabs.GetTabWnd(0);
        EXPECT_EQ(0, tabs.GetTabFromHwnd(edit.GetSafeHwnd()));
        EXPECT_EQ(&edit, tabs.GetTabWndNoWrapper(0));
        if (c.expected == NULL) {
            EXPECT_EQ(&edit, pTab);
            tabs.DestroyWindow();
            continue;
        }
        ASSERT_NE(&edit, pTab);
        ASSERT_TRUE(pTab->IsKindOf(c.expected));
        CUIXDockingCBWrapper* pWrapper = (CUIXDockingCBWrapper*)pTab;
        EXPECT_EQ(&edit, pWrapper->GetWrappedWindow());
        EXPECT_EQ(pWrapper->GetSafeHwnd(), ::GetParent(edit.GetSafeHwnd()));
        EXPECT_EQ(tabs.GetSafeHwnd(), ::GetParent(pWrapper->GetSafeHwnd()));
        EXPECT_EQ(0x7101, pWrapper->GetDlgCtrlID());
        EXPECT_EQ(0xF000u, pWrapper->GetEnabledAlignment());
        EXPECT_EQ(pWrapper->m_rectInitial, pWrapper->GetRecentFloatingRect());
        EXPECT_EQ(UIX_DEFAULT_PANE_STYLE, pWrapper->GetControlBarStyle());
        // The strip names the tab: the wrapper shows no caption, and the edit fills it.
        CRect rectClient, rectEdit;
        pWrapper->GetClientRect(rectClient);
        edit.GetWindowRect(rectEdit);
        pWrapper->ScreenToClient(rectEdit);
        EXPECT_EQ(rectClient, rectEdit);
        CString strCaption;
        pWrapper->GetWindowText(strCaption);
        EXPECT_EQ(CString(_T("Notes")), strCaption);
        tabs.DestroyWindow();
    }
}

namespace {
// A wrapper that counts its deletions.
class CCountedWrapper : public CUIXDockingCBWrapper
{
    DECLARE_DYNCREATE(CCountedWrapper)
public:
    ~CCountedWrapper() override { deleted++; }
    static int deleted;
};
IMPLEMENT_DYNCREATE(CCountedWrapper, CUIXDockingCBWrapper)
int CCountedWrapper::deleted = 0;
} // namespace

// Nobody keeps a wrapper the tab window made: it is deleted with its window, once.
TEST_F(WrapperTest, AWrapperATabWindowMadeIsDeletedWithItsWindow)
{
    CCountedWrapper::deleted = 0;
    {
        CUIXTabWnd tabs;
        ASSERT_TRUE(tabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 300, 200), &frame, 0x7100));
        tabs.EnableWrapping(TRUE);
        tabs.SetWrapperClass(RUNTIME_CLASS(CCountedWrapper));
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &tabs, 0x7101));
        tabs.AddTab(&edit, _T("Notes"), (UINT)-1, TRUE);
        ASSERT_TRUE(tabs.GetTabWnd(0)->IsKindOf(RUNTIME_CLASS(CCountedWrapper)));
        EXPECT_EQ(0, CCountedWrapper::deleted);
        tabs.DestroyWindow();
        EXPECT_EQ(1, CCountedWrapper::deleted);
    }
    // A wrapper made by its owner is the owner's to delete.
    CUIXDockingCBWrapper* pOwned = new CUIXDockingCBWrapper;
    ASSERT_TRUE(pOwned->Create(_T("Owned"), &frame, CRect(0, 0, 100, 100), TRUE, 0x7102,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pOwned->DestroyWindow();
    EXPECT_EQ(NULL, pOwned->GetSafeHwnd());
    delete pOwned;
}

} // namespace wrapper_test
