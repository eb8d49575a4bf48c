// The devserver's fighting companion: the state after the role's information, each companion
// request's answer, the scenario's "mars" as a new role's state with its attributes, the
// companion control merging fields and sending what changed, and the holy beast's requests.
#include <gtest/gtest.h>

#include <map>

#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Returns the value from the last message that carries the key, or -1 when none does. Later
// messages overwrite earlier ones, so this is the current value, not a history. The key is a plain
// int, so the caller must pair it with the right list: OBJ_ATTR keys with other = false,
// OTHER_OBJ_ATTR keys with other = true.
int64_t AttrOf(const std::vector<SCMainRoleAttr>& msgs, int key, bool other) {
  int64_t v = -1;
  for (const SCMainRoleAttr& m : msgs)
    for (const RoleAttrValue& a : other ? m.other_attrs : m.attrs)
      if (a.key == key) v = a.value;
  return v;
}

TEST(DevserverMars, EachRequestIsAnswered) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_a", "战将"));
  // Both messages must be there before the [0] reads below.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 1 && p.Received<SCMarsLllusionOpInfo>().size() == 1; }));
  const SCMarsList list = p.Received<SCMarsList>()[0];
  ASSERT_EQ(list.mars_list.size(), 2u);
  EXPECT_EQ(list.mars_list[0].state, 0);
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].mars_level, 0);
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].isUpLevel, 0);

  // Closures let requests and answers of different message types share one table. They read p by
  // reference, so each predicate sees the messages as they arrive.
  struct Case {
    const char* what;
    std::function<void()> send;
    std::function<bool()> answered;
  } cases[] = {
      {"CSMarsOperate 0", [&] { p.Send(CSMarsOperate{0}); },
       [&] {
         // The counts are totals since entry. The list and the refining info were each sent once
         // already, so this answer makes them 2, while the other three arrive for the first time.
         return p.Received<SCMarsList>().size() == 2 && p.Received<SCMarsLllusionOpInfo>().size() == 2 &&
                p.Received<SCUseFightGodItem>().size() == 1 && p.Received<SCHolyBeastData>().size() == 1 &&
                p.Received<SCMarsLiveStoneLevel>().size() == 1;
       }},
      {"CSGetMarsList", [&] { p.Send(CSGetMarsList{}); }, [&] { return p.Received<SCMarsList>().size() == 3; }},
      {"CSMarsSkillUse", [&] { p.Send(CSMarsSkillUse{}); },
       [&] { return p.Received<SCMarsSkillCdTime>().size() == 1 && p.Received<SCMarsSkillCdTime>()[0].cd_time == 10; }},
      {"CSMarsZhanlingAttr", [&] { p.Send(CSMarsZhanlingAttr{}); },
       [&] { return p.Received<SCMarsZhanlingAttr>().size() == 1 && p.Received<SCMarsZhanlingAttr>()[0].tSuitAttrLevel.size() == 2; }},
      {"CSSetMarsState of a NONE", [&] { p.Send(CSSetMarsState{0}); },
       [&] { return p.Received<SCMarsUpdate>().size() == 1 && p.Received<SCMarsUpdate>()[0].state == 0; }},
  };
  // The rows must run in this order, because each count builds on the rows before it:
  // CSGetMarsList waits for a third list, which presumes that CSMarsOperate brought the second.
  for (const Case& c : cases) {
    c.send();
    EXPECT_TRUE(p.WaitFor(c.answered)) << c.what;
  }
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, std::vector<int32_t>(6, 0));

  // The control merges: the first companion resting at level 1; the list and the refining go.
  const std::string fields = R"({"mars_list":[{"id":1,"state":2,"fight_times":0},{"id":2,"state":0,"fight_times":0}],"mars_level":1})";
  EXPECT_EQ(server.Control("/dev/mars?account=mars_a&fields=" + HttpClient::UrlEncode(fields)), "ok 1");
  // The fourth list follows those from the entry, CSMarsOperate and CSGetMarsList; the third
  // refining info follows those from the entry and CSMarsOperate.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 4 && p.Received<SCMarsLllusionOpInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[2].mars_level, 1);
  EXPECT_EQ(p.Received<SCHolyBeastData>().size(), 1u) << "nothing of the holy beast changed";
  // The request carries no target state; it switches between 2 and 1. From the 2 set by the
  // control it gives 1, and the next request gives 2 again. A companion at 0 stayed at 0 in the
  // table above.
  p.Send(CSSetMarsState{0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsUpdate>().size() == 2; }));
  EXPECT_EQ(p.Received<SCMarsUpdate>()[1].state, 1);
  p.Send(CSSetMarsState{0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsUpdate>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsUpdate>()[2].state, 2);
  // The level must be a number. rfind with position 0 can only match at the very start, so this
  // tests that the reply begins with "error".
  EXPECT_EQ(server.Control("/dev/mars?account=mars_a&fields=" + HttpClient::UrlEncode(R"({"mars_level":"一"})")).rfind("error", 0), 0u);
}

