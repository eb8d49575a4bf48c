/*
 * Keeps a role's bag, worn pieces, seal slots and paged storage, and turns each change into the
 * frames that tell the client about it. Handle dispatches requests by message name, while the
 * other methods serve callers that already know the operation. Records are found by series, and a
 * bag record's index must equal its position, so code that erases from the bag renumbers it. Money
 * is not held here apart from the storage's own: the wallet is read-only input and changes go back
 * as gains in the Answer. Item types, positions and recipes come from JSON tables loaded on first
 * use.
 */
#include "role_items.h"

#include "frame.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "base/fields_json.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/recycle_msg.h"
#include "protocol/storage_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

// The index is left at the message's default; whoever puts the record in the bag has to set it,
// directly or through Renumber.
MsgItemRecord Record(int64_t series, int item_id, int64_t num, int bind) {
  MsgItemRecord r;
  r.series = series;
  r.item_id = item_id;
  r.num = num;
  r.is_bind = bind;
  return r;
}

constexpr int kReasonTakeOn = 4, kReasonTakeOff = 5;  // the bag addition's reasons

// Gives the list's end when the series is absent. The iterator dies with the next erase or
// insertion, so callers copy what they need first.
std::vector<MsgItemRecord>::iterator FindSeries(std::vector<MsgItemRecord>& list, int64_t series) {
  return std::find_if(list.begin(), list.end(), [series](const MsgItemRecord& r) { return r.series == series; });
}

// The bag's server slots follow the records' order.
void Renumber(std::vector<MsgItemRecord>& bag) {
  for (size_t i = 0; i < bag.size(); ++i) bag[i].index = static_cast<int32_t>(i);
}

}  // namespace

RoleItems RoleItems::Starting(int64_t role_id) {
  RoleItems items;
  // Series carry the role id so that two roles never share one.
  items.next_series = role_id * 1000 + 1;
  // Series are handed out in order: role 7 gets 7001 to 7005 in the bag and 7006 on the worn
  // piece, leaving next_series at 7007.
  auto add = [&](int item_id, int64_t num, int bind) { items.bag.push_back(Record(items.next_series++, item_id, num, bind)); };
  add(kDrugId, 20, 1);
  add(kEquipId, 1, 0);
  add(kGiftId, 1, 1);
  add(kOreId, 30, 0);
  add(kGemId, 5, 1);
  Renumber(items.bag);
  items.worn[kWornSlot] = Record(items.next_series++, kWornId, 1, 1);
  items.better_piece_due = true;
  return items;
}

std::vector<std::string> RoleItems::BagListFrames() const {
  // The first page takes the larger half: five records split into three and two. A bag of none or
  // one goes out as a single page, so even an empty bag gets an answer.
  const size_t first = bag.size() < 2 ? bag.size() : (bag.size() + 1) / 2;
  const int pages = bag.size() < 2 ? 1 : 2;
  std::vector<std::string> out;
  SCRoleBagItemList page;
  page.nAllPage = pages;
  page.nCurPage = 1;
  page.item_list.assign(bag.begin(), bag.begin() + static_cast<std::ptrdiff_t>(first));
  out.push_back(Frame(page));
  if (pages == 2) {
    page.nCurPage = 2;
    page.item_list.assign(bag.begin() + static_cast<std::ptrdiff_t>(first), bag.end());
    out.push_back(Frame(page));
  }
  return out;
}

std::string RoleItems::StorageListFrame(int page) const {
  SCStorageList msg;
  msg.storage_id = page;
  // A lookup rather than operator[], which would not compile in a const method; a page nothing was
  // stored on answers with an empty list.
  if (auto it = storage.find(page); it != storage.end()) msg.storage_list = it->second;
  return Frame(msg);
}

std::string RoleItems::WornListFrame() const {
  SCWornEquipList msg;
  for (const auto& [slot, equip] : worn) msg.equip_list.push_back({slot, equip});
  return Frame(msg);
}

std::string RoleItems::SealListFrame() const { return Frame(SCAllItemEquipList{seal_list}); }

void RoleItems::SetSeal(int slot, int32_t item_id) {
  if (slot < 0) return;
  // The list's position is the slot number, so it grows with zeros, meaning empty, up to the slot:
  // setting slot 39 makes it 40 long.
  if (static_cast<size_t>(slot) >= seal_list.size()) seal_list.resize(static_cast<size_t>(slot) + 1, 0);
  seal_list[static_cast<size_t>(slot)] = item_id;
}

