// An MDI frame as the README's guide builds it (a menu bar with a Window menu, a toolbar, a status bar, two
// docking panes, documents whose views are edits, tab groups), driven with the real mouse and keyboard.
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButtonsButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXVisualManagerXP.h"

#include "canvas_testing.h"
#include "fault_testing.h"
#include "frames_testing.h"
#include "gdi_testing.h"
#include "queued_input_testing.h"
#include "menu_testing.h"
#include "minimal_content.h"
#include "pump_testing.h"

#include <afxpriv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace mdi_program_test {

namespace {

const CRect kFrameRect(0, 0, 1000, 700);
const TCHAR kStateProfile[] = _T("Software\\UIXGuideMDITest\\");
const TCHAR kStateKey[] = _T("Software\\UIXGuideMDITest");

// A document's view: an edit that counts the paintings and size changes it is sent.
class CCountingEdit : public CEdit
{
public:
    int paints = 0;
    int sizes = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            paints++;
        else if (message == WM_SIZE)
            sizes++;
        return CEdit::WindowProc(message, wParam, lParam);
    }
};

// A named document whose view is an edit showing its name.
class CGuideDocument : public CUIXMDIChildWnd
{
public:
    explicit CGuideDocument(LPCTSTR lpszName) : name(lpszName) {}
    LPCTSTR GetDocumentName(CObject** /*ppObj*/) override { return name; }

    CString name;
    CCountingEdit view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!view.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(0, 0, 0, 0), this,
                         AFX_IDW_PANE_FIRST))
            return -1;
        view.SetWindowText(name);
        return 0;
    }
    // Closing asks the user, as the guide's documents do, when the view holds typed text (the test answers).
    afx_msg void OnClose();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGuideDocument, CUIXMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

const UINT kCommandFirstPane = 0x8201;

class CGuideFrame : public CUIXMDIFrameWnd
{
public:
    ~CGuideFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject* /*pObj*/) override
    {
        CGuideDocument* pChild = new CGuideDocument(lpcszDocName);
        if (!pChild->Create(NULL, lpcszDocName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this))
            return NULL;
        return pChild;
    }
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject* pObj) override
    {
        return CreateDocumentWindow(lpcszDocName, pObj);
    }
    CGuideDocument* OpenDocument()
    {
        CString strName;
        strName.Format(_T("Document %d"), ++documents);
        return static_cast<CGuideDocument*>(CreateDocumentWindow(strName, NULL));
    }

    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CContentPane firstPane;
    CContentPane secondPane;
    int documents = 0;
    // The documents sent WM_CLOSE, those of them asked about their typed text, and the answer to the question:
    // IDCANCEL keeps the document open, anything else closes it without saving.
    std::vector<CString> closed;
    std::vector<CString> asked;
    // For each document asked, whether it was the active one and shown while it asked.
    std::vector<bool> askedWhileShown;
    int answer = IDNO;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The frame's menu, as a menu resource would give it: the client lists the documents in its Window menu.
        CMenu menu, file, window;
        menu.CreateMenu();
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        window.CreatePopupMenu();
        window.AppendMenu(MF_STRING, ID_WINDOW_NEW, _T("&New Window"));
        window.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)window.Detach(), _T("&Window"));
        m_hMenuDefault = menu.Detach();
        MDISetMenu(CMenu::FromHandle(m_hMenuDefault), CMenu::FromHandle(GetWindowMenuPopup(m_hMenuDefault)));
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        toolBar.InsertButton(new CUIXToolbarButton(ID_FILE_NEW, -1, _T("New")));
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&menuBar);
        DockControlBar(&toolBar);
        if (!firstPane.Create(this, _T("First"), kCommandFirstPane, CBRS_LEFT, RGB(250, 230, 160), CSize(150, 300)) ||
            !secondPane.Create(this, _T("Second"), kCommandFirstPane + 1, CBRS_RIGHT, RGB(170, 220, 250),
                               CSize(150, 300)))
            return -1;
        firstPane.EnableDocking(CBRS_ALIGN_ANY);
        secondPane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&firstPane);
        DockControlBar(&secondPane);
        return 0;
    }
    afx_msg void OnFileNew() { OpenDocument(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGuideFrame, CUIXMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, &CGuideFrame::OnFileNew)
END_MESSAGE_MAP()

void CGuideDocument::OnClose()
{
    CGuideFrame* pFrame = static_cast<CGuideFrame*>(GetMDIFrame());
    pFrame->closed.push_back(name);
    if (view.GetModify()) {
        pFrame->asked.push_back(name);
        // What the user sees while asked: this document, its tab the active one.
        const HWND hActive = (HWND)pFrame->GetClientArea().SendMessage(WM_MDIGETACTIVE);
        pFrame->askedWhileShown.push_back(hActive == m_hWnd && IsWindowVisible());
        if (pFrame->answer == IDCANCEL)
            return;
    }
    CUIXMDIChildWnd::OnClose();
}

// ---- Real input ----

void MouseAt(CPoint ptScreen, DWORD dwFlags)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | dwFlags;
    ::SendInput(1, &input, sizeof(input));
}

void ClickAt(CPoint ptScreen, BOOL bRight = FALSE)
{
    MouseAt(ptScreen, 0);
    MouseAt(ptScreen, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    MouseAt(ptScreen, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    Pump();
}

// The keys pressed in order and released in reverse.
void PressKeys(std::initializer_list<WORD> keys)
{
    SendKeyStrokes(keys);
    Pump();
}

// A tab of the group other than its active one, shown whole in its strip (the strip may scroll); -1 when none.
int ShownTabOtherThanActive(CUIXTabWnd& group)
{
    CRect rectStrip;
    group.GetTabsRect(rectStrip);
    for (int i = 0; i < group.GetTabsNum(); i++) {
        CRect rectTab;
        group.GetTabRect(i, rectTab);
        if (i != group.GetActiveTab() && !rectTab.IsRectEmpty() && rectTab.left >= rectStrip.left &&
            rectTab.right <= rectStrip.right)
            return i;
    }
    return -1;
}

CPoint TabCentre(CUIXTabWnd& group, int iTab)
{
    CRect rect;
    group.GetTabRect(iTab, rect);
    CPoint pt = rect.CenterPoint();
    group.ClientToScreen(&pt);
    return pt;
}

// The tab dragged with the real mouse: down out of its strip first (along the strip the drag would reorder the
// tabs), across, and up onto the point.
void DragTab(CUIXTabWnd& group, int iTab, CPoint ptTo)
{
    const CPoint ptFrom = TabCentre(group, iTab);
    const CPoint path[] = {ptFrom, ptFrom + CPoint(0, 80), CPoint(ptTo.x, ptFrom.y + 80), ptTo};
    MouseAt(ptFrom, MOUSEEVENTF_LEFTDOWN);
    Pump();
    for (int iLeg = 1; iLeg < (int)_countof(path); iLeg++) {
        const CPoint ptA = path[iLeg - 1], ptB = path[iLeg];
        for (int i = 1; i <= 8; i++) {
            MouseAt(ptA + CPoint((ptB.x - ptA.x) * i / 8, (ptB.y - ptA.y) * i / 8), 0);
            Pump();
        }
    }
    MouseAt(ptTo, MOUSEEVENTF_LEFTUP);
    Pump();
}

class GuideMDITest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kStateKey);
        frame = std::make_unique<CGuideFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Guide MDI"), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE | WS_VISIBLE, kFrameRect));
        frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        frame->SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        frame.reset();
        Pump();
        ::RegDeleteTree(HKEY_CURRENT_USER, kStateKey);
    }

    CUIXMainClientAreaWnd& Client() { return frame->GetClientArea(); }
    int Groups() { return (int)Client().GetTabGroups().GetCount(); }
    CUIXTabWnd& Group(int i)
    {
        return *(CUIXTabWnd*)Client().GetTabGroups().GetAt(Client().GetTabGroups().FindIndex(i));
    }
    HWND Active() { return (HWND)Client().SendMessage(WM_MDIGETACTIVE); }
    // The messages handled, then the program's idle-time update (the frame's title among it), as its loop does.
    void PumpAndIdle()
    {
        Pump();
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        Pump();
    }
    CGuideDocument* Document(CUIXTabWnd& group, int iTab) { return (CGuideDocument*)group.GetTabWnd(iTab); }

    // n documents in one tab group, the last one active; with bTabList the group's strip lists them by its button.
    void OpenInAGroup(int n, BOOL bTabList = FALSE)
    {
        for (int i = 0; i < n; i++)
            ASSERT_NE(nullptr, frame->OpenDocument());
        UIX_MDI_TAB_PARAMS params;
        params.tabListMode = bTabList;
        Client().EnableTabGroups(TRUE, params);
        Pump();
    }
    // The group's last half moves to a new group beside it (bVertical) or below it.
    void SplitInTwo(BOOL bVertical)
    {
        CUIXTabWnd& first = Group(0);
        const int nMove = first.GetTabsNum() / 2;
        CRect rect;
        first.GetWindowRect(rect);
        if (bVertical)
            rect.left = rect.CenterPoint().x;
        else
            rect.top = rect.CenterPoint().y;
        first.SetActiveTab(first.GetTabsNum() - 1);
        CUIXTabWnd* pSecond = Client().CreateAdjacentTabGroup(&first, rect, bVertical);
        ASSERT_NE(nullptr, pSecond);
        for (int i = 0; i < nMove; i++)
            Client().MoveTabToGroup(&first, pSecond, first.GetTabsNum() - 1);
        frame->RecalcLayout();
        Pump();
    }
    std::vector<CGuideDocument*> AllDocuments()
    {
        std::vector<CGuideDocument*> documents;
        for (int g = 0; g < Groups(); g++) {
            for (int i = 0; i < Group(g).GetTabsNum(); i++)
                documents.push_back(Document(Group(g), i));
        }
        return documents;
    }

    std::unique_ptr<CGuideFrame> frame;
};

