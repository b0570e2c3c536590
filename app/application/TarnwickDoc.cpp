/*
 * Lets the document template create its document by runtime class.
 */
#include "TarnwickDoc.h"

IMPLEMENT_DYNCREATE(CTarnwickDoc, CDocument)

BEGIN_MESSAGE_MAP(CTarnwickDoc, CDocument)
END_MESSAGE_MAP()

CTarnwickDoc::CTarnwickDoc()
{
}

CTarnwickDoc::~CTarnwickDoc()
{
}
