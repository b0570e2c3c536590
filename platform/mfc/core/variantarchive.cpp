// COleVariant in an archive: the type, then the value in the type's own form.
#include "afxvariantarchive_.h"

CArchive& AFXAPI operator<<(CArchive& ar, COleVariant varSrc)
{
    // The cast selects the VARIANT overload below. Without it, the call would match this operator
    // again and recurse without end.
    return ar << static_cast<const VARIANT&>(varSrc);
}

CArchive& AFXAPI operator<<(CArchive& ar, const VARIANT& var)
{
    // The type goes first because the reader needs it to choose the form and width of the value.
    // Each case below must match its counterpart in operator>>.
    ar << (WORD)var.vt;
    switch (var.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return ar;
    case VT_BOOL:
        // VARIANT_BOOL is 16 bits wide: VARIANT_TRUE (-1) is stored as 0xFFFF and reads back as
        // -1.
        return ar << (WORD)var.boolVal;
    case VT_UI1:
        return ar << var.bVal;
    case VT_I1:
        return ar << (BYTE)var.cVal;
    case VT_I2:
        return ar << (WORD)var.iVal;
    case VT_UI2:
        return ar << (WORD)var.uiVal;
    case VT_I4:
    case VT_INT:
        return ar << (LONG)var.lVal;
    case VT_UI4:
    case VT_UINT:
        return ar << (DWORD)var.ulVal;
    case VT_I8:
        return ar << (LONGLONG)var.llVal;
    case VT_UI8:
        return ar << (ULONGLONG)var.ullVal;
    case VT_CY:
        // Currency is an integer scaled by 10,000, so 1.5 is stored exactly as 15000.
        return ar << (LONGLONG)var.cyVal.int64;
    case VT_R4:
        return ar << var.fltVal;
    case VT_R8:
        return ar << var.dblVal;
    case VT_DATE:
        return ar << (double)var.date;
    case VT_ERROR:
        return ar << (LONG)var.scode;
    case VT_BSTR: {
        // The length is in bytes, not characters, which preserves embedded nulls: "abc" gives 6. A
        // NULL string gives 0, just like an empty one.
        DWORD nLength = ::SysStringByteLen(var.bstrVal);
        ar << nLength;
        if (nLength > 0)
            ar.Write(var.bstrVal, nLength);
        return ar;
    }
    default:
        AfxThrowArchiveException(CArchiveException::badSchema);
    }
}

namespace {

// T selects the archive's extraction operator and thus how many bytes are consumed, so it must
// have the width that was written.
template <typename T>
T ReadValue(CArchive& ar)
{
    T value;
    ar >> value;
    return value;
}

} // namespace

CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc)
{
    // Clearing first leaves the target empty, not holding its old value, if any later read throws.
    varSrc.Clear();
    VARTYPE vt = ReadValue<WORD>(ar);
    VARIANT var;
    ::VariantInit(&var);
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        break;
    case VT_BOOL:
        var.boolVal = (VARIANT_BOOL)ReadValue<WORD>(ar);
        break;
    case VT_UI1:
        var.bVal = ReadValue<BYTE>(ar);
        break;
    case VT_I1:
        var.cVal = (CHAR)ReadValue<BYTE>(ar);
        break;
    case VT_I2:
        var.iVal = (SHORT)ReadValue<WORD>(ar);
        break;
    case VT_UI2:
        var.uiVal = ReadValue<WORD>(ar);
        break;
    case VT_I4:
    case VT_INT:
        var.lVal = ReadValue<LONG>(ar);
        break;
    case VT_UI4:
    case VT_UINT:
        var.ulVal = ReadValue<DWORD>(ar);
        break;
    case VT_I8:
        var.llVal = ReadValue<LONGLONG>(ar);
        break;
    case VT_UI8:
        var.ullVal = ReadValue<ULONGLONG>(ar);
        break;
    case VT_CY:
        var.cyVal.int64 = ReadValue<LONGLONG>(ar);
        break;
    case VT_R4:
        var.fltVal = ReadValue<float>(ar);
        break;
    case VT_R8:
        var.dblVal = ReadValue<double>(ar);
        break;
    case VT_DATE:
        var.date = ReadValue<double>(ar);
        break;
    case VT_ERROR:
        var.scode = ReadValue<LONG>(ar);
        break;
    case VT_BSTR: {
        // The length comes from the archive: a damaged one must not make a huge or odd string.
        DWORD nLength = ReadValue<DWORD>(ar);
        if (nLength > 0x7FFFFFFE)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // A NULL source allocates the buffer without filling it. Length 0 still allocates, so a
        // string stored as NULL comes back as an empty one.
        BSTR bstr = ::SysAllocStringByteLen(NULL, nLength);
        if (bstr == NULL)
            AfxThrowMemoryException();
        // No object owns the new string yet, so a failed read must free it here before the
        // exception goes on.
        try {
            if (nLength > 0)
                ar.EnsureRead(bstr, nLength);
        } catch (...) {
            ::SysFreeString(bstr);
            throw;
        }
        var.bstrVal = bstr;
        break;
    }
    default:
        AfxThrowArchiveException(CArchiveException::badSchema);
    }
    // The type is set only once the value is complete.
    var.vt = vt;
    // Attach hands over the value without copying it, so varSrc now owns the string and var must
    // not be cleared here.
    varSrc.Attach(var);
    return ar;
}
