/*
 * Checks the life of scenes, objects and components through a journal that probes write to. A
 * probe notes its object's name with each step as it happens, a test advances frames with Step,
 * and TakeEntries hands over the notes and empties the journal, so a check sees only what came
 * after the previous take. StartedProbe yields probes that are already past their first frame. The
 * last test needs no scene and raises an event directly.
 */
#include "EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal : std::vector<std::string> {};
Journal& Entries() {
    return Shared<Journal>();
}
std::vector<std::string> TakeEntries() {
    return std::exchange(Entries(), {});
}

constexpr Message<int> kPoke{"Poke"};

/// Writes its steps into the journal.
class Probe final : public Component {
public:
    std::function<void()> onUpdate = [] {};
    std::function<void()> onPoke = [] {};

    // Count(2) notes 0 before it first waits and 1 a frame later, and ends a frame after that,
    // since it waits after the last note too.
    Task Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            Note(std::to_string(i));
            co_await NextFrame();
        }
    }
    Task CountThenSleep() {
        co_await Count(2);
        co_await Seconds(1);
        Note("woke");
    }
    // Goes on past the destruction of its own component: the code up to the next wait still runs
    // and reads the object's name, but the task is not resumed, so "ghost" must never be noted.
    Task DestroyOwner() {
        co_await NextFrame();
        Object().DestroyNow();
        Note("last words");
        co_await NextFrame();
        Note("ghost");
    }

