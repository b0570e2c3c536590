// Backstage pages: the page element making, placing, hiding and watermarking its form, and the page of recent
// files with its two lists (rows, folders collapsing, pins, separators, paths) and its layout by flags.
#include "UIXDialog.h"
#include "UIXRibbonBackstagePageRecent.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include "pump_testing.h"
#include "ribbon_testing.h"
#include "test_entries.h"

#include <afxadv.h>

#include <memory>

// The recent-files lists read the application's recent-file list; the guide's programs run its idle time.
CWinApp theApp(_T("RibbonTests"));
DECLARE_FOLDER_TEST_APPLICATION(theApp);

namespace {

// Counts the layout notifications and keeps the last watermark rectangle.
class CCountingPageForm : public CUIXRibbonBackstageViewItemForm
{
public:
    // The counters add up over the element's whole life and are not reset, so a test reads totals
    // and not the calls of its last step.
    void OnFormLayout(BOOL bAfter) override { (bAfter ? after : before)++; }
    int before = 0;
    int after = 0;
};

class BackstagePage : public RibbonHost
{
protected:
    // Page rectangles are given in the ribbon's client coordinates, so the window's screen
    // rectangle is converted to them before the two are compared.
    CRect WindowRectInRibbon(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        ribbon.ScreenToClient(rect);
        return rect;
    }
};

TEST_F(BackstagePage, TheFormIsMadeOnItsFirstRectangleAndHiddenByAnEmptyOne)
{
    CCountingPageForm page;
    page.templateId = IDD_UIX_BACKSTAGE_RECENT;
    page.formClass = RUNTIME_CLASS(CUIXDialog);
    Place(page, CRect(10, 5, 310, 105));
    CClientDC dc(&ribbon);
    page.OnAfterChangeRect(&dc);

    CUIXDialog* pForm = page.GetForm();
    ASSERT_NE(nullptr, pForm);
    ASSERT_TRUE(::IsWindow(pForm->GetSafeHwnd()));
    // The form is a child of the ribbon itself, which is why the page's rectangle can place it
    // without another conversion.
    EXPECT_EQ(&ribbon, pForm->GetParent());
    // IsWindowVisible also asks every parent window, so this holds only while the host's frame and
    // ribbon are shown.
    EXPECT_TRUE(pForm->IsWindowVisible());
    // One pixel taller than the page.
    EXPECT_EQ(CRect(10, 5, 310, 106), WindowRectInRibbon(pForm));
    EXPECT_TRUE(pForm->IsVisualManagerLook());
    EXPECT_TRUE(pForm->dlgImpl.backstageMode);
    // The form points at the element's own images and has no copy of them, so the element must
    // live as long as the form draws from them.
    EXPECT_EQ(&page.watermark, pForm->backstageImages);
    EXPECT_GT(page.formSize.cx, 0);
    // No device context is passed, so the regular size has to come from the stored form size and
    // not from measuring.
    EXPECT_EQ(page.formSize, page.GetRegularSize(NULL));
    // The notifications do not come in pairs: making and placing the form gives two calls before a
    // layout and one after.
    EXPECT_EQ(2, page.before);
    EXPECT_EQ(1, page.after);
    EXPECT_FALSE(page.CanBeAddedToQAT());

    // Between selections the form is only hidden.
    const HWND hForm = pForm->GetSafeHwnd();
    // The handle saved above lets the checks tell a hidden window from one destroyed and made
    // again behind the same object.
    page.rect.SetRectEmpty();
    page.OnAfterChangeRect(&dc);
    EXPECT_EQ(pForm, page.GetForm());
    EXPECT_TRUE(::IsWindow(hForm));
    EXPECT_FALSE(::IsWindowVisible(hForm));

    // A rectangle with an area shows the same form again at the new place, with the extra pixel:
    // the bottom 90 becomes 91.
    page.rect = CRect(20, 0, 220, 90);
    page.OnAfterChangeRect(&dc);
    EXPECT_EQ(pForm, page.GetForm());
    EXPECT_TRUE(::IsWindowVisible(hForm));
    EXPECT_EQ(CRect(20, 0, 220, 91), WindowRectInRibbon(pForm));
}

// The box takes the larger width and the larger height of page and form separately, so it may
// match neither of them.
TEST_F(BackstagePage, TheWatermarkSitsInTheBottomRightOfTheLargerBox)
{
    CCountingPageForm page;
    page.templateId = IDD_UIX_BACKSTAGE_RECENT;
    page.formClass = RUNTIME_CLASS(CUIXDialog);
    page.watermarkSize = CSize(100, 80);
    Place(page, CRect(0, 0, 500, 250));
    CClientDC dc(&ribbon);
    page.OnAfterChangeRect(&dc);
    ASSERT_NE(nullptr, page.GetForm());
    // A form 400 x 300 in a page 500 x 250.
    page.formSize = CSize(400, 300);
    // The form already exists, so this call keeps the size set above. Set before the first call,
    // it would have been replaced when the form was made.
    page.OnAfterChangeRect(&dc);
    // The box is 500 wide from the page and 300 high from the form; 500 - 100 gives the left edge
    // 400 and 300 - 80 the top edge 220.
    EXPECT_EQ(CRect(400, 220, 500, 300), page.GetForm()->backstageImageRect);

    // A watermark without a size must leave an empty rectangle, not the one of the previous
    // layout.
    page.watermarkSize = CSize(0, 0);
    page.OnAfterChangeRect(&dc);
    EXPECT_TRUE(page.GetForm()->backstageImageRect.IsRectEmpty());
}

TEST_F(BackstagePage, NoFormWithoutADialogClassOrTemplateAndACopyMakesItsOwn)
{
    CClientDC dc(&ribbon);
    // Each row breaks one condition: a runtime class that is no dialog, no class at all, and a
    // dialog class whose template cannot be loaded.
    struct Case
    {
        CRuntimeClass* formClass;
        UINT templateId;
    } cases[] = {
        {RUNTIME_CLASS(CUIXRibbonBackstageViewItemForm), IDD_UIX_BACKSTAGE_RECENT},
        {NULL, IDD_UIX_BACKSTAGE_RECENT},
        {RUNTIME_CLASS(CUIXDialog), 1},
    };
    for (const Case& c : cases) {
        CUIXRibbonBackstageViewItemForm page;
        page.formClass = c.formClass;
        page.templateId = c.templateId;
        Place(page, CRect(0, 0, 300, 100));
        page.OnAfterChangeRect(&dc);
        EXPECT_EQ(nullptr, page.GetForm()) << c.templateId;
    }

    CUIXRibbonBackstageViewItemForm source;
    source.formClass = RUNTIME_CLASS(CUIXRibbonBackstagePageRecent);
    source.templateId = IDD_UIX_BACKSTAGE_RECENT;
    source.watermarkSize = CSize(64, 48);
    source.watermarkBaseColor = RGB(10, 20, 30);
    source.pageFlags = CUIXRibbonBackstagePageRecent::ShowPins;
    Place(source, CRect(0, 0, 300, 100));
    source.OnAfterChangeRect(&dc);
    ASSERT_NE(nullptr, source.GetForm());

    CUIXRibbonBackstageViewItemForm copy;
    // The copy takes the description of the page but neither the window nor its measured size, so
    // two elements do not end up sharing one form.
    copy.CopyFrom(source);
    EXPECT_EQ(nullptr, copy.GetForm());
    EXPECT_EQ(CSize(0, 0), copy.formSize);
    EXPECT_EQ(source.formClass, copy.formClass);
    EXPECT_EQ(source.templateId, copy.templateId);
    EXPECT_EQ(CSize(64, 48), copy.watermarkSize);
    EXPECT_EQ(RGB(10, 20, 30), copy.watermarkBaseColor);
    EXPECT_EQ((DWORD)CUIXRibbonBackstagePageRecent::ShowPins, copy.pageFlags);

    // The recent page takes the element's flags: pins without the folders list.
    CUIXRibbonBackstagePageRecent* pRecent = DYNAMIC_DOWNCAST(CUIXRibbonBackstagePageRecent, source.GetForm());
    // The downcast gives NULL for a form of another class, so the test has to stop here before it
    // reads the page's members.
    ASSERT_NE(nullptr, pRecent);
    EXPECT_EQ((DWORD)CUIXRibbonBackstagePageRecent::ShowPins, pRecent->flags);
    EXPECT_TRUE(pRecent->filesList.IsWindowVisible());
    EXPECT_FALSE(pRecent->foldersList.IsWindowVisible());
    EXPECT_TRUE(pRecent->filesList.pinsShown);
}

// The application's recent files and the workspace's pins for one test.
class RecentFiles : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        app = AfxGetApp();
        ASSERT_NE(nullptr, app);
        savedList = app->m_pRecentFileList;
        app->m_pRecentFileList = &recent;
        savedWorkspace = CUIXWorkspace::instance;
        // Tests begin without a workspace; one that needs pins points the instance at the
        // fixture's own.
        CUIXWorkspace::instance = NULL;
    }
    void TearDown() override
    {
        // The application would otherwise keep a pointer to a member of this fixture, and CWinApp
        // deletes its recent-file list when it is destroyed.
        app->m_pRecentFileList = savedList;
        CUIXWorkspace::instance = savedWorkspace;
        RibbonHost::TearDown();
    }
    // Paths fill the slots from 0 in the given order. Slots after the last path keep what they
    // had, and the list has room for four.
    void SetRecent(std::initializer_list<LPCTSTR> paths)
    {
        int k = 0;
        for (LPCTSTR lpszPath : paths)
            recent[k++] = lpszPath;
    }
    std::unique_ptr<CUIXRecentFilesListBox> MakeList(BOOL bFolders)
    {
        auto list = std::make_unique<CUIXRecentFilesListBox>();
        list->SetFoldersMode(bFolders);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns the list.
        EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                 CRect(0, 0, 300, 110), &ribbon, 1));
        return list;
    }
    // Separators become "--", so one comparison checks the texts, the order and the places of the
    // separators.
    static std::vector<CString> Rows(CUIXRecentFilesListBox& list)
    {
        std::vector<CString> rows;
        for (int i = 0; i < list.GetCount(); i++) {
            CString strRow;
            list.GetText(i, strRow);
            rows.push_back(list.IsSeparatorItem(i) ? CString(_T("--")) : strRow);
        }
        return rows;
    }

    CWinApp* app = NULL;
    CRecentFileList* savedList = NULL;
    CUIXWorkspace* savedWorkspace = NULL;
    CRecentFileList recent{0, _T("Recent File List"), _T("File%d"), 4};
    CUIXWorkspace workspace;
};

