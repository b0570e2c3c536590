// The 2007 look's caption buttons and caption text, drawn into 32-bit DIB sections: the back renderer's image
// and the glyph's row by state, the small set for a small button, stretching at a DPI scale of 1.5, and the
// text drawing that draws nothing without text.
#include "UIXCaptionButton.h"
#include "UIXDialog.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const CSize kGlyph(16, 16);

// A glyph image of four rows (normal, highlighted, pressed, inactive), each row in its own colour.
COLORREF RowColor(int nSet, int nRow)
{
    return RGB(50 + 50 * nRow, nSet == 0 ? 10 : 240, 90);
}

void MakeGlyph(CUIXToolBarImages& images, int nSet)
{
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(kGlyph.cx, kGlyph.cy * 4), &pBits);
    ASSERT_TRUE(hBitmap != NULL);
    DWORD* pPixels = (DWORD*)pBits;
    // Bottom-up rows: the last stored row is the top of the image.
    for (int y = 0; y < kGlyph.cy * 4; y++) {
        const COLORREF c = RowColor(nSet, y / kGlyph.cy);
        const int nStored = kGlyph.cy * 4 - 1 - y;
        for (int x = 0; x < kGlyph.cx; x++)
            pPixels[nStored * kGlyph.cx + x] = 0xFF000000 | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    images.Clear();
    images.SetImageSize(kGlyph);
    images.AddBitmap(hBitmap, TRUE);
    ::DeleteObject(hBitmap);
}

class Caption2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int nSet = 0; nSet < 2; nSet++) {
            MakeGlyph(vm.m_imgCaptionClose[nSet], nSet);
            MakeGlyph(vm.m_imgCaptionRestore[nSet], nSet);
            ASSERT_TRUE(vm.m_ctrlCaptionBtnBack[nSet].Create(FaceParams(IDB_TEST_RENDERER32)));
        }
    }

    CUIXVisualManager2007 vm;
};

} // namespace

TEST_F(Caption2007, ButtonBackAndGlyphRowByState)
{
    const struct {
        const char* name;
        int state;
        BOOL active, enabled;
        COLORREF corner;
        int row;
    } cases[] = {
        {"pressed", 1, TRUE, TRUE, FaceColor(partTopLeft, 1), 2},
        {"highlighted", 2, TRUE, TRUE, FaceColor(partTopLeft, 0), 1},
        {"normal", 0, TRUE, TRUE, kCanvas, 0},
        {"normal, inactive window", 0, FALSE, TRUE, kCanvas, 3},
        {"normal, disabled", 0, TRUE, FALSE, kCanvas, 3},
    };
    ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, FALSE);
    for (const auto& c : cases) {
        Canvas canvas(30, 24, kCanvas);
        vm.DrawNcBtn(&canvas.dc, CRect(0, 0, 30, 24), SC_CLOSE, c.state, FALSE, c.active, FALSE, c.enabled);
        EXPECT_EQ(c.corner, canvas.At(1, 1)) << c.name;
        // The glyph is centred: 16 x 16 at (7, 4).
        EXPECT_EQ(RowColor(0, c.row), canvas.At(15, 12)) << c.name;
        EXPECT_EQ(RowColor(0, c.row), canvas.At(7, 4)) << c.name;
        EXPECT_NE(RowColor(0, c.row), canvas.At(6, 12)) << c.name;
    }
    // A command without glyph still gets its background.
    Canvas other(30, 24, kCanvas);
    vm.DrawNcBtn(&other.dc, CRect(0, 0, 30, 24), SC_KEYMENU, 2, FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(FaceColor(partTopLeft, 0), other.At(1, 1));
}

