// A wall-clock sampling profiler for the benchmarks: a thread stops the measured thread about every millisecond,
// walks its stack with the unwind tables and writes one line per sample, innermost frame first. Where the tables
// end (in the system's own code, which under Wine runs on the program's stack or on a stack of its own, and at the
// entry of a call from the system into the program, a window procedure called from inside a system call) the walk
// goes on from the program's registers at the system call, or from the next return address above on the stack (a
// stale one now and then: read a caller seen in few samples with care). A frame in the program itself is written
// as "exe+RVA" (tools/profile_report.py turns it into a function name); a frame in a system library as
// "module!export+offset", the nearest export below it. Waits on the window server show as
// samples in the system call that waits, so the file tells where the wall clock went, not only the processor.
//
// Set BENCH_PROFILE to a file name (in Windows form) to profile a whole benchmark run.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class SamplingProfiler
{
public:
    // Starts sampling the calling thread when BENCH_PROFILE names a file; the file is written at exit.
    static void StartFromEnvironment()
    {
        char path[MAX_PATH] = {};
        if (::GetEnvironmentVariableA("BENCH_PROFILE", path, MAX_PATH) == 0)
            return;
        static SamplingProfiler profiler;
        profiler.m_path = path;
        profiler.Reserve();
#if defined(_M_X64) || defined(__x86_64__)
        profiler.FindStacks();
        profiler.FindCallbackDispatcher();
#endif
        ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &profiler.m_target,
                          0, FALSE, DUPLICATE_SAME_ACCESS);
        profiler.m_thread = ::CreateThread(NULL, 0, &SamplingProfiler::Run, &profiler, 0, NULL);
        ::SetThreadPriority(profiler.m_thread, THREAD_PRIORITY_TIME_CRITICAL);
        atexit([] { profiler.Stop(); });
    }

private:
#if defined(_M_X64) || defined(__x86_64__)
    static const int kMaxFrames = 48;

    // Every sample goes into room taken once, here: a profiler that allocated as it sampled would change how the
    // measured thread's heap grows and shrinks, and with it what is measured.
    void Reserve()
    {
        m_frames.reserve(kMaxSampledFrames);
        m_sampleEnds.reserve(kMaxSampledFrames / 4);
    }

    void Stop()
    {
        if (m_thread == NULL)
            return;
        m_stop = 1;
        ::WaitForSingleObject(m_thread, INFINITE);
        ::CloseHandle(m_thread);
        m_thread = NULL;
        FILE* file = fopen(m_path.c_str(), "w");
        if (file == NULL)
            return;
        size_t nStart = 0;
        for (size_t nEnd : m_sampleEnds) {
            for (size_t i = nStart; i < nEnd; i++)
                fprintf(file, "%s ", Describe(m_frames[i]).c_str());
            fputc('\n', file);
            nStart = nEnd;
        }
        fclose(file);
    }

    static DWORD WINAPI Run(LPVOID pParam)
    {
        SamplingProfiler* pThis = (SamplingProfiler*)pParam;
        while (!pThis->m_stop) {
            ::Sleep(1);
            if (::SuspendThread(pThis->m_target) == (DWORD)-1)
                break;
            // Nothing here may take a lock the stopped thread could hold (the heap's above all).
            CONTEXT context = {};
            context.ContextFlags = CONTEXT_FULL;
            DWORD64 frames[kMaxFrames];
            int nFrames = 0;
            if (::GetThreadContext(pThis->m_target, &context))
                nFrames = pThis->Walk(context, frames);
            ::ResumeThread(pThis->m_target);
            if (nFrames > 0 && pThis->m_frames.size() + nFrames <= pThis->m_frames.capacity() &&
                pThis->m_sampleEnds.size() < pThis->m_sampleEnds.capacity()) {
                pThis->m_frames.insert(pThis->m_frames.end(), frames, frames + nFrames);
                pThis->m_sampleEnds.push_back(pThis->m_frames.size());
            }
        }
        return 0;
    }

    // The measured thread's own stack, and where Wine keeps the program's registers while the thread runs inside the
    // system (Wine 8 on x86-64: the TEB's pointer at 0x328 to the frame of the current system call, which holds
    // the program's rip at 0x70, rsp at 0x88 and rbp at 0x98, in the thread's stack of the system's side). Called
    // on the measured thread.
    void FindStacks()
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
        const BYTE* pTeb = (const BYTE*)NtCurrentTeb();
