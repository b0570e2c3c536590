// Appointments through the clipboard and by OLE drag and drop, in real planner windows of a shown and active
// host: the planner data's bytes, Copy, Cut and Paste (also of an in-place edit's text), and drags through the
// planner's registered drop target with a data object over a data source. Drags the planner starts run through
// a drag loop of the test's own (the system's needs a real mouse button), which drives the drop targets.
#include "UIXAppointmentEdit.h"
#include "UIXAppointmentProperty.h"
#include "UIXCalendar.h"
#include "UIXPlannerDropSource.h"
#include "UIXRecurrence.h"
#include "afx_testing.h"
#include "canvas_testing.h"
#include "fault_testing.h"
#include "planner_freed_memory.h"
#include "planner_input_testing.h"

#include <afxole.h>
#include <comdef.h>

#include <functional>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_transfer_test {

namespace {

// An appointment class whose storing fails as no archive error does.
class FailingAppointment : public CUIXAppointment
{
    DECLARE_SERIAL(FailingAppointment)
public:
    // Storing throws before the base class writes a byte. The exception is a
    // CNotSupportedException, so a handler for archive or file exceptions alone would let it
    // through. Loading is the base class's own.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            AfxThrowNotSupportedException();
        CUIXAppointment::Serialize(ar);
    }
};
IMPLEMENT_SERIAL(FailingAppointment, CUIXAppointment, VERSIONABLE_SCHEMA | 1)

// An appointment class whose loading fails with a COM error, as a value that does not convert does.
class ComFailingAppointment : public CUIXAppointment
{
    DECLARE_SERIAL(ComFailingAppointment)
public:
    // Storing stays normal, so a test can make valid bytes of this class. Loading first reads the
    // base data in full and then throws a C++ object by value, which a handler for CException
    // pointers does not catch.
    void Serialize(CArchive& ar) override
    {
        CUIXAppointment::Serialize(ar);
        if (ar.IsLoading())
            throw _com_error(DISP_E_TYPEMISMATCH);
    }
};
IMPLEMENT_SERIAL(ComFailingAppointment, CUIXAppointment, VERSIONABLE_SCHEMA | 1)

