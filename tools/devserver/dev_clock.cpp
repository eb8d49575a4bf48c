#include "dev_clock.h"

#include <algorithm>
#include <chrono>

DevClock::DevClock(bool stepped) : stepped_(stepped), unix_origin_(MachineUnixNow()) { now_origin_ = Now(); }

double DevClock::MachineUnixNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double DevClock::UnixNow() const { return unix_origin_ + (Now() - now_origin_); }

double DevClock::Now() const {
  if (stepped_) return now_;
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DevClock::Step(double seconds) {
  if (!stepped_ || !(seconds >= 0)) return;
  const double end = now_ + seconds;
  // Taken out before it runs: a callback may start its own timer again (within this step, when
  // it comes due before the end) or cancel others.
  while (!due_.empty() && due_.begin()->first.first <= end) {
    auto first = due_.begin();
    now_ = std::max(now_, first->first.first);
    std::function<void()> fn = std::move(first->second);
    due_.erase(first);
    fn();
  }
  now_ = end;
}

void DevClock::Timer::Start(double seconds, std::function<void()> fn) {
  Cancel();
  if (!clock_.stepped_) {
    if (!real_) real_ = std::make_unique<asio::steady_timer>(io_);
    real_->expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(std::chrono::duration<double>(seconds)));
    real_->async_wait([fn = std::move(fn)](const asio::error_code& ec) {
      if (!ec) fn();
    });
    return;
  }
  pending_ = {clock_.now_ + (seconds > 0 ? seconds : 0), clock_.next_id_++};
  // The entry forgets this timer once it runs, so that a later Cancel finds nothing to remove.
  clock_.due_.emplace(pending_, [this, key = pending_, fn = std::move(fn)] {
    if (pending_ == key) pending_ = {0, 0};
    fn();
  });
}

void DevClock::Timer::Cancel() {
  if (real_) real_->cancel();
  if (pending_.second != 0) clock_.due_.erase(pending_);
  pending_ = {0, 0};
}
