// The companion's illusions: the model's lookups over the shipped tables and small changes to
// them, the star total through a fake worn model, and the illusion tab of the real window with
// its requests, the day filter, the open parameter and the all-attributes sums.
#include "mars_view_fixture.h"

#include "config/core/config_global.h"
#include "config/server/relive_tables.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/mars/pet_cell_item.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/model_animate.h"

namespace {

using namespace mars_test;

constexpr double kDay = 86400;
constexpr double kNow = 1'700'000'000;
// The shipped illusions: 1, 2 and 4 unlock by their items, 3 by 30 equipment stars; 8711 (the
// first's item) is exempt from the day limit (day 3).
constexpr int kItem1 = 8711, kItem2 = 8712;
constexpr int kStarIllusion = 3;

// The fixture replaces what the illusion tab asks from outside: the open-day limit, the
// placements, the days since the server opened and the worn pieces. The tests then drive the real
// window through injected messages and simulated clicks, and read the result from widgets, the
// model and the message sink.
class MarsLllusionTest : public MarsViewTest {
 protected:
  // Config outlives a single test, so its old values are kept here before they are changed and put
  // back in the destructor. The limit set below lists an illusion before day 3 only when its item
  // is in exclude.
  MarsLllusionTest() {
    // The shipped limit and placements (the fixture does not load the tuning values).
    kept_limit_ = Config.ItemOpenLimit.Lllusion;
    kept_pos_ = Config.llusionPos;
    Config.ItemOpenLimit.Lllusion.openDay = 3;
    Config.ItemOpenLimit.Lllusion.exclude = {};
    Config.ItemOpenLimit.Lllusion.exclude[kItem1] = true;
    Config.llusionPos = {};
    Config.llusionPos[1] = {405, 200, 1};
    Config.llusionPos[3] = {400, 200, 0.8};
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // An OtherData that already exists is used as it is. In that case other_data_ stays empty and
    // its reset in the destructor does nothing.
    if (!OtherData::Instance) other_data_ = std::make_unique<OtherData>();
    SetOpenDay(5);
    // The source reads worn_ at the time of the call, so WearStars takes effect without setting it
    // again. It hands out pointers into the vector, which hold only until the next WearStars. A
    // type other than the base equipment gets an empty list.
    EquipStarData::SetWornSource([this](int type) {
      PieceList worn;
      if (type == ItemType::itBaseEquip)
        for (const ItemConfigRecord& r : worn_) worn.push_back(&r);
      return worn;
    });
    stars_ = std::make_unique<EquipStarCtrl>();
  }
  // The worn source captures this and must be cleared before the fixture goes. StdMonster is
  // emptied because one of the tests puts its own monster rows there.
  ~MarsLllusionTest() override {
    stars_.reset();
    EquipStarData::SetWornSource(nullptr);
    other_data_.reset();
    Config.ItemOpenLimit.Lllusion = kept_limit_;
    Config.llusionPos = kept_pos_;
    StdMonster.reset();
  }
  // Day n means that n - 1 full days and ten seconds have passed. For day 5 the opening time is 4
  // * 86400 + 10 = 345610 seconds before kNow. Both clocks are set together, so the difference
  // does not depend on earlier calls.
  void SetOpenDay(int day) {
    TimeService::Instance->SyncServerTime(kNow);
    OtherData::Instance->SetOpenServerTime(kNow - (day - 1) * kDay - 10);
  }
  // The worn pieces' stars: one base piece per entry.
  void WearStars(std::vector<int> stars) {
    // Clearing first makes the list replace the earlier one instead of adding to it: {20, 8}
    // followed by {20, 10} gives 30 stars, not 58.
    worn_.clear();
    for (int s : stars) {
      ItemConfigRecord r;
      r.type = ItemType::itBaseEquip;
      r.star = s;
      worn_.push_back(r);
    }
  }
  // The series is derived from the item id, 8711 giving 15711, so different items in one test get
  // different series. Adding the same item twice would repeat its series.
  void Bag(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.series = 7000 + item_id;
    r.num = num;
    items_->AddOneItem(r);
  }
  // The server's illusion list ({level, state} per index) and, when given, the worn tag.
  void Lllusions(std::vector<MarsLllusionData> list, std::optional<int> model_id = std::nullopt) {
    // A model_id that is not given stays absent from the message, and the model then keeps the
    // worn tag it has. To say that nothing is worn a test passes 0. The refining level is absent
    // too, so a level set earlier by Refine survives this message.
    SCMarsLllusionOpInfo m;
    m.lllusion_data_list = std::move(list);
    m.model_id = model_id;
    Inject(m);
  }
  // Records are stored by position: illusion i is element i - 1. Four default records mean that
  // the server list has arrived but nothing is activated, which differs from no list at all.
  std::vector<MarsLllusionData> NoneActive() { return std::vector<MarsLllusionData>(4); }
  std::string LabelText(const char* name) {
    // A missing widget, or one that is no label, reads as an empty text, so a comparison with an
    // expected text fails instead of crashing.
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "";
  }
  bool LabelRed(const char* name) {
    // Red means more red than green in the text colour, whatever the exact shade. A missing label
    // counts as not red, so the tests check the label's text next to its colour.
    auto* l = dynamic_cast<Label*>(W(name));
    return l && l->getTextColor().r > l->getTextColor().g;
  }
  bool Glows() { return XUI::HasButtonEffect(W("btn_lllusion_action")); }
  std::string ActionPicture() {
    auto* b = dynamic_cast<Button*>(W("btn_lllusion_action"));
    return b ? b->getNormalTexturePath() : "";
  }
  // The list is dereferenced without a check, so the tab must have been opened before this or a
  // row helper is called.
  ListView& list() { return *view().GetLllusionList(); }
  // Rows count from 1. A null result means that the row does not exist or that it has no widget of
  // that name.
  Node* RowWidget(int row, const char* name) {
    BaseRender* r = list().GetItemAt(row);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  std::string RowPicture(int row, const char* name) {
    auto* img = dynamic_cast<ImageView*>(RowWidget(row, name));
    return img ? img->getTexturePath() : "";
  }
  // With nothing sent, the result has -1 in its three fields, which no expected request contains,
  // so a click that sends nothing fails the comparison.
  CSMarsLllusionOperate LastOperate() {
    const auto sent = sink().Sent<CSMarsLllusionOperate>();
    return sent.empty() ? CSMarsLllusionOperate{-1, -1, -1} : sent.back();
  }
  // A copy of the shipped body table to change.
  std::shared_ptr<PetExerciseBodyTable> Body() {
    // The shared table is replaced by a copy and the same object is returned, so later edits
    // through the pointer are seen by the lookups at once. The host's destructor drops the copy
    // with the global pointer.
    auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
    PetExerciseBodyConfig = body;
    return body;
  }

  config_other::OpenLimit kept_limit_;
  config_other::Placements kept_pos_;
  std::unique_ptr<OtherData> other_data_;
  std::unique_ptr<EquipStarCtrl> stars_;
  // The worn source lends out pointers to these records.
  std::vector<ItemConfigRecord> worn_;
};

// The total is the plain sum over the worn base pieces, 20 + 8 = 28. An empty list and an absent
// source both give 0, so callers need no check of their own.
TEST_F(MarsLllusionTest, TheStarTotalReadsTheWornModel) {
  EXPECT_EQ(MarsData::GetEquipStars(), 0) << "nothing worn";
  WearStars({20, 8});
  EXPECT_EQ(MarsData::GetEquipStars(), 28);
  EquipStarData::SetWornSource(nullptr);
  EXPECT_EQ(MarsData::GetEquipStars(), 0) << "no worn model";
}

// The row's dot and the reminder count go by different rules. The dot asks only whether the
// illusion can be unlocked, which the item in the bag already answers, while the count stays 0
// until the server's list has arrived.
TEST_F(MarsLllusionTest, BeforeTheFirstMessageRowsAreGreyAndOnlyTheUnlockTestMakesADot) {
  Bag(kItem1, 1);
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion));
  EXPECT_EQ(list().GetCount(), 4);
  for (int row = 1; row <= 3; ++row) {
    ASSERT_NE(RowWidget(row, "img_bg"), nullptr) << row;
    EXPECT_TRUE(RowWidget(row, "img_bg")->isGray()) << row;
    EXPECT_TRUE(RowWidget(row, "img_mars_has")->isGray()) << row;
  }
  EXPECT_TRUE(RowWidget(1, "img_remind")->isVisible()) << "its item is in the bag";
  EXPECT_FALSE(RowWidget(2, "img_remind")->isVisible());
  EXPECT_EQ(model().MarsLllusionNum(), 0) << "no server list yet";
  EXPECT_EQ(Remind(RemindName::MarsLianTi), 0);
  EXPECT_EQ(model().GetlllusionCurSelected(), 1);
  EXPECT_EQ(model().GetMarFirstCanActive(), 1);
  EXPECT_EQ(model().GetLllusionLevel(1), 0);
  EXPECT_EQ(ActionPicture(), ResPath::GetFMars("mar_active_zi")) << "no record: not activated";
}

