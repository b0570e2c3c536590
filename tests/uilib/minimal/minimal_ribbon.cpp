// The guide's ribbon program: a library frame whose commands are on a ribbon bar rather than on a menu bar and
// toolbars. A Home category (Clipboard: a split Paste button, Cut and Copy; Font: a group of Bold, Italic and
// Underline, a check box and a "Size" spin edit; Styles: a gallery whose pick the frame reads), a View category,
// a "Picture Tools" context with a Format category that the View category shows and hides, the application button
// with its menu, a backstage view (the File page the application button opens instead, with the pages Info and
// Recent and the commands Save and Exit), a quick access toolbar with three of the commands, to which the View
// category adds Bold, and a docking pane at the left with smart docking. It starts in the look named on its command
// line (--look N, 0 to 9 in the order of kLooks in minimal_looks.h) and switches the look through the View
// category, setting smart docking again after each switch. What the user changed on the ribbon (the quick access
// toolbar's commands, the ribbon minimised or hidden, hidden tabs) is saved when the frame closes and loaded when
// it is made.
//
// Run with --check (as the test command does), it goes through every look, checks the ribbon by its pixels in each,
// then chooses two looks on the View category and drags the pane after each by the real mouse, checking the
// smart-docking markers show; then the context, the gallery and the quick access toolbar; it then opens the
// backstage view with the real mouse in five looks, checks it by its pixels (ribbon_backstage_<look>.bmp), and runs
// Save by a click and Exit by Enter; last, it minimises the ribbon, lists the View tab as hidden, saves, and checks
// that a frame made anew comes back with the toolbar's commands, minimised and without the View tab. It exits with
// the number of checks that failed (0: all held). With UIX_SCREENSHOT_DIR set it also writes the ribbon of each look
// there as ribbon_<look>.bmp, and the ribbon with its context shown as ribbon_context.bmp.
#include "UIXDialog.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRibbonBackstagePageRecent.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXRegistry.h"
#include "UIXSmartDockingManager.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManagerXP.h"

#include "minimal_check.h"
#include "minimal_content.h"
#include "minimal_looks.h"
#include "minimal_res.h"
#include "minimal_ribbon_build.h"
#include "minimal_ribbon_state.h"
#include "uilib_res.h"

#include <vector>

namespace {

// The placeholder colours of the image strips (tools/gen_toolbar_rc.py): image n shows colour n.
const COLORREF kImageColours[] = {RGB(220, 40, 40), RGB(40, 160, 40), RGB(40, 60, 220),
                                  RGB(230, 170, 30), RGB(150, 50, 170), RGB(20, 160, 170)};
const COLORREF kDocumentColour = RGB(255, 255, 255);
const COLORREF kPaneColour = RGB(250, 230, 160);

// Where the program keeps what the user changed on its ribbon, under the current user's registry key.
const LPCTSTR kRibbonProfile = _T("Software\\UIXMinimal\\Ribbon");

class CRibbonFrame : public CUIXFrameWnd
{
public:
    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    CColourWnd document;
    CContentPane pane;
    // What the check reads back: the elements on the Home page.
    RibbonParts home;
    BOOL bold = FALSE;
    BOOL wrap = FALSE;
    int style = -1; // the style last picked in the gallery
    BOOL pictureShown = FALSE;
    // The backstage view's commands that ran; while exitRecordedOnly is set (during the check) Exit is only
    // recorded.
    std::vector<UINT> backstageRan;
    BOOL exitRecordedOnly = FALSE;

