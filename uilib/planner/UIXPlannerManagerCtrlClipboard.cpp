// The planner's clipboard: Copy, Cut and Paste of the selected appointments (or of an in-place edit's text), and
// the planner data they and the drags carry: a count (32 bits) and that many appointments written as archive
// objects, with the descriptions beside them as Unicode text.
#include "UIXPlannerManagerCtrl.h"

#include "UIXAppointmentEdit.h"
#include "UIXPlannerDates.h"
#include "uilib_res.h"

namespace {

const UINT kArchiveBuffer = 4096;

const UINT kInPlaceEditID = 2;
const UINT kSharedFileGrowBy = 4096;

void DeleteAll(XUIXAppointmentArray& arApps)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        delete arApps[i];
    arApps.RemoveAll();
}

BOOL Contains(const XUIXAppointmentArray& arApps, const CUIXAppointment* pApp)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        if (arApps[i] == pApp)
            return TRUE;
    return FALSE;
}

// A copy of the bytes in a global block of the clipboard's kind; NULL when it cannot be had.
HGLOBAL CopyToGlobal(const void* pData, SIZE_T nBytes)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
    if (hGlobal == NULL)
        return NULL;
    if (void* p = ::GlobalLock(hGlobal)) {
        memcpy(p, pData, nBytes);
        ::GlobalUnlock(hGlobal);
        return hGlobal;
    }
    ::GlobalFree(hGlobal);
    return NULL;
}

} // namespace

void CUIXPlannerManagerCtrl::ShowInternalError()
{
    AfxMessageBox(IDS_UIX_INTERNAL_ERROR, MB_OK);
}

/////////////////////////////////////////////////////////////////////////////
// Copy, Cut and Paste

CWnd* CUIXPlannerManagerCtrl::GetInPlaceEdit() const
{
    return GetSafeHwnd() != NULL ? GetDlgItem(kInPlaceEditID) : NULL;
}

BOOL CUIXPlannerManagerCtrl::CanCopy() const
{
    if (GetInPlaceEdit() != NULL)
        return TRUE;
    return m_ClipboardFormat != 0 && !m_lsSelectedApps.IsEmpty();
}

BOOL CUIXPlannerManagerCtrl::CanCut() const
{
    return CanCopy() && !m_bReadOnly;
}

BOOL CUIXPlannerManagerCtrl::CanPaste() const
{
    if (m_bReadOnly)
        return FALSE;
    if (GetInPlaceEdit() != NULL)
        return ::IsClipboardFormatAvailable(CF_TEXT);
    return m_ClipboardFormat != 0 && ::IsClipboardFormatAvailable(m_ClipboardFormat);
}

BOOL CUIXPlannerManagerCtrl::Copy()
{
    if (CWnd* pEdit = GetInPlaceEdit()) {
        pEdit->SendMessage(WM_COPY);
        return FALSE;
    }
    if (!CanCopy())
        return FALSE;
    CWnd* pMain = AfxGetMainWnd();
    if (!::OpenClipboard(pMain->GetSafeHwnd()))
        return FALSE;
    BOOL bOk = FALSE;
    const BOOL bDone = CallCatchingAll([&] { bOk = ::EmptyClipboard() && PutSelectionOnClipboard(); });
    ::CloseClipboard();
    if (!bDone) {
        ShowInternalError();
        return FALSE;
    }
    return bOk;
}

// The planner data of the selection, and the descriptions as text beside it, onto the open clipboard.
BOOL CUIXPlannerManagerCtrl::PutSelectionOnClipboard()
{
    CSharedFile file(GMEM_MOVEABLE, kSharedFileGrowBy);
    CopySelectionToFile(&file);
    CString strText;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        const CUIXAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp == NULL || !pApp->CanCopy() || pApp->GetDescription().IsEmpty())
            continue;
        if (!strText.IsEmpty())
            strText += _T("\r\n");
        strText += pApp->GetDescription();
    }
    // The shared file grows in steps: the clipboard gets exactly the bytes written.
    const SIZE_T nLength = (SIZE_T)file.GetLength();
    HGLOBAL hFile = file.Detach();
    HGLOBAL hData = NULL;
    if (hFile != NULL && nLength > 0) {
        if (const void* pBytes = ::GlobalLock(hFile)) {
            hData = CopyToGlobal(pBytes, nLength);
            ::GlobalUnlock(hFile);
        }
    }
    if (hFile != NULL)
        ::GlobalFree(hFile);
    if (hData == NULL)
        return FALSE;
    if (::SetClipboardData(m_ClipboardFormat, hData) == NULL) {
        ::GlobalFree(hData);
        return FALSE;
    }
    // Only what exists is announced: no text when no copied appointment has a description, and no owner-drawn
    // view of the data. Either would be a promise of the clipboard's owner (the main window), which renders and
    // paints nothing later, so a program asking for it would get nothing.
    if (!strText.IsEmpty()) {
        HGLOBAL hText = CopyToGlobal((LPCWSTR)strText, (strText.GetLength() + 1) * sizeof(WCHAR));
        if (hText != NULL && ::SetClipboardData(CF_UNICODETEXT, hText) == NULL)
            ::GlobalFree(hText);
    }
    return TRUE;
}

