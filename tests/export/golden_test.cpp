// Whole saves into a folder compared byte for byte with golden folders kept beside this test: every table,
// user data type, key, constraint, default and scripted object of one SQL Server 2000 and one 2008-or-later
// sample, in the order the save command hands them over. The folder's path and the bulk files' GUID names,
// which change from save to save, are made neutral first (NormalisedOutput). Both scan modes give the same
// folder.
//
// To write the golden folders anew after a deliberate change, run this program with MDF_UPDATE_GOLDEN=1 and
// read the difference before committing it.
#include "sample_export.h"

namespace {

void WriteGolden(const std::wstring& dir, const std::map<std::wstring, std::vector<unsigned char>>& files)
{
    RemoveTree(dir);
    CreateDirectoryW(dir.c_str(), nullptr);
    for (const auto& file : files)
        WriteWholeFile(dir + L"\\" + file.first, file.second);
}

class GoldenSave : public ::testing::TestWithParam<std::tuple<const wchar_t*, int>>
{
};

TEST_P(GoldenSave, EqualsTheGoldenFolder)
{
    const std::wstring sample = std::get<0>(GetParam());
    SampleExport save(sample, std::get<1>(GetParam()));
    ASSERT_TRUE(save.Opened());
    std::wstring folder = save.SaveToFolder(save.SaveList());
    EXPECT_EQ("", FailureLines(save.ErrorLog()));
    std::map<std::wstring, std::vector<unsigned char>> output = NormalisedOutput(folder);

    const std::wstring golden = GoldenDir(GOLDEN_DIR, sample);
    const wchar_t* pszUpdate = _wgetenv(L"MDF_UPDATE_GOLDEN");
    if (pszUpdate != nullptr && std::wstring(pszUpdate) == L"1" && std::get<1>(GetParam()) == kScanModeStandard)
        WriteGolden(golden, output);

    ExpectGoldenFolder(golden, output);
}

INSTANTIATE_TEST_SUITE_P(Samples, GoldenSave,
                         ::testing::Combine(::testing::Values(L"2000_pubs.mdf", L"2014_pubs.mdf"),
                                            ::testing::Values(kScanModeStandard, kScanModeAdvanced)));

}  // namespace