    // What the user changed on the ribbon, kept across a restart (minimal_ribbon_state.h).
    void SaveRibbonState() { ::SaveRibbonState(ribbon, kRibbonProfile); }
    void LoadRibbonState() { ::LoadRibbonState(*this, ribbon, kRibbonProfile); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The ribbon and everything on it (minimal_ribbon_build.h).
        if (!BuildRibbon(*this, ribbon, applicationButton, home))
            return -1;
        // A pane at the left, docked as on the other frames. The docking mode is class-wide and set with the look
        // (SetLook): a program that never sets a look sets smart docking here.
        EnableDocking(CBRS_ALIGN_ANY);
        if (!pane.Create(this, _T("Pane"), IDC_FIRST_PANE, CBRS_LEFT, kPaneColour))
            return -1;
        pane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&pane);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        if (!document.Create(this, AFX_IDW_PANE_FIRST, kDocumentColour))
            return -1;
        // What the user changed on the ribbon at the last run, once every element it names is made.
        LoadRibbonState();
        return 0;
    }
    afx_msg void OnClose()
    {
        SaveRibbonState();
        CUIXFrameWnd::OnClose();
    }
    // A pick in the gallery sends its command; the handler reads the item picked.
    afx_msg void OnStyles() { style = CUIXRibbonPaletteButton::LookupSelectedItem(ID_FONT_STYLES); }
    // A picture selected or not: the context's categories show, the first one on top, or go.
    afx_msg void OnViewPicture()
    {
        pictureShown = !pictureShown;
        ribbon.ShowContextCategories(kPictureContext, pictureShown);
        if (pictureShown)
            ribbon.ActivateContextCategory(kPictureContext);
    }
    afx_msg void OnUpdateViewPicture(CCmdUI* pCmdUI) { pCmdUI->SetCheck(pictureShown); }
    // A command put on the quick access toolbar later lays the bar out again.
    afx_msg void OnQuickBold()
    {
        ribbon.quickAccessToolbar.Add(ribbon.FindByID(ID_FONT_BOLD, FALSE));
        ribbon.LayOutAgain();
    }
    afx_msg void OnUpdateQuickBold(CCmdUI* pCmdUI)
    {
        BOOL bOnToolbar = FALSE;
        for (int i = 0; i < ribbon.quickAccessToolbar.GetCommandCount(); i++)
            bOnToolbar = bOnToolbar || ribbon.quickAccessToolbar.GetButton(i)->GetID() == ID_FONT_BOLD;
        pCmdUI->Enable(!bOnToolbar);
    }
    afx_msg void OnLook(UINT nID) { SetLook(kLooks[nID - ID_VIEW_LOOK_FIRST]); }
    afx_msg void OnBold() { bold = !bold; }
    afx_msg void OnUpdateBold(CCmdUI* pCmdUI) { pCmdUI->SetCheck(bold); }
    afx_msg void OnWrap() { wrap = !wrap; }
    afx_msg void OnUpdateWrap(CCmdUI* pCmdUI) { pCmdUI->SetCheck(wrap); }
    afx_msg void OnCommand() {}
    afx_msg void OnBackstageSave() { backstageRan.push_back(ID_FILE_SAVE); }
    afx_msg void OnBackstageExit()
    {
        backstageRan.push_back(ID_APP_EXIT);
        if (!exitRecordedOnly)
            PostMessage(WM_CLOSE);
    }
    afx_msg void OnViewBackstage() { ribbon.backstageSwitch = !ribbon.backstageSwitch; }
    afx_msg void OnUpdateViewBackstage(CCmdUI* pCmdUI) { pCmdUI->SetCheck(ribbon.backstageSwitch); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRibbonFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND_RANGE(ID_VIEW_LOOK_FIRST, ID_VIEW_LOOK_FIRST + _countof(kLooks) - 1, &CRibbonFrame::OnLook)
    ON_COMMAND(ID_FONT_BOLD, &CRibbonFrame::OnBold)
    ON_UPDATE_COMMAND_UI(ID_FONT_BOLD, &CRibbonFrame::OnUpdateBold)
    // The ribbon bar runs the frame's update handlers at idle: a command without a handler is drawn disabled.
    ON_COMMAND(ID_FONT_WRAP, &CRibbonFrame::OnWrap)
    ON_UPDATE_COMMAND_UI(ID_FONT_WRAP, &CRibbonFrame::OnUpdateWrap)
    ON_COMMAND(ID_FONT_SIZE, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FILE_NEW, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FILE_OPEN, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_EDIT_PASTE, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_EDIT_CUT, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_EDIT_COPY, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FONT_ITALIC, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FONT_UNDERLINE, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FONT_STYLES, &CRibbonFrame::OnStyles)
    ON_COMMAND(ID_VIEW_PICTURE, &CRibbonFrame::OnViewPicture)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PICTURE, &CRibbonFrame::OnUpdateViewPicture)
    ON_COMMAND(ID_VIEW_QUICK_BOLD, &CRibbonFrame::OnQuickBold)
    ON_UPDATE_COMMAND_UI(ID_VIEW_QUICK_BOLD, &CRibbonFrame::OnUpdateQuickBold)
    ON_COMMAND(ID_PICTURE_CROP, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_PICTURE_ROTATE, &CRibbonFrame::OnCommand)
    // The backstage view's commands, and the View page's check box that chooses it or the menu.
    ON_COMMAND(ID_FILE_SAVE, &CRibbonFrame::OnBackstageSave)
    ON_COMMAND(ID_APP_EXIT, &CRibbonFrame::OnBackstageExit)
    ON_COMMAND(ID_VIEW_BACKSTAGE, &CRibbonFrame::OnViewBackstage)
    ON_UPDATE_COMMAND_UI(ID_VIEW_BACKSTAGE, &CRibbonFrame::OnUpdateViewBackstage)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// The checks of --check

// With UIX_SCREENSHOT_DIR set, the ribbon's pixels are written there as ribbon_<look>.bmp.
void SaveShot(CWnd& wnd, LPCTSTR lpszLook)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    CString strPath;
    strPath.Format(_T("%s\\ribbon_%s.bmp"), szFolder, lpszLook);
    Pixels(wnd).Save(strPath);
}

