/*
 * Runs a bar that shows an image, a button, a message with links and, in message-bar mode, a close
 * button. The setters store their values and end in Changed(), which has the frame lay out its
 * bars again and repaints. AdjustLayout turns the values into rectangles, which painting, mouse
 * handling and tooltips then share. The link areas are the exception: PaintMessage records them,
 * so links react only after a paint. Mouse moves set the hot states, and presses and releases act
 * on those, sending commands and link clicks to the owner.
 */
#include "UIXCaptionBar.h"

#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolTipFactory.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CUIXCaptionBar, CUIXControlBar)

BEGIN_MESSAGE_MAP(CUIXCaptionBar, CUIXControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_SETFONT, &CUIXCaptionBar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXCaptionBar::OnGetFont)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXCaptionBar::OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXCaptionBar::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CUIXCaptionBar::OnNeedTipText)
END_MESSAGE_MAP()

namespace {

// The tooltip kind of caption bars.
const UINT kTipKind = 0x400;
// The tools: the close button, a cut text, the image and the button.
enum
{
    // SetUpToolTips counts from kToolClose to kToolButton, so the values must stay consecutive,
    // and OnNeedTipText gets them back as the tool id.
    kToolClose = 1,
    kToolMessage = 2,
    kToolImage = 3,
    kToolButton = 4
};
// Extra width of a button in message-bar mode (room on both sides) and the strip of a drop-down arrow.
const int kInfoButtonPadding = 20;
const int kArrowStrip = 10;

// The tooltip text lives here after the notification returns; one buffer serves every caption bar.
CString& TipText()
{
    static CString s_strText;
    return s_strText;
}

// Moves the edges that stand out of the area inside the gap. Keeping the width, a moved left edge takes the
// right edge along (this wins when both moved), else a moved right edge takes the left edge.
void ClipToArea(CRect& rect, const CRect& rectArea, int nGap, BOOL bKeepWidth)
{
    // Both tests use the edges as they came in. With an area of 0 to 100 and a gap of 4, a
    // rectangle from -10 to 50 becomes 4 to 64 when it keeps its width and 4 to 50 when it does
    // not; one from 60 to 120 becomes 36 to 96 or 60 to 96.
    const CRect rectOrg = rect;
    const BOOL bLeftMoved = rect.left < rectArea.left + nGap;
    const BOOL bRightMoved = rect.right > rectArea.right - nGap;
    if (bLeftMoved)
        rect.left = rectArea.left + nGap;
    if (bRightMoved)
        rect.right = rectArea.right - nGap;
    if (!bKeepWidth)
        return;
    if (bLeftMoved)
        rect.right = rectOrg.right + (rect.left - rectOrg.left);
    else if (bRightMoved)
        rect.left = rectOrg.left + (rect.right - rectOrg.right);
}

// Keeps the rectangle out of the other one widened by the gap: its part on the kept side stays.
void KeepOutOf(CRect& rect, const CRect& rectOther, int nGap, BOOL bKeepLeft)
{
    // An item that is not shown has an empty rectangle and pushes nothing away.
    if (rect.IsRectEmpty() || rectOther.IsRectEmpty())
        return;
    // With the other rectangle at 100 to 132 and a gap of 4, the forbidden strip is 96 to 136. A
    // rectangle from 50 to 110 is cut to 50 to 96, and one from 110 to 300 to 136 to 300.
    CRect rectOut = rectOther;
    rectOut.InflateRect(nGap, nGap);
    const BOOL bLeftInside = rect.left >= rectOut.left && rect.left <= rectOut.right;
    const BOOL bRightInside = rect.right >= rectOut.left && rect.right <= rectOut.right;
    if (bLeftInside && bRightInside) {
        // Nothing sticks out on either side, so the width drops to zero and the item is not drawn.
        rect.right = rect.left;
    } else if (bLeftInside) {
        rect.left = rectOut.right;
    } else if (bRightInside) {
        // The rectangle covers the whole strip in the next case, and there the kept side decides:
        // 50 to 300 becomes 50 to 96 or 136 to 300.
        rect.right = rectOut.left;
    } else if (rect.left < rectOut.left && rect.right > rectOut.right) {
        if (bKeepLeft)
            rect.right = rectOut.left;
        else
            rect.left = rectOut.right;
    }
    // What now lies wholly on the side that is not kept collapses to zero width. So 110 to 300
    // with the left kept is first moved to 136 to 300 and then emptied, rather than jumping to the
    // other side of the item it had to avoid.
    if (bKeepLeft && rect.left >= rectOut.right)
        rect.left = rect.right;
    else if (!bKeepLeft && rect.right <= rectOut.left)
        rect.left = rect.right;
}

// DT_VCENTER has an effect only together with DT_SINGLELINE.
const UINT kTextFlags = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;

// Draws one piece of the message from the left of the rectangle, centred in its height, and answers the width it
// was measured with. Text output left to place its own glyphs may set them by other advances than the measuring
// gives (the fonts of some systems do), which would open gaps between the pieces and draw a hyperlink's underline
// (as long as the measured width) past its last letter: the glyphs are put where the measuring puts them. A
// piece running past the right edge is cut with an ellipsis.
int DrawPiece(CDC* pDC, const CString& strPiece, CRect rect)
{
    const int nLength = strPiece.GetLength();
    // At least one element, so that data() gives a valid pointer for an empty piece too.
    std::vector<int> arOffsets((size_t)std::max(nLength, 1));
    // Without a fit count the maximum extent of 0 is ignored, and the array receives the running
    // width after each character. The loop further down turns sums such as 7, 12, 20 into advances
    // 7, 5, 8; it runs from the end so that the sum it subtracts has not been changed yet.
    SIZE size = {0, 0};
    ::GetTextExtentExPoint(pDC->GetSafeHdc(), strPiece, nLength, 0, NULL, arOffsets.data(), &size);
    // The full measured width is returned even for a cut piece, so the caller's next position lies
    // past the right edge.
    if (size.cx > rect.Width()) {
        CString strCut = strPiece;
        pDC->DrawText(strCut, rect, kTextFlags);
        return size.cx;
    }
    // The extents are running sums: each glyph advances by the difference to the one before.
    for (int i = nLength - 1; i > 0; i--)
        arOffsets[(size_t)i] -= arOffsets[(size_t)i - 1];
    const int y = rect.top + (rect.Height() - size.cy) / 2;
    pDC->ExtTextOut(rect.left, y, ETO_CLIPPED, rect, strPiece, nLength, arOffsets.data());
    return size.cx;
}

} // namespace

