/*
 * Draws the bracket slots and the reward rows of the tournament, each flush starting from the
 * object in the render's data and doing nothing without one. The slot's texts and head picture are
 * computed by static functions that depend only on their arguments and the text table. The reward
 * row keeps its award list between flushes and refills it only when the rank changes.
 */
#include "game/martial_convention/martial_convention_cell.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/martial_convention/martial_convention_data.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr float kRewardItemSpace = 10;

void ShowImage(ImageView* image, bool shown, const std::string& path) {
  if (!image) return;
  image->setVisible(shown);
  // A hidden image keeps its old texture, and an unchanged path skips the reload, so repeated
  // flushes stay cheap.
  if (!shown || image->getTexturePath() == path) return;
  // The picture keeps the cell's size whatever its own.
  const Size size = image->getContentSize();
  image->loadTexture(path);
  image->setContentSize(size);
}

}  // namespace

MartialConventionCell::~MartialConventionCell() = default;

// With max_round 5, a slot of round 4 and index 3 has reach 5 and k 1, which gives img_bighead1;
// at round 3 the reach is 4 and it gets img_head1.
std::string MartialConventionCell::HeadPath(const MartialConventionSlot& slot, int max_round) {
  const int k = slot.index % 2 != 0 ? 1 : 2;
  const int reach = slot.round.value_or(0) + 1;
  return ResPath::GetMartialConvention((reach >= max_round ? "img_bighead" : "img_head") + std::to_string(k));
}

std::string MartialConventionCell::ServerText(const MartialConventionSlot& slot) {
  if (!slot.serverId) return "";
  return Language::Instance ? Language::Instance->Format("MartialConvention", "ServerName", *slot.serverId)
                            : std::to_string(*slot.serverId);
}

void MartialConventionCell::OnFlush() {
  const MartialConventionSlot* slot = data_.AsObject<MartialConventionSlot>();
  if (!slot) return;
  // The vacant text and the head picture are opposites: an empty slot shows the first and hides
  // the second, and never carries the eliminated mark.
  const bool named = !slot->IsEmpty();
  if (auto* server = XUI::Child<Label>(node_t_list, "text_server")) server->setString(ServerText(*slot));
  if (auto* name = XUI::Child<Label>(node_t_list, "text_name")) name->setString(slot->name);
  if (auto* wait = XUI::Child<Label>(node_t_list, "text_wait")) {
    wait->setVisible(!named);
    wait->setString(Language::Instance ? Language::Instance->Text("Common", "NoPost") : "");
    const C3b grey = COLOR3B.GRAY;
    wait->setColor(Color3B{grey.r, grey.g, grey.b});
  }
  ShowImage(XUI::Child<ImageView>(node_t_list, "img_head"), named, HeadPath(*slot, MartialConventionData::GetMaxRound()));
  if (Node* out = XUI::Child<Node>(node_t_list, "img_tt")) out->setVisible(named && slot->isOut);
}

// Defined here, where ListView is complete, because the unique_ptr member must be able to delete
// it.
MartialConventionRewardCell::MartialConventionRewardCell() = default;
MartialConventionRewardCell::~MartialConventionRewardCell() = default;

void MartialConventionRewardCell::OnFlush() {
  const MartialConventionRewardRow* row = data_.AsObject<MartialConventionRewardRow>();
  if (!row) return;
  if (auto* rank = XUI::Child<Label>(node_t_list, "text_rank"))
    rank->setString(Language::Instance ? Language::Instance->TextAt({"MartialConvention", "RankNameList", static_cast<int64_t>(row->rank)})
                                       : "");
  // The awards are drawn on the row's first drawing only (a render the list hands to another
  // row draws that row's).
  if (awards_ && shown_rank_ == row->rank) return;
  if (!awards_) {
    auto ph = ph_list.find("ph_award_list");
    // Leaving before shown_rank_ is set lets a later flush try again.
    if (ph == ph_list.end() || !GetView()) return;
    awards_ = AwardCellList::Create(GetView(), ph->second);
    if (!awards_) return;
    awards_->SetItemsInterval(kRewardItemSpace);
  }
  shown_rank_ = row->rank;
  // The same list is refilled for a new rank, so it is built and spaced once per render.
  AwardCellList::Show(awards_.get(), row->awards);
}
