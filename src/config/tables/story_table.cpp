/*
 * Holds the loaded stories in one global pointer and splits a line's packed text into speaker,
 * speech and portrait. Every run of the module's loader swaps in a new list, so copy STORY_LIST
 * and keep the copy while using a Story that FindStory returned.
 */
#include "config/tables/story_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include "base/strings.h"

std::shared_ptr<const StoryList> STORY_LIST;

StorySpeech ReadStorySpeech(const StoryLine& line) {
  if (line.name) return StorySpeech{*line.name, line.action};
  // Only the first break splits: "Ann\nHi\nthere" gives the name "Ann" and the speech "Hi\nthere".
  size_t brk = line.action.find('\n');
  if (brk == std::string::npos) return StorySpeech{line.action, line.action};
  return StorySpeech{line.action.substr(0, brk), line.action.substr(brk + 1)};
}

double StoryLineCdTime(const StoryLine& line) { return line.cd_time.value_or(kStoryLineDefaultCdTime); }

StoryPortrait ReadStoryPortrait(const StoryLine& line, int32_t role_sex) {
  StoryPortrait p;
  if (!line.actor) return p;
  // "7##1" gives "monster_7" on the left; any side other than "1", or none, leaves the portrait on
  // the right.
  std::vector<std::string> parts = Split(*line.actor, "##");
  const std::string& head = parts[0];
  if (head.empty()) return p;
  p.image = head == "-1" ? (role_sex == 0 ? "big_1_2" : "big_1_3") : "monster_" + head;
  p.left = parts.size() > 1 && parts[1] == "1";
  return p;
}

const Story* FindStory(const StoryList& list, int32_t story_id) {
  auto it = list.find(story_id);
  return it == list.end() ? nullptr : &it->second;
}

void RegisterStoryTable(ModuleRegistry& registry) {
  RegisterGlobals<StoryTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kStory), [](const std::string&, StoryTable&& t) {
    STORY_LIST = std::make_shared<const StoryList>(std::move(t.STORY_LIST));
  });
}
