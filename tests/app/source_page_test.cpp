#include "app_testing.h"
static CWinApp theApp(_T("T"));
TEST(Placeholder, Nothing) {}
