/*
 * Registers the manager as the game-services plug-in's listener and writes what the plug-in
 * reports to the log. Number details are turned into text first, so both forms of note end in the
 * same log call.
 */
#include "Classes/app/GVGoogleManager.h"

#include "Classes/Prelude.h"

namespace gorvel {

void GVGoogleManager::setGoogleListener() {
    // The listener goes in before init, so a status reported during start-up already has a
    // receiver.
    plugin().setListener(this);
    plugin().init();
}

void GVGoogleManager::onConnectionStatusChanged(ConnectionStatus status) {
    note("Status", plugin().isConnected() ? "connected" : "not connected", static_cast<int>(status));
    // Player details are read only once there is a connection.
    if (status != ConnectionStatus::connected) return;
    note("Player", plugin().playerId(),
         plugin().accountField("name") + ", " + plugin().accountField("display_name"));
}

void GVGoogleManager::note(std::string_view event, std::string_view subject, std::string_view detail) {
    logInfo("Game services: {}: {} {}", event, subject, detail);
}

void GVGoogleManager::note(std::string_view event, std::string_view subject, int number) {
    note(event, subject, std::to_string(number));
}

}  // namespace gorvel
