// The colour gallery button on a ribbon over a library MDI frame: the default swatches and their tooltips, the
// size at a display factor of 1.5, the colour shared by command id and a pick closing the drop-down, the entries
// and document colours made on opening, the image's colour bar by pixels, and a bound colour bar's pick.
#include "UIXColorBar.h"
#include "UIXColorDialog.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXRibbonColorButton.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXToolBarColorButton.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <map>
#include <memory>
#include <utility>

namespace {

const COLORREF kDocumentColors[] = {RGB(1, 2, 3), RGB(40, 50, 60), RGB(200, 100, 0)};

// A frame that answers the document-colours question with three colours and records the command ids asked for.
class CDocumentColorsFrame : public CFrameWnd
{
public:
    // The wParam of each question in the order received, which lets a test check both how often
    // and for which command it was asked.
    std::vector<WPARAM> asked;

protected:
    // Catches the question ahead of the message map. lParam points to the asker's own list, which
    // is filled in place before returning; every other message goes on to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXTOOLBAR__GETDOCUMENTCOLORS) {
            asked.push_back(wParam);
            auto* pList = reinterpret_cast<CList<COLORREF, COLORREF>*>(lParam);
            for (COLORREF color : kDocumentColors)
                pList->AddTail(color);
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The base version deletes the object, which must not happen here because the test keeps the
    // frame on the stack.
    void PostNcDestroy() override {}
};

class ColorButtonTest : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        // Handed to the category, which owns its panels, so the fixture has no delete for it.
        panel = new CUIXRibbonPanel(_T("Font"));
        category.AddPanel(panel);
    }
    // A colour button in the panel, laid on the ribbon.
    CUIXRibbonColorButton* AddButton(UINT nID)
    {
        // Buttons from repeated calls share one rectangle. That does no harm, as the tests call
        // them directly and do not go by mouse position.
        CUIXRibbonColorButton* pButton = new CUIXRibbonColorButton(nID, _T("Colour"));
        panel->Add(pButton);
        Place(*pButton, CRect(10, 10, 41, 90));
        return pButton;
    }
    // Counts the icons that stand for a colour. Icons of another class give NULL in the downcast,
    // and a palette icon with a negative index is not a swatch.
    static int ItemIcons(CUIXRibbonPaletteButton& gallery)
    {
        int nCount = 0;
        for (int i = 0; i < gallery.icons.GetSize(); i++) {
            CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, gallery.icons[i]);
            nCount += pIcon != NULL && pIcon->itemIndex >= 0;
        }
        return nCount;
    }

    CUIXRibbonPanel* panel = NULL;
};

} // namespace

