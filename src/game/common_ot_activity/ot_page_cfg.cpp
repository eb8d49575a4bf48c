/*
 * Turns the raw page table into a checked, read-only configuration by looking up the names in it
 * against the kinds table and the host views' server tables. LoadShipped fetches the raw table and
 * passes it to Resolve, which walks the host views and then the multi-draw kinds, with Resolver
 * doing the lookups. A failed lookup is added to one shared error list and the pass goes on, so a
 * single load reports many mistakes together. Any error added during the pass discards the result.
 * The finished object points into the host views and the kinds table, so both must outlive it.
 */
#include "game/common_ot_activity/ot_page_cfg.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/act_server_table.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/login_reward/login_reward_ctrl.h"

namespace {

// The carnival's extra tabs, shown while something is left on them: gift k not all bought, first
// kills not all cleared, seven-day rewards left (the login-reward model not counting them all
// taken).
bool CelGiftLeft(int32_t gift) {
  // With no data model yet the answer is false, so the tab stays hidden instead of the call
  // reaching a null instance.
  return CommonOTActivityData::Instance && !CommonOTActivityData::Instance->IsSpActAllBuy(gift);
}
// OtOpenFunc takes no arguments, so each gift number needs its own small function.
bool CelGiftLeft1() { return CelGiftLeft(1); }
bool CelGiftLeft2() { return CelGiftLeft(2); }
bool CelGiftLeft3() { return CelGiftLeft(3); }
bool FirstKillLeft() {
  return CommonOTActivityData::Instance &&
         !CommonOTActivityData::Instance->IsCelGiftAllClear(CommonOTActivityData::CelGiftType::BossFirstKillInfo);
}
bool LoginRewardLeft() { return LoginRewardCtrl::Instance && !LoginRewardCtrl::Instance->data->is_receive_all; }

struct NamedOpenFunc {
  const char* name;
  OtOpenFunc fn;
};
// The names are what a row's isOpenFunc may hold, matched exactly and with case. A new predicate
// needs an entry here, or a row naming it makes the whole configuration fail.
constexpr NamedOpenFunc kOpenFuncs[] = {
    {"CelGiftLeft1", &CelGiftLeft1}, {"CelGiftLeft2", &CelGiftLeft2}, {"CelGiftLeft3", &CelGiftLeft3},
    {"FirstKillLeft", &FirstKillLeft}, {"LoginRewardLeft", &LoginRewardLeft},
};

// Tells which form of SubActOpenDay a host view reads: lists per gear when true, one flat list
// when false. Resolver::View refuses the other form.
bool UsesGearLists(const OtHostView& h) {
  return h.tab_rule == OtTabRule::FirstRowGear || h.tab_rule == OtTabRule::SecondRowGear ||
         h.countdown_rule == OtCountdownRule::OwnRecordGear;
}

// A list of whole numbers in a server table's list text; nothing when it is not one.
std::optional<std::vector<int32_t>> IntList(const std::string& text) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an array and so leaves by the next line.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_array()) return std::nullopt;
  std::vector<int32_t> out;
  for (const auto& v : j) {
    // One bad element refuses the whole list: "[3, 2.5]" gives nothing, while "[]" gives an empty
    // list, which is a valid result.
    if (!v.is_number_integer()) return std::nullopt;
    out.push_back(v.get<int32_t>());
  }
  return out;
}

// Holds references only, so it must not outlive the Resolve call that made it. Its methods record
// failures and carry on, leaving partly filled output that is good only if no error was added.
class Resolver {
 public:
  Resolver(const OtPageKinds& kinds, const OtPageConfig::TableSource& tables, std::vector<std::string>& errors)
      : kinds_(kinds), tables_(tables), errors_(errors) {}

  void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

  // Records the failure itself, so callers test the result only to decide whether to store it.
  std::optional<int32_t> ActType(const std::string& where, const ActServerTable& t, const std::string& key) {
    auto n = t.TypeKey(key);
    if (!n) {
      Fail(where, "act type key " + key + " is not a key of " + t.name());
      return std::nullopt;
    }
    return static_cast<int32_t>(*n);
  }

