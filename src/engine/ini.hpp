#pragma once
// INI storage: sections of "key=value" lines, read whole and written whole.
//
// Writing goes to a temporary file beside the target, created new under a unique name (never
// through a link), flushed to the disk and then renamed over the target, so a crash or a full
// disk never leaves a half-written file behind and nothing is written outside its folder.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IniFile {
public:
    enum class Status { ok, missing, unreadable };

    // An INI file of the game holds a few lines: a file larger than this is not one of them.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // Reads a file; lines that are not a section, a key or a comment are skipped. A file over
    // kMaxBytes reads as missing.
    Status load(const std::string& path);
    // One pass over the text; a byte-order mark at its top, spaces and tabs around names and
    // values, and CRLF line ends are accepted. A key given twice keeps its last value.
    void parse(std::string_view text);

    bool has(std::string_view section, std::string_view key) const;
    // The value as a real; `fallback` when the key is missing or its value is not a number.
    double real(std::string_view section, std::string_view key, double fallback) const;
    std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
    void set_real(std::string_view section, std::string_view key, double value);
    void set_text(std::string_view section, std::string_view key, std::string_view value);

    std::string serialise() const;
    // Writes the whole file (new temporary file, fsync, rename). False when it could not be written;
    // the file that was there stays as it was.
    bool save(const std::string& path) const;

    // Shortest text that reads back as the same real.
    static std::string format_real(double v);

private:
    struct Entry {
        std::string key, value;
    };
    // Sections and keys keep the order in which they came; the maps find them by name.
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::map<std::string, std::size_t, std::less<>> index;
    };
    const Entry* find(std::string_view section, std::string_view key) const;
    Section& section(std::string_view name);
    static void put(Section& sec, std::string_view key, std::string_view value);
    std::vector<Section> sections_;
    std::map<std::string, std::size_t, std::less<>> section_index_;
};

bool file_exists(const std::string& path);

}  // namespace engine
