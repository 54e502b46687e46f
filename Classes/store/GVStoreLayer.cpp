#include "Classes/store/GVStoreLayer.h"

namespace gorvel {

void GVStoreLayer::openStore() {}

void GVStoreLayer::checkRewards() {}

}  // namespace gorvel
