#include "images/internalimage.h"

namespace Vreo {
namespace Images {

InternalImage::InternalImage(int32_t number)
{
    state.number = number;
}

InternalImage::~InternalImage() = default;

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void InternalImage::ClearObservers()
{
    m_observers.clear();
}

} // namespace Images
} // namespace Vreo
