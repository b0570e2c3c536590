// The MDI client area's saved arrangement: groups, tabs, colours, sizes and active tabs round-trip through the
// registry value, the documents coming back through the frame; a name stored twice, and a damaged value.
#include "UIXDockingControlBar.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace mdi_state_test {

// Names print as text in failure messages.
void PrintTo(const CString& str, std::ostream* os)
{
    *os << '"' << (const char*)CStringA(str) << '"';
}

namespace {

const TCHAR kProfile[] = _T("Software\\UIXTests\\MDIState\\");
const TCHAR kSection[] = _T("Software\\UIXTests\\MDIState\\MDIClientArea-0");

// A document window that names its document.
class CNamedChild : public CUIXMDIChildWnd
{
public:
    explicit CNamedChild(LPCTSTR lpszName) : name(lpszName) {}
    LPCTSTR GetDocumentName(CObject** /*ppObj*/) override { return name; }
    // "Beta" asks for a coloured tab.
    COLORREF GetTabBkColor() const override { return name == _T("Beta") ? RGB(10, 200, 30) : (COLORREF)-1; }
    CString name;
};

// A frame that opens documents as named windows and records how it was asked.
class CStateFrame : public CUIXMDIFrameWnd
{
public:
    ~CStateFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject*) override
    {
        calls.push_back(CString(_T("open ")) + lpcszDocName);
        return Make(lpcszDocName);
    }
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject*) override
    {
        calls.push_back(CString(_T("window ")) + lpcszDocName);
        return Make(lpcszDocName);
    }
    CUIXMDIChildWnd* Make(LPCTSTR lpszName)
    {
        if (CString(lpszName) == refused)
            return NULL;
        CNamedChild* pChild = new CNamedChild(lpszName);
        if (!pChild->Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 310, 210), this))
            return NULL;
        return pChild;
    }
    std::vector<CString> calls;
    CString refused;
};

class MDIStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\MDIState"));
        frame = std::make_unique<CStateFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 640)));
        Pump();
    }
    void TearDown() override
    {
        frame.reset();
        Pump();
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\MDIState"));
    }
    CUIXMainClientAreaWnd& Client() { return frame->GetClientArea(); }
    int GroupCount() { return (int)Client().GetTabGroups().GetCount(); }
    CUIXTabWnd* Group(int i) { return (CUIXTabWnd*)Client().GetTabGroups().GetAt(Client().GetTabGroups().FindIndex(i)); }
    std::vector<CString> Labels(CUIXTabWnd* pTab)
    {
        std::vector<CString> labels;
        for (int i = 0; i < pTab->GetTabsNum(); i++) {
            CString s;
            pTab->GetTabLabel(i, s);
            labels.push_back(s);
        }
        return labels;
    }
    int ChildCount()
    {
        int n = 0;
        for (CWnd* pWnd = Client().GetWindow(GW_CHILD); pWnd != NULL; pWnd = pWnd->GetNextWindow())
            n += DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(pWnd->GetSafeHwnd())) != NULL;
        return n;
    }
    // Two groups side by side: "Alpha", "Beta" and a second window on "Alpha" in the first, "Gamma" in the second.
    void BuildGroups()
    {
        for (LPCTSTR lpszName : {_T("Alpha"), _T("Beta"), _T("Alpha"), _T("Gamma")})
            ASSERT_NE(nullptr, frame->Make(lpszName));
        Pump();
        Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
        Pump();
        ASSERT_EQ(1, GroupCount());
        CUIXTabWnd* pFirst = Group(0);
        int iGamma = 0;
        while (iGamma < pFirst->GetTabsNum() && Labels(pFirst)[iGamma] != _T("Gamma"))
            iGamma++;
        ASSERT_LT(iGamma, pFirst->GetTabsNum());
        CUIXMDIChildWnd* pGamma = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFirst->GetTabWnd(iGamma));
        CUIXTabWnd* pSecond = Client().CreateTabGroup(NULL);
        const_cast<CObList&>(Client().GetTabGroups()).AddTail(pSecond);
        Client().SetArrangement(CUIXMainClientAreaWnd::arrangeVertical);
        pFirst->RemoveTab(iGamma);
        pGamma->SetRelatedTabGroup(pSecond);
        pSecond->AddTab(pGamma, _T("Gamma"), (UINT)-1, TRUE);
        pSecond->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rect;
        Client().GetClientRect(rect);
        pFirst->SetWindowPos(NULL, 0, 0, 600, rect.Height(), SWP_NOZORDER);
        pSecond->SetWindowPos(NULL, 600, 0, rect.Width() - 600, rect.Height(), SWP_NOZORDER);
        frame->RecalcLayout();
        Pump();
    }

    // Panes of the frame, living longer than the frame's window.
    CUIXDockingControlBar output;
    CUIXDockingControlBar tools;
    std::unique_ptr<CStateFrame> frame;
};

