#pragma once
// GuildActivityLeftView: the guild boss scene's ranking panel at the left screen edge, under
// ViewName.GuildActivityLeftView (the controller opens and closes it by scene and hour). Two
// pages, the guild and the personal damage ranking, each built on its first selection and drawn
// from the guild model's stored ranking of its kind; RefreshView redraws a built page when its
// kind arrives. A fold arrow hides the info block. The panel keeps its design-width x and adds
// the left notch offset. It sends nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"

class ListView;

class GuildActivityLeftView : public XuiBaseView {
 public:
  struct GuildBossTabList {
    static constexpr int GUILD_RANK = 1, PERSON_RANK = 2;
  };
  static constexpr int kRankItemRow = 34;
  static constexpr float kDesignWidth = 1136;

  GuildActivityLeftView();
  ~GuildActivityLeftView() override;

  // Redraws the page of that ranking kind when it is built.
  void RefreshView(int32_t n_type);
  void SelectPage(int page);
  void OnClickFold();

  int GetSelectPage() const { return select_page_; }
  bool IsFolded() const { return folded_; }
  bool IsPageBuilt(int page) const;
  ListView* GetPageList(int page) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void RefreshAdaptNotchPos() override;

 private:
  void DrawPage(int page);
  void PlaceRoot();

  std::array<std::unique_ptr<ListView>, 3> lists_;  // by page, from 1
  std::array<bool, 3> built_{};
  int select_page_ = 0;
  bool folded_ = false;
  std::optional<float> real_x_;
};
