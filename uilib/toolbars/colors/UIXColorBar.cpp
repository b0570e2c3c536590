// The colour bar: its cells, measuring and layout, selecting and choosing a colour, and its archive form.
#include "UIXColorBar.h"

#include "UIXColorDialog.h"
#include "UIXColorMenuButton.h"
#include "UIXGridCtrl.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonColorButton.h"

#include <afxdlgs.h>
#include <afxpriv.h>

#include <cmath>

// Builds a flat list of cells from colours and labels, places them in a grid with full-width text
// rows, and delivers the colour picked. Rebuild creates the cells in a fixed order that
// AdjustLocations relies on when it assigns rectangles. CalcSize predicts the space from the same
// box sizes and margins, and FitCellsToClient works backwards from a client size to the boxes. A
// click ends in HandleButtonClick, which may run a colour dialog before passing the result to a
// ribbon button, menu button, grid or command owner. The value (COLORREF)-1 stands for the
// automatic colour throughout.
IMPLEMENT_SERIAL(CUIXColorBar, CUIXPopupMenuBar, 1)

namespace {

const int kDefaultMargin = 4;
// A separator line is this high and the row after it starts this far below its top.
const int kSeparatorHeight = 2;
const int kSeparatorAdvance = 4;

CUIXToolBarColorButton* AsCell(CUIXToolbarButton* pButton)
{
    return DYNAMIC_DOWNCAST(CUIXToolBarColorButton, pButton);
}

// Rounds the quotient up: 20 colours in 8 columns give (20 + 7) / 8 = 3 rows. A divisor of zero or
// less gives 0 instead of a division fault.
int DivideUp(int nValue, int nBy)
{
    return nBy <= 0 ? 0 : (nValue + nBy - 1) / nBy;
}

} // namespace

CUIXColorBar::CUIXColorBar()
    : Columns(0), HorzDockRows(0), VertDockColumns(0), BoxWidth(0), BoxHeight(0), TextButtonHeight(0),
      CurrentColor((COLORREF)-1), AutomaticColor((COLORREF)-1), DocumentColors(10), CommandId(0),
      UseSystemColorDialog(FALSE), IsEnabled(TRUE), IsTearOff(TRUE), InPopupMenu(FALSE), ParentColorButton(NULL),
      ParentPropList(NULL), ParentGrid(NULL), ParentRibbonButton(NULL), HorzOffset(0), VertOffset(0),
      EnabledInCustomizeMode(FALSE), VertMargin(kDefaultMargin), HorzMargin(kDefaultMargin), DrawControlBorder(FALSE),
      Font(NULL)
{
    Locked = TRUE;
}

CUIXColorBar::CUIXColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutomatic,
                           LPCTSTR lpszOther, LPCTSTR lpszDocument, const CList<COLORREF, COLORREF>& documentColors,
                           int nColumns, int nHorzDockRows, int nVertDockColumns, COLORREF colorAutomatic,
                           UINT uiCommandId, CUIXColorButton* pParentColorButton)
    : CUIXColorBar()
{
    Columns = nColumns;
    HorzDockRows = nHorzDockRows;
    VertDockColumns = nVertDockColumns;
    Colors.Copy(colors);
    CurrentColor = color;
    AutomaticColor = colorAutomatic;
    AutomaticLabel = lpszAutomatic != NULL ? lpszAutomatic : _T("");
    OtherLabel = lpszOther != NULL ? lpszOther : _T("");
    DocumentColorsLabel = lpszDocument != NULL ? lpszDocument : _T("");
    // AddTail takes a non-const list pointer although it just reads the list, hence the cast; the
    // colours are copied into the bar's own list.
    DocumentColors.AddTail(const_cast<CList<COLORREF, COLORREF>*>(&documentColors));
    CommandId = uiCommandId;
    ParentColorButton = pParentColorButton;
    // With this off, GetColumnsAndRows ignores the docking rows and columns, and the window gets
    // no non-client area of its own.
    IsTearOff = FALSE;
    InPopupMenu = TRUE;
}

CUIXColorBar::~CUIXColorBar() = default;

//////////////////////////////////////////////////////////////////////////////
// Cells

