#pragma once

namespace engine {

// Owns the name of something in the GL context. When the context is lost, every name reads as zero,
// which tells its owner to make the object again.
class GlObject {
public:
    using Deleter = void (*)(unsigned name);

    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { reset(); }

    unsigned name() const { return context_ == currentContext ? name_ : 0; }

    void reset(unsigned newName = 0, Deleter deleter = nullptr) {
        if (name() != 0) deleter_(name_);
        name_ = newName;
        deleter_ = deleter;
        context_ = currentContext;
    }

    static void forgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    unsigned name_ = 0;
    Deleter deleter_ = nullptr;
    int context_ = 0;
};

}  // namespace engine
