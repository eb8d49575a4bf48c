// The treasure hunt window's draw tab: the three draw buttons with their key-or-gold test and
// cost labels, the prize board with its effects, the count-award row and its bar, the own and
// server-wide record lists (their lines: explore_record_lines.h), and the renders of the row and
// the lines.
#include <algorithm>

#include "base/log.h"
#include "config/server/dmkj_table.h"
#include "config/tables/client_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_record_lines.h"
#include "game/explore/explore_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The prize effects stand behind their cells.
constexpr int kPrizeEffectZ = 1, kPrizeCellZ = 2;

// Null until the controller exists, which is why callers test the result before reading counts or
// records. The controller owns the model, so the raw pointer is fetched again on each use and not
// stored.
ExploreData* DrawModel() { return ExploreCtrl::Instance ? ExploreCtrl::Instance->data.get() : nullptr; }

// Gives 0 while there is no role data, so gold then counts as none.
int64_t DrawAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Counts the draw key item in the bag. The affordability test, the cost labels and the keys-held
// text all read this one count.
int64_t KeysHeld() {
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(ExploreView::kKeyItem) : 0;
}

std::string HuntText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}

template <class... A>
std::string HuntFormat(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : "";
}

// An id of 0 or less gives null without a lookup. An award node with no first item therefore takes
// the same path as an item without a config, and its icon is hidden.
const ItemConfigRecord* ItemConfig(int item_id) {
  return ItemData::Instance && item_id > 0 ? ItemData::Instance->GetItemConfig(item_id) : nullptr;
}

// The tip gets a made-up single unbound item, because the records and award nodes that open it
// know only an item id.
void OpenItemTip(int item_id, int from) {
  if (!ItemTipService::Instance || item_id <= 0) return;
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", item_id}, {"num", 1}, {"is_bind", 0}}), from);
}

// The result points into the table behind cfg, so the caller must hold its shared_ptr for as long
// as it reads the awards. Null when there is no table or no model.
const std::vector<DmkjCountAward>* CountAwards(const DmkjTable* cfg) {
  ExploreData* m = DrawModel();
  return cfg && m ? DmkjOfLib(cfg->countAward, m->GetLibIndex()) : nullptr;
}

// The profession's prize ids (list 2p - 1) or effect ids (list 2p) of the current library.
const std::vector<int32_t>* PrizeList(const DmkjTable* cfg, bool effects) {
  // Two lookups: first the current library, then the profession's list in it. Profession 2 reads
  // list 3 for prizes and list 4 for effects. The pointer stays inside the table, so the caller
  // keeps the table alive.
  ExploreData* m = DrawModel();
  const std::vector<std::vector<int32_t>>* lib = cfg && m ? DmkjOfLib(cfg->clientShow, m->GetLibIndex()) : nullptr;
  if (!lib) return nullptr;
  const int prof = static_cast<int>(DrawAttr(OBJ_ATTR::ACTOR_PROF));
  return DmkjOfLib(*lib, 2 * prof - (effects ? 0 : 1));
}

// Reads a list by a position counted from 1. A null list or a position outside it gives 0, which
// FlushPrizeBoard takes as an empty slot, so a list shorter than the board needs no special case.
int32_t At(const std::vector<int32_t>* list, int i) {
  return list && i >= 1 && static_cast<size_t>(i) <= list->size() ? (*list)[static_cast<size_t>(i) - 1] : 0;
}

}  // namespace

// ---- renders

void MyExploreRecordRender::OnFlush() {
  const ExploreRecordLine* line = data_.AsObject<ExploreRecordLine>();
  auto* rich = dynamic_cast<RichText*>(node_t_list["rich_record"].get());
  if (!rich) return;
  // Without line data the text is set empty, so nothing from an earlier line stays on screen.
  RichTextUtil::ParseRichText(rich, line ? line->text : "", ExploreView::kRecordFontSize);
}

AnimateSprite* XunbaoNumAward::highlight() const { return effect_.as<AnimateSprite>(); }

void XunbaoNumAward::CreateChild() {
  BaseRender::CreateChild();
  if (Node* bg = node_t_list["img_bg"].get()) XUI::AddClickEventListener(bg, [this] { OnClickBg(); });
}

