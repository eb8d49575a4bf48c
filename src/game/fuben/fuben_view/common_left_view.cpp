/*
 * Draws the server-driven side panel from the shared record in FubenData and the config row of its
 * view type. OnFlushData is the one redraw path: loading, flushing and OpenView all end there, and
 * it gives up quietly until the layout, the record and its row exist. It stores the record through
 * KeepRecord before the later steps, because those read viewType and data. A one-second ticker,
 * started and stopped by the refresh, redraws only the remaining time. Closing resets the view
 * type and tab, while release also drops the timers, lists and alerts tied to the layout.
 */
#include "game/fuben/fuben_view/common_left_view.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/format.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/core/config_global.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_links.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

CommonLeftView::CommonLeftView() : XuiBaseView(ViewName::CommonLeftView) {
  texture_path_list = {"res/xui/fuben_left.png",
                       "res/xui/mainui.png",
                       "res/xui/f_openservice_activity.png",
                       "res/xui/common_new_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 2, {0}, false, true}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
  clickTime = TimeService::DeviceWholeSeconds();
}

// The alerts get DeleteMe before their unique_ptr members free them. The ranking window is kept by
// the class, not by this object, so no member destructor would remove it and it is deleted
// explicitly.
CommonLeftView::~CommonLeftView() {
  if (pop_alert) pop_alert->DeleteMe();
  if (fuben_alert) fuben_alert->DeleteMe();
  DeleteMe();
  DeleteRankView();
}

std::string CommonLeftView::FormatDescribe(std::string_view tmpl, const LooseList& params, size_t param_count) {
  // A row without parameters, or with more than 11, shows its template unfilled, so a percent sign
  // in such a template stays as written.
  if (param_count == 0 || param_count > kMaxTemplateParams) return std::string(tmpl);
  // The escaped texts live here while the arguments point at them.
  std::vector<std::string> texts(param_count);
  // The arguments for texts are views into the strings above. That vector has its full size from
  // the start, so no string moves while the arguments point at it.
  std::vector<FmtArg> args;
  args.reserve(param_count);
  for (size_t i = 0; i < param_count; ++i) {
    // The row's count decides how many arguments are built, not the record's. With a count of 3
    // and two params, the third argument is 0; with five params, the last two are ignored.
    const LooseValue* v = i < params.size() ? &params[i] : nullptr;
    if (!v || v->IsNil()) {
      args.emplace_back(0);
    } else if (v->IsText()) {
      texts[i] = RichTextUtil::EscapeRichText(v->AsText());
      args.emplace_back(std::string_view(texts[i]));
    } else if (v->IsFraction()) {
      args.emplace_back(v->AsNumber());
    } else {
      args.emplace_back(v->AsInt());
    }
  }
  return FormatTextArgs(tmpl, args.data(), args.size());
}

namespace {
// Compares a type with the number the config gives to a name. A missing config, an unknown name or
// a type of 0 or below is never a match, so callers need no check of their own.
bool IsViewType(int view_type, std::string_view name) {
  if (view_type <= 0 || !CommonLeftViewConfig) return false;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it != CommonLeftViewConfig->ViewType.end() && it->second == view_type;
}
}  // namespace

// The scene is tested before the view type, so the camp-war text wins whatever panel is shown
// there. Both limits are strict: 3600 s still uses the clock and 3601 s the long text; 119 s takes
// the text without the _g suffix and 120 s the one with it.
std::string CommonLeftView::RemainTimeLine(int view_type, int64_t remaining, int scene_id) {
  const std::string time = remaining > 3600 ? TimeUtil::FormatSecond2Str(remaining) : TimeUtil::FormatSecond(remaining, 2);
  const Language* lang = Language::Instance;
  if (!lang) return time;
  // UpdateRemainTimeText passes scene 0 when there is no Scene, so an unset sceneId of 0 must not
  // count as a match.
  if (CampWarConfig && CampWarConfig->sceneId != 0 && scene_id == CampWarConfig->sceneId)
    // The text takes a colour and the time; the common panel keeps it white.
    return lang->Format("MaterialFB", "FubenChangeCampTimeText", "FFFFFF", time);
  if (IsViewType(view_type, "HorseRaceReady")) return lang->Text("MaterialFB", "HorseRaceRemainTime") + time;
  if (IsViewType(view_type, "CollectItemTask"))
    return remaining > 0 ? lang->Format("Task", "CollectItemTask001", time) : lang->Text("Task", "CollectItemTask002");
  return lang->Format("Fuben", remaining < kRedBelowSeconds ? "CommonLeftRemindTimeStr" : "CommonLeftRemindTimeStr_g", time);
}

void CommonLeftView::OnTaskCallBackHandle(int link_type) {
  if ((link_type == 1 || link_type == 2) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
  // The god-demon description's second tab.
  if (link_type == 3) OnTabClickHandler(2);
}

int CommonLeftView::LinkTypeOf(const RichRun& run) {
  // {btn;type;label;...}: the type; {onlyLink;text;type;...} and {taskLink;text;type;...}: the
  // first parameter after the text.
  const size_t at = run.tag == "btn" ? 0 : 1;
  if (at >= run.fields.size()) return 0;
  const std::string& f = run.fields[at];
  int value = 0;
  auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
  // The number has to fill the whole field: "2" gives 2, while "2x", an empty field or a value too
  // large for int gives 0, which triggers no action.
  return ec == std::errc() && end == f.data() + f.size() ? value : 0;
}

// ---- the window

namespace {
constexpr float kCommonLeftDesignWidth = 1136;
constexpr float kCommonLeftDesignHeight = 640;
constexpr Color3B kDescColor{0xFF, 0xE9, 0xB9};
constexpr float kSkillScale = 0.8f;
}  // namespace

const CommonLeftViewRow* CommonLeftView::RowOf(int view_type) {
  if (view_type <= 0 || !CommonLeftViewConfig) return nullptr;
  const auto& rows = CommonLeftViewConfig->ViewConfig;
  auto it = rows.find(view_type);
  return it == rows.end() ? nullptr : &it->second;
}

void CommonLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  // The click listeners and the initial hiding are done on the first load only; the lists, the
  // collapse state and the refresh below run at each load.
  if (loaded_times == 1) {
    if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { ChangeViewVis(); });
    if (Node* tips = GetWidget("btn_tips")) XUI::AddClickEventListener(tips, [this] { OpenTips(); });
    if (Node* rank = GetWidget("btn_rank")) XUI::AddClickEventListener(rank, [this] { OpenShengYuBossRank(); });
    if (Node* add = GetWidget("btn_add_number"))
      XUI::AddClickEventListener(add, [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::FubenLeftExepView);
      });
    for (int k = 1; k <= 2; ++k) {
      if (Node* skill = GetWidget("btn_skill_" + std::to_string(k))) {
        skill->setVisible(false);
        skill->setScale(kSkillScale);
        XUI::AddClickEventListener(skill, [this, k] { OnClickSkillBtn(k); });
      }
    }
    const std::pair<const char*, int> buttons[] = {{"btn_1_1", 1}, {"btn_2_1", 1}, {"btn_2_2", 2}};
    // The index is copied by an init-capture because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [name, index] : buttons)
      if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this, index = index] { OnClickBtnHandler(index); }, true);
    for (const char* name : {"btn_rank", "layout_scroll_view", "layout_fuben_top", "layout_show_view"})
      if (Node* n = GetWidget(name)) n->setVisible(false);
    for (int k = 1; k <= 2; ++k)
      if (Node* tab = GetWidget("btn_tab_" + std::to_string(k))) XUI::AddClickEventListener(tab, [this, k] { OnTabClickHandler(k); });
    if (Node* tabs = GetWidget("layout_tab_view")) tabs->setVisible(false);
    SetAdaptation();
  }
  // The lists are made before the refresh at the end, which fills them.
  CreatePhListView();
  CreateFodderListView();
  // A layout built anew after a release follows the collapse flag, so arrow and info area agree.
  ApplyViewVis();
  CreateAwardCellList();
  // Making the award list already runs a refresh, but it is not made without a valid view type or
  // when it exists, so the refresh is also called here.
  OnFlushData();
}

