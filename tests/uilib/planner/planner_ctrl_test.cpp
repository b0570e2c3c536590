// The planner control: creation with its views, the process-wide data, destruction, fonts, painting, the up/down
// images and the draw flags; its notifications and change operations, and the selection of appointments.
#include "UIXAppointmentStorage.h"
#include "UIXGlobalData.h"
#include "UIXPlannerDates.h"
#include "UIXVisualManager.h"
#include "planner_ctrl_testing.h"

namespace {

// Adds nothing to the base fixture; it gives these tests their suite name, while planner and host
// come from PlannerFixture.
class PlannerCtrl : public PlannerFixture
{
};

// A look whose planner slot answers what the test sets.
class FlagsLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(FlagsLook)
public:
    int GetPlannerClockIconsResourceID() override { return answer; }
    // Static because the look is handed over as a runtime class and not as an object, so the test
    // has no instance on which to set the answer.
    static int answer;
};
IMPLEMENT_DYNCREATE(FlagsLook, CUIXVisualManager)
int FlagsLook::answer = 0;


// A module that holds the test bitmaps under their depths: 4, 8, 16, 24 and 32.
class TestBitmaps
{
public:
    TestBitmaps() : m_hModule(LoadPlannerTestResources()) {}
    ~TestBitmaps()
    {
        if (m_hModule != NULL)
            ::FreeLibrary(m_hModule);
    }
    HMODULE Handle() const { return m_hModule; }

private:
    HMODULE m_hModule;
};

// Writes a top-down 32-bit picture as a .bmp in MDF_SCREENSHOT_DIR, when that variable names a folder.
void SavePicture(const void* pBits, int cx, int cy, const wchar_t* pszName)
{
    wchar_t szFolder[MAX_PATH] = {};
    // Zero means that the variable is unset or empty, so an ordinary run writes no file.
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) == 0)
        return;
    BITMAPINFOHEADER info = {sizeof(info), cx, -cy, 1, 32, BI_RGB};
    // A count of bytes, despite the name: four for each pixel, so a 600 x 400 picture takes
    // 960000. Rows of 32-bit pixels need no padding.
    const DWORD nBits = (DWORD)cx * cy * 4;
    // The two headers take 14 + 40 = 54 bytes. That is the offset of the pixels, and the file size
    // is 54 plus the pixel bytes.
    BITMAPFILEHEADER file = {0x4D42, (DWORD)(sizeof(file) + sizeof(info)) + nBits, 0, 0,
                             (DWORD)(sizeof(file) + sizeof(info))};
    // An existing picture of that name is overwritten. The folder has to exist, since this
    // constructor throws when the file cannot be opened.
    CFile out(CString(szFolder) + _T("\\") + pszName, CFile::modeCreate | CFile::modeWrite);
    out.Write(&file, sizeof(file));
    out.Write(&info, sizeof(info));
    out.Write(pBits, nBits);
}

} // namespace

// ---- Creation ----

TEST(PlannerCreate, AViewOfTheWrongKindFailsTheWindow)
{
    PlannerHost host;
    for (int nType = 0; nType < 5; nType++) {
        SCOPED_TRACE(nType);
        // A fresh planner for each of the five view types, so that one failed creation cannot
        // influence the next.
        RecordingPlanner planner;
        planner.wrongType = nType;
        EXPECT_FALSE(planner.Create(WS_CHILD, CRect(0, 0, 100, 100), &host, 1));
        // A failed Create() must also leave no window attached to the object.
        EXPECT_EQ(NULL, planner.GetSafeHwnd());
    }
}

