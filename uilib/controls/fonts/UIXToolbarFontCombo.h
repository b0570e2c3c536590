// A toolbar combo button of the installed font faces (screen and default printer), filtered by type, character
// set and pitch. Every instance fills its items from one process-wide list of font descriptions, built by the
// first instance and freed with the last one.
//   CUIXToolbarFontCombo
#pragma once
#include "UIXFontDesc.h"
#include "UIXToolbarComboBoxButton.h"

class CUIXToolbarFontCombo : public CUIXToolbarComboBoxButton
{
    DECLARE_SERIAL(CUIXToolbarFontCombo)
public:
    CUIXToolbarFontCombo();
    CUIXToolbarFontCombo(UINT uiID, int iImage, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                         BYTE nCharSet = DEFAULT_CHARSET, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0,
                         BYTE nPitchAndFamily = DEFAULT_PITCH);
    virtual ~CUIXToolbarFontCombo();

    // Archive form after the toolbar button's: width, combo style, selected index, text, drop-down height, font
    // types, character set.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual CUIXComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;
    // FALSE when the font is not for this list (filtered out or listed already).
    virtual BOOL AddFont(ENUMLOGFONT* pelf, int nType, LPCTSTR lpszScript);

    // Enumerates the screen's and the default printer's fonts into the list.
    void RebuildFonts();
    // The items: the names of the listed fonts of the wanted types.
    void FillFontsList();
    CObList& GetFontList() { return privateList != NULL ? *privateList : sharedList; }

    int fontTypes;
    BYTE charSet;
    BYTE pitchAndFamily;
    CObList* privateList;

    static CObList sharedList;
    static int instanceCount;
    // A double-byte system hides the vertical faces (names beginning with '@'); tests put their answer in place.
    static BOOL(WINAPI* isDoubleByteSystem)();

protected:
    static int CALLBACK EnumScreenFont(const LOGFONT* plf, const TEXTMETRIC* ptm, DWORD dwType, LPARAM lParam);
    static int CALLBACK EnumPrinterFont(const LOGFONT* plf, const TEXTMETRIC* ptm, DWORD dwType, LPARAM lParam);
};
