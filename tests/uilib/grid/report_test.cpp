// The report control's preview bands, group rows and caption rows, the caption row's archive, and the rows'
// Active Accessibility answers through each row's IAccessible.
#include "input_testing.h"

#include "UIXGridCaptionRow.h"
#include "UIXReportCtrl.h"

#include <comdef.h>
#include <memory>

namespace {

// Holds one reference of a COM interface.
template <class T> class ComRef
{
public:
    ComRef() = default;
    // A copy takes its own reference. Accessible() returns its local holder by value, and the
    // local's destructor releases one reference, so without AddRef here the caller would be left
    // with a pointer nobody holds.
    ComRef(const ComRef& other) : p(other.p)
    {
        if (p != NULL)
            p->AddRef();
    }
    // With assignment deleted, a holder never has to release an old pointer in favour of a new
    // one.
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef()
    {
        if (p != NULL)
            p->Release();
    }
    T* operator->() const { return p; }
    // Hands out the raw slot for out-parameters such as QueryInterface's. A pointer already held
    // is not released first, so pass an empty holder, as the tests do by declaring a fresh one for
    // each call.
    T** operator&() { return &p; }
    bool operator!=(std::nullptr_t) const { return p != NULL; }

    T* p = NULL;
};

} // namespace

namespace {

class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The owner window comes first because the report is created as its child. A failed
        // assertion here ends the set-up, and the test body is then not run.
        ASSERT_TRUE(owner.CreateOwner());
        report.previewShown = TRUE;
        ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 402));
        report.InsertColumn(0, _T("name"), 120);
        report.InsertColumn(1, _T("size"), 120);
    }
    void TearDown() override
    {
        // The child window goes before its parent, while both C++ objects are still alive.
        report.DestroyWindow();
        owner.DestroyWindow();
    }
    // Builds a row of two items, one for each column of the fixture. The cast relies on the report
    // making its own row type in CreateRow. The description is in place before the row is added,
    // and callers run AdjustLayout themselves before they read any rectangle.
    CUIXReportRow* AddRow(const CString& strDescription)
    {
        CUIXReportRow* pRow = static_cast<CUIXReportRow*>(report.CreateRow(2));
        pRow->SetDescription(strDescription);
        report.AddRow(pRow, FALSE);
        return pRow;
    }
    // Measures one text line in the font the grid itself draws with, so the expected heights hold
    // for any system font. The old font is selected back before the DC is released, since a DC
    // should not go with a foreign font still selected in it.
    int TextHeight()
    {
        CClientDC dc(&report);
        CFont* pOld = report.SelectGridFont(&dc);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        return tm.tmHeight;
    }

    // Members are destroyed in reverse order, so the report object goes before its owner.
    GridOwner owner;
    CUIXReportCtrl report;
};

} // namespace

TEST_F(ReportTest, PreviewBandsAreCappedAndMeasuredOnce)
{
    EXPECT_TRUE(report.wholeRowSelection);
    EXPECT_FALSE(report.gridLines);
    CUIXReportRow* pEmpty = AddRow(_T(""));
    CUIXReportRow* pShort = AddRow(_T("one line"));
    // Sixty repeats of 28 characters make 1680, meant to need more lines than previewLines permits
    // at this width.
    CString strLong;
    for (int i = 0; i < 60; i++)
        strLong += _T("many words of a description ");
    CUIXReportRow* pLong = AddRow(strLong);
    report.AdjustLayout();
    const int nRow = report.GetRowHeight();
    // The cap is the permitted lines plus 2 pixels. With a text height of 13 and three lines, for
    // example, it would be 3 * 13 + 2 = 41, while a one-line band would be 13 + 2 = 15.
    const int nCap = report.previewLines * TextHeight() + 2;
    EXPECT_EQ(report.screenPreviewHeight, nCap);
    // No band for an empty description; one line of text; the line count's worth at most.
    EXPECT_EQ(pEmpty->GetRect().Height(), nRow);
    EXPECT_EQ(pShort->GetRect().Height(), nRow + TextHeight() + 2);
    EXPECT_EQ(pLong->GetRect().Height(), nRow + nCap);
    report.SetCurRow(pShort);
    // RDW_UPDATENOW paints before the call returns, so the picture saved next shows the finished
    // layout with the short row current.
    report.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveWindowPicture(&owner, _T("report_previews"));
    // Measured once: a later description keeps the band's height.
    pShort->SetDescription(strLong);
    report.AdjustLayout();
    EXPECT_EQ(pShort->GetRect().Height(), nRow + TextHeight() + 2);
    // The accessibility record carries the description.
    UIX_ACCESSIBILITY_DATA data;
    // The record has to hold the full text, although the band on screen is cut to the cap.
    pLong->FillAccData(&report, &data);
    EXPECT_EQ(data.description, strLong);
}

