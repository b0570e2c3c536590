/*
 * Holds an ordered list of integers by value. Construction, CopyFrom and GetImages all go through
 * CopyImageList, which gives the target nodes of its own, so a property never shares its list with
 * a caller or another property. The list's constructor argument of 10 is the block size in which
 * nodes are allocated, not a limit.
 */
#include "UIXAppointmentPropertyImages.h"

IMPLEMENT_SERIAL(CUIXAppointmentPropertyImages, CUIXAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

CUIXAppointmentPropertyImages::CUIXAppointmentPropertyImages() : m_lstImages(10)
{
}

CUIXAppointmentPropertyImages::CUIXAppointmentPropertyImages(const CList<int, int>& lstImages) : m_lstImages(10)
{
    CopyImageList(m_lstImages, lstImages);
}

CUIXAppointmentPropertyImages::~CUIXAppointmentPropertyImages() = default;

void CUIXAppointmentPropertyImages::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // 32 bits in every build, whatever the width of the list's count.
        ar << (DWORD)m_lstImages.GetCount();
        for (POSITION pos = m_lstImages.GetHeadPosition(); pos != NULL;)
            ar << (LONG)m_lstImages.GetNext(pos);
        return;
    }
    DWORD dwCount = 0;
    ar >> dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        LONG nImage = 0;
        ar >> nImage;
        // A property made by the archive starts with an empty list, so appending gives just the
        // stored indexes in their stored order.
        m_lstImages.AddTail((int)nImage);
    }
}

BOOL CUIXAppointmentPropertyImages::IsValid() const
{
    // An empty list is a value too: it says that there are no images.
    return TRUE;
}

void CUIXAppointmentPropertyImages::CopyFrom(const CUIXAppointmentBaseProperty& rProperty)
{
    const CUIXAppointmentPropertyImages* pOther = DYNAMIC_DOWNCAST(CUIXAppointmentPropertyImages, &rProperty);
    if (pOther != NULL)
        CopyImageList(m_lstImages, pOther->m_lstImages);
}

BOOL CUIXAppointmentPropertyImages::IsEqual(const CUIXAppointmentBaseProperty& rProperty) const
{
    if (this == &rProperty)
        return TRUE;
    const CUIXAppointmentPropertyImages* pOther = DYNAMIC_DOWNCAST(CUIXAppointmentPropertyImages, &rProperty);
    if (pOther == NULL || pOther->m_lstImages.GetCount() != m_lstImages.GetCount())
        return FALSE;
    // The counts are equal by now, so posOther cannot run out before pos. The lists 1, 2 and 2, 1
    // differ at the first step.
    POSITION posOther = pOther->m_lstImages.GetHeadPosition();
    for (POSITION pos = m_lstImages.GetHeadPosition(); pos != NULL;) {
        if (m_lstImages.GetNext(pos) != pOther->m_lstImages.GetNext(posOther))
            return FALSE;
    }
    return TRUE;
}

void CUIXAppointmentPropertyImages::GetImages(CList<int, int>& lstImages) const
{
    CopyImageList(lstImages, m_lstImages);
}

void CUIXAppointmentPropertyImages::CopyImageList(CList<int, int>& lstTarget, const CList<int, int>& lstSource)
{
    // Without this test RemoveAll would empty the source before it is read.
    if (&lstTarget == &lstSource)
        return;
    lstTarget.RemoveAll();
    // AddTail takes a non-const list but only reads it, which is why the cast does no harm.
    lstTarget.AddTail(const_cast<CList<int, int>*>(&lstSource));
}
