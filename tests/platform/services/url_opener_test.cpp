/*
 * Pins down which URLs may leave the program and how mail links are built. Percent-encoding is
 * tested first, then the mailto links made with it, then the policy that accepts or refuses a URL.
 * The recording fake and the SDL opener are both held to that policy.
 */
#include <gtest/gtest.h>

#include "platform/services/fakes.h"
#include "platform/services/mailto.h"
#include "platform/services/url_opener.h"

namespace zv {
namespace {

TEST(MailtoTest, PercentEncodesEverythingOutsideUnreserved) {
  struct Case {
    std::string_view input;
    std::string_view encoded;
  };
  // Encoding works on bytes, not characters: é is two bytes in UTF-8 and gives two escapes, ✓ is
  // three and gives three.
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"line1\nline2", "line1%0Aline2"},
      {"crlf\r\n", "crlf%0D%0A"},
      {"&?=#+%/:", "%26%3F%3D%23%2B%25%2F%3A"},
      {"\"quoted\"", "%22quoted%22"},
      {"é✓", "%C3%A9%E2%9C%93"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.input), c.encoded) << c.input;
}

TEST(MailtoTest, BuildsSubjectAndBodyParameters) {
  EXPECT_EQ(MakeMailto("help@example.com", "Bug report", "It broke.\nVersion 1.2"),
            "mailto:help@example.com?subject=Bug%20report&body=It%20broke.%0AVersion%201.2");
  // An empty subject is left out entirely, so the body takes the '?' instead of '&'.
  EXPECT_EQ(MakeMailto("help@example.com", "", "Body only"),
            "mailto:help@example.com?body=Body%20only");
  EXPECT_EQ(MakeMailto("help@example.com", "", ""), "mailto:help@example.com");
  // Characters that would add parameters or recipients are encoded in the address too.
  EXPECT_EQ(MakeMailto("a@b.c?cc=evil@x.y", "s", ""), "mailto:a@b.c%3Fcc%3Devil@x.y?subject=s");
}

TEST(UrlPolicyTest, OpensOnlyWebAndMailUrls) {
  struct Case {
    std::string_view url;
    bool openable;
  };
  // The scheme is matched without regard to case and must start the string. Web URLs need "//" and
  // something after it, mail URLs something after the colon, and blanks or line breaks refuse the
  // whole URL.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"mailto:help@example.com?subject=Hi", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"https:example.com", false},
      {"https://", false},
      {"mailto:", false},
      {"example.com", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nX", false},
      {"-https://example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlPolicyTest, FakeOpenerRecordsAndRefusesLikeTheRealOne) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.OpenUrl("https://example.com"));
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
  // Makes an allowed URL fail to open. It still lands in opened, which therefore holds two
  // entries, while refused holds only the one the policy rejected.
  opener.result = false;
  EXPECT_FALSE(opener.OpenUrl(MakeMailto("a@b.c", "x", "y")));
  EXPECT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.refused, std::vector<std::string>{"file:///etc/passwd"});
}

TEST(UrlPolicyTest, SdlOpenerRefusesBeforeReachingTheSystem) {
  SdlUrlOpener opener;
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(opener.OpenUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace zv
