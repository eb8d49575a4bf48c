// ActivityData, the guides of the ten activities: each handler turns one progress report into
// the tracker's panes (a left pane in place of the task list, a right pane, a bottom strip of
// buttons) and flushes them. A pane record is {btn_path (its tab image), guide_name, render,
// render_data {texts, items, btns, item_texts}} as the tracker's pane renders read it
// (game/fuben/task_guide_render.h). Missing report fields read the guide's defaults; the
// activity's table record is needed for any guide.
#include <cstdint>
#include <string>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/scene.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_instance_mgr.h"

namespace {

// Returns an empty text without the Language service, so a handler can still build its panes.
std::string GuidePanesTxt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}
std::string Act(std::string_view key) { return GuidePanesTxt("Activity", key); }

// A text table's entries keyed 1..n, added in order.
class Rows {
 public:
  // The key is raised before it is used, so the first entry gets 1 and the keys have no gaps.
  // Returning the object lets handlers chain their lines.
  Rows& Add(ViewValue v) {
    t_.Set(static_cast<int64_t>(++n_), std::move(v));
    return *this;
  }
  bool empty() const { return n_ == 0; }
  const ViewValue& value() const { return t_; }

 private:
  ViewValue t_ = ViewValue::EmptyTable();
  int64_t n_ = 0;
};

ViewValue Line(int line, const std::string& content) { return ViewValue::Map({{"line", line}, {"content", content}}); }

// The seconds are passed on as they are; the render does the counting. The complete_func key
// exists only when a callback was given.
ViewValue TimerLine(int line, const std::string& content, double seconds, GuidePaneFn done = nullptr) {
  ViewValue v = ViewValue::Map({{"line", line}, {"content", content}, {"timer", seconds}});
  if (done) v.Set(std::string("complete_func"), ViewValue::Object(std::move(done)));
  return v;
}

// A template whose first %s takes the colour and whose second the render's countdown.
std::string Coloured(const std::string& tmpl) { return FormatText(tmpl, ActivityData::kTimeColour, "%s"); }

// The result still contains one %s for the render's countdown. Only the colour is filled in here,
// which is why this text must not go through FormatText again.
ViewValue LeftTime(int line, double seconds) { return TimerLine(line, Coloured(GuidePanesTxt("Fuben", "LeftTime")), seconds); }

// Adapter for ToItemCell: a resource type without a display item becomes item id 0.
int32_t VirtualItem(int32_t type) { return ItemData::GetVirtualItemId(type).value_or(0); }

// An award entry as a pane's item: the item itself, or the display item of a resource.
ViewValue Item(const AwardEntry& e, std::optional<int64_t> count = std::nullopt) {
  // The count argument replaces the count of the table entry, which OnBiGuan uses to show summed
  // gains. An entry without a bind value is passed on as 0.
  const AwardItemCell cell = ToItemCell(e, VirtualItem);
  return ViewValue::Map({{"id", cell.item_id}, {"count", count.value_or(e.count)}, {"bind", e.bind.value_or(0)}});
}
// Keeps the table order under keys 1..n. An empty list gives an empty table, not nil, so Pane
// still writes the items key.
ViewValue Items(const AwardList& list) {
  Rows r;
  for (const AwardEntry& e : list) r.Add(Item(e));
  return r.value();
}
// For panes that place items on numbered lines through item_texts, where Items gives a plain list
// without positions.
ViewValue ItemLine(int line, const AwardEntry& e) { return ViewValue::Map({{"line", line}, {"item_data", Item(e)}}); }

// Optional parts are left out of the record when they are nil, and a null render leaves out the
// render key. An empty table is not nil and is written, so callers pass {} for a part the pane
// does not have.
ViewValue Pane(const char* btn_path, const char* guide_name, const char* render, const Rows& texts,
               ViewValue items = {}, ViewValue btns = {}, ViewValue item_texts = {}) {
  ViewValue data = ViewValue::Map({{"texts", texts.value()}});
  if (!items.IsNil()) data.Set(std::string("items"), std::move(items));
  if (!btns.IsNil()) data.Set(std::string("btns"), std::move(btns));
  if (!item_texts.IsNil()) data.Set(std::string("item_texts"), std::move(item_texts));
  ViewValue pane = ViewValue::Map({{"btn_path", btn_path}, {"guide_name", guide_name}, {"render_data", data}});
  if (render) pane.Set(std::string("render"), render);
  return pane;
}

ViewValue Tips(const ViewValue& button) { return ViewValue::Map({{"tips", button}}); }

