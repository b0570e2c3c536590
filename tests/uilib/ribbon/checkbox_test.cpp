// The ribbon check box and radio button: their size, the glyph state the look is asked for, their accessible
// roles and actions, and the focus frame by pixels.
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonCmdUI.h"

#include "ribbon_testing.h"

#include <vector>

namespace {

// Records the glyph calls.
class CRecordingGlyphLook : public CUIXVisualManager
{
    // The fixture passes this class to its base as a runtime class, so the test never holds the
    // look instance that draws.
    DECLARE_DYNCREATE(CRecordingGlyphLook)
public:
    struct Glyph
    {
        BOOL radio;
        int state;
        BOOL highlighted, pressed, enabled;
        CRect rect;
    };
    // Static, since the tests have no pointer to the look. It outlives a test, so SetUp and each
    // table row empty it.
    static std::vector<Glyph> glyphs;
    // Only records and paints nothing. The state arrives as a number, so the third state 2 stays
    // distinct from checked 1.
    void OnDrawCheckBoxEx(CDC*, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        glyphs.push_back({FALSE, nState, bHighlighted, bPressed, bEnabled, rect});
    }
    // This hook takes an on/off flag instead of a state, and the flag lands in the same field. A
    // radio button with checked 2 is therefore expected here as 1, while a check box passes the 2
    // on.
    void OnDrawRadioButton(CDC*, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        glyphs.push_back({TRUE, bOn, bHighlighted, bPressed, bEnabled, rect});
    }
};
IMPLEMENT_DYNCREATE(CRecordingGlyphLook, CUIXVisualManager)
std::vector<CRecordingGlyphLook::Glyph> CRecordingGlyphLook::glyphs;

class CheckBoxes : public MeasuringHost
{
protected:
    CheckBoxes() : MeasuringHost(RUNTIME_CLASS(CRecordingGlyphLook)) {}
    void SetUp() override
    {
        CRecordingGlyphLook::glyphs.clear();
        MeasuringHost::SetUp();
    }
};

TEST_F(CheckBoxes, OneSizeInEveryMode)
{
    CUIXRibbonCheckBox check(ID_TEST_NEW, _T("Ruler"));
    check.SetParentCategory(&category);
    check.OnCalcTextSize(&canvas.dc);
    const CSize text = canvas.dc.GetTextExtent(_T("Ruler"));
    const CSize glyph = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    // With a glyph of 13 x 13 and a text of 30 x 16, for example, this gives 13 + 30 + 12 = 55
    // wide and 16 + 6 = 22 high. The 6 is twice the vertical margin of 3 checked below.
    const CSize expected(glyph.cx + text.cx + 12, std::max(text.cy, glyph.cy) + 6);
    EXPECT_EQ(expected, check.GetRegularSize(&canvas.dc));
    EXPECT_EQ(expected, check.GetCompactSize(&canvas.dc));
    EXPECT_EQ(expected, check.GetIntermediateSize(&canvas.dc));
    EXPECT_EQ(CSize(2, 3), check.GetMargin());
    // The padding is added once to the whole size and not once per side: 5 to the width, 7 to the
    // height.
    check.SetPadding(CSize(5, 7));
    EXPECT_EQ(expected + CSize(5, 7), check.GetSize(&canvas.dc));
}

TEST_F(CheckBoxes, GlyphStatesByTable)
{
    // The first five fields are set on the element. The last four are what the look must be given
    // for them.
    struct Case
    {
        BOOL radio;
        int checked;
        BOOL highlighted, pressed, disabled;
        int state;
        BOOL drawnHighlighted, drawnPressed, enabled;
    } cases[] = {
        {FALSE, 0, FALSE, FALSE, FALSE, 0, FALSE, FALSE, TRUE},
        {FALSE, 1, FALSE, FALSE, FALSE, 1, FALSE, FALSE, TRUE},
        {FALSE, 2, FALSE, FALSE, FALSE, 2, FALSE, FALSE, TRUE},
        // Held down while highlighted: drawn checked.
        {FALSE, 0, TRUE, TRUE, FALSE, 1, TRUE, TRUE, TRUE},
        // Pressed without highlight: not pressed as drawn.
        {FALSE, 0, FALSE, TRUE, FALSE, 0, FALSE, FALSE, TRUE},
        // Disabled: never highlighted or pressed.
        {FALSE, 0, TRUE, TRUE, TRUE, 0, FALSE, FALSE, FALSE},
        {TRUE, 2, FALSE, FALSE, FALSE, 1, FALSE, FALSE, TRUE},
        {TRUE, 0, TRUE, TRUE, FALSE, 1, TRUE, TRUE, TRUE},
        {TRUE, 0, TRUE, FALSE, FALSE, 0, TRUE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        // Emptied per row, so that the count of one and index 0 below belong to this row alone.
        CRecordingGlyphLook::glyphs.clear();
        CUIXRibbonCheckBox check(ID_TEST_NEW, _T("Ruler"));
        CUIXRibbonRadioButton radio(ID_TEST_NEW, _T("Ruler"));
        // Both operands are lvalues and the radio button derives from the check box, so this binds
        // to the object itself without slicing, and OnDraw runs the radio button's version when
        // one is chosen.
        CUIXRibbonCheckBox& element = c.radio ? radio : check;
        element.SetParentCategory(&category);
        element.OnCalcTextSize(&canvas.dc);
        element.rect = CRect(CPoint(10, 10), element.GetSize(&canvas.dc));
        element.checked = c.checked;
        element.highlighted = c.highlighted;
        element.pressed = c.pressed;
        element.disabled = c.disabled;
        element.OnDraw(&canvas.dc);
        // An ASSERT because the next line reads element 0, which does not exist if nothing was
        // drawn.
        ASSERT_EQ(1u, CRecordingGlyphLook::glyphs.size());
        const CRecordingGlyphLook::Glyph& g = CRecordingGlyphLook::glyphs[0];
        SCOPED_TRACE(testing::Message() << c.radio << c.checked << c.highlighted << c.pressed << c.disabled);
        EXPECT_EQ(c.radio, g.radio);
        EXPECT_EQ(c.state, g.state);
        EXPECT_EQ(c.drawnHighlighted, g.highlighted);
        EXPECT_EQ(c.drawnPressed, g.pressed);
        EXPECT_EQ(c.enabled, g.enabled);
        const CSize glyph = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
        // The element's left edge 10, the horizontal margin 2 and one pixel more. The glyph keeps
        // its default size however large the element is.
        EXPECT_EQ(10 + 2 + 1, g.rect.left);
        EXPECT_EQ(glyph, g.rect.Size());
    }
}

TEST_F(CheckBoxes, RolesAndDefaultActions)
{
    // The role depends on the kind of element only, while the action names what a click would do
    // from the present state. A radio button that is on still answers "Uncheck".
    struct Case
    {
        BOOL radio;
        int checked;
        int role;
        LPCTSTR action;
    } cases[] = {{FALSE, 0, 44, _T("Check")}, {FALSE, 1, 44, _T("Uncheck")}, {TRUE, 1, 45, _T("Uncheck")},
                 {TRUE, 0, 45, _T("Check")}};
    for (const Case& c : cases) {
        CUIXRibbonCheckBox check(ID_TEST_NEW, _T("Ruler"));
        CUIXRibbonRadioButton radio(ID_TEST_NEW, _T("Ruler"));
        CUIXRibbonCheckBox& element = c.radio ? radio : check;
        Place(element, CRect(10, 10, 80, 30));
        element.checked = c.checked;
        UIX_ACCESSIBILITY_DATA data;
        element.FillAccData(&ribbon, &data);
        EXPECT_EQ(c.role, data.role) << c.radio << c.checked;
        EXPECT_EQ(CString(c.action), data.defaultAction) << c.radio << c.checked;
    }
}

TEST_F(CheckBoxes, FocusFrameAroundTheLabel)
{
    CUIXRibbonCheckBox check(ID_TEST_NEW, _T("Ruler"));
    check.SetParentCategory(&category);
    check.OnCalcTextSize(&canvas.dc);
    check.rect = CRect(CPoint(10, 10), check.GetSize(&canvas.dc));
    canvas.dc.SetBkMode(TRANSPARENT);
    // The reference picture. Font and background mode are set as for the fixture's canvas, so that
    // the focus frame is the only thing that can differ.
    Canvas plain(300, 200);
    plain.dc.SelectObject(&g_uixGlobalData.fontRegular);
    plain.dc.SetBkMode(TRANSPARENT);
    check.OnDraw(&plain.dc);
    check.focused = TRUE;
    check.OnDraw(&canvas.dc);
    // The frame's corner: two pixels left of the label, two below the element's top.
    const CSize glyph = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    // With a glyph 13 wide the label starts at 10 + 2 + 1 + 13 + 4 = 30 and the frame at 28. Row
    // 12 is the element's top 10 plus 2.
    const int xFrame = 10 + 2 + 1 + glyph.cx + 4 - 2;
    const int nChanged = DifferentPixels(plain, canvas);
    EXPECT_GT(nChanged, 0);
    EXPECT_NE(plain.At(xFrame, 12), canvas.At(xFrame, 12));
    // Two pixels further left nothing changes, so the frame surrounds the label and does not take
    // in the glyph.
    EXPECT_EQ(plain.At(xFrame - 2, 12), canvas.At(xFrame - 2, 12));
}

// A button that counts its repaints and enable notices.
class CCountingButton : public CUIXRibbonButton
{
public:
    // The part after the line break is the key tip, as the SetText case below shows with
    // "Newer\nW".
    CCountingButton() : CUIXRibbonButton(ID_TEST_NEW, _T("New\nN")) {}
    // Both overrides count instead of calling the base class, so no window is needed to paint on.
    void Redraw() override { redraws++; }
    void OnEnable(BOOL) override { enables++; }
    int redraws = 0;
    int enables = 0;
};

TEST_F(CheckBoxes, CommandUIChangesOnlyWhatDiffers)
{
    CCountingButton button;
    CUIXRibbonCmdUI cmdUI;
    cmdUI.m_pOther = &ribbon;
    cmdUI.element = &button;
    // Cleared first to show that Enable sets the flag even when the button already has the wanted
    // state. The button starts enabled, so the first call neither repaints nor notifies.
    cmdUI.m_bEnableChanged = FALSE;
    cmdUI.Enable(TRUE);
    EXPECT_TRUE(cmdUI.m_bEnableChanged);
    EXPECT_EQ(0, button.redraws);
    EXPECT_EQ(0, button.enables);
    cmdUI.Enable(FALSE);
    EXPECT_TRUE(button.IsDisabled());
    EXPECT_EQ(1, button.redraws);
    EXPECT_EQ(1, button.enables);

    // The same label without a key part counts as no change, although the button was made with the
    // key N.
    cmdUI.SetText(_T("New"));
    EXPECT_EQ(1, button.redraws);
    cmdUI.SetText(_T("Newer\nW"));
    EXPECT_EQ(2, button.redraws);
    EXPECT_EQ(CString(_T("Newer")), button.GetText());
    EXPECT_EQ(CString(_T("W")), button.GetKeys());

    // Sets both the radio flag and the check, yet costs one repaint: the two SetRadio calls take
    // the count from 2 to 4.
    cmdUI.SetRadio(TRUE);
    EXPECT_TRUE(button.radio);
    EXPECT_EQ(1, button.checked);
    cmdUI.SetRadio(FALSE);
    EXPECT_FALSE(button.radio);
    EXPECT_EQ(0, button.checked);
    EXPECT_EQ(4, button.redraws);
    cmdUI.SetCheck(0);
    EXPECT_EQ(4, button.redraws);
}

} // namespace
