/*
 * Turns a binary XML byte stream into XML text in a single forward pass. BinaryXmlToText makes one
 * reader per value; the reader checks the header, then takes one token at a time and appends its
 * markup to the output string. Name and qualified-name definitions write nothing: they fill two
 * tables that later element, attribute and processing-instruction tokens refer to by number, so a
 * definition has to come before its use. A stack of open element names and a flag for an
 * unfinished start tag carry the state between tokens. Every read is checked against the length,
 * and the first failure ends the whole conversion.
 */
#include "BinaryXml.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const BYTE kSignature0 = 0xDF;
const BYTE kSignature1 = 0xFF;
const BYTE kCodePageLowByte = 0xB0;     // of code page 1200 (0x04B0)

enum EToken : BYTE
{
    kTokenNameDefinition = 0xF0,
    kTokenQNameDefinition = 0xEF,
    kTokenElement = 0xF8,
    kTokenAttribute = 0xF6,
    kTokenEndAttributes = 0xF5,
    kTokenEndElement = 0xF7,
    kTokenComment = 0xFB,
    kTokenProcessingInstruction = 0xFC,
    kTokenCData = 0xF1,
    kTokenFlushNames = 0xE9,
    kTokenSmallInt = 0x01,
    kTokenInt = 0x02,
    kTokenReal = 0x03,
    kTokenFloat = 0x04,
    kTokenBit = 0x06,
    kTokenTinyInt = 0x07,
    kTokenBigInt = 0x08,
    kTokenNChar = 0x0E,
    kTokenNVarChar = 0x11,
    kTokenNText = 0x18,
    kTokenXsdBoolean = 0x86,
};

// Works directly on the caller's bytes without copying them, so they must outlive the reader.
// Position, tables and stack are not reset, so each reader serves for one Read.
class CBinaryXmlReader
{
public:
    CBinaryXmlReader(const BYTE* pBytes, size_t nLength) : m_p(pBytes), m_nLength(nLength), m_nAt(0) {}

    // On false the text may already hold the part decoded before the failure; BinaryXmlToText
    // discards it. A header with no tokens after it gives true and an empty text.
    bool Read(std::wstring& text)
    {
        if (!ReadHeader())
            return false;
        while (m_nAt < m_nLength) {
            if (!ReadToken(text))
                return false;
        }
        // Every element that was opened must have been closed.
        return m_Open.empty() && !m_bTagOpen;
    }

private:
    bool ReadHeader()
    {
        // One variable takes the two signature bytes and the version in turn; the left-to-right
        // short circuit of || keeps each comparison next to its own read.
        BYTE nVersion = 0;
        if (!Byte(nVersion) || nVersion != kSignature0 || !Byte(nVersion) || nVersion != kSignature1 || !Byte(nVersion))
            return false;
        if (nVersion != 1 && nVersion != 2)
            return false;
        // The code page, little-endian: B0 04 is 1200, UTF-16.
        if (m_nAt < m_nLength && m_p[m_nAt] == kCodePageLowByte) {
            // The code page is optional, so its first byte is only peeked at above. B0 is none of
            // the tokens in EToken, so it cannot be mistaken for the start of the content.
            BYTE low = 0, high = 0;
            return Byte(low) && Byte(high);
        }
        return true;
    }

    bool Byte(BYTE& value)
    {
        if (m_nAt >= m_nLength)
            return false;
        value = m_p[m_nAt++];
        return true;
    }

    bool Bytes(size_t nCount, const BYTE*& pBytes)
    {
        // Compares with what is left instead of adding to the position: m_nAt never passes
        // m_nLength, so the subtraction cannot wrap, while m_nAt + nCount could for a huge count.
        if (nCount > m_nLength - m_nAt)
            return false;
        pBytes = m_p + m_nAt;
        m_nAt += nCount;
        return true;
    }

    // An unsigned number in 7-bit groups, least significant first.
    bool Number(unsigned long long& value)
    {
        value = 0;
        // Takes at most ten bytes (shifts 0 to 63) and fails if the tenth still announces another.
        // Example: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
        for (int nShift = 0; nShift < 64; nShift += 7) {
            BYTE b = 0;
            if (!Byte(b))
                return false;
            value |= static_cast<unsigned long long>(b & 0x7F) << nShift;
            if ((b & 0x80) == 0)
                return true;
        }
        return false;
    }

