#pragma once

// Where the chunks of the families that carry texts end, written apart from the library:
// a chunk's length counts each text by its UTF-16 length while the text is stored in
// 32-bit units, so such a chunk ends 4 bytes before its length says for every character
// beyond the Basic Multilingual Plane in its texts. A layout names the fields of a payload
// up to its last text; the rest of the payload is what the length then leaves.
//
// The same layout drives the framing validator (reading a file) and the payload maker
// (building a chunk of the family with chosen texts).

#include "bytebuilder.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace StudyTest {

class PayloadWalker
{
public:
    virtual ~PayloadWalker() = default;
    // Bytes left in the chunk (as its length counts them); every field is taken only while
    // some are left, so an older, shorter payload just ends early.
    virtual bool More() const = 0;
    virtual void Fixed(uint64_t size) = 0;
    virtual void Text() = 0;
    // A u32 the layout depends on (a count, a key); a maker writes `made`.
    virtual uint32_t U32(uint32_t made) = 0;
    // The declared length of the chunk (a maker: larger than any payload it makes).
    virtual uint64_t Length() const = 0;
    // A chunk nested in the payload: u32 id, u32 length, payload.
    virtual uint32_t BeginNested(uint32_t madeId) = 0;
    virtual void EndNested() = 0;
    // Items repeated to the end of the chunk: a maker makes two.
    virtual bool NextItem() = 0;
};

// Runs a layout of tokens, each taken while the chunk has bytes left: a number is that
// many fixed bytes, "W" or "W<k>" one or k texts, "B" a u32 byte count and the bytes,
// "*(" ... ")" a u32 count and that many repetitions of what stands inside.
inline void RunLayout(PayloadWalker& w, const std::string& layout)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : layout + " ") {
        if (c == ' ') {
            if (!token.empty()) {
                tokens.push_back(token);
            }
            token.clear();
        } else {
            token += c;
        }
    }
    struct Runner
    {
        PayloadWalker& w;
        const std::vector<std::string>& t;
        // Runs tokens from `at` to the matching ")" (or the end); answers the index after it.
        size_t Run(size_t at, bool skip)
        {
            while (at < t.size()) {
                const std::string& k = t[at];
                if (k == ")") {
                    return at + 1;
                }
                if (k == "*(") {
                    const uint32_t count = skip || !w.More() ? 0 : w.U32(2);
                    size_t end = Run(at + 1, true);
                    for (uint32_t i = 0; i < count && w.More(); ++i) {
                        end = Run(at + 1, false);
                    }
                    at = end;
                    continue;
                }
                if (!skip) {
                    if (k[0] == 'W') {
                        const int n = k.size() > 1 ? std::stoi(k.substr(1)) : 1;
                        for (int i = 0; i < n && w.More(); ++i) {
                            w.Text();
                        }
                    } else if (k == "B") {
                        if (w.More()) {
                            w.Fixed(w.U32(3));
                        }
                    } else if (w.More()) {
                        w.Fixed(std::stoull(k));
                    }
                }
                ++at;
            }
            return at;
        }
    };
    Runner{w, tokens}.Run(0, false);
}

namespace LayoutDetail {

inline void Implant(PayloadWalker& w, uint32_t version)
{
    const auto since = [version](uint32_t v) { return version == 9 || version >= v; };
    std::string head = "W 145";
    head += since(4) ? " 5" : "";
    head += since(5) ? " 1" : "";
    head += since(8) ? " 4" : "";
    head += since(2) ? " W2" : "";
    head += " W";
    head += since(2) ? " 4" : "";
    head += version == 9 ? " 8" : "";
    RunLayout(w, head);
    if (!w.More()) {
        return;
    }
    const uint32_t layers = w.U32(2);
    for (uint32_t i = 0; i < layers && w.More(); ++i) {
        const uint32_t key = w.U32(i == 0 ? 3 : 9);
        RunLayout(w, "12");
        for (int vector = 0; vector < 2 && w.More(); ++vector) {
            const uint32_t count = w.U32(2);
            if (w.More()) {
                w.Fixed(8ull * count);
            }
        }
        if (since(6)) {
            RunLayout(w, "16");
        }
        if (since(7)) {
            RunLayout(w, key == 9 ? "14" : "9");
        }
        if (since(3)) {
            RunLayout(w, "W");
            const uint32_t mesh = w.More() ? w.U32(i == 0 ? 0 : 40) : 0;
            const uint32_t compressed = w.More() ? w.U32(i == 0 ? 0 : 6) : 0;
            if (mesh != 0 && w.More()) {
                w.Fixed(compressed);
            }
        }
    }
}

// The medical card, every version: (first version, fields).
inline void Card(PayloadWalker& w, uint32_t id)
{
    const int version = id == 0x1B13 ? 3 : (id == 0x1B11 ? 2 : 1);
    static const std::pair<int, const char*> runs[] = {
        {1, "W3 16 W8 16 W8 4 W2 5 W2 17 W2 49"},
        {3, "W1"},
        {1, "7 W1 13 W1 4 W1 8 W1 8 W1 4 W1 40 W1 4 W1 4 W1 16 W1 12 W1 B 36 B 856 W260 80 W1 2 W1 14"},
        {3, "12"},
        {1, "6"},
        {3, "5"},
        {1, "81 W1 1 W1 192"},
        {2, "24"},
        {1, "52"},
        {3, "12"},
        {1, "24 W114 72 W78 4 W2 74 W20"},
    };
    for (const auto& run : runs) {
        if (run.first <= version) {
            RunLayout(w, run.second);
        }
    }
}

} // namespace LayoutDetail