std::string RoleItems::RecycleSettingFrame() const {
  SCRecycleSettingInfo msg;
  msg.setting_list = recycle_settings;
  return Frame(msg);
}

std::string RoleItems::RecycleTaskFrame() const {
  SCRecycleTaskInfo msg;
  msg.task_list = recycle_tasks;
  return Frame(msg);
}

std::string RoleItems::StorageLockFrame() const {
  SCStoragLockType msg;
  msg.lock_type = storage_lock;
  return Frame(msg);
}

std::string RoleItems::StorageMoneyFrame() const {
  SCStoragMoney msg;
  msg.gold_val = storage_gold;
  msg.coin_val = storage_coin;
  return Frame(msg);
}

// Runs one password operation and answers with the resulting lock state whether it succeeded or
// not, so a refusal shows the client an unchanged state.
RoleItems::Answer RoleItems::Lock(const CSStorageLockReq& req) {
  // The passwords never reach the devserver's output either: a refusal names the operation.
  enum { kUnlock = 1, kLockAgain = 2, kSet = 3, kChange = 4, kRemove = 5 };
  const bool has = !storage_password.empty();
  // False while no password is set, so unlocking, changing and removing all need an existing one.
  const bool right = has && req.password == storage_password;
  bool done = false;
  switch (req.req_type) {
    case kUnlock:
      // The assignment inside the condition is intended: done records that the operation took
      // effect, and the log line after the switch depends on it. The other cases do the same.
      if ((done = right)) storage_lock = kUnlocked;
      break;
    case kLockAgain:
      // Locking again asks only that a password exists, not that the request repeats it.
      if ((done = has)) storage_lock = kLocked;
      break;
    case kSet:
      // Refused once a password exists, which leaves kChange as the way to replace it. A new
      // password locks the storage at once.
      if ((done = !has && !req.password.empty())) {
        storage_password = req.password;
        storage_lock = kLocked;
      }
      break;
    case kChange:
      if ((done = right && !req.n_password.empty())) storage_password = req.n_password;
      break;
    case kRemove:
      if ((done = right)) {
        storage_password.clear();
        // Without a password the storage is in a third state, apart from unlocked; the move and
        // money requests are held up by kLocked alone.
        storage_lock = kNotLocked;
      }
      break;
    default: break;
  }
  if (!done) std::fprintf(stderr, "devserver: storage lock operation %d refused\n", req.req_type);
  Answer a;
  a.frames.push_back(StorageLockFrame());
  return a;
}

// With a series, puts that bag piece on the slot and returns the piece it displaces; without one,
// takes the slot's piece off. Frames go out in the order of the changes: the new piece leaves the
// bag, the slot changes, the old piece enters the bag. Both refusals come before any change and
// return no frames.
std::vector<std::string> RoleItems::Wear(int slot, std::optional<int64_t> series) {
  std::vector<std::string> out;
  std::optional<MsgItemRecord> put_on;
  if (series) {
    auto it = FindSeries(bag, *series);
    if (it == bag.end()) {
      std::fprintf(stderr, "devserver: wearing series %lld that is not in the bag refused\n", static_cast<long long>(*series));
      return out;
    }
    // Copied before the erase, which invalidates the iterator.
    put_on = *it;
    bag.erase(it);
    SCDeleteOneItem gone;
    gone.series = *series;
    out.push_back(Frame(gone));
  } else if (!worn.count(slot)) {
    std::fprintf(stderr, "devserver: worn slot %d is empty\n", slot);
    return out;
  }
  // What the slot held goes back to the bag, after the new piece has left it.
  std::optional<MsgItemRecord> back;
  if (auto it = worn.find(slot); it != worn.end()) {
    back = it->second;
    worn.erase(it);
  }
  SCWornEquipChange change;
  change.slot = slot;
  if (put_on) {
    // A piece outside the bag has no bag slot; stored records get the same -1.
    put_on->index = -1;
    worn[slot] = *put_on;
    change.equip = *put_on;
    change.reason = 1;  // put on
  } else {
    change.taken_off = 1;
  }
  out.push_back(Frame(change));
  if (back) {
    // The size before the push is the new last position. Swapping from a bag of five leaves four,
    // so the old piece gets index 4.
    back->index = static_cast<int32_t>(bag.size());
    bag.push_back(*back);
    SCAddOneItemToBag added;
    added.equip = *back;
    added.reason = put_on ? kReasonTakeOn : kReasonTakeOff;
    out.push_back(Frame(added));
  }
  Renumber(bag);
  return out;
}

