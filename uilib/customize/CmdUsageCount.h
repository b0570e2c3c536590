// How often each command was used, for the personalized menus' recently-used-commands statistics.
//   CCmdUsageCount
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CCmdUsageCount : public CObject
{
public:
    CCmdUsageCount();
    virtual ~CCmdUsageCount();

    // Archive: the total (32-bit), then the map: CArchive's count, then id/count pairs of 32 bits each.
    // Loading replaces every count held before.
    virtual void Serialize(CArchive& ar);

    // Counts one use, unless the toolbars are being customized or the id is 0, -1, a basic command (always
    // shown anyway) or a reserved framework command.
    void AddUse(UINT uiCmd);
    UINT GetUseCount(UINT uiCmd) const;
    UINT GetTotalUsage() const { return totalUsage; }
    // The command's share of all uses, in whole percent rounded down, is above FrequentPercent (any recorded use
    // when it is 0).
    BOOL IsFrequentlyUsed(UINT uiCmd) const;
    // Enough uses were recorded for menus that show the recently used commands only.
    BOOL HasEnoughData() const { return totalUsage >= MinTotal; }
    void Reset();

    // Process-wide: uses below which the counts are not trusted yet, and the share above which a command is
    // frequently used.
    static UINT MinTotal;
    static int FrequentPercent;

private:
    CMap<UINT, UINT, UINT, UINT> counts;
    UINT totalUsage;
};
