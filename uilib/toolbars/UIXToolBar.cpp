// The library's toolbar: buttons, layout in one row, painting, mouse, tooltips and archive.
#include "UIXToolBar.h"

#include "COldToolCmdUI.h"
#include "UIXBaseTabWnd.h"
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "UIXToolTipFactory.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxole.h>
#include <afxpriv.h>

#include <algorithm>

// Implements a toolbar as an ordered list of buttons that the bar owns, with command updates,
// tooltips, mnemonics and a keyboard highlight. InsertButton, RemoveButton and RemoveAllButtons
// edit the list; the hot, pressed, selected and highlighted buttons are kept as positions in it,
// so a removal has to correct them. A mnemonic goes from TranslateChar to DropDownMenu or
// ProcessCommand, which open a popup or post the command to the owner. OnCreate enters the bar in
// the static AllToolbars list and OnDestroy takes it out; the class-wide methods walk that list.
IMPLEMENT_SERIAL(CUIXToolBar, CUIXBaseToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXToolBar, CUIXBaseToolBar)
    ON_WM_CREATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETTINGCHANGE()
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_RESETRPROMPT, &CUIXToolBar::OnPromptReset)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_CTLCOLOR()
    ON_WM_SHOWWINDOW()
    ON_COMMAND(ID_UIX_TOOLBAR_RESET, &CUIXToolBar::OnResetButton)
    ON_COMMAND(ID_UIX_TOOLBAR_COPY_IMAGE, &CUIXToolBar::OnCopyButtonImage)
    ON_COMMAND(ID_UIX_TOOLBAR_DELETE, &CUIXToolBar::OnDeleteButton)
    ON_COMMAND(ID_UIX_TOOLBAR_APPEARANCE, &CUIXToolBar::OnButtonAppearance)
    ON_COMMAND(ID_UIX_TOOLBAR_IMAGE, &CUIXToolBar::OnShowImage)
    ON_COMMAND(ID_UIX_TOOLBAR_TEXT, &CUIXToolBar::OnShowText)
    ON_COMMAND(ID_UIX_TOOLBAR_IMAGE_AND_TEXT, &CUIXToolBar::OnShowImageAndText)
    ON_COMMAND(ID_UIX_TOOLBAR_START_GROUP, &CUIXToolBar::OnStartGroup)
    ON_COMMAND(ID_UIX_TOOLBAR_NEW_MENU, &CUIXToolBar::OnNewMenu)
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXToolBar::OnMouseLeave)
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_SETCURSOR()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CUIXToolBar::OnNeedTipText)
    ON_MESSAGE(WM_HELPHITTEST, &CUIXToolBar::OnHelpHitTest)
    ON_MESSAGE(TB_BUTTONCOUNT, &CUIXToolBar::OnTbButtonCount)
    ON_MESSAGE(TB_GETITEMRECT, &CUIXToolBar::OnTbGetItemRect)
    ON_MESSAGE(TB_GETBUTTON, &CUIXToolBar::OnTbGetButton)
    ON_MESSAGE(TB_GETBUTTONTEXTW, &CUIXToolBar::OnTbGetButtonText)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXToolBar::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXToolBar::OnSetControlAero)
END_MESSAGE_MAP()

namespace {

// The kind of the toolbars' tooltips in the tooltip factory.
const UINT kToolbarToolTipKind = 0x0002;

} // namespace

// In the index members -1 stands for no button, and (-1, -1) for no point. HotIndex is the button
// that looks hot, HighlightedIndex the one the keyboard is on; they can differ.
CUIXToolBar::CUIXToolBar()
    : Locked(FALSE), LargeIconsAllowed(TRUE), Impl(this), Permanent(FALSE), TextLabels(FALSE), HasTallButtons(FALSE),
      MaxButtonHeight(0), LockedButtonSize(23, 22), LockedImageSize(16, 15), LockedCurrentButtonSize(23, 22),
      LockedCurrentImageSize(16, 15), LockedDontScale(FALSE), PressedIndex(-1), HotIndex(-1), SelectedIndex(-1),
      HighlightedIndex(-1), Buttons(10), OrigButtons(10), ResetButtons(10), HighlightOnFocus(TRUE), SavedFocus(NULL),
      NoDropTarget(FALSE), ToolTip(NULL), ToolCount(0), ImagesOffset(0), OriginalResourceId(0), Tracking(FALSE),
      MenuMode(FALSE), NoCustomize(FALSE), NotInToolbarsList(FALSE), Floating(FALSE), SavedCapture(NULL), DisableControlsIfNoHandler(TRUE), RouteCommandsViaFrame(TRUE),
      MnemonicMap(10), DrawButtonBorders(TRUE), GrayDisabledButtons(TRUE), IgnoreSetText(FALSE),
      CustomizeButton(NULL), NoLayoutOnSize(FALSE), MaxStretchLength(0), RoundShape(FALSE),
      LastSize(0, 0), SiblingRowEnabled(FALSE), SiblingIsFirst(FALSE), SiblingToolBar(NULL), QuickCustomize(FALSE),
      ResourceChanged(FALSE), DragButton(NULL), DragStartPoint(-1, -1), DragCopy(FALSE), Stretching(FALSE),
      StretchRect(0, 0, 0, 0), LastMousePoint(-1, -1), LastHoverIndex(-10), DragMarkerIndex(-1), DragMarkerRect(0, 0, 0, 0),
      InReBarLayout(FALSE)
{
    // A toolbar's rows sit closer than other bars'.
    topBorder = 1;
    bottomBorder = 1;
}

// Frees the three button lists the bar owns: the shown buttons, the originals and the copies kept
// for a reset.
CUIXToolBar::~CUIXToolBar()
{
    while (!OrigButtons.IsEmpty())
        delete OrigButtons.RemoveHead();
    while (!ResetButtons.IsEmpty())
        delete ResetButtons.RemoveHead();
    RemoveAllButtons();
    // OnDestroy has normally done this already. The search covers a bar whose window was never
    // destroyed, which the class-wide walks would otherwise still reach after its deletion.
    POSITION pos = AllToolbars.Find(this);
    if (pos != NULL)
        AllToolbars.RemoveAt(pos);
    // A bar deleted without its window's destruction (never created, or detached) still holds the selection.
    if (SelectedToolBar == this)
        SelectedToolBar = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CUIXToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    dwStyle |= CBRS_GRIPPER;
    // Left and top borders are at least 1 pixel: 0 becomes 1 and 3 stays 3. Right and bottom are
    // taken as given.
    rectBorders.left = std::max(rectBorders.left, 1L);
    rectBorders.top = std::max(rectBorders.top, 1L);
    SetBorders(rectBorders, FALSE);
    // The CBRS_ bits (and the gripper bit) describe the bar, the rest the window; the common-control bits ask
    // for a bar that its parent neither sizes nor moves.
    DWORD dwBarStyle = dwStyle & CBRS_ALL;
    // The frame's standard toolbar is hidden while an object is edited in place.
    if (nID == AFX_IDW_TOOLBAR)
        dwBarStyle |= CBRS_HIDE_INPLACE;
    DWORD dwWindowStyle = ((dwStyle & ~CBRS_ALL) | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | dwCtrlStyle) &
                          ~(DWORD)CCS_NOMOVEY;
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTL_BAR_REG);
    // A toolbar may float and be closed.
    const DWORD dwControlBarStyle = UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_CLOSE;
    // Set before the creation as well, so that handlers running during it already find the bar's
    // style.
    SetBarStyle(dwBarStyle);
    if (!CUIXControlBar::CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXToolBar")), dwWindowStyle,
                                  CRect(0, 0, 0, 0), pParentWnd, nID, dwControlBarStyle))
        return FALSE;
    // The bar style holds the CBRS_ bits only, not the window bits the creation added.
    SetBarStyle(dwBarStyle);
    return TRUE;
}

int CUIXToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A failure ends here, before the bar is entered in the shared list or registered as a drop
    // target.
    if (CUIXBaseToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The stretch and split cursors of a resized bar, loaded once per process from the class library's cursors.
    auto loadCursor = [](HCURSOR& hCursor, UINT nID) {
        if (hCursor == NULL)
            hCursor = ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_GROUP_CURSOR), MAKEINTRESOURCE(nID));
    };
    loadCursor(g_uixGlobalData.cursorHorzSplit, AFX_IDC_HSPLITBAR);
    loadCursor(g_uixGlobalData.cursorVertSplit, AFX_IDC_VSPLITBAR);
    g_uixGlobalData.GetSizeAllCursor();
    // Images are mirrored when the frame the bar serves is laid out right to left.
    if (CWnd* pFrame = FindParentFrameAcrossMiniFrames(this)) {
        // During in-place editing the active in-place frame decides instead of the bar's own
        // top-level frame. The setting belongs to the image class, so it reaches beyond this bar.
        CWnd* pLayoutFrame = g_pActiveIPFrame != NULL ? (CWnd*)g_pActiveIPFrame : pFrame->GetTopLevelFrame();
        if (pLayoutFrame == NULL)
            pLayoutFrame = pFrame;
        CUIXToolBarImages::SetRightToLeft((pLayoutFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    }
    if (!NoDropTarget)
        DropTarget.RegisterOwner(this);
    // CreatePen needs a pen object that holds no pen, so the old one goes first.
    DragPen.DeleteObject();
    DragPen.CreatePen(PS_SOLID, 1, g_uixGlobalData.colorBarText);
    // A menu's bar makes its tooltip when the mouse first moves over it (PreTranslateMessage): most menus open
    // and close without a tip ever showing, and the tooltip is a window of its own with a tool per item.
    if (!IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)))
        CUIXToolTipFactory::CreateToolTip(ToolTip, this, kToolbarToolTipKind);
    RoundShape = CUIXVisualManager::GetInstance()->IsToolbarRoundShape(this);
    UpdateWindowRegion();
    // The search keeps the bar from standing in the list twice, which would make the class-wide
    // methods treat it twice.
    if (AllToolbars.Find(this) == NULL)
        AllToolbars.AddTail(this);
    return 0;
}

LRESULT CUIXToolBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The parameter is a mask of tooltip kinds, and toolbars react to their own bit.
    // PreTranslateMessage calls this too, to give a menu's bar its tooltip late. A new tooltip has
    // no tools, so they are filled in at once.
    if (wParam & kToolbarToolTipKind) {
        CUIXToolTipFactory::CreateToolTip(ToolTip, this, kToolbarToolTipKind);
        UpdateTooltips();
    }
    return 0;
}

LRESULT CUIXToolBar::OnSetControlAero(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, because the buttons are then told the state that IsAeroMode
    // answers.
    CUIXBaseToolBar::OnSetControlAero(wParam, lParam);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)Buttons.GetNext(pos))->SetOnGlass(IsAeroMode());
    return 0;
}

