// afxtooltipmanager.h - which tooltip control class and look each kind of tooltip of the library gets.
//   CTooltipManager, AFX_TOOLTIP_TYPE_*
#pragma once

#include "afxtooltipctrl.h"

#define AFX_TOOLTIP_TYPE_DEFAULT    0x0001
#define AFX_TOOLTIP_TYPE_TOOLBAR    0x0002
#define AFX_TOOLTIP_TYPE_TAB        0x0004
#define AFX_TOOLTIP_TYPE_MINIFRAME  0x0008
#define AFX_TOOLTIP_TYPE_DOCKBAR    0x0010
#define AFX_TOOLTIP_TYPE_EDIT       0x0020
#define AFX_TOOLTIP_TYPE_BUTTON     0x0040
#define AFX_TOOLTIP_TYPE_TOOLBOX    0x0080
#define AFX_TOOLTIP_TYPE_PLANNER    0x0100
#define AFX_TOOLTIP_TYPE_RIBBON     0x0200
#define AFX_TOOLTIP_TYPE_CAPTIONBAR 0x0400
#define AFX_TOOLTIP_TYPES           11
#define AFX_TOOLTIP_TYPE_ALL        0xFFFF

class CTooltipManager : public CObject
{
public:
    CTooltipManager();
    virtual ~CTooltipManager();

    // For every kind in nTypes (AFX_TOOLTIP_TYPE_* bits): tooltips of class pRTC (CToolTipCtrl when NULL)
    // with the look pParams (the defaults when NULL). Tooltips made afterwards get them.
    void SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC = NULL, CMFCToolTipInfo* pParams = NULL);
    CRuntimeClass* GetTooltipClass(UINT nType) const;
    const CMFCToolTipInfo& GetTooltipParams(UINT nType) const;

    // Makes the tooltip control of a window for one kind (one AFX_TOOLTIP_TYPE_* bit) through the
    // application's manager, or a plain CToolTipCtrl without one. DeleteToolTip destroys it.
    static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType);
    static void DeleteToolTip(CToolTipCtrl*& pToolTip);

protected:
    static int TypeIndex(UINT nType);

    CRuntimeClass* m_pRTC[AFX_TOOLTIP_TYPES];
    CMFCToolTipInfo m_Params[AFX_TOOLTIP_TYPES];
};

// The manager made by CWinAppEx::InitTooltipManager, NULL before.
extern CTooltipManager* afxTooltipManager;
