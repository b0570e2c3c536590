// The button appearance dialog run modally over a frame and answered through its controls: the look it starts
// with, the radios and the text, OK's checks and what OK gives the button.
#include "ButtonAppearanceDlg.h"
#include "ButtonsList.h"
#include "UIXImageEditDlg.h"
#include "UIXToolBarImages.h"
#include "UIXCommandManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <afxole.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The dialog as the toolbars run it, with the reasons OK refused to close kept instead of shown.
class CAppearanceDlg : public CButtonAppearanceDlg
{
public:
    using CButtonAppearanceDlg::CButtonAppearanceDlg;
    // Keeps the message ids in the order they came. A message on the screen would wait for a user
    // in the middle of a script.
    void ShowRefusal(UINT uiMessageId) override { refusals.push_back(uiMessageId); }
    std::vector<UINT> refusals;
};

// A copy of what the controls show at one moment. The controls are gone once DoModal returns, so a
// script fills this in while the dialog is open and the test checks it afterwards.
struct DialogState
{
    BOOL imageOnly = FALSE;
    BOOL textOnly = FALSE;
    BOOL imageAndText = FALSE;
    BOOL imageOnlyEnabled = FALSE;
    BOOL defaultImage = FALSE;
    BOOL defaultImageEnabled = FALSE;
    BOOL userImageEnabled = FALSE;
    CString text;
    CString description;
};

// Needs a live dialog, so it is called from inside a script. It reads the window's controls and
// not the dialog object's members, which is what a user would see.
DialogState ReadState(HWND hDlg)
{
    DialogState state;
    state.imageOnly = ::IsDlgButtonChecked(hDlg, IDC_UIX_APPEARANCE_IMAGE_ONLY) == BST_CHECKED;
    state.textOnly = ::IsDlgButtonChecked(hDlg, IDC_UIX_APPEARANCE_TEXT_ONLY) == BST_CHECKED;
    state.imageAndText = ::IsDlgButtonChecked(hDlg, IDC_UIX_APPEARANCE_IMAGE_AND_TEXT) == BST_CHECKED;
    state.imageOnlyEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_IMAGE_ONLY));
    state.defaultImage = ::IsDlgButtonChecked(hDlg, IDC_UIX_APPEARANCE_DEFAULT_IMAGE) == BST_CHECKED;
    state.defaultImageEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_DEFAULT_IMAGE));
    state.userImageEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_USER_IMAGE));
    CWnd::FromHandle(hDlg)->GetDlgItemText(IDC_UIX_APPEARANCE_TEXT, state.text);
    CWnd::FromHandle(hDlg)->GetDlgItemText(IDC_UIX_APPEARANCE_DESCRIPTION, state.description);
    return state;
}

void TypeText(HWND hDlg, LPCTSTR lpszText)
{
    ::SetWindowText(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_TEXT), lpszText);
}

// The test owns the frame object.
class CTestFrame : public CFrameWnd
{
public:
    // CFrameWnd's own version deletes the object. The frame is a member of the fixture, so that
    // would free memory the fixture still owns.
    void PostNcDestroy() override {}
};

// Gives each test a visible frame to own the dialog and a Run that plays a script inside the modal
// loop. A test sets up a button, runs the dialog, collects values within the script, and compares
// them and the button after Run returns. SetUp and TearDown also add and remove the entries these
// tests make in application-wide tables.
class AppearanceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Appearance"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 500, 300)));
        frame.ShowWindow(SW_SHOWNORMAL);
        // Only this command is given a default image. Tests that need a command without one use
        // ID_CT_ZOOM.
        CUIXToolBar::DefaultImages.SetAt(ID_CT_OPEN, 3);
        Pump();
    }
    void TearDown() override
    {
        CUIXToolBar::DefaultImages.RemoveKey(ID_CT_OPEN);
        // The command manager is one object for the whole process, and the menu item test leaves a
        // command in this table. Without the clean-up, that command would still be listed for
        // later tests.
        CUIXCommandManager::GetInstance()->NoMenuImageCommands.RemoveAll();
        frame.DestroyWindow();
    }
    // The dialog's run, with the script played inside it once it shows.
    INT_PTR Run(CButtonAppearanceDlg& dlg, std::function<void(HWND)> script)
    {
        // Must be set up before DoModal, which doesn't return until the dialog closes. Every
        // script therefore ends with a click on OK or Cancel.
        AnswerDialog(IDC_UIX_APPEARANCE_TEXT_ONLY, std::move(script));
        return dlg.DoModal();
    }
    CTestFrame frame;
};

} // namespace

