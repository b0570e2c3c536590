/*
 * Runs a modal colour dialog around two values: currentColor, which it starts from, and newColor,
 * which the caller reads. The constructor only stores its input; OnInitDialog prepares the palette
 * and the preview, then builds the sheet and gives both pages a pointer back to the dialog.
 * SetNewColor records a choice and repaints the preview, while SetPageOne and SetPageTwo push a
 * colour into the pages and so need them to exist. On screens below 8 bits none of this is built
 * and the standard dialog supplies the result. The palette is either the caller's or the dialog's
 * own, and ownPalette decides how it is released.
 */
#include "UIXColorDialog.h"

#include "UIXColorPage1.h"
#include "UIXColorPage2.h"
#include "UIXCursorResource.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXPropertySheetCtrl.h"
#include "uilib_res.h"

#include <afxdlgs.h>

IMPLEMENT_DYNAMIC(CUIXColorDialog, CUIXDialog)

BEGIN_MESSAGE_MAP(CUIXColorDialog, CUIXDialog)
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_BN_CLICKED(IDC_UIX_COLOR_SELECT, &CUIXColorDialog::OnSelect)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CUIXColorDialog::CUIXColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd, HPALETTE hPalette)
    : CUIXDialog(IDD_UIX_COLOR_DIALOG, pParentWnd), sheet(NULL), page1(NULL), page2(NULL), currentColor(clrInit),
      newColor(clrInit), palette(NULL), ownPalette(TRUE), picking(FALSE), pickerCursor(NULL)
{
    if (hPalette != NULL) {
        // The caller's palette is wrapped, never deleted: the wrapper lets go of the handle when the dialog goes.
        palette = new CPalette;
        palette->Attach(hPalette);
        ownPalette = FALSE;
    }
    SetLibraryResources(TRUE);
    SetVisualManagerLook(g_uixGlobalData.dialogsInVisualManagerLook, TRUE);
}

CUIXColorDialog::~CUIXColorDialog()
{
    // The pages are NULL if OnInitDialog never built them, which delete accepts.
    delete page1;
    delete page2;
    // Only a wrapped caller's palette is left to release here; the dialog's own one went in
    // OnDestroy.
    if (palette != NULL && !ownPalette) {
        palette->Detach();
        delete palette;
    }
}

void CUIXColorDialog::DoDataExchange(CDataExchange* pDX)
{
    CUIXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_COLOR_SELECT, selectButton);
    DDX_Control(pDX, IDC_UIX_COLOR_PLACEHOLDER, placeholder);
    DDX_Control(pDX, IDC_UIX_COLOR_PREVIEW, preview);
}

void CUIXColorDialog::BuildSystemPalette()
{
    // LOGPALETTE holds one entry; the other 255 follow it.
    struct
    {
        LOGPALETTE header;
        PALETTEENTRY more[255];
    } logPalette = {};
    logPalette.header.palVersion = 0x300;
    logPalette.header.palNumEntries = 256;
    CClientDC dc(this);
    ::GetSystemPaletteEntries(dc.GetSafeHdc(), 0, 256, logPalette.header.palPalEntry);
    // The palette object must hold no GDI handle at this point, which is why OnSysColorChange
    // deletes the old one first.
    palette->CreatePalette(&logPalette.header);
}

BOOL CUIXColorDialog::OnInitDialog()
{
    {
        CUIXLocalResource scope;
        CUIXDialog::OnInitDialog();
    }
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd != this && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);

    if (g_uixGlobalData.bitsPerPixel < 8) {
        RunStandardDialog();
        // The dialog has already been ended here; the sheet, the pages and a palette of its own
        // are never created.
        return TRUE;
    }
    if (palette == NULL) {
        palette = new CPalette;
        ownPalette = TRUE;
        BuildSystemPalette();
    }
    preview.SetType(CUIXColorPickerCtrl::CURRENT);
    preview.SetPalette(palette);
    preview.SetOldColor(currentColor);
    preview.SetColor(newColor);

    sheet = new CUIXPropertySheetCtrl(_T(""), this, 0);
    sheet->EnableVisualManagerStyle(g_uixGlobalData.dialogsInVisualManagerLook, FALSE);
    if (g_uixGlobalData.dialogsInVisualManagerLook)
        sheet->SetLook(CUIXPropertySheet::SheetLookTabWindow, 100, TRUE);
    page1 = new CUIXColorPage1;
    // Each page gets its pointer to the dialog before the sheet creates any window.
    page1->dialog = this;
    page2 = new CUIXColorPage2;
    page2->dialog = this;
    sheet->AddPage(page1);
    sheet->AddPage(page2);

    // The placeholder control marks where the sheet goes; its screen rectangle is converted to
    // client coordinates for the child window.
    CRect rectSheet;
    placeholder.GetWindowRect(rectSheet);
    ScreenToClient(rectSheet);
    sheet->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0);
    sheet->SetWindowPos(NULL, rectSheet.left, rectSheet.top, rectSheet.Width(), rectSheet.Height(),
                        SWP_NOACTIVATE | SWP_NOZORDER);

    SetPageOne(GetRValue(currentColor), GetGValue(currentColor), GetBValue(currentColor));
    SetPageTwo(GetRValue(currentColor), GetGValue(currentColor), GetBValue(currentColor));

    selectButton.SetImageFromResources(IDB_UIX_COLOR_SELECT);
    sheet->SetActivePage(0);
    pickerCursor = UIXLoadCursorFromData(AfxGetResourceHandle(), IDC_UIX_COLOR_PICKER_CURSOR);
    return TRUE;
}

