/*
 * Draws the festival pages about monster invasions and takes the player to the monsters. Each page
 * reads its record through GetRecord in OnFlush and again on a click, while the host view's number
 * chooses pictures, layout shifts and the way to travel. Four of the pages share a base that
 * builds and resizes the reward strip, so their InitView must run the base's first. Travel goes by
 * a transfer item from the bag, by a direct teleport call or through the map window's quick
 * button; only some clicks also send an activity request.
 */
#include "game/common_new_activity/festival_invasion_pages.h"

#include <algorithm>

#include "config/tables/client_tables.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

using FivType = CommonNewActivityData::CommonTabType;
// The host view whose invasion counts entries earned by kills.
constexpr int kFivKillCountView = 18;
// The quick transmission rows of the go buttons: row 1 of the second list (its transfer item),
// rows 15 and 25 of the first.
constexpr int kFivTransferRow = 1, kFivNpcRow = 15, kFivChildDayRow = 25;
// The map window's quick button of the second list.
constexpr int kFivQuickList = 2;

// Gives an empty text while Language does not exist; the formatter is called only when there are
// arguments.
template <class... A>
std::string FivText(std::string_view group, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

void FivFloat(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

void FivSend(std::string_view view, int type) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, 0, 0);
}

void FivRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

// The result points into the layout's own map, so it is meant for immediate use during InitView.
// Null means the layout has no such placeholder.
const Rect* FivPh(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

// Acts as if the map window's own transmit button had been pressed, so that window's handling
// applies. Without a map view the click does nothing.
void FivMapQuickButton() {
  if (MapCtrl::Instance && MapCtrl::Instance->GetMapView())
    MapCtrl::Instance->GetMapView()->OnClickTransmitBtn(kFivTransferRow, kFivQuickList);
}

void FivLoadButton(Node* button, const std::string& frame, const std::string& label) {
  // The cast also accepts null, which is why the null check can follow it. The caption is a
  // picture among the button's direct children, and each image child found there receives the same
  // label.
  if (auto* b = dynamic_cast<Button*>(button)) b->loadTextures(frame);
  if (!button) return;
  for (const auto& c : button->getChildren())
    if (auto* img = dynamic_cast<ImageView*>(c.get())) img->loadTexture(label);
}

}  // namespace

// Rows count from 1, so 15 reads rows[14]; an index below 1 or past the end gives null. The row
// lies inside the table, and this function's hold on the table ends on return, so the pointer is
// good only while another owner keeps the table. The callers here use it at once.
const QuickTransmissionRow* InvasionTransmitRow(int index, bool second) {
  std::shared_ptr<const MapConfigTable> map = GetMapConfig();
  if (!map || index < 1) return nullptr;
  const std::vector<QuickTransmissionRow>& rows = second ? map->QuickTransmissionTwo : map->QuickTransmission;
  return static_cast<size_t>(index) <= rows.size() ? &rows[static_cast<size_t>(index) - 1] : nullptr;
}

// A null row ends quietly, because there is no destination. A row without a usable item, or an
// item the bag does not hold, gives the player the failure reminder instead.
void TransferItemTeleport(const QuickTransmissionRow* row) {
  if (!row) return;
  ItemData* items = ItemData::Instance;
  if (!items || row->user_item_id <= 0 || items->GetItemNumInBagById(row->user_item_id) <= 0) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(FivText("Map", "TransmitFail"));
    return;
  }
  // One use of the first stack is the teleport: using one from every stack would spend an item
  // per stack for a single journey.
  for (const auto& [grid, item] : items->GetBagItemDataList()) {
    // Empty grids are skipped. The request names the stack by its series, not by its item id, so
    // the bag has to be searched for a matching stack.
    if (!item || item->item_id != row->user_item_id) continue;
    BagCtrl::SendUseItem(item->series, 0, 1);
    return;
  }
}

