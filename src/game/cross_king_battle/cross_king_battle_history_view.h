#pragma once
// CrossKingBattleHistoryView: the arena's match history (view name CrossKingBattleHistory), made
// by the arena controller and opened by the match tab's history button. One row a fight
// (CrossKingBattleHistoryItemRender): the won or lost picture and a line with the area's name and
// the result word in its colour.
//
// The rows are the arena model's history as it stands when the layout loads, in the model's
// order; they are not refreshed while the window lives (a reopening before the release shows the
// rows it was built with; one after it builds them again).
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class RichText;
struct MsgKingBattleHistory;

class CrossKingBattleHistoryItemRender : public BaseRender {
 public:
  // The record's line: its area's name, the result's colour and word (an area or result the
  // texts do not name shows an empty name or word).
  static std::string RecordText(const MsgKingBattleHistory& record);
  // The result's picture in the arena's image folder.
  static std::string ResultImage(int result);
  ImageView* image() const;
  RichText* line() const;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossKingBattleHistoryView : public XuiBaseView {
 public:
  static constexpr float kRowSpace = 4;

  CrossKingBattleHistoryView();
  ~CrossKingBattleHistoryView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
