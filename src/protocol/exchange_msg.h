#pragma once
// Face-to-face trade: one player asks another to trade by name; the server runs the trade and
// tells each side what the other offered, each side's lock and the end. The client mirrors: an
// offer shows only once the server accepted it, and the bags change only through the bag
// messages. The server also sends the account's test flag here.
#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // trading and player lookup: the face-to-face trade's block
  CSExchangeReq = 5201,
  CSRespondExchangeReq = 5202,
  CSAddExchangeItemReq = 5203,
  CSChangeExchangeMoneyNumberReq = 5204,
  CSLockingExchangeReq = 5205,
  CSCancleExchangeReq = 5206,
  CSSureExchangeReq = 5207,
  SCSendExchangereq = 5251,
  SCExchangeRefuse = 5252,
  SCBeginExchange = 5253,
  SCSelfInputItemResult = 5254,
  SCOppositeInputItem = 5255,
  SCMyChangeExchangeMoneyResult = 5256,
  SCOppositeChangeExchangeMoneyResult = 5257,
  SCExchanLockStateChangeResult = 5258,
  SCCancleExchange = 5259,
  SCExchangeNotLock = 5260,
  SCExchangeComplete = 5261,
  SCTestAccountsFlag = 5262,
};
}  // namespace msg_type

// ---- requests ----

// role_name: the player asked to trade; the server resolves the name.
struct CSExchangeReq {
  MSG_CLASS(CSExchangeReq)
  std::string role_name;
  FIELDS(role_name)
};

// role_id: the requester's role id; bool_accept: 1 accept, 0 refuse.
struct CSRespondExchangeReq {
  MSG_CLASS(CSRespondExchangeReq)
  int64_t role_id = 0;
  int32_t bool_accept = 0;
  FIELDS(role_id, bool_accept)
};

// serial: the series of the own bag item put into the trade.
struct CSAddExchangeItemReq {
  MSG_CLASS(CSAddExchangeItemReq)
  int64_t serial = 0;
  FIELDS(serial)
};

// money_number: the own offered amount; money_type: its money kind (MoneyType, 3 gold).
struct CSChangeExchangeMoneyNumberReq {
  MSG_CLASS(CSChangeExchangeMoneyNumberReq)
  int64_t money_number = 0;
  int32_t money_type = 0;
  FIELDS(money_number, money_type)
};

// Locks the own side of the trade.
struct CSLockingExchangeReq {
  MSG_CLASS(CSLockingExchangeReq)
  NO_FIELDS()
};

// bool_exchange: 0 from every caller of the client (a cancel, also the one after a completion).
struct CSCancleExchangeReq {
  MSG_CLASS(CSCancleExchangeReq)
  int32_t bool_exchange = 0;
  FIELDS(bool_exchange)
};

// Confirms the locked trade.
struct CSSureExchangeReq {
  MSG_CLASS(CSSureExchangeReq)
  NO_FIELDS()
};

// ---- server messages ----

// Another player asks to trade. role_entity_id: the asker's role id (absent: the request is
// kept, but its answers send nothing); my_name: the asker's name (player text).
struct SCSendExchangereq {
  MSG_CLASS(SCSendExchangereq)
  std::optional<int64_t> role_entity_id;
  std::string my_name;
  FIELDS(role_entity_id, my_name)
};

// The asked player refused the own request.
struct SCExchangeRefuse {
  MSG_CLASS(SCExchangeRefuse)
  NO_FIELDS()
};

// A trade starts. opposite_role_id, opposite_name, opposite_lev: the partner's role id, name
// (player text) and level; each may be absent.
struct SCBeginExchange {
  MSG_CLASS(SCBeginExchange)
  std::optional<int64_t> opposite_role_id;
  std::optional<std::string> opposite_name;
  std::optional<int32_t> opposite_lev;
  FIELDS(opposite_role_id, opposite_name, opposite_lev)
};

// The answer to the own item. is_add_succe: 1 accepted, anything else refused; serial: the
// item's series.
struct SCSelfInputItemResult {
  MSG_CLASS(SCSelfInputItemResult)
  int32_t is_add_succe = 0;
  int64_t serial = 0;
  FIELDS(is_add_succe, serial)
};

// item: the record the partner put into the trade (absent: nothing added).
struct SCOppositeInputItem {
  MSG_CLASS(SCOppositeInputItem)
  std::optional<MsgItemRecord> item;
  FIELDS(item)
};

// The answer to the own amount. bool_success: 1 accepted; money_number: the amount;
// money_type: its money kind.
struct SCMyChangeExchangeMoneyResult {
  MSG_CLASS(SCMyChangeExchangeMoneyResult)
  int32_t bool_success = 0;
  int64_t money_number = 0;
  int32_t money_type = 0;
  FIELDS(bool_success, money_number, money_type)
};

// The partner's amount: money_number and its money kind money_type.
struct SCOppositeChangeExchangeMoneyResult {
  MSG_CLASS(SCOppositeChangeExchangeMoneyResult)
  int64_t money_number = 0;
  int32_t money_type = 0;
  FIELDS(money_number, money_type)
};

// The lock flags seen from the receiver: myself_locking the own side, opposite_locking the
// partner's (1 locked, 0 not).
struct SCExchanLockStateChangeResult {
  MSG_CLASS(SCExchanLockStateChangeResult)
  int32_t myself_locking = 0;
  int32_t opposite_locking = 0;
  FIELDS(myself_locking, opposite_locking)
};

// The trade is over (cancelled by either side, or closed after a completion).
struct SCCancleExchange {
  MSG_CLASS(SCCancleExchange)
  NO_FIELDS()
};

// The own side's lock state as the server holds it: locking_state 0 not locked, 1 locked.
struct SCExchangeNotLock {
  MSG_CLASS(SCExchangeNotLock)
  int32_t locking_state = 0;
  FIELDS(locking_state)
};

// The trade went through: both offers changed hands (the bag messages carry the items).
struct SCExchangeComplete {
  MSG_CLASS(SCExchangeComplete)
  NO_FIELDS()
};

// isTestAccount: 1 when the account is a test account.
struct SCTestAccountsFlag {
  MSG_CLASS(SCTestAccountsFlag)
  int32_t isTestAccount = 0;
  FIELDS(isTestAccount)
};

// The messages of this header, each named once: exchange_msg.cpp registers them and
// exchange_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define EXCHANGE_MESSAGES(X)                                                                            \
  X(CSExchangeReq) X(CSRespondExchangeReq) X(CSAddExchangeItemReq) X(CSChangeExchangeMoneyNumberReq)   \
  X(CSLockingExchangeReq) X(CSCancleExchangeReq) X(CSSureExchangeReq) X(SCSendExchangereq)             \
  X(SCExchangeRefuse) X(SCBeginExchange) X(SCSelfInputItemResult) X(SCOppositeInputItem)               \
  X(SCMyChangeExchangeMoneyResult) X(SCOppositeChangeExchangeMoneyResult)                              \
  X(SCExchanLockStateChangeResult) X(SCCancleExchange) X(SCExchangeNotLock) X(SCExchangeComplete)     \
  X(SCTestAccountsFlag)
EXCHANGE_MESSAGES(MSG_CODEC_EXTERN)