// ---- Looks ----

struct Look
{
    LPCTSTR name;
    CRuntimeClass* managerClass;
    int style; // the 2007 or 2010 style; -1 for the other looks
};
const Look kWindowsLook = {_T("windows"), RUNTIME_CLASS(CUIXVisualManager), -1};
const Look k2003Look = {_T("2003"), RUNTIME_CLASS(CUIXVisualManager2003), -1};
const Look k2007Blue = {_T("2007_blue"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue};
const Look k2007Black = {_T("2007_black"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Black};
const Look k2010Blue = {_T("2010_blue"), RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Blue};
const Look k2010Black = {_T("2010_black"), RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Black};

void PrintTo(const Look& look, std::ostream* os)
{
    *os << CStringA(look.name).GetString();
}

// Makes the look the program's as the guide says: a 2007 or 2010 style first, then the manager class.
void SetLook(const Look& look)
{
    if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2007)) {
        EXPECT_TRUE(CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.style)) << look.name;
    } else if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2010)) {
        EXPECT_TRUE(CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.style)) << look.name;
    }
    EXPECT_TRUE(CUIXVisualManager::SetManagerClass(look.managerClass)) << look.name;
    Pump();
}

// The pixels of the frame's caption band that painting the frame's non-client area again changes.
int StaleCaptionPixels(CUIXMDIFrameWnd& frame)
{
    Pump();
    const CRect rect = frame.GetFrameImpl().GetCaptionRect();
    if (rect.IsRectEmpty())
        return -1;
    const std::unique_ptr<Canvas> shown = WindowDCPixels(frame, rect);
    frame.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    const std::unique_ptr<Canvas> fresh = WindowDCPixels(frame, rect);
    const int nStale = DifferentPixels(*shown, *fresh);
    if (nStale != 0) {
        SaveCanvasShot(*shown, _T("mdi_caption_shown"));
        SaveCanvasShot(*fresh, _T("mdi_caption_fresh"));
    }
    return nStale;
}

// ---- Documents behind their groups' active tabs ----

// Every group's active document shows over the group's content area and every other document of the group is
// hidden; the active document of the frame is one of those shown, the active group's.
void ExpectOnlyActiveDocumentsShown(CUIXMainClientAreaWnd& client, const char* lpszWhen)
{
    int nShown = 0;
    const HWND hActive = (HWND)client.SendMessage(WM_MDIGETACTIVE);
    for (POSITION pos = client.GetTabGroups().GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)client.GetTabGroups().GetNext(pos);
        CRect rectArea;
        pGroup->GetWndArea(rectArea);
        pGroup->ClientToScreen(rectArea);
        for (int i = 0; i < pGroup->GetTabsNum(); i++) {
            CWnd* pDocument = pGroup->GetTabWnd(i);
            const BOOL bActiveTab = i == pGroup->GetActiveTab();
            EXPECT_EQ(bActiveTab, pDocument->IsWindowVisible()) << lpszWhen << ": tab " << i;
            if (!bActiveTab)
                continue;
            nShown++;
            CRect rectDocument;
            pDocument->GetWindowRect(rectDocument);
            EXPECT_EQ(rectArea, rectDocument) << lpszWhen;
            if (pDocument->GetSafeHwnd() == hActive) {
                EXPECT_TRUE(pGroup->IsMDITab()) << lpszWhen << ": the active document's group is the active group";
            }
        }
    }
    EXPECT_EQ((int)client.GetTabGroups().GetCount(), nShown) << lpszWhen;
    EXPECT_TRUE(hActive != NULL && ::IsWindowVisible(hActive)) << lpszWhen << ": the active document shows";
}

// 20 documents in two groups: a resize of the frame and a full repaint reach only the two documents that show.
TEST_F(GuideMDITest, OnlyEachGroupsActiveDocumentIsPaintedOrResized)
{
    OpenInAGroup(20);
    SplitInTwo(TRUE);
    ASSERT_EQ(2, Groups());
    ExpectOnlyActiveDocumentsShown(Client(), "after the split");
    for (CGuideDocument* pDoc : AllDocuments())
        pDoc->view.paints = pDoc->view.sizes = 0;
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width() + 100, kFrameRect.Height() + 60,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Pump();
    ExpectOnlyActiveDocumentsShown(Client(), "after a resize");
    for (CGuideDocument* pDoc : AllDocuments()) {
        const BOOL bShown = pDoc->IsWindowVisible();
        EXPECT_EQ(bShown ? 1 : 0, pDoc->view.sizes != 0) << (LPCTSTR)pDoc->name;
        EXPECT_EQ(bShown ? 1 : 0, pDoc->view.paints != 0) << (LPCTSTR)pDoc->name;
    }
}

// Whatever makes a document the active one shows it in its group, in place, and hides the one it replaces: a click
// on its tab, Ctrl+Tab, its item in the Window menu, and the close of the document before it.
TEST_F(GuideMDITest, ADocumentChosenAnyWayShowsInItsGroup)
{
    OpenInAGroup(12);
    SplitInTwo(TRUE);
    CUIXTabWnd& first = Group(0);
    CUIXTabWnd& second = Group(1);
    auto Shows = [&](CWnd* pDocument) { return Active() == pDocument->GetSafeHwnd() && pDocument->IsWindowVisible(); };

    // A click on a tab of the group that is not the active one.
    const int iClicked = ShownTabOtherThanActive(first);
    ASSERT_GE(iClicked, 0);
    CWnd* pClicked = Document(first, iClicked);
    ClickAt(TabCentre(first, iClicked));
    EXPECT_TRUE(PumpUntil([&] { return Shows(pClicked); }, 3000));
    EXPECT_TRUE(::GetFocus() == pClicked->GetSafeHwnd() || ::IsChild(pClicked->GetSafeHwnd(), ::GetFocus()));
    ExpectOnlyActiveDocumentsShown(Client(), "a tab clicked");

    // Ctrl+Tab walks on in the group's tab order.
    ASSERT_LT(iClicked + 1, first.GetTabsNum());
    CWnd* pNext = Document(first, iClicked + 1);
    PressKeys({VK_CONTROL, VK_TAB});
    EXPECT_TRUE(PumpUntil([&] { return Shows(pNext); }, 3000));
    ExpectOnlyActiveDocumentsShown(Client(), "Ctrl+Tab");

    // The Window menu, opened with the mouse on the menu bar, lists every document, those hidden behind their
    // groups' active tabs among them; a click on one's item shows it.
    CUIXPopupMenu* pWindowMenu = OpenMenuOfBar(frame->menuBar, _T("&Window"));
    ASSERT_NE(nullptr, pWindowMenu);
    std::vector<CString> listed;
    CUIXPopupMenuBar* pItems = pWindowMenu->GetMenuBar();
    int iListed = -1;
    CGuideDocument* pListed = NULL;
    for (int i = 0; i < pItems->GetCount(); i++) {
        const CString strText = pItems->GetButton(i)->Text;
        for (CGuideDocument* pDoc : AllDocuments()) {
            // "&3 Document 3" or, from the tenth on, "10 Document 10".
            if (strText.Right(pDoc->name.GetLength() + 1) != _T(" ") + pDoc->name)
                continue;
            listed.push_back(pDoc->name);
            if (pListed == NULL && !pDoc->IsWindowVisible() && pDoc->GetRelatedTabGroup() == &second) {
                pListed = pDoc;
                iListed = i;
            }
        }
    }
    EXPECT_EQ(AllDocuments().size(), listed.size());
    SaveScreenShot(*frame, _T("mdi_groups_window_menu"));
    ASSERT_NE(nullptr, pListed) << "the Window menu lists a hidden document";
    CRect rectItem;
    pItems->GetItemRect(iListed, rectItem);
    pItems->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return Shows(pListed); }, 3000));
    ExpectOnlyActiveDocumentsShown(Client(), "a Window menu item");

    // Closing the active document shows and activates the document its group now shows.
    const HWND hClosed = pListed->GetSafeHwnd();
    pListed->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_FALSE(::IsWindow(hClosed));
    CWnd* pSuccessor = second.GetActiveWnd();
    ASSERT_NE(nullptr, pSuccessor);
    EXPECT_TRUE(Shows(pSuccessor));
    ExpectOnlyActiveDocumentsShown(Client(), "the active document closed");
}