TEST(DevserverMars, TheScenarioSetsANewRolesState) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"mars":{"level":60,"fight_god_open":true,"warrior_spirit_lv":1,
                              "mars_level":3,"tLiveStoneList":[1,2,3,4,5,6],"life_stones_worn":[8761,0,8763]}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_b", "战将乙"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMarsLllusionOpInfo>().empty() && !p.Received<SCMainRoleAttr>().empty(); }));
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].mars_level, 3);
  const auto attrs = p.Received<SCMainRoleAttr>();
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OBJ_ATTR::CREATURE_LEVEL), false), 60);
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV), true), 1);
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG), true) & 2, 2);
  // The scenario's life stones are worn from the start in the first and third war-spirit slots.
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCWornEquipList>().empty(); }));
  // Keyed by slot, so the checks do not depend on the order of the list.
  std::map<int, int> worn;
  const SCWornEquipList list = p.Received<SCWornEquipList>().back();
  for (const MsgWornEquip& w : list.equip_list) worn[w.slot] = w.equip.item_id;
  // The three scenario entries map to slots 250 to 252, and the 0 in the middle leaves 251 unworn.
  // Indexing a missing slot yields 0, which fails the comparison; 251 is tested with count because
  // indexing would insert it.
  EXPECT_EQ(worn[250], 8761);
  EXPECT_FALSE(worn.count(251));
  EXPECT_EQ(worn[252], 8763);
  p.Send(CSMarsOperate{0});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMarsLiveStoneLevel>().empty(); }));
  // The outer parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the commas inside the braces.
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(server.Control("/dev/mars?account=mars_b&fields=" + HttpClient::UrlEncode(R"({"fight_god_status":2})")), "ok 1");
  // This field is seen through the role's attributes, so the wait is on the latest attribute value
  // and not on a companion message.
  ASSERT_TRUE(p.WaitFor([&] {
    return AttrOf(p.Received<SCMainRoleAttr>(), static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS), false) == 2;
  }));
}

TEST(DevserverMars, TheWarSpiritRequestsChangeItsStateAndChargeNothing) {
  // Starting with 7 shop points gives the later checks a balance that would show any charge or
  // gain.
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"mars":{"shopPoint":7}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_w", "战灵"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 1; }));
  // The index is a number for most operations but a list of item series for the recycle, type 3,
  // hence NumberOrList.
  auto op = [&](int type, NumberOrList index) {
    CSWarriorSpiritOperate m;
    m.nOperType = type;
    m.nOperIndex = std::move(index);
    p.Send(m);
  };
  const int lv = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV);
  op(1, 0);
  // Each rise is waited for before the next is sent. AttrOf reports only the latest value, so with
  // both sent at once the 1 could be replaced by the 2 before it was seen.
  ASSERT_TRUE(p.WaitFor([&] { return AttrOf(p.Received<SCMainRoleAttr>(), lv, true) == 1; }));
  op(1, 0);
  ASSERT_TRUE(p.WaitFor([&] { return AttrOf(p.Received<SCMainRoleAttr>(), lv, true) == 2; }));
  // A position outside 1..6 changes nothing; position 4 rises.
  op(2, 7);
  op(2, 4);
  // The first stone message already shows position 4 raised. Had position 7 been answered too, the
  // first message would have been all zeros.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneLevel>().size() == 1; }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));
  // A bought row past the list's end grows it; a recycle of series the bag lacks earns nothing.
  op(4, 3);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneStoneShop>().size() == 1; }));
  // Row 3 counts from 1, so buying it fills the third place and pads the two before it with 0.
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[0].shopIndexLimit, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[0].shopPoint, 7);
  op(3, std::vector<int64_t>{987654321});
  op(5, 0);
  // The purchase, the recycle and operation 5 each bring one shop message, so the third is the
  // state after all of them.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneStoneShop>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[2].shopPoint, 7);
}

