// The lookup window on a headless stage with the shipped layout and texts: the two groups and
// their frames, the seal renders' empty positions, the dragon emperor's button, the item tip in
// the other-player mode, and the reopen before and after the release.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "game/bag/equip_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_renders.h"
#include "game/browse/browse_view.h"
#include "game/common/equip_tip.h"
#include "game/role/role_info_view.h"
#include "platform/scene/label.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace {

using T = BrowseData::EquipType;
using E = EquipIndex;
using G = EquipGuanWeiTypeIndex;

// 1921 is the default item of the SS2 page's first position, while 1940 is no default of the
// positions tested. The shown id therefore tells a placeholder from a worn piece.
constexpr int kWeapon = 11011, kHelmet = 11013, kTiger = 1921, kTigerWorn = 1940, kDragon = 3001;

// Adds a grade to the shared item row; the level text of a seal position is checked against it.
ItemConfigRecord Row(int id, const char* name, int grade) {
  ItemConfigRecord r = ItemRow(id, name, 3);
  r.grade = grade;
  return r;
}

// Each test gets its own item table, tip service and controller. The helpers play the server's
// answer, wait for the window and find widgets and cells, so the tests start from a window that is
// open and loaded.
class BrowseWindow : public ItemWindowHost {
 protected:
  BrowseWindow() {
    ItemRowTable items;
    for (const ItemConfigRecord& r : {Row(kWeapon, "木剑", 1), Row(kHelmet, "布帽", 1), Row(kTiger, "白虎之首", 0),
                                      Row(kTiger + 1, "白虎之身", 0), Row(kTigerWorn, "白虎战甲", 5), Row(kDragon, "青龙之角", 2)})
      items[r.id] = r;
    // The item table and the tip service are in place before the controller is created, so its
    // window finds both from the start.
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    tips_ = std::make_unique<ItemTipService>();
    ctrl_ = std::make_unique<BrowseCtrl>();
  }
  ~BrowseWindow() override {
    // The controller and its window go first, while the tip service they open tips through still
    // exists.
    ctrl_.reset();
    tips_.reset();
  }
  BrowseView& win() { return *ctrl_->browse_view; }
  // The answer of a role wearing a weapon and a helmet, a white tiger piece in its second
  // position, a blue dragon piece and `dragon14` in the dragon emperor's position 14.
  void Answer(const std::string& name, int dragon14 = 0) {
    // With the default of 0 the position 14 entry is still sent, but an id of 0 counts as an empty
    // position.
    SCOtherRoleEquipList m;
    m.vo.name = name;
    // The braces turn the slot enumerators into plain ints, so both pairs have the same type, as
    // the list in this loop requires.
    for (auto [id, slot] : {std::pair{kWeapon, int{E::Weapon}}, std::pair{kHelmet, int{E::Helmet}}}) {
      MsgItemRecord r;
      r.item_id = id;
      r.num = 1;
      r.series = id;
      r.index = slot;
      m.vo.equip_list.push_back(r);
    }
    m.vo.itemEquipList = {{G::itSiShengBHPos1 + 1, kTigerWorn}, {G::itSiShengQLPos1, kDragon},
                          {G::itLongHuangPos1 + BrowseView::kLongHuangButtonPos, dragon14}};
    sink().Inject(m);
    RunFrames(1);
  }
  // The lookup has to be registered before the answer arrives, or the answer would open nothing.
  // Then it waits until the window is open, loaded and has its tab list. A timeout reports the
  // state and returns false, so the caller's assertion can end the test.
  bool OpenFor(const std::string& name, int dragon14 = 0) {
    ctrl_->OpenBrowseView(name);
    Answer(name, dragon14);
    const bool ok = RunUntil([&] { return win().IsOpen() && win().IsLoaded() && win().GetTabList(); });
    if (!ok) ADD_FAILURE() << "open " << win().IsOpen() << " loaded " << win().IsLoaded() << " tabs " << (win().GetTabList() != nullptr)
                           << " waiting " << ctrl_->GetWaitingCount() << " model " << ctrl_->browse_data->GetRoleInfo().name;
    return ok;
  }
  Node* W(const char* name) { return win().GetWidget(name); }
  // A widget that does not exist counts as not shown, so a negative check also passes for a layout
  // that has not been built or for a misspelt name.
  bool Shown(const char* name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Needs a loaded window, as the frame's image is read straight from the layout.
  float FrameWidth() { return W("img9_bg")->getContentSize().width; }
  // Runs a frame after the click so its effects are there to check. A failed assertion leaves this
  // helper alone; the calling test goes on.
  void Click(const char* name) {
    ASSERT_NE(W(name), nullptr) << name;
    ASSERT_TRUE(XUI::SimulateClick(W(name))) << name;
    RunFrames(1);
  }
  // Looks a cell up by its key in the page's list, not by its place in the grid, since the two may
  // differ where a page leaves a key out. Returns null when no cell has the key.
  BaseCell* Cell(int page, int key) {
    const std::vector<int>& keys = win().GetGridKeys(page);
    for (size_t c = 0; c < keys.size(); ++c)
      if (keys[c] == key) return dynamic_cast<BaseCell*>(win().GetGrid(page)->GetCell(static_cast<int>(c)));
    return nullptr;
  }
  // Tests compare this count before and after a click, so what was opened earlier does not matter.
  int Opened() { return ItemTipService::Instance->GetOpenCount(); }

  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<BrowseCtrl> ctrl_;
};

TEST_F(BrowseWindow, TheAnswerOfTheNameOpensTheWindowOnTheFirstCirclePage) {
  // The lookup waits for 乙, so the answer for 丙 must leave the window closed.
  ctrl_->OpenBrowseView("乙");
  Answer("丙");  // another name's answer opens nothing
  RunFrames(2);
  EXPECT_FALSE(win().IsOpen());
  ASSERT_TRUE(OpenFor("乙<b>"));
  EXPECT_EQ(dynamic_cast<Label*>(W("label_role_name"))->getString(), "乙<b>") << "the name shows as written";
  EXPECT_NE(win().GetRoleDisplay(), nullptr);
  EXPECT_EQ(win().showEquipType, T::Circle1);
  EXPECT_TRUE(Shown("layout_zhuansheng_1_equips"));
  EXPECT_FALSE(Shown("layout_sisheng_1_equips"));
  EXPECT_FALSE(Shown("layout_jump_2"));
  ASSERT_NE(Cell(T::Circle1, 0), nullptr);
  EXPECT_EQ(Cell(T::Circle1, 0)->GetCellItem().item_id, kWeapon);
  // Cells follow the circle page's slot order starting at the weapon, and the helmet is the third
  // slot, hence key 2.
  EXPECT_EQ(Cell(T::Circle1, 2)->GetCellItem().item_id, kHelmet);
  // Ten worn slots, one pet slot and three bing slots make 14; the second page adds a dun slot for
  // 15.
  EXPECT_EQ(win().GetGridKeys(T::Circle1).size(), 14u);
  EXPECT_EQ(win().GetGridKeys(T::Circle2).size(), 15u);
  EXPECT_EQ(win().GetTabList()->GetCount(), 4);
  EXPECT_EQ(win().GetTabList()->GetSelectIndex(), 1);
  // A later lookup of the same name while the window waits on nothing opens it once, not twice.
  EXPECT_EQ(ctrl_->GetWaitingCount(), 0u);
}

TEST_F(BrowseWindow, TheButtonsSwitchGroupsToTabOneAndTheFrameWidens) {
  ASSERT_TRUE(OpenFor("乙"));
  const float narrow = FrameWidth();
  // Leaves tab 1 on purpose: coming back later must land on the first circle page, not on the
  // third one chosen here.
  win().GetTabList()->SelectIndex(3);
  EXPECT_EQ(win().showEquipType, T::Circle3);
  Click("btn_sxsz");
  EXPECT_EQ(win().showEquipType, T::SS1);
  EXPECT_TRUE(win().isShowSiSheng);
  EXPECT_FALSE(win().is_ZhuanShen);
  EXPECT_GT(FrameWidth(), narrow);
  EXPECT_TRUE(Shown("layout_jump_2"));
  EXPECT_TRUE(Shown("layout_sisheng_1_equips"));
  EXPECT_FALSE(Shown("layout_zhuansheng_3_equips"));
  EXPECT_EQ(win().GetTabList()->GetCount(), 5);
  EXPECT_EQ(win().GetTabList()->GetSelectIndex(), 1);
  EXPECT_EQ(Cell(T::SS1, 0)->GetCellItem().item_id, kDragon);
  // Tabs count from 1, so the fifth and last of this group is the dragon emperor's page.
  win().GetTabList()->SelectIndex(5);
  EXPECT_EQ(win().showEquipType, T::LH);
  Click("btn_return");
  EXPECT_EQ(win().showEquipType, T::Circle1);
  EXPECT_EQ(win().GetTabList()->GetSelectIndex(), 1);
  // An exact comparison: returning must restore the very same width, not merely a smaller one.
  EXPECT_EQ(FrameWidth(), narrow);
  EXPECT_FALSE(Shown("layout_jump_2"));
  EXPECT_EQ(win().GetTabList()->GetCount(), 4);
}

TEST_F(BrowseWindow, AnEmptySealPositionShowsItsDefaultItemGreyWithItsNameAndNoLevel) {
  ASSERT_TRUE(OpenFor("乙"));
  win().ChangeLayout(T::SS2);
  // Render positions count from 1. The answer fills the second position, so 1 is the empty case
  // and 2 the worn one.
  SpecialEquipRender* empty = win().GetSpecialRender(T::SS2, 1);
  SpecialEquipRender* worn = win().GetSpecialRender(T::SS2, 2);
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(empty->is_empty());
  EXPECT_EQ(empty->shown_item_id(), kTiger);
  auto* icon = dynamic_cast<ImageView*>(empty->node_t_list["img_icon"].get());
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isGray());
  EXPECT_FALSE(empty->node_t_list["text_cell_lv"]->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(empty->node_t_list["text_cell_name"].get())->getString(),
            Language::Instance->TextAt({"RoleView", "BaiHuSlot", 1}));
  EXPECT_FALSE(worn->is_empty());
  EXPECT_EQ(worn->shown_item_id(), kTigerWorn);
  EXPECT_TRUE(worn->node_t_list["text_cell_lv"]->isVisible());
  // The worn piece's table row has grade 5, which gives the text "5" followed by the shared grade
  // word.
  EXPECT_EQ(dynamic_cast<Label*>(worn->node_t_list["text_cell_lv"].get())->getString(),
            "5" + Language::Instance->Text("Common", "Jie"));
  EXPECT_FALSE(dynamic_cast<ImageView*>(worn->node_t_list["img_icon"].get())->isGray());
  // The black tortoise's page names its positions with its own list.
  win().ChangeLayout(T::SS4);
  EXPECT_EQ(dynamic_cast<Label*>(win().GetSpecialRender(T::SS4, 1)->node_t_list["text_cell_name"].get())->getString(),
            Language::Instance->TextAt({"RoleView", "XuanWuSlot", 1}));
}