// A pixel of the warm highlight (hot, pressed or checked faces) that is none of the images' own colours.
bool IsHighlight(COLORREF clr)
{
    for (COLORREF clrImage : kImageColours) {
        if (clr == clrImage)
            return false;
    }
    return GetRValue(clr) > GetBValue(clr) + 60 && GetGValue(clr) > 120;
}

int CountHighlight(const Pixels& pixels, const CRect& rect)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            n += IsHighlight(pixels.At(x, y));
    return n;
}

// Pixels of the area clearly darker than the face around them: a label's text.
int CountDark(const Pixels& pixels, const CRect& rect)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++) {
        for (int x = rect.left; x < rect.right; x++) {
            const COLORREF clr = pixels.At(x, y);
            n += (GetRValue(clr) * 3 + GetGValue(clr) * 6 + GetBValue(clr)) / 10 < 110;
        }
    }
    return n;
}

// The ribbon in the look, by its pixels and its layout (the mouse is away from it).
void CheckLook(CRibbonFrame& frame, const Look& look, Checker& check)
{
    CUIXRibbonBar& ribbon = frame.ribbon;
    CString strWhat;
    const auto expect = [&](bool bHolds, LPCTSTR lpszWhat) {
        strWhat.Format(_T("%s: %s"), look.name, lpszWhat);
        check.Expect(bHolds, strWhat);
    };
    const Pixels pixels(ribbon);
    SaveShot(ribbon, look.name);

    // Paste shows its large image (colour 0) and its label; the Size edit its label left of its box, drawn
    // nowhere else (not over the Clipboard panel).
    const CRect& rectPaste = frame.home.paste->rect;
    expect(pixels.Count(kImageColours[0], rectPaste) >= 28 * 20, _T("Paste shows its image"));
    const CRect rectPasteLabel(rectPaste.left, rectPaste.top + 40, rectPaste.right, rectPaste.bottom);
    expect(CountDark(pixels, rectPasteLabel) >= 10, _T("Paste shows its label"));
    const CRect& rectSize = frame.home.size->rect;
    const CRect rectSizeLabel(rectSize.left, rectSize.top, rectSize.left + 22, rectSize.bottom);
    expect(CountDark(pixels, rectSizeLabel) >= 10, _T("the Size edit shows its label"));
    CRect rectOverlap;
    expect(!rectOverlap.IntersectRect(rectSize, frame.home.clipboard->rect), _T("the Size edit is off Clipboard"));

    // Idle buttons of the quick access toolbar and of the B/I/U group show no highlight.
    expect(CountHighlight(pixels, ribbon.quickAccessToolbar.rect) == 0,
           _T("the quick access toolbar's idle buttons show no highlight"));
    expect(CountHighlight(pixels, frame.home.fontGroup->rect) == 0, _T("the B/I/U group's idle buttons show no highlight"));

    // The application button's image (colour 0 of the large strip, 32 x 32 with a frame) shows whole: the bar
    // leaves room for it outside the 2010 look, which shows the button's label instead.
    const CRect& rectApp = frame.applicationButton.rect;
    const bool b2010 = look.managerClass == RUNTIME_CLASS(CUIXVisualManager2010);
    if (!b2010)
        expect(pixels.Count(kImageColours[0], rectApp) >= 28 * 28, _T("the application button's image shows whole"));
    // The 2010 "File" label (white) stands clear of its button's sides.
    if (b2010) {
        const CRect rectLeft(rectApp.left, rectApp.top, rectApp.left + 3, rectApp.bottom);
        const CRect rectRight(rectApp.right - 3, rectApp.top, rectApp.right, rectApp.bottom);
        expect(pixels.Count(RGB(255, 255, 255), rectLeft) + pixels.Count(RGB(255, 255, 255), rectRight) == 0,
               _T("the File label stands clear of its button's sides"));
    }

    // The 2007 and 2010 styles draw the active tab apart from the inactive one, which shows the tab row behind it.
    if (look.style < 0)
        return;
    const CRect& rectView = ribbon.GetCategory(1)->tab.rect;
    const COLORREF clrRow = pixels.At(rectView.right + 4, rectView.bottom - 4);
    // (The row may be a gradient: a few steps apart.)
    const auto isNear = [](COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) <= 4 && abs(GetGValue(a) - GetGValue(b)) <= 4 &&
               abs(GetBValue(a) - GetBValue(b)) <= 4;
    };

    // The 2007 round face shows round the image it carries: a ring of the face's own pixels inside the button,
    // neither the image nor the bar behind the button (read right of the tabs, on the same line).
    if (!b2010) {
        int nFace = 0;
        for (int y = rectApp.top; y < rectApp.bottom; y++) {
            const COLORREF clrBehind = pixels.At(rectView.right + 4, y);
            for (int x = rectApp.left; x < rectApp.right; x++) {
                const COLORREF clr = pixels.At(x, y);
                nFace += clr != kImageColours[0] && !isNear(clr, clrBehind);
            }
        }
        expect(nFace >= 300, _T("the application button's round face shows round its image"));
    }
    const auto luminance = [](COLORREF c) { return (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10; };

    // A 2007 panel's face runs into its caption band with no dark line between them: down a column near each
    // panel's right edge, from the face above the band into the band, nothing is darker than the two.
    if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2007)) {
        CUIXRibbonCategory* pHome = ribbon.GetCategory(0);
        for (int i = 0; i < pHome->GetPanelCount(); i++) {
            const CUIXRibbonPanel* pPanel = pHome->GetPanel(i);
            const CRect& rectCaption = pPanel->captionRect;
            const int x = pPanel->rect.right - 5;
            const int nFace = luminance(pixels.At(x, rectCaption.top - 8));
            const int nBand = luminance(pixels.At(x, rectCaption.top + 4));
            int nDark = 0;
            for (int y = rectCaption.top - 8; y <= rectCaption.top + 4; y++)
                nDark += luminance(pixels.At(x, y)) < std::min(nFace, nBand) - 25;
            strWhat.Format(_T("%s: the %s panel's face meets its caption band with no dark bar"), look.name,
                           (LPCTSTR)pPanel->GetDisplayName());
            check.Expect(nDark == 0, strWhat);
        }
    }
    const CRect& rectHome = ribbon.GetCategory(0)->tab.rect;
    const COLORREF clrActive = pixels.At(rectHome.left + 4, rectHome.bottom - 4);
    const COLORREF clrInactive = pixels.At(rectView.left + 4, rectView.bottom - 4);
    expect(!isNear(clrActive, clrInactive), _T("the active tab is drawn apart from the inactive one"));
    expect(isNear(clrInactive, clrRow), _T("an inactive tab shows the tab row"));
    expect(!IsHighlight(clrActive), _T("the active tab shows no highlight"));
    // The inactive tab's label stands out from the row.
    int nContrast = 0;
    for (int y = rectView.top; y < rectView.bottom; y++)
        for (int x = rectView.left; x < rectView.right; x++)
            nContrast += abs(luminance(pixels.At(x, y)) - luminance(clrRow)) > 90;
    expect(nContrast >= 15, _T("the inactive tab's label stands out from the row"));
}

