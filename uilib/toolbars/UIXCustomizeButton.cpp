// The customize button.
#include "UIXCustomizeButton.h"

#include "UIXBaseControlBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <afxext.h>

IMPLEMENT_SERIAL(CCustomizeButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

CCustomizeButton::CCustomizeButton()
    : CustomizeCmdId(0), Toolbar(NULL), ZeroSize(FALSE), ExtraFrameSize(0, 0), ExtendedLook(TRUE), InReBar(FALSE),
      HiddenButtons(10)
{
}

// The default constructor runs first and sets every member; the body then replaces just the
// command and its text.
CCustomizeButton::CCustomizeButton(int iCustomizeCmd, const CString& strCustomizeText) : CCustomizeButton()
{
    CustomizeCmdId = iCustomizeCmd;
    CustomizeText = strCustomizeText;
}

void CCustomizeButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    // The source may be another kind of button, in which case only the base part is copied. The
    // toolbar, the hidden buttons and the rebar flag are not taken over, as they depend on the bar
    // a button sits in.
    if (const CCustomizeButton* pSrc = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CUIXToolbarButton*>(&src))) {
        CustomizeCmdId = pSrc->CustomizeCmdId;
        CustomizeText = pSrc->CustomizeText;
        ZeroSize = pSrc->ZeroSize;
        ExtendedLook = pSrc->ExtendedLook;
    }
}

CSize CCustomizeButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL bHorz)
{
    // A button with no toolbar yet still gets a size.
    if (ZeroSize || (Toolbar != NULL && !Toolbar->IsDocked()))
        return CSize(0, 0);
    int nMargin = CUIXVisualManager::GetInstance()->GetCustomizeButtonMargin();
    CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // Only the glyph doubles, not the margins: a glyph 9 wide with margin 2 takes 13, or 22 with
    // large icons.
    int nFactor = (CUIXToolBar::LargeIcons && !KeepGlyphSize) ? 2 : 1;
    if (bHorz)
        return CSize(sizeGlyph.cx * nFactor + 2 * nMargin, sizeDefault.cy);
    return CSize(sizeDefault.cx, sizeGlyph.cy * nFactor + 2 * nMargin);
}

void CCustomizeButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarMenuButton::OnChangeParentWnd(pWndParent);
    // NULL when the parent is some other kind of window; OnCalculateSize then skips its docking
    // test.
    Toolbar = DYNAMIC_DOWNCAST(CUIXToolBar, pWndParent);
    ParentWnd = pWndParent;
    // Set after the base call, so these values stand whatever the base did.
    ShowText = FALSE;
    ZeroSize = FALSE;
    CWnd* pGrandParent = pWndParent != NULL ? pWndParent->GetParent() : NULL;
    InReBar = pGrandParent != NULL && pGrandParent->IsKindOf(RUNTIME_CLASS(CReBar));
}
