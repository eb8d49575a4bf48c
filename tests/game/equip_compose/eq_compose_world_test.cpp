// The synthesis window in the whole program against the devserver: a new role past its welcome
// reaches the icon's level, holds its profession's circle weapons, opens the window from its
// HUD icon, sees its profession's entries with their badges and synthesizes; the scripted bag
// change of the synthesis plays the success effect and takes the badge, the usable count and
// the tab's dot down.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/bag_ctrl.h"
#include "game/common/view_def.h"
#include "game/bag/item_data.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_compose/eq_compose_data.h"
#include "game/equip_compose/eq_compose_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Three of each profession's fifth-circle weapon (tab 1, entry 1, recipe 1: three make the
// sixth-circle one); a synthesis for profession p takes that profession's three away.
constexpr const char* kScenario = R"({"equip_sys": {
    "bag": [{"item_id": 19051, "num": 3, "series": 778101}, {"item_id": 19052, "num": 3, "series": 778102},
            {"item_id": 19053, "num": 3, "series": 778103}]},
  "replies": [
    {"when": "CSComposeEquipGem", "match": {"stone_type": 1}, "after": true, "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 778101}}]},
    {"when": "CSComposeEquipGem", "match": {"stone_type": 2}, "after": true, "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 778102}}]},
    {"when": "CSComposeEquipGem", "match": {"stone_type": 3}, "after": true, "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 778103}}]}]})";

// Neither pointer is checked, so this may be called only once the world has been entered and the
// controller exists.
EqComposeView& View() { return *EqComposeCtrl::Instance->GetView(); }
// Looks the icon up anew on each call, by the view it opens and not by its place in the bar. It
// gives null while the main window, its bar or a visible icon is missing, which lets the waits
// below use it as their condition.
MainUiIcon* ComposeIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top1_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::EqCompose && i->IsVisible()) return i;
  return nullptr;
}
// Gives an empty text for a null row, a node that is no label and a hidden label alike, so a wait
// for an empty badge cannot tell these apart.
std::string Text(BaseRender* r, const char* name) {
  auto* l = r ? dynamic_cast<Label*>(r->node_t_list[name].get()) : nullptr;
  return l && l->isVisible() ? l->getString() : "";
}

class EqComposeWorld : public WorldFixture {};

TEST_F(EqComposeWorld, TheHudIconOpensTheWindowAndASynthesisTakesTheCountsDown) {
  ASSERT_TRUE(EnterWorld({.account = "eq_compose1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  // The control call takes attributes as a JSON object keyed by their numbers. Its braces and
  // quotes have to be encoded to pass in a query string.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=eq_compose1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":70}")), "ok 1");
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  ASSERT_GE(prof, 1);
  ASSERT_LE(prof, 3);
  // The ids follow the role's profession, so the test holds for all three: profession 2 holds item
  // 19052 and makes 19062.
  const int material = 19050 + prof;
  ItemData& items = BagCtrl::Instance->item_data();
  // The level and the bag come from the server in their own time, so both are awaited before
  // anything that depends on them.
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 70 && items.GetItemNumInBagById(material) == 3;
  }));

  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return ComposeIcon() != nullptr; }));
  // The icon may appear before its reminder has been counted, hence a wait of its own.
  ASSERT_TRUE(RunUntil([] { return ComposeIcon()->GetRemindNum() > 0; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(ComposeIcon());
  // The window builds over several frames. The checks below use the first tree entry and the first
  // row without waiting again, so both have to be there.
  ASSERT_TRUE(RunUntil([] {
    return View().IsOpen() && View().GetChildList() && View().GetChildList()->GetCount() >= 1 &&
           View().GetTreeList()->GetItemAt(1);
  }));
  Advance(0.1);
  EXPECT_EQ(View().GetShowIndex(), TabIndex::eqcompose_cl);
  ASSERT_GE(View().GetTreeList()->GetCount(), 2);
  // Three weapons at three for one synthesis allow exactly one.
  EXPECT_EQ(Text(View().GetTreeList()->GetItemAt(1), "txt_time"), "1");
  BaseRender* row = View().GetChildList()->GetItemAt(1);
  ASSERT_TRUE(row);
  // A copy, because the bag change that follows refills the lists and may replace the row.
  const EqComposeChildRow data = *row->GetData().AsObject<EqComposeChildRow>();
  EXPECT_EQ(data.consume.item_id, material);
  EXPECT_NE(Text(row, "lbl_has").find("3"), std::string::npos);
  EXPECT_TRUE(View().GetTabbar()->GetRemindByIndex(1));

  // Read before the click, so that the play caused by this synthesis is told from any earlier one.
  const int plays = View().effect_plays();
  View().ClickComposeHander(data);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSComposeEquipGem").empty(); }));
  const auto f = Received("CSComposeEquipGem").back()["fields"];
  EXPECT_EQ(f["compose_type"], 1);
  EXPECT_EQ(f["compose_index"], 1);
  EXPECT_EQ(f["item_index"], 1);
  // The scripted replies are matched on this field, so it decides which record the server deletes:
  // profession 2 loses series 778102.
  EXPECT_EQ(f["stone_type"], prof);
  EXPECT_EQ(f["item_id"], 19060 + prof);
  EXPECT_EQ(f["is_onekey_compose"], 0);

  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(material) == 0 && View().effect_plays() > plays; }));
  // The scripted reply only deletes the weapons. The result and the product id come in a separate
  // answer, which need not arrive in the same frame.
  ASSERT_TRUE(RunUntil([] { return EqComposeCtrl::Instance->GetData()->GetComposeResult() == 1; }));
  EXPECT_EQ(EqComposeCtrl::Instance->GetData()->GetItemId(), 19060 + prof);
  ASSERT_TRUE(RunUntil([] { return Text(View().GetTreeList()->GetItemAt(1), "txt_time").empty(); }));
  // The row is fetched again on each try, since the pointer taken before the synthesis may belong
  // to a row that has been replaced.
  ASSERT_TRUE(RunUntil([] {
    BaseRender* r = View().GetChildList()->GetItemAt(1);
    return r && Text(r, "lbl_has").find("0") != std::string::npos;
  }));
  ASSERT_TRUE(RunUntil([] { return !View().GetTabbar()->GetRemindByIndex(1); }));
  // The HUD icon counts for itself, apart from the window's dot, so its fall to 0 is awaited
  // separately.
  ASSERT_TRUE(RunUntil([] { return ComposeIcon() && ComposeIcon()->GetRemindNum() == 0; }));
}

}  // namespace
