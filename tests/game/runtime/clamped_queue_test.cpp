/*
 * Checks that Force adds an element and hands back the one pushed out, or a default value while
 * there is still room: with capacity 3, adding 'd' to a, b, c returns 'a'.
 */
#include "game/runtime/clamped_queue.h"

#include <gtest/gtest.h>

#include <string>

using game::ClampedQueue;

TEST(ClampedQueue, CapacityOneHandsBackThePreviousElement) {
    ClampedQueue<std::string> q(1);
    EXPECT_EQ(q.Force("a"), "");
    EXPECT_EQ(q.Force("b"), "a");
    ASSERT_EQ(q.Count(), 1);
    EXPECT_EQ(q.Values().front(), "b");
}

TEST(ClampedQueue, FullQueuePushesOutTheOldestFirst) {
    ClampedQueue<char> q(3);
    EXPECT_EQ(q.Force('a'), '\0');
    EXPECT_EQ(q.Force('b'), '\0');
    EXPECT_EQ(q.Force('c'), '\0');
    EXPECT_EQ(q.Force('d'), 'a');
    EXPECT_EQ(std::string(q.Values().begin(), q.Values().end()), "bcd");
    EXPECT_EQ(q.Force('e'), 'b');
}
