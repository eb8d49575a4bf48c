/*
 * Keeps the souls a role wears by position and its rebuild ticks, and moves souls between those
 * positions and the bag. Pick and Take change soul_list and the RoleItems bag together, returning
 * the bag's frames first and the new soul list last. Replace overwrites either list from JSON and
 * also serves Starting, which drops the frames it returns.
 */
#include "role_soul_rebuild.h"

#include <cstdio>

#include "frame.h"
#include "protocol/equipment_msg.h"
#include "role_items.h"

RoleSoulRebuild RoleSoulRebuild::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleSoulRebuild r;
  if (scenario) r.Replace(*scenario);
  return r;
}

std::vector<std::string> RoleSoulRebuild::Replace(const nlohmann::json& lists) {
  std::vector<std::string> out;
  if (!lists.is_object()) return out;
  if (lists.contains("soul_list") && lists["soul_list"].is_array()) {
    // The list is reset to its full length first, so missing or non-integer entries read as 0 and
    // surplus ones are ignored. Pick and Take index by position and rely on this length.
    soul_list.assign(kPositions, 0);
    const auto& l = lists["soul_list"];
    for (size_t k = 0; k < l.size() && k < static_cast<size_t>(kPositions); ++k)
      if (l[k].is_number_integer()) soul_list[k] = l[k].get<int32_t>();
    out.push_back(SoulFrame());
  }
  if (lists.contains("status_list") && lists["status_list"].is_array()) {
    status_list.clear();
    for (const auto& v : lists["status_list"])
      if (v.is_number_integer()) status_list.push_back(v.get<int32_t>());
    out.push_back(RebuildFrame());
  }
  return out;
}

std::string RoleSoulRebuild::SoulFrame() const {
  SCEquipSoulItemData msg;
  msg.soul_list = soul_list;
  return Frame(msg);
}

std::string RoleSoulRebuild::RebuildFrame() const {
  SCEquipRebuildInfo msg;
  msg.status_list = status_list;
  return Frame(msg);
}

namespace {
// Pick and Take call this before indexing soul_list. A request without a location arrives as -1
// and is refused here.
bool InRange(int location, const char* what) {
  if (location >= 0 && location < RoleSoulRebuild::kPositions) return true;
  std::fprintf(stderr, "devserver: soul %s at %d refused: out of range\n", what, location);
  return false;
}
}  // namespace

std::vector<std::string> RoleSoulRebuild::Pick(const nlohmann::json& f, RoleItems& items) {
  const int location = f.value("location", -1);
  const int64_t llid = f.value("llid", int64_t{0});
  if (!InRange(location, "pick")) return {};
  // 0 stands for both an empty position and a series not found in the bag. The item id is copied
  // out now because Destroy is about to remove the piece.
  int soul = 0;
  for (const MsgItemRecord& r : items.bag)
    if (r.series == llid) soul = r.item_id;
  if (soul == 0) {
    std::fprintf(stderr, "devserver: soul pick of series %lld refused: not in the bag\n", static_cast<long long>(llid));
    return {};
  }
  std::vector<std::string> out = items.Destroy({llid});
  int32_t& worn = soul_list[static_cast<size_t>(location)];
  // The replaced soul goes back into the bag before the position is overwritten, since `worn`
  // refers to the list entry itself and its old id would be lost.
  if (worn != 0)
    for (auto& frame : items.AddItem(worn, 1)) out.push_back(std::move(frame));
  worn = soul;
  out.push_back(SoulFrame());
  return out;
}

std::vector<std::string> RoleSoulRebuild::Take(const nlohmann::json& f, RoleItems& items) {
  const int location = f.value("location", -1);
  if (!InRange(location, "take")) return {};
  int32_t& worn = soul_list[static_cast<size_t>(location)];
  if (worn == 0) {
    std::fprintf(stderr, "devserver: soul take at %d refused: nothing worn there\n", location);
    return {};
  }
  // The bag receives the soul while `worn` still holds its id; clearing the position first would
  // add item 0.
  std::vector<std::string> out = items.AddItem(worn, 1);
  worn = 0;
  out.push_back(SoulFrame());
  return out;
}

std::vector<std::string> RoleSoulRebuild::Rebuild(const nlohmann::json& f, RoleItems& items) const {
  // Type 3 is the decompose. The series numbers go to Destroy as sent, without the entries that
  // are not integers.
  if (f.value("nType", 0) != 3) return {};
  std::vector<int64_t> series;
  if (f.contains("nData") && f["nData"].is_array())
    for (const auto& s : f["nData"])
      if (s.is_number_integer()) series.push_back(s.get<int64_t>());
  return items.Destroy(series);
}
