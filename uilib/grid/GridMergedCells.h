// The record shared by every cell of a merged area, reference counted: the area's range, its rectangle in the
// grid and the state of the current paint pass.
//   GridMergedCells
#pragma once
#include "UIXGridCellId.h"
#include "UIXGridRange.h"

#include <afxwin.h>

class CUIXGridItem;

class GridMergedCells
{
public:
    // bAutoDelete: the record deletes itself when its last item lets go of it.
    GridMergedCells(const CUIXGridRange& range, BOOL bAutoDelete = TRUE);
    virtual ~GridMergedCells();

    // The top-left cell, whose item draws the area.
    CUIXGridCellId GetMainItemId() const { return CUIXGridCellId(range.m_nTop, range.m_nLeft); }
    CUIXGridCellId GetFirstPaintedId() const { return firstPainted; }
    const CRect& GetRect() const { return areaRect; }
    const CUIXGridRange& GetRange() const { return range; }
    // A cell met by the current paint pass; ignored for an empty rectangle or an invalid id.
    void MarkPainted(const CRect& rect, const CUIXGridCellId& id);
    // A paint (or print) pass numbered nPass meets the area: what an earlier pass met no longer counts. The
    // grid numbers its passes, so that no pass has to visit every area before it starts.
    void BeginPaintPass(int nPass)
    {
        if (paintPass == nPass)
            return;
        paintPass = nPass;
        painted = FALSE;
    }
    BOOL IsPainted() const { return painted; }
    // The rectangle was measured for the grid's row placement numbered nVersion.
    void SetRect(const CRect& rect, int nVersion)
    {
        areaRect = rect;
        rectVersion = nVersion;
    }
    BOOL IsRectCurrent(int nVersion) const { return rectVersion == nVersion; }

    void AddRef() { refCount++; }
    // Deletes the record when it deletes itself and no item holds it any longer.
    void Release();
    int GetRefCount() const { return refCount; }

    CRect areaRect;
    CUIXGridRange range;
    CUIXGridCellId firstPainted;
    BOOL painted;
    BOOL changed;
    int refCount;
    BOOL autoDelete;
    // The paint pass the painted flag belongs to, and the row placement the rectangle was measured for.
    int paintPass;
    int rectVersion;
    // The main item as found for the grid's row ids numbered mainVersion (rows are found by id by a walk of the
    // list); cleared by the main item when it lets go of the record.
    CUIXGridItem* mainItem;
    int mainVersion;
};
