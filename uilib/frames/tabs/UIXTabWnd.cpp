// The tab control: styles, creation, the strip height, the window layout (strip, buttons, window area, shared
// scroll bar) and the button glyphs.
#include "UIXTabWnd.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include "uilib_res.h"

#include <afxres.h>

#include <algorithm>

// Creates the tab control and divides its client area. Create turns the style number into flags,
// and the creation of the buttons, the strip height and the layout all read these flags.
// RecalcLayout cuts the client area into resize bar, strip and window area, places the buttons,
// the tabs' windows and the shared scroll bar, and then lays out the tabs. While tabs are inserted
// it only notes that a layout is due; CompleteLayout runs it before the next message is handled or
// the strip's area is asked for.
IMPLEMENT_DYNCREATE(CUIXTabWnd, CUIXBaseTabWnd)

CMap<UINT, UINT, HICON, HICON> CUIXTabWnd::tabListIcons;
BOOL CUIXTabWnd::forwardingScroll = FALSE;

namespace {

// The tooltip kind of tab strips.
const UINT kTabToolTipKind = 0x0004;
const int kAutoRepeatPeriod = 50;
// Lays out the tabs inserted since the last layout.
const UINT kDeferredLayoutMessage = ::RegisterWindowMessage(_T("UIXTabWnd.DeferredLayout"));

// Glyphs of the library's menu glyph strip.
enum
{
    glyphClose = 5,
    glyphTabList = 13,
    glyphArrowRightBold = 14,
    glyphArrowLeftBold = 17,
    glyphFirst = 18,
    glyphLast = 19,
    glyphArrowRight = 20,
    glyphArrowLeft = 21,
    glyphArrowRightDisabled = 22,
    glyphArrowLeftDisabled = 23,
    glyphTabListHidden = 33
};
// Colour kinds of the glyph strip: the glyph's own colours, and dark grey.
const int kGlyphOwnColors = 0;
const int kGlyphDarkGray = 4;

CString LoadLibraryString(UINT nID)
{
    CUIXLocalResource scope;
    CString str;
    str.LoadString(nID);
    return str;
}

// A window not created yet is skipped, so callers need not test for it. The rectangle is in the
// parent's client coordinates.
void MoveWindowTo(CWnd& wnd, const CRect& rect, UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE)
{
    if (wnd.GetSafeHwnd() != NULL)
        wnd.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
}

} // namespace

BEGIN_MESSAGE_MAP(CUIXTabWnd, CUIXBaseTabWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXTabWnd::OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_HSCROLL()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXTabWnd::OnUpdateToolTips)
END_MESSAGE_MAP()

CUIXTabWnd::CUIXTabWnd()
    : style1or2(FALSE), style4(FALSE), style5(FALSE), style6or7(FALSE), style8(FALSE), sharedScrollBar(FALSE),
      scrolling(FALSE), stripCloseButton(FALSE), scrollBarLimit(0), buttons(10), buttonsVisible(TRUE),
      scrollOffset(0), largestScrollOffset(0), totalTabWidth(0), firstShownTab(0), scrollBarWidth(0),
      splitterDragging(FALSE), flatFrame(FALSE), autoSizeWindows(TRUE), skipBackgroundErase(FALSE),
      topEdgeLine(FALSE), drawFrame(TRUE), hideNoTabs(FALSE), boldActiveTab(FALSE), closeButtonMode(0),
      tabListMode(FALSE), tabsHidden(FALSE), newTabEnabled(FALSE), resizeSide(0), resizing(FALSE), mdiTab(FALSE),
      activeInMDIGroup(FALSE), slideOffset(0), slideStep(0), layoutDeferred(FALSE), layoutPending(FALSE)
{
    autoDestroy = TRUE;
    hideInactiveWindows = TRUE;
}

CUIXTabWnd::~CUIXTabWnd() = default;

// ---- Creation ----

BOOL CUIXTabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int nLocation,
                        BOOL bCloseButton)
{
    // The flags are set before CWnd::Create because WM_CREATE arrives inside that call, and
    // OnCreate reads them to choose the buttons, the scroll bar and the tooltip or brush.
    style1or2 = nStyle == styleFlat || nStyle == styleFlatSharedScroll;
    sharedScrollBar = nStyle == styleFlatSharedScroll;
    style4 = nStyle == styleSlantedColored;
    style5 = nStyle == styleSlanted;
    style6or7 = nStyle == styleRounded || nStyle == styleRoundedScroll;
    style8 = nStyle == styleColorStrip;
    highlightTabs = style4;
    location = nLocation;
    // styleRounded and styleRoundedScroll share style6or7, but only the second one scrolls and so
    // gets strip buttons.
    scrolling = style1or2 || nStyle == style3DScroll || style4 || style5 || nStyle == styleRoundedScroll || style8;
    stripCloseButton = bCloseButton;
    const CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXTabWnd"));
    return CWnd::Create(strClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                        pParentWnd, nID);
}