// The bottom strip with the leave button alone in its middle.
ViewValue Bottom(const char* guide_name, const ViewValue& btns) {
  // The strip has neither a tab image nor texts, only buttons. It takes whatever table it is
  // given: most callers pass the single "out" button, while OnYaSong passes two of its own.
  return ViewValue::Map({{"guide_name", guide_name}, {"render_data", ViewValue::Map({{"btns", btns}})}});
}

// Falls back to an empty name, never null, so the result can go straight into a record. The names
// come from kGuideShow, which keeps panes and lookup table in step.
const char* GuideName(int32_t act_id) {
  const ActivityData::GuideShow* g = ActivityData::GuideShowOf(act_id);
  return g ? g->guide_name : "";
}

std::string Num(int64_t n) { return std::to_string(n); }

// The escort strip's two buttons: their centres on the strip.
constexpr float kContinueX = 62, kGiveUpX = 183, kStripButtonY = 20;
constexpr double kStripButtonScale = 0.9;

}  // namespace

// Experience and material arrive as gains since the last report and are summed in the record,
// while the left time is replaced. Reports of 500 and then 300 experience show 800. InitGuideData
// drops the record, and the sums start again from 0.
void ActivityData::OnBiGuan(const MsgActData& data) {
  const int32_t id = data.act_id;
  ActInfo& rec = act_info[id];
  rec.total_exp += data.total_exp.value_or(0);
  rec.material += data.material.value_or(0);
  rec.act_left_time = data.act_left_time.value_or(0);
  // The condition reads the running sum, but the number of effects reads this report alone. Once
  // something has been gained, a report with 0 experience still plays one effect.
  if (rec.total_exp > 0 && SceneCtrlEntry::Instance) {
    const int64_t gained = data.total_exp.value_or(0);
    // Both limits are inclusive: 50000 gives one effect, 50001 and 100000 give two, 100001 gives
    // three.
    const int flies = gained <= kOneFlyMax ? 1 : gained <= kTwoFliesMax ? 2 : 3;
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    // On a 1136 x 640 screen this is (568 - 30, 320 - 195) = (538, 125).
    const Vec2 from(screen.width / 2 + kFlyOffsetX, screen.height / 2 + kFlyOffsetY);
    for (int i = 0; i < flies; ++i) {
      // Drawn anew for each effect, so several from one report differ in size. A fraction of 0.5
      // gives 0.9 + 0.5 * 0.6 = 1.2.
      const float scale = kFlyScaleMin + static_cast<float>(fly_random_.Fraction()) * (kFlyScaleMax - kFlyScaleMin);
      SceneCtrlEntry::Instance->PlayOneFlyEffect(kBiGuanFlyEffect, from, scale);
    }
  }
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  // The sums are already updated at this point, so a report that comes without a table row still
  // counts towards the totals shown later.
  if (!cfg) return;
  // Runs on every report, not only the first. A row without this value passes 0.
  if (UiInstanceMgr::Instance) UiInstanceMgr::Instance->OpenRewardBar(cfg->second.value_or(0));
  Rows texts;
  // The left time was assigned above in this same call, so the optional holds a value here.
  texts.Add(Line(6, Act("BenefitStatistics"))).Add(LeftTime(1, static_cast<double>(*rec.act_left_time)));
  Rows items;
  // The first two award icons are matched by position: index 0 shows the experience and index 1
  // the material. Changing their order in the table would put the counts on the wrong items. A
  // shorter list just shows fewer items.
  if (cfg->awardIcons.size() > 0) items.Add(Item(cfg->awardIcons[0], rec.total_exp));
  if (cfg->awardIcons.size() > 1) items.Add(Item(cfg->awardIcons[1], rec.material));
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::LEFT, Pane("task_btn_activity", GuideName(id), nullptr, texts, items.value(),
                                     Tips(GetCommonTips(Act("BiGuanTipsContent"))))},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), ViewValue::Map({{"out", GetCommonOutEvent(id)}}))}});
  SetTaskData(id, guide);
}

// The left time is stored before the row is looked up, so the record is current even when no guide
// can be built. Nothing is summed here: the items show the counts of the table.
void ActivityData::OnJuMo(const MsgActData& data) {
  const int32_t id = data.act_id;
  act_info[id].act_left_time = data.act_left_time.value_or(0);
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  Rows texts;
  texts.Add(LeftTime(1, static_cast<double>(data.act_left_time.value_or(0))));
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::LEFT, Pane("task_btn_activity", GuideName(id), "ActJuMoRender", texts, Items(cfg->awardIcons),
                                     Tips(GetCommonTips(Act("JuMoTipsContent"))))},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), ViewValue::Map({{"out", GetCommonOutEvent(id)}}))}});
  SetTaskData(id, guide);
}

