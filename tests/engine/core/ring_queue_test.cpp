/*
 * Runs engine::RingQueue through its public calls and compares the results with a known state. One
 * test replays a script of pushes and pops on the queue and on a std::deque. The other reads a
 * shared_ptr's use count to see when the queue lets go of an item.
 */
#include "engine/core/ring_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

using engine::RingQueue;

std::vector<int> Contents(RingQueue<int>& q) {
    std::vector<int> out;
    q.ForEach([&](int v) { out.push_back(v); });
    return out;
}

// Mixed pushes and pops, checked against std::deque at every step, so growth happens while the
// items wrap round the end of the buffer.
TEST(RingQueue, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    RingQueue<int> q;
    std::deque<int> model;
    int next = 0;
    // Positive entries push that many values, negative ones pop that many. The running sizes are
    // 3, 1, 6, 2, 11, 5, 6, 5, 25, 10, 17 and 0, so no pop meets an empty queue and the last check
    // finds it empty.
    const int pattern[] = {3, -2, 5, -4, 9, -6, 1, -1, 20, -15, 7, -17};
    for (int step : pattern) {
        for (int i = 0; i < std::abs(step); ++i) {
            if (step > 0) {
                q.push_back(next);
                model.push_back(next++);
            } else {
                ASSERT_EQ(q.front(), model.front());
                q.pop_front();
                model.pop_front();
            }
        }
        ASSERT_EQ(q.size(), model.size());
        ASSERT_EQ(Contents(q), std::vector<int>(model.begin(), model.end()));
    }
    EXPECT_TRUE(q.empty());
}

TEST(RingQueue, PoppedItemsAreReleased) {
    RingQueue<std::shared_ptr<int>> q;
    auto item = std::make_shared<int>(1);
    q.push_back(item);
    q.pop_front();
    EXPECT_EQ(item.use_count(), 1) << "the queue must not keep a popped item alive";
    q.push_back(item);
    q.clear();
    EXPECT_EQ(item.use_count(), 1);
    EXPECT_TRUE(q.empty());
}

}  // namespace