// True for a family that carries texts; then runs its layout.
inline bool RunChunkLayout(uint32_t id, PayloadWalker& w)
{
    const char* layout = nullptr;
    switch (id) {
    // Read by this version's own readers.
    case 0x310: case 0x311: case 0x312: case 0x1650: case 0x331: layout = "9 W"; break;
    case 0x320: case 0x321: case 0x322: case 0x323: case 0x324: layout = "1 4 W"; break;
    case 0x1870: layout = "W"; break;
    case 0x1871: case 0x1872: layout = "W2"; break;
    case 0x1880: case 0x1881: layout = "W9"; break;
    case 0x1882: layout = "W12"; break;
    // Kept unread.
    case 0x4D0: break; // the count first, then two ids: below
    case 0x1B70: layout = "W6"; break;
    case 0xA10: case 0xE00: case 0x610: case 0xA20: case 0x410: case 0x420: case 0x460: case 0x470:
    case 0x480: case 0x490: case 0x4A0: case 0x4B0:
        layout = "W";
        break;
    case 0x600: case 0x601: case 0x602: case 0x603: case 0x604: case 0x1900: layout = "W2"; break;
    case 0x620: case 0x621: case 0x622: layout = "5 W"; break;
    case 0x623: layout = "5 W 37 W"; break;
    case 0x2300: layout = w.Length() == 8 ? "" : "*( 4 W ) *( 4 W )"; break;
    case 0x430: case 0x440: case 0x1B20: case 0x510: case 0x511: case 0x1100: case 0x1101:
        layout = "4 W";
        break;
    case 0x450: layout = "8 W"; break;
    case 0x1200: case 0x1300: case 0x1301: case 0x1400: case 0x1401: layout = "4 W2"; break;
    case 0x1201: case 0x1202: layout = "4 W2 37 W"; break;
    case 0x1560: layout = "26 W"; break;
    case 0x2504: layout = "*( 4 W )"; break;
    case 0x958: layout = "355 W2"; break;
    case 0x959: case 0x95A: case 0x1020: case 0x1021: case 0x1D60: layout = "448 W2"; break;
    case 0x1C10: layout = "*( W )"; break;
    case 0x1B30: layout = "W 12 *( W2 )"; break;
    case 0x1B32: layout = "W 16 *( W3 )"; break;
    case 0x1B50: layout = "W 20 W 132 W 4 W 4 W 4 W 8 W 16 W 4 W"; break;
    case 0x1B51: layout = "W 20 W 132 W 4 W 4 W 4 W 8 W 16 W 4 W W2"; break;
    case 0x1B52: case 0x1B53: layout = "W 20 W 132 W 4 W 4 W 4 W 8 W 16 W 4 W W2 4 W 4 W 152 W"; break;
    case 0x1C50: case 0x1C51: layout = "W 12 W 4 W 128 W2 4 W *( W2 4 ) *( W2 4 ) W *( W2 4 ) W2 4 W2"; break;
    case 0x1D50: layout = "W"; break;
    case 0x1D51: layout = "W2"; break;
    case 0x1000: layout = "W8"; break;
    default:
        break;
    }
    if (id == 0x4D0) {
        // Count, initial and current set ids, then the named sets.
        const uint32_t count = w.More() ? w.U32(2) : 0;
        RunLayout(w, "8");
        for (uint32_t i = 0; i < count && w.More(); ++i) {
            RunLayout(w, "4 W");
        }
        return true;
    }
    if (layout != nullptr) {
        RunLayout(w, layout);
        return true;
    }
    if (id >= 0xF01 && id <= 0xF09) {
        LayoutDetail::Implant(w, id & 0xF);
        return true;
    }
    if (id == 0x1B10 || id == 0x1B11 || id == 0x1B13) {
        LayoutDetail::Card(w, id);
        return true;
    }
    if (id == 0x2502 || id == 0x2510 || id == 0x2511) {
        const int32_t count = w.More() ? static_cast<int32_t>(w.U32(2)) : 0;
        if (count > 0 && w.Length() < 100) {
            return true; // its reader steps over it
        }
        const std::string record = std::string("448 W2 87") + (id >= 0x2510 ? " 1" : "") + (id >= 0x2511 ? " 1" : "");
        for (int32_t i = 0; i < count && w.More(); ++i) {
            RunLayout(w, record);
        }
        return true;
    }
    if (id == 0xC00) {
        // The program's name, then items to the end: a nested measurement chunk and 30 bytes.
        RunLayout(w, "W");
        while (w.NextItem()) {
            const uint32_t nested = w.BeginNested(0x410);
            if (nested == 0x410 || nested == 0x420 || nested == 0x460 || nested == 0x470) {
                RunLayout(w, "W 48");
            }
            w.EndNested();
            RunLayout(w, "30");
        }
        return true;
    }
    return false;
}

