/*
 * Holds the one definition of the recording manager's static records, which its instances share;
 * drawing starts switched on.
 */
#include "controls_testing.h"

IMPLEMENT_DYNCREATE(CRecordingManager, CUIXVisualManager)

std::vector<CRecordingManager::KeyCall> CRecordingManager::keys;
std::vector<CString> CRecordingManager::displays;
std::vector<CRecordingManager::BrowseCall> CRecordingManager::browseButtons;
int CRecordingManager::comboDropButtons = 0;
BOOL CRecordingManager::drawing = TRUE;
