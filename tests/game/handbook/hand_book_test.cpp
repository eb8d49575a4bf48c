// The card book's model and controller over the host's small table: levels and their messages,
// card and suit records, shown, next and effective attributes, bonus rows, totals, the
// upgradable test and the reminders, the overlay table, bag changes, and what bad levels give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand_book_host.h"
#include "runtime/remind/remind_manager.h"

namespace {

// Makes the controller in SetUp, over the host's table alone. A test that needs a second table
// can't use this fixture, because the table has to be installed before the controller exists.
class HandBook : public HandBookHost {
 protected:
  void SetUp() override { MakeCtrl(); }
  // Turns attribute lists into type and value pairs, so that a whole list, order included,
  // compares in one EXPECT_EQ. This overload takes the computed lists with fractional values, the
  // one below the table's whole numbers.
  static std::vector<std::pair<int, double>> Pairs(const AttrListF& list) {
    std::vector<std::pair<int, double>> out;
    for (const AttrEntryF& a : list) out.emplace_back(a.type, a.value);
    return out;
  }
  static std::vector<std::pair<int, int>> Pairs(const AttrList& list) {
    std::vector<std::pair<int, int>> out;
    for (const AttrEntry& a : list) out.emplace_back(a.type, a.value);
    return out;
  }
  // Goes through DoRemind, so a test can ask for a new count where no message or bag change has
  // come. The tests that read GetRemind instead check that the count was already brought up to
  // date by an event.
  int HudCount() { return reminds().DoRemind(RemindName::HandBook); }
};

// Holding the costs is not enough for a dot: card 1 needs 1 item and 100 coin for level 1 and the
// role has 5 and 10000, yet each reminder stays 0 until a level message has arrived.
TEST_F(HandBook, BeforeAnyMessageEveryCardIsAtZeroAndEveryDotIsOff) {
  SetBag({{Card(1, 1), 5}});
  SetCoin(10000);
  Frame();
  EXPECT_EQ(data().GetCardLevel(1, 1), 0);
  EXPECT_TRUE(data().GetAllCardAttr().empty());
  EXPECT_TRUE(data().IsCardUpgradable(1, 1)) << "the costs are held";
  EXPECT_EQ(data().GetRemindNumByCard(1, 1), 0);
  EXPECT_EQ(data().GetRemindNumByIndex(1), 0);
  EXPECT_EQ(data().GetRemindNum(), 0);
  EXPECT_EQ(HudCount(), 0);
  // The first message lights it.
  Levels({{1, {}}});
  // An empty list is enough. Card 1 reads as level 0, and its level 1 cost is held.
  EXPECT_EQ(data().GetRemindNumByCard(1, 1), 1);
  EXPECT_EQ(reminds().GetRemind(RemindName::HandBook), 1);
}

TEST_F(HandBook, AMessageReplacesOnlyTheTypesItCarries) {
  Levels({{1, {1, 2, 3}}, {3, {1}}});
  Levels({{3, {0}}});
  EXPECT_EQ(data().GetCardLevel(1, 2), 2);
  EXPECT_EQ(data().GetCardLevel(3, 1), 0);
  Levels({{1, {1}}});
  EXPECT_EQ(data().GetCardLevel(1, 1), 1);
  // The new list has one entry, so card 3 lies past its end and reads as level 0 instead of
  // keeping its old 3.
  EXPECT_EQ(data().GetCardLevel(1, 3), 0) << "type 1's list was replaced whole";
  EXPECT_EQ(data().GetCardLevel(7, 1), 0) << "a type without a list";
}

// The table has no level 0 row, so the record borrows the level 1 row while its own level stays 0.
// The shown and effective attributes keep that row's types with zero values, which lets a window
// list them before the card is owned.
TEST_F(HandBook, ALevelZeroCardStandsOnItsLevelOneRowWithZeroValues) {
  Levels({{1, {0}}});
  const std::optional<HandBookCardInfo> card = data().GetCardCfg(1, 1, 0);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->level, 0);
  EXPECT_EQ(card->cardId, Card(1, 1));
  EXPECT_EQ(card->name, "卡牌");
  EXPECT_EQ(card->quality, 2);
  // Despite its name, isLock is true here for a card that exists; the suit test below finds it
  // false only in the padding slots.
  EXPECT_TRUE(card->isLock);
  EXPECT_EQ(Pairs(card->row.attr), (std::vector<std::pair<int, int>>{{kLife, 100}, {kAttack, 10}})) << "the level-1 row";
  EXPECT_EQ(Pairs(data().GetCardShowAttr(1, 1, 0)), (std::vector<std::pair<int, int>>{{kLife, 0}, {kAttack, 0}}));
  EXPECT_EQ(Pairs(data().GetNextCardShowAttr(1, 1, 0)), (std::vector<std::pair<int, int>>{{kLife, 100}, {kAttack, 10}}));
  EXPECT_EQ(Pairs(data().GetCardAttr(1, 1, 0)), (std::vector<std::pair<int, double>>{{kLife, 0}, {kAttack, 0}}));
  // The totals leave the table as it was.
  EXPECT_TRUE(data().GetAllCardAttr().empty());
  EXPECT_EQ(Pairs(data().GetCardShowAttr(1, 1, 1)), (std::vector<std::pair<int, int>>{{kLife, 100}, {kAttack, 10}}));
  // The next attributes are the gain over the present level, not the next level's values. From
  // level 0 the gain is the whole level 1 row, 100 and 10.
  EXPECT_EQ(Pairs(data().GetNextCardShowAttr(1, 1, 1)), (std::vector<std::pair<int, int>>{{kLife, 100}, {kAttack, 10}}))
      << "level 1 to 2: 100 -> 200 life, 10 -> 20 attack";
}

