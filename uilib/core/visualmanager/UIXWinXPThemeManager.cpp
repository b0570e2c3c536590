// UIXWinXPThemeManager.cpp - visual styles bound at run time; the themed drawing of buttons, boxes and bars.
#include "UIXWinXPThemeManager.h"

#include "UIXControlRenderer.h"
#include "UIXGlobalData.h"

#include <vssym32.h>

#include <list>


// Loads UxTheme.dll at run time, opens the 20 theme classes for the main window and draws buttons,
// boxes, combo parts and progress bars with them. Managers for the same window and system theme
// share one reference-counted set of handles, while each keeps its own copy of the handle values.
// The drawing methods return FALSE when the theme they need is not open, so the caller can draw
// plainly instead. OpenThemeHandles must run again after a theme change; it also drops the cached
// bitmap-button renderer.
IMPLEMENT_DYNAMIC(CUIXWinXPThemeManager, CObject)

namespace {

// Theme class names in the order of the handle table.
const LPCWSTR kThemeClassNames[CUIXWinXPThemeManager::themeClassCount] = {
    L"WINDOW", L"TOOLBAR", L"REBAR", L"BUTTON", L"STATUS", L"COMBOBOX", L"PROGRESS", L"HEADER", L"SCROLLBAR",
    L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL", L"TASKBAND", L"TASKBAR", L"SPIN", L"TAB", L"TOOLTIP",
    L"TRACKBAR", L"MENU", L"NAVIGATION"};

// The order in which the themes are opened (the rebar after the status bar).
const CUIXWinXPThemeManager::ThemeClass kOpenOrder[CUIXWinXPThemeManager::themeClassCount] = {
    CUIXWinXPThemeManager::themeWindow, CUIXWinXPThemeManager::themeToolbar, CUIXWinXPThemeManager::themeButton,
    CUIXWinXPThemeManager::themeStatus, CUIXWinXPThemeManager::themeRebar, CUIXWinXPThemeManager::themeComboBox,
    CUIXWinXPThemeManager::themeProgress, CUIXWinXPThemeManager::themeHeader,
    CUIXWinXPThemeManager::themeScrollBar, CUIXWinXPThemeManager::themeExplorerBar,
    CUIXWinXPThemeManager::themeTreeView, CUIXWinXPThemeManager::themeStartPanel,
    CUIXWinXPThemeManager::themeTaskBand, CUIXWinXPThemeManager::themeTaskBar, CUIXWinXPThemeManager::themeSpin,
    CUIXWinXPThemeManager::themeTab, CUIXWinXPThemeManager::themeToolTip, CUIXWinXPThemeManager::themeTrackBar,
    CUIXWinXPThemeManager::themeMenu, CUIXWinXPThemeManager::themeNavigation};

// The WINDOW theme part whose bitmap holds the eight frames of a themed bitmap button.
const int kBitmapButtonPart = 17;
const int kBitmapButtonFrames = 8;
const int kBitmapButtonCorner = 2;
const BYTE kBitmapButtonAlpha = 198;
const BYTE kBitmapButtonDisabledAlpha = 120;
// Property of the BUTTON theme that a standard Luna or Aero theme answers with a value other than 1.
const int kStandardThemeProperty = 3823;

// A missing export gives a null pointer, which the manager tests for before it calls. The cast
// checks nothing: T must match the real signature and calling convention.
template <class T>
T BindEntry(HMODULE hModule, const char* name)
{
    return reinterpret_cast<T>(::GetProcAddress(hModule, name));
}

// Relies on theme states numbered in the order normal, hot, pressed, disabled from nBase. Disabled
// wins over pressed and pressed over hot: base 5 with pressed and hot both set gives 7.
int StateByFlags(int nBase, BOOL bEnabled, BOOL bPressed, BOOL bHot)
{
    if (!bEnabled)
        return nBase + 3;
    if (bPressed)
        return nBase + 2;
    if (bHot)
        return nBase + 1;
    return nBase;
}

// The 20 themes opened for a window, shared by every manager that opens them for that window under the same
// system theme. Opening them costs more than a whole repaint of a frame (each open asks the window server), and
// a look switch makes a manager and loads it, which opened them two or three times. A set no manager holds stays
// open until a set for another window or another system theme is opened: the next manager, made right after the
// last one is deleted, takes it again. The handles are closed only when no manager holds them.
class CSharedThemeSets
{
public:
    // The window and the theme name together are the key of a set. A set with users at 0 is idle
    // but still open.
    struct Set
    {
        HWND hwnd;
        CStringW themeName;
        HTHEME handles[CUIXWinXPThemeManager::themeClassCount];
        int users;
    };

