// CommonOTActivityData's activity-info records and their red dots: the one road by which a
// record is built and stored, the entries of an Info message decoded into their kinds' types,
// the red-dot counts gated by the tab's day window, and the rebuilds and recounts that a bag or
// gold change brings.
#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "config/server/act_server_table.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "runtime/net/msg_codec.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// A whole decimal number, all of the text; nothing otherwise.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Refuses text that merely begins with a number, so "12a" gives nothing because the parse stops
  // before the end. A value too big for int32_t fails through ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

}  // namespace

size_t CommonOTActivityData::RemindKeyHash::operator()(const RemindKey& k) const {
  // The kind takes the upper 32 bits and the act type the lower, so kind 1 with act 2 and kind 2
  // with act 1 mix differently before the view name is added.
  return std::hash<std::string>()(k.view_name) ^ (std::hash<int64_t>()((int64_t{k.kind} << 32) ^ k.act_type) << 1);
}

// CountRemind takes this name apart again at its two underscores, so the format must change in
// both places together, and a view name must contain no underscore.
std::string CommonOTActivityData::RemindName(const std::string& view_name, int32_t kind, int32_t act_type) {
  return view_name + "_" + std::to_string(kind) + "_" + std::to_string(act_type);
}

const OtKindRow* CommonOTActivityData::KindOf(const OtActivityInfo& record) const {
  const OtPageConfig* cfg = page_config();
  return cfg ? cfg->kinds().Find(record.view_type) : nullptr;
}

// ---- the store

const OtTabRow* CommonOTActivityData::GetUICfg(const std::string& view_name, int32_t act_type) const {
  const OtViewCfg* view = ViewCfg(view_name);
  if (!view) return nullptr;
  // The first row with the act type wins. actType is optional, and a row without one equals no
  // number, so it is passed over.
  for (const OtTabRow& row : view->ui_cfg)
    if (row.actType == act_type) return &row;
  return nullptr;
}

OtActivityInfoPtr CommonOTActivityData::GetActivityInfoByActType(const std::string& view_name, int32_t act_type) const {
  // Uses find and not operator[], so asking for an unknown view does not create an empty map in
  // the store.
  auto view = all_activity_info.find(view_name);
  if (view == all_activity_info.end()) return nullptr;
  auto it = view->second.find(act_type);
  return it == view->second.end() ? nullptr : it->second;
}

OtActivityInfoPtr CommonOTActivityData::GetActivityInfo(const std::string& view_name, int32_t tab_index) const {
  const OtViewCfg* view = ViewCfg(view_name);
  // tab_index is a 1-based position in ui_cfg, not the row's own tabIndex field. Zero and
  // negatives are refused before the cast to size_t, where they would turn into huge values.
  if (!view || tab_index < 1 || static_cast<size_t>(tab_index) > view->ui_cfg.size()) return nullptr;
  const OtTabRow& row = view->ui_cfg[static_cast<size_t>(tab_index) - 1];
  return row.actType ? GetActivityInfoByActType(view_name, *row.actType) : nullptr;
}

KindValuePtr CommonOTActivityData::RowConfig(const OtViewCfg& view, const OtTabRow& row) const {
  // An empty config is a normal result here: the row names no list, its kind is unknown, or the
  // kind has no reader. Builders must therefore cope without a config.
  if (row.act_cfg.empty() || !row.kind || !row.kind->read_config) return {};
  auto table = page_config()->TableOf(*view.host);
  if (!table) return {};
  std::optional<std::string> first_error;
  KindValuePtr config = row.kind->read_config(table, row.act_cfg, first_error);
  // An error is logged but does not stop the build; whatever the reader returned is still passed
  // on, and the record is made with it.
  if (first_error)
    ErrorLog("operation config refused: " + table->name() + " list " + row.act_cfg + " kind " +
             std::to_string(row.viewID) + ": " + *first_error);
  return config;
}

KindValuePtr CommonOTActivityData::GetTabConfig(const std::string& view_name, const OtTabRow& row) const {
  const OtViewCfg* view = ViewCfg(view_name);
  return view ? RowConfig(*view, row) : KindValuePtr();
}

