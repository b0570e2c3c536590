// The masked edit's keyboard editing: caret movement by groups, typing over input positions, deleting inside
// runs.
#include "UIXMaskEdit.h"

#include "UIXMessageBeep.h"

#include <algorithm>
#include <cwctype>

namespace {

BOOL IsKeyHeld(int nVirtKey)
{
    // GetKeyState sets the high bit of its SHORT while the key is down, which makes the result
    // negative. It reports the state as of the message being handled, so a key released since then
    // still counts as held.
    return ::GetKeyState(nVirtKey) < 0;
}

} // namespace

// A case that returns has used up the key; a case that breaks leaves it to the edit control's own
// handling at the end. Read-only edits therefore still get caret movement from here, while their
// editing keys fall through.
void CUIXMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nGroupStart, nGroupEnd;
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
    case VK_BACK:
        if (bReadOnly)
            break;
        DeleteBeforeCaret();
        return;
    case VK_DELETE:
        if (bReadOnly)
            break;
        // Shift+Delete cuts. The edit control would cut inside its own key handling, past the mask's clipboard
        // handling, and leave the value behind what it shows.
        if (bShift)
            SendMessage(WM_CUT);
        else
            DeleteAtCaret();
        return;
    case VK_INSERT:
        // Ctrl+Insert is the edit control's copy and changes nothing, so it passes through even
        // with a mask.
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
    // The selection is read before the base call because undo can move it; RevalidateText gets the
    // range from before the change.
    GetSel(nStart, nEnd);
    CUIXEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
    // Alt+Backspace is the edit control's own undo: what it brings back must fit the mask, and becomes the value.
    if (nChar == VK_BACK)
        RevalidateText(TRUE, nStart, nEnd);
}

//////////////////////////////////////////////////////////////////////////////
// Caret movement

void CUIXMaskEdit::OnHomeKey(BOOL bShift)
{
    // Home stays within a group: the search runs backwards from the selection start, and only when
    // nothing lies there does the first group of the text serve. With input at 0-2 and 3-5 and the
    // caret at 4, the caret goes to 3.
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
    if (!bShift) {
        SelectRange(nGroupStart, nGroupStart);
        return;
    }
    // With an active mask the selection may not leave the group, so its end is cut back to the
    // group's end.
    SelectRange(nGroupStart, maskActive ? std::min(nEnd, nGroupEnd) : nEnd);
    // The selection keeps the caret at its end; the user extended it leftwards, so show the caret at its start.
    if (::GetFocus() == m_hWnd) {
        CPoint pt = PosFromChar(nGroupStart);
        ::SetCaretPos(pt.x, pt.y);
    }
}

void CUIXMaskEdit::OnEndKey(BOOL bShift)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    // The mirror of Home: the search runs forward from the selection end and falls back to the
    // last group, found backwards from the end of the text.
    GetGroupBounds(nGroupStart, nGroupEnd, nEnd, TRUE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, value.GetLength(), FALSE);
    if (bShift)
        SelectRange(maskActive ? std::max(nStart, nGroupStart) : nStart, nGroupEnd);
    else
        SelectRange(nGroupEnd, nGroupEnd);
}

// Puts the caret at the end of the group before nStart, and answers FALSE without moving it when
// there is none. In "12/34" a caret at 3 searches from 2, finds 0-2 and lands on 2. A group ending
// at or after nStart is the one the caret is already in, so it does not count.
BOOL CUIXMaskEdit::JumpToPreviousGroup(int nStart)
{
    if (nStart <= 1)
        return FALSE;
    int nPrevStart, nPrevEnd;
    GetGroupBounds(nPrevStart, nPrevEnd, nStart - 1, FALSE);
    if (nPrevStart == -1 || nPrevEnd >= nStart)
        return FALSE;
    SelectRange(nPrevEnd, nPrevEnd);
    return TRUE;
}

// Puts the caret at the start of the next group, or answers FALSE and leaves it alone. In "12/34"
// a caret at 2 searches from 3 and lands on 3. The test for a start at or before the caret also
// covers the -1 of a search that found nothing.
BOOL CUIXMaskEdit::JumpToNextGroup(int nCaret)
{
    if (nCaret >= value.GetLength() - 1)
        return FALSE;
    int nNextStart, nNextEnd;
    GetGroupBounds(nNextStart, nNextEnd, nCaret + 1, TRUE);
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
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
    if (bShift) {
        // Only the start moves, and with an active mask it stops at the group's edges: in the
        // group 3-5 a start of 3 stays at 3. Without one it can run down to 0.
        int nNewStart = maskActive ? std::min(std::max(nGroupStart, nStart - 1), nGroupEnd) : std::max(0, nStart - 1);
        SelectRange(nNewStart, nEnd);
        if (::GetFocus() == m_hWnd) {
            CPoint pt = PosFromChar(nNewStart);
            ::SetCaretPos(pt.x, pt.y);
        }
    } else if (bCtrl) {
        // Ctrl+Left selects the whole previous group instead of placing a caret. It beeps when
        // that group is already exactly what is selected, since nothing would change.
        int nPrevStart = -1, nPrevEnd = 0;
        if (nStart > 1)
            GetGroupBounds(nPrevStart, nPrevEnd, nStart - 1, FALSE);
        if (nPrevStart == -1 || (nPrevStart == nStart && nPrevEnd == nEnd))
            UIXMessageBeep();
        else
            SelectRange(nPrevStart, nPrevEnd);
    } else if (nStart == nGroupStart) {
        if (!JumpToPreviousGroup(nStart))
            UIXMessageBeep();
    } else {
        // The clamp also brings a caret from behind the group back to its end: group 0-2 with the
        // caret at 4 gives max(0, 3) = 3, then min(3, 2) = 2.
        int nCaret = std::min(std::max(nGroupStart, nStart - 1), nGroupEnd);
        SelectRange(nCaret, nCaret);
    }
}

