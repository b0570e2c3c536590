// The table of the library's run-time classes.
#include "UIXRuntimeClasses.h"
#include "UIXMiniFrameWnd.h"

namespace {

CRuntimeClass* const kLibraryClasses[] = {
    RUNTIME_CLASS(CUIXMiniFrameWnd),
};

} // namespace

CRuntimeClass* const* UIXGetLibraryRuntimeClasses(int& count)
{
    count = (int)(sizeof(kLibraryClasses) / sizeof(kLibraryClasses[0]));
    return kLibraryClasses;
}
