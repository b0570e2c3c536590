// One installed font as the font combos list it: face, script, character set, pitch and family, the
// enumeration's type bits and the outline kind of an OpenType or Type 1 face.
//   CUIXFontDesc
#pragma once
#include <afxwin.h>

class CUIXFontDesc : public CObject
{
public:
    CUIXFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, int nType,
                 int nOutline);
    CUIXFontDesc(const CUIXFontDesc& src);

    // The name, with " (script)" when the script is known.
    CString GetFullName() const;
    // The glyph: 0 device, 1 TrueType, 2 PostScript OpenType, 3 TrueType OpenType, 4 Type 1, -1 none.
    int GetImageIndex() const;

    CString name;
    CString script;
    BYTE charSet;
    BYTE pitchAndFamily;
    int type;
    int outline;
};
