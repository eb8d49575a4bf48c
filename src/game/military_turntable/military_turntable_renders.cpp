#include "game/military_turntable/military_turntable_renders.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace military_turntable {

int DisplayItem(int32_t type, int32_t id) {
  const int item = type != 0 ? ItemData::GetVirtualItemId(type).value_or(0) : id;
  return item > 0 && ItemData::Config(item) ? item : kStandInItem;
}

std::string TaskDesc(const MilitaryTurntableTaskRow& row, int position) {
  const int32_t target = row.nTargetVal;
  switch (position) {
    case 1:
    case 3: return FormatText(row.sDesc, target);
    case 6:
    case 7: return FormatText(row.sDesc, target, std::min(row.nCurFinish, target), target);
    default: return row.sDesc;
  }
}

std::string TaskResult(const MilitaryTurntableTaskRow& row) {
  if (!Language::Instance) return {};
  if (row.nStatus == 1) return Language::Instance->Text("MilitaryTurntable", "Finish");
  if (!row.tReward) return {};
  return Language::Instance->Format("MilitaryTurntable", "ConsumeItem", DisplayItem(row.tReward->type, row.tReward->id),
                                    row.tReward->count);
}

}  // namespace military_turntable

namespace {
constexpr float kTurntableRowFont = 18;
constexpr Color3B kTurntableDescColor{0xff, 0xf7, 0xd8};
// The node the widget kit's button highlight is made as (drawn at the gift button's scale).
constexpr const char* kButtonEffectNode = "__xui_button_effect";
}  // namespace

// ---------------------------------------------------------------------------------- gift

MilitaryRewardRender::MilitaryRewardRender(ClaimFn on_claim) : on_claim_(std::move(on_claim)) {}
MilitaryRewardRender::~MilitaryRewardRender() = default;

Node* MilitaryRewardRender::claim_button() const {
  auto it = node_t_list.find("btn_gift_get");
  return it == node_t_list.end() ? nullptr : it->second.get();
}

Node* MilitaryRewardRender::claimed_mark() const {
  auto it = node_t_list.find("img_gift_got");
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void MilitaryRewardRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto ph = ph_list.find("ph_gift_cell");
  cell_ = std::make_unique<BaseCell>();
  if (ph != ph_list.end()) {
    cell_->SetContentSize(ph->second.size);
    cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  }
  cell_->AddTo(v, 1);
  XUI::AddClickEventListener(claim_button(), [this] {
    // A cell without a gift has nothing to claim.
    const MilitaryTurntableGift* gift = GetGift();
    if (gift && on_claim_) on_claim_(*gift);
  }, true);
}

void MilitaryRewardRender::OnFlush() {
  const MilitaryTurntableGift* gift = GetGift();
  if (!gift) return;
  if (cell_) {
    if (gift->awards.empty()) {
      cell_->ClearData();
    } else {
      const AwardEntry& a = gift->awards.front();
      cell_->SetData(ViewValue::Map({{"item_id", military_turntable::DisplayItem(a.type, a.id)},
                                     {"num", a.count},
                                     {"is_bind", a.bind.value_or(0)}}));
    }
  }
  if (auto it = node_t_list.find("lbl_gift_count"); it != node_t_list.end())
    if (auto* l = dynamic_cast<Label*>(it->second.get()))
      l->setString(Language::Instance ? Language::Instance->Format("MilitaryTurntable", "GiftCount", gift->count) : "");
  const bool claimed = gift->status == 1;
  const int32_t total = MilitaryTurntableData::Instance ? MilitaryTurntableData::Instance->GetTotalTimes() : 0;
  const bool claimable = !claimed && gift->count <= total;
  if (Node* b = claim_button()) {
    XUI::SetButtonEnabled(b, !claimed);
    XUI::SetButtonEffect(b, claimable, kHighlightEffect);
    if (Node* effect = b->getChildByName(kButtonEffectNode)) effect->setScale(kHighlightScale);
  }
  if (Node* mark = claimed_mark()) mark->setVisible(claimed);
}

// ---------------------------------------------------------------------------------- task

RichText* SourceItemReander::desc() const {
  auto it = node_t_list.find("rich_task_desc");
  return it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
}

RichText* SourceItemReander::result() const {
  auto it = node_t_list.find("rich_task_result");
  return it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
}

void SourceItemReander::OnFlush() {
  const auto* line = data_.AsObject<MilitaryTurntableTaskLine>();
  if (!line) return;
  if (RichText* d = desc()) RichTextUtil::ParseRichText(d, military_turntable::TaskDesc(line->row, line->position), kTurntableRowFont, kTurntableDescColor);
  if (RichText* r = result()) {
    // Right-aligned: the text ends at the box's right edge.
    auto it = ph_list.find("ph_task_result_box");
    RichTextUtil::ParseRichText(r, military_turntable::TaskResult(line->row), kTurntableRowFont, kTurntableDescColor);
    r->formatText();
    if (it != ph_list.end()) {
      const Rect box = it->second;
      r->setPosition(box.origin.x + std::max(0.0f, box.size.width - r->getTextWidth()), box.origin.y);
    }
  }
}
