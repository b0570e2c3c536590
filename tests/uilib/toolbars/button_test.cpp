// The toolbar button: archive bytes and their version gates, dynamic creation from archives and drag data,
// the clipboard format, images through the command manager, copying, group tests, texts, accessibility, and
// the workspace's data version and pinned paths.
#include "UIXCustomizeButton.h"
#include "UIXMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <afxole.h>

#include <memory>

namespace {

// Checks a toolbar button by bringing it into a known state, running one operation and comparing
// its fields, raw archive bytes or the command manager's entries. Archive tests write with
// StoreToBytes and read with LoadFromBytes; clipboard tests pass through a COleDataSource. Command
// images, the workspace and the visual manager are shared between buttons, so tests open scope
// objects before building buttons or undo a change by hand. This id must stay outside the ranges
// that EditableUnlessReservedOrNonPermitted expects to be refused.
const UINT kCmd = 4100;

// A button with every archived field away from its default.
std::unique_ptr<CUIXToolbarButton> MakeArchivedButton()
{
    // Image 3 and the text go in through the constructor; the style, FromCollection and Visible
    // are set afterwards as plain fields, with no call that could react to them.
    auto pButton = std::make_unique<CUIXToolbarButton>(kCmd, 3, _T("Ab"));
    pButton->Style = TBBS_CHECKED;
    pButton->FromCollection = TRUE;
    pButton->Visible = FALSE;
    return pButton;
}

} // namespace

TEST(ToolbarButtonArchive, FieldsByVersionGate)
{
    // One environment for the archive and whether it makes the button write its ninth value,
    // Visible. A major of -2 opens no workspace, while -1 opens one whose version is unknown; the
    // two are separate cases.
    struct Case
    {
        const char* name;
        int major, minor; // -2: no workspace
        bool menuHash;
        bool visibleField;
    };
    // Either condition alone opens the gate: a menu hash scope, whatever the workspace, or a
    // workspace of 6.41. Version 6.4 stays below it because the minor number is read digit by
    // digit: 6.41 gives 0x60410 and 6.4 gives 0x60400.
    const Case cases[] = {
        {"no workspace", -2, 0, false, false},
        {"menu hash without workspace", -2, 0, true, true},
        {"workspace 6.41", 6, 41, false, true},
        {"workspace 6.4 (older)", 6, 4, false, false},
        {"workspace of unknown version", -1, -1, false, false},
        {"menu hash with an old workspace", 6, 0, true, true},
    };
    for (const Case& c : cases) {
        // The scopes are locals of the loop body, so they end in reverse order after each case and
        // the next one starts without this one's workspace or hash.
        CommandImagesScope images;
        std::unique_ptr<WorkspaceScope> workspace;
        // Held by pointer because the scope may be absent, and must outlive this if statement when
        // it is present: both the store and the load below depend on it.
        if (c.major != -2)
            workspace = std::make_unique<WorkspaceScope>(c.major, c.minor);
        std::unique_ptr<MenuHashScope> hash;
        if (c.menuHash)
            hash = std::make_unique<MenuHashScope>();

        auto pButton = MakeArchivedButton();
        std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { pButton->Serialize(ar); });
        ArchiveBytes expected;
        // Eight values in a fixed order, whatever the environment: command, style, image, text,
        // then four integers, of which the second is FromCollection. Changing the order or a width
        // would break archives already stored.
        expected.Int(kCmd).Int(TBBS_CHECKED).Int(3).String(L"Ab").Int(0).Int(1).Int(0).Int(1);
        if (c.visibleField)
            expected.Int(0);
        EXPECT_EQ(expected.bytes, bytes) << c.name;

        // Loaded while the same scopes are still open, so the reader decides about the ninth value
        // as the writer did. With a different gate it would look for a value that isn't there, or
        // leave one unread.
        CUIXToolbarButton loaded;
        LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(kCmd, loaded.CommandId) << c.name;
        EXPECT_EQ((UINT)TBBS_CHECKED, loaded.Style) << c.name;
        EXPECT_EQ(3, loaded.ImageIndex) << c.name;
        EXPECT_EQ(CString(_T("Ab")), loaded.Text) << c.name;
        EXPECT_TRUE(loaded.FromCollection) << c.name;
        // Without field 9 Visible keeps what it had.
        EXPECT_EQ(!c.visibleField, loaded.Visible != FALSE) << c.name;
    }
}

