// The bag's services that the operation framework and its pages call, as the item model and the
// bag controller give them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../bag/bag_ctrl_host.h"
#include "config/tables/effect_table.h"
#include "config/tables/item_config.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_tou_zi_view.h"
#include "platform/host/animate_sprite.h"
#include "game/common/color_tables.h"

namespace {

MsgItemRecord Bagged(int item_id, int64_t num, int is_bind, int64_t series) {
  MsgItemRecord m;
  m.item_id = item_id;
  m.num = num;
  m.is_bind = is_bind;
  m.series = series;
  return m;
}

class OtItems : public BagCtrlTest {};

TEST_F(OtItems, TheBagServicesTheFrameworkCalls) {
  // Item 561 lies in two stacks, 5 unbound and 2 bound, so its total is 7 and its bound count 2.
  // The series 11, 12 and 13 tell the three records apart.
  In(SCRoleBagItemList{1, 1, {Bagged(561, 5, 0, 11), Bagged(561, 2, 1, 12), Bagged(630, 1, 0, 13)}});
  RunFrames(2);  // the list's own notification is delivered
  ItemData& items = ctrl().item_data();
  // Counting starts after the list's notification has gone out, so the list itself adds nothing to
  // it.
  int calls = 0;
  auto listener = std::make_shared<ItemData::ChangeFn>(
      [&](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ++calls; });
  // This one is never registered; it is there to show that removing an unknown listener changes
  // nothing.
  auto never = std::make_shared<ItemData::ChangeFn>(
      [](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {});
  bool config_called = false;
  struct Case {
    const char* name;
    std::function<bool()> holds;
  };
  // The cases run in order on one bag, and one of them leaves something behind: the listener it
  // registers is the one that must hear the change sent after the loop.
  const Case cases[] = {
      {"config of a known id", [&] { return items.GetItemConfig(561) != nullptr; }},
      {"no config for an unknown id", [&] { return items.GetItemConfig(99999) == nullptr; }},
      {"count of both bind kinds", [&] { return items.GetItemNumInBagById(561) == 7; }},
      {"count of one bind kind", [&] { return items.GetItemNumInBagById(561, 1) == 2; }},
      {"an item not in the bag", [&] { return items.GetItemNumInBagById(1001) == 0; }},
      {"id 0 without a bind type", [&] { return items.GetItemNumInBagById(0) == 0; }},
      {"the name of an unknown id", [&] { return items.GetItemName(99999) == "error"; }},
      {"the colour of an unknown id", [&] { return items.GetItemColor(99999) == COLOR3B.GREEN; }},
      {"the bag's records by grid",
       [&] {
         // Sorted before comparing, so the check does not depend on which grid each record went
         // to.
         std::vector<int64_t> series;
         for (const auto& [grid, item] : items.GetBagItemDataList()) series.push_back(item->series);
         std::sort(series.begin(), series.end());
         return series == std::vector<int64_t>{11, 12, 13};
       }},
      {"a listener registered twice is one",
       [&] {
         // Compared with the count beforehand, because other listeners may already be registered.
         const size_t before = items.DataChangeCallbackCount();
         items.NotifyDataChangeCallBack(listener);
         items.NotifyDataChangeCallBack(listener);
         items.UnNotifyDataChangeCallBack(never);  // never registered: ignored
         return items.DataChangeCallbackCount() == before + 1;
       }},
      {"the config callback is never called",
       [&] {
         // This case only registers the callback and returns true; the real check is config_called
         // after the change below.
         ItemData::NotifyItemConfigCallBack([&] { config_called = true; });
         ItemData::UnNotifyItemConfigCallBack([] {});
         return true;
       }},
      {"gold is currency 3", [] { return MoneyType::Yuanbao == 3; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.name;

  In(SCItemChangeNum{11, 4});
  RunFrames(2);
  // The listener was registered twice, so a second entry in the list would make this 2.
  EXPECT_EQ(calls, 1) << "one change, one call";
  EXPECT_FALSE(config_called);
  // The listener refers to the local counter, so it must be removed before the test returns.
  items.UnNotifyDataChangeCallBack(listener);

  // Only the series is given; the checks below fix what the request carries by default: one piece,
  // not for the hero, no target name and a zero param.
  BagCtrl::SendUseItem(11);
  Step(0);
  ASSERT_FALSE(sink().Sent<CSUseItemReq>().empty());
  const CSUseItemReq use = sink().Sent<CSUseItemReq>().back();
  EXPECT_EQ(use.series, 11);
  EXPECT_EQ(use.is_hero, 0);
  EXPECT_EQ(use.num, 1);
  EXPECT_EQ(use.target_role_name, "");
  EXPECT_EQ(use.param, 0);
}

// The award cells of the target and plan pages play their item's quality effect (the effect
// table's ItemShowEffect of the item's show quality); a plain slot plays none.
TEST_F(OtItems, AwardCellsPlayTheQualityEffectOfTheirItem) {
  const ItemConfigRecord* cfg = ctrl().item_data().GetItemConfig(561);
  ASSERT_TRUE(cfg);
  auto effects = std::make_shared<EffectConfig>();
  // The table's single row is keyed by the item's own show quality, so the lookup gives 121
  // whatever quality the item has, and the animation must be effect_ui_121.
  effects->ItemShowEffect = KeyedRows<int32_t, int32_t>(std::map<int32_t, int32_t>{{cfg->show_quality, 121}});
  // Installed before the cells get their data, since that is when they look for an effect.
  ctrl().item_data().SetEffectConfig(effects);
  const std::string anim = "effect_ui_121";
  // Declared before the cells, so they are destroyed first and their parent outlives them.
  auto root = XUI::CreateLayout(0, 0, 400, 200);
  CommonSmallCell small;
  ActCell act;
  TouZiItemCell plan;
  BaseCell plain;
  struct Case {
    const char* name;
    BaseCell* cell;
    bool plays;
  } cases[] = {{"CommonSmallCell", &small, true}, {"ActCell", &act, true}, {"TouZiItemCell", &plan, true}, {"BaseCell", &plain, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.cell->AddTo(root.get());
    c.cell->SetData(CommonFunc::AwardData{.type = 0, .id = 561, .count = 1});
    // The cast of a null effect is null as well, so a cell without an effect simply reads as not
    // playing.
    auto* effect = dynamic_cast<AnimateSprite*>(c.cell->quality_effect());
    EXPECT_EQ(effect != nullptr, c.plays);
    if (effect) EXPECT_EQ(effect->GetAnimName(), anim);
  }
}

}  // namespace
