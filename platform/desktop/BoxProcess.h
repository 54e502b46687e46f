// SDL shows a message box in a process of its own and waits for it, while SIGTERM and SIGINT are only
// noted for the main loop to see later. So while a BoxProcess lives, a process forked on the main thread
// is tied to the game: either signal ends it, and so the wait, and it ends too when the game dies.
#pragma once

namespace gorvel {

// One at a time, on the main thread, around a call that forks nothing else.
class BoxProcess {
public:
    BoxProcess();
    ~BoxProcess();
    BoxProcess(const BoxProcess&) = delete;
    BoxProcess& operator=(const BoxProcess&) = delete;

    // SIGTERM or SIGINT came meanwhile, and the box was ended for it.
    bool wasStopped() const;
};

}  // namespace gorvel