// The texts of the message boxes shown while it lives; each is answered with OK.
class MessageBoxWatch
{
public:
    // The hook procedure gets no context argument, so it finds the watch through the static
    // pointer, which is set before the hook is installed. There is one pointer, so two watches
    // must not live at the same time.
    MessageBoxWatch()
    {
        s_pWatch = this;
        m_hHook = ::SetWindowsHookEx(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    // The hook goes first, so no later activation reaches the procedure on behalf of this watch.
    ~MessageBoxWatch()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pWatch = NULL;
    }
    std::vector<CString> texts;

private:
    // Appends the text of each static child to the CString behind lParam. A static without text
    // adds nothing, text past 511 characters is cut off, and TRUE keeps the enumeration going.
    static BOOL CALLBACK CollectStatics(HWND hWnd, LPARAM lParam)
    {
        TCHAR szClass[32] = {};
        TCHAR sz[512] = {};
        if (::GetClassName(hWnd, szClass, 32) && lstrcmpi(szClass, _T("Static")) == 0 && ::GetWindowText(hWnd, sz, 512))
            *(CString*)lParam += sz;
        return TRUE;
    }
    // Waits for the activation of a window of the dialog class "#32770", because the box's
    // children and their texts exist by then. IDOK is posted, not sent, so the activation finishes
    // first and the box's own message loop then closes it. Without this answer a modal box would
    // block the test run.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        TCHAR szClass[32] = {};
        if (nCode == HCBT_ACTIVATE && s_pWatch != NULL && ::GetClassName((HWND)wParam, szClass, 32) &&
            lstrcmp(szClass, _T("#32770")) == 0) {
            CString strText;
            ::EnumChildWindows((HWND)wParam, CollectStatics, (LPARAM)&strText);
            s_pWatch->texts.push_back(strText);
            ::PostMessage((HWND)wParam, WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline MessageBoxWatch* s_pWatch = NULL;
    HHOOK m_hHook = NULL;
};

// An appointment class that counts its live objects.
class TransferCountedAppointment : public CUIXAppointment
{
    DECLARE_SERIAL(TransferCountedAppointment)
public:
    // The class factory of IMPLEMENT_SERIAL uses this constructor too, so objects created while an
    // archive is read are counted along with those a test makes itself.
    TransferCountedAppointment() { s_nLive++; }
    ~TransferCountedAppointment() override { s_nLive--; }
    static inline int s_nLive = 0;
};
IMPLEMENT_SERIAL(TransferCountedAppointment, CUIXAppointment, VERSIONABLE_SCHEMA | 1)

// One place of a scripted drag: the window under the mouse, the client point there and the key state.
struct DragStep
{
    CWnd* wnd;
    // In client coordinates of wnd; ScreenPoint converts it when the step is played.
    CPoint point;
    DWORD keys;
};

// The drag loop is a plain function with a fixed signature, so its script and its results pass
// through globals. SetUp clears the script, the effects and the loop count; g_okEffects keeps the
// value of the last loop until another one runs.
std::vector<DragStep> g_script;
std::vector<DWORD> g_effects;
DWORD g_okEffects = 0;
int g_nLoops = 0;

// GetInterface adds no reference, so callers must not release the result. It is NULL for a window
// without a registered target.
IDropTarget* TargetOf(CWnd* pWnd)
{
    return pWnd->m_pDropTarget != NULL ? (IDropTarget*)pWnd->m_pDropTarget->GetInterface(&IID_IDropTarget) : NULL;
}

// OLE passes screen coordinates to drop targets. The point is taken by value, so the caller's
// client point stays as it was.
POINTL ScreenPoint(CWnd* pWnd, CPoint point)
{
    pWnd->ClientToScreen(&point);
    return {point.x, point.y};
}

// Enters, moves over and leaves the script's windows through their registered drop targets and drops on the
// last place, as the system's loop does.
HRESULT STDAPICALLTYPE ScriptedDragLoop(LPDATAOBJECT pDataObject, LPDROPSOURCE, DWORD dwOkEffects, LPDWORD pdwEffect)
{
    // Counted before anything can fail, so the tests see that a drag began even when it is
    // cancelled or its script is empty.
    g_nLoops++;
    g_okEffects = dwOkEffects;
    *pdwEffect = DROPEFFECT_NONE;
    CWnd* pOver = NULL;
    DWORD dwEffect = DROPEFFECT_NONE;
    for (const DragStep& step : g_script) {
        IDropTarget* pTarget = TargetOf(step.wnd);
        if (pTarget == NULL)
            return E_UNEXPECTED;
        // The effect is an in-out argument: the allowed effects go in and the target's choice
        // comes out. Without this reset the choice made at one step would limit the next.
        dwEffect = dwOkEffects;
        if (step.wnd != pOver) {
            // The window being left hears DragLeave before the new one hears DragEnter, so two
            // targets never show feedback at once.
            if (pOver != NULL)
                TargetOf(pOver)->DragLeave();
            pOver = step.wnd;
            pTarget->DragEnter(pDataObject, step.keys, ScreenPoint(step.wnd, step.point), &dwEffect);
        } else {
            pTarget->DragOver(step.keys, ScreenPoint(step.wnd, step.point), &dwEffect);
        }
        g_effects.push_back(dwEffect);
    }
    // An empty script enters no window and ends as a cancelled drag, which is enough for tests
    // that only ask whether a drag starts.
    if (pOver == NULL)
        return DRAGDROP_S_CANCEL;
    const DragStep& last = g_script.back();
    // The answer to the last step decides. With DROPEFFECT_NONE, or with DROPEFFECT_SCROLL alone,
    // the target gets DragLeave in place of Drop and the caller sees a cancelled drag.
    if ((dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) == 0) {
        TargetOf(pOver)->DragLeave();
        return DRAGDROP_S_CANCEL;
    }
    dwEffect = dwOkEffects;
    // The keys go in exactly as the last step gives them, so a script that ends with MK_CONTROL
    // drops with Ctrl held.
    TargetOf(pOver)->Drop(pDataObject, last.keys, ScreenPoint(pOver, last.point), &dwEffect);
    *pdwEffect = dwEffect;
    return DRAGDROP_S_DROP;
}

class PlannerTransfer : public InputFixture
{
protected:
    void SetUp() override
    {
        // A function-local static, so OLE is initialized once for the whole process however many
        // tests run. The result is kept, and each later test checks it again.
        static const bool bOle = AfxOleInit() != FALSE;
        ASSERT_TRUE(bOle);
        InputFixture::SetUp();
        planner->SetViewHours(7.0, 17.0);
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
        planner->SetDate(Day(2024, 6, 3), FALSE);
        planner->Day()->captureUnchanged = -1;
        Layout();
        // Globals outlive a test, so whatever the previous one left must go before a drag can run.
        g_script.clear();
        g_effects.clear();
        g_nLoops = 0;
        // Replaces MFC's drag procedure for the whole process. The call returns the previous one,
        // which TearDown puts back.
        oldLoop = AfxSetDoDragDropProc(ScriptedDragLoop);
        oldDelay = COleDropSource::nDragDelay;
        // A static of MFC's class, so it would outlast the test if TearDown did not restore it.
        // With zero no time has to pass before a drag may begin.
        COleDropSource::nDragDelay = 0;
        // Cleared last, so the notes a test reads do not include those of the set-up above.
        host.notes.clear();
    }
    void TearDown() override
    {
        AfxSetDoDragDropProc(oldLoop);
        COleDropSource::nDragDelay = oldDelay;
        // The source goes before the base class takes the windows down. For a test that made no
        // source this does nothing.
        ReleaseSource();
        InputFixture::TearDown();
    }
    // Returns the object that was added. Tests that select, drag or edit take the object from
    // Query() after this call, because those actions work on what the view shows.
    CUIXAppointment* AddText(const COleDateTime& dtStart, const COleDateTime& dtFinish, LPCTSTR pszText,
                             BOOL bAllDay = FALSE)
    {
        CUIXAppointment* pApp = Add(dtStart, dtFinish, bAllDay, CLR_DEFAULT, pszText);
        Layout();
        return pApp;
    }
    // The queried objects, in query order.
    std::vector<CUIXAppointment*> Query() const
    {
        // The vector copies the pointers, not the appointments. A move, paste or new query can
        // replace the objects, so ask again after each change. An empty query gives an empty
        // vector.
        XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
        return std::vector<CUIXAppointment*>(arQuery.GetData(), arQuery.GetData() + arQuery.GetSize());
    }
    void SelectAll()
    {
        for (CUIXAppointment* pApp : Query())
            planner->SelectAppointment(pApp, TRUE, FALSE);
    }
    // Counts what the storage holds, not what the view shows. A daily series counts as one here
    // even though the view shows an occurrence of it on each day.
    int Stored() const
    {
        XUIXAppointmentArray arAll;
        planner->GetStorage()->QueryAll(arAll);
        return (int)arAll.GetSize();
    }
    // Writes through the planner's own writer and reads the result back. The seek is needed
    // because writing leaves the file position at the end. An exception thrown while storing
    // passes on to the caller.
    static std::vector<BYTE> Bytes(const XUIXAppointmentArray& arApps)
    {
        CMemFile file;
        CUIXPlannerManagerCtrl::WriteAppointmentsToFile(&file, arApps);
        const UINT nLength = (UINT)file.GetLength();
        std::vector<BYTE> bytes(nLength);
        file.SeekToBegin();
        file.Read(bytes.data(), nLength);
        return bytes;
    }
    // The two marker texts keep a clipboard that will not open and one without text apart from an
    // empty string. The text is copied before the unlock, and the handle stays the clipboard's, so
    // it is not freed.
    static CString ClipboardText()
    {
        CString strText;
        if (!::OpenClipboard(NULL))
            return _T("<closed>");
        if (HGLOBAL hText = ::GetClipboardData(CF_UNICODETEXT)) {
            strText = (LPCWSTR)::GlobalLock(hText);
            ::GlobalUnlock(hText);
        } else {
            strText = _T("<none>");
        }
        ::CloseClipboard();
        return strText;
    }
    // Emptying first leaves the given format as the only one put there, which matters to tests
    // about which formats are accepted. After SetClipboardData the memory belongs to the system
    // and must not be freed here.
    static void PutOnClipboard(UINT nFormat, const std::vector<BYTE>& bytes)
    {
        ASSERT_TRUE(::OpenClipboard(NULL));
        ::EmptyClipboard();
        // The clipboard requires movable memory, hence the lock around the copy.
        HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
        ::GlobalUnlock(hData);
        ::SetClipboardData(nFormat, hData);
        ::CloseClipboard();
    }
    // A data object over a data source that offers the appointments as planner data (or the bytes given).
    IDataObject* Source(const XUIXAppointmentArray& arApps)
    {
        return SourceOf(Bytes(arApps), CUIXPlannerManagerCtrl::GetClipboardFormat());
    }
    IDataObject* SourceOf(const std::vector<BYTE>& bytes, UINT nFormat)
    {
        // The fixture holds one source at a time, so a data object from an earlier call is not to
        // be used after this one.
        ReleaseSource();
        HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
        ::GlobalUnlock(hData);
        source = new COleDataSource;
        // The data source takes over the memory block and frees it with itself.
        source->CacheGlobalData((CLIPFORMAT)nFormat, hData);
        // No reference is added: the pointer is good until the next Source or SourceOf call or
        // until TearDown, and callers must not release it.
        return (IDataObject*)source->GetInterface(&IID_IDataObject);
    }
    void ReleaseSource()
    {
        // The source is a reference-counted COM object, so its reference is released instead of
        // the object being deleted. Clearing the pointer makes a second call harmless.
        if (source != NULL)
            source->InternalRelease();
        source = NULL;
    }
    // Enters the window's registered target at the point, moves over the others and drops on the last one;
    // answers the drop's effect.
    DWORD DropAt(CWnd* pWnd, IDataObject* pData, const std::vector<CPoint>& points, DWORD dwKeys = MK_LBUTTON,
                 DWORD dwAllowed = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_SCROLL)
    {
        // The answer -1 for a missing target keeps that case apart from a refused drop, which is
        // DROPEFFECT_NONE, or 0.
        IDropTarget* pTarget = TargetOf(pWnd);
        if (pTarget == NULL)
            return (DWORD)-1;
        DWORD dwEffect = dwAllowed;
        pTarget->DragEnter(pData, dwKeys, ScreenPoint(pWnd, points[0]), &dwEffect);
        // Kept apart from the drop's effect, so a test can tell whether the refusal already showed
        // on entering.
        enterEffect = dwEffect;
        for (size_t i = 1; i < points.size(); i++) {
            dwEffect = dwAllowed;
            pTarget->DragOver(dwKeys, ScreenPoint(pWnd, points[i]), &dwEffect);
        }
        dwEffect = dwAllowed;
        // Unlike ScriptedDragLoop, this calls Drop even when the target answered DROPEFFECT_NONE,
        // so the target's own refusal is tested too. The left button is taken out of the keys
        // because its release is what causes a drop; Ctrl stays and still asks for a copy.
        pTarget->Drop(pData, dwKeys & ~MK_LBUTTON, ScreenPoint(pWnd, points.back()), &dwEffect);
        return dwEffect;
    }
    // A press on the appointment's body and a move just far enough away to start the planner's own drag (the
    // mouse still over the appointment).
    void DragFrom(CUIXAppointment* pApp, CPoint offset = CPoint(0, ::GetSystemMetrics(SM_CYDRAG)))
    {
        // The appointment is selected and painted first, so that Find looks at the current
        // picture. If Find answers (-1, -1), the helper stops before any mouse message is sent.
        planner->SelectAppointment(pApp, TRUE, FALSE);
        PaintNow();
        const CPoint point = Find(pApp, 11);
        ASSERT_NE(CPoint(-1, -1), point);
        Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
        // The drag loop runs inside this message, so when DragFrom returns the drag is over and
        // g_nLoops and the storage can be checked at once. An offset of (0, 0) leaves the button
        // pressed with no drag started.
        Mouse(WM_MOUSEMOVE, point + offset, MK_LBUTTON);
    }
    // The middle of the first day's column, three pixels below the header, which is where the
    // all-day area begins.
    CPoint AllDayPoint() const
    {
        const CRect rect = planner->Day()->m_arDayRects[0];
        return CPoint(rect.CenterPoint().x, planner->Day()->GetHeaderHeight() + 3);
    }

    // The appointments, which the fixture owns, as an array (the same array, refilled, at the next call).
    const XUIXAppointmentArray& Owned(std::initializer_list<CUIXAppointment*> apps)
    {
        // Clears the pointers only: the appointments of earlier calls live on in owned until the
        // fixture ends. A reference from an earlier call now shows the new contents.
        ownedArray.RemoveAll();
        for (CUIXAppointment* pApp : apps) {
            owned.emplace_back(pApp);
            ownedArray.Add(pApp);
        }
        return ownedArray;
    }

    std::vector<std::unique_ptr<CUIXAppointment>> owned;
    XUIXAppointmentArray ownedArray;
    AFX_DODRAGDROP_PROC oldLoop = NULL;
    UINT oldDelay = 0;
    COleDataSource* source = NULL;
    DWORD enterEffect = 0;
};

} // namespace

// ---- The planner data ----

TEST_F(PlannerTransfer, PlannerDataHasACountAClassRecordAndThenClassReferences)
{
    std::unique_ptr<CUIXAppointment> first(Timed(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)));
    std::unique_ptr<CUIXAppointment> second(Timed(Day(2024, 6, 3, 11), Day(2024, 6, 3, 12)));
    XUIXAppointmentArray arOne, arTwo;
    arOne.Add(first.get());
    arTwo.Add(first.get());
    arTwo.Add(second.get());
    const std::vector<BYTE> one = Bytes(arOne);
    const std::vector<BYTE> two = Bytes(arTwo);
    // A 4-byte count, then the class record: new-class tag, schema 1, the name's length and the name.
    const BYTE head[] = {2, 0, 0, 0, 0xFF, 0xFF, 1, 0, 15, 0, 'C', 'U', 'I', 'X', 'A', 'p', 'p', 'o', 'i', 'n', 't',
                         'm', 'e', 'n', 't'};
    // Asserted first because the comparison below reads that many bytes: 4 for the count, 6 for
    // tag, schema and name length, and 15 for the name, 25 in all.
    ASSERT_GT(two.size(), sizeof(head));
    EXPECT_TRUE(std::equal(head, head + sizeof(head), two.begin()));
    EXPECT_EQ(1, one[0]);
    // The second object refers to the class by its index (1) with the class flag.
    const size_t nFirst = one.size();
    // The one-object image ends where the second object's tag begins in the two-object image. The
    // tag is the word 0x8001, the class flag 0x8000 with index 1, stored low byte first as 01 80.
    ASSERT_GT(two.size(), nFirst + 2);
    EXPECT_EQ(0x01, two[nFirst]);
    EXPECT_EQ(0x80, two[nFirst + 1]);
    // Past the 4-byte count both images agree up to the end of the first object, so adding a
    // second one changes nothing before it.
    EXPECT_TRUE(std::equal(one.begin() + 4, one.end(), two.begin() + 4));
}

TEST_F(PlannerTransfer, AnObjectReferredToTwiceIsReadOnceAndDamagedDataReadsNothing)
{
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)));
    XUIXAppointmentArray arTwice;
    arTwice.Add(pApp.get());
    arTwice.Add(pApp.get());
    std::vector<BYTE> bytes = Bytes(arTwice);
    // The count says two, but the second entry is only a reference to the first object. Reading it
    // gives the same pointer again, and the result lists that pointer once; listed twice, it would
    // be deleted twice by whoever owns the array.
    ASSERT_EQ(2, bytes[0]);
    CMemFile file(bytes.data(), (UINT)bytes.size());
    XUIXAppointmentArray arRead;
    ASSERT_TRUE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&file, arRead, 0, COleDateTime()));
    ASSERT_EQ(1, arRead.GetSize());
    // Objects that were read belong to the caller.
    delete arRead[0];

    // Cut short in the second object: nothing is kept.
    XUIXAppointmentArray arPair;
    std::unique_ptr<CUIXAppointment> pOther(Timed(Day(2024, 6, 3, 11), Day(2024, 6, 3, 12)));
    arPair.Add(pApp.get());
    arPair.Add(pOther.get());
    bytes = Bytes(arPair);
    // The count still promises two objects and the first is complete, so this shows that a good
    // object is dropped along with a damaged one.
    bytes.resize(bytes.size() - 6);
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), bytes);
    EXPECT_FALSE(planner->Paste(Day(2024, 6, 3, 14)));
    EXPECT_EQ(0, Stored());
    Pump();
    // A paste that fails while reading still sends both notes, with no ADD between them.
    EXPECT_EQ("BEGIN END", host.Names());
}

