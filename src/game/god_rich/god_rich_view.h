#pragma once
// GodRichView: the luxury gift window under ViewName::GodRichView (layout god_rich_ui_cfg record
// 1, for every window index; modal, closes on a click anywhere). Its tab strip offers the two
// luxury gifts; a tab shows the gift's two showcase models (placed, scaled and turned by
// Config.GodRichPos), its six awards, its price text and title, and by the gift's stage 1 either
// the buy button (not bought) or the bought image (bought); a gift without a word shows
// neither. The buy sends CSBuyDirectorGiftReq for the shown gift and the window changes only
// with the server's next director-gift message. A release drops the models, the grid and the
// strip; the next opening shows tab 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/res_path_anim.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/model_animate.h"

class BaseGrid;
class ModelAnimate;
class RichText;
namespace config_other {
struct Point;
}

// The showcase models of the director-gift windows: a path builder of a kind that declares the
// stand-in size of a model without art, and a fashion pair {model id, kind} shown on a model (an
// incomplete pair or an unknown kind hides it).
ModelAnimate::PathFunc GodRichPath(ResPath::ModelPathFunc fn);
void ShowFashion(ModelAnimate& model, const std::vector<int32_t>& pair);
// A placeholder of the layout, else `fallback`.
Rect GodRichPh(const XuiPhList& ph, const char* name, Rect fallback);
// The award grid of the director-gift windows (GodRichView::kCells cells in kRows rows of kCols)
// at `at` under `root`, and its filling with a gift's awards, the cells past them left empty.
std::unique_ptr<BaseGrid> MakeGiftAwardGrid(Node* root, const Rect& at, int z);
void ShowGiftAwards(BaseGrid& grid, const AwardList& awards);

class GodRichView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "god_rich_ui_cfg";
  static constexpr int kCells = 6, kCols = 3, kRows = 2;
  static constexpr float kPriceFont = 18;

  GodRichView();
  ~GodRichView() override;

  // The gift shown (1 or 2).
  int GetCurTab() const { return cur_tab_; }
  void ShowTab(int tab);
  void OnClickBuy();

  Tabbar* GetTabbar() const { return tabbar_.get(); }
  BaseGrid* GetGrid() const { return grid_.get(); }
  ModelAnimate* GetRightModel() const { return right_model_.get(); }
  ModelAnimate* GetLeftModel() const { return left_model_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void PlaceModel(ModelAnimate& model, const char* ph, const config_other::Point* at, double scale, double turn);

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<ModelAnimate> right_model_, left_model_;
  int cur_tab_ = 1;
};
