#include "host/desktop/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace pellimo {
namespace {

/// Posting a semaphore is one of the few things that a signal handler may do.
sem_t signalled;

void handleWith(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

void watch(const std::stop_token& stop) {
    while (sem_wait(&signalled) != 0) continue;
    if (stop.stop_requested()) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

QuitSignals::QuitSignals() {
    sem_init(&signalled, 0, 0);
    handleWith([](int) { sem_post(&signalled); });
    watcher_ = std::jthread(watch);
}

QuitSignals::~QuitSignals() {
    handleWith(SIG_DFL);
    watcher_.request_stop();
    sem_post(&signalled);
}

}  // namespace pellimo
