#pragma once
// The devserver's pacing clock, in seconds: what its timers (the periodic time message, the
// scene's respawn tick, a new role's better piece) and its pacing of requests (the attack
// interval) read.
//
// Real, the default: the machine's steady clock, the timers asio timers on the game thread.
// Stepped (--step-clock), what tests use: the clock stands still and moves only by Step(), which
// runs every timer that comes due on the way, in the order of their due times and each with the
// clock reading its own due time; so a test decides how much server time passes and never waits
// for it. The time the servers report to their clients stays the machine's clock either way
// (shifted by the /dev/time control).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <asio.hpp>

class DevClock {
 public:
  // Made before the game thread's io_context and gone after it: the sessions' timers, which that
  // context may still hold at the end, reach back to the clock.
  explicit DevClock(bool stepped);
  DevClock(const DevClock&) = delete;
  DevClock& operator=(const DevClock&) = delete;

  bool stepped() const { return stepped_; }
  double Now() const;
  // The machine's Unix time when the clock was made, moved on by the clock since: stepped, the
  // servers' time then runs with the client's frames, as its own clock does in a test, and a
  // time message arriving mid-step never sets the client's countdowns back.
  double UnixNow() const;
  static double MachineUnixNow();
  // Stepped only: moves the clock on by `seconds` (0 or more), running the timers that come
  // due on the way, including those they start.
  void Step(double seconds);

  // One pending callback; starting it again replaces the one pending, and destroying it
  // cancels it. Runs on the game thread.
  class Timer {
   public:
    Timer(DevClock& clock, asio::io_context& io) : clock_(clock), io_(io) {}
    ~Timer() { Cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    void Start(double seconds, std::function<void()> fn);
    void Cancel();

   private:
    DevClock& clock_;
    asio::io_context& io_;
    std::unique_ptr<asio::steady_timer> real_;
    std::pair<double, uint64_t> pending_{0, 0};  // stepped: the key of its entry (id 0: none)
  };

 private:
  const bool stepped_;
  double unix_origin_ = 0;  // the machine's Unix time at construction
  double now_origin_ = 0;   // Now() at construction
  double now_ = 0;  // stepped
  uint64_t next_id_ = 1;
  // Stepped: the pending callbacks by (due, start order).
  std::map<std::pair<double, uint64_t>, std::function<void()>> due_;
};
