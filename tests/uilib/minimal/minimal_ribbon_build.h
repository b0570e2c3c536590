// The ribbon of the guide's ribbon program, built on a frame's ribbon bar: the application button with its menu, a
// backstage view (the File page the application button opens instead, with the pages Info and Recent and the
// commands Save and Exit), a Home category (Clipboard: a split Paste button, Cut and Copy; Font: a group of Bold,
// Italic and Underline, a check box and a "Size" spin edit; Styles: a gallery), a View category (the looks, the
// picture and toolbar commands, the check box that chooses the backstage view or the menu), a "Picture Tools"
// context with a Format category, and a quick access toolbar of three commands. The images come from the program's
// strips (minimal_ribbon.rc), the command ids from minimal_res.h.
//   RibbonParts, kPictureContext, kPictureContextName, BuildRibbon
#pragma once

#include "UIXDialog.h"
#include "UIXFrameWnd.h"
#include "UIXRibbonBackstagePageRecent.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonQuickAccessToolbar.h"

#include "minimal_looks.h"
#include "minimal_res.h"
#include "uilib_res.h"

// The context of the picture commands: its categories show while a picture is selected.
inline constexpr UINT kPictureContext = 1;
inline const LPCTSTR kPictureContextName = _T("Picture Tools");

// The elements of the Home category a program reads back (owned by their panels).
struct RibbonParts
{
    CUIXRibbonPanel* clipboard = NULL;
    CUIXRibbonButton* paste = NULL;
    CUIXRibbonButtonsGroup* fontGroup = NULL;
    CUIXRibbonEdit* size = NULL;
    CUIXRibbonPaletteButton* styles = NULL; // a pick sends ID_FONT_STYLES; its handler reads the item picked
};

namespace ribbonbuild {

inline void BuildApplicationButton(CUIXRibbonBar& ribbon, CUIXRibbonMainButton& button)
{
    // The classic looks show the button's image, the 2010 looks its label.
    button.classicImage.SetImageSize(CSize(32, 32));
    button.classicImage.LoadFromResourceId(IDB_RIBBON_LARGE);
    button.label2010 = _T("File");
    ribbon.SetApplicationButton(&button);
    CUIXRibbonMainPanel* pMenu = ribbon.AddMainCategory(_T("File"), IDB_RIBBON_SMALL, IDB_RIBBON_LARGE);
    pMenu->Add(new CUIXRibbonButton(ID_FILE_NEW, _T("&New"), 0, 0));
    pMenu->Add(new CUIXRibbonButton(ID_FILE_OPEN, _T("&Open..."), 1, 1));
    pMenu->AddSeparator();
    pMenu->Add(new CUIXRibbonButton(ID_APP_EXIT, _T("E&xit"), 2, 2));
}

// The backstage view: a page over the whole frame that the application button opens instead of its menu, its
// commands down the left side. A command with a page (AddView) shows the page right of the commands; a plain one
// (AddCommand) runs and closes the view. A page is a dialog made from a template by a CUIXDialog class.
inline void BuildBackstage(CUIXRibbonBar& ribbon)
{
    CUIXRibbonBackstageViewPanel* pFile = ribbon.AddBackstageCategory(_T("File"), IDB_RIBBON_SMALL);
    pFile->AddView(ID_FILE_INFO, _T("Info"),
                   new CUIXRibbonBackstageViewItemForm(IDD_RIBBON_INFO, RUNTIME_CLASS(CUIXDialog)));
    // The library's page of recent files and folders.
    pFile->AddView(ID_FILE_RECENT, _T("Recent"),
                   new CUIXRibbonBackstageViewItemForm(IDD_UIX_BACKSTAGE_RECENT,
                                                       RUNTIME_CLASS(CUIXRibbonBackstagePageRecent)));
    pFile->AddCommand(ID_FILE_SAVE, _T("Save"), 2);
    pFile->AddCommand(ID_APP_EXIT, _T("Exit"));
    // With a menu and a backstage view both made, the switch says which the button opens.
    ribbon.backstageSwitch = TRUE;
}

inline void BuildHome(CUIXRibbonBar& ribbon, RibbonParts& parts)
{
    CUIXRibbonCategory* pHome = new CUIXRibbonCategory(&ribbon, _T("&Home"), IDB_RIBBON_SMALL, IDB_RIBBON_LARGE,
                                                       CSize(16, 16), CSize(32, 32));
    ribbon.AddCategory(pHome);

    parts.clipboard = new CUIXRibbonPanel(_T("Clipboard"));
    pHome->AddPanel(parts.clipboard);
    // A split button: the upper part pastes, the lower part drops its menu down.
    parts.paste = new CUIXRibbonButton(ID_EDIT_PASTE, _T("Paste"), 0, 0);
    parts.paste->SetMenu(::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_RIBBON_PASTE_MENU)), TRUE, FALSE,
                         TRUE);
    parts.clipboard->Add(parts.paste);
    parts.clipboard->Add(new CUIXRibbonButton(ID_EDIT_CUT, _T("Cut"), 1));
    parts.clipboard->Add(new CUIXRibbonButton(ID_EDIT_COPY, _T("Copy"), 2));

    CUIXRibbonPanel* pFont = new CUIXRibbonPanel(_T("Font"));
    pHome->AddPanel(pFont);
    parts.fontGroup = new CUIXRibbonButtonsGroup;
    parts.fontGroup->AddButton(new CUIXRibbonButton(ID_FONT_BOLD, _T(""), 3));
    parts.fontGroup->AddButton(new CUIXRibbonButton(ID_FONT_ITALIC, _T(""), 4));
    parts.fontGroup->AddButton(new CUIXRibbonButton(ID_FONT_UNDERLINE, _T(""), 5));
    pFont->Add(parts.fontGroup);
    pFont->Add(new CUIXRibbonCheckBox(ID_FONT_WRAP, _T("Wrap")));
    parts.size = new CUIXRibbonEdit(ID_FONT_SIZE, 40, _T("Size"));
    parts.size->EnableSpinButtons(6, 72);
    parts.size->SetEditText(_T("10"));
    pFont->Add(parts.size);

    // A gallery: its items are the images of a strip (here the small strip, 16 pixels each).
    CUIXRibbonPanel* pStyles = new CUIXRibbonPanel(_T("Styles"));
    pHome->AddPanel(pStyles);
    parts.styles = new CUIXRibbonPaletteButton(ID_FONT_STYLES, _T("Styles"), 3, 2, IDB_RIBBON_SMALL, 16);
    const LPCTSTR kStyleNames[] = {_T("Red"), _T("Green"), _T("Blue"), _T("Amber"), _T("Plum"), _T("Teal")};
    for (int i = 0; i < (int)_countof(kStyleNames); i++)
        parts.styles->SetItemToolTip(i, kStyleNames[i]);
    pStyles->Add(parts.styles);
}