TEST_F(AppearanceDialogTest, ImageAndTextWithAnEditedNameKeepsTheShortcutAndTakesTheDefaultImage)
{
    // The text after the tab is the shortcut. The dialog offers only "Open" for editing and puts
    // the shortcut back on OK, so typing "Open File" yields "Open File\tCtrl+O".
    CUIXToolbarButton button(ID_CT_OPEN, 3, _T("Open\tCtrl+O"), FALSE, FALSE);
    button.ShowImage = TRUE;
    button.ShowText = FALSE;
    CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
    DialogState state;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        state = ReadState(hDlg);
        SaveWindowShot(*CWnd::FromHandle(hDlg), _T("button_appearance"));
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_IMAGE_AND_TEXT);
        TypeText(hDlg, _T("Open File"));
        ClickDialogButton(hDlg, IDOK);
    });

    EXPECT_TRUE(state.imageOnly);
    EXPECT_FALSE(state.textOnly || state.imageAndText);
    EXPECT_TRUE(state.defaultImage);
    EXPECT_TRUE(state.defaultImageEnabled);
    EXPECT_FALSE(state.userImageEnabled) << "no user-image strip";
    EXPECT_EQ(CString(_T("Open")), state.text) << "the shortcut is not edited";
    EXPECT_EQ(CString(_T("Opens a document")), state.description);
    // Fatal, because the checks below are about what OK writes to the button and mean nothing
    // after another result.
    ASSERT_EQ(IDOK, nResult);
    EXPECT_TRUE(dlg.refusals.empty());
    EXPECT_TRUE(button.ShowImage);
    EXPECT_TRUE(button.ShowText);
    EXPECT_FALSE(button.IsUserImage);
    EXPECT_EQ(3, button.ImageIndex);
    EXPECT_EQ(CString(_T("Open File\tCtrl+O")), button.Text);
}

TEST_F(AppearanceDialogTest, OkRefusesAMissingImageOrTextAndCancelChangesNothing)
{
    const UINT kNoDefaultImage = ID_CT_ZOOM;
    CUIXToolbarButton button(kNoDefaultImage, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = FALSE;
    button.ShowText = TRUE;
    CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
    DialogState state;
    std::vector<UINT> refusalsSeen;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        state = ReadState(hDlg);
        TypeText(hDlg, _T(""));
        ClickDialogButton(hDlg, IDOK);
        // Copied straight after OK, so the recorded refusal can only come from that click and not
        // from the Cancel below.
        refusalsSeen = dlg.refusals;
        TypeText(hDlg, _T("Magnify"));
        ClickDialogButton(hDlg, IDCANCEL);
    });

    EXPECT_TRUE(state.textOnly);
    EXPECT_FALSE(state.defaultImageEnabled) << "the command has no default image";
    EXPECT_EQ(std::vector<UINT>{IDS_UIX_ENTER_TEXT}, refusalsSeen);
    // Also proves that the refused OK left the dialog open: had it closed, the result would be
    // IDOK.
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(CString(_T("Zoom")), button.Text);
    EXPECT_TRUE(button.ShowText);
    EXPECT_FALSE(button.ShowImage);
}

TEST_F(AppearanceDialogTest, WithoutAnImageImageOnlyIsRefusedUntilTextOnlyIsChosen)
{
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    // Image only, with no image index, no default image for the command and no strip: nothing is
    // left to show, so OK must refuse. Choosing text only removes the need for an image, and the
    // second OK goes through.
    button.ShowImage = TRUE;
    button.ShowText = FALSE;
    CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
    std::vector<UINT> refusalsSeen;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        ClickDialogButton(hDlg, IDOK);
        refusalsSeen = dlg.refusals;
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_TEXT_ONLY);
        ClickDialogButton(hDlg, IDOK);
    });
    EXPECT_EQ(std::vector<UINT>{IDS_UIX_SELECT_IMAGE}, refusalsSeen);
    ASSERT_EQ(IDOK, nResult);
    EXPECT_TRUE(button.ShowText);
    EXPECT_FALSE(button.ShowImage);
}

TEST_F(AppearanceDialogTest, AMenuItemShowsItsTextAlwaysAndItsImageChoiceGoesToTheCommandManager)
{
    CUIXToolbarButton button(ID_CT_OPEN, 3, _T("&Open"), FALSE, FALSE);
    button.ShowImage = TRUE;
    // The last argument, TRUE here and FALSE in the other tests, runs the dialog for a menu item.
    CAppearanceDlg dlg(&button, NULL, &frame, 0, TRUE);
    DialogState state;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        state = ReadState(hDlg);
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_TEXT_ONLY);
        ClickDialogButton(hDlg, IDOK);
    });
    EXPECT_FALSE(state.imageOnlyEnabled);
    EXPECT_TRUE(state.imageAndText);
    ASSERT_EQ(IDOK, nResult);
    EXPECT_TRUE(button.ShowImage) << "a menu item's image choice is the command manager's";
    // The choice of text only is recorded by the command's presence in this table, while the
    // button's own ShowImage stays TRUE.
    EXPECT_NE(nullptr, CUIXCommandManager::GetInstance()->NoMenuImageCommands.Find(ID_CT_OPEN));
}