// Runs the program's messages until none is left, as its loop does.
void HandleMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (!AfxGetThread()->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

// The real mouse: the cursor to the point, or the left button down or up, each handled as the loop does.
void MouseTo(CPoint pt)
{
    ::SetCursorPos(pt.x, pt.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(INPUT));
    HandleMessages();
}
void LeftButton(BOOL bDown)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(INPUT));
    for (DWORD dwStart = ::GetTickCount();
         ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) != (bDown != FALSE) && ::GetTickCount() - dwStart < 2000;)
        HandleMessages();
    HandleMessages();
}

// After a look chosen on the View category, the pane dragged by its caption shows the smart-docking guides: the
// side markers while it is held over the frame.
void CheckSmartDockingAfterLookSwitch(CRibbonFrame& frame, Checker& check)
{
    for (int iLook : {2, 9}) {
        frame.SendMessage(WM_COMMAND, ID_VIEW_LOOK_FIRST + iLook);
        HandleMessages();
        CString strWhat;
        strWhat.Format(_T("%s: the pane is docked before its drag"), kLooks[iLook].name);
        check.Expect(frame.pane.GetParentMiniFrame() == NULL && frame.pane.IsWindowVisible(), strWhat);
        CRect rectPane;
        frame.pane.GetWindowRect(rectPane);
        const CPoint ptCaption(rectPane.left + 20, rectPane.top + frame.pane.GetCaptionHeight() / 2 + 1);
        CRect rectDocument;
        frame.document.GetWindowRect(rectDocument);
        MouseTo(ptCaption);
        LeftButton(TRUE);
        MouseTo(ptCaption + CPoint(10, 10));
        MouseTo(rectDocument.CenterPoint() + CPoint(10, 10));
        MouseTo(rectDocument.CenterPoint());
        CUIXSmartDockingManager* pSmart = frame.GetDockManager()->m_pSDManager;
        strWhat.Format(_T("%s: the dragged pane shows the smart-docking markers"), kLooks[iLook].name);
        check.Expect(pSmart != NULL && pSmart->IsStarted() && pSmart->AreSideMarkersShown(), strWhat);
        LeftButton(FALSE);
        // Docked again for what follows.
        if (frame.pane.GetParentMiniFrame() != NULL)
            frame.pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE);
        frame.RecalcLayout();
        HandleMessages();
    }
}

