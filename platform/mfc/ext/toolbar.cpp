// CMFCToolBar: buttons from a toolbar resource, laid out in one row and drawn by the visual manager; hot
// tracking with fly-by prompts and tooltips, clicks that send commands, idle command updates, Alt+drag
// rearranging and the customize button.
#include "afxtoolbar.h"
#include "afxframewndex.h"
#include "afxglobals.h"
#include "afxkeyboardmanager.h"
#include "afxtooltipmanager.h"
#include "afxvisualmanager.h"
#include "afxpriv.h"
#include "baritemcmdui_.h"

#include <algorithm>
#include <vector>

// Keeps an owned list of button objects and turns it into one row of rectangles, which painting,
// hit testing and tooltips then share. Loading, inserting, removing and dropping a button end in
// ChangeButtonsAfterEdit, which forgets the highlight and the press, both stored as list
// positions, and places the buttons again. Mouse messages lead from hover to a press or an
// Alt+drag, and the mouse capture keeps those two going outside the window. Their indices have to
// be cleared before the capture is released on a normal end, because OnCaptureChanged takes an
// index that is still set for a cancelled action.
IMPLEMENT_DYNCREATE(CMFCToolBar, CPane)

CSize CMFCToolBar::m_sizeButton(23, 22);
// Stands in for the image size while a bar has no valid images. Its distance from m_sizeButton,
// here 23 - 16 = 7 and 22 - 15 = 7, is also the margin GetButtonSize puts around larger images.
CSize CMFCToolBar::m_sizeImage(16, 15);
// One switch for all toolbars: while it is FALSE, pressing a button with Alt held is an ordinary
// press.
BOOL CMFCToolBar::m_bAltCustomization = FALSE;

namespace {
const int kSeparatorWidth = 8;
const int kTextMargin = 6;             // each side of a text button's text
const int kCustomizeButtonWidth = 14;
// Counts both sides together, so 6 leaves 3 pixels at each edge.
const int kMinImagePadding = 6;        // a button is at least this much larger than its image
// Sits at the top of the 0 to 0xFFFF id range in the message map, far from the button tools, which
// count up from 1.
const UINT_PTR kCustomizeToolId = 0xFFFF;

// A font selected into a DC for the time of a measurement or a paint.
class FontScope
{
public:
    // Has to be declared after the DC it works on: locals are destroyed in reverse order, so the
    // old font is back before the DC is released.
    FontScope(CDC* pDC, CFont* pFont) : m_pDC(pDC), m_pOld(pDC->SelectObject(pFont)) {}
    ~FontScope() { m_pDC->SelectObject(m_pOld); }

private:
    CDC* m_pDC;
    CFont* m_pOld;
};
}

BEGIN_MESSAGE_MAP(CMFCToolBar, CPane)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CMFCToolBar::OnNeedToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CMFCToolBar::OnNeedToolTipText)
END_MESSAGE_MAP()

CMFCToolBar::CMFCToolBar()
    : m_uiOriginalResID(0), m_bLocked(FALSE), m_bRouteCommandsViaFrame(TRUE), m_iHighlighted(-1),
      m_iButtonCapture(-1), m_bTrackingLeave(FALSE), m_nPromptShown(0), m_iDragIndex(-1), m_iDropIndex(-1),
      m_bCustomizeButton(FALSE), m_iCustomizeCmd(0), m_rectCustomize(0, 0, 0, 0), m_bCustomizeHighlighted(FALSE),
      m_pToolTip(NULL)
{
}

CMFCToolBar::~CMFCToolBar()
{
    RemoveButtonsNoLayout();
    CTooltipManager::DeleteToolTip(m_pToolTip);
}

//////////////////////////////////////////////////////////////////////////////
// Creation and loading

BOOL CMFCToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    SetBorders(rcBorders);
    return CBasePane::CreateEx(0, NULL, NULL, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID, (DWORD)0);
}

void CMFCToolBar::SetPaneStyle(DWORD dwNewStyle)
{
    // The base class goes first because UpdateToolTips reads the style back through GetPaneStyle.
    // Switching CBRS_TOOLTIPS on for a live window thus creates the tips at once.
    CPane::SetPaneStyle(dwNewStyle);
    UpdateToolTips();
}

int CMFCToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Buttons may have been added before the window existed, when AdjustLayout returned without
    // doing anything; here they get their rectangles.
    AdjustLayout();
    return 0;
}

void CMFCToolBar::OnDestroy()
{
    CTooltipManager::DeleteToolTip(m_pToolTip);
    CPane::OnDestroy();
}

