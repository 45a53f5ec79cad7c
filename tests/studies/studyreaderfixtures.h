/*
 * Builds complete study files in memory and states how a reader is expected to take each one.
 * Field values go into a fixture, its Payload() turns them into bytes at that moment, and
 * StudyFileBuilder frames those bytes as chunks behind a file header while noting the span of
 * each. The noted spans let OutcomeOfCut predict how a file shortened at a given byte will read.
 * The corpus function gathers finished files under names with their expected results, mixing
 * well-formed files with ones that lie about a size or stop early. Values must be set before
 * Payload() is called, since later changes do not reach bytes already built.
 */
#pragma once

// Whole study files for the study reader, built by hand with the byte builder: the
// fixtures of the study loading tests, and the seed corpus of the study_reader fuzz
// target (fuzz/corpus/study_reader/, written from this list by the corpus test).

#include "bytebuilder.h"
#include "chunklayouts.h"
#include "studyfixtures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace StudyTest {

// PersonalInformation 0x1880-0x1882 with every stored text set; photo: the encoded
// bytes, or empty for none (flag 0); photoFlag overrides the stored flag.
struct PersonalFixture
{
    // Selects the layout that Payload() writes: 0x1882 has the full address, 0x1880 and 0x1881
    // store the city alone, and 0x1880 also lacks the treatment fields. It must equal the
    // identifier given to StudyFileBuilder::Chunk, because the payload does not carry it and
    // nothing here compares the two.
    uint32_t id = 0x1882;
    std::u32string patientId = U"90010112345";
    std::u32string name = U"Anna";
    std::u32string surname = U"Nowak";
    std::u32string pesel = U"90010112345";
    std::u32string birthPlace = U"Krak\u00F3w";
    std::u32string street = U"Long";
    std::u32string house = U"7a";
    std::u32string city = U"Gda\u0144sk";
    std::u32string postCode = U"80-001";
    std::u32string phone = U"+48 123";
    std::u32string email = U"anna@example.org";
    std::u32string note = U"note";
    // The default is 29 February in a leap year, so a reader that checks dates has to apply the
    // leap rule to accept it.
    uint32_t birth[3] = {29, 2, 2000}; // day, month, year
    std::string photo;
    // Signed and 64 bits wide so that -1 can mean "derive it" while the whole range of the stored
    // 32-bit flag stays available as an override. With 2, for example, Payload() writes the flag 2
    // and no photo bytes.
    int64_t photoFlag = -1; // -1: 1 with a photo, 0 without
    uint32_t treatmentStart[3] = {1, 9, 2021};
    uint32_t treatmentEnd[3] = {30, 6, 2023};
    uint32_t completed = 1;

    // Texts 1-8 as numbered by the reader; the dates, the photo flag and the completed
    // flag carry 0 (their failures are not reported), the photo bytes 11.
    TaggedPayload Payload() const
    {
        // The order of the Field calls is the byte order of the chunk, and the tag is bookkeeping
        // for failures rather than a position. That is why 0 appears several times and 11 stands
        // between two zeros. Surname and pesel share tag 3, so a cut in either one gives the same
        // number.
        TaggedPayload p;
        p.Field(1, ByteBuilder().WString(patientId));
        p.Field(2, ByteBuilder().WString(name));
        p.Field(3, ByteBuilder().WString(surname).WString(pesel));
        p.Field(4, ByteBuilder().WString(birthPlace));
        // The older layouts have no street, house or post code, yet the city keeps tag 5, so a cut
        // inside the address is reported under the same number for each id.
        if (id == 0x1882) {
            p.Field(5, ByteBuilder().WString(street).WString(house).WString(city).WString(postCode));
        } else {
            p.Field(5, ByteBuilder().WString(city));
        }
        p.Field(6, ByteBuilder().WString(phone));
        p.Field(7, ByteBuilder().WString(email));
        p.Field(8, ByteBuilder().WString(note));
        p.Field(0, ByteBuilder().U32(birth[0]).U32(birth[1]).U32(birth[2]));
        // A negative photoFlag derives the flag from the photo: 0 when it is empty, 1 otherwise.
        // An override wins over the photo, so photoFlag = 0 with a photo set leaves the picture
        // out of the payload.
        const uint32_t flag = photoFlag >= 0 ? static_cast<uint32_t>(photoFlag) : (photo.empty() ? 0u : 1u);
        p.Field(0, ByteBuilder().U32(flag));
        // The size and bytes follow a flag of exactly 1. Forcing photoFlag to 1 with an empty
        // photo therefore writes a size of 0 and no picture bytes.
        if (flag == 1) {
            p.Field(11, ByteBuilder().U32(static_cast<uint32_t>(photo.size())).Raw(photo));
        }
        // For 0x1880 the payload ends with the photo, or with the flag when there is none.
        // HugePhotoStudy counts its patch position back from the end and depends on nothing being
        // written after the photo.
        if (id != 0x1880) {
            p.Field(0, ByteBuilder()
                           .U32(treatmentStart[0])
                           .U32(treatmentStart[1])
                           .U32(treatmentStart[2])
                           .U32(treatmentEnd[0])
                           .U32(treatmentEnd[1])
                           .U32(treatmentEnd[2])
                           .U32(completed));
        }
        return p;
    }
};

// What a chunk of a fixture does when the file ends inside it.
enum class CutInside {
    Fails,     // its reader reports a read error: the load fails
    ReadsEnd,  // it is stepped over (or its reader checks nothing there): the end of the file
};

