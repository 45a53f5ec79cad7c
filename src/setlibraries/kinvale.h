#pragma once

// The operations of a motion appliance set, in the order of their slots.
// Selectors: length in millimetres, variation, side flag (non-zero: the
// patient's right), jaw flag (non-zero: upper); of a flag only the low byte counts.

#include <string>

namespace SetLibraries {

class Kinvale
{
public:
    std::string Name;

    virtual const char* GetCatalogNr(int length, int variation, int side, int jaw) = 0;
    virtual const char* GetCatalogNrAdditonalInfo(int length, int variation, int side, int jaw) = 0;
    virtual const char* GetMotionLengthName(int length, int variation, int side, int jaw) = 0;
    virtual int GetMotionLength(int length, int variation, int side, int jaw) = 0;
    virtual bool GetAvalibleMotion(int length, int variation, int side, int jaw) = 0;
    virtual int GetNumberOfAvalibleVariations(int length, int side, int jaw) = 0;
    virtual const char* GetNameOfVariation(int length, int variation, int side, int jaw) = 0;
    virtual int GetNumberOfCriticalPointsForHead(int length, int variation, int side, int jaw) = 0;
    virtual int GetNumberOfCriticalPointsForArm(int length, int variation, int side, int jaw) = 0;
    virtual void GetCriticalPointsForHeadAtIndex(int length, int variation, int side, int jaw, int index, float* x,
                                                 float* y, float* z) = 0;
    virtual void GetCriticalPointsForArmAtIndex(int length, int variation, int side, int jaw, int index, float* x,
                                                float* y, float* z) = 0;
    virtual int GetNumberOfVerticesForHead(int length, int variation, int side, int jaw) = 0;
    virtual int GetNumberOfVerticesForArm(int length, int variation, int side, int jaw) = 0;
    virtual void GetVerticeForHeadAtIndex(int length, int variation, int side, int jaw, int index, float* x,
                                          float* y, float* z) = 0;
    virtual void GetVerticeForArmAtIndex(int length, int variation, int side, int jaw, int index, float* x,
                                         float* y, float* z) = 0;
    virtual int GetNumberOfFaceForHead(int length, int variation, int side, int jaw) = 0;
    virtual int GetNumberOfFaceForArm(int length, int variation, int side, int jaw) = 0;
    virtual void GetFaceForHeadAtIndex(int length, int variation, int side, int jaw, int index, int* a, int* b,
                                       int* c) = 0;
    virtual void GetFaceForArmAtIndex(int length, int variation, int side, int jaw, int index, int* a, int* b,
                                      int* c) = 0;
    virtual void OGLRenderHead(int length, int variation, int side, int jaw) = 0;
    virtual void OGLRenderArm(int length, int variation, int side, int jaw) = 0;

protected:
    // Not deleted through this class: the library deletes its own set class.
    ~Kinvale() = default;
};

// Six texts of one length: catalogue number, additional text and length
// name, each for the left and the right side.
struct MotionLengthTexts
{
    std::string CatalogNr[2];
    std::string AdditionalInfo[2];
    std::string LengthName[2];
};

inline bool FlagSet(int flag) { return (flag & 0xFF) != 0; }

} // namespace SetLibraries
