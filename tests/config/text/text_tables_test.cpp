/*
 * Applies small JSON texts to the text modules and reads them back through the tables' Instance
 * objects, then does the same through a module registry over temporary asset files. The first
 * fixture calls ApplyTextModule directly and so tests how each table takes new data: set group by
 * group, or replaced whole. The second writes files, registers the modules and tests when a file
 * is loaded, from an explicit Require or from the first read of a held-back table. Captured log
 * output is part of the result, since a failed load shows itself there and leaves the tables as
 * they were.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/strings.h"
#include "config/core/module_registry.h"
#include "config/core/temp_assets.h"
#include "config/text/filter_words.h"
#include "config/text/text_modules.h"
#include "config/text/text_reader.h"
#include "config/text/text_tables.h"
#include "support/text_tables_host.h"

namespace {

// Log capture starts in the constructor body, after host_ has been built, and stops before host_
// is destroyed. Messages from setting up or tearing down the host are therefore not among the
// captured ones.
class TextTablesTest : public ::testing::Test {
 protected:
  TextTablesTest() : host_(false) { logging::StartCapture(); }
  ~TextTablesTest() override { logging::StopCapture(); }

  // Parses and applies in one step. The parse is checked separately, so a mistake in a test's JSON
  // is reported with the reader's error, and the returned bool speaks for the module.
  bool Apply(std::string_view module, std::string_view json) {
    TextReadResult r = ReadTextJson(json);
    EXPECT_TRUE(r.root) << r.error;
    return ApplyTextModule(module, r.root);
  }

  TextTablesHost host_;
};

TEST_F(TextTablesTest, LanguageSetsGroupsIntoTheExistingTable) {
  ASSERT_TRUE(Apply(text_modules::kLanguage, R"({"Common": {"A": "a", "B": "b"}, "Chat": {"X": "x"}})"));
  ASSERT_TRUE(Apply(text_modules::kLanguage, R"({"Common": {"A": "a2"}})"));
  const Language& l = *Language::Instance;
  EXPECT_EQ(l.Text("Common", "A"), "a2");
  // The group is set whole: a key the second file does not give is gone, other groups stay.
  EXPECT_EQ(l.Get("Common", "B"), nullptr);
  EXPECT_EQ(l.Text("Chat", "X"), "x");
}

TEST_F(TextTablesTest, ItemTablesAreReplacedWholeOnReload) {
  ASSERT_TRUE(Apply(text_modules::kItemDesc, R"({"1": "one", "2": "two"})"));
  ASSERT_TRUE(Apply(text_modules::kItemDesc, R"({"2": "zwei"})"));
  // Unlike the language groups above, nothing of the old table survives: item 1 was only in the
  // first file and now reads as empty.
  EXPECT_EQ(ItemDesc::Instance->Desc(1, std::nullopt), "");
  EXPECT_EQ(ItemDesc::Instance->Desc(2, std::nullopt), "zwei");
}

TEST_F(TextTablesTest, ErrorInfoReloadKeepsTheSameRows) {
  const char* rows = R"({"110": "背包空间不足", "10000": "申请仙盟成功"})";
  ASSERT_TRUE(Apply(text_modules::kErrorCode, rows));
  // Holding this root keeps the first tree readable after the reload, so the sizes of the old and
  // new rows can be compared.
  auto first = ErrorInfo::Instance->root();
  ASSERT_TRUE(Apply(text_modules::kErrorCode, rows));
  EXPECT_EQ(ErrorInfo::Instance->root()->Size(), first->Size());
  EXPECT_EQ(ErrorInfo::Instance->Text(110), "背包空间不足");
  EXPECT_EQ(ErrorInfo::Instance->Text(10000), "申请仙盟成功");
  EXPECT_EQ(ErrorInfo::Instance->Text(999, "?"), "?");
}

TEST_F(TextTablesTest, MissingEntriesGiveTheCallersFallback) {
  ASSERT_TRUE(Apply(text_modules::kLanguage, R"({"Common": {"MemberCard": 200, "Two": "%s和%s"}})"));
  const Language& l = *Language::Instance;
  EXPECT_EQ(l.Text("Nope", "Key"), "");
  EXPECT_EQ(l.Text("Common", "Nope", "--"), "--");
  // The entry exists but holds the number 200. Text() does not turn numbers into text, so the
  // fallback is returned, while IntAt reads the same entry as 200.
  EXPECT_EQ(l.Text("Common", "MemberCard", "not text"), "not text");
  EXPECT_EQ(l.IntAt({"Common", "MemberCard"}), 200);
  EXPECT_EQ(l.Count("Common", "Nope"), 0u);
  EXPECT_TRUE(l.List("Nope", "Key").empty());
  EXPECT_EQ(l.Format("Common", "Nope", 1), "");
  // A template with more placeholders than arguments keeps the rest as written.
  EXPECT_EQ(l.Format("Common", "Two", "甲"), "甲和%s");
}

TEST_F(TextTablesTest, ItemDescriptionByProfession) {
  ASSERT_TRUE(Apply(text_modules::kItemDesc, R"({"7": ["战士用", "法师用", "道士用"], "8": "通用 100%"})"));
  const ItemDesc& d = *ItemDesc::Instance;
  struct Case {
    int64_t id;
    std::optional<int> prof;
    const char* want;
  };
  // For a list the profession picks the entry, counted from 1, so 2 gives the second text. No
  // profession means the first entry, and 0 or 4 lie outside the three entries and give an empty
  // text. A plain text ignores the profession, and its percent sign comes back unchanged.
  const Case cases[] = {
      {7, 2, "法师用"}, {7, std::nullopt, "战士用"}, {7, 1, "战士用"}, {7, 4, ""}, {7, 0, ""},
      {8, 3, "通用 100%"}, {8, std::nullopt, "通用 100%"}, {9, 1, ""},
  };
  // The -1 only labels a missing profession in the failure message. Desc itself gets the optional.
  for (const Case& c : cases) EXPECT_EQ(d.Desc(c.id, c.prof), c.want) << c.id << " prof " << c.prof.value_or(-1);
}

TEST_F(TextTablesTest, ItemWithoutSourceShowsTheEmptyMark) {
  ASSERT_TRUE(Apply(text_modules::kItemGetWay, R"({"1": "[获取途径]  商城"})"));
  EXPECT_EQ(ItemGetWay::Instance->GetWay(1), "[获取途径]  商城");
  // Item 2 has no entry, and this table answers with its own mark where the item description table
  // gives an empty text.
  EXPECT_EQ(ItemGetWay::Instance->GetWay(2), "空！！");
}

TEST_F(TextTablesTest, QuickPhraseEditIsCutAndKeepsOldSnapshotsIntact) {
  ASSERT_TRUE(Apply(text_modules::kLanguage, R"({"Chat": {"Phrase": ["你好", "再见"], "NilContent": "空"}, "Common": {"A": "a"}})"));
  Language& l = *Language::Instance;
  auto before = l.root();
  std::string long_text;
  // The character takes three bytes in UTF-8, so this is 70 characters in 210 bytes. The limit is
  // checked in characters, and a cut in the middle of one would leave broken text.
  for (int i = 0; i < 70; ++i) long_text += "字";
  // Phrases are numbered from 1 here, while the vector from Phrases() starts at 0, so phrase 2 is
  // element 1 below.
  EXPECT_TRUE(l.SetPhrase(2, long_text));
  EXPECT_EQ(l.Phrases()[0], "你好");
  EXPECT_EQ(Utf8Len(l.Phrases()[1]), Language::kPhraseMaxChars);
  // The edit must leave the rest of its own group, and the other groups, as they were.
  EXPECT_EQ(l.Text("Chat", "NilContent"), "空");
  EXPECT_EQ(l.Text("Common", "A"), "a");
  // Whoever held the tree before the edit still sees the old phrase.
  EXPECT_EQ(before->Find({"Chat", "Phrase", 2})->text(), "再见");
  // There is no entry to replace outside the list.
  EXPECT_FALSE(l.SetPhrase(0, "x"));
  EXPECT_FALSE(l.SetPhrase(3, "x"));
  EXPECT_EQ(l.Count("Chat", "Phrase"), 2u);
}

TEST_F(TextTablesTest, LoadFailuresLogAndChangeNothing) {
  ASSERT_TRUE(Apply(text_modules::kLanguage, R"({"Common": {"A": "a"}})"));
  auto before = Language::Instance->root();
  struct Case {
    std::string path;
    const char* log;
  };
  // The cases fail at different steps: a well-formed path with no file behind it, a well-formed
  // path that names no text module, and paths refused for their form (a parent step, a leading
  // slash, a double slash).
  const Case cases[] = {
      {Str(text_modules::kServerTextDir, "NoSuchSection"), "file not found"},
      {"scripts/config/not_a_text_table", "not a text module"},
      {"../../etc/passwd", "not a module path"},
      {"/etc/passwd", "not a module path"},
      {"scripts//config/errorcode", "not a module path"},
  };
  for (const Case& c : cases) {
    logging::ClearCaptured();
    EXPECT_FALSE(LoadTextModule(c.path)) << c.path;
    EXPECT_TRUE(logging::CapturedContains(c.log)) << c.path;
  }
  // Here the node is valid, but it is a text where the module needs a table.
  EXPECT_FALSE(ApplyTextModule(text_modules::kLanguage, TextNode::MakeText("not a table")));
  EXPECT_TRUE(logging::CapturedContains("holds no table"));
  // Compares the pointers and not the contents, so even replacing the tree with an equal one would
  // fail.
  EXPECT_EQ(Language::Instance->root(), before);
}

TEST_F(TextTablesTest, FilterListKeepsOnlyWords) {
  ASSERT_TRUE(Apply(text_modules::kChatFilter, R"(["坏", 5, "", "词"])"));
  // The number 5 and the empty string are dropped, which makes the 2 in the log line. The
  // remaining words keep their order.
  EXPECT_EQ(host_.tables().config_chatfilter_list->entries(), (std::vector<std::string>{"坏", "词"}));
  EXPECT_TRUE(logging::CapturedContains("2 entries are not words"));
}

TEST(TextTablesRestart, QuickPhraseEditIsGoneAfterARestart) {
  TextTablesHost host;
  ASSERT_TRUE(host.loaded());
  // Taken as a copy, because it is compared after the edit and the restart.
  std::string shipped = Language::Instance->Phrases().at(0);
  ASSERT_TRUE(Language::Instance->SetPhrase(1, "自己写的"));
  EXPECT_EQ(Language::Instance->Phrases().at(0), "自己写的");
  host.Restart();
  EXPECT_EQ(Language::Instance->Phrases().at(0), shipped);
}

}  // namespace

namespace {

// The order of the members matters: registry_ is built from the root of assets_, so assets_ must
// come first. The base fixture, with its host, is ready before either of them, and the modules are
// registered last.
class TextModuleRegistryTest : public TextTablesTest {
 protected:
  TempAssets assets_;
  ModuleRegistry registry_{assets_.root()};
  TextModuleRegistryTest() { RegisterTextModules(registry_); }
};

TEST_F(TextModuleRegistryTest, SectionModulesDefineTheirSections) {
  const std::string guild = Str(text_modules::kServerTextDir, "Guild");
  assets_.Write(guild, R"({"GuildLang": {"t001": "帮会升级到%d级"}})");
  ModuleValue v = registry_.Require(guild);
  // A section module returns only the mark that it ran. Its data goes into Lang.
  EXPECT_TRUE(v.is_loaded_mark());
  EXPECT_EQ(Lang::Instance->Text("GuildLang", "t001"), "帮会升级到%d级");
  // The section's name comes from the key inside the file, "GuildLang", and not from the module's
  // name, "Guild".
  EXPECT_FALSE(Lang::Instance->HasSection("Guild"));
  // Run again after the record is dropped: the section is set again from the file.
  assets_.Write(guild, R"({"GuildLang": {"t002": "新的"}})");
  registry_.Unload(guild);
  ASSERT_TRUE(registry_.Require(guild));
  // The section is replaced whole, so the key that only the old file had is gone.
  EXPECT_EQ(Lang::Instance->Text("GuildLang", "t001"), "");
  EXPECT_EQ(Lang::Instance->Text("GuildLang", "t002"), "新的");
}

// The boot holds the text modules back; each table's first read loads what it needs: a whole
// table its one module, the server texts the section read (or, for a section no module is named
// after, every section still held back). A file that does not read is logged at that read.
TEST_F(TextModuleRegistryTest, HeldBackModulesLoadAtTheFirstReadOfTheirTable) {
  const std::string dir(text_modules::kServerTextDir);
  assets_.Write(std::string(text_modules::kLanguage), R"({"Common": {"A": "a"}})");
  // Cut off on purpose. The error must stay unnoticed until the table is first read, near the end
  // of this test.
  assets_.Write(std::string(text_modules::kErrorCode), R"({"110": )");
  assets_.Write(std::string(text_modules::kChatFilter), R"(["坏"])");
  assets_.Write(dir + "Guild", R"({"GuildLang": {"t001": "帮会"}})");
  assets_.Write(dir + "Item", R"({"Item": {"k": "物品"}})");
  assets_.Write(dir + "Misc", R"({"Misc": {"k": "杂"}})");
  // The configuration list holds back the text modules it names like any other.
  registry_.RequireOrDefer(dir + "Item");
  HoldBackTextModules(registry_);
  for (std::string_view m : {text_modules::kLanguage, text_modules::kErrorCode, text_modules::kChatFilter,
                             text_modules::kUserNameFilter, text_modules::kItemDesc})
    EXPECT_TRUE(registry_.IsDeferred(m)) << m;
  for (const char* s : {"Guild", "Item", "Misc"}) EXPECT_TRUE(registry_.IsDeferred(dir + s)) << s;

  // This read loads the language module alone. The broken error table next to it is still held
  // back.
  EXPECT_EQ(Language::Instance->Text("Common", "A"), "a");
  EXPECT_TRUE(registry_.IsLoaded(text_modules::kLanguage));
  EXPECT_TRUE(registry_.IsDeferred(text_modules::kErrorCode));

  // A module is named after the section "Item", so only that one is loaded and the other two go on
  // waiting.
  EXPECT_EQ(Lang::Instance->Text("Item", "k"), "物品");
  EXPECT_TRUE(registry_.IsDeferred(dir + "Guild"));
  EXPECT_TRUE(registry_.IsDeferred(dir + "Misc"));
  // No module is called "GuildLang", so the file that defines it cannot be told from the name.
  // Everything still held back is loaded, which is why Misc is no longer deferred on the next
  // line.
  EXPECT_EQ(Lang::Instance->Text("GuildLang", "t001"), "帮会");
  EXPECT_FALSE(registry_.IsDeferred(dir + "Misc"));
  EXPECT_EQ(Lang::Instance->Text("Misc", "k"), "杂");

  // Reading this member is itself the first read that loads the list.
  ASSERT_TRUE(host_.tables().config_chatfilter_list);
  EXPECT_EQ(host_.tables().config_chatfilter_list->entries(), (std::vector<std::string>{"坏"}));
  // The role-name list has no file here: its first read logs that, once, and it stays empty.
  EXPECT_FALSE(host_.tables().config_usernamefilter_list);
  EXPECT_FALSE(host_.tables().config_usernamefilter_list);
  EXPECT_EQ(logging::CapturedCount("load of scripts/config/config_usernamefilter failed"), 1u);

  // Checked before the first read of ErrorInfo, to show that holding the module back has not
  // parsed its file.
  EXPECT_FALSE(logging::CapturedContains("load of scripts/config/errorcode failed"));
  EXPECT_EQ(ErrorInfo::Instance->Text(110, "?"), "?");
  // The second read must not try the file again, so the log count below stays at 1.
  EXPECT_EQ(ErrorInfo::Instance->Text(110, "?"), "?");
  EXPECT_EQ(logging::CapturedCount("load of scripts/config/errorcode failed"), 1u);
}

TEST_F(TextModuleRegistryTest, FailuresAreReportedAndRecordNothing) {
  assets_.Write(std::string(text_modules::kErrorCode), R"({"110": )");
  EXPECT_FALSE(registry_.Require(std::string(text_modules::kErrorCode)));
  EXPECT_TRUE(logging::CapturedContains("load of scripts/config/errorcode failed"));
  // A failed module is not recorded as loaded.
  EXPECT_FALSE(registry_.IsLoaded(text_modules::kErrorCode));
  // The dot makes the name invalid as a module path, so it is refused for its form and not as a
  // missing file.
  EXPECT_FALSE(registry_.Require(Str(text_modules::kServerTextDir, "x.y")));
  EXPECT_TRUE(logging::CapturedContains("not a module path"));
  // This is valid JSON whose single value is a text, so the parse succeeds and the module refuses
  // it for not being a table.
  assets_.Write(std::string(text_modules::kChatFilter), R"("not a list")");
  EXPECT_FALSE(registry_.Require(std::string(text_modules::kChatFilter)));
  EXPECT_TRUE(logging::CapturedContains("holds no table"));
  EXPECT_EQ(host_.tables().config_chatfilter_list, nullptr);
}

}  // namespace
