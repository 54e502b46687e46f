/*
 * Reads and changes saved counts, treating a negative one as zero.
 */
#include "Classes/app/Wallet.h"

#include <limits>

#include "Classes/Prelude.h"

namespace gorvel::wallet {

int count(const Key<int>& stock) {
    return std::max(saved().get(stock), 0);
}

void add(const Key<int>& stock, int amount) {
    const int owned = count(stock);
    // With 3 left below the maximum, adding 10 adds 3; a negative amount adds nothing.
    saved().set(stock, owned + std::clamp(amount, 0, std::numeric_limits<int>::max() - owned));
}

bool spend(const Key<int>& stock, int amount) {
    const int owned = count(stock);
    if (amount < 0 || amount > owned) return false;
    saved().set(stock, owned - amount);
    return true;
}

}  // namespace gorvel::wallet
