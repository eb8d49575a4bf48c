/*
 * Builds and redraws the luxury gift window. Loading creates the tab strip, the two models and the
 * award grid once; after that a tab pick or an "all" flush ends in ShowTab, which reads
 * GodRichData afresh and redraws everything for that tab. The view itself remembers just the shown
 * tab, so a buy only sends a request and the buttons follow the data at the next redraw. The model
 * helpers here also serve the must-buy window and its bubble.
 */
#include "game/god_rich/god_rich_view.h"

#include <string>
#include <vector>

#include "config/core/config_global.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/reward_cell.h"
#include "game/common/view_def.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

// Without art a showcase model stands in at this size.
constexpr Size kGodRichModelSize(160, 200);
// Models and grid share one parent, so the higher value draws the models over the grid where they
// overlap.
constexpr int kGodRichModelZ = 5;
constexpr int kGodRichGridZ = 4;

// The controller owns the data, so this gives null until the controller exists; ShowTab and
// OnClickBuy test for that.
GodRichData* GodRichModel() { return GodRichCtrl::Instance ? GodRichCtrl::Instance->data.get() : nullptr; }

}  // namespace

Rect GodRichPh(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

std::unique_ptr<BaseGrid> MakeGiftAwardGrid(Node* root, const Rect& at, int z) {
  // ShowGiftAwards later fills the cells with AwardData objects; the type is registered here
  // before any cell exists.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = GodRichView::kCells;
  p.col = GodRichView::kCols;
  p.row = GodRichView::kRows;
  p.itemRender = [] { return std::make_unique<RewardCell>(); };
  grid->CreateCells(p);
  grid->AddTo(root, at.origin.x, at.origin.y, z);
  return grid;
}

void ShowGiftAwards(BaseGrid& grid, const AwardList& awards) {
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards)) cells.push_back(ViewValue::Object(a));
  // Pads with empty values and cuts what does not fit: 4 awards leave 2 empty cells, 8 awards show
  // the first 6. The padding also clears cells that the tab shown before had filled.
  cells.resize(GodRichView::kCells);
  grid.SetDataList(cells);
}

ModelAnimate::PathFunc GodRichPath(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    const AnimRes r = fn(id, action, dir, 0, false);
    // Declared while the path is being built, so the size is known before the model uses the path.
    DeclareStandInSize(r.path, kGodRichModelSize);
    return std::pair<std::string, std::string>{r.path, r.name};
  };
}

void ShowFashion(ModelAnimate& model, const std::vector<int32_t>& pair) {
  // The length is tested before pair[1] is read. A short pair and an unknown kind both end as an
  // empty function, so one test below hides the model for either.
  ModelAnimate::PathFunc path = pair.size() >= 2 ? EffectToPath(pair[1]) : ModelAnimate::PathFunc{};
  if (!path) {
    model.SetVisible(false);
    return;
  }
  model.SetPathFunc([path](int id, const std::string& action, int dir) {
    auto r = path(id, action, dir);
    DeclareStandInSize(r.first, kGodRichModelSize);
    return r;
  });
  model.Show(pair[0]);
  model.SetVisible(true);
}

