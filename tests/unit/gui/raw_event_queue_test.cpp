// The event queue's merging and ordering, driven with explicit times.
#include <gtest/gtest.h>

#include <thread>

#include "gui/raw_event_queue.h"

namespace kiv::gui {
namespace {

RawEventRecord event(int32_t type, int32_t surfaceType, int x = 0, int y = 0, int w = 0, int h = 0, int key = 0) {
    RawEventRecord r;
    r.rawEventType = type;
    r.surfaceEventType = surfaceType;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.key = key;
    return r;
}

TEST(RawEventQueue, PaintsMergeIntoOneRectangleAfterTheDelay) {
    RawEventQueue q;
    RawEventRecord out;
    q.post(event(PAINT_EVENT, 0, 0, 0, 10, 10), 1000);
    q.post(event(PAINT_EVENT, 0, 20, 20, 10, 10), 1005);
    EXPECT_FALSE(q.next(&out, 1024));   // the second post pushed the deadline to 1025
    ASSERT_TRUE(q.next(&out, 1025));
    EXPECT_EQ(out.rawEventType, PAINT_EVENT);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.width, 30);
    EXPECT_EQ(out.height, 30);
    EXPECT_FALSE(q.next(&out, 5000));
}

TEST(RawEventQueue, OrderingRules) {
    RawEventQueue q;
    RawEventRecord out;
    // A button press after a waiting move: the move comes first and leaves its slot.
    q.post(event(POINTER_EVENT, MOUSE_MOVE, 5, 6), 0);
    q.post(event(POINTER_EVENT, MOUSE_MOVE, 7, 8), 1);   // replaces the first
    q.post(event(POINTER_EVENT, PEN_DOWN, 7, 8), 1);
    ASSERT_TRUE(q.next(&out, 1));
    EXPECT_EQ(out.surfaceEventType, MOUSE_MOVE);
    EXPECT_EQ(out.x, 7);
    ASSERT_TRUE(q.next(&out, 1));
    EXPECT_EQ(out.surfaceEventType, PEN_DOWN);
    EXPECT_FALSE(q.next(&out, 100));

    // A due paint goes before keys queued earlier; an event posted at the
    // front goes before everything queued.
    q.post(event(KEY_EVENT, KEY_PRESS, 0, 0, 0, 0, 'a'), 200);
    q.post(event(PAINT_EVENT, 0, 1, 1, 1, 1), 200);
    q.post(event(CUSTOM_EVENT, 0), 200, false, true);
    const int32_t order[] = {PAINT_EVENT, CUSTOM_EVENT, KEY_EVENT};
    for (int32_t type : order) {
        ASSERT_TRUE(q.next(&out, 300));
        EXPECT_EQ(out.rawEventType, type);
    }
}

TEST(RawEventQueue, NegativeDelayQueuesAtOnce) {
    CoalescingDelays saved = coalescingDelays();
    coalescingDelays().paint = -1;
    RawEventQueue q;
    RawEventRecord out;
    q.post(event(PAINT_EVENT, 0, 0, 0, 1, 1), 0);
    q.post(event(PAINT_EVENT, 0, 5, 5, 1, 1), 0);
    ASSERT_TRUE(q.next(&out, 0));
    EXPECT_EQ(out.x, 0);
    ASSERT_TRUE(q.next(&out, 0));
    EXPECT_EQ(out.x, 5);
    coalescingDelays() = saved;
}

TEST(RawEventQueue, WaitingEndsOnEventTimeoutOrClose) {
    RawEventQueue q;
    RawEventRecord out;
    EXPECT_FALSE(q.wait(&out, 0));
    std::thread poster([&] { q.post(event(KEY_EVENT, KEY_PRESS, 0, 0, 0, 0, 'x'), monotonicMs()); });
    ASSERT_TRUE(q.wait(&out, -1));
    EXPECT_EQ(out.key, 'x');
    poster.join();
    // A waiting move becomes deliverable by its deadline without another post.
    q.post(event(POINTER_EVENT, MOUSE_MOVE, 1, 2), monotonicMs());
    ASSERT_TRUE(q.wait(&out, -1));
    EXPECT_EQ(out.surfaceEventType, MOUSE_MOVE);
    std::thread closer([&] { q.clearAndClose(); });
    EXPECT_FALSE(q.wait(&out, -1));
    closer.join();
    q.post(event(KEY_EVENT, KEY_PRESS), monotonicMs());   // refused after close
    EXPECT_FALSE(q.next(&out, monotonicMs()));
}

}  // namespace
}  // namespace kiv::gui
