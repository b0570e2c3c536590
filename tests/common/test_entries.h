// Test programs and their entries. A test program holds the tests of a folder's sources (cmake/WineTests.cmake),
// and each CTest entry runs the tests of some of them, in a process of its own:
//   program --test_sources=tests/a/x_test.cpp,tests/a/y_test.cpp [--gtest_filter=...]
// runs the tests defined in those sources (within the filter, when one is given), as a program made of those
// sources alone would run them. The main function (test_main.cpp) selects them before any test runs.
//
// An application object of a test source (a CWinApp at file scope) is declared with DECLARE_TEST_APPLICATION:
//   static CWinApp s_editTestsApp(_T("EditTests"));
//   DECLARE_TEST_APPLICATION(s_editTestsApp);
// Every application object of a program is made when it starts, and the last one made would be current
// (AfxGetApp) for all its tests. The entry's own one is made current instead, and an entry whose sources declare
// none runs with none. A program with selected sources and an application object that is not declared fails.
// An application object that every source of its folder uses (the folder's helpers name it) is declared for them
// all, so that each of them runs alone too; a source's own declaration holds over it:
//   CCustomizeTestApp theApp;
//   DECLARE_FOLDER_TEST_APPLICATION(theApp);
#pragma once

#include <string>
#include <vector>

class CWinApp;

namespace test_entries {

struct ApplicationRecord
{
    // bFolder: the application object of every source in the source file's folder that declares none.
    ApplicationRecord(const char* pszSourceFile, CWinApp* pApp, bool bFolder = false);
};

// Selects the tests of the sources named by a --test_sources= argument (taken out of argv) within the
// GoogleTest filter, and makes their application object current. True with no such argument; false, after
// saying why, when the sources hold no selected test or an application object is not declared.
bool SelectTestSources(int& argc, char** argv);

} // namespace test_entries

#define DECLARE_TEST_APPLICATION(app) \
    static const ::test_entries::ApplicationRecord app##_record(__FILE__, &(app))
#define DECLARE_FOLDER_TEST_APPLICATION(app) \
    static const ::test_entries::ApplicationRecord app##_folder_record(__FILE__, &(app), true)
