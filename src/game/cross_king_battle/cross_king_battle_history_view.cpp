/*
 * Shows the player's past arena fights as a scrolling list. On load the window places a list view
 * where the layout's placeholder stands and hands it one value per record of CrossKingBattleData's
 * history, in stored order. Each row then draws itself in OnFlush: a picture chosen by the result
 * and a coloured line of text put together by RecordText.
 */
#include "game/cross_king_battle/cross_king_battle_history_view.h"

#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/cross_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr const char* kLossColour = "FF0000";
constexpr const char* kWinColour = "36FF00";
// The one result value drawn in the winning colour; RecordText gives any other the loss colour.
constexpr int kWon = 1;
constexpr float kLineFont = 20;
constexpr int kListZ = 10;
}  // namespace

// ---------------------------------------------------------------------------------- the row

std::string CrossKingBattleHistoryItemRender::RecordText(const MsgKingBattleHistory& record) {
  if (!Language::Instance) return "";
  const Language& texts = *Language::Instance;
  // The record's area number and result serve directly as keys into the text lists, so those lists
  // must follow the same numbering.
  const std::string area = texts.TextAt({"CrossKingBattle", "AreaNameList", record.nMatchIndex});
  const std::string word = texts.TextAt({"CrossKingBattle", "WinningAndLosing", record.result});
  return texts.Format("CrossKingBattle", "HistoryRecordStr", area, record.result == kWon ? kWinColour : kLossColour, word);
}

std::string CrossKingBattleHistoryItemRender::ResultImage(int result) {
  // The result becomes part of the picture's name, so result 1 loads history_item_1; a new result
  // value needs a picture of its own.
  return ResPath::GetFCrossKingBattle("history_item_" + std::to_string(result));
}

ImageView* CrossKingBattleHistoryItemRender::image() const {
  // find is used because the method is const and operator[] would add an empty entry for a missing
  // name.
  auto it = node_t_list.find("img_history_result");
  return it == node_t_list.end() ? nullptr : it->second.as<ImageView>();
}

RichText* CrossKingBattleHistoryItemRender::line() const {
  auto it = node_t_list.find("rich_history");
  return it == node_t_list.end() ? nullptr : it->second.as<RichText>();
}

void CrossKingBattleHistoryItemRender::OnFlush() {
  const MsgKingBattleHistory* record = data_.AsObject<MsgKingBattleHistory>();
  // A row without a record keeps whatever it showed before.
  if (!record) return;
  if (ImageView* img = image()) img->loadTexture(ResultImage(record->result));
  if (RichText* rich = line()) RichTextUtil::ParseRichText(rich, RecordText(*record), kLineFont);
}

// ---------------------------------------------------------------------------------- the window

CrossKingBattleHistoryView::CrossKingBattleHistoryView() : XuiBaseView(ViewName::CrossKingBattleHistory) {
  king_battle_view::ModalLoose(*this);
  texture_path_list = {"res/xui/title.png"};
  config_tab = {{king_battle_view::kLayout, 12, {0}}};
}

CrossKingBattleHistoryView::~CrossKingBattleHistoryView() { DeleteMe(); }

void CrossKingBattleHistoryView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* root = GetWidget("layout_history");
  // An existing list means the window is already filled, so a second load does not stack another
  // on top.
  if (list_ || !root) return;
  const Rect at = PlaceholderRect("ph_history_list", Rect(20, 20, 520, 340));
  // Held in a local because Create takes a pointer into it; without a record in the layout it
  // passes null.
  std::optional<LayoutRecord> item = ListItemRecord("ph_history_item");
  list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                           [] { return std::make_unique<CrossKingBattleHistoryItemRender>(); }, item ? &*item : nullptr);
  list_->SetItemsInterval(kRowSpace);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(root, kListZ);
  std::vector<ViewValue> rows;
  // Without the data model the list is still set, with no rows.
  if (CrossKingBattleData::Instance)
    for (const MsgKingBattleHistory& r : CrossKingBattleData::Instance->GetMyHistoryList()) rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
}

// Clearing the pointer also reopens the guard in LoadCallBack, so the next load builds a fresh
// list.
void CrossKingBattleHistoryView::ReleaseCallBack() { list_.reset(); }