// Maps a gift's item id to its choices as pairs of item id and count. The client's choice number
// counts from 1 into that list.
const std::map<int, std::vector<std::pair<int, int64_t>>>& RoleItems::GiftRewards() {
  static const std::map<int, std::vector<std::pair<int, int64_t>>> gifts = {
      {kGiftId, {{kDrugId, 10}, {kOreId, 10}, {kGemId, 2}}},
  };
  return gifts;
}

// An empty optional means the name is not one of these requests; a refused request still returns
// an Answer, possibly without frames, so the caller can tell the two apart.
std::optional<RoleItems::Answer> RoleItems::Handle(const std::string& name, const nlohmann::json& f, const Wallet& wallet) {
  Answer a;
  // Both helpers log the refusal and return true when the request must stop.
  auto locked = [&] {
    if (storage_lock != kLocked) return false;
    std::fprintf(stderr, "devserver: %s refused: the storage is locked\n", name.c_str());
    return true;
  };
  auto bad_page = [&](int page) {
    if (page >= 1 && page <= kStoragePages) return false;
    std::fprintf(stderr, "devserver: %s for storage page %d refused\n", name.c_str(), page);
    return true;
  };
  if (name == "CSGetBagListReq") {
    a.frames = BagListFrames();
  } else if (name == "CSStorageListReq") {
    // Listing defaults to page 1, whereas the move requests default to page 0, which bad_page
    // refuses.
    const int page = f.value("storage_id", 1);
    if (!bad_page(page)) a.frames.push_back(StorageListFrame(page));
  } else if (name == "CSUseItemReq") {
    const int64_t series = f.value("series", int64_t{0});
    const int64_t num = std::max<int64_t>(1, f.value("num", int64_t{1}));
    auto it = FindSeries(bag, series);
    // Worked out before the record may be erased, since the iterator is no longer usable
    // afterwards.
    const bool treasure_map = it != bag.end() && (it->item_id == kTreasureMap || it->item_id == kTreasureMapHigh);
    // A stack larger than the amount shrinks and reports what is left; otherwise the whole record
    // goes. Of 20, using 5 sends 15, while using 20 or more sends a deletion.
    if (it == bag.end()) {
      std::fprintf(stderr, "devserver: use of series %lld that is not in the bag refused\n", static_cast<long long>(series));
    } else if (it->num > num) {
      it->num -= num;
      SCItemChangeNum msg;
      msg.series = series;
      msg.num = it->num;
      a.frames.push_back(Frame(msg));
    } else {
      bag.erase(it);
      Renumber(bag);
      SCDeleteOneItem msg;
      msg.series = series;
      a.frames.push_back(Frame(msg));
    }
    // Follows the bag's own frame and counts requests, not items: one request adds one to the
    // running total whatever its num.
    if (treasure_map) {
      SCUseTreasureMap dig;
      dig.useCount = ++treasure_maps_used;
      a.frames.push_back(Frame(dig));
    }
  } else if (name == "CSMoveItemToStorageFromBag") {
    const int page = f.value("storage_id", 0);
    const int64_t series = f.value("item_series", int64_t{0});
    auto it = FindSeries(bag, series);
    if (bad_page(page) || locked()) return a;
    // The end test comes first, so storage[page] creates a page's empty list only for a series
    // that is in the bag. A page takes at most kStorageCells records.
    if (it == bag.end() || storage[page].size() >= static_cast<size_t>(kStorageCells)) {
      std::fprintf(stderr, "devserver: storing series %lld on page %d refused\n", static_cast<long long>(series), page);
      return a;
    }
    // The record moves whole and keeps its series, so the same number finds it again when it is
    // taken back out.
    MsgItemRecord r = *it;
    bag.erase(it);
    Renumber(bag);
    r.index = -1;
    storage[page].push_back(r);
    SCDeleteOneItem gone;
    gone.series = series;
    a.frames.push_back(Frame(gone));
    SCStorageAddItem stored;
    stored.storage_id = page;
    stored.item = r;
    a.frames.push_back(Frame(stored));
  } else if (name == "CSMoveItemToBagFromStorage") {
    const int page = f.value("storage_id", 0);
    const int64_t series = f.value("item_series", int64_t{0});
    if (bad_page(page) || locked()) return a;
    auto& cells = storage[page];
    auto it = FindSeries(cells, series);
    if (it == cells.end()) {
      std::fprintf(stderr, "devserver: series %lld is not on storage page %d\n", static_cast<long long>(series), page);
      return a;
    }
    MsgItemRecord r = *it;
    cells.erase(it);
    // Appended at the end, so the other records keep their indexes and no Renumber is needed.
    r.index = static_cast<int32_t>(bag.size());
    bag.push_back(r);
    SCStorageRemoveItem removed;
    removed.storage_id = page;
    removed.item_series = series;
    a.frames.push_back(Frame(removed));
    SCAddOneItemToBag added;
    added.equip = r;
    a.frames.push_back(Frame(added));
  } else if (name == "CSEquipRecycle") {
    for (const auto& s : f.value("equip_t", nlohmann::json::array())) {
      // An entry that is not an integer is looked up as series 0 and skipped when the bag has no
      // such record; the remaining entries are still processed.
      const int64_t series = s.is_number_integer() ? s.get<int64_t>() : 0;
      auto it = FindSeries(bag, series);
      if (it == bag.end()) {
        std::fprintf(stderr, "devserver: recycling series %lld that is not in the bag skipped\n", static_cast<long long>(series));
        continue;
      }
      bag.erase(it);
      SCDeleteOneItem gone;
      gone.series = series;
      a.frames.push_back(Frame(gone));
      a.coin_gain += kRecycleCoin;
      // Every task counts every piece: recycling three adds 3 to each counter and three times
      // kRecycleCoin to the gain.
      for (int64_t& progress : recycle_tasks) ++progress;
    }
    // Once after the loop is enough, because the lookups inside it go by series and not by index.
    Renumber(bag);
    // The gain doubles as the sign that at least one piece was recycled; otherwise the counters
    // have not moved and are not sent.
    if (a.coin_gain > 0) a.frames.push_back(RecycleTaskFrame());
  } else if (name == "CSStorageLockTypeReq") {
    a.frames.push_back(StorageLockFrame());
  } else if (name == "CSStorageMoneyReq") {
    // type 1 deposits the role's money (gold up to what the storage holds), 2 takes stored money
    // back; the answer is the storage's money, changed or not.
    const int type = f.value("type", 0), kind = f.value("money_type", 0);
    const int64_t num = f.value("money_num", int64_t{0});
    const bool coin = kind == kMoneyCoin;
    // Any kind other than coin lands on gold here, which is harmless only because the check below
    // refuses kinds that are neither.
    int64_t& stored = coin ? storage_coin : storage_gold;
    const int64_t held = coin ? wallet.coin : wallet.gold;
    const bool room = coin || stored + num <= kStorageGoldMax;
    // A deposit is bounded by the role's wallet, a withdrawal by what is stored. The positive num
    // matters: a negative one would reverse the direction of the transfer.
    const bool ok = !locked() && (kind == kMoneyCoin || kind == kMoneyGold) && num > 0 &&
                    ((type == 1 && num <= held && room) || (type == 2 && num <= stored));
    if (ok) {
      // What the storage gains the role loses: depositing 300 gold adds 300 to the stored gold and
      // sets gold_gain to -300.
      const int64_t change = type == 1 ? num : -num;
      stored += change;
      (coin ? a.coin_gain : a.gold_gain) = -change;
    } else {
      std::fprintf(stderr, "devserver: storage money %d of kind %d, %lld refused\n", type, kind, static_cast<long long>(num));
    }
    a.frames.push_back(StorageMoneyFrame());
  } else if (name == "CSRecycleSettingInfo") {
    // The new list replaces the old one whole, an absent list clears it, and no frame is sent
    // back.
    recycle_settings.clear();
    for (const auto& w : f.value("setting_data", nlohmann::json::array()))
      if (w.is_number_unsigned() || w.is_number_integer()) recycle_settings.push_back(w.get<uint64_t>());
  } else if (name == "CSReqSetAutoRecycleData") {
    a.auto_recycle = f.value("value", int64_t{0});
  } else if (name == "CSStorageBuyCell") {
    const int cell = f.value("cell_id", 0);
    // The request names the total to have open, not the number to add: going from 40 open cells to
    // 45 costs five times kCellPrice. A total at or below the present one makes the cost zero or
    // negative and is refused by the next test.
    const int64_t cost = static_cast<int64_t>(cell - wallet.open_cells) * kCellPrice;
    if (cell <= wallet.open_cells || cell > kStoragePages * kStorageCells || cost > wallet.gold) {
      std::fprintf(stderr, "devserver: storage cells up to %d refused\n", cell);
    } else {
      a.gold_gain = -cost;
      a.open_cells = cell;
    }
  } else if (name == "CSUseItemGift") {
    const int gift = f.value("item_id", 0), index = f.value("index", 0);
    const int64_t count = std::max<int64_t>(1, f.value("nCount", int64_t{1}));
    auto rewards = GiftRewards().find(gift);
    // Takes the first stack with this item id; the count has to fit within that one stack.
    auto it = std::find_if(bag.begin(), bag.end(), [gift](const MsgItemRecord& r) { return r.item_id == gift; });
    // The order of the tests matters: both lookups must have succeeded before the choice list and
    // the stack are read.
    if (rewards == GiftRewards().end() || it == bag.end() || index < 1 || index > static_cast<int>(rewards->second.size()) ||
        count > it->num) {
      std::fprintf(stderr, "devserver: gift %d choice %d refused\n", gift, index);
      return a;
    }
    // Kept because the erase below ends the iterator's life while the frames still need the
    // series.
    const int64_t series = it->series;
    it->num -= count;
    if (it->num <= 0) {
      bag.erase(it);
      SCDeleteOneItem gone;
      gone.series = series;
      a.frames.push_back(Frame(gone));
    } else {
      SCItemChangeNum changed;
      changed.series = series;
      changed.num = it->num;
      a.frames.push_back(Frame(changed));
    }
    const auto& [reward_id, reward_count] = rewards->second[static_cast<size_t>(index - 1)];
    // The reward scales with the number opened: choice 1 with a count of 3 gives 30 of kDrugId, as
    // one new bound record with its own series.
    MsgItemRecord got = Record(next_series++, reward_id, reward_count * count, 1);
    bag.push_back(got);
    Renumber(bag);
    SCAddOneItemToBag added;
    // Read back from the bag rather than from got, because Renumber has by now set the index of
    // the bag's copy.
    added.equip = bag.back();
    a.frames.push_back(Frame(added));
  } else {
    return std::nullopt;
  }
  return a;
}

