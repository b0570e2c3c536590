// The style tag parser.
#include "UIXTagManager.h"
#include "UIXControlRenderer.h"
#include "UIXDrawManager.h"
#include "UIXToolBarImages.h"

#include <math.h>

#include <algorithm>

// Both colours are static, so the short-lived parsers made for nested values see the same tone as
// the outer one. With either at -1, ShiftColorTone returns its colour unchanged.
COLORREF CUIXTagManager::baseColor = (COLORREF)-1;
COLORREF CUIXTagManager::toneColor = (COLORREF)-1;

namespace {

// One set serves all trimming here, so a value may be spread over indented lines in the style
// text.
const TCHAR kWhiteSpace[] = _T(" \t\n\r\v\f");
// A hue this far from the base hue (0..1) or farther keeps its colour.
const double kToneHueTolerance = 0.2;

// CString::Trim changes the string in place, so the work is done on a copy and the caller's text
// stays as it is.
CString Trimmed(const CString& str)
{
    CString strResult = str;
    strResult.Trim(kWhiteSpace);
    return strResult;
}

// The C library's reading of a decimal integer: leading white space, a sign, digits, the rest ignored.
int ReadNumber(const CString& str)
{
    // Base 10 is fixed, so "0x10" reads as 0. A number too large for a long stops at the limit:
    // "4294967295" gives 2147483647, while "-1" gives -1.
    return (int)_tcstol(str, NULL, 10);
}

double Clamp01(double v)
{
    return std::min(1.0, std::max(0.0, v));
}

} // namespace

CUIXTagManager::CUIXTagManager(LPCTSTR lpszText) : text(lpszText != NULL ? lpszText : _T(""))
{
}

void CUIXTagManager::SetSourceText(LPCTSTR lpszText)
{
    text = lpszText != NULL ? lpszText : _T("");
}

// The text is replaced only at the very end, so a resource that can't be found or locked leaves
// the former text in place.
BOOL CUIXTagManager::LoadSourceResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType)
{
    if (lpszResourceName == NULL || lpszResourceType == NULL)
        return FALSE;
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInstance, lpszResourceName, lpszResourceType);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    if (hGlobal == NULL)
        return FALSE;
    const char* pData = (const char*)::LockResource(hGlobal);
    // Resource data need not end in a NUL, so its size has to bound the search for one.
    DWORD nSize = ::SizeofResource(hInstance, hResource);
    if (pData == NULL) {
        ::FreeResource(hGlobal);
        return FALSE;
    }
    // The text ends at its first NUL or at the end of the resource, whichever comes first.
    int nLength = (int)(std::find(pData, pData + nSize, '\0') - pData);
    // This first call only measures. An empty resource measures 0, skips the conversion and leaves
    // an empty text, which still counts as loaded.
    int nWide = ::MultiByteToWideChar(CP_ACP, 0, pData, nLength, NULL, 0);
    CString strText;
    if (nWide > 0) {
        ::MultiByteToWideChar(CP_ACP, 0, pData, nLength, strText.GetBuffer(nWide), nWide);
        // The conversion was given an explicit length and so writes no terminator; ReleaseBuffer
        // must be told the length instead of looking for one.
        strText.ReleaseBuffer(nWide);
    }
    ::FreeResource(hGlobal);
    text = strText;
    return TRUE;
}

