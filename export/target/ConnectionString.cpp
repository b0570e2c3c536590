/*
 * Builds connection strings from key and value pairs and hides the passwords in finished ones. Add
 * quotes each value as it is stored, so Join only has to concatenate, swapping secrets for the
 * mask when asked. For strings already written, ForEachAttribute walks the attributes, with
 * ValueEnd finding where each value stops; MaskSecrets replaces password values in the string
 * itself, and ScrubSecrets searches another text for them.
 */
#include "ConnectionString.h"

// Has the same length for every secret, so masked text does not show how long the password was.
const TCHAR CConnectionString::kMask[] = _T("********");

namespace {

// SQL Server's own ODBC driver; the migration dialog always logs in with SQL Server authentication.
const TCHAR kOdbcDriver[] = _T("SQL Server");
const TCHAR kOleDbProvider[] = _T("SQLOLEDB.1");

bool NeedsQuotes(const CString& strValue)
{
    if (strValue.IsEmpty())
        return false;
    if (strValue.FindOneOf(_T(";={}'\"")) >= 0)
        return true;
    return _istspace(strValue[0]) || _istspace(strValue[strValue.GetLength() - 1]);
}

// The key is trimmed because it is cut straight from the string: in "UID=x; Pwd=y" the second key
// arrives as " Pwd".
bool IsSecretKey(CString strKey)
{
    strKey.Trim();
    return strKey.CompareNoCase(_T("Password")) == 0 || strKey.CompareNoCase(_T("Pwd")) == 0;
}

// The end of the value that starts at nStart: past its closing quote or brace, or at the next ";".
int ValueEnd(const CString& strConnection, int nStart)
{
    const int nLength = strConnection.GetLength();
    int i = nStart;
    while (i < nLength && strConnection[i] == _T(' '))
        ++i;
    if (i < nLength) {
        TCHAR chOpen = strConnection[i];
        TCHAR chClose = chOpen == _T('{') ? _T('}') : chOpen;
        // Inside quotes or braces a ";" belongs to the value. In {a}}b} the pair in the middle is
        // stepped over and the last brace ends the value; without a closing character the value
        // runs to the end of the string.
        if (chOpen == _T('{') || chOpen == _T('"') || chOpen == _T('\'')) {
            // A doubled closing character stands for itself.
            for (++i; i < nLength; ++i) {
                if (strConnection[i] != chClose)
                    continue;
                if (i + 1 < nLength && strConnection[i + 1] == chClose)
                    ++i;
                else
                    return i + 1;
            }
            return nLength;
        }
    }
    int nSemicolon = strConnection.Find(_T(';'), i);
    return nSemicolon < 0 ? nLength : nSemicolon;
}

// The value as written, without its quotes or braces and with doubled closing characters made single.
CString UnquotedValue(CString strValue)
{
    // The blanks ValueEnd skipped before an opening quote are still in the slice, so they go
    // first. Blanks that belong to the value sit inside its quotes and survive.
    strValue.Trim();
    if (strValue.GetLength() >= 2) {
        TCHAR chOpen = strValue[0];
        TCHAR chClose = chOpen == _T('{') ? _T('}') : chOpen;
        if ((chOpen == _T('{') || chOpen == _T('"') || chOpen == _T('\'')) && strValue.Right(1)[0] == chClose) {
            CString strInner = strValue.Mid(1, strValue.GetLength() - 2);
            strInner.Replace(CString(chClose) + chClose, CString(chClose));
            return strInner;
        }
    }
    return strValue;
}

// Calls visit(key, value start, value end) for each attribute of a connection string in either syntax.
template <class Visit>
void ForEachAttribute(const CString& strConnection, Visit visit)
{
    // For "ODBC;PWD={a;b};UID=x" the first ";" at 4 comes before the first "=" at 8, so "ODBC" is
    // skipped. Then PWD is visited with the value 9 to 14, its inner ";" included, and UID with 19
    // to 20.
    int nPos = 0;
    const int nLength = strConnection.GetLength();
    while (nPos < nLength) {
        int nEquals = strConnection.Find(_T('='), nPos);
        int nSemicolon = strConnection.Find(_T(';'), nPos);
        if (nEquals < 0 || (nSemicolon >= 0 && nSemicolon < nEquals)) {
            // A part without a value ("ODBC;"), kept as it is.
            if (nSemicolon < 0)
                return;
            nPos = nSemicolon + 1;
            continue;
        }
        int nEnd = ValueEnd(strConnection, nEquals + 1);
        visit(strConnection.Mid(nPos, nEquals - nPos), nEquals + 1, nEnd);
        int nNext = strConnection.Find(_T(';'), nEnd);
        nPos = nNext < 0 ? nLength : nNext + 1;
    }
}

} // namespace

CConnectionString::CConnectionString(Syntax syntax, LPCTSTR lpszPrefix)
    : m_syntax(syntax), m_strPrefix(lpszPrefix != NULL ? lpszPrefix : _T(""))
{
}

CString CConnectionString::QuoteValue(Syntax syntax, const CString& strValue, Quoting quoting)
{
    if (quoting == quoteWhenNeeded && !NeedsQuotes(strValue))
        return strValue;
    CString strQuoted(strValue);
    // Only the closing brace is doubled, as an opening one inside the value cannot end it.
    if (syntax == odbc) {
        strQuoted.Replace(_T("}"), _T("}}"));
        return _T("{") + strQuoted + _T("}");
    }
    strQuoted.Replace(_T("\""), _T("\"\""));
    return _T("\"") + strQuoted + _T("\"");
}

