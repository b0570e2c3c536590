// How a ribbon panel lays its elements out: its height, the widths it offers, the column layout's shrink steps,
// the flow layout's rows and their balancing, the caption and the launch square, and the user-tool buttons made
// at the tools placeholder. Elements of known sizes stand in for buttons so that every rectangle is expected
// from numbers, the caption from text extents measured here.
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBar.h"
#include "UIXUserToolsManager.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// An element with fixed sizes per mode.
class CSizedElement : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CSizedElement)
public:
    CSizedElement() : CSizedElement(CSize(20, 20)) {}
    // Without a large size the element starts compact.
    explicit CSizedElement(CSize sizeCompact, CSize sizeLarge = CSize(0, 0), CSize sizeIntermediate = CSize(0, 0))
        : large(sizeLarge), compact(sizeCompact), intermediate(sizeIntermediate)
    {
    }
    CSize GetRegularSize(CDC*) override { return HasLargeMode() ? large : compact; }
    CSize GetCompactSize(CDC*) override { return compact; }
    CSize GetIntermediateSize(CDC*) override { return intermediate; }
    BOOL HasLargeMode() const override { return large.cx > 0; }
    BOOL HasIntermediateMode() const override { return intermediate.cx > 0; }
    BOOL IsAlignByColumn() const override { return alignByColumn; }
    BOOL CanBeStretchedHorizontally() override { return stretchBy > 0 && large.cx - stretchBy >= minWidth; }
    void StretchHorizontally() override { large.cx -= stretchBy; }
    void OnDraw(CDC*) override {}

    CSize large, compact, intermediate;
    BOOL alignByColumn = TRUE;
    // A gallery stand-in: each step gives up this much of its width, down to minWidth.
    int stretchBy = 0;
    int minWidth = 0;
};
IMPLEMENT_DYNCREATE(CSizedElement, CUIXBaseRibbonElement)

CSizedElement* Large(int cx = 40)
{
    return new CSizedElement(CSize(30, 20), CSize(cx, 60), CSize(20, 20));
}

CSizedElement* Flowing(int cx)
{
    CSizedElement* pElement = new CSizedElement(CSize(cx, 20));
    pElement->alignByColumn = FALSE;
    return pElement;
}

class PanelLayout : public MeasuringHost
{
protected:
    PanelLayout() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    // A panel of the category with the elements.
    CUIXRibbonPanel* MakePanel(LPCTSTR lpszName, std::initializer_list<CUIXBaseRibbonElement*> elements)
    {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(lpszName);
        category.AddPanel(pPanel);
        for (CUIXBaseRibbonElement* pElement : elements)
            pPanel->Add(pElement);
        return pPanel;
    }
    int DefaultWidth(CUIXRibbonPanel& panel)
    {
        panel.GetDefaultButton().OnCalcTextSize(&canvas.dc);
        return panel.GetDefaultButton().GetRegularSize(&canvas.dc).cx;
    }
    CSize Caption(LPCTSTR lpszText) { return canvas.dc.GetTextExtent(lpszText, (int)_tcslen(lpszText)); }
    // The panel height of the tests: three rows of 20 below the top margin, above the caption.
    int PanelHeight(LPCTSTR lpszCaption) { return 60 + 2 + Caption(lpszCaption).cy + 3; }
};

TEST_F(PanelLayout, HeightIsThreeRowsOrTheTallestElement)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("Font"), {new CSizedElement(CSize(20, 20))});
    TEXTMETRIC tm = {};
    canvas.dc.GetTextMetrics(&tm);
    const int nRow = std::max((int)tm.tmHeight, 16) + 6;
    pPanel->GetDefaultButton().OnCalcTextSize(&canvas.dc);
    const int nDefault = pPanel->GetDefaultButton().GetRegularSize(&canvas.dc).cy;
    EXPECT_EQ(std::max(3 * nRow, nDefault) + 7, pPanel->GetHeight(&canvas.dc));

    pPanel->Add(new CSizedElement(CSize(20, 300)));
    EXPECT_EQ(300 + 7, pPanel->GetHeight(&canvas.dc));
    // Without a category the rows count nothing.
    CUIXRibbonPanel loose(_T("Loose"));
    loose.GetDefaultButton().OnCalcTextSize(&canvas.dc);
    EXPECT_EQ(loose.GetDefaultButton().GetRegularSize(&canvas.dc).cy + 7, loose.GetHeight(&canvas.dc));
}