// A frame that shows its menu as the system's menu bar (no library menu bar): when the Window menu opens, the
// system's document list in it gives way to every document of the groups, and an item activates its document.
TEST_F(GuideMDITest, AWindowMenuOfTheSystemListsEveryDocumentOfTheGroups)
{
    OpenInAGroup(5);
    SplitInTwo(TRUE);
    HMENU hWindow = frame->GetWindowMenuPopup(frame->m_hMenuDefault);
    ASSERT_NE((HMENU)NULL, hWindow);
    // As the system sends it when the menu opens.
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hWindow, MAKELPARAM(1, FALSE));
    const std::vector<CGuideDocument*> documents = AllDocuments();
    std::vector<UINT> items;
    for (int i = 0; i < ::GetMenuItemCount(hWindow); i++) {
        const UINT nID = ::GetMenuItemID(hWindow, i);
        if (nID >= 0xFF00 && nID != (UINT)-1)
            items.push_back(nID);
    }
    ASSERT_EQ(documents.size(), items.size());
    CGuideDocument* pHidden = NULL;
    UINT nHiddenItem = 0;
    for (size_t i = 0; i < items.size(); i++) {
        TCHAR szText[64] = {};
        ::GetMenuString(hWindow, items[i], szText, _countof(szText), MF_BYCOMMAND);
        EXPECT_EQ(documents[i]->name, CString(szText).Mid(3));
        const BOOL bChecked = (::GetMenuState(hWindow, items[i], MF_BYCOMMAND) & MF_CHECKED) != 0;
        EXPECT_EQ(documents[i]->GetSafeHwnd() == Active(), bChecked) << CStringA(documents[i]->name).GetString();
        if (pHidden == NULL && !documents[i]->IsWindowVisible()) {
            pHidden = documents[i];
            nHiddenItem = items[i];
        }
    }
    ASSERT_NE(nullptr, pHidden);
    frame->SendMessage(WM_COMMAND, nHiddenItem);
    Pump();
    EXPECT_EQ(pHidden->GetSafeHwnd(), Active());
    ExpectOnlyActiveDocumentsShown(Client(), "a document chosen from the system's Window menu");
}

// The labels of the tabs that the strip shows whole, from its left end.
std::vector<std::string> TabsShownWhole(CUIXTabWnd& strip)
{
    std::vector<std::string> labels;
    CRect rectStrip;
    strip.GetTabsRect(rectStrip);
    for (int i = 0; i < strip.GetTabsNum(); i++) {
        CRect rectTab;
        strip.GetTabRect(i, rectTab);
        if (rectTab.IsRectEmpty() || rectTab.left < rectStrip.left || rectTab.right > rectStrip.right)
            continue;
        CString strLabel;
        strip.GetTabLabel(i, strLabel);
        labels.push_back(std::string(CStringA(strLabel)));
    }
    return labels;
}

// Many documents in a strip that scrolls (tab groups, or one strip), the strip scrolled to its end, and a document far
// to the left of the tabs shown chosen from the Window menu: the strip scrolls to show it first. The tab state saved
// and loaded again shows the same tabs in the strip, the chosen document's first and active.
class GuideMDIScrolledStripTest : public GuideMDITest, public testing::WithParamInterface<bool>
{
};

TEST_P(GuideMDIScrolledStripTest, ALoadedStateShowsTheTabsTheStripShowed)
{
    const bool bGroups = GetParam();
    for (int i = 0; i < 24; i++)
        ASSERT_NE(nullptr, frame->OpenDocument());
    if (bGroups)
        Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
    else
        Client().EnablePlainTabs(TRUE, UIX_MDI_TAB_PARAMS());
    Pump();
    auto Strip = [&]() -> CUIXTabWnd& { return bGroups ? Group(0) : Client().GetMDITabs(); };
    ASSERT_EQ(24, Strip().GetTabsNum());
    // The last tab chosen first: the strip scrolls to its end.
    Client().SendMessage(WM_MDIACTIVATE, (WPARAM)Strip().GetTabWnd(23)->GetSafeHwnd());
    Pump();
    ASSERT_GT(Strip().GetScrollOffset(), 0) << "the strip scrolls to show the last tab";
    const int nChosen = 11;
    CString strChosen;
    Strip().GetTabLabel(nChosen, strChosen);
    const std::string chosen(CStringA(strChosen).GetString());
    const std::vector<std::string> shownAtFirst = TabsShownWhole(Strip());
    ASSERT_TRUE(std::find(shownAtFirst.begin(), shownAtFirst.end(), chosen) == shownAtFirst.end())
        << "the chosen document's tab lies left of those shown";
    Client().SendMessage(WM_MDIACTIVATE, (WPARAM)Strip().GetTabWnd(nChosen)->GetSafeHwnd());
    Pump();
    const std::vector<std::string> shown = TabsShownWhole(Strip());
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(chosen, shown.front()) << "the strip scrolls to show the chosen tab first";

    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
    Pump();
    ASSERT_EQ(24, Strip().GetTabsNum());
    CString strActive;
    Strip().GetTabLabel(Strip().GetActiveTab(), strActive);
    EXPECT_EQ(strChosen, strActive);
    EXPECT_EQ(shown, TabsShownWhole(Strip())) << "the loaded strip shows other tabs";
    EXPECT_EQ(Active(), Strip().GetActiveWnd()->GetSafeHwnd());
}

INSTANTIATE_TEST_SUITE_P(Modes, GuideMDIScrolledStripTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TabGroups" : "OneStrip");
                         });

// The tab state saved and loaded again, and the groups left and entered again: every document keeps its tab, and
// the documents hidden behind the active tabs come back hidden, or framed and shown without groups.
TEST_F(GuideMDITest, HiddenDocumentsKeepTheirTabsThroughTheStateAndTheModes)
{
    OpenInAGroup(8);
    SplitInTwo(TRUE);
    const int nFirst = Group(0).GetTabsNum(), nSecond = Group(1).GetTabsNum();
    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
    Pump();
    ASSERT_EQ(2, Groups());
    EXPECT_EQ(nFirst, Group(0).GetTabsNum());
    EXPECT_EQ(nSecond, Group(1).GetTabsNum());
    ExpectOnlyActiveDocumentsShown(Client(), "loaded");

    // A change of title reaches the tab of a hidden document too.
    CGuideDocument* pHidden = Document(Group(0), Group(0).GetActiveTab() == 0 ? 1 : 0);
    ASSERT_FALSE(pHidden->IsWindowVisible());
    pHidden->SetWindowText(_T("Renamed"));
    CString strLabel;
    Group(0).GetTabLabel(Group(0).GetTabFromHwnd(pHidden->GetSafeHwnd()), strLabel);
    EXPECT_EQ(CString(_T("Renamed")), strLabel);

    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    Pump();
    int nDocuments = 0;
    for (HWND hChild = ::GetWindow(Client().m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        if (pChild == NULL)
            continue;
        CGuideDocument* pDoc = static_cast<CGuideDocument*>(pChild);
        nDocuments++;
        EXPECT_TRUE(pDoc->IsWindowVisible()) << (LPCTSTR)pDoc->name;
        EXPECT_EQ((DWORD)(WS_CAPTION | WS_SYSMENU), pDoc->GetStyle() & (WS_CAPTION | WS_SYSMENU)) << (LPCTSTR)pDoc->name;
    }
    EXPECT_EQ(8, nDocuments);
    Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
    Pump();
    int nTabs = 0;
    for (int g = 0; g < Groups(); g++)
        nTabs += Group(g).GetTabsNum();
    EXPECT_EQ(8, nTabs);
    ExpectOnlyActiveDocumentsShown(Client(), "groups again");
}

// A tab dragged with the mouse onto the other group's strip: the document shows there, and its old group shows the
// document that took its tab.
TEST_F(GuideMDITest, ADocumentDraggedToTheOtherGroupShowsThere)
{
    OpenInAGroup(6);
    SplitInTwo(TRUE);
    CUIXTabWnd& first = Group(0);
    CUIXTabWnd& second = Group(1);
    ClickAt(TabCentre(first, 0));
    CGuideDocument* pDragged = Document(first, 0);
    ASSERT_TRUE(PumpUntil([&] { return Active() == pDragged->GetSafeHwnd(); }, 3000));
    const int nSecond = second.GetTabsNum();
    const CPoint ptFrom = TabCentre(first, 0);
    const CPoint ptTo = TabCentre(second, second.GetTabsNum() - 1) + CPoint(0, 1);
    MouseAt(ptFrom, MOUSEEVENTF_LEFTDOWN);
    Pump();
    for (int i = 1; i <= 10; i++) {
        MouseAt(ptFrom + CPoint((ptTo.x - ptFrom.x) * i / 10, (ptTo.y - ptFrom.y) * i / 10), 0);
        Pump();
    }
    MouseAt(ptTo, MOUSEEVENTF_LEFTUP);
    Pump();
    ASSERT_EQ(nSecond + 1, second.GetTabsNum());
    EXPECT_EQ(&second, pDragged->GetRelatedTabGroup());
    EXPECT_EQ(pDragged->GetSafeHwnd(), Active());
    ExpectOnlyActiveDocumentsShown(Client(), "a tab dragged to the other group");
}

} // namespace

namespace {

class GuideMDILookTest : public GuideMDITest, public testing::WithParamInterface<Look>
{
protected:
    void TearDown() override
    {
        GuideMDITest::TearDown();
        CUIXVisualManager::SetManagerClass(NULL);
    }
};

// A tab clicked or Ctrl+Tab pressed: the frame's window text names the new active document, and the caption the
// look draws shows that text.
TEST_P(GuideMDILookTest, TheDrawnCaptionFollowsTheActiveDocument)
{
    SetLook(GetParam());
    OpenInAGroup(3);
    PumpAndIdle();
    EXPECT_EQ(0, StaleCaptionPixels(*frame)) << "the caption as first drawn";
    CUIXTabWnd& group = Group(0);
    const int iClicked = group.GetActiveTab() == 0 ? 1 : 0;
    ClickAt(TabCentre(group, iClicked));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(group, iClicked)->GetSafeHwnd(); }, 3000));
    PumpAndIdle();
    CString strTitle;
    frame->GetWindowText(strTitle);
    EXPECT_EQ(0, strTitle.Find(Document(group, iClicked)->name)) << (LPCTSTR)strTitle;
    EXPECT_EQ(0, StaleCaptionPixels(*frame)) << "after a tab click";
    PressKeys({VK_CONTROL, VK_TAB});
    const int iNext = iClicked + 1;
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(group, iNext)->GetSafeHwnd(); }, 3000));
    PumpAndIdle();
    frame->GetWindowText(strTitle);
    EXPECT_EQ(0, strTitle.Find(Document(group, iNext)->name)) << (LPCTSTR)strTitle;
    EXPECT_EQ(0, StaleCaptionPixels(*frame)) << "after Ctrl+Tab";
}

