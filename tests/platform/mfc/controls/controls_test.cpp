// Standard and common controls created by their classes in a host window: values written and read back,
// check boxes, sorting, hit tests, image lists drawn and checked by pixels, tooltips and the bitmap button.
#include <afxwin.h>
#include <afxcmn.h>
#include <atlimage.h>

#include "canvas_testing.h"
#include "controls_res.h"
#include "testing_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The control tests create a host window on the stack, put a control into it through its MFC
// class, then set values and read them back from the live control. The host is declared before its
// controls, so that they are destroyed first, while their parent still exists. Notifications
// arrive in CHostWindow::OnCommand, which keeps them for tests that simulate clicks. Drawing goes
// to an off-screen Canvas where possible and is checked at single pixels, which is why the colours
// are pure ones that compare exactly. Within a test the steps build on each other, so moving one
// changes the indices and counts that later checks expect.
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// A visible top-level window that hosts the controls and records the notifications it gets.
class CHostWindow : public CWnd
{
public:
    CHostWindow()
    {
        // A system colour passed as a class brush has to be its index plus one, so that index 0 is
        // not mistaken for no brush.
        CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1)), _T("host"),
                 WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 500, 400), NULL, 0);
    }
    // The window has to go while the object is still a CHostWindow; in CWnd's destructor the
    // overrides and m_commands would already be gone.
    ~CHostWindow() { DestroyWindow(); }

    std::vector<std::pair<UINT, UINT>> m_commands;   // (control id, notification code)

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // For a control notification lParam is the control's window handle; menu and accelerator
        // commands pass 0 and are left out.
        if (lParam != 0)
            m_commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// The list passes the two items' data here, not their indices. A positive result puts a after b,
// so 10 against 12 gives 1 and 12 comes first. Comparing instead of subtracting avoids a
// difference that does not fit an int.
int CALLBACK CompareByDataDescending(LPARAM a, LPARAM b, LPARAM)
{
    return a < b ? 1 : a > b ? -1 : 0;
}

} // namespace

TEST(CListCtrl, ItemsColumnsChecksSelectionAndSorting)
{
    CHostWindow host;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 400, 300), &host, 300));
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    // The mask limits the check to the two styles set here.
    EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT),
              (DWORD)(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list.InsertColumn(1, _T("Value"), LVCFMT_RIGHT, 80), 1);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    ASSERT_TRUE(list.SetColumnWidth(1, 90));
    EXPECT_EQ(list.GetColumnWidth(1), 90);

    const TCHAR* names[] = { _T("beta"), _T("alpha"), _T("gamma") };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(list.InsertItem(i, names[i]), i);
        ASSERT_TRUE(list.SetItemText(i, 1, CString(_T("v")) + names[i]));
        // The data is 10, 11, 12 for beta, alpha, gamma. Sorting it downwards must give gamma,
        // alpha, beta, which is neither the insertion order nor an alphabetical one, so the later
        // check cannot pass by accident.
        ASSERT_TRUE(list.SetItemData(i, (DWORD_PTR)(10 + i)));
    }
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_STREQ((LPCTSTR)list.GetItemText(1, 0), _T("alpha"));
    EXPECT_STREQ((LPCTSTR)list.GetItemText(2, 1), _T("vgamma"));
    EXPECT_EQ(list.GetItemData(2), (DWORD_PTR)12);

    // Text longer than the first buffer comes back whole.
    CString longText(_T('x'), 1000);
    list.SetItemText(0, 1, longText);
    EXPECT_EQ(list.GetItemText(0, 1).GetLength(), 1000);
    TCHAR small[5];
    // Five elements hold four characters and the terminator, so the 1000-character text is cut to
    // 4.
    EXPECT_EQ(list.GetItemText(0, 1, small, 5), 4);

    // Check boxes
    EXPECT_FALSE(list.GetCheck(1));
    ASSERT_TRUE(list.SetCheck(1));
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(0));
    list.SetCheck(1, FALSE);
    EXPECT_FALSE(list.GetCheck(1));

    // Selection walk
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    std::vector<int> selected;
    // GetNextSelectedItem returns the item at pos and moves pos on, to NULL after the last one, so
    // the loop needs no step of its own.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != NULL;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{ 0, 2 }));
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), (UINT)LVIS_SELECTED);
    // The search starts after the given item: from 0 it passes the unselected 1 and finds 2.
    EXPECT_EQ(list.GetNextItem(0, LVNI_SELECTED), 2);

    // Sorting by item data, largest first
    ASSERT_TRUE(list.SortItems(CompareByDataDescending, 0));
    EXPECT_STREQ((LPCTSTR)list.GetItemText(0, 0), _T("gamma"));
    EXPECT_STREQ((LPCTSTR)list.GetItemText(2, 0), _T("beta"));

    // Hit test in the middle of an item's label
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(1, &rect, LVIR_LABEL));
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(rect.CenterPoint(), &flags), 1);
    EXPECT_TRUE(flags & LVHT_ONITEM);
    // Three rows do not reach down to y = 290, so the point is on no item.
    EXPECT_EQ(list.HitTest(CPoint(390, 290), &flags), -1);

    ASSERT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 2);
    ASSERT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 1);
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    // The position is the item index plus one, so "none found", -1, becomes NULL while item 0
    // stays a valid start.
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), (POSITION)NULL);
}