// Faults met while the report goes: the window system swallows one raised in a window procedure, so the test
// counts them as they are raised.
LONG WINAPI CountAccessViolation(EXCEPTION_POINTERS* pInfo);
// A global, because a vectored handler gets no context argument through which a counter could be
// passed. The test sets it to zero just before it installs the handler.
int g_accessViolations = 0;
LONG WINAPI CountAccessViolation(EXCEPTION_POINTERS* pInfo)
{
    // Other exception codes pass uncounted, so an ordinary C++ exception does not spoil the
    // result.
    if (pInfo->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        g_accessViolations++;
    // The handler just counts; the search goes on to the other handlers as if it were not there.
    return EXCEPTION_CONTINUE_SEARCH;
}

// Its measuring DC is let go of once: by the destructor, and not again by the window's WM_DESTROY that follows.
TEST(ReportLifetime, DestroyedWithItsWindowAliveAfterAPreviewWasMeasured)
{
    GridOwner owner;
    ASSERT_TRUE(owner.CreateOwner());
    // On the heap, so that the test chooses the moment of destruction while the window still
    // exists.
    auto* pReport = new CUIXReportCtrl;
    EXPECT_FALSE(pReport->cellGridLines);
    pReport->previewShown = TRUE;
    ASSERT_TRUE(pReport->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 402));
    pReport->InsertColumn(0, _T("name"), 120);
    CUIXReportRow* pRow = static_cast<CUIXReportRow*>(pReport->CreateRow(1));
    pRow->SetDescription(_T("a description measured in the report's own DC"));
    pReport->AddRow(pRow, FALSE);
    pReport->AdjustLayout();
    // A precondition of the test: the layout must have created the measuring DC, or the deletion
    // below would have nothing to release.
    ASSERT_NE(pReport->measuringDC, nullptr);
    // The handle is copied now because the object cannot be asked for it after the delete.
    const HWND hWnd = pReport->GetSafeHwnd();
    g_accessViolations = 0;
    // Vectored handlers run before frame-based ones, and the 1 puts this one at the head of their
    // list, so a fault is counted before a window procedure's frame can swallow it.
    PVOID pHandler = ::AddVectoredExceptionHandler(1, CountAccessViolation);
    delete pReport;
    ::RemoveVectoredExceptionHandler(pHandler);
    EXPECT_EQ(g_accessViolations, 0);
    EXPECT_FALSE(::IsWindow(hWnd));
    owner.DestroyWindow();
}

TEST_F(ReportTest, GroupRowsAreTallerAndTheirMembersNotIndented)
{
    // Two distinct values in three rows: grouping by the first column must give two groups, a with
    // two members and b with one.
    for (const wchar_t* name : {L"a", L"b", L"a"}) {
        CUIXReportRow* pRow = AddRow(_T(""));
        pRow->ItemAt(0)->SetValue(_variant_t(name));
    }
    report.InsertGroupColumn(0, 0);
    report.AdjustLayout();
    EXPECT_EQ(report.tallRowHeight, report.GetRowHeight() + 16);
    // One grouped column takes no group indent in the report.
    EXPECT_EQ(report.GetGroupIndent(), 0);
    // Counting the groups also shows that the loop reached the group branch at all; without the
    // final check a report that made no groups would pass the height test unnoticed.
    int nGroups = 0;
    for (int i = 0; i < report.GetRowCount(TRUE); i++) {
        CUIXGridRow* pRow = report.GetRow(i);
        ASSERT_NE(pRow, nullptr);
        if (pRow->IsGroup()) {
            nGroups++;
            EXPECT_EQ(pRow->GetRect().Height(), report.GetRowHeight() + 16);
        } else {
            // A member answers level 0 although it stands under a group, and its first cell starts
            // at the list's left edge plus the expand box's indent, with nothing added for the
            // group.
            EXPECT_EQ(pRow->GetHierarchyLevel(), 0);
            EXPECT_EQ(pRow->ItemAt(0)->GetRect().left, report.GetListArea().left + report.GetExpandBoxIndent());
        }
    }
    EXPECT_EQ(nGroups, 2);
}

