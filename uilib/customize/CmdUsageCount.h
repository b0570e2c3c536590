// How often each command was used, for the toolbars' recently-used-commands statistics.
//   CCmdUsageCount
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CCmdUsageCount : public CObject
{
public:
    CCmdUsageCount();
    virtual ~CCmdUsageCount();

    // Counts one use; commands 0 and -1 and separators are no commands.
    void AddCmd(UINT uiCmd);
    UINT GetCount(UINT uiCmd) const;
    UINT GetTotalUsage() const { return totalUsage; }
    // The command's share of all uses is above FrequentPercent (any recorded use when it is 0).
    BOOL IsFrequentlyUsed(UINT uiCmd) const;
    // Enough uses were recorded for menus that show the recently used commands only.
    BOOL HasEnoughData() const { return totalUsage >= MinTotal; }
    void Reset();

    // Uses below which the counts are not trusted yet.
    UINT MinTotal;
    int FrequentPercent;

private:
    CMap<UINT, UINT, UINT, UINT> counts;
    UINT totalUsage;
};
