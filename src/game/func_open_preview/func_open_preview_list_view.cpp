/*
 * Shows the preview's features as a scrolling column of rows and lets the player claim a reached
 * feature's reward from its row. Fill asks the model for the sorted records, wraps them for the
 * ListView and scrolls to the top; the list makes a PreViewRender for a row, whose OnFlush reads
 * the record back and draws it. The row hands index and flag to its reward cell, where a tap
 * becomes either the item tip or the claim request. Nothing here changes a flag: the rows are
 * drawn from what the model holds at the next flush.
 */
#include "game/func_open_preview/func_open_preview_list_view.h"

#include <vector>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
Color3B C3(C3b c) { return Color3B{c.r, c.g, c.b}; }
}  // namespace

// Index 0 means that no row has been set yet, as feature ids start at 1. Any flag other than 0
// ends in the request, so OnFlush hides the cell once the reward is claimed.
void OpenPreviewItem::OnClick() {
  if (index_ == 0 || flag_ == 0) {
    BaseCell::OnClick();
    return;
  }
  FuncOpenPreviewCtrl::SendFuncOpenAwardReq(index_);
}

PreViewRender::PreViewRender() { SetContentSize(Size(kWidth, kHeight)); }

// The row owns cell_ itself, while the other widgets belong to the view and are reached later by
// name through node_t_list.
void PreViewRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  cell_ = std::make_unique<OpenPreviewItem>();
  cell_->SetCellBg(ResPath::GetGuide("open_l3"));
  cell_->SetPosition(10, (kHeight - BaseCell::kSize) / 2);
  cell_->AddTo(view, 5);
  auto add = [&](std::unique_ptr<Node> n, const char* name, int z) {
    // The name is set and the raw pointer taken before the move, since n is empty afterwards.
    n->setName(name);
    Node* raw = n.get();
    view->addChild(std::move(n), z);
    node_t_list[name] = NodeRef(raw);
  };
  // The path is just the common prefix here; OnFlush adds the entry's icon name and loads the real
  // picture.
  add(XUI::CreateImageView(100, 20, ResPath::GetMainui("icon_")), "img_icon", 5);
  add(XUI::CreateRichText(180, 52, 320, 30), "rich_name", 5);
  add(XUI::CreateRichText(180, 16, 320, 30), "rich_desc", 5);
  add(XUI::CreateImageView(70, 70, ResPath::GetCommon("img_remind")), "img_remind", 10);
  add(XUI::CreateImageView(420, 20, ResPath::GetGuide("img_get")), "img_get", 10);
}

// Without a record, an entry or the cell the row keeps what it showed before.
void PreViewRender::OnFlush() {
  const FuncOpenPreviewData::SortRecord* row = data_.AsObject<FuncOpenPreviewData::SortRecord>();
  if (!row || !row->data || !cell_) return;
  const FuncOpenAwardEntry& e = *row->data;
  // A feature may have several awards, but the cell shows the first. With none it is cleared, so a
  // row drawn again does not keep the reward of its previous record.
  if (!e.awards.empty()) cell_->SetData(ToItemCell(e.awards.front()));
  else cell_->ClearData();
  cell_->SetRow(row->index, row->nFlag);
  cell_->SetVisible(row->nFlag != FuncOpenPreviewData::kFlagClaimed);
  if (auto* icon = dynamic_cast<ImageView*>(node_t_list["img_icon"].get())) {
    icon->loadTexture(ResPath::GetMainui("icon_" + e.icon));
    icon->setStandInCaption(e.name);  // the function's name, while its icon has no art
  }
  if (auto* name = dynamic_cast<RichText*>(node_t_list["rich_name"].get())) {
    RichTextUtil::ParseRichText(name, e.name, 16, C3(COLOR3B.COLOR_FFE4AD));
  }
  if (auto* desc = dynamic_cast<RichText*>(node_t_list["rich_desc"].get())) {
    std::string text;
    if (Language::Instance) {
      // Flag 0 names the level still needed, flag 1 says the reward can be taken, and any other
      // value gets the third text.
      if (row->nFlag == 0) text = Language::Instance->Format("FuncOpenPreviewView", "PreviewDesc1", e.needLevel, e.name);
      else if (row->nFlag == FuncOpenPreviewData::kFlagReached) text = Language::Instance->Text("FuncOpenPreviewView", "PreviewDesc2");
      else text = Language::Instance->Text("FuncOpenPreviewView", "PreviewDesc3");
    }
    RichTextUtil::ParseRichText(desc, text, 16);
  }
  if (Node* dot = node_t_list["img_remind"].get()) dot->setVisible(row->nFlag == FuncOpenPreviewData::kFlagReached);
  if (Node* stamp = node_t_list["img_get"].get()) stamp->setVisible(row->nFlag == FuncOpenPreviewData::kFlagClaimed);
}

FuncOpenPreviewListView::FuncOpenPreviewListView() : XuiBaseView(ViewName::FuncOpenPreList) {
  texture_path_list = {"res/xui/guide.png"};
  config_tab = {{kLayoutName, 4, {0}}};
  is_any_click_close = true;
  is_modal = false;
}

// DeleteMe is called here and not left to the base destructor, because by then virtual calls would
// no longer reach this class's ReleaseCallBack.
FuncOpenPreviewListView::~FuncOpenPreviewListView() { DeleteMe(); }

void FuncOpenPreviewListView::LoadCallBack(int, int) {
  Node* panel = node_t_list.count("layout_func_open2") ? node_t_list["layout_func_open2"].get() : nullptr;
  auto ph = ph_list.find("ph_list");
  // The layout's placeholder gives the place and size; without it the list takes a fixed 540 by
  // 420 area.
  const Rect at = ph != ph_list.end() ? ph->second : Rect(20, 20, 540, 420);
  list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                           [] { return std::make_unique<PreViewRender>(); });
  list_->SetItemsInterval(4);
  if (panel) list_->AddTo(panel, 100);
  Fill();
}

void FuncOpenPreviewListView::OnFlush(const XuiFlushParam&, int) { Fill(); }

void FuncOpenPreviewListView::ReleaseCallBack() { list_.reset(); }

void FuncOpenPreviewListView::Fill() {
  // A flush can come before the layout is loaded or after ReleaseCallBack dropped the list; both
  // end here.
  if (!list_ || !FuncOpenPreviewData::Instance) return;
  std::vector<ViewValue> rows;
  for (const FuncOpenPreviewData::SortRecord& r : FuncOpenPreviewData::Instance->GetSortFuncList())
    rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
  // Claiming moves a row to the end of the order, so the list starts from the top again after each
  // refill.
  list_->JumpToTop();
}
