/*
 * Walks the key codes from 0 up to Count and checks the lookups in both directions, so a new key
 * that lacks its own name, the way back from it or a label fails here.
 */
#include "engine/input/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(KeyNames, EveryKeyHasOneNameThatReadsBackAndALabel) {
    std::set<std::string> seen;
    for (int k = 0; k < int(KeyCode::Count); ++k) {
        const auto key = KeyCode(k);
        const std::string name = KeyNames::Name(key);
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "names are unique";
        EXPECT_EQ(KeyNames::FromName(name), key);
        EXPECT_STRNE(KeyNames::Label(key), "");
    }
    EXPECT_EQ(KeyNames::FromName("upArrow"), KeyCode::None) << "names are exact";
    EXPECT_EQ(KeyNames::FromName(""), KeyCode::None);
    EXPECT_STREQ(KeyNames::Label(KeyCode::RightControl), "R Ctrl");
}

}  // namespace
}  // namespace engine
