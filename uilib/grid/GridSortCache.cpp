#include "GridSortCache.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <oleauto.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string_view>

namespace {

// The value by which the item comparison orders two values of one numeric, date or boolean type: unsigned
// values through the signed type of their width, as that comparison does. FALSE for the other types.
BOOL IntegerKey(const VARIANT& v, LONGLONG& nKey)
{
    switch (V_VT(&v)) {
    case VT_I2: nKey = V_I2(&v); return TRUE;
    case VT_UI2: nKey = (SHORT)V_UI2(&v); return TRUE;
    case VT_I4: nKey = V_I4(&v); return TRUE;
    case VT_UI4: nKey = (LONG)V_UI4(&v); return TRUE;
    case VT_INT: nKey = V_INT(&v); return TRUE;
    case VT_UINT: nKey = (INT)V_UINT(&v); return TRUE;
    case VT_I8: nKey = V_I8(&v); return TRUE;
    case VT_UI8: nKey = (LONGLONG)V_UI8(&v); return TRUE;
    case VT_UI1: nKey = V_UI1(&v); return TRUE;
    case VT_BOOL: nKey = V_BOOL(&v) != VARIANT_FALSE; return TRUE;
    default: return FALSE;
    }
}

// Floating values; a NaN compares unordered, so a column holding one is not ranked.
BOOL RealKey(const VARIANT& v, double& dblKey)
{
    switch (V_VT(&v)) {
    case VT_R4: dblKey = V_R4(&v); break;
    case VT_R8: dblKey = V_R8(&v); break;
    case VT_DATE: dblKey = V_DATE(&v); break;
    default: return FALSE;
    }
    return !std::isnan(dblKey);
}

// Unsigned forms of the keys in the same order: a < b exactly when Ordered(a) < Ordered(b), and equal values
// (minus and plus zero among them) have one form.
unsigned long long Ordered(LONGLONG nKey)
{
    return (unsigned long long)nKey ^ 0x8000000000000000ull;
}

unsigned long long Ordered(double dblKey)
{
    if (dblKey == 0)
        dblKey = 0.0;
    unsigned long long nBits = 0;
    memcpy(&nBits, &dblKey, sizeof(nBits));
    // Negative values: the larger the magnitude, the smaller the value.
    return (nBits & 0x8000000000000000ull) != 0 ? ~nBits : nBits | 0x8000000000000000ull;
}

// A text with its length; a null text is empty, as the locale comparison (VarBstrCmp) reads it.
std::wstring_view TextOf(const VARIANT& v)
{
    BSTR bstr = V_BSTR(&v);
    return bstr != NULL ? std::wstring_view(bstr, ::SysStringLen(bstr)) : std::wstring_view();
}

// The locale sort keys of texts, one after another in one buffer.
class SortKeys
{
public:
    // FALSE when the locale cannot make a text's key.
    BOOL Add(std::wstring_view text)
    {
        const size_t nStart = bytes.size();
        // The empty text has the empty key, which sorts first as the comparison puts it first.
        if (!text.empty()) {
            // A key takes a few bytes per character: one call nearly always does.
            int nRoom = (int)text.size() * 8 + 32;
            bytes.resize(nStart + (size_t)nRoom);
            int nBytes = Map(text, bytes.data() + nStart, nRoom);
            if (nBytes == 0 && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
                nRoom = Map(text, NULL, 0);
                bytes.resize(nStart + (size_t)std::max(nRoom, 0));
                nBytes = nRoom > 0 ? Map(text, bytes.data() + nStart, nRoom) : 0;
            }
            if (nBytes <= 0)
                return FALSE;
            bytes.resize(nStart + (size_t)nBytes);
        }
        starts.push_back(nStart);
        ends.push_back(bytes.size());
        return TRUE;
    }
    int Compare(size_t a, size_t b) const
    {
        const size_t nA = ends[a] - starts[a];
        const size_t nB = ends[b] - starts[b];
        const int nCompare = memcmp(bytes.data() + starts[a], bytes.data() + starts[b], std::min(nA, nB));
        return nCompare != 0 ? nCompare : (nA < nB ? -1 : (nA == nB ? 0 : 1));
    }

private:
    static int Map(std::wstring_view text, BYTE* pKey, int nRoom)
    {
        return ::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, text.data(), (int)text.size(), (LPWSTR)pKey, nRoom);
    }

    std::vector<BYTE> bytes;
    std::vector<size_t> starts;
    std::vector<size_t> ends;
};

