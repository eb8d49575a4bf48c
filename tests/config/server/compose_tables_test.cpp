// The compose recipes as they ship and the compose screen's reads of them: tabs, accordion
// entries, role filters, reminders, quick-compose offers and the item recount map.
#include <gtest/gtest.h>

#include <set>

#include "config/server/compose_tables.h"
#include "config/server/server_paths.h"
#include "item_pieces.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the shipped compose tables through a fresh registry for each fixture test and checks what
// the compose readers make of them. The data lands in the globals CommonCompositeCfg,
// CompositeObjType and CompositeLimitCfg, so the constructor must load before a test reads them
// and the destructor clears them afterwards. Tests pick recipes from the table, build a role or a
// set of holdings with the helpers below, and compare ids, names and counts with literals. A
// change to the shipped tables therefore needs the matching numbers here changed too.
class ComposeTablesTest : public TestHost {
 protected:
  ComposeTablesTest() : registry_(ShippedServerRegistry()) {
    // An ASSERT cannot be used in a constructor, so a failed load is recorded and the test body
    // still runs; ShippedTableAndTabs checks the pointers itself before reading them.
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kEquipComposite)).is_loaded_mark());
  }
  // The tables are globals that outlive the fixture. Without the resets, a test whose own load
  // failed could still read the tables left by the one before.
  ~ComposeTablesTest() override {
    CompositeObjType.reset();
    CommonCompositeCfg.reset();
    CompositeLimitCfg.reset();
  }
  const CommonCompositeTable& T() { return *CommonCompositeCfg; }
  // All three numbers count from 1, as in the data: Recipe(8, 1, 1) is T()[7][0].items[0]. Nothing
  // checks the range, so a 0 here would index outside the table.
  const ComposeRecipe& Recipe(int type, int group, int pos) { return T()[type - 1][group - 1].items[pos - 1]; }
  std::unique_ptr<ModuleRegistry> registry_;
};

// Keeps the list's order. Currency entries carry id 0, so {2002, 0} reads as an item followed by a
// currency.
std::vector<int32_t> Ids(const ComposeEntryList& list) {
  std::vector<int32_t> v;
  for (const ComposeEntry& e : list) v.push_back(e.id);
  return v;
}
using V = std::vector<int32_t>;

// With the defaults the role is at level 0 and every three-countries tab is closed. The lambda
// holds its own copy of the set, so the role stays usable after this call returns.
ComposeRole Role(int32_t transfer_job, int32_t sex, int32_t level = 0, std::set<int32_t> open_tabs = {}) {
  ComposeRole r;
  r.transfer_job = transfer_job;
  r.sex = sex;
  r.level = level;
  r.three_countries_tab_open = [open_tabs](int32_t tab) { return open_tabs.count(tab) > 0; };
  return r;
}

// Sources left out become empty functions or an empty bag, which lets a case name just what it
// exercises. Calling an empty std::function throws, so the "four held" case also expects a plain
// false where no worn lookup was given.
ComposeHoldings Holds(HeldAmountFn held, std::function<int64_t(int32_t, int32_t)> worn = {}, PieceList bag = {},
                      std::function<int64_t(const ComposeGodDem&)> ghost = {}) {
  return ComposeHoldings{std::move(held), std::move(worn), std::move(bag), std::move(ghost)};
}

