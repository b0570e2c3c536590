// A dialog whose scroll bars, combo boxes, track bars, progress bars, group boxes and statics are the library's,
// with an in-place tooltip over a cut-off text: the controls are in place and paint, and with
// UIX_SCREENSHOT_DIR set the dialog's picture is written there, once in a flat look that draws scroll bars and
// progress bars, and once in the base look.
#include "UIXComboBox.h"
#include "UIXGroup.h"
#include "UIXInplaceToolTipCtrl.h"
#include "UIXMenuGlyphs.h"
#include "UIXProgressCtrl.h"
#include "UIXRegisteredMessages.h"
#include "UIXScrollBar.h"
#include "UIXSliderCtrl.h"
#include "UIXStatic.h"

#include "canvas_testing.h"
#include "controls_picture_test_res.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// One modeless dialog is shown under two visual managers, and the checks tell which scroll bars
// draw themselves. TakePicture installs the manager class and creates the dialog; DoDataExchange
// then ties the library's objects to the template's controls, and OnInitDialog switches them to
// the manager's look and fills them. After the messages have been pumped the tooltip is shown, and
// SavePicture joins both windows in one bitmap. The manager class is global, so it is set before
// the dialog is created and reset after the window is destroyed.
static CWinApp s_controlsPictureApp(_T("ControlsPictureTests"));
DECLARE_TEST_APPLICATION(s_controlsPictureApp);

namespace {

// A flat look standing in for a theme: scroll bars and progress bars in the bar colours.
class CFlatLookManager : public CUIXVisualManager
{
    // Lets the manager be created from its CRuntimeClass, which is what SetManagerClass is given.
    DECLARE_DYNCREATE(CFlatLookManager)
public:
    // Decides for scroll bars left in their default style: scrollVert draws itself under this
    // manager and not under the base one.
    BOOL IsOwnerDrawScrollBar() const override { return TRUE; }
    void OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHot, BOOL bPressed,
                              BOOL) override
    {
        // Narrows the thumb across the bar but not along it, so its length still shows the page
        // size: on a horizontal bar 16 pixels high it is 12 high.
        rect.DeflateRect(bHorz ? 0 : 2, bHorz ? 2 : 0);
        Face(pDC, rect, bHot, bPressed);
    }
    void OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHot, BOOL bPressed,
                               BOOL bFirst, BOOL bDisabled) override
    {
        pDC->FillSolidRect(rect, g_uixGlobalData.colorBarLight);
        // At rest the button is just its glyph on the light background; a face with a border
        // appears under the mouse or while pressed.
        if (bHot || bPressed)
            Face(pDC, rect, bHot, bPressed);
        const int nGlyph = bHorz ? (bFirst ? 21 : 20) : (bFirst ? 24 : 13);
        CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
    }
    void OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL, BOOL, BOOL bPressed, BOOL,
                                   BOOL) override
    {
        pDC->FillSolidRect(rect, bPressed ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorBarLight);
    }
    void OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar*, CRect rectProgress, CRect rectChunk,
                                 BOOL) override
    {
        pDC->FillSolidRect(rectProgress, g_uixGlobalData.colorWindow);
        // At the start of the range the chunk can be empty, and there is nothing to fill.
        if (!rectChunk.IsRectEmpty()) {
            rectChunk.DeflateRect(1, 1);
            pDC->FillSolidRect(rectChunk, g_uixGlobalData.colorHighlight);
        }
        // Drawn last, so that the fills do not cover the border.
        pDC->Draw3dRect(rectProgress, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    }

private:
    // Pressed wins over hot, as a button held down normally has the mouse over it too.
    static void Face(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed)
    {
        pDC->FillSolidRect(rect, bPressed  ? g_uixGlobalData.colorBarShadow
                                 : bHot    ? g_uixGlobalData.colorBarHighlight
                                           : g_uixGlobalData.colorBarFace);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    }
};

IMPLEMENT_DYNCREATE(CFlatLookManager, CUIXVisualManager)

class CControlsDialog : public CDialog
{
public:
    CControlsDialog() : CDialog(IDD_THEMED_CONTROLS) {}

