// The customize sheet's Keyboard page: the keys an accelerator table (the frame's, or a document template's)
// binds to a command, typed into a capturing edit, assigned and removed. Every change builds a new table from the
// page's working copy and installs it through the keyboard manager at once.
//   CKeyAssign        - the edit that turns the keys pressed in it into one accelerator entry
//   CUIXKeyboardPage  - the page
#pragma once
#include <afxdlgs.h>

#include "UIXKeyHelper.h"

class CUIXToolbarButton;
class CUIXToolbarCustomize;

class CKeyAssign : public CEdit
{
public:
    CKeyAssign();
    virtual ~CKeyAssign();

    // Modifiers pressed alone show as "Shift+" and leave the entry incomplete; the first other key pressed
    // completes it. A plain Tab goes on to the dialog, a plain Escape clears the entry.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Forgets the entry; the text becomes empty.
    void ResetKey();
    // Sets or clears one of the entry's flag bits.
    void SetAccelFlag(BYTE bFlag, BOOL bOn);

    BOOL IsKeyDefined() const { return keyDefined; }
    const ACCEL& GetAccel() const { return accel; }

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    // A non-modifier key has been pressed: the entry is complete.
    BOOL keyDefined;
    ACCEL accel;
    CUIXKeyHelper keyHelper;
    // Entered with the mouse, or the key that brought the focus here has been swallowed.
    BOOL focused;
};

class CUIXKeyboardPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXKeyboardPage)
public:
    // bAutoSet: the document templates' tables are offered beside the frame's.
    CUIXKeyboardPage(CFrameWnd* pParentFrame = NULL, BOOL bAutoSet = FALSE);
    virtual ~CUIXKeyboardPage();

    // The name of the category that holds every command.
    void SetAllCommandsName(LPCTSTR lpszName) { allCommandsName = lpszName; }

    // The entries of the table being edited, as the page shows them.
    const ACCEL* GetWorkingCopy() const { return workingCopy; }
    int GetEntryCount() const { return entryCount; }
    // The entry selected in the current keys list; NULL when none is.
    const ACCEL* GetSelectedEntry() const { return selectedEntry; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeViewType();
    afx_msg void OnSelchangeCommandsList();
    afx_msg void OnSelchangeCurrentKeysList();
    afx_msg void OnUpdateNewShortcutKey();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();
    DECLARE_MESSAGE_MAP()

    // Lists the entry's text in the current keys list, the entry as its data.
    void AddKeyEntry(ACCEL* pEntry);

    CStatic assignedToTitle;
    CKeyAssign newKeyEdit;
    CComboBox viewList;
    CStatic viewIcon;
    CButton removeButton;
    CListBox currentKeysList;
    CListBox commandsList;
    CComboBox categoryList;
    CButton assignButton;
    CString description;
    CString assignedTo;

    HACCEL accelTable;
    // Owned; the entries of the selected view's table, edited by Assign and Remove.
    LPACCEL workingCopy;
    int entryCount;
    CMultiDocTemplate* selectedTemplate;
    CUIXToolbarButton* selectedButton;
    // Points into the working copy, or NULL.
    LPACCEL selectedEntry;
    CFrameWnd* parentFrame;
    BOOL autoSet;
    CString allCommandsName;
    BOOL alreadyDefined;

private:
    CUIXToolbarCustomize* GetSheet() const;
    // Installs the working copy as the selected view's table.
    void InstallWorkingCopy();
    // The working copy becomes pNew (nNewCount entries): the current keys list and the selected entry follow
    // every entry that moved (map gives each old index its new one, -1 for an entry left out) and the old copy is
    // freed.
    void ReplaceWorkingCopy(LPACCEL pNew, int nNewCount, const int* map);
    void FreeWorkingCopy();
};
