// The Outlook bar in a real dock site: how it is listed or docked, which bars it takes and how it answers a drag
// over it, the pages of buttons it saves and makes again, the key it keeps them under and its name in menus.
#include "afx_testing.h"
#include "canvas_testing.h"
#include "pane_testing.h"

#include "UIXDockingCBWrapper.h"
#include "UIXOutlookBar.h"
#include "UIXOutlookBarPane.h"

#include <algorithm>
#include <memory>

namespace outlook_bar_test {

namespace {

// The trailing backslash matters: the tests append the key name straight to this text, as in
// kProfile + "UIXOutlookBar-7".
const TCHAR kProfile[] = _T("Software\\UIXTests\\OutlookBar\\");
const TCHAR kPagesValue[] = _T("UIXOutlookCustomPages");

// One page as it lies in the saved value, with the id before its label.
struct SavedPage
{
    int id;
    CString label;
};

// What a saved custom-pages value holds: its pages and the visible page-button count after them.
struct SavedPages
{
    std::vector<SavedPage> pages;
    int visibleButtons = 0;
};

// Builds a saved value by hand in the layout ReadPages takes apart: the page count, then an id and
// a label for each page, then the visible-button count. Loading from these bytes checks the format
// itself, which a save followed by a load would not.
std::vector<BYTE> PagesValue(const std::vector<SavedPage>& pages, int nVisibleButtons)
{
    return StoreArchive([&](CArchive& ar) {
        // The count goes out as an int, the type the reader extracts. A 64-bit size_t would take
        // eight bytes and shift everything after it.
        ar << (int)pages.size();
        for (const SavedPage& page : pages)
            ar << page.id << page.label;
        ar << nVisibleButtons;
    });
}

// Creates the key if it is missing and otherwise opens it, so a test can plant a value before any
// bar has saved one.
void WriteValue(const CString& strKey, const std::vector<BYTE>& bytes)
{
    HKEY hKey = NULL;
    // A failed ASSERT leaves only this helper; the calling test goes on and fails later, at its
    // load.
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, strKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey,
                                               NULL));
    ::RegSetValueEx(hKey, kPagesValue, 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    ::RegCloseKey(hKey);
}

// Answers FALSE when the key or the value is missing, when the value is not binary, or when it
// does not fit the 4096 bytes. Pages are appended to saved, so the caller passes a fresh object.
BOOL ReadPages(const CString& strKey, SavedPages& saved)
{
    BYTE buffer[4096];
    // Goes in as the room in the buffer and comes back as the bytes stored; the archive below is
    // built from just those bytes.
    DWORD nBytes = sizeof(buffer);
    if (::RegGetValue(HKEY_CURRENT_USER, strKey, kPagesValue, RRF_RT_REG_BINARY, NULL, buffer, &nBytes) !=
        ERROR_SUCCESS)
        return FALSE;
    LoadArchive(std::vector<BYTE>(buffer, buffer + nBytes), [&](CArchive& ar) {
        int nCount = 0;
        ar >> nCount;
        for (int i = 0; i < nCount; i++) {
            SavedPage page;
            ar >> page.id >> page.label;
            saved.pages.push_back(page);
        }
        ar >> saved.visibleButtons;
    });
    return TRUE;
}

// Reads the labels from the tab window in tab order, so the program's own pages and the bar's
// custom pages both appear.
std::vector<std::wstring> TabLabels(CUIXOutlookBar& bar)
{
    std::vector<std::wstring> labels;
    for (int i = 0; i < bar.GetTabsNum(); i++) {
        CString strLabel;
        bar.GetTabWnd()->GetTabLabel(i, strLabel);
        labels.push_back(Wide(strLabel));
    }
    return labels;
}

class OutlookBarTest : public RegistryPaneFixture
{
protected:
    OutlookBarTest() : RegistryPaneFixture(kProfile) {}
    // The control bar style chooses the kind of bar: 0 makes a fixed one, while the resize bit
    // makes one that docks. The returned reference stays good when more bars are made, since the
    // vector moves only the owning pointers and not the bars.
    CUIXOutlookBar& NewBar(UINT nID, DWORD dwControlBarStyle, LPCTSTR lpszCaption = _T("Mail"),
                           DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT)
    {
        bars.emplace_back(new CUIXOutlookBar);
        CUIXOutlookBar& bar = *bars.back();
        EXPECT_TRUE(bar.Create(lpszCaption, &frame, CRect(0, 0, 180, 300), nID, dwStyle, dwControlBarStyle));
        return bar;
    }
    // A plain page added by the program itself (not one of the bar's custom pages).
    CWnd& NewPage(CUIXOutlookBar& bar, UINT nID, LPCTSTR lpszLabel)
    {
        pages.emplace_back(new CWnd);
        CWnd& page = *pages.back();
        EXPECT_TRUE(page.Create(AfxRegisterWndClass(0), lpszLabel, WS_CHILD, CRect(0, 0, 10, 10), &bar, nID));
        // The page goes straight to the tab window, so it becomes a tab without entering the bar's
        // list of custom pages.
        bar.GetTabWnd()->AddTab(&page, lpszLabel, (UINT)-1, FALSE);
        return page;
    }

