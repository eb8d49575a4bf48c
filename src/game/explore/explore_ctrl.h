#pragma once
// ExploreCtrl: the treasure hunt's controller, one for the whole run. It owns the model
// (ExploreData), the hunt window (ExploreView, view name Explore) and the result tip
// (ExploreTip, no view name); it handles the hunt's nine server messages, sends its seven requests,
// counts its six reminders and starts the result tip and the fly of drawn items into the
// warehouse buttons. The warehouse, the tip and the library index are shared: the library hunts
// show and empty the same warehouse, the festival and operation pages show their draw results
// through the same tip and read the library index.
//
// A draw goes through a gate: one CSXunbaoReq until its SCXunBaoResult (or until the wait runs
// out), so a double tap draws once. The points shop's purchases are spaced by the short wait.
// Every warehouse message also tells the festival controller (OnDrawWarehouseChanged), whose
// hunt red dots and store glows follow the warehouse.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/explore/explore_data.h"
#include "runtime/models/role_data.h"

class ExploreTip;
class ExploreView;
class Node;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
  ~ExploreCtrl() override;
  ExploreCtrl(const ExploreCtrl&) = delete;
  ExploreCtrl& operator=(const ExploreCtrl&) = delete;

  // ---- requests
  // One draw of kind 1 to 3, through the draw gate.
  void SendXunbaoReq(int type_index);
  void SendFirstPageDataReq();
  // Moves the warehouse item `series` into the bag; 0 moves every item.
  void SendMovetoBagReq(int64_t series);
  void SendReturnWarehouseDataReq();
  // Buys `count` of points-shop row `index` (from 1), spaced by the short wait.
  void ShopBuy(int index, int count);
  void OnDmkjQuickUseExpItem();
  // Claims count award `index` (from 1).
  static void CSGetExploreAward(int index = 0);

  // ---- server messages
  void OnXunBaoResult(const SCXunBaoResult& msg);
  void OnWearHouseDataFrom(const SCWearHouseDataFrom& msg);
  void OnXunBaoRecord(const SCXunBaoRecord& msg);
  void OnXunBaoSerRecord(const SCXunBaoSerRecord& msg);
  void OnMoveToBag(const SCMoveToBag& msg);
  void OnXunBaoConfigInfo(const SCXunBaoConfigInfo& msg);
  void OnFlushXunbaoJiFen(const SCFlushXunbaoJiFen& msg);
  void OnXunbaoAwardInfo(const SCXunbaoAwardInfo& msg);
  void OnXunBaoEquip(const SCXunBaoEquip& msg);

  // Shows the result tip with `list` and opens it. The tip keeps one close action, replaced at
  // every call: when the tip closes, `list` flies into the first library hunt, the second, then
  // this window.
  void OpenTips(std::vector<ExploreRewardItem> list);
  // Flies each item's icon from near the screen's centre to the hunt window's warehouse tab, all
  // at once; nothing while the window is closed or has no such tab, nor for an item without
  // config.
  void HandleExploreShow(const std::vector<ExploreRewardItem>& list);
  // The hunt window's warehouse tab toggle the items fly to; none before its strip exists.
  Node* GetWarehouseTarget() const;

  // The counting function of the six reminders.
  int GetRemindNum(const std::string& remind_name) const;
  // The warehouse's new items, the points shop, the wish, the first-login value and the keys.
  int GetAllRemind() const;

  // Opens the first of the hunt windows (Explore, LingLongExplore, LingLongExploreTwo) that the
  // window manager allows; none allowed: nothing.
  static void OpenFirstExploreWindow();

  PaidRequestGate& DrawGate() { return draw_gate_; }

  std::unique_ptr<ExploreData> data;
  std::unique_ptr<ExploreView> view;
  std::unique_ptr<ExploreTip> explore_tip;

 private:
  void RegisterAllProtocols();
  void RegisterReminds();
  void RegisterTipButtons();
  void OnRecvMainRoleInfo();
  void OnItemChange(int change_type, std::optional<int> item_id);
  void OnAttrChange(OBJ_ATTR key);
  // The library changed: the HUD's treasure-hunt icon shows the library's picture.
  void ChangeHudIcon(int lib_index);
  // The warehouse changed: its tab, both library hunts and the festival pages follow.
  void OnWarehouseChanged();

  PaidRequestGate draw_gate_{"[ExploreCtrl] draw", PaidRequestGate::Wait::kAnswer};
  PaidRequestGate shop_gate_{"[ExploreCtrl] points shop", PaidRequestGate::Wait::kInterval};
  std::shared_ptr<ItemData::ChangeFn> item_change_callback_;
  ItemData* item_data_ = nullptr;
  std::optional<AttrNotifyHandle> attr_handle_;
  bool reminds_registered_ = false;
  bool tip_buttons_registered_ = false;
};
