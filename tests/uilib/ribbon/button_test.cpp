// The ribbon button on a ribbon over a library MDI frame: images from the category's strips, a group's images and
// its own icons by pixels (disabled, enabled for the tooltip, scaled), the split button and its popup link, key
// tips, window lists over MDI children and sub-item replacement.
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolbarButton.h"

#include "canvas_testing.h"
#include "failed_creation_testing.h"
#include "ribbon_testing.h"

#include <memory>

// The file's own names, apart from those of the sources compiled beside it.
namespace button_test {

namespace {

// The strips and icons are painted in pure colours, so a pixel can be compared exactly; white is
// the ground a Canvas has when no other is given.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kCyan = RGB(0, 255, 255);
const COLORREF kWhite = RGB(255, 255, 255);

// Compares red with green and green with blue, each to within 39. RGB(120, 100, 80) passes with
// differences of 20 and 20; pure red fails with 255. White passes as well, so a caller that wants
// to know that something was drawn has to rule out white separately.
BOOL IsGrey(COLORREF clr)
{
    return std::abs(GetRValue(clr) - GetGValue(clr)) < 40 && std::abs(GetGValue(clr) - GetBValue(clr)) < 40;
}

// A button keeps its mode in two flags, compactMode and intermediateMode; regular stands for
// neither being set.
enum class Mode { regular, compact, intermediate };

// Gives each test the ribbon host with the test strips loaded into its category, so that a button
// needs just an image index and that category to have an image. Popups still open at the end of a
// test are destroyed before the host goes down.
class Buttons : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        LoadTestStrips(category);
    }
    void TearDown() override
    {
        // A test that stops early at a failed ASSERT can leave a popup open. The active popup is
        // asked for again after each DestroyWindow, so the loop ends once destroying has left none
        // active.
        while (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->DestroyWindow();
        Pump();
        RibbonHost::TearDown();
    }
    // A menu of two items.
    static HMENU TwoItemMenu()
    {
        // Find comes first, so it is item 0 of the popup's menu bar; the tests that pick or check
        // item 0 depend on this order.
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, ID_TEST_FIND, _T("&Find"));
        ::AppendMenu(hMenu, MF_STRING, ID_TEST_PASTE, _T("&Paste"));
        return hMenu;
    }
};

