// The common panel's scene modes: the god-demon description with its two tabs and the boss rows,
// the top countdown of the guild forbidden area, the ticking descriptions of Fatal Island and the
// treasure grab, and the baby-home fodder list.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/core/config_manager.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_links.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr Color3B kCommonLeftModesDescColor{0xFF, 0xE9, 0xB9};
constexpr float kRowFont = 16;
constexpr int kListZOrder = 999;
constexpr Color3B kTabOn{0xFF, 0xFF, 0xFF};
constexpr Color3B kTabOff{0x9A, 0x9A, 0x9A};
constexpr float kSideGap = 6;

// Gives an empty text when there is no Language instance, so key names do not end up inside the
// descriptions.
std::string CommonLeftModesLangText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string();
}

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Positions count from 1: 1 gives bossList[0], while 0 and size + 1 give null. The result points
// into the config table, so use it at once and do not store it.
const GodDemonBoss* BossAt(int position) {
  if (!GodDemonFubenCfg || position < 1 || static_cast<size_t>(position) > GodDemonFubenCfg->bossList.size()) return nullptr;
  return &GodDemonFubenCfg->bossList[static_cast<size_t>(position) - 1];
}

}  // namespace

// ---- boss rows

RichCellRender::RichCellRender() = default;
RichCellRender::~RichCellRender() = default;

void RichCellRender::CreateChild() {
  BaseRender::CreateChild();
  // Each row ticks on its own from its creation to its deletion.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1.0);
  auto rich = std::make_unique<RichText>();
  rich->setName("rich_content");
  // Uses the row's width, so the content size has to be set before the children are created; the
  // factory in CreatePhListView does that.
  rich->setMaxLineWidth(GetContentSize().width);
  rich->setAnchorPoint(Vec2(0, 0));
  // The text flows down from the row's top edge, so it stays inside the row (and its links
  // under the finger) instead of hanging into the next row.
  rich->setPosition(0, GetContentSize().height);
  rich_ = rich.get();
  if (Layout* v = GetView()) v->addChild(std::move(rich));
}

// Seconds until the boss at this position returns, worked out from the server's figure and the
// time since the record's scTime. With 90 in the record, scTime 1000 and now 1030, 60 are left.
// Other view types and missing values give 0, and the result can go below zero.
int64_t RichCellRender::TimeLeft(int position) {
  FubenData* model = FubenData::Instance;
  const auto record = model ? model->GetCommonLeftViewData() : nullptr;
  // The first three params are the task counts read by UpdateDescrite, so the bosses start at
  // index 3: position 1 reads params[3].
  const size_t at = static_cast<size_t>(position) + 2;  // params[i + 3]
  if (!record || record->viewType != ViewType::GodDemonFubenInfo || position < 1 || at >= record->params.size()) return 0;
  const int64_t now = TimeService::DeviceWholeSeconds();
  return record->params[at].AsInt() - (now - record->scTime.value_or(now));
}

// Fills the row template with position, name, level and status, in that order. Time left is shown
// as a clock in FF4800; at zero or below the fresh text appears in 40E119. A boss missing from the
// monster table keeps its row, with an empty name and level 0.
std::string RichCellRender::RowText(std::string_view tmpl, int position) {
  std::string name;
  int level = 0;
  if (const GodDemonBoss* boss = BossAt(position); boss && StdMonster) {
    auto it = StdMonster->find(boss->id);
    if (it != StdMonster->end()) {
      name = it->second.name;
      level = it->second.level;
    }
  }
  const int64_t left = TimeLeft(position);
  const std::string color = left > 0 ? "FF4800" : "40E119";
  const std::string status = left > 0 ? TimeUtil::FormatTable2HMS(TimeUtil::Format2TableDHMS(left)) : CommonLeftModesLangText("Boss", "FreshEnd");
  const std::string shown = "{wordcolor;" + color + ";" + status + "}";
  // The name goes into markup, so it is escaped first; the status is markup built just above and
  // must not be.
  const std::string escaped = RichTextUtil::EscapeRichText(name);
  return FormatText(tmpl, position, std::string_view(escaped), level, std::string_view(shown));
}

void RichCellRender::OnFlush() {
  if (!rich_ || !data_.IsString()) return;
  // The whole row is parsed again on each tick, which is what moves the clock. A tapped link hands
  // over its type number as the boss position.
  RichTextUtil::ParseRichText(rich_, RowText(data_.AsString(), GetIndex()), kRowFont, kCommonLeftModesDescColor,
                              [](const RichRun& run) { CommonLeftView::HuntGodDemonBoss(CommonLeftView::LinkTypeOf(run)); });
}

