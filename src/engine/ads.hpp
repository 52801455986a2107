#pragma once
// The advertising banner's local stand-in. It keeps what a real extension would be told
// (initialised, the banner added with its size class, where it stands) and answers an added
// banner with a "banner_load" report between frames, as a real one does once its banner has
// loaded. No network call is ever made.
#include <string>
#include <utility>
#include <vector>

#include "engine/calls.hpp"
#include "engine/platform.hpp"

namespace engine {

class Ads {
public:
    explicit Ads(CallLog& log) : log_(log) {}

    void init(std::string_view app_id);
    // Size classes: 1 = 320 x 50, 3 = 468 x 60, 4 = 728 x 90.
    void add_banner(std::string_view unit_id, int size_class, double x, double y);
    void move(double x, double y);

    static Size class_size(int size_class);

    bool initialised() const { return initialised_; }
    bool added() const { return added_; }
    // Added at (-1, -1) the banner waits off the screen until it is first moved.
    bool placed() const { return added_ && !(x_ == -1 && y_ == -1); }
    int size_class() const { return size_class_; }
    double x() const { return x_; }
    double y() const { return y_; }
    Size size() const { return size_; }

    // Reports waiting to be delivered between frames; the engine takes them.
    void queue_report(AdReport r) { reports_.push_back(std::move(r)); }
    std::vector<AdReport> take_reports() { return std::exchange(reports_, {}); }
    bool has_reports() const { return !reports_.empty(); }

private:
    CallLog& log_;
    bool initialised_ = false, added_ = false;
    int size_class_ = 0;
    double x_ = -1, y_ = -1;
    Size size_{};
    std::vector<AdReport> reports_;
};

}  // namespace engine