TEST_F(Buttons, ImagesFromTheCategoryStrips)
{
    // The two indexes differ on purpose: small image 1 is green and large image 0 is yellow, so a
    // mix-up of index or strip shows in the colour.
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 1, 0);
    button.SetParentCategory(&category);
    EXPECT_EQ(CSize(16, 16), button.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    EXPECT_EQ(CSize(32, 32), button.GetImageSize(CUIXBaseRibbonElement::imageLarge));
    EXPECT_TRUE(button.HasImage(CUIXBaseRibbonElement::imageLarge));

    Canvas canvas(60, 40);
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageLarge, CRect(20, 0, 52, 32));
    // The small image has a black corner pixel at its top left and is green elsewhere where
    // sampled, so a shifted drawing is noticed. It covers 0 to 15, which makes (15, 15) its last
    // pixel and (16, 16) the first one outside; the large one covers 20 to 51 across.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(0, 0));
    EXPECT_EQ(kGreen, canvas.At(15, 15));
    EXPECT_EQ(kWhite, canvas.At(16, 16));
    EXPECT_EQ(kYellow, canvas.At(51, 31));
    EXPECT_EQ(kWhite, canvas.At(52, 32));

    // Disabled: greyed.
    button.disabled = TRUE;
    Canvas disabled(20, 20);
    button.DrawImage(&disabled.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    // The exact shade of the greyed image is left open: the pixel must have lost its green, yet
    // must not be the bare ground.
    EXPECT_NE(kGreen, disabled.At(8, 8));
    EXPECT_NE(kWhite, disabled.At(8, 8));
    // The tooltip shows it enabled, at the size the button shows it.
    CUIXToolTipCtrl tooltip;
    tooltip.SetRibbonElement(&button, NULL);
    EXPECT_EQ(CSize(16, 16), tooltip.GetIconSize());
    Canvas tip(20, 20);
    EXPECT_TRUE(tooltip.DrawIcon(&tip.dc, CRect(0, 0, 16, 16)));
    EXPECT_EQ(kGreen, tip.At(8, 8));
    // Drawing the tooltip's icon in full colour must not leave the button enabled.
    EXPECT_TRUE(button.IsDisabled());
    button.largeLayout = TRUE;
    // The tooltip was not given the button again, so it has to ask for the size at each call
    // instead of keeping the 16 pixels from before.
    EXPECT_EQ(CSize(32, 32), tooltip.GetIconSize());
    button.largeLayout = FALSE;

    // An index beyond the strip, no index, no category: nothing.
    for (int nIndex : {3, -1}) {
        CUIXRibbonButton beyond(ID_TEST_NEW, _T("New"), nIndex, -1);
        beyond.SetParentCategory(&category);
        // The strip's images have indexes 0 to 2, so 3 is the first one past its end, and -1 means
        // no image. Both give an empty size rather than the size of a cell.
        EXPECT_EQ(CSize(0, 0), beyond.GetImageSize(CUIXBaseRibbonElement::imageSmall));
        Canvas none(20, 20);
        beyond.DrawImage(&none.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
        // All 20 * 20 pixels are still white, so nothing was drawn.
        EXPECT_EQ(400, none.Count(kWhite));
    }
    EXPECT_EQ(CSize(0, 0), CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1, 0).GetImageSize(0));

    // The image the tooltip and layout show: large only in the large layout.
    BOOL bSmall = FALSE;
    EXPECT_EQ(CSize(16, 16), button.GetImageSizeEx(bSmall));
    // The flag is an output. It starts FALSE and must come back TRUE here, then FALSE for the
    // large layout, so both outcomes have to be written.
    EXPECT_TRUE(bSmall);
    button.largeLayout = TRUE;
    EXPECT_EQ(CSize(32, 32), button.GetImageSizeEx(bSmall));
    EXPECT_FALSE(bSmall);

    // A copy draws through its source.
    std::unique_ptr<CUIXBaseRibbonElement> copy(button.CreateQATCopy());
    // Without a category the copy cannot reach the strips itself, so a green pixel can come only
    // through the source button.
    copy->parentCategory = NULL;
    // The source is still disabled at this point. The copy drawing in full green shows that its
    // own state decides, not that of the button it takes the image from.
    copy->disabled = FALSE;
    Canvas copied(20, 20);
    copy->DrawImage(&copied.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    EXPECT_EQ(kGreen, copied.At(8, 8));
    EXPECT_TRUE(button.IsDisabled());
}

TEST_F(Buttons, ImagesFromTheGroup)
{
    CUIXRibbonButtonsGroup group;
    // The cell size is set before loading, so that the strip is divided into images of 16 pixels.
    group.images.SetImageSize(CSize(16, 16));
    ASSERT_TRUE(group.images.LoadFromResourceId(IDB_TEST_SMALL));
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 2, 0);
    button.SetParentCategory(&category);
    button.parentGroup = &group;
    EXPECT_EQ(CSize(16, 16), button.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    // The category does have a large image 0, but a button in a group with images of its own does
    // not fall back on it.
    EXPECT_EQ(CSize(0, 0), button.GetImageSize(CUIXBaseRibbonElement::imageLarge));
    Canvas canvas(20, 20);
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    // One pixel in from the left.
    EXPECT_EQ(kWhite, canvas.At(0, 8));
    // The rectangle covers 0 to 15, but the image lands on 1 to 16: column 0 stays bare, column 16
    // is its last and 17 is bare again.
    EXPECT_EQ(kBlue, canvas.At(16, 8));
    EXPECT_EQ(kWhite, canvas.At(17, 8));
}

TEST_F(Buttons, OwnIconsDisabledAndScaled)
{
    HICON hLarge = SolidIcon(32, kRed);
    HICON hSmall = SolidIcon(16, kCyan);
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    // The large icon goes first, then the small one; their different colours show that neither is
    // drawn in the other's place.
    button.SetIcons(hLarge, hSmall, TRUE);
    EXPECT_EQ(CSize(32, 32), button.GetImageSize(CUIXBaseRibbonElement::imageLarge));
    EXPECT_EQ(CSize(16, 16), button.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    Canvas canvas(60, 40);
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageLarge, CRect(0, 0, 32, 32));
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageSmall, CRect(40, 0, 56, 16));
    EXPECT_EQ(kRed, canvas.At(31, 31));
    EXPECT_EQ(kWhite, canvas.At(32, 32));
    EXPECT_EQ(kCyan, canvas.At(55, 15));
    EXPECT_EQ(kWhite, canvas.At(56, 16));

    button.disabled = TRUE;
    Canvas disabled(40, 40);
    button.DrawImage(&disabled.dc, CUIXBaseRibbonElement::imageLarge, CRect(0, 0, 32, 32));
    EXPECT_TRUE(IsGrey(disabled.At(16, 16))) << std::hex << disabled.At(16, 16);
    // IsGrey accepts white too, so this line is what proves that the disabled icon was drawn at
    // all.
    EXPECT_NE(kWhite, disabled.At(16, 16));
    Canvas tip(40, 40);
    // The button is still disabled here; this call ignores that state and shows the icon's real
    // colour, as a tooltip needs.
    button.DrawImageEnabled(&tip.dc, CUIXBaseRibbonElement::imageLarge, CRect(0, 0, 32, 32));
    EXPECT_EQ(kRed, tip.At(16, 16));

    // At scale 1.25 the icons are 40 and 20 pixels.
    {
        ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.25);
        ScopedValue<BOOL> on(g_uixGlobalData.dpiScalingOn, TRUE);
        // 32 * 1.25 = 40 and 16 * 1.25 = 20. The scale applies inside this block alone: the icon
        // button further down is expected at 16 pixels again.
        EXPECT_EQ(CSize(40, 40), button.GetImageSize(CUIXBaseRibbonElement::imageLarge));
        EXPECT_EQ(CSize(20, 20), button.GetImageSize(CUIXBaseRibbonElement::imageSmall));
        // Enabled again, because the greyed drawing could not be compared with the exact red.
        button.disabled = FALSE;
        Canvas scaled(50, 50);
        button.DrawImage(&scaled.dc, CUIXBaseRibbonElement::imageLarge, CRect(0, 0, 40, 40));
        // The icon must be stretched over the whole rectangle: 39 is the last pixel inside, 40 the
        // first outside.
        EXPECT_EQ(kRed, scaled.At(39, 39));
        EXPECT_EQ(kWhite, scaled.At(40, 40));
    }

    // The icon constructor: a small image only.
    CUIXRibbonButton small(ID_TEST_FIND, SolidIcon(16, kBlue), _T("Find"), TRUE);
    EXPECT_EQ(CSize(0, 0), small.GetImageSize(CUIXBaseRibbonElement::imageLarge));
    EXPECT_EQ(CSize(16, 16), small.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    EXPECT_FALSE(small.HasImage(CUIXBaseRibbonElement::imageLarge));
    // With no large image there is nothing for a large layout to show, so the button does not
    // offer one.
    EXPECT_FALSE(small.HasLargeMode());
    // FALSE asks for the small image and TRUE for the large one. The icon handed out belongs to
    // the caller, who destroys it; where there is no such image the result is null.
    HICON hExported = small.ExportImageToIcon(FALSE);
    EXPECT_NE(nullptr, hExported);
    ::DestroyIcon(hExported);
    EXPECT_EQ(nullptr, small.ExportImageToIcon(TRUE));
}

