// Implant: the derived layers, the layer meshes and the boxes.
#include "geometry/implants/implant.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace Vreo {
namespace Implants {

namespace {

constexpr double kStep = 0.05;
constexpr double kEmpty = 0.0001;

// The body radius at depth z below its top: NaN when no segment reaches z.
double BodyRadiusAt(const ImplantLayer& body, double z)
{
    // Heights are summed downwards and the first segment whose bottom reaches z wins, so a depth
    // on a border belongs to the upper segment. With heights {4, 6} and radii {2, 2, 1}, z = 7
    // lies in the second segment and gives (7 - 4) * (1 - 2) / 6 + 2 = 1.5.
    double top = 0.0;
    for (size_t i = 0; i < body.heights.size(); ++i) {
        const double bottom = top + body.heights[i];
        if (bottom >= z)
            return (z - top) * (body.radii[i + 1] - body.radii[i]) / body.heights[i] + body.radii[i];
        top = bottom;
    }
    return std::nan("");
}

// The body grown by a disc of radius s swept along its profile.
void BuildSafetyZone(const ImplantLayer& body, double s, ImplantLayer& zone)
{
    // The negative divisor only turns each minus into a plus: pad is 5 + trunc(s / 0.05) and n is
    // 1 + trunc(height / 0.05). With s = 1 there are 25 empty samples at each end, five more than
    // the disc can reach, and a body 10 high gets 201 samples.
    const double pad = 5.0 - std::trunc(s / -kStep);
    const double n = 1.0 - std::trunc(body.GetHeight() / -kStep);
    std::vector<float> samples(static_cast<size_t>(pad), 0.0f);
    for (int k = 0; k < static_cast<int>(n); ++k) {
        const double r = BodyRadiusAt(body, k * kStep);
        // NaN fails this comparison too. Rounding can put the last step just past the summed
        // heights, so only an earlier miss is logged.
        if (!(r > -0.5)) {
            if (k != static_cast<int>(n) - 1)
                Log("Safety zones object generate error on step %d from %d", k, static_cast<int>(n));
            break;
        }
        samples.push_back(static_cast<float>(r));
    }
    samples.insert(samples.end(), static_cast<size_t>(pad), 0.0f);

    const int count = static_cast<int>(samples.size());
    std::vector<double> grown(samples.size());
    for (int k = 0; k < count; ++k) {
        double t = samples[static_cast<size_t>(k)];
        const double depth = k * kStep;
        // Empty samples add nothing; past the disc's reach every sample either
        // is empty or would end the walk, so the walks end there.
        for (int j = k; j < count && j * kStep <= depth + s; ++j) {
            const double sample = samples[static_cast<size_t>(j)];
            if (sample < kEmpty)
                continue;
            const double dj = j * kStep - depth;
            // Rounding can make dj slightly larger than s and the root NaN. std::max then returns
            // its first argument, so t has to stay first.
            t = std::max(t, std::sqrt(s * s - dj * dj) + sample);
        }
        for (int j = k; j >= 0 && j * kStep >= depth - s; --j) {
            const double sample = samples[static_cast<size_t>(j)];
            if (sample < kEmpty)
                continue;
            const double dj = j * kStep - depth;
            t = std::max(t, std::sqrt(s * s - dj * dj) + sample);
        }
        grown[static_cast<size_t>(k)] = t;
    }

    // Starts as the height of the padding above the body and loses one step for each empty sample
    // in front. With s = 1 it goes from 1.25 to 1.0 over five empty samples, so the zone begins
    // 1.0 above the body top.
    double topDistance = pad * kStep;
    std::vector<double> radii;
    std::vector<double> heights;
    double run = 0.0;
    for (int k = 0; k + 1 < count; ++k) {
        const double x = grown[static_cast<size_t>(k)];
        if (radii.empty()) {
            if (x < kEmpty) {
                topDistance -= kStep;
            } else {
                radii.push_back(x);
                run = kStep;
            }
            continue;
        }
        if (x < kEmpty)
            break;
        // Radii within one step of the last stored one only lengthen its run. A height is stored
        // together with the next radius and the run still open at the end is not stored, which
        // leaves radii one entry longer than heights.
        if (std::fabs(x - radii.back()) > kStep) {
            radii.push_back(x);
            heights.push_back(run);
            run = kStep;
        } else {
            run += kStep;
        }
    }
    zone.MarkGenerated();
    zone.offset = body.offset - topDistance;
    zone.SetHeights(heights);
    zone.SetRadii(radii);
}

} // namespace

void Implant::CreateSafetyZone()
{
    ImplantDefinition* d = definition.get();
    if (d == nullptr)
        return;
    ImplantLayer* body = d->GetLayer(LayerImplant);
    ImplantLayer* insert = d->GetLayer(LayerInsert);
    ImplantLayer* sleeve = d->GetLayer(LayerSleeve);
    if (insert != nullptr && sleeve != nullptr) {
        if (!insert->heights.empty()) {
            sleeve->CopyFrom(*insert);
            // CopyFrom also takes over the generated flag of the insert, so the mark has to come
            // after it.
            sleeve->MarkGenerated();
        } else if (m_owner != nullptr) {
            sleeve->MarkGenerated();
            const double diameter = static_cast<double>(m_owner->parameters.drillGuideValues[0]) * 0.5;
            const double height = static_cast<double>(m_owner->parameters.drillGuideValues[1]);
            if (body != nullptr && !body->heights.empty()) {
                // The sleeve fills the guide height above the body and ends at the body top. A
                // guide height of 18 over a body of 10 gives x = 8 and a sleeve top 8 above the
                // body's. The variable diameter already holds half of the first guide value, so a
                // value of 4 gives the radius 2.05.
                const double x = height - body->GetHeight();
                sleeve->offset = body->offset - x;
                if (x > 0.1 && diameter > 0.1) {
                    const double r = diameter + static_cast<double>(0.05f);
                    sleeve->SetHeights({x});
                    sleeve->SetRadii({r, r});
                } else {
                    sleeve->SetHeights({});
                    sleeve->SetRadii({});
                }
            }
        }
    }

    const std::vector<double> v = sleeve != nullptr ? sleeve->heights : std::vector<double>();
    const std::vector<double> w = sleeve != nullptr ? sleeve->radii : std::vector<double>();
    const double m = sleeve != nullptr ? sleeve->GetMaxRadius() : 0.0;
    const double b = sleeve != nullptr ? sleeve->offset : 0.0;
    ImplantLayer* channel = d->GetLayer(LayerSleeveChannel);
    ImplantLayer* block = d->GetLayer(LayerSleeveBlock);
    ImplantLayer* holder = d->GetLayer(LayerSleeveHolder);
    // Without a usable sleeve the layers built around it are emptied rather than left with an old
    // profile; empty heights are valid for GenerateMesh and give an empty mesh.
    if (v.empty() || w.size() != v.size() + 1) {
        for (ImplantLayer* layer : {channel, block, holder}) {
            if (layer != nullptr) {
                layer->SetHeights({});
                layer->SetRadii({});
            }
        }
    } else {
        if (channel != nullptr) {
            channel->MarkGenerated();
            channel->offset = b - 10.0;
            channel->SetRingCount(36);
            // The zero height makes a flat step from the wide upper part to the sleeve profile.
            // For v = {8} and w = {2.05, 2.05} the radii become {4.15, 4.15, 2.05, 2.05, 2.05} and
            // the heights {10, 0, 8, 10}.
            std::vector<double> radii{m + 2.1, m + 2.1};
            radii.insert(radii.end(), w.begin(), w.end());
            radii.push_back(w.back());
            std::vector<double> heights{10.0, 0.0};
            heights.insert(heights.end(), v.begin(), v.end());
            heights.push_back(10.0);
            channel->SetRadii(radii);
            channel->SetHeights(heights);
        }
        if (block != nullptr) {
            block->MarkGenerated();
            block->SetStartAngle(2.0);
            // The block starts 0.5 above the sleeve and its height adds 0.51, so it ends 0.01
            // below the sleeve bottom.
            block->offset = b - 0.5;
            block->SetRadii({m + 2.0, m + 2.0});
            double sum = 0.0;
            for (double h : v)
                sum += h;
            block->SetHeights({sum + 0.51});
        }
        if (holder != nullptr) {
            holder->MarkGenerated();
            // The fixed outer radius makes BuildMesh produce a tube whose bore is the sleeve
            // profile.
            holder->SetFixedOuterRadius(m + 2.0);
            holder->offset = b;
            holder->SetHeights(v);
            holder->SetRadii(w);
        }
    }

    // A body profile that cannot make a mesh makes no zone either (and fails
    // the generation on its own).
    if (body == nullptr || body->heights.empty() || !body->HasValidProfile())
        return;
    if (ImplantLayer* zone = d->GetLayer(LayerSafetyZone)) {
        const double s = static_cast<double>(ApplicationSettings::Settings::GetInstance()->GetSafetyZoneSize());
        if (std::isfinite(s) && s >= 0.0 && s <= ImplantLayer::kLengthLimit) {
            try {
                // The zone is written only after all samples are computed, so running out of
                // memory before that leaves its former profile.
                BuildSafetyZone(*body, s, *zone);
            } catch (const std::bad_alloc&) {
                Log("Safety zones object generate error on step %d from %d", 0, 0);
            }
        }
    }
    if (ImplantLayer* drill = d->GetLayer(LayerDrillChannel)) {
        drill->MarkGenerated();
        drill->offset = body->offset - 10.0;
        const std::vector<double>& bodyRadii = body->radii;
        std::vector<double> radii{bodyRadii[0], bodyRadii[0]};
        radii.insert(radii.end(), bodyRadii.begin(), bodyRadii.end());
        std::vector<double> heights{10.0, 0.0};
        heights.insert(heights.end(), body->heights.begin(), body->heights.end());
        drill->SetRadii(radii);
        drill->SetHeights(heights);
    }
}

bool Implant::Generate()
{
    if (!definition)
        return false;
    // The meshes are made from the profiles, so the derived profiles come first. A failing layer
    // ends the method with those profiles already rewritten, but with layersBox and the rotation
    // centre unchanged.
    CreateSafetyZone();
    for (int key = 0; key < definition->GetLayerCount(); ++key) {
        ImplantLayer* layer = definition->GetLayer(key);
        if (layer != nullptr && !layer->GenerateMesh())
            return false;
    }
    UpdateBoxes();
    UpdateBoxes();
    Math::Point centre = layersBox.min + (layersBox.max - layersBox.min) * 0.5f;
    parameters.GetCurrentRotationCentre() = centre.Transform(GetTransform());
    return true;
}

void Implant::UpdateBoxes()
{
    if (!definition)
        return;
    bool first = true;
    for (int key = 0; key < definition->GetLayerCount(); ++key) {
        ImplantLayer* layer = definition->GetLayer(key);
        if (layer == nullptr)
            continue;
        layer->UpdateBox();
        // The first layer replaces the old box instead of joining it, so an implant that has
        // shrunk does not keep its former extent.
        if (first) {
            layersBox.min = layer->GetBox().min;
            layersBox.max = layer->GetBox().max;
            first = false;
        } else {
            layersBox.Union(layer->GetBox());
        }
        if (key == LayerImplant) {
            bodyBox.min = layer->GetBox().min;
            bodyBox.max = layer->GetBox().max;
        }
    }
}

} // namespace Implants
} // namespace Vreo
