// Reference counting for everything that lives on the main thread.
//
// A new object belongs to the autorelease pool, which lets go of it when the frame ends; whoever
// wants it for longer holds a Ref. Whoever only wants to know whether it is still there holds a Weak.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() { ++references_; }
    void release();
    // Gives up one reference when the frame ends.
    void autorelease();
    int references() const { return references_; }

    // Expires when the object dies.
    std::weak_ptr<void> lifeline();

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    int references_ = 1;
    std::shared_ptr<void> lifeline_;
};

void drainAutoreleasePool();

// Constructs a T and calls its init() with the arguments. Null when init() fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    object->autorelease();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// An owning pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    // Kept as the base, so that a Ref can be a member where T is only declared.
    RefCounted* object_ = nullptr;
};

// A pointer that turns null when its target dies.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifeline_ = object->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

}  // namespace engine
