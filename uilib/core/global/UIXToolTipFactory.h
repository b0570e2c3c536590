// Creation, deletion and callback texts of the tooltip controls of every library window.
//   CUIXToolTipFactory
//
// A caller names the kind of tooltip it owns by one bit of the low 14 bits (0x0001 edit, 0x0002 toolbars,
// 0x0040 push button, 0x2000 grid ...). Each creator keeps one CToolTipCtrl pointer and hands its address to
// the factory, which replaces or clears it; the factory allocates and deletes the control object.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>

class CUIXToolTipFactory
{
public:
    // (Re)creates the parent's tooltip control for the kind; FALSE for a value that is not a kind (the
    // previous control is then kept) and when the window cannot be created (the windowless object stays in
    // the pointer for DeleteToolTip).
    static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pParent, UINT nKind);
    static void DeleteToolTip(CToolTipCtrl*& pToolTip);
    // A tooltip control belongs to the top-level window its parent lies in when it is made and is destroyed with
    // it. A window that moves between top-level windows (a pane between the frame and its floating frames) and
    // deletes its tooltips itself hands them to the window at the end of that window's owners, which outlives
    // the ones it moves between.
    static void OwnByRootWindow(CToolTipCtrl* pToolTip, CWnd* pParent);
    // Fills the tool-hit-test answer's text with a calloc'ed copy of the label; the tooltip control frees it.
    static void SetToolTipText(TOOLINFO* pInfo, CToolTipCtrl* pToolTip, UINT nKind, CString strLabel,
                               LPCTSTR lpszDescription = NULL);
    // The index of a kind (0..13), -1 for a value that is not exactly one of the 14 kind bits.
    static int KindIndex(UINT nKind);
    // Hands the tooltip the mouse clicks, moves and key presses it shows and hides its tip by (when it has a
    // window); other messages are left alone.
    static void RelayInputEvent(CToolTipCtrl* pToolTip, MSG* pMsg);

    static constexpr int kKindCount = 14;
};