// Works out the node's look from the model on each flush. With a need of 50 and 60 draws made, an
// unclaimed award is lit; once its state reads 1, the highlight goes and the claimed mark shows.
void XunbaoNumAward::OnFlush() {
  const ExploreNumAwardShow* show = data_.AsObject<ExploreNumAwardShow>();
  ExploreData* m = DrawModel();
  if (auto* num = dynamic_cast<Label*>(node_t_list["lab_num"].get())) num->setString(show ? std::to_string(show->needCount) : "");
  const ItemConfigRecord* cfg = show ? ItemConfig(show->award_id) : nullptr;
  if (auto* icon = dynamic_cast<ImageView*>(node_t_list["img_icon"].get())) {
    // Hidden when there is no item config, otherwise the node would keep the picture of the award
    // it showed before.
    icon->setVisible(cfg != nullptr);
    if (cfg) icon->loadTexture(ResPath::GetItem(cfg->icon));
  }
  const bool claimed = show && m && m->GetXunbaoCountAwardState(show->index) == 1;
  const bool reached = show && m && m->GetXunbaoCount() >= show->needCount;
  if (Node* flag = node_t_list["img_flag"].get()) flag->setVisible(claimed);
  const bool lit = reached && !claimed;
  // The effect changes only when the lit state does. Repeated flushes of a lit node keep the
  // running animation instead of stacking a second one on the background.
  if (lit && !effect_) {
    if (Node* bg = node_t_list["img_bg"].get())
      effect_ = RenderUnit::CreateEffect(MainuiActIconEffect(), bg, {.zorder = 10, .frame_time = kEffectFrameTime});
  } else if (!lit && effect_) {
    // The node is taken off its parent before the reference is dropped, since afterwards there
    // would be no handle left to remove it by.
    if (Node* e = effect_.get()) e->removeFromParent();
    effect_.reset();
  }
}

void XunbaoNumAward::OnClickBg() {
  const ExploreNumAwardShow* show = data_.AsObject<ExploreNumAwardShow>();
  ExploreData* m = DrawModel();
  if (!show || !m) return;
  // The same need test as in OnFlush, made again at the tap so that it uses the current draw
  // count. The index sent counts from 1 within the library's awards.
  if (m->GetXunbaoCount() >= show->needCount) {
    ExploreCtrl::CSGetExploreAward(show->index);
    return;
  }
  OpenItemTip(show->award_id, EquipTip::FROM_NORMAL);
}

// ---- the tab

Node* ExploreView::MainPage() const { return GetPageNode(TabIndex::explore_main); }

// Runs once the page exists: it wires the buttons and creates the bar, the award row, the board
// and both lists. Values that change come later through FlushMainView. A widget or placeholder
// absent from the layout is skipped, so the flush methods test for null.
void ExploreView::InitMainView() {
  Node* page = MainPage();
  if (!page) return;
  if (auto* bar = dynamic_cast<LoadingBar*>(XuiBaseView::GetWidget("prog9_jd"))) {
    jd_progress_ = std::make_unique<ProgressBar>();
    jd_progress_->SetView(bar);
    // Shows an empty bar until FlushProgress sets the real percentage.
    jd_progress_->SetPercent(0);
  }
  CreateAwardRow();
  for (int k = 1; k <= 3; ++k)
    if (Node* b = XuiBaseView::GetWidget("btn_tanbao_" + std::to_string(k))) XUI::AddClickEventListener(b, [this, k] { OnClickDraw(k); });
  if (Node* jf = XuiBaseView::GetWidget("img_xbjf"))
    XUI::AddClickEventListener(jf, [this] {
      // The jump goes through the strip, so its selection moves with the page. Before the strip
      // exists the tap does nothing.
      if (tabbar_) tabbar_->SelectIndex(TabIndex::explore_change);
    });
  if (Node* boss = XuiBaseView::GetWidget("img_xbboss"))
    XUI::AddClickEventListener(boss, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Boss, TabIndex::Of("boss_treasure"));
    });
  if (Node* rules = XuiBaseView::GetWidget("wenhao_xb"))
    XUI::AddClickEventListener(rules, [] {
      if (DescTipService::Instance) DescTipService::Instance->SetContent(HuntText("Explore", "Explore_d"), HuntText("Explore", "Explore_t"));
    });
  if (auto* tips = dynamic_cast<RichText*>(XuiBaseView::GetWidget("rich_xb_tips")))
    RichTextUtil::ParseRichText(tips, HuntText("XunBao", "Tips"), kRecordFontSize);
  CreatePrizeCells();
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* line = table ? table->Get(kRecordLineLayout) : nullptr;
  // Both lists share this setup and differ in placeholder and render. A missing placeholder gives
  // a null list, which FlushMyRecord and FlushWorldRecord accept.
  auto make_list = [&](const char* ph_name, ListView::RenderFactory factory) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect& r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical, std::move(factory), line);
    list->SetJumpDirection(ListView::Bottom);
    list->SetSelectCallBack([](BaseRender* render, int) {
      const ExploreRecordLine* l = render ? render->GetData().AsObject<ExploreRecordLine>() : nullptr;
      if (l) OpenItemTip(l->item_id, EquipTip::FROM_NORMAL);
    });
    list->AddTo(page, 5);
    return list;
  };
  myself_record_list_ = make_list("ph_my_record", [] { return std::make_unique<MyExploreRecordRender>(); });
  world_record_list_ = make_list("ph_world_record", [] { return std::make_unique<WorldRecordRender>(); });
}