TEST_F(AppearanceDialogTest, EveryLabelShowsItsWholeTextInTheDialogFont)
{
    CUIXToolbarButton button(ID_CT_OPEN, 3, _T("Open\tCtrl+O"), FALSE, FALSE);
    CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
    std::vector<std::wstring> cut;
    Run(dlg, [&](HWND hDlg) {
        cut = CutOffLabels(hDlg);
        ClickDialogButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(std::vector<std::wstring>{}, cut);
}

namespace {

// A user-image strip of 16 x 15 images loaded from a 32-bit file: image i is opaque, of colour (10 i, 100, 200).
class CUserStrip
{
public:
    // bReadOnly: the file is read-only when the strip loads it, as a strip shipped with a program may be.
    explicit CUserStrip(int nImages, BOOL bReadOnly = FALSE)
    {
        TCHAR szDir[MAX_PATH];
        ::GetTempPath(MAX_PATH, szDir);
        // The image count and the mode are part of the name, so the different strips don't share a
        // file. The attribute is reset next because a read-only file left by a run that was cut
        // short couldn't be created anew.
        path.Format(_T("%sappearance_strip_%d%s.bmp"), szDir, nImages, bReadOnly ? _T("_read_only") : _T(""));
        ::SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
        const int width = 16 * nImages, height = 15;
        BITMAPFILEHEADER file = {};
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof(info);
        info.biWidth = width;
        info.biHeight = height;
        info.biPlanes = 1;
        info.biBitCount = 32;
        // Pixels of 32 bits need no padding at the end of a row, so width * height values are
        // exactly the file's pixel data. Rows are stored bottom-up, which doesn't matter here as
        // the colour depends on x alone.
        std::vector<DWORD> bits(width * height);
        // The integer division finds the image a column belongs to. Columns 16 to 31 give 1, so
        // red is 10 and the pixel 0xFF0A64C8; columns 32 to 47 give 20 and 0xFF1464C8. The tests
        // compare against these values.
        for (int x = 0; x < width; x++)
            for (int y = 0; y < height; y++)
                bits[y * width + x] = 0xFF000000 | ((x / 16 * 10) << 16) | (100 << 8) | 200;
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(file) + sizeof(info);
        // For two images: 14 + 40 bytes of headers and 32 * 15 * 4 = 1920 bytes of pixels make
        // 1974.
        file.bfSize = file.bfOffBits + (DWORD)(bits.size() * 4);
        CFile out(path, CFile::modeCreate | CFile::modeWrite);
        out.Write(&file, sizeof(file));
        out.Write(&info, sizeof(info));
        out.Write(bits.data(), (UINT)(bits.size() * 4));
        out.Close();
        // Done after the file is written and closed, since a read-only file can't be opened for
        // writing, and before the load, which is when the strip finds out.
        if (bReadOnly)
            ::SetFileAttributes(path, FILE_ATTRIBUTE_READONLY);
        // Set before loading, so that the strip is divided into cells of 16: a bitmap 48 wide
        // holds three images.
        images.SetImageSize(CSize(16, 15));
        // Not an ASSERT, because the fatal macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(images.LoadFromFile(path));
    }
    // DeleteFile fails on a read-only file, so the attribute is cleared first.
    ~CUserStrip()
    {
        ::SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
        ::DeleteFile(path);
    }
    // The strip's pixel (x, y) of image i as 0xAARRGGBB.
    DWORD Pixel(int i, int x, int y) const
    {
        // The bitmap still belongs to the strip and isn't deleted here. It must not be selected
        // into a device context while GetDIBits reads it.
        const HBITMAP hStrip = images.GetImageWell();
        BITMAP bmp = {};
        ::GetObject(hStrip, sizeof(bmp), &bmp);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = bmp.bmWidth;
        // A negative height asks for the rows top-down, so y counts from the top as in the image.
        bmi.bmiHeader.biHeight = -bmp.bmHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        std::vector<DWORD> bits(bmp.bmWidth * bmp.bmHeight);
        HDC hdc = ::GetDC(NULL);
        ::GetDIBits(hdc, hStrip, 0, bmp.bmHeight, bits.data(), &bmi, DIB_RGB_COLORS);
        ::ReleaseDC(NULL, hdc);
        // Rows span the whole strip, not one image. Pixel (2, 3) of image 2 in a strip 48 wide is
        // at 3 * 48 + 2 * 16 + 2 = 178.
        return bits[y * bmp.bmWidth + i * 16 + x];
    }
    CString path;
    CUIXToolBarImages images;
};

// Paints the image pixel (x, y) black in the open editor and closes it with OK.
void PaintInEditor(HWND hEditor, CUIXImageEditDlg& editor, int x, int y)
{
    (void)hEditor;
    // Sends only the mouse messages to the paint area; the OK click comes from EditImage, once the
    // editor script has run.
    CImagePaintArea& area = editor.PaintArea;
    // Aims at the centre of the enlarged cell, past a 1-pixel edge. With cells 10 wide, image
    // column 2 would give 1 + 20 + 5 = 26.
    const CPoint point(1 + x * area.CellWidth + area.CellWidth / 2, 1 + y * area.CellHeight + area.CellHeight / 2);
    area.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    area.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

// The appearance dialog whose editor runs are handed to the test.
class CEditingAppearanceDlg : public CAppearanceDlg
{
public:
    using CAppearanceDlg::CAppearanceDlg;
    // Runs a real editor inside the appearance dialog's own modal run. The answer is set up before
    // DoModal, plays editorScript if there is one and then clicks OK. The captured pointer stays
    // valid because the editor lives until DoModal has returned. The result tells the caller
    // whether the bitmap was accepted.
    BOOL EditImage(CBitmap& bitmap, int nBitsPerPixel) override
    {
        editorDepth = nBitsPerPixel;
        CImageEditDlg editor(&bitmap, this, nBitsPerPixel);
        CImageEditDlg* pEditor = &editor;
        AnswerDialog(IDC_UIX_IMAGE_EDIT_AREA, [this, pEditor](HWND hEditor) {
            if (editorScript)
                editorScript(hEditor, *pEditor);
            ClickDialogButton(hEditor, IDOK);
        });
        return editor.DoModal() == IDOK;
    }
    class CImageEditDlg : public CUIXImageEditDlg
    {
    public:
        using CUIXImageEditDlg::CUIXImageEditDlg;
    };
    // May be left empty; the editor is then closed with OK and nothing painted.
    std::function<void(HWND, CUIXImageEditDlg&)> editorScript;
    // Stays 0 until an editor is opened, so a check for 32 also shows that one was.
    int editorDepth = 0;
};

} // namespace

TEST_F(AppearanceDialogTest, NewDrawsAnOpaqueImageOnATransparentBackgroundAndSelectsIt)
{
    CUserStrip strip(2);
    ASSERT_EQ(32, strip.images.GetBitsPerPixel());
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = TRUE;
    CEditingAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
    dlg.editorScript = [](HWND hEditor, CUIXImageEditDlg& editor) { PaintInEditor(hEditor, editor, 2, 3); };
    // Neither an index nor the -1 used for no image, so a script that never got this far can't
    // pass for a result.
    int selectedAfterNew = -2;
    BOOL bEditEnabled = FALSE;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        // The next line relies on this click returning only after the nested editor has closed and
        // its image is in the strip.
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_NEW_IMAGE);
        selectedAfterNew = dlg.SelectedImage;
        bEditEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_EDIT_IMAGE));
        ClickDialogButton(hDlg, IDOK);
    });
    EXPECT_EQ(32, dlg.editorDepth);
    // Two images plus the new one. It is appended, so its index is 2, and the indexes of the older
    // images don't move.
    ASSERT_EQ(3, strip.images.GetCount());
    EXPECT_EQ(2, selectedAfterNew);
    EXPECT_TRUE(bEditEnabled);
    EXPECT_EQ(0xFF000000u, strip.Pixel(2, 2, 3)) << "the painted pixel, opaque black";
    EXPECT_EQ(0u, strip.Pixel(2, 0, 0) >> 24) << "the untouched button face becomes transparent";
    EXPECT_EQ(0xFF0A64C8u, strip.Pixel(1, 0, 0)) << "the other images are kept";
    ASSERT_EQ(IDOK, nResult);
    EXPECT_TRUE(button.IsUserImage);
    EXPECT_EQ(2, button.UserImageIndex);
}