// Finds the first "<NAME>" anywhere in the text, also inside other elements, and counts nested
// elements of the same name to reach its own closing tag. The match is exact, including case and
// the ">", so LEFT never matches LEFTTOP. On FALSE neither the text nor strValue has changed.
// Because inner elements are found too, callers must take an enclosing element out before they
// read an outer one that shares a name with its content.
BOOL CUIXTagManager::ExtractTagValue(LPCTSTR lpszName, CString& strValue, BOOL bUnescape)
{
    if (lpszName == NULL || lpszName[0] == 0)
        return FALSE;
    CString strOpen, strClose;
    strOpen.Format(_T("<%s>"), lpszName);
    strClose.Format(_T("</%s>"), lpszName);
    int nStart = text.Find(strOpen);
    if (nStart < 0)
        return FALSE;
    int nValueStart = nStart + strOpen.GetLength();
    int nNameLength = (int)_tcslen(lpszName);
    // A nested opening tag counts only when it begins before the last n + 3 characters of the text.
    int nOpenLimit = text.GetLength() - (nNameLength + 3);
    int nDepth = 1, nPos = nValueStart, nClose = -1;
    // Each turn consumes the nearer of the next opening and closing tag. In "<A><A>1</A></A>" the
    // opening at 3 raises the depth to 2, the closing at 7 lowers it to 1 and the one at 11 ends
    // the loop, so the value is "<A>1</A>".
    while (nDepth > 0) {
        int nNextClose = text.Find(strClose, nPos);
        if (nNextClose < 0)
            return FALSE;
        int nNextOpen = text.Find(strOpen, nPos);
        if (nNextOpen >= 0 && nNextOpen < nNextClose && nNextOpen < nOpenLimit) {
            nDepth++;
            nPos = nNextOpen + strOpen.GetLength();
        } else {
            nDepth--;
            nClose = nNextClose;
            nPos = nNextClose + strClose.GetLength();
        }
    }
    if (nClose < nValueStart)
        return FALSE;
    // Trimming comes before the quotes are removed, so white space inside a quoted value survives.
    CString strResult = Trimmed(text.Mid(nValueStart, nClose - nValueStart));
    // The whole element goes, tags included, so a repeated call with the same name yields the next
    // element of that name.
    text.Delete(nStart, nClose + strClose.GetLength() - nStart);
    if (bUnescape) {
        if (strResult.GetLength() >= 2 && strResult[0] == _T('"'))
            strResult = strResult.Mid(1, strResult.GetLength() - 2);
        strResult.Replace(_T("\\t"), _T("\t"));
        strResult.Replace(_T("\\n"), _T("\n"));
        strResult.Replace(_T("\\r"), _T("\r"));
        strResult.Replace(_T("\\b"), _T("\b"));
        // Only the entity forms: a bare "LT" inside a word ("SALT") is text.
        strResult.Replace(_T("&lt;"), _T("<"));
        strResult.Replace(_T("&gt;"), _T(">"));
        // This must stay the last replacement: "&amp;lt;" then ends as the literal text "&lt;" and
        // is not turned into "<".
        strResult.Replace(_T("&amp;"), _T("&"));
    }
    strValue = strResult;
    return TRUE;
}

// The result of the extraction is dropped on purpose: an element that is present but blank gives
// the same empty string as an absent one, and callers test only for that.
CString CUIXTagManager::TakeTrimmed(LPCTSTR lpszName)
{
    CString strValue;
    ExtractTagValue(lpszName, strValue);
    return Trimmed(strValue);
}

// Cuts the text at each separator from left to right. Parts are added only once a separator has
// been found, so a text without one, such as "5", gives FALSE and no parts; ParseColorValue relies
// on this to treat it as a single number.
BOOL CUIXTagManager::SplitString(const CString& strText, LPCTSTR lpszSeparator, CStringArray& parts, BOOL bTrim,
                                 BOOL bKeepEmpty)
{
    parts.RemoveAll();
    if (strText.IsEmpty())
        return FALSE;
    CString strCopy = bTrim ? Trimmed(strText) : strText;
    CString strSeparator = lpszSeparator != NULL ? lpszSeparator : _T("");
    if (strCopy.IsEmpty() || strSeparator.IsEmpty())
        return FALSE;
    auto add = [&](CString strPart) {
        if (bTrim)
            strPart = Trimmed(strPart);
        // "1,,3" gives two parts, or three with bKeepEmpty.
        if (!strPart.IsEmpty() || bKeepEmpty)
            parts.Add(strPart);
    };
    int nPos = strCopy.Find(strSeparator);
    while (nPos >= 0) {
        add(strCopy.Left(nPos));
        strCopy = strCopy.Mid(nPos + strSeparator.GetLength());
        // Matters when the separator is itself white space: splitting "a  b" at a blank gives "a"
        // and "b" with no empty part between them, even with bKeepEmpty.
        if (bTrim)
            strCopy.TrimLeft(kWhiteSpace);
        nPos = strCopy.Find(strSeparator);
        // No separator follows, so what remains is the last part; without this step "1, 2" would
        // lose its 2.
        if (nPos < 0)
            add(strCopy);
    }
    return parts.GetSize() > 0;
}

