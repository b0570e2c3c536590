// Small members the UI library calls: DYNAMIC_DOWNCAST, the module state, ExternalDisconnect, COleVariant in
// archives, COleDateTime's order and its names in the run-time locale, the frame's context-help loop, and the
// OLE-control information a window made from a dialog template is offered first.
#include "windows_test_support.h"
#include "afx_testing.h"
#include <afxole.h>

#include <clocale>
#include <ctime>

// The file's own names, apart from those of the sources compiled beside it.
namespace members_test {

namespace {

// Exercises small library behaviours one at a time: class casts, module state, COM disconnection,
// variants in archives, date comparison and formatting, help mode, and creation from a dialog
// template. The archive tests pass values through StoreArchive and LoadArchive, so each one
// travels from object to bytes and back. The context-help tests share a fixture that builds a
// frame with two children; input is posted before the help command is sent, because the command
// holds control until that input ends the mode. Small window subclasses record the calls they get
// in public members, which the tests read once control is back.
TEST(Members, DynamicDownCastAnswersOnlyForTheRightClass)
{
    CFrameWnd* pFrame = new CFrameWnd;
    CObject* pObject = pFrame;
    EXPECT_EQ(pFrame, DYNAMIC_DOWNCAST(CFrameWnd, pObject));
    EXPECT_EQ((CWnd*)pFrame, DYNAMIC_DOWNCAST(CWnd, pObject));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CView, pObject));
    // A null object gives a null result and no assertion, so callers may cast without testing the
    // pointer first.
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CWnd, (CObject*)NULL));
    EXPECT_EQ(pFrame, STATIC_DOWNCAST(CFrameWnd, pObject));
    {
        // The counter sits in a block of its own so that it covers just the one deliberately wrong
        // cast; the correct STATIC_DOWNCAST above must not be counted.
        AssertCounter asserts;
        STATIC_DOWNCAST(CView, pObject);
        EXPECT_EQ(1, asserts.Failed());
    }
    // The frame never got a window, so the self-deletion that follows a frame window's destruction
    // cannot happen and the object is deleted by hand.
    delete pFrame;
}

TEST(Members, ModuleStateIsTheProgramsOwn)
{
    // Has to come first: it switches the current module state until the end of the scope, and the
    // three checks below read that state.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    EXPECT_EQ(AfxGetInstanceHandle(), pState->m_hCurrentInstanceHandle);
    EXPECT_EQ(AfxGetResourceHandle(), pState->m_hCurrentResourceHandle);
    EXPECT_EQ(pState, AfxGetAppModuleState());
}

TEST(Members, ExternalDisconnectCutsOffMarshalledClients)
{
    HRESULT hrInit = ::CoInitialize(NULL);
    COleDataSource source;
    LPSTREAM lpStream = NULL;
    ASSERT_EQ(S_OK, ::CreateStreamOnHGlobal(NULL, TRUE, &lpStream));
    // Marshalling must come before the disconnection, as it creates the outside connection that
    // ExternalDisconnect is then expected to cut.
    ASSERT_EQ(S_OK, ::CoMarshalInterface(lpStream, IID_IDataObject, (LPUNKNOWN)source.GetInterface(&IID_IUnknown),
                                         MSHCTX_INPROC, NULL, MSHLFLAGS_NORMAL));
    source.ExternalDisconnect();
    LARGE_INTEGER zero = {};
    // Marshalling left the stream position behind the data it wrote. Without the rewind,
    // unmarshalling would fail for lack of data and the test would pass for the wrong reason.
    lpStream->Seek(zero, STREAM_SEEK_SET, NULL);
    LPDATAOBJECT lpDataObject = NULL;
    EXPECT_NE(S_OK, ::CoUnmarshalInterface(lpStream, IID_IDataObject, (LPVOID*)&lpDataObject));
    if (lpDataObject != NULL)
        lpDataObject->Release();
    lpStream->Release();
    EXPECT_EQ(1, source.m_dwRef);   // the object itself is untouched
    // S_FALSE, for a thread already initialized, counts as success and needs its own
    // CoUninitialize; a failed call must not be balanced.
    if (SUCCEEDED(hrInit))
        ::CoUninitialize();
}

