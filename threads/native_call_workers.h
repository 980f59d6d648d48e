// The pool of native call worker threads: OS threads that run blocking work
// handed over by the native call layer. Idle workers wait for a job; a job
// that finds no idle worker starts a new one. At most five idle workers are
// kept; a worker that finishes when five are already idle ends. A job for
// which no thread could be made waits until a worker is free.
#pragma once
#include <functional>

namespace kiv {

// Runs `job` on a worker thread. Never blocks the caller.
void runOnWorker(std::function<void()> job);
// Workers alive right now, busy or idle.
int workerThreadCount();

}  // namespace kiv