INSTANTIATE_TEST_SUITE_P(OwnerDrawnLooks, GuideMDILookTest, testing::Values(k2007Blue, k2010Black),
                         [](const testing::TestParamInfo<Look>& info) { return std::string(CStringA(info.param.name)); });

} // namespace

namespace {

// ---- A horizontal split ----

class GuideMDISplitTest : public GuideMDILookTest
{
};

// The rows between the upper group's document and its resize bar are the group's frame, painted in the look's
// colours: no pixel there is left unpainted (black).
TEST_P(GuideMDISplitTest, TheUpperGroupIsFramedDownToItsResizeBar)
{
    SetLook(GetParam());
    OpenInAGroup(4);
    SplitInTwo(FALSE);
    ASSERT_EQ(2, Groups());
    CUIXTabWnd& upper = Group(0);
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Pump();
    CRect rectArea, rectClient;
    upper.GetWndArea(rectArea);
    upper.GetClientRect(rectClient);
    // The resize bar takes the group's last 5 rows.
    const int nBarTop = rectClient.bottom - 5;
    ASSERT_LT(rectArea.bottom, nBarTop);
    const std::unique_ptr<Canvas> shown = ClientPixels(upper);
    int nBlack = 0;
    for (int y = rectArea.bottom; y < nBarTop; y++) {
        for (int x = rectArea.left; x < rectArea.right; x++)
            nBlack += shown->At(x, y) == RGB(0, 0, 0);
    }
    EXPECT_EQ(0, nBlack);
    CString strName;
    strName.Format(_T("mdi_split_%s"), GetParam().name);
    SaveWindowShot(*frame, strName);
}

INSTANTIATE_TEST_SUITE_P(Looks, GuideMDISplitTest, testing::Values(kWindowsLook, k2010Blue, k2007Blue),
                         [](const testing::TestParamInfo<Look>& info) { return std::string(CStringA(info.param.name)); });

} // namespace

namespace {

// ---- A floating pane ----

// While the floating frame of a pane is the active window, one click on a document's tab activates the frame and
// the document.
TEST_F(GuideMDITest, OneClickOnATabWhileAFloatingPaneIsActiveShowsItsDocument)
{
    OpenInAGroup(3);
    ASSERT_TRUE(frame->firstPane.FloatBar(CRect(600, 300, 800, 500), UIX_DOCKMETHOD_UNKNOWN));
    Pump();
    CWnd* pFloating = frame->firstPane.GetParent();
    ASSERT_NE(frame.get(), pFloating);
    // The floating frame made the active window as a user does: a click into the pane, then one on its caption.
    CRect rectContent, rectFloating;
    frame->firstPane.Content().GetWindowRect(rectContent);
    ClickAt(rectContent.CenterPoint());
    pFloating->GetWindowRect(rectFloating);
    ClickAt(CPoint(rectFloating.CenterPoint().x, rectContent.top - 5));
    ASSERT_TRUE(PumpUntil([&] { return ::GetActiveWindow() == pFloating->GetSafeHwnd(); }, 3000));
    CUIXTabWnd& group = Group(0);
    const int iOther = ShownTabOtherThanActive(group);
    ASSERT_GE(iOther, 0);
    ClickAt(TabCentre(group, iOther));
    Pump();
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetActiveWindow());
    EXPECT_EQ(iOther, group.GetActiveTab());
    EXPECT_EQ(Document(group, iOther)->GetSafeHwnd(), Active());
}

} // namespace

namespace {

// ---- The active tab leaving its group, the tab list ----

// The active document of a group closed with the strip's close button, then dragged to the other group: each time
// the group shows its last tab, which the groups are set to activate, and only that document.
TEST_F(GuideMDITest, TheActiveTabLeavingItsGroupGivesWayToTheGroupsLastTab)
{
    OpenInAGroup(10);
    SplitInTwo(TRUE);
    CUIXTabWnd& first = Group(0);
    CUIXTabWnd& second = Group(1);
    ASSERT_EQ(5, first.GetTabsNum());
    auto Names = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < first.GetTabsNum(); i++)
            names.push_back(std::string(CStringA(Document(first, i)->name)));
        return names;
    };
    auto ActiveName = [&] { return std::string(CStringA(Document(first, first.GetActiveTab())->name)); };

    // Closed: the second of five tabs.
    ClickAt(TabCentre(first, 1));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(first, 1)->GetSafeHwnd(); }, 3000));
    std::vector<std::string> names = Names();
    CUIXTabButton& close = first.GetCloseButton();
    ASSERT_TRUE(close.IsWindowVisible());
    CRect rectClose;
    close.GetWindowRect(rectClose);
    ClickAt(rectClose.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return first.GetTabsNum() == 4; }, 3000));
    EXPECT_EQ(names[4], ActiveName()) << "the group's last tab";
    EXPECT_EQ(Document(first, first.GetActiveTab())->GetSafeHwnd(), Active());
    ExpectOnlyActiveDocumentsShown(Client(), "the active document closed");

    // The second tab dragged away, down out of its strip first (along the strip the drag would reorder the tabs),
    // then over to the other group's strip.
    ClickAt(TabCentre(first, 1));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(first, 1)->GetSafeHwnd(); }, 3000));
    names = Names();
    const int iDragged = first.GetActiveTab();
    ASSERT_EQ(1, iDragged);
    DragTab(first, iDragged, TabCentre(second, second.GetTabsNum() - 1) + CPoint(0, 1));
    ASSERT_EQ(3, first.GetTabsNum());
    EXPECT_EQ(names[3], ActiveName()) << "the group's last tab; the group held " << ::testing::PrintToString(names);
    ExpectOnlyActiveDocumentsShown(Client(), "the active document dragged away");

    // Closed: the first tab.
    names = Names();
    ClickAt(TabCentre(first, 0));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(first, 0)->GetSafeHwnd(); }, 3000));
    first.GetCloseButton().GetWindowRect(rectClose);
    ClickAt(rectClose.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return first.GetTabsNum() == 2; }, 3000));
    EXPECT_EQ(names[2], ActiveName()) << "the group's last tab";
    EXPECT_EQ(Document(first, first.GetActiveTab())->GetSafeHwnd(), Active());
    ExpectOnlyActiveDocumentsShown(Client(), "the last tab closed");
}

// What the tab-list menu held while it was open, read from inside the menu's own loop.
struct TabListSeen
{
    std::vector<std::string> items;
    std::vector<BOOL> checked;
    std::string chosen; // the item clicked
    int ticks = 0;
};
TabListSeen g_tabList;

// Reads the open menu's items, then clicks the wanted one.
void CALLBACK ReadAndChooseFromTabList(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    TabListSeen& seen = g_tabList;
    const HWND hMenuWnd = WaitForMenuWindow(idEvent, seen.ticks);
    if (hMenuWnd == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0);
    int iChosen = -1;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        TCHAR sz[64] = {};
        ::GetMenuString(hMenu, i, sz, _countof(sz), MF_BYPOSITION);
        seen.items.push_back(std::string(CStringA(sz)));
        seen.checked.push_back((::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_CHECKED) != 0);
        if (seen.chosen == seen.items.back())
            iChosen = i;
    }
    if (iChosen < 0 || !ClickMenuItem(hMenuWnd, hMenu, iChosen))
        ::EndMenu();
}

// The tab-list button of a group with twelve documents: its menu lists them by name, ordinally ("Document 10"
// before "Document 2"), marks the active one, and its item clicked shows the document.
TEST_F(GuideMDITest, TheTabListOrdersByLabelAndMarksTheActiveDocument)
{
    ASSERT_NO_FATAL_FAILURE(OpenInAGroup(12, TRUE));
    CUIXTabWnd& group = Group(0);
    const std::string strActive(CStringA(Document(group, group.GetActiveTab())->name));
    CUIXTabButton& button = group.GetScrollRightButton();
    ASSERT_TRUE(button.IsWindowVisible());
    CRect rectButton;
    button.GetWindowRect(rectButton);

    g_tabList = TabListSeen();
    g_tabList.chosen = "Document 2";
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, ReadAndChooseFromTabList);
    ClickAt(rectButton.CenterPoint());
    // The tab list keeps the active tab in view by moving it to the front: documents are found by name.
    auto ActiveName = [&] {
        CGuideDocument* pActive = static_cast<CGuideDocument*>(
            DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(Active())));
        return pActive != NULL ? std::string(CStringA(pActive->name)) : std::string();
    };
    EXPECT_TRUE(PumpUntil([&] { return ActiveName() == "Document 2"; }, 5000)) << ActiveName();
    ::KillTimer(NULL, nTimer);
    ::EndMenu();
    Pump();

    std::vector<std::string> expected;
    for (int i = 1; i <= 12; i++)
        expected.push_back("Document " + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, g_tabList.items);
    ASSERT_EQ(g_tabList.items.size(), g_tabList.checked.size());
    for (size_t i = 0; i < g_tabList.items.size(); i++)
        EXPECT_EQ(g_tabList.items[i] == strActive, g_tabList.checked[i] != FALSE) << g_tabList.items[i];
    EXPECT_EQ(Active(), group.GetActiveWnd()->GetSafeHwnd());
    ExpectOnlyActiveDocumentsShown(Client(), "a document chosen from the tab list");
}

} // namespace

