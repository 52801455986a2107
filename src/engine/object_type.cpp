/*
 * Hands out a dense number for a name, kept in one process-wide table that the functions here
 * reach through table() and use under its lock.
 */
#include "engine/object_type.hpp"

#include <mutex>
#include <string>

#include "engine/assets.hpp"

namespace engine {
namespace {
struct TypeTable {
    std::mutex lock;
    NameMap<ObjectType> numbers;
};

TypeTable& table() {
    static TypeTable t;
    return t;
}
}  // namespace

ObjectType object_type_of(std::string_view name) {
    TypeTable& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    if (auto it = t.numbers.find(name); it != t.numbers.end()) return it->second;
    // The size before the insertion is the new number, so names get 0, 1, 2 in order of first
    // request; this holds because no entry is erased.
    const auto type = static_cast<ObjectType>(t.numbers.size());
    t.numbers.emplace(std::string(name), type);
    return type;
}

bool find_object_type(std::string_view name, ObjectType& type) {
    TypeTable& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.numbers.find(name);
    if (it == t.numbers.end()) return false;
    type = it->second;
    return true;
}

std::size_t object_type_total() {
    TypeTable& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    return t.numbers.size();
}

}  // namespace engine
