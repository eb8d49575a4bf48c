/*
 * Draws three reward pages of the festival host window and sends their claims. InitView builds a
 * page's list or strip, OnFlush fills it from the page's typed record, and a press turns into a
 * request of view name, tab type and two numbers sent through the activity controller. The rows of
 * the login-day and online lists carry the view name themselves, since they claim without going
 * back to their page. Nothing here changes a claim state locally, so a button keeps its look until
 * newer data is flushed. The online page also runs a clock from its record's seconds. The
 * registration at the end ties the page classes to their tab types.
 */
#include "game/common_new_activity/festival_login_pages.h"

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;

template <class... A>
std::string FlpText(std::string_view group, std::string_view key, const A&... args) {
  // Without the text tables the result is an empty string, so a page still draws, just without
  // this text.
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

// The one way out for the claims in this file; with no controller alive the press is dropped
// silently.
void FlpSend(std::string_view view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

template <class T>
std::vector<ViewValue> FlpRows(const std::vector<T>& rows) {
  std::vector<ViewValue> out;
  out.reserve(rows.size());
  for (const T& r : rows) out.push_back(ViewValue::Object(r));
  return out;
}

// A strip of bag-count award cells over a row's placeholder.
std::unique_ptr<ListView> FlpSmallCellStrip(BaseRender& row, const char* ph, float gap) {
  auto it = row.ph_list.find(ph);
  // A layout without this placeholder gives no strip, which is why the rows test awards_ before
  // filling it.
  if (it == row.ph_list.end()) return nullptr;
  return MakeRewardStrip(row.GetView(), it->second, [] { return std::make_unique<FestivalSmallCellSlot>(); },
                         {.gap = gap, .item_width = BaseCell::kSize, .item_height = FestivalSmallCellSlot::Height()});
}

}  // namespace

// ------------------------------------------------------------------ daily login

LoginAwardRender::~LoginAwardRender() = default;

void LoginAwardRender::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_login_getAward"), [this] { OnClickGet(); }, true);
  auto it = ph_list.find("ph_login_award_list");
  if (it == ph_list.end() || !GetView()) return;
  // The strip is kCellWidth - 5 = 60 high and centred vertically: in an area 80 high it starts (80
  // - 65 + 5) / 2 = 10 above the bottom, leaving 10 above it as well.
  const Rect& r = it->second;
  // The cells stand 60 high (scaled to the strip), so each award takes 65 with its gap.
  const Rect strip(r.origin.x, r.origin.y + (r.size.height - kCellWidth + 5) / 2, r.size.width, kCellWidth - 5);
  awards_ = MakeRewardStrip(GetView(), strip, [] { return std::make_unique<OperateActTwoCell>(); },
                            {.gap = 5, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  // Anchored at the area's centre: the strip, sized to its awards at each redraw, stays there.
  if (ScrollView* v = awards_->GetView()) {
    v->setAnchorPoint(Vec2(0.5f, 0.5f));
    v->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
  }
}

void LoginAwardRender::OnFlush() {
  const LoginAwardPageRecord* r = GetRecord();
  if (!r) return;
  if (awards_) {
    awards_->SetDataList(RewardValues(r->tAwards));
    // Must follow SetDataList, because the width comes from the awards just set: three awards at
    // 65 each need 195. The strip stays centred thanks to the anchor set in InitView.
    SizeStripToItems(*awards_, kCellWidth, kStripHeight);
  }
  ApplyClaimLook(festival_looks::TitledButton(), r->nStatus, KitNode(node_t_list, "btn_login_getAward"), nullptr);
}

// There is a single gift, so both numbers are fixed at 1. The status is not checked before
// sending.
void LoginAwardRender::OnClickGet() { FlpSend(GetName(), CTT::LoginAward, 1, 1); }

// The strip is dropped with the page's view; OnFlush tests for null, so a late redraw skips it.
void LoginAwardRender::ReleaseCallBack() { awards_.reset(); }

// ------------------------------------------------------------------ accumulated login

void ContinueLoginRender::InitView() {
  list_ = MakeRowList(GetView(), ph_list, "ph_continue_login_award_list", festival_target_ui::kTable,
                      festival_login_ui::kContinueLoginItem, [] { return std::make_unique<ContinueLoginItemRender>(); });
}

void ContinueLoginRender::OnFlush() {
  const ContinueLoginPageRecord* r = GetRecord();
  if (r && list_) list_->SetDataList(FlpRows(r->tListLogin));
}

void ContinueLoginRender::ReleaseCallBack() { list_.reset(); }

ContinueLoginItemRender::~ContinueLoginItemRender() = default;

// Maps a row's status to its button and mark, built once on first use and shared by the rows.
// Claimable shows a glowing button, claimed swaps the button for the mark, and any other status
// falls to the plain button without glow.
const FestivalClaimLook& ContinueLoginItemRender::Look() {
  static const FestivalClaimLook look = [] {
    FestivalClaimLook l;
    l.states.push_back({GameEnum::SERVER_CANRECEIVED, {.shown = true, .glow = true}});
    l.states.push_back({GameEnum::SERVER_ALREADYRECEIVED, {.shown = false, .glow = false, .mark = true}});
    l.other = {.shown = true, .glow = false};
    return l;
  }();
  return look;
}

void ContinueLoginItemRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = FlpSmallCellStrip(*this, "ph_award_item_list", kCellOverlap);
  // Hidden at creation so that the mark does not show on a row that has no data yet; OnFlush then
  // sets it by status.
  if (Node* mark = KitNode(node_t_list, "img_already_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw"), [this] { OnClickBtn(); }, true);
}

void ContinueLoginItemRender::OnFlush() {
  const auto* row = data_.AsObject<ContinueLoginItem>();
  if (!row) return;
  if (auto* need = KitWidget<RichText>(node_t_list, "rich_need_day"))
    RichTextUtil::ParseRichText(need, FlpText("CommonActivityTab", "ContinueLoginNeedCount", row->index), 20);
  if (awards_) awards_->SetDataList(RewardValues(row->awardItem, true, true, true));
  if (auto* mark = KitWidget<ImageView>(node_t_list, "img_already_draw")) mark->loadTexture(ResPath::GetFCommon("receive"));
  ApplyClaimLook(Look(), row->nStatus, KitNode(node_t_list, "btn_draw"), KitNode(node_t_list, "img_already_draw"));
}

// Sends the index stored in the row, not its place in the list. It is the config place from 1, so
// the row for 3 login days claims 3 even if the list is shown in another order.
void ContinueLoginItemRender::OnClickBtn() {
  const auto* row = data_.AsObject<ContinueLoginItem>();
  if (row) FlpSend(row->view_name, CTT::ContinueLogin, row->index, 0);
}

// ------------------------------------------------------------------ online time

void OnlineAwardRender::InitView() {
  list_ = MakeRowList(GetView(), ph_list, "ph_online_reward", festival_target_ui::kTable, festival_login_ui::kOnlineAwardItem,
                      [] { return std::make_unique<CommonOnlineAwardRender>(); }, 5);
}

void OnlineAwardRender::OnFlush() {
  const OnlineAwardPageRecord* r = GetRecord();
  if (!r) return;
  if (list_) list_->SetDataList(FlpRows(r->tListAwards));
  // Writes the clock at once with the new record, instead of leaving the old time up until the
  // next tick.
  FlushOnlineTime();
}

// Counts on from the record rather than storing a running total, so missed frames cost no time: a
// record of 3590 seconds read 15 seconds later gives 3605, shown as 1 hour, 0 minutes, 5 seconds.
// Without a record it is 0.
int64_t OnlineAwardRender::OnlineSeconds() const {
  const OnlineAwardPageRecord* r = GetRecord();
  if (!r) return 0;
  return festival_logins::OnlineSecondsFrom(r->nOnlineTime, nNowFlushTime);
}

void OnlineAwardRender::FlushOnlineTime() {
  clock_.Write(OnlineSeconds(), [this](const TimeUtil::DHMS& t) {
    WriteHostTotalLine(*this, FlpText("CarnivalCelebration", "TodayOnlineTime", t.hour, t.min, t.s));
  });
}

void OnlineAwardRender::Update() {
  // The shared total line belongs to the shown page: a hidden online page leaves it alone.
  if (!GetRecord()) return;
  clock_.Tick(GetView(), OnlineSeconds(), [this](const TimeUtil::DHMS& t) {
    WriteHostTotalLine(*this, FlpText("CarnivalCelebration", "TodayOnlineTime", t.hour, t.min, t.s));
  });
}

void OnlineAwardRender::ReleaseCallBack() { list_.reset(); }

CommonOnlineAwardRender::~CommonOnlineAwardRender() = default;

void CommonOnlineAwardRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = FlpSmallCellStrip(*this, "ph_online_reward_list", 5);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_getReward"), [this] { OnClickBtn(); }, true);
}