TEST_F(Caption2007, SmallButtonsAndScaling)
{
    ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, FALSE);
    // Narrower than the glyph plus the renderer's corners: the small set draws.
    Canvas small(18, 18, kCanvas);
    vm.DrawNcBtn(&small.dc, CRect(0, 0, 18, 18), SC_CLOSE, 0, FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(RowColor(1, 0), small.At(9, 9));

    ScopedValue<BOOL> on(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.5);
    const struct {
        CSize button;
        CRect glyph;    // where the stretched glyph lands
    } cases[] = {{CSize(30, 30), CRect(3, 3, 27, 27)}, {CSize(20, 18), CRect(1, 0, 19, 18)}};
    for (const auto& c : cases) {
        Canvas canvas(c.button.cx, c.button.cy, kCanvas);
        vm.DrawNcBtn(&canvas.dc, CRect(CPoint(0, 0), c.button), SC_CLOSE, 0, TRUE, TRUE, FALSE, TRUE);
        EXPECT_EQ(RowColor(1, 0), canvas.At(c.glyph.left, c.glyph.top)) << c.button.cx;
        EXPECT_EQ(RowColor(1, 0), canvas.At(c.glyph.right - 1, c.glyph.bottom - 1)) << c.button.cx;
        if (c.glyph.left > 0) {
            EXPECT_EQ(kCanvas, canvas.At(c.glyph.left - 1, c.glyph.top)) << c.button.cx;
        }
        if (c.glyph.right < c.button.cx) {
            EXPECT_EQ(kCanvas, canvas.At(c.glyph.right, c.glyph.top)) << c.button.cx;
        }
    }
}