// A study file assembled chunk by chunk, remembering where each chunk lies.
class StudyFileBuilder
{
public:
    // The header goes in first, so Str() of a fresh builder already holds it and the first chunk
    // begins right behind it. Code that copies the bytes of one builder into another has to drop
    // the header of the source, as the cut seeds do with substr(4).
    explicit StudyFileBuilder(const ByteBuilder& header = StudyHeader()) : m_bytes(header) {}

    StudyFileBuilder& Chunk(uint32_t id, const ByteBuilder& payload, CutInside cut = CutInside::Fails)
    {
        return Chunk(id, static_cast<uint32_t>(payload.Size()), payload, cut);
    }
    // Writes the given length as it stands, even when it disagrees with the payload; this is how
    // the lying and beyond-plane chunks are made. The span is measured from the bytes really
    // written, so a false length does not shift the spans of later chunks.
    StudyFileBuilder& Chunk(uint32_t id, uint32_t length, const ByteBuilder& payload, CutInside cut = CutInside::Fails)
    {
        // Must run before the bytes are appended, because the current size is the start of the
        // chunk. The 8 covers the identifier and the length: a 4-byte payload added at offset 4
        // gives the span 4 to 16.
        m_chunks.push_back({m_bytes.Size(), m_bytes.Size() + 8 + payload.Size(), cut, {}});
        m_bytes.U32(id).U32(length).Raw(payload);
        return *this;
    }
    // A cut inside a field tagged 0 (one whose reader checks nothing) reads as the end;
    // inside any other field it fails.
    StudyFileBuilder& Chunk(uint32_t id, const TaggedPayload& payload)
    {
        Chunk(id, payload.Bytes(), CutInside::Fails);
        // Attaches the tags to the span that the call above has just pushed. Once they are set,
        // OutcomeOfCut asks them and no longer looks at the Fails passed there.
        m_chunks.back().tags = payload;
        return *this;
    }
    // A payload with one character beyond the plane in its texts: its length counts 4 more.
    StudyFileBuilder& ChunkBeyondPlane(uint32_t id, const ByteBuilder& payload)
    {
        // The 4 is right for exactly one such character in the whole payload. With two of them the
        // length has to be given by hand, as the macro chunk does with 8.
        return Chunk(id, static_cast<uint32_t>(payload.Size() + 4), payload);
    }
    // Appends bytes without noting a span. OutcomeOfCut knows just the chunks added through Chunk,
    // so a cut inside bytes added here is answered with 0 like a chunk boundary.
    StudyFileBuilder& Raw(const std::string& bytes)
    {
        m_bytes.Raw(bytes);
        return *this;
    }

    // Refers into the builder: it is valid while the builder lives, and its contents change with
    // the next append. Callers that need the bytes for longer copy them.
    const std::string& Str() const { return m_bytes.Str(); }
    size_t Size() const { return m_bytes.Size(); }

    // How a read of the first `cut` bytes ends: 0 ok and complete, 1 ok but cut, -1 fails.
    int OutcomeOfCut(size_t cut) const
    {
        // Worked through with a header of 4 bytes and one untagged chunk with a 4-byte payload
        // that Fails, spanning 4 to 16: cuts 0 to 3 give -1, 4 gives 0, 5 to 7 give 1, 8 to 15
        // give -1, and 16 gives 0 because the file is complete.
        if (cut < 4) {
            return -1; // no header: "Unknown study file"
        }
        for (const Span& c : m_chunks) {
            // A cut on a boundary leaves whole chunks, which is a complete file. The end of the
            // last chunk matches no begin and reaches the final return with the same answer.
            if (cut == c.begin) {
                return 0;
            }
            if (cut > c.begin && cut < c.end) {
                const size_t into = cut - c.begin;
                if (into < 4) {
                    return 1; // part of an identifier: read as the end
                }
                if (into < 8) {
                    return -1; // the length is missing
                }
                if (c.tags) {
                    // The tags count from the start of the payload, so the 8 bytes of identifier
                    // and length are taken off. A cut at into = 8 asks about offset 0, the first
                    // payload byte missing.
                    return c.tags->ErrorAt(into - 8) == 0 ? 1 : -1;
                }
                return c.cut == CutInside::Fails ? -1 : 1;
            }
        }
        return 0;
    }

private:
    struct Span
    {
        size_t begin;
        size_t end;
        CutInside cut;
        // Empty for chunks added as plain bytes, where cut alone decides; when present it takes
        // the place of cut.
        std::optional<TaggedPayload> tags;
    };
    ByteBuilder m_bytes;
    std::vector<Span> m_chunks;
};

// The small study of the truncation test: one of each chunk the reader reads, and an
// unknown one.
inline StudyFileBuilder SmallStudy()
{
    ObjectFixture object;
    GroupFixture group;
    group.name = U"Teeth";
    PersonalFixture personal;
    // 0x1881 brings in the treatment dates while the address is the city alone, and no photo is
    // set, so the flag is written as 0 with no size or bytes behind it.
    personal.id = 0x1881;
    StudyFileBuilder b;
    // The unknown chunk comes last and takes 13 bytes, 8 of framing and 5 of payload. The
    // payload_cut seed removes 30 bytes from this file and relies on that reaching past the
    // unknown chunk into 0x324; a longer last chunk would change what the seed tests.
    b.Chunk(0x202, ByteBuilder().U32(1))
        .Chunk(0x1881, personal.Payload())
        .Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"scan", 1))
        .Chunk(0x303, GeometryPayload(0x303))
        .Chunk(0x311, object.Payload())
        .Chunk(0x324, group.Payload())
        .Chunk(0x7777, ByteBuilder().U32(0xABCDEF01).U8(9), CutInside::ReadsEnd);
    return b;
}

