/*
 * Turns a `Library` into the bytes of the index file and back. The file is the signature, a
 * checksum of the unpacked body, and the body packed with Zstandard. One list of `fields`
 * overloads serves both directions: `Writer` and `Reader` handle scalars, ranges, optionals and
 * flags themselves, and pass any other type to `fields`, which calls them back with its members.
 * Nothing in the body marks where a field begins, so both sides must visit the same fields in the
 * same order.
 */
#include "platform/library_index.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <zstd.h>

namespace vw {
namespace {

/// Raise the number when a record below changes.
constexpr std::string_view signature = "Voidwake pictures 8\n";

// Ignoring const lets one overload of `fields` take the const record that `Writer` passes and the
// mutable one that `Reader` fills.
template <typename Record, typename Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// The format: each record's fields in the order in which they are stored. Writer and reader both follow it.
// clang-format off
void fields(auto& io, Is<Rect> auto& r)      { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Is<Matrix> auto& m)    { io(m.a, m.b, m.c, m.d, m.tx, m.ty); }
void fields(auto& io, Is<Page> auto& p)      { io(p.file, p.sheet, p.width, p.height, p.mipmapLevels, p.format, p.windowed); }
void fields(auto& io, Is<Pixel> auto& p)     { io(p.red, p.green, p.blue, p.alpha); }
void fields(auto& io, Is<Piece> auto& p)     { io(p.texels, p.opaque); }
void fields(auto& io, Is<Sprite> auto& s)    { io(s.page, s.texels, s.area, s.opaque, s.pieces, s.copy, s.colour); }
void fields(auto& io, Is<Pose> auto& p)      { io(p.matrix, p.alpha, p.sprite); }
void fields(auto& io, Is<Layer> auto& l)     { io(l.shownOn, l.clock, l.poses, l.additive); }
void fields(auto& io, Is<HitShape> auto& h)  { io(h.area, h.columns, h.rows, h.cells); }
void fields(auto& io, Is<TextSlot> auto& t)  { io(t.face, t.size, t.box, t.align, t.color); }
void fields(auto& io, Is<ChildSlot> auto& c) { io(c.name, c.clipClass, c.text, c.shownOn, c.poses); }
void fields(auto& io, Is<Frame> auto& f)     { io(f.bounds, f.hitShape, f.label); }
void fields(auto& io, Is<ClipClass> auto& c) { io(c.name, c.frames, c.layers, c.children); }
void fields(auto& io, Is<Glyph> auto& g)     { io(g.code, g.advance, g.sprite); }
void fields(auto& io, Is<Font> auto& f)      { io(f.baseline, f.lineAdvance, f.capHeight, f.glyphs); }
// The folder is left out, since it depends on where the library is loaded from.
void fields(auto& io, Is<Library> auto& l)   { io(l.pages, l.sprites, l.hitShapes, l.classes, l.basic, l.hobo); }
// clang-format on

using Count = std::uint32_t;

/// FNV-1a.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t sum = 2166136261u;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619u;
    return sum;
}

class Writer {
public:
    // A fold over the comma runs from left to right, so the values are stored in the order in
    // which `fields` lists them.
    void operator()(const auto&... values) { (write(values), ...); }
    const std::string& bytes() const { return bytes_; }

private:
    template <typename Value>
    void write(const Value& value) {
        // Enums count as scalars too and are stored at the size of their underlying type.
        if constexpr (std::is_scalar_v<Value>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<Value>) {
            // Strings and vectors go this way: a count, then the items, each of which may be a
            // record with ranges of its own.
            write(static_cast<Count>(value.size()));
            for (const auto& item : value) write(item);
        } else {
            fields(*this, value);
        }
    }

    template <typename Value>
    void write(const std::optional<Value>& value) {
        write(value.has_value());
        if (value) write(*value);
    }

