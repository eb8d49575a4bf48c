/*
 * Runs the client side of the festival activities: it owns the page store and the host window,
 * turns page selections into server requests, and keeps the red dots and the trailer flag current.
 * A tab selection goes through SendTabRequest to SendActivityProtocol, which translates the
 * client's page type into the server's type before sending. Registration, recounts and
 * GetRemindNum share one red-dot name form, window name, underscore, page type, and must keep
 * agreeing on it. A recount writes the store first and then notifies RemindManager, whose callback
 * reads that store.
 */
#include "game/common_new_activity/common_new_activity_ctrl.h"

#include <charconv>
#include <cmath>

#include "base/format.h"
#include "config/core/config_global.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/six_one_ctrl.h"
#include "game/common_new_activity/za_dan_gift_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

TimeService::Calendar WallClock(const config_other::DateTime& t) { return {t.year, t.month, t.day, t.hour, t.min, t.sec}; }

}  // namespace

// The kinds are held by address and not copied, so they must outlive this controller; the page
// table is kept alive by shared ownership.
CommonNewActivityCtrl::CommonNewActivityCtrl(const FestivalPageKinds& kinds, std::shared_ptr<const FestivalActCfg> pages)
    : Singleton(this, "[CommonNewActivityCtrl]:Attempt to create singleton twice!"), kinds_(&kinds), pages_(std::move(pages)) {
  // The host windows 1 to 27 (28, the festival celebration, belongs to the operation windows).
  for (int i = 1; i <= 27; ++i) viewList.emplace_back(FestivalViewName(i));
  // The one host window, registered under every name of viewList.
  view = std::make_unique<CommonNewActivityView>(viewList);
  data = std::make_unique<CommonNewActivityData>(*kinds_, pages_);
  // Made here only when no instance exists yet. Otherwise the member stays null, and the
  // destructor leaves the other owner's object alone.
  if (!PersonRecordTip::Instance) record_tip_ = std::make_unique<PersonRecordTip>();
  if (!ZaDanGiftData::Instance) zadan_gift_data_ = std::make_unique<ZaDanGiftData>();
  if (!SixOneCtrl::Instance) six_one_ctrl_ = std::make_unique<SixOneCtrl>();
  Bind(OtherEventType::PASS_DAY, [this] { CelebratePassDayCallBack(); });
  Bind(OtherEventType::SERVER_TIME_CHANGE, [this] { CelebratePassDayCallBack(); });
  RegisterAllProtocols();
}

CommonNewActivityCtrl::~CommonNewActivityCtrl() {
  // The registered callbacks capture this controller, so they have to go before it does.
  if (RemindManager::Instance)
    for (const auto& [view, type] : FestivalRemindNames())
      RemindManager::Instance->UnRegisterCheckRemind(FormatText("%s_%s", FestivalViewName(view), type));
  // Cleared before the members are torn down, so code that tests Instance meanwhile finds no
  // controller.
  Instance = nullptr;
  data.reset();
  if (view) view->DeleteMe();
  view.reset();
  if (record_tip_) record_tip_->DeleteMe();
  record_tip_.reset();
  zadan_gift_data_.reset();
  six_one_ctrl_.reset();
}

void CommonNewActivityCtrl::RegisterRemindNames() {
  if (!RemindManager::Instance) return;
  // Each host window's HUD icon shows a dot while any of its pages has one: the window's group
  // holds its pages' red-dot names.
  std::map<int, std::vector<std::string>> groups;
  for (const auto& [view, type] : FestivalRemindNames()) {
    const std::string name = FormatText("%s_%s", FestivalViewName(view), type);
    // A name that GetRemindNum cannot answer counts as 0, so its dot stays off.
    RemindManager::Instance->RegisterCheckRemind(
        [this](const std::string& name) { return GetRemindNum(name).value_or(0); }, name);
    groups[view].push_back(name);
  }
  for (const auto& [view, names] : groups) RemindManager::Instance->SetRemindGroup(std::string(FestivalViewName(view)), names);
}

void CommonNewActivityCtrl::SendActivityProtocol(std::string_view view_name, int page_type, std::optional<int> param1,
                                                 std::optional<int> param2) {
  const int view = FestivalViewNumber(view_name);
  const FestivalHostView* host = festival_host_views::Of(view);
  const FestivalRequestSender send = FestivalSenderOf(view);
  if (!host || !send) return;
  const std::optional<int> n_type = GetTypeByCommonNewActivityView(view, view_name, page_type);
  // A request for page type 0 addresses the whole window, and on such hosts param1 then names a
  // page. It is translated like the page type itself; an unmapped page becomes empty and goes out
  // as 0.
  if (host->remaps_param1 && page_type == 0)
    param1 = param1 ? GetTypeByCommonNewActivityView(view, view_name, *param1) : std::nullopt;
  // Type 0 is a valid answer and is sent; only a missing one stops the request.
  if (!n_type) return;
  send(*n_type, param1.value_or(0), param2.value_or(0));
}

