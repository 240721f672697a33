/*
 * Plays a tune on the placed gems, takes the player's copy note by note, and either opens the
 * stage's lock or repeats the tune. Control passes along callbacks: the ring has turned, a timer
 * has played the tune, a tap's pulse has ended, the copy is judged, and the ring or the tune comes
 * next. The number of the open copy, taken at the tap, ties a late pulse to its copy, so that
 * copiedNotes_ holds notes of the open copy alone.
 */
#include "levels/treasure/door/NoteGame.h"

#include "levels/treasure/door/Crew.h"
#include "levels/treasure/door/Door.h"
#include "levels/treasure/door/DoorSounds.h"
#include "platform/Runtime.h"
#include "toolkit/common.h"

namespace romp::treasure {
namespace {

// A tune pulse has two legs of 320 ms, so it is over after 640 ms, before the next note sounds.
constexpr double kNoteMs = 1000;
constexpr double kPulseGrowth = 1.65;
constexpr double kTunePulseLegMs = 320;
constexpr double kTapPulseLegMs = 250;
constexpr int kPulseSlot = common::scTransIndex;

constexpr double kFirstStageHintsMs = 2000;
constexpr double kLaterHintsMs = 7000;
constexpr double kHintPeriodMs = 7000;
constexpr double kHintPeriodPerNoteMs = 1300;
constexpr double kSecondHintMs = 1200;
constexpr double kLaterHintMs = 2100;
constexpr double kHintStayMs = 600;

}  // namespace

// The tunes are chosen once, here, so the player hears the same one again after a wrong copy. The
// gems' resting scales are not read yet; makeGemTappable does that.
NoteGame::NoteGame(LevelContext& level, Door& door, DoorSounds& sounds, Crew& crew, DoorState& state, Group& frontGr,
                   const std::array<Ref<DisplayObject>, kGemCount>& gems, Callback onAllOpen)
    : level_(level),
      door_(door),
      sounds_(sounds),
      crew_(crew),
      state_(state),
      frontGr_(frontGr),
      onAllOpen_(std::move(onAllOpen)),
      chosenTunes_(chooseTunes(level.runtime.random())) {
    for (int i = 0; i < kGemCount; ++i)
        gems_[i].obj = gems[i];
}

void NoteGame::makeGemTappable(int gemId) {
    Gem& gem = gems_.at(gemId - 1);
    // It rests in its socket at the size at which every pulse ends.
    gem.normalSc = gem.obj->xScale;
    gem.obj->onTap([this, gemId](const TapEvent&) {
        onTap(gemId);
        return true;
    });
    gem.isTapEnabled = true;
}

void NoteGame::start() {
    // With this state, a tap whose pulse is still running ends in onPulseEnd without enabling its
    // gem again.
    state_ = DoorState::PlayPuzzleTune;
    lockStage_ = 1;
    copiedNotes_.clear();
    toggleTaps(false);
    door_.rotateRing(lockStage_, [this] { playPuzzleTune(); });
}

void NoteGame::toggleTaps(bool on) {
    for (Gem& gem : gems_)
        gem.isTapEnabled = on;
}

// Grows the gem and shrinks it back, so a scale of 0.5 goes to 0.825 and returns. It works from
// the stored resting scale, not the current one, or a pulse that cuts off another would leave the
// gem too large.
void NoteGame::pulse(Gem& gem, double legMs, Callback onEnd) {
    common::cancelAllTrans(gem.obj);
    const Ref<DisplayObject> obj = gem.obj;
    const double normalSc = gem.normalSc;
    common::scaleObj({.obj = obj,
                      .sc = normalSc * kPulseGrowth,
                      .dur = legMs,
                      .transIndex = kPulseSlot,
                      .func = [obj, normalSc, legMs, onEnd = std::move(onEnd)] {
                          common::scaleObj(
                              {.obj = obj, .sc = normalSc, .dur = legMs, .transIndex = kPulseSlot, .func = onEnd});
                      }});
}

// Plays one note per call and calls itself by timer. A tune of three notes takes the calls at
// steps 1, 2 and 3; the call at step 4 finds no note, resets the step and gives the player the
// turn.
void NoteGame::playPuzzleTune() {
    Random& random = level_.runtime.random();
    if (random.upTo(4) <= 3) crew_.girl.shown().animIris({.forceY = Gaze::Up});
    const Tune& tune = chosenTunes_.at(lockStage_ - 1);
    if (noteStep_ <= static_cast<int>(tune.size())) {
        const int gemId = tune[noteStep_ - 1];
        sounds_.playSound(DoorSounds::noteOf(gemId));
        pulse(gems_.at(gemId - 1), kTunePulseLegMs, {});
        noteClock_ = level_.runtime.timers().after(kNoteMs, [this] {
            ++noteStep_;
            playPuzzleTune();
        });
        return;
    }
    // The tune is over: the player's turn.
    noteStep_ = 1;
    toggleTaps(true);
    state_ = DoorState::PuzzleTunePlayed;
    ++copy_;
    isCopyOpen_ = true;
    hintClock_ = level_.runtime.timers().after(lockStage_ == 1 ? kFirstStageHintsMs : kLaterHintsMs,
                                               [this] { showTuneHints(); });
}

void NoteGame::showTuneHints() {
    const Tune& tune = chosenTunes_.at(lockStage_ - 1);
    const int shown = lockStage_ == 1 ? static_cast<int>(tune.size()) : 1;
    const auto tapAt = [this](int gemId) {
        const Point at = gems_.at(gemId - 1).obj->position();
        hint_ = level_.helpHand.startHelp(
            {.x = at.x, .y = at.y, .stayDur = kHintStayMs, .firstDelay = 0, .loops = 1, .group = &frontGr_});
    };
    for (int i = 1; i <= shown; ++i) {
        const int gemId = tune[i - 1];
        if (i == 1) {
            tapAt(gemId);
        } else {
            gems_.at(gemId - 1).hint =
                level_.runtime.timers().after(i == 2 ? kSecondHintMs : kLaterHintMs, [tapAt, gemId] { tapAt(gemId); });
        }
    }
    // For a tune of three notes the hints come again every 7000 + 3 * 1300 = 10900 ms.
    const double period = kHintPeriodMs + kHintPeriodPerNoteMs * static_cast<double>(tune.size());
    hintClock_ = level_.runtime.timers().every(period, [this] { showTuneHints(); });
}

void NoteGame::stopHints() {
    hintClock_.cancel();
    for (Gem& gem : gems_)
        gem.hint.cancel();
    hint_.stop();
}

void NoteGame::onTap(int gemId) {
    Gem& gem = gems_.at(gemId - 1);
    if (!gem.isTapEnabled) return;
    // Off until the pulse ends, so one gem cannot be tapped twice within 500 ms while the others
    // still answer.
    gem.isTapEnabled = false;
    std::optional<int> copy;
    if (state_ == DoorState::PuzzleTunePlayed) {
        stopHints();
        if (isCopyOpen_) copy = copy_;
    }
    sounds_.playSound(DoorSounds::noteOf(gemId));
    pulse(gem, kTapPulseLegMs, [this, gemId, copy] { onPulseEnd(gemId, copy); });
}

void NoteGame::onPulseEnd(int gemId, std::optional<int> copy) {
    Gem& gem = gems_.at(gemId - 1);
    if (state_ == DoorState::PlayPuzzleTune) return;
    if (state_ != DoorState::PuzzleTunePlayed) {
        // While gems are still being placed a tap only sounds its note.
        gem.isTapEnabled = true;
        return;
    }
    // A pulse that outlasts the judgement of its copy counts no more: it would spoil the next copy with a stale note,
    // or be judged against a stage that is over.
    if (!isCopyOpen_ || copy != copy_) return;
    gem.isTapEnabled = true;
    copiedNotes_.push_back(gemId);
    const Tune& tune = chosenTunes_.at(lockStage_ - 1);
    const size_t n = copiedNotes_.size();
    if (n > tune.size()) return;
    // Judged note by note: for the tune 2, 5, 1 a copy that begins 2, 4 fails at its second note.
    if (copiedNotes_[n - 1] != tune[n - 1]) {
        musicCopyFailure();
    } else if (n == tune.size()) {
        musicCopySuccess();
    }
}

// Both outcomes close the copy first, so pulses that end while the locks move are turned away in
// onPulseEnd.
void NoteGame::closeCopy() {
    isCopyOpen_ = false;
    copiedNotes_.clear();
    toggleTaps(false);
}

void NoteGame::musicCopyFailure() {
    closeCopy();
    door_.shakeLocks([this] { playPuzzleTune(); });
    crew_.reactToFailedCopy();
}

void NoteGame::musicCopySuccess() {
    closeCopy();
    door_.openLock(lockStage_, [this] {
        // The stage moves on only when the lock has opened. At the home stage no tune is looked
        // up, and the ring's last turn ends in onAllOpen_.
        ++lockStage_;
        if (lockStage_ == Door::kHomeStage) {
            door_.rotateRing(lockStage_, onAllOpen_);
        } else {
            door_.rotateRing(lockStage_, [this] { playPuzzleTune(); });
        }
    });
    crew_.reactToCopy();
}

}  // namespace romp::treasure
