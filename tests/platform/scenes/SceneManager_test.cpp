/*
 * Runs scene changes with effects and checks the order of the scenes' life events, which scenes
 * are kept, and when touches get through. Each scene writes its events to the fixture's diary, and
 * the tests compare that diary after the player has let the effects run. The fixture starts every
 * test in scene "a" with an empty diary.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/display/Shapes.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

class DiaryScene : public Scene {
public:
    DiaryScene(Ref<Group> view, std::string name, std::vector<std::string>& diary)
        : Scene(view), name_(name), diary_(diary) {
        // The manager's current name at this moment shows whether it changes before or after the
        // scene is made.
        write("create while in " + view->runtime().scenes().currentName());
        view->add<Rectangle>(0, 0, 100, 100)->onTap([this](const TapEvent&) { return write("tap"), true; });
    }
    ~DiaryScene() override { write("destroy"); }
    void show(ScenePhase phase) override { write(phase == ScenePhase::Will ? "show will" : "show did"); }
    void hide(ScenePhase phase) override { write(phase == ScenePhase::Will ? "hide will" : "hide did"); }

private:
    void write(const std::string& event) { diary_.push_back(name_ + " " + event); }

    std::string name_;
    std::vector<std::string>& diary_;
};

class SceneManagerTest : public test::RuntimeTest {
protected:
    SceneManagerTest() {
        for (const std::string name : {"a", "b"}) {
            // The name is captured by value because the factory runs long after this loop's
            // variable is gone.
            scenes.add(name, [=, this](Ref<Group> view) { return std::make_unique<DiaryScene>(view, name, diary); });
        }
        scenes.gotoScene("a", SceneEffect::Fade, 1);
        player.tick();
        diary.clear();
    }
    // Scenes write to the diary as they are destroyed, so they have to go while it still exists.
    ~SceneManagerTest() override { scenes.removeAll(); }

    SceneManager& scenes = runtime.scenes();
};

TEST_F(SceneManagerTest, AChangeRunsInOrderAndTakesNoTouches) {
    scenes.gotoScene("b", SceneEffect::Fade, 400);
    // The fade takes 200 ms out and 200 ms in, so at 100 ms the old scene is half faded and the
    // new one, already made, is still invisible.
    player.wait(100);
    EXPECT_NEAR(scenes.getScene("a")->view().alpha, 0.5, 1e-9);
    EXPECT_EQ(scenes.getScene("b")->view().alpha, 0);
    player.tap({});
    player.wait(300);
    player.tap({});
    scenes.removeHidden();
    EXPECT_THAT(diary, ElementsAre("a hide will", "b create while in b", "b show will", "a hide did", "b show did",
                                   "b tap", "a destroy"));
}

// The second request must wait for the first change to end, and then bring back the hidden "a"
// with its alpha restored instead of making it anew.
TEST_F(SceneManagerTest, AChangeAskedForDuringAnotherFollowsItAndReusesAHiddenScene) {
    scenes.gotoScene("b", SceneEffect::CrossFade, 100);
    scenes.gotoScene("a", SceneEffect::CrossFade, 100);
    player.wait(300);
    EXPECT_EQ(scenes.currentName(), "a");
    EXPECT_EQ(scenes.getScene("a")->view().alpha, 1);
    EXPECT_THAT(diary, testing::Not(testing::Contains("a create while in a")));
}

}  // namespace
}  // namespace romp
