// The tournament window's bracket tab. Columns 1 to M - 1 stand in a scroll view, each split in
// a left and a right half that mirror each other and grow towards the middle; the final (column
// M) and the champion (column M + 1) stand on the fixed top layer at their placeholders. Every
// pair has a grey line (two halves meeting in the middle, and a third line onwards except in the
// semi-final) with an empty gold twin that the refresh fills step by step along the winners' ways.
#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr Color4B kGreyLine{83, 83, 83, 255};    // (0.325, 0.325, 0.325)
constexpr Color4B kGoldLine{232, 168, 30, 255};  // (0.909, 0.658, 0.117)
constexpr float kChampionItemSpace = 10;
// A third line starts this far on the outer side of its vertical line, so the two join.
constexpr float kThirdOverlap = 0.5f;

std::string BracketText(const char* key) { return Language::Instance ? Language::Instance->Text("MartialConvention", key) : ""; }

MartialConventionData* BracketModel() {
  return MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->data.get() : nullptr;
}

// The placeholder record a cell shows until its column is filled: its slot and column, no name.
MartialConventionSlot PlaceholderSlot(int slot, int column) {
  MartialConventionSlot s = MartialConventionData::GetNullPosData();
  s.index = slot;
  s.round = column;
  return s;
}

std::string FinalPh(int column, int slot) { return "round" + std::to_string(column) + "Item" + std::to_string(slot); }

}  // namespace

// ---------------------------------------------------------------------------- geometry

float MartialConventionView::ContentHeight(int max_round, float cell_h) {
  if (max_round < 1) return 0;
  return static_cast<float>(1 << (max_round - 1)) * (cell_h + kRowGap) - kRowGap;
}

std::vector<std::vector<Vec2>> MartialConventionView::CellPositions(int max_round, float content_w, float cell_w, float cell_h) {
  std::vector<std::vector<Vec2>> out;
  if (max_round < 2) return out;
  const float content_h = ContentHeight(max_round, cell_h);
  for (int c = 1; c <= max_round - 1; ++c) {
    const int n = 1 << (max_round - c + 1);
    std::vector<Vec2> col(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
      const bool left = i <= n / 2;
      const int j = left ? i : i - n / 2;
      const float step = kColumnStep * static_cast<float>(c - 1) + kEdge;
      const float x = left ? step : content_w - cell_w - step;
      float y;
      if (c == 1) {
        y = content_h - static_cast<float>(j - 1) * kRowGap - static_cast<float>(j) * cell_h;
      } else {
        // The mean of the two feeders of this half position in the column before, 15 px lower.
        const std::vector<Vec2>& prev = out[static_cast<size_t>(c - 2)];
        // The column before has twice as many slots: each of its halves holds n.
        const int base = left ? 0 : n;
        const float y1 = prev[static_cast<size_t>(base + 2 * j - 2)].y;
        const float y2 = prev[static_cast<size_t>(base + 2 * j - 1)].y;
        y = (y1 + y2) / 2 - kRowGap / 2;
      }
      col[static_cast<size_t>(i - 1)] = Vec2(x, y);
    }
    out.push_back(std::move(col));
  }
  return out;
}

int MartialConventionView::StepCount(int round) {
  if (round <= 0) return 1;
  // floor((0.5 / R) / 0.1) in whole numbers: 5 in round 1, 2 in round 2, 1 in rounds 3 to 5.
  return std::max(1, 5 / round);
}

size_t MartialConventionView::RunningChains() const {
  return static_cast<size_t>(std::count_if(chains_.begin(), chains_.end(), [](const auto& c) { return !c->done; }));
}

// ---------------------------------------------------------------------------- building

LayoutRecord MartialConventionView::CellTemplate(const std::string& ph_name) const {
  LayoutRecord cell;
  cell.kind = "layout";
  for (const XuiLayoutRow& row : config_tab) {
    const LayoutRecord* t = row.config ? FindLayoutRecord(*row.config, ph_name) : nullptr;
    if (!t) continue;
    cell = *t;
    cell.kind = "layout";
    cell.x = cell.y = 0;
    break;
  }
  return cell;
}

void MartialConventionView::MakeLine(Node* parent, GoldLine& line, Vec2 from, Vec2 to, bool horizontal, int z) {
  line.from = from;
  line.to = to;
  line.horizontal = horizontal;
  line.drawn = 0;
  auto grey = DrawNode::create();
  grey->drawSegment(from, to, kLineRadius, kGreyLine);
  line.grey = parent->addChild(std::move(grey), z);
  line.gold = parent->addChild(DrawNode::create(), z);
}

