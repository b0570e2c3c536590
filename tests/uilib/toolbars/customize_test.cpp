// A toolbar in customize mode: the class-wide switch, the button context menu's states and commands, the
// stretch cursor, and buttons dropped on the bar through its registered drop target.
#include "ButtonAppearanceDlg.h"
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarComboBoxButton.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <afxole.h>

#include <memory>
#include <string>

namespace {

const UINT kCmd = 4600;

// A bar whose appearance dialog answers as the test says, giving the button its own text when confirmed.
class CCustomizeBar : public CUIXToolBar
{
public:
    INT_PTR RunButtonAppearanceDlg(CButtonAppearanceDlg& dlg) override
    {
        appearanceRuns++;
        if (appearanceAnswer == IDOK) {
            dlg.ButtonText = _T("Styled");
            dlg.ApplyToButton();
        }
        return appearanceAnswer;
    }
    int appearanceRuns = 0;
    INT_PTR appearanceAnswer = IDCANCEL;
};

// The bar's entries: a letter per button (its id less kCmd, from 'A'), '|' per separator, '>' the chevron.
std::string Layout(const CUIXToolBar& bar)
{
    std::string text;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarButton* pButton = bar.GetButton(i);
        if (pButton == (CUIXToolbarButton*)bar.CustomizeButton)
            text += '>';
        else if (pButton->IsSeparator())
            text += '|';
        else
            text += (char)('A' + (pButton->CommandId - kCmd));
    }
    return text;
}

class CustomizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Customize"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 740, 240)));
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 301));
        frame.ShowWindow(SW_SHOWNORMAL);
    }
    void TearDown() override
    {
        CUIXToolBar::SetCustomizeMode(FALSE);
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXToolBar::SelectedToolBar = NULL;
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
    // Buttons for the letters (image 0 each), '|' for separators, '>' the chevron; laid out.
    void Fill(const char* layout)
    {
        for (const char* p = layout; *p; p++) {
            if (*p == '>') {
                bar.EnableCustomizeButton(TRUE, 0, _T("More"));
                continue;
            }
            if (*p == '|') {
                bar.InsertSeparator();
                continue;
            }
            auto* pButton = new CUIXToolbarButton(kCmd + (*p - 'A'), -1, CString(*p));
            pButton->ShowText = TRUE;
            bar.InsertButton(pButton);
        }
        frame.RecalcLayout();
        bar.AdjustLocations();
        Pump();
    }
    CPoint Center(int iIndex) const { return CRect(bar.GetButton(iIndex)->Rect).CenterPoint(); }
    void Select(int iIndex)
    {
        bar.SelectedIndex = iIndex;
        CUIXToolBar::SelectedToolBar = &bar;
    }

    CFrameWnd frame;
    CCustomizeBar bar;
};

// Drag data made from a button, as a bar or the customize dialog offers it.
class ButtonData
{
public:
    explicit ButtonData(CUIXToolbarButton& button)
    {
        EXPECT_TRUE(button.PrepareDrag(source));
        data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    }
    COleDataSource source;
    COleDataObject data;
};

} // namespace

TEST_F(CustomizeTest, TheModeSwitchesOnceForEveryBar)
{
    Fill("AB");
    bar.HotIndex = 1;
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(CUIXToolBar::IsCustomizeMode());
    EXPECT_EQ(-1, bar.HotIndex);
    EXPECT_FALSE(CUIXToolBar::SetCustomizeMode(TRUE));
    CUIXToolBar::SelectedToolBar = &bar;
    EXPECT_TRUE(CUIXToolBar::SetCustomizeMode(FALSE));
    EXPECT_EQ(nullptr, CUIXToolBar::SelectedToolBar);
    EXPECT_FALSE(CUIXToolBar::SetCustomizeMode(FALSE));
}

