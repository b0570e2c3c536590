// Dialog data exchange: members to controls (bSaveAndValidate FALSE) and back with validation.
#include "afxwinimpl_.h"
#include <errno.h>

// Moves values between a dialog's controls and its variables. UpdateData builds the exchange
// object and calls DoDataExchange, whose overrides call DDX functions to transfer a value and DDV
// functions to check it; the same calls serve both directions, chosen by m_bSaveAndValidate. Each
// DDX call records its control as the last one, so a DDV call must directly follow the DDX call it
// belongs to. A failed check shows its message, and Fail throws a user exception that UpdateData
// turns into FALSE.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = NULL;
    m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
    if (hWndCtrl == NULL) {
        TRACE(_T("Error: no data exchange control with ID 0x%04X.\n"), nIDC);
        AfxThrowNotSupportedException();
    }
    // Fail and DDV_MaxChars act on this control. The edit flag is reset here so that one left by
    // an earlier edit control does not apply to this one.
    m_idLastControl = (UINT)nIDC;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// When saving it does not return: the throw skips the rest of DoDataExchange, so callers need no
// return after it. When loading it does return.
void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate) {
        // Loading the controls cannot be refused; the values are shown as they are.
        TRACE(_T("Warning: CDataExchange::Fail called when not validating.\n"));
        return;
    }
    if (m_idLastControl != 0) {
        HWND hWndLastControl = NULL;
        m_pDlgWnd->GetDlgItem((int)m_idLastControl, &hWndLastControl);
        if (hWndLastControl != NULL) {
            ::SetFocus(hWndLastControl);
            if (m_bEditLastControl)
                ::SendMessage(hWndLastControl, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

// Returns FALSE when the exchange was broken off. Variables exchanged before that keep their new
// values, as nothing is rolled back.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // The controls' change notifications are not handled while their values are being set.
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    // The previous value is kept and put back, so an UpdateData inside another one does not end
    // the outer lockout.
    HWND hWndOldLockout = pState->hLockoutNotifyWindow;
    pState->hLockoutNotifyWindow = m_hWnd;

    BOOL bOK = FALSE;
    try {
        DoDataExchange(&dx);
        bOK = TRUE;
    } catch (CUserException* e) {
        e->Delete();   // validation failed; the user has been told
    } catch (CException* e) {
        e->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
        e->Delete();
    }
    pState->hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

//////////////////////////////////////////////////////////////////////////////
// Controls

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;   // bound already (the exchange runs again on every UpdateData)
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

//////////////////////////////////////////////////////////////////////////////
// Text

namespace {

// The length from GetWindowTextLength can be larger than the real one, so ReleaseBuffer sets it
// again from the terminator. The extra 1 in the call is for that terminator.
CString GetCtrlText(HWND hWndCtrl)
{
    CString str;
    int nLen = ::GetWindowTextLength(hWndCtrl);
    ::GetWindowText(hWndCtrl, str.GetBufferSetLength(nLen), nLen + 1);
    str.ReleaseBuffer();
    return str;
}

// The message comes first because Fail leaves by an exception.
void FailWithPrompt(CDataExchange* pDX, UINT nIDPrompt)
{
    AfxMessageBox(nIDPrompt);
    pDX->Fail();
}

// Reads a whole signed number from the control; leading and trailing blanks are allowed, nothing else.
bool ParseSigned(const CString& str, long long& value)
{
    CString trimmed = str;
    trimmed.Trim();
    // Tested separately: an empty text would otherwise end at its terminator and pass as 0.
    if (trimmed.IsEmpty())
        return false;
    LPTSTR pEnd = NULL;
    // wcstoll sets errno on overflow but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    value = wcstoll(trimmed, &pEnd, 10);
    // The parse must have reached the end of the text: "12x" stops at the x and is refused.
    return errno == 0 && pEnd != NULL && *pEnd == 0;
}

bool ParseUnsigned(const CString& str, unsigned long long& value)
{
    CString trimmed = str;
    trimmed.Trim();
    // wcstoull accepts a minus sign and wraps, turning "-1" into the largest 64-bit value, so the
    // sign is refused beforehand.
    if (trimmed.IsEmpty() || trimmed[0] == '-')
        return false;
    LPTSTR pEnd = NULL;
    errno = 0;
    value = wcstoull(trimmed, &pEnd, 10);
    return errno == 0 && pEnd != NULL && *pEnd == 0;
}

// The number is parsed in 64 bits and compared with the limits of T before the cast, so it cannot
// wrap: for a short, "40000" parses but exceeds 32767 and fails. The variable is written only
// after the check.
template <typename T>
void TextSigned(CDataExchange* pDX, int nIDC, T& value, long long nMin, long long nMax, UINT nIDPrompt)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long n = 0;
        if (!ParseSigned(GetCtrlText(hWndCtrl), n) || n < nMin || n > nMax)
            FailWithPrompt(pDX, nIDPrompt);
        value = (T)n;
    } else {
        CString str;
        str.Format(_T("%lld"), (long long)value);
        AfxSetWindowText(hWndCtrl, str);
    }
}

// As TextSigned, but only the upper limit needs a test: for a BYTE, "255" is stored and "256" is
// refused.
template <typename T>
void TextUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long nMax, UINT nIDPrompt)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        unsigned long long n = 0;
        if (!ParseUnsigned(GetCtrlText(hWndCtrl), n) || n > nMax)
            FailWithPrompt(pDX, nIDPrompt);
        value = (T)n;
    } else {
        CString str;
        str.Format(_T("%llu"), (unsigned long long)value);
        AfxSetWindowText(hWndCtrl, str);
    }
}

