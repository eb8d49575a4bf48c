#pragma once
// The auction window's rows. WorldBiddingItem: one listing of a market (or of the own bids):
// the item slot, its name in the item's colour, the time left, the bid price with the leading
// mark, the fixed price, and the bid and fixed-price buttons. FilterItem: one entry of a filter
// drop-down. The own tabs' rows (auction_company_own_renders.cpp): PutawayItemRender, an own
// listing; PutawayItemCell, a sellable bag item; TraceRecordItem, a trade record;
// TraceAccordionItemRender, a group or entry of the records accordion.
//
// Other players' text: a listing carries item records, prices and role ids, and the names shown
// are the item table's. Any text field of a listing record that is ever drawn as rich text goes
// through RichTextUtil::EscapeRichText first, so a seller cannot put markup on the screen.
#include <functional>
#include <memory>

#include "protocol/auction_msg.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_render.h"

class WorldBiddingItem : public BaseRender {
 public:
  static constexpr float kW = 900, kH = 86;
  WorldBiddingItem();
  ~WorldBiddingItem() override;

  // The record drawn (the list's copy), or null.
  const ConsignItem* record() const;
  // Draws the time left from the record's end time; true when it has run out (the row is then
  // to leave the list). A row without a record or without its time label answers false.
  bool UpdateRemainTime();
  void OnClickBidding();
  void OnClickOnePrice();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Node* Part(const char* name);
  void SetButtonsShown(bool shown);
  std::unique_ptr<BaseCell> cell_;
  ConsignItem shown_;  // the record as drawn, with remain_time and buyType set on it
  bool has_record_ = false;
};

class FilterItem : public BaseRender {
 public:
  static constexpr float kW = 160, kH = 36;
  FilterItem();
  // The drop-down's chosen row (from 1) is drawn highlighted.
  void SetChosen(bool chosen);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class PutawayItemRender : public BaseRender {
 public:
  static constexpr float kW = 214, kH = 136;
  PutawayItemRender();
  ~PutawayItemRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> cell_;
};

// The bag grid's cells are named by this grid type.
inline constexpr const char* GRID_TYPE_AC = "auction_company";

class PutawayItemCell : public BaseCell {
 public:
  PutawayItemCell();
};

class TraceRecordItem : public BaseRender {
 public:
  static constexpr float kW = 676, kH = 86;
  TraceRecordItem();
  ~TraceRecordItem() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

// data: {bg (an image path holding "select"), title (a group's image) or caption (an entry's
// text)}.
class TraceAccordionItemRender : public AccordionCustomItemRender {
 public:
  static constexpr float kW = 210, kH = 56;
  TraceAccordionItemRender();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool is_select) override;
  void CreateSelectEffect() override {}

 private:
  void Draw(bool selected);
};
