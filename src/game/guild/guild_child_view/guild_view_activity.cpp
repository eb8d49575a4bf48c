// The guild window's activity tab: two pages on an image bar, the guild boss and the forbidden
// area. Each page shows its boss's model and name and a fight button, with sub-tabs: the guild
// boss's rules (daily windows, content, reward preview), guild ranking and personal ranking; the
// forbidden area's rules and entry rules. A ranking page asks the server for its ranking the
// first time it is shown (and again while it holds none of its own kind); later drawings come
// from the rankings the server sends. The guild boss page counts down to the next window on the
// server's clock. Ranking names are plain labels.
#include <cstdio>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "game/boss/boss_data.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/guild/guild_act_rank_item.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/time/time_util.h"
#include "config/tables/further_tables.h"
#include "config/server/relive_tables.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

constexpr int64_t kDay = 86400;
constexpr float kBarSpace = 6;
constexpr int kBossFacing = 3;  // down-right

// The model id of a monster (0 without its row).
int MonsterModel(int monster_id) {
  auto cfg = BossData::GetMonsterCfg(monster_id);
  return cfg ? cfg->resid : 0;
}
int BossMonsterId() {
  return GuildBossConfig && !GuildBossConfig->monsterIdList.empty() ? GuildBossConfig->monsterIdList.front() : 0;
}
int ForbMonsterId() {
  const auto cfg = GuildForbAreaCfg.get();
  if (!cfg || cfg->floor.empty() || cfg->floor.front().monster.empty()) return 0;
  return cfg->floor.front().monster.front().id;
}

std::unique_ptr<GridScroll> MakeAwardGrid(Node* parent, const Rect& at, const AwardList& awards) {
  auto grid = GridScroll::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, GuildView::kAwardColumns,
                                 [] {
                                   auto cell = std::make_unique<CommonCell>();
                                   return cell;
                                 });
  grid->AddTo(parent, 5);
  std::vector<ViewValue> cells;
  // A reward row as the reward cell reads it: {type, id, count, bind}.
  for (const AwardEntry& a : awards)
    cells.push_back(ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                                    {"id", ViewValue(static_cast<int64_t>(a.id))},
                                    {"count", ViewValue(static_cast<int64_t>(a.count))},
                                    {"bind", ViewValue(static_cast<int64_t>(a.bind.value_or(0)))}}));
  grid->SetDataList(std::move(cells));
  return grid;
}

std::unique_ptr<Tabbar> MakeSubBar(Node* parent, const Rect& at, int count, const char* title,
                                   std::function<void(int)> select) {
  std::vector<std::string> bgs;
  std::vector<std::pair<std::string, std::string>> images;
  for (int i = 1; i <= count; ++i) {
    bgs.push_back(ResPath::GetTabbarBtn("btn_002"));
    const std::string name = std::string(title) + std::to_string(i);
    images.emplace_back(ResPath::GetGuild(name + "_normal"), ResPath::GetGuild(name + "_select"));
  }
  auto bar = std::make_unique<Tabbar>();
  bar->SetSpaceInterval(kBarSpace);
  bar->CreateWithPathList(parent, at.origin.x, at.origin.y, std::move(select), bgs, false, images);
  return bar;
}

// A ranking page's record drawn: the own line, the no-ranking image, the rows.
void DrawRankPage(GuildView::ActRankPage& page) {
  if (!page.record) return;
  const SCGuildBossRankInfo& r = *page.record;
  SetLabel(page.own_rank.get(), r.rank == 0 ? GuildText("GuildNoRank") : std::to_string(r.rank));
  SetLabel(page.own_damage.get(), NumToStr(r.damge));
  if (Node* none = page.no_rank.get()) none->setVisible(r.rankList.empty());
  std::vector<ViewValue> rows;
  for (const GuildActRankRow& row : r.rankList) rows.push_back(ViewValue::Object(row));
  if (page.list) page.list->SetDataList(std::move(rows));
}

}  // namespace

// ---------------------------------------------------------------------------------- schedule

