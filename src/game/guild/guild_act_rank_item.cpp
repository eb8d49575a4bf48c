#include "game/guild/guild_act_rank_item.h"

#include <string>

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_records.h"

using namespace guild_page;

void GuildActRankItem::OnFlush() {
  const auto* row = GetData().AsObject<GuildActRankRow>();
  const int32_t rank = row ? row->rank : 0;
  const bool image = rank >= 1 && rank <= kImagePlaces;
  if (auto* img = dynamic_cast<ImageView*>(Part(*this, "img_rank"))) {
    if (image) img->loadTexture(ResPath::GetGuild("num_" + std::to_string(rank)));
    img->setVisible(image);
  }
  if (Node* text = Part(*this, "lbl_rank")) {
    SetLabel(text, row && !image ? std::to_string(rank) : std::string());
    text->setVisible(!image);
  }
  SetLabel(Part(*this, "lbl_name"), row ? row->name : std::string());
  SetLabel(Part(*this, "lbl_damage"), row ? NumToStr(row->damge) : std::string());
}