TEST_F(RecentFiles, RowsOfFilesAndOfTheirFolders)
{
    SetRecent({_T("C:\\data\\north.mdf"), _T("C:\\data\\pubs.mdf"), _T("D:\\old\\sales.mdf")});
    auto files = MakeList(FALSE);
    // The path given to FillList chooses the row to select: pubs.mdf is the second recent file,
    // hence selection 1 below.
    files->FillList(_T("C:\\data\\pubs.mdf"));
    EXPECT_EQ((std::vector<CString>{_T("north.mdf\nC:\\data\\"), _T("pubs.mdf\nC:\\data\\"),
                                    _T("sales.mdf\nD:\\old\\")}),
              Rows(*files));
    EXPECT_EQ(1, files->GetCurSel());
    // A recent row carries a command number, the first command plus its position in the recent
    // list, so the third file has the base plus 2.
    EXPECT_EQ((DWORD_PTR)CUIXRecentFilesListBox::kFirstRecentFileCommand + 2, files->GetItemData(2));
    EXPECT_EQ(CString(_T("D:\\old\\sales.mdf")), files->GetItemPath(2));
    EXPECT_EQ(3, (int)files->icons.GetSize());
    EXPECT_GE(files->GetItemHeight(0), 36);

    // Two files of one folder make one folder row.
    auto folders = MakeList(TRUE);
    folders->FillList();
    EXPECT_EQ((std::vector<CString>{_T("data\nC:\\data\\"), _T("old\nD:\\old\\")}), Rows(*folders));
    EXPECT_EQ(CString(_T("C:\\data\\")), folders->GetItemPath(0));
    // An empty path is refused with -1 instead of making a blank row.
    EXPECT_EQ(-1, folders->AddItem(_T("")));
}

