// The UI library's one process-wide record of system state: cached system colours with their brushes and
// pens, the library's fonts and text metrics, shared cursors and icons, operating-system and display flags,
// layout constants and the run-time bound entry points of system libraries that may be missing.
//   UIX_GLOBAL_DATA, g_uixGlobalData
//   FindParentFrameAcrossMiniFrames
//
// Every library control reads g_uixGlobalData directly; it is built during static construction (after the
// font face names) and destroyed at exit after every library object built after it.
#pragma once
#include "UIXHookList.h"

#include <afxwin.h>
#include <afxcoll.h>
#include <uxtheme.h>
#include <dwmapi.h>
#include <shellapi.h>

#include <array>

struct ITaskbarList3;

// The entry points bound at run time; each stays NULL where the system lacks it.
typedef BOOL(WINAPI* UIX_SETLAYEREDWINDOWATTRIBUTES)(HWND, COLORREF, BYTE, DWORD);
typedef BOOL(WINAPI* UIX_UPDATELAYEREDWINDOW)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                              DWORD);
typedef void(WINAPI* UIX_NOTIFYWINEVENT)(DWORD, HWND, LONG, LONG);
typedef HRESULT(WINAPI* UIX_DRAWTHEMEPARENTBACKGROUND)(HWND, HDC, const RECT*);
typedef HRESULT(WINAPI* UIX_DRAWTHEMETEXTEX)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, LPRECT,
                                             const DTTOPTS*);
typedef HRESULT(WINAPI* UIX_DRAWTHEMEICON)(HTHEME, HDC, int, int, const RECT*, HIMAGELIST, int);
typedef HPAINTBUFFER(WINAPI* UIX_BEGINBUFFEREDPAINT)(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*, HDC*);
typedef HRESULT(WINAPI* UIX_BUFFEREDPAINTSETALPHA)(HPAINTBUFFER, const RECT*, BYTE);
typedef HRESULT(WINAPI* UIX_ENDBUFFEREDPAINT)(HPAINTBUFFER, BOOL);
typedef HRESULT(WINAPI* UIX_DWMEXTENDFRAMEINTOCLIENTAREA)(HWND, const MARGINS*);
typedef BOOL(WINAPI* UIX_DWMDEFWINDOWPROC)(HWND, UINT, WPARAM, LPARAM, LRESULT*);
typedef HRESULT(WINAPI* UIX_DWMISCOMPOSITIONENABLED)(BOOL*);
typedef HRESULT(WINAPI* UIX_DWMSETWINDOWATTRIBUTE)(HWND, DWORD, LPCVOID, DWORD);
typedef HRESULT(WINAPI* UIX_DWMSETICONICTHUMBNAIL)(HWND, HBITMAP, DWORD);
typedef HRESULT(WINAPI* UIX_DWMSETICONICLIVEPREVIEWBITMAP)(HWND, HBITMAP, POINT*, DWORD);
typedef HRESULT(WINAPI* UIX_DWMINVALIDATEICONICBITMAPS)(HWND);
typedef BOOL(WINAPI* UIX_CHANGEWINDOWMESSAGEFILTER)(UINT, DWORD);
typedef HRESULT(WINAPI* UIX_SETWINDOWTHEME)(HWND, LPCWSTR, LPCWSTR);
typedef HRESULT(WINAPI* UIX_GETTHEMEBITMAP)(HTHEME, int, int, int, ULONG, HBITMAP*);
typedef UINT_PTR(WINAPI* UIX_SHAPPBARMESSAGE)(DWORD, PAPPBARDATA);

// Screen edges that carry an auto-hide taskbar.
enum
{
    UIX_AUTOHIDE_LEFT = 1,
    UIX_AUTOHIDE_RIGHT = 2,
    UIX_AUTOHIDE_TOP = 4,
    UIX_AUTOHIDE_BOTTOM = 8
};

struct UIX_GLOBAL_DATA
{
    UIX_GLOBAL_DATA();
    ~UIX_GLOBAL_DATA();
    UIX_GLOBAL_DATA(const UIX_GLOBAL_DATA&) = delete;
    UIX_GLOBAL_DATA& operator=(const UIX_GLOBAL_DATA&) = delete;