// Only an empty value is refused, which leaves the caller's default standing; other words than
// TRUE are a valid FALSE. Nothing is trimmed here, so " TRUE" would read as FALSE, and ReadBoolTag
// trims first.
BOOL CUIXTagManager::ParseBoolValue(const CString& strValue, BOOL& bValue)
{
    if (strValue.IsEmpty())
        return FALSE;
    bValue = strValue.CompareNoCase(_T("TRUE")) == 0;
    return TRUE;
}

// Only an empty value is refused; a text without digits is accepted and stores 0.
BOOL CUIXTagManager::ParseIntValue(const CString& strValue, int& nValue)
{
    if (strValue.IsEmpty())
        return FALSE;
    nValue = ReadNumber(strValue);
    return TRUE;
}

// Moves a colour by the difference between base and tone in hue, saturation and luminance, so
// shades of the base colour keep their distance from one another. With a base hue of 0.58 and a
// tone hue of 0.30, a colour of hue 0.60 goes to 0.32, while one of hue 0.90 is too far from the
// base and is returned as it came.
COLORREF CUIXTagManager::ShiftColorTone(COLORREF color, COLORREF colorBase, COLORREF colorTone)
{
    if (color == (COLORREF)-1 || colorBase == (COLORREF)-1 || colorTone == (COLORREF)-1)
        return color;
    double hB, sB, lB, hT, sT, lT, h, s, l;
    CUIXDrawManager::ColorToHSL(colorBase, &hB, &sB, &lB);
    CUIXDrawManager::ColorToHSL(colorTone, &hT, &sT, &lT);
    CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
    if (fabs(h - hB) >= kToneHueTolerance)
        return color;
    double hNew = Clamp01(h + (hT - hB)), sNew = Clamp01(s + (sT - sB));
    // For a tone hue above 0.5 the colour keeps its own luminance; otherwise it is shifted and
    // clamped like the saturation.
    double lNew = hT > 0.5 ? l : Clamp01(l + (lT - lB));
    // Mind the order of arguments: ColorFromHLS takes luminance before saturation, while
    // ColorToHSL delivers saturation first.
    return CUIXDrawManager::ColorFromHLS(hNew, lNew, sNew);
}

// Gathers the value into a list of parts, from sub-elements if R, G and B are all there, else from
// the commas, else as one number, and lets the count of parts decide the meaning. The colour is
// written only in the accepted cases.
BOOL CUIXTagManager::ParseColorValue(const CString& strValue, COLORREF& color)
{
    // A parser of its own works on a copy, since taking elements out would otherwise eat the
    // caller's value.
    CUIXTagManager parser(strValue);
    CString strA = parser.TakeTrimmed(_T("A")), strR = parser.TakeTrimmed(_T("R"));
    CString strG = parser.TakeTrimmed(_T("G")), strB = parser.TakeTrimmed(_T("B"));
    CStringArray parts;
    if (!strR.IsEmpty() && !strG.IsEmpty() && !strB.IsEmpty()) {
        parts.Add(strR);
        parts.Add(strG);
        parts.Add(strB);
        // Alpha goes last although it was read first, so that both notations reach the four-part
        // case in the same order.
        if (!strA.IsEmpty())
            parts.Add(strA);
    } else if (!SplitString(parser.text, _T(","), parts)) {
        // Elements already taken are gone from this text: a lone "<R>1</R>" leaves nothing, so no
        // part is added and the value is refused.
        CString strRest = Trimmed(parser.text);
        if (!strRest.IsEmpty())
            parts.Add(strRest);
    }
    // Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255.
    auto byte = [&parts](int i) { return (DWORD)(ReadNumber(parts[i]) & 0xFF); };
    switch (parts.GetSize()) {
    // The number is used as a COLORREF directly, red in the low byte: 255 is pure red, and -1
    // gives the default colour mark. It isn't tone-shifted.
    case 1: color = (COLORREF)ReadNumber(parts[0]); return TRUE;
    case 3: color = ShiftColorTone(RGB(byte(0), byte(1), byte(2)), baseColor, toneColor); return TRUE;
    // The fourth part fills the top byte: "255, 0, 0, 128" gives 0x800000FF. Only the three-part
    // form follows the tone colours.
    case 4: color = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24); return TRUE;
    default: return FALSE;
    }
}

