// The masked edit's keyboard editing: caret movement by groups, typing over input positions, deleting inside
// runs.
#include "UIXMaskEdit.h"

#include "UIXMessageBeep.h"

#include <algorithm>
#include <cwctype>

namespace {

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the result
// negative. It gives the state as of the message being handled.
BOOL IsKeyHeld(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0;
}

} // namespace

void CUIXMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nGroupStart, nGroupEnd;
    // The caret handlers below rely on this check: they use the group they look up without testing
    // it for -1 again.
    GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
    if (nGroupStart == -1) {
        // A template without input positions takes no key at all.
        UIXMessageBeep();
        return;
    }
    const BOOL bReadOnly = (GetStyle() & ES_READONLY) != 0;
    const BOOL bShift = IsKeyHeld(VK_SHIFT);
    const BOOL bCtrl = IsKeyHeld(VK_CONTROL);
    switch (nChar) {
    // In this switch a break passes the key on to the edit control and a return consumes it. A
    // read-only edit therefore leaves the editing keys to the control, while the caret keys still
    // move by groups.
    case VK_BACK:
        if (bReadOnly)
            break;
        DeleteChars(TRUE);
        return;
    case VK_DELETE:
        if (bReadOnly)
            break;
        // Shift+Delete cuts. The edit control would cut inside its own key handling, past the mask's clipboard
        // handling, and leave the value behind what it shows.
        if (bShift)
            SendMessage(WM_CUT);
        else
            DeleteChars(FALSE);
        return;
    case VK_INSERT:
        // Ctrl+Insert is the control's own copy command, so it goes on to the base class.
        if (bReadOnly || bCtrl)
            break;
        // Shift+Insert pastes, through the mask's paste for the same reason as Shift+Delete.
        if (bShift) {
            SendMessage(WM_PASTE);
            return;
        }
        // Typing always overwrites input positions: no insert mode to switch.
        if (mask.IsEmpty())
            break;
        return;
    case VK_HOME:
        OnHomeKey(bShift);
        return;
    case VK_END:
        OnEndKey(bShift);
        return;
    case VK_LEFT:
    case VK_UP:
        OnLeftKey(bShift, bCtrl);
        return;
    case VK_RIGHT:
    case VK_DOWN:
        OnRightKey(bShift, bCtrl);
        return;
    default:
        break;
    }
    CUIXEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUIXMaskEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nStart, nEnd;
    // Read before the base class runs, because the undo can move the selection and RevalidateText
    // is given the one from before it.
    GetSel(nStart, nEnd);
    CUIXEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
    // Alt+Backspace is the edit control's own undo: what it brings back must fit the mask, and becomes the value.
    if (nChar == VK_BACK)
        RevalidateText(TRUE, nStart, nEnd);
}

//////////////////////////////////////////////////////////////////////////////
// Caret movement

void CUIXMaskEdit::GetGroupLeftOf(int nStart, int& nGroupStart, int& nGroupEnd) const
{
    // Where nothing is found to the left, the first group of the text stands in. With input
    // positions at 1..4 and 6..9, Home from the literal at 0 thus goes forward to 1.
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
}

void CUIXMaskEdit::GetGroupRightOf(int nEnd, int& nGroupStart, int& nGroupEnd) const
{
    GetGroupBounds(nGroupStart, nGroupEnd, nEnd, TRUE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, value.GetLength(), FALSE);
}

// Moves just the drawn caret and leaves the selection alone. The focus test is needed because the
// windows of a thread share one system caret.
void CUIXMaskEdit::ShowCaretAt(int nPos)
{
    // A selection keeps the caret at its end; a selection grown leftwards shows it at its start.
    if (::GetFocus() == m_hWnd) {
        CPoint pt = PosFromChar(nPos);
        ::SetCaretPos(pt.x, pt.y);
    }
}

void CUIXMaskEdit::SelectGroupAt(int nPos, BOOL bForward, int nStart, int nEnd)
{
    // A negative nPos skips the search and leaves -1 here, so callers pass -1 when there is no
    // room left to look. A group that is already exactly the selection beeps as well, since
    // nothing would change.
    int nGroupStart = -1, nGroupEnd = 0;
    if (nPos >= 0)
        GetGroupBounds(nGroupStart, nGroupEnd, nPos, bForward);
    if (nGroupStart == -1 || (nGroupStart == nStart && nGroupEnd == nEnd))
        UIXMessageBeep();
    else
        SelectRange(nGroupStart, nGroupEnd);
}

