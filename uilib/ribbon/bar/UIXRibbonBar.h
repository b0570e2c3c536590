// The ribbon: a bar of category tabs over the page of the active category, with the application button, the
// quick access toolbar and, when it replaces the frame's caption, the caption itself. This first cut carries
// what the visual manager reads when it paints the caption and the tabs, and what the frames ask and tell the
// ribbon: whether it replaces the caption (on glass or not) and blocks the frame's keys, the element under a
// point, the active category and the help command; the caption's activation, the frame's size and the switch of
// look; the minimized state; and the keyboard mode and key tips, which the first cut does not show.
//   CUIXRibbonBar
#pragma once
#include "UIXBaseRibbonElement.h"
#include "UIXControlBar.h"

class CUIXBaseRibbonElement;
class CUIXRibbonCategory;
class CUIXToolbarMenuButton;

class CUIXRibbonBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXRibbonBar)
public:
    // Bits of the hide flags.
    enum HideFlags : DWORD
    {
        hideElements = 0x01, // the categories are minimised: only the tabs show
        hideAll = 0x02       // the ribbon is hidden, the application button with it
    };

    CUIXRibbonBar();
    virtual ~CUIXRibbonBar();

    // The set look, else the visual manager's answer.
    BOOL Is2010Look() const;
    void SetOwn2010Look(BOOL b2010) { has2010Override = TRUE; own2010Look = b2010; }

    // What the frames ask.
    BOOL IsReplaceFrameCaption() const { return replaceFrameCaption; }
    BOOL IsTransparentCaption() const { return captionOnGlass; }
    // While set, the ribbon swallows Alt and F10 and refuses Ctrl+F1.
    BOOL IsBlocking() const { return blocking; }
    // The frame's main ribbon (a frame keeps one).
    virtual BOOL IsMainRibbonBar() const { return TRUE; }
    // The element of the bar under the client point; NULL when none.
    virtual CUIXBaseRibbonElement* HitTest(CPoint point);
    CUIXRibbonCategory* GetActiveCategory() const { return activeCategory; }
    // The element of the bar or of the active category whose popup is open; NULL when none.
    CUIXBaseRibbonElement* GetDroppedDown();
    // Empties the array and appends every element with the command, copies included: those of the active
    // category's panels, then the bar's own.
    void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements);
    // The bar window's standard accessible object (a new reference the caller releases); NULL without one.
    IDispatch* GetStdAccObject();
    // The command of the element last recorded for F1 help; 0 when none.
    UINT GetHelpCommand() const { return helpCommand; }
    // A key tip's character; the first cut shows no key tips and takes none.
    virtual BOOL TranslateChar(UINT nChar);

    // What the frames tell the ribbon.
    void SetCaptionActive(BOOL bActive);
    void CheckFrameSize(int cx, int cy);
    virtual void OnChangeVisualManager();
    void DWMCompositionChanged();
    // Shows or hides the categories' pages, unless blocked.
    void ToggleMinimizeState();
    void HideKeyTips();
    // Leaves the key tips and the keyboard navigation; bKeepKeyTips: the click was on the ribbon itself.
    void CancelKeyboardMode(BOOL bKeepKeyTips);
    // The ribbon's handling of a system key and its release; TRUE when it took the key (while blocking, Alt and
    // F10 are taken).
    BOOL ProcessSysKey(CWnd* pFrame, UINT nVirtKey, LPARAM lKeyData);
    BOOL ProcessSysKeyUp(CWnd* pFrame, UINT nVirtKey, LPARAM lKeyData);
    // Closes the ribbon's tooltip.
    void PopTooltip();
    // Print preview shows its commands on the ribbon instead of a toolbar; the first cut keeps the mode only.
    void SetPrintPreviewMode(BOOL bSet = TRUE) { printPreviewMode = bSet; }
    BOOL IsPrintPreviewMode() const { return printPreviewMode; }
    // Draws the image of the element with the menu item's command; FALSE when the ribbon has none.
    BOOL DrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage);

    afx_msg void OnCancelMode();

    // ---- The backstage view --------------------------------------------------------------------------------
    // The view is up (set and cleared by the view).
    void SetBackstageMode(BOOL bOn) { backstageMode = bOn; }
    BOOL IsBackstageViewActive() const { return backstageMode; }
    // The height of the caption the ribbon draws over the frame's (0 when it draws none): the backstage view
    // starts below it.
    int GetCaptionHeight() const { return replaceFrameCaption ? captionHeight : 0; }
    // The application button is up again and redrawn.
    void ResetApplicationButton();
    // Lays the ribbon out again and repaints it with its frame.
    void ForceRecalcLayout();

    DWORD hideFlags;
    BOOL captionOnGlass;   // the caption the bar draws lies on the glass frame
    int captionIconOffset; // room kept left of the caption icon, twice the icon's indent
    int tabSqueeze;        // how much the tabs are squeezed to fit; 0 when they are not
    BOOL has2010Override;
    BOOL own2010Look;
    BOOL replaceFrameCaption;
    BOOL blocking;
    BOOL captionActive;
    BOOL keyboardMode;
    CUIXRibbonCategory* activeCategory; // not owned
    UINT helpCommand;
    BOOL printPreviewMode;
    BOOL backstageMode;
    // Set while the backstage view goes away through its deactivation.
    BOOL leavingBackstage;
    int captionHeight;
    // The application button among the elements; not owned, NULL.
    CUIXBaseRibbonElement* applicationButton;
    // The elements of the bar itself (application button, caption buttons); not owned.
    CObList elements;

protected:
    DECLARE_MESSAGE_MAP()
};