    // A matching set is reused even when idle, which is what saves the opening. On a miss the idle
    // sets are closed first and a new one is opened with one user. Each call needs one Release.
    Set* Acquire(HWND hWnd, const CStringW& strThemeName,
                 HTHEME(WINAPI* pfnOpen)(HWND, LPCWSTR), HRESULT(WINAPI* pfnClose)(HTHEME))
    {
        for (Set& set : m_sets) {
            if (set.hwnd == hWnd && set.themeName == strThemeName) {
                set.users++;
                opens.reused++;
                return &set;
            }
        }
        CloseIdle(pfnClose);
        m_sets.emplace_back();
        Set& set = m_sets.back();
        set.hwnd = hWnd;
        set.themeName = strThemeName;
        set.users = 1;
        for (HTHEME& hTheme : set.handles)
            hTheme = NULL;
        for (CUIXWinXPThemeManager::ThemeClass themeClass : kOpenOrder)
            set.handles[themeClass] = pfnOpen(hWnd, kThemeClassNames[themeClass]);
        opens.opened++;
        return &set;
    }

    // Lowers the count only. The handles stay open at 0, and a later miss in Acquire closes them.
    void Release(Set* pSet) { pSet->users--; }

    CUIXWinXPThemeManager::ThemeOpenCounts opens = {};

private:
    // Walks the list and erases sets without users; erase returns the next position, and the
    // remaining nodes do not move, so pointers held by managers stay valid.
    void CloseIdle(HRESULT(WINAPI* pfnClose)(HTHEME))
    {
        for (auto it = m_sets.begin(); it != m_sets.end();) {
            if (it->users > 0) {
                ++it;
                continue;
            }
            for (HTHEME hTheme : it->handles) {
                if (hTheme != NULL)
                    pfnClose(hTheme);
            }
            it = m_sets.erase(it);
        }
    }

    // A list: a manager keeps a pointer to its set.
    std::list<Set> m_sets;
};

CSharedThemeSets& SharedThemeSets()
{
    // The library stays loaded while the sets hold its handles, whichever manager loaded it first.
    static HMODULE hThemeLibrary = ::LoadLibraryW(L"UxTheme.dll");
    static CSharedThemeSets sets;
    (void)hThemeLibrary;
    return sets;
}

} // namespace

CUIXWinXPThemeManager::ThemeOpenCounts CUIXWinXPThemeManager::GetThemeOpenCounts()
{
    return SharedThemeSets().opens;
}

CUIXWinXPThemeManager::CUIXWinXPThemeManager()
    : themeLibrary(NULL), pfnOpenThemeData(NULL), pfnCloseThemeData(NULL), pfnDrawThemeBackground(NULL),
      pfnGetThemeColor(NULL), pfnGetThemeSysColor(NULL), pfnGetCurrentThemeName(NULL), pfnGetWindowTheme(NULL),
      pfnGetThemePartSize(NULL), buttonRenderer(NULL), sharedThemes(NULL)
{
    // Needed before OpenThemeHandles, which begins by closing whatever the slots hold; an unset
    // slot would be passed on as a handle.
    for (HTHEME& hTheme : themeHandles)
        hTheme = NULL;
    themeLibrary = ::LoadLibraryW(L"UxTheme.dll");
    // Without the library the entry points and handles all stay null, and the drawing methods
    // return FALSE.
    if (themeLibrary == NULL)
        return;
    pfnOpenThemeData = BindEntry<OPENTHEMEDATA>(themeLibrary, "OpenThemeData");
    pfnCloseThemeData = BindEntry<CLOSETHEMEDATA>(themeLibrary, "CloseThemeData");
    pfnDrawThemeBackground = BindEntry<DRAWTHEMEBACKGROUND>(themeLibrary, "DrawThemeBackground");
    pfnGetThemeColor = BindEntry<GETTHEMECOLOR>(themeLibrary, "GetThemeColor");
    pfnGetThemeSysColor = BindEntry<GETTHEMESYSCOLOR>(themeLibrary, "GetThemeSysColor");
    pfnGetCurrentThemeName = BindEntry<GETCURRENTTHEMENAME>(themeLibrary, "GetCurrentThemeName");
    pfnGetWindowTheme = BindEntry<GETWINDOWTHEME>(themeLibrary, "GetWindowTheme");
    pfnGetThemePartSize = BindEntry<GETTHEMEPARTSIZE>(themeLibrary, "GetThemePartSize");
    OpenThemeHandles();
}

