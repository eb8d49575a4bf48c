/*
 * Shows the worn golden-body pieces in a short-lived pop-up and marks the one that just changed.
 * Loading builds the cells and starts a repeating timer, opening resets the count and refills the
 * cells, and a flush moves the mark. The timer belongs to the loaded layout rather than to one
 * opening, so it keeps running while the pop-up is closed and stops at release or destruction.
 */
#include "game/golden_body/golden_body_tips_view.h"

#include <utility>

#include "game/bag/equip_data.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/golden_body/golden_body_data.h"
#include "game/golden_body/golden_body_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"

void GoldenBodyTipsCell::SetQualityEffect(int effect_id) {
  effect_id_ = effect_id > 0 ? effect_id : 0;
  Layout* view = GetView();
  if (!view) return;
  // The sprite is made on the first real effect and then reused; an id of 0 only hides it, and a
  // cell never marked has none.
  if (effect_id_ > 0 && !effect_) {
    auto eff = AnimateSprite::create();
    const Size s = view->getContentSize();
    eff->setPosition(s.width / 2, s.height / 2);
    effect_ = NodeRef(view->addChild(std::move(eff), 6));
  }
  auto* eff = effect_.as<AnimateSprite>();
  if (!eff) return;
  if (effect_id_ > 0) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id_);
    // Setting the animation only when the sheet differs lets a repeated mark with the same effect
    // keep playing.
    if (eff->GetSheet() != res.path) eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kEffectFrameTime);
  }
  eff->setVisible(effect_id_ > 0);
}

GoldenBodyTipsView::GoldenBodyTipsView() : XuiBaseView(ViewName::GoldenBodyTips) {
  texture_path_list = {"res/xui/f_golden_body.png"};
  config_tab = {{kLayout, 2, {0}}};
  is_any_click_close = true;
  zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT + 1;
  Instance = this;
}

GoldenBodyTipsView::~GoldenBodyTipsView() {
  // The timer callback captures this, so it is cancelled before teardown; the exchange leaves 0
  // behind, which makes a second cancel harmless and lets a later load start a new timer.
  GlobalTimerQuest::CancelQuest(std::exchange(timer_, 0));
  DeleteMe();
  Instance = nullptr;
}

GoldenBodyTipsCell* GoldenBodyTipsView::GetCell(int k) const {
  return k >= 0 && static_cast<size_t>(k) < cells_.size() ? cells_[static_cast<size_t>(k)].get() : nullptr;
}

void GoldenBodyTipsView::LoadCallBack(int, int) {
  // A repeated load must not add a second set of cells; release empties the list, so the next load
  // builds again.
  if (!cells_.empty()) return;
  Node* page = GetWidget("layout_golden_body_tips");
  if (!page) return;
  for (int k = 0; k < GoldenBodyView::kSlotCount; ++k) {
    auto cell = std::make_unique<GoldenBodyTipsCell>();
    // The cell carries the equipment position as its index, while its place in cells_ stays k,
    // from 0.
    cell->SetIndex(GoldenBodyData::kFirstPos + k);
    cell->SetIsShowTips(false);
    const Rect r = PlaceholderRect(("ph_equip_ti_cell_" + std::to_string(k)).c_str(), Rect(0, 0, 0, 0));
    cell->SetPosition(r.origin.x, r.origin.y);
    cell->SetSkinStyle(GoldenBodyView::SlotSkin(k));
    cell->AddTo(page, kCellZ);
    cells_.push_back(std::move(cell));
  }
  FillCells();
  if (!timer_) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

void GoldenBodyTipsView::OpenCallBack() {
  // The count is reset here, not in the flush, so only an opening gives the full time.
  countdown_ = kCountdown;
  FillCells();
}

void GoldenBodyTipsView::OnFlush(const XuiFlushParam& param_t, int) {
  if (auto it = param_t.find("EquipDataChange"); it != param_t.end())
    MarkPosition(static_cast<int>(it->second["position"].AsInt(-1)));
}

void GoldenBodyTipsView::ReleaseCallBack() {
  GlobalTimerQuest::CancelQuest(std::exchange(timer_, 0));
  cells_.clear();
}

void GoldenBodyTipsView::FillCells() {
  const EquipData* equip = EquipData::Instance;
  for (size_t k = 0; k < cells_.size(); ++k) {
    const ItemRecord* worn = equip ? equip->GetGridData(GoldenBodyData::kFirstPos + static_cast<int>(k)) : nullptr;
    if (worn) cells_[k]->SetData(*worn);
    else cells_[k]->ClearData();
  }
}

// The count runs 3, 2, 1 and closes on the third tick. The timer is not restarted by an opening,
// so the first tick can come less than a second after it.
void GoldenBodyTipsView::OnTick() {
  if (!IsOpen()) return;
  if (--countdown_ <= 0) Close();
}

void GoldenBodyTipsView::MarkPosition(int position) {
  // Old marks go first, even when the position turns out invalid, so a flush whose position reads
  // as -1 leaves no cell marked.
  for (auto& cell : cells_) cell->SetQualityEffect(0);
  if (!GoldenBodyData::IsGoldenBodyPos(position)) return;
  GoldenBodyTipsCell* cell = GetCell(position - GoldenBodyData::kFirstPos);
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(position) : nullptr;
  if (!cell || !worn) return;
  // The selection is read before the new data is set and put back afterwards, so marking a cell
  // does not change it.
  const bool selected = cell->IsSelect();
  cell->SetData(*worn);
  cell->SetQualityEffect(kMarkEffect);
  cell->SetSelect(selected);
}