private:
    void Note(std::string_view step) const { Entries().push_back(fmt::format("{} {}", Object().Name(), step)); }
    void OnCreate() override {
        Note("create");
        Listen(kPoke, [this](int value) {
            Note(fmt::format("poke {}", value));
            onPoke();
        });
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Shape : public Component {};
class Round final : public Shape {};
class Plain final : public Component {};
/// A second base, which lies past the component within the object.
struct Labelled {
    virtual ~Labelled() = default;
    std::string label = "tag";
};
class Badge final : public Component, public Labelled {};

class Scene : public EngineTest {
protected:
    // Runs a frame so that create, enable and start are over, then drops the whole journal, with
    // whatever other probes have noted. Callbacks set on the result miss that frame.
    static Probe& StartedProbe(std::string_view name, SceneObject& parent = Scenes::Current()) {
        Probe& probe = parent.AddChild(name).Add<Probe>();
        Step();
        TakeEntries();
        return probe;
    }
};

TEST_F(Scene, EveryObjectIsCreatedBeforeAnyStartsAndAHiddenOneWaits) {
    Scenes::Register("Stage", [](SceneObject& root) {
        root.AddChild("a").Add<Probe>();
        root.AddChild("b").Add<Probe>();
        // Hidden while the scene is still being built, so not even its creation is noted until it
        // is shown.
        root.AddChild("hidden").Add<Probe>().Object().SetActive(false);
        EXPECT_THAT(Entries(), IsEmpty());
    });
    // Names match whatever their case, and the load itself waits for the next step.
    Scenes::Load("STAGE");
    EXPECT_FALSE(Scenes::IsLoaded("Stage"));
    Step();
    EXPECT_THAT(TakeEntries(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

    EXPECT_EQ(FindObject("hidden"), nullptr);
    FindObject("hidden", Search::All)->SetActive(true);
    Step();
    EXPECT_THAT(TakeEntries(), ElementsAre("hidden create", "hidden enable", "hidden start"));
}

TEST_F(Scene, AComponentIsFoundByItsOwnClassAndByItsBase) {
    SceneObject& plain = NewObject("plain");
    plain.Add<Plain>();
    SceneObject& both = NewObject("both");
    const Plain& first = both.Add<Plain>();
    Round& round = both.Add<Round>();
    SceneObject& badged = NewObject("badged");
    badged.Add<Plain>();
    Badge& badge = badged.Add<Badge>();
    // The second time round, from what the first has learnt about each class.
    for (int pass = 0; pass < 2; ++pass) {
        // Labelled is no Component and lies at an offset within Badge, so the search has to return
        // the adjusted pointer, or the label could not be read through it.
        EXPECT_EQ(badged.Find<Labelled>(), static_cast<Labelled*>(&badge));
        EXPECT_EQ(badged.Find<Labelled>()->label, "tag");
        EXPECT_EQ(both.Find<Labelled>(), nullptr);
        EXPECT_EQ(plain.Find<Shape>(), nullptr);
        EXPECT_EQ(both.Find<Shape>(), &round);
        EXPECT_EQ(both.Find<Round>(), &round);
        // Both components match, and the one added first wins.
        EXPECT_EQ(both.Find<Component>(), &first);
        EXPECT_THAT(both.FindAll<Shape>(), ElementsAre(&round));
        EXPECT_THAT(both.FindAll<Component>(), ElementsAre(&first, &round));
    }
}

TEST_F(Scene, ALoadReplacesEverySceneButSparesTheSurvivors) {
    for (const char* name : {"One", "Two", "Dialog"}) {
        Scenes::Register(name, [name](SceneObject& root) { root.AddChild("group").AddChild(name); });
    }
    Scenes::Load("One");
    Scenes::LoadOnTop("Dialog");
    Step();
    const Handle<SceneObject> kept = FindObject("group/One");
    const Handle<SceneObject> dialog = FindObject("group/Dialog");
    Scenes::KeepAcrossLoads(*kept);

    Scenes::Unload("dialog");
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(Scenes::IsLoaded("One"));

    Scenes::Load("Two");
    Step();
    EXPECT_TRUE(kept);
    // The survivor outlives its scene without keeping that scene in the list.
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_TRUE(Scenes::IsLoaded("Two"));
}

TEST_F(Scene, ADestroyedObjectLastsUntilTheFrameEndsAndThenItsHandlesAreEmpty) {
    const Handle<Probe> probe = StartedProbe("a");
    const Handle<SceneObject> child = probe->Object().AddChild("child");
    probe->Object().Destroy();
    // Still found, because Destroy waits for the end of the frame. The child then goes with its
    // parent.
    EXPECT_NE(FindObject("a"), nullptr);
    Step();
    EXPECT_THAT(TakeEntries(), ElementsAre("a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Scene, AnUpdateMayDestroyItselfAndOthersAtOnce) {
    Probe& first = StartedProbe("first");
    Probe& second = StartedProbe("second");
    int thirdUpdates = 0;
    // Set after the probe's first frame, so the count covers just the two frames of Step(2).
    StartedProbe("third").onUpdate = [&] { ++thirdUpdates; };
    second.onUpdate = [] { ADD_FAILURE() << "updated after its destruction"; };
    first.onUpdate = [&] {
        // The second probe is due later in this same frame, so the running pass must leave it out.
        // The first destroys itself while its own callback is still running.
        second.Object().DestroyNow();
        first.Object().DestroyNow();
    };
    Step(2);
    EXPECT_EQ(thirdUpdates, 2);
}

TEST_F(Scene, ABroadcastSkipsHiddenObjectsAndThoseThatAReceiverDestroys) {
    Probe& parent = StartedProbe("parent");
    Probe& first = StartedProbe("first", parent.Object());
    Probe& second = StartedProbe("second", parent.Object());
    // Its disable entry is dropped by the next StartedProbe call, so the last probe has to be made
    // after this one.
    StartedProbe("hidden", parent.Object()).Object().SetActive(false);
    StartedProbe("last", parent.Object());
    first.onPoke = [&] { second.Object().DestroyNow(); };

    // The message reaches the parent first, then its children in order. The second child is
    // destroyed before its turn and so notes no poke.
    EXPECT_TRUE(parent.Object().Broadcast(kPoke, 7));
    EXPECT_THAT(TakeEntries(),
                ElementsAre("parent poke 7", "first poke 7", "second disable", "second destroy", "last poke 7"));
    EXPECT_FALSE(NewObject().Send(kPoke, 1));
}

TEST_F(Scene, ATaskRunsAtOnceAndWaitsForFramesSecondsAndOtherTasks) {
    Probe& probe = StartedProbe("a");
    const RunningTask task = probe.StartTask(probe.CountThenSleep());
    EXPECT_THAT(TakeEntries(), ElementsAre("a 0"));
    // Frame 1 notes 1, and frame 2 ends Count and begins the wait of one second. After 29 more
    // frames the task still sleeps, and the 30th wakes it.
    Step(2 + 29);
    EXPECT_THAT(TakeEntries(), ElementsAre("a 1"));
    Step();
    EXPECT_THAT(TakeEntries(), ElementsAre("a woke"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Scene, ATaskEndsWithItsOwner) {
    Probe& hidden = StartedProbe("hidden");
    // Left alone, this would go on noting up to 8. Hiding the object ends it, and showing the
    // object again does not resume it.
    hidden.StartTask(hidden.Count(9));
    hidden.Object().SetActive(false);
    hidden.Object().SetActive(true);
    Probe& doomed = StartedProbe("doomed");
    doomed.StartTask(doomed.DestroyOwner());
    Step(3);
    EXPECT_THAT(TakeEntries(), ElementsAre("doomed disable", "doomed destroy", "doomed last words"));
}

TEST_F(Scene, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Probe& thrower = StartedProbe("thrower");
    bool updated = false;
    StartedProbe("next").onUpdate = [&] { updated = true; };
    thrower.onUpdate = [] { throw std::runtime_error("boom"); };
    // Declared before the hook that writes to it, so that it is destroyed after the hook.
    std::string logged;
    const platform::LogHook hook(
        [&](const platform::LogEntry& entry) { logged = fmt::format("{} {}", entry.message, entry.stackTrace); });
    Step();
    EXPECT_TRUE(updated);
    EXPECT_THAT(logged, testing::AllOf(HasSubstr("boom"), HasSubstr("Probe::OnUpdate")));
}

TEST_F(Scene, ATemplateCanBeReadWithoutRunningIt) {
    RegisterTemplate("Things/Thing", [](SceneObject& object) { object.Add<Probe>(); });
    const Template* thing = LoadTemplate("things/THING");
    ASSERT_NE(thing, nullptr);
    EXPECT_NE(thing->Peek<Probe>(), nullptr);
    Step();
    EXPECT_THAT(Entries(), IsEmpty());

    // The adjustment runs before creation, which is why the create entry already has the new name.
    // Both entries come without a step; start is not among them yet.
    thing->Instantiate(Scenes::Current(), [](SceneObject& object) { object.SetName("adjusted"); });
    EXPECT_THAT(Entries(), ElementsAre("adjusted create", "adjusted enable"));
}

TEST_F(Scene, TransformsTurnAboutZThenXThenYAndFollowTheirParents) {
    SceneObject& parent = NewObject();
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(1, 0, 0));

    // Z turns (1, 0, 0) to (0, 1, 0), X turns that to (0, 0, 1), and the scale makes it (0, 0, 2).
    // With X first it would end at (0, 2, 0).
    parent.SetLocalEuler({90, 0, 90});
    parent.SetLocalScale(2);
    EXPECT_LT(glm::distance(child.Position(), {0, 0, 2}), 1e-5f);
    // The flag keeps the place in the world, so the local position takes up what the old parent
    // contributed.
    child.SetParent(Scenes::Current(), true);
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, 200, 300})), {20, 200, 300}), 1e-2f);
}

TEST(Event, AHandlerRemovedDuringARaiseIsHeardThatOnceMore) {
    Event<int> event;
    int heard = 0;
    Subscription second;
    const Subscription first = event.Subscribe([&](int) { second.Cancel(); });
    second = event.Subscribe([&](int value) { heard += value; });
    // The second handler is cancelled during this raise but still adds 1. If it also heard the
    // next raise, the sum would be 11.
    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(heard, 1);
}

}  // namespace
