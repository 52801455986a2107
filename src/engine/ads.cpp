/*
 * Holds the banner's state in memory and writes each request to the call log when that is enabled.
 * An add_banner that follows init also queues a load report with the size of its class, which
 * take_reports hands over later.
 */
#include "engine/ads.hpp"

#include <utility>

namespace engine {

void Ads::init(std::string_view app_id) {
    initialised_ = true;
    if (log_.enabled()) log_.begin("banner", "init").field("app_id", app_id);
}

Size Ads::class_size(int size_class) {
    switch (size_class) {
        case 3: return {468, 60};
        case 4: return {728, 90};
        // Any class but 3 and 4, 0 included, gets the smallest size.
        default: return {320, 50};
    }
}

void Ads::add_banner(std::string_view unit_id, int size_class, double x, double y) {
    added_ = true;
    size_class_ = size_class;
    size_ = class_size(size_class);
    x_ = x;
    y_ = y;
    if (log_.enabled())
        log_.begin("banner", "add")
            .field("unit_id", unit_id)
            .field("size_class", static_cast<double>(size_class))
            .field("x", x)
            .field("y", y);
    // Before init the banner still counts as added, but no report is queued here.
    if (initialised_)
        queue_report(AdReport{"banner_load", true, static_cast<double>(size_.w),
                              static_cast<double>(size_.h)});
}

void Ads::move(double x, double y) {
    x_ = x;
    y_ = y;
    if (log_.enabled()) log_.begin("banner", "move").field("x", x).field("y", y);
}

}  // namespace engine