TEST_F(PanelLayout, OneLargeButtonUpToHalfAgainTheDefaultWidthNeverCollapses)
{
    CUIXRibbonPanel probe(_T("P"));
    const int nDefault = DefaultWidth(probe);
    struct Case
    {
        int width;
        int candidates;
    } cases[] = {{nDefault * 3 / 2, 1}, {nDefault * 3 / 2 + 1, 2}};
    for (const Case& c : cases) {
        CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {new CSizedElement(CSize(c.width, 20), CSize(c.width, 60))});
        pPanel->RecalcWidths(&canvas.dc, PanelHeight(_T("P")));
        ASSERT_EQ(c.candidates, pPanel->widths.GetSize()) << c.width;
        EXPECT_EQ(c.width, pPanel->widths[0]);
        if (c.candidates == 2) {
            EXPECT_EQ(nDefault, pPanel->widths[1]);
        }
        EXPECT_FALSE(pPanel->measuring);
        // Unless the never-collapse flag is set, the narrowest width asked of the category is the default one.
        EXPECT_EQ(nDefault, pPanel->GetMinWidth(&canvas.dc));
    }
}

TEST_F(PanelLayout, ThreeLargeButtonsTurnCompactTogetherThenShareAColumn)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Large(), Large(), Large()});
    const CRect rectPanel(10, 5, 10 + 100, 5 + PanelHeight(_T("P")));
    pPanel->Reposition(&canvas.dc, CRect(rectPanel.left, rectPanel.top, rectPanel.left + 200, rectPanel.bottom));
    for (int i = 0; i < 3; i++) {
        EXPECT_FALSE(pPanel->GetElement(i)->IsCompactMode());
        EXPECT_EQ(CRect(CPoint(10 + 4 + 40 * i, 5 + 2), CSize(40, 60)), pPanel->GetElement(i)->rect);
    }
    EXPECT_EQ(120, pPanel->usedWidth);

    pPanel->Reposition(&canvas.dc, rectPanel);
    ASSERT_TRUE(pPanel->expanded);
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(pPanel->GetElement(i)->IsCompactMode());
        EXPECT_EQ(CRect(CPoint(14, 7 + 20 * i), CSize(30, 20)), pPanel->GetElement(i)->rect);
    }
    EXPECT_EQ(30, pPanel->usedWidth);

    // Narrower still: the column turns intermediate and still does not fit; no step is left, the panel collapses.
    pPanel->Reposition(&canvas.dc, CRect(10, 5, 10 + 4 + 10, rectPanel.bottom));
    EXPECT_TRUE(pPanel->IsCollapsed());
    EXPECT_FALSE(pPanel->expanded);
    EXPECT_EQ(0, pPanel->rowCount);
    EXPECT_EQ(CRect(10, 5, 10 + DefaultWidth(*pPanel), rectPanel.bottom), pPanel->GetDefaultButton().rect);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(pPanel->GetElement(i)->rect.IsRectEmpty());
}