//////////////////////////////////////////////////////////////////////////////
// The backstage view, driven by the real mouse and keyboard

// Runs the message loop until the condition holds, for at most the bound: the mouse's and the keyboard's events
// reach the program through its queue.
template <class Condition>
bool RunUntil(Condition condition, DWORD dwMaxMilliseconds = 5000)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - dwStart > dwMaxMilliseconds)
            return false;
        MSG msg;
        if (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
            AfxPumpMessage();
        else
            ::Sleep(5);
    }
    return true;
}

void SendMouse(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof(input));
}

// A click of the real mouse at the screen point, handled.
void ClickAt(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    SendMouse(MOUSEEVENTF_MOVE);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    MSG msg;
    RunUntil([&] { return !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && (::GetAsyncKeyState(VK_LBUTTON) >= 0); },
             1000);
}

// A key of the real keyboard pressed and released, handled.
void TapKey(WORD wVk)
{
    for (const DWORD dwFlags : {(DWORD)0, (DWORD)KEYEVENTF_KEYUP}) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wVk;
        input.ki.dwFlags = dwFlags;
        ::SendInput(1, &input, sizeof(input));
        RunUntil([&] { return (::GetAsyncKeyState(wVk) < 0) == (dwFlags == 0); }, 1000);
        MSG msg;
        RunUntil([&] { return !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE); }, 1000);
    }
}

CUIXRibbonBackstageView* FindBackstageView(CWnd& frame)
{
    for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (auto* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hChild)))
            return pView;
    return NULL;
}

// The view's copy of a command.
CUIXBaseRibbonElement* InView(CUIXRibbonBackstageView& view, UINT uiID)
{
    for (int i = 0; i < view.panel->GetCount(); i++)
        if (view.panel->GetElement(i)->GetID() == uiID)
            return view.panel->GetElement(i);
    return NULL;
}

// The application button clicked: the backstage view, or NULL.
CUIXRibbonBackstageView* OpenBackstage(CRibbonFrame& frame)
{
    // Two clicks at one point in quick succession make a double click, which closes the frame in the classic
    // looks: each opening clicks 12 pixels away from the one before.
    static int nOpenings = 0;
    CPoint point = frame.applicationButton.rect.CenterPoint() + CPoint(nOpenings++ % 2 == 0 ? -6 : 6, 0);
    frame.ribbon.ClientToScreen(&point);
    ClickAt(point);
    RunUntil([&] { return FindBackstageView(frame) != NULL; });
    CUIXRibbonBackstageView* pView = FindBackstageView(frame);
    if (pView != NULL)
        pView->UpdateWindow();
    return pView;
}