// Always makes a new record with a fresh series, even when the bag already holds the same item;
// existing stacks are not topped up.
std::vector<std::string> RoleItems::AddItem(int item_id, int64_t num, int bind) {
  MsgItemRecord r = Record(next_series++, item_id, num, bind);
  r.index = static_cast<int32_t>(bag.size());
  bag.push_back(r);
  SCAddOneItemToBag added;
  added.equip = r;
  added.reason = 1;
  return {Frame(added)};
}

namespace {

nlohmann::json LoadJson(const std::string& path) {
  std::ifstream in(path);
  // Parsing without exceptions turns a missing or malformed file into a discarded value. The
  // callers test for an object and carry on with an empty table.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) std::fprintf(stderr, "devserver: %s is not readable\n", path.c_str());
  return doc;
}

// The item table's rows: item id -> (type, sub-type).
const std::map<int, std::pair<int, int>>& ItemKinds(const std::string& assets_dir) {
  // Filled on the first call and kept for the whole run, so a later call with another directory
  // still gets the first table, and a failed load is not retried.
  static const std::map<int, std::pair<int, int>> kinds = [&] {
    std::map<int, std::pair<int, int>> out;
    const nlohmann::json doc = LoadJson(assets_dir + "/scripts/config/item/StdItems.json");
    if (!doc.is_object()) return out;
    // Rows are stored under their own id field; the object's key is not used.
    for (const auto& [key, row] : doc.items())
      if (row.is_object()) out[row.value("id", 0)] = {row.value("type", 0), row.value("nGodDemonType", 0)};
    return out;
  }();
  return kinds;
}

const nlohmann::json& CompositeTable(const std::string& assets_dir) {
  static const nlohmann::json table = [&] {
    const nlohmann::json doc = LoadJson(assets_dir + "/scripts/config/server/config/Equip/EquipComposite.json");
    return doc.is_object() ? doc.value("CommonCompositeCfg", nlohmann::json::array()) : nlohmann::json::array();
  }();
  return table;
}

}  // namespace