TEST_F(ReportTest, CaptionRowsAreNeverEditedOrSelected)
{
    AddRow(_T(""));
    CUIXGridCaptionRow* pCaption = new CUIXGridCaptionRow(_T("Tables"), 0);
    report.AddRow(pCaption, FALSE);
    report.AdjustLayout();
    // Lifts the grid-wide lock, so that the refusal to edit comes from the caption row and not
    // from a read-only grid.
    report.SetReadOnly(FALSE);
    EXPECT_FALSE(report.EditItem(pCaption));
    EXPECT_FALSE(pCaption->CanSelect());
    EXPECT_EQ(pCaption->GetName(), _T("Tables"));
    // A click on it selects nothing; a typed character does nothing.
    report.SetFocus();
    // The rectangle is known because AdjustLayout ran above; the point is in client coordinates,
    // as a button message expects.
    const CPoint point = pCaption->GetRect().CenterPoint();
    DispatchAsLoop(report.GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    // Says just that the caption is not the active row; the ordinary row added first may be.
    EXPECT_NE(report.GetActiveRow(), pCaption);
    EXPECT_FALSE(pCaption->OnKeyChar('x'));
}

TEST(GridCaptionRow, TheArchiveKeepsTheCaption)
{
    CMemFile file;
    {
        // The inner block closes the archive before the file is read. The archive is declared
        // after the row, so it is destroyed first and flushes its buffer into the file while the
        // row is still alive.
        CUIXGridCaptionRow row(_T("Recovered tables"), 0);
        // A row starts enabled, so reading FALSE back shows that the value really travelled
        // through the archive.
        row.Enable(FALSE);
        CArchive ar(&file, CArchive::store);
        ar << &row;
    }
    // Writing left the file position at the end, and loading starts from wherever the position is.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CObject* pObject = NULL;
    // The archive creates the object from the class name stored in it, hence the plain CObject
    // pointer and the checked downcast after it.
    ar >> pObject;
    // Takes ownership before the first ASSERT, which returns from the test on failure and would
    // otherwise leak the object.
    std::unique_ptr<CObject> owned(pObject);
    CUIXGridCaptionRow* pRow = DYNAMIC_DOWNCAST(CUIXGridCaptionRow, pObject);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->caption, _T("Recovered tables"));
    EXPECT_FALSE(pRow->IsEnabled());
    EXPECT_FALSE(pRow->IsGroup());
    // The versionable bit lets Serialize handle another schema number itself, where MFC would
    // otherwise throw on a mismatch.
    EXPECT_EQ(RUNTIME_CLASS(CUIXGridCaptionRow)->m_wSchema, (UINT)(VERSIONABLE_SCHEMA | 1));
}

namespace {

class RowAccessibility : public GridTest
{
protected:
    // GetIDispatch(FALSE) adds no reference, so the one QueryInterface adds is the one the holder
    // releases. If the query fails, the holder stays null.
    ComRef<IAccessible> Accessible(CUIXGridRow* pRow)
    {
        ComRef<IAccessible> pAcc;
        pRow->GetIDispatch(FALSE)->QueryInterface(IID_IAccessible, (void**)&pAcc);
        return pAcc;
    }
    // The accessibility calls take a child id as a VT_I4 variant: 0 (CHILDID_SELF) is the row
    // itself, and its children count from 1.
    static _variant_t Child(long nId) { return _variant_t(nId, VT_I4); }
    // The text a query answers (empty when it fails).
    template <class Query> static std::wstring Text(Query query)
    {
        BSTR bstr = NULL;
        const HRESULT hr = query(&bstr);
        // The text is copied before the BSTR is freed. A failed call, a null string and an empty
        // string all give "", so an expected L"" does not tell them apart.
        std::wstring text = SUCCEEDED(hr) && bstr != NULL ? bstr : L"";
        ::SysFreeString(bstr);
        return text;
    }
};

} // namespace