BOOL CUIXToolBar::IsUserDefined() const
{
    // Each kind of frame window has its own frame implementation, so the class of the top-level
    // frame decides which one is asked. Under another kind of frame the answer is FALSE.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().IsUserDefinedToolbar(this);
    if (CUIXFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSDIFrame->GetFrameImpl().IsUserDefinedToolbar(this);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->GetFrameImpl().IsUserDefinedToolbar(this);
    return FALSE;
}

void CUIXToolBar::OnDestroy()
{
    DragPen.DeleteObject();
    // The tooltip is a window that refers to this bar, so it goes while the bar's window still
    // exists. Its tools go with it, hence the count of 0.
    CUIXToolTipFactory::DeleteToolTip(ToolTip);
    ToolCount = 0;
    CUIXBaseToolBar::OnDestroy();
    // The customize selection must not outlive its bar: a popup's menu bar dies with the popup, and the next
    // customize-mode click on any bar would reach through the pointer.
    if (SelectedToolBar == this)
        SelectedToolBar = NULL;
    // From here on the class-wide walks no longer meet the bar.
    POSITION pos = AllToolbars.Find(this);
    if (pos != NULL)
        AllToolbars.RemoveAt(pos);
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

int CUIXToolBar::InsertButton(CUIXToolbarButton* pButton, int iInsertAt)
{
    // Answers the button's position, or -1 when it was not taken. On -1 the caller still owns the
    // button, which is why InsertButtonCopy and InsertSeparator delete theirs in that case.
    ASSERT(pButton != NULL);
    int nCount = GetCount();
    if (NonPermittedCommands.Find(pButton->CommandId) != NULL)
        return -1;
    // Both -1 and the current count mean the end; a position from 0 to one less than the count
    // inserts before the button there.
    if (iInsertAt != -1 && (iInsertAt < 0 || iInsertAt > nCount))
        return -1;
    if (iInsertAt == -1 || iInsertAt == nCount) {
        // The customize button stays last.
        if (CustomizeButton != NULL) {
            // With 5 entries the customize button is at position 4. The new button takes position
            // 4 and the customize button moves to 5.
            Buttons.InsertBefore(Buttons.GetTailPosition(), pButton);
            iInsertAt = nCount - 1;
        } else {
            Buttons.AddTail(pButton);
            iInsertAt = nCount;
        }
    } else {
        Buttons.InsertBefore(Buttons.FindIndex(iInsertAt), pButton);
    }
    // The button learns of its bar once it is in the list, so a refused one never does.
    pButton->OnChangeParentWnd(this);
    return iInsertAt;
}

int CUIXToolBar::InsertButtonCopy(const CUIXToolbarButton& button, int iInsertAt)
{
    // The copy is made from the argument's own run-time class, so a menu button passed as a plain
    // button reference stays a menu button. A class that cannot be created dynamically gives -1.
    CUIXToolbarButton* pCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, button.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return -1;
    pCopy->CopyFrom(button);
    int iIndex = InsertButton(pCopy, iInsertAt);
    if (iIndex < 0)
        delete pCopy;
    return iIndex;
}

int CUIXToolBar::InsertSeparator(int iInsertAt)
{
    // A separator is refused as the first entry. InsertButtonsForIds leans on this: a leading 0
    // among its ids adds no button.
    if (GetCount() == 0 || iInsertAt == 0)
        return -1;
    CUIXToolbarButton* pSeparator = new CUIXToolbarButton;
    pSeparator->Style = TBBS_SEPARATOR;
    int iIndex = InsertButton(pSeparator, iInsertAt);
    if (iIndex < 0)
        delete pSeparator;
    return iIndex;
}

namespace {

// An index that pointed at or past a removed entry: -1 for the entry itself, one less past it.
void AdjustIndexForRemoval(int& iTracked, int iRemoved)
{
    // When entry 3 is removed, a tracked 3 becomes -1, a 5 becomes 4 and a 1 stays.
    if (iTracked == iRemoved)
        iTracked = -1;
    else if (iTracked > iRemoved)
        iTracked--;
}

} // namespace

BOOL CUIXToolBar::RemoveButton(int iIndex)
{
    int nCount = GetCount();
    // The customize button is the last entry and cannot be removed this way.
    if (iIndex < 0 || iIndex >= nCount || (CustomizeButton != NULL && iIndex == nCount - 1))
        return FALSE;
    DeleteButtonAt(iIndex);
    // The list is already one shorter, so the stored positions are corrected before anything below
    // uses them.
    AdjustIndexForRemoval(SelectedIndex, iIndex);
    AdjustIndexForRemoval(PressedIndex, iIndex);
    if (HotIndex == iIndex) {
        HotIndex = -1;
        SetHighlightedButton(-1, FALSE);
    } else if (HotIndex > iIndex) {
        HotIndex--;
        SetHighlightedButton(HotIndex, FALSE);
    } else {
        AdjustIndexForRemoval(HighlightedIndex, iIndex);
    }
    // This can take away more entries than the one asked for, so callers must not assume that the
    // count fell by exactly one.
    RemoveTrailingSeparators();
    // Two separators that met close up into one.
    CUIXToolbarButton* pBefore = GetButton(iIndex - 1);
    CUIXToolbarButton* pAt = GetButton(iIndex);
    // Removing B from A, separator, B, separator, C leaves separators at 1 and 2, and the call
    // removes the one at 2. The index tests come first because GetButton gives NULL outside the
    // list.
    if (iIndex > 0 && iIndex < GetCount() && pBefore->IsSeparator() && pAt->IsSeparator())
        RemoveButton(iIndex);
    // The map holds plain pointers to buttons, so it is rebuilt once one of them has been deleted.
    BuildMnemonicMap();
    return TRUE;
}

void CUIXToolBar::DeleteButtonAt(int iIndex)
{
    // The index must be valid, as the position is used without a check. The button leaves the list
    // before it is cancelled and deleted, so the list does not hold it while OnCancelMode runs.
    // Correcting the stored indices is left to RemoveButton.
    POSITION pos = Buttons.FindIndex(iIndex);
    CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetAt(pos);
    Buttons.RemoveAt(pos);
    pButton->OnCancelMode();
    delete pButton;
}

void CUIXToolBar::RemoveTrailingSeparators()
{
    // The first entry stays, whatever it is.
    for (int i = GetCount() - (CustomizeButton != NULL ? 2 : 1); i > 0 && GetButton(i)->IsSeparator(); i--)
        DeleteButtonAt(i);
}

void CUIXToolBar::RemoveAllButtons()
{
    // The stored positions mean nothing in an emptied list, and they are reset before OnCancelMode
    // runs for the buttons.
    PressedIndex = -1;
    HotIndex = -1;
    SelectedIndex = -1;
    while (!Buttons.IsEmpty()) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.RemoveHead();
        pButton->OnCancelMode();
        delete pButton;
    }
    // The customize button was an entry of the list and has just been deleted, so the pointer to
    // it must go too.
    CustomizeButton = NULL;
}

BOOL CUIXToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages)
{
    // RemoveAllButtons deletes the customize button with the rest, so a copy is taken first and
    // put back at the end.
    CUIXToolbarButton* pCustomizeCopy = NULL;
    if (CustomizeButton != NULL) {
        pCustomizeCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, CustomizeButton->GetRuntimeClass()->CreateObject());
        if (pCustomizeCopy != NULL)
            pCustomizeCopy->CopyFrom(*(CUIXToolbarButton*)CustomizeButton);
    }
    RemoveAllButtons();
    while (!OrigButtons.IsEmpty())
        delete OrigButtons.RemoveHead();
    if (lpIDArray == NULL) {
        while (nIDCount-- > 0)
            InsertSeparator();
    } else {
        InsertButtonsForIds(lpIDArray, nIDCount, bRemapImages);
    }
    // The customize button comes back last, also when the bar was left without buttons.
    if (pCustomizeCopy != NULL) {
        // CustomizeButton is still NULL at this point, so InsertButton appends the copy. Setting
        // the pointer first would make it insert the copy before the last button instead.
        InsertButton(pCustomizeCopy);
        CustomizeButton = (CCustomizeButton*)pCustomizeCopy;
    }
    if (lpIDArray == NULL)
        return TRUE;
    if (GetSafeHwnd() != NULL)
        OnButtonsReset();
    // Comes last, so that the copies taken for a later reset show the finished set of buttons.
    NotifyButtonsReset();
    return TRUE;
}

void CUIXToolBar::InsertButtonsForIds(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages)
{
    int iImage = ImagesOffset;
    for (int i = 0; i < nIDCount; i++) {
        UINT uiCmd = lpIDArray[i];
        // An original is kept for each id, also for those that add no button, so positions in the
        // two lists can differ: the ids 0 and 100 leave two originals but at most one button.
        OrigButtons.AddTail(new CUIXToolbarButton(uiCmd, -1));
        if (uiCmd == 0) {
            InsertSeparator();
            continue;
        }
        // Images are numbered in the order of the commands from ImagesOffset, and separators take
        // none: offset 10 with ids 100, 0, 101 gives images 10 and 11. The number also advances
        // past a refused command, so the following buttons keep their own images. A locked bar's
        // numbers stay out of the shared DefaultImages.
        if (bRemapImages) {
            CUIXToolbarButton button(uiCmd, iImage, NULL, FALSE, Locked);
            if (InsertButtonCopy(button) >= 0 && !Locked)
                DefaultImages.SetAt(uiCmd, iImage);
            iImage++;
            continue;
        }
        int iDefault = -1;
        // Without remapping, a command becomes a button only when its image is already known;
        // otherwise just its original is kept.
        if (DefaultImages.Lookup(uiCmd, iDefault)) {
            CUIXToolbarButton button(uiCmd, iDefault, NULL, FALSE, Locked);
            InsertButtonCopy(button);
        }
    }
}

