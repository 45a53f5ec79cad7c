#pragma once

namespace Vreo {
namespace RusianCard {

// The Russian medical record card of one model: created and deleted by its
// model document. The card items come with the card plug-in.
class RusianCardData
{
public:
    RusianCardData() = default;

    RusianCardData(const RusianCardData&) = delete;
    RusianCardData& operator=(const RusianCardData&) = delete;
};

} // namespace RusianCard
} // namespace Vreo