// Filtering changes what the list shows but not what the reminder counts. On day 2 only illusion 1
// passes through its exempt item, yet the item of illusion 2 still counts 1. The limit includes
// its own day: at openDay 3, day 3 lists all four.
TEST_F(MarsLllusionTest, BelowTheOpenDayOnlyExemptIllusionsAreListedAndHiddenOnesStillCount) {
  SetOpenDay(2);
  EXPECT_EQ(MarsData::GetPetUnrealCfgTwo(), std::vector<int>{1});
  Lllusions(NoneActive());
  Bag(kItem2, 1);
  EXPECT_EQ(model().MarsLllusionNum(), 1) << "illusion 2 is hidden, its item still lights the dot";
  EXPECT_EQ(Remind(RemindName::MarsLianTi), 1);
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion));
  EXPECT_EQ(list().GetCount(), 1);
  EXPECT_FALSE(Shown("img_jiantou_top"));
  EXPECT_FALSE(Shown("img_jiantou_down"));
  SetOpenDay(3);
  EXPECT_EQ(MarsData::GetPetUnrealCfgTwo(), (std::vector<int>{1, 2, 3, 4}));
}

// 20 + 8 = 28 stars are short of the 30 needed. The button stays enabled and the request still
// goes out with type 1 and index 3, so the window does not decide the activation by itself.
TEST_F(MarsLllusionTest, AStarIllusionShortOfStarsIsRedWithoutGlowAndStillSends) {
  WearStars({20, 8});
  Lllusions(NoneActive());
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion, ViewValue(kStarIllusion)));
  EXPECT_EQ(model().GetlllusionCurSelected(), kStarIllusion);
  EXPECT_EQ(LabelText("text_zb_starlv_num"), "28/30");
  EXPECT_TRUE(LabelRed("text_zb_starlv_num"));
  EXPECT_TRUE(Shown("label_role_starlv_des"));
  EXPECT_FALSE(Shown("layout_cost_item"));
  EXPECT_FALSE(Glows());
  EXPECT_TRUE(Enabled("btn_lllusion_action"));
  EXPECT_FALSE(Shown("layout_huan_hua"));
  ASSERT_TRUE(XUI::SimulateClick(W("btn_lllusion_action")));
  const CSMarsLllusionOperate sent = LastOperate();
  EXPECT_EQ(sent.opType, 1);
  EXPECT_EQ(sent.opIndex, kStarIllusion);
  EXPECT_EQ(sent.operViewType, 0);
  // Two stars more: green, the glow, and the red dot.
  WearStars({20, 10});
  // The fake worn model tells nobody about a change, so the tab is flushed by hand and one frame
  // is run for the redraw.
  view().Flush(TabIndex::mars_lllusion, "all");
  RunFrames(1);
  EXPECT_EQ(LabelText("text_zb_starlv_num"), "30/30");
  EXPECT_FALSE(LabelRed("text_zb_starlv_num"));
  EXPECT_TRUE(Glows());
  EXPECT_EQ(model().MarsLllusionNum(), 1);
}