TEST_F(BrowseWindow, TheTipOpensInTheOtherPlayerModeWithThePagesMapAndEmptyCellsOpenNothing) {
  ASSERT_TRUE(OpenFor("乙"));
  // Taken after opening the window, so just the clicks that follow are measured.
  int before = Opened();
  win().OnClickEquipCell(Cell(T::Circle1, 1));  // nothing worn there
  EXPECT_EQ(Opened(), before);
  win().OnClickEquipCell(Cell(T::Circle1, 0));
  ASSERT_EQ(Opened(), before + 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_OTHER_ROLE);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem().AsObject<ItemRecord>()->item_id, kWeapon);
  EXPECT_TRUE(ItemTipService::Instance->GetFromButtons(EquipTip::FROM_OTHER_ROLE).empty()) << "only looked at";
  // The seal pages hand the item-equipment map, a render its item.
  win().ChangeLayout(T::SS2);
  // Read again because the weapon's tip has raised the count.
  before = Opened();
  // This position shows item 1921 as its grey picture, yet a click must not treat that placeholder
  // as an item to open.
  win().OnClickEquipCell(win().GetSpecialRender(T::SS2, 1));  // the empty position
  EXPECT_EQ(Opened(), before);
  win().OnClickEquipCell(win().GetSpecialRender(T::SS2, 2));
  ASSERT_EQ(Opened(), before + 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem().AsObject<ItemRecord>()->item_id, kTigerWorn);
}

