/*
 * Draws the rows of the hunt windows: prizes, cumulative awards, recycle offers and world record
 * lines. A row redraws itself from its data on each flush, and clicks act on that data or on what
 * the last flush stored. Award and recycle rows reach their hunt through the traits' instance
 * function, so one class serves either hunt and copes with a controller that does not exist.
 * Layout nodes are looked up by name, and most steps are skipped when a node is missing.
 */
#include "game/ling_long_explore/ling_long_explore_renders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/festival_rich_line.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLingLongRowFont = 18;
constexpr int kLingLongGiftEffect = 35;

// Gives an empty text while the language tables are absent, so rows can flush without them.
template <class... A>
std::string LingLongFormat(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : "";
}

// Null for an unknown name; callers test the result or pass it through a dynamic_cast, which keeps
// null as null.
Node* LingLongNode(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Makes an item cell centred on a layout placeholder; the caller owns it. The result is null when
// the layout lacks the placeholder or the row has no view, so users of the cell have to test it.
std::unique_ptr<BaseCell> LingLongCellAt(BaseRender& render, const char* ph_name) {
  auto ph = render.ph_list.find(ph_name);
  if (ph == render.ph_list.end() || !render.GetView()) return nullptr;
  auto cell = std::make_unique<BaseCell>();
  cell->AddTo(render.GetView(), 5);
  const Size s = cell->GetContentSize();
  // Half the spare room goes on each side: a placeholder at x 10, 100 wide, puts an 80 wide cell
  // at x 20.
  cell->SetPosition(ph->second.origin.x + (ph->second.size.width - s.width) / 2,
                    ph->second.origin.y + (ph->second.size.height - s.height) / 2);
  return cell;
}

void LingLongShowAward(BaseCell* cell, const AwardEntry& award) {
  if (!cell) return;
  const std::vector<CommonFunc::AwardData> shown = CommonFunc::ChangeDataListByParam({award}, false, true);
  // The conversion may yield nothing to show; clearing then keeps the cell from still showing an
  // earlier award.
  if (shown.empty()) cell->ClearData();
  else cell->SetData(shown.front());
}

void LingLongSetRich(Node* node, const std::string& text) {
  // The cast gives null for a missing node or one of another type, and the text is then dropped
  // quietly.
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kLingLongRowFont);
}

// Returns six hex digits for use in rich text. The configured colour counts only when it is
// exactly that; otherwise the quality colour is written out, so 255, 128, 0 becomes "ff8000".
std::string LingLongItemColor(const ItemConfigRecord& cfg) {
  const std::string& c = cfg.color;
  // The character is taken as unsigned because isxdigit is undefined for negative values, which
  // bytes of non-ASCII text can be.
  if (c.size() == 6 && std::all_of(c.begin(), c.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; })) return c;
  const C3b q = FestivalRichLine::QualityColor(cfg.show_quality);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", q.r, q.g, q.b);
  return buf;
}

}  // namespace

// ---- prize

LingLongExplorePrizeTwoShow::LingLongExplorePrizeTwoShow() = default;
LingLongExplorePrizeTwoShow::~LingLongExplorePrizeTwoShow() = default;

void LingLongExplorePrizeTwoShow::CreateChild() {
  BaseRender::CreateChild();
  cell_ = LingLongCellAt(*this, "ph_call");
}

// Without a prize both the cell and the number are emptied, so nothing of the previous prize
// remains.
void LingLongExplorePrizeTwoShow::OnFlush() {
  const LingLongPrize* prize = data_.AsObject<LingLongPrize>();
  Node* num = LingLongNode(node_t_list, "rich_num");
  if (!prize) {
    if (cell_) cell_->ClearData();
    LingLongSetRich(num, "");
    return;
  }
  AwardEntry award;
  award.type = prize->row.type;
  award.id = prize->row.id;
  award.count = prize->row.count;
  award.bind = prize->row.bind;
  award.effect = prize->row.effect;
  LingLongShowAward(cell_.get(), award);
  // Passes what is left and then the full stock: with a maximum of 10 and a server count of 3,
  // that is 7 and 10. While the server's count is absent, the first number is 0.
  LingLongSetRich(num, LingLongFormat("Explore", "syNum", prize->Left(), prize->row.maxCount));
  XUI::RichTextSetCenter(dynamic_cast<RichText*>(num));
}

