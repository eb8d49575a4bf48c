#pragma once
// The story table (module story_auto, which defines STORY_LIST): dialogue scripts by story id,
// and how one dialogue line reads (speaker, speech, portrait, pace).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct StoryLine {
  std::optional<std::string> actor;  // "head##side"
  std::optional<std::string> name;
  std::string action;                // "name\nspeech", or the speech alone when `name` is given
  std::optional<double> cd_time;
  std::optional<int32_t> effectId;
  std::optional<int32_t> camera_tag;  // camera stories: -1 the player, n actor n of target
  FIELDS(actor, name, action, cd_time, effectId, camera_tag)
};

// An actor of a camera story: a monster's standing animation at a tile.
struct StoryTarget {
  int32_t monster_id = 0;
  int32_t dir = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool visible = true;
  FIELDS(monster_id, dir, x, y, visible)
};

struct Story {
  std::vector<StoryLine> lines;  // shown in order from the first
  bool isMovies = false;
  std::vector<StoryTarget> target;
  FIELDS(lines, isMovies, target)
};

using StoryList = KeyedRows<int32_t, Story>;

// The module's file: {"STORY_LIST": {id: story}}.
struct StoryTable {
  StoryList STORY_LIST;
  FIELDS(STORY_LIST)
};

// The stories, defined when the story module runs and replaced by an equal table when it runs
// again; a reader that keeps the pointer keeps its stories. Null before the module first runs.
extern std::shared_ptr<const StoryList> STORY_LIST;

inline constexpr double kStoryLineDefaultCdTime = 5;

struct StorySpeech {
  std::string name;
  std::string speech;
};
// Without `name`, the part of `action` before the first line break names the speaker and the
// rest is the speech; an action without a break is both.
StorySpeech ReadStorySpeech(const StoryLine& line);
// Seconds before the line advances by itself: its cd_time, 5 when missing.
double StoryLineCdTime(const StoryLine& line);

struct StoryPortrait {
  std::string image;  // story atlas image; empty when the line shows no portrait
  bool left = false;  // left side, mirrored, texts aligned left
};
// Head -1 is the player ("big_1_2" for sex 0, "big_1_3" otherwise); head n is "monster_n".
StoryPortrait ReadStoryPortrait(const StoryLine& line, int32_t role_sex);

// The story by id; nothing for an id without one (it starts nothing).
const Story* FindStory(const StoryList& list, int32_t story_id);

class ModuleRegistry;
// Registers the loader of the story module (it defines STORY_LIST) with the module registry.
void RegisterStoryTable(ModuleRegistry& registry);
