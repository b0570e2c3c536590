// The ribbon panel: caption and key-tip keys from its name, default-button ids, copies for popups.
#include "UIXRibbonLabel.h"
#include "UIXRibbonSeparator.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

TEST(RibbonPanel, NameHoldsCaptionAndKeys)
{
    CUIXRibbonPanel font(_T("Font\nFN"));
    EXPECT_EQ(CString(_T("Font")), font.name);
    EXPECT_EQ(CString(_T("Font")), font.GetDefaultButton().text);
    EXPECT_EQ(CString(_T("FN")), font.GetDefaultButton().keys);
    EXPECT_EQ(&font, font.GetDefaultButton().GetParentPanel());
    EXPECT_EQ(&font, font.GetLaunchButton().GetParentPanel());

    CUIXRibbonPanel plain(_T("Clipboard"));
    EXPECT_EQ(CString(_T("Clipboard")), plain.name);
    EXPECT_TRUE(plain.GetDefaultButton().keys.IsEmpty());
}

TEST(RibbonPanel, DefaultButtonIdsCountDownAndSkipTheRibbonsOwn)
{
    std::vector<std::unique_ptr<CUIXRibbonPanel>> panels;
    int nPrevious = 0;
    for (int i = 0; i < 120; i++) {
        panels.emplace_back(new CUIXRibbonPanel(_T("P")));
        const int nId = (int)panels.back()->GetDefaultButton().id;
        EXPECT_LE(nId, CUIXRibbonPanel::kFirstDefaultButtonId);
        EXPECT_FALSE(nId <= -102 && nId >= -108) << nId;
        if (i > 0) {
            EXPECT_EQ(nPrevious == -101 ? -109 : nPrevious - 1, nId);
        }
        nPrevious = nId;
    }
}

TEST(RibbonPanel, DynamicCreation)
{
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CUIXRibbonPanel)->CreateObject());
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CUIXBaseAccessibleObject)));
}

TEST(RibbonPanel, CopyAppendsWidthsAndCopiesMembersByTheirClass)
{
    CUIXRibbonCategory category;
    CUIXRibbonPanel source(_T("Paragraph"));
    source.SetParentCategory(&category);
    source.maxRows = 2;
    source.alignByColumn = FALSE;
    source.widths.Add(200);
    source.widths.Add(120);
    source.Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    source.Add(new CUIXRibbonSeparator);
    source.Add(new CUIXRibbonLabel(_T("Spacing")));
    source.GetLaunchButton().id = ID_TEST_FIND;

    CUIXRibbonPanel copy;
    copy.widths.Add(300);
    copy.CopyFrom(source);
    ASSERT_EQ(3, copy.widths.GetSize());
    EXPECT_EQ(300, copy.widths[0]);
    EXPECT_EQ(200, copy.widths[1]);
    EXPECT_EQ(120, copy.widths[2]);
    EXPECT_EQ(2, copy.maxRows);
    EXPECT_FALSE(copy.alignByColumn);
    EXPECT_EQ(&category, copy.parentCategory);
    EXPECT_EQ(CString(_T("Paragraph")), copy.name);
    ASSERT_EQ(3, copy.GetCount());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(source.GetElement(i)->GetRuntimeClass(), copy.GetElement(i)->GetRuntimeClass());
        EXPECT_NE(source.GetElement(i), copy.GetElement(i));
        EXPECT_EQ(source.GetElement(i), copy.GetElement(i)->original);
    }
    EXPECT_EQ((UINT)ID_TEST_FIND, copy.GetLaunchButton().id);
    EXPECT_EQ(&source.GetLaunchButton(), copy.GetLaunchButton().original);
    // The copy's own collapsed button keeps its own id.
    EXPECT_NE(source.GetDefaultButton().id, copy.GetDefaultButton().id);
    // Outside a popup there is no owner button.
    EXPECT_EQ(nullptr, copy.GetPopupOwnerButton());
}

} // namespace