TEST_F(ComposeTablesTest, ShippedTableAndTabs) {
  ASSERT_TRUE(CommonCompositeCfg && CompositeObjType);
  EXPECT_EQ(T().size(), 61u);
  EXPECT_EQ(CompositeObjType->size(), 61u);
  EXPECT_EQ(CompositeObjType->at("NormalEquipComposite"), 1);
  EXPECT_EQ(CompositeObjType->at("idontknowthis"), 57);
  EXPECT_EQ(CompositeObjType->at("Mizhangthreeequitment"), 61);

  const auto& tabs = ComposeTabs();
  ASSERT_EQ(tabs.size(), 12u);
  // One set across all tabs: insert reports false for a type already seen. With every type in
  // range and none repeated, 60 entries out of 61 types leave exactly one off the tabs, which the
  // next checks pin to 57.
  std::set<int32_t> seen;
  for (const ComposeTab& tab : tabs)
    for (int32_t type : tab.types) {
      EXPECT_TRUE(type >= 1 && type <= kCompositeTypeCount) << tab.name << " type " << type;
      EXPECT_TRUE(seen.insert(type).second) << "type " << type << " on two tabs";
    }
  EXPECT_EQ(seen.size(), 60u) << "every type but one is on a tab";
  EXPECT_EQ(ComposeTabOfType(57), std::nullopt);
  EXPECT_EQ(tabs[1].name, "compose_god_advanced");
  // The comparison covers the order of the types too, not just which ones are there. The vector
  // index counts from 0 and tab numbers from 1, so tabs[1] is the tab that ComposeTabOfType(1)
  // calls 2.
  EXPECT_EQ(tabs[1].types, (V{8, 4, 2, 15, 1, 24, 25, 26, 27, 32}));
  EXPECT_EQ(ComposeTabOfType(1), 2);
  EXPECT_EQ(ComposeTabOfType(5), 1);
  EXPECT_EQ(ComposeTabOfType(60), 12);

  // The first group of type 1.
  const ComposeGroup& g = T()[0][0];
  EXPECT_EQ(g.titleName, "34阶首饰");
  EXPECT_EQ(g.suitIndex, 1);
  // Has to stop the test on a mismatch, because the loop below indexes eight items without a check
  // of its own.
  ASSERT_EQ(g.items.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // The ids run in step with the position: i = 0 turns five of 1322 into 1332, and i = 7 turns
    // five of 1329 into 1339.
    const ComposeRecipe& r = g.items[static_cast<size_t>(i)];
    EXPECT_EQ(r.posIndex, i + 1);
    EXPECT_EQ(r.remind, 1);
    // consumes is optional, so its presence is tested before its size, and a failure returns
    // before the dereferences below.
    ASSERT_TRUE(r.consumes && r.consumes->size() == 1u);
    EXPECT_EQ((*r.consumes)[0].id, 1322 + i);
    EXPECT_EQ((*r.consumes)[0].count, 5);
    ASSERT_EQ(r.awards.size(), 1u);
    EXPECT_EQ(r.awards[0].id, 1332 + i);
    EXPECT_EQ(r.awards[0].bind, 0);
  }

  // The shipped groups hold every recipe form the readers handle.
  bool currency = false, job = false, sex = false, lvl = false, ids = false, ghost_only = false, quiet = false,
       shown = false, icon = false;
  for (const auto& groups : T())
    for (const ComposeGroup& grp : groups) {
      icon |= grp.clientShowIcon.has_value();
      for (const ComposeRecipe& r : grp.items) {
        // value_or returns a list by value, which the loop keeps alive while it runs; a recipe
        // without consumes gives no passes.
        for (const ComposeEntry& e : r.consumes.value_or(ComposeEntryList{})) {
          currency |= !e.IsItem();
          job |= e.job.has_value();
        }
        for (const ComposeEntry& e : r.awards) sex |= e.sex.has_value();
        lvl |= r.itemLvl.has_value();
        ids |= r.equipIdList && r.needEquipCount;
        // A recipe whose sole requirement is ghost pieces: all three other kinds of requirement
        // must be absent.
        ghost_only |= !r.consumes && !r.itemLvl && !r.equipIdList && r.godDemConsumes;
        quiet |= r.remind == 0;
        shown |= r.isShow.has_value();
      }
    }
  // Guards the coverage of the other tests: if the shipped data lost one of these forms, its
  // reader would go untested against real rows. The flags are joined, so a failure does not tell
  // which one stayed false.
  EXPECT_TRUE(currency && job && sex && lvl && ids && ghost_only && quiet && shown && icon);
}