TEST(CTreeCtrl, InsertWalkSortCheckAndHitTest)
{
    CHostWindow host;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            CRect(0, 0, 300, 300), &host, 4101));
    // Check boxes are switched on after creation, as the control wants.
    tree.ModifyStyle(0, TVS_CHECKBOXES);

    HTREEITEM root = tree.InsertItem(_T("Root"));
    HTREEITEM tables = tree.InsertItem(_T("Tables(3)"), 48, 48, root);
    // The mask names only text and data, so the zeros for images and state are ignored and 101
    // becomes the item's data. The three names go in as zeta, alpha, mid to give the sort below
    // something to do.
    HTREEITEM zeta = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, _T("dbo.zeta"), 0, 0, 0, 0, 101, tables, TVI_LAST);
    HTREEITEM alpha = tree.InsertItem(_T("dbo.alpha"), 57, 57, tables);
    HTREEITEM mid = tree.InsertItem(_T("dbo.mid"), tables);
    ASSERT_NE(mid, (HTREEITEM)NULL);
    EXPECT_EQ(tree.GetCount(), 5u);
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetChildItem(root), tables);
    EXPECT_EQ(tree.GetParentItem(alpha), tables);
    EXPECT_TRUE(tree.ItemHasChildren(tables));
    EXPECT_FALSE(tree.ItemHasChildren(alpha));
    EXPECT_EQ(tree.GetItemData(zeta), (DWORD_PTR)101);
    // No image list is set for the icons; the tree keeps the image indices as plain numbers, so 57
    // still comes back.
    int image = -1, selectedImage = -1;
    ASSERT_TRUE(tree.GetItemImage(alpha, image, selectedImage));
    EXPECT_EQ(image, 57);

    // Text sort of one level
    ASSERT_TRUE(tree.SortChildren(tables));
    std::vector<CString> order;
    for (HTREEITEM h = tree.GetChildItem(tables); h != NULL; h = tree.GetNextSiblingItem(h))
        order.push_back(tree.GetItemText(h));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_STREQ((LPCTSTR)order[0], _T("dbo.alpha"));
    EXPECT_STREQ((LPCTSTR)order[2], _T("dbo.zeta"));
    // Item handles stay valid through a sort. The order is now alpha, mid, zeta, so mid precedes
    // zeta.
    EXPECT_EQ(tree.GetPrevSiblingItem(zeta), mid);

    // Check boxes and bold state
    EXPECT_FALSE(tree.GetCheck(alpha));
    ASSERT_TRUE(tree.SetCheck(alpha));
    EXPECT_TRUE(tree.GetCheck(alpha));
    EXPECT_FALSE(tree.GetCheck(zeta));
    tree.SetCheck(alpha, FALSE);
    EXPECT_FALSE(tree.GetCheck(alpha));
    ASSERT_TRUE(tree.SetItemState(zeta, TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ(tree.GetItemState(zeta, TVIS_BOLD), (UINT)TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(alpha, TVIS_BOLD), 0u);

    // Long text and renaming
    CString longText(_T('n'), 700);
    ASSERT_TRUE(tree.SetItemText(mid, longText));
    EXPECT_EQ(tree.GetItemText(mid).GetLength(), 700);
    ASSERT_TRUE(tree.SetItemText(mid, _T("Tables(2)")));

    // Expand, select, hit test
    ASSERT_TRUE(tree.Expand(root, TVE_EXPAND));
    ASSERT_TRUE(tree.Expand(tables, TVE_EXPAND));
    ASSERT_TRUE(tree.SelectItem(alpha));
    EXPECT_EQ(tree.GetSelectedItem(), alpha);
    CRect rect;
    // Both parents had to be expanded first, since an item under a collapsed parent has no
    // rectangle. TRUE asks for the text part only, which puts the centre on the label.
    ASSERT_TRUE(tree.GetItemRect(zeta, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), zeta);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);

    // Deleting an item takes its children along: of five items, Tables and its three go and Root
    // remains.
    ASSERT_TRUE(tree.DeleteItem(tables));
    EXPECT_EQ(tree.GetCount(), 1u);
    ASSERT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetRootItem(), (HTREEITEM)NULL);
}

