/*
 * Fills a fighter card on a flush: the two static helpers build the picture path and the name
 * markup from the card alone, and OnFlush puts each result on its widget if the layout has it.
 */
#include "game/cross_king_battle/role_info_render.h"

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

RoleInfoRender::~RoleInfoRender() = default;

std::string RoleInfoRender::HeadPath(const KingBattleFighterCard& card) {
  return ResPath::GetFCrossKingBattle(FormatText("head_%d_%d", card.job, card.sex));
}

std::string RoleInfoRender::NameText(const KingBattleFighterCard& card) {
  // Escaping comes before Format because OnFlush parses the finished line as markup. With no
  // Language instance the escaped name stands alone, without the surrounding text.
  const std::string name = RichTextUtil::EscapeRichText(card.name);
  return Language::Instance ? Language::Instance->Format("CrossKingBattle", "ShowRoleName1", name) : name;
}

void RoleInfoRender::OnFlush() {
  const KingBattleFighterCard* card = data_.AsObject<KingBattleFighterCard>();
  // Without a card both widgets keep what they last showed.
  if (!card) return;
  if (auto it = node_t_list.find("img_head"); it != node_t_list.end())
    if (auto* head = it->second.as<ImageView>()) {
      // The head keeps the card's size whatever the picture's.
      const Size size = head->getContentSize();
      head->loadTexture(HeadPath(*card));
      head->setContentSize(size);
    }
  if (auto it = node_t_list.find("rich_name"); it != node_t_list.end())
    if (auto* name = it->second.as<RichText>()) {
      RichTextUtil::ParseRichText(name, NameText(*card), 20);
      XUI::RichTextSetCenter(name);
    }
}
