// The library's global data: construction, the colour, font and parameter refreshes, and clean-up.
// The run-time bound wrappers and the taskbar calls are in UIXGlobalDataBindings.cpp.
#include "UIXGlobalData.h"
#include "UIXDrawManager.h"
#include "UIXFontFaces.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxglobals.h>

#include <algorithm>
#include <cstddef>

namespace {

// The window text is lightened by this factor into the dimmed-text colour.
const double kLightTextFactor = 0.45;
// The first argument of ABM_GETAUTOHIDEBAR, per edge, with the mask bit it sets.
const struct
{
    UINT edge;
    DWORD bit;
} kAutoHideEdges[] = {{ABE_BOTTOM, UIX_AUTOHIDE_BOTTOM},
                      {ABE_TOP, UIX_AUTOHIDE_TOP},
                      {ABE_LEFT, UIX_AUTOHIDE_LEFT},
                      {ABE_RIGHT, UIX_AUTOHIDE_RIGHT}};

// Enumerating a thread's windows yields no child windows, so RDW_ALLCHILDREN is what carries the
// repaint down to them.
BOOL CALLBACK RepaintWindow(HWND hWnd, LPARAM)
{
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

int CALLBACK CountFontFamily(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM lParam)
{
    ++*(int*)lParam;
    // Zero stops the enumeration at the first match, so the counter ends as 0 or 1; existence is
    // all the caller asks for.
    return 0;
}

BOOL CALLBACK WidenByMonitorWorkArea(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(hMonitor, &info)) {
        // The rectangle only ever grows: work areas 0..1920 and -1280..0 widen it to -1280..1920.
        // A monitor that can't be queried adds nothing, and the enumeration goes on.
        CRect& rect = *(CRect*)lParam;
        rect.left = std::min(rect.left, info.rcWork.left);
        rect.top = std::min(rect.top, info.rcWork.top);
        rect.right = std::max(rect.right, info.rcWork.right);
        rect.bottom = std::max(rect.bottom, info.rcWork.bottom);
    }
    return TRUE;
}

// A window DC of the desktop for the length of a scope.
class CDesktopDC
{
public:
    CDesktopDC() : m_hDC(::GetWindowDC(NULL)) {}
    // A window DC is lent by the system and goes back with ReleaseDC. Use the class as a local
    // object only, since a copy would release the same DC again.
    ~CDesktopDC() { ::ReleaseDC(NULL, m_hDC); }
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

// Text height and widest character of a font, with the margin the library adds.
void MeasureFont(HDC hDC, CFont& font, int nMargin, int* pHeight, int* pWidest)
{
    // The previous font is selected back before the DC is released, so the measured font is not
    // left selected and can be deleted later.
    HGDIOBJ hOld = ::SelectObject(hDC, font.GetSafeHandle());
    // Zeroed so that a failed query yields just the margin instead of random values.
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hDC, &tm);
    ::SelectObject(hDC, hOld);
    *pHeight = tm.tmHeight + nMargin;
    if (pWidest != NULL)
        *pWidest = tm.tmMaxCharWidth + nMargin;
}

// Picks the margin that MeasureFont then adds: fonts less than 15 pixels high get 2, others 5. A
// font 16 high thus counts as 21.
int FontMargin(HDC hDC, CFont& font)
{
    HGDIOBJ hOld = ::SelectObject(hDC, font.GetSafeHandle());
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hDC, &tm);
    ::SelectObject(hDC, hOld);
    return tm.tmHeight < 15 ? 2 : 5;
}

} // namespace

// Zero until the statics file fills them (plain aggregates: no constructor runs for them).
CUIXHookList<void (*)()> UIX_GLOBAL_DATA::sysColorsHooks;
CUIXHookList<void (*)()> UIX_GLOBAL_DATA::fontsHooks;
CUIXHookList<void (*)()> UIX_GLOBAL_DATA::cleanUpHooks;
// Called by ReloadAfterResume, which combines their answers into its own.
CUIXHookList<BOOL (*)()> UIX_GLOBAL_DATA::resumeHooks;
// A hook answers TRUE when the window is a floating frame it knows, and then sets the owner
// through the second parameter.
CUIXHookList<BOOL (*)(CWnd*, CWnd*&)> UIX_GLOBAL_DATA::floatingFrameOwners;

