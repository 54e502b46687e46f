#include "sandbox/Sandbox.h"

namespace gorvel {

Sandbox::Sandbox(const std::filesystem::path&, bool online) : online_(online) {}

}  // namespace gorvel
