// The font combos under Wine: the fonts the system enumerates go once into one shared list, filtered by pitch
// and type, freed with the last combo; the toolbar combo's archive; and the combo box's glyph column drawn
// into a 32-bit bitmap.
#include "UIXFontComboBox.h"
#include "UIXFontDesc.h"
#include "UIXToolbarFontCombo.h"
#include "UIXToolbarFontSizeCombo.h"

#include "afx_testing.h"
#include "canvas_testing.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <set>

// Works with the fonts installed on the machine, so expected counts come from the list itself and
// not from constants. Constructing the first toolbar combo fills the static list and destroying
// the last one empties it, so tests put combos in inner blocks to control when that happens. The
// fixture checks before and after each test that no combo is alive. Some tests also call AddFont
// directly with made-up faces to see what it refuses.
static CWinApp s_fontComboApp(_T("FontComboTests"));
DECLARE_TEST_APPLICATION(s_fontComboApp);

namespace {

ENUMLOGFONT FaceNamed(LPCTSTR lpszFace, BYTE nPitchAndFamily = VARIABLE_PITCH, BYTE nCharSet = ANSI_CHARSET)
{
    ENUMLOGFONT elf = {};
    lstrcpyn(elf.elfLogFont.lfFaceName, lpszFace, LF_FACESIZE);
    elf.elfLogFont.lfPitchAndFamily = nPitchAndFamily;
    elf.elfLogFont.lfCharSet = nCharSet;
    return elf;
}

// These two are put into isDoubleByteSystem so that the rule for vertical faces can be tested both
// ways on one machine. Their WINAPI convention and BOOL result have to match that function
// pointer.
BOOL WINAPI DoubleByte() { return TRUE; }
BOOL WINAPI SingleByte() { return FALSE; }

class FontComboTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(0, CUIXToolbarFontCombo::instanceCount); }
    void TearDown() override
    {
        EXPECT_EQ(0, CUIXToolbarFontCombo::instanceCount);
        EXPECT_TRUE(CUIXToolbarFontCombo::sharedList.IsEmpty());
        CUIXToolbarFontCombo::isDoubleByteSystem = SingleByte;
    }
};

TEST_F(FontComboTest, EachFaceIsListedOnceInOrderAndTheListGoesWithTheLastCombo)
{
    {
        CUIXToolbarFontCombo first(100, -1);
        ASSERT_FALSE(first.sharedList.IsEmpty());
        const INT_PTR nFonts = first.sharedList.GetCount();
        std::set<CString> names;
        const CUIXFontDesc* pPrevious = NULL;
        for (POSITION pos = first.sharedList.GetHeadPosition(); pos != NULL;) {
            const CUIXFontDesc* pDesc = (const CUIXFontDesc*)first.sharedList.GetNext(pos);
            EXPECT_TRUE(names.insert(pDesc->name).second) << CStringA(pDesc->name).GetString();
            if (pPrevious != NULL) {
                EXPECT_LT(wcscmp(pPrevious->name, pDesc->name), 0);
            }
            pPrevious = pDesc;
        }
        // The same face again, from the printer say, is refused; a new one lands in order.
        ENUMLOGFONT again = FaceNamed(((CUIXFontDesc*)first.sharedList.GetHead())->name);
        EXPECT_FALSE(first.AddFont(&again, TRUETYPE_FONTTYPE, _T("Western")));
        ENUMLOGFONT mac = FaceNamed(_T("Zz Mac Face"), VARIABLE_PITCH, MAC_CHARSET);
        EXPECT_FALSE(first.AddFont(&mac, TRUETYPE_FONTTYPE, _T("")));
        ENUMLOGFONT fresh = FaceNamed(_T("AAA Test Face"));
        // The type goes in as 0x20004 and is kept as 4, so the extra bit must not stay in the
        // record. The name has to sort before the installed ones, because the new record is then
        // read from the head.
        EXPECT_TRUE(first.AddFont(&fresh, TRUETYPE_FONTTYPE | 0x20000, _T("Western")));
        EXPECT_EQ(nFonts + 1, first.sharedList.GetCount());
        const CUIXFontDesc* pHead = (const CUIXFontDesc*)first.sharedList.GetHead();
        EXPECT_EQ(_T("AAA Test Face"), pHead->name);
        EXPECT_EQ(3, pHead->GetImageIndex());
        EXPECT_EQ(TRUETYPE_FONTTYPE, pHead->type);

        // A second combo shares the list and does not enumerate again.
        CUIXToolbarFontCombo second(101, -1);
        EXPECT_EQ(2, CUIXToolbarFontCombo::instanceCount);
        EXPECT_EQ(nFonts + 1, second.sharedList.GetCount());
        // The first combo filled its items in its constructor, before the AddFont call, and
        // AddFont puts a face into the list only. The second, filled afterwards, therefore has
        // exactly one item more.
        EXPECT_EQ(second.GetCount(), first.GetCount() + 1);
    }
    EXPECT_TRUE(CUIXToolbarFontCombo::sharedList.IsEmpty());
    // Enumerated again by the next first combo.
    CUIXToolbarFontCombo next(102, -1);
    EXPECT_FALSE(next.sharedList.IsEmpty());
    EXPECT_GT(next.GetCount(), 0);
}