TEST_F(ColorButtonTest, TheDefaultButtonHasTwentySwatchesFiveByFourNamedOrInHex)
{
    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    CArray<COLORREF, COLORREF> palette;
    // The expected palette is loaded from the colour bar with no palette given, so the test
    // compares the button with the library's default and does not repeat the twenty values.
    ASSERT_EQ(20, CUIXColorBar::LoadPaletteColors(NULL, palette));
    ASSERT_EQ(20, pButton->mainColors.GetSize());
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(palette[i], pButton->GetColorByIndex(i)) << i;
    // One below and one above the valid range 0 to 19. Both give -1, the same value the button's
    // colour has before anything is set.
    EXPECT_EQ((COLORREF)-1, pButton->GetColorByIndex(-1));
    EXPECT_EQ((COLORREF)-1, pButton->GetColorByIndex(20));
    EXPECT_EQ(20, pButton->itemCount);
    EXPECT_EQ(5, pButton->menuColumns);
    EXPECT_EQ(CSize(22, 22), pButton->GetIconSize());
    EXPECT_EQ((COLORREF)-1, pButton->color);
    EXPECT_TRUE(pButton->HasMenu());
    EXPECT_TRUE(pButton->defaultCommand);
    // The extra entries do not exist yet; they are made when the drop-down opens.
    EXPECT_TRUE(pButton->subItems.GetSize() == 0);

    // Tooltips: the colour's name when the map names it, else its bytes in hex.
    const COLORREF colorNamed = pButton->mainColors[1];
    // The name map is static and shared by every button, so the entry is taken out again below.
    // Left in, it would change tooltips in later tests.
    CUIXToolBarColorButton::ColorNames.SetAt(colorNamed, _T("Dark red"));
    pButton->RebuildIcons();
    // A loose icon is enough here, because the tooltip is looked up by the item index alone.
    CUIXRibbonPaletteIcon icon;
    for (int i = 0; i < 20; i++) {
        icon.itemIndex = i;
        const COLORREF c = pButton->mainColors[i];
        CString strExpected;
        // A failed lookup leaves the string to the hex form. RGB(255, 0, 0) becomes
        // Hex={FF,00,00}, red first.
        if (!CUIXToolBarColorButton::ColorNames.Lookup(c, strExpected))
            strExpected.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(c), GetGValue(c), GetBValue(c));
        EXPECT_EQ(strExpected, pButton->GetIconToolTip(&icon)) << i;
    }
    icon.itemIndex = 1;
    EXPECT_EQ(CString(_T("Dark red")), pButton->GetIconToolTip(&icon));
    CUIXToolBarColorButton::ColorNames.RemoveKey(colorNamed);
    // No rebuild follows, so the tooltip must come from the colour as it is now and not from a
    // text stored earlier.
    pButton->mainColors[0] = RGB(255, 0, 0);
    icon.itemIndex = 0;
    EXPECT_EQ(CString(_T("Hex={FF,00,00}")), pButton->GetIconToolTip(&icon));

    // At a display factor of 1.5 the swatches are 33 x 33.
    ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.5);
    // Built after the factor is set, because its swatch size is already scaled once it is
    // constructed: 22 * 1.5 = 33.
    CUIXRibbonColorButton scaled(ID_TEST_NEW, _T("Scaled"));
    EXPECT_EQ(CSize(33, 33), scaled.colorBoxSize);
    EXPECT_EQ(CSize(33, 33), scaled.GetIconSize());
}

namespace {

// A look that records the swatches it is asked to draw: index, top edge, bottom edge.
class CSwatchRecordingLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CSwatchRecordingLook)
public:
    void OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* pColorButton, int nIndex, COLORREF color,
                                 CRect rect, BOOL bIsTop, BOOL bIsBottom, BOOL bIsRaised, BOOL bIsSunken,
                                 BOOL bIsHighlighted) override
    {
        // Keyed by swatch index, so a second paint of the same swatch replaces its entry. The
        // comparison turns any nonzero BOOL into true.
        swatches[nIndex] = std::make_pair(bIsTop != FALSE, bIsBottom != FALSE);
        CUIXVisualManager::OnDrawRibbonColorSwatch(pDC, pColorButton, nIndex, color, rect, bIsTop, bIsBottom,
                                                   bIsRaised, bIsSunken, bIsHighlighted);
    }
    // Static because the look is created from its runtime class and the test has no pointer to it.
    static std::map<int, std::pair<bool, bool>> swatches;
};
IMPLEMENT_DYNCREATE(CSwatchRecordingLook, CUIXVisualManager)
std::map<int, std::pair<bool, bool>> CSwatchRecordingLook::swatches;

} // namespace