void CUIXMaskEdit::OnRightKey(BOOL bShift, BOOL bCtrl)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    int nGroupStart, nGroupEnd;
    GetGroupBounds(nGroupStart, nGroupEnd, nEnd, TRUE);
    if (nGroupStart == -1)
        GetGroupBounds(nGroupStart, nGroupEnd, value.GetLength(), FALSE);
    const int nLength = value.GetLength();
    if (bShift) {
        // The end moves by one but stays inside the group while the mask is active; otherwise the
        // text length is the limit.
        int nNewEnd = maskActive ? std::max(nGroupStart, std::min(nEnd + 1, nGroupEnd)) : std::min(nEnd + 1, nLength);
        SelectRange(nStart, nNewEnd);
    } else if (bCtrl) {
        int nNextStart = -1, nNextEnd = 0;
        if (nEnd < nLength - 1)
            GetGroupBounds(nNextStart, nNextEnd, nEnd + 1, TRUE);
        if (nNextStart == -1 || (nNextStart == nStart && nNextEnd == nEnd))
            UIXMessageBeep();
        else
            SelectRange(nNextStart, nNextEnd);
    } else if (nEnd == nGroupEnd) {
        if (!JumpToNextGroup(nStart))
            UIXMessageBeep();
    } else {
        // A caret still in front of the group enters it at its start: group 3-5 with the caret at
        // 1 gives min(2, 5) = 2, then max(3, 2) = 3.
        int nCaret = std::max(nGroupStart, std::min(nEnd + 1, nGroupEnd));
        SelectRange(nCaret, nCaret);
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
        // Control characters (clipboard, undo) go to the edit control, and its result must fit the mask.
        int nStart, nEnd;
        // Taken before the edit control acts, because pasting or undoing moves the selection that
        // RevalidateText is given.
        GetSel(nStart, nEnd);
        CUIXEdit::OnChar(nChar, nRepCnt, nFlags);
        RevalidateText(TRUE, nStart, nEnd);
        return;
    }
    TypeChar((TCHAR)nChar);
}

// Keeps the window text and the stored value in step: both get the same replacement before the
// caret is set. The range must lie within the value. With "12/__", replacing 3-4 by "7" gives
// "12/7_". Masked callers pass text as long as the range, so the literals behind it keep their
// positions.
void CUIXMaskEdit::ReplaceRange(int nStart, int nEnd, const CString& strText, int nCaret)
{
    SelectRange(nStart, nEnd);
    ReplaceSel(strText, TRUE);
    value = value.Left(nStart) + strText + value.Mid(nEnd);
    SelectRange(nCaret, nCaret);
}