// The surgery object, attachment vectors, texture, guide line and macro program chunks,
// with texts beyond the plane; the macro program last, running past the end of the
// file by what its texts add.
inline StudyFileBuilder ObjectGuideMacroChunks()
{
    const std::u32string tooth = U"Zahn \U0001F9B7";
    ByteBuilder vertexFirst;
    vertexFirst.Point(0, 0, 0).Point(10, 0, 0).Point(0, 10, 0).U32(0).U32(1).U32(2).U8(1).U8(0);
    // The surgery chunk stores both sizes, before and after compression, followed by the
    // compressed bytes, so both have to be taken from these two buffers and not typed in.
    const std::string packed = Zlib(vertexFirst.Str());
    const ByteBuilder surgery = ByteBuilder().U8(1).I32(0x700).U32(0xFF00FF00).WString(tooth)
                                    .Matrix(IdentityMatrix()).Point(0, 0, 0).I32(-1).U32(1).U32(3)
                                    .U32(static_cast<uint32_t>(vertexFirst.Size()))
                                    .U32(static_cast<uint32_t>(packed.size())).Raw(packed).U8(0);
    ByteBuilder uv;
    // Six floats make 24 bytes, and the 0x360 chunk below states that uncompressed size as the
    // literal 24. Changing the number of passes means changing that literal too.
    for (int k = 0; k < 6; ++k) {
        uv.F32(0.1f * static_cast<float>(k));
    }
    const std::string coordinates = Zlib(uv.Str());
    const ByteBuilder picked = ByteBuilder().Point(1, 2, 3).I32(0x10000).I32(0).U8(1);
    const ByteBuilder measurement = ByteBuilder().WString(tooth).Raw(picked).Raw(picked).U8(1).U8(0).U32(0xFF0000FF);
    // The macro nests a measurement with its own identifier and length. The tooth text stands once
    // in the measurement, so the inner length adds 4; it stands once more in the macro's name, so
    // the length of the whole chunk adds 8.
    const ByteBuilder macro = ByteBuilder().WString(U"Plan " + tooth).U32(0x410)
                                  .U32(static_cast<uint32_t>(measurement.Size() + 4)).Raw(measurement)
                                  .Point(1, 2, 3).Point(4, 5, 6).F32(1.5f).U8(1).U8(0);
    StudyFileBuilder b;
    b.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0))
        .Chunk(0x311, ObjectFixture().Payload())
        .Chunk(0x360, ByteBuilder().I32(0x10000).U32(1).U32(24).U32(static_cast<uint32_t>(coordinates.size()))
                          .Raw(coordinates).U32(0))
        .ChunkBeyondPlane(0x331, surgery)
        .Chunk(0x2200, ByteBuilder().I32(0x700).Point(1, 0, 0).Matrix(IdentityMatrix()).Point(0, 1, 0)
                           .Point(0, 0, 1).Point(1, 1, 1).I32(4))
        .ChunkBeyondPlane(0xA20, ByteBuilder().WString(tooth).Raw(picked).Raw(picked).U8(1).U32(0xFFFFFFFF))
        .Chunk(0xC00, static_cast<uint32_t>(macro.Size() + 8), macro);
    return b;
}

// A study whose patient photo claims nearly 4 GB of a chunk that holds one byte.
inline StudyFileBuilder HugePhotoStudy()
{
    PersonalFixture personal;
    personal.id = 0x1880; // the photo is the last field
    personal.photo = "x";
    std::string payload = personal.Payload().Bytes().Str();
    const std::string size = ByteBuilder().U32(0xFFFFFFF0u).Str();
    // With a one-byte photo the payload ends in four size bytes and the byte itself, so the size
    // starts 5 from the end. The replacement has the same length, which keeps the chunk length
    // true: the size inside is what lies.
    payload.replace(payload.size() - 5, 4, size);
    StudyFileBuilder b;
    b.Chunk(0x1880, ByteBuilder().Raw(payload));
    return b;
}

// How the study reader takes a seed.
enum class SeedRead {
    Whole,   // it loads to its end without a read error
    Cut,     // it loads as far as the file goes, marked as cut
    Refused, // the load fails
};

// One seed with its two expectations, which are separate: a file can be framed correctly and still
// be Refused, as the mesh seeds are, because the lie sits inside a chunk.
struct CorpusFile
{
    std::string name;
    std::string bytes;
    bool framed; // the framing validator walks it to its end
    SeedRead read;
};

