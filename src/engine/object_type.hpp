#pragma once
// Object types as small numbers, so that the engine can keep each type's instances apart and a
// query by type touches only that type's instances and compares no name.
//
// Every name gets its number the first time it is asked for, for the whole run; the numbers are
// the same in every engine of the process.
#include <cstdint>
#include <string_view>

namespace engine {

using ObjectType = std::uint32_t;

// The type of the object with this registry name.
ObjectType object_type_of(std::string_view name);
// The type of a name that has one already; false for a name never asked for, which no
// instance can have.
bool find_object_type(std::string_view name, ObjectType& type);
// How many types have a number so far.
std::size_t object_type_total();

// The type of an object class, worked out once.
template <class T>
ObjectType object_type() {
    static const ObjectType type = object_type_of(T::kName);
    return type;
}

}  // namespace engine