void CommonLeftView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { OnFlushData(); }

void CommonLeftView::OnFlushData() {
  if (!GetWidget("layout_common_left_view")) return;
  const FubenData* model = FubenData::Instance;
  if (!model) return;
  std::shared_ptr<CommonLeftViewData> record = FubenData::Instance->GetCommonLeftViewData();
  if (!record) return;
  const CommonLeftViewRow* row = RowOf(record->viewType);
  // A view type without a row leaves the panel, its kept record and its ticker as they were.
  if (!row) return;
  // A layout that loaded before any valid record makes its award list now; making it refreshes.
  if (!award_item_list && CreateAwardCellList()) return;
  // IsFirstFlush is true once the opening steps have run, so they run while it is still false.
  // They come before KeepRecord and therefore take the record as an argument instead of reading
  // the members.
  if (!IsFirstFlush) OnFlushDataByOnceOpen(*record, *row);
  KeepRecord(record);

  // The pending check keeps a running ticker's rhythm through repeated refreshes and makes
  // ExepFbRemainTime run only when a ticker starts. After a countdown has ended, the next refresh
  // of such a row starts a new one.
  if (row->isShowRemainTime && !timer_quest.pending()) {
    ExepFbRemainTime();
    timer_quest = GlobalTimerQuest::AddRunQuest([this] { UpdateRemainTimeText(); }, 1.0);
  } else if (!row->isShowRemainTime && timer_quest.pending()) {
    timer_quest.Reset();
  }

  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_descride"))) {
    const bool experience = IsViewType(viewType, "ExperienceFuben");
    bool god_demon = false;
    std::string text = UpdateDescrite(row->descrite, *record, &god_demon);
    // The god-demon text arrives already filled; formatting it again could treat percent signs in
    // the finished text as directives.
    if (!god_demon) text = FormatDescribe(text, record->params, row->paramList.size());
    RichTextUtil::ParseRichText(desc, text, experience ? 20.f : 16.f, kDescColor,
                                [this](const RichRun& run) { OnTaskCallBackHandle(LinkTypeOf(run)); });
    if (experience) XUI::RichTextSetCenter(desc);
  }
  FlushCommonTimeCallBack(record, row->descrite);
  FlushFodderData(*record);
  UpdateSkillBtn(*row, *record);
  UpdateAwards(*row, *record);
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("fu_ben_" + std::to_string(viewType)));

  UpdateButtons(*row);
  if (Node* add = GetWidget("btn_add_number")) add->setVisible(false);
  if (Node* rank = GetWidget("btn_rank"))
    rank->setVisible(IsViewType(viewType, "HolyLandInfo") || IsViewType(viewType, "SkyCityInfo") ||
                     IsViewType(viewType, "SkyCityInfoTwo"));
}