    // Each bar takes its look from a different source: scrollHorz from its own colours, scrollVert
    // from the visual manager, scrollSystem from the system.
    CUIXScrollBar scrollHorz, scrollVert, scrollSystem;
    CUIXComboBox comboList, comboEdit, comboPrompt;
    CUIXSliderCtrl slider, sliderVert;
    CUIXProgressCtrl progress, marquee;
    CUIXGroup groupScroll, groupLists, groupText;
    CUIXStatic textLeft, textCenter, textRight, textDisabled, etched, icon, clipped;
    CUIXInplaceToolTipCtrl tip;

    // Runs from CDialog::OnInitDialog through UpdateData. DDX_Control subclasses a control the
    // first time and leaves it alone in later exchanges.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // The substitutions a library dialog makes by window class.
        DDX_Control(pDX, IDC_SCROLL_HORZ, scrollHorz);
        DDX_Control(pDX, IDC_SCROLL_VERT, scrollVert);
        DDX_Control(pDX, IDC_SCROLL_SYSTEM, scrollSystem);
        DDX_Control(pDX, IDC_COMBO_LIST, comboList);
        DDX_Control(pDX, IDC_COMBO_EDIT, comboEdit);
        DDX_Control(pDX, IDC_COMBO_PROMPT, comboPrompt);
        DDX_Control(pDX, IDC_SLIDER, slider);
        DDX_Control(pDX, IDC_SLIDER_VERT, sliderVert);
        DDX_Control(pDX, IDC_PROGRESS, progress);
        DDX_Control(pDX, IDC_MARQUEE, marquee);
        DDX_Control(pDX, IDC_GROUP_SCROLL, groupScroll);
        DDX_Control(pDX, IDC_GROUP_LISTS, groupLists);
        DDX_Control(pDX, IDC_GROUP_TEXT, groupText);
        DDX_Control(pDX, IDC_TEXT_LEFT, textLeft);
        DDX_Control(pDX, IDC_TEXT_CENTER, textCenter);
        DDX_Control(pDX, IDC_TEXT_RIGHT, textRight);
        DDX_Control(pDX, IDC_TEXT_DISABLED, textDisabled);
        DDX_Control(pDX, IDC_ETCHED, etched);
        DDX_Control(pDX, IDC_ICON_PICTURE, icon);
        DDX_Control(pDX, IDC_CLIPPED, clipped);
    }

    BOOL OnInitDialog() override
    {
        // Has to come first: until it has attached the controls, the members below have no windows
        // to work on.
        CDialog::OnInitDialog();
        // The look: every child in the visual manager's.
        for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT))
            pChild->SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);

        // Range 0 to 99 with a page of 20 makes the thumb a fifth of the track. The highest
        // position is 99 - 20 + 1 = 80, so 30 puts the thumb 3/8 of the way along.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 30};
        for (CUIXScrollBar* pBar : {&scrollHorz, &scrollVert, &scrollSystem})
            pBar->SetScrollInfo(&info, FALSE);
        // A reference, so the assignments go straight into scrollHorz; they are in place before
        // the style that uses them is chosen.
        UIX_SCROLLBAR_COLOR_DATA& colors = scrollHorz.colors;
        colors.colorBackground = RGB(236, 240, 246);
        colors.colorBorder = RGB(214, 222, 234);
        colors.colorButton = RGB(196, 210, 232);
        colors.colorButtonGradient = RGB(232, 238, 248);
        colors.colorButtonBorder = RGB(120, 140, 180);
        colors.colorHighlightedButton = RGB(250, 224, 150);
        scrollHorz.SetVisualStyle(CUIXScrollBar::styleColors, FALSE);
        scrollSystem.SetVisualStyle(CUIXScrollBar::styleSystem, FALSE);

        for (LPCTSTR lpszItem : {_T("Schema.sql"), _T("Object.sql"), _T("Data1.sql")}) {
            comboList.AddString(lpszItem);
            comboEdit.AddString(lpszItem);
            comboPrompt.AddString(lpszItem);
        }
        comboList.SetCurSel(1);
        comboEdit.SetWindowText(_T("Recovered"));
        // No item is selected in this box, which leaves room for the prompt.
        comboPrompt.SetPrompt(_T("Choose a script"), (COLORREF)-1, FALSE);

        // The range comes before the position, since a track bar forces its position into the
        // current range. The selection from 3 to 7 lies around position 5.
        slider.SetRange(0, 10);
        slider.SetSelection(3, 7);
        slider.SetPos(5);
        sliderVert.SetRange(0, 5);
        sliderVert.SetPos(2);
        progress.SetRange32(0, 100);
        progress.SetPos(60);
        marquee.SetMarquee(TRUE, 0);

        // A system icon from LoadIcon is shared and must not be destroyed.
        icon.SetIcon(::LoadIcon(NULL, IDI_INFORMATION));
        // The tooltip is not in the dialog template, so it is created here, once its owner has a
        // window.
        tip.CreateForOwner(this);
        return TRUE;
    }

    // Takes the control's rectangle in screen coordinates, so the dialog must already be at its
    // final place. The window text is the full string, even where the control paints it cut off.
    void ShowClippedText()
    {
        CRect rect;
        clipped.GetWindowRect(rect);
        CString strText;
        clipped.GetWindowText(strText);
        tip.ShowForItem(rect, strText);
    }
};

