/*
 * Runs nodes and components frame by frame and follows their lives in one diary string. Hooks,
 * routines and callbacks append words, so a comparison shows both what ran and in which order, and
 * an absent word shows what was stopped. Nothing waits in real time: Step runs a frame and Run
 * lets game time pass. Failures inside the engine are read from the driver's log.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/task.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweener.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Writes down its hooks.
struct Diarist : Component {
  explicit Diarist(std::string& page) : diary(page) {}

  void Awake() override { diary += "awake(" + field + ") "; }
  void OnEnable() override { diary += "enable "; }
  void Start() override { diary += "start(" + field + ") "; }
  void OnDisable() override { diary += "disable "; }
  void OnDestroy() override { diary += "destroy "; }

  std::string& diary;
  std::string field;
};

// Its hooks fail, and it writes down the frames that it sees regardless.
struct Faulty : Component {
  explicit Faulty(std::string& page) : diary(page) {}

  void Awake() override { throw std::runtime_error("broken awake"); }
  void Start() override { throw std::runtime_error("broken start"); }
  void Update() override {
    diary += "update ";
    throw std::runtime_error("broken update");
  }

  std::string& diary;
};

class Lifetime : public testing::Test {
 protected:
  // The parameters are taken by value because the coroutine outlives the call, and references to
  // temporaries would dangle.
  Routine Note(Wait wait, std::string word) {
    co_await wait;
    diary += word;
  }

  // Runs the action in the middle of a running routine. "resumed" appears only if the routine is
  // still alive in the next frame.
  Routine NoteAround(Action middle) {
    diary += "before ";
    middle();
    diary += "after ";
    co_await NextFrame();
    diary += "resumed ";
  }

  Routine Nest(Routine inner) {
    co_await std::move(inner);
    diary += "outer";
  }

  // Declared before the engine, so it is destroyed after it: hooks that run as the engine shuts
  // down still have a string to write to.
  std::string diary;
  EngineDriver game;
  Ref<Node> node = Node::Create("Owner");
  Ref<Component> owner = node->Add<Component>();
};

TEST_F(Lifetime, CreationHooksRunInsideTheCreationAndStartRunsLater) {
  // The callback fills the node before Awake runs, so Awake sees "template". The creator's change
  // comes after Create has returned but before Start, which therefore sees "creator".
  Node& made = Node::Create("Made", nullptr, [this](Node& root) { root.Add<Diarist>(diary).field = "template"; });
  EXPECT_EQ(diary, "awake(template) enable ");
  made.Get<Diarist>()->field = "creator";
  game.Step();
  made.Destroy();
  game.Step();
  EXPECT_EQ(diary, "awake(template) enable start(creator) disable destroy ");
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndThenRefsReadNull) {
  const Ref<Node> child = node->AddChild("Child");
  node->Destroy();
  EXPECT_EQ(child->name, "Child");
  game.Step();
  // A new node may take over the freed place, and the old refs must still read null instead of
  // pointing at it.
  Node::Create("A new tenant of the same slot");
  EXPECT_FALSE(node || child || owner);
  EXPECT_THROW(child->Destroy(), std::logic_error);
}

TEST_F(Lifetime, AllThatAComponentStartedEndsWithIt) {
  Event<> event;
  const Promise<> answer;
  Node& other = Node::Create("Other");
  const auto note = [this] { diary += "called "; };
  owner->StartRoutine(Note(Seconds(1), "routine "));
  owner->Invoke(Seconds(1), note);
  owner->InvokeRepeating("repeat", Seconds(1), 1, note);
  owner->Animate(other).LocalMoveX(5, 1).SetDelay(0.5F).OnComplete(note);
  owner->Listen(event, note);
  owner->WhenDone(answer.GetTask(), [note](const Task<>&) { note(); });

  // Only the owner dies; the other node, the event and the promise live on. Joining the thread
  // makes sure that the answer is given before the frames run. Three seconds outlast the slowest
  // item, the animation with its 0.5 delay and 1 of movement.
  owner->Destroy();
  game.Step();
  std::jthread([answer] { answer.Succeed(); }).join();
  event();
  game.Run(3);
  EXPECT_EQ(diary, "");
  EXPECT_EQ(other.position.x, 0);
}

TEST_F(Lifetime, ARoutineRunsAtOnceAndMayStopItself) {
  // The routine runs up to its first wait inside StartRoutine, so Stop has to find it by name
  // before that call returns. It still reaches "after", but is not resumed.
  owner->StartRoutine("self", NoteAround([this] { owner->Stop("self"); }));
  EXPECT_EQ(diary, "before after ");
  game.Run(1);
  EXPECT_EQ(diary, "before after ");
}

TEST_F(Lifetime, ARoutineMayDestroyItsOwner) {
  // The node dies at the end of the frame, so the routine can finish its current stretch.
  owner->InvokeNextFrame([this] { owner->StartRoutine(NoteAround([this] { node->Destroy(); })); });
  game.Run(1);
  EXPECT_EQ(diary, "before after ");
}

TEST_F(Lifetime, AnExceptionEndsOnlyTheHookRoutineOrCallThatThrew) {
  const auto fail = [] { throw std::runtime_error("broken"); };
  owner->StartRoutine(Nest(NoteAround(fail)));
  owner->Invoke(Seconds(0.1F), fail);
  MainThread::Enqueue(fail);
  owner->StartRoutine(Nest(Note(Seconds(0.2F), "inner ")));
  game.Run(1);
  // The failure in the inner routine also ends the outer one waiting for it, yet is logged once.
  // With the delayed call and the queued one that makes three errors. The second pair completes.
  EXPECT_EQ(diary, "before inner outer");
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(3));

  diary.clear();
  node->Add<Faulty>(diary);
  node->Add<Diarist>(diary).field = "neighbour";
  game.Step();
  game.Step();
  // Awake and Start each fail once and Update fails in both frames: four errors. The neighbour's
  // hooks run as usual, and the broken component goes on being updated.
  EXPECT_EQ(diary, "awake() enable start(neighbour) update update ");
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(4));
}

TEST_F(Lifetime, OnlyUnscaledWaitsPassWhileTheGameIsPaused) {
  owner->StartRoutine(Note(Seconds(1), "game "));
  owner->StartRoutine(Note(RealSeconds(1), "real "));
  Time::scale = 0;
  game.Run(2);
  EXPECT_EQ(diary, "real ");
  Time::scale = 0.5F;
  // 1.9 seconds at half speed are 0.95 of game time, just short of the wait; the last 0.1 brings
  // it to 1.
  game.Run(1.9F);
  EXPECT_EQ(diary, "real ");
  game.Run(0.1F);
  EXPECT_EQ(diary, "real game ");
}

TEST_F(Lifetime, ASceneWaitsForItsActivationAndSparesWhatIsKept) {
  Scenes::Register("Next", {.build = [](Node& root) { root.AddChild("Newcomer").tag = "Tag"; }});
  const Ref<Node> kept = Node::Create("Kept");
  kept->KeepAcrossScenes();
  const auto load = Scenes::LoadAsync("Next", false);
  game.Run(1);
  // Without permission to activate, loading stops at kReady and the old scene stays alive.
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(node);

  load->allowActivation = true;
  game.Step();
  EXPECT_TRUE(load->isDone && kept && !node);
  EXPECT_EQ(Scenes::FindWithTag("Tag"), Scenes::Find("Newcomer"));
}

TEST_F(Lifetime, ATemplateArrivesLaterAndAnUnknownOneIsAnError) {
  Templates::Register("known", [](Node&) {});
  for (const char* key : {"known", "unknown"}) {
    owner->InstantiateAsync(key, nullptr, [this](Node& made) { diary += made.name; });
  }
  // Even a known template is delivered in a later frame, so callers cannot count on having it when
  // the call returns.
  EXPECT_EQ(diary, "");
  game.Step();
  EXPECT_EQ(diary, "known");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("load from local bundle failed!"));
}

TEST_F(Lifetime, APoolReusesAFreeCopyAndGrowsWhenThereIsNone) {
  Pool& pool = node->Add<Pool>("Copy", [](Node&) {}, 1);
  Node& first = pool.Take({0, 0});
  EXPECT_NE(&pool.Take({0, 0}), &first);
  // Deactivating a copy is all it takes to give it back to the pool.
  first.SetActive(false);
  EXPECT_EQ(&pool.Take({0, 0}), &first);
}

}  // namespace
}  // namespace yumblet
