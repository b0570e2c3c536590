/*
 * Replaces the library's drawing with a recorder: the overridden drawing calls append their
 * arguments to static lists, or raise a counter, and then paint flat colours, so that a test can
 * check both the calls and the pixels. Scroll-bar parts share RecordPart, and FaceOf turns a
 * control state into a colour. The records belong to the class rather than to a manager instance,
 * so they pile up until Reset, which ScopedPartsManager calls before it installs the class. The
 * host window at the end does the same for messages: its WindowProc logs what arrives and passes
 * everything except the owner-draw scroll-bar message on to CWnd.
 */
#include "themed_controls_testing.h"

#include "UIXGroup.h"
#include "UIXRibbonProgressBar.h"
#include "UIXToolbarComboBoxButton.h"

// Supplies the run-time class that ScopedPartsManager hands to SetManagerClass; creation through
// it needs the class to keep a default constructor.
IMPLEMENT_DYNCREATE(CPartsManager, CUIXVisualManager)

std::vector<CPartsManager::Part> CPartsManager::parts;
std::vector<CPartsManager::DropButton> CPartsManager::dropButtons;
std::vector<CPartsManager::SliderPart> CPartsManager::sliderParts;
std::vector<CPartsManager::Progress> CPartsManager::progressBars;
std::vector<CPartsManager::Group> CPartsManager::groups;
int CPartsManager::controlBorders = 0;
BOOL CPartsManager::ownerDrawScrollBar = TRUE;
UIX_TOOLTIP_PARAMS CPartsManager::toolTipParams;
BOOL CPartsManager::ownerDrawFrame = FALSE;
std::vector<BOOL> CPartsManager::controlFrames;

// Restores the values of the definitions above. A static member added there needs a line here too,
// or its value carries over from one test to the next.
void CPartsManager::Reset()
{
    parts.clear();
    dropButtons.clear();
    sliderParts.clear();
    progressBars.clear();
    groups.clear();
    controlBorders = 0;
    ownerDrawScrollBar = TRUE;
    toolTipParams = UIX_TOOLTIP_PARAMS();
    ownerDrawFrame = FALSE;
    controlFrames.clear();
}

// Disabled wins over pressed, and pressed over hot: a part that is both hot and pressed gets
// kPartPressed.
COLORREF CPartsManager::FaceOf(BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    return bDisabled ? kPartDisabled : bPressed ? kPartPressed : bHot ? kPartHot : kPartFace;
}

// Returns copies in drawing order; the result is empty if no part of that kind was drawn.
std::vector<CPartsManager::SliderPart> CPartsManager::SliderPartsOf(int nKind)
{
    std::vector<SliderPart> result;
    for (const SliderPart& part : sliderParts)
        if (part.kind == nKind)
            result.push_back(part);
    return result;
}

void CPartsManager::RecordPart(CDC* pDC, int nKind, CRect rect, BOOL bHorz, BOOL bHot, BOOL bPressed,
                               BOOL bFirst, BOOL bDisabled)
{
    // The initialiser goes by position and five of the fields are BOOL, so a swapped pair would
    // still compile. Keep it in the order of Part.
    parts.push_back({nKind, rect, bHorz, bHot, bPressed, bFirst, bDisabled});
    // A background at rest gets the channel colour, which tells it apart from a thumb or button at
    // rest; once hot, pressed or disabled it takes the same state colour as they do.
    pDC->FillSolidRect(rect, nKind == UIX_SCROLLBAR_DRAW_PARAMS::partBackground && !bHot && !bPressed && !bDisabled
                                 ? kPartChannel
                                 : FaceOf(bHot, bPressed, bDisabled));
}

void CPartsManager::OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                         BOOL bPressed, BOOL bDisabled)
{
    // The thumb call carries no first flag, so the record holds FALSE there.
    RecordPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partThumb, rect, bHorz, bHighlighted, bPressed, FALSE, bDisabled);
}

void CPartsManager::OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                          BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    RecordPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partButton, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled);
}

void CPartsManager::OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                              BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    RecordPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partBackground, rect, bHorz, bHighlighted, bPressed, bFirst,
               bDisabled);
}

void CPartsManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                          BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton)
{
    // A NULL button is accepted and recorded with controlLook FALSE.
    dropButtons.push_back({rect, bDisabled, bIsDropped, bIsHighlighted, pButton != NULL && pButton->ControlLook});
    // Dropped takes the place of pressed, so an open combo box shows kPartPressed even under the
    // cursor.
    pDC->FillSolidRect(rect, FaceOf(bIsHighlighted, bIsDropped, bDisabled));
}

void CPartsManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd*, BOOL)
{
    controlBorders++;
    pDC->Draw3dRect(rect, kBorderColor, kBorderColor);
}

