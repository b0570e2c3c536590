// The toolbar button's model, archive form and plain drawing.
#include "UIXToolbarButton.h"

#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Holds what a toolbar button is (command, style, image index, caption and display flags), copies
// and archives it, and measures and paints it through the visual manager. SetImage is the central
// step: it picks the index to write from the style and the user-image flag, so both must be set
// before it is called. It can also switch the button from image to caption, so its place among the
// other assignments decides which flags win.
IMPLEMENT_SERIAL(CUIXToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Room left and right of a caption drawn on a toolbar.
const int kTextMargin = 3;
const int kSeparatorWidth = 8;

} // namespace

CUIXToolbarButton::CUIXToolbarButton()
{
    SetDefaults();
}

CUIXToolbarButton::CUIXToolbarButton(UINT uiCommandId, LPCTSTR lpszText)
{
    SetDefaults();
    CommandId = uiCommandId;
    // SetImage is not called here, so ShowText stays FALSE until someone turns it on.
    Text = lpszText;
}

CUIXToolbarButton::CUIXToolbarButton(UINT uiCommandId, int iImage, LPCTSTR lpszText, BOOL bUserImage, BOOL bLocked)
{
    SetDefaults();
    Locked = bLocked;
    CommandId = uiCommandId;
    // Must precede SetImage, which reads it to choose between the two indexes.
    IsUserImage = bUserImage;
    SetImage(iImage);
    Text = lpszText;
}

CUIXToolbarButton::~CUIXToolbarButton() = default;

void CUIXToolbarButton::SetDefaults()
{
    IsUserImage = FALSE;
    CommandId = 0;
    Style = 0;
    ShowText = FALSE;
    ShowImage = TRUE;
    Wrap = FALSE;
    FromCollection = FALSE;
    Rect = CRect(0, 0, 0, 0);
    ImageIndex = -1;
    UserImageIndex = -1;
    Locked = FALSE;
    Horz = TRUE;
    Visible = TRUE;
    ParentWnd = NULL;
}

void CUIXToolbarButton::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading reads the fields in exactly this order and with these types, so a change here
        // needs the same change below.
        ar << (int)CommandId << (int)Style << GetImage() << Text << IsUserImage << FromCollection << ShowText
           << ShowImage;
        return;
    }
    int nCommandId = 0;
    int nStyle = 0;
    int iImage = -1;
    ar >> nCommandId >> nStyle >> iImage >> Text >> IsUserImage >> FromCollection >> ShowText >> ShowImage;
    CommandId = (UINT)nCommandId;
    Style = (UINT)nStyle;
    // Comes last, so with no image the caption is switched on whatever flags were stored.
    SetImage(iImage);
}

void CUIXToolbarButton::CopyFrom(const CUIXToolbarButton& src)
{
    CommandId = src.CommandId;
    Locked = src.Locked;
    IsUserImage = src.IsUserImage;
    Style = src.Style;
    SetImage(src.GetImage());
    Text = src.Text;
    // Set after SetImage, so the source's flags win over any switch it made. The parent and
    // rectangle stay those of this button.
    ShowText = src.ShowText;
    ShowImage = src.ShowImage;
    Wrap = src.Wrap;
    Visible = src.Visible;
    FromCollection = FALSE;
}

void CUIXToolbarButton::SetImage(int iImage)
{
    // A separator's index is a width, so a value of 0 or less must not flip the display flags.
    if (Style & TBBS_SEPARATOR) {
        ImageIndex = iImage;
        return;
    }
    if (IsUserImage)
        UserImageIndex = iImage;
    else
        ImageIndex = iImage;
    // A button without an image shows its caption. Setting a valid image later does not undo this.
    if (GetImage() < 0) {
        ShowImage = FALSE;
        ShowText = TRUE;
    }
}

void CUIXToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/, BOOL bHorz,
                               BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL /*bGrayDisabledButtons*/)
{
    Horz = bHorz;
    if (Style & TBBS_SEPARATOR)
        return;
    // 0 normal, 1 pressed, 2 highlighted: the visual manager's button states.
    int nState = 0;
    // Pressed or checked wins over highlighted, and customizing draws the normal state.
    if (!bCustomizeMode && (Style & (TBBS_PRESSED | TBBS_CHECKED)))
        nState = 1;
    else if (!bCustomizeMode && bHighlight)
        nState = 2;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillButtonInterior(pDC, this, rect, nState);
    if (bDrawBorder)
        pManager->OnDrawButtonBorder(pDC, this, rect, nState);
    if (!ShowText || Text.IsEmpty())
        return;
    CRect rectText = rect;
    rectText.DeflateRect(kTextMargin, 0);
    if (nState == 1 && pManager->IsOffsetPressedButton())
        rectText.OffsetRect(1, 1);
    // The caller's DC gets its mode and colour back after the caption.
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF clrOld = pDC->SetTextColor(pManager->GetToolbarButtonTextColor(this, nState));
    pDC->DrawText(Text, rectText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

SIZE CUIXToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    CSize size = sizeDefault;
    if (Style & TBBS_SEPARATOR)
    {
        // A separator's image index holds its width; 0 or less means the default width.
        int nWidth = ImageIndex > 0 ? ImageIndex : kSeparatorWidth;
        return bHorz ? CSize(nWidth, size.cy) : CSize(size.cx, nWidth);
    }
    if (ShowText && !Text.IsEmpty()) {
        CSize sizeText = pDC->GetTextExtent(Text);
        // The default size is a minimum: a 40 by 13 caption with a 23 by 22 default gives 40 + 6 +
        // 4 = 50 by 22. The DC must hold the font used for drawing.
        size.cx = std::max(size.cx, sizeText.cx + 2 * kTextMargin + 4);
        size.cy = std::max(size.cy, sizeText.cy + 4);
    }
    return size;
}

void CUIXToolbarButton::OnChangeParentWnd(CWnd* pWndParent)
{
    ParentWnd = pWndParent;
}

BOOL CUIXToolbarButton::IsDroppedDown() const
{
    return FALSE;
}

BOOL CUIXToolbarButton::IsEditable() const
{
    return CommandId != 0 && (Style & TBBS_SEPARATOR) == 0;
}

BOOL CUIXToolbarButton::IsVisibleItem() const
{
    // An empty rectangle counts as not visible, even with Visible set.
    return Visible && !CRect(Rect).IsRectEmpty() && (Style & TBBS_SEPARATOR) == 0;
}
