// The colour menu button: its colour stripe (height, colour, frame), colours kept in step across buttons and
// colour bars of one command, the colour taken from a sibling after loading, damaged archives, document colours
// asked of the frame, and the popup with its other-colours dialog.
#include "UIXColorBar.h"
#include "UIXColorMenuButton.h"
#include "UIXColorPopup.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

#include "bars_testing.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"
#include "uilib_testing.h"

#include <afxole.h>

#include <algorithm>
#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace color_menu_button_test {

namespace {

const UINT kCmd = 4700;
// For the button that must not follow the colour of the others.
const UINT kOtherCmd = 4701;
// Differs from the stripe colours in the cases, so that image rows and stripe rows can be counted
// apart.
const COLORREF kImageColor = RGB(0, 200, 0);

// A frame that answers the document-colours request with two colours and remembers the command it was asked for.
class CDocumentColorsFrame : public CCommandsFrame
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // wParam carries the command and lParam a list that belongs to the sender and is filled in
        // place. Returning here keeps the request from the base class.
        if (message == UIXTOOLBAR__GETDOCUMENTCOLORS) {
            askedFor = (UINT)wParam;
            auto* pList = reinterpret_cast<CList<COLORREF, COLORREF>*>(lParam);
            pList->AddTail(RGB(10, 20, 30));
            pList->AddTail(RGB(40, 50, 60));
            return 0;
        }
        return CCommandsFrame::WindowProc(message, wParam, lParam);
    }
    // 0 means not asked; the document-colours test sets it back to 0 between its two popups.
    UINT askedFor = 0;
};

// A colour button whose dialog answers with a fixed colour.
class CAnsweringColorMenuButton : public CUIXColorMenuButton
{
    // Gives the class its own runtime class and archive form, so that a button created through
    // them is of this type and keeps the answering dialog.
    DECLARE_SERIAL(CAnsweringColorMenuButton)
public:
    BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes) override
    {
        openedWith = colorDefault;
        colorRes = RGB(77, 66, 55);
        return TRUE;
    }
    // Static because the button on the bar is a copy of the test's source: the dialog runs on the
    // copy, and the test reads the colour through the class.
    static COLORREF openedWith;
};
// With VERSIONABLE_SCHEMA an object stored under another schema number is left to Serialize
// instead of being refused by the archive.
IMPLEMENT_SERIAL(CAnsweringColorMenuButton, CUIXColorMenuButton, VERSIONABLE_SCHEMA | 1)
COLORREF CAnsweringColorMenuButton::openedWith = (COLORREF)-2;

