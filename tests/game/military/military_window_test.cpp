// The military window on the headless stage with the real controller, model and window, the
// shipped layouts and texts, a small track table (level 2 of the advance costs two materials;
// amplify levels 1 to 12, protection from level 5), the bag and worn equipment fed directly, a
// recording rule-tips window, the message sink and the manual clock: the host's tab strip, red
// dot, opening requests and kept slots; the advance tab; the amplify tab with its protection
// option; the workshop services the amplify and decompose tabs stand on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/military_tables.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/decompose_types.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_data.h"
#include "game/military/military_renders.h"
#include "game/military/military_view.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "protocol/military_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"
#include "runtime/event_types.h"

namespace {

// Advance costs draw on kStone and kEssence, amplify costs on kAmpStone and kProtect, so a bag
// filled for one tab does not pay for the other. The ids lie just above the last piece, Piece(3,
// 5, 7) = 7540 + 80 + 32 + 7 = 7659, so a material cannot overwrite a piece in the item table.
constexpr int kStone = 7663, kProtect = 7664, kEssence = 7665, kAmpStone = 7666;
// kLimit serves twice in the table: as its LimitLevel, and as the first level whose cost row names
// protection items.
constexpr int kTopAmplify = 12, kLimit = 5;

// The piece of profession p, advance level lv, piece k.
int Piece(int p, int lv, int k) { return 7540 + 40 * (p - 1) + 8 * (lv - 1) + k; }

// Rows are stored by index from 0 while professions, slots and levels count from 1: slot 1's
// amplify row for level 2 is Strongconsumes[0][1]. Each call builds a new table, so a test can
// alter its own copy and install that.
CrossMilitaryTable Table() {
  CrossMilitaryTable t;
  for (int p = 1; p <= 3; ++p) {
    std::vector<std::vector<int32_t>> levels;
    // All ten slots exist before the loop below, because it reaches them by index instead of
    // appending them.
    std::vector<std::vector<MilitaryLevelUpRow>> slots(10);
    for (int lv = 1; lv <= 5; ++lv) {
      std::vector<int32_t> ids;
      // Each level owns eight consecutive ids and each profession forty: Piece(1, 1, 0) is 7540,
      // Piece(1, 2, 0) is 7548 and Piece(2, 1, 0) is 7580.
      for (int k = 0; k < 8; ++k) ids.push_back(Piece(p, lv, k));
      levels.push_back(ids);
    }
    for (int s = 0; s < 10; ++s)
      for (int lv = 1; lv <= 5; ++lv) {
        // The row at lv is the price of reaching lv, in as many stones: from level 1 to 2 costs 2
        // stones, from 2 to 3 costs 3.
        MilitaryMaterialList consume{{kStone, lv}};
        // Level 2 alone gets a second material. It lets a test fill the first row and leave the
        // second short, and see which of them counts.
        if (lv == 2) consume.push_back({kEssence, 5});
        // There are ten slots but eight pieces per level, so the remainder wraps round: indexes 8
        // and 9 award pieces 0 and 1 again.
        slots[static_cast<size_t>(s)].push_back({consume, MilitaryAwardItem{Piece(p, lv, s % 8)}});
      }
    t.MilitaryEqLvCfg.push_back(levels);
    t.LevelUpCfg.push_back(slots);
  }
  for (int s = 1; s <= 10; ++s) {
    std::vector<AttrList> attrs;
    std::vector<MilitaryStrongConsumeRow> costs;
    for (int lv = 1; lv <= kTopAmplify; ++lv) {
      // Amplify values grow in a straight line, so an expected text can be worked out: level 12
      // gives 100 * 12 = 1200 and 5 * 12 = 60.
      attrs.push_back({AttrEntry{5, 100 * lv, {}}, AttrEntry{9, 5 * lv, {}}});
      // The first number is the chance the window shows for reaching lv: 95 for level 1, 90 for
      // level 2, down to 40 for level 12. The stone price stays at 2 whatever the level.
      MilitaryStrongConsumeRow row{100 - 5 * lv, {{kAmpStone, 2}}, {}};
      // The row used at a current level is the next level's. A slot at level 5 therefore reads row
      // 6, which asks for 3 protection items.
      if (lv >= kLimit) row.proconsume = {{kProtect, 3}};
      costs.push_back(row);
    }
    t.MilitaryStrong.StrongAttrCfg.push_back(attrs);
    t.MilitaryStrong.Strongconsumes.push_back(costs);
  }
  // Two tiers with a wide gap between them: a total amplify level of 12 has reached the tier at 10
  // and has the one at 30 still ahead.
  t.MilitaryStrong.StrongSuitAttr = {{10, {AttrEntry{5, 500, {}}}}, {30, {AttrEntry{5, 1500, {}}}}};
  // One effect per advance level, level 1 first: a level 2 piece plays 1102 and a level 5 piece
  // 1105.
  t.JinJieEffectId = {1101, 1102, 1103, 1104, 1105};
  t.LimitLevel = kLimit;
  return t;
}

// Joins the text of all elements in order, without colours or line structure, so two attribute
// rows read as one string. A null node and a node of another type give "" too, the same as a rich
// text that has no elements.
std::string Plain(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// The rule tips by name: what each opening asked (tab and value).
class RuleRecorder : public BaseView {
 public:
  // Registering under the RoleRule name is what routes an opening by name to this object, so a
  // test can read the request without building the real window.
  RuleRecorder() { ViewManager::Instance->RegisterView(this, ViewName::RoleRule); }
  ~RuleRecorder() override { ViewManager::Instance->UnRegisterView(ViewName::RoleRule, this); }
  // An opening without a tab is noted as 0, so each call leaves one entry and the vector's size is
  // the number of openings.
  void Open(std::optional<int> tab) override { tabs.push_back(tab.value_or(0)); }
  void Close() override {}
  // It reports itself closed even after Open; it only takes notes and has no state of being shown.
  bool IsOpen() const override { return false; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue& v) override { values.push_back(v); }
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return ViewName::RoleRule; }
  void SetRootNodeVisible(bool) override {}
  // Tabs and values are filled by separate calls, Open and SetViewParam. Tests check both sizes or
  // contents before they pair an entry of one with an entry of the other.
  std::vector<int> tabs;
  std::vector<ViewValue> values;
};

// Base of the fixtures below. It holds the whole life of one window: the constructor lays out
// tables, connection and recorder and then starts the controller, and the helpers feed state in
// and run frames so that redraws have happened by the time a test looks.
class MilitaryWindow : public EquipmentHost {
 protected:
  MilitaryWindow() {
    // The pieces of every profession and level (life 100 lv, attack 10 lv) and the materials.
    BagHost::Tables t = BagHost::Fixture();
    for (int p = 1; p <= 3; ++p)
      for (int lv = 1; lv <= 5; ++lv)
        for (int k = 0; k < 8; ++k) {
          // The level is also handed to the item row, so the record and its attributes agree on
          // which advance level the piece is.
          ItemConfigRecord r = Row(Piece(p, lv, k), ItemType::itMilitaryTail, "军衔装备", lv);
          // A worn piece's values come from here and not from the military table: level 3 reads
          // 300 and 30, level 5 reads 500 and 50.
          r.staitcAttrs = {{5, 100 * lv}, {9, 10 * lv}};
          t.items[r.id] = r;
        }
    for (auto [id, name] : {std::pair{kStone, "进阶石"}, {kProtect, "保护符"}, {kEssence, "进阶精华"}, {kAmpStone, "增幅石"}})
      t.items[id] = Row(id, ItemType::itFunctionItem, name, 1);
    // The table is moved away here, so rows have to be added above this line.
    BagHost::InstallTables(std::move(t));
    net_.Connect();
    Step(0);
    // The global holds a pointer to a const table. A test that needs other rows changes a copy and
    // swaps the pointer instead of editing the shared one.
    CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(Table());
    rules_ = std::make_unique<RuleRecorder>();
    // The controller comes last, when the item tables, the connection, the military table and the
    // rule recorder are all in place for it.
    ctrl_ = std::make_unique<MilitaryCtrl>();
  }
  ~MilitaryWindow() override {
    // The controller goes first, while the recorder and the military table still exist; the
    // reverse of the order in which the constructor made them.
    ctrl_.reset();
    rules_.reset();
    CrossMilitaryConfig.reset();
  }

