// The floating mini toolbar: a ribbon popup whose bar shows a row or two of small element copies near the
// cursor. It starts almost invisible, grows more opaque as the mouse comes nearer, is opaque while the mouse is
// over it or one of its elements is active, and closes itself when the mouse goes too far away or another popup
// becomes active. Its element clicks run their commands and leave it open.
//
// A program fills it with copies of ribbon elements and shows it at a screen point; it deletes itself when it
// closes:
//     CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
//     pFloaty->bar.AddElementCopies(&ribbonBar, elements, TRUE);
//     pFloaty->Create(pFrame, x, y, NULL);
// Elements put on its panel itself (pFloaty->bar.panel->Add) before Create show the same way, the ribbon bar of
// the frame running their commands; one of a command the ribbon shows takes that element's images and state.
// While its window lives it is the current mini toolbar (Current); its window is layered, the alpha following
// the cursor's distance.
//   CUIXRibbonFloaty
#pragma once
#include "UIXRibbonPanelMenu.h"

class CUIXRibbonFloaty : public CUIXRibbonPanelMenu
{
    DECLARE_DYNCREATE(CUIXRibbonFloaty)

public:
    // Closes the floaty shown before, if any.
    CUIXRibbonFloaty();
    virtual ~CUIXRibbonFloaty();

    virtual BOOL UsesShadowWindow() const override { return TRUE; }
    // Elements put on the panel itself are shown as copies would be (see above).
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE,
                        BOOL bOwnMessage = FALSE) override;
    // The window is layered: its opacity follows the cursor.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The opacity for the cursor where it is now; TRUE (storing it) when it differs from the applied one.
    BOOL UpdateTransparency();
    // The same for a cursor position in screen coordinates.
    BOOL UpdateTransparencyAt(CPoint ptCursor);

    // The opacity step of each distance band and the distance beyond which the floaty closes, before and after
    // the mouse first entered it.
    static constexpr int kStepBefore = 11;
    static constexpr int kLimitBefore = 44;
    static constexpr int kStepAfter = 22;
    static constexpr int kLimitAfter = 176;
    static constexpr UINT_PTR kTransparencyTimer = 1;
    static constexpr UINT kTransparencyPeriod = 100;

    BYTE alpha;          // the opacity last applied
    BOOL mouseEntered;   // the cursor has been inside the window at least once
    BOOL keepOpaque;     // an element's popup was open: opaque until the cursor is inside again

    // The floaty whose window lives, from its creation; NULL when none.
    static CUIXRibbonFloaty* Current;

protected:
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};