// Starts the hunt for a listed boss. Both checks come before any change, so a bad position or a
// scene without config leaves the current automatic fighting and walk settings as they were.
void CommonLeftView::HuntGodDemonBoss(int position) {
  const GodDemonBoss* boss = BossAt(position);
  if (!boss) return;  // only a boss of the list acts
  if (!ConfigManager::Instance || !ConfigManager::Instance->GetSceneConfig(boss->sceneId)) return;
  const int x = boss->pos.size() > 0 ? boss->pos[0] : 0;
  const int y = boss->pos.size() > 1 ? boss->pos[1] : 0;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::Monster);
  GuajiCache::monster_id = boss->id;
  MoveCache::param1 = boss->id;
  // The end action is set first: a role already in range arrives within the walk order itself.
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(boss->sceneId, x, y, 1);
}

// ---- god-demon description

std::string CommonLeftView::UpdateDescrite(const std::string& tmpl, const CommonLeftViewData& record, bool* applied) {
  // *applied tells the caller whether the template was expanded. When it stays false, the returned
  // text is still the raw template.
  if (applied) *applied = false;
  Node* tabs = GetWidget("layout_tab_view");
  Node* scroll = GetWidget("layout_scroll_view");
  const auto hide = [&] {
    if (tabs) tabs->setVisible(false);
    if (scroll) scroll->setVisible(false);
  };
  // Outside the god-demon scene the tabs and the list are hidden, which also clears them after the
  // player has left that scene.
  if (!GodDemonFubenCfg || CurrentScene() != GodDemonFubenCfg->sceneId) {
    hide();
    return tmpl;
  }
  // Empty parts keep their places, so the third part stays the boss row.
  descrite_list = Split(tmpl, "|");
  std::string text = tmpl;
  const bool has_main = !descrite_list.empty() && !descrite_list[0].empty();
  if (has_main) {
    const std::string award_tmpl = descrite_list.size() > 1 ? descrite_list[1] : std::string();
    // Gives the reference below something to bind to when no condition is configured, so the loop
    // needs no separate case.
    const std::vector<GodDemonTask> none;
    const std::vector<GodDemonTask>& tasks =
        GodDemonFubenCfg->finishCondition.empty() ? none : GodDemonFubenCfg->finishCondition[0];
    std::vector<std::string> texts;  // colour, count text and award text by row
    // The loop runs three times whatever the config holds, so the main text gets its nine
    // arguments. With 3 done of 5 a row gives the colour FFE9B9, "3/5" and the awards. A missing
    // task needs 0 and therefore counts as finished.
    for (size_t i = 0; i < 3; ++i) {
      const GodDemonTask* task = i < tasks.size() ? &tasks[i] : nullptr;
      const int64_t have = i < record.params.size() ? record.params[i].AsInt() : 0;
      const int64_t need = task ? task->count : 0;
      std::string award;
      if (task)
        for (size_t a = 0; a < task->award.size() && a < 2; ++a)
          if (task->award[a].id > 0) award += FormatText(award_tmpl, task->award[a].id, task->award[a].count);
      const bool done = have >= need;
      texts.push_back(done ? "36FF00" : "FFE9B9");
      texts.push_back(done ? CommonLeftModesLangText("Fuben", "FinishTask") : std::to_string(have) + "/" + std::to_string(need));
      texts.push_back(std::move(award));
    }
    // Built only after texts is complete, because growing that vector could move strings the
    // arguments may refer to.
    std::vector<FmtArg> args(texts.begin(), texts.end());
    text = FormatTextArgs(descrite_list[0], args.data(), args.size());
    if (tabs) tabs->setVisible(true);
    if (applied) *applied = true;
  }
  // The second tab replaces the text with the list. Each row receives the same template, and
  // RichCellRender tells them apart by index. Without the list or a third part, the main text
  // stays in place.
  if (has_main && content_list && descrite_list.size() > 2 && GetSelectTab() == 2) {
    text.clear();
    if (scroll) scroll->setVisible(true);
    std::vector<ViewValue> rows(GodDemonFubenCfg->bossList.size(), ViewValue(descrite_list[2]));
    content_list->SetDataList(std::move(rows));
  } else if (scroll) {
    scroll->setVisible(false);
  }
  if (!has_main) hide();
  if (tabs)
    for (int k = 1; k <= 2; ++k)
      if (Node* b = GetWidget("btn_tab_" + std::to_string(k))) b->setColor(GetSelectTab() == k ? kTabOn : kTabOff);
  return text;
}

