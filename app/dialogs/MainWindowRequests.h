// MainWindowRequests.h - what the dialogs ask of the main window through its private messages.
//   AskToStopProcess, RequestHelpPage
#pragma once
#include <afxwin.h>

// The Stop button of the progress dialogs: asks "Do you really want to stop the current process?"; on Yes asks
// the main window to abort the running operation and closes the dialog through its cancel when the window agreed.
// No leaves everything running.
void AskToStopProcess(CDialog& dialog);

// Asks the main window to open the help page (the topic is the step's; the page is the same for every step).
void RequestHelpPage(WPARAM nTopic);
