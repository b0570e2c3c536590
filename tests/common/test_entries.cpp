// The selection of a test entry's tests and application object (see test_entries.h).
#include "test_entries.h"

#include <afxwin.h>
// The layer's own record of the current application object.
#include <afxwinimpl_.h>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

namespace test_entries {
namespace {

struct DeclaredApplication
{
    std::string sourceFile;
    CWinApp* pApp;
    bool folder;
};

std::vector<DeclaredApplication>& DeclaredApplications()
{
    static std::vector<DeclaredApplication> apps;
    return apps;
}

std::vector<std::string> SplitList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether the file a test was compiled from (as the compiler named it: absolute, relative to the build folder,
// with either slash) is the source named by its path under the checkout.
bool IsSource(const char* pszFile, const std::string& source)
{
    if (pszFile == NULL)
        return false;
    std::string file = pszFile;
    for (char& c : file)
        if (c == '\\')
            c = '/';
    if (file == source)
        return true;
    return file.size() > source.size() && file.compare(file.size() - source.size(), source.size(), source) == 0 &&
           file[file.size() - source.size() - 1] == '/';
}

bool IsAnySource(const char* pszFile, const std::vector<std::string>& sources)
{
    for (const std::string& source : sources)
        if (IsSource(pszFile, source))
            return true;
    return false;
}

// Whether a source (its path under the checkout) lies in the folder of the file (as the compiler named it).
bool IsInFolderOf(const std::string& file, const std::string& source)
{
    const size_t nFileSlash = file.find_last_of("/\\");
    const size_t nSourceSlash = source.find_last_of('/');
    if (nFileSlash == std::string::npos || nSourceSlash == std::string::npos)
        return false;
    const std::string sibling = file.substr(0, nFileSlash + 1) + source.substr(nSourceSlash + 1);
    return IsSource(sibling.c_str(), source);
}

// GoogleTest's wildcards: '*' any run of characters, '?' any one.
bool MatchesPattern(const char* pszPattern, const char* pszName)
{
    const char* pStar = NULL;
    const char* pAfterStar = NULL;
    while (*pszName != '\0') {
        if (*pszPattern == '*') {
            pStar = pszPattern++;
            pAfterStar = pszName;
        } else if (*pszPattern == '?' || *pszPattern == *pszName) {
            pszPattern++;
            pszName++;
        } else if (pStar != NULL) {
            pszPattern = pStar + 1;
            pszName = ++pAfterStar;
        } else {
            return false;
        }
    }
    while (*pszPattern == '*')
        pszPattern++;
    return *pszPattern == '\0';
}

bool MatchesAnyPattern(const std::vector<std::string>& patterns, const std::string& name)
{
    for (const std::string& pattern : patterns)
        if (MatchesPattern(pattern.c_str(), name.c_str()))
            return true;
    return false;
}

} // namespace

ApplicationRecord::ApplicationRecord(const char* pszSourceFile, CWinApp* pApp, bool bFolder)
{
    DeclaredApplications().push_back(DeclaredApplication{pszSourceFile != NULL ? pszSourceFile : "", pApp, bFolder});
}

bool SelectTestSources(int& argc, char** argv)
{
    static const char kArgument[] = "--test_sources=";
    std::string list;
    bool bGiven = false;
    int nKept = 1;
    for (int i = 1; i < argc; i++) {
        if (strncmp(argv[i], kArgument, sizeof(kArgument) - 1) == 0) {
            list = argv[i] + sizeof(kArgument) - 1;
            bGiven = true;
        } else {
            argv[nKept++] = argv[i];
        }
    }
    argc = nKept;
    if (!bGiven)
        return true;
    const std::vector<std::string> sources = SplitList(list, ',');

    // The filter given on the command line: patterns to run, then after a '-' patterns to leave out.
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t nDash = filter.find('-');
    std::vector<std::string> positive = SplitList(filter.substr(0, nDash), ':');
    const std::vector<std::string> negative =
        nDash == std::string::npos ? std::vector<std::string>() : SplitList(filter.substr(nDash + 1), ':');
    if (positive.empty())
        positive.push_back("*");

    std::string selected;
    int nSelected = 0;
    testing::UnitTest* pUnitTest = testing::UnitTest::GetInstance();
    for (int i = 0; i < pUnitTest->total_test_suite_count(); i++) {
        const testing::TestSuite* pSuite = pUnitTest->GetTestSuite(i);
        for (int j = 0; j < pSuite->total_test_count(); j++) {
            const testing::TestInfo* pInfo = pSuite->GetTestInfo(j);
            const std::string name = std::string(pInfo->test_suite_name()) + "." + pInfo->name();
            if (IsAnySource(pInfo->file(), sources) && MatchesAnyPattern(positive, name) &&
                !MatchesAnyPattern(negative, name)) {
                selected += (nSelected++ == 0 ? "" : ":") + name;
            }
        }
    }
    if (nSelected == 0) {
        fprintf(stderr, "test program: no test of %s matches the filter \"%s\"\n", list.c_str(), filter.c_str());
        return false;
    }
    GTEST_FLAG_SET(filter, selected);

    // The sources' own application object, or none; any other one the program made stays out of the way.
    AFX_WIN_MODULE_STATE* pState = AfxGetWinModuleState();
    CWinApp* pCurrent = pState->pCurrentWinApp;
    bool bCurrentDeclared = pCurrent == NULL;
    CWinApp* pSelected = NULL;
    CWinApp* pFolders = NULL;
    for (const DeclaredApplication& app : DeclaredApplications()) {
        if (app.pApp == pCurrent)
            bCurrentDeclared = true;
        if (IsAnySource(app.sourceFile.c_str(), sources))
            pSelected = app.pApp;
        for (const std::string& source : sources)
            if (app.folder && IsInFolderOf(app.sourceFile, source))
                pFolders = app.pApp;
    }
    if (pSelected == NULL)
        pSelected = pFolders;
    if (!bCurrentDeclared) {
        fprintf(stderr, "test program: an application object of the program is not declared with "
                        "DECLARE_TEST_APPLICATION (tests/common/test_entries.h)\n");
        return false;
    }
    pState->pCurrentWinApp = pSelected;
    return true;
}

} // namespace test_entries
