// How one window tells others that something it holds has changed, as a
// value: any number of listeners, each called with the value until it stops
// listening. Listening gives a subscription; dropping it (a window that is
// hidden or destroyed) ends the calls at once, even during a notification,
// and the subscription may outlive the window that it listens to.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TSubscription {
public:
    TSubscription() = default;
    explicit TSubscription(std::function<void()> Stop) : stop_(std::move(Stop)) {}
    TSubscription(TSubscription &&Other) noexcept : stop_(std::exchange(Other.stop_, nullptr)) {}
    TSubscription &operator=(TSubscription &&Other) noexcept {
        if (this != &Other) {
            Reset();
            stop_ = std::exchange(Other.stop_, nullptr);
        }
        return *this;
    }
    TSubscription(const TSubscription &) = delete;
    TSubscription &operator=(const TSubscription &) = delete;
    ~TSubscription() { Reset(); }

    bool Active() const { return static_cast<bool>(stop_); }
    // Stops the calls; nothing happens if there are none.
    void Reset() {
        if (stop_) {
            std::exchange(stop_, nullptr)();
        }
    }

private:
    std::function<void()> stop_;
};

template <class Value> class TListeners {
public:
    using Listener = std::function<void(const Value &)>;

    TListeners() = default;
    TListeners(const TListeners &) = delete;
    TListeners &operator=(const TListeners &) = delete;

    // Calls Call with every value told from now on, until the subscription
    // is reset or destroyed.
    [[nodiscard]] TSubscription Listen(Listener Call) {
        const int id = state_->Next_Id++;
        state_->Entries.push_back({id, std::make_shared<Listener>(std::move(Call))});
        return TSubscription([weak = std::weak_ptr<State>(state_), id] {
            if (const std::shared_ptr<State> state = weak.lock()) {
                std::erase_if(state->Entries, [id](const Entry &entry) { return entry.Id == id; });
            }
        });
    }

    // Tells every listener Current. A listener that stops listening while
    // others are told (its window hides) is not called afterwards.
    void Tell(const Value &Current) const {
        std::vector<std::weak_ptr<Listener>> calls;
        calls.reserve(state_->Entries.size());
        for (const Entry &entry : state_->Entries) {
            calls.push_back(entry.Call);
        }
        for (const std::weak_ptr<Listener> &weak : calls) {
            if (const std::shared_ptr<Listener> call = weak.lock()) {
                (*call)(Current);
            }
        }
    }

private:
    struct Entry {
        int Id;
        std::shared_ptr<Listener> Call;
    };
    struct State {
        int Next_Id = 0;
        std::vector<Entry> Entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
