// AFX_GLOBAL_DATA: the system's fonts and colours as the extended bars and controls use them.
#include "afxglobals.h"

AFX_GLOBAL_DATA::AFX_GLOBAL_DATA()
    : m_nTextHeight(0)
{
    UpdateSysColors();
    UpdateFonts();
}

AFX_GLOBAL_DATA::~AFX_GLOBAL_DATA()
{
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

    brBarFace.DeleteObject();
    brBarFace.CreateSolidBrush(clrBarFace);
}

void AFX_GLOBAL_DATA::UpdateFonts()
{
    NONCLIENTMETRICS info = {};
    info.cbSize = sizeof(info);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);

    fontRegular.DeleteObject();
    fontRegular.CreateFontIndirect(&info.lfMenuFont);
    LOGFONT lfBold = info.lfMenuFont;
    lfBold.lfWeight = FW_BOLD;
    fontBold.DeleteObject();
    fontBold.CreateFontIndirect(&lfBold);
    fontTooltip.DeleteObject();
    fontTooltip.CreateFontIndirect(&info.lfStatusFont);

    CWindowDC dc(NULL);
    CFont* pOldFont = dc.SelectObject(&fontRegular);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    m_nTextHeight = tm.tmHeight;
    dc.SelectObject(pOldFont);
}

AFX_GLOBAL_DATA* AFXAPI GetGlobalData()
{
    static AFX_GLOBAL_DATA data;
    return &data;
}
