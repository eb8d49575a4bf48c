#pragma once
// EscortData: the cart escort's model. It keeps what the server last said (escorts left today,
// the cart's quality, the escort handle, the last refresh result) and reads the escort table:
// the carts' rewards, the two refresh costs as display texts, and whether the server's clock
// stands in one of the day's double-reward windows. It also holds the start confirmation,
// made once and reused for the rest of the run, so its do-not-ask-again tick lasts that long.
#include <cstdint>
#include <memory>
#include <string>

#include "base/singleton.h"
#include "config/server/task_tables.h"

class Alert;
struct SCRefreshQualityResultPost;

class EscortData : public Singleton<EscortData> {
 public:
  // Request types of CSEscortReq.
  struct EscortReq {
    static constexpr int RefreshEscort = 5;  // a quality refresh
    static constexpr int Continue = 4;       // the next run after one ended
  };
  // The parameter of a quality refresh.
  struct RefreshType {
    static constexpr int Normal = 0;
    static constexpr int MaxLevel = 1;  // straight to the best cart, paid in gold
  };
  static constexpr int kMinQuality = 1;
  static constexpr int kMaxQuality = 5;

  struct RefreshResult {
    int quality = 0;
    int times = 0;
  };

  EscortData();
  ~EscortData();

  static const EscortCfg* GetEscortCfg() { return EscortConfig.get(); }
  // The rewards of the cart of that quality; null for a quality the table lacks.
  static const AwardList* GetEscortItmeDataCfg(int quality);
  void SetRefreQualityData(const SCRefreshQualityResultPost& msg);
  // The server's time of day (its own zone) lies in a double-reward window: from the start
  // minute on, up to but not including the end minute.
  bool IsDoubleEscortTime() const;
  // "Consume1": the refresh token's name, the colour of have against need, have and need.
  std::string GetNormalRefreshConsumeStr() const;
  // "Consume2": the colour of the role's gold against the need, and the need.
  std::string GetMaxLevelRefreshConsumeStr() const;
  // The cart quality the window selects: escortIdx held to 1 to 5.
  int GetSelectQuality() const;

  // The start confirmation, made on first use.
  Alert& GetStartAlert();

  int escort_remain_count = 0;
  int escortIdx = 1;
  int64_t escort_handle = 0;
  RefreshResult refre_data_t;
  std::unique_ptr<Alert> view_pop_alert;
};