void ActivityData::OnYaSong(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  const double now = Status::NowTime;
  // The report's seconds were right at the moment stamped beside them, so the time passed since
  // then is taken off. With 600 s stamped at 1000 and a clock of 1010, 590 s are left. This
  // matters because the same report can be shown again later by the timer below.
  const double double_left = static_cast<double>(data.act_left_time.value_or(0)) - (now - data.set_act_left_time);
  const double car_left = static_cast<double>(data.esc_left_time.value_or(0)) - (now - data.set_esc_left_time);
  // The flag alone is not enough: it stays 1 in a kept report after the double time has run out,
  // so the remaining time is checked too.
  const bool is_double = data.is_double.value_or(0) == 1 && double_left > 0;
  Rows texts;
  texts.Add(TimerLine(2, Coloured(Act("CarTime")), car_left));
  texts.Add(Line(3, FormatText(Act("CarAward"), Act(is_double ? "IsDouble" : "IsNotDouble"))));
  texts.Add(Line(4, FormatText(Act("CarInsure"), Act(data.is_buy_insure.value_or(0) == 1 ? "IsBuyInSure" : "IsNotBuyInSure"))));
  // The car's name is the server's text: shown as text, never as markup.
  texts.Add(Line(5, FormatText(Act("CarQuality"), RichTextUtil::EscapeRichText(data.car_name.value_or("")))));
  texts.Add(Line(6, Act("CarState")));
  if (double_left > 0)
    // When the double time runs out the same report is shown again: not double, no line 1.
    texts.Add(TimerLine(1, Coloured(Act("DoubleTime")), double_left, [this, data] { OnYaSong(data); }));

  // The request goes out first, then the clicked button changes its image. The cast gives null for
  // a node that is not a Button, and then only the image change is skipped.
  GuideButtonFn go_on = [](Node* button) {
    ActivityCtrl::SentContinueEscortReq();
    if (auto* b = dynamic_cast<Button*>(button)) b->loadTextures(ResPath::GetCommon("btn_123"));
  };
  // Asks through the shared dialog, so it replaces a leave question that may be open. Only Confirm
  // sends the request.
  GuideButtonFn give_up = [this](Node*) { OpenConfirm(Act("GiveUpCarAlert"), [] { ActivityCtrl::SentQuitEscortReq(); }); };
  // The escort has its own pair of buttons in place of GetCommonOutEvent, so this strip never
  // calls ExitActivity.
  ViewValue btns = ViewValue::Map(
      {{"continue", ViewValue::Map({{"title", Act("ContinueCar")},
                                    {"path", ResPath::GetFCommon("img9_109")},
                                    {"x", static_cast<double>(kContinueX)},
                                    {"y", static_cast<double>(kStripButtonY)},
                                    {"scale", kStripButtonScale},
                                    {"event", ViewValue::Object(std::move(go_on))}})},
       {"give_up", ViewValue::Map({{"title", Act("GiveUpCar")},
                                   {"x", static_cast<double>(kGiveUpX)},
                                   {"y", static_cast<double>(kStripButtonY)},
                                   {"scale", kStripButtonScale},
                                   {"event", ViewValue::Object(std::move(give_up))}})}});
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::RIGHT, Pane("task_btn_yabiao", GuideName(id), nullptr, texts, {},
                                      Tips(GetCommonTips(Act("CarActTipsContent"), Act("CarActTipsTitle"))))},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), btns)}});
  SetTaskData(id, guide);
}

// Unlike OnBiGuan, the experience is shown as reported and not summed here: total_exp is taken as
// the full amount. Only a right pane is sent, without a help button or a bottom strip.
void ActivityData::OnMoBai(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  Rows texts;
  // The attempts read as used/allowed, for example 3/10. A missing number is shown as 0, so all
  // six lines are present whatever the report holds.
  texts.Add(Line(6, Act("BenefitStatistics")))
      .Add(Line(5, FormatText(Act("BubblePointExp"), Num(data.paodian_exp.value_or(0)))))
      .Add(Line(4, FormatText(Act("DespiseWorshipTimes"),
                              Num(data.cur_times.value_or(0)) + "/" + Num(data.max_times.value_or(0)))))
      .Add(Line(3, FormatText(Act("DespiseWorshipExp"), Num(data.worship_exp.value_or(0)))))
      .Add(Line(2, FormatText(Act("CumulativeExp"), Num(data.total_exp.value_or(0)))))
      .Add(LeftTime(1, static_cast<double>(data.act_left_time.value_or(0))));
  // The bar takes the row's interval here, where OnBiGuan passes the row's second.
  if (UiInstanceMgr::Instance) UiInstanceMgr::Instance->OpenRewardBar(cfg->interval.value_or(0));
  SetTaskData(id, ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT, Pane("task_btn_activity", GuideName(id), nullptr, texts)}}));
}