TEST(ToolbarButtonArchive, ImageLessButtonLoadsAsText)
{
    CommandImagesScope images;
    // Written by hand with eight values, since neither a workspace nor a menu hash scope is open
    // here. The image is -1, and that decides the outcome: although the last value is 1, the
    // button comes back with ShowImage off and ShowText on.
    std::vector<BYTE> bytes =
        ArchiveBytes().Int(kCmd).Int(0).Int(-1).String(L"Go").Int(0).Int(0).Int(0).Int(1).bytes;
    CUIXToolbarButton loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_FALSE(loaded.ShowImage);
    EXPECT_TRUE(loaded.ShowText);
    EXPECT_EQ(-1, loaded.GetImageIndex());
}

TEST(ToolbarButtonArchive, RegisteredClassesReadBackByName)
{
    // Classes that must support both creation at run time and lookup by name. MFC's WriteClass
    // throws for a class without a serial schema, so a class that loses its serial macro fails
    // here.
    CRuntimeClass* const classes[] = {RUNTIME_CLASS(CUIXToolbarButton), RUNTIME_CLASS(CUIXToolbarMenuButton),
                                      RUNTIME_CLASS(CCustomizeButton), RUNTIME_CLASS(CUIXUserTool),
                                      RUNTIME_CLASS(CUIXToolBar)};
    for (CRuntimeClass* pClass : classes) {
        // CreateObject gives NULL when the class has no default constructor registered for dynamic
        // creation, hence the fatal assertion before the archive is tried.
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        ASSERT_NE(nullptr, pObject) << pClass->m_lpszClassName;
        std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { ar.WriteClass(pClass); });
        CRuntimeClass* pRead = NULL;
        // The archive holds the schema and the class name, not a pointer. ReadClass finds the name
        // among the registered classes, so getting the same CRuntimeClass back proves the
        // registration.
        LoadFromBytes(bytes, [&](CArchive& ar) { pRead = ar.ReadClass(); });
        EXPECT_EQ(pClass, pRead) << pClass->m_lpszClassName;
    }
}

TEST(ToolbarButtonArchive, ObjectsRecreatedFromArchive)
{
    CommandImagesScope images;
    CUIXToolbarMenuButton menuButton(kCmd, NULL, 2, _T("Menu"));
    CUIXUserTool tool;
    tool.label = _T("Notepad");
    tool.SetCommand(_T("notepad.exe"));
    tool.commandId = 33000;
    // Storing through CObject pointers writes the class in front of the object's own data, which
    // lets the reader create the right type without being told.
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { ar << &menuButton << &tool; });
    CObject* pButtonRead = NULL;
    CObject* pToolRead = NULL;
    LoadFromBytes(bytes, [&](CArchive& ar) { ar >> pButtonRead >> pToolRead; });
    // The archive creates both objects on the heap and leaves them to the caller. They are wrapped
    // before the first assertion, so a failed ASSERT, which returns from the test, doesn't leak
    // them.
    std::unique_ptr<CObject> button(pButtonRead), toolRead(pToolRead);
    ASSERT_NE(nullptr, pButtonRead);
    EXPECT_EQ(RUNTIME_CLASS(CUIXToolbarMenuButton), pButtonRead->GetRuntimeClass());
    EXPECT_EQ(CString(_T("Menu")), ((CUIXToolbarButton*)pButtonRead)->Text);
    ASSERT_NE(nullptr, pToolRead);
    // The exact class is asserted, not just expected, because the C-style casts that follow do no
    // check of their own.
    ASSERT_EQ(RUNTIME_CLASS(CUIXUserTool), pToolRead->GetRuntimeClass());
    EXPECT_EQ(CString(_T("Notepad")), ((CUIXUserTool*)pToolRead)->label);
    EXPECT_EQ(CString(_T("notepad.exe")), ((CUIXUserTool*)pToolRead)->GetCommand());
    EXPECT_EQ(33000u, ((CUIXUserTool*)pToolRead)->commandId);
}

