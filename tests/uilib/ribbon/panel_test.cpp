// The ribbon panel: caption and key-tip keys from its name, default-button ids, copies for popups.
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonSeparator.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// The text given to the constructor splits at the newline: "Font\nFN" leaves "Font" as the panel's
// name and the default button's text, and "FN" as that button's keys. Text without a newline is
// all caption, so the keys stay empty.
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

// Ids are negative and go down by one for each new panel, except that -102 to -108 are jumped
// over, so the id after -101 is -109.
TEST(RibbonPanel, DefaultButtonIdsCountDownAndSkipTheRibbonsOwn)
{
    // Holding the panels here keeps all 120 alive together, so the ids compared belong to panels
    // that exist at the same time.
    std::vector<std::unique_ptr<CUIXRibbonPanel>> panels;
    int nPrevious = 0;
    for (int i = 0; i < 120; i++) {
        panels.emplace_back(new CUIXRibbonPanel(_T("P")));
        const int nId = (int)panels.back()->GetDefaultButton().id;
        EXPECT_LE(nId, CUIXRibbonPanel::kFirstDefaultButtonId);
        EXPECT_FALSE(nId <= -102 && nId >= -108) << nId;
        // The first id has no predecessor to compare with, so it is checked only against the upper
        // bound and the skipped range.
        if (i > 0) {
            EXPECT_EQ(nPrevious == -101 ? -109 : nPrevious - 1, nId);
        }
        nPrevious = nId;
    }
}

TEST(RibbonPanel, DynamicCreation)
{
    // CreateObject builds the panel from its runtime class alone and hands over ownership, hence
    // the smart pointer.
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CUIXRibbonPanel)->CreateObject());
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CUIXBaseAccessibleObject)));
}