// The five by four swatches drawn as one seamless block: the swatches of the block's first row shown have their
// top edge, those of its last row their bottom edge, the others neither.
TEST_F(ColorButtonTest, ASeamlessBlockHasEdgesAlongItsFirstAndLastRowsShown)
{
    CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CSwatchRecordingLook));
    CUIXVisualManager::GetInstance();
    CSwatchRecordingLook::swatches.clear();
    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    // The low word is the first swatch and the high word the last, so 0 and 19 make the whole
    // palette one block.
    pButton->columnRanges.Add(MAKELONG(0, 19));
    pButton->OnShowPopupMenu();
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pButton->popupMenu);
    ASSERT_NE(nullptr, pPopup);
    // Paints before the call returns, so the map is filled when the loop below reads it.
    pPopup->bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    for (int i = 0; i < 20; i++) {
        // Checked first because operator[] would insert a missing swatch as (false, false), which
        // looks just like a correct swatch of a middle row.
        ASSERT_EQ(1u, CSwatchRecordingLook::swatches.count(i)) << i;
        // With five columns the first row is 0 to 4 and the last row 15 to 19.
        EXPECT_EQ(i < 5, CSwatchRecordingLook::swatches[i].first) << "top edge of " << i;
        EXPECT_EQ(i >= 15, CSwatchRecordingLook::swatches[i].second) << "bottom edge of " << i;
    }
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    // The manager class is global state. It is reset so that later tests do not draw through the
    // recording look.
    CUIXVisualManager::SetManagerClass(NULL);
}

TEST_F(ColorButtonTest, TheColourIsSharedByCommandIdAndAPickClosesTheDropDownButNotAMiniToolbar)
{
    // Two buttons with one command id and a third with another: the colour must reach the second
    // and leave the third at -1.
    CUIXRibbonColorButton* pFirst = AddButton(ID_TEST_NEW);
    CUIXRibbonColorButton* pSecond = AddButton(ID_TEST_NEW);
    CUIXRibbonColorButton* pOther = AddButton(ID_TEST_FIND);

    pFirst->SetColor(RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), pSecond->color);
    EXPECT_EQ((COLORREF)-1, pOther->color);

    // A swatch pick takes its colour; an index without a colour changes none.
    pSecond->RebuildIcons();
    CUIXRibbonPaletteIcon* pIcon = NULL;
    for (int i = 0; i < pSecond->icons.GetSize() && pIcon == NULL; i++) {
        CUIXRibbonPaletteIcon* pCandidate = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, pSecond->icons[i]);
        // Found by item index and not by position, since the icon array may hold icons that are
        // not swatches.
        if (pCandidate != NULL && pCandidate->itemIndex == 3)
            pIcon = pCandidate;
    }
    ASSERT_NE(nullptr, pIcon);
    // The pick is made on the second button and read on the first, so the sharing is shown in the
    // other direction too.
    pSecond->OnClickPaletteIcon(pIcon);
    EXPECT_EQ(pSecond->mainColors[3], pFirst->color);
    EXPECT_EQ(pSecond->mainColors[3], pSecond->color);

    // Inside a drop-down a pick closes it; inside a mini toolbar it does not.
    for (BOOL bFloaty : {TRUE, FALSE}) {
        CUIXRibbonElementArray arElements;
        CUIXRibbonPanelMenu* pMenu = new CUIXRibbonPanelMenu(&ribbon, arElements, FALSE);
        pMenu->DisableAnimation = TRUE;
        pMenu->bar.floaty = bFloaty;
        ASSERT_TRUE(pMenu->Create(&frame, 100, 100, NULL));
        // The handle is kept because the checks after the pick must not go through pMenu, whose
        // window may be gone by then.
        const HWND hMenu = pMenu->GetSafeHwnd();
        CUIXRibbonColorButton copy;
        copy.CopyFrom(*pFirst);
        // This link is how the button knows which popup it sits in, and so whether a pick has
        // something to close.
        copy.parentMenuBar = &pMenu->bar;
        EXPECT_EQ(pFirst->color, copy.color);
        copy.SetColor(bFloaty ? RGB(1, 1, 1) : RGB(2, 2, 2));
        // The drop-down ends the loop as soon as its window is gone. The mini toolbar goes through
        // all 200 rounds, which gives a wrongly posted close time to show.
        for (int i = 0; i < 200 && ::IsWindow(hMenu); i++)
            Pump();
        EXPECT_EQ(!bFloaty, !::IsWindow(hMenu)) << bFloaty;
        // Cut before the popup is destroyed, so the copy does not go out of scope with a pointer
        // to a bar that may no longer exist.
        copy.parentMenuBar = NULL;
        if (::IsWindow(hMenu))
            ::DestroyWindow(hMenu);
        Pump();
    }
}

