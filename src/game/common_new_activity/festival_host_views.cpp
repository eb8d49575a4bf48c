#include "game/common_new_activity/festival_host_views.h"

#include <array>
#include <charconv>

#include "game/common/view_def.h"
#include "protocol/festival_msg.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "runtime/net/protocol_pool.h"

namespace {

constexpr std::string_view kViewPrefix = "CommonNewActivityView";

template <class CS>
void SendFestivalRequest(int n_type, int n_parm_1, int n_parm_2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CS>();
  req.n_type = n_type;
  req.n_parm_1 = n_parm_1;
  req.n_parm_2 = n_parm_2;
  req.EncodeAndSend();
}

// The hundred-server activity's request carries the same three numbers under its own names.
void SendHundredServerRequest(int n_type, int n_parm_1, int n_parm_2) {
  if (HundRedActivityCtrl::Instance) HundRedActivityCtrl::Instance->CSHunRedActReq(n_type, n_parm_1, n_parm_2);
}

// By window number; 0 unused.
constexpr std::array<FestivalRequestSender, kFestivalHostViews + 1> kSenders = {
    nullptr,
    &SendFestivalRequest<CSReqBackstageActTenOp>,
    &SendFestivalRequest<CSReqMidAutumnOp>,
    &SendHundredServerRequest,
    &SendFestivalRequest<CSNationalDayReq>,
    &SendFestivalRequest<CSReqDragonGiftInfo>,
    &SendFestivalRequest<CSGoodGiftReq>,
    &SendFestivalRequest<CSReqLuckyKoi>,
    &SendFestivalRequest<CSReqYunJin>,
    &SendFestivalRequest<CSReqChristmas>,
    &SendFestivalRequest<CSReqYuandanOpt>,
    &SendFestivalRequest<CSReqSpringFestival>,
    &SendFestivalRequest<CSReqLanternFestival>,
    &SendFestivalRequest<CSReqQingMingOpt>,
    &SendFestivalRequest<CSReqMotherDayOpt>,
    &SendFestivalRequest<CSChildrenDayReq>,
    &SendFestivalRequest<CSDragonTreasureReq>,
    &SendFestivalRequest<CSDragonBoatReq>,
    &SendFestivalRequest<CSHuaShenActReq>,
    &SendFestivalRequest<CSSingleDayActReq>,
    &SendFestivalRequest<CSQixiActReq>,
    &SendFestivalRequest<CSSlmbActReq>,
    &SendFestivalRequest<CSHungryGhostFestivalReq>,
    &SendFestivalRequest<CSTeacherDayReq>,
    nullptr,  // the trailer
    &SendFestivalRequest<CSActivityView25Req>,
    &SendFestivalRequest<CSHalloweenReq>,
    &SendFestivalRequest<CSXianbaoReq>,
    nullptr,  // the festival celebration
};

constexpr std::array<std::string_view, kFestivalHostViews + 1> kViewNames = {
    "",
    ViewName::CommonNewActivityView1,
    ViewName::CommonNewActivityView2,
    ViewName::CommonNewActivityView3,
    ViewName::CommonNewActivityView4,
    ViewName::CommonNewActivityView5,
    ViewName::CommonNewActivityView6,
    ViewName::CommonNewActivityView7,
    ViewName::CommonNewActivityView8,
    ViewName::CommonNewActivityView9,
    ViewName::CommonNewActivityView10,
    ViewName::CommonNewActivityView11,
    ViewName::CommonNewActivityView12,
    ViewName::CommonNewActivityView13,
    ViewName::CommonNewActivityView14,
    ViewName::CommonNewActivityView15,
    ViewName::CommonNewActivityView16,
    ViewName::CommonNewActivityView17,
    ViewName::CommonNewActivityView18,
    ViewName::CommonNewActivityView19,
    ViewName::CommonNewActivityView20,
    ViewName::CommonNewActivityView21,
    ViewName::CommonNewActivityView22,
    ViewName::CommonNewActivityView23,
    ViewName::CommonNewActivityView24,
    ViewName::CommonNewActivityView25,
    ViewName::CommonNewActivityView26,
    ViewName::CommonNewActivityView27,
    ViewName::CommonNewActivityView28,
};

struct InstalledRows {
  std::array<std::optional<FestivalViewRequest>, kFestivalHostViews + 1> requests;
};
InstalledRows& Rows() {
  static InstalledRows rows;
  return rows;
}

bool IsHostView(int view) { return view >= 1 && view <= kFestivalHostViews; }

}  // namespace

int FestivalViewNumber(std::string_view view_name) {
  if (view_name.size() <= kViewPrefix.size() || view_name.substr(0, kViewPrefix.size()) != kViewPrefix) return 0;
  const std::string_view digits = view_name.substr(kViewPrefix.size());
  if (digits.front() == '0') return 0;
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return IsHostView(n) ? n : 0;
}

std::string_view FestivalViewName(int view) { return IsHostView(view) ? kViewNames[view] : std::string_view{}; }

FestivalRequestSender FestivalSenderOf(int view) { return IsHostView(view) ? kSenders[view] : nullptr; }

std::optional<int> FestivalViewRequest::ServerType(int page_type) const {
  if (page_type == 0) return 0;
  for (const auto& [type, server_type] : type_map)
    if (type == page_type) return server_type;
  return std::nullopt;
}

namespace festival_host_views {

const FestivalViewRequest* Request(int view) {
  if (!IsHostView(view)) return nullptr;
  const auto& row = Rows().requests[view];
  return row ? &*row : nullptr;
}

void SetRequest(int view, FestivalViewRequest request) {
  if (IsHostView(view)) Rows().requests[view] = std::move(request);
}

void Clear() { Rows() = InstalledRows{}; }

}  // namespace festival_host_views