void CUIXToolBar::NotifyButtonsReset()
{
    CWnd* pTarget = GetDockSiteFrameWnd();
    if (pTarget == NULL)
        pTarget = GetParent();
    // Sent rather than posted, so the receiver has finished with the buttons before the copies
    // below are taken, and its changes are in them.
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(UIXTOOLBAR_RESETTOOLBAR, (WPARAM)OriginalResourceId, 0);
    while (!ResetButtons.IsEmpty())
        delete ResetButtons.RemoveHead();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = DYNAMIC_DOWNCAST(CUIXToolbarButton, Buttons.GetNext(pos));
        if (pButton == NULL)
            continue;
        // Each copy has its button's own run-time class, so special buttons survive a reset as
        // what they are.
        CUIXToolbarButton* pCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, pButton->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pButton);
        ResetButtons.AddTail(pCopy);
    }
}

CUIXToolbarButton* CUIXToolBar::GetButton(int iIndex) const
{
    // An index outside the list, -1 included, gives NULL. Many callers pass an index that may be
    // unset and test only the result.
    POSITION pos = iIndex < 0 ? NULL : Buttons.FindIndex(iIndex);
    return pos != NULL ? (CUIXToolbarButton*)Buttons.GetAt(pos) : NULL;
}

int CUIXToolBar::ButtonToIndex(const CUIXToolbarButton* pButton) const
{
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        if (Buttons.GetNext(pos) == pButton)
            return i;
    }
    return -1;
}

void CUIXToolBar::GetItemRect(int iIndex, LPRECT lpRect) const
{
    // An unknown index gives an empty rectangle rather than leaving the caller's one unset.
    CUIXToolbarButton* pButton = GetButton(iIndex);
    *lpRect = pButton != NULL ? pButton->Rect : CRect(0, 0, 0, 0);
}

void CUIXToolBar::GetInvalidateItemRect(int iIndex, LPRECT lpRect) const
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    *lpRect = pButton != NULL ? pButton->GetInvalidateRect() : CRect(0, 0, 0, 0);
}

CUIXToolbarButton* CUIXToolBar::InvalidateButton(int iIndex)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    // Accepts an unset index and a bar without a window: nothing is repainted then, and the
    // button, or NULL, is still returned. Callers therefore pass old indices without testing them.
    if (pButton == NULL || GetSafeHwnd() == NULL)
        return pButton;
    CRect rect;
    GetInvalidateItemRect(iIndex, rect);
    // The customize button draws past its rectangle, and with an extra frame size into the bar's frame.
    const BOOL bCustomize = pButton == (CUIXToolbarButton*)CustomizeButton;
    if (bCustomize) {
        rect.right += 10;
        rect.bottom += 10;
    }
    InvalidateRect(rect);
    if (bCustomize && CustomizeButton->ExtraFrameSize != CSize(0, 0)) {
        rect.InflateRect(CustomizeButton->ExtraFrameSize);
        RedrawWindow(rect, NULL, RDW_FRAME | RDW_INVALIDATE);
    }
    return pButton;
}

UINT CUIXToolBar::GetItemID(int iIndex) const
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->CommandId : 0;
}

UINT CUIXToolBar::GetButtonStyle(int iIndex) const
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->Style : 0;
}

CString CUIXToolBar::GetButtonText(int iIndex) const
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->Text : CString();
}

BOOL CUIXToolBar::SetButtonText(int iIndex, LPCTSTR lpszText)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL)
        return FALSE;
    pButton->Text = lpszText;
    return TRUE;
}

void CUIXToolBar::SetButtonStyle(int iIndex, UINT nStyle)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    // Setting the same style again ends here, so repeated command updates that change nothing
    // cause no repainting.
    if (pButton == NULL || pButton->Style == nStyle)
        return;
    // A disabled button cannot stay pressed: disabled with pressed is stored as disabled alone.
    if (nStyle & TBBS_DISABLED)
        nStyle &= ~TBBS_PRESSED;
    UINT nOldStyle = pButton->Style;
    pButton->SetStyle(nStyle);
    // A button that was pressed before and still is afterwards is not invalidated here.
    if (!((nOldStyle & TBBS_PRESSED) && (nStyle & TBBS_PRESSED)))
        InvalidateButton(iIndex);
}

int CUIXToolBar::GetCommandButtons(UINT uiCmd, CObList& listButtons)
{
    // The list receives pointers to buttons that still belong to their bars: the caller must not
    // delete them, and they hold good only until a bar changes its buttons. Whatever the list held
    // before is dropped, also for command 0, which finds nothing.
    listButtons.RemoveAll();
    if (uiCmd == 0)
        return 0;
    for (POSITION posBar = AllToolbars.GetHeadPosition(); posBar != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)AllToolbars.GetNext(posBar);
        if (!::IsWindow(pToolBar->GetSafeHwnd()))
            continue;
        for (POSITION pos = pToolBar->Buttons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)pToolBar->Buttons.GetNext(pos);
            if (pButton->CommandId == uiCmd)
                listButtons.AddTail(pButton);
        }
    }
    return (int)listButtons.GetCount();
}

void CUIXToolBar::BuildMnemonicMap()
{
    MnemonicMap.RemoveAll();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL)
            break;
        if (pButton->IsSeparator() || !pButton->ShowText)
            continue;
        // The character after the first '&' ("&&" maps '&'); a later button with the same one wins.
        const int iAmp = pButton->Text.Find(_T('&'));
        // "&File" is entered under F and "Save &As" under A. An '&' at the very end has no
        // character after it and is skipped.
        if (iAmp < 0 || iAmp + 1 >= pButton->Text.GetLength())
            continue;
        // CharUpper takes its argument as a single character when the high part is zero and as a
        // string pointer otherwise. The cast to WORD makes sure of the first.
        const UINT uiKey = (UINT)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(WORD)pButton->Text[iAmp + 1]);
        MnemonicMap.SetAt(uiKey, pButton);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Command-UI

namespace {

// Commands no command-UI pass asks about: system commands and the reserved ids from 0xFF00 up.
BOOL IsUpdatableCommand(UINT uiCmd)
{
    // 0xF1EF is refused, 0xF1F0 is asked about and 0xFF00 is refused again. The id (UINT)-1 of
    // items that open a submenu falls into the upper range, so these are not asked about either.
    return uiCmd != 0 && !(uiCmd >= 0xF000 && uiCmd <= 0xF1EF) && uiCmd < 0xFF00;
}

BOOL IsUserToolCommand(UINT uiCmd)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    return pTools != NULL && pTools->IsUserToolCmd(uiCmd);
}

} // namespace

void CUIXToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    COldToolCmdUI state;
    state.m_pOther = this;
    // The count is taken once. Should a handler shorten the list during the pass, GetButton gives
    // NULL for the missing position and the loop ends.
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        CUIXToolbarButton* pButton = GetButton(state.m_nIndex);
        if (pButton == NULL)
            break;
        // A user tool's command is carried out by the tools manager, never by a handler of the route.
        if (IsUserToolCommand(pButton->CommandId))
            bDisableIfNoHndler = FALSE;
        state.m_nID = pButton->CommandId;
        if (!pButton->IsSeparator() && IsUpdatableCommand(state.m_nID))
            state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Child controls on the bar are not entries of the loop above and get their own pass. They are
    // disabled for want of a handler only if the bar's own setting agrees.
    UpdateDialogControls(pTarget, bDisableIfNoHndler && DisableControlsIfNoHandler);
}

void CUIXToolBar::UpdateButton(int iIndex)
{
    // Does for one button what the full pass does for the bar. Here the frame's m_bAutoMenuEnable
    // says whether a command without a handler is disabled; with a target that is no frame it is
    // not.
    CWnd* pTarget = GetCommandTarget();
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pTarget == NULL || pButton == NULL || !IsUpdatableCommand(pButton->CommandId))
        return;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget);
    BOOL bDisableIfNoHndler = pFrame != NULL && pFrame->m_bAutoMenuEnable;
    if (IsUserToolCommand(pButton->CommandId))
        bDisableIfNoHndler = FALSE;
    COldToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndex = (UINT)iIndex;
    state.m_nIndexMax = (UINT)GetCount();
    state.m_nID = pButton->CommandId;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips and notifications


void CUIXToolBar::UpdateTooltips()
{
    if (ToolTip == NULL || ToolTip->GetSafeHwnd() == NULL)
        return;
    TOOLINFO info = {sizeof(TOOLINFO)};
    // A deletion moves the remaining tools up, so number 0 is asked for again until no tool is
    // left.
    while (ToolTip->SendMessage(TTM_ENUMTOOLS, 0, (LPARAM)&info))
        ToolTip->SendMessage(TTM_DELTOOL, 0, (LPARAM)&info);
    ToolCount = 0;
    // Tool ids follow the positions (a separator leaves a gap); only rows a long menu shows get a tool.
    CRect rectClient;
    GetClientRect(rectClient);
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->Style == TBBS_SEPARATOR)
            continue;
        ToolCount++;
        CRect rectMeet;
        if (!pButton->IsVisibleItem() || !rectMeet.IntersectRect(&pButton->Rect, rectClient))
            continue;
        CString strTip;
        // A command's string holds the prompt and the tip with a newline between them: "Saves the
        // document\nSave" gives "Save". The ids 0 and -1 name no command and load nothing.
        if (pButton->CommandId != 0 && pButton->CommandId != (UINT)-1 && strTip.LoadString(pButton->CommandId))
            AfxExtractSubString(strTip, CString(strTip), 1, _T('\n'));
        // A button that answers TRUE has dealt with its tool itself. Otherwise the tool asks for
        // its text when shown, through OnNeedTipText; the item at position 4 gets the tool id 5.
        if (!pButton->OnUpdateToolTip(this, i, *ToolTip, strTip))
            ToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pButton->Rect, i + 1);
    }
}

BOOL CUIXToolBar::OnNeedTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // Requests from other tooltips are left for other handlers.
    if (ToolTip == NULL || ToolTip->GetSafeHwnd() == NULL || pNMHDR->hwndFrom != ToolTip->GetSafeHwnd())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    TOOLINFO info = {};
    info.cbSize = sizeof(TOOLINFO);
    // The hit test hands over the text in memory that this method has to free. A NULL or callback
    // text is no such memory, so it must be sorted out before the copy and the free below.
    if (OnToolHitTest(point, &info) < 0 || info.lpszText == NULL || info.lpszText == LPSTR_TEXTCALLBACK)
        return FALSE;
    // The text must outlive this call: the tooltip reads it after the notification returns.
    static CString s_strTipText;
    s_strTipText = info.lpszText;
    free(info.lpszText);
    ((NMTTDISPINFO*)pNMHDR)->lpszText = (LPTSTR)(LPCTSTR)s_strTipText;
    ToolTip->SendMessage(WM_SETFONT, (WPARAM)g_uixGlobalData.fontRegular.GetSafeHandle());
    *pResult = 0;
    return TRUE;
}

void CUIXToolBar::OnGlobalFontsChanged()
{
    // The buttons hear of the new fonts before the layout that follows asks for their sizes.
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)Buttons.GetNext(pos))->OnGlobalFontsChanged();
    if (GetSafeHwnd() != NULL)
        AdjustLocations();
}

void CUIXToolBar::OnChangeVisualManager()
{
    // A look may ask for rounded corners on docked bars.
    RoundShape = CUIXVisualManager::GetInstance()->IsToolbarRoundShape(this);
    UpdateWindowRegion();
    // The look sizes the buttons: the bar and its row are laid out again at once (a menu bar kept the old look's
    // item widths, and its rows, until the frame next changed size).
    if (GetSafeHwnd() != NULL && !Locked && !IsTabbed())
        AdjustSizeImmediate(TRUE);
    // The drag marker's pen is made again in the new look's colour when next drawn.
    DragPen.DeleteObject();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

//////////////////////////////////////////////////////////////////////////////
// Highlight, commands and non-client area

void CUIXToolBar::SetHighlightedButton(int iButton, BOOL bRedraw)
{
    // Asking again for the highlighted button drops the highlight.
    if (iButton >= 0 && iButton == HighlightedIndex)
        iButton = -1;
    // With no menu open and no customizing, recording the index is the whole effect on the bar.
    // Otherwise the open menu, the customize selection and the hot look follow the highlight
    // below.
    HighlightedIndex = iButton;
    CUIXToolbarMenuButton* pDropped = GetDroppedDownMenu();
    // Without an open menu the keyboard highlight is only told to accessibility clients; the hot button is the
    // mouse's.
    if (pDropped == NULL && !CustomizeMode) {
        RaiseHighlightFocusEvent();
        return;
    }
    if (pDropped != NULL && pDropped->KeepsHighlightWhileOpen())
        return;
    // An index outside the list means no highlight. While customizing, except in the Alt form of
    // it, this also closes the open menu.
    if (iButton < 0 || iButton >= GetCount()) {
        HighlightedIndex = -1;
        if (CustomizeMode && !AltCustomizing && pDropped != NULL)
            pDropped->OnCancelMode();
        return;
    }
    OpenHighlightedMenu(pDropped, DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(iButton)));
    // While customizing, the highlighted button becomes the selected one, but a separator cannot
    // be selected. A visible drag marker leaves the selection alone.
    if (CustomizeMode && DragMarkerIndex < 0) {
        SelectedIndex = HighlightedIndex;
        InvalidateButton(HotIndex);
        CUIXToolbarButton* pSelected = GetButton(SelectedIndex);
        if (pSelected == NULL)
            return;
        if (pSelected->IsSeparator())
            SelectedIndex = -1;
        else
            InvalidateButton(SelectedIndex);
    }
    if (HighlightedIndex >= 0 && HighlightedIndex != HotIndex) {
        if (HotIndex == -1 && IsKindOf(RUNTIME_CLASS(CUIXMenuBar)))
            RaiseHighlightFocusEvent();
        // The old index is kept so that both buttons are repainted, the one losing the hot look
        // and the one gaining it.
        const int iOldHot = HotIndex;
        HotIndex = HighlightedIndex;
        if (bRedraw && GetSafeHwnd() != NULL) {
            InvalidateButton(iOldHot);
            InvalidateButton(HotIndex);
            UpdateWindow();
        }
    }
}

