/*
 * Schedules four local notifications under fixed ids and cancels them by the same ids; a separate
 * helper picks one of six other texts at random.
 */
#include "Classes/app/GVApplication.h"
#include "Classes/app/GVJniCommunicator.h"

namespace gorvel {

namespace {

// Showing and cancelling share these ids. A new one must also join the list in
// cancelAllLocalNotification, or its reminder survives the cancelling.
enum Reminder { afterADay = 1, recharged = 2, dailyReward = 3, afterThreeDays = 4 };

constexpr int secondsInADay = 24 * 60 * 60;

}  // namespace

void GVApplication::showLocalNotification() {
    LocalNotification::show("Come back! there is a lot of cleaning to do.", secondsInADay, afterADay);
    // A fixed delay: neither the lives left nor the time of the next one is looked at.
    LocalNotification::show("You're all charged up lets play now!", 120, recharged);
    LocalNotification::show("Hurry collect your Daily reward.", getTimeForDailyReward(), dailyReward);
    LocalNotification::show("The environment ain't gonna get cleaned by it self! We need you!",
                            3 * secondsInADay, afterThreeDays);
}

void GVApplication::cancelAllLocalNotification() {
    for (const Reminder id : {afterADay, recharged, dailyReward, afterThreeDays})
        LocalNotification::cancel(id);
}

int GVApplication::getTimeForDailyReward() {
    return (31 - world().localTime().tm_hour) * 60;
}

std::string_view GVApplication::getRandomStringForLocalNotification() {
    constexpr std::array<std::string_view, 6> texts{
        "The belts are rolling, and the monkeys need a hand!",
        "Paper, plastic or bio? Show that you still know.",
        "There are stars left to win on the map.",
        "The bins are hungry. Come and feed them!",
        "Can you beat your best score today?",
        "A few minutes of sorting make a cleaner world.",
    };
    // The remainder keeps the index between 0 and 5: a random 20 gives 2, the text about stars.
    // The views point at literals, so they outlive the local array.
    return texts[world().random() % texts.size()];
}

}  // namespace gorvel
