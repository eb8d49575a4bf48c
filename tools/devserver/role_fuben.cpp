#include "role_fuben.h"

#include "frame.h"

#include <cstdio>

#include "protocol/fuben_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {
constexpr int kMaterialType = 2;
constexpr int kPersonalBossType = 3;
constexpr int kTafangType = 6;
constexpr int kOpenView = 2, kCloseView = 1;  // openState of a side-panel record

}  // namespace

int RoleFuben::RestOf(int fuben_id) const {
  auto it = used_.find(fuben_id);
  return kDailyEntries - (it == used_.end() ? 0 : it->second);
}

std::string RoleFuben::EnterInfoFrame() const {
  SCFuBenEnterInfo info;
  for (const DevDungeon& d : DevDungeons())
    if (HasDailyEntries(d)) info.fuben_list.push_back({d.id, d.type, RestOf(d.main), kDailyEntries});
  return Frame(info);
}

const DevDungeon* RoleFuben::Enter(int fuben_id, const DevPlace& from) {
  const DevDungeon* d = DevDungeonById(fuben_id);
  if (!d) {
    std::fprintf(stderr, "devserver: dungeon %d asked for: no such dungeon\n", fuben_id);
    return nullptr;
  }
  // A material layer's entries are its material dungeon's.
  if (HasDailyEntries(*d)) {
    if (RestOf(d->main) <= 0) {
      std::fprintf(stderr, "devserver: dungeon %d asked for: no entries left\n", fuben_id);
      return nullptr;
    }
    ++used_[d->main];
  }
  if (fb_id_ == 0) came_from_ = from;  // a dungeon entered from another keeps the first way back
  fb_id_ = fuben_id;
  kills_ = 0;
  return d;
}

std::vector<std::string> RoleFuben::EntryFrames(const DevDungeon& d) const {
  return {Frame(SCFuBenEnterTimers{d.main, HasDailyEntries(d) ? RestOf(d.main) : 0})};
}

std::vector<std::string> RoleFuben::StartFrames(const DevDungeon& d) const {
  std::vector<std::string> out;
  // The tower-defence dungeon runs no clock until its start request.
  out.push_back(Frame(SCEnterFubenInit{d.id, d.name, d.type == kTafangType ? 0 : d.seconds, {}}));
  if (d.type == kMaterialType) out.push_back(Frame(SCIntoMaterialFBDataInfo{d.id, kMaterialType, d.seconds}));
  if (d.id == kVipBossFuben) out.push_back(VipPanelFrame(true, d.seconds));
  return out;
}

std::string RoleFuben::ExitFrame() const { return Frame(SCFuBenExit{}); }

std::optional<std::string> RoleFuben::TafangStartFrame() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  if (!d) return std::nullopt;
  return Frame(SCEnterFubenInit{d->id, d->name, kTafangFinishSeconds, {}});
}

std::optional<DevPlace> RoleFuben::Leave() {
  if (fb_id_ == 0) return std::nullopt;
  fb_id_ = 0;
  kills_ = 0;
  std::optional<DevPlace> back = came_from_;
  came_from_.reset();
  if (back) back->fb_id = 0;
  return back;
}

std::optional<std::string> RoleFuben::FastComplete(int fuben_id, int operator_type) {
  const DevDungeon* d = DevDungeonById(fuben_id);
  if (!d) {
    std::fprintf(stderr, "devserver: fast completion of dungeon %d: no such dungeon\n", fuben_id);
    return std::nullopt;
  }
  if (operator_type == 1) {
    if (RestOf(d->main) <= 0) {
      std::fprintf(stderr, "devserver: fast completion of dungeon %d: no entries left\n", fuben_id);
      return std::nullopt;
    }
    ++used_[d->main];
    return Frame(SCFastCompleteFuBenRet{d->main, RestOf(d->main), fuben_id});
  }
  return Frame(SCFastCompleteFuBenRet{d->main, RestOf(d->main), 0});
}

std::string RoleFuben::VipPanelFrame(bool open, int remain) const {
  MsgCommonLeftViewInfo info;
  info.viewType = kVipBossViewType;
  info.openState = open ? kOpenView : kCloseView;
  if (open) {
    info.params = {0};
    info.otherParam = {3, 0};
    info.remainTime = remain;
  }
  return Frame(SCCommonLeftViewInfo{info});
}

bool RoleFuben::HasScriptedKills() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  return d && (d->type == kMaterialType || d->type == kPersonalBossType);
}

int RoleFuben::PersonalBossCleared() const {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  return d && d->type == kPersonalBossType && kills_ >= d->kills ? fb_id_ : 0;
}

std::vector<std::string> RoleFuben::NextKillFrames() {
  const DevDungeon* d = fb_id_ != 0 ? DevDungeonById(fb_id_) : nullptr;
  if (!HasScriptedKills() || !d || kills_ >= d->kills) return {};
  ++kills_;
  return {Frame(SCFuBenKillMonsterInfo{kills_}), Frame(SCKillMonsterNum{kills_})};
}