// Rebuilds the whole record from the entry and a freshly read config instead of editing the stored
// one. First arrivals, repeated messages and bag changes come through here, so the fields, the red
// dot and the view are refreshed alike.
void CommonOTActivityData::SetActivityInfo(const std::string& view_name, int32_t act_type, KindValuePtr entry,
                                           bool received) {
  auto& records = all_activity_info[view_name];
  const OtViewCfg* view = ViewCfg(view_name);
  const OtTabRow* row = GetUICfg(view_name, act_type);
  if (!view || !row || !row->kind) return;
  const OtKindRow& kind = *row->kind;
  KindValuePtr config = RowConfig(*view, *row);

  auto record = std::make_shared<OtActivityInfo>();
  // The builder must run before the moves below, since it reads entry and config, which are handed
  // over to the record afterwards.
  if (kind.build) record->fields = kind.build(OtBuildArgs{view_name, row->viewID, act_type, *this}, entry, config);
  record->view_name = view_name;
  record->view_type = row->viewID;
  record->act_type = act_type;
  record->act_data = std::move(entry);
  record->act_config = std::move(config);
  record->tabIndex = row->tabIndex;
  // Grows with each record built, so a rebuild from the same entry still gets a number of its own.
  record->entry_number = ++entry_numbers_;
  OtActivityInfoPtr stored = record;
  // The record goes into the store before the red dot is recounted, because the count looks it up
  // there by view and act type; the other way round it would count the old record or none.
  records[act_type] = stored;

  RemindKey key{view_name, row->viewID, act_type};
  const std::string name = RemindName(view_name, row->viewID, act_type);
  if (!registered_.count(key)) RegisterRemind(key, name);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
  // The hook belongs to entries that arrived from the server, which ReceiveEntry marks with
  // received; it sees the record already stored.
  if (received && kind.on_stored) kind.on_stored(*stored);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(view_name);
}

void CommonOTActivityData::RegisterRemind(const RemindKey& key, const std::string& name) {
  registered_.insert(key);
  if (!RemindManager::Instance) return;
  // Every name of a view is a member of the group named by the view (its HUD icon's group).
  RemindManager::Instance->AddRemindToGroup(key.view_name, name);
  // The callback captures this, so it must not be called after this object is gone. It receives
  // the name alone and finds the record anew at each call, so a replaced record needs no new
  // registration.
  RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
  registered_names_.push_back(name);
}

// Returns false when an entry is refused, and true when it was stored or when no tab with a known
// kind wants it. After a refusal the earlier record stays in the store untouched.
bool CommonOTActivityData::ReceiveEntry(const std::string& view_name, int32_t act_type, const RawRecord* raw,
                                        std::optional<int32_t> gear) {
  const OtTabRow* row = GetUICfg(view_name, act_type);
  if (!row || !row->kind) return true;  // an act type no tab shows: nothing to build
  const OtKindRow& kind = *row->kind;
  // No raw entry still makes a record: the builder gets an empty entry and fills in its defaults.
  if (!raw) {
    SetActivityInfo(view_name, act_type, {}, true);
    return true;
  }
  std::string reason;
  KindValuePtr entry;
  bool fits = true;
  if (kind.decode) {
    entry = kind.decode(*raw, gear, reason);
    // The decoder signals refusal with an empty result and puts the cause in reason, so a decoder
    // must return a value even for an entry with nothing in it.
    fits = static_cast<bool>(entry);
  } else {
    // Without an entry type the bytes must still have the shape of every entry.
    fits = netcodec::IsRecordShape(raw->bytes, reason);
    // insert reports whether the kind was new to the set, which limits the notice to one per kind
    // however many entries arrive.
    if (fits && untyped_kinds_logged_.insert(row->viewID).second)
      Log("operation entries of kind " + std::to_string(row->viewID) + " (" +
          std::string(page_config()->kinds().Name(row->viewID)) +
          ") have no entry type yet: their records carry the framework's fields only");
  }
  if (!fits) {
    ErrorLog("operation entry refused: " + view_name + " act " + std::to_string(act_type) + " kind " +
             std::to_string(row->viewID) + ": " + reason);
    return false;
  }
  SetActivityInfo(view_name, act_type, std::move(entry), true);
  return true;
}

// ---- red dots

bool CommonOTActivityData::TabShown(const OtActivityInfo& record) const {
  const std::vector<std::optional<bool>> states = ActTabbarState(record.view_name);
  // A view without tab states has no day window to apply, so its records count as shown.
  if (states.empty()) return true;
  const int32_t pos = record.tabIndex.value_or(record.act_type);
  // The position is 1-based and falls back to the act type when the tab has no index. An unset
  // state is not equal to true, so it hides the tab just as false does; position 3 with two states
  // is hidden as well.
  return pos >= 1 && static_cast<size_t>(pos) <= states.size() && states[static_cast<size_t>(pos) - 1] == true;
}

