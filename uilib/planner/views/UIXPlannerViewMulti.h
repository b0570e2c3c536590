// The planner's multi-resource view: the day view with every shown day divided into one column per resource of
// the planner's multi-resource storage. Appointments are laid out, painted and hit in their own resource's
// columns; the caption band gets a second row with the resources' descriptions, and the current resource's
// columns carry the time selection.
//   CUIXPlannerViewMulti
#pragma once
#include "UIXPlannerViewDay.h"

#include <vector>

class CUIXAppointmentBaseMultiStorage;

class CUIXPlannerViewMulti : public CUIXPlannerViewDay
{
    DECLARE_DYNCREATE(CUIXPlannerViewMulti)
public:
    // One resource's column on every shown day, with what the view shows of the resource.
    struct XResource
    {
        UINT nResourceID = 0;
        CString strDescription;
        COleDateTime dtWorkStart;
        COleDateTime dtWorkEnd;
        // The description does not fit its caption cell (text width + 2 >= cell width).
        BOOL bTooWide = FALSE;
        // Index: the shown day.
        std::vector<CRect> arColumns;
    };

    CUIXPlannerViewMulti();
    virtual ~CUIXPlannerViewMulti();

    virtual UINT GetCurrentResourceID() const override { return m_nResourceID; }
    // Always TRUE. Redraws at once with bRedraw; with bNotify tells the planner's parent directly.
    virtual BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify) override;
    // Takes the storage's resources and their descriptions and hours; TRUE when anything changed.
    virtual BOOL UpdateResources() override;
    virtual UINT GetResourceFromPoint(const CPoint& point) const override;
    virtual CRect GetRectFromDate(const COleDateTime& date) const override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void AdjustCaptionFormat(CDC* pDC) override;
    // 5 for the resource row of the caption band.
    virtual int HitTestArea(const CPoint& point) const override;
    virtual void OnDrawClient(CDC* pDC, const CRect& rect) override;
    virtual void AddToolTipRects() override;
    virtual CString GetToolTipText(const CPoint& point) override;
    virtual CString GetAccName() const override;
    virtual void OnDrawHeader(CDC* pDC, const CRect& rect) override;
    virtual void OnDrawHeaderAllDay(CDC* pDC, const CRect& rect) override;
    virtual void OnDrawHeaderResources(CDC* pDC, const CRect& rect);

    // The index of the resource's column element, or -1.
    int GetResourceIndex(UINT nResourceID) const;
    const std::vector<XResource>& GetResources() const { return m_arResources; }

protected:
    virtual int GetCaptionRowCount() const override { return 2; }
    virtual int CountAllDayRows() const override;
    virtual CRect GetDurationColumn(const CUIXAppointment& rApp, int nDay) const override;
    CUIXAppointmentBaseMultiStorage* GetMultiStorage() const;
    void PlaceResourceDay(const XResource& resource, int nDay, const XUIXAppointmentArray* const* arPasses);
    void PlaceAllDayRows(std::vector<CUIXAppointment*>& arAllDay, const CRect& rectColumn, const COleDateTime& day);

    UINT m_nResourceID;
    std::vector<XResource> m_arResources;
};