BOOL CUIXPlannerManagerCtrl::Cut()
{
    if (CWnd* pEdit = GetInPlaceEdit()) {
        pEdit->SendMessage(WM_CUT);
        return FALSE;
    }
    if (!CanCut() || !SetChangeOperation(UIX_PLANNER_CHANGE_CUT, FALSE))
        return FALSE;
    const BOOL bOk = Copy();
    if (bOk)
        RemoveSelectedAppointments(TRUE, TRUE);
    SetChangeOperation(0, bOk);
    return bOk;
}

BOOL CUIXPlannerManagerCtrl::Paste(const COleDateTime& date)
{
    if (CWnd* pEdit = GetInPlaceEdit()) {
        pEdit->SendMessage(WM_PASTE);
        return FALSE;
    }
    if (!CanPaste() || !SetChangeOperation(UIX_PLANNER_CHANGE_PASTE, FALSE))
        return FALSE;
    BOOL bResult = FALSE;
    if (::OpenClipboard(AfxGetMainWnd()->GetSafeHwnd())) {
        const BOOL bDone = CallCatchingAll([&] { bResult = PasteFromClipboard(date); });
        ::CloseClipboard();
        if (!bDone) {
            bResult = FALSE;
            ShowInternalError();
        }
    }
    SetChangeOperation(0, bResult);
    return bResult;
}

// The planner data of the open clipboard, placed at the date (the selection's start for the empty date).
BOOL CUIXPlannerManagerCtrl::PasteFromClipboard(const COleDateTime& date)
{
    HGLOBAL hData = ::GetClipboardData(m_ClipboardFormat);
    if (hData == NULL)
        return FALSE;
    void* pData = ::GlobalLock(hData);
    if (pData == NULL)
        return FALSE;
    CMemFile file((BYTE*)pData, (UINT)::GlobalSize(hData));
    const COleDateTime target = date == COleDateTime() && m_pCurrentView != NULL ? GetSelectionStart() : date;
    BOOL bResult = FALSE;
    try {
        bResult = PasteFromFile(&file, target);
    } catch (...) {
        ::GlobalUnlock(hData);
        throw;
    }
    ::GlobalUnlock(hData);
    if (bResult)
        UpdateCalendarMarks(NULL);
    return bResult;
}

BOOL CUIXPlannerManagerCtrl::CopySelectionToFile(CFile* pFile)
{
    XUIXAppointmentArray arApps;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;)
        arApps.Add(m_lsSelectedApps.GetNext(pos));
    return WriteAppointmentsToFile(pFile, arApps);
}

// Occurrences come in as plain appointments, everything in the current resource; in a day-type view a long one
// among them asks for the full layout.
BOOL CUIXPlannerManagerCtrl::PasteFromFile(CFile* pFile, const COleDateTime& date)
{
    XUIXAppointmentArray arApps;
    if (!ReadAppointmentsFromFile(pFile, arApps, m_Type, date))
        return FALSE;
    const BOOL bDayType = IsDayType(m_Type);
    BOOL bLong = FALSE;
    HandEach(arApps, [&](CUIXAppointment* pApp) {
        if (pApp->IsOccurrence())
            pApp->RemoveRecurrence();
        pApp->SetResourceID(0);
        const BOOL bLongApp = bDayType && (pApp->IsAllDay() || pApp->IsMultiDay());
        if (!AddAppointment(pApp, FALSE, FALSE)) {
            delete pApp;
            return;
        }
        bLong |= bLongApp;
    });
    if (!m_bDragDrop) {
        ClearAppointmentSelection(FALSE);
        QueryAppointments();
        if (m_pCurrentView != NULL) {
            if (bDayType && bLong)
                m_pCurrentView->AdjustLayout(FALSE);
            else
                m_pCurrentView->AdjustAppointments();
        }
        RedrawNow();
    }
    return TRUE;
}