// Paths longer than the splitting buffers: the directory keeps its first 256 characters, the name and extension
// stay whole, and two such files of one long folder make two rows.
TEST_F(RecentFiles, ALongDirectoryIsCutTo256CharactersAndItsFilesKeepTheirNames)
{
    // The directory has 1 + 150 + 1 + 150 + 1 = 303 characters, so the cut at 256 falls inside the
    // second folder's name.
    const CString strDir = _T("\\") + CString(_T('d'), 150) + _T("\\") + CString(_T('e'), 150) + _T("\\");
    const CString strLongName = CString(_T('n'), 300);
    SetRecent({_T("C:") + strDir + _T("north.mdf"), _T("C:") + strDir + _T("pubs.mdf"),
               _T("D:\\short\\") + strLongName + _T(".mdf")});
    auto files = MakeList(FALSE);
    files->FillList();
    // The drive is not counted in the 256 characters, so the row's folder is 258 characters long
    // with "C:".
    const CString strFolder = _T("C:") + strDir.Left(256);
    EXPECT_EQ((std::vector<CString>{_T("north.mdf\n") + strFolder, _T("pubs.mdf\n") + strFolder,
                                    strLongName + _T(".mdf\nD:\\short\\")}),
              Rows(*files));

    // In folders mode the row is named by the last folder the cut directory keeps.
    auto folders = MakeList(TRUE);
    folders->FillList();
    // The first folder and its two separators take 152 characters, which leaves 104 of the second
    // one's 150. Both files are cut to the same folder and share a row.
    EXPECT_EQ((std::vector<CString>{CString(_T('e'), 256 - 152) + _T("\n") + strFolder, _T("short\nD:\\short\\")}),
              Rows(*folders));
}

