// What the guide's frames share: their bars and panes docked as the guide docks them, and the MDI frame's
// documents opened by name with its tab menu and the moves of the active document between tab groups that the
// menu's commands make.
//   kFirstPaneColour, kSecondPaneColour - the colours of the panes' contents
//   DockBarsAndPanes        - the menu bar and the toolbar docked at the top, the panes made and docked at the sides
//   ShowTabGroupMenu        - the tab menu of the MDI frame (its ShowMDITabContextMenu)
//   MoveToNewTabGroup, MoveToNeighbourTabGroup - what the tab menu's commands do
//   CGuideMDIFrame          - the MDI frame's bars, panes, documents by name and tab menu, under the program's own
#pragma once

#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"

#include "minimal_content.h"
#include "minimal_res.h"

// The colours of the panes' contents.
inline constexpr COLORREF kFirstPaneColour = RGB(250, 230, 160);
inline constexpr COLORREF kSecondPaneColour = RGB(170, 220, 250);

// The frame's docking once it has made its menu bar and toolbar: docking on every side of the frame and of both
// bars, the menu bar and then the toolbar docked at the top; then the pane "First" (id nFirstID) at the left and
// "Second" (id nFirstID + 1) at the right are made at the size given and docked. FALSE when a pane cannot be made.
// The frame is a CUIXFrameWnd or a CUIXMDIFrameWnd.
template <class TFrame>
BOOL DockBarsAndPanes(TFrame& frame, CUIXMenuBar& menuBar, CUIXToolBar& toolBar, CContentPane& firstPane,
                      CContentPane& secondPane, UINT nFirstID = IDC_FIRST_PANE, CSize size = CSize(200, 300))
{
    frame.EnableDocking(CBRS_ALIGN_ANY);
    menuBar.EnableDocking(CBRS_ALIGN_ANY);
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&menuBar);
    frame.DockControlBar(&toolBar);
    // A pane paints only its caption and borders: its content fills the rest.
    if (!firstPane.Create(&frame, _T("First"), nFirstID, CBRS_LEFT, kFirstPaneColour, size) ||
        !secondPane.Create(&frame, _T("Second"), nFirstID + 1, CBRS_RIGHT, kSecondPaneColour, size))
        return FALSE;
    firstPane.EnableDocking(CBRS_ALIGN_ANY);
    secondPane.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&firstPane);
    frame.DockControlBar(&secondPane);
    return TRUE;
}

// The menu of a tab (a right click on a tab first makes its document the active one, and a tab dropped where it
// makes no group shows it too), which the frame's ShowMDITabContextMenu shows: the moves the client area allows
// for the active document's group (ID_WINDOW_NEW_VERT_GROUP to ID_WINDOW_MOVE_NEXT_GROUP). It is a library popup
// menu owned by the frame, so its commands reach the frame's handlers as any menu's do; the popup keeps an item
// enabled only while the frame has a handler for its command. FALSE, and no menu, when the client area allows no
// move, or for the tab of a pane shown as a document: the frame then shows the library's own menu (its base
// ShowMDITabContextMenu), whose "Tabbed Document" makes the document a pane again.
inline BOOL ShowTabGroupMenu(CWnd& frame, CPoint point, DWORD dwAllowedItems)
{
    if (dwAllowedItems & CUIXMainClientAreaWnd::itemTabbedDocument)
        return FALSE;
    const struct
    {
        DWORD item;
        UINT command;
        LPCTSTR text;
    } entries[] = {
        {CUIXMainClientAreaWnd::itemNewVerticalGroup, ID_WINDOW_NEW_VERT_GROUP, _T("New &Vertical Tab Group")},
        {CUIXMainClientAreaWnd::itemNewHorizontalGroup, ID_WINDOW_NEW_HORZ_GROUP, _T("New Hori&zontal Tab Group")},
        {CUIXMainClientAreaWnd::itemMoveToPrevGroup, ID_WINDOW_MOVE_PREV_GROUP, _T("Move to P&revious Tab Group")},
        {CUIXMainClientAreaWnd::itemMoveToNextGroup, ID_WINDOW_MOVE_NEXT_GROUP, _T("Move to Ne&xt Tab Group")},
    };
    CMenu menu;
    menu.CreatePopupMenu();
    for (const auto& entry : entries) {
        if (dwAllowedItems & entry.item)
            menu.AppendMenu(MF_STRING, entry.command, entry.text);
    }
    if (menu.GetMenuItemCount() == 0)
        return FALSE;
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    return pPopup->Create(&frame, point.x, point.y, menu.Detach(), FALSE, TRUE);
}