TEST_F(ColorButtonTest, OpeningMakesTheEntriesAfreshAndAsksForDocumentColoursEachTime)
{
    CDocumentColorsFrame documentFrame;
    ASSERT_TRUE(documentFrame.Create(NULL, _T("Document")));
    // Makes the test's frame the one the button asks. Declared after the frame, it goes out of
    // scope before it.
    ScopedValue<CFrameWnd*> override(g_pActiveIPFrame, &documentFrame);

    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    pButton->showAutomatic = TRUE;
    pButton->showOther = TRUE;
    pButton->automaticLabel = _T("Automatic");
    pButton->otherLabel = _T("More Colors...");
    pButton->documentColorsLabel = _T("Document Colors");
    // The second pass shows that opening replaces and does not append: still two entries, three
    // document colours and one group name, not twice as many.
    for (int nOpening = 0; nOpening < 2; nOpening++) {
        pButton->OnShowPopupMenu();
        ASSERT_EQ(2, pButton->subItems.GetSize());
        EXPECT_EQ(pButton->automaticEntry, pButton->subItems[0]);
        EXPECT_EQ(pButton->otherEntry, pButton->subItems[1]);
        EXPECT_TRUE(pButton->automaticEntry->aboveGallery);
        EXPECT_FALSE(pButton->otherEntry->aboveGallery);
        // The colour is -1 on the first opening. The SetColor at the end of the pass makes it a
        // real colour, so the entry is unchecked on the second.
        EXPECT_EQ(nOpening == 0, pButton->automaticEntry->IsChecked()) << "checked while the colour is automatic";
        EXPECT_EQ(3, pButton->documentColors.GetSize());
        // Document colours are numbered after the main ones, so the third of them is 20 + 2 = 22.
        EXPECT_EQ(kDocumentColors[2], pButton->GetColorByIndex(22));
        EXPECT_EQ(23, ItemIcons(*pButton)) << "the open drop-down shows the document colours as a second group";
        EXPECT_EQ(20, pButton->itemCount) << "the ribbon's gallery does not count them";
        EXPECT_EQ(1, pButton->groupNames.GetSize());
        pButton->SetColor(RGB(9, 9, 9));
    }
    // One question per opening, each with the button's own command id.
    EXPECT_EQ((std::vector<WPARAM>{ID_TEST_NEW, ID_TEST_NEW}), documentFrame.asked);

    // The automatic entry sets the automatic colour and posts the command; the popup bar then closes.
    CUIXRibbonColorMenuButton copy;
    copy.CopyFrom(*pButton->automaticEntry);
    // Stands in for the popup's copy of the entry: the click is matched to the ribbon's entry
    // through this pointer.
    copy.original = pButton->automaticEntry;
    EXPECT_FALSE(pButton->OnClickPaletteSubItem(&copy, NULL));
    EXPECT_EQ((COLORREF)-1, pButton->color);
    // The command is posted, so it arrives only while messages are pumped. The limit of 200 rounds
    // keeps a missing command from hanging the test.
    for (int i = 0; i < 200 && frame.commands.empty(); i++)
        Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    // A button that is neither of the two entries is answered with FALSE.
    CUIXRibbonButton plain(ID_TEST_FIND, _T("Plain"));
    EXPECT_FALSE(pButton->OnClickPaletteSubItem(&plain, NULL));
    // The frame is a local object, so its window is destroyed while the object still exists.
    documentFrame.DestroyWindow();
}