// Items and coin are far above any cost in the table, so only the missing level 4 row can be what
// refuses the upgrade.
TEST_F(HandBook, ATopLevelCardHasNoNextRowCostGainOrDot) {
  SetBag({{Card(1, 1), 50}});
  SetCoin(100000);
  Levels({{1, {3}}});
  EXPECT_FALSE(data().GetCardCfg(1, 1, 4));
  EXPECT_TRUE(data().GetNextCardShowAttr(1, 1, 3).empty());
  EXPECT_FALSE(data().IsCardUpgradable(1, 1));
  EXPECT_EQ(data().GetRemindNumByCard(1, 1), 0);
}

// Levels 1, 0, 2, 1, 0 split by suit: cards 1 to 3 give two active of three, cards 4 and 5 one of
// two, so neither suit is complete. Each record still has four slots, and the real column says
// which of them hold a card.
TEST_F(HandBook, SuitRecordsHoldFourSlotsPaddedWithEmptyOnes) {
  Levels({{1, {1, 0, 2, 1, 0}}});
  const std::vector<HandBookSuitInfo> suits = data().GetSuitCfg(1);
  ASSERT_EQ(suits.size(), 2u);
  struct Case {
    size_t suit;
    int max_num, active_num;
    bool active;
    std::vector<bool> real;
  };
  const Case cases[] = {{0, 3, 2, false, {true, true, true, false}}, {1, 2, 1, false, {true, true, false, false}}};
  for (const Case& c : cases) {
    const HandBookSuitInfo& s = suits[c.suit];
    EXPECT_EQ(s.maxNum, c.max_num) << c.suit;
    EXPECT_EQ(s.activeNum, c.active_num) << c.suit;
    EXPECT_EQ(s.isActive, c.active) << c.suit;
    ASSERT_EQ(s.info.cardInfoList.size(), 4u);
    // The card at level 0 in slot 1 must read true as well, so the flag separates cards from
    // padding, not owned from unowned.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.info.cardInfoList[i].isLock, c.real[i]) << c.suit << " slot " << i;
    EXPECT_EQ(s.suitIndex, static_cast<int>(c.suit) + 1);
  }
  EXPECT_EQ(suits[0].info.cardInfoList[2].level, 2);
  EXPECT_EQ(suits[0].name, "初识图鉴");
  // Suit 1 fills only the flat list of its table entry and suit 2 only the percentage list.
  EXPECT_FALSE(suits[0].IsPercent());
  EXPECT_TRUE(suits[1].IsPercent());
}

TEST_F(HandBook, ACompleteSuitsPercentageAddsToItsCardsOwnBonus) {
  // Card 4 at level 2: life 200 with its own 5 %; suit 2 adds 10 % while cards 4 and 5 are active.
  struct Case {
    int card5;
    double life;
  };
  for (const Case c : {Case{1, 230}, Case{0, 210}}) {
    Levels({{1, {0, 0, 0, 2, c.card5}}});
    const AttrListF attrs = data().GetCardAttr(1, 4, 2);
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_DOUBLE_EQ(attrs[0].value, c.life) << "card 5 at " << c.card5;
    EXPECT_DOUBLE_EQ(attrs[1].value, 20) << "no attack bonus below level 3";
    // Card 4 is at level 2 in both cases, so GetIsActive follows the completeness of its suit and
    // not its own level.
    EXPECT_EQ(data().GetIsActive(1, 4), c.card5 > 0);
    EXPECT_EQ(data().GetIsActiveBySuitIndex(1, 2), c.card5 > 0);
  }
  // The loop ended with card 5 at 0 and cards 1 to 3 at 0, so both suits are incomplete here.
  // GetSuitAttr still returns their configured lists.
  EXPECT_EQ(Pairs(data().GetSuitAttr(1, 2)), (std::vector<std::pair<int, int>>{{kLife, 10}})) << "a percentage suit's list";
  EXPECT_EQ(Pairs(data().GetSuitAttr(1, 1)), (std::vector<std::pair<int, int>>{{kLife, 100}, {kAttack, 50}}));
}

