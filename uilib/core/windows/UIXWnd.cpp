// The library's window base: message handlers and the accessibility answers.
#include "UIXWnd.h"

#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXWnd, CWnd)

CUIXHookList<BOOL (*)(CWnd*, BOOL&)> CUIXWnd::parentLookQueries;

BEGIN_MESSAGE_MAP(CUIXWnd, CWnd)
    ON_WM_STYLECHANGED()
    ON_MESSAGE(WM_GETOBJECT, &CUIXWnd::OnGetObject)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXWnd::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXWnd::OnSetControlAero)
    ON_MESSAGE(WM_GESTURE, &CUIXWnd::OnGesture)
    ON_MESSAGE(WM_SETFONT, &CUIXWnd::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXWnd::OnGetFont)
END_MESSAGE_MAP()

namespace {

// Answers a text: a BSTR also for an empty text when bEmptyIsAnswer, else S_FALSE and no string.
HRESULT AnswerText(const CString& strText, BSTR* pszOut, BOOL bEmptyIsAnswer)
{
    // On S_FALSE the output is left untouched, so the callers set it to NULL first; an item
    // without a help text thus answers S_FALSE and NULL, never an empty string.
    if (strText.IsEmpty() && !bEmptyIsAnswer)
        return S_FALSE;
    *pszOut = strText.AllocSysString();
    return S_OK;
}

CString WindowText(CWnd* pWnd)
{
    CString strText;
    pWnd->GetWindowText(strText);
    return strText;
}

} // namespace

CUIXWnd::CUIXWnd() : visualManagerMode(FALSE), aero(FALSE), font(NULL)
{
    // MFC passes accessibility calls to the overrides of this class only after this call, so it is
    // made before any window exists.
    EnableActiveAccessibility();
}

CUIXWnd::~CUIXWnd()
{
    // Clients may still hold the standard object: cut them off before the window goes.
    if (m_pStdObject != NULL)
        ::CoDisconnectObject(m_pStdObject, 0);
}

// The base accepts the id without touching accData, so ClassifyChild reports any positive id as a
// child with a freshly cleared record. A window with items overrides this and answers FALSE for
// ids it does not have.
BOOL CUIXWnd::FillAccChildData(int /*nChildId*/)
{
    return TRUE;
}

BOOL CUIXWnd::IsAccessibilitySupported()
{
    return TRUE;
}

void CUIXWnd::NotifyAccFocus(int /*nChildId*/) {}

void CUIXWnd::OnRTLChanged(BOOL /*bIsRTL*/) {}

void CUIXWnd::InheritVisualManagerMode(CWnd* pParent)
{
    if (pParent->GetSafeHwnd() == NULL)
        return;
    // The first query that answers TRUE ends the search, so the order of the hooks decides when
    // two know the same parent. The look is written straight into visualManagerMode through the
    // reference.
    for (int i = 0; i < parentLookQueries.count; i++) {
        if (parentLookQueries.hooks[i](pParent, visualManagerMode))
            return;
    }
}

void CUIXWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    // The exclusive or keeps only the bits that differ, so OnRTLChanged runs when the layout
    // direction flips and not on other extended style changes. Going from unmirrored to mirrored
    // leaves the bit set and passes TRUE.
    if (nStyleType == GWL_EXSTYLE &&
        ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL) != 0)
        OnRTLChanged((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
}

LRESULT CUIXWnd::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    if (g_uixGlobalData.accessibilityOn && IsAccessibilitySupported())
        return CWnd::OnGetObject(wParam, lParam);
    // Zero tells the system that the window offers no object of its own.
    return 0;
}

LRESULT CUIXWnd::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXWnd::OnSetControlAero(WPARAM wParam, LPARAM)
{
    aero = (BOOL)wParam;
    return 0;
}

LRESULT CUIXWnd::OnGesture(WPARAM wParam, LPARAM lParam)
{
    // A nonzero result sends the message on to the default window procedure, which also closes the
    // gesture handle; otherwise handling ends here with zero.
    if (ProcessGestureEvent(this, wParam, lParam))
        return Default();
    return 0;
}

LRESULT CUIXWnd::KeepFont(CWnd* pWnd, HFONT& hKept, WPARAM wParam, LPARAM lParam)
{
    // Only the handle is stored: under the WM_SETFONT contract the sender still owns the font and
    // must keep it alive while the window uses it.
    hKept = (HFONT)wParam;
    if (LOWORD(lParam) != 0) {
        pWnd->InvalidateRect(NULL, TRUE);
        pWnd->UpdateWindow();
    }
    return 0;
}

LRESULT CUIXWnd::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    return KeepFont(this, font, wParam, lParam);
}

LRESULT CUIXWnd::OnGetFont(WPARAM, LPARAM)
{
    // NULL until a WM_SETFONT arrives, which the message defines as the system font being in use.
    return (LRESULT)font;
}

// Sorts the id a client passed: 0 (CHILDID_SELF) is the window, 3 goes to FillAccChildData, and -1
// or a variant that is not VT_I4 is neither. After accChild the caller reads accData at once,
// because the next query overwrites this one shared record.
CUIXWnd::AccTarget CUIXWnd::ClassifyChild(const VARIANT& varChild)
{
    if (varChild.vt != VT_I4)
        return accOther;
    if (varChild.lVal == CHILDID_SELF)
        return accSelf;
    if (varChild.lVal < 0)
        return accOther;
    // Cleared before each fill, so that fields the filler skips do not keep the previous item's
    // data.
    accData.Clear();
    return FillAccChildData(varChild.lVal) ? accChild : accOther;
}