void CommonLeftView::KeepRecord(std::shared_ptr<CommonLeftViewData> record) {
  // The type is read before the pointer is moved from. A null record leaves type 0, for which
  // RowOf finds no row.
  viewType = record ? record->viewType : 0;
  data = std::move(record);
}

void CommonLeftView::OnFlushDataByOnceOpen(const CommonLeftViewData& record, const CommonLeftViewRow& row) {
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("fu_ben_" + std::to_string(record.viewType)));
  if (Node* time_row = GetWidget("layout_time_item")) time_row->setVisible(row.isShowRemainTime);
  // addImg holds a picture name, then x, then y; a missing coordinate counts as 0, and a first
  // element that is not a text, or is empty, adds no picture.
  if (!record.addImg.empty() && record.addImg[0].IsText() && !record.addImg[0].AsText().empty()) {
    if (Node* body = GetWidget("layout_real_view")) {
      auto img = ImageView::create(ResPath::GetFubenLeft(record.addImg[0].AsText()));
      const float x = record.addImg.size() > 1 ? static_cast<float>(record.addImg[1].AsNumber()) : 0.f;
      const float y = record.addImg.size() > 2 ? static_cast<float>(record.addImg[2].AsNumber()) : 0.f;
      img->setPosition(Vec2(x, y));
      img->setName("img_add");
      body->addChild(std::move(img), kAddImgZOrder);
    }
  }
  if (Node* tips = GetWidget("btn_tips")) tips->setVisible(!row.isHideTipsBtn);
  IsFirstFlush = true;
}

void CommonLeftView::ExepFbRemainTime() {
  FubenData* model = FubenData::Instance;
  if (!model) return;
  // Without the config the countdown is set to 0 seconds. The model gets the value in any case,
  // but the on-screen count appears only for a started dungeon of the experience kind.
  const int seconds = TryPracticeFubenConfig ? TryPracticeFubenConfig->flushMonsterCDTime : 0;
  model->SetRemainTime(seconds);
  const auto& record = model->GetCommonLeftViewData();
  if (model->GetIsStartTime() && record && FubenData::GetIsExepFuBenType(record->viewType) && TipsCtrl::Instance)
    TipsCtrl::Instance->SetSimpleCountDown(1, seconds);
}

void CommonLeftView::UpdateRemainTimeText() {
  FubenData* model = FubenData::Instance;
  if (!model) return;
  const std::shared_ptr<CommonLeftViewData> record = model->GetCommonLeftViewData();
  if (!record) return;
  const int64_t now = TimeService::DeviceWholeSeconds();
  // The record's time counts from its arrival: with remainTime 300, scTime 1000 and now 1010, 290
  // s remain. Without an scTime the elapsed time is 0, so the full remainTime is shown.
  const int64_t remaining = record->remainTime - (now - record->scTime.value_or(now));
  if (remaining <= 0) timer_quest.Reset();

  // In a started dungeon of this kind the large countdown replaces the time row, so the function
  // returns before drawing the text. It shows the model's own remaining time; the record's time
  // only decides when it ends.
  if (model->GetIsStartTime() && FubenData::GetIsExepFuBenType(record->viewType)) {
    int value = model->GetRemainTime();
    if (remaining <= 0) {
      value = 0;
      timer_quest.Reset();
      FubenCtrl::BuyExepMonster(1, 0);
      // Clearing the start flag sends later ticks down the text path, so the request above is not
      // repeated for this start.
      model->SetIsStartTime(false);
    }
    if (TipsCtrl::Instance) TipsCtrl::Instance->SetSimpleCountDown(1, value);
    return;
  }
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // The horse race is the panel's type; the gathering task and every other text the record's.
  const int type = IsViewType(viewType, "HorseRaceReady") ? viewType : record->viewType;
  if (auto* line = dynamic_cast<RichText*>(GetWidget("rich_remain_time"))) {
    RichTextUtil::ParseRichText(line, RemainTimeLine(type, remaining, scene_id), 16.f);
    XUI::RichTextSetCenter(line);  // the time row's text stands centred
  }
}