// Answers the next colour dialog from inside its modal loop: a new colour and OK, or Cancel.
struct ColorDialogAnswer
{
    static COLORREF color;  // CLR_INVALID: Cancel
    static BOOL answered;
    static CWnd* parent;    // the dialog's parent window as it was given
    // The colour dialog among this thread's windows: the active one as a rule, but the activation may stay with
    // a window another test left in front.
    static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
    {
        // Looks only among windows that already have a C++ object and makes no temporary one. TRUE
        // goes on with the enumeration; FALSE ends it once the dialog is found.
        CUIXColorDialog* pFound = DYNAMIC_DOWNCAST(CUIXColorDialog, CWnd::FromHandlePermanent(hWnd));
        if (pFound == NULL || !::IsWindowVisible(hWnd))
            return TRUE;
        *reinterpret_cast<CUIXColorDialog**>(lParam) = pFound;
        return FALSE;
    }
    // Called by the timer while the dialog's modal loop dispatches messages. If the dialog is not
    // up yet it returns with the timer still running and tries again at the next tick.
    static void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD)
    {
        auto* pDialog = DYNAMIC_DOWNCAST(CUIXColorDialog, CWnd::FromHandlePermanent(::GetActiveWindow()));
        if (pDialog == NULL)
            ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&pDialog));
        if (pDialog == NULL)
            return;
        ::KillTimer(NULL, id);
        answered = TRUE;
        // Read here because the dialog object belongs to the code under test and may be gone once
        // the click returns.
        parent = pDialog->m_pParentWnd;
        if (color == CLR_INVALID) {
            pDialog->EndDialog(IDCANCEL);
            return;
        }
        // The colour goes in before the dialog is ended with OK, so it is in place when the caller
        // reads the result.
        pDialog->SetNewColor(color);
        pDialog->EndDialog(IDOK);
    }
};
COLORREF ColorDialogAnswer::color = CLR_INVALID;
BOOL ColorDialogAnswer::answered = FALSE;
CWnd* ColorDialogAnswer::parent = NULL;

TEST_F(ColorButtonTest, OtherColoursRunsTheColourDialogAndACancelChangesNothing)
{
    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    pButton->showOther = TRUE;
    pButton->otherLabel = _T("More Colors...");
    pButton->SetColor(RGB(9, 9, 9));
    // Opening is what creates otherEntry, which is copied below.
    pButton->OnShowPopupMenu();
    ASSERT_NE(nullptr, pButton->otherEntry);
    CUIXRibbonColorMenuButton copy;
    copy.CopyFrom(*pButton->otherEntry);
    copy.original = pButton->otherEntry;

    // Cancel comes first, while the colour is still RGB(9, 9, 9), and must leave it and post no
    // command. OK then takes the new colour and posts one.
    struct Case
    {
        COLORREF answer;
        COLORREF expected;
        size_t commands;
    } cases[] = {{CLR_INVALID, RGB(9, 9, 9), 0}, {RGB(10, 120, 230), RGB(10, 120, 230), 1}};
    for (const Case& c : cases) {
        frame.commands.clear();
        ColorDialogAnswer::color = c.answer;
        ColorDialogAnswer::answered = FALSE;
        // Started before the click, because the click does not return until the modal dialog has
        // ended.
        const UINT_PTR timer = ::SetTimer(NULL, 0, 20, ColorDialogAnswer::Proc);
        // TRUE after Cancel as well as after OK, unlike the automatic entry, which gives FALSE.
        EXPECT_TRUE(pButton->OnClickPaletteSubItem(&copy, NULL));
        ::KillTimer(NULL, timer);
        EXPECT_TRUE(ColorDialogAnswer::answered);
        EXPECT_EQ(&ribbon, ColorDialogAnswer::parent) << "the dialog belongs to the ribbon the button is on";
        EXPECT_EQ(c.expected, pButton->color);
        for (int i = 0; i < 100 && frame.commands.size() < c.commands; i++)
            Pump();
        EXPECT_EQ(c.commands, frame.commands.size());
    }
}

