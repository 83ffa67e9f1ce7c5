#include "computer/field_worker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

bool TwoProcessors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set) >= 2;
#endif
    return std::thread::hardware_concurrency() >= 2;
}

// A hint to the processor that this thread is waiting on another.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

struct TJob {
    TKernel kernel;
    const TLaneFactors* factors;
    TFieldLanes* lanes;
    int32_t size;
    int64_t sweeps;

    void Run() const { RelaxLanes(kernel, factors, lanes, 1, size, sweeps); }
};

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

    void Post(const TJob& job) {
        {
            const std::lock_guard lock(mutex_);
            job_ = job;
            state_.store(Posted, std::memory_order_release);
        }
        wake_.notify_one();
    }

    // Takes the job back if the worker has not begun it, or waits until it is done.
    void Finish() {
        int expected = Posted;
        if (state_.compare_exchange_strong(expected, Idle, std::memory_order_acquire)) {
            job_.Run();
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
    static constexpr auto Watch = std::chrono::milliseconds(1);

    bool Claim() {
        int expected = Posted;
        return state_.compare_exchange_strong(expected, Running, std::memory_order_acquire);
    }

    void Loop() {
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + Watch;
            bool claimed = false;
            for (uint32_t spin = 1; !claimed; ++spin) {
                if (state_.load(std::memory_order_relaxed) == Posted) claimed = Claim();
                Pause();
                if (spin % 1024 == 0 && std::chrono::steady_clock::now() >= until) break;
            }
            if (!claimed) {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || state_.load() == Posted; });
                if (stop_) return;
                lock.unlock();
                if (!Claim()) continue;
            }
            job_.Run();
            state_.store(Done, std::memory_order_release);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<int> state_{Idle};
    bool stop_ = false;
    TJob job_{};
    std::thread thread_;
};

} // namespace

void RelaxTwoFields(TKernel kernel, const TLaneFactors* factors, TFieldLanes* lanes, int32_t size,
                    int64_t sweeps) {
    static const bool parallel = TwoProcessors();
    if (!parallel) return RelaxLanes(kernel, factors, lanes, 2, size, sweeps);
    static TWorker worker;
    worker.Post({kernel, factors + 1, lanes + 1, size, sweeps});
    RelaxLanes(kernel, factors, lanes, 1, size, sweeps);
    worker.Finish();
}
