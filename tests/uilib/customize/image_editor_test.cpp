// The button image editor run modally over a frame and driven as a user would: mouse messages on its grid,
// commands from its tool bar, the real clipboard; what it does is read back from the edited bitmap's bits and from
// the grid's pixels.
#include "UIXColorDialog.h"
#include "UIXImageEditDlg.h"
#include "UIXToolBarColorButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <afxpriv.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace image_editor_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A 32-bit top-down DIB section whose pixels the test reads and writes directly.
class CTestImage
{
public:
    // Every pixel is written once here, so a test starts from a known picture; with the default
    // fill a 16 by 15 image holds 240 white pixels, the number the later counts are taken from.
    CTestImage(int width, int height, COLORREF fill = kWhite) : width(width), height(height)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        // The negative height stores the top row first, so pixel (x, y) is at index y * width + x;
        // at 32 bits a pixel the rows need no padding.
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        // The CBitmap owns the section from here on, and with it the memory pBits points to.
        bitmap.Attach(::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0));
        bits = static_cast<DWORD*>(pBits);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                Set(x, y, fill);
    }
    // GDI batches its drawing, so the flush has to come before the memory is read; without it the
    // editor's last strokes might not be there yet.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD p = bits[y * width + x];
        // Red and blue change places: the section keeps a pixel as 0x00RRGGBB, a COLORREF is
        // 0x00BBGGRR. A stored 0x00FF0000 comes back as 0x000000FF, which is kRed.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    void Set(int x, int y, COLORREF c)
    {
        ::GdiFlush();
        // The reverse of At: kBlue, 0x00FF0000 as a COLORREF, is stored as 0x000000FF, and the top
        // byte stays 0.
        bits[y * width + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    // The pixels of the colour, as (x, y) pairs in row order.
    std::vector<CPoint> PixelsOf(COLORREF c) const
    {
        // Expected lists are compared with this one element by element, so they must name their
        // pixels top row first and from left to right.
        std::vector<CPoint> points;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                if (At(x, y) == c)
                    points.emplace_back(x, y);
        return points;
    }

    CBitmap bitmap;
    int width;
    int height;
    // Points into the section's memory and is valid only while bitmap holds it; never freed on its
    // own.
    DWORD* bits = nullptr;
};

// The dialog with the messages it would show kept instead.
class CImageEditDlg : public CUIXImageEditDlg
{
public:
    using CUIXImageEditDlg::CUIXImageEditDlg;
    // A message box would wait for a user inside the modal run, so the ids are only collected; a
    // test that expects no failure checks that the list is empty.
    void ShowFailure(UINT uiMessageId) override { failures.push_back(uiMessageId); }
    std::vector<UINT> failures;
};

class CTestFrame : public CFrameWnd
{
public:
    // CFrameWnd deletes itself here, which must not happen to a frame that is a member of the
    // fixture.
    void PostNcDestroy() override {}
};

// The centre of an image pixel's cell, in the paint area's client coordinates.
CPoint CellCentre(const CImagePaintArea& area, int x, int y)
{
    // The grid starts one pixel in, and a cell's first column and row carry its grey line. With
    // cells 10 wide, pixel 3 starts at 1 + 30 = 31 and its centre is 36, clear of the line.
    return CPoint(1 + x * area.CellWidth + area.CellWidth / 2, 1 + y * area.CellHeight + area.CellHeight / 2);
}

void Mouse(CImagePaintArea& area, UINT message, CPoint point, WPARAM keys)
{
    ::SendMessage(area.GetSafeHwnd(), message, keys, MAKELPARAM(point.x, point.y));
}

// A press at one pixel, a move to another and the release there.
void Drag(CImagePaintArea& area, CPoint from, CPoint to)
{
    // The three messages are sent, not posted, so each has been handled before the next and the
    // stroke is finished when Drag returns.
    Mouse(area, WM_LBUTTONDOWN, CellCentre(area, from.x, from.y), MK_LBUTTON);
    Mouse(area, WM_MOUSEMOVE, CellCentre(area, to.x, to.y), MK_LBUTTON);
    // No button flag on the release, as the left button is already up by then.
    Mouse(area, WM_LBUTTONUP, CellCentre(area, to.x, to.y), 0);
}

void Click(CImagePaintArea& area, int x, int y)
{
    // The move is still sent, but it stays in the pressed cell, so a shape tool gets a shape with
    // equal ends.
    Drag(area, CPoint(x, y), CPoint(x, y));
}

// Goes straight to the dialog with a zero notification code, past the tool bar, so a command
// arrives even when its button is disabled.
void Command(HWND hDlg, UINT nId)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nId, 0), 0);
}