inline void BuildView(CUIXRibbonBar& ribbon)
{
    CUIXRibbonCategory* pView = new CUIXRibbonCategory(&ribbon, _T("&View"), IDB_RIBBON_SMALL, IDB_RIBBON_LARGE,
                                                       CSize(16, 16), CSize(32, 32));
    ribbon.AddCategory(pView);
    CUIXRibbonPanel* pLooks = new CUIXRibbonPanel(_T("Look"));
    pView->AddPanel(pLooks);
    for (int i = 0; i < kLookCount; i++)
        pLooks->Add(new CUIXRibbonButton(ID_VIEW_LOOK_FIRST + i, kLooks[i].name, i % 6));
    CUIXRibbonPanel* pShow = new CUIXRibbonPanel(_T("Show"));
    pView->AddPanel(pShow);
    pShow->Add(new CUIXRibbonCheckBox(ID_VIEW_PICTURE, _T("Picture")));
    pShow->Add(new CUIXRibbonButton(ID_VIEW_QUICK_BOLD, _T("Bold on the toolbar"), 3));
    // A check box chooses between the backstage view and the application menu.
    CUIXRibbonPanel* pButton = new CUIXRibbonPanel(_T("Application button"));
    pView->AddPanel(pButton);
    pButton->Add(new CUIXRibbonCheckBox(ID_VIEW_BACKSTAGE, _T("File page")));
}

// A context category: hidden until the program shows its context; its tab stands after the others under a band
// with the context's name, in the context's colour.
inline void BuildPictureContext(CUIXRibbonBar& ribbon)
{
    CUIXRibbonCategory* pFormat = ribbon.AddContextCategory(_T("F&ormat"), kPictureContextName, kPictureContext, 3,
                                                           IDB_RIBBON_SMALL, IDB_RIBBON_LARGE);
    CUIXRibbonPanel* pPicture = new CUIXRibbonPanel(_T("Picture"));
    pFormat->AddPanel(pPicture);
    pPicture->Add(new CUIXRibbonButton(ID_PICTURE_CROP, _T("Crop"), 4, 1));
    pPicture->Add(new CUIXRibbonButton(ID_PICTURE_ROTATE, _T("Rotate"), 5));
}

} // namespace ribbonbuild

// Makes the ribbon bar a child control bar of the frame (called from the frame's OnCreate, after the base) and
// builds it, the Home category on top; FALSE when the bar cannot be made. The ribbon's window id is its own:
// AFX_IDW_TOOLBAR belongs to the first toolbar of a frame that has one.
inline BOOL BuildRibbon(CUIXFrameWnd& frame, CUIXRibbonBar& ribbon, CUIXRibbonMainButton& button, RibbonParts& parts)
{
    if (!ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), &frame, IDW_RIBBON_BAR))
        return FALSE;
    ribbonbuild::BuildApplicationButton(ribbon, button);
    ribbonbuild::BuildBackstage(ribbon);
    ribbonbuild::BuildHome(ribbon, parts);
    ribbonbuild::BuildView(ribbon);
    ribbonbuild::BuildPictureContext(ribbon);
    // The quick access toolbar holds copies of elements of the pages; one added later lays the bar out again. What
    // it holds now is what its customize menu offers, to show or hide.
    for (UINT nID : {(UINT)ID_FILE_NEW, (UINT)ID_FILE_OPEN, (UINT)ID_EDIT_PASTE})
        ribbon.quickAccessToolbar.Add(ribbon.FindByID(nID, FALSE));
    ribbon.quickAccessToolbar.SetDefaultCommands();
    ribbon.SetActiveCategory(ribbon.GetCategory(0));
    // The frame lays the ribbon out at its top.
    frame.AddControlBar(&ribbon);
    return TRUE;
}
