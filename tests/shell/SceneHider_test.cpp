/*
 * Checks when the cover over a scene's content lifts and returns, with a small scene put in place
 * of the rig's blank parents page. The test visits it from home and leaves again, once for either
 * value of showOnDid.
 */
#include "shell/ShellRig.h"

namespace romp::test {
namespace {

struct CoveredScene : ShellScene {
    CoveredScene(Navigation& navigation, Ref<Group> view, bool showOnDid) : ShellScene(navigation, view) {
        // The cover is added after the content and so lies in front of it.
        view->add<Rectangle>(1024, 768, 100, 100)->myName = "content";
        setSceneHider({.obj = view->add<Rectangle>(1024, 768, 2048, 1536), .showOnDid = showOnDid, .name = "cover"});
    }
};

TEST(SceneHider, LiftsAsItsSceneComesAndHidesItAsItGoes) {
    for (const bool showOnDid : {false, true}) {
        ShellRig rig;
        rig.runtime.scenes().add(sceneName(SceneId::Parents), [&](Ref<Group> view) {
            return std::make_unique<CoveredScene>(rig.navigation, view, showOnDid);
        });
        rig.enterHome();
        rig.navigation.onGoToParents();
        rig.waitFor(SceneId::Parents);
        const auto cover = rig.objects("cover").at(0);
        // With showOnDid the cover still stands when the scene has come in and lifts within the
        // next 200 ms; without it, it is gone by then.
        EXPECT_EQ(cover->alpha, showOnDid ? 1 : 0);
        rig.player.wait(200);
        EXPECT_EQ(cover->alpha, 0);
        EXPECT_TRUE(rig.sees("content"));

        rig.navigation.backToHome();
        rig.player.wait(200);
        EXPECT_EQ(cover->alpha, 1);
        EXPECT_FALSE(rig.sees("content"));
    }
}

}  // namespace
}  // namespace romp::test
