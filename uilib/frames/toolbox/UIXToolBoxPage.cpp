// The tool-box page: layout of its tools in rows, painting, selection, tooltips and accessibility.
#include "UIXToolBoxPage.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBox.h"
#include "UIXToolBoxEx.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <oleacc.h>

#include <cmath>

namespace
{
// Padding is the total for both sides: a grid cell for a 16-pixel image is 28 wide, which leaves 6
// pixels on each side. The bottom margin has to be no smaller than the top one, because rows start
// below the top margin and a last row that crosses the bottom edge is hidden.
const int kGridPadding = 12;
const int kListPadding = 4;
const int kTopMargin = 4;
const int kBottomMargin = 8;

// The string is a new allocation that the caller frees.
HRESULT AnswerString(LPCTSTR lpszText, BSTR* pszOut)
{
    *pszOut = ::SysAllocString(CStringW(lpszText));
    return *pszOut != NULL ? S_OK : E_OUTOFMEMORY;
}

// Paints before returning instead of waiting for the next paint message, so layout and selection
// changes show at once.
void RedrawNow(CWnd* pWnd, LPCRECT lpRect = NULL)
{
    pWnd->RedrawWindow(lpRect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
} // namespace

//////////////////////////////////////////////////////////////////////////////
// Tool

void CUIXToolBoxButton::OnDraw(CDC* pDC)
{
    // An empty rectangle marks a tool that PlaceButtons found out of view.
    if (rect.IsRectEmpty() || page == NULL)
        return;
    // A selected tool gets a filled background and a frame, a highlighted one just the frame.
    if (selected || highlighted) {
        CRect rectFill = rect;
        rectFill.DeflateRect(1, 1);
        if (selected)
            pDC->FillSolidRect(rectFill, g_uixGlobalData.colorHighlight);
        pDC->Draw3dRect(rectFill, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    }
    // The draw size is the scaled one while the images are open for drawing; the plain image size
    // stands in when there is none, so that the text still starts at the right place.
    const CSize sizeImage = page->images.GetDrawSize().cx > 0 ? page->images.GetDrawSize() : page->imageSize;
    const BOOL bGrid = page->mode == CUIXToolBoxPage::modeGrid;
    const int xImage = bGrid ? rect.CenterPoint().x - sizeImage.cx / 2 : rect.left + kListPadding;
    const int yImage = rect.CenterPoint().y - sizeImage.cy / 2;
    // Images can be drawn only between BeginDraw and EndDraw in DoPaint, which imagesBegun
    // records.
    if (imageIndex >= 0 && page->imagesBegun)
        page->images.DrawImage(pDC, xImage, yImage, imageIndex);
    if (!bGrid) {
        CRect rectText = rect;
        rectText.left = xImage + sizeImage.cx + kListPadding;
        // The old colour is put back after the text, because the same device context goes on to
        // draw the tools that follow.
        const COLORREF colorOld =
            selected ? pDC->SetTextColor(g_uixGlobalData.colorHighlightText) : pDC->GetTextColor();
        pDC->DrawText(label, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        pDC->SetTextColor(colorOld);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Page

IMPLEMENT_DYNCREATE(CUIXToolBoxPage, CUIXControlBar)

CString CUIXToolBoxPage::tipText;

BEGIN_MESSAGE_MAP(CUIXToolBoxPage, CUIXControlBar)
    ON_WM_SIZE()
    ON_WM_NCDESTROY()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ERASEBKGND()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXToolBoxPage::OnNeedTipText)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXToolBoxPage::OnUpdateToolTips)
END_MESSAGE_MAP()

CUIXToolBoxPage::CUIXToolBoxPage()
    : imageSize(0, 0), selectedButton(-1), highlightedButton(-1), toolBox(NULL), toolBoxEx(NULL),
      firstVisibleRow(0), rowsBelow(0), pixelOffset(0), buttonFlag(TRUE), bitmapId(0), mode(modeList),
      toolTip(NULL), buttonValue(0), imagesBegun(FALSE), preparedFaceColor((COLORREF)-1)
{
}

CUIXToolBoxPage::~CUIXToolBoxPage()
{
    // The page owns its buttons, so they must be allocated with new and belong to one page.
    for (int i = 0; i < buttons.GetSize(); i++)
        delete buttons[i];
    buttons.RemoveAll();
}

// Takes ownership of the button and answers its index. The page is not laid out here; the button
// has its place only after the next RecalcLayout.
int CUIXToolBoxPage::AddButton(CUIXToolBoxButton* pButton)
{
    pButton->page = this;
    // An id of 0 means not assigned, and the button then gets its index + 1. Ids set by the caller
    // should be unique within the page, since tooltips are placed and looked up by them.
    if (pButton->toolId == 0)
        pButton->toolId = (int)buttons.GetSize() + 1;
    return (int)buttons.Add(pButton);
}

// A grid cell depends on the image alone. A list row is as wide as the client area and as high as
// the taller of image and text plus padding: image 16 and text 15 give 20.
CSize CUIXToolBoxPage::GetButtonSize() const
{
    if (mode == modeGrid)
        return CSize(imageSize.cx + kGridPadding, imageSize.cy + kGridPadding);
    CRect rectClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
        GetClientRect(rectClient);
    return CSize(rectClient.Width(), std::max((int)imageSize.cy, g_uixGlobalData.textHeight) + kListPadding);
}

int CUIXToolBoxPage::HitTest(CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // While the mouse is captured, moves outside the page still arrive here. Asking which window
    // lies under the point turns those, and points covered by another window, into -1.
    if (CWnd::WindowFromPoint(ptScreen) != this)
        return -1;
    for (int i = 0; i < buttons.GetSize(); i++) {
        // Tools out of view have empty rectangles, which contain no point, so they cannot be hit.
        if (buttons[i]->rect.PtInRect(point))
            return i;
    }
    return -1;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXToolBoxPage::RecalcLayout()
{
    // With no pixel offset, a full layout goes back to the first row. Code that wants to keep the
    // scrolled row must call PlaceButtons instead.
    if (pixelOffset == 0)
        firstVisibleRow = 0;
    PlaceButtons();
    UpdateScrollButtons();
}

// Gives each button its rectangle in client coordinates, moves its tooltip area with it and counts
// the rows below the view. Two ways of scrolling meet here: a pixel offset, set by the extended
// tool box, takes precedence over the first visible row, which the plain tool box moves.
void CUIXToolBoxPage::PlaceButtons()
{
    rowsBelow = 0;
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize sizeButton = GetButtonSize();
    const int w = sizeButton.cx;
    const int h = sizeButton.cy;
    int x = rectClient.left;
    // With row height 20 and first visible row 2, the start is 0 - 40 + 4 = -36, so the third row
    // lands at 4.
    int y = rectClient.top - (pixelOffset > 0 ? pixelOffset : firstVisibleRow * h) + kTopMargin;
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXToolBoxButton* pButton = buttons[i];
        CRect rectCell(x, y, x + w, y + h);
        BOOL bOutOfView;
        // Scrolled by pixels, a row cut by the top edge stays visible so that it slides out
        // smoothly. Scrolled by rows, a row that does not fit completely is hidden.
        if (pixelOffset > 0)
            bOutOfView = rectCell.bottom < rectClient.top || rectCell.bottom > rectClient.bottom;
        else
            bOutOfView = rectCell.top < rectClient.top || rectCell.bottom > rectClient.bottom;
        pButton->rect = bOutOfView ? CRect(0, 0, 0, 0) : rectCell;
        // The tooltip area follows the button; an empty rectangle keeps a hidden tool from showing
        // a tip.
        if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL)
            toolTip->SetToolRect(this, pButton->toolId, pButton->rect);
        // Wraps when the next cell would not fit. With cells 28 wide in a client width of 100, x =
        // 28 goes on (84 fits) and x = 56 wraps (112 does not), which gives three columns. A list
        // row fills the width and so wraps after each tool.
        if (x + 2 * w > rectClient.right) {
            x = rectClient.left;
            y += h;
            // Counts the wraps that start at or below the bottom edge. In a list of five rows 20
            // high in a client height of 100, the fifth spans 84 to 104 and is hidden; the wrap
            // after it reaches y = 104 and makes the count 1.
            if (y >= rectClient.bottom)
                rowsBelow++;
        } else {
            x += w;
        }
    }
    RedrawNow(this);
}

void CUIXToolBoxPage::UpdateScrollButtons()
{
    // Pages of the extended tool box have no toolBox and are scrolled by their pane, so there are
    // no scroll buttons to update.
    if (toolBox == NULL || GetSafeHwnd() == NULL)
        return;
    toolBox->GetToolBoxBar().GetOutlookWnd().EnableScrollButtons(TRUE, firstVisibleRow > 0, rowsBelow > 0);
    RedrawNow(this);
}

// The height that shows all rows, used by the extended tool box to size the page's task. Seven
// tools in cells of 28 by 28 at width 100 give 3 columns, 7 / 3 = 2 rows and one more for the
// rest: 3 * 28 + 8 = 92.
int CUIXToolBoxPage::GetRequiredHeight()
{
    const CSize sizeButton = GetButtonSize();
    const int nCount = (int)buttons.GetSize();
    int nRows = nCount;
    if (mode == modeGrid) {
        CRect rectClient(0, 0, 0, 0);
        if (GetSafeHwnd() != NULL)
            GetClientRect(rectClient);
        // A client area narrower than one cell gives 0 columns; the division is then skipped and a
        // page with tools still gets one row.
        const int nColumns = sizeButton.cx > 0 ? rectClient.Width() / sizeButton.cx : 0;
        nRows = nColumns > 0 ? nCount / nColumns : 0;
        if (nColumns * nRows < nCount)
            nRows++;
    }
    return nRows * sizeButton.cy + kBottomMargin;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXToolBoxPage::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // Drawing goes to a memory device context, so the background and the tools appear together
    // without flicker.
    CUIXMemDC memDC(*pDC, rectClient);
    CDC& dc = memDC.GetDC();

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillBarBackground(&dc, this, rectClient, rectClient);

    // The derived images are rebuilt only when the button face colour differs from the one they
    // were last made for; the colour is remembered to spare the work on other paints.
    if (preparedFaceColor != g_uixGlobalData.colorButtonFace) {
        preparedFaceColor = g_uixGlobalData.colorButtonFace;
        images.CreateDerivedImage(0);
        images.CreateDerivedImage(1);
    }
    // Adding 0.5 rounds to the nearest pixel: 15 at a scale of 1.5 is 22.5 and becomes 23.
    CSize sizeDraw = imageSize;
    if (g_uixGlobalData.dpiScalingOn && g_uixGlobalData.dpiScale != 1.0) {
        sizeDraw.cx = (int)(imageSize.cx * g_uixGlobalData.dpiScale + 0.5);
        sizeDraw.cy = (int)(imageSize.cy * g_uixGlobalData.dpiScale + 0.5);
    }
    UIX_IMAGE_DRAW_STATE state;
    state.useLightCopy = pManager->IsLightImageMode();
    // An empty image list or a failed BeginDraw leaves the flag FALSE; the tools are then drawn
    // without images and EndDraw is not called.
    imagesBegun = images.GetCount() > 0 && images.BeginDraw(state, sizeDraw.cx, sizeDraw.cy);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_uixGlobalData.colorWindowText);
    // The old font must be selected back before the memory context goes away.
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnDraw(&dc);
    if (imagesBegun)
        images.EndDraw(state);
    // Cleared so that a button drawn outside this method does not touch images that are closed.
    imagesBegun = FALSE;
    dc.SelectObject(pOldFont);
}

//////////////////////////////////////////////////////////////////////////////
// Highlight and selection

void CUIXToolBoxPage::HighlightButton(int nButton)
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXToolBoxButton* pButton = buttons[i];
        if (!pButton->highlighted)
            continue;
        // The button already has the highlight, so there is nothing to repaint.
        if (i == nButton)
            return;
        pButton->highlighted = FALSE;
        InvalidateRect(pButton->rect, TRUE);
    }
    if (CUIXToolBoxButton* pButton = GetButton(nButton)) {
        pButton->highlighted = TRUE;
        InvalidateRect(pButton->rect, TRUE);
    }
    // Paints the invalidated buttons now, so the highlight keeps up with a fast mouse.
    UpdateWindow();
}

