// The base of everything that sits on a ribbon: buttons, tabs, edits, sliders, galleries, labels. An element is
// no window: it owns a rectangle in its host's client area (a ribbon bar, a ribbon status bar, or the menu bar of
// a ribbon popup) and draws itself there through the visual manager. It knows its command, label, tooltip and
// key tips, its parents, its interaction state and size mode, and whether it is a source element or a copy made
// for the quick access toolbar, a popup or the search results. Copies forward execution to their source element.
//
// The popup link: a popup the element opens writes itself into the element (CUIXPopupMenu::SetParentRibbonElement)
// and clears the element when it goes; SetDroppedDown only stores and never calls the popup back, so the pair
// cannot recurse.
//   CUIXBaseRibbonElement
#pragma once
#include "UIXBaseAccessibleObject.h"

#include <afxtempl.h>

class CListBox;
class CUIXGridCtrl;
class CUIXGridRow;
class CUIXPopupMenu;
class CUIXRibbonBar;
class CUIXRibbonButton;
class CUIXRibbonButtonsGroup;
class CUIXRibbonCmdUI;
class CUIXToolBarImages;
class CUIXRibbonCategory;
class CUIXRibbonKeyTip;
class CUIXRibbonPanel;
class CUIXRibbonPanelMenuBar;
class CUIXRibbonQuickAccessToolbar;

class CUIXBaseRibbonElement;
typedef CArray<CUIXBaseRibbonElement*, CUIXBaseRibbonElement*> CUIXRibbonElementArray;

// The text and style a backstage form hands to SetTextAndStyle.
struct UIX_RIBBON_TEXT_AND_STYLE
{
    LPCTSTR text;
    int style;
};

class CUIXBaseRibbonElement : public CUIXBaseAccessibleObject
{
    DECLARE_DYNAMIC(CUIXBaseRibbonElement)
public:
    // Image kinds of GetImageSize and DrawImage.
    enum ImageKind { imageLarge = 0, imageSmall = 1 };
    // Place in a buttons group (the visual manager draws group borders from it).
    enum GroupPosition { groupNone = 0, groupOnly = 1, groupFirst = 2, groupLast = 3, groupMiddle = 4 };
    // The command of a window-list entry; entries and other ids from here up keep their check mark in copies.
    static constexpr UINT kWindowListCommand = 0xFF00;
    // Stands for a doubled ampersand while single ones are taken out of a label.
    static CString AmpersandPlaceholder;
    // Rebuilds a strip's faded and disabled copies when the button-face colour changed since they were made.
    static void RefreshDerivedImages(CUIXToolBarImages& images);

    virtual ~CUIXBaseRibbonElement();

    // ---- Accessibility (the element answers for itself) ---------------------------------------------------
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT accDoDefaultAction(VARIANT varChild) override;
    // The host: the ribbon bar, else the popup menu bar, else the category's ribbon bar.
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;

