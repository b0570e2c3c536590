// afxframe_.h - the frame kinds beside CFrameWnd (included by afxwin.h).
//   CMiniFrameWnd: a small-captioned popup frame owned by another frame (floating palettes and bars)
//   CMDIFrameWnd, CMDIChildWnd: the frame of a multiple-document application and its document windows
#pragma once

//////////////////////////////////////////////////////////////////////////////
// CMiniFrameWnd

// Mini frame styles (the low word of the window style, free for a popup window's class)
#define MFS_SYNCACTIVE   0x00000100L  // looks active while its owner frame is active
#define MFS_4THICKFRAME  0x00000200L  // the border resizes only sideways and up or down, not at the corners
#define MFS_THICKFRAME   0x00000400L  // a sizing border
#define MFS_MOVEFRAME    0x00000800L  // dragging the border moves the window
#define MFS_BLOCKSYSMENU 0x00001000L  // the system menu never opens (its box acts as caption)

class CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    virtual ~CMiniFrameWnd();

    // A popup is owned by pParentWnd (nID is used only for a WS_CHILD mini frame). The object must be made
    // with new: it deletes itself when its window goes (CFrameWnd::PostNcDestroy).
    virtual BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = NULL, UINT nID = 0);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd = NULL, UINT nID = 0);
    using CWnd::CreateEx;

    // Grows a client rectangle by the borders and caption of a mini frame of that style.
    static void PASCAL CalcBorders(LPRECT lpClientRect, DWORD dwStyle = WS_THICKFRAME | WS_CAPTION,
                                   DWORD dwExStyle = 0);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bActive;          // the caption's active look (followed from the owner with MFS_SYNCACTIVE)
    CString m_strCaption;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryCenterWnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};
