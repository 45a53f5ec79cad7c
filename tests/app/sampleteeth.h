// The sample arches as the segmentation leaves them: each crown cut out
// into a tooth object with its record, and the Fiorelli arch a study file
// would carry for them.
#pragma once

#include "app/samplestudy/samplestudy.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "scene/meshface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace SampleTeeth {

// Cuts each crown of the jaw out into a tooth object of its own, as the
// segmentation leaves them; the jaw keeps its gum.
inline void CutTeethOut(Vreo::Geometry::Geometry& model, Vreo::Geometry::GeometryObject& jaw,
                 const Vreo::App::SampleJaw& sample)
{
    using Vreo::Geometry::GeometryObject;
    using Vreo::Geometry::MeshFace;
    std::map<int32_t, std::vector<uint32_t>> facesOf;
    std::vector<MeshFace> gum;
    for (uint32_t f = 0; f < jaw.faceCount; ++f) {
        if (sample.faceTooth[f] < 0)
            gum.push_back(jaw.faces[f]);
        else
            facesOf[sample.faceTooth[f]].push_back(f);
    }
    for (const auto& [tooth, faces] : facesOf) {
        std::map<uint32_t, uint32_t> index;
        for (uint32_t f : faces) {
            for (uint32_t v : jaw.faces[f].vertices)
                index.emplace(v, uint32_t(index.size()));
        }
        auto* object = new GeometryObject(&model, false);
        object->SetTypeCode(Vreo::Geometry::Geometry::GetObjectTypeOfTooth(tooth));
        object->AddObserver(&model);
        ASSERT_TRUE(object->CreateVertices(uint32_t(index.size())));
        ASSERT_TRUE(object->CreateFaces(uint32_t(faces.size())));
        for (const auto& [from, to] : index)
            object->vertices[to] = jaw.vertices[from];
        for (size_t i = 0; i < faces.size(); ++i) {
            object->faces[i] = jaw.faces[faces[i]];
            for (uint32_t& v : object->faces[i].vertices)
                v = index.at(v);
        }
        object->CalculateNormals();
        object->ResetBoundBox();
        object->GetState().color = Vreo::Math::Color(1.0f, 1.0f, 1.0f, 1.0f);
        model.objects.push_back(object);
    }
    ASSERT_TRUE(jaw.CreateFaces(uint32_t(gum.size())));
    std::copy(gum.begin(), gum.end(), jaw.faces.get());
    jaw.CalculateNormals();
    jaw.ResetBoundBox();
}

// The jaw's contact points as the study file carries them: per tooth the
// mesial, then the distal one of its reference points 0 and 1, side 1
// (teeth first..first + 6) and side 2; the curve runs through them from the
// side-1 molars to the side-2 molars, a little beyond both.
inline void FillFiorelliJaw(Vreo::Geometry::Geometry& model, int32_t side1, int32_t side2, std::vector<Vreo::Math::Point>& curve,
                     std::vector<Vreo::Math::Point>& list1, std::vector<Vreo::Math::Point>& list2)
{
    using Vreo::Math::Point;
    const auto pairs = [&model](int32_t first, std::vector<Point>& list) {
        list.clear();
        for (int32_t k = 0; k < 7; ++k) {
            const Vreo::Brackets::Bracket* record = model.GetBracketOfTooth(first + k);
            ASSERT_NE(record, nullptr) << first + k;
            Point a = record->settings.referenceEntries[0].point;
            Point b = record->settings.referenceEntries[1].point;
            if (std::fabs(b.x) < std::fabs(a.x))
                std::swap(a, b);
            list.push_back(a);
            list.push_back(b);
        }
    };
    pairs(side1, list1);
    pairs(side2, list2);
    curve.clear();
    const auto beyond = [](const Point& end, const Point& before) { return end + (end - before) * 0.5f; };
    curve.push_back(beyond(list1.back(), list1[list1.size() - 2]));
    for (size_t i = list1.size(); i-- > 0;) {
        if (i % 2 == 1 || i == 0)
            curve.push_back(list1[i]);
    }
    for (size_t i = 1; i < list2.size(); i += 2)
        curve.push_back(list2[i]);
    curve.push_back(beyond(list2.back(), list2[list2.size() - 2]));
}

// Both jaws segmented: every sample crown becomes a tooth object with its
// record; the model is marked segmented. The jaws are objects 0 and 1.
inline void Segment(Vreo::Geometry::Geometry& model, const Vreo::App::SampleArches& arches)
{
    ASSERT_GE(model.objects.size(), 2u);
    for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            Vreo::Brackets::Bracket& b = model.brackets[tooth.toothIndex];
            b = tooth.bracket;
            b.owner = &model;
        }
    }
    Vreo::Geometry::GeometryObject* upper = model.objects[0];
    Vreo::Geometry::GeometryObject* lower = model.objects[1];
    ASSERT_NO_FATAL_FAILURE(CutTeethOut(model, *upper, arches.upper));
    ASSERT_NO_FATAL_FAILURE(CutTeethOut(model, *lower, arches.lower));
    model.parameters.segmentationState = 5;
    model.parameters.segmentationStep = 8;
}

// The Fiorelli arch of both jaws through the teeth's contact points.
inline void FillFiorelliArch(Vreo::Geometry::Geometry& model)
{
    Vreo::Arches::FiorelliArch& arch = model.fiorelliArch;
    ASSERT_NO_FATAL_FAILURE(
        FillFiorelliJaw(model, 0, 8, arch.maxillaCurve, arch.contactPoints[0], arch.contactPoints[1]));
    ASSERT_NO_FATAL_FAILURE(
        FillFiorelliJaw(model, 24, 16, arch.mandibleCurve, arch.contactPoints[2], arch.contactPoints[3]));
}

} // namespace SampleTeeth
