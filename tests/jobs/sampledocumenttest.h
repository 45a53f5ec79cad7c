/*
 * Gives each test a document of its own holding generated arches. A test calls MakeDocument first;
 * TearDown reads m_document and so relies on that call.
 */
#pragma once

// A document with the sample arches, ready for the segmentation; its
// contours go with it.

#include "app/samplestudy/samplestudy.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class SampleDocumentTest : public ::testing::Test
{
protected:
    void MakeDocument(uint32_t triangles, uint32_t seed)
    {
        DocumentTest::ResetHistory();
        m_document = std::make_unique<Vreo::Geometry::Geometry>(nullptr);
        m_arches = Vreo::App::AddSampleArches(*m_document, triangles, seed);
        m_document->parameters.segmentationState = 2;
    }
    void TearDown() override
    {
        DocumentTest::ResetHistory();
        // The map holds plain pointers, so the contours are deleted here, then the map is cleared
        // before the document itself is destroyed.
        for (auto& entry : m_document->toothContours)
            delete entry.second;
        m_document->toothContours.clear();
        m_document.reset();
    }

    std::unique_ptr<Vreo::Geometry::Geometry> m_document;
    Vreo::App::SampleArches m_arches;
};