void CUIXToolBar::OpenHighlightedMenu(CUIXToolbarMenuButton* pDropped, CUIXToolbarMenuButton* pNew)
{
    // Asking for the menu that is already open changes nothing in normal use; while customizing it
    // closes that menu, so a second choice works as a switch.
    if (pNew != NULL && pNew == pDropped) {
        if (CustomizeMode && pDropped->PopupMenu != NULL)
            pDropped->OnCancelMode();
        return;
    }
    // The animation setting is shared by the popups, so it is saved here and put back after the
    // click. The early return further down comes before it is changed and needs no restoring.
    const int nSavedAnimation = CUIXPopupMenu::AnimationType;
    if (pDropped != NULL) {
        // The closing popup must not take the hot look off the bar's next menu.
        const int iSavedHot = HotIndex;
        if (!CustomizeMode)
            HotIndex = -1;
        pDropped->OnCancelMode();
        HotIndex = iSavedHot;
    }
    if (pNew == NULL || (CustomizeMode && pNew->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton))))
        return;
    // Moving from one open menu to the next shows the next one at once.
    if (pDropped != NULL)
        CUIXPopupMenu::AnimationType = 0;
    pNew->OnClick(this, TRUE);
    CUIXPopupMenu::AnimationType = nSavedAnimation;
}

void CUIXToolBar::RaiseHighlightFocusEvent()
{
    // Reports the keyboard highlight to accessibility clients only for a menu bar that holds the
    // focus; on another bar, or without the focus, the event would name an object that is not
    // focused.
    if (!g_uixGlobalData.accessibilityOn || !IsKindOf(RUNTIME_CLASS(CUIXMenuBar)) || GetSafeHwnd() == NULL ||
        CWnd::GetFocus() != this)
        return;
    const int nChild = GetAccChildIndex(HighlightedIndex);
    if (nChild > 0)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChild);
}

void CUIXToolBar::ShowHighlightAsHot(int iButton, BOOL bRedraw)
{
    const int iOld = HighlightedIndex;
    HighlightedIndex = iButton;
    // The keyboard highlight shows as the hot button; dropping it drops the hot look it gave.
    const int iOldHot = HotIndex;
    // Dropping the highlight clears the hot look only where the two coincide: highlight 2 with hot
    // 2 gives hot -1, while a hot 4 set by the mouse stays 4.
    if (iButton >= 0)
        HotIndex = iButton;
    else if (iOld >= 0 && HotIndex == iOld)
        HotIndex = -1;
    // If neither index has changed there is nothing to repaint. Below, an index of -1 is harmless
    // because InvalidateButton ignores it.
    if (!bRedraw || GetSafeHwnd() == NULL || (iOld == iButton && iOldHot == HotIndex))
        return;
    InvalidateButton(iOld);
    InvalidateButton(iOldHot);
    InvalidateButton(iButton);
    UpdateWindow();
}

BOOL CUIXToolBar::OnKey(UINT)
{
    // A plain toolbar takes no keys here. CUIXPopupMenuBar overrides this for navigation and
    // Return.
    return FALSE;
}

BOOL CUIXToolBar::HighlightMenuButton(CUIXToolbarButton* pButton)
{
    CUIXToolbarMenuButton* pDropped = GetDroppedDownMenu();
    // A menu that holds on to its highlight counts as success, though nothing is changed.
    if (pDropped != NULL && pDropped->KeepsHighlightWhileOpen())
        return TRUE;
    if (pButton == NULL) {
        HighlightedIndex = -1;
        return TRUE;
    }
    int iIndex = ButtonToIndex(pButton);
    if (iIndex < 0)
        return FALSE;
    // The test is needed: SetHighlightedButton takes a repeated request as a wish to drop the
    // highlight.
    if (iIndex != HighlightedIndex)
        SetHighlightedButton(iIndex);
    return TRUE;
}

BOOL CUIXToolBar::MoveDroppedMenu(int nStep)
{
    int iDropped = -1;
    CUIXToolbarMenuButton* pDropped = GetDroppedDownMenu(&iDropped);
    // FALSE means that there was no open menu to move from. Having no other menu to move to still
    // answers TRUE, and the open one stays.
    if (pDropped == NULL || pDropped->KeepsHighlightWhileOpen())
        return FALSE;
    int nCount = GetCount();
    int i = iDropped;
    CUIXToolbarMenuButton* pNext = NULL;
    for (int nVisited = 0; nVisited < nCount && pNext == NULL; nVisited++) {
        // Adding the count keeps the remainder from going negative: with 5 buttons, a step of -1
        // from position 0 gives (0 - 1 + 5) % 5 = 4.
        i = (i + nStep + nCount) % nCount;
        if (i == iDropped)
            return TRUE;
        CUIXToolbarMenuButton* pCandidate = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(i));
        // Disabled menu buttons and those with an empty rectangle are passed over.
        if (pCandidate != NULL && !(pCandidate->Style & TBBS_DISABLED) && !CRect(pCandidate->Rect).IsRectEmpty())
            pNext = pCandidate;
    }
    if (pNext == NULL)
        return TRUE;
    int nSavedType = CUIXPopupMenu::AnimationType;
    // Switching from menu to menu shows the next one at once. The setting is shared, so it is put
    // back after the opening.
    CUIXPopupMenu::AnimationType = 0;
    pDropped->OnCancelMode();
    if (pNext->OpenPopupMenu(this))
        HighlightMenuButton(pNext);
    CUIXPopupMenu::AnimationType = nSavedType;
    // The Home key highlights the popup's first item that can take the highlight. The opening may
    // have failed, so the pointer is tested first.
    if (pNext->PopupMenu != NULL)
        pNext->PopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    return TRUE;
}

