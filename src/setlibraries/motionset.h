/*
 * Answers the Kinvale interface for a set class that names itself as the template argument, so its
 * records and index rule are reached by a compile-time cast and need not be virtual. Text and
 * availability queries rest on the length record, which Selected yields or refuses with null.
 * Geometry queries and draws go through ModelSet, which turns length and side into an index and
 * fetches the shared model set from GetMotionModelSet. A refused selection becomes a neutral
 * answer: the unknown text, 0, false, untouched outputs or no drawing. Geometry is there only
 * after LoadMotionModelSets has run.
 */
#pragma once

// The operations shared by the motion set classes: a set class supplies its
// length record and model-set index, the rest is the same for every set.

#include "setlibraries/kinvale.h"
#include "setlibraries/motionmodelset.h"

namespace SetLibraries {

// Set: a class derived from Kinvale with
//   const MotionLengthTexts* Record(int length) const  (null for a length it lacks)
//   int ModelSetIndex(int length, bool right) const
//   std::string UnknownVariation, UnknownMotion
template <typename Set>
class MotionSet : public Kinvale
{
public:
    // The pointer belongs to a string in the set object, so it holds only while the object lives
    // and that string is unchanged. A selection that Selected refuses gives the UnknownMotion
    // text, not null.
    const char* GetCatalogNr(int length, int variation, int side, int jaw) override
    {
        const MotionLengthTexts* r = Selected(length, variation, jaw);
        return r != nullptr ? r->CatalogNr[Side(side)].c_str() : Self().UnknownMotion.c_str();
    }
    const char* GetCatalogNrAdditonalInfo(int length, int variation, int side, int jaw) override
    {
        const MotionLengthTexts* r = Selected(length, variation, jaw);
        return r != nullptr ? r->AdditionalInfo[Side(side)].c_str() : Self().UnknownMotion.c_str();
    }
    const char* GetMotionLengthName(int length, int variation, int side, int jaw) override
    {
        const MotionLengthTexts* r = Selected(length, variation, jaw);
        return r != nullptr ? r->LengthName[Side(side)].c_str() : Self().UnknownMotion.c_str();
    }
    // Confirms a length by handing it back: in a set that has 18 but not 19, 18 gives 18 and 19
    // gives 0.
    int GetMotionLength(int length, int variation, int, int jaw) override
    {
        return Selected(length, variation, jaw) != nullptr ? length : 0;
    }
    bool GetAvalibleMotion(int length, int variation, int, int jaw) override
    {
        return Selected(length, variation, jaw) != nullptr;
    }
    // Either one variation, which is number 0, or none; Selected accepts no other number.
    int GetNumberOfAvalibleVariations(int length, int, int jaw) override
    {
        return Self().Record(length) != nullptr && FlagSet(jaw) ? 1 : 0;
    }
    // The same text whatever the arguments, even for a selection that exists.
    const char* GetNameOfVariation(int, int, int, int) override { return Self().UnknownVariation.c_str(); }
    int GetNumberOfCriticalPointsForHead(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->HeadCriticalPointCount) : 0;
    }
    int GetNumberOfCriticalPointsForArm(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->ArmCriticalPointCount) : 0;
    }
    // Without a model set x, y and z stay as the caller had them, so they need values beforehand.
    void GetCriticalPointsForHeadAtIndex(int length, int, int side, int jaw, int index, float* x, float* y,
                                         float* z) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetHeadCriticalPointAt(index, x, y, z);
        }
    }
    void GetCriticalPointsForArmAtIndex(int length, int, int side, int jaw, int index, float* x, float* y,
                                        float* z) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetArmCriticalPointAt(index, x, y, z);
        }
    }
    int GetNumberOfVerticesForHead(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->HeadVertexCount) : 0;
    }
    int GetNumberOfVerticesForArm(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->ArmVertexCount) : 0;
    }
    void GetVerticeForHeadAtIndex(int length, int, int side, int jaw, int index, float* x, float* y,
                                  float* z) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetHeadVertexAt(index, x, y, z);
        }
    }
    void GetVerticeForArmAtIndex(int length, int, int side, int jaw, int index, float* x, float* y,
                                 float* z) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetArmVertexAt(index, x, y, z);
        }
    }
    int GetNumberOfFaceForHead(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->HeadFaceCount) : 0;
    }
    int GetNumberOfFaceForArm(int length, int, int side, int jaw) override
    {
        const MotionModelSet* s = ModelSet(length, side, jaw);
        return s != nullptr ? static_cast<int>(s->ArmFaceCount) : 0;
    }
    void GetFaceForHeadAtIndex(int length, int, int side, int jaw, int index, int* a, int* b, int* c) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetHeadFaceAt(index, a, b, c);
        }
    }
    void GetFaceForArmAtIndex(int length, int, int side, int jaw, int index, int* a, int* b, int* c) override
    {
        if (const MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->GetArmFaceAt(index, a, b, c);
        }
    }
    // The model set is not const here because the first draw stores the new vertex buffers in it.
    void OGLRenderHead(int length, int, int side, int jaw) override
    {
        if (MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->RenderHead();
        }
    }
    void OGLRenderArm(int length, int, int side, int jaw) override
    {
        if (MotionModelSet* s = ModelSet(length, side, jaw)) {
            s->RenderArm();
        }
    }

protected:
    ~MotionSet() = default;

private:
    // The cast is unchecked and holds only if Set is the class that derives from MotionSet<Set>,
    // as RezeduvMotion does. It must not be used while this base is being constructed, when the
    // members of Set do not exist yet.
    const Set& Self() const { return static_cast<const Set&>(*this); }
    // Index into the texts kept per side: 1 for the right, matching the flag that ModelSet passes
    // to ModelSetIndex, and 0 for the left.
    static int Side(int side) { return FlagSet(side) ? 1 : 0; }

    // A valid selection: one of the set's lengths, variation 0, upper jaw.
    const MotionLengthTexts* Selected(int length, int variation, int jaw) const
    {
        if (variation != 0 || !FlagSet(jaw)) {
            return nullptr;
        }
        return Self().Record(length);
    }

    // A valid geometry selection: one of the set's lengths and the upper jaw;
    // the variation is not read.
    MotionModelSet* ModelSet(int length, int side, int jaw) const
    {
        // The record test must come before the index is computed. RezeduvMotion has no length 35,
        // yet its index rule gives 35 - 12 = 23 for the left side, which is the model set of
        // length 12 on the right.
        if (!FlagSet(jaw) || Self().Record(length) == nullptr) {
            return nullptr;
        }
        return GetMotionModelSet(Self().ModelSetIndex(length, FlagSet(side)));
    }
};

} // namespace SetLibraries
