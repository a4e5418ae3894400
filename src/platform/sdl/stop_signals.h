// The signals that end the game (SIGINT, SIGTERM, SIGHUP) while the window is open. A
// thread of their own takes them (every other thread has them blocked, SDL's included)
// and wakes the window's event loop, so that the game ends with 128 + the signal's
// number, as it does in the terminal.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace trollwick {

class StopSignals {
 public:
  // Blocks the signals in the calling thread, and so in every thread it starts from now on.
  StopSignals();
  // Stops the watching thread and gives the signals back to the calling thread.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that came; 0 while none has.
  int Caught() const { return caught_.load(); }
  // Readable once a signal has come, for a wait that SDL's wake-up does not reach.
  int Descriptor() const { return wake_; }

 private:
  void Watch();

  sigset_t signals_{};
  sigset_t previousMask_{};
  std::atomic<int> caught_{0};
  std::atomic<bool> stopping_{false};
  int wake_ = -1;  // an event counter
  std::thread watcher_;
};

}  // namespace trollwick
