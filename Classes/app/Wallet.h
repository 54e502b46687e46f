// Counts of what the player owns: coconuts and power-ups. They never overflow or go below zero.
//
//     if (wallet::spend(keys::goldCoconuts, price)) wallet::add(powerUpStock(PowerUp::heal), 1);
#pragma once

#include "Classes/app/Keys.h"

namespace gorvel::wallet {

int count(const engine::Key<int>& stock);
void add(const engine::Key<int>& stock, int amount);
// False, with nothing taken, when there is not that much.
bool spend(const engine::Key<int>& stock, int amount);

}  // namespace gorvel::wallet
