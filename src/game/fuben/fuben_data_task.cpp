// FubenData, the task tracker's half: the panes the tracker shows inside the personal-boss,
// material, tower-defence and challenge dungeons (records as game/fuben/task_guide_render.h
// reads them), the one confirmation dialog their buttons share, and the challenge dungeon's
// corner countdown, centre notice and level results.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/scene_logic.h"
#include "game/strenfth_fb/strenfth_fb_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"

namespace {

// Without a loaded Language the text is empty, so the panes can still be built.
std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}
std::string Fb(std::string_view key) { return Txt("Fuben", key); }

constexpr const char* kTimeColour = "ff2828";
constexpr const char* kNotOpenColour = "1eff00";
constexpr const char* kTabImage = "task_btn_fuben";
// The claim buttons when the double claim stands beside the normal one: centres this far in from
// the pane's edges.
constexpr float kClaimInset = 62;
// The rules button: its centre this far in from the pane's top-right corner.
constexpr float kTipsInset = 18;
constexpr double kTipsScale = 0.8;
// The overlays' digit sets and the centre notice's background.
constexpr const char* kCornerDigits = "res/xui/scene/fb_num_100_";
constexpr const char* kCornerDigitsLast = "res/xui/scene/fb_num_101_";
constexpr const char* kMiddleDigits = "res/xui/scene/zdl_y_";
// The seconds left at which the corner countdown changes to its second digit set.
constexpr int kCornerStyleSwitch = 10;
constexpr int kMiddleSeconds = 5;
constexpr float kCornerInsetX = 120, kCornerInsetY = 150;

// Entries keyed 1..n, added in order.
class Rows {
 public:
  Rows& Add(ViewValue v) {
    t_.Set(static_cast<int64_t>(++n_), std::move(v));
    return *this;
  }
  const ViewValue& value() const { return t_; }

 private:
  ViewValue t_ = ViewValue::EmptyTable();
  int64_t n_ = 0;
};

ViewValue Line(int line, const std::string& content) { return ViewValue::Map({{"line", line}, {"content", content}}); }

// "LeftTime" in the time colour, its placeholder left for the render's countdown.
ViewValue LeftTimeLine(int line, double seconds) {
  return ViewValue::Map({{"line", line},
                         {"content", FormatText(Fb("LeftTime"), kTimeColour, "%s")},
                         {"timer", std::max(0.0, seconds)}});
}

std::string Colour(bool done) { return C3b2Str(done ? COLOR3B.GREEN : COLOR3B.WHITE); }

// The parameter turns each lambda into a GuideButtonFn before it is boxed, so the stored object
// has one type whatever the caller passed.
ViewValue PaneButton(const std::string& title, GuideButtonFn fn) {
  return ViewValue::Map({{"title", title}, {"event", ViewValue::Object(std::move(fn))}});
}

ViewValue Pane(const char* guide_name, ViewValue render_data) {
  return ViewValue::Map({{"btn_path", kTabImage}, {"guide_name", guide_name}, {"render_data", std::move(render_data)}});
}

// Unlike Pane, this record has no tab image, and it wraps the buttons in render_data itself, so
// callers pass the bare button table.
ViewValue BottomPane(const char* guide_name, ViewValue btns) {
  return ViewValue::Map({{"guide_name", guide_name}, {"render_data", ViewValue::Map({{"btns", std::move(btns)}})}});
}

// Without a Director a 1136 by 640 screen is assumed, which keeps the overlay positions
// computable.
Vec2 ScreenSize() {
  const Size s = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  return {s.width, s.height};
}

}  // namespace

// One dialog serves all the buttons and is created on first use. Everything is set again on each
// call, because the text and the confirm action of the previous caller would otherwise remain.
void FubenData::OpenTaskAlert(const std::string& text, std::function<void()> ok) {
  if (!task_alert_) task_alert_ = std::make_unique<Alert>();
  task_alert_->SetLableString(text);
  task_alert_->SetOkString(Txt("Common", "Confirm"));
  task_alert_->SetCancelString(Txt("Common", "Cancel"));
  task_alert_->SetShowCancelBtn(true);
  task_alert_->SetShowCheckBox(false);
  task_alert_->SetOkFunc(std::move(ok));
  task_alert_->SetCancelFunc(nullptr);
  // A dialog that is already open is refreshed in place with the new text and action.
  if (!task_alert_->IsOpen()) task_alert_->Open();
  else task_alert_->Flush();
}