// ------------------------------------------------------------------ MonsterCome

bool MonsterComeRender::isCanEnter() const {
  const MonsterComePageRecord* r = GetRecord();
  // This reads nFlag as a yes/no mark, which holds only outside the kill-count form. In that form
  // the same field is the number of entries already used, so this test must not be applied there.
  return r && r->nFlag == 1;
}

bool MonsterComeRender::IsKillCountForm() const { return FestivalViewNumber(GetName()) == kFivKillCountView; }

int64_t MonsterComeRender::EntriesEarned(const MonsterComePageRecord& r) {
  // Whole entries only: 25 kills at 10 per entry earn 2, and the remaining 5 count towards the
  // next. A need of 0 gives 0 and avoids a division by zero.
  return r.nNeedMons > 0 ? r.nKillCount / r.nNeedMons : 0;
}

void MonsterComeRender::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_goto"), [this] { OnClickMonsterGotoBtn(); }, true);
  const int view = FestivalViewNumber(GetName());
  const char* painting = view == 3    ? "carnival_celebration_molong_bg"
                         : view == 11 ? "spring_festival_login_bg"
                         : view == 18 ? "img_rune_boss_bg"
                                      : "integral_act_work_tree";
  if (auto* bg = KitWidget<ImageView>(node_t_list, "img_activity_monster_bg"))
    bg->loadTexture(ResPath::GetFBigPainting(painting, view == 18));
  // Both texts start hidden, and only the kill-count branch of OnFlush shows them.
  for (const char* name : {"rich_monster_desc", "rich_monster_desc_2"})
    if (Node* n = KitNode(node_t_list, name)) n->setVisible(false);
  // This is a copy, so the shift below leaves the layout's placeholder as it was. When the
  // placeholder is missing, the width check further down keeps the strip from being made.
  Rect area;
  if (const Rect* r = FivPh(ph_list, "ph_god_animal_list")) area = *r;
  // The paintings of views 11 and 18 leave the lower part free: the rewards and the button go
  // lower there.
  const float shift = view == 11 || view == 18 ? -40 : 0;
  area.origin.y += shift;
  // The button is moved here and not in OnFlush, where each redraw would lower it by another 40.
  if (Node* btn = KitNode(node_t_list, "btn_goto")) btn->setPositionY(btn->getPositionY() + shift);
  if (area.size.width > 0)
    rewards_ = MakeRewardStrip(GetView(), area, [] { return std::make_unique<OperateActTwoCell>(); },
                               {.centred = true, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
}

void MonsterComeRender::OnFlush() {
  const MonsterComePageRecord* r = GetRecord();
  if (!r) return;
  if (rewards_) rewards_->SetDataList(RewardValuesAsIs(r->tRewardList));
  Node* btn = KitNode(node_t_list, "btn_goto");
  if (IsKillCountForm()) {
    // Entries left never read below 0: a server count past the most shows none left.
    FivRich(node_t_list, "rich_monster_desc", FivText("CommonActivityTab", "RuneMonsterTips", r->nKillCount, r->nNeedMons), 18, true);
    FivRich(node_t_list, "rich_monster_desc_2", FivText("CommonActivityTab", "RuneMonsterTips2", std::max<int64_t>(r->nMaxMon - r->nFlag, 0)), 18, true);
    for (const char* name : {"rich_monster_desc", "rich_monster_desc_2"})
      if (Node* n = KitNode(node_t_list, name)) n->setVisible(true);
    // The button glows while earned entries are still unused: with 25 kills at 10 each and 1 entry
    // used, 1 < 2 lights it.
    XUI::SetButtonEffect(btn, r->nFlag < EntriesEarned(*r), festival_looks::kActNowEffect);
    return;
  }
  XUI::SetButtonEffect(btn, r->nFlag == 1, festival_looks::kActNowEffect);
}

void MonsterComeRender::OnClickMonsterGotoBtn() {
  const MonsterComePageRecord* r = GetRecord();
  if (!r) return;
  if (IsKillCountForm()) {
    const int64_t earned = EntriesEarned(*r);
    // Used-up entries are tested first. With a most of 3, 3 used and 5 earned, the last branch
    // would otherwise still send a request; with 3 earned, the player would be told to kill more
    // monsters though no entry is left.
    if (r->nFlag == r->nMaxMon) {
      FivFloat(FivText("CommonActivityTab", "RuneMonsterNoTimes"));
    } else if (earned == r->nFlag) {
      FivFloat(FivText("CommonActivityTab", "RuneMonsterNoMons"));
    } else if (r->nFlag < earned) {
      FivSend(GetName(), FivType::MonsterCome);
      CloseHost(*this);
    }
    return;
  }
  if (!isCanEnter()) {
    FivFloat(FivText("LaBorDayLanInfo", "MoneyTreeNotGoto"));
    return;
  }
  // View 2 spends a transfer item and may refuse with a reminder; the other views that reach this
  // line teleport by row number without one.
  if (FestivalViewNumber(GetName()) == 2) TransferItemTeleport(InvasionTransmitRow(kFivTransferRow, true));
  else MapCtrl::QuickTelepotNoAlert(kFivNpcRow);
  // The invasion is joined: its dot goes out whether or not the journey could start.
  if (CommonNewActivityData::Instance) {
    // A fresh record with the flag at 0 is handed over instead of changing the page's own record.
    // This comes before FlushView, so the redraw already works with the cleared reminder.
    FestivalMonsterComeRecord gone;
    gone.nFlag = 0;
    CommonNewActivityData::Instance->SetCommonNewActivityRemindNum(GetName(), FivType::MonsterCome,
                                                                  KindValuePtr::Make(std::move(gone)), {});
  }
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->FlushView();
  CloseHost(*this);
}

void MonsterComeRender::ReleaseCallBack() { rewards_.reset(); }

// ------------------------------------------------------------------ the count pages

void FestivalCountPage::InitView() {
  const Rect* r = FivPh(ph_list, "ph_hc_dust_list");
  if (!r || !GetView()) return;
  // Cell width plus gap equals kItemWidth, the step that FillRewards passes on when it sizes the
  // strip. Were the step 90 and the gap 10, each cell would be 80 wide. Changing one without the
  // other would make the strip's size disagree with its contents.
  rewards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<OperateActTwoCell>(); },
                             {.gap = kGap, .item_width = kItemWidth - kGap, .item_height = kItemHeight});
  // Anchored at the placeholder's centre: the strip, sized to its rewards at each redraw, stays there.
  if (ScrollView* v = rewards_->GetView()) {
    v->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The position is the placeholder's middle: an origin of (100, 50) and a size of 400 x 80 give
    // (300, 90).
    v->setPosition(r->origin.x + r->size.width / 2, r->origin.y + r->size.height / 2);
  }
}