TEST_F(PlannerCtrl, CreationShowsTodayFromItsFirstSelectableTimeWithBothBars)
{
    const COleDateTime today = UIXDateOnly(COleDateTime::GetCurrentTime());
    EXPECT_EQ(Text(today), Text(planner->GetDate()));
    EXPECT_EQ(Text(today + COleDateTimeSpan(0, 9, 0, 0)), Text(planner->GetSelectionStart()));
    // A selection ends one second before the next slot starts: the slot from 9:00 to 10:00 ends at
    // 9:59:59.
    EXPECT_EQ(Text(today + COleDateTimeSpan(0, 9, 59, 59)), Text(planner->GetSelectionEnd())) << "the whole slot";
    ASSERT_TRUE(planner->GetScrollBarCtrl(SB_VERT) != NULL);
    EXPECT_EQ(1, planner->GetScrollBarCtrl(SB_VERT)->GetDlgCtrlID());
    EXPECT_EQ(3, planner->GetHeaderScrollBarCtrl(SB_VERT)->GetDlgCtrlID());
    EXPECT_TRUE(planner->GetToolTip() != NULL);
    EXPECT_TRUE(planner->GetCurrentView()->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewDay)));
    TCHAR szClass[64] = {};
    ::GetClassName(planner->GetSafeHwnd(), szClass, 64);
    // Looks for a substring, so the registered class name may have other text around it.
    EXPECT_NE(nullptr, _tcsstr(szClass, _T("UIXPlannerManagerCtrl")));
}

TEST_F(PlannerCtrl, TheClipboardFormatIsRegisteredOnceForAllPlanners)
{
    const UINT nFormat = CUIXPlannerManagerCtrl::GetClipboardFormat();
    EXPECT_NE(0u, nFormat);
    // Windows returns the same id whenever a name is registered again, so equality proves that the
    // planner's format was registered under exactly this name.
    EXPECT_EQ(nFormat, ::RegisterClipboardFormat(_T("UIXPlannerManagerClpFmt")));
    CUIXPlannerManagerCtrl second;
    EXPECT_EQ(nFormat, CUIXPlannerManagerCtrl::GetClipboardFormat());
    EXPECT_STREQ(_T("UIXPlannerManagerClpFmt"), CUIXPlannerManagerCtrl::GetClipboardFormatName());
}

TEST(PlannerCreate, TheFirstDayOfTheWeekFollowsTheLocaleAtEveryConstruction)
{
    struct Case
    {
        const wchar_t* locale;
        // One more than the locale's digit, modulo 7, because the locale counts from Monday and
        // the planner from Sunday: "6" gives 0, "0" gives 1, "2" gives 3.
        int firstDay;
    } cases[] = {{L"6", 0}, {L"0", 1}, {L"2", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale);
        FirstDayScope scope(c.locale);
        // Constructed inside the locale scope, since it is the constructor that refreshes the
        // process-wide value read by the static getter below.
        CUIXPlannerManagerCtrl planner;
        EXPECT_EQ(c.firstDay, CUIXPlannerManagerCtrl::GetFirstDayOfWeek());
    }
}

TEST_F(PlannerCtrl, DestroyingTheWindowEmptiesTheStorageButKeepsIt)
{
    ASSERT_TRUE(planner->AddAppointment(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11))));
    // Taken before the window goes. The storage has to outlive the window, so the same pointer is
    // compared and used after DestroyWindow().
    CUIXAppointmentBaseStorage* pStorage = planner->GetStorage();
    ASSERT_FALSE(pStorage->IsEmpty());
    planner->DestroyWindow();
    EXPECT_EQ(pStorage, planner->GetStorage());
    EXPECT_TRUE(pStorage->IsEmpty());
    EXPECT_EQ(NULL, planner->GetCurrentView());
    EXPECT_EQ(NULL, planner->GetView(0));
    EXPECT_EQ(NULL, planner->GetToolTip());
}