// The bag count and the need stand in one label, "1/1" when covered and "0/1" when not, with the
// colour and the glow following the same test. With nothing chosen by a parameter, the tab starts
// on the first listed illusion that can be activated.
TEST_F(MarsLllusionTest, AnItemIllusionWithItsItemIsGreenWithItsDotAndGlow) {
  Lllusions(NoneActive());
  Bag(kItem1, 1);
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion));
  EXPECT_EQ(model().GetlllusionCurSelected(), 1) << "the first that can be activated";
  EXPECT_EQ(LabelText("text_needitem_num"), "1/1");
  EXPECT_FALSE(LabelRed("text_needitem_num"));
  EXPECT_TRUE(Shown("layout_cost_item"));
  EXPECT_FALSE(Shown("text_zb_starlv_num"));
  EXPECT_EQ(view().lllusion_.cost_cell->GetCellItem().item_id, kItem1);
  EXPECT_TRUE(RowWidget(1, "img_remind")->isVisible());
  EXPECT_EQ(Remind(RemindName::MarsLianTi), 1);
  EXPECT_TRUE(Glows());
  // Illusion 2 without its item: "0/1" in red.
  list().SelectIndex(2);
  EXPECT_EQ(LabelText("text_needitem_num"), "0/1");
  EXPECT_TRUE(LabelRed("text_needitem_num"));
  EXPECT_FALSE(Glows());
}