// A colour of -1 means none was set: DoPaint then asks the visual manager for the text colour. A
// fixed height of -1 makes ComputeBarHeight measure the contents, and a link index of -1 means no
// link.
CUIXCaptionBar::CUIXCaptionBar()
    : m_crText((COLORREF)-1), m_crBackground((COLORREF)-1), m_crBorder((COLORREF)-1), m_bInfoBarLook(FALSE),
      m_pTipCtrl(NULL), m_hImageIcon(NULL), m_bImageFillsHeight(FALSE), m_nImageSide(ALIGN_LEFT),
      m_hTextFont(NULL), m_nMessageSide(ALIGN_LEFT), m_bMessageCut(FALSE), m_nHotLinkIndex(-1),
      m_nDownLinkIndex(-1), m_nButtonCommand(0), m_nButtonSide(ALIGN_LEFT), m_bButtonDown(FALSE),
      m_bButtonHot(FALSE), m_bButtonLatched(FALSE), m_bLeaveTracking(FALSE), m_bButtonActive(TRUE),
      m_bButtonMenuArrow(TRUE), m_nFrameBand(4), m_nEdgeGap(4), m_nItemGap(4), m_nFixedHeight(-1), m_nBarHeight(0),
      m_bFlatFrame(FALSE), m_bCloseDown(FALSE), m_bCloseHot(FALSE)
{
}

CUIXCaptionBar::~CUIXCaptionBar()
{
}

BOOL CUIXCaptionBar::Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight, BOOL bIsMessageBarMode)
{
    // Height and mode are stored before the window exists, because OnNcCalcSize and the layout
    // already read them while it is being created.
    m_nFixedHeight = nHeight;
    m_bInfoBarLook = bIsMessageBarMode;
    // Without an alignment bit the bar would have no side to dock to, so it goes to the top.
    if ((dwStyle & CBRS_ALIGN_ANY) == 0)
        dwStyle |= CBRS_TOP;
    // The CBRS_ bits describe the bar, the rest the window.
    SetBarStyle(dwStyle & CBRS_ALL);
    if (!CUIXControlBar::Create(NULL, dwStyle & ~CBRS_ALL, CRect(0, 0, 0, 0), pParentWnd, uID, 0))
        return FALSE;
    // Set once more after creation, so that the bar ends up with the caller's bits.
    SetBarStyle(dwStyle & CBRS_ALL);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Setters

void CUIXCaptionBar::Changed()
{
    // Setters may run before Create: their values are kept in the members and the first layout
    // picks them up.
    if (GetSafeHwnd() == NULL)
        return;
    RecalcLayout();
    // RDW_FRAME repaints the bands too, which lie outside the client area and would otherwise keep
    // their old look.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

// Cuts the message at its marks into pieces and their kinds, in parallel arrays with equal
// indices. One mark opens a hyperlink, two open bold text: "See ", mark, "Help", mark, " or ", two
// marks, "Stop", two marks gives plain "See ", link "Help", plain " or " and bold "Stop". Without
// a closing mark the last piece runs to the end of the message and keeps its kind.
void CUIXCaptionBar::SplitMessage(const CString& strMessage, CStringArray& arPieces, CDWordArray& arKinds)
{
    arPieces.RemoveAll();
    arKinds.RemoveAll();
    const TCHAR chMark = _T('\b');
    int nKind = PIECE_PLAIN;
    CString strPiece;
    auto flush = [&]() {
        // Empty plain text between two marked pieces is dropped, while an empty marked piece that
        // was closed is kept.
        if (!strPiece.IsEmpty() || nKind != PIECE_PLAIN) {
            arPieces.Add(strPiece);
            arKinds.Add((DWORD)nKind);
        }
        strPiece.Empty();
    };
    const int nLength = strMessage.GetLength();
    for (int i = 0; i < nLength;) {
        if (strMessage[i] != chMark) {
            strPiece += strMessage[i++];
            continue;
        }
        // The look-ahead matters when opening and when closing bold text. Two marks after a link
        // are read one by one: the first closes it and the second may open the next, so two links
        // can stand side by side.
        const BOOL bDouble = i + 1 < nLength && strMessage[i + 1] == chMark;
        if (nKind == PIECE_PLAIN) {
            flush();
            nKind = bDouble ? PIECE_BOLD : PIECE_HYPERLINK;
            i += bDouble ? 2 : 1;
        } else {
            // A hyperlink closes on one mark, a bold piece on two (or one, when only one is left).
            i += (nKind == PIECE_BOLD && bDouble) ? 2 : 1;
            // The piece has to be stored before the kind goes back to plain, as flush records the
            // current kind.
            flush();
            nKind = PIECE_PLAIN;
        }
    }
    if (!strPiece.IsEmpty())
        flush();
}

void CUIXCaptionBar::SetText(const CString& strText, BarElementAlignment textAlignment)
{
    m_strMessage = strText;
    m_nMessageSide = textAlignment;
    SplitMessage(m_strMessage, m_arMessagePieces, m_arPieceKinds);
    // The old areas and indices belong to the old message. They go at once, since new areas appear
    // only with the next paint and a click before that could report a link that no longer exists.
    m_arLinkAreas.RemoveAll();
    m_nHotLinkIndex = m_nDownLinkIndex = -1;
    Changed();
}

void CUIXCaptionBar::SetButton(LPCTSTR lpszLabel, UINT uiCmdUI, BarElementAlignment btnAlignment, BOOL bIsDropDown)
{
    m_strButtonLabel = lpszLabel != NULL ? lpszLabel : _T("");
    m_nButtonCommand = uiCmdUI;
    m_nButtonSide = btnAlignment;
    m_bButtonMenuArrow = bIsDropDown;
    // The button may move or change its width, so its hot state is found anew by the next mouse
    // move.
    m_bButtonHot = m_bButtonDown = FALSE;
    Changed();
}

void CUIXCaptionBar::EnableButton(BOOL bEnable)
{
    m_bButtonActive = bEnable;
    // OnMouseMove updates these states only while the button reacts, so a disabled button could
    // stay drawn as hot or pressed.
    if (!bEnable)
        m_bButtonHot = m_bButtonDown = FALSE;
    // A layout is needed as well as a repaint: a disabled button has no arrow strip and is
    // narrower by 10.
    Changed();
}

void CUIXCaptionBar::SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription)
{
    m_strButtonTip = lpszToolTip != NULL ? lpszToolTip : _T("");
    m_strButtonTipDetail = lpszDescription != NULL ? lpszDescription : _T("");
    // The layout also hands the tooltip control its rectangles, and the button's tool has an empty
    // one as long as its tip text is empty.
    Changed();
}

void CUIXCaptionBar::SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch,
                               BarElementAlignment bmpAlignment)
{
    // The former bitmap goes first, so a null handle simply leaves the bar without one. The handle
    // stays the caller's, as the resource overload shows by deleting its own after the call.
    m_imgBitmap.Clear();
    if (hBitmap != NULL) {
        BITMAP bmp = {};
        ::GetObject(hBitmap, sizeof(bmp), &bmp);
        // The image size is that of the whole bitmap, which makes it a single image with index 0,
        // the one PaintImage draws.
        m_imgBitmap.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
        m_imgBitmap.AddBitmap(hBitmap, TRUE);
        m_imgBitmap.SetTransparentColor(clrTransparent);
    }
    m_bImageFillsHeight = bStretch;
    m_nImageSide = bmpAlignment;
    Changed();
}