TEST_F(FontComboTest, PitchAndTypeFiltersAndTheDoubleByteRule)
{
    INT_PTR nAll = 0;
    {
        // Each combo sits in its own block so that the list is freed before the next one is built
        // with other filters.
        CUIXToolbarFontCombo all(100, -1);
        nAll = all.GetCount();
    }
    {
        CUIXToolbarFontCombo fixed(100, -1, DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE, DEFAULT_CHARSET,
                                   CBS_DROPDOWN, 0, FIXED_PITCH);
        ASSERT_GT(fixed.GetCount(), 0);
        EXPECT_LT(fixed.GetCount(), nAll);
        for (int i = 0; i < fixed.GetCount(); i++)
            EXPECT_NE(0, ((const CUIXFontDesc*)fixed.GetItemData(i))->pitchAndFamily & FIXED_PITCH) << i;
    }
    {
        CUIXToolbarFontCombo trueType(100, -1, TRUETYPE_FONTTYPE);
        ASSERT_GT(trueType.GetCount(), 0);
        for (int i = 0; i < trueType.GetCount(); i++)
            EXPECT_NE(0, ((const CUIXFontDesc*)trueType.GetItemData(i))->type & TRUETYPE_FONTTYPE) << i;
        // The filter works on the combo's items and not on the list, which still holds the other
        // types. With 10 records of which 3 are not TrueType, the combo must have 7 items.
        int nOthers = 0;
        for (POSITION pos = trueType.sharedList.GetHeadPosition(); pos != NULL;)
            nOthers += (((const CUIXFontDesc*)trueType.sharedList.GetNext(pos))->type & TRUETYPE_FONTTYPE) == 0;
        EXPECT_EQ(trueType.sharedList.GetCount() - nOthers, (INT_PTR)trueType.GetCount());

        ENUMLOGFONT vertical = FaceNamed(_T("@Vertical Face"));
        // The refusal has to come first. Once the face is accepted it is in the list, and another
        // AddFont would fail as a duplicate whatever the system is. The success below also shows
        // that the refused face left no entry behind.
        CUIXToolbarFontCombo::isDoubleByteSystem = DoubleByte;
        EXPECT_FALSE(trueType.AddFont(&vertical, TRUETYPE_FONTTYPE, _T("")));
        CUIXToolbarFontCombo::isDoubleByteSystem = SingleByte;
        EXPECT_TRUE(trueType.AddFont(&vertical, TRUETYPE_FONTTYPE, _T("")));
    }
}