// The order of the make calls is the order of the buttons list, and RepositionButtons depends on
// it: it places the buttons from left to right and treats the head of the list specially. The flat
// styles get first, left, right, last, close; the others get left, right, close.
void CUIXTabWnd::CreateButtons()
{
    const int k = !style1or2 && !style4 && !style5 ? kGlyphDarkGray : kGlyphOwnColors;
    auto make = [this](CUIXTabButton& btn, int nGlyph, int nKind, int nDisabledGlyph, BOOL bRepeat) {
        // Buttons start with an empty rectangle; RepositionButtons gives them their place and size
        // in the first layout.
        btn.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, (UINT)-1);
        btn.SetStdImage(nGlyph, nKind, nDisabledGlyph, nDisabledGlyph == -1 ? -1 : nKind);
        btn.drawFocusRect = FALSE;
        if (bRepeat)
            btn.SetAutoRepeatInterval(kAutoRepeatPeriod);
        buttons.AddTail(btn.GetSafeHwnd());
    };
    const BOOL bRepeat = !style4 && !style5;
    if (style1or2)
        make(btnFirst, glyphFirst, kGlyphOwnColors, -1, FALSE);
    make(btnScrollLeft, style1or2 ? glyphArrowLeftBold : glyphArrowLeft, k,
         style1or2 ? 0 : glyphArrowLeftDisabled, bRepeat);
    make(btnScrollRight, style1or2 ? glyphArrowRightBold : glyphArrowRight, k,
         style1or2 ? 0 : glyphArrowRightDisabled, bRepeat);
    if (style1or2)
        make(btnLast, glyphLast, kGlyphOwnColors, -1, FALSE);
    make(btnClose, glyphClose, k, -1, FALSE);
    if (!style1or2) {
        btnClose.SetTooltipText(LoadLibraryString(IDS_UIX_TAB_CLOSE));
        btnScrollLeft.SetTooltipText(LoadLibraryString(IDS_UIX_TAB_SCROLL_LEFT));
        btnScrollRight.SetTooltipText(LoadLibraryString(IDS_UIX_TAB_SCROLL_RIGHT));
    }
}

int CUIXTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (scrolling)
        CreateButtons();
    if (sharedScrollBar)
        scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, (UINT)-1);
    // The flat styles get no tooltip for their tabs, only the brush for the active tab. The
    // tooltip for the close buttons is made for every style.
    if (!style1or2) {
        if (CUIXToolTipFactory::CreateToolTip(toolTip, this, kTabToolTipKind) && toolTip->GetSafeHwnd() != NULL)
            toolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    } else {
        activeTabBrush.DeleteObject();
        activeTabBrush.CreateSolidBrush(GetActiveTabColor());
    }
    CUIXToolTipFactory::CreateToolTip(closeToolTip, this, kTabToolTipKind);
    // A group's tabs move between the frame and floating frames: their tooltips outlive the floating frame they
    // are made in.
    CUIXToolTipFactory::OwnByRootWindow(toolTip, this);
    CUIXToolTipFactory::OwnByRootWindow(closeToolTip, this);

    HINSTANCE hInstance = AfxGetResourceHandle();
    // The cursors are shared through the global data, so the first tab window loads them. If
    // loading fails the handle stays NULL and the next tab window tries again.
    if (g_uixGlobalData.cursorHorzSplit == NULL)
        g_uixGlobalData.cursorHorzSplit = ::LoadCursor(hInstance, MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    if (g_uixGlobalData.cursorVertSplit == NULL)
        g_uixGlobalData.cursorVertSplit = ::LoadCursor(hInstance, MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
    // Needs the window to exist, since fitting the flat styles' fonts measures text on its device
    // context.
    SetTabsHeight();
    return 0;
}

void CUIXTabWnd::OnDestroy()
{
    activeTabBrush.DeleteObject();
    backBuffer.Free();
    // The list holds bare window handles, so emptying it destroys no button.
    buttons.RemoveAll();
    KillTimer(slideTimer);
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    CUIXToolTipFactory::DeleteToolTip(closeToolTip);
    CUIXBaseTabWnd::OnDestroy();
}

// ---- Options ----

BOOL CUIXTabWnd::ModifyTabStyle(int nStyle)
{
    // Changes the look only: scrolling, sharedScrollBar and the set of created buttons stay as
    // Create left them. The new strip height reaches the strip with the next RecalcLayout.
    style1or2 = nStyle == styleFlat;
    style4 = nStyle == styleSlantedColored;
    style5 = nStyle == styleSlanted;
    style6or7 = nStyle == styleRounded || nStyle == styleRoundedScroll;
    style8 = nStyle == styleColorStrip;
    highlightTabs = style4;
    SetButtonsGlyphs();
    SetTabsHeight();
    return TRUE;
}

void CUIXTabWnd::SetActiveTabBoldFont(BOOL bIsBold)
{
    // The flat styles ignore the request. For the others the layout runs before the scroll bar is
    // synchronized, because a bold label can change the tabs' widths.
    boldActiveTab = bIsBold && !style1or2;
    if (GetSafeHwnd() != NULL) {
        RecalcLayout();
        SynchronizeScrollBar();
    }
}

void CUIXTabWnd::HideNoTabs(BOOL bHide)
{
    if (hideNoTabs == bHide)
        return;
    hideNoTabs = bHide;
    if (GetSafeHwnd() != NULL) {
        RecalcLayout();
        SynchronizeScrollBar();
    }
}

void CUIXTabWnd::HideSingleTab(BOOL bHide)
{
    if (hideSingleTab == bHide)
        return;
    hideSingleTab = bHide;
    if (GetSafeHwnd() != NULL) {
        RecalcLayout();
        SynchronizeScrollBar();
    }
}

void CUIXTabWnd::SetTabCloseButtonMode(int nMode)
{
    closeButtonMode = nMode;
    // RecalcLayout returns at once without a window, so the mode may be set before creation.
    // Afterwards the active tab may have moved out of view, hence EnsureVisible.
    RecalcLayout();
    if (activeTab >= 0)
        EnsureVisible(activeTab);
}

void CUIXTabWnd::SetFlatFrame(BOOL bFlat, BOOL bRepaint)
{
    if (flatFrame == bFlat)
        return;
    flatFrame = bFlat;
    if (bRepaint && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CUIXTabWnd::SetButtonsVisible(BOOL bVisible)
{
    buttonsVisible = bVisible;
    RecalcLayout();
}

void CUIXTabWnd::SetResizeMode(int nSide)
{
    resizeSide = nSide;
    RecalcLayout();
}

void CUIXTabWnd::SetActiveInMDIGroup(BOOL bActive)
{
    if (activeInMDIGroup == bActive)
        return;
    activeInMDIGroup = bActive;
    RedrawNow();
}

void CUIXTabWnd::EnableInPlaceEdit(BOOL bEnable)
{
    if (style1or2)
        inPlaceEdit = bEnable;
}

BOOL CUIXTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransp)
{
    return style1or2 ? FALSE : CUIXBaseTabWnd::SetImageList(uiID, cx, clrTransp);
}

BOOL CUIXTabWnd::SetImageListHandle(HIMAGELIST hImageList)
{
    return style1or2 ? FALSE : CUIXBaseTabWnd::SetImageListHandle(hImageList);
}

// ---- Queries ----

void CUIXTabWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    // Tabs may have been inserted since the last layout, so a pending one is finished before
    // tabsRect is read. One of the two results stays empty, depending on the side the strip is on.
    CompleteLayout();
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    (location == locationTop ? rectTabAreaTop : rectTabAreaBottom) = tabsRect;
}

BOOL CUIXTabWnd::IsStripHidden() const
{
    const int nVisible = GetVisibleTabsNum();
    // hideSingleTab hides the strip with one visible tab and also with none; hideNoTabs hides it
    // only with none. With two visible tabs the strip shows whatever the options are.
    return (hideSingleTab && nVisible <= 1) || (hideNoTabs && nVisible == 0);
}

int CUIXTabWnd::GetTabsHeight() const
{
    // With a shared scroll bar the strip keeps its height even when its tabs are hidden, because
    // PlaceScrollBar then lets the scroll bar fill it.
    return !sharedScrollBar && IsStripHidden() ? 0 : tabsHeight;
}

void CUIXTabWnd::AdjustTabRect(CRect& rect) const
{
    // Takes half the strip height off both the left and the right side and one row off the top and
    // the bottom: a strip 21 high trims 10 pixels at each end.
    rect.DeflateRect(tabsHeight / 2, 1);
}

int CUIXTabWnd::GetFirstTabInOrder() const
{
    // The display order counts only while it has an entry for every tab; an order of another
    // length is passed over in favour of firstShownTab.
    if (displayOrder.GetSize() == tabs.GetSize() && displayOrder.GetSize() > 0)
        return displayOrder[0];
    return firstShownTab;
}

CFont* CUIXTabWnd::GetTabFont()
{
    // The font is a bare handle that its owner may have deleted. A handle that no longer names a
    // font is forgotten here, and the style's own font is used from then on.
    if (font != NULL && ::GetObjectType(font) == OBJ_FONT)
        return CFont::FromHandle(font);
    font = NULL;
    if (style1or2)
        return &labelFont;
    return largeFontHeight ? &g_uixGlobalData.fontLarge : &g_uixGlobalData.fontRegular;
}

CWnd* CUIXTabWnd::FindTargetWnd(const CPoint& pt)
{
    if (pt.y < tabsHeight)
        return NULL;
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        if (pTab->visible && pTab->rect.PtInRect(pt))
            return NULL;
    }
    return GetParent();
}