//////////////////////////////////////////////////////////////////////////////
// COleVariant in archives

TEST(Members, VariantsMakeTheArchiveRoundTrip)
{
    COleDateTime date(2024, 2, 29, 13, 45, 0);
    std::vector<COleVariant> values;
    values.emplace_back();                              // VT_EMPTY
    values.emplace_back((long)-123456, VT_I4);
    values.emplace_back((short)-5, VT_I2);
    values.emplace_back((BYTE)200);
    values.emplace_back(3.25);
    values.emplace_back(1.5f);
    values.emplace_back((short)-1, VT_BOOL);
    values.emplace_back(date);
    values.emplace_back(_T("text with \x00e9"));
    // Needs more than 32 bits, so an archive form that kept only the low half would be noticed.
    values.emplace_back((LONGLONG)-9000000000LL);
    // Currency is set through the raw fields. CY counts ten-thousandths, so 123456789 stands for
    // 12345.6789.
    COleVariant currency;
    currency.vt = VT_CY;
    currency.cyVal.int64 = 123456789;
    values.push_back(currency);
    COleVariant empty(_T(""));
    values.push_back(empty);

    // All values go into one archive back to back. A load that takes more or fewer bytes than its
    // store wrote puts every later value out of step, so this checks the lengths too.
    std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        for (const COleVariant& value : values)
            ar << value;
    });
    LoadArchive(bytes, [&](CArchive& ar) {
        for (const COleVariant& expected : values) {
            COleVariant loaded;
            ar >> loaded;
            EXPECT_EQ(expected.vt, loaded.vt);
            EXPECT_TRUE(loaded == expected) << "type " << expected.vt;
        }
    });
}

TEST(Members, VariantArchiveFormIsTypeThenValue)
{
    struct Case {
        COleVariant value;
        std::vector<BYTE> expected;
    };
    // The type comes first as a 16-bit word, low byte first, then the value. The string's length
    // counts bytes, not characters: "ab" gives 4. A boolean built from 1 is stored as FF FF, the
    // variant form of true, and an empty variant is its type alone.
    Case cases[] = {
        { COleVariant(42L), { 0x03, 0x00, 0x2A, 0x00, 0x00, 0x00 } },
        { COleVariant(_T("ab")), { 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 'a', 0x00, 'b', 0x00 } },
        { COleVariant((short)1, VT_BOOL), { 0x0B, 0x00, 0xFF, 0xFF } },
        { COleVariant(), { 0x00, 0x00 } },
    };
    for (Case& c : cases) {
        std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { ar << c.value; });
        EXPECT_EQ(c.expected, bytes) << "type " << c.value.vt;
    }
}

TEST(Members, DamagedVariantArchivesThrow)
{
    // Each row breaks the form at another point. The cut string announces 8 bytes and has 2; the
    // cut number has 2 bytes after its type. The huge length must be refused as such, not tried
    // and reported as the end of the file.
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        int cause;
    } cases[] = {
        { "unknown type", { 0x0D, 0x00 }, CArchiveException::badSchema },
        { "huge string", { 0x08, 0x00, 0xFF, 0xFF, 0xFF, 0xFF }, CArchiveException::badIndex },
        { "cut string", { 0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 'a', 0x00 }, CArchiveException::endOfFile },
        { "cut number", { 0x05, 0x00, 0x00, 0x00 }, CArchiveException::endOfFile },
    };
    for (const Case& c : cases) {
        int cause = CauseOf<CArchiveException>([&] {
            LoadArchive(c.bytes, [&](CArchive& ar) {
                COleVariant loaded;
                ar >> loaded;
            });
        });
        EXPECT_EQ(c.cause, cause) << c.name;
    }
    // Storing refuses an interface pointer just as loading refuses an unknown type, so no archive
    // is written that could not be read back.
    COleVariant unknown;
    unknown.vt = VT_UNKNOWN;
    unknown.punkVal = NULL;
    EXPECT_EQ(CArchiveException::badSchema,
              CauseOf<CArchiveException>([&] { StoreArchive([&](CArchive& ar) { ar << unknown; }); }));
    // Back to a type that owns nothing before the destructor clears the variant.
    unknown.vt = VT_EMPTY;
}

//////////////////////////////////////////////////////////////////////////////
// COleDateTime

TEST(Members, DatesHaveAnOrderOnlyWhenBothAreValid)
{
    COleDateTime early(2020, 1, 1, 0, 0, 0);
    COleDateTime late(2021, 1, 1, 0, 0, 0);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    // With an invalid or null date all four comparisons are false, even for an invalid date
    // against itself. So !(a < b) does not imply a >= b, and code that sorts dates has to check
    // their status first.
    struct Case {
        const COleDateTime& a;
        const COleDateTime& b;
        bool less, greater, lessEqual, greaterEqual;
    } cases[] = {
        { early, late, true, false, true, false },
        { late, early, false, true, false, true },
        { early, early, false, false, true, true },
        { early, invalid, false, false, false, false },
        { invalid, early, false, false, false, false },
        { invalid, invalid, false, false, false, false },
        { null, early, false, false, false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.less, c.a < c.b);
        EXPECT_EQ(c.greater, c.a > c.b);
        EXPECT_EQ(c.lessEqual, c.a <= c.b);
        EXPECT_EQ(c.greaterEqual, c.a >= c.b);
    }
}

// The run-time's own name for a weekday or month, for comparison.
CString RuntimeName(const wchar_t* pszFormat, int nWeekDay, int nMonth)
{
    // Weekday and month are set independently and need not fit the date, since the name formats
    // look at nothing else. Weekdays count from Sunday = 0 and months from January = 0, so (1, 0)
    // asks for Monday and January.
    struct tm t = {};
    t.tm_year = 100;
    t.tm_mday = 1;
    t.tm_wday = nWeekDay;
    t.tm_mon = nMonth;
    wchar_t szName[80];
    size_t n = wcsftime(szName, 80, pszFormat, &t);
    return CString(szName, (int)n);
}

TEST(Members, DateNamesFollowTheRuntimeLocale)
{
    COleDateTime monday(2024, 1, 1, 9, 0, 0);   // a Monday in January
    EXPECT_EQ(CString(_T("Monday, January 01 2024 (Mon, Jan) AM")), monday.Format(_T("%A, %B %d %Y (%a, %b) %p")));

    // In another locale the same format gives that locale's names, as the run-time has them.
    const char* pszOld = setlocale(LC_TIME, NULL);
    // Copied into a string because a later setlocale may overwrite the buffer the pointer refers
    // to.
    std::string strOld = pszOld != NULL ? pszOld : "C";
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (setlocale(LC_TIME, "French") == NULL && setlocale(LC_TIME, "fr-FR") == NULL)
        GTEST_SKIP() << "no French locale in the run-time";
    CString strExpected = RuntimeName(L"%A %B", 1, 0);
    CString strFormatted = monday.Format(_T("%A %B"));
    // Both strings were made while French was set. The old locale returns before the checks, so
    // that later tests in the process don't inherit French names.
    setlocale(LC_TIME, strOld.c_str());
    EXPECT_EQ(strExpected, strFormatted);
    // Guards against a locale that was accepted but still gives English names, where the check
    // above would prove nothing.
    EXPECT_NE(CString(_T("Monday January")), strFormatted);
}

//////////////////////////////////////////////////////////////////////////////
// Context help

const UINT kHelpChildId = 123;
const UINT kOwnHelpChildId = 124;

// Records help contexts instead of opening help, while the map sends the command to the base
// frame's own handler, so the real help loop is what runs.
class HelpFrame : public CFrameWnd
{
public:
    std::vector<DWORD_PTR> m_help;
    void WinHelp(DWORD_PTR dwData, UINT) override { m_help.push_back(dwData); }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpFrame, CFrameWnd)
    ON_COMMAND(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp)
END_MESSAGE_MAP()