void CommonOnlineAwardRender::OnFlush() {
  const auto* row = data_.AsObject<OnlineAwardItem>();
  if (!row) return;
  if (awards_) awards_->SetDataList(RewardValues(row->award, false, false, false));
  if (auto* img = KitWidget<ImageView>(node_t_list, "img_online"))
    img->loadTexture(ResPath::GetFServerRevelry("online_" + std::to_string(GetIndex())));
  // Compares with the online time stored in the row, not the running clock. With a target of 1800
  // and a record of 1790, the button stays disabled after the clock passes 1800, until a new
  // record arrives.
  const bool reached = festival_logins::OnlineRowReached(row->onlineTime, row->nOnlineTime);
  // Any status other than 0 counts as claimed.
  const bool claimed = row->nStatus != 0;
  Node* btn = KitNode(node_t_list, "btn_getReward");
  if (btn) {
    // The button gives way to the mark only when the target is both reached and claimed; an
    // unreached row keeps a visible but disabled button, whatever its status.
    btn->setVisible(!(reached && claimed));
    XUI::SetButtonEnabled(btn, reached);
    XUI::SetButtonEffect(btn, reached && !claimed, festival_looks::kActNowEffect);
  }
  if (Node* mark = KitNode(node_t_list, "img_reward_state")) mark->setVisible(reached && claimed);
}

// The claim number is the row's place in the list, which also picks its picture. Reordering
// tListAwards would therefore change both what is claimed and what is shown.
void CommonOnlineAwardRender::OnClickBtn() {
  const auto* row = data_.AsObject<OnlineAwardItem>();
  if (row) FlpSend(row->view_name, CTT::OnlineAward, GetIndex(), 0);
}

// ------------------------------------------------------------------ registration

void RegisterLoginPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterLoginPages";
  // The tab types must match those the claims are sent under above, as they name the same activity
  // on both sides.
  RegisterFestivalPage<LoginAwardRender>(kinds, CTT::LoginAward, by);
  RegisterFestivalPage<ContinueLoginRender>(kinds, CTT::ContinueLogin, by);
  RegisterFestivalPage<OnlineAwardRender>(kinds, CTT::OnlineAward, by);
}