// ---- cumulative award

LingLongAddUpRender::LingLongAddUpRender(const LingLongHuntTraits& traits) : traits_(traits) {}

// Binds the row to the first hunt's traits, so it can be made without arguments.
AddUpRecordRender::AddUpRecordRender() : LingLongAddUpRender(LingLongExploreCtrl::kTraits) {}

void LingLongAddUpRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* gift = LingLongNode(node_t_list, "img_gift")) XUI::AddClickEventListener(gift, [this] { OnClickGift(); });
}

// The row's data is the server's flag for this award and its index is the award's number; the
// threshold comes from the hunt's model.
void LingLongAddUpRender::OnFlush() {
  LingLongExploreHunt* hunt = traits_.instance();
  const int i = GetIndex();
  const int32_t threshold = hunt ? hunt->Model().GetAwardCount(i) : 0;
  LingLongSetRich(LingLongNode(node_t_list, "rich_1"), LingLongFormat("LingLongExplore", "tips1", threshold));
  if (Node* tlq = LingLongNode(node_t_list, "img_tlq")) tlq->setVisible(false);
  Node* gift = LingLongNode(node_t_list, "img_gift");
  if (auto* img = dynamic_cast<ImageView*>(gift)) img->loadTexture(ResPath::GetExplore("img_gift_" + std::to_string(i)));
  // Switched off on each flush and back on only for a claimable award, so the effect does not
  // linger after a claim.
  XUI::SetButtonEffect(gift, false, kLingLongGiftEffect);
  const int64_t flag = data_.AsInt();
  Node* mark = LingLongNode(node_t_list, "img_receive");
  // Kept for OnClickGift, which hands it to the chest view; a claimed award leaves it false.
  claimable_ = false;
  if (flag == 0) {
    if (gift) gift->setGray(false);
    if (mark) mark->setVisible(false);
    claimable_ = hunt && hunt->Model().IsAwardClaimable(i);
    if (claimable_) XUI::SetButtonEffect(gift, true, kLingLongGiftEffect);
  } else {
    if (gift) gift->setGray(true);
    if (mark) mark->setVisible(true);
  }
}

// Opens the chest view whether or not the award can be claimed, so it also serves as a preview. An
// award without a table row shows an empty list.
void LingLongAddUpRender::OnClickGift() {
  LingLongExploreHunt* hunt = traits_.instance();
  const LingLongAwardRow* row = hunt ? hunt->Model().GetAwardRow(GetIndex()) : nullptr;
  if (!LingLongExploreCtrl::Instance) return;
  const int i = GetIndex();
  // The callback captures this reference and the number, not the row, so the traits record has to
  // stay alive as long as the view may call it.
  const LingLongHuntTraits& traits = traits_;
  // The claim goes through this row's own hunt, whichever hunt owns the chest view.
  LingLongExploreCtrl::Instance->OpenXunBaoView(row ? row->awards : AwardList{}, "奖励展示", claimable_, [&traits, i]() {
    // A claim passes no gate, so the result is not looked at; the callback answers true in every
    // case, which lets the view close.
    if (LingLongExploreHunt* h = traits.instance()) h->SendCSLingLongExploreReq(LingLongExploreReqType::REQ_EXCHANGE_INFO, i);
    return true;
  });
}

// ---- recycle

LingLongRecycleRender::LingLongRecycleRender(const LingLongHuntTraits& traits) : traits_(traits) {}
LingLongRecycleRender::~LingLongRecycleRender() = default;

TreasureRecycle2Render::TreasureRecycle2Render() : LingLongRecycleRender(LingLongExploreCtrl::kTraits) {}

void LingLongRecycleRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = LingLongCellAt(*this, "ph_cell");
  if (Node* btn = LingLongNode(node_t_list, "img_gift")) XUI::AddClickEventListener(btn, [this] { OnClickRecycle(); });
}