// Needs no ribbon or window: the word breaks come from the text alone, and the sizes are planted
// by hand.
TEST(RibbonButton, LabelWordBreaksAndCachedSizes)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("Insert new table"));
    ASSERT_EQ(2, button.wordBreaks.GetSize());
    // The breaks are the positions of the spaces: "Insert" takes 0 to 5, so the first is at 6;
    // "new" takes 7 to 9, so the second is at 10.
    EXPECT_EQ(6, button.wordBreaks[0]);
    EXPECT_EQ(10, button.wordBreaks[1]);
    // Made-up sizes that stand for an earlier measurement. If SetText kept them, the new label
    // would be laid out with the extent of the old one.
    button.textSizeOneLine = CSize(50, 10);
    button.textSizeTwoLines = CSize(30, 20);
    button.SetText(_T("Table"));
    EXPECT_EQ(CSize(0, 0), button.textSizeOneLine);
    EXPECT_EQ(CSize(0, 0), button.textSizeTwoLines);
    // A single word has no place to break, and the two breaks of the old label must not linger.
    EXPECT_EQ(0, button.wordBreaks.GetSize());
    // With the description on the button, the tooltip is empty.
    CUIXRibbonButton described(ID_TEST_NEW, _T("Open"), -1, -1, TRUE);
    described.SetToolTipText(_T("Open"));
    // Keeps a keyboard shortcut from adding to the tooltip, so that its text depends on the label
    // and description alone.
    described.shortcutInToolTip = FALSE;
    described.SetDescription(_T("Opens a file"));
    EXPECT_EQ(CString(_T("")), described.GetToolTipText());
}

