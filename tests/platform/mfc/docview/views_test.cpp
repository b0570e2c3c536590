// Each view kind in a frame of its own, driven by the messages a user's scrolling, typing and keys send: the
// scroll view, the form view, the edit, list, tree and rich edit views, and the HTML view's creation.
#include "../windows/windows_test_support.h"
#include "afx_testing.h"
#include "canvas_testing.h"
#include "docview_test_res.h"
#include <afxcview.h>
#include <afxext.h>
#include <afxhtml.h>
#include <afxrich.h>

namespace {

// Checks the stock view classes by sending them messages and commands and reading back scroll
// positions, text, selections and pixels. A test calls MakeView, which puts a new document and one
// view of the requested class into a frame, stores frame and document in the fixture and returns
// the view. PictureView, NameForm and CountingListView add what is needed to observe drawing, data
// exchange and reflected notifications; the remaining kinds are used as they come.
class PlainDoc : public CDocument
{
    DECLARE_DYNCREATE(PlainDoc)
};
IMPLEMENT_DYNCREATE(PlainDoc, CDocument)

const COLORREF kMark = RGB(200, 0, 0);

// A 2000 x 1500 pixel document with a red square at (600, 700).
class PictureView : public CScrollView
{
    DECLARE_DYNCREATE(PictureView)
public:
    void OnInitialUpdate() override
    {
        // In MM_TEXT a logical unit is a pixel. No page or line size is given, so the defaults
        // apply: a tenth of the total, 200 by 150, and a tenth of that, 20 by 15.
        SetScrollSizes(MM_TEXT, CSize(2000, 1500));
        CScrollView::OnInitialUpdate();
    }
    // Draws at document coordinates; the scroll offset is already in the DC from OnPrepareDC.
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(600, 700, 50, 50, kMark); }
};
IMPLEMENT_DYNCREATE(PictureView, CScrollView)

class NameForm : public CFormView
{
    DECLARE_DYNCREATE(NameForm)
public:
    NameForm() : CFormView(IDD_DOCVIEW_FORM) {}
    // The starting values reach the controls through the exchange made during the first update.
    CString m_strName = _T("initial");
    BOOL m_bActive = TRUE;
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The same two calls serve both directions: pDX decides whether the controls are filled or
        // read.
        DDX_Text(pDX, IDC_FORM_NAME, m_strName);
        DDX_Check(pDX, IDC_FORM_CHECK, m_bActive);
    }
};
IMPLEMENT_DYNCREATE(NameForm, CFormView)

class CountingListView : public CListView
{
    DECLARE_DYNCREATE(CountingListView)
public:
    int m_changes = 0;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The styles have to be in place before the control is created. Single selection makes a
        // key move the selection instead of extending it.
        cs.style |= LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
        return CListView::PreCreateWindow(cs);
    }
    // The control notifies its parent, and the reflection hands the message back to the view,
    // which can thus count its own changes.
    void OnItemChanged(NMHDR*, LRESULT* pResult)
    {
        ++m_changes;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CountingListView, CListView)
BEGIN_MESSAGE_MAP(CountingListView, CListView)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CountingListView::OnItemChanged)
END_MESSAGE_MAP()

class ViewsTest : public AppFixture
{
protected:
    // A frame with one view of the class on a new document.
    template <class TView>
    TView* MakeView(CRuntimeClass* pViewClass, CSize size = CSize(400, 300))
    {
        m_pDoc = new PlainDoc;
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        context.m_pCurrentDoc = m_pDoc;
        // Deletes itself when its window is destroyed, so it is not deleted here.
        m_pFrame = new CFrameWnd;
        // The fatal ASSERT macros work only in functions returning void, so this one uses EXPECT.
        EXPECT_TRUE(m_pFrame->Create(NULL, _T("view"), WS_OVERLAPPEDWINDOW, CRect(CPoint(0, 0), size), NULL, NULL, 0,
                                     &context));
        m_app.m_pMainWnd = m_pFrame;
        // Activates the view and runs its OnInitialUpdate, where PictureView sets its sizes and a
        // form fills its controls.
        m_pFrame->InitialUpdateFrame(m_pDoc, TRUE);
        CView* pView = m_pFrame->GetActiveView();
        EXPECT_TRUE(pView != NULL && pView->IsKindOf(pViewClass));
        // The cast relies on the caller naming the same class as TView and as pViewClass; the
        // check above compares against pViewClass.
        return static_cast<TView*>(pView);
    }

    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }

    // Sends characters without key-down messages, which is enough for text; the tests send keys
    // such as the arrows themselves.
    static void Type(CWnd* pWnd, LPCTSTR lpszText)
    {
        for (LPCTSTR p = lpszText; *p != 0; p++)
            pWnd->SendMessage(WM_CHAR, *p, 1);
    }

    static CString Text(CWnd* pWnd)
    {
        CString text;
        pWnd->GetWindowText(text);
        return text;
    }

    CFrameWnd* m_pFrame = nullptr;
    CDocument* m_pDoc = nullptr;
};

