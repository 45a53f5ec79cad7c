#include "platform/tarnis/tarnis.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kLibraryId = 1;
constexpr int kPoints = 33;

struct Wire
{
    int id;
    std::string name;
    float halfWidth; // mm from the midline to the last molar
    float depth;     // mm from the incisors back to the last molar
    float flatness;  // 0 parabolic .. 1 square front
};

struct Jaw
{
    std::vector<Wire> wires;
};

// Upper wires take ids 1 to 33, lower wires 34 to 66; a third of each sits
// on brackets.
const Jaw& Upper()
{
    static const Jaw jaw{{{1, "Ovoid upper small", 24.0f, 26.0f, 0.3f},
                          {2, "Ovoid upper medium", 26.0f, 28.0f, 0.3f},
                          {3, "Ovoid upper large", 28.0f, 30.0f, 0.3f},
                          {13, "Tapered upper", 25.0f, 30.0f, 0.0f},
                          {21, "Square upper", 27.0f, 26.0f, 0.7f}}};
    return jaw;
}

const Jaw& Lower()
{
    static const Jaw jaw{{{34, "Ovoid lower small", 21.0f, 22.0f, 0.3f},
                          {35, "Ovoid lower medium", 23.0f, 24.0f, 0.3f},
                          {46, "Tapered lower", 22.0f, 25.0f, 0.0f},
                          {52, "Square lower", 24.0f, 22.0f, 0.7f}}};
    return jaw;
}

const Jaw* JawOf(int lib, bool upper)
{
    if (lib != kLibraryId) {
        return nullptr;
    }
    return upper ? &Upper() : &Lower();
}

const Wire* Find(int lib, bool upper, int id)
{
    if (const Jaw* jaw = JawOf(lib, upper)) {
        for (const Wire& w : jaw->wires) {
            if (w.id == id) {
                return &w;
            }
        }
    }
    return nullptr;
}

int Size(int lib, bool upper)
{
    const Jaw* jaw = JawOf(lib, upper);
    return jaw != nullptr ? static_cast<int>(jaw->wires.size()) : 0;
}

int IdAt(int lib, bool upper, int index)
{
    const Jaw* jaw = JawOf(lib, upper);
    if (jaw == nullptr || index < 0 || static_cast<std::size_t>(index) >= jaw->wires.size()) {
        return -1;
    }
    return jaw->wires[static_cast<std::size_t>(index)].id;
}

const char* Name(int lib, bool upper, int id)
{
    const Wire* w = Find(lib, upper, id);
    return w != nullptr ? w->name.c_str() : "";
}

int PointsSize(int lib, bool upper, int id) { return Find(lib, upper, id) != nullptr ? kPoints : 0; }

// Point k of the wire, from the patient's right end (x > 0) to the left: the
// front at y = 0, the incisors' side, the ends behind it at y = depth; the
// lower wires lie 2 mm lower.
void Point(int lib, bool upper, int id, int k, float* x, float* y, float* z)
{
    const Wire* w = Find(lib, upper, id);
    if (w == nullptr || k < 0 || k >= kPoints || x == nullptr || y == nullptr || z == nullptr) {
        return;
    }
    const double t = 1.0 - 2.0 * k / (kPoints - 1); // 1 .. -1
    const double u = std::fabs(t);
    const double parabola = u * u;
    const double square = std::pow(u, 4.0);
    *x = static_cast<float>(w->halfWidth * t);
    *y = static_cast<float>(w->depth * ((1.0 - w->flatness) * parabola + w->flatness * square));
    *z = upper ? 0.0f : -2.0f;
}

} // namespace

int GetNumberOfWiresLibrary() { return 1; }

int GetTarnisID(int index) { return index == 0 ? kLibraryId : -1; }

int GetMaxillaWiresSize(int lib) { return Size(lib, true); }

int GetMandibleWiresSize(int lib) { return Size(lib, false); }

int GetMaxillaWireID(int lib, int index) { return IdAt(lib, true, index); }

int GetMandibleWireID(int lib, int index) { return IdAt(lib, false, index); }

const char* GetMaxillaWireName(int lib, int wire) { return Name(lib, true, wire); }

const char* GetMandibleWireName(int lib, int wire) { return Name(lib, false, wire); }

int GetMaxillaWirePointsSize(int lib, int wire) { return PointsSize(lib, true, wire); }

int GetMandibleWirePointsSize(int lib, int wire) { return PointsSize(lib, false, wire); }

void GetMaxillaWirePoints(int lib, int wire, int k, float* x, float* y, float* z)
{
    Point(lib, true, wire, k, x, y, z);
}

void GetMandibleWirePoints(int lib, int wire, int k, float* x, float* y, float* z)
{
    Point(lib, false, wire, k, x, y, z);
}

bool GetAcceptWireByTarnis(int wire)
{
    // The ovoid wires of both jaws.
    return wire == 1 || wire == 2 || wire == 3 || wire == 34 || wire == 35;
}