// Draws buttons straight onto a canvas, without a toolbar or a frame, from an image list holding
// one plain green image of 16 by 15 pixels at index 0.
class ColorStripeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Canvas strip(16, 15, kImageColor);
        // The list is given a DIB section copy of the canvas bitmap. The test owns hStrip and
        // deletes it after AddBitmap, while the canvas keeps its own bitmap.
        HBITMAP hStrip = (HBITMAP)::CopyImage(strip.bitmap.GetSafeHandle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        ASSERT_TRUE(images.SetImageSize(CSize(16, 15)));
        ASSERT_GE(images.AddBitmap(hStrip), 0);
        ::DeleteObject(hStrip);
    }
    void TearDown() override
    {
        // Both settings outlive a test: one is static, the other sits in the shared visual
        // manager. The saved value was read when the fixture was constructed, before a test could
        // change it.
        CUIXToolBar::LargeIcons = FALSE;
        CUIXVisualManager::GetInstance()->singleLineMenuBorders = savedFlatLook;
    }
    void Draw(CUIXColorMenuButton& button, Canvas& canvas)
    {
        UIX_IMAGE_DRAW_STATE state;
        // Drawing from the list has to stand between BeginDraw and EndDraw with the same state. A
        // failed assertion leaves only this helper, so the test then goes on to its own checks.
        ASSERT_TRUE(images.BeginDraw(state));
        button.OnDraw(&canvas.dc, CRect(0, 0, canvas.Width(), canvas.Height()), &images, TRUE, FALSE, FALSE, TRUE,
                      TRUE);
        images.EndDraw(state);
    }
    // A column through the middle of the drawn image; 0 when no image shows.
    static int FindImageColumn(const Canvas& canvas)
    {
        // Goes column by column from the left, so the first hit is on the image's left edge, and 8
        // is half of its 16 pixels. A found column is at least 8, which leaves 0 free to mean
        // none.
        for (int x = 0; x < canvas.Width(); x++)
            for (int y = 0; y < canvas.Height(); y++)
                if (canvas.At(x, y) == kImageColor)
                    return x + 8;
        return 0;
    }
    // The rows of the column that hold the colour, as (first, count); (-1, 0) when none does.
    static std::pair<int, int> Rows(const Canvas& canvas, int x, COLORREF color)
    {
        int nFirst = -1;
        int nCount = 0;
        for (int y = 0; y < canvas.Height(); y++)
            if (canvas.At(x, y) == color) {
                if (nFirst < 0)
                    nFirst = y;
                // Counts matching rows after a gap too, so a broken stripe gives the total of its
                // parts and not the length of the first.
                nCount++;
            }
        return {nFirst, nCount};
    }

    TestColors colors;
    CommandImagesScope commandImages;
    CUIXToolBarImages images;
    BOOL savedFlatLook = CUIXVisualManager::GetInstance()->singleLineMenuBorders;
};

class ColorMenuButtonTest : public TwoBarsTest
{
protected:
    ColorMenuButtonTest() : TwoBarsTest(kCmd, kCmd) {}
    void TearDown() override
    {
        // CustomizeMode is static and would keep popups shut in later tests, so it is cleared
        // before the base class cleans up. The colours recorded by command go last.
        CUIXToolBar::CustomizeMode = FALSE;
        TwoBarsTest::TearDown();
        CUIXColorMenuButton::ColorByCommand.RemoveAll();
    }
    // Gives a button two palette colours and an other-colours entry, but no automatic label and no
    // document colours. The button's Color is not touched and stays automatic, (COLORREF)-1.
    static void Configure(CUIXColorMenuButton& button, UINT uiCmd)
    {
        button.CommandId = uiCmd;
        CArray<COLORREF, COLORREF> palette;
        palette.Add(RGB(255, 0, 0));
        palette.Add(RGB(0, 0, 255));
        button.SetColors(palette);
        button.EnableOtherButton(_T("More..."));
    }
    // A copy of a configured button on the bar.
    CUIXColorMenuButton* PlaceButton(CUIXToolBar& target, UINT uiCmd)
    {
        // This source lives only for the call; the pointer returned is the bar's own copy and
        // holds as long as that button stays on the bar.
        CUIXColorMenuButton button;
        Configure(button, uiCmd);
        return Place(target, button);
    }
};

} // namespace

