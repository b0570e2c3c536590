// The minimal program built on the UI library, as the README's guide shows it: a library frame with a menu bar,
// a toolbar loaded from a generated toolbar resource, two docking panes (smart docking on) and a status bar with
// the key indicators.
//
// Run with --check (as the test command does), it checks what its frame shows, by the pixels of its windows, and
// exits with the number of checks that failed (0: all held); each failure is written to the debug output.
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXVisualManager2007.h"

#include "minimal_check.h"
#include "minimal_content.h"
#include "minimal_frame.h"
#include "minimal_res.h"

#include <afxpriv.h>
#include <memory>
#include <vector>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The colour of the document area (the panes' are in minimal_frame.h).
const COLORREF kDocumentColour = RGB(255, 255, 255);

class CMinimalFrame : public CUIXFrameWnd
{
public:
    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CContentPane firstPane;
    CContentPane secondPane;
    CColourWnd document;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The menu bar takes the frame's menu; the toolbar its resource (type 241) and image strip.
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
            !toolBar.LoadToolBar(IDR_MINIMAL_TOOLBAR))
            return -1;
        if (!statusBar.Create(this) || !statusBar.SetIndicators(kIndicators, _countof(kIndicators)))
            return -1;
        if (!document.Create(this, AFX_IDW_PANE_FIRST, kDocumentColour))
            return -1;

        // Docking on every side; the menu bar and the toolbar docked at the top, then the two panes made (with
        // WS_CAPTION and their side) and docked at the left and the right (minimal_frame.h).
        if (!DockBarsAndPanes(*this, menuBar, toolBar, firstPane, secondPane))
            return -1;
        // Dragged panes show the smart-docking guides. The mode is class-wide and a switch of the look puts it back
        // to standard: a program that sets its look sets this after it, and again after every switch.
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return 0;
    }
    afx_msg void OnViewPane(UINT nID)
    {
        CUIXDockingControlBar& pane = nID == ID_VIEW_FIRST_PANE ? (CUIXDockingControlBar&)firstPane : secondPane;
        pane.ShowBar(!pane.IsVisible(), FALSE, TRUE);
    }
    afx_msg void OnUpdateViewPane(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck((pCmdUI->m_nID == ID_VIEW_FIRST_PANE ? firstPane : secondPane).IsVisible());
    }
    afx_msg void OnFileCommand() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMinimalFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, &CMinimalFrame::OnFileCommand)
    ON_COMMAND(ID_FILE_OPEN, &CMinimalFrame::OnFileCommand)
    ON_COMMAND_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalFrame::OnViewPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalFrame::OnUpdateViewPane)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// The checks of --check