// How many pixels of the rectangle the view shows otherwise when the command is drawn without its checked look.
int SelectedLookPixels(CUIXRibbonBackstageView& view, CUIXBaseRibbonElement& command)
{
    const Pixels shown(view);
    CRect rectClient;
    view.GetClientRect(rectClient);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = rectClient.Width();
    bmi.bmiHeader.biHeight = -rectClient.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HDC hDC = ::CreateCompatibleDC(NULL);
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const BOOL bChecked = command.checked;
    command.checked = FALSE;
    view.SendMessage(WM_PRINTCLIENT, (WPARAM)hDC, PRF_CLIENT);
    command.checked = bChecked;
    ::GdiFlush();
    const DWORD* pPlain = static_cast<const DWORD*>(pBits);
    int nDifferent = 0;
    const CRect& rect = command.rect;
    for (int y = std::max(0, (int)rect.top); y < std::min(rectClient.bottom, rect.bottom); y++) {
        for (int x = std::max(0, (int)rect.left); x < std::min(rectClient.right, rect.right); x++) {
            const DWORD p = pPlain[(size_t)y * rectClient.Width() + x];
            nDifferent += shown.At(x, y) != RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    return nDifferent;
}

// In the Windows, XP, 2003, a 2007 and a 2010 look: the application button opens the view over the ribbon, the
// button is drawn at its place above the commands, the first page (Info) shows with its command drawn selected,
// and Escape closes the view. Then Save runs by a click and Exit by Enter, each closing the view.
void CheckBackstage(CRibbonFrame& frame, Checker& check)
{
    CString strWhat;
    frame.SetForegroundWindow();
    RunUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); });
    for (const int iLook : {0, 1, 2, 3, 7}) {
        const Look& look = kLooks[iLook];
        const auto expect = [&](bool bHolds, LPCTSTR lpszWhat) {
            strWhat.Format(_T("%s: the backstage view: %s"), look.name, lpszWhat);
            check.Expect(bHolds, strWhat);
        };
        SetLook(look);
        frame.RecalcLayout();
        frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        CUIXRibbonBackstageView* pView = OpenBackstage(frame);
        expect(pView != NULL, _T("the application button opens it"));
        if (pView == NULL)
            continue;
        CString strShot;
        strShot.Format(_T("backstage_%s"), look.name);
        SaveShot(frame, strShot);

        // Over the ribbon, from its top down.
        const CRect rectView = InClient(frame, *pView);
        const CRect rectRibbon = InClient(frame, frame.ribbon);
        CRect rectClient;
        frame.GetClientRect(rectClient);
        expect(rectView.top == rectRibbon.top && rectView.bottom == rectClient.bottom, _T("it covers the ribbon"));

        // The application button at its place, the commands below it; in the classic looks its image shows.
        CRect rectButton = frame.applicationButton.rect;
        frame.ribbon.ClientToScreen(rectButton);
        pView->ScreenToClient(rectButton);
        CUIXBaseRibbonElement* pInfo = InView(*pView, ID_FILE_INFO);
        CUIXBaseRibbonElement* pRecent = InView(*pView, ID_FILE_RECENT);
        expect(pInfo != NULL && pRecent != NULL && InView(*pView, ID_FILE_SAVE) != NULL &&
                   InView(*pView, ID_APP_EXIT) != NULL,
               _T("it holds the four commands"));
        if (pInfo == NULL || pRecent == NULL) {
            pView->SendMessage(WM_CLOSE);
            continue;
        }
        expect(pInfo->rect.top >= rectButton.bottom, _T("the application button stands above the commands"));
        const Pixels pixels(*pView);
        if (look.managerClass != RUNTIME_CLASS(CUIXVisualManager2010))
            expect(pixels.Count(kImageColours[0], rectButton) >= 28 * 28, _T("the application button's image shows"));

        // Info's page shows, and Info is drawn selected.
        auto* pPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pInfo->GetBackstageViewItem());
        expect(pInfo->IsChecked() && pPage != NULL && pPage->GetForm() != NULL &&
                   pPage->GetForm()->IsWindowVisible(),
               _T("the Info page shows first"));
        expect(SelectedLookPixels(*pView, *pInfo) > pInfo->rect.Width() * pInfo->rect.Height() / 4,
               _T("Info is drawn selected"));
        expect(SelectedLookPixels(*pView, *pRecent) == 0, _T("Recent is drawn as not selected"));

        TapKey(VK_ESCAPE);
        RunUntil([&] { return FindBackstageView(frame) == NULL; });
        expect(FindBackstageView(frame) == NULL, _T("Escape closes it"));
    }

    // Save by a click, Exit by Enter on the command Down reaches: each runs and closes the view.
    const auto expect = [&](bool bHolds, LPCTSTR lpszWhat) {
        strWhat.Format(_T("the backstage view: %s"), lpszWhat);
        check.Expect(bHolds, strWhat);
    };
    frame.backstageRan.clear();
    if (CUIXRibbonBackstageView* pView = OpenBackstage(frame)) {
        if (CUIXBaseRibbonElement* pSave = InView(*pView, ID_FILE_SAVE)) {
            CPoint point = pSave->rect.CenterPoint();
            pView->ClientToScreen(&point);
            ClickAt(point);
        }
        RunUntil([&] { return FindBackstageView(frame) == NULL; });
        expect(FindBackstageView(frame) == NULL && frame.backstageRan == std::vector<UINT>{ID_FILE_SAVE},
               _T("a click on Save runs it and closes the view"));
    }
    frame.backstageRan.clear();
    frame.exitRecordedOnly = TRUE;
    if (CUIXRibbonBackstageView* pView = OpenBackstage(frame)) {
        CUIXBaseRibbonElement* pExit = InView(*pView, ID_APP_EXIT);
        for (int i = 0; i < 6 && pView->panel->GetHighlighted() != pExit; i++)
            TapKey(VK_DOWN);
        TapKey(VK_RETURN);
        RunUntil([&] { return FindBackstageView(frame) == NULL; });
        expect(FindBackstageView(frame) == NULL && frame.backstageRan == std::vector<UINT>{ID_APP_EXIT},
               _T("Enter on Exit runs it and closes the view"));
    }
    frame.exitRecordedOnly = FALSE;
    if (CUIXRibbonBackstageView* pLeft = FindBackstageView(frame))
        pLeft->SendMessage(WM_CLOSE);
}