TEST_F(AppearanceDialogTest, EditShowsTheSelectedImageInTheEditorAndReplacesIt)
{
    CUserStrip strip(3);
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = TRUE;
    button.IsUserImage = TRUE;
    button.UserImageIndex = 1;
    CEditingAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
    COLORREF shownInEditor = 0;
    dlg.editorScript = [&](HWND hEditor, CUIXImageEditDlg& editor) {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        // GetPixel needs the bitmap in a device context, and a bitmap can be in only one at a
        // time. It is taken out again before painting, so that the editor can select it.
        CBitmap* pOld = dc.SelectObject(editor.Bitmap);
        shownInEditor = dc.GetPixel(5, 5);
        dc.SelectObject(pOld);
        PaintInEditor(hEditor, editor, 4, 4);
    };
    Run(dlg, [&](HWND hDlg) {
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_EDIT_IMAGE);
        // The dialog is cancelled, yet the edited pixel is expected in the strip below: an edit
        // goes into the shared strip at once and doesn't wait for the dialog's OK.
        ClickDialogButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(RGB(10, 100, 200), shownInEditor);
    EXPECT_EQ(0xFF000000u, strip.Pixel(1, 4, 4));
    EXPECT_EQ(0xFF0A64C8u, strip.Pixel(1, 5, 5));
    EXPECT_EQ(0xFF1464C8u, strip.Pixel(2, 4, 4)) << "the next image is untouched";
    EXPECT_EQ(3, strip.images.GetCount());
}

TEST_F(AppearanceDialogTest, EditPutsTheStripsTransparentColourBackWhenTheImageCannotBeDrawn)
{
    CUserStrip strip(2);
    strip.images.SetTransparentColor(RGB(255, 0, 255));
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = TRUE;
    button.IsUserImage = TRUE;
    button.UserImageIndex = 0;
    CEditingAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
    BOOL bEditorRan = FALSE;
    dlg.editorScript = [&](HWND, CUIXImageEditDlg&) { bEditorRan = TRUE; };
    COLORREF before = 0;
    Run(dlg, [&](HWND hDlg) {
        // The list draws the strip on the button face and leaves it so; Edit must not change it further.
        strip.images.SetTransparentColor(RGB(255, 0, 255));
        before = strip.images.GetTransparentColor();
        // A bitmap selected into one DC cannot be selected into another: the strip cannot begin drawing.
        CDC dcHolder;
        dcHolder.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dcHolder, strip.images.GetImageWell());
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_EDIT_IMAGE);
        ::SelectObject(dcHolder, hOld);
        ClickDialogButton(hDlg, IDCANCEL);
    });
    EXPECT_FALSE(bEditorRan);
    EXPECT_EQ(RGB(255, 0, 255), before);
    EXPECT_EQ(before, strip.images.GetTransparentColor());
    // The failed start is quiet: no message is reported through ShowRefusal.
    EXPECT_TRUE(dlg.refusals.empty());
}