TEST_F(Buttons, SplitButtonOpensFromItsMenuPartAndExecutesFromItsCommandPart)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 0, -1);
    button.SetParentCategory(&category);
    // The second argument gives the button a default command of its own, which is what splits it
    // into a command part and a menu part.
    button.SetMenu(TwoItemMenu(), TRUE, FALSE, TRUE);
    Place(button, CRect(10, 30, 90, 52));
    button.compactMode = TRUE;
    // Place ran before the compact flag was set, so the two parts are worked out again for the
    // compact layout before they are checked.
    button.OnAfterChangeRect(NULL);
    ASSERT_FALSE(button.menuRect.IsRectEmpty());
    ASSERT_FALSE(button.commandRect.IsRectEmpty());
    EXPECT_EQ(button.rect.right, button.menuRect.right);
    // The parts share an edge, with the menu part on the right, so no column between them goes
    // without a meaning.
    EXPECT_EQ(button.commandRect.right, button.menuRect.left);

    // The mouse over the parts.
    button.highlighted = TRUE;
    // The move records which part the mouse is over. The two queries combine that with the
    // highlighted flag, which is why clearing the flag further down makes the command part report
    // FALSE without another move.
    button.OnMouseMove(button.menuRect.CenterPoint());
    EXPECT_TRUE(button.IsMenuAreaHighlighted());
    EXPECT_FALSE(button.IsCommandAreaHighlighted());
    button.OnMouseMove(button.commandRect.CenterPoint());
    EXPECT_TRUE(button.IsCommandAreaHighlighted());
    button.highlighted = FALSE;
    EXPECT_FALSE(button.IsCommandAreaHighlighted());

    // Pressing in the command part opens nothing; releasing there executes.
    button.highlighted = button.pressed = TRUE;
    // The handlers are called directly, so the highlighted and pressed flags, which a release
    // needs in order to count as a click, are set by hand.
    button.OnLButtonDown(button.commandRect.CenterPoint());
    EXPECT_FALSE(button.IsDroppedDown());
    button.OnLButtonUp(button.commandRect.CenterPoint());
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);

    // Pressing in the menu part opens the popup, which writes itself into the button.
    button.highlighted = button.pressed = TRUE;
    button.OnLButtonDown(button.menuRect.CenterPoint());
    ASSERT_TRUE(button.IsDroppedDown());
    CUIXPopupMenu* pPopup = button.popupMenu;
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(&button, pPopup->ParentRibbonElement);
    EXPECT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
    // One notice in total: the click on the command part did not announce a menu.
    EXPECT_EQ(1u, frame.beforeShow.size());
    // Below the button, at its left.
    CRect rectScreen = button.rect;
    // The button's rectangle is in the ribbon's client coordinates and the popup's in screen
    // coordinates, so one has to be converted before they can be compared.
    ribbon.ClientToScreen(rectScreen);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectScreen.left, rectPopup.left);
    EXPECT_EQ(rectScreen.bottom, rectPopup.top);
    // The popup shows the button's menu and leaves it to the button.
    EXPECT_FALSE(pPopup->OwnsMenu);

    // While the popup runs a chosen command it stays, and the button stays dropped down.
    pPopup->GetMenuBar()->InCommand = TRUE;
    // Destroying the popup here would take the menu bar away while it is still running its
    // command, so the request is ignored as long as InCommand is set.
    button.ClosePopupMenu();
    EXPECT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    EXPECT_TRUE(button.IsDroppedDown());
    pPopup->GetMenuBar()->InCommand = FALSE;

    // Closing: the popup clears the link; the frame hears that no list item is highlighted.
    frame.highlights.clear();
    button.ClosePopupMenu();
    Pump();
    EXPECT_FALSE(button.IsDroppedDown());
    EXPECT_EQ(nullptr, button.popupMenu);
    EXPECT_FALSE(button.IsHighlighted());
    ASSERT_FALSE(frame.highlights.empty());
    EXPECT_EQ((WPARAM)-1, frame.highlights.back().first);
    // The menu handle outlives the popup, which does not own it; the button uses the same menu
    // when it opens again below.
    EXPECT_TRUE(::IsMenu(button.GetMenu()));

    // A disabled split button never opens.
    button.disabled = TRUE;
    button.OnLButtonDown(button.menuRect.CenterPoint());
    EXPECT_FALSE(button.IsDroppedDown());
    // Without a default command a click anywhere opens the drop-down.
    button.disabled = FALSE;
    button.defaultCommand = FALSE;
    button.OnAfterChangeRect(NULL);
    // With no command part the whole button is one area, so the rectangle of the menu part is
    // empty and even the corner pixel opens the menu.
    EXPECT_TRUE(button.menuRect.IsRectEmpty());
    button.OnLButtonDown(button.rect.TopLeft());
    EXPECT_TRUE(button.IsDroppedDown());
    // The popup points at a button that lives on this test's stack, so it is closed before the
    // button goes out of scope.
    button.ClosePopupMenu();
    Pump();
    EXPECT_FALSE(button.IsDroppedDown());
}

TEST_F(Buttons, PressingAnElementClosesTheOpenPopupOfItsPanel)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Clipboard"));
    category.AddPanel(pPanel);
    CUIXRibbonButton* pFirst = new CUIXRibbonButton(ID_TEST_NEW, _T("New"));
    CUIXRibbonButton* pSecond = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"));
    pPanel->Add(pFirst);
    pPanel->Add(pSecond);
    // No default command here, so a press at any point of the button opens the menu.
    pFirst->SetMenu(TwoItemMenu(), FALSE, FALSE, TRUE);
    Place(*pFirst, CRect(10, 30, 90, 52));
    Place(*pSecond, CRect(100, 30, 180, 52));
    // The panel link is how a press on one element finds the popup that another element of the
    // same panel has open.
    EXPECT_EQ(pPanel, pFirst->GetParentPanel());
    pFirst->OnLButtonDown(CPoint(20, 40));
    ASSERT_TRUE(pFirst->IsDroppedDown());
    EXPECT_EQ(pFirst, pPanel->GetDroppedDown());
    EXPECT_EQ(pFirst, ribbon.GetDroppedDown());
    // The handle is kept because the first button's popup pointer is cleared on closing; IsWindow
    // can still be asked about a handle whose window is gone.
    const HWND hPopup = pFirst->popupMenu->GetSafeHwnd();
    pSecond->OnLButtonDown(CPoint(110, 40));
    Pump();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_FALSE(pFirst->IsDroppedDown());
    // The second button has no menu, so after the first popup closes nothing is dropped down.
    EXPECT_EQ(nullptr, ribbon.GetDroppedDown());
}

