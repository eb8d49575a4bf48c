/*
 * Holds one role's mount state and turns scenario merges and named client requests into a Merged:
 * frames to send plus attribute values. Starting builds the state, ApplyAttrs and LoginFrames
 * report it to a new role, and Handle changes it request by request. Equipment moves between the
 * caller's RoleItems bag and the worn sets here, so a piece taken from the bag has to end up worn
 * or be put back. The sword pieces also need a shipped table, which gives the grade and slot of an
 * item id.
 */
#include "role_mounts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "json_merge.h"
#include "role_items.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kFirstRideType = 90;  // item types 90 to 93 are the positions 1 to 4

int Attr(OBJ_ATTR k) { return static_cast<int>(k); }

// The sword equipment table's pieces: item id -> (grade, slot).
const std::map<int, std::pair<int, int>>& XianjianPieces(const std::string& assets_dir) {
  // Parsed on the first call and kept for the life of the process, so the first assets_dir decides
  // the content; a later call with another directory gets the same map.
  static const std::map<int, std::pair<int, int>> pieces = [&] {
    std::map<int, std::pair<int, int>> out;
    std::ifstream in(assets_dir + "/scripts/config/server/config/XianJian/XianJianConfig.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which fails
    // is_object below. The map is then empty and Handle finds no item to be a sword piece.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("XianJianConfig")) return out;
    const nlohmann::json& cfg = doc["XianJianConfig"];
    if (!cfg.is_object() || !cfg.contains("ItemCfg") || !cfg["ItemCfg"].is_object()) return out;
    for (const auto& [key, row] : cfg["ItemCfg"].items()) {
      const int k = std::atoi(key.c_str());
      // The key packs grade and slot: "2003" gives 2003 / 1000 = grade 2 and 2003 % 1000 = slot 3.
      // When two rows name the same item, the later one read replaces the earlier.
      if (row.is_object()) out[row.value("activeItemId", 0)] = {k / 1000, k % 1000};
    }
    return out;
  }();
  return pieces;
}

}  // namespace

RoleMounts RoleMounts::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleMounts r;
  r.free_count.dailyLeftCount = 3;
  r.free_count.dailyTotalCount = 5;
  // The returned frames and attributes are dropped, as the role has no client to tell yet;
  // LoginFrames and ApplyAttrs read the merged state afterwards. The skin keys need the message
  // clock and go through MergeSkins instead.
  if (scenario) r.Merge(*scenario);
  return r;
}

RoleMounts::Merged RoleMounts::Merge(const nlohmann::json& fields) {
  if (!fields.is_object()) throw std::runtime_error("mounts is not an object");
  Merged m;
  if (devserver::MergeInto(fields, free_count, "mounts")) m.frames.push_back(Frame(free_count));
  if (devserver::MergeInto(fields, worn, "mounts")) m.frames.push_back(Frame(worn));
  if (devserver::MergeInto(fields, qh, "mounts")) m.frames.push_back(Frame(qh));
  if (devserver::MergeInto(fields, zhuhun, "mounts")) m.frames.push_back(Frame(zhuhun));
  // True means the key was present, even with the value already held, so naming a key is enough to
  // have its attribute sent again. An absent key leaves the field alone; 3.0 counts as a fraction
  // type and throws.
  auto number = [&](const char* key, int64_t& out) {
    if (!fields.contains(key)) return false;
    if (!fields[key].is_number_integer()) throw std::runtime_error(std::string("mounts.") + key + " is no whole number");
    out = fields[key].get<int64_t>();
    return true;
  };
  if (number("ride_level", ride_level)) m.attrs[Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL)] = ride_level;
  if (number("mount_exp", mount_exp)) m.attrs[Attr(OBJ_ATTR::ACTOR_MOUNT_EXP)] = mount_exp;
  // The result is ignored because the step has no attribute of its own; it shows in the next
  // CSUpgradeGeneralMounts of type 1.
  number("exp_step", exp_step);
  if (MergeXianjian(fields)) m.frames.push_back(Frame(xianjian));
  return m;
}