CUIXWinXPThemeManager::~CUIXWinXPThemeManager()
{
    if (themeLibrary != NULL) {
        // Must come before FreeLibrary, since pfnCloseThemeData points into that library.
        CloseThemeHandles();
        ::FreeLibrary(themeLibrary);
    }
    delete buttonRenderer;
}

void CUIXWinXPThemeManager::OpenThemeHandles()
{
    if (themeLibrary == NULL)
        return;
    // Giving up the old set first does not close it: it becomes idle at most, and Acquire takes it
    // again if window and theme are unchanged.
    CloseThemeHandles();
    if (pfnOpenThemeData != NULL && pfnCloseThemeData != NULL && pfnDrawThemeBackground != NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        HWND hWnd = pMainWnd->GetSafeHwnd();
        // The system theme in use names the set: after a change of theme the themes are opened afresh.
        const int kNameLength = 260;
        WCHAR szThemeFile[kNameLength] = {}, szColor[kNameLength] = {}, szSize[kNameLength] = {};
        CStringW strThemeName;
        // The name is built as file|colour|size, so changing only the colour scheme, say from
        // NormalColor to Metallic, already asks for another set.
        if (pfnGetCurrentThemeName != NULL &&
            SUCCEEDED(pfnGetCurrentThemeName(szThemeFile, kNameLength, szColor, kNameLength, szSize, kNameLength)))
            strThemeName.Format(L"%s|%s|%s", szThemeFile, szColor, szSize);
        CSharedThemeSets::Set* pSet = SharedThemeSets().Acquire(hWnd, strThemeName, pfnOpenThemeData,
                                                                 pfnCloseThemeData);
        sharedThemes = pSet;
        // The copies let drawing code index a handle directly; the set remains the owner, and
        // CloseThemeHandle recognises them through sharedThemes.
        for (int i = 0; i < themeClassCount; i++)
            themeHandles[i] = pSet->handles[i];
    }
    // The renderer was made from the bitmap of the earlier theme. DrawThemeBitmapButton builds a
    // new one when it is next needed.
    delete buttonRenderer;
    buttonRenderer = NULL;
}

void CUIXWinXPThemeManager::CloseThemeHandles()
{
    if (pfnCloseThemeData == NULL)
        return;
    // The slots are cleared while sharedThemes is still set. Dropping that pointer first would
    // make each copy look private and close it under the other managers.
    for (HTHEME& hTheme : themeHandles)
        CloseThemeHandle(hTheme);
    if (sharedThemes != NULL) {
        SharedThemeSets().Release(static_cast<CSharedThemeSets::Set*>(sharedThemes));
        sharedThemes = NULL;
    }
}

void CUIXWinXPThemeManager::CloseThemeHandle(HTHEME& hTheme)
{
    if (hTheme == NULL || pfnCloseThemeData == NULL)
        return;
    // A handle of the shared set stays open for the other managers; the set closes it.
    BOOL bShared = FALSE;
    if (sharedThemes != NULL) {
        for (HTHEME hSharedTheme : static_cast<CSharedThemeSets::Set*>(sharedThemes)->handles)
            bShared |= hSharedTheme == hTheme;
    }
    if (!bShared)
        pfnCloseThemeData(hTheme);
    hTheme = NULL;
}

BOOL CUIXWinXPThemeManager::DrawThemePart(ThemeClass themeClass, CDC* pDC, int nPart, int nState,
                                          const CRect& rect, const RECT* pClip) const
{
    HTHEME hTheme = themeHandles[themeClass];
    if (hTheme == NULL || pfnDrawThemeBackground == NULL)
        return FALSE;
    pfnDrawThemeBackground(hTheme, pDC->GetSafeHdc(), nPart, nState, rect, pClip);
    return TRUE;
}