void MartialConventionView::InitBracketView() {
  Node* top = GetWidget("layout_top");
  auto scroll_ph = ph_list.find("ph_scrollView");
  auto item_ph = ph_list.find("ph_item");
  if (bracket_built_ || !top || scroll_ph == ph_list.end() || item_ph == ph_list.end()) return;
  Node* page = top->getParent();
  if (!page) return;
  bracket_built_ = true;
  max_round_ = MartialConventionData::GetMaxRound();
  const int m = max_round_;
  top->setLocalZOrder(kTopZ);

  // 1. The scroll view under the top layer, its content as tall as column 1.
  const Rect at = scroll_ph->second;
  const float w = item_ph->second.size.width, h = item_ph->second.size.height;
  const float content_w = at.size.width;
  auto scroll = ScrollView::create();
  scroll->setName("scroll_bracket");
  scroll->setDirection(ScrollDirection::Vertical);
  scroll->setAnchorPoint(Vec2(0, 0));
  scroll->setPosition(at.origin);
  scroll->setContentSize(at.size);
  scroll->setInnerContainerSize(Size(content_w, ContentHeight(m, h)));
  auto* sv = static_cast<ScrollView*>(page->addChild(std::move(scroll), kScrollZ));
  scroll_ = sv;
  Node* content = sv->getInnerContainer();

  // 2-4. The cells: the scroll columns by the formulas, the final and the champion at their
  // placeholders; each shows its placeholder record until its column is filled.
  positions_ = CellPositions(m, content_w, w, h);
  cells_.clear();
  cells_.resize(static_cast<size_t>(std::max(m, 0)) + 1);
  const LayoutRecord scroll_cell = CellTemplate("ph_item");
  for (int c = 1; c <= m - 1; ++c) {
    const std::vector<Vec2>& pos = positions_[static_cast<size_t>(c - 1)];
    for (size_t i = 0; i < pos.size(); ++i) {
      auto cell = std::make_unique<MartialConventionCell>();
      cell->SetUiConfig(scroll_cell);
      cell->SetPosition(pos[i].x, pos[i].y);
      cell->AddTo(content, kCellZ);
      cell->SetData(ViewValue::Object(PlaceholderSlot(static_cast<int>(i) + 1, c)));
      cells_[static_cast<size_t>(c - 1)].push_back(std::move(cell));
    }
  }
  for (int c = std::max(m, 1); c <= m + 1 && m >= 1; ++c) {
    const int n = c == m ? 2 : 1;
    for (int i = 1; i <= n; ++i) {
      auto ph = ph_list.find(FinalPh(c, i));
      if (ph == ph_list.end()) continue;
      auto cell = std::make_unique<MartialConventionCell>();
      cell->SetUiConfig(CellTemplate(FinalPh(c, i)));
      cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cell->AddTo(top, kCellZ);
      cell->SetData(ViewValue::Object(PlaceholderSlot(i, c)));
      cells_[static_cast<size_t>(c - 1)].push_back(std::move(cell));
    }
  }

  // 5. The lines of every pair of columns 1 to M.
  lines_.clear();
  lines_.resize(static_cast<size_t>(std::max(m, 0)));
  for (int c = 1; c <= m - 1; ++c) {
    const std::vector<Vec2>& pos = positions_[static_cast<size_t>(c - 1)];
    const bool semi = c == m - 1;
    for (size_t k = 0; k + 1 < pos.size(); k += 2) {
      PairLines pair;
      // A pair stands in one half, its upper cell above its lower one: a vertical line at the
      // cells' centre from just below the upper cell to the top of the lower one, in two halves
      // that meet in the middle.
      const Vec2 up = pos[k], down = pos[k + 1];
      const float cx = up.x + w / 2;
      const float top_y = up.y - 2, bottom_y = down.y + h;
      const float mid = (top_y + bottom_y) / 2;
      MakeLine(content, pair.half[0], Vec2(cx, top_y), Vec2(cx, mid), false, kHalfZ);
      MakeLine(content, pair.half[1], Vec2(cx, bottom_y), Vec2(cx, mid), false, kHalfZ);
      // Onwards from the middle towards the bracket's centre, but not from the semi-final,
      // whose winners stand on the top layer.
      if (!semi) {
        const bool left = k < pos.size() / 2;
        const float x0 = left ? cx - kThirdOverlap : cx + kThirdOverlap;
        const float x1 = left ? x0 + kThirdLength : x0 - kThirdLength;
        pair.has_third = true;
        MakeLine(content, pair.third, Vec2(x0, mid), Vec2(x1, mid), true, kThirdZ);
      }
      lines_[static_cast<size_t>(c - 1)].push_back(std::move(pair));
    }
  }
  if (m >= 1) {
    auto f1 = ph_list.find(FinalPh(m, 1));
    auto f2 = ph_list.find(FinalPh(m, 2));
    if (f1 != ph_list.end() && f2 != ph_list.end()) {
      const Rect a = f1->second, b = f2->second;
      const float y = a.origin.y + a.size.height / 2 + 15;
      const float x1 = a.origin.x + a.size.width - 10, x2 = b.origin.x + 10;
      const float mid = (x1 + x2) / 2;
      PairLines pair;
      MakeLine(top, pair.half[0], Vec2(x1, y), Vec2(mid, y), true, kHalfZ);
      MakeLine(top, pair.half[1], Vec2(x2, y), Vec2(mid, y), true, kHalfZ);
      pair.has_third = true;
      MakeLine(top, pair.third, Vec2(mid, y), Vec2(mid, y + kRiser), false, kThirdZ);
      lines_[static_cast<size_t>(m - 1)].push_back(std::move(pair));
    }
  }

  // 6. The champion's rewards.
  if (auto ph = ph_list.find("ph_listView"); ph != ph_list.end()) {
    champion_rewards_ = AwardCellList::Create(top, ph->second, kCellZ);
    if (champion_rewards_) {
      champion_rewards_->SetItemsInterval(kChampionItemSpace);
      if (const AwardList* awards = MartialConventionData::GetRoundReward()) AwardCellList::Show(champion_rewards_.get(), *awards);
    }
  }

  // 7. The buttons, then the first refresh.
  XUI::AddClickEventListener(GetWidget("btn_rank"), [] {
    if (MartialConventionCtrl::Instance) MartialConventionCtrl::Instance->OpenRewardView();
  });
  // Sent in every state: the server decides.
  XUI::AddClickEventListener(GetWidget("btn_match"), [] {
    CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH);
  });
  sv->jumpToTop();
  FlushBracketView();
}

