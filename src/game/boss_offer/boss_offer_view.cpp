/*
 * Runs the bounty window around one number, page_, counted from 1, which indexes both the
 * configured groups (rewards) and the server's records (bosses, award flag). ChoosePage picks and
 * limits the page, the arrows step it, and DrawPage fills the widgets from it. The main button
 * either claims the page's reward or leads to the selected boss. After a claim, claim_sent_ stays
 * set until the next draw with a configured row, which then chooses the page anew.
 */
#include "game/boss_offer/boss_offer_view.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/core/config_global.h"
#include "config/server/boss_scene_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/boss_offer/boss_offer_render.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/tips/award_cell_list.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr float kAwardSpace = 4;
constexpr int kClaimable = 1;

// Flag 0 (not complete) and 1 (claimable) both keep the button in use: it leads to a boss in the
// first case and claims in the second.
bool Unclaimed(int award_flag) { return award_flag == 0 || award_flag == kClaimable; }
BossOfferData* Model() { return BossOfferData::Instance; }
}  // namespace

BossOfferView::BossOfferView() : XuiBaseView(ViewName::BossOffer) {
  SetModal(true);
  is_any_click_close = true;
  def_index = 1;
  texture_path_list = {"res/xui/boss_offer.png", "res/xui/f_openservice_activity.png",
                       "res/xui/f_openservice_treasure.png", "res/xui/f_mars.png"};
  config_tab = {{kLayout, 1, {0}}};
}

// Called here, while this class is still whole: from the base's destructor, virtual calls would no
// longer reach its overrides.
BossOfferView::~BossOfferView() { DeleteMe(); }

void BossOfferView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_boss_offer");
  // The null tests keep a list that already exists when the callback runs again.
  if (!bossList_) {
    if (auto ph = ph_list.find("ph_boss_list"); root && ph != ph_list.end()) {
      const Rect r = ph->second;
      LayoutRecord card;
      if (const LayoutTablePtr table = UiLayoutTables::Get(kLayout))
        if (const LayoutRecord* rec = table->Get(kCardRecord)) card = *rec;
      bossList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<BossInfoRender>(); }, &card);
      bossList_->SetItemsInterval(0);
      bossList_->AddTo(root, 10);
    }
  }
  if (!awardList_) {
    if (auto ph = ph_list.find("ph_award_list"); root && ph != ph_list.end()) {
      awardList_ = AwardCellList::Create(root, ph->second, 10);
      awardList_->SetItemsInterval(kAwardSpace);
    }
  }
  XUI::AddClickEventListener(GetWidget("btn_get"), [this] { OnClickGet(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_left"), [this] { OnClickArrow(-1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_right"), [this] { OnClickArrow(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickBuy(); }, true);
  // Comes last because it draws at once, and DrawPage can only fill lists that have been created.
  ChoosePage();
}

void BossOfferView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) DrawPage();
}

void BossOfferView::ChoosePage() {
  const BossOfferData* m = Model();
  int page = m ? m->GetProgressIndex() : 1;
  // The parameter is cleared once read; otherwise the ChoosePage that follows a claim would return
  // to the same page instead of moving on.
  if (view_param.IsNumber()) {
    page = static_cast<int>(view_param.AsInt());
    view_param = ViewValue("");
  }
  const int groups = m ? static_cast<int>(m->GetBossRewardList().size()) : 0;
  // With 12 groups all claimed, the progress index 13 becomes 12. With no groups yet the page is
  // 1, whatever was asked for.
  if (groups == 0 || page < 1) page = 1;
  else if (page > groups) page = groups;
  page_ = page;
  DrawPage();
}

const BossRewardPageCfg* BossOfferView::PageRow() const {
  // Page 1 is element 0, so the range is checked before the subtraction. PageRecord does the same
  // against the server's list, which may differ in length from the configuration.
  if (!BossRewardConfig || page_ < 1 || page_ > static_cast<int>(BossRewardConfig->bossList.size())) return nullptr;
  return &BossRewardConfig->bossList[static_cast<size_t>(page_ - 1)];
}

const MsgBossRewardPage* BossOfferView::PageRecord() const {
  const BossOfferData* m = Model();
  if (!m || page_ < 1 || page_ > static_cast<int>(m->GetBossRewardList().size())) return nullptr;
  return &m->GetBossRewardList()[static_cast<size_t>(page_ - 1)];
}