// A user-image strip loaded from a read-only file cannot take a new or edited image: New and Edit stay disabled
// while the user picks images from it, in user-image mode and after choosing it again; a writable strip enables
// them.
TEST_F(AppearanceDialogTest, AReadOnlyImageStripDisablesNewAndEdit)
{
    // The writable round is the control: it shows that the same steps do enable New and Edit when
    // the file allows it.
    for (const BOOL bReadOnly : {FALSE, TRUE}) {
        SCOPED_TRACE(bReadOnly ? "read-only" : "writable");
        CUserStrip strip(3, bReadOnly);
        ASSERT_EQ(bReadOnly, strip.images.IsReadOnly());
        CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
        button.ShowImage = TRUE;
        button.IsUserImage = TRUE;
        button.UserImageIndex = 0;
        CAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
        struct Seen
        {
            BOOL list, newImage, edit;
        };
        std::vector<Seen> seen;
        Run(dlg, [&](HWND hDlg) {
            // Called three times: at the start, after a key press, and after the radio and another
            // key press. SendMessage returns once the list has handled the key, so the states read
            // are the settled ones.
            const auto look = [&] {
                seen.push_back({::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_IMAGES)),
                                ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_NEW_IMAGE)),
                                ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_EDIT_IMAGE))});
            };
            look();
            // Another image picked in the list by the keyboard, then the user-image radio chosen again and an
            // image picked.
            dlg.ImageList.SetFocus();
            dlg.ImageList.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
            look();
            ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_USER_IMAGE);
            dlg.ImageList.SendMessage(WM_KEYDOWN, VK_END, 0);
            look();
            ClickDialogButton(hDlg, IDCANCEL);
        });
        // Guards the loop below, which would pass without checking anything if the script had
        // recorded nothing.
        ASSERT_EQ(3u, seen.size());
        for (size_t i = 0; i < seen.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(seen[i].list) << "the images can still be picked";
            EXPECT_EQ(!bReadOnly, seen[i].newImage);
            EXPECT_EQ(!bReadOnly, seen[i].edit);
        }
        EXPECT_EQ(3, strip.images.GetCount());
    }
}

