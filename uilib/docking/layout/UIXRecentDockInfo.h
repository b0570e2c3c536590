// Where a bar was last: its floating rectangle, the side, dock bar and row it last sat in, and for each of its
// two kinds of container place (the dock site's layout and a multi mini frame's) the rectangle, share and
// neighbours it had there. One record is embedded in every CUIXControlBar and lives as long as the bar.
//   CUIXRecentContainerInfo, CUIXRecentDockInfo
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBarContainer;
class CUIXControlBar;
class CUIXDockingControlBar;
class CUIXDockBar;
class CUIXDockBarRow;
class CUIXMiniFrameWnd;
class CUIXSlider;

class CUIXRecentContainerInfo : public CObject
{
public:
    CUIXRecentContainerInfo();

    // Takes the other record's place (not its left-part flag).
    virtual void SetInfo(const CUIXRecentContainerInfo& other);
    // Takes every field of the other record, without touching the nodes' reference counts.
    void Copy(const CUIXRecentContainerInfo& other);
    // Records the node that holds the pane (or the tabbed bar it belongs to): the node gains a reference, the
    // nodes recorded before lose theirs.
    void StoreDockInfo(CUIXBarContainer* pContainer, CUIXControlBar* pBar, CUIXControlBar* pTabbedBar = NULL);
    // The recorded nodes lose their references (the record goes).
    void ReleaseContainers();

    // The bar's window rectangle when the place was stored (the caller converts it).
    CRect rect;
    int percent;
    BOOL leftPart;
    // The panes that shared the container manager with the bar, in their order.
    CList<HWND, HWND> recentBars;
    // The container nodes that held the bar and the tabbed bar it belonged to; counted references.
    CUIXBarContainer* recentContainer;
    CUIXBarContainer* recentTabContainer;
};

class CUIXRecentDockInfo : public CObject
{
public:
    explicit CUIXRecentDockInfo(CUIXControlBar* pOwner);

    // Takes the other record's docked place (bDocked) or its floating place.
    virtual void SetInfo(BOOL bDocked, const CUIXRecentDockInfo& other);
    // Takes every place of the other record; the owner stays.
    void Copy(const CUIXRecentDockInfo& other);
    // Records the node that holds the owner (a docking pane) in a multi mini frame, or in the dock site's tree of
    // its default slider (or of the tabbed bar's).
    void StoreDockInfo(CUIXBarContainer* pContainer, CUIXDockingControlBar* pTabbedBar = NULL);
    // Gives back the references held to the trees and the floating frame the bar lay in, as the bar goes: a tree or
    // floating frame that waited only for it goes too, unless another record still waits there.
    void ReleasePlaces();
    CUIXBarContainer* GetRecentContainer(BOOL bDocked) { return Record(bDocked).recentContainer; }
    CUIXBarContainer* GetRecentTabContainer(BOOL bDocked) { return Record(bDocked).recentTabContainer; }

    // The record of the dock site's layout (bDocked) or of a multi mini frame's.
    CUIXRecentContainerInfo& Record(BOOL bDocked) { return bDocked ? dockedInfo : floatingInfo; }
    CRect* GetRecentDockedRect(BOOL bDocked) { return &Record(bDocked).rect; }
    int GetRecentDockedPercent(BOOL bDocked) { return Record(bDocked).percent; }
    BOOL IsRecentLeftBar(BOOL bDocked) { return Record(bDocked).leftPart; }
    CList<HWND, HWND>& GetRecentListOfBars(BOOL bDocked) { return Record(bDocked).recentBars; }
    void SaveListOfRecentBars(const CList<HWND, HWND>& lstBars, BOOL bDocked);
    // The slider last docked by, NULL when its window is gone.
    CUIXSlider* GetRecentDefaultSlider() const;

    // Screen coordinates.
    CRect recentFloatingRect;
    DWORD recentFrameAlignment;
    int recentRowIndex;
    CUIXDockBar* recentDockBar;
    CUIXDockBarRow* recentDockBarRow;
    HWND recentDefaultSlider;
    HWND recentMiniFrame;
    CUIXRecentContainerInfo dockedInfo;
    CUIXRecentContainerInfo floatingInfo;
    CUIXControlBar* owner;
};