// Gives 0 for an item the table does not have, the same value as for a row without a type.
// ItemSlotOf treats positions likewise.
int RoleItems::ItemTypeOf(const std::string& assets_dir, int item_id) {
  const auto& kinds = ItemKinds(assets_dir);
  const auto kind = kinds.find(item_id);
  return kind == kinds.end() ? 0 : kind->second.first;
}

int RoleItems::ItemSlotOf(const std::string& assets_dir, int item_id) {
  const auto& kinds = ItemKinds(assets_dir);
  const auto kind = kinds.find(item_id);
  return kind == kinds.end() ? 0 : kind->second.second;
}

// Moves a bag piece into the seal slot its table row names. The frames are the bag deletion, the
// slot's new content and, if the slot was taken, the return of the earlier piece.
std::vector<std::string> RoleItems::PutOnItemEquip(const std::string& assets_dir, int64_t series) {
  std::vector<std::string> frames;
  auto it = FindSeries(bag, series);
  if (it == bag.end()) return frames;
  // Copied now because TakeSeries erases the record that the iterator points to.
  const int32_t item_id = it->item_id;
  const int slot = ItemSlotOf(assets_dir, item_id);
  // Slot 0 stands for an unknown item or one without a position; stopping here leaves the piece in
  // the bag.
  if (slot <= 0) return frames;
  TakeSeries(series, frames);
  // Has to be read before SetSeal overwrites it. A slot past the end of the list counts as empty.
  const int32_t before = static_cast<size_t>(slot) < seal_list.size() ? seal_list[static_cast<size_t>(slot)] : 0;
  SetSeal(slot, item_id);
  frames.push_back(Frame(SCItemEquipList{slot, item_id}));
  // Seal slots keep only item ids, so the displaced piece comes back as a new record with a new
  // series.
  if (before != 0)
    for (auto& f : AddItem(before, 1)) frames.push_back(std::move(f));
  return frames;
}