TEST_F(Caption2007, TextWithoutTextDrawsNothingAndTheRectangleFollowsTheText)
{
    Canvas canvas(200, 20, kCanvas);
    canvas.dc.SetTextColor(RGB(1, 2, 3));
    CRect rect(0, 0, 200, 20);
    vm.DrawNcText(&canvas.dc, rect, CString(), CString(), FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(CRect(0, 0, 200, 20), rect);
    EXPECT_EQ(200 * 20, canvas.Count(kCanvas));
    EXPECT_EQ(RGB(1, 2, 3), canvas.dc.GetTextColor());

    // Centred title: the rectangle becomes the text's width in the middle of the band.
    const int nText = canvas.dc.GetTextExtent(CString(L"Title")).cx;
    vm.DrawNcText(&canvas.dc, rect, L"Title", CString(), FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ((200 - nText) / 2, rect.left);
    EXPECT_EQ(rect.left + nText, rect.right);
    EXPECT_EQ(RGB(1, 2, 3), canvas.dc.GetTextColor());

    // Title and document left to right: the rectangle ends as the second part's.
    const int nDoc = canvas.dc.GetTextExtent(CString(L"Doc")).cx;
    rect.SetRect(0, 0, 200, 20);
    vm.DrawNcText(&canvas.dc, rect, L"Title", L"Doc", FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(nText, rect.left);
    EXPECT_EQ(nText + nDoc, rect.right);
}

namespace {

struct TextRecord
{
    CString text;
    CPoint at;
};

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    if (pRecord->iType == EMR_EXTTEXTOUTW) {
        const EMREXTTEXTOUTW* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
        const WCHAR* pChars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(pRecord) +
                                                             pText->emrtext.offString);
        reinterpret_cast<std::vector<TextRecord>*>(lParam)->push_back(
            {CString(pChars, (int)pText->emrtext.nChars),
             CPoint(pText->emrtext.ptlReference.x, pText->emrtext.ptlReference.y)});
    }
    return 1;
}

// The texts DrawNcText writes and where, read back from the records of a metafile DC.
std::vector<TextRecord> RecordedText(CUIXVisualManager2007& vm, CRect rect, LPCTSTR lpszTitle, LPCTSTR lpszDoc,
                                     BOOL bPrefix, BOOL bCenter, BOOL bRTL, int& nTitle, int& nDoc)
{
    // The screen is the reference device: text is measured on it.
    HDC hdcScreen = ::GetDC(NULL);
    CDC dc;
    dc.Attach(::CreateEnhMetaFile(hdcScreen, NULL, NULL, NULL));
    ::ReleaseDC(NULL, hdcScreen);
    // The caption selects its font before it draws text; the metafile's own stock font measures nothing here.
    CFont* pFontOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
    nTitle = dc.GetTextExtent(CString(lpszTitle)).cx;
    nDoc = dc.GetTextExtent(CString(lpszDoc)).cx;
    vm.DrawNcText(&dc, rect, lpszTitle, lpszDoc, bPrefix, TRUE, bRTL, bCenter);
    dc.SelectObject(pFontOld);
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(dc.Detach());
    std::vector<TextRecord> records;
    ::EnumEnhMetaFile(NULL, hMeta, CollectText, &records, NULL);
    ::DeleteEnhMetaFile(hMeta);
    return records;
}

} // namespace

TEST_F(Caption2007, TextPartsPlacedFromTheMetafileRecords)
{
    int nTitle = 0, nDoc = 0;
    // Title, then document, side by side from the left.
    std::vector<TextRecord> records =
        RecordedText(vm, CRect(10, 0, 400, 20), L"Title", L"Doc", FALSE, FALSE, FALSE, nTitle, nDoc);
    ASSERT_EQ(2u, records.size());
    EXPECT_STREQ(L"Title", records[0].text);
    EXPECT_EQ(10, records[0].at.x);
    EXPECT_STREQ(L"Doc", records[1].text);
    EXPECT_EQ(10 + nTitle, records[1].at.x);

    // The prefix flag puts the document first; centring moves both to the middle of the band.
    records = RecordedText(vm, CRect(0, 0, 400, 20), L"Title", L"Doc", TRUE, TRUE, FALSE, nTitle, nDoc);
    ASSERT_EQ(2u, records.size());
    EXPECT_STREQ(L"Doc", records[0].text);
    EXPECT_EQ((400 - nTitle - nDoc) / 2, records[0].at.x);
    EXPECT_STREQ(L"Title", records[1].text);
    EXPECT_EQ((400 - nTitle - nDoc) / 2 + nDoc, records[1].at.x);
}

namespace {

// A band strip of six stacked states, each one solid colour: normal, low and dialog bands, each active then
// inactive.
COLORREF BandColor(int nState)
{
    return RGB(20 + 30 * nState, 100, 230 - 30 * nState);
}

void MakeBand(CUIXControlRenderer& band)
{
    const CSize sizeState(16, 12);
    const int nStates = 6;
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(sizeState.cx, sizeState.cy * nStates), &pBits);
    ASSERT_TRUE(hBitmap != NULL);
    DWORD* pPixels = (DWORD*)pBits;
    for (int y = 0; y < sizeState.cy * nStates; y++) {
        const COLORREF c = BandColor(y / sizeState.cy);
        const int nStored = sizeState.cy * nStates - 1 - y;
        for (int x = 0; x < sizeState.cx; x++)
            pPixels[nStored * sizeState.cx + x] = 0xFF000000 | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    ASSERT_TRUE(band.Create(CUIXControlRendererParams(hBitmap, UIX_RENDERER_NO_TRANSPARENT, CRect(0, 0, 16, 12),
                                                      CRect(3, 3, 3, 3), CRect(2, 2, 2, 2))));
    ::DeleteObject(hBitmap);
    ASSERT_EQ(nStates, band.GetImageCount());
}

const DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;

int ColorDistance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The colour is nearer the first than the second.
BOOL NearerTo(COLORREF c, COLORREF clrNear, COLORREF clrFar)
{
    return ColorDistance(c, clrNear) < ColorDistance(c, clrFar);
}


class CaptionBand2007 : public Caption2007
{
protected:
    void SetUp() override
    {
        Caption2007::SetUp();
        MakeBand(vm.m_ctrlMainBorderAppCaption);
        vm.m_clrAppCaptionActiveStart = RGB(250, 0, 0);
        vm.m_clrAppCaptionActiveFinish = RGB(0, 0, 250);
        vm.m_clrAppCaptionInactiveStart = RGB(0, 250, 0);
        vm.m_clrAppCaptionInactiveFinish = RGB(0, 250, 250);
    }

    // A caption band of the frame style: full (the system caption under the frame's edge) or low (the edge only).
    CRect Band(BOOL bLow) const
    {
        const CSize sizeFrame = CUIXGlobalUtils::GetFrameSizeForStyle(kFrameStyle);
        return CRect(0, 0, 240, sizeFrame.cy + (bLow ? 3 : ::GetSystemMetrics(SM_CYCAPTION)));
    }

    ScopedValue<BOOL> m_scaling{g_uixGlobalData.dpiScalingOn, FALSE};
};

} // namespace

// The band image by caption height, dialog and activation; a dialog's low band is a frame around the dialog
// background.
TEST_F(CaptionBand2007, BandImageByCaption)
{
    std::vector<WORD> words = EmptyDialogTemplate(WS_POPUP | WS_BORDER);
    CUIXDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(words.data()), NULL));
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    const COLORREF clrDialog = BrushColor(*vm.GetDialogBackgroundBrush(&dialog));

    vm.m_nType = 20;
    const struct {
        const char* what;
        BOOL low, active;
        CWnd* window;
        int image;
    } cases[] = {
        {"full, active", FALSE, TRUE, &frame, 0},
        {"full, inactive", FALSE, FALSE, &frame, 1},
        {"low, active", TRUE, TRUE, &frame, 2},
        {"low, inactive", TRUE, FALSE, NULL, 3},
        {"dialog, full", FALSE, TRUE, &dialog, 0},
        {"dialog, low, active", TRUE, TRUE, &dialog, 4},
        {"dialog, low, inactive", TRUE, FALSE, &dialog, 5},
    };
    for (const auto& c : cases) {
        const CRect rect = Band(c.low);
        Canvas canvas(rect.Width(), rect.Height(), kCanvas);
        vm.m_pNcPaintWnd = c.window;
        CObList buttons;
        vm.DrawNcCaption(&canvas.dc, rect, kFrameStyle, 0, CString(), CString(), NULL, FALSE, c.active, FALSE,
                         buttons);
        vm.m_pNcPaintWnd = NULL;
        EXPECT_EQ(BandColor(c.image), canvas.At(0, 0)) << c.what;
        EXPECT_EQ(BandColor(c.image), canvas.At(rect.Width() - 1, 0)) << c.what;
        // The dialog band is a one-pixel frame open at the bottom, filled with the dialog background.
        const BOOL bDialogBand = c.image >= 4;
        EXPECT_EQ(bDialogBand ? clrDialog : BandColor(c.image), canvas.At(rect.Width() / 2, 1)) << c.what;
        EXPECT_EQ(bDialogBand ? clrDialog : BandColor(c.image), canvas.At(rect.Width() / 2, rect.Height() - 1))
            << c.what;
    }
    frame.DestroyWindow();
    dialog.DestroyWindow();
}

