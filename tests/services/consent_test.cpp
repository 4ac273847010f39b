/*
 * Drives the consent dialog, the policy browser and the link handling in a running game, with
 * replies served by the fixture. A test sets up what is served, starts the game, taps or presses
 * keys, and then reads the outcome from the store, the log, the recorded requests or the scene.
 * Replies have to be in place before the step that fetches them. The last tests call the page
 * layout, the link resolver and the opener directly and serve nothing.
 */
#include "platform/browser/page_layout.h"
#include "platform/browser/web_address.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/consent/policy_link.h"
#include "support/online_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using Dialog = GDPRDialogController;

constexpr const char* kWordingPath = "/gdpr/cst.xml";
constexpr const char* kPolicyPath = "/links/policy.html";

// text1 sits a level deeper than the rest, so finding One on the screen shows that nested elements
// are read too. The argument goes in just before the closing tag.
std::string Wording(std::string_view more = "") {
  return fmt::format(
      "<a><titleText>\n Ads \n</titleText><b><text1>One</text1></b><text2>Two</text2>"
      "<yesText>Aye</yesText><noText>Nay</noText>{}</a>",
      more);
}

class ConsentTest : public OnlineTest {
 protected:
  void OpenOptions() {
    Start("TitleScene");
    Tap("OptionsButton");
  }
  void AwaitLog(std::string_view text) {
    Await([&] { return TimesLogged(text) > 0; });
  }
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      driver->Press(key);
      Wait(0.5f);
    }
  }
};

TEST_F(ConsentTest, TheFirstSceneWaitsForAnAnswerInTheServersWordsAndNeverAsksAgain) {
  // A lower-case yes keeps the dialog on, while a later test switches it off with Yes: the case of
  // the value matters.
  Serve(kWordingPath, Wording("<enableCheck>yes</enableCheck>"));
  Start();
  Wait(4);
  EXPECT_EQ(Scenes::ActiveName(), "FirstScene");
  EXPECT_TRUE(Shows("Ads") && Shows("One") && Shows("Aye") && Shows("Nay"));
  Tap("NoButton");
  EXPECT_TRUE(Shows("Two"));
  Tap("BackButton");
  EXPECT_FALSE(Store::HasKey(kConsentKey));
  Tap("YesButton");
  EXPECT_EQ(Store::GetString(kConsentKey), "pa");
  AwaitScene("TitleScene");
  EXPECT_FALSE(Dialog::isVisible);

  Start();
  AwaitScene("TitleScene");
  // The one request belongs to the first start; the second found the stored answer and had no need
  // of the wording.
  EXPECT_EQ(Requests(kWordingPath).size(), 1u);
}

TEST_F(ConsentTest, UnusableWordingLeavesTheDialogItsOwnAndReturnAloneDeclines) {
  // The first isn't XML. The second is well formed but lacks most texts, so neither its title nor
  // its enableCheck may take effect.
  for (const char* rubbish : {"<<no xml", "<a><titleText>Ads</titleText><enableCheck>no</enableCheck></a>"}) {
    Serve(kWordingPath, rubbish);
    Start();
    AwaitControl("NoButton");
    EXPECT_TRUE(Shows("About the ads")) << rubbish;
  }
  // A single Return doesn't end the dialog, as Yes can be reached again after the Escape. It takes
  // two in a row to store npa.
  Keys({Key::Escape, Key::Return, Key::Escape});
  EXPECT_TRUE(Driver::Reachable("YesButton"));
  Keys({Key::Return, Key::Return});
  EXPECT_EQ(Store::GetString(kConsentKey), "npa");
}

TEST_F(ConsentTest, WordingThatSwitchesTheDialogOffLeadsToTheTitleWithoutAChoice) {
  Serve(kWordingPath, Wording("<enableCheck>Yes</enableCheck>"));
  Start();
  AwaitScene("TitleScene");
  EXPECT_FALSE(Store::HasKey(kConsentKey));
  EXPECT_EQ(TimesLogged("SetConsent pa"), 0);
  EXPECT_GT(TimesLogged("SetConsent npa"), 0);
}

TEST_F(ConsentTest, TheOptionsAskAgainAndEscapeKeepsTheOldAnswer) {
  OpenOptions();
  Store::SetString(kConsentKey, "npa");
  Tap("ConsentButton");
  AwaitControl("LearnMoreButton");
  Keys({Key::Escape});
  Await([] { return !Dialog::instance; });
  EXPECT_EQ(Store::GetString(kConsentKey), "npa");

  Tap("ConsentButton");
  Tap("YesButton");
  EXPECT_EQ(Store::GetString(kConsentKey), "pa");

  Await([] { return !Dialog::instance; });
  // An answer is stored by now, so this dialog has to go away without a tap or key.
  Dialog::CreateInstance(false);
  Await([] { return !Dialog::instance; });
}

TEST_F(ConsentTest, TheDialogFollowsTheScreensShapeAndStaysWithinReach) {
  Start();
  AwaitControl("NoButton");
  // The match value rises with width over height: 0.3 gives 0.114, 0.5625 gives 0.234, 1 gives
  // 0.763, 1.78 gives 0.839 and 3 gives 0.972.
  const std::tuple<Vec2i, std::string, float> shapes[] = {{{1080, 1920}, "TallScaling", 0.234f},
                                                          {{1920, 1080}, "WideScaling", 0.839f},
                                                          {{1000, 1000}, "SquareishScaling", 0.763f},
                                                          {{3000, 1000}, "VeryWideScaling", 0.972f},
                                                          {{300, 1000}, "VeryVeryTallScaling", 0.114f}};
  for (const auto& [size, name, match] : shapes) {
    driver->Resize(size);
    Frames(3);
    EXPECT_EQ(Dialog::instance->currentAspectRatioStr, name);
    EXPECT_EQ(Dialog::instance->canvasScaler->matchWidthOrHeight, match);
    EXPECT_TRUE(Driver::Reachable("LearnMoreButton")) << name;
  }
}