void CUIXColorBar::Rebuild()
{
    // Before the window exists there is nothing to build; OnCreate calls this again, so colours
    // and labels may be set beforehand.
    if (GetSafeHwnd() == NULL)
        return;
    RemoveAllButtons();
    // The automatic colour counts as found from the start, which keeps the document cells and the
    // last-colour cell from being highlighted along with the automatic button.
    BOOL bFound = CurrentColor == (COLORREF)-1;
    if (!AutomaticLabel.IsEmpty())
        InsertButton(new CUIXToolBarColorButton(AutomaticColor, TRUE, FALSE, AutomaticLabel,
                                                CurrentColor == (COLORREF)-1));
    for (int i = 0; i < Colors.GetSize(); i++) {
        const BOOL bCurrent = Colors[i] == CurrentColor;
        InsertButton(new CUIXToolBarColorButton(Colors[i], FALSE, FALSE, NULL, bCurrent));
        bFound = bFound || bCurrent;
    }
    if (!DocumentColorsLabel.IsEmpty() && !DocumentColors.IsEmpty()) {
        InsertSeparator();
        InsertButton(new CUIXToolBarColorButton(DocumentColorsLabel, TRUE));
        for (POSITION pos = DocumentColors.GetHeadPosition(); pos != NULL;) {
            const COLORREF color = DocumentColors.GetNext(pos);
            // A document colour is highlighted only if the main grid has no match. The match is
            // not recorded in bFound, so the last-colour cell below is highlighted as well.
            InsertButton(new CUIXToolBarColorButton(color, FALSE, FALSE, NULL, !bFound && color == CurrentColor,
                                                    TRUE));
        }
    }
    if (!OtherLabel.IsEmpty()) {
        InsertSeparator();
        InsertButton(new CUIXToolBarColorButton((COLORREF)-1, FALSE, TRUE, OtherLabel));
        // This cell must directly follow the other-colours button, because the layout leaves its
        // place at the end of that button's row.
        InsertButton(new CUIXToolBarColorButton(CurrentColor, FALSE, FALSE, NULL, !bFound, FALSE, TRUE));
    }
}

void CUIXColorBar::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    // The alternative dialog is the library's own, so asking for it switches the system dialog
    // off.
    UseSystemColorDialog = !bAltColorDlg;
    OtherLabel = bEnable && lpszLabel != NULL ? lpszLabel : _T("");
    Rebuild();
    AdjustLayout();
}

void CUIXColorBar::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    AutomaticColor = colorAutomatic;
    AutomaticLabel = bEnable && lpszLabel != NULL ? lpszLabel : _T("");
    Rebuild();
    AdjustLayout();
}

void CUIXColorBar::SetVertMargin(int nVertMargin)
{
    VertMargin = nVertMargin;
    AdjustLayout();
}

