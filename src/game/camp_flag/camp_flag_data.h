#pragma once
// CampFlagData: the camp flag battle as the server last told it: the time left, the two camp
// scores, the last result and the flags with their capture points; and the battle's table.
// The flags stay between battles; a result zeroes the time and the scores.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/singleton.h"

struct CampFlagRow;
struct SCFightFlagActLeft;
struct SCFightFlagActResult;

struct TYPE_CAMP_FLAG {
  enum : int { CAMP_NONE = 0, CAMP_BLUE = 1, CAMP_RED = 2 };
};
struct TYPE_CAMP_FLAG_RESULT {
  enum : int { RESULT_DRAW = 0, RESULT_WIN = 1, RESULT_LOST = 2 };
};

// A flag as the score message gives it; the empty record is all zeros. hasBlueScore: the message
// carried blueScore (a bar is left as it is without it).
struct CampFlagInfo {
  int flagId = 0;
  int blueScore = 0;
  int owner = TYPE_CAMP_FLAG::CAMP_NONE;
  bool hasBlueScore = true;
  bool operator==(const CampFlagInfo&) const = default;
};

class CampFlagData : public Singleton<CampFlagData> {
 public:
  CampFlagData();

  void SetActLeftData(const SCFightFlagActLeft& msg);
  void ResetActLeftData();
  void SetActResultData(const SCFightFlagActResult& msg);
  int GetActResultFlag() const { return result_; }

  void SetFlagsInfos(std::vector<CampFlagInfo> list) { flags_ = std::move(list); }
  const std::vector<CampFlagInfo>& GetFlagsInfos() const { return flags_; }
  // The record at the position (from 1): the empty record without a position, nothing when the
  // position holds none.
  std::optional<CampFlagInfo> GetFlagInfoIndex(std::optional<int> position = std::nullopt) const;
  // The first record of that flag, else the empty record.
  CampFlagInfo GetFlagInfoId(int flag_id) const;

  int GetLimitTime() const { return limit_time_; }
  int GetScoreMy() const { return my_score_; }
  int GetScoreEnemy() const { return enemy_score_; }
  static int GetTotalScore();
  static int GetFlagTotalScore();
  static int GetActSceneId();
  static int GetActivityLastTime();
  // A camp score as a share of endScore, rounded down and held within 0..100.
  static int GetScorePercent(int score);
  int GetScorePercentMy() const { return GetScorePercent(my_score_); }
  int GetScorePercentEnemy() const { return GetScorePercent(enemy_score_); }
  // A flag's capture shares: blue = blueScore / flag score * 100 rounded down (in floating point,
  // so 29 of 100 gives 28), red = 100 - blue.
  static std::pair<int, int> GetFlagShares(const CampFlagInfo& flag);

  static bool IsFlag(int monster_id);
  // The flag's row; null when none matches.
  static const CampFlagRow* GetFlagCfg(int flag_id);
  // The first range of the flag's row as (x, y, radius); zeros when missing.
  static std::tuple<int, int, int> GetFlagPosInfo(int flag_id);
  // The bar images of the HUD folder: style 1 the blue bar, style 2 the red one.
  static std::string GetProgressBarStyle(int style = 1);

 private:
  int limit_time_ = 0;
  int my_score_ = 0;
  int enemy_score_ = 0;
  int result_ = TYPE_CAMP_FLAG_RESULT::RESULT_DRAW;
  std::vector<CampFlagInfo> flags_;
};
