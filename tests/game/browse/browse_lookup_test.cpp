// The player lookup: pending callbacks by name (latest first, each once, owners' tokens), the
// online and offline answers, and the model's maps and page lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bag/equip_data.h"
#include "game/browse/browse_ctrl.h"
#include "support/net_host.h"

namespace {

using T = BrowseData::EquipType;
using E = EquipIndex;
using G = EquipGuanWeiTypeIndex;

// Builds one worn piece for an answer. The serial joins item and slot, so pieces laid out one per
// slot stay distinct: item 20001 in slot 1 gets 200011. The index is the slot the model files the
// piece under, and a caller may overwrite it.
MsgItemRecord Worn(int item_id, int index, int64_t durability_max = 0) {
  MsgItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = item_id * 10 + index;
  r.index = index;
  r.durability_max = durability_max;
  return r;
}

// Public: the table's cases drive the fixture from their own functions.
class BrowseLookup : public NetHost {
 public:
  // The controller member is already built when this body runs, so it exists before the first
  // answer can arrive.
  BrowseLookup() { ConnectSink(); }
  // A callback that records the names it was called with into `calls`, tagged.
  BrowseCtrl::RoleInfoCallback Recorder(const std::string& tag) {
    // Every call makes a new handle, so two recorders count as two callbacks even with equal tags;
    // a case about one shared callback has to keep and reuse a single handle. The function holds
    // the fixture's pointer and writes entries such as "a:甲".
    return std::make_shared<BrowseCtrl::RoleInfoFn>([this, tag](const OtherRoleVo& vo) { calls.push_back(tag + ":" + vo.name); });
  }
  // Injects one answer and steps a frame, so the callbacks have run and the model is updated when
  // the caller checks. The default type is the online answer; the offline one has to be named.
  template <class Msg = SCOtherRoleEquipList>
  void Answer(OtherRoleVo vo) {
    Msg msg;
    msg.vo = std::move(vo);
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  // Shorthand for an answer that carries a name and nothing else; an empty string makes the
  // nameless answer.
  template <class Msg = SCOtherRoleEquipList>
  void Answer(const std::string& name) {
    OtherRoleVo vo;
    vo.name = name;
    Answer<Msg>(vo);
  }
  BrowseData& model() { return *browse.browse_data; }

  BrowseCtrl browse;
  std::vector<std::string> calls;
};

// Each row scripts lookups and answers against the one shared controller, then compares the calls
// in order, the entries still waiting and the requests sent. Requests and entries are counted
// apart because a lookup can send without registering.
TEST_F(BrowseLookup, PendingCallbacksByNameLatestFirstEachOnce) {
  struct Case {
    const char* what;
    std::function<void(BrowseLookup&)> run;
    std::vector<std::string> calls;
    size_t waiting;
    size_t sent;
  };
  const std::vector<Case> cases = {
      {"two functions for one name: the later first",
       [](BrowseLookup& t) {
         // Both lookups send their own request, hence two sent, and a single answer serves both
         // entries. The one registered last runs first, giving b before a.
         t.browse.BrowRoleInfo("甲", 0, t.Recorder("a"));
         t.browse.BrowRoleInfo("甲", 0, t.Recorder("b"));
         t.Answer("甲");
       },
       {"b:甲", "a:甲"}, 0, 2},
      {"the same function for A then B: only A's entry; B's answer calls nothing",
       [](BrowseLookup& t) {
         // One handle for both names: the second lookup still sends its request but adds no entry,
         // so two are sent while one waits.
         auto same = t.Recorder("s");
         t.browse.BrowRoleInfo("甲", 0, same);
         t.browse.BrowRoleInfo("乙", 0, same);
         // 乙 is answered first to show that its answer finds no entry and leaves the one for 甲 in
         // place.
         t.Answer("乙");
         t.Answer("甲");
       },
       {"s:甲"}, 0, 2},
      {"no callback: the request alone",
       [](BrowseLookup& t) {
         t.browse.BrowRoleInfo("甲", 0);
         t.Answer("甲");
       },
       {}, 0, 1},
      {"an answer without a name calls nothing",
       [](BrowseLookup& t) {
         t.browse.BrowRoleInfo("甲", 0, t.Recorder("a"));
         t.Answer("");
       },
       {}, 1, 1},
      {"a lookup inside a callback waits for the next answer, even of the same name",
       [](BrowseLookup& t) {
         auto again = t.Recorder("again");
         // The callback registers under the very name being answered. If the running answer also
         // served new entries, "again" would be called at once and the count of one below would
         // fail.
         auto first = std::make_shared<BrowseCtrl::RoleInfoFn>([&t, again](const OtherRoleVo& vo) {
           t.calls.push_back("first:" + vo.name);
           t.browse.BrowRoleInfo("甲", 0, again);
         });
         t.browse.BrowRoleInfo("甲", 0, first);
         t.Answer("甲");
         // A failed assertion here leaves just this lambda; the loop still compares the row's
         // results afterwards.
         ASSERT_EQ(t.browse.GetWaitingCount(), 1u);
         t.Answer("甲");
       },
       {"first:甲", "again:甲"}, 0, 2},
      {"a flood of answers calls each handle once",
       [](BrowseLookup& t) {
         t.browse.BrowRoleInfo("甲", 0, t.Recorder("a"));
         // All 300 answers are injected before a single frame step. The first uses up the entry,
         // so the other 299 find nothing to call.
         for (int i = 0; i < 300; ++i) {
           SCOtherRoleEquipList m;
           m.vo.name = "甲";
           t.sink().Inject(m);
         }
         t.Step(kFrameSeconds);
       },
       {"a:甲"}, 0, 1},
      {"an id alone waits on the name \"\", which no answer carries",
       [](BrowseLookup& t) {
         // Answering by name cannot clear this entry. The row therefore stands last: placed
         // earlier, it would add one to the waiting count of every row after it.
         t.browse.BrowRoleInfo("", 77, t.Recorder("id"));
         t.Answer("甲");
       },
       {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BrowseLookup* self = this;
    // The clean-up answers at the end of the previous round may have called leftover callbacks, so
    // the record and the sent requests are emptied before each run.
    calls.clear();
    sink().ClearSent();
    c.run(*self);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(browse.GetWaitingCount(), c.waiting);
    EXPECT_EQ(sink().Sent<CSGetOtherOneEquipInfo>().size(), c.sent);
    // What a case leaves waiting on a name is answered before the next (the id alone comes last).
    Answer("甲");
    Answer("乙");
  }
}

// Checks the request's fields for a bare send and for a lookup by id, then how an owner's token
// limits the life of an entry that no answer can reach.
TEST_F(BrowseLookup, TheRequestCarriesTheDefaultsAndAnIdAloneWaitsUntilItsOwnerGoes) {
  BrowseCtrl::SendGetOtherOneEquipInfo();
  browse.BrowRoleInfo("", 77, Recorder("id"));
  const auto sent = sink().Sent<CSGetOtherOneEquipInfo>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].role_name, "");
  EXPECT_EQ(sent[0].role_id, 0);
  EXPECT_EQ(sent[1].role_id, 77);
  EXPECT_EQ(browse.GetWaitingCount(), 1u) << "without an owner it waits for good";

  // The token's value is irrelevant; its lifetime is what counts. The controller must not keep it
  // alive, or the reset below would not end the entry.
  auto owner = std::make_shared<int>(0);
  browse.BrowRoleInfo("", 78, Recorder("owned"), owner);
  EXPECT_EQ(browse.GetWaitingCount(), 2u);
  owner.reset();
  // No callback is passed, so this call adds no entry of its own: two waiting, less the gone
  // owner's, leaves one.
  browse.BrowRoleInfo("丙", 0);  // the next registration drops the gone owner's entry
  EXPECT_EQ(browse.GetWaitingCount(), 1u);
}

// Ownership is checked at three moments: the owner gone before the answer, gone while the answer
// is being served, and gone before the lookup is made.
TEST_F(BrowseLookup, AGoneOwnersCallbackNeverRuns) {
  auto owner = std::make_shared<int>(0);
  auto other = std::make_shared<int>(0);
  browse.BrowRoleInfo("甲", 0, Recorder("gone"), owner);
  browse.BrowRoleInfo("甲", 0, Recorder("kept"), other);
  owner.reset();
  Answer("甲");
  EXPECT_EQ(calls, std::vector<std::string>{"kept:甲"});
  EXPECT_EQ(browse.GetWaitingCount(), 0u);
  // A callback that ends the other owner's life: the other's entry is not called either.
  auto killer_owner = std::make_shared<int>(0);
  auto victim_owner = std::make_shared<int>(0);
  calls.clear();
  // The victim registers first so that the killer, being the later entry, runs before it. In the
  // other order the victim would be called while its owner still lived.
  browse.BrowRoleInfo("乙", 0, Recorder("victim"), victim_owner);
  browse.BrowRoleInfo("乙", 0, std::make_shared<BrowseCtrl::RoleInfoFn>([&](const OtherRoleVo&) {
                        calls.push_back("killer");
                        victim_owner.reset();
                      }),
                      killer_owner);
  Answer("乙");
  EXPECT_EQ(calls, std::vector<std::string>{"killer"});
  // A token that has already gone registers nothing.
  std::weak_ptr<int> expired;
  {
    auto brief = std::make_shared<int>(0);
    expired = brief;
  }
  // An expired token differs from no token: a lookup without an owner goes on waiting, while this
  // one must leave the count at zero.
  browse.BrowRoleInfo("丙", 0, Recorder("late"), expired);
  EXPECT_EQ(browse.GetWaitingCount(), 0u);
}

TEST_F(BrowseLookup, EveryAnswerReplacesTheModelWithItsOnlineMark) {
  OtherRoleVo vo;
  vo.name = "甲";
  vo.guild_name = "龙门";
  // Sex and profession are filled in and the VIP grade is left out, so the checks cover both an
  // attribute that is present and one that reads as 0 for lack of an entry.
  vo.attrs = {{static_cast<int>(OBJ_ATTR::ACTOR_SEX), 1}, {static_cast<int>(OBJ_ATTR::ACTOR_PROF), 2}};
  Answer<SCOutlineRoleEquipList>(vo);  // nobody waits: the model is replaced all the same
  EXPECT_EQ(model().GetRoleInfo().name, "甲");
  EXPECT_FALSE(model().GetRoleInfo().is_online);
  EXPECT_EQ(model().GetAttr(OBJ_ATTR::ACTOR_PROF), 2);
  EXPECT_EQ(model().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 0);
  EXPECT_EQ(model().GetRoleVo().guild_name, "龙门");
  // The same record goes out again under another name and as the online answer, so both the name
  // and the online mark must change.
  vo.name = "乙";
  Answer<SCOtherRoleEquipList>(vo);
  EXPECT_EQ(model().GetRoleInfo().name, "乙");
  EXPECT_TRUE(model().GetRoleInfo().is_online);
  // An answer without a name replaces nothing.
  Answer<SCOutlineRoleEquipList>("");
  EXPECT_EQ(model().GetRoleInfo().name, "乙");
}

TEST_F(BrowseLookup, TheWornMapAndTheItemEquipmentMap) {
  OtherRoleVo vo;
  vo.name = "甲";
  // An index of -1 stands for a piece with no slot; the slot given to the helper is overwritten.
  MsgItemRecord unplaced = Worn(11011, 0);
  unplaced.index = -1;
  vo.equip_list = {Worn(11011, E::Weapon, 90), Worn(11012, E::Weapon, 95), Worn(11013, E::Helmet), unplaced};
  // Four entries, of which two survive: 0 and -5 are dropped, while position 9999 is kept although
  // no page has a cell for it.
  vo.itemEquipList = {{G::itSiShengQLPos1, 3001}, {G::itSiShengQLPos1 + 1, 0}, {G::itSiShengBHPos1, -5}, {9999, 4001}};
  Answer(vo);
  const auto& grid = model().GetGridDataMap();
  ASSERT_EQ(grid.size(), 2u) << "a piece without a slot is left out";
  EXPECT_EQ(grid.at(E::Weapon).item_id, 11012) << "the later of two pieces in one slot stays";
  EXPECT_EQ(grid.at(E::Weapon).durability_max, 95);
  const auto& seals = model().GetItemEquipMap();
  EXPECT_EQ(seals.size(), 2u) << "entries of 0 or less are empty positions";
  EXPECT_EQ(seals.at(G::itSiShengQLPos1).item_id, 3001);
  EXPECT_EQ(seals.at(9999).item_id, 4001) << "a position no page shows is kept";
  // Walks every special page and counts the cells that hold item 4001; the stray position must not
  // leak into a page's list.
  for (int page = T::SS1; page <= T::LH; ++page) {
    size_t shown = 0;
    for (const auto& [cell, r] : model().GetEquipList(page)) shown += r.item_id == 4001;
    EXPECT_EQ(shown, 0u) << "page " << page;
  }
}

TEST(BrowseData, EveryPageListFollowsItsSlotTable) {
  BrowseData data;
  EXPECT_TRUE(data.GetEquipList(T::Circle1).empty()) << "before the first answer every page is empty";
  OtherRoleVo vo;
  vo.name = "甲";
  // A piece in every worn slot of the four tiers, and in every item-equipment position.
  for (int slot = 0; slot <= E::itShenDun3Pos; ++slot) vo.equip_list.push_back(Worn(20000 + slot, slot));
  for (int pos = G::itSiShengQLPos1; pos <= G::itLongHuangPosMax; ++pos) vo.itemEquipList[pos] = 30000 + pos;
  data.SetRoleInfo(vo);
  struct Page {
    int page;
    std::vector<int> slots;  // cell n shows slot slots[n]
  };
  auto range = [](int first, int last) {
    std::vector<int> r;
    for (int s = first; s <= last; ++s) r.push_back(s);
    return r;
  };
  // Lists a circle page in cell order: ten consecutive worn slots, the pet slot, three bing slots
  // and, unless the argument is -1, one dun slot. That makes 14 cells for the first page and 15
  // for the others.
  auto circle = [&](int weapon, int pet, int bing, int dun) {
    std::vector<int> r = range(weapon, weapon + 9);
    r.push_back(pet);
    for (int s : range(bing, bing + 2)) r.push_back(s);
    if (dun >= 0) r.push_back(dun);
    return r;
  };
  const std::vector<Page> pages = {
      {T::Circle1, circle(E::Weapon, E::itPetEquip1, E::itShenBing1Pos1, -1)},
      {T::Circle2, circle(E::Weapon1, E::itPetEquip2, E::itShenBing2Pos1, E::itShenDun1Pos)},
      {T::Circle3, circle(E::Weapon2, E::itPetEquip3, E::itShenBing3Pos1, E::itShenDun2Pos)},
      {T::Circle4, circle(E::Weapon3, E::itPetEquip4, E::itShenBing4Pos1, E::itShenDun3Pos)},
      {T::SS1, range(G::itSiShengQLPos1, G::itSiShengQLPos14)},
      {T::SS2, range(G::itSiShengBHPos1, G::itSiShengBHPos7)},
      {T::SS3, range(G::itSiShengZQPos1, G::itSiShengZQPos5)},
      {T::SS4, range(G::itSiShengXWPos1, G::itSiShengXWPos12)},
      {T::LH, range(G::itLongHuangPos1, G::itLongHuangPosMax)},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    const std::map<int, ItemRecord> list = data.GetEquipList(p.page);
    ASSERT_EQ(list.size(), p.slots.size());
    const int base = BrowseData::IsCirclePage(p.page) ? 20000 : 30000;
    // With the sizes equal, finding every key from 0 up also proves that the list has no gaps and
    // no extra cells.
    for (size_t n = 0; n < p.slots.size(); ++n) EXPECT_EQ(list.at(static_cast<int>(n)).item_id, base + p.slots[n]) << n;
  }
  EXPECT_GE(pages.back().slots.size(), 15u) << "the dragon emperor's position 14 exists";
  // Page numbers 0 and 10 have no slot table and give an empty list, not an error.
  EXPECT_EQ(data.GetEquipList(0).size(), 0u);
  EXPECT_EQ(data.GetEquipList(10).size(), 0u);
}

// Positions count from 1 here, unlike the page lists' cells. On the SS2 page 1 gives 1921 and 7
// gives 1927; position 8, position 0 and a page without defaults give 0, meaning no item.
TEST(BrowseData, DefaultItemsOfEmptySealPositions) {
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS2, 1), 1921);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS2, 7), 1927);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS2, 8), 0);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS3, 5), 2030);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS4, 12), 2046);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS1, 1), 0);
  EXPECT_EQ(BrowseData::SpecialDefaultItem(T::SS4, 0), 0);
}

}  // namespace
