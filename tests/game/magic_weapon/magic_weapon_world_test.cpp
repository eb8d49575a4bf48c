// The magic-key treasure window against the devserver with the growth tracks' development
// scenario (every treasure at level 0; open-server day 7, past the tower's free activation day):
// - the HUD icon "33" opens the window on the tower tab, which asks for the tower's state;
// - the activation tap activates the tower (effect 1000 over the window, the upgrade panel);
//   with upgrade items in the bag two upgrade taps fill the bar, the advance button takes the
//   upgrade buttons' place and advancing shows level 2;
// - on the light tab the display check asks to show the light treasure and the answer marks it
//   and tells the role's display;
// - the tower's skill button answers with the first-charge hint while the gift is not bought.
#include <gtest/gtest.h>

#include <string>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/magic_weapon/magic_weapon_data.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "platform/host/animate_sprite.h"
#include "runtime/event_system.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kTowerItem = 5602;

class MagicWeaponWorld : public WorldFixture {
 protected:
  static MagicWeaponView& view() { return *MagicWeaponCtrl::Instance->GetView(); }
  static MagicWeaponData& data() { return *MagicWeaponData::Instance; }
  static Node* W(const char* name) { return view().MwWidget(name); }
  static bool Shown(const Node* n) { return n && n->isVisible(); }
  // The requests the devserver got as (mg_type, op_type, param1).
  std::vector<std::vector<int>> Asked() {
    std::vector<std::vector<int>> out;
    for (const nlohmann::json& r : Received("CSMagicWeaponUpgrade")) {
      const nlohmann::json& f = r["fields"];
      out.push_back({f.value("mg_type", -1), f.value("op_type", -1), f.value("param1", -1)});
    }
    return out;
  }
  bool TapAndAwait(Node* node, const std::vector<int>& request) {
    if (!Sync()) return false;
    const size_t before = Asked().size();
    Tap(node);
    return RunUntil([&] {
      const auto a = Asked();
      return a.size() > before && a.back() == request;
    });
  }
};

TEST_F(MagicWeaponWorld, TheTowerIsActivatedRaisedAndTheLightShown) {
  ASSERT_TRUE(EnterWorld({.account = "magicview1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_FALSE(Control("/dev/give?account=magicview1&item=" + std::to_string(kTowerItem) + "&num=4").empty());

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MagicWeapon)) << "the HUD icon 33";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::magic_tawer_view); }));
  ASSERT_TRUE(RunUntil([&] { return !Asked().empty() && Asked().back() == std::vector<int>{1, 0, 0}; })) << "op 0 for the tower";
  ASSERT_TRUE(RunUntil([] { return Shown(view().GetActBtn()); }));
  EXPECT_TRUE(view().IsActivationAllowed(TabIndex::magic_tawer_view)) << "the open-server day has come";

  ASSERT_TRUE(TapAndAwait(view().GetActBtn(), {1, 1, 0}));
  ASSERT_TRUE(RunUntil([] { return data().GetMagicWeaponLevel() == 1 && Shown(W("layout_upgrade")); }));
  auto* effect = dynamic_cast<AnimateSprite*>(view().GetPlayEffect());
  ASSERT_TRUE(effect) << "the rise plays over the window";
  EXPECT_EQ(effect->GetSheet(), "res/effect_ui/1000.png");
  EXPECT_EQ(effect->getPosition(), Vec2(MagicWeaponCtrl::kEffectX, MagicWeaponCtrl::kEffectY));
  EXPECT_FALSE(Shown(view().GetActBtn()));

  // Level 1's bar is 100; each upgrade adds half of it.
  ASSERT_TRUE(RunUntil([] { return data().GetMagicRemindNum(1) == 1; })) << "the upgrade items light the dot";
  ASSERT_TRUE(TapAndAwait(W("btn_upgrade"), {1, 2, 0}));
  ASSERT_TRUE(RunUntil([] { return data().GetMagicWeaponExpe() == 50 && view().GetBar()->GetTargetPercent() == 50; }));
  ASSERT_TRUE(TapAndAwait(W("btn_upgrade"), {1, 2, 0}));
  ASSERT_TRUE(RunUntil([] { return data().GetMagicWeaponExpe() == 100 && Shown(W("btn_advance")); }));
  EXPECT_FALSE(Shown(W("btn_upgrade")));
  EXPECT_FALSE(Shown(W("btn_auto_upgrade")));
  ASSERT_TRUE(TapAndAwait(W("btn_advance"), {1, 4, 0}));
  ASSERT_TRUE(RunUntil([] { return data().GetMagicWeaponLevel() == 2 && view().GetLevelNumber()->GetText() == "2"; }));
  EXPECT_TRUE(Shown(W("btn_upgrade")));

  // The skill button: the gift neither bought nor used.
  Tap(W("btn_skill"));
  Step();
  const auto& hints = SystemHint::Instance->GetHistory();
  const bool no_use = !hints.empty() && hints.back().second == Language::Instance->Text("MagicWeapon", "NoUse");
  EXPECT_TRUE(no_use || ViewManager::Instance->IsOpen(ViewName::FaBaoGift)) << "the first-charge hint or the gift's window";
  EXPECT_FALSE(view().GetSkillTips()) << "the gift is not used";

  // The light tab: op 0 for it, then the display check.
  ASSERT_TRUE(view().GetTabbar());
  Button* toggle = view().GetTabbar()->GetToggle(TabIndex::magic_light_view);
  ASSERT_TRUE(toggle);
  ASSERT_TRUE(TapAndAwait(toggle, {2, 0, 0}));
  ASSERT_TRUE(RunUntil([] { return view().GetCurIndex() == TabIndex::magic_light_view; }));
  bool shown_none = true;
  int fired = 0;
  ScopedEvent on_change(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_FABAO_CHANGE, [&](bool none) {
    shown_none = none;
    ++fired;
  }));
  // Activated by hand: the light waits for tower level 3, the devserver checks nothing.
  MagicWeaponCtrl::ReqMagicWeaponUpgrade(MagicWeaponData::kLight, MagicWeaponCtrl::REQ_ACTIVATE);
  ASSERT_TRUE(RunUntil([] { return data().GetMagicLightLevel() == 1 && Shown(W("layout_display")); }));
  EXPECT_FALSE(Shown(W("img_display_mark")));
  ASSERT_TRUE(TapAndAwait(W("btn_display"), {2, 5, 2}));
  ASSERT_TRUE(RunUntil([] { return data().GetShowMagicType() == 2 && Shown(W("img_display_mark")); }));
  EXPECT_GE(fired, 1);
  EXPECT_FALSE(shown_none) << "a treasure is displayed";
}

}  // namespace
