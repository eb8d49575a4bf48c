#pragma once
// The rows of the library hunt windows, written once over the hunt they belong to (its traits):
//   LingLongExplorePrizeTwoShow        a prize of the grid and what is left of it
//   AddUpRecordRender / ...TwoRender   a cumulative award of the first / second hunt
//   TreasureRecycle2Render / ...Render a recycle row of the first / second hunt
//   ColorfulGiftDayWorldRecordRender   a line "name|item id" of what a player won
// None draws a selection highlight.
#include <memory>
#include <optional>
#include <string>

#include "runtime/ui/base_render.h"

struct LingLongHuntTraits;

class LingLongExplorePrizeTwoShow : public BaseRender {
 public:
  LingLongExplorePrizeTwoShow();
  ~LingLongExplorePrizeTwoShow() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

// A cumulative award row; data: its entry of `flag_list`, index: the award row.
class LingLongAddUpRender : public BaseRender {
 public:
  explicit LingLongAddUpRender(const LingLongHuntTraits& traits);
  bool IsClaimable() const { return claimable_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGift();
  const LingLongHuntTraits& traits_;
  bool claimable_ = false;
};

class AddUpRecordRender : public LingLongAddUpRender {
 public:
  AddUpRecordRender();
};

class AddUpRecordTwoRender : public LingLongAddUpRender {
 public:
  AddUpRecordTwoRender();
};

// A recycle row; data: a LingLongRecycle.
class LingLongRecycleRender : public BaseRender {
 public:
  explicit LingLongRecycleRender(const LingLongHuntTraits& traits);
  ~LingLongRecycleRender() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickRecycle();
  const LingLongHuntTraits& traits_;
  std::unique_ptr<BaseCell> cell_;
};

class TreasureRecycle2Render : public LingLongRecycleRender {
 public:
  TreasureRecycle2Render();
};

class TreasureRecycleRender : public LingLongRecycleRender {
 public:
  TreasureRecycleRender();
};

// A world record line; data: the line's text.
class ColorfulGiftDayWorldRecordRender : public BaseRender {
 public:
  // The name and item id of "name|item id", split at the last "|"; none for a line without
  // one or with a tail that is not a positive number.
  struct Split {
    std::string name;
    int item_id = 0;
  };
  static std::optional<Split> SplitRecord(const std::string& line);

 protected:
  void OnFlush() override;
  void OnClick() override;
  void CreateSelectEffect() override {}

 private:
  int item_id_ = 0;
};