    // ---- The element's own interface, in slot order -------------------------------------------------------
    virtual void SetID(UINT nID);
    // The part after the first line feed becomes the key-tip keys; the label is trimmed. NULL: empty label.
    virtual void SetText(LPCTSTR lpszText);
    virtual void SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = NULL);
    virtual void SetTextOnRight(BOOL bSet);
    virtual CString GetToolTipText() const;
    virtual CString GetDescription() const { return description; }
    // What names the command in a list or menu of commands: the label, else the tooltip (from the command's
    // string when it has one), else the command's prompt; single ampersands dropped, trimmed.
    CString GetCommandName();
    // The element stands for a command a customization list offers (the test of AddToListBox and AddToGrid).
    BOOL IsListable() const;
    virtual void SetToolTipText(LPCTSTR lpszText);
    virtual void SetDescription(LPCTSTR lpszText);
    virtual BOOL IsHighlighted() const { return highlighted; }
    virtual BOOL IsFocused() const { return focused; }
    virtual BOOL IsPressed() const { return pressed; }
    virtual BOOL IsDisabled() const { return disabled; }
    virtual BOOL IsChecked() const { return checked; }
    virtual BOOL IsDroppedDown() const { return droppedDown; }
    virtual BOOL IsAlwaysLarge() const { return alwaysLarge; }
    virtual void StepSize(BOOL bDown);
    virtual BOOL CanBeCompacted() const;
    virtual void SetPadding(const CSize& size) { padding = size; }
    // 0 x 0 for a non-permitted command and the tools placeholder; else the size of the current mode.
    virtual CSize GetSize(CDC* pDC);
    virtual CSize GetRegularSize(CDC* pDC) = 0;
    virtual CSize GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual CSize GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual BOOL HasLargeMode() const { return FALSE; }
    virtual BOOL HasCompactMode() const { return TRUE; }
    virtual BOOL HasIntermediateMode() const { return FALSE; }
    virtual void SetInitialMode(BOOL bOneRow = FALSE);
    virtual CSize GetImageSize(int nKind) const;
    virtual BOOL IsSeparator() const { return FALSE; }
    virtual BOOL IsTabStop() const { return TRUE; }
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage);
    // A new icon owned by the caller; NULL in the base.
    virtual HICON ExportImageToIcon(BOOL bLarge);
    virtual void OnAfterChangeRect(CDC* pDC);
    virtual void OnShow(BOOL bShow);
    virtual CUIXBaseRibbonElement* HitTest(CPoint point);
    virtual CUIXRibbonPanel* GetParentPanel() const;
    virtual void SetParentRibbonBar(CUIXRibbonBar* pRibbonBar);
    virtual BOOL HasMenu() const { return FALSE; }
    virtual BOOL HasPinButton() const { return FALSE; }
    virtual BOOL HasSubitems() const { return FALSE; }
    virtual void OnShowPopupMenu();
    virtual BOOL CanBeAddedToQAT() const;
    virtual BOOL IsStretchedInPanel() const { return FALSE; }
    virtual UINT GetNotifyID() { return id; }
    virtual BOOL IsAutoRepeatMode(int& nDelay) const;
    virtual BOOL OnAutoRepeat() { return FALSE; }
    virtual BOOL StretchToWholeHeight(CDC* pDC, int nHeight);
    virtual BOOL DrawMenuImage(CDC* pDC, const CRect& rect);
    virtual CRect GetRect() const { return rect; }
    virtual void SetParentCategory(CUIXRibbonCategory* pCategory) { parentCategory = pCategory; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src);
    virtual void CopyBaseFrom(const CUIXBaseRibbonElement& src);
    virtual void SetParentMenu(CUIXRibbonPanelMenuBar* pMenuBar) { parentMenuBar = pMenuBar; }
    virtual void SetOriginal(CUIXBaseRibbonElement* pOriginal);
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep);
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow);
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnCalcTextSize(CDC* pDC);
    virtual void CleanUpSizes() {}
    virtual BOOL CanBeStretched() { return TRUE; }
    virtual BOOL IsWholeRowHeight() const { return wholeRow; }
    virtual BOOL CanBeStretchedHorizontally() { return FALSE; }
    virtual void StretchHorizontally() {}
    virtual BOOL IsAlignByColumn() const { return TRUE; }
    // Closes the open popup, unless it is running a chosen command.
    virtual void ClosePopupMenu();
    virtual CUIXBaseRibbonElement* Find(const CUIXBaseRibbonElement* pElement);
    virtual CUIXBaseRibbonElement* FindByID(UINT uiCmdID);
    virtual CUIXBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID);
    virtual CUIXBaseRibbonElement* FindByData(DWORD_PTR dwData);
    virtual CUIXBaseRibbonElement* FindByOriginal(CUIXBaseRibbonElement* pOriginal);
    // Loads the tooltip and description from the command's string ("prompt\ntip").
    virtual void UpdateTooltipInfo();
    virtual BOOL OnAddToQAToolbar(CUIXRibbonQuickAccessToolbar& qat);
    virtual UINT GetQATID() const { return id; }
    // New objects owned by the caller.
    virtual CUIXBaseRibbonElement* CreateQATCopy();
    virtual CUIXBaseRibbonElement* CreateCustomCopy();
    virtual void Redraw();
    virtual void DestroyCtrl() {}
    virtual CUIXBaseRibbonElement* GetPressed();
    virtual CUIXBaseRibbonElement* GetDroppedDown();
    virtual CUIXBaseRibbonElement* GetHighlighted();
    virtual CUIXBaseRibbonElement* GetFocused();
    virtual void OnDrawKeyTip(CDC* pDC, const CRect& rect, BOOL bIsMenu);
    virtual CSize GetKeyTipSize(CDC* pDC);
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu);
    virtual BOOL OnKeyTip(BOOL bIsMenuKey);
    // Appends key-tip windows the array's owner deletes.
    virtual void AddToKeyTips(CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*>& arKeyTips);
    virtual BOOL OnMenuKey(UINT nUpperChar);
    virtual void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements);
    virtual void GetVisibleElements(CUIXRibbonElementArray& arElements);
    virtual void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags = 0);
    virtual void GetElements(CUIXRibbonElementArray& arElements);
    virtual void OnRTLChanged(BOOL bIsRTL);
    virtual void OnAddToMenu(CUIXRibbonButton* pButton);
    virtual BOOL HasNoRibbonBar() const { return ribbonBar == NULL; }
    // Kept for its place among the slots.
    virtual void OnReservedHook(WPARAM wParam, LPARAM lParam);
    virtual LRESULT NotifyHighlightListItem(int nIndex);
    virtual BOOL IsButtonLookInMenu() const { return FALSE; }
    virtual BOOL IsScrolledOut() const;
    virtual CUIXBaseRibbonElement* GetFirstTabStop();
    virtual CUIXBaseRibbonElement* GetLastTabStop();
    virtual void GetItemIDsList(CList<UINT, UINT>& lstItems) const;
    virtual BOOL IsBackstageViewMode() const { return backstageMode; }
    virtual void SetBackstageViewMode() { backstageMode = TRUE; }
    virtual CUIXBaseRibbonElement* GetBackstageViewItem() { return NULL; }
    // The window that receives the element's commands.
    virtual CWnd* GetCommandTarget() const;
    virtual BOOL IsPanelLayoutFlexible() const { return TRUE; }
    virtual void OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    virtual void OnMouseMove(CPoint point);
    virtual void OnLButtonDblClk(CPoint point);
    virtual void OnHighlight(BOOL bHighlight);
    virtual void OnSetFocus(BOOL bSet);
    virtual void OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam);
    virtual BOOL ReplaceByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem);
    virtual BOOL ReplaceSubitemByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem, BOOL bCopyContent);
    virtual void OnEnable(BOOL bEnable);
    virtual void OnReservedNotify(int nValue);
    virtual int GetDropDownImageWidth() const;
    virtual BOOL OnProcessKey(UINT nChar);
    virtual BOOL IsEditing() const { return FALSE; }
    virtual void OnAccDefaultAction();
    // Draws text of the element (on glass through the visual manager) and answers the text height.
    virtual int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                           COLORREF clrText = (COLORREF)-1);
    virtual BOOL HasRightBorder() const { return TRUE; }
    virtual BOOL IsHotFilled() const { return TRUE; }
    virtual void OnChangeVisualManager();
    virtual BOOL IsCaptionButton() const { return FALSE; }
    // Sends (or posts) the command in the name of the source element; FALSE when nothing went out.
    virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
    virtual void SetQuickAccessMode() { quickAccessMode = TRUE; }
    virtual void SetTextAndStyle(const UIX_RIBBON_TEXT_AND_STYLE& textAndStyle);

    // ---- Non-virtual ------------------------------------------------------------------------------------
    // The window of the ribbon bar: the element's, the category's, or the one the popup menu bar serves.
    CWnd* GetParentWnd() const;
    // Stores the open popup (the popup has already named the element its owner); NULL: the popup is gone.
    void SetDroppedDown(CUIXPopupMenu* pPopup);
    // The element sits in a popup whose panel is in menu mode.
    BOOL IsMenuMode() const;
    // A command of the element's drop-down ran: no longer dropped down, and a popup holding the element closes.
    void OnDropDownCommandDone();

    const CString& GetText() const { return text; }
    UINT GetID() const { return id; }
    const CString& GetKeys() const { return keys; }
    const CString& GetMenuKeys() const { return menuKeys; }
    BOOL IsCompactMode() const { return compactMode; }
    BOOL IsIntermediateMode() const { return intermediateMode; }
    BOOL IsQATCopy() const { return quickAccessCopy; }
    BOOL IsQuickAccessMode() const { return quickAccessMode; }
    CUIXBaseRibbonElement* GetOriginal() const { return original; }
    CUIXRibbonBar* GetRibbonBar() const { return ribbonBar; }
    CUIXRibbonPanelMenuBar* GetParentMenuBar() const { return parentMenuBar; }

    int groupPosition;
    UINT id;
    DWORD_PTR userData;
    CString text;
    CString keys;
    CString menuKeys;
    BOOL textOnRight;
    CRect rect;                    // empty: the element is not shown
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonButtonsGroup* parentGroup;
    CUIXRibbonPanelMenuBar* parentMenuBar;
    CUIXRibbonBar* ribbonBar;
    BOOL intermediateMode;         // shows its small image only
    BOOL compactMode;              // small image and label on one line
    BOOL stripMode;                // the host panel is a one-row strip of small buttons
    BOOL quickAccessCopy;
    BOOL onStatusBar;              // the ribbon bar is a ribbon status bar
    BOOL searchResult;
    BOOL highlighted;
    BOOL focused;
    BOOL pressed;
    BOOL disabled;
    BOOL checked;
    BOOL radio;
    BOOL droppedDown;
    // The first element of the copy chain; NULL for a source element.
    CUIXBaseRibbonElement* original;
    CString toolTip;
    CString description;
    int layoutIndex;
    BOOL notifying;                // set around an element's own notifications so that echoes are ignored
    // The element's open popup (written by the popup itself), NULL while closed.
    CUIXPopupMenu* popupMenu;
    int imageColumnWidth;
    BOOL groupFrame;
    BOOL noLargeMode;
    BOOL alwaysLarge;
    BOOL drawPlaceholder;
    BOOL aboveGallery;
    BOOL beforeShowSent;
    BOOL resourceToolTip;
    BOOL shortcutInToolTip;
    BOOL stretched;
    BOOL wholeRow;
    int glowSize;
    BOOL backstageMode;
    int backstageIndent;
    CWnd* commandTarget;
    BOOL quickAccessMode;
    int style;
    CSize padding;
    // ---- What the looks read ----
    BOOL pushLook = FALSE;         // a collapsed panel's button drawn as a push button

protected:
    CUIXBaseRibbonElement();

    // The window that shows the element: the popup menu bar's in a popup, else the owner window.
    CWnd* GetHostWnd();
    // The mnemonic character of the label (the character after a single ampersand), empty when none.
    CString GetMnemonicKey() const;
    // The keys an element in a popup shows: in a drop-down menu its mnemonic when its keys are shorter than two
    // characters; elsewhere (a page or panel in a popup) its mnemonic only when it has no keys.
    BOOL TakesMnemonicAsKeys() const;
    // Appends " (shortcut)" for the command's accelerator in the host's frame or its active child.
    void AppendShortcut(CString& strText) const;
    CString GetListText();
};

// Ampersands as the label shows them: single ones dropped, a doubled one kept once.
CString UIXRibbonStripMnemonics(const CString& str);
// A string of the library's own resources.
CString UIXRibbonLoadString(UINT nID);