  MilitaryView& view() { return *ctrl_->GetView(); }
  MilitaryData& model() { return *ctrl_->data; }
  // Without a tab the window picks its own. The ASSERTs end this helper and not the test that
  // called it, so after a failed opening the test's own lines still run.
  void Open(std::optional<int> tab = std::nullopt) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Military, tab));
    // Being open is not enough: the tab's contents load on their own, and widgets looked up
    // earlier could still be missing. The wait therefore also asks for the shown tab to be loaded.
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    RunFrames(2);
  }
  // This closes without releasing. The built tabs remain for a while, and tests advance the clock
  // afterwards to choose between a quick reopening and a release.
  void CloseWindow() {
    view().Close();
    RunFrames(1);
  }
  // The slots' worn pieces (slot -> item id), as the server's full worn list replaces them.
  void Wear(const std::map<int, int>& pieces) {
    std::map<int, ItemRecord> list;
    int64_t series = 900;
    // Worn records are keyed by equipment position, so the slot number is converted first. The
    // counter goes up before use, which gives the pieces series 901, 902 and so on, with no two
    // alike.
    for (const auto& [slot, id] : pieces) list[MilitaryData::SlotPos(slot)] = Rec(id, 1, 1, ++series);
    // The list replaces the former one as a whole: a slot left out of `pieces` is empty
    // afterwards, and wearing a higher piece on a slot stands in for an advance.
    equip().SetDataList(std::move(list));
    RunFrames(2);
  }
  // Sets the counts and gives the window two frames to follow. A test that wants several changes
  // within one frame calls SetBag itself.
  void Bag(const std::vector<std::pair<int, int>>& entries) {
    SetBag(entries);
    RunFrames(2);
  }
  // The levels arrive as a server message, so the test goes through the real handler and model.
  // Slots that are not named read as level 0, as slot 1 does in tests that send nothing.
  void Amplify(const std::map<int32_t, int32_t>& levels) {
    net_.sink().Inject(SCMilitaryZzLevelInfo{levels});
    RunFrames(3);
  }
  Node* W(const char* name) { return view().GetWidget(name); }
  // A missing widget or one that is not a button counts as not enabled, so a false here says less
  // than a true.
  bool Enabled(const char* name) {
    auto* b = dynamic_cast<Button*>(W(name));
    return b && b->isEnabled();
  }
  // Flattens the requests to (type, index, protection) in sending order. In these tests {2, 0, 0}
  // goes out on opening, {4, slot, 0} for an advance and {5, slot, protection} for an amplify.
  std::vector<std::tuple<int, int, int>> Sent() {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& r : net_.sink().Sent<CSMilitaryAllReq>()) out.emplace_back(r.nType, r.nIndex, r.isProtect);
    return out;
  }
  std::string LabelOf(MilitarySlotRender* cell) { return cell && cell->label() ? cell->label()->getString() : ""; }
  std::vector<std::string> StarPictures() {
    std::vector<std::string> out;
    // A star that is not an image adds "" instead of being skipped, so the list keeps one entry
    // per star and a comparison shows which one is off.
    for (const NodeRef& s : view().GetStars()) out.push_back(s.as<ImageView>() ? s.as<ImageView>()->getTexturePath() : "");
    return out;
  }
  static std::vector<std::string> Stars(int lit, const char* lit_image) {
    std::vector<std::string> out;
    // Unlit stars share one picture whatever the grade; only the lit ones change. Level 11 gives
    // one img_zuan2_1 followed by nine img_zuan1_2.
    for (int k = 1; k <= 10; ++k) out.push_back(ResPath::GetFCommon(k <= lit ? lit_image : "img_zuan1_2"));
    return out;
  }
  size_t Hints(const std::string& text) {
    size_t n = 0;
    // Counts by text over the whole history and ignores the kind of hint. The comparison adds 1 or
    // 0, so a notice floated twice counts as 2.
    for (const auto& [kind, shown] : SystemHint::Instance->GetHistory()) n += shown == text;
    return n;
  }
  std::string Text(const char* key) { return Language::Instance->Text("Military", key); }

  SinkNet net_;
  std::unique_ptr<RuleRecorder> rules_;
  std::unique_ptr<MilitaryCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- host

TEST_F(MilitaryWindow, EveryOpeningAsksBothStatesAndKeepsTheLastSlotAlsoAfterRelease) {
  // Slot s takes piece s - 1, so slot 3 wears piece index 2. Slots 1 and 3 are filled so that
  // selecting either one is a plain selection.
  Wear({{1, Piece(1, 1, 0)}, {3, Piece(1, 2, 2)}});
  Open();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::military_jin_jie);
  EXPECT_EQ(view().GetCurJjIndex(), 1);
  EXPECT_TRUE(view().GetJinJieCell(1)->IsSelect());
  // The opening sends two different messages, one for the military state and one for the tokens;
  // both carry type 2.
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{2, 0, 0}}));
  ASSERT_EQ(net_.sink().Sent<CSJunLingEqReq>().size(), 1u);
  EXPECT_EQ(net_.sink().Sent<CSJunLingEqReq>()[0].nType, 2);
  // The strip: four tabs in order, registered with the gate.
  TabbarTwo* strip = view().GetTabbar();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetPlacedTabs(), (std::vector<int>{TabIndex::military_jin_jie, TabIndex::military_zeng_fu,
                                                      TabIndex::military_decompose, TabIndex::military_jun_ling}));
  EXPECT_EQ(strip->GetCurSelectIndex(), TabIndex::military_jin_jie);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Military), strip);

  // A slot other than the default is chosen, so that finding it again after the reopening proves
  // it was kept and not set anew.
  view().OnClickJinJieCell(view().GetJinJieCell(3));
  RunFrames(1);
  CloseWindow();
  // Emptying the log makes the counts below those of the second opening alone.
  net_.sink().ClearSent();
  Open();
  EXPECT_EQ(Sent().size(), 1u) << "each opening asks again";
  EXPECT_EQ(net_.sink().Sent<CSJunLingEqReq>().size(), 1u);
  EXPECT_EQ(view().GetCurJjIndex(), 3);
  EXPECT_TRUE(view().GetJinJieCell(3)->IsSelect());

  // Released 5 s after closing: the gate lets the strip go; the slot stays with the window.
  CloseWindow();
  Advance(6);
  // The null strip proves that the release really took place. Without it the last part could pass
  // on the still built window and say nothing new about the kept slot.
  EXPECT_EQ(view().GetTabbar(), nullptr);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Military), nullptr);
  net_.sink().ClearSent();
  Open();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(view().GetCurJjIndex(), 3);
  EXPECT_TRUE(view().GetJinJieCell(3)->IsSelect());
}

// A count that arrives while the window is closed is stored by tab and handed to the strip at the
// next opening.
TEST_F(MilitaryWindow, ATokenCountWhileClosedShowsOnTheTokenTabOnceTheStripRefreshes) {
  Open();
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::military_jun_ling));
  CloseWindow();
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::MilitaryJunLing), 1);
  // A name that belongs to none of the tabs must leave no entry. The exact map comparison below
  // would show it if one appeared.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("SomethingElse"), 3);
  RunFrames(2);
  EXPECT_EQ(view().GetRemindTemp(), (std::map<int, int>{{TabIndex::military_jun_ling, 1}}));
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::military_jun_ling)) << "not drawn while closed";
  Open();
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::military_jun_ling));
  for (int tab : {TabIndex::military_jin_jie, TabIndex::military_zeng_fu, TabIndex::military_decompose})
    EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(tab)) << tab;
}