TEST_F(ViewsTest, ScrollViewScrollsByPageLineThumbAndWheel)
{
    PictureView* pView = MakeView<PictureView>(RUNTIME_CLASS(PictureView));
    EXPECT_TRUE(pView->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(pView->GetStyle() & WS_VSCROLL);
    EXPECT_EQ(CSize(2000, 1500), pView->GetTotalSize());
    CRect client;
    pView->GetClientRect(&client);

    // The cases build on one another: each starts from the position the one before it left, so
    // their order matters.
    struct Case {
        UINT nMsg;
        UINT nCode;
        CPoint expected;
    } cases[] = {
        { WM_VSCROLL, SB_PAGEDOWN, CPoint(0, 150) },    // a tenth of the document
        { WM_VSCROLL, SB_LINEDOWN, CPoint(0, 165) },    // a tenth of the page
        { WM_HSCROLL, SB_PAGEDOWN, CPoint(200, 165) },
        { WM_HSCROLL, SB_LINEUP, CPoint(180, 165) },
        { WM_VSCROLL, SB_BOTTOM, CPoint(180, 1500 - client.Height()) },
        { WM_VSCROLL, SB_PAGEDOWN, CPoint(180, 1500 - client.Height()) },   // already at the end
        { WM_VSCROLL, SB_TOP, CPoint(180, 0) },
        { WM_HSCROLL, SB_LINEUP, CPoint(160, 0) },
    };
    for (const Case& c : cases) {
        pView->SendMessage(c.nMsg, c.nCode);
        EXPECT_EQ(c.expected, pView->GetScrollPosition()) << c.nMsg << " " << c.nCode;
    }

    // One notch of the wheel: the system's lines per notch, a line each.
    UINT nWheelLines = 3;
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nWheelLines, 0);
    // Wheel messages carry screen coordinates, unlike button messages, hence the conversion.
    CPoint pt(client.CenterPoint());
    pView->ClientToScreen(&pt);
    // A negative delta turns the wheel towards the user, which scrolls down.
    pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), MAKELPARAM(pt.x, pt.y));
    // The table ended at (160, 0), and a line is 15 pixels, so three lines per notch give 45.
    EXPECT_EQ(CPoint(160, (int)nWheelLines * 15), pView->GetScrollPosition());

    // The drawing follows the scroll position.
    pView->ScrollToPosition(CPoint(500, 600));
    EXPECT_EQ(CPoint(500, 600), pView->GetScrollPosition());
    Canvas canvas(200, 200);
    pView->OnPrepareDC(&canvas.dc);
    // The origin moves by the negative scroll position, so document point (500, 600) falls on the
    // canvas corner.
    EXPECT_EQ(CPoint(-500, -600), canvas.dc.GetViewportOrg());
    pView->OnDraw(&canvas.dc);
    // The square at (600, 700) appears at (100, 100) and reaches to 150, so (125, 125) is inside
    // it and (90, 125) is left of it.
    EXPECT_EQ(kMark, canvas.At(125, 125));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(90, 125));
}

