// The calculator keypad: keys, keyboard, arithmetic, display text and programming interface.
#include "UIXCalculator.h"

#include "UIXEdit.h"

#include <cmath>

// Loading from an archive creates the keypad through the default constructor, so it starts with
// value 0 and no owner edit.
IMPLEMENT_SERIAL(CUIXCalculator, CUIXPopupMenuBar, 1)

namespace {

// Prints 16 decimals, which TrimFraction then shortens: 1/4 becomes "0.2500000000000000" and shows
// as "0.25".
const TCHAR kDefaultDisplayFormat[] = _T("%.16lf");
const TCHAR kErrorText[] = _T("Error");
// Above this magnitude the display shows the exponent form.
const double kLargestPlainValue = 1e22;
const int kDefaultMargin = 3;
const int kDefaultGrid = 5;
const double kPi = 3.141592653589793;

// The standard keys after the display, in bar order: the backspace key first (the layout puts it at the right
// end of the display row), then the grid row by row.
struct StandardKey
{
    UINT command;   // 0 for a digit key
    // BuildKeypad reads this only in rows whose command is 0; the other rows hold -1.
    int digit;
    UINT firstKey;
    UINT secondKey;
    // TRUE when the keys are virtual-key codes such as VK_BACK, FALSE when they are characters
    // such as '/'.
    BOOL virtualKey;
    BOOL ctrl;
};

// The order matters twice: the layout follows it, and HandleKey stops at the first match, so these
// keys win over function and custom keys, which are inserted later.
const StandardKey kStandardKeys[] = {
    {CUIXCalculator::cmdBackspace, -1, VK_BACK, 0, TRUE, FALSE},
    {CUIXCalculator::cmdMemoryClear, -1, 0x4C, 0x6C, TRUE, TRUE},
    {CUIXCalculator::cmdMemoryRecall, -1, 0x52, 0x72, TRUE, TRUE},
    {CUIXCalculator::cmdMemoryAdd, -1, 0x50, 0x70, TRUE, TRUE},
    {CUIXCalculator::cmdClear, -1, VK_ESCAPE, 0, TRUE, FALSE},
    {CUIXCalculator::cmdClearEntry, -1, VK_DELETE, 0, TRUE, FALSE},
    {0, 7}, {0, 8}, {0, 9},
    {CUIXCalculator::cmdDivide, -1, _T('/'), 0, FALSE, FALSE},
    {CUIXCalculator::cmdMultiply, -1, _T('*'), 0, FALSE, FALSE},
    {0, 4}, {0, 5}, {0, 6},
    {CUIXCalculator::cmdSign, -1, VK_F9, 0, TRUE, FALSE},
    {CUIXCalculator::cmdSubtract, -1, _T('-'), 0, FALSE, FALSE},
    {0, 1}, {0, 2}, {0, 3},
    {CUIXCalculator::cmdSqrt, -1, _T('@'), 0, FALSE, FALSE},
    {CUIXCalculator::cmdAdd, -1, _T('+'), 0, FALSE, FALSE},
    {0, 0},
    {CUIXCalculator::cmdPoint, -1, _T('.'), _T(','), FALSE, FALSE},
    {CUIXCalculator::cmdEquals, -1, VK_RETURN, 0, TRUE, FALSE},
    {CUIXCalculator::cmdPercent, -1, _T('%'), 0, FALSE, FALSE},
    {CUIXCalculator::cmdReciprocal, -1, _T('R'), _T('r'), FALSE, FALSE},
};

// The ids are written as numbers and must stay in step with the Command enum: 1 is cmdClearEntry,
// 16 is cmdBackspace, 50 is cmdSin. Inserting an enum member in the middle would shift the
// captions onto the wrong keys.
const struct
{
    UINT command;
    LPCTSTR caption;
} kCaptions[] = {
    {1, _T("CE")},   {2, _T("C")},    {3, _T("MC")},   {4, _T("MR")},   {5, _T("M+")},   {6, _T("+")},
    {7, _T("-")},    {8, _T("*")},    {9, _T("/")},    {10, _T("+/-")}, {11, _T(".")},   {12, _T("Sqrt")},
    {13, _T("%")},   {14, _T("=")},   {15, _T("1/x")}, {16, _T("<-")},  {50, _T("Sin")}, {51, _T("Cos")},
    {52, _T("Tan")}, {53, _T("X^2")}, {54, _T("X^3")}, {55, _T("Exp")}, {56, _T("10^x")}, {57, _T("Ln")},
    {58, _T("Log")}, {59, _T("Pi")},
};

double ReadNumber(const CString& strText)
{
    double dbl = 0;
    // Text that does not begin with a number counts as 0, while an unfinished entry such as "3."
    // reads as 3.
    if (_stscanf(strText, _T("%lf"), &dbl) != 1)
        return 0;
    return dbl;
}

// The key a custom caption's mnemonic gives: the upper-cased character after its first '&', unless the '&'
// ends the caption.
UINT MnemonicOf(const CString& strCaption)
{
    int iAmp = strCaption.Find(_T('&'));
    if (iAmp < 0 || iAmp == strCaption.GetLength() - 1)
        return 0;
    TCHAR ch = strCaption[iAmp + 1];
    ::CharUpperBuff(&ch, 1);
    return ch;
}

// Removes the zeros that end the fraction of a fixed-point number, then a point left alone at the end. Text
// without a fraction (a whole number printed without decimals, an exponent form) keeps every digit.
void TrimFraction(CString& strText)
{
    int iPoint = strText.Find(_T('.'));
    if (iPoint < 0)
        return;
    for (int i = iPoint + 1; i < strText.GetLength(); i++) {
        if (!_istdigit(strText[i]))
            return;
    }
    // The point stops the trimming, so zeros of the whole part survive: "100.000" becomes "100."
    // and then "100".
    strText.TrimRight(_T('0'));
    if (strText.Right(1) == _T("."))
        strText.Delete(strText.GetLength() - 1);
}

} // namespace