// The command ids of a toolbar resource; FALSE when it is missing or malformed.
static BOOL ReadToolBarResource(UINT uiResID, CSize& sizeImage, std::vector<UINT>& ids)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(uiResID), RT_TOOLBAR);
    HRSRC hRsrc = ::FindResource(hInst, MAKEINTRESOURCE(uiResID), RT_TOOLBAR);
    HGLOBAL hGlobal = hRsrc != NULL ? ::LoadResource(hInst, hRsrc) : NULL;
    const WORD* pData = hGlobal != NULL ? (const WORD*)::LockResource(hGlobal) : NULL;
    if (pData == NULL)
        return FALSE;
    DWORD cbData = ::SizeofResource(hInst, hRsrc);
    const DWORD cbHeader = 4 * sizeof(WORD);
    // The header is four words: version, image width, image height and item count. The size test
    // comes first so that the count is not read from a block too short to hold it. With 5 items
    // the block needs at least 8 + 5 * 2 = 18 bytes.
    if (cbData < cbHeader || pData[0] != 1 || cbData < cbHeader + pData[3] * sizeof(WORD))
        return FALSE;
    sizeImage = CSize(pData[1], pData[2]);
    ids.assign(pData + 4, pData + 4 + pData[3]);
    return TRUE;
}

// Loads an optional image strip: FALSE only when an id is given and its bitmap is missing.
static BOOL LoadOptionalImages(CMFCToolBarImages& images, UINT uiResID, CSize sizeImage)
{
    // The old strip goes even when no new one is given, so a reload without this id makes
    // DrawButton fall back to m_Images.
    images.Clear();
    if (uiResID == 0)
        return TRUE;
    images.SetImageSize(sizeImage);
    return images.Load(uiResID);
}

BOOL CMFCToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT, BOOL bLocked, UINT uiDisabledResID, UINT,
                              UINT uiHotResID)
{
    CSize sizeImage;
    std::vector<UINT> ids;
    if (!ReadToolBarResource(uiResID, sizeImage, ids))
        return FALSE;
    // The image size comes from the toolbar resource and is set before the bitmap of the same id
    // is loaded. The buttons, the lock flag and the remembered id change only after the requested
    // strips have loaded.
    m_Images.SetImageSize(sizeImage);
    if (!m_Images.Load(uiResID) || !LoadOptionalImages(m_ImagesCold, uiColdResID, sizeImage) ||
        !LoadOptionalImages(m_ImagesHot, uiHotResID, sizeImage) ||
        !LoadOptionalImages(m_ImagesDisabled, uiDisabledResID, sizeImage))
        return FALSE;
    m_bLocked = bLocked;
    m_uiOriginalResID = uiResID;
    return RestoreOriginalState();
}

// Rebuilds the list from the resource remembered by LoadToolBar, dropping later insertions,
// removals and moves. The resource is read before the old buttons are deleted, so a failed read
// leaves the bar as it was.
BOOL CMFCToolBar::RestoreOriginalState()
{
    CSize sizeImage;
    std::vector<UINT> ids;
    if (m_uiOriginalResID == 0 || !ReadToolBarResource(m_uiOriginalResID, sizeImage, ids))
        return FALSE;
    RemoveButtonsNoLayout();
    int iImage = 0;
    for (UINT nID : ids) {
        // Id 0 marks a separator and takes no image from the strip. The ids 100, 0, 101 therefore
        // give image 0 to 100 and image 1 to 101.
        if (nID == 0) {
            CMFCToolBarButton* pSeparator = new CMFCToolBarButton;
            pSeparator->m_nStyle = TBBS_SEPARATOR;
            m_Buttons.AddTail(pSeparator);
        } else {
            m_Buttons.AddTail(new CMFCToolBarButton(nID, iImage++, NULL, FALSE, m_bLocked));
        }
    }
    ChangeButtonsAfterEdit();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Sizes

void CMFCToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    ASSERT(sizeButton.cx >= sizeImage.cx && sizeButton.cy >= sizeImage.cy);
    // Both sizes are static and reach all toolbars, but nothing is laid out here; a bar picks them
    // up at its next layout.
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
}

CSize CMFCToolBar::GetImageSize() const
{
    return m_Images.IsValid() ? m_Images.GetImageSize() : m_sizeImage;
}

CSize CMFCToolBar::GetButtonSize() const
{
    // Images larger than the default size keep the default margin around them instead of being squeezed.
    CSize sizeImage = GetImageSize();
    // With the default sizes the margin is max(6, 23 - 16) = 7, so a 24 pixel wide image gives a
    // button of max(23, 24 + 7) = 31. If SetSizes leaves less than 6 between button and image, the
    // minimum applies.
    int cxPad = std::max<int>(kMinImagePadding, m_sizeButton.cx - m_sizeImage.cx);
    int cyPad = std::max<int>(kMinImagePadding, m_sizeButton.cy - m_sizeImage.cy);
    return CSize(std::max<int>(m_sizeButton.cx, sizeImage.cx + cxPad), std::max<int>(m_sizeButton.cy, sizeImage.cy + cyPad));
}