namespace {

// ---- Switching looks ----

// After the tab state is loaded, a switch from the 2003 look to 2007 Black takes, every time: the look draws the
// frame's caption itself and the screen changes; and 2010 Black draws the inactive MDI tabs in its own grey.
TEST_F(GuideMDITest, ALookSwitchAfterALoadedStateTakes)
{
    OpenInAGroup(4);
    SplitInTwo(TRUE);
    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    for (int i = 0; i < 3; i++) {
        SetLook(k2003Look);
        ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
        Pump();
        const std::unique_ptr<Canvas> before = ClientPixels(*frame);
        SetLook(k2007Black);
        EXPECT_TRUE(CUIXVisualManager::GetInstance()->IsOwnerDrawCaption()) << "round " << i;
        EXPECT_GT(DifferentPixels(*before, *ClientPixels(*frame)), 0) << "round " << i;
        SetLook(k2010Black);
        CUIXTabWnd& group = Group(0);
        CRect rectTab;
        group.GetTabRect(group.GetActiveTab() == 0 ? 1 : 0, rectTab);
        const COLORREF face = ClientPixels(group)->At(rectTab.left + 4, rectTab.bottom - 3);
        // Grey: the three channels alike.
        EXPECT_TRUE(GetRValue(face) == GetGValue(face) && GetGValue(face) == GetBValue(face))
            << "round " << i << ": " << (int)GetRValue(face) << "," << (int)GetGValue(face) << "," << (int)GetBValue(face);
    }
    CUIXVisualManager::SetManagerClass(NULL);
}

// Every look in turn after the tab state is loaded, twice round: each 2007 and 2010 look takes (it draws the caption
// itself) and changes the screen.
TEST_F(GuideMDITest, EveryLookTakesAfterALoadedState)
{
    const Look kXPLook = {_T("xp"), RUNTIME_CLASS(CUIXVisualManagerXP), -1};
    const Look k2007Aqua = {_T("2007_aqua"), RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Aqua};
    const Look k2007Silver = {_T("2007_silver"), RUNTIME_CLASS(CUIXVisualManager2007),
                              CUIXVisualManager2007::VS2007_Silver};
    const Look k2010Silver = {_T("2010_silver"), RUNTIME_CLASS(CUIXVisualManager2010),
                              CUIXVisualManager2010::VS2010_Silver};
    const Look looks[] = {kWindowsLook, kXPLook,    k2003Look,  k2007Blue,  k2007Black,
                          k2007Aqua,    k2007Silver, k2010Blue, k2010Silver, k2010Black};
    OpenInAGroup(4);
    SplitInTwo(TRUE);
    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    for (int nRound = 0; nRound < 2; nRound++) {
        for (const Look& look : looks) {
            ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
            Pump();
            const std::unique_ptr<Canvas> before = ClientPixels(*frame);
            SetLook(look);
            if (look.style < 0)
                continue;
            EXPECT_TRUE(CUIXVisualManager::GetInstance()->IsOwnerDrawCaption())
                << CStringA(look.name).GetString() << " round " << nRound;
            EXPECT_GT(DifferentPixels(*before, *ClientPixels(*frame)), 0)
                << CStringA(look.name).GetString() << " round " << nRound;
        }
    }
    CUIXVisualManager::SetManagerClass(NULL);
}

} // namespace

namespace {

// ---- Groups removed ----

// Every window of the thread, the children of each included.
int WindowsOfThread()
{
    int nCount = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            int& nWindows = *(int*)lParam;
            nWindows++;
            ::EnumChildWindows(
                hWnd,
                [](HWND, LPARAM lChild) -> BOOL {
                    (*(int*)lChild)++;
                    return TRUE;
                },
                lParam);
            return TRUE;
        },
        (LPARAM)&nCount);
    return nCount;
}

class GuideMDIRemovedGroupTest : public GuideMDITest
{
protected:
    // Four documents in a group; then, five times, the active one dragged onto the group's right edge, which opens
    // a second group for it, and the second group emptied again: its document closed with the strip's close
    // button (and another opened), or (every other time) dragged back into the first group's strip; the second
    // group goes each time.
    // Answers the second groups made, one a cycle, and checks the windows and GDI objects stay as the first two
    // cycles left them.
    std::vector<CUIXTabWnd*> OpenAndEmptyASecondGroup(const UIX_MDI_TAB_PARAMS& params, std::vector<HWND>& groupWindows)
    {
        std::vector<CUIXTabWnd*> made;
        for (int i = 0; i < 4; i++)
            frame->OpenDocument();
        Client().EnableTabGroups(TRUE, params);
        Pump();
        int nWindows = 0;
        DWORD dwObjects = 0;
        for (int nCycle = 0; nCycle < 5; nCycle++) {
            CUIXTabWnd& first = Group(0);
            CRect rectGroup;
            first.GetWindowRect(rectGroup);
            DragTab(first, first.GetActiveTab(), CPoint(rectGroup.right - 10, rectGroup.top + 150));
            EXPECT_EQ(2, Groups()) << "cycle " << nCycle;
            if (Groups() != 2)
                return made;
            CUIXTabWnd& second = Group(1);
            made.push_back(&second);
            groupWindows.push_back(second.GetSafeHwnd());
            if (nCycle % 2 == 0) {
                CRect rectClose;
                second.GetCloseButton().GetWindowRect(rectClose);
                ClickAt(rectClose.CenterPoint());
            } else {
                DragTab(second, 0, TabCentre(Group(0), 0) + CPoint(0, 1));
            }
            EXPECT_TRUE(PumpUntil([&] { return Groups() == 1; }, 3000)) << "cycle " << nCycle;
            // A closed document is replaced, so that every cycle ends with as many documents as it began.
            if (Group(0).GetTabsNum() < 4) {
                frame->OpenDocument();
                Client().UpdateTabs();
            }
            Pump();
            EXPECT_EQ(4, Group(0).GetTabsNum()) << "cycle " << nCycle;
            ExpectOnlyActiveDocumentsShown(Client(), "a group emptied");
            // The first close and the first drag back may each make what later ones reuse.
            if (nCycle <= 1) {
                nWindows = WindowsOfThread();
                dwObjects = GdiObjectsInUse();
                continue;
            }
            EXPECT_EQ(nWindows, WindowsOfThread()) << "cycle " << nCycle;
            // A little room for what the system's own drawing may keep.
            EXPECT_LE(GdiObjectsInUse(), dwObjects + 2) << "cycle " << nCycle;
        }
        return made;
    }
};

// Without reuse an emptied group is destroyed, window and object, once the click or drop that emptied it is handled;
// its documents and the group left behind work on.
TEST_F(GuideMDIRemovedGroupTest, AnEmptiedGroupIsDestroyed)
{
    std::vector<HWND> windows;
    const std::vector<CUIXTabWnd*> made = OpenAndEmptyASecondGroup(UIX_MDI_TAB_PARAMS(), windows);
    ASSERT_EQ(5u, made.size());
    for (HWND hGroup : windows)
        EXPECT_FALSE(::IsWindow(hGroup));
    EXPECT_EQ(4, Group(0).GetTabsNum());
    // The group left takes a document onto its edge again.
    CRect rectGroup;
    Group(0).GetWindowRect(rectGroup);
    DragTab(Group(0), Group(0).GetActiveTab(), CPoint(rectGroup.right - 10, rectGroup.top + 150));
    EXPECT_EQ(2, Groups());
    ExpectOnlyActiveDocumentsShown(Client(), "a new group after the destroyed ones");
}

// With reuse every second group is the first one, hidden between the cycles and shown again.
TEST_F(GuideMDIRemovedGroupTest, WithReuseTheRemovedGroupComesBack)
{
    UIX_MDI_TAB_PARAMS params;
    params.reuseRemovedGroups = TRUE;
    std::vector<HWND> windows;
    const std::vector<CUIXTabWnd*> made = OpenAndEmptyASecondGroup(params, windows);
    ASSERT_EQ(5u, made.size());
    for (size_t i = 1; i < made.size(); i++) {
        EXPECT_EQ(made[0], made[i]) << i;
        EXPECT_EQ(windows[0], windows[i]) << i;
    }
    EXPECT_TRUE(::IsWindow(windows[0]));
    EXPECT_FALSE(::IsWindowVisible(windows[0]));
}

} // namespace

