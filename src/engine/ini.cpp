/*
 * Keeps INI text as ordered sections and entries, answers lookups by section and key, and writes
 * everything back through a temporary file. load() reads the bytes and hands them to parse();
 * parsing and the setters both store through section() and put(), so a duplicate is treated alike
 * from either side. The name maps hold positions in the vectors rather than pointers, so they stay
 * right when a vector grows, as long as nothing is removed or reordered.
 */
#include "engine/ini.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
bool printable(std::string_view s) {
    // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative and being
    // refused as control characters.
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
    return true;
}
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

bool file_exists(const std::string& path) {
    // With the error code a failed lookup reads as false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

IniFile::Status IniFile::load(const std::string& path) {
    // The old contents go before any check, so after a missing or unreadable file the object is
    // empty and lookups give their fallbacks.
    sections_.clear();
    section_index_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Status::missing;
    if (!std::filesystem::is_regular_file(path, ec)) return Status::unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::unreadable;
    // At most one byte past the limit is read, however large the file.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case; only
    // bad() means a read error. gcount() then gives the real length.
    if (in.bad()) return Status::unreadable;
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) return Status::missing;
    parse(text);
    return Status::ok;
}

void IniFile::parse(std::string_view text) {
    sections_.clear();
    section_index_.clear();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Section* current = nullptr;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        // Without a newline nl is npos and substr takes the whole rest, so a last line without a
        // line end still counts.
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#' || !printable(line)) continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) continue;
            // A section name seen before returns the existing section, so its later keys join the
            // earlier ones. The pointer holds only until section() next adds to the vector, and it
            // is replaced at that very call.
            current = &section(trim(line.substr(1, close - 1)));
            continue;
        }
        const auto eq = line.find('=');
        // Keys ahead of the first section header have nowhere to go and are dropped.
        if (!current || eq == std::string_view::npos) continue;
        // The first '=' splits the line: "a = b=c" gives key "a" and value "b=c".
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        // One pair of quotes comes off after trimming, so spaces inside them survive. The length
        // test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (key.empty()) continue;
        put(*current, key, value);
    }
}

IniFile::Section& IniFile::section(std::string_view name) {
    const auto it = section_index_.find(name);
    if (it != section_index_.end()) return sections_[it->second];
    // The size before the append is the position the new section is about to take.
    section_index_.emplace(std::string(name), sections_.size());
    return sections_.emplace_back(Section{std::string(name), {}, {}});
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    const auto s = section_index_.find(section);
    if (s == section_index_.end()) return nullptr;
    const Section& sec = sections_[s->second];
    const auto e = sec.index.find(key);
    return e == sec.index.end() ? nullptr : &sec.entries[e->second];
}

bool IniFile::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

// The whole value must be one finite number: "+1.5" gives 1.5, while "12px", "inf" and an empty
// value give the fallback. from_chars ignores the locale but takes no leading '+', hence the skip.
double IniFile::real(std::string_view section, std::string_view key, double fallback) const {
    const Entry* e = find(section, key);
    if (!e) return fallback;
    const std::string_view v = e->value;
    double out = 0;
    const char* begin = v.data();
    if (!v.empty() && v.front() == '+') ++begin;
    auto res = std::from_chars(begin, v.data() + v.size(), out);
    if (res.ec != std::errc{} || res.ptr != v.data() + v.size() || !std::isfinite(out)) return fallback;
    return out;
}

std::string IniFile::text(std::string_view section, std::string_view key,
                          std::string_view fallback) const {
    const Entry* e = find(section, key);
    return std::string(e ? std::string_view(e->value) : fallback);
}

void IniFile::set_text(std::string_view section_name, std::string_view key, std::string_view value) {
    put(section(section_name), key, value);
}

void IniFile::put(Section& sec, std::string_view key, std::string_view value) {
    // A new key is indexed at the position its entry is about to take; a known key keeps its place
    // and only its value changes.
    const auto [at, added] = sec.index.try_emplace(std::string(key), sec.entries.size());
    if (added) sec.entries.push_back(Entry{std::string(key), std::string(value)});
    else sec.entries[at->second].value.assign(value);
}

void IniFile::set_real(std::string_view section, std::string_view key, double value) {
    set_text(section, key, format_real(value));
}

std::string IniFile::format_real(double v) {
    if (!std::isfinite(v)) v = 0;
    // Negative zero equals 0.0, so this turns it into plain zero and "-0" is never written.
    if (v == 0.0) v = 0.0;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string IniFile::serialise() const {
    std::string out;
    for (const auto& s : sections_) {
        out += '[' + s.name + "]\n";
        for (const auto& e : s.entries) out += e.key + '=' + e.value + '\n';
    }
    return out;
}

bool IniFile::save(const std::string& path) const {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // A file its owner made read-only, or a folder in its place, is left alone.
        if (!std::filesystem::is_regular_file(path, ec) || ::access(path.c_str(), W_OK) != 0) return false;
    }
    // The temporary file is made new under a name of its own, never through a link that may be
    // lying there; it reaches the disk before it replaces the file.
    std::string tmp = path + ".tmp-XXXXXX";
    // mkostemp() writes the chosen name into tmp, which the rename and the unlink below rely on.
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const std::string text = serialise();
    bool ok = true;
    // write() may take only part of the text, so the loop goes on from the bytes done; an
    // interrupted call is simply repeated.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even after an earlier step has
    // failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current folder. A failure
    // from here on doesn't change the result, since the new file is already in place.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
