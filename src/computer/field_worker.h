#pragma once

#include <cstdint>

// Whether this process may run on two processors at once.
bool SecondProcessor();

// Runs task(context, 0) on the calling thread while a worker thread runs task(context, 1), and
// returns when both are done. Worth it only with a second processor. The worker lasts for the
// whole run and sleeps between calls; callers on other threads meanwhile run both parts
// themselves.
void RunOnTwoThreads(void (*task)(void* context, int32_t part), void* context);
