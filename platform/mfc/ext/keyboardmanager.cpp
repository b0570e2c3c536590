// CKeyboardManager: the shortcut text of a command from a frame's accelerator table.
#include "afxkeyboardmanager.h"

#include <vector>

// Turns a command ID into shortcut text such as Ctrl+S by searching the frame's default
// accelerator table. FindDefaultAccelerator copies the table, takes the first entry for the
// command and writes its modifiers, then its key. VirtualKeyName supplies the name when the entry
// holds a virtual key rather than a character.
CKeyboardManager* afxKeyboardManager = NULL;

CKeyboardManager::CKeyboardManager()
{
}

CKeyboardManager::~CKeyboardManager()
{
}

// The name of a virtual key as shortcuts show it.
static CString VirtualKeyName(WORD wKey)
{
    CString strName;
    // Virtual key codes of digits and letters equal their character codes.
    if ((wKey >= '0' && wKey <= '9') || (wKey >= 'A' && wKey <= 'Z')) {
        strName = (TCHAR)wKey;
    } else if (wKey >= VK_F1 && wKey <= VK_F24) {
        // The function keys are numbered in sequence: VK_F5 is four above VK_F1, which gives F5.
        strName.Format(_T("F%d"), wKey - VK_F1 + 1);
    } else {
        static const struct { WORD wKey; LPCTSTR lpszName; } names[] = {
            { VK_BACK, _T("Backspace") }, { VK_TAB, _T("Tab") }, { VK_RETURN, _T("Enter") }, { VK_ESCAPE, _T("Esc") },
            { VK_SPACE, _T("Space") }, { VK_PRIOR, _T("PgUp") }, { VK_NEXT, _T("PgDn") }, { VK_END, _T("End") },
            { VK_HOME, _T("Home") }, { VK_LEFT, _T("Left") }, { VK_UP, _T("Up") }, { VK_RIGHT, _T("Right") },
            { VK_DOWN, _T("Down") }, { VK_INSERT, _T("Ins") }, { VK_DELETE, _T("Del") },
        };
        for (const auto& entry : names) {
            if (entry.wKey == wKey)
                return entry.lpszName;
        }
        TCHAR szName[64];
        // GetKeyNameText expects the scan code in bits 16 to 23, as in the lParam of a key
        // message. If it finds no name, the result stays empty.
        LONG lScan = (LONG)::MapVirtualKey(wKey, MAPVK_VK_TO_VSC) << 16;
        if (::GetKeyNameText(lScan, szName, _countof(szName)) > 0)
            strName = szName;
    }
    return strName;
}

BOOL CKeyboardManager::FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pWndFrame, BOOL)
{
    str.Empty();
    HACCEL hAccel = pWndFrame != NULL ? pWndFrame->GetDefaultAccelerator() : NULL;
    // With a NULL buffer the call just returns the number of entries, which sizes the vector
    // below.
    int nCount = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, NULL, 0) : 0;
    if (nCount <= 0)
        return FALSE;
    std::vector<ACCEL> table((size_t)nCount);
    nCount = ::CopyAcceleratorTable(hAccel, table.data(), nCount);
    for (int i = 0; i < nCount; i++) {
        const ACCEL& accel = table[(size_t)i];
        // Later entries for the same command are ignored, so the table's order decides which
        // shortcut is shown.
        if (accel.cmd != uiCmd)
            continue;
        if (accel.fVirt & FCONTROL)
            str += _T("Ctrl+");
        if (accel.fVirt & FSHIFT)
            str += _T("Shift+");
        if (accel.fVirt & FALT)
            str += _T("Alt+");
        if (accel.fVirt & FVIRTKEY)
            str += VirtualKeyName(accel.key);
        else
            str += (TCHAR)accel.key;
        return TRUE;
    }
    return FALSE;
}