void CUIXCaptionBar::SetBitmap(UINT uiBmpResID, COLORREF clrTransparent, BOOL bStretch,
                               BarElementAlignment bmpAlignment)
{
    HBITMAP hBitmap = (HBITMAP)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiBmpResID), IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION);
    SetBitmap(hBitmap, clrTransparent, bStretch, bmpAlignment);
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
}

void CUIXCaptionBar::SetIcon(HICON hIcon, BarElementAlignment iconAlignment)
{
    // The handle is stored as it is and not destroyed here, so the icon has to live as long as the
    // bar shows it.
    m_hImageIcon = hIcon;
    m_nImageSide = iconAlignment;
    Changed();
}

void CUIXCaptionBar::RemoveBitmap()
{
    m_imgBitmap.Clear();
    Changed();
}

void CUIXCaptionBar::SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription)
{
    m_strImageTip = lpszToolTip != NULL ? lpszToolTip : _T("");
    m_strImageTipDetail = lpszDescription != NULL ? lpszDescription : _T("");
    Changed();
}

void CUIXCaptionBar::SetMessageBarMode(BOOL bIsMessageBarMode)
{
    m_bInfoBarLook = bIsMessageBarMode;
    if (GetSafeHwnd() != NULL) {
        // The frame bands come and go with the mode.
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    Changed();
}

//////////////////////////////////////////////////////////////////////////////
// Layout

CSize CUIXCaptionBar::GetImageSize() const
{
    if (m_imgBitmap.GetCount() > 0)
        return m_imgBitmap.GetImageSize();
    if (m_hImageIcon == NULL)
        return CSize(0, 0);
    ICONINFO info = {};
    if (!::GetIconInfo(m_hImageIcon, &info))
        return CSize(0, 0);
    BITMAP bmp = {};
    if (info.hbmColor != NULL)
        ::GetObject(info.hbmColor, sizeof(bmp), &bmp);
    // GetIconInfo creates both bitmaps for the caller, and they would leak if they were not
    // deleted here.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    return CSize(bmp.bmWidth, bmp.bmHeight);
}

// The text font must already be selected into the DC. For a font 16 high and an image 32 high, a
// plain bar takes max(18, 32) + 8 + 4 = 44. With a margin of 3, a message bar with a button takes
// max(18 + 6 + 6, 32 + 6) + 8 = 46.
int CUIXCaptionBar::ComputeBarHeight(CDC* pDC)
{
    if (m_nFixedHeight != -1)
        return m_nFixedHeight;
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);

    const int nMargin = CUIXVisualManager::GetInstance()->GetCaptionBarMargin();
    int nTextHeight = tm.tmHeight + 2;
    int nImageHeight = GetImageSize().cy;
    if (m_bInfoBarLook) {
        if (!m_strButtonLabel.IsEmpty())
            nTextHeight += 2 * nMargin;
        nTextHeight += 2 * nMargin;
        nImageHeight += 2 * nMargin;
    }
    const int nBand = m_bInfoBarLook ? 0 : m_nFrameBand;
    return std::max(nTextHeight, nImageHeight) + 2 * m_nEdgeGap + nBand;
}

CSize CUIXCaptionBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    // The frame asks for the size before it moves the bar, so the height is computed afresh from
    // the current text, font and image. The huge width asks for the whole row.
    AdjustLayout();
    return CSize(32767, m_nBarHeight);
}

void CUIXCaptionBar::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    // The frame comes first because a new height changes the bar's window. The bar then places its
    // items itself, since a window whose size stayed the same gets no WM_SIZE.
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this)))
        pFrame->RecalcLayout(TRUE);
    AdjustLayout();
}

