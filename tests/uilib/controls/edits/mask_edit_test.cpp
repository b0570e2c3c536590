// The masked edit under Wine: keyboard editing as one table of (value, selection, keys) against (value, shown
// text, window text, selection, beep), run with the underscore and with the space as placeholder; the text
// messages with and without the literals, the valid characters, the focus and a click kept inside a group;
// paste, cut and clear over the real clipboard. Keys arrive as posted WM_KEYDOWN messages that the message loop
// translates into WM_CHAR, with Shift and Ctrl held in the thread's keyboard state.
#include "UIXMaskEdit.h"
#include "UIXMessageBeep.h"

#include "afx_testing.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

// Drives a masked edit inside a host window and compares what it holds with what it shows. A test
// usually calls Make for a fresh edit, sets the selection, sends posted keys, window messages or
// real mouse input, and then reads the result back. The content is read along separate paths,
// GetFullText for the value, ShownText for the control's own buffer and WindowTextOf for the
// window text, so a change that reaches one and misses another is noticed. Refused input is seen
// through a replaced beep function whose counter is static and belongs to the fixture's lifetime.
// Order matters: the mask is set before the window is created, and the selection after Make,
// because taking the focus selects the first group.
static CWinApp s_maskEditApp(_T("MaskEditTests"));
DECLARE_TEST_APPLICATION(s_maskEditApp);

namespace {

// The fixture of the edge cases: three input positions, a hyphen, three input positions, all digits.
const LPCTSTR kTemplate = _T("___-___");
// One letter per template position, the hyphen's included, so the letter at index 3 stands under a
// literal and takes no input. Mask and template are both seven long; lengthen them together.
const LPCTSTR kMask = _T("DDDDDDD");

// Counts the beeps of refused input for its lifetime.
class BeepCounter
{
public:
    // Count names two overloads here; the function pointer type of the parameter picks the static
    // one that takes a UINT. The setter returns the function it replaces, which is kept for the
    // destructor.
    BeepCounter() : m_previous(UIXSetMessageBeepProc(Count)) { s_count = 0; }
    // Puts back whatever was installed before, so counters that overlap must end in the reverse
    // order of their creation.
    ~BeepCounter() { UIXSetMessageBeepProc(m_previous); }
    // A copy would run the destructor twice and take the counting function out while the other
    // object still relies on it.
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int Count() const { return s_count; }
    void Reset() { s_count = 0; }

private:
    // Static because the hook is a plain function pointer without an object, which is also why the
    // count is static.
    static BOOL WINAPI Count(UINT uType)
    {
        // A beep of another type fails the test even where the number of beeps is right.
        EXPECT_EQ(0xFFFFFFFFu, uType);
        s_count++;
        return TRUE;
    }
    // Shared by all counters: creating a second one while the first is alive sets the first one's
    // count to zero as well.
    static inline int s_count = 0;
    UIX_MESSAGEBEEP_PROC m_previous;
};

// Holds Shift and Ctrl in the thread's keyboard state (which GetKeyState and TranslateMessage read).
class ScopedModifiers
{
public:
    // Saves the whole key table first and changes a copy, so the destructor can write the saved
    // one back untouched.
    ScopedModifiers(bool bShift, bool bCtrl)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        memcpy(state, m_saved, sizeof(state));
        // The high bit, 0x80, marks a key as down. The general and the left-hand key are set
        // together, as with a real press. A false flag leaves the key as it was and does not
        // release it.
        if (bShift)
            state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
        if (bCtrl)
            state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
        ::SetKeyboardState(state);
    }
    // Writes back all 256 entries, so changes made to other keys during the scope are undone too.
    ~ScopedModifiers() { ::SetKeyboardState(m_saved); }
    ScopedModifiers(const ScopedModifiers&) = delete;
    ScopedModifiers& operator=(const ScopedModifiers&) = delete;

private:
    BYTE m_saved[256];
};

// A key going down and up as the keyboard driver posts it; the message loop adds its WM_CHAR.
void PressKey(CWnd* pWnd, WORD wVk)
{
    // A key message carries the scan code from bit 16 of its data upwards and the repeat count in
    // the low word. Backspace with scan code 0x0E gives 0x000E0001 on the way down.
    const LPARAM lScan = (LPARAM)::MapVirtualKey(wVk, MAPVK_VK_TO_VSC) << 16;
    PostAndPump(pWnd, WM_KEYDOWN, wVk, lScan | 1);
    // Bits 30 and 31 say that the key was down before and is now being released, as a key-up
    // message has them: 0xC00E0001 for Backspace.
    PostAndPump(pWnd, WM_KEYUP, wVk, lScan | 1 | 0xC0000000);
}

// Types a character: through its key when it needs no modifier, else as the character message alone.
void TypeCharacter(CWnd* pWnd, TCHAR ch)
{
    // VkKeyScan gives the key in the low byte, the modifiers in the high byte, and -1 if no key
    // makes the character. On a US layout "1" gives 0x0031 and goes through its key, while "X"
    // gives 0x0158 and is posted as WM_CHAR; pressing its key without Shift would type "x".
    SHORT vk = ::VkKeyScan(ch);
    if (vk != -1 && HIBYTE(vk) == 0)
        PressKey(pWnd, LOBYTE(vk));
    else
        PostAndPump(pWnd, WM_CHAR, (WPARAM)ch, 1);
}

