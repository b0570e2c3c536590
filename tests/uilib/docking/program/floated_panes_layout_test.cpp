// The two panes docked at the left of a program's frame, of either kind, made as the README's guide makes it (a
// menu bar, a toolbar, a status bar, smart docking; a view, or documents in tab groups), floated one after the
// other as a program or a user does it: by FloatBar from code, by a double click of the caption and by a drag of
// the caption, both by real input. After each float, and before anything else lays the frame out, the view or the
// documents take the room the pane left, and no pixel of the frame still shows the pane's old picture.
#include "mouse_testing.h"

#include "UIXDockManager.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "canvas_testing.h"
// The guide's colour window and pane; program_frame_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"

#include <algorithm>
#include <memory>
#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace floated_panes_layout_test {

namespace {

const COLORREF kPaneColours[] = {RGB(250, 230, 160), RGB(200, 240, 200)};
const COLORREF kViewColour = RGB(255, 255, 255);

// The guide's frame on either base: menu bar, toolbar and status bar docked, the two panes at the left, smart
// docking set last.
template <class TFrame>
class CLeftPanesFrame : public TFrame
{
public:
    ~CLeftPanesFrame()
    {
        if (this->GetSafeHwnd() != NULL)
            this->DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CContentPane panes[2];
    // The single-document frame's view.
    CColourWnd view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (TFrame::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        CMenu file;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        this->SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        for (UINT nCmd : {0x8101u, 0x8102u})
            toolBar.InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
        const UINT indicators[] = {ID_SEPARATOR};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!this->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) && !view.Create(this, AFX_IDW_PANE_FIRST, kViewColour))
            return -1;
        this->EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        this->DockControlBar(&menuBar);
        this->DockControlBar(&toolBar);
        const LPCTSTR captions[] = {_T("First"), _T("Second")};
        for (int i = 0; i < 2; i++) {
            if (!panes[i].Create(this, captions[i], 301 + i, CBRS_LEFT, kPaneColours[i]))
                return -1;
            panes[i].EnableDocking(CBRS_ALIGN_ANY);
            this->DockControlBar(&panes[i]);
        }
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(CLeftPanesFrame, TFrame, TFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

typedef CLeftPanesFrame<CUIXFrameWnd> CSingleDocumentFrame;
typedef CLeftPanesFrame<CUIXMDIFrameWnd> CDocumentsFrame;

// A document whose view is a white window.
class CDocumentWnd : public CUIXMDIChildWnd
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return view.Create(this, AFX_IDW_PANE_FIRST, kViewColour) ? 0 : -1;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd view;
};

BEGIN_MESSAGE_MAP(CDocumentWnd, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

enum class FrameKind
{
    SingleDocument,
    Documents
};
enum class FloatBy
{
    Code,
    CaptionDoubleClick,
    CaptionDrag
};

struct FloatCase
{
    FrameKind frame;
    FloatBy by;
    const char* name;
};

const FloatCase kFloatCases[] = {
    {FrameKind::SingleDocument, FloatBy::Code, "ViewFloatBar"},
    {FrameKind::SingleDocument, FloatBy::CaptionDoubleClick, "ViewCaptionDoubleClick"},
    {FrameKind::SingleDocument, FloatBy::CaptionDrag, "ViewCaptionDrag"},
    {FrameKind::Documents, FloatBy::Code, "DocumentsFloatBar"},
    {FrameKind::Documents, FloatBy::CaptionDoubleClick, "DocumentsCaptionDoubleClick"},
    {FrameKind::Documents, FloatBy::CaptionDrag, "DocumentsCaptionDrag"},
};

} // namespace

class FloatedPanesLayoutTest : public ::testing::TestWithParam<FloatCase>
{
protected:
    void SetUp() override
    {
        const CRect rectFrame(30, 30, 930, 680);
        if (GetParam().frame == FrameKind::SingleDocument) {
            auto made = std::make_unique<CSingleDocumentFrame>();
            ASSERT_TRUE(made->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, rectFrame));
            panes = made->panes;
            client = &made->view;
            frame = std::move(made);
        } else {
            auto made = std::make_unique<CDocumentsFrame>();
            ASSERT_TRUE(made->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, rectFrame));
            panes = made->panes;
            client = &made->GetClientArea();
            documents = made.get();
            frame = std::move(made);
        }
        frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 2000);
        if (documents != NULL) {
            // The guide's program opens its documents once the frame shows, then puts them in tab groups.
            for (int i = 0; i < 3; i++) {
                CDocumentWnd* pDocument = new CDocumentWnd;
                CString strName;
                strName.Format(_T("Document %d"), i + 1);
                ASSERT_TRUE(pDocument->Create(NULL, strName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                              CFrameWnd::rectDefault, documents));
            }
            UIX_MDI_TAB_PARAMS params;
            documents->GetClientArea().EnableTabGroups(TRUE, params);
        }
        frame->RecalcLayout();
        Pump();
    }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            LeftButton(FALSE);
        frame.reset();
        Pump();
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
    }
    CRect In(CWnd& wnd)
    {
        CRect rect = ScreenRect(wnd);
        frame->ScreenToClient(rect);
        return rect;
    }
    // Floats the pane the way the case says; the pane ends in a floating frame of its own.
    void Float(CContentPane& pane)
    {
        const CPoint ptCaption = CaptionPoint(pane);
        switch (GetParam().by) {
        case FloatBy::Code:
            ASSERT_TRUE(pane.FloatBar(CRect(400, 200, 600, 500), UIX_DOCKMETHOD_UNKNOWN, TRUE));
            break;
        case FloatBy::CaptionDoubleClick:
            MoveTo(ptCaption);
            for (int i = 0; i < 2; i++) {
                LeftButton(TRUE);
                LeftButton(FALSE);
            }
            break;
        case FloatBy::CaptionDrag: {
            // Dropped in the view or documents, away from the smart-docking markers at their middle and edges.
            const CRect rectClient = ScreenRect(*client);
            const CPoint ptTarget(rectClient.CenterPoint() + CSize(rectClient.Width() / 4, rectClient.Height() / 4));
            DragTo(ptCaption, ptTarget);
            break;
        }
        }
        ASSERT_TRUE(PumpUntil([&] { return pane.GetParentMiniFrame() != NULL; }, 2000)) << "the pane did not float";
    }

    std::unique_ptr<CFrameWnd> frame;
    CContentPane* panes = NULL;
    // The view, or the documents' client area.
    CWnd* client = NULL;
    CDocumentsFrame* documents = NULL;
};

