// The visual manager: the replaceable object through which every library control draws. This first cut holds
// what the drawing core reads of it; the drawing slots, the manager switch and the theme wrapper it derives
// from come with the visual manager's own work.
//   CUIXVisualManager
#pragma once
#include <afxwin.h>

class CUIXVisualManager : public CObject
{
    DECLARE_DYNCREATE(CUIXVisualManager)
public:
    explicit CUIXVisualManager(BOOL bTemporary = FALSE);
    virtual ~CUIXVisualManager();

    // The current manager, created on first use (a plain CUIXVisualManager while no other class is chosen).
    static CUIXVisualManager* GetInstance();

    virtual void OnUpdateSystemColors();
    // The colour from which the shadow copy of image strips is derived (67 percent of it).
    virtual COLORREF GetImageFadeBaseColor() const;
    // The colour toward which disabled true-colour images are mixed; -1 = the 3D highlight colour.
    virtual COLORREF GetImageHighlightBlendColor() const;
    // The brightness factor of the light copy of image strips.
    virtual double GetLightImageFactor() const;

    // While set, drawing keeps alpha intact (set for a scope by CUIXDrawOnGlass).
    static BOOL drawingOnGlass;

    // Disabled images of strips below 24 bpp get a one-pixel highlight relief.
    BOOL embossDisabledImage;
    // Image strips below 32 bpp build their shadow copy for highlighted images.
    BOOL shadowHighlightedImage;
    double lightImageFactor;

protected:
    BOOL m_bTemporary;
    static CUIXVisualManager* s_pInstance;
};
