#pragma once
// EquipData: the equipment the main role wears, by slot. A slot holds the worn item's series
// (its instance id, used by every request about it) and item id; the full item record stays
// with the bag's item model, which the series finds. Change callbacks get (slot, series), series
// 0 when the slot was emptied.
#include <cstdint>
#include <map>
#include <memory>

#include "base/singleton.h"
#include "runtime/models/callback_list.h"

struct WornEquip {
  int64_t series = 0;
  int item_id = 0;
};

class EquipData : public Singleton<EquipData> {
 public:
  using ChangeFn = CallbackList<int, int64_t>::Fn;
  EquipData();
  ~EquipData();
  EquipData(const EquipData&) = delete;
  EquipData& operator=(const EquipData&) = delete;

  // Replaces everything worn (one callback round with slot -1).
  void SetDataList(std::map<int, WornEquip> list);
  // Puts on (series != 0) or takes off (series 0) one slot.
  void ChangeDataInGrid(int slot, const WornEquip& equip);
  const WornEquip* GetGridData(int slot) const;
  const std::map<int, WornEquip>& GetDataList() const { return slots_; }
  // The slot wearing that item instance, or -1.
  int GetEquipBySeries(int64_t series) const;

  CallbackHandle NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { return listeners_.Add(fn); }
  CallbackHandle NotifyDataChangeCallBack(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
  void UnNotifyDataChangeCallBack(CallbackHandle h) { listeners_.Remove(h); }
  void UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { listeners_.Remove(fn); }

 private:
  std::map<int, WornEquip> slots_;
  CallbackList<int, int64_t> listeners_;
};
