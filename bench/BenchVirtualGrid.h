// What the grid benchmarks share:
//   PrivateBytes         - the committed private memory of the process: its heaps and every other allocation
//   CVirtualGridOwner    - the owner of a grid in virtual mode: every cell's text is made from its row and column;
//                          CreateGrid makes its window (top-level, or a child of the parent given) and, over its
//                          client area, a grid of columns "Column 0", "Column 1", ... 90 pixels wide in virtual
//                          mode, laid out
#pragma once
#include <afxwin.h>

#include <cwchar>

#include "UIXGridCtrl.h"

inline SIZE_T PrivateBytes()
{
    SIZE_T nBytes = 0;
    MEMORY_BASIC_INFORMATION info;
    for (const BYTE* p = NULL; ::VirtualQuery(p, &info, sizeof(info)) == sizeof(info);
         p = (const BYTE*)info.BaseAddress + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            nBytes += info.RegionSize;
    }
    return nBytes;
}

class CVirtualGridOwner : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_NOTIFY || (int)((NMHDR*)lParam)->code != CUIXGridCtrl::kNotifyGetVirtualData)
            return CWnd::WindowProc(message, wParam, lParam);
        UIX_GRID_DISPINFO* pInfo = (UIX_GRID_DISPINFO*)lParam;
        if (pInfo->nColumn >= 0) {
            wchar_t szText[11];
            swprintf(szText, 11, L"r%06dc%02d", pInfo->nRow % 1000000, pInfo->nColumn);
            V_VT(&pInfo->value) = VT_BSTR;
            V_BSTR(&pInfo->value) = ::SysAllocString(szText);
        }
        return TRUE;
    }

public:
    bool CreateGrid(CUIXGridCtrl& grid, LPCTSTR lpszTitle, DWORD dwStyle, const CRect& rect, int nRows,
                    int nColumns, CWnd* pParent = NULL)
    {
        if (!CreateEx(0, AfxRegisterWndClass(0), lpszTitle, dwStyle, rect, pParent, 0))
            return false;
        CRect rectClient;
        GetClientRect(rectClient);
        if (!grid.Create(WS_CHILD | WS_VISIBLE, rectClient, this, 1))
            return false;
        for (int i = 0; i < nColumns; i++) {
            CString strName;
            strName.Format(_T("Column %d"), i);
            grid.InsertColumn(i, strName, 90);
        }
        grid.virtualMode = TRUE;
        grid.virtualRowCount = nRows;
        grid.AdjustLayout();
        return true;
    }
};