void CUIXToolBoxPage::RedrawButton(int nButton)
{
    if (CUIXToolBoxButton* pButton = GetButton(nButton))
        RedrawNow(this, pButton->rect);
}

// The path for a user's choice: selects the tool and tells the tool box, which posts the command.
// Choosing the tool that is already selected sends the command again. An index out of range is
// refused and leaves the old selection in place.
BOOL CUIXToolBoxPage::SelectButton(int nButton)
{
    if (nButton < 0 || nButton >= buttons.GetSize())
        return FALSE;
    if (CUIXToolBoxButton* pOld = GetButton(selectedButton)) {
        pOld->selected = FALSE;
        RedrawButton(selectedButton);
    }
    selectedButton = nButton;
    buttons[nButton]->selected = TRUE;
    RedrawButton(nButton);
    // The selection is complete before the tool box is told, so an override of OnClickTool sees
    // the new state.
    if (toolBox != NULL)
        toolBox->OnClickTool(toolBox->GetPageIndex(this), nButton);
    if (toolBoxEx != NULL)
        toolBoxEx->OnClickTool(toolBoxEx->GetPageIndex(this), nButton);
    return TRUE;
}

// Changes the selection without telling the tool box, so no command is sent. A negative index
// clears the selection; one past the end is refused before anything changes.
BOOL CUIXToolBoxPage::SetSelected(int nButton)
{
    if (nButton >= buttons.GetSize())
        return FALSE;
    // Selecting the same tool again returns early and saves two repaints.
    if (CUIXToolBoxButton* pOld = GetButton(selectedButton)) {
        if (nButton == selectedButton)
            return TRUE;
        pOld->selected = FALSE;
        RedrawButton(selectedButton);
    }
    if (nButton >= 0) {
        buttons[nButton]->selected = TRUE;
        RedrawButton(nButton);
    }
    selectedButton = nButton < 0 ? -1 : nButton;
    return TRUE;
}