void CUIXColorBar::SetHorzMargin(int nHorzMargin)
{
    HorzMargin = nHorzMargin;
    AdjustLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Measuring and layout

int CUIXColorBar::ColumnsFor(int nColumns) const
{
    if (nColumns >= 1)
        return nColumns;
    // A roughly square grid: 40 colours have a root of 6.3, cut to 6, plus 1 gives 7 columns. An
    // empty list gives 1, so the result is at least 1 and can be divided by.
    return (int)std::sqrt((double)Colors.GetSize()) + 1;
}

void CUIXColorBar::GetColumnsAndRows(int& nColumns, int& nRows, BOOL bVertDock) const
{
    const int nCount = (int)Colors.GetSize();
    const BOOL bOwnBarDocked = IsTearOff && !IsFloating();
    // A bar docked horizontally fixes the rows and derives the columns: 40 colours in 2 rows make
    // 20 columns. The other cases fix the columns and derive the rows.
    if (bOwnBarDocked && !bVertDock && HorzDockRows > 0) {
        nRows = HorzDockRows;
        nColumns = DivideUp(nCount, nRows);
        return;
    }
    nColumns = ColumnsFor(bOwnBarDocked && VertDockColumns >= 1 ? VertDockColumns : Columns);
    nRows = DivideUp(nCount, nColumns);
}

BOOL CUIXColorBar::ShowsDocumentColors() const
{
    // A docked bar leaves the document block out even when it has the colours. AdjustLocations
    // repeats the popup-or-floating test and must agree with this, or the computed height would
    // not match the cells placed.
    return !DocumentColorsLabel.IsEmpty() && !DocumentColors.IsEmpty() && (InPopupMenu || IsFloating());
}

int CUIXColorBar::ExtraHeight(int nColumns) const
{
    int nExtra = 0;
    if (!AutomaticLabel.IsEmpty())
        nExtra += TextButtonHeight;
    else if (!OtherLabel.IsEmpty())
        nExtra += VertMargin;
    if (!OtherLabel.IsEmpty())
        nExtra += TextButtonHeight;
    // With 10 document colours in 8 columns, boxes 20 high, text rows 30 and a margin of 4, the
    // block adds 2 * 20 + 30 + 4 + 4 = 78.
    if (ShowsDocumentColors())
        nExtra += DivideUp((int)DocumentColors.GetCount(), nColumns) * BoxHeight + TextButtonHeight + VertMargin +
                  kSeparatorAdvance;
    return nExtra;
}

CSize CUIXColorBar::CalcSize(BOOL bVertDock)
{
    int nColumns = 0;
    int nRows = 0;
    GetColumnsAndRows(nColumns, nRows, bVertDock);
    // For 8 columns and 5 rows of 20 by 20 boxes with margins of 4, this gives 168 by 108 before
    // the extra height is added.
    return CSize(nColumns * BoxWidth + 2 * HorzMargin,
                 nRows * BoxHeight + 2 * VertMargin + ExtraHeight(nColumns));
}

void CUIXColorBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL || NoLayoutOnSize)
        return;
    CRect rectInner;
    GetClientRect(rectInner);
    // The offsets are those FitCellsToClient computed for centring; they are zero for a bar that
    // was not centred.
    rectInner.DeflateRect(HorzMargin + HorzOffset, VertMargin + VertOffset);
    int x = rectInner.left;
    int y = rectInner.top;
    // Tells whether the last-colour cell is needed. It starts FALSE when the automatic button
    // exists and is the current choice, and turns FALSE once a grid cell shows the current colour.
    BOOL bShowLastColor = AutomaticLabel.IsEmpty() || CurrentColor != (COLORREF)-1;
    BOOL bPrevSeparator = FALSE;
    const BOOL bDocumentShown = InPopupMenu || IsFloating();
    // Closes a started row before a separator or text row. A row filled exactly to the right edge
    // also counts as started, since x moves back to the left only when the next cell wraps.
    auto endRow = [&]() {
        if (x != rectInner.left) {
            x = rectInner.left;
            y += BoxHeight + VertMargin;
        }
    };

    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        CRect rect(0, 0, 0, 0);
        CUIXToolBarColorButton* pCell = AsCell(pButton);
        if (pButton->IsSeparator()) {
            // A separator straight after another one keeps its empty rectangle and takes no
            // height.
            if (!bPrevSeparator) {
                endRow();
                rect = CRect(rectInner.left, y, rectInner.right, y + kSeparatorHeight);
                y += kSeparatorAdvance;
                x = rectInner.left;
            }
            bPrevSeparator = TRUE;
        } else if (pCell == NULL) {
            bPrevSeparator = FALSE;
        } else if (pCell->IsDocument && !bDocumentShown) {
            bPrevSeparator = FALSE;
        } else if (pCell->IsAutomatic || pCell->IsOther || pCell->IsLabel) {
            bPrevSeparator = FALSE;
            endRow();
            const int nHeight = TextButtonHeight - VertMargin / 2;
            // The button gives up one box width at the right for the last-colour cell. With a row
            // height of 28 and boxes of 20, y moves down by (28 - 20) / 2 = 4, which centres that
            // cell against the button.
            if (pCell->IsOther && bShowLastColor) {
                rect = CRect(x, y, x + rectInner.Width() - BoxWidth, y + nHeight);
                x += rect.Width();
                y += (nHeight - BoxHeight) / 2;
            } else {
                rect = CRect(x, y, rectInner.right, y + nHeight);
                y += nHeight;
            }
            if (pCell->IsOther)
                rect.DeflateRect(HorzMargin / 2, VertMargin / 2);
        } else {
            bPrevSeparator = FALSE;
            if (pCell->IsLastColor && !bShowLastColor) {
                rect.SetRectEmpty();
            } else {
                // CalcSize reserves exactly the columns' width inside the margins, so a row wraps
                // after that number of cells.
                if (x + BoxWidth > rectInner.right) {
                    x = rectInner.left;
                    y += BoxHeight;
                }
                rect = CRect(x, y, x + BoxWidth, y + BoxHeight);
                x += BoxWidth;
            }
            // The colour cells come before the other-colours button in the list, so the flag is
            // settled by the time that button's width is chosen.
            if (!pCell->IsLastColor && pCell->Color == CurrentColor)
                bShowLastColor = FALSE;
        }
        // Buttons without a place receive the empty rectangle here too, so a cell that has become
        // hidden does not keep its old position.
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
    }
    UpdateTooltips();
}

