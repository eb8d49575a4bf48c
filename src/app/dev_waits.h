#pragma once
// Waits on the devserver, shared by the window gallery and the world tests. The devserver answers
// requests and controls in real time, whatever the frame rate (a Release frame is many times
// shorter than a sanitized one), so a wait for its answer is a condition bounded by wall-clock
// time, never a count of frames:
//
//   WallClockLimit limit(20);           // at most 20 real seconds
//   ServerEcho echo;
//   echo.Send();                        // a heartbeat behind every request sent so far
//   ... each frame: if (echo.Answered()) the devserver has answered them all;
//                   else if (limit.Passed()) give up.
#include <chrono>

#include "runtime/net/game_net.h"

// A moment some real seconds from its start: Passed() once the steady clock is beyond it.
class WallClockLimit {
 public:
  WallClockLimit() = default;
  explicit WallClockLimit(double seconds) { Start(seconds); }
  void Start(double seconds);
  bool Passed() const;
  // Real seconds until the limit (0 once it has passed).
  double SecondsLeft() const;

 private:
  std::chrono::steady_clock::time_point end_{};
};

// Heartbeats sent to the game server and their answers. The devserver answers one connection's
// requests in order, so once a heartbeat's answer (a time message) has been dispatched, the
// answer to every request sent before it has been dispatched too. The devserver also sends a
// time message by its own clock (once a minute of it), which may come before the answer: two
// heartbeats go out, and two time messages after the sending mean the first one's answer is in,
// one of the devserver's own among them or not.
class ServerEcho {
 public:
  ServerEcho() = default;
  ServerEcho(const ServerEcho&) = delete;
  ServerEcho& operator=(const ServerEcho&) = delete;
  // Sends the heartbeats; false (and nothing awaited) without a connection to send them on.
  bool Send();
  // Sent and answered.
  bool Answered() const { return sent_ && answers_ >= kBeats; }
  // Sent and not yet answered.
  bool Pending() const { return sent_ && answers_ < kBeats; }
  // Forgets the heartbeats: their answers no longer count.
  void Reset();

 private:
  static constexpr int kBeats = 2;
  ScopedMsgOperate on_time_;
  bool sent_ = false;
  int answers_ = 0;
};
