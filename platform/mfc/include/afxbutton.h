// afxbutton.h - a push button drawn by the visual manager.
//   CMFCButton
#pragma once

#include "afxwin.h"

// A push button painted through the owner-draw call DrawItem; OnDraw is the virtual step that
// paints into a given rectangle and state. The protected flags keep the press and hover state
// between mouse messages, and IsPressed and IsHighlighted read two of them.
class CMFCButton : public CButton
{
    DECLARE_DYNCREATE(CMFCButton)
public:
    CMFCButton();
    virtual ~CMFCButton();

    enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };
    FlatStyle m_nFlatStyle;
    BOOL m_bDrawFocus;

    BOOL IsPressed() const { return m_bPushed; }
    BOOL IsHighlighted() const { return m_bHighlighted; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

protected:
    virtual void PreSubclassWindow() override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    BOOL m_bPushed;
    BOOL m_bHighlighted;
    BOOL m_bTracking;

    DECLARE_MESSAGE_MAP()
};
