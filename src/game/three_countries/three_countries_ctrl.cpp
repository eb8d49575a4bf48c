/*
 * Sends the three-countries request and rebuilds the model from the state message. Each entry is
 * checked first, and one with an unknown country or a bad value is logged and dropped while the
 * rest still count. Listeners and the boss reminder are told once, at the end.
 */
#include "game/three_countries/three_countries_ctrl.h"

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

namespace {

constexpr int kCountries = 4;

bool KnownCountry(int c) { return c >= 1 && c <= kCountries; }

}  // namespace

ThreeCountriesCtrl::ThreeCountriesCtrl()
    : Singleton(this, "[ThreeCountriesCtrl] Attemp to create a singleton twice !") {
  // Without a pool or a network the controller still exists, but receives no state.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ThreeCountriesCtrl::OnSCThreeCountriesState);
  }
}

void ThreeCountriesCtrl::CSThreeCountriesReq(int op_type, int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSThreeCountriesReq>();
  req.op_type = op_type;
  req.series = series;
  req.EncodeAndSend();
}

void ThreeCountriesCtrl::OnSCThreeCountriesState(const SCThreeCountriesState& msg) {
  if (!data) return;
  data->is_open = msg.is_open;
  // The tabs, pieces and scores are each cleared before refilling, so a country the message leaves
  // out does not keep old values.
  data->tab_open.clear();
  for (int32_t c : msg.open_tabs) {
    if (!KnownCountry(c)) {
      Log("[ThreeCountriesCtrl] open tab for country ", c, " dropped");
      continue;
    }
    data->tab_open[c] = true;
  }
  data->worn.clear();
  for (const auto& [c, pieces] : msg.equip_list) {
    if (!KnownCountry(c)) {
      Log("[ThreeCountriesCtrl] worn pieces for country ", c, " dropped");
      continue;
    }
    std::vector<int>& by_pos = data->worn[c];
    for (const auto& [pos, record] : pieces) {
      if (pos < 1 || record.item_id <= 0 || !ItemData::Config(record.item_id)) {
        Log("[ThreeCountriesCtrl] worn piece of country ", c, " at ", pos, " (item ", record.item_id, ") dropped");
        continue;
      }
      // Positions count from 1 and may come in any order; gaps hold 0. A first piece at 3 gives
      // {0, 0, id}, and a later one at 1 fills index 0 without resizing.
      if (by_pos.size() < static_cast<size_t>(pos)) by_pos.resize(static_cast<size_t>(pos), 0);
      by_pos[static_cast<size_t>(pos - 1)] = record.item_id;
    }
  }
  data->equip_score.clear();
  for (const auto& [c, score] : msg.equip_score) {
    if (!KnownCountry(c) || score < 0) {
      Log("[ThreeCountriesCtrl] equipment score ", score, " of country ", c, " dropped");
      continue;
    }
    data->equip_score[c] = score;
  }
  // Fired after the three maps are complete, so that no listener sees a half-filled state.
  data->FireChange();
  // The QunXiong bosses' reminder counts the open countries and their scores.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Boss);
}
