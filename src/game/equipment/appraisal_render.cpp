/*
 * Builds the child nodes of four list cells once, then refreshes them from the data given to each
 * cell. CreateChild hangs the nodes on the cell's layout and keeps node references, and the flush
 * methods write through those references, so a flush before creation or after a node is gone does
 * nothing. The two cells with a select frame share one helper that makes it, and selection changes
 * merely toggle its visibility.
 */
#include "game/equipment/appraisal_render.h"

#include <string>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
// The red dot sits at 999 and the select frame one below it at 998, so a selected cell's frame
// never covers its dot.
constexpr int kTopZ = 999;
constexpr float kRuleFont = 16;
constexpr float kNameFont = 18;
constexpr float kRowW = 300, kRowH = 60;
constexpr float kRuleW = 380, kRuleH = 26;
// The nine-slice select frame above a cell; null (with the log line) when it cannot be made.
NodeRef MakeSelectFrame(Layout* v) {
  if (!v) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return NodeRef();
  }
  const Size s = v->getContentSize();
  auto frame = XUI::CreateImageViewScale9(0, 0, s.width, s.height, ResPath::GetCommon("img9_120"), Rect(10, 10, 10, 10));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return NodeRef();
  }
  frame->setName("select_effect");
  return NodeRef(v->addChild(std::move(frame), kTopZ - 1));
}

}  // namespace

void AppraisalListRender::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  // The check on remind_ keeps a repeated call from stacking a second dot on the same layout.
  if (!v || remind_) return;
  const Size s = v->getContentSize();
  auto dot = XUI::CreateImageView(s.width - 12, s.height - 12, ResPath::GetFCommon("remind_bg_1"));
  dot->setVisible(false);
  remind_ = v->addChild(std::move(dot), kTopZ);
}

void AppraisalListRender::CreateSelectEffect() {
  if (!frame_) frame_ = MakeSelectFrame(GetView());  // made once; later selections show and hide it
}

void AppraisalListRender::OnSelectChange(bool is_select) {
  if (Node* f = frame_.get()) f->setVisible(is_select);
}

void AppraisalListRender::FlushCallBack() {
  Node* dot = remind_.get();
  if (!dot) return;
  dot->setVisible(EquipmentData::GetEquipIsAppraisalByEquipIndex(GetIndex()) == 2 &&
                  EquipmentData::GetIsHaveAppraisalItem());
}

void AppraisalConsumeListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v || cell_) return;
  // A row that comes without a width gets the default size first; a size already set by the list
  // is kept.
  if (v->getContentSize().width <= 0) v->setContentSize(Size(kRowW, kRowH));
  v->setScale(kScale);
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  cell_->SetPosition(0, 0);
  cell_->AddTo(v);
  if (Layout* cv = cell_->GetView()) cv->setTouchEnabled(false);
  // The name starts 10 past the cell and gives up the same amount of width, so its right edge
  // lands exactly on kRowW.
  auto name = XUI::CreateText(BaseCell::kSize + 10, 0, kRowW - BaseCell::kSize - 10, kRowH, TextHAlign::Left, "", kNameFont);
  name->setName("txt_appr_item_name");
  name_ = v->addChild(std::move(name));
}

void AppraisalConsumeListRender::OnFlush() {
  const AppraisalChoiceEntry* e = data_.AsObject<AppraisalChoiceEntry>();
  if (!e || !cell_) return;
  cell_->SetData(*e);
  const ItemConfigRecord* config = ItemData::Config(e->item_id);
  if (auto* label = dynamic_cast<Label*>(name_.get())) {
    // An item without config gets an empty name, so a reused row does not keep the previous item's
    // text.
    label->setString(config ? config->name : std::string());
    const C3b c = Str2C3b(config ? config->color : std::string());
    label->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
}

void AppraisalRuleListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v || rich_) return;
  if (v->getContentSize().width <= 0) v->setContentSize(Size(kRuleW, kRuleH));
  const Size s = v->getContentSize();
  auto box = XUI::CreateLayout(0, 0, s.width, s.height);
  box->setName("layout_appr_rule_tips");
  auto rich = XUI::CreateRichText(0, 0, s.width, s.height);
  rich->setName("rich_tips");
  // The box has been moved from, so the rich text is added through the pointer that addChild
  // returns.
  Node* b = v->addChild(std::move(box));
  rich_ = b->addChild(std::move(rich));
}

void AppraisalRuleListRender::OnFlush() {
  if (auto* rich = dynamic_cast<RichText*>(rich_.get()))
    RichTextUtil::ParseRichText(rich, data_.IsString() ? data_.AsString() : std::string(), kRuleFont);
}

void WashListRender::CreateSelectEffect() {
  if (!frame_) frame_ = MakeSelectFrame(GetView());
}

void WashListRender::OnSelectChange(bool is_select) {
  if (Node* f = frame_.get()) f->setVisible(is_select);
}
