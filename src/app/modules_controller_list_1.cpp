// The first share of the controllers, in creation order (see ModulesController::CreateControllers).
#include "app/modules_controller.h"
#include "game/common/module_object.h"

#include "game/perload/perload_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/login/login_controller.h"
#include "game/scene/scene.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/bag/bag_ctrl.h"
#include "game/browse/browse_ctrl.h"
#include "game/help/help_ctrl.h"
#include "game/title/title_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wing_new/wing_new_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/zhuang_sheng/zhuang_sheng_ctrl.h"
#include "game/zodiac/zodiac_ctrl.h"
#include "game/inner/inner_ctrl.h"
#include "game/cloth/cloth_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/society/society_ctrl.h"
#include "game/team/team_ctrl.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting_protect/setting_protect_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/strenfth_fb/strenfth_fb_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/mail/mail_ctrl.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/worship/worship_ctrl.h"
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_ctrl.h"
#include "game/hallow/hallow_ctrl.h"

// Each Add constructs its controller at once and appends it to ctrl_list only after the
// constructor has returned, so a constructor that walks GetCtrlList() finds just the controllers
// above its own line: TimeCtrl's would find one entry, PerloadCtrl. The managers exist by then, as
// CreateObjects runs first. Moving a line changes both when a controller is built and when it is
// destroyed, since DeleteControllers pops from the back. Add instantiates make_unique, so the full
// header of each type is needed here.
void ModulesController::CreateControllers1() {
  // At index 0, this is the last controller destroyed, though still ahead of the managers.
  Add<PerloadCtrl>("PerloadCtrl");
  Add<TimeCtrl>("TimeCtrl");
  Add<ClientCmdCtrl>("ClientCmdCtrl");
  // The ModulesController constructor calls LoginController::Instance->StartLogin() with no null
  // check after the four lists have run, so the login depends on this entry.
  Add<LoginController>("LoginController");
  // The label differs from the type name. ModulesController prints it when the entry is deleted
  // and looks nothing up by it; ResetCtrAry matches entries by object address.
  Add<SceneCtrlEntry>("Scene");
  Add<MainuiCtrl>("MainuiCtrl");
  Add<OtherCtrl>("OtherCtrl");
  Add<SysMsgCtrl>("SysMsgCtrl");
  Add<TipsCtrl>("TipsCtrl");
  Add<RoleCtrl>("RoleCtrl");
  Add<BagCtrl>("BagCtrl");
  Add<BrowseCtrl>("BrowseCtrl");
  Add<HelpCtrl>("HelpCtrl");
  Add<TitleCtrl>("TitleCtrl");
  Add<EquipmentCtrl>("EquipmentCtrl");
  Add<WraithstoneCtrl>("WraithstoneCtrl");
  Add<WingNewCtrl>("WingNewCtrl");
  Add<SkillCtrl>("SkillCtrl");
  Add<ZhuangShengCtrl>("ZhuangShengCtrl");
  Add<ZodiacCtrl>("ZodiacCtrl");
  Add<InnerCtrl>("InnerCtrl");
  Add<ClothCtrl>("ClothCtrl");
  Add<ChatCtrl>("ChatCtrl");
  Add<CoolChatCtrl>("CoolChatCtrl");
  Add<SocietyCtrl>("SocietyCtrl");
  Add<TeamCtrl>("TeamCtrl");
  Add<AchieveCtrl>("AchieveCtrl");
  Add<SettingCtrl>("SettingCtrl");
  Add<SettingProtectCtrl>("SettingProtectCtrl");
  Add<FightCtrl>("FightCtrl");
  Add<GuajiCtrl>("GuajiCtrl");
  Add<FuhuoCtrl>("FuhuoCtrl");
  Add<MapCtrl>("MapCtrl");
  Add<TaskCtrl>("TaskCtrl");
  Add<StrenfthFbCtrl>("StrenfthFbCtrl");
  Add<MarsCtrl>("MarsCtrl");
  Add<EqComposeCtrl>("EqComposeCtrl");
  Add<GuideCtrl>("GuideCtrl");
  Add<ShopCtrl>("ShopCtrl");
  Add<ExploreCtrl>("ExploreCtrl");
  Add<MailCtrl>("MailCtrl");
  Add<WelfareCtrl>("WelfareCtrl");
  Add<ActivityCtrl>("ActivityCtrl");
  Add<VipCtrl>("VipCtrl");
  Add<GuildCtrl>("GuildCtrl");
  Add<WorshipCtrl>("WorshipCtrl");
  Add<WangChengZhengBaCtrl>("WangChengZhengBaCtrl");
  // Index 47, the last of this share's 48 entries. A controller added below it is still built
  // before ChargeFirstCtrl, the first of the next share.
  Add<HallowCtrl>("HallowCtrl");
}