TEST_F(MarsLllusionTest, TheButtonsSendTheRequestTable) {
  // Illusion 1 activated at level 1 (the worn tag of its next row is 11), illusion 2 not.
  std::vector<MarsLllusionData> list4 = NoneActive();
  // The pair is level and state. This gives illusion 1 level 1, which turns its action button into
  // a disabled one with another picture and shows the wear button instead.
  list4[0] = {1, 1};
  // The tag 0 matters: it makes sure that nothing is worn, so the tick is hidden and the first
  // press in the table below means wearing.
  Lllusions(list4, 0);
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion, ViewValue(1)));
  EXPECT_FALSE(Shown("layout_cost_item"));
  EXPECT_FALSE(Shown("text_zb_starlv_num"));
  EXPECT_EQ(ActionPicture(), ResPath::GetFMars("mar_huagnh_zi"));
  EXPECT_FALSE(Enabled("btn_lllusion_action"));
  EXPECT_TRUE(Shown("layout_huan_hua"));
  EXPECT_FALSE(Shown("img_tick"));
  EXPECT_FALSE(RowWidget(1, "img_bg")->isGray());
  struct Case {
    const char* what;
    std::optional<int> worn_tag;  // the worn appearance before the press
    int row;
    const char* button;
    CSMarsLllusionOperate expected;
  } cases[] = {
      {"wear", std::nullopt, 1, "btn_lllusion", {2, 1, 2}},
      {"take off the worn one", 11, 1, "btn_lllusion", {2, 0, 0}},
      {"activate another", std::nullopt, 2, "btn_lllusion_action", {1, 2, 0}},
  };
  // The order of the cases matters. The first needs the tag 0 sent above, the second stores tag 11
  // and so turns the same button into taking off, and that tag stays stored for the checks after
  // the loop.
  for (const Case& c : cases) {
    if (c.worn_tag) Lllusions(list4, *c.worn_tag);
    list().SelectIndex(c.row);
    ASSERT_TRUE(XUI::SimulateClick(W(c.button))) << c.what;
    // Only the last request is read. The three expected requests differ from one another, so a
    // press that sends nothing would show the request of the case before and fail.
    const CSMarsLllusionOperate sent = LastOperate();
    EXPECT_EQ(sent.opType, c.expected.opType) << c.what;
    EXPECT_EQ(sent.opIndex, c.expected.opIndex) << c.what;
    EXPECT_EQ(sent.operViewType, c.expected.operViewType) << c.what;
  }
  // Worn: the tick on the tab and the mark on its row (its level row's tag is 11 too).
  list().SelectIndex(1);
  EXPECT_TRUE(Shown("img_tick"));
  EXPECT_TRUE(RowWidget(1, "img_is")->isVisible());
  EXPECT_FALSE(RowWidget(2, "img_is")->isVisible());
}

