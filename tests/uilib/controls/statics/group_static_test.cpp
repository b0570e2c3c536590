// The library's group box and static under Wine: transparent text over a patterned parent that leaves no old
// text behind (pixels of the parent's window), the font and colour they draw with (a deleted font falling back
// to the stock GUI font), the static's text formats, the statics and systems left to the system, and the
// etched frames and backstage printing the visual manager takes over.
#include "UIXGroup.h"
#include "UIXRegisteredMessages.h"
#include "UIXStatic.h"

#include "recording_dc.h"
#include "themed_controls_testing.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <set>

// Puts the library's group boxes and statics on a topmost host with a checkerboard background and
// checks their drawing by three routes. Pixels read back from the host show what is left on the
// screen, a RecordingDC lists the text calls a control makes, and CPartsManager keeps what the
// visual manager was asked to draw. Creating a control already paints it, and the manager's lists
// and the counters outlive a single paint, so tests reset them right before the drawing they
// measure.
static CWinApp s_groupStaticApp(_T("GroupStaticTests"));
DECLARE_TEST_APPLICATION(s_groupStaticApp);

namespace {

const UINT kStaticId = 501;
const UINT kGroupId = 502;
// The text colour differs from both pattern colours, so a pixel can be told to be background or
// text by its colour alone.
const COLORREF kPatternDark = RGB(40, 90, 40);
const COLORREF kPatternLight = RGB(200, 230, 200);
const COLORREF kTextColor = RGB(160, 0, 0);

// A checkerboard of the two pattern colours, one pixel a square.
HBRUSH CreatePatternBrush()
{
    CBitmap bitmap;
    DWORD pixels[8 * 8];
    // i / 8 is the row, so the parity is that of row plus column: pixel 0 is dark, pixel 1 light,
    // and pixel 8, the start of the second row, gives 1 + 8 = 9 and is light again.
    for (int i = 0; i < 64; i++) {
        const COLORREF color = ((i / 8) + i) % 2 == 0 ? kPatternDark : kPatternLight;
        // A 32-bit bitmap pixel has blue in its lowest byte while a COLORREF has red there, hence
        // the swap. Both pattern colours have equal red and blue, so it would only show with other
        // colours.
        pixels[i] = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    }
    bitmap.CreateBitmap(8, 8, 1, 32, pixels);
    // The brush keeps its own copy of the pattern, so the bitmap may go at the end of this
    // function. The caller owns the brush and must delete it.
    return ::CreatePatternBrush((HBITMAP)bitmap.GetSafeHandle());
}

using CCountingStatic = CCountingPaints<CUIXStatic>;

// Gives each test a fresh manager, set of colours and host. The host is topmost and brought to the
// foreground because ColoursUnder reads the screen, where a window lying over it would be read
// instead.
class GroupStaticTest : public testing::Test
{
protected:
    GroupStaticTest() : pattern(CreatePatternBrush()), host(CRect(600, 300, 1000, 600), WS_EX_TOPMOST, pattern) {}
    ~GroupStaticTest() override { ::DeleteObject(pattern); }

    void SetUp() override
    {
        host.SetForegroundWindow();
        ParkCursor();
        Pump();
    }

    // Works for both control classes because their Create functions take the same arguments. The
    // look flag and the font are set before the closing redraw, so that the screen shows the
    // control in the state the test starts from.
    template <class T>
    void Create(T& control, LPCTSTR lpszText, DWORD dwStyle, UINT nID, const CRect& rect = CRect(20, 20, 220, 60))
    {
        ASSERT_TRUE(control.Create(lpszText, WS_CHILD | WS_VISIBLE | dwStyle, rect, &host, nID));
        control.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
        control.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    // The colours in the control's area of the parent's window, as the screen has them.
    std::multiset<COLORREF> ColoursUnder(CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(rect);
        // The window rectangle is in screen coordinates, but the copy below reads from the host's
        // client DC.
        host.ScreenToClient(rect);
        Canvas canvas(rect.Width(), rect.Height());
        CClientDC dc(&host);
        canvas.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, rect.left, rect.top, SRCCOPY);
        // One entry a pixel, so size() is the area and count() the pixels of one colour: a control
        // of 200 by 40 gives 8000 entries.
        std::multiset<COLORREF> colours;
        for (int y = 0; y < rect.Height(); y++)
            for (int x = 0; x < rect.Width(); x++)
                colours.insert(canvas.At(x, y));
        return colours;
    }