// Only the choice is stored here; the flush that follows redraws the text, the list and the tab
// colours.
void CommonLeftView::OnTabClickHandler(int tab) {
  select_tab = tab;
  OnFlushData();
}

// Builds the boss list once. If the layout or the placeholder is missing, content_list stays null
// and UpdateDescrite keeps to the text. Without a row placeholder, rows take the full list width
// and a height of 40.
void CommonLeftView::CreatePhListView() {
  if (content_list) return;
  Node* scroll = GetWidget("layout_scroll_view");
  auto ph = ph_list.find("ph_list_view");
  auto row = ph_list.find("ph_list_content");
  if (!scroll || ph == ph_list.end()) return;
  const Rect at = ph->second;
  const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 40);
  content_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [row_size] {
                                    auto r = std::make_unique<RichCellRender>();
                                    r->SetContentSize(row_size);
                                    return r;
                                  });
  content_list->SetItemsInterval(5);
  content_list->AddTo(scroll, kListZOrder);
}

// ---- top countdown

void CommonLeftView::StartTopTimeLeft(int seconds) {
  // The new value is stored and the old timer cancelled before anything else, so a restart never
  // leaves two timers counting the same number down.
  showXybBoss = seconds;
  xycbossTimer.Reset();
  Node* top = GetWidget("layout_fuben_top");
  if (!top) return;
  if (!xycbossTimeNum) {
    auto ph = ph_list.find("ph_xyctimeNumber");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
    xycbossTimeNum = std::make_unique<NumberBar>();
    xycbossTimeNum->SetRootPath(ResPath::GetFUINumberRoot() + "boss_tip_");
    xycbossTimeNum->SetGravity(2);
    // The scene takes over the view, while the NumberBar stays in the member so that later ticks
    // can still set its number.
    if (auto v = xycbossTimeNum->TakeView()) {
      v->setPosition(at.origin.x + at.size.width, at.origin.y);
      top->addChild(std::move(v), kListZOrder);
    }
  }
  xycbossTimeNum->SetNumber(showXybBoss);
  top->setVisible(true);
  if (seconds <= 0) return;
  // One tick per second for the given number of seconds. Starting at 3, the display goes to 2,
  // then 1, and the third tick reaches 0 and hides the panel. The layout is looked up on each tick
  // instead of being held.
  xycbossTimer = GlobalTimerQuest::AddTimesTimer(
      [this] {
        Node* layout = GetWidget("layout_fuben_top");
        if (showXybBoss > 0) {
          --showXybBoss;
          if (xycbossTimeNum) xycbossTimeNum->SetNumber(showXybBoss);
          if (showXybBoss == 0 && layout) layout->setVisible(false);
        } else if (layout) {
          layout->setVisible(false);
        }
      },
      1.0, seconds);
}

std::string CommonLeftView::GetTopTimeText() const { return xycbossTimeNum ? xycbossTimeNum->GetText() : std::string(); }

// ---- ticking descriptions

namespace {

// The green clock element of a ticking value.
std::string GreenClock(int64_t seconds) { return "{wordcolor;21FF21;" + TimeUtil::FormatSecond(seconds, 2) + "}"; }

// Every "%" followed by a letter becomes "%s", so texts fill every directive.
std::string AllText(std::string_view tmpl) {
  std::string out;
  out.reserve(tmpl.size());
  for (size_t i = 0; i < tmpl.size(); ++i) {
    out += tmpl[i];
    // The cast matters for Chinese text: isalpha is undefined for negative values, which the bytes
    // of such characters can have as plain char. "%d" becomes "%s", while "%%" is kept.
    if (tmpl[i] == '%' && i + 1 < tmpl.size() && std::isalpha(static_cast<unsigned char>(tmpl[i + 1]))) {
      out += 's';
      ++i;
    }
  }
  return out;
}

// The arguments are views into values, so the caller's strings must outlive the call, as they do
// at each use here.
std::string Fill(std::string_view tmpl, const std::vector<std::string>& values) {
  std::vector<FmtArg> args;
  args.reserve(values.size());
  for (const std::string& v : values) args.emplace_back(std::string_view(v));
  return FormatTextArgs(tmpl, args.data(), args.size());
}

}  // namespace

