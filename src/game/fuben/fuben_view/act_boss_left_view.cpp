/*
 * Draws the left-hand side panel for the world boss and several guild and heaven-lord modes: a
 * ranking list, a description with a running clock, and a countdown overlay. Refresh picks the
 * mode from the shared side-panel record, DrawMode lays the panel out, and the rows follow. A
 * repeating timer then calls DrawTime, which reads the data anew, fills in the description and
 * updates the overlay until the time runs out. The ranking and the side-panel record stay in
 * FubenData; the view keeps its mode, its config row and its layout state.
 */
#include "game/fuben/fuben_view/act_boss_left_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/server/fuben_activity_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kListWidth = 209;
constexpr float kListTop = 216;
constexpr float kDecTop = 214;
constexpr float kDefenseOverlayFromTop = 40;

// How a mode draws: its column images, list height, title layout (text, image or neither),
// whether it shows the rank button, and the heaven-lords buttons.
enum class TitleLayout { Text, Image, Neither };
struct ModeStyle {
  const char* columns[3];
  // Besides sizing the list, this moves the description under it. A height of 0 means the list
  // gets no rows at all.
  int height;
  TitleLayout title;
  bool rank_button;
};

bool IsGuildSpeed(int vt) { return vt == ViewType::GuildSpeedInfo || vt == ViewType::GuildSpeedTwoInfo; }
bool IsGuildTreasure(int vt) { return vt == ViewType::GuildTreasure1 || vt == ViewType::GuildTreasure2; }
// The test for a positive value keeps view type 0, which Refresh uses when no record applies, out
// of this mode.
bool IsHeavenLord(int vt) { return vt > 0 && vt == ViewType::HeavenLord; }

ModeStyle StyleOf(int vt) {
  if (IsGuildSpeed(vt)) return {{"fuben_1", "fuben_2", "fuben_3"}, 60, TitleLayout::Image, true};
  if (vt == ViewType::GuildTreasure1) return {{"fuben_1", "fuben_2", "fuben_4"}, 60, TitleLayout::Image, false};
  if (vt == ViewType::GuildTreasure2) return {{"fuben_1", "fuben_2", "fuben_4"}, 0, TitleLayout::Neither, false};
  if (vt == ViewType::GuildDefense) return {{"fuben_2", "pass_time", "kill_num"}, 60, TitleLayout::Image, false};
  if (IsHeavenLord(vt)) return {{"fuben_1", "fuben_2", "title_4"}, 60, TitleLayout::Image, true};
  // Every view type not matched above, including 0, is drawn as a world boss.
  return {{"fuben_1", "fuben_2", "fuben_3"}, 100, TitleLayout::Text, true};
}
// This must name the same exceptions as StyleOf. A mode added to one and not the other would get
// its own layout with the world boss's title, text and clock, or the reverse.
bool IsWorldBossMode(int vt) {
  return !IsGuildSpeed(vt) && !IsGuildTreasure(vt) && vt != ViewType::GuildDefense && !IsHeavenLord(vt);
}

// A ranking row with the mode it is drawn in.
struct ActRankRow {
  RankRow row;
  bool guild_defense = false;
};

std::string TextOf(const LooseValue& v) {
  if (v.IsNil()) return {};
  if (v.IsText()) return v.AsText();
  return std::to_string(v.AsInt());
}

// Draws one ranking row as three labels, each a third of the row's width. The data must be the
// ActRankRow that Refresh boxes, because OnFlush asks for exactly that type.
class ActWorldBossRankItem : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    const float w = s.width / 3;
    BossLeft::AddRowLabel(*this, "txt_rank_1", 0, 0, w, s.height);
    BossLeft::AddRowLabel(*this, "txt_rank_2", w, 0, w, s.height);
    BossLeft::AddRowLabel(*this, "txt_rank_3", 2 * w, 0, w, s.height);
  }
  // Left empty so that a selected row gets no highlight.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const ActRankRow* r = data_.AsObject<ActRankRow>();
    if (!r) return;
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_1"), TextOf(r->row.txt_rank_1));
    std::string second;
    if (r->guild_defense) {
      // In guild defence the second column is a time in seconds. A missing value, text, zero or a
      // negative number all read as not passed.
      const int64_t seconds = r->row.txt_rank_2.IsNumber() ? r->row.txt_rank_2.AsInt() : 0;
      second = seconds <= 0 ? BossLeft::Text("Fuben", "NoPass") : TimeUtil::FormatSecond(seconds, 2);
    } else {
      second = TextOf(r->row.txt_rank_2);
      // The "no one" text needs both the row's flag and an empty value; a flagged row that has a
      // name still shows the name.
      if (r->row.no_flag && second.empty()) second = BossLeft::Text("Fuben", "NoOne");
    }
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_2"), second);
    BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_3"), TextOf(r->row.txt_rank_3));
  }
};