// nDigits is the number of significant digits shown, chosen by type. The float 0.1 widens to about
// 0.100000001490116; 6 digits show it as "0.1", where 15 would show the conversion error.
template <typename T>
void TextFloat(CDataExchange* pDX, int nIDC, T& value, int nDigits)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString trimmed = GetCtrlText(hWndCtrl);
        trimmed.Trim();
        LPTSTR pEnd = NULL;
        errno = 0;
        double d = trimmed.IsEmpty() ? 0.0 : wcstod(trimmed, &pEnd);
        // An empty field is refused and not read as 0. errno catches values beyond the range of a
        // double, and the end test catches trailing characters.
        if (trimmed.IsEmpty() || errno != 0 || pEnd == NULL || *pEnd != 0)
            FailWithPrompt(pDX, AFX_IDP_PARSE_REAL);
        value = (T)d;
    } else {
        CString str;
        str.Format(_T("%.*g"), nDigits, (double)value);
        AfxSetWindowText(hWndCtrl, str);
    }
}

} // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetCtrlText(hWndCtrl);
    else
        AfxSetWindowText(hWndCtrl, value);
}

// nMaxLen is the size of the buffer including the terminator: with 10, at most 9 characters are
// stored and longer text is cut without a message.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    // Comes after PrepareEditCtrl, so the control is recorded as the last one even when there is
    // nothing to transfer. A size of 0 would put the terminator below in front of the buffer.
    if (value == NULL || nMaxLen <= 0)
        return;
    if (pDX->m_bSaveAndValidate) {
        ::GetWindowText(hWndCtrl, value, nMaxLen);
        value[nMaxLen - 1] = 0;
    } else {
        AfxSetWindowText(hWndCtrl, value);
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextSigned(pDX, nIDC, value, INT_MIN, INT_MAX, AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    TextSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX, AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    TextSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextUnsigned(pDX, nIDC, value, UINT_MAX, AFX_IDP_PARSE_UINT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    // The full 32-bit range, as a DWORD is unsigned; the other overloads likewise pass the limits
    // of their own type.
    TextUnsigned(pDX, nIDC, value, 0xFFFFFFFFull, AFX_IDP_PARSE_UINT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    TextUnsigned(pDX, nIDC, value, 255, AFX_IDP_PARSE_BYTE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    TextFloat(pDX, nIDC, value, 15);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    TextFloat(pDX, nIDC, value, 6);
}

//////////////////////////////////////////////////////////////////////////////
// Buttons, list boxes and combo boxes

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    } else {
        if (value < 0 || value > 2)
            value = 0;   // not a check state
        ::SendMessage(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
    }
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    // nIDC is the first button of a group; value is the index of the checked one, -1 for none.
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // Only radio buttons advance the index; other controls among them are passed over. For radio,
    // static text, radio with the last one checked, the result is 1. When loading, -1 matches no
    // button and clears them all.
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, (iButton == value), 0);
            }
            iButton++;
        }
        // Follows the dialog's control order up to the next control with WS_GROUP. The test stands
        // at the end of the loop because the first button normally has that style itself.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// The index counts from 0, and -1 means no selection in both directions.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // The edit part's text; for a drop-down list the selected item's.
        value = GetCtrlText(hWndCtrl);
    } else {
        // The search starts from the top of the list and accepts an item that begins with the
        // value, ignoring case. Only when none does is the text put into the edit part.
        if (::SendMessage(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value) == CB_ERR)
            AfxSetWindowText(hWndCtrl, value);
    }
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