TEST_F(PlannerCtrl, SetFontReachesTheCurrentViewOnly)
{
    // Type 3 is made current before the font is sent. In the loop below it alone reports the new
    // font, and the other four still report the global regular one.
    planner->SetType(3);
    CFont font;
    font.CreateFont(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, _T("Tahoma"));
    const HFONT hFont = (HFONT)font.GetSafeHandle();
    planner->SendMessage(WM_SETFONT, (WPARAM)hFont);
    EXPECT_EQ((LRESULT)hFont, planner->SendMessage(WM_GETFONT));
    for (int nType = 0; nType < 5; nType++) {
        SCOPED_TRACE(nType);
        const HFONT hExpected = nType == 3 ? hFont : (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
        EXPECT_EQ(hExpected, planner->GetView(nType)->GetFontHandle(FALSE));
    }
    // Takes the font away again before the local CFont deletes its handle at the end of the test,
    // as the planner itself lives on until the fixture is torn down.
    planner->SendMessage(WM_SETFONT, 0);
}

TEST_F(PlannerCtrl, PrintClientPaintsTheViewIntoADibSection)
{
    planner->SetFillStyle(2);
    planner->SetBackgroundColor(RGB(10, 200, 30));
    planner->SetDate(Day(2024, 6, 3)); // a Monday: working hours
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = 600;
    // Negative for top-down rows, so that pixel (x, y) is found at y * 600 + x in the checks
    // below.
    bmi.bmiHeader.biHeight = -400;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_TRUE(hBitmap != NULL);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    ::PatBlt(hdc, 0, 0, 600, 400, WHITENESS);
    // Paints into the caller's DC instead of the window. The bitmap was whitened first, so any
    // pixel still white afterwards was not painted in another colour.
    planner->SendMessage(WM_PRINTCLIENT, (WPARAM)hdc, PRF_CLIENT);
    ::GdiFlush();
    // The bits may be read directly only after the flush above, since GDI can still hold drawing
    // calls in its batch.
    const DWORD* pPixels = (const DWORD*)pBits;
    // A working hour of the day view takes the planner's colour.
    const CRect row =
        planner->GetCurrentView()->GetRectFromDate(planner->GetDateStart() + COleDateTimeSpan(0, 10, 0, 0));
    ASSERT_FALSE(row.IsRectEmpty());
    // RGB(10, 200, 30) is 0A, C8, 1E in hex. A 32-bit DIB keeps red in the high colour byte, so
    // the pixel reads 0x0AC81E, the reverse of the COLORREF's byte order. The row is sampled at
    // its centre and near its right edge.
    EXPECT_EQ(0x0AC81Eu, pPixels[(row.top + 2) * 600 + row.CenterPoint().x] & 0xFFFFFF);
    EXPECT_EQ(0x0AC81Eu, pPixels[(row.top + 2) * 600 + row.right - 2] & 0xFFFFFF);
    // Saved here because the bitmap is whitened again for the next check.
    SavePicture(pBits, 600, 400, L"planner_print_client.bmp");
    // The scroll-bar column is left alone.
    EXPECT_EQ(0xFFFFFFu, pPixels[200 * 600 + 599] & 0xFFFFFF);
    // Without PRF_CLIENT nothing is painted.
    ::PatBlt(hdc, 0, 0, 600, 400, WHITENESS);
    planner->SendMessage(WM_PRINTCLIENT, (WPARAM)hdc, PRF_NONCLIENT);
    ::GdiFlush();
    EXPECT_EQ(0xFFFFFFu, pPixels[200 * 600 + 300] & 0xFFFFFF);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::DeleteObject(hBitmap);
}

TEST_F(PlannerCtrl, UpDownImagesTakeTheBitmapDepthAndHalfItsWidth)
{
    // The library's own pair, loaded by the constructor.
    EXPECT_EQ(CSize(11, 11), planner->GetUpDownImageSize());
    EXPECT_EQ(2, planner->GetUpDownImages().GetImageCount());
    // The caller owns the returned icon and has to destroy it.
    HICON hIcon = planner->GetUpDownIcon(1);
    EXPECT_TRUE(hIcon != NULL);
    ::DestroyIcon(hIcon);

    TestBitmaps module;
    ASSERT_TRUE(module.Handle() != NULL);
    HINSTANCE hOld = AfxGetResourceHandle();
    // LoadImages() looks up the id in the current resource module, so the handle points to the
    // test module during the loop. It is put back at the end, before the module's destructor frees
    // the library.
    AfxSetResourceHandle(module.Handle());
    for (int nBits : {4, 8, 16, 24, 32}) {
        SCOPED_TRACE(nBits);
        ASSERT_TRUE(planner->LoadImages(MAKEINTRESOURCE(nBits), RGB(255, 0, 255)));
        // The strip holds two images side by side, so each gets half its width: 12 x 7 pixels
        // become two images of 6 x 7.
        EXPECT_EQ(CSize(6, 7), planner->GetUpDownImageSize());
        IMAGEINFO info = {};
        ASSERT_TRUE(ImageList_GetImageInfo(planner->GetUpDownImages().GetSafeHandle(), 0, &info));
        EXPECT_TRUE(info.hbmMask != NULL);
        BITMAP bm = {};
        ::GetObject(info.hbmImage, sizeof(bm), &bm);
        // The list must keep the depth of its source bitmap; converting every strip to one common
        // depth would fail here for the others.
        EXPECT_EQ(nBits, bm.bmBitsPixel);
    }
    EXPECT_FALSE(planner->LoadImages(MAKEINTRESOURCE(99)));
    EXPECT_FALSE(planner->LoadImages(NULL));
    EXPECT_EQ(CSize(6, 7), planner->GetUpDownImageSize()) << "a failed load keeps the list";
    AfxSetResourceHandle(hOld);
}

TEST_F(PlannerCtrl, DrawFlagsFollowTheLookUntilThePlannerHasItsOwn)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(FlagsLook)));
    // Two answers in a row with nothing reset between them: the planner has to ask the look on
    // every call and may not keep the first answer.
    for (int nAnswer : {0, 0x6F1F}) {
        FlagsLook::answer = nAnswer;
        EXPECT_EQ((DWORD)nAnswer, planner->GetDrawFlags());
    }
    planner->SetDrawFlags(0x800);
    EXPECT_EQ(0x800u, planner->GetDrawFlags());
    planner->SetUseDefaultDrawFlags(TRUE);
    // With the planner's own 0x800 set aside, the look is asked again, and its last answer is
    // still in place.
    EXPECT_EQ(0x6F1Fu, planner->GetDrawFlags());
    // The look is process-wide, so it has to be removed or later tests would draw with it.
    CUIXVisualManager::SetManagerClass(NULL);
}

