#pragma once
// The points wheel's list rows, built from their item layouts (the window's gift and task
// templates). Neither draws a selection highlight.
//
//   MilitaryRewardRender  a total-spins gift (MilitaryTurntableGift as an object): the first
//                         award in an item cell, the threshold text, the claim button and the
//                         claimed mark. A claimed gift's button is disabled without highlight and
//                         the mark shows; any other gift's button is enabled, with highlight
//                         effect 21 at 0.82 while the total spins reach its threshold. A cell
//                         without a gift keeps what it showed and its button does nothing.
//   SourceItemReander     a military task (a MilitaryTurntableTaskRow and its list position as
//                         MilitaryTurntableTaskLine): the description and, right-aligned, the
//                         result text.
#include <functional>
#include <memory>

#include "game/military_turntable/military_turntable_data.h"
#include "runtime/ui/base_render.h"

class BaseCell;
class RichText;

class MilitaryRewardRender : public BaseRender {
 public:
  static constexpr int kHighlightEffect = 21;
  static constexpr float kHighlightScale = 0.82f;
  using ClaimFn = std::function<void(const MilitaryTurntableGift& gift)>;

  explicit MilitaryRewardRender(ClaimFn on_claim);
  ~MilitaryRewardRender() override;
  const MilitaryTurntableGift* GetGift() const { return data_.AsObject<MilitaryTurntableGift>(); }
  Node* claim_button() const;
  Node* claimed_mark() const;
  BaseCell* item_cell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  ClaimFn on_claim_;
  std::unique_ptr<BaseCell> cell_;
};

struct MilitaryTurntableTaskLine {
  MilitaryTurntableTaskRow row;
  int position = 0;  // in the list, from 1
};

class SourceItemReander : public BaseRender {
 public:
  RichText* desc() const;
  RichText* result() const;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

namespace military_turntable {
// The item that stands in for a reward whose item has no configuration.
inline constexpr int kStandInItem = 1021;
// The item a cell or text shows for an award row: the display item of its type (the item itself
// for type 0), or the stand-in when that item has no configuration.
int DisplayItem(int32_t type, int32_t id);
// A task's description at its list position: positions 1 and 3 take the target, 6 and 7 the
// target, the progress held at the target, and the target; the others are shown as written.
std::string TaskDesc(const MilitaryTurntableTaskRow& row, int position);
// A task's result text: Finish once done, else its reward's item and count; "" without a reward.
std::string TaskResult(const MilitaryTurntableTaskRow& row);
}  // namespace military_turntable
