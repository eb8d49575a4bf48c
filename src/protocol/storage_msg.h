#pragma once
// Storage: the role's storage pages, their cells, the storage money and the password lock.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSStorageListReq = 3016,
  CSMoveItemToStorageFromBag = 3017,
  CSMoveItemToBagFromStorage = 3018,
  CSRemoveStorageItem = 3019,
  CSStorageRentInfoReq = 3020,
  CSStorageLockReq = 3021,
  CSStorageLockTypeReq = 3022,
  CSStorageMoneyReq = 3023,
  CSStorageBuyCell = 3024,
  SCStorageList = 3107,
  SCStorageAddItem = 3108,
  SCStorageRemoveItem = 3109,
  SCStorageDeadline = 3110,
  SCStoragRentInfo = 3111,
  SCStoragItemNumchange = 3112,
  SCStoragLockType = 3113,
  SCStoragMoney = 3114,
};
}  // namespace msg_type

// ---- requests ----

// Asks for storage page storage_id (from 1).
struct CSStorageListReq {
  MSG_CLASS(CSStorageListReq)
  int32_t storage_id = 1;
  FIELDS(storage_id)
};

// Moves a bag item to storage page storage_id (the page of the first free cell).
struct CSMoveItemToStorageFromBag {
  MSG_CLASS(CSMoveItemToStorageFromBag)
  int32_t storage_id = 0;
  int64_t item_series = 0;
  FIELDS(storage_id, item_series)
};

// Moves a stored item of page storage_id back to the bag.
struct CSMoveItemToBagFromStorage {
  MSG_CLASS(CSMoveItemToBagFromStorage)
  int32_t storage_id = 0;
  int64_t item_series = 0;
  FIELDS(storage_id, item_series)
};

struct CSRemoveStorageItem {
  MSG_CLASS(CSRemoveStorageItem)
  int32_t storage_id = 0;
  int64_t item_series = 0;
  FIELDS(storage_id, item_series)
};

struct CSStorageRentInfoReq {
  MSG_CLASS(CSStorageRentInfoReq)
  NO_FIELDS()
};

// The storage lock: req_type 1 unlocks for now, 2 locks again, 3 sets a password, 4 changes it
// (password the old one, n_password the new one), 5 removes it. The passwords are texts; a
// password the operation does not use goes out as the empty text. A dump shows them masked.
struct CSStorageLockReq {
  MSG_CLASS(CSStorageLockReq)
  int32_t req_type = 0;
  std::string password;
  std::string n_password;
  FIELDS(req_type, password, n_password)
  static constexpr std::array<std::string_view, 2> kMaskedFields{"password", "n_password"};
};

struct CSStorageLockTypeReq {
  MSG_CLASS(CSStorageLockTypeReq)
  NO_FIELDS()
};

// type 1 deposits, 2 withdraws; money_type 1 coin, 3 gold.
struct CSStorageMoneyReq {
  MSG_CLASS(CSStorageMoneyReq)
  int32_t type = 0;
  int32_t money_type = 0;
  int64_t money_num = 0;
  FIELDS(type, money_type, money_num)
};

// Buys the storage cells up to cell number cell_id (from 1).
struct CSStorageBuyCell {
  MSG_CLASS(CSStorageBuyCell)
  int32_t cell_id = 0;
  FIELDS(cell_id)
};

// ---- server messages ----

// Page storage_id's records, in cell order.
struct SCStorageList {
  MSG_CLASS(SCStorageList)
  int32_t storage_id = 1;
  std::vector<MsgItemRecord> storage_list;
  FIELDS(storage_id, storage_list)
};

// A record stored on page storage_id (the message names no cell).
struct SCStorageAddItem {
  MSG_CLASS(SCStorageAddItem)
  int32_t storage_id = 0;
  MsgItemRecord item;
  FIELDS(storage_id, item)
};

struct SCStorageRemoveItem {
  MSG_CLASS(SCStorageRemoveItem)
  int32_t storage_id = 0;
  int64_t item_series = 0;
  FIELDS(storage_id, item_series)
};

struct SCStorageDeadline {
  MSG_CLASS(SCStorageDeadline)
  NO_FIELDS()
};

struct SCStoragRentInfo {
  MSG_CLASS(SCStoragRentInfo)
  NO_FIELDS()
};

// item_change_num: the stored record's new count.
struct SCStoragItemNumchange {
  MSG_CLASS(SCStoragItemNumchange)
  int32_t storage_id = 0;
  int64_t series = 0;
  int64_t item_change_num = 0;
  FIELDS(storage_id, series, item_change_num)
};

// lock_type: 0 no password, 1 unlocked for now, 2 locked.
struct SCStoragLockType {
  MSG_CLASS(SCStoragLockType)
  int32_t lock_type = 0;
  FIELDS(lock_type)
};

struct SCStoragMoney {
  MSG_CLASS(SCStoragMoney)
  int64_t gold_val = 0;
  int64_t coin_val = 0;
  FIELDS(gold_val, coin_val)
};

// The messages of this header, each named once: storage_msg.cpp registers them and storage_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define STORAGE_MESSAGES(X) \
  X(CSStorageListReq) X(CSMoveItemToStorageFromBag) X(CSMoveItemToBagFromStorage) X(CSRemoveStorageItem) \
  X(CSStorageRentInfoReq) X(CSStorageLockReq) X(CSStorageLockTypeReq) X(CSStorageMoneyReq) X(CSStorageBuyCell) \
  X(SCStorageList) X(SCStorageAddItem) X(SCStorageRemoveItem) X(SCStorageDeadline) X(SCStoragRentInfo) \
  X(SCStoragItemNumchange) X(SCStoragLockType) X(SCStoragMoney)
STORAGE_MESSAGES(MSG_CODEC_EXTERN)