void FestivalCountPage::FillRewards(const std::vector<AwardEntry>& awards) {
  if (!rewards_) return;
  // The data goes in before the sizing, because the strip's size follows from the rewards it
  // holds.
  rewards_->SetDataList(RewardValuesAsIs(awards));
  SizeStripToItems(*rewards_, kItemWidth, kItemHeight);
}

std::string FestivalCountPage::CountText(int64_t count) { return FivText("MergeServer", "DustNum", count); }

void FestivalCountPage::ReleaseCallBack() { rewards_.reset(); }

void MonsterComeTwoRender::InitView() {
  // The base builds the reward strip; without this call rewards_ stays null and FillRewards does
  // nothing.
  FestivalCountPage::InitView();
  Node* btn = KitNode(node_t_list, "btn_goto");
  XUI::AddClickEventListener(btn, [this] { OnClickMonsterGotoBtn(); }, true);
  const int view = FestivalViewNumber(GetName());
  auto* bg = KitWidget<ImageView>(node_t_list, "img_bg");
  if (view == 15) {
    if (btn) btn->setVisible(true);
    FivLoadButton(btn, ResPath::GetFCommon("btn_013"), ResPath::GetFButtonImg("img_hunt_pest"));
    if (bg) bg->loadTexture(ResPath::GetFBigPainting("img_farm_pest"));
    return;
  }
  // Outside view 15 the button shows only in views 26 and 9. OnClickMonsterGotoBtn has a
  // destination for exactly these three views, so a view added here needs one there too.
  if (btn) btn->setVisible(view == 26 || view == 9);
  FivLoadButton(btn, ResPath::GetFCommon("btn_014"), ResPath::GetFButtonImg("dianjiqianwang"));
  if (bg) bg->loadTexture(ResPath::GetFBigPainting("gift_send_monster"));
}

