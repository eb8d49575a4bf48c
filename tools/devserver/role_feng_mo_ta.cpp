/*
 * Scripts one tower visit: Enter resets the floor, free throws and time, Op advances them, and
 * Record turns them into the side-panel frame. StoreRow is separate from the visit and looks up
 * shop rows.
 */
#include "role_feng_mo_ta.h"

#include "frame.h"
#include "server_table.h"

#include <algorithm>
#include <cstdio>

#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {
constexpr int kOpenView = 2, kCloseView = 1, kFlushView = 3;  // openState of a side-panel record
#include "side_panels.inc"
}  // namespace

int RoleFengMoTa::Fuben() { return kFengMoTaFuben; }
int RoleFengMoTa::ViewType() { return kFengMoTaViewType; }

std::optional<MonsterTowerStoreRow> RoleFengMoTa::StoreRow(const std::string& assets_dir, int row_id) {
  // Filled on the first call and kept for the whole process, so a different assets_dir passed
  // later has no effect.
  static const std::vector<MonsterTowerStoreRow> rows = [&] {
    MonsterTowerTable table;
    devserver::ReadServerTable(assets_dir, server_path::kMonsterTowerCfg, "MonsterTowerCfg", table);
    return table.Store;
  }();
  for (const MonsterTowerStoreRow& r : rows)
    if (r.id == row_id) return r;
  return std::nullopt;
}

std::string RoleFengMoTa::Record(int open_state) const {
  MsgCommonLeftViewInfo info;
  info.viewType = kFengMoTaViewType;
  info.openState = open_state;
  // A closing record names just the view and its state, without the visit's values.
  if (open_state != kCloseView) {
    info.params = {floor_, free_};
    info.otherParam = {0};
    info.remainTime = remain_;
  }
  return Frame(SCCommonLeftViewInfo{info});
}

std::string RoleFengMoTa::Enter(int remain_seconds) {
  floor_ = 1;
  free_ = kFengMoTaFreeThrows;
  remain_ = remain_seconds;
  return Record(kOpenView);
}

std::vector<std::string> RoleFengMoTa::Op(const nlohmann::json& f) {
  const int type = f.value("nType", 0), index = f.value("nIndex", 0);
  // Answering the dice changes no state; floor and throws move when type 0 arrives.
  if (type == 1) return {Frame(SCGetFengMoTaInfo{index > 0 ? index : kScriptedFace, 0})};
  if (type == 0) {
    // Both values are clamped, so a roll at the top floor stays there but still spends a free
    // throw, and zero throws stay zero.
    floor_ = std::min(floor_ + 1, kFengMoTaTopFloor);
    free_ = std::max(free_ - 1, 0);
    return {Record(kFlushView)};
  }
  std::fprintf(stderr, "devserver: CSReqFengmoTaOp {%d, %d} accepted\n", type, index);
  return {};
}

std::string RoleFengMoTa::CloseFrame() const { return Record(kCloseView); }