std::string CommonLeftView::GrabTreasureText(std::string_view tmpl, const LooseList& params, int64_t elapsed) {
  // Five values are prepared. The first three get their first number replaced by a running clock,
  // the fourth becomes the remaining holding time, and the fifth is shown as sent.
  std::vector<std::string> values;
  for (size_t i = 0; i < 5; ++i) {
    const LooseValue* v = i < params.size() ? &params[i] : nullptr;
    const std::string raw = !v || v->IsNil() ? std::string() : v->IsText() ? v->AsText() : std::to_string(v->AsInt());
    // A server text is escaped first, so only the clock element is markup.
    std::string value = RichTextUtil::EscapeRichText(raw);
    if (i < 3) {
      // Only the first run of digits is read as seconds. A value of "wait 90" with 30 elapsed
      // shows a clock of 60; a value without digits is left as it is.
      const size_t at = value.find_first_of("0123456789");
      if (at != std::string::npos) {
        const size_t end = value.find_first_not_of("0123456789", at);
        const std::string run = value.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int64_t seconds = 0;
        for (char c : run) seconds = seconds * 10 + (c - '0');
        const std::string clock = GreenClock(seconds - elapsed);
        std::string replaced;
        size_t from = 0;
        // The search goes on in the untouched value and from moves past each hit, so digits inside
        // an inserted clock are never matched again.
        for (size_t hit = value.find(run); hit != std::string::npos; hit = value.find(run, from)) {
          replaced.append(value, from, hit - from);
          replaced += clock;
          from = hit + run.size();
        }
        replaced.append(value, from, std::string::npos);
        value = std::move(replaced);
      }
    } else if (i == 3) {
      // A positive number means the treasure is being held. With a holding time of 60, held 20 and
      // 5 elapsed, the clock shows 35; zero or a non-number gives the not-held text.
      const int64_t held = v && v->IsNumber() ? v->AsInt() : 0;
      const int64_t hold = GrabTreasureActivCfg ? GrabTreasureActivCfg->nHoldingTime : 0;
      value = held > 0 ? GreenClock(hold - held - elapsed) : CommonLeftModesLangText("Fuben", "NoGetMiBao");
    }
    values.push_back(std::move(value));
  }
  return Fill(AllText(tmpl), values);
}

std::string CommonLeftView::FatalIslandText(std::string_view tmpl, const LooseList& params, int64_t elapsed) {
  const std::string first = params.size() > 0 && !params[0].IsNil() ? std::to_string(params[0].AsInt()) : "0";
  // The default means zero seconds and stands when the second value is missing. A given time is
  // reduced by the elapsed seconds and stops at 0: 100 with 30 elapsed shows 70.
  std::string time = "0秒";
  if (params.size() > 1 && !params[1].IsNil())
    time = TimeUtil::FormatSecond2Str(std::max<int64_t>(0, params[1].AsInt() - elapsed));
  return Fill(AllText(tmpl), {first, time});
}

// Keeps the newest record and template, and registers a text function for the current scene the
// first time one is needed. After that a new record only replaces the data and redraws at once,
// while the shared timer redraws each second.
void CommonLeftView::FlushCommonTimeCallBack(std::shared_ptr<CommonLeftViewData> record, const std::string& tmpl) {
  common_data = std::move(record);
  common_dec = tmpl;
  const int scene = CurrentScene();
  // The record's seconds count from its arrival, so each record restarts the scene's time base;
  // without this the earlier elapsed time would be taken off again.
  now_time_list[scene] = Status::NowTime;
  if (time_call_bacl_list.count(scene)) {
    CallBackTime();
    return;
  }
  // Read through common_data because record has been moved from above. Types without a ticking
  // text return below before any timer is started.
  const int type = common_data ? common_data->viewType : 0;
  if (type == ViewType::FatalIslandView && FatalIslandConfig && FatalIslandConfig->SceneId == scene) {
    time_call_bacl_list[scene] = [](std::string_view t, const LooseList& p, int64_t e) { return FatalIslandText(t, p, e); };
  } else if (type == ViewType::GrabTreasureActInfo) {
    time_call_bacl_list[scene] = [](std::string_view t, const LooseList& p, int64_t e) { return GrabTreasureText(t, p, e); };
  } else {
    return;
  }
  CallBackTime();
  if (!common_timer.pending()) common_timer = GlobalTimerQuest::AddRunQuest([this] { CallBackTime(); }, 1.0);
}

