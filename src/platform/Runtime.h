#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"
#include "platform/time/Clock.h"
#include "platform/time/Timers.h"

namespace romp {

class Audio;
class Display;
class Files;
class Group;
class Input;
class Native;
class Network;
class Physics;
class SceneManager;
class Tweens;
struct Backend;
struct Device;

enum class SystemEvent { Start, Suspend, Resume, Exit };

/// One running copy of the platform: it owns every service and runs the tick. It outlives the game that is built on it
/// and every display object, each of which can reach it.
class Runtime {
public:
    /// The back end supplies what differs between a desktop and a test: device facts, folders, sound output, seed.
    explicit Runtime(Backend backend);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Log& log() { return log_; }
    Random& random() { return random_; }
    const Clock& clock() const { return clock_; }
    double nowMs() const { return clock_.nowMs(); }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return *tweens_; }
    const Device& device() const { return *device_; }
    Files& files() { return *files_; }
    Audio& audio() { return *audio_; }
    Network& network() { return *network_; }
    Native& native() { return *native_; }
    Physics& physics() { return *physics_; }
    Display& display() { return *display_; }
    Group& stage();
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }

    /// Once a tick, after everything else has moved.
    Signal<> enterFrame;
    Signal<SystemEvent> system;
    Signal<> resize;

    /// Advances the game by 1/30 s: sound, network and save reports, input, timers, tweens and the timers that they
    /// started, physics, sprites and emitters, `enterFrame`. Does nothing while suspended.
    void tick();
    /// Stops the clock and the sound and cancels all touches, until `resume`, and waits until every save is on the
    /// disk: the system may end a game that is put aside without another word.
    void suspend();
    void resume();
    /// Sends the exit event and waits until every save is on the disk: the back end's last call, however the game was
    /// ended.
    void end();
    bool isSuspended() const { return isSuspended_; }

    /// Keeps a thing alive until the end of the tick, for an owner that lets go of it from inside its own callback.
    void retire(std::shared_ptr<void> thing) { retired_.push_back(std::move(thing)); }

    /// The one object of type T that goes with this runtime, for a layer above that must find it wherever the runtime
    /// is at hand. Made from the runtime at the first call, and destroyed with it after the scenes.
    template <class T>
    T& companion() {
        std::shared_ptr<void>& slot = companions_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

private:
    void dropRetired();

    Log log_;
    Random random_;
    Clock clock_;
    Timers timers_{clock_};
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Native> native_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::shared_ptr<void>> retired_;
    bool isSuspended_ = false;
    std::map<std::type_index, std::shared_ptr<void>> companions_;
};

}  // namespace romp
