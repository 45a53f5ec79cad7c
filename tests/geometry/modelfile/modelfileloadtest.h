#pragma once

// The fixture of the model-file chunk tests: bytes written to a file of its own and loaded
// into a model, the log captured, no undo history left behind.

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace ModelFileTest {

class ModelFileLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { Vreo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    bool Load(Vreo::Geometry::Geometry& document, const std::string& bytes)
    {
        const QString path = m_dir.path() + QStringLiteral("/model.q7m");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        return document.LoadVREOFile(path.toStdWString(), nullptr, false);
    }

    QTemporaryDir m_dir;
    DocumentTest::LogCapture m_log;
};

} // namespace ModelFileTest
