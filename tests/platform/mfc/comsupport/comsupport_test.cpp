// The compiler's COM support classes: _bstr_t, _variant_t and _com_error with the functions that raise it.
#include <comdef.h>
#include <gtest/gtest.h>

#include "com_testing.h"

#include <string.h>
#include <wchar.h>

namespace {

// The tests build small wrapper objects on the stack and check them through conversions,
// comparisons and the raw BSTR or VARIANT behind them, so that sharing and ownership show as equal
// or different pointers. ErrorOf turns a throwing action into its HRESULT, with S_OK meaning that
// nothing was thrown; it takes a plain function pointer, so only lambdas without captures fit. The
// later tests use two pieces of shared state, the thread's error info slot and the installed raise
// handler, and put both back before they end.
HRESULT ErrorOf(void (*action)())
{
    try {
        action();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

TEST(BstrT, ConvertsBetweenWideAndNarrowText)
{
    _bstr_t narrow("caf\xE9");   // the ANSI code page (1252 here)
    EXPECT_STREQ((const wchar_t*)narrow, L"caf\u00E9");
    EXPECT_EQ(narrow.length(), 4u);
    _bstr_t wide(L"na\u00EFve");
    EXPECT_STREQ((const char*)wide, "na\xEFve");
    _bstr_t none;
    EXPECT_TRUE(!none);
    EXPECT_EQ((const wchar_t*)none, nullptr);
    EXPECT_EQ(none.length(), 0u);
    // No string and an empty string differ: a NULL pointer leaves the wrapper without a BSTR,
    // while L"" gives one of length 0, and operator! asks only whether a BSTR is there.
    EXPECT_TRUE(!_bstr_t((const wchar_t*)NULL));
    EXPECT_FALSE(!_bstr_t(L""));
}

TEST(BstrT, CopiesShareAndConcatenationMakesANewString)
{
    _bstr_t a(L"abc");
    _bstr_t b = a;
    EXPECT_EQ((const wchar_t*)a, (const wchar_t*)b);   // one BSTR for both
    b += L"def";
    EXPECT_STREQ((const wchar_t*)a, L"abc");
    EXPECT_STREQ((const wchar_t*)b, L"abcdef");
    EXPECT_STREQ((const wchar_t*)(L"<" + a + _bstr_t(L">")), L"<abc>");
    EXPECT_TRUE(a < b);
    // A wrapper without a string sorts before an empty string, and two without one are equal.
    EXPECT_TRUE(_bstr_t() < _bstr_t(L""));
    EXPECT_TRUE(_bstr_t() == _bstr_t((const wchar_t*)NULL));
    EXPECT_TRUE(_bstr_t(L"x") == _bstr_t("x"));
}

TEST(BstrT, KeepsEmbeddedZerosAndHandsBstrsOver)
{
    // The explicit length keeps the zero in the middle; SysAllocString would stop at it and give a
    // length of 1.
    BSTR raw = ::SysAllocStringLen(L"a\0b", 3);
    _bstr_t owner(raw, false);   // takes it over
    EXPECT_EQ(owner.length(), 3u);
    // Four bytes are compared: the three characters and the terminator after them.
    EXPECT_EQ(memcmp((const char*)owner, "a\0b", 4), 0);
    BSTR copy = owner.copy();
    EXPECT_NE(copy, raw);
    EXPECT_EQ(::SysStringLen(copy), 3u);
    ::SysFreeString(copy);

    _bstr_t shared = owner;
    BSTR detached = owner.Detach();   // shared: the caller gets its own copy
    EXPECT_TRUE(!owner);
    EXPECT_EQ(::SysStringLen(detached), 3u);
    ::SysFreeString(detached);
    // shared still holds the original string, so freeing the detached copy must not affect it.
    EXPECT_EQ(shared.length(), 3u);

    // GetAddress frees "old" and returns the address of the emptied slot, as an out parameter
    // needs; filled then owns the BSTR stored there.
    _bstr_t filled(L"old");
    *filled.GetAddress() = ::SysAllocString(L"new");
    EXPECT_STREQ((const wchar_t*)filled, L"new");
}

TEST(VariantT, ConvertsThroughVariantChangeType)
{
    _variant_t number(42L);
    EXPECT_EQ(V_VT(&number), VT_I4);
    EXPECT_STREQ((const wchar_t*)(_bstr_t)number, L"42");
    EXPECT_EQ((double)number, 42.0);
    _variant_t text(L"17");
    EXPECT_EQ((long)text, 17);
    EXPECT_TRUE((bool)_variant_t(1L));
    EXPECT_EQ(_bstr_t(_variant_t(true)), _bstr_t(L"-1"));   // VARIANT_TRUE as a number
    EXPECT_EQ(ErrorOf([] { (void)(long)_variant_t(L"seventeen"); }), DISP_E_TYPEMISMATCH);
    // A BYTE ends at 255, so 300 converts in type but not in range, hence overflow and not a type
    // mismatch.
    EXPECT_EQ(ErrorOf([] { (void)(BYTE)_variant_t(300L); }), DISP_E_OVERFLOW);
}

TEST(VariantT, CopiesCompareAndClear)
{
    _variant_t a(L"same");
    _variant_t b(a);
    EXPECT_NE(V_BSTR(&a), V_BSTR(&b));   // a deep copy
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != _variant_t(L"other"));
    EXPECT_TRUE(_variant_t(1L) != _variant_t((short)1));   // types differ
    b = 5L;
    EXPECT_EQ(V_VT(&b), VT_I4);
    b.Clear();
    EXPECT_EQ(V_VT(&b), VT_EMPTY);

    // Detach moves the string to raw and leaves a empty; Attach moves it on and empties raw. At
    // each point one holder is left to free the BSTR.
    VARIANT raw = a.Detach();
    EXPECT_EQ(V_VT(&a), VT_EMPTY);
    _variant_t owner;
    owner.Attach(raw);
    EXPECT_EQ(V_VT(&raw), VT_EMPTY);
    EXPECT_STREQ(V_BSTR(&owner), L"same");
    owner.ChangeType(VT_BSTR);
    EXPECT_THROW(owner.ChangeType(VT_I4), _com_error);
}

TEST(ComError, CarriesTheErrorInformation)
{
    // The exception takes over the reference that MakeErrorInfo returns, so the test does not
    // release it.
    _com_error error(E_FAIL, MakeErrorInfo(L"Provider", L"It broke."));
    EXPECT_EQ(error.Error(), E_FAIL);
    EXPECT_STREQ((const wchar_t*)error.Source(), L"Provider");
    EXPECT_STREQ((const wchar_t*)error.Description(), L"It broke.");
    _com_error copy = error;
    EXPECT_STREQ((const wchar_t*)copy.Description(), L"It broke.");
    // ErrorInfo adds a reference for its caller, which the Release below gives back.
    IErrorInfo* pInfo = copy.ErrorInfo();
    ASSERT_NE(pInfo, nullptr);
    pInfo->Release();

    _com_error bare(E_OUTOFMEMORY);
    EXPECT_TRUE(!bare.Description());
    EXPECT_TRUE(!bare.Source());
    EXPECT_EQ(bare.ErrorInfo(), nullptr);
}

TEST(ComError, ErrorMessageIsTheSystemsTextOrAFallback)
{
    _com_error known(E_OUTOFMEMORY);
    const wchar_t* pText = known.ErrorMessage();
    ASSERT_GT(wcslen(pText), 0u);
    EXPECT_NE(pText[wcslen(pText) - 1], L'\n');
    EXPECT_EQ(known.ErrorMessage(), pText);   // made once

    // A WCode is an offset from 0x80040200, so 0x20 becomes 0x80040220 and back; a code outside
    // that range, such as E_FAIL, gives 0.
    EXPECT_EQ(_com_error::WCodeToHRESULT(0x20), (HRESULT)0x80040220);
    EXPECT_EQ(_com_error(_com_error::WCodeToHRESULT(0x20)).WCode(), 0x20);
    EXPECT_EQ(_com_error(E_FAIL).WCode(), 0);
}

// An object whose interface says it sets error information.
class CErrorSource : public ISupportErrorInfo
{
public:
    explicit CErrorSource(bool bSupports) : m_bSupports(bSupports) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_ISupportErrorInfo) {
            *ppv = static_cast<ISupportErrorInfo*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    // The object lives on the test's stack, so the counts are fixed numbers and Release deletes
    // nothing.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return m_bSupports ? S_OK : S_FALSE; }

private:
    bool m_bSupports;
};

TEST(ComIssueErrorEx, TakesTheThreadsErrorInfoOnlyFromObjectsThatSetIt)
{
    for (bool bSupports : {true, false}) {
        IErrorInfo* pInfo = MakeErrorInfo(L"Source", L"Set by the call.");
        ::SetErrorInfo(0, pInfo);
        pInfo->Release();
        CErrorSource source(bSupports);
        try {
            // Only an S_OK from InterfaceSupportsErrorInfo lets the thread's error info into the
            // exception; after S_FALSE the exception carries the HRESULT alone.
            _com_issue_errorex(E_ACCESSDENIED, &source, IID_IUnknown);
            ADD_FAILURE() << "nothing thrown";
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_ACCESSDENIED);
            EXPECT_EQ(!e.Description(), !bSupports);
        }
        ::SetErrorInfo(0, NULL);
    }
}

HRESULT g_handled = S_OK;

struct HandledError
{
    HRESULT hr;
};

// The handler owns pInfo and has to release it before throwing. It must not return, since the
// raising function's callers do not expect to continue.
void WINAPI ThrowHandledError(HRESULT hr, IErrorInfo* pInfo)
{
    if (pInfo != NULL)
        pInfo->Release();
    throw HandledError{hr};
}

TEST(ComRaiseError, GoesThroughTheInstalledHandler)
{
    _set_com_error_handler(ThrowHandledError);
    try {
        _com_issue_error(E_NOTIMPL);
    } catch (const HandledError& e) {
        g_handled = e.hr;
    }
    // NULL brings the default handler back; the last check proves it by catching a _com_error
    // again.
    _set_com_error_handler(NULL);
    EXPECT_EQ(g_handled, E_NOTIMPL);
    EXPECT_EQ(ErrorOf([] { _com_issue_error(E_NOTIMPL); }), E_NOTIMPL);
}

} // namespace
