// The program's static objects and its entry point. They are built in this order before the entry function runs
// and destroyed in the reverse order at exit: the application object, then the named mutex that marks a running
// copy (closed before the application object goes).
#include "InstanceMarker.h"
#include "TarnwickApp.h"

CTarnwickApp theApp;
CInstanceMarker theInstanceMarker;

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