void CommonLeftView::CallBackTime() {
  // Only the current scene's step draws: a step of a scene the player has left never draws over
  // this one.
  const int scene = CurrentScene();
  auto step = time_call_bacl_list.find(scene);
  if (step == time_call_bacl_list.end() || !common_data) return;
  // With no stored base the elapsed time is 0. The difference is cut to whole seconds, so 12.7
  // counts as 12.
  const double ref = now_time_list.count(scene) ? now_time_list[scene] : Status::NowTime;
  const int64_t elapsed = static_cast<int64_t>(Status::NowTime - ref);
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_descride")))
    RichTextUtil::ParseRichText(desc, step->second(common_dec, common_data->params, elapsed), kRowFont, kCommonLeftModesDescColor);
}

// ---- fodder list

BabyCropsRender::BabyCropsRender() = default;

// The children are added from back to front, as siblings of equal order are drawn in the order
// they were added: background, icon, then count.
void BabyCropsRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto bg = ImageView::create(ResPath::GetFCommonNewActivity("img_select_bg"));
  bg->setName("img_select_bg");
  bg->setPosition(Vec2(s.width / 2, s.height / 2));
  select_bg_ = bg.get();
  v->addChild(std::move(bg));
  auto icon = ImageView::create("");
  icon->setName("img_icon");
  icon->setPosition(Vec2(s.width / 2, s.height / 2));
  icon_ = icon.get();
  // A tap only records the choice in the model; FlushFodderData reads it back when it selects the
  // cell.
  XUI::AddClickEventListener(icon_, [this] {
    if (FubenData::Instance) FubenData::Instance->SetCurBabySelectFodder(GetIndex());
  });
  v->addChild(std::move(icon));
  auto num = Label::create("", 18);
  num->setName("lbl_left_num");
  num->setAnchorPoint(Vec2(0.5f, 0.5f));  // the count stands centred
  num->setPosition(Vec2(s.width / 2, 12));
  num_ = num.get();
  v->addChild(std::move(num));
}

// The data is just the count. The picture comes from the cell's index, so the order of the fodder
// list decides which icon stands beside which number.
void BabyCropsRender::OnFlush() {
  if (data_.IsNil()) return;
  if (select_bg_) select_bg_->setVisible(IsSelect());
  if (num_) num_->setString(std::to_string(data_.AsInt()));
  if (icon_) icon_->loadTexture(ResPath::GetFCommonNewActivity("img_fodder_" + std::to_string(GetIndex())));
}

void BabyCropsRender::OnSelectChange(bool is_select) {
  if (select_bg_) select_bg_->setVisible(is_select);
}

// Builds the list once, and gives up without changes if the layout or the list placeholder is
// missing. Items fall back to 80 by 80 when they have no placeholder of their own.
void CommonLeftView::CreateFodderListView() {
  if (fodder_list) return;
  Node* show = GetWidget("layout_show_view");
  auto ph = ph_list.find("ph_fodder_list");
  auto item = ph_list.find("ph_fodder_item");
  if (!show || ph == ph_list.end()) return;
  const Rect at = ph->second;
  const Size item_size = item != ph_list.end() ? item->second.size : Size(80, 80);
  fodder_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                 [item_size] {
                                   auto r = std::make_unique<BabyCropsRender>();
                                   r->SetContentSize(item_size);
                                   return r;
                                 });
  fodder_list->SetItemsInterval(5);
  if (ScrollView* view = fodder_list->GetView()) view->setAnchorPoint(Vec2(0, 0));
  fodder_list->AddTo(show, kListZOrder);
  // FlushFodderData fills nothing while the list is null, so the data is flushed again as soon as
  // it exists.
  OnFlushData();
}

// Hides the area for any view type but the two baby-house fields, so it does not stay on screen
// when the panel changes type.
void CommonLeftView::FlushFodderData(const CommonLeftViewData& record) {
  Node* show = GetWidget("layout_show_view");
  const bool field = record.viewType == ViewType::BabyHouseField || record.viewType == ViewType::BabyHouseField1;
  if (show) show->setVisible(field);
  if (!field || !fodder_list || !FubenData::Instance) return;
  std::vector<ViewValue> cells;
  for (const LooseMap& f : FubenData::Instance->GetBabyFodderList()) {
    // An entry without "num" still gets a cell showing 0, so the cells after it keep their index
    // and with it their icon.
    auto num = f.find("num");
    cells.emplace_back(num != f.end() ? num->second.AsInt() : int64_t{0});
  }
  fodder_list->SetDataList(std::move(cells));
  // Selected after the data is set, so the choice is applied to the new cells.
  fodder_list->SelectIndex(FubenData::Instance->GetCurBabySelectFodder());
}