TEST_F(RecentFiles, PinnedPathsComeFirstOnceAndNoSeparatorIsLeftLast)
{
    CUIXWorkspace::instance = &workspace;
    // The first argument tells a file (TRUE) from a folder (FALSE), and the two kinds show up in
    // different lists.
    workspace.PinPath(TRUE, _T("C:\\data\\pubs.mdf"), TRUE);
    workspace.PinPath(FALSE, _T("E:\\archive\\"), TRUE);

    // Nothing recent: the pinned row and no separator after it.
    auto files = MakeList(FALSE);
    files->FillList();
    EXPECT_EQ((std::vector<CString>{_T("pubs.mdf\nC:\\data\\")}), Rows(*files));
    EXPECT_TRUE(files->IsItemPinned(0));

    // A pinned file that is also recent is listed once.
    SetRecent({_T("C:\\data\\north.mdf"), _T("C:\\data\\pubs.mdf")});
    // Filling again replaces the old rows; otherwise pubs.mdf would stand there twice.
    files->FillList();
    EXPECT_EQ((std::vector<CString>{_T("pubs.mdf\nC:\\data\\"), _T("--"), _T("north.mdf\nC:\\data\\")}),
              Rows(*files));
    // A pinned row holds 0 and no recent-file command, even when its file is also among the recent
    // ones.
    EXPECT_EQ(0u, files->GetItemData(0));
    // The separator takes index 1 as a row of its own, so the first unpinned file is at 2.
    EXPECT_FALSE(files->IsItemPinned(2));

    // A folder row is named by its last folder even when the path ends with a separator.
    auto folders = MakeList(TRUE);
    folders->FillList();
    EXPECT_EQ((std::vector<CString>{_T("archive\nE:\\archive\\"), _T("--"), _T("data\nC:\\data\\")}),
              Rows(*folders));

    // A pin click goes to the workspace and the list comes again with that row selected.
    files->OnClickPin(2);
    EXPECT_TRUE(workspace.IsPinned(TRUE, _T("C:\\data\\north.mdf")));
    EXPECT_TRUE(files->IsItemPinned(1));
    EXPECT_EQ(1, files->GetCurSel());
}

// SetUp has cleared the workspace instance, so the pin state lives in the row alone and a second
// click takes it back.
TEST_F(RecentFiles, WithoutAWorkspaceAPinClickOnlyFlipsTheRow)
{
    SetRecent({_T("C:\\data\\north.mdf")});
    auto files = MakeList(FALSE);
    files->FillList();
    files->OnClickPin(0);
    EXPECT_TRUE(files->IsItemPinned(0));
    files->OnClickPin(0);
    EXPECT_FALSE(files->IsItemPinned(0));
}