// Saving gives an empty string when nothing is selected. Loading selects the first item that
// begins with the value; if there is none, the current selection stays.
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nIndex = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
        value.Empty();
        if (nIndex != LB_ERR) {
            int nLen = (int)::SendMessage(hWndCtrl, LB_GETTEXTLEN, (WPARAM)nIndex, 0);
            // An empty item needs no copy, as value has been emptied already.
            if (nLen > 0) {
                ::SendMessage(hWndCtrl, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)value.GetBufferSetLength(nLen));
                value.ReleaseBuffer();
            }
        }
    } else {
        ::SendMessage(hWndCtrl, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Validation

void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        // Still needed with the limit set, since EM_LIMITTEXT restricts typing but not text set by
        // the program.
        if (value.GetLength() > nChars) {
            CString strFormat;
            CString strPrompt;
            if (strFormat.LoadString(AFX_IDP_PARSE_STRING_SIZE)) {
                CString strChars;
                strChars.Format(_T("%d"), nChars);
                strPrompt = strFormat;
                // The loaded text has %1 where the number goes; with nChars 20 the user reads 20
                // there.
                strPrompt.Replace(_T("%1"), strChars);
            }
            AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
            pDX->Fail();
        }
    } else if (pDX->m_idLastControl != 0 && pDX->m_bEditLastControl) {
        // The edit control itself refuses longer input.
        HWND hWndLastControl = NULL;
        pDX->m_pDlgWnd->GetDlgItem((int)pDX->m_idLastControl, &hWndLastControl);
        if (hWndLastControl != NULL)
            ::SendMessage(hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}

namespace {

// Both limits are allowed values, and nothing is checked when loading. lpszFormat must suit T,
// because the limits are passed through a variable argument list. The preceding DDX call has
// already stored the value, so an out-of-range one stays in the variable when UpdateData returns
// FALSE.
template <typename T>
void MinMax(CDataExchange* pDX, T value, T minVal, T maxVal, UINT nIDPrompt, LPCTSTR lpszFormat)
{
    // Written as "inside the range" so that a NaN, for which both comparisons are false, is
    // refused.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strFormat;
    CString strPrompt;
    if (strFormat.LoadString(nIDPrompt)) {
        CString strMin;
        CString strMax;
        strMin.Format(lpszFormat, minVal);
        strMax.Format(lpszFormat, maxVal);
        strPrompt = strFormat;
        strPrompt.Replace(_T("%1"), strMin);
        strPrompt.Replace(_T("%2"), strMax);
    }
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

} // namespace

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    MinMax(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, _T("%d"));
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    // The integer variants share one prompt; only the format differs, and %u keeps limits above
    // INT_MAX from showing as negative.
    MinMax(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, _T("%u"));
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    MinMax(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, _T("%ld"));
}

void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    MinMax(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, _T("%lu"));
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    // %g shows the limits with at most 6 significant digits in the message; the comparison uses
    // their full values.
    MinMax(pDX, value, minVal, maxVal, AFX_IDP_PARSE_REAL_RANGE, _T("%g"));
}
