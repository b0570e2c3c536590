#include "SqlNames.h"

namespace {

CString Doubled(const CString& strText, LPCTSTR pszChar, LPCTSTR pszTwice)
{
    CString strDoubled = strText;
    strDoubled.Replace(pszChar, pszTwice);
    return strDoubled;
}

}  // namespace

CString BracketName(const CString& strName)
{
    return _T("[") + Doubled(strName, _T("]"), _T("]]")) + _T("]");
}

CString QualifiedName(const CString& strSchema, const CString& strName)
{
    if (strSchema.IsEmpty())
        return BracketName(strName);
    return BracketName(strSchema) + _T(".") + BracketName(strName);
}

CString QuoteLiteral(const CString& strText)
{
    return _T("'") + Doubled(strText, _T("'"), _T("''")) + _T("'");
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