TEST_F(PlannerTransfer, PlannerDataCutAnywhereReadsNothingAndLeavesNoAppointmentBehind)
{
    // A plain appointment and a series with a changed occurrence: the cuts land in appointments, in a rule and
    // in a property list.
    std::unique_ptr<TransferCountedAppointment> pPlain(new TransferCountedAppointment);
    pPlain->SetInterval(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10));
    pPlain->SetDescription(_T("plain"));
    std::unique_ptr<TransferCountedAppointment> pMaster(new TransferCountedAppointment);
    {
        // DailySeries makes a plain CUIXAppointment, so its rule is copied into a new recurrence
        // on a counted one. Otherwise the master would be missing from the live count.
        std::unique_ptr<CUIXAppointment> pSeries(DailySeries(Day(2024, 6, 1)));
        CUIXRecurrence* pRecurrence = new CUIXRecurrence;
        pRecurrence->SetRule(pSeries->GetRecurrence()->GetRule());
        pMaster->SetRecurrence(pRecurrence);
    }
    CUIXAppointmentPropertyList lstChanged;
    lstChanged.Add(CUIXAppointment::PROPERTY_DESCRIPTION, new CUIXAppointmentProperty(CString(_T("moved"))));
    pMaster->GetRecurrence()->SetException(Day(2024, 6, 3), lstChanged, FALSE);
    XUIXAppointmentArray arApps;
    arApps.Add(pPlain.get());
    arApps.Add(pMaster.get());
    const std::vector<BYTE> bytes = Bytes(arApps);
    // Taken after the test's own objects exist, so any rise during a read is an object the failed
    // read left behind.
    const int nOwned = TransferCountedAppointment::s_nLive;
    // Tries every proper prefix, from no bytes at all to one byte short. The cut length is printed
    // with a failure, which tells where in the data it happened.
    for (size_t n = 0; n < bytes.size(); n++) {
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + n);
        CMemFile file(cut.data(), (UINT)n);
        XUIXAppointmentArray arRead;
        EXPECT_FALSE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&file, arRead, 0, COleDateTime())) << n;
        EXPECT_EQ(0, arRead.GetSize()) << n;
        EXPECT_EQ(nOwned, TransferCountedAppointment::s_nLive) << n;
    }
    // The uncut data must read, which shows that the failures above come from the cuts and not
    // from the data itself.
    CMemFile whole(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
    XUIXAppointmentArray arRead;
    ASSERT_TRUE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&whole, arRead, 0, COleDateTime()));
    ASSERT_EQ(2, arRead.GetSize());
    EXPECT_EQ(1, arRead[1]->GetRecurrence()->GetExceptionCount());
    delete arRead[0];
    delete arRead[1];
    // The two objects just deleted were counted ones, so the count comes back to its start only if
    // reading created nothing else that stayed alive.
    EXPECT_EQ(nOwned, TransferCountedAppointment::s_nLive);
}

