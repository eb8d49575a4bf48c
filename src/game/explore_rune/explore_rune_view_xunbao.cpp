// The rune hunt window's draw tab: the three draw buttons with their key-or-gold test and cost
// labels, the eleven prizes of the library with their effects, the own and world record lists
// (their lines: explore_record_lines.h) and the target reward with its claim.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore_rune/explore_rune_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// The prize effects stand behind their cells; the target's glow over its cell.
constexpr int kRunePrizeEffectZ = 1, kRunePrizeCellZ = 2, kRuneListZ = 5, kRuneTargetEffectZ = 10;

// Null while the controller is missing; the controller owns the model, so callers fetch it afresh
// and don't keep the pointer.
ExploreRuneData* RuneDrawModel() { return ExploreRuneCtrl::Instance ? ExploreRuneCtrl::Instance->data.get() : nullptr; }

// A missing role reads as 0, so OnClickDraw then counts no gold.
int64_t RuneDrawAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

int64_t RuneKeysHeld() {
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(ExploreRuneData::RuneKeyId) : 0;
}

std::string RuneText(const char* key) { return Language::Instance ? Language::Instance->Text("RuneXunBao", key) : ""; }

template <class... A>
std::string RuneFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("RuneXunBao", key, args...) : "";
}

// A record line or target row gives only an item id, so the tip gets a made-up single unbound
// item. An id of 0 or less opens nothing.
void RuneItemTip(int item_id) {
  if (!ItemTipService::Instance || item_id <= 0) return;
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", item_id}, {"num", 1}, {"is_bind", 0}}), EquipTip::FROM_NORMAL);
}

// Draw kinds count from 1 and rows from 0: kind 2 reads rows[1]. Kind 0 or a kind past the last
// row gives nullopt. The row is returned by value because the row list is a local that ends with
// this call.
std::optional<RuneCostRow> RuneCostOf(int kind) {
  ExploreRuneData* m = RuneDrawModel();
  const std::optional<std::vector<RuneCostRow>> rows = m ? m->GetExploreRuneCostCfg() : std::nullopt;
  if (!rows || kind < 1 || static_cast<size_t>(kind) > rows->size()) return std::nullopt;
  return (*rows)[static_cast<size_t>(kind) - 1];
}

// Reads a list by the 1-based cell number. With 9 entries, i = 9 gives the last one and i = 10
// gives 0, which FlushPrizeShow takes as no prize or no effect.
int32_t RuneAt(const std::vector<int32_t>& list, int i) {
  return i >= 1 && static_cast<size_t>(i) <= list.size() ? list[static_cast<size_t>(i) - 1] : 0;
}

}  // namespace

// ---- renders

ExploreRunePrizeShow::ExploreRunePrizeShow() { SetSkinStyle({.bg = ResPath::GetFCommon("item_bg_5")}); }

// A render without a line gets empty text, so a reused one doesn't keep its former entry.
void MyRuneExpRecordRender::OnFlush() {
  const ExploreRecordLine* line = data_.AsObject<ExploreRecordLine>();
  auto* rich = dynamic_cast<RichText*>(node_t_list["rich_record"].get());
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, line ? line->text : "", ExploreRuneView::kRecordFontSize);
}

AnimateSprite* ExploreRuneView::target_effect() const { return target_effect_.as<AnimateSprite>(); }

// ---- the tab

Node* ExploreRuneView::XunbaoPage() const { return GetPageNode(TabIndex::explore_rune_xunbao); }

