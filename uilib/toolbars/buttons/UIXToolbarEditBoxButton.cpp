// The toolbar edit box button.
#include "UIXToolbarEditBoxButton.h"
#include "UIXToolbarEditColors.h"

#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolbarEditCtrl.h"
#include "UIXToolbarVersionGates.h"
#include "UIXVisualManager.h"

#include <oleacc.h>

#include <algorithm>

// Keeps a child edit window in step with the rectangle, visibility and text of its toolbar button.
// OnChangeParentWnd builds the window through CreateEdit and rebuilds it when the parent changes,
// with Contents carrying the text across. OnCalculateSize shows or hides the edit and measures the
// label; OnMove places the edit from that measurement, so the size calculation has to come first.
// While no edit is visible, painting goes to the base class. NotifyCommand passes edited text to
// the command's other edit boxes through SetContents, and ChangingText marks text a button inserts
// itself.
IMPLEMENT_SERIAL(CUIXToolbarEditBoxButton, CUIXToolbarButton, 1)

CUIXToolbarEditBoxButton::CUIXToolbarEditBoxButton()
    : EditStyle(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL), Edit(NULL), ChangingText(FALSE), Width(150),
      SizeHorz(TRUE), IsHot(FALSE), MenuResId(0), CalculatorMode(FALSE), PromptColor((COLORREF)-1)
{
}

CUIXToolbarEditBoxButton::~CUIXToolbarEditBoxButton()
{
    // The button owns both the window and the C++ object, so the window goes first and the object
    // after it.
    if (Edit != NULL) {
        if (Edit->GetSafeHwnd() != NULL)
            Edit->DestroyWindow();
        delete Edit;
    }
}