std::vector<GuildView::CountdownEntry> GuildView::BuildCountdownList(const std::vector<TimeWindow>& windows) {
  std::vector<CountdownEntry> list;
  for (const TimeWindow& w : windows) {
    if (w.size() < 2 || w[0].size() < 2 || w[1].size() < 2) continue;
    list.push_back({w[0][0] * 3600LL + w[0][1] * 60LL, w[1][0] * 3600LL + w[1][1] * 60LL});
  }
  if (!list.empty()) list.push_back({list.front().start + kDay, list.front().end + kDay});
  return list;
}

std::optional<int64_t> GuildView::CountdownSeconds(const std::vector<CountdownEntry>& list, int64_t time_of_day) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].start <= time_of_day) continue;
    if (i > 0 && list[i - 1].end > time_of_day) return std::nullopt;
    return list[i].start - time_of_day;
  }
  return std::nullopt;
}

std::string GuildView::WindowsText(const std::vector<TimeWindow>& windows) {
  std::string out;
  for (const TimeWindow& w : windows) {
    if (w.size() < 2 || w[0].size() < 2 || w[1].size() < 2) continue;
    char start[16], end[16];
    std::snprintf(start, sizeof start, "%02d:%02d", w[0][0], w[0][1]);
    std::snprintf(end, sizeof end, "%02d:%02d", w[1][0], w[1][1]);
    if (!out.empty()) out += "、";
    out += std::string(start) + "-" + end;
  }
  return out;
}

void GuildView::UpdateBossCountdown() {
  Node* line = GetWidget("rich_boss_revive_time");
  if (!line || !TimeService::Instance) return;
  const TimeService::Calendar t = TimeService::Instance->ServerCalendar(TimeService::Instance->GetServerTime());
  const int64_t tod = t.hour * 3600LL + t.minute * 60LL + t.second;
  const std::optional<int64_t> left = CountdownSeconds(countdown_list_, tod);
  if (left) SetRich(line, RichTextUtil::EscapeRichText(GuildFormat("GuildBossReviveTime", TimeUtil::FormatSecond(*left))));
  line->setVisible(left.has_value());
}

// ---------------------------------------------------------------------------------- building

void GuildView::InitActivityView() {
  Node* panel = GetWidget("layout_guild_activity");
  if (!panel || activity_tabbar) return;
  auto ph = ph_list.find("ph_activity_tabbar");
  const Vec2 at = ph != ph_list.end() ? ph->second.origin : Vec2{10, 450};
  activity_tabbar = std::make_unique<Tabbar>();
  activity_tabbar->SetSpaceInterval(kBarSpace);
  activity_tabbar->CreateWithPathList(panel, at.x, at.y, [this](int page) { SelectActivityPage(page); },
                                      {ResPath::GetGuild("tab_boss_1_normal"), ResPath::GetGuild("tab_boss_2_normal")},
                                      false, {});
  // A guild-dungeon chat link opens the window straight into the guild boss fight.
  OnClickIntoGuildFuBen = [] { GuildCtrl::CSGuildBossReq(GuildData::GOTO_FIGHT, 0); };
  activity_tabbar->SelectIndex(1);
}

