// Accelerator texts.
#include "UIXKeyHelper.h"

#include <cwctype>

// Builds an accelerator's display text from modifier flags first, in the fixed order Ctrl, Shift,
// Alt, then the key itself. Virtual keys and modifiers get their names from the keyboard layout,
// while character entries are appended as they are. A NULL entry gives an empty text.
void CUIXKeyHelper::Format(CString& str) const
{
    str.Empty();
    if (m_lpAccel == NULL)
        return;
    if (m_lpAccel->fVirt & FCONTROL)
        str += GetKeyName(VK_CONTROL) + _T("+");
    if (m_lpAccel->fVirt & FSHIFT)
        str += GetKeyName(VK_SHIFT) + _T("+");
    if (m_lpAccel->fVirt & FALT)
        str += GetKeyName(VK_MENU) + _T("+");
    if (m_lpAccel->fVirt & FVIRTKEY)
        str += GetKeyName(m_lpAccel->key);
    else if (m_lpAccel->key != 27)
        str += (TCHAR)(BYTE)m_lpAccel->key;
}

CString CUIXKeyHelper::GetKeyName(UINT uiVirtKey)
{
    if (uiVirtKey == VK_PAUSE)
        return _T("Pause");
    UINT uiScan = ::MapVirtualKeyEx(uiVirtKey, 0, ::GetKeyboardLayout(0));
    // Scan code from bit 16 and a repeat count of 1, as in a key message's lParam, which
    // GetKeyNameText expects.
    LONG lParam = (LONG)((uiScan << 16) + 1);
    // Page Up to Help sit on the extended keys; without the bit the layout names their keypad twins.
    if (uiVirtKey >= 0x21 && uiVirtKey <= 0x2F)
        lParam |= 0x01000000;
    TCHAR szName[50] = {0};
    ::GetKeyNameText(lParam, szName, 50);
    CString strName(szName);
    strName.MakeLower();
    // Only the first lower-case letter is raised: "page down" becomes "Page down".
    for (int i = 0; i < strName.GetLength(); i++) {
        if (std::iswlower(strName[i])) {
            strName.SetAt(i, (TCHAR)std::towupper(strName[i]));
            break;
        }
    }
    return strName;
}
