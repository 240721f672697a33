/*
 * Text becomes a Json by way of the library's parser events, which Builder assembles on a stack of
 * open containers. Writing goes the other way: toForeign copies the whole value into the library's
 * ordered type, which is then dumped. The typed readers hand out copies, while lookups return
 * references into the value or to shared empty constants. That is why chained lookups may run past
 * a missing member, and why a reference lasts only as long as the value stays unchanged.
 */
#include "platform/files/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace romp {
namespace {

using Foreign = nlohmann::ordered_json;

// Lookups return references, so a miss needs something that outlives the call to refer to.
const Json kNull;
const Json::Array kNoElements;
const Json::Object kNoMembers;

/// Builds the value from the parser's events, and stops the parser when the nesting gets too deep.
class Builder final : public nlohmann::json_sax<Foreign> {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    // All numbers are kept as doubles, so a whole number beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(number_integer_t value) override { return add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(true); }
    bool start_array(size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // The member goes in with null at once, and add fills in its value when that arrives. A
    // repeated key makes a second member.
    bool key(string_t& name) override {
        open_.back().members.emplace_back(std::move(name), Json());
        return true;
    }

private:
    struct Container {
        bool isObject;
        Json::Array elements;
        Json::Object members;
    };

    // The new container counts too: the 64th level is accepted, and the 65th answers false, which
    // makes the parser give up.
    bool open(bool isObject) {
        open_.push_back({isObject});
        return open_.size() <= Json::kMaxDepth;
    }

    // The container must leave the stack before add runs, so that add sees its parent on top. In
    // [[1]] the inner array goes into the outer one, which then finds the stack empty and becomes
    // the result.
    bool close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.elements)));
    }

    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

Foreign toForeign(const Json& json) {
    // Just below 2^53, so every whole double under it is exact and fits 64 bits.
    constexpr double kLargestExactWhole = 9e15;
    // This tests whether a boolean is held, not its value, so false is written too.
    if (const auto value = json.boolean()) return *value;
    if (const auto value = json.string()) return *value;
    if (const auto value = json.number()) {
        // 3.0 is written as 3, while 2.5 and 1e16 stay doubles. NaN fails the comparison and
        // infinity the limit, and the library writes both as null.
        const bool isWhole = std::abs(*value) < kLargestExactWhole && *value == std::floor(*value);
        return isWhole ? Foreign(static_cast<std::int64_t>(*value)) : Foreign(*value);
    }
    if (json.isNull()) return nullptr;
    Foreign container = json.isArray() ? Foreign::array() : Foreign::object();
    for (const Json& element : json.elements()) {
        container.push_back(toForeign(element));
    }
    if (auto* members = container.get_ptr<Foreign::object_t*>()) {
        // Appended directly: looking each key up first would take seconds for a large fetched object.
        members->reserve(json.members().size());
        for (const auto& [key, value] : json.members()) {
            members->emplace_back(key, toForeign(value));
        }
    }
    return container;
}

// With replace, bytes that are not valid UTF-8 come out as the replacement character; the
// library's default would throw.
std::string write(const Json& json, int indent) {
    return toForeign(json).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

template <class T>
std::optional<T> held(const auto& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace

// The size is checked before any parsing. A false from one of Builder's events ends the parse the
// same way as a syntax error.
std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (text.size() > kMaxBytes || !Foreign::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::optional<Json> Json::load(const Files& files, std::string_view name, Folder folder) {
    const auto text = files.read(name, folder, kMaxBytes);
    auto json = text ? parse(*text) : std::nullopt;
    if (!json) files.log().report("ERROR: cannot read the JSON file " + std::string(name));
    return json;
}

std::string Json::dump() const {
    return write(*this, -1);
}

std::string Json::dumpIndented() const {
    return write(*this, 2);
}

std::optional<bool> Json::boolean() const {
    return held<bool>(value_);
}

std::optional<double> Json::number() const {
    return held<double>(value_);
}

std::optional<int> Json::integer() const {
    const auto value = number();
    // The range must be checked before the cast, since casting a double that int cannot hold is
    // undefined: 3e9 gives nothing. NaN differs from its own floor and gives nothing too.
    if (!value || *value != std::floor(*value) || std::abs(*value) > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*value);
}

std::optional<std::string> Json::string() const {
    return held<std::string>(value_);
}

const Json::Array& Json::elements() const {
    return isArray() ? std::get<Array>(value_) : kNoElements;
}

const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(value_) : kNoMembers;
}

// Searched from the back, so that {"a":1,"a":2} gives 2. The time grows with the number of
// members.
const Json& Json::operator[](std::string_view key) const {
    for (auto member = members().rbegin(); member != members().rend(); ++member) {
        if (member->first == key) return member->second;
    }
    return kNull;
}

const Json& Json::operator[](size_t index) const {
    return index < elements().size() ? elements()[index] : kNull;
}

// Replaces the member that a lookup would find, the last with this key, and leaves earlier
// duplicates alone. Whatever a value of another type held is dropped.
void Json::set(std::string_view key, Json value) {
    if (!isObject()) value_ = Object();
    Object& object = std::get<Object>(value_);
    for (auto member = object.rbegin(); member != object.rend(); ++member) {
        if (member->first != key) continue;
        member->second = std::move(value);
        return;
    }
    object.emplace_back(key, std::move(value));
}

void Json::push(Json value) {
    if (!isArray()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
}

// Objects compare as lists, so the same members in another order are not equal. 1 and 1.0 are,
// both being doubles.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

}  // namespace romp