// A model change does not by itself redraw each tab: amplify levels reach the advance cells only
// with that tab's own flush, and the amplify tab picks them up when it is built.
TEST_F(MilitaryWindow, FlushesGoToTheirTabAndATabNotYetBuiltWaits) {
  Wear({{1, Piece(1, 1, 0)}});
  Open();
  // An amplify answer while the advance tab shows: the amplify tab has no cells yet.
  Amplify({{1, 3}});
  EXPECT_EQ(view().GetZengFuCell(1), nullptr);
  EXPECT_EQ(view().GetJinJieCell(1)->amplify_text()->getString(), "+0") << "the advance tab redraws on its own flushes";
  // The level was already in the model, so this flush alone turns "+0" into "+3".
  view().Flush(TabIndex::military_jin_jie);
  RunFrames(2);
  EXPECT_EQ(view().GetJinJieCell(1)->amplify_text()->getString(), "+3");
  TapNode(view().GetTabbar()->GetToggle(TabIndex::military_zeng_fu));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::military_zeng_fu); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::military_zeng_fu);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::military_zeng_fu);
  // The amplify cells write a space after the plus sign and the advance cells do not; the two
  // expected texts are not interchangeable.
  EXPECT_EQ(LabelOf(view().GetZengFuCell(1)), "+ 3");
  // A burst of bag changes redraws the shown tab once a frame, with the last count.
  for (int n = 1; n <= 5; ++n) SetBag({{kAmpStone, n}});
  // The loop uses SetBag and not Bag, because Bag runs frames after each change. This way all five
  // changes are waiting when the first frame runs, and the text must show the last count, 5,
  // against the price of 2.
  RunFrames(2);
  EXPECT_NE(Plain(W("rich_zf_consume")).find("5/2"), std::string::npos) << Plain(W("rich_zf_consume"));
}

// Whether a node of this name shows anywhere under `n` (itself and every parent up to `n` visible).
bool ShowsNamed(const Node* n, const std::string& name) {
  // A hidden node ends the search of its whole branch, so a visible child under a hidden parent
  // does not count as shown.
  if (!n || !n->isVisible()) return false;
  if (n->getName() == name) return true;
  // Depth first, stopping at the first match; a second node of the same name that is hidden does
  // not turn the answer to false.
  for (const auto& child : n->getChildren())
    if (ShowsNamed(child.get(), name)) return true;
  return false;
}

TEST_F(MilitaryWindow, EveryTabWearsTheCommonFrameWithoutTheArenasOwnDress) {
  for (int tab : {TabIndex::military_jin_jie, TabIndex::military_zeng_fu, TabIndex::military_jun_ling}) {
    SCOPED_TRACE(tab);
    // The window is not closed between rounds, so from the second round on this is a change of tab
    // on an open window, and the frame has to hold across that too.
    Open(tab);
    EXPECT_FALSE(ShowsNamed(view().GetRootNode(), "layout_cross_king_battle"));
    EXPECT_TRUE(ShowsNamed(view().GetRootNode(), "layout_common_frame_1"));
  }
}

TEST_F(MilitaryWindow, TheOneShotEffectPlaysOnceAboveEveryNode) {
  Open();
  view().SetShowPlayEff(1101, 120, 80);
  AnimateSprite* s = view().GetPlayEffSprite();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetLoops(), 1);
  EXPECT_EQ(s->getPosition(), Vec2(120, 80));
  // An equal order is accepted; what must not happen is a child with a higher order than the
  // effect.
  for (const auto& child : view().GetRootNode()->getChildren()) EXPECT_LE(child->getLocalZOrder(), s->getLocalZOrder());
  view().SetShowPlayEff(1102, 10, 10);
  // The pointer is compared, so a second effect has to reuse the sprite even though its id and
  // place differ.
  EXPECT_EQ(view().GetPlayEffSprite(), s) << "one sprite, made on first use";
}

// ---------------------------------------------------------------------------------- advance

TEST_F(MilitaryWindow, AnEmptySlotShowsItsGreyPlaceholderZeroValuesAndTheLevelOneCost) {
  // Three stones against a level 1 price of one: the slot is empty yet can be advanced, which the
  // button and the arrow below depend on.
  Bag({{kStone, 3}});
  Open();
  MilitaryJinJieRender* cell = view().GetJinJieCell(1);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->icon(), nullptr);
  EXPECT_TRUE(cell->icon()->isVisible());
  EXPECT_TRUE(cell->icon()->isGray());
  EXPECT_EQ(LabelOf(cell), "lv0");
  EXPECT_EQ(cell->amplify_text()->getString(), "+0");
  // The effect may not have been made at all or may be hidden; either means that nothing plays.
  EXPECT_TRUE(cell->effect() == nullptr || !cell->effect()->isVisible()) << "no quality effect at level 0";
  ASSERT_NE(cell->select_frame(), nullptr);
  EXPECT_EQ(cell->select_frame()->getContentSize(), Size(87, 85));
  // The attribute names come from the level 1 placeholder and the values are zeroed, so an empty
  // slot still shows which attributes it will give.
  EXPECT_EQ(Plain(W("rich_jj_cur_attr")), "生命：0物攻下限：0");
  EXPECT_EQ(view().GetJinJieAttrList()->GetCount(), 2) << "the placeholder's attributes as the next level";
  EXPECT_EQ(Plain(W("rich_jj_next_attr")), "");
  // Owned count first, then the price: 3 in the bag, 1 for level 1.
  EXPECT_EQ(Plain(W("rich_jj_consume")), "进阶消耗：[进阶石] 3/1");
  EXPECT_TRUE(Enabled("btn_jj_advance"));
  EXPECT_TRUE(cell->arrow()->isVisible());
  // The rank shop link, once per build, underlined.
  ASSERT_NE(view().GetShopLink(), nullptr);
  auto* link = dynamic_cast<Label*>(view().GetShopLink()->getChildByName("lbl_jj_shop_link"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getString(), Text("MilitaryShop"));
  EXPECT_TRUE(link->hasUnderline());
  TapNode(view().GetShopLink());
  RunFrames(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::MilitaryRankShop));
  // The shop was really opened by the tap, so it is closed again before the explain button is
  // pressed.
  ViewManager::Instance->Close(ViewName::MilitaryRankShop);
  RunFrames(1);
  // The explain button: the rules window with the advance's texts.
  TapNode(W("btn_jj_explain"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Text("StrengthDetail"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Text("StrengthTitle"));
}

TEST_F(MilitaryWindow, TheTopLevelHasNoNextLevelNoCostAndADisabledButton) {
  Wear({{1, Piece(1, 5, 0)}});
  // Plenty of stones, so a disabled button can only come from the level and not from an empty bag.
  Bag({{kStone, 50}});
  Open();
  MilitaryJinJieRender* cell = view().GetJinJieCell(1);
  EXPECT_EQ(LabelOf(cell), "lv5");
  EXPECT_FALSE(cell->icon()->isGray());
  EXPECT_EQ(Plain(W("rich_jj_cur_attr")), "生命：500物攻下限：50");
  // The "already at the top" text takes the place of the attribute list, which is why the list
  // itself must be empty.
  EXPECT_EQ(Plain(W("rich_jj_next_attr")), Language::Instance->Text("Common", "AlreadyTopLv"));
  EXPECT_EQ(view().GetJinJieAttrList()->GetCount(), 0);
  EXPECT_EQ(Plain(W("rich_jj_consume")), "");
  EXPECT_FALSE(Enabled("btn_jj_advance"));
  EXPECT_FALSE(cell->arrow()->isVisible());
  ASSERT_NE(cell->effect(), nullptr);
  EXPECT_TRUE(cell->effect()->isVisible());
  EXPECT_EQ(cell->effect()->GetFrameTime(), MilitaryJinJieRender::kEffectFrameTime);
  // The fifth entry of JinJieEffectId, 1105, belongs to level 5, the last advance level in the
  // table.
  EXPECT_EQ(cell->effect()->GetSheet(), ResPath::GetEffectUiAnimPath(1105).path);
}

TEST_F(MilitaryWindow, OnlyTheFirstMaterialDecidesTheButtonAndTheArrow) {
  // Level 1 worn: level 2 costs 2 stones and 5 essences.
  Wear({{1, Piece(1, 1, 0)}});
  struct Case {
    int stones, essences;
    bool met;
  };
  Open();
  // The first case meets the stones with no essence at all and still enables the button. The
  // second has all the essence but one stone too few and does not, so the essence has no say in
  // either direction.
  for (const Case& c : {Case{2, 0, true}, Case{1, 5, false}, Case{2, 5, true}}) {
    SCOPED_TRACE(c.stones);
    Bag({{kStone, c.stones}, {kEssence, c.essences}});
    // An explicit flush, so the check does not hinge on whether a bag change alone redraws the
    // advance tab.
    view().Flush(TabIndex::military_jin_jie);
    RunFrames(2);
    EXPECT_EQ(Enabled("btn_jj_advance"), c.met);
    EXPECT_EQ(view().GetJinJieCell(1)->arrow()->isVisible(), c.met);
    EXPECT_NE(Plain(W("rich_jj_consume")).find(std::to_string(c.stones) + "/2"), std::string::npos);
  }
  net_.sink().ClearSent();
  TapNode(W("btn_jj_advance"));
  // The last case left 2 stones and 5 essences, so the button is enabled here and the tap sends
  // the request for slot 1.
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{4, 1, 0}}));
}

