// The root of every button a library toolbar, menu bar or popup menu holds. This first cut carries the
// button's command, style and state bits (TBBS_*), caption, image index and the show-text and show-image
// flags, its rectangle and the window that holds it, its archive form, and the plain drawing and sizing of a
// toolbar button.
//   CUIXToolbarButton
#pragma once
#include <afxext.h>

class CUIXToolBarImages;

class CUIXToolbarButton : public CObject
{
    DECLARE_SERIAL(CUIXToolbarButton)
public:
    CUIXToolbarButton();
    CUIXToolbarButton(UINT uiCommandId, LPCTSTR lpszText = NULL);
    CUIXToolbarButton(UINT uiCommandId, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE,
                      BOOL bLocked = FALSE);
    virtual ~CUIXToolbarButton();

    // Archive form, in order: command id, style, image index (the user image's when IsUserImage), caption,
    // IsUserImage, FromCollection, ShowText, ShowImage (all numbers 32-bit).
    virtual void Serialize(CArchive& ar) override;
    // Copies the settings of another button; the rectangle, the parent and the transient flags stay.
    virtual void CopyFrom(const CUIXToolbarButton& src);

    // Draws the button into rect: the face and border through the visual manager, then the caption.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);
    // The size the button needs: the default size, widened for a shown caption.
    virtual SIZE OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
    // Called when the button is put on a bar (NULL when it is taken off).
    virtual void OnChangeParentWnd(CWnd* pWndParent);
    // Called after the bar's layout gave the button a new rectangle.
    virtual void OnMove() {}
    // Ends any interaction in progress.
    virtual void OnCancelMode() {}
    // TRUE while the button's popup is open.
    virtual BOOL IsDroppedDown() const;
    // FALSE for separators and buttons without a command: they cannot be customized.
    virtual BOOL IsEditable() const;
    // TRUE: the button is saved with its bar.
    virtual BOOL CanBeStored() const { return TRUE; }
    // The window of a control the button holds (an edit, a combo box); NULL for a plain button.
    virtual HWND GetHwnd() { return NULL; }
    // The keyboard focus is in the button's control.
    virtual BOOL HasFocus() const { return FALSE; }
    virtual void SetStyle(UINT nStyle) { Style = nStyle; }
    // Stores the image index (a separator's width); a button left without an image shows its caption.
    virtual void SetImage(int iImage);
    // TRUE when the button takes part in layout and drawing and has a place on its bar.
    virtual BOOL IsVisibleItem() const;

    int GetImage() const { return IsUserImage ? UserImageIndex : ImageIndex; }

    BOOL IsUserImage;
    UINT CommandId;
    UINT Style;
    CString Text;
    BOOL ShowText;
    BOOL ShowImage;
    BOOL Wrap;
    BOOL FromCollection;
    RECT Rect;
    int ImageIndex;
    int UserImageIndex;
    BOOL Locked;
    BOOL Horz;
    BOOL Visible;
    CWnd* ParentWnd;

private:
    void SetDefaults();
};