  bool View(const OtHostView& host, const OtViewCfgRow& raw, const ActServerTable& t, OtViewCfg& out) {
    // The list may already hold errors of earlier views; comparing with this count judges this
    // view alone.
    const size_t before = errors_.size();
    const std::string view = host.view_name;
    out.host = &host;
    out.res_cfg = raw.res_cfg;
    out.TabGrop = raw.TabGrop;
    out.titleImg = raw.titleImg;
    out.spBg = raw.spBg;
    out.spBg2 = raw.spBg2;
    // The three forms exclude each other: a flat list together with a per-gear map counts 2 and
    // fails. Giving none counts 0 and is accepted.
    const int forms = (raw.SubActOpenDay ? 1 : 0) + (raw.SubActOpenDayByGear ? 1 : 0) + (raw.SubActOpenDayFrom ? 1 : 0);
    if (forms > 1) Fail(view, "SubActOpenDay is given in more than one form");
    if (raw.SubActOpenDayFrom) {
      const std::string& from = *raw.SubActOpenDayFrom;
      // The text is a table name, a dot and a list key, split at the first dot. For a table named
      // "Abc", "Abc.days" gives dot 3, name "Abc" and key "days". A missing dot or another table's
      // name leaves the text unset, which is reported below like an unreadable list.
      const size_t dot = from.find('.');
      auto text = dot == std::string::npos || from.substr(0, dot) != t.name() ? std::nullopt
                                                                             : t.ListText(from.substr(dot + 1));
      auto list = text ? IntList(*text) : std::nullopt;
      if (!list) Fail(view, "SubActOpenDay " + from + " is not a list of numbers of " + t.name());
      out.SubActOpenDay = std::move(list);
    } else {
      out.SubActOpenDay = raw.SubActOpenDay;
    }
    out.SubActOpenDayByGear = raw.SubActOpenDayByGear;
    // Runs after the server-table form is resolved, because a list taken from there is flat too
    // and is refused for a gear view.
    if (UsesGearLists(host) && out.SubActOpenDay) Fail(view, "SubActOpenDay must be given per gear for this view");
    if (!UsesGearLists(host) && out.SubActOpenDayByGear) Fail(view, "SubActOpenDay must be one flat list for this view");

    for (size_t i = 0; i < raw.ui_cfg.size(); ++i) {
      const OtTabRowCfg& r = raw.ui_cfg[i];
      // Messages count rows from 1, so index 3 is reported as row 4.
      const std::string where = view + " row " + std::to_string(i + 1);
      OtTabRow row;
      row.viewID = r.viewID;
      row.kind = kinds_.Find(r.viewID);
      // The row is still built with a null kind so that its other keys get checked in the same
      // pass; the recorded error keeps it from being used.
      if (!row.kind) Fail(where, "page kind " + std::to_string(r.viewID) + " is not a kind of the kinds table");
      if (r.actType) row.actType = ActType(where, t, *r.actType);
      if (r.act_cfg) {
        if (!t.HasList(*r.act_cfg)) Fail(where, "config list key " + *r.act_cfg + " is not a list of " + t.name());
        row.act_cfg = *r.act_cfg;
      }
      row.ui_cfg = r.ui_cfg;
      row.ui_cfg_id = r.ui_cfg_id;
      row.tabIndex = r.tabIndex;
      row.remindName = r.remindName;
      row.topBgID = r.topBgID;
      if (r.isOpenFunc) {
        row.isOpenFunc = FindOtOpenFunc(*r.isOpenFunc);
        // A null test in a finished row therefore means that the row named none, not that the name
        // was unknown.
        if (!row.isOpenFunc) Fail(where, "open test " + *r.isOpenFunc + " is not one of the open tests");
      }
      row.spActType = r.spActType;
      row.showType = r.showType;
      out.ui_cfg.push_back(std::move(row));
    }
    // Keeps the host's order. A key that fails is left out, but the shortened list is never read,
    // since its error refuses the configuration.
    for (const OtDispatchKey& k : host.dispatch)
      if (auto n = ActType(view + " dispatch list", t, k.key)) out.dispatch.push_back({*n, k.geared});
    if (host.day_consume_key) out.day_consume_type = ActType(view, t, host.day_consume_key);
    if (host.die) {
      out.die_item = host.die->item_id;
      out.die_act_type = ActType(view, t, host.die->act_key);
    }
    for (const char* key : host.spin_keys)
      if (auto n = ActType(view + " spin act types", t, key)) out.spin_act_types.push_back(*n);
    for (const char* key : host.gear_day_keys)
      if (auto n = ActType(view + " gear and day lists", t, key)) out.gear_day_act_types.push_back(*n);
    return errors_.size() == before;
  }

  const OtPageKinds& kinds_;
  const OtPageConfig::TableSource& tables_;
  std::vector<std::string>& errors_;
};

}  // namespace

OtOpenFunc FindOtOpenFunc(std::string_view name) {
  for (const NamedOpenFunc& f : kOpenFuncs)
    if (name == f.name) return f.fn;
  return nullptr;
}

// Null covers both a view without per-gear lists and a gear missing from them; a gear with an
// empty list gives a non-null pointer. The pointer lasts as long as this view's lists are
// unchanged.
const std::vector<int32_t>* OtViewCfg::PairsOfGear(int32_t gear) const {
  if (!SubActOpenDayByGear) return nullptr;
  auto it = SubActOpenDayByGear->find(gear);
  return it == SubActOpenDayByGear->end() ? nullptr : &it->second;
}