TEST_F(BrowseWindow, TheTipsMapIsTheWornMapOnCirclePagesAndTheSealMapElsewhere) {
  ASSERT_TRUE(OpenFor("乙"));
  // The parameter's map is read back through a recording opener.
  std::vector<std::map<int, ItemRecord>> maps;
  // From here on tips go to this recorder. It copies the map out of the parameter and records
  // nothing if the map is absent, so the size check below also proves that both clicks supplied
  // one.
  ItemTipService::Instance->SetOpener([&](const ViewValue&, int, const ViewValue& p, bool) {
    if (const auto* m = p["equipList"].AsObject<std::map<int, ItemRecord>>()) maps.push_back(*m);
  });
  win().OnClickEquipCell(Cell(T::Circle1, 0));
  win().ChangeLayout(T::SS1);
  win().OnClickEquipCell(Cell(T::SS1, 0));
  ASSERT_EQ(maps.size(), 2u);
  // The weapon and the helmet: the whole worn map is handed over, not just the clicked piece.
  EXPECT_EQ(maps[0].size(), 2u);
  EXPECT_TRUE(maps[0].count(E::Weapon));
  // The seal map is keyed by equipment position, not by cell number.
  EXPECT_TRUE(maps[1].count(G::itSiShengQLPos1));
  EXPECT_FALSE(maps[1].count(E::Weapon));
}

