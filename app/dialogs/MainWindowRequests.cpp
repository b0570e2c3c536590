#include "MainWindowRequests.h"

#include "AppServices.h"
#include "CorvaneMessages.h"
#include "resource.h"

void AskToStopProcess(CDialog& dialog)
{
    if (AppMessageBox(IDS_MSG_CONFIRM_STOP, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd->SendMessage(UWM_ABORT_PROCESS) != 0)
        dialog.OnCancel();
}

void RequestHelpPage(WPARAM nTopic)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(UWM_OPEN_HELP, nTopic);
}