TEST_F(AppearanceDialogTest, TheImageListSelectsByKeysScrollsToTheSelectionAndNotifiesOnlyOnChange)
{
    // Sixty images are more than the list can show at once, which forces it to scroll.
    CUserStrip strip(60);
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = TRUE;
    button.IsUserImage = TRUE;
    button.UserImageIndex = -1;
    CAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
    struct Step
    {
        UINT key;
        int selected;
    };
    // Starts with nothing selected, so Down picks the first cell. The ends don't wrap: Up at 0
    // stays at 0, and Right at 59 stays at 59.
    const std::vector<Step> steps = {{VK_DOWN, 0}, {VK_UP, 0}, {VK_RIGHT, 1}, {VK_END, 59}, {VK_RIGHT, 59},
                                     {VK_LEFT, 58}, {VK_HOME, 0}};
    std::vector<int> seen;
    int offsetAtEnd = -1, rangeAtEnd = -1;
    BOOL bLastCellVisible = FALSE;
    int clientBottom = 0, lastBottom = 0;
    Run(dlg, [&](HWND) {
        for (const Step& step : steps) {
            dlg.ImageList.SendMessage(WM_KEYDOWN, step.key, 0);
            seen.push_back(dlg.SelectedImage);
            if (step.key == VK_END) {
                // Measured at this step because the later keys move the selection, and with it the
                // scroll position.
                offsetAtEnd = dlg.ImageList.ScrollOffset;
                rangeAtEnd = dlg.ImageList.ScrollRange;
                CRect rectClient;
                dlg.ImageList.GetClientRect(rectClient);
                clientBottom = rectClient.bottom;
                // Cell rectangles don't include scrolling, so the offset is taken off to get a
                // position in the window. A bottom of 300 with an offset of 180 would be seen at
                // 120.
                lastBottom = dlg.ImageList.Selected->Rect.bottom - offsetAtEnd;
                bLastCellVisible = lastBottom <= rectClient.bottom && lastBottom > 0;
                dlg.UpdateWindow();
                SaveWindowShot(dlg, _T("button_appearance_images"));
            }
        }
        ClickDialogButton(dlg.GetSafeHwnd(), IDCANCEL);
    });
    std::vector<int> expected;
    for (const Step& step : steps)
        expected.push_back(step.selected);
    EXPECT_EQ(expected, seen);
    EXPECT_GT(rangeAtEnd, 0) << "sixty cells do not fit";
    EXPECT_GT(offsetAtEnd, 0);
    EXPECT_TRUE(bLastCellVisible) << lastBottom << " in " << clientBottom;
}