TEST_F(PanelLayout, ShrinkStepsComeOneAPassInTheirOrder)
{
    // A gallery stand-in gives up its columns first, then the last three large buttons turn compact, then a
    // compact column turns intermediate.
    CSizedElement* pGallery = new CSizedElement(CSize(100, 60), CSize(100, 60));
    pGallery->stretchBy = 20;
    pGallery->minWidth = 60;
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {pGallery, Large(), Large(), Large()});
    const int nHeight = PanelHeight(_T("P"));
    struct Case
    {
        int available;      // W, the width the elements may use
        int galleryWidth;
        BOOL compact;       // the three buttons
        BOOL intermediate;
    } cases[] = {
        {220, 100, FALSE, FALSE}, // everything fits
        {200, 80, FALSE, FALSE},  // one gallery step
        {180, 60, FALSE, FALSE},  // a second
        {170, 60, TRUE, FALSE},   // the gallery is done: the three buttons share a compact column (60 + 30)
        {80, 60, TRUE, TRUE},     // the compact column turns intermediate (60 + 20)
    };
    for (const Case& c : cases) {
        pGallery->large.cx = 100;
        pPanel->Reposition(&canvas.dc, CRect(0, 0, c.available + 4, nHeight));
        ASSERT_TRUE(pPanel->expanded) << c.available;
        EXPECT_EQ(c.galleryWidth, pGallery->rect.Width()) << c.available;
        for (int i = 1; i < 4; i++) {
            EXPECT_EQ(c.compact && !c.intermediate, pPanel->GetElement(i)->IsCompactMode()) << c.available;
            EXPECT_EQ(c.intermediate, pPanel->GetElement(i)->IsIntermediateMode()) << c.available;
        }
    }
}

TEST_F(PanelLayout, ALargeButtonJoinsACompactColumnWithRoom)
{
    // Large, then two compact buttons in one column: the large one joins them.
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {new CSizedElement(CSize(30, 20)), Large(50),
                                                  new CSizedElement(CSize(30, 20)), new CSizedElement(CSize(30, 20))});
    // One large element cannot form a run of three; no column is full of compact ones with an intermediate mode.
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 4 + 70, PanelHeight(_T("P"))));
    ASSERT_TRUE(pPanel->expanded);
    EXPECT_TRUE(pPanel->GetElement(1)->IsCompactMode());
    EXPECT_EQ(pPanel->GetElement(2)->rect.left, pPanel->GetElement(1)->rect.left);
    EXPECT_EQ(60, pPanel->usedWidth);
}

TEST_F(PanelLayout, CandidatesOfTheColumnLayoutRunFromWidestToCollapsed)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Large(), Large(), Large(), Large(), Large(), Large()});
    pPanel->RecalcWidths(&canvas.dc, PanelHeight(_T("P")));
    const int nDefault = DefaultWidth(*pPanel);
    // 6 large; the last three compact in one column; all compact in two columns; both columns intermediate (the
    // trial 16 below 60 makes the last column and then the first turn intermediate in one layout).
    std::vector<int> expected = {240, 150, 60, 40};
    while (!expected.empty() && expected.back() <= nDefault)
        expected.pop_back();
    expected.push_back(nDefault);
    ASSERT_EQ((int)expected.size(), pPanel->widths.GetSize());
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_EQ(expected[i], pPanel->widths[(int)i]) << i;
    EXPECT_EQ(0, pPanel->currentWidthIndex);

    pPanel->ForceCollapse();
    EXPECT_TRUE(pPanel->collapseRequested);
    EXPECT_EQ(pPanel->widths.GetSize() - 1, pPanel->currentWidthIndex);
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 300, PanelHeight(_T("P"))));
    EXPECT_TRUE(pPanel->IsCollapsed());
    EXPECT_FALSE(pPanel->collapseRequested);
}

TEST_F(PanelLayout, FlowElementsOverlapOnePixelOfSpacing)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Flowing(20), Flowing(20)});
    ASSERT_FALSE(pPanel->alignByColumn);
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, PanelHeight(_T("P"))));
    EXPECT_EQ(23, pPanel->GetElement(1)->rect.left - pPanel->GetElement(0)->rect.left);
    EXPECT_EQ(1, pPanel->rowCount);
    EXPECT_EQ(45, pPanel->usedWidth);
}

