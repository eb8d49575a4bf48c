#pragma once
// The mount window with the real controller, model and window over the shipped mount tables and
// the HUD host: what the frame, general-tab and other-tab tests share. Its set-up is compiled
// once, in mounts_view_host.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/mount_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mounts/mounts_attr_item.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/mounts/mounts_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/test_paths.h"

namespace mounts_view {

inline constexpr double kDay = 86400;
inline constexpr int kUpItem = 3393;       // the shipped level-up item
inline constexpr int kAdvanceItem = 3394;  // the shipped advance item
inline constexpr int kStrengthItem = 3441;  // the shipped strengthen material
inline constexpr int kSoulItem = 3442;      // the shipped soul-infusion material
inline constexpr int kOtherEquip = 3440;    // equipment that is no ride piece

inline std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

inline std::string Text(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

class MountsViewTest : public MainuiHost {
 protected:
  MountsViewTest();
  ~MountsViewTest() override;
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->data()->SetOpenServerTime(now - (day - 1) * kDay - 10);
  }
  MountsData& model() { return *mounts_->GetData(); }
  MountsView& view() { return *mounts_->GetView(); }
  TabbarTwo* bar() { return view().GetTabbar(); }
  void Ride(int64_t level, int64_t exp = 0) {
    SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, level);
    SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, exp);
    RunFrames(2);
  }
  void Free(int left, int total) { Inject(SCMountsDailyFreeCount{left, total}); }
  int64_t Bag(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = ++series_;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
    return r.series;
  }
  bool OpenAt(int tab = TabIndex::mounts_general_view) {
    if (!ViewManager::Instance->Open(ViewName::Mounts, tab)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  void CloseAndRelease() {
    view().Close();
    Advance(XuiBaseView::kReleaseDelay + 0.5);
    ASSERT_EQ(bar(), nullptr);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  std::string Title() {
    auto* t = view().general_.btn_title.as<ImageView>();
    return t ? t->getTexturePath() : "";
  }
  bool Glow(const char* name) { return XUI::HasButtonEffect(W(name)); }
  void Press(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
    RunFrames(2);
  }
  size_t Upgrades() { return sink().Sent<CSUpgradeGeneralMounts>().size(); }
  bool RoadOpen() { return other_->GetCommonRoadView() && other_->GetCommonRoadView()->IsOpen(); }
  BaseCell* EquipCell(int slot) {
    return view().general_.equip_grid ? dynamic_cast<BaseCell*>(view().general_.equip_grid->GetCell(slot - 1)) : nullptr;
  }
  static MsgItemRecord Piece(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  }

  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  decltype(StdItems) kept_items_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<GuideCtrl> guide_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<MountsCtrl> mounts_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<EquipmentData> equipment_data_;
  std::unique_ptr<EquipmentCtrl> equipment_;
  int64_t series_ = 100;
};

}  // namespace mounts_view
