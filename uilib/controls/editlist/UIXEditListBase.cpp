/*
 * Runs a static control that shows a caption strip with image buttons above a child list, and
 * turns clicks and accelerator keys into operations on the list's items. Init asks the derived
 * class for the list and AdjustLayout places it, so buttons can be added only once the window
 * exists. A click arrives through OnCommand and a key through RunButtonKey; both reach
 * OnClickButton with the button's position, which also indexes buttons, buttonKeys and buttonIds.
 * Editing has two halves: EditItem opens it, and OnEndEditLabel later stores or drops the text,
 * with newItem telling an addition from a rename.
 */
#include "UIXEditListBase.h"

#include "UIXGlobalData.h"
#include "UIXKeyHelper.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXEditListBase, CStatic)

BEGIN_MESSAGE_MAP(CUIXEditListBase, CStatic)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXEditListBase::OnPrintClient)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_SETFONT, &CUIXEditListBase::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXEditListBase::OnGetFont)
    ON_MESSAGE(WM_SETTEXT, &CUIXEditListBase::OnSetText)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXEditListBase::OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {

// One row for each standard button. SetStandardButtons walks the rows from top to bottom, so the
// row order fixes the order in which the buttons are added.
struct StandardButton
{
    UINT bit;
    UINT tooltipId;
    WORD key;
    BYTE modifiers;
    int commandId;
    LPCTSTR name;
    UINT highColorImage;
    UINT lowColorImage;
};

const StandardButton kStandardButtons[] = {
    {CUIXEditListBase::BUTTON_NEW, IDS_UIX_EDITLIST_NEW, VK_INSERT, 0, CUIXEditListBase::ID_NEW, _T("New"),
     IDB_UIX_EDITLIST_NEW, IDB_UIX_EDITLIST_NEW_LOW},
    {CUIXEditListBase::BUTTON_DELETE, IDS_UIX_EDITLIST_DELETE, VK_DELETE, 0, CUIXEditListBase::ID_DELETE,
     _T("Delete"), IDB_UIX_EDITLIST_DELETE, IDB_UIX_EDITLIST_DELETE_LOW},
    {CUIXEditListBase::BUTTON_UP, IDS_UIX_EDITLIST_UP, VK_UP, FALT, CUIXEditListBase::ID_UP, _T("Up"),
     IDB_UIX_EDITLIST_UP, IDB_UIX_EDITLIST_UP_LOW},
    {CUIXEditListBase::BUTTON_DOWN, IDS_UIX_EDITLIST_DOWN, VK_DOWN, FALT, CUIXEditListBase::ID_DOWN, _T("Down"),
     IDB_UIX_EDITLIST_DOWN, IDB_UIX_EDITLIST_DOWN_LOW},
};

} // namespace

CUIXEditListBase::CUIXEditListBase()
    : buttonSize(0, 0), standardButtons(0), newItem(FALSE), notMoving(TRUE), browseButton(FALSE),
      grayButtons(FALSE), useWindowText(TRUE), visualManagerMode(FALSE), creating(FALSE)
{
}

CUIXEditListBase::~CUIXEditListBase()
{
    // The button objects belong to this class from AddButton onwards. The list is left to the
    // derived class.
    while (!buttons.IsEmpty())
        delete buttons.RemoveHead();
}

BOOL CUIXEditListBase::PreCreateWindow(CREATESTRUCT& cs)
{
    // Makes PreSubclassWindow leave the setup to OnCreate.
    creating = TRUE;
    return CStatic::PreCreateWindow(cs);
}

int CUIXEditListBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    creating = FALSE;
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    Init();
    return 0;
}

// A control attached to an existing window, such as one from a dialog template, sees no WM_CREATE
// here, so this is its only chance to run Init.
void CUIXEditListBase::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A window made by Create is set up from WM_CREATE, after this.
    if (!creating)
        Init();
}

void CUIXEditListBase::Init()
{
    ModifyStyle(0, SS_USERITEM);
    // NULL means there is no new list to place, for example because one already exists.
    if (CreateList() != NULL)
        AdjustLayout();
}

// The window must exist, as the buttons become its children. The bits of successive calls add up
// in standardButtons, and a non-zero value there is also what lets OnClickButton act at all.
BOOL CUIXEditListBase::SetStandardButtons(UINT uiBtns)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    // The high colour images need the global setting, at least 16 bits per pixel and neither of
    // the high contrast schemes; otherwise the low colour set is used.
    const BOOL bHighColor = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                            !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
    for (const StandardButton& b : kStandardButtons) {
        if ((uiBtns & b.bit) == 0)
            continue;
        CString strTooltip;
        strTooltip.LoadString(b.tooltipId);
        AddButton(bHighColor ? b.highColorImage : b.lowColorImage, strTooltip, b.key, b.modifiers, b.commandId,
                  b.name);
    }
    standardButtons |= uiBtns;
    return TRUE;
}