CUIXToolBoxButton* CUIXToolBoxPage::FindButtonByToolId(int nToolId) const
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        if (buttons[i]->toolId == nToolId)
            return buttons[i];
    }
    return NULL;
}

CUIXToolBoxButton* CUIXToolBoxPage::GetButtonByChildId(int nChildId) const
{
    return GetButton(nChildId - 1);
}

//////////////////////////////////////////////////////////////////////////////
// Messages

void CUIXToolBoxPage::OnSize(UINT nType, int cx, int cy)
{
    CUIXControlBar::OnSize(nType, cx, cy);
    // A resize changes the row width and the number of columns, so the tools are placed again; a
    // page scrolled by rows goes back to its top.
    RecalcLayout();
}

// The page deletes itself with its window, so it must be allocated with new and not be deleted by
// its container as well. No member may be touched after the delete.
void CUIXToolBoxPage::OnNcDestroy()
{
    CUIXControlBar::OnNcDestroy();
    delete this;
}

void CUIXToolBoxPage::OnDestroy()
{
    // The tooltip goes while the page's window still exists.
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    CUIXBaseControlBar::OnDestroy();
}

// Capture is released and the tracked index reset before the click is handled, since the command
// may open other windows. The next mouse move over a tool then takes the capture again. A click
// beside the tools gives -1, which SelectButton refuses, so the selection stays.
void CUIXToolBoxPage::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    Default();
    SetFocus();
    if (GetCapture() == this)
        ReleaseCapture();
    highlightedButton = -1;
    SelectButton(HitTest(point));
}

