/*
 * Checks the two ways out of the app that count as having rated: the feedback mail and an opened
 * link. Each test launches the hub, calls the button's handler on the GameManager and reads the
 * result from the recording URL opener, the settings store and the click sound count. The escaping
 * that the mail link relies on is tested on its own first.
 */
#include <string>

#include "app/build_settings.h"
#include "rating_fixture.h"

namespace zv::testing {
namespace {

using FeedbackMailTest = RatingFixture;

// A "+" in the text must become %2B before spaces are written, or the two could not be told apart.
// Escaping works on bytes, so the two UTF-8 bytes of an accented letter give two escapes.
TEST(MyEscapeURL, FormEscapesThenWritesSpacesAsPercent20) {
  struct EscapeCase {
    const char* text;
    const char* escaped;
  };
  const EscapeCase cases[] = {
      {"a b", "a%20b"},
      {"1+1 = 2", "1%2B1%20%3D%202"},  // a literal "+" stays distinguishable from a space
      {"line\nnext", "line%0Anext"},
      {"FEEDBACK/SUGGESTION (Zorvex)", "FEEDBACK%2FSUGGESTION%20%28Zorvex%29"},
      {"a&b?c=d#e", "a%26b%3Fc%3Dd%23e"},
      {"caf\xC3\xA9", "caf%C3%A9"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(GameManager::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(FeedbackMailTest, MailCarriesTheDeviceDetailsInSubjectAndBody) {
  // The body names only the piece of the system string before its first space or slash, and an
  // empty string leaves that place empty.
  struct DeviceCase {
    const char* os;
    const char* firstPiece;
  };
  const DeviceCase cases[] = {{"Android OS 13 / API-33", "Android"}, {"iOS/17.2", "iOS"}, {"Linux", "Linux"}, {"", ""}};
  // One launch serves all cases: the system string changes afterwards, so the mail must read it
  // when the button is pressed.
  Launch();
  FakeDeviceInfo& device = *app.Fakes().deviceInfo;
  device.deviceModel = "Pixel 7";
  device.appVersion = "1.4.0";
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.os);
    device.operatingSystem = c.os;
    Opener().opened.clear();
    Store().SetInt(keys::kRatePopClicked, 0);
    // The count of click sounds runs on through the loop, so each pass compares with its own
    // start.
    const int clicks = Clicks();
    gm->btnFeedback();
    EXPECT_EQ(Store().GetInt(keys::kRatePopClicked), 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    const std::string expected =
        std::string("mailto:") + build_settings::SupportEmail() +
        "?subject=FEEDBACK%2FSUGGESTION%20%28Zorvex%29"
        "&body=This%20information%20will%20help%20us%20to%20find%20your%20issue.%0AAndroid%20Version%20%3A%20" +
        c.firstPiece + "%0A%20Device%20Type%20%3A%20Pixel%207%0A%20Build%20Version%3A%201.4.0";
    ASSERT_EQ(Opener().opened.size(), 1u);
    EXPECT_EQ(Opener().opened[0], expected);
  }
}

TEST_F(FeedbackMailTest, OpenUrlMarksTheUserAsRatedAndOpensTheLink) {
  Launch();
  const int clicks = Clicks();
  gm->btnOpenUrl("https://example.test/store");
  EXPECT_EQ(Store().GetInt(keys::kRatePopClicked), 1);
  EXPECT_EQ(Clicks(), clicks + 1);
  ASSERT_EQ(Opener().opened.size(), 1u);
  EXPECT_EQ(Opener().opened[0], "https://example.test/store");
}

}  // namespace
}  // namespace zv::testing
