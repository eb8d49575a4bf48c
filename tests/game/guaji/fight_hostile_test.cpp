// Scene and combat messages from a hostile server, through the message layer: positions past
// the map, hit and buff values past their range, buff times that are no time, and messages about
// objects that never came into sight are refused (or brought onto the map) with a line naming the
// message and the field; what the scene held stays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "fight_host.h"

namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
// Has no positive counterpart in 64 bits, so negating it overflows, which makes it the hardest
// value for code that flips a hit's sign.
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kI32Min = std::numeric_limits<int32_t>::min();

// Each test starts with the role on (5, 5) and the monster on (6, 5) with 1000 HP, and holds what
// a refused message left against these values.
class FightHostileTest : public FightHost {
 public:
  FightHostileTest() {
    EnterAs(1, 5, 5);
    monster = Add(501, SceneObjType::Monster, 6, 5, 1001, 1000);
  }
  std::pair<int, int> Tile(const SceneObj* o) const { return {o->GetVo().pos_x, o->GetVo().pos_y}; }
  // Fills the other fields with ordinary values, so that a refusal can only be about the tile the
  // caller chose.
  SCMainRoleInfo Info(int x, int y) const {
    SCMainRoleInfo m;
    m.role_id = m.obj_id = kRoleId;
    m.name = "甲";
    m.scene_id = 1;
    m.level = 10;
    m.prof = 1;
    m.pos_x = x;
    m.pos_y = y;
    return m;
  }

  SceneObj* monster = nullptr;
};

