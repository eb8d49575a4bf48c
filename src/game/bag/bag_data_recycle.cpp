// The recycle side of BagData: the settings boxes and their page words, the lookup maps a box
// fills, judging an item against them, the rewards, the recycle list and automatic recycling.
//
// Type keys: the bare item type; type × TYPE_LEN + faction × DEMONTYPE_LEN for a three-countries
// faction area; type × TYPE_LEN + demon type for a zodiac sign. Grade 0 of a sign key is its
// valid tag (the sign box).
#include <set>
#include <unordered_map>

#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "runtime/models/role_data.h"

namespace {
constexpr int kValidTag = 0;  // grade slot marking a sign key as valid
constexpr int kCondTransferJob = 21;

// The job comes from the first condition of the transfer-job kind; an item without one has no job
// and is never matched by a job box.
std::optional<int> JobOf(const ItemConfigRecord& cfg) {
  if (!cfg.conds) return std::nullopt;
  for (const auto& c : *cfg.conds)
    if (c.cond == kCondTransferJob) return static_cast<int>(c.value);
  return std::nullopt;
}

bool Has(const std::vector<int32_t>* list, int v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}
}  // namespace

// Records which map entries a box wrote, so that UpdatePreselection changes only the list entries
// this box concerns and leaves other picks of the player alone.
struct BagData::Touched {
  std::set<std::pair<int, int>> grade;  // (type key, grade)
  std::set<std::pair<int, int>> job;    // (type key, job)
  std::set<int> ids;
  std::set<int> keys;
};

void BagData::EnsureRecycleCfg() const {
  if (recycle_cfg_read_) return;
  // The model itself is never const: the recycle lists are what its tables say, so a const
  // reader may build them.
  auto* self = const_cast<BagData*>(this);
  // Set before building, because InitRecycleSettingData calls GetSettingAreaCfg, which comes back
  // here; setting it afterwards would recurse without end. The build happens once, so the tables
  // must be loaded before the first reader.
  self->recycle_cfg_read_ = true;
  self->InitRecycleEquipAwardData();
  self->InitRecycleSettingAreaData();
  self->InitRecycleSettingData();
}

// Turns the table's rows into a lookup by item type. If two rows list the same type, the later one
// wins.
void BagData::InitRecycleEquipAwardData() {
  recycle_cfg_ = EquipRecycleConfig;
  recycle_equip_data.clear();
  if (!recycle_cfg_) return;
  for (const RecycleListRow& row : recycle_cfg_->RecycleList)
    for (int32_t type : row.equipTypeList) recycle_equip_data[type] = row.tabName;
}

void BagData::InitRecycleSettingAreaData() {
  // Taking a new table can free the old one, whose rows recycle_setting_data still points to
  // through area_cfg. InitRecycleSettingData has to follow to replace those pointers.
  recycle_set_cfg_ = EquipRecycleSetConfig;
  setting_area_data.clear();
  if (!recycle_set_cfg_) return;
  // Stores addresses of rows inside the table, valid as long as recycle_set_cfg_ holds it.
  for (const RecycleAreaRow& row : recycle_set_cfg_->SettingAreaCfg) setting_area_data[row.page][row.area] = &row;
}

// Groups the boxes by page and area. It needs setting_area_data already built, since each area
// takes its config pointer from there.
void BagData::InitRecycleSettingData() {
  recycle_setting_data.clear();
  if (!recycle_set_cfg_) return;
  std::map<int, int> position;  // page -> boxes so far
  for (const RecycleBoxRow& row : recycle_set_cfg_->SettingListCfg) {
    const int page = RecycleKeyPage(row.key);
    const int area = RecycleKeyArea(row.key);
    AreaData& data = recycle_setting_data[page][area];
    data.area_cfg = GetSettingAreaCfg(page, area);
    // Positions run from 1 through a whole page, across areas and in table order. If area 1 has
    // two boxes and area 2 follows, its first box is position 3. This number also selects the
    // box's bit in the page word.
    data.area_list.push_back({row, page, ++position[page]});
  }
}