// What the frame shows: the bars in their places and their pixels.
int CheckFrame(CMinimalFrame& frame)
{
    Checker check(_T("minimal program"));
    CRect rectClient;
    frame.GetClientRect(rectClient);
    const CRect rectMenu = InClient(frame, frame.menuBar);
    const CRect rectTool = InClient(frame, frame.toolBar);
    const CRect rectStatus = InClient(frame, frame.statusBar);
    const CRect rectFirst = InClient(frame, frame.firstPane);
    const CRect rectSecond = InClient(frame, frame.secondPane);
    const CRect rectDocument = InClient(frame, frame.document);

    check.Expect(rectMenu.top == rectClient.top && rectMenu.Height() > 0, _T("the menu bar is at the top"));
    check.Expect(rectTool.top >= rectMenu.bottom && rectTool.Height() > 0, _T("the toolbar is below the menu bar"));
    check.Expect(rectStatus.bottom == rectClient.bottom && rectStatus.Width() == rectClient.Width() &&
                     rectStatus.Height() > 0,
                 _T("the status bar spans the frame's bottom"));
    check.Expect(rectFirst.left == rectClient.left && rectFirst.right <= rectDocument.left && rectFirst.Width() > 0,
                 _T("the first pane is at the left"));
    check.Expect(rectSecond.right == rectClient.right && rectSecond.left >= rectDocument.right,
                 _T("the second pane is at the right"));
    check.Expect(rectFirst.bottom <= rectStatus.top && rectSecond.bottom <= rectStatus.top &&
                     rectDocument.bottom <= rectStatus.top && rectDocument.top >= rectTool.bottom,
                 _T("the panes and the document lie between the toolbar and the status bar"));

    // The toolbar shows the generated placeholder images: each button's colour.
    const COLORREF buttonColours[] = {RGB(220, 40, 40), RGB(40, 160, 40), RGB(40, 60, 220), RGB(230, 170, 30)};
    const Pixels tool(frame.toolBar);
    for (COLORREF colour : buttonColours)
        check.Expect(tool.Count(colour, tool.rect) >= 50, _T("a toolbar button shows its image"));
    // The panes show their contents; the menu bar and the status bar's message pane their text.
    const Pixels first(frame.firstPane.Content());
    check.Expect(first.Count(kFirstPaneColour, first.rect) == first.rect.Width() * first.rect.Height(),
                 _T("the first pane's content fills it"));
    const Pixels second(frame.secondPane.Content());
    check.Expect(second.Count(kSecondPaneColour, second.rect) == second.rect.Width() * second.rect.Height(),
                 _T("the second pane's content fills it"));
    const Pixels menu(frame.menuBar);
    const COLORREF menuFace = menu.At(menu.rect.right - 2, menu.rect.CenterPoint().y);
    check.Expect(menu.rect.Width() * menu.rect.Height() - menu.Count(menuFace, menu.rect) > 20,
                 _T("the menu bar shows its items"));
    check.Expect(frame.statusBar.GetPaneText(0) == _T("Ready"), _T("the message pane says Ready"));
    CRect rectMessage;
    frame.statusBar.GetItemRect(0, rectMessage);
    const Pixels status(frame.statusBar);
    const COLORREF statusFace = status.At(rectMessage.right - 2, rectMessage.CenterPoint().y);
    check.Expect(rectMessage.Width() * rectMessage.Height() - status.Count(statusFace, rectMessage) > 10,
                 _T("the message pane shows its text"));
    // The looks' style texts and images are linked with the library: a 2007 style can be selected (the
    // frame keeps its look; the style is remembered for when a 2007 manager is made current).
    check.Expect(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue) != FALSE,
                 _T("a 2007 style can be selected (the looks' resource object is linked)"));
    return check.failures;
}

} // namespace

class CMinimalApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        checking = CString(m_lpCmdLine).Find(_T("--check")) >= 0;
        // A check that never ran fails.
        failures = checking ? 1 : 0;
        CMinimalFrame* pFrame = new CMinimalFrame;
        m_pMainWnd = pFrame;
        if (!pFrame->LoadFrame(IDR_MINIMAL_FRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, NULL))
            return FALSE;
        pFrame->SetWindowPos(NULL, 40, 40, 900, 600, SWP_NOZORDER);
        pFrame->ShowWindow(m_nCmdShow == SW_HIDE ? SW_SHOW : m_nCmdShow);
        pFrame->UpdateWindow();
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        const BOOL bMore = CWinApp::OnIdle(lCount);
        // Checked once the first idle pass has updated the bars (the status bar's message among them).
        if (checking && !bMore && m_pMainWnd != NULL) {
            checking = FALSE;
            CMinimalFrame* pFrame = static_cast<CMinimalFrame*>(m_pMainWnd);
            pFrame->RecalcLayout();
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            failures = CheckFrame(*pFrame);
            _ftprintf(stderr, _T("minimal program: %d checks failed\n"), failures);
            pFrame->PostMessage(WM_CLOSE);
        }
        return bMore;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        return failures;
    }

private:
    BOOL checking = FALSE;
    int failures = 0;
};

CMinimalApp theApp;

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
