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
    void Reset();

private:
    CMap<UINT, UINT, UINT, UINT> counts;
    UINT totalUsage;
};