void CUIXColorBar::FitCellsToClient(BOOL bSquare, BOOL bCenter)
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // Steps one side by 1 towards the client size until the computed size meets or crosses it.
    auto fit = [&](int& nBox, int nTarget, auto computed) {
        // Growing stops at the largest box that still fits. With 5 rows, margins of 4 and no text
        // rows, a target of 100 is reached as 18 gives 98 and 19 gives 103, so the box goes back
        // to 18. Shrinking stops at 1 even if the size is still too large.
        if (computed() < nTarget) {
            while (computed() < nTarget)
                nBox++;
            if (computed() > nTarget)
                nBox--;
        } else {
            while (computed() > nTarget && nBox > 1)
                nBox--;
        }
    };
    // The height is fitted first and on its own: the computed height depends on the column count
    // but not on the box width.
    fit(BoxHeight, rectClient.Height(), [&] {
        TextButtonHeight = BoxHeight * 3 / 2;
        return CalcSize(FALSE).cy;
    });
    // The last trial may have used a box one larger than the one kept, so the text height is
    // derived again from the final value.
    TextButtonHeight = BoxHeight * 3 / 2;
    fit(BoxWidth, rectClient.Width(), [&] { return CalcSize(FALSE).cx; });
    BoxHeight = std::max(1, BoxHeight - 1);
    BoxWidth = std::max(1, BoxWidth - 1);
    if (bSquare)
        BoxWidth = BoxHeight = std::min(BoxWidth, BoxHeight);
    // The box height may have changed twice since the text height was last set, and CalcSize below
    // reads both.
    TextButtonHeight = BoxHeight * 3 / 2;
    if (bCenter) {
        const CSize size = CalcSize(FALSE);
        // Half of the unused space goes on each side: a client width of 200 and a size of 168 give
        // an offset of 16.
        HorzOffset = (rectClient.Width() - size.cx) / 2;
        VertOffset = (rectClient.Height() - size.cy) / 2;
    } else {
        HorzOffset = VertOffset = 0;
    }
    AdjustLocations();
}

//////////////////////////////////////////////////////////////////////////////
// Selecting and choosing

void CUIXColorBar::SetColor(COLORREF color)
{
    if (CurrentColor == color)
        return;
    // Stored before the window test, so a colour set early is picked up when the cells are first
    // built.
    CurrentColor = color;
    if (GetSafeHwnd() == NULL)
        return;
    // Starts with whether a last-colour cell is wanted at all; a matching cell found in the loop
    // cancels it. It is not wanted when the automatic choice is made and the automatic colour is a
    // real one.
    BOOL bWantLastColor = AutomaticColor == (COLORREF)-1 || color != (COLORREF)-1;
    HighlightedIndex = -1;
    BOOL bLastColorShown = FALSE;
    int iIndex = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; iIndex++) {
        CUIXToolBarColorButton* pCell = AsCell((CUIXToolbarButton*)Buttons.GetNext(pos));
        if (pCell == NULL || pCell->IsSeparator() || pCell->IsLabel || pCell->IsOther)
            continue;
        if (pCell->IsHighlighted) {
            pCell->IsHighlighted = FALSE;
            InvalidateButton(iIndex);
        }
        if (pCell->IsAutomatic) {
            if (color == (COLORREF)-1) {
                pCell->IsHighlighted = TRUE;
                HighlightedIndex = iIndex;
                InvalidateButton(iIndex);
            }
        } else if (pCell->IsLastColor) {
            // An empty rectangle from the previous layout means that the cell was hidden, which is
            // compared with the wanted state after the loop.
            bLastColorShown = !CRect(pCell->Rect).IsRectEmpty();
            pCell->Color = color;
            pCell->IsHighlighted = TRUE;
            InvalidateButton(iIndex);
        } else if (pCell->Color == color) {
            pCell->IsHighlighted = TRUE;
            // If several cells hold the same colour, all of them are highlighted and the index
            // ends on the last one.
            HighlightedIndex = iIndex;
            bWantLastColor = FALSE;
            InvalidateButton(iIndex);
        }
    }
    // The layout is redone just when the last-colour cell has to appear or vanish, because that
    // also changes the width of the other-colours button. Otherwise the invalidated cells are
    // enough.
    if (bLastColorShown != bWantLastColor) {
        AdjustLocations();
        Invalidate();
    }
    UpdateWindow();
}