FubenData* Model() { return FubenData::Instance; }
FubenCtrl* Ctrl() { return FubenCtrl::Instance; }
bool InActScene() { return BossLeft::CurrentScene() == ACT_WORLD_BOSS_SCENE_ID; }

}  // namespace

// What a mode reads at one moment: the own record and rows of its ranking, and the side-panel
// record's params and time.
struct ActBossLeftView::ModeData {
  RankOwnRecord own;
  std::vector<RankRow> rows;
  LooseList params;
  int64_t record_remain = 0;
  std::optional<int64_t> record_sc_time;
  // The param at position i (from 1); 0 when missing.
  LooseValue P(size_t i) const {
    // Positions count from 1, so P(1) reads params[0]. Position 0 is outside the range and gives 0
    // as well.
    return i >= 1 && i <= params.size() && !params[i - 1].IsNil() ? params[i - 1] : LooseValue(0);
  }
  int64_t N(size_t i) const { return ParamInt(params, i); }
};

ActBossLeftView::ActBossLeftView() : XuiBaseView(ViewName::ActBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_openservice_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 3, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ActBossLeftView::~ActBossLeftView() { DeleteMe(); }

void ActBossLeftView::OpenView() {
  Open();
  OnFlushData();
}

void ActBossLeftView::OnFlushData() { Flush(); }

// The timer stops first, so no later tick can bring the overlay back after it has been set to 0.
void ActBossLeftView::CloseAndSetVisible() {
  time_tick_.Reset();
  SetOverlay(1, 0);
  Close();
}

void ActBossLeftView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  // The callback can run more than once for the same widgets, and the flag keeps a click from
  // being handled twice. ReleaseCallBack clears it, so listeners are attached again after a
  // reload.
  if (!wired_ && GetWidget("layout_world_boss_info_view")) {
    wired_ = true;
    if (Node* n = GetWidget("img_on_off")) XUI::AddClickEventListener(n, [this] { ChangeViewVis(); });
    if (Node* n = GetWidget("btn_exit")) XUI::AddClickEventListener(n, [this] { OnExit(); }, true);
    if (Node* n = GetWidget("btn_tips")) XUI::AddClickEventListener(n, [this] { OnTips(); }, true);
    if (Node* n = GetWidget("btn_rank")) XUI::AddClickEventListener(n, [this] { OnRank(); }, true);
    if (Node* n = GetWidget("btn_exit_1")) XUI::AddClickEventListener(n, [this] { OnExitHeavenLord(); }, true);
    if (Node* n = GetWidget("btn_rank_1")) XUI::AddClickEventListener(n, [this] { OnRankGuild(); }, true);
  }
  if (!rank_list_ && ph_list.count("ph_rank_list"))
    rank_list_ = BossLeft::MakeList(*this, "layout_world_boss_rank", "ph_rank_list", "ph_rank_item",
                                    [] { return std::make_unique<ActWorldBossRankItem>(); });
  // The collapsed state lives in the view and not in the widgets, so it is applied again after
  // each load.
  BossLeft::ApplyCollapse(GetWidget("layout_world_boss_rank"), GetWidget("img_on_off"), viewIsVis);
  Refresh();
}

void ActBossLeftView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Refresh(); }

void ActBossLeftView::ReleaseCallBack() {
  // The timer stops before the list goes, so no tick draws into a released view.
  time_tick_.Reset();
  rank_list_.reset();
  wired_ = false;
}

int ActBossLeftView::RankViewOfMode() const { return FubenData::CommonBossChangeViewType(viewType); }

// Collects everything a draw needs into a value, so the shared records are read and not altered.
// With no model it returns an empty set.
ActBossLeftView::ModeData ActBossLeftView::ReadMode() const {
  ModeData mode;
  FubenData* model = Model();
  if (!model) return mode;
  if (auto info = model->GetCommonBossLeftViewInfo(RankViewOfMode())) {
    mode.own = info->first;
    mode.rows = std::move(info->second);
  }
  // In the act scene the side-panel record is not used: the params stay empty and the clock
  // depends on the ranking's own record alone.
  if (!InActScene()) {
    const std::shared_ptr<CommonLeftViewData> record = model->GetCommonLeftViewData();
    if (record) {
      mode.params = record->params;
      mode.record_remain = record->remainTime;
      mode.record_sc_time = record->scTime;
    }
  }
  return mode;
}