void GuildView::SelectActivityPage(int page) {
  if (page != 1 && page != 2) return;
  if (Node* boss = GetWidget("layout_act_boss")) boss->setVisible(page == 1);
  if (Node* forb = GetWidget("layout_act_forb")) forb->setVisible(page == 2);
  if (page == 1 && !boss_page_built_) {
    Node* layout = GetWidget("layout_act_boss");
    if (!layout) return;
    boss_page_built_ = true;
    auto ph = ph_list.find("ph_boss_tabbar");
    boss_tabbar_ = MakeSubBar(layout, ph != ph_list.end() ? ph->second : Rect(300, 400, 460, 40), 3, "tab_txt",
                              [this](int i) { SelectBossSubTab(i); });
    const StdMonsterRow* boss = GuildData::GetActivityBossInfo();
    SetLabel(GetWidget("lbl_boss_name"), boss ? boss->name : std::string());
    auto model_at = ph_list.find("ph_boss_model");
    boss_model_ = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMonsterAnimPath), layout, kBossFacing);
    if (model_at != ph_list.end()) boss_model_->SetAnimPosition(model_at->second.origin.x, model_at->second.origin.y);
    boss_model_->SetScale(1);
    boss_model_->Show(MonsterModel(BossMonsterId()));
    if (Node* go = GetWidget("btn_goto"))
      XUI::AddClickEventListener(go, [] { GuildCtrl::CSGuildBossReq(GuildData::GOTO_FIGHT, 0); }, true);
    // The boss is fought in teams: the team window's list of the guild's teams.
    if (Node* team = GetWidget("btn_boss_team"))
      XUI::AddClickEventListener(team, [] {
        if (GuildTeamCtrl::Instance) GuildTeamCtrl::Instance->OpenTeamList();
      }, true);
    countdown_list_ = BuildCountdownList(GuildData::GetActivityOpenInfo());
    UpdateBossCountdown();
    countdown_timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateBossCountdown(); }, 1);
    boss_tabbar_->SelectIndex(GuildBossTabList::ACT_RULE);
  } else if (page == 2 && !forb_page_built_) {
    Node* layout = GetWidget("layout_act_forb");
    if (!layout) return;
    forb_page_built_ = true;
    auto ph = ph_list.find("ph_forb_tabbar");
    forb_tabbar_ = MakeSubBar(layout, ph != ph_list.end() ? ph->second : Rect(300, 400, 460, 40), 2, "tab2_txt",
                              [this](int i) { SelectForbSubTab(i); });
    const StdMonsterRow* boss = GuildData::GetForbAreaBossInfo();
    SetLabel(GetWidget("lbl_forb_name"), boss ? boss->name : std::string());
    auto model_at = ph_list.find("ph_forb_model");
    forb_model_ = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMonsterAnimPath), layout, kBossFacing);
    if (model_at != ph_list.end()) forb_model_->SetAnimPosition(model_at->second.origin.x, model_at->second.origin.y);
    forb_model_->SetScale(1);
    forb_model_->Show(MonsterModel(ForbMonsterId()));
    if (Node* go = GetWidget("btn_forbArea_goto"))
      XUI::AddClickEventListener(go, [] { GuildCtrl::CSGuildBossReq(GuildData::ForbAreaFight, 0); }, true);
    forb_tabbar_->SelectIndex(ForbAreaBossIndex::RULE);
  }
}

// ---------------------------------------------------------------------------------- sub-tabs

void GuildView::SelectBossSubTab(int index) {
  if (index < GuildBossTabList::ACT_RULE || index > GuildBossTabList::PERSON_RANK) return;
  if (Node* rule = GetWidget("layout_boss_rule")) rule->setVisible(index == GuildBossTabList::ACT_RULE);
  for (int r : {GuildBossTabList::GUILD_RANK, GuildBossTabList::PERSON_RANK})
    if (Node* page = GetWidget("layout_boss_rank_" + std::to_string(r))) page->setVisible(index == r);
  boss_sub_tab_ = index;
  if (index == GuildBossTabList::ACT_RULE) {
    if (!boss_rule_filled_) {
      boss_rule_filled_ = true;
      SetRich(GetWidget("rich_boss_time"),
              RichTextUtil::EscapeRichText(GuildFormat("GuildActTimeShow", WindowsText(GuildData::GetActivityOpenInfo()))));
      SetRich(GetWidget("rich_boss_content"), GuildText("GuildBossActContent"));
      auto ph = ph_list.find("ph_boss_award");
      if (Node* rule = GetWidget("layout_boss_rule"))
        boss_award_grid_ = MakeAwardGrid(rule, ph != ph_list.end() ? ph->second : Rect(0, 0, 470, 190),
                                         GuildData::GetActivityAwardReview());
    }
    return;
  }
  if (!act_rank_pages_.count(index)) {
    ActRankPage& page = act_rank_pages_[index];
    const std::string n = std::to_string(index);
    page.own_rank = NodeRef(GetWidget("lbl_my_rank_" + n));
    page.own_damage = NodeRef(GetWidget("lbl_my_damage_" + n));
    page.no_rank = NodeRef(GetWidget("img_no_rank_" + n));
    Node* layout = GetWidget("layout_boss_rank_" + n);
    auto ph = ph_list.find("ph_rank_list_" + n);
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 40, 470, 330);
    LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
    page.list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<GuildActRankItem>(); },
                                 table ? table->Get(kActRankItemRow) : nullptr);
    if (layout) page.list->AddTo(layout, 5);
  }
  FlushActRank();
}