UIX_GLOBAL_DATA::UIX_GLOBAL_DATA() : stringList(10), stringMap(10)
{
    // Must come first: the colour, parameter and accessibility steps below all branch on the
    // version flags.
    ReadOSVersion();
    isRemoteSession = isWin2000OrLater ? ::GetSystemMetrics(SM_REMOTESESSION) : FALSE;

    compositionOff = FALSE;
    taskbarList = NULL;
    comInitialized = FALSE;
    dpiScalingOn = TRUE;
    // UpdateFonts compares against this value to notice a change of scale, so it needs a defined
    // start.
    dpiScale = 1.0;
    sysBrushButtonHighlight = sysBrushButtonShadow = sysBrushWindow = NULL;
    hUxTheme = hUser32 = hDwmApi = NULL;
    pfnNotifyWinEvent = NULL;
    // The shell is linked in; the entry stays replaceable so that application bars can be run without one.
    pfnSHAppBarMessage = ::SHAppBarMessage;

    // Sets the colour depth and the high-contrast flags itself before it reads the colours that
    // depend on them.
    UpdateSysColors();
    BindUxTheme();
    BindUser32();
    BindDwmApi();

    cursorHand = NULL;
    cursorHorzSplit = NULL;
    cursorVertSplit = NULL;
    cursorSizeAll = NULL;
    for (HANDLE& h : sharedHandles)
        h = NULL;
    isChineseLocale = FALSE;
    // Has to be settled before UpdateFonts, because a Chinese locale makes it keep the face of the
    // menu font.
    if (isVistaOrLater) {
        LCID lcid = ::GetSystemDefaultLCID();
        isChineseLocale = lcid == 0x0404 || lcid == 0x0804 || lcid == 0x0C04 || lcid == 0x1004 || lcid == 0x1404;
    }

    updatingParameters = FALSE;
    UpdateFonts();
    UpdateSystemParameters();

    isRightToLeft = FALSE;
    dragFrameWidthOuter = 4;
    dragFrameWidthInner = 3;
    autoHideBarSize = 14;
    autoHideBarMargin = 4;
    dockSizePercent = 50;
    maxToolTipWidth = -1;
    // The visual manager's colour refresh sets both again.
    isHighContrastBlack = isHighContrastWhite = FALSE;
    useHighColorImages = TRUE;
    dialogsInVisualManagerLook = FALSE;
    // Both are cleared first because EnableAccessibilitySupport can return early without touching
    // the flag. It also needs the User32 handle, so it runs after BindUser32.
    accessibilityOn = FALSE;
    pfnNotifyWinEvent = NULL;
    EnableAccessibilitySupport(TRUE);

    comCtlVersion = (DWORD)-1;
    ribbonPanelMenu = TRUE;
    shadowsSupported = !(isWin9x || isWinNT4);
    ownerDrawnNonClientOff = FALSE;
}

UIX_GLOBAL_DATA::~UIX_GLOBAL_DATA()
{
    CleanUp();
}

// Turns the reported version into "this or later" flags. Version 6.1, for example, sets the Vista
// and Windows 7 flags but not the Windows 8 one. If the query fails, the zeroed record leaves
// every flag FALSE.
void UIX_GLOBAL_DATA::ReadOSVersion()
{
    OSVERSIONINFO info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    ::GetVersionEx(&info);
    BOOL bNT = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    DWORD nMajor = info.dwMajorVersion, nMinor = info.dwMinorVersion;
    isWin9x = info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    isWinNT4 = bNT && nMajor < 5;
    isWin2000OrLater = bNT && nMajor >= 5;
    isXPOrLater = bNT && (nMajor > 5 || (nMajor == 5 && nMinor >= 1));
    isVistaOrLater = bNT && nMajor >= 6;
    isWin7OrLater = bNT && (nMajor > 6 || (nMajor == 6 && nMinor >= 1));
    isWin8OrLater = bNT && (nMajor > 6 || (nMajor == 6 && nMinor >= 2));
    // There is no NT test here on purpose of the comparison: platform 9x with version 4.10 passes,
    // version 4.0 does not, and 5.0 and later pass.
    isAlphaCapableOS = (nMajor > 4 || (nMajor == 4 && nMinor > 0)) && !isWinNT4;
}

// Answers from the cached members, so a caller sees the same colours the shared brushes and pens
// were made from, until UpdateSysColors runs again. Indexes that are not cached go to the system
// directly.
COLORREF UIX_GLOBAL_DATA::GetColor(int nIndex) const
{
    switch (nIndex) {
    case COLOR_ACTIVECAPTION: return colorActiveCaption;
    case COLOR_INACTIVECAPTION: return colorInactiveCaption;
    case COLOR_WINDOW: return colorWindow;
    case COLOR_WINDOWFRAME: return colorWindowFrame;
    case COLOR_MENUTEXT: return colorMenuText;
    case COLOR_WINDOWTEXT: return colorWindowText;
    case COLOR_CAPTIONTEXT: return colorCaptionText;
    case COLOR_ACTIVEBORDER: return colorActiveBorder;
    case COLOR_INACTIVEBORDER: return colorInactiveBorder;
    case COLOR_HIGHLIGHT: return colorHighlight;
    case COLOR_HIGHLIGHTTEXT: return colorHighlightText;
    case COLOR_BTNFACE: return colorButtonFace;
    case COLOR_BTNSHADOW: return colorButtonShadow;
    case COLOR_GRAYTEXT: return colorGrayText;
    case COLOR_BTNTEXT: return colorButtonText;
    case COLOR_INACTIVECAPTIONTEXT: return colorInactiveCaptionText;
    case COLOR_BTNHIGHLIGHT: return colorButtonHighlight;
    case COLOR_3DDKSHADOW: return colorDarkShadow;
    case COLOR_3DLIGHT: return color3DLight;
    default: return ::GetSysColor(nIndex);
    }
}

