// A real tab control whose strip, window area and tabs stand where a test puts them (its own layout is
// switched off), for checks of the looks that need exact rectangles:
//   CPlacedTabWnd - created hidden under a top-level host, each tab with a child window of its own
#pragma once
#include "UIXTabWnd.h"

class CPlacedTabWnd : public CUIXTabWnd
{
public:
    explicit CPlacedTabWnd(int nStyle = style3D)
    {
        host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 400, 200), NULL, 0);
        Create(nStyle, CRect(0, 0, 400, 200), &host, 1);
    }
    ~CPlacedTabWnd() override
    {
        DestroyWindow();
        host.DestroyWindow();
    }

    // A tab with a child window of its own (destroyed with the tab).
    void AddTab(LPCTSTR lpszLabel)
    {
        CWnd* pWnd = new CPage;
        pWnd->Create(NULL, lpszLabel, WS_CHILD, CRect(0, 0, 10, 10), this, 100 + GetTabsNum());
        CUIXTabWnd::AddTab(pWnd, lpszLabel);
    }
    // The look switches of a style value (ModifyTabStyle keeps value 2 apart).
    void SetStyle(int nStyle)
    {
        style1or2 = nStyle == styleFlat || nStyle == styleFlatSharedScroll;
        style4 = nStyle == styleSlantedColored;
        style5 = nStyle == styleSlanted;
        style6or7 = nStyle == styleRounded || nStyle == styleRoundedScroll;
        style8 = nStyle == styleColorStrip;
    }
    void SetStrip(const CRect& rect) { tabsRect = rect; }
    void SetWindowArea(const CRect& rect) { wndArea = rect; }
    void SetStripHeight(int nHeight) { tabsHeight = nHeight; }
    void SetImageSize(CSize size) { imageSize = size; }
    void SetTabRect(int iTab, const CRect& rect) { TabAt(iTab)->rect = rect; }
    void SetTabCloseButton(int iTab, const CRect& rect, BOOL bHighlighted, BOOL bPressed)
    {
        closeButtonMode = 1;
        TabAt(iTab)->rectClose = rect;
        TabAt(iTab)->closeHighlighted = bHighlighted;
        TabAt(iTab)->closePressed = bPressed;
    }
    void SetCloseMode(int nMode) { closeButtonMode = nMode; }

    void RecalcLayout() override {}
    void LayoutTabs() override {}
    void ClampScroll() override {}

private:
    class CPage : public CWnd
    {
        void PostNcDestroy() override { delete this; }
    };
    CWnd host;
};