// Shared by points and sizes, which differ only in their element names. Both outputs are written
// after the last check, so on FALSE they hold whatever they held before.
BOOL CUIXTagManager::ParsePair(const CString& strValue, LPCTSTR lpszFirst, LPCTSTR lpszSecond, LONG& first,
                               LONG& second)
{
    CUIXTagManager parser(strValue);
    CString strFirst = parser.TakeTrimmed(lpszFirst), strSecond = parser.TakeTrimmed(lpszSecond);
    CStringArray parts;
    if (!strFirst.IsEmpty() && !strSecond.IsEmpty()) {
        parts.Add(strFirst);
        parts.Add(strSecond);
    } else if (!SplitString(parser.text, _T(","), parts))
        return FALSE;
    // Exactly two parts are needed: "10, 20" is taken, "10, 20, 30" is refused.
    if (parts.GetSize() != 2)
        return FALSE;
    first = ReadNumber(parts[0]);
    second = ReadNumber(parts[1]);
    return TRUE;
}

BOOL CUIXTagManager::ParsePointValue(const CString& strValue, CPoint& point)
{
    // May stay uninitialised, because ParsePair sets both whenever it returns TRUE and they are
    // not used otherwise.
    LONG x, y;
    if (!ParsePair(strValue, _T("X"), _T("Y"), x, y))
        return FALSE;
    point = CPoint(x, y);
    return TRUE;
}

BOOL CUIXTagManager::ParseSizeValue(const CString& strValue, CSize& size)
{
    LONG cx, cy;
    if (!ParsePair(strValue, _T("WIDTH"), _T("HEIGHT"), cx, cy))
        return FALSE;
    size = CSize(cx, cy);
    return TRUE;
}

// Tries the notations one after another and stops at the first that reads completely. The
// rectangle is assigned only at these successes, so a refused text leaves it alone.
BOOL CUIXTagManager::ParseRectValue(const CString& strValue, CRect& rect)
{
    CUIXTagManager parser(strValue);
    CString strValueA, strValueB;
    CPoint pt1, pt2;
    CSize size;
    if (parser.ExtractTagValue(_T("OFFSET"), strValueA) && parser.ExtractTagValue(_T("SIZE"), strValueB) &&
        ParsePointValue(strValueA, pt1) && ParseSizeValue(strValueB, size)) {
        // An offset of 10, 20 with a size of 30, 40 gives the rectangle 10, 20, 40, 60.
        rect = CRect(pt1, size);
        return TRUE;
    }
    // The failed attempt may have removed elements, so the full value is put back before the next
    // notation is tried.
    parser.SetSourceText(strValue);
    if (parser.ExtractTagValue(_T("LEFTTOP"), strValueA) && parser.ExtractTagValue(_T("RIGHTBOTTOM"), strValueB) &&
        ParsePointValue(strValueA, pt1) && ParsePointValue(strValueB, pt2)) {
        rect = CRect(pt1, pt2);
        return TRUE;
    }
    parser.SetSourceText(strValue);
    CString sides[4] = {parser.TakeTrimmed(_T("LEFT")), parser.TakeTrimmed(_T("TOP")),
                        parser.TakeTrimmed(_T("RIGHT")), parser.TakeTrimmed(_T("BOTTOM"))};
    CStringArray parts;
    if (!sides[0].IsEmpty() && !sides[1].IsEmpty() && !sides[2].IsEmpty() && !sides[3].IsEmpty()) {
        for (const CString& side : sides)
            parts.Add(side);
    } else
        SplitString(parser.text, _T(","), parts);
    // SplitString empties the list when it fails, so this count also catches a text without
    // commas.
    if (parts.GetSize() != 4)
        return FALSE;
    rect = CRect(ReadNumber(parts[0]), ReadNumber(parts[1]), ReadNumber(parts[2]), ReadNumber(parts[3]));
    return TRUE;
}

