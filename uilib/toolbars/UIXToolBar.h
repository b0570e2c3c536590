// The library's toolbar. This first cut carries what the library core calls on every toolbar: the process-wide
// list of toolbars, the font-change and visual-manager-change notifications, the customize mode and hot text
// colour the visual manager reads, and the clean-up of the toolbars' shared shell objects.
//   CUIXToolBar
#pragma once
#include "UIXBaseToolBar.h"

#include <afxcoll.h>

class CUIXToolBar : public CUIXBaseToolBar
{
    DECLARE_DYNCREATE(CUIXToolBar)
public:
    CUIXToolBar();
    virtual ~CUIXToolBar();

    // Passes a change of the library's fonts to the bar's buttons.
    virtual void OnGlobalFontsChanged();
    // Re-applies the current visual manager's look to the bar.
    virtual void OnChangeVisualManager();

    // The text colour of highlighted buttons: the bars' own when set, else the global button text.
    static COLORREF GetHotTextColor();
    static void SetHotTextColor(COLORREF color) { hotTextColor = color; }

    // Releases the shell objects the toolbars share; does nothing until they were created.
    static void CleanUpShellObjects();

    // Every toolbar of the process: a toolbar adds itself when its window is created and removes itself when
    // it is destroyed.
    static CObList allToolbars;
    // Set while the customize dialog is open.
    static BOOL customizeMode;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    static BOOL s_bShellObjectsCreated;
    static COLORREF hotTextColor;
};
