#pragma once
// The NPC dialog table NpcDialogConfig (module config_npc_dialog): which layers an activity NPC's
// panel has, what they say and where they stand, and the substitution of the values the server
// sends with the dialog ("[#n]" is the n-th value, counted from 1).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct NpcItemShow {
  int32_t id = 0;
  std::optional<int32_t> job;  // 1..3; absent shows for every profession
  std::optional<int32_t> effect;
  FIELDS(id, job, effect)
};

struct NpcNeedGold {
  int32_t type = 0;  // currency, picks the coin icon
  int64_t count = 0;
  FIELDS(type, count)
};

struct NpcBtnShow {
  std::string btn_txt;
  std::optional<NpcNeedGold> need_gold;
  std::string funcName;  // the server function the button calls; may be "[#n]"
  std::optional<std::string> alert_txt;
  std::optional<int32_t> te_quan;
  std::optional<int32_t> count;
  FIELDS(btn_txt, need_gold, funcName, alert_txt, te_quan, count)
};

// A line of the link and teleport layer.
struct NpcTransmitLine {
  std::string txt;
  std::optional<int32_t> fly_id;
  std::optional<std::string> open_view;
  FIELDS(txt, fly_id, open_view)
};

struct NpcRemainTime {
  std::string txt;
  FIELDS(txt)
};

// Placement of one layer; the settings beyond `y` belong to some layers only.
struct NpcLayerPlace {
  int32_t y = 0;
  std::optional<int32_t> x;
  std::optional<int32_t> img;  // index into Texture_Img of the layer's heading
  std::optional<int32_t> font_size;
  std::optional<int32_t> ntype;  // item_show: 2 shows the reward heading
  std::optional<int32_t> space;
  std::optional<std::vector<int32_t>> vip;
  std::optional<int32_t> level;
  std::optional<int32_t> zhuan;
  std::optional<int32_t> w;
  std::optional<int32_t> h;
  FIELDS(y, x, img, font_size, ntype, space, vip, level, zhuan, w, h)
};

struct NpcExtraImg {
  int32_t img = 0;
  int32_t y = 0;
  FIELDS(img, y)
};

// The layers a panel lays out; a layer name the reader does not know is not kept.
struct NpcLayoutView {
  std::optional<NpcLayerPlace> describe;
  std::optional<NpcLayerPlace> illustration;
  std::optional<NpcLayerPlace> item_show;
  std::optional<NpcLayerPlace> btn_show;
  std::optional<NpcLayerPlace> txt_transmit;
  std::optional<NpcLayerPlace> remain_time;
  std::optional<NpcLayerPlace> list_show;
  std::optional<NpcLayerPlace> progress_bar;
  std::optional<NpcLayerPlace> mid_other_info;
  std::vector<NpcExtraImg> texture_img;
  FIELDS(describe, illustration, item_show, btn_show, txt_transmit, remain_time, list_show, progress_bar,
         mid_other_info, texture_img)
};

struct NpcDialogRecord {
  std::optional<std::string> describe;
  std::optional<std::string> illustration;
  std::optional<std::vector<NpcItemShow>> item_show;
  std::optional<std::vector<NpcBtnShow>> btn_show;
  std::optional<std::vector<NpcTransmitLine>> txt_transmit;
  std::optional<NpcRemainTime> remain_time;
  std::optional<std::string> mid_other_info;
  std::optional<NpcLayoutView> layout_view;
  FIELDS(describe, illustration, item_show, btn_show, txt_transmit, remain_time, mid_other_info, layout_view)
};

struct NpcDialogConfig {
  KeyedRows<std::string, int32_t> NpcDialogState;  // normal 1
  std::vector<std::string> Texture_Img;           // 1-based in the records
  std::vector<std::string> Btn_Img;
  KeyedRows<int32_t, KeyedRows<int32_t, NpcDialogRecord>> NpcDialog;  // npc id -> state -> record
  FIELDS(NpcDialogState, Texture_Img, Btn_Img, NpcDialog)
};

inline constexpr int32_t kNpcLayerDefaultFontSize = 18;

const NpcDialogRecord* FindNpcDialog(const NpcDialogConfig& cfg, int32_t npc_id, int32_t state);
// Replaces each "[#n]" with the n-th of `params` (counted from 1); a reference without such a
// value, "[#0]" and "[#]" stay as written. The whole digit run is the number: "[#12]" is the
// twelfth value.
std::string SubstituteNpcParams(std::string_view text, const std::vector<std::string>& params);
// The layers the record lays out, in layer order, with their placement; none without layout_view.
std::vector<std::pair<std::string, const NpcLayerPlace*>> NpcDialogLayers(const NpcDialogRecord& rec);
int32_t NpcLayerFontSize(const NpcLayerPlace& place);
// The items shown to a role of profession `job`: rows of that job and rows without one.
std::vector<const NpcItemShow*> NpcItemsForJob(const NpcDialogRecord& rec, int32_t job);
// Image name of a 1-based Texture_Img index; empty outside the list.
std::string NpcTextureImg(const NpcDialogConfig& cfg, int32_t index);

class ModuleRegistry;
// Registers the loader of the NPC dialog table with the module registry.
void RegisterNpcDialogTable(ModuleRegistry& registry);
