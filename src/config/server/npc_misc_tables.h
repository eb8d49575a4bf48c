#pragma once
// The NPC service tables of the server's NpcMiscCfg folder: the matchmaker (marriage, divorce,
// celebrations, adverts), the temple map's entry, the idle-farming maps by VIP level and the
// floors of the rebirth temple. Each module defines one global at start; it stays for the run.
//
// The texts are dialog markup for the rich-text renderer: `color`, `flag` and `btn` elements
// whose button kinds are the renderer's own fixed set; nothing in them runs as a command. Their
// "%d" / "%s" placeholders are filled in order by FormatText, the checked formatter, which leaves a
// placeholder without an argument as written.
// Currency kinds (`moneyType`) are money types: 0 bound coin, 3 yuanbao.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kHongNiangCfg = "NpcMiscCfg/HongNiangCfg";
inline constexpr std::string_view kMayaShenDianCfg = "NpcMiscCfg/MayaShenDianCfg";
inline constexpr std::string_view kXiuXianGuaJiCfg = "NpcMiscCfg/XiuXianGuaJiCfg";
inline constexpr std::string_view kZhuanShengShenDianCfg = "NpcMiscCfg/ZhuanShengShenDianCfg";
}  // namespace server_path

// One service of the matchmaker: odd rows are paid in bound coin, even rows (celebrations) in
// yuanbao; the amount equals the one written in the caption.
struct HongNiangRadio {
  std::string btnName;
  int32_t moneyType = 0;
  int32_t money = 0;
  FIELDS(btnName, moneyType, money)
};
struct HongNiangTable {
  int32_t needLevel = 0;                 // fills the "%d" of conditionDesc
  std::vector<int32_t> hongNiangNPCPos;  // {6, 72}
  int32_t itemId = 0;                    // the fireworks buyBtn sells
  std::string conditionDesc;
  std::string okBtn;
  std::string buyBtn;
  std::vector<HongNiangRadio> radios;
  FIELDS(needLevel, hongNiangNPCPos, itemId, conditionDesc, okBtn, buyBtn, radios)
};

struct MayaShenDianTable {
  int32_t needLevel = 0;  // fills the first "%d" of conditionDesc; the second is the scrolls owned
  int32_t sceneId = 0;
  int32_t juanzhouItemId = 0;  // the teleport scroll that pays the entry
  int32_t juanzhouItemYb = 0;
  int32_t juanzhouItemBindCoin = 0;  // bound coin that replaces one scroll
  std::string conditionDesc;
  std::string droptDesc;
  std::string enterBtn;
  std::string buyBtn;
  FIELDS(needLevel, sceneId, juanzhouItemId, juanzhouItemYb, juanzhouItemBindCoin, conditionDesc, droptDesc, enterBtn,
         buyBtn)
};

struct XiuXianVipRow {
  int32_t vipLevel = 0;  // the lowest VIP level that may use the map
  int32_t sceneId = 0;
  std::string btnName;
  FIELDS(vipLevel, sceneId, btnName)
};
struct XiuXianGuaJiTable {
  int32_t minPlv = 0;
  std::string conditionDesc;  // the level is written into the text
  std::string droptDesc;
  std::string enterBtnName;
  std::string vipUpBtnName;
  std::vector<XiuXianVipRow> vip;  // by rising vipLevel
  FIELDS(minPlv, conditionDesc, droptDesc, enterBtnName, vipUpBtnName, vip)
};

// One floor: the rebirth counts circle1..circle2 (both included) enter it; 1000 stands for no
// upper bound.
struct ZhuanShengSceneRow {
  int32_t circle1 = 0;
  int32_t circle2 = 0;
  int32_t sceneId = 0;
  std::string sceneName;
  std::string btnName;
  FIELDS(circle1, circle2, sceneId, sceneName, btnName)
};
struct ZhuanShengShenDianTable {
  int32_t needLevel = 0;  // fills the first "%d" of conditionDesc; the second is the scrolls owned
  int32_t juanzhouItemId = 0;
  int32_t juanzhouItemYb = 0;  // yuanbao that replaces one scroll
  std::string conditionDesc;
  std::string droptDesc;
  std::string enterBtn;
  std::string buyBtn;
  std::vector<ZhuanShengSceneRow> Scenes;  // spelt with a capital S
  FIELDS(needLevel, juanzhouItemId, juanzhouItemYb, conditionDesc, droptDesc, enterBtn, buyBtn, Scenes)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<HongNiangTable> HongNiangCfg;
extern TableGlobal<MayaShenDianTable> MayaShenDianCfg;
extern TableGlobal<XiuXianGuaJiTable> XiuXianGuaJiCfg;
extern TableGlobal<ZhuanShengShenDianTable> ZhuanShengShenDianCfg;

// The rebirth temple floor that a rebirth count enters; null outside every floor's range.
const ZhuanShengSceneRow* RebirthTempleFloor(const ZhuanShengShenDianTable& t, int32_t circle);
// The idle maps that VIP level `vip` may use: every row whose vipLevel is at most `vip`, in order.
std::vector<const XiuXianVipRow*> IdleMapsForVip(const XiuXianGuaJiTable& t, int32_t vip);

void RegisterNpcMiscTables(ModuleRegistry& registry);
