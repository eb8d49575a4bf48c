#pragma once
// A role's items as the devserver keeps them: the bag, the storage pages with their lock, money
// and bought cells, what the role wears, its recycle settings and recycle task progress, with
// the scripted answers to the item requests. A new role starts with a small bag (a drug, a piece
// of equipment, a choose-one gift, a few materials) and one worn piece. There are no game rules:
// an item is used by lowering its count, a recycled piece simply leaves the bag, pays a fixed
// coin and counts one towards every recycle task, a storage cell costs a fixed gold, and a
// choose-one gift opens into the scripted reward of the chosen index. Using a treasure map
// (item 308 or 310) also counts one dig of the day and answers SCUseTreasureMap with that count.
//
// The storage lock: a password set locks the storage (state 2); the right password unlocks it
// for now (1) until it is locked again; removing the password leaves it open (0). The devserver
// alone judges a password. While locked, nothing moves into or out of the storage. Every lock
// request is answered with the state, changed or not.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/bag_msg.h"

struct CSStorageLockReq;

struct RoleItems {
  // Item ids of the shipped item table.
  static constexpr int kDrugId = 561;       // a healing drug
  static constexpr int kEquipId = 11011;    // a plain weapon
  static constexpr int kGiftId = 610;       // a choose-one box
  static constexpr int kOreId = 604;        // ore, a material
  static constexpr int kGemId = 701;        // a level-1 gem, a material
  static constexpr int kWornId = 11013;     // the helmet the role wears
  static constexpr int kWornSlot = 2;       // the helmet's worn slot
  static constexpr int kBetterPieceId = 11023;   // a helmet better than the worn one
  static constexpr double kBetterPieceDelay = 3;  // seconds after a new role enters the world
  static constexpr int kStoragePages = 5;
  static constexpr int kStorageCells = 45;  // cells of one storage page
  static constexpr int64_t kRecycleCoin = 100;  // coin paid for each recycled piece
  static constexpr int kRecycleTasks = 3;       // the shipped recycle table's tasks
  static constexpr int kMoneyCoin = 1, kMoneyGold = 3;  // storage money kinds
  static constexpr int kNotLocked = 0, kUnlocked = 1, kLocked = 2;
  static constexpr int64_t kStorageGoldMax = 100000000;  // the most gold the storage holds
  static constexpr int64_t kCellPrice = 25;  // gold for each storage cell bought
  // The choose-one gifts: by gift item id, the rewards of choices 1, 2, ... as (item id, count).
  static const std::map<int, std::vector<std::pair<int, int64_t>>>& GiftRewards();

  static constexpr int kTreasureMap = 308, kTreasureMapHigh = 310;
  std::vector<MsgItemRecord> bag;
  int treasure_maps_used = 0;  // today's digs
  std::map<int, std::vector<MsgItemRecord>> storage;  // by page, from 1
  std::map<int, MsgItemRecord> worn;                  // by worn slot
  // The item-equipment list: the item id in each item-equipment slot (seals and the other
  // families), slot s at element s (0: empty). Sent whole after the main role's information;
  // /dev/send changes one slot (SCItemEquipList), and so do the official post's put-on and
  // take-off requests. A new role's list reaches every item-equipment slot (up to the third myth
  // season's last position, 258), as a server's does: the client changes only slots its stored
  // list reaches.
  static constexpr size_t kSealSlots = 259;
  std::vector<int32_t> seal_list = std::vector<int32_t>(kSealSlots, 0);
  // Puts the item into the seal slot, growing the list to reach it (0 empties the slot).
  void SetSeal(int slot, int32_t item_id);
  // Wears the bag record of `series` in the item-equipment slot its item names (nGodDemonType):
  // the bag's SCDeleteOneItem, then SCItemEquipList {slot, item id}; a piece worn there before
  // goes back to the bag. Empty when the bag does not hold the series or its item names no slot.
  std::vector<std::string> PutOnItemEquip(const std::string& assets_dir, int64_t series);
  // Takes off the worn item-equipment piece of `item_id`: SCItemEquipList {slot, 0}, then the
  // bag's SCAddOneItemToBag. Empty when none is worn.
  std::vector<std::string> TookOffItemEquip(int32_t item_id);
  // Takes off every piece of seal group `group` (1 to 5, slots 35 + 5 (group - 1) on).
  std::vector<std::string> TakeOffSealGroup(int group);
  // The item-equipment slot an item names (nGodDemonType); 0 for an item without a row.
  static int ItemSlotOf(const std::string& assets_dir, int item_id);
  std::vector<uint64_t> recycle_settings;             // as the client last sent them
  std::vector<int64_t> recycle_tasks = std::vector<int64_t>(kRecycleTasks, 0);
  std::string storage_password;  // empty: none set
  int storage_lock = kNotLocked;
  int64_t storage_coin = 0, storage_gold = 0;
  int64_t next_series = 0;
  // A new role is handed kBetterPieceId once, kBetterPieceDelay seconds after it enters.
  bool better_piece_due = false;