void CommonLeftView::ApplyViewVis() {
  if (Node* info = GetWidget("layout_info_view")) info->setVisible(viewIsVis);
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(viewIsVis ? 1.f : -1.f);
}

void CommonLeftView::ChangeViewVis() {
  viewIsVis = !viewIsVis;
  ApplyViewVis();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenLeftExepView);
}

void CommonLeftView::OpenTips() {
  const CommonLeftViewRow* row = RowOf(viewType);
  if (row && DescTipService::Instance) DescTipService::Instance->SetContent(row->tipStr, row->title);
}

void LeftViewNotch::TakeDesignSize(Node* root) {
  if (!root) return;
  const Size s = root->getContentSize();
  // Taking the larger value only ever grows the root: 290 x 500 becomes 1136 x 640, and a root
  // already wider or higher keeps that extent.
  root->setContentSize(Size(std::max(s.width, kCommonLeftDesignWidth), std::max(s.height, kCommonLeftDesignHeight)));
}

void LeftViewNotch::Apply(Node* root, std::optional<float>& real_x, bool at_left_edge) {
  if (!root) return;
  // The base x is taken once, before any offset is added. Reading the current position at each
  // call would add the notch offset again and again.
  if (!real_x) {
    if (at_left_edge) TakeDesignSize(root);
    const float width = Director::Instance ? Director::Instance->GetWinSize().width : kCommonLeftDesignWidth;
    // On a 1280-wide window a root at x 640 gets 1136 / 1280 * 640 = 568; a left offset of 30 then
    // places it at 598.
    real_x = width > 0 ? kCommonLeftDesignWidth / width * root->getPositionX() : root->getPositionX();
  }
  root->setPositionX(*real_x + GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
}

void CommonLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x); }

void CommonLeftView::RefreshAdaptNotchPos() { SetAdaptation(); }

std::pair<Node*, bool> CommonLeftView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  // The base class's answer comes first. The flag is true for this name even when the button is
  // not there, so the node itself can still be null.
  if (node_name == kUseSkillNode) return {GetWidget("btn_skill_1"), true};
  return {nullptr, false};
}

void CommonLeftView::OpenView() {
  select_tab = 1;
  time_call_bacl_list.clear();
  now_time_list.clear();
  // The flag and the ticking lists are cleared before Open, since a refresh during opening must
  // already run the opening steps and register its drawing step anew.
  IsFirstFlush = false;
  Open();
  // This covers a layout that is already loaded. If it is not, the call returns at its first check
  // and LoadCallBack draws the panel later.
  OnFlushData();
}

void CommonLeftView::CloseAndSetVisible() {
  timer_quest.Reset();
  select_tab = 1;
  Close();
}

void CommonLeftView::CloseCallBack() {
  viewType = 0;
  select_tab = 1;
  // The large countdown belongs to TipsCtrl rather than to this layout, so it would stay on screen
  // if the panel did not close it.
  if (TipsCtrl::Instance) TipsCtrl::Instance->CloseCountDown();
}

void CommonLeftView::ReleaseCallBack() {
  // The timers are stopped along with the nodes they draw on. viewIsVis is left alone on purpose,
  // so a new layout comes back collapsed or expanded as before.
  timer_quest.Reset();
  IsFirstFlush = false;
  award_item_list.reset();
  // The two confirmations go with the layout; the next use makes them again.
  for (std::unique_ptr<Alert>* alert : {&pop_alert, &fuben_alert})
    if (*alert) {
      (*alert)->DeleteMe();
      alert->reset();
    }
  cd_timer.Reset();
  for (NodeRef& sweep : skill_sweep) sweep.reset();
  content_list.reset();
  fodder_list.reset();
  common_timer.Reset();
  mibao_timer.Reset();
  time_call_bacl_list.clear();
  now_time_list.clear();
  xycbossTimer.Reset();
  xycbossTimeNum.reset();
  // The class-level ranking window goes with the panel's release; the next ranking makes anew.
  DeleteRankView();
}