namespace {

// ---- Closing the frame ----

// Text typed into one document, another document's tab chosen, then Alt+F4: every document is sent WM_CLOSE as
// closing it alone sends it, and the one with text asks, shown on the screen while it asks. Cancel keeps every
// document (those asked before it too), the texts and the frame; No closes them all. The documents are asked from
// the top of the window order: the tab chosen last first, then the tab beside it, which is the typed one only where
// the two tabs are neighbours.
struct ClosingCase
{
    const char* name;
    int documents;
    int typed; // the tab typed into
    int shown; // the tab chosen before the frame closes
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuideMDIClosingTest : public GuideMDITest, public testing::WithParamInterface<ClosingCase>
{
};

TEST_P(GuideMDIClosingTest, ClosingTheFrameAsksEveryDocument)
{
    const ClosingCase& c = GetParam();
    OpenInAGroup(c.documents);
    CUIXTabWnd& group = Group(0);
    ClickAt(TabCentre(group, c.typed));
    CGuideDocument* pTyped = Document(group, c.typed);
    ASSERT_TRUE(PumpUntil([&] { return Active() == pTyped->GetSafeHwnd(); }, 3000));
    CRect rectView;
    pTyped->view.GetWindowRect(rectView);
    ClickAt(rectView.CenterPoint());
    PressKeys({'X'});
    PressKeys({'Y'});
    ASSERT_TRUE(pTyped->view.GetModify());
    CString strTyped;
    pTyped->view.GetWindowText(strTyped);
    ASSERT_NE(-1, strTyped.Find(_T("xy"))) << (LPCTSTR)strTyped;
    const HWND hTyped = pTyped->GetSafeHwnd();
    const CString strName = pTyped->name;
    // Another document's tab on the screen when the frame closes: the document that asks comes to the screen first.
    ClickAt(TabCentre(group, c.shown));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(group, c.shown)->GetSafeHwnd(); }, 3000));

    frame->answer = IDCANCEL;
    PressKeys({VK_MENU, VK_F4});
    Pump();
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd())) << "Cancel keeps the frame";
    EXPECT_TRUE(::IsWindowVisible(frame->GetSafeHwnd()));
    ASSERT_TRUE(::IsWindow(hTyped));
    EXPECT_EQ(std::vector<CString>{strName}, frame->asked);
    EXPECT_EQ(std::vector<bool>{true}, frame->askedWhileShown) << "a document asks while another one shows";
    EXPECT_EQ(hTyped, Active()) << "the document kept open is the one on the screen";
    CString strKept;
    pTyped->view.GetWindowText(strKept);
    EXPECT_EQ(strTyped, strKept);
    EXPECT_EQ(c.documents, Group(0).GetTabsNum()) << "Cancel keeps every document, not only the one asked";
    for (CGuideDocument* pDoc : AllDocuments()) {
        CString strText;
        pDoc->view.GetWindowText(strText);
        EXPECT_EQ(pDoc == pTyped ? strTyped : pDoc->name, strText) << (LPCTSTR)pDoc->name;
    }
    EXPECT_FALSE(frame->IsClosing());
    SaveWindowShot(*frame, _T("mdi_frame_kept_open"));

    frame->answer = IDNO;
    frame->asked.clear();
    frame->askedWhileShown.clear();
    frame->closed.clear();
    const int nLeft = Group(0).GetTabsNum();
    frame->SetForegroundWindow();
    Pump();
    PressKeys({VK_MENU, VK_F4});
    Pump();
    EXPECT_FALSE(::IsWindow(hTyped));
    EXPECT_EQ(std::vector<CString>{strName}, frame->asked);
    EXPECT_EQ((size_t)nLeft, frame->closed.size());
    EXPECT_EQ(NULL, frame->GetSafeHwnd()) << "No closes the frame";
}

const ClosingCase kClosingCases[] = {
    {"TypedBesideTheShownTab", 3, 1, 2},
    {"TypedFarFromTheShownTab", 4, 0, 3},
};

INSTANTIATE_TEST_SUITE_P(Tabs, GuideMDIClosingTest, testing::ValuesIn(kClosingCases),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// ---- Closing a document hidden behind another tab ----

// Text typed into one of a group's three documents, another one's tab chosen, then the typed document closed by a
// way that does not choose its tab first (the group's closing goes from its last tab, the loading of an arrangement
// from the top of the window order, and each document closed may bring another forward in its place): it asks about its text, and comes to the screen (the active document, shown)
// before it asks. Answered No, it closes.
enum class HiddenClose
{
    MiddleClickOnItsTab,
    CloseButtonOnItsTab,
    ClosingItsGroup,
    LoadingTheSavedArrangement,
};

struct HiddenClosingCase
{
    const char* name;
    HiddenClose how;
    int typed; // the tab typed into
    int shown; // the tab chosen before the typed document closes
};

void PrintTo(const HiddenClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

class GuideMDIHiddenClosingTest : public GuideMDITest, public testing::WithParamInterface<HiddenClosingCase>
{
};

TEST_P(GuideMDIHiddenClosingTest, TheDocumentAskedAboutIsTheOneOnTheScreen)
{
    const HiddenClosingCase& c = GetParam();
    OpenInAGroup(3);
    if (c.how == HiddenClose::CloseButtonOnItsTab) {
        UIX_MDI_TAB_PARAMS params;
        params.closeButtonMode = 4;
        Client().EnableTabGroups(TRUE, params);
        Pump();
    }
    CUIXTabWnd& group = Group(0);
    CGuideDocument* pTyped = Document(group, c.typed);
    ClickAt(TabCentre(group, c.typed));
    ASSERT_TRUE(PumpUntil([&] { return Active() == pTyped->GetSafeHwnd(); }, 3000));
    CRect rectView;
    pTyped->view.GetWindowRect(rectView);
    ClickAt(rectView.CenterPoint());
    PressKeys({'X'});
    ASSERT_TRUE(pTyped->view.GetModify());
    const HWND hTyped = pTyped->GetSafeHwnd();
    const CString strName = pTyped->name;
    ClickAt(TabCentre(group, c.shown));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(group, c.shown)->GetSafeHwnd(); }, 3000));
    ASSERT_FALSE(::IsWindowVisible(hTyped)) << "the typed document hides behind the chosen tab";

    frame->answer = IDNO;
    switch (c.how) {
    case HiddenClose::MiddleClickOnItsTab:
        MouseAt(TabCentre(group, c.typed), 0);
        MouseAt(TabCentre(group, c.typed), MOUSEEVENTF_MIDDLEDOWN);
        MouseAt(TabCentre(group, c.typed), MOUSEEVENTF_MIDDLEUP);
        break;
    case HiddenClose::CloseButtonOnItsTab: {
        CRect rectClose;
        group.GetTabRectEx(c.typed, rectClose);
        ASSERT_FALSE(rectClose.IsRectEmpty()) << "every tab shows its close button";
        group.ClientToScreen(rectClose);
        ClickAt(rectClose.CenterPoint());
        break;
    }
    case HiddenClose::ClosingItsGroup:
        Client().CloseChildren(&group);
        break;
    case HiddenClose::LoadingTheSavedArrangement:
        ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
        ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
        break;
    }
    Pump();
    EXPECT_EQ(std::vector<CString>{strName}, frame->asked);
    EXPECT_EQ(std::vector<bool>{true}, frame->askedWhileShown) << "the document asked while another one showed";
    EXPECT_FALSE(::IsWindow(hTyped)) << "No closes it";
}

