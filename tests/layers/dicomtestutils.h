/*
 * Lets the layer tests run DicomLoader on bytes held in memory and reach fixture files. The two
 * directory macros must be string literals, since they are joined with the rest of the path at
 * compile time.
 */
#pragma once

// Reading DICOM bytes and fixture files for the layer tests.

#include "layers/dicomloader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace LayersTest {

inline bool ReadBytes(Vreo::Layers::DicomLoader& loader, const std::vector<uint8_t>& bytes, bool headerOnly)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return loader.ReadDicomDevice(buffer, headerOnly);
}

inline std::wstring DataFile(const char* name) { return QString(MIROVA_LAYERS_DATA "/%1").arg(name).toStdWString(); }
inline std::wstring PydicomFile(const char* name)
{
    return QString(MIROVA_PYDICOM_FILES "/%1").arg(name).toStdWString();
}

inline std::vector<uint8_t> FileBytes(const std::wstring& name)
{
    QFile file(QString::fromStdWString(name));
    // A file that can't be opened gives an empty vector and no error, so a test should check for
    // that before indexing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

} // namespace LayersTest