void CPartsManager::OnDrawSliderChannel(CDC* pDC, CWnd*, BOOL bVert, CRect rect, BOOL)
{
    // The channel call passes no side or state that is kept, so the five flags after bVert are
    // FALSE.
    sliderParts.push_back({SliderPart::channel, rect, bVert, FALSE, FALSE, FALSE, FALSE, FALSE});
    pDC->FillSolidRect(rect, kPartChannel);
}

void CPartsManager::OnDrawSliderThumb(CDC* pDC, CWnd*, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                      BOOL bIsDisabled, BOOL bVert, BOOL bLeftTop, BOOL, BOOL)
{
    sliderParts.push_back({SliderPart::thumb, rect, bVert, bLeftTop, FALSE, bIsHighlighted, bIsPressed,
                           bIsDisabled});
    pDC->FillSolidRect(rect, FaceOf(bIsHighlighted, bIsPressed, bIsDisabled));
}

void CPartsManager::OnDrawSliderTics(CDC* pDC, CWnd*, CRect rect, BOOL bVert, BOOL bLeftTop, BOOL)
{
    sliderParts.push_back({SliderPart::tick, rect, bVert, bLeftTop, FALSE, FALSE, FALSE, FALSE});
    pDC->FillSolidRect(rect, kBorderColor);
}

void CPartsManager::OnDrawSliderSelectionMark(CDC* pDC, CWnd*, CRect rect, BOOL bStart, BOOL bVert, BOOL bLeftTop,
                                              BOOL)
{
    // bStart tells the mark at the start of the selection from the one at its end.
    sliderParts.push_back({SliderPart::mark, rect, bVert, bLeftTop, bStart, FALSE, FALSE, FALSE});
    pDC->FillSolidRect(rect, kPartPressed);
}

void CPartsManager::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress,
                                            CRect rectChunk, BOOL bInfiniteMode)
{
    // Range and position are read from the control during the call, so the record shows their
    // values at paint time. pProgress must not be NULL.
    progressBars.push_back({rectProgress, rectChunk, bInfiniteMode, pProgress->GetRangeMin(),
                            pProgress->GetRangeMax(), pProgress->GetPos()});
    pDC->FillSolidRect(rectProgress, kPartChannel);
    // An empty chunk is still recorded, but the bar then shows the channel colour alone.
    if (!rectChunk.IsRectEmpty())
        pDC->FillSolidRect(rectChunk, kPartPressed);
}

void CPartsManager::OnDrawGroup(CDC* pDC, CUIXGroup*, CRect rect, CString strName)
{
    // The text colour and font are what the caller had selected into the DC. The font handle is
    // borrowed: compare it, but do not delete it.
    groups.push_back({rect, strName, pDC->GetTextColor(), (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT)});
    pDC->Draw3dRect(rect, kBorderColor, kBorderColor);
}

//////////////////////////////////////////////////////////////////////////////
// CNotifyHost

CNotifyHost::CNotifyHost(const CRect& rect, DWORD dwExStyle, HBRUSH hBackground)
{
    // CS_DBLCLKS is needed for the second click of a pair to arrive as a double-click message in
    // the mouse log.
    CreateEx(dwExStyle, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), hBackground), _T("host"),
             WS_POPUP | WS_VISIBLE, rect, NULL, 0);
}

CNotifyHost::~CNotifyHost()
{
    // The window goes while the vectors still exist, because the messages of its destruction still
    // pass through WindowProc.
    DestroyWindow();
}

std::vector<UINT> CNotifyHost::ScrollCodes() const
{
    std::vector<UINT> codes;
    for (const Scroll& scroll : scrolls)
        codes.push_back(scroll.code);
    return codes;
}

LRESULT CNotifyHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The position is the signed high word, so 0xFFFF is logged as -1. A WM_COMMAND with a zero
    // lParam comes from a menu or accelerator, not a control, and is not logged.
    if (message == WM_HSCROLL || message == WM_VSCROLL)
        scrolls.push_back({message, LOWORD(wParam), (short)HIWORD(wParam), (HWND)lParam});
    else if (message == WM_COMMAND && lParam != 0)
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
    else if (message == WM_CONTEXTMENU)
        contextMenus++;
    else if (message == WM_ERASEBKGND)
        erases++;
    else if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        mice.push_back({message, wParam, lParam});
    else if (message == UIXM_ON_DRAW_SCROLLBAR) {
        // The structure is copied because lParam points at the sender's data, while the record is
        // read after the send has returned.
        ownerParts.push_back({(UINT)wParam, *(UIX_SCROLLBAR_DRAW_PARAMS*)lParam});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