const RecycleAreaRow* BagData::GetSettingAreaCfg(int page, int area) const {
  EnsureRecycleCfg();
  auto p = setting_area_data.find(page);
  if (p == setting_area_data.end()) return nullptr;
  auto a = p->second.find(area);
  return a == p->second.end() ? nullptr : a->second;
}

int BagData::GetMaxPage() const {
  EnsureRecycleCfg();
  return recycle_set_cfg_ ? RecycleSettingPages(*recycle_set_cfg_) : 0;
}

// Positions are unique within a page, so the first match is the box. The returned pointers last
// until the setting data is rebuilt.
std::pair<const RecycleAreaRow*, const BagData::AreaData::Box*> BagData::GetSettingDataByParm(int page,
                                                                                             int position) const {
  EnsureRecycleCfg();
  auto p = recycle_setting_data.find(page);
  if (p == recycle_setting_data.end()) return {nullptr, nullptr};
  for (const auto& [area, data] : p->second)
    for (const AreaData::Box& box : data.area_list)
      if (box.count_index == position) return {data.area_cfg, &box};
  return {nullptr, nullptr};
}

const RecycleGradeRow* BagData::GetRecycleRewardInfo(const ItemConfigRecord* cfg) const {
  EnsureRecycleCfg();
  if (!cfg || !recycle_cfg_) return nullptr;
  return RecycleYield(*recycle_cfg_, *cfg);
}

// Looks at the item type alone. The recycle list is stricter: it also needs a reward and leaves
// out better equipment.
bool BagData::IsRecycleItem(int item_id) const {
  EnsureRecycleCfg();
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg && recycle_equip_data.count(cfg->type);
}

// Rebuilds the words to send, joining ticked boxes with the bits kept aside. A page without data
// still gives a 0 word, so that word i stays page i + 1: data for pages 1 and 3 gives three words,
// the second 0.
std::vector<uint64_t> BagData::GetRecycleSettingData() const {
  std::vector<uint64_t> words;
  int last = 0;
  for (const auto& [page, boxes] : recycleSettingList) last = std::max(last, page);
  for (const auto& [page, bits] : setting_extra_bits) last = std::max(last, page);
  for (int page = 1; page <= last; ++page) {
    uint64_t word = 0;
    if (auto it = recycleSettingList.find(page); it != recycleSettingList.end())
      for (const auto& [pos, flag] : it->second)
        if (flag == 1) word |= RecycleBoxMask(pos);
    if (auto it = setting_extra_bits.find(page); it != setting_extra_bits.end()) word |= it->second;
    words.push_back(word);
  }
  return words;
}

// Unset means the page or box was never filled in, which differs from a stored 0 for an unticked
// box.
std::optional<int> BagData::GetRecycleSettingBoxData(int page, int position) const {
  auto p = recycleSettingList.find(page);
  if (p == recycleSettingList.end()) return std::nullopt;
  auto b = p->second.find(position);
  if (b == p->second.end()) return std::nullopt;
  return b->second;
}

std::optional<int> BagData::GetRecycleSelectFlag(int position) const {
  auto it = recycleSelectList.find(position);
  if (it == recycleSelectList.end()) return std::nullopt;
  return it->second;
}

void BagData::SetRecycleSettingList(const std::vector<uint64_t>& setting_list) {
  setting_equip_data.clear();
  recycleSettingList.clear();
  setting_equip_id_data.clear();
  setting_job_data.clear();
  setting_extra_bits.clear();
  // This call also builds the recycle lists if needed, so it must stay ahead of the direct read of
  // recycle_setting_data below.
  const int pages = GetMaxPage();
  if (static_cast<int>(setting_list.size()) > pages)
    ErrorLog("[BagData] recycle settings of ", setting_list.size(), " pages for ", pages, "; the rest ignored");
  for (int page = 1; page <= pages && page <= static_cast<int>(setting_list.size()); ++page) {
    const uint64_t word = setting_list[static_cast<size_t>(page - 1)];
    // A page's boxes are spread over its areas. With two boxes and bits for 1 and 3 sent, box 1 is
    // ticked, box 2 is stored as 0 and bit 3 goes to the extra bits.
    int boxes = 0;
    if (auto it = recycle_setting_data.find(page); it != recycle_setting_data.end())
      for (const auto& [area, data] : it->second) boxes += static_cast<int>(data.area_list.size());
    for (int p = 1; p <= kRecycleBoxesPerWord; ++p) {
      const int flag = (word & RecycleBoxMask(p)) ? 1 : 0;
      if (p > boxes) {
        // No box stands there: the bit is kept as sent and goes back with the page.
        if (flag) setting_extra_bits[page] |= RecycleBoxMask(p);
        continue;
      }
      recycleSettingList[page][p] = flag;
      // The maps start empty, so only ticked boxes write: a cleared box later on the page must
      // not undo an earlier ticked box that marks the same entries (the two pet boxes).
      if (flag) HandleSettingEquipData(page, p, flag, false);
    }
  }
  // Called for its side effect: it sets auto_recycle_flag from the role's word.
  GetAutoRecycleBoxIndex();
}

