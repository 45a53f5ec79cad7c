// The eleven model analyses: construction and their first tooth-measurement keys.
#include "measurements/boltonanalyse.h"
#include "measurements/tonnanalyse.h"
#include "measurements/anterioanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/teethheightsanalyse.h"
#include "measurements/symetryanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/rusiananalyse.h"

namespace Vreo {
namespace Measurements {

// Like the other constructors here, this only hands the owner to the base, which stores the
// pointer without owning it. What GetOwner returns is therefore usable only while the document
// lives.
BoltonAnalyse::BoltonAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t BoltonAnalyse::GetKindConstant() const
{
    // A fixed number that does not depend on the owner, so it can be read as soon as the analysis
    // exists.
    return 6;
}

TonnAnalyse::TonnAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t TonnAnalyse::GetKindConstant() const
{
    // The Pont, Popovith and Korkhaus analyses return 1 as well, so this key cannot serve to tell
    // one analysis from another.
    return 1;
}

AnterioAnalyse::AnterioAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t AnterioAnalyse::GetKindConstant() const
{
    // Differs from the 5 of the Lundstrom analysis and the 6 of the Bolton analysis; the three
    // start at neighbouring keys.
    return 4;
}

LundstromAnalyse::LundstromAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t LundstromAnalyse::GetKindConstant() const
{
    return 5;
}

PontAnalyse::PontAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t PontAnalyse::GetKindConstant() const
{
    return 1;
}

PopovithAnalyse::PopovithAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t PopovithAnalyse::GetKindConstant() const
{
    return 1;
}

KorkhausAnalyse::KorkhausAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t KorkhausAnalyse::GetKindConstant() const
{
    return 1;
}

TeethHeightsAnalyse::TeethHeightsAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t TeethHeightsAnalyse::GetKindConstant() const
{
    return 82;
}

SymetryAnalyse::SymetryAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t SymetryAnalyse::GetKindConstant() const
{
    // Zero is the lowest key returned here, so callers must not take it to mean that there is no
    // analysis.
    return 0;
}

PARIndexAnalyse::PARIndexAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t PARIndexAnalyse::GetKindConstant() const
{
    return 54;
}

RusianAnalyse::RusianAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

int32_t RusianAnalyse::GetKindConstant() const
{
    // The highest first key of the eleven; the order of the classes here does not follow their
    // keys.
    return 108;
}

} // namespace Measurements
} // namespace Vreo