// The tab menu's commands move the active document: into a new group on the right (bVertical) or bottom half of
// its group, as a tab dropped at the group's edge does, or into the group after (bNext) or before its group.
inline void MoveToNewTabGroup(CUIXMainClientAreaWnd& client, BOOL bVertical)
{
    CUIXTabWnd* pGroup = client.GetActiveChildGroup();
    if (pGroup == NULL)
        return;
    CRect rect;
    pGroup->GetWindowRect(rect);
    if (bVertical)
        rect.left = rect.CenterPoint().x;
    else
        rect.top = rect.CenterPoint().y;
    if (CUIXTabWnd* pNew = client.CreateAdjacentTabGroup(pGroup, rect, bVertical))
        client.MoveTabToGroup(pGroup, pNew, -1);
}

inline void MoveToNeighbourTabGroup(CUIXMainClientAreaWnd& client, BOOL bNext)
{
    CUIXTabWnd* pGroup = client.GetActiveChildGroup();
    if (pGroup == NULL)
        return;
    CUIXTabWnd* pTarget = NULL;
    if (bNext) {
        pTarget = client.GetNextTabGroup(pGroup);
    } else {
        for (POSITION pos = client.GetTabGroups().GetHeadPosition(); pos != NULL && pTarget == NULL;) {
            CUIXTabWnd* pBefore = (CUIXTabWnd*)client.GetTabGroups().GetNext(pos);
            if (client.GetNextTabGroup(pBefore) == pGroup)
                pTarget = pBefore;
        }
    }
    if (pTarget != NULL)
        client.MoveTabToGroup(pGroup, pTarget, -1);
}

// The guide's MDI frame without its menu and commands: a menu bar, a toolbar, a status bar and the two panes (the
// program makes and docks them in its OnCreate, DockBarsAndPanes for the docking), its documents opened by name,
// each in a window of the program's kind (MakeDocument), and the tab menu above. The program's message map gives
// the tab menu's commands their handlers (MoveToNewTabGroup, MoveToNeighbourTabGroup).
class CGuideMDIFrame : public CUIXMDIFrameWnd
{
public:
    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CContentPane firstPane;
    CContentPane secondPane;

    // Opens a document in a window of its own; the tab state's loading reopens its documents through this too.
    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject* /*pObj*/) override
    {
        CUIXMDIChildWnd* pChild = MakeDocument(lpcszDocName);
        if (pChild == NULL ||
            !pChild->Create(NULL, lpcszDocName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this))
            return NULL;
        return pChild;
    }
    // A second window on an open document: here simply another window on the same name.
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject* pObj) override
    {
        return CreateDocumentWindow(lpcszDocName, pObj);
    }
    // The menu of a tab: the moves of the active document between tab groups, or the library's own for the tab of a
    // pane shown as a document.
    BOOL ShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop) override
    {
        return ShowTabGroupMenu(*this, point, dwAllowedItems) ||
               CUIXMDIFrameWnd::ShowMDITabContextMenu(point, dwAllowedItems, bTabDrop);
    }

protected:
    // A new document window of the program's kind for the named document, not made yet (Create makes it); the
    // window deletes itself when it is destroyed.
    virtual CUIXMDIChildWnd* MakeDocument(LPCTSTR lpszName) = 0;
};
