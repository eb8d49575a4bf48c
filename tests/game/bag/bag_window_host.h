#pragma once
// The bag family's windows on a headless stage: the shipped layouts and texts, the message
// layer over a sink, the role model with a bag of 42 cells, small item, storage, store,
// recycle and price tables, the VIP stand-ins and the bag controller with all its windows.
// Storage: 3 pages of 5 rows × 7 columns, pages 2 and 3 for VIP 2 and 4, 60 cells open; storage
// caps 1000 coin and 500 gold; recycle settings: one area of four grade boxes (1-10 ... 31-40).
// Its set-up and tables are compiled once, in bag_window_host.cpp.
#include <memory>
#include <string>
#include <vector>

#include "bag_host.h"
#include "base/settings.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/bag_tables.h"
#include "config/server/castle_treasure_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/item_show_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/super_lucky_star/super_lucky_star_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "platform/device/device_store.h"
#include "support/net_temp_dir.h"
#include "support/text_tables_host.h"
#include "support/ui_test_host.h"
#include "support/sink_net.h"

inline MsgItemRecord MsgItem(int item_id, int64_t num, int64_t series, int index = -1) {
  MsgItemRecord m;
  m.item_id = item_id;
  m.num = num;
  m.series = series;
  m.index = index;
  return m;
}

class BagWindowHost : public UiTestHost {
 public:
  static constexpr int kBagCells = 42;
  static constexpr int64_t kOpenCells = 60;

  BagWindowHost();
  ~BagWindowHost() override;

  static void InstallTables();

  template <class SC>
  void In(SC msg) {
    sink_->Inject(std::move(msg));
    Step(kFrameSeconds);
  }
  template <class CS>
  std::vector<CS> Sent() {
    return sink_->Sent<CS>();
  }
  void Settle(int frames = 12) { RunFrames(frames); }
  void Bag(std::vector<MsgItemRecord> items) { In(SCRoleBagItemList{1, 1, std::move(items)}); }

  // The client restarts: the controller, its models and windows are made again.
  void RestartCtrl() {
    ctrl_.reset();
    ctrl_ = std::make_unique<BagCtrl>();
  }
  BagCtrl& ctrl() { return *ctrl_; }
  BagData& data() { return ctrl_->bag_data(); }
  ItemData& items() { return ctrl_->item_data(); }
  BagView& view() { return *ctrl_->bag_view(); }
  RoleData& role() { return *role_; }
  OtherData& other() { return *other_; }
  CrossKingBattleCtrl& cross() { return *cross_; }
  MessageSink& sink() { return *sink_; }

  void OpenBag(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::Bag, tab);
    Settle();
  }
  // A text of a label of a window.
  static std::string TextOf(Node* n) {
    if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
    return "<no label>";
  }
  // The item ids the bag grid shows, position by position (0 for an empty slot).
  std::vector<int> GridIds();
  const std::vector<std::string>& Notices() const { return SysMsgService::Instance->GetShownTexts(); }
  bool HintShown(const std::string& text) const {
    for (const auto& [kind, t] : SystemHint::Instance->GetHistory())
      if (t == text) return true;
    return false;
  }

 private:
  TempDir dir_;
  DeviceStore store_{dir_.path()};
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  TextTablesHost texts_;
  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<CrossKingBattleCtrl> cross_;
  std::unique_ptr<VipFreeCtrl> vip_free_;
  std::unique_ptr<SuperLuckyStarData> lucky_;
  std::unique_ptr<BagCtrl> ctrl_;
  ConfigOther::Flags saved_need_delete_;
  int32_t saved_treasure_ = 0;
};