// Creates the button and then records it, its key and its command id under one shared position. If
// the window cannot be created, nothing is recorded and the object is deleted.
BOOL CUIXEditListBase::AddButton(UINT uiImageId, LPCTSTR lpszTooltip, WORD wKeyAccelerator, BYTE fVirt,
                                 int nButtonID, LPCTSTR lpszName)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CUIXButton* pButton = new CUIXButton;
    // The count is taken before the button is added, so the child ids run 2, 3, 4 and so on, which
    // leaves 1 free for the list.
    if (!pButton->Create(lpszName != NULL ? lpszName : _T(""), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                         CRect(0, 0, 0, 0), this, (UINT)buttons.GetCount() + 2)) {
        delete pButton;
        return FALSE;
    }
    pButton->lookStyle = CUIXButton::LOOK_FLAT;
    pButton->drawFocusRect = FALSE;
    pButton->showCaption = FALSE;
    pButton->grayDisabled = grayButtons;
    pButton->visualManagerMode = visualManagerMode;
    pButton->autoScaleImages = TRUE;
    pButton->SetImageFromResources(uiImageId);
    if (lpszTooltip != NULL) {
        CString strTooltip = lpszTooltip;
        // The key is spelled out only as part of a tooltip. Without tooltip text the accelerator
        // still works but is not shown.
        if (wKeyAccelerator != 0) {
            ACCEL accel = {(BYTE)(fVirt | FVIRTKEY), wKeyAccelerator, 0};
            CString strKey;
            CUIXKeyHelper(&accel).Format(strKey);
            strTooltip += _T(" (") + strKey + _T(")");
        }
        pButton->SetTooltipText(strTooltip);
    }
    pButton->FitToContent();
    // The fitted size of the first button serves for the whole row: AdjustLayout gives each button
    // this width and takes the caption height partly from it.
    if (buttons.IsEmpty()) {
        CRect rect;
        pButton->GetWindowRect(rect);
        buttonSize = rect.Size();
    }
    buttons.AddTail(pButton);
    // A button without a key still gets an entry, 0, to keep this list in step with buttons.
    // Alt+Up is stored as MAKELONG(0x26, 0x10), which is 0x00100026.
    buttonKeys.AddTail(wKeyAccelerator == 0 ? 0 : MAKELONG(wKeyAccelerator, fVirt));
    if (nButtonID != 0)
        buttonIds.SetAt((int)buttons.GetCount() - 1, nButtonID);
    AdjustLayout();
    return TRUE;
}

// Gives 0 for a position that has no command id, which OnClickButton ignores.
int CUIXEditListBase::GetButtonID(int iButtonNum) const
{
    int nId = 0;
    return buttonIds.Lookup(iButtonNum, nId) ? nId : 0;
}

CUIXButton* CUIXEditListBase::GetButton(int iButtonNum) const
{
    POSITION pos = iButtonNum >= 0 ? buttons.FindIndex(iButtonNum) : NULL;
    return pos != NULL ? buttons.GetAt(pos) : NULL;
}

// Prefers the copy made in OnSetFont and falls back on the parent's font. The result can be NULL,
// and callers then draw and measure with the font already in the device context.
CFont* CUIXEditListBase::GetCaptionFont()
{
    if (font.GetSafeHandle() != NULL)
        return &font;
    CWnd* pParent = GetParent();
    return pParent != NULL ? pParent->GetFont() : NULL;
}

// Recomputes the caption strip, the button row and the list's place from the client area and the
// current font. It must run again after a change of size, font or buttons, and does nothing until
// both windows exist.
void CUIXEditListBase::AdjustLayout()
{
    HWND hList = GetListHwnd();
    if (GetSafeHwnd() == NULL || hList == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    captionRect = rectClient;

    CClientDC dc(this);
    CFont* pFont = GetCaptionFont();
    CFont* pOldFont = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    if (pFont != NULL)
        ::SendMessage(hList, WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), FALSE);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    if (pOldFont != NULL)
        dc.SelectObject(pOldFont);

    // The strip fits the buttons and four thirds of the text height. With a text height of 16 and
    // buttons 18 high it is max(18, 21) = 21, and the buttons are then made 19 high.
    const int nCaptionHeight = std::max((int)buttonSize.cy, (int)(tm.tmHeight * 4 / 3));
    captionRect.bottom = captionRect.top + nCaptionHeight;
    // The row is filled from the right, so the first button added is the rightmost. In a client
    // area 200 wide with buttons 20 wide, the left edges are 179, 159, 139 and so on.
    int x = rectClient.right - buttonSize.cx - 1;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL; x -= buttonSize.cx)
        buttons.GetNext(pos)->MoveWindow(x, rectClient.top + 1, buttonSize.cx, nCaptionHeight - 2, TRUE);
    ::MoveWindow(hList, rectClient.left, rectClient.top + nCaptionHeight, rectClient.Width(),
                 rectClient.Height() - nCaptionHeight, TRUE);
    OnSizeList();
}

