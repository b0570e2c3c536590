// The root of the library's tab windows: tabbed panes, MDI tabs, the tabs of tabbed docking bars and of
// property sheets. This first cut holds what the visual manager reads to draw a tab strip: the tab style and
// where the strip lies, the tabs with their labels, images, colours and close buttons, display order, and the
// flags of the looks.
//   CUIXBaseTabWnd
#pragma once
#include "UIXWnd.h"

#include <afxcmn.h>

#include <vector>

class CUIXBaseTabWnd : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXBaseTabWnd)
public:
    // Tab styles: the shape each tab is drawn in.
    enum Style
    {
        style3D = 0,               // rectangular 3D tabs
        styleFlat = 1,             // trapezoids
        styleFlatSharedScroll = 2, // trapezoids sharing the strip with a horizontal scroll bar
        style3DScroll = 3,         // 3D tabs with scroll buttons
        styleSlantedColored = 4,   // slanted left edge, each tab in its own colour
        styleSlanted = 5,          // slanted left edge on the active tab only
        styleRounded = 6,          // rounded sides
        styleRoundedScroll = 7,    // rounded sides with scroll buttons
        styleColorStrip = 8        // no outline; a strip of the tab's colour along the strip side
    };
    // Where the strip lies: above or below the pages.
    enum Location { locationBottom = 0, locationTop = 1 };

    // Space between a tab's edges and its image.
    static const int imageMargin = 4;

    CUIXBaseTabWnd();
    virtual ~CUIXBaseTabWnd();

    // Appends a tab; answers its index.
    int AddTab(LPCTSTR lpszLabel, int nImage = -1, HICON hIcon = NULL);
    int GetTabsNum() const { return (int)tabs.size(); }
    BOOL GetTabRect(int iTab, CRect& rect) const;
    void SetTabRect(int iTab, const CRect& rect);
    int GetActiveTab() const { return activeTab; }
    void SetActiveTab(int iTab) { activeTab = iTab; }

    BOOL IsStyle1or2() const { return style == styleFlat || style == styleFlatSharedScroll; }
    BOOL IsStyle4() const { return style == styleSlantedColored; }
    BOOL IsStyle5() const { return style == styleSlanted; }
    BOOL IsStyle6or7() const { return style == styleRounded || style == styleRoundedScroll; }
    BOOL IsStyle8() const { return style == styleColorStrip; }

    int GetTabsHeight() const { return tabsHeight; }
    void GetTabsRect(CRect& rect) const { rect = tabsRect; }
    // The area of the pages below (or above) the strip.
    void GetWndArea(CRect& rect) const { rect = wndArea; }
    int GetTabBorderSize() const { return tabBorderSize; }

    // -1 for a tab without its own colour (or no such tab).
    COLORREF GetTabBkColor(int iTab) const;
    void SetTabBkColor(int iTab, COLORREF color);
    COLORREF GetTabTextColor(int iTab) const;
    void SetTabTextColor(int iTab, COLORREF color);
    BOOL GetTabLabel(int iTab, CString& strLabel) const;
    void SetTabLabel(int iTab, LPCTSTR lpszLabel);
    // The tab's index in the image list, -1 for none.
    UINT GetTabIcon(int iTab) const;
    HICON GetTabHicon(int iTab) const;
    void SetTabIcon(int iTab, int nImage, HICON hIcon = NULL);
    BOOL HasImage(int iTab) const;
    CSize GetImageSize() const;
    CImageList* GetImageList() const { return imageList; }
    void SetImageList(CImageList* pImages, CSize sizeImage);

    // Display order: the tab shown first, and whether a tab is it.
    int GetFirstTabInOrder() const;
    BOOL IsFirstTab(int iTab) const { return iTab >= 0 && iTab == GetFirstTabInOrder(); }
    // The tab shown just before the tab, -1 for the first one.
    int GetPreviousTabInOrder(int iTab) const;
    void SetTabsOrder(const std::vector<int>& order) { tabOrder = order; }

    BOOL HasTabCloseButton() const { return tabCloseButtons; }
    // The close button of the tab with its highlighted and pressed states; FALSE when the tab has none.
    BOOL GetTabRectEx(int iTab, CRect& rectClose, BOOL& bHighlighted, BOOL& bPressed) const;
    void SetTabCloseButton(int iTab, const CRect& rectClose, BOOL bHighlighted = FALSE, BOOL bPressed = FALSE);

    int style;
    int location;           // locationTop or locationBottom
    CRect tabsRect;         // the strip
    CRect wndArea;          // the pages
    int tabsHeight;
    int tabBorderSize;
    int activeTab;
    BOOL tabCloseButtons;   // tabs carry close buttons
    BOOL labelsNoPrefix;    // labels are drawn without prefix processing
    BOOL upperCaseLabels;
    BOOL scaleIcons;        // icons are drawn at the image size
    BOOL dialogColors;      // property-sheet tabs: button colours outside visual-manager mode
    BOOL keepBorder;        // the frame line runs to the frame's end

protected:
    struct Tab
    {
        CString label;
        int image = -1;
        HICON icon = NULL;
        COLORREF bkColor = (COLORREF)-1;
        COLORREF textColor = (COLORREF)-1;
        CRect rect;
        CRect rectClose;
        BOOL closeHighlighted = FALSE;
        BOOL closePressed = FALSE;
    };
    const Tab* TabAt(int iTab) const;
    Tab* TabAt(int iTab);

    std::vector<Tab> tabs;
    std::vector<int> tabOrder; // empty: index order
    CImageList* imageList;
    CSize imageSize;
};
