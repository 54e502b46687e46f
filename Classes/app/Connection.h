// What the game can ask of the social network and the game server just now.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/app/HBGameUtility.h"
#include "Classes/app/Keys.h"

namespace gorvel {

enum class Connection { offline, loggedOut, loggedIn };

inline Connection connection() {
    if (!HBGameUtility::checkIsNetworkAvailable()) return Connection::offline;
    return saved().get(keys::loggedIn) ? Connection::loggedIn : Connection::loggedOut;
}

// Until the first sync after a login has succeeded, the device may hold another player's progress or
// less than the server does, and none of it may be uploaded.
inline bool isProgressSynced() {
    return !saved().get(keys::firstSyncDue);
}

}  // namespace gorvel
