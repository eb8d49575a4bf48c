#pragma once
// HandBookData: the card book's model. It keeps the card levels the server pushes
// (SCHandBookInfo), the card record the upgrade window shows and the card table
// (BossImageCardConfig with BossImageCardConfig2's keys laid over it when the model is made),
// and derives every figure the windows show from them. The table itself is never changed.
//
// A card of type T and card index i stands at level L; a card the server has not named stands
// at 0. Its row at L is imageCardT[i x 10000 + L] (for level 0 the level-1 row stands in); a
// level above 0 without a row gives no record, no attributes and no upgrade. A suit is complete
// when each of its cards stands above 0.
//
// Reminders: before the first card message (no levels of type 1) every count is 0. A card
// counts when the row of its next level exists and the bag and the role's currencies hold
// every cost of it; a type counts its suits' cards in suit order (a card in two suits counts
// twice); the book sums the types 1 to the length of indexToCard.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/hand_book_table.h"
#include "game/common/role_attr_format.h"

namespace RemindName {
// On while a card of the book can be activated or raised.
inline constexpr const char* HandBook = "HandBook";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon's group: the card book's one reminder.
inline constexpr const char* HandBookGroup = "HandBookGroup";
}  // namespace RemindGroupName

// A card slot of a suit: a real card (isLock true) with a copy of its row at its level, or an
// empty slot (isLock false, nothing else).
struct HandBookCardInfo {
  BossImageCardRow row;
  std::string name;  // the first cost entry's item name
  int quality = 0;   // that item's showQuality
  int level = 0;
  int type = 0;
  int cardIndex = 0;
  int cardId = 0;  // the first cost entry's item id (the card's picture)
  bool isLock = false;
};

struct HandBookSuitInfo {
  BossImageCardSuit cfg;
  std::string name;      // suitNameList[type][position]
  int suitIndex = 0;     // the suit's position in suitCfgN, from 1
  struct Info {
    std::vector<HandBookCardInfo> cardInfoList;  // the suit's cards, then empty slots: four
  } info;
  int maxNum = 0;        // cards of the suit
  int activeNum = 0;     // of them above level 0
  bool isActive = false; // all of them
  int type = 0;
  // Whether the suit's bonus is percentages on its cards (attrAdd) rather than flat attributes.
  bool IsPercent() const { return cfg.attrAdd && !cfg.attrAdd->empty(); }
};

// A bonus row of the upgrade window.
struct HandBookAddRow {
  int lockLevel = 0;
  bool active = false;
  AttrEntry attr;
};

class HandBookData : public Singleton<HandBookData> {
 public:
  static constexpr int kTypes = BossImageCardTable::kTypes;
  static constexpr int kSuitSlots = 4;

  HandBookData();
  HandBookData(const HandBookData&) = delete;
  HandBookData& operator=(const HandBookData&) = delete;

  // ---- levels
  int GetCardLevel(int type, int card_index) const;
  // Each type the message carries replaces that type's levels; the others keep theirs.
  void setCardLevelList(const std::map<int32_t, std::vector<int32_t>>& cardList);
  const std::map<int, std::vector<int>>& GetCardListLevel() const { return cardListLevel; }
  // Whether a card message has arrived (the level map has type 1).
  bool HasCardInfo() const { return cardListLevel.count(1) > 0; }

  // ---- records
  std::optional<HandBookCardInfo> GetCardCfg(int type, int card_index, int level) const;
  std::vector<HandBookSuitInfo> GetSuitCfg(int type) const;

  // ---- attributes
  AttrList GetCardShowAttr(int type, int card_index, int level) const;
  AttrList GetNextCardShowAttr(int type, int card_index, int level) const;
  AttrListF GetCardAttr(int type, int card_index, int level) const;
  bool GetIsActive(int type, int card_index) const;
  bool GetIsActiveBySuitIndex(int type, int suit_index) const;
  std::vector<HandBookAddRow> GetAddAttrShow(int type, int card_index, int level) const;
  AttrList GetSuitAttr(int type, int suit_index) const;
  AttrListF GetAllCardAttr() const;
  static AttrShowList GetAttrShow(const AttrList& list);

  // ---- the selected card
  void setCardData(std::optional<HandBookCardInfo> info) { selectCardInfo = std::move(info); }
  const std::optional<HandBookCardInfo>& getCardData() const { return selectCardInfo; }
  void refreshCardData();

  // ---- reminders
  bool IsCardUpgradable(int type, int card_index) const;
  int GetRemindNumByCard(int type, int card_index) const;
  int GetRemindNumByIndex(int type) const;
  int GetRemindNum() const;

  // What the player holds toward a cost entry: the role's amount of a currency (id 0), else the
  // bag count of the item, bound and unbound together.
  static int64_t HeldOf(const ConsumeEntry& entry);

  const BossImageCardTable& GetTable() const { return bossImageCardConfig; }

 private:
  const BossImageCardRow* Row(int type, int card_index, int level) const;
  bool SuitComplete(int type, const std::vector<int32_t>& index_list) const;

  std::map<int, std::vector<int>> cardListLevel;
  std::optional<HandBookCardInfo> selectCardInfo;
  BossImageCardTable bossImageCardConfig;
};
