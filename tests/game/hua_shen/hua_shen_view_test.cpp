// The element avatar window and its wear pop-up on the headless stage with the real
// controller: the common tab's costs, buttons and companion skills, the info tab, the
// equipment tab's cells and tips, the magic tab's skins and the pop-up's countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "config/server/companion_tables.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/hua_shen/magic_huan_shen_item.h"
#include "game/mars/mars_skill_tips.h"
#include "hua_shen_host.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "config/core/module_registry.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

class HuaShenWindows : public HuaShenHost {
 protected:
  ~HuaShenWindows() override { PetSkillConfig.reset(); }
  static std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  static std::string Rich(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  static bool HasColour(Node* n, Color3B c) {
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements())
        if (e.color.r == c.r && e.color.g == c.g && e.color.b == c.b && !e.text.empty()) return true;
    return false;
  }
  std::vector<int> Acts() {
    std::vector<int> out;
    for (const CSHuaShenUpgrade& m : Sent<CSHuaShenUpgrade>()) out.push_back(m.act_type);
    return out;
  }
  Button* Upgrade() { return dynamic_cast<Button*>(view().ComWidget("btn_hua_shen_upgrade")); }
  void Press(Node* n) { ASSERT_TRUE(n) << "no such button"; XUI::SimulateClick(n); Frame(); }
  void Wear(int item_id, int hand_pos = 0) {
    SCHuaShenWearOneEquip m;
    m.equip = Piece(item_id, hand_pos);
    Inject(m);
  }
};

TEST_F(HuaShenWindows, CommonTabCostAndUpgradeAct) {
  Open(TabIndex::hua_shen_com);
  ASSERT_TRUE(view().GetTabbar());
  EXPECT_TRUE(view().GetTabbar()->GetToggleOfTab(TabIndex::hua_shen_info));
  // Level 0, no breakthrough row for it: no cost, the activate image lit, act 1.
  EXPECT_EQ(Rich(view().ComWidget("rich_hua_shen_consume")), "");
  EXPECT_NE(Upgrade()->getNormalTexturePath().find("087"), std::string::npos);
  EXPECT_TRUE(XUI::HasButtonEffect(Upgrade()));
  Press(Upgrade());
  EXPECT_EQ(Acts(), std::vector<int>{1});

  // Level 1: the level-up cost, short of it: red, not lit, act 2.
  ClearSent();
  SetLevel(1);
  Node* cost = view().ComWidget("rich_hua_shen_consume");
  EXPECT_NE(Rich(cost).find("化身石"), std::string::npos);
  EXPECT_NE(Rich(cost).find("0/2"), std::string::npos);
  EXPECT_TRUE(HasColour(cost, Color3B{0xFF, 0, 0}));
  EXPECT_NE(Upgrade()->getNormalTexturePath().find("010"), std::string::npos);
  EXPECT_FALSE(XUI::HasButtonEffect(Upgrade()));
  Press(Upgrade());
  EXPECT_EQ(Acts(), std::vector<int>{2});

  // Level 2 is a breakthrough level: its cost wins over the level-up cost, and the press is a
  // breakthrough (act 1). Exactly the need, bound and unbound together: green and lit.
  ClearSent();
  SetBag({{kBreakStone, 3}});
  items().AddOneItem(Rec(kBreakStone, 1, 1, 777));
  SetLevel(2);
  EXPECT_NE(Rich(cost).find("突破石"), std::string::npos);
  EXPECT_NE(Rich(cost).find("4/4"), std::string::npos);
  EXPECT_TRUE(HasColour(cost, Color3B{0, 0xFF, 0}));
  EXPECT_TRUE(XUI::HasButtonEffect(Upgrade()));
  Press(Upgrade());
  EXPECT_EQ(Acts(), std::vector<int>{1});

  // The action button follows the state.
  ClearSent();
  Press(view().ComWidget("btn_hua_shen_action"));
  SetLevel(2, 1);
  Press(view().ComWidget("btn_hua_shen_action"));
  EXPECT_EQ(Acts(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Text(view().ComWidget("lbl_inher_prop")), Language::Instance->Format("HuaShen", "HuaShenAttPro", "25%"));
  EXPECT_EQ(view().GetComTab().pet_list->GetCount(), 2);
}

TEST_F(HuaShenWindows, CompanionSkillsAndTheirTips) {
  // Type 1 active, type 2 not yet, type 3 without an entry.
  auto skills = std::make_shared<PetSkillTable>();
  skills->SkillMaxType = 3;
  skills->ClienShow = {{1, "烈焰斩", 5101}, {2, "寒冰护体", 5102}};
  skills->UpgradeConfig = {{1, 1, 0, 0, 0, {}, {}}, {2, 1, 5, 0, 0, {}, {}}};
  PetSkillConfig = skills;
  Open(TabIndex::hua_shen_com);
  const std::string label = Language::Instance->Format("HuaShen", "LimitSkillLv", 20);
  EXPECT_EQ(Text(view().ComWidget("lbl_com_skill_1")), label);
  EXPECT_FALSE(view().ComWidget("img_com_skill_1")->isGray());
  EXPECT_TRUE(view().ComWidget("img_com_skill_2")->isGray());
  EXPECT_EQ(Text(view().ComWidget("lbl_com_skill_3")), "未激活") << "the layout's default stays";
  EXPECT_FALSE(view().ComWidget("img_com_skill_3")->isGray());
  // One tips window for every skill press, set to the pressed type.
  Press(view().ComWidget("img_com_skill_2"));
  MarsSkillTips* tips = view().GetSkillTips();
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->GetSkillType(), 2);
  EXPECT_TRUE(tips->IsOpen());
  Press(view().ComWidget("img_com_skill_1"));
  EXPECT_EQ(view().GetSkillTips(), tips);
  EXPECT_EQ(tips->GetSkillType(), 1);
}