// Keys separated by spaces: "{Name}" a named key, "^{Name}" with Ctrl, "+{Name}" with Shift, "{Space}" the
// space bar; any other token is typed character by character.
void Press(CWnd* pWnd, const std::wstring& keys)
{
    // Names are matched exactly, capitals included. A new key name has to be added here before a
    // table can use it.
    static const std::map<std::wstring, WORD> named = {
        {L"Back", VK_BACK}, {L"Del", VK_DELETE}, {L"Ins", VK_INSERT}, {L"Home", VK_HOME},   {L"End", VK_END},
        {L"Left", VK_LEFT}, {L"Right", VK_RIGHT}, {L"Up", VK_UP},      {L"Down", VK_DOWN}, {L"Space", VK_SPACE}};
    // Extraction splits at white space, so a token cannot contain a blank and the space bar has to
    // be written by name.
    std::wistringstream stream(keys);
    std::wstring token;
    while (stream >> token) {
        // A caret or plus sign is a modifier just when a brace follows it, so a bare "+" is still
        // typed as a character. "+{Del}" sets bShift and leaves "{Del}" as the name, which is then
        // looked up as "Del".
        bool bCtrl = token.size() > 2 && token[0] == L'^' && token[1] == L'{';
        bool bShift = token.size() > 2 && token[0] == L'+' && token[1] == L'{';
        std::wstring name = bCtrl || bShift ? token.substr(1) : token;
        if (name.size() > 2 && name.front() == L'{' && name.back() == L'}') {
            auto key = named.find(name.substr(1, name.size() - 2));
            // ASSERT_TRUE leaves this function, not the calling test: the remaining keys are
            // skipped and the caller's own checks still run. It also requires the function to
            // return void.
            ASSERT_TRUE(key != named.end()) << "unknown key in the table";
            // Lives to the end of this block, so the modifier is held while PressKey runs and is
            // gone before the next token.
            ScopedModifiers modifiers(bShift, bCtrl);
            PressKey(pWnd, key->second);
        } else {
            for (wchar_t ch : name)
                TypeCharacter(pWnd, ch);
        }
    }
}

// The text the edit control itself holds (EM_GETLINE reads its buffer, past the text messages).
CString ShownText(CEdit& edit)
{
    TCHAR szBuffer[256] = {};
    int nLength = edit.GetLine(0, szBuffer, 255);
    return CString(szBuffer, nLength);
}

// Gives start and end as one string, so a single comparison covers both and a failure prints both.
// Equal numbers, such as "4,4", mean a caret without a selection.
CString Selection(CEdit& edit)
{
    int nStart, nEnd;
    edit.GetSel(nStart, nEnd);
    CString str;
    str.Format(_T("%d,%d"), nStart, nEnd);
    return str;
}

// The fixture's notation writes the placeholder as "_"; the same rows run with another placeholder.
CString WithPlaceholder(LPCTSTR lpszText, TCHAR chPlaceholder)
{
    // Replaces every underscore, so a row cannot use one as a literal. With a space as placeholder
    // "12_-___" becomes "12 -   ". Templates are not passed through here, since they mark input
    // positions with "_" under either placeholder.
    CString str = lpszText;
    str.Replace(_T('_'), chPlaceholder);
    return str;
}

// Replaces the clipboard's content with the text. A failed open ends this function with a test
// failure, and the caller then continues with the old content.
void PutOnClipboard(CWnd* pOwner, const CString& strText)
{
    ASSERT_TRUE(::OpenClipboard(pOwner->GetSafeHwnd()));
    ::EmptyClipboard();
    // CF_UNICODETEXT needs its terminating zero, hence the extra character: "45" takes 3 * 2 = 6
    // bytes.
    SIZE_T nBytes = (strText.GetLength() + 1) * sizeof(TCHAR);
    // The clipboard requires moveable memory. Once SetClipboardData has succeeded the block
    // belongs to the system, so it is not freed here.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hData), (LPCTSTR)strText, nBytes);
    ::GlobalUnlock(hData);
    ::SetClipboardData(CF_UNICODETEXT, hData);
    ::CloseClipboard();
}

// Returns an empty string when the clipboard holds no Unicode text. A failed open returns a marker
// text instead, so that it cannot pass for an empty clipboard in a comparison.
CString ClipboardText(CWnd* pOwner)
{
    CString str;
    if (!::OpenClipboard(pOwner->GetSafeHwnd()))
        return _T("<clipboard busy>");
    // The handle stays the clipboard's property: its text is copied into the string before the
    // unlock, and the block is not freed.
    HANDLE hData = ::GetClipboardData(CF_UNICODETEXT);
    if (hData != NULL) {
        str = (LPCTSTR)::GlobalLock(hData);
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return str;
}

// Gives each test a host window, a slot for one masked edit and a running beep counter. The edit
// is not created by SetUp, because the tests need different masks, templates and styles.
class MaskEditFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // Focus changes and real mouse clicks need the host in front; pumping lets the activation
        // settle before the test body starts.
        host.SetForegroundWindow();
        Pump(30);
    }
    // Moves the pointer to the screen's corner, since one left over the edit could hover or hit
    // the edit of the next test.
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }

    // A fresh masked edit with the focus, holding the text (given with literals).
    void Make(LPCTSTR lpszMask = kMask, LPCTSTR lpszTemplate = kTemplate, TCHAR chPlaceholder = _T('_'),
              LPCTSTR lpszText = _T(""), DWORD dwExtraStyle = 0)
    {
        // The new object is constructed before the old one is destroyed, but the old window is
        // gone by the time CreateEdit uses the same id again.
        edit.reset(new CUIXMaskEdit);
        // Has to come before the creation, which already shows the value.
        edit->SetMask(lpszMask, lpszTemplate, chPlaceholder);
        CreateEdit(*edit, &host, kEditId, CRect(20, 20, 220, 42),
                   WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | dwExtraStyle);
        edit->SetFocus();
        Pump();
        // The text must be accepted, so a table row with an impossible starting value fails here.
        // It is read with its literals; a test that wants setInputOnly therefore sets it after
        // Make.
        EXPECT_TRUE(edit->SendMessage(WM_SETTEXT, 0, (LPARAM)lpszText));
        // Beeps from the setup do not count towards the test's own.
        beeps.Reset();
    }

    // With the edit's default settings the literals are left out: a value of "123-4__" gives
    // "1234__".
    CString WindowTextOf() { return WindowText(edit.get()); }

    // Members are destroyed from the last to the first: the beep function is restored, then the
    // edit goes, and then the host that is its parent. Keep this order.
    CHostWnd host;
    std::unique_ptr<CUIXMaskEdit> edit;
    BeepCounter beeps;
};

