#pragma once

#include "levelkits/sea/SeaObject.h"

namespace romp {

/// What an invisible strip is for. The ship tells them apart by their names.
enum class SensorRole {
    /// Runs a course action once: "sensor".
    Course,
    /// Where the camera stops before the final object: "sensorToStopCamera".
    StopCamera,
    /// Where the last bombs before the final object begin: "sensorBombsFinalStructure".
    BombsFinalStructure,
};

/// A strip across the sea that the ship sails into.
class Sensor : public SeaObject {
public:
    /// Its left edge lies at x.
    Sensor(SeaContext& sea, const CourseRow& row, double x, Group& layer, SensorRole role, Callback action = {});

    SeaKind kind() const override { return SeaKind::Sensor; }
    SeaState state() const override { return activated_ ? SeaState::Activated : SeaState::Untouched; }
    void reset() override { activated_ = false; }

    SensorRole role() const { return role_; }
    /// The first time after it was built or reset, runs its action.
    void activate();

private:
    const SensorRole role_;
    Callback action_;
    bool activated_ = false;
};

}  // namespace romp
