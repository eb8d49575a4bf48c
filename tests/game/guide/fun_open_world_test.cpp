// The gate in the whole program against the devserver: a new role's HUD shows only the icons its
// level allows, a window above it refuses to open with its level text, and the server's level
// raise opens both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// A feature window with nothing in it.
class FeatureWindow : public XuiBaseView {
 public:
  explicit FeatureWindow(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
  ~FeatureWindow() override { DeleteMe(); }
};

class FunOpenWorld : public WorldFixture {
 protected:
  MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  std::vector<MainUiIcon*> Icons() {
    std::vector<MainUiIcon*> all;
    for (const auto* list : {&Bar()->top1_list(), &Bar()->top2_list(), &Bar()->top3_list(), &Bar()->top4_list()})
      all.insert(all.end(), list->begin(), list->end());
    return all;
  }
  MainUiIcon* Icon(const std::string& view) {
    for (MainUiIcon* i : Icons())
      if (i->GetRow()->view_name == view) return i;
    return nullptr;
  }
  void Relayout() {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    Step();
    Step();
  }
};

TEST_F(FunOpenWorld, ANewRoleSeesItsLevelsIconsAndTheServersRaiseOpensTheRest) {
  ASSERT_TRUE(EnterWorld({.account = "funopen1"})) << failure();
  ASSERT_TRUE(RunUntil([this] { return Bar() != nullptr; }));
  ASSERT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 1);

  // Every icon the first scene shows is one the gate allows a level-1 role.
  for (MainUiIcon* i : Icons())
    if (i->IsVisible()) { EXPECT_TRUE(ViewManager::Instance->CanShowUi(i->GetRow()->view_name).allowed) << i->GetRow()->view_name; }

  // The companion-pet window opens at level 40.
  std::vector<std::unique_ptr<FeatureWindow>> windows;
  for (const char* v : {"PetsView", "WingNew", "Society"}) windows.push_back(std::make_unique<FeatureWindow>(v));
  Relayout();
  for (const char* v : {"PetsView", "WingNew", "Society"}) {
    ASSERT_NE(Icon(v), nullptr) << v;
    EXPECT_FALSE(Icon(v)->IsVisible()) << v;
  }
  EXPECT_FALSE(ViewManager::Instance->Open("PetsView"));
  Step();
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "40级开启");
  EXPECT_FALSE(ViewManager::Instance->IsOpen("PetsView"));

  // The server raises the level: the gate's own "icon_pos" re-lays the bar.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=funopen1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":40}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40; }));
  ASSERT_TRUE(RunUntil([this] { return Icon("PetsView")->IsVisible(); }));
  EXPECT_TRUE(Icon("Society")->IsVisible());
  EXPECT_FALSE(Icon("WingNew")->IsVisible()) << "level 50";
  EXPECT_TRUE(ViewManager::Instance->Open("PetsView"));
  EXPECT_TRUE(ViewManager::Instance->IsOpen("PetsView"));
  windows.clear();
}

}  // namespace
