// Helpers of the themes' tests: the renderer test faces (tools/gen_uilib_res.py) and their part colours.
#pragma once
#include "UIXButton.h"
#include "UIXControlRenderer.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager2003.h"
#include "canvas_testing.h"
#include "themes_test_res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <memory>
#include <vector>

// The faces are 16 x 12 with corners of 3; each of the nine parts has its own colour, 40 higher per state.
const CRect kFaceImage(0, 0, 16, 12);
const CRect kFaceCorners(3, 3, 3, 3);
const COLORREF kCanvas = RGB(60, 60, 60);

enum FacePart { partTopLeft, partTop, partTopRight, partLeft, partInterior, partRight, partBottomLeft, partBottom,
                partBottomRight };

inline COLORREF FaceColor(FacePart part, int nState = 0)
{
    static const BYTE kColors[9][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}, {0, 200, 200},
                                       {200, 0, 200}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}};
    auto raise = [nState](BYTE v) { return (BYTE)std::min(255, v + 40 * nState); };
    return RGB(raise(kColors[part][0]), raise(kColors[part][1]), raise(kColors[part][2]));
}

inline CUIXControlRendererParams FaceParams(UINT nResourceID, const CRect& rectSides = CRect(0, 0, 0, 0))
{
    return CUIXControlRendererParams(nResourceID, kFaceImage, kFaceCorners, rectSides);
}

// Whether two canvases of one size hold the same pixels.
inline BOOL SamePixels(const Canvas& a, const Canvas& b)
{
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++)
            if (a.At(x, y) != b.At(x, y))
                return FALSE;
    return TRUE;
}

// An empty dialog template in memory: the style and no controls, the size in dialog units; no menu, the default
// class, an empty title.
inline std::vector<WORD> EmptyDialogTemplate(DWORD dwStyle, short cx = 200, short cy = 100)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    DLGTEMPLATE* pTemplate = reinterpret_cast<DLGTEMPLATE*>(words.data());
    pTemplate->style = dwStyle;
    pTemplate->cx = cx;
    pTemplate->cy = cy;
    return words;
}

// A renderer of plain states of the given colours in turn, 16 x 12 with corners of 3.
inline BOOL CreateSolidRenderer(CUIXControlRenderer& renderer, const std::vector<COLORREF>& colors)
{
    const int nStates = (int)colors.size();
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(16 * nStates, 12), &pBits);
    if (hBitmap == NULL)
        return FALSE;
    DWORD* pPixels = (DWORD*)pBits;
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16 * nStates; x++)
            pPixels[y * 16 * nStates + x] = 0xFF000000 | CUIXDrawManager::ToPixel(colors[x / 16]);
    const BOOL bCreated = renderer.Create(CUIXControlRendererParams(hBitmap, (COLORREF)-1, kFaceImage, kFaceCorners));
    ::DeleteObject(hBitmap);
    return bCreated;
}

// A renderer of plain states, one colour each, 16 x 12 with corners of 3: a state's colour tells which was drawn.
inline COLORREF SolidStateColor(int nState)
{
    return RGB(20 + 19 * nState, 100 + 7 * nState, 230 - 17 * nState);
}

inline BOOL CreateSolidStates(CUIXControlRenderer& renderer, int nStates)
{
    std::vector<COLORREF> colors;
    for (int i = 0; i < nStates; i++)
        colors.push_back(SolidStateColor(i));
    return CreateSolidRenderer(renderer, colors);
}

// A push button's flags as the looks read them, with the face image (of CreateSolidStates) and the text colour
// expected; each case is drawn over an 80 x 30 canvas with the text colour starting as clrTextIn.
struct PushButtonCase
{
    const char* name;
    BOOL hot, pushed, checked, isDefault, disabled;
    int image;
    COLORREF text;
};