// Before the second style generation the band is the caption's split gradient (start to finish and back, left
// to right) under the band image's frame.
TEST_F(CaptionBand2007, SplitGradientUnderTheFrame)
{
    vm.m_nType = 10;
    for (BOOL bActive : {TRUE, FALSE}) {
        const CRect rect = Band(FALSE);
        Canvas canvas(rect.Width(), rect.Height(), kCanvas);
        CObList buttons;
        vm.DrawNcCaption(&canvas.dc, rect, kFrameStyle, 0, CString(), CString(), NULL, FALSE, bActive, FALSE,
                         buttons);
        const COLORREF clrStart = bActive ? vm.m_clrAppCaptionActiveStart : vm.m_clrAppCaptionInactiveStart;
        const COLORREF clrFinish = bActive ? vm.m_clrAppCaptionActiveFinish : vm.m_clrAppCaptionInactiveFinish;
        EXPECT_EQ(BandColor(bActive ? 0 : 1), canvas.At(0, 0)) << bActive;
        // Inside the frame: the start colour near both ends, the finish colour at the middle.
        const int y = rect.Height() / 2;
        EXPECT_TRUE(NearerTo(canvas.At(5, y), clrStart, clrFinish)) << bActive;
        EXPECT_TRUE(NearerTo(canvas.At(rect.Width() / 2, y), clrFinish, clrStart)) << bActive;
        EXPECT_TRUE(NearerTo(canvas.At(rect.Width() - 6, y), clrStart, clrFinish)) << bActive;
    }
}