TEST_F(ColorButtonTest, TheImageBarShowsTheColourTheAutomaticColourOrTheShadowWhenDisabled)
{
    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    const CRect rectImage(0, 0, 16, 16);
    const COLORREF kBack = RGB(250, 250, 250);
    // Each row probes one pixel. Rows 11 and 12 mark the bar's top edge, and the background is a
    // colour no case uses for its bar, so a missed bar is noticed.
    struct Case
    {
        const char* name;
        COLORREF color;
        COLORREF automatic;
        BOOL disabled;
        BOOL frameAutomatic;
        // The button's width decides where the bar starts. At 31 it covers pixel 0; at 30 it moves
        // one to the right, leaving 0 as background and reaching pixel 16, just past the 16 wide
        // image.
        int width;
        CPoint at;
        COLORREF expected;
    };
    const Case cases[] = {
        {"colour", RGB(10, 200, 30), RGB(0, 0, 0), FALSE, FALSE, 31, CPoint(5, 14), RGB(10, 200, 30)},
        {"bar top", RGB(10, 200, 30), RGB(0, 0, 0), FALSE, FALSE, 31, CPoint(5, 12), RGB(10, 200, 30)},
        {"above the bar", RGB(10, 200, 30), RGB(0, 0, 0), FALSE, FALSE, 31, CPoint(5, 11), kBack},
        {"automatic", (COLORREF)-1, RGB(0, 0, 0), FALSE, FALSE, 31, CPoint(5, 14), RGB(0, 0, 0)},
        {"own automatic", (COLORREF)-1, RGB(0, 0, 255), FALSE, FALSE, 31, CPoint(5, 14), RGB(0, 0, 255)},
        {"disabled", RGB(10, 200, 30), RGB(0, 0, 0), TRUE, FALSE, 31, CPoint(5, 14),
         g_uixGlobalData.colorBarShadow},
        {"automatic framed", (COLORREF)-1, RGB(0, 0, 255), FALSE, TRUE, 31, CPoint(0, 14), RGB(197, 197, 197)},
        {"even width: one to the right", RGB(10, 200, 30), RGB(0, 0, 0), FALSE, FALSE, 30, CPoint(0, 14), kBack},
        {"even width: bar", RGB(10, 200, 30), RGB(0, 0, 0), FALSE, FALSE, 30, CPoint(16, 14), RGB(10, 200, 30)},
    };
    for (const Case& c : cases) {
        pButton->color = c.color;
        pButton->automaticColor = c.automatic;
        pButton->disabled = c.disabled;
        pButton->frameAutomatic = c.frameAutomatic;
        pButton->rect = CRect(0, 0, c.width, 60);
        // A fresh canvas per case, so no bar from the row before can satisfy the check.
        Canvas canvas(40, 20, kBack);
        pButton->DrawImage(&canvas.dc, 0, rectImage);
        EXPECT_EQ(c.expected, canvas.At(c.at.x, c.at.y)) << c.name;
    }
    // At 1.5 the bar is 7 pixels high.
    ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.5);
    pButton->color = RGB(10, 200, 30);
    pButton->disabled = FALSE;
    pButton->rect = CRect(0, 0, 31, 60);
    Canvas canvas(40, 20, kBack);
    pButton->DrawImage(&canvas.dc, 0, rectImage);
    // The bar's top has moved up from row 12 to row 10, with row 9 still background.
    EXPECT_EQ(RGB(10, 200, 30), canvas.At(5, 10));
    EXPECT_EQ(kBack, canvas.At(5, 9));
}

TEST_F(ColorButtonTest, APickInABoundColourBarReachesTheButton)
{
    CUIXRibbonColorButton* pButton = AddButton(ID_TEST_NEW);
    CUIXRibbonColorButton* pSecond = AddButton(ID_TEST_NEW);
    CUIXColorBar bar;
    // The binding alone carries the pick: the bar has no window, and the click is handed to it
    // directly.
    bar.ParentRibbonButton = pButton;
    CUIXToolBarColorButton cell(RGB(12, 34, 56));
    bar.HandleButtonClick(&cell);
    EXPECT_EQ(RGB(12, 34, 56), pButton->color);
    // The second button follows because the pick goes through the colour shared by command id and
    // is not just written to the bound button.
    EXPECT_EQ(RGB(12, 34, 56), pSecond->color);
}