TEST_F(HandBook, TotalsAddFlatSuitsAndKeepWholePartsAboveZeroByType) {
  // Cards 1-3 at 1 (suit 1 complete: life 100, attack 50) and type 3's card: 10 life + 27 %.
  Levels({{1, {1, 1, 1}}, {3, {1}}});
  // Life is 3 cards of 100, the suit's flat 100 and 12 from type 3's 12.7; attack is 3 times 10
  // and the suit's 50.
  EXPECT_EQ(Pairs(data().GetAllCardAttr()), (std::vector<std::pair<int, double>>{{kLife, 300 + 100 + 12}, {kAttack, 30 + 50}}));
  // Only type 3: 12.7 life shows as 12; the attack of nothing is left out.
  Levels({{1, {}}, {3, {1}}});
  // Type 1 has to be sent as an empty list to clear it, since a message leaves the types it
  // doesn't carry alone.
  EXPECT_EQ(Pairs(data().GetAllCardAttr()), (std::vector<std::pair<int, double>>{{kLife, 12}}));
}

TEST_F(HandBook, AMissingTypeNoLongerHidesTheTypesAfterIt) {
  // No list for type 2: the walk over the stored types still reaches type 3.
  Levels({{1, {1}}, {3, {1}}});
  EXPECT_EQ(Pairs(data().GetAllCardAttr()), (std::vector<std::pair<int, double>>{{kLife, 100 + 12}, {kAttack, 10}}));
}

// Two rows come back at each level, even at 0 and 1 whose own row has no bonus, because the list
// is taken from the row at the last lock level, 3. A row is active once the card's level reaches
// its lockLevel.
TEST_F(HandBook, BonusRowsUnlockAtTheirLevels) {
  struct Case {
    int level;
    std::vector<bool> active;
  };
  for (const Case& c : {Case{0, {false, false}}, Case{1, {false, false}}, Case{2, {true, false}}, Case{3, {true, true}}}) {
    const std::vector<HandBookAddRow> rows = data().GetAddAttrShow(1, 1, c.level);
    ASSERT_EQ(rows.size(), 2u) << c.level;
    EXPECT_EQ(rows[0].lockLevel, 2);
    EXPECT_EQ(rows[1].lockLevel, 3);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(rows[i].active, c.active[i]) << c.level << " row " << i;
    EXPECT_EQ(rows[0].attr.type, kLife);
    EXPECT_EQ(rows[1].attr.type, kAttack);
    EXPECT_EQ(rows[1].attr.value, 5);
  }
  // Type 3's card has a bonus on its level 1 row but no level 3 row, so there is nothing to list.
  EXPECT_TRUE(data().GetAddAttrShow(3, 1, 1).empty()) << "no row at the last lock level";
}

TEST_F(HandBook, TheUpgradeTestCountsItemsAndTheRolesCurrency) {
  Levels({{1, {0}}});
  struct Case {
    int items;
    int64_t coin;
    bool upgradable;
  };
  // The card is at level 0 and needs 1 item and 100 coin. The cases sit on both edges: exactly
  // enough, one coin short, no item, and items to spare.
  const Case cases[] = {{1, 100, true}, {1, 99, false}, {0, 1000, false}, {3, 100, true}};
  for (const Case& c : cases) {
    SetBag(c.items ? std::vector<std::pair<int, int>>{{Card(1, 1), c.items}} : std::vector<std::pair<int, int>>{});
    SetCoin(c.coin);
    Frame();
    EXPECT_EQ(data().IsCardUpgradable(1, 1), c.upgradable) << c.items << " items, " << c.coin << " coin";
  }
  // A card listed in two suits counts twice; here each counts once.
  SetBag({{Card(1, 1), 1}, {Card(1, 4), 1}});
  Frame();
  // The coin is still 100 from the last case, which pays for one card only. Both count all the
  // same, because each card is tested against the full purse by itself.
  EXPECT_EQ(data().GetRemindNumByIndex(1), 2);
  EXPECT_EQ(data().GetRemindNum(), 2);
}