inline void ExpectPushButtonFaces(CUIXVisualManager& vm, CUIXButton& button,
                                  std::initializer_list<PushButtonCase> cases, COLORREF clrTextIn)
{
    for (const PushButtonCase& c : cases) {
        button.hot = c.hot;
        button.pushed = c.pushed;
        button.checked = c.checked;
        button.isDefault = c.isDefault;
        button.EnableWindow(!c.disabled);
        Canvas canvas(80, 30, kCanvas);
        COLORREF text = clrTextIn;
        EXPECT_TRUE(vm.OnDrawPushButton(&canvas.dc, CRect(0, 0, 80, 30), &button, text)) << c.name;
        EXPECT_EQ(SolidStateColor(c.image), canvas.At(40, 15)) << c.name;
        EXPECT_EQ(c.text, text) << c.name;
    }
}

// Sets a global value for its lifetime.
template <class T> class ScopedValue
{
public:
    ScopedValue(T& value, T newValue) : m_value(value), m_old(value) { value = newValue; }
    ~ScopedValue() { m_value = m_old; }

private:
    T& m_value;
    T m_old;
};

// Recreates a pen as a one-pixel solid one of the colour.
inline void ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

inline COLORREF BrushColor(CBrush& brush)
{
    LOGBRUSH lb = {};
    brush.GetLogBrush(&lb);
    return lb.lbColor;
}

// A full-colour display without high contrast for the length of a test: the looks draw their own colours.
class FullColorTest : public testing::Test
{
protected:
    ScopedValue<int> m_depth{g_uixGlobalData.bitsPerPixel, 32};
    ScopedValue<BOOL> m_contrastBlack{g_uixGlobalData.isHighContrastBlack, FALSE};
    ScopedValue<BOOL> m_contrastWhite{g_uixGlobalData.isHighContrastWhite, FALSE};
};

// A 2003 manager whose HEADER theme is a stand-in handle drawn through a recording entry point, and whose
// current theme name is the test's.
class CThemeSeam2003 : public CUIXVisualManager2003
{
public:
    struct Call
    {
        int part, state;
        CRect rect;
    };
    static inline std::vector<Call> calls;
    static inline CString themeFile, colorScheme;

    explicit CThemeSeam2003(BOOL bHeaderTheme)
    {
        CloseThemeHandles();
        pfnOpenThemeData = NULL;
        pfnGetCurrentThemeName = &CurrentThemeName;
        pfnDrawThemeBackground = &DrawBackground;
        OnUpdateSystemColors();
        themeHandles[themeHeader] = bHeaderTheme ? reinterpret_cast<HTHEME>(0x1234) : NULL;
        calls.clear();
    }
    ~CThemeSeam2003() override { themeHandles[themeHeader] = NULL; }

    static HRESULT WINAPI DrawBackground(HTHEME, HDC, int nPart, int nState, const RECT* pRect, const RECT*)
    {
        calls.push_back({nPart, nState, CRect(*pRect)});
        return S_OK;
    }
    static HRESULT WINAPI CurrentThemeName(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor, LPWSTR, int)
    {
        lstrcpynW(pszFile, themeFile, cchFile);
        lstrcpynW(pszColor, colorScheme, cchColor);
        return S_OK;
    }
};

// Gradients step through bands: their colours are compared with a little slack (the channel differences summed).
inline ::testing::AssertionResult NearColor(COLORREF expected, COLORREF actual, int nSlack = 30)
{
    const int d = std::abs(GetRValue(expected) - GetRValue(actual)) + std::abs(GetGValue(expected) - GetGValue(actual)) +
                  std::abs(GetBValue(expected) - GetBValue(actual));
    if (d <= nSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << std::hex << actual << " is not near " << std::hex << expected;
}

// Whether any pixel of the rectangle has the colour (text is checked so: its pixels sit where the font puts them).
inline bool AnyPixel(const Canvas& canvas, const CRect& rect, COLORREF clr)
{
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.At(x, y) == clr)
                return true;
    return false;
}
