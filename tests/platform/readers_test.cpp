#include "platform/error.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(JsonReader, GivesNothingForWhatIsAbsentOrOfAnotherKind) {
  const std::vector<Json> items =
      Json::Parse(R"({"rows": [7, 2.5, 2147483648, "7", {"on": 1}]})").value()["rows"].Items();
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[0].AsInt(), 7);
  for (size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i].AsInt(), std::nullopt) << i;
  EXPECT_EQ(items[4]["on"].AsInt(), 1);
  EXPECT_TRUE(items[0]["no"]["such"].IsNull());
  EXPECT_TRUE(items[4].Items().empty());
}

TEST(JsonReader, RefusesBrokenAndAbsurdlyDeepText) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "1e999", "\"\xff\"", deep}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 10);
    EXPECT_NE(error, "");
  }
  const std::string awkward = "\"" + deep + "\\\n";
  EXPECT_EQ(Json::Parse(JsonQuote(awkward)).value().AsString(), awkward);
}

TEST(XmlReader, GivesTheInnerTextOfTheFirstElementOfAName) {
  const auto document =
      XmlDocument::Parse("<a><b><t> x &amp; <i>y</i> <![CDATA[<z>]]></t></b><t>2</t><e/></a>");
  EXPECT_EQ(document.value().ElementText("t"), " x & y <z>");
  EXPECT_EQ(document->ElementText("e"), "");
  EXPECT_EQ(document->ElementText("absent"), std::nullopt);
  for (const char* broken : {"", "plain text", "<a><b></a>"})
    EXPECT_FALSE(XmlDocument::Parse(broken)) << broken;
}

class SettingsFile : public SceneTest {
 protected:
  void Load(std::string_view text) {
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "mine.json", text));
    Settings::Load(dataFolder.Path() / "mine.json");
  }
};

TEST_F(SettingsFile, OverridesOnlyWhatItNamesAndOnlyForTheRun) {
  const std::string alphabet = Settings::GetString("checksum.alphabet");
  ASSERT_EQ(alphabet.size(), 19);
  Load(R"({"checksum": {"multiplier": 1234}})");
  EXPECT_EQ(Settings::GetInt("checksum.multiplier"), 1234);
  EXPECT_EQ(Settings::GetString("checksum.alphabet"), alphabet);
  EXPECT_EQ(Settings::GetInt("checksum.alphabet.deeper", -1), -1);
  Restart();
  EXPECT_NE(Settings::GetInt("checksum.multiplier"), 1234);
}

TEST_F(SettingsFile, IsNamedWithItsFaultWhenUnusable) {
  const std::map<std::string, std::string> cases = {
      {"{\n oops", "line 2"},
      {"[]", "object"},
      {R"({"checksum": {"multiplier": "7"}})", "checksum.multiplier"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { Load(text); },
                testing::ThrowsMessage<EngineError>(AllOf(HasSubstr("mine.json"), HasSubstr(fault))));
  }
  EXPECT_THROW(Settings::Load(dataFolder.Path() / "absent.json"), EngineError);
}

}  // namespace
}  // namespace zorva
