// TarnwickApp.h - the application object: start-up (platform services, the registry key, the class library's
// managers, the single-document template, the main window shown maximised and the open command run at once, so
// the source selection is the first thing the user sees) and the About box.
//   CTarnwickApp
#pragma once
#include <afxwinappex.h>

class CTarnwickApp : public CWinAppEx
{
public:
    CTarnwickApp();

    // The id of the main window's look and whether the toolbar has high-colour images (always).
    UINT m_nAppLook;
    BOOL m_bHiColorIcons;

    virtual BOOL InitInstance() override;
    virtual void PreLoadState() override;

    // The start-up sequence; FALSE ends the process.
    BOOL InitializeApplication();
    // The script pane's context menu, registered under the name "Edit".
    void RegisterContextMenus();

protected:
    // OLE for the thread; FALSE when the libraries could not be started. Virtual for the tests of the failure.
    virtual BOOL InitializeOle();

    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpTooltips();
};
