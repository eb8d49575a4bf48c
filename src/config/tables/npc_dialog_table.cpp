/*
 * Answers what an NPC panel asks of its dialog table: the record for an NPC and state, texts with
 * the server's values filled in, the layers to lay out, and the items and images to show. Most
 * results are pointers into the config or record passed in, so that object must outlive them.
 * Absent data gives null, an empty list or an empty string rather than an error.
 */
#include "config/tables/npc_dialog_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

const NpcDialogRecord* FindNpcDialog(const NpcDialogConfig& cfg, int32_t npc_id, int32_t state) {
  auto npc = cfg.NpcDialog.find(npc_id);
  if (npc == cfg.NpcDialog.end()) return nullptr;
  auto rec = npc->second.find(state);
  return rec == npc->second.end() ? nullptr : &rec->second;
}

// Works in one pass from left to right. Inserted values are not scanned again, so a value that
// itself contains "[#1]" appears literally. With values "a" and "b", "x[#2]y" finds the mark at 1,
// reads n = 2 and gives "xby".
std::string SubstituteNpcParams(std::string_view text, const std::vector<std::string>& params) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find("[#", i);
    if (open == std::string_view::npos) break;
    size_t d = open + 2;
    size_t n = 0;
    bool overflow = false;
    while (d < text.size() && text[d] >= '0' && text[d] <= '9') {
      // Growth stops once n has passed the list size, so a long digit run cannot wrap round to a
      // valid number. With two values, "[#123]" reads 1, then 12, and sets overflow at the 3.
      if (n > params.size()) overflow = true;  // already past the list; keep scanning the digits
      else n = n * 10 + static_cast<size_t>(text[d] - '0');
      ++d;
    }
    bool is_ref = d > open + 2 && d < text.size() && text[d] == ']';
    out.append(text.substr(i, open - i));
    if (is_ref && !overflow && n >= 1 && n <= params.size()) {
      out.append(params[n - 1]);
      i = d + 1;
    } else {
      // Not a reference, or one without a value: copy "[#" and go on after it, so the digits and
      // a following reference are read again as plain text / their own reference.
      out.append(text.substr(open, 2));
      i = open + 2;
    }
  }
  out.append(text.substr(i));
  return out;
}

std::vector<std::pair<std::string, const NpcLayerPlace*>> NpcDialogLayers(const NpcDialogRecord& rec) {
  std::vector<std::pair<std::string, const NpcLayerPlace*>> out;
  if (!rec.layout_view) return out;
  const NpcLayoutView& v = *rec.layout_view;
  // The order of this array is the order of the result.
  const std::pair<const char*, const std::optional<NpcLayerPlace>*> layers[] = {
      {"describe", &v.describe},         {"illustration", &v.illustration}, {"item_show", &v.item_show},
      {"btn_show", &v.btn_show},         {"txt_transmit", &v.txt_transmit}, {"remain_time", &v.remain_time},
      {"list_show", &v.list_show},       {"progress_bar", &v.progress_bar},
      {"mid_other_info", &v.mid_other_info}};
  for (const auto& [name, place] : layers)
    if (*place) out.emplace_back(name, &**place);
  return out;
}

int32_t NpcLayerFontSize(const NpcLayerPlace& place) { return place.font_size.value_or(kNpcLayerDefaultFontSize); }

std::vector<const NpcItemShow*> NpcItemsForJob(const NpcDialogRecord& rec, int32_t job) {
  std::vector<const NpcItemShow*> out;
  if (!rec.item_show) return out;
  for (const NpcItemShow& it : *rec.item_show)
    if (!it.job || *it.job == job) out.push_back(&it);
  return out;
}

std::string NpcTextureImg(const NpcDialogConfig& cfg, int32_t index) {
  // The test below 1 comes first, so the cast never sees a negative index.
  if (index < 1 || static_cast<size_t>(index) > cfg.Texture_Img.size()) return "";
  return cfg.Texture_Img[index - 1];
}

void RegisterNpcDialogTable(ModuleRegistry& registry) {
  RegisterTable<NpcDialogConfig>(registry, std::string(table_path::kNpcDialog));
}
