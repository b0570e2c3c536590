/*
 * Specialises the grid for report rows by setting its selection, marker and line flags once and
 * then overriding how heights, indents and rows are made. CalcRowHeight is the centre: it builds
 * on the base grid's heights and keeps separate preview heights for screen and printer. It also
 * drops the cached measuring DC, which GetMeasuringDC makes again on demand, so measurements
 * follow the current font.
 */
#include "UIXReportCtrl.h"

#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXReportCtrl, CUIXGridCtrl)

BEGIN_MESSAGE_MAP(CUIXReportCtrl, CUIXGridCtrl)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// A group row is this much taller than a plain one.
const int kGroupRowExtra = 16;

} // namespace

CUIXReportCtrl::CUIXReportCtrl()
    : previewShown(FALSE), previewLines(3), screenPreviewHeight(0), printPreviewHeight(0),
      autoPreviewIndent(FALSE), previewIndent(-1), previewRightMargin(-1), measuringDC(NULL)
{
    wholeRowSelection = TRUE;
    activeRowMarker = TRUE;
    variableRowHeights = TRUE;
    gridLines = FALSE;
    cellGridLines = FALSE;
}

CUIXReportCtrl::~CUIXReportCtrl()
{
    // The window's WM_DESTROY lets go of the DC too: it finds none left.
    ReleaseMeasuringDC();
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

// The DC belongs to this window, so it is released while the window handle still exists.
void CUIXReportCtrl::OnDestroy()
{
    ReleaseMeasuringDC();
    CUIXGridCtrl::OnDestroy();
}

void CUIXReportCtrl::ReleaseMeasuringDC()
{
    delete measuringDC;
    measuringDC = NULL;
}

CDC* CUIXReportCtrl::GetMeasuringDC()
{
    if (measuringDC == NULL && GetSafeHwnd() != NULL) {
        // The grid font stays selected for the life of the cached DC, so callers can measure at
        // once. Without a window the result is NULL.
        measuringDC = new CClientDC(this);
        SelectGridFont(measuringDC);
    }
    return measuringDC;
}

// The CRect holds four separate margins, not a rectangle. With a row height of 18 and both
// settings at -1, a plain row gets 9, 18, 9, 2; a group row has 34 on top.
CRect CUIXReportCtrl::GetPreviewMargins(CUIXGridRow* pRow) const
{
    const int nHalf = rowHeight / 2;
    return CRect(previewIndent < 0 ? nHalf : previewIndent,
                 pRow != NULL && pRow->IsGroup() ? tallRowHeight : rowHeight,
                 previewRightMargin < 0 ? nHalf : previewRightMargin, 2);
}

int CUIXReportCtrl::GetGroupIndent() const
{
    // Three group columns indent by two levels; one or none gives 0, as the count is kept from
    // going negative.
    return std::max(columnsInfo.GetGroupColumnCount() - 1, 0) * GetLevelIndent();
}

void CUIXReportCtrl::OnColumnsLayoutChanged()
{
    // In automatic mode each layout change overwrites previewIndent, including a value set by
    // hand.
    if (autoPreviewIndent)
        previewIndent = columnsInfo.GetPreviewAnchorOffset() + 3;
}

void CUIXReportCtrl::CalcRowHeight()
{
    CUIXGridCtrl::CalcRowHeight();
    if (printing && printerDC != NULL) {
        // On the page: the same extras in the printer's measures, the preview by the printer font's lines.
        printData.GroupRowHeight = printData.RowHeight + PrinterY(kGroupRowExtra);
        printPreviewHeight = 0;
        if (previewShown) {
            CFont* pOldFont = SelectGridFont(printerDC);
            TEXTMETRIC tm = {};
            printerDC->GetTextMetrics(&tm);
            printerDC->SelectObject(pOldFont);
            printPreviewHeight = previewLines * tm.tmHeight + PrinterY(2);
        }
        // Returning here leaves the screen heights and the measuring DC untouched by a print run.
        return;
    }
    tallRowHeight = rowHeight + kGroupRowExtra;
    // The font may have changed: the next measurement takes a fresh DC with the current one.
    ReleaseMeasuringDC();
    screenPreviewHeight = 0;
    if (!previewShown || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    // Three lines of a 13-pixel font give 3 * 13 + 2 = 41. The height stays 0 when previews are
    // off or there is no window.
    screenPreviewHeight = previewLines * tm.tmHeight + 2;
}

CUIXGridRow* CUIXReportCtrl::NewRow()
{
    CUIXReportRow* pRow = new CUIXReportRow;
    pRow->items.SetSize(0, itemArrayGrowth);
    return pRow;
}

CUIXGridRow* CUIXReportCtrl::CreateGroupRow(LPCTSTR lpszCaption)
{
    CUIXGridRow* pRow = CUIXGridCtrl::CreateGroupRow(lpszCaption);
    pRow->SetName(lpszCaption != NULL ? lpszCaption : _T(""));
    return pRow;
}

void CUIXReportCtrl::OnPaint()
{
    // The colour is fetched at each paint, ahead of the base drawing, so a changed visual manager
    // shows at the next repaint.
    colors.groupColors.colorFill = CUIXVisualManager::GetInstance()->GetReportCtrlBackgroundColor();
    CUIXGridCtrl::OnPaint();
}
