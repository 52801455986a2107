#pragma once
// global_advert: decides where the advertising banner stands. Off the screen in the menu, while
// one of the two mini-games runs and while the pause overlay is up; at the top of the screen in
// the train room otherwise, until the child has pressed it three times, after which it stays
// away until the game is started again.
#include "shared/game.hpp"

namespace pibbleton {

class obj_global_advert : public GameObject<obj_global_advert> {
public:
    static constexpr std::string_view kName = "global_advert";

    // Three presses put the banner away; 100 marks it put away for the run of the game.
    static constexpr double kClicksToHide = 3;
    static constexpr double kPutAway = 100;

    void create() override;
    void update() override;
    void draw() override {}
    void async_ad(const engine::AdReport& report) override;
    void members(engine::MemberSink& m) const override {
        m("banner_x", banner_x);
        m("banner_y", banner_y);
    }

    double banner_x = 0;
    double banner_y = 0;

private:
    double off_position() const;
    void place(double y);
};

}  // namespace pibbleton