TEST_F(ColorStripeTest, HeightAndColour)
{
    struct Case
    {
        const char* name;
        BOOL largeIcons, menuMode, disabled, showImage;
        COLORREF color;
        COLORREF expect; // -1: no stripe
        int height;
    };
    // Large icons double the stripe from 5 to 10 rows, but not in menu mode. Color -1 is drawn in
    // AutomaticColor, which is black here because no case sets it.
    const Case cases[] = {
        {"small icons: 5 pixels in the colour", FALSE, FALSE, FALSE, TRUE, RGB(255, 0, 0), RGB(255, 0, 0), 5},
        {"large icons on a toolbar: 10 pixels", TRUE, FALSE, FALSE, TRUE, RGB(255, 0, 0), RGB(255, 0, 0), 10},
        {"large icons in a menu: 5 pixels", TRUE, TRUE, FALSE, TRUE, RGB(255, 0, 0), RGB(255, 0, 0), 5},
        {"automatic: the automatic colour, black", FALSE, FALSE, FALSE, TRUE, (COLORREF)-1, RGB(0, 0, 0), 5},
        {"disabled: the bar shadow", FALSE, FALSE, TRUE, TRUE, RGB(255, 0, 0), TestColors::kBarShadow, 5},
        {"no image: no stripe", FALSE, FALSE, FALSE, FALSE, RGB(255, 0, 0), (COLORREF)-1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXToolBar::LargeIcons = c.largeIcons;
        CUIXColorMenuButton button;
        button.ImageIndex = 0;
        button.ShowImage = c.showImage;
        button.MenuMode = c.menuMode;
        button.Color = c.color;
        if (c.disabled)
            button.Style |= TBBS_DISABLED;
        Canvas canvas(c.menuMode ? 120 : 40, 40, RGB(255, 255, 255));
        Draw(button, canvas);
        if (c.expect == (COLORREF)-1) {
            // The button's colour is red, so without a red pixel there is no stripe. With no image
            // either, the measuring below has nothing to go by.
            EXPECT_EQ(0, canvas.Count(RGB(255, 0, 0)));
            continue;
        }
        if (c.disabled) {
            // The image is greyed; the stripe is in the shadow colour, never in the button's own.
            EXPECT_EQ(0, canvas.Count(RGB(255, 0, 0)));
            // The stripe is 16 by 5 pixels, and its frame takes one pixel on each side, which
            // leaves 14 by 3. More is allowed, as the greyed image may use the shadow colour as
            // well.
            EXPECT_GE(canvas.Count(c.expect), 14 * 3);
            continue;
        }
        // The image's column through its middle: the stripe covers the image's bottom rows and one below,
        // its frame taking the stripe's first and last rows.
        const int x = FindImageColumn(canvas);
        const std::pair<int, int> image = Rows(canvas, x, kImageColor);
        // With no image found x would be 0 and the comparisons below would mean nothing.
        ASSERT_GT(image.second, 0);
        const std::pair<int, int> stripe = Rows(canvas, x, c.expect);
        // The frame takes the top and bottom rows: height 5 leaves 3 rows of colour, height 10
        // leaves 8.
        EXPECT_EQ(c.height - 2, stripe.second);
        // The row right under the visible image belongs to the frame, so the colour starts one row
        // further down.
        EXPECT_EQ(image.first + image.second + 1, stripe.first);
        // The stripe hides height - 1 of the image's 15 rows: 15 - 4 = 11 stay visible at height
        // 5, and 15 - 9 = 6 at height 10.
        EXPECT_EQ(16 - c.height, image.second);
    }
}

TEST_F(ColorStripeTest, FlatLookFramesOnlyTheBarFaceColour)
{
    CUIXVisualManager::GetInstance()->singleLineMenuBorders = TRUE;
    struct Case
    {
        const char* name;
        COLORREF color;
        // How many of the five rows from the top of the stripe hold the button's colour.
        int colorRows;
        COLORREF topRow;
    };
    // The white stripe starts with its own colour and fills 4 of the five rows. The one in the
    // bar's face colour gets a frame, so its top row is the dark shadow and 3 rows of colour
    // remain.
    const Case cases[] = {
        {"white on a grey bar: no frame", RGB(255, 255, 255), 4, RGB(255, 255, 255)},
        {"the bar face colour: a dark frame", TestColors::kBarFace, 3, TestColors::kBarDarkShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXColorMenuButton button;
        button.ImageIndex = 0;
        button.Color = c.color;
        // Neither stripe has this background colour, so bare canvas is not counted as stripe.
        Canvas canvas(40, 40, RGB(1, 1, 1));
        Draw(button, canvas);
        const int x = FindImageColumn(canvas);
        const std::pair<int, int> image = Rows(canvas, x, kImageColor);
        ASSERT_GT(image.second, 0);
        // Only the image rows still showing are counted, so the first row plus the count is the
        // top row of the stripe.
        const int yStripe = image.first + image.second;
        EXPECT_EQ(c.topRow, canvas.At(x, yStripe));
        int nRows = 0;
        for (int y = yStripe; y < yStripe + 5; y++)
            nRows += canvas.At(x, y) == c.color;
        EXPECT_EQ(c.colorRows, nRows);
    }
}

TEST_F(ColorMenuButtonTest, SetColorKeepsTheCommandInStep)
{
    CUIXColorMenuButton* pFirst = PlaceButton(bar, kCmd);
    CUIXColorMenuButton* pSecond = PlaceButton(other, kCmd);
    CUIXColorMenuButton* pThird = PlaceButton(other, kCmd);
    CUIXColorMenuButton* pUnrelated = PlaceButton(other, kOtherCmd);
    ASSERT_TRUE(pFirst && pSecond && pThird && pUnrelated);
    CUIXColorBar colorBar;
    // Created without WS_VISIBLE: a colour bar of the command must follow even when it is not
    // shown.
    ASSERT_TRUE(colorBar.CreatePaletteBar(&frame, WS_CHILD | CBRS_ALIGN_TOP, kCmd));
    colorBar.CommandId = kCmd;

    // TRUE carries the colour to the buttons of kCmd on both bars and to the colour bar. The
    // button of the other command keeps the automatic -1.
    pFirst->SetColor(RGB(255, 0, 0), TRUE);
    for (CUIXColorMenuButton* pButton : {pFirst, pSecond, pThird})
        EXPECT_EQ(RGB(255, 0, 0), pButton->Color);
    EXPECT_EQ((COLORREF)-1, pUnrelated->Color);
    EXPECT_EQ(RGB(255, 0, 0), colorBar.GetColor());

    // FALSE changes this button alone, yet the colour is still recorded for the command. The
    // record and the other buttons can therefore differ, as the checks below show.
    pSecond->SetColor(RGB(0, 0, 255), FALSE);
    EXPECT_EQ(RGB(0, 0, 255), pSecond->Color);
    EXPECT_EQ(RGB(255, 0, 0), pFirst->Color);
    EXPECT_EQ(RGB(255, 0, 0), pThird->Color);
    EXPECT_EQ(RGB(255, 0, 0), colorBar.GetColor());
    COLORREF recorded = 0;
    ASSERT_TRUE(CUIXColorMenuButton::ColorByCommand.Lookup(kCmd, recorded));
    EXPECT_EQ(RGB(0, 0, 255), recorded);
    colorBar.DestroyWindow();
}

TEST_F(ColorMenuButtonTest, LoadedButtonTakesASiblingsColour)
{
    struct Case
    {
        const char* name;
        COLORREF sibling;
        COLORREF expect;
    };
    const Case cases[] = {{"a red sibling", RGB(255, 0, 0), RGB(255, 0, 0)},
                          {"automatic siblings leave automatic", (COLORREF)-1, (COLORREF)-1}};
    CUIXColorMenuButton* pSibling = PlaceButton(bar, kCmd);
    ASSERT_NE(nullptr, pSibling);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the field, because SetColor would also record the colour for the
        // command, and the loaded button might then have it from there.
        pSibling->Color = c.sibling;
        // The source is never given a colour, so red in the loaded button can only come from the
        // sibling on the bar. The columns, palette, labels and automatic colour come from the
        // archive.
        CUIXColorMenuButton source;
        Configure(source, kCmd);
        source.Columns = 3;
        source.AutomaticColor = RGB(9, 9, 9);
        const std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
        CUIXColorMenuButton loaded;
        LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.expect, loaded.Color);
        EXPECT_EQ(3, loaded.Columns);
        EXPECT_EQ(RGB(9, 9, 9), loaded.AutomaticColor);
        ASSERT_EQ(2, loaded.Colors.GetSize());
        EXPECT_EQ(RGB(0, 0, 255), loaded.Colors[1]);
        EXPECT_TRUE(loaded.ShowOther);
        EXPECT_EQ(CString(_T("More...")), loaded.OtherLabel);
    }
}