void CUIXEditListBase::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CUIXEditListBase::OnPaint()
{
    CPaintDC dc(this);
    DrawFrame(&dc);
}

LRESULT CUIXEditListBase::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (lParam & PRF_CLIENT) {
        DrawFrame(CDC::FromHandle((HDC)wParam));
        return 0;
    }
    return Default();
}

// Shared by OnPaint and OnPrintClient, so it draws only into the device context it is given and
// puts the old font back.
void CUIXEditListBase::DrawFrame(CDC* pDC)
{
    COLORREF clrText;
    if (visualManagerMode) {
        pDC->Draw3dRect(captionRect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
        clrText = g_uixGlobalData.colorBarText;
    } else {
        pDC->Draw3dRect(captionRect, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
        clrText = g_uixGlobalData.colorButtonText;
    }
    CString strText = captionText;
    // The window's own text is used until a WM_SETTEXT supplies one; from then on captionText is
    // drawn.
    if (useWindowText)
        GetWindowText(strText);
    CFont* pFont = GetCaptionFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(IsWindowEnabled() ? clrText : g_uixGlobalData.colorGrayText);
    CRect rectText = captionRect;
    rectText.DeflateRect(5, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

// Fills the whole client area, so that DrawFrame has only the edge and the text to add.
BOOL CUIXEditListBase::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CBrush* pBrush = visualManagerMode ? CUIXVisualManager::GetInstance()->GetDialogBackgroundBrush(GetParent())
                                       : &g_uixGlobalData.brushButtonFace;
    pDC->FillRect(rectClient, pBrush);
    return TRUE;
}

void CUIXEditListBase::OnSetFocus(CWnd* pOldWnd)
{
    CStatic::OnSetFocus(pOldWnd);
    // The keys are handled through the list, so the focus is passed on to it.
    if (HWND hList = GetListHwnd())
        ::SetFocus(hList);
}

void CUIXEditListBase::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXButton* pButton = buttons.GetNext(pos);
        // Disabling grays the buttons in any case; enabling returns them to the grayButtons
        // setting.
        pButton->grayDisabled = !bEnable || grayButtons;
        pButton->EnableWindow(bEnable);
    }
    if (HWND hList = GetListHwnd())
        ::EnableWindow(hList, bEnable);
    RedrawWindow();
}

UINT CUIXEditListBase::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

// Keeps a copy built from the font's LOGFONT, which the caption and the list then use. A null
// handle leaves no copy, and GetCaptionFont goes back to the parent's font.
LRESULT CUIXEditListBase::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    font.DeleteObject();
    LOGFONT lf = {};
    if (wParam != 0 && ::GetObject((HFONT)wParam, sizeof(lf), &lf) != 0)
        font.CreateFontIndirect(&lf);
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        if (lParam)
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return lResult;
}

LRESULT CUIXEditListBase::OnGetFont(WPARAM, LPARAM)
{
    return (LRESULT)font.GetSafeHandle();
}

LRESULT CUIXEditListBase::OnSetText(WPARAM, LPARAM lParam)
{
    if (lParam != 0) {
        captionText = (LPCTSTR)lParam;
        useWindowText = FALSE;
    } else {
        captionText.Empty();
        useWindowText = TRUE;
    }
    RedrawWindow();
    return Default();
}

// Passes the mode to the list and the buttons that exist now. Buttons added later pick it up from
// visualManagerMode in AddButton.
LRESULT CUIXEditListBase::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    if (HWND hList = GetListHwnd())
        ::SendMessage(hList, UIXM_ONSETCONTROLVMMODE, wParam, 0);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXButton* pButton = buttons.GetNext(pos);
        pButton->visualManagerMode = visualManagerMode;
        pButton->RedrawWindow();
    }
    return 0;
}

// Switches the button windows only and leaves grayDisabled as it is, unlike OnEnable.
void CUIXEditListBase::EnableButtons(BOOL bEnable)
{
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        buttons.GetNext(pos)->EnableWindow(bEnable);
}

// Finds the button by the window handle in lParam, not by its child id, and hands on its position.
// Commands from elsewhere go to the base class.
BOOL CUIXEditListBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int iButton = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL; iButton++) {
        if (buttons.GetNext(pos)->GetSafeHwnd() == (HWND)lParam) {
            // The focus goes back to the list before the command runs, so that the keys keep
            // working after a click.
            if (HWND hList = GetListHwnd())
                ::SetFocus(hList);
            OnClickButton(iButton);
            return TRUE;
        }
    }
    return CStatic::OnCommand(wParam, lParam);
}