TEST(CImageList, AddedImagesDrawWithTheirMask)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));   // red and green squares framed in magenta
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    // The 32-pixel-wide strip is cut into 16-pixel images, so one Add stores two and returns the
    // index of the first. Magenta pixels go into the mask.
    EXPECT_EQ(images.Add(&strip, kMagenta), 0);
    EXPECT_EQ(images.GetImageCount(), 2);

    Canvas c(20, 20, kWhite);
    // Drawn at (2, 2), the image covers 2 to 17 in both directions. So (10, 10) is its own pixel
    // (8, 8) inside the square, (2, 2) and (17, 10) lie on the frame, and (0, 0) is outside.
    ASSERT_TRUE(images.Draw(&c.dc, 1, CPoint(2, 2), ILD_TRANSPARENT));
    EXPECT_EQ(c.At(10, 10), kGreen);
    EXPECT_EQ(c.At(2, 2), kWhite);      // the magenta frame is the mask
    EXPECT_EQ(c.At(17, 10), kWhite);
    EXPECT_EQ(c.At(0, 0), kWhite);
    ASSERT_TRUE(images.Draw(&c.dc, 0, CPoint(2, 2), ILD_TRANSPARENT));
    EXPECT_EQ(c.At(10, 10), kRed);

    IMAGEINFO info;
    ASSERT_TRUE(images.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(info.rcImage).Width(), 16);

    // The same strip straight from the resource
    CImageList fromResource;
    // This form takes the image width, and the count follows from the bitmap: 32 / 16 = 2.
    ASSERT_TRUE(fromResource.Create(IDB_STRIP, 16, 1, kMagenta));
    EXPECT_EQ(fromResource.GetImageCount(), 2);
    CImageList copy;
    // Creating from another list duplicates its images, so the removal below leaves the source
    // with two.
    ASSERT_TRUE(copy.Create(&fromResource));
    EXPECT_EQ(copy.GetImageCount(), 2);
    ASSERT_TRUE(copy.Remove(0));
    EXPECT_EQ(copy.GetImageCount(), 1);
    EXPECT_EQ(fromResource.GetImageCount(), 2);

    HICON icon = images.ExtractIcon(0);
    ASSERT_NE(icon, (HICON)NULL);
    // The list stores a copy of the icon, so the icon can be destroyed straight away. It lands at
    // index 2, behind the two squares.
    EXPECT_EQ(images.Add(icon), 2);
    DestroyIcon(icon);

    // Ownership: a temporary wrapper does not destroy the list; an attached object does.
    HIMAGELIST h = images.Detach();
    // After Detach no permanent object is tied to h, so FromHandle makes a temporary one and
    // FromHandlePermanent finds nothing. temp must not be used once DeleteTempMap has run.
    CImageList* temp = CImageList::FromHandle(h);
    EXPECT_EQ(temp->GetImageCount(), 3);
    EXPECT_EQ(CImageList::FromHandlePermanent(h), nullptr);
    CImageList::DeleteTempMap();
    EXPECT_EQ(ImageList_GetImageCount(h), 3);
    {
        CImageList owner;
        ASSERT_TRUE(owner.Attach(h));
        EXPECT_EQ(CImageList::FromHandlePermanent(h), &owner);
    }
    // owner has destroyed the list by now; h serves only as a lookup key here and must not reach
    // an image list function.
    EXPECT_EQ(CImageList::FromHandlePermanent(h), nullptr);
}

TEST(CToolTipCtrl, ToolsAreAddedReadUpdatedAndRemoved)
{
    CHostWindow host;
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host));
    EXPECT_TRUE(tip.GetStyle() & WS_POPUP);
    // A tool is identified by its window together with its id, so both tools can belong to the
    // host. Their rectangles meet at x = 50 without overlapping, because the right edge is not
    // part of a rectangle.
    ASSERT_TRUE(tip.AddTool(&host, _T("First tip"), CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(tip.AddTool(&host, IDS_TOOL_TIP, CRect(50, 0, 100, 50), 2));
    EXPECT_EQ(tip.GetToolCount(), 2);

    CString text;
    tip.GetText(text, &host, 1);
    EXPECT_STREQ((LPCTSTR)text, _T("First tip"));
    tip.GetText(text, &host, 2);
    EXPECT_STREQ((LPCTSTR)text, _T("Tip from the string table"));
    tip.UpdateTipText(_T("Changed"), &host, 1);
    tip.GetText(text, &host, 1);
    EXPECT_STREQ((LPCTSTR)text, _T("Changed"));

    // CToolInfo brings its own text buffer, so lpszText can be read after the call; a plain
    // TOOLINFO would need one supplied.
    CToolInfo info;
    ASSERT_TRUE(tip.GetToolInfo(info, &host, 1));
    EXPECT_EQ(CRect(info.rect), CRect(0, 0, 50, 50));
    EXPECT_STREQ(info.lpszText, _T("Changed"));
    tip.SetToolRect(&host, 1, CRect(0, 0, 20, 20));
    tip.GetToolInfo(info, &host, 1);
    EXPECT_EQ(CRect(info.rect), CRect(0, 0, 20, 20));

    TOOLINFO hit = {};
    // x = 60 lies only in the second rectangle, 50 to 100, so the tool found must be id 2.
    EXPECT_TRUE(tip.HitTest(&host, CPoint(60, 10), &hit));
    EXPECT_EQ(hit.uId, (UINT_PTR)2);
    EXPECT_FALSE(tip.HitTest(&host, CPoint(300, 300), &hit));

    tip.SetMaxTipWidth(200);
    EXPECT_EQ(tip.GetMaxTipWidth(), 200);
    tip.SetDelayTime(TTDT_INITIAL, 123);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 123);

    tip.DelTool(&host, 1);
    EXPECT_EQ(tip.GetToolCount(), 1);
}