// What the window takes from the companion: the skill of a type (built on first use) and the
// one tips window, which draws nothing for a type outside 1..SkillMaxType.
TEST_F(HuaShenWindows, CompanionSkillServicesByType) {
  auto skills = std::make_shared<PetSkillTable>();
  skills->SkillMaxType = 2;
  skills->ClienShow = {{1, "烈焰斩", 5101}, {2, "寒冰护体", 5102}, {3, "越界", 5103}};
  skills->UpgradeConfig = {{1, 1, 0, 0, 0, {}, {}}, {2, 1, 5, 0, 0, {}, {}}, {3, 1, 0, 0, 0, {}, {}}};
  PetSkillConfig = skills;
  struct Case {
    int type;
    bool entry, active;
    std::string drawn;  // the tips window's name label
  };
  const Case cases[] = {{0, false, false, ""}, {1, true, true, "烈焰斩"}, {2, true, false, "寒冰护体"}, {3, true, true, ""}};
  MarsSkillTips tips;
  for (const Case& c : cases) {
    const MarsSkillEntry* e = MarsData::Instance->GetPetSkillList(c.type);
    EXPECT_EQ(e != nullptr, c.entry) << c.type;
    if (e) {
      EXPECT_EQ(e->isActive.value_or(false), c.active) << c.type;
    }
    tips.SetSkillTips(c.type);
    tips.Open();
    ASSERT_TRUE(RunUntil([&] { return tips.GetWidget("skill_name") != nullptr; }, 5));
    tips.UpdateTips();
    EXPECT_EQ(Text(tips.GetWidget("skill_name")), c.drawn) << "type " << c.type;
    tips.Close();
    Frame();
  }
}

TEST_F(HuaShenWindows, InfoTabAsksOnceAndListsTheRows) {
  Open(TabIndex::hua_shen_info);
  EXPECT_EQ(Sent<CSHuaShenShowPro>().size(), 1u);
  SCHuaShenShowPro pro;
  pro.pro_list = {{5, 1200}, {21, 30}};
  Inject(pro);
  ListView* list = view().GetInfoTab().list.get();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2);
  const AttrShowRow* row = list->GetItemAt(1) ? list->GetItemAt(1)->GetData().AsObject<AttrShowRow>() : nullptr;
  ASSERT_TRUE(row);
  EXPECT_EQ(row->value_str, "1200");
}

