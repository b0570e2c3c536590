// The menu sounds: one worker thread that polls a shared request every 5 ms and plays the system's menu sound
// aliases, so that PlaySound never holds up the window thread.
#include "UIXPopupMenu.h"

#include <mmsystem.h>
#include <process.h>

#include <atomic>

BOOL(WINAPI* g_pfnPlayMenuSoundAlias)(LPCTSTR lpszSound, HMODULE hModule, DWORD dwFlags) = ::PlaySound;

namespace {

// -2 no thread yet, -1 the thread is to stop, 0 idle, 1 the command sound, 2 the popup sound.
std::atomic<int> s_menuSoundState(-2);
HANDLE s_hMenuSoundThread = NULL;
const DWORD kPollMilliseconds = 5;

// Guards the start of the thread; a function-local static, so it goes first at exit.
CRITICAL_SECTION& MenuSoundLock()
{
    struct Lock
    {
        Lock() { ::InitializeCriticalSection(&section); }
        ~Lock() { ::DeleteCriticalSection(&section); }
        CRITICAL_SECTION section;
    };
    static Lock lock;
    return lock.section;
}

unsigned __stdcall MenuSoundThread(void*)
{
    int nState;
    while ((nState = s_menuSoundState.load()) != -1) {
        if (nState == 1 || nState == 2) {
            g_pfnPlayMenuSoundAlias(nState == 1 ? _T("MenuCommand") : _T("MenuPopup"), NULL,
                                    SND_ALIAS | SND_NODEFAULT | SND_NOWAIT);
            // A request made while the sound played is dropped here: requests do not queue.
            s_menuSoundState.store(0);
        }
        ::Sleep(kPollMilliseconds);
    }
    g_pfnPlayMenuSoundAlias(NULL, NULL, SND_PURGE);
    return 0;
}

} // namespace

void PlayMenuSound(int nSound)
{
    if (!CUIXPopupMenu::MenuSounds)
        return;
    if (s_menuSoundState.load() == -2) {
        if (nSound == -1)
            return;
        CRITICAL_SECTION& lock = MenuSoundLock();
        ::EnterCriticalSection(&lock);
        if (s_menuSoundState.load() == -2) {
            s_hMenuSoundThread = (HANDLE)_beginthreadex(NULL, 0, MenuSoundThread, NULL, 0, NULL);
            if (s_hMenuSoundThread != NULL) {
                ::SetThreadPriority(s_hMenuSoundThread, THREAD_PRIORITY_BELOW_NORMAL);
                s_menuSoundState.store(nSound);
            }
        }
        ::LeaveCriticalSection(&lock);
        return;
    }
    s_menuSoundState.store(nSound);
    if (nSound == -1 && s_hMenuSoundThread != NULL) {
        ::CloseHandle(s_hMenuSoundThread);
        s_hMenuSoundThread = NULL;
    }
}

HANDLE GetMenuSoundThread()
{
    return s_hMenuSoundThread;
}
