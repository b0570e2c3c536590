/*
 * Turns the chosen kind of range data into a clipboard format id; the ids are static and so shared
 * by the serializers of the process.
 */
#include "UIXGridSerializeManager.h"

CLIPFORMAT CUIXGridSerializeManager::clipboardFormatRows = 0;
CLIPFORMAT CUIXGridSerializeManager::clipboardFormatCells = 0;

CUIXGridSerializeManager::CUIXGridSerializeManager(CUIXGridCtrl* pOwnerGrid)
    : FormatType(formatCells), OwnerGrid(pOwnerGrid)
{
    // Zero means not registered yet; both ids are set together, so one test is enough.
    if (clipboardFormatRows == 0) {
        clipboardFormatRows = (CLIPFORMAT)::RegisterClipboardFormat(formatNameRows);
        clipboardFormatCells = (CLIPFORMAT)::RegisterClipboardFormat(formatNameCells);
    }
}

CUIXGridSerializeManager::~CUIXGridSerializeManager() = default;

CLIPFORMAT CUIXGridSerializeManager::GetClipboardFormat() const
{
    return FormatType == formatRows ? clipboardFormatRows : clipboardFormatCells;
}
