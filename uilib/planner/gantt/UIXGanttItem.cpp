/*
 * Holds one item's values and archives them in a fixed order. The setters announce nothing
 * themselves; Update or NotifyChanged passes a change on to the storage.
 */
#include "UIXGanttItem.h"
#include "UIXGanttItemStorageBase.h"

#include <ctime>

IMPLEMENT_SERIAL(CUIXGanttItem, CObject, 1)

CUIXGanttItem::CUIXGanttItem()
    : m_pStorage(NULL), m_dwValueA(1), m_dwValueB(1), m_dwValueC(0), m_dwValueD(0), m_dwValueE(0),
      m_dtStart((__time64_t)::time(NULL)), m_dblValue(0.0), m_clrPrimary(CLR_DEFAULT), m_clrSecondary(CLR_DEFAULT),
      m_dwValueF(0), m_dwValueG(0), m_dwData(0)
{
    // Derived from the start, not a second clock reading, so the default length is exactly one
    // day.
    m_dtFinish = m_dtStart + COleDateTimeSpan(1, 0, 0, 0);
}

CUIXGanttItem::~CUIXGanttItem()
{
}

void CUIXGanttItem::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strName << m_dtStart << m_dtFinish << m_dblValue;
        ar << m_dwValueF << m_dwValueA << m_dwValueB << m_dwValueD;
        ar << m_strSecond << (DWORD)m_clrPrimary << (DWORD)m_clrSecondary;
        ar << m_dwValueE << m_dwValueG << m_dwData;
    } else {
        DWORD dwPrimary = 0, dwSecondary = 0;
        // Must mirror the storing order, as the archive holds no field names; the storage pointer
        // is left as it was.
        ar >> m_strName >> m_dtStart >> m_dtFinish >> m_dblValue;
        ar >> m_dwValueF >> m_dwValueA >> m_dwValueB >> m_dwValueD;
        ar >> m_strSecond >> dwPrimary >> dwSecondary;
        ar >> m_dwValueE >> m_dwValueG >> m_dwData;
        m_clrPrimary = dwPrimary;
        m_clrSecondary = dwSecondary;
    }
}

void CUIXGanttItem::Update()
{
    NotifyChanged(0);
}

void CUIXGanttItem::NotifyChanged(DWORD dwHint)
{
    // A newly constructed item has no storage, so its changes go unannounced.
    if (m_pStorage != NULL)
        m_pStorage->NotifyItemChanged(this, dwHint);
}