BOOL CUIXTabWnd::IsInMDIClientArea() const
{
    CWnd* pParent = GetParent();
    // Compares the name of the runtime class, so a class derived from the named one does not
    // match.
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CWnd)) &&
           CString(pParent->GetRuntimeClass()->m_lpszClassName) == _T("CUIXMainClientAreaWnd");
}

int CUIXTabWnd::GetEdgeBandHeight()
{
    int nMargin = 0;
    return style8 ? GetTabTextHeight(nMargin) : 0;
}

int CUIXTabWnd::GetButtonGlyphKind(CUIXTabButton* /*pButton*/)
{
    // An answer of -1 from the visual manager leaves the choice to the tab style; another value is
    // used as the glyph kind unchanged. CUIXTabButton asks for this each time it fills its
    // background.
    const int nKind = CUIXVisualManager::GetInstance()->GetTabTextMargin(this, -1);
    if (nKind != -1)
        return nKind;
    return !style4 && !style5 && !style6or7 && !style8 ? kGlyphDarkGray : kGlyphOwnColors;
}

void CUIXTabWnd::OnRTLChanged(BOOL bIsRTL)
{
    CUIXBaseTabWnd::OnRTLChanged(bIsRTL);
    SetButtonsGlyphs();
}

// ---- Strip height ----

void CUIXTabWnd::SetTabsHeight()
{
    // Fonts change with the height (a font made again may come back with its old handle): measure anew.
    for (int i = 0; i < tabs.GetSize(); i++)
        static_cast<CUIXTabInfo*>(tabs[i])->textFont = NULL;
    const int nExtra = CUIXVisualManager::GetInstance()->GetTabExtraHeight(this);
    // A flat style with a font of its own is measured like the other styles; only a flat style
    // without one goes on to the label font fitting below.
    if (!style1or2 || font != NULL) {
        if (style5 || style8) {
            // The higher of the image and text parts wins. Images 16 high ask for 23 rows; without
            // images this part is 0 and the text decides.
            const int nImagePart = imageSize.cy > 0 ? imageSize.cy + 7 : 0;
            int nMargin = 0;
            const int nTextPart = GetTabTextHeight(nMargin) - nMargin + 6 + nExtra;
            tabsHeight = std::max(nImagePart, nTextPart);
        } else {
            CUIXBaseTabWnd::SetTabsHeight();
            tabsHeight += nExtra;
        }
        return;
    }

    // Styles 1 and 2: the strip is as high as a scroll bar, and the "Arial" label fonts shrink until they fit.
    tabsHeight = labelMargin / 2 + ::GetSystemMetrics(SM_CYHSCROLL) + nExtra;
    LOGFONT lf = {};
    LOGFONT lfRegular = {};
    g_uixGlobalData.fontRegular.GetLogFont(&lfRegular);
    // The height, with its sign, and the character set come from the regular font, so the search
    // below starts at the size of the other labels.
    lf.lfHeight = lfRegular.lfHeight;
    lf.lfCharSet = lfRegular.lfCharSet;
    lf.lfQuality = CLEARTYPE_QUALITY;
    _tcscpy(lf.lfFaceName, _T("Arial"));
    CClientDC dc(this);
    // Makes the font, measures it and shrinks it one step at a time. The label margin is on both
    // sides of the test, so the text has to fit the scroll bar height plus the extra: with 17 and
    // 0, a font 18 high is made again one step smaller and one 17 high is kept.
    for (;;) {
        labelFont.DeleteObject();
        labelFont.CreateFontIndirect(&lf);
        CFont* pOld = dc.SelectObject(&labelFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // The font must leave the device context before the next round deletes it, since GDI does
        // not delete a selected font.
        dc.SelectObject(pOld);
        if (labelMargin / 2 + tm.tmHeight <= tabsHeight || lf.lfHeight == 0)
            break;
        // A LOGFONT height may be negative (character height) or positive (cell height), so the
        // step goes towards zero from either side. Zero would ask for a default size, which ends
        // the search.
        lf.lfHeight += lf.lfHeight < 0 ? 1 : -1;
        if (lf.lfHeight == 0)
            break;
    }
    labelFontBold.DeleteObject();
    lf.lfWeight = FW_BOLD;
    labelFontBold.CreateFontIndirect(&lf);
}

// ---- Window layout ----

void CUIXTabWnd::InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId, BOOL bDetachable)
{
    // A RecalcLayout reached from the base insertion is only noted, so a run of insertions costs
    // one layout instead of one per tab. The earlier value is put back rather than FALSE, which
    // keeps a deferral already in force.
    const BOOL bDeferred = layoutDeferred;
    layoutDeferred = TRUE;
    CUIXBaseTabWnd::InsertTab(pNewWnd, lpszTabLabel, nInsertAt, uiImageId, bDetachable);
    layoutDeferred = bDeferred;
}