TEST_F(HuaShenWindows, EquipmentTabCellsTipsAndTheirActions) {
  SetBag({{kHelmet, 1}, {kStone, 1}});
  SCHuaShenEquipList list;
  list.equip_list = {Piece(kWeapon)};
  Inject(list);
  Open(TabIndex::hua_shen_equip);
  BaseCell* weapon = view().GetSlotCell(EquipIndex::Weapon);
  ASSERT_TRUE(weapon);
  EXPECT_TRUE(weapon->GetData().AsObject<ItemRecord>());
  EXPECT_EQ(view().GetEquipTab().slots.size(), 10u) << "a cell per placeholder, Weapon to Shoes";
  EXPECT_EQ(view().GetEquipTab().bag->GetCellCount(), 96);
  // The bag grid holds the base pieces only.
  auto* first = dynamic_cast<BaseCell*>(view().GetEquipTab().bag->GetCell(0));
  ASSERT_TRUE(first && first->GetData().AsObject<ItemRecord>());
  EXPECT_EQ(first->GetData().AsObject<ItemRecord>()->item_id, kHelmet);
  EXPECT_FALSE(view().GetEquipTab().bag->GetCell(1)->HasData());

  // A worn cell's tip takes off; a bag cell's double click wears in the kind's slot.
  view().OnClickSlot(EquipIndex::Weapon);
  view().OnClickBagCell(0, false);
  ASSERT_EQ(tip_opens().size(), 1u) << "a single click on a bag cell opens nothing";
  EXPECT_EQ(tip_opens()[0].from, EquipTip::FROM_EQUIP_HUA_SHEN_XX);
  EXPECT_EQ(tip_opens()[0].from_index, EquipIndex::Weapon);
  // A double click runs the bag tip's first button, the wear, at once.
  ASSERT_EQ(ItemTipService::Instance->GetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN).size(), 1u);
  view().OnClickBagCell(0, true);
  const auto& off = ItemTipService::Instance->GetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN_XX);
  ASSERT_EQ(off.size(), 1u);
  off[0].action(weapon->GetData(), ViewValue());
  ASSERT_EQ(Sent<CSHuaShenOffEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSHuaShenOffEquip>()[0].series, Piece(kWeapon).series);
  ASSERT_EQ(Sent<CSHuaShenWearEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSHuaShenWearEquip>()[0].pos, EquipIndex::Helmet);

  // A piece worn while the window shows redraws the grid; no pop-up.
  Wear(kRing);
  EXPECT_TRUE(view().GetSlotCell(EquipIndex::Ring)->HasData());
  EXPECT_FALSE(tips().IsOpen());
}

TEST_F(HuaShenWindows, WearPopUpCountsDownFromItsOpening) {
  // Worn while the window is closed: the pop-up with that slot marked.
  Wear(kWeapon);
  ASSERT_TRUE(RunUntil([&] { return tips().IsOpen() && tips().GetCellCount() > 0; }, 5));
  Frame();
  EXPECT_EQ(tips().GetRemainTime(), 3);
  ASSERT_TRUE(tips().GetCell(EquipIndex::Weapon));
  EXPECT_EQ(tips().GetCell(EquipIndex::Weapon)->GetQualityEffect(), HuaShenWearTipsView::kMarkEffect);
  // One tick, then a second piece: the mark moves, the count goes on.
  Step(1);
  Frame();
  EXPECT_EQ(tips().GetRemainTime(), 2);
  Wear(kHelmet);
  EXPECT_EQ(tips().GetCell(EquipIndex::Weapon)->GetQualityEffect(), 0);
  EXPECT_EQ(tips().GetCell(EquipIndex::Helmet)->GetQualityEffect(), HuaShenWearTipsView::kMarkEffect);
  EXPECT_EQ(tips().GetRemainTime(), 2);
  Step(1);
  Step(1);
  Frame();
  EXPECT_FALSE(tips().IsOpen());
  // A piece without a slot opens nothing.
  Wear(424242);
  EXPECT_FALSE(tips().IsOpen());
}

// A layout without the placeholders of slot 5 (a second bracelet): that slot has no cell in
// the worn grid or the pop-up; the others are there.
TEST_F(HuaShenWindows, SlotWithoutPlaceholderHasNoCell) {
  // The shipped table less the two placeholders, served under its own module path.
  nlohmann::json rows =
      nlohmann::json::parse(std::ifstream(std::filesystem::path(UiLayoutTables::Folder()) / "hua_shen_ui_cfg.json"));
  for (nlohmann::json& row : rows) {
    nlohmann::json& kids = row["children"];
    for (auto it = kids.begin(); it != kids.end();)
      it = (*it)["name"] == "ph_equip_cell_5" || (*it)["name"] == "ph_equip_ti_cell_5" ? kids.erase(it) : it + 1;
  }
  const std::string text = rows.dump();
  registry_.Register("scripts/gameui/config/hua_shen_ui_cfg", [text](const ModuleSource&, std::string& error) -> ModuleValue {
    LayoutTablePtr table = ParseLayoutTable("hua_shen_ui_cfg", text, error);
    if (!table) return {};
    return ModuleValue::Table<LayoutTable>(table);
  });
  Open(TabIndex::hua_shen_equip);
  EXPECT_EQ(view().GetEquipTab().slots.size(), 9u);
  EXPECT_FALSE(view().GetSlotCell(5));
  EXPECT_TRUE(view().GetSlotCell(4));
  view().Close();
  Frame();
  Wear(kRing, 5);
  ASSERT_TRUE(RunUntil([&] { return tips().IsOpen() && tips().GetCellCount() > 0; }, 5));
  EXPECT_EQ(tips().GetCellCount(), 9u);
  EXPECT_FALSE(tips().GetCell(5));
  EXPECT_TRUE(data().GetGridData(5)) << "the piece is worn all the same";
}

