// The toolbar's images and sizes: the shared and locked strips, loading bitmaps and toolbar resources, the
// button, image, row and column sizes, and the reload after a system colour change.
#include "UIXToolBar.h"

#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>
#include <vector>

namespace {

// RT_TOOLBAR: version, image width, image height, item count (16 bits each), then the command ids.
struct TOOLBAR_RESOURCE_HEADER
{
    WORD version;
    WORD width;
    WORD height;
    WORD itemCount;
};

// Adding one half and truncating rounds to the nearest pixel for the non-negative sizes passed
// here: 22 * 1.25 = 27.5 becomes 28, while 21 * 1.25 = 26.25 becomes 26.
int Round(double dValue)
{
    return (int)(dValue + 0.5);
}

CSize Scaled(CSize size, double dFactor)
{
    return CSize(Round(size.cx * dFactor), Round(size.cy * dFactor));
}

double DisplayScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

// Appends the bitmap resource to the strip when the id is set; FALSE when loading failed.
BOOL LoadInto(CUIXToolBarImages& images, UINT uiResID)
{
    // An id of 0 counts as success, so LoadBitmapEx can chain the optional strips with || and stop
    // at the first bitmap that was asked for and did not load.
    return uiResID == 0 || images.LoadFromResourceId(uiResID, AfxGetResourceHandle(), TRUE);
}

// A missing inactive strip made from the normal one.
void MakeGrayInactive(CUIXToolBarImages& normal, CUIXToolBarImages& inactive)
{
    // An empty normal strip leaves the inactive one untouched. The copy has to come before the
    // conversion, which works in place and would otherwise gray the normal images.
    if (!CUIXToolBar::GrayInactiveImages || normal.GetCount() == 0)
        return;
    normal.CopyTo(inactive);
    inactive.ConvertToLightGray(CUIXToolBar::GrayInactivePercent);
}

// A record without large images.
UIX_TOOLBAR_IMAGE_IDS SmallImageIds(UINT uiNormal, UINT uiInactive, UINT uiMenu, UINT uiDisabled, UINT uiDisabledMenu)
{
    UIX_TOOLBAR_IMAGE_IDS params;
    params.Normal = uiNormal;
    params.Inactive = uiInactive;
    params.Menu = uiMenu;
    params.Disabled = uiDisabled;
    params.DisabledMenu = uiDisabledMenu;
    return params;
}

} // namespace

BOOL CUIXToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                             UINT uiMenuDisabledResID)
{
    UIX_TOOLBAR_IMAGE_IDS params = SmallImageIds(uiResID, uiColdResID, uiMenuResID, uiDisabledResID, uiMenuDisabledResID);
    return LoadBitmapEx(params, bLocked);
}

BOOL CUIXToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                              UINT uiMenuDisabledResID, UINT uiHotResID)
{
    // The hot bitmap takes the place of the normal one. When it is 0, LoadToolBarEx falls back to
    // the bitmap that has the same id as the toolbar resource.
    UIX_TOOLBAR_IMAGE_IDS params =
        SmallImageIds(uiHotResID, uiColdResID, uiMenuResID, uiDisabledResID, uiMenuDisabledResID);
    return LoadToolBarEx(uiResID, params, bLocked);
}

BOOL CUIXToolBar::LoadBitmapEx(UIX_TOOLBAR_IMAGE_IDS& params, BOOL bLocked)
{
    // The flag picks the set of strips filled below and later decides which sizes GetImageSize and
    // GetButtonSize give out.
    Locked = bLocked;
    if (Locked) {
        // The normal strip is required, so it does not go through LoadInto, where an id of 0 would
        // pass as loaded.
        if (!LockedImages.LoadFromResourceId(params.Normal, AfxGetResourceHandle(), TRUE))
            return FALSE;
        if (!LoadInto(LockedInactiveImages, params.Inactive) || !LoadInto(LockedDisabledImages, params.Disabled) ||
            !LoadInto(LockedLargeImages, params.Large) ||
            !LoadInto(LockedLargeInactiveImages, params.LargeInactive) ||
            !LoadInto(LockedLargeDisabledImages, params.LargeDisabled) ||
            !LoadInto(LockedMenuImages, params.Menu) || !LoadInto(LockedMenuDisabledImages, params.DisabledMenu))
            return FALSE;
        // Gray images are made just for a bar without its own inactive bitmap. This waits until
        // the normal strip is loaded, since that is the source of the copy.
        if (params.Inactive == 0)
            MakeGrayInactive(LockedImages, LockedInactiveImages);
        return TRUE;
    }
    if (!Images.LoadFromResourceId(params.Normal, AfxGetResourceHandle(), TRUE))
        return FALSE;
    // The shared strips collect the bitmaps of several bars one after another, so the images of
    // this bitmap need not start at 0. LoadToolBarEx counts its image indices from this offset.
    ImagesOffset = Images.GetResourceOffset(params.Normal);
    if (!LoadInto(InactiveImages, params.Inactive) || !LoadInto(MenuImages, params.Menu) ||
        !LoadInto(DisabledImages, params.Disabled) || !LoadInto(DisabledMenuImages, params.DisabledMenu) ||
        !LoadInto(LargeImages, params.Large) || !LoadInto(LargeInactiveImages, params.LargeInactive) ||
        !LoadInto(LargeDisabledImages, params.LargeDisabled))
        return FALSE;
    if (params.Inactive == 0)
        MakeGrayInactive(Images, InactiveImages);
    return TRUE;
}

