#include "engine/core/Ref.h"

#include <vector>

namespace engine {

namespace {
std::vector<RefCounted*> pool;
}

void RefCounted::release() {
    if (--references_ > 0) return;
    // Weak references must not find a half-destroyed object.
    lifeline_.reset();
    delete this;
}

void RefCounted::autorelease() {
    pool.push_back(this);
}

std::weak_ptr<void> RefCounted::lifeline() {
    if (!lifeline_) lifeline_ = std::make_shared<char>();
    return lifeline_;
}

void drainAutoreleasePool() {
    // A destructor may add to the pool while it drains.
    while (!pool.empty()) {
        RefCounted* object = pool.back();
        pool.pop_back();
        object->release();
    }
}

}  // namespace engine