//////////////////////////////////////////////////////////////////////////////
// Keyboard editing

struct KeyRow
{
    const char* name;
    LPCTSTR value;          // before, with literals; "_" is the placeholder
    int start, end;         // the selection before
    const wchar_t* keys;
    LPCTSTR expected;       // the value after
    int expectedStart, expectedEnd;
    // True stands for at least one beep, not for a certain number, since a row may press several
    // keys.
    bool beep;
    // A different mask, template or style (NULL and 0: the fixture's).
    LPCTSTR mask = NULL;
    // Must be as long as the mask, and its "_" marks an input position under either placeholder.
    LPCTSTR inputTemplate = NULL;
    // Added to the styles Make sets, not used in their place.
    DWORD style = 0;
};

// A group is a stretch of input positions between literals; a run is a stretch of equal mask
// letters within it. Deleting shifts characters inside their run and refills its end. Typing "9"
// over 4 to 6 of "123-456" replaces "45", pulls the "6" up to index 5 and frees index 6:
// "123-96_". A selection across the hyphen shrinks to its first group: typing then replaces that
// group, whereas Delete merely selects it and beeps. Selecting the whole text is the exception and
// clears both groups.
const KeyRow kKeyRows[] = {
    // Typing
    {"digits fill the first group and jump the hyphen", _T("___-___"), 0, 0, L"1 2 3 4", _T("123-4__"), 5, 5, false},
    {"typing at the first group's end lands in the second", _T("12_-___"), 3, 3, L"5", _T("12_-5__"), 5, 5, false},
    {"typing the hyphen over the hyphen is refused", _T("123-___"), 3, 3, L"-", _T("123-___"), 4, 4, true},
    {"a letter is refused by a digit position", _T("___-___"), 0, 0, L"a", _T("___-___"), 0, 0, true},
    {"a space is refused by a digit position", _T("1__-___"), 1, 1, L"{Space}", _T("1__-___"), 1, 1, true},
    {"typing overwrites", _T("123-456"), 1, 1, L"9", _T("193-456"), 2, 2, false},
    {"typing past the last position", _T("123-456"), 7, 7, L"7", _T("123-456"), 7, 7, true},
    {"typing over a selection pulls the run up", _T("123-456"), 4, 6, L"9", _T("123-96_"), 5, 5, false},
    {"a selection over the hyphen shrinks to its group", _T("123-456"), 2, 5, L"9", _T("9__-456"), 1, 1, false},
    {"a refused character keeps the selection", _T("123-456"), 4, 6, L"x", _T("123-456"), 4, 6, true},
    {"Insert does nothing", _T("123-456"), 1, 1, L"{Ins} 9", _T("193-456"), 2, 2, false},
    // Backspace and Delete
    {"Backspace shifts the run and refills it", _T("12_-___"), 2, 2, L"{Back}", _T("1__-___"), 1, 1, false},
    {"Backspace in a full group", _T("123-___"), 2, 2, L"{Back}", _T("13_-___"), 1, 1, false},
    {"Backspace at the second group's start", _T("123-456"), 4, 4, L"{Back}", _T("123-456"), 3, 3, false},
    {"Backspace at the start", _T("123-456"), 0, 0, L"{Back}", _T("123-456"), 0, 0, true},
    {"Backspace of a selection", _T("123-456"), 0, 2, L"{Back}", _T("3__-456"), 0, 0, false},
    {"Delete shifts the rest of the run", _T("123-456"), 4, 4, L"{Del}", _T("123-56_"), 4, 4, false},
    {"Delete twice", _T("123-456"), 4, 4, L"{Del} {Del}", _T("123-6__"), 4, 4, false},
    {"Delete at a group's end", _T("123-456"), 3, 3, L"{Del}", _T("123-456"), 3, 3, true},
    {"Delete of a selection", _T("123-456"), 4, 6, L"{Del}", _T("123-6__"), 4, 4, false},
    {"Delete over the hyphen selects the group", _T("123-456"), 2, 5, L"{Del}", _T("123-456"), 0, 3, true},
    {"whole text deleted", _T("123-456"), 0, 7, L"{Del}", _T("___-___"), 0, 0, false},
    {"whole text backspaced", _T("123-456"), 0, 7, L"{Back}", _T("___-___"), 0, 0, false},
    // Caret movement
    {"Home in the second group", _T("123-456"), 5, 5, L"{Home}", _T("123-456"), 4, 4, false},
    {"Home in the first group", _T("123-456"), 2, 2, L"{Home}", _T("123-456"), 0, 0, false},
    {"End in the first group", _T("123-456"), 1, 1, L"{End}", _T("123-456"), 3, 3, false},
    {"End in the second group", _T("123-456"), 5, 5, L"{End}", _T("123-456"), 7, 7, false},
    {"Left inside a group", _T("123-456"), 5, 5, L"{Left}", _T("123-456"), 4, 4, false},
    {"Left at a group's start", _T("123-456"), 4, 4, L"{Left}", _T("123-456"), 3, 3, false},
    {"Left at the start", _T("123-456"), 0, 0, L"{Left}", _T("123-456"), 0, 0, true},
    {"Up moves as Left", _T("123-456"), 4, 4, L"{Up}", _T("123-456"), 3, 3, false},
    {"Right inside a group", _T("123-456"), 1, 1, L"{Right}", _T("123-456"), 2, 2, false},
    {"Right at a group's end", _T("123-456"), 3, 3, L"{Right}", _T("123-456"), 4, 4, false},
    {"Right at the end", _T("123-456"), 7, 7, L"{Right}", _T("123-456"), 7, 7, true},
    {"Down moves as Right", _T("123-456"), 3, 3, L"{Down}", _T("123-456"), 4, 4, false},
    {"Ctrl+Right selects the caret's group", _T("123-456"), 1, 1, L"^{Right}", _T("123-456"), 0, 3, false},
    {"Ctrl+Right twice selects the next", _T("123-456"), 1, 1, L"^{Right} ^{Right}", _T("123-456"), 4, 7, false},
    {"Ctrl+Right past the last group", _T("123-456"), 1, 1, L"^{Right} ^{Right} ^{Right}", _T("123-456"), 4, 7, true},
    {"Ctrl+Left selects the caret's group", _T("123-456"), 5, 5, L"^{Left}", _T("123-456"), 4, 7, false},
    {"Ctrl+Left twice selects the one before", _T("123-456"), 5, 5, L"^{Left} ^{Left}", _T("123-456"), 0, 3, false},
    {"Ctrl+Left before the first group", _T("123-456"), 5, 5, L"^{Left} ^{Left} ^{Left}", _T("123-456"), 0, 3, true},
    {"Shift+Left grows the selection", _T("123-456"), 6, 6, L"+{Left} +{Left}", _T("123-456"), 4, 6, false},
    {"Shift+Left stops at the group's start", _T("123-456"), 6, 6, L"+{Left} +{Left} +{Left}", _T("123-456"), 4, 6,
     false},
    {"Shift+Right stops at the group's end", _T("123-456"), 4, 4, L"+{Right} +{Right} +{Right} +{Right}",
     _T("123-456"), 4, 7, false},
    {"Shift+Home selects to the group's start", _T("123-456"), 6, 6, L"+{Home}", _T("123-456"), 4, 6, false},
    {"Shift+End selects to the group's end", _T("123-456"), 1, 1, L"+{End}", _T("123-456"), 1, 3, false},
    // Runs of different mask letters inside one group
    {"Delete shifts only its own run", _T("123ABC"), 1, 1, L"{Del}", _T("13_ABC"), 1, 1, false, _T("DDDCCC"),
     _T("______")},
    {"a selection longer than its run is refused", _T("123ABC"), 1, 4, L"9", _T("123ABC"), 1, 3, true,
     _T("DDDCCC"), _T("______")},
    // Styles and templates
    {"ES_UPPERCASE", _T("___-___"), 0, 0, L"a b", _T("AB_-___"), 2, 2, false, _T("CCCCCCC"), NULL, ES_UPPERCASE},
    {"ES_LOWERCASE", _T("___-___"), 0, 0, L"XY", _T("xy_-___"), 2, 2, false, _T("CCCCCCC"), NULL, ES_LOWERCASE},
    {"a template without input positions", _T("(--)"), 1, 1, L"1", _T("(--)"), 1, 1, true, _T("DDDD"),
     _T("(--)")},
    {"a template without input positions, keys", _T("(--)"), 1, 1, L"{Left} {Del} {Home}", _T("(--)"), 1, 1, true,
     _T("DDDD"), _T("(--)")},
};