TEST(ToolbarButtonClipboard, FormatNamedAfterModule)
{
    CString strName;
    // The module handle is cut to an unsigned long, 32 bits on Windows: a handle of 0x7FF612340000
    // gives the suffix 12340000. The name thus differs between modules whose low 32 bits differ.
    strName.Format(_T("VUZToolbarButton%lx"), (unsigned long)(ULONG_PTR)AfxGetInstanceHandle());
    CLIPFORMAT cf = CUIXToolbarButton::GetClipboardFormat();
    EXPECT_NE(0, cf);
    EXPECT_EQ(cf, CUIXToolbarButton::ClipboardFormat);
    // Windows returns the existing id when a name is registered again, so equality here shows that
    // the button used exactly this name.
    EXPECT_EQ((CLIPFORMAT)::RegisterClipboardFormat(strName), cf);
    TCHAR szName[128] = {0};
    ::GetClipboardFormatName(cf, szName, 128);
    EXPECT_EQ(strName, CString(szName));
    EXPECT_EQ(cf, CUIXToolbarButton::GetClipboardFormat());
}

namespace {

// The button a data source's drag data gives back, NULL when none.
std::unique_ptr<CUIXToolbarButton> ReadBack(COleDataSource& source)
{
    // GetInterface adds no reference, so the data object is attached with FALSE and leaves the
    // interface unreleased. With TRUE it would give up a reference that nobody took.
    COleDataObject data;
    data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    return std::unique_ptr<CUIXToolbarButton>(CUIXToolbarButton::CreateFromOleData(&data));
}

// Data in the button format that holds whatever the writer puts there.
void CacheRaw(COleDataSource& source, const std::function<void(CArchive&)>& write)
{
    // The file is backed by movable global memory, so that its handle can be given to the data
    // source as it is.
    CSharedFile file(GMEM_MOVEABLE, 4096);
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing flushes the archive's buffer into the file. Detaching first would hand over memory
    // that lacks the last bytes.
    ar.Close();
    // Detach takes the memory away from the file, and the data source then owns the handle.
    // Without it the file's destructor would free memory that the cache still refers to.
    source.CacheGlobalData(CUIXToolbarButton::GetClipboardFormat(), file.Detach());
}

} // namespace

TEST(ToolbarButtonClipboard, DragDataRoundTrip)
{
    CommandImagesScope images;
    // A derived class is used on purpose of the type check below: the data must bring back a menu
    // button, though the factory returns the base type.
    CUIXToolbarMenuButton button(kCmd, NULL, 5, _T("Pick"));
    button.FromCollection = TRUE;
    COleDataSource source;
    ASSERT_TRUE(button.PrepareDrag(source));
    std::unique_ptr<CUIXToolbarButton> pRead = ReadBack(source);
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(RUNTIME_CLASS(CUIXToolbarMenuButton), pRead->GetRuntimeClass());
    EXPECT_EQ(kCmd, pRead->CommandId);
    EXPECT_EQ(5, pRead->ImageIndex);
    EXPECT_EQ(CString(_T("Pick")), pRead->Text);
    EXPECT_TRUE(pRead->FromCollection);
}

TEST(ToolbarButtonClipboard, UnstorableButtonCachesNothing)
{
    CCustomizeButton button;
    COleDataSource source;
    // PrepareDrag reports success even though nothing is cached, so its result doesn't tell a
    // caller whether button data exists; the format has to be asked for, as below.
    EXPECT_TRUE(button.PrepareDrag(source));
    COleDataObject data;
    data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    EXPECT_FALSE(data.IsDataAvailable(CUIXToolbarButton::GetClipboardFormat()));
    EXPECT_EQ(nullptr, ReadBack(source));
}

