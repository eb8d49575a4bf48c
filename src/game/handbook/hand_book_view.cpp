/*
 * Drives two lists from one number, infoIndex. A tap on a type runs SelectType, which stores the
 * type and calls FlushHandInfo; that reads the suit records from HandBookData and hands both lists
 * their rows. Loading, opening and flushing the tab end in the same FlushHandInfo, so suit rows
 * are produced in one place. The lists exist only between LoadCallBack and ReleaseCallBack, and
 * their null pointers mark the unloaded state.
 */
#include "game/handbook/hand_book_view.h"

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/handbook/hand_book_renders.h"
#include "game/tips/desc_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

HandBookView::HandBookView() : XuiBaseView(ViewName::HandBookView) {
  texture_path_list = {"res/xui/boss.png",   "res/xui/tabbarBtn.png",   "res/xui/tabbar.png", "res/xui/common.png",
                       "res/xui/f_common.png", "res/xui/f_equipment.png", "res/xui/f_mars.png", "res/xui/handbook.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {kLayout, 1, {TabIndex::hand_book}}, {"common_new_ui_cfg", 2, {0}}};
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::hand_book;
  titlePathIndex[TabIndex::hand_book] = "res/xui/handbook/tytle_handbook.png";
}

// DeleteMe is called here because virtual calls still reach this class's overrides at this point;
// from the base destructor they no longer would.
HandBookView::~HandBookView() { DeleteMe(); }

void HandBookView::LoadCallBack(int index, int loaded_times) {
  (void)loaded_times;
  if (index != TabIndex::hand_book) return;
  Node* page = GetWidget("layout_hand_book");
  // A non-null type_list_ means the page is already built, so a repeated load does not add second
  // lists to it.
  if (!page || type_list_) return;
  // 1. The type list, its entries the types 1 to 7, the first selected.
  {
    const Rect r = PlaceholderRect("ph_hand_book_type_list", Rect(10, 10, 130, 470));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hand_book_type_item");
    type_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<HandBookLeftRender>(); }, item ? &*item : nullptr);
    type_list_->SetJumpDirection(ListView::Keep);
    type_list_->SetSelectCallBack([this](BaseRender*, int i) { SelectType(i); });
    type_list_->AddTo(page, 10);
    std::vector<ViewValue> types;
    // The rows are the type numbers from 1 in order, so a list position is also a type; the select
    // callback relies on this when it passes its index straight to SelectType.
    for (int t = 1; t <= HandBookData::kTypes; ++t) types.emplace_back(t);
    type_list_->SetDataList(std::move(types));
    // The suit list does not exist yet, so a selection reported from here would only compute the
    // records; the call at the end fills both lists.
    type_list_->ChangeToIndex(infoIndex);
  }
  // 2-3. The suit list and the total-attributes image.
  {
    const Rect r = PlaceholderRect("ph_hand_book_suit_list", Rect(150, 10, 670, 470));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hand_book_suit_item");
    suit_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<AreaInfoRender>(); }, item ? &*item : nullptr);
    suit_list_->SetItemsInterval(kSuitSpace);
    suit_list_->SetJumpDirection(ListView::Keep);
    suit_list_->AddTo(page, 10);
  }
  XUI::AddClickEventListener(GetWidget("img_hand_book_all_attr"), [this] { OnClickAllAttr(); }, true);
  // 4.
  FlushHandInfo();
}

void HandBookView::OpenCallBack() { FlushHandInfo(); }

void HandBookView::OnFlush(const XuiFlushParam& param_t, int index) {
  auto it = param_t.find("select_index");
  if (it != param_t.end()) {
    const ViewValue& v = it->second;
    // This is the window's inherited ChangeToIndex, which takes a tab, not a type: infoIndex stays
    // as it is.
    if (v.IsTable() && v.Has("selectIndex")) ChangeToIndex(static_cast<int>(v.Get("selectIndex").AsInt()));
  }
  if (index == TabIndex::hand_book) FlushHandInfo();
}

void HandBookView::SelectType(int type) {
  if (type < 1 || type > HandBookData::kTypes) return;
  infoIndex = type;
  if (type_list_) type_list_->ChangeToIndex(type);
  // Only a change of type asks for the top; a plain FlushHandInfo replaces the rows without a
  // jump.
  if (suit_list_) suit_list_->JumpToTop();
  FlushHandInfo();
}

void HandBookView::FlushHandInfo() {
  // Without the data model the records become empty, and the empty row list below then clears the
  // suits of the previous type.
  suit_data_ = HandBookData::Instance ? HandBookData::Instance->GetSuitCfg(infoIndex) : std::vector<HandBookSuitInfo>{};
  if (!suit_list_) return;  // not loaded yet: computed only
  std::vector<ViewValue> rows;
  for (const HandBookSuitInfo& s : suit_data_) rows.push_back(ViewValue::Object(s));
  suit_list_->SetDataList(std::move(rows));
  if (type_list_) {
    std::vector<ViewValue> types;
    for (int t = 1; t <= HandBookData::kTypes; ++t) types.emplace_back(t);
    type_list_->SetDataList(std::move(types));
    type_list_->ChangeToIndex(infoIndex);
  }
}

void HandBookView::OnClickAllAttr() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm || !HandBookData::Instance) return;
  // The content is set before Open. If the view is not found or is of another class, the cast
  // gives null and the window opens without new content.
  if (auto* desc = dynamic_cast<DescAttr*>(vm->GetView(ViewName::DescAttr))) desc->SetContent(HandBookData::Instance->GetAllCardAttr());
  vm->Open(ViewName::DescAttr);
}

void HandBookView::ReleaseCallBack() {
  type_list_.reset();
  suit_list_.reset();
  suit_data_.clear();
  infoIndex = 1;
}