    // Counts the pixels that are neither pattern colour, which takes in the text and any blended
    // edges of its letters.
    static size_t CountForeign(const std::multiset<COLORREF>& colours)
    {
        return colours.size() - colours.count(kPatternDark) - colours.count(kPatternLight);
    }

    ScopedPartsManager manager;
    TestColors colors;
    // Must stay declared before host: members are initialised in this order, and the host's
    // constructor takes the brush.
    HBRUSH pattern;
    CNotifyHost host;
};

TEST_F(GroupStaticTest, ClearingATransparentStaticsTextRestoresTheParentsPattern)
{
    CUIXStatic text;
    text.textColor = kTextColor;
    Create(text, _T("MMMMMMMM MMMMMMMM"), SS_LEFT, kStaticId);
    const auto before = ColoursUnder(text);
    // The text over the pattern, and the pattern around it.
    EXPECT_GT(before.count(kTextColor), 0u);
    // Bare checkerboard is half dark and half light, 4000 pixels each of 8000. Asking for over a
    // quarter leaves room for the text and still fails if a plain background was filled in.
    EXPECT_GT(before.count(kPatternDark), before.size() / 4);
    EXPECT_GT(before.count(kPatternLight), before.size() / 4);

    text.SetWindowText(_T(""));
    Pump();
    // Not one pixel may differ from the pattern, so even faint remains of letter edges would fail.
    EXPECT_EQ(0u, CountForeign(ColoursUnder(text)));

    // A shorter text leaves nothing of the longer one either.
    text.SetWindowText(_T("MMMMMMMM MMMMMMMM"));
    text.SetWindowText(_T("M"));
    Pump();
    const auto shorter = ColoursUnder(text);
    EXPECT_GT(shorter.count(kTextColor), 0u);
    // One letter against sixteen should leave about a sixteenth of the foreign pixels. Were the
    // old text still there, the count would stay close to the first one.
    EXPECT_LT(CountForeign(shorter), CountForeign(before) / 4);
}

// There is no Pump between a change and its check, so the parent's background has to be erased
// within the SetWindowText or EnableWindow call itself.
TEST_F(GroupStaticTest, TextAndEnabledStateChangesRepaintTheParentArea)
{
    CUIXStatic text;
    CUIXGroup group;
    Create(text, _T("Label"), SS_LEFT, kStaticId);
    Create(group, _T("Group"), BS_GROUPBOX, kGroupId, CRect(20, 80, 220, 200));
    for (CWnd* pControl : {(CWnd*)&text, (CWnd*)&group}) {
        SCOPED_TRACE(pControl == &text ? "static" : "group");
        host.erases = 0;
        pControl->SetWindowText(_T("Other"));
        EXPECT_GT(host.erases, 0);
        host.erases = 0;
        pControl->EnableWindow(FALSE);
        EXPECT_GT(host.erases, 0);
        pControl->EnableWindow(TRUE);
    }
}

TEST_F(GroupStaticTest, ADeletedFontFallsBackToTheStockGuiFont)
{
    CUIXStatic text;
    CUIXGroup group;
    Create(text, _T("Label"), SS_LEFT, kStaticId);
    Create(group, _T("Group"), BS_GROUPBOX, kGroupId, CRect(20, 80, 220, 200));
    HFONT hStock = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);

