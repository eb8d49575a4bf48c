#pragma once
// The mount window with the real controller, model and window over the shipped mount tables and
// the HUD host: what the frame, general-tab and other-tab tests share. Its set-up is compiled
// once, in mounts_view_host.cpp; what it owns but its tests only sometimes reach is declared
// here, and a test that reaches one includes its header.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mainui/mainui_host.h"
#include "config/tables/item_tables.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/mounts/mounts_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/mounts_msg.h"
#include "support/mount_tables.h"

class BaseCell;
class EquipData;
class EquipmentCtrl;
class EquipmentData;
class FunOpen;
class GuideCtrl;
class ItemData;
class OtherCtrl;
class SystemHint;
class TabbarTwo;
class TipsCtrl;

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
  void SetOpenDay(int day);
  MountsData& model() { return *mounts_->GetData(); }
  MountsView& view() { return *mounts_->GetView(); }
  TabbarTwo* bar() { return view().GetTabbar(); }
  void Ride(int64_t level, int64_t exp = 0) {
    SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, level);
    SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, exp);
    RunFrames(2);
  }
  void Free(int left, int total) { Inject(SCMountsDailyFreeCount{left, total}); }
  // Puts `num` of the item in the bag as a new stack; its series.
  int64_t Bag(int item_id, int64_t num);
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
  bool Glow(const char* name);
  void Press(Node* n) {
    auto* w = dynamic_cast<Widget*>(n);
    ASSERT_NE(w, nullptr);
    w->simulateClick();
    RunFrames(2);
  }
  size_t Upgrades() { return sink().Sent<CSUpgradeGeneralMounts>().size(); }
  bool RoadOpen();
  BaseCell* EquipCell(int slot);
  static MsgItemRecord Piece(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  }

  MountTables tables_;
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
