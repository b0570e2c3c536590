// PageDlg2.h - "Select SQL Database" (template 311), the first window a user sees: the .MDF file, the folder for
// temporary files, the scan mode and the SQL Server version. Recover checks every input in a fixed order, each
// failure with its own message; the open command makes the temporary root afresh.
//   CPageDlg2
#pragma once
#include "BannerBitmap.h"
#include "MYUIXURLLinkButton.h"
#include "UIXButton.h"
#include "WhiteBackground.h"
#include "resource.h"

#include <afxdlgs.h>

// What the user chose at a Recover, for the page opened again after an open that showed no database.
struct ST_SourceChoice
{
    CString strMdfPath;
    // The folder for temporary files as the user gave it, without the temporary root's own folder name.
    CString strTempLocation;
    int nScanMode = 0;
    // The version radio that was checked, 0 for none.
    UINT nVersionRadio = 0;
    // Whether the version was left to automatic detection.
    bool bAutoDetectVersion = true;
};

class CPageDlg2 : public CPropertyPage
{
public:
    enum { IDD = IDD_SOURCE_SELECTION };
    // The version choice.
    enum { versionAutomatic = -1, version2000 = 0, version2005 = 1, version2008AndLater = 2 };
    // The scan mode.
    enum { scanStandard = 0, scanAdvanced = 1 };
    // The temporary root, with that folder name, may be at most this long.
    static const int kMaxTempRootLength = 200;

    CPageDlg2();

    // What the open command takes after Recover.
    const CString& GetMdfPath() const { return m_strMdfPath; }
    // The chosen location followed by "CorvaneTempData\" (the open command makes it afresh).
    const CString& GetTempFolder() const { return m_strTempFolder; }
    int GetVersionChoice() const { return m_nVersionChoice; }
    int GetScanMode() const { return m_nScanMode; }
    int GetRecordPageMapSwitch() const { return m_nRecordPageMapSwitch; }
    // Everything chosen at the last Recover.
    const ST_SourceChoice& GetChoice() const { return m_choice; }

    // Before DoModal: the page opens with the file, the folder, the scan mode and the version choice of that choice.
    void KeepChoice(const ST_SourceChoice& previous);
    // The same, with automatic detection unticked and the version radios ready, the radio chosen then checked.
    void ChooseVersionByHand(const ST_SourceChoice& previous);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    BOOL OnInitPage();

    afx_msg void OnBrowseMdf();
    afx_msg void OnBrowseTempFolder();
    afx_msg void OnHelpLink();
    afx_msg void OnRecover();
    afx_msg void OnAutoDetectVersion();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpFonts();
    void SetUpBrowseButton(CUIXButton& button, UINT nIDTooltip);
    void EnableVersionRadios(BOOL bEnable);
    // The checks of Recover on the paths, in their order; FALSE after showing the first failure's message.
    BOOL CheckMdfPath();
    BOOL CheckTempFolder();
    // The version radios' choice: 2000, 2005, 2008 and later (either of the two newest radios), or -1 for none.
    int ReadVersionRadios() const;
    // The version radio checked, 0 for none.
    UINT CheckedVersionRadio() const;
    void ApplyPreviousChoice();

    CString m_strMdfPath;
    CString m_strTempFolder;
    int m_nRecordPageMapSwitch;
    CWhiteBackground m_background;
    CMYUIXURLLinkButton m_helpLink;
    CUIXButton m_browseMdf;
    CUIXButton m_browseTempFolder;
    int m_nVersionChoice;
    int m_nScanMode;
    CBannerBitmap m_banner;
    int m_nScanModeRadio;
    ST_SourceChoice m_choice;
    // The page opens with m_choice.
    bool m_bKeepChoice;
};
