/*
 * Fills and runs the tall instance panel from two sources: the shared record held by FubenData and
 * the configuration row found by the record's viewType. LoadCallBack wires the buttons and builds
 * the award list, then OnFlushData draws the panel, as it does again on later flushes. A
 * one-second timer rewrites the countdown and boss texts between flushes. Button clicks first try
 * the row's client action and otherwise end in a confirmation dialog that reports to FubenCtrl.
 * ReleaseCallBack drops the list, dialog and timer and clears the first-fill flag, so the next
 * load starts afresh.
 */
#include "game/fuben/fuben_view/common_long_left_view.h"

#include <utility>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Color3B kCommonLongLeftDescColor{0xFF, 0xE9, 0xB9};
constexpr float kFont = 16;
constexpr int kCommonLongLeftAwardZOrder = 99;
constexpr int kMarkZOrder = 100;

// The pointer refers to an entry inside the configuration map, so it must not be freed. Null
// covers a missing table, an unknown type and a type of 0 or less.
const CommonLeftViewRow* RowOf(int view_type) {
  if (view_type <= 0 || !CommonLeftViewConfig) return nullptr;
  auto it = CommonLeftViewConfig->ViewConfig.find(view_type);
  return it == CommonLeftViewConfig->ViewConfig.end() ? nullptr : &it->second;
}

int CurCommonLongLeftScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// A configured id of 0 is ruled out because CurCommonLongLeftScene also returns 0 when there is no
// scene; the two zeros would otherwise count as a match.
bool InCampWar(int scene_id) { return CampWarConfig && CampWarConfig->sceneId != 0 && scene_id == CampWarConfig->sceneId; }

std::string Txt(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string();
}

// The cast gives null for a missing widget as well as for one of another type, so callers can pass
// the result of GetWidget unchecked.
void SetRich(Node* node, const std::string& text, bool centred) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kFont, kCommonLongLeftDescColor);
  if (centred) XUI::RichTextSetCenter(rich);
}

}  // namespace

// The long panel (430 high from y 110) would reach down over the HUD's joystick at the screen's
// left edge: it stays centred on the screen.
constexpr bool kAtLeftEdge = false;

CommonLongLeftView::CommonLongLeftView() : XuiBaseView(ViewName::CommonLongLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/mainui.png"};
  config_tab = {{"fuben_left_ui_cfg", 6, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

// ReleaseCallBack empties alert_ after deleting it, so the dialog is not deleted a second time
// here.
CommonLongLeftView::~CommonLongLeftView() {
  if (alert_) alert_->DeleteMe();
  DeleteMe();
}

// Exactly 3600 seconds still uses the shorter format; 3601 is the first value to use
// FormatSecond2Str. The red colour below kRedBelowSeconds applies in the camp war only.
std::string CommonLongLeftView::RemainTimeText(int64_t remaining, const CommonLeftViewData& record, int scene_id) {
  const std::string time = remaining > 3600 ? TimeUtil::FormatSecond2Str(remaining) : TimeUtil::FormatSecond(remaining, 2);
  const Language* lang = Language::Instance;
  if (!lang) return time;
  if (InCampWar(scene_id)) {
    // The second-to-last entry 1 names the second change of camp.
    const size_t n = record.otherParam.size();
    // ParamInt counts from 1, so n - 1 is the entry before the last. For {1, 5000}, n is 2 and
    // entry 1 holds 1, which selects the second text; the last entry is the boss time.
    const bool second = n >= 2 && ParamInt(record.otherParam, n - 1) == 1;
    const char* colour = remaining < kRedBelowSeconds ? "ff3c3c" : "FFFFFF";
    return lang->Format("MaterialFB", second ? "FubenChangeCampTimeText2" : "FubenChangeCampTimeText", colour, time);
  }
  return lang->Format("Fuben", "CommonLeftRemindTimeStr", time);
}

// boss_time is a point in time on the same clock as now, with 0 meaning that no time is given. For
// 5000 and 4940.5 the difference 59.5 is cut to 59 seconds.
std::string CommonLongLeftView::BossTimeText(double boss_time, double now) {
  const Language* lang = Language::Instance;
  if (!lang) return {};
  const std::string hint =
      boss_time == 0 ? lang->Text("MaterialFB", "FubenBossTimeText3")
                     : lang->Format("MaterialFB", "FubenBossTimeText2",
                                    TimeUtil::FormatSecond(static_cast<int64_t>(boss_time - now), 2));
  return lang->Format("MaterialFB", "FubenBossTimeText", hint);
}

void CommonLongLeftView::LoadCallBack(int, int) {
  if (Node* line = GetWidget("img_fen_ge_line")) line->setVisible(false);
  const std::pair<const char*, int> buttons[] = {{"btn_1_1", 1}, {"btn_2_1", 1}, {"btn_2_2", 2}};
  // The index is copied into each listener, which runs long after the loop variable is gone.
  // btn_1_1 and btn_2_1 both report index 1.
  for (const auto& [name, index] : buttons)
    if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this, index = index] { OnClickBtnHandler(index); }, true);
  if (Node* tips = GetWidget("btn_tips")) XUI::AddClickEventListener(tips, [this] { OpenTips(); });
  if (Node* arrow = GetWidget("img_on_off")) {
    if (auto* w = dynamic_cast<Widget*>(arrow)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(arrow, [this] { ChangeViewVis(); });
  }
  if (auto* boss = dynamic_cast<RichText*>(GetWidget("rich_boss_time"))) XUI::RichTextSetCenter(boss);
  // The tall panel needs the room of the HUD's function icon bar.
  GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);

  const std::shared_ptr<CommonLeftViewData> record = FubenData::Instance ? FubenData::Instance->GetCommonLeftViewData() : nullptr;
  Node* award_area = GetWidget("layout_award_item");
  auto ph = ph_list.find("ph_award_list");
  // The list needs a record with a known row, the award area and its placeholder. Creation can
  // therefore be skipped, which is why UpdateAwards tests award_list_ before filling it.
  if (!award_list_ && record && RowOf(record->viewType) && award_area && ph != ph_list.end()) {
    const Rect at = ph->second;
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    award_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<LeftCellRender>(); });
    award_list_->SetMargin(2);
    award_list_->SetItemsInterval(0);
    award_list_->AddTo(award_area, kCommonLongLeftAwardZOrder);
  }
  // Must come after the list is built, or this first fill would find no list to put the awards in.
  OnFlushData();
  LeftViewNotch::Apply(GetRootNode(), real_x, kAtLeftEdge);
}

void CommonLongLeftView::RefreshAdaptNotchPos() { LeftViewNotch::Apply(GetRootNode(), real_x, kAtLeftEdge); }

void CommonLongLeftView::OnFlush(const XuiFlushParam&, int) { OnFlushData(); }

// Runs once per load, guarded by first_fill_. Repeating it would add another img_add child on top
// of the previous one.
void CommonLongLeftView::FirstFill(const CommonLeftViewData& record, const CommonLeftViewRow& row) {
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("fu_ben_" + std::to_string(record.viewType)));
  SetRich(GetWidget("rich_remain_time"), "", true);
  if (!record.addImg.empty() && record.addImg[0].IsText() && !record.addImg[0].AsText().empty()) {
    if (Node* body = GetWidget("layout_real_view")) {
      auto img = ImageView::create(ResPath::GetFubenLeft(record.addImg[0].AsText()));
      // addImg holds the image name, x and y, read by positions counted from 1: {"flag", 40, 25}
      // places the image at (40, 25).
      const float x = static_cast<float>(ParamInt(record.addImg, 2));
      const float y = static_cast<float>(ParamInt(record.addImg, 3));
      img->setPosition(Vec2(x, y));
      img->setName("img_add");
      body->addChild(std::move(img), kCommonLongLeftAwardZOrder);
    }
  }
  if (Node* tips = GetWidget("btn_tips")) tips->setVisible(!row.isHideTipsBtn);
  first_fill_ = true;
}

void CommonLongLeftView::OnFlushData() {
  if (!GetWidget("layout_common_left_view") || !FubenData::Instance) return;
  const std::shared_ptr<CommonLeftViewData> record = FubenData::Instance->GetCommonLeftViewData();
  if (!record) return;
  const CommonLeftViewRow* row = RowOf(record->viewType);
  if (!row) return;
  if (!first_fill_) FirstFill(*record, *row);
  viewType = record->viewType;

  // The pending check keeps repeated flushes from starting a second timer. A row without remaining
  // time stops the timer, which also stops updates of the boss line, as UpdateRemainTime writes
  // both.
  if (row->isShowRemainTime && !timer_quest.pending()) {
    timer_quest = GlobalTimerQuest::AddRunQuest([this] { UpdateRemainTime(); }, 1.0);
  } else if (!row->isShowRemainTime) {
    timer_quest.Reset();
  }
  const size_t k = row->paramList.size();
  // The text is used as a template only when the parameter count lies between 1 and
  // kMaxTemplateParams; otherwise it is shown unformatted.
  const std::string desc =
      k >= 1 && k <= kMaxTemplateParams ? CommonLeftView::FormatDescribe(row->descrite, record->params, k) : row->descrite;
  SetRich(GetWidget("rich_descride"), desc, false);
  UpdateAwards(*row, *record);
  // Loaded again on each flush because the record's viewType may have changed since FirstFill.
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("fu_ben_" + std::to_string(viewType)));
  UpdateButtons(*row);
}