// The progress bar and the two count texts have no call of their own here, because FlushAwardRow
// ends with FlushProgress.
void ExploreView::FlushMainView() {
  FlushCost();
  FlushMyRecord();
  FlushWorldRecord();
  FlushPrizeBoard();
  FlushAwardRow();
}

// Clearing the containers also rearms the setup: CreatePrizeCells does nothing while cells exist,
// and FlushPrizeBoard skips slots found in effect_list_, so leftovers would leave a rebuilt page
// without cells or effects.
void ExploreView::ReleaseMainView() {
  myself_record_list_.reset();
  world_record_list_.reset();
  treasure_cell_list_.clear();
  awardAry_.clear();
  jd_progress_.reset();
  effect_list_.clear();
}

// ---- draws

void ExploreView::OnClickDraw(int kind) {
  // The local shared_ptr keeps the table alive while row points into it.
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  const DmkjCostRow* row = cfg ? DmkjCost(*cfg, kind) : nullptr;
  if (!row) {
    Log("[ExploreView] no cost row for draw kind ", kind);
    return;
  }
  // Counted in double, because a key's share of a many-draw price need not be a whole number.
  const double keys = static_cast<double>(KeysHeld());
  const double gold = static_cast<double>(DrawAttr(OBJ_ATTR::ACTOR_GOLD));
  // One key pays a whole kind-1 draw; for the many-draw kinds a key pays one draw's share.
  const double per_key = kind == 1 || row->num <= 0 ? row->gold : static_cast<double>(row->gold) / row->num;
  // Keys and gold may be mixed. If 10 draws cost 1000 gold, a key is worth 100, so 3 keys with 700
  // gold reach 1000 and pass, while 3 keys with 699 gold show the notice and send nothing.
  if (gold + keys * per_key < row->gold) {
    CommonFunc::ShowNotEnoughTips();
    return;
  }
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendXunbaoReq(kind);
}

void ExploreView::FlushCost() {
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  if (!cfg) return;
  const int64_t keys = KeysHeld();
  for (size_t k = 0; k < cfg->cost.size() && k < 3; ++k) {
    const DmkjCostRow& row = cfg->cost[k];
    const std::string n = std::to_string(k + 1);
    // A label shows either keys or gold, never a mix. With 12 keys and 10 needed it reads "12/10"
    // beside the key picture; with 9 keys it shows the full gold price beside the money picture,
    // even though OnClickDraw counts those 9 keys.
    const bool by_keys = keys >= row.item.count;
    if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_need_gold_" + n)))
      l->setString(by_keys ? std::to_string(keys) + "/" + std::to_string(row.item.count) : std::to_string(row.gold));
    if (auto* img = dynamic_cast<ImageView*>(XuiBaseView::GetWidget("item_yaoshi_" + n)))
      img->loadTexture(by_keys ? ResPath::GetExplore("item_yaoshi") : ResPath::GetFCommon("money_3"));
  }
}

// ---- prize board

