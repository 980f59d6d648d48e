// State shared by the files that implement the class sources: the
// ClassSourceList, the class path and the class bytes kept for the run.
// Internal to classpath/.
#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "classpath/class_sources.h"
#include "platform/sync.h"

namespace kiv {

struct ClassSourcesState {
    // Guards the list and the class path fields. Recursive: set-up adds
    // sources while it holds the lock.
    platform::RecursiveLock lock;
    std::deque<std::shared_ptr<ClassSource>> list;
    bool imageSourceAdded = false;
    // The class path counts as set up once its parts exist.
    bool setUp = false;
    std::string text;
    std::vector<std::string> parts;
    std::shared_ptr<ZipArchive> classLibrary;

    // Class bytes read from archives and directories, kept for the run
    // because the class loader keeps pointers into them.
    std::mutex keptLock;
    std::deque<std::vector<uint8_t>> keptClassBytes;

    SourceStreamFactory streams;
};

ClassSourcesState& classSourcesState();

// Holds the list lock for a scope.
class ClassSourcesGuard {
public:
    ClassSourcesGuard() { classSourcesState().lock.lock(); }
    ~ClassSourcesGuard() { classSourcesState().lock.unlock(); }
    ClassSourcesGuard(const ClassSourcesGuard&) = delete;
    ClassSourcesGuard& operator=(const ClassSourcesGuard&) = delete;
};

}  // namespace kiv