// Relies on bitsPerPixel and isHighContrastBlack being current, which is why UpdateSysColors sets
// them before calling. The bar colours start out equal to their button or window counterparts.
void UIX_GLOBAL_DATA::ReadColors()
{
    BOOL bOldPlatform = isWinNT4 || isWin9x;
    colorBarFace = colorButtonFace = ::GetSysColor(COLOR_BTNFACE);
    colorBarShadow = colorButtonShadow = ::GetSysColor(COLOR_BTNSHADOW);
    colorBarHighlight = colorButtonHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    colorBarText = colorButtonText = ::GetSysColor(COLOR_BTNTEXT);
    colorWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    colorBarDarkShadow = colorDarkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    colorBarLight = color3DLight = ::GetSysColor(COLOR_3DLIGHT);
    colorGrayText = ::GetSysColor(COLOR_GRAYTEXT);
    // With 256 colours or fewer a computed shade may not exist in the palette, so the system's
    // gray text is used.
    colorLightText = bitsPerPixel > 8
                         ? CUIXDrawManager::LightenColor(::GetSysColor(COLOR_WINDOWTEXT), kLightTextFactor)
                         : colorGrayText;
    colorHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    colorHighlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    if (isHighContrastBlack)
        colorLink = colorLinkHovered = ::GetSysColor(COLOR_WINDOWTEXT);
    else if (isWin2000OrLater) {
        colorLink = ::GetSysColor(COLOR_HOTLIGHT);
        colorLinkHovered = RGB(0, 0, 255);
    } else {
        colorLink = RGB(0, 0, 255);
        colorLinkHovered = RGB(255, 0, 255);
    }
    colorBarWindow = colorWindow = ::GetSysColor(COLOR_WINDOW);
    colorWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    colorCaptionText = ::GetSysColor(COLOR_CAPTIONTEXT);
    colorMenuText = ::GetSysColor(COLOR_MENUTEXT);
    colorActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
    colorInactiveCaption = ::GetSysColor(COLOR_INACTIVECAPTION);
    // The gradient colour indexes are not asked for on the old platforms; the plain caption colour
    // stands in, which makes the gradient flat.
    colorActiveCaptionGradient = bOldPlatform ? colorActiveCaption : ::GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    colorInactiveCaptionGradient =
        bOldPlatform ? colorInactiveCaption : ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
    colorInactiveCaptionText = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    colorActiveBorder = ::GetSysColor(COLOR_ACTIVEBORDER);
    colorInactiveBorder = ::GetSysColor(COLOR_INACTIVEBORDER);
}

void UIX_GLOBAL_DATA::UpdateSysColors()
{
    g_bRebuildSmartDocking = TRUE;
    // High contrast is recognised from the colours themselves: a black button face with a white
    // light edge here, and a white face with a black dark shadow below.
    isHighContrastBlack = ::GetSysColor(COLOR_3DLIGHT) == RGB(255, 255, 255) &&
                          ::GetSysColor(COLOR_BTNFACE) == RGB(0, 0, 0);
    isHighContrastWhite = ::GetSysColor(COLOR_3DDKSHADOW) == RGB(0, 0, 0) &&
                          ::GetSysColor(COLOR_BTNFACE) == RGB(255, 255, 255);
    {
        // The inner block gives the screen DC back before the longer work that follows.
        CDesktopDC dc;
        bitsPerPixel = ::GetDeviceCaps(dc, BITSPIXEL);
    }
    ReadColors();

    // These brushes belong to the system and must not be deleted; the CBrush and CPen members
    // below are the library's own.
    sysBrushButtonHighlight = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    sysBrushButtonShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    sysBrushWindow = ::GetSysColorBrush(COLOR_WINDOW);

    const struct
    {
        // A reference, so the loop recreates the member brushes themselves and not copies.
        CBrush& brush;
        COLORREF color;
    } solidBrushes[] = {{brushButtonFace, colorButtonFace},       {brushBarFace, colorBarFace},
                        {brushActiveCaption, colorActiveCaption}, {brushInactiveCaption, colorInactiveCaption},
                        {brushHighlight, colorHighlight},         {brushDarkShadow, colorDarkShadow},
                        {brushWindow, colorWindow}};
    for (const auto& b : solidBrushes) {
        // The old handle must go first: creating into an object that still holds one would lose
        // it, and MFC asserts on it.
        b.brush.DeleteObject();
        b.brush.CreateSolidBrush(b.color);
    }
    const struct
    {
        CPen& pen;
        COLORREF color;
    } pens[] = {{penHighlight, colorHighlight}, {penBarFace, colorBarFace}, {penBarShadow, colorBarShadow}};
    for (const auto& p : pens) {
        p.pen.DeleteObject();
        p.pen.CreatePen(PS_SOLID, 1, p.color);
    }
    UpdateLightBrush();

    CUIXMenuGlyphs::CleanUp();
    // Last, so that a hook already finds the new colours, brushes and pens.
    sysColorsHooks.CallAll();
}

