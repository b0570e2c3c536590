// The command-usage counter.
#include "CmdUsageCount.h"
#include "UIXToolBar.h"

CCmdUsageCount::CCmdUsageCount() : counts(10), totalUsage(0) {}

CCmdUsageCount::~CCmdUsageCount() {}

void CCmdUsageCount::AddUse(UINT uiCmd)
{
    if (CUIXToolBar::IsCustomizeMode() || uiCmd == 0 || uiCmd == (UINT)-1 ||
        CUIXToolBar::BasicCommands.Find(uiCmd) != NULL || CUIXToolBar::IsReservedCommand(uiCmd))
        return;
    // Lookup leaves nCount untouched when the command has no entry, so a first use is stored as 1.
    UINT nCount = 0;
    counts.Lookup(uiCmd, nCount);
    counts[uiCmd] = nCount + 1;
    totalUsage++;
}

UINT CCmdUsageCount::GetUseCount(UINT uiCmd) const
{
    UINT nCount = 0;
    counts.Lookup(uiCmd, nCount);
    return nCount;
}

void CCmdUsageCount::Reset()
{
    counts.RemoveAll();
    totalUsage = 0;
}

BOOL CCmdUsageCount::IsFrequentlyUsed(UINT uiCmd) const
{
    // Also keeps the division below from dividing by zero.
    if (totalUsage == 0)
        return FALSE;
    const UINT uiCount = GetUseCount(uiCmd);
    if (FrequentPercent == 0)
        return uiCount != 0;
    // Integer division drops the fraction: 3 uses out of 40 give 300 / 40 = 7, which passes a
    // limit of 6 but not one of 7.
    return (UINT)FrequentPercent < uiCount * 100 / totalUsage;
}

void CCmdUsageCount::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << totalUsage;
    } else {
        // Counts kept from before would no longer add up to the loaded total.
        counts.RemoveAll();
        ar >> totalUsage;
    }
    // The map follows the total in both directions, so the two must keep this order.
    counts.Serialize(ar);
}