// Places the items in passes. Items at the sides take their room from nLeft and nRight, then the
// centred ones are set next to each other from xCenter, and last the overlaps are settled: the
// image has priority over the button, and the text gives way to both. DoPaint, the mouse handlers
// and the tooltips use the resulting rectangles.
void CUIXCaptionBar::AdjustLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(m_hTextFont != NULL ? CFont::FromHandle(m_hTextFont)
                                                          : &g_uixGlobalData.fontRegular);
    m_nBarHeight = ComputeBarHeight(&dc);

    CRect rectArea;
    GetClientRect(rectArea);
    // A bar just created has no area yet. Its height is known by now, which is what the frame
    // needs to give it one; the OnSize that follows places the items.
    if (rectArea.IsRectEmpty()) {
        dc.SelectObject(pOldFont);
        return;
    }
    const int nMargin = CUIXVisualManager::GetInstance()->GetCaptionBarMargin();

    // The close button of the message bar, at the top right.
    m_rcClose.SetRectEmpty();
    if (m_bInfoBarLook) {
        const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
        const int cx = sizeGlyph.cx + 8;
        const int cy = sizeGlyph.cy + 8;
        // The rectangle is one narrower than cx. In an area 400 wide with a glyph 9 wide, cx is
        // 17, the button covers 383 to 399 and the items get the area from 4 to 380.
        m_rcClose.SetRect(rectArea.right - cx, rectArea.top + 4, rectArea.right - 1, rectArea.top + 4 + cy);
        rectArea.DeflateRect(4, 4);
        rectArea.right -= m_rcClose.Width();
    }

    // Each centred item moves xCenter left by half its width, which gives the left edge of the
    // group. With a centre of 200, an image of 32, a button of 60 and a text of 100 it ends at 200
    // - 16 - 30 - 50 = 104; the image then covers 104 to 136, the button 140 to 200 and the text
    // 204 to 304.
    int nLeft = rectArea.left + m_nEdgeGap;
    int nRight = rectArea.right - m_nEdgeGap;
    int xCenter = (rectArea.left + rectArea.right) / 2;
    const int yMiddle = (rectArea.top + rectArea.bottom) / 2;

    // Which part of the button and of the text stays where they overlap the image or the button.
    BOOL bButtonLeftOfImage = FALSE;
    BOOL bTextLeftOfImage = FALSE;
    BOOL bTextLeftOfButton = FALSE;

    // The image.
    const BOOL bHasImage = m_hImageIcon != NULL || m_imgBitmap.GetCount() > 0;
    const CSize sizeImage = bHasImage ? GetImageSize() : CSize(0, 0);
    m_rcImage.SetRectEmpty();
    if (bHasImage) {
        // An image as high as the area or higher would lose its top if it were centred, so in a
        // plain bar it starts below the edge gap. In an area 40 high, an image of 32 is centred at
        // 4 to 36.
        m_rcImage.top = (sizeImage.cy < rectArea.Height() || m_bInfoBarLook) ? yMiddle - sizeImage.cy / 2
                                                                              : rectArea.top + m_nEdgeGap;
        m_rcImage.bottom = m_bImageFillsHeight ? rectArea.bottom - m_nEdgeGap : m_rcImage.top + sizeImage.cy;
        switch (m_nImageSide) {
        case ALIGN_LEFT:
            m_rcImage.left = nLeft;
            m_rcImage.right = m_rcImage.left + sizeImage.cx;
            nLeft = m_rcImage.right + m_nItemGap;
            break;
        case ALIGN_RIGHT:
            m_rcImage.left = nRight - sizeImage.cx;
            m_rcImage.right = m_rcImage.left + sizeImage.cx;
            nRight = m_rcImage.left - m_nItemGap;
            // With the image at the right, whatever overlaps it keeps the part to its left.
            bButtonLeftOfImage = bTextLeftOfImage = TRUE;
            break;
        case ALIGN_CENTER:
            xCenter -= sizeImage.cx / 2;
            // Beside a centred image, the button and the text stay on the left if they are aligned
            // left and otherwise on the right.
            bButtonLeftOfImage = m_nButtonSide == ALIGN_LEFT;
            bTextLeftOfImage = m_nMessageSide == ALIGN_LEFT;
            break;
        }
    }

    // The button.
    BOOL bButtonAfterText = FALSE;
    int cxButton = 0;
    m_rcButton.SetRectEmpty();
    if (!m_strButtonLabel.IsEmpty()) {
        // PaintButton takes the same amounts off again, so the two must change together. A label
        // of 50 needs 58 in a plain bar, 78 in a message bar and 88 there with the arrow, and
        // painting gets back to 50.
        cxButton = dc.GetTextExtent(m_strButtonLabel).cx + 2 * m_nItemGap;
        if (m_bInfoBarLook)
            cxButton += kInfoButtonPadding;
        if (m_nButtonCommand != 0 && m_bButtonActive && m_bButtonMenuArrow)
            cxButton += kArrowStrip;
        m_rcButton.top = rectArea.top;
        m_rcButton.bottom = rectArea.bottom;
        if (m_bInfoBarLook) {
            m_rcButton.top += nMargin;
            m_rcButton.bottom -= nMargin;
        }
        switch (m_nButtonSide) {
        case ALIGN_LEFT:
            // In a message bar the button follows a text on the same side. Its place is known only
            // after the text has been measured, so just the order is noted here.
            if (m_bInfoBarLook && m_nMessageSide == ALIGN_LEFT) {
                bButtonAfterText = TRUE;
            } else {
                m_rcButton.left = nLeft;
                m_rcButton.right = m_rcButton.left + cxButton;
                nLeft = m_rcButton.right + m_nItemGap;
            }
            break;
        case ALIGN_RIGHT:
            m_rcButton.left = nRight - cxButton;
            m_rcButton.right = m_rcButton.left + cxButton;
            nRight = m_rcButton.left - m_nItemGap;
            bTextLeftOfButton = TRUE;
            break;
        case ALIGN_CENTER:
            xCenter -= cxButton / 2;
            bTextLeftOfButton = m_nMessageSide == ALIGN_LEFT;
            break;
        default:
            // The method's font must not stay selected when the DC goes, so the early ways out
            // restore the old one too.
            dc.SelectObject(pOldFont);
            return;
        }
    }

    // The text.
    CSize sizeText(0, 0);
    m_rcMessage.SetRectEmpty();
    m_rcMessagePlanned.SetRectEmpty();
    if (!m_strMessage.IsEmpty()) {
        sizeText = MeasureMessage(&dc, m_strMessage);
        CRect rectText;
        rectText.top = yMiddle - sizeText.cy / 2;
        rectText.bottom = rectText.top + sizeText.cy;
        switch (m_nMessageSide) {
        case ALIGN_LEFT:
            rectText.left = nLeft;
            // Leaves room for the button that may follow the text. A right-aligned text needs no
            // such step, as nothing is placed to its left afterwards.
            nLeft += sizeText.cx + 2 * m_nEdgeGap;
            break;
        case ALIGN_RIGHT:
            rectText.left = nRight - sizeText.cx;
            break;
        case ALIGN_CENTER:
            xCenter -= sizeText.cx / 2;
            break;
        default:
            dc.SelectObject(pOldFont);
            return;
        }
        rectText.right = rectText.left + sizeText.cx;
        // A text at a side is final here apart from the overlaps. A centred one gets just its
        // height, because the image and the button in the middle take their places before it.
        if (m_nMessageSide != ALIGN_CENTER) {
            ClipToArea(rectText, rectArea, m_nEdgeGap, FALSE);
            m_rcMessage = m_rcMessagePlanned = rectText;
        } else {
            m_rcMessage = m_rcMessagePlanned = CRect(0, rectText.top, 0, rectText.bottom);
        }
    }

    // What goes in the middle, from left to right: the image, the button, the text.
    if (bHasImage && m_nImageSide == ALIGN_CENTER) {
        m_rcImage.left = xCenter;
        m_rcImage.right = m_rcImage.left + sizeImage.cx;
        xCenter = m_rcImage.right + m_nItemGap;
    }
    if (bButtonAfterText) {
        m_rcButton.left = nLeft;
        m_rcButton.right = m_rcButton.left + cxButton;
        // A long text would push the button out, so the button moves back to the right edge. With
        // the area ending at 380 and a button 88 wide, a start at 320 would end at 408; it becomes
        // 288 to 376, and the text is later cut at 284.
        if (m_rcButton.right + m_nEdgeGap > rectArea.right) {
            m_rcButton.right = rectArea.right - m_nEdgeGap;
            m_rcButton.left = m_rcButton.right - cxButton;
        }
        bTextLeftOfButton = TRUE;
    } else if (!m_strButtonLabel.IsEmpty() && m_nButtonSide == ALIGN_CENTER) {
        m_rcButton.left = xCenter;
        m_rcButton.right = m_rcButton.left + cxButton;
        xCenter = m_rcButton.right + m_nItemGap;
    }
    if (!m_strMessage.IsEmpty() && m_nMessageSide == ALIGN_CENTER) {
        m_rcMessage.left = xCenter;
        m_rcMessage.right = m_rcMessage.left + sizeText.cx;
        ClipToArea(m_rcMessage, rectArea, m_nEdgeGap, FALSE);
        m_rcMessagePlanned = m_rcMessage;
    }

    // The image keeps its width inside the area, or goes.
    if (bHasImage) {
        // An image that fills the height is narrowed at the edges instead of being moved.
        ClipToArea(m_rcImage, rectArea, m_nEdgeGap, !m_bImageFillsHeight);
        if (m_rcImage.left < rectArea.left || m_rcImage.right > rectArea.right)
            m_rcImage.SetRectEmpty();
    }

    // The button keeps out of the image; it is not shown when the two do not fit side by side.
    CRect rectButtonArea = m_rcButton;
    if (!m_strButtonLabel.IsEmpty()) {
        KeepOutOf(rectButtonArea, m_rcImage, m_nItemGap, bButtonLeftOfImage);
        ClipToArea(rectButtonArea, rectArea, m_nEdgeGap, FALSE);
        // A button of 88 beside an image of 32 needs 128 with the two edge gaps.
        if (cxButton + m_rcImage.Width() + 2 * m_nEdgeGap > rectArea.Width())
            m_rcButton.SetRectEmpty();
    }

    // The text gives way to both.
    if (!m_strMessage.IsEmpty()) {
        KeepOutOf(m_rcMessage, m_rcImage, m_nItemGap, bTextLeftOfImage);
        KeepOutOf(m_rcMessage, rectButtonArea, m_nItemGap, bTextLeftOfButton);
    }
    // Compared with the full measured width, so the tooltip with the whole message is offered
    // exactly when some of it is missing.
    m_bMessageCut = m_rcMessage.Width() < sizeText.cx;

    dc.SelectObject(pOldFont);
    // The tools must follow the items, or tips would come up at their former places.
    UpdateToolTipRects();
}