std::vector<std::string> RoleItems::TookOffItemEquip(int32_t item_id) {
  std::vector<std::string> frames;
  // Zero marks an empty slot, so without this test the search would match one and add an item 0 to
  // the bag.
  if (item_id == 0) return frames;
  for (size_t slot = 0; slot < seal_list.size(); ++slot) {
    if (seal_list[slot] != item_id) continue;
    seal_list[slot] = 0;
    frames.push_back(Frame(SCItemEquipList{static_cast<int32_t>(slot), 0}));
    for (auto& f : AddItem(item_id, 1)) frames.push_back(std::move(f));
    // Only the first slot holding the id is emptied, so one request returns one piece.
    break;
  }
  return frames;
}

std::vector<std::string> RoleItems::TakeOffSealGroup(int group) {
  constexpr int kFirstSeal = 35, kGroupSize = 5;
  std::vector<std::string> frames;
  if (group < 1 || group > 5) return frames;
  // Group 1 covers slots 35 to 39, group 2 slots 40 to 44, and so on up to group 5 with 55 to 59.
  for (int slot = kFirstSeal + (group - 1) * kGroupSize; slot < kFirstSeal + group * kGroupSize; ++slot) {
    const int32_t id = static_cast<size_t>(slot) < seal_list.size() ? seal_list[static_cast<size_t>(slot)] : 0;
    if (static_cast<size_t>(slot) < seal_list.size()) seal_list[static_cast<size_t>(slot)] = 0;
    // Sent for each of the five slots, the empty ones too, so the client ends up with the whole
    // group cleared.
    frames.push_back(Frame(SCItemEquipList{slot, 0}));
    if (id != 0)
      for (auto& f : AddItem(id, 1)) frames.push_back(std::move(f));
  }
  return frames;
}

// Appends its deletion frame to the caller's list and hands out the removed record. An absent
// series changes nothing and adds no frame.
std::optional<MsgItemRecord> RoleItems::TakeSeries(int64_t series, std::vector<std::string>& frames) {
  auto it = FindSeries(bag, series);
  if (it == bag.end()) return std::nullopt;
  MsgItemRecord r = *it;
  bag.erase(it);
  Renumber(bag);
  SCDeleteOneItem gone;
  gone.series = series;
  frames.push_back(Frame(gone));
  return r;
}