TEST_F(ConsentTest, StoredPagesStandInWhenTheServerFailsAndOfflineNothingIsRequested) {
  Start();
  Tap("LearnMoreButton");
  AwaitLog("stored page ads.html");
  Tap("BrowserBackButton");
  Tap("YesButton");
  AwaitScene("TitleScene");

  Settings::SetString("server.url", "");
  PolicyLink::OpenLink();
  EXPECT_FALSE(HttpCall::AnyOpen());
  EXPECT_EQ(TimesLogged("stored page noConnection.html"), 1);
}

TEST_F(ConsentTest, APageScrollsFollowsOnlySafeLinksAndEscapeClosesOnlyTheBrowser) {
  Serve(kPolicyPath, R"(<p><a href="file:///etc/passwd">a</a> <a href="https://example.org/x">b</a>
                        <a href="more.html">c</a></p>)");
  Serve("/links/more.html", R"(<div style="height: 4000px">Long</div>)");
  OpenOptions();
  auto& opener = UrlOpener::ReplaceWith<RecordingOpener>();
  Tap("PrivacyButton");
  AwaitControl("Link");
  // The relative link comes last, because following it replaces the page that holds the other two.
  // The file link must not reach the opener.
  for (const auto& link : FindObject("Link")->Parent()->Children()) driver->Tap(*Driver::TapPoint(*link));
  EXPECT_THAT(opener.opened, ElementsAre("https://example.org/x"));
  AwaitLog("The browser shows " + server + "/links/more.html");

  const auto view = FindObject("Browser")->GetComponentInChildren<ScrollView>();
  const auto scrollsDown = [&](const std::function<void()>& gesture) {
    const float before = view->NormalizedPosition().y;
    gesture();
    Wait(2);
    return view->NormalizedPosition().y < before - 0.01f;
  };
  EXPECT_TRUE(scrollsDown([&] { Keys({Key::Down, Key::Down}); }));
  EXPECT_TRUE(scrollsDown([] { Input::Post(WheelEvent{{0, -2}}); }));
  EXPECT_TRUE(scrollsDown([&] { driver->Drag({270, 200}, {270, 400}); }));

  Keys({Key::Escape});
  EXPECT_FALSE(Device::IsCovered());
  EXPECT_TRUE(Driver::Reachable("PrivacyButton"));
  Await([] { return bool(FindObject("BannerAd")); });
}

using PageTest = SceneTest;

TEST_F(PageTest, OnlyTheTextIsShownWrappedToTheViewAndATangleIsRefused) {
  const auto page =
      LayOutPage("<title>t</title><script>run()</script><p>several words that must wrap</p>", {160, 400});
  ASSERT_TRUE(page);
  // These are the five words of the paragraph; the title and the script add none. Heights grow
  // upwards, so a last word below the first proves the wrap.
  ASSERT_EQ(page->words.size(), 5u);
  EXPECT_LT(page->words.back().area.min.y, page->words.front().area.min.y);
  for (const auto& word : page->words) EXPECT_LE(word.area.Max().x, 160) << word.text;

  std::string tangle;
  for (int i = 0; i < 500; ++i) tangle += "<div style='float: left'>";
  // Nesting 500 deep, a property defined by itself and a broken style sheet refuse the page as a
  // whole, whereas the stray bytes further down still give a layout.
  const std::string refused[] = {tangle, "<style>p { --a: var(--a); color: var(--a) }</style><p>x",
                                 "<style>@media ( {{ a[ { : ; @import url(</style>"};
  for (const std::string& html : refused) EXPECT_FALSE(LayOutPage(html, {160, 400})) << html.substr(0, 60);
  EXPECT_TRUE(LayOutPage("\xff\xfe<<&#xFFFFFFFF;", {160, 400}));
}

TEST(WebAddressTest, LinksLeadWhereABrowserTakesThem) {
  // The base's own query holds a slash that mustn't count as a folder: c.html resolves to
  // /a/c.html. A link to a place on the same page gives an empty address.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"c.html", "http://host:80/a/c.html"}, {"/c", "http://host:80/c"},
      {"//other/c", "http://other/c"},       {"?y=2", "http://host:80/a/b.html?y=2"},
      {"mailto:a@b.c", "mailto:a@b.c"},      {"#top", ""}};
  for (const auto& [link, url] : cases) EXPECT_EQ(ResolveLink("http://host:80/a/b.html?x=/1", link), url);
}

TEST_F(PageTest, TheOpenerTakesOnlySensibleAddresses) {
  auto& opener = UrlOpener::ReplaceWith<RecordingOpener>();
  for (const char* url :
       {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:x()", "http://a b", "http://a\n"}) {
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
  }
  PolicyLink::OpenRateLink();
  // A raw # would start a fragment and cut the file name short, so it becomes %23, as the space
  // becomes %20.
  UrlOpener::OpenFile("/my data/a#1.png");
  EXPECT_THAT(opener.opened,
              ElementsAre("market://details?id=org.zorva.game", "file:///my%20data/a%231.png"));
}

}  // namespace
}  // namespace zorva
