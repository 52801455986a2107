#include "ride/obj_03_mngr_bg_ptrns.hpp"

#include "ride/obj_03_ptrn_layer.hpp"

namespace pibbleton {
namespace {
template <LayerKindId K>
void make_layer(Game& g) {
    g.create<obj_03_ptrn_layer<K>>(kLayerKinds[K].x, kLayerKinds[K].y);
}

template <LayerKindId K>
void free_layer(Game& g) {
    g.each<obj_03_ptrn_layer<K>>([](LandscapeLayer& l) { l.free_queues(); });
}
}  // namespace

// The nearest layer first, the clouds last.
void obj_03_mngr_bg_ptrns::create() {
    Game& g = game();
    make_layer<layer_foreground>(g);
    make_layer<layer_rail>(g);
    make_layer<layer_middle_ground>(g);
    make_layer<layer_far_fields>(g);
    make_layer<layer_background>(g);
    make_layer<layer_clouds>(g);
}

void free_pattern_queues(Game& g) {
    free_layer<layer_foreground>(g);
    free_layer<layer_far_fields>(g);
    free_layer<layer_middle_ground>(g);
    free_layer<layer_clouds>(g);
    free_layer<layer_background>(g);
}

}  // namespace pibbleton