// GetSafeHwnd may be called on a NULL pointer, so one test covers a missing edit object as well as
// an object without a window. Other methods here rely on the same property.
BOOL CUIXToolbarEditBoxButton::IsEditShown() const
{
    // The edit's own visible style: the bar may still be hidden while its buttons lay out.
    return Edit->GetSafeHwnd() != NULL && (Edit->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CUIXToolbarEditBoxButton::IsDisabledFor(BOOL bCustomizeMode) const
{
    // In customize mode the disabled style bit is ignored and only IsEditable counts, so a command
    // that is disabled at the moment can still have an enabled edit there.
    return bCustomizeMode ? !IsEditable() : (Style & TBBS_DISABLED) != 0;
}

// Needs an existing edit window; the callers make sure of it. SetWindowText sends its
// notifications before it returns, so the flag covers exactly the ones this change causes, and
// NotifyCommand answers FALSE to them.
void CUIXToolbarEditBoxButton::PutTextIntoEdit(const CString& strText)
{
    ChangingText = TRUE;
    Edit->SetWindowText(strText);
    ChangingText = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Window

CUIXToolbarEditCtrl* CUIXToolbarEditBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect)
{
    CUIXToolbarEditCtrl* pEdit = new CUIXToolbarEditCtrl(*this);
    // The command ID doubles as the control ID of the child window. On failure the object is freed
    // here and the caller gets NULL, leaving the button without an edit but with its Contents.
    if (!pEdit->Create(EditStyle, rect, pWndParent, CommandId)) {
        delete pEdit;
        return NULL;
    }
    pEdit->visualManagerMode = TRUE;
    if (CalculatorMode)
        pEdit->EnableCalculatorButton();
    if (!Prompt.IsEmpty())
        pEdit->SetPrompt(Prompt, PromptColor, FALSE);
    return pEdit;
}

void CUIXToolbarEditBoxButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    if (Edit->GetSafeHwnd() != NULL) {
        // Under the same parent the window stays, and with it the text, selection and focus.
        if (pWndParent != NULL && Edit->GetParent() == pWndParent)
            return;
        // The text has to be read before the window is destroyed; the new edit is filled from
        // Contents further down.
        Edit->GetWindowText(Contents);
        Edit->DestroyWindow();
    }
    delete Edit;
    Edit = NULL;
    // Without a parent window the button stays without an edit, and Contents holds the text until
    // a later call supplies a parent.
    if (pWndParent->GetSafeHwnd() == NULL)
        return;
    CRect rect = Rect;
    rect.DeflateRect(3, 1);
    rect.bottom = rect.top + g_uixGlobalData.textHeight;
    Edit = CreateEdit(pWndParent, rect);
    if (Edit == NULL)
        return;
    OnMove();
    Edit->SetFont(&g_uixGlobalData.fontRegular);
    // Text that the new edit already has, for instance from an override of CreateEdit, wins over
    // Contents. Only an empty edit is filled with the saved text.
    CString strText;
    Edit->GetWindowText(strText);
    if (!strText.IsEmpty())
        Contents = strText;
    else
        PutTextIntoEdit(Contents);
}

void CUIXToolbarEditBoxButton::OnMove()
{
    if (!IsEditShown())
        return;
    // The edit is centred in the space above the label. With a text height of 16, no flat mode, a
    // button 44 high and a label of 14, the edit is 20 high and starts (44 - 14 - 20) / 2 = 5
    // below the top. When the space is too small, max keeps it at the top edge instead of above
    // it.
    const int nHeight = g_uixGlobalData.textHeight + (EditFlatMode ? 0 : 4);
    const int y = Rect.top + std::max(0, (CRect(Rect).Height() - (int)TextSize.cy - nHeight) / 2);
    Edit->SetWindowPos(NULL, Rect.left + 3, y, CRect(Rect).Width() - 6, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // A start of -1 removes the selection, and the caret is then scrolled into view, since a new
    // width can leave it outside the visible part.
    Edit->SetSel(-1, 0);
    Edit->SendMessage(EM_SCROLLCARET);
}

void CUIXToolbarEditBoxButton::OnSize(int iSize)
{
    Width = iSize;
    Rect.right = Rect.left + iSize;
    OnMove();
}

void CUIXToolbarEditBoxButton::OnShow(BOOL bShow)
{
    if (Edit->GetSafeHwnd() == NULL)
        return;
    if (bShow) {
        Edit->ShowWindow(SW_SHOWNOACTIVATE);
        OnMove();
    } else {
        Edit->ShowWindow(SW_HIDE);
    }
    OnShowEdit(bShow);
}

CSize CUIXToolbarEditBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    const BOOL bEdit = Edit->GetSafeHwnd() != NULL;
    if (!Visible) {
        if (bEdit)
            Edit->ShowWindow(SW_HIDE);
        // The hook is called even when there is no edit window, so an override must not count on
        // one.
        OnShowEdit(FALSE);
        return CSize(0, 0);
    }
    SizeHorz = bHorz;
    // A vertical bar has no room for the edit, so it is hidden and the button is measured as a
    // plain one. Clearing TextSize drops the label height left from an earlier horizontal layout.
    if (!bHorz) {
        if (bEdit) {
            Edit->ShowWindow(SW_HIDE);
            OnShowEdit(FALSE);
        }
        TextSize = CSize(0, 0);
        return CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    }
    if (bEdit && !IsHidden) {
        Edit->ShowWindow(SW_SHOWNOACTIVATE);
        OnShowEdit(TRUE);
    }
    TextSize = CSize(0, 0);
    if (TextBelow && !Text.IsEmpty()) {
        // The label wraps within the button's Width and adds its height to the button. With Width
        // 150, a default height of 22 and a label wrapping to 26 pixels, the result is 150 by 48.
        CRect rectText(0, 0, Width, sizeDefault.cy);
        pDC->DrawText(Text, rectText, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        TextSize = rectText.Size();
    }
    return CSize(Width, sizeDefault.cy + TextSize.cy);
}

void CUIXToolbarEditBoxButton::SetStyle(UINT nStyle)
{
    Style = nStyle;
    if (Edit->GetSafeHwnd() != NULL)
        Edit->EnableWindow(!IsDisabledFor(CUIXToolBar::IsCustomizeMode()));
}

HWND CUIXToolbarEditBoxButton::GetHwnd()
{
    return Edit->GetSafeHwnd();
}

BOOL CUIXToolbarEditBoxButton::HasButtonBorder() const
{
    return !IsEditShown();
}

BOOL CUIXToolbarEditBoxButton::OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/)
{
    return IsEditShown();
}

const CRect CUIXToolbarEditBoxButton::GetInvalidateRect() const
{
    if (!(TextBelow && SizeHorz && !Text.IsEmpty()))
        return Rect;
    // The bottom adds the label's height to top plus bottom, so the rectangle reaches below the label.
    return CRect((Rect.left + Rect.right - TextSize.cx) / 2, Rect.top, (Rect.left + Rect.right + TextSize.cx) / 2,
                 Rect.top + Rect.bottom + TextSize.cy);
}

// Needs an existing edit window; OnDraw calls it only after IsEditShown.
void CUIXToolbarEditBoxButton::GetEditBorder(CRect& rect)
{
    Edit->GetWindowRect(rect);
    Edit->GetParent()->ScreenToClient(rect);
    rect.InflateRect(1, 1);
}

//////////////////////////////////////////////////////////////////////////////
// Text

void CUIXToolbarEditBoxButton::SetContents(const CString& strContents)
{
    if (strContents == Contents)
        return;
    // Contents is stored before the edit changes. If that change comes back as a notification, the
    // buttons already hold the same text and the comparison above ends the round.
    Contents = strContents;
    if (Edit->GetSafeHwnd() != NULL)
        PutTextIntoEdit(Contents);
}

BOOL CUIXToolbarEditBoxButton::NotifyCommand(int iNotifyCode)
{
    if (Edit->GetSafeHwnd() == NULL || iNotifyCode != EN_UPDATE)
        return FALSE;
    Edit->GetWindowText(Contents);
    CObList buttons;
    CUIXToolBar::GetCommandButtons(CommandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        // The list can hold other kinds of button for the same command; the cast yields NULL for
        // them and they are skipped.
        CUIXToolbarEditBoxButton* pOther = DYNAMIC_DOWNCAST(CUIXToolbarEditBoxButton, buttons.GetNext(pos));
        if (pOther != NULL && pOther != this)
            pOther->SetContents(Contents);
    }
    return !ChangingText;
}

// OnDraw reads IsHot to choose the frame, so a change repaints the button at once. Without an edit
// window just the flag is kept.
void CUIXToolbarEditBoxButton::SetHotEdit(BOOL bHot)
{
    if (IsHot == bHot)
        return;
    IsHot = bHot;
    CWnd* pParent = Edit->GetSafeHwnd() != NULL ? Edit->GetParent() : NULL;
    if (pParent != NULL) {
        pParent->InvalidateRect(&Rect, TRUE);
        pParent->UpdateWindow();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Painting and the customize list

void CUIXToolbarEditBoxButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                      BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                      BOOL bGrayDisabledButtons)
{
    if (!IsEditShown()) {
        CUIXToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
        return;
    }
    CRect rectBorder;
    GetEditBorder(rectBorder);
    const BOOL bHot = !EditFlatMode || IsHot;
    CUIXVisualManager::GetInstance()->OnDrawEditBorder(pDC, rectBorder, IsDisabledFor(bCustomizeMode), bHot, this);
    if (TextBelow && bHorz && !Text.IsEmpty()) {
        // Highlight takes precedence over pressed or checked: 2 for highlighted, 1 for pressed or
        // checked, 0 otherwise.
        const int nState = bHighlight ? 2 : (Style & (TBBS_PRESSED | TBBS_CHECKED)) ? 1 : 0;
        const COLORREF clrOld =
            pDC->SetTextColor(CUIXVisualManager::GetInstance()->GetToolbarButtonTextColor(this, nState));
        CRect rectText = rect;
        // Centres the label between the frame and the button's bottom. With the frame ending at
        // 26, the button at 44 and a label 14 high, it starts at (26 + 44 - 14) / 2 = 28, leaving
        // 2 pixels above and below.
        rectText.top = (rectBorder.bottom + rect.bottom - TextSize.cy) / 2;
        pDC->DrawText(Text, rectText, DT_CENTER | DT_WORDBREAK);
        pDC->SetTextColor(clrOld);
    }
}

int CUIXToolbarEditBoxButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const int nWidth = CUIXToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected) + 10;
    CRect rectSample = rect;
    // The sample box takes what the icon and name leave. In a row 200 wide where the base returns
    // 80, it gets 200 - 90 = 110 pixels before the deflation; in a narrow row it keeps at least 8.
    rectSample.left = rectSample.right - std::max(8, rect.Width() - nWidth);
    rectSample.DeflateRect(2, 2);
    pDC->FillRect(rectSample, &g_uixGlobalData.brushWindow);
    pDC->Draw3dRect(rectSample, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    return rect.Width();
}

void CUIXToolbarEditBoxButton::OnAddToCustomizeList()
{
    CopyFromFirstButtonOfCommand(*this);
}

HBRUSH CUIXToolbarEditBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/)
{
    return SetToolbarEditColors(this, pDC);
}

