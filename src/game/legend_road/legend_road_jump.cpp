// The legend road's jumps: where a task's "go" leads, by chapter and task, and the judged jumps
// that open the first allowed window of a list.
#include <string>

#include "config/tables/map_config_table.h"
#include "game/bag/bag_views.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/view_def.h"
#include "game/legend_road/legend_road_data.h"
#include "game/map/map_ctrl.h"
#include "game/refining_exp/refining_exp_ctrl.h"
#include "game/role/role_info_view.h"
#include "runtime/view/view_manager.h"

namespace {

// Fills only the fields RunJump reads for opType 1; without a tab, the empty optional is passed on
// to the view manager.
LegendRoadJumpRow Open(const char* view, std::optional<int> tab) {
  LegendRoadJumpRow r;
  r.opType = 1;
  r.view = view;
  r.tab = tab;
  return r;
}
LegendRoadJumpRow Npc(int npc, int scene) {
  LegendRoadJumpRow r;
  r.opType = 3;
  r.npc = npc;
  r.scene = scene;
  return r;
}
// opType stays 0, which is what lets RunJump fall past its two opType tests and reach judgeType.
LegendRoadJumpRow Judged(int n) {
  LegendRoadJumpRow r;
  r.judgeType = n;
  return r;
}

// The candidate lists hold these tests as function pointers, so they are evaluated at each jump
// and follow the current state. They differ when their controller is absent: this one refuses its
// window, while NoFirstRecharge lets its window through.
bool RefiningLeft() { return RefiningExpCtrl::Instance && RefiningExpCtrl::Instance->data->GetNowCount() > 0; }
bool NoFirstRecharge() { return !ChargeFirstCtrl::Instance || ChargeFirstCtrl::Instance->GetData().GetChargeFlags() == 0; }

}  // namespace

const std::map<std::string, LegendRoadJumpRow>& LegendRoadData::JumpCfg() {
  // Built once, on the first call, and shared afterwards; the tab numbers looked up by name are
  // fixed at that moment.
  static const std::map<std::string, LegendRoadJumpRow> rows = [] {
    std::map<std::string, LegendRoadJumpRow> m;
    auto put = [&m](int chapter, LegendRoadJumpRow r1, LegendRoadJumpRow r2, LegendRoadJumpRow r3, LegendRoadJumpRow r4) {
      const LegendRoadJumpRow rows4[] = {r1, r2, r3, r4};
      // Keys count tasks from 1, so the second argument row of put(2, ...) is stored as "2-2" and
      // leads to NPC 111 in scene 2.
      for (int i = 0; i < 4; ++i) m[std::to_string(chapter) + "-" + std::to_string(i + 1)] = rows4[i];
    };
    const int recycle = TabIndex::Of("bag_recycle");
    put(1, Open(ViewName::Mars, 1), Judged(3), Open(ViewName::Bag, recycle), Open(ViewName::Bag, recycle));
    put(2, Open(ViewName::Guild, 1), Npc(111, 2), Judged(3), Open(ViewName::BossOffer, 2));
    put(3, Open(ViewName::Boss, TabIndex::Of("boss_personal")), Npc(76, 3), Npc(114, 2), Open(ViewName::BossOffer, 2));
    put(4, Judged(1), Judged(2), Open(ViewName::Boss, TabIndex::Of("boss_shanhai")), Open(ViewName::BossOffer, 2));
    // Chapters 5 to 9 have identical jumps; chapter 4 differs from them only in its third task.
    for (int c = 5; c <= 9; ++c) put(c, Judged(1), Judged(2), Open(ViewName::Shop, 2), Open(ViewName::BossOffer, 2));
    put(10, Open(ViewName::ZQMountView, 10), Open(ViewName::Boss, TabIndex::Of("boss_qunxiong")),
        Open(ViewName::CrossExpeditionView, TabIndex::Of("crossexpedition_village")), Judged(4));
    put(11, Judged(5), Open(ViewName::Boss, TabIndex::Of("boss_qunxiong")), Open(ViewName::Boss, TabIndex::Of("boss_history")),
        Judged(4));
    put(12, Open(ViewName::WingNew, TabIndex::Of("wing_equip_view")), Open(ViewName::Boss, TabIndex::Of("boss_daqian")),
        Open(ViewName::Boss, TabIndex::Of("boss_wing")), Judged(4));
    return m;
  }();
  return rows;
}

