/*
 * Takes a purchase from its sheet to the listener. Payments go into a saved list, while
 * cancellations and failures go into a queue in memory that ends with the process. deliverSoon()
 * empties both, one event to a main-thread task and payments first. What finds no listener waits
 * until setListener() starts the deliveries again.
 */
#include "sandbox/SandboxPurchases.h"

#include <optional>

#include "sandbox/Sheet.h"

namespace gorvel {

using namespace engine;

namespace {

// Product names, each followed by a comma.
constexpr Key<std::string> undelivered{"sandbox.undeliveredPurchases", ""};

struct Offer {
    const char* name;
    const char* title;
    int cents;
};

// In the byte-wise order of the names.
constexpr std::array<Offer, 8> offers{{
    {"Bags_of_golds", "Bags of gold", 1999},
    {"Barrels_of_gold", "Barrels of gold", 999},
    {"Crate_of_gold", "Crate of gold", 499},
    {"Golden_Treasure", "Golden treasure", 3999},
    {"Pouch_of_Diamonds", "Pouch of diamonds", 549},
    {"Pouch_of_gold", "Pouch of gold", 99},
    {"Sacks_of_gold", "Sacks of gold", 199},
    {"Some_Diamonds", "Some diamonds", 249},
}};

// Prices are whole cents until here: 99 becomes 0.99 as the value and "$0.99" as the text.
Product productOf(const Offer& offer) {
    const double value = offer.cents / 100.0;
    return {.name = offer.name,
            .id = fmt::format("sandbox.{}", offer.name),
            .title = offer.title,
            .description = "A pack of coconuts",
            .price = fmt::format("${:.2f}", value),
            .priceValue = value};
}

// The name must match exactly, case included; otherwise the result is empty.
std::optional<Product> productNamed(std::string_view name) {
    const auto* offer = std::ranges::find(offers, name, &Offer::name);
    return offer == offers.end() ? std::nullopt : std::optional(productOf(*offer));
}

}  // namespace

void SandboxPurchases::init() {
    // Being offline does not stop the shop from initialising; it only makes the product request
    // fail.
    runOnMainThread([this] {
        if (listener_) listener_->onInitialized(true);
    });
    runOnMainThread([this] {
        // Checked again, since the first event may have changed the listener.
        if (!listener_) return;
        if (!network_->isOnline()) return listener_->onProductRequestFailure("No network");
        std::vector<Product> products;
        std::ranges::transform(offers, std::back_inserter(products), productOf);
        listener_->onProductRequestSuccess(products);
    });
}

void SandboxPurchases::setListener(PurchaseListener* listener) {
    listener_ = listener;
    deliverSoon();
}

void SandboxPurchases::purchase(const std::string& productName) {
    const std::optional<Product> known = productNamed(productName);
    // An unknown product is reported with nothing but its name filled in.
    if (!known) return fail({.name = productName}, "No such product");
    const Product& product = *known;
    // The network matters only before the sheet opens: pay() does not ask again.
    if (!network_->isOnline()) return fail(product, "No network");

    const auto canceled = [product](PurchaseListener& to) { to.onCanceled(product); };
    Sheet::show({
        .picture = "Sandbox/Coconuts.png",
        .title = product.title,
        .text =
            fmt::format("A real shop would ask {} for this. Here it is only pretend, so it costs nothing.",
                        product.price),
        .accept = {"Buy", [this, product] { pay(product); }},
        .cancel = {"Cancel", [this, canceled] { endUnpaid(canceled); }},
        .fail = [this, product] { fail(product, "The payment was declined"); },
    });
}

void SandboxPurchases::pay(const Product& product) {
    // Added at the end, so the oldest payment is delivered first. The comma ends a name, so no
    // product name may contain one.
    saved().set(undelivered, saved().get(undelivered) + product.name + ",");
    deliverSoon();
}

void SandboxPurchases::fail(const Product& product, const std::string& message) {
    endUnpaid([product, message](PurchaseListener& to) { to.onFailure(product, message); });
}

void SandboxPurchases::endUnpaid(std::function<void(PurchaseListener&)> event) {
    unpaidEnds_.push_back(std::move(event));
    deliverSoon();
}

void SandboxPurchases::deliverSoon() {
    runOnMainThread([this] {
        // Each delivery books the next, and the chain ends when nothing is left or the listener is
        // gone.
        if (listener_ && deliverOne()) deliverSoon();
    });
}

// Needs a listener, which deliverSoon() checks. The result tells whether anything was taken off,
// not whether the listener was called.
bool SandboxPurchases::deliverOne() {
    const std::string names = saved().get(undelivered);
    // From "Pouch_of_gold,Some_Diamonds," this takes the first name and leaves "Some_Diamonds,".
    if (const std::size_t comma = names.find(','); comma != std::string::npos) {
        // Struck off first, so that a listener which flushes its credit commits both.
        saved().set(undelivered, names.substr(comma + 1));
        if (const auto product = productNamed(names.substr(0, comma))) listener_->onSuccess(*product);
        return true;
    }
    if (unpaidEnds_.empty()) return false;
    // Taken off the queue before the call, so whatever the listener starts finds the queue already
    // up to date.
    const auto event = std::move(unpaidEnds_.front());
    unpaidEnds_.pop_front();
    event(*listener_);
    return true;
}

}  // namespace gorvel
