// The 2007 look as the drawing tests select it: it reads the full test style in place of the shipped blue one
// and lets the tests set the window activation it stores and whether menu bars take the small system glyphs.
#pragma once
#include "UIXVisualManager2007.h"

#include <gtest/gtest.h>

class CFullStyle2007 : public CUIXVisualManager2007
{
    DECLARE_DYNCREATE(CFullStyle2007)
public:
    CString GetStyleTextResourceID() const override { return _T("TEST_FULL_2007_STYLE"); }
    BOOL IsMenuSysButtonsPlain() const override { return plainMenuSysButtons; }
    void SetActive(CWnd* pWnd, BOOL bActive) { windowActiveMap.SetAt(pWnd->GetSafeHwnd(), bActive); }

    BOOL plainMenuSysButtons = FALSE;
};

// A test with the full test style current in styled mode; vm is the manager.
class FullStyle2007Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFullStyle2007)));
        vm = DYNAMIC_DOWNCAST(CFullStyle2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        ASSERT_TRUE(vm->CanDrawImage());
    }
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }

    CFullStyle2007* vm = NULL;
};