TEST_F(ComposeTablesTest, EntriesByJobTransferAndSex) {
  const ComposeRecipe& r = Recipe(2, 1, 1);  // entries per profession and sex beside a currency entry
  struct Case {
    int32_t job, sex;
    V consumes, awards;
  } cases[] = {
      {0, 0, {0}, {}},  // the job-2 entry is dropped at job-transfer 0; the currency entry stays
      {2, 0, {2002, 0}, {2103}},
      {2, 1, {2002, 0}, {2104}},
      {3, 1, {2003, 0}, {2106}},
  };
  for (const Case& c : cases) {
    // Each case narrows the whole shipped recipe again, so nothing dropped for one role carries
    // over to the next. Job 2 with sex 1 keeps cost 2002 and award 2104, while job 3 with sex 1
    // keeps 2003 and 2106.
    const ComposeRecipe mine = ComposeRecipeForRole(r, c.job, c.sex);
    EXPECT_EQ(Ids(*mine.consumes), c.consumes) << c.job << "/" << c.sex;
    EXPECT_EQ(Ids(mine.awards), c.awards) << c.job << "/" << c.sex;
  }
  ComposeEntry any;  // neither job nor sex: every role
  EXPECT_TRUE(any.IsForRole(0, 0));
  EXPECT_TRUE(any.IsForRole(2, 1));
}

TEST(ComposeItemLvl, CountsByCircleAndLevelApart) {
  Pieces p;
  const PieceList bag = p.List({
      {.id = 1, .circle = 5, .level = 1},
      {.id = 2, .type = ItemType::itNormalEquip2, .circle = 5, .level = 80},
      {.id = 3, .circle = 5, .level = 40},
      {.id = 4, .circle = 4, .level = 50},   // circle below the range
      {.id = 5, .circle = 5, .level = 81},   // level above it
      {.id = 6, .type = ItemType::itBabyEquip, .circle = 5, .level = 10},  // not counted from this type on
      {.id = 7, .type = 0, .circle = 5, .level = 10},                      // not equipment
  });
  // The bounds pack circle * 1000 + level, so 5001 and 5080 mean circle 5, levels 1 to 80, both
  // ends included. Pieces 1, 2 and 3 match. The third number is the amount needed and takes no
  // part in the matching.
  EXPECT_EQ(ComposeItemLvlCount({5001, 5080, 3}, bag), 3);
  // Lowering the first bound to circle 4 lets piece 4 in at level 50, while piece 5 stays out at
  // level 81. The result is 4 although 3 are needed, so the count is not capped.
  EXPECT_EQ(ComposeItemLvlCount({4001, 5080, 3}, bag), 4);
  // A range without its upper bound counts nothing.
  EXPECT_EQ(ComposeItemLvlCount({5001}, bag), 0);
  // Ids 1 and 4 are in the bag and 9 is not. Piece 4 counts here although the first range above
  // leaves it out: circle and level play no part.
  EXPECT_EQ(ComposeEquipIdCount({1, 4, 9}, bag), 2);
}