TEST(CommonControls, ProgressSpinSliderTabAndRichEditKeepTheirValues)
{
    CHostWindow host;
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &host, 1004));
    // 70000 does not fit in 16 bits, so a range cut down to a word would show here.
    progress.SetRange32(0, 70000);
    int lower = -1, upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 70000);
    progress.SetStep(1);
    progress.SetPos(0);
    EXPECT_EQ(progress.StepIt(), 0);   // the previous position
    EXPECT_EQ(progress.GetPos(), 1);
    progress.OffsetPos(10);
    EXPECT_EQ(progress.GetPos(), 11);

    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(0, 30, 20, 50), &host, 1005));
    spin.SetRange32(-5, 100000);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, 100000);
    spin.SetPos32(99999);
    EXPECT_EQ(spin.GetPos32(), 99999);
    // The older call packs each limit into 16 bits, so it suits only values that fit a short; it
    // replaces the 32-bit range set above.
    spin.SetRange(1, 10);
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 10);

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(0, 60, 200, 90), &host, 1006));
    slider.SetRange(10, 20, TRUE);
    slider.GetRange(lower, upper);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 20);
    slider.SetPos(50);
    EXPECT_EQ(slider.GetPos(), 20);   // clamped to the range

    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 300, 150), &host, 1007));
    EXPECT_EQ(tabs.InsertItem(0, _T("One")), 0);
    EXPECT_EQ(tabs.InsertItem(1, _T("Two")), 1);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    tabs.SetCurSel(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);

    CRichEditCtrl rich;
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 160, 300, 250), &host, 1008));
    rich.SetWindowText(_T("hello world"));
    EXPECT_EQ(rich.GetTextLength(), 11);
    // Positions count characters from 0 and the end is exclusive: 6 to 11 is "world".
    rich.SetSel(6, 11);
    long start = -1, end = -1;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 11);
    EXPECT_STREQ((LPCTSTR)rich.GetSelText(), _T("world"));
    rich.ReplaceSel(_T("there"));
    CString all;
    rich.GetWindowText(all);
    EXPECT_STREQ((LPCTSTR)all, _T("hello there"));
}