TEST_F(ColorMenuButtonTest, NegativeColourCountIsDamagedData)
{
    CUIXColorMenuButton button;
    Configure(button, kCmd);
    CArray<COLORREF, COLORREF> one;
    one.Add(RGB(0xAB, 0xCD, 0xEF));
    button.SetColors(one);
    // The class goes in front of the object, since a reader of drag data must learn from it what
    // to create. The direct read below takes it off with ReadClass first.
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CUIXColorMenuButton));
        button.Serialize(ar);
    });
    // The count 1 and the only colour, side by side as little-endian 32-bit values. Filling the
    // first four bytes with FF makes the count -1.
    const std::vector<BYTE> pattern = {1, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0};
    auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    ASSERT_NE(bytes.end(), it);
    std::fill(it, it + 4, 0xFF);

    // Read directly: an archive exception, as for any damage.
    int nCause = -1;
    try {
        LoadFromBytes(bytes, [&](CArchive& ar) {
            ar.ReadClass();
            CUIXColorMenuButton loaded;
            loaded.Serialize(ar);
        });
    } catch (CArchiveException* e) {
        nCause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::badIndex, nCause);

    // As drag data: no button, and nothing escapes the reader.
    COleDataSource source;
    // Movable global memory, as a transfer by HGLOBAL needs it; the file grows in steps of 4096
    // bytes.
    CSharedFile file(GMEM_MOVEABLE, 4096);
    file.Write(bytes.data(), (UINT)bytes.size());
    // Detach gives the memory up, so the file no longer frees it and the data source takes it
    // over.
    source.CacheGlobalData(CUIXToolbarButton::GetClipboardFormat(), file.Detach());
    COleDataObject data;
    // FALSE means that data does not release the interface when it goes, since it belongs to the
    // local source object.
    data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    EXPECT_EQ(nullptr, CUIXToolbarButton::CreateFromOleData(&data));
}

