// The pocket calculator keypad: a popup menu bar whose first button is the display and whose other buttons
// are the keys, with the arithmetic of a four-function calculator (left to right, repeated "=", memory,
// percent, square root and the function keys). The edit control opens it in a popup below itself and gets
// the result when the user presses "="; it also works as a child control of any window.
//   CUIXCalculator
//
// Sources: keys, arithmetic and programming interface (UIXCalculator.cpp); the window: creation, layout,
// size, drawing, mouse and messages (UIXCalculatorWnd.cpp).
#pragma once
#include "UIXCalculatorButton.h"
#include "UIXCalculatorDisplay.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBarImages.h"

#include <afxtempl.h>

class CUIXEdit;

class CUIXCalculator : public CUIXPopupMenuBar
{
    DECLARE_SERIAL(CUIXCalculator)
public:
    // The command ids of the keys.
    enum Command
    {
        cmdClearEntry = 1, cmdClear, cmdMemoryClear, cmdMemoryRecall, cmdMemoryAdd, cmdAdd, cmdSubtract,
        cmdMultiply, cmdDivide, cmdSign, cmdPoint, cmdSqrt, cmdPercent, cmdEquals, cmdReciprocal, cmdBackspace,
        cmdSin = 50, cmdCos, cmdTan, cmdSquare, cmdCube, cmdExp, cmdPow10, cmdLn, cmdLog, cmdPi,
        cmdFirstCustom = 100
    };

    CUIXCalculator();
    CUIXCalculator(double dblValue, UINT uiCommandId, CUIXEdit* pEdit);
    virtual ~CUIXCalculator();

    void SetValue(double dblValue);
    double GetValue() const { return value; }
    // One custom key per caption (ids 100, 101, ...); the keys are rebuilt when the window exists.
    void SetCustomCommands(const CStringList& captions);
    // One function key per id (50..59).
    void SetFunctionCommands(const CList<UINT, UINT>& ids);
    void SetDisplayFormat(LPCTSTR lpszFormat);
    // Puts the display text (or "Error") and the memory mark on the display and redraws it at once.
    void RefreshDisplay();

    // The keypad as a child control of any window.
    virtual BOOL CreateAsChild(CWnd* pWndParent, const CRect& rect, UINT nID);
    // A custom key of a keypad without owner edit; empty here, for derived keypads.
    virtual void OnCustomCommand(UINT uiCmd);
    // Key and display faces through the visual manager; FALSE when nothing more is to be drawn.
    virtual BOOL DrawKey(CDC* pDC, const CRect& rect, CUIXToolbarButton* pButton, int nState, int nCommand);
    virtual BOOL DrawDisplayField(CDC* pDC, const CRect& rect, const CString& strText, BOOL bMemory);
    // Rebuilds the display and the keys (only while the window exists).
    virtual void BuildKeypad();
    virtual void EnterDigit(int nDigit);
    // A key message: Esc closes the popup of an owner edit; otherwise the first key that matches is pressed.
    virtual BOOL HandleKey(UINT uiKey, BOOL bKeyDown);

    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    virtual void Serialize(CArchive& ar) override;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR) override;
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual void AdjustLocations() override;
    virtual void ShowCommandMessageString(UINT uiCmdId) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL AllowsExtraButtonSize() const override { return FALSE; }
    virtual BOOL AllowShowTextLabels() const override { return FALSE; }
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    virtual BOOL HasImageGutter() const override { return FALSE; }
    virtual void OnChangeVisualManager() override;

    // Fills the caption table when it is empty; the caption of a command id (empty for an unknown id).
    static void InitCaptionMap();
    static CString GetCaption(UINT uiCmd);
    // Command id to caption, shared by every keypad and filled on first use.
    static CMap<UINT, UINT, CString, LPCTSTR> captionMap;

    double value;
    // The left operand of the pending operation; after "=" the right operand a repeated "=" applies again.
    double operand;
    double memory;
    CString displayText;
    // 0, or the command of the pending operation (add, subtract, multiply, divide).
    int pendingOperator;
    // The id reported as the keypad's status text.
    UINT commandId;
    CUIXEdit* ownerEdit;
    int verticalMargin;
    int horizontalMargin;
    CRect displayRect;
    // The next digit starts a new number.
    BOOL newEntry;
    BOOL error;
    // The key pressed before was "=".
    BOOL afterEquals;
    int rows;
    int columns;
    CStringList customCaptions;
    CList<UINT, UINT> functionIds;
    CString displayFormat;
    // The key glyphs and their copies recoloured for digit, operator and custom keys.
    CUIXToolBarImages glyphImages;
    CUIXToolBarImages digitImages;
    CUIXToolBarImages operatorImages;
    CUIXToolBarImages customImages;

protected:
    void ResetState();
    // After the key set changed: the keys anew, laid out and drawn (only while the window exists).
    void RebuildKeys();
    // The value goes through the display format; a value that is not finite enters the error state.
    void FormatDisplayText();
    void ApplyPendingOperation();
    // The keys that end with the display formatted and refreshed.
    void ApplyCommand(int nCommand);
    // Closes the popup that holds the keypad.
    void ClosePopup();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CSize GetKeySize(CDC& dc);
};