// Drag data may come from another process: a serializable class that is no button is refused, and data that
// names no class gives no button.
TEST(ToolbarButtonClipboard, ForeignOrDamagedDataRefused)
{
    {
        COleDataSource source;
        CUIXUserTool tool;
        // The class name followed by the object's data, for a class that
        // RegisteredClassesReadBackByName shows can be found by name. The refusal therefore has to
        // come from its not being a button.
        CacheRaw(source, [&](CArchive& ar) {
            ar.WriteClass(RUNTIME_CLASS(CUIXUserTool));
            tool.Serialize(ar);
        });
        EXPECT_EQ(nullptr, ReadBack(source));
    }
    {
        COleDataSource source;
        // Eight bytes without a class header. The first word in memory is 0x5678, whose top bit is
        // clear, so MFC's class reader finds no class tag in it.
        CacheRaw(source, [&](CArchive& ar) { ar << (DWORD)0x12345678 << (DWORD)0x9ABCDEF0; });
        EXPECT_EQ(nullptr, ReadBack(source));
    }
    {
        COleDataSource source; // no data in the format at all
        EXPECT_EQ(nullptr, ReadBack(source));
    }
}

TEST(ToolbarButtonImages, SetImageAndCommandManager)
{
    // A row of preparation, construction and expected outcome. Both steps are functions because
    // they have to run inside the loop, after that row's CommandImagesScope is open; -1 means no
    // image throughout.
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        std::function<CUIXToolbarButton*()> make;
        int image, userImage;
        BOOL userFlag, showImage;
        int managerStandard, managerUser; // the command manager's entries afterwards
    };
    CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
    // The rows separate asking the manager from registering with it. With user image 4 registered
    // alone, a button made with -1 keeps ImageIndex at -1, takes UserImageIndex 4 and sets
    // IsUserImage. With neither kind registered the flag still ends up TRUE, but ShowImage is off.
    // A locked button does neither, so its own image 4 leaves both manager entries at -1.
    const Case cases[] = {
        {"separator stores a width only", [] {},
         [] {
             // The style and command are set before SetImage, which treats the number as a width
             // once the style says separator. The command id is valid, so the manager's -1 entries
             // show a deliberate omission.
             auto* p = new CUIXToolbarButton;
             p->CommandId = kCmd;
             p->Style = TBBS_SEPARATOR;
             p->SetImage(12);
             return p;
         },
         12, -1, FALSE, TRUE, -1, -1},
        {"image registered", [] {}, [] { return new CUIXToolbarButton(kCmd, 5); }, 5, -1, FALSE, TRUE, 5, -1},
        {"locked never asks", [pManager] { pManager->SetCmdImage(kCmd, 7, FALSE); },
         [] { return new CUIXToolbarButton(kCmd, -1, NULL, FALSE, TRUE); }, -1, -1, FALSE, FALSE, 7, -1},
        {"locked never registers", [] {}, [] { return new CUIXToolbarButton(kCmd, 4, NULL, FALSE, TRUE); }, 4, -1,
         FALSE, TRUE, -1, -1},
        {"-1 takes the standard image", [pManager] { pManager->SetCmdImage(kCmd, 9, FALSE); },
         [] { return new CUIXToolbarButton(kCmd, -1); }, 9, -1, FALSE, TRUE, 9, -1},
        {"-1 with a user image only flips to it", [pManager] { pManager->SetCmdImage(kCmd, 4, TRUE); },
         [] { return new CUIXToolbarButton(kCmd, -1); }, -1, 4, TRUE, TRUE, -1, 4},
        {"-1 without images shows text", [] {}, [] { return new CUIXToolbarButton(kCmd, -1); }, -1, -1, TRUE,
         FALSE, -1, -1},
        {"user image registered", [] {}, [] { return new CUIXToolbarButton(kCmd, 2, NULL, TRUE); }, -1, 2, TRUE,
         TRUE, -1, 2},
        {"standard images not registered when switched off",
         [] { CUIXToolbarButton::UpdateCommandImages = FALSE; },
         [] {
             // The switch is static and was turned off by this row's prepare step. It goes back on
             // directly after SetImage, so later buttons register their images again.
             auto* p = new CUIXToolbarButton;
             p->CommandId = kCmd;
             p->SetImage(6);
             CUIXToolbarButton::UpdateCommandImages = TRUE;
             return p;
         },
         6, -1, FALSE, TRUE, -1, -1},
    };
    for (const Case& c : cases) {
        CommandImagesScope images;
        c.prepare();
        std::unique_ptr<CUIXToolbarButton> pButton(c.make());
        EXPECT_EQ(c.image, pButton->ImageIndex) << c.name;
        EXPECT_EQ(c.userImage, pButton->UserImageIndex) << c.name;
        EXPECT_EQ(c.userFlag, pButton->IsUserImage) << c.name;
        EXPECT_EQ(c.showImage, pButton->ShowImage) << c.name;
        EXPECT_EQ(c.managerStandard, pManager->GetCmdImage(kCmd, FALSE)) << c.name;
        EXPECT_EQ(c.managerUser, pManager->GetCmdImage(kCmd, TRUE)) << c.name;
    }
}

