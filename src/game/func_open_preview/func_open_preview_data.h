#pragma once
// FuncOpenPreviewData: the feature preview's model: the preview state and the claim flags the
// server reports, and the current feature derived from the role's level. Listeners registered
// with ListenerTaskChange get the current feature id at login, when the state arrives and on
// every change of the role's level or circle.
//
// The features come from FuncOpenAwardCfg (the preview's configuration), which the preview
// feature installs; without one the list is empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/common/module_object.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"

struct FuncOpenAwardEntry {
  int32_t needLevel = 0;
  std::string name;
  std::string icon;  // the HUD picture "icon_" + icon
  FIELDS(needLevel, name, icon)
};

struct FuncOpenAwardCfg {
  std::vector<int32_t> openLv;  // {circle, level} from which the preview shows
  std::vector<FuncOpenAwardEntry> funcList;  // the feature id is the position from 1
  FIELDS(openLv, funcList)
};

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

  // The state is above 0 and the role reaches both values of openLv (circle, then level).
  bool IsOpen() const;
  // Some reward can be taken.
  bool IsAward() const;
  // Every reward has been taken (also for no flags).
  bool IsAllReceive() const;
  // The first feature above the role's level, else the last one (1 for an empty list).
  int GetCurFuncId() const;

  // The first state also notifies the listeners.
  void SetIsOpen(int state);
  void SetFlag(std::vector<int> flags) { tFlag = std::move(flags); }
  // Calls every listener with the current feature.
  void OnStart();
  // A listener stays registered until its handle goes.
  [[nodiscard]] std::shared_ptr<Listener> ListenerTaskChange(Listener fn);

  int nState = -1;
  std::vector<int> tFlag;

 private:
  void Subscribe();
  static inline std::shared_ptr<const FuncOpenAwardCfg> config_;
  std::vector<std::weak_ptr<Listener>> listeners_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
  ScopedEvent login_event_;
};