// The parameter is used up on the first draw: the tab replaces it with an empty text. Otherwise a
// later redraw would pull the selection back to 4 over the player's own choice.
TEST_F(MarsLllusionTest, TheOpenParameterSelectsOnceWithRowThreeAtTheTop) {
  Lllusions(NoneActive());
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion, ViewValue(4)));
  EXPECT_EQ(model().GetlllusionCurSelected(), 4);
  EXPECT_EQ(list().GetSelectIndex(), 4);
  EXPECT_TRUE(view().view_param.IsString() && view().view_param.AsString().empty()) << "taken once";
  const Vec2 opened = list().GetView()->getInnerContainerPosition();
  // Moving to row 1 first proves that the list really scrolls. Without that step, the equal
  // positions after the jump to row 3 would say nothing.
  list().JumpToIndex(1);
  EXPECT_NE(list().GetView()->getInnerContainerPosition().y, opened.y);
  list().JumpToIndex(3);
  EXPECT_EQ(list().GetView()->getInnerContainerPosition().y, opened.y) << "row 3 was at the top";
  // More than three rows: both arrows; the down arrow reaches the last row, the up arrow row 1.
  EXPECT_TRUE(Shown("img_jiantou_top"));
  EXPECT_TRUE(Shown("img_jiantou_down"));
  ASSERT_TRUE(XUI::SimulateClick(W("img_jiantou_top")));
  const Vec2 top = list().GetView()->getInnerContainerPosition();
  ASSERT_TRUE(XUI::SimulateClick(W("img_jiantou_down")));
  EXPECT_NE(list().GetView()->getInnerContainerPosition().y, top.y);
  // The player's choice survives the next redraw.
  list().SelectIndex(2);
  view().Flush(TabIndex::mars_lllusion, "all");
  RunFrames(1);
  EXPECT_EQ(model().GetlllusionCurSelected(), 2);
  // A parameter that is no number, or names no listed illusion, keeps the selection.
  struct Case {
    ViewValue param;
    size_t lines;  // developer lines naming the parameter
  } cases[] = {{ViewValue("abc"), 0}, {ViewValue(9), 1}};
  for (const Case& c : cases) {
    // The log count grows over the whole test, so it is taken anew before each case. A text that
    // is no number is passed over silently, while the number 9 leaves one developer line.
    const size_t logged = LogCount("names no listed illusion");
    view().view_param = c.param;
    view().Flush(TabIndex::mars_lllusion, "all");
    RunFrames(1);
    EXPECT_EQ(model().GetlllusionCurSelected(), 2);
    EXPECT_EQ(LogCount("names no listed illusion"), logged + c.lines);
  }
  // Closing releases the tab: the selection goes back to 1.
  view().Close();
  // The release comes only after a delay from closing, so time is moved half a second past it
  // before the selection is read.
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(model().GetlllusionCurSelected(), 1);
}

TEST_F(MarsLllusionTest, AListedRowAfterAHiddenOneCarriesItsOwnIndex) {
  // Day 1 lists illusions 2 and 3 only: the first is hidden before them. Its item in the bag
  // never makes it the starting selection.
  SetOpenDay(1);
  // The exempt table is keyed by item id, not by illusion index. On day 1, below openDay 3, the
  // two ids set here leave illusions 2 and 3 in the list.
  Config.ItemOpenLimit.Lllusion.exclude = {};
  Config.ItemOpenLimit.Lllusion.exclude[kItem2] = true;
  Config.ItemOpenLimit.Lllusion.exclude[8713] = true;
  Lllusions(NoneActive());
  Bag(kItem1, 1);
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion));
  ASSERT_EQ(list().GetCount(), 2);
  EXPECT_EQ(model().GetlllusionCurSelected(), 2) << "the first listed one";
  // Row and illusion index now differ by one: row 1 draws illusion 2 and row 2 draws illusion 3.
  // Pictures, requests and the star line must use the illusion's own index; a row number sent as
  // the index would activate the wrong one.
  EXPECT_EQ(RowPicture(1, "img_mars_has"), ResPath::GetFMars("mars_has_2"));
  EXPECT_EQ(RowPicture(2, "img_mars_name"), ResPath::GetFMars("mars_name_3"));
  ASSERT_TRUE(XUI::SimulateClick(W("btn_lllusion_action")));
  EXPECT_EQ(LastOperate().opIndex, 2);
  list().SelectIndex(2);
  ASSERT_TRUE(XUI::SimulateClick(W("btn_lllusion_action")));
  EXPECT_EQ(LastOperate().opIndex, 3);
  EXPECT_EQ(LabelText("text_zb_starlv_num"), "0/30") << "row 2 draws illusion 3";
}

