#pragma once

#include "jobs/geometryjob.h"

#include <QString>

#include <cstdint>
#include <string>

class QDomDocument;
class QDomElement;

namespace Vreo {
namespace Geometry {

// Writes everything measured on one model state into one XML file for other
// programs: tooth, segment and arch measurements of both jaws, the analyses,
// the free measurements and macro programs, the occlusion contact statistics
// of every object, the brackets on the teeth and the cephalometric results.
// The occlusion contacts are recomputed first; the brackets are read from
// placed copies, so the model's brackets stay as they are. The file replaces
// the target only when complete; Succeeded() is false when it could not be
// written.
class GeometryJobXmlExport : public GeometryJob
{
public:
    explicit GeometryJobXmlExport(Geometry* owner);
    ~GeometryJobXmlExport() = default;

    void SetFileName(const std::wstring& fileName) { m_fileName = fileName; }
    void DoThreadJob() override;

    // Value (two decimals, the default locale without group separators) and
    // unit of the model's tooth measurement; empty unless it is complete.
    QString GetToothMeasurementValueText(int32_t index) const;
    QString GetToothMeasurementUnitText(int32_t index) const;

    // The document type name for a file name: characters that cannot be in an
    // XML name become "_", and a name that does not start with a letter or "_"
    // gets a leading "_".
    static QString DocumentTypeName(const QString& fileName);

    static constexpr int32_t kNoHeight = 99999;

private:
    void WriteToothEntry(QDomDocument& document, QDomElement& parent, const QString& elementName,
                         const QString& entryName, int32_t valueIndex, int32_t heightIndex) const;
    void WriteBolton(QDomDocument& document, QDomElement& parent) const;
    void WriteLundstrom(QDomDocument& document, QDomElement& parent) const;
    void WriteTonn(QDomDocument& document, QDomElement& parent) const;
    void WritePopovith(QDomDocument& document, QDomElement& parent) const;
    void WritePont(QDomDocument& document, QDomElement& parent) const;
    void WriteKorkhaus(QDomDocument& document, QDomElement& parent) const;
    void WritePARIndex(QDomDocument& document, QDomElement& parent) const;
    void WriteFreeMeasurements(QDomDocument& document, QDomElement& parent) const;
    void WriteMeasurementsPrograms(QDomDocument& document, QDomElement& parent) const;
    void WriteOcclusion(QDomDocument& document, QDomElement& parent) const;
    void WriteBrackets(QDomDocument& document, QDomElement& parent) const;
    void WriteCephalometries(QDomDocument& document, QDomElement& parent) const;

    std::wstring m_fileName;
};

// The unit of a cephalometric function kind: "deg" for 4, 5 and 10, "%" for
// 8, empty for 7, "none" for 11 and kinds outside 1 to 12, else "mm".
QString GetCephalometryUnitText(int32_t kind);

} // namespace Geometry
} // namespace Vreo