// What the program does from its code: the context shown and hidden by its command, a pick in the gallery read by
// the frame, and a command put on the quick access toolbar.
void CheckContextGalleryAndQuickAccess(CRibbonFrame& frame, Checker& check)
{
    CUIXRibbonBar& ribbon = frame.ribbon;
    // The context's band over its tab shows its name whole, and its category is on top.
    frame.SendMessage(WM_COMMAND, ID_VIEW_PICTURE);
    CUIXRibbonContextCaption* pCaption = ribbon.FindContextCaption(kPictureContext);
    CUIXRibbonCategory* pActive = ribbon.GetActiveCategory();
    check.Expect(pCaption != NULL && !pCaption->rect.IsRectEmpty(), _T("the context's band shows"));
    check.Expect(pActive != NULL && pActive->contextId == kPictureContext, _T("the context's category is on top"));
    if (pCaption != NULL) {
        CClientDC dc(&ribbon);
        CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());
        const int cxName = dc.GetTextExtent(kPictureContextName).cx;
        dc.SelectObject(pOldFont);
        check.Expect(pCaption->rect.Width() >= cxName + 8, _T("the context's band is as wide as its name"));
    }
    ribbon.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SaveShot(ribbon, _T("context"));
    frame.SendMessage(WM_COMMAND, ID_VIEW_PICTURE);
    pActive = ribbon.GetActiveCategory();
    check.Expect(pCaption == NULL || pCaption->rect.IsRectEmpty(), _T("the hidden context's band is gone"));
    check.Expect(pActive != NULL && pActive->contextId == 0, _T("an ordinary category is on top again"));

    // A click on the gallery's third item: the frame reads the pick.
    ribbon.SetActiveCategory(ribbon.GetCategory(0));
    CUIXRibbonPaletteIcon* pItem = NULL;
    for (int i = 0; i < frame.home.styles->icons.GetSize() && pItem == NULL; i++) {
        auto* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, frame.home.styles->icons[i]);
        if (pIcon != NULL && pIcon->itemIndex == 2 && !pIcon->rect.IsRectEmpty())
            pItem = pIcon;
    }
    check.Expect(pItem != NULL, _T("the gallery shows its third item"));
    if (pItem != NULL) {
        const CPoint point = pItem->rect.CenterPoint();
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        ribbon.SendMessage(WM_MOUSEMOVE, 0, lParam);
        ribbon.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        ribbon.SendMessage(WM_LBUTTONUP, 0, lParam);
        check.Expect(RunUntil([&] { return frame.style == 2; }, 2000), _T("the frame reads the gallery's pick"));
    }

    // Bold put on the quick access toolbar by the View category's command: a fourth button, with Bold's image.
    frame.SendMessage(WM_COMMAND, ID_VIEW_QUICK_BOLD);
    const int nCount = ribbon.quickAccessToolbar.GetCommandCount();
    CUIXBaseRibbonElement* pLast = nCount > 0 ? ribbon.quickAccessToolbar.GetButton(nCount - 1) : NULL;
    check.Expect(nCount == 4 && pLast != NULL && pLast->GetID() == ID_FONT_BOLD,
                 _T("Bold is on the quick access toolbar"));
    if (pLast != NULL) {
        ribbon.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const Pixels pixels(ribbon);
        check.Expect(pixels.Count(kImageColours[3], pLast->rect) >= 100, _T("the toolbar shows Bold's image"));
    }
}