// Entries are added by type and not by position. Type 5 gives 100 + 200 = 300 and type 9 gives 10
// + 20 = 30; adding by position would give 120 and 210. The result keeps the order in which the
// types first appear.
TEST_F(MarsLllusionTest, TheSumsGoByAttributeType) {
  // Two illusions whose level-1 rows list the same two kinds in opposite orders, and companion
  // rows of different kinds; the refining level adds its own (with the paralysis fraction).
  auto body = Body();
  body->PetUnrealCfg[0][0].roleAttr = {{5, 100, std::nullopt}, {9, 10, std::nullopt}};
  body->PetUnrealCfg[1][0].roleAttr = {{9, 20, std::nullopt}, {5, 200, std::nullopt}};
  body->PetUnrealCfg[0][0].petAttr = {{11, 5, std::nullopt}};
  body->PetUnrealCfg[1][0].petAttr = {{9, 7, std::nullopt}};
  // Refining level 11 uses ExerBodyCfg[10], since level n is the row at n - 1. The illusion
  // message sent afterwards has no refining level and so leaves this one stored.
  Refine(11);
  std::vector<MarsLllusionData> list4 = NoneActive();
  list4[0] = {1, 1};
  list4[1] = {1, 1};
  list4[2] = {9, 1};  // a level without a row adds nothing
  Lllusions(list4);
  const AttrList role = model().AllRoleLllusionAttr();
  ASSERT_EQ(role.size(), 2u);
  EXPECT_EQ(role[0].type, 5);
  EXPECT_EQ(role[0].value, 300);
  EXPECT_EQ(role[1].type, 9);
  EXPECT_EQ(role[1].value, 30);
  const AttrListF pet = model().AllPetLllusionAttr();
  const AttrListF& refine = body->ExerBodyCfg[10].petAttr;
  // A kind that is missing gives -1, so it cannot be taken for a kind whose value is 0.
  auto value_of = [](const AttrListF& l, int type) {
    for (const AttrEntryF& e : l)
      if (e.type == type) return e.value;
    return -1.0;
  };
  EXPECT_EQ(pet.size(), refine.size()) << "kinds 11 and 9 are among the refining level's";
  EXPECT_DOUBLE_EQ(value_of(pet, 11), 5 + value_of(refine, 11));
  EXPECT_DOUBLE_EQ(value_of(pet, 9), 7 + value_of(refine, 9));
  EXPECT_DOUBLE_EQ(value_of(pet, GAME_ATTRIBUTE_TYPE::aDizzyRateAdd), value_of(refine, GAME_ATTRIBUTE_TYPE::aDizzyRateAdd));
  // The popup shows one row per kind.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MarsAllPro));
  MarsViewAllRro& pop = *mars_->GetAllProView();
  // The popup's lists may not exist right after Open. The loop waits for them for at most 20
  // frames, so a window that never loads fails the check below instead of hanging the test.
  for (int i = 0; i < 20 && !pop.GetRoleAttrList(); ++i) RunFrames(1);
  ASSERT_NE(pop.GetRoleAttrList(), nullptr);
  RunFrames(2);
  EXPECT_EQ(pop.GetRoleAttrList()->GetCount(), 2);
  EXPECT_EQ(pop.GetPetAttrList()->GetCount(), static_cast<int>(refine.size()));
}

