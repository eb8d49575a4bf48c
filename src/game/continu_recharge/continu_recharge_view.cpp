/*
 * Builds the window once from its layout and refills it from the model and the reward table.
 * Opening requests the state, and the answer comes back as a flush with the key "all", which
 * rebuilds the rows, tab dots, recharge count and time. Choosing a tab goes through SelectGrade
 * and uses only what is already held. A row's button sends a claim, and the row keeps its look
 * until the next flush brings a new state.
 */
#include "game/continu_recharge/continu_recharge_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/continu_recharge/continu_recharge_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr int kContinuListZ = 10;
// Higher than the lists' order, so the tabs are drawn over them.
constexpr int kContinuTabZ = 50;
constexpr Size kContinuTabSize{140, 50};

// Null while there is no controller or it holds no model, so callers check the result.
ContinuRechargeData* ContinuModel() { return ContinuRechargeCtrl::Instance ? ContinuRechargeCtrl::Instance->data.get() : nullptr; }

// The cast also covers a missing widget: a null node or one that is not an image is skipped.
void LoadContinuImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

std::vector<ViewValue> ContinuAwardCells(const AwardList& awards) {
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
    cells.push_back(ViewValue::Object(a));
  return cells;
}

}  // namespace

// ------------------------------------------------------------------------ ContinuRechargeView

ContinuRechargeView::ContinuRechargeView() : XuiBaseView(ViewName::ContinuRechargeView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/ui_number.png"};
  config_tab = {{kLayout, 1, {0}}};
}

// Virtual calls made from here still reach this class's overrides, which they no longer would from
// the base destructor. The controller calls DeleteMe before it releases the window, so it runs a
// second time here.
ContinuRechargeView::~ContinuRechargeView() { DeleteMe(); }

void ContinuRechargeView::OpenCallBack() {
  ContinuRechargeCtrl::OnCSReqContinuRechargeInfo();
  PlayOpenCloseSound();
}

void ContinuRechargeView::CloseCallBack() { PlayOpenCloseSound(); }

