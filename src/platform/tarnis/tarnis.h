#pragma once

// The outside wire library Tarnis: plain C calls that the program links at
// load time. It answers one example wire library of its own: wires of the
// upper (Maxilla) and lower (Mandible) jaw, found by their ids (1 to 66),
// each a polyline from the patient's right to the left, in millimetres.
// Texts are never null ("" for an unknown library or wire).

#define MIROVA_TARNIS_API __attribute__((visibility("default")))

extern "C" {
MIROVA_TARNIS_API int GetNumberOfWiresLibrary();
MIROVA_TARNIS_API int GetTarnisID(int index);
MIROVA_TARNIS_API int GetMaxillaWiresSize(int lib);
MIROVA_TARNIS_API int GetMandibleWiresSize(int lib);
MIROVA_TARNIS_API int GetMaxillaWireID(int lib, int index);
MIROVA_TARNIS_API int GetMandibleWireID(int lib, int index);
MIROVA_TARNIS_API const char* GetMaxillaWireName(int lib, int wire);
MIROVA_TARNIS_API const char* GetMandibleWireName(int lib, int wire);
MIROVA_TARNIS_API int GetMaxillaWirePointsSize(int lib, int wire);
MIROVA_TARNIS_API int GetMandibleWirePointsSize(int lib, int wire);
MIROVA_TARNIS_API void GetMaxillaWirePoints(int lib, int wire, int k, float* x, float* y, float* z);
MIROVA_TARNIS_API void GetMandibleWirePoints(int lib, int wire, int k, float* x, float* y, float* z);
MIROVA_TARNIS_API bool GetAcceptWireByTarnis(int wire);
}