// An index without an illusion gives an empty, zero or absent value in these lookups. The upgrade
// cost also reports full for it, as second is the full flag, so such an index never looks
// upgradable.
TEST_F(MarsLllusionTest, LookupsOfAnIndexWithoutAnIllusionGiveTheirDefaults) {
  constexpr int kNone = 9;
  EXPECT_EQ(model().GetLllusionLevel(kNone), 0);
  EXPECT_FALSE(MarsData::GetLllusionComsumeCfg(kNone));
  EXPECT_FALSE(MarsData::GetLllusionComsumeCfg(kStarIllusion)) << "unlocked by stars";
  EXPECT_EQ(MarsData::getRoleZbStarLvFromConfig(kNone), 0);
  EXPECT_TRUE(model().GetLllusionCurAttrCfg(kNone, true).empty());
  EXPECT_FALSE(model().GetLllusionNextAttrCfg(kNone, true));
  EXPECT_TRUE(MarsData::GetLllusionOneAttrCfg(kNone, false).empty());
  EXPECT_FALSE(model().GetLllusionUpgradeConsume(kNone).first);
  EXPECT_TRUE(model().GetLllusionUpgradeConsume(kNone).second);
  EXPECT_EQ(model().MarsLllusionBagNum(kNone), 0);
  EXPECT_FALSE(MarsData::GetLllusionModelid(kNone));
  EXPECT_EQ(model().GetLllusionImgId(kNone), 0);
  EXPECT_FALSE(MarsData::getHuanHuaCurBatNumber(kNone));
  EXPECT_EQ(MarsData::GetBuffDesc(kNone), "");
  EXPECT_FALSE(model().CanActiveLllusion(kNone));
  // The cost steps: level 3 of 5 asks row 4; level 4 asks row 5 and is full.
  std::vector<MarsLllusionData> list4 = NoneActive();
  // Illusion 1 is at level 3 and illusion 2 at level 4. The cost row is the one after the current
  // level, and the full flag is set one level before the last row: 3 asks row 4 and is not full, 4
  // asks row 5 and is.
  list4[0] = {3, 1};
  list4[1] = {4, 1};
  Lllusions(list4);
  EXPECT_EQ(model().GetLllusionUpgradeConsume(1).first->count, 4);
  EXPECT_FALSE(model().GetLllusionUpgradeConsume(1).second);
  EXPECT_EQ(model().GetLllusionUpgradeConsume(2).first->count, 5);
  EXPECT_TRUE(model().GetLllusionUpgradeConsume(2).second);
  EXPECT_EQ(model().GetLllusionCurAttrCfg(1, true).front().value, 600);
  EXPECT_EQ(model().GetLllusionNextAttrCfg(2, false)->front().value, 300) << "row min(5, 5)";
  // The fourth illusion's model is a role.
  ASSERT_TRUE(MarsData::GetLllusionModelid(4));
  EXPECT_TRUE(MarsData::GetLllusionModelid(4)->isRole);
  EXPECT_FALSE(MarsData::GetLllusionModelid(1)->isRole);
}

// A model id used by several illusions takes its name from the last of them: 41 reads the third
// illusion's name while both use it. Once illusion 3 has moved to model 43, the name comes from
// the first row of illusion 1, not from the changed second row.
TEST_F(MarsLllusionTest, SceneNamesScalesAndTheHumanoidTest) {
  const PetConfigRow& first = (*PetConfig)[0];
  auto body = Body();
  // Illusions 1 and 3 both use model 41; illusion 1's later rows have another name.
  for (PetUnrealRow& r : body->PetUnrealCfg[2]) {
    r.modelID = 41;
    r.modelName = "第三";
  }
  body->PetUnrealCfg[0][1].modelName = "不读";
  struct NameCase {
    int monster_id;
    std::optional<std::string> name;
  } names[] = {{first.modelid, first.name}, {41, "第三"}, {42, body->PetUnrealCfg[1][0].modelName}, {999, std::nullopt}};
  // An absent name is turned into a marker text, so that both sides compare as strings and a
  // failure prints readably.
  for (const NameCase& c : names)
    EXPECT_EQ(MarsData::GetMarsLllusionName(c.monster_id).value_or("<none>"), c.name.value_or("<none>")) << c.monster_id;
  for (PetUnrealRow& r : body->PetUnrealCfg[2]) r.modelID = 43;
  EXPECT_EQ(MarsData::GetMarsLllusionName(41).value_or("<none>"), body->PetUnrealCfg[0][0].modelName)
      << "within an illusion its first row";
  EXPECT_FALSE(MarsData::GetLllusionSceneScale(12345).has_value());
  EXPECT_EQ(MarsData::GetLllusionSceneScale(41).value_or(0), 1.0);
  EXPECT_EQ(MarsData::GetLllusionSceneName(12), "幻化·二");
  EXPECT_EQ(MarsData::GetLllusionSceneName(999), "");
  EXPECT_EQ(MarsData::GetMarsModelPetId(), first.modelid);
  // The humanoid test asks the grade rows first, then the monster's race.
  auto monsters = std::make_shared<KeyedRows<int32_t, StdMonsterRow>>();
  (*monsters)[35].race = EntityType::Humanoid;
  (*monsters)[36].race = 1;
  StdMonster = monsters;
  struct HumanCase {
    int pet_id;
    bool humanoid;
  } humans[] = {{35, true}, {36, false}, {37, false}, {41, false}};
  for (const HumanCase& c : humans) EXPECT_EQ(MarsData::IsHumanoidPet(c.pet_id), c.humanoid) << c.pet_id;
  // Without the grade rows even 35 is refused, although its monster row still says humanoid: both
  // tests must pass.
  body->petExerBodyTagInfo.reset();
  EXPECT_FALSE(MarsData::IsHumanoidPet(35)) << "without grade rows";
}