TEST_F(HandBook, TheReminderIsOffWhileTheGateRefusesTheWindow) {
  SetBag({{Card(1, 1), 1}});
  SetCoin(100);
  Levels({{1, {}}});
  EXPECT_EQ(HudCount(), 1);
  // The gate refuses this one window and lets the others through.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int>, bool) {
    return CanShowResult{view != ViewName::HandBookView, ""};
  });
  EXPECT_EQ(HudCount(), 0);
  // The model's own count doesn't ask the gate; only the reminder registered for the HUD is
  // silenced.
  EXPECT_EQ(data().GetRemindNum(), 1);
  // The view manager is reached through a global instance, so the gate is taken out before the
  // test ends. The checks above are EXPECTs, which don't return early, so this line is reached
  // even when one fails.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(HandBook, EveryBagChangeRecountsRemovalsAndReloadsToo) {
  SetBag({{Card(1, 1), 1}});
  SetCoin(100);
  Levels({{1, {}}});
  // An ASSERT, because the drops to 0 below would prove nothing if the reminder had never been
  // lit.
  ASSERT_EQ(reminds().GetRemind(RemindName::HandBook), 1);
  // Removes the card by its series, so this relies on SetBag numbering its first item 501.
  items().DeleteOneItem(501);
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::HandBook), 0) << "the cost left the bag";
  items().AddOneItem(Rec(Card(1, 1), 1, 0, 777));
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::HandBook), 1);
  SetBag({});
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::HandBook), 0) << "a whole-list load";
}

// Level 9 has no row in the table. The lookups must come back empty instead of falling back to the
// top row, and the held items and coin rule out the cost as the reason for the refusal.
TEST_F(HandBook, ALevelAboveTheTopGivesNoRecordNoAttributesAndNoUpgrade) {
  SetBag({{Card(1, 1), 50}});
  SetCoin(100000);
  Levels({{1, {9, 1, 1}}});
  EXPECT_FALSE(data().GetCardCfg(1, 1, 9));
  EXPECT_TRUE(data().GetCardShowAttr(1, 1, 9).empty());
  EXPECT_TRUE(data().GetCardAttr(1, 1, 9).empty());
  EXPECT_TRUE(data().GetNextCardShowAttr(1, 1, 9).empty());
  EXPECT_FALSE(data().IsCardUpgradable(1, 1));
  EXPECT_FALSE(data().GetIsActive(1, 1)) << "its own row is missing";
  // Its suit still counts it active (level above 0) and the other two cards give their values.
  EXPECT_EQ(Pairs(data().GetAllCardAttr()), (std::vector<std::pair<int, double>>{{kLife, 200 + 100}, {kAttack, 20 + 50}}));
}

// The selected record was taken at level 1. The message must refresh it in place, keeping the same
// card index, without the test selecting the card again.
TEST_F(HandBook, TheSelectedCardFollowsItsLevel) {
  Levels({{1, {0, 1}}});
  data().setCardData(data().GetCardCfg(1, 2, 1));
  Levels({{1, {0, 2}}});
  ASSERT_TRUE(data().getCardData());
  EXPECT_EQ(data().getCardData()->level, 2);
  EXPECT_EQ(data().getCardData()->cardIndex, 2);
}

// No levels, items or coin are set up, and the request still goes out with the numbers it was
// given.
TEST_F(HandBook, TheRequestCarriesTypeAndIndexUnchecked) {
  HandBookCtrl::CSHandBookUpgradeReq(1, 3);
  Frame();
  const auto sent = Sent<CSHandBookUpgradeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nType, 1);
  EXPECT_EQ(sent[0].nIndex, 3);
}

// Has no SetUp of its own, so the test body can install the second table before it calls MakeCtrl.
class HandBookOverlay : public HandBookHost {};

// The merge works key by key: the overlay fills only imageCard2, so that map is replaced whole
// while imageCard1 and suitCfg2 still come from the first table.
TEST_F(HandBookOverlay, TheSecondTableReplacesWholeKeys) {
  BossImageCardTable overlay;
  BossImageCardRow row;
  row.consume = {ConsumeEntry{0, Card(2, 1), 1, std::nullopt}};
  row.attr = {AttrEntry{kLife, 999, {}}};
  row.indexList = {1};
  row.suitIndex = 1;
  overlay.imageCard2 = BossImageCardRows{{1 * BossImageCardTable::kLevelKey + 1, row}};
  BossImageCardConfig2 = std::make_shared<const BossImageCardTable>(overlay);
  MakeCtrl();
  EXPECT_EQ(data().GetCardShowAttr(2, 1, 1).front().value, 999);
  EXPECT_EQ(data().GetCardShowAttr(1, 1, 1).front().value, 100) << "keys it leaves out stay";
  EXPECT_TRUE(data().GetTable().suitCfg2.has_value());
  // The merged table must be a separate copy. The first one is shared and const, and its type 2
  // card still gives life 1 rather than 999.
  EXPECT_EQ(BossImageCardConfig->imageCard2->begin()->second.attr.front().value, 1) << "the loaded table is untouched";
}

}  // namespace
