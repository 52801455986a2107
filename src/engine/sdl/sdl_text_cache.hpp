#pragma once
// Rendered texts kept as textures, so a label drawn every frame is rasterised once. Texts are
// rendered in white and tinted when drawn, so one texture serves every colour. The cache is
// bounded: when full, the text drawn longest ago gives up its texture.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace engine::sdl {

class TextCache {
  public:
    struct Entry {
        FontId font = -1;
        int align = 0;  // the alignment of the lines of a text of several lines, else 0
        std::string text;
        TexturePtr texture;
        int w = 0, h = 0;
    };

    explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

    // The cached text, now the most recently drawn; null when it is not cached. The lookup
    // builds no string, so a steady frame allocates nothing here.
    Entry* find(FontId font, int align, std::string_view text) {
        auto it = index_.find(Key{font, align, text});
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &*it->second;
    }

    Entry& insert(FontId font, int align, std::string_view text, TexturePtr texture, int w, int h) {
        if (capacity_ > 0 && order_.size() >= capacity_) {
            const Entry& oldest = order_.back();
            index_.erase(Key{oldest.font, oldest.align, oldest.text});
            order_.pop_back();
        }
        order_.push_front(Entry{font, align, std::string(text), std::move(texture), w, h});
        Entry& e = order_.front();
        index_.emplace(Key{e.font, e.align, e.text}, order_.begin());
        return e;
    }

    void clear() {
        index_.clear();
        order_.clear();
    }
    std::size_t size() const { return order_.size(); }

  private:
    // Points into the entry's own string, which stays put inside its list node.
    struct Key {
        FontId font;
        int align;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = std::hash<std::string_view>{}(k.text);
            h ^= (static_cast<std::size_t>(k.font) * 0x9e3779b97f4a7c15ull) + (h << 6) + (h >> 2);
            return h ^ static_cast<std::size_t>(k.align);
        }
    };

    std::size_t capacity_;
    std::list<Entry> order_;  // most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine::sdl