void CUIXToolBoxPage::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnLButtonUp(nFlags, point);
}

// Follows the mouse with the highlight. Capture is taken when the mouse enters a tool and released
// when it leaves the tools, so the page also hears of a move straight out of its window and can
// remove the highlight.
void CUIXToolBoxPage::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnMouseMove(nFlags, point);
    const int nHit = HitTest(point);
    if (nHit == highlightedButton)
        return;
    HighlightButton(nHit);
    // The old index is kept because it tells entering from outside, which needs the capture, from
    // moving between two tools, which already has it.
    const int nOld = highlightedButton;
    highlightedButton = nHit;
    if (nHit == -1) {
        if (GetCapture() == this)
            ReleaseCapture();
    } else if (nOld == -1) {
        SetCapture();
    }
}

void CUIXToolBoxPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CPoint ptClient = point;
    // The message gives screen coordinates; HitTest needs client ones, while the menu calls below
    // still take the screen point.
    ScreenToClient(&ptClient);
    const int nHit = HitTest(ptClient);
    // A menu needs the mouse for itself, so the page gives up its capture before one is shown.
    if (GetCapture() == this)
        ReleaseCapture();
    highlightedButton = -1;
    // Right-clicking a tool selects it without sending its command, and right-clicking beside the
    // tools clears the selection.
    SetSelected(-1);
    SetSelected(nHit);

    BOOL bShown = FALSE;
    if (toolBox != NULL)
        bShown = toolBox->OnShowToolBoxContextMenu(point, this, nHit);
    else if (toolBoxEx != NULL)
        bShown = toolBoxEx->OnShowToolBoxContextMenu(point, this, nHit);
    if (!bShown)
        CUIXControlBar::OnContextMenu(pWnd, point);
}