CUIXCalculator::CUIXCalculator() : value(0), commandId(0), ownerEdit(NULL)
{
    ResetState();
}

CUIXCalculator::CUIXCalculator(double dblValue, UINT uiCommandId, CUIXEdit* pEdit)
    : value(dblValue), commandId(uiCommandId), ownerEdit(pEdit)
{
    ResetState();
}

CUIXCalculator::~CUIXCalculator() = default;

// Leaves value, commandId and ownerEdit alone, since the constructors have set them already. The
// display format must be set before FormatDisplayText, which prints the value with it.
void CUIXCalculator::ResetState()
{
    error = pendingOperator = afterEquals = 0;
    newEntry = TRUE;
    operand = memory = 0;
    verticalMargin = horizontalMargin = kDefaultMargin;
    displayRect.SetRectEmpty();
    rows = columns = kDefaultGrid;
    displayFormat = kDefaultDisplayFormat;
    Locked = TRUE;
    InitCaptionMap();
    FormatDisplayText();
}

//////////////////////////////////////////////////////////////////////////////
// Caption table

void CUIXCalculator::InitCaptionMap()
{
    // A table with any entry counts as filled, so captions the program has changed are not
    // overwritten when another keypad is constructed.
    if (!captionMap.IsEmpty())
        return;
    for (const auto& entry : kCaptions)
        captionMap.SetAt(entry.command, entry.caption);
}

CString CUIXCalculator::GetCaption(UINT uiCmd)
{
    // This method is static and can be called before any keypad has filled the table.
    InitCaptionMap();
    CString strCaption;
    captionMap.Lookup(uiCmd, strCaption);
    return strCaption;
}

//////////////////////////////////////////////////////////////////////////////
// Programming interface

void CUIXCalculator::SetValue(double dblValue)
{
    value = dblValue;
    FormatDisplayText();
    RefreshDisplay();
}

