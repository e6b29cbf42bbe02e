/*
 * Executes parsed script commands in order against the host's scene, settings and frames.
 * RunScript hands each command to one Runner, whose Execute either acts directly or passes to a
 * private helper, and gets back whether to go on, stop or report a failure. The helpers read the
 * current command and write the failure through two pointers that Execute sets, so they work only
 * during an Execute call. Input commands queue pointer or key events and then run a frame, so the
 * next command sees their effect.
 */
#include "frontend/script/script_runner.h"

#include <algorithm>

#include "frontend/script/pref_probe.h"
#include "frontend/script/script_object.h"
#include "frontend/script/script_parser.h"
#include "frontend/script/script_text.h"
#include "frontend/script/tree_dump.h"
#include "platform/input/input.h"
#include "platform/input/script_pointer.h"

namespace zv {

namespace {

// A failed command: what went wrong and what was found instead.
struct Failure {
  // Fail sets both strings together; RunScript prints them after the command word and its target.
  std::string message;
  std::string found;
};

// Keeps references to the host and the output stream, so both must outlive it.
class Runner {
 public:
  Runner(IScriptHost& host, std::ostream& out) : host_(host), out_(out) {}

  // Next goes on to the following command, Stop ends the run with success, and Failed means the
  // Failure passed to Execute has been filled in.
  enum class Outcome { Next, Stop, Failed };

  Outcome Execute(const ScriptCommand& c, Failure& failure) {
    // Set before the switch because the helpers take no arguments for these. Both point at objects
    // of RunScript's loop and are stale once the call returns.
    command_ = &c;
    failure_ = &failure;
    Scene& scene = host_.GetScene();
    switch (c.kind) {
      case ScriptOp::Wait:
      case ScriptOp::Frames:
        // A count of zero never reaches the host.
        if (c.frames > 0) host_.RunFrames(c.frames);
        return Outcome::Next;
      case ScriptOp::Tap:
        return Tap();
      case ScriptOp::Press:
        // Pointer 0 stays down after this command, so the Drag and Release commands that follow
        // continue the same gesture.
        Input::Of(scene).PointerDown(0, ScreenPoint(c.point));
        return OneFrame();
      case ScriptOp::Drag:
        Input::Of(scene).PointerMove(0, ScreenPoint(c.point));
        return OneFrame();
      case ScriptOp::Release:
        Input::Of(scene).PointerUp(0, ScreenPoint(c.point));
        return OneFrame();
      case ScriptOp::Swipe:
        return Swipe();
      case ScriptOp::Wheel:
        Input::Of(scene).Wheel(ScreenPoint(c.point), {0, c.steps});
        return OneFrame();
      case ScriptOp::KeyBack:
        Input::Of(scene).KeyBack();
        return OneFrame();
      case ScriptOp::KeySpace:
        Input::Of(scene).KeySpace();
        return OneFrame();
      case ScriptOp::KeyNav:
        Input::Of(scene).KeyNav(c.navKey);
        return OneFrame();
      case ScriptOp::Shot: {
        std::string error;
        if (host_.WriteShot(c.target, error)) return Outcome::Next;
        // The host may refuse without giving a reason, and the report still needs something to
        // show.
        return Fail("cannot write the shot", error.empty() ? "unknown error" : error);
      }
      case ScriptOp::ExpectText:
        return ExpectText();
      case ScriptOp::ExpectActive:
        return ExpectActive();
      case ScriptOp::ExpectInactive:
        return ExpectInactive();
      case ScriptOp::ExpectPref:
        return ExpectPref();
      case ScriptOp::SetPref:
        SetPref();
        return Outcome::Next;
      case ScriptOp::PrintPref: {
        std::optional<StoredPref> pref = ProbePref(host_.Settings(), c.target);
        // Unlike in ExpectPref, a missing preference is no failure here: the line is the name and
        // `=` with nothing after it.
        out_ << c.target << '=' << (pref ? pref->ValueText() : std::string()) << '\n';
        return Outcome::Next;
      }
      case ScriptOp::PrintText: {
        const std::string* text = nullptr;
        // TextOf has already described the failure, so only the outcome is passed on.
        if (!TextOf(text)) return Outcome::Failed;
        out_ << c.target << '=' << *text << '\n';
        return Outcome::Next;
      }
      case ScriptOp::Dump:
        return Dump();
      case ScriptOp::Quit:
        return Outcome::Stop;
    }
    // The switch has no default label, so a compiler can warn about a kind without a case; one
    // that slips through fails the run here instead of being skipped.
    return Fail("unhandled command", "?");
  }

 private:
  // Returns Failed so that a caller can record and return in one statement. A later call replaces
  // what an earlier one recorded.
  Outcome Fail(std::string message, std::string found) {
    failure_->message = std::move(message);
    failure_->found = std::move(found);
    return Outcome::Failed;
  }

  // Press at the start, one move a frame along the line (at least one), release at the end.
  Outcome Swipe() {
    Input& input = Input::Of(host_.GetScene());
    const ScriptCommand& c = *command_;
    input.PointerDown(0, ScreenPoint(c.point));
    host_.RunFrames(1);
    // With frames 4 the moves use t = 0.25, 0.5, 0.75 and 1, and the swipe takes six frames with
    // the press and the release. With frames 0 there is one move, straight to the end, and three
    // frames in all.
    const int moves = std::max(1, c.frames);
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      input.PointerMove(0, ScreenPoint(Vec2::Lerp(c.point, c.point2, t)));
      host_.RunFrames(1);
    }
    input.PointerUp(0, ScreenPoint(c.point2));
    return OneFrame();
  }

  // Runs the frame in which the events just queued are processed.
  Outcome OneFrame() {
    host_.RunFrames(1);
    return Outcome::Next;
  }