void CUIXColorDialog::RunStandardDialog()
{
    CColorDialog dlg(currentColor, CC_FULLOPEN | CC_ANYCOLOR, NULL);
    const INT_PTR nResult = dlg.DoModal();
    // The colour is read however the standard dialog ended; its result code tells the caller
    // whether it was accepted.
    newColor = dlg.GetColor();
    EndDialog((int)nResult);
}

void CUIXColorDialog::SetNewColor(COLORREF clr)
{
    newColor = clr;
    // Only the preview gets a palette index. newColor keeps the RGB value, which the clipboard
    // text and the caller depend on.
    if (g_uixGlobalData.bitsPerPixel == 8 && palette != NULL && palette->GetSafeHandle() != NULL)
        clr = PALETTEINDEX(palette->GetNearestPaletteIndex(clr));
    preview.SetColor(clr);
    if (preview.GetSafeHwnd() != NULL) {
        preview.Invalidate();
        // Paints at once instead of waiting for the next WM_PAINT.
        preview.UpdateWindow();
    }
}

void CUIXColorDialog::SetPageOne(BYTE red, BYTE green, BYTE blue)
{
    page1->hexagon.SetRGB(red, green, blue);
    page1->grey.SetRGB(red, green, blue);
}

void CUIXColorDialog::SetPageTwo(BYTE red, BYTE green, BYTE blue)
{
    page2->Setup(red, green, blue);
}

BOOL CUIXColorDialog::PreTranslateMessage(MSG* pMsg)
{
    // The letter is compared as a virtual key code, so Shift and Caps Lock make no difference. The
    // message still goes on to the base class after the copy.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
        ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0 || ::GetKeyState(VK_CONTROL) < 0))
        CopyColorToClipboard();
    return CUIXDialog::PreTranslateMessage(pMsg);
}

void CUIXColorDialog::CopyColorToClipboard()
{
    if (!OpenClipboard())
        return;
    ::EmptyClipboard();
    CString strText;
    strText.Format(_T("RGB (%d, %d, %d)"), GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
    // Room for the terminating zero is included: "RGB (255, 0, 128)" has 17 characters and takes
    // 18 * 2 = 36 bytes.
    const SIZE_T cbText = (strText.GetLength() + 1) * sizeof(WCHAR);
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, cbText);
    if (hText != NULL) {
        memcpy(::GlobalLock(hText), (LPCWSTR)strText, cbText);
        ::GlobalUnlock(hText);
        // After a successful call the system owns the memory, so it is freed only when the call
        // fails.
        if (::SetClipboardData(CF_UNICODETEXT, hText) == NULL)
            ::GlobalFree(hText);
    }
    ::CloseClipboard();
}

void CUIXColorDialog::OnDestroy()
{
    // Clearing the pointer keeps the destructor from touching the palette again. A caller's
    // palette is left for the destructor to detach.
    if (ownPalette && palette != NULL) {
        palette->DeleteObject();
        delete palette;
        palette = NULL;
    }
    CUIXDialog::OnDestroy();
}

void CUIXColorDialog::OnSysColorChange()
{
    CUIXDialog::OnSysColorChange();
    g_uixGlobalData.UpdateSysColors();
    // A caller's palette is never rebuilt from the system's.
    if (!ownPalette)
        return;
    if (g_uixGlobalData.bitsPerPixel >= 8) {
        if (palette != NULL) {
            // The same CPalette object is refilled, so the pointer given to the preview stays
            // valid.
            palette->DeleteObject();
            BuildSystemPalette();
        }
        Invalidate();
        UpdateWindow();
        return;
    }
    // The colour depth has dropped below 8 bits: the dialog hides, and the standard one takes over
    // and ends it with its result.
    ShowWindow(SW_HIDE);
    RunStandardDialog();
}