void ExploreView::CreatePrizeCells() {
  Node* page = MainPage();
  // The second test makes a repeated call harmless: cells already on the board are kept.
  if (!page || !treasure_cell_list_.empty()) return;
  for (int i = 1; i <= kPrizeCells; ++i) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(i));
    // A cell is made and stored even when its placeholder is missing. The list therefore holds
    // exactly kPrizeCells entries, which FlushPrizeBoard relies on when it indexes by slot number.
    auto cell = std::make_unique<ExplorePrizeShow>();
    cell->SetSkinStyle({.bg = ResPath::GetFCommon("item_bg13")});
    if (ph != ph_list.end()) {
      cell->SetContentSize(ph->second.size);
      cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    }
    cell->AddTo(page, kPrizeCellZ);
    cell->Flush();
    treasure_cell_list_.push_back(std::move(cell));
  }
}

void ExploreView::FlushPrizeBoard() {
  Node* page = MainPage();
  if (!page || treasure_cell_list_.empty()) return;
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  const std::vector<int32_t>* items = PrizeList(cfg.get(), false);
  const std::vector<int32_t>* effects = PrizeList(cfg.get(), true);
  for (int i = 1; i <= kPrizeCells; ++i) {
    ExplorePrizeShow& cell = *treasure_cell_list_[static_cast<size_t>(i) - 1];
    const int32_t id = At(items, i);
    if (id > 0) {
      MsgExploreItemRecord shown;
      shown.item_id = id;
      shown.num = 1;
      shown.is_bind = 0;
      cell.SetData(shown);
    } else {
      // Needed when the new library has fewer prizes than the last one, whose items would
      // otherwise stay in the spare slots.
      cell.ClearData();
    }
    // Each slot's effect is made the first time the slot is drawn and kept until the release.
    if (effect_list_.count(i)) continue;
    const int32_t effect = At(effects, i);
    auto ph = ph_list.find("ph_cell_" + std::to_string(i));
    // A slot passed over here is not entered in the map, so a later flush looks for its effect
    // again.
    if (effect <= 0 || ph == ph_list.end()) continue;
    const Rect& r = ph->second;
    // Placed by the middle of the placeholder: with an origin x of 40 and a width of 80, the
    // effect stands at x 80.
    effect_list_[i] = RenderUnit::CreateEffect(effect, page,
                                               {.zorder = kPrizeEffectZ, .x = r.origin.x + r.size.width / 2, .y = r.origin.y + r.size.height / 2});
  }
}

// ---- count awards

float ExploreView::CountAwardPercent(const std::vector<int>& needs, int count) {
  const size_t n = needs.size();
  // The bar spans the gaps between needs, so fewer than two needs leave nothing to fill, and the
  // division by n - 1 below cannot be by zero.
  if (n < 2) return 0;
  double sum = 0;
  for (size_t i = 1; i < n; ++i) {
    const int lo = needs[i - 1], hi = needs[i];
    // Each gap takes an equal part of the bar, however many draws it covers. For needs 10, 50, 100
    // a count of 30 fills half of the first gap, giving 25 percent; a count of 75 gives 1 + 0.5 of
    // two gaps, or 75 percent. At 10 or below the bar is empty.
    if (count >= hi) sum += 1;
    else if (count > lo && hi > lo) sum += static_cast<double>(count - lo) / (hi - lo);
  }
  return static_cast<float>(100.0 * sum / static_cast<double>(n - 1));
}

void ExploreView::CreateAwardRow() {
  Node* page = MainPage();
  // Cleared before the checks, so a library without awards ends with an empty row and not with the
  // previous library's nodes.
  awardAry_.clear();
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  const std::vector<DmkjCountAward>* awards = CountAwards(cfg.get());
  auto ph0 = ph_list.find("ph_award");
  if (!page || !awards || ph0 == ph_list.end()) return;
  auto ph1 = ph_list.find("ph_award_end");
  const float x0 = ph0->second.origin.x, y = ph0->second.origin.y;
  const float x1 = ph1 != ph_list.end() ? ph1->second.origin.x : x0;
  const size_t n = awards->size();
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* layout = table ? table->Get(kNumAwardLayout) : nullptr;
  for (size_t i = 0; i < n; ++i) {
    auto node = std::make_unique<XunbaoNumAward>();
    if (layout) node->SetUiConfig(*layout);
    // Spreads the nodes evenly between the two placeholders: from 100 to 500, five awards stand at
    // 100, 200, 300, 400 and 500. A single award stays at the start, which also avoids dividing by
    // zero.
    const float x = n > 1 ? x0 + static_cast<float>(i) * (x1 - x0) / static_cast<float>(n - 1) : x0;
    node->SetPosition(x, y);
    node->SetIndex(static_cast<int>(i) + 1);
    node->AddTo(page, 6);
    awardAry_.push_back(std::move(node));
  }
}

