// One tab of a tab window: its label, image or icon, colours, place in the strip, close button and the window it
// shows. Made and owned by the tab window; the window it shows is not owned.
//   CUIXTabInfo
#pragma once
#include <afxwin.h>

class CUIXTabInfo : public CObject
{
public:
    CUIXTabInfo(const CString& strLabel, UINT uiIcon, CWnd* pWnd, int iTabID, BOOL bDetachable);
    virtual ~CUIXTabInfo();

    // Replaces the icon by a copy of hIcon (NULL: none); the grey copy goes with the old icon.
    void SetIcon(HICON hIcon);

    CString label;
    UINT icon;             // index into the window's image list; -1: none
    HICON hIcon;           // owned copy
    HICON hGrayIcon;       // owned, made on demand
    CRect rect;            // in the tab window's client coordinates
    BOOL visible;
    CWnd* wnd;
    BOOL isListView;       // the window is a "SysListView32"
    int fullWidth;         // the width the whole label needs
    int tabID;
    COLORREF textColor;    // -1: default
    COLORREF bkColor;      // -1: default or automatic
    BOOL iconOnly;
    BOOL alwaysShowToolTip;
    BOOL detachable;
    BOOL newTabPseudoTab;  // the trailing "new tab" button
    CRect rectClose;
    BOOL closeHighlighted;
    BOOL closePressed;

    // Layout memos: the label's width as last measured (in that font, for that text), and the rectangles the
    // two tooltips were last given for the tab, so that an unchanged layout costs no measuring and no messages.
    int textWidth;
    HFONT textFont;
    CString textLabel;
    CRect toolRect;
    CRect closeToolRect;
};