    /// Flags come in long runs, so they are stored as where each run of set flags starts and ends.
    void write(const std::vector<bool>& flags) {
        std::vector<Count> edges;
        // Goes one step past the last flag to close a run that reaches the end. The flags 0 1 1 0
        // 1 give the edges 1, 3, 4, 5.
        for (Count i = 0; i <= flags.size(); ++i) {
            // An odd number of edges means that a run has been started and not yet ended.
            const bool inRun = edges.size() % 2 == 1;
            if ((i < flags.size() && flags[i]) != inRun) edges.push_back(i);
        }
        (*this)(static_cast<Count>(flags.size()), edges);
    }

    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    void operator()(auto&... values) { (read(values), ...); }
    std::string_view rest() const { return rest_; }

    template <typename Value>
    Value next() {
        Value value{};
        read(value);
        return value;
    }

private:
    template <typename Value>
    void read(Value& value) {
        if constexpr (std::is_scalar_v<Value>) {
            // Checked before each scalar is copied, so a body that ends early throws instead of
            // being read past its end.
            if (rest_.size() < sizeof value) throw std::runtime_error("is cut short");
            std::memcpy(&value, rest_.data(), sizeof value);
            rest_.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<Value>) {
            value.resize(next<Count>());
            for (auto& item : value) read(item);
        } else {
            fields(*this, value);
        }
    }

    template <typename Value>
    void read(std::optional<Value>& value) {
        // Without the flag nothing more is read, and the value stays as it was: empty, in a record
        // fresh from `next`.
        if (next<bool>()) value = next<Value>();
    }

    void read(std::vector<bool>& flags) {
        flags.resize(next<Count>());
        const auto edges = next<std::vector<Count>>();
        // Edges go in pairs, a start and the index after the end: 1, 3, 4, 5 set the flags 1, 2
        // and 4.
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            std::fill(flags.begin() + edges[i], flags.begin() + edges[i + 1], true);
    }

    // Only a view, so the bytes must outlive the reader.
    std::string_view rest_;
};

} // namespace

// The records are packed with Zstandard, which takes them to a sixth, since sampled keys repeat a great deal.
std::string encodeIndex(const Library& library) {
    // The body is written apart from the head, because the checksum is taken over its finished,
    // unpacked bytes.
    Writer body;
    body(library);
    Writer head;
    head(checksum(body.bytes()));
    // Sized for the worst case that Zstandard can produce, then cut down to what it did produce.
    std::string packed(ZSTD_compressBound(body.bytes().size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), body.bytes().data(), body.bytes().size(), 19));
    return std::string{signature} + head.bytes() + packed;
}

Library decodeIndex(std::string_view bytes) {
    if (!bytes.starts_with(signature)) throw std::runtime_error("is not a picture index of this version");
    Reader reader{bytes.substr(signature.size())};
    const auto expected = reader.next<std::uint32_t>();
    const std::string_view packed = reader.rest();
    // The unpacked size is the file's own claim, so it is held to 1 GiB before memory is set aside
    // for it.
    constexpr unsigned long long largest = 1 << 30;
    const unsigned long long unpacked = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (unpacked > largest) throw std::runtime_error("is damaged"); // Also the codes for unknown and wrong.
    std::string body(unpacked, '\0');
    const std::size_t size = ZSTD_decompress(body.data(), body.size(), packed.data(), packed.size());
    // `ZSTD_decompress` reports failure as a code near the top of `size_t`, which can never equal
    // a size of 1 GiB or less, so the comparison of sizes catches that as well.
    if (size != body.size() || checksum(body) != expected) throw std::runtime_error("is damaged");
    Library library = Reader{body}.next<Library>();
    for (const Page& page : library.pages) {
        // The reader copies an enum's bytes as they are, so a number that names no format has to
        // be turned away here.
        if (page.format != PageFormat::texels && page.format != PageFormat::blocks)
            throw std::runtime_error("is damaged");
        // A windowed page is read again from its blocks as it moves, so it must be stored as
        // blocks, and with a single level.
        if (page.windowed && (page.format != PageFormat::blocks || page.mipmapLevels != 1))
            throw std::runtime_error("is damaged");
    }
    return library;
}

} // namespace vw
