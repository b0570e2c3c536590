// One task of a tasks pane group: a command, a label (no command) or a separator.
//   CUIXTasksPaneTask
#pragma once
#include <afxwin.h>

class CUIXTasksPaneGroup;

class CUIXTasksPaneTask : public CObject
{
public:
    CUIXTasksPaneTask(CUIXTasksPaneGroup* pGroup, LPCTSTR lpszName, int nImage = -1, UINT uiCommandID = 0);
    virtual ~CUIXTasksPaneTask();

    CUIXTasksPaneGroup* group;
    CRect rect;
    CString name;
    int imageIndex;    // -1: no image
    UINT commandId;    // 0: a label
    BOOL enabled;
    BOOL isSeparator;
    BOOL isBold;
    COLORREF textColor;    // -1: the look's default
    COLORREF hotTextColor; // -1: the look's default
};
