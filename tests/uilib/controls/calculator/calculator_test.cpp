// The calculator keypad as a child control under Wine: arithmetic driven by key messages through the message
// loop (a table of key sequences against the display text, the value and the memory), the layout of the
// display row and the key grid, the display's memory mark in pixels, and the keys' archive form.
#include "UIXCalculator.h"
#include "UIXGlobalData.h"

#include "afx_testing.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

static CWinApp s_calculatorApp(_T("CalculatorTests"));
DECLARE_TEST_APPLICATION(s_calculatorApp);

namespace {

// A keypad that records its custom commands.
class CTestKeypad : public CUIXCalculator
{
public:
    std::vector<UINT> customCommands;
    void OnCustomCommand(UINT uiCmd) override { customCommands.push_back(uiCmd); }
};

class Keypad : public testing::Test
{
protected:
    void SetUp() override { Create(CRect(10, 10, 260, 260)); }
    void TearDown() override { keypad.DestroyWindow(); }

    void Create(const CRect& rect)
    {
        if (keypad.GetSafeHwnd() != NULL)
            keypad.DestroyWindow();
        ASSERT_TRUE(keypad.CreateAsChild(&host, rect, 77));
    }

    // Presses keys as the keyboard would. Tokens: characters (sent as WM_CHAR), "Enter", "Esc", "Back", "Del",
    // "F9" (WM_KEYDOWN), "{X}" (the letter key X: WM_KEYDOWN, which the message loop translates into its
    // character), "^X" (the letter key X while Ctrl is held), "[caption]" (a mouse click on that key).
    void Press(const char* sequence)
    {
        std::string text(sequence);
        size_t i = 0;
        while (i < text.size()) {
            size_t end = text.find(' ', i);
            if (end == std::string::npos)
                end = text.size();
            PressToken(text.substr(i, end - i));
            i = end + 1;
        }
    }