// ---- Copy, Cut and Paste ----

TEST_F(PlannerTransfer, CopyPutsTheDescriptionsJoinedBesideThePlannerData)
{
    struct Case
    {
        std::vector<LPCTSTR> texts;
        CString expected;
    } cases[] = {
        {{_T("Alpha"), _T("")}, _T("Alpha")},
        {{_T("Alpha"), _T(""), _T("Beta")}, _T("Alpha\r\nBeta")},
        {{_T(""), _T("")}, _T("<none>")},
    };
    for (const Case& c : cases) {
        planner->RemoveAllAppointments(FALSE);
        // Starts an hour apart, 9:00, 10:00 and so on, which gives the descriptions a definite
        // order in the view.
        for (size_t i = 0; i < c.texts.size(); i++)
            AddText(Day(2024, 6, 3, 9 + (int)i), Day(2024, 6, 3, 10 + (int)i), c.texts[i]);
        SelectAll();
        EXPECT_TRUE(planner->Copy());
        EXPECT_EQ(c.expected, ClipboardText());
        EXPECT_TRUE(::IsClipboardFormatAvailable(CUIXPlannerManagerCtrl::GetClipboardFormat()));
        EXPECT_FALSE(::IsClipboardFormatAvailable(CF_OWNERDISPLAY));
    }
}

TEST_F(PlannerTransfer, PasteKeepsTheDistancesFromTheTarget)
{
    // 9:00:45, 10:00 and 11:30 on Tuesday pasted at Monday 14:00: the seconds stay.
    AddText(Day(2024, 6, 4, 9, 0, 45), Day(2024, 6, 4, 9, 30), _T("a"));
    AddText(Day(2024, 6, 4, 10), Day(2024, 6, 4, 10, 30), _T("b"));
    AddText(Day(2024, 6, 4, 11, 30), Day(2024, 6, 4, 12), _T("c"));
    // The query covers the days shown, so the view goes to Tuesday before everything is selected,
    // and back to Monday before the pasted ones are looked up.
    planner->SetDate(Day(2024, 6, 4), FALSE);
    SelectAll();
    ASSERT_TRUE(planner->Copy());
    planner->SetDate(Day(2024, 6, 3), FALSE);
    host.notes.clear();
    ASSERT_TRUE(planner->Paste(Day(2024, 6, 3, 14)));
    std::vector<std::string> starts;
    for (CUIXAppointment* pApp : Query())
        starts.push_back(Text(pApp->GetStart()));
    // All three move by one day back and five hours on: 9:00:45 becomes 14:00:45, 10:00 becomes
    // 15:00 and 11:30 becomes 16:30. The group is thus measured from 9:00, not from 9:00:45, which
    // would put the first at exactly 14:00.
    EXPECT_EQ((std::vector<std::string>{"2024-06-03 14:00:45", "2024-06-03 15:00:00", "2024-06-03 16:30:00"}),
              starts);
    Pump();
    // One begin and one end enclose the whole group.
    EXPECT_EQ("BEGIN ADD ADD ADD END", host.Names());

    // In the month view the group moves by whole days onto the target's day.
    planner->RemoveAllAppointments(FALSE);
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, FALSE);
    // The clipboard still holds the copy made above. From 4 to 12 June is eight days, and the
    // times of day stay, although the target is a midnight.
    ASSERT_TRUE(planner->Paste(Day(2024, 6, 12)));
    XUIXAppointmentArray arAll;
    planner->GetStorage()->QueryAll(arAll);
    ASSERT_EQ(3, arAll.GetSize());
    EXPECT_EQ("2024-06-12 09:00:45", Text(arAll[0]->GetStart()));
    EXPECT_EQ("2024-06-12 11:30:00", Text(arAll[2]->GetStart()));
}

TEST_F(PlannerTransfer, OccurrencesPasteAsPlainAppointmentsAndMastersAsSeries)
{
    // The series starts on the day shown, and 20 May, the first paste target, lies before it.
    // After that paste the view therefore shows the pasted appointment alone.
    CUIXAppointment* pMaster = DailySeries(Day(2024, 6, 3));
    ASSERT_TRUE(planner->AddAppointment(pMaster, TRUE, FALSE));
    // The occurrence of Monday, then the master itself.
    Layout();
    std::vector<CUIXAppointment*> query = Query();
    ASSERT_EQ(1u, query.size());
    ASSERT_TRUE(query[0]->IsOccurrence());
    planner->SelectAppointment(query[0], TRUE, FALSE);
    ASSERT_TRUE(planner->Copy());
    planner->SetDate(Day(2024, 5, 20), FALSE);
    ASSERT_TRUE(planner->Paste(Day(2024, 5, 20, 14)));
    query = Query();
    ASSERT_EQ(1u, query.size());
    EXPECT_FALSE(query[0]->IsRecurring());
    EXPECT_EQ(Day(2024, 5, 20, 14), query[0]->GetStart());

    XUIXAppointmentArray arMaster;
    arMaster.Add(pMaster);
    // The view offers occurrences for selection, so the master's bytes go onto the clipboard
    // directly.
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), Bytes(arMaster));
    ASSERT_TRUE(planner->Paste(Day(2024, 5, 27, 14)));
    XUIXAppointmentArray arAll;
    planner->GetStorage()->QueryAll(arAll);
    int nMasters = 0;
    // Counts the series themselves, the first one and the pasted one. The plain appointment pasted
    // on 20 May is in the same storage and must not count.
    for (INT_PTR i = 0; i < arAll.GetSize(); i++)
        nMasters += arAll[i]->IsRecurring() && !arAll[i]->IsOccurrence();
    EXPECT_EQ(2, nMasters);

    // The empty date pastes at the start of the selection.
    planner->SetDate(Day(2024, 5, 28), FALSE);
    // Start and end are equal, so the selection is just a position at 10:00, and that is enough to
    // give the paste its target.
    planner->GetCurrentView()->SetSelection(Day(2024, 5, 28, 10), Day(2024, 5, 28, 10), FALSE);
    XUIXAppointmentArray arPlain;
    std::unique_ptr<CUIXAppointment> pPlain(Timed(Day(2024, 4, 1, 8), Day(2024, 4, 1, 9)));
    arPlain.Add(pPlain.get());
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), Bytes(arPlain));
    ASSERT_TRUE(planner->Paste(COleDateTime()));
    // The series pasted at 27 May can show an occurrence on this day too, so the loop looks for a
    // plain appointment at 10:00 and does not rely on its place in the query.
    bool bPastedAt10 = false;
    for (CUIXAppointment* pApp : Query())
        bPastedAt10 |= !pApp->IsRecurring() && pApp->GetStart() == Day(2024, 5, 28, 10);
    EXPECT_TRUE(bPastedAt10);
}