void CUIXTabWnd::CompleteLayout() const
{
    if (!layoutPending)
        return;
    CUIXTabWnd* pThis = const_cast<CUIXTabWnd*>(this);
    const BOOL bDeferred = layoutDeferred;
    // The deferral has to be lifted for this one call, or RecalcLayout would merely note the
    // request again. The cast is needed because const queries such as GetTabArea come through
    // here.
    pThis->layoutDeferred = FALSE;
    pThis->RecalcLayout();
    pThis->layoutDeferred = bDeferred;
}

LRESULT CUIXTabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This message makes sure the layout happens even if nothing else arrives. When another
    // message has brought the layout about already, CompleteLayout finds nothing pending and
    // returns.
    if (message == kDeferredLayoutMessage) {
        CompleteLayout();
        return 0;
    }
    // A window being destroyed drops its pending layout, so that none is run on it. Other messages
    // finish the layout first and so meet up-to-date rectangles.
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        layoutPending = FALSE;
    else if (message != WM_NOTIFYFORMAT) // asked by the tooltip for every tool added
        CompleteLayout();
    return CUIXBaseTabWnd::WindowProc(message, wParam, lParam);
}

void CUIXTabWnd::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (layoutDeferred) {
        // Only the first request posts the message; later ones find the layout pending and add
        // nothing to the queue.
        if (!layoutPending)
            PostMessage(kDeferredLayoutMessage);
        layoutPending = TRUE;
        return;
    }
    // Cleared before the work starts: moving windows below can send messages back to this window,
    // and WindowProc would otherwise start the layout again from within itself.
    layoutPending = FALSE;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const int nBand = GetEdgeBandHeight();
    const int h = GetTabsHeight();
    const int nBorder = GetTabBorderSize();
    const BOOL bHidden = IsStripHidden();

    CRect rectClient;
    GetClientRect(rectClient);
    resizeBar.SetRectEmpty();
    // Side 1 puts the resize bar on the right, side 2 at the bottom, and one more pixel separates
    // it from the rest. With a client width of 200 and a bar of 4, the bar takes 196 to 200 and
    // the rest ends at 195.
    if (resizeSide == 1) {
        resizeBar = rectClient;
        resizeBar.left = rectClient.right - resizeBarWidth;
        rectClient.right -= resizeBarWidth + 1;
    } else if (resizeSide == 2) {
        resizeBar = rectClient;
        resizeBar.top = rectClient.bottom - resizeBarWidth;
        rectClient.bottom -= resizeBarWidth + 1;
    }

    tabsRect = rectClient;
    tabsRect.DeflateRect(pManager->GetTabsAreaHorzMargin(this), 0);

    int w = 0, nRoom = 0;
    if (scrolling) {
        // The side of a square button. With glyphs 9 wide and no extra border it is 13; the styles
        // that are not flat add 2 but stay 4 below the strip height, so a strip 18 high gives
        // min(14, 15) = 14.
        w = CUIXMenuGlyphs::GetGlyphSize().cx + 4 + pManager->GetButtonExtraBorder().cx;
        if (!style1or2)
            w = std::min(h - 4, w + 2);
        // Counts the buttons that take up room, and must agree with what RepositionButtons hides:
        // the close button when the strip has none or the tabs carry their own, and the first
        // button in tab list mode. Five flat buttons without close leave 4; at 13 wide with a gap
        // of 1 they take 56 pixels.
        int n = (int)buttons.GetCount();
        if (!stripCloseButton || HasTabCloseButton())
            n--;
        if (tabListMode)
            n--;
        nRoom = !bHidden && buttonsVisible ? (w + buttonGap) * n : 0;
    }

    if (!style1or2) {
        if (location == locationBottom)
            tabsRect.top = tabsRect.bottom - h;
        else
            tabsRect.bottom = tabsRect.top + h;
        if (scrolling) {
            tabsRect.right -= nRoom;
            // With overlapping tabs the first button stands to the left of the strip, so the strip
            // moves right by one button width. This has to happen before RepositionButtons, which
            // reads tabsRect.left for that button.
            if (IsOverlapping() && !tabListMode)
                tabsRect.OffsetRect(w, 0);
            RepositionButtons(tabsRect.right + 1, (tabsRect.top + tabsRect.bottom) / 2 - w / 2, w, w, bHidden,
                              buttonGap);
        }
    } else {
        if (location == locationBottom) {
            if (nBorder > 1)
                tabsRect.bottom -= nBorder - 1;
            tabsRect.top = tabsRect.bottom - h;
        } else {
            if (nBorder > 1)
                tabsRect.top += nBorder - 1;
            tabsRect.bottom = tabsRect.top + h;
        }
        // The flat styles have their buttons on the left, so the tabs start after them.
        tabsRect.left += nRoom + 1;
        tabsRect.right -= 1;
        // In a window too narrow for the buttons the strip would turn inside out: in a client 50
        // wide, 56 pixels of buttons put the left edge at 57 and the right at 49. The strip then
        // takes the whole width between the borders instead.
        if (tabsRect.right < tabsRect.left) {
            if (nBorder < 1) {
                tabsRect.left = rectClient.left;
                tabsRect.right = rectClient.right;
            } else {
                tabsRect.left = rectClient.left + 1 + nBorder;
                tabsRect.right = rectClient.right - nBorder - 1;
            }
        }
        int bh = tabsRect.Height();
        // If the strip and border do not fit the height, the strip gets no width and the buttons
        // no height. Otherwise the buttons are square and centred: 13 high in a strip of 20, they
        // start 3 rows down.
        if (rectClient.Height() < tabsRect.Height() + nBorder) {
            bh = 0;
            tabsRect.left = tabsRect.right = 0;
        }
        int yButton = tabsRect.top;
        if (bh != 0) {
            yButton += std::max(0, (bh - w) / 2);
            bh = w;
        }
        RepositionButtons(rectClient.left + 1 + nBorder, yButton, w, bh, bHidden, buttonGap);
    }

    wndArea = rectClient;
    // Taken before PlaceScrollBar, which puts the shared scroll bar's right end here and then
    // moves tabsRect.right to the left.
    scrollBarLimit = tabsRect.right - ::GetSystemMetrics(SM_CXVSCROLL);
    // Insets all four sides by the border and one pixel more; the side next to the strip is then
    // set again from the strip's edge. With a border of 1, a strip ending at 20 and no edge band,
    // the top becomes 21.
    if (nBorder > 0)
        wndArea.DeflateRect(nBorder + 1, nBorder + 1);
    if (!style1or2) {
        if (location == locationBottom)
            wndArea.bottom = tabsRect.top - nBorder - nBand;
        else
            wndArea.top = tabsRect.bottom + nBorder + nBand;
    } else if (location == locationBottom) {
        wndArea.bottom = tabsRect.top;
        if (nBorder == 0) {
            wndArea.top++;
            wndArea.left++;
        }
    } else {
        wndArea.top = tabsRect.bottom + nBorder;
        if (nBorder == 0) {
            wndArea.bottom--;
            wndArea.left++;
        }
    }
    // A window lower or narrower than its strip and borders leaves the tabs' windows no room: an empty area beside
    // the strip, never one turned inside out, which the painting would read as the rows between its edges and keep
    // unpainted.
    if (wndArea.bottom < wndArea.top) {
        if (location == locationBottom)
            wndArea.bottom = wndArea.top;
        else
            wndArea.top = wndArea.bottom;
    }
    if (wndArea.right < wndArea.left)
        wndArea.right = wndArea.left;

    if (autoSizeWindows) {
        // Every layout asks where each tab's window is: one question to the system per window, with the screen
        // place of the client area found once (a mirrored window maps each rectangle itself).
        const BOOL bMirrored = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CPoint ptOrigin(0, 0);
        ClientToScreen(&ptOrigin);
        for (int i = 0; i < tabCount; i++) {
            CUIXTabInfo* pTab = TabAt(i);
            CRect rectNow;
            // The window of each visible tab is placed, not just the active one's, so switching
            // tabs needs no resizing. The window of a hidden tab keeps its old place until a
            // layout finds the tab visible.
            if (!pTab->visible || pTab->wnd == NULL || !::GetWindowRect(pTab->wnd->GetSafeHwnd(), rectNow))
                continue;
            if (bMirrored)
                ScreenToClient(rectNow);
            else
                rectNow.OffsetRect(-ptOrigin);
            // A window already in place is left alone: moving hundreds of them would cost every layout dearly.
            if (rectNow != wndArea)
                MoveWindowTo(*pTab->wnd, wndArea);
        }
    }

    // Comes before LayoutTabs because it shortens tabsRect to make room for the scroll bar and its
    // splitter.
    PlaceScrollBar();
    LayoutTabs();
    // A complete display order still present after the first pass is dropped, and the tabs are
    // laid out a second time starting without it. ClampScroll follows once the tabs have their
    // final places.
    if (!tabsHidden && displayOrder.GetSize() == tabs.GetSize() && displayOrder.GetSize() > 0) {
        displayOrder.RemoveAll();
        LayoutTabs();
    }
    ClampScroll();

    // The strip and frame, then the window area.
    CRect rectInvalid = rectClient;
    if (nBorder == 0) {
        if (location == locationBottom)
            rectInvalid.bottom = tabsRect.top + 1;
        else
            rectInvalid.top = tabsRect.bottom - 1;
        InvalidateRect(rectInvalid);
    } else {
        if (!style1or2) {
            if (location == locationBottom)
                rectInvalid.bottom = tabsRect.top;
            else
                rectInvalid.top = tabsRect.bottom;
        }
        if (!flatFrame) {
            rectInvalid.DeflateRect(1, 1);
            InvalidateRect(rectInvalid);
        } else {
            InvalidateRect(CRect(rectClient.left, rectInvalid.top, rectClient.right, rectInvalid.bottom));
        }
    }
    // This second rectangle also covers the strip. In a client 200 high with the strip on top, 20
    // high, a border of 1 and no flat frame, the first one covers rows 21 to 199 and this one 0 to
    // 198.
    CRect rectWindows;
    GetClientRect(rectWindows);
    if (location == locationBottom)
        rectWindows.top = wndArea.top;
    else
        rectWindows.bottom = wndArea.bottom;
    InvalidateRect(rectWindows);
}

