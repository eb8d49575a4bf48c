// The awakening and demonizing tabs in the whole program against the devserver: a scenario opens
// the three-countries system with countries 1 and 2 and two worn pieces of country 1, the
// sub-tabs show, a piece is awakened and one demonized, and the suit tip shows the new level;
// without the scenario's section both sub-tabs stay hidden.
#include <gtest/gtest.h>

#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/equip/equip_mohua_tip.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using Tab = EquipSysView::Tab;

// Slot 1 is at demonizing level 1 (level 2 costs two stones), slot 2 at 0 (level 1 costs one):
// the one stone pays for slot 2 only. Five awakening stones pay for slot 1's first awakening.
constexpr const char* kCountriesScenario = R"({
  "equip_sys": {"level": 65, "mohua": {"1": {"1": 1}},
                "bag": [{"item_id": 3561, "num": 5}, {"item_id": 188, "num": 1}]},
  "three_countries": {"is_open": true, "open_tabs": [1, 2],
                      "equip_list": {"1": [{"slot": 1, "item_id": 2211}, {"slot": 2, "item_id": 2212}]}}})";

EquipSysView& CountriesView() { return *EquipSysCtrl::Instance->GetView(); }
EquipSysData& CountriesModel() { return *EquipSysCtrl::Instance->data; }
bool SubTabShown(int entry) {
  Tabbar* bar = CountriesView().GetHoriBar();
  Node* toggle = bar ? bar->GetToggleByIndex(entry).first : nullptr;
  return toggle && toggle->isVisible();
}
std::string Text(RichText* r) {
  std::string s;
  if (r)
    for (const RichElement& e : r->getElements()) s += e.text;
  return s;
}

class EquipCountriesWorld : public WorldFixture {
 protected:
  void OpenRefine(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, tab));
    ASSERT_TRUE(RunUntil([&] { return CountriesView().IsOpen() && CountriesView().IsLoadedIndex(tab) && CountriesView().GetShowIndex() == tab; }));
    Advance(0.1);
  }
};

TEST_F(EquipCountriesWorld, APieceIsAwakenedAndOneDemonized) {
  ASSERT_TRUE(EnterWorld({.account = "countries1", .scenario = kCountriesScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && items.GetItemNumInBagById(188) == 1 &&
           ThreeCountriesData::Instance->IsOpenSys() && CountriesModel().GetMoHuaInfo(1).count(1);
  }));

  OpenRefine(Tab::Strengthen);
  EXPECT_TRUE(SubTabShown(3));
  EXPECT_TRUE(SubTabShown(4));

  // Awakening: country 1's two pieces; the first one is awakened and stays shown.
  CountriesView().GetHoriBar()->SelectIndex(3);
  ASSERT_TRUE(RunUntil([] { return CountriesView().GetShowIndex() == Tab::JueXing && CountriesView().GetJueXingList() &&
                                   CountriesView().GetJueXingList()->GetCount() == 2; }));
  Advance(0.1);
  EXPECT_EQ(CountriesView().jueXingSlot, 1);
  CountriesView().OnJueXingUpgrade();
  ASSERT_TRUE(RunUntil([] { return CountriesModel().GetJueXingLevel(1, 1) == 1; }));
  const auto awaken = Received("CSJueXingEquip").back()["fields"];
  EXPECT_EQ(awaken["equipType"], 1);
  EXPECT_EQ(awaken["nIndex"], 1);
  Advance(0.1);
  EXPECT_EQ(CountriesView().jueXingShowIndex, 1);
  EXPECT_EQ(CountriesView().GetJueXingList()->GetSelectIndex(), 1);

  // Demonizing: the affordable slot 2 is shown; after its answer the first piece again.
  CountriesView().GetHoriBar()->SelectIndex(4);
  ASSERT_TRUE(RunUntil([] { return CountriesView().GetShowIndex() == Tab::MoHua && CountriesView().GetMoHuaList() &&
                                   CountriesView().GetMoHuaList()->GetCount() == 2; }));
  Advance(0.1);
  EXPECT_EQ(CountriesView().moHuaShowIndex, 2);
  CountriesView().OnClickMoHuaUpgrade();
  ASSERT_TRUE(RunUntil([] { return CountriesModel().GetMoHuaLevel(1, 2) == 1; }));
  const auto mohua = Received("CSMoHuaEquip").back()["fields"];
  EXPECT_EQ(mohua["onType"], 2);
  EXPECT_EQ(mohua["countryType"], 1);
  EXPECT_EQ(mohua["slot"], 2);
  ASSERT_TRUE(RunUntil([] { return CountriesView().moHuaShowIndex == 1; })) << "nothing affordable now: the first piece";

  // The suit tip: the QunXiong suit, slot 2 at its new level in green.
  CountriesView().OnClickMoHuaTip();
  EquipMoHuaTip& tip = *EquipSysCtrl::Instance->GetMoHuaTip();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.GetName(2) && !Text(tip.GetName(2)).empty(); }));
  EXPECT_NE(Text(tip.GetName(2)).find("+1"), std::string::npos) << Text(tip.GetName(2));
  ASSERT_FALSE(tip.GetName(2)->getElements().empty());
  const C3b green = COLOR3B.COLOR_36FF00;
  EXPECT_EQ(tip.GetName(2)->getElements().front().color, (Color3B{green.r, green.g, green.b}));
}

TEST_F(EquipCountriesWorld, WithoutTheSectionBothSubTabsStayHidden) {
  ASSERT_TRUE(EnterWorld({.account = "countries2", .scenario = R"({"equip_sys": {"level": 65}})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65; }));
  OpenRefine(Tab::Strengthen);
  EXPECT_FALSE(ThreeCountriesData::Instance->IsOpenSys());
  EXPECT_FALSE(SubTabShown(3));
  EXPECT_FALSE(SubTabShown(4));
  EXPECT_TRUE(SubTabShown(1));
}

}  // namespace