void CUIXMaskEdit::OnHomeKey(BOOL bShift)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupLeftOf(nStart, nGroupStart, nGroupEnd);
    if (bShift) {
        // An active mask cuts the selection off at the end of the group. With groups 1..4 and
        // 6..9, a selection of 3..8 becomes 1..4, because one that crosses a literal could not be
        // deleted as a whole.
        SelectRange(nGroupStart, maskActive ? std::min(nEnd, nGroupEnd) : nEnd);
        ShowCaretAt(nGroupStart);
    } else {
        SelectRange(nGroupStart, nGroupStart);
    }
}

void CUIXMaskEdit::OnEndKey(BOOL bShift)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    // The group is looked up from the selection's end, not its start. With groups 1..4 and 6..9, a
    // selection of 3..8 finds 6..9, and Shift+End under an active mask selects 6..9.
    GetGroupRightOf(nEnd, nGroupStart, nGroupEnd);
    if (bShift)
        SelectRange(maskActive ? std::max(nStart, nGroupStart) : nStart, nGroupEnd);
    else
        SelectRange(nGroupEnd, nGroupEnd);
}

// Puts the caret at the end of the group before nStart. From 6, with groups 1..4 and 6..9, the
// search starts at 5, finds 1..4 and sets the caret to 4. On FALSE the caret has not moved, and
// the caller decides whether to beep.
BOOL CUIXMaskEdit::JumpToPreviousGroup(int nStart)
{
    if (nStart <= 1)
        return FALSE;
    int nPrevStart, nPrevEnd;
    GetGroupBounds(nPrevStart, nPrevEnd, nStart - 1, FALSE);
    // A group that ends at or after nStart does not lie to the left, so it does not count as a
    // jump.
    if (nPrevStart == -1 || nPrevEnd >= nStart)
        return FALSE;
    SelectRange(nPrevEnd, nPrevEnd);
    return TRUE;
}

// Puts the caret at the start of the group after nCaret. From 4, with groups 1..4 and 6..9, the
// search starts at 5 and sets the caret to 6. On FALSE the caret stays where it was.
BOOL CUIXMaskEdit::JumpToNextGroup(int nCaret)
{
    if (nCaret >= value.GetLength() - 1)
        return FALSE;
    int nNextStart, nNextEnd;
    GetGroupBounds(nNextStart, nNextEnd, nCaret + 1, TRUE);
    // One test covers two cases: -1 when no group follows, and the group the caret is already in.
    if (nNextStart <= nCaret)
        return FALSE;
    SelectRange(nNextStart, nNextStart);
    return TRUE;
}

void CUIXMaskEdit::OnLeftKey(BOOL bShift, BOOL bCtrl)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupLeftOf(nStart, nGroupStart, nGroupEnd);
    if (bShift) {
        // The clamp stops the selection from growing over a literal. In group 6..9 a start of 7
        // moves to 6, and a start of 6 stays there, since max(6, 5) is 6.
        int nNewStart = maskActive ? std::min(std::max(nGroupStart, nStart - 1), nGroupEnd) : std::max(0, nStart - 1);
        SelectRange(nNewStart, nEnd);
        ShowCaretAt(nNewStart);
    } else if (bCtrl) {
        SelectGroupAt(nStart > 1 ? nStart - 1 : -1, FALSE, nStart, nEnd);
    } else if (nStart != nGroupStart) {
        // The upper bound matters when the caret stands beyond the group: from 6 with group 1..4,
        // min(max(1, 5), 4) puts it at 4, the group's end.
        int nCaret = std::min(std::max(nGroupStart, nStart - 1), nGroupEnd);
        SelectRange(nCaret, nCaret);
    } else if (!JumpToPreviousGroup(nStart)) {
        UIXMessageBeep();
    }
}