CUIXToolbarMenuButton* CUIXToolBar::GetDroppedDownMenu(int* pIndex) const
{
    // Finds the first button whose menu is open. When none is, the index handed back is -1 as
    // well, so a caller never reads an unset value.
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, Buttons.GetNext(pos));
        if (pMenuButton != NULL && pMenuButton->IsDroppedDown()) {
            if (pIndex != NULL)
                *pIndex = i;
            return pMenuButton;
        }
    }
    if (pIndex != NULL)
        *pIndex = -1;
    return NULL;
}

CWnd* CUIXToolBar::GetCommandTarget() const
{
    CWnd* pOwner = GetOwner();
    // An owner that is not a frame is passed over in favour of the enclosing frame while
    // RouteCommandsViaFrame is set. The result may be NULL, which UpdateButton tests for.
    if (pOwner == NULL || (RouteCommandsViaFrame && !pOwner->IsFrameWnd()))
        return FindParentFrameAcrossMiniFrames(const_cast<CUIXToolBar*>(this));
    return pOwner;
}

void CUIXToolBar::ShowCommandMessageString(UINT uiCmdId)
{
    if (IsHelpMode())
        return;
    CWnd* pOwner = GetOwner();
    // The value (UINT)-1 names no command and asks for the idle text instead of a prompt.
    if (pOwner != NULL)
        pOwner->SendMessage(WM_SETMESSAGESTRING, uiCmdId == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : uiCmdId);
}

LRESULT CUIXToolBar::OnNcHitTest(CPoint)
{
    // Calling the whole window client area sends mouse messages over the borders and the gripper
    // to the ordinary client mouse handlers.
    return HTCLIENT;
}

void CUIXToolBar::OnNcPaint()
{
    Impl.DrawNcArea();
}

void CUIXToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    Impl.CalcNcSize(lpncsp);
}

BOOL CUIXToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The stretch cursor from 6 pixels left to 6 pixels right of a stretchable selected button's right edge.
    CUIXToolbarButton* pSelected = CustomizeMode && !Locked ? GetButton(SelectedIndex) : NULL;
    const BOOL bStretchZone = pSelected != NULL && pSelected->CanBeStretched() &&
                              point.y >= pSelected->Rect.top && point.y < pSelected->Rect.bottom &&
                              abs(point.x - pSelected->Rect.right) <= 6;
    // During a stretch the cursor stays the same wherever the mouse goes.
    if (Stretching || bStretchZone) {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return TRUE;
    }
    CRect rectGripper;
    Impl.GetGripperRect(rectGripper, TRUE);
    // The gripper shows the move cursor only while no popup menu is open.
    if (rectGripper.PtInRect(point) && CUIXPopupMenu::GetActivePopupMenu() == NULL) {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
        return TRUE;
    }
    return CUIXBaseToolBar::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CUIXToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // Escape ends a stretch before anything else is considered, and the focus stays where it
        // is.
        if (Stretching) {
            OnCancelMode();
            return TRUE;
        }
        // The bar gives the keyboard back when it holds it; a menu bar and the bars inside popups keep their
        // own Escape handling, and an open menu closes by its own.
        CWnd* pFocus = GetFocus();
        const BOOL bFocusInside = pFocus != NULL && (pFocus == this || IsChild(pFocus));
        if (!MenuMode && bFocusInside && GetDroppedDownMenu() == NULL) {
            Deactivate();
            return TRUE;
        }
        return CUIXBaseToolBar::PreTranslateMessage(pMsg);
    }
    // Handled straight from the message loop; TRUE keeps the message from being dispatched and
    // answered a second time through the message map.
    if (pMsg->message == UIXTOOLBAR_RESETRPROMPT) {
        OnPromptReset(0, 0);
        return TRUE;
    }
    // The tooltip has to exist before the relay below, so that this first move already reaches it.
    if (ToolTip == NULL && pMsg->message == WM_MOUSEMOVE && IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)))
        OnUpdateToolTips(kToolbarToolTipKind, 0);
    CUIXToolTipFactory::RelayInputEvent(ToolTip, pMsg);
    return CUIXBaseToolBar::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Class-wide

COLORREF CUIXToolBar::GetDefaultTextColor()
{
    // The value (COLORREF)-1 means that no colour was set, and the button text colour is used in
    // its place.
    return DefaultTextColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonText : DefaultTextColor;
}

BOOL CUIXToolBar::IsReservedCommand(UINT uiCmd)
{
    if ((uiCmd >= ID_FILE_MRU_FIRST && uiCmd <= ID_FILE_MRU_LAST) || (uiCmd >= 0xF000 && uiCmd <= 0xF1EF) ||
        (uiCmd >= ID_OLE_VERB_FIRST && uiCmd <= ID_OLE_VERB_LAST))
        return TRUE;
    // Signed: ids with the top bit set are not reserved.
    if ((int)uiCmd >= 0xFF00)
        return TRUE;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    return pTools != NULL && uiCmd == pTools->GetToolsEntryCmd();
}

CSize CUIXToolBar::GetMenuImageSize()
{
    // A width of -1 means that no size was set for menu images, and the default size serves
    // instead.
    CSize size = MenuImageSize.cx == -1 ? DefaultImageSize : MenuImageSize;
    double dScale = g_uixGlobalData.dpiScale;
    if (DontScaleImages || dScale == 1.0)
        return size;
    // Adding 0.5 rounds to the nearest pixel: 16 x 15 at a scale of 1.25 gives 20 x 19, as 18.75
    // goes up to 19.
    return CSize((int)(size.cx * dScale + 0.5), (int)(size.cy * dScale + 0.5));
}

void CUIXToolBar::OnGlobalFontsChangedAll()
{
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)AllToolbars.GetNext(pos);
        // A bar without a window, or whose handle is not in the permanent map, is passed over.
        if (CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) != NULL)
            pToolBar->OnGlobalFontsChanged();
    }
}

void CUIXToolBar::OnChangeVisualManagerAll()
{
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        // The position has already moved on when the bar is called, so the walk does not depend on
        // the current entry staying in the list.
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            pToolBar->OnChangeVisualManager();
    }
}

void CUIXToolBar::RedrawAll()
{
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, AllToolbars.GetNext(pos));
        // The bars and their child windows are repainted before this returns, not at the next
        // paint message.
        if (CUIXGlobalUtils::IsPermanentWindow(pBar))
            pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Mnemonics and keyboard

int CUIXToolBar::CommandToIndex(UINT uiCmdId, int iIndexFirst) const
{
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        // A caller finds the next button with the same command by passing the last result plus 1.
        if (i >= iIndexFirst && pButton->CommandId == uiCmdId)
            return i;
    }
    return -1;
}

