#include "computer/wavefront/field_worker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// A hint to the processor that this thread is waiting on another.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// One thread for the whole run. After a job it keeps watching for the next one for a while,
// since a game between computers asks at once, and then sleeps until woken.
class TWorker {
  public:
    TWorker() : thread_([this] { Loop(); }) {}
    ~TWorker() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // Wakes the worker only if it sleeps: it either sees the job when it last looks before
    // sleeping, or has said that it sleeps before this looks.
    // The job is kept by its address until the worker is done with it, so it comes by reference.
    void Post(const TPartTask& job) { // clazy:exclude=function-args-by-value
        job_ = &job;
        state_.store(Posted);
        if (sleeping_.load()) {
            { const std::lock_guard lock(mutex_); }
            wake_.notify_one();
        }
    }

    // Takes the job back if the worker has not begun it, or waits until it is done.
    void Finish() {
        int expected = Posted;
        if (state_.compare_exchange_strong(expected, Idle, std::memory_order_acquire)) {
            (*job_)(1);
            return;
        }
        // The worker started and finishes about when this thread does; should they share a
        // processor, let it run.
        for (int spin = 0; state_.load(std::memory_order_acquire) != Done; ++spin) {
            if (spin < 4096)
                Pause();
            else
                std::this_thread::yield();
        }
        state_.store(Idle, std::memory_order_relaxed);
    }

  private:
    enum { Idle, Posted, Running, Done };

    bool Claim() {
        int expected = Posted;
        return state_.compare_exchange_strong(expected, Running, std::memory_order_acquire);
    }

    void Loop() {
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + WorkerWatch;
            bool claimed = false;
            for (uint32_t spin = 1; !claimed; ++spin) {
                if (state_.load(std::memory_order_relaxed) == Posted) claimed = Claim();
                Pause();
                if (spin % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
            }
            if (!claimed) {
                std::unique_lock lock(mutex_);
                sleeping_.store(true);
                wake_.wait(lock, [&] { return stop_ || state_.load() == Posted; });
                sleeping_.store(false);
                if (stop_) return;
                lock.unlock();
                if (!Claim()) continue;
            }
            (*job_)(1);
            state_.store(Done, std::memory_order_release);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<int> state_{Idle};
    std::atomic<bool> sleeping_{false};
    bool stop_ = false; // guarded by mutex_
    const TPartTask* job_ = nullptr;
    std::thread thread_;
};

} // namespace

bool HasSecondProcessor() {
    static const bool second = [] {
#ifdef __linux__
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set) >= 2;
#endif
        return std::thread::hardware_concurrency() >= 2;
    }();
    return second;
}

bool RunOnTwoThreads(TPartTask task) {
    static TWorker worker;
    static std::atomic<bool> taken{false};
    if (taken.exchange(true, std::memory_order_acquire)) return false;
    worker.Post(task);
    task(0);
    worker.Finish();
    taken.store(false, std::memory_order_release);
    return true;
}
