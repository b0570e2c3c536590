// WhiteBackground.h - the white that the application's dialogs paint behind their buttons, static texts and
// themselves.
//   CWhiteBackground
#pragma once
#include <afxwin.h>

class CWhiteBackground
{
public:
    static const COLORREF kColor = RGB(255, 255, 255);

    CWhiteBackground() { m_brush.CreateSolidBrush(kColor); }
    CWhiteBackground(const CWhiteBackground&) = delete;
    CWhiteBackground& operator=(const CWhiteBackground&) = delete;

    // For WM_CTLCOLOR: buttons, the dialog itself and static controls get transparent text on the white brush;
    // NULL for other kinds, which keep the class library's colours. A disabled or read-only edit (which asks as a
    // static control does) keeps them too: white it would look editable.
    HBRUSH ForDialogPart(CDC* pDC, UINT nCtlColor, CWnd* pWnd = NULL);
    // The brush itself, for a control that is white whatever its kind.
    HBRUSH Brush() const { return (HBRUSH)m_brush.GetSafeHandle(); }

private:
    CBrush m_brush;
};