TEST_F(PlannerTransfer, AnOpenEditTakesTheClipboardCommands)
{
    CUIXAppointment* pApp = AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("Standup"));
    CUIXAppointment* pShown = Query()[0];
    planner->SelectAppointment(pShown, TRUE, FALSE);
    PaintNow();
    ASSERT_TRUE(pShown->StartEdit(planner.get()));
    // The in-place edit is the planner's child window with the ID 2.
    CWnd* pEdit = planner->GetDlgItem(2);
    ASSERT_TRUE(pEdit != NULL);
    pEdit->SetWindowText(_T("Review"));
    // Selects the whole text, as an edit control copies and cuts only its selection.
    pEdit->SendMessage(EM_SETSEL, 0, -1);
    EXPECT_TRUE(planner->CanCopy());
    // The answer is FALSE although the text did reach the clipboard: while an edit is open, Copy,
    // Cut and Paste pass the command to it and report that no appointments were handled.
    EXPECT_FALSE(planner->Copy());
    EXPECT_EQ(CString(_T("Review")), ClipboardText());
    EXPECT_TRUE(planner->CanPaste());
    EXPECT_FALSE(planner->Cut());
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_FALSE(planner->Paste(COleDateTime()));
    pEdit->GetWindowText(strText);
    EXPECT_EQ(CString(_T("Review")), strText);
    // Only planner data on the clipboard: the edit cannot paste it.
    XUIXAppointmentArray arApps;
    arApps.Add(pApp);
    // This also removes the text left by the cut. The same clipboard then gives FALSE while the
    // edit is open and TRUE once it is closed.
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), Bytes(arApps));
    EXPECT_FALSE(planner->CanPaste());
    pShown->StopEdit(TRUE);
    EXPECT_TRUE(planner->CanPaste());
    EXPECT_EQ(1, Stored());
}

TEST_F(PlannerTransfer, FailuresAreShownAndTheEndComesAfterTheChange)
{
    FailingAppointment* pFailing = new FailingAppointment;
    pFailing->SetInterval(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10));
    ASSERT_TRUE(planner->AddAppointment(pFailing, TRUE, FALSE));
    SelectAll();
    ASSERT_EQ(1, planner->GetSelectedAppointmentsCount());
    // If the selected object were of the plain class, Copy would succeed and the checks below
    // would not test a failing store.
    ASSERT_TRUE(planner->GetFirstSelectedAppointment()->IsKindOf(RUNTIME_CLASS(FailingAppointment)));
    {
        // The writer itself lets the exception out. Copy, called next on the same appointment, has
        // to catch it and show a message.
        CMemFile probe;
        XUIXAppointmentArray arProbe;
        arProbe.Add(pFailing);
        EXPECT_TRUE(Throws<CNotSupportedException>([&] { CUIXPlannerManagerCtrl::WriteAppointmentsToFile(&probe, arProbe); }));
    }
    {
        // The watch must exist before Copy is called, since the message box opens inside that
        // call.
        MessageBoxWatch watch;
        EXPECT_FALSE(planner->Copy());
        ASSERT_EQ(1u, watch.texts.size());
        EXPECT_EQ(CString(_T("Toolbar internal error. Please contact your application vendor.")), watch.texts[0]);
    }
    planner->RemoveAllAppointments(FALSE);
    AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("x"));
    SelectAll();
    host.notes.clear();
    ASSERT_TRUE(planner->Cut());
    EXPECT_EQ(0, Stored());
    Pump();
    const std::string strNames = host.Names();
    EXPECT_EQ(0u, strNames.find("BEGIN"));
    // "END" has three letters, so its last occurrence must begin three characters before the end:
    // nothing follows the end note.
    EXPECT_EQ(strNames.size() - 3, strNames.rfind("END"));
    EXPECT_NE(std::string::npos, strNames.find("REMOVE"));
    // A refused begin leaves clipboard and storage alone.
    AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("y"));
    SelectAll();
    // A nonzero answer from the host to the begin note refuses the operation, so Cut answers FALSE
    // and the appointment stays.
    host.Answer(UIX_PLANNER_BEGIN_CHANGE_OPERATION, 1);
    EXPECT_FALSE(planner->Cut());
    EXPECT_EQ(1, Stored());
    host.Answer(UIX_PLANNER_BEGIN_CHANGE_OPERATION, 0);
}

TEST_F(PlannerTransfer, AnyExceptionOfAPasteOrDropIsShownAndEndsTheOperationWithNothingKept)
{
    // The good appointment comes first, so it has already been read when the second one fails, and
    // it must not be kept either.
    std::unique_ptr<CUIXAppointment> pPlain(Timed(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)));
    std::unique_ptr<ComFailingAppointment> pFailing(new ComFailingAppointment);
    pFailing->SetInterval(Day(2024, 6, 3, 11), Day(2024, 6, 3, 12));
    XUIXAppointmentArray arApps;
    arApps.Add(pPlain.get());
    arApps.Add(pFailing.get());
    const std::vector<BYTE> bytes = Bytes(arApps);
    const CString strError = _T("Toolbar internal error. Please contact your application vendor.");
    host.notes.clear();
    {
        // One watch covers the paste and the drops, so its texts add up: one after the paste,
        // still one after the refused drag, two after the direct drop.
        MessageBoxWatch watch;
        PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), bytes);
        EXPECT_FALSE(planner->Paste(Day(2024, 6, 3, 14)));
        ASSERT_EQ(1u, watch.texts.size());
        EXPECT_EQ(strError, watch.texts[0]);
        // Dragged over the planner the data shows no feedback, so nothing is dropped; dropped all the same it
        // fails as the paste did.
        IDataObject* pData = SourceOf(bytes, CUIXPlannerManagerCtrl::GetClipboardFormat());
        EXPECT_EQ((DWORD)DROPEFFECT_NONE, DropAt(planner.get(), pData, {AtTime(Day(2024, 6, 3, 14))}));
        EXPECT_EQ(1u, watch.texts.size());
        COleDataObject dataObject;
        // FALSE leaves the data object with the fixture, so it is not released a second time when
        // dataObject ends.
        dataObject.Attach(pData, FALSE);
        // Called directly, past the drop target and its feedback, to reach the reading code inside
        // the drop itself.
        EXPECT_FALSE(planner->OnDrop(&dataObject, DROPEFFECT_COPY, AtTime(Day(2024, 6, 3, 14))));
        ASSERT_EQ(2u, watch.texts.size());
        EXPECT_EQ(strError, watch.texts[1]);
    }
    EXPECT_EQ(0, Stored());
    // The clipboard was closed, and both operations ended: a normal paste and drop go through.
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::CloseClipboard();
    Pump();
    // One pair belongs to the paste and one to the direct drop. The drag that was refused on
    // feedback sends neither note.
    EXPECT_EQ(2u, host.Count("BEGIN"));
    EXPECT_EQ(2u, host.Count("END"));
    // Takes out only the pointer to the failing appointment, which its unique_ptr still owns. The
    // good one alone makes the data readable.
    arApps.RemoveAt(1);
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), Bytes(arApps));
    EXPECT_TRUE(planner->Paste(Day(2024, 6, 3, 14)));
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, DropAt(planner.get(), Source(arApps), {AtTime(Day(2024, 6, 3, 16))}));
    EXPECT_EQ(2, Stored());
}

