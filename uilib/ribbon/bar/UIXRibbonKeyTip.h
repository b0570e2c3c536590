// The small topmost window that shows, in the ribbon's key-tip mode, the keys that reach one element (or its
// menu). The element says where the tip goes and paints the keys; the window keeps inside the monitor's work area,
// hides for an element scrolled out of its popup, is half transparent for a disabled element in the native look,
// and gives back the popup shadows it covered when it hides.
//   CUIXRibbonKeyTip
#pragma once
#include <afxwin.h>

class CUIXBaseRibbonElement;

class CUIXRibbonKeyTip : public CWnd
{
public:
    CUIXRibbonKeyTip(CUIXBaseRibbonElement* pElement, BOOL bIsMenu);

    // Shows the tip, placed anew when bRepos or when it has no window yet; FALSE when it cannot be placed.
    BOOL ShowTip(BOOL bRepos);
    void HideTip();
    // The shadows of open popups over the tip's rectangle are drawn again from what is under them now.
    void RepairShadows();

    CUIXBaseRibbonElement* GetElement() const { return element; }
    BOOL IsMenuKey() const { return menuKeys; }

    CUIXBaseRibbonElement* element;
    CRect rect;      // where the window was made, in screen coordinates; empty until then
    BOOL menuKeys;

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