// Builds the page's parts from the layout's placeholders. Prize cells and target cell are made
// only when absent, while the two lists are made anew on each call. Nothing here fills in model
// data; that is left to the flush methods.
void ExploreRuneView::InitXunbaoView() {
  Node* page = XunbaoPage();
  if (!page) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* line = table ? table->Get(kRecordLineLayout) : nullptr;
  // Both record lists share this recipe and differ in placeholder and line class. Without its
  // placeholder a list stays null, and its flush method then returns early.
  auto make_list = [&](const char* ph_name, ListView::RenderFactory factory) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect& r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical, std::move(factory), line);
    // The newest draws are at the end.
    list->SetJumpDirection(ListView::Bottom);
    // Every line of a split world entry carries the draw's item, so the tapped line's own data is
    // enough to open the tip.
    list->SetSelectCallBack([](BaseRender* render, int) {
      const ExploreRecordLine* l = render ? render->GetData().AsObject<ExploreRecordLine>() : nullptr;
      if (l) RuneItemTip(l->item_id);
    });
    list->AddTo(page, kRuneListZ);
    return list;
  };
  world_record_list_ = make_list("ph_rune_world_record", [] { return std::make_unique<WorldRuneRecordRender>(); });
  my_record_list_ = make_list("ph_rune_my_record", [] { return std::make_unique<MyRuneExpRecordRender>(); });

  if (prize_cells_.empty()) {
    for (int i = 1; i <= CELL_NUM; ++i) {
      auto cell = std::make_unique<ExploreRunePrizeShow>();
      // A cell whose placeholder is missing is still made, only unplaced. prize_cells_ must always
      // hold CELL_NUM entries, because FlushPrizeShow indexes it up to that number without a test.
      if (auto ph = ph_list.find("ph_rune_cell_" + std::to_string(i)); ph != ph_list.end()) {
        cell->SetContentSize(ph->second.size);
        cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      }
      cell->AddTo(page, kRunePrizeCellZ);
      cell->Flush();
      prize_cells_.push_back(std::move(cell));
    }
  }

  Node* target = XuiBaseView::GetWidget("layout_rune_target");
  if (target && !target_cell_) {
    // The placeholder may be listed under the panel's name or on its own; if neither is found, a
    // fixed spot inside the panel is used.
    auto ph = ph_list.find("layout_rune_target.ph_rune_target_cell");
    if (ph == ph_list.end()) ph = ph_list.find("ph_rune_target_cell");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(16, 8, BaseCell::kSize, BaseCell::kSize);
    target_cell_ = std::make_unique<BaseCell>();
    target_cell_->SetCellBg("");
    // The cell's own tip is switched off because OnClickTarget decides between claiming the reward
    // and showing the tip.
    target_cell_->SetIsShowTips(false);
    target_cell_->SetPosition(at.origin.x, at.origin.y);
    target_cell_->AddTo(target, 2);
    target_cell_->SetClickCallBack([this](BaseRender*) { OnClickTarget(); });
    if (Node* v = target_cell_->GetView()) {
      // The glow is made once and starts hidden; from then on FlushTargetReward only switches its
      // visibility.
      target_effect_ = RenderUnit::CreateEffect(kTargetEffect, v, {.zorder = kRuneTargetEffectZ});
      if (Node* e = target_effect_.get()) e->setVisible(false);
    }
    // Shown by the first target refresh.
    target->setVisible(false);
  }

  if (auto* tips = dynamic_cast<RichText*>(XuiBaseView::GetWidget("rich_rune_tips"))) {
    RichTextUtil::ParseRichText(tips, RuneText("RuneTips"), kRecordFontSize);
    XUI::RichTextSetCenter(tips);
  }
  // The button number is the draw kind and is captured by value, so each button keeps its own k
  // after the loop.
  for (int k = 1; k <= 3; ++k)
    if (Node* b = XuiBaseView::GetWidget("btn_rune_tanbao_" + std::to_string(k)))
      XUI::AddClickEventListener(b, [this, k] { OnClickDraw(k); });
}

// Each part tests for the nodes and data it needs, so one that can't draw doesn't hold back the
// others.
void ExploreRuneView::FlushXunbaoView() {
  FlushCost();
  FlushRuneWorldRecord();
  FlushMyRecord();
  FlushPrizeShow();
  FlushTargetReward();
}

// Clearing the containers also resets the guards: InitXunbaoView makes cells only when there are
// none, and FlushPrizeShow makes an effect only for a cell number not yet in effect_list_.
void ExploreRuneView::ReleaseXunbaoView() {
  world_record_list_.reset();
  my_record_list_.reset();
  prize_cells_.clear();
  target_cell_.reset();
  target_effect_.reset();
  effect_list_.clear();
}

// ---- draws