TEST_F(RecentFiles, AClickOnARecentFilePostsItsCommandToTheFrame)
{
    SetRecent({_T("C:\\data\\north.mdf"), _T("C:\\data\\pubs.mdf")});
    auto files = MakeList(FALSE);
    files->FillList();
    files->SetCurSel(1);
    EXPECT_TRUE(files->OnReturnKey());
    // The command is posted and not sent, so the frame records it only after the message queue has
    // run.
    Pump();
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(CUIXRecentFilesListBox::kFirstRecentFileCommand + 1, frame.commands[0]);
}

TEST_F(RecentFiles, TheFlagsChooseTheListsAndThePins)
{
    SetRecent({_T("C:\\data\\north.mdf")});
    struct Case
    {
        DWORD flags;
        BOOL folders, pins;
    } cases[] = {{0, FALSE, FALSE}, {0x0001, TRUE, FALSE}, {0x0003, TRUE, TRUE}};
    // The files list is filled whatever the flags are, while a folders list that is not wanted is
    // disabled and stays empty as well as hidden.
    for (const Case& c : cases) {
        CUIXRibbonBackstagePageRecent page;
        // The flags must be in place before Create, which already arranges and fills the lists by
        // them.
        page.flags = c.flags;
        ASSERT_TRUE(page.Create(IDD_UIX_BACKSTAGE_RECENT, &frame));
        // The page itself is not shown: the lists' own style tells.
        EXPECT_EQ(c.folders, (page.foldersList.GetStyle() & WS_VISIBLE) != 0) << c.flags;
        EXPECT_EQ(c.folders, page.foldersList.IsWindowEnabled()) << c.flags;
        EXPECT_EQ(c.pins, page.filesList.pinsShown) << c.flags;
        EXPECT_EQ(1, page.filesList.GetCount()) << c.flags;
        EXPECT_EQ(c.folders ? 1 : 0, page.foldersList.GetCount()) << c.flags;
        CRect rectFiles, rectFolders;
        page.filesList.GetWindowRect(rectFiles);
        page.foldersList.GetWindowRect(rectFolders);
        // With folders the two lists stand side by side. Without them the files list is widened to
        // the right edge of the hidden one, so no gap is left.
        if (c.folders)
            EXPECT_LT(rectFiles.right, rectFolders.left) << c.flags;
        else
            EXPECT_EQ(rectFolders.right, rectFiles.right) << c.flags;
        // The page is local to the loop, so its window is destroyed while the object still exists.
        page.DestroyWindow();
    }
}

} // namespace

namespace {

TEST_F(BackstagePage, TheWatermarkIsMirroredForARightToLeftHostAndTintedToTheLook)
{
    CUIXRibbonBackstageViewItemForm page;
    page.templateId = IDD_UIX_BACKSTAGE_RECENT;
    page.formClass = RUNTIME_CLASS(CUIXDialog);
    // The image size comes before the loading, as it decides how the bitmap is divided into
    // images.
    page.watermark.SetImageSize(CSize(16, 16));
    ASSERT_TRUE(page.watermark.LoadFromResourceId(IDB_TEST_SMALL));
    page.watermarkBaseColor = RGB(0, 0, 255);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    ScopedValue<COLORREF> tone(pManager->backstageToneColor, RGB(255, 0, 0));
    // The style is needed only while the form is made and placed. The mirroring is remembered in
    // the element, so the check below still holds after the style is removed.
    ribbon.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    Place(page, CRect(0, 0, 300, 100));
    CClientDC dc(&ribbon);
    page.OnAfterChangeRect(&dc);
    ribbon.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    ASSERT_NE(nullptr, page.GetForm());
    EXPECT_TRUE(page.watermarkMirrored);
    // The tinted copy must have as many images as the plain watermark, so that an index means the
    // same in both.
    EXPECT_EQ(page.watermark.GetCount(), page.tintedWatermark.GetCount());

    // Without a tone the tinted copy goes and the form's watermark stays the plain one.
    pManager->backstageToneColor = (COLORREF)-1;
    // A change of look updates the tinting by itself, without a new rectangle for the page.
    page.OnChangeVisualManager();
    EXPECT_EQ(0, page.tintedWatermark.GetCount());
}

} // namespace
