// The icon bar in the whole program against the devserver: the function panel of a role that
// has just entered the world, the click gate's level refusal, the level raised by the server,
// and the day's first click recorded on the server and cleared by its answer; the places a
// player's finger finds in either layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_role.h"
#include "support/world/world_tap.h"

namespace {

// A feature window with nothing in it.
class FeatureWindow : public XuiBaseView {
 public:
  explicit FeatureWindow(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
  ~FeatureWindow() override { DeleteMe(); }
};

class IconbarWorld : public WorldFixture {
 protected:
  MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  MainUiIcon* PanelIcon(const std::string& view) {
    for (MainUiIcon* i : Bar()->top1_list())
      if (i->GetRow()->view_name == view) return i;
    return nullptr;
  }
  std::vector<std::unique_ptr<FeatureWindow>> windows_;
};

TEST_F(IconbarWorld, ThePanelShowsTheAllowedIconsAndTheGateFollowsTheServersLevel) {
  ASSERT_TRUE(EnterWorld({.account = "iconbar1"})) << failure();
  ASSERT_TRUE(RunUntil([this] { return Bar() != nullptr; }));
  ASSERT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 1);
  // Windows of the first function-panel rows, and a gate that refuses one of them.
  for (const char* v : {"Mars", "PetsView", "EquipSysView", "Achieve", "WingNew"}) windows_.push_back(std::make_unique<FeatureWindow>(v));
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int>, bool) {
    CanShowResult r;
    r.allowed = view != "PetsView";
    return r;
  });
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  Step();
  Step();

  // Columns of four from the right (the shipped panel geometry); the refused icon leaves no gap.
  struct Place {
    const char* view;
    Vec2 at;
  };
  // The rebirth window (LunHui) and the god equipment (GodEquip) are the program's own; the fifth
  // icon starts the next column.
  for (Place p : {Place{"Mars", {440, 333}}, Place{"EquipSysView", {440, 251}}, Place{"LunHui", {440, 169}},
                  Place{"GodEquip", {440, 87}}, Place{"Achieve", {362, 333}}, Place{"WingNew", {362, 251}}}) {
    ASSERT_NE(PanelIcon(p.view), nullptr) << p.view;
    EXPECT_TRUE(PanelIcon(p.view)->IsVisible()) << p.view;
    EXPECT_EQ(PanelIcon(p.view)->GetPosition(), p.at) << p.view;
  }
  EXPECT_FALSE(PanelIcon("PetsView")->IsVisible());
  EXPECT_FALSE(PanelIcon("Skill")->IsVisible()) << "no window of its own yet";
  MainUiIcon* mars = PanelIcon("Mars");
  EXPECT_NE(mars->GetRemindDot(), nullptr) << "the day's first click is still open";

  // Mars opens at level 55: the click floats the level text and opens nothing.
  Bar()->OnClickIcon(mars);
  Step();
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back(), std::make_pair(SystemHint::TopRight, std::string("55级开启")));
  EXPECT_FALSE(ViewManager::Instance->IsOpen("Mars"));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSDailyRecordReq").empty());

  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=iconbar1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":55}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 55; }));
  Bar()->OnClickIcon(mars);
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen("Mars"); }));
  // The first click of the day: the server records bit 3 and answers with the mask.
  ASSERT_TRUE(RunUntil([this] { return !Received("CSDailyRecordReq").empty(); }));
  EXPECT_EQ(Received("CSDailyRecordReq")[0]["fields"]["data"], 8);
  ASSERT_TRUE(RunUntil([&] { return mars->first_num == 0; }));
  Step();
  // The day's click is spent; what dot remains is the companion's own reminders (the
  // devserver's first companion waits for activation while the window is allowed).
  EXPECT_EQ(mars->GetRemindDot() != nullptr, RemindManager::Instance->GetRemindGroup("MarsView") > 0);
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
  windows_.clear();
}

// On the screen, what a player sees of the node and taps: its inner half (a HUD icon's layout is
// larger than its picture).
bool Within(const Node* node, std::string& where) {
  const Size s = node->getContentSize();
  const Vec2 lo = node->convertToWorldSpace({s.width / 4, s.height / 4});
  const Vec2 hi = node->convertToWorldSpace({s.width * 3 / 4, s.height * 3 / 4});
  where = "(" + std::to_string(lo.x) + ", " + std::to_string(lo.y) + ") to (" + std::to_string(hi.x) + ", " +
          std::to_string(hi.y) + ")";
  return lo.x >= 0 && lo.y >= 0 && hi.x <= Director::Instance->GetScreenWidth() &&
         hi.y <= Director::Instance->GetScreenHeight();
}

// A role past the function icons' levels: in the normal layout the chat bar's buttons and the
// layout switch lie on the screen, in the function layout every shown function icon and the
// switch; the switch taken from either layout leads to the other.
TEST_F(IconbarWorld, TheChatBarsButtonsAndEveryShownFunctionIconLieOnTheScreen) {
  ASSERT_TRUE(EnterWorld({.account = "iconbar_places"})) << failure();
  ASSERT_TRUE(SettleNewRole(*this));
  ASSERT_TRUE(RaiseLevel(*this, 60));
  MainuiView& hud = *MainuiCtrl::Instance->GetView();
  MainuiChat& chat = *hud.GetChat();
  std::string where;
  for (int swap = 0; swap < 2; ++swap) {
    ASSERT_TRUE(RunUntil([&] { return hud.GetLayoutCurTypeMove() == hud.GetLayoutCurType(); })) << "the swap settles";
    const bool normal = hud.GetLayoutCurType() == MainuiViewType::NORMAL_VIEW;
    SCOPED_TRACE(normal ? "the normal layout" : "the function layout");
    EXPECT_TRUE(ShownOnStage(chat.GetControlButton()) && Within(chat.GetControlButton(), where)) << "the layout switch " << where;
    if (normal) {
      for (auto [name, node] : {std::pair<const char*, const Node*>{"bag", chat.GetBagButton()->GetTextureNode()},
                                {"role", chat.GetRoleButton()->GetTextureNode()},
                                {"chat box", chat.GetChatBox()}})
        EXPECT_TRUE(ShownOnStage(node) && Within(node, where)) << name << (ShownOnStage(node) ? " " : " hidden ") << where;
    } else {
      int shown = 0;
      for (MainUiIcon* icon : hud.GetIconbar()->top1_list()) {
        if (!ShownOnStage(icon->GetTextureNode())) continue;
        ++shown;
        EXPECT_TRUE(Within(icon->GetTextureNode(), where)) << icon->GetRow()->view_name << " " << where;
      }
      EXPECT_GE(shown, 4) << "the level opens a column of the panel's icons";
    }
    Tap(chat.GetControlButton());
    ASSERT_TRUE(RunUntil([&] { return (hud.GetLayoutCurType() == MainuiViewType::NORMAL_VIEW) != normal; }));
  }
}

}  // namespace
