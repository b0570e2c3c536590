// The library's edit for fixed-format input (phone numbers, codes, dates typed as text). An input template
// marks input positions with "_"; its other characters are literals the user cannot change. Each input
// position accepts the characters its mask letter allows, and shows the placeholder while it holds none.
// Typing overwrites input positions and jumps over literals; deleting shifts a run of equal mask letters left
// and refills its end with the placeholder. Texts are exchanged with or without the literals.
//   CUIXMaskEdit
//
// A group is a maximal run of consecutive input positions of the template; a run starts at a position inside
// a group and goes on, not past the group's end, while the mask letters equal the letter at its start.
//
// Sources: mask model, text messages and the clipboard (UIXMaskEdit.cpp); keyboard editing
// (UIXMaskEditKeys.cpp).
#pragma once
#include "UIXEdit.h"

class CUIXMaskEdit : public CUIXEdit
{
    DECLARE_DYNCREATE(CUIXMaskEdit)
public:
    CUIXMaskEdit();
    virtual ~CUIXMaskEdit();

    // Mask letters: "D" a digit, "d" a digit or space, "C" a letter, "c" a letter or space, "A" a letter or
    // digit, "a" a letter, digit or space, "*" any printable character, "+" plus, minus or space; any other
    // letter accepts nothing. No letter changes case (ES_UPPERCASE and ES_LOWERCASE do).
    virtual BOOL MatchesMaskChar(TCHAR chChar, TCHAR chMaskChar);
    // Whether the character may stand at the position of the value: without a mask when the valid characters
    // allow it; with a mask only at an input position whose letter it fits, and within the valid characters.
    virtual BOOL IsInputAllowed(TCHAR chChar, int nPos);
    // The prompt is drawn while a prompt is set, the edit has no focus and no input position holds a character.
    virtual BOOL IsPromptShown() override;

    // Sets the mask (one letter per template position), the template, the placeholder and the valid
    // characters (NULL: any). The value becomes the template with placeholders in its input positions; the
    // window's text is left as it is until the next text is set.
    void SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chPlaceholder = _T('_'),
                 LPCTSTR lpszValidChars = NULL);
    void SetValidChars(LPCTSTR lpszValidChars = NULL);
    // Stores a text given with or without the template's literals; FALSE (the value unchanged) when it does not
    // fit the mask, the literals or the valid characters. Positions the text does not reach hold placeholders.
    BOOL SetMaskedText(LPCTSTR lpszText, BOOL bWithLiterals = TRUE);
    // The characters of the input positions (with a mask), else the whole value.
    CString GetInputChars(BOOL bWithPlaceholders = TRUE) const;
    // The value with its literals.
    CString GetFullText() const { return value; }
    // The group around a position as the half-open range nStart..nEnd (-1 and 0 when there is none). Forward,
    // a position right after a group belongs to it and a literal leads to the next group; backward, a literal
    // leads to the group before it. Without a template the whole value is one group.
    void GetGroupBounds(int& nStart, int& nEnd, int nPos = 0, BOOL bForward = TRUE) const;

    // WM_GETTEXT and WM_GETTEXTLENGTH report only the input positions (placeholders included).
    BOOL getInputOnly;
    // WM_SETTEXT and paste take texts without the literals.
    BOOL setInputOnly;

protected:
    // Stores the edit control's own text after the control edited it; on refusal beeps and, when asked,
    // shows the value again and restores the selection (unless nStart is -1).
    BOOL RevalidateText(BOOL bRestore = TRUE, int nStart = -1, int nEnd = -1);
    void TypeChar(TCHAR chChar);

    // Keyboard editing (UIXMaskEditKeys.cpp).
    // Overwrites the input position at the caret (jumping to the next group from a group's end).
    void TypeAtCaret(TCHAR chChar, int nCaret, int nGroupStart, int nGroupEnd);
    // The character replaces the selection inside one run; the rest of the run moves up.
    void TypeOverSelection(TCHAR chChar, int nStart, int nEnd);
    void DeleteChars(BOOL bBackspace);
    void DeleteOneChar(BOOL bBackspace, int nCaret, int nGroupStart, int nGroupEnd);
    // The edit control's own handling of the current message, its result then checked against the mask.
    void DefaultAndRevalidate(int nStart, int nEnd);
    // The length of the run at the selection start when it covers the selection; otherwise beeps, selects the
    // run's part of the selection and answers -1.
    int RunCoveringSelection(int nStart, int nEnd);
    // Replaces the range of the control and the value with the text (undoable), then puts the caret at nCaret.
    void ReplaceRange(int nStart, int nEnd, const CString& strText, int nCaret);
    // The group a leftward key works in: the selection start's, looked up backward, else the first one.
    void GetGroupLeftOf(int nStart, int& nGroupStart, int& nGroupEnd) const;
    // The group a rightward key works in: the selection end's, looked up forward, else the last one.
    void GetGroupRightOf(int nEnd, int& nGroupStart, int& nGroupEnd) const;
    // Selects the group looked up from the position (none below 0); beeps when there is none or it is the
    // selection already.
    void SelectGroupAt(int nPos, BOOL bForward, int nStart, int nEnd);
    // Shows the caret at the position while the edit has the focus.
    void ShowCaretAt(int nPos);
    void OnHomeKey(BOOL bShift);
    void OnEndKey(BOOL bShift);
    void OnLeftKey(BOOL bShift, BOOL bCtrl);
    void OnRightKey(BOOL bShift, BOOL bCtrl);
    // Moves a caret standing at its group's start to the end of the previous group; FALSE when there is none.
    BOOL JumpToPreviousGroup(int nStart);
    // Moves a caret standing at its group's end to the start of the next group; FALSE when there is none.
    BOOL JumpToNextGroup(int nCaret);

    // Model helpers.
    BOOL IsInputPosition(int nPos) const;
    // The template with the placeholder in every input position.
    CString TemplateWithPlaceholders() const;
    TCHAR MaskLetterAt(int nPos) const;
    // The length of the run starting at the position (0 at a literal).
    int RunLength(int nPos) const;
    int CountLiteralsBefore(int nPos) const;
    BOOL PassesValidChars(const CString& strText, BOOL bWithLiterals) const;
    // The edit control's own text, past the text messages of this class.
    CString GetControlText();
    // Shows the value as the control's text, past the text messages of this class.
    void ShowValue();
    // EM_SETSEL and EM_SCROLLCARET.
    void SelectRange(int nStart, int nEnd);
    // The caret at the start of the group at the position (with an active mask), else at the position.
    void CaretToGroupStart(int nPos);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetFocusReflect();
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCutClear(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The full text with literals; once a template is set it has the template's length.
    CString value;
    // One mask letter per template position; letters at literal positions are never consulted.
    CString mask;
    CString inputTemplate;
    TCHAR placeholder;
    CString validChars;
    BOOL maskActive;
    // While set, the text messages go straight to the edit control.
    BOOL internalUpdate;
    BOOL setTextGuard;
};
