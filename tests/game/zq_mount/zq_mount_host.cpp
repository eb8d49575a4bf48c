// The current mount feature's hosts' set-up (see zq_mount_host.h).
#include "zq_mount_host.h"

#include <optional>

#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "game/mounts/mounts_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "support/bag_stack.h"

namespace zq_mount_test {

// A null node or one of another type gives an empty string; the elements' texts are joined without
// a separator.
std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

ItemConfigRecord Item(int id, const char* name) {
  ItemConfigRecord r;
  r.id = id;
  r.name = name;
  r.icon = id;
  r.type = 129;
  return r;
}

// Plain pairs can be compared with ==; values are compared as int only.
std::vector<std::pair<int, int>> Pairs(const AttrList& list) {
  std::vector<std::pair<int, int>> out;
  for (const AttrEntry& e : list) out.emplace_back(e.type, static_cast<int>(e.value));
  return out;
}

ZQMountHost::ZQMountHost() {
  ItemRowTable items;
  for (int id = 3401; id <= 3413; ++id) items[id] = Item(id, "幻化丹");
  StdItems = std::make_shared<const ItemRowTable>(std::move(items));
  // The shipped limit: every skin's item exempt but skin 22's (item 3402), from the open day 3.
  Config.ItemOpenLimit.Mounts.openDay = 3;
  Config.ItemOpenLimit.Mounts.exclude = {};
  for (int id : {3401, 3403, 3404, 3405, 3406, 3407, 3408, 3411, 3412, 3413}) Config.ItemOpenLimit.Mounts.exclude[id] = true;
  ConnectSink();
  items_ = std::make_unique<ItemData>();
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  // An instance that already exists is reused and `other_` stays null. This must come before
  // SetOpenDay, which uses the instance.
  if (!OtherData::Instance) other_ = std::make_unique<OtherData>();
  SetOpenDay(5);
  // A call without a tab is looked up as tab 0, and a -1 entry refuses the window for any tab.
  ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
    const bool refused = refused_.contains({view, tab.value_or(0)}) || refused_.contains({view, -1});
    return CanShowResult{!refused, ""};
  });
}

ZQMountHost::~ZQMountHost() {
  // The gate's lambda holds `this` and reads `refused_`, so it is removed before the members go.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
  other_.reset();
  items_.reset();
  StdItems.reset();
}

void ZQMountHost::SetOpenDay(int day) {
  TimeService::Instance->SyncServerTime(kNow);
  // Day 5 gives an opening 4 * 86400 + 10 = 345610 seconds before kNow, ten seconds into the fifth
  // day.
  OtherData::Instance->SetOpenServerTime(kNow - (day - 1) * kDay - 10);
  ASSERT_EQ(OtherData::Instance->GetOpenServerDays(), day);
}

void ZQMountHost::Bag(int item_id, int64_t num) {
  // A count of 0 empties the stack; the frames let the change's handlers run.
  SetBagStack(item_id, num);
  RunFrames(2);
}

ZQMountCtrlTest::ZQMountCtrlTest() {
  mounts_ = std::make_unique<MountsCtrl>();
  zq_ = std::make_unique<ZQMountCtrl>();
}

ZQMountCtrlTest::~ZQMountCtrlTest() {
  // Reverse of the construction order, so the older controller outlives the current one.
  zq_.reset();
  mounts_.reset();
}

int ZQMountCtrlTest::Remind() { return reminds().DoRemind(RemindName::ZQMount); }

bool ZQMountCtrlTest::OpenAt(int tab) {
  if (!ViewManager::Instance->Open(ViewName::ZQMountView, tab)) return false;
  if (!RunUntil([&] { return view().IsOpen() && view().GetTabbar(); }, 5)) return false;
  // Switch only once the bar exists, because the first load shows the default tab. The wait below
  // checks the shown index too, as a loaded tab may not be the one on show.
  view().ChangeToIndex(tab);
  if (!RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5)) return false;
  RunFrames(2);
  return true;
}

}  // namespace zq_mount_test
