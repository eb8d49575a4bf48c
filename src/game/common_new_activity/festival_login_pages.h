#pragma once
// The login and online pages of the festival host window:
//
//   LoginAwardRender     today's login gift, claimed with one button
//   ContinueLoginRender  accumulated login targets, one row per login-day count
//   OnlineAwardRender    today's online time targets, with the online clock in the host's line
//
// Every claim is a request; the server refuses a target not reached and answers with a new
// record.
#include <memory>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_login_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

// The layouts of these pages in the pages' layout table (the daily login's stands in the host's
// second table).
namespace festival_login_ui {
inline constexpr const char* kLoginTable = "common_activity_2_ui_cfg";
inline constexpr int kLoginAward = 4;
inline constexpr int kContinueLogin = 15;
inline constexpr int kContinueLoginItem = 16;
inline constexpr int kOnlineAward = 17;
inline constexpr int kOnlineAwardItem = 18;
}  // namespace festival_login_ui

// ------------------------------------------------------------------ daily login

class LoginAwardRender : public FestivalPage<LoginAwardPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~LoginAwardRender() override;
  // A cell's place in the strip, which is exactly as wide as its awards.
  static constexpr float kCellWidth = 65;
  static constexpr float kStripHeight = 80;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickGet();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ accumulated login

class ContinueLoginRender : public FestivalPage<ContinueLoginPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A login-day target: the day count, its awards, the button glowing while claimable, the mark
// once claimed. A press claims in every other state too: the server decides.
class ContinueLoginItemRender : public BaseRender {
 public:
  static constexpr float kCellOverlap = -5;
  ~ContinueLoginItemRender() override;
  static const FestivalClaimLook& Look();
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ online time

// The online clock: the delivered online seconds plus the time since the delivery, hours,
// minutes and seconds (whole days dropped) in the host's total line, written at each redraw and
// each second while the page is shown. The rows change only with a new record.
class OnlineAwardRender : public FestivalPage<OnlineAwardPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetList() const { return list_.get(); }
  void Update() override;
  void FlushOnlineTime();
  // The online seconds now: the delivered seconds and the frame-clock time since the delivery.
  int64_t OnlineSeconds() const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  VisibleCountdown clock_{VisibleCountdown::Form::HMS};
};

// An online time target: the row's picture, its awards, the button enabled and glowing once the
// page's online time (of its last record) reaches the target, the mark once claimed.
class CommonOnlineAwardRender : public BaseRender {
 public:
  ~CommonOnlineAwardRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};