// The ranks of texts in the order VarBstrCmp gives them under the user's locale. The distinct texts are put in
// the order of their locale sort keys, then each neighbouring pair is checked by VarBstrCmp itself: equal keys
// must compare equal, and a smaller key smaller. The comparison being an order, checked neighbours settle the
// rank of every pair. FALSE when a key cannot be made or a check fails: the texts are then left unranked.
BOOL RankTexts(std::vector<std::pair<std::wstring_view, int>>& byText, std::vector<int>& ranks)
{
    // Identical texts compare equal: side by side in code-unit order, each distinct one is keyed and checked once.
    std::sort(byText.begin(), byText.end());
    std::vector<std::wstring_view> texts;
    std::vector<int> textOf(ranks.size(), -1);
    SortKeys keys;
    for (size_t i = 0; i < byText.size(); i++) {
        if (i == 0 || byText[i].first != byText[i - 1].first) {
            texts.push_back(byText[i].first);
            if (!keys.Add(byText[i].first))
                return FALSE;
        }
        textOf[(size_t)byText[i].second] = (int)texts.size() - 1;
    }
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < order.size(); i++)
        order[i] = (int)i;
    std::sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.Compare((size_t)a, (size_t)b) < 0; });

    std::vector<int> textRanks(texts.size(), 0);
    int nRank = 0;
    for (size_t i = 1; i < order.size(); i++) {
        const int nPrevious = order[i - 1];
        const int nText = order[i];
        const BOOL bSameKey = keys.Compare((size_t)nPrevious, (size_t)nText) == 0;
        // VarBstrCmp takes BSTRs; the texts are the items' own, so their lengths are at hand in front of them.
        const HRESULT hr = ::VarBstrCmp((BSTR)texts[(size_t)nPrevious].data(), (BSTR)texts[(size_t)nText].data(),
                                        LOCALE_USER_DEFAULT, 0);
        if (hr != (bSameKey ? VARCMP_EQ : VARCMP_LT))
            return FALSE;
        if (!bSameKey)
            nRank++;
        textRanks[(size_t)nText] = nRank;
    }
    for (const auto& text : byText)
        ranks[(size_t)text.second] = textRanks[(size_t)textOf[(size_t)text.second]];
    return TRUE;
}

} // namespace

GridSortCache* GridSortCache::TakeForThisThread()
{
    static thread_local GridSortCache cache;
    return cache.busy ? NULL : &cache;
}

GridSortCache::GridSortCache() : keyCount(0), rowCount(0), added(0), keepItems(FALSE), busy(FALSE)
{
}

void GridSortCache::Begin(const int* pKeys, int nKeys, const CUIXGridColumnsInfo& columns, int nRows,
                          BOOL bKeepItems)
{
    busy = TRUE;
    rowCount = nRows;
    added = 0;
    keepItems = bKeepItems;
    keyCount = 0;
    for (int i = 0; i < nKeys; i++) {
        if (FindKey(pKeys[i]) != NULL)
            continue;
        if (keyCount == (int)keys.size())
            keys.emplace_back();
        Key& key = keys[(size_t)keyCount++];
        key.column = pKeys[i];
        key.state = columns.GetColumnState(key.column);
        key.group = columns.IsGroupColumn(key.column);
        key.rule = kRuleNotYet;
        key.vt = VT_EMPTY;
        key.numbers.clear();
        key.texts.clear();
        key.ranks.clear();
        key.items.clear();
        if (keepItems)
            key.items.resize((size_t)nRows, NULL);
    }
    rows.SetSize(nRows);
}

void GridSortCache::End()
{
    keyCount = 0;
    if (rowCount > kKeptRows) {
        keys = std::vector<Key>();
        rows.RemoveAll();
        radixBuffer = std::vector<GridSortKeyedId>();
        order = std::vector<int>();
        orderBuffer = std::vector<int>();
        orderStarts = std::vector<int>();
    }
    busy = FALSE;
}

const GridSortCache::Key* GridSortCache::FindKey(int nColumn) const
{
    for (int i = 0; i < keyCount; i++)
        if (keys[(size_t)i].column == nColumn)
            return &keys[(size_t)i];
    return NULL;
}

BOOL GridSortCache::GetColumnState(int nColumn, int& nState, BOOL& bGroup) const
{
    const Key* pKey = FindKey(nColumn);
    if (pKey == NULL)
        return FALSE;
    nState = pKey->state;
    bGroup = pKey->group;
    return TRUE;
}

BOOL GridSortCache::IsUsed(const Key& key)
{
    // A column neither sorted nor grouped compares every pair of rows equal.
    return key.state != 0 || key.group;
}

