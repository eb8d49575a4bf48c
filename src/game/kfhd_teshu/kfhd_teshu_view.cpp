// KFHDSpecialView: the frame — layouts, the tab bar with the tabs offered, the header with the
// countdown label, countdown and tip, the one-second timer, and the release on closing.
#include "game/kfhd_teshu/kfhd_teshu_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

constexpr float kTabSpace = 5;
constexpr float kCountdownFontSize = 18;

// Null while no controller exists, so callers must check it; the controller keeps ownership.
KFHDSpecialData* OfferModel() { return KFHDSpecialCtrl::Instance ? KFHDSpecialCtrl::Instance->data.get() : nullptr; }

std::string OfferText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

}  // namespace

KFHDSpecialView::KFHDSpecialView() : XuiBaseView(ViewName::KFHDSpecialView) {
  using namespace TabIndex;
  const std::vector<int> every{0};
  config_tab = {{"common_new_ui_cfg", 4, every},
                {"common_new_ui_cfg", 2, every},
                {"common_activity_ui_cfg", 1, every},
                {kLayout, 1, {kfhd_special_limit_gift, kfhd_special_discount_money, kfhd_special_limit_shop}}};
  texture_path_list = {"res/xui/f_rankinglist.png", "res/xui/f_openservice_activity.png", "res/xui/f_refiningexp.png",
                       "res/xui/title.png",         "res/xui/f_shop.png",                 "res/xui/f_operate_two.png",
                       "res/xui/charge.png"};
  titlePath = ResPath::GetFTitle("kfhdspecial_title");
  is_modal = true;
  is_any_click_close = true;
  close_mode = CloseMode::CloseVisible;
  def_index = kfhd_special_limit_gift;
}

KFHDSpecialView::~KFHDSpecialView() { DeleteMe(); }

void KFHDSpecialView::Close() {
  // Read before the base call, which ends the open state; closing a window that is not open then
  // skips the release.
  const bool was_open = IsOpen();
  XuiBaseView::Close();
  if (was_open) Release();
}

bool KFHDSpecialView::IsTabOffered(int tab) const {
  // Without a bar nothing counts as offered, not even the discount treasure, so ShowIndexCallBack
  // tests tabbar_ before asking.
  if (!tabbar_) return false;
  if (tab == TabIndex::kfhd_special_limit_gift) return offers_limit_gift_;
  if (tab == TabIndex::kfhd_special_limit_shop) return offers_limit_shop_;
  return tab == TabIndex::kfhd_special_discount_money;
}

// ---- loading and showing

void KFHDSpecialView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabbar();
    // The pending check keeps a second timer from starting. The callback holds this, so
    // ReleaseCallBack has to stop it.
    if (!timer_.pending()) timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1));
  }
  if (index == TabIndex::kfhd_special_limit_gift || index == TabIndex::kfhd_special_discount_money) CreateGrid();
}

void KFHDSpecialView::ShowIndexCallBack(int index) {
  // A tab the bar does not offer hands over to the discount treasure, which it always does.
  if (tabbar_ && !IsTabOffered(index) && index != TabIndex::kfhd_special_discount_money) {
    // The bar's selection moves first, then the tab is shown; the return keeps the tab that is not
    // offered from being flushed. With no limit gifts, opening on tab 1 therefore ends on tab 2.
    tabbar_->ChangeToIndex(TabIndex::kfhd_special_discount_money);
    ShowIndex(TabIndex::kfhd_special_discount_money);
    return;
  }
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

void KFHDSpecialView::OnFlush(const XuiFlushParam& param_t, int index) {
  // An index of 0 means the tab on show: with show_index 3, a flush for 0 refreshes tab 3.
  const int tab = index > 0 ? index : show_index;
  // A tab's flush waits until that tab shows (the base holds it); one delivered as another tab
  // hands over is dropped: the tab shown flushes itself.
  if (tab != show_index || tab < 1 || tab > kTabs) return;
  if (param_t.count("all") == 0) return;
  // The grid's fill records the tab in the model, whose countdown the header then reads.
  FillGrid(tab);
  UpdateHeader(tab);
}

void KFHDSpecialView::ReleaseCallBack() {
  // The raw alias is cleared before its owner destroys the bar, so it never dangles.
  tabbar = nullptr;
  tabbar_.reset();
  offers_limit_gift_ = offers_limit_shop_ = false;
  grid_.reset();
  filled_tab_ = 0;
  timer_.Reset();
  def_index = TabIndex::kfhd_special_limit_gift;
}

// ---- the tab bar

void KFHDSpecialView::CreateTabbar() {
  Node* host = GetWidget("scroll_tabbar");
  // An existing bar is kept, so messages arriving while the window is open do not add or remove
  // tabs.
  if (tabbar_ || !host) return;
  const KFHDSpecialData* m = OfferModel();
  // Despite its name, IsLimitGiftOver is true while the gifts have a non-zero end, which is why it
  // serves as the test for offering them. Without a model both flags are false and only the
  // discount treasure remains.
  offers_limit_gift_ = m && m->IsLimitGiftOver();
  offers_limit_shop_ = m && m->IsLimitBuyShopOpen();
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("KFHDSpecial", "TabGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Each tab gets entries, offered or not, so position i - 1 in both lists belongs to tab i; tab 2
  // uses special_act_name_2_normal and special_act_name_2_select.
  for (int i = 1; i <= kTabs; ++i) {
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_013"));
    const std::string stem = "special_act_name_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(stem + "_normal"), ResPath::GetFTabbar(stem + "_select"));
  }
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(area.width, area.height);
  tabbar_->setStyleVisible(false);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->CreateWithPathList(host, 0, 0, [this](int i) { ChangeToIndex(i); }, backgrounds, true, images, names);
  tabbar = tabbar_.get();
  // Buttons are hidden rather than left out, so the bar's index stays equal to the tab number.
  tabbar_->SetToggleVisible(TabIndex::kfhd_special_limit_gift, offers_limit_gift_);
  tabbar_->SetToggleVisible(TabIndex::kfhd_special_limit_shop, offers_limit_shop_);
}

// ---- the header and the countdown

void KFHDSpecialView::UpdateHeader(int tab) {
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_act_time_title")))
    title->setString(OfferText({"KFHDSpecial", tab == TabIndex::kfhd_special_discount_money ? "ActivityDiscountTime"
                                                                                            : "ActivityRemindTime"}));
  // The shared header's banner carries the tab's name.
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg"))) {
    // The size is saved and put back around the load, so a banner image of another size does not
    // change the widget's layout.
    const Size keep = bg->getContentSize();
    bg->loadTexture(ResPath::GetFOpenServerActivity("kfhd_title_" + std::to_string(tab)));
    bg->setContentSize(keep);
  }
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips")))
    tips->setString(OfferText({"KFHDSpecial", "ActivityTips", tab}));
  // Refreshes at once instead of leaving the previous tab's countdown up until the next tick.
  UpdateTime();
}

// The tab comes from the model, not from show_index, so a tab change must run FillGrid before
// this. Once the end is reached the model returns an empty string, which is passed on in place of
// the last countdown.
void KFHDSpecialView::UpdateTime() {
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_act_remain_time"));
  const KFHDSpecialData* m = OfferModel();
  if (!rich || !m) return;
  RichTextUtil::ParseRichText(rich, m->GetActivityCloseTimeLabByType(), kCountdownFontSize);
}
