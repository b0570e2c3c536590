// ConnectionString.h - every connection string of the program is made here.
// Classes: CConnectionString. Struct: ST_TargetLogin. Functions: MakeTargetConnectionString,
// MakeListingConnectionString, MakeBrowseConnectionString.
//
// A connection string is a list of key=value attributes separated by ";". A value that holds ";", "=", a quote
// or a brace, or that starts or ends with a blank, is quoted, so whatever a user typed stays one value and can
// never end it early or add an attribute of its own:
//   OLE DB (ADO's Connection.Open):         in double quotes, every " doubled     Password="a;b""c"
//   ODBC (driver connect, browse connect):  in braces, every } doubled            PWD={a;b}}c}
// Passwords are added as secrets: the display form and MaskSecrets show "********" in their place, and
// ScrubSecrets takes them out of any text (an error message that quotes them back).
#pragma once
#include <afx.h>
#include <afxcoll.h>

class CConnectionString
{
public:
    enum Syntax { oleDb, odbc };
    enum Quoting { quoteWhenNeeded, quoteAlways };

    // The prefix is written before the attributes as it is ("ODBC;" for the class library's database class).
    explicit CConnectionString(Syntax syntax, LPCTSTR lpszPrefix = NULL);

    void Add(LPCTSTR lpszKey, const CString& strValue, Quoting quoting = quoteWhenNeeded);
    void AddSecret(LPCTSTR lpszKey, const CString& strValue);

    // The string to connect with, secrets included.
    CString GetString() const;
    // The same with every secret as "********": for error texts and logs.
    CString GetDisplayString() const;

    // The value as the syntax writes it.
    static CString QuoteValue(Syntax syntax, const CString& strValue, Quoting quoting = quoteWhenNeeded);
    // A finished connection string (either syntax) with the values of Password and Pwd as "********".
    static CString MaskSecrets(const CString& strConnection);
    // The text with every secret value of the connection string, written plainly or quoted, as "********".
    static CString ScrubSecrets(const CString& strText, const CString& strConnection);
    // The text with the secret, written plainly or quoted, as "********" (an empty secret changes nothing).
    static CString ScrubSecret(const CString& strText, const CString& strSecret);

    static const TCHAR kMask[];

private:
    struct Attribute
    {
        CString strKey;
        CString strValue;   // as written: quoted when it needs to be
        bool bSecret;
    };
    CString Join(bool bMaskSecrets) const;

    Syntax m_syntax;
    CString m_strPrefix;
    CArray<Attribute, const Attribute&> m_attributes;
};

// What the migration dialog asks for: the target server, the database on it and the login.
struct ST_TargetLogin
{
    CString strServer;
    CString strDatabase;
    CString strUser;
    CString strPassword;
    bool bWindowsAuthentication = false;
};

// The OLE DB string of the live target (SQL Server's OLE DB provider): the login, "Persist Security Info=False"
// (the provider forgets the password once connected), the database as "Initial Catalog" and the server as
// "Data Source".
CString MakeTargetConnectionString(const ST_TargetLogin& login);
// The ODBC string of the database listing through the class library's database class ("ODBC;" first).
CString MakeListingConnectionString(const CString& strServer, const CString& strUser, const CString& strPassword);
// The ODBC string of the browse connection that asks the driver for the server's databases.
CString MakeBrowseConnectionString(const CString& strServer, const CString& strUser, const CString& strPassword);
