// CString: formatting with the platform's printf rules, ANSI conversions, searching and cutting at the edges,
// buffer access, copy-on-write, the string table.
#include <afx.h>
#include <atlconv.h>

#include "afx_testing.h"
#include "string_test_res.h"

#include <gtest/gtest.h>

namespace {

// Checks CString formatting, conversion, searching, editing, buffer access and resource loading
// against fixed results. Fmt sends its variable arguments through FormatV, so each FormatCase row
// can pair a format call with its expected text, and one loop compares them. Many later tests go
// on from the string left by the previous step, so the order of calls matters. The conversion
// tests depend on code page 1252, and the resource tests on the string table compiled in with the
// ids of the included header.
CString Fmt(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    CString str;
    str.FormatV(pszFormat, args);
    va_end(args);
    return str;
}

// The actual text is produced while the table is being built, so every format call has run before
// the first comparison.
struct FormatCase
{
    const wchar_t* expected;
    CString actual;
};

TEST(CStringFormat, PlatformPrintfRules)
{
    const char* narrow = "narrow";
    const wchar_t* wide = L"wide";
    const wchar_t* nullWide = nullptr;
    // The value is widened to pointer size first, so the conversion to a pointer does not change
    // its width.
    void* pointer = reinterpret_cast<void*>(static_cast<UINT_PTR>(0x1234ABCD));
    // In a wide format %s takes wide text, while %S and %hs take narrow text. The h size keeps 16
    // bits, so 0xFFFF prints as -1 with %hd. A negative width passed for * means left alignment,
    // and %p is padded to the pointer size, hence the choice between two expected strings.
    const FormatCase cases[] = {
        {L"wide|", Fmt(L"%s|", wide)},
        {L"narrow|", Fmt(L"%hs|", narrow)},
        {L"narrow|", Fmt(L"%S|", narrow)},
        {L"wide|", Fmt(L"%ls|", wide)},
        {L"wide|", Fmt(L"%ws|", wide)},
        {L"(null)", Fmt(L"%s", nullWide)},
        {L"-9223372036854775807", Fmt(L"%I64d", -9223372036854775807LL)},
        {L"18446744073709551615", Fmt(L"%I64u", 18446744073709551615ULL)},
        {L"ffffffffffffffff", Fmt(L"%I64x", 18446744073709551615ULL)},
        {L"-5", Fmt(L"%I32d", -5)},
        {L"-7", Fmt(L"%Id", static_cast<INT_PTR>(-7))},
        {L"123456789012", Fmt(L"%lld", 123456789012LL)},
        {L"0x1f", Fmt(L"%#x", 31)},
        {L"0X1F", Fmt(L"%#X", 31)},
        {L"0", Fmt(L"%#x", 0)},
        {L"017", Fmt(L"%#o", 15)},
        {L"42   |", Fmt(L"%-5d|", 42)},
        {L"   42|", Fmt(L"%5d|", 42)},
        {L"00042", Fmt(L"%05d", 42)},
        {L"-0042", Fmt(L"%05d", -42)},
        {L"  042", Fmt(L"%5.3d", 42)},
        {L"+42", Fmt(L"%+d", 42)},
        {L" 42", Fmt(L"% d", 42)},
        {L"", Fmt(L"%.0d", 0)},
        {L"-2147483648", Fmt(L"%d", INT_MIN)},
        {L"4294967295", Fmt(L"%u", 0xFFFFFFFFu)},
        {L"-1", Fmt(L"%hd", 0xFFFF)},
        {L"65535", Fmt(L"%hu", -1)},
        {L"   7|", Fmt(L"%*d|", 4, 7)},
        {L"7   |", Fmt(L"%*d|", -4, 7)},
        {L"abc", Fmt(L"%.*s", 3, L"abcdef")},
        {L"nar", Fmt(L"%.3hs", narrow)},
        {L"3.142", Fmt(L"%.3f", 3.14159)},
        {L"2.000000", Fmt(L"%f", 2.0f)},
        {L"1.500000e+00", Fmt(L"%e", 1.5)},
        {L"1.5E+10", Fmt(L"%.1E", 1.5e10)},
        {L"0.0001", Fmt(L"%g", 0.0001)},
        {L"1e+20", Fmt(L"%g", 1e20)},
        {L"  1.50", Fmt(L"%6.2f", 1.5)},
        {L"x", Fmt(L"%c", L'x')},
        {L"y", Fmt(L"%hc", 'y')},
        {L"z", Fmt(L"%C", 'z')},
        {L"100%", Fmt(L"%d%%", 100)},
        {L"[  ab]", Fmt(L"[%4s]", L"ab")},
        {L"[ab  ]", Fmt(L"[%-4s]", L"ab")},
        {sizeof(void*) == 8 ? L"000000001234ABCD" : L"1234ABCD", Fmt(L"%p", pointer)},
        {L"end %", Fmt(L"end %")},
    };
    for (const FormatCase& c : cases)
        EXPECT_STREQ(c.expected, c.actual.GetString());
}

TEST(CStringFormat, CStringArgumentsPassStraightThrough)
{
    CString name(L"pubs");
    CStringA narrowName("authors");
    CString str;
    // A CString can go through the variable arguments because the object is a single pointer to
    // its characters. The size check in IndexChecksAndRepeat guards that layout.
    str.Format(L"%s.%hs has %d rows; %s", name, narrowName, 23, name);
    EXPECT_STREQ(L"pubs.authors has 23 rows; pubs", str);

    str.AppendFormat(L" [%-6s]", name);
    EXPECT_STREQ(L"pubs.authors has 23 rows; pubs [pubs  ]", str);

    CStringA narrow;
    // In a narrow format the meanings swap: %s takes narrow text, and %S or %ls takes wide text.
    narrow.Format("%s/%S/%ls", narrowName, name, name);
    EXPECT_STREQ("authors/pubs/pubs", narrow);
}

TEST(CStringFormat, FormatIntoItselfAndLongOutput)
{
    CString str(L"abc");
    // Both arguments point into the buffer of the target, so the old text must stay readable until
    // the result is complete.
    str.Format(L"%s-%s", str, str);
    EXPECT_STREQ(L"abc-abc", str);

    CString longText(L'q', 5000);
    // The 5000 characters plus the two brackets give the length of 5002.
    str.Format(L"<%s>", longText);
    ASSERT_EQ(5002, str.GetLength());
    EXPECT_EQ(L'<', str[0]);
    EXPECT_EQ(L'>', str[5001]);
}

TEST(CStringConversion, AnsiCodePage1252)
{
    // Stops the test at once under another code page, where the expected bytes below would not
    // hold.
    ASSERT_EQ(1252u, GetACP()) << "the tests expect Wine's default Western code page";
    const char ansi[] = "caf\xE9 \x80 na\xEFve";   // é, the euro sign, ï in code page 1252
    CString wide(ansi);
    EXPECT_STREQ(L"caf\u00E9 \u20AC na\u00EFve", wide);
    // Each byte becomes one character: 4 + 1 + 1 + 1 + 5 = 12.
    EXPECT_EQ(12, wide.GetLength());

    CStringA back(wide);
    EXPECT_STREQ(ansi, back);
    EXPECT_EQ(12, back.GetLength());

    CStringA assigned;
    assigned = L"\u00C9t\u00E9";
    EXPECT_STREQ("\xC9t\xE9", assigned);

    CString appended(L"x");
    appended += "\xE9";
    appended += '\xE8';
    EXPECT_STREQ(L"x\u00E9\u00E8", appended);
    // The narrow operand is converted for the comparison, so both sides are compared as wide text.
    EXPECT_TRUE(wide == "caf\xE9 \x80 na\xEFve");

    CString formatted;
    formatted.Format(L"%hs|%hc", ansi, '\xE9');
    EXPECT_STREQ(L"caf\u00E9 \u20AC na\u00EFve|\u00E9", formatted);

    CStringA narrowFormatted;
    narrowFormatted.Format("%S", L"\u00E9\u20AC");
    EXPECT_STREQ("\xE9\x80", narrowFormatted);
}

TEST(CStringConversion, ConversionHolders)
{
    CString wide(L"na\u00EFve");
    // The holder is a temporary that lives to the end of the full expression, long enough for this
    // comparison but not for keeping its pointer.
    EXPECT_STREQ("na\xEFve", CT2A(wide));
    EXPECT_STREQ(L"na\u00EFve", CA2T("na\xEFve"));
    EXPECT_STREQ(L"na\u00EFve", CA2W("na\xEFve"));
    EXPECT_STREQ("na\xEFve", CW2A(L"na\u00EFve"));
    EXPECT_STREQ(L"abc", CT2W(L"abc"));
    // An explicit code page overrides the default: in UTF-8 the last letter takes two bytes
    // instead of one.
    EXPECT_STREQ("caf\xC3\xA9", CW2A(L"caf\u00E9", CP_UTF8));

    // Too long for the small buffer inside the holder, so the conversion has to use allocated
    // memory. The last character is checked to show that nothing was cut off.
    CString longText(L'\u00E9', 1000);
    CT2A longNarrow(longText);
    EXPECT_EQ(1000u, strlen(longNarrow));
    EXPECT_EQ('\xE9', longNarrow.m_psz[999]);
    CT2W longCopy(longText);
    EXPECT_STREQ(longText, longCopy);
    EXPECT_EQ(nullptr, CT2W(nullptr).m_psz);

    // Declares the locals that T2A and A2W use. Their results live on the stack of this function,
    // so they stay valid until it returns and must not be passed out.
    USES_CONVERSION;
    LPCSTR kept = T2A(L"kept");
    LPCWSTR keptWide = A2W("kept\xE9");
    EXPECT_STREQ("kept", kept);
    EXPECT_STREQ(L"kept\u00E9", keptWide);
}

TEST(CStringSearch, FindAtTheEdges)
{
    CString str(L"abcabc");
    EXPECT_EQ(0, str.Find(L'a'));
    // The search includes the start index, so starting at 1 skips the match at 0 and finds the one
    // at 3.
    EXPECT_EQ(3, str.Find(L'a', 1));
    EXPECT_EQ(-1, str.Find(L'a', 6));
    EXPECT_EQ(-1, str.Find(L'a', -1));
    EXPECT_EQ(2, str.Find(L"ca"));
    EXPECT_EQ(4, str.Find(L"bc", 2));
    // An empty search text matches at the start index as long as that is not beyond the length.
    // Here 6 is still allowed and 7 is not.
    EXPECT_EQ(6, str.Find(L"", 6));
    EXPECT_EQ(-1, str.Find(L"", 7));
    EXPECT_EQ(-1, str.Find(L"abcd"));
    EXPECT_EQ(5, str.ReverseFind(L'c'));
    EXPECT_EQ(-1, str.ReverseFind(L'z'));
    // The result is the earliest place in the string where any listed character occurs; the order
    // within the set does not matter.
    EXPECT_EQ(1, str.FindOneOf(L"xcb"));
    EXPECT_EQ(-1, str.FindOneOf(L"xyz"));

    CString empty;
    EXPECT_EQ(-1, empty.Find(L'a'));
    EXPECT_EQ(0, empty.Find(L""));
    EXPECT_EQ(-1, empty.ReverseFind(L'a'));
}

TEST(CStringExtract, OutOfRangeIndexesClamp)
{
    CString str(L"Hello");
    EXPECT_STREQ(L"ell", str.Mid(1, 3));
    EXPECT_STREQ(L"llo", str.Mid(2));
    EXPECT_STREQ(L"Hello", str.Mid(-3));
    // The negative start becomes 0 and the count is kept, so the result is "He" and not shortened
    // by the three missing places.
    EXPECT_STREQ(L"He", str.Mid(-3, 2));
    EXPECT_STREQ(L"lo", str.Mid(3, 100));
    EXPECT_STREQ(L"", str.Mid(5));
    EXPECT_STREQ(L"", str.Mid(9, 2));
    EXPECT_STREQ(L"", str.Mid(1, -1));
    EXPECT_STREQ(L"He", str.Left(2));
    EXPECT_STREQ(L"", str.Left(-1));
    EXPECT_STREQ(L"Hello", str.Left(50));
    EXPECT_STREQ(L"lo", str.Right(2));
    EXPECT_STREQ(L"", str.Right(-4));
    EXPECT_STREQ(L"Hello", str.Right(50));
    // Takes the leading run of characters found in the set. SpanExcluding stops at the first
    // character that is in its set, or returns the whole string if there is none.
    EXPECT_STREQ(L"He", str.SpanIncluding(L"eH"));
    EXPECT_STREQ(L"He", str.SpanExcluding(L"lo"));
    EXPECT_STREQ(L"Hello", str.SpanExcluding(L"xyz"));
    EXPECT_STREQ(L"", CString().Mid(0, 3));
}

TEST(CStringChange, ReplaceRemoveInsertDelete)
{
    CString str(L"a.b.c");
    EXPECT_EQ(2, str.Replace(L'.', L'/'));
    EXPECT_STREQ(L"a/b/c", str);
    // The replacement is longer than the match, so the text grows from 5 to 7 characters.
    EXPECT_EQ(2, str.Replace(L"/", L"::"));
    EXPECT_STREQ(L"a::b::c", str);
    EXPECT_EQ(0, str.Replace(L"", L"x"));
    // A null replacement removes the matches, while an empty search text above matches nothing.
    EXPECT_EQ(2, str.Replace(L"::", nullptr));
    EXPECT_STREQ(L"abc", str);
    // The inserted text contains the search text again but is not searched, so one replacement is
    // made and the call ends.
    EXPECT_EQ(1, str.Replace(L"abc", L"abcabc"));
    EXPECT_STREQ(L"abcabc", str);
    CString aaa(L"aaaa");
    // Matches are taken from the left without overlap, so four letters hold two pairs.
    EXPECT_EQ(2, aaa.Replace(L"aa", L"a"));
    EXPECT_STREQ(L"aa", aaa);

    EXPECT_EQ(2, str.Remove(L'b'));
    EXPECT_STREQ(L"acac", str);
    // An index below 0 inserts at the front and one past the end appends. The return value is the
    // new length: 4 + 1 = 5, then 6, then 8.
    EXPECT_EQ(5, str.Insert(-3, L'<'));
    EXPECT_EQ(6, str.Insert(99, L'>'));
    EXPECT_EQ(8, str.Insert(3, L"--"));
    EXPECT_STREQ(L"<ac--ac>", str);
    EXPECT_EQ(6, str.Delete(3, 2));
    EXPECT_STREQ(L"<acac>", str);
    // A start past the end deletes nothing and returns the unchanged length.
    EXPECT_EQ(6, str.Delete(10, 2));
    EXPECT_EQ(6, str.Delete(2, 0));
    // The count is cut to what follows index 2, which leaves two characters.
    EXPECT_EQ(2, str.Delete(2, 100));
    EXPECT_STREQ(L"<a", str);
    EXPECT_EQ(1, str.Delete(-5));
    EXPECT_STREQ(L"a", str);
}

TEST(CStringChange, TrimAndCase)
{
    CString str(L" \t value \r\n");
    EXPECT_STREQ(L"value", str.Trim());
    CString stars(L"**x*y**");
    // Trimming changes the string itself, so each check works on a temporary copy and leaves stars
    // as it was.
    EXPECT_STREQ(L"x*y**", CString(stars).TrimLeft(L'*'));
    EXPECT_STREQ(L"**x*y", CString(stars).TrimRight(L'*'));
    EXPECT_STREQ(L"x*y", CString(stars).Trim(L'*'));
    // The argument is a set of characters, not a prefix. Trimming stops at the first character
    // outside it, so the inner star stays.
    EXPECT_STREQ(L"x*y", CString(L"-*x*y*-").Trim(L"*-"));
    EXPECT_STREQ(L"", CString(L"   ").Trim());
    EXPECT_STREQ(L"abc", CString(L"abc").Trim(L""));
    EXPECT_STREQ(L"ABC1", CString(L"aBc1").MakeUpper());
    EXPECT_STREQ(L"abc1", CString(L"aBc1").MakeLower());
    EXPECT_STREQ(L"cba", CString(L"abc").MakeReverse());
    EXPECT_STREQ(L"", CString().MakeReverse());
}

TEST(CStringSearch, TokenizeEdgeCases)
{
    CString str(L",,one,,two;three,");
    std::vector<CString> tokens;
    int pos = 0;
    // Runs of delimiters are skipped, so no empty tokens appear. The end is signalled by pos
    // becoming -1, which has to be tested before the returned text is used.
    for (CString token = str.Tokenize(L",;", pos); pos != -1; token = str.Tokenize(L",;", pos))
        tokens.push_back(token);
    ASSERT_EQ(3u, tokens.size());
    EXPECT_STREQ(L"one", tokens[0]);
    EXPECT_STREQ(L"two", tokens[1]);
    EXPECT_STREQ(L"three", tokens[2]);

    pos = 0;
    EXPECT_STREQ(L"", CString(L",,,").Tokenize(L",", pos));
    EXPECT_EQ(-1, pos);
    pos = 0;
    EXPECT_STREQ(L"", CString().Tokenize(L",", pos));
    EXPECT_EQ(-1, pos);
    pos = 99;
    EXPECT_STREQ(L"", str.Tokenize(L",", pos));
    EXPECT_EQ(-1, pos);

    // No delimiters: the rest is one token, and the next call ends the walk.
    pos = 2;
    EXPECT_STREQ(L"cd", CString(L"abcd").Tokenize(L"", pos));
    // Both calls use fresh strings, so pos alone carries the state: the first call has to move it
    // to the end for this one to find nothing.
    EXPECT_STREQ(L"", CString(L"abcd").Tokenize(L"", pos));
    EXPECT_EQ(-1, pos);
}

TEST(CStringCompare, OperatorsAndCase)
{
    CString abc(L"abc");
    EXPECT_TRUE(abc == L"abc");
    EXPECT_TRUE(L"abc" == abc);
    EXPECT_TRUE(abc != L"abd");
    EXPECT_TRUE(abc < L"abd");
    EXPECT_TRUE(L"abd" > abc);
    EXPECT_TRUE(abc < CString(L"b"));
    EXPECT_TRUE(abc >= L"abc");
    EXPECT_EQ(0, abc.CompareNoCase(L"ABC"));
    // The expected value comes first, so this requires a negative result: a string sorts before a
    // longer one that it begins.
    EXPECT_GT(0, abc.Compare(L"abcd"));
    EXPECT_LT(0, abc.Compare(L"ABC"));
    EXPECT_EQ(0, abc.Collate(L"abc"));
    EXPECT_TRUE(CString(L"x") == L'x');

    // The first operand is a CString, so each further + joins text, also for the wide and the
    // narrow single character. The operand abc itself stays unchanged, as the next checks need.
    CString sum = abc + L"-" + CString(L"d") + L'e' + 'f';
    EXPECT_STREQ(L"abc-def", sum);
    EXPECT_STREQ(L"<abc", L'<' + abc);
    EXPECT_STREQ(L"pre abc", L"pre " + abc);
}

TEST(CStringAccess, IndexChecksAndRepeat)
{
    CString str(L'z', 3);
    EXPECT_STREQ(L"zzz", str);
    EXPECT_TRUE(CString(L'z', 0).IsEmpty());
    EXPECT_EQ(L'z', str.GetAt(2));
    // Reading at the length is allowed and gives the terminator, whereas writing there throws, as
    // shown below.
    EXPECT_EQ(0, str.GetAt(3));
    str.SetAt(1, L'a');
    EXPECT_STREQ(L"zaz", str);

    EXPECT_TRUE(Throws<CInvalidArgException>([&] { str.SetAt(3, L'x'); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { str.GetAt(-1); }));
    // The object must stay exactly one pointer in size, or passing it to printf-style functions
    // would break.
    EXPECT_EQ(sizeof(void*), sizeof(CString));
}

TEST(CStringBuffer, GetBufferReleaseBuffer)
{
    CString str(L"abc");
    LPTSTR p = str.GetBuffer(100);
    ASSERT_GE(str.GetAllocLength(), 100);
    wcscpy(p, L"longer text");
    // Without an argument the new length is found by looking for the terminator. Until this call
    // the string does not know about the text written through p.
    str.ReleaseBuffer();
    EXPECT_EQ(11, str.GetLength());
    EXPECT_STREQ(L"longer text", str);

    p = str.GetBuffer();
    p[0] = L'L';
    // An explicit length cuts the text there, with no search for a terminator.
    str.ReleaseBuffer(6);
    EXPECT_STREQ(L"Longer", str);

    p = str.GetBufferSetLength(3);
    EXPECT_EQ(3, str.GetLength());
    p[2] = L'N';
    str.ReleaseBufferSetLength(3);
    EXPECT_STREQ(L"LoN", str);

    CString empty;
    p = empty.GetBuffer(10);
    // The buffer has to be terminated before ReleaseBuffer(-1) looks for the end.
    p[0] = 0;
    empty.ReleaseBuffer(-1);
    EXPECT_TRUE(empty.IsEmpty());

    // GetWindowText-style fill with no terminator in the written part: ReleaseBuffer(-1) stops at the buffer.
    CString full;
    p = full.GetBuffer(4);
    // The block may be larger than the 4 requested, so the fill below uses the real capacity.
    int alloc = full.GetAllocLength();
    for (int i = 0; i < alloc; i++)
        p[i] = L'k';
    full.ReleaseBuffer(-1);
    EXPECT_EQ(alloc, full.GetLength());

    str.FreeExtra();
    EXPECT_EQ(3, str.GetAllocLength());
    EXPECT_STREQ(L"LoN", str);
}

TEST(CStringBuffer, CopyOnWrite)
{
    CString original(L"shared text");
    CString copy = original;
    EXPECT_EQ(original.GetString(), copy.GetString());   // one buffer until someone writes

    // The write has to give copy its own buffer first, or the change would show in original as
    // well.
    copy.SetAt(0, L'S');
    EXPECT_STREQ(L"shared text", original);
    EXPECT_STREQ(L"Shared text", copy);

    CString second = original;
    second += L"!";
    second.Replace(L"text", L"word");
    EXPECT_STREQ(L"shared text", original);
    EXPECT_STREQ(L"shared word!", second);

    CString third = original;
    // Handing out a writable pointer also has to separate the buffers, since later writes through
    // it cannot be noticed.
    LPTSTR p = third.GetBuffer();
    p[1] = L'H';
    third.ReleaseBuffer();
    EXPECT_STREQ(L"shared text", original);
    EXPECT_STREQ(L"sHared text", third);

    // A locked buffer is never shared: copies get their own.
    CString locked(L"locked");
    LPTSTR pLocked = locked.LockBuffer();
    CString fromLocked = locked;
    EXPECT_NE(fromLocked.GetString(), locked.GetString());
    // Writes through the locked pointer and must not reach the copy made while the lock was held.
    pLocked[0] = L'L';
    EXPECT_STREQ(L"locked", fromLocked);
    locked.UnlockBuffer();
    EXPECT_STREQ(L"Locked", locked);

    CString self(L"self");
    self = self;
    self += self;
    // The argument points into the string's own buffer, 4 characters into "selfself". Growing that
    // buffer must not lose the text before it is copied: 8 + 4 = 12 characters.
    self.Append(self.GetString() + 4);
    EXPECT_STREQ(L"selfselfself", self);
}

TEST(CStringResources, LoadStringFromTheStringTable)
{
    CString str;
    EXPECT_TRUE(str.LoadString(IDS_TEST_HELLO));
    EXPECT_STREQ(L"Hello from the string table", str);
    EXPECT_TRUE(str.LoadString(IDS_TEST_LAST_SLOT));
    EXPECT_STREQ(L"last slot of the block", str);
    EXPECT_FALSE(str.LoadString(IDS_TEST_MISSING));
    EXPECT_FALSE(str.LoadString(0x12345));

    // The argument is an id packed into a pointer, so the constructor has to load the resource and
    // not read the pointer as text.
    CString fromId(MAKEINTRESOURCE(IDS_TEST_HELLO));
    EXPECT_STREQ(L"Hello from the string table", fromId);

    CString formatted;
    // This overload first loads the format text by its id and then formats the arguments with it.
    formatted.Format(IDS_TEST_FORMAT, CString(L"sales"), 21);
    EXPECT_STREQ(L"sales has 21 rows", formatted);

    // Ids from afxres.h, compiled by the resource compiler with the platform's values.
    EXPECT_TRUE(str.LoadString(0xE000));
    EXPECT_STREQ(L"Test Application", str);
    EXPECT_TRUE(str.LoadString(0xE122));
    EXPECT_STREQ(L"Copy the selection and put it on the Clipboard\nCopy", str);

    CStringA narrow;
    EXPECT_TRUE(narrow.LoadString(IDS_TEST_HELLO));
    EXPECT_STREQ("Hello from the string table", narrow);
}

TEST(CStringResources, SysStringsAndFormatMessage)
{
    CString str(L"bstr\u00E9");
    // The caller owns the returned BSTR and has to free it with SysFreeString.
    BSTR bstr = str.AllocSysString();
    ASSERT_NE(nullptr, bstr);
    EXPECT_EQ(5u, SysStringLen(bstr));
    EXPECT_STREQ(L"bstr\u00E9", bstr);
    CString other(L"much longer text");
    // Replaces the text and may move it, so it takes the address of the variable. Only the new
    // value is freed afterwards.
    other.SetSysString(&bstr);
    EXPECT_STREQ(L"much longer text", bstr);
    SysFreeString(bstr);

    CString message;
    // Inserts are numbered by argument. A bare %1 stands for a string, and other types name their
    // format between exclamation marks.
    message.FormatMessage(L"%1 and %2!d!", CString(L"first"), 2);
    EXPECT_STREQ(L"first and 2", message);
}

} // namespace
