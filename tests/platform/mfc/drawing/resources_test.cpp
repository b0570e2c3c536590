// The layer's own resources reach every program: the standard strings by their platform ids and the cursors
// with their hot spots.
#include <afxwin.h>

#include <gtest/gtest.h>

// Checks that string and cursor resources are built into the running program. Each test walks a
// table, loads the resource by its id and compares it with the row; the id is printed on failure
// to identify the row.
TEST(LayerResources, StandardStringsLoadByTheirPlatformIds)
{
    // Literal numbers pin the id values themselves: a renumbered macro would still pass if it were
    // used here.
    struct Case { UINT id; const TCHAR* text; } cases[] = {
        { 61440, _T("Open") },                  // AFX_IDS_OPENFILE
        { 61441, _T("Save As") },               // AFX_IDS_SAVEFILE
        { 61442, _T("All Files (*.*)") },       // AFX_IDS_ALLFILTER
        { 61443, _T("Untitled") },              // AFX_IDS_UNTITLED
        { AFX_IDS_IDLEMESSAGE, _T("Ready") },
        { ID_INDICATOR_CAPS, _T("CAP") },
        { ID_INDICATOR_NUM, _T("NUM") },
        { ID_INDICATOR_SCRL, _T("SCRL") },
        { AFX_IDP_PARSE_INT, _T("Please enter an integer.") },
    };
    for (const auto& c : cases) {
        CString s;
        EXPECT_TRUE(s.LoadString(c.id)) << c.id;
        EXPECT_STREQ((LPCTSTR)s, c.text) << c.id;
    }
    EXPECT_EQ(AFX_IDS_ALLFILTER, 61442);
}

TEST(LayerResources, CursorsLoadWithTheirHotSpots)
{
    struct Case { UINT id; DWORD x, y; } cases[] = {
        { AFX_IDC_HSPLITBAR, 16, 16 }, { AFX_IDC_VSPLITBAR, 16, 16 }, { AFX_IDC_SMALLARROWS, 16, 16 },
        { AFX_IDC_TRACKNWSE, 16, 16 }, { AFX_IDC_TRACKNESW, 15, 16 }, { AFX_IDC_TRACKNS, 16, 16 },
        { AFX_IDC_TRACKWE, 16, 16 }, { AFX_IDC_TRACK4WAY, 16, 16 }, { AFX_IDC_MOVE4WAY, 16, 16 },
        { AFX_IDC_CONTEXTHELP, 1, 1 }, { AFX_IDC_MAGNIFY, 11, 11 }, { AFX_IDC_NODROPCRSR, 16, 16 },
    };
    for (const auto& c : cases) {
        // A NULL instance would search the system's cursors instead of the executable's own.
        HCURSOR cursor = LoadCursor(GetModuleHandle(NULL), MAKEINTRESOURCE(c.id));
        ASSERT_NE(cursor, (HCURSOR)NULL) << c.id;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(cursor, &info)) << c.id;
        // The hot spot read below carries meaning for a cursor only; an icon's is its centre.
        EXPECT_FALSE(info.fIcon) << c.id;
        EXPECT_EQ(info.xHotspot, c.x) << c.id;
        EXPECT_EQ(info.yHotspot, c.y) << c.id;
        // GetIconInfo hands over new bitmaps that the caller must delete. A monochrome cursor has
        // no colour bitmap.
        DeleteObject(info.hbmMask);
        if (info.hbmColor != NULL)
            DeleteObject(info.hbmColor);
    }
}