    void PressToken(const std::string& token)
    {
        static const std::map<std::string, WORD> keys = {
            {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Back", VK_BACK}, {"Del", VK_DELETE}, {"F9", VK_F9}};
        auto named = keys.find(token);
        if (named != keys.end()) {
            PostAndPump(&keypad, WM_KEYDOWN, named->second);
        } else if (token[0] == '^') {
            ScopedKey ctrl(VK_CONTROL);
            PostAndPump(&keypad, WM_KEYDOWN, (WPARAM)token[1]);
        } else if (token[0] == '[') {
            ClickKey(CString(token.substr(1, token.size() - 2).c_str()));
        } else if (token[0] == '{') {
            PostAndPump(&keypad, WM_KEYDOWN, (WPARAM)token[1]);
        } else {
            for (char ch : token)
                PostAndPump(&keypad, WM_CHAR, (WPARAM)ch);
        }
    }

    void ClickKey(const CString& strCaption)
    {
        for (int i = 0; i < keypad.GetCount(); i++) {
            CUIXToolbarButton* pButton = keypad.GetButton(i);
            if (pButton->Text == strCaption) {
                CPoint pt = CRect(pButton->Rect).CenterPoint();
                keypad.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
                keypad.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
                return;
            }
        }
        ADD_FAILURE() << "no key " << CStringA(strCaption).GetString();
    }

    CString Display() { return keypad.GetButton(0)->Text; }
    CUIXToolbarButton* KeyWithCaption(LPCTSTR lpszCaption)
    {
        for (int i = 0; i < keypad.GetCount(); i++)
            if (keypad.GetButton(i)->Text == lpszCaption)
                return keypad.GetButton(i);
        return NULL;
    }

    CHostWnd host;
    CTestKeypad keypad;
};

struct ArithmeticCase
{
    const char* keys;
    const wchar_t* display;
    double value;
    double memory;
};

const ArithmeticCase kArithmetic[] = {
    // Entering numbers: no leading zeros, a second point is ignored, the point starts "0.".
    {"0 0 7", L"7", 7, 0},
    {". . 5", L"0.5", 0.5, 0},
    {"2 . 5 0", L"2.50", 2.5, 0},
    {"2 . 5 0 Enter", L"2.5", 2.5, 0},
    {"1 , 5", L"1.5", 1.5, 0},
    // "=" with the operand taken when "+" was pressed, and again on every further "=".
    {"5 + Enter", L"10", 10, 0},
    {"5 + Enter Enter", L"15", 15, 0},
    {"10 - 3 Enter", L"7", 7, 0},
    {"10 - 3 Enter Enter Enter", L"1", 1, 0},
    {"1 2 / 4 Enter Enter", L"0.75", 0.75, 0},
    // Left to right, no precedence.
    {"2 + 3 * 4 Enter", L"20", 20, 0},
    // Percent of the left operand.
    {"5 0 + 1 0 %", L"5", 5, 0},
    {"5 0 + 1 0 % Enter", L"55", 55, 0},
    // The error state: only C and CE leave it.
    {"1 / 0 Enter", L"Error", 0, 0},
    {"1 / 0 Enter 7 8", L"Error", 0, 0},
    {"1 / 0 Enter Esc", L"0", 0, 0},
    {"1 / 0 Enter Del 4", L"4", 4, 0},
    {"4 F9 @", L"Error", -4, 0},
    {"0 r", L"Error", 0, 0},
    {"9 @", L"3", 3, 0},
    {"4 r", L"0.25", 0.25, 0},
    {"4 R", L"0.25", 0.25, 0},
    // Backspace edits an entry, and does nothing to a result.
    {"7 Back", L"0", 0, 0},
    {"1 2 Back", L"1", 1, 0},
    {"1 . 5 Back Back", L"1", 1, 0},
    {"5 + 3 Enter Back", L"8", 8, 0},
    // CE forgets the entry, C also the pending operation.
    {"3 + 4 Del 5 Enter", L"8", 8, 0},
    {"3 + 4 Esc 5 Enter", L"5", 5, 0},
    // Memory: M+ adds the result of the pending operation, which "=" then does not apply again.
    {"5 + 3 ^P", L"8", 8, 8},
    {"5 + 3 ^P Enter", L"8", 8, 8},
    {"5 ^P 2 ^P", L"2", 2, 7},
    {"5 ^P 2 ^R", L"5", 5, 5},
    {"5 ^P ^R 1", L"1", 1, 5},
    // MR ends an entry: the next digit starts a new number.
    {"5 ^P 1 2 ^R 3", L"3", 3, 5},
    {"5 ^P ^L", L"5", 5, 0},
    // The L key alone (without Ctrl) is no key of the keypad.
    {"5 ^P {L}", L"5", 5, 5},
    // Function keys and their errors.
    {"2 [X^3]", L"8", 8, 0},
    {"3 [X^2]", L"9", 9, 0},
    {"0 [Ln]", L"Error", 0, 0},
    {"1 0 0 [Log]", L"2", 2, 0},
    {"0 [Cos]", L"1", 1, 0},
    {"[Pi]", L"3.1415926535897931", 3.141592653589793, 0},
};

} // namespace

TEST_F(Keypad, ArithmeticOfKeySequences)
{
    CList<UINT, UINT> functions;
    for (UINT id : {50u, 51u, 53u, 54u, 57u, 58u, 59u})
        functions.AddTail(id);
    keypad.SetFunctionCommands(functions);
    for (const ArithmeticCase& c : kArithmetic) {
        SCOPED_TRACE(c.keys);
        PressToken("Esc");
        keypad.memory = 0;
        Press(c.keys);
        EXPECT_EQ(std::wstring(c.display), std::wstring(Display()));
        EXPECT_DOUBLE_EQ(c.value, keypad.value);
        EXPECT_DOUBLE_EQ(c.memory, keypad.memory);
    }
}

TEST_F(Keypad, LargeValuesShowInExponentForm)
{
    CList<UINT, UINT> functions;
    functions.AddTail(CUIXCalculator::cmdPow10);
    keypad.SetFunctionCommands(functions);
    Press("2 3 [10^x]");
    EXPECT_DOUBLE_EQ(1e23, keypad.value);
    CString strDisplay = Display();
    EXPECT_EQ(0, strDisplay.Find(_T("1.000000e+"))) << CStringA(strDisplay).GetString();
    EXPECT_DOUBLE_EQ(1e23, _tcstod(strDisplay, NULL));
    // 10^22 is the largest value shown in full.
    Press("Esc 2 2 [10^x]");
    EXPECT_EQ(CString(_T("10000000000000000000000")), Display());
}

TEST_F(Keypad, WholeNumbersKeepTheirZerosUnderAFormatWithoutDecimals)
{
    keypad.SetDisplayFormat(_T("%.0lf"));
    Press("1 0 0 Enter");
    EXPECT_EQ(CString(_T("100")), Display());
    Press("2 0 * 5 Enter");
    EXPECT_EQ(CString(_T("100")), Display());
    keypad.SetDisplayFormat(_T("%.2lf"));
    EXPECT_EQ(CString(_T("100")), Display());
    Press("Esc 2 . 5 0 Enter");
    EXPECT_EQ(CString(_T("2.5")), Display());
}

TEST_F(Keypad, CustomKeysRunTheirCommandAndEndThePendingOperation)
{
    CStringList captions;
    captions.AddTail(_T("&Tax"));
    captions.AddTail(_T("Net"));
    keypad.SetCustomCommands(captions);
    CCalculatorButton* pTax = DYNAMIC_DOWNCAST(CCalculatorButton, KeyWithCaption(_T("&Tax")));
    ASSERT_NE(nullptr, pTax);
    EXPECT_EQ(100, pTax->commandId);
    EXPECT_EQ((UINT)'T', pTax->firstKey);
    EXPECT_TRUE(pTax->customKey);
    Press("5 + 3 t");
    EXPECT_TRUE(keypad.customCommands.empty());
    Press("T");
    ASSERT_EQ(1u, keypad.customCommands.size());
    EXPECT_EQ(100u, keypad.customCommands[0]);
    EXPECT_EQ(CString(_T("8")), Display());
    Press("Enter");
    EXPECT_EQ(CString(_T("8")), Display());
    Press("[Net]");
    ASSERT_EQ(2u, keypad.customCommands.size());
    EXPECT_EQ(101u, keypad.customCommands[1]);
}

TEST_F(Keypad, EscapeWithoutOwnerEditClearsLikeC)
{
    Press("4 + 5 Esc 1 Enter");
    EXPECT_EQ(CString(_T("1")), Display());
    EXPECT_EQ(0, keypad.pendingOperator);
    EXPECT_EQ(IsWindow(keypad.m_hWnd), TRUE);
}

TEST_F(Keypad, KeysAreBuiltWithTheirCaptionsAndMatches)
{
    ASSERT_EQ(27, keypad.GetCount());
    EXPECT_TRUE(keypad.GetButton(0)->IsKindOf(RUNTIME_CLASS(CCalculatorDisplay)));
    const wchar_t* captions[] = {L"<-", L"MC", L"MR", L"M+", L"C",  L"CE", L"7", L"8",  L"9",
                                 L"/",  L"*",  L"4",  L"5",  L"6",  L"+/-", L"-", L"1", L"2",
                                 L"3",  L"Sqrt", L"+", L"0", L".", L"=",  L"%", L"1/x"};
    for (int i = 0; i < 26; i++)
        EXPECT_EQ(std::wstring(captions[i]), std::wstring(keypad.GetButton(i + 1)->Text)) << i;
    CCalculatorButton* pSeven = DYNAMIC_DOWNCAST(CCalculatorButton, keypad.GetButton(7));
    EXPECT_EQ(7, pSeven->digit);
    EXPECT_EQ(7, pSeven->imageIndex);
    CCalculatorButton* pMemoryClear = DYNAMIC_DOWNCAST(CCalculatorButton, keypad.GetButton(2));
    EXPECT_EQ(3 + 9, pMemoryClear->imageIndex);
    EXPECT_TRUE(pMemoryClear->ctrlKey && pMemoryClear->virtualKey);
    EXPECT_TRUE(pMemoryClear->ShowText);
    EXPECT_FALSE(pMemoryClear->ShowImage);
    EXPECT_EQ(CString(_T("Sin")), CUIXCalculator::GetCaption(50));
    EXPECT_EQ(50 - 24, CCalculatorButton(_T(""), 50, 0).imageIndex);
    EXPECT_EQ(CString(), CUIXCalculator::GetCaption(17));
}

//////////////////////////////////////////////////////////////////////////////
// Layout

namespace {

// Key rectangles of the grid: the buttons after the display and the backspace key.
std::vector<CRect> GridKeys(CUIXCalculator& keypad)
{
    std::vector<CRect> rects;
    for (int i = 2; i < keypad.GetCount(); i++)
        rects.push_back(keypad.GetButton(i)->Rect);
    return rects;
}

} // namespace

TEST_F(Keypad, ThreePixelMarginsFrom150PixelsAndOnePixelBelow)
{
    struct Case { CSize client; int margin; int keyPitch; };
    const Case cases[] = {
        {CSize(150, 300), 3, (150 - 6) / 5},
        {CSize(149, 300), 1, (149 - 2) / 5},
        {CSize(300, 149), 1, (300 - 2) / 5},
        {CSize(300, 300), 3, (300 - 6) / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.cx << "x" << c.client.cy);
        Create(CRect(CPoint(0, 0), c.client));
        EXPECT_EQ(c.margin, keypad.horizontalMargin);
        EXPECT_EQ(c.margin, keypad.verticalMargin);
        std::vector<CRect> keys = GridKeys(keypad);
        ASSERT_EQ(25u, keys.size());
        // Each cell is one pitch wide, deflated by the margin on both sides.
        for (int column = 0; column < 5; column++) {
            EXPECT_EQ(c.margin + column * c.keyPitch + c.margin, keys[column].left);
            EXPECT_EQ(c.margin + (column + 1) * c.keyPitch - c.margin, keys[column].right);
        }
        // The display fills the display row up to the backspace key, which lines up with the last column.
        CRect rectDisplay = keypad.GetButton(0)->Rect;
        CRect rectBack = keypad.GetButton(1)->Rect;
        EXPECT_EQ(2 * c.margin, rectDisplay.left);
        EXPECT_EQ(keys[4].left, rectBack.left);
        EXPECT_EQ(keys[4].right, rectBack.right);
        EXPECT_EQ(rectBack.left - 2 * c.margin, rectDisplay.right);
        EXPECT_EQ(rectDisplay.top, rectBack.top);
        EXPECT_EQ(rectDisplay.bottom, rectBack.bottom);
        EXPECT_EQ(rectDisplay, keypad.displayRect);
        // The grid starts one margin below the display.
        EXPECT_EQ(rectDisplay.bottom + c.margin + c.margin, keys[0].top);
    }
}

TEST_F(Keypad, KeysNeverGetSmallerThan25PixelsAndOverflowASmallWindow)
{
    Create(CRect(0, 0, 60, 60));
    std::vector<CRect> keys = GridKeys(keypad);
    EXPECT_EQ(25, keys[1].left - keys[0].left);
    EXPECT_EQ(25, keys[5].top - keys[0].top);
    EXPECT_GT(keys[24].right, 60);
    EXPECT_GT(keys[24].bottom, 60);
}

TEST_F(Keypad, RowsFollowTheNumberOfFunctionKeys)
{
    Create(CRect(0, 0, 250, 400));
    struct Case { int functions; int rows; };
    for (const Case& c : {Case{0, 5}, Case{1, 6}, Case{5, 6}, Case{6, 7}}) {
        SCOPED_TRACE(c.functions);
        CList<UINT, UINT> ids;
        for (int i = 0; i < c.functions; i++)
            ids.AddTail(50 + i);
        keypad.SetFunctionCommands(ids);
        EXPECT_EQ(c.rows, keypad.rows);
        EXPECT_EQ(5, keypad.columns);
        std::set<LONG> tops;
        for (const CRect& rect : GridKeys(keypad))
            tops.insert(rect.top);
        EXPECT_EQ((size_t)c.rows, tops.size());
    }
}

TEST_F(Keypad, SizeAsksForRoomForEveryCaption)
{
    CSize size = keypad.CalcSize(TRUE);
    CClientDC dc(&keypad);
    CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
    int nKeyWidth = 25 + 6;
    for (int i = 0; i < keypad.GetCount(); i++)
        nKeyWidth = std::max(nKeyWidth, (int)dc.GetTextExtent(keypad.GetButton(i)->Text).cx + 6 + 8);
    dc.SelectObject(pOld);
    EXPECT_EQ(5 * nKeyWidth + 6, size.cx);
    EXPECT_GT(size.cy, 5 * (25 + 6));
    CUIXCalculator unbuilt;
    EXPECT_EQ(CSize(0, 0), unbuilt.CalcSize(TRUE));
}

TEST_F(Keypad, TheDisplayShowsTheMemoryMarkAtItsLeft)
{
    ScopedRecordingManager manager;
    Create(CRect(0, 0, 250, 250));
    CRect rectDisplay = keypad.GetButton(0)->Rect;
    // Pixels of the display's text colour left and right of the display's middle.
    auto inkLeftAndRight = [&](int& nLeft, int& nRight) {
        CRect rectClient;
        keypad.GetClientRect(rectClient);
        Canvas canvas(rectClient.Width(), rectClient.Height());
        keypad.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
        nLeft = nRight = 0;
        for (int y = rectDisplay.top; y < rectDisplay.bottom; y++)
            for (int x = rectDisplay.left; x < rectDisplay.right; x++)
                if (canvas.At(x, y) != kDisplayFace)
                    (x < rectDisplay.CenterPoint().x ? nLeft : nRight)++;
    };
    Press("4 2");
    int nLeft = 0, nRight = 0;
    inkLeftAndRight(nLeft, nRight);
    EXPECT_EQ(0, nLeft);
    EXPECT_GT(nRight, 0);
    Press("^P");
    EXPECT_TRUE(((CCalculatorDisplay*)keypad.GetButton(0))->memory);
    inkLeftAndRight(nLeft, nRight);
    EXPECT_GT(nLeft, 0);
    EXPECT_GT(nRight, 0);
    // The keys were drawn through the manager, each in its state.
    EXPECT_FALSE(CRecordingManager::keys.empty());
    EXPECT_EQ(CString(_T("42")), CRecordingManager::displays.back());
}

TEST_F(Keypad, AClickPressesTheKeyUnderTheMouseAndNotTheDisplay)
{
    ScopedRecordingManager manager;
    Press("6");
    CPoint pt = CRect(keypad.GetButton(0)->Rect).CenterPoint();
    keypad.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    keypad.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(CString(_T("6")), Display());
    // A key pressed and released elsewhere does nothing; pressed and released on it, it acts.
    CUIXToolbarButton* pPlus = KeyWithCaption(_T("+"));
    CPoint ptPlus = CRect(pPlus->Rect).CenterPoint();
    keypad.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPlus.x, ptPlus.y));
    CRecordingManager::keys.clear();
    keypad.UpdateWindow();
    keypad.RedrawWindow(&pPlus->Rect, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    auto drawnPlus = std::find_if(CRecordingManager::keys.begin(), CRecordingManager::keys.end(),
                                  [](const CRecordingManager::KeyCall& call) { return call.command == CUIXCalculator::cmdAdd; });
    ASSERT_NE(CRecordingManager::keys.end(), drawnPlus);
    EXPECT_EQ(1, drawnPlus->state);
    keypad.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(0, keypad.pendingOperator);
    ClickKey(_T("+"));
    EXPECT_EQ(CUIXCalculator::cmdAdd, keypad.pendingOperator);
}

//////////////////////////////////////////////////////////////////////////////
// Archive

TEST(CalculatorArchive, AKeyReadsBackByItsClassName)
{
    CCalculatorButton key(_T(""), CUIXCalculator::cmdSqrt, '@');
    key.CommandId = 0x1234;
    std::vector<BYTE> bytes = StoreArchive([&key](CArchive& ar) { ar << (CObject*)&key; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_EQ(RUNTIME_CLASS(CCalculatorButton), pLoaded->GetRuntimeClass());
    CCalculatorButton* pKey = (CCalculatorButton*)pLoaded;
    EXPECT_EQ(CString(_T("Sqrt")), pKey->Text);
    EXPECT_EQ(0x1234u, pKey->CommandId);
    EXPECT_TRUE(pKey->ShowText);
    delete pLoaded;
}

TEST(CalculatorArchive, AKeyStoredWithAnotherSchemaIsRefused)
{
    CCalculatorButton key(3);
    std::vector<BYTE> bytes = StoreArchive([&key](CArchive& ar) { ar << (CObject*)&key; });
    // The class record: tag 0xFFFF, the schema, the name's length and the name.
    const char kName[] = "CCalculatorButton";
    auto it = std::search(bytes.begin(), bytes.end(), kName, kName + strlen(kName));
    ASSERT_NE(bytes.end(), it);
    size_t schemaAt = (it - bytes.begin()) - 4;
    ASSERT_EQ(1, bytes[schemaAt] | (bytes[schemaAt + 1] << 8));
    bytes[schemaAt] = 2;
    int cause = CauseOf<CArchiveException>([&bytes]() {
        LoadArchive(bytes, [](CArchive& ar) {
            CObject* pLoaded = NULL;
            ar >> pLoaded;
            delete pLoaded;
        });
    });
    EXPECT_EQ(CArchiveException::badSchema, cause);
}

TEST(CalculatorArchive, TheKeypadsAreRegisteredLibraryClasses)
{
    for (CRuntimeClass* pClass :
         {RUNTIME_CLASS(CCalculatorButton), RUNTIME_CLASS(CCalculatorDisplay), RUNTIME_CLASS(CUIXCalculator)}) {
        SCOPED_TRACE(pClass->m_lpszClassName);
        EXPECT_EQ(1u, pClass->m_wSchema);
        EXPECT_EQ(pClass, CRuntimeClass::FromName(pClass->m_lpszClassName));
        CObject* pObject = pClass->CreateObject();
        EXPECT_NE(nullptr, pObject);
        delete pObject;
    }
}

TEST_F(Keypad, ALoadedKeypadRebuildsItsKeys)
{
    std::vector<BYTE> bytes = StoreArchive([this](CArchive& ar) { keypad.Serialize(ar); });
    // A locked bar stores only the bar's part: its alignment and visible flag.
    EXPECT_EQ(8u, bytes.size());
    keypad.RemoveAllButtons();
    LoadArchive(bytes, [this](CArchive& ar) { keypad.Serialize(ar); });
    EXPECT_EQ(27, keypad.GetCount());
    EXPECT_FALSE(CRect(keypad.GetButton(5)->Rect).IsRectEmpty());
}
