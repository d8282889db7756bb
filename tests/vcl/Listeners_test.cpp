// Values told to several windows at once, and listeners that stop: a window
// that hides or goes while others are told is never called again.
#include "vcl/Listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Heard = std::vector<std::string>;

// A listener's letter and the value it heard, as "a1".
std::string Heard_By(char Listener, int Value) {
    std::string text(1, Listener);
    text += std::to_string(Value);
    return text;
}

TEST(ListenersTest, EveryListenerHearsEachValueInTheOrderItBeganToListen) {
    TListeners<int> values;
    Heard heard;
    TSubscription first = values.Listen([&](const int &v) { heard.push_back(Heard_By('a', v)); });
    values.Tell(1);
    TSubscription second = values.Listen([&](const int &v) { heard.push_back(Heard_By('b', v)); });
    values.Tell(2);
    EXPECT_EQ(heard, (Heard{"a1", "a2", "b2"}));
    EXPECT_TRUE(first.Active());
}

TEST(ListenersTest, AListenerThatStopsIsNeverCalledAgain) {
    const struct {
        const char *name;
        void (*stop)(std::optional<TSubscription> &);
    } ways[] = {
        {"reset", [](std::optional<TSubscription> &s) { s->Reset(); }},
        {"destroyed", [](std::optional<TSubscription> &s) { s.reset(); }},
        {"replaced", [](std::optional<TSubscription> &s) { *s = TSubscription(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        TListeners<int> values;
        int stopped_calls = 0, other_calls = 0;
        std::optional<TSubscription> stopping =
            values.Listen([&](const int &) { ++stopped_calls; });
        TSubscription other = values.Listen([&](const int &) { ++other_calls; });
        values.Tell(1);
        way.stop(stopping);
        values.Tell(2);
        EXPECT_EQ(stopped_calls, 1);
        EXPECT_EQ(other_calls, 2);
    }
}

TEST(ListenersTest, AListenerStoppedWhileOthersAreToldIsNotCalled) {
    TListeners<int> values;
    Heard heard;
    TSubscription later;
    // The first listener's window hides the second one's, and itself.
    TSubscription first;
    first = values.Listen([&](const int &) {
        heard.push_back("first");
        later.Reset();
        first.Reset();
    });
    later = values.Listen([&](const int &) { heard.push_back("later"); });
    values.Tell(1);
    values.Tell(2);
    EXPECT_EQ(heard, Heard{"first"});
}

TEST(ListenersTest, ASubscriptionMayOutliveWhatItListensTo) {
    TSubscription kept;
    {
        TListeners<std::string> values;
        kept = values.Listen([](const std::string &) {});
        values.Tell("once");
    }
    kept.Reset(); // must not touch the listeners that are gone
    EXPECT_FALSE(kept.Active());
}

} // namespace
