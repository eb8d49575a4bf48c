/*
 * Shows the map a dig would use, its possible awards and the digs left, and sends the use of that
 * map. LoadCallBack creates the cell and the list, while Draw makes the digits when first needed
 * and fills everything from DigGoldData. Opening, flushing and loading all end in Draw, so it has
 * to work with parts still missing. The go button asks the model again and doesn't rely on what
 * was drawn.
 */
#include "game/dig_gold/dig_gold_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/dig_gold/dig_gold_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/common_small_test_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

DigGoldView::DigGoldView() : XuiBaseView(ViewName::DigGoldView) {
  SetModal(true);
  texture_path_list = {"res/xui/wabao.png"};
  config_tab = {{kLayout, 1, {0}}};
}

DigGoldView::~DigGoldView() { DeleteMe(); }

void DigGoldView::LoadCallBack(int, int loaded_times) {
  // The set-up belongs to the first load; the null checks on the cell and the list also keep them
  // from being built twice.
  if (loaded_times <= 1) {
    Node* root = GetWidget("layout_dig_gold");
    if (auto ph = ph_list.find("ph_item"); root && ph != ph_list.end() && !itemCell_) {
      itemCell_ = std::make_unique<CommonCell>();
      const Rect r = ph->second;
      // Centres the cell on the placeholder by taking off half the cell's size. With a placeholder
      // at x 100, 120 wide, and a cell size of 80, x is 100 + 60 - 40 = 120.
      itemCell_->SetPosition(r.origin.x + r.size.width / 2 - BaseCell::kSize / 2,
                             r.origin.y + r.size.height / 2 - BaseCell::kSize / 2);
      itemCell_->AddTo(root, 200);
    }
    if (auto ph = ph_list.find("ph_award_item_list"); root && ph != ph_list.end() && !awardList_) {
      // Describes one award's size for the list. Without the cell placeholder the record keeps its
      // default width and height.
      LayoutRecord row;
      row.kind = "layout";
      if (auto cell = ph_list.find("ph_compet_item_cell"); cell != ph_list.end()) {
        row.w = cell->second.size.width;
        row.h = cell->second.size.height;
      }
      const Rect r = ph->second;
      awardList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                    [] { return std::make_unique<CommonSmallTestCell>(); }, &row);
      awardList_->SetItemsInterval(kAwardSpace);
      awardList_->SetDelayCreateCount(kAwardsPerFrame);
      awardList_->AddTo(root, 100);
    }
    XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
    XUI::AddClickEventListener(GetWidget("btn_go"), [this] { OnClickGo(); });
    Flush();
  }
  Draw();
}

void DigGoldView::OpenCallBack() { Flush(); }

void DigGoldView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void DigGoldView::ReleaseCallBack() {
  itemCell_.reset();
  awardList_.reset();
  number_.reset();
}

void DigGoldView::Draw() {
  const DigGoldData* m = DigGoldData::Instance;
  if (!m) return;
  // Made on the first draw that finds the layout, and again after ReleaseCallBack has dropped it.
  // If the layout isn't there yet, a later draw tries again.
  if (!number_) {
    if (Node* root = GetWidget("layout_dig_gold")) {
      number_ = std::make_unique<NumberBar>();
      // ResPath::GetWaBao's folder: the digits are "wabao_number_<digit>.png".
      number_->SetRootPath("res/xui/wabao/wabao_number_");
      number_->SetSpace(kNumberSpace);
      // The position must be set before addChild, because the move leaves v empty. number_ stays
      // as the handle for changing the digits.
      if (auto v = number_->TakeView()) {
        if (auto ph = ph_list.find("ph_number"); ph != ph_list.end())
          v->setPosition(ph->second.origin.x + kNumberOffX, ph->second.origin.y + kNumberOffY);
        root->addChild(std::move(v), 200);
      }
    }
  }
  if (number_) number_->SetNumber(m->GetLeftWaBaoTimes());
  // One choice serves the tip, the cell and the count, so they agree within a draw. With no 310
  // and three of 308 it is item 308, count 3, index 1.
  const DigGoldData::GoldData choice = m->GetGoldData();
  if (Language::Instance) {
    if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_open_tips")))
      RichTextUtil::ParseRichText(tips, Language::Instance->TextAt({"DigGold", "OpenTips"}), kTextSize);
    if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_item_tips")))
      RichTextUtil::ParseRichText(tips, Language::Instance->TextAt({"DigGold", "ItemTips", choice.index}), kTextSize);
  }
  if (itemCell_)
    itemCell_->SetData(ViewValue::Map({{"item_id", choice.item_id}, {"num", choice.count}, {"count", choice.count},
                                       {"index", choice.index}}));
  if (awardList_) {
    // The list is filled even when GetCfg gives null: the empty rows clear awards left from a map
    // chosen earlier.
    std::vector<ViewValue> rows;
    if (const AwardList* awards = m->GetCfg())
      for (const AwardEntry& a : *awards)
        rows.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
    awardList_->SetDataList(std::move(rows));
  }
}

void DigGoldView::OnClickGo() {
  const DigGoldData* m = DigGoldData::Instance;
  if (!m) return;
  // Chosen afresh because the bag may have changed since the last draw. With neither map in the
  // bag the choice is still item 308, but with count 0, which leads to the hint below.
  const DigGoldData::GoldData choice = m->GetGoldData();
  const ItemRecord* item = ItemData::Instance ? ItemData::Instance->GetItem(choice.item_id) : nullptr;
  if (item && choice.count > 0) {
    // The request names the item by its series, the id of that one bag record, and not by its item
    // id; this is why the record is looked up as well as the count.
    BagCtrl::SendUseItem(item->series, 0, 1);
    Close();
    return;
  }
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->TextAt({"Common", "TreasureNotEnough"}));
}