// Checks the size first, then clears the strip, sets the load options, loads, and applies
// transparency, toning and mirroring to the loaded images. The size check must stay ahead of
// Clear, or a refused value would cost the strip its images.
BOOL CUIXTagManager::ParseToolBarImagesValue(const CString& strValue, CUIXToolBarImages& images,
                                             LPCTSTR lpszResourceName)
{
    CUIXTagManager parser(strValue);
    // Read before Clear, so that without a SIZE element the strip goes on with its present image
    // size.
    CSize size = images.GetImageSize();
    CSize sizeRead;
    BOOL bHasSize = parser.ReadSizeTag(_T("SIZE"), sizeRead);
    // A size of 0 by 0 makes the whole bitmap one image; any other side of 0 or less would divide the strip
    // into nothing.
    if (bHasSize && sizeRead != CSize(0, 0) && (sizeRead.cx <= 0 || sizeRead.cy <= 0))
        return FALSE;
    images.Clear();
    if (images.GetTransparentColor() != (COLORREF)-1)
        images.SetTransparentColor((COLORREF)-1);
    if (bHasSize)
        size = sizeRead;
    // Both options are on unless the text turns them off; they don't carry over from the strip's
    // earlier settings.
    BOOL bPremultiplyCheck = TRUE, bMapTo3d = TRUE;
    parser.ReadBoolTag(_T("PREMLTCHECK"), bPremultiplyCheck);
    parser.ReadBoolTag(_T("MAPTO3D"), bMapTo3d);
    images.checkPremultiplied = bPremultiplyCheck;
    images.mapTo3dColors = bMapTo3d;
    if (size != CSize(0, 0))
        images.SetImageSize(size);
    // The outcome of the load is not looked at, so the TRUE at the end means that the text was
    // accepted, not that images are present.
    images.LoadFromResource(lpszResourceName);
    if (size == CSize(0, 0))
        images.SetSingleImage(TRUE);
    COLORREF colorTransparent = (COLORREF)-1;
    BOOL bHasTransparent = parser.ReadColorTag(_T("TRANSPARENT"), colorTransparent);
    if (bHasTransparent && colorTransparent != images.GetTransparentColor())
        images.SetTransparentColor(colorTransparent);
    if (baseColor != (COLORREF)-1 && toneColor != (COLORREF)-1)
        images.AdjustHueToColor(baseColor, toneColor, TRUE);
    // For right-to-left layouts only a loaded 32-bit strip without a TRANSPARENT element is
    // mirrored here.
    if (CUIXToolBarImages::rightToLeft && images.GetImageWell() != NULL && !bHasTransparent &&
        images.GetBitsPerPixel() == 32)
        images.MirrorImages();
    return TRUE;
}

// Builds a fresh record that takes over just the resource ID and name from params. Elements
// missing from the text therefore fall back to the record's defaults, not to the caller's former
// values, and a refusal leaves params unchanged.
BOOL CUIXTagManager::ParseControlRendererParams(const CString& strValue, CUIXControlRendererParams& params)
{
    CUIXControlRendererParams working;
    working.m_uiResourceID = params.m_uiResourceID;
    working.m_strResourceName = params.m_strResourceName;
    working.SetBaseColors(baseColor, toneColor);
    CUIXTagManager parser(strValue);
    CSize size;
    // RECT is taken first, because its value may contain a SIZE of its own that the second search
    // would otherwise find. SIZE alone means an image at the origin: 20, 30 gives 0, 0, 20, 30.
    if (!parser.ReadRectTag(_T("RECT"), working.m_rectImage) && parser.ReadSizeTag(_T("SIZE"), size))
        working.m_rectImage = CRect(CPoint(0, 0), size);
    // Without a usable image rectangle there is nothing to cut from the bitmap, so this is the one
    // missing value that refuses the record.
    if (working.m_rectImage.IsRectEmpty())
        return FALSE;
    parser.ReadRectTag(_T("CORNERS"), working.m_rectCorners);
    parser.ReadRectTag(_T("SIDES"), working.m_rectSides);
    parser.ReadRectTag(_T("INTERIOR"), working.m_rectInterior);
    parser.ReadColorTag(_T("TRANSPARENT"), working.m_clrTransparent);
    parser.ReadBoolTag(_T("PREMLTCHECK"), working.m_bPreMultiplyCheck);
    parser.ReadBoolTag(_T("MAPTO3D"), working.m_bMapTo3D);
    params = working;
    return TRUE;
}

