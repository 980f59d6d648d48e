// HostCore: the task queue, the task loop, wake-ups and the exit request.
#include "startup/host_core.h"

#include <atomic>

#include "platform/paths.h"
#include "platform/program_paths.h"
#include "startup/resident_vm.h"
#include "startup/splash_screen.h"
#include "startup/launch_options.h"
#include "startup/wake_timer.h"

namespace kiv {

namespace {

std::atomic<HostCore*> processHost{nullptr};

// The default for a delay that makes no sense as a wait.
constexpr int64_t NEGATIVE_DELAY_WAKE_MS = 10000;

// The directory of a module file: the path up to its last separator, and
// "/" when it has none.
std::string moduleDirectory(const std::string& file) {
    std::string directory = platform::directoryOf(file);
    return directory.empty() ? "/" : directory;
}

// The exit task: the last thing the event loop runs.
class ExitTask final : public HostTask {
public:
    explicit ExitTask(HostCore* host) : host_(host) {}

protected:
    void work() override { host_->markQuit(); }

private:
    HostCore* host_;
};

}  // namespace

HostCore::HostCore() : guiThread_(platform::currentThreadId()) {
    // The thread that makes the host is the start-up thread, which later runs
    // the event loop; until the loop records itself it counts as the GUI thread.
    processHost.store(this);
}

HostCore::~HostCore() {
    timer_.reset();   // joins the timer thread before the host goes
    std::deque<HostTask*> leftover;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        leftover.swap(queue_);
    }
    for (HostTask* task : leftover) {
        task->cancel();
        task->release();
    }
    HostCore* self = this;
    processHost.compare_exchange_strong(self, nullptr);
}

HostCore* vmHost() { return processHost.load(); }

void HostCore::processPending() {
    std::deque<HostTask*> tasks;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        tasks.swap(queue_);
    }
    // Tasks posted while these run wait for the next round, so a task that
    // posts itself again cannot keep the loop from checking its quit flag.
    for (HostTask* task : tasks) {
        task->run();
        task->release();
    }
    if (HostWindowLayer* layer = windowLayer()) layer->rearmTimers();
}

void HostCore::initFromCommandLine(const std::string& commandLine) {
    init(nullptr, nullptr, commandLine, 0, {}, {}, 0);
}

void HostCore::init(void* instance, void* previousInstance, const std::string& commandLine,
                    int showMode, const std::string& hostModule, const std::string& programModule,
                    int flags) {
    (void)flags;
    instance_ = instance;
    previousInstance_ = previousInstance;
    commandLine_ = commandLine;
    showMode_ = showMode;
    hostModule_ = hostModule;
    programModule_ = programModule.empty() ? platform::programFilePath() : programModule;
    programDirectory_ = moduleDirectory(programModule_);
    hostDirectory_ = hostModule_.empty() ? platform::currentDirectory() : moduleDirectory(hostModule_);

    ProgramLocation& location = programLocation();
    location.programFile = programModule_;
    location.programDirectory = programDirectory_;
    location.hostModuleFile = hostModule_;
    location.hostDirectory = hostDirectory_;
}

void HostCore::startPlatform(int a, int b, bool deferLoop) {
    (void)a;
    (void)b;
    // The platform layer's locks and events are ordinary objects made with
    // the structures that use them; nothing has to be created up front here.
    if (!deferLoop) runEventLoop();
}

void HostCore::runEventLoop() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        guiThread_ = platform::currentThreadId();
    }
    if (HostWindowLayer* layer = windowLayer()) {
        layer->runMessageLoop(*this);
        return;
    }
    runTaskLoop();
}

void HostCore::runTaskLoop() {
    while (!quit()) {
        loopEvent_.wait();
        // Keep going while the pending flag was set again by a task of this round.
        while (takePending()) processPending();
    }
}

void HostCore::post(HostTask* task) {
    task->addRef();
    {
        std::lock_guard<std::mutex> guard(mutex_);
        queue_.push_back(task);
    }
    wakeNow();
}

bool HostCore::checkResident(int mode, bool* quit) { return checkResidentVm(hostText(), mode, quit); }

void HostCore::applicationStarted() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (startDone_) return;
        startDone_ = true;
    }
    closeSplash();
    if (HostWindowLayer* layer = windowLayer()) layer->applicationStarted();
}

int HostCore::findRunning(bool sendQuit) { return findRunningVm(hostText(), sendQuit); }

void HostCore::wakeAfter(int64_t delayMs) {
    if (delayMs < 0) delayMs = NEGATIVE_DELAY_WAKE_MS;
    if (delayMs == 0) {
        wakeNow();
        return;
    }
    std::lock_guard<std::mutex> guard(timerMutex_);
    if (!timer_) timer_ = std::make_unique<WakeTimer>([this] { wakeNow(); });
    timer_->wakeAfter(delayMs);
}

int64_t HostCore::millisUntilWake() const {
    std::lock_guard<std::mutex> guard(timerMutex_);
    if (!timer_) return -1;
    auto left = timer_->millisUntilDeadline();
    return left ? *left : -1;
}

void HostCore::wakeNow() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        pending_ = true;
    }
    if (HostWindowLayer* layer = windowLayer()) {
        layer->postWake(*this);
        return;
    }
    loopEvent_.signal();
}

bool HostCore::openClipboard() {
    HostWindowLayer* layer = windowLayer();
    return layer && layer->openClipboard();
}

bool HostCore::eventsPending() {
    HostWindowLayer* layer = windowLayer();
    return layer && layer->eventsPending();
}

void HostCore::shutdown() {
    if (HostWindowLayer* layer = windowLayer()) layer->shutdown();
}

void HostCore::attachWindowLayer(HostWindowLayer* layer) { windowLayer_.store(layer); }

bool HostCore::takePending() {
    std::lock_guard<std::mutex> guard(mutex_);
    bool was = pending_;
    pending_ = false;
    return was;
}

bool HostCore::isPending() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return pending_;
}

bool HostCore::quitRequested() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return quitRequested_;
}

bool HostCore::quit() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return quit_;
}

void HostCore::markQuit() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        quit_ = true;
    }
    if (HostWindowLayer* layer = windowLayer()) layer->postQuit();
    loopEvent_.signal();
}

void HostCore::setExitRequested(int code) {
    std::lock_guard<std::mutex> guard(mutex_);
    quitRequested_ = true;
    exitCode_ = code;
}

int HostCore::exitCode() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return exitCode_;
}

bool HostCore::isGuiThread() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return guiThread_ == platform::currentThreadId();
}

bool HostCore::startDone() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return startDone_;
}

std::string HostCore::setting(const std::string& name) const {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

void HostCore::setSetting(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> guard(mutex_);
    settings_[name] = value;
}

bool VmHost::registerWindowClass(const void* description) {
    // Once per process, and never for a second instance that shares the
    // first one's class.
    if (previousInstance() || windowClassRegistered_.exchange(true)) return false;
    HostWindowLayer* layer = windowLayer();
    return layer && layer->registerWindowClass(description);
}

void requestExit(int code) {
    HostCore* host = vmHost();
    if (!host) return;
    host->setExitRequested(code);
    TaskRef task = TaskRef::adopt(new ExitTask(host));
    // A loop that has already ended would never run the task: run it here.
    if (host->isGuiThread() || host->quit()) {
        task->run();
        return;
    }
    host->post(task.get());
    task->waitUntilFinished();
}

}  // namespace kiv
