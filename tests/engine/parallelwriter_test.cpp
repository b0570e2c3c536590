// Small files written by a few threads: every file whole, a bounded queue, and the first failure by order.
#include "ParallelFileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "ColumnInfoFile.h"
#include "afx_testing.h"
#include "testing_support.h"

namespace {

std::vector<BYTE> ImageOf(int n)
{
    // Sizes from 0 to a few pages, so that short and long writes both occur.
    std::vector<BYTE> image((size_t)(n * 37) % 9000);
    for (size_t i = 0; i < image.size(); i++)
        image[i] = (BYTE)(n * 7 + i);
    return image;
}

CString PathOf(const ScratchDir& dir, int n)
{
    return CString(dir.File((L"ColumnInfo_" + std::to_wstring(n) + L"_Temp").c_str()).c_str());
}

// The ordinal a path's name carries.
int OrdinalOf(const CString& strPath)
{
    int nAt = strPath.ReverseFind(L'_');
    int nStart = strPath.Left(nAt).ReverseFind(L'_') + 1;
    return _wtoi(strPath.Mid(nStart, nAt - nStart));
}

}  // namespace

// More files than the queue holds, on every thread count: each file has exactly its own bytes.
TEST(ParallelFileWriter, EveryFileIsWrittenWhole)
{
    const int kFiles = (int)CParallelFileWriter::kMaxQueued * 3 + 5;
    for (UINT nThreads : {1u, 2u, 4u, 0u}) {
        ScratchDir dir;
        CParallelFileWriter writer(&WriteColumnInfoImage, nThreads);
        for (int n = 0; n < kFiles; n++)
            ASSERT_TRUE(writer.Add(PathOf(dir, n), ImageOf(n))) << nThreads;
        CString strPath, strError;
        ASSERT_TRUE(writer.Finish(strPath, strError)) << nThreads;
        for (int n = 0; n < kFiles; n++)
            EXPECT_EQ(ImageOf(n), ReadWholeFile(Wide(PathOf(dir, n)))) << nThreads << " " << n;
        // The writer takes nothing after it finished.
        EXPECT_FALSE(writer.Add(PathOf(dir, kFiles), ImageOf(1)));
    }
}

// One thread is the caller's: the file is there when Add returns, and a failure shows at once.
TEST(ParallelFileWriter, OneThreadWritesAsFilesAreAdded)
{
    ScratchDir dir;
    std::vector<int> written;
    CParallelFileWriter writer(
        [&](const CString& strPath, const std::vector<BYTE>& image, CString& strError) {
            written.push_back(OrdinalOf(strPath));
            if (OrdinalOf(strPath) == 2) {
                strError = L"disk full";
                return false;
            }
            return WriteColumnInfoImage(strPath, image, strError);
        },
        1);
    EXPECT_TRUE(writer.Add(PathOf(dir, 1), ImageOf(1)));
    EXPECT_EQ(ImageOf(1), ReadWholeFile(Wide(PathOf(dir, 1))));
    EXPECT_FALSE(writer.Add(PathOf(dir, 2), ImageOf(2)));
    EXPECT_FALSE(writer.Add(PathOf(dir, 3), ImageOf(3)));
    EXPECT_EQ((std::vector<int>{1, 2}), written);
    CString strPath, strError;
    EXPECT_FALSE(writer.Finish(strPath, strError));
    EXPECT_EQ(PathOf(dir, 2), strPath);
    EXPECT_EQ(CString(L"disk full"), strError);
}

// Two files fail: the later one first in time, the earlier one after it. The earlier one by order is reported,
// whatever the threads did.
TEST(ParallelFileWriter, TheFirstFailureByOrderIsReported)
{
    ScratchDir dir;
    std::atomic<bool> bLaterFailed{false};
    CParallelFileWriter writer(
        [&](const CString& strPath, const std::vector<BYTE>& image, CString& strError) {
            int n = OrdinalOf(strPath);
            if (n == 3) {
                // Fails only after file 7 has failed (or after a second, when it was never started).
                for (int i = 0; i < 1000 && !bLaterFailed; i++)
                    Sleep(1);
                strError = L"three";
                return false;
            }
            if (n == 7) {
                strError = L"seven";
                bLaterFailed = true;
                return false;
            }
            return WriteColumnInfoImage(strPath, image, strError);
        },
        4);
    for (int n = 0; n < 12; n++) {
        if (!writer.Add(PathOf(dir, n), ImageOf(n)))
            break;
    }
    CString strPath, strError;
    EXPECT_FALSE(writer.Finish(strPath, strError));
    EXPECT_EQ(PathOf(dir, 3), strPath);
    EXPECT_EQ(CString(L"three"), strError);
    // Files before the first failure are all written.
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(ImageOf(n), ReadWholeFile(Wide(PathOf(dir, n)))) << n;
}

// The real writer on a path that cannot be created: no reason from the system, and the path comes back.
TEST(ParallelFileWriter, APathThatCannotBeCreatedIsReportedWithItsPath)
{
    ScratchDir dir;
    CParallelFileWriter writer(&WriteColumnInfoImage, 2);
    EXPECT_TRUE(writer.Add(PathOf(dir, 1), ImageOf(1)));
    writer.Add(CString(dir.File(L"no such folder\\ColumnInfo_2_Temp").c_str()), ImageOf(2));
    CString strPath, strError;
    EXPECT_FALSE(writer.Finish(strPath, strError));
    EXPECT_EQ(CString(dir.File(L"no such folder\\ColumnInfo_2_Temp").c_str()), strPath);
    EXPECT_EQ(ImageOf(1), ReadWholeFile(Wide(PathOf(dir, 1))));
}
