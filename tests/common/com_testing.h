// Helpers for tests of code that handles COM errors:
//   MakeErrorInfo(source, description)  - a new IErrorInfo as a provider sets one (the caller owns the reference)
#pragma once
#include <comdef.h>

inline IErrorInfo* MakeErrorInfo(LPCWSTR lpszSource, LPCWSTR lpszDescription)
{
    ICreateErrorInfo* pCreate = NULL;
    if (FAILED(::CreateErrorInfo(&pCreate)))
        return NULL;
    pCreate->SetSource(const_cast<LPOLESTR>(lpszSource));
    pCreate->SetDescription(const_cast<LPOLESTR>(lpszDescription));
    IErrorInfo* pInfo = NULL;
    pCreate->QueryInterface(IID_IErrorInfo, (void**)&pInfo);
    pCreate->Release();
    return pInfo;
}
