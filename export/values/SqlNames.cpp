/*
 * Turns names and text from the database into T-SQL that reads back as one identifier or one
 * string. Bracketed names and quoted literals both pass through ServerName first, then have their
 * closing character doubled, and only then get their delimiters. Doubling after the delimiters
 * were added would double those too.
 */
#include "SqlNames.h"

namespace {

CString Doubled(const CString& strText, LPCTSTR pszChar, LPCTSTR pszTwice)
{
    CString strDoubled = strText;
    // Replace does not rescan what it has inserted, so each match grows once: a]b becomes a]]b,
    // and BracketName gives [a]]b].
    strDoubled.Replace(pszChar, pszTwice);
    return strDoubled;
}

// The symbol for a zero character.
const TCHAR kZeroCharacterSymbol = 0x2400;

}  // namespace

CString ServerName(const CString& strName)
{
    CString strServerName = strName;
    strServerName.Replace(_T('\0'), kZeroCharacterSymbol);
    return strServerName;
}

bool HoldsZeroCharacter(const CString& strName)
{
    for (int i = 0; i < strName.GetLength(); i++) {
        if (strName[i] == 0)
            return true;
    }
    return false;
}

CString BracketName(const CString& strName)
{
    return _T("[") + Doubled(ServerName(strName), _T("]"), _T("]]")) + _T("]");
}

CString QualifiedName(const CString& strSchema, const CString& strName)
{
    if (strSchema.IsEmpty())
        return BracketName(strName);
    return BracketName(strSchema) + _T(".") + BracketName(strName);
}

CString QuoteLiteral(const CString& strText)
{
    return _T("'") + Doubled(ServerName(strText), _T("'"), _T("''")) + _T("'");
}

CString QuoteUnicodeLiteral(const CString& strText)
{
    return _T("N") + QuoteLiteral(strText);
}

bool IsBuiltInSchema(const CString& strSchema)
{
    static const LPCTSTR kBuiltIn[] = {_T("dbo"), _T("guest"), _T("sys"), _T("INFORMATION_SCHEMA")};
    for (LPCTSTR pszSchema : kBuiltIn) {
        if (strSchema == pszSchema)
            return true;
    }
    return false;
}