TEST_F(MDIStateTest, GroupsTabsColoursSizesAndActiveTabsRoundTrip)
{
    BuildGroups();
    CUIXTabWnd* pFirst = Group(0);
    CArray<COLORREF, COLORREF> colors;
    colors.Add(RGB(1, 2, 3));
    colors.Add(RGB(4, 5, 6));
    pFirst->SetAutoColors(colors);
    const std::vector<CString> labelsNow = Labels(pFirst);
    const int iBeta = (int)(std::find(labelsNow.begin(), labelsNow.end(), CString(_T("Beta"))) - labelsNow.begin());
    pFirst->SetActiveTab(1);
    ASSERT_LT(iBeta, 3);
    CRect rectFirst, rectSecond;
    pFirst->GetWindowRect(rectFirst);
    Group(1)->GetWindowRect(rectSecond);
    const std::vector<CString> firstLabels = Labels(pFirst);
    ASSERT_TRUE(frame->SaveMDIState(kProfile));

    frame->calls.clear();
    ASSERT_TRUE(frame->LoadMDIState(kProfile));
    Pump();
    // The documents come back through the frame: a name met again gets a further window on its document.
    std::vector<CString> expected;
    for (const CString& strLabel : firstLabels)
        expected.push_back((std::count(expected.begin(), expected.end(), _T("open ") + strLabel) ? _T("window ")
                                                                                                 : _T("open ")) +
                           strLabel);
    expected.push_back(_T("open Gamma"));
    EXPECT_EQ(expected, frame->calls);
    ASSERT_EQ(2, GroupCount());
    EXPECT_EQ(4, ChildCount());
    EXPECT_EQ(firstLabels, Labels(Group(0)));
    EXPECT_EQ((std::vector<CString>{_T("Gamma")}), Labels(Group(1)));
    EXPECT_EQ(RGB(10, 200, 30), Group(0)->GetTabBkColor(iBeta));
    EXPECT_EQ((COLORREF)-1, Group(0)->GetTabBkColor(iBeta == 0 ? 1 : 0));
    ASSERT_EQ(2, (int)Group(0)->GetAutoColors().GetSize());
    EXPECT_EQ(RGB(4, 5, 6), Group(0)->GetAutoColors()[1]);
    EXPECT_EQ(1, Group(0)->GetActiveTab());
    CRect rectAfter;
    Group(0)->GetWindowRect(rectAfter);
    EXPECT_EQ(rectFirst.Width(), rectAfter.Width());
    Group(1)->GetWindowRect(rectAfter);
    EXPECT_EQ(rectSecond.Width(), rectAfter.Width());
    // Each document knows its group again.
    CUIXMDIChildWnd* pGamma = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, Group(1)->GetTabWnd(0));
    ASSERT_NE(nullptr, pGamma);
    EXPECT_EQ(Group(1), pGamma->GetRelatedTabGroup());
}

