// The refinement controller's message handlers: each turns its message into the model's terms,
// updates the model, flushes the window's tab and recounts its reminder.
#include <algorithm>
#include <set>

#include "base/log.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_view.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Turns an effect's name into its id through the effect config. A missing config and a name that
// resolves to 0 both end in the fallback: ViewEffect("ComposeSucc", 903) gives 903 when the config
// is not there.
int ViewEffect(const char* name, int fallback) {
  const auto cfg = GetEffectConfig();
  const int id = cfg ? EffectIdByName(cfg->ViewEffectUI, name) : 0;
  return id ? id : fallback;
}

}  // namespace

// A message with count 0 leaves the levels already held untouched; otherwise the whole list is
// replaced. The outer order is kept, since group z is later read as element z - 1.
void EquipSysCtrl::OnSCEquipstrengthenInfo(const SCEquipstrengthenInfo& msg) {
  if (msg.strengthen_count && data) {
    std::vector<std::vector<StrengthPosRecord>> groups;
    for (const auto& g : msg.strengthen_list) {
      groups.emplace_back();
      for (const MsgStrengthPos& r : g) groups.back().push_back({r.slot, std::max(r.strengthen_level, 0)});
    }
    data->sortStrengthList(std::move(groups));
  }
  Recount(RemindName::EquipSysStrength);
}

// Every record is applied, each in the group whose list holds its slot (the selected group
// first, should a slot stand in two), so a result that arrives after the player switched groups
// still lands where it belongs.
void EquipSysCtrl::OnEquipstrengthenResult(const SCEquipstrengthenResult& msg) {
  if (msg.result == 1 && msg.count > 0 && data) {
    // The count was tested to be above 0 first, so the cast cannot turn a negative into a huge
    // size; the smaller of the two then bounds the loop. A count of 5 with 3 records applies 3.
    const size_t n = std::min(static_cast<size_t>(msg.count), msg.data_list.size());
    if (n != static_cast<size_t>(msg.count))
      DebugLog("[EquipSysCtrl] strengthening result: count ", msg.count, " with ", msg.data_list.size(), " records");
    bool applied = false;
    for (size_t i = 0; i < n; ++i) {
      const MsgStrengthPos& r = msg.data_list[i];
      // 0 stands for no group found yet, which is why the search counts from 1 and stops as soon
      // as group is set.
      int group = data->getCurStrengthLv(curZhuang, r.slot) ? curZhuang : 0;
      for (int z = 1; !group && z <= static_cast<int>(data->strengthList.size()); ++z)
        if (data->getCurStrengthLv(z, r.slot)) group = z;
      // flushStrengthList would ignore group 0 without a word, so the loss is logged here and the
      // remaining records are still tried.
      if (!group) {
        Log("[EquipSysCtrl] strengthening result for slot ", r.slot, " that no group holds");
        continue;
      }
      data->flushStrengthList({r.slot, std::max(r.strengthen_level, 0)}, group);
      applied = true;
    }
    if (applied) FlushWindow(TabIndex::Of("equip_sys_strengthen"));
  }
  Recount(RemindName::EquipSysStrength);
}

void EquipSysCtrl::OnEquipstrengthenWaiGuang(const SCEquipPosStrongSendAppear&) {}

void EquipSysCtrl::OnComposeResult(const SCComposeResult&) {
  FlushWindow(EquipSysView::Tab::Compose);
  // The last tab's reminder is left out of this loop and recounted after EquipmentQiangHuaHc, so
  // each tab is still recounted once.
  for (int n = 1; n <= kComposeTabs - 1; ++n) Recount("EQCOMPOSE" + std::to_string(n));
  Recount(RemindName::EquipmentQiangHuaHc);
  Recount("EQCOMPOSE" + std::to_string(kComposeTabs));
  if (window_) window_->SetShowPlayEff(ViewEffect("ComposeSucc", 903), 0, 0, nullptr);
}

