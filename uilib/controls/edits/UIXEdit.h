// The library's themed single-line edit: a browse button in its non-client area at the right edge (a plain
// button, a calculator popup, a file dialog, a folder browser or a dialog hosted in a popup), its border and
// background through the visual manager, a grey prompt or overlay text while it is empty, a search-box mode
// (search glyph while empty, clear glyph with text) and an auto-complete drop-down filled by its owner.
//   CUIXEdit
//
// Sources: state, modes and messages (UIXEdit.cpp); browse actions and popups (UIXEditBrowse.cpp); border,
// browse button, prompt and colours (UIXEditDraw.cpp); the auto-complete list (UIXEditAutoComplete.cpp).
#pragma once
#include "UIXToolBarImages.h"

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

class CUIXCalculator;
class CUIXCalculatorPopup;
class CUIXDialog;
class CUIXEditDropDownList;

class CUIXEdit : public CEdit
{
    DECLARE_DYNCREATE(CUIXEdit)
public:
    // What the browse button does.
    enum BrowseMode
    {
        browseNone = 0,     // no button, the non-client area untouched
        browsePlain,        // RunBrowseAction of a derived class
        browseCalculator,   // a calculator popup under the edit
        browseFile,         // the file-open dialog
        browseFolder,       // the folder browser
        browsePopupDialog   // a dialog hosted in a popup under the edit
    };

    CUIXEdit();
    virtual ~CUIXEdit();

    // Closes the open popup dialog (the arguments come from the dialog's close request).
    virtual void ClosePopupDialog(BOOL bOK, DWORD_PTR dwResult);
    virtual void RunBrowseAction();
    virtual void DrawBrowseButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot);
    // The button's width and place, and the frame recomputed around the client area.
    virtual void RecalcBrowseLayout();
    // Posts EN_CHANGE, then EN_UPDATE, to the owner after the browse action changed the text.
    virtual void NotifyOwnerOfChange();
    // The characters a calculator edit accepts.
    virtual BOOL IsCalculatorChar(UINT nChar);
    // An extra button of the calculator was pressed; empty here, for derived edits.
    virtual void OnCalculatorExtraCommand(CUIXCalculator* pCalculator, UINT uiCmd);
    // Tells the user that the file name holds a forbidden character; FALSE.
    virtual BOOL ReportBadFileName(LPCTSTR lpszName);
    virtual BOOL IsPromptShown();
    virtual void DrawPromptAndContent(CDC* pDC, BOOL bShowPrompt, BOOL bFromPrint);
    virtual void DrawBrowseButtonFrame(CDC* pDC, BOOL bPrinting);
    // Asks the owner for the completions of the text; TRUE when there are any.
    virtual BOOL GetAutoCompleteList(const CString& strText, CStringList& list);

    void EnableBrowseButton(BOOL bEnable = TRUE, LPCTSTR lpszButtonText = _T("..."));
    void EnableCalculatorButton(const CStringList* pExtraCaptions = NULL, const CList<UINT, UINT>* pExtraIds = NULL,
                                LPCTSTR lpszDisplayFormat = NULL);
    // Loads the library's folder, file and calculator glyphs into the browse button's strip.
    void LoadBrowseGlyphs();
    void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrPrompt = (COLORREF)-1, BOOL bRedraw = TRUE);
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = (COLORREF)-1, BOOL bRedraw = TRUE);
    void SetOverlayText(LPCTSTR lpszText, COLORREF clrText = (COLORREF)-1, BOOL bRedraw = TRUE);
    void OpenAutoCompleteList(const CStringList& strings);
    void CloseAutoCompleteList();

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL visualManagerMode;
    BOOL onGlass;
    COLORREF innerBorderColor;
    COLORREF editTextColor;
    COLORREF defaultPromptColor;
    COLORREF borderColor;
    COLORREF focusedBorderColor;
    CBrush backgroundBrush;
    // The browse button in client coordinates (right of the client area).
    CRect browseRect;
    BOOL browsePressed;
    BOOL browseHot;
    BOOL browseCaptured;
    int browseMode;
    CUIXToolBarImages browseImages;
    BOOL defaultBrowseGlyphs;
    CSize browseImageSize;
    CString browseText;
    CString defaultExtension;
    CString fileFilter;
    CString folderTitle;
    UINT folderBrowseFlags;
    int browseButtonWidth;
    BOOL searchMode;
    BOOL promptMode;
    CString promptText;
    COLORREF promptColor;
    CString overlayText;
    COLORREF overlayColor;
    CUIXToolBarImages searchImage;
    CUIXToolBarImages clearImage;
    BOOL textEmpty;
    CToolTipCtrl* tooltip;
    BOOL tooltipActive;
    BOOL printingSelf;
    CUIXCalculatorPopup* calculatorPopup;
    CStringList calculatorExtraCaptions;
    CList<UINT, UINT> calculatorExtraIds;
    CString calculatorFormat;
    CRuntimeClass* popupDialogClass;
    UINT popupDialogId;
    CUIXDialog* popupDialog;
    BOOL popupDialogResizable;
    CUIXEditDropDownList* autoCompleteList;
    BOOL suppressAutoComplete;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The browse actions of the modes.
    void OpenCalculatorPopup(const CRect& rectWindow);
    void OpenPopupDialog(const CRect& rectWindow);
    void BrowseForFile();
    void BrowseForFolder();
    // Puts a browsed value into the edit and tells the owner, when it differs from the text.
    void ApplyBrowsedText(const CString& strValue);
    // Closes the popups that hold a pointer to this edit.
    void ClosePopups();

    // The border colour in effect (the focused one while the edit has the focus).
    COLORREF GetEffectiveBorderColor() const;
    BOOL HasBorderStyle() const;
    // The edit draws its border itself (visual manager, glass or a border colour of its own).
    BOOL DrawsOwnBorder() const;
    // Draws the border into the DC, or (NULL) into the window's own non-client area.
    void DrawBorder(CDC* pDC);
    void RedrawFrame(UINT nExtraFlags = 0);
    void RelayToToolTip(MSG* pMsg);
    // Text lookups that open, keep or close the list after a change.
    void UpdateAutoComplete();
    BOOL AutoCompleteAllowed() const;
    BOOL IsListOpen() const;

    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnChange();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