class HuaShenMagicTab : public HuaShenWindows {
 protected:
  void SetUp() override {
    // Arms: an unowned skin (row level 0) and an owned one; clothes: an owned one below its
    // row's level 3.
    cloth().SetArmsAndClothesList(WordrobeType::Arms, {{1, WordrobeType::Arms, kStone, 7001, {3001, 3002}, "赤焰"},
                                                       {4, WordrobeType::Arms, kStone, 7002, {3101, 3102}, std::nullopt}});
    cloth().SetArmsAndClothesList(WordrobeType::Clothes, {{2, WordrobeType::Clothes, kStone, 7003, {4001, 4002}, "霓裳"}});
    cloth().SetFashionData({{4, WordrobeType::Arms, {9301, 6}}, {2, WordrobeType::Clothes, {9302, 9}}});
    cloth().SetFashionRows({{9301, RoleClothRow{{3101, 3102}, 0, "玄冰", WordrobeType::Arms}},
                            {9302, RoleClothRow{{4001, 4002}, 1, "霓裳", WordrobeType::Clothes}}});
    Open(TabIndex::hua_shen_magic);
  }
  MagicHuanShenItem* Cell(int k) { return dynamic_cast<MagicHuanShenItem*>(view().GetMagicTab().grid->GetCell(k)); }
  std::vector<std::pair<int, int>> WearRequests() {
    std::vector<std::pair<int, int>> out;
    for (const CSHuaShenWearMagic& m : Sent<CSHuaShenWearMagic>()) out.emplace_back(m.nType, m.nIndex);
    return out;
  }
};

TEST_F(HuaShenMagicTab, UnownedSkinOfLevelZeroMayBeWorn) {
  EXPECT_EQ(Sent<CSHuaShenWearMagicShowId>().size(), 1u) << "asked at the tab's load";
  EXPECT_EQ(view().GetMagicTab().select_cell, 0) << "the first cell is picked";
  Node* wear = view().MagicWidget("btn_magic_wear");
  ASSERT_TRUE(wear);
  EXPECT_TRUE(wear->isVisible());
  EXPECT_EQ(Text(view().MagicWidget("lbl_magic_name")), "赤焰");
  Press(wear);
  // The owned arms skin is worn: its mark shows and its pick offers the take-off.
  SCHuaShenMagicId m;
  m.armIndex = 3101;
  Inject(m);
  EXPECT_FALSE(Cell(0)->IsWornShown());
  EXPECT_TRUE(Cell(1)->IsWornShown());
  view().GetMagicTab().grid->SelectCellByIndex(1);
  Frame();
  Press(wear);
  EXPECT_EQ(WearRequests(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 6}}));
}

TEST_F(HuaShenMagicTab, OwnedSkinBelowItsLevelIsGreyAndTellsTheNeed) {
  view().GetMagicTab().sub_tabs->SelectIndex(WordrobeType::Clothes);
  Frame();
  EXPECT_EQ(view().GetMagicTab().cur_type, WordrobeType::Clothes);
  EXPECT_TRUE(Cell(0)->IsIconGray());
  EXPECT_FALSE(view().MagicWidget("btn_magic_wear")->isVisible());
  EXPECT_EQ(Rich(view().MagicWidget("rich_magic_tips")),
            Language::Instance->Format("HuaShen", "HuaShenRoleMagicTips", "霓裳", 3));
  // The answer to a wear keeps the sub-tab the player is on.
  SCHuaShenMagicId m;
  m.clothIndex = 4001;
  Inject(m);
  EXPECT_EQ(view().GetMagicTab().cur_type, WordrobeType::Clothes);
  EXPECT_EQ(view().GetMagicTab().sub_tabs->GetCurSelectIndex(), WordrobeType::Clothes);
  // The release puts the wardrobe back on its first sub-tab.
  cloth_ctrl_->selectTabIndex = 2;
  view().Close();
  view().Release();
  EXPECT_EQ(cloth_ctrl_->selectTabIndex, 1);
}

}  // namespace