// Two taps on the empty slot 4 give two notices, so the tap that selects it already counts. A worn
// slot behaves differently: its first tap only selects.
TEST_F(MilitaryWindow, AnEmptySlotFloatsItsNoticeEveryTimeAndAWornOneOpensItsTipOnTheSecondClick) {
  Wear({{2, Piece(1, 3, 1)}});
  Open();
  ItemTipService& tips = *ItemTipService::Instance;
  const std::string notice = Text("NoEqMilitary");
  TapNode(view().GetJinJieCell(4)->GetView());
  TapNode(view().GetJinJieCell(4)->GetView());
  RunFrames(1);
  EXPECT_EQ(Hints(notice), 2u);
  EXPECT_EQ(view().GetCurJjIndex(), 4);
  EXPECT_EQ(tips.GetOpenCount(), 0);
  // A worn slot: the first click selects it, the second opens its tip without a redraw.
  TapNode(view().GetJinJieCell(2)->GetView());
  RunFrames(1);
  EXPECT_EQ(view().GetCurJjIndex(), 2);
  EXPECT_TRUE(view().GetJinJieCell(2)->IsSelect());
  EXPECT_EQ(Plain(W("rich_jj_cur_attr")), "生命：300物攻下限：30");
  EXPECT_EQ(tips.GetOpenCount(), 0);
  // Drawn by hand so a redraw would show: the tip's click must leave it.
  if (auto* rich = dynamic_cast<RichText*>(W("rich_jj_cur_attr"))) rich->clearElements();
  // The text was emptied by hand just before. A redraw would write the values back, so the empty
  // string checked below shows that opening the tip redrew nothing.
  TapNode(view().GetJinJieCell(2)->GetView());
  RunFrames(1);
  EXPECT_EQ(tips.GetOpenCount(), 1);
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_MILITARY_SWORD);
  ASSERT_NE(tips.GetLastItem().AsObject<ItemRecord>(), nullptr);
  // The tip receives the worn record itself as an object, so its item id can be compared with the
  // piece put on slot 2.
  EXPECT_EQ(tips.GetLastItem().AsObject<ItemRecord>()->item_id, Piece(1, 3, 1));
  EXPECT_EQ(Plain(W("rich_jj_cur_attr")), "");
  EXPECT_EQ(Hints(notice), 2u);
}

TEST_F(MilitaryWindow, AnAdvanceAnswerShowsTheNewLevelInTheCell) {
  // Level 1 comes first and is checked, so the later "lv2" must come from the new worn list.
  Wear({{1, Piece(1, 1, 0)}});
  Bag({{kStone, 10}, {kEssence, 10}});
  Open();
  EXPECT_EQ(LabelOf(view().GetJinJieCell(1)), "lv1");
  // The server's answer: the next level's piece on the slot.
  Wear({{1, Piece(1, 2, 0)}});
  EXPECT_EQ(LabelOf(view().GetJinJieCell(1)), "lv2");
  // After the advance the price shown is that of level 3: 3 stones and no essence, since only
  // level 2 has a second material.
  EXPECT_EQ(Plain(W("rich_jj_consume")), "进阶消耗：[进阶石] 10/3");
  EXPECT_EQ(view().GetJinJieCell(1)->effect()->GetSheet(), ResPath::GetEffectUiAnimPath(1102).path);
}

TEST_F(MilitaryWindow, AnEntryWithoutAnItemConfigShowsTheEmptyFrameAndNoAttributes) {
  // This id is in none of the fixture's item rows, so the slot has a record but no configuration
  // to read a level or attributes from.
  Wear({{1, 99999}});
  Open();
  MilitaryJinJieRender* cell = view().GetJinJieCell(1);
  EXPECT_FALSE(cell->icon()->isVisible());
  EXPECT_EQ(LabelOf(cell), "lv0");
  EXPECT_EQ(Plain(W("rich_jj_cur_attr")), "生命：0物攻下限：0") << "level 0: the placeholder's";
}

// ---------------------------------------------------------------------------------- amplify

class MilitaryAmplify : public MilitaryWindow {
 protected:
  // Ends early if the amplify cells were not built; as in Open, only this helper stops.
  void OpenAmplify() {
    Open(TabIndex::military_zeng_fu);
    ASSERT_NE(view().GetZengFuCell(1), nullptr);
  }
  // Goes through a real tap, so the selection and its redraw follow the same path as a player's
  // click.
  void Select(int slot) {
    TapNode(view().GetZengFuCell(slot)->GetView());
    RunFrames(1);
  }
  // False both when the option is hidden and when the tab has not made it yet.
  bool OptionShown() { return W("layout_zf_protect") && W("layout_zf_protect")->isVisible(); }
};

// Slot 1 stands at the limit of 5 and slot 2 at 1. The tick belongs to the window and not to a
// slot, so it outlives the change of slot, while the level decides whether it takes effect.
TEST_F(MilitaryAmplify, BelowTheLimitTheOptionHidesAndNoProtectionIsSentEvenWithTheTickSet) {
  Wear({{1, Piece(1, 1, 0)}, {2, Piece(1, 1, 1)}});
  Bag({{kAmpStone, 10}, {kProtect, 10}});
  Amplify({{1, kLimit}, {2, 1}});
  OpenAmplify();
  // At the limit the option shows; the player ticks it.
  EXPECT_TRUE(OptionShown());
  EXPECT_FALSE(W("img_zf_hook")->isVisible());
  TapNode(W("btn_zf_checkbox"));
  EXPECT_TRUE(view().GetProtectTick());
  EXPECT_TRUE(W("img_zf_hook")->isVisible());
  // Slot 2 is below the limit: hidden option, and the button asks at once without protection.
  Select(2);
  EXPECT_FALSE(OptionShown());
  EXPECT_TRUE(view().GetProtectTick()) << "the tick stays";
  net_.sink().ClearSent();
  TapNode(W("btn_zf_amplify"));
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{5, 2, 0}}));
  // Null, and not just closed: below the limit the button sends at once and the alert has not even
  // been created.
  EXPECT_EQ(view().GetProtectAlert(), nullptr);
  // Back at the limit the tick shows again and protection goes with it.
  Select(1);
  EXPECT_TRUE(OptionShown());
  EXPECT_TRUE(W("img_zf_hook")->isVisible());
  net_.sink().ClearSent();
  TapNode(W("btn_zf_amplify"));
  // The same tick that was ignored for slot 2 now gives a 1 in the last place.
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{5, 1, 1}}));
}

TEST_F(MilitaryAmplify, AtTheLimitWithoutTheTickTheAlertAsksAndItsOkReadsTheMoment) {
  // Both slots are at or above the limit, 6 and 5, so changing from slot 1 to slot 3 does not
  // change whether the question applies.
  Wear({{1, Piece(1, 1, 0)}, {3, Piece(1, 1, 2)}});
  Bag({{kAmpStone, 10}});
  Amplify({{1, kLimit + 1}, {3, kLimit}});
  OpenAmplify();
  net_.sink().ClearSent();
  TapNode(W("btn_zf_amplify"));
  RunFrames(3);
  Alert* alert = view().GetProtectAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), Text("ProtectionAlertTips"));
  EXPECT_TRUE(Sent().empty()) << "nothing before OK";
  // The slot chosen after the alert opened is the one OK sends.
  view().OnClickZengFuCell(view().GetZengFuCell(3));
  // The alert reports itself open before its widgets are loaded; its OK button can be tapped only
  // after this wait.
  ASSERT_TRUE(RunUntil([&] { return alert->IsLoaded(); }, 5));
  TapNode(alert->GetWidget("btn_alert_ok"));
  RunFrames(1);
  // Slot 3 and not slot 1: the OK reads the selection when it is pressed, so the alert must not
  // hold on to the slot it was opened for.
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{5, 3, 0}}));
  // With the tick: no alert, protection.
  alert->Close();
  RunFrames(1);
  view().OnClickProtectTick();
  net_.sink().ClearSent();
  TapNode(W("btn_zf_amplify"));
  RunFrames(1);
  EXPECT_FALSE(alert->IsOpen());
  // The bag holds no protection items here, yet the request still asks for protection: the window
  // passes the tick on without checking the count.
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{5, 3, 1}}));
}

