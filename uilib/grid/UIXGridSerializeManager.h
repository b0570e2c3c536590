// The grid's range serializer: it carries the selected ranges of a grid through the clipboard or a drag and
// drop, as whole rows (kind 1, "UIXGridCtrlFmt1") or as cell values (kind 2, "UIXGridCtrlFmt2", the
// default). Each grid owns one. This first cut holds the kind and the two clipboard formats.
//   CUIXGridSerializeManager
#pragma once
#include <afxwin.h>

class CUIXGridCtrl;

class CUIXGridSerializeManager : public CObject
{
public:
    enum { formatRows = 1, formatCells = 2 };

    // Registers the two clipboard formats when the first serializer of the process is made.
    explicit CUIXGridSerializeManager(CUIXGridCtrl* pOwnerGrid);
    virtual ~CUIXGridSerializeManager();

    // formatRows or formatCells; the grid itself never changes it.
    void SetClipboardFormatType(int nType) { FormatType = nType; }
    // The registered clipboard format of the current kind.
    virtual CLIPFORMAT GetClipboardFormat() const;

    // The clipboard format names (library statics).
    static const CString formatNameRows;
    static const CString formatNameCells;

    int FormatType;
    CUIXGridCtrl* OwnerGrid;

protected:
    static CLIPFORMAT clipboardFormatRows;
    static CLIPFORMAT clipboardFormatCells;
};