TEST_F(MDIStateTest, AGroupWhoseDocumentsCannotBeOpenedIsDropped)
{
    BuildGroups();
    ASSERT_TRUE(frame->SaveMDIState(kProfile));
    frame->refused = _T("Gamma");
    ASSERT_TRUE(frame->LoadMDIState(kProfile));
    Pump();
    ASSERT_EQ(1, GroupCount());
    EXPECT_EQ(3, Group(0)->GetTabsNum());
}

TEST_F(MDIStateTest, AStoredActiveTabPastTheRestoredTabsSelectsTheLast)
{
    BuildGroups();
    CUIXTabWnd* pFirst = Group(0);
    ASSERT_EQ(3, pFirst->GetTabsNum());
    pFirst->SetActiveTab(2);
    const std::vector<CString> labels = Labels(pFirst);
    ASSERT_TRUE(frame->SaveMDIState(kProfile));
    // The last tab's document cannot be opened again: fewer tabs come back than the active index needs.
    frame->refused = labels[2];
    ASSERT_TRUE(frame->LoadMDIState(kProfile));
    Pump();
    const int nRestored = 3 - (int)std::count(labels.begin(), labels.end(), labels[2]);
    ASSERT_EQ(nRestored, Group(0)->GetTabsNum());
    EXPECT_EQ(nRestored - 1, Group(0)->GetActiveTab());
}

// After a restart the group that held the active document is the active group again, its active tab's document is
// the active document, and exactly that group draws its tab as the active one; a click on that tab keeps it so.
TEST_F(MDIStateTest, TheRestoredActiveDocumentsGroupIsTheActiveGroup)
{
    for (BOOL bFocusInArea : {FALSE, TRUE}) {
        SCOPED_TRACE(bFocusInArea ? "focus in the MDI area" : "focus elsewhere");
        BuildGroups();
        CUIXMDIChildWnd* pGamma = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, Group(1)->GetTabWnd(0));
        ASSERT_NE(nullptr, pGamma);
        frame->MDIActivate(pGamma);
        Pump();
        ASSERT_TRUE(Group(1)->IsMDITab());
        ASSERT_FALSE(Group(0)->IsMDITab());
        for (int i = 0; i < GroupCount(); i++)
            Group(i)->SetActiveInMDIGroup(bFocusInArea);
        ASSERT_TRUE(frame->SaveMDIState(kProfile));

        ASSERT_TRUE(frame->LoadMDIState(kProfile));
        Pump();
        ASSERT_EQ(2, GroupCount());
        const HWND hActive = (HWND)Client().SendMessage(WM_MDIGETACTIVE);
        ASSERT_EQ(Group(1)->GetTabWnd(0)->GetSafeHwnd(), hActive);
        EXPECT_TRUE(Group(1)->IsMDITab());
        EXPECT_FALSE(Group(0)->IsMDITab());
        EXPECT_EQ(Group(1), Client().GetActiveTabGroup());

        // A click on the active tab leaves it the active group's active tab.
        CRect rectTab;
        Group(1)->GetTabRect(0, rectTab);
        CPoint pt = rectTab.CenterPoint();
        Group(1)->ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, inputs, sizeof(INPUT));
        Pump();
        EXPECT_TRUE(Group(1)->IsMDITab());
        EXPECT_EQ(hActive, (HWND)Client().SendMessage(WM_MDIGETACTIVE));
        // The next case starts from a new frame.
        TearDown();
        SetUp();
    }
}