void BagData::ChangeRecycleSetting(int page, int position, int flag) {
  if (!GetSettingDataByParm(page, position).second) {
    ErrorLog("[BagData] recycle box ", position, " of page ", page, " does not exist");
    return;
  }
  // Any flag of 1 or more is stored as 1, the value that GetRecycleSettingData and the restore
  // step for cleared boxes compare with.
  recycleSettingList[page][position] = flag >= 1 ? 1 : 0;
  HandleSettingEquipData(page, position, flag, true);
}

// Works in three steps: write the box into the maps, put back what other ticked boxes still claim,
// then refresh the open list. The refresh reads the maps, so it has to come last.
void BagData::HandleSettingEquipData(int page, int position, int flag, bool change_select) {
  auto [area, box] = GetSettingDataByParm(page, position);
  if (!area || !box) return;
  const int state = flag >= 1 ? 1 : 0;
  Touched touched;
  ApplyBox(*area, *box, state, touched);
  if (!state) {
    // What a cleared box removed may still be marked by another ticked box of its area.
    if (auto p = recycle_setting_data.find(page); p != recycle_setting_data.end())
      if (auto a = p->second.find(RecycleKeyArea(box->row.key)); a != p->second.end())
        for (const AreaData::Box& other : a->second.area_list)
          if (other.count_index != position && GetRecycleSettingBoxData(page, other.count_index) == 1) {
            // Kept apart from the first set, so that restoring a neighbour's marks does not make
            // its own entries count as touched.
            Touched ignored;
            ApplyBox(*area, other, 1, ignored);
          }
  }
  if (change_select) UpdatePreselection(*area, *box, touched);
}

// Writes one box into the maps. An area works either by item types or, without a type list, by
// item ids. For type 5, the bare key is 5, faction 2 gives 5 * 10000 + 2 * 1000 = 52000, and sign
// 3 gives 50003.
void BagData::ApplyBox(const RecycleAreaRow& area_row, const AreaData::Box& box_row, int state, Touched& touched) {
  const RecycleAreaRow* area = &area_row;
  const AreaData::Box* box = &box_row;
  // A mark exists or is absent; a 0 is never stored, because the readers test with count.
  auto put = [](std::map<int, int>& m, int k, int v) {
    if (v) m[k] = 1;
    else m.erase(k);
  };
  if (area->itemTypeList) {
    for (int32_t type : *area->itemTypeList) {
      std::vector<int> keys;
      // An area with a sign list applies the box to each sign in it; otherwise the box's own sign
      // is used, and only then the faction or bare type.
      if (area->tDemonTypeList) {
        for (int32_t d : *area->tDemonTypeList) keys.push_back(type * TYPE_LEN + d);
      } else if (box->row.tDemonType) {
        keys.push_back(type * TYPE_LEN + *box->row.tDemonType);
      } else {
        keys.push_back(area->tType ? type * TYPE_LEN + *area->tType * DEMONTYPE_LEN : type);
      }
      for (int key : keys) {
        setting_equip_data[key];
        setting_job_data[key];
        // Noted even if the box writes no job or grade, since the refresh uses the keys to
        // recognise the signs concerned.
        touched.keys.insert(key);
        // A box with a job marks jobs only, and its grade section is not read.
        if (box->row.job > 0) {
          put(setting_job_data[key], box->row.job, state);
          touched.job.insert({key, box->row.job});
        } else if (box->row.gradeSection.size() >= 2) {
          // Both ends are included: section 3 to 5 marks 3, 4 and 5. Section 0 to 0 on a sign key
          // sets just its valid tag.
          for (int g = box->row.gradeSection[0]; g <= box->row.gradeSection[1]; ++g) {
            put(setting_equip_data[key], g, state);
            touched.grade.insert({key, g});
          }
        }
      }
    }
  } else if (area->itemIdList) {
    for (int32_t id : *area->itemIdList) {
      put(setting_equip_id_data, id, state);
      touched.ids.insert(id);
    }
  }
}