// The clip is built from the inside out, because a chunk's size is written before its content and
// so has to be known first. It is then played once from a file and once from the program's
// resources.
TEST(CAnimateCtrl, OpensAnUncompressedClipAndRefusesAMissingOne)
{
    // A one-frame 8x8 uncompressed 24-bit AVI: RIFF 'AVI ' with the header list, one stream and the movie list.
    auto u32 = [](std::vector<BYTE>& v, DWORD x) { for (int i = 0; i < 4; i++) v.push_back((BYTE)(x >> (8 * i))); };
    // Copies exactly four characters and no terminator, so shorter ids need a space to fill them
    // up, as in "AVI " and "DIB ".
    auto fourcc = [](std::vector<BYTE>& v, const char* s) { v.insert(v.end(), s, s + 4); };
    // DIB rows are padded to a multiple of four bytes. Eight pixels of 3 bytes make 24, so no
    // padding is needed and a frame is 192 bytes; a width of 9 would need 28 bytes a row, not 27.
    const DWORD w = 8, h = 8, frameBytes = w * h * 3;
    std::vector<BYTE> avih, strh, strf, hdrl, movi, file;
    // The main header is 14 values, 56 bytes. It starts with 100000 microseconds per frame, or 10
    // frames a second, which has to agree with the rate of 10 over a scale of 1 in the stream
    // header.
    u32(avih, 100000); u32(avih, frameBytes * 10); u32(avih, 0); u32(avih, 0x10); u32(avih, 1); u32(avih, 0);
    u32(avih, 1); u32(avih, frameBytes); u32(avih, w); u32(avih, h); for (int i = 0; i < 4; i++) u32(avih, 0);
    fourcc(strh, "vids"); fourcc(strh, "DIB "); u32(strh, 0); u32(strh, 0); u32(strh, 0); u32(strh, 1); u32(strh, 10);
    // The last value holds two 16-bit numbers, the frame's right edge in the low half and its
    // bottom in the high half: 0x00080008.
    u32(strh, 0); u32(strh, 1); u32(strh, frameBytes); u32(strh, (DWORD)-1); u32(strh, 0); u32(strh, 0); u32(strh, (h << 16) | w);
    // A BITMAPINFOHEADER, 40 bytes with the four zeros below. One plane and 24 bits share a value,
    // 24 in the high half: 0x00180001.
    u32(strf, 40); u32(strf, w); u32(strf, h); u32(strf, 1 | (24 << 16)); u32(strf, 0); u32(strf, frameBytes);
    for (int i = 0; i < 4; i++) u32(strf, 0);
    std::vector<BYTE> strl;
    fourcc(strl, "strl");
    // A chunk's size counts its content without the 8 bytes of id and size. The contents here have
    // even lengths, so RIFF's padding byte is not needed.
    fourcc(strl, "strh"); u32(strl, (DWORD)strh.size()); strl.insert(strl.end(), strh.begin(), strh.end());
    fourcc(strl, "strf"); u32(strl, (DWORD)strf.size()); strl.insert(strl.end(), strf.begin(), strf.end());
    fourcc(hdrl, "hdrl");
    fourcc(hdrl, "avih"); u32(hdrl, (DWORD)avih.size()); hdrl.insert(hdrl.end(), avih.begin(), avih.end());
    // A list's size does include its four-letter type, which is why each list vector starts with
    // it.
    fourcc(hdrl, "LIST"); u32(hdrl, (DWORD)strl.size()); hdrl.insert(hdrl.end(), strl.begin(), strl.end());
    fourcc(movi, "movi");
    fourcc(movi, "00db"); u32(movi, frameBytes); movi.insert(movi.end(), frameBytes, 0x80);
    std::vector<BYTE> body;
    fourcc(body, "AVI ");
    fourcc(body, "LIST"); u32(body, (DWORD)hdrl.size()); body.insert(body.end(), hdrl.begin(), hdrl.end());
    fourcc(body, "LIST"); u32(body, (DWORD)movi.size()); body.insert(body.end(), movi.begin(), movi.end());
    // The outer size is the file length less these first 8 bytes: 4 for the type, 8 + 192 for the
    // header list and 8 + 204 for the movie list make 416.
    fourcc(file, "RIFF"); u32(file, (DWORD)body.size()); file.insert(file.end(), body.begin(), body.end());

    ScratchDir dir;
    std::wstring path = dir.File(L"clip.avi");
    WriteWholeFile(path, file);

    CHostWindow host;
    CAnimateCtrl anim;
    ASSERT_TRUE(anim.Create(WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT, CRect(0, 0, 50, 50), &host, 1008));
    EXPECT_TRUE(anim.Open(path.c_str()));
    EXPECT_TRUE(anim.Seek(0));
    EXPECT_TRUE(anim.Close());
    EXPECT_FALSE(anim.Open(dir.File(L"none.avi").c_str()));
    // An id without a resource has to fail just as a missing file does.
    EXPECT_FALSE(anim.Open(31313));
    // The same clip as an "AVI" resource of the program, as dialogs open theirs.
    EXPECT_TRUE(anim.Open(IDR_CLIP));
    // An end of -1 plays to the last frame, and the 1 plays it once rather than repeating.
    EXPECT_TRUE(anim.Play(0, (UINT)-1, 1));
    EXPECT_TRUE(anim.Stop());
}

TEST(CImage, LoadsABitmapResourceAsADibSection)
{
    CImage image;
    // The function returns nothing, so success or failure is read from IsNull, here and for the
    // missing id below.
    image.LoadFromResource(AfxGetResourceHandle(), IDB_STRIP);
    ASSERT_FALSE(image.IsNull());
    EXPECT_TRUE(image.IsDIBSection());
    EXPECT_EQ(image.GetWidth(), 32);
    EXPECT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(image.GetBPP(), 24);
    // (8, 8) and (24, 8) are the centres of the two 16-pixel squares; (0, 0) is on the frame.
    EXPECT_EQ(image.GetPixel(8, 8), kRed);
    EXPECT_EQ(image.GetPixel(24, 8), kGreen);
    EXPECT_EQ(image.GetPixel(0, 0), kMagenta);
    CImage missing;
    missing.LoadFromResource(AfxGetResourceHandle(), 9999);
    EXPECT_TRUE(missing.IsNull());
}

namespace {

// Paints its client area through CPaintDC and remembers what the paint structure said.
class CPaintedWindow : public CWnd
{
public:
    int m_paints = 0;
    CRect m_paintRect;

    // CPaintDC calls BeginPaint, which validates the update region, and its destructor calls
    // EndPaint. Without it the window would stay invalid and WM_PAINT would keep coming. The
    // rectangle is copied because the paint structure goes away with dc.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        m_paints++;
        m_paintRect = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, kRed);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

} // namespace