TEST_F(CustomizeTest, TheContextMenuStatesFollowTheButton)
{
    Fill("A|BC");
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_UIX_BUTTON_CUSTOMIZE_MENU));
    struct Case
    {
        const char* name;
        int index;
        BOOL showText, showImage;
        int image;
        UINT checkedLook;
        BOOL startGroupGrayed, startGroupChecked, copyGrayed;
    };
    const Case cases[] = {
        {"first button, text only, no image", 0, TRUE, FALSE, -1, ID_UIX_TOOLBAR_TEXT, TRUE, FALSE, TRUE},
        {"after a separator, image only", 2, FALSE, TRUE, 3, ID_UIX_TOOLBAR_IMAGE, FALSE, TRUE, FALSE},
        {"image and text", 3, TRUE, TRUE, 2, ID_UIX_TOOLBAR_IMAGE_AND_TEXT, FALSE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMenu popup;
        CMenu* pSource = menu.GetSubMenu(0);
        // A fresh copy of the popup for each case.
        popup.CreatePopupMenu();
        for (int i = 0; i < (int)pSource->GetMenuItemCount(); i++) {
            CString strText;
            pSource->GetMenuString(i, strText, MF_BYPOSITION);
            const UINT uiId = pSource->GetMenuItemID(i);
            popup.AppendMenu(uiId == 0 ? MF_SEPARATOR : MF_STRING, uiId, strText);
        }
        CUIXToolbarButton* pButton = bar.GetButton(c.index);
        pButton->ShowText = c.showText;
        pButton->ShowImage = c.showImage;
        pButton->ImageIndex = c.image;
        EXPECT_TRUE(bar.EnableCustomizeMenuItems(pButton, &popup));
        for (UINT uiLook : {ID_UIX_TOOLBAR_IMAGE, ID_UIX_TOOLBAR_TEXT, ID_UIX_TOOLBAR_IMAGE_AND_TEXT})
            EXPECT_EQ(uiLook == c.checkedLook, (popup.GetMenuState(uiLook, MF_BYCOMMAND) & MF_CHECKED) != 0)
                << uiLook;
        const UINT nGroup = popup.GetMenuState(ID_UIX_TOOLBAR_START_GROUP, MF_BYCOMMAND);
        EXPECT_EQ(c.startGroupGrayed, (nGroup & MF_GRAYED) != 0);
        EXPECT_EQ(c.startGroupChecked, (nGroup & MF_CHECKED) != 0);
        EXPECT_EQ(c.copyGrayed, (popup.GetMenuState(ID_UIX_TOOLBAR_COPY_IMAGE, MF_BYCOMMAND) & MF_GRAYED) != 0);
        EXPECT_FALSE(popup.GetMenuState(ID_UIX_TOOLBAR_RESET, MF_BYCOMMAND) & MF_GRAYED);
    }
}

TEST_F(CustomizeTest, ContextMenuCommandsChangeTheSelectedButton)
{
    Fill("ABCD");
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));

    // Start Group inserts a separator before the selection and keeps it on the same button; again, it goes.
    Select(2);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_START_GROUP);
    EXPECT_EQ("AB|CD", Layout(bar));
    EXPECT_EQ(3, bar.SelectedIndex);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_START_GROUP);
    EXPECT_EQ("ABCD", Layout(bar));
    EXPECT_EQ(2, bar.SelectedIndex);

    // Image only on a button without an image asks for an appearance; Cancel leaves the look.
    CUIXToolbarButton* pC = bar.GetButton(2);
    pC->ShowText = TRUE;
    pC->ShowImage = FALSE;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_IMAGE);
    EXPECT_EQ(1, bar.appearanceRuns);
    EXPECT_TRUE(pC->ShowText);
    EXPECT_FALSE(pC->ShowImage);
    bar.appearanceAnswer = IDOK;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_APPEARANCE);
    EXPECT_EQ(2, bar.appearanceRuns);
    EXPECT_EQ(CString(_T("Styled")), pC->Text);

    // Text only keeps the text; image and text on an image button needs no dialog.
    pC->ImageIndex = 4;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_IMAGE_AND_TEXT);
    EXPECT_EQ(2, bar.appearanceRuns);
    EXPECT_TRUE(pC->ShowText && pC->ShowImage);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_TEXT);
    EXPECT_TRUE(pC->ShowText);
    EXPECT_FALSE(pC->ShowImage);

    // Reset: no default image, so text only.
    pC->ShowImage = TRUE;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_RESET);
    EXPECT_FALSE(pC->ShowImage);
    EXPECT_TRUE(pC->ShowText);

    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_DELETE);
    EXPECT_EQ("ABD", Layout(bar));
    EXPECT_EQ(-1, bar.SelectedIndex);
}

TEST_F(CustomizeTest, TheStretchCursorShowsWithinSixPixelsOfASelectedControlsRightEdge)
{
    Fill("A");
    bar.InsertButton(new CUIXToolbarComboBoxButton(kCmd + 1, -1, CBS_DROPDOWNLIST, 80));
    frame.RecalcLayout();
    bar.AdjustLocations();
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    const CRect rect = bar.GetButton(1)->Rect;
    const HCURSOR hStretch = ::LoadCursor(NULL, IDC_SIZEWE);
    struct Case
    {
        int dx;
        BOOL selected;
        BOOL stretch;
    };
    const Case cases[] = {{-6, TRUE, TRUE}, {6, TRUE, TRUE}, {0, TRUE, TRUE}, {-7, TRUE, FALSE},
                          {7, TRUE, FALSE}, {0, FALSE, FALSE}};
    for (const Case& c : cases) {
        bar.SelectedIndex = c.selected ? 1 : -1;
        CPoint pt(rect.right + c.dx, rect.CenterPoint().y);
        bar.ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        bar.SendMessage(WM_SETCURSOR, (WPARAM)bar.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.stretch, ::GetCursor() == hStretch) << "dx " << c.dx << " selected " << c.selected;
    }
}