void GridSortCache::Unrank(Key& key)
{
    key.rule = kRuleNone;
    key.numbers.clear();
    key.texts.clear();
    key.items.clear();
    key.ranks.clear();
}

// Puts the entries in the order of their keys, equal keys in the order they came in: a least-significant-digit
// radix sort over the bits in which the keys differ, 11 bits a pass (a column of 100,000 row numbers takes two
// passes over the entries, where a comparison sort takes seventeen rounds of comparisons).
void GridSortCache::RadixSort(std::vector<GridSortKeyedId>& entries)
{
    if (entries.size() < 2)
        return;
    unsigned long long nLow = entries[0].key;
    unsigned long long nHigh = nLow;
    for (const GridSortKeyedId& entry : entries) {
        nLow = std::min(nLow, entry.key);
        nHigh = std::max(nHigh, entry.key);
    }
    if (nLow == nHigh)
        return;
    for (GridSortKeyedId& entry : entries)
        entry.key -= nLow;
    int nBits = 0;
    for (unsigned long long nRange = nHigh - nLow; nRange != 0; nRange >>= 1)
        nBits++;
    const int kDigitBits = 11;
    const size_t kDigits = (size_t)1 << kDigitBits;
    // Each pass moves the entries between the key's own vector and this one, both kept for later sorts.
    std::vector<GridSortKeyedId>& buffer = radixBuffer;
    buffer.resize(entries.size());
    std::vector<size_t>& starts = radixStarts;
    starts.resize(kDigits + 1);
    for (int nShift = 0; nShift < nBits; nShift += kDigitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const GridSortKeyedId& entry : entries)
            starts[(size_t)((entry.key >> nShift) & (kDigits - 1)) + 1]++;
        for (size_t i = 1; i <= kDigits; i++)
            starts[i] += starts[i - 1];
        for (const GridSortKeyedId& entry : entries)
            buffer[starts[(size_t)((entry.key >> nShift) & (kDigits - 1))]++] = entry;
        entries.swap(buffer);
    }
}

void GridSortCache::AddRow(const CUIXGridRow* pRow)
{
    const int nId = added++;
    if (nId >= rowCount)
        return;
    // Only the items the row comparison reaches: rows with values and long enough.
    const BOOL bValues = pRow->HasValueItems();
    for (int k = 0; k < keyCount; k++) {
        Key& key = keys[(size_t)k];
        if (key.rule == kRuleNone)
            continue;
        const CUIXGridItem* pItem = bValues ? pRow->ItemAt(key.column) : NULL;
        if (pItem == NULL)
            continue;
        const VARIANT& value = pItem->GetValue();
        if (key.rule == kRuleNotYet) {
            LONGLONG nProbe = 0;
            key.vt = V_VT(&value);
            if (key.vt == VT_BSTR)
                key.rule = kRuleTexts;
            else if (IntegerKey(value, nProbe))
                key.rule = kRuleIntegers;
            else if (key.vt == VT_R4 || key.vt == VT_R8 || key.vt == VT_DATE)
                key.rule = kRuleReals;
            if (key.rule == kRuleNotYet) {
                Unrank(key);
                continue;
            }
            if (key.rule == kRuleTexts)
                key.texts.reserve((size_t)rowCount);
            else
                key.numbers.reserve((size_t)rowCount);
        } else if (V_VT(&value) != key.vt) {
            // Items of different types compare by their display texts, in no single order with the typed ones.
            Unrank(key);
            continue;
        }
        if (keepItems)
            key.items[(size_t)nId] = pItem;
        if (key.rule == kRuleTexts) {
            key.texts.emplace_back(TextOf(value), nId);
            continue;
        }
        LONGLONG nKey = 0;
        double dblKey = 0;
        unsigned long long nOrdered = 0;
        if (key.rule == kRuleIntegers && IntegerKey(value, nKey)) {
            nOrdered = Ordered(nKey);
        } else if (key.rule == kRuleReals && RealKey(value, dblKey)) {
            nOrdered = Ordered(dblKey);
        } else {
            Unrank(key);
            continue;
        }
        // A descending column is kept in its own order: the greatest value first.
        key.numbers.push_back({key.state < 0 ? ~nOrdered : nOrdered, nId});
    }
}