void CUIXTabWnd::RepositionButtons(int x, int y, int cx, int cy, BOOL bHide, int nGap)
{
    const BOOL bCloseShown = stripCloseButton && !HasTabCloseButton();
    POSITION pos = buttons.GetHeadPosition();
    BOOL bFirst = TRUE;
    while (pos != NULL) {
        HWND hButton = buttons.GetNext(pos);
        CWnd* pButton = CWnd::FromHandle(hButton);
        const BOOL bIsClose = hButton == btnClose.GetSafeHwnd();
        CRect rect;
        // A button is hidden by giving it an empty rectangle, not by ShowWindow. As x does not
        // move on, the next button closes the gap.
        if (bHide || (bIsClose && !bCloseShown) || (bFirst && tabListMode) || !buttonsVisible) {
            rect.SetRectEmpty();
        } else if (bFirst && IsOverlapping()) {
            rect = CRect(CPoint(tabsRect.left - cx - 1, y), CSize(cx, cy));
        } else {
            // Buttons run to the right from x: starting at 100 with a width of 15 and a gap of 1,
            // they stand at 100, 116 and 132.
            rect = CRect(CPoint(x, y), CSize(cx, cy));
            x += cx + nGap;
        }
        bFirst = FALSE;
        // One in place is left alone. A moved one paints itself anew: the pixels the system would carry over from
        // its old place are not its own when the strip moves and grows in the same change (a neighbour's glyph
        // or the frame's old picture showed in it).
        CRect rectNow;
        pButton->GetWindowRect(rectNow);
        ScreenToClient(rectNow);
        if (rectNow != rect)
            pButton->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

void CUIXTabWnd::PlaceScrollBar()
{
    if (!sharedScrollBar)
        return;
    CRect rect = tabsRect;
    // With the tabs hidden the scroll bar takes the strip's whole width and there is no splitter
    // to drag.
    if (IsStripHidden()) {
        rect.bottom -= 2;
        splitterRect.SetRectEmpty();
    } else if (scrollBarWidth < 2 * ::GetSystemMetrics(SM_CXHSCROLL)) {
        rect.SetRectEmpty();
        splitterRect.SetRectEmpty();
    } else {
        // The bar ends at scrollBarLimit, the splitter sits directly before it, and the tabs stop
        // where the splitter begins. With a limit of 300, a width of 120 and a splitter of 4, the
        // bar is at 180 to 300, the splitter at 176 to 180, and the tabs end at 176.
        rect = CRect(scrollBarLimit - scrollBarWidth, tabsRect.top + 1, scrollBarLimit, tabsRect.bottom - 2);
        splitterRect = CRect(rect.left - resizeBarWidth, tabsRect.top + 2, rect.left, tabsRect.bottom - 2);
        tabsRect.right = splitterRect.left;
    }
    MoveWindowTo(scrollBar, rect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void CUIXTabWnd::SetButtonsGlyphs()
{
    const BOOL bRTL = GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const int k = !style4 && !style5 && !style6or7 ? kGlyphDarkGray : kGlyphOwnColors;
    // In tab list mode the right scroll button serves as the tab list button, so holding it down
    // must not repeat the command.
    const int nRepeat = style4 || tabListMode ? 0 : kAutoRepeatPeriod;
    if (btnScrollLeft.GetSafeHwnd() != NULL) {
        // In a right-to-left window only the glyphs are exchanged: each button object keeps its
        // place in the list and its command.
        btnScrollLeft.SetStdImage(bRTL ? glyphArrowRight : glyphArrowLeft, k,
                                  bRTL ? glyphArrowRightDisabled : glyphArrowLeftDisabled, k);
        btnScrollLeft.SetAutoRepeatInterval(nRepeat);
    }
    if (btnScrollRight.GetSafeHwnd() != NULL) {
        if (tabListMode)
            btnScrollRight.SetStdImage(glyphTabList, k, glyphTabList, k);
        else
            btnScrollRight.SetStdImage(bRTL ? glyphArrowLeft : glyphArrowRight, k,
                                       bRTL ? glyphArrowLeftDisabled : glyphArrowRightDisabled, k);
        btnScrollRight.SetAutoRepeatInterval(nRepeat);
    }
    if (btnClose.GetSafeHwnd() != NULL)
        btnClose.SetStdImage(glyphClose, k);
    if (style1or2 && btnFirst.GetSafeHwnd() != NULL) {
        btnFirst.SetStdImage(bRTL ? glyphLast : glyphFirst, kGlyphOwnColors);
        btnLast.SetStdImage(bRTL ? glyphFirst : glyphLast, kGlyphOwnColors);
    }
    for (CUIXTabButton* pButton : {&btnScrollLeft, &btnScrollRight, &btnFirst, &btnLast, &btnClose}) {
        if (pButton->GetSafeHwnd() != NULL)
            pButton->Invalidate();
    }
}

void CUIXTabWnd::EnableNewTab(BOOL bEnable)
{
    newTabEnabled = bEnable;
    if (!bEnable) {
        if (tabCount > 0 && IsNewTabPseudoTab(tabCount - 1))
            RemoveTab(tabCount - 1, FALSE);
    } else {
        // The "new tab" button is a record in the tabs array without label, image or window. It is
        // appended directly rather than through InsertTab, so tabCount has to be raised here to
        // stay in step with the array.
        CUIXTabInfo* pTab = new CUIXTabInfo(CString(), (UINT)-1, NULL, nextTabID, FALSE);
        pTab->newTabPseudoTab = TRUE;
        tabs.Add(pTab);
        tabCount++;
        if (toolTip->GetSafeHwnd() != NULL) {
            const CRect rectEmpty(0, 0, 0, 0);
            // The tool starts with an empty rectangle, since the tab has no place before the
            // layout. The tab's id doubles as the tool id, which is why nextTabID moves on
            // afterwards.
            toolTip->AddTool(this, customToolTips ? LPSTR_TEXTCALLBACK : _T(""), &rectEmpty, pTab->tabID);
        }
        nextTabID++;
    }
    RecalcLayout();
}

// ---- Size ----

void CUIXTabWnd::OnSize(UINT nType, int cx, int cy)
{
    CUIXBaseTabWnd::OnSize(nType, cx, cy);
    const int v = cx - 4 * ::GetSystemMetrics(SM_CXVSCROLL) - 2 * tabBorderSize;
    const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
    // The shared scroll bar gets half of the free width, all of it if half is too little, or
    // nothing. With scroll bar metrics of 17 and a border of 1 the minimum is 34: a width of 400
    // leaves 330 and gives 165, 130 leaves 60 and gives 60, 100 leaves 30 and gives 0, which makes
    // PlaceScrollBar hide the bar.
    scrollBarWidth = nMin < v / 2 ? v / 2 : (nMin < v ? v : 0);
    if (!IsOverlapping()) {
        // The layout and a scroll to the active tab paint nothing at once: the whole window is painted after.
        sizing = TRUE;
        RecalcLayout();
        if (activeTab >= 0)
            EnsureVisible(activeTab);
        sizing = FALSE;
        // The frame and the resize bar run along the far edges, which the layout's own invalidation leaves out:
        // the pixels the system keeps of a window made smaller are what stood there, not the new edges.
        Invalidate();
    } else {
        // Overlapping tabs are laid out from the first tab again and then scrolled to the active
        // one. Redrawing is off meanwhile so the steps in between do not show, and since turning
        // it on again paints nothing by itself, RedrawWindow repaints the window, its frame and
        // its children at once.
        scrollOffset = 0;
        firstShownTab = 0;
        SetRedraw(FALSE);
        RecalcLayout();
        EnsureVisible(activeTab);
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    // Runs last in both cases, because the scroll bar has to match the offset and widths that the
    // layout has just settled.
    SynchronizeScrollBar();
}