int CMFCToolBar::GetRowHeight() const
{
    return GetButtonSize().cy;
}

// The caller must have the regular font selected into pDC, as a text button is as wide as its
// measured text plus 6 pixels on each side. CalcFixedLayout and AdjustLayout both measure through
// this method, so the size asked for matches the row that is laid out.
CSize CMFCToolBar::GetButtonExtent(CDC* pDC, const CMFCToolBarButton* pButton) const
{
    if (pButton->IsSeparator())
        return CSize(kSeparatorWidth, GetRowHeight());
    if (pButton->m_bText && !pButton->m_bImage) {
        CRect rectText(0, 0, 0, 0);
        pDC->DrawText(pButton->m_strText, rectText, DT_CALCRECT | DT_SINGLELINE);
        return CSize(rectText.Width() + 2 * kTextMargin, GetRowHeight());
    }
    return GetButtonSize();
}

// Adds the extents of the visible buttons and the customize button to the space the pane needs
// around its content. The height is that of a single row, however many buttons there are.
CSize CMFCToolBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    CClientDC dc(this);
    FontScope font(&dc, &afxGlobalData.fontRegular);
    CSize size = GetNonContentSize(TRUE);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        const CMFCToolBarButton* pButton = (CMFCToolBarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsHidden())
            size.cx += GetButtonExtent(&dc, pButton).cx;
    }
    if (m_bCustomizeButton)
        size.cx += kCustomizeButtonWidth;
    size.cy += GetRowHeight();
    return bStretch ? StretchToParent(size, TRUE) : size;
}

// Places the buttons from left to right in list order. It works within the current client area and
// does not resize the pane, so buttons that do not fit simply run past the right edge.
void CMFCToolBar::AdjustLayout()
{
    if (m_hWnd == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    CalcInsideRect(rect, TRUE);
    int nRowHeight = GetRowHeight();
    // Centers the row when the pane is taller than it: 30 pixels of room and a 22 pixel row give
    // an offset of 4. In a lower pane the row starts at the top instead of above it.
    int y = rect.top + std::max<int>(0, (rect.Height() - nRowHeight) / 2);
    int x = rect.left;

    CClientDC dc(this);
    FontScope font(&dc, &afxGlobalData.fontRegular);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CMFCToolBarButton* pButton = (CMFCToolBarButton*)m_Buttons.GetNext(pos);
        if (pButton->IsHidden()) {
            // An empty rectangle contains no point, so a hidden button leaves no stale area behind
            // from the time it was visible.
            pButton->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        CSize size = GetButtonExtent(&dc, pButton);
        pButton->SetRect(CRect(x, y, x + size.cx, y + nRowHeight));
        x += size.cx;
    }
    // Without a customize button the rectangle is empty, which lets the mouse handlers test it
    // without looking at m_bCustomizeButton.
    m_rectCustomize = m_bCustomizeButton ? CRect(x, y, x + kCustomizeButtonWidth, y + nRowHeight) : CRect(0, 0, 0, 0);
    // The tooltip control keeps its own copy of the rectangles, so its tools are renewed whenever
    // the buttons move.
    UpdateToolTips();
    Invalidate();
}

void CMFCToolBar::OnSize(UINT nType, int cx, int cy)
{
    CPane::OnSize(nType, cx, cy);
    AdjustLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

CMFCToolBarButton* CMFCToolBar::GetButton(int iIndex) const
{
    // An index of -1, used here for "no button", or one past the end gives NULL, so callers can
    // pass m_iHighlighted or a hit test result directly.
    POSITION pos = iIndex >= 0 ? m_Buttons.FindIndex(iIndex) : NULL;
    return pos != NULL ? (CMFCToolBarButton*)m_Buttons.GetAt(pos) : NULL;
}

// The search starts at iIndexFirst itself. To find a further button with the same id, pass the
// last result plus one.
int CMFCToolBar::CommandToIndex(UINT nIDFind, int iIndexFirst) const
{
    for (int i = std::max(0, iIndexFirst); i < GetCount(); i++) {
        if (GetButton(i)->m_nID == nIDFind)
            return i;
    }
    return -1;
}

UINT CMFCToolBar::GetItemID(int nIndex) const
{
    CMFCToolBarButton* pButton = GetButton(nIndex);
    return pButton != NULL ? pButton->m_nID : 0;
}

void CMFCToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    CMFCToolBarButton* pButton = GetButton(nIndex);
    ASSERT(pButton != NULL);
    *lpRect = pButton != NULL ? pButton->Rect() : CRect(0, 0, 0, 0);
}

UINT CMFCToolBar::GetButtonStyle(int nIndex) const
{
    CMFCToolBarButton* pButton = GetButton(nIndex);
    return pButton != NULL ? pButton->m_nStyle : 0;
}

void CMFCToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    CMFCToolBarButton* pButton = GetButton(nIndex);
    ASSERT(pButton != NULL);
    // Idle updates come through here again and again; leaving early on an equal style keeps them
    // from repainting the button each time.
    if (pButton == NULL || pButton->m_nStyle == nStyle)
        return;
    pButton->m_nStyle = nStyle;
    if (m_hWnd != NULL)
        InvalidateRect(pButton->Rect());
}