TEST_F(ColorMenuButtonTest, DocumentColoursComeFromTheFrame)
{
    CDocumentColorsFrame docFrame;
    ASSERT_TRUE(docFrame.Create(NULL, _T("Document"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 400, 300)));
    CUIXToolBar docBar;
    ASSERT_TRUE(docBar.Create(&docFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    CUIXColorMenuButton button;
    Configure(button, kCmd);
    button.EnableDocumentColors(_T("Document colours"));
    docBar.InsertButtonCopy(button);
    // The bar holds a copy of the button, and it is this copy that can reach docFrame through its
    // bar.
    CUIXColorMenuButton* pPlaced = DYNAMIC_DOWNCAST(CUIXColorMenuButton, docBar.GetButton(0));
    ASSERT_NE(nullptr, pPlaced);

    // The popup is built but not opened, so the test owns it and can read its colour bar directly.
    // Building it is what sends the request to the frame.
    std::unique_ptr<CUIXPopupMenu> pPopup(pPlaced->CreatePopupMenu());
    CColorPopup* pColorPopup = DYNAMIC_DOWNCAST(CColorPopup, pPopup.get());
    ASSERT_NE(nullptr, pColorPopup);
    EXPECT_EQ(kCmd, docFrame.askedFor);
    const CUIXColorBar& colorBar = pColorPopup->ColorBar;
    ASSERT_EQ(2, colorBar.DocumentColors.GetCount());
    EXPECT_EQ(RGB(10, 20, 30), colorBar.DocumentColors.GetHead());
    EXPECT_EQ(RGB(40, 50, 60), colorBar.DocumentColors.GetTail());
    EXPECT_EQ(CString(_T("Document colours")), colorBar.DocumentColorsLabel);
    EXPECT_EQ(CString(_T("More...")), colorBar.OtherLabel);
    // Configure sets no automatic label, so the popup's bar has none to show.
    EXPECT_TRUE(colorBar.AutomaticLabel.IsEmpty());
    EXPECT_TRUE(colorBar.InPopupMenu);

    // Without the switch the frame is not asked.
    docFrame.askedFor = 0;
    pPlaced->ShowDocumentColors = FALSE;
    std::unique_ptr<CUIXPopupMenu> pPlain(pPlaced->CreatePopupMenu());
    EXPECT_EQ(0u, docFrame.askedFor);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CColorPopup, pPlain.get())->ColorBar.DocumentColors.IsEmpty());
    docBar.DestroyWindow();
    docFrame.DestroyWindow();
}

