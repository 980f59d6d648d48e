/*
 * Implements RawEventQueue, with all state guarded by mutex_. post either parks a mouse move,
 * resize or paint in its slot with a deadline of now plus that kind's delay, or appends it to the
 * FIFO (prepends it when atFront). nextLocked serves due slots in the order paint, resize, move,
 * then the FIFO. queuedButtons_ counts button events in the FIFO and holds the move slot back
 * while any is queued. wait sleeps on changed_ until the timeout or the earliest slot deadline.
 */
#include "gui/raw_event_queue.h"

#include <algorithm>
#include <chrono>

namespace kiv::gui {

// Uses steady_clock, so deadlines do not jump when the wall clock is changed.
int64_t monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One function-local set of delays, shared by every queue.
CoalescingDelays& coalescingDelays() {
    static CoalescingDelays delays;
    return delays;
}

void RawEventQueue::post(const RawEventRecord& record, int64_t now, bool noCoalescing, bool atFront) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (closed_) return;
    // The first button event flushes a parked move ahead of itself. While buttons are queued,
    // later moves wait in the slot until the last button has been taken.
    if (isButtonEvent(record)) {
        if (queuedButtons_ == 0 && move_.full) {
            queue_.push_back(move_.record);
            move_.full = false;
        }
        ++queuedButtons_;
    }
    if (!noCoalescing) {
        const CoalescingDelays& d = coalescingDelays();
        Slot* slot = nullptr;
        int delay = -1;
        if (record.rawEventType == POINTER_EVENT && record.surfaceEventType == MOUSE_MOVE) {
            slot = &move_;
            delay = d.move;
        } else if (record.rawEventType == RESIZE_EVENT) {
            slot = &resize_;
            delay = d.resize;
        } else if (record.rawEventType == PAINT_EVENT) {
            slot = &paint_;
            delay = d.paint;
        }
        // A negative delay turns merging off for that kind, and the event goes to the FIFO.
        if (slot && delay >= 0) {
            if (slot == &paint_ && slot->full) {
                RawEventRecord& p = slot->record;
                // Paint rectangles are united. For example, (0,0,10,10) merged with (5,5,10,10)
                // gives x0 0, y0 0, x1 15, y1 15, which is a 15x15 rectangle.
                int x0 = std::min(p.x, record.x), y0 = std::min(p.y, record.y);
                int x1 = std::max(p.x + p.width, record.x + record.width);
                int y1 = std::max(p.y + p.height, record.y + record.height);
                p.x = x0;
                p.y = y0;
                p.width = x1 - x0;
                p.height = y1 - y0;
            } else {
                slot->record = record;
            }
            slot->full = true;
            slot->deadline = now + delay;
            changed_.notify_all();   // waiters recompute how long to sleep
            return;
        }
    }
    if (atFront)
        queue_.push_front(record);
    else
        queue_.push_back(record);
    changed_.notify_all();
}

bool RawEventQueue::nextLocked(RawEventRecord* out, int64_t now) {
    if (closed_) return false;
    auto take = [&](Slot& s) {
        *out = s.record;
        s.full = false;
        return true;
    };
    if (paint_.full && paint_.deadline <= now) return take(paint_);
    if (resize_.full && resize_.deadline <= now) return take(resize_);
    if (move_.full && move_.deadline <= now && queuedButtons_ == 0) return take(move_);
    if (queue_.empty()) return false;
    *out = queue_.front();
    queue_.pop_front();
    // Keeps queuedButtons_ equal to the number of button events still in the FIFO.
    if (isButtonEvent(*out)) --queuedButtons_;
    return true;
}

bool RawEventQueue::next(RawEventRecord* out, int64_t now) {
    std::lock_guard<std::mutex> hold(mutex_);
    return nextLocked(out, now);
}

bool RawEventQueue::hasDeliverable(int64_t now) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (closed_) return false;
    return !queue_.empty() || (paint_.full && paint_.deadline <= now) || (resize_.full && resize_.deadline <= now) ||
           (move_.full && move_.deadline <= now);
}

int64_t RawEventQueue::nextDeadline() {
    std::lock_guard<std::mutex> hold(mutex_);
    int64_t best = -1;
    for (const Slot* s : {&move_, &resize_, &paint_})
        if (s->full && (best < 0 || s->deadline < best)) best = s->deadline;
    return best;
}

bool RawEventQueue::wait(RawEventRecord* out, int64_t timeoutMs) {
    std::unique_lock<std::mutex> hold(mutex_);
    // start is taken once, so wakeups inside the loop do not stretch the timeout.
    int64_t start = monotonicMs();
    for (;;) {
        int64_t now = monotonicMs();
        if (nextLocked(out, now)) return true;
        if (closed_) return false;
        // Sleep until the timeout or the earliest slot deadline, whichever comes first.
        int64_t until = timeoutMs < 0 ? -1 : start + timeoutMs;
        if (until >= 0 && now >= until) return false;
        for (const Slot* s : {&move_, &resize_, &paint_})
            if (s->full && (until < 0 || s->deadline < until)) until = s->deadline;
        if (until < 0)
            changed_.wait(hold);
        else
            changed_.wait_for(hold, std::chrono::milliseconds(std::max<int64_t>(until - now, 1)));
    }
}

// closed_ is never cleared, so later posts are dropped, and waiters wake and return false.
void RawEventQueue::clearAndClose() {
    std::lock_guard<std::mutex> hold(mutex_);
    queue_.clear();
    move_.full = resize_.full = paint_.full = false;
    queuedButtons_ = 0;
    closed_ = true;
    changed_.notify_all();
}

void RawEventQueue::wakeAll() {
    std::lock_guard<std::mutex> hold(mutex_);
    changed_.notify_all();
}

}  // namespace kiv::gui