    CFont* pFont = new CFont;
    pFont->CreatePointFont(120, _T("Tahoma"));
    text.SetFont(pFont, FALSE);
    // FALSE asks for no redraw; the font is first looked at in the explicit drawing below.
    group.SetFont(pFont, FALSE);
    {
        // The block ends the recording DC before the font is deleted, so the font is no longer in
        // use there. The check inside proves that the live font was used, which makes the later
        // fallback a result of the deletion.
        Canvas canvas(200, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        text.DoPaint(&dc);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ((HFONT)pFont->GetSafeHandle(), dc.calls[0].font);
    }
    // The CFont destructor deletes the GDI font, while both controls were given that same font and
    // are not told.
    delete pFont;

    Canvas canvas(200, 120);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    text.DoPaint(&dc);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(hStock, dc.calls[0].font);
    // Drawing does not just pass over the dead handle, it also clears the control's font member.
    EXPECT_EQ(NULL, text.font);

    CPartsManager::groups.clear();
    group.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(1u, CPartsManager::groups.size());
    EXPECT_EQ(hStock, CPartsManager::groups[0].font);
    EXPECT_EQ(NULL, group.font);
}

TEST_F(GroupStaticTest, TheGroupDrawsThroughTheVisualManagerInItsColour)
{
    CUIXGroup group;
    Create(group, _T("Options"), BS_GROUPBOX, kGroupId, CRect(20, 80, 220, 200));
    Canvas canvas(200, 120);
    CPartsManager::groups.clear();
    group.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(1u, CPartsManager::groups.size());
    EXPECT_EQ(CRect(0, 0, 200, 120), CPartsManager::groups[0].rect);
    EXPECT_EQ(CString(_T("Options")), CPartsManager::groups[0].text);
    EXPECT_EQ(TestColors::kBarText, CPartsManager::groups[0].textColor);
    // Halfway down the left edge of the 200 by 120 box, away from the caption: the manager's
    // border really reached the canvas.
    EXPECT_EQ(kBorderColor, canvas.At(0, 60));

    group.textColor = kTextColor;
    group.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    // The list was not cleared after the first print, so the latest entry is the one to read.
    EXPECT_EQ(kTextColor, CPartsManager::groups.back().textColor);

    // Without the look the system draws the box.
    CPartsManager::groups.clear();
    // Both routes are tried without the look, printing and a real paint, and neither may reach the
    // manager.
    group.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    group.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    group.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(CPartsManager::groups.empty());
}

TEST_F(GroupStaticTest, OnWindows9xTheGroupIsTheSystems)
{
    CUIXGroup group;
    Create(group, _T("Options"), BS_GROUPBOX, kGroupId, CRect(20, 80, 220, 200));
    CPartsManager::groups.clear();
    g_uixGlobalData.isWin9x = TRUE;
    group.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The flag is global, so it is put back at once. The same redraw then gives one call, which
    // shows that the flag alone kept the manager out before.
    g_uixGlobalData.isWin9x = FALSE;
    EXPECT_TRUE(CPartsManager::groups.empty());
    group.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(1u, CPartsManager::groups.size());
}

TEST_F(GroupStaticTest, IconStaticsAreTheSystems)
{
    CCountingStatic icon, text;
    Create(icon, NULL, SS_ICON, kStaticId, CRect(20, 20, 60, 60));
    icon.SetIcon(::LoadIcon(NULL, IDI_APPLICATION));
    Create(text, _T("Label"), SS_LEFT, kStaticId + 1, CRect(80, 20, 200, 60));
    EXPECT_FALSE(icon.IsTextStatic());
    EXPECT_TRUE(text.IsTextStatic());
    // Create has already painted both controls, so counting starts here.
    icon.paints = text.paints = 0;
    for (CCountingStatic* pStatic : {&icon, &text}) {
        pStatic->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Canvas canvas(40, 40);
        pStatic->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    }
    EXPECT_EQ(0, icon.paints);
    // One paint comes from RedrawWindow and one from WM_PRINTCLIENT; the icon static goes through
    // the same two steps and counts none.
    EXPECT_EQ(2, text.paints);
}

TEST_F(GroupStaticTest, TheStaticsStyleGivesItsTextFormat)
{
    struct Case
    {
        DWORD style;
        LPCTSTR text;
        // The whole format is compared, so an extra flag fails too. Left alignment adds nothing
        // because DT_LEFT is 0, vertical centring comes with DT_SINGLELINE, which DrawText needs
        // for it, and the tab flags are expected only for the text that holds a tab.
        UINT format;
    } cases[] = {
        {SS_LEFT, _T("Left"), DT_WORDBREAK},
        {SS_CENTER, _T("Centre"), DT_WORDBREAK | DT_CENTER},
        {SS_RIGHT, _T("Right"), DT_WORDBREAK | DT_RIGHT},
        {SS_LEFT | SS_NOPREFIX, _T("A&B"), DT_WORDBREAK | DT_NOPREFIX},
        {SS_LEFT | SS_CENTERIMAGE, _T("Middle"), DT_WORDBREAK | DT_SINGLELINE | DT_VCENTER},
        {SS_LEFT, _T("Tab\tstop"), DT_WORDBREAK | DT_EXPANDTABS | DT_TABSTOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CUIXStatic text;
        Create(text, c.text, c.style, kStaticId);
        Canvas canvas(200, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        text.DoPaint(&dc);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(c.text), dc.calls[0].text);
        EXPECT_EQ(c.format, dc.calls[0].format);
        EXPECT_EQ(CRect(0, 0, 200, 40), dc.calls[0].rect);
    }
}

TEST_F(GroupStaticTest, TheStaticsTextColour)
{
    CUIXStatic text;
    Create(text, _T("Label"), SS_LEFT, kStaticId);
    // Draws afresh on a new recorder each time, so the colour belongs to the current state. If no
    // text was drawn it returns -1, which no RGB value equals.
    auto Color = [&]() {
        Canvas canvas(200, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        text.DoPaint(&dc);
        return dc.calls.empty() ? (COLORREF)-1 : dc.calls[0].color;
    };
    EXPECT_EQ(TestColors::kBarText, Color());
    text.SendMessage(UIXM_ONSETCONTROBACKSTAGEMMODE);
    EXPECT_TRUE(text.backstageMode);
    EXPECT_EQ(CUIXVisualManager::GetInstance()->GetBackstageLabelTextColor(), Color());
    EXPECT_EQ(RGB(0, 0, 0), CUIXVisualManager::GetInstance()->GetBackstageLabelTextColor());
    // Each step leaves the earlier settings on, so the test also fixes their order: the static's
    // own colour beats the backstage colour, and the disabled colour beats both.
    text.textColor = kTextColor;
    EXPECT_EQ(kTextColor, Color());
    text.EnableWindow(FALSE);
    EXPECT_EQ(CUIXVisualManager::GetInstance()->GetToolbarDisabledTextColor(), Color());
}

TEST_F(GroupStaticTest, ABackstageStaticPrintsItsOwnText)
{
    CUIXStatic text;
    Create(text, _T("Label"), SS_LEFT, kStaticId);
    // Returns how many text calls arrived on the very DC handed to WM_PRINT. Text drawn into a
    // buffer and then copied over counts as 0.
    auto Print = [&](UINT nFlags) {
        Canvas canvas(200, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        text.SendMessage(WM_PRINT, (WPARAM)dc.GetSafeHdc(), nFlags);
        return dc.calls.size();
    };
    // Elsewhere the system's printing asks for the client area, which the static paints through its buffer.
    EXPECT_EQ(0u, Print(PRF_CLIENT));
    text.SendMessage(UIXM_ONSETCONTROBACKSTAGEMMODE);
    EXPECT_EQ(1u, Print(PRF_CLIENT));
    // Backstage mode alone is not enough: without PRF_CLIENT in the flags no text is drawn.
    EXPECT_EQ(0u, Print(PRF_NONCLIENT));
}

TEST_F(GroupStaticTest, EtchedFramesAreDrawnByAManagerThatAsksForThem)
{
    struct Case
    {
        DWORD style;
        BOOL horizontal;
    } cases[] = {{SS_ETCHEDHORZ, TRUE}, {SS_ETCHEDVERT, FALSE}, {SS_ETCHEDFRAME, TRUE}};
    for (BOOL bOwnerDraw : {FALSE, TRUE}) {
        // Set before Create, whose redraw may already ask the manager about frames; the list is
        // cleared after that.
        CPartsManager::ownerDrawFrame = bOwnerDraw;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.style << " " << bOwnerDraw);
            CUIXStatic frame;
            Create(frame, NULL, c.style, kStaticId, CRect(20, 20, 120, 60));
            CPartsManager::controlFrames.clear();
            // RDW_FRAME makes the redraw include WM_NCPAINT, which plain invalidation of the
            // client area does not ensure. Exactly one frame is then expected from a manager that
            // draws its own, with the full etched frame counted as horizontal.
            frame.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            if (bOwnerDraw)
                EXPECT_EQ(std::vector<BOOL>({c.horizontal}), CPartsManager::controlFrames);
            else
                EXPECT_TRUE(CPartsManager::controlFrames.empty());
        }
    }
}

} // namespace