// ---- Notifications and change operations ----

TEST_F(PlannerCtrl, ChangeOperationsDoNotNestAndEndAfterTheWork)
{
    // The rows form one sequence on one planner: each starts from the operation that the row
    // before left behind, so they cannot be reordered. Code 0 ends an operation, any other code
    // begins one.
    struct Step
    {
        int code;
        LRESULT beginAnswer;
        BOOL notify;
        BOOL result;
        const char* sent;   // before the queue is pumped
        const char* posted; // after
        int operation;
    } steps[] = {
        {0, 0, TRUE, FALSE, "", "", 0},              // idle end: nothing
        {1, 0, TRUE, TRUE, "BEGIN", "BEGIN", 1},     // granted
        {2, 0, TRUE, FALSE, "", "", 1},              // nested: refused, nothing sent
        {1, 0, TRUE, FALSE, "", "", 1},              // the same code again
        {0, 0, TRUE, FALSE, "", "END", 0},           // the end is posted
        {2, 1, TRUE, FALSE, "BEGIN", "BEGIN", 0},    // the owner refuses
        {2, 0, FALSE, TRUE, "", "", 2},              // notifications off: granted unasked
        {0, 0, FALSE, FALSE, "", "", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.code << " " << s.beginAnswer << " " << s.notify);
        host.notes.clear();
        host.Answer(UIX_PLANNER_BEGIN_CHANGE_OPERATION, s.beginAnswer);
        planner->SetNotifyParent(s.notify);
        EXPECT_EQ(s.result, planner->SetChangeOperation(s.code, TRUE));
        // Checked on both sides of the pump to tell the two kinds of delivery apart. BEGIN is
        // sent, because its answer decides the result, and is there at once; END is posted and
        // appears only after pumping.
        EXPECT_EQ(s.sent, host.Names());
        PumpMessages();
        EXPECT_EQ(s.posted, host.Names());
        EXPECT_EQ(s.operation, planner->GetChangeOperation());
    }
    planner->SetNotifyParent(TRUE);
    host.notes.clear();
    ASSERT_TRUE(planner->SetChangeOperation(4));
    planner->SetChangeOperation(0, FALSE);
    PumpMessages();
    ASSERT_EQ(2u, host.notes.size());
    // The first note is BEGIN, the second END. END carries the code of the operation that
    // finished, 4, in wParam, and in lParam the FALSE passed when ending it.
    EXPECT_EQ(4u, host.notes[1].wParam);
    EXPECT_EQ(0, host.notes[1].lParam);
}