TEST(DevserverMars, TheHolyBeastRequestsChangeTheState) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_c", "圣兽"));
  // The beast's state is asked for first, so that the one the control sends is known to be the
  // second.
  p.Send(CSMarsOperate{0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCHolyBeastData>().size() == 1; }));
  const int exp_key = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP);

  // The control fills furnace 1 thirty seconds ahead and raises the experience.
  const std::string fields = R"({"holy_beast_top":2,"furnace_reward":{"posIndex":2,"id":562,"count":3},)"
                             R"("fill_furnace":{"position":1,"seconds":30,"monster_id":9},"holy_beast_exp":100})";
  // holy_beast_top sets the level at which the level ups below must stop, and furnace_reward is
  // the item the extract must hand over.
  ASSERT_EQ(server.Control("/dev/mars?account=mars_c&fields=" + HttpClient::UrlEncode(fields)), "ok 1");
  // The experience shows up in two places, the beast's data and a role attribute, so both are
  // awaited.
  ASSERT_TRUE(p.WaitFor([&] {
    return p.Received<SCHolyBeastData>().size() == 2 && AttrOf(p.Received<SCMainRoleAttr>(), exp_key, true) == 100;
  }));
  const SCHolyBeastData filled = p.Received<SCHolyBeastData>()[1];
  EXPECT_EQ(filled.is_new_add_furnace, 1);
  EXPECT_EQ(filled.have_exp_val, 100);
  ASSERT_EQ(filled.furnace_list.size(), 1u);
  // A furnace record is text with three parts, the end time, the monster id and a state, as in
  // "end|9|0". The end time depends on the clock, so only the tail is compared with a fixed text
  // and the time is kept for the quick refine row.
  const std::string record = filled.furnace_list[0];
  ASSERT_EQ(record.substr(record.find('|')), "|9|0");
  const int64_t end = std::stoll(record.substr(0, record.find('|')));
  EXPECT_GT(end, 0);

  // Sends one request and returns the answer to it, counting beforehand so that an older message
  // is not mistaken for it. It uses EXPECT because ASSERT returns without a value, which a lambda
  // that returns data cannot do. On a timeout the caller gets the previous answer.
  auto ask = [&](int type, int index) {
    const size_t n = p.Received<SCHolyBeastData>().size();
    p.Send(CSHolyBeastSysReq{type, index});
    EXPECT_TRUE(p.WaitFor([&] { return p.Received<SCHolyBeastData>().size() == n + 1; })) << type << " " << index;
    return p.Received<SCHolyBeastData>().back();
  };
  // The rows act on one beast in turn, each starting from what the last left. The level goes 0, 1,
  // 2 and stays at 2, the top set above. Furnace 1 goes from "end|9|0" to "end|9|2" by the quick
  // refine, keeping its end time, and then to empty by the extract, so the second extract finds
  // nothing.
  struct Case {
    const char* what;
    int type, index;
    std::function<void(const SCHolyBeastData&)> check;
  } cases[] = {
      {"the state", 1, 0, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.furnace_list, filled.furnace_list); }},
      {"a level up", 2, 0,
       [&](const SCHolyBeastData& d) {
         // The level up uses up the 100 experience the control gave. The new-furnace flag was 1 in
         // the message that followed the fill and is 0 by now.
         EXPECT_EQ(d.hb_level, 1);
         EXPECT_EQ(d.have_exp_val, 0);
         EXPECT_EQ(d.is_new_add_furnace, 0);
       }},
      {"quick refine", 3, 1, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.furnace_list[0], std::to_string(end) + "|9|2"); }},
      {"extract", 4, 1, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.furnace_list[0], ""); }},
      {"extract of an empty furnace", 4, 1, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.furnace_list[0], ""); }},
      {"divine power 4", 5, 4, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.shen_li_level_list, (std::vector<int32_t>{0, 0, 0, 1})); }},
      {"divine power 4 again", 5, 4, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.shen_li_level_list[3], 2); }},
      {"a bought time", 6, 0,
       [&](const SCHolyBeastData& d) {
         EXPECT_EQ(d.have_buy_times, 1);
         EXPECT_EQ(d.total_buy_times, 1);
       }},
      {"to the top", 2, 0, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.hb_level, 2); }},
      {"past the top", 2, 0, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.hb_level, 2); }},
      {"a position out of range", 7, 9, [&](const SCHolyBeastData& d) { EXPECT_EQ(d.furnace_list.size(), 1u); }},
  };
  for (const Case& c : cases) {
    // The checks sit in shared closures, so a failure would not say which row it belongs to
    // without this trace.
    SCOPED_TRACE(c.what);
    c.check(ask(c.type, c.index));
  }
  EXPECT_EQ(AttrOf(p.Received<SCMainRoleAttr>(), exp_key, true), 0) << "the level up resets the experience";
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCAddOneItemToBag>().empty(); }));
  // The table extracts twice, but the second time from an empty furnace, which must add no item.
  ASSERT_EQ(p.Received<SCAddOneItemToBag>().size(), 1u) << "one reward, for the one finished furnace";
  EXPECT_EQ(p.Received<SCAddOneItemToBag>()[0].equip.item_id, 562);
  EXPECT_EQ(p.Received<SCAddOneItemToBag>()[0].equip.num, 3);

  // Abandon empties a filled furnace and adds nothing.
  ASSERT_EQ(server.Control("/dev/mars?account=mars_c&fields=" + HttpClient::UrlEncode(R"({"fill_furnace":{"position":2,"end_time":5}})")),
            "ok 1");
  // Filling position 2 makes the list grow from one record to two. Here end_time goes into the
  // record as given, while seconds above was counted from now, and the monster id left out becomes
  // 0: "5|0|0".
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCHolyBeastData>().back().furnace_list.size() == 2; }));
  EXPECT_EQ(p.Received<SCHolyBeastData>().back().furnace_list[1], "5|0|0");
  // Positions count from 1 and the list from 0, so position 2 is furnace_list[1].
  EXPECT_EQ(ask(7, 2).furnace_list[1], "");
  EXPECT_EQ(p.Received<SCAddOneItemToBag>().size(), 1u);
  // Position 0 lies before the first furnace, so the control refuses it.
  EXPECT_EQ(server.Control("/dev/mars?account=mars_c&fields=" + HttpClient::UrlEncode(R"({"fill_furnace":{"position":0}})")).rfind("error", 0),
            0u);
}

