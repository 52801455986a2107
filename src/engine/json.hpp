#pragma once
// A small JSON writer for the state dump and the call logs: appends to one string, prints
// reals in their shortest exact form, so that the same state always gives the same bytes.
#include <charconv>
#include <cstdio>
#include <cmath>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& begin_object() { comma(); out_ += '{'; first_ = true; return *this; }
    JsonWriter& end_object() { out_ += '}'; first_ = false; return *this; }
    JsonWriter& begin_array() { comma(); out_ += '['; first_ = true; return *this; }
    JsonWriter& end_array() { out_ += ']'; first_ = false; return *this; }
    JsonWriter& key(std::string_view k) {
        comma();
        string_raw(k);
        out_ += ':';
        first_ = true;  // the value that follows takes no comma
        return *this;
    }
    JsonWriter& value(double v) {
        comma();
        number(out_, v);
        return *this;
    }
    JsonWriter& value(bool v) { comma(); out_ += v ? "true" : "false"; return *this; }
    JsonWriter& value(std::string_view s) { comma(); string_raw(s); return *this; }
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& null() { comma(); out_ += "null"; return *this; }
    // A fragment that is already valid JSON.
    JsonWriter& raw(std::string_view json) { comma(); out_ += json; return *this; }

    template <class V>
    JsonWriter& field(std::string_view k, V v) { key(k); return value(v); }

    static void number(std::string& out, double v) {
        if (!std::isfinite(v)) { out += "null"; return; }
        if (v == 0.0) v = 0.0;  // no "-0"
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, res.ptr);
    }

private:
    void comma() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void string_raw(std::string_view s) {
        out_ += '"';
        for (char c : s) {
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\n': out_ += "\\n"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out_ += buf;
                    } else {
                        out_ += c;
                    }
            }
        }
        out_ += '"';
    }
    std::string& out_;
    bool first_ = true;
};

}  // namespace engine
