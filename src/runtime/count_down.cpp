#include "runtime/count_down.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/log.h"
#include "runtime/status.h"
#include "runtime/time_service.h"

namespace {
constexpr size_t kMaxSpare = 32;
}  // namespace

// The spares' list is made at its full size, so the first countdowns to end do not grow it.
CountDownManager::CountDownManager() : Singleton(this, "[CountDownManager] Attempt to create a singleton twice!") {
  spare_.reserve(kMaxSpare);
}

CountDownManager::~CountDownManager() {
  items_.clear();
  spare_.clear();
}

bool CountDownManager::ServerClockKnown() { return TimeService::Instance && TimeService::Instance->HasServerTime(); }

double CountDownManager::Now(bool on_server_clock) {
  return on_server_clock && TimeService::Instance ? TimeService::Instance->GetServerTime() : Status::NowTime;
}

void CountDownManager::AddCountDown(const std::string& key, UpdateFn update_fn, CompleteFn complete_fn, double end_time,
                                    double total_time, double interval_s) {
  auto found = items_.find(key);
  if (found == items_.end()) {
    if (spare_.empty()) {
      found = items_.try_emplace(key).first;
    } else {
      // The spare whose key has the least room that still holds this one, so the key's copy
      // allocates nothing, and the spares with long keys stay for the long keys.
      size_t pick = spare_.size();
      for (size_t i = 0; i < spare_.size(); ++i) {
        const size_t room = spare_[i].key().capacity();
        if (room >= key.size() && (pick == spare_.size() || room < spare_[pick].key().capacity())) pick = i;
      }
      if (pick == spare_.size()) pick = spare_.size() - 1;
      ItemMap::node_type node = std::move(spare_[pick]);
      if (pick + 1 != spare_.size()) spare_[pick] = std::move(spare_.back());
      spare_.pop_back();
      node.key() = key;
      found = items_.insert(std::move(node)).position;
    }
  }
  Item& it = found->second;
  it.update = std::move(update_fn);
  it.complete = std::move(complete_fn);
  it.end_time = end_time;
  it.total_time = total_time;
  it.on_server_clock = ServerClockKnown();
  it.key = &found->first;
  // The item stays at its address until it ends, and ending it cancels this quest, so the quest
  // never sees another countdown's item. Two pointers fit the callback's own storage.
  Item* item = &it;
  it.quest = GlobalTimerQuest::AddRunQuest([this, item] { Step(item); }, interval_s > 0 ? interval_s : 1);
}

void CountDownManager::Release(ItemMap::iterator it) {
  ItemMap::node_type node = items_.extract(it);
  Item old = std::move(node.mapped());
  node.mapped() = Item{};
  if (spare_.size() < kMaxSpare) spare_.push_back(std::move(node));
  // `old` goes last: its callbacks' captures may end other countdowns.
}

void CountDownManager::Reserve(const std::string& key) {
  if (spare_.size() >= kMaxSpare) return;
  // A node made in a map of its own: the key may be running here already.
  ItemMap maker;
  spare_.push_back(maker.extract(maker.try_emplace(key).first));
  FitTable();
}

void CountDownManager::FitTable() {
  const size_t all = items_.size() + spare_.size();
  // Only ever grows: a smaller reserve may shrink the buckets.
  if (static_cast<float>(all) > static_cast<float>(items_.bucket_count()) * items_.max_load_factor()) items_.reserve(all);
}

void CountDownManager::RemoveCountDown(const std::string& key) {
  auto it = items_.find(key);
  if (it != items_.end()) Release(it);
}

double CountDownManager::GetRemainTime(const std::string& key) const {
  auto it = items_.find(key);
  if (it == items_.end()) return 0;
  return std::max(0.0, it->second.end_time - Now(it->second.on_server_clock));
}

void CountDownManager::Step(Item* item) {
  double remain = item->end_time - Now(item->on_server_clock);
  if (remain > 0) {
    if (item->update) item->update(item->total_time - remain, item->total_time);
    return;
  }
  // Take the completion out first: it may add a new countdown under the same key.
  CompleteFn done = std::move(item->complete);
  if (auto it = items_.find(*item->key); it != items_.end()) Release(it);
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