// A recurrence whose changed occurrence holds a start that is no date is refused as it is read: stored, it
// would fail every later query that meets the occurrence.
TEST_F(PlannerTransfer, ASeriesWithAnUnreadableChangedOccurrenceIsRefusedWhenRead)
{
    std::unique_ptr<CUIXAppointment> pMaster(DailySeries(Day(2024, 6, 1)));
    CUIXAppointmentPropertyList lstChanged;
    lstChanged.Add(CUIXAppointment::PROPERTY_DESCRIPTION, new CUIXAppointmentProperty(CString(_T("moved"))));
    pMaster->GetRecurrence()->SetException(Day(2024, 6, 3), lstChanged, FALSE);
    CUIXRecurrence::XUIXRecurrenceException* pRecord = pMaster->GetRecurrence()->GetException(Day(2024, 6, 3));
    ASSERT_TRUE(pRecord != NULL);
    // A reference to the slot in the record's property map, so each assignment through it changes
    // the record. The old property is deleted before each replacement because the map holds plain
    // pointers.
    CUIXAppointmentBaseProperty*& rStart = pRecord->m_Properties[CUIXAppointment::PROPERTY_START];
    delete rStart;
    rStart = new CUIXAppointmentProperty(CString(_T("soon")));
    XUIXAppointmentArray arApps;
    arApps.Add(pMaster.get());
    // Storing does not check the text "soon", so the bytes are complete and the refusal can come
    // only from reading them.
    const std::vector<BYTE> bytes = Bytes(arApps);
    host.notes.clear();

    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), bytes);
    EXPECT_FALSE(planner->Paste(Day(2024, 6, 3, 14)));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, DropAt(planner.get(), SourceOf(bytes, CUIXPlannerManagerCtrl::GetClipboardFormat()),
                                             {AtTime(Day(2024, 6, 3, 14))}));
    EXPECT_EQ(0, Stored());
    planner->QueryAppointments();
    Pump();
    // Both notes come from the failed paste; the refused drag adds none.
    EXPECT_EQ("BEGIN END", host.Names());
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::CloseClipboard();

    // The same series with a readable record goes in, the record's description on its occurrence.
    delete rStart;
    // A real date in the same slot, with everything else unchanged, shows that the start alone
    // caused the refusal.
    rStart = new CUIXAppointmentProperty(Day(2024, 6, 3, 10));
    PutOnClipboard(CUIXPlannerManagerCtrl::GetClipboardFormat(), Bytes(arApps));
    EXPECT_TRUE(planner->Paste(COleDateTime()));
    EXPECT_EQ(1, Stored());
}

// ---- Drops from elsewhere, through the registered drop target ----

TEST_F(PlannerTransfer, OnlyPlannerDataIsAcceptedAndNothingWhenReadOnly)
{
    const XUIXAppointmentArray& arApps = Owned({Timed(Day(2024, 6, 10, 9), Day(2024, 6, 10, 10))});
    const CPoint point = AtTime(Day(2024, 6, 3, 14));
    // The bytes are good planner data under the wrong format, so it is the format that decides.
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, DropAt(planner.get(), SourceOf(Bytes(arApps), CF_TEXT), {point}));
    EXPECT_EQ(0, Stored());
    planner->SetReadOnly(TRUE);
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, DropAt(planner.get(), Source(arApps), {point}));
    // A read-only planner refuses as soon as the data enters, before any drop.
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, enterEffect);
    EXPECT_EQ(0, Stored());
    planner->SetReadOnly(FALSE);
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, DropAt(planner.get(), Source(arApps), {point}));
    ASSERT_EQ(1, Stored());
    // The drop keeps the length: 9:00 to 10:00 on 10 June becomes 14:00 to 15:00 on 3 June.
    EXPECT_EQ(Day(2024, 6, 3, 14), Query()[0]->GetStart());
    EXPECT_EQ(Day(2024, 6, 3, 15), Query()[0]->GetFinish());
    Pump();
    EXPECT_NE(std::string::npos, host.Names().find("BEGIN ADD"));
    EXPECT_NE(std::string::npos, host.Names().find("DROP"));
}

TEST_F(PlannerTransfer, DropsTurnAllDayIntoTimedAndBack)
{
    // Start and finish are the same midnight, so the length is zero. Dropped on the grid it stays
    // zero, which is why both ends are expected at 14:00.
    const XUIXAppointmentArray& arAllDay = Owned({Timed(Day(2024, 6, 10), Day(2024, 6, 10), TRUE)});
    ASSERT_EQ((DWORD)DROPEFFECT_MOVE, DropAt(planner.get(), Source(arAllDay), {AtTime(Day(2024, 6, 3, 14))}));
    ASSERT_EQ(1, (int)Query().size());
    EXPECT_FALSE(Query()[0]->IsAllDay());
    EXPECT_EQ(Day(2024, 6, 3, 14), Query()[0]->GetStart());
    EXPECT_EQ(Day(2024, 6, 3, 14), Query()[0]->GetFinish());

    planner->RemoveAllAppointments(FALSE);
    const XUIXAppointmentArray& arTimed = Owned({Timed(Day(2024, 6, 10, 9), Day(2024, 6, 10, 10))});
    ASSERT_EQ((DWORD)DROPEFFECT_COPY, DropAt(planner.get(), Source(arTimed), {AllDayPoint()}, MK_LBUTTON | MK_CONTROL));
    ASSERT_EQ(1, (int)Query().size());
    EXPECT_TRUE(Query()[0]->IsAllDay());
    // Only the day is compared, since the time of day of an all-day appointment is not what this
    // test is about.
    EXPECT_EQ(Day(2024, 6, 3), UIXDateOnly(Query()[0]->GetStart()));
}

