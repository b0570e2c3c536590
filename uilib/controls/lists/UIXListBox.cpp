#include "UIXListBox.h"

#include "UIXGlobalData.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXListBox, CListBox)

BEGIN_MESSAGE_MAP(CUIXListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CUIXListBox::CUIXListBox()
    : pageList(FALSE), visualManagerStyle(FALSE), backstage(FALSE), images(NULL), imageSize(0, 0), vertMargin(0)
{
}

CUIXListBox::~CUIXListBox() {}

int CUIXListBox::AddCaption(LPCTSTR lpszCaption)
{
    const int nIndex = AddString(lpszCaption);
    if (nIndex >= 0)
        captionRows.AddTail(nIndex);
    return nIndex;
}

BOOL CUIXListBox::IsCaptionItem(int nIndex) const
{
    return captionRows.Find(nIndex) != NULL;
}

void CUIXListBox::SetImageList(HIMAGELIST hImageList, int nVertMargin)
{
    images = hImageList;
    vertMargin = nVertMargin;
    imageSize = CSize(0, 0);
    int cx = 0, cy = 0;
    if (images != NULL && ::ImageList_GetIconSize(images, &cx, &cy))
        imageSize = CSize(cx, cy);
}

void CUIXListBox::SetItemImageIndex(int nIndex, int nImage)
{
    imageIndexes.SetAt(nIndex, nImage);
}

int CUIXListBox::GetItemImageIndex(int nIndex) const
{
    int nImage = -1;
    return imageIndexes.Lookup(nIndex, nImage) ? nImage : -1;
}

void CUIXListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    lpMIS->itemHeight = (UINT)std::max<int>(g_uixGlobalData.textHeight, imageSize.cy) + 2 * vertMargin + 4;
}

void CUIXListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if ((int)lpDIS->itemID < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rect = lpDIS->rcItem;
    const int nItem = (int)lpDIS->itemID;
    const BOOL bCaption = IsCaptionItem(nItem);
    const BOOL bSelected = !bCaption && (lpDIS->itemState & ODS_SELECTED) != 0;

    pDC->FillSolidRect(rect, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString strText;
    GetText(nItem, strText);
    if (!bCaption && images != NULL) {
        const int nImage = GetItemImageIndex(nItem);
        if (nImage >= 0)
            ::ImageList_Draw(images, nImage, pDC->GetSafeHdc(), rect.left + 2,
                             rect.top + (rect.Height() - imageSize.cy) / 2, ILD_TRANSPARENT);
        rect.left += imageSize.cx + 2;
    }
    rect.DeflateRect(4, 0);
    CFont* pOldFont = pDC->SelectObject(bCaption ? &g_uixGlobalData.fontBold : &g_uixGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

int CUIXListBox::NextSelectable(int nIndex, int nDirection) const
{
    const int nCount = GetCount();
    for (; nIndex >= 0 && nIndex < nCount; nIndex += nDirection) {
        if (!IsCaptionItem(nIndex))
            return nIndex;
    }
    return -1;
}

// A click on a caption row keeps the selection where it was.
void CUIXListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    BOOL bOutside = TRUE;
    const int nItem = (int)ItemFromPoint(point, bOutside);
    if (!bOutside && IsCaptionItem(nItem)) {
        SetFocus();
        return;
    }
    CListBox::OnLButtonDown(nFlags, point);
}

// The arrow keys step over caption rows.
void CUIXListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((nChar == VK_UP || nChar == VK_DOWN) && !captionRows.IsEmpty()) {
        const int nDirection = nChar == VK_UP ? -1 : 1;
        const int nNext = NextSelectable(GetCurSel() + nDirection, nDirection);
        if (nNext >= 0 && nNext != GetCurSel()) {
            SetCurSel(nNext);
            GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE), (LPARAM)m_hWnd);
        }
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
