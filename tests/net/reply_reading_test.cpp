// Reading values of HTTP replies with the type the caller expects, and where a reply may send
// a request on to.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "support/test_host.h"

namespace {

// Each value is read at two widths because the range depends on the target type: 3000000000 fits
// int64_t but not int.
struct WholeCase {
  const char* json;
  std::optional<int64_t> as_int64;
  std::optional<int> as_int;
  const char* why;  // for the int reading, "" when taken
};

// A JSON number with a fraction is cut, so 7.9 gives 7, but a text must be a whole number from its
// first character to its last, so "7.5" and " 42" are refused. A text of digits too large for the
// type is reported as out of range, not as something other than a number.
TEST(ReplyReading, WholeNumbersAreTakenOnlyWhenTheyFit) {
  const WholeCase cases[] = {
      {"7", 7, 7, ""},
      {"-3", -3, -3, ""},
      {"7.9", 7, 7, ""},
      {R"("42")", 42, 42, ""},
      {R"(" 42")", std::nullopt, std::nullopt, "is not a number"},
      {R"("7.5")", std::nullopt, std::nullopt, "is not a number"},
      {R"("")", std::nullopt, std::nullopt, "is not a number"},
      {"1e300", std::nullopt, std::nullopt, "is out of range"},
      {"-1e300", std::nullopt, std::nullopt, "is out of range"},
      {"9223372036854775807", INT64_MAX, std::nullopt, "is out of range"},
      {"18446744073709551615", std::nullopt, std::nullopt, "is out of range"},
      {R"("99999999999999999999")", std::nullopt, std::nullopt, "is out of range"},
      {"3000000000", 3000000000, std::nullopt, "is out of range"},
      {"true", std::nullopt, std::nullopt, "is not a number"},
      {"[1]", std::nullopt, std::nullopt, "is not a number"},
      {R"({"n":1})", std::nullopt, std::nullopt, "is not a number"},
      {"null", std::nullopt, std::nullopt, "is not a number"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.json);
    const auto v = JsonDecode(c.json);
    ASSERT_TRUE(v);
    EXPECT_EQ(JsonWhole<int64_t>(*v), c.as_int64);
    // Starts as an empty text, which is also what the table expects for a value that was taken.
    const char* why = "";
    EXPECT_EQ(JsonWhole<int>(*v, &why), c.as_int);
    EXPECT_STREQ(why, c.why);
  }
}

// A number is still accepted and written out as its digits; booleans and null give nothing, as
// arrays and objects do.
TEST(ReplyReading, TextsAreNeverMadeFromArraysOrObjects) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"("kit1")", "kit1"}, {"12345", "12345"}, {R"(["kit1"])", std::nullopt},
      {R"({"a":1})", std::nullopt}, {"true", std::nullopt}, {"null", std::nullopt},
  };
  for (const auto& [json, text] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(JsonString(*JsonDecode(json)), text);
  }
}

// The fixture supplies the captured log that the checks below search and clear.
class ReplyFields : public TestHost {};

// The log line joins the label given to JsonFields with the field's name and adds the JSON kind
// found. A reply may carry credentials, so its values must stay out of the log.
TEST_F(ReplyFields, AWrongTypeIsLoggedByNameAndKindButNeverByValue) {
  const auto reply = JsonDecode(R"({"account":["SECRET"],"n":"x","off":false,"gone":null,"s":5})");
  const JsonFields f(*reply, "[Test] reply", true);
  EXPECT_EQ(f.Text("account"), std::nullopt);
  EXPECT_TRUE(LogHas("[Test] reply.account is not a text (array): ignored"));
  EXPECT_FALSE(LogHas("SECRET"));
  EXPECT_EQ(f.Whole<int>("n"), std::nullopt);
  EXPECT_TRUE(LogHas("[Test] reply.n is not a number (string): ignored"));
  // Text turns the number 5 into "5", while String takes only a JSON text and so gives nothing for
  // the same field.
  EXPECT_EQ(f.Text("s"), "5");
  EXPECT_EQ(f.String("s"), std::nullopt);
  // Absent, null and (here) false are quietly nothing.
  ClearLog();
  EXPECT_EQ(f.Find("off"), nullptr);
  EXPECT_EQ(f.Text("gone"), std::nullopt);
  EXPECT_EQ(f.Whole<int>("missing"), std::nullopt);
  // The log was cleared before these reads; otherwise the earlier lines ending in "ignored" would
  // match.
  EXPECT_FALSE(LogHas("ignored"));
}

// The host is compared whole and without regard to case, and the port may change. Comparing only
// the beginning would let login.test.evil.test pass as login.test. Going from http to https is
// allowed, but not the way back, which would send the request in the clear.
TEST(ReplyReading, RedirectsStayOnTheHostAndNeverLeaveHttps) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"http://login.test/verify?a=1", "http://login.test/verify2?a=1", true},
      {"http://login.test/verify", "https://login.test/verify", true},
      {"http://Login.Test:8090/verify", "http://login.test:9000/v", true},
      {"https://login.test/verify", "https://login.test/v2", true},
      {"https://login.test/verify", "http://login.test/verify", false},
      {"http://login.test/verify", "http://evil.test/verify", false},
      {"http://login.test/verify", "http://login.test.evil.test/verify", false},
      {"http://login.test/verify", "ftp://login.test/verify", false},
      {"http://login.test/verify", "not a url", false},
  };
  for (const Case& c : cases) {
    std::string why;
    // The reason is only printed when a case fails; its wording is not checked.
    EXPECT_EQ(HttpClient::RedirectAllowed(c.from, c.to, &why), c.allowed) << c.from << " -> " << c.to << ": " << why;
  }
}

}  // namespace
