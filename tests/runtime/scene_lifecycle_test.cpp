/*
 * Checks when a scene calls the hooks of its components and how its objects are parented, copied,
 * destroyed and looked up. Probe components write each hook into a journal, and the tests compare
 * that journal as a whole, so a missing, extra or misplaced call fails. TakeJournal empties it
 * between steps, which keeps the set-up's awake and enable entries out of later comparisons. The
 * SceneTree tests need no journal: they check world positions and the lookups by type, which must
 * keep up with components added or destroyed later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/scene.h"
#include "runtime/tween_stage.h"

namespace Runtime {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it gets into a shared journal, prefixed with its name.
class Probe : public Copyable<Probe> {
 public:
  // The journal is kept as a pointer, so a copy made by Instantiate writes into the same journal
  // under the same name. Copyable supplies the cloning that Instantiate needs.
  Probe(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }

  void Note(const std::string& what) { journal_->push_back(name_ + " " + what); }

 private:
  Journal* journal_;
  std::string name_;
};

class Tweens final : public TweenStage {
 public:
  explicit Tweens(Journal& journal) : journal_(journal) {}
  void Advance(float) override { journal_.push_back("tweens"); }

 private:
  Journal& journal_;
};

// Waits before its first note, so starting the routine writes nothing; the first entry comes when
// a frame runs the routines. It never ends by itself and holds a reference to the probe, so it
// must be stopped before the probe goes.
Platform::Routine NoteEachFrame(Probe& probe) {
  for (;;) {
    co_await Platform::nextFrame();
    probe.Note("routine");
  }
}

class SceneLifecycle : public ::testing::Test {
 protected:
  // Hands over the entries so far and leaves the journal empty, so the next comparison sees only
  // what came after.
  Journal TakeJournal() { return std::exchange(journal, {}); }

  // Must be declared before the scene: members are destroyed in reverse order, and the probes
  // still write their disable and destroy entries while the scene goes.
  Journal journal;
  Scene scene{{540, 960}};
};

TEST_F(SceneLifecycle, AFrameRunsStartsThenUpdatesInCreationOrderThenRoutinesThenTweens) {
  Tweens tweens(journal);
  scene.SetTweens(&tweens);
  Probe& first = scene.CreateObject("first").AddComponent<Probe>(journal, "A");
  scene.CreateObject("second").AddComponent<Probe>(journal, "B");
  first.StartRoutine(NoteEachFrame(first));
  EXPECT_EQ(TakeJournal(), (Journal{"A awake", "A enable", "B awake", "B enable"}));

  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(TakeJournal(), (Journal{"A start", "B start", "A update", "B update", "A routine", "tweens"}));
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(TakeJournal(), (Journal{"A update", "B update", "A routine", "tweens"}));
}

TEST_F(SceneLifecycle, DeactivatingAParentDisablesItsChildrenAndStopsTheirRoutines) {
  SceneObject& parent = scene.CreateObject("parent");
  Probe& child = scene.CreateObject("child", &parent).AddComponent<Probe>(journal, "C");
  child.StartRoutine(NoteEachFrame(child));
  // Uses up the start call, so the journal after re-enabling shows that start does not come a
  // second time.
  scene.RunFrame(0.1f);
  TakeJournal();

  parent.SetActive(false);
  EXPECT_FALSE(child.IsActiveAndEnabled());
  scene.RunFrame(0.1f);
  EXPECT_EQ(TakeJournal(), (Journal{"C disable"}));

  parent.SetActive(true);
  scene.RunFrame(0.1f);
  // The routine stayed stopped: it belonged to the disabled component.
  EXPECT_EQ(TakeJournal(), (Journal{"C enable", "C update"}));
}

TEST_F(SceneLifecycle, AnInactiveObjectWakesWhenFirstActivated) {
  SceneObject& object = scene.CreateObject("late");
  // Switched off before the component is added, so awake has to wait for the activation below.
  object.SetActive(false);
  object.AddComponent<Probe>(journal, "L");
  EXPECT_TRUE(journal.empty());
  object.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"L awake", "L enable"}));
}

TEST_F(SceneLifecycle, DestroyInsideAFrameWaitsForTheFrameToEnd) {
  class Destroyer : public Component {
   public:
    explicit Destroyer(SceneObject& victim) : victim_(&victim) {}
    void Update() override {
      if (!victim_) return;
      // Twice, and its child too: each goes once.
      GetScene().Destroy(*victim_);
      // The child can still be reached here because the destroy above is only noted; the object
      // stays whole until the frame ends.
      GetScene().Destroy(victim_->Child(0));
      GetScene().Destroy(*victim_);
      // Cleared so that the next frame does not touch an object that is gone by then.
      victim_ = nullptr;
    }

   private:
    SceneObject* victim_;
  };
  SceneObject& victim = scene.CreateObject("victim");
  scene.CreateObject("destroyer").AddComponent<Destroyer>(victim);
  victim.AddComponent<Probe>(journal, "V");
  // Made after the destroyer, so its update comes after the destroy calls and shows that they take
  // nothing out of the running frame.
  scene.CreateObject("child", &victim).AddComponent<Probe>(journal, "W");
  TakeJournal();

  scene.RunFrame(0.1f);
  // The victim still updates in the frame that destroys it, then goes with its child.
  EXPECT_EQ(TakeJournal(), (Journal{"V start", "W start", "V update", "W update", "V disable", "W disable",
                                    "V destroy", "W destroy"}));
  EXPECT_EQ(scene.Find("victim"), nullptr);
  scene.RunFrame(0.1f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneLifecycle, AppEventsReachLiveComponentsOnly) {
  scene.CreateObject("on").AddComponent<Probe>(journal, "On");
  // Its awake, enable and disable entries are thrown away below; after that a disabled component
  // must stay silent.
  scene.CreateObject("off").AddComponent<Probe>(journal, "Off").SetEnabled(false);
  TakeJournal();
  scene.AppPaused(true);
  scene.AppPaused(false);
  scene.AppFocused(false);
  scene.AppQuitting();
  EXPECT_EQ(TakeJournal(), (Journal{"On pause", "On resume", "On blur", "On quit"}));
}

TEST_F(SceneLifecycle, TheSceneDisablesAndDestroysItsComponentsNewestFirst) {
  {
    // The inner block ends this scene while the fixture's journal is still there to be read.
    Scene shortLived({540, 960});
    shortLived.CreateObject("a").AddComponent<Probe>(journal, "A");
    shortLived.CreateObject("b").AddComponent<Probe>(journal, "B");
    TakeJournal();
  }
  // Each component is disabled and destroyed before the next older one is touched, unlike a
  // destroyed parent and child, where both are disabled first.
  EXPECT_EQ(TakeJournal(), (Journal{"B disable", "B destroy", "A disable", "A destroy"}));
}

TEST_F(SceneLifecycle, TemplatesAreCopiedWithChildrenAndComponentsAndStayOutOfTheFrame) {
  SceneObject& original = scene.CreateTemplate("Square");
  original.SetLocalScale(0.5f);
  original.AddComponent<Probe>(journal, "T");
  SceneObject& piece = scene.CreateTemplate("Piece", &original);
  piece.SetLocalPosition({0, 0, -0.1f});
  piece.AddComponent<Probe>(journal, "P");
  scene.RunFrame(0.1f);
  EXPECT_TRUE(journal.empty()) << "a template never wakes or updates";

  SceneObject& board = scene.CreateObject("Board");
  // The copy wakes at once, inside Instantiate and before it is renamed, with the parent's
  // component ahead of the child's.
  SceneObject& copy = scene.Instantiate(original, &board);
  copy.SetName("e4");
  EXPECT_EQ(TakeJournal(), (Journal{"T awake", "T enable", "P awake", "P enable"}));
  EXPECT_EQ(copy.LocalScale(), 0.5f);
  ASSERT_NE(copy.FindChild("Piece"), nullptr);
  EXPECT_EQ(copy.FindChild("Piece")->LocalPosition(), (WorldPoint{0, 0, -0.1f}));
  // Found by the name given after copying, so the search goes by the current name, not the
  // template's.
  EXPECT_EQ(board.FindChild("e4"), &copy);
  EXPECT_EQ(original.ChildCount(), 1) << "the template keeps its own child";
  // Live objects and templates stay apart.
  EXPECT_THROW(scene.CreateObject("live", &original), std::logic_error);
  EXPECT_THROW(scene.CreateTemplate("template", &board), std::logic_error);
  EXPECT_THROW(copy.SetParent(&original), std::logic_error);
  EXPECT_THROW(piece.SetParent(&board), std::logic_error);
}

TEST_F(SceneLifecycle, AComponentWithoutCloneCannotBeInstantiated) {
  class Plain : public Component {};
  SceneObject& original = scene.CreateTemplate("Plain");
  // Adding the component to a template is allowed; only copying it fails.
  original.AddComponent<Plain>();
  EXPECT_THROW(scene.Instantiate(original), std::logic_error);
}

TEST(SceneTree, WorldPositionFollowsTheParentsPositionAndScale) {
  Scene scene({540, 960});
  SceneObject& board = scene.CreateObject("Board");
  board.SetLocalPosition({1, 2, 0});
  SceneObject& square = scene.CreateObject("a1", &board);
  square.SetLocalScale(0.5f);
  square.SetLocalPosition({1, 0, 0});
  SceneObject& piece = scene.CreateObject("Piece", &square);
  piece.SetLocalPosition({0, 1, -0.2f});
  // Each local position is scaled by the parents above it: the square stands at (1, 2) + (1, 0) =
  // (2, 2), and the piece adds (0, 1, -0.2) * 0.5, giving (2, 2.5, -0.1).
  EXPECT_EQ(piece.Position(), (WorldPoint{2, 2.5f, -0.1f}));
  EXPECT_FLOAT_EQ(piece.WorldScale(), 0.5f);

  piece.SetPosition({3, 3, -0.2f});
  // The reverse of the sum above: (3 - 2) / 0.5 = 2 for x and y, and -0.2 / 0.5 = -0.4 for z.
  EXPECT_EQ(piece.LocalPosition(), (WorldPoint{2, 2, -0.4f}));

  // Re-parenting keeps the local values; the world position moves with the new parent.
  piece.SetParent(&board);
  EXPECT_EQ(piece.Parent(), &board);
  // The board has scale 1, so the kept local (2, 2, -0.4) is simply added to (1, 2, 0).
  EXPECT_EQ(piece.Position(), (WorldPoint{3, 4, -0.4f}));
  EXPECT_EQ(square.ChildCount(), 0);
  piece.SetParent(nullptr);
  EXPECT_EQ(piece.Parent(), nullptr);
  EXPECT_EQ(scene.Find("Piece"), &piece);
  // The square is a child of the board, so this would close a loop in the tree.
  EXPECT_THROW(board.SetParent(&square), std::logic_error);
}

// Lookups by type are kept between calls: they must still follow components added afterwards,
// keep the order they were added in, and find interfaces beside Component.
class Marked {
 public:
  virtual ~Marked() = default;
};
class Plain : public Component {};
class MarkedPlain final : public Plain, public Marked {};
class Other final : public Component {};

TEST(SceneTree, ComponentLookupsFollowComponentsAddedLater) {
  Scene scene({540, 960});
  SceneObject& object = scene.CreateObject("Object");
  // Asked while the object is still empty, so that an answer of "none" is also one that later
  // additions must replace.
  EXPECT_EQ(object.GetComponent<Plain>(), nullptr);
  EXPECT_EQ(object.GetComponents<Plain>().Count(), 0);
  EXPECT_EQ(object.GetComponent<Marked>(), nullptr);

  Plain& first = object.AddComponent<Plain>();
  // A list handed out before stays valid while other types are looked up and others are added.
  const auto plains = object.GetComponents<Plain>();
  EXPECT_EQ(object.GetComponent<Other>(), nullptr);
  Other& other = object.AddComponent<Other>();
  MarkedPlain& marked = object.AddComponent<MarkedPlain>();

  EXPECT_EQ(object.GetComponent<Plain>(), &first);
  EXPECT_EQ(object.GetComponent<Other>(), &other);
  // The Marked part of the object may lie at another address than its Component part, so the
  // lookup has to return the converted pointer.
  EXPECT_EQ(object.GetComponent<Marked>(), static_cast<Marked*>(&marked));
  EXPECT_EQ(object.GetComponent<MarkedPlain>(), &marked);
  // The list was taken when there was one Plain, yet it now counts two: it follows additions and
  // is no snapshot. MarkedPlain counts because it derives from Plain.
  ASSERT_EQ(plains.Count(), 2);
  EXPECT_EQ(&plains[0], &first);
  EXPECT_EQ(&plains[1], static_cast<Plain*>(&marked));
  EXPECT_EQ(object.GetComponents<Component>().Count(), 3);
}

// The scene's lookups by type follow components made and destroyed after the first ask, and give
// only the live ones, in creation order.
TEST(SceneTree, FindComponentsFollowsComponentsMadeAndDestroyed) {
  Scene scene({540, 960});
  SceneObject& first = scene.CreateObject("First");
  Plain& early = first.AddComponent<Plain>();
  EXPECT_EQ(scene.FindComponents<Plain>(), std::vector<Plain*>{&early});
  EXPECT_EQ(scene.FindComponent<Marked>(), nullptr);

  SceneObject& second = scene.CreateObject("Second");
  MarkedPlain& late = second.AddComponent<MarkedPlain>();
  EXPECT_EQ(scene.FindComponents<Plain>(), (std::vector<Plain*>{&early, &late}));
  EXPECT_EQ(scene.FindComponent<Marked>(), static_cast<Marked*>(&late));

  first.SetActive(false);
  EXPECT_EQ(scene.FindComponents<Plain>(), std::vector<Plain*>{&late}) << "only live ones";
  first.SetActive(true);
  scene.Destroy(second);
  // Destroyed outside a frame, the component is missing from the lookups straight away, with no
  // frame run in between.
  EXPECT_EQ(scene.FindComponents<Plain>(), std::vector<Plain*>{&early});
  EXPECT_EQ(scene.FindComponent<Marked>(), nullptr);
  // Templates are never found.
  scene.CreateTemplate("Template").AddComponent<Plain>();
  EXPECT_EQ(scene.FindComponents<Plain>().size(), 1u);
}

}  // namespace
}  // namespace Runtime
