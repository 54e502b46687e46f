#include "desktop/BoxProcess.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace gorvel {
namespace {

constexpr std::array stopSignals{SIGTERM, SIGINT};

// In memory that the game and the box's process both see.
struct Shared {
    std::atomic<pid_t> box{0};
    std::atomic<int> stoppedBy{0};
};
// What a signal handler touches must not be guarded by a lock.
static_assert(std::atomic<pid_t>::is_always_lock_free && std::is_same_v<pid_t, int>);

Shared* shared = nullptr;
bool tying = false;
pid_t game = 0;
// How each signal was handled before; a signal that was ignored is left so.
std::array<struct sigaction, stopSignals.size()> before{};

const struct sigaction& previously(int signal) {
    return before[signal == stopSignals[0] ? 0 : 1];
}

bool isTaken(const struct sigaction& handling) {
    return (handling.sa_flags & SA_SIGINFO) != 0 || handling.sa_handler != SIG_IGN;
}

bool isDefault(const struct sigaction& handling) {
    return (handling.sa_flags & SA_SIGINFO) == 0 && handling.sa_handler == SIG_DFL;
}

// Runs in the new process, inside fork(), so it keeps to what a signal handler may do.
void tie() {
    if (!tying) return;
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (std::size_t i = 0; i < stopSignals.size(); ++i) {
        if (isTaken(before[i])) sigaction(stopSignals[i], &byDefault, nullptr);
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    shared->box = getpid();
    // The game may have been told to stop before it could know whom to end, or be gone already.
    if (shared->stoppedBy != 0 || getppid() != game) _exit(EXIT_FAILURE);
}

void stop(int signal, siginfo_t* info, void* context) {
    shared->stoppedBy = signal;
    if (const pid_t box = shared->box; box > 0) kill(box, SIGTERM);

    // Then as before, which for SDL means that the main loop will see a request to quit.
    const struct sigaction& previous = previously(signal);
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signal, info, context);
    } else if (!isDefault(previous)) {
        previous.sa_handler(signal);
    }
}

}  // namespace

BoxProcess::BoxProcess() {
    static const bool canTie = [] {
        void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED || pthread_atfork(nullptr, nullptr, tie) != 0) return false;
        shared = new (page) Shared;
        return true;
    }();
    if (!canTie) return;

    shared->box = 0;
    shared->stoppedBy = 0;
    game = getpid();
    struct sigaction stopping = {};
    stopping.sa_sigaction = stop;
    stopping.sa_flags = SA_SIGINFO;
    sigfillset(&stopping.sa_mask);
    for (std::size_t i = 0; i < stopSignals.size(); ++i) {
        sigaction(stopSignals[i], nullptr, &before[i]);
        if (isTaken(before[i])) sigaction(stopSignals[i], &stopping, nullptr);
    }
    tying = true;
}

BoxProcess::~BoxProcess() {
    if (!std::exchange(tying, false)) return;
    for (std::size_t i = 0; i < stopSignals.size(); ++i) {
        if (isTaken(before[i])) sigaction(stopSignals[i], &before[i], nullptr);
    }
    // Where nothing handled the signal before, it now has the effect that it would have had.
    if (const int signal = shared->stoppedBy; signal != 0 && isDefault(previously(signal))) raise(signal);
}

bool BoxProcess::wasStopped() const {
    return shared && shared->stoppedBy != 0;
}

}  // namespace gorvel
