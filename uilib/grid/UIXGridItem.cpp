/*
 * Keeps a cell's variant and makes its display text on demand; the constructors leave the item
 * without a row or column.
 */
#include "UIXGridItem.h"

#include "UIXGridRow.h"

IMPLEMENT_DYNCREATE(CUIXGridItem, CObject)

CUIXGridItem::CUIXGridItem() : m_pRow(NULL), m_nColumn(-1)
{
}

CUIXGridItem::CUIXGridItem(const _variant_t& value) : m_varValue(value), m_pRow(NULL), m_nColumn(-1)
{
}

CUIXGridItem::~CUIXGridItem() = default;

void CUIXGridItem::SetValue(const _variant_t& value)
{
    m_varValue = value;
}

CString CUIXGridItem::FormatValue()
{
    const VARTYPE vt = V_VT(&m_varValue);
    if (vt == VT_EMPTY || vt == VT_NULL)
        return CString();
    if (vt == VT_BSTR)
        return CString(V_BSTR(&m_varValue));
    _variant_t text;
    // The conversion fills a separate variant, so m_varValue keeps its type; a failure gives empty
    // text.
    if (FAILED(::VariantChangeType(&text, &m_varValue, 0, VT_BSTR)))
        return CString();
    return CString(V_BSTR(&text));
}
