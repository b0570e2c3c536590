// The reader of the library's tagged style text: values wrapped in elements "<NAME>value</NAME>", nested to
// any depth, found by plain text search one name at a time and taken out of the text once read; on top of it
// the value kinds of visual styles (booleans, integers, colours, points, sizes, rectangles, image strips,
// renderer parameters, tooltip looks and grid colour sets).
//   CUIXTagManager
//
// Value forms (white space around numbers and sub-elements is ignored; numbers read the C library's way, no
// digits = 0): bool "TRUE" in any case, else FALSE; colour <R><G><B> (optional <A>) or "r, g, b", "r, g, b, a"
// or one raw number; point <X><Y> or "x, y"; size <WIDTH><HEIGHT> or "cx, cy"; rectangle <OFFSET><SIZE>,
// <LEFTTOP><RIGHTBOTTOM>, <LEFT><TOP><RIGHT><BOTTOM> or "l, t, r, b". A bad value leaves the output untouched.
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

#include "UIXControlRendererParams.h"
#include "UIXGridColorData.h"
#include "UIXToolTipParams.h"

class CUIXToolBarImages;
class CUIXControlRenderer;

class CUIXTagManager : public CObject
{
public:
    explicit CUIXTagManager(LPCTSTR lpszText = NULL);
    virtual ~CUIXTagManager() {}

    void SetSourceText(LPCTSTR lpszText);
    const CString& GetSourceText() const { return text; }
    // Loads a resource of the current resource module as ANSI text (up to its first NUL or its end).
    BOOL LoadSourceResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType);
    // Takes the first element NAME out of the text. With bUnescape, a quoted value loses its quotes, \t \n
    // \r \b become their characters and &lt; &gt; &amp; become < > &.
    BOOL ExtractTagValue(LPCTSTR lpszName, CString& strValue, BOOL bUnescape = FALSE);

    BOOL ReadBoolTag(LPCTSTR lpszName, BOOL& bValue);
    BOOL ReadIntTag(LPCTSTR lpszName, int& nValue);
    BOOL ReadPointTag(LPCTSTR lpszName, CPoint& point);
    BOOL ReadSizeTag(LPCTSTR lpszName, CSize& size);
    BOOL ReadRectTag(LPCTSTR lpszName, CRect& rect);
    BOOL ReadColorTag(LPCTSTR lpszName, COLORREF& color);
    BOOL ReadToolBarImagesTag(LPCTSTR lpszName, CUIXToolBarImages& images, LPCTSTR lpszResourceName);
    BOOL ReadControlRendererParamsTag(LPCTSTR lpszName, CUIXControlRendererParams& params);
    BOOL ReadControlRendererTag(LPCTSTR lpszName, CUIXControlRenderer& renderer, LPCTSTR lpszResourceName);
    BOOL ReadToolTipParamsTag(LPCTSTR lpszName, UIX_TOOLTIP_PARAMS& params);
    BOOL ReadGridColorDataTag(LPCTSTR lpszName, UIX_GRID_COLOR_DATA::ColorData& data);
    BOOL ReadGridColorsTag(LPCTSTR lpszName, UIX_GRID_COLOR_DATA& data);

    static BOOL SplitString(const CString& strText, LPCTSTR lpszSeparator, CStringArray& parts, BOOL bTrim = TRUE,
                            BOOL bKeepEmpty = FALSE);
    static BOOL ParseBoolValue(const CString& strValue, BOOL& bValue);
    static BOOL ParseIntValue(const CString& strValue, int& nValue);
    static BOOL ParseColorValue(const CString& strValue, COLORREF& color);
    static BOOL ParsePointValue(const CString& strValue, CPoint& point);
    static BOOL ParseSizeValue(const CString& strValue, CSize& size);
    static BOOL ParseRectValue(const CString& strValue, CRect& rect);
    static COLORREF ShiftColorTone(COLORREF color, COLORREF colorBase, COLORREF colorTone);
    // A SIZE with a side of 0 or less is refused (FALSE) and leaves the strip as it was.
    static BOOL ParseToolBarImagesValue(const CString& strValue, CUIXToolBarImages& images,
                                        LPCTSTR lpszResourceName);
    static BOOL ParseControlRendererParams(const CString& strValue, CUIXControlRendererParams& params);
    static BOOL ParseControlRenderer(const CString& strValue, CUIXControlRenderer& renderer,
                                     LPCTSTR lpszResourceName);
    static BOOL ParseToolTipParams(const CString& strValue, UIX_TOOLTIP_PARAMS& params);
    static BOOL ParseGridColorDataValue(const CString& strValue, UIX_GRID_COLOR_DATA::ColorData& data);
    static BOOL ParseGridColorsValue(const CString& strValue, UIX_GRID_COLOR_DATA& data);

    // Set by the visual managers before they read a style; while both are set, RGB colours, image strips and
    // renderer bitmaps are tone-shifted from the base colour's hue to the tone colour's.
    static COLORREF baseColor;
    static COLORREF toneColor;

protected:
    // Takes element NAME and hands its value to parse; FALSE when the element is absent or parse refuses it.
    template <class PARSE> BOOL ReadTag(LPCTSTR lpszName, PARSE parse)
    {
        CString strValue;
        return ExtractTagValue(lpszName, strValue) && parse(strValue);
    }
    // The value of element NAME, trimmed; empty when absent.
    CString TakeTrimmed(LPCTSTR lpszName);
    // The parts of the remaining text split at ",", or NAME1/NAME2 sub-elements when both are present.
    static BOOL ParsePair(const CString& strValue, LPCTSTR lpszFirst, LPCTSTR lpszSecond, LONG& first,
                          LONG& second);

    CString text;
};