BOOL CUIXWinXPThemeManager::CreateButtonRenderer()
{
    HTHEME hTheme = themeHandles[themeWindow];
    if (hTheme == NULL)
        return FALSE;
    HBITMAP hBitmap = g_uixGlobalData.CallGetThemeBitmap(hTheme, kBitmapButtonPart, 0, TMT_DIBDATA, 0);
    if (hBitmap == NULL)
        return FALSE;
    BITMAP bmp = {};
    if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0)
        return FALSE;
    // The frames are stacked vertically: a bitmap 88 high gives 11 per frame. Integer division
    // makes any height below 8 come out as 0, which the next test refuses.
    int nFrameHeight = bmp.bmHeight / kBitmapButtonFrames;
    if (bmp.bmWidth < 1 || nFrameHeight < 1)
        return FALSE;
    CUIXControlRendererParams params(hBitmap, UIX_RENDERER_NO_TRANSPARENT, CRect(0, 0, bmp.bmWidth, nFrameHeight),
                                     CRect(kBitmapButtonCorner, kBitmapButtonCorner, kBitmapButtonCorner,
                                           kBitmapButtonCorner));
    CUIXControlRenderer* pRenderer = new CUIXControlRenderer;
    if (!pRenderer->Create(params, FALSE) || pRenderer->GetImageCount() == 0) {
        delete pRenderer;
        return FALSE;
    }
    buttonRenderer = pRenderer;
    return TRUE;
}

// The order of the tests sets the priority: disabled beats checked, and checked beats pressed and
// hot. Pressed counts only while hot, so a button pressed with the pointer moved away uses frame
// 0.
BOOL CUIXWinXPThemeManager::DrawThemeBitmapButton(CDC* pDC, CRect rect, BOOL bChecked, BOOL bPressed, BOOL bHot,
                                                  BOOL bEnabled)
{
    if (buttonRenderer == NULL && !CreateButtonRenderer())
        return FALSE;
    int nFrame = 0;
    BYTE alpha = kBitmapButtonAlpha;
    if (!bEnabled) {
        nFrame = 7;
        alpha = kBitmapButtonDisabledAlpha;
    } else if (bChecked) {
        nFrame = 3;
    } else if (bPressed && bHot) {
        nFrame = 2;
    } else if (bHot) {
        nFrame = 1;
    }
    buttonRenderer->Draw(pDC, rect, nFrame, alpha);
    return TRUE;
}

BOOL CUIXWinXPThemeManager::DrawProgress(CDC* pDC, CWnd* /*pControl*/, CRect rect, int nRange, int nPos,
                                         COLORREF /*clrBar*/, COLORREF /*clrBarEnd*/, COLORREF /*clrText*/,
                                         BOOL bShowText)
{
    // A range of 0 shows an empty bar and no percentage instead of dividing by it.
    CRect rectFilled = rect;
    // The 64-bit product avoids overflow: width 1000 times position 3000000 is beyond a 32-bit
    // int. With width 200, position 30 and range 120 the filled part is 50 wide.
    rectFilled.right = nRange == 0 ? rect.left : rect.left + (int)((LONGLONG)rect.Width() * nPos / nRange);
    if (!DrawProgressBar(pDC, rect, rectFilled, FALSE, FALSE, nPos, 0, nRange))
        return FALSE;
    if (bShowText && nRange != 0) {
        CString strText;
        // Truncates: 30 of 120 shows 25%, 2 of 3 shows 66%.
        strText.Format(_T("%d%%"), (int)((LONGLONG)nPos * 100 / nRange));
        COLORREF clrOld = pDC->SetTextColor(g_uixGlobalData.colorButtonText);
        pDC->DrawText(strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetTextColor(clrOld);
    }
    return TRUE;
}

BOOL CUIXWinXPThemeManager::DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    int nState = bDisabled ? CBXS_DISABLED : bDropped ? CBXS_PRESSED : bHot ? CBXS_HOT : CBXS_NORMAL;
    return DrawThemePart(themeComboBox, pDC, CP_DROPDOWNBUTTON, nState, rect);
}

BOOL CUIXWinXPThemeManager::DrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bDropped, BOOL bHot)
{
    // The window theme only serves as a sign that themes are in use; the border itself is a plain
    // frame in the highlight colour, and the normal state draws nothing yet returns TRUE.
    if (themeHandles[themeWindow] == NULL)
        return FALSE;
    if (bDropped || bHot) {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorHighlight, g_uixGlobalData.colorHighlight);
    }
    return TRUE;
}

BOOL CUIXWinXPThemeManager::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHot, int nCheckState, BOOL bEnabled,
                                         BOOL bPressed)
{
    if (themeHandles[themeButton] == NULL)
        return FALSE;
    // Values outside 0 to 2 are clamped, so -1 counts as unchecked and 5 as mixed; otherwise the
    // state could fall outside the twelve computed below. Checked and hot gives 1 + 4 + 1 = 6.
    nCheckState = nCheckState < 0 ? 0 : nCheckState > 2 ? 2 : nCheckState;
    // Unchecked, checked and mixed groups of four states: normal, hot, pressed, disabled.
    int nState = StateByFlags(1 + 4 * nCheckState, bEnabled, bPressed, bHot);
    return DrawThemePart(themeButton, pDC, BP_CHECKBOX, nState, rect);
}