// Builds two panes from one table row, for winning and for taking part, with the same countdown
// and the same help button. The left time is parameter 1 of the report, not act_left_time.
void ActivityData::OnWulinZhengBa(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  const double left = static_cast<double>(ParamInt(data.params, 1, 0));
  Rows win, partake;
  win.Add(Line(6, Act("WinRewardTitle"))).Add(LeftTime(1, left));
  partake.Add(Line(6, Act("PartakeRewardTitle"))).Add(LeftTime(1, left));
  Rows win_items, partake_items;
  const int titles = static_cast<int>(cfg->awardsMasterTitle.size());
  for (int k = 1; k <= titles; ++k) win_items.Add(ItemLine(6 - k, cfg->awardsMasterTitle[k - 1]));
  for (int k = 1; k <= static_cast<int>(cfg->awardsMaster.size()); ++k)
    win_items.Add(ItemLine(6 - titles - k, cfg->awardsMaster[k - 1]));
  for (int k = 1; k <= static_cast<int>(cfg->awardsSignUp.size()); ++k)
    partake_items.Add(ItemLine(6 - k, cfg->awardsSignUp[k - 1]));
  // One value serves both panes: the help text covers the activity as a whole.
  const ViewValue tips = Tips(GetCommonTips(Act("WLZBTipsContent")));
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::LEFT, Pane("task_btn_win", GuideName(id), "ActWLZBRender", win, {}, tips, win_items.value())},
       {OTHER_TASK_GUIDE::RIGHT,
        Pane("task_btn_partake", GuideName(id), "ActWLZBRender", partake, {}, tips, partake_items.value())},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), ViewValue::Map({{"out", GetCommonOutEvent(id)}}))}});
  SetTaskData(id, guide);
}

// Parameter 1 is the wave and parameter 2 the seconds to the next one, while the total left time
// comes from act_left_time. Missing parameters read as wave 1 and 20 s.
void ActivityData::OnYuanBao(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  Rows texts;
  // The next-wave text goes to the render as it stands in the text table. Unlike the left-time
  // line it does not pass through Coloured, so no colour is filled in.
  texts.Add(Line(7, FormatText(Act("CurWaveNum"), Num(ParamInt(data.params, 1, 1)))))
      .Add(TimerLine(6, Act("NextWaveTime"), static_cast<double>(ParamInt(data.params, 2, 20))))
      .Add(LeftTime(1, static_cast<double>(data.act_left_time.value_or(0))));
  SetTaskData(id, ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT,
                                   Pane("task_btn_activity", GuideName(id), nullptr, texts, Items(cfg->awardIcons),
                                        Tips(GetCommonTips(Act("YuanBaoTipsContent"))))}}));
}

// Parameters 1 to 3 are the scores of the first three ranks, 4 is the role's own score and 5 the
// left time. The left pane lists scores and the right pane rewards, on matching lines, so a rank
// stands at the same height in both.
void ActivityData::OnZhenYing(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  // The rewards of ranks 1 to 3 and of taking part.
  static constexpr int64_t kRankRewards[3][2] = {{1188, 2288}, {988, 1688}, {888, 1288}};
  // The two numbers fill the same reward text as those of the ranks. Both sets are fixed here and
  // not read from the activity's row, so a change of the real rewards has to be made here as well.
  static constexpr int64_t kPartakeReward[2] = {88, 188};
  const double left = static_cast<double>(ParamInt(data.params, 5, 0));
  auto rank = [](int r) { return FormatText(Act("RankStr"), CommonDataManager::GetSimplifiedCHNNum(r)); };
  Rows scores, rewards;
  scores.Add(Line(6, Act("ScoreRank")));
  rewards.Add(Line(6, Act("RewardRank")));
  for (int r = 1; r <= 3; ++r) {
    scores.Add(Line(6 - r, rank(r) + Num(ParamInt(data.params, static_cast<size_t>(r), 0))));
    rewards.Add(Line(6 - r, rank(r) + FormatText(Act("ZhenYingReward"), kRankRewards[r - 1][0], kRankRewards[r - 1][1])));
  }
  scores.Add(Line(2, FormatText(Act("MyScore"), Num(ParamInt(data.params, 4, 0))))).Add(LeftTime(1, left));
  // The inner call makes the reward phrase from the two numbers, and the outer one sets that
  // finished phrase into the taking-part text.
  rewards.Add(Line(2, FormatText(Act("PartakeReward"), FormatText(Act("ZhenYingReward"), kPartakeReward[0], kPartakeReward[1]))))
      .Add(LeftTime(1, left));
  // The help content is the row's own text, not an entry of the text table.
  const ViewValue tips = Tips(GetCommonTips(cfg->activityCfg));
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::LEFT, Pane("task_btn_rank", GuideName(id), nullptr, scores, {}, tips)},
       {OTHER_TASK_GUIDE::RIGHT, Pane("task_btn_reward", GuideName(id), nullptr, rewards, {}, tips)},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), ViewValue::Map({{"out", GetCommonOutEvent(id)}}))}});
  SetTaskData(id, guide);
}