// The fixture's map is 20 x 20 tiles.
TEST_F(FightHostileTest, PositionsPastTheMapNeverBecomePixels) {
  // Tiles run from 0 to 19, so (20, 0) is the first past the edge in x. A line is looked for as a
  // part of the log text, so some rows give only its distinctive piece.
  struct Case {
    const char* what;
    std::function<void(FightHostileTest&)> send;
    const char* line;
  } cases[] = {
      {"a dash to 2^31-1", [](FightHostileTest& t) { t.Inject(SCChongFeng{501, kI32Max, kI32Max}); },
       "SCChongFeng target_pos_x, target_pos_y: object 501 dashes to tile (2147483647,2147483647) outside the map"},
      {"a dash to INT32_MIN", [](FightHostileTest& t) { t.Inject(SCChongFeng{501, kI32Min, 3}); },
       "SCChongFeng target_pos_x, target_pos_y: object 501 dashes to tile (-2147483648,3)"},
      {"a dash just past the edge", [](FightHostileTest& t) { t.Inject(SCChongFeng{501, 20, 0}); },
       "dashes to tile (20,0) outside the map"},
      {"a move to 2^31-1", [](FightHostileTest& t) { t.Inject(SCObjMove{501, kI32Max, 5}); },
       "moved to tile (2147483647,5) outside the map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied before each row, so a count of 1 belongs to this message and shows that it was
    // logged once.
    ClearLog();
    c.send(*this);
    EXPECT_EQ(Tile(monster), std::make_pair(6, 5));
    EXPECT_EQ(LogCount(c.line), 1u);
  }
  // A dash onto the map lands.
  Inject(SCChongFeng{501, 19, 19});
  // The last tile in both directions is still on the map.
  EXPECT_EQ(Tile(monster), std::make_pair(19, 19));

  // The main role's information with a tile past the map keeps the tile it stands on.
  ClearLog();
  // One message gives two lines: the raw 2147483647 is outside any map, and 3999999, which takes
  // its place, is then outside the 20 x 20 tiles of scene 1. The object and the role's record both
  // stay at 5.
  Inject(Info(kI32Max, kI32Max));
  EXPECT_EQ(Tile(role()), std::make_pair(5, 5));
  EXPECT_EQ(vo.GetMainRoleVo().pos_x, 5);
  EXPECT_TRUE(LogHas("SCMainRoleInfo pos_x, pos_y: tile (2147483647,2147483647) outside any map"));
  EXPECT_TRUE(LogHas("SCMainRoleInfo pos_x, pos_y: tile (3999999,3999999) outside the map of scene 1"));
  // A tile on the map is taken.
  Inject(Info(12, 3));
  EXPECT_EQ(Tile(role()), std::make_pair(12, 3));
}

// Hits and buff values are held to the range of an object's HP, so that no negation or sum of
// them overflows; a hit of the largest legal value still lands.
TEST_F(FightHostileTest, HitAndBuffValuesPastTheirRangeAreRefused) {
  // The rows share one monster, and none may change it. Buff 9 is refused in the third row, so the
  // fourth changes a buff the monster doesn't hold and must still get the line about the range.
  struct Case {
    const char* what;
    std::function<void(FightHostileTest&)> send;
    const char* line;
  } cases[] = {
      {"a hurt of INT64_MIN", [](FightHostileTest& t) { t.Inject(SCAttackOutput{501, kI64Min, 0, 0, 0, 0}); },
       "SCAttackOutput.hurt_value -9223372036854775808 on object 501 out of range"},
      {"a hurt of INT64_MAX", [](FightHostileTest& t) { t.Inject(SCAttackOutput{501, kI64Max, 0, 0, 0, 0}); },
       "SCAttackOutput.hurt_value 9223372036854775807"},
      {"a buff value of INT64_MIN", [](FightHostileTest& t) { t.Inject(SCAddBuff{501, 9, 1, 1, kI64Min, 5, 0}); },
       "SCAddBuff.buff_value -9223372036854775808 of buff 9 out of range"},
      {"a buff value change to INT64_MAX", [](FightHostileTest& t) { t.Inject(SCUpdateBuffValue{501, 9, kI64Max}); },
       "SCUpdateBuffValue.buff_value 9223372036854775807 of buff 9 out of range"},
      {"an HP change to INT64_MIN",
       [](FightHostileTest& t) {
         // The expected line names CREATURE_HP by its number, 2.
         t.Inject(SCObjAttrChange{501, {{static_cast<int32_t>(OBJ_ATTR::CREATURE_HP), kI64Min}}});
       },
       "SCObjAttrChange.attrs of object 501: attribute 2 value -9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    c.send(*this);
    EXPECT_EQ(monster->GetVo().hp, 1000);
    EXPECT_TRUE(monster->buff_list().empty());
    EXPECT_EQ(LogCount(c.line), 1u);
  }
  // An object that enters with HP past its maximum is held to it.
  ClearLog();
  SCObjEnter big;
  big.obj_id = 502;
  big.obj_type = static_cast<int>(SceneObjType::Monster);
  big.monster_id = 1001;
  big.pos_x = big.pos_y = 8;
  // HP past max_hp doesn't keep the object out as a bad hit is kept out: it enters, with 5000 in
  // place of the huge value.
  big.hp = kI64Max;
  big.max_hp = 5000;
  Inject(big);
  ASSERT_TRUE(scene().GetObjectByObjId(502));
  EXPECT_EQ(scene().GetObjectByObjId(502)->GetVo().hp, 5000);
  EXPECT_TRUE(LogHas("SCObjEnter hp, max_hp, level of object 502"));
  // The largest legal hit empties the monster's HP.
  Inject(SCAttackOutput{501, int64_t{1} << 53, 0, 0, 0, 0});
  // 1000 less 2^53 is far below zero, so HP stops at 0 instead of going negative.
  EXPECT_EQ(monster->GetVo().hp, 0);
}

TEST_F(FightHostileTest, BuffTimesThatAreNoTimeAreRefusedAndLongOnesCut) {
  // A refused time leaves no buff; one too long is kept at 365 days, 31,536,000 s. 0 means a buff
  // that lasts and is stored as it is. NaN has its own row because it is neither below 0 nor above
  // a limit, so such comparisons alone would let it by.
  struct Case {
    const char* what;
    double time;
    bool kept;
    double stored;
    const char* line;
  } cases[] = {
      {"NaN", std::nan(""), false, 0, "SCAddBuff.buff_time nan of buff 9 on object 501 is no time"},
      {"-inf", -std::numeric_limits<double>::infinity(), false, 0, "SCAddBuff.buff_time -inf of buff 9"},
      {"+inf", std::numeric_limits<double>::infinity(), false, 0, "SCAddBuff.buff_time inf of buff 9"},
      {"a negative time", -1, false, 0, "SCAddBuff.buff_time -1 of buff 9"},
      {"1e300", 1e300, true, 365.0 * 24 * 3600, "SCAddBuff.buff_time 1e+300 of buff 9 cut to"},
      {"a day", 86400, true, 86400, nullptr},
      {"none (lasting)", 0, true, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the buff an earlier row left, which has type 1 as well, or the size check would
    // count an old one. The log is emptied after this, so only the new buff's lines are counted.
    Inject(SCDelBuffByType{501, 1});
    ClearLog();
    Inject(SCAddBuff{501, 9, 1, 1, 50, c.time, 0});
    ASSERT_EQ(monster->buff_list().size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(monster->buff_list().front().buff_time, c.stored);
    }
    if (c.line) {
      EXPECT_EQ(LogCount(c.line), 1u);
    } else {
      EXPECT_FALSE(LogHas("SCAddBuff"));
    }
  }
}

TEST_F(FightHostileTest, HitsAndBuffsOnObjectsThatNeverEnteredAreDroppedWithALine) {
  // Object 999 was never added. In the hit, 501 is in sight but only the other side of it; the
  // object hit decides.
  struct Case {
    const char* what;
    std::function<void(FightHostileTest&)> send;
    const char* msg;
  } cases[] = {
      {"a hit", [](FightHostileTest& t) { t.Inject(SCAttackOutput{999, 10, 0, 501, 0, 0}); }, "SCAttackOutput"},
      {"a buff", [](FightHostileTest& t) { t.Inject(SCAddBuff{999, 9, 1, 1, 50, 5, 0}); }, "SCAddBuff"},
      {"a buff's end", [](FightHostileTest& t) { t.Inject(SCDelBuff{999, 1, 1}); }, "SCDelBuff"},
      {"a buff kind's end", [](FightHostileTest& t) { t.Inject(SCDelBuffByType{999, 1}); }, "SCDelBuffByType"},
      {"a buff value", [](FightHostileTest& t) { t.Inject(SCUpdateBuffValue{999, 9, 3}); }, "SCUpdateBuffValue"},
      {"a dash", [](FightHostileTest& t) { t.Inject(SCChongFeng{999, 3, 3}); }, "SCChongFeng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    c.send(*this);
    // The dot after the name keeps SCDelBuff from matching the line of SCDelBuffByType.
    EXPECT_EQ(LogCount(std::string(c.msg) + ".obj_id 999 not in sight, dropped"), 1u);
    EXPECT_EQ(monster->GetVo().hp, 1000);
    EXPECT_EQ(Tile(monster), std::make_pair(6, 5));
  }
}

TEST_F(FightHostileTest, NamesOverHeadsAreMadeValidUtf8AndCut) {
  struct Case {
    int64_t id;
    // The bytes C0 AF count as one bad sequence, and so does a NUL byte; each becomes one U+FFFD
    // (EF BF BD). The explicit length 3 keeps the NUL, at which a plain literal would end, and "b"
    // stands apart because \xBD followed by b would read as one longer hex escape. The cut is in
    // bytes, 300,000 down to 64; 野狼王 takes 9 and passes unchanged.
    std::string name, shown;
    const char* line;
  } cases[] = {
      {601, "狼\xC0\xAF", "狼\xEF\xBF\xBD", "SCObjEnter.name of object 601 holds 1 invalid UTF-8"},
      {602, std::string("a\0b", 3), "a\xEF\xBF\xBD" "b", "SCObjEnter.name of object 602 holds 1 invalid UTF-8"},
      {603, std::string(300'000, 'x'), std::string(64, 'x'), "SCObjEnter.name of object 603 longer than 64 bytes"},
      {604, "野狼王", "野狼王", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ClearLog();
    SCObjEnter m;
    m.obj_id = c.id;
    m.obj_type = static_cast<int>(SceneObjType::Monster);
    m.monster_id = 1001;
    m.name = c.name;
    m.pos_x = m.pos_y = 3;
    m.hp = m.max_hp = 10;
    Inject(m);
    // A bad name doesn't keep the object out; only the name is changed.
    ASSERT_TRUE(scene().GetObjectByObjId(c.id));
    EXPECT_EQ(scene().GetObjectByObjId(c.id)->GetVo().name, c.shown);
    if (c.line) {
      EXPECT_EQ(LogCount(c.line), 1u);
    } else {
      EXPECT_FALSE(LogHas("SCObjEnter"));
    }
  }
}

}  // namespace
