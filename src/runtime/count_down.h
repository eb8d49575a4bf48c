#pragma once
// Named countdowns to an end time in server Unix seconds (TimeService::GetServerTime; the frame
// clock when no server time is known yet). Every interval the update function gets
// (elapse_time, total_time), elapse counted from total_time - (end_time - now); at the end the
// completion runs once and the countdown is gone. A new countdown under a key replaces the old.
// A countdown keeps the clock it was started on: one started on the frame clock is not ended at
// once when the first sync of the server time moves the clock by decades.
//
// Owners that show a countdown as text rely on three rules: adding under a key that runs
// replaces that countdown (its completion is not called), RemoveCountDown never calls the
// completion, and the completion runs after the countdown is gone, so it may add a new one
// under the same key.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "runtime/timer_quest.h"

class CountDownManager : public Singleton<CountDownManager> {
 public:
  using UpdateFn = std::function<void(double elapse_time, double total_time)>;
  using CompleteFn = std::function<void()>;

  CountDownManager();
  ~CountDownManager();

  void AddCountDown(const std::string& key, UpdateFn update_fn, CompleteFn complete_fn, double end_time,
                    double total_time, double interval_s = 1);
  // The clock a countdown started now runs on: the server's once known, else the frame clock.
  static double ClockNow() { return Now(ServerClockKnown()); }
  // Stops without calling the completion.
  void RemoveCountDown(const std::string& key);
  // Keeps storage for one more countdown running at once under `key` (or a key no longer than
  // it), so that starting it later allocates nothing: a spare whose key has that length and room
  // in the table. For owners that start a countdown in the middle of a frame (a skill cooldown at
  // each attack); they reserve when they are made. Nothing is started.
  void Reserve(const std::string& key);
  bool HasCountDown(const std::string& key) const { return items_.count(key) > 0; }
  // Seconds left, 0 when there is no such countdown.
  double GetRemainTime(const std::string& key) const;
  // The seconds left as "HH:MM:SS" (hours not capped at 24) and as "MM:SS" (minutes not capped
  // at 60), whole seconds rounded up so a countdown shows 00:01 until it ends; zeros without one.
  std::string GetRemainSecond2HMS(const std::string& key) const;
  std::string GetRemainSecond2MS(const std::string& key) const;

 private:
  struct Item {
    UpdateFn update;
    CompleteFn complete;
    double end_time = 0;
    double total_time = 0;
    ScopedQuest quest;  // cancelled when the countdown is replaced or ends
    bool on_server_clock = false;
    const std::string* key = nullptr;  // its key in the map
  };
  using ItemMap = std::unordered_map<std::string, Item>;
  static bool ServerClockKnown();
  static double Now(bool on_server_clock);
  void Step(Item* item);
  // Ends the countdown without its completion and keeps its storage for the next one, so that
  // countdowns restarted at a steady rate (the skill cooldowns) allocate nothing.
  void Release(ItemMap::iterator it);
  // The table holds every countdown there is storage for without growing its buckets.
  void FitTable();

  ItemMap items_;
  std::vector<ItemMap::node_type> spare_;
};