// The wave and the next-wave time are parameters 1 and 2 as in OnYuanBao, but the left time is
// parameter 3 here and not act_left_time.
void ActivityData::OnWangCheng(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  Rows texts;
  texts.Add(Line(7, FormatText(Act("CurWaveNum"), Num(ParamInt(data.params, 1, 1)))))
      .Add(TimerLine(6, Act("NextWaveTime"), static_cast<double>(ParamInt(data.params, 2, 20))))
      .Add(Line(5, Act("MonsterDrops")))
      .Add(LeftTime(1, static_cast<double>(ParamInt(data.params, 3, 0))));
  Rows drops;
  for (int k = 1; k <= static_cast<int>(cfg->awardIcons.size()); ++k) drops.Add(ItemLine(5 - k, cfg->awardIcons[k - 1]));
  SetTaskData(id, ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT, Pane("task_btn_activity", GuideName(id), "ActWCWJRender", texts,
                                                                 {}, Tips(GetCommonTips(cfg->activityCfg)), drops.value())}}));
}

// Parameter 1 is the level and parameter 2 the left time. The level is both shown and used as the
// key of the awards, so each report can change the items.
void ActivityData::OnHangHui(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  const int64_t level = ParamInt(data.params, 1, 1);
  Rows texts;
  texts.Add(Line(6, FormatText(GuidePanesTxt("Fuben", "LevelNumber"), Num(level))))
      .Add(LeftTime(1, static_cast<double>(ParamInt(data.params, 2, 0))));
  // A level without awards is an ordinary case: the pane then gets an empty items table, and the
  // rest of the guide is still sent.
  auto awards = cfg->awards.find(static_cast<int32_t>(level));
  ViewValue items = awards == cfg->awards.end() ? ViewValue::EmptyTable() : Items(awards->second);
  ViewValue guide = ViewValue::Map(
      {{OTHER_TASK_GUIDE::LEFT, Pane("task_btn_activity", GuideName(id), nullptr, texts, items,
                                     Tips(GetCommonTips(Act("HangHuiTipsContent"))))},
       {OTHER_TASK_GUIDE::BOTTOM, Bottom(GuideName(id), ViewValue::Map({{"out", GetCommonOutEvent(id)}}))}});
  SetTaskData(id, guide);
}

// Parameter 1 is the owner's name and parameter 2 the seconds until ownership is confirmed, 20
// when missing. A report without a name shows the literal text 111. No bottom strip is sent, so
// this guide has no leave button.
void ActivityData::OnGongCheng(const MsgActData& data) {
  const int32_t id = data.act_id;
  const StdActivityRow* cfg = GetOneTypeActivityCfg(id);
  if (!cfg) return;
  // The owner is a player's or a guild's name: shown as text, never as markup.
  const std::string owner = HasParam(data.params, 1) ? ParamText(data.params, 1) : std::string("111");
  Rows texts;
  // Only the name is escaped, before it is set into the text, so markup in the text table's own
  // template keeps working.
  texts.Add(TimerLine(6, Act("CofirmAscriptionTime"), static_cast<double>(ParamInt(data.params, 2, 20))))
      .Add(Line(5, FormatText(Act("CurAscription"), RichTextUtil::EscapeRichText(owner))))
      .Add(LeftTime(1, static_cast<double>(data.act_left_time.value_or(0))));
  SetTaskData(id, ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT, Pane("task_btn_activity", GuideName(id), nullptr, texts, {},
                                                                 Tips(GetCommonTips(cfg->activityCfg)))}}));
}
