// The window base of the library's controls and bars: accessibility answers for the window and its child
// items, touch gestures, the visual-manager and glass flags the visual manager reads, and the font set with
// WM_SETFONT.
//   CUIXWnd
#pragma once
#include "UIXAccessibilityData.h"
#include "UIXGestureBase.h"
#include "UIXHookList.h"

#include <afxwin.h>

class CUIXWnd : public CWnd, public CUIXGestureBase
{
    DECLARE_DYNCREATE(CUIXWnd)
public:
    CUIXWnd();
    virtual ~CUIXWnd();

    // Fills accData for the child item (1-based, or a packed point while hit testing); FALSE when the id names
    // no item. The base fills nothing and answers TRUE.
    virtual BOOL FillAccChildData(int nChildId);
    virtual BOOL IsAccessibilitySupported();
    virtual void NotifyAccFocus(int nChildId);
    virtual void OnRTLChanged(BOOL bIsRTL);

    // Copies the visual-manager look of a library dialog, property page or dialog bar parent: the families that
    // own such windows answer through parentLookQueries (TRUE when they know the window, with its look).
    void InheritVisualManagerMode(CWnd* pParent);
    static CUIXHookList<BOOL (*)(CWnd* pParent, BOOL& bVisualManagerMode)> parentLookQueries;

    BOOL IsVisualManagerMode() const { return visualManagerMode; }

    // WM_SETFONT of a library control: keeps the font and, when lParam's low word asks, redraws the window.
    static LRESULT KeepFont(CWnd* pWnd, HFONT& hKept, WPARAM wParam, LPARAM lParam);
    BOOL IsAeroMode() const { return aero; }

    // Active Accessibility of the window ("self") and of its child items.
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT accDoDefaultAction(VARIANT varChild) override;

    UIX_ACCESSIBILITY_DATA accData;
    // Painted in the visual manager's bar colours even inside a dialog.
    BOOL visualManagerMode;
    // Drawn for glass: black background and border.
    BOOL aero;
    HFONT font;

protected:
    // The kind of child id a call names: the window itself, one of its items (accData filled), or neither.
    enum AccTarget { accSelf, accChild, accOther };
    AccTarget ClassifyChild(const VARIANT& varChild);

    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGesture(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
