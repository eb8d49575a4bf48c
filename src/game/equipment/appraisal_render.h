#pragma once
// The appraisal and wash panels' renders: a worn-slot cell with its red dot and nine-slice select
// frame, a row of the appraisal-item choice, one rule line, and the wash panel's cell.
#include <cstdint>
#include <memory>

#include "runtime/ui/base_render.h"

// One entry of the appraisal-item choice: the numbered row it comes from, its item and the
// bag's count of that item.
struct AppraisalChoiceEntry {
  int row = 0;
  int item_id = 0;
  int64_t num = 0;
};

// A worn-slot cell; its index is the slot. The red dot shows while the slot is unappraised and
// the bag holds an appraisal item.
class AppraisalListRender : public BaseCell {
 public:
  Node* remind() const { return remind_.get(); }
  Node* frame() const { return frame_.get(); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;
  void FlushCallBack() override;

 private:
  NodeRef remind_, frame_;
};

// A row of the choice list: the item (no touches) and its name in the config's colour.
class AppraisalConsumeListRender : public BaseRender {
 public:
  static constexpr float kScale = 0.95f;
  BaseCell* cell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef name_;
};

// One rule text, as rich text at font 16; never highlighted.
class AppraisalRuleListRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef rich_;
};

// The cell of the wash panel's worn and bag grids: no item tip, nothing drawn of its own but
// the nine-slice select frame.
class WashListRender : public BaseCell {
 public:
  WashListRender() { SetIsShowTips(false); }
  Node* frame() const { return frame_.get(); }

 protected:
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef frame_;
};