void CUIXMaskEdit::OnRightKey(BOOL bShift, BOOL bCtrl)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupRightOf(nEnd, nGroupStart, nGroupEnd);
    const int nLength = value.GetLength();
    if (bShift) {
        // Mirrors the left key: in group 1..4 an end of 3 grows to 4, and an end of 4 stays at 4.
        // Without an active mask the text length is the limit.
        int nNewEnd = maskActive ? std::max(nGroupStart, std::min(nEnd + 1, nGroupEnd)) : std::min(nEnd + 1, nLength);
        SelectRange(nStart, nNewEnd);
    } else if (bCtrl) {
        SelectGroupAt(nEnd < nLength - 1 ? nEnd + 1 : -1, TRUE, nStart, nEnd);
    } else if (nEnd != nGroupEnd) {
        int nCaret = std::max(nGroupStart, std::min(nEnd + 1, nGroupEnd));
        SelectRange(nCaret, nCaret);
    } else if (!JumpToNextGroup(nStart)) {
        UIXMessageBeep();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Typing

void CUIXMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (GetStyle() & ES_READONLY) {
        CUIXEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (!std::iswprint((wint_t)nChar) || IsKeyHeld(VK_CONTROL)) {
        // Backspace and Delete were handled when their keys went down.
        if ((nChar == VK_DELETE || nChar == VK_BACK) && !mask.IsEmpty())
            return;
        // Control characters (clipboard, undo) are the edit control's, and its result must fit the mask.
        int nStart, nEnd;
        // Taken before the control acts, since its handling can change the selection that
        // RevalidateText needs.
        GetSel(nStart, nEnd);
        DefaultAndRevalidate(nStart, nEnd);
        return;
    }
    TypeChar((TCHAR)nChar);
}

void CUIXMaskEdit::DefaultAndRevalidate(int nStart, int nEnd)
{
    // Default hands the control the message now being processed, so this may be called just from
    // within the handling of a key or character message.
    Default();
    RevalidateText(TRUE, nStart, nEnd);
}

// Makes the same change in the control's text and in value, which must stay equal. Callers pass a
// strText exactly as long as the range, so the literals behind it keep their positions. With value
// "(12_)", replacing 3..4 by "5" gives "(125)".
void CUIXMaskEdit::ReplaceRange(int nStart, int nEnd, const CString& strText, int nCaret)
{
    SelectRange(nStart, nEnd);
    ReplaceSel(strText, TRUE);
    value = value.Left(nStart) + strText + value.Mid(nEnd);
    SelectRange(nCaret, nCaret);
}

// Returns the length of the run at nStart if the selection fits in it. Otherwise it beeps, shrinks
// the selection to the run and returns -1, on which callers must change nothing. A selection of
// 2..6 with a run of 3 shrinks to 2..5.
int CUIXMaskEdit::RunCoveringSelection(int nStart, int nEnd)
{
    const int nRun = RunLength(nStart);
    if (nRun >= nEnd - nStart)
        return nRun;
    UIXMessageBeep();
    SelectRange(nStart, nStart + nRun);
    return -1;
}

void CUIXMaskEdit::TypeChar(TCHAR chChar)
{
    const DWORD dwStyle = GetStyle();
    // The case is changed first, so that the mask check and the stored text both see the converted
    // character.
    if (dwStyle & ES_UPPERCASE)
        chChar = (TCHAR)std::towupper((wint_t)chChar);
    else if (dwStyle & ES_LOWERCASE)
        chChar = (TCHAR)std::towlower((wint_t)chChar);

    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
    if (nStart > nGroupEnd) {
        // Past the last input position; with no group at all this deselects.
        UIXMessageBeep();
        SelectRange(nGroupStart, nGroupEnd);
        return;
    }
    // A selection wholly before the group collapses to a caret at its first input position: from a
    // literal at 5 with group 6..9, typing starts at 6.
    if (nEnd < nGroupStart) {
        nStart = nEnd = nGroupStart;
        SelectRange(nStart, nEnd);
    } else if (nStart < nGroupStart || nEnd > nGroupEnd) {
        // A selection that reaches over a border of the group is replaced by the whole group, so
        // the typed character takes the group's first position.
        nStart = nGroupStart;
        nEnd = nGroupEnd;
        SelectRange(nStart, nEnd);
    }

    // A caret under a mask overwrites one position. Without a mask, or for a selection without an
    // input template, the control does the edit and the result is checked afterwards. A selection
    // with a template is rebuilt by TypeOverSelection.
    if (nStart == nEnd && !mask.IsEmpty())
        TypeAtCaret(chChar, nStart, nGroupStart, nGroupEnd);
    else if (!IsInputAllowed(chChar, nStart))
        UIXMessageBeep();
    else if (nStart == nEnd || inputTemplate.IsEmpty())
        DefaultAndRevalidate(nStart, nEnd);
    else
        TypeOverSelection(chChar, nStart, nEnd);
}

void CUIXMaskEdit::TypeAtCaret(TCHAR chChar, int nCaret, int nGroupStart, int nGroupEnd)
{
    if (nCaret >= nGroupEnd || nCaret < nGroupStart) {
        // At the end of a group the character belongs to the next one; writing it here would
        // overwrite a literal.
        if (!JumpToNextGroup(nCaret)) {
            UIXMessageBeep();
            return;
        }
        int nEnd;
        // The jump moved the caret, so the position and the group bounds are both read again; the
        // checks and the closing jump below depend on them.
        GetSel(nCaret, nEnd);
        GetGroupBounds(nGroupStart, nGroupEnd, nCaret, TRUE);
    }
    if (!IsInputAllowed(chChar, nCaret)) {
        UIXMessageBeep();
        return;
    }
    // Filling the last position of a group moves the caret on past the literals: in group 1..4 a
    // character typed at 3 leaves it at 4, then at 6 if the next group starts there. With no next
    // group it stays at 4.
    ReplaceRange(nCaret, nCaret + 1, CString(chChar), nCaret + 1);
    if (nCaret + 1 == nGroupEnd)
        JumpToNextGroup(nCaret + 1);
}

void CUIXMaskEdit::TypeOverSelection(TCHAR chChar, int nStart, int nEnd)
{
    // The typed character takes the selection's first position; the rest of the run moves up behind it.
    const int nRun = RunCoveringSelection(nStart, nEnd);
    if (nRun < 0)
        return;
    // The three parts add up to nRun characters. With value "12345", selection 1..3 and a run of
    // 4, typing 9 gives "9" + "45" + one placeholder, and the caret goes to 2.
    CString strRun = CString(chChar) + value.Mid(nEnd, nStart + nRun - nEnd) + CString(placeholder, nEnd - nStart - 1);
    ReplaceRange(nStart, nStart + nRun, strRun, nStart + 1);
}

//////////////////////////////////////////////////////////////////////////////
// Deleting

void CUIXMaskEdit::DeleteChars(BOOL bBackspace)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    // Testing nEnd > 0 keeps an empty text, where start, end and length are all 0, from counting
    // as fully selected.
    if (nStart == 0 && nEnd > 0 && nEnd == value.GetLength() && !mask.IsEmpty()) {
        // Everything selected: every input position becomes a placeholder, the literals stay.
        SetMaskedText(_T(""), !setInputOnly);
        ShowValue();
        int nFirstStart, nFirstEnd;
        GetGroupBounds(nFirstStart, nFirstEnd, 0, TRUE);
        if (nFirstStart != -1)
            SelectRange(nFirstStart, nFirstStart);
        return;
    }
    int nGroupStart, nGroupEnd;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
    // A caret on a literal counts as outside its group as well: nothing there can be deleted.
    if (nGroupStart == -1 || nStart < nGroupStart || nEnd > nGroupEnd) {
        // Nothing is deleted on this press; selecting the group shows which positions a further
        // press would act on.
        UIXMessageBeep();
        SelectRange(nGroupStart, nGroupEnd);
    } else if ((nStart == nEnd && mask.IsEmpty()) || (nStart != nEnd && inputTemplate.IsEmpty())) {
        DefaultAndRevalidate(nStart, nEnd);
    } else if (nStart == nEnd) {
        DeleteOneChar(bBackspace, nStart, nGroupStart, nGroupEnd);
    } else {
        // The selected characters leave the run, the rest moves up and placeholders fill its end.
        const int nRun = RunCoveringSelection(nStart, nEnd);
        // With value "12345", selection 1..3 and a run of 4, the run becomes "45" plus two
        // placeholders, so its length is kept and the caret stays at 1.
        if (nRun >= 0)
            ReplaceRange(nStart, nStart + nRun,
                         value.Mid(nEnd, nStart + nRun - nEnd) + CString(placeholder, nEnd - nStart), nStart);
    }
}

void CUIXMaskEdit::DeleteOneChar(BOOL bBackspace, int nCaret, int nGroupStart, int nGroupEnd)
{
    // At the start of a group Backspace just steps over the literals to the end of the previous
    // group; the next press deletes there.
    if (bBackspace && nCaret == nGroupStart) {
        if (!JumpToPreviousGroup(nCaret))
            UIXMessageBeep();
        return;
    }
    if (!bBackspace && nCaret == nGroupEnd) {
        UIXMessageBeep();
        return;
    }
    const int nDeleted = bBackspace ? nCaret - 1 : nCaret;
    const int nRun = RunLength(nDeleted);
    for (int i = nDeleted; i < nGroupEnd - nRun; i++) {
        if (value[i] != placeholder && !MatchesMaskChar(value[i], MaskLetterAt(i))) {
            UIXMessageBeep();
            return;
        }
    }
    // Closes the gap within the run: in "12345", deleting position 1 of a run of 4 writes "345"
    // and one placeholder over 1..5. The caret ends at the deleted position for both keys.
    ReplaceRange(nDeleted, nDeleted + nRun, value.Mid(nDeleted + 1, nRun - 1) + CString(placeholder, 1), nDeleted);
}
