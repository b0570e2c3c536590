/*
 * Checks that the test program builds and has its regular font.
 */
#include "UIXGlobalData.h"
#include <gtest/gtest.h>
TEST(Foundation, Builds) { EXPECT_NE(nullptr, g_uixGlobalData.fontRegular.GetSafeHandle()); }
