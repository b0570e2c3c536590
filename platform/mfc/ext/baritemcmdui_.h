// CBarItemCmdUI: the command-UI object of a bar's items (toolbar buttons, status bar panes), whose states are
// style bits the bar keeps per item (internal to the extended classes).
#pragma once

#include "afxwin.h"

#include <functional>

class CBarItemCmdUI : public CCmdUI
{
public:
    struct StyleBits
    {
        UINT nDisabled;           // set while the item is disabled
        UINT nClearedOnDisable;   // cleared when the item is disabled (a pressed look)
        UINT nChecked;            // SetCheck(1), SetRadio(TRUE)
        UINT nIndeterminate;      // SetCheck(2)
    };

    CBarItemCmdUI(CWnd* pBar, const StyleBits& bits, std::function<UINT(int)> getStyle,
                  std::function<void(int, UINT)> setStyle, std::function<void(int, LPCTSTR)> setText = nullptr)
        : m_bits(bits), m_getStyle(std::move(getStyle)), m_setStyle(std::move(setStyle)), m_setText(std::move(setText))
    {
        m_pOther = pBar;
    }

    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        ChangeStyle(m_bits.nDisabled | (bOn ? 0 : m_bits.nClearedOnDisable), bOn ? 0 : m_bits.nDisabled);
    }
    void SetCheck(int nCheck) override
    {
        UINT nSet = nCheck == 1 ? m_bits.nChecked : (nCheck == 2 ? m_bits.nIndeterminate : 0);
        ChangeStyle(m_bits.nChecked | m_bits.nIndeterminate, nSet);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR lpszText) override
    {
        if (m_setText)
            m_setText((int)m_nIndex, lpszText);
    }

    // Asks pTarget's command route for the state of each of the bar's nCount items; idOf answers an item's
    // command, 0 for an item without one.
    void UpdateItems(CCmdTarget* pTarget, int nCount, const std::function<UINT(int)>& idOf, BOOL bDisableIfNoHndler)
    {
        m_nIndexMax = (UINT)nCount;
        for (m_nIndex = 0; m_nIndex < m_nIndexMax; m_nIndex++) {
            m_nID = idOf((int)m_nIndex);
            if (m_nID != 0)
                DoUpdate(pTarget, bDisableIfNoHndler);
        }
    }

private:
    void ChangeStyle(UINT nMask, UINT nSet)
    {
        m_setStyle((int)m_nIndex, (m_getStyle((int)m_nIndex) & ~nMask) | nSet);
    }

    StyleBits m_bits;
    std::function<UINT(int)> m_getStyle;
    std::function<void(int, UINT)> m_setStyle;
    std::function<void(int, LPCTSTR)> m_setText;
};