TEST_F(MilitaryAmplify, TheTopLevelShowsNoChanceNoCostAndADisabledButton) {
  Wear({{1, Piece(1, 1, 0)}});
  Bag({{kAmpStone, 10}});
  // Level 12 is the last row, so there is no row 13 from which a chance or a price could be read.
  Amplify({{1, kTopAmplify}});
  OpenAmplify();
  EXPECT_EQ(Plain(W("rich_zf_next_attr")), Language::Instance->Text("Common", "AlreadyTopLv"));
  EXPECT_EQ(view().GetZengFuAttrList()->GetCount(), 0);
  EXPECT_EQ(view().GetChance()->GetText(), "0");
  EXPECT_TRUE(view().GetChance()->HasPercent());
  EXPECT_EQ(Plain(W("rich_zf_consume")), "");
  EXPECT_FALSE(Enabled("btn_zf_amplify"));
  EXPECT_FALSE(view().GetZengFuCell(1)->arrow()->isVisible());
  EXPECT_EQ(Plain(W("rich_zf_cur_attr")), "生命：1200物攻下限：60");
  // The large cell of the chosen slot shows the level as well as the small one in the row.
  EXPECT_EQ(LabelOf(view().GetZengFuCurCell()), "+ 12");
}

TEST_F(MilitaryAmplify, LevelZeroShowsLevelOneAtZeroTheChanceAndTheCost) {
  Wear({{1, Piece(1, 1, 0)}});
  // One stone against a price of two, so the chance and the price are shown while the button is
  // disabled.
  Bag({{kAmpStone, 1}});
  OpenAmplify();
  EXPECT_EQ(Plain(W("rich_zf_cur_attr")), "生命：0物攻下限：0");
  EXPECT_EQ(view().GetZengFuAttrList()->GetCount(), 2);
  // The chance is that of the coming level: 100 - 5 * 1 = 95.
  EXPECT_EQ(view().GetChance()->GetText(), "95");
  EXPECT_EQ(Plain(W("rich_zf_consume")), "增幅消耗：[增幅石] 1/2");
  EXPECT_FALSE(Enabled("btn_zf_amplify"));
  EXPECT_FALSE(OptionShown());
  EXPECT_EQ(LabelOf(view().GetZengFuCell(1)), "+ 0");
  EXPECT_EQ(LabelOf(view().GetZengFuCurCell()), "+ 0");
  // The protection item's name, underlined, opens its tip.
  ASSERT_NE(view().GetProtectItemLink(), nullptr);
  auto* link = dynamic_cast<Label*>(view().GetProtectItemLink()->getChildByName("lbl_zf_protect_item"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getString(), "保护符");
  EXPECT_TRUE(link->hasUnderline());
  TapNode(W("btn_zf_explain"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Text("ZFDetail"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Text("ZFTitle"));
}

// Ten stars make a grade, and a full grade stays full: level 10 shows ten stars of the first
// picture and level 11 one star of the second. Level 35 is five stars into a fourth grade, which
// still uses the third picture.
TEST_F(MilitaryAmplify, StarsFollowTheLevelAndGradesPastTheThirdKeepItsPicture) {
  Wear({{1, Piece(1, 1, 0)}});
  OpenAmplify();
  struct Case {
    int level, lit;
    const char* image;
  };
  for (const Case& c : {Case{0, 0, "img_zuan1_1"}, Case{10, 10, "img_zuan1_1"}, Case{11, 1, "img_zuan2_1"},
                        Case{20, 10, "img_zuan2_1"}, Case{30, 10, "img_zuan3_1"}, Case{35, 5, "img_zuan3_1"}}) {
    SCOPED_TRACE(c.level);
    // Several of these levels lie beyond the table's 12 rows; the stars are worked out from the
    // level and need no row.
    Amplify({{1, c.level}});
    EXPECT_EQ(StarPictures(), Stars(c.lit, c.image));
  }
  ASSERT_EQ(view().GetStars().size(), 10u);
  EXPECT_FLOAT_EQ(view().GetStars()[1]->getPosition().x - view().GetStars()[0]->getPosition().x, 42);
}

TEST_F(MilitaryAmplify, ShortProtectionItemsDoNotGateTheButton) {
  Wear({{1, Piece(1, 1, 0)}});
  // Exactly enough amplify stones, and one of the three protection items.
  Bag({{kAmpStone, 2}, {kProtect, 1}});
  Amplify({{1, kLimit}});
  OpenAmplify();
  EXPECT_TRUE(Enabled("btn_zf_amplify"));
  EXPECT_TRUE(view().GetZengFuCell(1)->arrow()->isVisible());
  EXPECT_EQ(Plain(W("rich_zf_protect_count")), "拥有：1/3");
  // The protection item's name opens its tip.
  const int before = ItemTipService::Instance->GetOpenCount();
  TapNode(view().GetProtectItemLink());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), before + 1);
  // Here the tip gets a table with an item_id field, unlike the worn slot's tip, which gets a
  // whole item record.
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kProtect);
}

TEST_F(MilitaryAmplify, TheTickOutlivesAQuickReopeningButNotARelease) {
  Wear({{1, Piece(1, 1, 0)}});
  Amplify({{1, kLimit}});
  OpenAmplify();
  view().OnClickProtectTick();
  CloseWindow();
  // Two seconds are fewer than the five before the release, so the same built window comes back.
  Advance(2);
  Open(TabIndex::military_zeng_fu);
  EXPECT_TRUE(view().GetProtectTick());
  EXPECT_TRUE(W("img_zf_hook")->isVisible());
  CloseWindow();
  Advance(6);
  // The tick is already gone while the window is still closed: the release clears it, not the next
  // opening.
  EXPECT_FALSE(view().GetProtectTick());
  Open(TabIndex::military_zeng_fu);
  EXPECT_FALSE(view().GetProtectTick());
  EXPECT_FALSE(W("img_zf_hook")->isVisible());
}

TEST_F(MilitaryAmplify, EveryBuildAsksForTheStrengthenStateAndTheTotalButtonOpensTheRuleTips) {
  Wear({{1, Piece(1, 1, 0)}, {2, Piece(1, 1, 1)}});
  Amplify({{1, 8}, {2, 4}});
  OpenAmplify();
  // The log is read again at each call, so the later check sees messages sent after this line.
  auto strengthen = [&] { return net_.sink().Sent<CSEquipStrengthen>(); };
  ASSERT_EQ(strengthen().size(), 1u);
  EXPECT_EQ(std::make_tuple(strengthen()[0].type, strengthen()[0].slot, strengthen()[0].is_use_gold), std::make_tuple(0, 0, 0));
  CloseWindow();
  Advance(6);
  Open(TabIndex::military_zeng_fu);
  // The log was not cleared, so 2 means one request from the first build and one from the rebuild
  // after the release.
  EXPECT_EQ(strengthen().size(), 2u) << "the rebuilt tab asks again";

  TapNode(W("btn_zf_total_attr"));
  ASSERT_EQ(rules_->tabs, (std::vector<int>{RoleRuleTipsView::MilitaryStreng}));
  ASSERT_EQ(rules_->values.size(), 1u);
  const ViewValue& v = rules_->values[0];
  EXPECT_EQ(v["tiptype"].AsInt(), RoleRuleTipsView::MilitaryStreng);
  // The total adds up the slots: 8 + 4 = 12. That is past the tier at 10 and short of the one at
  // 30, which are the current and next tiers checked below.
  EXPECT_EQ(v["total_level"].AsInt(), 12);
  EXPECT_EQ(v["cur"]["level"].AsInt(), 10);
  // The list is addressed from 1, so this is the first attribute of the tier at 10.
  EXPECT_EQ(v["cur"]["attrs"][int64_t{1}]["value"].AsInt(), 500);
  EXPECT_EQ(v["next"]["level"].AsInt(), 30);
}

