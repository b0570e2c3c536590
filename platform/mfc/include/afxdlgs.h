// afxdlgs.h - the standard dialogs and property sheets of the class-library layer.
//
// Classes: CCommonDialog, CFileDialog, CColorDialog, CFindReplaceDialog, CPrintDialog, CPropertyPage,
//          CPropertySheet.
//
// The standard dialogs run the system's dialogs (comdlg32) modally; CFindReplaceDialog is modeless and
// deletes its object when its window goes. Property pages work inside a CPropertySheet (the common
// control's property sheet, with each page attached to its object) and also on their own through DoModal.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <commdlg.h>

class CPropertySheet;

/////////////////////////////////////////////////////////////////////////////
// CCommonDialog: the base of the dialogs the system builds itself

class CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

    // The system's dialog procedure initialises its controls.
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
};

/////////////////////////////////////////////////////////////////////////////
// CFileDialog

class CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter is in the library's form: "Text (*.txt)|*.txt|All Files (*.*)|*.*||". With bVistaStyle the
    // shell's item dialog runs (IFileOpenDialog / IFileSaveDialog); when that cannot be created, and without
    // bVistaStyle, GetOpenFileName / GetSaveFileName do.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    virtual ~CFileDialog();

    // IDOK with the chosen name in m_ofn, IDCANCEL, or -1 when no dialog could be shown.
    virtual INT_PTR DoModal() override;

    CString GetPathName() const;    // the full path
    CString GetFileName() const;    // the name with its extension
    CString GetFileExt() const;     // the extension without the dot
    CString GetFileTitle() const;   // the name without its extension
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // Multiple selection (OFN_ALLOWMULTISELECT): the names one by one.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;
    BOOL IsVistaStyle() const { return m_bVistaStyle; }

    OPENFILENAME m_ofn;
    BOOL m_bOpenFileDialog;
    CString m_strFilter;            // the filter with '|' turned into zero characters
    TCHAR m_szFileTitle[64];
    TCHAR m_szFileName[_MAX_PATH];

protected:
    INT_PTR RunItemDialog(HWND hWndOwner, bool* pbUnavailable);
    INT_PTR RunClassicDialog();
    // Stores a chosen path (or several) in m_ofn's buffer as GetOpenFileName would.
    void StoreResult(const CString& path);
    void StoreMultipleResults(const CStringArray& paths);

    BOOL m_bVistaStyle;
    CString m_strDefExt;
    CString m_strResultBuffer;     // holds the names when they do not fit m_szFileName
};

/////////////////////////////////////////////////////////////////////////////
// CColorDialog

class CColorDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    virtual INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; m_cc.Flags |= CC_RGBINIT; }
    // The sixteen custom colours, shared by every colour dialog of the process.
    static COLORREF* PASCAL GetSavedCustomColors();

    CHOOSECOLOR m_cc;
};

/////////////////////////////////////////////////////////////////////////////
// CFindReplaceDialog: modeless; allocate it with new, it deletes itself when its window is destroyed

class CFindReplaceDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    CFindReplaceDialog();

    // The owner (pParentWnd, else the main window) receives the registered message FINDMSGSTRING.
    virtual BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = NULL,
                        DWORD dwFlags = FR_DOWN, CWnd* pParentWnd = NULL);
    // The dialog object behind an FINDMSGSTRING message's lParam.
    static CFindReplaceDialog* PASCAL GetNotifier(LPARAM lParam);

    CString GetReplaceString() const { return m_fr.lpstrReplaceWith; }
    CString GetFindString() const { return m_fr.lpstrFindWhat; }
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

    FINDREPLACE m_fr;

protected:
    virtual void PostNcDestroy() override;

    TCHAR m_szFindWhat[128];
    TCHAR m_szReplaceWith[128];
};

/////////////////////////////////////////////////////////////////////////////
// CPrintDialog

class CPrintDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    virtual ~CPrintDialog();

    virtual INT_PTR DoModal() override;
    // The default printer without showing anything; FALSE when there is none.
    BOOL GetDefaults();
    // A DC of the chosen printer; the caller deletes it.
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
    LPDEVMODE GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;

    PRINTDLG m_pd;
};

/////////////////////////////////////////////////////////////////////////////
// CPropertyPage

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = 0);
    virtual ~CPropertyPage();

    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);

    // The page on its own, as a modal dialog: a child-style page template is shown as a pop-up with a
    // caption, and OK and Cancel end the dialog.
    virtual INT_PTR DoModal() override;

    void CancelToClose();
    void SetModified(BOOL bChanged = TRUE);
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

    // Sheet notifications
    virtual BOOL OnSetActive();      // refreshes the controls (UpdateData(FALSE)) after the first activation
    virtual BOOL OnKillActive();     // validates (UpdateData(TRUE)); FALSE keeps the page
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL OnApply();          // OnOK, then TRUE
    virtual void OnReset();          // OnCancel
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();  // 0: the previous page, -1: stay, or a page's template id
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();   // FALSE keeps the wizard open

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETPAGE m_psp;
    CString m_strCaption;
    BOOL m_bFirstSetActive;

protected:
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The sheet that holds this page, NULL when the page runs on its own.
    CPropertySheet* GetParentSheet() const;

    afx_msg LRESULT HandlePageInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bStandalone;
    BOOL m_bCreationHooked;

    friend UINT CALLBACK AfxPropPageCallback(HWND, UINT, LPPROPSHEETPAGE);

private:
    void CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption);
};

/////////////////////////////////////////////////////////////////////////////
// CPropertySheet

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CPropertySheet();

    void Construct(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    // Modeless; dwStyle (DWORD)-1 means a visible pop-up with caption and system menu.
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // Modal: IDOK, IDCANCEL, ID_WIZFINISH or what EndDialog was given; -1 when the sheet could not be made.
    virtual INT_PTR DoModal();

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    // Posted, as the control expects: the buttons change once the current message is done.
    void SetWizardButtons(DWORD dwFlags) { ::PostMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, dwFlags); }
    void SetFinishText(LPCTSTR lpszText) { ::SendMessage(m_hWnd, PSM_SETFINISHTEXT, 0, (LPARAM)lpszText); }
    BOOL PressButton(int nButton) { return ::PostMessage(m_hWnd, PSM_PRESSBUTTON, nButton, 0); }
    void EndDialog(int nEndID);
    void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    BOOL IsModeless() const { return m_bModeless; }

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL ContinueModal() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    PROPSHEETHEADER m_psh;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bStacked;
    BOOL m_bModeless;

protected:
    // Copies the pages' records into one array for the property sheet (m_psh.ppsp).
    virtual void BuildPropPageArray();
    BOOL CreateSheetWindow(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle);
    // A modeless sheet has no OK, Cancel, Apply or Help: they are hidden and their area cut off.
    void RemoveStandardButtons();

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CPtrArray m_pages;
    BYTE* m_pPageArray;            // the pages' records, packed as the control reads them

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
};

UINT CALLBACK AfxPropPageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGE pPropPage);
