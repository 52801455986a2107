#include "engine/ini.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
bool printable(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

IniFile::Status IniFile::load(const std::string& path) {
    sections_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Status::missing;
    if (!std::filesystem::is_regular_file(path, ec)) return Status::unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::unreadable;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return Status::unreadable;
    parse(ss.str());
    return Status::ok;
}

void IniFile::parse(std::string_view text) {
    sections_.clear();
    Section* current = nullptr;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#' || !printable(line)) continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) continue;
            const std::string name(trim(line.substr(1, close - 1)));
            current = nullptr;
            for (auto& s : sections_)
                if (s.name == name) current = &s;
            if (!current) current = &sections_.emplace_back(Section{name, {}});
            continue;
        }
        const auto eq = line.find('=');
        if (!current || eq == std::string_view::npos) continue;
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (key.empty()) continue;
        set_text(current->name, key, value);
    }
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    for (const auto& s : sections_)
        if (s.name == section)
            for (const auto& e : s.entries)
                if (e.key == key) return &e;
    return nullptr;
}

bool IniFile::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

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

void IniFile::set_text(std::string_view section, std::string_view key, std::string_view value) {
    Section* sec = nullptr;
    for (auto& s : sections_)
        if (s.name == section) sec = &s;
    if (!sec) sec = &sections_.emplace_back(Section{std::string(section), {}});
    for (auto& e : sec->entries)
        if (e.key == key) {
            e.value.assign(value);
            return;
        }
    sec->entries.push_back(Entry{std::string(key), std::string(value)});
}

void IniFile::set_real(std::string_view section, std::string_view key, double value) {
    set_text(section, key, format_real(value));
}

std::string IniFile::format_real(double v) {
    if (!std::isfinite(v)) v = 0;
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
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const std::string text = serialise();
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
