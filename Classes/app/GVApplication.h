#pragma once

#include "engine/core/Application.h"

namespace gorvel {

class GVApplication : public engine::Application {
public:
    static constexpr engine::Size designSize{768, 1212};

    engine::GLContextAttrs initGLContextAttrs() override { return {8, 8, 8, 8, 24, 8}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace gorvel
