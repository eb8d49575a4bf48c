#include "role_fuben.h"

#include "frame.h"

#include <cstdio>

#include "protocol/fuben_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {
constexpr int kMaterialType = 2;
constexpr int kTafangType = 6;

}  // namespace

int RoleFuben::RestOf(int fuben_id) const {
  auto it = used_.find(fuben_id);
  return kDailyEntries - (it == used_.end() ? 0 : it->second);
}

std::string RoleFuben::EnterInfoFrame() const {
  SCFuBenEnterInfo info;
  for (const DevDungeon& d : DevDungeons())
    if (HasDailyEntries(d)) info.fuben_list.push_back({d.id, d.type, RestOf(d.id), kDailyEntries});
  return Frame(info);
}

const DevDungeon* RoleFuben::Enter(int fuben_id, const DevPlace& from) {
  const DevDungeon* d = DevDungeonById(fuben_id);
  if (!d) {
    std::fprintf(stderr, "devserver: dungeon %d asked for: no such dungeon\n", fuben_id);
    return nullptr;
  }
  if (HasDailyEntries(*d)) {
    if (RestOf(fuben_id) <= 0) {
      std::fprintf(stderr, "devserver: dungeon %d asked for: no entries left\n", fuben_id);
      return nullptr;
    }
    ++used_[fuben_id];
  }
  if (fb_id_ == 0) came_from_ = from;  // a dungeon entered from another keeps the first way back
  fb_id_ = fuben_id;
  return d;
}

std::vector<std::string> RoleFuben::EntryFrames(const DevDungeon& d) const {
  return {Frame(SCFuBenEnterTimers{d.id, HasDailyEntries(d) ? RestOf(d.id) : 0})};
}

std::vector<std::string> RoleFuben::StartFrames(const DevDungeon& d) const {
  std::vector<std::string> out;
  // The tower-defence dungeon runs no clock until its start request.
  out.push_back(Frame(SCEnterFubenInit{d.id, d.name, d.type == kTafangType ? 0 : d.seconds, {}}));
  if (d.type == kMaterialType) out.push_back(Frame(SCIntoMaterialFBDataInfo{d.id, kMaterialType, d.seconds}));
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
  std::optional<DevPlace> back = came_from_;
  came_from_.reset();
  if (back) back->fb_id = 0;
  return back;
}