std::shared_ptr<const OtPageConfig> OtPageConfig::Resolve(const CommonOTActivityCfgTable& raw, const OtPageKinds& kinds,
                                                          const TableSource& tables, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  // Rows keep pointers to kind rows, so an unfinished table is turned away before any lookup.
  if (!kinds.complete()) {
    errors.push_back("the page kinds are not complete yet: the configuration is read after every kind is registered");
    return nullptr;
  }
  auto cfg = std::make_shared<OtPageConfig>();
  cfg->kinds_ = &kinds;
  // The source is copied in so that TableOf can still ask it after this call; whatever it captures
  // must stay valid as long.
  cfg->tables_ = tables;
  Resolver r(kinds, tables, errors);
  // Driven by the host views, not by the raw table: a host view without an entry is an error,
  // while an entry for an unknown view is passed over.
  for (const OtHostView& host : OtHostViews()) {
    auto entry = raw.OT_View_cfg.find(std::string(host.view_name));
    if (entry == raw.OT_View_cfg.end()) {
      r.Fail(host.view_name, "the view has no entry");
      continue;
    }
    auto table = tables(host);
    if (!table) {
      r.Fail(host.view_name, std::string("its server table ") + host.server_table + " cannot be read");
      continue;
    }
    OtViewCfg view;
    r.View(host, entry->second, *table, view);
    cfg->views_.push_back(std::move(view));
  }
  for (const auto& [kind, m] : raw.TurntablemMultiTempAct) {
    const std::string where = "multi-draw kind " + std::to_string(kind);
    const OtHostView* host = FindOtHostView(m.viewName);
    // An unknown view name and an unreadable server table both end as null here and share one
    // message.
    auto table = host ? tables(*host) : nullptr;
    if (!table) {
      r.Fail(where, "view " + m.viewName + " is not a host view with a server table");
      continue;
    }
    OtMultiDraw d;
    d.viewName = m.viewName;
    // The 0 only fills the field after a failed lookup, whose error already refuses the result.
    d.actType = r.ActType(where, *table, m.actType).value_or(0);
    if (!table->HasList(m.cfg)) r.Fail(where, "config list key " + m.cfg + " is not a list of " + table->name());
    d.cfg = m.cfg;
    d.res1 = m.res1;
    d.res10 = m.res10;
    cfg->multi_draws_.emplace(kind, std::move(d));
  }
  if (errors.size() != before) return nullptr;
  return cfg;
}

std::shared_ptr<const OtPageConfig> OtPageConfig::LoadShipped() {
  const std::string path(table_path::kCommonOTActivityCfg);
  std::shared_ptr<const CommonOTActivityCfgTable> raw;
  // The registry is tried only when there is no config manager, not when the manager fails to give
  // the table.
  if (ConfigManager::Instance) raw = ConfigManager::Instance->GetConfigAs<CommonOTActivityCfgTable>(path);
  else if (ModuleRegistry::Instance) raw = ModuleRegistry::Instance->Require(path).As<CommonOTActivityCfgTable>();
  if (!raw) {
    ErrorLog("CommonOTActivityCfg: the page configuration cannot be read");
    return nullptr;
  }
  std::vector<std::string> errors;
  // A host view without a table function yields null, which Resolve reports as an unreadable
  // server table.
  auto cfg = Resolve(*raw, OtPageKinds::Shipped(), [](const OtHostView& h) { return h.table ? h.table() : nullptr; },
                     errors);
  for (const std::string& e : errors) ErrorLog("CommonOTActivityCfg: " + e);
  if (!cfg) return cfg;
  // Rows whose kind has no page yet are kept; their tabs show no page until it comes.
  std::string waiting;
  // Goes over the ids of the kinds table, not the rows, so a kind that no tab uses is listed too.
  // Ids 101 and 102 would read "101, 102". This is only logged and does not refuse the
  // configuration.
  for (int id : cfg->kinds().Ids()) {
    const OtKindRow* kind = cfg->kinds().Find(id);
    if (!kind->make_page) waiting += (waiting.empty() ? "" : ", ") + std::to_string(id);
  }
  if (!waiting.empty()) Log("CommonOTActivityCfg: page kinds without a page yet: " + waiting);
  return cfg;
}

// The result points into this configuration, so callers must keep its shared pointer while they
// use it. An unknown name gives null.
const OtViewCfg* OtPageConfig::View(std::string_view view_name) const {
  for (const OtViewCfg& v : views_)
    if (view_name == v.host->view_name) return &v;
  return nullptr;
}

const OtMultiDraw* OtPageConfig::MultiDraw(int32_t kind) const {
  auto it = multi_draws_.find(kind);
  return it == multi_draws_.end() ? nullptr : &it->second;
}