void CUIXToolBar::Deactivate()
{
    if (HotIndex >= 0 && HotIndex < GetCount()) {
        const int iOld = HotIndex;
        // Both indices are cleared before the repaint, so the button is drawn without its hot
        // look; the saved index tells which one that is.
        HighlightedIndex = -1;
        HotIndex = -1;
        InvalidateButton(iOld);
        UpdateWindow();
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    } else {
        HighlightedIndex = -1;
    }
    // Moving the focus comes last because it leads back here through OnKillFocus, which then finds
    // the highlight already cleared.
    RestoreFocus();
}

void CUIXToolBar::RestoreFocus()
{
    const HWND hSaved = SavedFocus;
    // Cleared before SetFocus, which sends WM_KILLFOCUS to this bar at once; that handler ends up
    // in this method again and must not find the old window.
    SavedFocus = NULL;
    // The saved window may have been destroyed in the meantime. Then the enclosing frame takes the
    // focus, but only if this bar still holds it.
    if (::IsWindow(hSaved))
        ::SetFocus(hSaved);
    else if (GetSafeHwnd() != NULL && CWnd::GetFocus() == this)
        if (CWnd* pFrame = FindParentFrameAcrossMiniFrames(this))
            pFrame->SetFocus();
}

void CUIXToolBar::OnSetFocus(CWnd* pOldWnd)
{
    CUIXBaseToolBar::OnSetFocus(pOldWnd);
    if (!HighlightOnFocus || pOldWnd->GetSafeHwnd() == NULL || !::IsWindow(pOldWnd->GetSafeHwnd()))
        return;
    // Focus coming from another toolbar, or from a control on one, is not remembered. RestoreFocus
    // would otherwise hand the keyboard back to a bar instead of the window the user worked in.
    CWnd* pOldPermanent = CWnd::FromHandlePermanent(pOldWnd->GetSafeHwnd());
    if (pOldPermanent != NULL && pOldPermanent->IsKindOf(RUNTIME_CLASS(CUIXToolBar)))
        return;
    CWnd* pOldParent = CWnd::FromHandlePermanent(::GetParent(pOldWnd->GetSafeHwnd()));
    if (pOldParent != NULL && pOldParent->IsKindOf(RUNTIME_CLASS(CUIXToolBar)))
        return;
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CUIXBaseTabWnd)))
        return;
    // Kept as a handle rather than a pointer, so that RestoreFocus can test whether the window
    // still exists.
    SavedFocus = pOldWnd->GetSafeHwnd();
}

void CUIXToolBar::OnKillFocus(CWnd* pNewWnd)
{
    CUIXBaseToolBar::OnKillFocus(pNewWnd);
    if (CustomizeMode)
        return;
    CUIXPopupMenu* pPopup =
        pNewWnd != NULL ? DYNAMIC_DOWNCAST(CUIXPopupMenu, CWnd::FromHandlePermanent(pNewWnd->GetSafeHwnd())) : NULL;
    // The focus going to a popup that this very bar opened is no reason to drop the highlight.
    if (pPopup != NULL && pPopup->GetParentToolBar() == this)
        return;
    // The focus is leaving already: only the highlight goes.
    SavedFocus = NULL;
    Deactivate();
}

BOOL CUIXToolBar::DropDownMenu(CUIXToolbarButton* pButton)
{
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    // FALSE says that the button opens no menu, and TranslateChar then tries it as a command.
    if (pMenuButton == NULL || !pMenuButton->OnClick(this, TRUE))
        return FALSE;
    // Highlights the popup's first usable item, as a keyboard user expects. The pointer is tested
    // because a handled click need not leave a popup behind.
    if (pMenuButton->PopupMenu != NULL)
        pMenuButton->PopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    HighlightMenuButton(pMenuButton);
    return TRUE;
}

BOOL CUIXToolBar::ProcessCommand(CUIXToolbarButton* pButton)
{
    // Ids 0 and (UINT)-1 are not commands: separators carry the one, items that open a submenu the
    // other.
    if (pButton == NULL || pButton->CommandId == 0 || pButton->CommandId == (UINT)-1)
        return FALSE;
    PlayMenuSound(1);
    AddCommandUsage(pButton->CommandId);
    // Posted, so the command runs after the key that triggered it has been dealt with. The answer
    // is TRUE even without an owner.
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, pButton->CommandId);
    return TRUE;
}

BOOL CUIXToolBar::SetButtonTextFromResource(CUIXToolbarButton* pButton)
{
    CString strText;
    if (pButton == NULL || pButton->CommandId == 0 || !strText.LoadString(pButton->CommandId))
        return FALSE;
    const int iNewLine = strText.Find(_T('\n'));
    // "Opens a file\nOpen" gives the text "Open"; a string without a newline is used whole.
    pButton->Text = iNewLine >= 0 ? strText.Mid(iNewLine + 1) : strText;
    return TRUE;
}

BOOL CUIXToolBar::TranslateChar(UINT nChar)
{
    // A virtual key goes through the keyboard layout; a character the frame took from WM_MENUCHAR (which as a
    // virtual key would name a function key) is upper-cased as it is.
    UINT uiKey = 0;
    if (CUIXKeyboardManager::IsKeyPrintable(nChar))
        uiKey = CUIXKeyboardManager::TranslateCharToUpper(nChar);
    else if (nChar >= _T(' ') && ::IsCharAlphaNumeric((TCHAR)nChar))
        uiKey = (UINT)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(WORD)nChar);
    CUIXToolbarButton* pButton = NULL;
    // A key that gives no mnemonic character, or one with no button on this bar, answers FALSE and
    // leaves the button's state alone.
    if (uiKey == 0 || !MnemonicMap.Lookup(uiKey, pButton) || pButton == NULL)
        return FALSE;
    // A menu opened by its mnemonic appears at once.
    const int nSavedAnimation = CUIXPopupMenu::AnimationType;
    CUIXPopupMenu::AnimationType = 0;
    const BOOL bDropped = DropDownMenu(pButton);
    CUIXPopupMenu::AnimationType = nSavedAnimation;
    // A button that opens no menu has its command carried out instead, so a mnemonic works for
    // both kinds.
    return bDropped || ProcessCommand(pButton);
}

void CUIXToolBar::RedrawMnemonicButtons()
{
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
        // Bars without a permanent window have nothing to repaint. On the others just the buttons
        // with an '&' in their text are invalidated, as the mnemonic underline can appear only
        // there.
        if (!CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            continue;
        for (int i = 0; i < pToolBar->GetCount(); i++)
            if (pToolBar->GetButton(i)->Text.Find(_T('&')) >= 0)
                pToolBar->InvalidateButton(i);
    }
}
