#pragma once
// ConsignView: the older consignment form's window (view name Consign), made by ConsignCtrl.
// Two tabs: the market (three filters over one drop-down, the search button and the list of
// listings) and the sell tab (the bag grid of unbound items, the sell panel with the price field
// and the own-listing panel). The form has no server side, so the two lists stay empty while
// the window still works on the client: the filters, the bag grid, the price check and the
// sell panel's refusals, and the panel switches.
//
// The window refreshes itself every 20 s while it is built: the timer starts with each build
// and stops at the release (so a reopened window refreshes too) and with the window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_data.h"
#include "runtime/models/callback_list.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class ListView;
class RadioButton;
class TabbarTwo;

// A line of the filter drop-down: the entry's name.
class ChoiceRender : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

// A market listing: its item (the tip offers the purchase), name, required level, price, seller
// (plain text: another player's) and time left.
class BuyItemRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> cell_;
};

// An own listing: its item, name, required level, price, time left and the withdraw button.
class ConsignItemRender : public BaseRender {
 public:
  ~ConsignItemRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void Withdraw();
  std::unique_ptr<BaseCell> cell_;
  QuestHandle retry_ = 0;
};

class ConsignView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "consign_ui_cfg";
  static constexpr double kRefreshSeconds = 20;
  static constexpr int kBagCells = 75, kBagCols = 5, kBagRows = 5;
  static constexpr int kPriceDigits = 9;
  static constexpr float kProfessionListH = 230;
  static constexpr float kNameFontSize = 20;
  // The price field's text when its value is not above 0.
  static constexpr int EditBoxInitNum = 0;

  ConsignView();
  ~ConsignView() override;

  // The item for sale: shown in the sell panel's cell (nothing before the cell exists).
  void SetMyItemCellData(const ItemRecord& item);
  void EmptyMyCell();
  const std::optional<ItemRecord>& GetSaleItem() const { return consign_cell_data; }

  // ---- the player's actions
  void OnClickFilter(const std::string& tag);
  void OnChooseEntry(int index);
  void OnClickResearch() { Flush(0); }
  // The price field's check, on its "return": the digits only, at most kPriceDigits of them.
  void OnPriceReturn();
  void OnClickShelvesItemHandler();
  void ShowMyConsign(bool mine);

  // ---- state, for tests and the gallery
  Node* BuyWidget(const std::string& n) const { return GetWidget("layout_buy_item." + n); }
  Node* SellWidget(const std::string& n) const { return GetWidget("layout_consign_item." + n); }
  Node* MineWidget(const std::string& n) const { return GetWidget("layout_my_consign." + n); }
  Node* ChoiceWidget(const std::string& n) const { return GetWidget("layout_choice_list." + n); }
  ListView* GetMarketList() const { return market_list_.get(); }
  ListView* GetMyList() const { return my_list_.get(); }
  ListView* GetChoiceList() const { return choice_list_.get(); }
  BaseGrid* GetBagGrid() const { return bag_grid_.get(); }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  const std::string& GetChoiceTag() const { return choice_tag_; }
  int GetRefreshCount() const { return refreshes_; }

  // Required-level text of an item config and whether it is drawn red for the role.
  static std::pair<std::string, bool> LevelText(const ItemConfigRecord& cfg);
  // The time-left text of a listing ending at `end` and whether it has run out.
  static std::pair<std::string, bool> TimeText(int64_t end);
  // The withdrawal's operation for a listing ending at `end`: 1 once it has run out, else 0.
  static int WithdrawOperation(int64_t end);
  // An item's name as the rows show it (rich text in its quality colour).
  static std::string ItemName(const ItemConfigRecord& cfg);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void BuyItemInit();
  void ConsignMyItemInit();
  void OnFlushBuyItem();
  void OnFlushConsignMyItem();
  void OnFlushChoiceList(const std::string& tag);
  void HideChoiceList();
  void FlushFilterLabels();
  void FlushSellDetails();
  void BuyItemDelete();
  void ConsignMyItemDelete();
  void HideSideRows();
  int64_t PriceValue() const;

  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<ListView> market_list_, my_list_, choice_list_;
  std::unique_ptr<BaseGrid> bag_grid_;
  std::unique_ptr<RadioButton> bag_radio_;
  std::unique_ptr<BaseCell> sale_cell_;
  NodeRef touch_layer_;
  std::optional<ItemRecord> consign_cell_data;
  std::string choice_tag_;
  bool buy_built_ = false, sell_built_ = false;
  CallbackHandle bag_handle_;
  QuestHandle refresh_ = 0, choice_scroll_ = 0;
  int refreshes_ = 0;
};
