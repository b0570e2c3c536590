/*
 * Keeps the name of the run-time's current locale before switching, and puts it back on
 * destruction, so nested scopes unwind in reverse order.
 */
#include "UIXLocaleScope.h"

#include <clocale>

namespace {

CString LocaleInfo(LCTYPE lcType)
{
    TCHAR szValue[128] = {};
    ::GetLocaleInfo(LOCALE_USER_DEFAULT, lcType, szValue, _countof(szValue));
    return szValue;
}

} // namespace

CString CUIXLocaleScope::UserLocaleName()
{
    return LocaleInfo(LOCALE_SENGLANGUAGE) + _T("_") + LocaleInfo(LOCALE_SENGCOUNTRY);
}

CUIXLocaleScope::CUIXLocaleScope(BOOL bKeepCurrent) : switched(FALSE)
{
    if (bKeepCurrent)
        return;
    // The run-time reuses the buffer it answers in: keep a copy.
    const wchar_t* pszCurrent = _wsetlocale(LC_ALL, NULL);
    savedLocale = pszCurrent != NULL ? pszCurrent : L"C";
    switched = TRUE;
    _wsetlocale(LC_ALL, UserLocaleName());
}

CUIXLocaleScope::~CUIXLocaleScope()
{
    // When nothing was switched, savedLocale is empty, and _wsetlocale would take that as the
    // system's default.
    if (switched)
        _wsetlocale(LC_ALL, savedLocale);
}