void CUIXToolbarEditBoxButton::OnGlobalFontsChanged()
{
    CUIXToolbarButton::OnGlobalFontsChanged();
    if (Edit->GetSafeHwnd() != NULL)
        Edit->SetFont(&g_uixGlobalData.fontRegular);
}

BOOL CUIXToolbarEditBoxButton::OnUpdateToolTip(CWnd* /*pWndParent*/, int /*iButtonIndex*/,
                                               CToolTipCtrl& wndToolTip, CString& str)
{
    if (Edit == NULL || !::IsWindow(Edit->GetSafeHwnd()))
        return FALSE;
    CString strTip = str;
    CString strCustom;
    if (GetCustomTooltipText(strCustom))
        strTip = strCustom;
    // The edit is a window of its own over the button and receives the mouse there, so it is
    // registered as a separate tool. A custom tooltip text replaces the one passed in.
    wndToolTip.AddTool(Edit, strTip, NULL, 0);
    return TRUE;
}

BOOL CUIXToolbarEditBoxButton::FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data)
{
    if (!CUIXToolbarButton::FillAccessibilityData(pParent, data))
        return FALSE;
    data.role = ROLE_SYSTEM_TEXT;
    data.state = STATE_SYSTEM_FOCUSABLE | (HasFocus() ? STATE_SYSTEM_FOCUSED : 0);
    data.defaultAction = _T("Edit");
    data.value = Text;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Archive and copy

void CUIXToolbarEditBoxButton::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        if (Edit->GetSafeHwnd() != NULL)
            Edit->GetWindowText(Contents);
        else
            Contents.Empty();
        ar << Width << EditStyle << Contents;
        if (UIXToolbarGates::HasMenuResId(TRUE))
            ar << MenuResId;
        if (UIXToolbarGates::HasCalculatorMode())
            ar << CalculatorMode;
        if (UIXToolbarGates::HasPrompt())
            ar << Prompt << (DWORD)PromptColor;
        return;
    }
    ar >> Width >> EditStyle >> Contents;
    // The rectangle takes the loaded width right away, so Rect and Width agree before the next
    // layout.
    Rect.right = Rect.left + Width;
    if (UIXToolbarGates::HasMenuResId(TRUE))
        ar >> MenuResId;
    if (UIXToolbarGates::HasCalculatorMode())
        ar >> CalculatorMode;
    if (UIXToolbarGates::HasPrompt()) {
        DWORD dwColor = 0;
        ar >> Prompt >> dwColor;
        PromptColor = (COLORREF)dwColor;
    }
}

void CUIXToolbarEditBoxButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    const CUIXToolbarEditBoxButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXToolbarEditBoxButton, const_cast<CUIXToolbarButton*>(&src));
    // A source of another class has only the base fields to give, and these are already copied.
    // The Edit pointer is left out on purpose: each button deletes its own edit, so a shared
    // pointer would be freed twice.
    if (pSrc == NULL || pSrc == this)
        return;
    EditStyle = pSrc->EditStyle;
    Width = pSrc->Width;
    Contents = pSrc->Contents;
    MenuResId = pSrc->MenuResId;
    CalculatorMode = pSrc->CalculatorMode;
    Prompt = pSrc->Prompt;
    PromptColor = pSrc->PromptColor;
}