// Without data the row is left as it stands.
void LingLongRecycleRender::OnFlush() {
  const LingLongRecycle* r = data_.AsObject<LingLongRecycle>();
  if (!r) return;
  LingLongShowAward(cell_.get(), r->row.needItem);
  if (auto* price = dynamic_cast<Label*>(LingLongNode(node_t_list, "txt_price"))) price->setString(std::to_string(r->row.yb));
  const ItemConfigRecord* cfg = ItemData::Instance ? ItemData::Instance->GetItemConfig(r->row.needItem.id) : nullptr;
  if (auto* name = dynamic_cast<Label*>(LingLongNode(node_t_list, "txt_name"))) name->setString(cfg ? cfg->name : "");
  // Asks the bag again instead of using `hasNum`, which was counted when the list was built and
  // may be out of date at this flush.
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(r->row.needItem.id) : 0;
  if (auto* btn = dynamic_cast<Widget*>(LingLongNode(node_t_list, "img_gift"))) {
    // With none held the button is grey and takes no touches, so OnClickRecycle cannot be reached
    // by tapping it.
    btn->setGray(held == 0);
    btn->setTouchEnabled(held > 0);
  }
  if (traits_.recycle_shows_held)
    LingLongSetRich(LingLongNode(node_t_list, "txt_yynum"),
                    LingLongFormat("Explore", "yyyou", held > 0 ? "36ff00" : "ff0000", held));
}

// Sends the row's configuration position, which holds after sorting. A second tap before the
// answer is stopped by the recycle gate, and the result is ignored here.
void LingLongRecycleRender::OnClickRecycle() {
  const LingLongRecycle* r = data_.AsObject<LingLongRecycle>();
  LingLongExploreHunt* hunt = traits_.instance();
  if (r && hunt) hunt->SendCSLingLongExploreReq(LingLongExploreReqType::REQ_YB_RECYCLE, r->index);
}

// ---- world record

std::optional<ColorfulGiftDayWorldRecordRender::Split> ColorfulGiftDayWorldRecordRender::SplitRecord(const std::string& line) {
  // Splits at the last bar, so a name may contain bars itself: "A|B|1024" gives the name "A|B" and
  // the id 1024.
  const size_t bar = line.rfind('|');
  if (bar == std::string::npos) return std::nullopt;
  const std::string_view tail = std::string_view(line).substr(bar + 1);
  int id = 0;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
  // The whole tail has to be a positive number that fits an int: an empty tail, "12x", "0" and
  // "-5" are all refused.
  if (ec != std::errc() || end != tail.data() + tail.size() || id <= 0) return std::nullopt;
  return Split{line.substr(0, bar), id};
}

void ColorfulGiftDayWorldRecordRender::OnFlush() {
  // Reset first, so a line that fails below leaves the row without an item and OnClick opens
  // nothing.
  item_id_ = 0;
  Node* rich = LingLongNode(node_t_list, "rich_explore_attr");
  const std::string line = data_.AsString();
  const std::optional<Split> split = SplitRecord(line);
  if (!split) {
    DebugLog("[ColorfulGiftDayWorldRecordRender] record line not \"name|item id\": ", line);
    LingLongSetRich(rich, "");
    return;
  }
  const ItemConfigRecord* cfg = ItemData::Instance ? ItemData::Instance->GetItemConfig(split->item_id) : nullptr;
  if (!cfg) {
    LingLongSetRich(rich, "");
    return;
  }
  // Set only once the item's configuration is found, so a click opens a tip just for rows that
  // show a text.
  item_id_ = split->item_id;
  // A long name goes on to a second line of the row, never past the list.
  if (auto* r = dynamic_cast<RichText*>(rich)) r->setMaxLineWidth(GetContentSize().width - 2 * r->getPositionX());
  // Both names are escaped because they are placed inside rich text markup, where characters of a
  // name could otherwise be read as tags.
  LingLongSetRich(rich, LingLongFormat("XunBao", "Txt", "FFC40F", RichTextUtil::EscapeRichText(split->name),
                                       LingLongItemColor(*cfg), RichTextUtil::EscapeRichText(cfg->name)));
}

void ColorfulGiftDayWorldRecordRender::OnClick() {
  BaseRender::OnClick();
  if (item_id_ <= 0 || !ItemTipService::Instance) return;
  // The record line carries only an id, so the tip is opened for a single unbound item.
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", item_id_}, {"num", 1}, {"is_bind", 0}}), EquipTip::FROM_NORMAL);
}