TEST(ToolbarButtonImages, ResetImageToDefault)
{
    CommandImagesScope images;
    // This gives kCmd the default image 6, used by both the first and the last button of the test.
    CUIXToolBar::DefaultImages.SetAt(kCmd, 6);
    CUIXToolbarButton known(kCmd, 2);
    known.ResetImageToDefault();
    EXPECT_EQ(6, known.ImageIndex);

    // No default image: the button turns into its tooltip text.
    CUIXToolbarButton unknown(IDS_TEST_OPEN, 1);
    unknown.ResetImageToDefault();
    EXPECT_FALSE(unknown.ShowImage);
    EXPECT_TRUE(unknown.ShowText);
    EXPECT_EQ(CString(_T("&Open File")), unknown.Text);

    // kCmd does have a default image here, yet the reset leaves a button with a user image alone:
    // it keeps 3 and doesn't take 6.
    CUIXToolbarButton user(kCmd, 3, NULL, TRUE);
    user.ResetImageToDefault();
    EXPECT_EQ(3, user.UserImageIndex);
    EXPECT_TRUE(user.ShowImage);
}

TEST(ToolbarButton, CopyFromKeepsPlaceAndParent)
{
    CommandImagesScope images;
    CUIXToolBar bar;
    CUIXToolbarButton src(kCmd, 4, _T("Src"));
    // FromCollection, Rect and TextBelow are given values that differ from the target's, because
    // the copy must leave them behind, whereas Wrap, ShowText and Style must arrive.
    src.FromCollection = TRUE;
    src.Wrap = TRUE;
    src.ShowText = TRUE;
    src.Style = TBBS_CHECKED;
    src.Rect = CRect(1, 2, 3, 4);
    src.TextBelow = TRUE;
    CUIXToolbarButton dest;
    dest.Rect = CRect(10, 20, 30, 40);
    // The parent is set before the copy, and src has none, so a copied parent would show up as
    // NULL.
    dest.OnChangeParentWnd(&bar);
    dest.CopyFrom(src);
    EXPECT_EQ(kCmd, dest.CommandId);
    EXPECT_EQ(4, dest.ImageIndex);
    EXPECT_EQ(CString(_T("Src")), dest.Text);
    EXPECT_TRUE(dest.Wrap);
    EXPECT_TRUE(dest.ShowText);
    EXPECT_EQ((UINT)TBBS_CHECKED, dest.Style);
    EXPECT_FALSE(dest.FromCollection);
    EXPECT_FALSE(dest.TextBelow);
    EXPECT_EQ(CRect(10, 20, 30, 40), CRect(dest.Rect));
    EXPECT_EQ(&bar, dest.ParentWnd);
}