// Named fixtures: the seed corpus of the fuzz target.
inline std::vector<CorpusFile> StudyReaderCorpus()
{
    std::vector<CorpusFile> files;
    // The defaults describe a well-formed file, so a seed that is damaged has to say so. The bytes
    // are copied out of the builder, which lets callers pass a temporary one.
    auto add = [&files](const std::string& name, const StudyFileBuilder& b, SeedRead read = SeedRead::Whole,
                        bool framed = true) {
        files.push_back({name, b.Str(), framed, read});
    };

    add("header_only.qzt", StudyFileBuilder());
    add("header_q7s_version_0.qzt", StudyFileBuilder(StudyHeader({0x51, 0x37, 0x53}, 0)));
    add("header_qzt2_version_7.qzt", StudyFileBuilder(StudyHeader({0x51, 0x5A, 0x05}, 7)));
    add("small_study.qzt", SmallStudy());

    StudyFileBuilder models;
    for (const char32_t* name : {U"First", U"Second", U"Third"}) {
        ObjectFixture object;
        object.faces = QuadFaces();
        object.vertices = QuadVertices();
        models.Chunk(0x1872, NextGeometryPayload(0x1872, name, U"", 0)).Chunk(0x311, object.Payload());
    }
    add("three_models.qzt", models);

    StudyFileBuilder forms;
    for (uint32_t id : {0x300u, 0x310u, 0x311u, 0x312u, 0x1650u}) {
        ObjectFixture object;
        object.id = id;
        // Takes the last hex digit of the id: 0x311 gives 0xC00 and 0x312 gives 0xD00, while
        // 0x300, 0x310 and 0x1650 all end in 0 and share 0xB00. The codes are therefore not unique
        // within this file.
        object.typeCode = static_cast<int32_t>(0x100 * (id & 0xF) + 0xB00);
        forms.Chunk(id, object.Payload());
    }
    add("objects_of_every_form.qzt", forms);

    StudyFileBuilder groups;
    for (uint32_t id : {0x301u, 0x320u, 0x321u, 0x322u, 0x323u, 0x324u}) {
        GroupFixture group;
        group.id = id;
        // Reusing the id as the identifier keeps the six groups of this file distinct from each
        // other.
        group.groupIdentifier = static_cast<int32_t>(id);
        groups.Chunk(id, group.Payload());
    }
    add("groups_of_every_version.qzt", groups);

    StudyFileBuilder geometry;
    geometry.Chunk(0x302, GeometryPayload(0x302, 4))
        .Chunk(0x302, GeometryPayload(0x302, 10))
        .Chunk(0x302, GeometryPayload(0x302, 18))
        .Chunk(0x303, GeometryPayload(0x303, 19));
    add("geometry_lengths.qzt", geometry);

    StudyFileBuilder personal;
    for (uint32_t id : {0x1880u, 0x1881u, 0x1882u}) {
        PersonalFixture p;
        p.id = id;
        personal.Chunk(id, p.Payload());
    }
    add("personal_information.qzt", personal);

    const std::u32string tooth = U"Model \U0001F9B7";
    const TaggedPayload beyond = NextGeometryPayload(0x1872, tooth, U"", 1);
    StudyFileBuilder beyondPlane;
    // The explicit length takes plain bytes, hence Bytes(). The stored length points 4 bytes into
    // the 0x202 chunk that follows, and the seed is still expected to load whole, so the reader
    // has to find the true end of the text.
    beyondPlane.Chunk(0x1872, static_cast<uint32_t>(beyond.Size() + 4), beyond.Bytes())
        .Chunk(0x202, ByteBuilder().U32(0));
    add("model_name_beyond_bmp.qzt", beyondPlane);

    add("object_guide_macro_chunks.qzt", ObjectGuideMacroChunks());
    // The arch, contour, appliance, jaw-motion and card chunks in their written forms.
    StudyFileBuilder families;
    families.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0)).Chunk(0x311, ObjectFixture().Payload());
    {
        // Shared filler for the payloads below. It must be at least as long as the longest slice,
        // 3854 bytes for 0x1B13, because substr shortens a slice that runs past the end without
        // any error.
        const std::string zeros(4096, '\0');
        ByteBuilder arch;
        arch.U32(2).U8(1).F32(0.5f).F32(0.25f).Point(1, 1, 1).Point(0, -20, 0).Point(0, 0, 5).U8(1).F32(2).U32(1);
        for (int i = 0; i < 16; ++i) {
            arch.F32(static_cast<float>(i));
        }
        families.Chunk(0x900, ByteBuilder().U32(3).U32(1).Point(1, 2, 3).I32(0x10000).I32(0).U32(3).U8(1))
            .Chunk(0x1021, ByteBuilder().U32(5).Raw(zeros.substr(0, 539)))
            .Chunk(0x1800, ByteBuilder().U32(5).F32(0.5f).F32(-0.5f))
            .Chunk(0x1D60, ByteBuilder().U32(5).Raw(zeros.substr(0, 539)).U32(1).U8(1).U8(1).F32(30).F32(0))
            .Chunk(0x630, arch)
            .Chunk(0x640, arch)
            .Chunk(0xD00, ByteBuilder().Point(1, 2, 3))
            .Chunk(0xD10, ByteBuilder())
            .Chunk(0xD20, ByteBuilder().U8(2).Point(4, 5, 6))
            .Chunk(0xD30, ByteBuilder().Raw(zeros.substr(0, 384)))
            .Chunk(0x1810, ByteBuilder().U8(1).U8(0))
            .Chunk(0x1B41, ByteBuilder().Raw(zeros.substr(0, 32)))
            .Chunk(0x2100, ByteBuilder().U32(1).Point(1, 1, 1).Raw(zeros.substr(0, 192)))
            .Chunk(0x2000, ByteBuilder().Raw(zeros.substr(0, 196)))
            .Chunk(0x2511, ByteBuilder().I32(0))
            .Chunk(0x2506, ByteBuilder().U8(0).U8(1).I32(-1).Raw(zeros.substr(0, 16)).F32(1).I32(100).I32(0).U8(0).U8(0))
            .Chunk(0x1B13, ByteBuilder().Raw(zeros.substr(0, 3854)))
            .Chunk(0x1B14, ByteBuilder().U8(1).U8(0));
    }
    // Jaw motion with a text beyond the plane: its length counts that character twice.
    const ByteBuilder motion =
        ByteBuilder().WString(U"Zahn \U0001F9B7").Raw(std::string(28 + 108, '\0')).U32(1).U32(1).Raw(std::string(76, '\0'));
    families.Chunk(0x1000, static_cast<uint32_t>(motion.Size() + 4), motion);
    add("arch_appliance_card_chunks.qzt", families);
    // The model's own chunks in written form: values, matrix sets, planes, pictures, files,
    // notes and object lists, with texts beyond the plane.
    StudyFileBuilder values;
    const std::u32string emoji = U"\U0001F9B7";
    // The identity with a 5 in element 12, so a matrix that was mixed up with IdentityMatrix()
    // shows in a single value.
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    ByteBuilder picked;
    for (int i = 0; i < 3; ++i) {
        picked.Point(1, 2, 3).I32(0x10000).I32(i).U8(1);
    }
    // Order and widths matter here, as nothing separates the parts: six 32-bit values, six single
    // bytes, then six and twelve more 32-bit values, 102 bytes in all. The last twelve start with
    // 3, 2, 0, 5, 4, 1, an ordering of 0 to 5, followed by zeros.
    ByteBuilder layout;
    for (uint32_t v : {0u, 1u, 2u, 0u, 0u, 0u}) {
        layout.U32(v);
    }
    layout.Raw({255, 255, 1, 255, 255, 255}).U32(255).U32(0).U32(1).U32(0).U32(0).U32(0);
    for (uint32_t v : {3u, 2u, 0u, 5u, 4u, 1u, 0u, 0u, 0u, 0u, 0u, 0u}) {
        layout.U32(v);
    }
    // Each ChunkBeyondPlane payload in this chain holds the emoji exactly once, which its fixed 4
    // extra bytes require. The sizes in front of raw data are typed by hand and must follow it: 4
    // for "JPEG" and "%PDF", 2 for the two bytes of 0x610.
    values.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0))
        .Chunk(0x311, ObjectFixture().Payload())
        .Chunk(0x340, ByteBuilder().I32(0x10000).U8(1).Matrix(shift).U8(0))
        .Chunk(0xE20, ByteBuilder().I32(0x10000).U8(1).F32(1.5f).U32(2).Point(0, 0, 0).Point(1, 1, 1))
        .Chunk(0xE31, ByteBuilder().I32(0x10000).U8(1).U8(0))
        .Chunk(0x350, ByteBuilder().I32(0x10000).U32(2).I32(1).Matrix(IdentityMatrix()).I32(2).Matrix(shift))
        .ChunkBeyondPlane(0x623, ByteBuilder().U8(3).U32(0xFF00FF00).WString(U"Note " + emoji).U8(1)
                                                   .Point(0.5f, 0.5f, 0).U32(2024).U32(5).U32(6).U32(7).U32(8).U32(9)
                                                   .WString(U"Head"))
        .Chunk(0x303, GeometryPayload(0x303))
        .Chunk(0x4C0, ByteBuilder().I32(0).I32(-1).I32(-1).I32(-1).Matrix(shift).Matrix(IdentityMatrix())
                          .Matrix(IdentityMatrix()).Matrix(IdentityMatrix()))
        .Chunk(0x1A00, ByteBuilder().F32(1).F32(2))
        .Chunk(0x1B00, ByteBuilder().String8("0123456789ABCDEF0123456789ABCDEF").String8("").String8("")
                           .String8("FEDCBA9876543210FEDCBA9876543210").String8("").String8(""))
        .ChunkBeyondPlane(0x4D0, ByteBuilder().U32(2).I32(1).I32(2).I32(1).WString(U"Start " + emoji)
                                                        .I32(2).WString(U"Manual"))
        .ChunkBeyondPlane(0x511, ByteBuilder().U32(2).WString(U"Plane " + emoji).Raw(picked).U8(1)
                                                      .U32(0xFFFFFFFF).U8(1).U8(0).U8(0))
        .Chunk(0x700, ByteBuilder().Point(1, 2, 3).I32(0x10000).I32(4))
        .Chunk(0x710, ByteBuilder())
        .Chunk(0x720, ByteBuilder())
        .Chunk(0x800, ByteBuilder().Raw(std::string(13, '\x01')))
        .Chunk(0x604, ByteBuilder().WString(U"p").WString(U"").I32(-1).U32(4).Raw("JPEG").U8(1).U8(0).U8(1).U32(1)
                          .U32(2).U32(2020))
        .Chunk(0x610, ByteBuilder().WString(U"file.txt").U32(2).Raw({0xBE, 0xBD}))
        .Chunk(0x960, ByteBuilder().U32(5))
        .Chunk(0xA00, ByteBuilder().U8(1).U8(0).U8(1).Point(1, 2, 3).Point(0, 90, 0))
        .ChunkBeyondPlane(0xA10, ByteBuilder().WString(U"Notes " + emoji))
        .Chunk(0xB00, ByteBuilder().U32(3).Raw(std::string(16, '\x5A')))
        .Chunk(0xE00, ByteBuilder().WString(U"ref"))
        .Chunk(0xE10, ByteBuilder().U32(42))
        .Chunk(0x1011, layout)
        .Chunk(0x1600, ByteBuilder().U32(2).U8(1))
        .Chunk(0x1850, ByteBuilder().U32(4))
        .Chunk(0x1860, ByteBuilder().U8(1).Point(1, 1, 1).Point(2, 2, 2))
        .Chunk(0x1900, ByteBuilder().WString(U"Befund").WString(U"pdf").U32(4).Raw("%PDF"))
        .Chunk(0x2400, ByteBuilder().U32(1).I32(0x10000).U8(1))
        .Chunk(0x2501, ByteBuilder().U32(1).I32(0x10000).I32(1))
        .Chunk(0x1890, ByteBuilder().U32(1));
    add("model_value_chunks.qzt", values);

    // The measurement chunks of every version: a custom plane, then every kind of the
    // list and of the tooth-measurement map, names beyond the plane.
    StudyFileBuilder measurements;
    measurements.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0)).Chunk(0x311, ObjectFixture().Payload());
    {
        // Appends to the builder it is given, so fields already in it end up in front of the name.
        // The return type is deduced as a value, so callers get a copy, and what they chain on
        // afterwards goes into that copy and not into their own builder.
        const auto body = [](ByteBuilder& b, const std::u32string& name, int points, bool unavailable) {
            b.WString(name);
            for (int i = 0; i < points; ++i) {
                b.Point(1.0f + i, 2, 3).I32(0x10000).I32(i).U8(1);
            }
            b.U8(1);
            if (unavailable) {
                b.U8(0);
            }
            return b.U32(0xFF00FF00);
        };
        const auto chunk = [&](uint32_t id, const ByteBuilder& payload, int beyond) {
            measurements.Chunk(id, static_cast<uint32_t>(payload.Size() + 4 * beyond), payload);
        };
        const std::u32string name = U"Ma\u00DF \U0001F9B7";
        ByteBuilder plane;
        plane.U32(2).WString(U"P");
        for (int i = 0; i < 3; ++i) {
            plane.Point(0, 0, static_cast<float>(i)).I32(0x10000).I32(i).U8(1);
        }
        measurements.Chunk(0x511, plane.U8(1).U32(0xFFFFFFFF).U8(0).U8(0).U8(1));
        ByteBuilder b;
        chunk(0x410, body(b, name, 2, true), 1);
        for (uint32_t id : {0x420u, 0x460u, 0x470u}) {
            ByteBuilder three;
            chunk(id, body(three, name, 3, true), 1);
        }
        ByteBuilder toPlane;
        toPlane.I32(0);
        chunk(0x430, body(toPlane, name, 1, true).F64(0).F64(0).F64(1).F64(-2), 1);
        ByteBuilder planes;
        // After the name and flags come two groups of an index and four doubles: 0 with 1, 0, 0, 0
        // and then -1 with 0, 1, 0, 3.
        planes.WString(name).U8(1).U8(0).U32(0).I32(0).F64(1).F64(0).F64(0).F64(0).I32(-1).F64(0).F64(1).F64(0).F64(3);
        chunk(0x480, planes, 1);
        for (uint32_t id : {0x490u, 0x4A0u}) {
            ByteBuilder list;
            list.WString(name).I32(3);
            for (int i = 0; i < 3; ++i) {
                list.Point(1, 2, static_cast<float>(i)).I32(0x10000).I32(i).U8(1);
            }
            chunk(id, list.U8(1).U8(0).U32(0).U8(1), 1);
        }
        ByteBuilder reference;
        chunk(0x4B0, body(reference, name, 1, true), 1);
        ByteBuilder tooth;
        // The number is written while the argument is evaluated, before body runs, which places it
        // ahead of the name. The same holds for the 20 of 0x1B20 and the pair 52, 50 of 0x450.
        chunk(0x440, body(tooth.U32(5), name, 2, true), 1);
        ByteBuilder line;
        chunk(0x1B20, body(line.U32(20), name, 3, true), 1);
        ByteBuilder ptp;
        chunk(0x450, body(ptp.U32(52).U32(50), name, 1, true), 1);
        ByteBuilder oldBody;
        // This form has a 16-bit count and narrow characters for its name. The body is built with
        // an empty name, whose four-byte count is cut off by substr(4), and without the extra flag
        // byte that the other calls ask for.
        measurements.Chunk(0x400, ByteBuilder().U16(3).Raw("alt").Raw(body(oldBody, U"", 2, false).Str().substr(4)));
    }
    add("measurement_chunks.qzt", measurements);

    // The volume, implant, cephalometry and interview chunks in written form, with texts
    // beyond the plane.
    StudyFileBuilder records;
    {
        ByteBuilder parameters;
        for (int i = 0; i < 4; ++i) {
            parameters.Point(static_cast<float>(i), 0, 0);
        }
        parameters.F32(1).U32(7).F32(0).F32(20).I32(0).I32(0).I32(1).I32(1).I32(0).I32(0);
        for (int jaw = 0; jaw < 2; ++jaw) {
            parameters.Point(1, 1, 1).Point(2, 2, 2).U32(2).Point(0, 0, 0).Point(1, 0, 0).U32(1);
            parameters.Point(1, 2, 3).Point(4, 5, 6).U32(11).F32(8).F32(1);
        }
        for (int i = 0; i < 8; ++i) {
            parameters.Point(0, 0, static_cast<float>(i));
        }
        ByteBuilder implant = ByteBuilder().WString(U"Implant").U8(1).U32(0xFF0000FF).Matrix(IdentityMatrix());
        implant.Point(1, 2, 3).U8(1).U32(5).U8(0).I32(36).WString(U"Producer").WString(U"Line").WString(U"D");
        implant.U32(0x00FF00).F64(0.5).U32(2);
        // The layers below state the uncompressed size as the literal 64, so it has to change
        // together with this length.
        const std::string mesh = Zlib(std::string(64, 'm'));
        for (uint32_t key : {0u, 9u}) {
            implant.U32(key).U32(1).F64(0.25).U32(2).F64(3).F64(3).U32(1).F64(2).F64(45).F64(9).U8(1).F64(7.5);
            // Key 9 carries five more bytes in front of the layer name than key 0. Having both in
            // one implant makes a reader choose the layout per entry.
            if (key == 9) {
                implant.I32(3).U8(1);
            }
            implant.WString(U"layer.stl").U32(64).U32(static_cast<uint32_t>(mesh.size())).Raw(mesh);
        }
        ByteBuilder point = ByteBuilder().I32(1).WString(U"N " + emoji).WString(U"N").U32(0).U32(0).U32(0);
        point.Point(1, 2, 0).U8(1).I32(-1).I32(-1).I32(0).WString(U"").U32(0).U32(255).U32(0).F32(0).U8(0);
        // Mostly zeros and empty texts, but each empty text still writes its four-byte count.
        // Leaving one out would shift all the fields behind it.
        ByteBuilder doctor = ByteBuilder().WString(U"Doctor").U32(1).U32(2).U32(2003).U32(0).U32(0).WString(U"");
        doctor.Raw(std::string(128, '\0'));
        for (int i = 0; i < 4; ++i) {
            doctor.U32(0).WString(U"");
        }
        doctor.U32(0).U32(0).WString(U"").U32(0).U32(0).U32(0).U32(0).WString(U"").U32(0).WString(U"");
        doctor.WString(U"").WString(U"").U32(0).WString(U"").U32(0).WString(U"").U32(1).U32(0);
        doctor.Raw(std::string(128, '\0')).U32(0).U32(0).U32(0).U32(1).WString(U"").U32(6).U32(7).U32(2003);
        doctor.Raw(std::string(256, '\0'));
        // 0x203 and 0x205 hold bare characters with no count of their own, so the chunk length is
        // what tells where they end; 0x204 is the same idea with nothing in it.
        records.Chunk(0x200, ByteBuilder().F32(0.25f).F32(0.5f).F32(0.125f))
            .Chunk(0x210, ByteBuilder().U16(1).U16(2000).U16(3).U16(3000))
            .Chunk(0x1D00, parameters)
            .Chunk(0x203, ByteBuilder().Raw("Ann"))
            .Chunk(0x204, ByteBuilder())
            .Chunk(0x205, ByteBuilder().Raw("1980.02.03"))
            .Chunk(0x209, ByteBuilder().String8("a").String8("CT").String8(""))
            .ChunkBeyondPlane(0x1C10, ByteBuilder().U32(1).WString(U"IM " + emoji))
            .Chunk(0x202, ByteBuilder().U32(0))
            .Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0))
            .Chunk(0x311, ObjectFixture().Payload())
            .Chunk(0x303, GeometryPayload(0x303))
            .Chunk(0x604, ByteBuilder().WString(U"ceph").WString(U"").I32(-1).U32(4).Raw("JPEG").U8(1).U8(0).U8(1)
                              .U32(1).U32(2).U32(2020))
            .Chunk(0xF09, implant)
            .ChunkBeyondPlane(0x1101, ByteBuilder().U32(0).WString(U"Ceph " + emoji).I32(1).U8(1))
            .ChunkBeyondPlane(0x1202, point)
            .Chunk(0x1301, ByteBuilder().I32(1).WString(U"L").WString(U"").I32(0).I32(1).U32(0).U32(255).U32(0).I32(0)
                               .U8(0).U8(1))
            .Chunk(0x1401, ByteBuilder().I32(1).WString(U"F").WString(U"").I32(2).F32(82).F32(3).I32(0).I32(1).I32(2)
                               .U8(1).I32(0))
            .Chunk(0x1500, ByteBuilder().U32(4).Raw("JPEG"))
            .Chunk(0x1551, ByteBuilder().U32(1).U32(0).U32(0).Point(1, 2, 3).Point(0, 0, 0).Matrix(IdentityMatrix()))
            .Chunk(0x1560, ByteBuilder().U8(1).Point(1, 2, 3).U8(0).Point(4, 5, 6).WString(U"help"))
            .ChunkBeyondPlane(0x2504, ByteBuilder().U32(1).U32(0).WString(U"Class II " + emoji))
            .Chunk(0x1890, ByteBuilder().U32(0))
            .ChunkBeyondPlane(0x1B32, ByteBuilder().WString(U"I " + emoji).U32(1).U32(2).U32(2020).U32(1).U32(1)
                                          .WString(U"q").WString(U"t").WString(U"a"))
            .Chunk(0x1B53, doctor)
            .Chunk(0x1D51, ByteBuilder().WString(U"D").WString(U"").U32(9).U32(8).U32(2007).Raw(std::string(356, '\0')));
    }
    add("volume_implant_cephalometry_interview_chunks.qzt", records);

    // Tooth contours of both later forms, the study text record, the aligner step matrices
    // and both distance tables, each with content.
    StudyFileBuilder setup;
    {
        const auto contour = [](uint32_t tooth, float x) {
            ByteBuilder b;
            // The 3 has to match the points written by the loop, whose x runs from x to x + 2. The
            // builder is local, and the deduced return type hands back a copy of it.
            b.U32(tooth).U32(3);
            for (int i = 0; i < 3; ++i) {
                b.Point(x + i, 1, 2).I32(0xB00).I32(i);
            }
            return b.U32(0).U8(1);
        };
        ByteBuilder matrices;
        // The tooth character is written directly in the source, so the compiler must read this
        // file as UTF-8. Read otherwise, it would become several characters and the 4 extra bytes
        // of ChunkBeyondPlane would no longer fit.
        matrices.U32(2).I32(1).WString(U"eins").I32(2).WString(U"zwei 🦷");
        matrices.U32(1).I32(7).WString(U"unten");
        matrices.U32(2).U32(1).U32(0).U32(4).U32(5);
        // Two sets, each with its count in front: 0xB00 has matrices for 1 and 3, 0x10000 has one
        // for 2. Neither covers all the numbers, so a reader cannot take the position in the list
        // for the number.
        matrices.U32(2).I32(0xB00).U32(2).I32(1).Matrix(IdentityMatrix()).I32(3).Matrix(shift);
        matrices.I32(0x10000).U32(1).I32(2).Matrix(shift);
        const auto distances = [](float d) {
            ByteBuilder b;
            // Holds the pair in both directions with opposite signs: distances(0.25f) stores 0.25
            // from 0xB00 to 0x1500 and -0.25 back, so swapping the two identifiers shows in the
            // sign.
            b.U32(2).U32(2).U32(3).I32(0xB00).I32(0x1500).F32(d).I32(0x1500).I32(0xB00).F32(-d);
            return b.U32(0).U32(8);
        };
        ByteBuilder record;
        // Six texts, the third empty. Just the last one leaves the plane, since the first letter
        // of the fourth lies inside it, so one allowance of 4 is enough.
        for (const char32_t* text : {U"Dr. A", U"Klinik", U"", U"Überweisung", U"x", U"Notiz 🦷"}) {
            record.WString(text);
        }
        record.U32(2024).U32(2).U32(29).U32(13).U32(45).U32(10);
        setup.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0))
            .Chunk(0x311, ObjectFixture().Payload())
            .Chunk(0x1700, contour(4, 1))
            .Chunk(0x1750, contour(9, 5))
            .Chunk(0x1750, contour(40, 2)) // no such tooth index: skipped
            .ChunkBeyondPlane(0x2300, matrices)
            .Chunk(0x2450, distances(0.25f))
            .Chunk(0x2500, distances(-1.5f))
            .ChunkBeyondPlane(0x1B70, record);
    }
    add("contour_setup_text_chunks.qzt", setup);

    StudyFileBuilder pastChunk;
    // The chunk is 8 bytes long and holds a count of 1000 with a single character. Following the
    // count runs through the 0x202 chunk behind it and off the end of the file, hence Cut and not
    // framed.
    pastChunk.Chunk(0x1872, NextGeometryPayload(0x1872, U"Upper", U"", 0))
        .Chunk(0xA10, 8, ByteBuilder().U32(1000).U32(0x41))
        .Chunk(0x202, ByteBuilder().U32(1));
    add("kept_text_past_its_chunk.qzt", pastChunk, SeedRead::Cut, false);

    StudyFileBuilder unknown;
    unknown.Chunk(0x7777, ByteBuilder(), CutInside::ReadsEnd)
        .Chunk(0x100, ByteBuilder().U32(1).U32(2), CutInside::ReadsEnd)
        .Chunk(0x202, ByteBuilder().U32(2));
    add("unknown_chunks.qzt", unknown, SeedRead::Refused); // 0x100 ends before its bit depth

    ObjectFixture liar;
    // The identifier and length around the mesh stay correct, so this seed and the next three keep
    // framed at true and differ from a good file just in what the payload claims.
    liar.mesh.rawSize = 9999;
    add("mesh_raw_size_lies.qzt", StudyFileBuilder().Chunk(0x311, liar.Payload()), SeedRead::Refused);
    ObjectFixture badIndex;
    // Indices count from 0, so 3 asks for a fourth vertex.
    badIndex.faces = {{0, 1, 3, 0, 0}};
    add("mesh_index_out_of_range.qzt", StudyFileBuilder().Chunk(0x311, badIndex.Payload()), SeedRead::Refused);
    ObjectFixture huge;
    huge.mesh.compressedSize = 0xFFFFFFF0;
    add("mesh_compressed_size_beyond_file.qzt", StudyFileBuilder().Chunk(0x311, huge.Payload()), SeedRead::Refused);
    add("photo_size_beyond_chunk.qzt", HugePhotoStudy(), SeedRead::Refused);

    const StudyFileBuilder small = SmallStudy();
    StudyFileBuilder cut;
    // The new builder has its own header, so the copied one is skipped. Of the 30 bytes dropped,
    // 13 are the unknown chunk and the other 17 come off the end of the 0x324 payload, which is a
    // chunk the reader reads, so the load is refused.
    cut.Raw(small.Str().substr(4, small.Size() - 4 - 30));
    add("payload_cut.qzt", cut, SeedRead::Refused, false);
    StudyFileBuilder trailing;
    // Two bytes are less than an identifier and read as the end of a cut file. The next seed adds
    // a full identifier with no length, which is refused instead; OutcomeOfCut draws the same line
    // at 4 bytes.
    trailing.Raw(small.Str().substr(4)).Raw("\x01\x02");
    add("trailing_bytes.qzt", trailing, SeedRead::Cut, false);
    StudyFileBuilder missingLength;
    missingLength.Raw(small.Str().substr(4)).Raw(ByteBuilder().U32(0x202).Str());
    add("length_missing.qzt", missingLength, SeedRead::Refused, false);
    // The length reaches far past the file, but the identifier is unknown and the chunk is stepped
    // over, so the result is Cut and not Refused.
    add("chunk_length_beyond_file.qzt", StudyFileBuilder().Chunk(0x7777, 0xFFFFFFF0, ByteBuilder().U32(5)),
        SeedRead::Cut, false);
    return files;
}

// A study file whose two model sections read, then an object whose mesh lies:
// its read fails after it has made two models.
inline std::string BrokenAfterTwoModels()
{
    ObjectFixture broken;
    broken.mesh.rawSize = 1;
    StudyFileBuilder file;
    file.Chunk(0x1872, NextGeometryPayload(0x1872, U"One", U"", 0))
        .Chunk(0x1872, NextGeometryPayload(0x1872, U"Two", U"", 0))
        .Chunk(0x311, broken.Payload());
    // Returned by value because Str() refers into the local builder, which is gone after the
    // return.
    return file.Str();
}

} // namespace StudyTest
