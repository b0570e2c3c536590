// The 2007 look as the drawing tests select it: it reads the full test style in place of the shipped blue one
// and lets the tests set the window activation it stores and whether menu bars take the small system glyphs.
#pragma once
#include "UIXVisualManager2007.h"
#include "canvas_testing.h"
#include "themes_testing.h"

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

// A test with the full test style current in styled mode through the look LOOK (a CFullStyle2007) of run-time
// class pLook; vm is the manager.
template <class LOOK, CRuntimeClass* pLook> class FullStyleLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pLook));
        vm = static_cast<LOOK*>(AfxDynamicDownCast(pLook, CUIXVisualManager::GetInstance()));
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        ASSERT_TRUE(vm->CanDrawImage());
    }
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }

    LOOK* vm = NULL;
};

class FullStyle2007Test : public FullStyleLookTest<CFullStyle2007, &CFullStyle2007::classCFullStyle2007>
{
};