BOOL CUIXPlannerManagerCtrl::WriteAppointmentsToFile(CFile* pFile, const XUIXAppointmentArray& arApps)
{
    if (pFile == NULL || arApps.IsEmpty())
        return FALSE;
    CArchive ar(pFile, CArchive::store, kArchiveBuffer);
    const BOOL bWritten = WriteAppointmentsToArchive(ar, arApps);
    ar.Close();
    return bWritten;
}

BOOL CUIXPlannerManagerCtrl::WriteAppointmentsToArchive(CArchive& ar, const XUIXAppointmentArray& arApps)
{
    int nCount = 0;
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        nCount += arApps[i] != NULL && arApps[i]->CanCopy();
    if (nCount == 0)
        return FALSE;
    try {
        ar << (LONG)nCount;
        for (INT_PTR i = 0; i < arApps.GetSize(); i++)
            if (arApps[i] != NULL && arApps[i]->CanCopy())
                ar.WriteObject(arApps[i]);
    } catch (CArchiveException* e) {
        // Other exceptions go on to the caller: Copy tells the user of them.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(CFile* pFile, XUIXAppointmentArray& arApps, int nType,
                                                      const COleDateTime& date)
{
    if (pFile == NULL)
        return FALSE;
    CArchive ar(pFile, CArchive::load, kArchiveBuffer);
    const BOOL bRead = ReadAppointmentsFromArchive(ar, arApps, nType, date);
    ar.Close();
    return bRead;
}

BOOL CUIXPlannerManagerCtrl::ReadAppointmentsFromArchive(CArchive& ar, XUIXAppointmentArray& arApps, int nType,
                                                         const COleDateTime& date)
{
    try {
        LONG nCount = 0;
        ar >> nCount;
        if (nCount <= 0)
            return FALSE;
        arApps.RemoveAll();
        for (LONG i = 0; i < nCount; i++) {
            // A reference back to an object already read is the same object: it is taken once, or it would be
            // added and later deleted twice.
            CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CUIXAppointment));
            CUIXAppointment* pApp = DYNAMIC_DOWNCAST(CUIXAppointment, pObject);
            if (pApp != NULL && !Contains(arApps, pApp))
                arApps.Add(pApp);
            else if (pApp == NULL)
                delete pObject;
        }
    } catch (CException* e) {
        e->Delete();
        DeleteAll(arApps);
        return FALSE;
    } catch (...) {
        // Not an archive's failure: the caller tells the user of it. Nothing half-read is kept.
        DeleteAll(arApps);
        throw;
    }
    if (date != COleDateTime() && !arApps.IsEmpty())
        MoveToTarget(arApps, nType, date);
    return !arApps.IsEmpty();
}

// The earliest appointment starts at the target (its minute in the day-type views, its day in the others); the
// rest keep their distance to it.
void CUIXPlannerManagerCtrl::MoveToTarget(XUIXAppointmentArray& arApps, int nType, const COleDateTime& date)
{
    COleDateTime dtEarliest = arApps[0]->GetStart();
    for (INT_PTR i = 1; i < arApps.GetSize(); i++)
        if (arApps[i]->GetStart() < dtEarliest)
            dtEarliest = arApps[i]->GetStart();
    if (nType == UIX_PLANNER_TYPE_WEEK || nType == UIX_PLANNER_TYPE_MONTH)
        dtEarliest = UIXDateOnly(dtEarliest);
    else
        dtEarliest = COleDateTime(dtEarliest.GetYear(), dtEarliest.GetMonth(), dtEarliest.GetDay(),
                                  dtEarliest.GetHour(), dtEarliest.GetMinute(), 0);
    const BOOL bForward = dtEarliest < date;
    MoveAppointments(arApps, bForward ? date - dtEarliest : dtEarliest - date, bForward);
}

void CUIXPlannerManagerCtrl::MoveAppointments(XUIXAppointmentArray& arApps, const COleDateTimeSpan& span,
                                              BOOL bForward)
{
    if (arApps.IsEmpty() || span.GetStatus() != COleDateTimeSpan::valid)
        return;
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        CUIXAppointment* pApp = arApps[i];
        if (pApp == NULL)
            continue;
        if (bForward)
            pApp->SetInterval(pApp->GetStart() + span, pApp->GetFinish() + span);
        else
            pApp->SetInterval(pApp->GetStart() - span, pApp->GetFinish() - span);
    }
}
