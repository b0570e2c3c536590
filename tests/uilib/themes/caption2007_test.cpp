// The 2007 look's caption buttons and caption text, drawn into 32-bit DIB sections: the back renderer's image
// and the glyph's row by state, the small set for a small button, stretching at a DPI scale of 1.5, and the
// text drawing that draws nothing without text.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager2007.h"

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