    // Refreshes and life cycle.
    void UpdateSysColors();
    // Makes the shared fonts from the system's menu and status fonts and the screen. A font whose form did not
    // change keeps its handle (the ribbon and toolbars refresh on every full layout); a changed one is handed to
    // the windows that showed the old one, whose handle lives on until the clean-up.
    void UpdateFonts();
    void UpdateTextMetrics();
    void UpdateSystemParameters();
    BOOL ReloadAfterResume();
    void CleanUp();
    void BindUxTheme();
    void BindUser32();
    void BindDwmApi();
    void EnableAccessibilitySupport(BOOL bEnable = TRUE);
    // Rebuilds the light brush for the current colour depth: a checkerboard of button face and button
    // highlight at 8 bits per pixel or less, else the solid colour half-way between them.
    void UpdateLightBrush();
    // A top-level window of the program (a library dialog, sheet or frame, or the application's frame) was told
    // of new system colours (WM_SYSCOLORCHANGE) or settings (WM_SETTINGCHANGE with its flag): the shared
    // colours, parameters and fonts follow the system, and every window of its thread repaints.
    void OnSystemChange(CWnd* pTopLevel, UINT message, WPARAM wParam = 0);

    // Queries and wrappers.
    COLORREF GetColor(int nIndex) const;
    HCURSOR GetHandCursor();
    HCURSOR GetSizeAllCursor();
    DWORD GetComCtlVersion();
    BOOL GetNonClientMetrics(NONCLIENTMETRICS* pMetrics);
    UINT GetRebarBandInfoSize();
    // The library window-class name for the prefix, registered (double clicks, arrow cursor, button-face
    // background) when the class does not exist yet. Throws a resource exception when registration fails.
    CString RegisterWindowClass(LPCTSTR lpszPrefix);
    BOOL PaintParentBackground(CWnd* pWnd, CDC* pDC, const RECT* pClip = NULL);
    BOOL DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int nPart, int nState, CString strText, CRect rect,
                         DWORD dwFormat, int nGlowSize = 0, COLORREF color = (COLORREF)-1);
    BOOL DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect);
    BOOL IsDwmCompositionEnabled() const;
    BOOL EnableNonClientRendering(HWND hWnd, BOOL bEnable);

    BOOL CallSetLayeredWindowAttributes(HWND hWnd, COLORREF crKey, BYTE nAlpha, DWORD dwFlags);
    BOOL CallUpdateLayeredWindow(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                                 COLORREF crKey, BLENDFUNCTION* pBlend, DWORD dwFlags);
    BOOL CallNotifyWinEvent(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild);
    BOOL CallDwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins);
    LRESULT CallDwmDefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL CallDwmSetWindowAttribute(HWND hWnd, DWORD dwAttribute, LPCVOID pValue, DWORD cbAttribute);
    BOOL CallDwmSetIconicThumbnail(HWND hWnd, HBITMAP hBitmap, DWORD dwFlags);
    BOOL CallDwmSetIconicLivePreviewBitmap(HWND hWnd, HBITMAP hBitmap, POINT* pptClient, DWORD dwFlags);
    BOOL CallDwmInvalidateIconicBitmaps(HWND hWnd);
    // The theme's bitmap (owned by the theme), or NULL.
    HBITMAP CallGetThemeBitmap(HTHEME hTheme, int nPart, int nState, int nPropId, ULONG dwFlags);
    BOOL CallChangeWindowMessageFilter(UINT message, DWORD dwFlag);
    // The shell's answer to an application-bar message; 0 when the entry point is missing.
    UINT_PTR CallSHAppBarMessage(DWORD dwMessage, APPBARDATA* pData);

    // Taskbar tabs (Windows 7 or later).
    ITaskbarList3* GetTaskbarList();
    void ReleaseTaskbarList();
    BOOL TaskbarRegisterTab(HWND hWndTab, HWND hWndFrame);
    BOOL TaskbarUnregisterTab(HWND hWndTab);
    BOOL TaskbarSetTabOrder(HWND hWndTab, HWND hWndInsertBefore);
    BOOL TaskbarSetThumbnailClip(HWND hWnd, const RECT* pClip);
    BOOL TaskbarSetTabActive(HWND hWndTab, HWND hWndFrame);
    BOOL TaskbarSetTabProperties(HWND hWndTab, UINT nFlags);
    void UpdateTaskbarAutoHideEdges();
    // The auto-hide edge mask, computed on first use after each parameter refresh.
    DWORD GetTaskbarAutoHideEdges();

    // The rules behind UpdateFonts, also used on their own.
    // The regular height from the menu font's: one less above 12 pixels, else 11, keeping the sign.
    static int RegularFontHeight(int nMenuHeight);
    // LOGPIXELSX / 96, with scales just above 1.0 (below 1.1) taken as 1.0.
    static double DpiScaleFromLogPixels(int nLogPixels);
    // The factor sizes are scaled by: the DPI factor while scaling is on, else 1.0.
    double GetDisplayScale() const { return dpiScalingOn ? dpiScale : 1.0; }
    // The regular face: the menu font's own for a Chinese locale or a menu character set above 2, else
    // "Segoe UI" (ClearType quality), else "Tahoma", else "MS Sans Serif".
    static CString ChooseFontFace(BOOL bChineseLocale, BYTE nMenuCharSet, LPCTSTR lpszMenuFace, BOOL bHasSegoeUI,
                                  BOOL bHasTahoma, BYTE* pQuality);
    static BOOL FontFamilyExists(LPCTSTR lpszFace);

    BOOL isChineseLocale;
    HBRUSH sysBrushButtonHighlight;
    HBRUSH sysBrushButtonShadow;
    HBRUSH sysBrushWindow;

    COLORREF colorButtonFace;
    COLORREF colorButtonShadow;
    COLORREF colorButtonHighlight;
    COLORREF colorButtonText;
    COLORREF colorWindowFrame;
    COLORREF colorDarkShadow;
    COLORREF color3DLight;
    COLORREF colorGrayText;
    COLORREF colorLightText;
    COLORREF colorHighlight;
    COLORREF colorHighlightText;
    COLORREF colorLink;
    COLORREF colorLinkHovered;
    COLORREF colorBarWindow;
    COLORREF colorBarFace;
    COLORREF colorBarShadow;
    COLORREF colorBarHighlight;
    COLORREF colorBarDarkShadow;
    COLORREF colorBarLight;
    COLORREF colorBarText;
    COLORREF colorWindow;
    COLORREF colorWindowText;
    COLORREF colorCaptionText;
    COLORREF colorMenuText;
    COLORREF colorActiveCaption;
    COLORREF colorInactiveCaption;
    COLORREF colorActiveCaptionGradient;
    COLORREF colorInactiveCaptionGradient;
    COLORREF colorInactiveCaptionText;
    COLORREF colorActiveBorder;
    COLORREF colorInactiveBorder;

    CBrush brushButtonFace;
    CBrush brushHighlight;
    CBrush brushLight;
    CBrush brushDarkShadow;
    CBrush brushActiveCaption;
    CBrush brushInactiveCaption;
    CBrush brushWindow;
    CBrush brushBarFace;

    CPen penHighlight;
    CPen penBarFace;
    CPen penBarShadow;

    // Loaded once by the first control that needs it, never freed.
    HCURSOR cursorHand;
    // The grid's column-resize cursor and its second one (the class library's split-bar cursors), loaded by the
    // first grid; the size-all cursor, loaded on first use (GetSizeAllCursor).
    HCURSOR cursorHorzSplit;
    HCURSOR cursorVertSplit;
    HCURSOR cursorSizeAll;
    // The other shared cursors and icons (drag cursors and those of popup menus, the Outlook pane, date
    // controls, user tools and ribbon colour buttons), loaded once by the families that use them.
    HANDLE sharedHandles[10];
    HICON iconApplication;
    int smallIconWidth;
    int smallIconHeight;

    CFont fontRegular;
    CFont fontLarge;
    CFont fontTooltip;
    CFont fontBold;
    CFont fontGuiBold;
    CFont fontUnderline;
    CFont fontGuiUnderline;
    CFont fontVertical;   // reading downwards
    CFont fontVerticalUp; // reading upwards
    CFont fontSmall;
    CFont fontFiveQuarter;
    CFont fontMarlett;

    BOOL isWinNT4;
    BOOL isWin9x;
    BOOL isWin2000OrLater;
    BOOL isXPOrLater;
    BOOL isVistaOrLater;
    BOOL isWin7OrLater;
    BOOL isWin8OrLater;

    // When set, IsDwmCompositionEnabled answers FALSE.
    BOOL compositionOff;
    int bitsPerPixel;
    BOOL isRemoteSession;
    BOOL isAlphaCapableOS;
    int dragFrameWidthOuter;
    int dragFrameWidthInner;
    int autoHideBarSize;
    int autoHideBarMargin;
    int dockSizePercent;
    // -1 = the tooltip control's default; otherwise sent to every tooltip the tooltip factory creates.
    int maxToolTipWidth;
    BOOL isHighContrastBlack; // 3D light white and face black
    BOOL isHighContrastWhite; // dark shadow black and face white
    BOOL useHighColorImages;
    BOOL dialogsInVisualManagerLook;
    CRect workArea;
    BOOL menuAnimation;
    BOOL menuFade;
    BOOL isRightToLeft;
    BOOL accessibilityOn;
    BOOL updatingParameters;
    BOOL keyboardCuesShown;
    BOOL keyboardCuesSetting;
    BOOL ribbonPanelMenu;
    BOOL shadowsSupported;
    // Owner-drawn frames and dialogs leave their non-client area to the system.
    BOOL ownerDrawnNonClientOff;

    int textHeight;
    int verticalTextHeight;
    int largeTextHeight;
    int largeTextWidth;
    int textMargin;
    int verticalTextMargin;
    int textWidth;
    int verticalTextWidth;

    double dpiScale;
    BOOL dpiScalingOn;

    HMODULE hUxTheme;
    HMODULE hUser32;
    HMODULE hDwmApi;
    UIX_SETLAYEREDWINDOWATTRIBUTES pfnSetLayeredWindowAttributes;
    UIX_UPDATELAYEREDWINDOW pfnUpdateLayeredWindow;
    UIX_NOTIFYWINEVENT pfnNotifyWinEvent;
    UIX_DRAWTHEMEPARENTBACKGROUND pfnDrawThemeParentBackground;
    UIX_DRAWTHEMETEXTEX pfnDrawThemeTextEx;
    UIX_DRAWTHEMEICON pfnDrawThemeIcon;
    UIX_BEGINBUFFEREDPAINT pfnBeginBufferedPaint;
    UIX_BUFFEREDPAINTSETALPHA pfnBufferedPaintSetAlpha;
    UIX_ENDBUFFEREDPAINT pfnEndBufferedPaint;
    UIX_DWMEXTENDFRAMEINTOCLIENTAREA pfnDwmExtendFrameIntoClientArea;
    UIX_DWMDEFWINDOWPROC pfnDwmDefWindowProc;
    UIX_DWMISCOMPOSITIONENABLED pfnDwmIsCompositionEnabled;
    UIX_DWMSETWINDOWATTRIBUTE pfnDwmSetWindowAttribute;
    UIX_DWMSETICONICTHUMBNAIL pfnDwmSetIconicThumbnail;
    UIX_DWMSETICONICLIVEPREVIEWBITMAP pfnDwmSetIconicLivePreviewBitmap;
    UIX_DWMINVALIDATEICONICBITMAPS pfnDwmInvalidateIconicBitmaps;
    UIX_CHANGEWINDOWMESSAGEFILTER pfnChangeWindowMessageFilter;
    UIX_SETWINDOWTHEME pfnSetWindowTheme;
    UIX_GETTHEMEBITMAP pfnGetThemeBitmap;
    UIX_SHAPPBARMESSAGE pfnSHAppBarMessage;

    // -1 until first asked.
    DWORD comCtlVersion;
    DWORD taskbarAutoHideEdges;
    BOOL taskbarAutoHideEdgesValid;
    ITaskbarList3* taskbarList;
    BOOL comInitialized;
    CStringList stringList;
    CMapStringToString stringMap;

    // What the families hook in (UIXHookList.h): the colour refresh marks the floating frames' captions stale,
    // a font rebuild that changed a font or the scale makes every toolbar measure again, the clean-up releases the toolbars' shell objects and
    // the reload after a resume lets the loaded look reload its style (FALSE fails the reload). A family that
    // knows a window as a floating frame (only a way through to the frame that owns it) answers TRUE with that
    // owner from floatingFrameOwners.
    static CUIXHookList<void (*)()> sysColorsHooks;
    static CUIXHookList<void (*)()> fontsHooks;
    static CUIXHookList<void (*)()> cleanUpHooks;
    static CUIXHookList<BOOL (*)()> resumeHooks;
    static CUIXHookList<BOOL (*)(CWnd* pWnd, CWnd*& pOwner)> floatingFrameOwners;

