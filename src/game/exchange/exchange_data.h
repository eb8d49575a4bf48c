#pragma once
// ExchangeData: the client's copy of a face-to-face trade. It keeps the trade requests other
// players sent (oldest first), the current or last partner, both sides' offers as the server
// accepted them (from index 0, in order of acceptance or arrival), the amounts each side offered,
// the last lock report and the own lock state. ExchangeCtrl writes it from the server's messages;
// nothing here decides a trade.
//
// A trade's end (EmptyExchangeInfo) empties the offers and amounts and the own lock state, but
// keeps the partner, the lock flags and the requests: the window's partner title shows the last
// partner until the next trade begins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/common_struct.h"

// One trade request from another player. role_entity_id is absent when the message lacked it
// (its answers send nothing); seq tells requests of one name apart for the request dialog.
struct ExchangeReqRecord {
  std::optional<int64_t> role_entity_id;
  std::string my_name;
  uint64_t seq = 0;
};

class ExchangeData : public Singleton<ExchangeData> {
 public:
  // The most cells an offer grid shows; an offer beyond it is kept.
  static constexpr int kOfferCells = 24;

  ExchangeData();

  // The live request list, oldest first; the controller appends and removes directly.
  std::vector<ExchangeReqRecord>& GetExchangeApplyList() { return exchange_req_list; }
  // Appends a request and returns it (its seq set).
  const ExchangeReqRecord& AddExchangeReq(std::optional<int64_t> role_id, std::string name);
  // A refused own request leaves nothing to keep.
  void SetRefuseExchange() {}

  std::vector<ItemRecord>& GetMyInputItemsList() { return my_input_items_t; }
  std::vector<ItemRecord>& GetOppoItemsList() { return opposite_items_t; }
  int64_t GetMyExchangeMoney() const { return my_money_number; }
  int64_t GetOppositeExchangeMoney() const { return oppo_money_number; }
  int GetMoneyType() const { return money_type; }
  int GetLockState() const { return locking_state; }
  void SetLockState(int state) { locking_state = state; }
  const std::string& GetTraderName() const { return opposite_name; }
  std::optional<int> GetTraderLevel() const { return opposite_lev; }
  std::optional<int64_t> GetTraderRoleId() const { return opposite_role_id; }
  std::optional<int> GetMyselfLocking() const { return myself_locking; }
  std::optional<int> GetOppositeLocking() const { return opposite_locking; }

  void SetTrader(std::optional<int64_t> role_id, std::string name, std::optional<int> level);
  void SetMyExchangeMoney(int64_t number, int type);
  void SetOppositeExchangeMoney(int64_t number, int type);
  void SetLockFlags(int myself, int opposite);
  // A new trade: no lock report of it yet (the last trade's must not mark the new partner).
  void ClearLockFlags() {
    myself_locking.reset();
    opposite_locking.reset();
  }

  // Ends a trade's state: offers and amounts empty, money type 0, own lock state 0; the partner,
  // the lock flags and the requests stay.
  void EmptyExchangeInfo();

  // The bag records that may be offered: unbound, and their item config allows trading; in bag
  // grid order. Callable without a model.
  static std::vector<ItemRecord> GetCanExchangeItemsData();

 private:
  std::vector<ExchangeReqRecord> exchange_req_list;
  uint64_t next_seq_ = 1;
  std::optional<int64_t> opposite_role_id;
  std::string opposite_name;
  std::optional<int> opposite_lev;
  std::vector<ItemRecord> my_input_items_t;
  std::vector<ItemRecord> opposite_items_t;
  int64_t my_money_number = 0;
  int64_t oppo_money_number = 0;
  int money_type = 0;
  std::optional<int> myself_locking, opposite_locking;
  int locking_state = 0;
};