void MartialConventionView::ReleaseBracketView() {
  // The chains stop with the tab: their timers go with them.
  chains_.clear();
  column_started_.clear();
  cells_.clear();
  lines_.clear();
  positions_.clear();
  champion_rewards_.reset();
  scroll_ = NodeRef();
  top_ = NodeRef();
  bracket_built_ = false;
}

// ---------------------------------------------------------------------------- refreshing

void MartialConventionView::FillColumn(int column) {
  const MartialConventionData* data = BracketModel();
  const auto* bracket = data ? data->GetMartialConventionData() : nullptr;
  if (!bracket || column < 1 || column > static_cast<int>(cells_.size()) || column > static_cast<int>(bracket->size())) return;
  const MartialConventionColumn& slots = (*bracket)[static_cast<size_t>(column - 1)];
  auto& cells = cells_[static_cast<size_t>(column - 1)];
  for (size_t i = 0; i < cells.size() && i < slots.size(); ++i) cells[i]->SetData(ViewValue::Object(slots[i]));
}

void MartialConventionView::FlushBracketView() {
  if (!bracket_built_) return;
  stop_anim_ = false;
  // Chains that ended are dropped here, outside any timer's call.
  std::erase_if(chains_, [](const std::unique_ptr<Chain>& c) { return c->done; });
  ++generation_;
  column_started_.assign(cells_.size() + 1, false);
  FillColumn(1);
  StartColumnChains(1, generation_);
  FlushBracketTexts();
}

void MartialConventionView::StartColumnChains(int column, int generation) {
  const MartialConventionData* data = BracketModel();
  const auto* bracket = data ? data->GetMartialConventionData() : nullptr;
  if (!bracket || column < 1 || column > max_round_ || column > static_cast<int>(lines_.size())) return;
  if (static_cast<size_t>(column) < column_started_.size()) {
    if (column_started_[static_cast<size_t>(column)]) return;
    column_started_[static_cast<size_t>(column)] = true;
  }
  const MartialConventionColumn& slots = (*bracket)[static_cast<size_t>(column - 1)];
  std::vector<PairLines>& pairs = lines_[static_cast<size_t>(column - 1)];
  const bool semi = column == max_round_ - 1;
  const int steps = StepCount(data->GetCurMartialConventionRound());
  for (size_t k = 0; k < pairs.size() && 2 * k < slots.size(); ++k) {
    const MartialConventionSlot& first = slots[2 * k];
    if (!first.linkIndex) continue;
    auto chain = std::make_unique<Chain>();
    PairLines& pair = pairs[k];
    if (semi) {
      chain->lines = {&pair.half[0], &pair.half[1]};
    } else {
      chain->lines = {&pair.half[*first.linkIndex == 2 ? 1 : 0]};
      if (pair.has_third) chain->lines.push_back(&pair.third);
    }
    chain->steps = steps;
    chain->column = column;
    chain->generation = generation;
    Chain* raw = chain.get();
    chain->quest = GlobalTimerQuest::AddRunQuest([this, raw] { ChainTick(*raw); }, kStepSeconds);
    chains_.push_back(std::move(chain));
  }
}