TEST_F(Buttons, PopupLinkNeverCallsBack)
{
    // The button stores the popup; the popup wrote itself into the button before, and storing it again does not
    // tell the popup again.
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    button.SetMenu(TwoItemMenu(), FALSE, FALSE, TRUE);
    Place(button, CRect(10, 30, 90, 52));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    pPopup->SetParentRibbonElement(&button);
    EXPECT_EQ(pPopup, button.popupMenu);
    // Being linked is not being dropped down: the popup's call sets the pointer, and the
    // dropped-down state follows only from SetDroppedDown.
    EXPECT_FALSE(button.IsDroppedDown());
    // The popup's side is cleared directly in the field. If SetDroppedDown called back into the
    // popup, the field would be filled again and the next check would fail.
    pPopup->ParentRibbonElement = NULL;
    button.SetDroppedDown(pPopup);
    EXPECT_EQ(nullptr, pPopup->ParentRibbonElement);
    EXPECT_TRUE(button.IsDroppedDown());
    pPopup->SetParentRibbonElement(&button);
    button.SetDroppedDown(NULL);
    EXPECT_FALSE(button.IsDroppedDown());
    EXPECT_EQ(nullptr, button.popupMenu);
    // SetDroppedDown(NULL) clears the button's side alone. The popup's pointer back is cleared by
    // hand, so that deleting the popup finds no button to deal with.
    pPopup->ParentRibbonElement = NULL;
    delete pPopup;
}

TEST_F(Buttons, ChosenCommandEndsTheDropDown)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    button.SetMenu(TwoItemMenu(), FALSE, FALSE, TRUE);
    Place(button, CRect(10, 30, 90, 52));
    // Opens the drop-down directly, without a mouse press or a key tip.
    button.OnShowPopupMenu();
    CUIXPopupMenu* pPopup = button.popupMenu;
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_GT(pBar->GetCount(), 0);
    // Runs item 0, Find, as if the user had chosen it. Neither the popup nor its bar is used after
    // this, since the command closes them.
    pBar->InvokeItemCommand(pBar->GetButton(0)->CommandId, pBar->GetButton(0));
    Pump();
    EXPECT_FALSE(button.IsDroppedDown());
    EXPECT_EQ(nullptr, button.popupMenu);
    // The item's command reaches the frame, and the button's own ID_TEST_NEW does not.
    EXPECT_EQ(std::vector<UINT>{ID_TEST_FIND}, frame.commands);
}

// A menu whose window cannot be made has deleted itself: the button keeps no pointer to it and opens the next
// menu as usual (run under the heap checks too).
TEST_F(Buttons, AMenuWhoseWindowFailsLeavesNoPointerBehind)
{
    CUIXRibbonButton button(ID_TEST_FIND, _T("Find"));
    button.SetMenu(TwoItemMenu(), FALSE, FALSE, TRUE);
    Place(button, CRect(60, 30, 100, 90));
    {
        FailedCreation failure(RUNTIME_CLASS(CUIXPopupMenu));
        button.OnKeyTip(FALSE);
        // Exactly one creation was tried and failed, so the checks after the block really look at
        // the state that a failed window leaves.
        EXPECT_EQ(1, failure.failures);
    }
    EXPECT_EQ(nullptr, button.popupMenu);
    EXPECT_FALSE(button.IsDroppedDown());
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());

    // The failure ended with the block above, so the same call on the same button now succeeds; a
    // stale popup pointer would get in its way here.
    EXPECT_TRUE(button.OnKeyTip(FALSE));
    ASSERT_TRUE(button.IsDroppedDown());
    EXPECT_EQ(CUIXPopupMenu::GetActivePopupMenu(), button.popupMenu);
    button.ClosePopupMenu();
    Pump();
    EXPECT_EQ(nullptr, button.popupMenu);
}