// CopyFrom treats the parts of a panel differently: widths are added behind those already there,
// plain settings are overwritten, and members are created anew from their runtime class.
TEST(RibbonPanel, CopyAppendsWidthsAndCopiesMembersByTheirClass)
{
    CUIXRibbonCategory category;
    CUIXRibbonPanel source(_T("Paragraph"));
    // The panel is only told its category here and not handed over with AddPanel, so it remains a
    // local object of this test.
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
    // A width already present tells appending from replacing: 300 followed by the source's 200 and
    // 120 must give three entries in that order.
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
        // Each copy must have the source member's exact class, be a separate object, and point
        // back to its source through original. The button, separator and label would expose a copy
        // made as one common class.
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

// An insert position may be 0 up to the current count. Insert also accepts -1, while
// InsertSeparator does not.
TEST(RibbonPanel, InsertAndInsertSeparatorIndexRules)
{
    CUIXRibbonCategory category;
    CUIXRibbonPanel panel(_T("Edit"));
    panel.SetParentCategory(&category);
    std::unique_ptr<CUIXRibbonButton> pOutside(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    // Out of range: refused, the element stays the caller's.
    EXPECT_FALSE(panel.Insert(pOutside.get(), 1));
    EXPECT_FALSE(panel.Insert(pOutside.get(), -2));
    EXPECT_EQ(0, panel.GetCount());
    // -1 appends.
    ASSERT_TRUE(panel.Insert(pOutside.release(), -1));
    CUIXRibbonButton* pFirst = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"));
    // Position 0 puts "Find" before "New", which moves to index 1. Inserting also passes the
    // panel's category on to the element.
    ASSERT_TRUE(panel.Insert(pFirst, 0));
    EXPECT_EQ(pFirst, panel.GetElement(0));
    EXPECT_EQ(&category, pFirst->parentCategory);
    // A separator takes no -1.
    EXPECT_FALSE(panel.InsertSeparator(-1));
    // With two elements, 3 lies past the end. Position 1 falls between them and gives "Find",
    // separator, "New".
    EXPECT_FALSE(panel.InsertSeparator(3));
    ASSERT_TRUE(panel.InsertSeparator(1));
    ASSERT_EQ(3, panel.GetCount());
    EXPECT_TRUE(panel.GetElement(1)->IsSeparator());
    EXPECT_FALSE(((CUIXRibbonSeparator*)panel.GetElement(1))->horizontal);
    // Lookup has no special meaning for -1: with three elements, only the indexes 0 to 2 give an
    // element and both neighbours give null.
    EXPECT_EQ(nullptr, panel.GetElement(3));
    EXPECT_EQ(nullptr, panel.GetElement(-1));
    EXPECT_EQ(1, panel.GetIndex(panel.GetElement(1)));
    // The pointer was released into the panel above, so get() is null here and this asks for the
    // index of a null element.
    EXPECT_EQ(-1, panel.GetIndex(pOutside.get()));

    // Inserted while the quick-access flag is set: in quick-access mode.
    panel.quickAccessMembers = TRUE;
    panel.Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste")));
    // The mode is given to an element as it is added. Elements already in the panel when the flag
    // is set keep their old mode, so the flag has to come first.
    EXPECT_TRUE(panel.GetElement(3)->IsQuickAccessMode());
    EXPECT_FALSE(panel.GetElement(0)->IsQuickAccessMode());
}

// Plain buttons do not count towards the switch: the first group leaves alignByColumn set, the
// button after it changes nothing, and the second group clears it. RemoveAll sets it again.
TEST(RibbonPanel, TheSecondMemberOutsideTheColumnsMakesThePanelFlow)
{
    CUIXRibbonPanel panel(_T("Groups"));
    panel.Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    panel.Add(new CUIXRibbonButtonsGroup);
    EXPECT_TRUE(panel.alignByColumn);
    panel.Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    EXPECT_TRUE(panel.alignByColumn);
    panel.Add(new CUIXRibbonButtonsGroup);
    EXPECT_FALSE(panel.alignByColumn);
    panel.Add(new CUIXRibbonButtonsGroup);
    EXPECT_FALSE(panel.alignByColumn);
    // Set by hand so that RemoveAll has a pointer to clear; left in place, it would refer to an
    // element no longer in the panel.
    panel.highlightedElement = panel.GetElement(0);
    panel.RemoveAll();
    EXPECT_TRUE(panel.alignByColumn);
    EXPECT_EQ(0, panel.GetCount());
    EXPECT_EQ(nullptr, panel.highlightedElement);
}

// A panel of the main kind (the application menu's) keeps its default button out of its elements.
class CMainKindPanel : public CUIXRibbonPanel
{
public:
    BOOL IsMainPanel() const override { return TRUE; }
};

// The launch button is listed only when it has a non-zero id, the default button only when the
// panel is not of the main kind. With two added buttons that makes 2+0+1, 2+1+1 and 2+1+0
// elements.
TEST(RibbonPanel, GetElementsNamesTheEmbeddedButtonsByTheirRules)
{
    struct Case
    {
        BOOL mainPanel;
        UINT launchId;
        int count;
        BOOL hasLaunch;
        BOOL hasDefault;
    } cases[] = {{FALSE, 0, 3, FALSE, TRUE}, {FALSE, ID_TEST_PROMPT, 4, TRUE, TRUE}, {TRUE, ID_TEST_PROMPT, 3, TRUE, FALSE}};
    for (const Case& c : cases) {
        std::unique_ptr<CUIXRibbonPanel> pPanel(c.mainPanel ? new CMainKindPanel : new CUIXRibbonPanel(_T("P")));
        pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
        pPanel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        pPanel->GetLaunchButton().id = c.launchId;
        CUIXRibbonElementArray elements;
        pPanel->GetElements(elements);
        ASSERT_EQ(c.count, elements.GetSize()) << c.mainPanel << " " << c.launchId;
        BOOL bLaunch = FALSE, bDefault = FALSE;
        for (int i = 0; i < elements.GetSize(); i++) {
            bLaunch |= elements[i] == &pPanel->GetLaunchButton();
            bDefault |= elements[i] == &pPanel->GetDefaultButton();
        }
        EXPECT_EQ(c.hasLaunch, bLaunch);
        EXPECT_EQ(c.hasDefault, bDefault);
        // FindByID reaches the embedded buttons too.
        if (c.launchId != 0) {
            EXPECT_EQ(&pPanel->GetLaunchButton(), pPanel->FindByID(c.launchId));
        }
        // This holds for the main kind as well: GetElements leaves its default button out, but
        // FindByID still finds it.
        EXPECT_EQ(&pPanel->GetDefaultButton(), pPanel->FindByID(pPanel->GetDefaultButton().id));
    }
}

TEST(RibbonPanel, TheCaptionStandsForThePanelOnlyWhenAsked)
{
    CUIXRibbonPanel panel(_T("Font"));
    CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW, _T("New"));
    panel.Add(pButton);
    // No layout runs here, so the rectangles are set by hand: a caption strip over the bottom 18
    // pixels, with the launch button lying inside it.
    panel.rect.SetRect(0, 0, 100, 90);
    pButton->rect.SetRect(4, 2, 40, 62);
    panel.captionRect.SetRect(0, 72, 100, 90);
    panel.GetLaunchButton().rect.SetRect(85, 75, 98, 88);
    EXPECT_EQ(pButton, panel.HitTest(CPoint(10, 10)));
    // HitTestEx answers with the element's index instead of a pointer, and with -1 where the panel
    // has no element.
    EXPECT_EQ(0, panel.HitTestEx(CPoint(10, 10)));
    EXPECT_EQ(-1, panel.HitTestEx(CPoint(60, 10)));
    EXPECT_EQ(nullptr, panel.HitTest(CPoint(10, 80)));
    EXPECT_EQ(&panel.GetDefaultButton(), panel.HitTest(CPoint(10, 80), TRUE));
    // The point is in both the caption and the launch button; the launch button wins even when the
    // caption is asked for.
    EXPECT_EQ(&panel.GetLaunchButton(), panel.HitTest(CPoint(90, 80), TRUE));
    // Collapsed: the default button over everything.
    panel.GetDefaultButton().rect = panel.rect;
    // The same point gave the added button before, so a default button with a rectangle takes
    // precedence over the elements beneath it.
    EXPECT_EQ(&panel.GetDefaultButton(), panel.HitTest(CPoint(10, 10)));
}

// The panel's accessible face: a group of its visible elements beside the category's other panels.
class PanelAccessibility : public RibbonHost
{
protected:
    // Three panels 96 wide stand side by side, starting at 0, 100 and 200. The middle one gets
    // three buttons, at 104 to 140 and 184 to 220, with the one between them left without a
    // rectangle.
    void SetUp() override
    {
        RibbonHost::SetUp();
        for (int i = 0; i < 3; i++) {
            panels[i] = new CUIXRibbonPanel(i == 1 ? _T("Font\nFN") : _T("Other"));
            category.AddPanel(panels[i]);
            panels[i]->rect.SetRect(100 * i, 0, 100 * i + 96, 90);
        }
        CUIXRibbonPanel& font = *panels[1];
        for (int i = 0; i < 3; i++) {
            CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW + i, i == 1 ? _T("Hidden") : _T("Shown"));
            font.Add(pButton);
            // The empty rectangle is what makes the middle button count as hidden in the
            // accessibility answers.
            if (i != 1)
                pButton->rect.SetRect(104 + 40 * i, 2, 140 + 40 * i, 62);
        }
    }
    // Child numbers start at 1, because CHILDID_SELF, which is 0, means the object itself.
    static VARIANT Child(long nChild)
    {
        VARIANT var;
        var.vt = VT_I4;
        var.lVal = nChild;
        return var;
    }
    CUIXRibbonPanel* panels[3] = {};
};