TEST_F(AppearanceDialogTest, TheImageListNotifiesItsDialogOnlyWhenTheSelectionChanges)
{
    CUserStrip strip(4);
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
    button.ShowImage = TRUE;
    CAppearanceDlg dlg(&button, &strip.images, &frame, 0, FALSE);
    int selectedAfterRepeat = -2;
    Run(dlg, [&](HWND) {
        CUIXToolbarButton* pSecond = (CUIXToolbarButton*)dlg.ImageList.Buttons.GetAt(dlg.ImageList.Buttons.FindIndex(1));
        // A real change of selection. The dialog is notified here, which is why its value is
        // altered only afterwards.
        dlg.ImageList.SetSelection(pSecond);
        // The dialog's idea of the selection is moved behind the list's back: a repeated selection sends nothing.
        dlg.SelectedImage = 3;
        // If this repeat were notified, the dialog would take the index of the second cell, and
        // the 3 set above would be lost.
        dlg.ImageList.SetSelection(pSecond);
        selectedAfterRepeat = dlg.SelectedImage;
        ClickDialogButton(dlg.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(3, selectedAfterRepeat);
}

TEST_F(AppearanceDialogTest, TheDefaultImageIsPaintedInItsFrameOnlyWhileTheImageIsShown)
{
    // The shared toolbar strip holds one red image, the command's default.
    ASSERT_EQ(0, CUIXToolBar::Images.GetCount());
    CUIXToolBar::Images.SetImageSize(CSize(16, 15));
    CBitmap red;
    {
        // The bitmap is made to match the screen. A new memory context holds a one-pixel
        // monochrome bitmap, and one made to match that couldn't hold red.
        CClientDC dcScreen(NULL);
        red.CreateCompatibleBitmap(&dcScreen, 16, 15);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap* pOld = dc.SelectObject(&red);
        dc.FillSolidRect(0, 0, 16, 15, RGB(255, 0, 0));
        // The bitmap must leave the context before AddBitmap, which couldn't select it while it is
        // still held here.
        dc.SelectObject(pOld);
    }
    ASSERT_EQ(0, CUIXToolBar::Images.AddBitmap(red));
    // Replaces the index 3 from SetUp with the image just added; TearDown removes the entry.
    CUIXToolBar::DefaultImages.SetAt(ID_CT_OPEN, 0);
    CUIXToolbarButton button(ID_CT_OPEN, 0, _T("Open"), FALSE, FALSE);
    button.ShowImage = TRUE;
    CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
    int redShown = -1, redTextOnly = -1;
    CRect rectFrame(0, 0, 0, 0);
    // Repaints the dialog and its controls at once, then counts pure red pixels and grows
    // rectFrame around them. UnionRect ignores an empty rectangle, so the starting (0, 0, 0, 0)
    // doesn't pull the frame towards the corner.
    auto countRed = [&](HWND hDlg) {
        ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        auto pixels = ClientPixels(*CWnd::FromHandle(hDlg));
        int n = 0;
        for (int y = 0; y < pixels->Height(); y++)
            for (int x = 0; x < pixels->Width(); x++)
                if (pixels->At(x, y) == RGB(255, 0, 0)) {
                    n++;
                    rectFrame.UnionRect(rectFrame, CRect(x, y, x + 1, y + 1));
                }
        return n;
    };
    Run(dlg, [&](HWND hDlg) {
        redShown = countRed(hDlg);
        ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_TEXT_ONLY);
        // The second count grows the same rectangle, so the first result is saved and put back.
        // Stray red in text-only mode then fails its own check and doesn't disturb the position
        // check.
        const CRect rectShown = rectFrame;
        redTextOnly = countRed(hDlg);
        rectFrame = rectShown;
        ClickDialogButton(hDlg, IDCANCEL);
    });
    // The strip is shared by all toolbars and was empty at the start, so it is emptied again
    // before the checks.
    CUIXToolBar::Images.Clear();
    // 240 pixels: the image is drawn once, whole and at its own size.
    EXPECT_EQ(16 * 15, redShown);
    EXPECT_EQ(dlg.DefaultImageRect.TopLeft(), rectFrame.TopLeft());
    EXPECT_EQ(0, redTextOnly);
}

TEST_F(AppearanceDialogTest, ForbiddenTextEditingKeepsTheTextEditDisabledInEveryLook)
{
    CUIXToolbarButton button(ID_CT_OPEN, 3, _T("Open"), FALSE, FALSE);
    button.ShowImage = TRUE;
    button.ShowText = TRUE;
    struct Case
    {
        BOOL forbidden;
        BOOL enabledWithText;
        BOOL enabledAfterImageAndText;
    };
    EXPECT_FALSE(CUIXToolBar::IsTextEditingForbidden()) << "editing is allowed by default";
    for (const Case& c : {Case{FALSE, TRUE, TRUE}, Case{TRUE, FALSE, FALSE}}) {
        // Set before the dialog is built, so that its first look already follows the rule.
        CUIXToolBar::ForbidTextEditing(c.forbidden);
        CAppearanceDlg dlg(&button, NULL, &frame, 0, FALSE);
        // Starts as the opposite of what is expected, so a script that didn't run makes the check
        // fail.
        BOOL enabledAtStart = !c.enabledWithText;
        BOOL enabledAfterTextOnly = !c.enabledAfterImageAndText;
        const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
            const HWND hEdit = ::GetDlgItem(hDlg, IDC_UIX_APPEARANCE_TEXT);
            enabledAtStart = ::IsWindowEnabled(hEdit);
            // Goes through text only and on to image and text, as each change of look is a chance
            // for the dialog to enable the edit again.
            ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_TEXT_ONLY);
            ClickDialogButton(hDlg, IDC_UIX_APPEARANCE_IMAGE_AND_TEXT);
            enabledAfterTextOnly = ::IsWindowEnabled(hEdit);
            ClickDialogButton(hDlg, IDOK);
        });
        // The setting is static and would carry over to other tests, so it is cleared before the
        // checks.
        CUIXToolBar::ForbidTextEditing(FALSE);
        EXPECT_EQ(c.enabledWithText, enabledAtStart) << "forbidden " << c.forbidden;
        EXPECT_EQ(c.enabledAfterImageAndText, enabledAfterTextOnly) << "forbidden " << c.forbidden;
        EXPECT_EQ(IDOK, nResult);
        EXPECT_EQ(CString(_T("Open")), button.Text) << "the text is kept as it was";
    }
}

