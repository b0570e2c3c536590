// The root of every button a library toolbar, menu bar, popup menu or customization list holds: its command,
// style and state bits (TBBS_*), caption and images, its archive form and its clipboard and drag form, its
// group tests and accessibility data, and how it measures and draws itself on a toolbar.
//   CUIXToolbarButton
//
// Sources: model, archive and environment (UIXToolbarButton.cpp), drawing and sizing
// (UIXToolbarButtonDraw.cpp).
#pragma once
#include "UIXAccessibilityData.h"

#include <afxext.h>
#include <afxole.h>

class CUIXToolBar;
class CUIXToolBarImages;
class CUIXToolbarMenuButton;
class CUIXUserTool;

class CUIXToolbarButton : public CObject
{
    DECLARE_SERIAL(CUIXToolbarButton)
public:
    CUIXToolbarButton();
    // Registers the image with the command manager, or takes the command's image from it when iImage is -1,
    // unless the button is locked.
    CUIXToolbarButton(UINT uiCommandId, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE,
                      BOOL bLocked = FALSE);
    virtual ~CUIXToolbarButton();

    // Archive form, in order (numbers 32-bit): command id, style, image index (the user image's when
    // IsUserImage), caption, IsUserImage, FromCollection, ShowText, ShowImage, then Visible only for data
    // version 0x60410 and later or while the menu hash stores or loads a bar.
    virtual void Serialize(CArchive& ar) override;
    // Puts the button's class and archive into the data source under the button clipboard format.
    virtual BOOL PrepareDrag(COleDataSource& srcItem);
    virtual BOOL CanBeDropped(CUIXToolBar* pToolbar);
    // Copies the settings of another button; the rectangle, the parent and the transient flags stay, and
    // FromCollection is cleared.
    virtual void CopyFrom(const CUIXToolbarButton& src);
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
    // Mouse-down on the button (bDelay: from the click timer); TRUE when the button handled it.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE);
    // Mouse-up on the same button; TRUE when the button handled the click itself.
    virtual BOOL OnClickUp();
    virtual void OnCancelClick();
    virtual void OnChangeParentWnd(CWnd* pWndParent);
    // Completes a menu button made from this button: an empty caption comes from the command's tooltip.
    virtual BOOL ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const;
    virtual void OnMove();
    virtual void OnSize(int iSize);
    // The window of a control the button holds (an edit, a combo box); NULL for a plain button.
    virtual HWND GetHwnd();
    virtual BOOL CanBeStretched() const;
    virtual BOOL NotifyCommand(int iNotifyCode);
    virtual void OnAddToCustomizeList();
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    virtual void OnDblClk(CWnd* pWnd);
    virtual BOOL CanBeStored() const;
    virtual BOOL HasButtonBorder() const;
    virtual void OnCancelMode();
    virtual void OnGlobalFontsChanged();
    // FALSE for reserved commands and for commands the toolbars may not customize.
    virtual BOOL IsEditable() const;
    virtual BOOL OnContextHelp(CWnd* pWnd);
    virtual BOOL EnableCustomizeMenuItems(CMenu* pMenu);
    // Draws the button as a row of a customization command list; answers the width it used.
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected);
    virtual BOOL IsDroppedDown() const;
    virtual BOOL OnBeforeDrag() const;
    virtual BOOL OnBeforeDrop(CUIXToolBar* pTarget);
    // Asks the top-level frame of the window to fill the tooltip information.
    virtual BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI);
    virtual void OnMoveByAltDrag(int iOffset);
    virtual void OnShow(BOOL bShow);
    virtual const CRect GetInvalidateRect() const;
    virtual void SetStyle(UINT nStyle);
    virtual void ResetImageToDefault();
    virtual BOOL CompareWith(const CUIXToolbarButton& other) const;
    virtual void EnableWindow(BOOL bEnable = TRUE);
    virtual BOOL IsWindowVisible();
    virtual BOOL IsOwnerOf(HWND hWnd);
    virtual BOOL HasFocus() const;
    virtual BOOL GetCustomTooltipText(CString& strToolTip);
    virtual BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip, CString& str);
    // A group starts at the bar's start and after a wrapped button, a separator or a control.
    virtual BOOL IsFirstInGroup() const;
    // A group ends at a wrapped button and before a separator or a control.
    virtual BOOL IsLastInGroup() const;
    virtual BOOL HasOwnTextColor() const;
    // The accelerator text of the command in the frame's tables.
    virtual BOOL GetHotKeyText(CString& strText) const;
    virtual BOOL FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data);
    virtual BOOL IsVisibleItem() const;
    virtual void DrawButtonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                COLORREF clrText, int nState);
    // The caption as drawn: upper case on a menu bar when the look asks for it.
    virtual CString GetDisplayText() const;
    // Stores the image index (a separator's width) and reconciles it with the command manager; a button left
    // without an image shows its caption.
    virtual void SetImage(int iImage);
    virtual void SetRadio();
    virtual BOOL IsExtraSizeAllowed() const;
    virtual void SetOnGlass(BOOL bOnGlass);

    // The registered clipboard format of button data, registered on the first call.
    static CLIPFORMAT GetClipboardFormat();
    // A new button (owned by the caller) from drag or clipboard data; NULL when the data holds none.
    static CUIXToolbarButton* CreateFromOleData(COleDataObject* pDataObject);

    // Paints the face through the visual manager; nothing while DisableFill is set.
    void FillInterior(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bMenuButton = FALSE);
    // The caption with "&&" kept as one '&' and single marks removed.
    CString GetTextWithoutMnemonics() const;
    // The shown image: the user image's index when IsUserImage, else the standard one.
    int GetImageIndex() const { return IsUserImage ? UserImageIndex : ImageIndex; }
    BOOL HasImage() const { return ShowImage && GetImageIndex() >= 0; }
    BOOL IsSeparator() const { return (Style & TBBS_SEPARATOR) != 0; }

    BOOL IsUserImage;
    UINT CommandId;
    UINT Style;
    CString Text;
    // Names the command by its menu path in customization lists ("FileSaveAs..."); empty unless set.
    CString CustomText;
    BOOL ShowText;
    BOOL ShowImage;
    BOOL Wrap;
    BOOL TextFitsMenu;
    BOOL TextBelow;
    BOOL FromCollection;
    RECT Rect;
    int ImageIndex;
    int UserImageIndex;
    BOOL Locked;
    BOOL IsHidden;
    SIZE TextSize;
    BOOL DisableFill;
    BOOL ExtraSize;
    BOOL Horz;
    BOOL Visible;
    CWnd* ParentWnd;
    BOOL OnGlass;

    static CLIPFORMAT ClipboardFormat;
    // Replaces the generated format name when not empty.
    static CString ClipboardFormatName;
    // Stands for "&&" while single '&' marks are taken out of a caption.
    static CString AmpersandPlaceholder;
    // SetImage registers standard images with the command manager.
    static BOOL UpdateCommandImages;
    // Captions under the image may break into several lines.
    static BOOL WrapText;

private:
    void SetDefaults();
    // The caption of OnDraw: its colour, rectangle and mnemonics for the layout in effect.
    void DrawCaption(CDC* pDC, const CRect& rectInner, CPoint ptText, CSize sizeImage, CSize sizeText,
                     BOOL bImage, BOOL bSideBySide, BOOL bHighlight, BOOL bCustomizeMode);
    // A caption in the rotated font of a vertical bar, its mnemonic underlined by hand.
    void DrawVerticalCaption(CDC* pDC, const CString& strCaption, const CRect& rectInner, CRect rectText,
                             CSize sizeText, COLORREF clrText, BOOL bCustomizeMode);
    void DrawImageOnCustomizeList(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, CUIXUserTool* pTool,
                                  const CRect& rectColumn, BOOL bSelected);
    // The frame whose accelerators and tooltips serve the button: the active in-place frame, else the
    // window's top-level frame, else the main window.
    static CFrameWnd* FindOwnerFrame(const CWnd* pWnd);
    // The part after the first '\n' of the command's string resource; FALSE when there is none.
    BOOL LoadTooltipText(CString& strText) const;
};
