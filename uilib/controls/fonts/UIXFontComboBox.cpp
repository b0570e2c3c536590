/*
 * Draws font names with a type glyph, in one of two modes that Init picks from the parent window.
 * Under a CUIXToolBar the item records belong to others and are left alone. Elsewhere Setup copies
 * them from a temporary CUIXToolbarFontCombo, and OnDestroy frees the copies. Init runs from
 * OnCreate for a control created here, and from PreSubclassWindow for one attached to an existing
 * window. The glyphs are loaded at the first drawing and chosen by the record's image index.
 */
#include "UIXFontComboBox.h"

#include "UIXFontDesc.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXToolBar.h"
#include "UIXToolbarFontCombo.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <cwchar>
#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXFontComboBox, CUIXComboBox)

BEGIN_MESSAGE_MAP(CUIXFontComboBox, CUIXComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXFontComboBox::CUIXFontComboBox() : toolbarMode(FALSE), creating(FALSE) {}

CUIXFontComboBox::~CUIXFontComboBox() {}

BOOL CUIXFontComboBox::PreCreateWindow(CREATESTRUCT& cs)
{
    // While a window is being created, PreSubclassWindow runs before WM_CREATE. This flag makes it
    // skip Init, which then waits for OnCreate; attaching to an existing window does not come
    // through here.
    creating = TRUE;
    return CUIXComboBox::PreCreateWindow(cs);
}

int CUIXFontComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    creating = FALSE;
    if (CUIXComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    Init();
    return 0;
}

void CUIXFontComboBox::PreSubclassWindow()
{
    CUIXComboBox::PreSubclassWindow();
    if (!creating)
        Init();
}

void CUIXFontComboBox::Init()
{
    // Must be settled before Setup and OnDestroy, which both use it to decide who owns the item
    // records.
    toolbarMode = DYNAMIC_DOWNCAST(CUIXToolBar, GetParent()) != NULL;
    if (!toolbarMode)
        Setup();
}

void CUIXFontComboBox::DeleteItemRecords()
{
    // The records are deleted before the items, because the control's item data holds the sole
    // pointers to them. Call this outside toolbar mode only.
    for (int i = 0; i < GetCount(); i++)
        delete (CUIXFontDesc*)GetItemDataPtr(i);
    ResetContent();
}

void CUIXFontComboBox::OnDestroy()
{
    // Done before the base class, while the control still has its items.
    if (!toolbarMode)
        DeleteItemRecords();
    CUIXComboBox::OnDestroy();
}

BOOL CUIXFontComboBox::Setup(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
{
    if (toolbarMode)
        return FALSE;
    DeleteItemRecords();
    // A passing button over the shared list; it frees the list when no other font combo needs it.
    CUIXToolbarFontCombo* pCombo = new CUIXToolbarFontCombo(0, -1, nFontType, nCharSet, CBS_DROPDOWN, 0,
                                                            nPitchAndFamily);
    for (int i = 0; i < pCombo->GetCount(); i++) {
        LPCTSTR lpszText = pCombo->GetItem(i);
        // The search ignores case, so names that differ only in case are listed once.
        if (FindStringExact(-1, lpszText) != CB_ERR)
            continue;
        // A sorted control may insert anywhere, so the record goes to the returned index and not
        // to i.
        const int nIndex = (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)lpszText);
        // Copied, because deleting the button below can free the original.
        if (nIndex >= 0)
            SetItemDataPtr(nIndex, new CUIXFontDesc(*(const CUIXFontDesc*)pCombo->GetItemData(i)));
    }
    delete pCombo;
    return TRUE;
}

void CUIXFontComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CRect rect;
    GetWindowRect(rect);
    lpMeasureItemStruct->itemWidth = rect.Width();
    // At least 15 pixels, the height of a glyph.
    lpMeasureItemStruct->itemHeight = std::max(g_uixGlobalData.textHeight, 15);
}

int CUIXFontComboBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    CString str1, str2;
    // An ID of -1 names no item, so its text stays empty.
    if (lpCompareItemStruct->itemID1 != (UINT)-1)
        GetLBText((int)lpCompareItemStruct->itemID1, str1);
    if (lpCompareItemStruct->itemID2 != (UINT)-1)
        GetLBText((int)lpCompareItemStruct->itemID2, str2);
    return wcscoll(str1, str2);
}

void CUIXFontComboBox::LoadGlyphs()
{
    CUIXLocalResource scope;
    glyphs.SetImageSize(CSize(16, 15));
    // The alpha glyphs need at least 16 bits per pixel and no high contrast scheme; otherwise the
    // plain ones are used, with white as the transparent colour.
    const BOOL bAlpha = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                        !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
    if (bAlpha) {
        glyphs.LoadFromResourceId(IDB_UIX_FONT_TYPES_ALPHA);
    } else {
        glyphs.LoadFromResourceId(IDB_UIX_FONT_TYPES);
        glyphs.SetTransparentColor(RGB(255, 255, 255));
    }
}

void CUIXFontComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (glyphs.GetCount() == 0)
        LoadGlyphs();
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const int nSaved = pDC->SaveDC();
    CRect rect = lpDIS->rcItem;
    const int nItem = (int)lpDIS->itemID;
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;

    COLORREF clrText;
    if (visualManagerMode) {
        clrText = CUIXVisualManager::GetInstance()->OnFillComboBoxItem(pDC, this, nItem, rect, bSelected, bSelected);
    } else if (bSelected) {
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        pDC->FillSolidRect(rect, pDC->GetBkColor());
        clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    }
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);

    // An itemID of -1, as for an empty combo, becomes a negative nItem here: the background is
    // filled and no text is fetched.
    if (nItem >= 0) {
        const CUIXFontDesc* pDesc = (const CUIXFontDesc*)GetItemDataPtr(nItem);
        CRect rectText = rect;
        // GetItemDataPtr reports failure as -1, so both that and NULL mean there is no record, and
        // the text starts at the left edge.
        if (pDesc != NULL && pDesc != (const CUIXFontDesc*)-1) {
            const int nImage = pDesc->GetImageIndex();
            if (nImage >= 0 && nImage < glyphs.GetCount()) {
                UIX_IMAGE_DRAW_STATE state;
                if (glyphs.BeginDraw(state)) {
                    // Centres the 15 pixel glyph: in a row 19 high it starts 2 pixels down.
                    glyphs.DrawImage(pDC, rect.left, rect.top + (rect.Height() - 15) / 2, nImage);
                    glyphs.EndDraw(state);
                }
            }
            // The names line up whether or not their font has a glyph.
            rectText.left += kTextIndent;
        }
        CString strText;
        GetLBText(nItem, strText);
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER);
    }
    pDC->RestoreDC(nSaved);
}

BOOL CUIXFontComboBox::PreTranslateMessage(MSG* pMsg)
{
    // In a toolbar these keys are handled here, and TRUE keeps them from further processing. Tab
    // goes to the next control, and Escape returns the focus to the frame.
    if (toolbarMode && pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
            if (CWnd* pParent = GetParent()) {
                if (CWnd* pNext = pParent->GetNextDlgTabItem(this))
                    pNext->SetFocus();
            }
            return TRUE;
        case VK_ESCAPE:
            if (CWnd* pFrame = GetTopLevelFrame())
                pFrame->SetFocus();
            return TRUE;
        case VK_UP:
        case VK_DOWN:
            // A plain Up or Down opens a closed list; with the list open, or with Alt or Ctrl
            // held, the base class gets the key.
            if ((::GetKeyState(VK_MENU) & 0x8000) == 0 && (::GetKeyState(VK_CONTROL) & 0x8000) == 0 &&
                !GetDroppedState()) {
                ShowDropDown();
                return TRUE;
            }
            break;
        }
    }
    return CUIXComboBox::PreTranslateMessage(pMsg);
}
