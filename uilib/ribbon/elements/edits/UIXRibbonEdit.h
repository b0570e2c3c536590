// A ribbon element with an optional small image and label followed by a text box. The box is a real child window
// of the window hosting the ribbon, a rich edit control made at the element's first layout and kept over the
// element's box; an up-down control and, in search mode, a clear button may come with it. The element keeps its
// own copy of the text, shares it with every element of the ribbon with the same command, and sends its command
// when the user commits the text (Enter, the focus leaving the box, a spin step); the command handler reads the
// text and the change reason from the element. The element draws its label, image and box frame itself; the box
// paints its text area.
//   CUIXRibbonEdit
#pragma once
#include "UIXRibbonButton.h"
#include "UIXToolBarImages.h"

class CUIXClearButton;
class CUIXRibbonEditCtrl;
class CUIXRibbonSpinButtonCtrl;

class CUIXRibbonEdit : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonEdit)
public:
    // How the last committed change came about.
    enum ChangeReason { changeNone = 0, changeEnter = 1, changeFocusLost = 2, changeSpin = 3 };
    // Text alignment in the box and of the label.
    enum TextAlign { alignLeft = 0, alignCenter = 1, alignRight = 2 };

    CUIXRibbonEdit();
    // nWidth: the box width, in unscaled pixels unless unscaledWidth is set; nImage: the small image, -1 none.
    CUIXRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = NULL, int nImage = -1);
    virtual ~CUIXRibbonEdit();

    // ---- Overrides, in slot order -------------------------------------------------------------------------
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual BOOL IsHighlighted() const override { return highlighted || editing; }
    virtual CSize GetIntermediateSize(CDC* pDC) override;
    virtual CSize GetCompactSize(CDC* pDC) override;
    virtual BOOL HasLargeMode() const override { return FALSE; }
    virtual BOOL HasIntermediateMode() const override { return TRUE; }
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual void OnShow(BOOL bShow) override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    // A customization list's row: the image, the label and a mock box with a drop button or a text cursor.
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL CanBeStretched() override { return FALSE; }
    virtual void Redraw() override;
    virtual void DestroyCtrl() override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual void OnRTLChanged(BOOL bIsRTL) override;
    virtual BOOL IsPanelLayoutFlexible() const override { return FALSE; }
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnLButtonUp(CPoint /*point*/) override {}
    virtual void OnHighlight(BOOL bHighlight) override;
    virtual void OnSetFocus(BOOL bSet) override;
    virtual void OnEnable(BOOL bEnable) override;
    virtual BOOL IsEditing() const override { return editing; }
    virtual BOOL HasRightBorder() const override { return FALSE; }
    virtual BOOL IsHotFilled() const override { return FALSE; }

    // ---- The edit's own virtual operations, in slot order -------------------------------------------------
    // A click outside the element while editing ends editing; TRUE then.
    virtual BOOL OnClickOutside(CPoint point);
    virtual BOOL HasSpinButtonCtrl() const { return spin; }
    virtual void DrawLabelAndImage(CDC* pDC);
    // The box window (and the spin and the clear button as configured); NULL when it cannot be made.
    virtual CUIXRibbonEditCtrl* CreateEdit(CWnd* pWndParent, DWORD dwEditStyle);
    // Asked to open the drop-down (Down or F4 with the drop-down flag, the menu key tip).
    virtual void OnEditHook() {}
    // After every change of the box's text; TRUE when the element acted on it.
    virtual BOOL OnEditChange() { return FALSE; }
    // The index of a completion of the typed prefix, -1 for none.
    virtual int GetCustomValue(const CString& /*strPrefix*/, CString& /*strCompletion*/) { return -1; }

    // ---- Text, width and the child windows ---------------------------------------------------------------
    // Stores the text (into the box too) and redraws when it changed; every other edit of the ribbon with the
    // command takes the text and the change reason.
    void SetEditText(const CString& strText);
    const CString& GetEditText() const { return editText; }
    void SetWidth(int nWidth, BOOL bInStripMode = FALSE);
    // The box width in the current mode, scaled unless the width is unscaled.
    int GetBoxWidth() const;
    // The ribbon bar draws the element on glass: a quick-access copy on a quick access toolbar above the ribbon,
    // or an element in the caption, while the caption lies on the glass frame.
    BOOL IsOnGlass() const;
    // Creates, places, shows or hides the child windows for the element's rectangle.
    void RepositionEditCtrl();
    BOOL CreateSpinButton(CUIXRibbonEditCtrl* pEdit, CWnd* pWndParent);
    void SetPrompt(LPCTSTR lpszPrompt) { promptText = lpszPrompt; }
    void EnableSpinButtons(int nMin, int nMax);
    CUIXRibbonEditCtrl* GetEditCtrl() const { return editCtrl; }
    CUIXRibbonSpinButtonCtrl* GetSpinCtrl() const { return spinCtrl; }
    CUIXClearButton* GetClearButton() const { return clearButton; }

    BOOL editing;                 // the box has the keyboard focus
    CString editText;
    CUIXRibbonEditCtrl* editCtrl; // owned, NULL until the first layout
    CUIXRibbonSpinButtonCtrl* spinCtrl;
    CUIXClearButton* clearButton;
    int boxWidth;
    int stripBoxWidth;
    BOOL dropDownButton;
    BOOL spin;
    int spinMin;
    int spinMax;
    int textAlign;
    int labelWidth;               // the image and label in front of the box
    BOOL commitOnFocusLoss;
    BOOL searchMode;
    CString promptText;
    CUIXToolBarImages promptImages;
    BOOL unscaledWidth;
    BOOL autoComplete;
    COLORREF lastTextColor;       // last sent to the box
    int changeReason;
    CRect editRect;               // the box window's place, inside the element's rectangle

private:
    // The box and its spin buttons moved without a change of size, when they stand where the last placement put
    // them; FALSE when they must be placed anew.
    BOOL MoveEditCtrl(const CRect& rectBox);
    void CommonInit();
    CSize CalcSize(CDC* pDC, BOOL bWithLabel);
    // The window that shows the child windows: the host of the element.
    CWnd* GetChildParent();
};