// Returns true once a tEquipList is given, even an empty one. A "rideId" alone returns false: the
// rides are looked up by CSXianjianEquipOn and change nothing in the worn set, so no frame is due.
bool RoleMounts::MergeXianjian(const nlohmann::json& fields) {
  auto it = fields.find("xianjian");
  if (it == fields.end()) return false;
  if (!it->is_object()) throw std::runtime_error("mounts.xianjian is not an object");
  if (auto rides = it->find("rideId"); rides != it->end()) {
    if (!rides->is_object()) throw std::runtime_error("mounts.xianjian.rideId is not an object");
    for (const auto& [grade, ride] : rides->items()) {
      if (!ride.is_number_integer()) throw std::runtime_error("mounts.xianjian.rideId." + grade + " is no whole number");
      // Grades are merged one by one, so a grade the object does not name keeps the ride it had.
      xianjian_rides[std::atoi(grade.c_str())] = ride.get<int64_t>();
    }
  }
  auto list = it->find("tEquipList");
  if (list == it->end()) return false;
  if (!list->is_array()) throw std::runtime_error("mounts.xianjian.tEquipList is not a list");
  for (const auto& rec : *list) {
    if (!rec.is_object()) throw std::runtime_error("mounts.xianjian.tEquipList holds a record that is not an object");
    XianjianEquipRecord r;
    r.grade = rec.value("grade", 0);
    r.slot = rec.value("slot", 0);
    r.activeItemId = rec.value("activeItemId", 0);
    // The replaced record is dropped here, so a merge does not put the old piece into the bag; the
    // bag is handled by the request path in Handle.
    WearXianjian(r);
  }
  return true;
}

// Keeps at most one record per grade and slot, which is why the search may stop at the first
// match. That holds as long as records are added through this method. The break must follow the
// erase, since the erase invalidates the iterator.
std::optional<XianjianEquipRecord> RoleMounts::WearXianjian(const XianjianEquipRecord& r) {
  std::optional<XianjianEquipRecord> old;
  auto& list = xianjian.tEquipList;
  for (auto w = list.begin(); w != list.end(); ++w)
    if (w->grade == r.grade && w->slot == r.slot) {
      old = *w;
      list.erase(w);
      break;
    }
  // Item 0 ends here with the slot emptied; for any other item the new record goes to the end of
  // the list, so a replaced piece does not keep its place in the order.
  if (r.activeItemId != 0) list.push_back(r);
  return old;
}

RoleMounts::Merged RoleMounts::MergeSkins(const nlohmann::json& fields, int64_t now_mini, double mini_scale) {
  Merged m;
  // Unlike Merge, a value that is not an object is passed over here without an exception.
  if (!fields.is_object()) return m;
  bool changed = devserver::MergeInto(fields, skins, "mounts");
  if (auto it = fields.find("magic_time_left"); it != fields.end()) {
    if (!it->is_object()) throw std::runtime_error("mounts.magic_time_left is not an object");
    if (!skins.magicData) skins.magicData.emplace();
    for (const auto& [key, left] : it->items()) {
      if (!left.is_number()) throw std::runtime_error("mounts.magic_time_left." + key + " is no number");
      const int id = std::stoi(key);
      // Seconds left become an absolute end in message time: now 1000, 30 seconds left and 10
      // units a second give 1000 + 30 * 10 = 1300.
      const double end = static_cast<double>(now_mini) + left.get<double>() * mini_scale;
      bool found = false;
      for (MagicMountInfo& r : *skins.magicData)
        if (r.magicid == id) {
          r.magictime = end;
          found = true;
        }
      // A time limit for a skin without a record creates one at level 0; a later
      // CSMagicMountsUpgrade then raises it to 1.
      if (!found) skins.magicData->push_back(MagicMountInfo{id, 0, end});
    }
    changed = true;
  }
  if (changed) m.frames.push_back(Frame(skins));
  if (auto it = fields.find("role_level"); it != fields.end()) {
    if (!it->is_number_integer()) throw std::runtime_error("mounts.role_level is no whole number");
    role_level = it->get<int64_t>();
    // 0 is stored but not sent, because it stands for leaving the level to the other state;
    // ApplyAttrs keeps to the same rule.
    if (role_level > 0) m.attrs[Attr(OBJ_ATTR::CREATURE_LEVEL)] = role_level;
  }
  return m;
}

