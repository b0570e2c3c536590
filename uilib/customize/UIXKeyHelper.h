// The display text of an accelerator entry, such as "Ctrl+Shift+F5", with the key names of the current
// keyboard layout.
//   CUIXKeyHelper
#pragma once
#include <afxwin.h>

class CUIXKeyHelper : public CObject
{
public:
    explicit CUIXKeyHelper(const ACCEL* lpAccel = NULL) : m_lpAccel(lpAccel) {}
    virtual ~CUIXKeyHelper() {}

    void Format(CString& str) const;

private:
    // The layout's name of the key, lower case with its first letter in capitals ("Page down").
    static CString GetKeyName(UINT uiVirtKey);

    const ACCEL* m_lpAccel;
};
