// DlgSavingMode.h - "Migration Options" (template 330), run by the save command before anything is written: the
// destination ("Azure SQL", "Amazon RDS" or "Batch File"), for a server its name and the login, the server's
// databases listed by "Connect Now" and the target database, for a batch file the saving folder. OK asks the main
// window to connect (UWM_CONNECT_TARGET) and closes only when it did; for a batch file it closes once the folder is
// good. The template also holds Windows authentication and a typed database name, both hidden, whose handlers work
// the same when they are shown.
//
// The main frame keeps one instance for the whole run of the program, so the server and user name are offered
// again at the next save. The password is not kept: it lives in the dialog only while the dialog runs.
//   CDlgSavingMode
#pragma once
#include "BannerBitmap.h"
#include "ConnectionString.h"
#include "MYUIXURLLinkButton.h"
#include "StaticLink.h"
#include "WhiteBackground.h"
#include "resource.h"

#include <afxwin.h>

#include <initializer_list>

class CDlgSavingMode : public CDialog
{
public:
    enum { IDD = IDD_MIGRATION_OPTIONS };
    // The destination radio group: "Azure SQL", "Batch File", or neither (then "Amazon RDS" is the one checked).
    enum { destinationNone = -1, destinationSql = 0, destinationBatchFile = 1 };
    // The authentication radio group.
    enum { authenticationNone = -1, authenticationServer = 0, authenticationWindows = 1 };
    // A batch file's saving folder may be at most this long, with its final backslash.
    static const int kMaxSavingFolderLength = 180;

    // What a failed listing of the server's databases tells the user: what to do about it, in words the SQLSTATE of
    // the driver's text (strDriverText, "SQLSTATE: IM002 ErrMsg: ...") chooses, then the driver's own text.
    static CString ListingFailureText(const CString& strServer, const CString& strDriverText);

    explicit CDlgSavingMode(CWnd* pParent = NULL);
    virtual ~CDlgSavingMode();

    // The password is wiped when the modal run ends, however it ends.
    virtual INT_PTR DoModal() override;

    CString GetServerName() const { return m_strServerName; }
    CString GetDatabaseName() const { return m_strDatabaseName; }
    CString GetUser() const { return m_strUser; }
    // Empty once the dialog has closed.
    CString GetPassword() const { return m_strPassword; }
    CString GetSaveFolder() const { return m_strSaveFolder; }
    int GetDestination() const { return m_nDestination; }
    int GetAuthentication() const { return m_nAuthentication; }
    BOOL IsBatchFileDestination() const { return m_nDestination == destinationBatchFile; }
    // What the main window connects with while it answers UWM_CONNECT_TARGET (the export's one builder makes the
    // connection string of it).
    ST_TargetLogin GetTargetLogin() const;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // Ctrl+A selects the whole text of the edit that has the focus.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnAzureSql();
    afx_msg void OnBatchFile();
    afx_msg void OnAmazonRds();
    afx_msg void OnServerAuthentication();
    afx_msg void OnWindowsAuthentication();
    afx_msg void OnBrowseSavingFolder();
    afx_msg void OnHelpLink();
    afx_msg void OnDatabaseInfo();
    afx_msg void OnConnectNow();
    afx_msg void OnConfirm();
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The controls of the destination: the server's for SQL, the saving folder's for a batch file.
    void SwitchDestination(BOOL bSql);
    // "Amazon RDS" checked instead of "Azure SQL", with the server's controls.
    void ChooseAmazonRds();
    void EnableLogin(BOOL bEnable);
    // Connect Now and the list of the server's databases.
    void EnableServerListing(BOOL bEnable);
    void EnableControls(std::initializer_list<UINT> ids, BOOL bEnable);
    void EmptyLoginEdits();
    BOOL IsServerAuthentication() const { return IsDlgButtonChecked(IDC_AUTH_SERVER) == BST_CHECKED; }
    // The checks of Connect Now on the server and the login; FALSE after showing the first failure's message.
    BOOL CheckLoginForListing();
    // The server's databases into the list, through the catalog query and else the driver's browse answer.
    BOOL ListServerDatabases();
    BOOL ConfirmBatchFile();
    // The saving folder does not exist: asks whether to make it and makes it; FALSE when it was not made.
    BOOL OfferToCreateFolder();
    BOOL ConfirmSqlTarget();

    CString m_strServerName;
    CString m_strDatabaseName;
    CString m_strUser;
    CString m_strPassword;
    int m_nDestination;
    int m_nAmazonRds;
    int m_nAuthentication;
    CMYUIXURLLinkButton m_helpLink;
    CString m_strSaveFolder;
    HICON m_hInfoIcon;
    CBannerBitmap m_banner;
    CWhiteBackground m_background;
    CStaticLink m_databaseInfo;
    CComboBox m_databaseList;
};