TEST_F(PlannerTransfer, DayViewFeedbackFollowsTheAreaAndCtrl)
{
    const XUIXAppointmentArray& arTimed = Owned({Timed(Day(2024, 6, 10, 9), Day(2024, 6, 10, 10))});
    IDataObject* pData = Source(arTimed);
    IDropTarget* pTarget = TargetOf(planner.get());
    ASSERT_TRUE(pTarget != NULL);
    DayProbe* pView = planner->Day();
    const int nAllDayBefore = pView->GetAllDayHeight();
    DWORD dwEffect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
    pTarget->DragEnter(pData, MK_LBUTTON, ScreenPoint(planner.get(), AtTime(Day(2024, 6, 3, 11))), &dwEffect);
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, dwEffect);
    // The view keeps copies for the feedback in this array. They change between timed and all-day
    // with the mouse position, and leaving discards them without anything reaching the storage.
    ASSERT_EQ(1, pView->m_arDragAppointments.GetSize());
    EXPECT_FALSE(pView->m_arDragAppointments[0]->IsAllDay());
    EXPECT_EQ(Day(2024, 6, 3, 11), pView->m_arDragAppointments[0]->GetStart());
    // Over the all-day area the copy is all-day, with Ctrl a copy; back over the grid it is timed again.
    dwEffect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
    pTarget->DragOver(MK_LBUTTON | MK_CONTROL, ScreenPoint(planner.get(), AllDayPoint()), &dwEffect);
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, dwEffect);
    ASSERT_EQ(1, pView->m_arDragAppointments.GetSize());
    EXPECT_TRUE(pView->m_arDragAppointments[0]->IsAllDay());
    // The area may grow to make room for the dragged copy but must not shrink below its earlier
    // height.
    EXPECT_GE(pView->GetAllDayHeight(), nAllDayBefore);
    dwEffect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
    pTarget->DragOver(MK_LBUTTON, ScreenPoint(planner.get(), AtTime(Day(2024, 6, 3, 12))), &dwEffect);
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, dwEffect);
    ASSERT_EQ(1, pView->m_arDragAppointments.GetSize());
    EXPECT_FALSE(pView->m_arDragAppointments[0]->IsAllDay());
    pTarget->DragLeave();
    EXPECT_EQ(0, pView->m_arDragAppointments.GetSize());
    EXPECT_EQ(0, Stored());
}

TEST_F(PlannerTransfer, CtrlWhileScrollingAnswersScrollWithCopy)
{
    const XUIXAppointmentArray& arApps = Owned({Timed(Day(2024, 6, 10, 9), Day(2024, 6, 10, 10))});
    IDataObject* pData = Source(arApps);
    IDropTarget* pTarget = TargetOf(planner.get());
    const CRect rectView = planner->GetViewRect();
    // Three pixels above the lower edge of the view, close enough for the planner to ask for
    // scrolling.
    const CPoint edge(rectView.CenterPoint().x, rectView.bottom - 3);
    DWORD dwEffect = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_SCROLL;
    pTarget->DragEnter(pData, MK_LBUTTON | MK_CONTROL, ScreenPoint(planner.get(), edge), &dwEffect);
    // The scroll bit comes in addition to the operation and does not replace it. Ctrl therefore
    // still decides between copy and move here, and letting it go turns the next answer into a
    // move.
    EXPECT_EQ((DWORD)(DROPEFFECT_SCROLL | DROPEFFECT_COPY), dwEffect);
    dwEffect = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_SCROLL;
    pTarget->DragOver(MK_LBUTTON, ScreenPoint(planner.get(), edge), &dwEffect);
    EXPECT_EQ((DWORD)(DROPEFFECT_SCROLL | DROPEFFECT_MOVE), dwEffect);
    pTarget->DragLeave();
}

// ---- The planner's own drags ----

TEST_F(PlannerTransfer, ADragStartsOnlyPastTheThreshold)
{
    CUIXAppointment* pApp = AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("a"));
    pApp = Query()[0];
    planner->SelectAppointment(pApp, TRUE, FALSE);
    PaintNow();
    const CPoint point = Find(pApp, 11);
    ASSERT_NE(CPoint(-1, -1), point);
    Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
    // One pixel each way is below the system's drag distance. The press is remembered, so the next
    // move, measured from the same point, can still start the drag.
    Mouse(WM_MOUSEMOVE, point + CPoint(1, 1), MK_LBUTTON);
    EXPECT_EQ(0, g_nLoops);
    Mouse(WM_MOUSEMOVE, point + CPoint(0, ::GetSystemMetrics(SM_CYDRAG)), MK_LBUTTON);
    EXPECT_EQ(1, g_nLoops);
    // The script was empty: the drag is cancelled and nothing changed.
    EXPECT_FALSE(planner->IsDragDrop());
    EXPECT_EQ(1, Stored());
    EXPECT_EQ(Day(2024, 6, 3, 9), Query()[0]->GetStart());
}

TEST_F(PlannerTransfer, AMoveOntoItsStartDoesNothingUnlessCtrlCopies)
{
    AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("a"));
    CUIXAppointment* pApp = Query()[0];
    // The comma expression selects and paints before Find looks for the body.
    const CPoint start = Find((planner->SelectAppointment(pApp, TRUE, FALSE), PaintNow(), pApp), 11);
    g_script = {{planner.get(), start, MK_LBUTTON}, {planner.get(), start, MK_LBUTTON}};
    // No offset, so this only presses the button. The ten-pixel move after it starts the drag,
    // while the script keeps the drop on the point that was pressed.
    DragFrom(pApp, CPoint(0, 0));
    Mouse(WM_MOUSEMOVE, start + CPoint(0, 10), MK_LBUTTON);
    EXPECT_EQ(1, g_nLoops);
    EXPECT_EQ(1, Stored());
    EXPECT_EQ(Day(2024, 6, 3, 9), Query()[0]->GetStart());

    g_script = {{planner.get(), start, MK_LBUTTON | MK_CONTROL}, {planner.get(), start, MK_LBUTTON | MK_CONTROL}};
    pApp = Query()[0];
    DragFrom(pApp, CPoint(0, 10));
    EXPECT_EQ(2, g_nLoops);
    // With Ctrl the same place is a valid target: the original stays and a copy is added at the
    // same time.
    EXPECT_EQ(2, Stored());
}

TEST_F(PlannerTransfer, AnOwnMoveIsOneDropInsideTheDrag)
{
    AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("a"));
    CUIXAppointment* pApp = Query()[0];
    const CPoint to = AtTime(Day(2024, 6, 3, 13));
    g_script = {{planner.get(), to, MK_LBUTTON}, {planner.get(), to, MK_LBUTTON}};
    host.notes.clear();
    DragFrom(pApp);
    ASSERT_EQ(1, g_nLoops);
    EXPECT_EQ((DWORD)(DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_SCROLL), g_okEffects);
    ASSERT_EQ(1, Stored());
    const int nHours = Query()[0]->GetStart().GetHour();
    EXPECT_GE(nHours, 12);
    EXPECT_LE(nHours, 13);
    // The span gives its minutes as a double that can lie just under 60, so half a minute is added
    // before the cast cuts off the fraction.
    EXPECT_EQ(60, (int)((Query()[0]->GetFinish() - Query()[0]->GetStart()).GetTotalMinutes() + 0.5));
    Pump();
    // The drag's begin, then the drop's begin, the drop and the drop's end sent directly, then the drag and its
    // end.
    std::string strOrder;
    // Other notes, such as those for selection, are left out. The number after BEGIN and END is
    // the note's wParam, which names the operation and shows that the drop (4) is nested inside
    // the drag (3).
    for (const PlannerNote& note : host.notes)
        if (note.name == "BEGIN" || note.name == "END")
            strOrder += note.name + std::to_string(note.wParam) + " ";
        else if (note.name == "DROP" || note.name == "DRAG")
            strOrder += note.name + " ";
    EXPECT_EQ("BEGIN3 BEGIN4 DROP END4 DRAG END3 ", strOrder);
}