void ExploreRuneView::OnClickDraw(int kind) {
  // The row is read at tap time, so a tap before the cost table is available ends here and sends
  // nothing.
  const std::optional<RuneCostRow> row = RuneCostOf(kind);
  if (!row) {
    Log("[ExploreRuneView] no cost row for draw kind ", kind);
    return;
  }
  const double price = row->gold;
  const double keys = static_cast<double>(RuneKeysHeld());
  const double gold = static_cast<double>(RuneDrawAttr(OBJ_ATTR::ACTOR_GOLD));
  // A key pays a whole single draw; in the many-draw kinds it pays one draw's share.
  const double per_key = kind == 1 || row->num <= 0 ? price : price / row->num;
  // Keys and gold may be mixed. For a ten-draw kind priced 1000, a key is worth 100, so 3 keys
  // with 700 gold pass and 3 keys with 699 do not. A row with num of 0 or less takes the full
  // price per key, which avoids dividing by zero.
  if (gold + keys * per_key < price) {
    CommonFunc::ShowNotEnoughTips();
    return;
  }
  ExploreRuneCtrl* ctrl = ExploreRuneCtrl::Instance;
  // The warehouse is asked for again only when the draw request reports success.
  if (ctrl && ctrl->SendRuneXunbaoReq(kind)) ctrl->SendRuneStoreDataReq();
}

// Without the cost rows the labels and icons are left as they are. Rows past the third have no
// button and are ignored.
void ExploreRuneView::FlushCost() {
  if (!XunbaoPage()) return;
  ExploreRuneData* m = RuneDrawModel();
  const std::optional<std::vector<RuneCostRow>> rows = m ? m->GetExploreRuneCostCfg() : std::nullopt;
  if (!rows) return;
  const int64_t keys = RuneKeysHeld();
  for (size_t k = 0; k < rows->size() && k < 3; ++k) {
    const RuneCostRow& row = (*rows)[k];
    const std::string n = std::to_string(k + 1);
    // Keys are shown only when they cover the whole count: with 10 needed, 12 held reads "12/10"
    // beside the key icon, while 9 held shows the gold price and the gold icon. Mixed payment,
    // which OnClickDraw accepts, isn't shown here.
    const bool by_keys = row.item.count <= keys;
    if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_rune_need_gold_" + n)))
      l->setString(by_keys ? std::to_string(keys) + "/" + std::to_string(row.item.count) : std::to_string(row.gold));
    if (auto* img = dynamic_cast<ImageView*>(XuiBaseView::GetWidget("item_rune_yaoshi_" + n)))
      img->loadTexture(by_keys ? ResPath::GetExplore("item_yaoshi") : ResPath::GetFCommon("money_3"));
  }
}

// ---- records

std::vector<ExploreRecordLine> ExploreRuneView::WorldLines(const std::string& role_name, int item_id) {
  return ExploreWorldRecordLines(role_name, item_id, kRuneRecordTexts, kWorldLineWidth, kRecordFontSize);
}

// Rebuilds the whole list from the model. One draw may add more than one line, so line positions
// don't match record positions.
void ExploreRuneView::FlushRuneWorldRecord() {
  ExploreRuneData* m = RuneDrawModel();
  if (!world_record_list_ || !m) return;
  std::vector<ViewValue> lines;
  for (const MsgXunBaoSerRecordLine& r : m->GetRuneXunBaoRecord().world_record_list)
    for (ExploreRecordLine& l : WorldLines(r.roleName, r.item_id)) lines.push_back(ViewValue::Object(std::move(l)));
  world_record_list_->SetDataList(std::move(lines));
}

// Unlike the world list, each own record gives exactly one line, in the model's order.
void ExploreRuneView::FlushMyRecord() {
  ExploreRuneData* m = RuneDrawModel();
  if (!my_record_list_ || !m) return;
  std::vector<ViewValue> lines;
  for (const MsgXunBaoRecordLine& r : m->GetRuneXunBaoRecord().my_record_list)
    lines.push_back(ViewValue::Object(ExploreOwnRecordLine(r.item_id, kRuneRecordTexts)));
  my_record_list_->SetDataList(std::move(lines));
}

// ---- prize show