void GridSortCache::Rank()
{
    int nUsed = 0;
    for (int k = 0; k < keyCount; k++)
        nUsed += IsUsed(keys[(size_t)k]) ? 1 : 0;
    for (int k = 0; k < keyCount; k++) {
        Key& key = keys[(size_t)k];
        if (key.rule == kRuleNone || key.rule == kRuleNotYet || added != rowCount) {
            Unrank(key);
            continue;
        }
        if (key.rule == kRuleTexts) {
            key.ranks.assign((size_t)rowCount, -1);
            if (!RankTexts(key.texts, key.ranks))
                Unrank(key);
            key.texts.clear();
            continue;
        }
        // The numbers in the column's order, equal ones by id; the one sort key orders the rows by it alone.
        RadixSort(key.numbers);
        if (!keepItems && nUsed == 1 && IsUsed(key))
            continue;
        // Ranks in the items' ascending order, equal items sharing one.
        key.ranks.assign((size_t)rowCount, -1);
        int nRank = 0;
        for (size_t i = 0; i < key.numbers.size(); i++) {
            if (i > 0 && key.numbers[i - 1].key != key.numbers[i].key)
                nRank++;
            key.ranks[(size_t)key.numbers[i].id] = nRank;
        }
        if (key.state < 0) {
            for (int& nValue : key.ranks)
                nValue = nValue < 0 ? -1 : nRank - nValue;
        }
        key.numbers.clear();
    }
}

BOOL GridSortCache::CompareItems(const CUIXGridItem* pItem1, const CUIXGridItem* pItem2, int& nResult) const
{
    const Key* pKey = FindKey(pItem1->GetColumnId());
    if (pKey == NULL || pKey->ranks.empty())
        return FALSE;
    const int nId1 = pItem1->GetOwnerRow() != NULL ? pItem1->GetOwnerRow()->GetRowId() : -1;
    const int nId2 = pItem2->GetOwnerRow() != NULL ? pItem2->GetOwnerRow()->GetRowId() : -1;
    const int nCount = (int)pKey->items.size();
    // The ids are the rows' places in the sorted array only for the rows of this sort.
    if (nId1 < 0 || nId1 >= nCount || nId2 < 0 || nId2 >= nCount || pKey->items[(size_t)nId1] != pItem1 ||
        pKey->items[(size_t)nId2] != pItem2)
        return FALSE;
    const int nRank1 = pKey->ranks[(size_t)nId1];
    const int nRank2 = pKey->ranks[(size_t)nId2];
    nResult = nRank1 < nRank2 ? -1 : (nRank1 == nRank2 ? 0 : 1);
    return TRUE;
}

const std::vector<int>* GridSortCache::OrderRows()
{
    const int nRows = rowCount;
    std::vector<const Key*> used;
    for (int k = 0; k < keyCount; k++) {
        const Key& key = keys[(size_t)k];
        if (!IsUsed(key))
            continue;
        if (key.rule == kRuleNone)
            return NULL;
        used.push_back(&key);
    }
    order.clear();
    if (used.size() == 1 && !used[0]->numbers.empty()) {
        // One numeric key: its numbers are in order already.
        if (used[0]->numbers.size() != (size_t)nRows)
            return NULL;
        order.resize((size_t)nRows);
        for (size_t i = 0; i < (size_t)nRows; i++)
            order[i] = used[0]->numbers[i].id;
        return &order;
    }
    for (const Key* pKey : used) {
        if (pKey->ranks.size() != (size_t)nRows || std::find(pKey->ranks.begin(), pKey->ranks.end(), -1) != pKey->ranks.end())
            return NULL;
    }
    // The rows by id (their arrival order), then stably by each key from the last to the first: the first key
    // decides, the next ones break its ties, and the ids break theirs. A rank is below the row count, so each key
    // is one counting pass.
    order.resize((size_t)nRows);
    std::iota(order.begin(), order.end(), 0);
    orderBuffer.resize((size_t)nRows);
    orderStarts.resize((size_t)nRows + 1);
    for (size_t k = used.size(); k-- > 0;) {
        const std::vector<int>& ranks = used[k]->ranks;
        const int nLast = nRows > 0 ? *std::max_element(ranks.begin(), ranks.end()) : 0;
        if (nLast == 0)
            continue;
        const BOOL bDescending = used[k]->state < 0;
        const auto place = [&](int nId) {
            const int nRank = ranks[(size_t)nId];
            return (size_t)(bDescending ? nLast - nRank : nRank);
        };
        std::fill(orderStarts.begin(), orderStarts.begin() + nLast + 2, 0);
        for (int nId : order)
            orderStarts[place(nId) + 1]++;
        for (int i = 1; i <= nLast + 1; i++)
            orderStarts[(size_t)i] += orderStarts[(size_t)i - 1];
        for (int nId : order)
            orderBuffer[(size_t)orderStarts[place(nId)]++] = nId;
        order.swap(orderBuffer);
    }
    return &order;
}