void MartialConventionView::ChainTick(Chain& chain) {
  if (chain.done || stop_anim_) return;
  ++chain.tick;
  if (chain.line < chain.lines.size()) {
    GoldLine& line = *chain.lines[chain.line];
    DrawGold(line, chain.tick >= chain.steps ? 1.0f : static_cast<float>(chain.tick) / static_cast<float>(chain.steps));
  }
  if (chain.tick < chain.steps) return;
  chain.tick = 0;
  if (++chain.line < chain.lines.size()) return;
  chain.done = true;
  chain.quest.Reset();
  OnChainEnded(chain.column, chain.generation);
}

void MartialConventionView::DrawGold(GoldLine& line, float fraction) {
  // The drawing shows the longest segment so far: a shorter one would add nothing to see.
  if (fraction <= line.drawn) return;
  auto* gold = line.gold.as<DrawNode>();
  if (!gold) return;
  line.drawn = fraction;
  // Along x for a horizontal line, along y for a vertical one.
  Vec2 end = line.from;
  if (line.horizontal) end.x += (line.to.x - line.from.x) * fraction;
  else end.y += (line.to.y - line.from.y) * fraction;
  gold->clear();
  gold->drawSegment(line.from, end, kLineRadius, kGoldLine);
}

void MartialConventionView::OnChainEnded(int column, int generation) {
  // Only the refresh that started the chain fills on from it; the first chain of a column
  // to end fills the next column and starts its chains, once.
  if (generation != generation_) return;
  const size_t next = static_cast<size_t>(column) + 1;
  if (next < column_started_.size() && column_started_[next]) return;
  if (next > cells_.size()) return;
  FillColumn(column + 1);
  if (column + 1 <= max_round_) StartColumnChains(column + 1, generation);
  else if (next < column_started_.size()) column_started_[next] = true;
}

void MartialConventionView::FlushBracketTexts() {
  const MartialConventionData* data = BracketModel();
  const int r = data ? data->GetCurMartialConventionRound() : 0;
  if (auto* round = dynamic_cast<Label*>(GetWidget("text_round"))) {
    const size_t tips = Language::Instance ? Language::Instance->Count("MartialConvention", "RoundTips") : 0;
    round->setString(r >= 1 && static_cast<size_t>(r) <= tips
                         ? Language::Instance->TextAt({"MartialConvention", "RoundTips", static_cast<int64_t>(r)})
                         : BracketText("MatchEndTips"));
  }
  const std::vector<std::string> dates = MartialConventionData::GetMatchTimeList();
  for (int i = 1; i <= static_cast<int>(dates.size()); ++i) {
    const std::string& label = dates[static_cast<size_t>(i - 1)];
    if (i == max_round_) {
      if (auto* t = dynamic_cast<Label*>(GetWidget("text_time_final"))) t->setString(label);
      continue;
    }
    for (int n : {i, 9 - i})
      if (auto* t = dynamic_cast<Label*>(GetWidget("text_time" + std::to_string(n)))) t->setString(label);
  }
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_matchTime"))) {
    std::string text = BracketText("NoOpenToday");
    const auto [open, close] = MartialConventionData::GetMatchTime();
    if (MartialConventionData::IsTournamentDay() && open.size() >= 2 && close.size() >= 2 && Language::Instance)
      text = Language::Instance->Format("MartialConvention", "MatchTime", open[0], close[0], close[1]);
    RichTextUtil::ParseRichText(rich, text, kMatchTimeFontSize);
    XUI::RichTextSetCenter(rich);
  }
  if (auto* button = dynamic_cast<Button*>(GetWidget("btn_match"))) {
    MartialConventionData* model = BracketModel();
    XUI::SetButtonEffect(button, model && model->GetRemindNum(RemindName::MartialConventionSys) > 0);
    const bool matching = model && model->IsHadMatch();
    // The button keeps the layout's size whatever the picture's.
    const Size size = button->getContentSize();
    button->loadTextures(ResPath::GetMartialConvention(matching ? "btn_matching" : "btn_match"));
    button->setContentSize(size);
  }
}