void ExploreRuneView::FlushPrizeShow() {
  Node* page = XunbaoPage();
  ExploreRuneData* m = RuneDrawModel();
  if (!page || !m || prize_cells_.empty()) return;
  const int prof = static_cast<int>(RuneDrawAttr(OBJ_ATTR::ACTOR_PROF));
  // The two lists run in parallel by cell number and may be shorter than CELL_NUM; RuneAt fills
  // the gap with 0.
  const auto [items, effects] = m->GetExploreRewardCfg(m->GetRuneLibIndex(), prof * 2);
  for (int i = 1; i <= CELL_NUM; ++i) {
    ExploreRunePrizeShow& cell = *prize_cells_[static_cast<size_t>(i) - 1];
    // A cell without a prize is cleared, or it would go on showing the previous library's item.
    if (const int32_t id = RuneAt(items, i); id > 0) cell.SetData(ExploreRewardItem{.item_id = id, .num = 1, .is_bind = 0});
    else cell.ClearData();
    // A cell's effect is made once and kept until the release, across library changes too.
    const int32_t effect = RuneAt(effects, i);
    auto ph = ph_list.find("ph_rune_cell_" + std::to_string(i));
    if (effect <= 0 || effect_list_.count(i) || ph == ph_list.end()) continue;
    const Rect& r = ph->second;
    // The effect is placed at the middle of the cell's placeholder: origin 100 and width 80 give x
    // = 140. It hangs on the page, not on the cell, so that it can lie behind it.
    effect_list_[i] = RenderUnit::CreateEffect(
        effect, page, {.zorder = kRunePrizeEffectZ, .x = r.origin.x + r.size.width / 2, .y = r.origin.y + r.size.height / 2});
  }
}

// ---- target reward

void ExploreRuneView::FlushTargetReward() {
  Node* panel = XuiBaseView::GetWidget("layout_rune_target");
  ExploreRuneData* m = RuneDrawModel();
  if (!XunbaoPage() || !panel || !target_cell_ || !m) return;
  const std::optional<std::vector<RuneTimesAward>> rows = m->GetExploreTargetRewardCfg();
  // The flag is shared with OnClickTarget, so whichever of the two meets the missing rows first
  // writes the only log line.
  if (!rows || rows->empty()) {
    if (!no_target_logged_) Log("[ExploreRuneView] no target rewards: the target panel stays hidden");
    no_target_logged_ = true;
    return;
  }
  // InitXunbaoView hid the panel; it appears here once there are rows to show.
  panel->setVisible(true);
  const ExploreRuneData::CurReward cur = m->GetCurExpRuneReward();
  const bool received = m->GetIsGetReward(cur.stage);
  const int total = m->GetRuneTotalTimes();
  if (auto* count = dynamic_cast<RichText*>(XuiBaseView::GetWidget("rich_rune_finish_times"))) {
    RichTextUtil::ParseRichText(count, RuneFormat("RuneFinishTimes", cur.target), kRecordFontSize);
    XUI::RichTextSetCenter(count);
  }
  const AwardEntry& award = cur.reward_data.item;
  // A row without a bind value counts as unbound. A row without an item id empties the cell.
  if (award.id > 0) target_cell_->SetData(ExploreRewardItem{.item_id = award.id, .num = award.count, .is_bind = award.bind.value_or(0)});
  else target_cell_->ClearData();
  // The glow and the stamp exclude each other. With a target of 50, the glow is off at 49 draws
  // and on at 50, and once the stage is received it goes out and the stamp shows.
  if (Node* e = target_effect_.get()) e->setVisible(cur.target <= total && !received);
  if (Node* stamp = XuiBaseView::GetWidget("img_receive")) stamp->setVisible(received);
  if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_rune_total_times"))) l->setString(RuneFormat("RuneTotalTimes", total));
}

// Uses the same condition as the glow: a glowing cell sends the claim for its stage, otherwise the
// tap shows the reward's item tip. The display isn't changed here; it follows the next target
// refresh.
void ExploreRuneView::OnClickTarget() {
  ExploreRuneData* m = RuneDrawModel();
  if (!m) return;
  const std::optional<std::vector<RuneTimesAward>> rows = m->GetExploreTargetRewardCfg();
  if (!rows || rows->empty()) {
    if (!no_target_logged_) Log("[ExploreRuneView] no target rewards: nothing to claim");
    no_target_logged_ = true;
    return;
  }
  const ExploreRuneData::CurReward cur = m->GetCurExpRuneReward();
  const bool received = m->GetIsGetReward(cur.stage);
  if (cur.target <= m->GetRuneTotalTimes() && !received) {
    if (ExploreRuneCtrl::Instance) ExploreRuneCtrl::Instance->SendRuneRewardReq(cur.stage);
    return;
  }
  RuneItemTip(cur.reward_data.item.id);
}
