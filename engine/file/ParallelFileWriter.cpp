#include "ParallelFileWriter.h"

#include <exception>
#include <utility>

namespace {

UINT ThreadsForProcessors()
{
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    UINT nProcessors = info.dwNumberOfProcessors != 0 ? info.dwNumberOfProcessors : 1;
    return nProcessors < CParallelFileWriter::kMaxThreads ? nProcessors : CParallelFileWriter::kMaxThreads;
}

}  // namespace

CParallelFileWriter::CParallelFileWriter(WriteFile write, UINT nThreads)
    : m_Write(std::move(write)), m_nWantedThreads(nThreads != 0 ? nThreads : ThreadsForProcessors())
{
    // One thread is the caller's own: files are then written as they are added.
    if (m_nWantedThreads == 1)
        m_nWantedThreads = 0;
}

CParallelFileWriter::~CParallelFileWriter()
{
    StopThreads();
}

bool CParallelFileWriter::Add(const CString& strPath, std::vector<BYTE> image)
{
    ST_Job job{0, strPath, std::move(image)};
    bool bInline = false;
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        if (m_bFailed || m_bClosing)
            return false;
        job.nOrder = m_nAdded++;
        // Threads are started as files come, up to the number wanted: a pass of two files starts two threads.
        if (m_Threads.size() < m_nWantedThreads && m_Threads.size() < m_nAdded) {
            try {
                m_Threads.emplace_back([this]() { Work(); });
            } catch (const std::exception&) {
                m_nWantedThreads = (UINT)m_Threads.size();  // no further attempt
            }
        }
        if (m_Threads.empty()) {
            bInline = true;
        } else {
            m_JobTaken.wait(lock, [this]() { return m_Queue.size() < kMaxQueued; });
            m_Queue.push_back(std::move(job));
            m_JobQueued.notify_one();
        }
    }
    if (bInline)
        Write(job);
    std::lock_guard<std::mutex> lock(m_Lock);
    return !m_bFailed;
}

bool CParallelFileWriter::Finish(CString& strFailedPath, CString& strError)
{
    StopThreads();
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_bFailed)
        return true;
    strFailedPath = m_strFailedPath;
    strError = m_strError;
    return false;
}

void CParallelFileWriter::StopThreads()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_bClosing = true;
        m_JobQueued.notify_all();
    }
    for (std::thread& thread : m_Threads) {
        if (thread.joinable())
            thread.join();
    }
}

void CParallelFileWriter::Work()
{
    for (;;) {
        ST_Job job;
        {
            std::unique_lock<std::mutex> lock(m_Lock);
            m_JobQueued.wait(lock, [this]() { return !m_Queue.empty() || m_bClosing; });
            if (m_Queue.empty())
                return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
            m_JobTaken.notify_one();
            // After a failure only files added before the failed one are still written: one of them may fail too,
            // and the first failure by order is the one to report.
            if (m_bFailed && job.nOrder > m_nFailedOrder)
                continue;
        }
        Write(job);
    }
}

void CParallelFileWriter::Write(ST_Job& job)
{
    CString strError;
    if (m_Write(job.strPath, job.image, strError))
        return;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_bFailed && job.nOrder > m_nFailedOrder)
        return;
    m_bFailed = true;
    m_nFailedOrder = job.nOrder;
    m_strFailedPath = job.strPath;
    m_strError = strError;
}