TEST_F(Buttons, KeyTips)
{
    // Without a menu: executed at once.
    CUIXRibbonButton plain(ID_TEST_NEW, _T("New"));
    Place(plain, CRect(10, 30, 50, 90));
    // TRUE tells the ribbon that the key tip is dealt with and key-tip mode can end. FALSE means
    // it does not end here, whether because the button is disabled or because a popup of sub-items
    // goes on with it.
    EXPECT_TRUE(plain.OnKeyTip(FALSE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    plain.disabled = TRUE;
    EXPECT_FALSE(plain.OnKeyTip(FALSE));

    // A menu handle: the drop-down opens with its first item selected, and key-tip mode ends.
    CUIXRibbonButton menuButton(ID_TEST_FIND, _T("Find"));
    menuButton.SetMenu(TwoItemMenu(), FALSE, FALSE, TRUE);
    Place(menuButton, CRect(60, 30, 100, 90));
    EXPECT_TRUE(menuButton.OnKeyTip(FALSE));
    ASSERT_TRUE(menuButton.IsDroppedDown());
    EXPECT_EQ(0, menuButton.popupMenu->GetMenuBar()->GetHighlightedButton());
    // With the drop-down already open, the answer stays the same.
    EXPECT_TRUE(menuButton.OnKeyTip(FALSE));
    menuButton.ClosePopupMenu();
    Pump();

    // Sub-items: key-tip mode goes on inside their popup.
    CUIXRibbonButton subButton(ID_TEST_PASTE, _T("Paste"));
    subButton.AddSubItem(new CUIXRibbonButton(ID_TEST_NEW, _T("One")));
    Place(subButton, CRect(110, 30, 150, 90));
    EXPECT_FALSE(subButton.OnKeyTip(FALSE));
    // Separate menu keys: the ordinary key tip executes.
    frame.commands.clear();
    // The first key is the button's own and the second is for its menu. Since the menu can then be
    // reached by its own key, the first no longer has to open it.
    subButton.SetKeys(_T("P"), _T("Q"));
    EXPECT_TRUE(subButton.OnKeyTip(FALSE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_PASTE}, frame.commands);
}

// Adds MDI children to the frame. Library children are created through OpenChild; children without
// an object of the library are listed in plainChildren and destroyed by their handles.
class WindowLists : public Buttons
{
protected:
    CUIXMDIChildWnd* OpenChild(LPCTSTR lpszTitle)
    {
        // Not deleted by the tests: an MFC frame window deletes its object when its window is
        // destroyed.
        CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
        // EXPECT rather than ASSERT, because a fatal googletest assertion needs a function that
        // returns void.
        EXPECT_TRUE(pChild->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &frame));
        Pump();
        return pChild;
    }
    void TearDown() override
    {
        while (CMDIChildWnd* pChild = frame.MDIGetActive())
            pChild->DestroyWindow();
        for (HWND hChild : plainChildren)
            ::DestroyWindow(hChild);
        Pump();
        Buttons::TearDown();
    }
    std::vector<HWND> plainChildren;
};

TEST_F(WindowLists, ThreeLibraryChildren)
{
    OpenChild(_T("Alpha"));
    OpenChild(_T("Beta"));
    CUIXMDIChildWnd* pGamma = OpenChild(_T("Gamma"));
    CUIXRibbonButton button(0, _T("Switch Windows"));
    Place(button, CRect(10, 30, 90, 90));
    button.AddSubItem(new CUIXRibbonButton(ID_TEST_NEW, _T("New Window")));
    button.SetWindowList(TRUE);
    // The second pass proves that refilling replaces the earlier window entries: the count stays
    // at 5 (the button's own item, a separator and three windows) instead of growing.
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        button.FillWindowList();
        const CUIXRibbonElementArray& items = button.GetSubItems();
        ASSERT_EQ(5, items.GetSize());
        EXPECT_EQ(ID_TEST_NEW, items[0]->GetID());
        ASSERT_TRUE(items[1]->IsKindOf(RUNTIME_CLASS(CUIXRibbonSeparator)));
        EXPECT_TRUE(((CUIXRibbonSeparator*)items[1])->horizontal);
        // In z-order: the active child first.
        const LPCTSTR labels[3] = {_T("&1 Gamma"), _T("&2 Beta"), _T("&3 Alpha")};
        for (int i = 0; i < 3; i++) {
            const CUIXBaseRibbonElement* pEntry = items[2 + i];
            // The entries share one command ID, so the ID does not tell the windows apart; the
            // window handle kept in userData does.
            EXPECT_EQ(CUIXBaseRibbonElement::kWindowListCommand, pEntry->GetID());
            EXPECT_EQ(CString(labels[i]), pEntry->GetText());
            EXPECT_EQ(i == 0, pEntry->IsChecked());
            EXPECT_TRUE(pEntry->noLargeMode);
            EXPECT_EQ(&ribbon, pEntry->GetRibbonBar());
        }
        EXPECT_EQ((DWORD_PTR)pGamma->GetSafeHwnd(), items[2]->userData);
    }
    // The separator and the three windows, without the button's own item. This is the number a
    // refill has to take off the end of the list before adding anew.
    EXPECT_EQ(4, button.windowEntries);
    // The windows dialog, offered always.
    frame.SetWindowsDialog(ID_TEST_PASTE, _T("&Windows..."), TRUE);
    button.FillWindowList();
    // 1 own item + 1 separator + 3 windows + 1 for the dialog = 6, with the dialog last.
    ASSERT_EQ(6, button.GetSubItems().GetSize());
    EXPECT_EQ(ID_TEST_PASTE, button.GetSubItems()[5]->GetID());
    EXPECT_EQ(CString(_T("&Windows...")), button.GetSubItems()[5]->GetText());
}

