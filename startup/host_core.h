// The VM host: one per process, created at start-up and reachable through
// vmHost(). HostCore is the host without a window system: it owns the host
// text (the resident-VM window name), the task queue with its lock and loop
// event, the pending, quit-requested and quit flags, the exit code and the
// settings table. Its event loop is the task loop; its wakeNow signals the
// loop event.
//
// A window system plugs in through HostWindowLayer: once the window layer has
// attached itself, the loop, the wake-up and the window operations go to it;
// before that (and on a machine without one) the task loop serves.
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sync.h"
#include "startup/host_task.h"

namespace kiv {

class HostCore;
class WakeTimer;

// What the window layer adds to the host once it is active.
class HostWindowLayer {
public:
    virtual ~HostWindowLayer() = default;
    // Runs the window message loop on the calling (GUI) thread until a quit
    // is posted; the wake message clears the host's pending flag and runs
    // processPending, at most 20 rounds per message.
    virtual void runMessageLoop(HostCore& host) = 0;
    // Posts the wake message to the main window.
    virtual void postWake(HostCore& host) = 0;
    // Ends the message loop (the exit task's work).
    virtual void postQuit() = 0;
    // After processPending: re-arms the earliest due window timer.
    virtual void rearmTimers() {}
    virtual bool openClipboard() { return false; }
    virtual bool eventsPending() { return false; }
    virtual void shutdown() {}
    virtual bool registerWindowClass(const void* description) { return false; }
    virtual void applicationStarted() {}
};

class HostCore {
public:
    HostCore();
    virtual ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    // Runs every queued task (each runs, then is released), then lets the
    // window layer re-arm its earliest due timer.
    virtual void processPending();
    virtual void processPendingAgain() { processPending(); }
    void initFromCommandLine(const std::string& commandLine);
    // Stores the launch facts. A module is named by its file path on this
    // platform; an empty program module means the process's own executable,
    // an empty host module means the VM was started as a program.
    virtual void init(void* instance, void* previousInstance, const std::string& commandLine,
                      int showMode, const std::string& hostModule, const std::string& programModule,
                      int flags);
    // Readies the platform layer; runs the event loop at once unless deferLoop.
    virtual void startPlatform(int a, int b, bool deferLoop);
    // Records the calling thread as the GUI thread and runs the message loop
    // (or the task loop); returns when a quit has been posted.
    virtual void runEventLoop();
    // Appends a task (taking a reference of its own) and wakes the loop.
    void post(HostTask* task);
    // Resident-VM handshake; false with *quit false when there is none to talk to.
    virtual bool checkResident(int mode, bool* quit);
    // The first call marks the start as done and lets the window layer restore
    // the cursor and close the splash window.
    virtual void applicationStarted();
    // Another running VM: 0 when none is found (or it was told to quit), 1 when found.
    virtual int findRunning(bool sendQuit);
    // Wakes the loop after `delayMs` milliseconds: negative means 10000, zero
    // wakes at once. One timer thread holds a single pending deadline.
    void wakeAfter(int64_t delayMs);
    // Sets the pending flag and wakes the loop.
    virtual void wakeNow();
    virtual bool openClipboard();
    virtual bool eventsPending();
    virtual void shutdown();
    virtual bool registerWindowClass(const void* description) = 0;

    // The window layer attaches itself once it is active (nullptr detaches).
    void attachWindowLayer(HostWindowLayer* layer);
    HostWindowLayer* windowLayer() const { return windowLayer_.load(); }

    // Flags and state.
    bool takePending();              // reads and clears the pending flag
    bool isPending() const;
    bool quitRequested() const;
    bool quit() const;
    void markQuit();                 // the exit task: ends the loop
    void setExitRequested(int code); // quit-requested flag and exit code
    int exitCode() const;
    bool isGuiThread() const;
    bool startDone() const;
    // Milliseconds until the pending wake-up, or -1 when none is pending.
    int64_t millisUntilWake() const;

    // Launch facts stored by init.
    const std::string& hostText() const { return hostText_; }
    void setHostText(std::string text) { hostText_ = std::move(text); }
    const std::string& commandLine() const { return commandLine_; }
    const std::string& programModule() const { return programModule_; }
    const std::string& hostModule() const { return hostModule_; }
    const std::string& programDirectory() const { return programDirectory_; }
    const std::string& hostDirectory() const { return hostDirectory_; }
    void* instance() const { return instance_; }
    void* previousInstance() const { return previousInstance_; }
    int showMode() const { return showMode_; }

    // Settings table (named texts such as "WindowClassName").
    std::string setting(const std::string& name) const;
    void setSetting(const std::string& name, const std::string& value);

private:
    void runTaskLoop();

    std::string hostText_;
    std::string commandLine_;
    std::string programModule_, hostModule_;
    std::string programDirectory_, hostDirectory_;
    void* instance_ = nullptr;
    void* previousInstance_ = nullptr;
    int showMode_ = 0;

    mutable std::mutex mutex_;            // queue, flags, exit code, settings
    std::deque<HostTask*> queue_;
    platform::Event loopEvent_;           // auto-reset: one wake per signal
    bool pending_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool startDone_ = false;
    int exitCode_ = 0;
    platform::ThreadId guiThread_;
    std::map<std::string, std::string> settings_;
    std::atomic<HostWindowLayer*> windowLayer_{nullptr};
    std::unique_ptr<WakeTimer> timer_;    // made on first wakeAfter
    mutable std::mutex timerMutex_;
};

// The host the process runs with. It adds nothing to HostCore but the window
// class registration (once per process), which goes to the window layer when
// one is attached.
class VmHost final : public HostCore {
public:
    VmHost() = default;
    ~VmHost() override = default;
    bool registerWindowClass(const void* description) override;

private:
    std::atomic<bool> windowClassRegistered_{false};
};

// The process-wide host, or nullptr before it is made and after it is gone.
HostCore* vmHost();

// Sets the quit-requested flag and the exit code and ends the event loop: on
// the GUI thread at once, from any other thread by posting an exit task and
// waiting until the GUI thread has run it.
void requestExit(int code);

}  // namespace kiv