BOOL CUIXWinXPThemeManager::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bChecked, BOOL bEnabled,
                                            BOOL bPressed)
{
    if (themeHandles[themeButton] == NULL)
        return FALSE;
    // Each group has four consecutive states, as StateByFlags expects: a checked disabled button
    // is 5 + 3 = 8.
    int nState = StateByFlags(bChecked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL, bEnabled, bPressed, bHot);
    return DrawThemePart(themeButton, pDC, BP_RADIOBUTTON, nState, rect);
}

// With bWholeFill a nonempty range is enough to fill; without it the position must differ from
// nMin. The bar rectangle also clips the fill, so a position past the maximum stays inside the
// bar.
BOOL CUIXWinXPThemeManager::DrawProgressBar(CDC* pDC, CRect rect, CRect rectFilled, BOOL bWholeFill,
                                            BOOL bVertical, int nPos, int nMin, int nMax)
{
    if (themeHandles[themeProgress] == NULL)
        return FALSE;
    BOOL bVista = g_uixGlobalData.isVistaOrLater;
    if (bVista)
        DrawThemePart(themeProgress, pDC, bVertical ? PP_TRANSPARENTBARVERT : PP_TRANSPARENTBAR, 1, rect);
    else
        DrawThemePart(themeProgress, pDC, bVertical ? PP_BARVERT : PP_BAR, 0, rect);

    BOOL bFill = FALSE;
    if (!rectFilled.IsRectEmpty()) {
        if (bWholeFill) {
            bFill = nMin != nMax;
        } else if (nPos != nMin) {
            bFill = TRUE;
            // Moves the starting edge in by one pixel, the bottom for a vertical bar and the left
            // for a horizontal one.
            if (bVertical)
                rectFilled.bottom--;
            else
                rectFilled.left++;
        }
    }
    if (bFill) {
        if (bVista)
            DrawThemePart(themeProgress, pDC, bVertical ? PP_FILLVERT : PP_FILL, 1, rectFilled, rect);
        else
            DrawThemePart(themeProgress, pDC, bVertical ? PP_CHUNKVERT : PP_CHUNK, 0, rectFilled, rect);
    }
    return TRUE;
}

int CUIXWinXPThemeManager::GetStandardWinXPTheme()
{
    const int kNameLength = 255;
    WCHAR szThemeFile[kNameLength + 1] = {};
    WCHAR szColorScheme[kNameLength + 1] = {};
    if (pfnGetCurrentThemeName == NULL ||
        FAILED(pfnGetCurrentThemeName(szThemeFile, kNameLength, szColorScheme, kNameLength, NULL, 0)))
        return winXPThemeNone;

    CString strPath(szThemeFile);
    // Without a backslash ReverseFind gives -1 and Mid starts at 0, the whole name. A path ending
    // in \Luna\Luna.msstyles gives Luna once the extension is cut.
    CString strStem = strPath.Mid(strPath.ReverseFind(_T('\\')) + 1);
    int nDot = strStem.ReverseFind(_T('.'));
    if (nDot >= 0)
        strStem = strStem.Left(nDot);
    if (strStem.CompareNoCase(_T("Luna")) != 0 && strStem.CompareNoCase(_T("Aero")) != 0)
        return winXPThemeOther;

    // If the entry point or the button theme is absent this check is skipped and the names alone
    // decide.
    if (pfnGetThemeColor != NULL && themeHandles[themeButton] != NULL) {
        COLORREF value = 0;
        if (FAILED(pfnGetThemeColor(themeHandles[themeButton], BP_PUSHBUTTON, 0, kStandardThemeProperty, &value)) ||
            value == 1)
            return winXPThemeOther;
    }

    strPath.MakeLower();
    if (strPath.Find(_T("royale")) >= 0)
        return winXPThemeOther;
    CString strScheme(szColorScheme);
    // Aero passes the file name test too, so with this scheme it is also reported as blue.
    if (strScheme.CompareNoCase(_T("normalcolor")) == 0)
        return winXPThemeBlue;
    if (strScheme.CompareNoCase(_T("homestead")) == 0)
        return winXPThemeOlive;
    if (strScheme.CompareNoCase(_T("metallic")) == 0)
        return winXPThemeSilver;
    return winXPThemeOther;
}
