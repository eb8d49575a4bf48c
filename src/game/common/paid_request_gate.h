#pragma once
// PaidRequestGate: lets one paid request of a kind out until its answer. `TrySend` runs the send
// and closes the gate; while it is closed a further call sends nothing and writes a developer
// line; `Answered` opens it again. So a double tap, or two taps in one frame, spends once.
//
// A refused or lost request must never lock the button: the gate also opens by itself after a
// wait on the frame clock — the setting "paid_request_wait" (5 s) for kinds that have an answer
// message of their own, "paid_request_interval" (0.5 s) for kinds that have none (the gate then
// only spaces the requests out).
#include <functional>
#include <string>

class PaidRequestGate {
 public:
  enum class Wait { kAnswer, kInterval };

  // `name` goes into the developer line ("[Auction] bid").
  explicit PaidRequestGate(std::string name, Wait wait = Wait::kAnswer);

  // Sends when open (returns true) and closes the gate; closed: sends nothing, logs, false.
  bool TrySend(const std::function<void()>& send);
  // The answer came: the next TrySend goes out.
  void Answered();
  // Whether a request is still awaiting its answer (and its wait has not run out).
  bool IsWaiting() const;
  // The wait in seconds, read from the settings on every send (a test may change it).
  double WaitSeconds() const;

 private:
  std::string name_;
  Wait wait_;
  bool closed_ = false;
  double closed_at_ = 0;
};