// The dialog and the tooltip over it as their windows hold them, written as name.bmp into UIX_SCREENSHOT_DIR.
// (Read back from the screen, a picture may still lack what the display has not shown yet.)
void SavePicture(CControlsDialog& dialog, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    // Zero means that the variable is unset or empty: no picture is written and the test goes on.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    CRect rectDialog, rectTip;
    dialog.GetWindowRect(rectDialog);
    dialog.tip.GetWindowRect(rectTip);
    Canvas canvas(rectDialog.Width(), rectDialog.Height());
    {
        // A window DC starts at the outer corner, title bar and frame included, which matches a
        // canvas of the size of GetWindowRect. The block releases the DC before the next one is
        // taken.
        CWindowDC dc(&dialog);
        canvas.dc.BitBlt(0, 0, rectDialog.Width(), rectDialog.Height(), &dc, 0, 0, SRCCOPY);
    }
    {
        CWindowDC dc(&dialog.tip);
        // The difference of the screen positions places the tooltip: with the dialog's left edge
        // at 100 and the tip's at 150 it goes to x = 50. What reaches past the dialog is clipped
        // by the canvas.
        canvas.dc.BitBlt(rectTip.left - rectDialog.left, rectTip.top - rectDialog.top, rectTip.Width(),
                         rectTip.Height(), &dc, 0, 0, SRCCOPY);
    }
    canvas.Save(CString(szFolder) + _T("\\") + lpszName + _T(".bmp"));
}

// A NULL manager class means the base look.
void TakePicture(CRuntimeClass* pManager, LPCTSTR lpszName)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pManager));
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_THEMED_CONTROLS, NULL));
    dialog.SetWindowPos(&CWnd::wndTopMost, 100, 100, 0, 0, SWP_NOSIZE);
    dialog.ShowWindow(SW_SHOW);
    dialog.SetForegroundWindow();
    // Gives the paint messages time to be handled before the tooltip goes up; the shorter wait
    // below does the same for the tip.
    Pump(100);
    dialog.ShowClippedText();
    Pump(50);

    EXPECT_TRUE(dialog.scrollHorz.IsOwnDrawn());
    EXPECT_FALSE(dialog.scrollSystem.IsOwnDrawn());
    EXPECT_TRUE(dialog.tip.IsWindowVisible());
    // This bar kept its default style, so the manager decides: drawn by the library in the flat
    // look, by the system in the base look.
    EXPECT_EQ(pManager != NULL, dialog.scrollVert.IsOwnDrawn());
    SavePicture(dialog, lpszName);
    // UIX_PICTURE_HOLD_MS keeps the dialog up for a screenshot of the whole display.
    TCHAR szHold[16] = {};
    // Text that is not a number converts to 0 and adds no real wait.
    if (::GetEnvironmentVariable(_T("UIX_PICTURE_HOLD_MS"), szHold, 16) != 0)
        Pump((DWORD)_ttoi(szHold));
    // The window goes while the manager it was drawn with is still installed and the dialog object
    // is still alive.
    dialog.DestroyWindow();
    CUIXVisualManager::SetManagerClass(NULL);
}

TEST(ControlsPicture, AFlatLook)
{
    TakePicture(RUNTIME_CLASS(CFlatLookManager), _T("themed_controls_flat"));
}

TEST(ControlsPicture, TheBaseLook)
{
    TakePicture(NULL, _T("themed_controls_base"));
}

} // namespace
