/*
 * Stores what it is given without checking it: limits on amounts and the test for duplicate items
 * are applied by ExchangeCtrl before it writes. The list of tradable items is not stored but built
 * from the bag on every call.
 */
#include "game/exchange/exchange_data.h"

#include <utility>

#include "game/bag/item_data.h"

ExchangeData::ExchangeData() : Singleton(this, "[ExchangeData] Attemp to create a singleton twice !") {}

const ExchangeReqRecord& ExchangeData::AddExchangeReq(std::optional<int64_t> role_id, std::string name) {
  // The number only grows and is never reused after a removal, so it stays a safe key for the
  // dialog.
  exchange_req_list.push_back({role_id, std::move(name), next_seq_++});
  return exchange_req_list.back();
}

void ExchangeData::SetTrader(std::optional<int64_t> role_id, std::string name, std::optional<int> level) {
  opposite_role_id = role_id;
  opposite_name = std::move(name);
  opposite_lev = level;
}

void ExchangeData::SetMyExchangeMoney(int64_t number, int type) {
  my_money_number = number;
  // Both sides share one money type, so the latest amount message of either side decides it.
  money_type = type;
}

void ExchangeData::SetOppositeExchangeMoney(int64_t number, int type) {
  oppo_money_number = number;
  money_type = type;
}

void ExchangeData::SetLockFlags(int myself, int opposite) {
  myself_locking = myself;
  opposite_locking = opposite;
}

void ExchangeData::EmptyExchangeInfo() {
  my_input_items_t.clear();
  opposite_items_t.clear();
  my_money_number = 0;
  oppo_money_number = 0;
  money_type = 0;
  locking_state = 0;
}

std::vector<ItemRecord> ExchangeData::GetCanExchangeItemsData() {
  std::vector<ItemRecord> out;
  if (!ItemData::Instance) return out;
  // The bag map is keyed by grid index, so the walk is in grid order.
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    if (!item || item->is_bind != 0) continue;
    const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item->item_id);
    // An item without a config is left out, just like one whose config forbids trading.
    if (cfg && cfg->canDeal) out.push_back(*item);
  }
  return out;
}