TEST_F(ViewsTest, ScrollViewSizesInMetricUnitsAndScaledToFit)
{
    PictureView* pView = MakeView<PictureView>(RUNTIME_CLASS(PictureView));
    HDC hScreen = ::GetDC(NULL);
    int nPixelsX = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    int nPixelsY = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(NULL, hScreen);
    // A unit of MM_LOENGLISH is a hundredth of an inch. At 96 pixels per inch the total comes to
    // about 960 by 480 pixels.
    pView->SetScrollSizes(MM_LOENGLISH, CSize(1000, 500));   // 10 by 5 inches
    int nMapMode;
    SIZE sizeTotal, sizePage, sizeLine;
    pView->GetDeviceScrollSizes(nMapMode, sizeTotal, sizePage, sizeLine);
    EXPECT_EQ(MM_LOENGLISH, nMapMode);
    // Metric modes go through the screen's physical size: a pixel either way of the nominal resolution.
    EXPECT_NEAR(10 * nPixelsX, sizeTotal.cx, 10);
    EXPECT_NEAR(5 * nPixelsY, sizeTotal.cy, 5);
    // The default page is again a tenth of the total, here in device units.
    EXPECT_EQ(sizeTotal.cx / 10, sizePage.cx);

    pView->SetScaleToFitSize(CSize(4000, 3000));
    // Fitting the whole document into the window leaves nothing to scroll, so neither bar may
    // remain.
    EXPECT_FALSE(pView->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    Canvas canvas(100, 100);
    pView->OnPrepareDC(&canvas.dc);
    CRect client;
    // Read after the scroll bars have gone, since their removal enlarges the client area.
    pView->GetClientRect(&client);
    EXPECT_EQ(MM_ANISOTROPIC, canvas.dc.GetMapMode());
    EXPECT_EQ(CSize(4000, 3000), canvas.dc.GetWindowExt());
    // The whole extent is stretched over the client area, each axis by its own factor.
    EXPECT_EQ(client.Size(), canvas.dc.GetViewportExt());
}

TEST_F(ViewsTest, FormViewExchangesItsDataAndScrollsItsControls)
{
    NameForm* pForm = MakeView<NameForm>(RUNTIME_CLASS(NameForm), CSize(300, 200));
    CWnd* pEdit = pForm->GetDlgItem(IDC_FORM_NAME);
    ASSERT_TRUE(pEdit != NULL);
    EXPECT_EQ(CString(_T("initial")), Text(pEdit));
    EXPECT_EQ(BST_CHECKED, pForm->IsDlgButtonChecked(IDC_FORM_CHECK));
    EXPECT_EQ(m_pDoc, pForm->GetDocument());

    // Selects the old text, so that typing replaces it instead of adding to it.
    pEdit->SendMessage(EM_SETSEL, 0, -1);
    Type(pEdit, _T("typed"));
    pForm->CheckDlgButton(IDC_FORM_CHECK, BST_UNCHECKED);
    // TRUE copies from the controls to the members; until then m_strName still holds the old text.
    EXPECT_TRUE(pForm->UpdateData(TRUE));
    EXPECT_EQ(CString(_T("typed")), pForm->m_strName);
    EXPECT_FALSE(pForm->m_bActive);

    // The template is bigger than the frame: the controls scroll with the view.
    EXPECT_TRUE(pForm->GetStyle() & WS_VSCROLL);
    CRect before;
    pEdit->GetWindowRect(&before);
    pForm->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    CRect after;
    pEdit->GetWindowRect(&after);
    EXPECT_GT(pForm->GetScrollPosition().y, 0);
    // In screen coordinates the control moves up by exactly the distance scrolled.
    EXPECT_EQ(before.top - pForm->GetScrollPosition().y, after.top);
}

TEST_F(ViewsTest, EditViewEditsTheDocumentsText)
{
    CEditView* pView = MakeView<CEditView>(RUNTIME_CLASS(CEditView));
    // The view is itself the edit control, so both pointers are the same object.
    EXPECT_EQ(&pView->GetEditCtrl(), (CEdit*)pView);
    Type(pView, _T("one two one"));
    EXPECT_EQ(CString(_T("one two one")), CString(pView->LockBuffer()));
    EXPECT_EQ(11u, pView->GetBufferLength());
    EXPECT_TRUE(m_pDoc->IsModified());

    // Puts the caret at the start, because a search begins at the current selection.
    pView->GetEditCtrl().SetSel(0, 0);
    EXPECT_TRUE(pView->FindText(_T("one")));
    EXPECT_TRUE(pView->FindText(_T("one")));
    CString selected;
    pView->GetSelectedText(selected);
    EXPECT_EQ(CString(_T("one")), selected);
    int nStart, nEnd;
    pView->GetEditCtrl().GetSel(nStart, nEnd);
    // The first search finds the word at 0 and the second goes on behind it to the one at 8.
    EXPECT_EQ(8, nStart);
    // The selection is at 8 and the word at 4, so a forward search has to wrap round; the last
    // argument turns case matching off.
    EXPECT_TRUE(pView->FindText(_T("TWO"), TRUE, FALSE));
    EXPECT_FALSE(pView->FindText(_T("TWO"), TRUE, TRUE));

    // The commands arrive through the frame.
    Command(ID_EDIT_SELECT_ALL);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(0u, pView->GetBufferLength());
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(CString(_T("one two one")), Text(pView));

    // The raw text round trip of the document's file.
    std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { pView->SerializeRaw(ar); });
    // Raw means the characters alone, with no length and no terminator: 22 bytes if a TCHAR has
    // two.
    EXPECT_EQ(11 * sizeof(TCHAR), bytes.size());
    // Emptied first, so that the text found afterwards must come from the archive.
    pView->DeleteContents();
    LoadArchive(bytes, [&](CArchive& ar) { pView->SerializeRaw(ar); });
    EXPECT_EQ(CString(_T("one two one")), Text(pView));
}