void UIX_GLOBAL_DATA::UpdateLightBrush()
{
    brushLight.DeleteObject();
    if (bitsPerPixel > 8) {
        // Halfway per channel, in int so that a highlight darker than the face works too: 240 and
        // 255 give 247, 210 and 200 give 205.
        auto half = [](int face, int highlight) { return face + (highlight - face) / 2; };
        brushLight.CreateSolidBrush(RGB(half(GetRValue(colorButtonFace), GetRValue(colorButtonHighlight)),
                                        half(GetGValue(colorButtonFace), GetGValue(colorButtonHighlight)),
                                        half(GetBValue(colorButtonFace), GetBValue(colorButtonHighlight))));
        return;
    }
    // An 8 x 8 monochrome checkerboard whose two palette entries are button face and button highlight.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 8;
    info.header.biHeight = 8;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    // The order matters: a 0 bit in the pattern takes entry 0, the face, and a 1 bit takes entry
    // 1, the highlight.
    COLORREF colors[2] = {colorButtonFace, ::GetSysColor(COLOR_BTNHIGHLIGHT)};
    for (int i = 0; i < 2; i++) {
        info.colors[i].rgbRed = GetRValue(colors[i]);
        info.colors[i].rgbGreen = GetGValue(colors[i]);
        info.colors[i].rgbBlue = GetBValue(colors[i]);
    }
    // Rows of a 1-bpp DIB are padded to 32 bits; only the first byte of each row is used by 8 pixels.
    const DWORD rows[8] = {0x5555AAAA, 0xAAAA5555, 0x5555AAAA, 0xAAAA5555,
                           0x5555AAAA, 0xAAAA5555, 0x5555AAAA, 0xAAAA5555};
    CDesktopDC dc;
    HBITMAP hBitmap = ::CreateDIBitmap(dc, &info.header, CBM_INIT, rows, (BITMAPINFO*)&info, DIB_RGB_COLORS);
    // On failure brushLight stays without a handle, since the old brush was deleted above.
    if (hBitmap == NULL)
        return;
    // A pattern brush keeps its own copy of the pixels, so the bitmap can be deleted right after.
    brushLight.Attach(::CreatePatternBrush(hBitmap));
    ::DeleteObject(hBitmap);
}

// Makes the menu height one smaller but never less than 11, keeping the sign, which tells GDI
// whether a character height (negative) or a cell height is meant. So -15 becomes -14, while -12
// and 0 become -11 and 11.
int UIX_GLOBAL_DATA::RegularFontHeight(int nMenuHeight)
{
    int h = abs(nMenuHeight);
    h = h > 12 ? h - 1 : 11;
    return nMenuHeight < 0 ? -h : h;
}

double UIX_GLOBAL_DATA::DpiScaleFromLogPixels(int nLogPixels)
{
    double dblScale = nLogPixels / 96.0;
    // Scales just above 1 are treated as unscaled: 105 dpi (1.09) gives 1.0, while 120 dpi gives
    // 1.25. Values below 1 pass unchanged.
    return dblScale > 1.0 && dblScale < 1.1 ? 1.0 : dblScale;
}

BOOL UIX_GLOBAL_DATA::FontFamilyExists(LPCTSTR lpszFace)
{
    CDesktopDC dc;
    int nFound = 0;
    ::EnumFontFamilies(dc, lpszFace, CountFontFamily, (LPARAM)&nFound);
    return nFound > 0;
}

CString UIX_GLOBAL_DATA::ChooseFontFace(BOOL bChineseLocale, BYTE nMenuCharSet, LPCTSTR lpszMenuFace,
                                        BOOL bHasSegoeUI, BOOL bHasTahoma, BYTE* pQuality)
{
    // Character sets 0 to 2 are ANSI, default and symbol. A higher one, such as 128 for Shift-JIS,
    // needs the menu's own face to show its script.
    if (bChineseLocale || nMenuCharSet > 2)
        return lpszMenuFace;
    if (bHasSegoeUI) {
        // The quality is written in this case only; otherwise the caller's value stands.
        if (pQuality != NULL)
            *pQuality = CLEARTYPE_QUALITY;
        return g_uixFaceSegoeUI;
    }
    return bHasTahoma ? g_uixFaceTahoma : g_uixFaceMSSansSerif;
}

