#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/files/Files.h"

namespace romp {

/// A JSON value. Reading never fails: a missing member or element is null, and a value of another type gives
/// nothing, so `json["size"][0].number().value_or(1)` is safe on any input.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members in the order they were written.
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr size_t kMaxBytes = 8 << 20;
    static constexpr size_t kMaxDepth = 64;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(size_t value) : value_(static_cast<double>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    /// Nothing when the text is not JSON, or is larger or deeper than the limits above.
    static std::optional<Json> parse(std::string_view text);
    /// Reads and parses a file. One that is missing or damaged logs one error line naming it.
    static std::optional<Json> load(const Files& files, std::string_view name, Folder folder = Folder::Resources);

    /// On one line. Whole numbers are written without a point.
    std::string dump() const;
    std::string dumpIndented() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    /// Only a whole number that an int can hold.
    std::optional<int> integer() const;
    std::optional<std::string> string() const;
    /// Empty unless this is an array.
    const Array& elements() const;
    /// Empty unless this is an object.
    const Object& members() const;

    /// Of members with the same key, the last counts.
    const Json& operator[](std::string_view key) const;
    /// Counted from 0.
    const Json& operator[](size_t index) const;

    /// Adds or replaces a member; a value that is no object becomes an empty one first.
    void set(std::string_view key, Json value);
    /// Appends an element; a value that is no array becomes an empty one first.
    void push(Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace romp
