// Synchronisation objects: a critical section held by one thread keeps another waiting until it is left.
#include "afx_testing.h"

#include <afxmt.h>

#include <gtest/gtest.h>

namespace {

struct SharedState {
    CCriticalSection section;
    CEvent workerWaiting{FALSE, TRUE};
    volatile LONG entered = 0;
};

DWORD WINAPI EnterAndRecord(LPVOID parameter)
{
    SharedState* state = static_cast<SharedState*>(parameter);
    state->workerWaiting.SetEvent();
    CSingleLock lock(&state->section, TRUE);
    InterlockedExchange(&state->entered, 1);
    return 0;
}

TEST(Sync, CriticalSectionKeepsTheSecondThreadWaiting)
{
    SharedState state;
    CSingleLock lock(&state.section, TRUE);
    ASSERT_TRUE(lock.IsLocked());
    HANDLE worker = CreateThread(NULL, 0, EnterAndRecord, &state, 0, NULL);
    ASSERT_NE(worker, (HANDLE)NULL);
    ASSERT_EQ(WaitForSingleObject(state.workerWaiting, 5000), WAIT_OBJECT_0);
    // The worker is past its signal and at the lock; it cannot get in while we hold the section.
    EXPECT_EQ(WaitForSingleObject(worker, 200), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(state.entered, 0);
    EXPECT_TRUE(lock.Unlock());
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_EQ(WaitForSingleObject(worker, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(state.entered, 1);
    CloseHandle(worker);
}

// A thread start routine is stdcall on 32-bit Windows, which a lambda cannot be.
DWORD WINAPI TakeAndReleaseMutex(LPVOID p)
{
    HANDLE h = static_cast<HANDLE>(p);
    DWORD r = WaitForSingleObject(h, 1000);
    if (r == WAIT_OBJECT_0)
        ReleaseMutex(h);
    return r;
}

TEST(Sync, SingleLockUnlocksWhenItGoes)
{
    CMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    // Taken back by another thread only if the scope released it.
    HANDLE other = CreateThread(NULL, 0, TakeAndReleaseMutex, static_cast<HANDLE>(mutex), 0, NULL);
    ASSERT_EQ(WaitForSingleObject(other, 5000), WAIT_OBJECT_0);
    DWORD result = 99;
    GetExitCodeThread(other, &result);
    EXPECT_EQ(result, static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(other);
}

TEST(Sync, RuntimeClassesAreSyncObjects)
{
    CCriticalSection section;
    CEvent event;
    EXPECT_TRUE(section.IsKindOf(RUNTIME_CLASS(CSyncObject)));
    EXPECT_TRUE(event.IsKindOf(RUNTIME_CLASS(CSyncObject)));
    EXPECT_FALSE(event.IsKindOf(RUNTIME_CLASS(CCriticalSection)));
}

} // namespace
