// One task of a tasks pane group: a command link, a label (no command), a separator or a child window.
//   CUIXTasksPaneTask
#pragma once
#include <afxwin.h>

class CUIXTasksPane;
struct UIX_ACCESSIBILITY_DATA;

class CUIXTasksPaneGroup;

class CUIXTasksPaneTask : public CObject
{
public:
    CUIXTasksPaneTask(CUIXTasksPaneGroup* pGroup, LPCTSTR lpszName, int nImage = -1, UINT uiCommandID = 0,
                      DWORD_PTR dwUserData = 0, HWND hwndTask = NULL, BOOL bAutoDestroy = FALSE,
                      int nWindowHeight = 0);
    virtual ~CUIXTasksPaneTask();

    // Describes the task to accessibility clients (name, role, state, location on the screen).
    virtual void FillAccData(CUIXTasksPane* pPane, UIX_ACCESSIBILITY_DATA& data) const;

    CUIXTasksPaneGroup* group;
    CString name;
    int imageIndex;    // -1: no image
    UINT commandId;    // 0: a label
    DWORD_PTR userData;
    HWND window;       // a window task shows this window instead of text
    BOOL autoDestroy;  // goes with the window; the pane does not read it
    CRect rect;
    BOOL visible;
    BOOL enabled;
    int windowHeight;
    int windowWidth;   // 0: the full width
    int windowAlign;   // 0 none, 1 left, 2 right, 3 centre
    BOOL isSeparator;
    BOOL isBold;       // the look draws the text bold
    COLORREF textColor;    // -1: the look's default
    COLORREF hotTextColor; // -1: the look's default
};