CUIXColorMenuButton* CUIXColorBar::GetParentMenuButton() const
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (pPopup == NULL)
        return NULL;
    // The cast gives NULL when the popup was opened by another kind of button, and callers then
    // treat the bar as having no menu button.
    return DYNAMIC_DOWNCAST(CUIXColorMenuButton, pPopup->ParentButton);
}

// The result is written on OK alone; a cancelled dialog leaves the caller's colour as it was.
BOOL CUIXColorBar::RunColorDialog(BOOL bSystemDialog, COLORREF colorInitial, COLORREF& colorRes)
{
    if (bSystemDialog) {
        CColorDialog dlg(colorInitial, CC_FULLOPEN | CC_ANYCOLOR);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        colorRes = dlg.GetColor();
        return TRUE;
    }
    CUIXColorDialog dlg(colorInitial, 0, NULL, NULL);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    colorRes = dlg.GetColor();
    return TRUE;
}

BOOL CUIXColorBar::OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes)
{
    // The menu button that opened the popup decides which dialog is shown; the bar's own setting
    // applies without one.
    if (CUIXColorMenuButton* pMenuButton = GetParentMenuButton())
        return pMenuButton->OpenColorDialog(colorDefault, colorRes);
    return RunColorDialog(UseSystemColorDialog, colorDefault, colorRes);
}

void CUIXColorBar::ClosePopup()
{
    // The send is synchronous and may take the bar's window with it, so the callers return
    // afterwards without touching the bar's members.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CLOSE);
}

BOOL CUIXColorBar::ChooseOtherColor(CUIXToolbarButton* pOther, COLORREF& color, CUIXColorMenuButton* pMenuButton)
{
    // Marks the bar as busy while the dialog runs, which stops PreTranslateMessage from closing a
    // grid's popup in the meantime.
    SetInCommand(TRUE);
    if (CUIXPopupMenu* pPopup = GetParentPopupMenu()) {
        pPopup->ShowWindow(SW_HIDE);
        CWnd* pOpener = pPopup->GetOwner();
        CUIXPopupMenu::ActivatePopupMenu(pOpener != NULL ? pOpener->GetTopLevelFrame() : NULL, NULL);
    }
    InvalidateButton(ButtonToIndex(pOther));
    // The handle is kept in a local because the bar may be destroyed while the modal dialog runs.
    // After the dialog no member may be read until IsWindow has confirmed the window.
    const HWND hWnd = m_hWnd;
    // The automatic marker is not a colour a dialog can start from, so the colour behind it is
    // used.
    const COLORREF colorStart = CurrentColor == (COLORREF)-1 ? AutomaticColor : CurrentColor;
    const BOOL bOk = OpenColorDialog(colorStart, color);
    if (!::IsWindow(hWnd))
        return FALSE;
    SetInCommand(FALSE);
    if (bOk)
        return TRUE;
    // A cancelled dialog still has to end the click: a grid's popup is closed, a menu button's
    // popup is ended with command 0, and a stand-alone bar returns the focus to its frame.
    if (ParentGrid != NULL)
        ClosePopup();
    else if (pMenuButton != NULL)
        InvokeItemCommand(0, pMenuButton);
    else if (CFrameWnd* pFrame = GetTopLevelFrame())
        pFrame->SetFocus();
    return FALSE;
}