// Inserts a copy of the same runtime class, so the caller keeps its own button, which may be a
// local as in InsertSeparator. The class must support dynamic creation, otherwise CreateObject
// returns NULL and the result is -1.
int CMFCToolBar::InsertButton(const CMFCToolBarButton& button, INT_PTR iInsertAt)
{
    CMFCToolBarButton* pButton = DYNAMIC_DOWNCAST(CMFCToolBarButton, button.GetRuntimeClass()->CreateObject());
    ASSERT(pButton != NULL);
    if (pButton == NULL)
        return -1;
    pButton->CopyFrom(button);
    // A negative index or one past the last button appends. The returned index is where the copy
    // really ended up.
    POSITION pos = iInsertAt >= 0 ? m_Buttons.FindIndex(iInsertAt) : NULL;
    int iIndex;
    if (pos == NULL) {
        m_Buttons.AddTail(pButton);
        iIndex = GetCount() - 1;
    } else {
        m_Buttons.InsertBefore(pos, pButton);
        iIndex = (int)iInsertAt;
    }
    ChangeButtonsAfterEdit();
    return iIndex;
}

int CMFCToolBar::InsertSeparator(INT_PTR iInsertAt)
{
    CMFCToolBarButton separator;
    separator.m_nStyle = TBBS_SEPARATOR;
    return InsertButton(separator, iInsertAt);
}

BOOL CMFCToolBar::RemoveButton(int iIndex)
{
    POSITION pos = iIndex >= 0 ? m_Buttons.FindIndex(iIndex) : NULL;
    if (pos == NULL)
        return FALSE;
    delete m_Buttons.GetAt(pos);
    m_Buttons.RemoveAt(pos);
    ChangeButtonsAfterEdit();
    return TRUE;
}

void CMFCToolBar::RemoveAllButtons()
{
    RemoveButtonsNoLayout();
    ChangeButtonsAfterEdit();
}

// Leaves the layout to the caller, so that RestoreOriginalState can refill the list and lay it out
// once.
void CMFCToolBar::RemoveButtonsNoLayout()
{
    while (!m_Buttons.IsEmpty())
        delete m_Buttons.RemoveHead();
    m_iHighlighted = -1;
    m_iButtonCapture = -1;
}

void CMFCToolBar::ChangeButtonsAfterEdit()
{
    // Both are list positions, which would name a different button, or none, after an insertion or
    // removal.
    m_iHighlighted = -1;
    m_iButtonCapture = -1;
    AdjustLayout();
}

// Separators and hidden buttons are passed over but still counted, so the result is a position in
// the full list that GetButton accepts.
int CMFCToolBar::HitTest(CPoint point)
{
    int iIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; iIndex++) {
        const CMFCToolBarButton* pButton = (CMFCToolBarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsSeparator() && !pButton->IsHidden() && pButton->Rect().PtInRect(point))
            return iIndex;
    }
    return -1;
}

CMFCToolBarButton* CMFCToolBar::GetHighlightedButton() const
{
    return GetButton(m_iHighlighted);
}

BOOL CMFCToolBar::EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText, BOOL)
{
    ASSERT(!bEnable || iCustomizeCmd > 0);
    m_bCustomizeButton = bEnable;
    m_iCustomizeCmd = iCustomizeCmd;
    m_strCustomizeText = strCustomizeText;
    AdjustLayout();
    // The bar has become 14 pixels wider or narrower, and AdjustLayout only places buttons inside
    // the present window; the frame has to ask for the new size.
    if (CFrameWnd* pFrame = m_hWnd != NULL ? GetDockSiteFrameWnd() : NULL)
        pFrame->RecalcLayout();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Commands

CWnd* CMFCToolBar::GetCommandTarget() const
{
    // The owner receives the commands when routing via the frame is off, and also when the bar has
    // no parent frame.
    if (m_bRouteCommandsViaFrame) {
        if (CFrameWnd* pFrame = GetParentFrame())
            return pFrame;
    }
    return GetOwner();
}

void CMFCToolBar::OnClickButton(int iButton)
{
    CMFCToolBarButton* pButton = GetButton(iButton);
    CWnd* pTarget = GetCommandTarget();
    // Posted as a menu command is: the click ends before the command runs, and a command disabled in the
    // meantime is not carried out.
    if (pButton != NULL && pButton->m_nID != 0 && pTarget != NULL)
        pTarget->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->m_nID, 0), 0);
}