// The bytes of a chunk of a text family, its texts chosen by the caller.
class PayloadMaker : public PayloadWalker
{
public:
    // Text k of the payload (counted from 0) is `special` when k == specialIndex, else "Notiz".
    PayloadMaker(std::u32string special, int specialIndex) : m_special(std::move(special)), m_specialIndex(specialIndex) {}

    bool More() const override { return true; }
    void Fixed(uint64_t size) override
    {
        for (uint64_t i = 0; i < size; ++i) {
            m_bytes.U8(static_cast<uint32_t>(0x30 + (m_bytes.Size() % 7)));
        }
    }
    void Text() override
    {
        const std::u32string text = m_texts == m_specialIndex ? m_special : U"Notiz";
        ++m_texts;
        m_bytes.WString(text);
        for (char32_t c : text) {
            m_extra += c > 0xFFFF ? 4 : 0;
        }
    }
    uint32_t U32(uint32_t made) override
    {
        m_bytes.U32(made);
        return made;
    }
    uint64_t Length() const override { return UINT32_MAX; }
    uint32_t BeginNested(uint32_t madeId) override
    {
        m_bytes.U32(madeId);
        m_nested.push_back({m_bytes.Size(), m_extra});
        m_bytes.U32(0); // patched at the end
        return madeId;
    }
    void EndNested() override
    {
        const Nested n = m_nested.back();
        m_nested.pop_back();
        const uint64_t length = m_bytes.Size() - n.lengthAt - 4 + (m_extra - n.extraBefore);
        std::string bytes = m_bytes.Str();
        for (int i = 0; i < 4; ++i) {
            bytes[n.lengthAt + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        }
        m_bytes = ByteBuilder().Raw(bytes);
    }
    bool NextItem() override { return m_items++ < 2; }

    const ByteBuilder& Bytes() const { return m_bytes; }
    // The length a writer gives the chunk: the payload and 4 per character beyond the plane.
    uint32_t DeclaredLength() const { return static_cast<uint32_t>(m_bytes.Size() + m_extra); }
    int TextCount() const { return m_texts; }

private:
    struct Nested
    {
        size_t lengthAt;
        uint64_t extraBefore;
    };
    std::u32string m_special;
    int m_specialIndex;
    ByteBuilder m_bytes;
    int m_texts = 0;
    uint64_t m_extra = 0;
    int m_items = 0;
    std::vector<Nested> m_nested;
};

// A chunk of the family with its middle text set to `text` (the other texts "Notiz"), a
// few bytes after its last text (the fixed fields after it), and the length a writer gives it.
inline ByteBuilder MakeTextChunk(uint32_t id, const std::u32string& text)
{
    PayloadMaker count(U"", -1);
    RunChunkLayout(id, count);
    PayloadMaker maker(text, count.TextCount() / 2);
    RunChunkLayout(id, maker);
    if (id != 0xC00) {
        maker.Fixed(5); // a macro program's items run to the end of its chunk
    }
    return ByteBuilder().Chunk(id, maker.DeclaredLength(), maker.Bytes());
}

} // namespace StudyTest
