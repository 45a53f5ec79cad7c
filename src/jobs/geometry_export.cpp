// Geometry: the STL exports of the visible objects (the job lives in this library).
#include "geometry/geometry.h"

#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobexport.h"
#include "utils/log.h"

#include <QString>

#include <set>

namespace Vreo {
namespace Geometry {

// The job runs to its end here, so its success flag is final when it is read.
bool Geometry::ExportVisibleObjects(const std::wstring& path)
{
    GeometryJobExport job(this);
    job.SetParameters(path, 0, 0);
    job.Run(GetProgress(), L"Exporting model...");
    return job.Succeeded();
}

// Differs from the plain export only in the two numbers given to the job.
bool Geometry::ExportToUploadSTL(const std::wstring& path)
{
    GeometryJobExport job(this);
    job.SetParameters(path, 3, 1);
    job.Run(GetProgress(), L"Exporting model...");
    return job.Succeeded();
}

// Gives one file name per input name, in the same order, so callers can match them by index. Names
// are compared in lower case because some file systems ignore case: "A/B" and "a_b" become
// "A_B.stl" and "a_b (2).stl".
std::vector<std::wstring> Geometry::ExportFileNames(const std::vector<std::wstring>& names)
{
    static const std::wstring kForbidden = L"/\\:*?\"<>|";
    std::vector<std::wstring> files;
    std::set<std::wstring> taken;
    for (const std::wstring& name : names) {
        std::wstring base;
        for (wchar_t c : name)
            base += (kForbidden.find(c) != std::wstring::npos || c < 32 || c == 127) ? L'_' : c;
        // An empty name becomes "_" and ".." becomes "__", since a name of dots alone can mean a
        // folder.
        if (base.find_first_not_of(L'.') == std::wstring::npos)
            base = std::wstring(base.empty() ? 1 : base.size(), L'_');
        std::wstring candidate = base;
        for (int n = 2; taken.count(QString::fromStdWString(candidate).toLower().toStdWString()) != 0; ++n)
            candidate = base + L" (" + std::to_wstring(n) + L")";
        taken.insert(QString::fromStdWString(candidate).toLower().toStdWString());
        files.push_back(candidate + L".stl");
    }
    return files;
}

bool Geometry::ExportVisibleObjectsSeperately(const std::wstring& folder)
{
    std::vector<GeometryObject*> visible;
    std::vector<std::wstring> names;
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->IsVisible()) {
            visible.push_back(object);
            names.push_back(object->GetName());
        }
    }
    const std::vector<std::wstring> files = ExportFileNames(names);
    bool written = true;
    for (size_t i = 0; i < visible.size(); ++i) {
        // The folder is joined as it is, so it must already end with a separator.
        const std::wstring path = folder + files[i];
        Log("Geometry::ExportVisibleObjectsSeperately %ls", path.c_str());
        // One failed file does not stop the others; the result is true only if all were written,
        // and also when nothing is visible.
        if (!visible[i]->SaveAsSTL(path))
            written = false;
    }
    return written;
}

} // namespace Geometry
} // namespace Vreo