// Unlike AddItem it keeps the record's series, so a piece removed by TakeSeries returns as the
// same item.
std::vector<std::string> RoleItems::PutBack(MsgItemRecord record) {
  record.index = static_cast<int32_t>(bag.size());
  bag.push_back(record);
  SCAddOneItemToBag added;
  added.equip = record;
  added.reason = 1;
  return {Frame(added)};
}

// Works out the slot from the item's type and position code, then leaves the swap and its frames
// to Wear. Refusals return an empty list with the bag untouched.
std::vector<std::string> RoleItems::FitOut(const std::string& assets_dir, int64_t series, int hand_pos) {
  auto it = FindSeries(bag, series);
  if (it == bag.end()) {
    std::fprintf(stderr, "devserver: fitting out series %lld that is not in the bag refused\n", static_cast<long long>(series));
    return {};
  }
  const auto& kinds = ItemKinds(assets_dir);
  const auto kind = kinds.find(it->item_id);
  // The plain sets: weapon, dress, helmet, necklace, bracelet, ring, girdle, shoes; ten slots a
  // set, set 1 from 0 and sets 2 to 4 from 30 on, clear of the god positions 19 to 26.
  constexpr int kPlainSlot[] = {0, 1, 2, 3, 4, 6, 8, 9};
  constexpr int kSetFirstSlot[] = {0, 30, 40, 50};
  // A collection piece (type 77) goes to the collection slot of its position code (1 weapon to
  // 8 shoes), as the client places it.
  constexpr int kCollectionType = 77, kCollectionFirstSlot = 342, kCollectionSlots = 8;
  // Has to come before the plain check, which accepts types 1 to 4 and would refuse a collection
  // piece.
  if (kind != kinds.end() && kind->second.first == kCollectionType) {
    if (kind->second.second < 1 || kind->second.second > kCollectionSlots) {
      std::fprintf(stderr, "devserver: collection piece %d has no collection position; fitting out refused\n", it->item_id);
      return {};
    }
    // Position codes start at 1, so code 3 goes to slot 344.
    return Wear(kCollectionFirstSlot + kind->second.second - 1, series);
  }
  // These bounds also protect the two array lookups below, which are indexed by type - 1 and sub -
  // 1.
  if (kind == kinds.end() || kind->second.first < 1 || kind->second.first > 4 || kind->second.second < 1 ||
      kind->second.second > 8) {
    std::fprintf(stderr, "devserver: item %d is no plain equipment; fitting out refused\n", it->item_id);
    return {};
  }
  const auto [type, sub] = kind->second;
  // Type 2 with position code 6, a ring, gives 6 + 30 = 36.
  int slot = kPlainSlot[sub - 1] + kSetFirstSlot[type - 1];
  // The plain slots leave 5 and 7 free for the second bracelet and ring, so hand position 1 moves
  // one slot on, here from 36 to 37.
  if (hand_pos == 1 && (sub == 5 || sub == 6)) ++slot;
  return Wear(slot, series);
}

