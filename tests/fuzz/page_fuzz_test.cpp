/*
 * Lays out mutated pages and checks what any result has to keep: a height that isn't negative,
 * words of a positive size, and relative links that resolve to the site they stand on. A single
 * fixed page then covers a huge column span, which has to be laid out as well.
 */
#include "fuzz/fuzzer.h"
#include "platform/browser/page_layout.h"
#include "platform/browser/web_address.h"
#include "platform/files.h"
#include "platform/text_util.h"
#include "support/scene_test.h"

namespace zorva::fuzz {
namespace {

using PageFuzz = SceneTest;

// Mixes many kinds of rule and element, so that mutants have something to break in each. Its
// column span is the largest 32-bit signed integer, so adding even one to it in that type would
// overflow.
constexpr std::string_view kBusyPage = R"(<html><head><style>
p.a > b, #c:nth-child(2n+1) { color: rgb(1, 2, 3); margin: 4px 10%; font: bold 12px/20px serif }
li::before { content: "\2022" attr(id) }
table { display: table; width: 100%; border-spacing: 2px } tr { display: table-row; height: 10% }
td { display: table-cell; width: 30% }
@media (max-width: 600px) { div { float: left; width: 50%; border: 1px solid #abc } }
</style></head><body bgcolor="#fff">
<h1 style="position: absolute; top: 3em; z-index: 2">Title &amp; more</h1>
<p class="a">Some <b>bold</b> text<br>and <a href="../other.html?x=1#y">a link</a>.</p>
<ol start="3" style="list-style-type: lower-roman"><li id="c">one</li><li>two</li></ol>
<table><tr><td colspan="2147483647" rowspan="2">cell</td></tr></table>
<div><pre>a  b</pre><img src="x.png" width="10" height="20"></div>
</body></html>)";

TEST_F(PageFuzz, APageIsRefusedOrLaidOutAndItsRelativeLinksStayOnItsSite) {
  const Plan plan{.seeds = {std::string(kBusyPage), Resources::LoadText("web/links/ads.html").value()},
                  .words = {"<div>",
                            "</div>",
                            "<a href=\"",
                            "<b>",
                            "<table>",
                            "<svg>",
                            "<select>",
                            "<template>",
                            "<!--",
                            "<![CDATA[",
                            "&#",
                            "@import",
                            "@media",
                            "{",
                            "}",
                            "(",
                            ":not(",
                            "[",
                            "//",
                            "@evil.example",
                            "inline-block",
                            "inline-table",
                            "table",
                            "table-cell",
                            "flex",
                            "fixed",
                            "inherit",
                            "%",
                            "em"},
                  .inputs = 300};
  Fuzz(plan, [](std::string_view html) {
    const std::optional<PageLayout> page = LayOutPage(html, {540, 900});
    // No layout at all is a fair answer to a broken page.
    if (!page) return false;
    EXPECT_GE(page->height, 0);
    for (const PageLayout::Word& word : page->words) EXPECT_GT(word.style.size, 0);
    for (const PageLayout::Link& link : page->links) {
      // A colon may end a scheme, and two leading slashes name a host, so such links are free to
      // leave the site. The rest are relative: "../other.html?x=1#y" is checked.
      if (link.target.find(':') != link.target.npos || Trim(link.target).starts_with("//")) continue;
      // The base has no slash at its end. Were a target that begins with "@" simply glued to it,
      // home.example would become the user name and the target's own text the host.
      const std::string address = ResolveLink("http://home.example", link.target);
      // An empty origin is allowed besides the site's own, but no third one.
      EXPECT_THAT(OriginOf(address), testing::AnyOf("", "http://home.example")) << link.target;
    }
    // A page without words counts as refused, so it is not mutated further, and both seeds have to
    // yield at least one word.
    return !page->words.empty();
  });
}

TEST_F(PageFuzz, ACellThatSpansBillionsOfColumnsIsLaidOutWithoutMakingThem) {
  // One step for each column would mean more than two billion of them, so the span has to be
  // handled without a loop over it.
  EXPECT_TRUE(LayOutPage(R"(<table style="display: table"><tr style="display: table-row">)"
                         R"(<td colspan="2147483647" style="display: table-cell">)",
                         {540, 900}));
}

}  // namespace
}  // namespace zorva::fuzz