// What the user changed on the ribbon outlives the program: Bold put on the quick access toolbar (by the View
// category's command before), the ribbon minimised and the View tab listed as hidden are saved as the frame closes,
// and a frame made anew loads them (a second frame stands for the next start).
void CheckRestart(CRibbonFrame& frame, Checker& check)
{
    CUIXRibbonBar& ribbon = frame.ribbon;
    if ((ribbon.hideFlags & CUIXRibbonBar::hideElements) == 0)
        ribbon.ToggleMinimizeState();
    // The library gives each category a key; the hidden tabs are listed by them.
    const int nViewKey = ribbon.GetCategory(1)->customizationKey;
    check.Expect(nViewKey > 0 && nViewKey != ribbon.GetCategory(0)->customizationKey,
                 _T("each category has a key of its own"));
    ribbon.customizationState.hiddenCategories.Add(nViewKey);
    ribbon.LayOutAgain();
    check.Expect(ribbon.GetCategory(1)->tab.rect.IsRectEmpty(), _T("the View tab listed as hidden is hidden"));
    std::vector<UINT> commands;
    for (int i = 0; i < ribbon.quickAccessToolbar.GetCommandCount(); i++)
        commands.push_back(ribbon.quickAccessToolbar.GetButton(i)->GetID());
    frame.SaveRibbonState();
    CRibbonFrame* pNext = new CRibbonFrame;
    if (!pNext->Create(NULL, _T("Ribbon"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 960, 660))) {
        check.Expect(false, _T("a second frame is made"));
        return;
    }
    pNext->RecalcLayout();
    std::vector<UINT> loaded;
    for (int i = 0; i < pNext->ribbon.quickAccessToolbar.GetCommandCount(); i++)
        loaded.push_back(pNext->ribbon.quickAccessToolbar.GetButton(i)->GetID());
    check.Expect(loaded == commands && !loaded.empty() && loaded.back() == ID_FONT_BOLD,
                 _T("the quick access toolbar comes back with Bold after a restart"));
    check.Expect((pNext->ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0,
                 _T("the minimised ribbon comes back minimised after a restart"));
    check.Expect(pNext->ribbon.GetCategory(1)->customizationKey == nViewKey &&
                     pNext->ribbon.customizationState.IsCategoryHidden(pNext->ribbon.GetCategory(1)) &&
                     pNext->ribbon.GetCategory(1)->tab.rect.IsRectEmpty() &&
                     !pNext->ribbon.GetCategory(0)->tab.rect.IsRectEmpty(),
                 _T("the hidden View tab stays hidden after a restart"));
    pNext->DestroyWindow();
    ribbon.customizationState.hiddenCategories.RemoveAll();
    ribbon.ToggleMinimizeState();
}

int CheckRibbon(CRibbonFrame& frame)
{
    Checker check(_T("ribbon program"));
    // The mouse away from the ribbon: nothing on it is hot.
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    ::SetCursorPos(rectFrame.right + 20, rectFrame.bottom + 20);
    frame.ribbon.SendMessage(WM_MOUSELEAVE);
    for (const Look& look : kLooks) {
        SetLook(look);
        frame.RecalcLayout();
        frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        CheckLook(frame, look, check);
    }
    CheckSmartDockingAfterLookSwitch(frame, check);
    CheckContextGalleryAndQuickAccess(frame, check);
    CheckBackstage(frame, check);
    CheckRestart(frame, check);
    return check.failures;
}

} // namespace

class CRibbonApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        const CString strCommandLine(m_lpCmdLine);
        checking = strCommandLine.Find(_T("--check")) >= 0;
        failures = checking ? 1 : 0;
        // A check starts from the ribbon the program builds, not from what an earlier run saved.
        if (checking)
            CUIXRegistry().DeleteKey(kRibbonProfile);
        const int nLook = strCommandLine.Find(_T("--look "));
        if (nLook >= 0)
            SetLook(kLooks[_ttoi(strCommandLine.Mid(nLook + 7)) % _countof(kLooks)]);
        // The frame deletes itself when its window goes, a failed creation included.
        CRibbonFrame* pFrame = new CRibbonFrame;
        // No menu: the frame is made with Create rather than LoadFrame, which wants a menu resource.
        if (!pFrame->Create(NULL, _T("Ribbon"), WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault))
            return FALSE;
        m_pMainWnd = pFrame;
        pFrame->SetWindowPos(NULL, 40, 40, 900, 600, SWP_NOZORDER);
        pFrame->ShowWindow(m_nCmdShow == SW_HIDE ? SW_SHOW : m_nCmdShow);
        pFrame->UpdateWindow();
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        const BOOL bMore = CWinApp::OnIdle(lCount);
        if (checking && !bMore && m_pMainWnd != NULL) {
            checking = FALSE;
            checked = TRUE;
            failures = CheckRibbon(*static_cast<CRibbonFrame*>(m_pMainWnd));
            _ftprintf(stderr, _T("ribbon program: %d checks failed\n"), failures);
            m_pMainWnd->PostMessage(WM_CLOSE);
        }
        return bMore;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        if (checked)
            CUIXRegistry().DeleteKey(kRibbonProfile);
        return failures;
    }

private:
    BOOL checking = FALSE;
    BOOL checked = FALSE;
    int failures = 0;
};

CRibbonApp theApp;

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