// The position in this list pairs old handles with new ones in UpdateFonts and HandOutFonts, and
// DeleteFonts walks it too. A font left out would be neither replaced in windows nor deleted.
UIX_GLOBAL_DATA::SharedFontList UIX_GLOBAL_DATA::SharedFonts()
{
    return {&fontRegular,      &fontLarge,    &fontTooltip,    &fontBold,  &fontGuiBold,     &fontUnderline,
            &fontGuiUnderline, &fontVertical, &fontVerticalUp, &fontSmall, &fontFiveQuarter, &fontMarlett};
}

BOOL UIX_GLOBAL_DATA::IsFontOfForm(HFONT hFont, const LOGFONT& form)
{
    // A font answers with the form it was made from; the face is compared up to its end only.
    LOGFONT lf = {};
    return hFont != NULL && ::GetObject(hFont, sizeof(lf), &lf) == sizeof(lf) &&
           memcmp(&lf, &form, offsetof(LOGFONT, lfFaceName)) == 0 &&
           _tcsncmp(lf.lfFaceName, form.lfFaceName, LF_FACESIZE) == 0;
}

// Gives the font the wanted form with as little change as possible: it keeps a matching handle,
// else takes back a retired one, else creates one. A replaced handle is retired, not deleted,
// because windows may still be drawing with it.
void UIX_GLOBAL_DATA::MakeFont(CFont& font, const LOGFONT& form)
{
    const HFONT hCurrent = (HFONT)font.GetSafeHandle();
    if (IsFontOfForm(hCurrent, form))
        return;
    // The system went back to fonts it had before: the handle made then is taken again.
    HFONT hFont = NULL;
    for (INT_PTR i = 0; i < retiredFonts.GetSize() && hFont == NULL; i++) {
        if (IsFontOfForm((HFONT)retiredFonts[i], form)) {
            hFont = (HFONT)retiredFonts[i];
            // Taken off the list so that a handle has one place only and DeleteFonts deletes it
            // once.
            retiredFonts.RemoveAt(i);
        }
    }
    if (hFont == NULL)
        hFont = ::CreateFontIndirect(&form);
    // A font that cannot be made leaves the one there is.
    if (hFont == NULL)
        return;
    // Detached before the new handle is attached; the CFont would otherwise still hold the old
    // one.
    if (hCurrent != NULL)
        retiredFonts.Add(font.Detach());
    font.Attach(hFont);
}

BOOL UIX_GLOBAL_DATA::HandOutFonts(const SharedFontHandles& oldFonts)
{
    const SharedFontList fonts = SharedFonts();
    // Comparing handles is enough to see a change, since MakeFont leaves the handle alone when the
    // form is the same.
    SharedFontHandles newFonts;
    for (size_t i = 0; i < fonts.size(); i++)
        newFonts[i] = (HFONT)fonts[i]->GetSafeHandle();
    // Most refreshes find the system as it was; then no window is asked for its font.
    if (newFonts == oldFonts)
        return FALSE;
    AfxReplaceFonts(oldFonts.data(), newFonts.data(), (int)fonts.size());
    return TRUE;
}

// Frees the retired handles as well as the current ones, so it belongs at the end of use, when no
// window needs either.
void UIX_GLOBAL_DATA::DeleteFonts()
{
    for (CFont* pFont : SharedFonts())
        pFont->DeleteObject();
    for (INT_PTR i = 0; i < retiredFonts.GetSize(); i++)
        ::DeleteObject((HFONT)retiredFonts[i]);
    retiredFonts.RemoveAll();
}