BOOL CUIXTagManager::ParseControlRenderer(const CString& strValue, CUIXControlRenderer& renderer,
                                          LPCTSTR lpszResourceName)
{
    // The cleanup runs before the parsing, so a refused text does not leave the renderer with its
    // former look.
    renderer.CleanUp();
    CUIXControlRendererParams params(lpszResourceName, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0));
    if (!ParseControlRendererParams(strValue, params))
        return FALSE;
    // TRUE also for a bitmap that cannot be loaded: the renderer is then simply not valid.
    return renderer.Create(params, FALSE);
}

// Starts from the defaults, so an element that is absent or unreadable resets its field, and so do
// the margins and delays, which have no element here. It never refuses.
BOOL CUIXTagManager::ParseToolTipParams(const CString& strValue, UIX_TOOLTIP_PARAMS& params)
{
    UIX_TOOLTIP_PARAMS working;
    CUIXTagManager parser(strValue);
    parser.ReadBoolTag(_T("BALLON"), working.balloon);
    parser.ReadBoolTag(_T("DRAW_ICON"), working.drawIcon);
    parser.ReadBoolTag(_T("DRAW_DESCRIPTION"), working.drawDescription);
    parser.ReadIntTag(_T("MAX_DESC_WIDTH"), working.maxDescriptionWidth);
    parser.ReadBoolTag(_T("ROUNDED_CORNERS"), working.roundedCorners);
    parser.ReadBoolTag(_T("BOLD_LABEL"), working.boldLabel);
    parser.ReadColorTag(_T("COLOR_FILL"), working.colorFill);
    parser.ReadColorTag(_T("COLOR_FILLGRADIENT"), working.colorFillGradient);
    parser.ReadIntTag(_T("GRADIENT_ANGLE"), working.gradientAngle);
    parser.ReadColorTag(_T("COLOR_TEXT"), working.colorText);
    parser.ReadColorTag(_T("COLOR_BORDER"), working.colorBorder);
    parser.ReadBoolTag(_T("DRAW_SEPARATOR"), working.drawSeparator);
    params = working;
    return TRUE;
}

BOOL CUIXTagManager::ParseGridColorDataValue(const CString& strValue, UIX_GRID_COLOR_DATA::ColorData& data)
{
    // The set is reset in place: colours without an element become -1 and the angle 90.
    data.Reset();
    CUIXTagManager parser(strValue);
    parser.ReadColorTag(_T("COLOR_FILL"), data.colorFill);
    parser.ReadColorTag(_T("COLOR_TEXT"), data.colorText);
    parser.ReadColorTag(_T("COLOR_FILLGRADIENT"), data.colorGradient);
    parser.ReadIntTag(_T("GRADIENT_ANGLE"), data.gradientAngle);
    parser.ReadColorTag(_T("COLOR_BORDER"), data.colorBorder);
    return TRUE;
}