// A child id that names neither the window nor one of its items gets E_INVALIDARG with its outputs cleared, so
// that no client reads or frees what it never received.

HRESULT CUIXWnd::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return E_INVALIDARG;
    void* pv = NULL;
    // The returned pointer already carries a reference, which passes to the caller with the
    // output; no AddRef is needed here, unlike in get_accChild.
    if (SUCCEEDED(::AccessibleObjectFromWindow(pParent->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible, &pv)) &&
        pv != NULL) {
        *ppdispParent = static_cast<IAccessible*>(pv);
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
        return E_INVALIDARG;
    IAccessible* pStd = GetStdAccessibleObject();
    if (pStd == NULL)
        return E_FAIL;
    // The caller releases what it receives, so it gets a reference of its own and the window's
    // stays intact.
    pStd->AddRef();
    *ppdispChild = pStd;
    return S_OK;
}

HRESULT CUIXWnd::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == NULL)
        return E_INVALIDARG;
    *pszName = NULL;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        // An untitled window still answers S_OK with an empty string, while a nameless item
        // answers S_FALSE.
        return AnswerText(WindowText(this), pszName, TRUE);
    case accChild:
        return AnswerText(accData.name, pszName, FALSE);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXWnd::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == NULL)
        return E_INVALIDARG;
    *pszValue = NULL;
    // The window itself has no value, so self gets S_FALSE, and so does an id that names nothing.
    if (ClassifyChild(varChild) == accChild)
        return AnswerText(accData.value, pszValue, FALSE);
    return S_FALSE;
}

HRESULT CUIXWnd::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == NULL)
        return E_INVALIDARG;
    *pszDescription = NULL;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        return AnswerText(WindowText(this), pszDescription, TRUE);
    case accChild:
        return AnswerText(accData.description, pszDescription, FALSE);
    default:
        return S_FALSE;
    }
}

HRESULT CUIXWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    // The type is set ahead of the switch because each branch supplies a number and the call
    // succeeds even for an id that ClassifyChild refuses.
    pvarRole->vt = VT_I4;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        pvarRole->lVal = ROLE_SYSTEM_TOOLBAR;
        break;
    case accChild:
        pvarRole->lVal = accData.role;
        break;
    default:
        pvarRole->lVal = ROLE_SYSTEM_PUSHBUTTON;
        break;
    }
    return S_OK;
}

HRESULT CUIXWnd::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    // The type is set inside the answered cases, so a refused id leaves the variant empty.
    switch (ClassifyChild(varChild)) {
    case accSelf:
        pvarState->vt = VT_I4;
        pvarState->lVal = STATE_SYSTEM_DEFAULT;
        return S_OK;
    case accChild:
        pvarState->vt = VT_I4;
        pvarState->lVal = accData.state;
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXWnd::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    if (pszHelp == NULL)
        return E_INVALIDARG;
    *pszHelp = NULL;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        return AnswerText(_T("ControlPane"), pszHelp, TRUE);
    case accChild:
        return AnswerText(accData.help, pszHelp, FALSE);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXWnd::get_accHelpTopic(BSTR* pszHelpFile, VARIANT /*varChild*/, long* pidTopic)
{
    // Either output may be NULL here; the ones given are cleared, since no help topic is offered.
    if (pszHelpFile != NULL)
        *pszHelpFile = NULL;
    if (pidTopic != NULL)
        *pidTopic = 0;
    return S_FALSE;
}

HRESULT CUIXWnd::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    if (pszKeyboardShortcut == NULL)
        return E_INVALIDARG;
    *pszKeyboardShortcut = NULL;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        return AnswerText(CString(), pszKeyboardShortcut, TRUE);
    case accChild:
        return AnswerText(accData.keyboardShortcut, pszKeyboardShortcut, FALSE);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == NULL)
        return E_INVALIDARG;
    *pszDefaultAction = NULL;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        return S_FALSE;
    case accChild:
        return AnswerText(accData.defaultAction, pszDefaultAction, FALSE);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXWnd::accSelect(long /*flagsSelect*/, VARIANT /*varChild*/)
{
    return E_FAIL;
}

HRESULT CUIXWnd::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    CRect rect;
    switch (ClassifyChild(varChild)) {
    case accSelf:
        GetWindowRect(rect);
        break;
    case accChild:
        // Copied without conversion, so the filler must store screen coordinates, as GetWindowRect
        // delivers for the window. The edges become origin and size: (10, 20, 110, 50) is answered
        // as 10, 20, 100, 30.
        rect = accData.location;
        break;
    default:
        return E_INVALIDARG;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CUIXWnd::accNavigate(long /*navDir*/, VARIANT /*varStart*/, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt != NULL)
        ::VariantInit(pvarEndUpAt);
    return S_FALSE;
}

HRESULT CUIXWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    pvarChild->vt = VT_I4;
    // The filler takes the screen point packed into one id: y in the high word, x in the low word.
    int nHitId = (int)(((DWORD)yTop << 16) | ((DWORD)xLeft & 0xFFFF));
    // For x 300 and y 200 the id is 200 * 65536 + 300 = 13107500. The mask on x matters for
    // negative values, whose sign bits would otherwise overwrite y.
    accData.Clear();
    FillAccChildData(nHitId);
    // The valid flag decides here, not the filler's return value. A hit hands the packed point
    // back as the child id, so a client that then asks for the name sends that number to
    // FillAccChildData again; the filler has to understand both forms.
    pvarChild->lVal = accData.valid ? nHitId : CHILDID_SELF;
    return S_OK;
}

HRESULT CUIXWnd::accDoDefaultAction(VARIANT /*varChild*/)
{
    return S_FALSE;
}