// A child that names its own help topic.
class TopicWnd : public CWnd
{
protected:
    // The answer is the help context itself and reaches WinHelp unchanged. The plain child has no
    // such entry, so there the frame's id is used.
    LRESULT OnHelpHitTest(WPARAM, LPARAM) { return 0x1234; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TopicWnd, CWnd)
    ON_MESSAGE(WM_HELPHITTEST, &TopicWnd::OnHelpHitTest)
END_MESSAGE_MAP()

class ContextHelpTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_pFrame = new HelpFrame;
        ASSERT_TRUE(m_pFrame->Create(NULL, _T("help"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        m_pFrame->m_nIDHelp = 42;
        m_app.m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_plain.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), m_pFrame, kHelpChildId));
        ASSERT_TRUE(m_topic.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(200, 10, 300, 110), m_pFrame, kOwnHelpChildId));
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }

    // Posts what the user does, then runs the help command.
    void Help(HWND hWnd, UINT message, WPARAM wParam, CPoint point)
    {
        ::PostMessage(hWnd, message, wParam, MAKELPARAM(point.x, point.y));
        // Sent, not posted: the call returns only when help mode is over. The input must already
        // be in the queue, or nothing would end the loop.
        m_pFrame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        EXPECT_FALSE(m_pFrame->m_bHelpMode);
    }

    HelpFrame* m_pFrame = nullptr;
    CWnd m_plain;
    TopicWnd m_topic;
};

TEST_F(ContextHelpTest, ClickShowsTheHelpOfTheWindowPointedAt)
{
    EXPECT_TRUE(m_pFrame->CanEnterHelpMode());
    Help(m_plain.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5));   // the frame answers for a plain child
    Help(m_topic.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5));   // the child names its own topic
    std::vector<DWORD_PTR> expected = { HID_BASE_RESOURCE + 42, 0x1234 };
    EXPECT_EQ(expected, m_pFrame->m_help);
}

TEST_F(ContextHelpTest, EscapeAndExitHelpModeEndItWithoutHelp)
{
    Help(m_plain.m_hWnd, WM_KEYDOWN, VK_ESCAPE, CPoint(0, 0));
    Help(m_pFrame->m_hWnd, WM_EXITHELPMODE, 0, CPoint(0, 0));
    EXPECT_TRUE(m_pFrame->m_help.empty());
}

//////////////////////////////////////////////////////////////////////////////
// Dialog templates

// Records what it was offered before creation and whether its window existed by then.
class TemplateWnd : public CWnd
{
public:
    BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pInfo) override
    {
        m_offers++;
        m_pInfo = pInfo;
        m_template = pInfo != NULL ? pInfo->m_pNewTemplate : NULL;
        m_hadWindow = m_hWnd != NULL;
        return TRUE;
    }
    // Copies the offer count when WM_INITDIALOG arrives; a 1 here proves that the offer came
    // before the dialog was initialized.
    LRESULT OnInitDialog(WPARAM, LPARAM)
    {
        m_offersAtInit = m_offers;
        return TRUE;
    }

    int m_offers = 0;
    int m_offersAtInit = -1;
    _AFX_OCC_DIALOG_INFO* m_pInfo = NULL;
    LPCDLGTEMPLATE m_template = NULL;
    // Starts as true so that the check for false can pass only if SetOccDialogInfo really ran.
    bool m_hadWindow = true;

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TemplateWnd, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &TemplateWnd::OnInitDialog)
END_MESSAGE_MAP()

TEST(Members, WindowsFromTemplatesAreOfferedTheOleControlInformationFirst)
{
    // The three zero words after the header mean no menu, the default dialog class and no title.
    // The style asks for no font and the item count is 0, so nothing more has to follow.
    struct
    {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP, 0, 0, 0, 0, 100, 60}, 0, 0, 0};

    CWnd plain;
    EXPECT_FALSE(plain.SetOccDialogInfo(NULL));

    TemplateWnd wnd;
    ASSERT_TRUE(wnd.CreateDlgIndirect(&dialogTemplate.header, NULL, NULL));
    EXPECT_EQ(1, wnd.m_offers);
    EXPECT_EQ(1, wnd.m_offersAtInit);
    EXPECT_FALSE(wnd.m_hadWindow);
    ASSERT_NE(nullptr, wnd.m_pInfo);
    // Without an OLE-control manager the window is made from the template as given.
    EXPECT_EQ(&dialogTemplate.header, wnd.m_template);
    wnd.DestroyWindow();
}

} // namespace

} // namespace members_test
