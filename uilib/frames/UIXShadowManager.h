// The soft drop shadow of a top-level window whose frame the visual manager draws: four layered popup strips,
// one per side, placed right behind the owner. This first cut fills the strips with the shadow colour at an
// even transparency; the shaded images of the shadow renderer come with the frames' own work.
//   CUIXShadowManager
#pragma once
#include <afxwin.h>

class CUIXShadowManager
{
public:
    CUIXShadowManager(CWnd* pOwner, BOOL bResizable);
    virtual ~CUIXShadowManager();
    CUIXShadowManager(const CUIXShadowManager&) = delete;
    CUIXShadowManager& operator=(const CUIXShadowManager&) = delete;

    // Creates the four side windows; transparency -1 takes the default.
    BOOL Create(const CSize& sizeShadow, int nMinTransparency, int nMaxTransparency, double dblSmooth,
                double dblDarkRatio);
    // Moves the side windows around the owner; hides them while the owner is minimised, maximised or hidden.
    void Reposition();
    void SetActiveState(BOOL bActive);
    void ShowShadow(BOOL bShow);
    // Takes the colour (-1: the visual manager's shadow colour) for the side windows.
    void UpdateShadowImages(COLORREF color);

    BOOL IsVisible() const;
    BOOL IsActive() const { return active; }
    HWND GetSideWindow(int nSide) const { return sides[nSide]; }

private:
    BOOL OwnerShowsShadow() const;
    CRect SideRect(int nSide, const CRect& rectOwner) const;

    CWnd* owner;
    BOOL resizable;
    BOOL active;
    CSize size;
    BYTE alpha;
    COLORREF shadowColor;
    HBRUSH brush;
    HWND sides[4];
};