TEST_F(FontComboTest, ToolbarComboArchiveKeepsTheFiltersAndTheSelection)
{
    CUIXToolbarFontCombo stored(100, -1, TRUETYPE_FONTTYPE, ANSI_CHARSET, CBS_DROPDOWN, 180);
    ASSERT_GT(stored.GetCount(), 2);
    stored.SelectItem(2);
    // The cast to CObject* selects the archive operator that writes the runtime class with the
    // object, which lets loading create the combo without being told its type.
    std::vector<BYTE> bytes = StoreArchive([&stored](CArchive& ar) { ar << (CObject*)&stored; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(CUIXToolbarFontCombo)));
    CUIXToolbarFontCombo* pCombo = (CUIXToolbarFontCombo*)pLoaded;
    EXPECT_EQ(TRUETYPE_FONTTYPE, pCombo->fontTypes);
    EXPECT_EQ(ANSI_CHARSET, pCombo->charSet);
    EXPECT_EQ(180, pCombo->Width);
    EXPECT_EQ(stored.GetCount(), pCombo->GetCount());
    EXPECT_EQ(2, pCombo->SelIndex);
    EXPECT_EQ(stored.EditText, pCombo->EditText);
    // Loading allocated this object and the test owns it. Left alive, it would keep the instance
    // count above zero in TearDown.
    delete pLoaded;
}

TEST_F(FontComboTest, ComboBoxDrawsTheGlyphAndIndentsEveryFontName)
{
    CHostWnd host;
    {
        CUIXFontComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                                     CBS_HASSTRINGS,
                                 CRect(10, 10, 250, 200), &host, 301));
        ASSERT_GT(combo.GetCount(), 0);
        EXPECT_FALSE(combo.toolbarMode);
        // The box owns copies: the shared list went with the passing button.
        EXPECT_EQ(0, CUIXToolbarFontCombo::instanceCount);
        std::set<CString> texts;
        for (int i = 0; i < combo.GetCount(); i++) {
            CString str;
            combo.GetLBText(i, str);
            EXPECT_TRUE(texts.insert(str).second);
        }

        // Two items with records of a TrueType and of a raster font.
        combo.ResetContent();
        CUIXFontDesc trueType(_T("T"), _T(""), 0, 0, TRUETYPE_FONTTYPE, 0);
        CUIXFontDesc raster(_T("R"), _T(""), 0, 0, RASTER_FONTTYPE, 0);
        // The box has no CBS_SORT, so the TrueType record becomes item 0 and the raster one item
        // 1, as the loop below expects. The item data points at the local records themselves.
        combo.SetItemDataPtr((int)combo.SendMessage(CB_ADDSTRING, 0, (LPARAM)_T("")), &trueType);
        combo.SetItemDataPtr((int)combo.SendMessage(CB_ADDSTRING, 0, (LPARAM)_T("")), &raster);
        const COLORREF kBack = RGB(250, 250, 250);
        for (int i = 0; i < 2; i++) {
            Canvas canvas(100, 20, kBack);
            // Text output may fill its cell with the background colour. Making that equal to the
            // canvas colour keeps such pixels out of the glyph count.
            canvas.dc.SetBkColor(kBack);
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_COMBOBOX;
            dis.itemID = i;
            dis.hDC = canvas.dc.GetSafeHdc();
            dis.rcItem = CRect(0, 0, 100, 20);
            combo.DrawItem(&dis);
            int nGlyph = 0;
            for (int y = 0; y < 20; y++) {
                for (int x = 0; x < 16; x++)
                    nGlyph += canvas.At(x, y) != kBack;
                for (int x = 16; x < CUIXFontComboBox::kTextIndent; x++)
                    EXPECT_EQ(kBack, canvas.At(x, y)) << x << "," << y;
            }
            if (i == 0) {
                EXPECT_GT(nGlyph, 10);
            } else {
                EXPECT_EQ(0, nGlyph);
            }
        }
        // The two records are declared after the box and so die before it. Their items go first,
        // or the box would still point at them.
        combo.ResetContent();
    }
}

TEST_F(FontComboTest, SizeComboMakesAFontComboBoxWindow)
{
    CHostWnd host;
    CUIXToolbarFontSizeCombo size(200, -1);
    std::unique_ptr<CComboBox> pCombo(size.CreateCombo(&host, CRect(0, 0, 80, 120)));
    ASSERT_NE(nullptr, pCombo.get());
    EXPECT_TRUE(pCombo->IsKindOf(RUNTIME_CLASS(CUIXFontComboBox)));
    // The window is destroyed while the object is still whole; from the CWnd destructor the
    // derived class's handlers would no longer be reached.
    pCombo->DestroyWindow();
    // The size combo is still alive here, so it does not itself keep the font list filled.
    EXPECT_TRUE(CUIXToolbarFontCombo::sharedList.IsEmpty());
}

} // namespace
