#pragma once
// FuncOpenPreviewData: the feature preview's model: the preview state and the claim flags the
// server reports, and the current feature derived from the role's level. Listeners registered
// with ListenerTaskChange get the current feature id at login, when the state arrives and on
// every change of the role's level or circle.
//
// The features come from FuncOpenAwardCfg (the preview's table); tests may install their own
// list with SetConfig. Without either the list is empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/func_open_award_table.h"
#include "game/common/module_object.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"

class FuncOpenPreviewData : public Singleton<FuncOpenPreviewData> {
 public:
  static constexpr int kFlagReached = 1;
  static constexpr int kFlagClaimed = 2;
  using Listener = std::function<void(int func_id)>;

  FuncOpenPreviewData();
  ~FuncOpenPreviewData();

  static void SetConfig(std::shared_ptr<const FuncOpenAwardCfg> cfg) { config_ = std::move(cfg); }
  // The entry of the feature id (from 1), or null.
  static const FuncOpenAwardEntry* GetFuncConfig(int id);
  // Every feature, in unlock order (empty without a table).
  static const std::vector<FuncOpenAwardEntry>& GetFuncList();

  // One row of the preview list: the feature id, its entry, its flag and its sort value
  // (claimable first, then unreached, then claimed, each group in list order).
  struct SortRecord {
    int index = 0;
    const FuncOpenAwardEntry* data = nullptr;
    int nFlag = 0;
    int sort = 0;
  };

  // The state is above 0 and the role reaches both values of openLv (circle, then level).
  bool IsOpen() const;
  // Some reward can be taken.
  bool IsAward() const;
  // Every reward has been taken (also for no flags).
  bool IsAllReceive() const;
  // The first feature above the role's level, else the last one (1 for an empty list).
  int GetCurFuncId() const;
  // The feature after the last one seen (or null) and its id.
  std::pair<const FuncOpenAwardEntry*, int> GetNextGuideCfg() const;
  // The preview list's rows in their order.
  std::vector<SortRecord> GetSortFuncList() const;
  // The flag of a feature (0 past the end of the flags).
  int GetFlag(int id) const;

  // The first state also notifies the listeners.
  void SetIsOpen(int state);
  void SetFlag(std::vector<int> flags) { tFlag = std::move(flags); }
  void OnSetCurrId(int id) { nFuncId = id; }
  // Calls every listener with the current feature.
  void OnStart();
  // A listener stays registered until its handle goes.
  [[nodiscard]] std::shared_ptr<Listener> ListenerTaskChange(Listener fn);

  int nState = -1;
  std::vector<int> tFlag;
  int nFuncId = 0;  // the last preview tip the player has seen

 private:
  void Subscribe();
  static const FuncOpenAwardCfg* Cfg() { return config_ ? config_.get() : FuncOpenAwardConfig.get(); }
  static inline std::shared_ptr<const FuncOpenAwardCfg> config_;
  std::vector<std::weak_ptr<Listener>> listeners_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
  ScopedEvent login_event_;
};