namespace {

// What the drag loop was handed: the button rebuilt from the drag data and the effects offered.
struct DragSeen
{
    int calls = 0;
    int image = -2;
    BOOL fromCollection = FALSE;
    DWORD effects = 0;
};
// Global because the drag loop is a plain function pointer and has no other way to hand back what
// it saw.
DragSeen g_drag;

// Stands in for the system's drag loop, so no mouse is needed. It notes the call and the offered
// effects, rebuilds a button from the data and reports a cancelled drag with no effect, so the
// source has nothing to finish.
HRESULT STDAPICALLTYPE RecordingDragLoop(LPDATAOBJECT pData, LPDROPSOURCE, DWORD dwOkEffects, LPDWORD pdwEffect)
{
    g_drag.calls++;
    g_drag.effects = dwOkEffects;
    COleDataObject data;
    // FALSE keeps the wrapper from releasing the data object, which still belongs to the caller.
    data.Attach(pData, FALSE);
    if (CUIXToolbarButton* pButton = CUIXToolbarButton::CreateFromOleData(&data)) {
        g_drag.image = pButton->ImageIndex;
        g_drag.fromCollection = pButton->FromCollection;
        // The button was created for this caller, so it has to be deleted here.
        delete pButton;
    }
    *pdwEffect = DROPEFFECT_NONE;
    return DRAGDROP_S_CANCEL;
}

// A cell with an embedded control (an edit, child of the list) that brings its own background.
class CControlCell : public CUIXToolbarButton
{
public:
    // Ties the edit to its cell: the list can compare this handle with the control that asks for a
    // colour. It is NULL until the edit has been created.
    HWND GetHwnd() override { return edit.GetSafeHwnd(); }
    HBRUSH OnCtlColor(CDC* pDC, UINT /*nCtlColor*/) override
    {
        // The brush fills the control's surface, and this colour goes behind its text. Both are
        // the same, so that the text doesn't stand in a box.
        pDC->SetBkColor(kColour);
        return (HBRUSH)brush.GetSafeHandle();
    }
    static constexpr COLORREF kColour = RGB(0, 160, 80);
    CBrush brush{kColour};
    CEdit edit;
};

// An image list of its own on a frame, filled with one cell per image of a user strip.
class ButtonsListTest : public AppearanceDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first because its frame is the list's parent.
        AppearanceDialogTest::SetUp();
        ASSERT_TRUE(list.Create(_T("Images"), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | BS_OWNERDRAW,
                                CRect(10, 10, 250, 120), &frame, 100));
        list.AttachImages(&strip.images);
        for (int i = 0; i < strip.images.GetCount(); i++) {
            // The cells are owned here, and the list gets plain pointers. Growth of the vector
            // moves the owners but not the buttons, so those pointers stay good.
            cells.push_back(std::make_unique<CUIXToolbarButton>());
            cells.back()->SetImage(i);
            list.AppendButton(cells.back().get());
        }
        Pump();
    }
    void TearDown() override
    {
        // The list goes before the base destroys the frame, and while the cells it points to still
        // exist.
        list.DestroyWindow();
        AppearanceDialogTest::TearDown();
    }
    void Press(const CUIXToolbarButton& cell)
    {
        // Uses the cell's rectangle as it is, with no scroll offset, so the list must not be
        // scrolled.
        const CPoint point = CRect(cell.Rect).CenterPoint();
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    CUserStrip strip{6};
    CButtonsList list;
    std::vector<std::unique_ptr<CUIXToolbarButton>> cells;
};

} // namespace

TEST_F(ButtonsListTest, APressDragsTheCellOutOnlyWhenDraggingIsEnabled)
{
    AFX_DODRAGDROP_PROC pfnSaved = AfxSetDoDragDropProc(RecordingDragLoop);
    const UINT nSavedDelay = COleDropSource::nDragDelay;
    // With no delay the press alone is enough to start a drag; otherwise the source would wait for
    // time to pass or for the mouse to move.
    COleDropSource::nDragDelay = 0;
    struct Case
    {
        BOOL dragEnabled;
        size_t cell;
        int calls;
    };
    // The dragging case is last, so the checks after the loop see its record: cell 2 was given
    // image 2.
    for (const Case& c : {Case{FALSE, 1, 0}, Case{TRUE, 2, 1}}) {
        g_drag = DragSeen();
        list.DragEnabled = c.dragEnabled;
        Press(*cells[c.cell]);
        EXPECT_EQ(cells[c.cell].get(), list.Selected) << "the press selects the cell either way";
        EXPECT_EQ(c.calls, g_drag.calls) << "drag enabled " << c.dragEnabled;
    }
    COleDropSource::nDragDelay = nSavedDelay;
    AfxSetDoDragDropProc(pfnSaved);
    EXPECT_EQ(2, g_drag.image) << "the drag data is the pressed cell";
    EXPECT_TRUE(g_drag.fromCollection) << "marked as taken from a collection";
    EXPECT_EQ(DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK), g_drag.effects);
}

TEST_F(ButtonsListTest, ACellsEmbeddedControlTakesTheCellsBackgroundAndAStrayControlTheDefault)
{
    CControlCell cell;
    CEdit stray;
    // Both edits are children of the list, since a control asks its parent for its colours. The
    // stray one is disabled by its style to match the cell's edit, which the list disables, so
    // both ask in the same way.
    ASSERT_TRUE(cell.edit.Create(WS_CHILD | WS_VISIBLE, CRect(20, 60, 120, 84), &list, 200));
    ASSERT_TRUE(stray.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(130, 60, 230, 84), &list, 201));
    list.AppendButton(&cell);
    ASSERT_FALSE(cell.edit.IsWindowEnabled()) << "the list disables a cell's control";
    for (CEdit* pEdit : {&cell.edit, &stray})
        pEdit->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The middle of the edit, which is 100 by 24.
    const COLORREF owned = ClientPixels(cell.edit)->At(50, 12);
    const COLORREF other = ClientPixels(stray)->At(50, 12);
    // The cell is a local and is destroyed at the end of this test, before TearDown, so the list
    // must let go of it here.
    list.ClearButtons();
    EXPECT_EQ(CControlCell::kColour, owned);
    EXPECT_NE(CControlCell::kColour, other);
}