void UIX_GLOBAL_DATA::UpdateFonts()
{
    // Kept for the comparison at the end: a new scale calls the hooks even if no font changed.
    const double oldScale = dpiScale;
    {
        CDesktopDC dc;
        dpiScale = DpiScaleFromLogPixels(::GetDeviceCaps(dc, LOGPIXELSX));
    }
    // Windows may show the current fonts: those that change are handed to them afterwards.
    SharedFontHandles oldFonts;
    // Must be collected before the first MakeFont call, which may already swap a handle.
    const SharedFontList fonts = SharedFonts();
    for (size_t i = 0; i < fonts.size(); i++)
        oldFonts[i] = (HFONT)fonts[i]->GetSafeHandle();

    NONCLIENTMETRICS metrics;
    GetNonClientMetrics(&metrics);
    LOGFONT lf = {};
    lf.lfHeight = metrics.lfMenuFont.lfHeight;
    lf.lfWeight = metrics.lfMenuFont.lfWeight;
    lf.lfItalic = metrics.lfMenuFont.lfItalic;
    {
        CDesktopDC dc;
        // The character set comes from the font selected in a screen DC, not from the menu font.
        lf.lfCharSet = (BYTE)::GetTextCharsetInfo(dc, NULL, 0);
    }
    lf.lfHeight = RegularFontHeight(lf.lfHeight);
    // Repeats the first test of ChooseFontFace to spare two font enumerations whose results it
    // would ignore.
    BOOL bKeepMenuFace = isChineseLocale || metrics.lfMenuFont.lfCharSet > 2;
    CString strFace = ChooseFontFace(isChineseLocale, metrics.lfMenuFont.lfCharSet, metrics.lfMenuFont.lfFaceName,
                                     !bKeepMenuFace && FontFamilyExists(g_uixFaceSegoeUI),
                                     !bKeepMenuFace && FontFamilyExists(g_uixFaceTahoma), &lf.lfQuality);
    lstrcpyn(lf.lfFaceName, strFace, LF_FACESIZE);
    MakeFont(fontRegular, lf);

    int nHeight = lf.lfHeight, nAbs = abs(nHeight), nSign = nHeight < 0 ? -1 : 1;
    const struct
    {
        CFont& font;
        // Heights are computed without sign and get it back below. For a regular height of -14 the
        // three are -10, -24 and -17.
        int height;
    } sized[] = {{fontSmall, 2 * (nAbs + 1) / 3}, {fontLarge, 3 * (nAbs + 2) / 2}, {fontFiveQuarter, 5 * nAbs / 4}};
    for (const auto& s : sized) {
        LOGFONT lfSized = lf;
        lfSized.lfHeight = nSign * s.height;
        MakeFont(s.font, lfSized);
    }

    // Only weight and slant follow the status font; face and height stay those of the regular
    // font.
    LOGFONT lfTooltip = lf;
    lfTooltip.lfWeight = metrics.lfStatusFont.lfWeight;
    lfTooltip.lfItalic = metrics.lfStatusFont.lfItalic;
    MakeFont(fontTooltip, lfTooltip);

    lf.lfWeight = metrics.lfMenuFont.lfWeight;
    lf.lfItalic = metrics.lfMenuFont.lfItalic;
    lf.lfUnderline = TRUE;
    MakeFont(fontUnderline, lf);
    // The same form is altered step by step, so the underline has to be cleared before the bold
    // font is made.
    lf.lfUnderline = FALSE;
    lf.lfWeight = FW_BOLD;
    MakeFont(fontBold, lf);

    // Copied from a form that is bold by now, hence the weight is reset. The positive height is a
    // cell height, one pixel less than the menu check mark.
    LOGFONT lfMarlett = lf;
    lfMarlett.lfCharSet = SYMBOL_CHARSET;
    lfMarlett.lfWeight = 0;
    lfMarlett.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
    lstrcpyn(lfMarlett.lfFaceName, g_uixFaceMarlett, LF_FACESIZE);
    MakeFont(fontMarlett, lfMarlett);

    CreateVerticalAndGuiFonts(metrics);
    // After all fonts are made and before the hooks run, so that a hook can measure its items with
    // current text sizes.
    UpdateTextMetrics();
    // Most refreshes (every full layout of a ribbon runs one) find the fonts and the scale as they were: then no
    // toolbar has anything to measure again.
    if (HandOutFonts(oldFonts) || dpiScale != oldScale)
        fontsHooks.CallAll();
}

void UIX_GLOBAL_DATA::CreateVerticalAndGuiFonts(const NONCLIENTMETRICS& metrics)
{
    HGDIOBJ hGuiFont = ::GetStockObject(DEFAULT_GUI_FONT);
    LOGFONT lfGui = {};
    // Without the stock font the four fonts made here stay as they are; UpdateTextMetrics copes
    // with a vertical font that does not exist.
    if (hGuiFont == NULL || ::GetObject(hGuiFont, sizeof(lfGui), &lfGui) == 0)
        return;
    LOGFONT lfVertical = lfGui;
    lfVertical.lfOrientation = 900;
    lfVertical.lfHeight = metrics.lfMenuFont.lfHeight;
    lfVertical.lfWeight = metrics.lfMenuFont.lfWeight;
    lfVertical.lfItalic = metrics.lfMenuFont.lfItalic;
    lstrcpyn(lfVertical.lfFaceName, g_uixFaceArial, LF_FACESIZE);
    // Angles are tenths of a degree, counter-clockwise: 2700 runs the text downwards, and 900
    // below runs it upwards.
    lfVertical.lfEscapement = 2700;
    MakeFont(fontVertical, lfVertical);
    lfVertical.lfEscapement = 900;
    MakeFont(fontVerticalUp, lfVertical);

    // The vertical fonts were built on a copy, so this form still has the stock font's face and
    // height.
    lfGui.lfUnderline = TRUE;
    MakeFont(fontGuiUnderline, lfGui);
    lfGui.lfUnderline = FALSE;
    lfGui.lfWeight = FW_BOLD;
    MakeFont(fontGuiBold, lfGui);
}

void UIX_GLOBAL_DATA::UpdateTextMetrics()
{
    CDesktopDC dc;
    // The margins are found first because MeasureFont adds them to both height and width.
    textMargin = FontMargin(dc, fontRegular);
    MeasureFont(dc, fontRegular, textMargin, &textHeight, &textWidth);
    verticalTextMargin = fontVertical.GetSafeHandle() != NULL ? FontMargin(dc, fontVertical) : textMargin;
    if (fontVertical.GetSafeHandle() != NULL)
        MeasureFont(dc, fontVertical, verticalTextMargin, &verticalTextHeight, &verticalTextWidth);
    else
        verticalTextHeight = verticalTextWidth = 0;
    // The large font gets the regular font's margin, not one of its own.
    MeasureFont(dc, fontLarge, textMargin, &largeTextHeight, &largeTextWidth);
}

