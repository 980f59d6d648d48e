// Time slicing at safe points. A green thread that has run for a quantum
// (about 10 ms) while another thread is ready gives up the scheduler at its
// next safe point (a branch or a method entry), so a spinning or CPU-bound
// thread cannot starve the others. A timer thread sets QuantumExpired when
// one time slice has lasted a whole quantum; the interpreter tests only that
// flag on its fast path and asks preemptNow on the rare occasions it is set.
#pragma once
#include <atomic>

namespace kiv {

struct VmThread;

// How long a slice runs before another ready thread may take over.
constexpr int PREEMPTION_QUANTUM_MILLIS = 10;

// Set by the timer thread, cleared at each slice start and by preemptNow.
extern std::atomic<bool> QuantumExpired;

// The timer thread: started with the scheduler thread, stopped with it.
void startPreemptionTimer();
void stopPreemptionTimer();

// The scheduler brackets each time slice of a green thread with these.
void noteSliceStart();
void noteSliceEnd();

// Called by the interpreter at a safe point once QuantumExpired is set:
// clears the flag and answers true when `running` should suspend now because
// another green thread is ready to run, another OS thread waits for the VM
// lock, or the program is exiting.
bool preemptNow(const VmThread* running);

}  // namespace kiv