// Rebuilds the panel from current data. It does nothing until the layout and the list exist, so a
// flush that comes too early is harmless; LoadCallBack calls it again once they do.
void ActBossLeftView::Refresh() {
  if (!GetWidget("layout_world_boss_info_view") || !rank_list_) return;
  showHeight = 100;
  // In the act scene the type stays 0, which selects the world boss mode whatever the side-panel
  // record holds.
  viewType = 0;
  itemCfg.reset();
  if (!InActScene()) {
    const std::shared_ptr<CommonLeftViewData> record = Model() ? Model()->GetCommonLeftViewData() : nullptr;
    viewType = record ? record->viewType : 0;
    if (CommonLeftViewConfig && viewType > 0)
      if (auto row = CommonLeftViewConfig->ViewConfig.find(viewType); row != CommonLeftViewConfig->ViewConfig.end())
        itemCfg = row->second;
  }
  // This must come before the rows, because it sets showHeight, which decides whether rows are
  // shown and how tall the list is.
  DrawMode();

  ModeData mode = ReadMode();
  std::vector<ViewValue> rows;
  if (showHeight > 0)
    for (RankRow& r : mode.rows) rows.push_back(ViewValue::Object(ActRankRow{std::move(r), viewType == ViewType::GuildDefense}));
  rank_list_->SetDataList(std::move(rows));
  if (ScrollView* view = rank_list_->GetView()) {
    view->setContentSize(Size(kListWidth, static_cast<float>(showHeight)));
    // The position is 216 less half the height: 166 for a height of 100 and 186 for 60. For a view
    // placed by its centre, this keeps the top edge in place while the height changes.
    view->setPositionY(kListTop - static_cast<float>(showHeight) / 2);
  }
  // A timer already running is kept, so repeated refreshes do not restart its interval. If the
  // time is already up, DrawTime stops the new timer on its first tick.
  if (!time_tick_.pending()) time_tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1);
}

void ActBossLeftView::DrawMode() {
  const ModeStyle style = StyleOf(viewType);
  showHeight = style.height;
  const char* column_nodes[3] = {"fuben_1", "fuben_2", "fuben_3"};
  for (int i = 0; i < 3; ++i)
    if (auto* img = dynamic_cast<ImageView*>(GetWidget(column_nodes[i])))
      img->loadTexture(ResPath::GetFButtonImg(style.columns[i]));
  BossLeft::SetShown(GetWidget("layout_txt_title"), style.title == TitleLayout::Text);
  BossLeft::SetShown(GetWidget("layout_img_title"), style.title == TitleLayout::Image);
  // World boss modes share title image 1003; the other modes use the image numbered like their
  // view type.
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("fu_ben_" + std::to_string(IsWorldBossMode(viewType) ? 1003 : viewType)));
  if (Node* dec = GetWidget("rich_dec")) {
    // The description moves up as the list shrinks: 214 - 100 puts it at 114, and 214 - 60 at 154.
    dec->setPositionY(kDecTop - static_cast<float>(showHeight));
    if (auto* rich = dynamic_cast<RichText*>(dec)) rich->setVerticalSpace(2);
  }
  BossLeft::SetShown(GetWidget("btn_rank"), style.rank_button);
  // The heaven-lord mode swaps the exit button for one of its own and shows a second rank button
  // beside the usual one.
  const bool heaven = IsHeavenLord(viewType);
  BossLeft::SetShown(GetWidget("btn_exit"), !heaven);
  BossLeft::SetShown(GetWidget("btn_exit_1"), heaven);
  BossLeft::SetShown(GetWidget("btn_rank_1"), heaven);
  // This is a template that Describe fills in. World bosses take it from the language table and
  // the rest from their config row; without a row it is empty.
  dec_str = IsWorldBossMode(viewType) ? BossLeft::Text("WorldBoss", "WorldBossDec")
                                      : (itemCfg ? itemCfg->descrite : std::string());
  DrawTime();
}

void ActBossLeftView::UpdateTime() { DrawTime(); }

