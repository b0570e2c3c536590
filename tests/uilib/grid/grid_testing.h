// Helpers of the grid's tests:
//   GridOwner       - a top-level window that hosts grids and records what they tell their owner
//   GridTest        - a fixture with an owner window and a grid, created on demand
//   TextRow(...)    - a row of text items, one per text
//   DispatchPosted  - removes and handles the messages of one kind waiting for a window; answers how many
//   CountingRow, CountingItem - a row and an item that count how many of them were destroyed
#pragma once
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "afx_testing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class GridOwner : public CWnd
{
public:
    // A message the owner received: its number, its wParam and lParam, and a copy of the item record when the
    // message carries one.
    struct Received
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        UIX_GRID_ITEM_INFO info;
    };

    BOOL CreateOwner(const CRect& rect = CRect(0, 0, 420, 300))
    {
        return CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), _T("grid owner"),
                        WS_POPUP | WS_VISIBLE, rect, NULL, 0);
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const Received& r : received)
            n += r.message == message ? 1 : 0;
        return n;
    }
    const Received* Last(UINT message) const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->message == message)
                return &*it;
        }
        return nullptr;
    }

    // A WM_NOTIFY record around a selection change: its code (-100 before, -101 after), the range's corner
    // cells and the select flag.
    struct SelNotify
    {
        int code;
        CUIXGridCellId first;
        CUIXGridCellId last;
        BOOL select;
    };

    std::vector<Received> received;
    std::vector<SelNotify> selNotifies;
    // At each UIXM_GRID_COLUMN_BTN_CLICK: the popup menu open then (NULL none).
    std::vector<HWND> popupAtButtonClick;
    // What the owner answers to UIXM_GRID_ITEM_DBLCLICK.
    LRESULT dblClickAnswer = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            struct Record
            {
                NMHDR hdr;
                CUIXGridCellId first;
                CUIXGridCellId last;
                BOOL select;
            };
            const Record* pRecord = (const Record*)lParam;
            if ((int)pRecord->hdr.code == CUIXGridCtrl::kNotifySelChanging ||
                (int)pRecord->hdr.code == CUIXGridCtrl::kNotifySelChanged) {
                selNotifies.push_back({(int)pRecord->hdr.code, pRecord->first, pRecord->last, pRecord->select});
                return 0;
            }
        }
        const bool bItemRecord = message == UIXM_GRID_ITEM_CHANGED || message == UIXM_GRID_ITEM_BEGININPLACEEDIT ||
                                 message == UIXM_GRID_ITEM_ENDINPLACEEDIT;
        const bool bRecorded = bItemRecord || message == UIXM_GRID_ITEM_DBLCLICK || message == UIXM_GRID_SCALE_CHANGED ||
                               message == UIXM_GRID_SEL_CHANGED || message == UIXM_GRID_COLUMN_BTN_CLICK ||
                               message == UIXM_GRID_COLUMN_CLICK || message == UIXM_GRID_ON_HIDE_COLUMNCHOOSER;
        if (message == UIXM_GRID_COLUMN_BTN_CLICK) {
            CUIXPopupMenu* pOpen = CUIXPopupMenu::GetActivePopupMenu();
            popupAtButtonClick.push_back(pOpen != NULL ? pOpen->GetSafeHwnd() : NULL);
        }
        if (bRecorded) {
            Received r = {message, wParam, lParam, {}};
            if (bItemRecord)
                r.info = *(const UIX_GRID_ITEM_INFO*)lParam;
            received.push_back(r);
            return message == UIXM_GRID_ITEM_DBLCLICK ? dblClickAnswer : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(owner.CreateOwner()); }
    void TearDown() override
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        owner.DestroyWindow();
    }
    void CreateGrid(const CRect& rect = CRect(0, 0, 400, 280), DWORD dwStyle = WS_CHILD | WS_VISIBLE)
    {
        ASSERT_TRUE(grid.Create(dwStyle, rect, &owner, 400));
    }
    // Columns of the given widths, named c0, c1, ...
    void AddColumns(std::initializer_list<int> widths)
    {
        int i = grid.GetColumnCount();
        for (int nWidth : widths) {
            CString strName;
            strName.Format(_T("c%d"), i);
            grid.InsertColumn(i++, strName, nWidth);
        }
    }

    GridOwner owner;
    CUIXGridCtrl grid;
};

inline CUIXGridRow* TextRow(CUIXGridCtrl& grid, std::initializer_list<const wchar_t*> texts)
{
    CUIXGridRow* pRow = grid.CreateRow(0);
    for (const wchar_t* text : texts)
        pRow->AddItem(new CUIXGridItem(_variant_t(text)));
    return pRow;
}

inline int DispatchPosted(HWND hWnd, UINT message)
{
    int nCount = 0;
    MSG msg;
    while (::PeekMessage(&msg, hWnd, message, message, PM_REMOVE)) {
        ::DispatchMessage(&msg);
        nCount++;
    }
    return nCount;
}

class CountingRow : public CUIXGridRow
{
public:
    explicit CountingRow(int& nDestroyed) : m_nDestroyed(nDestroyed) {}
    ~CountingRow() override { m_nDestroyed++; }

private:
    int& m_nDestroyed;
};

class CountingItem : public CUIXGridItem
{
public:
    explicit CountingItem(int& nDestroyed) : CUIXGridItem(_variant_t(L"counted")), m_nDestroyed(nDestroyed) {}
    ~CountingItem() override { m_nDestroyed++; }

private:
    int& m_nDestroyed;
};