TEST_F(PlannerCtrl, NotificationsGoToTheNotifyWindowElseTheParent)
{
    PlannerHost other;
    planner->SetNotifyWnd(&other);
    planner->SetDate(Day(2024, 6, 3));
    EXPECT_EQ("", host.Names());
    EXPECT_EQ("DATE_CHANGED", other.Names());
    // Without a notify window the parent is used again. The date below differs from the one
    // already set, so there is a real change to report.
    planner->SetNotifyWnd(NULL);
    planner->SetDate(Day(2024, 6, 10));
    EXPECT_EQ("DATE_CHANGED", host.Names());
    EXPECT_EQ(0, planner->NotifyOwner(UIX_PLANNER_KEYDOWN, 1, 2));
    // Never created, so it has neither a window nor a parent to ask, and NotifyOwner() must answer
    // 0 by itself.
    CUIXPlannerManagerCtrl windowless;
    EXPECT_EQ(0, windowless.NotifyOwner(UIX_PLANNER_KEYDOWN, 1, 2));
}

TEST_F(PlannerCtrl, OnlyMinusOneRefusesAnAddition)
{
    struct Case
    {
        LRESULT answer;
        BOOL added;
    } cases[] = {{0, TRUE}, {1, TRUE}, {-1, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host.Answer(UIX_PLANNER_ADD_APPOINTMENT, c.answer);
        host.notes.clear();
        // The test owns the appointment until the planner accepts it. On success release() hands
        // it over, which avoids a double delete; a refused one is deleted here.
        std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
        const BOOL bAdded = planner->AddAppointment(pApp.get());
        EXPECT_EQ(c.added, bAdded);
        EXPECT_EQ("ADD", host.Names());
        if (bAdded)
            pApp.release();
    }
    XUIXAppointmentArray arAll;
    planner->GetStorage()->QueryAll(arAll);
    // The answers 0 and 1 each left an appointment in the storage, and the refused one must not be
    // there.
    EXPECT_EQ(2, arAll.GetSize());
}

// ---- Selection ----

TEST_F(PlannerCtrl, AnyNonZeroAnswerRefusesASelection)
{
    planner->SetDate(Day(2024, 6, 3));
    ASSERT_TRUE(planner->AddAppointment(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11))));
    // The date was set to the appointment's day first, so that the query holds it at index 0.
    CUIXAppointment* pApp = planner->GetQueryAppointments()[0];
    // The rows build on each other: the third selects the appointment, so the fourth has nothing
    // to do. In the fifth the owner refuses the deselection, and it stays selected until the
    // sixth.
    struct Case
    {
        LRESULT answer;
        BOOL select;
        BOOL selected;
        const char* notes;
    } cases[] = {
        {1, TRUE, FALSE, "BEFORE_SELECT"},
        {-1, TRUE, FALSE, "BEFORE_SELECT"},
        {0, TRUE, TRUE, "BEFORE_SELECT SELECT"},
        {0, TRUE, TRUE, ""},  // already selected: nothing asked
        {2, FALSE, TRUE, "BEFORE_SELECT"},
        {0, FALSE, FALSE, "BEFORE_SELECT SELECT"},
        {0, FALSE, FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.select);
        host.notes.clear();
        host.Answer(UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, c.answer);
        planner->SelectAppointment(pApp, c.select);
        EXPECT_EQ(c.notes, host.Names());
        EXPECT_EQ(c.selected, pApp->IsSelected());
        // The appointment's own flag and the planner's count are separate pieces of state and must
        // agree after every step, refused ones included.
        EXPECT_EQ(c.selected ? 1 : 0, planner->GetSelectedAppointmentsCount());
    }
}

