#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scenes/Scene.h"

namespace romp {

class DisplayObject;
class Runtime;

enum class SceneEffect {
    /// The old scene fades out, then the new one fades in; each takes half of the time.
    Fade,
    /// Both at once.
    CrossFade,
};

/// Makes scenes by name and changes between them. A change runs: hide will, switch of the current scene, create, show
/// will, the effect, hide did, show did. Scenes lie at the back of the stage and take no touches during the effect.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Ref<Group> view)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const { return entries_.contains(name); }

    /// A hidden scene that was not purged is shown again without being made anew. A change asked for during another
    /// follows it.
    void gotoScene(const std::string& name, SceneEffect effect, double timeMs);
    bool isChanging() const { return isChanging_; }

    /// Empty when there is none.
    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    /// Null for a scene that does not exist at present, which includes one whose constructor is still running.
    Scene* getScene(const std::string& name) const;

    /// Destroys every scene but the current one. Not to be called from a callback of a hidden scene.
    void removeHidden();
    /// Destroys every scene and drops a running change.
    void removeAll();

private:
    struct Entry {
        Factory factory;
        Ref<Group> view;
        std::unique_ptr<Scene> scene;
    };
    struct Change {
        std::string name;
        SceneEffect effect;
        double timeMs;
    };

    void runEffect(Group* from, Group& to, SceneEffect effect, double timeMs);
    void finishChange();
    /// Also forgets the emitter files read so far, so that each visit reads them anew.
    void destroy(Entry& entry);

    Runtime& runtime_;
    Ref<Group> root_;
    Ref<DisplayObject> shield_;
    std::map<std::string, Entry> entries_;
    std::string current_;
    std::string previous_;
    bool isChanging_ = false;
    std::optional<Change> waiting_;
};

}  // namespace romp
