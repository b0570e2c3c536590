// ParallelFileWriter.h - many small files written by a few threads at once.
// Classes: CParallelFileWriter.
//
// Creating a file costs far more than writing a few hundred bytes into it (on Wine every creation, every first write
// and every close is a round trip to the server, besides the lookups of the path), and the column-information pass
// writes one small file per object. Its files are therefore written by a few threads while the pass builds the next
// ones. The writer holds a bounded number of files not yet written, so memory stays small however many objects there
// are; where no thread can be started, every file is written at once by the caller's thread.
//
// Failures: the first failure in the order the files were added is the one reported. Once a file has failed no new
// file is started and Add answers false, so the caller stops building files nobody will read.
#pragma once
#include <windows.h>

#include <afxstr.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CParallelFileWriter
{
public:
    // Writes one file whole: true, or false with a reason (strError may stay empty when there is none to give).
    typedef std::function<bool(const CString& strPath, const std::vector<BYTE>& image, CString& strError)> WriteFile;

    // nThreads 0 chooses from the number of processors (at most kMaxThreads); 1 writes every file on the caller's
    // thread as it is added.
    explicit CParallelFileWriter(WriteFile write, UINT nThreads = 0);
    // Waits for the files still queued.
    ~CParallelFileWriter();

    CParallelFileWriter(const CParallelFileWriter&) = delete;
    CParallelFileWriter& operator=(const CParallelFileWriter&) = delete;

    // Queues a file (waiting while too many are queued); false once a file has failed.
    bool Add(const CString& strPath, std::vector<BYTE> image);

    // Waits until every queued file is written; true when all were, else false with the path and the reason of the
    // first failure in the order of Add. The writer takes no files after this.
    bool Finish(CString& strFailedPath, CString& strError);

    static const UINT kMaxThreads = 4;
    // Files queued but not yet taken by a thread, at most.
    static const size_t kMaxQueued = 64;

private:
    struct ST_Job
    {
        size_t nOrder;
        CString strPath;
        std::vector<BYTE> image;
    };

    void Work();
    void Write(ST_Job& job);
    void StopThreads();

    WriteFile m_Write;
    std::mutex m_Lock;
    std::condition_variable m_JobQueued;
    std::condition_variable m_JobTaken;
    std::deque<ST_Job> m_Queue;
    std::vector<std::thread> m_Threads;
    UINT m_nWantedThreads;
    size_t m_nAdded = 0;
    bool m_bClosing = false;
    bool m_bFailed = false;
    size_t m_nFailedOrder = 0;     // of the first failure by order, while m_bFailed
    CString m_strFailedPath;
    CString m_strError;
};