// Without a window the new lists are just kept; BuildKeypad reads them when it next runs with one.
void CUIXCalculator::RebuildKeys()
{
    if (GetSafeHwnd() == NULL)
        return;
    BuildKeypad();
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXCalculator::SetCustomCommands(const CStringList& captions)
{
    customCaptions.RemoveAll();
    // AddTail takes a non-const list pointer but only copies the strings from it, hence the cast.
    customCaptions.AddTail(const_cast<CStringList*>(&captions));
    RebuildKeys();
}

void CUIXCalculator::SetFunctionCommands(const CList<UINT, UINT>& ids)
{
    functionIds.RemoveAll();
    for (POSITION pos = ids.GetHeadPosition(); pos != NULL;)
        functionIds.AddTail(ids.GetNext(pos));
    RebuildKeys();
}

void CUIXCalculator::SetDisplayFormat(LPCTSTR lpszFormat)
{
    // The format is later used with a single double argument, so it must hold exactly one
    // conversion, and that for a double.
    displayFormat = lpszFormat;
    FormatDisplayText();
    RefreshDisplay();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXCalculator::OnCustomCommand(UINT)
{
}

//////////////////////////////////////////////////////////////////////////////
// Keys

void CUIXCalculator::BuildKeypad()
{
    if (GetSafeHwnd() == NULL)
        return;
    RemoveAllButtons();
    // The display has to be button 0, because RefreshDisplay looks for it there.
    InsertButton(new CCalculatorDisplay(displayText));
    for (const StandardKey& key : kStandardKeys) {
        if (key.command == 0)
            InsertButton(new CCalculatorButton(key.digit));
        else
            InsertButton(new CCalculatorButton(_T(""), key.command, key.firstKey, key.secondKey, key.virtualKey,
                                               key.ctrl));
    }
    for (POSITION pos = functionIds.GetHeadPosition(); pos != NULL;) {
        UINT uiCmd = functionIds.GetNext(pos);
        InsertButton(new CCalculatorButton(GetCaption(uiCmd), uiCmd, 0));
    }
    // Ids follow the position in the caption list: the first caption gets 100, the second 101.
    // Reordering the captions therefore changes which id a handler receives.
    UINT uiCustom = cmdFirstCustom;
    for (POSITION pos = customCaptions.GetHeadPosition(); pos != NULL; uiCustom++) {
        CString strCaption = customCaptions.GetNext(pos);
        InsertButton(new CCalculatorButton(strCaption, uiCustom, MnemonicOf(strCaption), 0, FALSE, FALSE, TRUE));
    }
    columns = kDefaultGrid;
    if (functionIds.IsEmpty() && customCaptions.IsEmpty())
        rows = kDefaultGrid;
    else // the keys below the display row, five to a row, the last row possibly short
        rows = (int)((double)GetCount() / kDefaultGrid + 0.5);
    // The new display was given only the text; this also brings back the memory mark and a
    // standing error.
    RefreshDisplay();
}

BOOL CUIXCalculator::HandleKey(UINT uiKey, BOOL bKeyDown)
{
    // Tested before the key search, because Esc is also the key of C; C gets it only in a keypad
    // without an owner edit.
    if (ownerEdit != NULL && uiKey == VK_ESCAPE) {
        ClosePopup();
        return TRUE;
    }
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, Buttons.GetNext(pos));
        if (pKey != NULL && pKey->MatchesKey(uiKey, bKeyDown)) {
            // Pressing "=" can close the popup from inside this call, so the method returns
            // without going on through the button list.
            HandleButtonClick(pKey);
            return TRUE;
        }
    }
    return FALSE;
}

// Called only when there is an owner edit. In a keypad used as a plain child control, the parent
// that would receive WM_CLOSE is the host window itself.
void CUIXCalculator::ClosePopup()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CLOSE);
}

//////////////////////////////////////////////////////////////////////////////
// Arithmetic