// Puts a bitmap of the size and colour, with a red top-left pixel, on the clipboard.
void PutBitmapOnClipboard(HWND hOwner, int width, int height, COLORREF fill)
{
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, width, height);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    // The bitmap must be out of the memory DC again before the clipboard gets it.
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    CDC::FromHandle(hdc)->FillSolidRect(0, 0, width, height, fill);
    ::SetPixel(hdc, 0, 0, kRed);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::ReleaseDC(NULL, hScreen);
    // A failed assertion leaves only this helper and the caller runs on. Once SetClipboardData has
    // taken the bitmap the system owns it, so it is not deleted here.
    ASSERT_TRUE(::OpenClipboard(hOwner));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, hBitmap);
    ::CloseClipboard();
}

class ImageEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Image editor"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 500, 400)));
        frame.ShowWindow(SW_SHOWNORMAL);
        Pump();
    }
    // The frame does not delete itself, so its window is taken down here while the C++ object is
    // still whole.
    void TearDown() override { frame.DestroyWindow(); }
    // The dialog's run with the script played inside it once it shows; the script ends it with Cancel.
    INT_PTR Run(CUIXImageEditDlg& dlg, std::function<void(HWND)> script)
    {
        // The script has to be registered first, because DoModal returns only after the dialog has
        // ended. Tests therefore bring results out through captured variables and check them after
        // Run. Cancel does not undo the edits: the tests find them in the bitmap afterwards.
        AnswerDialog(IDC_UIX_IMAGE_EDIT_AREA, [script](HWND hDlg) {
            Pump();
            script(hDlg);
            ClickDialogButton(hDlg, IDCANCEL);
        });
        return dlg.DoModal();
    }
    CTestFrame frame;
};

} // namespace

TEST_F(ImageEditorTest, TheGridShowsEveryPixelInItsCellBetweenGreyLinesAndKeyColoursAsKeys)
{
    CTestImage image(16, 15);
    image.Set(3, 4, kBlack);
    // The system's button face colour, whatever it is on this machine, is the one the grid has to
    // show as a fixed light grey.
    image.Set(7, 2, ::GetSysColor(COLOR_BTNFACE));
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    int cellWidth = 0, cellHeight = 0;
    COLORREF cellColour = 0, faceCellColour = 0, whiteCellColour = 0, lineColour = 0, lineColour2 = 0;
    Run(dlg, [&](HWND hDlg) {
        SaveWindowShot(*CWnd::FromHandle(hDlg), _T("image_editor"));
        CImagePaintArea& area = dlg.PaintArea;
        cellWidth = area.CellWidth;
        cellHeight = area.CellHeight;
        // Paints at once, so the pixels read next are those of a finished grid.
        area.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        auto pixels = ClientPixels(area);
        cellColour = pixels->At(CellCentre(area, 3, 4).x, CellCentre(area, 3, 4).y);
        faceCellColour = pixels->At(CellCentre(area, 7, 2).x, CellCentre(area, 7, 2).y);
        whiteCellColour = pixels->At(CellCentre(area, 0, 0).x, CellCentre(area, 0, 0).y);
        // The vertical line left of cell (5, 6) and the horizontal one above cell (9, 10).
        lineColour = pixels->At(1 + 5 * cellWidth, CellCentre(area, 5, 6).y);
        // The line is the first pixel row of the cell: with cells 10 high, the one above row 10 is
        // at 1 + 100 = 101.
        lineColour2 = pixels->At(CellCentre(area, 9, 10).x, 1 + 10 * cellHeight);
    });
    // 110 dialog units hold 15 and 16 whole cells of several pixels each.
    EXPECT_GT(cellWidth, 2);
    EXPECT_GT(cellHeight, 2);
    EXPECT_EQ(kBlack, cellColour);
    EXPECT_EQ(RGB(192, 192, 192), faceCellColour) << "the button face shows as its key colour";
    EXPECT_EQ(kWhite, whiteCellColour);
    EXPECT_EQ(RGB(128, 128, 128), lineColour);
    EXPECT_EQ(RGB(128, 128, 128), lineColour2);
}

