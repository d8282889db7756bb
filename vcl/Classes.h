// Base classes of the platform layer: objects, owned components, events and
// the exception type that the program's errors derive from.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// An event handler takes the object that raised the event.
using TNotifyEvent = std::function<void(TObject *Sender)>;

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A component may own others; owned components are destroyed with their owner,
// the newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent *AOwner) : owner_(AOwner) {}
    ~TComponent() override;

    TComponent *Owner() const { return owner_; }
    const std::string &Name() const { return name_; }
    virtual void SetName(const std::string &Value) { name_ = Value; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent *Components(int Index) const { return components_.at(Index).get(); }

    // Builds a component owned by AOwner. Ownership is taken only once the
    // construction has succeeded, so a failing constructor leaks nothing.
    template <class T, class... Args> static T *Create(TComponent *AOwner, Args &&...args) {
        auto component = std::make_unique<T>(AOwner, std::forward<Args>(args)...);
        T *result = component.get();
        AOwner->components_.push_back(std::move(component));
        return result;
    }

    // Builds a component owned by AOwner, storing it in Reference before its
    // constructor runs, so that code called during the construction finds it
    // there. If the construction fails, Reference is cleared, nothing is
    // kept, and the error passes on.
    template <class T> static T *CreateInto(TComponent *AOwner, T *&Reference) {
        void *storage = ::operator new(sizeof(T));
        Reference = static_cast<T *>(storage);
        try {
            new (storage) T(AOwner);
        } catch (...) {
            Reference = nullptr;
            ::operator delete(storage);
            throw;
        }
        AOwner->components_.push_back(std::unique_ptr<TComponent>(Reference));
        return Reference;
    }

protected:
    // Destroys the owned components now; used by controls that must release
    // their children before their own window goes.
    void DestroyComponents();

private:
    TComponent *owner_;
    std::string name_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