// ---- the treasure-hold ticker and the single-button placement (offered, not called here)

void CommonLeftView::ReFlushMiBaoTime(std::shared_ptr<CommonLeftViewData> record, const std::string& tmpl) {
  // Needs the treasure scene and a numeric fourth value. Otherwise it returns before touching the
  // stored record, so an earlier ticker runs on unchanged.
  if (!GrabTreasureActivCfg || CurrentScene() != GrabTreasureActivCfg->sceneId || !record) return;
  const LooseList& p = record->params;
  if (p.size() < 4 || !p[3].IsNumber()) return;
  mibao_data = std::move(record);
  mibao_dec = tmpl;
  // A positive value restarts the time base and makes sure one timer runs; otherwise the timer
  // stops and only the single draw below remains.
  if (p[3].AsInt() > 0) {
    mibao_start = Status::NowTime;
    if (!mibao_timer.pending()) mibao_timer = GlobalTimerQuest::AddRunQuest([this] { DrawMiBaoTime(); }, 1.0);
  } else {
    mibao_timer.Reset();
  }
  DrawMiBaoTime();
}

void CommonLeftView::DrawMiBaoTime() {
  if (!mibao_data) return;
  const LooseList& p = mibao_data->params;
  const int64_t held = p.size() > 3 ? p[3].AsInt() : 0;
  const int64_t hold = GrabTreasureActivCfg ? GrabTreasureActivCfg->nHoldingTime : 0;
  // With a holding time of 60, 20 held on arrival and 15 seconds since then, 25 are left.
  const int64_t left = hold - held - static_cast<int64_t>(Status::NowTime - mibao_start);
  std::string hold_text = CommonLeftModesLangText("Fuben", "NoGetMiBao");
  // Zero is still shown as a time. Below zero the text returns to the not-held wording, and the
  // next line stops the timer.
  if (held > 0 && left >= 0) hold_text = TimeUtil::FormatSecond2Str(left);
  if (held <= 0 || left < 0) mibao_timer.Reset();
  std::vector<std::string> values;
  // The first three values are taken as sent, with "0" for a missing one and escaping for text;
  // the holding time follows as the fourth argument.
  for (size_t i = 0; i < 3; ++i) {
    const LooseValue* v = i < p.size() ? &p[i] : nullptr;
    values.push_back(!v || v->IsNil() ? "0" : v->IsText() ? RichTextUtil::EscapeRichText(v->AsText()) : std::to_string(v->AsInt()));
  }
  values.push_back(std::move(hold_text));
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_descride")))
    RichTextUtil::ParseRichText(desc, Fill(AllText(mibao_dec), values), kRowFont, kCommonLeftModesDescColor);
}

// Places the button and the time row relative to each other. It needs both nodes and otherwise
// moves nothing; without the info layout a width of 260 is assumed.
void CommonLeftView::SetUIPos(const CommonLeftViewRow& row) {
  Node* time_row = GetWidget("layout_time_item");
  Node* button = GetWidget("btn_1_1");
  Node* info = GetWidget("layout_info_view");
  if (!time_row || !button) return;
  const float width = info ? info->getContentSize().width : 260.f;
  const Size b = button->getContentSize();
  // Three guild types take the side-by-side layout unconditionally, GuildSpeedInfo only when its
  // row shows the remaining time.
  const bool guild = viewType == ViewType::GuildSpeedTwoInfo || viewType == ViewType::GuildTreasure1 ||
                     viewType == ViewType::GuildTreasure2 || (viewType == ViewType::GuildSpeedInfo && row.isShowRemainTime);
  if (guild) {
    // The time row beside the button, on the button's line.
    button->setPositionX(kSideGap);
    // With a button 100 wide and 40 high at y 20 and a time row 30 high, the row goes to x 112 and
    // y 25, which centres it on the button's height.
    time_row->setPosition(kSideGap + b.width + kSideGap, button->getPositionY() + (b.height - time_row->getContentSize().height) / 2);
  } else {
    // The button in the middle of the row and the time row above it.
    button->setPositionX((width - b.width) / 2);
    // With the same button in a panel 260 wide, the button goes to x 80 and the time row to y 66,
    // six above the button's top edge.
    time_row->setPosition(0, button->getPositionY() + b.height + kSideGap);
  }
}