void ExploreView::FlushAwardRow() {
  if (!MainPage()) return;
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  const std::vector<DmkjCountAward>* awards = CountAwards(cfg.get());
  const size_t n = awards ? awards->size() : 0;
  // Another library with another number of awards: the row is laid out for it again.
  if (n != awardAry_.size()) CreateAwardRow();
  // Bounded by both sizes, because CreateAwardRow can leave the row empty when the placeholder is
  // missing.
  for (size_t i = 0; i < awardAry_.size() && i < n; ++i) {
    const DmkjCountAward& row = (*awards)[i];
    // The index set here is the one the node later uses to read the claimed state and to send the
    // claim.
    ExploreNumAwardShow show{.index = static_cast<int>(i) + 1, .needCount = row.needCount};
    if (!row.awards.empty()) {
      show.award_id = row.awards.front().id;
      show.award_count = static_cast<int>(row.awards.front().count);
    }
    awardAry_[i]->SetData(ViewValue::Object(show));
  }
  FlushProgress();
}

void ExploreView::FlushProgress() {
  ExploreData* m = DrawModel();
  const int count = m ? m->GetXunbaoCount() : 0;
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  std::vector<int> needs;
  if (const std::vector<DmkjCountAward>* awards = CountAwards(cfg.get()))
    for (const DmkjCountAward& a : *awards) needs.push_back(a.needCount);
  // With no awards the needs are empty and the bar goes to 0.
  if (jd_progress_) jd_progress_->SetPercent(CountAwardPercent(needs, count));
  if (auto* l = dynamic_cast<RichText*>(XuiBaseView::GetWidget("rich_xb_count")))
    RichTextUtil::ParseRichText(l, HuntFormat("Explore", "xb_count", count), kRecordFontSize);
  const int64_t keys = KeysHeld();
  // The count is drawn green while at least one key is held and red at zero.
  if (auto* l = dynamic_cast<RichText*>(XuiBaseView::GetWidget("rich_yongyou")))
    RichTextUtil::ParseRichText(l, HuntFormat("Explore", "yongyou_ys", kKeyItem, keys > 0 ? "36ff00" : "ff0000", keys), kRecordFontSize);
}

// ---- records

std::string ExploreView::GradeText(const ItemConfigRecord& cfg) { return ExploreRecordGrade(cfg, kXunBaoRecordTexts); }

// The split is measured at the same font size the render draws with. Changing one without the
// other would make lines overflow or break too early.
std::vector<ExploreRecordLine> ExploreView::WorldLines(const std::string& role_name, int item_id) {
  return ExploreWorldRecordLines(role_name, item_id, kXunBaoRecordTexts, kWorldLineWidth, kRecordFontSize);
}

void ExploreView::FlushMyRecord() {
  ExploreData* m = DrawModel();
  if (!myself_record_list_ || !m) return;
  std::vector<ViewValue> lines;
  for (const MsgXunBaoRecordLine& r : m->GetXunBaoRecord().my_record_list)
    lines.push_back(ViewValue::Object(ExploreOwnRecordLine(r.item_id, kXunBaoRecordTexts)));
  myself_record_list_->SetDataList(std::move(lines));
}

void ExploreView::FlushWorldRecord() {
  ExploreData* m = DrawModel();
  if (!world_record_list_ || !m) return;
  std::vector<ViewValue> lines;
  // One record can add several list rows, or none when its item has no config, so list positions
  // do not match record positions.
  for (const MsgXunBaoSerRecordLine& r : m->GetXunBaoRecord().world_record_list)
    for (ExploreRecordLine& line : WorldLines(r.roleName, r.item_id)) lines.push_back(ViewValue::Object(std::move(line)));
  world_record_list_->SetDataList(std::move(lines));
}