void UIX_GLOBAL_DATA::UpdateSystemParameters()
{
    updatingParameters = TRUE;
    // Drops only the cached answer; the taskbar is asked again when GetTaskbarAutoHideEdges is
    // next called.
    taskbarAutoHideEdgesValid = FALSE;
    smallIconWidth = ::GetSystemMetrics(SM_CXSMICON);
    smallIconHeight = ::GetSystemMetrics(SM_CYSMICON);

    // Starts at the origin, so the union always contains the point (0, 0).
    CRect rectUnion(0, 0, 0, 0);
    // If the monitors can't be enumerated, the primary monitor's work area is used alone.
    if (::EnumDisplayMonitors(NULL, NULL, WidenByMonitorWorkArea, (LPARAM)&rectUnion))
        workArea = rectUnion;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);

    iconApplication = ::LoadIcon(NULL, IDI_APPLICATION);

    menuAnimation = menuFade = FALSE;
    // Remote sessions go without menu animation, and the fade setting is read only when animation
    // is on, so menuFade implies menuAnimation.
    if (!isRemoteSession && isWin2000OrLater) {
        ::SystemParametersInfo(SPI_GETMENUANIMATION, 0, &menuAnimation, 0);
        if (menuAnimation)
            ::SystemParametersInfo(SPI_GETMENUFADE, 0, &menuFade, 0);
    }
    keyboardCuesSetting = TRUE;
    if (!isWin9x)
        ::SystemParametersInfo(SPI_GETKEYBOARDCUES, 0, &keyboardCuesSetting, 0);
    // The state in use starts again from the system setting at each refresh.
    keyboardCuesShown = keyboardCuesSetting;
    updatingParameters = FALSE;
}

void UIX_GLOBAL_DATA::OnSystemChange(CWnd* pTopLevel, UINT message, WPARAM wParam)
{
    if (message == WM_SYSCOLORCHANGE) {
        // The colours must be new before the visual manager updates, since it may read them from
        // here.
        UpdateSysColors();
        CUIXVisualManager::GetInstance()->OnUpdateSystemColors();
    } else if (message == WM_SETTINGCHANGE) {
        UpdateSystemParameters();
        // The library's fonts come from the menu and status fonts and the screen.
        if (wParam == SPI_SETNONCLIENTMETRICS || wParam == SPI_SETICONTITLELOGFONT || wParam == SPI_SETWORKAREA)
            UpdateFonts();
    }
    // The change is broadcast to top-level windows only, and floating bars, popups and plain windows do not
    // handle it: every window of the thread repaints with the new data.
    const HWND hTopLevel = pTopLevel->GetSafeHwnd();
    // Without a window, the calling thread's windows are repainted.
    const DWORD dwThread = hTopLevel != NULL ? ::GetWindowThreadProcessId(hTopLevel, NULL) : ::GetCurrentThreadId();
    ::EnumThreadWindows(dwThread, RepaintWindow, 0);
}

void UIX_GLOBAL_DATA::UpdateTaskbarAutoHideEdges()
{
    // Cleared before the platform test, so the old platforms report no edge at all.
    taskbarAutoHideEdges = 0;
    if (isWin9x || isWinNT4)
        return;
    for (const auto& edge : kAutoHideEdges) {
        APPBARDATA data = {};
        data.cbSize = sizeof(data);
        data.uEdge = edge.edge;
        // The shell answers with the window of the auto-hide bar on that edge, or null when there
        // is none.
        if (CallSHAppBarMessage(ABM_GETAUTOHIDEBAR, &data) != 0)
            taskbarAutoHideEdges |= edge.bit;
    }
}

// Asks the shell once and then answers from the cache until UpdateSystemParameters marks it stale.
DWORD UIX_GLOBAL_DATA::GetTaskbarAutoHideEdges()
{
    if (!taskbarAutoHideEdgesValid) {
        UpdateTaskbarAutoHideEdges();
        taskbarAutoHideEdgesValid = TRUE;
    }
    return taskbarAutoHideEdges;
}

HCURSOR UIX_GLOBAL_DATA::GetHandCursor()
{
    // A load that failed leaves NULL, so the next call tries again.
    if (cursorHand == NULL) {
        if (isWinNT4 || isWin9x) {
            CUIXLocalResource resourceScope;
            cursorHand = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_UIX_HAND));
        } else
            cursorHand = ::LoadCursor(NULL, IDC_HAND);
    }
    return cursorHand;
}

HCURSOR UIX_GLOBAL_DATA::GetSizeAllCursor()
{
    if (cursorSizeAll == NULL)
        cursorSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    return cursorSizeAll;
}