TEST_F(ImageEditorTest, ThePencilPaintsOnePixelAndStoresLightGreyAsTheButtonFace)
{
    CTestImage image(16, 15);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    COLORREF greyCell = 0;
    Run(dlg, [&](HWND) {
        // No tool or colour has been chosen yet, so this click also shows that the editor opens
        // with the pencil and black.
        Click(dlg.PaintArea, 6, 9);
        // Light grey is the key that stands for the button face: the bitmap receives the system
        // colour while the grid goes on showing 192, 192, 192.
        dlg.PaintArea.SetPaintColor(RGB(192, 192, 192));
        Click(dlg.PaintArea, 10, 1);
        dlg.PaintArea.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        const CPoint centre = CellCentre(dlg.PaintArea, 10, 1);
        greyCell = ClientPixels(dlg.PaintArea)->At(centre.x, centre.y);
    });
    EXPECT_EQ(std::vector<CPoint>{CPoint(6, 9)}, image.PixelsOf(kBlack));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), image.At(10, 1));
    EXPECT_EQ(RGB(192, 192, 192), greyCell);
    // 240 pixels less the two clicked ones leaves 238, so neither click touched a neighbour.
    EXPECT_EQ(16 * 15 - 2, (int)image.PixelsOf(kWhite).size());
}