TEST_F(PlannerCtrl, TheSelectionKeepsItsOrderAndClearsInIt)
{
    planner->SetDate(Day(2024, 6, 3));
    for (int nHour : {8, 10, 12})
        ASSERT_TRUE(planner->AddAppointment(Timed(Day(2024, 6, 3, nHour), Day(2024, 6, 3, nHour + 1))));
    XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
    ASSERT_EQ(3, arQuery.GetSize());
    CUIXAppointment* pA = arQuery[0];
    CUIXAppointment* pB = arQuery[1];
    CUIXAppointment* pC = arQuery[2];
    // Chosen to differ from the query's order A, B, C, so that a selection kept in query order
    // would be noticed.
    for (CUIXAppointment* pApp : {pC, pA, pB})
        planner->SelectAppointment(pApp, TRUE, FALSE);
    std::vector<CUIXAppointment*> order;
    // GetNextSelectedAppointment() moves pos on and sets it to NULL after the last one, which ends
    // the loop.
    for (POSITION pos = planner->GetFirstSelectedAppointmentPosition(); pos != NULL;)
        order.push_back(planner->GetNextSelectedAppointment(pos));
    EXPECT_EQ((std::vector<CUIXAppointment*>{pC, pA, pB}), order);
    EXPECT_EQ(pC, planner->GetFirstSelectedAppointment());

    host.notes.clear();
    planner->ClearAppointmentSelection();
    // Clearing sends SELECT for each appointment but no BEFORE_SELECT, so the owner is told and
    // cannot refuse. Each note has FALSE in wParam and the appointment in lParam, in the order of
    // selection.
    ASSERT_EQ("SELECT SELECT SELECT", host.Names());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(FALSE, (BOOL)host.notes[i].wParam);
        EXPECT_EQ((LPARAM)order[i], host.notes[i].lParam);
        EXPECT_FALSE(order[i]->IsSelected());
    }
    host.notes.clear();
    // With nothing selected, clearing again must stay silent.
    planner->ClearAppointmentSelection();
    EXPECT_EQ("", host.Names());

    // Restoring selects the listed ones the query holds, in the query's order.
    XUIXAppointmentList lstOld;
    // Never added to the planner, so the query does not hold it, and it remains the test's own
    // object on the stack.
    CUIXAppointment stranger;
    for (CUIXAppointment* pApp : {pC, &stranger, pA})
        lstOld.AddTail(pApp);
    planner->RestoreAppointmentSelection(lstOld, FALSE);
    // The list reads C, stranger, A. Walking the query A, B, C against it picks A and then C: two
    // selected, with A first although C heads the list.
    ASSERT_EQ(2, planner->GetSelectedAppointmentsCount());
    EXPECT_EQ(pA, planner->GetFirstSelectedAppointment());
    EXPECT_FALSE(stranger.IsSelected());
}
