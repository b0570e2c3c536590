// Command usage counts: what is not counted, the frequent-use rule in whole percent, and the archive.
#include "CmdUsageCount.h"
#include "UIXToolBar.h"
#include "customize_archive.h"

#include <gtest/gtest.h>

TEST(CmdUsageCount, IgnoresCustomizeModeNoCommandsBasicAndReservedCommands)
{
    CCmdUsageCount counts;
    // The list is static and shared with every other test in the program, so it is emptied again
    // below. Customize mode is likewise switched off straight after the one use it has to
    // suppress.
    CUIXToolBar::BasicCommands.AddTail(30001);
    CUIXToolBar::SetCustomizeMode(TRUE);
    counts.AddUse(30002);
    CUIXToolBar::SetCustomizeMode(FALSE);
    const UINT ignored[] = {0, (UINT)-1, 30001, ID_FILE_MRU_FIRST, 0xF060 /* SC_CLOSE */, ID_OLE_VERB_FIRST, 0xFF10};
    for (UINT uiCmd : ignored)
        counts.AddUse(uiCmd);
    CUIXToolBar::BasicCommands.RemoveAll();
    EXPECT_EQ(0u, counts.GetTotalUsage());
    EXPECT_EQ(0u, counts.GetUseCount(30002));
    // Having enough data does not depend on any use having been counted, and a total of 0 must
    // give FALSE and not a division by zero.
    EXPECT_TRUE(counts.HasEnoughData());
    EXPECT_FALSE(counts.IsFrequentlyUsed(30002));

    counts.AddUse(30002);
    counts.AddUse(30002);
    EXPECT_EQ(2u, counts.GetUseCount(30002));
    EXPECT_EQ(2u, counts.GetTotalUsage());
    EXPECT_TRUE(counts.IsFrequentlyUsed(30002)) << "the sole command used";
    counts.Reset();
    EXPECT_EQ(0u, counts.GetTotalUsage());
    EXPECT_FALSE(counts.IsFrequentlyUsed(30002));
}

TEST(CmdUsageCount, FrequentMeansAShareInWholePercentAboveTheSetting)
{
    struct Case
    {
        UINT uses, total;
        int percent;
        BOOL frequent;
    } const cases[] = {
        {1, 20, 5, FALSE},   // exactly 5 %
        {2, 20, 5, TRUE},    // 10 %
        {11, 200, 5, FALSE}, // 5.5 % rounds down to 5
        {12, 200, 5, TRUE},  // 6 %
        {1, 200, 0, TRUE},   // any use when the setting is 0
        {0, 200, 0, FALSE},
    };
    // The setting is static, so it is put back after the loop for the other tests.
    const int nSaved = CCmdUsageCount::FrequentPercent;
    // The row with 1 use in 200 at setting 0 is a rule of its own: 0.5 % is 0 in whole percent,
    // which is not above 0, and yet one use is enough.
    for (const Case& c : cases) {
        CCmdUsageCount counts;
        // Command 30010 is the one measured; 30011 only fills the total up.
        for (UINT i = 0; i < c.uses; i++)
            counts.AddUse(30010);
        for (UINT i = c.uses; i < c.total; i++)
            counts.AddUse(30011);
        CCmdUsageCount::FrequentPercent = c.percent;
        EXPECT_EQ(c.frequent, counts.IsFrequentlyUsed(30010)) << c.uses << " in " << c.total << " at " << c.percent;
    }
    CCmdUsageCount::FrequentPercent = nSaved;
}

TEST(CmdUsageCount, StoresTheTotalThenTheMapAndLoadingReplacesEveryCount)
{
    CCmdUsageCount counts;
    for (int i = 0; i < 3; i++)
        counts.AddUse(30020);
    // The total comes first, then the number of map entries as a word, then each command with its
    // count.
    std::vector<BYTE> expected;
    PutLong(expected, 3);
    PutWord(expected, 1);
    PutLong(expected, 30020);
    PutLong(expected, 3);
    EXPECT_EQ(expected, Store(counts));

    counts.AddUse(30021);
    counts.AddUse(30022);
    const std::vector<BYTE> bytes = Store(counts);
    CCmdUsageCount loaded;
    // Counted before the load to show that loading replaces the map and does not add to it: the
    // total becomes 3 + 1 + 1 = 5, not 6.
    loaded.AddUse(30023);
    Load(loaded, bytes);
    EXPECT_EQ(5u, loaded.GetTotalUsage());
    EXPECT_EQ(3u, loaded.GetUseCount(30020));
    EXPECT_EQ(1u, loaded.GetUseCount(30021));
    EXPECT_EQ(1u, loaded.GetUseCount(30022));
    EXPECT_EQ(0u, loaded.GetUseCount(30023)) << "a count from before the load is gone";
    EXPECT_EQ(bytes, Store(loaded));
}