// Brings the selection of the open recycle list in line after one box changed. For each entry it
// works out the map key as this area sees it, skips entries the box did not touch, and otherwise
// selects or deselects by what the maps hold now.
void BagData::UpdatePreselection(const RecycleAreaRow& area, const AreaData::Box& box, const Touched& touched) {
  const bool has_types = area.itemTypeList && !area.itemTypeList->empty();
  const int first_type = has_types ? area.itemTypeList->front() : 0;
  auto set_q = [&](int q, int v) {
    if (v) recycleSelectList[q] = 1;
    else recycleSelectList.erase(q);
  };
  auto grade_set = [&](int key, int grade) {
    auto it = setting_equip_data.find(key);
    return it != setting_equip_data.end() && it->second.count(grade);
  };
  for (size_t i = 0; i < recycleBagList.size(); ++i) {
    const int q = static_cast<int>(i) + 1;
    const ItemRecord& r = recycleBagList[i];
    const ItemConfigRecord* cfg = ItemData::Config(r.item_id);
    if (!cfg) continue;
    const int type = cfg->type;
    // Sign is a box that switches a whole sign on or off, SignGrade is a grade box of an area
    // covering several signs, and Plain is the rest.
    enum { Plain, Sign, SignGrade } kind = Plain;
    int key = type;
    if (has_types && type == first_type && Has(area.tDemonTypeList ? &*area.tDemonTypeList : nullptr, cfg->nGodDemonType)) {
      key = type * TYPE_LEN + cfg->nGodDemonType;
      kind = SignGrade;
      // The entry's sign was not written by this box, so its selection stays as it is.
      if (!touched.keys.count(key)) continue;
    } else if (has_types && type == first_type && box.row.tDemonType) {
      key = type * TYPE_LEN + cfg->nGodDemonType;
      kind = Sign;
      if (!touched.keys.count(key)) continue;
    } else if (area.tType && ItemData::IsThreeCountriesEquip(r.item_id)) {
      // The entry's own faction, as judging takes it: a faction box acts on its own faction only.
      key = type * TYPE_LEN + (cfg->nGodDemonType / DEMONTYPE_LEN) * DEMONTYPE_LEN;
    } else if (area.tType) {
      key = type * TYPE_LEN + *area.tType * DEMONTYPE_LEN;
    }
    // A touched entry takes what the maps say now, which is the box's state unless another
    // ticked box of the area marks the same entry.
    if (box.row.job > 0) {
      std::optional<int> job = JobOf(*cfg);
      // Only entries with a job this box wrote are changed; an item without a job condition keeps
      // its selection.
      if (job && touched.job.count({key, *job})) {
        auto it = setting_job_data.find(key);
        set_q(q, it != setting_job_data.end() && it->second.count(*job) ? 1 : 0);
      }
      continue;
    }
    // A grade counts for a sign only while the sign itself is ticked, so a grade box leaves
    // entries of an unticked sign unchanged.
    if (kind == SignGrade && !grade_set(key, kValidTag)) continue;
    if (kind == Sign) {
      // A sign box moves the entries whose grade is marked as well: they are selected when the
      // valid tag is set and deselected when it is gone.
      if (grade_set(key, cfg->grade)) set_q(q, grade_set(key, kValidTag) ? 1 : 0);
      continue;
    }
    if (touched.grade.count({key, cfg->grade})) set_q(q, grade_set(key, cfg->grade) ? 1 : 0);
    // Areas by item id have no type keys, so their entries are matched by id.
    if (area.itemIdList && touched.ids.count(r.item_id)) set_q(q, setting_equip_id_data.count(r.item_id) ? 1 : 0);
  }
}