TEST_F(ComposeTablesTest, RecipeReminders) {
  Pieces p;
  // Serves both kinds of requirement. All three pieces are circle 5 within levels 1 to 80, and two
  // of them, 1332 and 1333, are on the id list of with_ids. Cut to its first two pieces, it falls
  // short of both: two of three in range, one of two by id.
  const PieceList range_bag = p.List({{.id = 11, .circle = 5, .level = 10},
                                      {.id = 1332, .circle = 5, .level = 20},
                                      {.id = 1333, .circle = 5, .level = 30}});
  // The inner lambda copies the map and the coin amount, so it can be stored in a case after this
  // call ends. Id 0 stands for a currency and is told apart by kind; an item not in the map counts
  // as 0.
  auto bag_of = [](std::map<int32_t, int64_t> items, int64_t coin) {
    return [=](int32_t id, int32_t kind) -> int64_t {
      if (id == 0) return kind == tagAwardType::qatMoney ? coin : 0;
      auto it = items.find(id);
      return it == items.end() ? 0 : it->second;
    };
  };
  auto wears = [](int32_t worn_id) {
    return [=](int32_t id, int32_t) -> int64_t { return id == worn_id ? 1 : 0; };
  };
  const ComposeRecipe& plain = Recipe(1, 1, 1);        // 1322 × 5
  const ComposeRecipe& with_range = Recipe(1, 2, 1);   // 1332 × 3, coin 500000, three of circle 5 levels 1-80
  const ComposeRecipe& with_ids = Recipe(1, 2, 2);     // 1333 × 3, two of 1332-1334
  const ComposeRecipe& range_only = Recipe(1, 2, 3);   // two of circle 6
  const ComposeRecipe& ids_only = Recipe(1, 2, 4);     // one of 1335, 1336
  const ComposeRecipe& ghost = Recipe(8, 1, 1);        // three ghost pieces of suit 1, quality 4
  const ComposeRecipe& quiet = Recipe(5, 1, 2);        // remind 0
  // All parts of a recipe must be met together. with_range lights at 500000 coin with three
  // pieces, and goes dark at 499999 coin or at two pieces. A worn copy of the same item counts
  // towards the amount: 4 held and 1 worn make the 5 needed.
  struct Case {
    const char* what;
    const ComposeRecipe* r;
    ComposeHoldings h;
    bool lit;
  } cases[] = {
      {"five held", &plain, Holds(bag_of({{1322, 5}}, 0)), true},
      {"four held", &plain, Holds(bag_of({{1322, 4}}, 0)), false},
      {"four held and the fifth worn", &plain, Holds(bag_of({{1322, 4}}, 0), wears(1322)), true},
      {"a worn copy of another item", &plain, Holds(bag_of({{1322, 4}}, 0), wears(1323)), false},
      {"items, coin and range", &with_range, Holds(bag_of({{1332, 3}}, 500000), {}, range_bag), true},
      {"short of coin", &with_range, Holds(bag_of({{1332, 3}}, 499999), {}, range_bag), false},
      {"range not met", &with_range, Holds(bag_of({{1332, 3}}, 500000), {}, PieceList(range_bag.begin(), range_bag.begin() + 2)), false},
      {"ids met", &with_ids, Holds(bag_of({{1333, 3}}, 0), {}, range_bag), true},
      {"ids not met", &with_ids, Holds(bag_of({{1333, 3}}, 0), {}, PieceList(range_bag.begin(), range_bag.begin() + 2)), false},
      {"range only, not met", &range_only, Holds({}, {}, range_bag), false},
      {"ids only, not met", &ids_only, Holds({}, {}, range_bag), false},
      {"ghost pieces", &ghost, Holds({}, {}, {}, [](const ComposeGodDem& d) -> int64_t { return d.suitIdx == 1 && d.quality == 4 ? 3 : 0; }), true},
      {"too few ghost pieces", &ghost, Holds({}, {}, {}, [](const ComposeGodDem&) -> int64_t { return 2; }), false},
      {"remind 0", &quiet, Holds(bag_of({{351, 999}}, 0)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeRecipeRemind(*c.r, c.h), c.lit) << c.what;

  Pieces circle6;
  const PieceList six = circle6.List({{.id = 21, .circle = 6, .level = 1}, {.id = 22, .circle = 6, .level = 80}});
  // Levels 1 and 80 both count, giving the two pieces this recipe needs.
  EXPECT_TRUE(ComposeRecipeRemind(range_only, Holds({}, {}, six)));
  // 1336 is the second of the two accepted ids, and one match is enough.
  EXPECT_TRUE(ComposeRecipeRemind(ids_only, Holds({}, {}, circle6.List({{.id = 1336}}))));

  // Tab 2 holds type 1: the plain jewellery recipes light with their five pieces; one product is
  // better than the worn piece.
  const ComposeHoldings h = Holds(bag_of({{1322, 5}, {1323, 5}}, 0));
  // Two recipes are payable, 1322 into 1332 and 1323 into 1333. The callback accepts 1333 alone,
  // hence 2 makeable and 1 better.
  const ComposeTabCount n = CountComposeTab(T(), 2, 0, 0, h, [](int32_t product) { return product == 1333; });
  EXPECT_EQ(n.makeable, 2);
  EXPECT_EQ(n.better, 1);
  EXPECT_EQ(CountComposeTab(T(), 13, 0, 0, h, {}).makeable, 0) << "no thirteenth tab";
}

TEST_F(ComposeTablesTest, AccordionEntries) {
  // Id 0 gives "error", so an entry built without a product would stand out in a name comparison.
  auto name = [](int32_t id) { return id ? "item" + std::to_string(id) : std::string("error"); };
  auto no_tab_name = [](int32_t) -> std::optional<std::string> { return std::nullopt; };
  // Without a tab name the groups themselves are the top level. Child index 2 is position 3, whose
  // product is 1332 + 2 = 1334.
  const std::vector<ComposeNode> flat = ComposeTypeNodes(T(), 1, Role(0, 0), nullptr, no_tab_name, name);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[0].name, "34阶首饰");
  ASSERT_EQ(flat[0].child.size(), 8u);
  EXPECT_EQ(flat[0].child[2].name, "item1334");
  EXPECT_EQ(flat[0].child[2].id, 1334);
  EXPECT_EQ(flat[0].child[2].nType, 1);
  EXPECT_EQ(flat[1].child[0].suitIndex, 2);
  ASSERT_TRUE(flat[1].child[0].recipe);

  // A tab name adds one level on top: the two groups that were the roots above become children of
  // a single titled node.
  const std::vector<ComposeNode> nested =
      ComposeTypeNodes(T(), 1, Role(0, 0), nullptr, [](int32_t type) -> std::optional<std::string> { return type == 1 ? "首饰" : ""; }, name);
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_EQ(nested[0].name, "首饰");
  EXPECT_EQ(nested[0].child.size(), 2u);

  // The recipe children carry the recipe narrowed to the role.
  const std::vector<ComposeNode> advance = ComposeTypeNodes(T(), 2, Role(1, 1), nullptr, no_tab_name, name);
  ASSERT_EQ(advance.size(), 1u);
  EXPECT_EQ(advance[0].child[0].name, "item2102");
  EXPECT_EQ(Ids(*advance[0].child[0].recipe->consumes), (V{2001, 0}));

  EXPECT_TRUE(ComposeTypeNodes(T(), 3, Role(0, 0), nullptr, no_tab_name, name).empty()) << "a type without groups";
  // Type numbers run from 1 to 61, so 62 and 0 are the first values outside on either side; both
  // give an empty list.
  EXPECT_TRUE(ComposeTypeNodes(T(), 62, Role(0, 0), nullptr, no_tab_name, name).empty());
  EXPECT_TRUE(ComposeTypeNodes(T(), 0, Role(0, 0), nullptr, no_tab_name, name).empty());
}

TEST_F(ComposeTablesTest, LimitTableHidesTypesAndStopsTheGroupWalk) {
  ASSERT_TRUE(CompositeLimitCfg) << "the shipped table has limits";
  const CompositeLimitTable* limits = CompositeLimitCfg.get();
  auto name = [](int32_t id) { return std::to_string(id); };
  auto no_tab_name = [](int32_t) -> std::optional<std::string> { return std::nullopt; };
  auto titled = [](int32_t) -> std::optional<std::string> { return std::string("标题"); };
  auto titles = [](const std::vector<ComposeNode>& nodes) {
    std::vector<std::string> v;
    for (const ComposeNode& n : nodes) v.push_back(n.name);
    return v;
  };
  using S = std::vector<std::string>;
  // Type 17: group 2 opens at 80, group 3 at 60; a closed group hides every later one.
  struct GroupCase {
    int32_t level;
    S shown;
  };
  // At level 70 group 3 would pass its own limit of 60, but group 2 is still closed and ends the
  // walk before it. At 80 both pass.
  for (const GroupCase& c : std::vector<GroupCase>{{1, {"轮回装备1阶"}},
                                                   {70, {"轮回装备1阶"}},
                                                   {80, {"轮回装备1阶", "轮回装备2阶", "轮回装备3阶"}}})
    EXPECT_EQ(titles(ComposeTypeNodes(T(), 17, Role(0, 0, c.level), limits, no_tab_name, name)), c.shown)
        << "level " << c.level;

  // The type's row: a job transfer for 18, the Wu tab for 29; 31 has no row and stays open.
  struct TypeCase {
    int32_t type;
    ComposeRole role;
    bool open;
  };
  // The rows for 29 show that level and tab are both needed: level 100 with tabs 3 and 4 open
  // stays closed, and so does level 0 with tab 2 open.
  for (const TypeCase& c : std::vector<TypeCase>{{18, Role(0, 0, 100), false},
                                                 {18, Role(2, 0, 100), true},
                                                 {29, Role(0, 0, 100), false},
                                                 {29, Role(0, 0, 100, {3, 4}), false},
                                                 {29, Role(0, 0, 100, {2}), true},
                                                 {29, Role(0, 0, 0, {2}), false},
                                                 {31, Role(0, 0, 0), true},
                                                 {1, Role(0, 0, 0), true}})
    EXPECT_EQ(ComposeTypeOpen(limits, c.type, c.role), c.open) << "type " << c.type;
  EXPECT_TRUE(ComposeTypeNodes(T(), 29, Role(0, 0, 100), limits, titled, name).empty()) << "a closed type adds nothing";
  EXPECT_TRUE(ComposeTypeOpen(nullptr, 29, Role(0, 0, 0))) << "no table, no limits";
  EXPECT_EQ(ComposeOpenGroupCount(nullptr, 17, 3, Role(0, 0, 0)), 3u);

  // A titled type whose groups are all closed keeps its title node.
  CompositeLimitTable locked{{17, CompositeLimit{}}};
  // Level 10 is below 50, so the walk ends at the first group and no later one is reached, even
  // though those have no limit here.
  locked[17].groups[1].openLevel = 50;
  const std::vector<ComposeNode> none = ComposeTypeNodes(T(), 17, Role(0, 0, 10), &locked, titled, name);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].name, "标题");
  EXPECT_TRUE(none[0].child.empty());

  for (int32_t type : {28, 29, 30}) EXPECT_TRUE(IsDongWuEquipTab(type)) << type;
  EXPECT_FALSE(IsDongWuEquipTab(31));
  EXPECT_EQ(ComposeThreeCountriesTab(35), 3);
  EXPECT_EQ(ComposeThreeCountriesTab(36), 4);
}

