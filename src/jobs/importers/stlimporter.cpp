/*
 * Turns the bytes of an STL file, binary or ASCII, into one geometry object whose facets share
 * vertices. The size of the data decides first whether it is binary, and only then is the text
 * form tried. Both forms hand nine coordinates per facet to a collector, whose hash table gives
 * equal corners the same vertex index. The table's indices and the vertex list have to advance
 * together, since an index is used as a position in that list. Parse errors are thrown and end in
 * ImportBytes as a log line, a noted cause and an empty result.
 */
#include "jobs/importers/stlimporter.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/importhelpers.h"
#include "utils/filefailure.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Vreo {
namespace Geometry {
namespace Importers {

namespace {

// Both sizes are 64-bit, so header plus facets times facet size can't wrap for a 32-bit facet
// count.
constexpr uint64_t kHeaderSize = 84;
constexpr uint64_t kFacetSize = 50;

// Carries the cause along with the message, so that the catch in ImportBytes can pass it on.
// Errors thrown without a cause count as damaged data.
struct StlError : std::runtime_error
{
    using Cause = Utils::FileFailure::Cause;
    explicit StlError(const std::string& what, Cause why = Cause::Damaged) : std::runtime_error(what), cause(why) {}
    Cause cause;
};

// Corners with equal coordinate bits share a vertex: an open-addressing table
// of the three bit patterns (-0 taken as +0) and their vertex index, grown
// when half full.
class CornerTable
{
public:
    struct Key
    {
        uint32_t bits[3];
    };

    // Takes the smallest power of two, from 16 up, that holds twice the expected vertices. For 66
    // expected vertices, 132 slots are wanted, so the capacity becomes 256 and the shift 56.
    explicit CornerTable(uint64_t expectedVertices)
    {
        uint64_t capacity = 16;
        m_shift = 60;
        while (capacity < 2 * expectedVertices) {
            capacity <<= 1;
            --m_shift;
        }
        m_mask = capacity - 1;
        m_slots.assign(capacity, Slot{{0, 0, 0}, kEmpty});
    }

    static Key KeyOf(const float xyz[3])
    {
        Key key;
        for (int i = 0; i < 3; ++i) {
            // Both zeros compare equal but differ in their sign bit, so without this step 0 and -0
            // would give two vertices at one place.
            const float value = xyz[i] == 0.0f ? 0.0f : xyz[i];
            std::memcpy(&key.bits[i], &value, 4);
        }
        return key;
    }

    // Coordinates of regular grids have many low zero bits, which a
    // multiplication keeps: the slot comes from the high bits of the mix.
    static uint64_t HashOf(const Key& key)
    {
        const uint64_t h = (static_cast<uint64_t>(key.bits[0]) << 32 | key.bits[1]) * 0x9E3779B97F4A7C15ull;
        return (h ^ (h >> 31) ^ key.bits[2]) * 0xC2B2AE3D27D4EB4Full;
    }

    // Asks for the slot of the hash ahead of its Find.
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&m_slots[(hash >> m_shift) & m_mask]); }

    // The vertex of the key: an earlier one, or the next index.
    uint32_t Find(const Key& key, uint64_t hash, bool& added)
    {
        for (uint64_t slot = (hash >> m_shift) & m_mask;; slot = (slot + 1) & m_mask) {
            Slot& s = m_slots[slot];
            if (s.index == kEmpty) {
                const uint32_t created = m_count++;
                s.key = key;
                s.index = created;
                added = true;
                // With 16 slots the ninth vertex triggers this, as 18 is more than 16. Grow
                // replaces the slots and leaves the reference s dangling, so the index is returned
                // from the local copy.
                if (2 * static_cast<uint64_t>(m_count) > m_mask + 1)
                    Grow();
                return created;
            }
            // Different keys can meet in one probe run, so all three words are compared and not
            // the hash.
            if (s.key.bits[0] == key.bits[0] && s.key.bits[1] == key.bits[1] && s.key.bits[2] == key.bits[2]) {
                added = false;
                return s.index;
            }
        }
    }

private:
    struct Slot
    {
        Key key;
        uint32_t index;
    };
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    // Doubles the capacity and puts each used slot in its new place. The larger table is allocated
    // before anything changes, so a failed allocation leaves the old one intact.
    void Grow()
    {
        std::vector<Slot> old(2 * (m_mask + 1), Slot{{0, 0, 0}, kEmpty});
        old.swap(m_slots);
        // The mask stays one less than a power of two, for example 15 becomes 31, and the shift
        // drops by one so that one more hash bit selects the slot.
        m_mask = 2 * m_mask + 1;
        --m_shift;
        for (const Slot& s : old) {
            if (s.index == kEmpty)
                continue;
            uint64_t slot = (HashOf(s.key) >> m_shift) & m_mask;
            // The stored keys are all distinct, so a free slot is enough and no keys are compared.
            // Vertex indices move along unchanged.
            while (m_slots[slot].index != kEmpty)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = s;
        }
    }