// Decides whether the ticked boxes claim an item. It passes by its grade under its key, by its
// item id, or by its job; one of the three is enough.
bool BagData::IntegrationJudge(int item_id) const {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg) return false;
  int key = cfg->type;
  bool valid = true;
  auto grades = [&](int k) -> const std::map<int, int>* {
    auto it = setting_equip_data.find(k);
    return it == setting_equip_data.end() ? nullptr : &it->second;
  };
  if (ItemData::IsThreeCountriesEquip(item_id)) {
    // Integer division keeps the faction and drops the rest: nGodDemonType 2003 becomes 2000, and
    // with type 5 the key is 52000, the same key ApplyBox writes for faction 2.
    key = (cfg->nGodDemonType / DEMONTYPE_LEN) * DEMONTYPE_LEN + cfg->type * TYPE_LEN;
  } else if (ItemData::GetIsSXEquipItems(item_id)) {
    key = cfg->nGodDemonType + cfg->type * TYPE_LEN;
    const auto* g = grades(key);
    // The missing tag closes the grade route only; item id and job are still tried.
    valid = g && g->count(kValidTag);
  }
  if (const auto* g = grades(key); g && valid && g->count(cfg->grade)) return true;
  if (setting_equip_id_data.count(item_id)) return true;
  if (std::optional<int> job = JobOf(*cfg)) {
    auto it = setting_job_data.find(cfg->type);
    if (it != setting_job_data.end() && it->second.count(*job)) return true;
  }
  return false;
}

// Rebuilds the lists only after a reset was asked for, so the player's own picks survive repeated
// calls. The result holds references to the members: writing to select_list changes the model, and
// the next rebuild changes what the caller sees.
BagData::RecycleLists BagData::GetRecycleBagListData() {
  if (resetRecycleBagFlag) IntegrationHandleJudge(RECYCLE_LIST);
  resetRecycleBagFlag = false;
  return {recycleBagList, recycleAwardList, recycleSelectList};
}

// Serves two jobs. RECYCLE_LIST rebuilds the window's list, rewards and preselection from the bag;
// the other kind works off one batch of the automatic queue.
void BagData::IntegrationHandleJudge(HandleJudgeType kind) {
  EnsureRecycleCfg();
  // Both answers are asked once per item id within one pass.
  std::unordered_map<int, bool> better_of, judged;
  auto better = [&](const ItemRecord& r) {
    auto [it, fresh] = better_of.try_emplace(r.item_id, false);
    if (fresh) it->second = EquipData::Instance && EquipData::Instance->GetIsBetterEquip(r).better;
    return it->second;
  };
  auto judge = [&](int item_id) {
    auto [it, fresh] = judged.try_emplace(item_id, false);
    if (fresh) it->second = IntegrationJudge(item_id);
    return it->second;
  };
  if (kind == RECYCLE_LIST) {
    recycleBagList.clear();
    recycleAwardList.clear();
    recycleSelectList.clear();
    // Leaving after the clears makes the lists empty when there is no bag, not stale.
    if (!ItemData::Instance) return;
    std::map<int, ItemPtr> picked;
    int n = 0;
    for (const auto& [cell, rec] : ItemData::Instance->GetBagItemDataList()) {
      if (!rec) continue;
      const ItemConfigRecord* cfg = ItemData::Config(rec->item_id);
      // An entry needs a listed type, must not be better than the current equipment, and must have
      // a reward.
      if (!cfg || !recycle_equip_data.count(cfg->type) || better(*rec)) continue;
      const RecycleGradeRow* reward = GetRecycleRewardInfo(cfg);
      if (!reward) continue;
      recycleAwardList[rec->series] = *reward;
      // Candidates are numbered from 1 without gaps, as input for the sorter.
      picked[++n] = rec;
    }
    for (const auto& [q, rec] : ItemData::GetItemSortByItemTable(picked, 1, false)) recycleBagList.push_back(*rec);
    // Selected only after sorting, because the keys are positions in the sorted list.
    for (size_t i = 0; i < recycleBagList.size(); ++i)
      if (judge(recycleBagList[i].item_id)) recycleSelectList[static_cast<int>(i) + 1] = 1;
    return;
  }
  // Drops the timer that led here, so that a new one can be started for what remains or arrives
  // later.
  delayTimer = ScopedQuest();
  // One pass takes at most 50 entries: a queue of 120 is worked off as 50, 50 and 20.
  const size_t take = std::min(record_list.size(), kAutoRecyclePass);
  std::vector<QueueEntry> batch(record_list.begin(), record_list.begin() + static_cast<std::ptrdiff_t>(take));
  // The batch leaves the queue before it is handled, so entries added meanwhile cannot disturb the
  // loop and wait for a later pass.
  record_list.erase(record_list.begin(), record_list.begin() + static_cast<std::ptrdiff_t>(take));
  for (const QueueEntry& e : batch) {
    // The switch or the privilege may have gone since the entry was queued: such an entry is
    // dropped, never recycled.
    if (!auto_recycle_flag || !PrivilegeBought()) continue;
    // The comparison needs a full record. It is taken from the bag when the series is found there;
    // otherwise only series and item id are filled in.
    ItemRecord probe;
    probe.series = e.series;
    probe.item_id = e.item_id;
    if (const ItemRecord* in_bag = ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(e.series) : nullptr)
      probe = *in_bag;
    // The boxes are asked first, so the equipment comparison runs only for items they claim.
    if (judge(e.item_id) && !better(probe)) BagCtrl::EquipRecycle(1, {e.series});
  }
  if (!record_list.empty()) ScheduleAutoRecycle(kAutoRecycleNextDelay);
}