// Adds up the piece widths and takes the greatest height. The DC must hold the text font, which
// plain pieces are measured in; links and bold pieces bring the fonts that PaintMessage selects
// for them. No pieces give a size of 0 by 0.
CSize CUIXCaptionBar::MeasureMessage(CDC* pDC, const CString& /*strText: cut into the pieces by SetText*/)
{
    const int nPieces = (int)m_arMessagePieces.GetSize();
    if (nPieces == 1 && m_arPieceKinds[0] == PIECE_PLAIN)
        return pDC->GetTextExtent(m_arMessagePieces[0]);

    CSize size(0, 0);
    for (int i = 0; i < nPieces; i++) {
        CFont* pOldFont = NULL;
        if (m_arPieceKinds[i] == PIECE_HYPERLINK)
            pOldFont = pDC->SelectObject(&g_uixGlobalData.fontUnderline);
        else if (m_arPieceKinds[i] == PIECE_BOLD)
            pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
        const CSize sizePiece = pDC->GetTextExtent(m_arMessagePieces[i]);
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
        size.cx += sizePiece.cx;
        size.cy = std::max(size.cy, sizePiece.cy);
    }
    return size;
}

void CUIXCaptionBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXControlBar::OnSize(nType, cx, cy);
    AdjustLayout();
    // Centred and right-aligned items move with the width, so repainting the newly uncovered strip
    // would not be enough.
    Invalidate();
}

void CUIXCaptionBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // On return the first rectangle is the client area. Taking 4 off its top and bottom after the
    // base class leaves the two bands that DoNcPaint fills; a message bar has none.
    CUIXControlBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (!m_bInfoBarLook) {
        lpncsp->rgrc[0].top += m_nFrameBand;
        lpncsp->rgrc[0].bottom -= m_nFrameBand;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXCaptionBar::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    PaintBackground(pDC, rectClient);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(
        m_crText != (COLORREF)-1 ? m_crText : CUIXVisualManager::GetInstance()->GetCaptionBarTextColor(this));
    CFont* pOldFont = pDC->SelectObject(m_hTextFont != NULL ? CFont::FromHandle(m_hTextFont)
                                                            : &g_uixGlobalData.fontRegular);

    // In a plain bar the button has the full height of the area, so one line is kept free above
    // and below its frame.
    CRect rectButton = m_rcButton;
    rectButton.top = std::max(rectButton.top, rectClient.top + 1);
    rectButton.bottom = std::min(rectButton.bottom, rectClient.bottom - 1);
    PaintButton(pDC, rectButton, m_strButtonLabel, m_bButtonActive);
    PaintMessage(pDC, m_rcMessage, m_strMessage);
    if (!m_rcImage.IsRectEmpty())
        PaintImage(pDC, m_rcImage);
    if (!m_rcClose.IsRectEmpty()) {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        // The fill answers the colour that suits it, and the close mark is drawn in that colour
        // before the frame goes over both.
        const COLORREF clr = pManager->OnFillCaptionBarButton(pDC, this, m_rcClose, m_bCloseDown, m_bCloseHot, FALSE);
        pManager->OnDrawCaptionBarCloseButton(pDC, this, m_rcClose, m_bCloseDown, m_bCloseHot, clr);
        pManager->OnDrawCaptionBarButtonFrame(pDC, this, m_rcClose, m_bCloseDown, m_bCloseHot);
    }

    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
}