void ContinuRechargeView::LoadCallBack(int /*index*/, int loaded_times) {
  // The lists, the listener and the tabs are created on the first load only; going on at a later
  // one would build them again over the existing ones.
  if (loaded_times != 1) return;
  Node* root = GetWidget("layout_continu_recharge");
  if (!root) return;
  // ContinuAwardCells hands its awards over as AwardData objects, so the type is registered before
  // a list is filled with them.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  // 1. The day awards of the current grade.
  const std::optional<LayoutRecord> row = ListItemRecord("ph_award_item");
  const Rect at = PlaceholderRect("ph_award_list", Rect(250, 80, 600, 330));
  award_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<RechargeAwardRender>(); }, row ? &*row : nullptr);
  award_list_->SetItemsInterval(kRowSpace);
  award_list_->SetJumpDirection(ListView::Top);
  award_list_->AddTo(root, kContinuListZ);
  // 2. The way to the recharge store.
  XUI::AddClickEventListener(GetWidget("btn_recharge"), [] { CommonFunc::OpenChargeView(); }, true);
  // 3. The grade's showcase.
  const Rect show = PlaceholderRect("ph_show_list", Rect(250, 420, 600, 80));
  show_list_ = ListView::Create(show.origin.x, show.origin.y, show.size.width, show.size.height, ScrollDirection::Horizontal,
                                [] { return std::make_unique<ConsumeRankGridCell>(); });
  show_list_->SetItemsInterval(kShowSpace);
  show_list_->AddTo(root, kContinuListZ);
  // 4. Today's recharge.
  FlushRechargeCount();
  // 5. The three grade tabs, above the rest.
  const Rect tabs = PlaceholderRect("ph_tabbar", Rect(40, 380, kContinuTabSize.width, kContinuTabSize.height));
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Tab numbers equal grade numbers, from 1. Grade 2, for instance, uses the images
  // c_recharge_tab_2_normal and c_recharge_tab_2_select.
  for (int i = 1; i <= kGrades; ++i) {
    const std::string name = "c_recharge_tab_" + std::to_string(i);
    backgrounds.push_back(ResPath::GetCommon("btn_002"));
    images.emplace_back(ResPath::GetContinuRecharge(name + "_normal"), ResPath::GetContinuRecharge(name + "_select"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->SetStandInToggleSize(kContinuTabSize);
  // The bar is placed by the placeholder's upper edge: an origin y of 380 and a height of 50 give
  // 430. Both lists must exist by now, because SelectGrade, the tab callback, skips a list that is
  // null.
  tabbar_->CreateWithPathList(root, tabs.origin.x, tabs.origin.y + tabs.size.height, [this](int i) { SelectGrade(i); },
                              backgrounds, true, images);
  if (Node* bar = tabbar_->GetView()) bar->setLocalZOrder(kContinuTabZ);
  tabbar_->SelectIndex(1);
}

// The grade is stored first, since FillAwardList reads it from the member and a claim later
// fetches it through the controller. The tab bar is moved only when it stands on another tab.
void ContinuRechargeView::SelectGrade(int grade) {
  cur_grade_ = grade;
  if (tabbar_ && tabbar_->GetCurSelectIndex() != grade) tabbar_->ChangeToIndex(grade);
  FillAwardList();
  if (show_list_) {
    const ContinueRechargeTable* cfg = ContinueRechargeCfg.get();
    // A grade without a showcase in the table gets an empty list, which clears the cells of the
    // grade shown before.
    const bool has = cfg && grade >= 1 && grade <= static_cast<int>(cfg->ItemShow.size());
    show_list_->SetDataList(has ? ContinuAwardCells(cfg->ItemShow[static_cast<size_t>(grade - 1)]) : std::vector<ViewValue>{});
  }
  LoadContinuImage(GetWidget("img_charge"), ResPath::GetContinuRecharge("img_charge_" + std::to_string(grade)));
}

// The server's records decide which rows exist and in what order; the table only adds the amount
// and the awards. A record without a table entry still gets a row, with no day set.
void ContinuRechargeView::FillAwardList() {
  if (!award_list_) return;
  std::vector<ViewValue> rows;
  ContinuRechargeData* m = ContinuModel();
  const ContinueRechargeTable* cfg = ContinueRechargeCfg.get();
  const ContinueRechargeGrade* grade =
      cfg && cur_grade_ >= 1 && cur_grade_ <= static_cast<int>(cfg->RechargeGuft.size())
          ? &cfg->RechargeGuft[static_cast<size_t>(cur_grade_ - 1)]
          : nullptr;
  if (m) {
    for (const ContinuRechargeRecord& r : m->GetDrawdFlagByGrade(cur_grade_)) {
      ContinuRechargeRow out;
      out.record = r;
      if (grade) {
        out.needYB = grade->needYB;
        // The table is indexed by the record's own position, not by the row's place in the sorted
        // list. If day 3 is the claimable one and is shown first, it still reads condition[2].
        if (r.nIndex >= 1 && r.nIndex <= static_cast<int>(grade->condition.size()))
          out.day = grade->condition[static_cast<size_t>(r.nIndex - 1)];
      }
      rows.push_back(ViewValue::Object(std::move(out)));
    }
  }
  award_list_->SetDataList(std::move(rows));
}

void ContinuRechargeView::OnFlush(const XuiFlushParam& param, int /*index*/) {
  if (param.count("all") == 0) return;
  FillAwardList();
  // Claimable days are sorted to the front, so the jump brings them into view after a refresh.
  if (award_list_) award_list_->JumpToTop();
  FlushTabRemind();
  FlushRechargeCount();
  if (const ContinuRechargeData* m = ContinuModel()) UpdateTimeLab(static_cast<int64_t>(m->GetTimeLeft()));
}

void ContinuRechargeView::FlushTabRemind() {
  const ContinuRechargeData* m = ContinuModel();
  const ContinueRechargeTable* cfg = ContinueRechargeCfg.get();
  if (!tabbar_ || !m || !cfg) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Limited by both the table and the tabs that exist: five grades in the table would still mark
  // only three tabs. Grades with nothing to claim are passed as false, so a dot does not outlast
  // its claim.
  const int grades = std::min(static_cast<int>(cfg->RechargeGuft.size()), kGrades);
  for (int g = 1; g <= grades; ++g) tabbar_->SetRemindByIndex(g, m->GetCanDrawAwardByGrade(g), dot);
}

void ContinuRechargeView::FlushRechargeCount() {
  auto* text = dynamic_cast<Label*>(GetWidget("text_recharge_count"));
  if (!text || !Language::Instance) return;
  const ContinuRechargeData* m = ContinuModel();
  text->setString(Language::Instance->Format("ContinueRecharge", "RechargeCount", m ? m->GetRechargeCount() : int64_t{0}));
}

void ContinuRechargeView::UpdateTimeLab(int64_t seconds) {
  auto* text = dynamic_cast<Label*>(GetWidget("text_remain_time"));
  // At 0 or below the label keeps its last text.
  if (seconds <= 0 || !text || !Language::Instance) return;
  // For example, 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(seconds);
  text->setString(Language::Instance->Format("ContinueRecharge", "RemainTime", t.day, t.hour, t.min, t.s));
}

void ContinuRechargeView::ReleaseCallBack() {
  award_list_.reset();
  show_list_.reset();
  tabbar_.reset();
  // Matches the first tab, which LoadCallBack selects when the window is built again.
  cur_grade_ = 1;
}

// ------------------------------------------------------------------------ RechargeAwardRender

RechargeAwardRender::RechargeAwardRender() = default;
// Defined here, where ListView is a complete type; the header only declares it, and the unique_ptr
// member needs the full type to delete it.
RechargeAwardRender::~RechargeAwardRender() = default;

void RechargeAwardRender::CreateChild() {
  BaseRender::CreateChild();
  // Without the placeholder or the row's view, awards_ stays null and OnFlush leaves the awards
  // out.
  if (auto ph = ph_list.find("ph_award_cells"); ph != ph_list.end() && GetView()) {
    const Rect& r = ph->second;
    awards_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<ConsumeRankGridCell>(); });
    awards_->SetItemsInterval(kAwardSpace);
    awards_->AddTo(GetView(), kContinuListZ);
  }
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_draw"), [this] { OnClickDraw(); }, true);
}