const HiddenClosingCase kHiddenClosingCases[] = {
    {"MiddleClickOnItsTab", HiddenClose::MiddleClickOnItsTab, 2, 0},
    {"CloseButtonOnItsTab", HiddenClose::CloseButtonOnItsTab, 2, 0},
    {"ClosingItsGroup", HiddenClose::ClosingItsGroup, 2, 0},
    {"LoadingTheSavedArrangement", HiddenClose::LoadingTheSavedArrangement, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Ways, GuideMDIHiddenClosingTest, testing::ValuesIn(kHiddenClosingCases),
                         [](const testing::TestParamInfo<HiddenClosingCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

// The windows that received WM_DESTROY, in order, while the hook is on.
std::vector<HWND> g_destroyed;

LRESULT CALLBACK RecordDestroy(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMessage = (const CWPSTRUCT*)lParam;
    if (nCode == HC_ACTION && pMessage->message == WM_DESTROY)
        g_destroyed.push_back(pMessage->hwnd);
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

} // namespace

// The frame goes with three documents open and the first pane shown as a document among them: closed by the user
// (Alt+F4: the documents are asked and close, the pane's document is left to go with the frame) or destroyed by the
// program. Every document window goes before the client that holds them: the client frees its list of children as
// it goes, and the system's default child procedure of a document destroyed after it read that freed list (an
// access violation inside the system's library, at random as the freed block was reused). Nothing faults.
TEST_F(GuideMDITest, TheFrameGoingDestroysItsDocumentsBeforeTheirClient)
{
    struct Case
    {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {"closed by the user", [&] { PressKeys({VK_MENU, VK_F4}); }},
        {"destroyed by the program", [&] { frame->DestroyWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (frame == NULL) {
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        OpenInAGroup(3);
        frame->EnableTabbedDocumentConversion(TRUE);
        frame->firstPane.ConvertToTabbedDocument();
        Pump();
        ASSERT_TRUE(frame->firstPane.IsMDITabbed()) << "the pane is no document";
        const HWND hClient = Client().GetSafeHwnd();
        std::vector<HWND> documents;
        for (HWND hChild = ::GetWindow(hClient, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            if ((::GetWindowLong(hChild, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0)
                documents.push_back(hChild);
        }
        ASSERT_EQ(4u, documents.size());
        frame->SetForegroundWindow();
        Pump();
        FaultWatch faults;
        g_destroyed.clear();
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, RecordDestroy, NULL, ::GetCurrentThreadId());
        ASSERT_TRUE(hHook != NULL);
        c.close();
        Pump();
        ::UnhookWindowsHookEx(hHook);
        ASSERT_EQ(NULL, frame->GetSafeHwnd()) << "the frame stays";
        const auto at = [&](HWND hWnd) {
            return std::find(g_destroyed.begin(), g_destroyed.end(), hWnd) - g_destroyed.begin();
        };
        const auto nClient = at(hClient);
        ASSERT_LT(nClient, (ptrdiff_t)g_destroyed.size()) << "the client got no WM_DESTROY";
        int nAfter = 0;
        for (HWND hDocument : documents)
            nAfter += at(hDocument) > nClient;
        EXPECT_EQ(0, nAfter) << "document windows destroyed after their client";
        EXPECT_EQ(0, faults.Count()) << "faults as the frame went";
        frame.reset();
        Pump();
    }
}

namespace {

// ---- The tab list, a loaded state and a look switch, at once ----

// What the screen showed while the tab list was open: where the list lay, and whether the tab-list button's
// tooltip came up over it. The list is closed once the tooltip shows or its wait has passed thrice.
struct TabListWatch
{
    CWnd* pFrame = NULL;
    HWND hTip = NULL;
    DWORD dwWait = 0;
    DWORD dwOpened = 0;
    CRect rectMenu;
    bool tipShown = false;
    bool done = false;
    int ticks = 0;
};
TabListWatch g_watch;

void CALLBACK WatchTabList(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    TabListWatch& watch = g_watch;
    const HWND hMenuWnd = WaitForMenuWindow(idEvent, watch.ticks);
    if (hMenuWnd == NULL) {
        watch.done = watch.ticks > 500;
        return;
    }
    if (watch.dwOpened == 0) {
        watch.dwOpened = ::GetTickCount();
        ::GetWindowRect(hMenuWnd, watch.rectMenu);
        SaveScreenShot(*watch.pFrame, _T("mdi_tab_list_open"));
    }
    watch.tipShown |= ::IsWindowVisible(watch.hTip) != FALSE;
    if (watch.tipShown || ::GetTickCount() - watch.dwOpened > watch.dwWait) {
        ::KillTimer(NULL, idEvent);
        ::EndMenu();
        watch.done = true;
    }
}

// The cursor moved onto the tab-list button of a group of twelve and the button clicked at once: the list opens
// below the button and within the frame (the second pane hidden, the group reaches the frame's right edge), and
// the button's tooltip, whose wait began with the move, does not come up over it; once the list is closed the
// tooltip shows again on the button.
TEST_F(GuideMDITest, TheTabListOpensWithinTheFrameWithoutTheButtonsTooltip)
{
    frame->secondPane.ShowBar(FALSE, FALSE, FALSE);
    frame->RecalcLayout();
    ASSERT_NO_FATAL_FAILURE(OpenInAGroup(12, TRUE));
    CUIXTabWnd& group = Group(0);
    CUIXTabButton& button = group.GetScrollRightButton();
    ASSERT_TRUE(button.IsWindowVisible());
    ASSERT_NE(nullptr, button.GetToolTipCtrl());
    const HWND hTip = button.GetToolTipCtrl()->GetSafeHwnd();
    ASSERT_NE((HWND)NULL, hTip);
    CRect rectButton, rectFrame;
    button.GetWindowRect(rectButton);
    frame->GetWindowRect(rectFrame);

    g_watch = TabListWatch();
    g_watch.pFrame = frame.get();
    g_watch.hTip = hTip;
    g_watch.dwWait = std::max<DWORD>(1500, 3 * (DWORD)::SendMessage(hTip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, WatchTabList);
    // The move, the press and the release in one batch: the click comes long before the tooltip's wait ends.
    const CPoint pt = rectButton.CenterPoint();
    ClickInOneBatch(pt);
    EXPECT_TRUE(PumpUntil([] { return g_watch.done; }, 20000));
    ::KillTimer(NULL, nTimer);
    ::EndMenu();
    Pump();

    ASSERT_FALSE(g_watch.rectMenu.IsRectEmpty()) << "the tab list opened";
    EXPECT_FALSE(g_watch.tipShown) << "the tooltip came up over the list";
    EXPECT_LE(g_watch.rectMenu.right, rectFrame.right);
    EXPECT_GE(g_watch.rectMenu.left, rectFrame.left);
    EXPECT_GE(g_watch.rectMenu.top, rectButton.bottom);

    MouseAt(pt + CPoint(1, 1), 0);
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(hTip) != FALSE; }, 10000)) << "the tooltip shows again";
    MouseAt(CPoint(rectFrame.left + 300, rectFrame.top + 300), 0);
    Pump();
}

// The active document saved, another one made active with a click, and the state loaded: the saved one is the
// active document as soon as the load returns, its tab the active group's.
TEST_F(GuideMDITest, TheSavedActiveDocumentIsActiveAsSoonAsTheStateIsLoaded)
{
    OpenInAGroup(6);
    SplitInTwo(TRUE);
    auto ActiveName = [&] {
        CGuideDocument* pActive =
            static_cast<CGuideDocument*>(DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(Active())));
        return pActive != NULL ? pActive->name : CString();
    };
    const int iFirst = ShownTabOtherThanActive(Group(0));
    ASSERT_GE(iFirst, 0);
    ClickAt(TabCentre(Group(0), iFirst));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(Group(0), iFirst)->GetSafeHwnd(); }, 3000));
    const CString strSaved = ActiveName();
    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    const int iSecond = ShownTabOtherThanActive(Group(1));
    ASSERT_GE(iSecond, 0);
    ClickAt(TabCentre(Group(1), iSecond));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(Group(1), iSecond)->GetSafeHwnd(); }, 3000));

    ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
    EXPECT_EQ(strSaved, ActiveName()) << "right after the load";
    CUIXTabWnd* pGroup = Client().GetActiveChildGroup();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_TRUE(pGroup->IsMDITab());
    EXPECT_EQ(Active(), pGroup->GetActiveWnd()->GetSafeHwnd());
    EXPECT_TRUE(::IsWindowVisible(Active()));
    Pump();
    EXPECT_EQ(strSaved, ActiveName()) << "once the messages are handled";
    ExpectOnlyActiveDocumentsShown(Client(), "the state loaded");
}

// The program started again: its tab state, saved as the last frame closed, is loaded into a new frame whose client
// area has no groups yet. Every group is a window of the client area, and the groups tile it under the frame's bars
// (none lies at the frame's corner over the menu bar), each showing its active document.
struct RestartedGroups
{
    const char* name;
    int groups; // 1, or 2 split side by side or one above the other
    BOOL vertical;
};

void PrintTo(const RestartedGroups& restarted, std::ostream* os)
{
    *os << restarted.name;
}

class GuideMDIRestartTest : public GuideMDITest, public testing::WithParamInterface<RestartedGroups>
{
};

TEST_P(GuideMDIRestartTest, TheLoadedGroupsTileTheNewFramesClientArea)
{
    OpenInAGroup(6);
    if (GetParam().groups == 2)
        SplitInTwo(GetParam().vertical);
    ASSERT_EQ(GetParam().groups, Groups());
    ASSERT_TRUE(frame->SaveMDIState(kStateProfile));
    frame.reset();
    Pump();
    frame = std::make_unique<CGuideFrame>();
    ASSERT_TRUE(frame->Create(NULL, _T("Guide MDI"), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE | WS_VISIBLE, kFrameRect));
    frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    ASSERT_FALSE(Client().AreTabGroups());
    ASSERT_TRUE(frame->LoadMDIState(kStateProfile));
    frame->RecalcLayout();
    Pump();
    ASSERT_TRUE(Client().AreTabGroups());
    ASSERT_EQ(GetParam().groups, Groups());

    CRect rectClient;
    Client().GetWindowRect(rectClient);
    CRect rectMenuBar;
    frame->menuBar.GetWindowRect(rectMenuBar);
    int nArea = 0;
    for (int g = 0; g < Groups(); g++) {
        EXPECT_EQ(Client().GetSafeHwnd(), ::GetParent(Group(g).GetSafeHwnd())) << "group " << g;
        EXPECT_TRUE(Group(g).IsWindowVisible()) << "group " << g;
        CRect rectGroup, rectCommon;
        Group(g).GetWindowRect(rectGroup);
        EXPECT_TRUE(rectCommon.IntersectRect(rectGroup, rectClient) && rectCommon == rectGroup)
            << "group " << g << " at " << rectGroup.left << "," << rectGroup.top << " " << rectGroup.Width() << "x"
            << rectGroup.Height() << " lies outside the client area at " << rectClient.left << "," << rectClient.top
            << " " << rectClient.Width() << "x" << rectClient.Height();
        EXPECT_FALSE(rectCommon.IntersectRect(rectGroup, rectMenuBar)) << "group " << g << " lies over the menu bar";
        nArea += rectGroup.Width() * rectGroup.Height();
    }
    EXPECT_EQ(rectClient.Width() * rectClient.Height(), nArea) << "the groups fill the client area";
    ExpectOnlyActiveDocumentsShown(Client(), "loaded into a new frame");
}

const RestartedGroups kRestartedGroups[] = {
    {"OneGroup", 1, FALSE},
    {"SideBySide", 2, TRUE},
    {"OneAboveTheOther", 2, FALSE},
};

INSTANTIATE_TEST_SUITE_P(Groups, GuideMDIRestartTest, testing::ValuesIn(kRestartedGroups),
                         [](const testing::TestParamInfo<RestartedGroups>& info) {
                             return std::string(info.param.name);
                         });

