#pragma once
// The magic-key treasures on the workshop's headless host: the real controller and model, the
// message sink, the stage, the manual clock with the server's opening day, recording windows for
// the purchase window and the HUD, the item source popup's controller, a window on the real window
// base under the treasure window's name in place of the real one (its flushes by tab and the
// effects it plays; without it the controller's own window shows), and small tables of our own:
//
// - tower: levels 1 to 3 (bars 100, 200, 300; level 3 takes nothing to advance), double-drop
//   rates 1000, 2000, 3000, a new-day cost of 20 from level 2; openLv {1, 60}; activation item
//   kActItem before open-server day 3; upgrade item kTowerItem (level 1 advances with 2 of it);
// - light: levels 1 to 3 (bars 50, 60, 70), prob 1250, 5, 300 and LastTime 5, 6, 7; openLv
//   {0, 70}; opens at tower level 2; upgrade item kLightItem;
// - third: levels 1 and 2 (bars 40, 80), type 184 worth 1234 and 2000; openLv {0, 80}; opens at
//   light level 1; upgrade item kThreeItem.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "../equipment/recording_view.h"
#include "core/render_unit.h"
#include "game/common/xui_base_view.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "game/other/other_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "protocol/magic_weapon_msg.h"
#include "support/sink_net.h"

// A window under the treasure window's name on the real window base: it records the keys it is
// flushed with by tab as they are asked (a tab's flush reaches the window base when that tab
// shows) and shows the effect it last played.
class ProbeTreasureView : public XuiBaseView {
 public:
  ProbeTreasureView() : XuiBaseView(ViewName::MagicWeapon) {
    config_tab = {{"common_new_ui_cfg", 1, {0}}};
    def_index = TabIndex::magic_tawer_view;
  }
  ~ProbeTreasureView() override { DeleteMe(); }
  // The sheet of the effect sprite ("" before any effect) and where it stands.
  std::string EffectSheet() const {
    auto* s = play_eff.as<AnimateSprite>();
    return s ? s->GetSheet() : "";
  }
  Vec2 EffectPos() const { return play_eff.get() ? play_eff.get()->getPosition() : Vec2{}; }
  void ForgetEffect() {
    if (auto* s = play_eff.as<AnimateSprite>()) s->SetAnimation("", "", 1);
  }
  using XuiBaseView::Flush;
  void Flush(int tab, const std::string& key, const ViewValue& value) override {
    if (tab != 0) flushes.emplace_back(tab, key);
    XuiBaseView::Flush(tab, key, value);
  }
  std::vector<std::pair<int, std::string>> flushes;
};

class MagicWeaponHost : public EquipmentHost {
 public:
  static constexpr int kActItem = 5601, kTowerItem = 5602, kLightItem = 5603, kThreeItem = 5604;
  static constexpr int kOpenDay = 3;
  static constexpr int64_t kNow = 1767268800;

  explicit MagicWeaponHost(bool probe = true);
  ~MagicWeaponHost() override;

  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
    Step(0);
  }
  std::vector<CSMagicWeaponUpgrade> Sent() const { return net_.sink().Sent<CSMagicWeaponUpgrade>(); }
  void ClearSent() { net_.sink().ClearSent(); }

  void SetOpenServerDay(int day);
  void SetCircleLevel(int circle, int level);
  // Opens the probe under the treasure window's name and waits for its load.
  void OpenTreasure();
  // The number of "icon_pos" flushes the HUD received.
  int IconPosFlushes() const;

  MagicWeaponCtrl& ctrl() { return *ctrl_; }
  MagicWeaponData& data() { return *ctrl_->GetData(); }
  ProbeTreasureView& treasure() { return *treasure_; }
  RecordingView& buy() { return *buy_; }
  std::vector<FlushEntry>& flushes() { return flushes_; }

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<MagicWeaponCtrl> ctrl_;
  std::vector<FlushEntry> flushes_;
  std::unique_ptr<ProbeTreasureView> treasure_;
  std::unique_ptr<RecordingView> buy_, hud_;
};