BOOL CUIXColorBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    // OnCreate captures the mouse for a grid's popup; it has to be released before a dialog or the
    // grid can take mouse input.
    if (ParentGrid != NULL)
        ReleaseCapture();
    CUIXToolBarColorButton* pCell = AsCell(pButton);
    if (pCell == NULL || pCell->IsLabel)
        return FALSE;
    CUIXColorMenuButton* pMenuButton = GetParentMenuButton();
    // The automatic button hands on the marker rather than the colour behind it. For the
    // other-colours cell the value is a placeholder that the dialog replaces.
    COLORREF color = pCell->IsAutomatic ? (COLORREF)-1 : pCell->Color;
    // A cancelled dialog still counts as a handled click, so TRUE is returned without changing a
    // colour.
    if (pCell->IsOther && !ChooseOtherColor(pCell, color, pMenuButton))
        return TRUE;

    if (ParentRibbonButton != NULL) {
        // A bar bound to a ribbon colour button hands the pick over; the button shares it and closes its popup.
        ParentRibbonButton->SetColor(color);
    } else if (pMenuButton != NULL) {
        // The colour is set before the command is invoked, so a handler that asks the button finds
        // the new choice.
        pMenuButton->SetColor(color, TRUE);
        InvokeItemCommand(pMenuButton->CommandId, pMenuButton);
    } else if (ParentGrid != NULL) {
        ParentGrid->UpdateColorItem(color);
        ClosePopup();
    } else {
        SetColor(color);
        // Colour menu buttons with the same command are brought in step, and the colour is stored
        // by command, before the owner is notified; its handler then sees the same colour
        // everywhere.
        CObList listButtons;
        if (CUIXToolBar::GetCommandButtons(CommandId, listButtons) > 0) {
            for (POSITION pos = listButtons.GetHeadPosition(); pos != NULL;) {
                CUIXColorMenuButton* pOther = DYNAMIC_DOWNCAST(CUIXColorMenuButton, listButtons.GetNext(pos));
                if (pOther != NULL)
                    pOther->SetColor(color, FALSE);
            }
        }
        CUIXColorMenuButton::ColorByCommand.SetAt(CommandId, color);
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(WM_COMMAND, CommandId);
        if (CFrameWnd* pFrame = GetTopLevelFrame())
            pFrame->SetFocus();
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXColorBar::Serialize(CArchive& ar)
{
    CUIXPopupMenuBar::Serialize(ar);
    if (ar.IsStoring()) {
        // Numbers are written with fixed 32-bit types, and the order must match the reading half
        // below. The current colour and the document colours are not stored by this method.
        ar << (INT32)Columns << (INT32)HorzDockRows << (INT32)VertDockColumns << (UINT32)AutomaticColor;
        ar << AutomaticLabel << OtherLabel << DocumentColorsLabel;
        ar << (INT32)IsTearOff << (UINT32)CommandId << (INT32)UseSystemColorDialog;
        ar << (INT32)Colors.GetSize();
        for (int i = 0; i < Colors.GetSize(); i++)
            ar << (UINT32)Colors[i];
        return;
    }
    INT32 nColumns = 0, nHorzRows = 0, nVertColumns = 0, bTearOff = 0, bSystemDialog = 0, nCount = 0;
    UINT32 colorAutomatic = 0, uiCommand = 0;
    ar >> nColumns >> nHorzRows >> nVertColumns >> colorAutomatic;
    ar >> AutomaticLabel >> OtherLabel >> DocumentColorsLabel;
    ar >> bTearOff >> uiCommand >> bSystemDialog;
    ar >> nCount;
    // A negative count is rejected before the numeric members and the colour list are replaced;
    // the labels have already been read by then.
    if (nCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    Columns = nColumns;
    HorzDockRows = nHorzRows;
    VertDockColumns = nVertColumns;
    AutomaticColor = colorAutomatic;
    IsTearOff = bTearOff;
    CommandId = uiCommand;
    UseSystemColorDialog = bSystemDialog;
    Colors.RemoveAll();
    for (INT32 i = 0; i < nCount; i++) {
        UINT32 color = 0;
        ar >> color;
        Colors.Add(color);
    }
    // The cells are derived data, so they are made anew from the loaded colours and labels rather
    // than trusted to match them.
    Rebuild();
    AdjustLayout();
}