    bool Text(std::wstring& text)
    {
        unsigned long long nUnits = 0;
        const BYTE* pBytes = nullptr;
        // The count is in code units, two bytes each. Testing it against half of the remaining
        // bytes first keeps the doubling from overflowing and the reserve below from asking for
        // more than the input can fill.
        if (!Number(nUnits) || nUnits > (m_nLength - m_nAt) / 2 || !Bytes(static_cast<size_t>(nUnits) * 2, pBytes))
            return false;
        text.clear();
        text.reserve(static_cast<size_t>(nUnits));
        for (size_t i = 0; i < nUnits; i++)
            text.push_back(static_cast<wchar_t>(pBytes[2 * i] | (pBytes[2 * i + 1] << 8)));
        return true;
    }

    bool NameAt(unsigned long long nIndex, std::wstring& name) const
    {
        // Index 0 stands for no name, as for an element without a prefix, and succeeds with an
        // empty string. Other indexes count from 1, so name 1 is m_Names[0].
        if (nIndex == 0) {
            name.clear();
            return true;
        }
        if (nIndex > m_Names.size())
            return false;
        name = m_Names[static_cast<size_t>(nIndex - 1)];
        return true;
    }

    bool QName(std::wstring& qname)
    {
        unsigned long long nIndex = 0;
        // Unlike NameAt, 0 is refused here: an element or attribute must have a name.
        if (!Number(nIndex) || nIndex == 0 || nIndex > m_QNames.size())
            return false;
        qname = m_QNames[static_cast<size_t>(nIndex - 1)];
        return true;
    }

    // Quotes need escaping only in attributes, whose values are written between double quotes:
    // a<"b" becomes a&lt;&quot;b&quot; there and a&lt;"b" as element text.
    static std::wstring Escaped(const std::wstring& value, bool bAttribute)
    {
        std::wstring escaped;
        for (wchar_t c : value) {
            switch (c) {
            case L'&': escaped += L"&amp;"; break;
            case L'<': escaped += L"&lt;"; break;
            case L'>': escaped += L"&gt;"; break;
            case L'"':
                escaped += bAttribute ? L"&quot;" : L"\"";
                break;
            default: escaped.push_back(c); break;
            }
        }
        return escaped;
    }

    // Called before anything is written as element content, because a start tag is left without
    // its > while attributes may still follow. Does nothing when no tag is open.
    void CloseStartTag(std::wstring& text)
    {
        if (m_bTagOpen) {
            text += L">";
            m_bTagOpen = false;
        }
    }

    // Must list the same tokens as AtomicValue: the attribute loop uses it to decide where a value
    // ends.
    static bool IsAtomicToken(BYTE token)
    {
        switch (token) {
        case kTokenSmallInt: case kTokenInt: case kTokenReal: case kTokenFloat: case kTokenBit: case kTokenTinyInt:
        case kTokenBigInt: case kTokenNChar: case kTokenNVarChar: case kTokenNText: case kTokenXsdBoolean:
            return true;
        default:
            return false;
        }
    }

    // nBytes must equal the size of INT, since that many bytes are copied into it.
    template <class INT>
    bool Integer(size_t nBytes, std::wstring& value)
    {
        const BYTE* pBytes = nullptr;
        if (!Bytes(nBytes, pBytes))
            return false;
        INT number = 0;
        // Copied rather than read through a cast pointer, as a value can start at any address in
        // the stream.
        memcpy(&number, pBytes, nBytes);
        value = std::to_wstring(number);
        return true;
    }

    template <class FLOAT>
    bool Real(std::wstring& value)
    {
        const BYTE* pBytes = nullptr;
        if (!Bytes(sizeof(FLOAT), pBytes))
            return false;
        FLOAT number = 0;
        memcpy(&number, pBytes, sizeof(FLOAT));
        wchar_t buffer[64];
        // 17 significant digits are enough for any double to read back as the same value.
        swprintf(buffer, 64, L"%.17g", static_cast<double>(number));
        value = buffer;
        return true;
    }

    // Expects the token byte to be consumed already, with the position on the value's data.
    bool AtomicValue(BYTE token, std::wstring& value)
    {
        switch (token) {
        case kTokenNChar: case kTokenNVarChar: case kTokenNText:
            return Text(value);
        case kTokenSmallInt: return Integer<short>(2, value);
        case kTokenInt: return Integer<int>(4, value);
        case kTokenBigInt: return Integer<long long>(8, value);
        case kTokenTinyInt: return Integer<unsigned char>(1, value);
        case kTokenReal: return Real<float>(value);
        case kTokenFloat: return Real<double>(value);
        case kTokenBit: case kTokenXsdBoolean: {
            BYTE b = 0;
            if (!Byte(b))
                return false;
            value = b != 0 ? L"true" : L"false";
            return true;
        }
        default:
            return false;
        }
    }

