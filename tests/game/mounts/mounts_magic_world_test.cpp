// The mount window's magic skin tab against the devserver on the world fixture, with the
// development scenario (skin 21 owned at level 3 with a time limit): the owned skin drawn with
// its stars and countdown, an upgrade answered through the current-mount controller, and the
// wear request followed by the worn mark.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/common/res_path_ui.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_view.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string DevScenario() {
  return test_paths::DevserverScenario("companion_mounts");
}

class MountsMagicWorld : public WorldFixture {
 protected:
  MountsView& view() { return *MountsCtrl::Instance->GetView(); }
  int LitStars() {
    const std::string lit = ResPath::GetFGrade(1).first;
    int n = 0;
    for (int i = 1; i <= 10; ++i)
      if (auto* star = dynamic_cast<ImageView*>(view().GetWidget("img_magic_star" + std::to_string(i))))
        n += star->isVisible() && star->getTexturePath() == lit ? 1 : 0;
    return n;
  }
  std::string TimeText() {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(view().GetWidget("rich_max_magic_time")))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
};

TEST_F(MountsMagicWorld, TheOwnedSkinUpgradesAndIsWornOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "mountsmagic1", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  MountsData& model = *MountsCtrl::Instance->GetData();
  ASSERT_TRUE(RunUntil([&] { return !model.IsMountsNoActive() && model.GetMagicInfoById(21).magiclevel == 3; }));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mounts, TabIndex::mounts_magic_view));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::mounts_magic_view); }));
  // The build asks the records; the owned skin is drawn owned with three stars and its limit.
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMagicMountsInfo").empty() && LitStars() == 3 && !TimeText().empty(); }));
  EXPECT_EQ(view().magic_.chooseID, 21);
  BaseRender* cell = view().magic_.grid->GetCell(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->node_t_list["img_magic_name"]->isGray());
  EXPECT_TRUE(view().GetWidget("layout_magic_check_view")->isVisible());
  EXPECT_TRUE(view().IsMagicCountdownRunning());

  // The upgrade goes to the devserver; its answer, handled by the current-mount controller,
  // redraws this tab with one more star.
  Tap(view().GetWidget("btn_magic_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMagicMountsUpgrade").empty(); }));
  EXPECT_EQ(Received("CSMagicMountsUpgrade").back()["fields"]["skinid"], 21);
  ASSERT_TRUE(RunUntil([&] { return LitStars() == 4; }));

  // Wearing it: the devserver puts it on as the role's ride, and the worn mark follows.
  EXPECT_FALSE(view().GetWidget("img_magic_is_check")->isVisible());
  Tap(view().GetWidget("btn_magic_wear"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSRideMountChangeAppear").empty(); }));
  EXPECT_EQ(Received("CSRideMountChangeAppear").back()["fields"]["nRideAppearId"], 21);
  ASSERT_TRUE(RunUntil([&] { return view().GetWidget("img_magic_is_check")->isVisible(); }));
  EXPECT_TRUE(cell->node_t_list["img_wear"]->isVisible());

  // A picture of the tab with the worn skin, its stars and countdown.
  auto file = std::filesystem::path(data_dir()) / "mounts_magic.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mounts_magic.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
}

}  // namespace
