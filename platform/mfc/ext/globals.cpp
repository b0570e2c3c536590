// AFX_GLOBAL_DATA: the system's fonts and colours as the extended bars and controls use them.
#include "afxglobals.h"

// Caches the system colours, a face brush and three fonts, and moves windows over when the fonts
// change. UpdateSysColors and UpdateFonts fill the cache here and can run again later to pick up
// new settings. UpdateFonts builds the new fonts, measures the text height, then hands the old and
// new handles to AfxReplaceFonts, which enumerates this thread's windows and swaps matching fonts.
// Replaced handles wait in m_retiredFonts until the destructor.
AFX_GLOBAL_DATA::AFX_GLOBAL_DATA()
    : m_nTextHeight(0)
{
    UpdateSysColors();
    UpdateFonts();
}

AFX_GLOBAL_DATA::~AFX_GLOBAL_DATA()
{
    // The current fonts are not in this list; their CFont members delete them.
    for (HFONT hFont : m_retiredFonts)
        ::DeleteObject(hFont);
}

void AFX_GLOBAL_DATA::UpdateSysColors()
{
    clrBarFace = clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    clrBarText = clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
    clrBarShadow = ::GetSysColor(COLOR_BTNSHADOW);
    clrBarHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    clrBarDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    clrBarLight = ::GetSysColor(COLOR_3DLIGHT);
    clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
    clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
    clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrWindow = ::GetSysColor(COLOR_WINDOW);
    clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    clrInfoBk = ::GetSysColor(COLOR_INFOBK);
    clrInfoText = ::GetSysColor(COLOR_INFOTEXT);

    // The brush of an earlier run must go first, because CreateSolidBrush expects an object with
    // no brush attached.
    brBarFace.DeleteObject();
    brBarFace.CreateSolidBrush(clrBarFace);
}

void AFX_GLOBAL_DATA::UpdateFonts()
{
    NONCLIENTMETRICS info = {};
    info.cbSize = sizeof(info);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);

    // Windows may show the current fonts: they get the new ones, and the old handles live on until the end.
    CFont* fonts[] = {&fontRegular, &fontBold, &fontTooltip};
    HFONT oldFonts[_countof(fonts)], newFonts[_countof(fonts)];
    for (size_t i = 0; i < _countof(fonts); i++) {
        // Detach gives up the handle without deleting it, so a window still showing it keeps a
        // valid font. On the first run it yields NULL, which is not retired.
        oldFonts[i] = (HFONT)fonts[i]->Detach();
        if (oldFonts[i] != NULL)
            m_retiredFonts.push_back(oldFonts[i]);
    }
    fontRegular.CreateFontIndirect(&info.lfMenuFont);
    LOGFONT lfBold = info.lfMenuFont;
    lfBold.lfWeight = FW_BOLD;
    fontBold.CreateFontIndirect(&lfBold);
    fontTooltip.CreateFontIndirect(&info.lfStatusFont);
    {
        CWindowDC dc(NULL);
        CFont* pOldFont = dc.SelectObject(&fontRegular);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        m_nTextHeight = tm.tmHeight;
        dc.SelectObject(pOldFont);
    }
    // Both arrays follow the order of fonts, so index i pairs an old handle with its successor.
    for (size_t i = 0; i < _countof(fonts); i++)
        newFonts[i] = (HFONT)fonts[i]->GetSafeHandle();
    AfxReplaceFonts(oldFonts, newFonts, (int)_countof(fonts));
}

namespace {

struct FontSwap
{
    const HFONT* phOld;
    const HFONT* phNew;
    int nCount;
};

BOOL CALLBACK SwapWindowFont(HWND hWnd, LPARAM lParam)
{
    // A font handle means something only in its own process; only this thread's windows are asked.
    if (::GetWindowThreadProcessId(hWnd, NULL) != ::GetCurrentThreadId())
        return TRUE;
    const FontSwap& swap = *(const FontSwap*)lParam;
    // NULL means the window uses the system font. Skipping it also keeps the NULL old handles of
    // the first run from matching.
    HFONT hFont = (HFONT)::SendMessage(hWnd, WM_GETFONT, 0, 0);
    for (int i = 0; hFont != NULL && i < swap.nCount; i++) {
        if (swap.phOld[i] == hFont && swap.phNew[i] != hFont) {
            ::SendMessage(hWnd, WM_SETFONT, (WPARAM)swap.phNew[i], TRUE);
            break;
        }
    }
    return TRUE;
}

// EnumChildWindows descends to grandchildren by itself, so SwapWindowFont need not recurse.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK SwapTopLevelFonts(HWND hWnd, LPARAM lParam)
{
    SwapWindowFont(hWnd, lParam);
    ::EnumChildWindows(hWnd, SwapWindowFont, lParam);
    return TRUE;
}

} // namespace

void AFXAPI AfxReplaceFonts(const HFONT* phOld, const HFONT* phNew, int nCount)
{
    FontSwap swap = {phOld, phNew, nCount};
    ::EnumThreadWindows(::GetCurrentThreadId(), SwapTopLevelFonts, (LPARAM)&swap);
}

AFX_GLOBAL_DATA* AFXAPI GetGlobalData()
{
    static AFX_GLOBAL_DATA data;
    return &data;
}