  // Goes from the script's top-left point through canvas coordinates to the screen position that
  // Input is given. The viewport is read on each call, so a change between frames is picked up.
  Vec2 ScreenPoint(Vec2 topLeft) {
    const Viewport& viewport = host_.GetScene().GetViewport();
    return viewport.CanvasToScreen(viewport.TopLeftToCanvas(topLeft));
  }

  // The object at the command's path as Scene::Find sees it; when there is none, fails telling
  // an inactive object apart from no object at all.
  GameObject* Resolve() {
    Scene& scene = host_.GetScene();
    // The second search, which includes inactive objects, only chooses the message; its hit is
    // never returned.
    if (GameObject* hit = FindScriptObject(scene, command_->target, false)) return hit;
    if (FindScriptObject(scene, command_->target, true))
      Fail("the object is inactive", "inactive object");
    else
      Fail("no such object", "nothing at that path");
    return nullptr;
  }

  // Resolve, and the object must be active in the hierarchy.
  GameObject* ResolveActive() {
    GameObject* hit = Resolve();
    if (hit && !hit->ActiveInHierarchy()) {
      Fail("the object is inactive", "inactive object");
      return nullptr;
    }
    return hit;
  }

  // On success `text` points at a string held elsewhere, not a copy, so callers use it before
  // another frame runs. On false the failure is already recorded.
  bool TextOf(const std::string*& text) {
    GameObject* object = Resolve();
    if (!object) return false;
    text = ObjectText(*object);
    if (!text) Fail("the object has no text", "no Text or TextMesh");
    return text != nullptr;
  }

  Outcome Tap() {
    Scene& scene = host_.GetScene();
    GameObject* object = ResolveActive();
    if (!object) return Outcome::Failed;
    if (!TapObject(scene, object, 0)) {
      // TapObject only answers yes or no, so the cause is worked out afterwards: an object without
      // a screen point could not be aimed at, while one that has a point was refused for its
      // visibility.
      if (!ScreenPointOf(scene, object)) return Fail("cannot tap the object", "no rect, or no collider and main camera");
      return Fail("cannot tap the object", "not visible: faded out, off screen or not under an enabled canvas");
    }
    return OneFrame();
  }

  Outcome ExpectText() {
    const std::string* text = nullptr;
    if (!TextOf(text)) return Outcome::Failed;
    // The comparison is exact, including case and spaces. The report escapes both texts, so a
    // newline shows as \n and the message stays on one line.
    if (*text == command_->value) return Outcome::Next;
    return Fail("expected \"" + EscapeText(command_->value) + "\"", '"' + EscapeText(*text) + '"');
  }

  Outcome ExpectActive() {
    // Inactive objects are included in the search so that one is reported as inactive and not as
    // missing.
    GameObject* object = FindScriptObject(host_.GetScene(), command_->target, true);
    if (!object) return Fail("no such object", "nothing at that path");
    if (!object->ActiveInHierarchy()) return Fail("expected active", "inactive object");
    return Outcome::Next;
  }

  Outcome ExpectInactive() {
    GameObject* object = FindScriptObject(host_.GetScene(), command_->target, true);
    // A missing object fails as well, so a mistyped path cannot pass as inactive.
    if (!object) return Fail("no such object", "nothing at that path");
    if (object->ActiveInHierarchy()) return Fail("expected inactive", "active object");
    return Outcome::Next;
  }

  Outcome ExpectPref() {
    std::optional<StoredPref> pref = ProbePref(host_.Settings(), command_->target);
    std::string expected = "expected \"" + EscapeText(command_->value) + "\"";
    // A missing preference fails whatever value is expected, even an empty one.
    if (!pref) return Fail(expected, "missing");
    if (!pref->Matches(command_->value)) return Fail(expected, pref->Describe());
    return Outcome::Next;
  }

  void SetPref() {
    ISettingsStore& store = host_.Settings();
    // The type chosen in the command decides which of its three value fields is read.
    switch (command_->prefType) {
      case PrefType::Int: store.SetInt(command_->target, command_->intValue); break;
      case PrefType::Float: store.SetFloat(command_->target, command_->floatValue); break;
      case PrefType::String: store.SetString(command_->target, command_->value); break;
    }
  }

  Outcome Dump() {
    GameObject* from = nullptr;
    // An empty target leaves `from` null, which dumps the whole tree; the test comes first so that
    // no lookup is made for an empty path.
    if (!command_->target.empty() && !(from = ResolveActive())) return Outcome::Failed;
    DumpTree(host_.GetScene(), from, out_);
    return Outcome::Next;
  }

  IScriptHost& host_;
  std::ostream& out_;
  const ScriptCommand* command_ = nullptr;
  Failure* failure_ = nullptr;
};

}  // namespace

int RunScript(const Script& script, IScriptHost& host, std::ostream& out, std::ostream& err) {
  Runner runner(host, out);
  for (const ScriptCommand& command : script.commands) {
    // A fresh one for each command, so no text carries over from an earlier one.
    Failure failure;
    Runner::Outcome outcome = runner.Execute(command, failure);
    if (outcome == Runner::Outcome::Stop) break;
    if (outcome == Runner::Outcome::Failed) {
      // Pushes out what was printed so far, so that it comes before the error when both streams go
      // to the same place.
      out.flush();
      err << script.fileName << ':' << command.line << ": " << ScriptOpName(command.kind);
      if (!command.target.empty()) err << ' ' << command.target;
      // A complete report reads like `FILE:12: expect-text //Score: expected "5" (found: "4")`.
      err << ": " << failure.message << " (found: " << failure.found << ")\n";
      return 1;
    }
  }
  out.flush();
  return 0;
}

}  // namespace zv