void CUIXCaptionBar::PaintBackground(CDC* pDC, CRect rect)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The whole client area is filled first. In a message bar a second fill covers the inner part,
    // leaving the margin and the strip of the close button in the look of the bar.
    pManager->OnFillBarBackground(pDC, this, rect, rect, FALSE);
    if (!m_bInfoBarLook)
        return;
    const int nMargin = pManager->GetCaptionBarMargin();
    rect.DeflateRect(nMargin, nMargin);
    rect.right -= m_rcClose.Width();
    pManager->OnFillCaptionBarBackground(pDC, this, rect);
}

void CUIXCaptionBar::PaintFrameBand(CDC* pDC, CRect rect)
{
    // Puts the short sides of the band 2 outside the window, where they are clipped, so the border
    // runs through from end to end.
    rect.InflateRect(2, 0);
    CUIXVisualManager::GetInstance()->OnDrawCaptionBarButtonBorder(pDC, this, rect, m_crBorder, m_bFlatFrame);
}

// Draws the pieces one after another and records an area for each link in the same pass. The
// position in m_arLinkAreas counts hyperlinks and not pieces, and it is the number that the hot
// and pressed indices and the click message use.
void CUIXCaptionBar::PaintMessage(CDC* pDC, CRect rect, const CString& /*strText: cut into the pieces by SetText*/)
{
    m_arLinkAreas.RemoveAll();
    const int nPieces = (int)m_arMessagePieces.GetSize();
    if (nPieces == 1 && m_arPieceKinds[0] == PIECE_PLAIN) {
        // Spaced as a marked-up message is.
        DrawPiece(pDC, m_arMessagePieces[0], rect);
        return;
    }
    int x = rect.left;
    int nLink = 0;
    for (int i = 0; i < nPieces; i++) {
        CString strPiece = m_arMessagePieces[i];
        const int nKind = (int)m_arPieceKinds[i];
        const BOOL bLink = nKind == PIECE_HYPERLINK;
        if (strPiece.IsEmpty()) {
            // An empty link would still take its place in the list, so the numbers of the links
            // after it hold.
            if (bLink)
                m_arLinkAreas.Add(CRect(x, rect.top, x, rect.bottom));
            nLink += bLink ? 1 : 0;
            continue;
        }
        CFont* pOldFont = NULL;
        // The link under the mouse loses its underline, which is why InvalidateLink has to be
        // called whenever the hot link changes.
        if (bLink && nLink != m_nHotLinkIndex)
            pOldFont = pDC->SelectObject(&g_uixGlobalData.fontUnderline);
        else if (nKind == PIECE_BOLD)
            pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
        const int cx = DrawPiece(pDC, strPiece, CRect(x, rect.top, rect.right, rect.bottom));
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
        if (bLink) {
            // A link cut at the right edge reacts only as far as it is visible. One that starts
            // past the edge gets an area without width, which no point hits.
            m_arLinkAreas.Add(CRect(x, rect.top, std::min(x + cx, (int)rect.right), rect.bottom));
            nLink++;
        }
        x += cx;
    }
}

void CUIXCaptionBar::PaintImage(CDC* pDC, CRect rect)
{
    // An icon is stretched to the rectangle and takes precedence over the bitmap.
    if (m_hImageIcon != NULL) {
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, m_hImageIcon, rect.Width(), rect.Height(), 0, NULL,
                     DI_NORMAL);
        return;
    }
    if (m_imgBitmap.GetCount() <= 0)
        return;
    UIX_IMAGE_DRAW_STATE state;
    if (m_imgBitmap.BeginDraw(state, rect.Width(), rect.Height())) {
        m_imgBitmap.DrawImage(pDC, rect.left, rect.top, 0);
        m_imgBitmap.EndDraw(state);
    }
}