void CMFCToolBar::OnCustomizeButtonClick()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, (UINT_PTR)m_iCustomizeCmd, m_strCustomizeText);
    // The menu opens below the button's lower left corner. TrackPopupMenu expects screen
    // coordinates, hence the conversion.
    CPoint point(m_rectCustomize.left, m_rectCustomize.bottom);
    ClientToScreen(&point);
    // The frame owns the menu: it updates the item (no handler greys it) and receives the command.
    CWnd* pOwner = GetTopLevelFrame();
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, point.x, point.y,
                        pOwner != NULL ? pOwner : GetCommandTarget());
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    static const CBarItemCmdUI::StyleBits bits = { TBBS_DISABLED, TBBS_PRESSED, TBBS_CHECKED, TBBS_INDETERMINATE };
    CBarItemCmdUI state(this, bits, [this](int i) { return GetButtonStyle(i); },
                        [this](int i, UINT nStyle) { SetButtonStyle(i, nStyle); });
    // Separators report id 0 instead of a command. New states are written through SetButtonStyle,
    // so only buttons whose style really changes are repainted.
    state.UpdateItems(pTarget, GetCount(), [this](int i) { return GetButton(i)->IsSeparator() ? 0 : GetItemID(i); },
                      bDisableIfNoHndler);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

void CMFCToolBar::SetHighlighted(int iButton)
{
    if (iButton == m_iHighlighted)
        return;
    // The old and the new button are both repainted, one to lose the highlight and one to gain it.
    // Either may be missing, as -1 stands for no highlight.
    if (CMFCToolBarButton* pOld = GetButton(m_iHighlighted))
        InvalidateRect(pOld->Rect());
    m_iHighlighted = iButton;
    if (CMFCToolBarButton* pNew = GetButton(m_iHighlighted))
        InvalidateRect(pNew->Rect());
}

void CMFCToolBar::ShowCommandPrompt(UINT nID)
{
    // Mouse moves call this constantly; comparing with the id shown last means one message to the
    // frame for each change. Id 0 means that no button is under the mouse and brings back the idle
    // text.
    if (!(GetPaneStyle() & CBRS_FLYBY) || nID == m_nPromptShown)
        return;
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == NULL)
        return;
    m_nPromptShown = nID;
    if (nID != 0)
        pFrame->SendMessage(WM_SETMESSAGESTRING, nID);
    else
        pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

void CMFCToolBar::RelayMouseMove(UINT nFlags, CPoint point)
{
    if (m_pToolTip == NULL || m_pToolTip->m_hWnd == NULL)
        return;
    // The tooltip control watches mouse messages to time its tips, so the move is rebuilt as a MSG
    // with client coordinates in lParam and the screen position in pt.
    MSG msg = { m_hWnd, WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y), (DWORD)::GetMessageTime(), {} };
    ::GetCursorPos(&msg.pt);
    m_pToolTip->RelayEvent(&msg);
}

void CMFCToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    RelayMouseMove(nFlags, point);
    // During a drag only the drop position is followed, without highlights or prompts, and the bar
    // is repainted only when that position changes.
    if (m_iDragIndex >= 0) {
        int iDrop = FindDropIndex(point);
        if (iDrop != m_iDropIndex) {
            m_iDropIndex = iDrop;
            Invalidate();
        }
        return;
    }
    // TrackMouseEvent reports a single leave and then stops. The flag avoids a request on each
    // move, and OnMouseLeave clears it so that the next entry asks again.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme = { sizeof(tme), TME_LEAVE, m_hWnd, 0 };
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }

    BOOL bOnCustomize = m_rectCustomize.PtInRect(point);
    if (bOnCustomize != m_bCustomizeHighlighted) {
        m_bCustomizeHighlighted = bOnCustomize;
        InvalidateRect(m_rectCustomize);
    }
    int iHit = HitTest(point);
    CMFCToolBarButton* pHit = GetButton(iHit);
    // While a button is held down no other one lights up. Sliding off it removes the highlight,
    // and with it the pressed look, and sliding back restores both.
    if (m_iButtonCapture >= 0)
        SetHighlighted(iHit == m_iButtonCapture ? iHit : -1);
    else
        SetHighlighted(pHit != NULL && pHit->IsEnabled() ? iHit : -1);
    // The prompt follows the button under the mouse even when it is disabled and therefore not
    // highlighted.
    ShowCommandPrompt(pHit != NULL ? pHit->m_nID : 0);
}