TEST_F(ImageEditorTest, ShapesCoverTheirEndPixelsAndAClickPaintsOnePixel)
{
    struct Case
    {
        UINT command;
        CPoint from;
        CPoint to;
        std::vector<CPoint> painted;
    };
    // GDI leaves out a line's last point and a rectangle's right and bottom edges, so reaching the
    // end pixels is not a given. The rectangle from (2, 2) to (5, 4) has 10 outline pixels and
    // leaves (3, 3) and (4, 3) white; drawn backwards it must come out the same.
    const std::vector<Case> cases = {
        {ID_UIX_IMAGE_RECTANGLE, CPoint(2, 2), CPoint(5, 4),
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        {ID_UIX_IMAGE_RECTANGLE, CPoint(5, 4), CPoint(2, 2),
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        {ID_UIX_IMAGE_LINE, CPoint(1, 1), CPoint(4, 1), {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {ID_UIX_IMAGE_LINE, CPoint(8, 8), CPoint(8, 8), {{8, 8}}},
        {ID_UIX_IMAGE_RECTANGLE, CPoint(3, 7), CPoint(3, 7), {{3, 7}}},
        {ID_UIX_IMAGE_ELLIPSE, CPoint(9, 9), CPoint(9, 9), {{9, 9}}},
    };
    for (const Case& c : cases) {
        // Strokes stay in the bitmap, so each case gets an image and a dialog of its own.
        CTestImage image(16, 15);
        CImageEditDlg dlg(&image.bitmap, &frame, 32);
        Run(dlg, [&](HWND hDlg) {
            // The tool has to be current before the press that starts the shape.
            Command(hDlg, c.command);
            Drag(dlg.PaintArea, c.from, c.to);
        });
        EXPECT_EQ(c.painted, image.PixelsOf(kBlack)) << "command " << c.command << " from " << c.from.x << ","
                                                     << c.from.y;
    }
}

TEST_F(ImageEditorTest, FillPaintsTheConnectedAreaAndAPickedColourReturnsToThePencil)
{
    CTestImage image(16, 15);
    // A black row from edge to edge parts the image, leaving rows 0 to 6 above it and 8 to 14
    // below.
    for (int x = 0; x < 16; x++)
        image.Set(x, 7, kBlack);
    // Lies below the black row, out of the fill's reach, so it is still blue when it is picked.
    image.Set(12, 12, kBlue);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    int toolAfterPick = -1;
    COLORREF barColour = 0;
    Run(dlg, [&](HWND hDlg) {
        dlg.PaintArea.SetPaintColor(kRed);
        Command(hDlg, ID_UIX_IMAGE_FILL);
        Click(dlg.PaintArea, 3, 2);
        Command(hDlg, ID_UIX_IMAGE_PICK_COLOR);
        Click(dlg.PaintArea, 12, 12);
        // Read before the last click, so it is the picking itself that brought the pencil back.
        toolAfterPick = dlg.PaintArea.CurrentTool;
        barColour = dlg.ColorBar.GetColor();
        Click(dlg.PaintArea, 0, 14);
    });
    // Seven rows of 16 make 112 red pixels; one more or less would mean a leak through the line or
    // a gap.
    EXPECT_EQ(16 * 7, (int)image.PixelsOf(kRed).size()) << "the rows above the black line";
    EXPECT_EQ(kRed, image.At(15, 6));
    EXPECT_EQ(kWhite, image.At(0, 8));
    EXPECT_EQ(CImagePaintArea::ToolPencil, toolAfterPick);
    EXPECT_EQ(kBlue, barColour);
    EXPECT_EQ(kBlue, image.At(0, 14)) << "the pencil paints in the picked colour";
}

TEST_F(ImageEditorTest, PasteCentresASmallerBitmapAndCutsALargerOneAndCopyPutsTheImageOnTheClipboard)
{
    struct Case
    {
        int width;
        int height;
        // Where the red corner lands. An 8 by 8 bitmap in 16 by 15 starts at ((16 - 8) / 2, (15 -
        // 8) / 2) = (4, 3), the odd row rounded down; a larger one keeps its top-left corner at
        // (0, 0).
        CPoint redAt;
        // All pasted pixels but the red one: 8 * 8 - 1 = 63 for the small bitmap, and 239 when the
        // large one is cut to the image's 240.
        int blue;
    };
    // The pasted bitmap is blue with a red top-left pixel.
    const Case cases[] = {{8, 8, CPoint(4, 3), 63}, {20, 20, CPoint(0, 0), 16 * 15 - 1}};
    for (const Case& c : cases) {
        CTestImage image(16, 15);
        CImageEditDlg dlg(&image.bitmap, &frame, 32);
        COLORREF copiedRed = 0;
        Run(dlg, [&](HWND hDlg) {
            PutBitmapOnClipboard(hDlg, c.width, c.height, kBlue);
            Command(hDlg, ID_UIX_IMAGE_PASTE);
            // Copy runs after Paste and replaces the clipboard's bitmap with the edited image. For
            // the small bitmap this shows at (4, 3), which was blue in what was pasted and is red
            // in what is copied.
            Command(hDlg, ID_UIX_IMAGE_COPY);
            if (::OpenClipboard(hDlg)) {
                // The handle stays the clipboard's: it is used only until CloseClipboard and is
                // not deleted.
                HBITMAP hCopy = (HBITMAP)::GetClipboardData(CF_BITMAP);
                CDC dc;
                dc.CreateCompatibleDC(NULL);
                HGDIOBJ hOld = ::SelectObject(dc, hCopy);
                copiedRed = dc.GetPixel(c.redAt.x, c.redAt.y);
                ::SelectObject(dc, hOld);
                ::CloseClipboard();
            }
        });
        EXPECT_TRUE(dlg.failures.empty());
        EXPECT_EQ(std::vector<CPoint>{c.redAt}, image.PixelsOf(kRed)) << c.width;
        EXPECT_EQ(c.blue, (int)image.PixelsOf(kBlue).size()) << c.width;
        EXPECT_EQ(kRed, copiedRed);
    }
    // The smaller one leaves the button face around it.
    CTestImage image(16, 15);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    Run(dlg, [&](HWND hDlg) {
        PutBitmapOnClipboard(hDlg, 8, 8, kBlue);
        Command(hDlg, ID_UIX_IMAGE_PASTE);
    });
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), image.At(0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), image.At(15, 14));
}

TEST_F(ImageEditorTest, WithoutABitmapOnTheClipboardPasteIsDisabledAndChangesNothing)
{
    CTestImage image(16, 15);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    // Both start as the opposite of what is expected, so a script that stops early fails the test.
    BOOL bEnabledEmpty = TRUE, bEnabledWithBitmap = FALSE;
    Run(dlg, [&](HWND hDlg) {
        // On failure this leaves the lambda alone; Run still cancels the dialog.
        ASSERT_TRUE(::OpenClipboard(hDlg));
        ::EmptyClipboard();
        ::CloseClipboard();
        ::SendMessage(hDlg, WM_KICKIDLE, 0, 0);
        // MFC's modal loop sends WM_KICKIDLE when it runs out of messages, and command states are
        // refreshed then. The script sends it itself so that the style read next is up to date.
        const int iPaste = dlg.ToolBar.CommandToIndex(ID_UIX_IMAGE_PASTE);
        bEnabledEmpty = (dlg.ToolBar.GetButtonStyle(iPaste) & TBBS_DISABLED) == 0;
        // Sent although the button is disabled, so the handler itself meets a clipboard without a
        // bitmap; it must neither report a failure nor touch the image.
        Command(hDlg, ID_UIX_IMAGE_PASTE);
        PutBitmapOnClipboard(hDlg, 4, 4, kBlue);
        ::SendMessage(hDlg, WM_KICKIDLE, 0, 0);
        bEnabledWithBitmap = (dlg.ToolBar.GetButtonStyle(iPaste) & TBBS_DISABLED) == 0;
    });
    EXPECT_FALSE(bEnabledEmpty);
    EXPECT_TRUE(bEnabledWithBitmap);
    EXPECT_TRUE(dlg.failures.empty());
    EXPECT_EQ(16 * 15, (int)image.PixelsOf(kWhite).size());
}

TEST_F(ImageEditorTest, ThePaletteFollowsTheColourDepthAndTheCurrentToolIsCheckedAfterIdle)
{
    struct Case
    {
        int bitsPerPixel;
        // -1 leaves the number of colours unchecked.
        int colours;
        int columns;
        BOOL other;
    };
    for (const Case& c : {Case{8, 16, 4, FALSE}, Case{4, 16, 4, FALSE}, Case{32, -1, 5, TRUE}}) {
        CTestImage image(16, 15);
        CImageEditDlg dlg(&image.bitmap, &frame, c.bitsPerPixel);
        int nColours = 0, nColumns = 0;
        CString other;
        std::vector<UINT> checked;
        Run(dlg, [&](HWND hDlg) {
            nColours = (int)dlg.ColorBar.Colors.GetSize();
            nColumns = dlg.ColorBar.Columns;
            other = dlg.ColorBar.OtherLabel;
            // The line tool is not the one the dialog opens with, so its check mark can only come
            // from this command and the idle pass after it.
            Command(hDlg, ID_UIX_IMAGE_LINE);
            ::SendMessage(hDlg, WM_KICKIDLE, 0, 0);
            // Collects every checked button, so a pencil left checked beside the line tool would
            // fail too.
            for (int i = 0; i < dlg.ToolBar.GetCount(); i++) {
                if (dlg.ToolBar.GetButtonStyle(i) & TBBS_CHECKED)
                    checked.push_back(dlg.ToolBar.GetItemID(i));
            }
        });
        if (c.colours > 0) {
            EXPECT_EQ(c.colours, nColours) << c.bitsPerPixel;
        }
        EXPECT_EQ(c.columns, nColumns) << c.bitsPerPixel;
        EXPECT_EQ(c.other, !other.IsEmpty()) << c.bitsPerPixel;
        EXPECT_EQ(std::vector<UINT>{ID_UIX_IMAGE_LINE}, checked) << c.bitsPerPixel;
    }
}

// Records each colour dialog that becomes active while it lives (the library's or another) and cancels it.
class ColourDialogs
{
public:
    explicit ColourDialogs(HWND hEditor) : editor(hEditor)
    {
        // A hook procedure gets no pointer of ours, so it finds the counters through this static;
        // only one object may live at a time.
        instance = this;
        // Hooks this thread alone, the one the dialogs run on.
        hook = ::SetWindowsHookEx(WH_CBT, Proc, NULL, ::GetCurrentThreadId());
    }
    ~ColourDialogs()
    {
        ::UnhookWindowsHookEx(hook);
        instance = NULL;
    }
    int library = 0, other = 0;

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        // Sent when a window is about to be activated, with its handle in wParam.
        if (nCode == HCBT_ACTIVATE && instance != NULL) {
            const HWND hWnd = (HWND)wParam;
            TCHAR szClass[16] = {};
            ::GetClassName(hWnd, szClass, 16);
            // "#32770" is the window class of dialogs. The editor has it as well and may be
            // activated again once the colour dialog closes, so it is left out.
            if (hWnd != instance->editor && _tcscmp(szClass, _T("#32770")) == 0) {
                // The permanent map knows only windows with a C++ object attached, so a dialog
                // from elsewhere gives NULL and counts as other. Cancel is posted, not sent,
                // because the window is still in the middle of its activation.
                if (DYNAMIC_DOWNCAST(CUIXColorDialog, CWnd::FromHandlePermanent(hWnd)) != NULL)
                    instance->library++;
                else
                    instance->other++;
                ::PostMessage(hWnd, WM_COMMAND, IDCANCEL, 0);
            }
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline ColourDialogs* instance = NULL;
    HWND editor;
    HHOOK hook = NULL;
};

TEST_F(ImageEditorTest, OtherOpensTheLibrarysColourDialog)
{
    CTestImage image(16, 15);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    int nLibrary = -1, nOther = -1;
    Run(dlg, [&](HWND hDlg) {
        int iOther = -1;
        for (int i = 0; i < dlg.ColorBar.GetCount(); i++) {
            // The downcast gives NULL for a button of another class, which is passed over.
            auto* pCell = DYNAMIC_DOWNCAST(CUIXToolBarColorButton, dlg.ColorBar.GetButton(i));
            if (pCell != NULL && pCell->IsOther)
                iOther = i;
        }
        ASSERT_NE(-1, iOther);
        // The button's rectangle is in the bar's client coordinates, as the mouse messages need.
        const CPoint point = CRect(dlg.ColorBar.GetButton(iOther)->Rect).CenterPoint();
        // In place before the click, and gone at the end of the script, before Run cancels the
        // editor itself.
        ColourDialogs dialogs(hDlg);
        const HWND hBar = dlg.ColorBar.GetSafeHwnd();
        DispatchAsLoop(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(hBar, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
        // Copied out while the object lives; the -1 they start from would show that the script
        // never got here.
        nLibrary = dialogs.library;
        nOther = dialogs.other;
    });
    EXPECT_EQ(1, nLibrary);
    EXPECT_EQ(0, nOther);
}

TEST_F(ImageEditorTest, ABitmapLargerThanTheGridKeepsCellsOfOnePixel)
{
    CTestImage image(400, 300);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    int cellWidth = 0, cellHeight = 0;
    Run(dlg, [&](HWND) {
        cellWidth = dlg.PaintArea.CellWidth;
        cellHeight = dlg.PaintArea.CellHeight;
        // At one pixel a cell, the grid's one-pixel offset is all that is left to subtract: the
        // point (21, 31) is image pixel (20, 30).
        Mouse(dlg.PaintArea, WM_LBUTTONDOWN, CPoint(21, 31), MK_LBUTTON);
        Mouse(dlg.PaintArea, WM_LBUTTONUP, CPoint(21, 31), 0);
    });
    EXPECT_EQ(1, cellWidth);
    EXPECT_EQ(1, cellHeight);
    EXPECT_EQ(std::vector<CPoint>{CPoint(20, 30)}, image.PixelsOf(kBlack));
}

TEST_F(ImageEditorTest, EveryLabelShowsItsWholeText)
{
    CTestImage image(16, 15);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    std::vector<std::wstring> cut;
    Run(dlg, [&](HWND hDlg) { cut = CutOffLabels(hDlg); });
    // Streams the first cut label as narrow text; the condition keeps front() away from an empty
    // list.
    EXPECT_TRUE(cut.empty()) << (cut.empty() ? "" : CStringA(cut.front().c_str()).GetString());
}

namespace {

// A look that fills every bar in one colour of its own and counts the fills.
class CFilledBarLook : public CUIXVisualManager
{
    // The visual manager is handed over as a runtime class, so it has to be creatable from one.
    DECLARE_DYNCREATE(CFilledBarLook)
public:
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar*, CRect rectClient, CRect, BOOL) override
    {
        fills++;
        pDC->FillSolidRect(rectClient, kColour);
    }
    static constexpr COLORREF kColour = RGB(200, 0, 200);
    // Static, because the test has only the class and no pointer to the look made from it.
    static int fills;
};
IMPLEMENT_DYNCREATE(CFilledBarLook, CUIXVisualManager)
int CFilledBarLook::fills = 0;

} // namespace

// The tool bar's border (10 and 5 pixels) shows the dialog behind it, not the bar's own background, whatever
// the look fills bars with.
TEST_F(ImageEditorTest, TheToolBarsBorderShowsTheDialogBehindIt)
{
    // The look is shared by the whole process, so the class is kept and put back, or later tests
    // would draw with this one.
    CRuntimeClass* pSavedClass = CUIXVisualManager::GetManagerClass();
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFilledBarLook)));
    CUIXVisualManager::GetInstance();
    // Only fills made from here on count.
    CFilledBarLook::fills = 0;
    CTestImage image(16, 16);
    CImageEditDlg dlg(&image.bitmap, &frame, 32);
    CRect rectWindow, rectClient;
    COLORREF left = 0, top = 0, face = 0;
    Run(dlg, [&](HWND hDlg) {
        CUIXToolBar& bar = dlg.ToolBar;
        // RDW_FRAME brings in the non-client area, where the border is; invalidating the client
        // area alone would not repaint it.
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        // Moved to screen coordinates so that it can be subtracted from the window rectangle.
        bar.ClientToScreen(rectClient);
        Canvas shot(rectWindow.Width(), rectWindow.Height());
        // A window DC starts at the window's corner and covers the border, which a client DC cuts
        // off.
        CWindowDC dc(&bar);
        shot.dc.BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dc, 0, 0, SRCCOPY);
        // Column 4 is inside the 10-pixel left border and row 2 inside the 5-pixel top one, both
        // halfway along their sides.
        left = shot.At(4, rectWindow.Height() / 2);
        top = shot.At(rectWindow.Width() / 2, 2);
        // The dialog's own background, read where no control covers it: its bottom-left corner.
        CWnd* pDlg = CWnd::FromHandle(hDlg);
        face = ClientPixels(*pDlg)->At(1, ClientPixels(*pDlg)->Height() - 2);
    });
    // Put back before the checks, as soon as the dialog is closed.
    CUIXVisualManager::SetManagerClass(pSavedClass);
    CUIXVisualManager::GetInstance();
    // The margins in the order left, top, right, bottom, each the distance from the window's edge
    // to the client area.
    EXPECT_EQ(CRect(10, 5, 10, 5), CRect(rectClient.left - rectWindow.left, rectClient.top - rectWindow.top,
                                         rectWindow.right - rectClient.right, rectWindow.bottom - rectClient.bottom));
    // Had the look filled nothing, the absence of its colour from the border would prove nothing.
    EXPECT_GT(CFilledBarLook::fills, 0) << "the look fills the bar";
    EXPECT_NE(CFilledBarLook::kColour, left);
    EXPECT_EQ(face, left);
    EXPECT_EQ(face, top);
}

} // namespace image_editor_test