BOOL CUIXCalculator::HandleButtonClick(CUIXToolbarButton* pButton)
{
    CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    if (pKey == NULL)
        return FALSE;
    int nCommand = pKey->commandId;
    // In the error state only CE and C work; other keys are swallowed but still reported as
    // handled.
    if (error && nCommand != cmdClearEntry && nCommand != cmdClear)
        return TRUE;

    if (nCommand >= cmdFirstCustom) {
        ApplyPendingOperation();
        // The pending operation is done: a following "=" must not apply it a second time.
        pendingOperator = 0;
        FormatDisplayText();
        RefreshDisplay();
        if (ownerEdit != NULL)
            ownerEdit->OnCalculatorExtraCommand(this, nCommand);
        else
            OnCustomCommand(nCommand);
        // The handler may have changed the value, so it is formatted again, and the next digit
        // starts a new number instead of extending it.
        newEntry = TRUE;
        FormatDisplayText();
        RefreshDisplay();
        return TRUE;
    }
    // Any key but "=" ends the repetition, so subtraction and division take their operands in the
    // usual order again.
    if (nCommand != cmdEquals)
        afterEquals = FALSE;
    if (pKey->digit >= 0) {
        EnterDigit(pKey->digit);
        return TRUE;
    }

    // Cases that return take care of the display themselves; those that break share the formatting
    // at the end. Typed text must not be formatted, as that would turn "1." back into "1".
    switch (nCommand) {
    case cmdMemoryClear:
        memory = 0;
        RefreshDisplay();
        return TRUE;
    case cmdAdd:
    case cmdSubtract:
    case cmdMultiply:
    case cmdDivide:
        // Typing 2 + 3 * applies the addition first, and 5 becomes the left operand. In 2 + * 3 no
        // number was typed between the operators, so the second one merely replaces the first and
        // the result is 6. After "=" newEntry is also TRUE, which keeps the finished operation
        // from running again.
        if (!newEntry) {
            ApplyPendingOperation();
            FormatDisplayText();
            RefreshDisplay();
        }
        pendingOperator = nCommand;
        operand = value;
        newEntry = TRUE;
        return TRUE;
    case cmdPoint:
        if (newEntry) {
            value = 0;
            displayText = _T("0.");
            newEntry = FALSE;
        }
        if (displayText.Find(_T('.')) < 0)
            displayText += _T('.');
        RefreshDisplay();
        return TRUE;
    case cmdBackspace:
        if (!error && !newEntry) {
            if (displayText.GetLength() <= 1)
                displayText = _T("0");
            else
                displayText.Delete(displayText.GetLength() - 1);
            value = ReadNumber(displayText);
        }
        RefreshDisplay();
        return TRUE;
    case cmdEquals: {
        // Saved first because ApplyPendingOperation overwrites value with the result.
        double dblRight = value;
        ApplyPendingOperation();
        // Keeps the right operand for a repeated "=": 2 + 3 = gives 5 and stores 3, and the next
        // "=" gives 8. On that second press newEntry is TRUE, so the 3 stays.
        if (!newEntry)
            operand = dblRight;
        newEntry = TRUE;
        afterEquals = TRUE;
        // After an error such as a division by zero the popup stays open and goes on to show the
        // error text.
        if (ownerEdit != NULL && !error) {
            CString strEdit;
            ownerEdit->GetWindowText(strEdit);
            // displayText still holds the typed right operand here, so the result must be
            // formatted before the comparison. The edit is written and its owner notified only
            // when the text differs.
            FormatDisplayText();
            if (strEdit != displayText) {
                ownerEdit->SetWindowText(displayText);
                ownerEdit->NotifyOwnerOfChange();
            }
            ClosePopup();
            return TRUE;
        }
        break;
    }
    default:
        ApplyCommand(nCommand);
        break;
    }
    FormatDisplayText();
    RefreshDisplay();
    return TRUE;
}