TEST(DevserverMars, IllusionsRiseAndAreWornByTheScenariosTags) {
  // The tags map an illusion's index to the appearance it gives: wearing illusion 2 must report
  // model 12.
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"mars":{"lllusion_tag":{"2":12}}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_l", "幻化"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLllusionOpInfo>().size() == 1; }));
  auto last = [&] { return p.Received<SCMarsLllusionOpInfo>().back(); };
  // Each request's answer: the wanted list level and state of illusion 2, the worn tag, isUpLevel.
  struct Case {
    CSMarsLllusionOperate req;
    // Operation 1 raises illusion 2 to level 1, then 2, and only these rises set isUpLevel.
    // Operation 2 wears: index 2 gives model 12, index 3 has no tag and leaves 12, and index 0
    // takes the appearance off, giving 0.
    int level, state, model_id, up;
  } cases[] = {
      {{1, 2, 0}, 1, 1, 0, 1},
      {{1, 2, 0}, 2, 1, 0, 1},
      {{2, 2, 2}, 2, 1, 12, 0},
      {{2, 3, 2}, 2, 1, 12, 0},  // an index without a tag keeps the appearance
      {{2, 0, 0}, 2, 1, 0, 0},
  };
  // Starts at 1 for the info already sent on entry.
  size_t answers = 1;
  for (const Case& c : cases) {
    p.Send(c.req);
    ++answers;
    ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLllusionOpInfo>().size() == answers; })) << c.req.opType;
    const SCMarsLllusionOpInfo m = last();
    // The list is optional in the message, so its presence and size are asserted before the reads
    // below; going on without them would read what is not there.
    ASSERT_TRUE(m.lllusion_data_list);
    ASSERT_GE(m.lllusion_data_list->size(), 2u);
    // Illusion 1 is never raised, so its level must stay 0 while its neighbour's changes.
    EXPECT_EQ((*m.lllusion_data_list)[0].level, 0);
    EXPECT_EQ((*m.lllusion_data_list)[1].level, c.level);
    EXPECT_EQ((*m.lllusion_data_list)[1].state, c.state);
    // A missing model id becomes -1, which matches no row, so it cannot pass for the 0 of nothing
    // worn.
    EXPECT_EQ(m.model_id.value_or(-1), c.model_id);
    EXPECT_EQ(m.isUpLevel, c.up);
  }
}

}  // namespace