void BossOfferView::DrawPage() {
  BossOfferData* m = Model();
  if (!m) return;
  // Stored before the cards are filled, since each card reads this number for its title image.
  m->StroeCurIndex(page_);
  const BossRewardPageCfg* row = PageRow();
  if (!row) return;
  // Without role data the rewards are filtered for profession 0.
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  AwardList awards;
  for (const AwardEntry& a : row->awards)
    if (a.IsForJob(prof)) awards.push_back(a);
  AwardCellList::Show(awardList_.get(), awards);
  CentreAwards();
  bool grey = false;
  // Without a server record the configured rewards still show, ungreyed, while the claim button,
  // the stamp and the cards stay as they were.
  if (const MsgBossRewardPage* record = PageRecord()) {
    const int flag = record->award_flag;
    grey = !Unclaimed(flag);
    Node* btn = GetWidget("btn_get");
    XUI::SetButtonEffect(btn, flag == kClaimable);
    if (btn) btn->setVisible(Unclaimed(flag));
    XUI::SetButtonEnabled(btn, Unclaimed(flag));
    if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_get"))) img->loadTexture(ResPath::GetFButtonImg(flag == 0 ? "046" : "frombossget"));
    if (Node* stamp = GetWidget("img_stamp")) stamp->setVisible(grey);
    if (bossList_) {
      // A record with more bosses than the group's row names shows the row's number of them.
      const size_t shown = row->bossInfo.empty() ? record->boss_states.size()
                                                 : std::min(record->boss_states.size(), row->bossInfo.size());
      std::vector<ViewValue> cards;
      for (size_t i = 0; i < shown; ++i) {
        const MsgBossRewardState& b = record->boss_states[i];
        cards.push_back(ViewValue::Map({{"boss_id", b.boss_id}, {"killed", b.killed}}));
      }
      bossList_->SetDataList(std::move(cards));
    }
  }
  // Applied after Show has filled the cells, and set both ways, so stepping from a claimed page to
  // an unclaimed one restores their colour.
  if (awardList_)
    for (BaseRender* r : awardList_->GetAllItems())
      if (auto* cell = dynamic_cast<BaseCell*>(r)) cell->MakeGray(grey);
  if (claim_sent_) {
    // Cleared before ChoosePage, which calls DrawPage again: still set, it would make the two call
    // each other without end. The inner draw has already set the arrows and the purchase button,
    // hence the return.
    claim_sent_ = false;
    ChoosePage();
    return;
  }
  XUI::SetButtonEnabled(GetWidget("btn_left"), page_ > 1);
  // The length is 1 before a list arrives, so the right arrow is then off.
  XUI::SetButtonEnabled(GetWidget("btn_right"), page_ < m->GetBossListLength());
  const bool bought = PrimordialGiftData::Instance && PrimordialGiftData::Instance->GetBuyDataByIndex(1) == 1;
  if (Node* buy = GetWidget("btn_buy")) buy->setVisible(!bought);
  if (Node* mark = GetWidget("img_buy_flag")) mark->setVisible(bought);
}

// A few rewards stand in the middle of their row; a full row starts at its left edge.
void BossOfferView::CentreAwards() {
  auto ph = ph_list.find("ph_award_list");
  ScrollView* v = awardList_ ? awardList_->GetView() : nullptr;
  if (!v || ph == ph_list.end()) return;
  const Rect r = ph->second;
  const int n = awardList_->GetCount();
  // Three cells 80 wide take 3 * 80 + 2 * 4 = 248; in a row 400 wide they move right by (400 -
  // 248) / 2 = 76. Five take 416, and the negative shift is cut to 0.
  const float used = n > 0 ? n * awardList_->GetItemSize().width + (n - 1) * kAwardSpace : 0;
  const float shift = std::max(0.f, (r.size.width - used) / 2);
  v->setPosition(Vec2{r.origin.x + shift, r.origin.y});
}

void BossOfferView::OnClickGet() {
  const MsgBossRewardPage* record = PageRecord();
  if (!PageRow() || !record) return;
  // A record without bosses also counts as all killed, since none_of is true for an empty range.
  const bool all_killed = std::none_of(record->boss_states.begin(), record->boss_states.end(),
                                       [](const MsgBossRewardState& b) { return b.killed == 0; });
  if (all_killed) {
    // The page does not move here. The mark makes the redraw that follows the server's answer
    // choose the page from the new flags.
    claim_sent_ = true;
    BossOfferCtrl::SendGetBossRewardReq(page_);
    return;
  }
  BaseRender* card = bossList_ ? bossList_->GetItemAt(bossList_->GetSelectIndex()) : nullptr;
  // Positions in the list count from 1, so an index below 1 means no card is selected and the
  // click does nothing.
  if (!bossList_ || bossList_->GetSelectIndex() < 1 || !card || !card->GetData().IsTable()) return;
  const int boss_id = static_cast<int>(card->GetData()["boss_id"].AsInt());
  Close();
  if (!BossCtrl::Instance || !ViewManager::Instance) return;
  // Stays empty for a page without an entry in Config.BossRewardJump, so GetJump can tell that
  // from a group number.
  std::optional<int> wild_group;
  if (auto it = Config.BossRewardJump.find(page_); it != Config.BossRewardJump.end()) wild_group = it->second;
  const BossJump jump = BossCtrl::Instance->data->GetJump(boss_id, wild_group);
  ViewManager::Instance->Open(ViewName::Boss, jump.tab, ViewValue(jump.position));
}

void BossOfferView::OnClickArrow(int step) {
  const BossOfferData* m = Model();
  const int next = page_ + step;
  // The limits are tested here too, so a step past either end changes nothing even if the arrow
  // was not yet switched off.
  if (!m || next < 1 || next > m->GetBossListLength()) return;
  page_ = next;
  Flush(0, "all");
}

void BossOfferView::OnClickBuy() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::PrimordialGiftView);
  Close();
}

void BossOfferView::ReleaseCallBack() {
  bossList_.reset();
  awardList_.reset();
  // A pending claim must not outlast the window, or the first draw after reopening would choose
  // the page a second time.
  claim_sent_ = false;
  page_ = 1;
  // The model outlives the window's widgets, so its copy of the page is reset along with page_.
  if (BossOfferData::Instance) BossOfferData::Instance->StroeCurIndex(1);
}