TEST_F(PanelLayout, FlowPutsLargeElementsAndTheirSeparatorInFullHeightColumns)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Large(), new CUIXRibbonSeparator, Flowing(20),
                                                  new CUIXRibbonSeparator, Flowing(20)});
    pPanel->alignByColumn = FALSE;
    const int nHeight = PanelHeight(_T("P"));
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, nHeight));
    EXPECT_EQ(CRect(4, 2, 44, 62), pPanel->GetElement(0)->rect);
    EXPECT_EQ(999, pPanel->GetElement(0)->layoutIndex);
    EXPECT_FALSE(pPanel->GetElement(1)->rect.IsRectEmpty());
    EXPECT_EQ(999, pPanel->GetElement(1)->layoutIndex);
    // A separator between small elements is not shown.
    EXPECT_TRUE(pPanel->GetElement(3)->rect.IsRectEmpty());
    EXPECT_EQ(pPanel->GetElement(1)->rect.right + 4, pPanel->GetElement(2)->rect.left);
}

TEST_F(PanelLayout, BalancingMovesTheNarrowestElementOfTheWidestRow)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Flowing(60), Flowing(30), Flowing(40)});
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 104, PanelHeight(_T("P"))));
    ASSERT_TRUE(pPanel->expanded);
    ASSERT_EQ(2, pPanel->rowCount);
    CUIXBaseRibbonElement* pWide = pPanel->GetElement(0);
    CUIXBaseRibbonElement* pNarrow = pPanel->GetElement(1);
    CUIXBaseRibbonElement* pThird = pPanel->GetElement(2);
    // Rows of 96 and 43: the 30-pixel element moves behind the third.
    EXPECT_EQ(1, pNarrow->layoutIndex);
    EXPECT_EQ(pThird->rect.right + 4, pNarrow->rect.left);
    EXPECT_EQ(pThird->rect.top, pNarrow->rect.top);
    EXPECT_EQ(30, pNarrow->rect.Width());
    EXPECT_EQ(4, pWide->rect.left);
    // The used width shrank by 32 or less: the old one stays.
    EXPECT_EQ(95, pPanel->usedWidth);

    pPanel->noRowBalancing = TRUE;
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 104, PanelHeight(_T("P"))));
    EXPECT_EQ(0, pNarrow->layoutIndex);
    EXPECT_EQ(pWide->rect.top, pNarrow->rect.top);
}

TEST_F(PanelLayout, FlowCandidatesAreLaidOutAgainAsMeasured)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {});
    for (int i = 0; i < 9; i++)
        pPanel->Add(Flowing(20 + 7 * (i % 4)));
    const int nHeight = PanelHeight(_T("P"));
    pPanel->RecalcWidths(&canvas.dc, nHeight);
    ASSERT_GE(pPanel->widths.GetSize(), 2);
    EXPECT_EQ(DefaultWidth(*pPanel), pPanel->widths[pPanel->widths.GetSize() - 1]);
    for (int i = 0; i + 1 < pPanel->widths.GetSize(); i++) {
        const int nCandidate = pPanel->widths[i];
        int nTrial = 0;
        ASSERT_TRUE(pPanel->widthMap.Lookup(nCandidate + 4, nTrial)) << nCandidate;
        pPanel->Reposition(&canvas.dc, CRect(0, 0, nCandidate + 8, nHeight));
        EXPECT_EQ(nCandidate, pPanel->usedWidth) << nCandidate;
    }
}

