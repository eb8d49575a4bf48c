// CrossRanKingView, the reward showcase page (the window's first tab): a row of showcase awards
// and the player's character dressed in the carnival's showcase look, both from the text table's
// record CrossRanKing.ClientShow. The page is built on its tab's load and never refreshed.
#include <optional>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "game/scene/main_role_look.h"
#include "platform/scene/stand_in.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"

namespace {

constexpr float kShowCellSpace = 5;
constexpr int kShowListZ = 10;
constexpr int kShowRoleZ = 98;
// Used when the record has no "pos" entry at all; see CreateRolePanel for an entry that is
// incomplete.
constexpr Vec2 kShowDefaultPos{100, 200};
constexpr Vec2 kShowTitleOffset{0, 30};
constexpr Size kShowModelSize{200, 260};

// Null both when the text tables are not loaded and when they lack the record; the page is then
// still built, with no awards and the player's own look.
TextNode::Ptr ShowRecord() { return Language::Instance ? Language::Instance->FindAt({"CrossRanKing", "ClientShow"}) : nullptr; }

// A null record, a path that leads nowhere and a value that is no number all give 0. Callers read
// 0 as "not set", so an id of 0 cannot be configured.
int64_t ShowInt(const TextNode::Ptr& rec, std::initializer_list<TextKey> path) {
  TextNode::Ptr n = rec ? rec->Find(path) : nullptr;
  return n && n->IsNumber() ? n->Int() : 0;
}

ModelAnimate::PathFunc ShowPath(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    const AnimRes r = fn(id, action, dir, 0, false);
    DeclareStandInSize(r.path, kShowModelSize);
    return std::pair<std::string, std::string>{r.path, r.name};
  };
}

}  // namespace

void CrossRanKingView::InitShowRewardView() {
  if (Node* drum = GetWidget("btn_show_drum")) drum->setVisible(false);
  Node* page = GetWidget("layout_show");
  const TextNode::Ptr rec = ShowRecord();
  if (!page) return;
  // The awards are read when the list is created and not again, since they come from a fixed text
  // table. A repeated load goes straight on to the role panel.
  if (!show_list_) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    const Rect r = PlaceholderRect("ph_role_box", Rect(20, 20, 700, 90));
    show_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                  [] { return std::make_unique<CommonCell>(); });
    show_list_->SetItemsInterval(kShowCellSpace);
    show_list_->AddTo(page, kShowListZ);
    AwardList awards;
    // A record without this entry gives an empty award list, not an error; a field absent from an
    // entry becomes 0 through ShowInt.
    if (TextNode::Ptr list = rec ? rec->Child("roleClintShow") : nullptr)
      for (const TextNode::Ptr& a : list->Items()) {
        AwardEntry e;
        e.type = static_cast<int32_t>(ShowInt(a, {"type"}));
        e.id = static_cast<int32_t>(ShowInt(a, {"id"}));
        e.count = static_cast<int32_t>(ShowInt(a, {"count"}));
        e.bind = static_cast<int32_t>(ShowInt(a, {"bind"}));
        awards.push_back(e);
      }
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
      cells.push_back(ViewValue::Object(a));
    show_list_->SetDataList(std::move(cells));
  }
  CreateRolePanel();
}

// Builds the figure on the first call and dresses it on every call. It needs its own holder widget
// and does nothing without it.
void CrossRanKingView::CreateRolePanel() {
  const TextNode::Ptr rec = ShowRecord();
  Node* holder = GetWidget("layout_role_point");
  if (!holder) return;
  const int64_t mount = ShowInt(rec, {"mount"});
  const int64_t wing = ShowInt(rec, {"chibang"});
  const TextNode::Ptr weapons = rec ? rec->Child("wuqi") : nullptr;
  const bool with_weapon = weapons && weapons->Count() > 0;
  // Which parts the figure has is fixed at creation from the same values tested below, so a
  // weapon, wing or mount id is set only where its part was asked for.
  if (!show_role_) {
    RoleDisplay::Parts parts;
    parts.mount = mount > 0;
    parts.weapon = with_weapon;
    parts.wing = wing > 0;
    show_role_ = std::make_unique<RoleDisplay>(holder, parts, ShowPath(&ResPath::GetRoleBigAnimPath),
                                               ShowPath(&ResPath::GetWuqiBigAnimPath), ShowPath(&ResPath::GetChibangBigAnimPath),
                                               ShowPath(&ResPath::GetMountBigAnimPath));
    show_role_->SetZOrder(kShowRoleZ);
    TextNode::Ptr scale = rec ? rec->Child("model_scale") : nullptr;
    show_role_->SetScale(scale && scale->IsNumber() ? static_cast<float>(scale->Number(1)) : 1.f);
    TextNode::Ptr pos = rec ? rec->Child("pos") : nullptr;
    // The default applies to a record without "pos" only. Inside an existing "pos" an absent
    // coordinate counts as 0: one with just y = 50 places the figure at (0, 50), not (100, 50).
    const Vec2 at = pos ? Vec2(static_cast<float>(ShowInt(pos, {"x"})), static_cast<float>(ShowInt(pos, {"y"}))) : kShowDefaultPos;
    show_role_->SetPosition(at.x, at.y);
    show_role_->SetTitleLayer(std::make_unique<Title>(show_role_->GetView(), kShowTitleOffset.x, kShowTitleOffset.y));
  }
  // The player's own look comes first and the showcase ids go over it. In the reverse order the
  // reset would replace the showcase look; as it stands, a part with no showcase id keeps what the
  // reset gave it.
  show_role_->Reset(MainRoleLook());
  // The table's lists count from 1 while the attribute counts from 0: sex 0 reads entry 1, sex 1
  // reads entry 2. Without role data entry 1 is used.
  const int64_t sex_index = (RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0) + 1;
  if (with_weapon)
    if (const int64_t w = ShowInt(rec, {"wuqi", sex_index})) show_role_->SetWuQiResId(static_cast<int>(w));
  if (const int64_t body = ShowInt(rec, {"role", sex_index})) show_role_->SetRoleModel(static_cast<int>(body));
  if (wing > 0) show_role_->SetChiBangResId(static_cast<int>(wing));
  if (mount > 0) show_role_->SetMountResId(static_cast<int>(mount));
  if (const int64_t title = ShowInt(rec, {"title"}); title > 0) show_role_->SetTitleId(static_cast<int>(title));
  // Comes last, so the animation starts with the overrides already in place.
  show_role_->Show("stand", 4);
}

// Clears both members that guard creation, so the next load of the tab builds the list and the
// figure anew.
void CrossRanKingView::ReleaseShowRewardCallBack() {
  show_list_.reset();
  show_role_.reset();
}
