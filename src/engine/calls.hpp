#pragma once
// The log of calls the game made to the services around it in one frame (audio, haptics, the
// web page, the banner), written into the state dump and read by tests.
#include <string>
#include <vector>

#include "engine/json.hpp"

namespace engine {

class CallLog {
public:
    // Starts an entry {"service": service, "op": op, ...}; add fields with the writer returned.
    JsonWriter begin(std::string_view service, std::string_view op) {
        close_open();
        entries_.emplace_back();
        open_ = true;
        JsonWriter w(entries_.back());
        w.begin_object().field("service", service).field("op", op);
        return w;
    }
    // Every entry of this frame, each one JSON object.
    const std::vector<std::string>& entries() {
        close_open();
        return entries_;
    }
    std::size_t count(std::string_view service, std::string_view op);
    void clear() {
        entries_.clear();
        open_ = false;
    }
    void set_enabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

private:
    void close_open() {
        if (open_) entries_.back() += '}';
        open_ = false;
    }
    std::vector<std::string> entries_;
    bool open_ = false;
    bool enabled_ = true;
};

inline std::size_t CallLog::count(std::string_view service, std::string_view op) {
    std::string needle;
    JsonWriter(needle).begin_object().field("service", service).field("op", op);
    std::size_t n = 0;
    for (const auto& e : entries())
        if (e.compare(0, needle.size(), needle) == 0 &&
            (e.size() == needle.size() || e[needle.size()] == ',' || e[needle.size()] == '}'))
            ++n;
    return n;
}

}  // namespace engine