// The width map holds the trial width of a measured candidate; the layout at that candidate must wrap where the
// measuring one did, whose elements had the trial width less the spacing.
TEST_F(PanelLayout, TheWidthMapWrapsAsTheMeasuringLayoutDid)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {Flowing(20), Flowing(20), Flowing(20), Flowing(20)});
    pPanel->noRowBalancing = TRUE;
    const int nHeight = PanelHeight(_T("P"));
    // Measured at a trial width of 92: the fourth element (ending at 92) passes the 88 pixels and wraps.
    pPanel->measuring = TRUE;
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 92, nHeight));
    pPanel->measuring = FALSE;
    ASSERT_EQ(2, pPanel->rowCount);
    const int nCandidate = pPanel->usedWidth;
    pPanel->widthMap.SetAt(nCandidate + 4, 92);
    pPanel->Reposition(&canvas.dc, CRect(0, 0, nCandidate + 8, nHeight));
    EXPECT_EQ(2, pPanel->rowCount);
    EXPECT_EQ(nCandidate, pPanel->usedWidth);
}

TEST_F(PanelLayout, EmptyPanelAndWideCaption)
{
    const CString strLong = _T("A caption far wider than its element");
    CUIXRibbonPanel* pEmpty = MakePanel(strLong, {});
    pEmpty->Reposition(&canvas.dc, CRect(0, 0, 50, PanelHeight(strLong)));
    EXPECT_FALSE(pEmpty->IsCollapsed());
    EXPECT_EQ(std::max((int)Caption(strLong).cx, DefaultWidth(*pEmpty)) + 4, pEmpty->usedWidth);

    CUIXRibbonPanel* pPanel = MakePanel(strLong, {new CSizedElement(CSize(20, 20))});
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 50, PanelHeight(strLong)));
    // Content 4 + 20 - 2 - 1 = 21 wide; the element moves right by half of what the caption adds.
    const int nCaption = Caption(strLong).cx;
    EXPECT_EQ(4 + (nCaption - 21) / 2, pPanel->GetElement(0)->rect.left);
    EXPECT_EQ(nCaption + 8, pPanel->rect.Width());
    EXPECT_EQ(CRect(0, pPanel->rect.bottom - Caption(strLong).cy - 2 - 1 - 1, pPanel->rect.right,
                    pPanel->rect.bottom),
              pPanel->captionRect);

    pPanel->keepWidth = TRUE;
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 50, PanelHeight(strLong)));
    EXPECT_EQ(4, pPanel->GetElement(0)->rect.left);
}

TEST_F(PanelLayout, LaunchSquareInTheCaptionCorner)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("Font"), {Large()});
    const int nHeight = PanelHeight(_T("Font"));
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, nHeight));
    EXPECT_TRUE(pPanel->GetLaunchButton().rect.IsRectEmpty());
    const int nPlain = pPanel->GetCaptionSize(&canvas.dc).cx;

    pPanel->GetLaunchButton().id = ID_TEST_FIND;
    const CSize sizeCaption = pPanel->GetCaptionSize(&canvas.dc);
    EXPECT_EQ(nPlain + sizeCaption.cy + 1, sizeCaption.cx);
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, nHeight));
    const CRect rectPanel = pPanel->rect;
    const int c = sizeCaption.cy;
    EXPECT_EQ(CRect(rectPanel.right - 1 - c, rectPanel.bottom - 1 - c + 1, rectPanel.right - 2, rectPanel.bottom - 2),
              pPanel->GetLaunchButton().rect);

    // A command the toolbars do not permit: no square, though the caption keeps its room.
    CUIXToolBar::NonPermittedCommands.AddTail((UINT)ID_TEST_FIND);
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, nHeight));
    CUIXToolBar::NonPermittedCommands.RemoveAll();
    EXPECT_TRUE(pPanel->GetLaunchButton().rect.IsRectEmpty());
    EXPECT_EQ(sizeCaption.cx, pPanel->GetCaptionSize(&canvas.dc).cx);
}