TEST(WindowDCs, PaintClientAndWholeWindowDCsBelongToTheirWindow)
{
    CHostWindow host;
    CPaintedWindow child;
    ASSERT_TRUE(child.Create(NULL, _T("painted"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &host, 77));
    // Gets the first full paint out of the way, so that the count reset below starts with nothing
    // pending.
    child.UpdateWindow();
    child.m_paints = 0;
    child.InvalidateRect(CRect(5, 5, 20, 15), FALSE);
    // UpdateWindow sends WM_PAINT directly when something is invalid, so the counter can be read
    // without a message loop.
    child.UpdateWindow();
    EXPECT_EQ(child.m_paints, 1);
    EXPECT_EQ(child.m_paintRect, CRect(5, 5, 20, 15));
    CRect pending;
    EXPECT_FALSE(child.GetUpdateRect(&pending));   // BeginPaint validated it and EndPaint ran

    {
        CClientDC dc(&child);
        ASSERT_NE(dc.GetSafeHdc(), (HDC)NULL);
        EXPECT_EQ(dc.GetWindow(), &child);
        CRect clip;
        dc.GetClipBox(&clip);
        // The child runs from (10, 10) to (110, 60) and has no border, so its client area is 100
        // by 50, counted from its own corner.
        EXPECT_EQ(clip, CRect(0, 0, 100, 50));
    }
    {
        CWindowDC dc(&host);
        ASSERT_NE(dc.GetSafeHdc(), (HDC)NULL);
        EXPECT_EQ(dc.GetWindow(), &host);
    }
    {
        // No window means the whole screen.
        CWindowDC screen(NULL);
        EXPECT_NE(screen.GetSafeHdc(), (HDC)NULL);
        EXPECT_GT(screen.GetDeviceCaps(HORZRES), 0);
    }
}

TEST(StandardControls, EditComboAndListBoxesAnswerTheirMessages)
{
    CHostWindow host;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 200, 100), &host, 10));
    edit.SetWindowText(_T("one\r\ntwo\r\nthree"));
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(1), 5);
    EXPECT_EQ(edit.LineFromChar(6), 1);
    // LineLength wants a character index, not a line number, hence the conversion through
    // LineIndex.
    EXPECT_EQ(edit.LineLength(edit.LineIndex(2)), 5);
    // The control copies a line without a terminator; the zeroed buffer supplies it for the string
    // comparison.
    TCHAR line[16] = {};
    EXPECT_EQ(edit.GetLine(2, line, 16), 5);
    EXPECT_STREQ(line, _T("three"));
    TCHAR shortLine[3] = {};
    // Three of the five characters fill the buffer completely, so it holds no terminated string
    // and only the count is checked.
    EXPECT_EQ(edit.GetLine(2, shortLine, 3), 3);
    edit.SetSel(5, 8);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 8);
    // This form packs start and end into 16 bits each, so it suits only positions up to 65535.
    EXPECT_EQ(edit.GetSel(), (DWORD)MAKELONG(5, 8));
    // TRUE makes the replacement undoable, which CanUndo and Undo below depend on.
    edit.ReplaceSel(_T("TWO"), TRUE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ((LPCTSTR)text, _T("one\r\nTWO\r\nthree"));
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.Undo());
    edit.GetWindowText(text);
    EXPECT_STREQ((LPCTSTR)text, _T("one\r\ntwo\r\nthree"));
    edit.SetLimitText(4);
    EXPECT_EQ(edit.GetLimitText(), 4u);
    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    edit.SetMargins(3, 4);
    EXPECT_EQ(edit.GetMargins(), (DWORD)MAKELONG(3, 4));

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_SORT, CRect(0, 110, 200, 300), &host, 11));
    combo.AddString(_T("tempdb"));
    combo.AddString(_T("master"));
    combo.AddString(_T("db1"));
    // CBS_SORT has put the added names in the order db1, master, tempdb. The -1 appends, so model
    // gets index 3 although it sorts before tempdb; the index checks below rely on this order.
    EXPECT_EQ(combo.InsertString(-1, _T("model")), 3);   // an insert does not sort
    EXPECT_EQ(combo.GetCount(), 4);
    CString entry;
    combo.GetLBText(1, entry);
    EXPECT_STREQ((LPCTSTR)entry, _T("master"));
    EXPECT_EQ(combo.GetLBTextLen(0), 3);
    // An index past the end has to empty the string, not leave the earlier "master" in it.
    combo.GetLBText(9, entry);
    EXPECT_TRUE(entry.IsEmpty());
    // The exact search ignores case but needs the whole text; FindString accepts a beginning, so
    // "te" finds tempdb.
    EXPECT_EQ(combo.FindStringExact(-1, _T("MASTER")), 1);
    EXPECT_EQ(combo.FindString(-1, _T("te")), 2);
    EXPECT_EQ(combo.SelectString(-1, _T("db")), 0);
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.SetItemData(2, 0xABCD);
    EXPECT_EQ(combo.GetItemData(2), (DWORD_PTR)0xABCD);
    combo.SetCurSel(1);
    combo.SetEditSel(0, 3);
    EXPECT_EQ(combo.GetEditSel(), (DWORD)MAKELONG(0, 3));
    EXPECT_FALSE(combo.GetDroppedState());
    // The result is the number of entries left: 4 - 1 = 3.
    EXPECT_EQ(combo.DeleteString(0), 3);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);

    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | LBS_NOTIFY, CRect(210, 0, 400, 200), &host, 12));
    for (const TCHAR* s : { _T("a"), _T("b"), _T("c"), _T("d") })
        list.AddString(s);
    // Both ends are included, so this selects b and c; it needs a multiple-selection style such as
    // LBS_EXTENDEDSEL. 0 means success here.
    EXPECT_EQ(list.SelItemRange(TRUE, 1, 2), 0);
    EXPECT_EQ(list.GetSelCount(), 2);
    int items[4] = {};
    EXPECT_EQ(list.GetSelItems(4, items), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 2);
    list.SelItemRange(FALSE, 1, 1);
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_GT(list.GetSel(2), 0);
    CString itemText;
    list.GetText(3, itemText);
    EXPECT_STREQ((LPCTSTR)itemText, _T("d"));
    list.GetText(7, itemText);
    EXPECT_TRUE(itemText.IsEmpty());
    list.SetItemHeight(0, 20);
    EXPECT_EQ(list.GetItemHeight(0), 20);
    CRect rect;
    ASSERT_NE(list.GetItemRect(2, &rect), LB_ERR);
    // Starts as TRUE so that the check below proves the call wrote it.
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(rect.left + 2, rect.top + 2), outside), 2u);
    EXPECT_FALSE(outside);
    // With 34 entries the list is far taller than its 200 pixels; with only four it could not
    // scroll to make item 5 the top one.
    for (int i = 0; i < 30; i++)
        list.AddString(_T("more"));
    list.SetTopIndex(5);
    EXPECT_EQ(list.GetTopIndex(), 5);

    CButton check;
    ASSERT_TRUE(check.Create(_T("Check"), WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, CRect(0, 310, 100, 330), &host, 13));
    EXPECT_EQ(check.GetButtonStyle(), (UINT)BS_AUTO3STATE);
    check.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(check.GetCheck(), BST_INDETERMINATE);
    check.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ(check.GetButtonStyle(), (UINT)BS_AUTOCHECKBOX);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 340, 200, 356), &host, 14));
    SCROLLINFO si = { sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50, 0 };
    bar.SetScrollInfo(&si);
    EXPECT_EQ(bar.GetScrollPos(), 50);
    // The last reachable position keeps a full page in range: 100 - 10 + 1 = 91. Setting 200 below
    // stops there as well.
    EXPECT_EQ(bar.GetScrollLimit(), 91);
    bar.SetScrollPos(200);
    EXPECT_EQ(bar.GetScrollPos(), 91);
}