void CMFCToolBar::OnMouseLeave()
{
    m_bTrackingLeave = FALSE;
    // The tooltip hears that the mouse is on no tool any more: coming back to the same button shows the tip again.
    RelayMouseMove(0, CPoint(-1, -1));
    // A press or drag in progress keeps its state outside the window, since the capture goes on
    // delivering mouse moves.
    if (m_iDragIndex >= 0 || m_iButtonCapture >= 0)
        return;
    SetHighlighted(-1);
    if (m_bCustomizeHighlighted) {
        m_bCustomizeHighlighted = FALSE;
        InvalidateRect(m_rectCustomize);
    }
    ShowCommandPrompt(0);
}

void CMFCToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Tested before the buttons, and handled on the way down: the menu opens at once, without a
    // capture or a pressed state.
    if (m_rectCustomize.PtInRect(point)) {
        OnCustomizeButtonClick();
        return;
    }
    int iHit = HitTest(point);
    CMFCToolBarButton* pButton = GetButton(iHit);
    if (pButton == NULL) {
        CPane::OnLButtonDown(nFlags, point);
        return;
    }
    // Checked before IsEnabled, so a disabled button can still be moved. GetKeyState is negative
    // while the key is down.
    if (m_bAltCustomization && !m_bLocked && ::GetKeyState(VK_MENU) < 0) {
        // Alt+drag: the button follows the mouse until it is let go.
        m_iDragIndex = iHit;
        m_iDropIndex = iHit;
        SetCapture();
        Invalidate();
        return;
    }
    if (!pButton->IsEnabled())
        return;
    // From here on m_iButtonCapture marks the press. The capture guarantees that the button-up
    // arrives even outside the window, where it ends the press without a click.
    m_iButtonCapture = iHit;
    SetHighlighted(iHit);
    SetButtonStyle(iHit, pButton->m_nStyle | TBBS_PRESSED);
    SetCapture();
}

// Returns a position between 0 and the button count, or -1 outside the client area. With two 23
// pixel buttons starting at x = 0 the middles are at 11 and 34: x = 5 gives 0, x = 20 gives 1 and
// x = 40 gives 2, the end.
int CMFCToolBar::FindDropIndex(CPoint point) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(point))
        return -1;
    // Before the first button whose middle is right of the point.
    int iIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; iIndex++) {
        const CMFCToolBarButton* pButton = (CMFCToolBarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsHidden() && point.x < pButton->Rect().CenterPoint().x)
            return iIndex;
    }
    return iIndex;
}

void CMFCToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_iDragIndex >= 0) {
        int iFrom = m_iDragIndex;
        int iTo = FindDropIndex(point);
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; iFrom and iTo
        // already hold what the move needs.
        m_iDragIndex = -1;
        m_iDropIndex = -1;
        ReleaseCapture();
        // Dropped outside the toolbar or back in its place: nothing changes.
        if (iTo >= 0 && iTo != iFrom && iTo != iFrom + 1) {
            POSITION pos = m_Buttons.FindIndex(iFrom);
            CObject* pButton = m_Buttons.GetAt(pos);
            m_Buttons.RemoveAt(pos);
            // Taking the button out shifts those behind it down by one. Moving B in A B C D to
            // position 3, before D, leaves A C D, where D is now at 2, so B goes in at 2: A C B D.
            // Position 2 would have been B's own place and was excluded above.
            int iInsert = iTo > iFrom ? iTo - 1 : iTo;
            POSITION posBefore = m_Buttons.FindIndex(iInsert);
            if (posBefore != NULL)
                m_Buttons.InsertBefore(posBefore, pButton);
            else
                m_Buttons.AddTail(pButton);
            ChangeButtonsAfterEdit();
        }
        Invalidate();
        return;
    }
    if (m_iButtonCapture < 0) {
        CPane::OnLButtonUp(nFlags, point);
        return;
    }
    int iButton = m_iButtonCapture;
    // Cleared before the release so that OnCaptureChanged does not treat this regular end as a
    // cancelled press.
    m_iButtonCapture = -1;
    ReleaseCapture();
    CMFCToolBarButton* pButton = GetButton(iButton);
    if (pButton == NULL)
        return;
    SetButtonStyle(iButton, pButton->m_nStyle & ~TBBS_PRESSED);
    // It counts as a click only if the mouse is let go over the button that was pressed, and an
    // idle update may have disabled that button in the meantime.
    if (HitTest(point) == iButton && pButton->IsEnabled())
        OnClickButton(iButton);
    InvalidateRect(pButton->Rect());
}