TEST_P(FloatedPanesLayoutTest, TheViewOrDocumentsTakeTheRoomOfEachFloatedLeftPaneAtOnce)
{
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(frame.get());
    ASSERT_TRUE(pManager != NULL);
    const int nLeftEdge = std::min(In(panes[0]).left, In(panes[1]).left);
    ASSERT_LE(std::max(In(panes[0]).right, In(panes[1]).right), In(*client).left) << "the panes lie beside the client";
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(Float(panes[i]));
        // Out of the frame's way, so that what is read is the frame's own picture.
        panes[i].GetParentMiniFrame()->SetWindowPos(NULL, 950, 40 + 320 * i, 0, 0,
                                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        const CRect rectClient = In(*client);
        // The room the docked bars leave, as the dock manager has just shared it out; with both panes gone, up to
        // where the panes began.
        EXPECT_EQ(pManager->GetClientAreaBounds().left, rectClient.left) << "the client stayed where it was";
        if (i == 1) {
            EXPECT_EQ(nLeftEdge, rectClient.left) << "the client stayed where it was";
        }
        // Nothing of the floated pane's picture is left in the frame (its own frame lies beside it now).
        EXPECT_EQ(0, ClientPixels(*frame)->Count(kPaneColours[i])) << "a strip of the pane's picture stayed";
        EXPECT_EQ(0, PixelsARepaintChanges(*client, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
            << "the client shows a stale picture";
        EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
            << "the frame shows a stale picture";
        SaveScreenShot(*frame, CString(_T("floated_left_panes_")) + CString(GetParam().name) +
                                   (i == 0 ? _T("_first") : _T("_second")));
        // What the frame's own full layout gives is where the client already is.
        frame->RecalcLayout();
        Pump();
        EXPECT_EQ(rectClient, In(*client)) << "a full layout moved the client";
    }
}

INSTANTIATE_TEST_SUITE_P(Floats, FloatedPanesLayoutTest, ::testing::ValuesIn(kFloatCases),
                         [](const ::testing::TestParamInfo<FloatCase>& info) { return std::string(info.param.name); });

#undef MINIMAL_CONTENT_MAP_ELSEWHERE

} // namespace floated_panes_layout_test