void CommonNewActivityCtrl::SendTabRequest(std::string_view view_name, int page_type) {
  const FestivalPageKind* kind = kinds_->Find(page_type);
  if (!kind || !kind->tab_request) return;
  const FestivalTabRequest& r = *kind->tab_request;
  const int view = FestivalViewNumber(view_name);
  // An only_view of 0 lets the request go out from whichever window shows the page.
  if (r.only_view != 0 && r.only_view != view) return;
  switch (r.form) {
    case FestivalTabRequest::Form::OwnType:
      SendActivityProtocol(view_name, page_type);
      break;
    case FestivalTabRequest::Form::WholeView:
      SendActivityProtocol(view_name, 0);
      break;
    case FestivalTabRequest::Form::WholeViewNaming:
      SendActivityProtocol(view_name, 0, page_type);
      break;
    case FestivalTabRequest::Form::WholeViewServer: {
      // The page is translated here already. On a host with remaps_param1 set,
      // SendActivityProtocol would look the result up again as if it were a page type.
      SendActivityProtocol(view_name, 0, GetTypeByCommonNewActivityView(view, view_name, page_type));
      break;
    }
  }
}

void CommonNewActivityCtrl::FlushView(const std::string& key, const ViewValue& value) {
  // The host window is registered under each of these names, so the first one is enough to reach
  // it.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(viewList.front(), 0, key, value);
}

std::optional<int> CommonNewActivityCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name.empty()) return std::nullopt;
  // The split is at the first underscore, so a window name must not contain one itself.
  const size_t cut = remind_name.find('_');
  if (cut == std::string::npos) return std::nullopt;
  const std::string_view view_name = std::string_view(remind_name).substr(0, cut);
  const std::string_view number = std::string_view(remind_name).substr(cut + 1);
  int page_type = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), page_type);
  // The whole remainder must be a number: "12" gives page type 12, while "12a" stops the parse
  // before its end and is refused.
  if (number.empty() || ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (!data->GetActivityTypeList(view_name)) return std::nullopt;
  return data->GetCommonNewActivityRemindNum(view_name, page_type);
}

void CommonNewActivityCtrl::DoRemindZhenBaoCome() {
  if (!RemindManager::Instance) return;
  const int type = CommonNewActivityData::CommonTabType::ZhenBaoCome;
  for (const std::string& view_name : viewList)
    if (IsFestivalRemindName(FestivalViewNumber(view_name), type))
      RemindManager::Instance->DoRemind(FormatText("%s_%d", view_name, type));
}

void CommonNewActivityCtrl::OnDrawWarehouseChanged() {
  // The pages whose red dot counts the draw warehouse: the Qixi hunt and the treasure arrival.
  for (const int type : {CommonNewActivityData::CommonTabType::QiXiXunbao, CommonNewActivityData::CommonTabType::ZhenBaoCome})
    for (int view = 1; view <= kFestivalHostViews; ++view) {
      const std::string_view name = FestivalViewName(view);
      if (const CommonNewActivityData::Entry* e = data->GetEntry(name, type)) {
        // Copies: the recount may not read through the entry it replaces.
        const CommonNewActivityData::Entry entry = *e;
        // The new count is stored before DoRemind, because the callback answers from the store and
        // would otherwise report the old count.
        data->SetCommonNewActivityRemindNum(name, type, entry.actData, entry.sever_config);
        if (RemindManager::Instance && IsFestivalRemindName(view, type))
          RemindManager::Instance->DoRemind(FormatText("%s_%d", name, type));
      }
    }
  // Also reaches registered treasure-arrival names whose window has no stored entry, which the
  // loop above skips.
  DoRemindZhenBaoCome();
  FlushView();
}

void CommonNewActivityCtrl::SendRefreshProtocol(std::string_view view_name) {
  if (!data->GetIsOpen(view_name)) return;
  using T = CommonNewActivityData::CommonTabType;
  // Window 9 asks for its draw page by page type, while window 20 asks for the whole window and
  // names the hunt in param1.
  switch (FestivalViewNumber(view_name)) {
    case 9:
      SendActivityProtocol(view_name, T::Christmas, 0, 0);
      break;
    case 20:
      SendActivityProtocol(view_name, 0, T::QiXiXunbao, 0);
      break;
    default:
      break;
  }
}

void CommonNewActivityCtrl::CelebratePassDayCallBack() {
  const TimeService* ts = TimeService::Instance;
  if (!ts || !data) return;
  // Whole seconds keep the last second of the period inside: with an end of 23:59:59, a server
  // time of 23:59:59.7 is floored to 23:59:59 and still counts.
  const auto now = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime()));
  const std::optional<double> begin = ts->ServerUnixTime(WallClock(Config.GqygTiem.begin_t));
  const std::optional<double> end = ts->ServerUnixTime(WallClock(Config.GqygTiem.end_t));
  // Both ends are inclusive. If either date gives no time, the trailer counts as closed.
  const bool inside = begin && end && *begin <= static_cast<double>(now) && static_cast<double>(now) <= *end;
  // Both bound events and ReSetData come through here, so an unchanged flag returns early and
  // spares the HUD a new layout.
  if (inside == data->IsOpenTrailer()) return;
  data->SetOpenTrailer(inside);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void CommonNewActivityCtrl::ReSetData() {
  // References obtained earlier through GetData end here and must be fetched again.
  data.reset();
  data = std::make_unique<CommonNewActivityData>(*kinds_, pages_);
  CelebratePassDayCallBack();
}