// Uses the accelerator flags, so the result can be compared directly with the high word of a
// buttonKeys entry. Ctrl+Shift gives 0x08 | 0x04 = 0x0C.
UINT CUIXEditListBase::CurrentModifiers()
{
    UINT nModifiers = 0;
    if (::GetKeyState(VK_CONTROL) & 0x8000)
        nModifiers |= FCONTROL;
    if (::GetKeyState(VK_MENU) & 0x8000)
        nModifiers |= FALT;
    if (::GetKeyState(VK_SHIFT) & 0x8000)
        nModifiers |= FSHIFT;
    return nModifiers;
}

// Returns TRUE once a key matches, even if the command then changes nothing, such as moving up the
// first item.
BOOL CUIXEditListBase::RunButtonKey(UINT nChar, UINT nModifiers)
{
    int iButton = 0;
    for (POSITION pos = buttonKeys.GetHeadPosition(); pos != NULL; iButton++) {
        const DWORD dwKey = buttonKeys.GetNext(pos);
        if (dwKey != 0 && LOWORD(dwKey) == nChar && HIWORD(dwKey) == nModifiers) {
            OnClickButton(iButton);
            return TRUE;
        }
    }
    return FALSE;
}

int CUIXEditListBase::ProcessKey(UINT nChar, UINT nModifiers)
{
    const int nSel = GetSelItem();
    if (nModifiers != 0 || nSel < 0)
        return FALSE;
    if (::MapVirtualKey(nChar, MAPVK_VK_TO_CHAR) == _T(' ') || nChar == VK_F2)
        return EditItem(nSel);
    return FALSE;
}

// Carries out the standard commands. Buttons with other ids fall through to the default case, so a
// derived class must override this to give them an action.
void CUIXEditListBase::OnClickButton(int iButton)
{
    if (standardButtons == 0)
        return;
    const int nSel = GetSelItem();
    switch (GetButtonID(iButton)) {
    case ID_NEW:
        CreateNewItem();
        break;
    case ID_DELETE:
        // Only this command asks OnBeforeRemoveItem; moving an item and dropping an abandoned new
        // one remove it without asking.
        if (nSel >= 0 && OnBeforeRemoveItem(nSel))
            RemoveItem(nSel);
        break;
    case ID_UP:
        MoveSelected(-1);
        break;
    case ID_DOWN:
        MoveSelected(1);
        break;
    default:
        break;
    }
}

// Moves by removing the item and inserting it again with its text and data, so its index is
// invalid in between. Nothing happens without a selection or at the end of the list it would
// cross.
void CUIXEditListBase::MoveSelected(int nDirection)
{
    const int nSel = GetSelItem();
    if (nSel < 0 || (nDirection < 0 && nSel == 0) || (nDirection > 0 && nSel == GetCount() - 1))
        return;
    SetRedraw(FALSE);
    const CString strText = GetItemText(nSel);
    const DWORD_PTR dwData = GetItemData(nSel);
    // A derived class tells a move from a deletion by this flag.
    notMoving = FALSE;
    RemoveItem(nSel);
    notMoving = TRUE;
    // The index counts after the removal, and works in both directions. Moving item 2 down inserts
    // at 3: the old item 3 has slid to 2, so the moved one lands just behind it.
    const int nNew = AddItem(strText, dwData, nSel + nDirection);
    SelectItem(nNew);
    SetRedraw(TRUE);
    if (HWND hList = GetListHwnd())
        ::InvalidateRect(hList, NULL, TRUE);
    if (nDirection < 0)
        OnAfterMoveItemUp(nNew);
    else
        OnAfterMoveItemDown(nNew);
}

// Appends an empty item at once and opens its label. It becomes a real addition only in
// OnEndEditLabel, which calls OnAfterAddItem or takes it out again.
void CUIXEditListBase::CreateNewItem()
{
    const int nIndex = AddItem(_T(""));
    newItem = TRUE;
    // The new item is the one whose label the end of the editing reads.
    SelectItem(nIndex);
    EditItem(nIndex);
}

// Works on the selected item, so the selection must still be on the edited one. An empty text
// counts as a cancel: an existing item keeps its old text. The hooks run before newItem is
// cleared, so IsNewItem still answers for this edit.
void CUIXEditListBase::OnEndEditLabel(LPCTSTR lpszLabel)
{
    const int nSel = GetSelItem();
    if (nSel < 0)
        return;
    if (lpszLabel != NULL && *lpszLabel != 0) {
        SetItemText(nSel, lpszLabel);
        if (newItem)
            OnAfterAddItem(nSel);
        else
            OnAfterRenameItem(nSel);
    } else if (newItem) {
        // OnAfterAddItem has not run for this item, so a derived class has been told of no
        // addition to undo.
        RemoveItem(nSel);
    }
    newItem = FALSE;
}