TEST_F(WindowLists, FirstChildNotALibraryChild)
{
    OpenChild(_T("Alpha"));
    // A plain MDI child on top of the z-order.
    MDICREATESTRUCT mcs = {};
    mcs.szClass = _T("MDIClientTestChild");
    WNDCLASS wc = {};
    // The system's default procedure is enough for a working MDI child that has no object of the
    // library behind it.
    wc.lpfnWndProc = ::DefMDIChildProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = mcs.szClass;
    ::RegisterClass(&wc);
    mcs.szTitle = _T("Plain");
    mcs.hOwner = AfxGetInstanceHandle();
    mcs.x = mcs.y = 0;
    mcs.cx = 200;
    mcs.cy = 100;
    HWND hPlain = (HWND)::SendMessage(frame.m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    ASSERT_NE(nullptr, hPlain);
    // Recorded before the next ASSERT, so that TearDown destroys the window even if the test stops
    // there.
    plainChildren.push_back(hPlain);
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)hPlain, 0);
    ::SetWindowPos(hPlain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    // GW_CHILD gives the topmost child. Without this precondition the numbering below would prove
    // nothing.
    ASSERT_EQ(hPlain, ::GetWindow(frame.m_hWndMDIClient, GW_CHILD));

    CUIXRibbonButton button(0, _T("Switch Windows"));
    Place(button, CRect(10, 30, 90, 90));
    button.SetWindowList(TRUE);
    button.FillWindowList();
    const CUIXRibbonElementArray& items = button.GetSubItems();
    // The plain child is left out, and there is no separator because the button has no items of
    // its own to set apart.
    ASSERT_EQ(1, items.GetSize());
    // The number counts the place in the z-order: the plain child uses up 1 although it is not
    // listed, so Alpha gets 2. It is not checked, since the active window is the plain one.
    EXPECT_EQ(CString(_T("&2 Alpha")), items[0]->GetText());
    EXPECT_FALSE(items[0]->IsChecked());
}

TEST_F(Buttons, DrawnInTheirModes)
{
    // Large, compact, intermediate, a split button and a disabled one, drawn as the plain look lays them out.
    struct Case
    {
        LPCTSTR label;
        // Indexes into the category's small and large strips; -1 for no image of that size.
        int small, large;
        Mode mode;
        BOOL menu, disabled, hot;
        CRect rect;
        // Where the top left of the image is expected. A large image is centred across: for Paste
        // 4 + (50 - 32) / 2 = 13, for Print 226 + 9 = 235. A small one sits 3 pixels in from the
        // left and the top: for Cut 60 + 3 = 63 and 4 + 3 = 7.
        CPoint image;
        COLORREF colour;
    } cases[] = {
        {_T("Paste"), 0, 0, Mode::regular, FALSE, FALSE, TRUE, CRect(4, 4, 54, 70), CPoint(13, 7), kYellow},
        {_T("Cut"), 1, -1, Mode::compact, FALSE, FALSE, FALSE, CRect(60, 4, 130, 26), CPoint(63, 7), kGreen},
        {_T("Copy"), 2, -1, Mode::intermediate, FALSE, FALSE, FALSE, CRect(60, 28, 84, 50), CPoint(63, 31), kBlue},
        {_T("Find"), 1, -1, Mode::compact, TRUE, FALSE, TRUE, CRect(140, 4, 220, 26), CPoint(143, 7), kGreen},
        {_T("Print"), 0, 1, Mode::regular, FALSE, TRUE, FALSE, CRect(226, 4, 276, 70), CPoint(235, 7), kCyan},
    };
    // The light grey ground differs from the colours looked for, so an image that was not drawn
    // fails the check.
    Canvas canvas(290, 80, RGB(236, 236, 236));
    CFont* pOldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    std::vector<std::unique_ptr<CUIXRibbonButton>> buttons;
    for (const Case& c : cases) {
        buttons.emplace_back(new CUIXRibbonButton(ID_TEST_NEW, c.label, c.small, c.large));
        CUIXRibbonButton& button = *buttons.back();
        button.SetParentCategory(&category);
        if (c.menu)
            button.SetMenu(TwoItemMenu(), TRUE, FALSE, TRUE);
        Place(button, c.rect);
        button.compactMode = c.mode == Mode::compact;
        button.intermediateMode = c.mode == Mode::intermediate;
        button.disabled = c.disabled;
        button.highlighted = c.hot;
        // The mode flags were set after Place, so the layout is worked out again, this time with
        // the device context whose font the labels are drawn in.
        button.OnAfterChangeRect(&canvas.dc);
        button.OnDraw(&canvas.dc);
    }
    // Checked only after all the buttons are drawn, so one that paints over its neighbour is
    // noticed too.
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.label));
        // Eight pixels in is the middle of a small image and still well inside a large one; for
        // Paste that is (21, 15).
        const COLORREF clr = canvas.At(c.image.x + 8, c.image.y + 8);
        if (c.disabled)
            EXPECT_NE(c.colour, clr);
        else
            EXPECT_EQ(c.colour, clr);
    }
    // The old font goes back before the canvas and its device context are destroyed.
    canvas.dc.SelectObject(pOldFont);
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0)
        canvas.Save(CString(szFolder) + _T("\\ribbon_buttons.bmp"));
}

