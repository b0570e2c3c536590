// An owner-drawn combo box of font names with a small glyph of each font's type before its name. Inside a
// toolbar combo button it shows the button's items, which it does not own; alone (in a dialog) it lists the
// fonts itself and owns copies of their descriptions.
//   CUIXFontComboBox
#pragma once
#include "UIXComboBox.h"
#include "UIXToolBarImages.h"

class CUIXFontComboBox : public CUIXComboBox
{
    DECLARE_DYNAMIC(CUIXFontComboBox)
public:
    // Pixels from an item's left edge to its text when it has a glyph column.
    static const int kTextIndent = 22;

    CUIXFontComboBox();
    virtual ~CUIXFontComboBox();

    // Outside a toolbar only: lists the fonts of the filters; FALSE in a toolbar.
    BOOL Setup(int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
               BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

    CUIXToolBarImages glyphs;
    BOOL toolbarMode;
    // Between PreCreateWindow and WM_CREATE.
    BOOL creating;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    void Init();
    void DeleteItemRecords();
    void LoadGlyphs();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
