// Calls into Java from OS threads that do not run the interpreter (a native
// library's own thread, a native-call worker, the GUI thread). Such a call
// takes the VM lock, hands the method to a Java thread through the class
// library's kiv/nativeaccess/VmMethodCall, gives the VM lock up completely
// while it waits, and takes the result back under the lock. JavaCall::invoke
// (engine/call_in.h) is the entry; this is the gate it goes through.
#pragma once
#include <cstdint>

namespace kiv {

// True when the calling OS thread runs the interpreter: the scheduler thread
// once it runs, before that the thread that holds the VM lock for the boot.
bool onInterpreterThread();
// Called by the scheduler thread as it starts.
void noteInterpreterThread();

// Shutdown: every waiting call-in fails at once and later ones fail without
// touching the VM. Called before the VM's memory goes away.
void closeForeignCalls();
bool foreignCallsClosed();

// A record a waiting call-in sleeps on until the Java side reports it done.
// Returns its id (never 0).
int32_t openCompletion();
// The Java side is done with the call: wakes its waiter.
void completeCompletion(int32_t id);
// Waits until the record is done (true) or call-ins are closed (false), then
// forgets it.
bool awaitCompletion(int32_t id);

}  // namespace kiv