  // The starting state of a new role; series are made unique per role.
  static RoleItems Starting(int64_t role_id);

  // What the role has that the storage requests draw on: its money and the storage cells open.
  struct Wallet {
    int64_t coin = 0, gold = 0;
    int open_cells = 0;
  };
  // What one request changes: the frames to send back, money to add to the role (negative:
  // taken), the storage cells open after a purchase, and a new auto-recycle word.
  struct Answer {
    std::vector<std::string> frames;
    int64_t coin_gain = 0;
    int64_t gold_gain = 0;
    std::optional<int> open_cells;
    std::optional<int64_t> auto_recycle;
  };
  // The answer to an item request; nullopt when `name` is none of them.
  std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, const Wallet& wallet);
  // The lock request, from the decoded message itself: the recorded fields hide the passwords.
  Answer Lock(const CSStorageLockReq& req);
  // Puts bag item `series` on in worn slot `slot` (what was worn there goes back to the bag),
  // or, without a series, takes slot `slot` off into the bag. Empty when nothing changes.
  std::vector<std::string> Wear(int slot, std::optional<int64_t> series);

  // The wear request of the bag piece `series`: it goes to the worn slot of its item row (the
  // plain sets, hand_pos 1 putting a bracelet or ring on the right; a collection piece at the
  // collection slot of its position code). Empty when refused.
  std::vector<std::string> FitOut(const std::string& assets_dir, int64_t series, int hand_pos);
  // Composes `count` times the recipe at (type, suit, position) of the shipped compose table:
  // its item consumes leave the bag, its first award arrives. Empty when the bag lacks them.
  std::vector<std::string> Compose(const std::string& assets_dir, int type, int suit, int pos, int count);

  // A new item in the bag (a picked-up drop; bound with bind 1): its SCAddOneItemToBag.
  std::vector<std::string> AddItem(int item_id, int64_t num, int bind = 0);
  // Takes one item of `item_id` out of the bag: its SCItemChangeNum or SCDeleteOneItem. Empty
  // when the bag holds none.
  std::vector<std::string> TakeOne(int item_id);

  // Takes the bag record of `series` out whole (a piece put on elsewhere): its SCDeleteOneItem
  // into `frames`. None when the bag does not hold it.
  std::optional<MsgItemRecord> TakeSeries(int64_t series, std::vector<std::string>& frames);
  // Takes `count` of the stack `series` out of the bag (an auction listing): its SCItemChangeNum,
  // or its SCDeleteOneItem when the whole stack goes. Empty when the bag holds fewer.
  std::vector<std::string> TakeCount(int64_t series, int64_t count);
  // Puts a record back into the bag as it is (a piece taken off): its SCAddOneItemToBag.
  std::vector<std::string> PutBack(MsgItemRecord record);
  // The item table's type of an item; 0 for an item without a row.
  static int ItemTypeOf(const std::string& assets_dir, int item_id);

  // Destroys the bag records of the series (a decomposition): their SCDeleteOneItem, in the
  // order given. A series the bag does not hold is skipped with a log line.
  std::vector<std::string> Destroy(const std::vector<int64_t>& series);

  // The bag in two pages (one when it holds fewer than two records).
  std::vector<std::string> BagListFrames() const;
  std::string StorageListFrame(int page) const;
  std::string WornListFrame() const;
  std::string SealListFrame() const;
  std::string RecycleSettingFrame() const;
  std::string RecycleTaskFrame() const;
  std::string StorageLockFrame() const;
  std::string StorageMoneyFrame() const;
};