TEST_F(PanelAccessibility, GroupRoleNeighboursAndChildren)
{
    CUIXRibbonPanel& font = *panels[1];
    UIX_ACCESSIBILITY_DATA data;
    font.FillAccData(&ribbon, &data);
    EXPECT_EQ(0x16, data.role);
    EXPECT_EQ(CString(_T("Group")), data.value);
    EXPECT_EQ(CString(_T("Font")), data.name);
    // Element rectangles are in the ribbon's client coordinates, while accessibility reports
    // screen coordinates, so expected values are converted first.
    CRect rectScreen = font.rect;
    ribbon.ClientToScreen(&rectScreen);
    EXPECT_EQ(rectScreen, CRect(data.location));
    EXPECT_EQ(&ribbon, font.GetOwnerWnd());

    long nCount = 0;
    ASSERT_EQ(S_OK, font.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);
    EXPECT_EQ(E_INVALIDARG, font.get_accChildCount(NULL));

    VARIANT varEnd;
    EXPECT_EQ(S_OK, font.accNavigate(NAVDIR_NEXT, Child(CHILDID_SELF), &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    // GetIDispatch(FALSE) adds no reference, so the comparison leaves the count alone. The pointer
    // returned by accNavigate carries its own reference, which the test must release.
    EXPECT_EQ(panels[2]->GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();
    EXPECT_EQ(S_OK, font.accNavigate(NAVDIR_LEFT, Child(CHILDID_SELF), &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(panels[0]->GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();
    // The first panel has nothing before it: the call answers S_FALSE and leaves the result empty
    // rather than wrapping round.
    EXPECT_EQ(S_FALSE, panels[0]->accNavigate(NAVDIR_PREVIOUS, Child(CHILDID_SELF), &varEnd));
    EXPECT_EQ(VT_EMPTY, varEnd.vt);
    EXPECT_EQ(S_OK, font.accNavigate(NAVDIR_LASTCHILD, Child(CHILDID_SELF), &varEnd));
    EXPECT_EQ(2, varEnd.lVal);
    EXPECT_EQ(S_OK, font.accNavigate(NAVDIR_NEXT, Child(1), &varEnd));
    EXPECT_EQ(2, varEnd.lVal);
    EXPECT_EQ(S_FALSE, font.accNavigate(NAVDIR_NEXT, Child(2), &varEnd));
    EXPECT_EQ(E_INVALIDARG, font.accNavigate(NAVDIR_NEXT, Child(1), NULL));

    // A point over the second visible element answers child 2 (the hidden member is not counted).
    CPoint point(190, 30);
    ribbon.ClientToScreen(&point);
    VARIANT varHit;
    ASSERT_EQ(S_OK, font.accHitTest(point.x, point.y, &varHit));
    EXPECT_EQ(VT_I4, varHit.vt);
    EXPECT_EQ(2, varHit.lVal);
    // This point is within the panel but below and left of its buttons, so the panel itself is the
    // answer.
    CPoint pointGap(100, 80);
    ribbon.ClientToScreen(&pointGap);
    ASSERT_EQ(S_OK, font.accHitTest(pointGap.x, pointGap.y, &varHit));
    EXPECT_EQ(CHILDID_SELF, varHit.lVal);

    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, font.accLocation(&x, &y, &cx, &cy, Child(2)));
    // Child 2 is the element at index 2, not 1, because the hidden button at index 1 gets no child
    // number.
    CRect rectChild = font.GetElement(2)->rect;
    ribbon.ClientToScreen(&rectChild);
    EXPECT_EQ(rectChild, CRect(CPoint(x, y), CSize(cx, cy)));
    // The panel holds three elements but only two are visible, so child 3 is invalid. The panel
    // itself is a valid target without an action, hence S_FALSE.
    EXPECT_EQ(E_INVALIDARG, font.accDoDefaultAction(Child(3)));
    EXPECT_EQ(S_FALSE, font.accDoDefaultAction(Child(CHILDID_SELF)));
    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, font.get_accParent(&pParent));
    EXPECT_EQ(category.GetIDispatch(FALSE), pParent);
    pParent->Release();
    // This panel was never added to a category, so it has no accessible parent to return.
    CUIXRibbonPanel loose(_T("Loose"));
    EXPECT_EQ(E_INVALIDARG, loose.get_accParent(&pParent));
}

} // namespace
