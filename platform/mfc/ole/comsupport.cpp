// The compiler's COM support: _bstr_t, _variant_t, _com_error and the functions that raise it.
#include <comdef.h>

#include <new>
#include <stdio.h>
#include <tchar.h>

/////////////////////////////////////////////////////////////////////////////
// Conversions

namespace {

// A NULL pointer is a NULL BSTR, not a failure; a failed allocation of real text is.
BSTR AllocOrThrow(const wchar_t* s, UINT length)
{
    // Without this test a NULL with a length would reach SysAllocStringLen, which then allocates
    // uninitialised text instead of giving back NULL.
    if (s == NULL)
        return NULL;
    BSTR bstr = ::SysAllocStringLen(s, length);
    if (bstr == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    return bstr;
}

// Measures with wcslen, so the copy ends at the first zero. The overload with a length keeps
// embedded zeros, which is why code that starts from a BSTR passes SysStringLen to that one.
BSTR AllocOrThrow(const wchar_t* s)
{
    return s == NULL ? NULL : AllocOrThrow(s, (UINT)wcslen(s));
}

} // namespace

BSTR WINAPI _com_util::ConvertStringToBSTR(const char* pSrc)
{
    if (pSrc == NULL)
        return NULL;
    int length = ::MultiByteToWideChar(CP_ACP, 0, pSrc, -1, NULL, 0);   // with the terminator
    // Even an empty string yields 1 here because the terminator is counted, so zero can only mean
    // that the conversion failed.
    if (length <= 0)
        _com_issue_error(HRESULT_FROM_WIN32(::GetLastError()));
    // SysAllocStringLen adds room for a terminator by itself. For "abc" length is 4, so 3
    // characters are requested, and the second conversion fills all 4 places, the closing zero
    // included.
    BSTR bstr = ::SysAllocStringLen(NULL, (UINT)(length - 1));
    if (bstr == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    ::MultiByteToWideChar(CP_ACP, 0, pSrc, -1, bstr, length);
    return bstr;
}

char* WINAPI _com_util::ConvertBSTRToString(BSTR pSrc)
{
    if (pSrc == NULL)
        return NULL;
    // A BSTR may hold zeros: convert its whole length and terminate after it.
    int wideLength = (int)::SysStringLen(pSrc);
    int length = ::WideCharToMultiByte(CP_ACP, 0, pSrc, wideLength, NULL, 0, NULL, NULL);
    // For an empty BSTR wideLength is 0, the measuring call returns 0, and the result is a
    // one-byte array that holds only the terminator. The length passed to the converter excludes
    // the terminator, hence the extra byte.
    char* pDest = new (std::nothrow) char[(size_t)length + 1];
    if (pDest == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    ::WideCharToMultiByte(CP_ACP, 0, pSrc, wideLength, pDest, length, NULL, NULL);
    pDest[length] = '\0';
    return pDest;
}

/////////////////////////////////////////////////////////////////////////////
// _bstr_t::Data_t

_bstr_t::Data_t::Data_t(const char* s) : m_wstr(_com_util::ConvertStringToBSTR(s)), m_str(NULL), m_RefCount(1)
{
}

_bstr_t::Data_t::Data_t(const wchar_t* s) : m_wstr(AllocOrThrow(s)), m_str(NULL), m_RefCount(1)
{
}

// With fCopy false the Data_t becomes the owner of bstr and frees it in _Free, so the caller must
// not free it as well. With fCopy true the length comes from SysStringLen, which is 0 for NULL,
// and embedded zeros survive.
_bstr_t::Data_t::Data_t(BSTR bstr, bool fCopy) : m_wstr(NULL), m_str(NULL), m_RefCount(1)
{
    m_wstr = fCopy ? AllocOrThrow(bstr, ::SysStringLen(bstr)) : bstr;
}

// Joins two strings in a fresh BSTR. For "ab" and "cde", l1 is 2 and l2 is 3: the second part is
// copied to m_wstr + 2 and the terminator goes to index 5. Two NULL strings give an allocated
// empty BSTR, so the sum is no longer NULL for operator!.
_bstr_t::Data_t::Data_t(const _bstr_t& s1, const _bstr_t& s2) : m_wstr(NULL), m_str(NULL), m_RefCount(1)
{
    const unsigned int l1 = s1.length(), l2 = s2.length();
    m_wstr = ::SysAllocStringLen(NULL, l1 + l2);
    if (m_wstr == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    // A NULL _bstr_t has length 0 and converts to a NULL pointer, so the test keeps memcpy away
    // from it.
    if (l1 != 0)
        memcpy(m_wstr, (const wchar_t*)s1, l1 * sizeof(wchar_t));
    if (l2 != 0)
        memcpy(m_wstr + l1, (const wchar_t*)s2, l2 * sizeof(wchar_t));
    m_wstr[l1 + l2] = L'\0';
}

// Drops one reference, and the last one deletes the object. The destructor is private, so a Data_t
// must live on the heap and end here.
unsigned long _bstr_t::Data_t::Release() noexcept
{
    // The count is kept in a local because m_RefCount no longer exists after the delete.
    LONG count = ::InterlockedDecrement(&m_RefCount);
    if (count == 0)
        delete this;
    return (unsigned long)count;
}

// Converts on the first request and keeps the result in the mutable m_str, so all copies that
// share this Data_t get the same narrow pointer. It belongs to the Data_t and is valid until
// _Free; callers must not delete it.
char* _bstr_t::Data_t::GetString() const
{
    if (m_str == NULL)
        m_str = _com_util::ConvertBSTRToString(m_wstr);
    return m_str;
}

// The two forms come from different allocators: SysFreeString for the BSTR, delete[] for the array
// made by ConvertBSTRToString. Both accept NULL, and resetting the fields makes a second call
// harmless.
void _bstr_t::Data_t::_Free() noexcept
{
    ::SysFreeString(m_wstr);
    m_wstr = NULL;
    delete[] m_str;
    m_str = NULL;
}

int _bstr_t::Data_t::Compare(const Data_t& str) const noexcept
{
    // By code unit over the whole lengths (zeros included), the shorter first on a tie.
    const unsigned int l1 = Length(), l2 = str.Length();
    // For "ab" against "abc" common is 2, the loop finds no difference, and 2 < 3 gives -1. For
    // "b" against "abc" the first unit already decides and gives 1.
    const unsigned int common = l1 < l2 ? l1 : l2;
    for (unsigned int i = 0; i < common; ++i)
        if (m_wstr[i] != str.m_wstr[i])
            return m_wstr[i] < str.m_wstr[i] ? -1 : 1;
    return l1 == l2 ? 0 : (l1 < l2 ? -1 : 1);
}

/////////////////////////////////////////////////////////////////////////////
// _bstr_t

_bstr_t::_bstr_t(const char* s) : m_Data(new Data_t(s))
{
}

_bstr_t::_bstr_t(const wchar_t* s) : m_Data(new Data_t(s))
{
}

_bstr_t::_bstr_t(BSTR bstr, bool fCopy) : m_Data(new Data_t(bstr, fCopy))
{
}

// m_Data has to be NULL before the assignment, since the assignment releases whatever m_Data
// points to.
_bstr_t::_bstr_t(const _variant_t& var) : m_Data(NULL)
{
    *this = var;
}

_bstr_t& _bstr_t::operator=(const _bstr_t& s) noexcept
{
    // Two strings that already share a Data_t need no work. This also covers self-assignment,
    // where releasing first could destroy the data about to be shared.
    if (m_Data != s.m_Data) {
        _Free();
        m_Data = s.m_Data;
        _AddRef();
    }
    return *this;
}

// The new Data_t is complete before the old one is released, so a failed conversion throws with
// this string unchanged, and s may point into this string's own narrow text.
_bstr_t& _bstr_t::operator=(const char* s)
{
    Data_t* pData = new Data_t(s);
    _Free();
    m_Data = pData;
    return *this;
}

_bstr_t& _bstr_t::operator=(const wchar_t* s)
{
    // s may point into this string's own BSTR: copy before letting go.
    Data_t* pData = new Data_t(s);
    _Free();
    m_Data = pData;
    return *this;
}

_bstr_t& _bstr_t::operator=(const _variant_t& var)
{
    if (V_VT(&var) == VT_BSTR)
        return *this = V_BSTR(&var);
    // The temporary owns the converted BSTR and clears it on return, so the assignment below has
    // to make its own copy.
    _variant_t text;
    text.ChangeType(VT_BSTR, &var);
    return *this = V_BSTR(&text);
}

// Builds the joined text in a new Data_t instead of growing the shared one, so other copies of
// this string keep their old value. Releasing only afterwards also makes a += a work.
_bstr_t& _bstr_t::operator+=(const _bstr_t& s)
{
    Data_t* pData = new Data_t(*this, s);
    _Free();
    m_Data = pData;
    return *this;
}

_bstr_t _bstr_t::operator+(const _bstr_t& s) const
{
    // The result first shares this string's Data_t. The += then moves only the result to a new
    // one, which leaves *this untouched.
    _bstr_t result(*this);
    result += s;
    return result;
}

// With fCopy true the caller owns the BSTR and must free it with SysFreeString. With fCopy false
// it gets the shared pointer, which must not be freed and lasts only as long as some _bstr_t holds
// the Data_t.
BSTR _bstr_t::copy(bool fCopy) const
{
    if (m_Data == NULL)
        return NULL;
    return fCopy ? AllocOrThrow(m_Data->GetWString(), m_Data->Length()) : m_Data->GetWString();
}

void _bstr_t::Assign(BSTR s)
{
    // Assigning the BSTR this string already holds changes nothing, so no copy is made.
    if (m_Data != NULL && m_Data->GetWString() == s)
        return;
    *this = _bstr_t(s, true);
}

// Returns a reference to the field inside the Data_t, creating an empty holder when there is none
// so that the reference has something to refer to. The field is shared: a write through it is seen
// by every _bstr_t that holds the same Data_t.
BSTR& _bstr_t::GetBSTR()
{
    if (m_Data == NULL)
        m_Data = new Data_t(static_cast<BSTR>(NULL), false);
    return m_Data->GetWString();
}

BSTR* _bstr_t::GetAddress()
{
    // Attaching NULL leaves other copies with the old Data_t and gives this string a new, unshared
    // one. The address returned therefore receives a BSTR for this string alone, which then owns
    // it.
    Attach(NULL);
    return &m_Data->GetWString();
}

// Takes ownership of s without copying; the new Data_t frees it when its last reference goes.
void _bstr_t::Attach(BSTR s)
{
    _Free();
    m_Data = new Data_t(s, false);
}

BSTR _bstr_t::Detach()
{
    if (m_Data == NULL)
        return NULL;
    // Shared with other copies: they keep theirs and the caller gets its own.
    BSTR s = copy(true);
    _Free();
    return s;
}

int _bstr_t::_Compare(const _bstr_t& str) const noexcept
{
    // Covers copies that share one Data_t as well as two strings without any, with no look at the
    // text.
    if (m_Data == str.m_Data)
        return 0;
    // NULL sorts before every string, the empty one included.
    if (m_Data == NULL || m_Data->GetWString() == NULL)
        return (str.m_Data == NULL || str.m_Data->GetWString() == NULL) ? 0 : -1;
    if (str.m_Data == NULL || str.m_Data->GetWString() == NULL)
        return 1;
    return m_Data->Compare(*str.m_Data);
}

/////////////////////////////////////////////////////////////////////////////
// _variant_t

namespace {

// Success codes other than S_OK pass as well; only a failing HRESULT is raised.
void CheckHr(HRESULT hr)
{
    if (FAILED(hr))
        _com_issue_error(hr);
}

} // namespace

// VariantCopy clears its destination before it writes, so the raw memory must be made a valid
// empty variant first. The copy is deep for strings and adds a reference for interface pointers.
_variant_t::_variant_t(const VARIANT& varSrc)
{
    ::VariantInit(this);
    CheckHr(::VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
}

_variant_t::_variant_t(const VARIANT* pSrc)
{
    ::VariantInit(this);
    if (pSrc == NULL)
        _com_issue_error(E_POINTER);
    CheckHr(::VariantCopy(this, const_cast<VARIANT*>(pSrc)));
}

_variant_t::_variant_t(const _variant_t& varSrc) : _variant_t(static_cast<const VARIANT&>(varSrc))
{
}

_variant_t::_variant_t(VARIANT& varSrc, bool fCopy)
{
    ::VariantInit(this);
    if (fCopy) {
        CheckHr(::VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
    } else {
        *(VARIANT*)this = varSrc;
        // Both variants now hold the same pointer or BSTR. Marking the source empty leaves one
        // owner, so a later VariantClear on the source frees nothing.
        V_VT(&varSrc) = VT_EMPTY;
    }
}

// The short can stand for a number or for a truth value. As VT_BOOL, any nonzero input is
// normalised: 1 is stored as VARIANT_TRUE, which is -1. Other types are refused with E_INVALIDARG.
_variant_t::_variant_t(short sSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_I2 && vtSrc != VT_BOOL)
        _com_issue_error(E_INVALIDARG);
    V_VT(this) = vtSrc;
    if (vtSrc == VT_BOOL)
        V_BOOL(this) = sSrc ? VARIANT_TRUE : VARIANT_FALSE;
    else
        V_I2(this) = sSrc;
}

// VT_ERROR stores the long as a status code, the form used for an omitted optional argument with
// DISP_E_PARAMNOTFOUND. VT_BOOL is normalised as in the short constructor.
_variant_t::_variant_t(long lSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_I4 && vtSrc != VT_ERROR && vtSrc != VT_BOOL)
        _com_issue_error(E_INVALIDARG);
    V_VT(this) = vtSrc;
    if (vtSrc == VT_ERROR)
        V_ERROR(this) = lSrc;
    else if (vtSrc == VT_BOOL)
        V_BOOL(this) = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
    else
        V_I4(this) = lSrc;
}

_variant_t::_variant_t(float fltSrc) noexcept
{
    V_VT(this) = VT_R4;
    V_R4(this) = fltSrc;
}

_variant_t::_variant_t(double dblSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_R8 && vtSrc != VT_DATE)
        _com_issue_error(E_INVALIDARG);
    V_VT(this) = vtSrc;
    if (vtSrc == VT_DATE)
        V_DATE(this) = dblSrc;
    else
        V_R8(this) = dblSrc;
}

_variant_t::_variant_t(const CY& cySrc) noexcept
{
    V_VT(this) = VT_CY;
    V_CY(this) = cySrc;
}

// A NULL _bstr_t becomes a VT_BSTR holding a NULL pointer, not VT_EMPTY. The copy keeps the full
// BSTR length, and the variant owns it.
_variant_t::_variant_t(const _bstr_t& bstrSrc)
{
    V_VT(this) = VT_BSTR;
    V_BSTR(this) = NULL;
    V_BSTR(this) = bstrSrc.copy(true);
}

_variant_t::_variant_t(const wchar_t* pSrc)
{
    V_VT(this) = VT_BSTR;
    V_BSTR(this) = NULL;
    V_BSTR(this) = AllocOrThrow(pSrc);
}

_variant_t::_variant_t(const char* pSrc)
{
    V_VT(this) = VT_BSTR;
    V_BSTR(this) = NULL;
    V_BSTR(this) = _com_util::ConvertStringToBSTR(pSrc);
}

// The destructor's VariantClear releases the pointer in either case. With fAddRef false the
// variant therefore consumes the reference the caller held, and the caller must not release it
// again.
_variant_t::_variant_t(IDispatch* pSrc, bool fAddRef) noexcept
{
    V_VT(this) = VT_DISPATCH;
    V_DISPATCH(this) = pSrc;
    if (fAddRef && pSrc != NULL)
        pSrc->AddRef();
}

_variant_t::_variant_t(bool boolSrc) noexcept
{
    V_VT(this) = VT_BOOL;
    V_BOOL(this) = boolSrc ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(IUnknown* pSrc, bool fAddRef) noexcept
{
    V_VT(this) = VT_UNKNOWN;
    V_UNKNOWN(this) = pSrc;
    if (fAddRef && pSrc != NULL)
        pSrc->AddRef();
}

_variant_t::_variant_t(const DECIMAL& decSrc) noexcept
{
    // The DECIMAL overlays the whole VARIANT: its first word is the type.
    V_DECIMAL(this) = decSrc;
    // The type must be written last: the copy above has just overwritten it with the first word of
    // decSrc.
    V_VT(this) = VT_DECIMAL;
}

_variant_t::_variant_t(BYTE bSrc) noexcept
{
    V_VT(this) = VT_UI1;
    V_UI1(this) = bSrc;
}

_variant_t::_variant_t(char cSrc) noexcept
{
    V_VT(this) = VT_I1;
    V_I1(this) = cSrc;
}

_variant_t::_variant_t(unsigned short usSrc) noexcept
{
    V_VT(this) = VT_UI2;
    V_UI2(this) = usSrc;
}

_variant_t::_variant_t(unsigned long ulSrc) noexcept
{
    V_VT(this) = VT_UI4;
    V_UI4(this) = ulSrc;
}

// An int is stored as VT_INT while a long is stored as VT_I4. operator== compares types first, so
// a variant made from 5 and one made from 5L are unequal.
_variant_t::_variant_t(int iSrc) noexcept
{
    V_VT(this) = VT_INT;
    V_INT(this) = iSrc;
}

_variant_t::_variant_t(unsigned int uiSrc) noexcept
{
    V_VT(this) = VT_UINT;
    V_UINT(this) = uiSrc;
}

_variant_t::_variant_t(__int64 i8Src) noexcept
{
    V_VT(this) = VT_I8;
    V_I8(this) = i8Src;
}

_variant_t::_variant_t(unsigned __int64 ui8Src) noexcept
{
    V_VT(this) = VT_UI8;
    V_UI8(this) = ui8Src;
}

_variant_t _variant_t::Converted(VARTYPE vt) const
{
    _variant_t result;
    result.ChangeType(vt, this);
    return result;
}

namespace {

// The value read from the variant itself when it has the type, else from a converted copy.
template <class Read>
auto ValueAs(const _variant_t& value, VARTYPE vt, Read read) -> decltype(read(value))
{
    if (V_VT(&value) == vt)
        return read(value);
    // The conversion goes into a temporary, so the source keeps its type and value. The temporary
    // is cleared on return, which is why this helper is used for plain values; strings and
    // interface pointers have operators of their own.
    _variant_t converted;
    converted.ChangeType(vt, &value);
    return read(converted);
}

} // namespace

_variant_t::operator short() const
{
    return ValueAs(*this, VT_I2, [](const VARIANT& v) { return V_I2(&v); });
}

_variant_t::operator long() const
{
    return ValueAs(*this, VT_I4, [](const VARIANT& v) { return V_I4(&v); });
}

_variant_t::operator float() const
{
    return ValueAs(*this, VT_R4, [](const VARIANT& v) { return V_R4(&v); });
}

_variant_t::operator double() const
{
    return ValueAs(*this, VT_R8, [](const VARIANT& v) { return V_R8(&v); });
}

_variant_t::operator CY() const
{
    return ValueAs(*this, VT_CY, [](const VARIANT& v) { return V_CY(&v); });
}

_variant_t::operator _bstr_t() const
{
    // Both paths copy by BSTR length, so embedded zeros are kept. On the second path the copy is
    // also needed because text frees its BSTR at the end of the function.
    if (V_VT(this) == VT_BSTR)
        return _bstr_t(V_BSTR(this), true);
    _variant_t text = Converted(VT_BSTR);
    return _bstr_t(V_BSTR(&text), true);
}

// Returns a pointer with a reference of its own, which the caller must release; it may be NULL.
_variant_t::operator IDispatch*() const
{
    _variant_t value = V_VT(this) == VT_DISPATCH ? *this : Converted(VT_DISPATCH);
    IDispatch* p = V_DISPATCH(&value);
    // The local variant gives up its reference when it is destroyed, so one more is taken for the
    // caller first.
    if (p != NULL)
        p->AddRef();
    return p;
}

_variant_t::operator bool() const
{
    // Compares with VARIANT_FALSE rather than VARIANT_TRUE, so any nonzero VARIANT_BOOL counts as
    // true.
    return ValueAs(*this, VT_BOOL, [](const VARIANT& v) { return V_BOOL(&v); }) != VARIANT_FALSE;
}

_variant_t::operator IUnknown*() const
{
    _variant_t value = V_VT(this) == VT_UNKNOWN ? *this : Converted(VT_UNKNOWN);
    IUnknown* p = V_UNKNOWN(&value);
    if (p != NULL)
        p->AddRef();
    return p;
}

_variant_t::operator DECIMAL() const
{
    return ValueAs(*this, VT_DECIMAL, [](const VARIANT& v) { return V_DECIMAL(&v); });
}

_variant_t::operator BYTE() const
{
    return ValueAs(*this, VT_UI1, [](const VARIANT& v) { return V_UI1(&v); });
}

_variant_t::operator char() const
{
    return ValueAs(*this, VT_I1, [](const VARIANT& v) { return V_I1(&v); });
}

_variant_t::operator unsigned short() const
{
    return ValueAs(*this, VT_UI2, [](const VARIANT& v) { return V_UI2(&v); });
}

_variant_t::operator unsigned long() const
{
    return ValueAs(*this, VT_UI4, [](const VARIANT& v) { return V_UI4(&v); });
}

_variant_t::operator int() const
{
    return ValueAs(*this, VT_INT, [](const VARIANT& v) { return V_INT(&v); });
}

_variant_t::operator unsigned int() const
{
    return ValueAs(*this, VT_UINT, [](const VARIANT& v) { return V_UINT(&v); });
}

_variant_t::operator __int64() const
{
    return ValueAs(*this, VT_I8, [](const VARIANT& v) { return V_I8(&v); });
}

_variant_t::operator unsigned __int64() const
{
    return ValueAs(*this, VT_UI8, [](const VARIANT& v) { return V_UI8(&v); });
}

// The common path of the three assignments from a VARIANT. NULL raises E_POINTER, and assigning a
// variant to itself returns before VariantCopy, which clears its destination.
void _variant_t::Assign(const VARIANT* pSrc)
{
    if (pSrc == NULL)
        _com_issue_error(E_POINTER);
    if (pSrc == this)
        return;
    CheckHr(::VariantCopy(this, const_cast<VARIANT*>(pSrc)));
}

_variant_t& _variant_t::operator=(const VARIANT& varSrc)
{
    Assign(&varSrc);
    return *this;
}

_variant_t& _variant_t::operator=(const VARIANT* pSrc)
{
    Assign(pSrc);
    return *this;
}

_variant_t& _variant_t::operator=(const _variant_t& varSrc)
{
    Assign(&varSrc);
    return *this;
}

namespace {

// The value types that need no clearing take a new value by swapping a freshly built variant in.
template <class T>
_variant_t& AssignValue(_variant_t& target, T value)
{
    // Built before the target is cleared: a string argument may point into the target's own BSTR,
    // and a failed allocation throws while the target still has its old value.
    _variant_t source(value);
    target.Clear();
    // Detach leaves source empty, so its destructor does not free what the target takes over
    // below.
    VARIANT detached = source.Detach();
    target.Attach(detached);
    return target;
}

} // namespace

_variant_t& _variant_t::operator=(short sSrc) { return AssignValue(*this, sSrc); }
_variant_t& _variant_t::operator=(long lSrc) { return AssignValue(*this, lSrc); }
_variant_t& _variant_t::operator=(float fltSrc) { return AssignValue(*this, fltSrc); }
_variant_t& _variant_t::operator=(double dblSrc) { return AssignValue(*this, dblSrc); }
// The explicit template argument passes the string by reference; deduction would make T a _bstr_t
// and pass it by value.
_variant_t& _variant_t::operator=(const _bstr_t& bstrSrc) { return AssignValue<const _bstr_t&>(*this, bstrSrc); }
_variant_t& _variant_t::operator=(const wchar_t* pSrc) { return AssignValue(*this, pSrc); }
_variant_t& _variant_t::operator=(const char* pSrc) { return AssignValue(*this, pSrc); }
_variant_t& _variant_t::operator=(bool boolSrc) { return AssignValue(*this, boolSrc); }
_variant_t& _variant_t::operator=(int iSrc) { return AssignValue(*this, iSrc); }
_variant_t& _variant_t::operator=(__int64 i8Src) { return AssignValue(*this, i8Src); }

bool _variant_t::operator==(const VARIANT& varSrc) const noexcept
{
    return *this == &varSrc;
}

bool _variant_t::operator==(const VARIANT* pSrc) const noexcept
{
    if (pSrc == NULL)
        return false;
    if (pSrc == this)
        return true;
    if (V_VT(this) != V_VT(pSrc))
        return false;
    // Two empty or two null variants count as equal here, whereas VarCmp reports VARCMP_NULL for
    // null operands. Interface pointers are compared by address without asking the objects;
    // V_UNKNOWN can read both kinds because the pointers share one place in the union.
    switch (V_VT(this)) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return V_UNKNOWN(this) == V_UNKNOWN(pSrc);
    default:
        // Any result other than VARCMP_EQ counts as unequal, including an error code for types
        // VarCmp cannot compare.
        return ::VarCmp(const_cast<_variant_t*>(this), const_cast<VARIANT*>(pSrc), LOCALE_USER_DEFAULT, 0)
               == VARCMP_EQ;
    }
}

void _variant_t::Clear()
{
    CheckHr(::VariantClear(this));
}

// Moves the content in: the old value is cleared first, the bits are copied, and the source is
// marked empty so that only this variant frees them.
void _variant_t::Attach(VARIANT& varSrc)
{
    Clear();
    *(VARIANT*)this = varSrc;
    V_VT(&varSrc) = VT_EMPTY;
}

// Hands the content over by plain bit copy. This variant becomes empty and frees nothing, so the
// caller has to call VariantClear on the result.
VARIANT _variant_t::Detach()
{
    VARIANT detached = *(VARIANT*)this;
    V_VT(this) = VT_EMPTY;
    return detached;
}

VARIANT* _variant_t::GetAddress()
{
    // A function that fills in an out parameter overwrites it without freeing, so the old value
    // must go before the address is handed out.
    Clear();
    return (VARIANT*)this;
}

void _variant_t::ChangeType(VARTYPE vartype, const _variant_t* pSrc)
{
    if (pSrc == NULL)
        pSrc = this;
    // Only an in-place change to the type already held is skipped. With another source the call is
    // needed even for equal types, since it also does the copying.
    if (pSrc != this || vartype != V_VT(this))
        CheckHr(::VariantChangeType(this, const_cast<_variant_t*>(pSrc), 0, vartype));
}

void _variant_t::SetString(const char* pSrc)
{
    operator=(pSrc);
}

/////////////////////////////////////////////////////////////////////////////
// _com_error

_com_error::_com_error(HRESULT hr, IErrorInfo* perrinfo, bool fAddRef) noexcept
    : m_hresult(hr), m_perrinfo(perrinfo), m_pszMsg(NULL)
{
    // The destructor releases the pointer once in any case. With fAddRef false the object takes
    // over the caller's reference.
    if (m_perrinfo != NULL && fAddRef)
        m_perrinfo->AddRef();
}

// The message buffer is not shared, because each object frees its own with LocalFree; the copy
// formats the text again when asked.
_com_error::_com_error(const _com_error& that) noexcept
    : m_hresult(that.m_hresult), m_perrinfo(that.m_perrinfo), m_pszMsg(NULL)
{
    if (m_perrinfo != NULL)
        m_perrinfo->AddRef();
}

_com_error::~_com_error() noexcept
{
    if (m_perrinfo != NULL)
        m_perrinfo->Release();
    if (m_pszMsg != NULL)
        ::LocalFree(m_pszMsg);
}

_com_error& _com_error::operator=(const _com_error& that) noexcept
{
    if (this != &that) {
        // The new reference is taken before the old one is dropped, because both errors may hold
        // the same IErrorInfo and the release could otherwise destroy it.
        if (that.m_perrinfo != NULL)
            that.m_perrinfo->AddRef();
        if (m_perrinfo != NULL)
            m_perrinfo->Release();
        if (m_pszMsg != NULL)
            ::LocalFree(m_pszMsg);
        m_hresult = that.m_hresult;
        m_perrinfo = that.m_perrinfo;
        m_pszMsg = NULL;
    }
    return *this;
}

// The returned pointer carries an added reference, which the caller must release.
IErrorInfo* _com_error::ErrorInfo() const noexcept
{
    if (m_perrinfo != NULL)
        m_perrinfo->AddRef();
    return m_perrinfo;
}

namespace {

typedef HRESULT(STDMETHODCALLTYPE IErrorInfo::*ErrorInfoText)(BSTR*);

// One helper serves the three text properties by calling the getter through a member pointer. The
// getter's HRESULT is not needed: text that is still NULL gives a NULL _bstr_t, and otherwise the
// _bstr_t takes over the returned BSTR and frees it.
_bstr_t ErrorInfoString(IErrorInfo* perrinfo, ErrorInfoText getter)
{
    BSTR text = NULL;
    if (perrinfo != NULL)
        (perrinfo->*getter)(&text);
    return text == NULL ? _bstr_t() : _bstr_t(text, false);
}

} // namespace

_bstr_t _com_error::Description() const
{
    return ErrorInfoString(m_perrinfo, &IErrorInfo::GetDescription);
}

_bstr_t _com_error::Source() const
{
    return ErrorInfoString(m_perrinfo, &IErrorInfo::GetSource);
}

_bstr_t _com_error::HelpFile() const
{
    return ErrorInfoString(m_perrinfo, &IErrorInfo::GetHelpFile);
}

DWORD _com_error::HelpContext() const
{
    DWORD context = 0;
    if (m_perrinfo != NULL)
        m_perrinfo->GetHelpContext(&context);
    return context;
}

::GUID _com_error::GUID() const
{
    ::GUID guid = GUID_NULL;
    if (m_perrinfo != NULL)
        m_perrinfo->GetGUID(&guid);
    return guid;
}

// Formats the text on the first call and caches it in m_pszMsg. The pointer belongs to this
// object, so it must not be used after the object is destroyed or assigned to.
const TCHAR* _com_error::ErrorMessage() const noexcept
{
    if (m_pszMsg != NULL)
        return m_pszMsg;
    ::FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                    (DWORD)m_hresult, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), (LPTSTR)&m_pszMsg, 0, NULL);
    if (m_pszMsg != NULL) {
        size_t length = _tcslen(m_pszMsg);
        // System messages end in a line break. "Text\r\n" has length 6 and is cut back to 4.
        while (length > 0 && (m_pszMsg[length - 1] == _T('\n') || m_pszMsg[length - 1] == _T('\r')))
            m_pszMsg[--length] = _T('\0');
        return m_pszMsg;
    }
    // The buffer is zero-filled and at most 31 characters are written, so it stays terminated. The
    // longest numeric forms fit: "Unknown error 0x80004005" takes 24.
    const size_t size = 32;
    m_pszMsg = (TCHAR*)::LocalAlloc(LMEM_ZEROINIT, size * sizeof(TCHAR));
    if (m_pszMsg == NULL)
        return _T("");
    WORD wCode = WCode();
    if (wCode != 0)
        _sntprintf(m_pszMsg, size - 1, _T("IDispatch error #%d"), (int)wCode);
    else
        _sntprintf(m_pszMsg, size - 1, _T("Unknown error 0x%0lX"), (unsigned long)m_hresult);
    return m_pszMsg;
}

/////////////////////////////////////////////////////////////////////////////
// Raising

namespace {

[[noreturn]] void WINAPI ThrowComError(HRESULT hr, IErrorInfo* perrinfo)
{
    throw _com_error(hr, perrinfo);
}

// One handler for all threads that raise through this module; NULL means that errors are simply
// thrown.
_COM_ERROR_HANDLER g_pfnComErrorHandler = NULL;

} // namespace

void WINAPI _com_raise_error(HRESULT hr, IErrorInfo* perrinfo)
{
    if (g_pfnComErrorHandler != NULL)
        g_pfnComErrorHandler(hr, perrinfo);
    // A handler that returns has broken its contract; the error is thrown all the same.
    ThrowComError(hr, perrinfo);
}

void WINAPI _set_com_error_handler(_COM_ERROR_HANDLER pHandler)
{
    g_pfnComErrorHandler = pHandler;
}

// Callers in this file carry on as if this call does not return, for instance using an allocation
// right after the check. That holds because _com_raise_error ends in a throw even when a handler
// returns.
void WINAPI _com_issue_error(HRESULT hr)
{
    _com_raise_error(hr, NULL);
}

void WINAPI _com_issue_errorex(HRESULT hr, IUnknown* punk, REFIID riid)
{
    IErrorInfo* perrinfo = NULL;
    ISupportErrorInfo* psei = NULL;
    // Error details are fetched only if the object states that it supplies them for riid.
    // Otherwise the thread's error object could be left over from some unrelated call, and the
    // error is raised with the HRESULT alone.
    if (punk != NULL && SUCCEEDED(punk->QueryInterface(IID_ISupportErrorInfo, (void**)&psei))) {
        // GetErrorInfo returns S_FALSE when there is no error object, which a FAILED test would
        // let through, so the comparison is with S_OK.
        if (psei->InterfaceSupportsErrorInfo(riid) == S_OK && ::GetErrorInfo(0, &perrinfo) != S_OK)
            perrinfo = NULL;
        psei->Release();
    }
    _com_raise_error(hr, perrinfo);
}