void BagData::ScheduleAutoRecycle(double delay) {
  delayTimer = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { IntegrationHandleJudge(AUTO_RECYCLE); }, delay));
}

void BagData::AutoRecycleItem(int64_t series, int item_id) {
  record_list.push_back({series, item_id});
  // A waiting timer is left running, not restarted, so items picked up in quick succession gather
  // into one batch and cannot keep pushing it back.
  if (!delayTimer.pending()) ScheduleAutoRecycle(kAutoRecycleFirstDelay);
}

// Unpacks the role's word: the low 16 bits hold normal - 1, the next 14 hold xuanwu - 1, and bit
// 30 is the switch. Word 1073872900 gives normal 5, xuanwu 3 and switched on. It also refreshes
// auto_recycle_flag; without role data that is off and both indexes are 1.
BagData::AutoRecycleIndex BagData::GetAutoRecycleBoxIndex() {
  AutoRecycleIndex out;
  out.word = RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG) : 0;
  const int64_t open = out.word >> OpenAutoRecycleBit;
  auto_recycle_flag = open >= 1;
  out.normal = static_cast<int>(out.word & 65535) + 1;
  // Shifting by 16 leaves the switch at bit 14, so it is subtracted: 16386 - 16384 = 2, and the
  // index is 3.
  out.xuanwu = static_cast<int>((out.word >> 16) - (open << 14)) + 1;
  return out;
}

void BagData::SetAutoRecycleBoxIndex(std::optional<int> normal, std::optional<int> xuanwu, std::optional<bool> open) {
  // Reads the current word first, since this overwrites auto_recycle_flag; after the new switch
  // value it would undo it.
  AutoRecycleIndex cur = GetAutoRecycleBoxIndex();
  // Without normal both indexes stay as they are, and a given xuanwu is not used.
  if (!normal) {
    normal = cur.normal;
    xuanwu = cur.xuanwu;
  }
  // Indexes count from 1 but are stored from 0, and anything below 1 is stored as 0. The masks
  // keep each value in its own bits, so a large index cannot spill into its neighbour or the
  // switch.
  const int64_t normal_id = std::max(0, *normal - 1) & 0xFFFF;
  const int64_t xuanwu_id = std::max(0, xuanwu.value_or(cur.xuanwu) - 1) & 0x3FFF;
  if (open) auto_recycle_flag = *open;
  const int64_t word = normal_id + (xuanwu_id << 16) + (int64_t{auto_recycle_flag ? 1 : 0} << OpenAutoRecycleBit);
  // Nothing is sent when the word stays the same.
  if (word != cur.word) BagCtrl::SendSetRecycleData(word);
}