// A switch of the look repaints the menu bar and the toolbar, the rows they lie in and the whole frame in the new
// look at once: before the program is idle again, a repaint changes no pixel of them.
TEST_F(GuideMDITest, TheMenuBarAndToolbarTakeANewLookAtOnce)
{
    OpenInAGroup(3);
    const Look steps[] = {k2003Look, k2007Blue, k2010Black, kWindowsLook, k2010Blue, k2007Black};
    for (size_t i = 0; i < _countof(steps); i++) {
        SetLook(steps[i]);
        const std::string strLook(CStringA(steps[i].name));
        EXPECT_EQ(0, PixelsARepaintChanges(frame->menuBar)) << "the menu bar in " << strLook;
        EXPECT_EQ(0, PixelsARepaintChanges(frame->toolBar)) << "the toolbar in " << strLook;
        for (CWnd* pDockBar : {frame->menuBar.GetParent(), frame->toolBar.GetParent()})
            EXPECT_EQ(0, PixelsARepaintChanges(*pDockBar, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN))
                << "the bars' row in " << strLook;
        EXPECT_EQ(0, FramePixelsARepaintChanges(*frame, CString(_T("mdi_look_")) + steps[i].name))
            << "the frame in " << strLook;
        PumpAndIdle();
    }
    CUIXVisualManager::SetManagerClass(NULL);
}

// In a look that draws the frame's caption, a classic document maximised in a frame too narrow for the menu bar's
// items on one line: the menu bar takes the document's buttons and grows, and the frame lays its bars out again
// at once (the toolbar, the panes and the documents below the top dock bar), every pixel of the menu bar painted.
TEST_F(GuideMDITest, ADocumentMaximisedInANarrowFrameLeavesThePanesBelowTheGrownMenuBar)
{
    struct LookReset
    {
        ~LookReset() { CUIXVisualManager::SetManagerClass(NULL); }
    } reset;
    OpenInAGroup(2);
    SetLook(k2007Blue);
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    PumpAndIdle();
    frame->SetWindowPos(NULL, 0, 0, 170, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpAndIdle();
    const auto inFrame = [&](CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(rect);
        frame->ScreenToClient(rect);
        return rect;
    };
    CWnd& topDockBar = *frame->menuBar.GetParent();
    const int nTopBefore = inFrame(topDockBar).Height();
    const HWND hActive = Active();
    ASSERT_TRUE(hActive != NULL);
    ::SendMessage(hActive, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpAndIdle();
    BOOL bMaximized = FALSE;
    Client().SendMessage(WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    ASSERT_TRUE(bMaximized);
    const CRect rectTop = inFrame(topDockBar);
    ASSERT_GT(rectTop.Height(), nTopBefore) << "the menu bar did not grow: the case is not met";
    SaveWindowShot(*frame, _T("mdi_narrow_maximised"));
    for (CWnd* pWnd : {(CWnd*)&frame->toolBar, (CWnd*)&frame->firstPane, (CWnd*)&frame->secondPane, (CWnd*)&Client()}) {
        const CRect rect = inFrame(*pWnd);
        if (pWnd != &frame->toolBar && (!pWnd->IsWindowVisible() || rect.IsRectEmpty()))
            continue;
        CString strName;
        pWnd->GetWindowText(strName);
        if (pWnd->GetParent() == &topDockBar) {
            EXPECT_GE(rect.top, inFrame(frame->menuBar).bottom) << "the toolbar stands on the menu bar";
        } else {
            EXPECT_GE(rect.top, rectTop.bottom) << CStringA(strName).GetString() << " stands under the top dock bar";
        }
    }
    EXPECT_EQ(0, PixelsARepaintChanges(frame->menuBar)) << "the menu bar was left unpainted";
}

// Documents opened in tab groups and shown in classic MDI, the active one maximised, then closed by the menu bar's
// close button: the next document comes up maximised and the menu bar shows its system-menu button, laid out at the
// bar's start and painted, as a repaint of the bar paints it.
TEST_F(GuideMDITest, AMaximisedDocumentClosedFromTheMenuBarLeavesTheNextOnesButtonsLaidOut)
{
    OpenInAGroup(3);
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    PumpAndIdle();
    const HWND hClosing = Active();
    ASSERT_TRUE(hClosing != NULL);
    ::SendMessage(hClosing, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpAndIdle();
    CUIXMenuBar& bar = frame->menuBar;
    int iClose = -1;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarMenuButtonsButton* pButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButtonsButton, bar.GetButton(i));
        if (pButton != NULL && pButton->SystemCommand == SC_CLOSE)
            iClose = i;
    }
    ASSERT_GE(iClose, 0) << "the maximised document put no close button on the menu bar";
    CRect rectClose;
    bar.GetItemRect(iClose, rectClose);
    bar.ClientToScreen(rectClose);
    ClickAt(rectClose.CenterPoint());
    PumpAndIdle();
    ASSERT_FALSE(::IsWindow(hClosing));
    BOOL bMaximized = FALSE;
    const HWND hNext = (HWND)Client().SendMessage(WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    ASSERT_TRUE(hNext != NULL && bMaximized) << "the next document is not maximised";
    ASSERT_TRUE(bar.GetButton(0)->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton)));
    CRect rectSystem;
    bar.GetItemRect(0, rectSystem);
    EXPECT_FALSE(rectSystem.IsRectEmpty()) << "the next document's system-menu button was not laid out";
    CRect rectFirstMenu;
    bar.GetItemRect(1, rectFirstMenu);
    EXPECT_LE(rectSystem.right, rectFirstMenu.left);
    SaveWindowShot(*frame, _T("mdi_maximised_closed_from_menu_bar"));
    EXPECT_EQ(0, PixelsARepaintChanges(bar)) << "the menu bar shows what a repaint of it does not";
}

} // namespace

namespace {

// ---- A new document ----

// The toolbar's New clicked while the second of two groups is the active one: the new document takes a tab in that
// group as soon as the click is handled, as its active tab, and is the only document of the group that shows.
TEST_F(GuideMDITest, ANewDocumentTakesItsTabInTheActiveGroup)
{
    OpenInAGroup(4);
    SplitInTwo(TRUE);
    CUIXTabWnd& second = Group(1);
    ClickAt(TabCentre(second, 0));
    ASSERT_TRUE(PumpUntil([&] { return Active() == Document(second, 0)->GetSafeHwnd(); }, 3000));
    const int nTabs = second.GetTabsNum();
    CRect rectNew;
    frame->toolBar.GetItemRect(frame->toolBar.CommandToIndex(ID_FILE_NEW), rectNew);
    frame->toolBar.ClientToScreen(rectNew);
    ClickAt(rectNew.CenterPoint());
    ASSERT_EQ(5, frame->documents);
    ASSERT_EQ(nTabs + 1, second.GetTabsNum());
    CGuideDocument* pNew = Document(second, second.GetTabsNum() - 1);
    EXPECT_EQ(_T("Document 5"), pNew->name);
    EXPECT_EQ(pNew->GetSafeHwnd(), Active());
    EXPECT_EQ(second.GetTabsNum() - 1, second.GetActiveTab());
    ExpectOnlyActiveDocumentsShown(Client(), "a new document");
    SaveWindowShot(*frame, _T("mdi_new_document_in_second_group"));
}

// ---- Groups narrowed by a pane ----

// Two groups side by side, the left pane closed; shown again, it moves the groups right and narrows them: the left
// group's resize bar and frame, drawn along its right and bottom edges, stand where its new edges are, and the
// frame shows what a repaint of it shows.
TEST_F(GuideMDITest, GroupsNarrowedByAPaneShownAgainPaintTheirNewEdges)
{
    OpenInAGroup(4);
    frame->firstPane.ShowBar(FALSE, FALSE, FALSE);
    PumpAndIdle();
    SplitInTwo(TRUE);
    ASSERT_EQ(2, Groups());
    CRect rectBefore;
    Group(0).GetWindowRect(rectBefore);
    frame->firstPane.ShowBar(TRUE, FALSE, TRUE);
    PumpAndIdle();
    CRect rectAfter;
    Group(0).GetWindowRect(rectAfter);
    ASSERT_GT(rectAfter.left, rectBefore.left);
    ASSERT_LT(rectAfter.Width(), rectBefore.Width());

    EXPECT_EQ(0, FramePixelsARepaintChanges(*frame, _T("mdi_groups_narrowed")));
}

// ---- The status bar's message in a themed look ----

// In the 2003 look the status bar's face is the system theme's: the message pane repainted alone (a menu item's
// prompt shown while the mouse rests on it, then "Ready" again) shows what a repaint of the whole bar shows, with no
// line of the bar's top edge at the pane's top.
TEST_F(GuideMDITest, TheStatusBarsMessageRepaintedAloneMatchesAWholeRepaintIn2003)
{
    OpenInAGroup(2);
    SetLook(k2003Look);
    PumpAndIdle();
    frame->statusBar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (LPCTSTR lpszText : {_T(""), _T("Ready"), _T("Opens a new document"), _T("Ready")}) {
        frame->statusBar.SetPaneText(0, lpszText);
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(frame->statusBar)) << CStringA(lpszText).GetString();
    }
    // Part of the message pane uncovered from its top down, as a window closing over it uncovers it.
    CRect rectPane;
    frame->statusBar.GetItemRect(0, rectPane);
    rectPane.right = rectPane.left + rectPane.Width() / 2;
    frame->statusBar.InvalidateRect(rectPane);
    Pump();
    EXPECT_EQ(0, PixelsARepaintChanges(frame->statusBar)) << "uncovered";
    CUIXVisualManager::SetManagerClass(NULL);
}

} // namespace

} // namespace mdi_program_test