// Picks the pane builder by dungeon type. The builders return nil when their config is missing,
// and this method turns that into something the tracker can read, so its own result is never nil.
ViewValue FubenData::GetTaskData() {
  ViewValue data;
  switch (fuben_type) {
    case FubenType::PersonalBoss:
    case FubenType::Material: data = GetFubenTaskData(); break;
    case FubenType::Tafang: data = GetTaFangTaskData(); break;
    case FubenType::Strength: data = GetStrengthTaskData(); break;
    default: break;
  }
  // Inside a dungeon an empty result is replaced by a right-hand record with the NUll guide, so
  // the dungeon tab still has an entry. Outside, the caller gets an empty table.
  if (IsInFuben() && (data.IsNil() || data.Entries().empty()))
    return ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT, ViewValue::Map({{"btn_path", kTabImage}, {"guide_name", GUIDE_NAME::NUll}})}});
  return data.IsNil() ? ViewValue::EmptyTable() : data;
}

// Serves both the personal-boss and the material dungeon. They share the layout and differ in the
// request that claims the reward.
ViewValue FubenData::GetFubenTaskData() {
  if (!fuben_cfg) return {};
  const FubenCfgRow& cfg = *fuben_cfg;
  Rows items;
  for (const AwardEntry& e : cfg.award)
    items.Add(ViewValue::Map({{"id", e.id}, {"type", e.type}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
  Rows texts;
  // The counter turns green when the kills reach the required number: with 5 required, 4 is white
  // and 5 is green.
  texts.Add(Line(6, FormatText(Fb("LeftMonster"), Colour(cfg.Number <= cur_monster_num), cur_monster_num, cfg.Number)));
  const bool personal = fuben_type == FubenType::PersonalBoss;
  // The lambda copies the dungeon kind, because the buttons run long after this call and
  // fuben_type may have changed by then.
  auto claim = [personal](int type) {
    if (personal) FubenCtrl::RecFubenReward(type);
    else FubenCtrl::RecMaterialFubenReward(type);
  };
  ViewValue btns = ViewValue::EmptyTable();
  // A finished dungeon offers the claim buttons and shows no clock; an unfinished one offers the
  // exit button and the time left.
  if (is_finish) {
    ViewValue normal = PaneButton(Fb("RecNormal"), [claim](Node*) { claim(1); });
    // The double claim exists only where the row sets a price. It asks for confirmation with that
    // price and then claims type 2, while the normal button claims type 1 at once. The normal
    // button gets an x of its own only when it has to share the pane.
    if (cfg.doubleConsume) {
      const int price = *cfg.doubleConsume;
      normal.Set(std::string("x"), static_cast<double>(kClaimInset));
      ViewValue dbl = PaneButton(Fb("RecDouble"), [this, claim, price](Node*) {
        OpenTaskAlert(FormatText(Fb("RecDoubleAlert"), price), [claim] { claim(2); });
      });
      dbl.Set(std::string("x"), static_cast<double>(MainuiTask::kSize.width - kClaimInset));
      dbl.Set(std::string("effect"), ViewValue::EmptyTable());
      btns.Set(std::string("rec_double"), std::move(dbl));
    }
    btns.Set(std::string("rec_normal"), std::move(normal));
  } else {
    // The id is copied now, so the confirmation leaves the dungeon the button was made for even if
    // fuben_id changes while the dialog is open.
    const int id = fuben_id;
    btns.Set(std::string("out_fuben"), PaneButton(Fb("ExitFuben"), [this, id](Node*) {
               OpenTaskAlert(Fb("ExitFubenAlert"), [id] {
                 FubenCtrl::OutFubenReq(id);
                 // Leaving asks the server; the exit message brings the role back.
                 if (FubenCtrl::Instance) FubenCtrl::Instance->ExitMaterialFubenAsk(id);
               });
             }));
    texts.Add(LeftTimeLine(1, GetFubenLeftTime()));
  }
  // The buttons go into the bottom pane; the right pane carries the texts and rewards with an
  // empty button table.
  return ViewValue::Map(
      {{OTHER_TASK_GUIDE::RIGHT,
        Pane(GUIDE_NAME::FB_PERSONAL_BOSS,
             ViewValue::Map({{"texts", texts.value()}, {"btns", ViewValue::EmptyTable()}, {"items", items.value()}}))},
       {OTHER_TASK_GUIDE::BOTTOM, BottomPane(GUIDE_NAME::FB_PERSONAL_BOSS, btns)}});
}

// Besides building the pane, this call can start the delayed result window, so asking for the task
// data is not a pure read.
ViewValue FubenData::GetTaFangTaskData() {
  if (!fuben_cfg) return {};
  const int64_t total = fuben_cfg->totalExp;
  // The entry is created at 0 when no experience has been reported, so the reads here and in the
  // delayed result find a value.
  if (!fuben_other_info.count("cumulative_exp")) fuben_other_info["cumulative_exp"] = LooseValue(0);
  const int64_t got = static_cast<int64_t>(fuben_other_info["cumulative_exp"].AsNumber());
  Rows texts;
  // With a total of 1000 and 300 collected, the three lines show 700, 300 and 1000.
  texts.Add(Line(3, FormatText(Fb("LostExp"), total - got)))
      .Add(Line(4, FormatText(Fb("GetExp"), got)))
      .Add(Line(5, FormatText(Fb("FinishExp"), total)));
  // Until its start the dungeon runs no clock: the server sends 0 (or less) as its time.
  if (fuben_left_time <= 0) {
    texts.Add(Line(6, FormatText(Fb("FbStateStr"), kNotOpenColour, Fb("NotOpen"))));
  } else {
    texts.Add(LeftTimeLine(2, GetFubenLeftTime()));
    texts.Add(Line(6, FormatText(Fb("FbStateStr"), kTimeColour, Fb("IsOpen"))));
  }
  if (is_finish) {
    // The flag is used up here. The tracker may ask for its data again, and a flag left set would
    // restart the result delay each time.
    is_finish = false;
    tafang_check_.Reset();
    if (GlobalTimerQuest::Instance)
      tafang_check_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
          [this] {
            // The role may have left, or the config may have changed, while the timer waited, so
            // the dungeon type and total are tested again before the result opens.
            if (GetSceneLogic().GetFubenType() != FubenType::Tafang || !fuben_cfg || fuben_cfg->totalExp <= 0) return;
            // The experience is read when the timer fires, so gains that arrive during the delay
            // are counted.
            const int64_t exp = static_cast<int64_t>(fuben_other_info["cumulative_exp"].AsNumber());
            if (FubenCtrl::Instance) FubenCtrl::Instance->OpenTfRV({exp, fuben_cfg->totalExp - exp});
          },
          kTafangResultDelay));
  }
  return ViewValue::Map({{OTHER_TASK_GUIDE::RIGHT, Pane(GUIDE_NAME::FB_TAFANG, ViewValue::Map({{"texts", texts.value()}}))}});
}

// Builds the challenge pane for the current level and also stores the reward total that
// SetStrengthFbResult later puts into the result record.
ViewValue FubenData::GetStrengthTaskData() {
  if (!fuben_cfg) return {};
  auto level_it = fuben_other_info.find("Level");
  // Before the server has sent a level, level 1 is assumed.
  const int level = level_it == fuben_other_info.end() ? 1 : static_cast<int>(level_it->second.AsNumber());
  // The level counts from 1 and picks RoundList[level - 1]. Outside the list the method returns
  // nil, and GetTaskData falls back to its empty-dungeon record.
  if (level < 1 || level > static_cast<int>(fuben_cfg->RoundList.size())) return {};
  const auto [monster_count, award_count] = fuben_cfg->RoundList[static_cast<size_t>(level - 1)];
  const bool done = cur_monster_num >= monster_count;
  Rows texts;
  texts.Add(LeftTimeLine(1, GetFubenLeftTime()))
      .Add(Line(6, FormatText(Fb("KillBossNum"), Colour(done), cur_monster_num, monster_count)))
      .Add(Line(7, FormatText(Fb("LevelNumber"), level)));
  auto left_it = fuben_other_info.find("left_award_num");
  const int64_t left_award = left_it == fuben_other_info.end() ? 0 : static_cast<int64_t>(left_it->second.AsNumber());
  // The current level's award joins the total once its monsters are dead. With 30 left from
  // earlier levels and 10 for this one, the total is 30 during the fight and 40 after the last
  // kill.
  const int64_t total = left_award + (done ? award_count : 0);
  const int item_id = fuben_cfg->awardItemId;
  auto format = [](const std::string& title, int64_t count) {
    return "{wordcolor;ffff00;" + title + "}{wordcolor;00ff00;x " + std::to_string(count) + "}";
  };
  Rows items;
  items.Add(ViewValue::Map({{"id", item_id}, {"type", 0}, {"count", award_count}, {"bind", 1},
                            {"item_desc_format", format(Fb("CurLevel"), award_count)}}))
      .Add(ViewValue::Map({{"id", item_id}, {"type", 0}, {"count", total}, {"bind", 1},
                           {"item_desc_format", format(Fb("Accumulative"), total)}}));
  // This is refreshed with each pane that is built, so the result record shows the total as of the
  // last build before the result came in.
  total_award_data = StrengthAwardData{1, item_id, total};
  const std::string content = Fb("StrengthTipsContent"), title = Fb("StrengthTipsTitle");
  // The texts are copied into the handler, which runs after this method has returned.
  ViewValue tips = PaneButton("", [content, title](Node*) {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(content, title);
  });
  tips.Set(std::string("path"), ResPath::GetCommon("part_100"));
  tips.Set(std::string("x"), static_cast<double>(BaseTaskGuideRender::kDefaultSize.width - kTipsInset));
  tips.Set(std::string("y"), static_cast<double>(BaseTaskGuideRender::kDefaultSize.height - kTipsInset));
  tips.Set(std::string("scale"), kTipsScale);
  // Leaving needs the dialog's confirmation. The request differs from the one used by the
  // personal-boss and material dungeons.
  ViewValue out = PaneButton(Fb("ExitFuben"), [this](Node*) {
    OpenTaskAlert(Fb("ExitFubenAlert"), [] { StrenfthFbCtrl::SendBraveMakingBreakthroughReq(BRAVE_MAKING_OP::LEAVE); });
  });
  return ViewValue::Map(
      {{OTHER_TASK_GUIDE::RIGHT,
        Pane(GUIDE_NAME::FB_STRENGTH, ViewValue::Map({{"texts", texts.value()},
                                                      {"btns", ViewValue::Map({{"tips", tips}})},
                                                      {"items", items.value()}}))},
       {OTHER_TASK_GUIDE::BOTTOM, BottomPane(GUIDE_NAME::FB_STRENGTH, ViewValue::Map({{"out_fuben", out}}))}});
}

// ---- the challenge dungeon's overlays ----

void FubenData::ShowStrengthCornerCountdown(int seconds) {
  UiInstanceMgr* mgr = UiInstanceMgr::Instance;
  if (!mgr) return;
  // An earlier countdown under the same key is taken down first, so a new level starts from its
  // own seconds.
  mgr->RemoveCountdownView(kCornerCountdown);
  const Vec2 screen = ScreenSize();
  mgr->CreateOneCountdownView(kCornerCountdown, seconds, {screen.x - kCornerInsetX, screen.y - kCornerInsetY},
                              kCornerDigits);
  // The digit images change on the tick that shows exactly 10; ticks before and after leave the
  // set as it is.
  mgr->SetCountdownTick(kCornerCountdown, [](int left, NumberBar& digits) {
    if (left == kCornerStyleSwitch) digits.SetRootPath(kCornerDigitsLast);
  });
}

// Shows a framed word with a five-second countdown in the middle of the screen and, if asked,
// schedules leaving the dungeon. The offsets move the digits away from the frame's centre, so 55,
// 0 puts them 55 to the right of it.
void FubenData::ShowStrengthFbCountdown(const std::string& word_name, float offset_x, float offset_y, bool leave) {
  if (UiInstanceMgr* mgr = UiInstanceMgr::Instance) {
    const Vec2 screen = ScreenSize();
    auto frame = Sprite::create(ResPath::GetScene("fb_bg_101"));
    frame->setAnchorPoint({0.5f, 0.5f});
    // The size is read while the frame is still held here; it is needed for the word and the
    // digits, and the frame itself is moved into the countdown view below.
    const Size bg = frame->getContentSize();
    auto word = Sprite::create(ResPath::GetScene(word_name));
    word->setAnchorPoint({0.5f, 0.5f});
    word->setPosition(bg.width / 2, bg.height / 2);
    frame->addChild(std::move(word), 1);
    mgr->CreateOneCountdownView(kMiddleCountdown, kMiddleSeconds, {screen.x / 2, screen.y / 2}, kMiddleDigits, nullptr,
                                std::move(frame), {bg.width / 2 + offset_x, bg.height / 2 + offset_y},
                                CommonDataManager::CreateLabelAtlasImage(0, kMiddleDigits));
  }
  // Leaving does not depend on the notice: the request is scheduled even when there is no UI
  // manager to draw it.
  if (!leave || !GlobalTimerQuest::Instance) return;
  auto send = [] { StrenfthFbCtrl::SendBraveMakingBreakthroughReq(BRAVE_MAKING_OP::LEAVE); };
  // Held in strength_leave_, the pending leave can be dropped by a later result. Without a model
  // instance there is nowhere to keep it and the timer runs on its own.
  if (Instance)
    Instance->strength_leave_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(send, kStrengthLeaveDelay));
  else
    GlobalTimerQuest::AddDelayTimer(send, kStrengthLeaveDelay);
}