// An entry for a position no group holds is kept (and drawn nowhere); it is logged once.
void EquipSysCtrl::OnSCEquipAdvanceInfo(const SCEquipAdvanceInfo& msg) {
  if (data) {
    // Kept between calls, so later messages do not log the same position again. The insert sits
    // behind the range test, so positions of real groups do not enter the set.
    static std::set<int> logged;
    std::map<int, AdvanceState> list;
    for (const auto& [pos, s] : msg.equipList) {
      const int group = EquipData::CircleOfSlot(pos);
      if ((group < 1 || group > EquipSysData::kGroups) && logged.insert(pos).second)
        Log("[EquipSysCtrl] advance level for position ", pos, " that no group holds");
      list[pos] = AdvanceState{std::max(s.level, 0), s.flag};
    }
    data->SetAdvanceList(std::move(list));
  }
  Recount(RemindName::EquipSysProgress);
}

// A popup still open from the previous success is drawn again with the new one.
void EquipSysCtrl::OpenAdvanceSuccess(const SCEquipAdvanceResult& msg) {
  if (!ViewManager::Instance) return;
  // Asked before Open, because afterwards the view may count as open whether or not it was already
  // showing.
  const bool was_open = ViewManager::Instance->IsOpen(ViewName::AdvanceSuccessView);
  ViewManager::Instance->Open(ViewName::AdvanceSuccessView, std::nullopt,
                              ViewValue::Object(AdvanceSuccessParam{msg.slot, msg.level, msg.flag, msg.newAttrIdx}));
  if (was_open) ViewManager::Instance->FlushView(ViewName::AdvanceSuccessView, 0, "all");
}

// A success opens the popup at once when the animation is skipped or the window cannot play it
// (never loaded, or released after closing), else when the success effect has played out.
void EquipSysCtrl::OnSCEquipAdvanceResult(const SCEquipAdvanceResult& msg) {
  if (data) {
    // Runs for failures too: the pieces chosen to raise the rate are forgotten after each result,
    // and the level and flag are taken from the message whatever its result.
    data->ClearAdvanceRateItem();
    data->UpdateAdvenceLevel(msg.slot, msg.level, msg.flag);
  }
  if (msg.result == 1) {
    const bool skip = data && data->isSkipAdvanceAnimate;
    // Stays false when the animation is skipped, there is no window or SetShowPlayEff returns
    // false; only then is the popup opened directly, so one success does not open it twice. The
    // callback holds its own copy of msg, since it can run after this handler has returned.
    bool playing = false;
    if (!skip && window_)
      playing = window_->SetShowPlayEff(ViewEffect("AdvanceSuccess", 754), 0, 0, [this, msg] { OpenAdvanceSuccess(msg); });
    if (!playing) OpenAdvanceSuccess(msg);
  } else if (window_) {
    window_->SetShowPlayEff(ViewEffect("AdvanceFailure", 753), 0, 0, nullptr);
  }
  Recount(RemindName::EquipSysProgress);
  FlushWindow(TabIndex::Of("equip_sys_progress"), "flush_advance");
}

void EquipSysCtrl::OnSCEquipJueXingInfo(const SCEquipJueXingInfo& msg) {
  if (data) {
    std::map<int, std::vector<int>> info;
    for (const auto& [c, levels] : msg.equip_info) {
      // The range has to hold before the country is used as index c - 1 into equipPos below.
      if (c < 1 || c > EquipSysData::kCountries) {
        Log("[EquipSysCtrl] awakening levels for country ", c, " dropped");
        continue;
      }
      info[c] = std::vector<int>(levels.begin(), levels.end());
      // Levels beyond the country's awakening positions are kept and drawn nowhere.
      static std::set<int> logged;
      const TCEquipAwakenTable* t = data->GetJueXingCfg();
      // Gives 0 when the table lacks the country, so any levels sent for it are logged; with no
      // table at all nothing is logged.
      const size_t known = t && static_cast<size_t>(c) <= t->equipPos.size() ? t->equipPos[static_cast<size_t>(c - 1)].size() : 0;
      if (t && levels.size() > known && logged.insert(c).second)
        Log("[EquipSysCtrl] awakening levels for country ", c, " beyond its ", known, " positions");
    }
    data->SetJueXingInfo(std::move(info));
  }
  FlushWindow(TabIndex::Of("equip_view_juexing"));
  Recount(RemindName::EquipSysJueXing);
}