void MonsterComeTwoRender::OnFlush() {
  const MonsterSiegePageRecord* r = GetRecord();
  if (!r) return;
  FillRewards(r->tShaChengAward);
  // This page writes its count into a line of the host window; the other count pages write to a
  // text node of their own layout.
  WriteHostTotalLine(*this, CountText(r->nDustNum));
}

void MonsterComeTwoRender::OnClickMonsterGotoBtn() {
  const MonsterSiegePageRecord* r = GetRecord();
  // With no monsters left, or no record yet, the player gets a hint and the window stays open.
  if (!r || r->nDustNum <= 0) {
    FivFloat(FivText("CommonActivityTab", "MonsterNotGoto"));
    return;
  }
  const int view = FestivalViewNumber(GetName());
  // View 15 travels by row 25 of the first list, the others by row 1 of the second. The window
  // closes afterwards even when the teleport was refused for want of the item.
  if (view == 15) TransferItemTeleport(InvasionTransmitRow(kFivChildDayRow, false));
  else if (view == 26 || view == 9) TransferItemTeleport(InvasionTransmitRow(kFivTransferRow, true));
  CloseHost(*this);
}

void MonsterComeThreeRender::InitView() {
  FestivalCountPage::InitView();
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_goto"), [this] { OnClickMonsterGotoBtn(); }, true);
  if (auto* tips = KitWidget<Label>(node_t_list, "lab_common_tips")) {
    const std::vector<std::string>* decs =
        CommonNewActivityData::Instance ? CommonNewActivityData::Instance->GetChangeTabDec(GetName()) : nullptr;
    // Tabs count from 1, so tab 2 reads entry 1 of the list. Tab 0, a tab past the end or a
    // missing list leaves the text empty. It is written only here, so a flush does not change it.
    const size_t tab = static_cast<size_t>(GetToggleIndex());
    tips->setString(decs && tab >= 1 && tab <= decs->size() ? (*decs)[tab - 1] : "");
    tips->setHorizontalAlignment(TextHAlign::Left);
    const C3b green = COLOR3B.COLOR_1CF21C;
    tips->setTextColor(Color4B{green.r, green.g, green.b, 255});
  }
}

void MonsterComeThreeRender::OnFlush() {
  const MonsterSiegePageRecord* r = GetRecord();
  if (!r) return;
  FillRewards(r->tShaChengAward);
  FivRich(node_t_list, "rich_total_num", CountText(r->nDustNum), 18);
}

void MonsterComeThreeRender::OnClickMonsterGotoBtn() {
  const MonsterSiegePageRecord* r = GetRecord();
  if (!r || r->nDustNum <= 0) {
    FivFloat(FivText("CommonActivityTab", "MonsterNotGoto"));
    return;
  }
  const int view = FestivalViewNumber(GetName());
  // Views 15 and 23 both use row 1 of the second list, unlike the page above, whose view 15 has
  // its own row. In other views the click only closes the window.
  if (view == 15 || view == 23) TransferItemTeleport(InvasionTransmitRow(kFivTransferRow, true));
  CloseHost(*this);
}

