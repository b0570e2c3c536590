// The masked edit: mask model, text messages and the clipboard.
#include "UIXMaskEdit.h"

#include "UIXMessageBeep.h"

#include <algorithm>
#include <cwctype>

IMPLEMENT_DYNCREATE(CUIXMaskEdit, CUIXEdit)

BEGIN_MESSAGE_MAP(CUIXMaskEdit, CUIXEdit)
    ON_WM_CREATE()
    ON_MESSAGE(WM_SETTEXT, &CUIXMaskEdit::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CUIXMaskEdit::OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CUIXMaskEdit::OnGetTextLength)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SYSKEYDOWN()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT_EX(EN_SETFOCUS, &CUIXMaskEdit::OnSetFocusReflect)
    ON_MESSAGE(WM_PASTE, &CUIXMaskEdit::OnPaste)
    ON_MESSAGE(WM_CUT, &CUIXMaskEdit::OnCutClear)
    ON_MESSAGE(WM_CLEAR, &CUIXMaskEdit::OnCutClear)
END_MESSAGE_MAP()

namespace {

// The template character of an input position.
const TCHAR kInputMark = _T('_');

// Sets a flag for the lifetime of the scope and restores it afterwards.
class ScopedFlag
{
public:
    // The earlier value is saved because scopes nest: GetControlText inside RevalidateText must
    // leave internalUpdate set when it returns.
    explicit ScopedFlag(BOOL& bFlag) : m_flag(bFlag), m_saved(bFlag) { bFlag = TRUE; }
    ~ScopedFlag() { m_flag = m_saved; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    BOOL& m_flag;
    BOOL m_saved;
};

} // namespace

// With these defaults WM_GETTEXT leaves the literals out, while WM_SETTEXT expects them.
CUIXMaskEdit::CUIXMaskEdit()
    : getInputOnly(TRUE), setInputOnly(FALSE), placeholder(kInputMark), maskActive(FALSE), internalUpdate(FALSE),
      setTextGuard(FALSE)
{
}

CUIXMaskEdit::~CUIXMaskEdit() = default;

//////////////////////////////////////////////////////////////////////////////
// Mask model

BOOL CUIXMaskEdit::MatchesMaskChar(TCHAR chChar, TCHAR chMaskChar)
{
    const wint_t ch = (wint_t)chChar;
    switch (chMaskChar) {
    case _T('D'):
        return std::iswdigit(ch);
    case _T('d'):
        return std::iswdigit(ch) || std::iswspace(ch);
    case _T('C'):
        return std::iswalpha(ch);
    case _T('c'):
        return std::iswalpha(ch) || std::iswspace(ch);
    case _T('A'):
        return std::iswalnum(ch);
    case _T('a'):
        return std::iswalnum(ch) || std::iswspace(ch);
    case _T('*'):
        return std::iswprint(ch);
    case _T('+'):
        return chChar == _T('+') || chChar == _T('-') || std::iswspace(ch);
    default:
        // This also covers the 0 that MaskLetterAt gives for a position outside the mask.
        return FALSE;
    }
}

BOOL CUIXMaskEdit::IsInputAllowed(TCHAR chChar, int nPos)
{
    // Without a mask the position plays no part.
    if (mask.IsEmpty())
        return validChars.IsEmpty() || validChars.Find(chChar) >= 0;
    if (nPos < 0 || nPos >= inputTemplate.GetLength() || inputTemplate[nPos] != kInputMark)
        return FALSE;
    return MatchesMaskChar(chChar, MaskLetterAt(nPos)) && (validChars.IsEmpty() || validChars.Find(chChar) >= 0);
}

BOOL CUIXMaskEdit::IsPromptShown()
{
    // Placeholders are left out of the test, so a value made up of literals and placeholders
    // counts as empty. Unlike the base class, this asks for neither prompt nor search mode.
    return !promptText.IsEmpty() && ::GetFocus() != m_hWnd && GetInputChars(FALSE).IsEmpty();
}

void CUIXMaskEdit::SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chPlaceholder, LPCTSTR lpszValidChars)
{
    ASSERT(lpszMask != NULL && lpszInputTemplate != NULL);
    mask = lpszMask;
    inputTemplate = lpszInputTemplate;
    // The letters and the template go position by position.
    ASSERT(mask.IsEmpty() || mask.GetLength() == inputTemplate.GetLength());
    placeholder = chPlaceholder;
    SetValidChars(lpszValidChars);
    // The input positions show the placeholder; a "_" there would only be valid where the mask accepts it.
    value = TemplateWithPlaceholders();
    maskActive = !mask.IsEmpty();
}