void CUIXToolBoxPage::OnSysColorChange()
{
    CUIXControlBar::OnSysColorChange();
    // The images are loaded again from the resource for the new system colours; a page whose
    // bitmapId is 0 has no resource to load from.
    if (bitmapId != 0) {
        images.LoadFromResourceId(bitmapId);
        RedrawNow(this);
    }
}

BOOL CUIXToolBoxPage::OnNeedTipText(UINT /*nID*/, NMHDR* pNMH, LRESULT* /*pResult*/)
{
    // Tips are given in grid mode only, as a list already shows the labels. Requests from another
    // tooltip window, or while a popup menu is open, are passed on.
    if (mode != modeGrid || toolTip == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd() ||
        CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    CUIXToolBoxButton* pButton = FindButtonByToolId((int)pNMH->idFrom);
    if (pButton == NULL)
        return FALSE;
    // The tooltip reads the text through the pointer after this method has returned, so the string
    // must outlive the call. One static string serves all pages, as it is filled afresh for each
    // request.
    tipText = pButton->label;
    ((LPNMTTDISPINFO)pNMH)->lpszText = (LPTSTR)(LPCTSTR)tipText;
    return TRUE;
}

LRESULT CUIXToolBoxPage::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/)
{
    // wParam is a mask of tooltip kinds; a change that does not concern this page's kind is
    // ignored.
    if ((wParam & tooltipKind) == 0)
        return 0;
    CUIXToolTipFactory::CreateToolTip(toolTip, this, tooltipKind);
    if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL) {
        // The tools are added with empty areas under their toolId, and the RecalcLayout below
        // moves the areas onto the buttons. Buttons added after this point have no tip until the
        // message comes again.
        for (int i = 0; i < buttons.GetSize(); i++)
            toolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), buttons[i]->toolId);
    }
    RecalcLayout();
    return 0;
}

BOOL CUIXToolBoxPage::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip has to see the mouse messages before they are dispatched, or it would not know
    // when to appear.
    CUIXToolTipFactory::RelayInputEvent(toolTip, pMsg);
    return CUIXControlBar::PreTranslateMessage(pMsg);
}

// Turns a vertical pan into whole rows for a page of the plain tool box. A pan of -50 pixels with
// rows 20 high is 50 / 20 = 2 rows down; a pan shorter than one row is not handled.
BOOL CUIXToolBoxPage::OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (toolBox == NULL || toolBoxEx != NULL)
        return FALSE;
    const int nDelta = ptTo.y - ptFrom.y;
    const int nStep = GetButtonSize().cy;
    if (nStep <= 0 || std::abs(nDelta) < nStep)
        return FALSE;
    const int nSteps = std::abs(nDelta) / nStep;
    for (int i = 0; i < nSteps; i++) {
        // At the first or last row the scrolling stops and the pan is reported as going past the
        // end. Both values are read again on each turn, because ScrollPage changes them.
        if ((nDelta < 0 && rowsBelow == 0) || (nDelta > 0 && firstVisibleRow == 0)) {
            sizeOverPan.cy = nDelta;
            break;
        }
        toolBox->ScrollPage(nDelta < 0);
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility: child ids are button index + 1; 0 is the page

CUIXToolBoxButton* CUIXToolBoxPage::ChildButton(const VARIANT& varChild) const
{
    // Gives NULL for the page itself and for variants that are not plain child ids, so callers
    // need one test for both.
    return varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF ? GetButtonByChildId(varChild.lVal) : NULL;
}

HRESULT CUIXToolBoxPage::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    HWND hwndParent = NULL;
    // The extended tool box is asked first; a page in neither container has no parent to offer.
    if (toolBoxEx != NULL && toolBoxEx->GetSafeHwnd() != NULL)
        hwndParent = toolBoxEx->GetSafeHwnd();
    else if (toolBox != NULL && toolBox->GetSafeHwnd() != NULL)
        hwndParent = toolBox->GetSafeHwnd();
    if (hwndParent == NULL)
        return S_FALSE;
    return ::AccessibleObjectFromWindow(hwndParent, (DWORD)OBJID_WINDOW, IID_IAccessible, (void**)ppdispParent);
}

