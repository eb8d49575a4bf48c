// MergeServerView, the imperial-city page: the way to the city hegemony window, the showcase
// figure of the celebration and the city's rewards.
#include "config/core/table_list.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The figure and its title picture share this z order on the page.
constexpr int kShowRoleZ = 98;

// Adapts a ResPath function to the shape the figure's animation calls: id, action and direction
// pass through, the last two arguments are fixed at 0 and false, and only path and name of the
// result are kept.
ModelAnimate::PathFunc CitySheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// Picks a showcase piece with the sex as the index. A negative sex, or one past the end of the
// list, gives 0, which the caller reads as "no piece": with two ids, sex 1 gives the second and
// sex 2 gives 0.
int32_t BySex(const std::vector<int32_t>& ids, int sex) {
  return sex >= 0 && static_cast<size_t>(sex) < ids.size() ? ids[static_cast<size_t>(sex)] : 0;
}

}  // namespace

void MergeServerView::InitMergeImperialCityStoneWindow() {
  XUI::AddClickEventListener(GetWidget("btn_imperial_city_get"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::WangChengZhengBa);
  }, true);
  Node* page = GetWidget("layout_merge_server_imperial_city");
  // The figure is built once. A repeated init stops here until the release has dropped
  // role_display_.
  if (!page || role_display_ || !OpenServerShowRole) return;
  const OpenServerShowRoleLook& look = OpenServerShowRole->showRole;
  // The weapon and wing layers get a path function only when the showcase names something for
  // them; otherwise null is passed.
  role_display_ = std::make_unique<RoleDisplay>(page, CitySheet(&ResPath::GetRoleAnimPath),
                                                look.wuqi.empty() ? nullptr : CitySheet(&ResPath::GetWuqiAnimPath),
                                                look.chiabng ? CitySheet(&ResPath::GetChibangAnimPath) : nullptr);
  if (Node* v = role_display_->GetView()) v->setLocalZOrder(kShowRoleZ);
  const Rect at = PlaceholderRect("ph_role_point", Rect(300, 120, 10, 10));
  // The figure stands on the middle of the placeholder's lower edge: the fallback rect 300, 120,
  // 10, 10 puts it at 305, 120.
  role_display_->SetPosition(at.origin.x + at.size.width / 2, at.origin.y);
  role_display_->SetScale(1);
  // The main role's look, with the showcase's pieces for the role's sex over it.
  const RoleData* role = RoleData::Instance;
  // Without role data the sex reads 0, which picks the first entry of each showcase list.
  const int sex = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const int weapon = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)) : 0;
  const int wing = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE)) : 0;
  const int32_t body = BySex(look.role, sex);
  const int32_t show_weapon = BySex(look.wuqi, sex);
  // A weapon or wing of 0 in the showcase gives way to what the player wears; the body comes from
  // the showcase alone.
  role_display_->SetRoleVo(body, show_weapon ? show_weapon : weapon, look.chiabng ? look.chiabng : wing);
  role_display_->Show("stand", 4);
  if (look.title > 0) {
    const Rect t = PlaceholderRect("ph_title_point", Rect(300, 360, 10, 10));
    auto title = std::make_unique<ImageView>();
    title->loadTexture(ResPath::GetFTitle("title_" + std::to_string(look.title)));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(t.origin.x + t.size.width / 2, t.origin.y + t.size.height / 2);
    // The page takes ownership of the picture; role_title_ only refers to it.
    role_title_ = page->addChild(std::move(title), kShowRoleZ);
  }
}

void MergeServerView::FlushMergeImperialCityStone() {
  const MergeServerData* m = MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  // Made on the first flush, and made again on the first one after a release.
  if (!city_list_) city_list_ = MakeAwardList(GetWidget("layout_merge_server_imperial_city"), "ph_hc_imperial_city_list");
  std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg();
  // Without a library the list is filled with no rewards, so nothing of an earlier fill is meant
  // to stay.
  FillAwardList(city_list_.get(), "ph_hc_imperial_city_list", lib ? lib->hcCityAward : AwardList{});
}

void MergeServerView::ReleaseMergeImperialCityCallBackStone() {
  role_display_.reset();
  role_title_ = NodeRef();
  city_list_.reset();
}
