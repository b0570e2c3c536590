// TreeCtrlCustom.h - the object tree's control: a plain tree control with check boxes.
//   CTreeCtrlCustom
#pragma once
#include <afxcmn.h>

class CTreeCtrlCustom : public CTreeCtrl
{
    DECLARE_DYNCREATE(CTreeCtrlCustom)
};