    uint64_t m_mask = 0;
    int m_shift = 60; // 64 - log2 of the capacity
    // Number of stored keys and at the same time the next index to hand out.
    uint32_t m_count = 0;
    std::vector<Slot> m_slots;
};

// Collects the corners of the facets into shared vertices and faces.
class MeshCollector
{
public:
    // A closed triangle mesh has about half as many vertices as facets, which gives the sizes
    // here. They are only estimates: the vectors and the table grow when needed. The settings are
    // kept by reference and must outlive the collector.
    MeshCollector(const ImportSettings& settings, uint64_t facets)
        : m_settings(settings), m_table(facets / 2 + 16)
    {
        vertices.reserve(static_cast<size_t>(facets / 2 + 16));
        faces.reserve(static_cast<size_t>(facets));
    }

    void AddFacet(const float corners[9])
    {
        CornerTable::Key keys[3];
        uint64_t hashes[3];
        for (int k = 0; k < 3; ++k) {
            keys[k] = CornerTable::KeyOf(corners + 3 * k);
            hashes[k] = CornerTable::HashOf(keys[k]);
        }
        AddFacet(corners, keys, hashes);
    }

    // The facet whose corner keys and hashes are worked out.
    void AddFacet(const float corners[9], const CornerTable::Key keys[3], const uint64_t hashes[3])
    {
        // All nine values are checked before the first lookup, so a rejected facet leaves no
        // vertices behind. The facet number in the message counts from 1.
        for (int i = 0; i < 9; ++i) {
            if (!std::isfinite(corners[i])) {
                throw StlError("Non-finite coordinate in facet " + std::to_string(faces.size() + 1));
            }
        }
        MeshFace face;
        for (int k = 0; k < 3; ++k) {
            bool added = false;
            const uint32_t index = m_table.Find(keys[k], hashes[k], added);
            // A new index equals the current length of the vertex list, so exactly one vertex has
            // to be appended here. Corners are matched by their coordinates in the file, before
            // ToModel is applied.
            if (added) {
                MeshVertex vertex;
                vertex.position = m_settings.ToModel(corners[3 * k], corners[3 * k + 1], corners[3 * k + 2]);
                vertices.push_back(vertex);
            }
            // Inverting stores corners a, b, c as c, b, a, which reverses the winding. The
            // vertices are still numbered in file order.
            face.vertices[m_settings.invert ? 2 - k : k] = index;
        }
        faces.push_back(face);
    }

