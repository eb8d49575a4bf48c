#include "game/common/person_record_tip.h"

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/festival_rich_line.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// A previewed good's line: the item's name in its quality colour, and the count above one.
std::string GoodsLine(const CellItem& item) {
  if (item.item_id <= 0) return "";
  std::string text = Str("{i;", item.item_id, "}");
  if (item.num > 1) text += Str("×", item.num);
  return text;
}

// A priced good's prices after its name: the old price (or "not sold" for -1) and the new one.
std::string GoodsPriceLine(const ViewValue& row) {
  if (!Language::Instance) return "";
  const int64_t old_price = row["oldPrice"].AsInt();
  const std::string old_text = old_price == -1 ? Language::Instance->Text("OperateActivity", "NotSell") : Str(old_price);
  return Str("  ", Language::Instance->Format("MergeServer", "OldPrice", RichTextUtil::EscapeRichText(old_text)), "  ",
             Language::Instance->Format("MergeServer", "NewPrice", row["price"].AsInt()));
}

// One row: an item cell and its label (no mode), the filled line alone (mode 3), or a good's
// cell and name (mode 4).
class RecordRow : public BaseRender {
 public:
  RecordRow(const PersonRecordTip* tip, bool with_cell, bool goods, float width)
      : tip_(tip), with_cell_(with_cell), goods_(goods), width_(width) {
    SetContentSize(Size(width, with_cell ? PersonRecordTip::kRowHeight : PersonRecordTip::kFieldRowHeight));
  }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* root = GetView();
    if (!root) return;
    float text_x = 8;
    if (with_cell_) {
      cell_ = std::make_unique<CommonCell>();
      cell_->SetPosition(8, (PersonRecordTip::kRowHeight - BaseCell::kSize) / 2);
      cell_->AddTo(root, 1);
      text_x = 8 + BaseCell::kSize + 12;
    }
    auto rich = std::make_unique<RichText>();
    rich->setName("rich_item_txt");
    rich->setAnchorPoint(Vec2(0, 0.5f));
    rich->setPosition(text_x, getHeight() / 2);
    rich->setContentSize(Size(width_ - text_x - 8, 0));
    text_ = root->addChild(std::move(rich), 2);
  }
  void OnFlush() override {
    // A priced good (a shop row: {item, price, oldPrice, ...}) shows its item and its prices.
    const bool priced = goods_ && data_.IsTable() && data_.Has("price");
    if (cell_) cell_->SetData(priced ? data_["item"] : data_);
    // A good is named from what its cell draws, so any item record the cell reads names too.
    std::string line = goods_ ? (cell_ ? GoodsLine(cell_->GetCellItem()) : "") : tip_->LineOf(data_);
    if (priced) line += GoodsPriceLine(data_);
    if (auto* rich = text_.as<RichText>()) RichTextUtil::ParseRichText(rich, line, PersonRecordTip::kFontSize);
  }
  void CreateSelectEffect() override {}

 private:
  float getHeight() const { return with_cell_ ? PersonRecordTip::kRowHeight : PersonRecordTip::kFieldRowHeight; }
  const PersonRecordTip* tip_;
  bool with_cell_;
  bool goods_;
  float width_;
  std::unique_ptr<CommonCell> cell_;
  NodeRef text_;
};

}  // namespace

PersonRecordTip::PersonRecordTip()
    : XuiBaseView(""), Singleton(this, "[PersonRecordTip] Attemp to create a singleton twice !") {
  SetModal(true);
  config_tab = {{"draw_tips_ui_cfg", 2, {0}}};
}

PersonRecordTip::~PersonRecordTip() { DeleteMe(); }

void PersonRecordTip::SetContent(std::string title, std::vector<ViewValue> list, std::string line_format,
                                 std::optional<int> mode) {
  title_ = std::move(title);
  list_ = std::move(list);
  line_format_ = std::move(line_format);
  mode_ = mode;
  if (IsOpen()) Redraw();
  else Open();
}

void PersonRecordTip::SetDataContent(std::vector<ViewValue> list, std::string line_format, std::optional<int> mode) {
  if (!IsOpen()) return;
  list_ = std::move(list);
  line_format_ = std::move(line_format);
  mode_ = mode;
  Redraw();
}

std::string PersonRecordTip::LineOf(const ViewValue& entry) const {
  if (mode_ == kModeFields) {
    FestivalRichLine line(line_format_);
    for (size_t k = 1; k <= entry.Size(); ++k) {
      const ViewValue& field = entry[static_cast<int64_t>(k)];
      line.Text(field.IsString() ? field.AsString() : Str(field.AsInt()));
    }
    return line.Str();
  }
  // A slot entry: the label, then the item's name (an item of its own; a typed reward shows its
  // cell only) and the count.
  std::string text = line_format_;
  const int64_t id = entry["id"].AsInt();
  if (entry["type"].AsInt() == 0 && id > 0) text += Str("{i;", id, "}");
  if (const int64_t count = entry["count"].AsInt(); count > 1) text += Str("×", count);
  return text;
}

void PersonRecordTip::LoadCallBack(int /*index*/, int /*times*/) {
  XUI::AddClickEventListener(GetWidget("btn_record_close"), [this] { Close(); }, true);
}

void PersonRecordTip::ShowIndexCallBack(int /*index*/) { Redraw(); }

void PersonRecordTip::ReleaseCallBack() {
  records_.reset();
  built_mode_.reset();
}

void PersonRecordTip::BuildList() {
  const bool with_cell = mode_ != kModeFields;
  const bool goods = mode_ == kModeGoods;
  if (records_ && built_mode_ == mode_) return;
  records_.reset();
  auto ph = ph_list.find("ph_record_list");
  Node* panel = GetWidget("layout_person_record");
  if (ph == ph_list.end() || !panel) return;
  const Rect r = ph->second;
  const float width = r.size.width;
  records_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                              [this, with_cell, goods, width] { return std::make_unique<RecordRow>(this, with_cell, goods, width); });
  records_->SetJumpDirection(ListView::Top);
  records_->AddTo(panel, 5);
  built_mode_ = mode_;
}

void PersonRecordTip::Redraw() {
  if (!IsLoaded()) return;
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_record_title"))) title->setString(title_);
  BuildList();
  if (records_) records_->SetDataList(list_);
}
