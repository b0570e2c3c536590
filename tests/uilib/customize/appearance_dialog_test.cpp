// The button appearance dialog run modally over a frame and answered through its controls: the look it starts
// with, the radios and the text, OK's checks and what OK gives the button.
#include "ButtonAppearanceDlg.h"
#include "UIXCommandManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The dialog as the toolbars run it, with the reasons OK refused to close kept instead of shown.
class CAppearanceDlg : public CButtonAppearanceDlg
{
public:
    using CButtonAppearanceDlg::CButtonAppearanceDlg;
    void ShowRefusal(UINT uiMessageId) override { refusals.push_back(uiMessageId); }
    std::vector<UINT> refusals;
};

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
    void PostNcDestroy() override {}
};

class AppearanceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Appearance"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 500, 300)));
        frame.ShowWindow(SW_SHOWNORMAL);
        CUIXToolBar::DefaultImages.SetAt(ID_CT_OPEN, 3);
        Pump();
    }
    void TearDown() override
    {
        CUIXToolBar::DefaultImages.RemoveKey(ID_CT_OPEN);
        CUIXCommandManager::GetInstance()->NoMenuImageCommands.RemoveAll();
        frame.DestroyWindow();
    }
    // The dialog's run, with the script played inside it once it shows.
    INT_PTR Run(CButtonAppearanceDlg& dlg, std::function<void(HWND)> script)
    {
        AnswerDialog(IDC_UIX_APPEARANCE_TEXT_ONLY, std::move(script));
        return dlg.DoModal();
    }
    CTestFrame frame;
};

} // namespace

TEST_F(AppearanceDialogTest, ImageAndTextWithAnEditedNameKeepsTheShortcutAndTakesTheDefaultImage)
{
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
        refusalsSeen = dlg.refusals;
        TypeText(hDlg, _T("Magnify"));
        ClickDialogButton(hDlg, IDCANCEL);
    });

    EXPECT_TRUE(state.textOnly);
    EXPECT_FALSE(state.defaultImageEnabled) << "the command has no default image";
    EXPECT_EQ(std::vector<UINT>{IDS_UIX_ENTER_TEXT}, refusalsSeen);
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(CString(_T("Zoom")), button.Text);
    EXPECT_TRUE(button.ShowText);
    EXPECT_FALSE(button.ShowImage);
}

TEST_F(AppearanceDialogTest, WithoutAnImageImageOnlyIsRefusedUntilTextOnlyIsChosen)
{
    CUIXToolbarButton button(ID_CT_ZOOM, -1, _T("Zoom"), FALSE, FALSE);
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