void RechargeAwardRender::OnFlush() {
  const ContinuRechargeRow* row = data_.AsObject<ContinuRechargeRow>();
  if (!row) return;
  if (auto* need = XUI::Child<Label>(node_t_list, "text_need")) need->setString(std::to_string(row->needYB));
  if (Node* day = XUI::Child<Node>(node_t_list, "img_day")) {
    // Set in both directions, so a row given a record without a table entry does not keep the
    // previous day's image or awards.
    day->setVisible(row->day.has_value());
    if (row->day) LoadContinuImage(day, ResPath::GetContinuRecharge(ContinueRechargeDayImage(*row->day)));
  }
  if (awards_) awards_->SetDataList(row->day ? ContinuAwardCells(row->day->awards) : std::vector<ViewValue>{});
  auto* btn = XUI::Child<Button>(node_t_list, "btn_draw");
  Node* mark = XUI::Child<Node>(node_t_list, "img_drawn");
  const int32_t state = row->record.nStatus;
  if (btn) {
    // NotDraw shows a disabled button and CanDraw an enabled one with its effect. In any other
    // state the button is switched off and hidden, and the mark takes its place, so a state that
    // is not defined looks like a claimed one.
    if (state == ContinueRechargeDrawTypes::NotDraw || state == ContinueRechargeDrawTypes::CanDraw) {
      const bool can = state == ContinueRechargeDrawTypes::CanDraw;
      btn->setVisible(true);
      XUI::SetButtonEnabled(btn, can);
      XUI::SetButtonEffect(btn, can);
      btn->loadTextures(ResPath::GetFButtonImg(can ? "get_award" : "091"));
    } else {
      XUI::SetButtonEnabled(btn, false);
      XUI::SetButtonEffect(btn, false);
      btn->setTitleText("");
      btn->setVisible(false);
    }
  }
  if (mark)
    mark->setVisible(state != ContinueRechargeDrawTypes::NotDraw && state != ContinueRechargeDrawTypes::CanDraw);
}

void RechargeAwardRender::OnClickDraw() {
  const ContinuRechargeRow* row = data_.AsObject<ContinuRechargeRow>();
  if (!row || !ContinuRechargeCtrl::Instance) return;
  // The day sent is the record's position in the server's list, not the row number: day 3 shown in
  // the top row is claimed as 3. The grade is the window's current one.
  ContinuRechargeCtrl::OnCSReqContinuRechargeDraw(ContinuRechargeCtrl::Instance->GetCurGrade(), row->record.nIndex);
}
