#pragma once
// Settings of the build: the version, the advertising ids and the two web addresses.
// They are kept here, in one place, and nowhere else.
#include <string_view>

namespace pibbleton::build {

#ifdef PIBBLETON_VERSION
inline constexpr std::string_view version = PIBBLETON_VERSION;
#else
inline constexpr std::string_view version = "1.1.1";
#endif

// The advertising extension's application id and the banner unit id. The banner is a local
// stand-in: no build of this repository makes a network call.
inline constexpr std::string_view ad_app_id = "pibbleton-free-app";
inline constexpr std::string_view ad_banner_unit_id = "pibbleton-free-banner-top";

// The store page of the full edition, behind the parents' gate, and the support page.
inline constexpr std::string_view store_url = "https://pibbleton.example/full-edition";
inline constexpr std::string_view support_url = "https://pibbleton.example/support";

}  // namespace pibbleton::build
