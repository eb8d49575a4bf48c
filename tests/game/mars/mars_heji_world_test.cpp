// The companion window's joint-skill tab against the devserver on the world fixture, with the
// development scenario: the four worn pieces of the first suit from the seal list the devserver
// sends after the role's information, the saved automatic-use setting, a fitting piece from the
// bag on slot 5 and its choose popup, and the devserver's one-slot seal change redrawing the
// slots and the art once; with a picture of the tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/he_ji/he_ji_data.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_heji_render.h"
#include "game/mars/mars_view.h"
#include "game/setting/setting_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

std::string DevScenario() {
  return test_paths::DevserverScenario("companion_mounts");
}

constexpr int kFifthPiece = 15505;  // the first suit's piece of position 5

class HeJiWorld : public WorldFixture {};

TEST_F(HeJiWorld, TheJointSkillTabFollowsTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "heji1", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  // The seal list arrives after the role's information.
  ASSERT_TRUE(RunUntil([&] {
    const auto& list = GuanWeiCtrl::Instance->data->getGuanYinZb();
    return list.size() > static_cast<size_t>(HeJiData::SlotOf(4)) && list[static_cast<size_t>(HeJiData::SlotOf(4))] == 15504;
  }));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mars, TabIndex::mars_heji));
  MarsView& view = *MarsCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::mars_heji) && view.heji_.built; }));
  auto label = [&](const char* name) {
    auto* l = dynamic_cast<Label*>(view.GetWidget(name));
    return l ? l->getString() : std::string();
  };
  auto icon = [&](int p) {
    auto* i = dynamic_cast<ImageView*>(view.GetHeJiCell(p)->GetCell());
    return i ? i->getTexturePath() : std::string();
  };
  EXPECT_EQ(label("lbl_heji_suit_num"), "(4/8)");
  EXPECT_EQ(view.heji_.suit_grade_number->GetText(), "1");
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(icon(p), ResPath::GetItem(15500 + p)) << p;
  EXPECT_EQ(icon(5), ResPath::GetHeJi("equip_icon_05"));
  auto* eff = view.heji_.effect.as<AnimateSprite>();
  ASSERT_NE(eff, nullptr);
  EXPECT_EQ(eff->GetAnimName(), "effect_ui_863");
  const bool saved = SettingCtrl::Instance->GetAutoSkillSetting(SkillData::HeJiSkillClientIndex);
  EXPECT_EQ(view.GetWidget("img_heji_tick")->isVisible(), saved);
  EXPECT_FALSE(view.GetHeJiCell(5)->GetAddMark() && view.GetHeJiCell(5)->GetAddMark()->isVisible());

  // A fitting piece in the bag puts the plus mark on slot 5; its tap opens the choose popup.
  ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=" + std::to_string(kFifthPiece)), "ok 1");
  ASSERT_TRUE(RunUntil([&] {
    Node* mark = view.GetHeJiCell(5)->GetAddMark();
    return mark && mark->isVisible();
  }));
  EXPECT_FALSE(view.GetHeJiCell(6)->GetAddMark() && view.GetHeJiCell(6)->GetAddMark()->isVisible());
  static_cast<Widget*>(view.GetHeJiCell(5)->GetView())->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::EquipmentChooseView); }));
  ViewManager::Instance->Close(ViewName::EquipmentChooseView);

  // The devserver's one-slot change: one redraw of the slots and of the art.
  const int cells = view.heji_.cell_draws, arts = view.heji_.art_draws;
  ASSERT_TRUE(SendMsg("SCItemEquipList", {{"slot", HeJiData::SlotOf(5)}, {"itemid", kFifthPiece}}));
  ASSERT_TRUE(RunUntil([&] { return icon(5) == ResPath::GetItem(kFifthPiece); }));
  Advance(0.2);
  EXPECT_EQ(view.heji_.cell_draws, cells + 1);
  EXPECT_EQ(view.heji_.art_draws, arts + 1);
  EXPECT_EQ(label("lbl_heji_suit_num"), "(5/8)");
  EXPECT_FALSE(view.GetHeJiCell(5)->GetAddMark()->isVisible()) << "a worn slot shows no mark";

  // A picture of the tab: the slots, the suit row, the skill and the art.
  auto file = std::filesystem::path(data_dir()) / "mars_heji_tab.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mars_heji_tab.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
}

}  // namespace
