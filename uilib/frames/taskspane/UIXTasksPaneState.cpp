// The tasks pane's archive and its registry value "Settings": the docking bar's part, nine layout overrides,
// the active page, the page names and the caption.
#include "UIXTasksPane.h"

#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXTasksPanePage.h"
#include "UIXWorkspace.h"

namespace {

// The overrides the value keeps, in its order; the task heights are not kept.
const int kStoredMetrics[] = {
    CUIXTasksPane::metricVertMargin,         CUIXTasksPane::metricHorzMargin,
    CUIXTasksPane::metricGroupVertOffset,    CUIXTasksPane::metricGroupCaptionHeight,
    CUIXTasksPane::metricGroupCaptionHorzOffset, CUIXTasksPane::metricGroupCaptionVertOffset,
    CUIXTasksPane::metricTasksHorzOffset,    CUIXTasksPane::metricTaskImageGap,
    CUIXTasksPane::metricTasksVertSpacing,
};
// Stored state of these data versions holds the pane's own items (and, from the second, its caption).
const int kVersionWithSettings = 0x6020F;
const int kVersionWithCaption = 0x604FF;
const int kVersionWithout = 0x70000;
const TCHAR kSettingsValue[] = _T("Settings");
const UINT kArchiveBuffer = 4096;

// Whether the workspace's data version is above the threshold (and not the one version that lacks the items).
BOOL IsStoredFrom(int nThreshold)
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL)
        return FALSE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion > nThreshold && nVersion != kVersionWithout;
}

} // namespace

void CUIXTasksPane::Serialize(CArchive& ar)
{
    CUIXDockingControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        for (int nMetric : kStoredMetrics)
            ar << (int)metrics[nMetric];
        ar << (int)GetActivePage();
        CStringArray names;
        for (POSITION pos = pages.GetHeadPosition(); pos != NULL;)
            names.Add(((CUIXTasksPanePage*)pages.GetNext(pos))->name);
        names.Serialize(ar);
        ar << caption;
        return;
    }
    if (IsStoredFrom(kVersionWithSettings)) {
        for (int nMetric : kStoredMetrics) {
            int nValue = -1;
            ar >> nValue;
            metrics[nMetric] = nValue;
        }
        int nPage = 0;
        ar >> nPage;
        if (nPage < 0 || nPage >= GetPageCount())
            nPage = 0;
        CStringArray names;
        names.Serialize(ar);
        if (names.GetSize() == GetPageCount()) {
            int i = 0;
            for (POSITION pos = pages.GetHeadPosition(); pos != NULL; i++)
                ((CUIXTasksPanePage*)pages.GetNext(pos))->name = names[i];
        }
        SetActivePage(nPage);
        scrollPosition = 0;
        if (GetSafeHwnd() != NULL)
            AdjustLayoutRects();
    }
    if (IsStoredFrom(kVersionWithCaption)) {
        ar >> caption;
        UpdateCaption();
    }
}

CString CUIXTasksPane::SettingsKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    return StateKey(g_uixRegistrySectionTasksPanes, _T("UIXTasksPane"), lpszProfileName,
                    nIndex != -1 ? nIndex : GetDlgCtrlID(), uiID);
}

BOOL CUIXTasksPane::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    BOOL bWritten = FALSE;
    try {
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, kArchiveBuffer);
            Serialize(ar);
            ar.Close();
        }
        const UINT nBytes = (UINT)file.GetLength();
        BYTE* pData = file.Detach();
        if (nBytes > 0) {
            CUIXRegistryScope scope;
            CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
            bWritten = reg.CreateKey(SettingsKey(lpszProfileName, nIndex, uiID)) &&
                       reg.WriteBinary(kSettingsValue, pData, nBytes);
        }
        free(pData);
    } catch (CMemoryException* e) {
        e->Delete();
    }
    // The docking bar's own state is saved in every case; a value that was not written fails the save.
    const BOOL bBarSaved = CUIXDockingControlBar::SaveState(lpszProfileName, nIndex, uiID);
    return bWritten && bBarSaved;
}

BOOL CUIXTasksPane::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    BYTE* pData = NULL;
    UINT nBytes = 0;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        if (!reg.Open(SettingsKey(lpszProfileName, nIndex, uiID)))
            return FALSE;
        if (!reg.ReadBinary(kSettingsValue, pData, nBytes) || pData == NULL)
            return FALSE;
    }
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        Serialize(ar);
        ar.Close();
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (CArchiveException* e) {
        e->Delete();
    }
    delete[] pData;
    return CUIXDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
}
