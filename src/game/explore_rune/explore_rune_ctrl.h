#pragma once
// ExploreRuneCtrl: the rune hunt's controller, one for the whole run. It owns the model
// (ExploreRuneData), the rune hunt window (ExploreRuneView, view name ExploreRune) and the result
// tip (ExploreRuneTip, no view name). It handles the hunt's six server messages, sends its six
// requests, counts its two reminders and, on the hunt's open weekdays, counts the HUD icon "241"
// down to the end the server names. The item tip of a warehouse cell offers "取出": that one
// item into the bag, by its series.
//
// A draw goes through a gate: one CSRuneXunbaoReq until its SCRuneXunBaoResult (or until the
// wait runs out), so a double tap draws once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/explore/explore_data.h"
#include "game/explore_rune/explore_rune_data.h"
#include "runtime/models/role_data.h"

class ExploreRuneTip;
class ExploreRuneView;

class ExploreRuneCtrl : public BaseController, public Singleton<ExploreRuneCtrl> {
 public:
  // The HUD icon the countdown runs under, and its countdown's key.
  static constexpr const char* kIconRes = "241";
  static constexpr const char* kCountdownKey = "ExploreRune";
  struct ShowRemineCfg {
    std::string icon_res;
    bool show_time = false;
  };

  ExploreRuneCtrl();
  ~ExploreRuneCtrl() override;
  ExploreRuneCtrl(const ExploreRuneCtrl&) = delete;
  ExploreRuneCtrl& operator=(const ExploreRuneCtrl&) = delete;

  // ---- requests
  void SendRuneStoreDataReq();
  void SendRuneAllRecordReq();
  void SendRuneLibIndexReq();
  // Moves the warehouse item `series` into the bag; 0 moves every item.
  void SendRuneMovetoBagReq(int64_t series = 0);
  // One draw of kind 1 to 3, through the draw gate; false when the gate held it back.
  bool SendRuneXunbaoReq(int type_index);
  // Claims target row `n_index` (from 1).
  void SendRuneRewardReq(int n_index);

  // ---- server messages
  void OnRuneStoreData(const SCRuneStoreData& msg);
  void OnRuneMoveToBag(const SCRuneMoveToBag& msg);
  void OnRuneLibIndex(const SCRuneLibIndex& msg);
  void OnRuneAllRecord(const SCRuneAllRecord& msg);
  void OnRuneRewardInfo(const SCRuneRewardInfo& msg);
  void OnRuneXunBaoResult(const SCRuneXunBaoResult& msg);

  // Shows the result tip with the items and opens it.
  void OpenTips(std::vector<ExploreRewardItem> items);
  // The counting function of both reminders.
  int GetRemindNum(const std::string& remind_name) const;
  // On an open weekday: the HUD icon's resource and that its countdown shows; else none.
  std::optional<ShowRemineCfg> GetShowRemineCfg() const;
  // On an open weekday, the HUD icon "241" (when the HUD has it) counts down to `end_time`
  // (server Unix seconds) under kCountdownKey.
  void AddTimer(int64_t end_time);

  PaidRequestGate& DrawGate() { return draw_gate_; }

  std::unique_ptr<ExploreRuneData> data;
  std::unique_ptr<ExploreRuneView> view;
  std::unique_ptr<ExploreRuneTip> tip;

 private:
  void RegisterAllProtocols();
  void OnAttrChange(OBJ_ATTR key);
  void RegisterTipButtons();

  PaidRequestGate draw_gate_{"[ExploreRuneCtrl] draw", PaidRequestGate::Wait::kAnswer};
  std::optional<AttrNotifyHandle> attr_handle_;
  std::function<void()> item_config_callback_;
  bool reminds_registered_ = false;
  bool tip_buttons_registered_ = false;
};
