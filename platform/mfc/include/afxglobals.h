// afxglobals.h - fonts, colours and metrics shared by the extended bars and controls.
//   AFX_GLOBAL_DATA: one per process, made on first use (GetGlobalData, afxGlobalData)
//   AfxReplaceFonts: hands windows the new form of a shared font
#pragma once

#include "afxwin.h"

#include <vector>

struct AFX_GLOBAL_DATA
{
    AFX_GLOBAL_DATA();
    ~AFX_GLOBAL_DATA();

    // Reads the system colours and fonts again (after WM_SYSCOLORCHANGE or WM_SETTINGCHANGE).
    void UpdateSysColors();
    void UpdateFonts();

    // Height of a line of fontRegular, in pixels.
    int GetTextHeight() const { return m_nTextHeight; }

    // The menu font of the system and its bold form; the tooltip font is the status font.
    CFont fontRegular;
    CFont fontBold;
    CFont fontTooltip;

    COLORREF clrBarFace;
    COLORREF clrBarText;
    COLORREF clrBarShadow;
    COLORREF clrBarHilite;
    COLORREF clrBarDkShadow;
    COLORREF clrBarLight;
    COLORREF clrBtnFace;
    COLORREF clrBtnText;
    COLORREF clrGrayedText;
    COLORREF clrHilite;
    COLORREF clrTextHilite;
    COLORREF clrWindow;
    COLORREF clrWindowText;
    COLORREF clrInfoBk;
    COLORREF clrInfoText;

    CBrush brBarFace;

private:
    int m_nTextHeight;
    // Font handles made again since: windows may still show them, so they are deleted only at the end.
    std::vector<HFONT> m_retiredFonts;
};

AFX_GLOBAL_DATA* AFXAPI GetGlobalData();

// Shared fonts are made again without deleting a handle a window holds: every window of this thread whose
// WM_GETFONT answers phOld[i] gets phNew[i] (WM_SETFONT, redrawn).
void AFXAPI AfxReplaceFonts(const HFONT* phOld, const HFONT* phNew, int nCount);
#define afxGlobalData (*GetGlobalData())
