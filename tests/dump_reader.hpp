#pragma once
// Reading the lines of a --dump: the cells of GLB_event, the instances of an object and their
// fields, as the tests of the command line need them.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace pibbleton::testing {

// The JSON object that starts at `begin` (a '{'), up to its own closing brace.
inline std::string_view json_object_at(std::string_view line, std::size_t begin) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = begin; i < line.size(); ++i) {
        const char c = line[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return line.substr(begin, i - begin + 1);
        }
    }
    return {};
}

// Every dumped instance of `object`, in instance order.
inline std::vector<std::string_view> dumped_instances(std::string_view line, std::string_view object) {
    std::vector<std::string_view> out;
    const std::string key = "\"object\":\"" + std::string(object) + "\"";
    for (std::size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1)) {
        const std::size_t begin = line.rfind('{', at);
        out.push_back(json_object_at(line, begin));
    }
    return out;
}

// A number field of a dumped object (its first occurrence); `missing` when it has none.
inline double dumped_number(std::string_view obj, std::string_view name, double missing = -1e300) {
    const std::string key = "\"" + std::string(name) + "\":";
    const std::size_t at = obj.find(key);
    if (at == std::string_view::npos) return missing;
    const std::string rest(obj.substr(at + key.size(), 40));
    return std::strtod(rest.c_str(), nullptr);
}

// A cell of a GLB_event row in a dumped line.
inline double dumped_cell(std::string_view line, std::string_view row, std::string_view name) {
    const std::size_t r = line.find("\"" + std::string(row) + "\":{");
    if (r == std::string_view::npos) return -1e300;
    return dumped_number(json_object_at(line, line.find('{', r)), name);
}

}  // namespace pibbleton::testing