TEST(RibbonButton, ReplaceSubitemTwoLevelsDeep)
{
    CUIXRibbonButton top(ID_TEST_NEW, _T("Top"));
    CUIXRibbonButton* pMiddle = new CUIXRibbonButton(ID_TEST_FIND, _T("Middle"));
    pMiddle->AddSubItem(new CUIXRibbonButton(ID_TEST_PASTE, _T("Deep"), 2, -1));
    // Put before Middle, so that the search has to get past an item that does not match and then
    // go down a level.
    top.AddSubItem(new CUIXRibbonButton(ID_TEST_PROMPT, _T("Sibling")));
    top.AddSubItem(pMiddle);
    // Created empty: the ID, text and image index checked below are all taken over from the
    // element it replaces.
    CUIXRibbonButton* pNew = new CUIXRibbonButton;
    EXPECT_TRUE(top.ReplaceSubitemByID(ID_TEST_PASTE, pNew, FALSE));
    ASSERT_EQ(pNew, pMiddle->GetSubItems()[0]);
    EXPECT_EQ(ID_TEST_PASTE, pNew->GetID());
    EXPECT_EQ(CString(_T("Deep")), pNew->GetText());
    EXPECT_EQ(2, pNew->GetImageIndex(FALSE));
    EXPECT_EQ(pNew, top.FindByID(ID_TEST_PASTE));
    CUIXRibbonButton other;
    // No element has this ID, so nothing is replaced and the tree keeps no pointer to the local
    // button.
    EXPECT_FALSE(top.ReplaceSubitemByID(12345, &other, TRUE));
}

} // namespace

// An element in quick-access mode has no images of its own: it shows the image of its command's element on the
// pages, in its own state, and none when no page has the command.
TEST_F(Buttons, InQuickAccessModeTheImageIsThatOfTheCommandOnThePages)
{
    // The page has to belong to the ribbon, because the quick-access element looks for its command
    // over the ribbon's pages.
    CUIXRibbonCategory* pHome = new CUIXRibbonCategory(NULL, _T("Home"));
    ribbon.AddCategory(pHome);
    LoadTestStrips(*pHome);
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Find"));
    pHome->AddPanel(pPanel);
    CUIXRibbonButton* pOnPage = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"), 1, 0);
    pPanel->Add(pOnPage);

    CUIXRibbonButton quick(ID_TEST_FIND, _T("Find"));
    // The way to the pages: this element has neither an image index nor a category of its own.
    quick.SetParentRibbonBar(&ribbon);
    quick.SetQuickAccessMode();
    EXPECT_EQ(CSize(16, 16), quick.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    EXPECT_EQ(CSize(32, 32), quick.GetImageSize(CUIXBaseRibbonElement::imageLarge));
    EXPECT_TRUE(quick.HasImage(CUIXBaseRibbonElement::imageSmall));
    BOOL bSmall = FALSE;
    EXPECT_EQ(CSize(16, 16), quick.GetImageSizeEx(bSmall));
    EXPECT_TRUE(bSmall);
    Canvas page(20, 20), shown(20, 20), greyed(20, 20);
    pOnPage->DrawImage(&page.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    quick.DrawImage(&shown.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    EXPECT_EQ(kGreen, shown.At(15, 15));
    // Compared with the page's own drawing pixel by pixel, so position and corner must match as
    // well as the colour.
    EXPECT_EQ(0, DifferentPixels(page, shown));
    quick.disabled = TRUE;
    quick.DrawImage(&greyed.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    EXPECT_NE(kGreen, greyed.At(8, 8)) << "drawn disabled, as the quick-access element is";
    EXPECT_FALSE(pOnPage->IsDisabled()) << "the page's element keeps its state";

    // The one page of this test holds just the Find command, so the search for this one comes back
    // empty.
    CUIXRibbonButton nowhere(ID_TEST_PASTE, _T("Paste"));
    nowhere.SetParentRibbonBar(&ribbon);
    nowhere.SetQuickAccessMode();
    EXPECT_EQ(CSize(0, 0), nowhere.GetImageSize(CUIXBaseRibbonElement::imageSmall));
    EXPECT_FALSE(nowhere.HasImage(CUIXBaseRibbonElement::imageSmall));
    Canvas none(20, 20);
    nowhere.DrawImage(&none.dc, CUIXBaseRibbonElement::imageSmall, CRect(0, 0, 16, 16));
    EXPECT_EQ(20 * 20, none.Count(kWhite));
}

} // namespace button_test