TEST(CCheckListBox, ChecksToggleByClickAndKeepTheCallersItemData)
{
    CHostWindow host;
    CCheckListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                            CRect(0, 0, 200, 200), &host, 16621));
    EXPECT_EQ(list.AddString(_T("first")), 0);
    EXPECT_EQ(list.AddString(_T("second")), 1);
    list.SetItemData(1, 0x5150);
    EXPECT_EQ(list.GetItemData(1), (DWORD_PTR)0x5150);
    // The cast picks the base class's function, which is not virtual and sends LB_GETITEMDATA.
    // Code that knows the control only as a CListBox must get the caller's value too, whatever the
    // check state is.
    EXPECT_EQ(((CListBox&)list).GetItemData(1), (DWORD_PTR)0x5150);   // through the message as well
    EXPECT_EQ(list.GetCheck(1), 0);
    list.SetCheck(1, 1);
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(list.GetItemData(1), (DWORD_PTR)0x5150);

    // A click on the first item's check box checks it and tells the parent.
    CRect item;
    ASSERT_NE(list.GetItemRect(0, &item), LB_ERR);
    BOOL inCheck = FALSE;
    CPoint boxPoint(item.left + 7, item.top + item.Height() / 2);
    // CheckFromPoint returns the item under the point and reports separately whether the point is
    // in its box, so this confirms the coordinates before they are clicked.
    EXPECT_EQ(list.CheckFromPoint(boxPoint, inCheck), 0);
    EXPECT_TRUE(inCheck);
    // Drops what earlier steps recorded, so that a match below can come only from the click.
    host.m_commands.clear();
    // Sent messages are handled before the call returns, so the results can be checked at once.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(boxPoint.x, boxPoint.y));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(boxPoint.x, boxPoint.y));
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCurSel(), 0);   // and selects its item
    bool notified = false;
    for (auto& cmd : host.m_commands)
        notified |= cmd.first == 16621 && cmd.second == CLBN_CHKCHANGE;
    EXPECT_TRUE(notified);

    // A disabled item keeps its state and is not selected; a three-state list cycles through the third state.
    list.SetCurSel(1);
    // Item 1 was selected just before, so a click wrongly accepted by the disabled item 0 would
    // show in its check and in the selection.
    list.Enable(0, FALSE);
    EXPECT_FALSE(list.IsEnabled(0));
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(boxPoint.x, boxPoint.y));
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.Enable(0, TRUE);
    list.SetCheckStyle(BS_AUTO3STATE);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(boxPoint.x, boxPoint.y));
    // Item 0 was checked, 1, and a three-state list goes on to 2, the indeterminate state, instead
    // of back to 0.
    EXPECT_EQ(list.GetCheck(0), 2);

    EXPECT_EQ(list.DeleteString(0), 1);
    // The second item has moved up to index 0 and must bring its check and its data along.
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetItemData(0), (DWORD_PTR)0x5150);
}

