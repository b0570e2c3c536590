// TarnwickDoc.h - the document of the single-document template. It stores nothing: the database lives in the
// main frame's engine.
//   CTarnwickDoc
#pragma once
#include <afxwin.h>

class CTarnwickDoc : public CDocument
{
    DECLARE_DYNCREATE(CTarnwickDoc)
public:
    CTarnwickDoc();
    virtual ~CTarnwickDoc();

protected:
    DECLARE_MESSAGE_MAP()
};
