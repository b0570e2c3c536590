/*
 * Lets the template create the view by runtime class. Printing goes on only if DoPreparePrinting
 * succeeds; cancelling the print dialog ends it.
 */
#include "TarnwickView.h"

IMPLEMENT_DYNCREATE(CTarnwickView, CView)

BEGIN_MESSAGE_MAP(CTarnwickView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CTarnwickView::CTarnwickView()
{
}

CTarnwickView::~CTarnwickView()
{
}

void CTarnwickView::OnDraw(CDC* /*pDC*/)
{
}

BOOL CTarnwickView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}