BOOL CUIXTagManager::ParseGridColorsValue(const CString& strValue, UIX_GRID_COLOR_DATA& data)
{
    UIX_GRID_COLOR_DATA working;
    CUIXTagManager parser(strValue);
    // The colour sets must be read before the single colours below. They contain COLOR_TEXT
    // elements of their own, and taking each set out whole leaves only the grid's own COLOR_TEXT
    // to be found.
    parser.ReadGridColorDataTag(_T("EVEN_COLORS"), working.evenColors);
    parser.ReadGridColorDataTag(_T("ODD_COLORS"), working.oddColors);
    parser.ReadGridColorDataTag(_T("GROUP_COLORS"), working.groupColors);
    parser.ReadGridColorDataTag(_T("GROUP_SEL_COLORS"), working.groupSelectedColors);
    parser.ReadGridColorDataTag(_T("SEL_COLORS"), working.selectedColors);
    parser.ReadGridColorDataTag(_T("HEADER_COLORS"), working.headerColors);
    parser.ReadGridColorDataTag(_T("HEADER_SEL_COLORS"), working.headerSelectedColors);
    parser.ReadGridColorDataTag(_T("OFFSET_COLORS"), working.leftOffsetColors);
    parser.ReadColorTag(_T("COLOR_BACKGROUND"), working.colorBackground);
    parser.ReadColorTag(_T("COLOR_TEXT"), working.colorText);
    parser.ReadColorTag(_T("COLOR_HEADER"), working.colorHeader);
    parser.ReadColorTag(_T("COLOR_H_LINE"), working.colorHorzLine);
    parser.ReadColorTag(_T("COLOR_V_LINE"), working.colorVertLine);
    parser.ReadColorTag(_T("COLOR_PREVIEW_TEXT"), working.colorPreviewText);
    // Replaces the whole record, so fields with no element here, such as the inactive selection
    // sets and the scroll bar colours, return to their defaults.
    data = working;
    return TRUE;
}

// As with all the Read methods, the element leaves the text even if its value is then refused, so
// a second read of the name can't see it again.
BOOL CUIXTagManager::ReadBoolTag(LPCTSTR lpszName, BOOL& bValue)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseBoolValue(Trimmed(strValue), bValue); });
}

BOOL CUIXTagManager::ReadIntTag(LPCTSTR lpszName, int& nValue)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseIntValue(Trimmed(strValue), nValue); });
}

BOOL CUIXTagManager::ReadPointTag(LPCTSTR lpszName, CPoint& point)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParsePointValue(strValue, point); });
}

BOOL CUIXTagManager::ReadSizeTag(LPCTSTR lpszName, CSize& size)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseSizeValue(strValue, size); });
}

BOOL CUIXTagManager::ReadRectTag(LPCTSTR lpszName, CRect& rect)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseRectValue(strValue, rect); });
}

BOOL CUIXTagManager::ReadColorTag(LPCTSTR lpszName, COLORREF& color)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseColorValue(strValue, color); });
}

// An absent element leaves the strip untouched; ParseToolBarImagesValue, which clears it, runs
// only on a value that was found.
BOOL CUIXTagManager::ReadToolBarImagesTag(LPCTSTR lpszName, CUIXToolBarImages& images, LPCTSTR lpszResourceName)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseToolBarImagesValue(strValue, images, lpszResourceName); });
}

BOOL CUIXTagManager::ReadControlRendererParamsTag(LPCTSTR lpszName, CUIXControlRendererParams& params)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseControlRendererParams(strValue, params); });
}

// Absent and refused differ for the renderer although both return FALSE: only a present element
// leads to its cleanup.
BOOL CUIXTagManager::ReadControlRendererTag(LPCTSTR lpszName, CUIXControlRenderer& renderer,
                                            LPCTSTR lpszResourceName)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseControlRenderer(strValue, renderer, lpszResourceName); });
}

BOOL CUIXTagManager::ReadToolTipParamsTag(LPCTSTR lpszName, UIX_TOOLTIP_PARAMS& params)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseToolTipParams(strValue, params); });
}

// Makes the parsing nest: ParseGridColorsValue calls this for each set, and the set's value gets a
// parser of its own.
BOOL CUIXTagManager::ReadGridColorDataTag(LPCTSTR lpszName, UIX_GRID_COLOR_DATA::ColorData& data)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseGridColorDataValue(strValue, data); });
}

BOOL CUIXTagManager::ReadGridColorsTag(LPCTSTR lpszName, UIX_GRID_COLOR_DATA& data)
{
    return ReadTag(lpszName, [&](const CString& strValue) { return ParseGridColorsValue(strValue, data); });
}
