// The 2007 look's ribbon button faces by direct calls into 32-bit DIB sections, with renderers whose pixels tell
// the image drawn: the small or big face of a plain button by its height against the small face's, the frame
// round a collapsed-panel button's small image, and the image strip a quick access copy of that button shows.
#include "UIXRibbonButton.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonPanel.h"

#include "look2007_testing.h"
#include "ribbon_look_testing.h"

#include <gtest/gtest.h>

namespace {

const BYTE kTagIcon = 70, kTagQATIcon = 71, kTagSmall = 72, kTagBig = 73;

} // namespace

// The frame spans the small image's width plus 11 on each side around the button's centre, from 3 below the
// button's top to 25 below it plus the image's height; a quick access copy shows its strip along its bottom
// instead, one pixel in from the sides, as high as the strip's image or half the button when that is lower.
TEST_F(FullStyle2007Test, CollapsedPanelIconFrameAndQuickAccessStrip)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtnDefaultIcon, kTagIcon, 1, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnDefaultQATIcon, kTagQATIcon, 1, CSize(8, 12));
    vm->m_ctrlRibbonBtnDefaultQAT.CleanUp();
    CUIXRibbonPanel panel(_T(""));
    CUIXRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    const CSize sizeImage = button.GetImageSize(CUIXBaseRibbonElement::imageSmall);

    button.rect.SetRect(10, 5, 70, 85);
    Canvas canvas(90, 100, kCanvas);
    vm->OnDrawRibbonDefaultPanelButton(&canvas.dc, &button);
    const int xLeft = 40 - sizeImage.cx / 2 - 11, xRight = xLeft + sizeImage.cx + 22;
    const int yTop = 5 + 3, yBottom = 5 + sizeImage.cy + 25;
    EXPECT_EQ(0, CodedState(canvas.At(xLeft, yTop), kTagIcon));
    EXPECT_EQ(0, CodedState(canvas.At(xRight - 1, yBottom - 1), kTagIcon));
    EXPECT_EQ(-1, CodedState(canvas.At(xLeft - 1, yTop), kTagIcon));
    EXPECT_EQ(-1, CodedState(canvas.At(xLeft, yTop - 1), kTagIcon));
    EXPECT_EQ(-1, CodedState(canvas.At(xRight, yBottom - 1), kTagIcon));
    EXPECT_EQ(-1, CodedState(canvas.At(xRight - 1, yBottom), kTagIcon));
    EXPECT_EQ(-1, CodedState(canvas.At(40, 84), kTagQATIcon));

    const struct {
        int height, stripTop;   // the button's height and the strip's top below the button's top
    } cases[] = {{30, 18}, {10, 5}};
    button.quickAccessCopy = TRUE;
    for (const auto& c : cases) {
        button.rect.SetRect(10, 5, 40, 5 + c.height);
        Canvas copy(60, 50, kCanvas);
        vm->OnDrawRibbonDefaultPanelButton(&copy.dc, &button);
        EXPECT_EQ(0, CodedState(copy.At(11, 5 + c.stripTop), kTagQATIcon)) << c.height;
        EXPECT_EQ(0, CodedState(copy.At(38, 5 + c.height - 1), kTagQATIcon)) << c.height;
        EXPECT_EQ(-1, CodedState(copy.At(11, 5 + c.stripTop - 1), kTagQATIcon)) << c.height;
        EXPECT_EQ(-1, CodedState(copy.At(10, 5 + c.height - 1), kTagQATIcon)) << c.height;
        EXPECT_EQ(-1, CodedState(copy.At(39, 5 + c.height - 1), kTagQATIcon)) << c.height;
        EXPECT_EQ(-1, CodedState(copy.At(25, 4 + c.height / 2), kTagIcon)) << c.height;
    }
    button.quickAccessCopy = FALSE;
}

// A hot plain button takes the big face once it is more than one and a half times as high as the small face's
// image: a 40-pixel button against a 22-pixel small face does, a 33-pixel one does not.
TEST_F(FullStyle2007Test, PlainButtonFaceByHeight)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtn[0], kTagSmall, 4, CSize(8, 22));
    MakeCodedRenderer(vm->m_ctrlRibbonBtn[1], kTagBig, 4, CSize(8, 40));
    CUIXRibbonButton button;
    button.highlighted = TRUE;
    const struct {
        int height;
        BYTE tag;
    } cases[] = {{22, kTagSmall}, {33, kTagSmall}, {34, kTagBig}, {40, kTagBig}};
    for (const auto& c : cases) {
        button.rect.SetRect(2, 2, 40, 2 + c.height);
        Canvas canvas(44, 46, kCanvas);
        vm->OnFillRibbonButton(&canvas.dc, &button);
        // Hot: image 0 of the face chosen.
        EXPECT_EQ(0, CodedState(canvas.At(20, 2 + c.height / 2), c.tag)) << c.height;
        EXPECT_EQ(kCanvas, canvas.At(20, 2 + c.height)) << c.height;
    }
}