// Works out the seconds left and redraws the description and the overlay. It runs on each tick and
// also from DrawMode.
void ActBossLeftView::DrawTime() {
  const ModeData mode = ReadMode();
  int64_t left = 0;
  if (IsHeavenLord(viewType)) {
    // The time left counts from the record's arrival; the shared record is only read.
    left = mode.record_remain;
    // With 300 seconds remaining on arrival at 1000, a device clock of 1040 leaves 260. Without an
    // arrival time the stored value is shown unreduced.
    if (mode.record_sc_time) left -= TimeService::DeviceWholeSeconds() - *mode.record_sc_time;
  } else {
    const bool guild = !IsWorldBossMode(viewType);
    // The starting value depends on the mode: the ranking's own record for world bosses, param 3
    // for guild treasure, and the side-panel record for the others.
    const int64_t remaining = !guild ? mode.own.remainTime : IsGuildTreasure(viewType) ? mode.N(3) : mode.record_remain;
    // An scTime of 0 means there is no start to count from. Subtracting it from the current time
    // would give a huge elapsed value, so nothing is taken off.
    const double elapsed = mode.own.scTime != 0 ? Status::NowTime - mode.own.scTime : 0;
    // Part seconds round down: 90 remaining after 12.3 elapsed is 77.7 and shows 77.
    left = static_cast<int64_t>(std::floor(static_cast<double>(remaining) - elapsed));
  }
  std::string time_text;
  if (left <= 0) {
    // A finished clock stops the timer. The next Refresh starts it again, so new data brings the
    // clock back.
    time_tick_.Reset();
    time_text = "0";
  } else {
    time_text = TimeUtil::FormatSecond(left, 2);
  }
  BossLeft::SetRich(GetWidget("rich_dec"), Describe(mode, left, time_text));
  ShowOverlay(mode);
}

std::string ActBossLeftView::Describe(const ModeData& mode, int64_t left, const std::string& time_text) const {
  // The time is a number once it ran out, else its formatted text; server values go in through
  // the checked formatter, texts escaped.
  const LooseValue time = left <= 0 ? LooseValue(0) : LooseValue(time_text);
  // The order of the arguments in each branch must match the placeholders in that mode's
  // description text.
  LooseList args;
  if (IsGuildTreasure(viewType)) {
    // When param 4 is 3 the third argument is a fixed text in place of the clock.
    const LooseValue p3 = mode.N(4) == 3 ? LooseValue(BossLeft::Text("Fuben", "TreasureInfo")) : time;
    args = {mode.P(1), mode.P(2), p3, mode.P(4), mode.P(5), mode.P(6)};
  } else if (viewType == ViewType::GuildSpeedTwoInfo) {
    args = {mode.P(1), time, mode.P(3)};
  } else if (viewType == ViewType::GuildDefense) {
    // No guard count yet (params[2] 0): the share is 0.
    const int64_t share = mode.N(2) != 0 ? mode.N(1) * 100 / mode.N(2) : 0;
    // The share is a whole percentage of param 1 in param 2: 3 of 4 gives 75, and 1 of 3 gives 33
    // because the division drops the fraction.
    args = {LooseValue(share), mode.P(1), mode.P(2), mode.P(3), mode.P(4), mode.P(5), time};
  } else if (IsHeavenLord(viewType)) {
    // Without the first param there is nothing to describe, so the text is cleared rather than
    // filled with a 0.
    if (!HasParam(mode.params, 1)) return {};
    args = {mode.params[0], time};
  } else {
    args = {LooseValue(mode.own.myIndex), LooseValue(mode.own.myHurt), time};
  }
  return CommonLeftView::FormatDescribe(dec_str, args, args.size());
}

