#pragma once
// The auction window's rows. WorldBiddingItem: one listing of a market (or of the own bids):
// the item slot, its name in the item's colour, the time left, the bid price with the leading
// mark, the fixed price, and the bid and fixed-price buttons. FilterItem: one entry of a filter
// drop-down.
//
// Other players' text: a listing carries item records, prices and role ids, and the names shown
// are the item table's. Any text field of a listing record that is ever drawn as rich text goes
// through RichTextUtil::EscapeRichText first, so a seller cannot put markup on the screen.
#include <functional>
#include <memory>

#include "protocol/auction_msg.h"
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