// Records which item the list had selected when it reported a check change.
class CSelectionAtChangeHost : public CHostWindow
{
public:
    // Not owned. It stays null until the test sets it, and notifications before that are not
    // recorded.
    CCheckListBox* list = nullptr;
    std::vector<int> selectedAtChange;

    // The selection is read during the notification, because afterwards the check and the
    // selection are both in place and their order can no longer be seen.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == CLBN_CHKCHANGE && list != nullptr)
            selectedAtChange.push_back(list->GetCurSel());
        return CHostWindow::OnCommand(wParam, lParam);
    }
};

TEST(CCheckListBox, AClickedBoxSelectsItsItemBeforeTheParentHearsAndACreatedListFitsTheBox)
{
    CSelectionAtChangeHost host;
    CCheckListBox list;
    host.list = &list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                            CRect(0, 0, 200, 200), &host, 16622));
    // Asked before any item exists, so the height has to be right from creation on.
    EXPECT_GE(list.GetItemHeight(0), 15);
    list.AddString(_T("first"));
    list.AddString(_T("second"));
    // With item 0 selected first, a report sent before the selection moved would record 0 instead
    // of 1.
    list.SetCurSel(0);
    CRect item;
    ASSERT_NE(list.GetItemRect(1, &item), LB_ERR);
    const CPoint boxPoint(item.left + 7, item.top + item.Height() / 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(boxPoint.x, boxPoint.y));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(boxPoint.x, boxPoint.y));
    EXPECT_EQ(list.GetCheck(1), 1);
    // Exactly one entry also shows that a click is reported once.
    EXPECT_EQ(host.selectedAtChange, std::vector<int>{1});
}

TEST(CBitmapButton, DrawsTheBitmapOfItsStateAndSizesToIt)
{
    CHostWindow host;
    CBitmapButton button;
    ASSERT_TRUE(button.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 50, 50), &host, 1039));
    // Only the up and down bitmaps are given, so the focus and disabled cases below have to fall
    // back to the up one.
    ASSERT_TRUE(button.LoadBitmaps(IDB_BUTTON_UP, IDB_BUTTON_DOWN));
    button.SizeToContent();
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(8, 8));

    struct Case { UINT state; COLORREF colour; } cases[] = {
        { 0, RGB(0, 0, 255) },                     // up: blue
        { ODS_SELECTED, RGB(255, 255, 0) },        // down: yellow
        { ODS_FOCUS, RGB(0, 0, 255) },             // no focus bitmap: the up one
        { ODS_DISABLED, RGB(0, 0, 255) },
    };
    // DrawItem is called directly with a hand-filled structure, so each state can be tried without
    // focusing, pressing or disabling the real button.
    for (const Case& c : cases) {
        Canvas canvas(8, 8, kWhite);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = c.state;
        dis.hDC = canvas.dc;
        dis.rcItem = CRect(0, 0, 8, 8);
        button.DrawItem(&dis);
        EXPECT_EQ(canvas.At(4, 4), c.colour) << c.state;
    }

    // Without bitmaps nothing is drawn and nothing fails.
    CBitmapButton empty;
    Canvas canvas(8, 8, kWhite);
    DRAWITEMSTRUCT dis = {};
    dis.hDC = canvas.dc;
    dis.rcItem = CRect(0, 0, 8, 8);
    empty.DrawItem(&dis);
    EXPECT_EQ(canvas.At(4, 4), kWhite);
}

namespace {

// Chooses the second item of the open popup menu with the keyboard, as a user would.
void CALLBACK ChooseSecondMenuItem(HWND hWnd, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(hWnd, idEvent);
    // The keys go to the focused window, or to the timer's window if none has the focus, so they
    // are not posted without a target.
    HWND hFocus = ::GetFocus() != NULL ? ::GetFocus() : hWnd;
    // The first Down highlights the first item, the second Down the next one, and Return chooses
    // it. They are posted because the menu's own loop takes its keys from the message queue.
    for (WPARAM key : { (WPARAM)VK_DOWN, (WPARAM)VK_DOWN, (WPARAM)VK_RETURN })
        ::PostMessage(hFocus, WM_KEYDOWN, key, 0);
}

} // namespace

// TrackPopupMenu does not return until the menu closes, so the keys cannot be sent after it. The
// timer is set beforehand and fires inside the menu's message loop, where the callback stops it
// and posts the keys.
TEST(CMenu, TrackPopupMenuAnswersTheChosenCommand)
{
    CHostWindow host;
    // A popup menu's owner should be the foreground window, or the menu may not close properly
    // when it loses the user's attention.
    host.SetForegroundWindow();
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 32781, _T("Refresh"));
    menu.AppendMenu(MF_STRING, 32782, _T("Next"));
    ::SetTimer(host, 1, 100, ChooseSecondMenuItem);
    // TPM_RETURNCMD makes the result the id of the chosen item instead of a success flag; a
    // cancelled menu would give 0.
    UINT chosen = (UINT)menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, 50, 50, &host);
    EXPECT_EQ(chosen, 32782u);
}
