#pragma once
// LingLongExploreData: a time-limited library hunt: its first-open flag (1 until its window has
// been opened once, then 0), its count of treasure rewards that can be taken, and its opening
// state: the open flag of its state message, the server-wide find count and its maximum, and a
// one-shot jump flag set when the hunt sends the player on to the wish tab of the treasure hunt.
// The second time-limited hunt keeps the same model.
class LingLongExploreData {
 public:
  int GetFirstLogin() const { return first_login; }
  int GetTreasureRemindNum() const { return treasure_remind_num; }
  // Whether the hunt is open. A set jump flag answers false once and is cleared; a hunt whose
  // server-wide finds have reached the maximum answers false.
  bool GetIsOpen() {
    if (tiao_zhuan) {
      tiao_zhuan = false;
      return false;
    }
    if (is_open && server_max_count > 0 && cur_find_count >= server_max_count) return false;
    return is_open;
  }
  void SetTiaoZhuan(bool flag) { tiao_zhuan = flag; }

  int first_login = 1;
  int treasure_remind_num = 0;
  bool is_open = false;
  int cur_find_count = 0;
  int server_max_count = 0;
  bool tiao_zhuan = false;
};
