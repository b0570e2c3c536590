/*
 * Passes a help topic to the main window, if one exists.
 */
#include "MainWindowRequests.h"

#include "CorvaneMessages.h"

void RequestHelpPage(WPARAM nTopic)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(UWM_OPEN_HELP, nTopic);
}
