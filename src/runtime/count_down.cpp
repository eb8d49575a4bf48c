#include "runtime/count_down.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/log.h"
#include "runtime/status.h"
#include "runtime/time_service.h"

CountDownManager::CountDownManager() : Singleton(this, "[CountDownManager] Attempt to create a singleton twice!") {}

CountDownManager::~CountDownManager() { items_.clear(); }

bool CountDownManager::ServerClockKnown() { return TimeService::Instance && TimeService::Instance->HasServerTime(); }

double CountDownManager::Now(bool on_server_clock) {
  return on_server_clock && TimeService::Instance ? TimeService::Instance->GetServerTime() : Status::NowTime;
}

void CountDownManager::AddCountDown(const std::string& key, UpdateFn update_fn, CompleteFn complete_fn, double end_time,
                                    double total_time, double interval_s) {
  Item& it = items_[key];
  it.update = std::move(update_fn);
  it.complete = std::move(complete_fn);
  it.end_time = end_time;
  it.total_time = total_time;
  it.on_server_clock = ServerClockKnown();
  it.id = next_id_++;
  unsigned long long id = it.id;
  it.quest = GlobalTimerQuest::AddRunQuest([this, key, id] { Step(key, id); }, interval_s > 0 ? interval_s : 1);
}

void CountDownManager::RemoveCountDown(const std::string& key) { items_.erase(key); }

double CountDownManager::GetRemainTime(const std::string& key) const {
  auto it = items_.find(key);
  if (it == items_.end()) return 0;
  return std::max(0.0, it->second.end_time - Now(it->second.on_server_clock));
}

void CountDownManager::Step(const std::string& key, unsigned long long id) {
  auto it = items_.find(key);
  if (it == items_.end() || it->second.id != id) return;
  double remain = it->second.end_time - Now(it->second.on_server_clock);
  if (remain > 0) {
    if (it->second.update) it->second.update(it->second.total_time - remain, it->second.total_time);
    return;
  }
  // Take the completion out first: it may add a new countdown under the same key.
  CompleteFn done = std::move(it->second.complete);
  items_.erase(it);
  if (done) done();
}

namespace {
int64_t WholeSecondsLeft(double remain) { return static_cast<int64_t>(std::ceil(std::max(0.0, remain))); }
}  // namespace

std::string CountDownManager::GetRemainSecond2HMS(const std::string& key) const {
  const int64_t s = WholeSecondsLeft(GetRemainTime(key));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return buf;
}

std::string CountDownManager::GetRemainSecond2MS(const std::string& key) const {
  const int64_t s = WholeSecondsLeft(GetRemainTime(key));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
  return buf;
}