// The system buttons of the list by their hit codes and states, the title kept left of the leftmost button;
// a low caption draws neither.
TEST_F(CaptionBand2007, ButtonsAndTitle)
{
    vm.m_nType = 20;
    const CSize sizeButton(30, 24);
    CUIXCaptionButton close(UIX_HTCLOSE, FALSE), menu(UIX_HTMENU, FALSE), restore(UIX_HTMAXBUTTON, FALSE);
    close.origin = CPoint(200, 2);
    close.focused = close.pushed = TRUE;         // pressed
    restore.origin = CPoint(168, 2);
    restore.focused = TRUE;                      // highlighted
    menu.origin = CPoint(136, 2);                // normal, no glyph
    CObList buttons;
    buttons.AddTail(&close);
    buttons.AddTail(&restore);
    buttons.AddTail(&menu);

    for (BOOL bLow : {FALSE, TRUE}) {
        const CRect rect = Band(bLow);
        Canvas canvas(rect.Width(), rect.Height(), kCanvas);
        vm.DrawNcCaption(&canvas.dc, rect, kFrameStyle, 0, CString(L"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"),
                         CString(), NULL, FALSE, TRUE, FALSE, buttons);
        const CRect rectClose = close.GetRect(), rectRestore = restore.GetRect(), rectMenu = menu.GetRect();
        if (bLow) {
            EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(BandColor(2)));
            continue;
        }
        ASSERT_LE(rectClose.bottom, rect.bottom);
        // Pressed close: back image 1 and glyph row 2; the maximize hit code of a window that is not maximized
        // draws the maximize glyph (none here), over back image 0.
        EXPECT_EQ(FaceColor(partBottomLeft, 1), canvas.At(rectClose.left + 1, rectClose.bottom - 1));
        // Buttons narrower than the normal glyph inside the back's corners take the small set.
        const int nSet = (rectClose.Width() - 6 < kGlyph.cx || rectClose.Height() - 6 < kGlyph.cy) ? 1 : 0;
        EXPECT_EQ(RowColor(nSet, 2), canvas.At(rectClose.CenterPoint().x, rectClose.CenterPoint().y));
        EXPECT_EQ(FaceColor(partTopLeft, 0), canvas.At(rectRestore.left + 1, rectRestore.top + 1));
        EXPECT_EQ(BandColor(0), canvas.At(rectMenu.CenterPoint().x, rectMenu.CenterPoint().y));
        // The title (whatever its colour) stops before the leftmost button, in the gaps between them too.
        int nRightmostText = -1;
        for (int x = 0; x < rect.Width(); x++)
            for (int y = 0; y < rect.Height(); y++)
                if (!rectClose.PtInRect(CPoint(x, y)) && !rectRestore.PtInRect(CPoint(x, y)) &&
                    !rectMenu.PtInRect(CPoint(x, y)) && canvas.At(x, y) != BandColor(0))
                    nRightmostText = std::max(nRightmostText, x);
        EXPECT_GT(nRightmostText, 0);
        EXPECT_LT(nRightmostText, rectMenu.left - 1);
    }
}

namespace {

typedef FullStyle2007Test CaptionStyle2007;

} // namespace

// In styled mode the caption's font and its four text colours come from the style; the title part and the document
// part by activation.
TEST_F(CaptionStyle2007, FontAndTextColoursFromTheStyle)
{
    vm->m_clrAppCaptionActiveTitleText = RGB(1, 0, 0);
    vm->m_clrAppCaptionInactiveTitleText = RGB(2, 0, 0);
    vm->m_clrAppCaptionActiveText = RGB(3, 0, 0);
    vm->m_clrAppCaptionInactiveText = RGB(4, 0, 0);
    const struct {
        BOOL active, title;
        COLORREF color;
    } cases[] = {{TRUE, TRUE, RGB(1, 0, 0)}, {FALSE, TRUE, RGB(2, 0, 0)}, {TRUE, FALSE, RGB(3, 0, 0)},
                 {FALSE, FALSE, RGB(4, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(c.color, vm->GetRibbonLabelTextColor(c.active, c.title)) << c.active << c.title;
    EXPECT_EQ(&vm->m_AppCaptionFont, vm->GetRibbonFont());

    // Outside styled mode the base answers.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    EXPECT_EQ(vm->CUIXVisualManager::GetRibbonLabelTextColor(TRUE, TRUE), vm->GetRibbonLabelTextColor(TRUE, TRUE));
    EXPECT_EQ(vm->CUIXVisualManager::GetRibbonFont(), vm->GetRibbonFont());
}
