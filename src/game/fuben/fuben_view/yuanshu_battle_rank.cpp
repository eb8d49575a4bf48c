/*
 * Shows a list of rank ranges with their reward cells, and the player's own rank beside it.
 * LoadCallBack builds the list and fills it from ElementBattleConfig, wrapping each row in a map
 * with a flag for the last one; YsRankItem unpacks that map when it draws. OnFlush leaves the rows
 * alone: it writes the rank found in FubenData and scrolls up. A changed configuration therefore
 * shows after the next layout load, not after a flush.
 */
#include "game/fuben/fuben_view/yuanshu_battle_rank.h"

#include <vector>

#include "config/server/fuben_activity_tables.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

// The negative interval makes neighbouring rows overlap: rows 80 points high start every 76
// points.
constexpr float kRowOverlap = -4;
constexpr float kCellGap = 5;
constexpr float kCellSize = 64;

// A rank range row: its rank label and its rewards.
class YsRankItem : public BaseRender {
 public:
  Label* GetRank() const { return rank_.as<Label>(); }
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    const Size s = GetContentSize();
    auto rank = XUI::CreateText(10, s.height / 2, 120, s.height, TextHAlign::Center, "", 20);
    rank->setAnchorPoint({0, 0.5f});
    rank->setName("lbl_rank");
    rank_ = v->addChild(std::move(rank), 2);
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    // The strip starts at 140, clear of the rank label that ends at 130, and its width of s.width
    // - 150 leaves 10 points free on the right.
    awards_ = ListView::Create(140, (s.height - kCellSize) / 2, s.width - 150, kCellSize, ScrollDirection::Horizontal,
                               [] { return std::make_unique<BaseCell>(); });
    awards_->SetItemsInterval(kCellGap);
    awards_->AddTo(v, 2);
  }
  // Left empty so that a selected row gets no highlight.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const ElementRankRow* row = data_["row"].AsObject<ElementRankRow>();
    if (!row) return;
    if (Label* l = rank_.as<Label>()) l->setString(YuanshuBattleRank::RankText(*row, data_["last"].AsBool()));
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->awards, true, true, true))
      cells.push_back(ViewValue::Object(a));
    if (awards_) awards_->SetDataList(std::move(cells));
  }

 private:
  NodeRef rank_;
  std::unique_ptr<ListView> awards_;
};

}  // namespace

YuanshuBattleRank::YuanshuBattleRank() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_operate_two.png"};
  config_tab = {{"fuben_left_ui_cfg", 13, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

YuanshuBattleRank::~YuanshuBattleRank() { DeleteMe(); }

std::string YuanshuBattleRank::RankText(const ElementRankRow& row, bool last) {
  // This test comes before the one for the last row, so a last row covering a single rank still
  // shows its number. Ranks 1 to 1 give "1", and 2 to 3 give "2-3".
  if (row.min == row.max) return std::to_string(row.min);
  if (last) return Language::Instance ? Language::Instance->Text("Fuben", "font_cyj") : std::string();
  return std::to_string(row.min) + "-" + std::to_string(row.max);
}

void YuanshuBattleRank::LoadCallBack(int, int) {
  Node* area = GetWidget("layout_yuanshu_rank");
  auto ph = ph_list.find("ph_rank_list");
  auto item = ph_list.find("ph_list_item");
  if (area && ph != ph_list.end()) {
    const Rect at = ph->second;
    const Size row_size = item != ph_list.end() ? item->second.size : Size(at.size.width, 80);
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [row_size] {
                               auto r = std::make_unique<YsRankItem>();
                               r->SetContentSize(row_size);
                               return r;
                             });
    list_->SetItemsInterval(kRowOverlap);
    list_->SetJumpDirection(ListView::Top);
    list_->AddTo(area, 10);
    std::vector<ViewValue> rows;
    // The local shared_ptr keeps the table alive for the whole loop, even if the global is
    // replaced meanwhile.
    if (std::shared_ptr<const ElementBattleTable> cfg = ElementBattleConfig) {
      // With four rows the flag is true at i = 3, where i + 1 equals the size.
      for (size_t i = 0; i < cfg->rankCfg.size(); ++i)
        rows.push_back(ViewValue::Map({{"row", ViewValue::Object(cfg->rankCfg[i])}, {"last", i + 1 == cfg->rankCfg.size()}}));
    }
    list_->SetDataList(std::move(rows));
  }
  Flush(0);
}

void YuanshuBattleRank::OnFlush(const XuiFlushParam&, int) {
  if (FubenData::Instance && FubenData::Instance->ys_battle_info) {
    const LooseMap& info = *FubenData::Instance->ys_battle_info;
    auto it = info.find("my_rank");
    // Without a "my_rank" entry the label keeps the text it has.
    if (it != info.end())
      if (auto* l = dynamic_cast<Label*>(GetWidget("Label_my_rank"))) l->setString(it->second.AsText());
  }
  if (list_)
    if (ScrollView* v = list_->GetView()) v->jumpToTop();
}

void YuanshuBattleRank::ReleaseCallBack() { list_.reset(); }