private:
    // Handles of fonts replaced since: windows may still show them, so they are deleted only at the clean-up,
    // and a refresh that asks for one of their forms again takes it back instead of making another.
    CPtrArray retiredFonts;

    void ReadOSVersion();
    void ReadColors();
    // The fonts UpdateFonts makes, in one order, and handles of them in that order.
    typedef std::array<CFont*, 12> SharedFontList;
    typedef std::array<HFONT, 12> SharedFontHandles;
    SharedFontList SharedFonts();
    // Whether the font was made from the form (a LOGFONT, the face compared up to its end).
    static BOOL IsFontOfForm(HFONT hFont, const LOGFONT& form);
    // Gives the shared font the form: the font stays when it has the form already, else a retired font of the
    // form comes back or a new one is made, and the font it had is retired.
    void MakeFont(CFont& font, const LOGFONT& form);
    // Gives the windows of this thread that show a font replaced since the handles were taken its new form; FALSE
    // when no font was replaced.
    BOOL HandOutFonts(const SharedFontHandles& oldFonts);
    void DeleteFonts();
    void CreateVerticalAndGuiFonts(const NONCLIENTMETRICS& metrics);
};

extern UIX_GLOBAL_DATA g_uixGlobalData;
// Raised by a refresh of the system colours and by every new visual manager: the dock managers build their
// smart-docking guides again, in the new look, before the next drag.
extern BOOL g_bRebuildSmartDocking;

// The first frame window above the window, continuing at the recorded owner when the walk passes a floating
// mini frame; NULL when there is none.
CWnd* FindParentFrameAcrossMiniFrames(CWnd* pWnd);
