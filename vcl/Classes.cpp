#include "vcl/Classes.h"

TComponent::~TComponent() {
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        // Moved out first so that a component's destructor never sees itself
        // in the list it is being removed from.
        std::unique_ptr<TComponent> last = std::move(components_.back());
        components_.pop_back();
        last.reset();
    }
}