TEST_F(MarsLllusionTest, TheBuffTextShowsOnlyDisplayMarkup) {
  auto body = Body();
  // The text mixes a colour tag and a line break, which are drawn, with a button tag, which must
  // be dropped and logged.
  body->buffDesc[2] = "{wordcolor;36ff00;攻击}{btn;1;领取;2;3}{newline}防御";
  Lllusions(NoneActive());
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion, ViewValue(1)));
  auto* rich = dynamic_cast<RichText*>(W("rich_buff_desc"));
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(RichText_(rich), "幻化一：战将属性提升5%");
  const size_t logged = LogCount("buffDesc[2]");
  // Illusion 2 is drawn twice, with illusion 1 between, and the dropped tag is still logged once,
  // so switching back and forth does not fill the log.
  list().SelectIndex(2);
  list().SelectIndex(1);
  list().SelectIndex(2);
  EXPECT_EQ(LogCount("buffDesc[2]"), logged + 1) << "one line for the illusion";
  for (const RichElement& e : rich->getElements()) EXPECT_NE(e.type, RichElement::Type::Node) << "no button";
  EXPECT_NE(RichText_(rich).find("攻击"), std::string::npos);
  EXPECT_NE(RichText_(rich).find("防御"), std::string::npos);
}

// The tab holds two displays, one for monster models and one for role figures, and shows exactly
// one at a time. Switching from a monster illusion to the role illusion 4 must hide the first and
// show the second.
TEST_F(MarsLllusionTest, TheModelDisplayFollowsTheRecordAndItsPlacement) {
  Lllusions(NoneActive());
  ASSERT_TRUE(OpenAt(TabIndex::mars_lllusion, ViewValue(1)));
  MarsView::LllusionTab& t = view().lllusion_;
  ASSERT_TRUE(t.monster_display && t.role_display);
  EXPECT_TRUE(t.monster_display->GetView()->isVisible());
  EXPECT_FALSE(t.role_display->GetView()->isVisible());
  EXPECT_EQ(t.monster_display->GetBody()->GetModelId(), 41);
  // Illusion 3's placement has a scale; illusion 4 is a role figure.
  list().SelectIndex(3);
  // The placement is read from Config, not repeated as numbers, so the check follows what the
  // fixture put there: x 400 and scale 0.8.
  const config_other::Placement& p3 = Config.llusionPos.find(3)->second;
  EXPECT_FLOAT_EQ(t.monster_display->GetView()->getScale(), static_cast<float>(p3.scale));
  EXPECT_FLOAT_EQ(t.monster_display->GetView()->getPositionX(), static_cast<float>(p3.x));
  list().SelectIndex(4);
  EXPECT_TRUE(t.role_display->GetView()->isVisible());
  EXPECT_FALSE(t.monster_display->GetView()->isVisible());
  // The fixture gives no placement for illusion 4, so its figure keeps the scale 1.
  EXPECT_FLOAT_EQ(t.role_display->GetView()->getScale(), 1.0f);
  EXPECT_EQ(t.battle_power->GetText(), std::to_string(*MarsData::getHuanHuaCurBatNumber(4)));
  // The role list shows what activation gives, with its empty prompt; the companion list too.
  EXPECT_EQ(t.role_attr_list->GetCount(), 1);
  EXPECT_EQ(t.pet_attr_list->GetCount(), static_cast<int>(t.pet_attr_rows.size()));
  // The prompt for an empty list is shown exactly when the companion has no rows to list.
  EXPECT_EQ(Shown("lbl_prompt_1"), t.pet_attr_rows.empty());
  EXPECT_FALSE(Shown("layout_start"));
  EXPECT_FALSE(Shown("img_all_attr"));
}

}  // namespace