void CUIXMaskEdit::SetValidChars(LPCTSTR lpszValidChars)
{
    validChars = lpszValidChars != NULL ? lpszValidChars : _T("");
}

BOOL CUIXMaskEdit::IsInputPosition(int nPos) const
{
    if (inputTemplate.IsEmpty())
        return TRUE;
    return nPos >= 0 && nPos < inputTemplate.GetLength() && inputTemplate[nPos] == kInputMark;
}

TCHAR CUIXMaskEdit::MaskLetterAt(int nPos) const
{
    return nPos >= 0 && nPos < mask.GetLength() ? mask[nPos] : 0;
}

CString CUIXMaskEdit::TemplateWithPlaceholders() const
{
    CString str = inputTemplate;
    for (int i = 0; i < str.GetLength(); i++)
        if (str[i] == kInputMark)
            str.SetAt(i, placeholder);
    return str;
}

int CUIXMaskEdit::RunLength(int nPos) const
{
    if (nPos < 0 || nPos >= value.GetLength() || !IsInputPosition(nPos))
        return 0;
    // The count starts at nPos, not at the run's beginning: with mask "DDAA" and template "____",
    // position 1 gives 1 and position 2 gives 2.
    const TCHAR chLetter = MaskLetterAt(nPos);
    int nEnd = nPos;
    while (nEnd < value.GetLength() && IsInputPosition(nEnd) && MaskLetterAt(nEnd) == chLetter)
        nEnd++;
    return nEnd - nPos;
}

int CUIXMaskEdit::CountLiteralsBefore(int nPos) const
{
    int nCount = 0;
    // The limit by the template's length lets callers pass INT_MAX to count all literals.
    for (int i = 0; i < std::min(nPos, inputTemplate.GetLength()); i++)
        if (inputTemplate[i] != kInputMark)
            nCount++;
    return nCount;
}

void CUIXMaskEdit::GetGroupBounds(int& nStart, int& nEnd, int nPos, BOOL bForward) const
{
    // These values are the answer for "no group" on the early returns below.
    nStart = -1;
    nEnd = 0;
    if (inputTemplate.IsEmpty()) {
        nStart = 0;
        nEnd = value.GetLength();
        return;
    }
    auto isInput = [this](int i) { return inputTemplate[i] == kInputMark; };
    // Stepping back first makes a position inside or right after a group find that group. In "(__)
    // __" position 3 gives 1..3, while position 4 has a literal on its left, skips ahead and gives
    // 5..7.
    if (bForward) {
        const int nLength = inputTemplate.GetLength();
        int p = std::max(0, std::min(nPos, nLength));
        while (p > 0 && isInput(p - 1))
            p--;
        while (p < nLength && !isInput(p))
            p++;
        if (p >= nLength)
            return;
        nStart = p;
        while (p < nLength && isInput(p))
            p++;
        nEnd = p;
        return;
    }
    // Backward, the end is found first. In "(__) __" position 4 moves left over the literals and
    // gives 1..3, position 5 stands at a group's start and gives 5..7, and position 0 gives none.
    const int nLength = std::min(inputTemplate.GetLength(), value.GetLength());
    int p = std::max(0, std::min(nPos, nLength));
    while (p < nLength && isInput(p))
        p++;
    while (p > 0 && !isInput(p - 1))
        p--;
    if (p == 0)
        return;
    nEnd = p;
    while (p > 0 && isInput(p - 1))
        p--;
    nStart = p;
}

CString CUIXMaskEdit::GetInputChars(BOOL bWithPlaceholders) const
{
    if (mask.IsEmpty())
        return value;
    CString str;
    const int nLength = std::min(inputTemplate.GetLength(), value.GetLength());
    for (int i = 0; i < nLength; i++) {
        // Leaving the placeholders out closes the gaps: with template "(__) __" and placeholder
        // "_", the value "(1_) 23" gives "1_23" with them and "123" without.
        if (inputTemplate[i] == kInputMark && (bWithPlaceholders || value[i] != placeholder))
            str += value[i];
    }
    return str;
}

