#pragma once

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

// Runs task(0) on the calling thread while a worker thread runs task(1), and returns when both
// are done. Worth it only with a second processor. The worker lasts for the whole run and
// sleeps between calls; callers on other threads meanwhile run both parts themselves.
void RunOnTwoThreads(TPartTask task);