TEST_F(ViewsTest, ListViewMovesItsSelectionWithTheKeys)
{
    CountingListView* pView = MakeView<CountingListView>(RUNTIME_CLASS(CountingListView));
    CListCtrl& list = pView->GetListCtrl();
    // A report list shows its items in columns, so one is needed before the rows.
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 120);
    for (LPCTSTR name : { _T("alpha"), _T("beta"), _T("gamma") })
        list.InsertItem(list.GetItemCount(), name);
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Taken after the set-up, so that a later rise can be put down to the keys.
    int nChangesBefore = pView->m_changes;
    EXPECT_GT(nChangesBefore, 0);   // reflected to the view

    pView->SendMessage(WM_KEYDOWN, VK_DOWN, 0x00500001);
    // Searching from -1 includes item 0, so the result is the first selected index: 1 for beta.
    EXPECT_EQ(1, list.GetNextItem(-1, LVNI_SELECTED));
    pView->SendMessage(WM_KEYDOWN, VK_END, 0x004F0001);
    EXPECT_EQ(2, list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_GT(pView->m_changes, nChangesBefore);
}

TEST_F(ViewsTest, TreeViewExpandsWithTheKeys)
{
    CTreeView* pView = MakeView<CTreeView>(RUNTIME_CLASS(CTreeView));
    // CTreeView is used without a derived class, so the styles are added after the window exists.
    pView->ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    CTreeCtrl& tree = pView->GetTreeCtrl();
    HTREEITEM hRoot = tree.InsertItem(_T("Tables"));
    tree.InsertItem(_T("Customers"), hRoot);
    HTREEITEM hOrders = tree.InsertItem(_T("Orders"), hRoot);
    tree.SelectItem(hRoot);
    EXPECT_FALSE(tree.GetItemState(hRoot, TVIS_EXPANDED) & TVIS_EXPANDED);

    pView->SendMessage(WM_KEYDOWN, VK_RIGHT, 0x014D0001);
    EXPECT_TRUE(tree.GetItemState(hRoot, TVIS_EXPANDED) & TVIS_EXPANDED);
    // End goes to the last visible item, which is Orders because the key before it opened the
    // root.
    pView->SendMessage(WM_KEYDOWN, VK_END, 0x014F0001);
    EXPECT_EQ(hOrders, tree.GetSelectedItem());
}

TEST_F(ViewsTest, RichEditViewEditsAndFindsText)
{
    CRichEditView* pView = MakeView<CRichEditView>(RUNTIME_CLASS(CRichEditView));
    CRichEditCtrl& edit = pView->GetRichEditCtrl();
    Type(pView, _T("hello world"));
    EXPECT_EQ(11, edit.GetTextLength());
    EXPECT_TRUE(m_pDoc->IsModified());

    edit.SetSel(0, 0);
    EXPECT_TRUE(pView->FindText(_T("WORLD"), FALSE));
    CHARRANGE cr;
    edit.GetSel(cr);
    // The word follows the six characters of "hello " and ends before position 11; cpMax is
    // exclusive.
    EXPECT_EQ(6, cr.cpMin);
    EXPECT_EQ(11, cr.cpMax);
    EXPECT_FALSE(pView->FindText(_T("WORLD"), TRUE));

    Command(ID_EDIT_SELECT_ALL);
    Command(ID_EDIT_CLEAR);
    EXPECT_EQ(0, edit.GetTextLength());
    // One undo must bring back the whole text that was cleared.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(11, edit.GetTextLength());
}

TEST_F(ViewsTest, HtmlViewIsCreatedWithoutABrowser)
{
    CHtmlView* pView = MakeView<CHtmlView>(RUNTIME_CLASS(CHtmlView));
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CFormView)));
    EXPECT_EQ(nullptr, pView->m_pBrowserApp);
    // With no browser object behind the view, navigating must simply return, and the getters must
    // give null and empty results.
    pView->Navigate2(_T("about:blank"));
    EXPECT_EQ(nullptr, pView->GetHtmlDocument());
    EXPECT_TRUE(pView->GetLocationURL().IsEmpty());
    CRect frameClient;
    m_pFrame->GetClientRect(&frameClient);
    CRect rect;
    pView->GetWindowRect(&rect);
    // Compares sizes and not positions, as one rectangle is in client and the other in screen
    // coordinates.
    EXPECT_EQ(frameClient.Size(), rect.Size());
}

} // namespace