// Finds the recipe, checks that the bag covers it count times over, consumes the items and adds
// the award. Nothing is taken until every check has passed, so a refusal leaves the bag as it was.
std::vector<std::string> RoleItems::Compose(const std::string& assets_dir, int type, int suit, int pos, int count) {
  const nlohmann::json& table = CompositeTable(assets_dir);
  // A copy: value() hands out temporaries.
  std::optional<nlohmann::json> recipe;
  // The type is a position in the table counted from 1, while suit and position are matched by
  // field. The loops do not stop at a hit, so the last matching recipe is the one used.
  if (type >= 1 && static_cast<size_t>(type) <= table.size() && table[type - 1].is_array())
    for (const nlohmann::json& group : table[type - 1])
      if (group.is_object() && group.value("suitIndex", 0) == suit)
        for (const nlohmann::json& r : group.value("items", nlohmann::json::array()))
          if (r.is_object() && r.value("posIndex", 0) == pos) recipe = r;
  const nlohmann::json awards = recipe ? recipe->value("awards", nlohmann::json::array()) : nlohmann::json::array();
  if (!recipe || count < 1 || !awards.is_array() || awards.empty() || !awards[0].is_object()) {
    std::fprintf(stderr, "devserver: no recipe at type %d suit %d position %d\n", type, suit, pos);
    return {};
  }
  // Item consumes only; the devserver keeps no money rules for composing.
  std::vector<std::pair<int, int64_t>> need;
  // An entry without a type counts as an item. Amounts scale with count: 2 of an item for a count
  // of 3 means 6.
  for (const nlohmann::json& e : recipe->value("consumes", nlohmann::json::array()))
    if (e.is_object() && e.value("type", 0) == 0) need.emplace_back(e.value("id", 0), int64_t{e.value("count", 0)} * count);
  for (const auto& [id, n] : need) {
    // Sums over all stacks, since an item may be spread over several records.
    int64_t held = 0;
    for (const MsgItemRecord& r : bag)
      if (r.item_id == id) held += r.num;
    if (held < n) {
      std::fprintf(stderr, "devserver: composing needs %lld of item %d, the bag holds %lld\n", static_cast<long long>(n), id,
                   static_cast<long long>(held));
      return {};
    }
  }
  std::vector<std::string> out;
  // Taken by value so that n can count down to what is still owed.
  for (auto [id, n] : need) {
    // The loop header has no increment because erase already returns the next record. Needing 6
    // from stacks of 4 and 5 deletes the first, leaves 2 owed and shrinks the second to 3.
    for (auto it = bag.begin(); it != bag.end() && n > 0;) {
      if (it->item_id != id) {
        ++it;
        continue;
      }
      if (it->num > n) {
        it->num -= n;
        n = 0;
        SCItemChangeNum msg;
        msg.series = it->series;
        msg.num = it->num;
        out.push_back(Frame(msg));
        ++it;
      } else {
        n -= it->num;
        SCDeleteOneItem gone;
        gone.series = it->series;
        out.push_back(Frame(gone));
        it = bag.erase(it);
      }
    }
  }
  // Closes the gaps before AddItem gives the award the bag's size as its index.
  Renumber(bag);
  // Only the first award is given; its count defaults to 1 and is multiplied by the number
  // composed.
  for (auto& f : AddItem(awards[0].value("id", 0), int64_t{awards[0].value("count", 1)} * count)) out.push_back(std::move(f));
  return out;
}

// Takes a single unit from the first stack of the item. An empty result means that none was held,
// so the caller can use it as the failure sign.
std::vector<std::string> RoleItems::TakeOne(int item_id) {
  auto it = std::find_if(bag.begin(), bag.end(), [item_id](const MsgItemRecord& r) { return r.item_id == item_id && r.num > 0; });
  if (it == bag.end()) return {};
  if (it->num > 1) {
    --it->num;
    SCItemChangeNum msg;
    msg.series = it->series;
    msg.num = it->num;
    return {Frame(msg)};
  }
  SCDeleteOneItem msg;
  msg.series = it->series;
  bag.erase(it);
  Renumber(bag);
  return {Frame(msg)};
}

// All or nothing on one record: an unknown series, a count below 1 or a stack that is too small
// returns no frames and takes nothing. Taking 5 of 5 deletes the record instead of leaving it at
// 0.
std::vector<std::string> RoleItems::TakeCount(int64_t series, int64_t count) {
  auto it = FindSeries(bag, series);
  if (it == bag.end() || count < 1 || it->num < count) return {};
  if (it->num > count) {
    it->num -= count;
    SCItemChangeNum msg;
    msg.series = it->series;
    msg.num = it->num;
    return {Frame(msg)};
  }
  SCDeleteOneItem msg;
  msg.series = series;
  bag.erase(it);
  Renumber(bag);
  return {Frame(msg)};
}

// Removes whole records whatever their count. A series that is absent, or listed a second time, is
// logged and skipped while the rest still go.
std::vector<std::string> RoleItems::Destroy(const std::vector<int64_t>& series) {
  std::vector<std::string> out;
  for (int64_t one : series) {
    auto it = FindSeries(bag, one);
    if (it == bag.end()) {
      std::fprintf(stderr, "devserver: destroying series %lld that is not in the bag skipped\n", static_cast<long long>(one));
      continue;
    }
    bag.erase(it);
    SCDeleteOneItem gone;
    gone.series = one;
    out.push_back(Frame(gone));
  }
  if (!out.empty()) Renumber(bag);
  return out;
}
