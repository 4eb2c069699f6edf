#include "engine/ui/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Listener 0 adds a listener (heard from the next raise on) and removes the last one (never
// heard: it is gone before its turn); few and many listeners alike.
TEST(Event, ListenersChangedWhileRaisingTakeEffectAsTheyShould) {
    for (int count : {2, 8, 9, 30}) {
        SCOPED_TRACE(count);
        Event<int> event;
        std::vector<int> heard;
        std::vector<int> tokens(count);
        for (int i = 0; i < count; ++i)
            tokens[i] = event.AddListener([&, i](int a) {
                heard.push_back(i + a);
                if (i == 0 && a == 0) {
                    event.AddListener([&heard](int b) { heard.push_back(-1 - b); });
                    event.RemoveListener(tokens[count - 1]);
                }
            });
        event.Invoke(0);
        std::vector<int> expected;
        for (int i = 0; i < count - 1; ++i) expected.push_back(i);
        EXPECT_EQ(heard, expected);

        heard.clear();
        event.Invoke(1000);
        expected.clear();
        for (int i = 0; i < count - 1; ++i) expected.push_back(i + 1000);
        expected.push_back(-1001);
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace engine
