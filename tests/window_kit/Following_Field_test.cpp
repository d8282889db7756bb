// A field that follows another value until the user types or pastes into it,
// and follows again once the user has emptied it.
#include "window_kit/Following_Field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FollowingFieldTest, FollowsUntilTheUserPutsTextInAndAgainOnceTheyEmptyIt) {
    const struct {
        const char *what;
        std::vector<std::string> user_changes;
        bool follows;
    } cases[] = {
        {"untouched", {}, true},
        {"typed into", {"1"}, false},
        {"typed into and edited", {"1", "10", "105"}, false},
        {"emptied", {"1053", ""}, true},
        {"emptied, then pasted into", {"1053", "", "2698"}, false},
        {"a paste that replaces the text: emptied, then filled", {"1", "", "1053 2698"}, false},
        {"a paste button with nothing to paste: emptied only", {"1053", ""}, true},
    };
    for (const auto &c : cases) {
        Following_Field field;
        for (const std::string &text : c.user_changes) {
            field.User_Changed(text);
        }
        EXPECT_EQ(field.Follows(), c.follows) << c.what;
    }
}

} // namespace
