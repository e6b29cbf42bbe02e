/*
 * Runs whole scripts against a TestHost, which parses the text, hands it to RunScript and ticks a
 * small real scene. Tests then look at the status, the two output streams and what the scene,
 * settings and host recorded. Status 0 is success and 1 a failed command, while the host itself
 * returns 2 for a script that does not parse. A host keeps its scene, frame count and streams
 * between runs, so later checks in a test build on earlier ones.
 */
#include "frontend/script/script_runner.h"

#include <gtest/gtest.h>

#include "script_test_scene.h"

namespace zv {
namespace {

using script_test::TestHost;

// The two taps reach the same button, once by a // search and once by its full path, so Counter
// goes from 0 to 2. Ball is a world object, tapped through its collider and the main camera.
TEST(ScriptRunner, TapChangesTheTextAndExpectationsHold) {
  TestHost host;
  int status = host.Run(
      "expect-text //Counter 0\n"
      "tap //btnAdd\n"
      "tap Canvas/btnAdd\n"
      "expect-text Canvas/Counter 2\n"
      "print-text //Counter\n"
      "expect-active //btnAdd/Text\n"
      "expect-text //btnAdd/Text Add\n"
      "expect-inactive //SettingsPanel\n"
      "expect-inactive //SettingsPanel/btnSound\n"
      "expect-inactive Canvas/SettingsPanel/btnSound/Text\n"
      "expect-text //Label Go\n"
      "tap //Ball\n");
  EXPECT_EQ(status, 0) << host.err.str();
  // Only print commands write here; expectations that hold are silent.
  EXPECT_EQ(host.out.str(), "//Counter=2\n");
  EXPECT_EQ(host.frames, 3);  // one per tap
}

TEST(ScriptRunner, PointerCommandsReachTheHandlerAtTheCanvasPoint) {
  TestHost host;
  // The pad spans canvas top-left x 340..740, y 760..1160; the screen is half size.
  int status = host.Run(
      "press 400 800\n"
      "drag 600 800\n"
      "drag 700.5 1100\n"
      "release 700.5 1100\n");
  ASSERT_EQ(status, 0) << host.err.str();
  EXPECT_EQ(host.frames, 4);
  // The first drag command yields both "begin" and "drag", and the release yields "up" before
  // "end", so four commands make six events.
  EXPECT_EQ(host.pad->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  ASSERT_EQ(host.pad->positions.size(), 6u);
  // Canvas coordinates halve on this screen: (700.5, 1100) arrives as (350.25, 550). "begin"
  // already reports the point of the first move, not that of the press.
  const Vec2 want[] = {{200, 400}, {300, 400}, {300, 400}, {350.25f, 550}, {350.25f, 550}, {350.25f, 550}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(host.pad->positions[i].x, want[i].x) << i;
    EXPECT_FLOAT_EQ(host.pad->positions[i].y, want[i].y) << i;
  }
}

TEST(ScriptRunner, SwipeDragsOverItsFramesAndWheelScrollsAtThePoint) {
  TestHost host;
  int status = host.Run(
      "swipe 400 800 700 1100 0.05\n"  // 3 frames of moves
      "wheel 500 900 -2\n");
  ASSERT_EQ(status, 0) << host.err.str();
  // Press, three moves (0.05 s × 60), release and wheel take 1 + 3 + 1 + 1 = 6 frames.
  EXPECT_EQ(host.frames, 1 + 3 + 1 + 1);
  EXPECT_EQ(host.pad->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end", "scroll"}));
  ASSERT_EQ(host.pad->positions.size(), 8u);
  // Index 2 is the first "drag", after "down" and "begin": 400 + 300 / 3 = 500 on the canvas, 250
  // on the screen.
  EXPECT_FLOAT_EQ(host.pad->positions[2].x, 250);  // a third of the way, in half-size screen pixels
  EXPECT_FLOAT_EQ(host.pad->positions[6].y, 550);
  EXPECT_EQ(host.pad->positions[7], (Vec2{250, 450}));
  // Wheel steps are vertical, go into y and keep their sign.
  EXPECT_EQ(host.pad->steps, (std::vector<Vec2>{{0, -2}}));
}

TEST(ScriptRunner, WaitFramesAndTheBackKeyAdvanceTime) {
  TestHost host;
  ASSERT_EQ(host.Run("wait 0.5\nframes 0\nwait 0.01\nframes 4\nwait 0\n"), 0) << host.err.str();
  // 0.5 s is 30 frames and 0.01 s, or 0.6 of a frame, still takes one; zero counts add nothing.
  EXPECT_EQ(host.frames, 30 + 1 + 4);
  ASSERT_EQ(host.Run("key back\n"), 0) << host.err.str();
  // The count carries over from the first run: 35 + 1 for the key.
  EXPECT_EQ(host.frames, 36);
  EXPECT_EQ(host.back->backs, 1);
}

TEST(ScriptRunner, QuitAndTheEndOfTheFileStopWithSuccess) {
  TestHost host;
  // The last line would fail if it ran, so status 0 and two frames show that quit ends the script
  // at once.
  EXPECT_EQ(host.Run("frames 2\nquit\nframes 5\nexpect-text //Counter nope\n"), 0) << host.err.str();
  EXPECT_EQ(host.frames, 2);
  EXPECT_EQ(host.Run(""), 0);
  EXPECT_EQ(host.Run("# nothing but a comment\n"), 0);
  EXPECT_TRUE(host.err.str().empty());
}

TEST(ScriptRunner, ShotsGoToTheHost) {
  TestHost host;
  ASSERT_EQ(host.Run("shot \"a b.png\"\nshot c.png\n"), 0) << host.err.str();
  EXPECT_EQ(host.shots, (std::vector<std::string>{"a b.png", "c.png"}));
}

TEST(ScriptRunner, PrefsOfEachType) {
  TestHost host;
  // Stored directly, not by the script, to show that expect-pref reads whatever the settings
  // already hold.
  host.settings.SetFloat("Stored", 2.5f);
  int status = host.Run(
      "set-pref Best int 17\n"
      "set-pref Volume float 0.1\n"
      "set-pref Name string Ada Lovelace\n"
      "set-pref Empty string \"\"\n"
      "expect-pref Best 17\n"
      "expect-pref Best +17\n"
      "expect-pref Volume 0.1000001\n"
      "expect-pref Stored 2.5\n"
      "expect-pref Name Ada Lovelace\n"
      "expect-pref Empty \"\"\n"
      "print-pref Best\n"
      "print-pref Volume\n"
      "print-pref Name\n"
      "print-pref Empty\n"
      "print-pref Missing\n"
      "set-pref Best string seventeen\n"
      "expect-pref Best seventeen\n");
  ASSERT_EQ(status, 0) << host.err.str();
  // An empty string and a missing key print alike; expect-pref is what tells them apart.
  EXPECT_EQ(host.out.str(), "Best=17\nVolume=0.1\nName=Ada Lovelace\nEmpty=\nMissing=\n");
  // Setting Best as a string replaced the int, so reading it as an int gives the default, -1.
  EXPECT_EQ(host.settings.GetInt("Best", -1), -1);
  EXPECT_EQ(host.settings.GetString("Best"), "seventeen");
  EXPECT_FLOAT_EQ(host.settings.GetFloat("Volume"), 0.1f);
}

// Each script fails at its last line; nothing after it runs.
TEST(ScriptRunner, FailuresStopAtTheLineWithWhatWasFound) {
  struct Case {
    std::string script;
    std::string error;
  };
  // Expected errors are fragments, full lines only where the position matters. A missing object is
  // an error even for expect-inactive, so a misspelled path cannot pass. Ints compare as ints, so
  // 17.0 does not match 17; floats allow a tiny difference, enough for 0.1000001 against 0.1 but
  // not for 0.5001 against 0.5.
  const Case cases[] = {
      {"frames 1\nexpect-text //Counter 5", "t.zvs:2: expect-text //Counter: expected \"5\" (found: \"0\")\n"},
      {"expect-text //Counter \" 0\"", "expected \" 0\" (found: \"0\")"},
      {"tap //Nope", "t.zvs:1: tap //Nope: no such object (found: nothing at that path)\n"},
      {"tap Canvas/Nope/Text", "no such object"},
      {"tap //SettingsPanel/btnSound", "tap //SettingsPanel/btnSound: the object is inactive (found: inactive object)"},
      {"tap Canvas/SettingsPanel/btnSound", "the object is inactive (found: inactive object)"},
      {"tap //Faded", "tap //Faded: cannot tap the object (found: not visible"},
      {"tap //Label", "cannot tap the object (found: no rect, or no collider and main camera)"},
      {"expect-active //SettingsPanel", "expect-active //SettingsPanel: expected active (found: inactive object)"},
      {"expect-active //Nope", "no such object"},
      {"expect-inactive //Counter", "expect-inactive //Counter: expected inactive (found: active object)"},
      {"expect-inactive //Nope/Text", "no such object (found: nothing at that path)"},
      {"print-text //btnAdd", "print-text //btnAdd: the object has no text (found: no Text or TextMesh)"},
      {"expect-text //SettingsPanel/btnSound/Text Sound", "the object is inactive"},
      {"dump //Nope", "dump //Nope: no such object"},
      {"dump //SettingsPanel", "the object is inactive"},
      {"expect-pref Missing 1", "t.zvs:1: expect-pref Missing: expected \"1\" (found: missing)\n"},
      {"set-pref Best int 17\nexpect-pref Best 18", "t.zvs:2: expect-pref Best: expected \"18\" (found: int 17)\n"},
      {"set-pref Best int 17\nexpect-pref Best 17.0", "(found: int 17)"},
      {"set-pref Vol float 0.5\nexpect-pref Vol 0.5001", "(found: float 0.5)"},
      {"set-pref Vol float 0.5\nexpect-pref Vol half", "(found: float 0.5)"},
      {"set-pref Name string Ada\nexpect-pref Name ada", "(found: string \"Ada\")"},
  };
  for (const Case& c : cases) {
    // A fresh host for each case, so prefs and error text from one cannot satisfy another.
    TestHost host;
    // The added set-pref is a probe: if After exists, the run went on past the failure. Status 1
    // also proves that the script parsed.
    EXPECT_EQ(host.Run(c.script + "\nset-pref After int 1\n"), 1) << c.script;
    EXPECT_NE(host.err.str().find(c.error), std::string::npos) << c.script << "\n  got: " << host.err.str();
    EXPECT_FALSE(host.settings.HasKey("After")) << c.script;
  }
}

TEST(ScriptRunner, AShotTheHostCannotWriteFails) {
  TestHost host;
  // A non-empty shotError makes the host's WriteShot fail, and its text ends up in the "found"
  // part of the message.
  host.shotError = "disk full";
  EXPECT_EQ(host.Run("frames 1\nshot /nowhere/x.png\n"), 1);
  EXPECT_EQ(host.err.str(), "t.zvs:2: shot /nowhere/x.png: cannot write the shot (found: disk full)\n");
}

TEST(ScriptObject, InactiveFallbackOnlyWhenAsked) {
  TestHost host;
  Scene& scene = host.scene;
  EXPECT_EQ(FindScriptObject(scene, "//SettingsPanel", false), nullptr);
  GameObject* panel = FindScriptObject(scene, "//SettingsPanel", true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Path(), "Canvas/SettingsPanel");
  EXPECT_EQ(FindScriptObject(scene, "//SettingsPanel/btnSound/Text", true)->Path(), "Canvas/SettingsPanel/btnSound/Text");
  EXPECT_EQ(FindScriptObject(scene, "//SettingsPanel/Nope", true), nullptr);
  // An active match wins over an earlier inactive one of the same name.
  GameObject* hidden = scene.CreateObject("Twin", panel);
  // This root twin is active, while the one created before it sits under the inactive panel.
  GameObject* shown = scene.CreateObject("Twin");
  EXPECT_EQ(FindScriptObject(scene, "//Twin", true), shown);
  shown->SetActive(false);
  // With both inactive the fallback takes the earlier one.
  EXPECT_EQ(FindScriptObject(scene, "//Twin", true), hidden);
}

}  // namespace
}  // namespace zv