TEST_F(MilitaryAmplify, ATableWithoutTheLimitNeverShowsTheOption) {
  CrossMilitaryTable t = Table();
  // LimitLevel is optional, and without it no level counts as reaching the limit. Level 9 below
  // would show the option with the usual table.
  t.LimitLevel.reset();
  CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(t);
  Wear({{1, Piece(1, 1, 0)}});
  Bag({{kAmpStone, 10}});
  Amplify({{1, 9}});
  OpenAmplify();
  EXPECT_FALSE(OptionShown());
  // The tick is set by calling the handler, since the option's box is hidden. The request must
  // leave it out all the same, and no alert may hold the request back.
  view().OnClickProtectTick();
  net_.sink().ClearSent();
  TapNode(W("btn_zf_amplify"));
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int>>{{5, 1, 0}}));
}

TEST_F(MilitaryAmplify, ACostRowWithoutMaterialsLeavesTheCostAndDisablesTheButton) {
  CrossMilitaryTable t = Table();
  // Slot 1's row for level 2, which is read when the slot stands at level 1. Level 0 still reads
  // the untouched row before it.
  t.MilitaryStrong.Strongconsumes[0][1].consumes.clear();
  t.MilitaryStrong.Strongconsumes[0][1].proconsume.clear();
  CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(t);
  Wear({{1, Piece(1, 1, 0)}});
  Bag({{kAmpStone, 10}});
  OpenAmplify();
  EXPECT_EQ(Plain(W("rich_zf_consume")), "增幅消耗：[增幅石] 10/2");
  Amplify({{1, 1}});
  EXPECT_EQ(Plain(W("rich_zf_consume")), "增幅消耗：[增幅石] 10/2") << "kept as it was";
  // The chance does come from the emptied row, 100 - 5 * 2 = 90; only the cost text is left from
  // the former draw.
  EXPECT_EQ(view().GetChance()->GetText(), "90");
  EXPECT_FALSE(Enabled("btn_zf_amplify"));
}

// ---------------------------------------------------------------------------------- workshop services

TEST_F(MilitaryWindow, TheWorkshopServicesTheTabsStandOn) {
  net_.sink().ClearSent();
  EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::STRENG, 7, 1);
  const auto sent = net_.sink().Sent<CSEquipStrengthen>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_tuple(sent[0].type, sent[0].slot, sent[0].is_use_gold), std::make_tuple(1, 7, 1));
  EXPECT_EQ(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0);
  using Star = EquipmentData::StrengthStar;
  EXPECT_EQ(EquipmentData::FormatStrengthStar(std::nullopt), std::nullopt);
  // Level 10 is ten stars of grade 0 and not zero stars of grade 1, so a grade runs from 1 to 10:
  // level 20 is (20 - 1) / 10 = 1 and (20 - 1) % 10 + 1 = 10. Level 0 is a case of its own, and 31
  // shows that the grade is not capped here.
  const std::vector<std::pair<int, Star>> stars = {{0, {0, 0}},   {10, {0, 10}}, {11, {1, 1}},
                                                   {20, {1, 10}}, {30, {2, 10}}, {31, {3, 1}}};
  for (const auto& [level, star] : stars) EXPECT_EQ(EquipmentData::FormatStrengthStar(level), star) << level;
  // The shared decompose state's names the military decompose tab reads.
  EXPECT_EQ(static_cast<int>(EQUIP_DECOMPOSE_TYPE::MILITARY_EQ), 21);
  EXPECT_EQ(static_cast<int>(DECOMPOSE_TYPE::DecomposeMilitaryEquip), 8);
  EXPECT_EQ(EquipmentData::Max_DECOMPOSE_BAG_COUNT, 120);
  EXPECT_EQ(EquipmentData::Max_DECOMPOSE_COUNT, 10);
}

// ---------------------------------------------------------------------------------- decompose

// The decompose tab over the workshop's shared model and controller: the shipped item tables'
// military pieces (type 79) give a stone range of 2-5 each (piece 7540) or exactly 3 (7541).
class MilitaryDecompose : public MilitaryWindow {
 protected:
  MilitaryDecompose() {
    auto table = std::make_shared<DecomposeItemTable>();
    DecomposeAward range;
    range.id = kStone;
    range.minCount = 2;
    range.maxCount = 5;
    DecomposeAward fixed = range;
    // Equal ends make a fixed count. The other id keeps the two kinds of piece from adding up into
    // the same material.
    fixed.minCount = fixed.maxCount = 3;
    fixed.id = kAmpStone;
    table->MilitatyDecomposeCfg[Piece(1, 1, 0)] = {range};
    table->MilitatyDecomposeCfg[Piece(1, 1, 1)] = {fixed};
    // The former table is kept and put back by the destructor, since the pointer is global and
    // would otherwise carry this small table into later tests.
    saved_ = DecomposeItemConfig;
    DecomposeItemConfig = table;
    model_ = std::make_unique<EquipmentData>();
    workshop_ = std::make_unique<EquipmentCtrl>();
  }
  ~MilitaryDecompose() override {
    // The controller goes before the model, the reverse of how they were made; both go before the
    // table they work with is put back.
    workshop_.reset();
    model_.reset();
    DecomposeItemConfig = saved_;
  }
  // `pieces` military pieces 7540 and one stone, record k in bag cell k.
  void BagOf(int pieces, int item = 0) {
    std::vector<ItemRecord> list;
    for (int k = 0; k < pieces; ++k) list.push_back(Rec(item ? item : Piece(1, 1, 0), 1, 0, 800 + k, k));
    // The stone is there to be left out: it sits in the cell after the last piece, and the bag
    // list must not offer it.
    list.push_back(Rec(kStone, 5, 0, 799, pieces));
    items().SetDataList(list);
    RunFrames(2);
  }
  void Select(int n) {
    // The candidates are copied once, so choosing a piece inside the loop cannot shift the indexes
    // of those still to come. With fewer than n candidates it takes what there is.
    const std::vector<DecomposeRecord> c = model_->GetCanComposeEquipByBag();
    for (int k = 0; k < n && k < static_cast<int>(c.size()); ++k) model_->SetComposeEquipemnt(c[static_cast<size_t>(k)]);
    // The pieces were put into the model directly, so the tab has to be told to redraw.
    view().FlushDecompose();
  }
  int Filled(BaseGrid* grid) {
    int n = 0;
    for (int k = 0; k < grid->GetCellCount(); ++k) n += grid->GetCell(k)->HasData();
    return n;
  }
  std::string MaterialLabel(int cell) {
    auto* m = dynamic_cast<DecomposeMaterialsReader2*>(view().GetDecomposeMaterials()->GetCell(cell));
    return m && m->GetNumLabel() ? m->GetNumLabel()->getString() : "<none>";
  }
  std::shared_ptr<const DecomposeItemTable> saved_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> workshop_;
};

TEST_F(MilitaryDecompose, TheTabListsMilitaryPiecesAndEveryDropDownChoiceEmptiesTheSelection) {
  BagOf(3);
  Open(TabIndex::military_decompose);
  ASSERT_NE(view().GetDecomposeBag(), nullptr);
  EXPECT_EQ(view().GetDecomposeBag()->GetCellCount(), EquipmentData::Max_DECOMPOSE_BAG_COUNT);
  // 120 cells over 5 pages make 24 cells a page.
  EXPECT_EQ(view().GetDecomposeBag()->GetPageCount(), 5);
  EXPECT_EQ(view().GetDecomposeBag()->GetGridName(), "decompose_equip");
  EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::MILITARY_EQ));
  EXPECT_EQ(Filled(view().GetDecomposeBag()), 3) << "the stone is no candidate";
  // Entry 2 comes twice on purpose: choosing the entry that is already chosen has to empty the
  // selection too.
  for (int entry : {1, 2, 2}) {
    Select(2);
    EXPECT_EQ(Filled(view().GetDecomposeSelected()), 2) << entry;
    view().OnSelectDownBoxList(entry);
    EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::MILITARY_EQ)) << entry;
    EXPECT_EQ(Filled(view().GetDecomposeSelected()), 0) << "entry " << entry << " empties the selection";
    EXPECT_EQ(Filled(view().GetDecomposeBag()), 3);
  }
  view().OnSelectDownBoxList(3);  // no such entry
  view().EquipmentBagRadioHandler(2);
  EXPECT_EQ(view().GetDecomposeBag()->GetCurPageIndex(), 2);
  // The page is kept in the shared model as well as in the grid, and the two must agree.
  EXPECT_EQ(model_->GetIndexPage(), 2);
}