TEST_F(ComposeTablesTest, QuickComposeAndRecounts) {
  // The map is keyed by the consumed item: ten of 350 make 351 through type 5, group suit 1,
  // position 1.
  const auto offers = ComposeQuickOffers(T(), 0, 0);
  ASSERT_EQ(offers.size(), 3u);
  const ComposeQuickOffer& o = offers.at(350);
  EXPECT_EQ(o.type, 5);
  EXPECT_EQ(o.product, 351);
  EXPECT_EQ(o.count, 10);
  EXPECT_EQ(o.suitIndex, 1);
  EXPECT_EQ(o.posIndex, 1);
  EXPECT_EQ(offers.at(3001).product, 3102);
  EXPECT_EQ(offers.at(3001).posIndex, 2);

  // The offer appears at exactly the needed amount, 10, and not at 9.
  EXPECT_TRUE(ComposeQuickOfferShown(o, 10, false));
  EXPECT_FALSE(ComposeQuickOfferShown(o, 9, false));
  EXPECT_FALSE(ComposeQuickOfferShown(o, 10, true)) << "better than the worn piece";

  // Each item leads to the tabs to recount when its amount changes. 1322 is used by type 1, which
  // is on tab 2; 350 is used by type 5, on tab 1.
  const auto tabs = ComposeItemTabs(T());
  EXPECT_EQ(tabs.at(1322), (V{2}));
  EXPECT_EQ(tabs.at(350), (V{1}));
  EXPECT_EQ(tabs.at(3001), (V{2}));
  // count is used for the absent keys because at would throw on them.
  EXPECT_EQ(tabs.count(5700), 0u) << "type 57 is on no tab";
  EXPECT_EQ(tabs.count(0), 0u) << "currency entries are no items";
}

}  // namespace
