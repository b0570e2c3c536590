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

// Ranks of the indices by their keys: equal keys share a rank. FALSE when a key cannot be taken.
template <typename T, typename GetKey>
BOOL RankByValue(const std::vector<int>& ids, std::vector<int>& ranks, GetKey getKey)
{
    std::vector<std::pair<T, int>> order;
    order.reserve(ids.size());
    for (int nId : ids) {
        T key;
        if (!getKey(nId, key))
            return FALSE;
        order.emplace_back(key, nId);
    }
    std::sort(order.begin(), order.end());
    int nRank = 0;
    for (size_t i = 0; i < order.size(); i++) {
        if (i > 0 && order[i - 1].first < order[i].first)
            nRank++;
        ranks[(size_t)order[i].second] = nRank;
    }
    return TRUE;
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
BOOL RankTexts(const std::vector<int>& ids, const std::vector<const CUIXGridItem*>& items, std::vector<int>& ranks)
{
    // Identical texts compare equal: side by side in code-unit order, each distinct one is keyed and checked once.
    std::vector<std::pair<std::wstring_view, int>> byText;
    byText.reserve(ids.size());
    for (int nId : ids)
        byText.emplace_back(TextOf(items[(size_t)nId]->GetValue()), nId);
    std::sort(byText.begin(), byText.end());
    std::vector<std::wstring_view> texts;
    std::vector<int> textOf(items.size(), -1);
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
    for (int nId : ids)
        ranks[(size_t)nId] = textRanks[(size_t)textOf[(size_t)nId]];
    return TRUE;
}

} // namespace

GridSortCache::GridSortCache(CUIXGridRow* const* pRows, int nRows, const int* pKeys, int nKeys,
                             const CUIXGridColumnsInfo& columns)
{
    for (int i = 0; i < nKeys; i++) {
        if (FindKey(pKeys[i]) != NULL)
            continue;
        Key key;
        key.column = pKeys[i];
        key.state = columns.GetColumnState(key.column);
        key.group = columns.IsGroupColumn(key.column);
        RankColumn(key, pRows, nRows);
        keys.push_back(std::move(key));
    }
}

const GridSortCache::Key* GridSortCache::FindKey(int nColumn) const
{
    for (const Key& key : keys)
        if (key.column == nColumn)
            return &key;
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

void GridSortCache::RankColumn(Key& key, CUIXGridRow* const* pRows, int nRows)
{
    // Only the items the row comparison reaches: rows with values and long enough.
    std::vector<const CUIXGridItem*> items((size_t)nRows, NULL);
    std::vector<int> ids;
    ids.reserve((size_t)nRows);
    VARTYPE vt = VT_EMPTY;
    for (int nId = 0; nId < nRows; nId++) {
        CUIXGridRow* pRow = pRows[nId];
        if (pRow->GetRowId() != nId || !pRow->HasValueItems())
            continue;
        const CUIXGridItem* pItem = pRow->ItemAt(key.column);
        if (pItem == NULL)
            continue;
        // Items of different types compare by their display texts, in no single order with the typed ones.
        if (!ids.empty() && V_VT(&pItem->GetValue()) != vt)
            return;
        vt = V_VT(&pItem->GetValue());
        items[(size_t)nId] = pItem;
        ids.push_back(nId);
    }
    if (ids.empty())
        return;
    std::vector<int> ranks((size_t)nRows, -1);
    LONGLONG nProbe = 0;
    BOOL bRanked = FALSE;
    if (vt == VT_BSTR)
        bRanked = RankTexts(ids, items, ranks);
    else if (IntegerKey(items[(size_t)ids[0]]->GetValue(), nProbe))
        bRanked = RankByValue<LONGLONG>(ids, ranks, [&items](int nId, LONGLONG& n) {
            return IntegerKey(items[(size_t)nId]->GetValue(), n);
        });
    else if (vt == VT_R4 || vt == VT_R8 || vt == VT_DATE)
        bRanked = RankByValue<double>(ids, ranks, [&items](int nId, double& d) {
            return RealKey(items[(size_t)nId]->GetValue(), d);
        });
    if (!bRanked)
        return;
    key.items = std::move(items);
    key.ranks = std::move(ranks);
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

BOOL GridSortCache::SortRows(CUIXGridRow** pRows, int nRows) const
{
    // The keys that order rows: a column neither sorted nor grouped compares every pair equal.
    std::vector<const Key*> used;
    for (const Key& key : keys) {
        if (key.state == 0 && !key.group)
            continue;
        if (key.ranks.size() != (size_t)nRows)
            return FALSE;
        used.push_back(&key);
    }
    const size_t nKeys = used.size();
    // Row by row, the ranks in key order, negated for a descending column.
    std::vector<int> ranks((size_t)nRows * nKeys);
    for (size_t nId = 0; nId < (size_t)nRows; nId++) {
        for (size_t k = 0; k < nKeys; k++) {
            const int nRank = used[k]->ranks[nId];
            if (nRank < 0)
                return FALSE;
            ranks[nId * nKeys + k] = used[k]->state < 0 ? -nRank : nRank;
        }
    }
    std::vector<int> order((size_t)nRows);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&ranks, nKeys](int a, int b) {
        const int* pA = ranks.data() + (size_t)a * nKeys;
        const int* pB = ranks.data() + (size_t)b * nKeys;
        for (size_t k = 0; k < nKeys; k++) {
            if (pA[k] != pB[k])
                return pA[k] < pB[k];
        }
        return a < b;
    });
    std::vector<CUIXGridRow*> sorted((size_t)nRows);
    for (size_t i = 0; i < (size_t)nRows; i++)
        sorted[i] = pRows[order[i]];
    std::copy(sorted.begin(), sorted.end(), pRows);
    return TRUE;
}