void CMFCToolBar::OnCancelMode()
{
    CPane::OnCancelMode();
    // Releasing the capture triggers OnCaptureChanged, which does the actual clearing of a press
    // or drag.
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CMFCToolBar::OnCaptureChanged(CWnd* pWnd)
{
    // The press or the drag ends without effect.
    if (m_iButtonCapture >= 0) {
        // The button keeps TBBS_PRESSED until it is removed here, because the button-up that would
        // have done it will not be handled as the end of this press.
        if (CMFCToolBarButton* pButton = GetButton(m_iButtonCapture))
            SetButtonStyle(m_iButtonCapture, pButton->m_nStyle & ~TBBS_PRESSED);
        m_iButtonCapture = -1;
        SetHighlighted(-1);
    }
    if (m_iDragIndex >= 0) {
        m_iDragIndex = -1;
        m_iDropIndex = -1;
        Invalidate();
    }
    CPane::OnCaptureChanged(pWnd);
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

void CMFCToolBar::UpdateToolTips()
{
    // The tools are all removed and added again, since ids derived from indices go stale as soon
    // as the list changes. The control itself is created on first need.
    if (!(GetPaneStyle() & CBRS_TOOLTIPS) || m_hWnd == NULL)
        return;
    if (m_pToolTip == NULL && !CTooltipManager::CreateToolTip(m_pToolTip, this, AFX_TOOLTIP_TYPE_TOOLBAR))
        return;
    // One tool per button: its id is the button's index plus one.
    for (int i = m_pToolTip->GetToolCount(); i > 0; i--) {
        // Runs from the last tool to the first, as deleting one renumbers those after it.
        TOOLINFO ti = { sizeof(TOOLINFO) };
        if (m_pToolTip->SendMessage(TTM_ENUMTOOLS, (WPARAM)(i - 1), (LPARAM)&ti))
            m_pToolTip->DelTool(this, ti.uId);
    }
    for (int i = 0; i < GetCount(); i++) {
        CMFCToolBarButton* pButton = GetButton(i);
        if (!pButton->IsSeparator() && !pButton->IsHidden() && pButton->m_nID != 0)
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, pButton->Rect(), (UINT_PTR)i + 1);
    }
    if (m_bCustomizeButton)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, m_rectCustomize, kCustomizeToolId);
}