void CUIXMaskEdit::TypeChar(TCHAR chChar)
{
    // The case styles are applied first, so the mask check and the stored value both see the
    // converted character.
    const DWORD dwStyle = GetStyle();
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
    // A selection lying wholly before the group becomes a caret at its start. One that crosses the
    // group's edge becomes the whole group, so literals are never overwritten: in "12/34",
    // selecting 0-5 and typing narrows it to 0-2.
    if (nEnd < nGroupStart) {
        nStart = nEnd = nGroupStart;
        SelectRange(nStart, nEnd);
    } else if (nStart < nGroupStart || nEnd > nGroupEnd) {
        nStart = nGroupStart;
        nEnd = nGroupEnd;
        SelectRange(nStart, nEnd);
    }

    // A bare caret under a mask overwrites the character behind it, which keeps the text length
    // fixed.
    if (nStart == nEnd && !mask.IsEmpty()) {
        int nCaret = nStart;
        if (nCaret >= nGroupEnd || nCaret < nGroupStart) {
            if (!JumpToNextGroup(nCaret)) {
                UIXMessageBeep();
                return;
            }
            // The jump moved the caret, so the position and its group are read again; the
            // end-of-group test after the replacement relies on the new bounds.
            GetSel(nCaret, nEnd);
            GetGroupBounds(nGroupStart, nGroupEnd, nCaret, TRUE);
        }
        if (!IsInputAllowed(chChar, nCaret)) {
            UIXMessageBeep();
            return;
        }
        ReplaceRange(nCaret, nCaret + 1, CString(chChar), nCaret + 1);
        nCaret++;
        // A filled group passes the caret over the literals: typing 2 into "1_/__" at position 1
        // ends with the caret at 3. After the last group the jump fails and the caret stays at its
        // end.
        if (nCaret == nGroupEnd)
            JumpToNextGroup(nCaret);
        return;
    }
    if (nStart == nEnd) {
        if (!IsInputAllowed(chChar, nStart)) {
            UIXMessageBeep();
            return;
        }
        // Without a mask the edit control inserts the character itself. Default resends the
        // message being handled, so TypeChar must run inside the WM_CHAR handler.
        Default();
        RevalidateText(TRUE, nStart, nEnd);
        return;
    }

    if (!IsInputAllowed(chChar, nStart)) {
        UIXMessageBeep();
        return;
    }
    if (inputTemplate.IsEmpty()) {
        Default();
        RevalidateText(TRUE, nStart, nEnd);
        return;
    }
    // The typed character takes the selection's first position; the rest of the run moves up behind it.
    const int nRun = RunLength(nStart);
    // Characters may move only within one run. A selection reaching past it is refused and
    // shortened to the run, so the user sees what can be replaced.
    if (nRun < nEnd - nStart) {
        UIXMessageBeep();
        SelectRange(nStart, nStart + nRun);
        return;
    }
    // The new run is the typed character, what followed the selection, then placeholders for the
    // positions freed. With "1234" as one run, 1-3 selected and 9 typed: "9" + "4" + one
    // placeholder, giving "194_" and a caret at 2.
    CString strRun = CString(chChar) + value.Mid(nEnd, nStart + nRun - nEnd) + CString(placeholder, nEnd - nStart - 1);
    ReplaceRange(nStart, nStart + nRun, strRun, nStart + 1);
}

//////////////////////////////////////////////////////////////////////////////
// Deleting

void CUIXMaskEdit::DeleteBeforeCaret()
{
    DeleteChars(TRUE);
}

void CUIXMaskEdit::DeleteAtCaret()
{
    DeleteChars(FALSE);
}

// Shared by Backspace and Delete, which differ only for a bare caret; a selection is removed the
// same way by both.
void CUIXMaskEdit::DeleteChars(BOOL bBackspace)
{
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    const int nLength = value.GetLength();
    if (nStart == 0 && nEnd > 0 && nEnd == nLength && !mask.IsEmpty()) {
        // Everything selected: every input position becomes a placeholder, the literals stay.
        SetMaskedText(_T(""), !setInputOnly);
        // SetMaskedText changes the value, so it must be shown before the caret is placed in it.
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
        UIXMessageBeep();
        SelectRange(nGroupStart, nGroupEnd);
        return;
    }
    // Where no mask or template ties characters to positions, the edit control handles the key
    // itself through Default and the result is checked afterwards.
    if ((nStart == nEnd && mask.IsEmpty()) || (nStart != nEnd && inputTemplate.IsEmpty())) {
        Default();
        RevalidateText(TRUE, nStart, nEnd);
        return;
    }

    if (nStart == nEnd) {
        // Backspace at a group's start only steps over the literals. In "12/34" a caret at 3 moves
        // to 2 and nothing is deleted; the next Backspace removes the 2.
        if (bBackspace && nStart == nGroupStart) {
            if (!JumpToPreviousGroup(nStart))
                UIXMessageBeep();
            return;
        }
        if (!bBackspace && nStart == nGroupEnd) {
            UIXMessageBeep();
            return;
        }
        // Backspace removes the character before the caret, Delete the one behind it.
        const int nDeleted = bBackspace ? nStart - 1 : nStart;
        const int nRun = RunLength(nDeleted);
        for (int i = nDeleted; i < nGroupEnd - nRun; i++) {
            if (value[i] != placeholder && !MatchesMaskChar(value[i], MaskLetterAt(i))) {
                UIXMessageBeep();
                return;
            }
        }
        // The rest of the run closes the gap and a placeholder fills its last position, so the
        // length stays the same. Backspace at 2 in a run "123" writes "3_" from position 1, giving
        // "13_" with the caret at 1.
        ReplaceRange(nDeleted, nDeleted + nRun, value.Mid(nDeleted + 1, nRun - 1) + CString(placeholder, 1), nDeleted);
        return;
    }

    const int nRun = RunLength(nStart);
    if (nRun < nEnd - nStart) {
        UIXMessageBeep();
        SelectRange(nStart, nStart + nRun);
        return;
    }
    // The same shift for a selection: deleting 1-3 from a run "1234" writes "4" and two
    // placeholders, giving "14__".
    CString strRun = value.Mid(nEnd, nStart + nRun - nEnd) + CString(placeholder, nEnd - nStart);
    ReplaceRange(nStart, nStart + nRun, strRun, nStart);
}
