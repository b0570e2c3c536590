// The invisible top-level window that stands for one library MDI document on the taskbar: the document window
// registers it as a tab of its frame's taskbar group. It answers the desktop window manager's requests for a
// thumbnail and a live preview by drawing the document's view into bitmaps, and turns the user's clicks, closing
// and system commands on the taskbar tab into actions on the document and its frame.
//   UIX_TASKBAR_PREVIEW_INFO
//   CUIXMDITabProxyWnd
#pragma once
#include <afxwin.h>

class CScrollView;
class CUIXMDIChildWnd;

// What a view is asked to draw when it receives UIXM_ON_PREPARE_TASKBAR_PREVIEW (lParam; wParam is the memory
// DC). A view that draws the picture itself answers the message with a non-zero value.
struct UIX_TASKBAR_PREVIEW_INFO
{
    // TRUE for a taskbar thumbnail, FALSE for a live preview.
    BOOL bThumbnail;
    // The view's rectangle moved to (0, 0), each side at least 5 pixels.
    RECT rectWindow;
    // FALSE on entry; a view that drew the picture at the final size sets it.
    BOOL bAlreadySized;
    // The size of the bitmap handed to the desktop window manager.
    SIZE sizeTarget;
};

class CUIXMDITabProxyWnd : public CWnd
{
    DECLARE_DYNCREATE(CUIXMDITabProxyWnd)
public:
    // Pictures are never smaller than this in either direction.
    static constexpr int minPreviewSize = 5;

    CUIXMDITabProxyWnd();
    virtual ~CUIXMDITabProxyWnd();

    void SetRelatedMDIChildFrame(CUIXMDIChildWnd* pChild) { m_pRelatedMDIChildFrame = pChild; }
    CUIXMDIChildWnd* GetRelatedMDIChildFrame() const { return m_pRelatedMDIChildFrame; }

    // FALSE while the document's frame is minimized; else whether the document is the frame's active one.
    BOOL IsMDIChildActive();
    // The document's view drawn into a new 32-bit bitmap of at most the size, in the view's aspect ratio; NULL
    // without a document or a view. The caller deletes the bitmap.
    HBITMAP GetChildWindowBitmap(int nWidth, int nHeight, BOOL bThumbnail);
    // Shrinks or grows the bounding size to the source's aspect ratio; answers the factor used.
    static double ScaleToFit(CSize sizeSource, CSize& sizeBound);
    // Draws the scroll view's visible part into the DC at (0, 0); FALSE for a form view.
    BOOL DrawScrollViewToDC(CDC* pDC, CScrollView* pView);

protected:
    CUIXMDIChildWnd* m_pRelatedMDIChildFrame;

    // Draws the view into the DC the way its kind allows; FALSE when only WM_PRINT is left.
    BOOL DrawViewToDC(CDC* pDC, CWnd* pWnd);

    afx_msg LRESULT OnSendIconicThumbnail(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendIconicLivePreviewBitmap(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