TEST(ToolbarButton, GroupTests)
{
    CommandImagesScope images;
    CUIXToolBar bar;
    // A B | (H hidden) C D(wrap) E G [customize]
    const char* names = "AB|HCDEG";
    std::vector<CUIXToolbarButton*> buttons;
    for (const char* p = names; *p; p++) {
        // A letter's command is kCmd plus its character code, so A becomes 4165, and a separator
        // gets 0. The list keeps plain pointers in layout order, to match the expectation strings
        // by index.
        auto* pButton = new CUIXToolbarButton(*p == '|' ? 0 : kCmd + *p, -1);
        if (*p == '|')
            pButton->Style = TBBS_SEPARATOR;
        pButton->Visible = *p != 'H';
        pButton->Wrap = *p == 'D';
        ASSERT_GE(bar.InsertButton(pButton), 0);
        buttons.push_back(pButton);
    }
    auto* pCustomize = new CCustomizeButton;
    bar.InsertButton(pCustomize);
    // The button was inserted directly, so the bar has to be told by hand which one is its
    // customize button.
    bar.CustomizeButton = pCustomize;

    // C is first although the hidden H stands between it and the separator. D wraps, so it ends
    // its group and E starts the next one. G is last because the customize button after it doesn't
    // count as a member.
    const char* expectFirst = "10--1010"; // per entry: 1 first in group, 0 not, - not asked
    const char* expectLast = "01--0101";
    for (size_t i = 0; i < buttons.size(); i++) {
        if (expectFirst[i] == '-')
            continue;
        EXPECT_EQ(expectFirst[i] == '1', buttons[i]->IsFirstInGroup() != FALSE) << names[i];
        EXPECT_EQ(expectLast[i] == '1', buttons[i]->IsLastInGroup() != FALSE) << names[i];
    }
    EXPECT_FALSE(pCustomize->IsFirstInGroup());
    EXPECT_FALSE(pCustomize->IsLastInGroup());
    // Without a parent bar there are no neighbours to compare with, and the answer is FALSE.
    CUIXToolbarButton orphan(kCmd, -1);
    EXPECT_FALSE(orphan.IsFirstInGroup());
}

namespace {

// A look that differs from the base manager in one answer. It needs dynamic creation because
// SetManagerClass takes a runtime class, not an object.
class CUpperCaseLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CUpperCaseLook)
public:
    BOOL IsRibbonTextUpperCase() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CUpperCaseLook, CUIXVisualManager)

} // namespace

TEST(ToolbarButton, DisplayTextUpperOnMenuBarOnly)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUpperCaseLook)));
    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    // One mnemonic and one escaped ampersand. The display text keeps both marks, while the text
    // without mnemonics drops the first and turns the pair into a single ampersand.
    CUIXToolbarButton button(0, -1, _T("&File && more"));
    button.OnChangeParentWnd(&menuBar);
    EXPECT_EQ(CString(_T("&FILE && MORE")), button.GetDisplayText());
    EXPECT_EQ(CString(_T("FILE & MORE")), button.GetTextWithoutMnemonics());
    button.OnChangeParentWnd(&toolBar);
    EXPECT_EQ(CString(_T("&File && more")), button.GetDisplayText());
    // Clears the test's look, which would otherwise stay in force for later tests. The menu bar
    // then shows the text unchanged, so the upper case comes from the look and the bar together.
    CUIXVisualManager::SetManagerClass(NULL);
    button.OnChangeParentWnd(&menuBar);
    EXPECT_EQ(CString(_T("&File && more")), button.GetDisplayText());
}

TEST(ToolbarButton, EditableUnlessReservedOrNonPermitted)
{
    CommandImagesScope images;
    struct Case
    {
        UINT id;
        BOOL editable;
    };
    // The ids sit on the edges of the refused ranges: 0xE11F is refused and 0xE120 accepted,
    // 0xF1EF is refused and 0xF1F0 accepted. A shift by one at either edge fails a row.
    const Case cases[] = {{kCmd, TRUE},   {0xE110, FALSE}, {0xE11F, FALSE}, {0xE120, TRUE},     {0xF000, FALSE},
                          {0xF1EF, FALSE}, {0xF1F0, TRUE}, {0xFF00, FALSE}, {0x80000000, TRUE}, {0xE215, FALSE}};
    for (const Case& c : cases) {
        CUIXToolbarButton button(c.id, -1);
        EXPECT_EQ(c.editable, button.IsEditable()) << std::hex << c.id;
    }
    // The list is shared by the buttons, and kCmd, accepted in the loop above, is refused once it
    // is listed.
    CUIXToolBar::NonPermittedCommands.AddTail(kCmd);
    EXPECT_FALSE(CUIXToolbarButton(kCmd, -1).IsEditable());
    {
        // The first id, 33500, is refused only while this manager exists; 33501 stays editable.
        // The block ends the manager's life so that the last check can see 33500 accepted again.
        CUIXUserToolsManager tools(33500, 33501, 33510);
        EXPECT_FALSE(CUIXToolbarButton(33500, -1).IsEditable());
        EXPECT_TRUE(CUIXToolbarButton(33501, -1).IsEditable());
    }
    EXPECT_TRUE(CUIXToolbarButton(33500, -1).IsEditable());
}