    // Members are destroyed in reverse order, so the page objects go before the bar objects they
    // were added to.
    std::vector<std::unique_ptr<CUIXOutlookBar>> bars;
    std::vector<std::unique_ptr<CWnd>> pages;
};

} // namespace

// ---- Placement, accepted bars and the answers to a drag ----

TEST_F(OutlookBarTest, WithoutTheResizeBitTheBarIsListedUndockedAndWithItItDocks)
{
    CUIXOutlookBar& fixedBar = NewBar(0xE801, 0);
    CUIXOutlookBar& dockedBar = NewBar(0xE802, UIX_BARSTYLE_RESIZE | UIX_BARSTYLE_FLOAT);
    frame.RecalcLayout();

    const CObList& list = frame.Docking().GetBarList();
    EXPECT_TRUE(list.Find(&fixedBar) != NULL);
    // The default slider tells the two cases apart: both bars are in the manager's list, but only
    // a docked one has a slider.
    EXPECT_TRUE(fixedBar.GetDefaultSlider() == NULL) << "listed, not docked";
    EXPECT_EQ(&frame, fixedBar.GetParent());

    EXPECT_TRUE(list.Find(&dockedBar) != NULL);
    EXPECT_TRUE(dockedBar.GetDefaultSlider() != NULL) << "docked at a frame edge";
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, dockedBar.GetEnabledAlignment());
    // The floating kind hides the page buttons while a single page shows.
    EXPECT_TRUE(dockedBar.GetTabWnd()->IsHideSingleTab());
    EXPECT_FALSE(fixedBar.GetTabWnd()->IsHideSingleTab());
    EXPECT_EQ(101, fixedBar.GetTabWnd()->GetDlgCtrlID());
    EXPECT_EQ(RUNTIME_CLASS(CUIXOutlookBarDockingPane), fixedBar.GetTabWnd()->GetWrapperClass());
    EXPECT_TRUE(fixedBar.GetTabWnd()->IsWrapping());
}