void VeryManyMonsterRender::InitView() {
  FestivalCountPage::InitView();
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_go_to"), [this] { OnClickGoToBtn(); }, true);
}

void VeryManyMonsterRender::OnFlush() {
  const MonsterSiegePageRecord* r = GetRecord();
  if (!r) return;
  FillRewards(r->tShaChengAward);
  FivRich(node_t_list, "rich_hammer_count", CountText(r->nDustNum), 18);
}

// No count is checked, no request is sent and the window is not closed here; the map's button
// decides what follows.
void VeryManyMonsterRender::OnClickGoToBtn() { FivMapQuickButton(); }

void VeryQmlwMonsterRender::InitView() {
  FestivalCountPage::InitView();
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_go_to"), [this] { OnClickGoToBtn(); }, true);
}

void VeryQmlwMonsterRender::OnFlush() {
  const QmlwMonsterPageRecord* r = GetRecord();
  if (!r) return;
  FillRewards(r->tShaChengAward);
  // This text stands for the whole count section: a layout without it gets the rewards only, and
  // the steps below, including the update of isLq, are skipped.
  if (!KitNode(node_t_list, "rich_hammer_count")) return;
  // Without the server's data or the config the counts read 0 and the button leads to the map.
  const int64_t left = r->actData ? r->actData->sy_monster_num : 0, kills = r->actData ? r->actData->nKillNum : 0,
                claimed = r->actData ? r->actData->getAwardsNum : 0;
  const int64_t need = r->config ? r->config->killNum : 0, most = r->config ? r->config->maxAward : 0;
  FivRich(node_t_list, "rich_hammer_count", CountText(left), 18);
  FivRich(node_t_list, "rich_hammer_1", FivText("MergeServer", "DustNum1", kills, need), 18);
  // Both sources must be present. With either missing, its numbers fall back to 0, and a need of 0
  // against 0 kills would otherwise offer a claim. The result is kept because the click acts on
  // the state last drawn.
  isLq = r->config && r->actData && need <= kills;
  Node* btn = KitNode(node_t_list, "btn_go_to");
  FivLoadButton(btn, ResPath::GetFCommon("btn_014"), ResPath::GetFButtonImg(isLq ? "get_2" : "dianjiqianwang"));
  XUI::SetButtonEffect(btn, isLq, festival_looks::kActNowEffect);
  // The rewards left are held at 0 or more: a most of 3 with 4 claimed shows 0, not -1.
  FivRich(node_t_list, "rich_hammer2", FivText("MergeServer", "DustNum2", std::max<int64_t>(most - claimed, 0)), 18);
}

void VeryQmlwMonsterRender::OnClickGoToBtn() {
  // One button has two jobs: it claims when the last flush found enough kills, otherwise it leads
  // to the monsters.
  if (isLq) {
    FivSend(GetName(), FivType::VeryQmlwMonster);
    return;
  }
  FivMapQuickButton();
}

// ------------------------------------------------------------------ registration

void RegisterInvasionPages(FestivalPageKinds& kinds) {
  // MonsterComeThreeRender goes under FarmPest, so its class name and activity type differ. The
  // two pages that send requests are registered under the type they send.
  constexpr std::string_view by = "RegisterInvasionPages";
  RegisterFestivalPage<MonsterComeRender>(kinds, FivType::MonsterCome, by);
  RegisterFestivalPage<MonsterComeTwoRender>(kinds, FivType::MonsterComeTwo, by);
  RegisterFestivalPage<MonsterComeThreeRender>(kinds, FivType::FarmPest, by);
  RegisterFestivalPage<VeryManyMonsterRender>(kinds, FivType::VeryManyMonster, by);
  RegisterFestivalPage<VeryQmlwMonsterRender>(kinds, FivType::VeryQmlwMonster, by);
}