TEST_F(PlannerTransfer, AnOccurrenceMovedStaysInItsSeriesAndACopyIsPlain)
{
    ASSERT_TRUE(planner->AddAppointment(DailySeries(Day(2024, 6, 1)), TRUE, FALSE));
    Layout();
    CUIXAppointment* pOccurrence = Query()[0];
    ASSERT_TRUE(pOccurrence->IsOccurrence());
    const CPoint to = AtTime(Day(2024, 6, 3, 13));
    g_script = {{planner.get(), to, MK_LBUTTON}, {planner.get(), to, MK_LBUTTON}};
    DragFrom(pOccurrence);
    ASSERT_EQ(1, g_nLoops);
    // Still one stored object: the move is kept in the series as a changed occurrence and does not
    // become an appointment of its own.
    EXPECT_EQ(1, Stored());
    ASSERT_EQ(1u, Query().size());
    EXPECT_TRUE(Query()[0]->IsOccurrence());
    EXPECT_GE(Query()[0]->GetStart().GetHour(), 12);

    g_script = {{planner.get(), AtTime(Day(2024, 6, 3, 8)), MK_LBUTTON | MK_CONTROL},
                {planner.get(), AtTime(Day(2024, 6, 3, 8)), MK_LBUTTON | MK_CONTROL}};
    DragFrom(Query()[0]);
    ASSERT_EQ(2, g_nLoops);
    // The series and the copy. The original occurrence stays in the view beside the copy, so the
    // loop below counts the plain ones to find exactly one.
    EXPECT_EQ(2, Stored());
    int nPlain = 0;
    for (CUIXAppointment* pApp : Query())
        nPlain += !pApp->IsRecurring();
    EXPECT_EQ(1, nPlain);
}

// The storage deletes an occurrence that its series takes as a changed occurrence; nothing touches it after.
TEST_F(PlannerTransfer, AnOccurrenceMovedWithinItsResourceIsNotTouchedOnceTheSeriesTookIt)
{
    ASSERT_TRUE(planner->AddAppointment(DailySeries(Day(2024, 6, 1)), TRUE, FALSE));
    Layout();
    const CPoint to = AtTime(Day(2024, 6, 3, 13));
    g_script = {{planner.get(), to, MK_LBUTTON}, {planner.get(), to, MK_LBUTTON}};
    FaultWatch faults;
    {
        FreedMemoryTrap trap;
        DragFrom(Query()[0]);
        ASSERT_EQ(1, g_nLoops);
        // Shows that the trap did catch freed objects during the drag. Without this check, zero
        // faults could simply mean that nothing was being watched.
        EXPECT_GT(FreedMemoryTrap::TrappedCount(), 0);
    }
    EXPECT_EQ(0, faults.Count());
    ASSERT_EQ(1u, Query().size());
    EXPECT_TRUE(Query()[0]->IsOccurrence());
    EXPECT_EQ(13, Query()[0]->GetStart().GetHour());

    // A host handing back an occurrence of the planner's own query, moved: the series takes it, and neither the
    // query nor the selection deletes it once more.
    {
        FreedMemoryTrap trap;
        CUIXAppointment* pOccurrence = Query()[0];
        // Selected on purpose, so that both the query and the selection hold the pointer when the
        // series takes the object. After AddAppointment the pointer must not be used again.
        planner->SelectAppointment(pOccurrence, TRUE, FALSE);
        pOccurrence->SetInterval(Day(2024, 6, 3, 15), Day(2024, 6, 3, 16));
        EXPECT_TRUE(planner->AddAppointment(pOccurrence, FALSE, TRUE));
        EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
        // Querying and painting inside the trap's life would raise a fault if either still reached
        // the freed occurrence.
        planner->QueryAppointments();
        PaintNow();
    }
    EXPECT_EQ(0, faults.Count());
    ASSERT_EQ(1u, Query().size());
    EXPECT_EQ(15, Query()[0]->GetStart().GetHour());
    EXPECT_EQ(1, Stored());
}

TEST_F(PlannerTransfer, ReadOnlyOffersOnlyACopy)
{
    AddText(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), _T("a"));
    planner->SetReadOnly(TRUE);
    g_script = {{planner.get(), AtTime(Day(2024, 6, 3, 13)), MK_LBUTTON}};
    DragFrom(Query()[0]);
    ASSERT_EQ(1, g_nLoops);
    // The move is missing from what the drag offers, so no target, in this planner or elsewhere,
    // can take the appointment away. The plain drag over the read-only planner itself changes
    // nothing.
    EXPECT_EQ((DWORD)(DROPEFFECT_COPY | DROPEFFECT_SCROLL), g_okEffects);
    EXPECT_EQ(1, Stored());
    EXPECT_EQ(Day(2024, 6, 3, 9), Query()[0]->GetStart());
}

TEST_F(PlannerTransfer, ADropOnTheLinkedCalendarMovesByWholeDays)
{
    CUIXCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), &host, 41));
    // The calendar must show June before it can give the rectangle of 12 June below.
    calendar.SetDate(Day(2024, 6, 3));
    planner->SetCalendar(&calendar);
    // One call links both ways: the calendar learns its planner and gets a registered drop target,
    // without which the script could not enter it.
    EXPECT_EQ(planner.get(), calendar.linkedScheduler);
    ASSERT_TRUE(calendar.m_pDropTarget != NULL);
    CRect rectDay;
    ASSERT_TRUE(calendar.GetDayRect(2024, 6, 12, rectDay));
    const CPoint day12 = rectDay.CenterPoint();

    AddText(Day(2024, 6, 3, 9, 15), Day(2024, 6, 3, 10), _T("a"));
    // The drag passes over the planner first, so the planner's feedback has to end before the
    // calendar takes over.
    g_script = {{planner.get(), AtTime(Day(2024, 6, 3, 12)), MK_LBUTTON}, {&calendar, day12, MK_LBUTTON}};
    DragFrom(Query()[0]);
    ASSERT_EQ(1, g_nLoops);
    XUIXAppointmentArray arAll;
    planner->GetStorage()->QueryAll(arAll);
    ASSERT_EQ(1, arAll.GetSize());
    // Nine days on, from 3 to 12 June, with 9:15 unchanged: a day in the calendar has no time of
    // day to give. The planner then shows the day of the drop.
    EXPECT_EQ(Day(2024, 6, 12, 9, 15), arAll[0]->GetStart());
    EXPECT_EQ(Day(2024, 6, 12), planner->GetDate());

    // The calendar is local and ends before the planner does, so the link is taken back while both
    // exist. The calendar's drop target goes with it.
    planner->SetCalendar(NULL);
    EXPECT_TRUE(calendar.linkedScheduler == NULL);
    EXPECT_TRUE(calendar.m_pDropTarget == NULL);
}

} // namespace planner_transfer_test
