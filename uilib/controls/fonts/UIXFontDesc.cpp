/*
 * Holds the data of one font and derives from it the label and glyph index that the font combos
 * show.
 */
#include "UIXFontDesc.h"

CUIXFontDesc::CUIXFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, int nType,
                           int nOutline)
    : name(lpszName), script(lpszScript), charSet(nCharSet), pitchAndFamily(nPitchAndFamily), type(nType),
      outline(nOutline)
{
}

// CObject cannot be copied, so the base is default constructed and the fields are copied one by
// one.
CUIXFontDesc::CUIXFontDesc(const CUIXFontDesc& src)
    : CObject(), name(src.name), script(src.script), charSet(src.charSet), pitchAndFamily(src.pitchAndFamily),
      type(src.type), outline(src.outline)
{
}

CString CUIXFontDesc::GetFullName() const
{
    return script.IsEmpty() ? name : name + _T(" (") + script + _T(")");
}

int CUIXFontDesc::GetImageIndex() const
{
    // The device bit wins over the others. TrueType with outline 0x20000 gives 3, with outline 0
    // it gives 1, and a raster font gives -1.
    if (type & DEVICE_FONTTYPE)
        return 0;
    if ((type & TRUETYPE_FONTTYPE) == 0)
        return -1;
    if (outline & 0x10000)
        return 2;
    if (outline & 0x20000)
        return 3;
    if (outline & 0x40000)
        return 4;
    return 1;
}