void CUIXCalculator::ApplyCommand(int nCommand)
{
    switch (nCommand) {
    case cmdClear:
        operand = 0;
        pendingOperator = 0;
        [[fallthrough]]; // C also clears the entry
    case cmdClearEntry:
        // The value must be reset along with the error flag: a value that is not finite would set
        // the error again when the caller formats it. CE alone keeps the pending operation, so 2 +
        // 9 CE 3 = still gives 5.
        value = 0;
        displayText = _T("0");
        error = FALSE;
        newEntry = TRUE;
        afterEquals = FALSE;
        return;
    case cmdMemoryRecall:
        value = memory;
        newEntry = TRUE;
        return;
    case cmdMemoryAdd:
        ApplyPendingOperation();
        // As for the custom keys: the operation is done and must not run again at "=".
        pendingOperator = 0;
        memory += value;
        break;
    case cmdSign: value = -value; break;
    case cmdSqrt:
        if (value < 0) {
            error = TRUE;
            return;
        }
        value = sqrt(value);
        break;
    case cmdPercent:
        // Takes the percentage of the left operand: in 200 + 10 % the value becomes 10 * 200 / 100
        // = 20, and "=" then gives 220.
        value = value * operand / 100;
        break;
    case cmdReciprocal:
        if (value == 0) {
            error = TRUE;
            return;
        }
        value = 1 / value;
        break;
    case cmdSin: value = sin(value); break;
    case cmdCos: value = cos(value); break;
    case cmdTan: value = tan(value); break;
    case cmdSquare: value = value * value; break;
    case cmdCube: value = value * value * value; break;
    case cmdExp: value = exp(value); break;
    case cmdPow10: value = pow(10.0, value); break;
    case cmdLn:
    case cmdLog:
        // Only zero is tested here; a negative value yields NaN, which FormatDisplayText turns
        // into the error state.
        if (value == 0) {
            error = TRUE;
            return;
        }
        value = nCommand == cmdLn ? log(value) : log10(value);
        break;
    case cmdPi: value = kPi; break;
    default:
        // Other ids below the custom range do nothing.
        return;
    }
    // The result counts as finished, so the next digit replaces it rather than being appended.
    newEntry = TRUE;
}

void CUIXCalculator::ApplyPendingOperation()
{
    switch (pendingOperator) {
    case cmdAdd:
        value = operand + value;
        break;
    case cmdSubtract:
        // After "=" value holds the previous result and operand the repeated right operand, so the
        // sides swap: 10 - 3 = gives 7, and the next "=" computes 7 - 3 = 4. Division below swaps
        // in the same way.
        value = afterEquals ? value - operand : operand - value;
        break;
    case cmdMultiply:
        value = operand * value;
        break;
    case cmdDivide:
        if (!afterEquals) {
            if (value == 0)
                error = TRUE;
            else
                value = operand / value;
        } else {
            if (operand == 0)
                error = TRUE;
            else
                value = value / operand;
        }
        break;
    default:
        break;
    }
}

void CUIXCalculator::EnterDigit(int nDigit)
{
    if (error)
        return;
    if (newEntry) {
        value = 0;
        displayText = _T("0");
        newEntry = FALSE;
    }
    // Drops a leading zero, so 0 followed by 7 shows "7"; "0." does not match and keeps its zero.
    if (displayText == _T("0"))
        displayText.Empty();
    displayText.AppendFormat(_T("%d"), nDigit);
    // The text leads and the value follows during entry. Formatting instead would shorten "1.0" to
    // "1", and a following 5 would give 15 instead of 1.05.
    value = ReadNumber(displayText);
    RefreshDisplay();
}

void CUIXCalculator::FormatDisplayText()
{
    if (value == 0)
        value = 0; // no "-0" on the display
    if (fabs(value) > kLargestPlainValue) {
        displayText.Format(_T("%le"), value);
    } else {
        displayText.Format(displayFormat, value);
        TrimFraction(displayText);
    }
    // Catches overflow and undefined results from any operation in one place. The redraw is needed
    // because the caller may have no refresh of its own.
    if (!std::isfinite(value)) {
        error = TRUE;
        RefreshDisplay();
    }
}

void CUIXCalculator::RefreshDisplay()
{
    // There is no display button until BuildKeypad has run, for instance while the constructor
    // formats the first value.
    CCalculatorDisplay* pDisplay = DYNAMIC_DOWNCAST(CCalculatorDisplay, GetButton(0));
    if (pDisplay == NULL)
        return;
    // The error text replaces only what is shown; displayText itself is unchanged.
    pDisplay->Text = error ? CString(kErrorText) : displayText;
    pDisplay->memory = memory != 0;
    if (GetSafeHwnd() != NULL)
        RedrawWindow(&pDisplay->Rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXCalculator::Serialize(CArchive& ar)
{
    CUIXPopupMenuBar::Serialize(ar);
    if (ar.IsLoading()) {
        // The base class reads the bar, then the buttons are built anew from the key tables and
        // laid out. The calculator's own state, such as value and memory, is not archived here.
        BuildKeypad();
        AdjustLocations();
    }
}
