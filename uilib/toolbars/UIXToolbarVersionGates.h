// The workspace data versions from which the combo and edit box buttons' archives carry their later fields.
// Storing and loading ask the same question, so that an archive holding more objects after such a button stays
// readable whatever the workspace says.
#pragma once
#include <afx.h>

namespace UIXToolbarGates {

// The context menu's resource id: a workspace of data version 0x60410 or later (the edit box's reading also
// skips 0x70000 when bSkip70000).
BOOL HasMenuResId(BOOL bSkip70000);
// The edit box's calculator mode: a workspace of data version above 0x6071F, not 0x70000.
BOOL HasCalculatorMode();
// The prompt and its colour: no workspace (the library's own current form) or a data major version above 20.
BOOL HasPrompt();

} // namespace UIXToolbarGates
