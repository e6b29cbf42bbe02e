/*
 * Drives a Scene by hand, one Tick at a time, and compares the order of component callbacks with
 * an expected list. Probe reports its callbacks through the global gLog, which the fixture points
 * at its own log while a test body runs. A typical test builds objects, tags the probes, clears
 * the log when the setup callbacks don't matter, then ticks and compares. Destroy only marks its
 * target and the removal happens inside Tick, so checks on refs and child counts follow one. The
 * tree test needs no Probe and checks lookup, transforms and reparenting on a bare Scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"

using namespace zv;

namespace {

std::vector<std::string>* gLog = nullptr;

// The tag is read when a callback logs, not when the probe is made. Callbacks that run inside
// AddComponent therefore log with an empty tag, as ":Awake", unless activation is held back until
// the tag is set.
class Probe : public Component {
 public:
  std::string tag;
  int value = 0;
  // Stays -1 until Start runs, so a Start that never came can't pass for one that saw the default
  // value 0.
  int seenInStart = -1;
  bool destroySelfInUpdate = false;
  bool destroySelfInStart = false;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override {
    seenInStart = value;
    Log("Start");
    // The second call repeats a request that is already pending, so the object must still die just
    // once.
    if (destroySelfInStart) { Destroy(ObjectPtr()); Destroy(ObjectPtr()); }
  }
  void Update() override {
    Log("Update");
    // Asks for the object and then for this component, which would go with it anyway; the overlap
    // must not tear the component down twice.
    if (destroySelfInUpdate) { Destroy(ObjectPtr()); Destroy(this); }
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override {
    Log("OnDestroy");
    Destroy(ObjectPtr());  // repeating inside its own callback is harmless
  }

 private:
  void Log(const char* what) { if (gLog) gLog->push_back(tag + ":" + what); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    scene.Time().fixedDeltaTime = 1000;  // no fixed steps unless a test asks
  }
  void TearDown() override { gLog = nullptr; }
  // Declared before scene, so it is destroyed after it. TearDown has already cleared gLog by then,
  // and callbacks during the scene's destruction leave no entries.
  std::vector<std::string> log;
  Scene scene;
};

}  // namespace

TEST_F(LifecycleTest, OrderOfCallbacksAcrossFrames) {
  // The step equals the frame time passed to Tick, which gives one FixedUpdate per frame, placed
  // before Update.
  scene.Time().fixedDeltaTime = 1.0f / 60;
  GameObject* o = scene.CreateObject("o");
  auto* p = o->AddComponent<Probe>();
  p->tag = "p";  // set after Awake ran inside AddComponent
  log.clear();
  scene.Tick(1.0f / 60);
  scene.Tick(1.0f / 60);
  o->SetActive(false);
  o->SetActive(true);
  Destroy(o);
  scene.Tick(1.0f / 60);
  std::vector<std::string> expected = {
      "p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate",           // frame 1
      "p:FixedUpdate", "p:Update", "p:LateUpdate",                      // frame 2
      "p:OnDisable", "p:OnEnable",                                      // toggled
      "p:OnDisable", "p:OnDestroy"};                                    // destroyed: no more updates
  EXPECT_EQ(log, expected);
}

// Instantiate holds back Awake and OnEnable until the template returns, then runs them as a pair
// for the parent before the child. Start waits for the next Tick, which leaves the creator time to
// set fields.
TEST_F(LifecycleTest, InstantiateAwakesAfterTemplateAndStartSeesCreatorFields) {
  Probe* made = nullptr;
  Template tmpl = [&](GameObject* parent) {
    GameObject* root = scene.CreateObject("root", parent);
    made = root->AddComponent<Probe>();
    made->tag = "t";
    GameObject* child = scene.CreateObject("child", root);
    child->AddComponent<Probe>()->tag = "c";
    log.push_back("template done");
    return root;
  };
  GameObject* root = scene.Instantiate(tmpl);
  made->value = 42;  // the creator sets a field after Instantiate returned
  scene.Tick(0.016f);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(made->seenInStart, 42);
  // Compares the first seven entries only, since Update and LateUpdate of both probes follow in
  // the same frame. The slice needs a log of at least seven entries.
  std::vector<std::string> head(log.begin(), log.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"template done", "t:Awake", "t:OnEnable", "c:Awake", "c:OnEnable",
                                            "t:Start", "c:Start"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* o = scene.CreateObject("o");
  o->SetActive(false);
  auto* p = o->AddComponent<Probe>();
  p->tag = "p";
  scene.Tick(0.016f);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  scene.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

// The first round destroys from Update, the second from Start. The child carries no component, so
// its ref shows that the whole subtree goes, not just the object that asked.
TEST_F(LifecycleTest, DestroyInsideOwnCallbacksIsDeferredAndRefsEmpty) {
  for (bool inStart : {false, true}) {
    GameObject* o = scene.CreateObject("o");
    GameObject* child = scene.CreateObject("child", o);
    auto* p = o->AddComponent<Probe>();
    p->destroySelfInUpdate = !inStart;
    p->destroySelfInStart = inStart;
    Ref<GameObject> ro(o), rc(child);
    Ref<Probe> rp(p);
    scene.Tick(0.016f);
    EXPECT_FALSE(ro) << inStart;
    EXPECT_FALSE(rc) << inStart;
    EXPECT_FALSE(rp) << inStart;
    EXPECT_EQ(scene.Root()->ChildCount(), 0u);
  }
}

TEST_F(LifecycleTest, RefStaysValidUntilEndOfFrame) {
  GameObject* o = scene.CreateObject("o");
  Ref<GameObject> r(o);
  Destroy(o);
  EXPECT_TRUE(r);
  EXPECT_TRUE(o->IsPendingDestroy());
  scene.Tick(0.016f);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.Get(), nullptr);
}

// The first frame logs two entries with an empty tag, because the spawner sets the tag after
// AddComponent returns. The second adds Start, Update and LateUpdate, which makes five.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Probe* spawned = nullptr;
    void Update() override {
      if (!spawned) {
        spawned = GetScene().CreateObject("s")->AddComponent<Probe>();
        spawned->tag = "s";
      }
    }
  };
  scene.CreateObject("spawner")->AddComponent<Spawner>();
  scene.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{":Awake", ":OnEnable"}));  // Awake ran inside AddComponent
  scene.Tick(0.016f);
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(log[2], "s:Start");
}

// Killer is added first and asks for its neighbour's destruction while their object is already
// being torn down. The victim must still get OnDisable and OnDestroy once each, in that order;
// Killer itself logs nothing.
TEST_F(LifecycleTest, DestroyingComponentsOfADyingObjectFromOnDestroyIsSafe) {
  struct Killer : Component {
    Component* victim = nullptr;
    void OnDestroy() override {
      Destroy(victim);  // dies with the object anyway
      Destroy(this);
    }
  };
  GameObject* o = scene.CreateObject("o");
  auto* killer = o->AddComponent<Killer>();
  auto* p = o->AddComponent<Probe>();
  p->tag = "p";
  killer->victim = p;
  log.clear();
  Destroy(o);
  scene.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
}

// Destroy claims the subtree as it stands at the call. Moving the child to the root afterwards
// doesn't rescue it, and it must not be left behind in the root's child list.
TEST_F(LifecycleTest, ChildMovedOutOfADestroyedParentStillDies) {
  GameObject* parent = scene.CreateObject("parent");
  GameObject* child = scene.CreateObject("child", parent);
  child->AddComponent<Probe>()->tag = "c";
  scene.Tick(0.016f);
  log.clear();
  Ref<GameObject> rc(child);
  Destroy(parent);
  child->SetParent(nullptr);
  scene.Tick(0.016f);
  EXPECT_FALSE(rc);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
}

// The parent walks its children while one of them removes itself from that list. A plain index
// walk would go wrong here: once "first" leaves slot 0, "second" slides into it and the step to
// slot 1 passes it by.
TEST_F(LifecycleTest, ChildLeavingInsideItsCallbackDoesNotSkipItsSibling) {
  // Leaves its parent for the root from OnEnable (activation) or OnDisable (destruction).
  struct Leaver : Probe {
    bool onEnable = true;
    void OnEnable() override { Probe::OnEnable(); if (onEnable) Object().SetParent(nullptr); }
    void OnDisable() override { Probe::OnDisable(); if (!onEnable) Object().SetParent(nullptr); }
  };
  for (bool activating : {true, false}) {
    // A scene of its own for each round, without the fixture's long fixed step. Fixed updates in
    // the first tick don't matter, as the log is cleared after it.
    Scene s;
    GameObject* parent = s.CreateObject("parent");
    parent->SetActive(false);
    GameObject* first = s.CreateObject("first", parent);
    GameObject* second = s.CreateObject("second", parent);
    auto* leaver = first->AddComponent<Leaver>();
    leaver->tag = "first";
    leaver->onEnable = activating;
    second->AddComponent<Probe>()->tag = "second";
    log.clear();
    parent->SetActive(true);
    if (activating) {
      EXPECT_TRUE(second->ActiveInHierarchy());
      EXPECT_EQ(log, (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable"}));
    } else {
      s.Tick(0.016f);
      log.clear();
      Destroy(parent);
      s.Tick(0.016f);  // the leaver still dies, without coming back to life on the way
      // Both disables come before either destroy, and "first" is disabled once even though it
      // changed parent in between. A second OnEnable would mean the move had revived it.
      EXPECT_EQ(log, (std::vector<std::string>{"first:OnDisable", "second:OnDisable", "second:OnDestroy",
                                               "first:OnDestroy"}));
      EXPECT_EQ(s.Root()->ChildCount(), 0u);
    }
  }
}

TEST(TreeTest, FindReparentAndTransforms) {
  Scene scene;
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b", a);
  GameObject* c = scene.CreateObject("c", b);
  c->SetTag("Cell");
  // A plain path is followed from the root, while "//" looks for its first name at any depth.
  EXPECT_EQ(scene.Find("a/b/c"), c);
  EXPECT_EQ(scene.Find("//c"), c);
  EXPECT_EQ(scene.Find("//b/c"), c);
  EXPECT_EQ(scene.Find("a/x"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Cell"), c);
  b->SetActive(false);
  EXPECT_EQ(scene.Find("//c"), nullptr);  // only active objects match "//"
  EXPECT_EQ(scene.Find("a/b/c"), c);
  b->SetActive(true);

  a->SetLocalPosition(Vec3{10, 0, 0});
  a->SetLocalRotation(90);
  a->SetLocalScale(2);
  b->SetLocalPosition(Vec3{1, 0, 0});
  // The local offset (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved
  // by the parent's 10 to (10, 2). The same turn takes up from (0, 1) to (-1, 0).
  Vec3 wp = b->Position();
  EXPECT_NEAR(wp.x, 10, 1e-4);
  EXPECT_NEAR(wp.y, 2, 1e-4);
  EXPECT_NEAR(b->Rotation(), 90, 1e-4);
  EXPECT_NEAR(b->Up().x, -1, 1e-4);

  b->SetParent(nullptr, true);  // world pose kept
  EXPECT_NEAR(b->Position().x, 10, 1e-4);
  EXPECT_NEAR(b->Position().y, 2, 1e-4);
  EXPECT_NEAR(b->LossyScale().x, 2, 1e-4);
  EXPECT_EQ(c->Path(), "b/c");
  // Now a hangs below b/c, so putting c under a would close a loop. The refused call leaves c
  // under b and a as the only child of c.
  a->SetParent(c);
  c->SetParent(a);  // a cycle is refused
  EXPECT_EQ(c->Parent(), b);
  EXPECT_EQ(a->SiblingIndex(), 0);
}

// The exception reaches the caller, but the activation that Instantiate held back must still run.
// The tag "h" on Awake shows it ran after the template had set the tag, and the object then goes
// through a normal frame.
TEST_F(LifecycleTest, TemplateThatThrowsLeavesOrdinaryObjects) {
  Probe* built = nullptr;
  Template failing = [&](GameObject* parent) -> GameObject* {
    GameObject* o = scene.CreateObject("half", parent);
    built = o->AddComponent<Probe>();
    built->tag = "h";
    throw std::runtime_error("bad template");
  };
  EXPECT_THROW(scene.Instantiate(failing), std::runtime_error);
  scene.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:Start", "h:Update", "h:LateUpdate"}));
}