// Takes one level's result: stops what the previous one left running, shows the matching notice,
// updates the count of levels passed and hands a summary to FubenCtrl.
void FubenData::SetStrengthFbResult(int result) {
  auto it = fuben_other_info.find("add_level_num");
  int add_level_num = it == fuben_other_info.end() ? 0 : static_cast<int>(it->second.AsNumber());
  fuben_other_info["result"] = LooseValue(result);
  // A later result replaces a leave that still waits.
  strength_leave_.Reset();
  if (UiInstanceMgr* mgr = UiInstanceMgr::Instance) {
    // Both countdowns go before a new notice is made, since ShowStrengthFbCountdown does not
    // remove an older one under its key.
    mgr->RemoveCountdownView(kCornerCountdown);
    mgr->RemoveCountdownView(kMiddleCountdown);
  }
  // Passing one level raises the count and stays in the dungeon. Passing the last raises it and
  // leaves. Any other result leaves with the count unchanged.
  if (result == STRENFTH_FB_STATE::ONE_SUCCESS) {
    ++add_level_num;
    ShowStrengthFbCountdown("fb_success_word_5", 0, 0, false);
  } else if (result == STRENFTH_FB_STATE::ALL_SUCCESS) {
    ++add_level_num;
    ShowStrengthFbCountdown("fb_success_word_4", 55, 0, true);
  } else {
    ShowStrengthFbCountdown("fb_fail_word_3", 55, 0, true);
  }
  // The count is written back so that it grows over successive results: with 2 stored, a success
  // stores 3 and a failure stores 2 again.
  fuben_other_info["add_level_num"] = LooseValue(add_level_num);
  StrengthResultRecord record;
  record.result = result;
  record.level_num = add_level_num;
  // If no challenge pane has been built yet there is no total, and the award fields keep the
  // record's defaults.
  if (total_award_data) {
    record.award_item_id = total_award_data->item_id;
    record.award_num = static_cast<int>(total_award_data->num);
    record.award_is_bind = total_award_data->is_bind;
  }
  if (FubenCtrl::Instance) FubenCtrl::Instance->SetStrengthViewData(record);
}