void RoleMounts::ApplyAttrs(std::map<int, int64_t>& attrs) const {
  if (role_level > 0) attrs[Attr(OBJ_ATTR::CREATURE_LEVEL)] = role_level;
  attrs[Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL)] = ride_level;
  attrs[Attr(OBJ_ATTR::ACTOR_MOUNT_EXP)] = mount_exp;
}

std::vector<std::string> RoleMounts::LoginFrames() const {
  // The strengthen levels and skins are left out: the client asks for them with CSRideEquipQHInfos
  // and CSMagicMountsInfo.
  return {Frame(free_count), Frame(worn), Frame(xianjian)};
}

std::optional<RoleMounts::Merged> RoleMounts::Handle(const std::string& name, const nlohmann::json& f,
                                                     RoleItems& items, const std::string& assets_dir) {
  // An empty Merged means the request was known but has nothing to send, as after a refusal;
  // nullopt means the name belongs to no mount request. Absent request fields take the defaults
  // passed to f.value.
  Merged m;
  if (name == "CSRideEquipQHInfos") {
    m.frames.push_back(Frame(qh));
  } else if (name == "CSRideEquipInfos") {
    m.frames.push_back(Frame(worn));
  } else if (name == "CSUpgradeGeneralMounts") {
    if (f.value("type", 0) == 1) {
      mount_exp += exp_step;
      m.attrs[Attr(OBJ_ATTR::ACTOR_MOUNT_EXP)] = mount_exp;
    } else {
      ++ride_level;
      // The count stops at 0 while the ride level goes on rising, since running out of free
      // upgrades refuses nothing here.
      if (free_count.dailyLeftCount > 0) --free_count.dailyLeftCount;
      m.attrs[Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL)] = ride_level;
      m.frames.push_back(Frame(free_count));
    }
  } else if (name == "CSTakeOnRideEquip") {
    const int64_t series = f.value("nSeries", int64_t{0});
    std::vector<std::string> bag_frames;
    // From here on the piece is out of the bag, so each later refusal has to put it back. The
    // frames telling of its removal are held in bag_frames until the piece is accepted.
    std::optional<MsgItemRecord> piece = items.TakeSeries(series, bag_frames);
    if (!piece) {
      std::fprintf(stderr, "devserver: putting on series %lld that is not in the bag refused\n",
                   static_cast<long long>(series));
      return m;
    }
    // Item type 92 gives 92 - 90 + 1 = position 3; types outside 90 to 93 fall outside 1 to 4 and
    // are refused below.
    const int pos = RoleItems::ItemTypeOf(assets_dir, piece->item_id) - kFirstRideType + 1;
    if (pos < 1 || pos > 4) {
      std::fprintf(stderr, "devserver: item %d is no ride equipment; putting on refused\n", piece->item_id);
      items.PutBack(*piece);  // the bag keeps it (the client is told again)
      return m;
    }
    m.frames = std::move(bag_frames);
    // The old piece must reach the bag before the assignment below overwrites its record. The
    // client hears the new piece leave the bag, then the old one return, then the take-on.
    if (auto old = worn.tRideEquipInfo.find(pos); old != worn.tRideEquipInfo.end())
      for (auto& out : items.PutBack(old->second)) m.frames.push_back(std::move(out));
    worn.tRideEquipInfo[pos] = *piece;
    SCRideEquipTakeOnInfo on;
    on.tTakeOnInfo = *piece;
    m.frames.push_back(Frame(on));
  } else if (name == "CSTakeOffRideEquip") {
    const int64_t series = f.value("nSeries", int64_t{0});
    // Worn pieces are keyed by position while the request names a series, hence the search. The
    // frame and the bag both need the record, so the erase comes last, and the break keeps the
    // loop off the erased iterator. An unknown series sends nothing.
    for (auto it = worn.tRideEquipInfo.begin(); it != worn.tRideEquipInfo.end(); ++it) {
      if (it->second.series != series) continue;
      SCRideEquipTakeOffInfo off;
      off.tTakeOffInfo = it->second;
      m.frames.push_back(Frame(off));
      for (auto& out : items.PutBack(it->second)) m.frames.push_back(std::move(out));
      worn.tRideEquipInfo.erase(it);
      break;
    }
  } else if (name == "CSUpgradeRideEquip") {
    const int pos = f.value("nPos", 0);
    // Checked before the lookup below, because indexing the map would create a level for a
    // position that does not exist.
    if (pos < 1 || pos > 4) return m;
    SCRideEquipQHResult result;
    result.nPos = pos;
    // A position without an entry starts at 0, so its first upgrade reports level 1.
    result.tPosQHLevel = ++qh.tQHInfo[pos];
    m.frames.push_back(Frame(result));
  } else if (name == "CSUpgradeRideZhuHun") {
    ++zhuhun.nZhuhunLevel;
    m.frames.push_back(Frame(zhuhun));
  } else if (name == "CSMagicMountsInfo") {
    if (!skins.magicData) skins.magicData.emplace();
    m.frames.push_back(Frame(skins));
  } else if (name == "CSMagicMountsUpgrade") {
    // Any id, known or not, is raised as asked; nothing is charged.
    const int id = f.value("skinid", 0);
    if (!skins.magicData) skins.magicData.emplace();
    SCMagicMountsUpgrade up;
    for (MagicMountInfo& r : *skins.magicData)
      if (r.magicid == id) {
        ++r.magiclevel;
        up.magicData = r;
        break;
      }
    // The optional doubles as the found mark: the loop fills it with a copy taken after the raise,
    // so an empty one means the skin has no record yet.
    if (!up.magicData) {
      skins.magicData->push_back(MagicMountInfo{id, 1, -1});
      up.magicData = skins.magicData->back();
    }
    m.frames.push_back(Frame(up));
  } else if (name == "CSRideMountReq") {
    const int op = f.value("nOpType", 0);
    if (op != 1 && op != 2) return m;
    const int64_t state = op == 1 ? 1 : 0;
    // The ride state is sent but not kept in this struct, so neither ApplyAttrs nor LoginFrames
    // repeats it. The two values travel in different attribute groups.
    m.attrs[Attr(OBJ_ATTR::ACTOR_RIDE_STATE)] = state;
    m.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_RIDE_CLIENT_STATE)] = state;
  } else if (name == "CSXianjianEquipOn") {
    const int op = f.value("op_type", 0);
    const int64_t series = f.value("series", int64_t{0});
    if (op == 0) {
      auto ride = xianjian_rides.find(static_cast<int>(series));
      if (ride == xianjian_rides.end()) {
        std::fprintf(stderr, "devserver: sword grade %lld has no mount; CSXianjianEquipOn ignored\n",
                     static_cast<long long>(series));
        return m;
      }
      m.attrs[Attr(OBJ_ATTR::ACTOR_DEFAULT_RIDE)] = ride->second;
    } else if (op == 1) {
      std::vector<std::string> bag_frames;
      std::optional<MsgItemRecord> piece = items.TakeSeries(series, bag_frames);
      if (!piece) {
        std::fprintf(stderr, "devserver: wearing sword series %lld that is not in the bag refused\n",
                     static_cast<long long>(series));
        return m;
      }
      const auto& pieces = XianjianPieces(assets_dir);
      auto at = pieces.find(piece->item_id);
      if (at == pieces.end()) {
        std::fprintf(stderr, "devserver: item %d is no sword piece; wearing refused\n", piece->item_id);
        // The frames of the return follow those of the removal, so the client ends with the piece
        // in its bag again.
        for (auto& out : items.PutBack(*piece)) bag_frames.push_back(std::move(out));
        m.frames = std::move(bag_frames);
        return m;
      }
      m.frames = std::move(bag_frames);
      const std::optional<XianjianEquipRecord> old =
          WearXianjian(XianjianEquipRecord{at->second.first, at->second.second, piece->item_id});
      if (old) {
        // A worn record holds just grade, slot and item id, so the returning bag record is copied
        // from the new piece and given the old item id. With the new piece at series 1205, the old
        // one returns as 1001205, so the two differ.
        MsgItemRecord back = *piece;
        back.item_id = old->activeItemId;
        back.num = 1;
        back.series = piece->series + 1'000'000;  // a series of its own
        for (auto& out : items.PutBack(back)) m.frames.push_back(std::move(out));
      }
      m.frames.push_back(Frame(xianjian));
    }
  } else if (name == "CSDoubleRideSureReq") {
    accepted.push_back(f.value("role_id", int64_t{0}));
  } else {
    return std::nullopt;
  }
  return m;
}
