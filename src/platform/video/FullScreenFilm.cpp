/*
 * Shows a film as a modal view put together from ordinary display objects: a black touch area over
 * the visible screen, a Video above a strip, and a toggle, seek bar and close button in that
 * strip. The controls keep no playing state of their own, since refresh reads the Video on each
 * frame and sets the signs and the bar from it. The film's end, its failure and the close button
 * all lead to close, which removes the view before it tells the caller.
 */
#include "platform/video/FullScreenFilm.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"

namespace romp {
namespace {

constexpr double kStripHeight = 160;
constexpr double kSignSize = 64;
constexpr double kStrokeWidth = 16;

Ref<Rectangle> addTouchArea(Group& parent, Point centre, Size size) {
    auto area = parent.add<Rectangle>(centre.x, centre.y, size.width, size.height);
    area->fill = Color::grey(0);
    return area;
}

}  // namespace

Ref<FullScreenFilm> FullScreenFilm::show(Runtime& runtime, std::string url, Callback onClosed) {
    auto view = runtime.stage().add<FullScreenFilm>();
    FullScreenFilm* self = view.get();
    const Bounds screen = runtime.display().visibleArea();
    addTouchArea(*view, screen.centre(), {screen.width(), screen.height()});
    view->onTouch([](const TouchEvent&) { return true; });
    view->onTap([](const TapEvent&) { return true; });
    view->onClosed_ = std::move(onClosed);

    // A film is drawn above everything, so the controls get a strip of their own.
    view->film_ = view->add<Video>(screen.centre().x, screen.centre().y - kStripHeight / 2, screen.width(),
                                   screen.height() - kStripHeight);
    // The film is a child of this view and owns the handler, so the handler holds a bare pointer:
    // a Ref here would form a circle that keeps both alive. Ready needs no answer because play has
    // already been asked for.
    view->film_->video = [self](VideoEvent event) {
        if (event != VideoEvent::Ready) self->close();
    };
    view->film_->loadRemote(std::move(url));
    view->film_->play();
    view->addControls({screen.xMin, screen.yMax - kStripHeight, screen.xMax, screen.yMax});
    view->keep(runtime.enterFrame.connect([self] { self->refresh(); }));
    // Sets the signs and the bar at once, so that they are right before the first frame signal.
    view->refresh();
    return view;
}

Ref<Group> FullScreenFilm::addButton(const char* name, Point centre, Callback action) {
    auto button = addGroup(centre);
    button->myName = name;
    addTouchArea(*button, {}, {kStripHeight, kStripHeight});
    button->onTap([action = std::move(action)](const TapEvent&) {
        action();
        return true;
    });
    return button;
}

void FullScreenFilm::addControls(const Bounds& strip) {
    const double middle = strip.centre().y;
    const auto toggle = addButton("film pause", {strip.xMin + kStripHeight / 2, middle},
                                  [this] { film_->isPlaying() ? film_->pause() : film_->play(); });
    playSign_ = toggle->add<Polygon>(0, 0, std::vector<Point>{{0, 0}, {kSignSize, kSignSize / 2}, {0, kSignSize}});
    const auto bars = toggle->addGroup();
    pauseSign_ = bars;
    const auto cross = addButton("film close", {strip.xMax - kStripHeight / 2, middle}, [this] { close(); });
    // With sides -1 and 1 the bars stand at x -16 and 16, each 16 wide, which leaves a gap of 16.
    // The same two values turn the strokes of the cross by -45 and 45 degrees.
    for (const double side : {-1, 1}) {
        bars->add<Rectangle>(side * kStrokeWidth, 0, kStrokeWidth, kSignSize);
        cross->add<Rectangle>(0, 0, kStrokeWidth, kSignSize + kStrokeWidth)->rotation = side * 45;
    }
    addSeekBar({strip.xMin + kStripHeight, strip.yMin, strip.xMax - kStripHeight, strip.yMax});
}

void FullScreenFilm::addSeekBar(const Bounds& area) {
    const Point centre = area.centre();
    const auto bar = addGroup();
    addTouchArea(*bar, centre, {area.width(), area.height()});
    bar->myName = "film bar";
    bar->onTap([this, area](const TapEvent& tap) {
        // The tap's share of the bar's width becomes the same share of the film: on a bar from 160
        // to 1120, a tap at 400 is a quarter, or 15000 ms of a 60000 ms film. Until the film is
        // ready its duration is 0, and so is the target.
        film_->seek(film_->durationMs() * (tap.x - area.xMin) / area.width());
        return true;
    });
    bar->add<Rectangle>(centre.x, centre.y, area.width(), kStrokeWidth)->fill = Color::grey(0.3);
    progress_ = bar->add<Rectangle>(area.xMin, centre.y, area.width(), kStrokeWidth);
    // Anchors the bar at its left end, so that xScale in refresh makes it grow to the right only.
    progress_->anchorX = 0;
}

void FullScreenFilm::refresh() {
    pauseSign_->isVisible = film_->isPlaying();
    playSign_->isVisible = !film_->isPlaying();
    // The duration is 0 until the film is ready, so the test also avoids dividing by zero.
    progress_->xScale = film_->isReady() ? film_->timeMs() / film_->durationMs() : 0;
}

void FullScreenFilm::close() {
    // Copied first because removeSelf leads to onRemoved, which clears the member. After the
    // removal only this local is used, as the view itself may be gone.
    const Callback onClosed = onClosed_;
    removeSelf();
    call(onClosed);
}

}  // namespace romp