// Order within a list is priority, since JudgeViewToJump takes the first candidate that passes.
// For type 1 the refining window comes first while a count is left, and LiLianView is the
// fallback.
const std::vector<LegendRoadData::JudgeCandidate>& LegendRoadData::JudgeHandleList(int judge_type) {
  // The empty first list lets the judge type, which counts from 1, serve directly as the index. A
  // new list also needs the upper bound below raised, or it is never reached.
  static const std::vector<JudgeCandidate> lists[] = {
      {},
      {{ViewName::RefiningExp, std::nullopt, &RefiningLeft, std::nullopt}, {ViewName::LiLianView, std::nullopt, nullptr, std::nullopt}},
      {{ViewName::ChargeFirst, std::nullopt, &NoFirstRecharge, std::nullopt},
       {ViewName::LuckyTurntableView, std::nullopt, nullptr, std::nullopt},
       {ViewName::LingLongExplore, std::nullopt, nullptr, std::nullopt},
       {ViewName::LingLongExploreTwo, std::nullopt, nullptr, std::nullopt},
       {ViewName::Explore, std::nullopt, nullptr, std::nullopt}},
      {{ViewName::PrimordialGiftView, std::nullopt, nullptr, std::nullopt},
       {ViewName::ChargeEveryDay, TabIndex::Of("charge_everyday"), nullptr, std::nullopt}},
      {{ViewName::MustBuyView, 1, nullptr, std::nullopt}, {ViewName::LiLianView, std::nullopt, nullptr, std::nullopt}},
      {{ViewName::Role, std::nullopt, nullptr, RoleInfoView::TYPE::SS4}},
  };
  static const std::vector<JudgeCandidate> none;
  // Types outside 1 to 5 get an empty list, so the caller's loop opens nothing.
  if (judge_type < 1 || judge_type > 5) return none;
  return lists[judge_type];
}

std::string LegendRoadData::JudgeViewToJump(int judge_type) {
  ViewManager* views = ViewManager::Instance;
  if (!views) return {};
  for (const JudgeCandidate& c : JudgeHandleList(judge_type)) {
    // A window this client does not have cannot open: the search goes on past it.
    if (!views->GetView(c.view)) continue;
    // The gate is asked about the same view and tab that are opened below, so a window may be
    // passed over because of its tab alone.
    if (!views->CanShowUi(c.view, c.tab).allowed) continue;
    if (c.test && !c.test()) continue;
    // Candidates without a default page pass an empty value; in these lists only the role window
    // names one.
    const ViewValue param = c.default_view ? ViewValue::Map({{"defaultView", *c.default_view}}) : ViewValue();
    views->Open(c.view, c.tab, param);
    return c.view;
  }
  return {};
}

// Looks the task up by its "chapter-index" key and runs one kind of jump. A pair without a row,
// such as "13-1", does nothing and returns false.
bool LegendRoadData::RunJump(int chapter, int index) {
  const auto& rows = JumpCfg();
  auto it = rows.find(std::to_string(chapter) + "-" + std::to_string(index));
  if (it == rows.end()) return false;
  const LegendRoadJumpRow& row = it->second;
  // The view manager's own answer is returned, so a window that fails to open leaves the legend
  // road window showing.
  if (row.opType == 1) return ViewManager::Instance && ViewManager::Instance->Open(row.view, row.tab);
  if (row.opType == 3) {
    MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, row.npc, row.scene);
    return false;
  }
  // The opened view's name is dropped and false returned, so a judged jump does not ask for the
  // legend road window to close, even when it opened something.
  if (row.judgeType > 0) JudgeViewToJump(row.judgeType);
  return false;
}
