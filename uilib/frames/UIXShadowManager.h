// The soft drop shadow of a top-level window whose frame the visual manager draws: four layered popup strips,
// one per side, placed right behind the owner, each showing its part of the shadow image that the shadow
// renderer makes. A resizable owner can be sized by dragging its shadow.
//   CUIXShadowManager
#pragma once
#include "UIXShadowRenderer.h"

#include <afxwin.h>

class CUIXShadowSideWnd;

class CUIXShadowManager
{
public:
    // Side indexes of the strips.
    enum { sideLeft = 0, sideTop = 1, sideRight = 2, sideBottom = 3, sideCount = 4 };

    CUIXShadowManager(CWnd* pOwner, BOOL bResizable);
    virtual ~CUIXShadowManager();
    CUIXShadowManager(const CUIXShadowManager&) = delete;
    CUIXShadowManager& operator=(const CUIXShadowManager&) = delete;

    // Builds the shadow image and the four strips. A size with a component that is not positive means the
    // owner's border size; a negative transparency takes its default (0 and 100), a larger one is cut to 100;
    // a factor of 0 takes its default (2 and 0.65). FALSE when a strip cannot be created (no layered windows, 8
    // bits per pixel or less); the strips made so far stay.
    BOOL Create(const CSize& sizeShadow = CSize(0, 0), int nMinTransparency = -1, int nMaxTransparency = -1,
                double dblFirstFactor = 0.0, double dblSecondFactor = 0.65);
    // Rebuilds the shadow image in the colour (-1: the visual manager's frame shadow colour) and every strip.
    void UpdateShadowImages(COLORREF color = (COLORREF)-1);
    // Places the strips around the owner in one batch; hides them while the owner is maximized, minimized or
    // hidden. Nothing while the shadow is inactive.
    void Reposition();
    // Shows or hides the shadow when the state changes.
    void SetActive(BOOL bActive);
    // FALSE hides the strips; TRUE places (and so shows) them.
    void Show(BOOL bShow);
    // The shadow thickness: the explicit size, else the border size of the owner's style.
    CSize GetShadowSize() const;

    BOOL IsActive() const { return active; }
    BOOL IsResizable() const { return resizable; }
    CWnd* GetOwner() const { return owner; }
    CUIXShadowRenderer& GetRenderer() { return renderer; }
    CUIXShadowSideWnd* GetSide(int nSide) const { return sides[nSide]; }
    BYTE GetConstantAlpha() const { return constantAlpha; }
    int GetMinTransparency() const { return minTransparency; }
    int GetMaxTransparency() const { return maxTransparency; }
    double GetFirstFactor() const { return firstFactor; }
    double GetSecondFactor() const { return secondFactor; }

private:
    CWnd* owner;
    BYTE constantAlpha;
    BOOL resizable;
    CUIXShadowRenderer renderer;
    BOOL active;
    CSize size;
    int minTransparency;
    int maxTransparency;
    double firstFactor;
    double secondFactor;
    CUIXShadowSideWnd* sides[sideCount];
};