// The name encodes the instance, style, cursor and background, so calls with the same prefix and
// values share one class and a second call finds it already registered.
CString UIX_GLOBAL_DATA::RegisterWindowClass(LPCTSTR lpszPrefix)
{
    HINSTANCE hInstance = AfxGetInstanceHandle();
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // Windows takes a system colour index plus one in place of a brush handle.
    HBRUSH hBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    CString strName;
    strName.Format(_T("%s:%x:%x:%x:%x"), lpszPrefix, (UINT)(UINT_PTR)hInstance, CS_DBLCLKS,
                   (UINT)(UINT_PTR)hCursor, (UINT)(UINT_PTR)hBackground);
    WNDCLASS wc = {};
    if (::GetClassInfo(hInstance, strName, &wc))
        return strName;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = hCursor;
    wc.hbrBackground = hBackground;
    wc.lpszClassName = strName;
    // A failure throws instead of returning an empty name, so callers need no check of the result.
    if (!::RegisterClass(&wc))
        AfxThrowResourceException();
    return strName;
}

void UIX_GLOBAL_DATA::CleanUp()
{
    brushLight.DeleteObject();
    DeleteFonts();
    HMODULE* modules[] = {&hUxTheme, &hUser32, &hDwmApi};
    for (HMODULE* phModule : modules) {
        if (*phModule != NULL)
            ::FreeLibrary(*phModule);
        *phModule = NULL;
    }
    stringList.RemoveAll();
    stringMap.RemoveAll();
    // These entry points lead into the modules just freed, so they are cleared to keep later code
    // from calling through them.
    pfnSetLayeredWindowAttributes = NULL;
    pfnUpdateLayeredWindow = NULL;
    pfnNotifyWinEvent = NULL;
    // The interface and the hooks come before CoUninitialize, because COM objects must be released
    // while COM is still running.
    ReleaseTaskbarList();
    cleanUpHooks.CallAll();
    // Balances only an initialisation made by this object; clearing the flag keeps a second call,
    // such as the destructor's, from doing it twice.
    if (comInitialized) {
        ::CoUninitialize();
        comInitialized = FALSE;
    }
}

void UIX_GLOBAL_DATA::EnableAccessibilitySupport(BOOL bEnable)
{
    // Without Windows 2000 or the User32 module the flag keeps its earlier value. Turning support
    // off clears just the flag and leaves the entry point.
    if (!isWin2000OrLater)
        return;
    if (bEnable) {
        if (hUser32 == NULL) {
            pfnNotifyWinEvent = NULL;
            return;
        }
        pfnNotifyWinEvent = (UIX_NOTIFYWINEVENT)::GetProcAddress(hUser32, "NotifyWinEvent");
    }
    accessibilityOn = bEnable;
}

BOOL UIX_GLOBAL_DATA::ReloadAfterResume()
{
    iconApplication = ::LoadIcon(NULL, IDI_APPLICATION);
    BindUxTheme();
    BindUser32();
    BindDwmApi();
    // After BindUser32, whose handle it uses to look the entry point up anew. Support that was off
    // stays off.
    if (accessibilityOn)
        EnableAccessibilitySupport(TRUE);
    CUIXToolBarImages::RebindBlendingEntryPoints();
    BOOL bReloaded = TRUE;
    for (int i = 0; i < resumeHooks.count; i++)
        bReloaded &= resumeHooks.hooks[i]();
    return bReloaded;
}

namespace {

BOOL FindFloatingFrameOwner(CWnd* pWnd, CWnd*& pOwner)
{
    // The first hook that claims the window decides; pOwner is meaningful only when the answer is
    // TRUE.
    for (int i = 0; i < UIX_GLOBAL_DATA::floatingFrameOwners.count; i++) {
        if (UIX_GLOBAL_DATA::floatingFrameOwners.hooks[i](pWnd, pOwner))
            return TRUE;
    }
    return FALSE;
}

} // namespace

CWnd* FindParentFrameAcrossMiniFrames(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    // The walk moves up before it tests, so a frame passed in is never its own answer.
    CWnd* pStep = pWnd;
    for (;;) {
        // A floating mini frame is a frame window of its own, but only a way through to the frame that owns it.
        CWnd* pOwner = NULL;
        if (FindFloatingFrameOwner(pStep, pOwner))
            pStep = pOwner;
        else
            pStep = CWnd::FromHandle(::GetParent(pStep->GetSafeHwnd()));
        // Ends the walk at the top of the chain, and also when a hook claims a floating frame but
        // names no live owner.
        if (pStep == NULL || pStep->GetSafeHwnd() == NULL)
            return NULL;
        // For a pane in a floating mini frame, the first step reaches the mini frame, which a hook
        // claims, so the loop goes on to its owner and returns that frame.
        if (pStep->IsFrameWnd() && !FindFloatingFrameOwner(pStep, pOwner))
            return pStep;
    }
}