TEST(ToolbarButton, AccessibilityData)
{
    CommandImagesScope images;
    CUIXToolbarButton button(IDS_TEST_OPEN, 0);
    button.Style = TBBS_CHECKED | TBBS_DISABLED;
    button.Rect = CRect(5, 6, 30, 28);
    UIX_ACCESSIBILITY_DATA data;
    // A leftover name shows that the call overwrites what the caller passed in. The button has no
    // text of its own, so the name comes from the tooltip, without its ampersand.
    data.name = _T("stale");
    EXPECT_TRUE(button.FillAccessibilityData(NULL, data));
    EXPECT_EQ(CString(_T("Open File")), data.name);
    EXPECT_EQ(CString(_T("Press")), data.defaultAction);
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(43, data.role);
    EXPECT_EQ(0x100000 | 0x10 | 0x1 | 0x80, data.state);
    EXPECT_EQ(CRect(5, 6, 30, 28), CRect(data.location));

    button.Style = TBBS_PRESSED;
    button.Text = _T("Sa&ve");
    // The same structure is used again, so the state must be replaced, not added to: 0x10, 0x1 and
    // 0x80 go, 0x4 comes, and 0x100000 is there both times. The button's own text now wins over
    // the tooltip.
    EXPECT_TRUE(button.FillAccessibilityData(NULL, data));
    EXPECT_EQ(CString(_T("Save")), data.name);
    EXPECT_EQ(0x100000 | 0x4, data.state);
}

TEST(Workspace, DataVersionAndPinnedPaths)
{
    struct Case
    {
        int major, minor, version;
    };
    // The minor number's decimal digits become hex digits from the left: 41 gives 0x60410, while 4
    // and 40 both give 0x60400. A -1 in either part makes the whole version -1.
    const Case cases[] = {{6, 41, 0x60410}, {6, 4, 0x60400}, {6, 40, 0x60400}, {9, 2, 0x90200}, {6, -1, -1},
                          {-1, 5, -1}};
    for (const Case& c : cases) {
        WorkspaceScope scope(c.major, c.minor);
        EXPECT_EQ(c.version, scope.m_workspace.GetDataVersion()) << c.major << "." << c.minor;
    }
    WorkspaceScope scope(1, 0);
    CUIXWorkspace& ws = scope.m_workspace;
    ws.PinPath(TRUE, _T("C:\\Data\\One.mdf"), TRUE);
    // The same path in another case adds no second entry, and the spelling pinned first is the one
    // kept.
    ws.PinPath(TRUE, _T("c:\\data\\ONE.MDF"), TRUE);
    ws.PinPath(TRUE, _T(""), TRUE);
    // The first argument selects one of two separate lists, so this entry neither counts in the
    // TRUE list nor disappears when that list is emptied below.
    ws.PinPath(FALSE, _T("C:\\Data"), TRUE);
    ASSERT_EQ(1, ws.GetPinnedPaths(TRUE).GetSize());
    EXPECT_EQ(CString(_T("C:\\Data\\One.mdf")), ws.GetPinnedPaths(TRUE)[0]);
    EXPECT_TRUE(ws.IsPinned(TRUE, _T("C:\\DATA\\one.mdf")));
    EXPECT_FALSE(ws.IsPinned(FALSE, _T("C:\\Data\\One.mdf")));
    ws.PinPath(TRUE, _T("C:\\DATA\\ONE.mdf"), FALSE);
    EXPECT_EQ(0, ws.GetPinnedPaths(TRUE).GetSize());
    EXPECT_EQ(1, ws.GetPinnedPaths(FALSE).GetSize());
}