// Acceptance goes by the class of the bar offered: a docking pane wrapper, a pane of buttons and
// another Outlook bar pass, while an ordinary pane and NULL are refused.
TEST_F(OutlookBarTest, AFixedBarTakesOnlyOutlookPagesPanesAndBars)
{
    CUIXOutlookBar& fixedBar = NewBar(0xE801, 0);
    CUIXOutlookBar& otherBar = NewBar(0xE802, 0, _T("Other"));
    CTestPane& plainPane = NewPane(1, CSize(100, 100));
    CUIXOutlookBarDockingPane* pWrapper = new CUIXOutlookBarDockingPane;
    ASSERT_TRUE(pWrapper->Create(_T("Wrapped"), &frame, pWrapper->m_rectInitial, TRUE, 2,
                                 WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CUIXOutlookBarPane buttons;
    ASSERT_TRUE(buttons.Create(&frame, 0x50402808, 3, 0));

    struct Case
    {
        const CUIXBaseControlBar* bar;
        BOOL accepted;
    } const cases[] = {
        {NULL, FALSE}, {&plainPane, FALSE}, {pWrapper, TRUE}, {&buttons, TRUE}, {&otherBar, TRUE},
    };
    for (const Case& c : cases) {
        // NULL is one of the cases and has no runtime class to ask, so its trace text is given by
        // hand.
        SCOPED_TRACE(c.bar != NULL ? c.bar->GetRuntimeClass()->m_lpszClassName : "NULL");
        EXPECT_EQ(c.accepted, fixedBar.CanAcceptBar(c.bar));
    }
    // Neither of these two is in a list of the fixture, so the test ends their windows itself
    // while the frame still exists.
    buttons.DestroyWindow();
    pWrapper->DestroyWindow();
}

TEST_F(OutlookBarTest, ADragOverAFixedBarAttachesAsATabAndNeverDocksBesideIt)
{
    CUIXOutlookBar& fixedBar = NewBar(0xE801, 0);
    NewPage(fixedBar, 201, _T("Folders"));
    NewPage(fixedBar, 202, _T("Calendar"));
    frame.RecalcLayout();
    Pump();

    CRect rectWindow;
    fixedBar.GetWindowRect(rectWindow);
    CRect rectClient;
    fixedBar.GetClientRect(rectClient);
    // The grid points below are screen coordinates, so the client rectangle has to be converted
    // before PtInRect can compare them.
    fixedBar.ClientToScreen(rectClient);
    // The grid starts 4 pixels outside the window and steps by 5, so it also meets the borders and
    // the space just beyond them. A window 180 pixels wide gets 38 columns, from left - 4 to left
    // + 181.
    for (int x = rectWindow.left - 4; x < rectWindow.right + 4; x += 5) {
        for (int y = rectWindow.top - 4; y < rectWindow.bottom + 4; y += 5) {
            const CPoint point(x, y);
            const int nStatus = fixedBar.GetDockingStatus(point, 15);
            // Outside the client area any answer except docking beside the bar will do; inside it
            // the answer must be the tab. ASSERT stops at the first bad point instead of reporting
            // hundreds.
            ASSERT_NE(UIX_DOCKSTATUS_DELAY, nStatus) << "at " << x << "," << y;
            if (rectClient.PtInRect(point)) {
                ASSERT_EQ(UIX_DOCKSTATUS_DELAY_TAB, nStatus) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(OutlookBarTest, ADragOverTheCaptionOrJustBelowTheTopTabAreaAttachesAsATab)
{
    CUIXOutlookBar& bar =
        NewBar(0xE802, UIX_DEFAULT_PANE_STYLE, _T("Mail"), WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT);
    NewPage(bar, 201, _T("Folders"));
    NewPage(bar, 202, _T("Calendar"));
    frame.RecalcLayout();
    Pump();

    CRect rectTop, rectBottom;
    bar.GetTabArea(rectTop, rectBottom);
    // The tabs may lie at the top or at the bottom, so one of the two rectangles may be empty, but
    // not both.
    ASSERT_FALSE(rectTop.IsRectEmpty() && rectBottom.IsRectEmpty());
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    // Half the caption height below the window's top edge, plus one pixel: a caption of 20 pixels
    // gives top + 11. The hit test that follows proves that the point really lies on the caption
    // before the docking answer is checked.
    const CPoint ptCaption(rectWindow.CenterPoint().x, rectWindow.top + bar.GetCaptionHeight() / 2 + 1);
    EXPECT_EQ(HTCAPTION, bar.HitTest(ptCaption, TRUE));
    EXPECT_EQ(UIX_DOCKSTATUS_DELAY_TAB, bar.GetDockingStatus(ptCaption, 15));
    const CRect& rectArea = !rectTop.IsRectEmpty() ? rectTop : rectBottom;
    EXPECT_EQ(UIX_DOCKSTATUS_DELAY_TAB, bar.GetDockingStatus(rectArea.CenterPoint(), 15));
    if (!rectTop.IsRectEmpty()) {
        // Ten pixels under the tabs is already outside their rectangle, yet less than the 15
        // passed as the sensitivity, and still has to count as the tab area.
        EXPECT_EQ(UIX_DOCKSTATUS_DELAY_TAB,
                  bar.GetDockingStatus(CPoint(rectTop.CenterPoint().x, rectTop.bottom + 10), 15));
    }
}

TEST_F(OutlookBarTest, TheLastPageCannotBeTornOff)
{
    CUIXOutlookBar& bar = NewBar(0xE802, UIX_DEFAULT_PANE_STYLE);
    CTestPane& pane = NewPane(5, CSize(100, 100));
    // The pane is the bar's only tab, so tearing it off would leave the bar empty; the call must
    // refuse and leave the count at 1.
    ASSERT_TRUE(bar.AddTab(&pane));
    EXPECT_FALSE(bar.TearOffTab(&pane, 0, UIX_DOCKMETHOD_UNKNOWN, FALSE));
    EXPECT_EQ(1, bar.GetTabsNum());
}

// ---- Custom pages in the registry ----

TEST_F(OutlookBarTest, TwoCustomPagesAreSavedInListOrderAndMadeAgainOnAFreshBar)
{
    CUIXOutlookBar& first = NewBar(0xE801, 0);
    NewPage(first, 201, _T("Mail"));
    const CString strKey = CString(kProfile) + _T("UIXOutlookBar-7");
    // The ids leave a gap on purpose. The loaded flags are indexed by the id's distance from
    // 0xF000, so 0xF000 sets flag 0 and 0xF003 sets flag 3, although it is the second page in the
    // list.
    WriteValue(strKey, PagesValue({{0xF000, _T("Shortcuts")}, {0xF003, _T("My pages")}}, -1));
    ASSERT_TRUE(first.LoadState(kProfile, 7));
    ASSERT_EQ(2, first.GetCustomPages().GetCount());
    EXPECT_EQ((std::vector<std::wstring>{_T("Mail"), _T("Shortcuts"), _T("My pages")}), TabLabels(first));
    EXPECT_TRUE(CUIXOutlookBar::m_arCustomPageLoaded[0]);
    EXPECT_TRUE(CUIXOutlookBar::m_arCustomPageLoaded[3]);
    // The program's page is tab 0 and the custom pages follow it, so tab 2 is the second saved
    // page.
    CWnd* pPage = first.GetTabWnd()->GetTabWndNoWrapper(2);
    ASSERT_TRUE(DYNAMIC_DOWNCAST(CUIXOutlookBarPane, pPage) != NULL);
    EXPECT_EQ(0xF003, pPage->GetDlgCtrlID());
    EXPECT_EQ(&frame, pPage->GetOwner());

    // The labels written are the pages' own texts; the program's own page is not among them.
    first.GetTabWnd()->GetTabWnd(1)->SetWindowText(_T("Renamed"));
    // Saving under another index keeps the result apart from the value planted under 7, so what is
    // read back can only come from this save.
    ASSERT_TRUE(first.SaveState(kProfile, 8));
    SavedPages saved;
    ASSERT_TRUE(ReadPages(CString(kProfile) + _T("UIXOutlookBar-8"), saved));
    ASSERT_EQ(2u, saved.pages.size());
    EXPECT_EQ(0xF000, saved.pages[0].id);
    EXPECT_EQ(L"Renamed", Wide(saved.pages[0].label));
    EXPECT_EQ(0xF003, saved.pages[1].id);
    EXPECT_EQ(L"My pages", Wide(saved.pages[1].label));
    EXPECT_EQ(static_cast<CUIXOutlookWnd*>(first.GetTabWnd())->GetVisibleButtons(), saved.visibleButtons);

    // The first bar is still alive with pages of the same ids, and the loaded flags are static and
    // so shared by all bars; the fresh bar must make both pages all the same. The program's page
    // was not saved, so only two labels appear.
    CUIXOutlookBar& fresh = NewBar(0xE802, 0);
    ASSERT_TRUE(fresh.LoadState(kProfile, 8));
    EXPECT_EQ((std::vector<std::wstring>{_T("Renamed"), _T("My pages")}), TabLabels(fresh));
    EXPECT_EQ(2, fresh.GetCustomPages().GetCount());
}

TEST_F(OutlookBarTest, TheKeyIsThePathTheIndexAndTheSecondIdInHexadecimal)
{
    // An index of -1 falls back to the bar's control id, written in decimal. A second id puts an s
    // in front of the name and follows the index in hexadecimal with nothing between: 4 and 26,
    // which is 0x1a, give 41a.
    struct Case
    {
        int index;
        UINT id;
        LPCTSTR keyName;
    } const cases[] = {
        {-1, (UINT)-1, _T("UIXOutlookBar-59393")},  // the control id 0xE801
        {4, (UINT)-1, _T("UIXOutlookBar-4")},
        {4, 26, _T("sUIXOutlookBar-41a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyName);
        CUIXOutlookBar& bar = NewBar(0xE801, 0);
        // Each case ends by deleting the whole tree, so this load finds nothing even though
        // earlier cases used bars with the same control id.
        EXPECT_FALSE(bar.LoadState(kProfile, c.index, c.id)) << "nothing saved yet";
        WriteValue(CString(kProfile) + c.keyName, PagesValue({{0xF001, _T("Notes")}}, -1));
        EXPECT_TRUE(bar.LoadState(kProfile, c.index, c.id));
        EXPECT_EQ((std::vector<std::wstring>{_T("Notes")}), TabLabels(bar));
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);

        // Saving forms the same key.
        EXPECT_TRUE(bar.SaveState(kProfile, c.index, c.id));
        // The planted value was deleted before the save, so a page found here was written by
        // SaveState under the expected name.
        SavedPages saved;
        EXPECT_TRUE(ReadPages(CString(kProfile) + c.keyName, saved));
        EXPECT_EQ(1u, saved.pages.size());
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
    }
}

TEST_F(OutlookBarTest, ADamagedValueKeepsThePagesReadBeforeTheDamage)
{
    CUIXOutlookBar& bar = NewBar(0xE801, 0);
    // The cut below takes six bytes from the end: four are the visible-button count and two are
    // the last letter of "Two", at two bytes a character. The count at the front still promises
    // two pages, so the load runs out of data inside the second label.
    std::vector<BYTE> bytes = PagesValue({{0xF000, _T("One")}, {0xF001, _T("Two")}}, -1);
    // Cut inside the second page's label.
    bytes.resize(bytes.size() - 6);
    WriteValue(CString(kProfile) + _T("UIXOutlookBar-3"), bytes);
    // The load still answers TRUE, since the first page was read whole.
    EXPECT_TRUE(bar.LoadState(kProfile, 3));
    EXPECT_EQ((std::vector<std::wstring>{_T("One")}), TabLabels(bar));
}

TEST_F(OutlookBarTest, ASaveTheRegistryRefusesAnswersFalse)
{
    CUIXOutlookBar& bar = NewBar(0xE801, 0);
    // A key name longer than the registry allows cannot be created.
    const CString strProfile = CString(kProfile) + CString(_T('x'), 300) + _T("\\");
    EXPECT_FALSE(bar.SaveState(strProfile, 1));
    // The same bar saves under an ordinary path, even with no custom pages, so the refusal above
    // came from the key name and not from the bar.
    EXPECT_TRUE(bar.SaveState(kProfile, 1));
}

// ---- Name and look ----

TEST_F(OutlookBarTest, TheMenuNameIsTheCreationCaptionNotTheActivePage)
{
    CUIXOutlookBar& bar = NewBar(0xE801, 0, _T("Navigation"));
    bar.mode2003 = TRUE;
    NewPage(bar, 201, _T("Folders"));
    NewPage(bar, 202, _T("Calendar"));
    bar.GetTabWnd()->SetActiveTab(1);
    // The window text is set to the active page's label, so a name taken from the window text or
    // from the active tab would come out as "Calendar" and fail the check.
    bar.SetWindowText(_T("Calendar"));
    CString strName;
    bar.GetBarNameText(strName);
    EXPECT_EQ(CString(_T("Navigation")), strName);
    // The call through the base class must give the same name, so GetBarNameText has to be
    // virtual; the plain pane below shows the base answer.
    CUIXBaseControlBar& asBar = bar;
    asBar.GetBarNameText(strName);
    EXPECT_EQ(CString(_T("Navigation")), strName);
    // Any other bar is named by its window text.
    CTestPane& pane = NewPane(1, CSize(100, 100));
    pane.SetWindowText(_T("Output"));
    static_cast<CUIXBaseControlBar&>(pane).GetBarNameText(strName);
    EXPECT_EQ(CString(_T("Output")), strName);
}

TEST_F(OutlookBarTest, TheBarPaintsItsBackgroundThroughTheVisualManager)
{
    // Installed before the bar is made, and taken out again when the test body ends.
    ScopedRecordingLook look;
    CUIXOutlookBar& bar = NewBar(0xE801, 0);
    frame.RecalcLayout();
    // The Outlook window covers the bar; hidden, the bar's own painting shows.
    bar.GetTabWnd()->ShowWindow(SW_HIDE);
    Pump();
    // Creation and the pumped messages may have painted already; clearing here leaves only the
    // fills of the forced redraw. RDW_UPDATENOW paints before RedrawWindow returns, so the list is
    // complete when it is searched.
    CRecordingLook::fillClips.clear();
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // An empty client area would make the comparison of pixels below pass without comparing
    // anything.
    ASSERT_FALSE(rectClient.IsRectEmpty());
    EXPECT_NE(CRecordingLook::fillClips.end(),
              std::find(CRecordingLook::fillClips.begin(), CRecordingLook::fillClips.end(), rectClient));
    SaveWindowShot(frame, _T("outlook_bar_background"));

    // The same fill drawn by the manager into a canvas gives the pixels the bar shows.
    Canvas expected(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    // Uses the full client rectangle as the clip, the same clip the recorded fill was found by.
    CUIXVisualManager::GetInstance()->OnFillBarBackground(&expected.dc, &bar, rectClient, rectClient);
    const std::unique_ptr<Canvas> shown = ClientPixels(bar);
    EXPECT_EQ(0, DifferentPixels(expected, *shown));
}

} // namespace outlook_bar_test
