// The fixture of the study file family tests: a folder of its own, files loaded and
// saved through the study (every saved file walked by the framing validator), and the
// log captured.
#pragma once

#include "studies/study.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfixtures.h"
#include "studyreaderfixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace StudyTest {

class StudyFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DocumentTest::ResetHistory();
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }

    std::unique_ptr<Vreo::Studies::Study> Load(const std::string& bytes, bool ok = true)
    {
        WriteBytes(Path("in.qzt"), bytes);
        return LoadFile("in.qzt", ok);
    }
    std::unique_ptr<Vreo::Studies::Study> LoadFile(const QString& name, bool ok = true)
    {
        auto study = std::make_unique<Vreo::Studies::Study>(false);
        study->SetStudyFile(WPath(name), nullptr);
        EXPECT_EQ(ok, study->Load(nullptr, false, false));
        return study;
    }
    std::string Save(Vreo::Studies::Study& study, const QString& name)
    {
        study.SetSaveFile(WPath(name), nullptr, false);
        EXPECT_TRUE(study.Save());
        const std::string bytes = ReadBytes(Path(name));
        const FramingReport report = ValidateStudyFraming(bytes);
        EXPECT_TRUE(report.ok) << report.error;
        return bytes;
    }
    // The payloads of the chunks with the identifier, in file order.
    static std::vector<std::string> Payloads(const std::string& file, uint32_t id)
    {
        std::vector<std::string> payloads;
        for (const FramedChunk& chunk : ValidateStudyFraming(file).chunks) {
            if (chunk.id == id) {
                payloads.push_back(file.substr(chunk.offset + 8, chunk.size));
            }
        }
        return payloads;
    }

    // One model with no object, then the chunks.
    static std::string WithEmptyModel(const ByteBuilder& chunks) { return WithObjects({}, chunks); }
    // One model with objects of the type codes, then the chunks.
    static std::string WithObjects(std::initializer_list<int32_t> codes, const ByteBuilder& chunks)
    {
        StudyFileBuilder b;
        b.Chunk(0x1872, NextGeometryPayload(0x1872, U"M", U"", 0));
        for (int32_t code : codes) {
            ObjectFixture object;
            object.typeCode = code;
            b.Chunk(0x311, object.Payload());
        }
        return b.Str() + chunks.Str();
    }
    static std::string WithModel(const ByteBuilder& chunks) { return WithObjects({0x10000}, chunks); }

    QTemporaryDir m_dir;
    DocumentTest::LogCapture m_log;
};

} // namespace StudyTest