    const CornerTable& Table() const { return m_table; }

    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;

private:
    const ImportSettings& m_settings;
    CornerTable m_table;
};

// Puts a little-endian value together byte by byte, whatever the byte order and alignment of the
// machine. Bytes 02 01 00 00 give 258. Going through unsigned char keeps bytes above 127 from
// being sign-extended.
uint32_t ReadU32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

float ReadF32(const char* p)
{
    const uint32_t bits = ReadU32(p);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// The first word of the text (after white space) is "solid" in any case.
bool StartsWithSolid(const std::string& bytes)
{
    size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) {
        ++at;
    }
    static const char kSolid[] = "solid";
    if (bytes.size() - at < 5) {
        return false;
    }
    for (size_t i = 0; i < 5; ++i) {
        if (std::tolower(static_cast<unsigned char>(bytes[at + i])) != kSolid[i]) {
            return false;
        }
    }
    // The word has to end here, so "solid" alone or "solid part" is accepted and "solidpart" is
    // not.
    return at + 5 == bytes.size() || std::isspace(static_cast<unsigned char>(bytes[at + 5]));
}

// Words of an ASCII STL file, with the line they are on.
class AsciiWords
{
public:
    // Keeps pointers into the string, which must stay alive and unchanged while words are read.
    explicit AsciiWords(const std::string& bytes) : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool Next()
    {
        while (m_p < m_end && IsSpace(*m_p)) {
            if (*m_p == '\n') {
                ++m_line;
            }
            ++m_p;
        }
        if (m_p == m_end) {
            // An empty word at the end of the data makes Is fail for any keyword with letters.
            first = last = m_end;
            return false;
        }
        first = m_p;
        while (m_p < m_end && !IsSpace(*m_p)) {
            ++m_p;
        }
        last = m_p;
        return true;
    }
    // The rest of the current line is passed over.
    void SkipLine()
    {
        // Stops in front of the line break, so that the following Next still counts the line.
        while (m_p < m_end && *m_p != '\n') {
            ++m_p;
        }
    }
    bool Is(const char* keyword) const
    {
        // Only the word from the file is lowered, so keywords have to be passed in lower case.
        const size_t length = std::strlen(keyword);
        if (static_cast<size_t>(last - first) != length) {
            return false;
        }
        for (size_t i = 0; i < length; ++i) {
            if (std::tolower(static_cast<unsigned char>(first[i])) != keyword[i]) {
                return false;
            }
        }
        return true;
    }
    void Expect(const char* keyword)
    {
        if (!Next() || !Is(keyword)) {
            Fail(std::string("\"") + keyword + "\" expected");
        }
    }
    float Number()
    {
        float value = 0.0f;
        if (!Next() || !ParseFloat(first, last, value)) {
            Fail("number expected");
        }
        return value;
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw StlError("Malformed ASCII STL at line " + std::to_string(m_line) + ": " + what);
    }
    bool AtEnd()
    {
        // Looks ahead with a copy of the position, leaving the line count to Next.
        const char* p = m_p;
        while (p < m_end && IsSpace(*p)) {
            ++p;
        }
        return p == m_end;
    }

    // Bounds of the current word inside the text, set by Next; the word is not null-terminated.
    const char* first = nullptr;
    const char* last = nullptr;

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
    const char* m_p;
    const char* m_end;
    int m_line = 1;
};

// Reads one solid after another into the same mesh, so corners are shared across solids too. The
// data may end between facets, but an end inside a facet makes Expect or Number throw.
void ReadAscii(const std::string& bytes, MeshCollector& mesh)
{
    AsciiWords words(bytes);
    while (!words.AtEnd()) {
        words.Expect("solid");
        // A name may hold several words, even "facet", which would otherwise be taken for
        // keywords.
        words.SkipLine(); // the solid's name
        while (true) {
            if (!words.Next()) {
                return; // a last solid without "endsolid"
            }
            if (words.Is("endsolid")) {
                words.SkipLine();
                break;
            }
            if (!words.Is("facet")) {
                words.Fail("\"facet\" expected");
            }
            words.Expect("normal");
            for (int i = 0; i < 3; ++i) {
                words.Number(); // the stored normal is not used
            }
            words.Expect("outer");
            words.Expect("loop");
            float corners[9];
            for (int k = 0; k < 3; ++k) {
                words.Expect("vertex");
                for (int i = 0; i < 3; ++i) {
                    corners[3 * k + i] = words.Number();
                }
            }
            words.Expect("endloop");
            words.Expect("endfacet");
            mesh.AddFacet(corners);
        }
    }
}

} // namespace

std::vector<GeometryObject*> STLImporter::Import()
{
    std::string bytes;
    if (!ReadFileBytes(fileName, bytes)) {
        Log("Exception \"%s\" while reading file: %s", "Can't open file", FileNameUtf8().c_str());
        return {};
    }
    return ImportBytes(bytes);
}