TEST_F(ColorMenuButtonTest, NoPopupInCustomizeMode)
{
    CUIXColorMenuButton* pButton = PlaceButton(bar, kCmd);
    ASSERT_NE(nullptr, pButton);
    CUIXToolBar::CustomizeMode = TRUE;
    // The refusal must also leave no popup object on the button. TearDown switches customize mode
    // off again.
    EXPECT_FALSE(pButton->OpenPopupMenu(&bar));
    EXPECT_EQ(nullptr, pButton->PopupMenu);
}

TEST_F(ColorMenuButtonTest, OtherColoursRunTheButtonsDialog)
{
    CAnsweringColorMenuButton source;
    source.CommandId = kCmd;
    CArray<COLORREF, COLORREF> palette;
    palette.Add(RGB(255, 0, 0));
    source.SetColors(palette);
    source.EnableOtherButton(_T("More..."));
    CAnsweringColorMenuButton* pButton = Place(bar, source);
    ASSERT_NE(nullptr, pButton);
    // Makes red the current colour, the one the dialog is expected to open with.
    pButton->SetColor(RGB(255, 0, 0), FALSE);
    ASSERT_TRUE(pButton->OpenPopupMenu(&bar));
    CColorPopup* pPopup = DYNAMIC_DOWNCAST(CColorPopup, pButton->PopupMenu);
    ASSERT_NE(nullptr, pPopup);
    Pump();
    CUIXColorBar& colorBar = pPopup->ColorBar;
    // The other-colours entry is found by its flag, as its place depends on the number of colours.
    // Entries that are not colour cells fail the cast and are skipped.
    CUIXToolbarButton* pOther = NULL;
    for (int i = 0; i < colorBar.GetCount(); i++) {
        CUIXToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CUIXToolBarColorButton, colorBar.GetButton(i));
        if (pCell != NULL && pCell->IsOther)
            pOther = pCell;
    }
    ASSERT_NE(nullptr, pOther);
    // Taken before the click, because choosing a colour closes the popup. Afterwards only this
    // handle is used, and neither pPopup nor colorBar is touched again.
    const HWND hPopup = pPopup->GetSafeHwnd();
    // The click on the popup's bar must reach the override of the button that opened it, and its
    // answer RGB(77, 66, 55) must come back as that button's colour.
    colorBar.HandleButtonClick(pOther);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    // The command is posted.
    Pump();
    EXPECT_EQ(RGB(255, 0, 0), CAnsweringColorMenuButton::openedWith);
    EXPECT_EQ(RGB(77, 66, 55), pButton->Color);
    EXPECT_EQ(nullptr, pButton->PopupMenu);
    // Braces make a vector with the one element kCmd, where parentheses would make kCmd zeros. So
    // exactly one command may have arrived.
    EXPECT_EQ(std::vector<WPARAM>{kCmd}, frame.commands);
}

TEST_F(ColorMenuButtonTest, ParentSetsMenuMode)
{
    CUIXColorMenuButton* pButton = PlaceButton(bar, kCmd);
    ASSERT_NE(nullptr, pButton);
    // A button placed on a toolbar is outside menu mode and has its arrow without the test asking
    // for either.
    EXPECT_FALSE(pButton->MenuMode);
    EXPECT_TRUE(pButton->ShowArrow);
    // The button was given no menu items. Its popup is built from the colours, so it has to count
    // as one that opens without them.
    EXPECT_TRUE(pButton->OpensWithoutItems());
}

} // namespace color_menu_button_test