void EquipSysCtrl::OnSCEquipMoHuaInfo(const SCEquipMoHuaInfo& msg) {
  if (data) {
    std::map<int, std::map<int, int>> info;
    for (const auto& [c, slots] : msg.mohua_info) {
      if (c < 1 || c > EquipSysData::kCountries) {
        Log("[EquipSysCtrl] demonizing levels for country ", c, " dropped");
        continue;
      }
      for (const auto& [s, lv] : slots) {
        info[c][s] = std::max(lv, 0);
        // A slot of no suit is kept and drawn nowhere.
        static std::set<std::pair<int, int>> logged;
        const std::vector<int> qx = data->GetQunXiongPos(), sb = data->GetShenBingPos();
        const bool known = std::find(qx.begin(), qx.end(), s) != qx.end() || std::find(sb.begin(), sb.end(), s) != sb.end();
        // The table test comes first, so a message that arrives before the table neither logs its
        // slots nor marks them as logged.
        if (data->GetMoHuaCfg() && !known && logged.insert({c, s}).second)
          Log("[EquipSysCtrl] demonizing level for country ", c, " slot ", s, " that no suit holds");
      }
    }
    data->SetMoHuaInfo(std::move(info));
    data->SetSuitLv({msg.qxSuitlv.begin(), msg.qxSuitlv.end()}, {msg.sbSuitlv.begin(), msg.sbSuitlv.end()});
  }
  FlushWindow(TabIndex::Of("equip_view_mohua"));
  Recount(RemindName::EquipSysMoHua);
}

// Picks the alternative from param: 0 carries the whole suit list, 1 a single group's change. A
// message without suitList yields nothing, even for kind 1, which does not read the list's
// contents.
std::optional<StrongSuitInfo> EquipSysCtrl::SuitKind(const SCEquipStrongSuit& msg) {
  if (!msg.suitList) return std::nullopt;
  if (msg.param == 0) return SuitWholeList{{msg.suitList->begin(), msg.suitList->end()}};
  if (msg.param == 1) return SuitOneGroup{msg.circle_type, msg.activeFlag};
  Log("[EquipSysCtrl] strengthening suit message of kind ", msg.param, " dropped");
  return std::nullopt;
}

void EquipSysCtrl::OnSCEquipStrongSuit(const SCEquipStrongSuit& msg) {
  if (const std::optional<StrongSuitInfo> kind = SuitKind(msg); kind && data) {
    if (const auto* whole = std::get_if<SuitWholeList>(&*kind)) data->SetStrengthSuitLv(whole->suits);
    else {
      const SuitOneGroup& one = std::get<SuitOneGroup>(*kind);
      data->UpdataOneSuitLv(one.group, one.lit);
    }
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::StrengthMaster, 0, "all");
    FlushWindow(TabIndex::Of("equip_sys_strengthen"));
  }
  Recount(RemindName::EquipSysStrength);
}

// A full state copies every level with negatives raised to 0. A single change names its page and
// key and finds its level inside level_list: nPage 2 and nIndex 3 with {2: {3: 4}} give
// SoulOneChange{2, 3, 4}.
std::optional<SoulInfo> EquipSysCtrl::SoulKind(const SCGMAttachSoulInfo& msg) {
  if (msg.b_isAll) {
    SoulWholeState whole;
    for (const auto& [p, keys] : msg.level_list)
      for (const auto& [k, lv] : keys) whole.level_list[p][k] = std::max(lv, 0);
    return whole;
  }
  if (msg.nPage < 1 || msg.nPage > EquipSysData::kPages) {
    Log("[EquipSysCtrl] attach-soul change for page ", msg.nPage, " dropped");
    return std::nullopt;
  }
  auto page = msg.level_list.find(msg.nPage);
  if (page == msg.level_list.end() || !page->second.count(msg.nIndex)) {
    Log("[EquipSysCtrl] attach-soul change for page ", msg.nPage, " key ", msg.nIndex, " without its level");
    return std::nullopt;
  }
  return SoulOneChange{msg.nPage, msg.nIndex, page->second.at(msg.nIndex)};
}

// A dropped message leaves the levels alone, yet the tab is still flushed and the reminder
// recounted.
void EquipSysCtrl::OnSCGMAttachSoulInfo(const SCGMAttachSoulInfo& msg) {
  if (const std::optional<SoulInfo> kind = SoulKind(msg); kind && data) data->SetGmSoulInfo(*kind);
  FlushWindow(TabIndex::Of("equip_view_fuhun"));
  Recount(RemindName::EquipSysFuHun);
}
