// The library's toolbar. This first cut carries what the library core calls on every toolbar: the process-wide
// list of toolbars, the font-change notification and the clean-up of the toolbars' shared shell objects.
//   CUIXToolBar
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

class CUIXToolBar : public CWnd
{
    DECLARE_DYNAMIC(CUIXToolBar)
public:
    CUIXToolBar();
    virtual ~CUIXToolBar();

    // Passes a change of the library's fonts to the bar's buttons.
    virtual void OnGlobalFontsChanged();

    // Releases the shell objects the toolbars share; does nothing until they were created.
    static void CleanUpShellObjects();

    // Every toolbar of the process: a toolbar adds itself when its window is created and removes itself when
    // it is destroyed.
    static CObList allToolbars;

protected:
    static BOOL s_bShellObjectsCreated;
};