TEST_F(PanelLayout, ColumnsCentredAndOfEqualWidth)
{
    CUIXRibbonPanel* pPanel = MakePanel(_T("P"), {new CSizedElement(CSize(30, 20)), new CSizedElement(CSize(50, 20))});
    pPanel->centerColumns = pPanel->equalColumnWidths = TRUE;
    const int nHeight = PanelHeight(_T("P"));
    pPanel->Reposition(&canvas.dc, CRect(0, 0, 200, nHeight));
    // Two rows of 20 in the 58 pixels between the margins: down by 9.
    EXPECT_EQ(CRect(4, 2 + 9, 4 + 50, 2 + 9 + 20), pPanel->GetElement(0)->rect);
    EXPECT_EQ(CRect(4, 22 + 9, 4 + 50, 22 + 9 + 20), pPanel->GetElement(1)->rect);
}

// The user-tool buttons are made anew at each measuring; the pointers to the old ones go with them.
TEST_F(PanelLayout, UserToolButtonsAreMadeAtThePlaceholderAndForgotten)
{
    constexpr UINT kPlaceholder = 41000, kFirstTool = 41001, kLastTool = 41010;
    CUIXUserToolsManager tools(kPlaceholder, kFirstTool, kLastTool);
    ASSERT_EQ(&tools, CUIXUserToolsManager::GetInstance());
    CUIXUserTool* pNotepad = tools.CreateNewTool();
    pNotepad->label = _T("Notepad");
    CUIXUserTool* pCalc = tools.CreateNewTool();
    pCalc->label = _T("Calculator");

    CUIXRibbonButton* pPlaceholder = new CUIXRibbonButton(kPlaceholder, _T("Tools"));
    CUIXRibbonButton* pStale = new CUIXRibbonButton(kLastTool, _T("Old tool"));
    CUIXRibbonPanel* pPanel = MakePanel(_T("Tools"), {Large(), pPlaceholder, pStale, Large()});
    pPanel->highlightedElement = pStale;
    ribbon.highlightedElement = pStale;
    ribbon.pressedElement = pStale;

    for (int nRound = 0; nRound < 2; nRound++) {
        pPanel->RecalcWidths(&canvas.dc, PanelHeight(_T("Tools")));
        EXPECT_EQ(nullptr, pPanel->highlightedElement);
        EXPECT_EQ(nullptr, ribbon.highlightedElement);
        EXPECT_EQ(nullptr, ribbon.pressedElement);
        ASSERT_EQ(5, pPanel->GetCount());
        EXPECT_EQ(pPlaceholder, pPanel->GetElement(1));
        EXPECT_TRUE(pPlaceholder->rect.IsRectEmpty());
        EXPECT_EQ(pNotepad->commandId, pPanel->GetElement(2)->id);
        EXPECT_EQ(CString(_T("Notepad")), pPanel->GetElement(2)->text);
        EXPECT_EQ(CString(_T("Notepad")), pPanel->GetElement(2)->toolTip);
        EXPECT_EQ(pCalc->commandId, pPanel->GetElement(3)->id);
        EXPECT_EQ(&category, pPanel->GetElement(3)->parentCategory);
        // The second round deletes buttons the first made while they are highlighted and pressed.
        pPanel->highlightedElement = ribbon.highlightedElement = ribbon.pressedElement = pPanel->GetElement(2);
    }
}

// Records the panel calls of the look and draws as the base look does.
class CRecordingPanelLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingPanelLook)
public:
    static std::vector<CRect> panels;
    static std::vector<CRect> captions;
    static std::vector<CRect> defaultButtons;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override
    {
        panels.push_back(rectPanel);
        captions.push_back(rectCaption);
        CUIXVisualManager::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
        return RGB(0, 0, 255);
    }
    void OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton) override
    {
        defaultButtons.push_back(pButton->rect);
        CUIXVisualManager::OnDrawRibbonDefaultPanelButton(pDC, pButton);
    }
    static void Clear()
    {
        panels.clear();
        captions.clear();
        defaultButtons.clear();
    }
};
IMPLEMENT_DYNCREATE(CRecordingPanelLook, CUIXVisualManager)
std::vector<CRect> CRecordingPanelLook::panels;
std::vector<CRect> CRecordingPanelLook::captions;
std::vector<CRect> CRecordingPanelLook::defaultButtons;

