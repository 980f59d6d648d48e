// The quantum timer and the preemption test. The timer thread sleeps while no
// slice runs; while one runs it wakes once per quantum and sets QuantumExpired
// when the slice it saw a quantum ago is still the one running.
#include "threads/preemption.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "threads/thread_list_lock.h"
#include "threads/vm_lock.h"
#include "threads/vm_threads.h"

namespace kiv {

std::atomic<bool> QuantumExpired{false};

namespace {

std::mutex timerMutex;
std::condition_variable timerEvent;
std::thread timerThread;
std::atomic<bool> stopping{false};
std::atomic<bool> sliceRunning{false};
std::atomic<bool> timerIdle{false};
std::atomic<uint64_t> sliceNumber{0};

void timerLoop() {
    std::unique_lock<std::mutex> lock(timerMutex);
    while (!stopping) {
        if (!sliceRunning) {
            timerIdle = true;
            timerEvent.wait(lock, [] { return stopping || sliceRunning; });
            timerIdle = false;
            continue;
        }
        const uint64_t seen = sliceNumber;
        timerEvent.wait_for(lock, std::chrono::milliseconds(PREEMPTION_QUANTUM_MILLIS), [] { return stopping.load(); });
        if (sliceRunning && sliceNumber == seen) QuantumExpired.store(true, std::memory_order_relaxed);
    }
}

}  // namespace

void startPreemptionTimer() {
    if (timerThread.joinable()) return;
    stopping = false;
    timerThread = std::thread(timerLoop);
}

void stopPreemptionTimer() {
    if (!timerThread.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(timerMutex);
        stopping = true;
    }
    timerEvent.notify_all();
    timerThread.join();
}

void noteSliceStart() {
    ++sliceNumber;
    QuantumExpired.store(false, std::memory_order_relaxed);
    sliceRunning = true;
    // Only a timer asleep for want of a slice needs waking; a timer that
    // measures a quantum sees the new slice number when it wakes.
    if (timerIdle) {
        std::lock_guard<std::mutex> guard(timerMutex);
        timerEvent.notify_one();
    }
}

void noteSliceEnd() { sliceRunning = false; }

bool preemptNow(const VmThread* running) {
    QuantumExpired.store(false, std::memory_order_relaxed);
    if (!running) return false;
    // An exit request ends the slice too: the scheduler then stops.
    if (vmQuitting() || vmLock().contended()) return true;
    const int64_t now = vmClockMillis();
    ThreadListGuard guard(threadListLock());
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        if (t == running || !t->alive) continue;
        if (t->runnableNow || t->wakeRequested || (t->wakeTime >= 0 && now >= t->wakeTime)) return true;
    }
    return false;
}

}  // namespace kiv