TEST_F(MilitaryDecompose, OneKeyFillsToTenDecomposeSendsTheSelectionAndRangesAddUp) {
  BagOf(12);
  Open(TabIndex::military_decompose);
  // With nothing selected the request goes out with an empty list.
  net_.sink().ClearSent();
  TapNode(W("btn_dc_decompose"));
  ASSERT_EQ(net_.sink().Sent<CSEquipDecompose>().size(), 1u);
  EXPECT_TRUE(net_.sink().Sent<CSEquipDecompose>()[0].tDecomposeList.empty());

  // Seven chosen by hand leave room for three, and the bag has five more, so the limit of ten and
  // not the supply ends the filling.
  Select(7);
  TapNode(W("btn_dc_onekey"));
  RunFrames(2);
  EXPECT_EQ(model_->GetSortDeComposeEquipment().size(), 10u) << "seven and three more";
  EXPECT_EQ(Filled(view().GetDecomposeSelected()), 10);
  const size_t before = model_->GetSortDeComposeEquipment().size();
  TapNode(W("btn_dc_onekey"));
  RunFrames(2);
  EXPECT_EQ(model_->GetSortDeComposeEquipment().size(), before) << "a full selection takes no more";
  // The ranges add up end by end: 10 * 2 = 20 and 10 * 5 = 50.
  EXPECT_EQ(MaterialLabel(0), "20-50") << "ten pieces of 2-5";
  // All ten pieces give the same material, so the second cell stays empty.
  EXPECT_EQ(MaterialLabel(1), "");

  net_.sink().ClearSent();
  TapNode(W("btn_dc_decompose"));
  const auto sent = net_.sink().Sent<CSEquipDecompose>();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].tDecomposeList.size(), 10u);
  EXPECT_EQ(sent[0].tDecomposeList[0].dec_type, static_cast<int>(DECOMPOSE_TYPE::DecomposeMilitaryEquip));
}

TEST_F(MilitaryDecompose, AMaterialShowsItsOneCountItsRangeOrNothing) {
  // A material without counts comes first, then the fields are filled one by one; the range
  // appears only once both ends are known.
  DecomposeMaterial m;
  EXPECT_EQ(DecomposeMaterialsReader2::RangeText(m), "");
  m.minCount = 3;
  EXPECT_EQ(DecomposeMaterialsReader2::RangeText(m), "") << "a range without its top";
  m.maxCount = 3;
  EXPECT_EQ(DecomposeMaterialsReader2::RangeText(m), "3");
  m.minCount = 2;
  m.maxCount = 5;
  EXPECT_EQ(DecomposeMaterialsReader2::RangeText(m), "2-5");
  // Two pieces of the fixed kind: twice one piece's 3.
  BagOf(2, Piece(1, 1, 1));
  Open(TabIndex::military_decompose);
  Select(2);
  // Both ends come to 2 * 3 = 6, and equal ends are written as one number and not as "6-6".
  EXPECT_EQ(MaterialLabel(0), "6");
  // Rules: the tab's texts into the rules window.
  TapNode(W("btn_dc_open_tip"));
  RunFrames(1);
  EXPECT_EQ(DescTipService::Instance->GetContent(), Text("DecomposeTips"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Text("DecomposeTitle"));
}

TEST_F(MilitaryDecompose, AnotherScreensFilterShowsHereUntilTheDropDownOrARebuild) {
  BagOf(3);
  Open(TabIndex::military_decompose);
  ASSERT_EQ(Filled(view().GetDecomposeBag()), 3);
  // The rebirth screen chooses its own filter on the shared model and the hub redraws every
  // open decompose screen: this tab lists what that filter takes (no military piece).
  model_->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::LunHuiEquip);
  // This draws on the filter the model holds now, whoever chose it; the tab does not set its own
  // again on a redraw.
  workshop_->FlushDecomposeViews();
  RunFrames(2);
  EXPECT_EQ(Filled(view().GetDecomposeBag()), 0);
  view().OnSelectDownBoxList(1);
  EXPECT_EQ(Filled(view().GetDecomposeBag()), 3) << "the drop-down puts the military filter back";
  // A rebuild after the release chooses entry 1's filter again.
  model_->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::LunHuiEquip);
  CloseWindow();
  Advance(6);
  Open(TabIndex::military_decompose);
  // The rebuild sets the military filter although the other one was still in the model when the
  // window closed.
  EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::MILITARY_EQ));
  EXPECT_EQ(Filled(view().GetDecomposeBag()), 3);
}

TEST_F(MilitaryDecompose, TheHubFlushesTheTabOnlyWhileTheWindowIsOpen) {
  BagOf(3);
  Open(TabIndex::military_decompose);
  int before = view().GetFlushes(TabIndex::military_decompose);
  workshop_->FlushDecomposeViews();
  // Checked without running a frame: the count goes up when the flush is asked for.
  EXPECT_EQ(view().GetFlushes(TabIndex::military_decompose), before + 1);
  CloseWindow();
  // The count is taken again after closing, so the comparison covers only the two hub calls below.
  before = view().GetFlushes(TabIndex::military_decompose);
  workshop_->FlushDecomposeViews();
  workshop_->OnOnKeyInputEquipmentCtrl();
  EXPECT_EQ(view().GetFlushes(TabIndex::military_decompose), before) << "closed: nothing asked of it";
}

TEST_F(MilitaryDecompose, ASuccessfulReplyTakesTheSentPiecesOutOfTheSelectionAndAFailureKeepsThem) {
  BagOf(3);
  Open(TabIndex::military_decompose);
  Select(2);
  TapNode(W("btn_dc_decompose"));
  net_.sink().Inject(SCEquipDecompose{0});
  RunFrames(2);
  // The pieces leave the selection on a successful reply and not on sending, so the second press
  // can send the same two again.
  EXPECT_EQ(Filled(view().GetDecomposeSelected()), 2) << "a refused decompose keeps the selection";
  TapNode(W("btn_dc_decompose"));
  net_.sink().Inject(SCEquipDecompose{1});
  RunFrames(2);
  EXPECT_EQ(Filled(view().GetDecomposeSelected()), 0);
  // The model is checked as well as the grid, since the next request is built from the model's
  // selection.
  EXPECT_TRUE(model_->GetSortDeComposeEquipment().empty()) << "a second press sends nothing destroyed";
}

}  // namespace

// ---------------------------------------------------------------------------------- command tokens

// Four tokens of three levels; token 1's levels cost one, two and three materials; suit tiers at
// levels 1 and 2 give titles 301 and 302.
class MilitaryTokens : public MilitaryWindow {
 protected:
  static constexpr int kMatA = 7667, kMatB = 7668, kMatC = 7669;
  // Runs after the base constructor, so the window's controller already exists when the token
  // table is set; the table only has to be there before a token tab opens.
  MilitaryTokens() {
    JungLingEquipTable t;
    for (int k = 1; k <= 4; ++k) {
      t.ItemIDList.push_back(7534 + k);
      std::vector<AttrList> attrs;
      std::vector<JunLingConsumeRow> costs;
      for (int lv = 1; lv <= 3; ++lv) {
        // Token and level both enter the value, so a mix-up shows: token 1 gives 100, 200 and 300,
        // token 2 gives 200, 400 and 600.
        attrs.push_back({AttrEntry{5, 100 * lv * k, {}}});
        MilitaryMaterialList rows{{kMatA, lv}};
        // Only token 1 gets extra rows. Its level 3 costs 3 of kMatA, 3 of kMatB and 1 of kMatC,
        // one row more than the tab writes out.
        if (k == 1 && lv >= 2) rows.push_back({kMatB, lv});
        if (k == 1 && lv >= 3) rows.push_back({kMatC, 1});
        costs.push_back({rows});
      }
      t.AttrCfg.push_back(attrs);
      t.Consume.push_back(costs);
      // Level 1 has the entry 0, and the cell test uses level 2, whose entry is 1202.
      t.EffIDList.push_back({0, 1202, 1203});
    }
    t.SuitAttrCfg = {{1, 301}, {2, 302}};
    JungLingEquipCfg = std::make_shared<const JungLingEquipTable>(std::move(t));
  }
  ~MilitaryTokens() override { JungLingEquipCfg.reset(); }
  // Levels are given in token order, the first for token 1, and arrive as a server message like
  // the amplify levels.
  void Tokens(std::vector<int32_t> levels) {
    SCJunLingEqInfo msg;
    for (int32_t lv : levels) msg.tJunLingEqList.push_back({lv});
    net_.sink().Inject(msg);
    RunFrames(3);
  }
  void OpenTokens() { Open(TabIndex::military_jun_ling); }
  void TapToken(int k) {
    TapNode(view().GetJunLingCell(k)->GetView());
    RunFrames(1);
  }
  std::vector<std::pair<int, int>> TokenRequests() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : net_.sink().Sent<CSJunLingEqReq>())
      if (r.nType == 1) out.emplace_back(r.nType, r.nIndex);
    return out;
  }
  std::string ButtonImage() {
    auto* b = dynamic_cast<Button*>(W("btn_jl_handle"));
    return b ? b->getNormalTexturePath() : "";
  }
};

