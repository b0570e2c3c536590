// The random walk through the guide's frames (tests/uilib/walk/walk_engine.h), for any seed and any length: each
// step is printed as it runs, then every fault found and the sequence that replays the walk. A failing sequence
// is replayed (and shortened by hand, dropping steps) with --replay.
//   tools/wine-run build/x64/bench/bench_walk.exe sdi|mdi [--seed N] [--steps M] [--seeds K] [--replay "<steps>"]
//                                                  [--avoid op,op] [--go-on] [--no-display]
// --seeds K walks K seeds from N on, one after another; --go-on keeps walking after a fault; --avoid leaves the
// named operations out of the random choice; --no-display leaves out the reading of the X display after each step
// (to tell what that reading costs). The exit code is the number of faults found. Run with Wine's heap
// checks (WINEDEBUG=warn+heap in the environment), a use of freed memory shows as an access violation of its step.
#include "walk_engine.h"

#include <afxole.h>
#include <afxwin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

class CWalkBenchApp : public CWinApp
{
};
CWalkBenchApp theWalkBenchApp;

void Usage()
{
    printf("usage: bench_walk sdi|mdi [--seed N] [--steps M] [--seeds K] [--replay \"<steps>\"] [--avoid op,op] "
           "[--go-on] [--no-display]\noperations:");
    for (const std::string& name : walk::OperationNames(walk::FrameKind::Mdi))
        printf(" %s", name.c_str());
    printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (strcmp(argv[1], "sdi") != 0 && strcmp(argv[1], "mdi") != 0)) {
        Usage();
        return 1;
    }
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0)) {
        printf("bench_walk: the class library did not start\n");
        return 1;
    }
    // As the guide's programs do before they make their frames: the grid and the planner register as drop targets.
    if (!AfxOleInit()) {
        printf("bench_walk: OLE did not start\n");
        return 1;
    }
    walk::Options options;
    options.kind = strcmp(argv[1], "sdi") == 0 ? walk::FrameKind::Sdi : walk::FrameKind::Mdi;
    int nSeeds = 1;
    for (int i = 2; i < argc; i++) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--seed") {
            options.seed = (unsigned)strtoul(value, NULL, 10);
            i++;
        } else if (arg == "--steps") {
            options.steps = atoi(value);
            i++;
        } else if (arg == "--seeds") {
            nSeeds = atoi(value);
            i++;
        } else if (arg == "--replay") {
            options.replay = value;
            i++;
        } else if (arg == "--avoid") {
            std::stringstream in(value);
            std::string name;
            while (std::getline(in, name, ','))
                options.avoid.push_back(name);
            i++;
        } else if (arg == "--go-on") {
            options.stopAtFault = false;
        } else if (arg == "--no-display") {
            options.readDisplay = false;
        } else {
            Usage();
            return 1;
        }
    }
    options.print = [](const std::string& line) {
        printf("%s\n", line.c_str());
        fflush(stdout);
    };
    // With Wine's heap checks (WINEDEBUG=warn+heap) freed blocks are filled, so a use of a deleted object faults:
    // the walk tells every access violation of a step as a fault of that step.
    const char* lpszDebug = getenv("WINEDEBUG");
    printf("heap checks %s\n", lpszDebug != NULL && strstr(lpszDebug, "heap") != NULL && strstr(lpszDebug, "-heap") == NULL
                                   ? "on"
                                   : "off (WINEDEBUG=warn+heap turns them on)");
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    int nFaults = 0, nSteps = 0, nDraws = 0;
    std::map<std::string, int> ran, refused;
    const unsigned nFirst = options.seed;
    for (int s = 0; s < (options.replay.empty() ? nSeeds : 1); s++) {
        options.seed = nFirst + (unsigned)s;
        printf("== %s seed %u, %d steps\n", argv[1], options.seed, options.replay.empty() ? options.steps : -1);
        const DWORD dwStart = ::GetTickCount();
        const walk::Result result = walk::Run(options);
        nSteps += (int)result.steps.size();
        nFaults += (int)result.faults.size();
        nDraws += result.draws;
        for (const auto& entry : result.ranByOperation)
            ran[entry.first] += entry.second;
        for (const auto& entry : result.refusedByOperation)
            refused[entry.first] += entry.second;
        printf("== seed %u: %d steps run, %d skipped, %d faults, %.1f s\n", options.seed, (int)result.steps.size(),
               result.skipped, (int)result.faults.size(), (::GetTickCount() - dwStart) / 1000.0);
        for (const std::string& fault : result.faults)
            printf("FAULT %s\n", fault.c_str());
        printf("replay: %s\n", result.Sequence().c_str());
        fflush(stdout);
    }
    // How the random draws fell: each operation's share of the steps run, and of the draws refused.
    int nRan = 0, nRefused = 0;
    for (const auto& entry : ran)
        nRan += entry.second;
    for (const auto& entry : refused)
        nRefused += entry.second;
    if (nDraws > 0) {
        printf("== draws: %d, %d refused (%.1f%%); by operation, %% of the steps run (refused draws):\n", nDraws,
               nRefused, 100.0 * nRefused / nDraws);
        std::set<std::string> names;
        for (const auto& entry : ran)
            names.insert(entry.first);
        for (const auto& entry : refused)
            names.insert(entry.first);
        for (const std::string& name : names)
            printf("   %-10s %5.1f%% (%d refused)\n", name.c_str(), nRan ? 100.0 * ran[name] / nRan : 0.0,
                   refused[name]);
    }
    printf("== all: %d steps, %d faults\n", nSteps, nFaults);
    return nFaults;
}