class PanelPaint : public MeasuringHost
{
protected:
    PanelPaint() : MeasuringHost(RUNTIME_CLASS(CRecordingPanelLook)) {}
    void SetUp() override
    {
        CRecordingPanelLook::Clear();
        MeasuringHost::SetUp();
    }
    // Pixels of the rectangle that differ from the canvas's white.
    static int Painted(const Canvas& canvas, const CRect& rect)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++) {
            for (int x = rect.left; x < rect.right; x++)
                n += canvas.At(x, y) != RGB(255, 255, 255);
        }
        return n;
    }
};

TEST_F(PanelPaint, ExpandedPanelDrawsItsMembersCollapsedOnlyItsButton)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Clipboard\nZC"));
    category.AddPanel(pPanel);
    pPanel->Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0, 0));
    pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
    pPanel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find"), 2));
    pPanel->GetLaunchButton().id = ID_TEST_PROMPT;
    Canvas paper(400, 120);
    CFont* pOldFont = paper.dc.SelectObject(&g_uixGlobalData.fontRegular);
    const int nHeight = pPanel->GetHeight(&paper.dc) + paper.dc.GetTextExtent(_T("Ag")).cy + 4;
    pPanel->RecalcWidths(&paper.dc, nHeight);
    ASSERT_GE(pPanel->widths.GetSize(), 2);
    pPanel->Reposition(&paper.dc, CRect(10, 5, 10 + pPanel->widths[0] + 8, 5 + nHeight));
    ASSERT_TRUE(pPanel->expanded);
    // As the category does after a layout: the buttons choose their layouts in their rectangles.
    pPanel->OnAfterChangeRect(&paper.dc);
    paper.dc.SetBkMode(TRANSPARENT);
    pPanel->DoPaint(&paper.dc);
    ASSERT_EQ(1u, CRecordingPanelLook::panels.size());
    EXPECT_EQ(pPanel->rect, CRecordingPanelLook::panels[0]);
    EXPECT_EQ(pPanel->captionRect, CRecordingPanelLook::captions[0]);
    EXPECT_TRUE(CRecordingPanelLook::defaultButtons.empty());
    for (int i = 0; i < 3; i++) {
        EXPECT_GT(Painted(paper, pPanel->GetElement(i)->rect), 0) << i;
    }
    // The caption line's text and the launch square.
    EXPECT_GT(Painted(paper, pPanel->captionRect), 0);
    EXPECT_FALSE(pPanel->GetLaunchButton().rect.IsRectEmpty());
    SaveCanvasShot(paper, _T("ribbon_panel_expanded"));

    // Collapsed: only the default button, over the panel's own width; the members' places stay white.
    Canvas collapsed(400, 120);
    collapsed.dc.SelectObject(&g_uixGlobalData.fontRegular);
    CRecordingPanelLook::Clear();
    pPanel->ForceCollapse();
    pPanel->Reposition(&collapsed.dc, CRect(10, 5, 200, 5 + nHeight));
    ASSERT_TRUE(pPanel->IsCollapsed());
    pPanel->OnAfterChangeRect(&collapsed.dc);
    collapsed.dc.SetBkMode(TRANSPARENT);
    pPanel->DoPaint(&collapsed.dc);
    ASSERT_EQ(1u, CRecordingPanelLook::defaultButtons.size());
    EXPECT_EQ(pPanel->rect, CRecordingPanelLook::defaultButtons[0]);
    EXPECT_TRUE(CRecordingPanelLook::captions[0].IsRectEmpty());
    EXPECT_EQ(0, Painted(collapsed, CRect(pPanel->rect.right + 1, 0, 400, 120)));
    SaveCanvasShot(collapsed, _T("ribbon_panel_collapsed"));
    paper.dc.SelectObject(pOldFont);
}

} // namespace
