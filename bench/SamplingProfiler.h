// A wall-clock sampling profiler for the benchmarks: a thread stops the measured thread about every millisecond,
// walks its stack with the unwind tables and writes one line per sample, innermost frame first. A frame in the
// program itself is written as "exe+RVA" (tools/profile_report.py turns it into a function name); a frame in a
// system library as "module!export+offset", the nearest export below it. Waits on the window server show as
// samples in the system call that waits, so the file tells where the wall clock went, not only the processor.
//
// Set BENCH_PROFILE to a file name (in Windows form) to profile a whole benchmark run.
#pragma once
#include <windows.h>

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
                nFrames = Walk(context, frames);
            ::ResumeThread(pThis->m_target);
            if (nFrames > 0 && pThis->m_frames.size() + nFrames <= pThis->m_frames.capacity() &&
                pThis->m_sampleEnds.size() < pThis->m_sampleEnds.capacity()) {
                pThis->m_frames.insert(pThis->m_frames.end(), frames, frames + nFrames);
                pThis->m_sampleEnds.push_back(pThis->m_frames.size());
            }
        }
        return 0;
    }

    static int Walk(CONTEXT& context, DWORD64* frames)
    {
        int n = 0;
        while (n < kMaxFrames && context.Rip != 0) {
            frames[n++] = context.Rip;
            DWORD64 imageBase = 0;
            PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(context.Rip, &imageBase, NULL);
            if (pFunction == NULL) {
                // A leaf function: the return address is on top of the stack.
                context.Rip = *(DWORD64*)context.Rsp;
                context.Rsp += 8;
                continue;
            }
            PVOID pHandlerData = NULL;
            DWORD64 establisher = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, pFunction, &context, &pHandlerData,
                               &establisher, NULL);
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
