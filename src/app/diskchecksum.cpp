/*
 * Reads a file's checksum on a worker thread and hands the result to its owner on the window's
 * thread. Start creates a job shared by both sides; the worker fills it in, wakes any waiter and
 * posts a call that leads to Adopt. Pending and Wait also adopt a finished job, so the result can
 * arrive before the posted call does. Drop cuts the tie to a job whose result is no longer wanted.
 */
#include "app/diskchecksum.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QCoreApplication>
#include <QThreadPool>

#include "app/progresswindow.h"

namespace vor {

// Mutex guards Done, Result and Stale, which the worker writes together. Cancelled and BytesRead
// are atomic because both threads use them without the lock.
struct TDiskChecksum::TJob {
    std::string FileName;
    TFileIdentity Identity;
    std::atomic<bool> Cancelled{false};
    std::atomic<std::uint64_t> BytesRead{0};
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Done = false;
    std::optional<std::uint64_t> Result;
    bool Stale = false;
    // Touched on the window's thread only; none once the owner dropped the job.
    TDiskChecksum* Owner = nullptr;
};

namespace {

// Between two looks at the progress window while waiting.
constexpr std::chrono::milliseconds kWaitStep{40};

TDiskChecksum::TStarter& Starter()
{
    static TDiskChecksum::TStarter starter;
    return starter;
}

// Threads of their own: a long reading must not hold up the pool other jobs share.
QThreadPool& Workers()
{
    static QThreadPool pool;
    return pool;
}

}  // namespace

void TDiskChecksum::SetStarter(TStarter starter) { Starter() = std::move(starter); }

TDiskChecksum::TDiskChecksum(std::function<void()> onKnown) : onKnown_(std::move(onKnown)) {}

TDiskChecksum::~TDiskChecksum() { Drop(); }

void TDiskChecksum::Start(const std::string& fileName, const TFileIdentity& identity)
{
    // The earlier job loses its owner first, so its late result cannot overwrite the state set
    // here.
    Drop();
    identity_ = identity;
    value_.reset();
    stale_ = false;
    auto job = std::make_shared<TJob>();
    job->FileName = fileName;
    job->Identity = identity;
    job->Owner = this;
    job_ = job;
    std::function<void()> run = [job] {
        const std::optional<std::uint64_t> sum = ReadFileChecksum(job->FileName, {&job->Cancelled, &job->BytesRead});
        // Written to while it was read, the file gave bytes of no one state of it.
        const bool stale = ReadFileIdentity(job->FileName) != job->Identity;
        {
            const std::lock_guard lock(job->Mutex);
            job->Done = true;
            job->Result = sum;
            job->Stale = stale;
        }
        job->Ended.notify_all();
        // The posted call holds only a weak reference and finds no Owner once the job was dropped
        // or already adopted, so onKnown_ does not run twice for one job. Without an application
        // object, the next Pending or Wait picks the result up.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [weak = std::weak_ptr<TJob>(job)] {
                    if (const std::shared_ptr<TJob> landed = weak.lock(); landed && landed->Owner)
                        landed->Owner->Adopt();
                },
                Qt::QueuedConnection);
    };
    if (Starter())
        Starter()(std::move(run));
    else
        Workers().start(std::move(run));
}

void TDiskChecksum::Set(std::optional<std::uint64_t> value)
{
    Drop();
    value_ = value;
    stale_ = false;
}

bool TDiskChecksum::Pending()
{
    // Adopting here means that a mere query can run onKnown_ before it returns.
    Adopt();
    return job_ != nullptr;
}

std::optional<std::uint64_t> TDiskChecksum::Value() const
{
    if (job_ || stale_)
        return std::nullopt;
    return value_;
}

bool TDiskChecksum::Wait(QWidget* parent)
{
    if (!Pending())
        return true;
    // The window answers events meanwhile: the job may land, or be dropped, under our feet.
    const std::shared_ptr<TJob> job = job_;
    std::optional<TProgressWindow> progress;
    for (;;) {
        {
            std::unique_lock lock(job->Mutex);
            if (job->Ended.wait_for(lock, kWaitStep, [&job] { return job->Done; }))
                break;
        }
        // Report can let events run that drop this job or destroy this object. Only the local job
        // is looked at before returning, so no member is touched then.
        if (job->Cancelled)
            return false;
        // Created only after a first step of 40 ms has passed without a result, so a quick reading
        // brings up no window.
        if (!progress)
            progress.emplace(parent, QStringLiteral("Reading the file to compare its bytes..."));
        if (!progress->Report(static_cast<std::int64_t>(job->BytesRead.load()), job->Identity.Size))
            return false;
    }
    if (job->Cancelled)
        return false;
    Adopt();
    return true;
}

bool TDiskChecksum::SameBytes(TDiskChecksum& other)
{
    return !Pending() && !other.Pending() && !stale_ && !other.stale_ && value_ == other.value_;
}

void TDiskChecksum::Drop()
{
    if (!job_)
        return;
    // The worker keeps its own reference, so the job outlives this reset until the reading
    // function is gone.
    job_->Cancelled = true;
    job_->Owner = nullptr;
    job_.reset();
}

void TDiskChecksum::Adopt()
{
    if (!job_)
        return;
    {
        // The lock must end before job_.reset() below, which may destroy the job and the mutex in
        // it.
        const std::lock_guard lock(job_->Mutex);
        if (!job_->Done)
            return;
        value_ = job_->Result;
        stale_ = job_->Stale;
    }
    job_->Owner = nullptr;
    job_.reset();
    // Called last, with job_ already empty, so the callback sees the new value and may call Start
    // again.
    if (onKnown_)
        onKnown_();
}

}  // namespace vor