// Chooses the countdown overlay for the mode. It runs on each redraw, so its values follow the
// clock without a timer of their own.
void ActBossLeftView::ShowOverlay(const ModeData& mode) {
  const double now = Status::NowTime;
  if (viewType == ViewType::GuildTreasure1) {
    const int64_t stage = mode.N(4);
    if (stage == 2) {
      // The moment is stamped on every draw in stage 2, so on entering stage 3 it holds the last
      // time stage 2 was seen. With a transmit time of 30, a draw 12 seconds later shows 18. If
      // stage 2 was not seen, no countdown is set.
      count_down[viewType] = now;
    } else if (stage == 3 && count_down.count(viewType) && mode.own.scTime != 0) {
      const int transmit = GuildTreasureCfg ? GuildTreasureCfg->TransmitToTreasure : 0;
      SetOverlay(1, static_cast<int64_t>(transmit - (now - count_down[viewType])));
    }
    return;
  }
  if (IsGuildSpeed(viewType)) {
    const size_t bosses = GuildSpeedCfg ? GuildSpeedCfg->BossMonster.size() : 0;
    int64_t kills = 0, kill_time = 0;
    if (viewType == ViewType::GuildSpeedInfo) {
      kill_time = mode.N(3);
      kills = mode.N(2);
    } else {
      // This mode's param 1 is taken from the number of bosses: with 5 bosses and a value of 2,
      // kills is 3.
      kills = static_cast<int64_t>(bosses) - mode.N(1);
      kill_time = mode.N(2);
    }
    // The check keeps kills within the boss list. It also covers a missing config, since bosses is
    // then 0 and the table is not read.
    if (kill_time > 0 && kills >= 0 && static_cast<size_t>(kills) < bosses) {
      // The kill count doubles as the index of the next boss: after 3 kills, entry 3, the fourth
      // boss, gives the time added to the last kill.
      const int die_time = GuildSpeedCfg->BossMonster[static_cast<size_t>(kills)].dieTime;
      SetOverlay(1, static_cast<int64_t>(static_cast<double>(kill_time + die_time) - BossLeft::ServerMini()));
    } else {
      SetOverlay(1, 0);
    }
    return;
  }
  if (viewType == ViewType::GuildDefense) {
    const float height = Director::Instance ? Director::Instance->GetWinSize().height : 640;
    const float y = height - kDefenseOverlayFromTop;
    // Param 6 counts down from the moment the ranking's own record arrived: 45 with 5 seconds gone
    // shows 40.
    if (mode.own.scTime != 0 && mode.P(6).IsNumber())
      SetOverlay(3, static_cast<int64_t>(static_cast<double>(mode.N(6)) - (now - mode.own.scTime)), y);
    else
      SetOverlay(3, 0, y);
    return;
  }
  SetOverlay(1, 0);
}

void ActBossLeftView::SetOverlay(int kind, int64_t seconds, std::optional<float> y) {
  // The limits, from -1 up to 30 days or 2592000 seconds, fit an int, so the narrowing cannot
  // overflow whatever the server values add up to.
  const int s = static_cast<int>(std::clamp<int64_t>(seconds, -1, 86400 * 30));
  // The last request is kept even when there is no TipsCtrl to show it.
  last_overlay_ = Overlay{kind, s, y};
  if (TipsCtrl::Instance)
    TipsCtrl::Instance->SetSimpleCountDown(kind, s, y ? std::optional<TipsCtrl::CountDownPos>(TipsCtrl::CountDownPos{*y})
                                                        : std::nullopt);
}

// ---- buttons

void ActBossLeftView::OnExit() {
  if (!Ctrl()) return;
  // viewType is 0 in the act scene, so the exit there names its view type outright.
  if (InActScene()) Ctrl()->SendComLeftViewBtnEvent(ViewType::ShenWeiHuanJing, 1);
  else Ctrl()->SendComLeftViewBtnEvent(viewType, 1);
}

void ActBossLeftView::OnExitHeavenLord() {
  if (Ctrl()) Ctrl()->SendComLeftViewBtnEvent(viewType, 1);
}

void ActBossLeftView::OnRank() {
  if (!Ctrl()) return;
  if (IsHeavenLord(viewType)) {
    // The request goes out before the window opens. This button pairs request type 1 with rank
    // mapping 2; OnRankGuild pairs type 2 with mapping 1.
    FubenCtrl::CSTianYuLordsReq(1, 1);
    Ctrl()->OpenAwardRank(FubenData::CommonBossChangeViewType(viewType, 2), TabIndex::common_rank_1);
    return;
  }
  Ctrl()->OpenAwardRank(RankViewOfMode());
}

void ActBossLeftView::OnRankGuild() {
  if (!Ctrl()) return;
  FubenCtrl::CSTianYuLordsReq(1, 2);
  Ctrl()->OpenAwardRank(FubenData::CommonBossChangeViewType(viewType, 1), TabIndex::common_rank_1);
}

void ActBossLeftView::OnTips() {
  DescTipService* tips = DescTipService::Instance;
  if (!tips) return;
  if (IsHeavenLord(viewType)) {
    tips->SetContent(BossLeft::Text("TianYuLords", "LordsDetail"), BossLeft::Text("TianYuLords", "LordsTitle"));
  } else if (RankViewOfMode() == CommonAwardRankView::WorldBoss) {
    tips->SetContent(BossLeft::Text("WorldBoss", "TipsContent"), BossLeft::Text("WorldBoss", "TipsTitle"));
  } else {
    tips->SetContent(itemCfg ? itemCfg->tipStr : std::string(), itemCfg ? itemCfg->title : std::string());
  }
}

void ActBossLeftView::ChangeViewVis() {
  viewIsVis = !viewIsVis;
  BossLeft::ApplyCollapse(GetWidget("layout_world_boss_rank"), GetWidget("img_on_off"), viewIsVis);
}