BOOL CMFCToolBar::OnNeedToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // Tooltips of other windows can send the same notification; FALSE leaves theirs to other
    // handlers.
    if (m_pToolTip == NULL || pNMHDR->hwndFrom != m_pToolTip->m_hWnd)
        return FALSE;
    CString strLabel;
    CString strDescription;
    if (pNMHDR->idFrom == kCustomizeToolId) {
        strLabel = m_strCustomizeText;
    } else {
        // Undoes the plus one from UpdateToolTips: tool 3 belongs to the button at index 2.
        CMFCToolBarButton* pButton = GetButton((int)pNMHDR->idFrom - 1);
        if (pButton == NULL)
            return FALSE;
        // The prompt string: the status bar text, then after a line break the tooltip text.
        CString strPrompt;
        // "Open a document\nOpen" gives the label "Open" and the description "Open a document". A
        // string without a second part serves as both. With no string at all, the button's own
        // text becomes the label.
        if (strPrompt.LoadString(pButton->m_nID)) {
            AfxExtractSubString(strDescription, strPrompt, 0);
            if (!AfxExtractSubString(strLabel, strPrompt, 1) || strLabel.IsEmpty())
                strLabel = strDescription;
        }
        if (strLabel.IsEmpty())
            strLabel = pButton->m_strText;
        CString strShortcut;
        CFrameWnd* pFrame = GetTopLevelFrame();
        // A command with a shortcut gets it appended to the label, as in "Open (Ctrl+O)".
        if (pFrame != NULL && CKeyboardManager::FindDefaultAccelerator(pButton->m_nID, strShortcut, pFrame, TRUE))
            strLabel += _T(" (") + strShortcut + _T(")");
    }
    strLabel.Remove(_T('&'));
    if (CMFCToolTipCtrl* pToolTip = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, m_pToolTip))
        pToolTip->SetDescription(strDescription != strLabel ? strDescription : CString());

    if (pNMHDR->code == TTN_NEEDTEXTW) {
        TOOLTIPTEXTW* pTTT = (TOOLTIPTEXTW*)pNMHDR;
        // The text goes into the fixed buffer of the notification, because strLabel is gone once
        // the handler returns. A longer label is cut to fit and stays terminated.
        lstrcpynW(pTTT->szText, strLabel, _countof(pTTT->szText));
        pTTT->lpszText = pTTT->szText;
    } else {
        TOOLTIPTEXTA* pTTT = (TOOLTIPTEXTA*)pNMHDR;
        lstrcpynA(pTTT->szText, CStringA(strLabel), _countof(pTTT->szText));
        pTTT->lpszText = pTTT->szText;
    }
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CMFCToolBar::DoPaint(CDC* pDC)
{
    CPane::DoPaint(pDC);
    FontScope font(pDC, &afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    int iIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; iIndex++) {
        CMFCToolBarButton* pButton = (CMFCToolBarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsHidden())
            DrawButton(pDC, pButton, iIndex);
    }
    if (m_bCustomizeButton) {
        CMFCVisualManager::GetInstance()->OnDrawCustomizeButton(
            pDC, m_rectCustomize,
            m_bCustomizeHighlighted ? CMFCVisualManager::ButtonsIsHighlighted : CMFCVisualManager::ButtonsIsRegular);
    }
    if (m_iDragIndex >= 0 && m_iDropIndex >= 0) {
        // Where the dragged button would go: a bar at the left edge of the button it would precede.
        CMFCToolBarButton* pBefore = GetButton(m_iDropIndex);
        // A drop index equal to the count has no button to precede, so the bar is drawn at the
        // right edge of the last one.
        CMFCToolBarButton* pLast = GetButton(GetCount() - 1);
        int x = pBefore != NULL ? pBefore->Rect().left : (pLast != NULL ? pLast->Rect().right : 0);
        CRect rectRow = pLast != NULL ? pLast->Rect() : CRect(0, 0, 0, 0);
        // Two pixels wide, starting one to the left, so the mark straddles the border between two
        // buttons.
        pDC->FillSolidRect(x - 1, rectRow.top, 2, rectRow.Height(), afxGlobalData.clrBarText);
    }
}

void CMFCToolBar::DrawButton(CDC* pDC, CMFCToolBarButton* pButton, int iIndex)
{
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    CRect rect = pButton->Rect();
    if (pButton->IsSeparator()) {
        pManager->OnDrawSeparator(pDC, this, rect, TRUE);
        return;
    }
    CMFCVisualManager::AFX_BUTTON_STATE state = CMFCVisualManager::ButtonsIsRegular;
    // The pressed look needs both the highlight and the press, which is why a held button looks
    // released while the mouse is off it.
    if (iIndex == m_iHighlighted)
        state = (iIndex == m_iButtonCapture) ? CMFCVisualManager::ButtonsIsPressed : CMFCVisualManager::ButtonsIsHighlighted;
    pManager->OnFillButtonInterior(pDC, pButton, rect, state);
    pManager->OnDrawButtonBorder(pDC, pButton, rect, state);

    if (pButton->m_bImage) {
        CSize sizeImage = GetImageSize();
        CPoint pt(rect.left + (rect.Width() - sizeImage.cx) / 2, rect.top + (rect.Height() - sizeImage.cy) / 2);
        // The image moves one pixel right and down, as if it were pushed in.
        if (state == CMFCVisualManager::ButtonsIsPressed)
            pt.Offset(1, 1);
        int iImage = pButton->GetImage();
        // Disabled buttons try their own strip first and fall back to the main one if it is
        // missing or fails to draw. Highlighted and pressed buttons use the hot strip and resting
        // ones the cold strip, each only if loaded; otherwise the main strip is drawn.
        if (!pButton->IsEnabled()) {
            if (!m_ImagesDisabled.IsValid() || !m_ImagesDisabled.Draw(pDC, pt.x, pt.y, iImage))
                m_Images.Draw(pDC, pt.x, pt.y, iImage, TRUE);
        } else if (state != CMFCVisualManager::ButtonsIsRegular && m_ImagesHot.IsValid()) {
            m_ImagesHot.Draw(pDC, pt.x, pt.y, iImage);
        } else if (state == CMFCVisualManager::ButtonsIsRegular && m_ImagesCold.IsValid()) {
            m_ImagesCold.Draw(pDC, pt.x, pt.y, iImage);
        } else {
            m_Images.Draw(pDC, pt.x, pt.y, iImage);
        }
    }
    if (pButton->m_bText) {
        pDC->SetTextColor(pManager->GetToolbarButtonTextColor(pButton, state));
        pDC->DrawText(pButton->m_strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