#pragma GCC diagnostic pop
        m_stackBase = (DWORD64)((const NT_TIB*)pTeb)->StackBase;
        MEMORY_BASIC_INFORMATION info = {};
        if (::VirtualQuery(&info, &info, sizeof(info)) != 0)
            m_stackLow = (DWORD64)info.AllocationBase;
        m_syscallFrameSlot = (const DWORD64*)(pTeb + 0x328);
        const DWORD64 frame = *m_syscallFrameSlot;
        if (frame != 0 && ::VirtualQuery((LPCVOID)frame, &info, sizeof(info)) != 0 && info.State == MEM_COMMIT) {
            m_systemStackHigh = (DWORD64)info.BaseAddress + info.RegionSize;
            m_systemStackLow = std::max((DWORD64)info.AllocationBase, m_systemStackHigh - 1024 * 1024);
        }
    }

    bool OnOwnStack(DWORD64 rsp) const { return rsp >= m_stackLow && rsp < m_stackBase; }

    // The program's registers at the system call the thread is in; false when they cannot be found.
    bool LeaveSystem(CONTEXT& context) const
    {
        const DWORD64 frame = m_syscallFrameSlot != NULL ? *m_syscallFrameSlot : 0;
        if (frame < m_systemStackLow || frame + 0xa0 > m_systemStackHigh)
            return false;
        const DWORD64* pFrame = (const DWORD64*)frame;
        if (!OnOwnStack(pFrame[0x88 / 8]))
            return false;
        context.Rip = pFrame[0x70 / 8];
        context.Rsp = pFrame[0x88 / 8];
        context.Rbp = pFrame[0x98 / 8];
        return true;
    }

    // Where ntdll's entry point of calls from the system into the program (a window procedure called by a message
    // sent from inside a system call, say) begins and ends: the unwind tables lead no further from it.
    void FindCallbackDispatcher()
    {
        const DWORD64 entry = (DWORD64)::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "KiUserCallbackDispatcher");
        if (entry == 0)
            return;
        DWORD64 imageBase = 0;
        if (PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(entry, &imageBase, NULL)) {
            m_dispatcherBegin = imageBase + pFunction->BeginAddress;
            m_dispatcherEnd = imageBase + pFunction->EndAddress;
        } else {
            m_dispatcherBegin = entry;
            m_dispatcherEnd = entry + 0x100;
        }
    }

    // Whether the address follows a call instruction inside a function the unwind tables know: a return address.
    // (Only the unwind tables are asked: the loader's lock may be held by the stopped thread.)
    static bool FollowsCall(DWORD64 address)
    {
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(address, &imageBase, NULL);
        if (pFunction == NULL || address < imageBase + pFunction->BeginAddress + 6)
            return false;
        const BYTE* p = (const BYTE*)address;
        // call rel32; call [rip+disp32]; call reg; call [reg+disp8]; call [reg+disp32]; call [reg]
        if (p[-5] == 0xE8 || (p[-6] == 0xFF && p[-5] == 0x15))
            return true;
        if (p[-2] == 0xFF && (p[-1] & 0xF8) == 0xD0)
            return true;
        if (p[-3] == 0xFF && (p[-2] & 0xF8) == 0x50)
            return true;
        if (p[-6] == 0xFF && (p[-5] & 0xF8) == 0x90)
            return true;
        return p[-2] == 0xFF && (p[-1] & 0xF8) == 0x10;
    }

    // The first return address on the stack above context.Rsp (within 64 KB), taken as the next frame: for a
    // call into the program from the system, the return into the stub of the system call, which lies above the
    // call's arguments; for code the unwind tables do not know (the system's own, called on the program's stack),
    // the return into the code that called it. False when none is found.
    bool SkipToReturn(CONTEXT& context) const
    {
        const DWORD64 limit = std::min(m_stackBase, context.Rsp + 64 * 1024);
        for (DWORD64 slot = context.Rsp; slot + 8 <= limit; slot += 8) {
            const DWORD64 value = *(const DWORD64*)slot;
            if (value >= m_dispatcherBegin && value < m_dispatcherEnd)
                continue;
            if (FollowsCall(value)) {
                context.Rip = value;
                context.Rsp = slot + 8;
                return true;
            }
        }
        return false;
    }

    int Walk(CONTEXT& context, DWORD64* frames) const
    {
        int n = 0;
        // A thread stopped inside the system runs on the system's stack: its stack is the program's from the
        // system call on, the call's frame named by the system call's stub.
        if (!OnOwnStack(context.Rsp) && !LeaveSystem(context))
            return 0;
        while (n < kMaxFrames && context.Rip != 0) {
            frames[n++] = context.Rip;
            if (context.Rip >= m_dispatcherBegin && context.Rip < m_dispatcherEnd) {
                if (!SkipToReturn(context))
                    break;
                continue;
            }
            DWORD64 imageBase = 0;
            PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(context.Rip, &imageBase, NULL);
            if (pFunction == NULL) {
                // A leaf function of the program has the return address on top of the stack; other code is the
                // system's, run on this stack, whose frames the tables do not describe.
                if (context.Rsp + 8 > m_stackBase)
                    break;
                const DWORD64 top = *(const DWORD64*)context.Rsp;
                if (FollowsCall(top)) {
                    context.Rip = top;
                    context.Rsp += 8;
                } else if (!SkipToReturn(context)) {
                    break;
                }
                continue;
            }
            PVOID pHandlerData = NULL;
            DWORD64 establisher = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, pFunction, &context, &pHandlerData,
                               &establisher, NULL);
            if (context.Rsp > m_stackBase)
                break;
        }
        return n;
    }

    std::string Describe(DWORD64 address)
    {
        HMODULE hModule = NULL;
        if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                  (LPCSTR)address, &hModule))
            return "?";
        const DWORD64 rva = address - (DWORD64)hModule;
        char buffer[512];
        if (hModule == ::GetModuleHandleA(NULL)) {
            snprintf(buffer, sizeof(buffer), "exe+%llx", (unsigned long long)rva);
            return buffer;
        }
        char name[MAX_PATH] = {};
        ::GetModuleFileNameA(hModule, name, MAX_PATH);
        const char* pBase = strrchr(name, '\\');
        std::string strExport;
        DWORD64 exportRva = 0;
        NearestExport(hModule, rva, strExport, exportRva);
        snprintf(buffer, sizeof(buffer), "%s!%s+%llx", pBase != NULL ? pBase + 1 : name, strExport.c_str(),
                 (unsigned long long)(rva - exportRva));
        return buffer;
    }

    // The export of the module whose address is the nearest at or below rva ("" and 0 when none).
    void NearestExport(HMODULE hModule, DWORD64 rva, std::string& strName, DWORD64& exportRva)
    {
        std::map<DWORD, std::string>& exports = m_exports[hModule];
        if (exports.empty()) {
            exports[0] = "";
            const BYTE* pBase = (const BYTE*)hModule;
            const IMAGE_NT_HEADERS* pNt = (const IMAGE_NT_HEADERS*)(pBase + ((const IMAGE_DOS_HEADER*)pBase)->e_lfanew);
            const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
            if (dir.VirtualAddress != 0) {
                const IMAGE_EXPORT_DIRECTORY* pDir = (const IMAGE_EXPORT_DIRECTORY*)(pBase + dir.VirtualAddress);
                const DWORD* pNames = (const DWORD*)(pBase + pDir->AddressOfNames);
                const WORD* pOrdinals = (const WORD*)(pBase + pDir->AddressOfNameOrdinals);
                const DWORD* pFunctions = (const DWORD*)(pBase + pDir->AddressOfFunctions);
                for (DWORD i = 0; i < pDir->NumberOfNames; i++)
                    exports[pFunctions[pOrdinals[i]]] = (const char*)(pBase + pNames[i]);
            }
        }
        auto it = exports.upper_bound((DWORD)rva);
        --it;
        strName = it->second;
        exportRva = it->first;
    }

    std::string m_path;
    HANDLE m_target = NULL;
    HANDLE m_thread = NULL;
    volatile LONG m_stop = 0;
    DWORD64 m_stackBase = ~0ULL;      // the top of the measured thread's stack
    DWORD64 m_stackLow = 0;           // and its lowest address
    const DWORD64* m_syscallFrameSlot = NULL;
    DWORD64 m_systemStackLow = 0;     // the thread's stack on the system's side
    DWORD64 m_systemStackHigh = 0;
    DWORD64 m_dispatcherBegin = 0;    // ntdll's KiUserCallbackDispatcher
    DWORD64 m_dispatcherEnd = 0;
    static const size_t kMaxSampledFrames = 8 * 1024 * 1024;
    std::vector<DWORD64> m_frames;          // the frames of every sample, one after another
    std::vector<size_t> m_sampleEnds;       // where each sample's frames end in m_frames
    std::map<HMODULE, std::map<DWORD, std::string>> m_exports;
#else
    // The 32-bit build measures without the profiler.
    void Reserve() {}
    void Stop() {}
    static DWORD WINAPI Run(LPVOID) { return 0; }
    std::string m_path;
    HANDLE m_target = NULL;
    HANDLE m_thread = NULL;
#endif
};