std::vector<GeometryObject*> STLImporter::ImportBytes(const std::string& bytes)
{
    constexpr int kSteps = 3;
    if (progress != nullptr) {
        progress->Init(0, kSteps);
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard guard(progress, kSteps);
    try {
        const uint64_t size = bytes.size();
        // The header size is tested first because the count sits in bytes 80 to 83. The size has
        // to match exactly: two facets need 184 bytes. This test comes before the one for "solid",
        // since a binary header may begin with that word too.
        const bool binary = size >= kHeaderSize && kHeaderSize + kFacetSize * ReadU32(bytes.data() + 80) == size;
        std::unique_ptr<MeshCollector> mesh;
        if (binary) {
            const uint32_t count = ReadU32(bytes.data() + 80);
            if (count == 0) {
                throw StlError("STL file without triangles");
            }
            mesh = std::make_unique<MeshCollector>(Settings(), count);
            // Facets go in batches: the table slots of a batch are asked for
            // before the first of its facets is added, in file order.
            constexpr uint32_t kBatch = 16;
            const char* facet = bytes.data() + kHeaderSize;
            float corners[kBatch][9];
            CornerTable::Key keys[kBatch][3];
            uint64_t hashes[kBatch][3];
            for (uint32_t first = 0; first < count; first += kBatch) {
                // The last batch may be shorter: 35 facets go as 16, 16 and 3.
                const uint32_t batch = std::min(kBatch, count - first);
                for (uint32_t b = 0; b < batch; ++b, facet += kFacetSize) {
                    for (int i = 0; i < 9; ++i) {
                        // The first 12 bytes of a facet are its normal, which is passed over; the
                        // 36 bytes of corners follow, and then 2 more that are not read.
                        corners[b][i] = ReadF32(facet + 12 + 4 * i);
                    }
                    for (int k = 0; k < 3; ++k) {
                        keys[b][k] = CornerTable::KeyOf(corners[b] + 3 * k);
                        hashes[b][k] = CornerTable::HashOf(keys[b][k]);
                        mesh->Table().Prefetch(hashes[b][k]);
                    }
                }
                for (uint32_t b = 0; b < batch; ++b) {
                    mesh->AddFacet(corners[b], keys[b], hashes[b]);
                }
            }
        } else if (StartsWithSolid(bytes)) {
            // An estimate of the facets for the tables: about 250 bytes each.
            mesh = std::make_unique<MeshCollector>(Settings(), size / 250 + 1);
            ReadAscii(bytes, *mesh);
            // A text with "solid" and "endsolid" but no facet parses without error, so the empty
            // mesh is caught here.
            if (mesh->faces.empty()) {
                throw StlError("STL file without triangles");
            }
        } else {
            // Tested first, as zero bytes would also count as a missing header below.
            if (size == 0) {
                throw StlError("Empty STL file", StlError::Cause::Empty);
            }
            throw StlError(size < kHeaderSize ? "Truncated binary STL file: no header"
                                              : "Truncated binary STL file: size does not match the facet count",
                           StlError::Cause::Truncated);
        }
        if (progress != nullptr) {
            progress->SetValue(1);
        }
        // The unique_ptr deletes the object if FillObject fails; on success the raw pointer is
        // released into the returned list.
        std::unique_ptr<GeometryObject> object(NewObject());
        if (!FillObject(*object, mesh->vertices, mesh->faces, {})) {
            throw StlError("Out of memory", StlError::Cause::OutOfMemory);
        }
        if (progress != nullptr) {
            progress->SetValue(2);
        }
        return {object.release()};
    } catch (const std::bad_alloc&) {
        Log("Exception \"%s\" while reading file: %s", "Out of memory", FileNameUtf8().c_str());
        Utils::FileFailure::Note(Utils::FileFailure::Cause::OutOfMemory);
    } catch (const StlError& error) {
        Log("Exception \"%s\" while reading file: %s", error.what(), FileNameUtf8().c_str());
        Utils::FileFailure::Note(error.cause);
    }
    return {};
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
