/*
 * Ties a ribbon element's rectangle to a real dialog window. OnAfterChangeRect drives it: an empty
 * rectangle hides the form, the first other one makes it through CreateForm, and later ones move
 * it and hand it the watermark's place. CreateForm notes the dialog's own size in formSize, which
 * the element reports as its regular size, so that size is zero until a form has been made. The
 * form holds a pointer to one of the element's two watermark lists, the plain one or the tinted
 * copy that OnChangeVisualManager rebuilds, so the element must outlive its form.
 */
#include "UIXRibbonBackstageViewItemForm.h"

#include "UIXDialog.h"
#include "UIXRibbonBackstagePageRecent.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonBackstageViewItemForm, CUIXBaseRibbonElement)

CUIXRibbonBackstageViewItemForm::CUIXRibbonBackstageViewItemForm()
    : form(NULL), templateId(0), formClass(NULL), formSize(0, 0), watermarkSize(0, 0),
      watermarkBaseColor((COLORREF)-1), watermarkMirrored(FALSE), pageFlags(0xFFFF)
{
}

CUIXRibbonBackstageViewItemForm::CUIXRibbonBackstageViewItemForm(UINT uiTemplateID, CRuntimeClass* pFormClass,
                                                                 CSize sizeWatermark)
    : CUIXRibbonBackstageViewItemForm()
{
    templateId = uiTemplateID;
    formClass = pFormClass;
    watermarkSize = sizeWatermark;
}

CUIXRibbonBackstageViewItemForm::~CUIXRibbonBackstageViewItemForm()
{
    // The form is owned here. It goes in the destructor's body, before the image lists it points
    // to are destroyed as members.
    if (form != NULL) {
        if (form->GetSafeHwnd() != NULL)
            form->DestroyWindow();
        delete form;
        form = NULL;
    }
}

void CUIXRibbonBackstageViewItemForm::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXBaseRibbonElement::CopyFrom(src);
    // Neither form nor formSize is taken over, so a fresh copy reports a zero size until it has
    // made a form.
    CUIXRibbonBackstageViewItemForm* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, (CObject*)&src);
    if (pSrc == NULL)
        return;
    templateId = pSrc->templateId;
    formClass = pSrc->formClass;
    watermarkSize = pSrc->watermarkSize;
    pSrc->watermark.CopyTo(watermark);
    pSrc->tintedWatermark.CopyTo(tintedWatermark);
    watermarkBaseColor = pSrc->watermarkBaseColor;
    watermarkMirrored = pSrc->watermarkMirrored;
    pageFlags = pSrc->pageFlags;
}

CUIXDialog* CUIXRibbonBackstageViewItemForm::CreateForm()
{
    CUIXDialog* pForm = NULL;
    if (formClass == RUNTIME_CLASS(CUIXDialog)) {
        pForm = new CUIXDialog;
    } else if (formClass != NULL) {
        // A class that cannot be created this way gives NULL, and an object that is no CUIXDialog
        // is deleted again; both end in the NULL return below.
        CObject* pObject = formClass->CreateObject();
        pForm = DYNAMIC_DOWNCAST(CUIXDialog, pObject);
        if (pForm == NULL)
            delete pObject;
    }
    if (pForm == NULL)
        return NULL;

    // Set before Create, which runs the dialog's OnInitDialog, so the flags are in place by then.
    if (CUIXRibbonBackstagePageRecent* pRecent = DYNAMIC_DOWNCAST(CUIXRibbonBackstagePageRecent, pForm))
        pRecent->flags = pageFlags;
    if (!pForm->Create(templateId, GetHostWnd())) {
        delete pForm;
        return NULL;
    }
    pForm->SetVisualManagerLook(TRUE, FALSE, NULL);
    pForm->dlgImpl.EnableBackstageMode();
    pForm->backstageImages = tintedWatermark.GetCount() > 0 ? &tintedWatermark : &watermark;

    // Taken before the form is fitted to the page: this is the size the template asks for, in
    // pixels.
    CRect rectForm;
    pForm->GetWindowRect(rectForm);
    formSize = rectForm.Size();
    return pForm;
}

void CUIXRibbonBackstageViewItemForm::SetWatermarkRect(const CRect& rectWatermark)
{
    if (form != NULL)
        form->backstageImageRect = rectWatermark;
}

void CUIXRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC)
{
    OnFormLayout(FALSE);
    CUIXBaseRibbonElement::OnAfterChangeRect(pDC);

    if (rect.IsRectEmpty()) {
        // Between selections the page keeps its form and the form its state.
        if (form != NULL && form->GetSafeHwnd() != NULL)
            form->ShowWindow(SW_HIDE);
        return;
    }

    BOOL bCreated = FALSE;
    if (form == NULL) {
        form = CreateForm();
        if (form == NULL)
            return;
        bCreated = TRUE;
        // The call at the top came before there was a form, so the hook is told again.
        OnFormLayout(FALSE);
        if (watermark.GetCount() > 0) {
            CWnd* pHost = GetHostWnd();
            const BOOL bRTL = pHost != NULL && (pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
            // MirrorImages flips the list in place; watermarkMirrored records its state so that it
            // is flipped only when the host's direction differs. The tint is then made again from
            // the flipped images.
            if (bRTL != watermarkMirrored) {
                watermarkMirrored = bRTL;
                watermark.MirrorImages();
                OnChangeVisualManager();
            }
        }
    }

    CRect rectWatermark;
    // The box is the larger of form and page in each direction. With a form of 640 x 700, a page
    // of 800 x 600 and a watermark of 200 x 150, the box is 800 x 700 and the watermark starts at
    // (600, 550).
    if (watermarkSize != CSize(0, 0)) {
        const int cxBox = std::max(formSize.cx, (LONG)rect.Width());
        const int cyBox = std::max(formSize.cy, (LONG)rect.Height());
        rectWatermark = CRect(CPoint(cxBox - watermarkSize.cx, cyBox - watermarkSize.cy), watermarkSize);
    }
    SetWatermarkRect(rectWatermark);

    // One pixel taller than the page: the form's bottom edge falls under the view's.
    form->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height() + 1,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (!form->IsWindowVisible())
        form->ShowWindow(SW_SHOWNOACTIVATE);
    OnFormLayout(TRUE);

    if (bCreated) {
        // The view lays itself out again now that the page has a size.
        CUIXRibbonPanel* pPanel = GetParentPanel();
        CWnd* pMenuBar = pPanel != NULL ? (CWnd*)pPanel->GetParentMenuBar() : NULL;
        if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) {
            CRect rectClient;
            pMenuBar->GetClientRect(rectClient);
            // Posted, not sent, so the new layout starts only after the current one has returned.
            pMenuBar->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
        }
    }
    form->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CUIXRibbonBackstageViewItemForm::OnChangeVisualManager()
{
    if (watermarkBaseColor == (COLORREF)-1 || watermark.GetCount() == 0)
        return;
    // The tint always starts from the plain list, so hue changes do not add up from look to look.
    // Without a tone the tinted list stays empty, and CreateForm picks the plain one.
    if (tintedWatermark.GetCount() > 0)
        tintedWatermark.Clear();
    const COLORREF colorTone = CUIXVisualManager::GetInstance()->backstageToneColor;
    if (colorTone == (COLORREF)-1)
        return;
    watermark.CopyTo(tintedWatermark);
    tintedWatermark.AdjustHueToColor(watermarkBaseColor, colorTone, TRUE);
}
