// The per-window queue of RawEventRecords. Bursts of pointer moves, resizes
// and paints are merged in three slots that deliver after a short delay from
// the last event of the burst (paint rectangles are united); every other
// event is queued in order. A pointer button or wheel event first flushes a
// waiting move into the queue so the two keep their order. Producers are the
// GUI thread and Java threads; consumers wait with a timeout.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "gui/raw_event.h"

namespace kiv::gui {

// Merge delays in milliseconds (negative: no merging for that kind).
struct CoalescingDelays {
    int move = 2, resize = 10, paint = 20;
};
CoalescingDelays& coalescingDelays();

class RawEventQueue {
public:
    // Queues an event; `noCoalescing` appends it as it is; `atFront` puts it
    // before everything queued. `now` is the monotonic time in milliseconds.
    void post(const RawEventRecord& record, int64_t now, bool noCoalescing = false, bool atFront = false);
    // The next deliverable event, without waiting; false when none.
    bool next(RawEventRecord* out, int64_t now);
    // Waits up to timeoutMs (negative: without limit) for an event; false on timeout or when closed.
    bool wait(RawEventRecord* out, int64_t timeoutMs);
    bool hasDeliverable(int64_t now);
    // Discards everything, refuses new events for good and wakes waiters.
    void clearAndClose();
    // The earliest slot deadline, or -1 when no slot is waiting.
    int64_t nextDeadline();
    // Wakes waiters without an event (used when the window goes away).
    void wakeAll();

private:
    struct Slot {
        RawEventRecord record;
        bool full = false;
        int64_t deadline = 0;
    };
    bool nextLocked(RawEventRecord* out, int64_t now);
    static bool isButtonEvent(const RawEventRecord& r) {
        return r.rawEventType == POINTER_EVENT && r.surfaceEventType != MOUSE_MOVE;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RawEventRecord> queue_;
    Slot move_, resize_, paint_;
    int queuedButtons_ = 0;
    bool closed_ = false;
};

}  // namespace kiv::gui

namespace kiv::gui {
// Milliseconds of the monotonic clock, the time base of queue deadlines.
int64_t monotonicMs();
}  // namespace kiv::gui
