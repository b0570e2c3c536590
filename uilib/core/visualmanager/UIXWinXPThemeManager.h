// UIXWinXPThemeManager.h - the wrapper of the visual-styles library, base of every visual manager.
// Classes: CUIXWinXPThemeManager.
//
// The library ("UxTheme.dll") and its entry points are bound at run time, so the program also runs where visual
// styles do not exist. Every drawing operation answers FALSE when the theme it needs is not open, and the caller
// then draws its classic look.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

class CUIXButton;
class CUIXBaseControlBar;
class CUIXControlRenderer;

class CUIXWinXPThemeManager : public CObject
{
    DECLARE_DYNAMIC(CUIXWinXPThemeManager)
public:
    // The window classes whose themes are open, in the order of the handle table.
    enum ThemeClass {
        themeWindow, themeToolbar, themeRebar, themeButton, themeStatus, themeComboBox, themeProgress,
        themeHeader, themeScrollBar, themeExplorerBar, themeTreeView, themeStartPanel, themeTaskBand,
        themeTaskBar, themeSpin, themeTab, themeToolTip, themeTrackBar, themeMenu, themeNavigation,
        themeClassCount
    };

    // The standard themes GetStandardWinXPTheme recognises.
    enum StandardTheme { winXPThemeNone = -1, winXPThemeOther = 0, winXPThemeBlue = 1, winXPThemeOlive = 2,
                         winXPThemeSilver = 3 };

    CUIXWinXPThemeManager();
    virtual ~CUIXWinXPThemeManager();

    // Slots 3 to 12. Each drawing slot answers TRUE when it drew through the theme.
    virtual BOOL DrawThemeBitmapButton(CDC* pDC, CRect rect, BOOL bChecked, BOOL bPressed, BOOL bHot,
                                       BOOL bEnabled);
    virtual BOOL DrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton);
    // The three colours are not used by the themed drawing; the status bar hands them to its own look.
    virtual BOOL DrawProgress(CDC* pDC, CWnd* pControl, CRect rect, int nRange, int nPos, COLORREF clrBar,
                              COLORREF clrBarEnd, COLORREF clrText, BOOL bShowText);
    virtual BOOL DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot);
    virtual BOOL DrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot);
    virtual BOOL FillRebarPane(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect);
    // nCheckState: 0 unchecked, 1 checked, 2 indeterminate (larger values count as 2).
    virtual BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHot, int nCheckState, BOOL bEnabled, BOOL bPressed);
    virtual BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bChecked, BOOL bEnabled, BOOL bPressed);
    virtual BOOL DrawProgressBar(CDC* pDC, CRect rect, CRect rectFilled, BOOL bWholeFill, BOOL bVertical,
                                 int nPos, int nMin, int nMax);
    virtual int GetStandardWinXPTheme();

    // Closes and reopens the 20 themes (for the application's main window, or none) and forgets the
    // bitmap-button renderer so that it is rebuilt from the new theme.
    void OpenThemeHandles();
    void CloseThemeHandles();
    void CloseThemeHandle(HTHEME& hTheme);

    // How often the process opened the 20 themes and how often a manager took the set already open.
    struct ThemeOpenCounts
    {
        int opened;
        int reused;
    };
    static ThemeOpenCounts GetThemeOpenCounts();

    HTHEME GetThemeHandle(ThemeClass themeClass) const { return themeHandles[themeClass]; }

protected:
    typedef HTHEME(WINAPI* OPENTHEMEDATA)(HWND, LPCWSTR);
    typedef HRESULT(WINAPI* CLOSETHEMEDATA)(HTHEME);
    typedef HRESULT(WINAPI* DRAWTHEMEBACKGROUND)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    typedef HRESULT(WINAPI* GETTHEMECOLOR)(HTHEME, int, int, int, COLORREF*);
    typedef COLORREF(WINAPI* GETTHEMESYSCOLOR)(HTHEME, int);
    typedef HRESULT(WINAPI* GETCURRENTTHEMENAME)(LPWSTR, int, LPWSTR, int, LPWSTR, int);
    typedef HTHEME(WINAPI* GETWINDOWTHEME)(HWND);
    typedef HRESULT(WINAPI* GETTHEMEPARTSIZE)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);

    // Draws part and state of an open theme into the rectangle; FALSE when the theme or the entry is missing.
    BOOL DrawThemePart(ThemeClass themeClass, CDC* pDC, int nPart, int nState, const CRect& rect,
                       const RECT* pClip = NULL) const;

    HTHEME themeHandles[themeClassCount];
    HMODULE themeLibrary;
    OPENTHEMEDATA pfnOpenThemeData;
    CLOSETHEMEDATA pfnCloseThemeData;
    DRAWTHEMEBACKGROUND pfnDrawThemeBackground;
    GETTHEMECOLOR pfnGetThemeColor;
    GETTHEMESYSCOLOR pfnGetThemeSysColor;
    GETCURRENTTHEMENAME pfnGetCurrentThemeName;
    GETWINDOWTHEME pfnGetWindowTheme;
    GETTHEMEPARTSIZE pfnGetThemePartSize;
    CUIXControlRenderer* buttonRenderer;
    // The process's set of open themes these handles come from (NULL when none).
    void* sharedThemes;

private:
    BOOL CreateButtonRenderer();
};