    bool ReadToken(std::wstring& text)
    {
        BYTE token = 0;
        if (!Byte(token))
            return false;
        std::wstring value, name;
        unsigned long long n1 = 0, n2 = 0, n3 = 0;
        switch (token) {
        case kTokenNameDefinition:
            if (!Text(value))
                return false;
            m_Names.push_back(value);
            return true;
        case kTokenQNameDefinition: {
            std::wstring prefix, local;
            // Three indexes are read to reach the next token, but only prefix and local name form
            // the text: prefix "p" and local "item" are stored as "p:item".
            if (!Number(n1) || !Number(n2) || !Number(n3) || !NameAt(n2, prefix) || !NameAt(n3, local) ||
                local.empty())
                return false;
            m_QNames.push_back(prefix.empty() ? local : prefix + L":" + local);
            return true;
        }
        case kTokenFlushNames:
            // Elements still open are unaffected, because m_Open holds copies of their names
            // rather than indexes.
            m_Names.clear();
            m_QNames.clear();
            return true;
        case kTokenElement:
            if (!QName(name))
                return false;
            // Finishes the parent's start tag, if it is still open, before the child is written.
            CloseStartTag(text);
            text += L"<" + name;
            m_Open.push_back(name);
            m_bTagOpen = true;
            return true;
        case kTokenAttribute:
            if (!m_bTagOpen || !QName(name))
                return false;
            text += L" " + name + L"=\"";
            // The value is the atomic tokens that follow.
            while (m_nAt < m_nLength && IsAtomicToken(m_p[m_nAt])) {
                // The increment steps past the token before AtomicValue reads its data. Several
                // values in a row are joined without a separator.
                if (!AtomicValue(m_p[m_nAt++], value))
                    return false;
                text += Escaped(value, true);
            }
            text += L"\"";
            return true;
        case kTokenEndAttributes:
            // Without this token, an atomic value meant as element text would be taken by the
            // attribute loop as more of the last attribute's value.
            CloseStartTag(text);
            return true;
        case kTokenEndElement:
            if (m_Open.empty())
                return false;
            // An element whose start tag is still open has no content and becomes <a/>; if an
            // end-of-attributes token has closed the tag, the result is <a></a>.
            if (m_bTagOpen) {
                text += L"/>";
                m_bTagOpen = false;
            } else {
                text += L"</" + m_Open.back() + L">";
            }
            m_Open.pop_back();
            return true;
        case kTokenComment:
            if (!Text(value))
                return false;
            CloseStartTag(text);
            // Comment and CDATA text is written unescaped, since XML does not expand entity
            // references inside either.
            text += L"<!--" + value + L"-->";
            return true;
        case kTokenProcessingInstruction:
            if (!Number(n1) || !NameAt(n1, name) || !Text(value))
                return false;
            CloseStartTag(text);
            text += L"<?" + name + (value.empty() ? L"" : L" " + value) + L"?>";
            return true;
        case kTokenCData:
            if (!Text(value))
                return false;
            CloseStartTag(text);
            text += L"<![CDATA[" + value + L"]]>";
            return true;
        default:
            // The token was consumed at the top, so AtomicValue can read the data at once. Outside
            // an attribute the value is element text.
            if (!IsAtomicToken(token) || !AtomicValue(token, value))
                return false;
            CloseStartTag(text);
            text += Escaped(value, false);
            return true;
        }
    }

    const BYTE* m_p;
    size_t m_nLength;
    // Next unread byte; it only moves forward.
    size_t m_nAt;
    std::vector<std::wstring> m_Names;
    std::vector<std::wstring> m_QNames;
    std::vector<std::wstring> m_Open;   // the names of the open elements, innermost last
    bool m_bTagOpen = false;            // a start tag still takes attributes
};

}  // namespace

// On false strText keeps its former value, since it is assigned only after the whole stream has
// been decoded.
bool BinaryXmlToText(const BYTE* pBytes, size_t nLength, CString& strText)
{
    std::wstring text;
    if (pBytes == nullptr || !CBinaryXmlReader(pBytes, nLength).Read(text))
        return false;
    // The explicit length keeps any zero characters in the text, which a plain C string would end
    // at.
    strText = CString(text.c_str(), static_cast<int>(text.size()));
    return true;
}
