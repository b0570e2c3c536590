// The scope the library places around each load of one of its own resources. The library's resources are in
// the executable's own module, so the scope switches nothing.
//   CUIXLocalResource
#pragma once

class CUIXLocalResource
{
public:
    CUIXLocalResource() {}
    virtual ~CUIXLocalResource() {}
    CUIXLocalResource(const CUIXLocalResource&) = delete;
    CUIXLocalResource& operator=(const CUIXLocalResource&) = delete;
};
