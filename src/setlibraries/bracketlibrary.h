#pragma once

// The operations of a bracket set, in the order of their slots. Selectors:
// tooth (a ToothIndex, quadrant * 8 + tooth - 1) and torque variant.

#include <string>

namespace SetLibraries {

class BracketLibrary
{
public:
    std::string Name;

    virtual void OGLR(int tooth, int torque) = 0;
    virtual int GetNOCP(int tooth, int torque) = 0;
    virtual void GetCP(int tooth, int torque, int index, float* x, float* y, float* z) = 0;
    virtual bool AlwaysTrue(int, int, int, int) = 0;
    virtual int GetNOBP(int tooth, int torque) = 0;
    virtual void GetBP(int tooth, int torque, int index, float* x, float* y, float* z) = 0;
    virtual int GetNOJP(int tooth, int torque) = 0;
    virtual void GetJP(int tooth, int torque, int index, float* x, float* y, float* z) = 0;
    virtual int GetNOJF(int tooth, int torque) = 0;
    virtual void GetJF(int tooth, int torque, int index, int* a, int* b, int* c) = 0;
    virtual bool IsBracketAvalible(int tooth, int torque) = 0;
    virtual int GetNumberOfAvalibleTorks(int tooth) = 0;
    virtual const char* GetNameOfTork(int tooth, int torque) = 0;
    virtual const char* GetCatalogNr(int tooth, int torque) = 0;
    virtual float GetDistansToEdge(int tooth, int torque) = 0;
    virtual void GetBF(int tooth, int torque, int index, int* a, int* b, int* c) = 0;
    virtual int GetNOBF(int tooth, int torque) = 0;
    virtual const char* GetCatalogNrAdditonalInfo(int tooth, int torque) = 0;

protected:
    // Not deleted through this class: the library deletes its own set class.
    ~BracketLibrary() = default;
};

} // namespace SetLibraries
