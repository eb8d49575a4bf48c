// The workshop's soul and rebuild tabs against the devserver on the world fixture: the soul list
// and the rebuild ticks come with the login from the scenario; a pick moves the bag soul into the
// position (the devserver's built-in answer); a decompose destroys the pieces and a scenario
// reply raises the chips, a level-up a scenario reply raises the level.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/soul_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using SoulRebuildWorld = WorldFixture;

// Shipped souls of the weapon: grade 1 and grade 2 (30 %).
constexpr int kSoul1 = 3830, kSoul2 = 3838;
// Shipped circle-9 weapons of the three professions.
constexpr int kCircle9Pieces[] = {19091, 19092, 19093};

std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

std::string OtherAttr(OTHER_OBJ_ATTR key, int64_t value) {
  return R"({"msg":"SCMainRoleAttr","fields":{"attrs":[],"other_attrs":[{"key":)" +
         std::to_string(static_cast<int>(key)) + R"(,"value":)" + std::to_string(value) + "}]}}";
}

int RemindOf(const EquipmentView& view, int tab) {
  auto it = view.GetRemindTemp().find(tab);
  return it == view.GetRemindTemp().end() ? -1 : it->second;
}

TEST_F(SoulRebuildWorld, SoulsAndRebuildAgainstTheDevserver) {
  WorldOptions options;
  options.account = "soul1";
  options.scenario = std::string(R"({"dev_accounts":true,)") +
                     R"("soul_rebuild":{"soul_list":[0,0,0,0,0,0,0,0,0,0,0],"status_list":[0,0,0,0,1,0]},)" +
                     R"("replies":[{"when":"CSEquipRebuildReq","match":{"nType":3},"after":true,"send":[)" +
                     OtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP, 3200) + "]}," +
                     R"({"when":"CSEquipRebuildReq","match":{"nType":1},"send":[)" +
                     OtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 1) + "]}]}";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance && EquipmentData::Instance->GetRebuildStatusList().size() == 6; }));
  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":150}";
  EXPECT_EQ(Control("/dev/attr?account=soul1&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  for (int id : {kSoul1, kSoul2}) EXPECT_EQ(Control("/dev/give?account=soul1&item=" + std::to_string(id) + "&num=1"), "ok 1");
  for (int id : kCircle9Pieces) EXPECT_EQ(Control("/dev/give?account=soul1&item=" + std::to_string(id) + "&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 150 && ItemData::Instance->GetOneItem(kSoul2) &&
           ItemData::Instance->GetOneItem(kCircle9Pieces[2]);
  }));
  ASSERT_TRUE(PassFuncOpenTips());

  // The soul tab: the weapon's souls, best first, and the tab's dot.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_soul));
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  EquipmentView::SoulTab& soul = view.soul_;
  ASSERT_TRUE(RunUntil([&] { return !Received("CSSetSoulInfoReq").empty(); }));
  ASSERT_TRUE(RunUntil([&] {
    auto* first = soul.scroll_bag_soul ? dynamic_cast<BaseCell*>(soul.scroll_bag_soul->GetCell(0)) : nullptr;
    return first && first->GetCellItem().item_id == kSoul2 && RemindOf(view, TabIndex::equipment_soul) == 1;
  }));
  const int64_t best_series = ItemData::Instance->GetOneItem(kSoul2)->series;
  Tap(soul.soul_cell_list->GetView());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSSetSoulPickReq").empty(); }));
  EXPECT_EQ(Received("CSSetSoulPickReq").back()["fields"].value("location", -1), 0);
  EXPECT_EQ(Received("CSSetSoulPickReq").back()["fields"].value("llid", int64_t{0}), best_series);
  // Worn: the cell holds it, its rate shows, the bag keeps the lesser soul and the dot clears.
  ASSERT_TRUE(RunUntil([&] {
    return EquipmentData::Instance->GetSoulOf(1) == kSoul2 && soul.soul_cell_list->GetCellItem().item_id == kSoul2 &&
           RemindOf(view, TabIndex::equipment_soul) == 0;
  }));
  EXPECT_NE(Plain(view.GetWidget("layout_ly007.rich_ordinary")).find("+30%"), std::string::npos)
      << Plain(view.GetWidget("layout_ly007.rich_ordinary"));
  EXPECT_EQ(ItemData::Instance->GetOneItem(kSoul2), nullptr);

  // The rebuild tab: the ticked circle-9 command holds the recyclable pieces; the preview counts them.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_rebuild));
  EquipmentView::RebuildTab& rebuild = view.rebuild_;
  ASSERT_TRUE(RunUntil([&] {
    return rebuild.cmd_list && rebuild.cmd_list->GetCount() == 6 && EquipmentData::Instance->GetRebuildCmdList()[4].total_num >= 2;
  }));
  const EquipmentData::RebuildCmdRow row = EquipmentData::Instance->GetRebuildCmdList()[4];
  EXPECT_EQ(Plain(view.GetWidget("layout_rebuild.rich_upgrade_cost")),
            "分解可获得碎片：" + std::to_string(1600 * row.total_num));
  Tap(view.GetWidget("layout_rebuild.btn_decompose"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipRebuildReq").empty(); }));
  const nlohmann::json sent = Received("CSEquipRebuildReq").back()["fields"];
  EXPECT_EQ(sent.value("nType", 0), 3);
  EXPECT_EQ(sent.value("nParam", 0), row.total_num);
  EXPECT_EQ(sent["nData"].get<std::vector<int64_t>>(), row.seriesData);
  // The pieces are gone, the chips fill the bar and light the dot.
  ASSERT_TRUE(RunUntil([&] {
    return EquipmentData::GetRebuildChipNum() == 3200 && RemindOf(view, TabIndex::equipment_rebuild) == 1 &&
           rebuild.progress->GetCurPercent() == 100;
  }));
  for (int64_t series : row.seriesData) EXPECT_EQ(ItemData::Instance->GetItemInBagBySeries(series), nullptr) << series;
  // Level up: the level's rise plays the level effect.
  Tap(view.GetWidget("layout_rebuild.btn_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return EquipmentData::GetRebuildLevel() == 1; }));
  EXPECT_EQ(Received("CSEquipRebuildReq").back()["fields"].value("nType", 0), 1);
  ASSERT_TRUE(RunUntil([&] { return view.play_eff && view.play_eff.as<AnimateSprite>()->GetSheet() == "res/effect_ui/1000.png"; }));
  EXPECT_EQ(view.play_eff->getPosition(), Vec2(290, 400));
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace
