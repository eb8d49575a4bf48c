// ActivityData, the in-activity guide half: the records of the activities the role takes part
// in, the hand-over of a report to its activity's pane builder, the tracker flush, the help and
// leave buttons with the one confirmation dialog, and the camp battle's death countdown.
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/task_guide_render.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Without the Language service this gives an empty text, so callers build their records with blank
// labels instead of dereferencing null.
std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// GuideShowOf searches this table and hands out pointers into it, so it must stay static. The
// third field is true for BI_GUAN and MO_BAI, the two activities whose pane handlers open the
// reward bar. A handler that starts or stops opening the bar needs its row changed too.
constexpr ActivityData::GuideShow kGuideShow[] = {
    {DAILY_ACTIVITY_TYPE::BI_GUAN, "act_bi_guan", true},
    {DAILY_ACTIVITY_TYPE::JU_MO, "act_ju_mo", false},
    {DAILY_ACTIVITY_TYPE::YA_SONG, "act_ya_song", false},
    {DAILY_ACTIVITY_TYPE::MO_BAI, "act_mo_bai", true},
    {DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA, "act_wulin_zheng_ba", false},
    {DAILY_ACTIVITY_TYPE::YUAN_BAO, "act_yuan_bao", false},
    {DAILY_ACTIVITY_TYPE::ZHEN_YING, "act_zhen_ying", false},
    {DAILY_ACTIVITY_TYPE::WANG_CHENG, "act_wang_cheng", false},
    {DAILY_ACTIVITY_TYPE::HANG_HUI, "act_hang_hui", false},
    {DAILY_ACTIVITY_TYPE::GONG_CHENG, "act_gong_cheng", false},
};

// The help button's place: its centre this far in from the pane's top-right corner.
constexpr float kTipsInset = 18;
constexpr float kTipsScale = 0.8f;
// The camp battle's overlay: the digits this far left of the frame's centre.
constexpr float kFuhuoDigitsLeft = 130;

}  // namespace

// Defined here because the header only forward-declares Alert, and destroying the unique_ptr needs
// the complete type.
ActivityData::~ActivityData() { DeleteCallBack(); }

// Null means the activity has no guide, so callers check before reading a field.
const ActivityData::GuideShow* ActivityData::GuideShowOf(int32_t act_id) {
  for (const GuideShow& g : kGuideShow)
    if (g.act_id == act_id) return &g;
  return nullptr;
}

// Erasing an id without a record does nothing. Pointers obtained from GetActInfo for an erased
// record dangle afterwards. Panes already flushed to the tracker are not touched here.
void ActivityData::InitGuideData(std::optional<int32_t> act_id) {
  if (act_id) act_info.erase(*act_id);
  else act_info.clear();
}

// Points into the map. Records added for other activities leave the pointer valid; only
// InitGuideData invalidates it.
const ActivityData::ActInfo* ActivityData::GetActInfo(int32_t act_id) const {
  auto it = act_info.find(act_id);
  return it == act_info.end() ? nullptr : &it->second;
}

// The record is made before the dispatch, so IsOnActivity already answers true inside the handler,
// and stays true when the handler returns early for want of a table row.
void ActivityData::SetActData(const MsgActData& data) {
  if (data.act_id == 0) {
    DebugLog("[ActivityData] a progress report without an activity id; dropped");
    return;
  }
  // try_emplace keeps an existing record, so the sums of BI_GUAN survive from report to report. A
  // fresh record starts with act_id 0, hence the assignment.
  act_info.try_emplace(data.act_id).first->second.act_id = data.act_id;
  switch (data.act_id) {
    case DAILY_ACTIVITY_TYPE::BI_GUAN: OnBiGuan(data); break;
    case DAILY_ACTIVITY_TYPE::JU_MO: OnJuMo(data); break;
    case DAILY_ACTIVITY_TYPE::YA_SONG: OnYaSong(data); break;
    case DAILY_ACTIVITY_TYPE::MO_BAI: OnMoBai(data); break;
    case DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA: OnWulinZhengBa(data); break;
    case DAILY_ACTIVITY_TYPE::YUAN_BAO: OnYuanBao(data); break;
    case DAILY_ACTIVITY_TYPE::ZHEN_YING: OnZhenYing(data); break;
    case DAILY_ACTIVITY_TYPE::WANG_CHENG: OnWangCheng(data); break;
    case DAILY_ACTIVITY_TYPE::HANG_HUI: OnHangHui(data); break;
    case DAILY_ACTIVITY_TYPE::GONG_CHENG: OnGongCheng(data); break;
    default: break;  // SHUANG_BEI and the activities without a guide: the record alone
  }
}

// The id is not used: each pane carries its guide_name instead. Nothing is stored here, so a guide
// sent while there is no ViewManager is lost until the next report.
void ActivityData::SetTaskData(int32_t /*act_id*/, const ViewValue& guide) {
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "task_other_data", ViewValue::Map({{"data", guide}}));
}

// DeleteMe has to run while the dialog still exists, so it comes before the reset. A second call
// finds a null pointer and does nothing, and OpenConfirm makes a new dialog when one is needed
// again.
void ActivityData::DeleteCallBack() {
  if (alert_) alert_->DeleteMe();
  alert_.reset();
}

ViewValue ActivityData::GetCommonTips(const std::string& content, const std::string& title) const {
  const std::string shown_title = title.empty() ? Txt("Activity", "ActTipsTitle") : title;
  const Size pane = BaseTaskGuideRender::kDefaultSize;
  // The click comes long after this call has returned, so the texts are captured by value, and the
  // service is looked up at the click.
  GuideButtonFn open = [content, shown_title](Node*) {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(content, shown_title);
  };
  return ViewValue::Map({{"title", ""},
                         {"path", ResPath::GetCommon("part_100")},
                         {"x", static_cast<double>(pane.width - kTipsInset)},
                         {"y", static_cast<double>(pane.height - kTipsInset)},
                         {"scale", static_cast<double>(kTipsScale)},
                         {"event", ViewValue::Object(std::move(open))}});
}

ViewValue ActivityData::GetCommonOutEvent(int32_t act_id, const std::string& title, const std::string& alert,
                                          bool confirm) {
  const std::string shown_title = title.empty() ? Txt("Activity", "LeaveActBtnText") : title;
  const std::string question = alert.empty() ? Txt("Activity", "LeaveActAlertContent") : alert;
  // The captured this is needed for OpenConfirm, so the button may be clicked only while the model
  // lives.
  GuideButtonFn click = [this, act_id, question, confirm](Node*) {
    if (!confirm) {
      ActivityCtrl::ExitActivity(act_id);
      return;
    }
    OpenConfirm(question, [act_id] { ActivityCtrl::ExitActivity(act_id); });
  };
  return ViewValue::Map({{"title", shown_title}, {"event", ViewValue::Object(std::move(click))}});
}

// The dialog is made at first use and then shared. Every text, button and callback is set again on
// each call, so nothing of an earlier question remains. A call while it is open replaces both the
// question and what Confirm does.
void ActivityData::OpenConfirm(const std::string& text, std::function<void()> ok) {
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(text);
  alert_->SetOkString(Txt("Common", "Confirm"));
  alert_->SetCancelString(Txt("Common", "Cancel"));
  alert_->SetShowCancelBtn(true);
  alert_->SetShowCheckBox(false);
  alert_->SetOkFunc(std::move(ok));
  alert_->SetCancelFunc(nullptr);
  if (!alert_->IsOpen()) alert_->Open();
  else alert_->Flush();
}

// The overlay and the revive are independent: without a UiInstanceMgr the request is still
// scheduled. Its 3 s run from this call, not from the end of the 5 s count, and its callback
// captures nothing, so it does not depend on the model.
void ActivityData::ShowZhenyingFuhuoCountdown() {
  if (UiInstanceMgr::Instance) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    auto frame = Sprite::create(ResPath::GetFScene("fb_bg_101"));
    frame->setAnchorPoint({0.5f, 0.5f});
    // The size is copied before the frame is moved away, because the digits' position is computed
    // from it. A frame 400 wide would put them at 400 / 2 - 130 = 70.
    const Size bg = frame->getContentSize();
    auto word = Sprite::create(ResPath::GetFScene("zyz_fuhuo_word"));
    word->setAnchorPoint({0.5f, 0.5f});
    word->setPosition(bg.width / 2, bg.height / 2);
    frame->addChild(std::move(word), 1);
    UiInstanceMgr::Instance->CreateOneCountdownView(kZhenyingMiddle, kCountdownSeconds,
                                                    {screen.width / 2, screen.height / 2}, kFuhuoDigits, nullptr,
                                                    std::move(frame), {bg.width / 2 - kFuhuoDigitsLeft, bg.height / 2});
  }
  // The revive goes out whatever happens meanwhile: a role taken out of the battle while dead
  // gets no revive window there.
  if (GlobalTimerQuest::Instance)
    GlobalTimerQuest::AddDelayTimer([] { FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); }, kReviveDelay);
}