BOOL CUIXToolBar::LoadToolBarEx(UINT uiToolbarResID, UIX_TOOLBAR_IMAGE_IDS& params, BOOL bLocked)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInstance, MAKEINTRESOURCE(uiToolbarResID), RT_TOOLBAR);
    HGLOBAL hGlobal = hResource != NULL ? ::LoadResource(hInstance, hResource) : NULL;
    const TOOLBAR_RESOURCE_HEADER* pHeader = hGlobal != NULL ? (const TOOLBAR_RESOURCE_HEADER*)::LockResource(hGlobal) : NULL;
    // A resource shorter than its own item count claims is refused, because the ids are read right
    // behind the header. Ten items need 8 + 10 * 2 = 28 bytes.
    if (pHeader == NULL || ::SizeofResource(hInstance, hResource) < sizeof(TOOLBAR_RESOURCE_HEADER) +
                                                                      pHeader->itemCount * sizeof(WORD))
        return FALSE;

    CSize sizeImage(pHeader->width, pHeader->height);
    // A button is 6 pixels larger than its image both ways: a 16 x 15 image gives a 22 x 21
    // button. At a display scale of 1.5 that grows to 33 x 32, while sizeImage keeps the
    // resource's size because it describes the cells of the strips.
    CSize sizeButton(sizeImage.cx + 6, sizeImage.cy + 6);
    BOOL bDontScale = bLocked ? LockedDontScale : DontScaleImages;
    if (!bDontScale && DisplayScale() != 1.0)
        sizeButton = Scaled(sizeButton, DisplayScale());
    // A locked bar has sizes of its own. The shared ones are set just while the shared strip is
    // unscaled; after scaling, SetSizes would give the strips the cell size of the unscaled
    // bitmap.
    if (bLocked)
        SetLockedSizes(sizeButton, sizeImage, LockedDontScale);
    else if (Images.GetScale() == 1.0)
        SetSizes(sizeButton, sizeImage);
    // This writes into the caller's record, which afterwards holds the id that was really used.
    if (params.Normal == 0)
        params.Normal = uiToolbarResID;

    // Ids follow the header as 16-bit values.
    const WORD* pIds = (const WORD*)(pHeader + 1);
    // SetButtons takes UINT ids, so the 16-bit values are widened into a copy.
    std::vector<UINT> ids(pIds, pIds + pHeader->itemCount);
    BOOL bResult = FALSE;
    // A bar that already has a resource id skips the loading, so its bitmaps are not appended to
    // the strips a second time; its buttons are still set anew.
    if (OriginalResourceId != 0 || LoadBitmapEx(params, bLocked)) {
        if (!bLocked) {
            // An id of 0 takes no image and does not advance the index. With an offset of 20, the
            // ids 100, 0, 101 map 100 to image 20 and 101 to image 21.
            int iImage = ImagesOffset;
            for (UINT uiCmd : ids)
                if (uiCmd != 0)
                    DefaultImages.SetAt(uiCmd, iImage++);
        }
        OriginalResourceId = uiToolbarResID;
        bResult = SetButtons(ids.data(), (int)ids.size(), TRUE);
        // Clearing the id lets a later call load the bitmaps again instead of taking this bar as
        // loaded.
        if (!bResult)
            OriginalResourceId = 0;
    }
    ::FreeResource(hGlobal);
    return bResult;
}

void CUIXToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    // The default sizes stay those of normal icons, and the current ones may be enlarged below.
    // Keeping both lets SetLargeIcons go back without rounding loss.
    DefaultButtonSize = CurrentButtonSize = sizeButton;
    DefaultImageSize = CurrentImageSize = sizeImage;
    CSize sizeLarge = Scaled(sizeImage, LargeIconFactor);
    for (CUIXToolBarImages* pImages : {&Images, &InactiveImages, &DisabledImages})
        pImages->SetImageSize(sizeImage);
    // The large strips get their cell size even while large icons are off, so switching them on
    // later needs no change to the strips.
    for (CUIXToolBarImages* pImages : {&LargeImages, &LargeInactiveImages, &LargeDisabledImages})
        pImages->SetImageSize(sizeLarge);
    if (LargeIcons) {
        CurrentButtonSize = Scaled(CurrentButtonSize, LargeIconFactor);
        CurrentImageSize = Scaled(CurrentImageSize, LargeIconFactor);
    }
    // A user strip with a scale other than 1.0 has been scaled before and must not be scaled
    // again.
    if (UserImages == NULL || UserImages->GetScale() != 1.0)
        return;
    if (DisplayScale() == 1.0)
        UserImages->SetImageSize(DefaultImageSize);
    else
        UserImages->ScaleSmooth(DisplayScale());
}

void CUIXToolBar::SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL bDontScale)
{
    // This is the counterpart of SetSizes for a locked bar. LoadToolBarEx passes the flag's
    // present value back in, so loading leaves it as it was.
    LockedDontScale = bDontScale;
    LockedButtonSize = LockedCurrentButtonSize = sizeButton;
    LockedImageSize = LockedCurrentImageSize = sizeImage;
    for (CUIXToolBarImages* pImages : {&LockedImages, &LockedMenuImages, &LockedInactiveImages,
                                       &LockedDisabledImages, &LockedMenuDisabledImages})
        pImages->SetImageSize(sizeImage);
    CSize sizeLarge = Scaled(sizeImage, LargeIconFactor);
    for (CUIXToolBarImages* pImages : {&LockedLargeImages, &LockedLargeInactiveImages, &LockedLargeDisabledImages})
        pImages->SetImageSize(sizeLarge);
    if (LargeIcons) {
        LockedCurrentButtonSize = Scaled(LockedCurrentButtonSize, LargeIconFactor);
        LockedCurrentImageSize = Scaled(LockedCurrentImageSize, LargeIconFactor);
    }
}

CSize CUIXToolBar::GetImageSize() const
{
    // A bar that does not allow large icons gets the normal size even while large icons are
    // switched on.
    if (Locked)
        return LargeIconsAllowed ? LockedCurrentImageSize : LockedImageSize;
    return LargeIconsAllowed ? CurrentImageSize : DefaultImageSize;
}

CSize CUIXToolBar::GetButtonSize() const
{
    CSize size;
    if (Locked)
        size = LargeIconsAllowed ? LockedCurrentButtonSize : LockedButtonSize;
    else
        size = LargeIconsAllowed ? CurrentButtonSize : DefaultButtonSize;
    // The visual manager's extra border is added on request here, so the stored sizes stay free of
    // it and a change of look needs no new sizes.
    if (AllowsExtraButtonSize())
        size += CUIXVisualManager::GetInstance()->GetButtonExtraBorder();
    return size;
}

int CUIXToolBar::GetRowHeight() const
{
    // Both values come from CalcMaxButtonHeight, which has to run before the rows are measured;
    // CalcLayout and UpdateReBarBand see to that.
    if (HasTallButtons)
        return MaxButtonHeight;
    int nHeight = 0;
    if (MenuMode)
        nHeight = MenuButtonSize.cy > 0 ? MenuButtonSize.cy : DefaultButtonSize.cy;
    else
        nHeight = GetButtonSize().cy;
    // A row is at least as high as a line of text in the bar's direction: 22-pixel buttons with a
    // text height of 25 give 25.
    BOOL bHorz = (barStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    return std::max(nHeight, bHorz ? g_uixGlobalData.textHeight : g_uixGlobalData.verticalTextHeight);
}

int CUIXToolBar::GetColumnWidth() const
{
    if (MenuMode)
        return MenuButtonSize.cx > 0 ? MenuButtonSize.cx : DefaultButtonSize.cx;
    return GetButtonSize().cx;
}

void CUIXToolBar::ResetImages()
{
    // Both the shared and the locked strips are reloaded here; UserImages is not among them.
    for (CUIXToolBarImages* pImages : {&Images, &InactiveImages, &MenuImages, &DisabledImages, &DisabledMenuImages,
                                       &LargeImages, &LargeInactiveImages, &LargeDisabledImages, &LockedImages,
                                       &LockedInactiveImages, &LockedDisabledImages, &LockedLargeImages,
                                       &LockedLargeInactiveImages, &LockedLargeDisabledImages, &LockedMenuImages,
                                       &LockedMenuDisabledImages})
        pImages->ResetScaleAndReload();
}

void CUIXToolBar::OnSysColorChange()
{
    // The order matters: the colours are read first, the visual manager updates from them, the
    // images are reloaded, and the repaint comes last so that it shows the new state.
    g_uixGlobalData.UpdateSysColors();
    CUIXVisualManager::GetInstance()->OnUpdateSystemColors();
    ResetImages();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}
