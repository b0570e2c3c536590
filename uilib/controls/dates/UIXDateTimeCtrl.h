// The library's date and time picker: an owner-drawn button that draws its value as parts (day, month, year,
// hour, minute, second, AM/PM and an optional check box) in the user locale's order, lets the user select a
// part with the mouse or the arrow keys and change it by typing, by the arrows, the spin button or the wheel,
// and drops down the library's month calendar to pick a date.
//   CUIXDateTimeCtrl
//
// The value, the options, the parts and the keyboard editing are in UIXDateTimeCtrl.cpp; layout, painting, the
// mouse and the drop-down calendar in UIXDateTimeCtrlDraw.cpp.
#pragma once
#include "UIXSpinButtonCtrl.h"

#include <afxdisp.h>
#include <afxwin.h>

class CUIXCalendar;

class CUIXDateTimeCtrl : public CButton
{
    DECLARE_DYNCREATE(CUIXDateTimeCtrl)
public:
    // Part kinds.
    enum
    {
        partNone = 0,
        partCheckBox = 1,
        partDay = 2,
        partMonth = 3,
        partYear = 4,
        partHour = 5,
        partMinute = 6,
        partAmPm = 7,
        partSecond = 8
    };
    // Option bits of SetState.
    enum
    {
        optionSpin = 0x001,
        optionDate = 0x002,
        optionTime = 0x004,
        optionCheckBox = 0x008,
        optionDropDown = 0x010,
        option24Hour = 0x020,
        optionChecked = 0x040,
        option24HourByLocale = 0x080,
        optionSeconds = 0x100
    };
    // Month formats.
    enum { monthAbbreviated = 0, monthFull = 1, monthNumber = 2 };
    static const int kMaxParts = 8;
    static const UINT kSpinId = 1;

    CUIXDateTimeCtrl();
    virtual ~CUIXDateTimeCtrl();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The texts of all parts after the check box with their separators.
    virtual CString GetDisplayText();
    virtual void OnDropButtonReleased();
    virtual void ToggleCalendarPopup();
    // WM_COMMAND to the parent (the control id, code 0, the control's window): after every change of the value
    // by the user.
    virtual void NotifyParent();

    // Each option whose bit is in dwMask takes its bit of dwFlags; flags with neither the date nor the time bit
    // count as having both.
    void SetState(DWORD dwFlags, DWORD dwMask);
    void SetDate(DATE date);
    // 0 while unchecked.
    DATE GetDate();
    void SetAutoResize(BOOL bEnable);
    void SetTextColor(COLORREF color, BOOL bRedraw = TRUE);
    void SetBackgroundColor(COLORREF color, BOOL bRedraw = TRUE);
    BOOL IsDateInRange(const COleDateTime& date) const;
    BOOL IsDatePart(int nIndex) const;
    BOOL IsTimePart(int nIndex) const;
    // Closes the drop-down; a date other than the zero date becomes the value's day (its time of day stays).
    void CloseCalendarPopup(const COleDateTime& date);

    static int GetDaysInMonth(int nMonth, int nYear);

    // Public options, set by the owner.
    BOOL controlsHidden;
    int monthFormat;
    BOOL twoDigitYear;
    int centuryWindowEnd;
    // One more than the drop-down calendar's first day of the week (1 Sunday .. 7 Saturday).
    int calendarFirstDay;
    // Formats and measures in the C run-time's current locale instead of the user's.
    BOOL keepLocale;

    BOOL checkBoxOption;
    BOOL dropDownOption;
    BOOL dateOption;
    BOOL timeOption;
    BOOL spinOption;
    BOOL autoSize;
    BOOL visualManagerLook;
    HFONT font;
    CRect checkBoxRect;
    CRect dropButtonRect;
    CRect textRect;
    COleDateTime value;
    COleDateTime minDate;
    COleDateTime maxDate;
    int currentPartKind;
    int currentPartIndex;
    BOOL checkBoxPresent;
    BOOL checked;
    int partKinds[kMaxParts];
    CRect partRects[kMaxParts];
    int partCount;
    BOOL clock24;
    BOOL clock24ByLocale;
    BOOL secondsOption;
    BOOL focused;
    CString dateSeparator;
    CString timeSeparator;
    // The first digit of a two-digit entry, -1 for none.
    int pendingDigit;
    CUIXSpinButtonCtrl spin;
    CUIXCalendar* popupCalendar;
    BOOL dropPressed;
    BOOL dropHot;
    BOOL checkBoxHot;
    int controlWidth;
    int controlHeight;
    CString amDesignator;
    CString pmDesignator;
    // The date the part widths are measured on, so that the layout does not follow the value.
    COleDateTime sampleDate;
    int yearDigitsTyped;
    BOOL createdByCreate;
    COLORREF textColor;
    COLORREF backgroundColor;
    BOOL tracking;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Parts.
    void BuildParts();
    int FirstValuePart() const { return checkBoxPresent ? 1 : 0; }
    CString GetPartText(int nKind, const COleDateTime& date) const;
    CString GetSeparator(int nIndex) const;
    int HitTestPart(CPoint point) const;
    void SelectPart(int nIndex);
    void SelectNextPart();
    void SelectPrevPart();
    void RedrawPart(int nIndex);

    // Editing.
    void TypeDigit(int nDigit);
    void TypeMonthLetter(UINT nChar);
    void TypeAmPmLetter(UINT nChar);
    void ChangePart(int nDelta);
    void SetPartToLimit(BOOL bEnd);
    void ToggleCheck();
    // FALSE for a date that is not valid or out of range; a new value is redrawn and the parent told.
    BOOL AcceptValue(const COleDateTime& date);
    void EnableSpin();
    void ClampRange();

    // Layout and drawing.
    void RebuildLayout();
    void AdjustLayout(int nLeft, int nTop, int nRight, int nBottom);
    void AdjustLayout(const CRect& rect) { AdjustLayout(rect.left, rect.top, rect.right, rect.bottom); }
    void ComputeSampleDate(CDC* pDC);
    void LayoutParts(CDC* pDC);
    void CreateSpin();
    CFont* GetFont() const;
    void DrawCheckBox(CDC* pDC, UINT nState);
    void DrawDropButton(CDC* pDC, UINT nState);
    void DrawPart(CDC* pDC, int nIndex, COLORREF clrText, BOOL bHighlighted);
    void RedrawRect(CRect rect, int nGrow);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnDoubleClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSwallowMouse(WPARAM wParam, LPARAM lParam);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnDestroy();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
