// A stack object that switches the C run-time's locale (all categories) to the user's default locale for its
// lifetime, so that month and day names and the AM/PM mark formatted through the run-time come out in the user's
// language. The calendar and the date-time picker place one around every formatting and measuring of names.
//   CUIXLocaleScope
#pragma once
#include <afx.h>

class CUIXLocaleScope
{
public:
    // With bKeepCurrent the run-time's current locale stays and the scope does nothing.
    explicit CUIXLocaleScope(BOOL bKeepCurrent);
    ~CUIXLocaleScope();
    CUIXLocaleScope(const CUIXLocaleScope&) = delete;
    CUIXLocaleScope& operator=(const CUIXLocaleScope&) = delete;

    // The run-time's name of the user's default locale: its English language name, "_" and its English country
    // name ("English_United States").
    static CString UserLocaleName();

private:
    BOOL switched;
    CString savedLocale;
};