void GuildView::SelectForbSubTab(int index) {
  if (index != ForbAreaBossIndex::RULE && index != ForbAreaBossIndex::ENTER_RULE) return;
  if (Node* rule = GetWidget("layout_forb_rule")) rule->setVisible(index == ForbAreaBossIndex::RULE);
  if (Node* enter = GetWidget("layout_forb_enter_rule")) enter->setVisible(index == ForbAreaBossIndex::ENTER_RULE);
  forb_sub_tab_ = index;
  if (index == ForbAreaBossIndex::ENTER_RULE) {
    SetRich(GetWidget("rich_forb_enter_rule"), GuildText("ForbAreaActRule"));
    return;
  }
  if (forb_rule_filled_) return;
  forb_rule_filled_ = true;
  SetRich(GetWidget("rich_forb_time"),
          RichTextUtil::EscapeRichText(GuildFormat("ForbAreaActTimeShow", WindowsText(GuildData::GetForbAreaOpenInfo()))));
  SetRich(GetWidget("rich_forb_content"), GuildText("ForbAreaActContent"));
  auto ph = ph_list.find("ph_forb_award");
  if (Node* rule = GetWidget("layout_forb_rule"))
    forb_award_grid_ =
        MakeAwardGrid(rule, ph != ph_list.end() ? ph->second : Rect(0, 0, 470, 190), GuildData::GetForbAreaAwardInfo());
}

// ---------------------------------------------------------------------------------- rankings

const GuildView::ActRankPage* GuildView::GetActRankPage(int sub_tab) const {
  auto it = act_rank_pages_.find(sub_tab);
  return it == act_rank_pages_.end() ? nullptr : &it->second;
}

void GuildView::FlushActRank() {
  auto it = act_rank_pages_.find(boss_sub_tab_);
  if (it == act_rank_pages_.end()) return;
  ActRankPage& page = it->second;
  const int kind = boss_sub_tab_ - 1;
  // A page without a ranking of its own kind asks for it (an empty record it was handed draws
  // as no ranking meanwhile).
  const bool own = page.record && page.record->nType == kind;
  if (!own) GuildCtrl::CSGuildBossReq(GuildData::REQ_RANK_INFO, kind);
  DrawRankPage(page);
}

void GuildView::OnFlushActivityView(const XuiFlushParam&) {
  auto it = act_rank_pages_.find(boss_sub_tab_);
  if (it == act_rank_pages_.end() || !GuildData::Instance) return;
  it->second.record = GuildData::Instance->GetGuildActivityRankInfo(boss_sub_tab_ - 1);
  DrawRankPage(it->second);
}

void GuildView::DeleteActivityView() {
  GlobalTimerQuest::CancelQuest(countdown_timer_);
  countdown_timer_ = 0;
  activity_tabbar.reset();
  boss_tabbar_.reset();
  forb_tabbar_.reset();
  boss_award_grid_.reset();
  forb_award_grid_.reset();
  boss_model_.reset();
  forb_model_.reset();
  act_rank_pages_.clear();
  countdown_list_.clear();
  boss_sub_tab_ = forb_sub_tab_ = 0;
  boss_page_built_ = forb_page_built_ = false;
  boss_rule_filled_ = forb_rule_filled_ = false;
  OnClickIntoGuildFuBen = nullptr;
}