TEST_F(BrowseWindow, TheDragonEmperorsPosition14StandsOnItsButton) {
  struct Case {
    int item;
    bool grey;
    int tips;
  };
  // An empty position gives a grey button whose click opens nothing; a filled one gives a lit
  // button and one tip.
  for (const Case& c : {Case{0, true, 0}, Case{kDragon, false, 1}}) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(OpenFor("乙", c.item));
    win().ChangeLayout(T::LH);
    // The model's list for this page includes key 14, so the window has to leave it out of the
    // grid for the button to stand in for it.
    for (int key : win().GetGridKeys(T::LH)) EXPECT_NE(key, BrowseView::kLongHuangButtonPos) << "14 is never a cell";
    EXPECT_EQ(W("btn_lhsq")->isGray(), c.grey);
    const int before = Opened();
    Click("btn_lhsq");
    EXPECT_EQ(Opened(), before + c.tips);
    // Closing makes the next round wait for a real reopening; a window still open would satisfy
    // the wait at once.
    win().Close();
    RunFrames(2);
  }
}

TEST_F(BrowseWindow, TheDeniedButtonsOnlyFloatTheirText) {
  ASSERT_TRUE(OpenFor("乙"));
  // Empties the hints gathered while opening, so the single hint expected for each button comes
  // from its own click.
  TakeHints();
  const int before = Opened();
  for (const char* b : {"btn_unknown", "btn_special_ring"}) {
    Click(b);
    const auto hints = TakeHints();
    ASSERT_EQ(hints.size(), 1u) << b;
    EXPECT_EQ(hints[0].second, Language::Instance->Text("Browse", "DenyClick"));
  }
  EXPECT_EQ(Opened(), before);
  EXPECT_EQ(win().showEquipType, T::Circle1);
}

TEST_F(BrowseWindow, ReopeningKeepsTheSpecialGroupUntilTheRelease) {
  ASSERT_TRUE(OpenFor("乙"));
  // Picks the third tab so that the reopening shows two things apart: the group is kept, but the
  // tab goes back to the first, SS1.
  win().ChangeLayout(T::SS3);
  win().Close();
  RunFrames(2);
  // Stops one short of the release delay, so the window is still loaded and keeps its group.
  Advance(XuiBaseView::kReleaseDelay - 1);
  ASSERT_TRUE(OpenFor("乙"));
  EXPECT_EQ(win().showEquipType, T::SS1) << "tab 1 of the group on show";
  EXPECT_TRUE(win().isShowSiSheng);
  EXPECT_TRUE(Shown("layout_jump_2"));
  win().Close();
  RunFrames(2);
  // One past the delay the window is released, and the next opening starts from the defaults on
  // the first circle page.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_FALSE(win().IsLoaded());
  ASSERT_TRUE(OpenFor("乙"));
  EXPECT_EQ(win().showEquipType, T::Circle1);
  EXPECT_FALSE(win().isShowSiSheng);
  EXPECT_FALSE(Shown("layout_jump_2"));
}

// Two classes each declare their own number for this page; the test fails as soon as one of them
// changes alone.
TEST(BrowsePages, TheRoleWindowsDragonEmperorPageIsTheLookupsOne) {
  EXPECT_EQ(RoleInfoView::TYPE::LH, BrowseData::EquipType::LH);
}

}  // namespace