GodRichView::GodRichView() : XuiBaseView(ViewName::GodRichView) {
  texture_path_list = {"res/xui/heaven_good_gift.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
}

// Called here because, once the base destructor runs, virtual calls no longer reach this class's
// overrides.
GodRichView::~GodRichView() { DeleteMe(); }

// Each part is built only while its pointer is empty, so a repeated load does not build it twice;
// ReleaseCallBack empties the pointers so that the next opening builds anew.
void GodRichView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_god_rich");
  if (!root) return;
  if (!tabbar_) {
    const Rect at = GodRichPh(ph_list, "ph_tabbar", Rect(40, 440, 260, 50));
    std::vector<std::string> bgs;
    for (int tab = 1; tab <= GodRichData::kTabs; ++tab) bgs.push_back(ResPath::GetHeavenGoodGift("god_rich_tab" + std::to_string(tab)));
    tabbar_ = std::make_unique<Tabbar>();
    // The words the tab pictures carry, for a picture without art.
    const std::vector<std::string> names = {"至尊豪礼", "无双豪礼"};
    tabbar_->CreateWithPathList(root, at.origin.x, at.origin.y, [this](int tab) { ShowTab(tab); }, bgs, false, {}, names);
    // If this selection calls ShowTab, no model or grid exists yet on a first load, so it notes
    // the tab and returns. The full draw comes with the flush from ShowIndexCallBack.
    tabbar_->ChangeToIndex(1);
    // A second, non-owning pointer to the strip; tabbar_ keeps the ownership.
    tabbar = tabbar_.get();
  }
  // Testing the right model covers both, since the two are created and released together. ShowTab
  // relies on the same pairing.
  if (!right_model_) {
    right_model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetChibangAnimPath), root);
    right_model_->SetZOrder(kGodRichModelZ);
    left_model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetWuqiBigAnimPath), root);
    left_model_->SetZOrder(kGodRichModelZ);
  }
  if (!grid_) {
    grid_ = MakeGiftAwardGrid(root, GodRichPh(ph_list, "ph_grid", Rect(470, 160, 270, 180)), kGodRichGridZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_god_rich_buy"), [this] { OnClickBuy(); }, true);
}

void GodRichView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void GodRichView::OnFlush(const XuiFlushParam& param_t, int) {
  if (!param_t.count("all")) return;
  const int selected = tabbar_ ? tabbar_->GetCurSelectIndex() : 0;
  // Without a strip, or with nothing selected, the first tab is drawn.
  ShowTab(selected >= 1 ? selected : 1);
}

// A configured point is used as it stands. Otherwise the model goes to the middle of the
// placeholder's width at its origin's height: a placeholder at x 100 and 80 wide gives x 140. The
// rotation is skipped while the model has no node.
void GodRichView::PlaceModel(ModelAnimate& model, const char* ph, const config_other::Point* at, double scale,
                             double turn) {
  const Rect r = GodRichPh(ph_list, ph, Rect(0, 0, 0, 0));
  const float x = at ? static_cast<float>(at->x) : r.origin.x + r.size.width / 2;
  const float y = at ? static_cast<float>(at->y) : r.origin.y;
  model.SetAnimPosition(x, y);
  model.SetScale(static_cast<float>(scale));
  // A turn to the left is a counter-clockwise rotation.
  if (AnimateSprite* node = model.GetAnimNode()) node->setRotation(static_cast<float>(-turn));
}

void GodRichView::ShowTab(int tab) {
  // Noted before the early return, so the choice is kept even when there is nothing to draw on
  // yet.
  cur_tab_ = tab;
  GodRichData* m = GodRichModel();
  if (!m || !right_model_ || !grid_) return;
  ShowFashion(*right_model_, m->getRightFashionId(tab));
  ShowFashion(*left_model_, m->getLeftFashionId(tab));
  // Stays null for a tab without a placement, which then gets the placeholder's position, scale 1
  // and no turn.
  const config_other::PairPlacement* pos = nullptr;
  if (auto it = Config.GodRichPos.find(tab); it != Config.GodRichPos.end()) pos = &it->second;
  PlaceModel(*right_model_, "ph_right_model", pos ? &pos->right : nullptr, pos ? pos->right_scale : 1,
             pos ? pos->right_turn : 0);
  PlaceModel(*left_model_, "ph_left_model", pos ? &pos->left : nullptr, pos ? pos->left_scale : 1,
             pos ? pos->left_turn : 0);

  ShowGiftAwards(*grid_, m->GetGodRichAwardCfg(tab));

  const std::vector<GodLuxuryGiftRow>* rows = m->GetCFG(tab);
  const std::string price = rows && !rows->empty() ? rows->front().payRmb : std::string();
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_god_rich_price")))
    RichTextUtil::ParseRichText(rich, "{wordcolor;COLOR_FFE9B9;" + price + "}", kPriceFont);
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_god_rich_title")))
    title->loadTexture(ResPath::GetHeavenGoodGift("god_rich_title" + std::to_string(tab)));

  // An empty flag equals neither 0 nor 1, so both tests below fail and a gift without a word shows
  // neither button nor image.
  const std::optional<int> bought = m->GetGiftFlag(m->GetGodRichType(tab), 1);
  if (Node* buy = GetWidget("btn_god_rich_buy")) {
    buy->setVisible(bought == 0);
    XUI::SetButtonEnabled(buy, bought == 0);
  }
  if (Node* has = GetWidget("img_has_buy")) has->setVisible(bought == 1);
}

void GodRichView::OnClickBuy() {
  const GodRichData* m = GodRichModel();
  if (m) GodRichCtrl::CSGodRichReq(m->GetGodRichType(cur_tab_));
}

void GodRichView::ReleaseCallBack() {
  right_model_.reset();
  left_model_.reset();
  grid_.reset();
  // The plain pointer is cleared before the strip it points to is freed, so it does not dangle.
  tabbar = nullptr;
  tabbar_.reset();
  cur_tab_ = 1;
}
