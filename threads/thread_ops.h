// What Java threads do to themselves and to each other: sleep, join, yield
// and interrupt. Called by the natives of java/lang/Thread with the VM lock
// held; a blocking operation sets SuspendRequest, and the interpreter
// suspends the time slice once the native has returned.
#pragma once
#include <cstdint>

#include "memory/object_handle.h"

namespace kiv {

// `thread` is the running thread's Thread object. Sleeps `millis` (target
// 0), or joins `target` for `millis` (negative: without a limit). A sleep of
// 0 is a yield: the thread runs again at the next scheduling round. Raises
// kiv/sys/InvalidThreadException on the system thread (a yield just returns
// there) and InterruptedException when an interrupt is pending.
void sleepOrJoin(ObjectHandle thread, int64_t millis, ObjectHandle target);

// With `interrupt`: interrupts the thread, true unless it is the system
// thread or not alive (or as the native call layer answers for a thread in a
// native call). Otherwise answers the interrupted status, clearing it when
// `clear` is set.
bool checkInterrupted(ObjectHandle thread, bool clear, bool interrupt);

struct RuntimeClass;
// The running green thread waits while another thread initialises `cls`;
// the interpreter suspends it and retries the instruction that needed the
// class once it is woken.
void waitForClassInitialisation(const RuntimeClass* cls);
// Wakes every thread waiting for `cls` (its initialiser has finished).
void wakeClassInitialisationWaiters(const RuntimeClass* cls);

}  // namespace kiv