TEST_F(MilitaryTokens, BeforeAnyDataTokenOneIsChosenAtLevelZeroWithLevelOnesCost) {
  Bag({{kMatA, 1}});
  OpenTokens();
  EXPECT_EQ(view().GetJunLingSelect(), 1);
  EXPECT_TRUE(view().GetJunLingCell(1)->IsSelect());
  EXPECT_EQ(ButtonImage(), ResPath::GetFButtonImg("ji_huo"));
  EXPECT_EQ(Plain(W("rich_jl_cur_attr")), "生命：0");
  EXPECT_EQ(Plain(W("rich_jl_next_attr")), "生命：100");
  EXPECT_EQ(Plain(W("rich_jl_max")), "");
  // One kMatA in the bag against the one that level 1 costs; that also meets the whole price,
  // hence the highlight on the button.
  EXPECT_NE(Plain(W("rich_jl_consume")).find("1/1"), std::string::npos) << Plain(W("rich_jl_consume"));
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_jl_handle")));
  TapNode(W("btn_jl_handle"));
  RunFrames(1);
  EXPECT_EQ(TokenRequests(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(MilitaryTokens, TheTopLevelShowsNoNextLevelNoCostNoHighlightAndStillAsks) {
  // All three materials are plentiful, so the missing highlight is due to the top level and not to
  // a short bag.
  Bag({{kMatA, 50}, {kMatB, 50}, {kMatC, 50}});
  Tokens({3, 1, 1, 1});
  OpenTokens();
  EXPECT_EQ(ButtonImage(), ResPath::GetFButtonImg("wing_upgrade"));
  EXPECT_EQ(Plain(W("rich_jl_cur_attr")), "生命：300");
  EXPECT_EQ(Plain(W("rich_jl_next_attr")), "");
  EXPECT_FALSE(Plain(W("rich_jl_max")).empty());
  EXPECT_EQ(Plain(W("rich_jl_consume")), "");
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_jl_handle")));
  TapNode(W("btn_jl_handle"));
  RunFrames(1);
  EXPECT_EQ(TokenRequests(), (std::vector<std::pair<int, int>>{{1, 1}})) << "the server decides";
}

TEST_F(MilitaryTokens, ALevelZeroTapShowsTheSlotTextEveryTimeAndAnActiveTokensSecondTapItsItem) {
  Tokens({1, 0, 2, 0});
  OpenTokens();
  ItemTipService& tips = *ItemTipService::Instance;
  const std::string slot_text = Language::Instance->Text("RoleEquiTips", "900");
  ASSERT_FALSE(slot_text.empty());
  for (int k = 0; k < 2; ++k) {
    // Closing between taps keeps the first tap's text from passing for the second's.
    DescTipService::Instance->Close();
    TapToken(2);
    EXPECT_EQ(DescTipService::Instance->GetContent(), slot_text) << "tap " << k + 1;
  }
  EXPECT_EQ(view().GetJunLingSelect(), 2);
  // Token 3 is active: the first tap chooses it, the second opens its item.
  TapToken(3);
  // Token 3 was not the chosen one, so this tap only moves the choice; the same tap on a chosen
  // active token opens the item.
  EXPECT_EQ(tips.GetOpenCount(), 0);
  EXPECT_EQ(view().GetJunLingSelect(), 3);
  TapToken(3);
  EXPECT_EQ(tips.GetOpenCount(), 1);
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_JUN_LING);
}

// The token chosen at opening already counts as chosen, so the player's first tap on it acts like
// a second one.
TEST_F(MilitaryTokens, AfterTheAutomaticChoiceTheFirstTapOnAnActiveTokenOneOpensItsItem) {
  Tokens({1, 0, 0, 0});
  OpenTokens();
  TapToken(1);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), 1);
}

TEST_F(MilitaryTokens, TwoCostRowsAreWrittenAndEveryRowCountsForTheHighlight) {
  // Token 1 at level 2 has level 3 ahead of it, the only price with three rows.
  Tokens({2, 0, 0, 0});
  Bag({{kMatA, 3}, {kMatB, 3}, {kMatC, 1}});
  OpenTokens();
  const std::string cost = Plain(W("rich_jl_consume"));
  EXPECT_NE(cost.find("3/3"), std::string::npos) << cost;
  // "1/1" would be the kMatC row. It is met but left out of the text, though it still counts for
  // the highlight below.
  EXPECT_EQ(cost.find("1/1"), std::string::npos) << "the third row is not written: " << cost;
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_jl_handle")));
  Bag({{kMatA, 3}, {kMatB, 3}});
  // The bag now lacks kMatC while the two written rows are still met, so only the unwritten row
  // can take the highlight away.
  view().Flush(TabIndex::military_jun_ling, "all", ViewValue());
  RunFrames(2);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_jl_handle"))) << "the third row is short";
}

TEST_F(MilitaryTokens, TheSuitShowsItsTitleAndLevelAndAtTheTopStepOnlyTheLastTitle) {
  // With all four tokens at 1 the first tier is reached, and the tab shows the one to come: title
  // 302 and its level, 2.
  Tokens({1, 1, 1, 1});
  OpenTokens();
  EXPECT_EQ(view().GetJunLingTitle()->GetTitleId(), 302);
  EXPECT_TRUE(view().GetJunLingNumber()->GetView()->isVisible());
  EXPECT_EQ(view().GetJunLingNumber()->GetText(), "2");
  // The tokens are all at 2 or more, which is the last tier. Title 302 stays, and the number and
  // its label go because no tier follows; the one token at 3 changes nothing.
  Tokens({2, 2, 3, 2});
  EXPECT_EQ(view().GetJunLingTitle()->GetTitleId(), 302);
  EXPECT_FALSE(view().GetJunLingNumber()->GetView()->isVisible());
  EXPECT_FALSE(W("img_jl_title_label")->isVisible());
}

TEST_F(MilitaryTokens, CellsShowNameLevelDotAndTheLevelsEffectInPlaceOfTheIcon) {
  Bag({{kMatA, 5}});
  // Token 2 at level 2 is the cell with an effect; token 1 at level 0 is the plain one, and one
  // kMatA of the five would already activate it, hence its dot.
  Tokens({0, 2, 0, 0});
  OpenTokens();
  JunLingItemRender& two = *view().GetJunLingCell(2);
  EXPECT_EQ(dynamic_cast<Label*>(two.GetWidget("lbl_jl_name"))->getString().find(" LV.2") != std::string::npos, true);
  ASSERT_NE(two.effect(), nullptr);
  EXPECT_TRUE(two.effect()->isVisible());
  EXPECT_FALSE(two.GetWidget("img_jl_icon")->isVisible());
  JunLingItemRender& one = *view().GetJunLingCell(1);
  EXPECT_EQ(one.effect(), nullptr) << "level 0 has no entry: the plain icon";
  EXPECT_TRUE(one.GetWidget("img_jl_icon")->isVisible());
  EXPECT_TRUE(one.GetWidget("img_jl_remind")->isVisible()) << "level 1's material is in the bag";
}