std::optional<int> CommonOTActivityData::CountRemind(const std::string& red_name) const {
  const size_t a = red_name.find('_');
  const size_t b = a == std::string::npos ? a : red_name.find('_', a + 1);
  // Exactly two underscores are accepted. For "OtPage_2_2005" a is 6 and b is 8, which gives view
  // "OtPage", kind 2 and act type 2005.
  if (b == std::string::npos || red_name.find('_', b + 1) != std::string::npos) return std::nullopt;
  const std::string view_name = red_name.substr(0, a);
  auto kind_id = WholeNumber(std::string_view(red_name).substr(a + 1, b - a - 1));
  auto act_type = WholeNumber(std::string_view(red_name).substr(b + 1));
  const OtPageConfig* cfg = page_config();
  if (!kind_id || !act_type || !cfg) return std::nullopt;
  const OtKindRow* kind = cfg->kinds().Find(*kind_id);
  if (!kind || !kind->count) return std::nullopt;
  OtActivityInfoPtr record = GetActivityInfoByActType(view_name, *act_type);
  if (!record) return std::nullopt;
  // A hidden tab is a known count of 0, unlike the empty results above, which mean that nothing
  // could be counted. GetRemindNum turns both into 0.
  if (!TabShown(*record)) return 0;
  std::optional<int> n = kind->count(*record, red_name);
  if (n && *n < 0) return 0;
  return n;
}

int CommonOTActivityData::GetRemindNum(const std::string& red_name) const { return CountRemind(red_name).value_or(0); }

// ---- what the bag and the gold change

void CommonOTActivityData::OnItemChange(int32_t item_id) {
  // The records to rebuild are collected first, because SetActivityInfo writes into the very maps
  // walked here.
  std::vector<std::pair<std::string, int32_t>> rebuild;
  for (const auto& [view_name, records] : all_activity_info) {
    for (const auto& [act_type, record] : records) {
      const OtKindRow* kind = KindOf(*record);
      if (!kind || !kind->rebuild_items) continue;
      const std::vector<int32_t> items = kind->rebuild_items(*record);
      if (std::find(items.begin(), items.end(), item_id) != items.end()) rebuild.emplace_back(view_name, act_type);
    }
  }
  // The shipped die of a view whose dice board holds no record yet builds one from an empty
  // entry; a stored record whose kind names no die items is rebuilt by that die too.
  if (const OtPageConfig* cfg = page_config()) {
    for (const OtViewCfg& view : cfg->views()) {
      if (view.die_item != item_id || !view.die_act_type) continue;
      const std::string name = view.host->view_name;
      const OtTabRow* row = GetUICfg(name, *view.die_act_type);
      if (!row || !row->kind) continue;
      OtActivityInfoPtr record = GetActivityInfoByActType(name, *view.die_act_type);
      if (!record) {
        // Building at once is fine in this loop, since it walks the page config and not the record
        // store.
        SetActivityInfo(name, *view.die_act_type, row->kind->empty_entry ? row->kind->empty_entry() : KindValuePtr());
      } else if (!row->kind->rebuild_items) {
        rebuild.emplace_back(name, *view.die_act_type);
      }
    }
  }
  for (const auto& [view_name, act_type] : rebuild) {
    OtActivityInfoPtr record = GetActivityInfoByActType(view_name, act_type);
    // Hands the stored entry back in, so the server's data stays the same while the fields are
    // worked out again from the current bag.
    if (record) SetActivityInfo(view_name, act_type, record->act_data);
  }
}

void CommonOTActivityData::OnRecountTrigger(uint32_t trigger) {
  // Triggers are gathered as bits and share one zero-delay timer, so a burst of changes costs one
  // recount. Without a timer the bits wait here for a later trigger.
  pending_triggers_ |= trigger;
  if (recount_quest_.pending() || !GlobalTimerQuest::Instance) return;
  recount_quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { RecountPending(); }, 0));
}

void CommonOTActivityData::RecountPending() {
  // Takes the bits and clears them before counting, so a trigger raised during the recount is kept
  // for the next one.
  const uint32_t triggers = std::exchange(pending_triggers_, 0);
  const OtPageConfig* cfg = page_config();
  if (!cfg || !RemindManager::Instance) return;
  for (const RemindKey& key : registered_) {
    const OtKindRow* kind = cfg->kinds().Find(key.kind);
    // Kinds choose their triggers through the recount_on mask; one with mask 0 is not recounted
    // here.
    if (kind && (kind->recount_on & triggers))
      RemindManager::Instance->DoRemind(RemindName(key.view_name, key.kind, key.act_type));
  }
}