TEST_F(RowAccessibility, ChildrenWithAndWithoutRowHeaders)
{
    CreateGrid();
    AddColumns({80, 80, 80});
    CUIXGridRow* pRow = TextRow(grid, {L"a", L"b", L"c"});
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    // One interface pointer serves both passes of the loop, so its answers have to follow the
    // grid's present settings.
    ComRef<IAccessible> pAcc = Accessible(pRow);
    ASSERT_TRUE(pAcc != nullptr);
    struct Case { BOOL rowHeader; long count; long firstItem; };
    // Three cells are children 1 to 3; with the row header shown they move to 2 to 4. The loop
    // ends with the header on, which the checks after it depend on.
    for (const Case& c : {Case{FALSE, 3, 1}, Case{TRUE, 4, 2}}) {
        grid.rowHeaderShown = c.rowHeader;
        grid.AdjustLayout();
        long nCount = 0;
        EXPECT_EQ(pAcc->get_accChildCount(&nCount), S_OK);
        EXPECT_EQ(nCount, c.count);
        EXPECT_EQ(Text([&](BSTR* p) { return pAcc->get_accValue(Child(c.firstItem), p); }), L"a");
        ComRef<IDispatch> pItem;
        // firstItem + 2 is the last cell in either case: child 3 without the header, child 4 with
        // it.
        EXPECT_EQ(pAcc->get_accChild(Child(c.firstItem + 2), &pItem), S_OK);
        EXPECT_TRUE(pItem != nullptr);
        _variant_t role;
        EXPECT_EQ(pAcc->get_accRole(Child(CHILDID_SELF), &role), S_OK);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_ROW);
    }
    // With row headers child 1 is the row header's button.
    BSTR bstr = NULL;
    EXPECT_EQ(Text([&](BSTR* p) { return pAcc->get_accName(Child(1), p); }), L"Select Row 1");
    _variant_t role;
    EXPECT_EQ(pAcc->get_accRole(Child(1), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_ROWHEADER);
    ComRef<IDispatch> pNone;
    // The header button is a simple element: it has a name and a role, but no object of its own to
    // hand out.
    EXPECT_EQ(pAcc->get_accChild(Child(1), &pNone), S_FALSE);
    EXPECT_EQ(Text([&](BSTR* p) { return pAcc->get_accValue(Child(1), p); }), L"");
    // No layout is run after this, so the value "1" below shows that the flag is read at the time
    // of the query.
    grid.rowNumbers = TRUE;
    EXPECT_EQ(Text([&](BSTR* p) { return pAcc->get_accValue(Child(1), p); }), L"1");
    EXPECT_EQ(Text([&](BSTR* p) { return pAcc->get_accDefaultAction(Child(1), p); }), L"Select");
    // This row is no group and has no default action of its own; the next test shows that a group
    // has one.
    EXPECT_EQ(pAcc->get_accDefaultAction(Child(CHILDID_SELF), &bstr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(RowAccessibility, StatesAndDefaultActionsOfGroups)
{
    CreateGrid();
    AddColumns({80});
    CUIXGridRow* pGroup = grid.CreateGroupRow(_T("group"));
    grid.AddRow(pGroup, FALSE);
    CUIXGridRow* pMember = grid.CreateRow(1);
    // The member has to be there before Expand, because a row without sub-rows ignores the call.
    pGroup->AddSubRow(pMember, FALSE);
    pGroup->Expand(FALSE);
    grid.AdjustLayout();
    _variant_t state;
    ASSERT_EQ(Accessible(pGroup)->get_accState(Child(CHILDID_SELF), &state), S_OK);
    EXPECT_NE(state.lVal & STATE_SYSTEM_COLLAPSED, 0);
    EXPECT_EQ(state.lVal & STATE_SYSTEM_EXPANDED, 0);
    BSTR bstr = NULL;
    EXPECT_EQ(Text([&](BSTR* p) { return Accessible(pGroup)->get_accDefaultAction(Child(CHILDID_SELF), p); }), L"Double-click");
    state.Clear();
    ASSERT_EQ(Accessible(pMember)->get_accState(Child(CHILDID_SELF), &state), S_OK);
    // A member under a collapsed group reports itself invisible; after Expand(TRUE) the same query
    // must answer without that bit.
    EXPECT_NE(state.lVal & STATE_SYSTEM_INVISIBLE, 0);
    pGroup->Expand(TRUE);
    state.Clear();
    Accessible(pMember)->get_accState(Child(CHILDID_SELF), &state);
    EXPECT_EQ(state.lVal & STATE_SYSTEM_INVISIBLE, 0);
    // Without a window every query that needs the grid answers S_FALSE.
    grid.DestroyWindow();
    // Never added to a grid, so it has nothing to take a child count or a name from.
    CUIXGridRow loose;
    long nCount = 0;
    EXPECT_EQ(Accessible(&loose)->get_accChildCount(&nCount), S_FALSE);
    EXPECT_EQ(Accessible(&loose)->get_accName(Child(CHILDID_SELF), &bstr), S_FALSE);
}
