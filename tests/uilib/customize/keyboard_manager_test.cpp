// The keyboard manager's reset: the main frame and the document types get back the keys the application defined.
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "customize_test_res.h"

#include "customize_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ACCEL> Entries(HACCEL hAccel)
{
    // Called without a buffer, the function returns the number of entries; a NULL table gives an
    // empty list.
    std::vector<ACCEL> entries((size_t)std::max(0, ::CopyAcceleratorTable(hAccel, NULL, 0)));
    if (!entries.empty())
        ::CopyAcceleratorTable(hAccel, entries.data(), (int)entries.size());
    return entries;
}

HACCEL OneKey(WORD key, WORD cmd)
{
    ACCEL accel = {FVIRTKEY | FSHIFT, key, cmd};
    return ::CreateAcceleratorTable(&accel, 1);
}

class CKeysFrame : public CUIXFrameWnd
{
public:
    // The frame lives on the test's stack and must not delete itself.
    void PostNcDestroy() override {}
};

} // namespace

TEST(KeyboardManager, ResetAllRestoresTheFramesAndTheDocumentTypesKeys)
{
    CKeysFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Keys frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    // The id of the resource holding the application's own keys; the reset reads the frame's table
    // from it.
    frame.m_nIDHelp = IDR_CT_MAIN;
    // Differs from the resource's Ctrl+O, so a reset that did nothing would show. The two
    // templates get foreign keys for the same reason.
    frame.m_hAccelTable = OneKey('Q', ID_CT_HELP);
    theApp.m_pMainWnd = &frame;
    theApp.m_pDocManager = new CDocManager;
    CMultiDocTemplate* pAlpha = new CMultiDocTemplate(IDR_CT_DOC_ALPHA, NULL, NULL, NULL);
    CMultiDocTemplate* pBeta = new CMultiDocTemplate(IDR_CT_DOC_BETA, NULL, NULL, NULL);
    theApp.m_pDocManager->AddDocTemplate(pAlpha);
    theApp.m_pDocManager->AddDocTemplate(pBeta);
    pAlpha->m_hAccelTable = OneKey('W', ID_CT_HELP);
    pBeta->m_hAccelTable = OneKey('E', ID_CT_HELP); // its resource holds no keys

    CUIXKeyboardManager manager;
    manager.ResetAll();
    std::vector<ACCEL> frameKeys = Entries(frame.m_hAccelTable);
    ASSERT_EQ(1u, frameKeys.size());
    EXPECT_EQ('O', frameKeys[0].key);
    // Bit 0x80 is masked out, leaving only the key and modifier flags to compare.
    EXPECT_EQ(FVIRTKEY | FCONTROL, frameKeys[0].fVirt & ~0x80);
    EXPECT_EQ(ID_CT_OPEN, frameKeys[0].cmd);
    std::vector<ACCEL> alphaKeys = Entries(pAlpha->m_hAccelTable);
    ASSERT_EQ(2u, alphaKeys.size());
    EXPECT_EQ(ID_CT_CUT, alphaKeys[0].cmd);
    EXPECT_EQ(ID_CT_PASTE, alphaKeys[1].cmd);
    std::vector<ACCEL> betaKeys = Entries(pBeta->m_hAccelTable);
    ASSERT_EQ(1u, betaKeys.size());
    // Without keys to restore, the template keeps the table it had.
    EXPECT_EQ('E', betaKeys[0].key);

    // A second reset over tables already reset keeps them working.
    manager.ResetAll();
    EXPECT_EQ(1u, Entries(frame.m_hAccelTable).size());
    CString strKeys;
    EXPECT_TRUE(CUIXKeyboardManager::FindDefaultAccelerator(ID_CT_OPEN, strKeys, &frame, TRUE));
    EXPECT_FALSE(strKeys.IsEmpty());

    // Cleared first, because MFC posts a quit message when the application's main window is
    // destroyed.
    theApp.m_pMainWnd = NULL;
    // Deletes the templates added to it as well.
    delete theApp.m_pDocManager;
    theApp.m_pDocManager = NULL;
    frame.DestroyWindow();
}
