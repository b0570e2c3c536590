// afxadv.h - advanced application support of the class-library layer.
//   CRecentFileList: the most-recently-used file list kept in the application's settings
#pragma once

#include "afxwin.h"

class CRecentFileList
{
public:
    // nStart: the first command id of the list's menu items; lpszSection and lpszEntryFormat ("File%d") name
    // the settings; nSize the most entries kept; nMaxDispLen the longest name shown in a menu.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }

    // Puts the path at the top; a path already in the list moves up.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    enum { AFX_ABBREV_FILENAME_LEN = 30 };

    int m_nSize;
    CString* m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;   // the text of the menu item before the list replaced it
};