void CommonLongLeftView::UpdateAwards(const CommonLeftViewRow& row, const CommonLeftViewData& record) {
  Node* area = GetWidget("layout_award_item");
  if (row.awards.empty()) {
    if (area) area->setVisible(false);
  } else if (award_list_) {
    if (area) area->setVisible(true);
    const int scene = CurCommonLongLeftScene();
    std::vector<AwardEntry> chosen;
    for (const PanelAwardRow& a : row.awards) {
      // Choosing by scene takes priority over awardIndex. Without it, an awardIndex of 2 keeps
      // only entries marked 2, dropping unmarked ones, while 0 keeps all entries.
      if (row.isChangeAwardByScene) {
        if (a.sceneId.value_or(0) != scene) continue;
      } else if (record.awardIndex > 0 && a.awardIndex.value_or(0) != record.awardIndex) {
        continue;
      }
      chosen.push_back(a.Entry());
    }
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(chosen, true, true, true))
      cells.push_back(ViewValue::Object(a));
    award_list_->SetDataList(std::move(cells));
  }
  for (auto [name, on] : {std::pair{"img_draw", record.isShowGetAward == 1}, std::pair{"img_pass", record.isShowFubenPass == 1}})
    if (Node* mark = GetWidget(name)) {
      mark->setLocalZOrder(kMarkZOrder);
      mark->setVisible(on);
    }
}

void CommonLongLeftView::UpdateButtons(const CommonLeftViewRow& row) { LeftViewButtons::Show(*this, row); }

void CommonLongLeftView::UpdateRemainTime() {
  if (!FubenData::Instance) return;
  const std::shared_ptr<CommonLeftViewData> record = FubenData::Instance->GetCommonLeftViewData();
  if (!record) return;
  const int64_t now = TimeService::DeviceWholeSeconds();
  // The time passed since scTime is taken off the received value: 300 seconds received at 1000
  // leave 288 at 1012. Without scTime nothing is taken off.
  const int64_t remaining = record->remainTime - (now - record->scTime.value_or(now));
  // The timer stops at zero, but the texts below are still written in this last run.
  if (remaining <= 0) timer_quest.Reset();
  SetRich(GetWidget("rich_remain_time"), RemainTimeText(remaining, *record, CurCommonLongLeftScene()), true);
  if (!record->otherParam.empty()) {
    // A nil last entry is read as 0, which makes BossTimeText choose the text without a time. This
    // line uses server time, unlike the countdown above, which uses the device clock.
    const double boss = record->otherParam.back().IsNil() ? 0 : record->otherParam.back().AsNumber();
    SetRich(GetWidget("rich_boss_time"), BossTimeText(boss, TimeCtrl::GetServerMiniTime()), true);
  }
}

void CommonLongLeftView::ChangeViewVis() {
  expanded_ = !expanded_;
  if (Node* info = GetWidget("layout_info_view")) info->setVisible(expanded_);
  // A negative horizontal scale mirrors the arrow, so one image serves both states.
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(expanded_ ? 1.f : -1.f);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenLeftExepView);
}

void CommonLongLeftView::OpenTips() {
  const CommonLeftViewRow* row = RowOf(viewType);
  if (row && DescTipService::Instance) DescTipService::Instance->SetContent(row->tipStr, row->title);
}

void CommonLongLeftView::OnClickBtnHandler(int index) {
  if (viewType <= 0) return;
  const CommonLeftViewRow* row = RowOf(viewType);
  if (row) {
    std::string view;
    // Walk ends the click here. The other results leave the switch and go on to Confirm.
    switch (LeftViewWalk::RunClientAction(row->clickBtnClient, index, &view)) {
      case LeftViewWalk::ClientAction::Walk:
        return;
      case LeftViewWalk::ClientAction::OpenView:
        if (view == "CommonRank") FubenCtrl::OpenFactionBattleList();
        else if (ViewManager::Instance) ViewManager::Instance->Open(view);
        break;
      default:
        break;
    }
  }
  Confirm(index);
}

void CommonLongLeftView::Confirm(int index) {
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Txt("Fuben", "CommonExitFuben"));
  alert_->SetCancelString(Txt("Common", "Cancel"));
  alert_->SetOkString(Txt("Common", "Confirm"));
  // The type and index are copied when the dialog opens, so a flush that changes viewType
  // meanwhile does not alter what is confirmed. The callback does not capture the panel and so
  // does not depend on its lifetime.
  const int vt = viewType;
  alert_->SetOkFunc([vt, index] {
    if (FubenCtrl::Instance) FubenCtrl::Instance->SendComLeftViewBtnEvent(vt, index);
  });
  alert_->Open();
}

void CommonLongLeftView::ReleaseCallBack() {
  award_list_.reset();
  if (alert_) {
    alert_->DeleteMe();
    alert_.reset();
  }
  // The timer's callback holds a raw pointer to this panel, so it must not keep running after
  // release.
  timer_quest.Reset();
  first_fill_ = false;
}
