#include "game/common/paid_request_gate.h"

#include <utility>

#include "base/log.h"
#include "base/settings.h"
#include "runtime/status.h"

PaidRequestGate::PaidRequestGate(std::string name, Wait wait) : name_(std::move(name)), wait_(wait) {}

double PaidRequestGate::WaitSeconds() const {
  return wait_ == Wait::kAnswer ? Settings::GetSeconds("paid_request_wait", 5)
                                 : Settings::GetSeconds("paid_request_interval", 0.5);
}

// A microsecond of slack: frame times are sums of fractions, and a wait of 5 s must have run
// out when the clock has moved 5 s on.
bool PaidRequestGate::IsWaiting() const {
  return closed_ && Status::NowTime - closed_at_ + 1e-6 < WaitSeconds();
}

bool PaidRequestGate::TrySend(const std::function<void()>& send) {
  if (IsWaiting()) {
    DebugLog("[PaidRequestGate] ", name_, ": request still awaiting its answer; not sent");
    return false;
  }
  closed_ = true;
  closed_at_ = Status::NowTime;
  if (send) send();
  return true;
}

void PaidRequestGate::Answered() { closed_ = false; }
