// PellamDockView.h - a dockable report pane: a three-column report grid under a one-button toolbar that saves the
// grid as an HTML page in a folder the user chooses and opens it. The main frame keeps one as a member without
// creating its window.
//   CPellamDockView
#pragma once
#include "ClassToolBar.h"
#include "UIXGridCtrlEx.h"

#include <afxdockablepane.h>

class CPellamDockView : public CDockablePane
{
public:
    static constexpr int kToolBarHeight = 25;
    // The page's name in the chosen folder; "(n)" goes before ".html" while a file of the name exists.
    static const TCHAR kReportName[];
    static const TCHAR kReportExtension[];

    CPellamDockView();
    virtual ~CPellamDockView();

    CUIXGridCtrlEx& GetGrid() { return m_wndGrid; }
    CClassToolBar& GetToolBar() { return m_wndToolBar; }

    // The first free name for the page in the folder (which ends with a backslash).
    static CString MakeReportPath(const CString& strFolder);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSaveHtmlReport();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateGrid();
    BOOL CreateToolBar();

    CUIXGridCtrlEx m_wndGrid;
    CClassToolBar m_wndToolBar;
};