TEST_F(CustomizeTest, FindDropIndexPlacesTheMarkerBetweenButtons)
{
    // Empty bar: the whole client area, index 0.
    CRect rectMarker;
    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_EQ(0, bar.FindDropIndex(CPoint(3, 3), rectMarker));
    EXPECT_EQ(rectClient, rectMarker);

    Fill("ABC>");
    const CRect rectA = bar.GetButton(0)->Rect;
    const CRect rectC = bar.GetButton(2)->Rect;
    struct Case
    {
        CPoint point;
        int index;
        int markerLeft;
    };
    const Case cases[] = {
        {CPoint(rectA.left + 1, rectA.CenterPoint().y), 0, std::max<int>(rectA.left - 3, rectClient.left)},
        {CPoint(rectA.right - 1, rectA.CenterPoint().y), 1, rectA.right - 3},
        // After the last button: before the chevron.
        {CPoint(rectC.right + 40, rectC.CenterPoint().y), 3, rectC.right - 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, bar.FindDropIndex(c.point, rectMarker)) << c.point.x;
        EXPECT_EQ(c.markerLeft, rectMarker.left) << c.point.x;
        EXPECT_EQ(6, rectMarker.Width());
    }

    // Wrapped rows: right of a row's last button inserts after it, not before the next row.
    bar.GetButton(1)->Wrap = TRUE;
    CUIXToolbarButton* pC = bar.GetButton(2);
    const int nRowStep = bar.GetRowHeight() + 4;
    pC->Rect = CRect(rectA.left, rectA.top + nRowStep, rectA.left + rectA.Width(), rectA.bottom + nRowStep);
    const CRect rectB = bar.GetButton(1)->Rect;
    EXPECT_EQ(2, bar.FindDropIndex(CPoint(rectB.right + 30, rectB.CenterPoint().y), rectMarker));

    // A vertical bar compares along y.
    bar.SetCurrentAlignment(CBRS_ALIGN_LEFT);
    for (int i = 0; i < 3; i++)
        bar.GetButton(i)->Rect = CRect(0, i * 22, 23, i * 22 + 22);
    EXPECT_EQ(1, bar.FindDropIndex(CPoint(5, 20), rectMarker));
    EXPECT_EQ(6, rectMarker.Height());
    EXPECT_EQ(0, bar.FindDropIndex(CPoint(5, 3), rectMarker));
    bar.SetCurrentAlignment(CBRS_ALIGN_TOP);
}

TEST_F(CustomizeTest, ADropMovesOrCopiesAButtonOnlyInCustomizeMode)
{
    Fill("ABCD");
    CUIXToolbarButton* pA = bar.GetButton(0);
    ButtonData drag(*pA);
    const CRect rectC = bar.GetButton(2)->Rect;
    const CPoint ptGap(rectC.right - 2, rectC.CenterPoint().y);

    // Outside customize mode the registered target refuses even a button.
    EXPECT_EQ(DROPEFFECT_NONE, bar.DropTarget.OnDragEnter(&bar, &drag.data, 0, ptGap));
    EXPECT_FALSE(bar.DropTarget.OnDrop(&bar, &drag.data, DROPEFFECT_MOVE, ptGap));

    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    EXPECT_EQ(DROPEFFECT_COPY, bar.DropTarget.OnDragEnter(&bar, &drag.data, MK_CONTROL, ptGap));
    EXPECT_EQ(DROPEFFECT_MOVE, bar.DropTarget.OnDragOver(&bar, &drag.data, 0, ptGap));
    EXPECT_EQ(3, bar.DragMarkerIndex);
    EXPECT_FALSE(CUIXToolBar::DropSource.DragOutside);

    // The I-beam shows in the bar's text colour.
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height());
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    const CRect rectMarker = bar.DragMarkerRect;
    const int xStem = rectMarker.Width() / 2 + rectMarker.left - 1;
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(xStem, rectMarker.CenterPoint().y));
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(rectMarker.left + 1, rectMarker.top));

    // A move of A to the gap after C lands in that gap.
    bar.DragButton = pA;
    EXPECT_TRUE(bar.DropTarget.OnDrop(&bar, &drag.data, DROPEFFECT_MOVE, ptGap));
    EXPECT_EQ("BCAD", Layout(bar));
    EXPECT_TRUE(bar.DragMarkerRect.IsRectEmpty());
    EXPECT_TRUE(CUIXToolBar::DropSource.DragOutside);

    // A copy leaves the source where it was.
    CUIXToolbarButton* pD = bar.GetButton(3);
    ButtonData copy(*pD);
    const CPoint ptFirst(CRect(bar.GetButton(0)->Rect).left + 1, ptGap.y);
    bar.DropTarget.OnDragOver(&bar, &copy.data, MK_CONTROL, ptFirst);
    bar.DragButton = pD;
    EXPECT_TRUE(bar.DropTarget.OnDrop(&bar, &copy.data, DROPEFFECT_COPY, ptFirst));
    EXPECT_EQ("DBCAD", Layout(bar));
}
