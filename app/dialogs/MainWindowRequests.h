// MainWindowRequests.h - what the dialogs ask of the main window through its private messages, beside the
// progress windows' abort (ProgressWindow.h).
//   RequestHelpPage
#pragma once
#include <afxwin.h>

// Asks the main window to open the help page (the topic is the step's; the page is the same for every step).
void RequestHelpPage(WPARAM nTopic);