HRESULT CUIXToolBoxPage::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = (long)buttons.GetSize();
    return S_OK;
}

HRESULT CUIXToolBoxPage::get_accChild(VARIANT /*varChild*/, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    // Tools have no accessible object of their own; clients reach them through the page with a
    // child id.
    return S_FALSE;
}

HRESULT CUIXToolBoxPage::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == NULL)
        return E_INVALIDARG;
    *pszName = NULL;
    if (varChild.vt != VT_I4)
        return S_FALSE;
    if (varChild.lVal == CHILDID_SELF) {
        // The fixed name is a fallback for a page without a window; otherwise the window text is
        // used, which AddToolsPage of the plain tool box sets to the page's name.
        CString strName = _T("Toolbox Page");
        if (GetSafeHwnd() != NULL)
            GetWindowText(strName);
        return AnswerString(strName, pszName);
    }
    CUIXToolBoxButton* pButton = ChildButton(varChild);
    return pButton != NULL ? AnswerString(pButton->label, pszName) : S_FALSE;
}

HRESULT CUIXToolBoxPage::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == NULL)
        return E_INVALIDARG;
    *pszDescription = NULL;
    if (varChild.vt != VT_I4)
        return S_FALSE;
    return AnswerString(varChild.lVal == CHILDID_SELF ? _T("Toolbox Page") : _T("Toolbox Item"), pszDescription);
}

HRESULT CUIXToolBoxPage::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (varChild.vt != VT_I4)
        return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = varChild.lVal == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
    return S_OK;
}

HRESULT CUIXToolBoxPage::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (varChild.vt != VT_I4)
        return S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = 0;
    if (varChild.lVal != CHILDID_SELF) {
        pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
        // The selected tool is reported as focused too, since the page keeps no separate focus
        // among its tools.
        if (varChild.lVal - 1 == selectedButton)
            pvarState->lVal |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    }
    return S_OK;
}

HRESULT CUIXToolBoxPage::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == NULL)
        return E_INVALIDARG;
    *pszDefaultAction = NULL;
    return ChildButton(varChild) != NULL ? AnswerString(_T("Double-click"), pszDefaultAction) : S_FALSE;
}

HRESULT CUIXToolBoxPage::accSelect(long flagsSelect, VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    const BOOL bFocus = (flagsSelect & SELFLAG_TAKEFOCUS) != 0;
    const BOOL bSelect = (flagsSelect & SELFLAG_TAKESELECTION) != 0;
    if (bFocus == bSelect || ChildButton(varChild) == NULL)
        return S_FALSE;
    // SetSelected rather than SelectButton: a client that moves the selection must not trigger the
    // tool's command.
    SetSelected(varChild.lVal - 1);
    return S_OK;
}

HRESULT CUIXToolBoxPage::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (GetSafeHwnd() == NULL)
        return S_FALSE;
    CRect rect;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        GetWindowRect(rect);
    } else {
        CUIXToolBoxButton* pButton = ChildButton(varChild);
        if (pButton == NULL)
            return S_FALSE;
        // A tool out of view has an empty rectangle and is reported with zero width and height.
        rect = pButton->rect;
        ClientToScreen(rect);
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CUIXToolBoxPage::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    if (GetSafeHwnd() == NULL)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    pvarChild->vt = VT_I4;
    // A miss is -1, which becomes 0, the id of the page itself; button 0 becomes child 1.
    pvarChild->lVal = HitTest(point) + 1;
    return S_OK;
}

HRESULT CUIXToolBoxPage::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    // Acts like a click, including the command. The page itself, id 0, becomes index -1, which
    // SelectButton refuses, so the answer is S_FALSE.
    return SelectButton(varChild.lVal - 1) ? S_OK : S_FALSE;
}