// Fills, writes the label, adds the arrow and draws the frame last, over the fill. The rectangle
// comes from DoPaint and is empty when the button did not fit.
void CUIXCaptionBar::PaintButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled)
{
    if (strLabel.IsEmpty() || rect.IsRectEmpty())
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bPressed = m_bButtonDown || m_bButtonLatched;
    const COLORREF clrText = pManager->OnFillCaptionBarButton(pDC, this, rect, bPressed, m_bButtonHot, !bEnabled);
    // A fill that answers -1 has no colour of its own, and the label keeps the colour that DoPaint
    // set. The old colour is read in that case too, so that the restoring at the end holds for
    // both.
    const COLORREF clrOldText = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : pDC->GetTextColor();

    const BOOL bArrow = bEnabled && m_bButtonMenuArrow && m_nButtonCommand != 0;
    CRect rectText = rect;
    rectText.DeflateRect(m_nItemGap, 0);
    if (m_bInfoBarLook)
        rectText.DeflateRect(kInfoButtonPadding / 2, 0);
    // The label ends before the strip, so a long one is cut with an ellipsis and does not run
    // under the arrow.
    if (bArrow)
        rectText.right -= kArrowStrip;
    CString strText = strLabel;
    pDC->DrawText(strText, rectText, kTextFlags);

    if (bArrow) {
        // A filled triangle pointing down in the strip kept at the right.
        const int xCenter = rectText.right + kArrowStrip / 2;
        const int yMiddle = (rect.top + rect.bottom) / 2;
        const COLORREF clrArrow = CUIXVisualManager::IsHighContrastMode() ? ::GetSysColor(COLOR_WINDOWTEXT)
                                                                          : pDC->GetTextColor();
        POINT points[3] = {{xCenter - 3, yMiddle - 1}, {xCenter + 3, yMiddle - 1}, {xCenter, yMiddle + 2}};
        CBrush brush(clrArrow);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        // With no outline the brush alone makes the triangle, and a pen cannot thicken its edges.
        CPen* pOldPen = (CPen*)pDC->SelectStockObject(NULL_PEN);
        pDC->Polygon(points, 3);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    pManager->OnDrawCaptionBarButtonFrame(pDC, this, rect, bPressed, m_bButtonHot);
    pDC->SetTextColor(clrOldText);
}

// A window DC counts from the window's corner, so both rectangles are moved there. A window at
// (100, 200), 400 by 30, with its client area from 204 to 226 on the screen, gets a client
// rectangle from 4 to 26 and bands at 0 to 4 and 26 to 30.
void CUIXCaptionBar::DoNcPaint(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // The client rectangle must be moved first, because the next line sets the window's corner to
    // zero.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    // The border is drawn wider than its band, and the clipping keeps it off the items already
    // painted in the client area.
    pDC->ExcludeClipRect(rectClient);

    const int nBand = m_bInfoBarLook ? 0 : m_nFrameBand;
    PaintFrameBand(pDC, CRect(rectWindow.left, rectClient.bottom, rectWindow.right, rectClient.bottom + nBand));
    PaintFrameBand(pDC, CRect(rectWindow.left, rectWindow.top, rectWindow.right, rectClient.top));
    pDC->SelectClipRgn(NULL);
}

void CUIXCaptionBar::OnNcPaint()
{
    CWindowDC dc(this);
    DoNcPaint(&dc);
}

BOOL CUIXCaptionBar::OnEraseBkgnd(CDC* /*pDC*/)
{
    // DoPaint fills the whole client area, and erasing before it would make the bar flicker.
    return TRUE;
}

// Left empty, so this message does not reach the base class handler.
void CUIXCaptionBar::OnSysColorChange()
{
}

LRESULT CUIXCaptionBar::OnSetFont(WPARAM wParam, LPARAM /*lParam*/)
{
    // The font remains the sender's and must outlive its use here. A null handle goes back to the
    // library's regular font, and OnGetFont then answers null.
    m_hTextFont = (HFONT)wParam;
    // Both the height of the bar and the widths of its items depend on the font.
    RecalcLayout();
    return 0;
}

LRESULT CUIXCaptionBar::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return (LRESULT)m_hTextFont;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

CWnd* CUIXCaptionBar::GetNotifyTarget() const
{
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

int CUIXCaptionBar::LinkFromPoint(CPoint point) const
{
    for (int i = 0; i < (int)m_arLinkAreas.GetSize(); i++) {
        // Areas come from the last paint, so right after SetText no link is found.
        if (m_arLinkAreas[i].PtInRect(point))
            return i;
    }
    return -1;
}

void CUIXCaptionBar::InvalidateLink(int nIndex)
{
    // Callers pass the hot index without a check: it may be -1, or lie past the list after a
    // repaint with fewer links.
    if (nIndex >= 0 && nIndex < (int)m_arLinkAreas.GetSize())
        InvalidateRect(m_arLinkAreas[nIndex]);
}

BOOL CUIXCaptionBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no position, so the cursor is asked for it.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (LinkFromPoint(point) >= 0) {
        ::SetCursor(g_uixGlobalData.GetHandCursor());
        // TRUE ends the handling here; the base class would set its own cursor over the hand.
        return TRUE;
    }
    return CUIXControlBar::OnSetCursor(pWnd, nHitTest, message);
}

// Keeps the hot states of the button, the close button and the links up to date, and repaints an
// item only when its state flips. OnLButtonDown and OnLButtonUp rely on these states.
void CUIXCaptionBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnMouseMove(nFlags, point);
    BOOL bChanged = FALSE;
    const BOOL bLeftHeld = (nFlags & MK_LBUTTON) != 0;
    if (ButtonReacts()) {
        const BOOL bHot = m_rcButton.PtInRect(point);
        if (bHot != m_bButtonHot) {
            m_bButtonHot = bHot;
            // While the left button is held, the pressed state follows the pointer. Dragging off
            // the button clears it, so a release outside sends no command, and dragging back sets
            // it again.
            if (bLeftHeld)
                m_bButtonDown = bHot;
            InvalidateRect(m_rcButton);
            bChanged = TRUE;
        }
    }
    if (!m_rcClose.IsRectEmpty()) {
        const BOOL bHot = m_rcClose.PtInRect(point);
        if (bHot != m_bCloseHot) {
            m_bCloseHot = bHot;
            if (bLeftHeld)
                m_bCloseDown = bHot;
            InvalidateRect(m_rcClose);
            bChanged = TRUE;
        }
    }
    const int nLink = LinkFromPoint(point);
    if (nLink != m_nHotLinkIndex) {
        // The old link gets its underline back and the new one loses it, so both areas are
        // repainted.
        InvalidateLink(m_nHotLinkIndex);
        m_nHotLinkIndex = nLink;
        InvalidateLink(m_nHotLinkIndex);
        bChanged = TRUE;
    }
    // Windows reports a leave once for each request. The flag avoids asking again while a request
    // is pending, and OnMouseLeave clears it so that the next entry asks anew.
    if (bChanged && !m_bLeaveTracking) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        m_bLeaveTracking = TrackMouseLeave(&track) != 0;
    }
}

LRESULT CUIXCaptionBar::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_bLeaveTracking = FALSE;
    // No mouse move arrives once the pointer is outside, so a hot or pressed look would stay if it
    // were not taken back here.
    if (m_bButtonDown || m_bButtonHot) {
        m_bButtonDown = m_bButtonHot = FALSE;
        InvalidateRect(m_rcButton);
    }
    if (m_bCloseDown || m_bCloseHot) {
        m_bCloseDown = m_bCloseHot = FALSE;
        InvalidateRect(m_rcClose);
    }
    if (m_nHotLinkIndex >= 0) {
        InvalidateLink(m_nHotLinkIndex);
        m_nHotLinkIndex = -1;
    }
    return 0;
}

void CUIXCaptionBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnLButtonDown(nFlags, point);
    if (m_bButtonHot && ButtonReacts()) {
        m_bButtonDown = TRUE;
        InvalidateRect(m_rcButton);
        // Painted at once, because the command sent next may open a menu and return only when that
        // is closed, and the button should look pressed meanwhile.
        UpdateWindow();
        // A drop-down button sends its command on the press; any other waits for the release in
        // OnLButtonUp.
        if (m_bButtonMenuArrow) {
            if (CWnd* pTarget = GetNotifyTarget())
                pTarget->SendMessage(WM_COMMAND, m_nButtonCommand, 0);
        }
    }
    if (m_bCloseHot) {
        m_bCloseDown = TRUE;
        InvalidateRect(m_rcClose);
    }
    // Remembered for OnLButtonUp, which counts a click when the release comes on the same link.
    m_nDownLinkIndex = LinkFromPoint(point);
}

void CUIXCaptionBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnLButtonUp(nFlags, point);
    // One release does one thing: the button comes before the close button, and that before a
    // link.
    if (m_bButtonDown) {
        m_bButtonDown = FALSE;
        InvalidateRect(m_rcButton);
        // A drop-down button has already sent its command on the press and must not send it twice.
        if (!m_bButtonMenuArrow && m_nButtonCommand != 0) {
            if (CWnd* pTarget = GetNotifyTarget())
                pTarget->SendMessage(WM_COMMAND, m_nButtonCommand, 0);
        }
    } else if (m_bCloseDown) {
        m_bCloseDown = FALSE;
        InvalidateRect(m_rcClose);
        // The bar is hidden and not destroyed, so it can be shown again with its contents.
        if (CanCloseByButton())
            ShowBar(FALSE, FALSE, FALSE);
    } else if (m_nDownLinkIndex >= 0 && m_nDownLinkIndex == m_nHotLinkIndex) {
        if (CWnd* pTarget = GetNotifyTarget())
            pTarget->SendMessage(UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK, (WPARAM)m_nDownLinkIndex, 0);
    }
    // Cleared whatever happened, so that a later release without a press on a link reports
    // nothing.
    m_nDownLinkIndex = -1;
}

void CUIXCaptionBar::OnRButtonUp(UINT nFlags, CPoint point)
{
    // During customizing the right click belongs to the base class. Otherwise it opens the frame's
    // menu of bars, which takes its place in screen coordinates.
    if (CUIXToolBar::IsCustomizeMode()) {
        CUIXControlBar::OnRButtonUp(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    OnShowControlBarsMenu(GetDockSiteFrameWnd(), point);
}

//////////////////////////////////////////////////////////////////////////////
// Creation and tooltips

int CUIXCaptionBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The bar's own creation handling is left out: the window procedure's default and the tooltips only.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetUpToolTips();
    SetWindowText(_T("Caption Bar"));
    return 0;
}

void CUIXCaptionBar::OnDestroy()
{
    // Taken down before the base class handling, while the window that the tools belong to still
    // exists.
    CUIXToolTipFactory::DeleteToolTip(m_pTipCtrl);
    CUIXControlBar::OnDestroy();
}

void CUIXCaptionBar::SetUpToolTips()
{
    if (!CUIXToolTipFactory::CreateToolTip(m_pTipCtrl, this, kTipKind) || m_pTipCtrl == NULL ||
        m_pTipCtrl->GetSafeHwnd() == NULL)
        return;
    // Setting a width also lets long tips, such as a cut message, wrap into several lines.
    m_pTipCtrl->SetMaxTipWidth(640);
    // Texts are fetched through OnNeedTipText when a tip is about to show, so later changes need
    // no update here. The empty rectangles keep the tools silent until UpdateToolTipRects sets
    // them.
    for (UINT_PTR nTool = kToolClose; nTool <= kToolButton; nTool++)
        m_pTipCtrl->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), nTool);
}

void CUIXCaptionBar::UpdateToolTipRects()
{
    if (m_pTipCtrl == NULL || m_pTipCtrl->GetSafeHwnd() == NULL)
        return;
    const CRect rectEmpty(0, 0, 0, 0);
    // A tool with nothing to say gets an empty rectangle, so no tip starts there. The close
    // button's is empty outside message-bar mode, and the message has a tip only when it was cut.
    m_pTipCtrl->SetToolRect(this, kToolClose, m_rcClose);
    m_pTipCtrl->SetToolRect(this, kToolMessage, m_bMessageCut ? m_rcMessage : rectEmpty);
    m_pTipCtrl->SetToolRect(this, kToolImage, !m_strImageTip.IsEmpty() ? m_rcImage : rectEmpty);
    m_pTipCtrl->SetToolRect(this, kToolButton, !m_strButtonTip.IsEmpty() ? m_rcButton : rectEmpty);
}

LRESULT CUIXCaptionBar::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/)
{
    // The parameter is a set of tooltip kinds, and the message is ignored unless it names this
    // one.
    if ((wParam & kTipKind) == 0)
        return 0;
    CUIXToolTipFactory::DeleteToolTip(m_pTipCtrl);
    SetUpToolTips();
    // The new tools start with empty rectangles, and without this call no tip would show until the
    // next layout.
    UpdateToolTipRects();
    return 0;
}

BOOL CUIXCaptionBar::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control learns of the mouse through these messages. It gets them first because
    // the base class may use a message up.
    CUIXToolTipFactory::RelayInputEvent(m_pTipCtrl, pMsg);
    return CUIXControlBar::PreTranslateMessage(pMsg);
}

BOOL CUIXCaptionBar::OnNeedTipText(UINT /*nID*/, NMHDR* pNMH, LRESULT* pResult)
{
    // Answers only the bar's own tooltip control, and gives no text while a popup menu is open,
    // since a tip could cover it.
    if (m_pTipCtrl == NULL || pNMH->hwndFrom != m_pTipCtrl->GetSafeHwnd() ||
        CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    CString& strText = TipText();
    strText.Empty();
    CString strDescription;
    switch (pNMH->idFrom) {
    case kToolClose:
        strText.LoadString(IDS_UIX_TAB_CLOSE);
        break;
    case kToolMessage:
        strText = m_strMessage;
        // The marks steer the formatting and would show up as stray characters in the tip.
        strText.Remove(_T('\b'));
        break;
    case kToolImage:
        strText = m_strImageTip;
        strDescription = m_strImageTipDetail;
        break;
    case kToolButton:
        strText = m_strButtonTip;
        strDescription = m_strButtonTipDetail;
        break;
    default:
        return FALSE;
    }
    *pResult = 0;
    // Handled but without a text, so no tip appears.
    if (strText.IsEmpty())
        return TRUE;
    if (!strDescription.IsEmpty()) {
        // A plain tooltip control has no place for a description and shows the text alone.
        if (CUIXToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CUIXToolTipCtrl, m_pTipCtrl))
            pTip->SetDescription(strDescription);
    }
    // The control reads the text through this pointer after the method has returned, so it must
    // not point into a local string.
    pInfo->lpszText = (LPWSTR)(LPCWSTR)strText;
    return TRUE;
}
