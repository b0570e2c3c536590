// The command-usage counter.
#include "CmdUsageCount.h"

CCmdUsageCount::CCmdUsageCount() : MinTotal(0), FrequentPercent(5), counts(10), totalUsage(0) {}

CCmdUsageCount::~CCmdUsageCount() {}

void CCmdUsageCount::AddCmd(UINT uiCmd)
{
    if (uiCmd == 0 || uiCmd == (UINT)-1)
        return;
    UINT nCount = 0;
    counts.Lookup(uiCmd, nCount);
    counts[uiCmd] = nCount + 1;
    totalUsage++;
}

UINT CCmdUsageCount::GetCount(UINT uiCmd) const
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
    const UINT uiCount = GetCount(uiCmd);
    if (uiCount == 0 || totalUsage == 0)
        return FALSE;
    return FrequentPercent == 0 || (ULONGLONG)uiCount * 100 > (ULONGLONG)totalUsage * FrequentPercent;
}