// Adds the placeholder as a test parameter, so the whole key table runs once for each value.
class MaskEditKeys : public MaskEditFixture, public testing::WithParamInterface<TCHAR>
{
};

TEST_P(MaskEditKeys, TableOfKeys)
{
    const TCHAR chPlaceholder = GetParam();
    // Every row gets its own edit, so no value, selection or beep carries over from the row
    // before.
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(row.name);
        LPCTSTR lpszTemplate = row.inputTemplate != NULL ? row.inputTemplate : kTemplate;
        // The converted value is a temporary string that lives until Make returns, which is long
        // enough for the pointer passed on.
        Make(row.mask != NULL ? row.mask : kMask, lpszTemplate, chPlaceholder,
             WithPlaceholder(row.value, chPlaceholder), row.style);
        // Has to follow Make, whose focus change may have selected the first group.
        edit->SetSel(row.start, row.end);
        Press(edit.get(), row.keys);

        CString strExpected = WithPlaceholder(row.expected, chPlaceholder);
        // The value and the control's buffer are checked separately, because the edit keeps them
        // apart and a key could change just one of them.
        EXPECT_EQ(Wide(strExpected), Wide(edit->GetFullText()));
        EXPECT_EQ(Wide(strExpected), Wide(ShownText(*edit)));
        // The window text holds the input positions only.
        CString strInput;
        // Picks positions by the template and not by the character, so unfilled positions stay in:
        // "123-4__" gives "1234__". For the template "(--)" nothing is left.
        for (int i = 0; i < strExpected.GetLength(); i++)
            if (lpszTemplate[i] == _T('_'))
                strInput += strExpected[i];
        EXPECT_EQ(Wide(strInput), Wide(WindowTextOf()));
        CString strSel;
        strSel.Format(_T("%d,%d"), row.expectedStart, row.expectedEnd);
        EXPECT_EQ(Wide(strSel), Wide(Selection(*edit)));
        EXPECT_EQ(row.beep, beeps.Count() > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Placeholders, MaskEditKeys, testing::Values(_T('_'), _T(' ')),
                         [](const testing::TestParamInfo<TCHAR>& info) {
                             // Test names take letters, digits and underscores, so the two
                             // placeholders are spelled out as words.
                             return std::string(info.param == _T('_') ? "Underscore" : "Space");
                         });

// Checks the helper the modifier rows depend on: without it a Ctrl or Shift that never arrived
// would look like a fault of the edit.
TEST_F(MaskEditFixture, ModifiersComeFromTheKeyboardState)
{
    Make(kMask, kTemplate, _T('_'), _T("123-456"));
    {
        ScopedModifiers shift(true, false);
        // GetKeyState is negative while the key's high bit is set, that is, while the key is down.
        EXPECT_LT(::GetKeyState(VK_SHIFT), 0);
        EXPECT_GE(::GetKeyState(VK_CONTROL), 0);
    }
    EXPECT_GE(::GetKeyState(VK_SHIFT), 0);
}

TEST_F(MaskEditFixture, ShiftDeleteAndShiftInsertUseTheMaskedClipboard)
{
    struct Case { const wchar_t* keys; int start, end; const wchar_t* value; const wchar_t* selection;
                  const wchar_t* clipboard; };
    // The first row cuts "56" and refills its positions, and the caret goes to the group's start.
    // The second still copies "123" although the text is kept. The third writes "89" over "45" and
    // gives "123-896".
    const Case cases[] = {
        {L"+{Del}", 5, 7, L"123-4__", L"4,4", L"56"},
        // The hyphen would move: refused, the text stays.
        {L"+{Del}", 0, 3, L"123-456", L"0,0", L"123"},
        {L"+{Ins}", 4, 4, L"123-896", L"4,4", L"89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Wide(c.keys) << " " << c.start << "," << c.end);
        Make(kMask, kTemplate, _T('_'), _T("123-456"));
        // Filled before the keys so that the paste row has something to insert, and so that a cut
        // which copies nothing would leave "89" to be noticed.
        PutOnClipboard(&host, _T("89"));
        edit->SetSel(c.start, c.end);
        Press(edit.get(), c.keys);
        EXPECT_EQ(c.value, Wide(edit->GetFullText()));
        EXPECT_EQ(c.value, Wide(ShownText(*edit)));
        EXPECT_EQ(c.selection, Wide(Selection(*edit)));
        EXPECT_EQ(c.clipboard, Wide(ClipboardText(&host)));
    }
}

TEST_F(MaskEditFixture, UndoBringsBackAFittingTextAndTheValueFollows)
{
    // Ctrl+Z reaches the control as a character, Alt+Backspace as a system key. Wine's edit control reads the
    // Alt flag from bit 13 of the key data rather than bit 29: both are set.
    const LPARAM lAltBack = ((LPARAM)::MapVirtualKey(VK_BACK, MAPVK_VK_TO_VSC) << 16) | 0x20002001;
    for (int nWay = 0; nWay < 2; nWay++) {
        SCOPED_TRACE(nWay == 0 ? "Ctrl+Z" : "Alt+Backspace");
        Make();
        edit->SetSel(0, 0);
        // Two characters are typed so that undo can be seen to take back just the last one.
        Press(edit.get(), L"1 2");
        ASSERT_EQ(L"12_-___", Wide(ShownText(*edit)));
        if (nWay == 0) {
            // Ctrl must be down while the message loop translates the key, since that is what
            // turns "Z" into the control character for undo.
            ScopedModifiers ctrl(false, true);
            PressKey(edit.get(), 'Z');
        } else {
            PostAndPump(edit.get(), WM_SYSKEYDOWN, VK_BACK, lAltBack);
        }
        EXPECT_EQ(L"1__-___", Wide(ShownText(*edit)));
        // Undo changes the control's own buffer; this check shows that the value was taken over
        // from it.
        EXPECT_EQ(L"1__-___", Wide(edit->GetFullText()));
        EXPECT_EQ(0, beeps.Count());
    }
}

TEST_F(MaskEditFixture, ReadOnlyTakesNoCharacters)
{
    // The read-only style keeps the user's keys out but not WM_SETTEXT, with which Make fills in
    // the value.
    Make(kMask, kTemplate, _T('_'), _T("123-456"), ES_READONLY);
    edit->SetSel(0, 0);
    // Beeps are not compared, so this test does not settle whether a refused key sounds in a
    // read-only edit.
    Press(edit.get(), L"9 {Del} {Back}");
    EXPECT_EQ(L"123-456", Wide(edit->GetFullText()));
    EXPECT_EQ(L"123-456", Wide(ShownText(*edit)));
}

TEST_F(MaskEditFixture, WithoutMaskTheValidCharactersDecide)
{
    // Built by hand because Make would set the fixture's mask. The valid characters are the sole
    // filter here.
    edit.reset(new CUIXMaskEdit);
    edit->SetValidChars(_T("abc"));
    CreateEdit(*edit, &host, kEditId);
    edit->SetFocus();
    Pump();
    Press(edit.get(), L"a x b");
    EXPECT_EQ(L"ab", Wide(edit->GetFullText()));
    EXPECT_EQ(L"ab", Wide(WindowTextOf()));
    // One beep for the refused "x"; the accepted "a" and "b" add none.
    EXPECT_EQ(1, beeps.Count());
    // Without a mask Backspace and Delete are the control's own, checked afterwards.
    Press(edit.get(), L"{Back}");
    EXPECT_EQ(L"a", Wide(edit->GetFullText()));
    // One character outside the set refuses the text as a whole, and the old "a" stays. The order
    // within the set does not matter, as "cab" shows below.
    EXPECT_FALSE(edit->SendMessage(WM_SETTEXT, 0, (LPARAM)_T("abx")));
    EXPECT_EQ(L"a", Wide(ShownText(*edit)));
    EXPECT_TRUE(edit->SendMessage(WM_SETTEXT, 0, (LPARAM)_T("cab")));
    EXPECT_EQ(L"cab", Wide(ShownText(*edit)));
}

//////////////////////////////////////////////////////////////////////////////
// Text exchange

TEST_F(MaskEditFixture, GetTextWithAndWithoutLiterals)
{
    Make();
    edit->SetSel(0, 0);
    Press(edit.get(), L"1 2 3 4");
    struct Case { BOOL inputOnly; int buffer; const wchar_t* text; LRESULT result; LRESULT length; };
    // The buffer size counts the terminator: size 4 returns three characters and size 1 an empty
    // string. The length message ignores the size and gives 7 with the literals or 6 without them.
    const Case cases[] = {
        {TRUE, 64, L"1234__", 6, 6},
        {FALSE, 64, L"123-4__", 7, 7},
        {FALSE, 4, L"123", 3, 7},
        {TRUE, 4, L"123", 3, 6},
        {FALSE, 1, L"", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputOnly << " " << c.buffer);
        edit->getInputOnly = c.inputOnly;
        TCHAR szBuffer[64];
        // The fill character shows how far the edit writes. For the result 3 the terminator is at
        // index 3, and index 4 must still hold "#".
        wmemset(szBuffer, L'#', 64);
        EXPECT_EQ(c.result, edit->SendMessage(WM_GETTEXT, c.buffer, (LPARAM)szBuffer));
        EXPECT_EQ(std::wstring(c.text), std::wstring(szBuffer));
        EXPECT_EQ(L'#', szBuffer[c.result + 1]) << "nothing written past the terminator";
        EXPECT_EQ(c.length, edit->SendMessage(WM_GETTEXTLENGTH));
    }
    TCHAR chUntouched = L'#';
    // With a size of zero not even a terminator may be written, which the single character proves.
    EXPECT_EQ(0, edit->SendMessage(WM_GETTEXT, 0, (LPARAM)&chUntouched));
    EXPECT_EQ(L'#', chUntouched);
    // A null buffer is answered with 0 even though the size says there is room.
    EXPECT_EQ(0, edit->SendMessage(WM_GETTEXT, 10, 0));
}

TEST_F(MaskEditFixture, SetTextAcceptedAndRefused)
{
    struct Case { BOOL inputOnly; LPCTSTR text; BOOL accepted; const wchar_t* value; };
    // Input-only text skips the hyphen, so "123456" becomes "123-456"; with literals the "4" would
    // have to match the hyphen and the text is refused. Text that is too short is filled up with
    // placeholders.
    const Case cases[] = {
        {FALSE, _T("123456"), FALSE, L"999-999"},  // the fourth character is not the hyphen
        {TRUE, _T("123456"), TRUE, L"123-456"},
        {FALSE, _T("a"), FALSE, L"999-999"},
        {TRUE, _T("a"), FALSE, L"999-999"},
        {FALSE, _T("12"), TRUE, L"12_-___"},
        {FALSE, _T("123-45"), TRUE, L"123-45_"},
        {FALSE, _T("123+456"), FALSE, L"999-999"}, // a wrong literal
        {FALSE, _T("123-4567"), FALSE, L"999-999"}, // longer than the mask
        {TRUE, _T("1234567"), FALSE, L"999-999"},   // more than the input positions
        {FALSE, _T(""), TRUE, L"___-___"},
        {FALSE, _T("1_3-_5_"), TRUE, L"1_3-_5_"}, // placeholders stay placeholders
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Wide(c.text) << (c.inputOnly ? " input only" : " with literals"));
        // Starts from a value that occurs in no row's text, so a refusal that leaves it alone
        // differs from one that clears it.
        Make(kMask, kTemplate, _T('_'), _T("999-999"));
        // Set after Make, whose starting text contains the hyphen.
        edit->setInputOnly = c.inputOnly;
        EXPECT_EQ(c.accepted, (BOOL)edit->SendMessage(WM_SETTEXT, 0, (LPARAM)c.text));
        EXPECT_EQ(c.value, Wide(edit->GetFullText()));
        EXPECT_EQ(c.value, Wide(ShownText(*edit)));
    }
}

TEST_F(MaskEditFixture, ValidCharactersAreCheckedAtTheirInputPositions)
{
    struct Case { BOOL inputOnly; LPCTSTR text; BOOL accepted; const wchar_t* value; };
    // Literals and placeholders pass although neither is in the set "0123". In "1239" the 9 goes
    // to index 4, past the hyphen, and is refused there.
    const Case cases[] = {
        {FALSE, _T("123-012"), TRUE, L"123-012"},
        {FALSE, _T("123-456"), FALSE, L"___-___"},
        {TRUE, _T("1230"), TRUE, L"123-0__"},
        // The fourth character fills the second group's first position, not the hyphen: it is checked.
        {TRUE, _T("1239"), FALSE, L"___-___"},
        {TRUE, _T("12_3"), TRUE, L"12_-3__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Wide(c.text) << (c.inputOnly ? " input only" : " with literals"));
        Make();
        // Applies to the text set from here on; the starting value is empty, so a refused row
        // shows bare placeholders.
        edit->SetValidChars(_T("0123"));
        edit->setInputOnly = c.inputOnly;
        EXPECT_EQ(c.accepted, (BOOL)edit->SendMessage(WM_SETTEXT, 0, (LPARAM)c.text));
        EXPECT_EQ(c.value, Wide(edit->GetFullText()));
    }
    // Typing asks the same set.
    Make(kMask, kTemplate, _T('_'), _T(""));
    edit->SetValidChars(_T("0123"));
    edit->SetSel(0, 0);
    // The "5" is a digit and passes the mask but not the set. It beeps once and leaves the caret,
    // so the "2" goes to index 1.
    Press(edit.get(), L"1 5 2");
    EXPECT_EQ(L"12_-___", Wide(edit->GetFullText()));
    EXPECT_EQ(1, beeps.Count());
}

TEST_F(MaskEditFixture, MaskLetters)
{
    struct Case { TCHAR letter; const wchar_t* accepted; const wchar_t* refused; };
    // The lower-case forms of D, C and A take a space in addition to what the capital takes. The
    // star refuses control characters, and a letter without a meaning, such as "X", matches
    // nothing.
    const Case cases[] = {
        {_T('D'), L"09", L"a _+"},
        {_T('d'), L"09 ", L"a_+"},
        {_T('C'), L"aZ", L"0 _"},
        {_T('c'), L"aZ ", L"0_"},
        {_T('A'), L"a0Z", L" _-"},
        {_T('a'), L"a0 ", L"_-"},
        {_T('*'), L"a0 _-+", L"\x01\x1b\x7f"},
        {_T('+'), L"+- ", L"a0_"},
        {_T('X'), L"", L"a0 _+-"},
    };
    // Needs no window, as the match depends on the character and the mask letter passed in.
    CUIXMaskEdit maskEdit;
    for (const Case& c : cases) {
        // Failures print the character as a number, because some of those tried are not printable.
        for (const wchar_t* p = c.accepted; *p != 0; p++)
            EXPECT_TRUE(maskEdit.MatchesMaskChar(*p, c.letter)) << (char)c.letter << " " << (int)*p;
        for (const wchar_t* p = c.refused; *p != 0; p++)
            EXPECT_FALSE(maskEdit.MatchesMaskChar(*p, c.letter)) << (char)c.letter << " " << (int)*p;
    }
}

TEST_F(MaskEditFixture, ThePlaceholderFillsTheInputPositionsFromTheStart)
{
    // Created after SetMask: the creation shows the value, which must already pass the mask.
    edit.reset(new CUIXMaskEdit);
    edit->SetMask(kMask, kTemplate, _T(' '));
    CreateEdit(*edit, &host, kEditId);
    EXPECT_EQ(L"   -   ", Wide(edit->GetFullText()));
    EXPECT_EQ(L"   -   ", Wide(ShownText(*edit)));
    // The two readings of an untouched edit differ: GetInputChars(FALSE) drops the unfilled
    // positions, while the window text below keeps six spaces.
    EXPECT_EQ(L"", Wide(edit->GetInputChars(FALSE)));
    EXPECT_EQ(L"      ", Wide(WindowTextOf()));
}

TEST_F(MaskEditFixture, GroupBounds)
{
    edit.reset(new CUIXMaskEdit);
    edit->SetMask(_T("DDDDDDDDDDD"), _T("(___) __-__"));
    struct Case { int pos; BOOL forward; int start, end; };
    // Ends are exclusive: the groups of this template are 1 to 4, 6 to 8 and 9 to 11. A position
    // at a group's end still belongs to it, so 4 gives 1 to 4 either way. Position 5 lies between
    // two groups and goes to 6 to 8 forward and to 1 to 4 backward. Backward from 0 there is no
    // group, which gives a start of -1.
    const Case cases[] = {
        {0, TRUE, 1, 4},  {2, TRUE, 1, 4},  {4, TRUE, 1, 4},   {5, TRUE, 6, 8},  {8, TRUE, 6, 8},
        {9, TRUE, 9, 11}, {11, TRUE, 9, 11}, {0, FALSE, -1, 0}, {1, FALSE, 1, 4}, {4, FALSE, 1, 4},
        {5, FALSE, 1, 4}, {6, FALSE, 6, 8}, {9, FALSE, 9, 11}, {11, FALSE, 9, 11},
    };
    for (const Case& c : cases) {
        int nStart, nEnd;
        edit->GetGroupBounds(nStart, nEnd, c.pos, c.forward);
        EXPECT_EQ(c.start, nStart) << c.pos << (c.forward ? " forward" : " backward");
        EXPECT_EQ(c.end, nEnd) << c.pos << (c.forward ? " forward" : " backward");
    }
    // Without input positions there is no group to find, so the start is -1 even when searching
    // forward.
    edit->SetMask(_T("DD"), _T("()"));
    int nStart, nEnd;
    edit->GetGroupBounds(nStart, nEnd, 0, TRUE);
    EXPECT_EQ(-1, nStart);
    // Without a mask the whole text counts as one group, here 0 to 3 for "abc".
    edit->SetMask(_T(""), _T(""));
    edit->SetMaskedText(_T("abc"));
    edit->GetGroupBounds(nStart, nEnd, 2, TRUE);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(3, nEnd);
}

TEST_F(MaskEditFixture, TheFocusSelectsTheFirstGroup)
{
    struct Case { LPCTSTR mask; LPCTSTR inputTemplate; LPCTSTR text; const wchar_t* selection; };
    const Case cases[] = {
        {kMask, kTemplate, _T("123-456"), L"0,3"},
        {_T("DDDDDDDDD"), _T("(___) ___"), _T("(123) 456"), L"1,4"},
        {_T(""), _T(""), _T("plain"), L"0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Wide(c.inputTemplate));
        Make(c.mask, c.inputTemplate, _T('_'), c.text);
        // Make leaves the focus on the edit, so it has to go elsewhere before it can arrive again.
        host.SetFocus();
        // A caret at 2 matches none of the expected selections, so they can come from nothing but
        // the focus change.
        edit->SetSel(2, 2);
        edit->SetFocus();
        Pump();
        EXPECT_EQ(c.selection, Wide(Selection(*edit)));
    }
}

TEST_F(MaskEditFixture, AClickStaysInsideItsGroup)
{
    Make(_T("DDDDDDDDD"), _T("(___) ___"), _T('_'), _T("(123) 456"));
    // PosFromChar gives the character's upper left corner in client coordinates. Four pixels down
    // lands within the line, and real mouse input needs screen coordinates.
    auto pointAt = [this](int nChar) {
        CPoint pt = edit->PosFromChar(nChar);
        pt.y += 4;
        edit->ClientToScreen(&pt);
        return pt;
    };
    // Left of the opening bracket: the caret would stand before a literal.
    CPoint ptLeft = pointAt(0);
    // One pixel further left puts the click before the bracket at index 0; the caret is then moved
    // to the first input position, 1.
    ptLeft.x -= 1;
    RealClick(ptLeft);
    EXPECT_EQ(L"1,1", Wide(Selection(*edit)));
    // A drag from the first group into the second.
    RealMouseAt(pointAt(2));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    // The drag ends at index 8, in the second group, and the selection is cut back to 2 to 4, the
    // end of the group it began in.
    RealMouseAt(pointAt(8) + CPoint(2, 0));
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(L"2,4", Wide(Selection(*edit)));
    RealMouseAt(CPoint(5, 5));
}

TEST_F(MaskEditFixture, ThePromptShowsOnlyWithoutInput)
{
    Make();
    edit->SetPrompt(_T("Number"));
    // The prompt stays hidden while the edit has the focus, and Make has just given it the focus.
    host.SetFocus();
    Pump();
    // The control's buffer is not empty here, as it shows the placeholders and the hyphen; what
    // counts is that no input has been made.
    EXPECT_TRUE(edit->IsPromptShown());
    edit->SendMessage(WM_SETTEXT, 0, (LPARAM)_T("1"));
    EXPECT_FALSE(edit->IsPromptShown());
    edit->SendMessage(WM_SETTEXT, 0, (LPARAM)_T(""));
    // The edit is empty again at this point, so the focus alone hides the prompt.
    edit->SetFocus();
    Pump();
    EXPECT_FALSE(edit->IsPromptShown());
}

//////////////////////////////////////////////////////////////////////////////
// Clipboard

TEST_F(MaskEditFixture, PasteOverwritesAndLeavesTheCaretAtTheGroupStart)
{
    struct Case { BOOL inputOnly; const wchar_t* keys; };
    // Null keys stand for a WM_PASTE sent directly. The rows share one expected result, so neither
    // the way in nor the input-only setting may change what a paste does.
    const Case cases[] = {{FALSE, NULL}, {TRUE, NULL}, {FALSE, L"^{V}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputOnly << (c.keys != NULL ? " Ctrl+V" : " WM_PASTE"));
        Make(kMask, kTemplate, _T('_'), _T("123-___"));
        edit->setInputOnly = c.inputOnly;
        PutOnClipboard(&host, _T("45"));
        edit->SetSel(4, 4);
        if (c.keys != NULL) {
            // Held around the key press so that the message loop makes the paste character from
            // "V" instead of typing the letter.
            ScopedModifiers ctrl(false, true);
            PressKey(edit.get(), 'V');
        } else {
            edit->SendMessage(WM_PASTE);
        }
        EXPECT_EQ(L"123-45_", Wide(edit->GetFullText()));
        EXPECT_EQ(L"123-45_", Wide(ShownText(*edit)));
        EXPECT_EQ(L"4,4", Wide(Selection(*edit)));
        EXPECT_EQ(0, beeps.Count());
    }
}

TEST_F(MaskEditFixture, ARefusedPasteRestoresTextAndSelection)
{
    Make(kMask, kTemplate, _T('_'), _T("123-456"));
    PutOnClipboard(&host, _T("x"));
    edit->SetSel(4, 6);
    // The "x" fits no digit position. Text and selection both come back, unlike after a refused
    // cut, which leaves the caret at 0.
    edit->SendMessage(WM_PASTE);
    EXPECT_EQ(1, beeps.Count());
    EXPECT_EQ(L"123-456", Wide(edit->GetFullText()));
    EXPECT_EQ(L"123-456", Wide(ShownText(*edit)));
    EXPECT_EQ(L"4,6", Wide(Selection(*edit)));
    // Too long for the group: the hyphen would be overwritten.
    PutOnClipboard(&host, _T("9999"));
    // Four characters from index 1 would cover indexes 1 to 4, and the hyphen stands at 3.
    edit->SetSel(1, 1);
    edit->SendMessage(WM_PASTE);
    // The counter was not reset, so this is the first refusal's beep plus one more.
    EXPECT_EQ(2, beeps.Count());
    EXPECT_EQ(L"123-456", Wide(ShownText(*edit)));
    EXPECT_EQ(L"1,1", Wide(Selection(*edit)));
}

TEST_F(MaskEditFixture, CutAndClearLeavePlaceholders)
{
    struct Case { UINT message; int start, end; const wchar_t* value; const wchar_t* selection; bool beep;
                  const wchar_t* clipboard; };
    // These messages close the gap across the whole text, while the Delete key shifts within a
    // run. Cutting 1 to 3 would leave "1-456" with the hyphen at index 1, so the text is kept and
    // the caret goes to 0, yet "23" has already been copied.
    const Case cases[] = {
        {WM_CUT, 5, 7, L"123-4__", L"4,4", false, L"56"},
        {WM_CLEAR, 5, 7, L"123-4__", L"4,4", false, L"before"},
        {WM_CUT, 6, 7, L"123-45_", L"4,4", false, L"6"},
        // The rest of the text would move the hyphen into the first group.
        {WM_CUT, 1, 3, L"123-456", L"0,0", true, L"23"},
        {WM_CUT, 0, 3, L"123-456", L"0,0", true, L"123"},
        {WM_CLEAR, 2, 5, L"123-456", L"0,0", true, L"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.message == WM_CUT ? "cut " : "clear ") << c.start << "," << c.end);
        Make(kMask, kTemplate, _T('_'), _T("123-456"));
        // Tells a cut from a clear: a clear must leave this text on the clipboard.
        PutOnClipboard(&host, _T("before"));
        edit->SetSel(c.start, c.end);
        edit->SendMessage(c.message);
        EXPECT_EQ(c.value, Wide(edit->GetFullText()));
        EXPECT_EQ(c.value, Wide(ShownText(*edit)));
        EXPECT_EQ(c.selection, Wide(Selection(*edit)));
        EXPECT_EQ(c.beep, beeps.Count() > 0);
        EXPECT_EQ(c.clipboard, Wide(ClipboardText(&host)));
    }
}

//////////////////////////////////////////////////////////////////////////////
// The beep

BOOL WINAPI RecordBeep(UINT uType)
{
    // The answer depends on the type, so the caller's result shows both that this function was
    // reached and which type it was given.
    return uType == MB_ICONASTERISK;
}

// Does not use the fixture, whose beep counter would already have replaced the default function.
TEST(Beep, GoesThroughTheReplaceableFunction)
{
    // Null stands for the system's sound, so this also fails if an earlier test left its own
    // function installed.
    EXPECT_TRUE(UIXSetMessageBeepProc(RecordBeep) == NULL) << "the system's sound by default";
    EXPECT_TRUE(UIXMessageBeep(MB_ICONASTERISK));
    // The default type is not the asterisk's, so the recording function answers FALSE.
    EXPECT_FALSE(UIXMessageBeep());
    // Passing NULL restores the system's sound and returns the function that was in use until now.
    EXPECT_EQ(RecordBeep, UIXSetMessageBeepProc(NULL));
    // The system's sound again (Wine plays none, but answers).
    EXPECT_TRUE(UIXMessageBeep());
}

} // namespace
