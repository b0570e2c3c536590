// Text of decoded cells per SQL Server type.
//   ValueToText     - a cell's text, in display form (record list) or script form (INSERT statements)
//   CDataConversion - the converter behind ValueToText
//
// Two forms of text:
//   display form  what the record list shows: "True"/"False", "<Binary data>", dates as 12/31/2020
//   script form   what goes between the quotes of an INSERT value: "1"/"0", hexadecimal digits, dates as
//                 2020-12-31T23:59:59.997, which every server reads alike whatever its DATEFORMAT and language;
//                 float and real as float constants (an exponent always: -0e0, 1.5e0), which the server reads
//                 back to the same bits
// SQL NULL and a value are told apart by the null result of ValueToText, never by the text: an empty string
// is a value (''), and so is a stored string "NULL".
#pragma once

#include <afx.h>
#include "CellStore.h"

// The text of one cell of a column of SQL Server type nType (the catalog's xtype). nScale is the scale of
// decimal and numeric and the fractional-second digits of time, datetime2 and datetimeoffset. bDisplay chooses
// the display form; otherwise the script form. bIsNull receives whether the cell stands for SQL NULL (the NULL
// flag, a value that cannot be decoded, a large value whose spill file is gone); the text is then "NULL"
// (or empty for a lost large value) and must not be written as a string.
CString ValueToText(const ITEM* pItem, int nType, BYTE nScale, bool bDisplay, bool& bIsNull);
CString ValueToText(const ITEM* pItem, int nType, BYTE nScale, bool bDisplay);

// One conversion of one cell. The rules are public for the export side, which needs the parts of a
// sql_variant to write a typed literal.
class CDataConversion
{
public:
    CDataConversion(bool bDisplay, int nCodePage);
    virtual ~CDataConversion();

    CString Convert(const ITEM* pItem, int nType, BYTE nScale);
    // The declared precision of the decimal and numeric values converted from now on (0, as at the start: the
    // largest a column may declare, 38): a value with more digits is no value of its column and gives NULL.
    void SetPrecision(BYTE nPrecision) { m_nPrecision = nPrecision; }

    // Whether the last Convert found SQL NULL (see ValueToText).
    bool IsNull() const { return m_bNull; }
    // Why the last Convert gave NULL for a stored value it could not read as a value of its type ("its day
    // 1752-12-31 lies before 1753-01-01, the first day of datetime"); empty when it gave a value, or when the cell
    // was NULL or a lost large value (which the engine counts where it meets them).
    const CString& GetDamage() const { return m_strDamage; }

    // After converting a sql_variant: the type id of the value inside (0 when there was none), its declared
    // maximum byte length (binary and character types), precision and scale.
    int GetVariantType() const { return m_nVariantType; }
    int GetVariantMaxLength() const { return m_nVariantMaxLength; }
    BYTE GetVariantPrecision() const { return m_nVariantPrecision; }
    BYTE GetVariantScale() const { return m_nVariantScale; }

private:
    CDataConversion(const CDataConversion&) = delete;
    CDataConversion& operator=(const CDataConversion&) = delete;

    CString ConvertBytes(const BYTE* pData, DWORD nLength, int nType, BYTE nScale, bool bInFile);
    CString ConvertVariant(const BYTE* pData, DWORD nLength);
    // NULL for a stored value that is no value of its type, strWhy saying why (a general text when empty).
    CString Invalid(const CString& strWhy = CString());

    // Character data keeps every character, zero characters included (the display form shows them as U+2400).
    CString CharText(const BYTE* pData, DWORD nLength, int nCodePage);
    CString UnicodeText(const BYTE* pData, DWORD nLength);
    CString FileText(const BYTE* pPath, DWORD nLength, bool bUnicode, int nCodePage);
    CString FileHex(const BYTE* pPath, DWORD nLength);
    // An xml value (binary XML, in the cell or in its spill file) as XML text; NULL when it cannot be decoded.
    CString XmlText(const BYTE* pData, DWORD nLength, bool bInFile);
    CString IntegerText(const BYTE* pData, DWORD nLength);
    CString MoneyText(const BYTE* pData, DWORD nLength);
    // nPrecision 0: the largest, 38.
    CString DecimalText(const BYTE* pData, DWORD nLength, BYTE nScale, BYTE nPrecision);
    CString GuidText(const BYTE* pData, DWORD nLength);
    CString FloatText(const BYTE* pData, DWORD nLength);
    CString RealText(const BYTE* pData, DWORD nLength);
    CString DateText(const BYTE* pData, DWORD nLength);
    CString TimeText(const BYTE* pData, DWORD nLength, BYTE nScale);
    CString DateTimeText(const BYTE* pData, DWORD nLength);
    CString DateTime2Text(const BYTE* pData, DWORD nLength, BYTE nScale);
    CString DateTimeOffsetText(const BYTE* pData, DWORD nLength, BYTE nScale);

    bool m_bDisplay;
    int m_nCodePage;
    BYTE m_nPrecision;
    bool m_bNull;
    CString m_strDamage;
    int m_nVariantType;
    int m_nVariantMaxLength;
    BYTE m_nVariantPrecision;
    BYTE m_nVariantScale;
};