BOOL CUIXMaskEdit::PassesValidChars(const CString& strText, BOOL bWithLiterals) const
{
    if (validChars.IsEmpty())
        return TRUE;
    const BOOL bTemplate = !inputTemplate.IsEmpty();
    for (int i = 0; i < strText.GetLength(); i++) {
        // With the literals a character stands at the template position of its own index; without them each
        // character fills the next input position, so none of them lands on a literal.
        if (bTemplate && bWithLiterals && i < inputTemplate.GetLength() && inputTemplate[i] != kInputMark)
            continue;
        // A placeholder marks an unfilled position, so it passes even when the valid characters do
        // not contain it.
        if (bTemplate && strText[i] == placeholder)
            continue;
        if (validChars.Find(strText[i]) < 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CUIXMaskEdit::SetMaskedText(LPCTSTR lpszText, BOOL bWithLiterals)
{
    const CString strText = lpszText != NULL ? lpszText : _T("");
    if (!mask.IsEmpty()) {
        // Template "(__) __" has 7 positions, 3 of them literals, so it takes up to 7 characters
        // with literals and 4 without.
        int nRoom = bWithLiterals ? mask.GetLength() : inputTemplate.GetLength() - CountLiteralsBefore(INT_MAX);
        if (strText.GetLength() > nRoom)
            return FALSE;
    }
    if (!PassesValidChars(strText, bWithLiterals))
        return FALSE;
    if (mask.IsEmpty()) {
        value = strText;
        return TRUE;
    }
    // The index k walks the template and t the text. With literals both advance together; without
    // them t waits while k passes a literal, so "1234" becomes "(12) 34". A short text such as
    // "12" ends the loop early and leaves "(12) __".
    CString strNew = TemplateWithPlaceholders();
    int t = 0;
    for (int k = 0; t < strText.GetLength() && k < inputTemplate.GetLength(); k++) {
        const TCHAR ch = strText[t];
        if (inputTemplate[k] == kInputMark) {
            // The placeholder is accepted under any mask letter, which lets a partly filled value
            // be stored again.
            if (ch != placeholder && !MatchesMaskChar(ch, MaskLetterAt(k)))
                return FALSE;
            strNew.SetAt(k, ch);
            t++;
        } else if (bWithLiterals) {
            if (ch != inputTemplate[k])
                return FALSE;
            t++;
        }
    }
    // The value is assigned after the whole text has passed, so a refusal halfway leaves the old
    // one untouched.
    value = strNew;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The edit control's text

CString CUIXMaskEdit::GetControlText()
{
    // Without the flag, GetWindowText would be answered by this class's own handlers from the
    // stored value, not from what the control holds.
    ScopedFlag update(internalUpdate);
    CString str;
    GetWindowText(str);
    return str;
}

void CUIXMaskEdit::ShowValue()
{
    ScopedFlag update(internalUpdate);
    SetWindowText(value);
}

void CUIXMaskEdit::SelectRange(int nStart, int nEnd)
{
    SendMessage(EM_SETSEL, (WPARAM)nStart, (LPARAM)nEnd);
    SendMessage(EM_SCROLLCARET);
}

void CUIXMaskEdit::CaretToGroupStart(int nPos)
{
    if (maskActive) {
        int nStart, nEnd;
        // Behind the last group's trailing literals the forward lookup finds nothing, and the
        // caret stays at the given position.
        GetGroupBounds(nStart, nEnd, nPos, TRUE);
        if (nStart != -1)
            nPos = nStart;
    }
    SelectRange(nPos, nPos);
}

BOOL CUIXMaskEdit::RevalidateText(BOOL bRestore, int nStart, int nEnd)
{
    // During an internal update the control's text may be half changed, so it is not checked.
    // FALSE then means "not stored" and comes without a beep.
    if (internalUpdate)
        return FALSE;
    ScopedFlag update(internalUpdate);
    if (SetMaskedText(GetControlText(), TRUE))
        return TRUE;
    UIXMessageBeep();
    if (bRestore) {
        // The flag set above lets this text reach the control without another check.
        SetWindowText(value);
        if (nStart != -1)
            SelectRange(nStart, nEnd);
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

int CUIXMaskEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText(value);
    return 0;
}

LRESULT CUIXMaskEdit::OnSetText(WPARAM, LPARAM lParam)
{
    if (setTextGuard || internalUpdate)
        return Default();
    // Default() repeats the current message with its original text. A value that differs must
    // therefore go out as a new WM_SETTEXT, which this guard passes straight to the control.
    ScopedFlag guard(setTextGuard);
    const CString strText = lParam != 0 ? (LPCTSTR)lParam : _T("");
    // On a refusal both the value and the control's text stay as they were.
    if (!SetMaskedText(strText, !setInputOnly))
        return FALSE;
    // The stored value may differ from the given text (literals added, placeholders filled in).
    if (value != strText)
        return SendMessage(WM_SETTEXT, 0, (LPARAM)(LPCTSTR)value);
    return Default();
}

LRESULT CUIXMaskEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    if (internalUpdate)
        return Default();
    LPTSTR pBuffer = (LPTSTR)lParam;
    if (wParam == 0 || pBuffer == NULL)
        return 0;
    const CString strText = getInputOnly ? GetInputChars(TRUE) : value;
    // The buffer size in wParam includes the terminator: a size of 5 takes 4 characters. The zero
    // check above keeps the subtraction from wrapping around. The result counts the characters
    // without the terminator.
    const size_t nCopy = std::min((size_t)wParam - 1, (size_t)strText.GetLength());
    memcpy(pBuffer, (LPCTSTR)strText, nCopy * sizeof(TCHAR));
    pBuffer[nCopy] = 0;
    return (LRESULT)nCopy;
}

LRESULT CUIXMaskEdit::OnGetTextLength(WPARAM, LPARAM)
{
    if (internalUpdate)
        return Default();
    // The choice must match the one in OnGetText, because callers size their buffer by this
    // length.
    return getInputOnly ? GetInputChars(TRUE).GetLength() : value.GetLength();
}

void CUIXMaskEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (maskActive) {
        int nStart, nEnd;
        GetSel(nStart, nEnd);
        int nGroupStart, nGroupEnd;
        // The selection is cut to the group at its start. In "(__) __" a drag over 0..7 becomes
        // 1..3. When no group follows the start, the one before it is used.
        GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
        if (nGroupStart == -1)
            GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
        if (nGroupStart != -1) {
            int nNewStart = std::min(std::max(nGroupStart, nStart), nGroupEnd);
            int nNewEnd = std::max(nGroupStart, std::min(nEnd, nGroupEnd));
            if (nNewStart != nStart || nNewEnd != nEnd)
                SelectRange(nNewStart, nNewEnd);
        }
    }
    CUIXEdit::OnLButtonUp(nFlags, point);
}

BOOL CUIXMaskEdit::OnSetFocusReflect()
{
    if (maskActive) {
        int nStart, nEnd;
        // The first group is selected, so typing replaces its content rather than starting at a
        // literal.
        GetGroupBounds(nStart, nEnd, 0, TRUE);
        SelectRange(nStart, nEnd);
    } else {
        SelectRange(0, -1);
    }
    // The parent hears of the focus too.
    return FALSE;
}

LRESULT CUIXMaskEdit::OnPaste(WPARAM, LPARAM)
{
    ScopedFlag update(internalUpdate);
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    // The control pastes first, so the inserted text can be read back as the stretch from the old
    // selection start to the new caret. The control's resulting text is then discarded and the new
    // one is built from the stored value.
    Default();
    int nNewStart, nNewEnd;
    GetSel(nNewStart, nNewEnd);
    const CString strPasted = GetControlText().Mid(nStart, std::max(0, nNewEnd - nStart));

    CString strBase = value;
    int nPastePos = nStart;
    if (setInputOnly) {
        strBase = GetInputChars(TRUE);
        // The position must be counted without literals too: in "(__) __" caret 5 has 3 literals
        // before it and becomes position 2 of the input characters.
        nPastePos -= CountLiteralsBefore(nStart);
    }
    // With a mask the pasted characters overwrite; without one they replace the selection.
    CString strNew = strBase.Left(nPastePos) + strPasted;
    // Pasting 2 characters at position 1 of a masked value keeps the rest from 3 on. Without a
    // mask, a paste over the selection 1..4 keeps the rest from 4 on, whatever the pasted length.
    int nRest = nPastePos + (mask.IsEmpty() ? nEnd - nStart : strPasted.GetLength());
    if (nRest < strBase.GetLength())
        strNew += strBase.Mid(nRest);

    // A paste is taken whole or not at all: one character that does not fit, or too great a
    // length, refuses it.
    BOOL bAccepted = SetMaskedText(strNew, !setInputOnly);
    if (!bAccepted)
        UIXMessageBeep();
    // This is needed in both cases, because the control still shows its own version of the paste.
    SetWindowText(value);
    if (!bAccepted)
        SelectRange(nStart, nEnd);
    else if (maskActive)
        CaretToGroupStart(nStart);
    else
        SelectRange(nStart + strPasted.GetLength(), nStart + strPasted.GetLength());
    return 0;
}

LRESULT CUIXMaskEdit::OnCutClear(WPARAM, LPARAM)
{
    ScopedFlag update(internalUpdate);
    int nStart, nEnd;
    // The selection is read before Default() removes it, since the caret is placed from its start
    // afterwards.
    GetSel(nStart, nEnd);
    Default();
    // A refusal (literals would move) shows the old value again; the clipboard keeps what the cut put there.
    if (!SetMaskedText(GetControlText(), TRUE))
        UIXMessageBeep();
    // With template "(__) __" and digit letters, cutting 5..7 from "(12) 34" leaves "(12) ", which
    // is accepted and shown as "(12) __". Cutting 1..3 leaves "() 34", where the literal stands at
    // an input position, so the old value returns.
    SetWindowText(value);
    CaretToGroupStart(nStart);
    return 0;
}