TEST_F(MDIStateTest, APaneShownAsADocumentComesBackAsOne)
{
    ASSERT_TRUE(frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    struct Pane { CUIXDockingControlBar* pane; UINT id; LPCTSTR title; };
    for (const Pane& p : {Pane{&output, 77, _T("Output")}, Pane{&tools, 78, _T("Tools")}}) {
        ASSERT_TRUE(p.pane->CreateEx(0, p.title, frame.get(), CRect(0, 0, 200, 150), TRUE, p.id,
                                     WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_BOTTOM));
        p.pane->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(p.pane->DockToFrameWindow(CBRS_ALIGN_BOTTOM, NULL, UIX_DOCKMETHOD_UNKNOWN, NULL, -1, FALSE));
    }
    ASSERT_NE(nullptr, frame->Make(_T("Alpha")));
    ASSERT_NE(nullptr, frame->ControlBarToTabbedDocument(&output));
    Pump();
    Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
    Pump();
    ASSERT_TRUE(frame->SaveMDIState(kProfile));

    // Loading closes every document window (the pane goes back to the frame) and opens them again.
    frame->calls.clear();
    ASSERT_TRUE(frame->LoadMDIState(kProfile));
    Pump();
    EXPECT_EQ(std::vector<CString>{_T("open Alpha")}, frame->calls) << "a pane is no document to open";
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, output.GetParent());
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ(&output, pChild->GetHostedPane());
    ASSERT_EQ(1, GroupCount());
    std::vector<CString> labels = Labels(Group(0));
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ((std::vector<CString>{_T("Alpha"), _T("Output")}), labels);
    // The other pane was no document: it is still docked.
    EXPECT_TRUE(tools.IsDocked());
}

TEST_F(MDIStateTest, ATruncatedValueAnswersFalseAndLeavesNoDocument)
{
    BuildGroups();
    ASSERT_TRUE(frame->SaveMDIState(kProfile));
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyEx(HKEY_CURRENT_USER, kSection, 0, KEY_READ | KEY_WRITE, &hKey));
    std::vector<BYTE> bytes(8192);
    DWORD dwSize = (DWORD)bytes.size();
    ASSERT_EQ(ERROR_SUCCESS, ::RegQueryValueEx(hKey, _T("MDITabsState"), NULL, NULL, bytes.data(), &dwSize));
    // The last group's rectangle loses half its bytes.
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueEx(hKey, _T("MDITabsState"), 0, REG_BINARY, bytes.data(), dwSize - 8));
    ::RegCloseKey(hKey);
    EXPECT_FALSE(frame->LoadMDIState(kProfile));
    Pump();
    EXPECT_EQ(0, ChildCount());
    // A missing value changes nothing.
    frame->Make(_T("Delta"));
    EXPECT_FALSE(frame->LoadMDIState(_T("Software\\UIXTests\\MDIState\\Missing\\")));
    EXPECT_EQ(1, ChildCount());
}

TEST_F(MDIStateTest, WithoutTabsEachWindowKeepsItsPlacementAndTheActiveOne)
{
    CUIXMDIChildWnd* pA = frame->Make(_T("Alpha"));
    CUIXMDIChildWnd* pB = frame->Make(_T("Beta"));
    ASSERT_TRUE(pA != NULL && pB != NULL);
    pA->MoveWindow(20, 30, 300, 200);
    pB->MoveWindow(200, 100, 250, 150);
    frame->MDIActivate(pA);
    Pump();
    ASSERT_TRUE(frame->SaveMDIState(kProfile));
    frame->calls.clear();
    ASSERT_TRUE(frame->LoadMDIState(kProfile));
    Pump();
    // The bottom of the z-order comes first; each entry is a further window on its document.
    EXPECT_EQ((std::vector<CString>{_T("window Beta"), _T("window Alpha")}), frame->calls);
    CNamedChild* pActive = dynamic_cast<CNamedChild*>(CWnd::FromHandlePermanent((HWND)Client().SendMessage(WM_MDIGETACTIVE)));
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(CString(_T("Alpha")), pActive->name);
    WINDOWPLACEMENT placement = {sizeof(placement)};
    pActive->GetWindowPlacement(&placement);
    EXPECT_EQ(CRect(20, 30, 320, 230), CRect(placement.rcNormalPosition));
}

} // namespace

} // namespace mdi_state_test
