// The figure and its title: the layers a figure is made with, the ids each layer asks for (the
// main role's appearance, a wing of 0, a hidden weapon that stays hidden), the title over the
// figure and the title display on its own, and the figure as the older callers make it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/scene/main_role_look.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/model_animate.h"
#include "window_fixture.h"

namespace {

ModelAnimate::PathFunc SheetOf(const char* folder) {
  return [folder](int id, const std::string& action, int dir) {
    return std::pair<std::string, std::string>(std::string("res/") + folder + "/" + std::to_string(id) + ".png",
                                               action + std::to_string(dir));
  };
}

class FigureDisplay : public WindowTest {
 protected:
  std::unique_ptr<Node> parent_ = Node::create();
  std::unique_ptr<RoleDisplay> Figure(RoleDisplay::Parts parts) {
    return std::make_unique<RoleDisplay>(parent_.get(), parts, SheetOf("role"), SheetOf("wuqi"), SheetOf("chibang"), SheetOf("mount"));
  }
  static bool Drawn(const ModelAnimate* m) { return m && m->GetAnimNode() && m->GetAnimNode()->isVisible(); }
};

TEST_F(FigureDisplay, ResetTakesTheMainRolesBodyWeaponAndWing) {
  ASSERT_TRUE(RoleData::Instance);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, 7);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE, 9);
  EXPECT_EQ(MainRoleLook(), (RoleDisplay::Look{.body = 121, .weapon = 7, .wing = 9}));

  auto fig = Figure({});
  fig->Reset(MainRoleLook());
  EXPECT_EQ(fig->GetBody()->GetModelId(), 121);
  EXPECT_EQ(fig->GetWeapon()->GetModelId(), 7);
  EXPECT_EQ(fig->GetWing()->GetModelId(), 9);
  EXPECT_EQ(fig->GetMount(), nullptr) << "no mount unless asked for";

  // A wing of 0 is no wing, not the player's own.
  fig->SetChiBangResId(0);
  EXPECT_EQ(fig->GetWing()->GetModelId(), 0);
  EXPECT_FALSE(Drawn(fig->GetWing()));
  EXPECT_TRUE(Drawn(fig->GetBody()));
}

TEST_F(FigureDisplay, LayersLeftOutNeverDrawAndAHiddenWeaponStaysHidden) {
  auto bare = Figure({.mount = false, .weapon = false, .wing = false});
  bare->SetRoleVo(101, 5, 6);
  bare->SetWuQiResId(5);
  bare->SetChiBangResId(6);
  EXPECT_EQ(bare->GetWeapon(), nullptr);
  EXPECT_EQ(bare->GetWing(), nullptr);
  EXPECT_EQ(bare->GetBody()->GetModelId(), 101);

  auto fig = Figure({.mount = true});
  fig->SetMountResId(3);
  EXPECT_TRUE(Drawn(fig->GetMount()));
  fig->SetRoleVo(101, 5, 0);
  fig->SetWuQiResId(8, false);
  EXPECT_EQ(fig->GetWeapon()->GetModelId(), 8);
  EXPECT_FALSE(Drawn(fig->GetWeapon()));
  fig->Show("run", 2);
  fig->SetRoleVo(102, 8, 0);
  EXPECT_FALSE(Drawn(fig->GetWeapon())) << "a redraw keeps the weapon hidden";
  fig->SetWuQiResId(8, true);
  EXPECT_TRUE(Drawn(fig->GetWeapon()));

  // The appearance over the figure hides and shows with the top-skin switch.
  fig->SetIsShowTopSkin(false);
  fig->SetHuaShenResId(40, SheetOf("huashen"));
  EXPECT_FALSE(Drawn(fig->GetHuaShen()));
  fig->SetIsShowTopSkin(true);
  EXPECT_TRUE(Drawn(fig->GetHuaShen()));

  fig->SetZOrder(1000);
  EXPECT_EQ(fig->GetView()->getLocalZOrder(), 1000);
}

TEST_F(FigureDisplay, TheTitleShowsItsPictureAndAnIdOfZeroHidesIt) {
  auto fig = Figure({});
  fig->SetTitleId(12);  // no title layer yet: nothing to draw
  fig->SetTitleLayer(std::make_unique<Title>(fig->GetView(), 0, 160));
  auto* title = dynamic_cast<Title*>(fig->GetTitle());
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->GetView()->isVisible()) << "hidden until an id is set";
  fig->SetTitleId(12);
  EXPECT_TRUE(title->GetView()->isVisible());
  EXPECT_EQ(dynamic_cast<ImageView*>(title->GetView())->getTexturePath(), ResPath::GetTitle("title_12"));
  fig->SetTitleId(0);
  EXPECT_FALSE(title->GetView()->isVisible());

  // On its own: SetVisible shows it only while it has an id.
  Title alone(parent_.get(), 10, 10);
  alone.SetVisible(true);
  EXPECT_FALSE(alone.GetView()->isVisible());
  alone.SetTitleId(3);
  alone.SetVisible(false);
  EXPECT_FALSE(alone.GetView()->isVisible());
  alone.SetVisible(true);
  EXPECT_TRUE(alone.GetView()->isVisible());
}

TEST_F(FigureDisplay, TheOlderFigureStillDrawsItsThreeLayers) {
  RoleDisplay fig(parent_.get(), SheetOf("role"), SheetOf("wuqi"), SheetOf("chibang"));
  fig.SetRoleVo(111, 4, 6);
  EXPECT_EQ(fig.GetBody()->GetModelId(), 111);
  EXPECT_EQ(fig.GetWeapon()->GetModelId(), 4);
  EXPECT_EQ(fig.GetWing()->GetModelId(), 6);
  EXPECT_TRUE(Drawn(fig.GetWeapon()));
  EXPECT_TRUE(Drawn(fig.GetWing()));
  EXPECT_EQ(fig.GetMount(), nullptr);
}

}  // namespace