// Attributes are written in the order they are added. The assertion exists in debug builds only,
// and keys are never quoted, so a key must not come from user input.
void CConnectionString::Add(LPCTSTR lpszKey, const CString& strValue, Quoting quoting)
{
    // Keys are the program's own words.
    ASSERT(lpszKey != NULL && _tcspbrk(lpszKey, _T(";={}'\"")) == NULL);
    m_attributes.Add(Attribute{lpszKey, QuoteValue(m_syntax, strValue, quoting), false});
}

void CConnectionString::AddSecret(LPCTSTR lpszKey, const CString& strValue)
{
    Add(lpszKey, strValue);
    // Add has just appended the attribute, so the last element is the one to mark.
    m_attributes[m_attributes.GetUpperBound()].bSecret = true;
}

CString CConnectionString::Join(bool bMaskSecrets) const
{
    CString strResult = m_strPrefix;
    for (INT_PTR i = 0; i < m_attributes.GetSize(); ++i) {
        const Attribute& attribute = m_attributes[i];
        // No separator follows the prefix, which has to bring its own, as "ODBC;" does.
        if (i > 0)
            strResult += _T(";");
        strResult += attribute.strKey + _T("=") + (bMaskSecrets && attribute.bSecret ? kMask : attribute.strValue);
    }
    return strResult;
}

CString CConnectionString::GetString() const
{
    return Join(false);
}

CString CConnectionString::GetDisplayString() const
{
    return Join(true);
}

CString CConnectionString::MaskSecrets(const CString& strConnection)
{
    CString strResult;
    int nCopied = 0;
    // Copies everything up to a password value, writes the mask and resumes behind it. In
    // "UID=x;PWD=ab;DB=y" the value spans 10 to 12, so the result is the first ten characters, the
    // mask and ";DB=y".
    ForEachAttribute(strConnection, [&](const CString& strKey, int nStart, int nEnd) {
        if (!IsSecretKey(strKey))
            return;
        strResult += strConnection.Mid(nCopied, nStart - nCopied) + kMask;
        nCopied = nEnd;
    });
    return strResult + strConnection.Mid(nCopied);
}

CString CConnectionString::ScrubSecret(const CString& strText, const CString& strSecret)
{
    if (strSecret.IsEmpty())
        return strText;
    // The plain search alone would miss a secret whose quoted form has doubled characters: a}b is
    // written {a}}b}, which does not contain a}b.
    CString strResult(strText);
    // Quoted forms first: they contain the plain one.
    strResult.Replace(QuoteValue(odbc, strSecret, quoteAlways), kMask);
    strResult.Replace(QuoteValue(oleDb, strSecret, quoteAlways), kMask);
    strResult.Replace(strSecret, kMask);
    return strResult;
}

CString CConnectionString::ScrubSecrets(const CString& strText, const CString& strConnection)
{
    CString strResult(strText);
    // The value is unquoted first because the text may show the password plainly or in the other
    // syntax's quotes.
    ForEachAttribute(strConnection, [&](const CString& strKey, int nStart, int nEnd) {
        if (IsSecretKey(strKey))
            strResult = ScrubSecret(strResult, UnquotedValue(strConnection.Mid(nStart, nEnd - nStart)));
    });
    return strResult;
}

CString MakeTargetConnectionString(const ST_TargetLogin& login)
{
    CConnectionString connection(CConnectionString::oleDb);
    connection.Add(_T("Provider"), kOleDbProvider);
    // With Windows authentication neither user nor password is written, even if the login holds
    // them; SSPI makes the provider use the process's Windows identity.
    if (login.bWindowsAuthentication) {
        connection.Add(_T("Integrated Security"), _T("SSPI"));
    } else {
        connection.AddSecret(_T("Password"), login.strPassword);
    }
    connection.Add(_T("Persist Security Info"), _T("False"));
    if (!login.bWindowsAuthentication)
        connection.Add(_T("User ID"), login.strUser);
    connection.Add(_T("Initial Catalog"), login.strDatabase);
    connection.Add(_T("Data Source"), login.strServer);
    return connection.GetString();
}

namespace {

// The keys must come in the order server, user, password, as the third one is added as a secret.
// The returned string carries the password in clear, so it is for connecting and not for display.
CString MakeOdbcConnectionString(LPCTSTR lpszPrefix, LPCTSTR lpszDescription, LPCTSTR const keys[3],
                                 const CString& strServer, const CString& strUser, const CString& strPassword)
{
    CConnectionString connection(CConnectionString::odbc, lpszPrefix);
    if (lpszDescription != NULL)
        connection.Add(_T("Description"), lpszDescription);
    // Quoting is forced because "SQL Server" has only an inner blank, which NeedsQuotes lets pass;
    // the result is Driver={SQL Server}.
    connection.Add(_T("Driver"), kOdbcDriver, CConnectionString::quoteAlways);
    connection.Add(keys[0], strServer);
    connection.Add(keys[1], strUser);
    connection.AddSecret(keys[2], strPassword);
    return connection.GetString();
}

} // namespace

CString MakeListingConnectionString(const CString& strServer, const CString& strUser, const CString& strPassword)
{
    static LPCTSTR const keys[3] = {_T("Server"), _T("Uid"), _T("Pwd")};
    return MakeOdbcConnectionString(_T("ODBC;"), _T("Description"), keys, strServer, strUser, strPassword);
}

// Gives "Driver={SQL Server};SERVER=s;UID=u;PWD=p" for plain values: the null prefix becomes empty
// and the null description adds no attribute.
CString MakeBrowseConnectionString(const CString& strServer, const CString& strUser, const CString& strPassword)
{
    static LPCTSTR const keys[3] = {_T("SERVER"), _T("UID"), _T("PWD")};
    return MakeOdbcConnectionString(NULL, NULL, keys, strServer, strUser, strPassword);
}
