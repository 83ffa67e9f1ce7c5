#pragma once

#include <chrono>
#include <cstdint>

// Whether this process may run on two processors at once.
bool HasSecondProcessor();

// task(part) for a callable that outlives the call it is passed to.
class TPartTask {
  public:
    template <class F>
    TPartTask(const F& task)
        : task_(&task),
          run_([](const void* t, int32_t part) { (*static_cast<const F*>(t))(part); }) {}
    void operator()(int32_t part) const { run_(task_, part); }

  private:
    const void* task_;
    void (*run_)(const void*, int32_t);
};

// How long the worker keeps watching for the next job after one, before it sleeps: long enough
// for a game between computers away from the window, which asks for the next move within a few
// microseconds, and well short of the half millisecond and more that the window takes to repaint
// between moves, which a watching worker would spend burning a processor.
constexpr std::chrono::microseconds WorkerWatch{100};

// Runs task(0) on the calling thread while a worker thread runs task(1), and returns true when
// both are done; or returns false at once, having run nothing, while a caller on another thread
// has the worker. Worth it only with a second processor. The worker lasts for the whole run and
// sleeps between calls, unless they follow each other within its watch.
bool RunOnTwoThreads(TPartTask task);
