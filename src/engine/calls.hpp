#pragma once
// The log of calls the game made to the services around it in one frame (audio, haptics, the
// web page, the banner), written into the state dump and read by tests.
#include <string>
#include <vector>

#include "engine/json.hpp"

namespace engine {

class CallLog {
public:
    CallLog() {
        entries_.reserve(kEntries);
        spare_.reserve(kEntries);
    }
    // Starts an entry {"service": service, "op": op, ...}; add fields with the writer returned.
    JsonWriter begin(std::string_view service, std::string_view op) {
        close_open();
        // An entry reuses the text of one that an earlier frame cleared, so that a steady frame
        // that makes the same calls as the last one allocates nothing.
        if (spare_.empty()) {
            entries_.emplace_back().reserve(kEntryChars);
        } else {
            entries_.push_back(std::move(spare_.back()));
            spare_.pop_back();
            entries_.back().clear();
        }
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
        for (std::string& e : entries_) spare_.push_back(std::move(e));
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
    std::vector<std::string> spare_;  // cleared entries, their buffers kept
    // Room for a busy frame's calls, and for the longest of them (a placed play), made once.
    static constexpr std::size_t kEntries = 256;
    static constexpr std::size_t kEntryChars = 192;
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
